#include "platform/recordmanager/PgCopy.h"

namespace vek::rm {

bool PgCopy::EmptyBefore(Map::const_iterator it) const {
  return it == nodes_.begin() ? emptyFirst_ : std::prev(it)->second.emptyAfter;
}

PgCopy::Known PgCopy::Answer(Map::const_iterator it, const Record** found) const {
  const Node& n = it->second;
  n.view.key = it->first;
  n.view.rest = n.rest;
  n.view.stamp = n.stamp;
  *found = &n.view;
  return Known::kRecord;
}

PgCopy::Known PgCopy::Equal(std::string_view key, const Record** found) const {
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

PgCopy::Known PgCopy::Greater(std::string_view key, const Record** found) const {
  auto it = nodes_.upper_bound(key);
  const auto at = nodes_.find(key);
  bool empty = at != nodes_.end() ? at->second.emptyAfter : EmptyBefore(it);
  for (;; ++it) {
    if (!empty) return Known::kUnknown;
    if (it == nodes_.end()) return Known::kNone;
    if (it->second.state == State::kRecord) return Answer(it, found);
    if (it->second.state == State::kUnknown) return Known::kUnknown;
    empty = it->second.emptyAfter;
  }
}

PgCopy::Known PgCopy::Less(std::string_view key, const Record** found) const {
  auto it = nodes_.lower_bound(key);
  for (;;) {
    if (!EmptyBefore(it)) return Known::kUnknown;
    if (it == nodes_.begin()) return Known::kNone;
    --it;
    if (it->second.state == State::kRecord) return Answer(it, found);
    if (it->second.state == State::kUnknown) return Known::kUnknown;
  }
}

// A node of its own for key; a new one splits the stretch it lies in, which stays as known
// as it was on both sides.
PgCopy::Map::iterator PgCopy::Set(std::string_view key, State state) {
  auto it = nodes_.find(key);
  if (it == nodes_.end()) {
    const bool empty = EmptyBefore(nodes_.upper_bound(key));
    it = nodes_.emplace(std::string(key), Node{}).first;
    it->second.emptyAfter = empty;
  }
  it->second.state = state;
  it->second.byKey = state == State::kNone;
  if (state != State::kRecord) {
    it->second.rest.clear();
    it->second.stamp = 0;
  }
  return it;
}

void PgCopy::Put(const Record& record, bool byKey) {
  Node& n = Set(record.key, State::kRecord)->second;
  n.byKey = byKey;
  n.rest = record.rest;
  n.stamp = record.stamp;
}

void PgCopy::PutNone(std::string_view key) { Set(key, State::kNone); }

void PgCopy::PutGreater(std::string_view key, std::vector<Record>& rows, bool complete, bool equalToo) {
  // What lies after the last row stays as known as it was, unless the rows reach the end.
  bool emptyAfterLast = complete;
  if (!complete && !rows.empty()) {
    const auto at = nodes_.find(rows.back().key);
    emptyAfterLast = at != nodes_.end() ? at->second.emptyAfter : EmptyBefore(nodes_.upper_bound(rows.back().key));
  }
  const auto from = nodes_.upper_bound(key);
  const auto to = complete || rows.empty() ? nodes_.end() : nodes_.upper_bound(rows.back().key);
  if (!rows.empty() || complete) nodes_.erase(from, to);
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
    return;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    Node n;
    n.state = State::kRecord;
    n.rest = std::move(rows[i].rest);
    n.stamp = rows[i].stamp;
    n.emptyAfter = i + 1 < rows.size() || emptyAfterLast;
    n.byKey = equalToo;
    nodes_.insert_or_assign(std::move(rows[i].key), std::move(n));
  }
}

void PgCopy::PutLess(std::string_view key, std::vector<Record>& rows, bool complete) {
  // The rows come nearest first: rows[0] is the greatest.
  if (nodes_.find(key) == nodes_.end()) Set(key, State::kUnknown);
  const auto to = nodes_.lower_bound(key);
  const auto from = complete || rows.empty() ? nodes_.begin() : nodes_.lower_bound(rows.back().key);
  if (!rows.empty() || complete) nodes_.erase(from, to);
  for (size_t i = 0; i < rows.size(); ++i) {
    Node n;
    n.state = State::kRecord;
    n.rest = std::move(rows[i].rest);
    n.stamp = rows[i].stamp;
    n.emptyAfter = true;  // up to the row before it, or to key
    nodes_.insert_or_assign(std::move(rows[i].key), std::move(n));
  }
  // The stretch before the last row (or before key, without rows) is known only when the
  // rows reach the beginning; otherwise it is left as it was, a part of what it was.
  if (complete) emptyFirst_ = true;
}

void PgCopy::Forget(std::string_view key) {
  const auto it = nodes_.find(key);
  if (it != nodes_.end()) {
    it->second.state = State::kUnknown;
    it->second.rest.clear();
    return;
  }
  if (EmptyBefore(nodes_.upper_bound(key))) Set(key, State::kUnknown);
}

void PgCopy::Clear() {
  nodes_.clear();
  emptyFirst_ = false;
}

}  // namespace vek::rm
