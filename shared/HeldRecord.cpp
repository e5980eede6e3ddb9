#include "shared/HeldRecord.h"

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"

namespace vek {

void HeldRecord::Take(short channel) {
  const Channel& c = Channels()[channel];
  channel_ = channel;
  key_ = CallBlock().key;
  record_ = RecordBuffer().left(c.recordLength);
  held_ = true;
  // The read took the lock off the record held before.
  lockKept_ = false;
}

// Still the channel's locked current record, and calls still carried out.
bool HeldRecord::Current() const {
  if (!held_ || Frame().abortFlag == 1) return false;
  const Channel& c = Channels()[channel_];
  return c.open == 1 && c.lockHeld == 1 && c.lastUsedKey == key_;
}

bool HeldRecord::Restore() const {
  if (!Current()) return false;
  RecordBuffer() = Fit(record_, kRecordBufferSize);
  RecordCallBlock& cb = CallBlock();
  cb.channel = channel_;
  cb.key = key_;
  cb.operation = 0;
  Frame().messageAnswer = 0;
  return true;
}

void HeldRecord::Update(const QString& key, short channel, short messageFlag, short& status) {
  const Channel& c = Channels()[channel];
  const QString& buffer = RecordBuffer();
  const QString padded = Fit(key, c.keyLength);
  // Only where the update would pass the frame's checks and store nothing new.
  if (channel == channel_ && Current() && padded == key_ && c.lastReadKey == key_ && buffer.left(c.keyLength) == key_ &&
      buffer.left(c.recordLength) == record_) {
    BTRSUBIO_Prepare(key, channel, messageFlag);
    CallBlock().key = key_;
    Frame().messageAnswer = 0;
    lockKept_ = true;
    status = 0;
    return;
  }
  BTRSUBIO_Write(key, channel, 2, messageFlag, status);
  if (channel != channel_) return;
  held_ = false;
  if (status == 0) lockKept_ = false;
}

void HeldRecord::Release() {
  held_ = false;
  if (!lockKept_) return;
  lockKept_ = false;
  FrameState& f = Frame();
  const short abortFlag = f.abortFlag;
  // An insert on the channel since may have made the frame forget the lock the engine keeps.
  Channels()[channel_].lockHeld = 1;
  short result = 0;
  BTRSUBIO_Unlock(key_, channel_, result);
  f.abortFlag = abortFlag;
}

}  // namespace vek
