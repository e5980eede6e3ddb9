/*
 * Turns the programs' record requests into operation codes in the shared call block and has
 * BTRWRARD_KeyedCall run them. A request checks its parameters and the abort flag first, then
 * fills the block, sets its code and makes the call. A request refused by those checks leaves the
 * call block as the previous call left it, so its key must not be taken for an answer.
 */
#include "frame/BTRSUBIO.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace vek {
namespace {

QString& FunctionName() { return KeyedWork().frontEndFunction; }

}  // namespace

void BTRSUBIO_Prepare(const QString& key, short channel, short messageFlag) {
  RecordCallBlock& cb = CallBlock();
  cb.keyMessageFlag = QStringLiteral("N");
  cb.key = key;
  cb.channel = channel;
  cb.messageFlag = messageFlag;
  // Code 0 is the release of a lock, so a caller that wants anything else sets its code after
  // this.
  cb.operation = 0;
  cb.abortable = 0;
}

void BTRSUBIO_Call(short& result) {
  RecordCallBlock& cb = CallBlock();
  // The operation goes in as the code and comes back as the status, and the key is replaced in
  // place, so the code must be set anew before each call.
  BTRWRARD_KeyedCall(cb.key, cb.operation, cb.channel, cb.messageFlag);
  result = cb.operation == 0 ? 0 : 1;
}

void BTRSUBIO_ReportBadParameter(const QString& functionName, short channel, short type, short code,
                                 short& result) {
  const FrameState& f = Frame();
  AUTOMORE_ReportError(QString::fromUtf8("Modulen BTRSUBIO för DATABASANROP får FELAKTIG parameter!") +
                       f.paragraphBreak + "Funktion: " + functionName + f.separator + "Kanal:" + Str(channel) +
                       f.separator + "Typen:" + Str(type) + f.separator + "Koden:" + Str(code));
  result = 1;
}

void BTRSUBIO_Read(const QString& key, short channel, short type, short messageFlag, short& result) {
  FunctionName() = QStringLiteral("LÄSER");
  if (type < 0 || type > 2 || messageFlag < 0 || messageFlag > 1)
    return BTRSUBIO_ReportBadParameter(FunctionName(), channel, type, messageFlag, result);
  // Skipped while the user's abort stands: not done, so that nobody takes it for a read.
  if (Frame().abortFlag == 1) {
    result = 1;
    return;
  }
  BTRSUBIO_Prepare(key, channel, messageFlag);
  RecordCallBlock& cb = CallBlock();
  // The minus sign asks for the lock: -5 becomes operation 5 with a lock request and reaches the
  // engine as 205.
  cb.operation = type == 0 ? 5 : -5;
  cb.abortable = type == 2 ? 1 : 0;
  BTRSUBIO_Call(result);
  // A read given up at the lock message still carries its nonzero status, so it arrives here as 1
  // and is raised to 2.
  if (result == 1 && Frame().messageAnswer == 1) result = 2;
  cb.abortable = 0;
}

void BTRSUBIO_ReadNext(const QString& key, short channel, short type, short& result) {
  FunctionName() = QStringLiteral("NÄSTA");
  if (type < 1 || type > 2) return BTRSUBIO_ReportBadParameter(FunctionName(), channel, type, 0, result);
  if (Frame().abortFlag == 1) {
    result = 1;
    return;
  }
  BTRSUBIO_Prepare(key, channel, 0);
  CallBlock().operation = type == 1 ? 8 : 10;
  BTRSUBIO_Call(result);
}

ReadFilter::ReadFilter(const QString& prefix) { filter_.prefix = Bytes(prefix); }

// One text that does not survive the round trip marks the whole filter inexact for good.
std::string ReadFilter::Bytes(const QString& text) {
  const QByteArray bytes = ToCp1252(text);
  if (FromCp1252(bytes) != text) exact_ = false;
  return bytes.toStdString();
}

ReadFilter& ReadFilter::Test(int p, int n, rm::FieldTest::Op op, const QString& value) {
  filter_.Test(p, n, op, Bytes(value));
  return *this;
}

ReadFilter& ReadFilter::Or() {
  filter_.Or();
  return *this;
}

void BTRSUBIO_ReadNextFiltered(const QString& key, short channel, short type, const ReadFilter& filter,
                               short& result) {
  if (!filter.exact()) return BTRSUBIO_ReadNext(key, channel, type, result);
  KeyedWork().filter = &filter.filter();
  BTRSUBIO_ReadNext(key, channel, type, result);
  // The engine call takes the pointer, but a read refused before it does not; left set, it would
  // filter a later read and could outlive the caller's filter.
  KeyedWork().filter = nullptr;
}

void BTRSUBIO_Write(const QString& key, short channel, short type, short messageFlag, short& result) {
  FunctionName() = "SKRIVER";
  if (type < 1 || type > 2 || messageFlag < 0 || messageFlag > 1)
    return BTRSUBIO_ReportBadParameter(FunctionName(), channel, type, messageFlag, result);
  if (Frame().abortFlag == 1) {
    result = 1;
    return;
  }
  BTRSUBIO_Prepare(key, channel, messageFlag);
  // An update is refused unless the key matches the channel's last read key and the start of the
  // record buffer.
  CallBlock().operation = type == 1 ? 2 : 3;
  BTRSUBIO_Call(result);
}

void BTRSUBIO_Delete(const QString& key, short channel, short messageFlag, short& result) {
  FunctionName() = "TABORT";
  if (messageFlag < 0 || messageFlag > 1)
    return BTRSUBIO_ReportBadParameter(FunctionName(), channel, 0, messageFlag, result);
  if (Frame().abortFlag == 1) {
    result = 1;
    return;
  }
  BTRSUBIO_Prepare(key, channel, messageFlag);
  // Code 4 first reads the record again with a lock, then deletes it.
  CallBlock().operation = 4;
  BTRSUBIO_Call(result);
}

void BTRSUBIO_Unlock(const QString& key, short channel, short& result) {
  BTRSUBIO_Prepare(key, channel, 0);
  // No abort test here, so a lock can be released after an abort.
  Frame().abortFlag = 0;
  BTRSUBIO_Call(result);
}

}  // namespace vek
