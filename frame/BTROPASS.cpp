#include "frame/BTROPASS.h"

#include <exception>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "platform/recordmanager/BTRCALL.h"
#include "platform/recordmanager/RecordManager.h"
#include "platform/recordmanager/Status.h"

namespace vek {
namespace {

using rm::kClose;
using rm::kOpen;
using rm::kReset;
using rm::kStat;
using rm::status::kEngineDown;
constexpr int kStatLength = 32;
constexpr int kPathKeyLength = 255;

const QString& Pb() { return Frame().paragraphBreak; }

void ReportStatusFor(const QString& text, short status) {
  AUTOMORE_ReportError(text + Pb() + "Se [Status Codes] i PERVASIVE-documentationen!" + Pb() +
                       "StatusKod: " + Str(status));
}

QString OpenFailedText(const QString& path, short channel) {
  return "Filen '" + path + QString::fromUtf8("' kan EJ öppnas!") + Pb() + "Kanal:" + Str(channel);
}

int Le16(const QByteArray& bytes, int at) {
  return int(quint8(bytes[at])) | (int(quint8(bytes[at + 1])) << 8);
}

// One engine call with byte buffers of the given sizes.
short Call(short operation, QByteArray& block, QByteArray& data, short dataLength, QByteArray& key,
           short keyLength, short keyNumber) {
  if (block.size() < kPositionBlockSize) block = QByteArray(kPositionBlockSize, ' ');
  return BTRCALL(operation, block.data(), data.data(), dataLength, key.data(), keyLength, keyNumber);
}

bool PathInUse(const QString& path) {
  for (short ch = 1; ch <= kChannelCount; ++ch)
    if (Channels()[ch].path == path) return true;
  return false;
}

short Open(const QString& path, short channel) {
  QString refusal;
  if (IsBlank(path)) refusal = QString::fromUtf8("För ÖPPNING av DATABASEN finns EJ något REGISTER-namn!");
  else if (!ChannelTable::Valid(channel))
    refusal = QString::fromUtf8("För ÖPPNING av DATABASEN är KANAL-numret EJ tillåtet!");
  else if (Channels()[channel].open == 1 || PathInUse(path))
    refusal = "Databas " + path + QString::fromUtf8(" är ÖPPNEN redan!");
  if (!refusal.isEmpty()) {
    AUTOMORE_ReportError(refusal + Pb() + "Kanal:" + Str(channel));
    return -1;
  }

  Channel& c = Channels()[channel];
  c.lockHeld = 0;
  c.positionBlock = QByteArray(kPositionBlockSize, ' ');
  QByteArray block = c.positionBlock;
  QByteArray noOwner(1, '\0');
  QByteArray pathKey = ToCp1252(path).left(kPathKeyLength);
  pathKey.append(QByteArray(kPathKeyLength + 1 - pathKey.size(), '\0'));
  const short status = Call(kOpen, block, noOwner, 0, pathKey, kPathKeyLength, -32);
  if (status == kEngineDown) {
    BTROPASS_ReportEngineDown();
    return status;
  }
  AUTOMORE_DoEvents();

  if (status == 0) {
    c.positionBlock = block;
    c.path = path;
    c.open = 1;
    QByteArray stat(kStatLength, '\0');
    QByteArray blanks(kPathKeyLength, ' ');
    const short statStatus = Call(kStat, c.positionBlock, stat, kStatLength, blanks, kPathKeyLength, 0);
    if (statStatus == kEngineDown) {
      BTROPASS_ReportEngineDown();
      return statStatus;
    }
    AUTOMORE_DoEvents();
    if (statStatus != 0) {
      // The channel stays marked open so that closing all channels closes it.
      ReportStatusFor("Filen '" + path + "' ger EJ status!" + Pb() + "Kanal:" + Str(channel), statStatus);
    } else {
      c.recordLength = short(Le16(stat, 0));
      c.keyLength = short(Le16(stat, 18));
    }
    return statStatus;
  }

  switch (status) {
    case 11:
      ReportStatusFor("Filen '" + path + "' saknas!" + Pb() +
                          QString::fromUtf8("Kontrollera ENHET och KATALOG för ÖPPNA-funktionen!"),
                      status);
      break;
    case 12: {
      ReportStatusFor(OpenFailedText(path, channel), status);
      short shellStatus = 0;
      AUTOLOAD_ShellProgram(Frame().systemDrive + "\\WINNOLT\\STARTAS\\ERROR\\OPENFAIL.EXE", QString(),
                            shellStatus);
      break;
    }
    case 30:
      ReportStatusFor("Filen '" + path + QString::fromUtf8("' kan EJ öppnas!") + Pb() +
                          QString::fromUtf8("Kontrollera VERSIONEN eller ÅTERSKAPA registret!"),
                      status);
      break;
    default:
      ReportStatusFor(OpenFailedText(path, channel), status);
      break;
  }
  return status;
}

short Close(QString& path, short channel) {
  QString refusal;
  if (IsBlank(path)) refusal = QString::fromUtf8("För ÖPPNING av DATABASEN finns EJ något REGISTER-namn!");
  else if (!ChannelTable::Valid(channel))
    refusal = QString::fromUtf8("För ÖPPNING av DATABASEN är KANAL-numret EJ tillåtet!");
  if (!refusal.isEmpty()) {
    AUTOMORE_ReportError(refusal + Pb() + "Kanal:" + Str(channel));
    return -1;
  }
  Channel& c = Channels()[channel];
  if (c.open != 1) return 0;

  path = c.path;
  QByteArray none(1, '\0');
  QByteArray noKey(1, '\0');
  const short status = Call(kClose, c.positionBlock, none, 0, noKey, 0, 0);
  if (status == kEngineDown) {
    BTROPASS_ReportEngineDown();
    return status;
  }
  AUTOMORE_DoEvents();
  if (status != 0) {
    ReportStatusFor("Filen '" + path + QString::fromUtf8("' kan EJ stängas!") + Pb() + "Kanal:" + Str(channel),
                    status);
    return status;
  }
  c.path.clear();
  c.open = 0;
  return 0;
}

short Reset() {
  QByteArray block(kPositionBlockSize, '\0');
  QByteArray none(1, '\0');
  QByteArray noKey(1, '\0');
  const short status = Call(kReset, block, none, 0, noKey, 0, 0);
  if (status == kEngineDown) BTROPASS_ReportEngineDown();
  else if (status != 0)
    ReportStatusFor("Funktionen RESET av MICRO-kernel KLIENT/SERVER kan EJ utföras!", status);
  return status;
}

}  // namespace

void BTROPASS_OpenCloseReset(QString& path, short& /*spare1*/, short& /*spare2*/, short& /*spare3*/,
                             short& modeStatus, short channel) {
  short status = -1;
  const bool done = AUTOMORE_RunTrapped(
      [&] {
        switch (modeStatus) {
          case 0: status = Open(path, channel); break;
          case 2: status = Close(path, channel); break;
          case 3: status = Reset(); break;
          default: break;  // no such mode: refused
        }
      },
      51);
  if (!done) {
    AUTOMORE_ReportRuntimeError(QString::fromUtf8("Modulen BTROPASS kan EJ utföra PROGRAM-koden!"));
    status = -2;
  }
  modeStatus = status;
  AUTOMORE_DoEvents();
}

void BTROPASS_ReportEngineDown() {
  AUTOMORE_ReportError(QString::fromUtf8("För PEVASIVE är DATABAS-motorn EJ startad!"));
}

void BTROPASS_ReportOpenFailed(short channel) {
  ReportStatusFor(OpenFailedText(CallBlock().path, channel), CallBlock().operation);
}

void BTROPASS_ReportStatus(const QString& text) { ReportStatusFor(text, CallBlock().operation); }

void BTROPASS_OpenRecordFile(const QString& tail, short channel, short& status) {
  RecordCallBlock& cb = CallBlock();
  const DiskUnitSettings& d = DiskUnit();
  cb.path = Fit(d.dataDrive, 2) + "\\" + Fit(d.dataFolder, 7) + tail;
  cb.operation = 0;
  BTROPASS_OpenCloseReset(cb.path, cb.spare1, cb.spare2, cb.spare3, cb.operation, channel);
  status = cb.operation == 0 ? 0 : 1;
  // Also after a failed open: the channel numbers are fixed, the key must not outlive it.
  if (ChannelTable::Valid(channel)) Channels()[channel].lastReadKey.clear();
}

}  // namespace vek
