#pragma once
// What a walk that tests every record it passes may hand the engine: tests of a record's bytes
// and the key prefix the walk keeps to. A filtered get-greater or get-less steps past the
// records of the prefix that fail the tests and answers the first that passes, or the first
// record outside the prefix as it is (the walk's end), with the status, key and record the
// plain get gives for it. The records stepped past are not read into any buffer of the caller,
// and none becomes the current record.
//
// The tests hold together (and), except where a test is joined with the next by or: each run
// of tests so joined passes when one of them does. Every comparison is one of bytes (code page
// 1252, unsigned), so a filter only drops what the walk's own byte tests would drop.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vek::rm {

struct FieldTest {
  enum Op : std::uint8_t { kEqual, kUnequal, kBelow, kAtLeast, kBlank, kNotBlank };
  int offset = 0;      // from 0
  int length = 0;
  Op op = kEqual;
  std::string value;   // length bytes; none for kBlank and kNotBlank
  bool orNext = false; // this test or the next
  bool operator==(const FieldTest&) const = default;
};

class RecordFilter {
 public:
  // The walk's key prefix: a record whose key does not begin with it ends the walk.
  std::string prefix;
  std::vector<FieldTest> tests;

  // Adds a test of record positions p:n (p from 1, as the record layouts count).
  RecordFilter& Test(int p, int n, FieldTest::Op op, std::string_view value = {});
  // Joins the last test added with the next by or.
  RecordFilter& Or();

  // The most tests a filter may hold.
  static constexpr size_t kMostTests = 128;
  // 0 when the filter fits a file of these lengths; 22 when a test names bytes past the record,
  // a value is not its field's length, a test has no bytes or an or joins nothing, or the
  // prefix is longer than the key.
  short Check(int recordLength, int keyLength) const;
  // Whether a key (key length bytes) begins with the prefix.
  bool InPrefix(std::string_view key) const;
  // Whether a record, given as its key and the rest, passes the tests; only for a filter that
  // Check accepted for the record's lengths.
  bool Passes(std::string_view key, std::string_view rest) const;
  bool operator==(const RecordFilter&) const = default;
};

}  // namespace vek::rm
