#pragma once
// What the server backend learns under one connection, and what goes with it: the catalogue
// as the connection's set-up read it, the copies of the open tables' records (kept true by
// the connection's change notices), the counts and records its start read ahead, whether it
// listens, and whether the server has the slot function. Every connection the backend takes
// is made here with the whole set-up in its first round trip, the one that replaces a broken
// connection included: it listens at once, and knows where the files lie as the server had
// them then.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/recordmanager/PgConnection.h"
#include "platform/recordmanager/PgCopies.h"
#include "platform/recordmanager/PgStore.h"
#include "platform/recordmanager/StartFiles.h"

namespace vek::rm {

class PgSession {
 public:
  using Clock = std::chrono::steady_clock;

  // Connects by deadline (timeout for each statement) with the session's set-up; for a
  // program's start (start names files or reads), with the record counts and reads ahead of
  // what its last start asked for (StartFiles.h). 0, or 20 with *why.
  static short Make(const std::string& conninfo, std::chrono::milliseconds timeout, Clock::time_point deadline,
                    const StartFiles& start, std::unique_ptr<PgSession>* session, std::string* why);
  // A session on a fresh connection to the same host and address as this one's, set up
  // alike, by until: to replace this one's when it broke. Null with *why.
  std::unique_ptr<PgSession> Fresh(Clock::time_point until, std::string* why) const;
  // The session of the connection a write's look-up made when this one's broke (set up alike;
  // *ended: the session before was still there and ended by it), or null.
  std::unique_ptr<PgSession> TakeSuccessor(bool* ended);
  // Takes over the open tables of the session before (none: the first), knowing nothing of
  // their records, as the notices of that connection are gone; what this session's set-up
  // read ahead holds from here on.
  void Follow(PgSession* before);
  // The connection went (lost, or given up): so does everything learnt under it. The open
  // tables stay, for the session that follows.
  void Drop();

  // The connection; null once dropped.
  PgConnection* db() const { return db_.get(); }
  PgCopies& copies() { return copies_; }
  // A data file's table (PgCatalogue::Find).
  short Find(const std::string& name, PgTable* table);
  // Applies the change notices that have come. False when the connection broke: nothing
  // learnt under it is known then (the catalogue included), and the session is to be
  // replaced before anything is asked (or the call goes to the server, which says so).
  bool Drain();
  // Makes the copies current (PgCopies::Current) by a round trip when they are not, its
  // notices applied: 20 on a link gone silent, by the call's deadline.
  short Current();
  // Listens for the change notices and has the slot function, from the set-up or, when the
  // server would not then, from now.
  bool Listening();
  // Whether a locked read by search may take its lock on the server (vek_slot).
  bool slotFunction() const { return slotFunction_; }
  void NoSlotFunction() { slotFunction_ = false; }
  // A file was made afresh from this process: its entry names another table now.
  void FileMadeAfresh() { Forget(); }

 private:
  explicit PgSession(std::unique_ptr<PgConnection> db);
  static PgConnection::SetUp SetUp(const StartFiles& start = {});
  // What a notice of the catalogue's change drops, and a connection found gone: the
  // catalogue, and every copy, count and read ahead.
  void Forget();

  std::unique_ptr<PgConnection> db_;
  PgCatalogue catalogue_;
  PgCopies copies_;
  bool slotFunction_ = true;
};

}  // namespace vek::rm
