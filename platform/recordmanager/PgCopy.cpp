#include "platform/recordmanager/PgCopy.h"

#include <algorithm>

namespace vek::rm {
namespace {

size_t HeapOf(const std::string& s) {
  // Short strings live inside the string itself.
  return s.capacity() > 15 ? s.capacity() + 1 + 16 : 0;
}

}  // namespace

PgCopy::PgCopy(size_t most, Budget* budget) : most_(most), budget_(budget) {
  if (budget_) budget_->copies_.push_back(this);
}

PgCopy::~PgCopy() {
  Clear();
  if (budget_) std::erase(budget_->copies_, this);
}

bool PgCopy::EmptyBefore(Map::const_iterator it) const {
  return it == nodes_.begin() ? emptyFirst_ : std::prev(it)->second.emptyAfter;
}

void PgCopy::Unlink(const Node& n) const {
  Node* self = const_cast<Node*>(&n);
  (n.newer ? n.newer->older : newest_) = n.older;
  (n.older ? n.older->newer : oldest_) = n.newer;
  self->newer = self->older = nullptr;
}

// The node is the newest now.
void PgCopy::Use(const Node& n) const {
  Node* self = const_cast<Node*>(&n);
  if (budget_) n.used = ++budget_->clock_;
  if (newest_ == self) return;
  if (n.newer || n.older || oldest_ == self) Unlink(n);
  self->older = newest_;
  if (newest_) newest_->newer = self;
  newest_ = self;
  if (!oldest_) oldest_ = self;
}

// Beside the strings' own allocations: the tree's node with its key and Node, and the
// allocator's header.
size_t PgCopy::NodeBytes() { return 32 + sizeof(Map::value_type) + 16; }

size_t PgCopy::BytesOfRecord(size_t recordLength) {
  // The key and the rest each may take a heap block of their own.
  return NodeBytes() + 2 * (1 + 16) + recordLength + 32;
}

// Counts what the node holds now.
void PgCopy::Count(Node& n) {
  const size_t now = NodeBytes() + HeapOf(n.self->first) + HeapOf(n.rest);
  bytes_ = bytes_ - n.bytes + now;
  if (budget_) budget_->bytes_ = budget_->bytes_ - n.bytes + now;
  n.bytes = std::uint32_t(now);
}

PgCopy::Known PgCopy::Answer(Map::const_iterator it, Found* found) const {
  const Node& n = it->second;
  found->key = it->first;
  found->rest = n.rest;
  found->stamp = n.stamp;
  Use(n);
  last_ = it;
  hasLast_ = true;
  return Known::kRecord;
}

PgCopy::Known PgCopy::Equal(std::string_view key, Found* found) const {
  const auto it = nodes_.find(key);
  if (it == nodes_.end() || !it->second.byKey) return Known::kUnknown;
  switch (it->second.state) {
    case State::kRecord:
      return Answer(it, found);
    case State::kNone:
      return Known::kNone;
    case State::kUnknown:
      break;
  }
  return Known::kUnknown;
}

PgCopy::Known PgCopy::Greater(std::string_view key, Found* found) const {
  // A walk steps on from the node it was answered last.
  const bool onwards = hasLast_ && last_->first == key;
  auto it = onwards ? std::next(last_) : nodes_.upper_bound(key);
  const auto at = onwards ? last_ : nodes_.find(key);
  bool empty = at != nodes_.end() ? at->second.emptyAfter : EmptyBefore(it);
  for (;; ++it) {
    if (!empty) return Known::kUnknown;
    if (it == nodes_.end()) return Known::kNone;
    if (it->second.state == State::kRecord) return Answer(it, found);
    if (it->second.state == State::kUnknown) return Known::kUnknown;
    empty = it->second.emptyAfter;
  }
}

PgCopy::Known PgCopy::Less(std::string_view key, Found* found) const {
  auto it = hasLast_ && last_->first == key ? last_ : nodes_.lower_bound(key);
  for (;;) {
    if (!EmptyBefore(it)) return Known::kUnknown;
    if (it == nodes_.begin()) return Known::kNone;
    --it;
    if (it->second.state == State::kRecord) return Answer(it, found);
    if (it->second.state == State::kUnknown) return Known::kUnknown;
  }
}

// The node of key, made (as the newest) when there is none; hint: where it would go, or end.
PgCopy::Map::iterator PgCopy::Place(Map::iterator hint, std::string&& key) {
  const size_t before = nodes_.size();
  const auto it = nodes_.emplace_hint(hint, std::move(key), Node{});
  if (nodes_.size() != before) it->second.self = it;
  Use(it->second);
  return it;
}

// A node of its own for key; a new one splits the stretch it lies in, which stays as known
// as it was on both sides.
PgCopy::Map::iterator PgCopy::Set(std::string_view key, State state) {
  auto it = nodes_.find(key);
  if (it == nodes_.end()) {
    const auto next = nodes_.upper_bound(key);
    const bool empty = EmptyBefore(next);
    it = Place(next, std::string(key));
    it->second.emptyAfter = empty;
  } else {
    Use(it->second);
  }
  it->second.state = state;
  it->second.byKey = state == State::kNone;
  if (state != State::kRecord) {
    it->second.rest.clear();
    it->second.rest.shrink_to_fit();
    it->second.stamp = 0;
  }
  Count(it->second);
  return it;
}

void PgCopy::Erase(Map::iterator from, Map::iterator to) {
  hasLast_ = false;
  for (auto it = from; it != to; ++it) {
    Unlink(it->second);
    bytes_ -= it->second.bytes;
    if (budget_) budget_->bytes_ -= it->second.bytes;
  }
  nodes_.erase(from, to);
}

// The node goes; the stretch it split joins again, known to hold none only when both halves
// were and its key held none too.
void PgCopy::Evict(Node& n) {
  const auto it = n.self;
  const bool empty = EmptyBefore(it) && n.emptyAfter && n.state == State::kNone;
  (it == nodes_.begin() ? emptyFirst_ : std::prev(it)->second.emptyAfter) = empty;
  Erase(it, std::next(it));
}

// Past its bytes, the copy lets its least lately used go; past the budget's, the copies
// sharing it let theirs go, the least lately used of all first.
void PgCopy::Trim() {
  while (bytes_ > most_ && oldest_) Evict(*oldest_);
  if (!budget_) return;
  while (budget_->bytes_ > budget_->most_) {
    PgCopy* from = nullptr;
    for (PgCopy* c : budget_->copies_) {
      if (c->oldest_ && (!from || c->oldest_->used < from->oldest_->used)) from = c;
    }
    if (!from) return;
    from->Evict(*from->oldest_);
  }
}

void PgCopy::Put(Record record, bool byKey) {
  Node& n = Set(record.key, State::kRecord)->second;
  n.byKey = byKey;
  n.rest = std::move(record.rest);
  n.stamp = record.stamp;
  Count(n);
  Trim();
}

void PgCopy::PutNone(std::string_view key) {
  Set(key, State::kNone);
  Trim();
}

void PgCopy::PutGreater(std::string_view key, std::vector<Record>& rows, bool complete, bool equalToo) {
  // What lies after the last row stays as known as it was, unless the rows reach the end.
  bool emptyAfterLast = complete;
  if (!complete && !rows.empty()) {
    const auto at = nodes_.find(rows.back().key);
    emptyAfterLast = at != nodes_.end() ? at->second.emptyAfter : EmptyBefore(nodes_.upper_bound(rows.back().key));
  }
  const auto from = nodes_.upper_bound(key);
  const auto to = complete || rows.empty() ? nodes_.end() : nodes_.upper_bound(rows.back().key);
  if (!rows.empty() || complete) Erase(from, to);
  Map::iterator start;
  if (equalToo && (rows.empty() || rows.front().key != key)) {
    start = Set(key, State::kNone);
  } else {
    start = nodes_.find(key);
    if (start == nodes_.end()) start = Set(key, State::kUnknown);
  }
  start->second.emptyAfter = true;
  if (rows.empty()) {
    start->second.emptyAfter = complete;
    Trim();
    return;
  }
  // The farthest first, so that the nearest, which a walk reads next, is the newest.
  auto hint = rows.back().key == key ? start : nodes_.upper_bound(rows.back().key);
  for (size_t i = rows.size(); i-- > 0;) {
    const auto it = Place(hint, std::move(rows[i].key));
    Node& n = it->second;
    n.state = State::kRecord;
    n.rest = std::move(rows[i].rest);
    n.stamp = rows[i].stamp;
    n.emptyAfter = i + 1 < rows.size() || emptyAfterLast;
    n.byKey = equalToo;
    Count(n);
    hint = it;
  }
  Trim();
}

void PgCopy::PutLess(std::string_view key, std::vector<Record>& rows, bool complete) {
  // The rows come nearest first: rows[0] is the greatest.
  if (nodes_.find(key) == nodes_.end()) Set(key, State::kUnknown);
  const auto to = nodes_.lower_bound(key);
  const auto from = complete || rows.empty() ? nodes_.begin() : nodes_.lower_bound(rows.back().key);
  if (!rows.empty() || complete) Erase(from, to);
  // The farthest first, so that the nearest is the newest; each goes just before key.
  for (size_t i = rows.size(); i-- > 0;) {
    const auto it = Place(to, std::move(rows[i].key));
    Node& n = it->second;
    n.state = State::kRecord;
    n.rest = std::move(rows[i].rest);
    n.stamp = rows[i].stamp;
    n.byKey = false;
    n.emptyAfter = true;  // up to the row before it, or to key
    Count(n);
  }
  // The stretch before the last row (or before key, without rows) is known only when the
  // rows reach the beginning; otherwise it is left as it was, a part of what it was.
  if (complete) emptyFirst_ = true;
  Trim();
}

void PgCopy::Forget(std::string_view key) {
  ++forgotten_;
  const auto it = nodes_.find(key);
  if (it != nodes_.end()) {
    it->second.state = State::kUnknown;
    it->second.rest.clear();
    it->second.rest.shrink_to_fit();
    Count(it->second);
    return;
  }
  if (EmptyBefore(nodes_.upper_bound(key))) Set(key, State::kUnknown);
  Trim();
}

void PgCopy::Clear() {
  ++forgotten_;
  Erase(nodes_.begin(), nodes_.end());
  emptyFirst_ = false;
}

}  // namespace vek::rm
