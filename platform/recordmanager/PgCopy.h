#pragma once
// What this process knows of one table's records between its calls to the server: records
// by key, keys known to hold none, and stretches between known keys known to hold none. The
// server backend reads from here only what it knows for sure (an unlocked read); what it has
// not seen, or what a change notice named since, it reads from the server and puts here.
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
  enum class Known { kRecord, kNone, kUnknown };

  // The record of key, the first after it, the last before it; kNone: there is none (4 or
  // 9 on the server); kUnknown: the server has to be asked. A read by key is answered only
  // from what was read or written by key here: a walk's records serve walks.
  Known Equal(std::string_view key, const Record** found) const;
  Known Greater(std::string_view key, const Record** found) const;
  Known Less(std::string_view key, const Record** found) const;

  // What the server answered: the record of a key, or that there is none.
  void Put(const Record& record, bool byKey = true);
  void PutNone(std::string_view key);
  // A search's rows, nearest first: none lies between key and the first, between two of
  // them, nor, when complete, beyond the last. With equalToo the key itself is covered too.
  void PutGreater(std::string_view key, std::vector<Record>& rows, bool complete, bool equalToo);
  void PutLess(std::string_view key, std::vector<Record>& rows, bool complete);
  // The record of key may have changed: nothing is known of it any more.
  void Forget(std::string_view key);
  void Clear();
  size_t size() const { return nodes_.size(); }

 private:
  enum class State { kRecord, kNone, kUnknown };
  struct Node {
    State state = State::kUnknown;
    std::string rest;
    std::int64_t stamp = 0;
    bool emptyAfter = false;  // no record lies between this key and the next node's
    bool byKey = false;       // read or written by its key
    mutable Record view;
  };
  using Map = std::map<std::string, Node, std::less<>>;
  // Whether no record lies between the node before it and it (it may be the end).
  bool EmptyBefore(Map::const_iterator it) const;
  Known Answer(Map::const_iterator it, const Record** found) const;
  Map::iterator Set(std::string_view key, State state);

  Map nodes_;
  bool emptyFirst_ = false;  // no record lies before the first node (or at all, without one)
};

}  // namespace vek::rm
