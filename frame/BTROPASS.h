#pragma once
// Record files on channels: open, close, engine reset, and the reports of their failures.
#include <QString>

namespace vek {

// Mode 0 opens the path on the channel, 2 closes the channel (the path receives its path),
// 3 resets the engine. The status comes back in modeStatus: 0 done, the engine's status,
// -1 refused, -2 an unexpected failure. Callers pass the fields of CallBlock().
void BTROPASS_OpenCloseReset(QString& path, short& spare1, short& spare2, short& spare3,
                             short& modeStatus, short channel);

void BTROPASS_ReportEngineDown();
// "Filen '<call block path>' kan EJ öppnas!" with the channel and the call block's status.
void BTROPASS_ReportOpenFailed(short channel);
// The text with the status lines (the call block's status) as a support report.
void BTROPASS_ReportStatus(const QString& text);

// The open of every record module: the data drive and folder of the workstation + tail
// ("\\SYS\\SYS-DATA.BTR") opened on the channel; status 0 when open, else 1. The
// channel's last-read key is emptied either way.
void BTROPASS_OpenRecordFile(const QString& tail, short channel, short& status);

}  // namespace vek
