#pragma once
// The program's start routine, closing all channels, the keyed record call and its reports.
#include <QString>

namespace vek {

// Start routine of every main form's load handler (version date "YYYY-MM-DD").
void BTRWRARD_InitProgram(const QString& versionDate);

// Closes the channel when it is open; anything else is left alone.
void BTRWRARD_CloseChannel(short channel);
// Closes channels 1-55 in order, then resets the engine (before a hand-over or a stop).
void BTRWRARD_CloseAll();
void BTRWRARD_ResetEngine();

// One keyed operation on key 0 of the channel's file. operation: 0 release, 2 insert,
// 3 update, 4 delete, 5 get equal, 8 get greater, 10 get less; negative asks for the
// record lock. On return operation holds the status: 0, the engine's status, -1 refused,
// -3 the engine call failed. A completed call leaves the engine's key in key.
// messageFlag 1 reports a missing key (get equal, delete) or an existing one (insert).
void BTRWRARD_KeyedCall(QString& key, short& operation, short channel, short messageFlag);

// Every record reader checks its channel first: true when the channel's path holds the
// file name (upper case, "SYS-DATA.BTR"); the abort flag is cleared. Otherwise the wrong
// channel is reported and the program is stopped; false tells the reader to go no further.
bool BTRWRARD_CheckChannelFile(short channel, const QString& fileName);

void BTRWRARD_ReportWrongChannel(short channel, const QString& name);
void BTRWRARD_ReportKeyMissing(const QString& word);
void BTRWRARD_ReportKeyExists(const QString& word);
void BTRWRARD_ShowKeyMessage(const QString& text);
void BTRWRARD_ReportBufferError(const QString& recordKey);
void BTRWRARD_ReportStatusError(const QString& operationWord);

// A record module's unpack calls this first: the first key-length characters of the
// record buffer become the last-read key of the call block's channel.
void BTRWRARD_KeepLastReadKey();

}  // namespace vek
