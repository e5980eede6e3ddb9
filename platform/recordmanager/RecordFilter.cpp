/*
 * Decides whether a record, handed over as its key and the rest, meets a list of field tests
 * joined by AND and OR. Test and Or build the list, Check validates it against a file's lengths,
 * and Passes evaluates it without validating again, so Check must have accepted it first. Passes
 * ignores the key prefix, which InPrefix matches separately.
 */
#include "platform/recordmanager/RecordFilter.h"

#include <cstring>

#include "platform/recordmanager/Status.h"

namespace vek::rm {
namespace {

bool TakesValue(FieldTest::Op op) { return op != FieldTest::kBlank && op != FieldTest::kNotBlank; }

// Reads a.size() bytes of both, so b must be as long; Check ensures it. Bytes compare as unsigned:
// 0x80 sorts above 'z'.
int Compare(std::string_view a, std::string_view b) {
  const int c = std::memcmp(a.data(), b.data(), a.size());
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool AllBlank(std::string_view field) {
  for (char c : field)
    if (c != ' ') return false;
  return true;
}

bool Holds(const FieldTest& t, std::string_view field) {
  switch (t.op) {
    case FieldTest::kEqual: return Compare(field, t.value) == 0;
    case FieldTest::kUnequal: return Compare(field, t.value) != 0;
    case FieldTest::kBelow: return Compare(field, t.value) < 0;
    case FieldTest::kAtLeast: return Compare(field, t.value) >= 0;
    case FieldTest::kBlank: return AllBlank(field);
    case FieldTest::kNotBlank: return !AllBlank(field);
  }
  return false;
}

}  // namespace

RecordFilter& RecordFilter::Test(int p, int n, FieldTest::Op op, std::string_view value) {
  // p counts from 1, the stored offset from 0.
  tests.push_back({p - 1, n, op, std::string(value), false});
  return *this;
}

// OR binds tighter than AND: tests A, Or, B, C mean (A or B) and C.
RecordFilter& RecordFilter::Or() {
  if (!tests.empty()) tests.back().orNext = true;
  return *this;
}

short RecordFilter::Check(int recordLength, int keyLength) const {
  if (prefix.size() > size_t(keyLength) || tests.size() > kMostTests) return status::kDataBufferTooShort;
  for (const FieldTest& t : tests) {
    // Subtracting an offset already known not to be negative cannot overflow, as offset + length
    // could.
    if (t.op > FieldTest::kNotBlank || t.offset < 0 || t.length <= 0 || t.length > recordLength - t.offset)
      return status::kDataBufferTooShort;
    if (TakesValue(t.op) ? t.value.size() != size_t(t.length) : !t.value.empty()) return status::kDataBufferTooShort;
  }
  // With a dangling OR, Passes would leave its loop before judging the last run and accept the
  // record.
  if (!tests.empty() && tests.back().orNext) return status::kDataBufferTooShort;
  return status::kOk;
}

bool RecordFilter::InPrefix(std::string_view key) const { return key.substr(0, prefix.size()) == prefix; }

bool RecordFilter::Passes(std::string_view key, std::string_view rest) const {
  std::string spanning;
  bool run = false;  // a test of the run so far held
  for (const FieldTest& t : tests) {
    if (!run) {
      const size_t from = size_t(t.offset);
      const size_t n = size_t(t.length);
      std::string_view field;
      if (from + n <= key.size()) {
        field = key.substr(from, n);
      } else if (from >= key.size()) {
        field = rest.substr(from - key.size(), n);
      } else {
        // With a 10-byte key, offset 8 and length 4 take two bytes from each part.
        spanning.assign(key.substr(from));
        spanning.append(rest.substr(0, n - spanning.size()));
        field = spanning;
      }
      run = Holds(t, field);
    }
    if (t.orNext) continue;
    if (!run) return false;
    run = false;
  }
  return true;
}

}  // namespace vek::rm
