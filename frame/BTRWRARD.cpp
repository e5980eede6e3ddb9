#include "frame/BTRWRARD.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <utility>

#include <QVarLengthArray>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/PROGSTOP.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "platform/recordmanager/BTRCALL.h"
#include "platform/recordmanager/RecordFilter.h"
#include "platform/recordmanager/RecordManager.h"

namespace vek {

void BTRWRARD_InitProgram(const QString& versionDate) {
  FrameState& f = Frame();
  MainForm* m = f.master;
  if (m) m->setEnabled(false);
  f.focusTextLock = 1;
  AUTOLOAD_InitGlobals();
  if (m) {
    m->CmdExit->setEnabled(true);
    SetBackColor(m->CmdExit, color::kLightYellow);
    m->Mf->setText("Startar " + f.programName + "-programmet!");
  }
  AUTOMORE_DoEvents();
  f.programCaption = (m ? m->windowTitle() : QString()) + f.separator + "NOLT" + f.separator + versionDate;
  if (m) {
    f.rememberedHeight = m->HeightTwips();
    f.rememberedWidth = m->WidthTwips();
    m->setWindowTitle(f.programCaption);
    SetBackColor(m, color::kSilver);
    m->show();
  }
  short status = 0;
  AUTOLOAD_CreateFileSystem(status);
  if (m) m->setEnabled(true);
  f.lockOwnerMark = 0;
  AUTOLOAD_StampDateTime();
}

void BTRWRARD_CloseChannel(short channel) {
  Channel& c = Channels()[channel];
  if (c.open != 1) return;
  RecordCallBlock& cb = CallBlock();
  cb.channel = channel;
  cb.operation = 2;
  // The close hands the channel's path back anyway; giving it here keeps a blank call-block
  // path (after an engine reset) from refusing the close.
  cb.path = c.path;
  BTROPASS_OpenCloseReset(cb.path, cb.spare1, cb.spare2, cb.spare3, cb.operation, cb.channel);
}

void BTRWRARD_CloseAll() {
  FrameState& f = Frame();
  if (f.focusTextLock == 0) {
    f.focusTextLock = 1;
    f.lockOwnerMark = 1;
  }
  for (short ch = 1; ch <= kChannelCount; ++ch) BTRWRARD_CloseChannel(ch);
  BTRWRARD_ResetEngine();
}

void BTRWRARD_ResetEngine() {
  FrameState& f = Frame();
  if (f.lockOwnerMark == 1) {
    f.lockOwnerMark = 0;
    f.focusTextLock = 0;
  }
  RecordCallBlock& cb = CallBlock();
  cb.path.clear();
  cb.channel = 0;
  cb.operation = 3;
  BTROPASS_OpenCloseReset(cb.path, cb.spare1, cb.spare2, cb.spare3, cb.operation, cb.channel);
}

namespace {

using rm::kLockBias;
using rm::kUnlock;

const QString& Pb() { return Frame().paragraphBreak; }
const QString& Sep() { return Frame().separator; }

// Keys in messages show their blanks as middle dots.
QString Dots(QString key) { return key.replace(QChar(' '), QChar(0xB7)); }

QString DatabaseLine(const Channel& c) { return "Databas " + c.path; }

// The record buffer's bytes as of the last call, beside the text they were converted to (shared
// with the buffer, so that any change to the buffer detaches it from this copy). While the two
// are one, the next call converts only the bytes the engine changed: a walk through a file
// makes one call a record, and records of one file differ in a part of their bytes.
struct BufferImage {
  QString text;
  char bytes[kRecordBufferSize];
  // A get starts from a blank buffer; the text is left as it was until the call's answer.
  bool blankNext = false;
};
BufferImage& Image() {
  static BufferImage image;
  return image;
}

bool Unchanged(const QString& buffer) {
  const BufferImage& image = Image();
  return buffer.size() == kRecordBufferSize && !image.text.isNull() && buffer.constData() == image.text.constData();
}

// The buffer becomes the text of data: converted only where it differs from what the buffer
// holds, when the buffer is as the last call left it.
void TakeBuffer(const char* data) {
  BufferImage& image = Image();
  QString& buffer = RecordBuffer();
  const bool unchanged = Unchanged(buffer);
  image.text = QString();  // the buffer alone, so that it is written in place
  if (!unchanged || buffer.size() != kRecordBufferSize) {
    buffer = FromCp1252(data, kRecordBufferSize);
  } else {
    FromCp1252Changed(data, image.bytes, buffer.data(), kRecordBufferSize);
  }
  std::memcpy(image.bytes, data, kRecordBufferSize);
  image.text = buffer;
}

// The record buffer as a pass of the operation needs it.
void PrepareBuffer(short op, const Channel& c) {
  QString& buffer = RecordBuffer();
  const KeyedCallWork& w = KeyedWork();
  const int recordLength = qMax(0, int(c.recordLength));
  Image().blankNext = false;
  if (op == 2) {
    const int rest = qMax(0, recordLength - int(c.keyLength));
    buffer = Fit(w.paddedKey + Cut(buffer, c.keyLength + 1, rest), kRecordBufferSize);
  } else if (op <= 4) {
    buffer = Fit(buffer.left(recordLength), kRecordBufferSize);
  } else if (op == 5 || op == 8 || op == 10) {
    Image().blankNext = true;
  } else {
    buffer = QString(kRecordBufferSize, QChar(' '));
  }
}

// The engine's call, with the test a read of the next record carries when it has one: for
// that call alone, so that no other call (a message's wait may run one) takes it.
short EngineCall(short operation, char* block, char* data, short& dataLength, char* key, short keyLength) {
  if (const rm::RecordFilter* filter = std::exchange(KeyedWork().filter, nullptr))
    return BTRCALL_Filtered(operation, block, data, dataLength, key, keyLength, 0, *filter);
  return BTRCALL(operation, block, data, dataLength, key, keyLength, 0);
}

// The engine call of a keyed operation on the working channel. A lock request raises the
// caller's engine operation by 200. On status 0 the channel keeps the position block that
// came back and whether it now holds the lock.
short BTRWRARD_CallBtrieve(short lockRequest, short& engineOperation) {
  KeyedCallWork& w = KeyedWork();
  Channel& c = Channels()[w.channel];
  if (lockRequest == 1) engineOperation = short(engineOperation + kLockBias);
  w.engineOperation = engineOperation;

  char block[kPositionBlockSize];
  std::memset(block, ' ', sizeof block);
  if (c.positionBlock.size() >= kPositionBlockSize) std::memcpy(block, c.positionBlock.constData(), sizeof block);
  BufferImage& image = Image();
  const bool blank = image.blankNext;
  image.blankNext = false;
  char data[kRecordBufferSize];
  const QString& buffer = RecordBuffer();
  if (blank) {
    std::memset(data, ' ', sizeof data);
  } else if (Unchanged(buffer)) {
    std::memcpy(data, image.bytes, sizeof data);
  } else {
    const QByteArray bytes = ToCp1252(buffer);
    const size_t n = std::min(sizeof data, size_t(bytes.size()));
    std::memcpy(data, bytes.constData(), n);
    std::memset(data + n, ' ', sizeof data - n);
  }
  // Keys are short; their characters are converted one by one into a buffer of the call's own.
  const int keyBytes = qMax(1, int(c.keyLength));
  QVarLengthArray<char, 256> keyArea(keyBytes);
  char* key = keyArea.data();
  const int given = std::min(keyBytes, int(w.keyBuffer.size()));
  for (int i = 0; i < given; ++i) key[i] = ToCp1252Char(w.keyBuffer.at(i));
  std::memset(key + given, ' ', size_t(keyBytes - given));
  // One reference in the step, so that it is called without a copy of its own.
  struct {
    short operation, keyLength, dataLength, status;
    char *block, *data, *key;
  } call{engineOperation, c.keyLength, c.recordLength, 0, block, data, key};
  const bool called = AUTOMORE_RunTrapped(
      [&call] {
        call.status = EngineCall(call.operation, call.block, call.data, call.dataLength, call.key, call.keyLength);
      },
      51);
  const short status = call.status;
  if (!called) {
    if (blank) RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    AUTOMORE_ReportRuntimeError("Funktionen BTRCALL kan EJ utföras!" + Pb() + DatabaseLine(c) + Sep() + "Kanal:" +
                                Str(w.channel) + Pb() + "Funktion: " + w.operationWord + Sep() + "Kod:" +
                                Str(engineOperation));
    w.status = -3;
    return -3;
  }
  w.status = status;
  TakeBuffer(data);
  w.keyBuffer = FromCp1252(key, qMin(int(c.keyLength), keyBytes));
  if (status == 0) {
    if (c.positionBlock.size() != kPositionBlockSize || std::memcmp(c.positionBlock.constData(), block, sizeof block))
      c.positionBlock = QByteArray(block, sizeof block);
    c.lockHeld = lockRequest;
  }
  return status;
}

void ReportCannotPerform(const Channel& c, const QString& reason) {
  const KeyedCallWork& w = KeyedWork();
  AUTOMORE_ReportError("Nyckel '" + Dots(w.messageCopy) + "' kan EJ utföra " + w.operationWord + reason + Pb() +
                       DatabaseLine(c));
}

enum class Outcome { Complete, Return, Wait, Follow };

// What a status means after an engine call of the operation (the delete's locked re-read
// and the delete itself told apart), with the messages that belong to it.
Outcome Handle(short op, bool reRead, short status, short messageFlag, const Channel& c) {
  const bool get = op == 5 || op == 8 || op == 10;
  const bool write = op == 2 || op == 3;
  switch (status) {
    case 0:
      if (op == 4) return reRead ? Outcome::Follow : Outcome::Return;
      return Outcome::Complete;
    case 4:
      if (op == 5 || (op == 4 && reRead)) {
        if (messageFlag == 1) {
          CallBlock().keyMessageFlag = "J";
          BTRWRARD_ReportKeyMissing("DATA");
        }
        return op == 5 ? Outcome::Complete : Outcome::Return;
      }
      break;
    case 5:
      if (op == 2) {
        if (messageFlag == 1) {
          CallBlock().keyMessageFlag = "J";
          BTRWRARD_ReportKeyExists("DATA");
        }
        return Outcome::Return;
      }
      break;
    case 18:
      if (write) {
        ReportCannotPerform(c, " p.g.a UTRYMME saknas!");
        return Outcome::Return;
      }
      break;
    case 78:
      if (get || (op == 4 && reRead)) {
        ReportCannotPerform(c, QString::fromUtf8(" p.g.a TOTAL låsning!"));
        return Outcome::Return;
      }
      break;
    case 80:
      if (write || (op == 4 && !reRead)) {
        ReportCannotPerform(c, " p.g.a RECORD-konflikt!");
        return Outcome::Return;
      }
      break;
    case 84:
    case 85:
      return Outcome::Wait;
    default:
      break;
  }
  BTRWRARD_ReportStatusError(KeyedWork().operationWord);
  return Outcome::Return;
}

}  // namespace

void BTRWRARD_KeyedCall(QString& key, short& operation, short channel, short messageFlag) {
  FrameState& f = Frame();
  KeyedCallWork& w = KeyedWork();
  RecordCallBlock& cb = CallBlock();
  const short lockRequest = operation < 0 ? 1 : 0;
  const short op = short(std::abs(operation));
  f.messageAnswer = 0;
  w.keyAsPassed = key;
  w.channel = channel;
  w.engineOperation = 0;
  w.operationWord.clear();
  w.status = 0;
  // The unpack after a read takes its key from the call block's channel.
  cb.channel = channel;
  auto finish = [&](short status) {
    w.status = status;
    operation = status;
  };

  if (!ChannelTable::Valid(channel)) {
    BTRWRARD_ReportWrongChannel(channel, "DATABAS");
    return finish(-1);
  }
  Channel& c = Channels()[channel];
  if (c.open != 1) {
    AUTOMORE_ReportError(QString::fromUtf8("För KANALEN har EJ någon ÖPPNING utförts!") + Pb() + "Kanal:" +
                         Str(channel));
    return finish(-1);
  }
  const int keyLength = c.keyLength;
  if (key.size() > keyLength) {
    AUTOMORE_ReportError("Nyckel '" + Dots(key) + QString::fromUtf8("' har FEL längd!") + Pb() + DatabaseLine(c) +
                         Pb() + QString::fromUtf8("Längd:") + Str(keyLength) + Sep() + QString::fromUtf8("Läser:") +
                         Str(double(key.size())) + Sep() + "Kanal:" + Str(channel));
    return finish(-1);
  }
  w.paddedKey = Fit(key, keyLength);

  for (;;) {
    w.messageCopy = w.paddedKey;
    cb.keyMessageFlag = QStringLiteral("N");
    PrepareBuffer(op, c);
    w.keyBuffer = w.paddedKey;
    short engineOp = 0;
    short status = 0;
    Outcome outcome = Outcome::Return;

    switch (op) {
      case 0:
        w.operationWord = QString::fromUtf8("LÅSUPP");
        if (c.lockHeld == 1) {
          engineOp = kUnlock;
          status = BTRWRARD_CallBtrieve(0, engineOp);
        }
        return finish(status);
      case 2:
        w.operationWord = "NYSKRIV";
        w.keyBuffer = QString(keyLength, QChar(' '));
        engineOp = 2;
        status = BTRWRARD_CallBtrieve(0, engineOp);
        outcome = Handle(op, false, status, messageFlag, c);
        break;
      case 3: {
        w.operationWord = QString::fromUtf8("ÅTERSKRIV");
        if (IsBlank(c.lastReadKey)) {
          AUTOMORE_ReportError(QString::fromUtf8("För ÅTERSKRIV är LÄSNING av DATABAS-posten EJ utförd!") + Pb() +
                               DatabaseLine(c));
          return finish(-1);
        }
        const QString recordKey = RecordBuffer().left(w.paddedKey.size());
        if (w.paddedKey != c.lastReadKey || w.paddedKey != recordKey || w.paddedKey != c.lastUsedKey) {
          BTRWRARD_ReportBufferError(recordKey);
          return finish(-1);
        }
        if (c.lockHeld == 0)
          AUTOMORE_ShowMessage("Nyckel '" + Dots(recordKey) + QString::fromUtf8("' har EJ en LÅSNING utförts!") +
                                   Pb() + DatabaseLine(c),
                               2);
        engineOp = 3;
        status = BTRWRARD_CallBtrieve(0, engineOp);
        outcome = Handle(op, false, status, messageFlag, c);
        break;
      }
      case 4:
        w.operationWord = QString::fromUtf8("ÅTERLÄS");
        engineOp = 5;
        status = BTRWRARD_CallBtrieve(1, engineOp);
        outcome = Handle(op, true, status, messageFlag, c);
        if (outcome == Outcome::Follow) {
          w.operationWord = "TABORT";
          engineOp = 4;
          status = BTRWRARD_CallBtrieve(0, engineOp);
          outcome = Handle(op, false, status, messageFlag, c);
        }
        break;
      case 5:
      case 8:
      case 10:
        w.operationWord =
            op == 5 ? QStringLiteral("LIKA") : op == 8 ? QStringLiteral("STÖRRE") : QStringLiteral("MINDRE");
        engineOp = op;
        status = BTRWRARD_CallBtrieve(lockRequest, engineOp);
        outcome = Handle(op, false, status, messageFlag, c);
        break;
      default:
        AUTOMORE_ReportError("Koden" + Str(op) + QString::fromUtf8(" är EJ tillåtet BTRWRARD-anrop!"));
        return finish(-1);
    }

    if (outcome == Outcome::Wait) {
      AUTOMORE_ShowMessage("Nyckel '" + QString(w.messageCopy).remove(QChar(' ')) +
                               QString::fromUtf8("' är LÅST av ANNAT program!") + Pb() + DatabaseLine(c),
                           cb.abortable == 1 ? 4 : 3);
      if (f.messageAnswer != 1) continue;  // [STÄNG]: the whole operation once more
      outcome = Outcome::Complete;
    }
    if (outcome == Outcome::Complete) {
      c.lastUsedKey = w.keyBuffer;
      key = w.keyBuffer;
    }
    return finish(status);
  }
}

bool BTRWRARD_CheckChannelFile(short channel, const QString& fileName) {
  if (ChannelTable::Valid(channel) && Channels()[channel].path.toUpper().contains(fileName)) {
    Frame().abortFlag = 0;
    return true;
  }
  BTRWRARD_ReportWrongChannel(channel, fileName);
  PROGSTOP_StopProgram();
  return false;
}

void BTRWRARD_ReportWrongChannel(short channel, const QString& name) {
  AUTOMORE_ReportError("Kanal:" + Str(channel) + QString::fromUtf8(" är FEL för ") + name + "-registret!");
}

void BTRWRARD_ReportKeyMissing(const QString& word) {
  BTRWRARD_ShowKeyMessage("Angiven " + word + "-nyckel SAKNAS som DATABAS-nyckel!");
}

void BTRWRARD_ReportKeyExists(const QString& word) {
  BTRWRARD_ShowKeyMessage("Angiven " + word + "-nyckel FINNS redan SKAPAD som DATABAS-nyckel!");
}

void BTRWRARD_ShowKeyMessage(const QString& text) {
  RecordCallBlock& cb = CallBlock();
  QString message = text + Pb() + "Nyckel: " + Dots(KeyedWork().messageCopy);
  if (cb.keyMessageFlag == "J") message += Pb() + DatabaseLine(Channels()[KeyedWork().channel]);
  cb.keyMessageFlag = QStringLiteral("N");
  AUTOMORE_ShowMessage(message, 2);
}

void BTRWRARD_ReportBufferError(const QString& recordKey) {
  const KeyedCallWork& w = KeyedWork();
  const Channel& c = Channels()[w.channel];
  AUTOMORE_ReportError("Nyckel '" + Dots(w.paddedKey) + "' ger BUFFERT-fel!" + Pb() + "Buffert: " +
                       Dots(c.lastReadKey) + Pb() + "Record: " + Dots(c.lastUsedKey) + Pb() + "Nyckel: " +
                       Dots(recordKey) + Pb() + DatabaseLine(c));
}

void BTRWRARD_ReportStatusError(const QString& operationWord) {
  const KeyedCallWork& w = KeyedWork();
  if (w.status == -1 || w.status == 9) return;
  const Channel& c = Channels()[w.channel];
  AUTOMORE_ReportError("Nyckel '" + w.keyAsPassed + "' gav STATUS-fel:" + Str(w.status) + Pb() + DatabaseLine(c) +
                       Sep() + "Kanal:" + Str(w.channel) + Pb() + "Funktion: " + operationWord + Sep() + "Kod:" +
                       Str(w.engineOperation));
}

void BTRWRARD_KeepLastReadKey() {
  const short channel = CallBlock().channel;
  if (!ChannelTable::Valid(channel)) return;
  Channel& c = Channels()[channel];
  c.lastReadKey = RecordBuffer().left(c.keyLength);
}

}  // namespace vek
