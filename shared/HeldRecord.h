#pragma once
// A record the program read under its single-record lock, kept as the file holds it. While
// the lock holds nobody else can change the record, so reading it again, or updating it with
// the same characters, tells the program nothing new; on a database server each would still
// be a round trip. An update left out keeps the lock, as a read does: the channel's next
// locked read takes it along, Release lets it go.
#include <QString>

namespace vek {

class HeldRecord {
 public:
  // After a locked read on channel that answered 0: the record buffer and key as read.
  void Take(short channel);
  // The held record back in the record buffer and the call block, as a locked re-read of it
  // would leave them (status 0); false when none is held (an update took the lock along, or
  // the channel has moved on, or the user's abort stands): the caller reads it.
  bool Restore() const;
  // BTRSUBIO_Write type 2 of the record buffer under key on channel, unless the buffer holds
  // the held record's characters: then nothing is sent, status 0 and the lock stays. A done
  // update ends the hold.
  void Update(const QString& key, short channel, short messageFlag, short& status);
  // Lets go of a lock that a left-out update kept; the abort state stays as it was.
  void Release();

 private:
  bool Current() const;

  short channel_ = 0;
  QString key_;
  QString record_;
  bool held_ = false;
  bool lockKept_ = false;
};

}  // namespace vek
