#pragma once
// When the server backend may answer a read from what this process keeps of a table's
// records (PgCopy), what a change notice makes it forget, how much a walk reads ahead, and
// how many bytes the copies hold.
// The backend runs the statements; what they may be answered from is decided here.
//
// A read is answered from the copy only while the copy is current: within kCurrent of the
// sending of an exchange with the server that has been answered on the connection, once the
// notices that came with it and before it are applied. The server sends a session's change
// notices before its answer to anything sent after their commit, so the copy then holds every
// write committed more than kCurrent before the read began. Otherwise the read makes a round
// trip first (PgBackend), which on a link gone silent ends in 20 by the call's deadline.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/PgConnection.h"
#include "platform/recordmanager/PgCopy.h"
#include "platform/recordmanager/PgStore.h"

namespace vek::rm {

// The batches of one open file's reads from the server: a walk's next records come in
// batches that grow while the walk goes on; reads by key in no order stay at one record.
class PgReadAhead {
 public:
  // How many records a read the copy could not answer asks for: a power of two, 1 for the
  // plain read by key.
  int Next(Seek seek, std::string_view key, size_t recordLength);
  // A batch came, ending at end (the key read from, when it brought no record).
  void Came(Seek seek, std::string_view end);
  // A read was served from the copy.
  void Served() { ++served_; }

 private:
  int ahead_ = 8;
  std::string end_;
  Seek seek_ = Seek::kEqual;
  int served_ = 0;     // reads served from the copy since the last batch
  int ascending_ = 0;  // reads by key in a row, each past the batch before
};

class PgCopies {
 public:
  // The bytes the copy of a table, and the copies of the process together, hold at most
  // (PgCopy::bytes); the least lately used go first. Read when a table's first file opens.
  struct Limits {
    size_t table = size_t(2) << 20;
    size_t process = size_t(32) << 20;
  };
  static void SetLimits(Limits limits);
  static Limits limits();
  // What the copies hold together.
  size_t bytes() const { return budget_.bytes(); }

  using Clock = std::chrono::steady_clock;
  // How long after an answered exchange was sent the copy may still answer reads.
  static constexpr std::chrono::milliseconds kCurrent{50};
  // Whether the copy may answer a read now, the last answered exchange sent at asked.
  static bool Current(Clock::time_point asked, Clock::time_point now);

  // A file of the table (by oid) opened and closed here: the copy is kept while one is open.
  void Opened(std::uint32_t oid);
  void Closed(std::uint32_t oid);
  // Everything known is forgotten (another connection, a lost one); the tables stay.
  void Clear();
  // The tables open in before, known of nothing (a new connection follows another).
  void FollowTables(const PgCopies& before);
  // And the tables go too.
  void Reset() {
    tables_.clear();
    counts_.clear();
    ahead_.clear();
  }

  // Record counts of tables (by oid), read by the connection that listens for the notices
  // (after its listen took effect). A count holds until a notice of another session names its
  // table, this process writes to it, or the copy starts afresh.
  void TakeCounts(std::unordered_map<std::uint32_t, std::int64_t> counts) { counts_ = std::move(counts); }
  const std::int64_t* Count(std::uint32_t oid) const;
  void ForgetCount(std::uint32_t oid) { counts_.erase(oid); }
  // The counts and the records read ahead go (the catalogue changed).
  void ForgetAhead() {
    counts_.clear();
    ahead_.clear();
  }
  // What the reads of the program's last start answer, read with the set-up the same way, for
  // tables not open yet: it holds as the counts do, and goes into the table's copy when a file
  // of it is opened (records of another shape than the file's are left out).
  void TakeAhead(std::unordered_map<std::uint32_t, std::vector<PgAhead>> ahead) { ahead_ = std::move(ahead); }
  void OpenedAhead(std::uint32_t oid, size_t keyLength, size_t recordLength);

  // A program's call begins: the notices it takes are counted from here.
  void StartCall() { taken_ = 0; }
  // Applies notices: each names a table and a key (or the whole table), and nothing is known
  // of that key any more, nor of the stretch it lies in. Those of session own are skipped: this
  // process's writes go into the copy when they are answered. More than kMostNotices in one
  // call, and every copy starts afresh.
  void Apply(const std::vector<PgConnection::Notice>& notices, int own);

  // The copy a read of the table may be answered from and kept in; null the first time the
  // table is read since it was opened, as a file read once is not worth a copy.
  PgCopy* ForRead(std::uint32_t oid);
  // The copy that what the server answers goes into, when the table is kept; else null.
  PgCopy* Kept(std::uint32_t oid);
  void Remember(std::uint32_t oid, PgCopy::Record record);
  // How many times the copy of an open table forgot something (PgCopy::forgotten); none for a
  // table not open here.
  std::uint64_t Forgotten(std::uint32_t oid) const {
    const auto it = tables_.find(oid);
    return it == tables_.end() ? 0 : it->second.copy.forgotten();
  }
  // The key's record may have changed (none: it is known to have none).
  void Forget(std::uint32_t oid, std::string_view key, bool none = false);

 private:
  struct Table {
    Table(size_t most, PgCopy::Budget* budget) : copy(most, budget) {}
    PgCopy copy;
    int users = 0;      // open files of the table
    bool seen = false;  // read once since opened
    bool warm = false;  // read again: kept from then on
  };
  Table& TableOf(std::uint32_t oid);
  PgCopy::Budget budget_{limits().process};  // before the tables, which use it
  std::unordered_map<std::uint32_t, Table> tables_;
  std::unordered_map<std::uint32_t, std::int64_t> counts_;
  std::unordered_map<std::uint32_t, std::vector<PgAhead>> ahead_;
  size_t taken_ = 0;  // notices taken in this call
};

}  // namespace vek::rm
