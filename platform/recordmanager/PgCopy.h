#pragma once
// What this process knows of one table's records between its calls to the server: records
// by key, keys known to hold none, and stretches between known keys known to hold none. The
// server backend reads from here only what it knows for sure (an unlocked read); what it has
// not seen, or what a change notice named since, it reads from the server and puts here.
//
// A copy holds at most so many bytes, and the copies of a process together too (Budget): past
// that, the keys least lately used go first, and the stretches on both sides of one gone are
// known only as far as nothing is lost (a record gone leaves its stretch unknown).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vek::rm {

class PgCopy {
 public:
  struct Record {
    std::string key;
    std::string rest;
    std::int64_t stamp = 0;
  };
  // A record as the copy holds it: valid until the copy next changes.
  struct Found {
    Found() = default;
    Found(const Record& r) : key(r.key), rest(r.rest), stamp(r.stamp) {}  // NOLINT: a record is one
    std::string_view key;
    std::string_view rest;
    std::int64_t stamp = 0;
  };
  enum class Known { kRecord, kNone, kUnknown };

  // What the copies sharing it hold together and may hold at most (bytes).
  class Budget {
   public:
    explicit Budget(size_t most) : most_(most) {}
    Budget(const Budget&) = delete;
    Budget& operator=(const Budget&) = delete;
    size_t bytes() const { return bytes_; }
    void SetMost(size_t most) { most_ = most; }

   private:
    friend class PgCopy;
    size_t most_;
    size_t bytes_ = 0;
    std::uint64_t clock_ = 0;  // uses so far, so that the copies' least lately used compare
    std::vector<PgCopy*> copies_;
  };

  // The bytes a record of this length takes in a copy at most, its bookkeeping counted.
  static size_t BytesOfRecord(size_t recordLength);

  // most: the bytes this copy holds at most; budget, when given, what it shares with others.
  explicit PgCopy(size_t most = SIZE_MAX, Budget* budget = nullptr);
  ~PgCopy();
  PgCopy(const PgCopy&) = delete;
  PgCopy& operator=(const PgCopy&) = delete;

  // The record of key, the first after it, the last before it; kNone: there is none (4 or
  // 9 on the server); kUnknown: the server has to be asked. A read by key is answered only
  // from what was read or written by key here: a walk's records serve walks.
  Known Equal(std::string_view key, Found* found) const;
  Known Greater(std::string_view key, Found* found) const;
  Known Less(std::string_view key, Found* found) const;

  // What the server answered: the record of a key, or that there is none.
  void Put(Record record, bool byKey = true);
  void PutNone(std::string_view key);
  // A search's rows, nearest first: none lies between key and the first, between two of
  // them, nor, when complete, beyond the last. With equalToo the key itself is covered too.
  void PutGreater(std::string_view key, std::vector<Record>& rows, bool complete, bool equalToo);
  void PutLess(std::string_view key, std::vector<Record>& rows, bool complete);
  // The record of key may have changed: nothing is known of it any more.
  void Forget(std::string_view key);
  void Clear();
  size_t size() const { return nodes_.size(); }
  // What the copy holds: its records, keys and their bookkeeping, as allocated.
  size_t bytes() const { return bytes_; }
  // How many times something known was forgotten (Forget, Clear): what was read of the table
  // while this stays the same is still what the server holds, as far as the copy can tell.
  std::uint64_t forgotten() const { return forgotten_; }

 private:
  enum class State : std::uint8_t { kRecord, kNone, kUnknown };
  struct Node;
  using Map = std::map<std::string, Node, std::less<>>;
  static size_t NodeBytes();
  struct Node {
    State state = State::kUnknown;
    bool emptyAfter = false;  // no record lies between this key and the next node's
    bool byKey = false;       // read or written by its key
    std::uint32_t bytes = 0;  // as counted in bytes_
    std::string rest;
    std::int64_t stamp = 0;
    Map::iterator self;  // its place in the map, to let it go
    // In the order of use, the newest first.
    mutable Node* newer = nullptr;
    mutable Node* older = nullptr;
    mutable std::uint64_t used = 0;
  };
  // Whether no record lies between the node before it and it (it may be the end).
  bool EmptyBefore(Map::const_iterator it) const;
  Known Answer(Map::const_iterator it, Found* found) const;
  Map::iterator Set(std::string_view key, State state);
  Map::iterator Place(Map::iterator hint, std::string&& key);
  void Use(const Node& n) const;
  void Unlink(const Node& n) const;
  void Count(Node& n);
  void Erase(Map::iterator from, Map::iterator to);
  void Evict(Node& n);
  void Trim();

  Map nodes_;
  std::uint64_t forgotten_ = 0;
  bool emptyFirst_ = false;  // no record lies before the first node (or at all, without one)
  size_t most_;
  size_t bytes_ = 0;
  Budget* budget_;
  mutable Node* newest_ = nullptr;
  mutable Node* oldest_ = nullptr;
  // The node answered last, where a walk's next step starts.
  mutable Map::const_iterator last_;
  mutable bool hasLast_ = false;
};

}  // namespace vek::rm
