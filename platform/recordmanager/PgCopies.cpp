#include "platform/recordmanager/PgCopies.h"

#include <algorithm>
#include <cstdlib>

namespace vek::rm {
namespace {

// A walk's batches: 8 records first, then 4 times more each time it goes on past the last
// one, up to 4,096 records or 1 MiB: behind a slow link a long walk of small records waits for
// a batch as long as it takes to read one. Reads by key ahead grow up to 1,024 records.
constexpr int kFirstBatch = 8;
constexpr int kMostBatch = 4096;
constexpr int kMostKeyedBatch = 1024;
constexpr size_t kBatchBytes = 1 << 20;
// More notices in one call than this, and the copy starts afresh.
constexpr size_t kMostNotices = 20000;

PgCopies::Limits& TheLimits() {
  static PgCopies::Limits limits;
  return limits;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

int PgReadAhead::Next(Seek seek, std::string_view key, size_t recordLength) {
  if (seek == Seek::kEqual) {
    // Reads by key ahead of the last batch grow the next one while the batch before served
    // some of them, or after a few in a row in ascending order.
    const bool onwards = seek_ == Seek::kEqual && !end_.empty() && key > end_;
    ascending_ = onwards ? ascending_ + 1 : 0;
    ahead_ = onwards && (served_ > 0 || (ahead_ == 1 && ascending_ >= 4)) ? std::min(ahead_ * 4, kMostKeyedBatch) : 1;
  } else {
    const bool onwards = seek_ == seek && key == end_;
    ahead_ = onwards ? std::min(ahead_ * 4, kMostBatch) : kFirstBatch;
  }
  // A batch fits the table's copy whole, or the walk would read its tail again.
  const size_t fits = TheLimits().table / PgCopy::BytesOfRecord(recordLength);
  const size_t most =
      std::max<size_t>(1, std::min({size_t(ahead_), kBatchBytes / std::max<size_t>(1, recordLength), fits}));
  int n = 1;
  while (size_t(n) * 2 <= most) n *= 2;
  return n;
}

void PgReadAhead::Came(Seek seek, std::string_view end) {
  seek_ = seek;
  end_.assign(end);
  served_ = 0;
}

bool PgCopies::Current(Clock::time_point asked, Clock::time_point now) {
  return asked != Clock::time_point{} && now - asked < kCurrent;
}

void PgCopies::SetLimits(Limits limits) { TheLimits() = limits; }

PgCopies::Limits PgCopies::limits() { return TheLimits(); }

PgCopies::Table& PgCopies::TableOf(std::uint32_t oid) {
  const auto it = tables_.find(oid);
  if (it != tables_.end()) return it->second;
  budget_.SetMost(limits().process);
  return tables_.try_emplace(oid, limits().table, &budget_).first->second;
}

void PgCopies::Opened(std::uint32_t oid) { ++TableOf(oid).users; }

void PgCopies::Closed(std::uint32_t oid) {
  if (const auto it = tables_.find(oid); it != tables_.end() && --it->second.users <= 0) tables_.erase(it);
}

void PgCopies::Clear() {
  for (auto& [oid, t] : tables_) t.copy.Clear();
  counts_.clear();
  ahead_.clear();
}

void PgCopies::FollowTables(const PgCopies& before) {
  Reset();
  for (const auto& [oid, t] : before.tables_) {
    Table& mine = TableOf(oid);
    mine.users = t.users;
    mine.seen = t.seen;
    mine.warm = t.warm;
  }
}

void PgCopies::OpenedAhead(std::uint32_t oid, size_t keyLength, size_t recordLength) {
  const auto it = ahead_.find(oid);
  if (it == ahead_.end()) return;
  Table& t = TableOf(oid);
  // Read ahead: what a first read would have kept.
  t.seen = t.warm = true;
  for (PgAhead& a : it->second) {
    const bool fits = a.key.size() == keyLength &&
                      std::all_of(a.rows.begin(), a.rows.end(), [&](const PgCopy::Record& r) {
                        return r.key.size() == keyLength && r.key.size() + r.rest.size() == recordLength;
                      });
    if (!fits) continue;
    const bool complete = a.rows.size() < size_t(kAheadRows);
    if (a.seek == '<') {
      t.copy.PutLess(a.key, a.rows, complete);
    } else if (a.seek == '>') {
      t.copy.PutGreater(a.key, a.rows, complete, false);
    } else if (a.rows.empty()) {
      t.copy.PutNone(a.key);
    } else if (a.rows.front().key == a.key) {
      t.copy.Put(a.rows.front(), true);
    }
  }
  ahead_.erase(it);
}

const std::int64_t* PgCopies::Count(std::uint32_t oid) const {
  const auto it = counts_.find(oid);
  return it == counts_.end() ? nullptr : &it->second;
}

void PgCopies::Apply(const std::vector<PgConnection::Notice>& notices, int own) {
  taken_ += notices.size();
  if (taken_ > kMostNotices) {
    Clear();
    return;
  }
  for (const PgConnection::Notice& n : notices) {
    if (n.pid == own) continue;
    const size_t blank = n.payload.find(' ');
    if (blank == std::string::npos) continue;
    const auto oid = std::uint32_t(std::strtoul(n.payload.c_str(), nullptr, 10));
    counts_.erase(oid);
    ahead_.erase(oid);
    const auto it = tables_.find(oid);
    if (it == tables_.end()) continue;
    const std::string_view hex = std::string_view(n.payload).substr(blank + 1);
    std::string key(hex.size() / 2, '\0');
    bool whole = hex == "*" || hex.size() % 2 != 0;
    for (size_t i = 0; i < key.size() && !whole; ++i) {
      const int high = HexDigit(hex[i * 2]);
      const int low = HexDigit(hex[i * 2 + 1]);
      whole = high < 0 || low < 0;
      key[i] = char(high * 16 + low);
    }
    // A notice not understood forgets the whole table.
    if (whole) it->second.copy.Clear();
    else it->second.copy.Forget(key);
  }
}

PgCopy* PgCopies::ForRead(std::uint32_t oid) {
  const auto it = tables_.find(oid);
  if (it == tables_.end()) return nullptr;
  Table& t = it->second;
  if (!t.seen) {
    t.seen = true;
    return nullptr;
  }
  t.warm = true;
  return &t.copy;
}

PgCopy* PgCopies::Kept(std::uint32_t oid) {
  const auto it = tables_.find(oid);
  return it == tables_.end() || !it->second.warm ? nullptr : &it->second.copy;
}

void PgCopies::Remember(std::uint32_t oid, PgCopy::Record record) {
  if (PgCopy* c = Kept(oid)) c->Put(std::move(record));
}

void PgCopies::Forget(std::uint32_t oid, std::string_view key, bool none) {
  if (PgCopy* c = Kept(oid)) none ? c->PutNone(key) : c->Forget(key);
}

}  // namespace vek::rm
