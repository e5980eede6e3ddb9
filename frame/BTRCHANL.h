#pragma once
// The program-wide records of the record layer: the channel table, the record call block
// and the one record buffer. Each has one owner here; ResetRecordLayer() (run by
// ResetFrameState) gives all of them their start values.
//
// How a record module uses them (copy this for every data file):
//
//   // QEM_LSHD.h
//   struct LshdRecord { QString image; QString company, kind, specNo; ... };
//   LshdRecord& QemLshd();
//   void QEM_LSHD_Open(short channel, short& status);
//   void QEM_LSHD_Unpack();
//   void QEM_LSHD_Pack();
//
//   // QEM_LSHD.cpp
//   const RecordLayout<LshdRecord> kLayout(600, {{1, 3, &LshdRecord::company}, ...});
//   void QEM_LSHD_Open(short channel, short& status) {
//     BTROPASS_OpenRecordFile("\\QEM\\QEM-LSHD.BTR", channel, status);  // 0 open, else 1
//   }
//   void QEM_LSHD_Unpack() {
//     BTRWRARD_KeepLastReadKey();               // the update on this channel needs it
//     kLayout.Unpack(RecordBuffer(), QemLshd());
//   }
//   void QEM_LSHD_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemLshd())); }
//
// The program reads with BTRSUBIO_Read(key, channel, 1, 1, result) and, on result 0,
// calls the module's Unpack; it changes fields, calls Pack and writes with
// BTRSUBIO_Write(key, channel, 2, 1, result) on the same channel. The read leaves its
// channel in CallBlock().channel, which is where the Unpack takes the key from, so the
// Unpack must follow the read before any other keyed call. A record reader (company,
// print code, texts) starts with `if (!BTRWRARD_CheckChannelFile(channel, "QEM-LSHD.BTR"))
// return;` and then calls BTRWRARD_KeyedCall with the call block's fields.
#include <QByteArray>
#include <QString>
#include <array>

namespace vek::rm {
class RecordFilter;
}

namespace vek {

constexpr short kChannelCount = 55;
constexpr int kPositionBlockSize = 128;
constexpr int kRecordBufferSize = 1024;

struct Channel {
  QString path;              // full path given at the open; emptied by a successful close
  QByteArray positionBlock;  // the engine's 128 bytes; passed back, never interpreted
  short open = 0;
  short recordLength = 0;    // from the file statistics at the open
  short keyLength = 0;       // length of key 0
  short lockHeld = 0;        // the last successful keyed call asked for the record lock
  QString lastReadKey;       // written by the record module's unpack; an update needs it
  QString lastUsedKey;       // key buffer of the last keyed call that completed
};

class ChannelTable {
 public:
  static bool Valid(short channel) { return channel >= 1 && channel <= kChannelCount; }
  // Channels 1-55. Any other number gives a scratch entry that is never opened, so a
  // caller that forgot Valid() cannot touch a real channel.
  Channel& operator[](short channel) { return entries_[Valid(channel) ? channel : 0]; }

 private:
  std::array<Channel, kChannelCount + 1> entries_{};
};

// The call variables through which the frame, record modules and readers pass their
// arguments to the channel layer and the keyed call.
struct RecordCallBlock {
  QString path;
  short spare1 = 0;
  short spare2 = 0;
  short spare3 = 0;
  short operation = 0;  // mode/operation in, status out
  short channel = 0;
  QString key;
  short messageFlag = 0;
  short abortable = 0;          // the lock-wait message offers [AvBryt]
  QString keyMessageFlag = "N"; // "J": the key message names the file
};

// Working values of the keyed call in progress (or the last one), for its reports, and
// the front end's operation name for its parameter report.
struct KeyedCallWork {
  QString keyAsPassed;     // the caller's key at the start of the call
  QString paddedKey;
  QString messageCopy;     // padded key at the start of the pass
  QString keyBuffer;
  QString operationWord;
  short channel = 0;
  short engineOperation = 0;  // with the 200 of a lock
  short status = 0;
  QString frontEndFunction;   // "LÄSER", "NÄSTA", "SKRIVER", "TABORT"
  const rm::RecordFilter* filter = nullptr;  // the test a read of the next record carries
};

ChannelTable& Channels();
RecordCallBlock& CallBlock();
// 1,024 characters, shared by all channels; a record is its first record-length characters.
QString& RecordBuffer();
KeyedCallWork& KeyedWork();

// Start values for all of the above (a program start, or a test).
void ResetRecordLayer();

}  // namespace vek
