// A walk that carries its test answers, on both backends, exactly the records of the plain walk
// that lie outside the filter's prefix or pass its tests, with their statuses, keys and records;
// a write between two of its steps (by this open file's process or another workstation) shows
// at the very next step; a filter that does not fit the file is refused before anything is read.
#include <gtest/gtest.h>

#include <QThread>

#include <functional>

#include "platform/CodePage.h"
#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/PgConnection.h"
#include "platform/recordmanager/RecordFilter.h"
#include "tests/platform/BtrChannel.h"
#include "tests/platform/Peer.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstation.h"

namespace vek {
namespace {

using rm::FieldTest;
using test::BackendKind;
using test::BtrChannel;
const QString kPath = test::Workstation::DataPath("\\WLK\\WLK-FILT.BTR");
constexpr int kRecordLength = 20;
constexpr int kKeyLength = 6;

// Keys of three groups around the walks' prefixes, on the byte edges too (0x00, 0xFF); each
// record's flag at 7, a number at 8:4 and a text at 12:3 take every kind of value in turn.
QList<QByteArray> Records() {
  // The zero byte flag is built by count because a C string literal would end at it and leave an
  // empty value.
  const QByteArray flags[] = {"J", "N", " ", "n", "\x80", "\xFF", QByteArray(1, '\0')};
  const QByteArray numbers[] = {"0000", "0499", "0500", "0501", "9999", "    ", "05 0", "\xFF\xFF\xFF\xFF", "1"};
  const QByteArray texts[] = {"   ", "abc", " a ", "\xE5\xE4\xF6"};
  QList<QByteArray> records;
  int i = 0;
  for (const QByteArray group : {QByteArray("A0"), QByteArray("B0"), QByteArray("B\xFF"), QByteArray("C0")}) {
    const int count = group == "B0" ? 260 : 12;
    // The running number i goes on across the groups, so the values don't restart with each one.
    // For i = 13, the second record of B0, the key is B00003, the flag 13 % 7 = 6 (the zero byte),
    // the number 6 % 9 = 6 ("05 0") and the text 4 % 4 = 0 (blank).
    for (int n = 0; n < count; ++n, ++i) {
      QByteArray key = group + QByteArray::number(n * 3).rightJustified(4, '0');
      // The first and last key of each group end in four bytes 0x00 and 0xFF, so they sort before
      // and after the group's digits and are the very keys the walks start from.
      if (n == 0) key = group + QByteArray(4, '\0');
      if (n == count - 1) key = group + QByteArray(4, '\xFF');
      QByteArray r = key + flags[i % 7] + numbers[(i / 2) % 9].leftJustified(4, ' ') + texts[(i / 3) % 4];
      records << r.leftJustified(kRecordLength, '.');
    }
  }
  return records;
}

// Positions count from 1, as in RecordFilter::Test, so the same numbers stand on both sides of a
// Filtering. QByteArray compares bytes as unsigned, which puts 0xFF above the digits.
QByteArray Field(const QByteArray& r, int p, int n) { return r.mid(p - 1, n); }

// One condition in two forms: make builds it into the filter the backend gets, passes decides it
// here on the record's bytes. Both must change together, or the comparison of the walks loses its
// meaning.
struct Filtering {
  const char* what;
  std::function<void(rm::RecordFilter&)> make;
  std::function<bool(const QByteArray&)> passes;  // the same, said plainly
};

// The order of the number texts is by bytes, not by value: "05 0" and four blanks lie below
// "0500", since a blank sorts before a digit, while "1" filled with blanks lies above it.
const Filtering kFilters[] = {
    {"no tests", [](rm::RecordFilter&) {}, [](const QByteArray&) { return true; }},
    {"a flag unequal", [](rm::RecordFilter& f) { f.Test(7, 1, FieldTest::kUnequal, "N"); },
     [](const QByteArray& r) { return Field(r, 7, 1) != "N"; }},
    {"a flag of two, one a high byte", [](rm::RecordFilter& f) { f.Test(7, 1, FieldTest::kEqual, "J").Or().Test(7, 1, FieldTest::kEqual, "\xFF"); },
     [](const QByteArray& r) { return Field(r, 7, 1) == "J" || Field(r, 7, 1) == "\xFF"; }},
    {"a number below", [](rm::RecordFilter& f) { f.Test(8, 4, FieldTest::kBelow, "0500"); },
     [](const QByteArray& r) { return Field(r, 8, 4) < QByteArray("0500"); }},
    {"a number at least and a blank text",
     [](rm::RecordFilter& f) { f.Test(8, 4, FieldTest::kAtLeast, "0500").Test(12, 3, FieldTest::kBlank); },
     [](const QByteArray& r) { return Field(r, 8, 4) >= QByteArray("0500") && Field(r, 12, 3) == "   "; }},
    {"a text not blank, or a flag of zero",
     [](rm::RecordFilter& f) { f.Test(12, 3, FieldTest::kNotBlank).Or().Test(7, 1, FieldTest::kEqual, QByteArray(1, '\0').toStdString()); },
     [](const QByteArray& r) { return Field(r, 12, 3) != "   " || Field(r, 7, 1) == QByteArray(1, '\0'); }},
    {"a field across the key's end", [](rm::RecordFilter& f) { f.Test(5, 4, FieldTest::kAtLeast, "50J0"); },
     [](const QByteArray& r) { return Field(r, 5, 4) >= QByteArray("50J0"); }},
    {"nothing passes", [](rm::RecordFilter& f) { f.Test(7, 1, FieldTest::kEqual, "Q"); }, [](const QByteArray&) { return false; }},
};

// What one step of a walk answered. The step that ends a walk carries its status with an empty key
// and record, so two walks are equal only when they also end with the same status.
struct Step {
  short status;
  QByteArray key;
  QByteArray record;
  bool operator==(const Step&) const = default;
};

// Googletest prints this when two walks differ. The key goes out in hex because it may hold bytes
// 0x00 and 0xFF; the record is left out, so steps that print alike can still differ in it.
void PrintTo(const Step& s, std::ostream* os) { *os << s.status << " " << s.key.toHex().constData(); }

class FilteredWalk : public ::testing::TestWithParam<BackendKind> {
 protected:
  void SetUp() override {
    // The skip leaves SetUp, and googletest then passes over the test's body but still calls
    // TearDown.
    if (!backend_.Start(GetParam())) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  }
  void TearDown() override { BtrChannel().Call(rm::kReset); }

  // Declared before the backend, so it is destroyed after it: the workstation outlives the backend
  // that serves its files.
  test::Workstation ws_;
  test::BackendUnderTest backend_;
};

TEST_P(FilteredWalk, AnswersThePlainWalksRecordsOutsideThePrefixOrPassing) {
  const QList<QByteArray> records = Records();
  QStringList lines;
  // The file is made from text lines, so the raw bytes are turned into characters first.
  for (const QByteArray& r : records) lines << FromCp1252(r);
  ws_.CreateDataFile(kPath, kRecordLength, kKeyLength, lines);
  BtrChannel plain;
  BtrChannel filtered;
  ASSERT_EQ(plain.Open(kPath), 0);
  ASSERT_EQ(filtered.Open(kPath), 0);
  // The empty prefix puts every record to the tests, and "B" takes in both B groups. "B\xFF" ends
  // in the highest byte, so the end of its range can't be found by raising the last byte by one.
  for (const QByteArray prefix : {QByteArray("B0"), QByteArray(), QByteArray("B\xFF"), QByteArray("B")}) {
    for (const Filtering& c : kFilters) {
      rm::RecordFilter filter;
      filter.prefix = prefix.toStdString();
      c.make(filter);
      // Four prefixes, eight filters, two directions and five starts make 320 pairs of walks on
      // each backend.
      for (const short op : {rm::kGetGreater, rm::kGetLess}) {
        // From the prefix's first and last key, from its middle, and from outside it on both sides.
        const QByteArray starts[] = {prefix + QByteArray(kKeyLength - prefix.size(), '\0'),
                                     prefix + QByteArray(kKeyLength - prefix.size(), '\xFF'), "B00390", "A00000",
                                     QByteArray(kKeyLength, '\xFF')};
        for (const QByteArray& start : starts) {
          SCOPED_TRACE(std::string(c.what) + ", prefix " + prefix.toHex().toStdString() +
                       (op == rm::kGetGreater ? ", forward from " : ", back from ") + start.toHex().toStdString());
          // The expected answers come from the unfiltered walk on the same backend, not from the
          // list the file was made of, so the filtered walk is held to what the plain one really
          // gives.
          QList<Step> expected;
          for (QByteArray key = start;;) {
            const short st = plain.Get(op, key);
            if (st != 0) {
              expected << Step{st, {}, {}};
              break;
            }
            // The plain walk goes on from every record it reads, also from those the filter would
            // drop.
            key = plain.Key();
            // The tests count only within the prefix. A record outside it is answered untested, so
            // a caller sees that it has left its range: with prefix B0 and the filter that passes
            // nothing, the forward walk still answers the records of B\xFF and C0.
            if (!plain.Key().startsWith(prefix) || c.passes(plain.Record()))
              expected << Step{st, plain.Key(), plain.Record()};
          }
          QList<Step> walked;
          for (QByteArray key = start;;) {
            const short st = filtered.GetFiltered(op, key, filter);
            if (st != 0) {
              walked << Step{st, {}, {}};
              break;
            }
            EXPECT_EQ(filtered.dataLength(), kRecordLength);
            walked << Step{st, filtered.Key(), filtered.Record()};
            // The next step starts from the last answered key, so the records skipped on the way
            // must not come up again and none behind them may be lost.
            key = filtered.Key();
          }
          ASSERT_EQ(walked, expected);
        }
      }
    }
  }
}

TEST_P(FilteredWalk, AnAnsweredRecordIsTheCurrentOneAndWhatItSkippedIsNot) {
  // With flag N refused, the step from B00000 has to pass over B00001 and answer B00002. From
  // there only B00003 is left, which fails too, so the next step meets the end of the file.
  ws_.CreateDataFile(kPath, kRecordLength, kKeyLength, {"B00001N", "B00002J", "B00003N"});
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  rm::RecordFilter filter;
  filter.prefix = "B0";
  filter.Test(7, 1, FieldTest::kUnequal, "N");
  ASSERT_EQ(ch.GetFiltered(rm::kGetGreater, "B00000", filter), 0);
  EXPECT_EQ(ch.Key(), "B00002");
  EXPECT_EQ(ch.Update(ch.Padded("B00002J changed")), 0) << "the record answered is the current one";
  ASSERT_EQ(ch.Get(rm::kGetEqual, "B00002"), 0);
  EXPECT_EQ(ch.Record().trimmed(), "B00002J changed");
  // The get equal above had made B00002 current. The walk that finds nothing takes that position
  // away, so the update after it has no record to change, neither B00002 nor the skipped B00003.
  EXPECT_EQ(ch.GetFiltered(rm::kGetGreater, "B00002", filter), rm::status::kEndOfFile);
  EXPECT_EQ(ch.Update(ch.Padded("B00003N changed")), rm::status::kNoCurrentRecord) << "the skipped one is not";
}

TEST_P(FilteredWalk, AFilterThatDoesNotFitTheFileIsRefusedBeforeAnythingIsRead) {
  ws_.CreateDataFile(kPath, kRecordLength, kKeyLength, {"B00001J", "B00002J"});
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  // Sets the current record that the last update of this test relies on: it succeeds only if none
  // of the refused calls in between moved or cleared the position.
  ASSERT_EQ(ch.Get(rm::kGetEqual, "B00001"), 0);
  struct Refused {
    const char* what;
    std::function<void(rm::RecordFilter&)> make;
    short op;
    short status;
  };
  // Fills a FieldTest directly, so that tests that can't fit may be written as well. Offsets count
  // from 0 here, unlike the positions given to RecordFilter::Test: the flag at position 7 has
  // offset 6.
  const auto test = [](int offset, int length, FieldTest::Op op, std::string value, bool orNext = false) {
    return FieldTest{offset, length, op, std::move(value), orNext};
  };
  // The record's bytes have offsets 0 to 19, so 18 with length 3 reaches one byte too far. For
  // 0x7FFFFFF0 and 0x20 the sum is beyond a 32-bit int, so a bounds check that adds the two as
  // ints would overflow. The last two cases have a filter that fits, and it is the operation that
  // is refused.
  const Refused cases[] = {
      {"a field past the record's end", [&](rm::RecordFilter& f) { f.tests = {test(18, 3, FieldTest::kEqual, "abc")}; },
       rm::kGetGreater, rm::status::kDataBufferTooShort},
      {"a field starting past it", [&](rm::RecordFilter& f) { f.tests = {test(20, 1, FieldTest::kBlank, "")}; },
       rm::kGetGreater, rm::status::kDataBufferTooShort},
      {"a field beyond any length", [&](rm::RecordFilter& f) { f.tests = {test(0x7FFFFFF0, 0x20, FieldTest::kBlank, "")}; },
       rm::kGetGreater, rm::status::kDataBufferTooShort},
      {"a field before the record", [&](rm::RecordFilter& f) { f.tests = {test(-1, 2, FieldTest::kEqual, "B0")}; },
       rm::kGetLess, rm::status::kDataBufferTooShort},
      {"a field of no bytes", [&](rm::RecordFilter& f) { f.tests = {test(3, 0, FieldTest::kEqual, "")}; },
       rm::kGetGreater, rm::status::kDataBufferTooShort},
      {"a value shorter than its field", [&](rm::RecordFilter& f) { f.tests = {test(6, 2, FieldTest::kEqual, "J")}; },
       rm::kGetGreater, rm::status::kDataBufferTooShort},
      {"a blank test with a value", [&](rm::RecordFilter& f) { f.tests = {test(6, 1, FieldTest::kBlank, " ")}; },
       rm::kGetGreater, rm::status::kDataBufferTooShort},
      {"an unknown test", [&](rm::RecordFilter& f) { f.tests = {test(6, 1, FieldTest::Op(9), "J")}; },
       rm::kGetGreater, rm::status::kDataBufferTooShort},
      {"an or that joins nothing", [&](rm::RecordFilter& f) { f.tests = {test(6, 1, FieldTest::kEqual, "J", true)}; },
       rm::kGetGreater, rm::status::kDataBufferTooShort},
      {"a prefix longer than the key", [&](rm::RecordFilter& f) { f.prefix = "B000010"; }, rm::kGetGreater,
       rm::status::kDataBufferTooShort},
      {"too many tests", [&](rm::RecordFilter& f) { f.tests.assign(rm::RecordFilter::kMostTests + 1, test(6, 1, FieldTest::kEqual, "J")); },
       rm::kGetGreater, rm::status::kDataBufferTooShort},
      {"a get equal", [](rm::RecordFilter&) {}, rm::kGetEqual, rm::status::kInvalidOperation},
      {"a locked get", [](rm::RecordFilter&) {}, short(rm::kGetGreater + rm::kLockBias), rm::status::kInvalidOperation},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    rm::RecordFilter filter;
    c.make(filter);
    EXPECT_EQ(ch.GetFiltered(c.op, "B00001", filter), c.status);
    EXPECT_EQ(ch.Record(), QByteArray(kRecordLength, ' ')) << "nothing was read into the buffer";
    EXPECT_EQ(ch.Key(), "B00001") << "the key stays as given";
  }
  // The filter is empty here, so the key number alone is the ground for the refusal.
  EXPECT_EQ(ch.GetFiltered(rm::kGetGreater, "B00001", {}, 1), rm::status::kInvalidKeyNumber);
  EXPECT_EQ(ch.Update(ch.Padded("B00001J still")), 0) << "the current record stays what it was";
}

TEST_P(FilteredWalk, AWriteBetweenTwoStepsShowsAtTheNextStepAsInThePlainWalk) {
  // Only even numbers are present, which leaves odd keys free for the inserts. Flag N falls on the
  // multiples of 6, so the untouched walk answers K002, K004, K008, K010, K014 and so on.
  QStringList records;
  // Every third record fails the filter (flag N).
  for (int i = 0; i < 300; i += 2)
    records << "K" + QString::number(i).rightJustified(3, '0') + (i % 3 == 0 ? " N 0" : " J 0");
  ws_.CreateDataFile(kPath, kRecordLength, 4, records);
  BtrChannel ch;
  BtrChannel other;
  ASSERT_EQ(ch.Open(kPath), 0);
  ASSERT_EQ(other.Open(kPath), 0);
  test::Peer there;  // another workstation
  ASSERT_EQ(there.Status("open " + kPath.toLocal8Bit()), 0);
  rm::RecordFilter filter;
  filter.prefix = "K";
  filter.Test(6, 1, FieldTest::kUnequal, "N");
  // Used only after the other workstation's writes. Those made through the second channel of this
  // process get no pause and must show at once.
  const auto later = [] { QThread::msleep(60); };
  // An update works on the current record, so the channel is first placed on the key. A failed
  // ASSERT leaves only this lambda, not the test.
  const auto update = [&](const char* key, const char* text) {
    ASSERT_EQ(other.Get(rm::kGetEqual, key), 0);
    ASSERT_EQ(other.Update(other.Padded(text)), 0);
  };
  struct Between {
    const char* at;  // the step after which it is written
    std::function<void()> write;
    const char* next;  // what the next step answers
  };
  // The entries stand in key order, since the walk only moves forward. After K010 the walk would
  // skip K012 (flag N) and answer K014; with K014 turned to N it answers K016. An entry with an
  // empty write checks a change made one step earlier, and a null next leaves the following step
  // unchecked.
  const Between writes[] = {
      {"K004", [&] { ASSERT_EQ(other.Insert(other.Padded("K005 J here")), 0); }, "K005 J here"},
      {"K010", [&] { update("K014", "K014 N now"); }, "K016 J 0"},
      {"K020", [&] { update("K024", "K024 J now"); }, "K022 J 0"},
      {"K022", [] {}, "K024 J now"},
      {"K032", [&] { ASSERT_EQ(other.Get(rm::kGetEqual, "K034"), 0); ASSERT_EQ(other.Delete(), 0); }, "K038 J 0"},
      {"K044", [&] { ASSERT_EQ(there.Status("insert K045 J there"), 0); later(); }, "K045 J there"},
      {"K050", [&] { ASSERT_EQ(there.Status("get 5 K052"), 0);
                     ASSERT_EQ(there.Status("update K052 N there"), 0); later(); }, "K056 J 0"},
      {"K062", [&] { ASSERT_EQ(there.Status("get 5 K066"), 0);
                     ASSERT_EQ(there.Status("update K066 J there"), 0); later(); }, "K064 J 0"},
      {"K064", [] {}, "K066 J there"},
      {"K070", [&] { ASSERT_EQ(there.Status("get 5 K074"), 0); ASSERT_EQ(there.Status("delete"), 0); later(); },
       "K076 J 0"},
      {"K200", [&] { ASSERT_EQ(there.Status("insert K299 J last"), 0); later(); }, nullptr},
  };
  // Read once and walked once, so that the walk below goes through the read-ahead of both.
  for (QByteArray key(4, '\0'); ch.GetFiltered(rm::kGetGreater, key, filter) == 0; key = ch.Key()) {
  }
  // Index of the next write due. Each is made once, when the walk stands on its key.
  size_t w = 0;
  const char* expected = nullptr;
  QStringList walked;
  for (QByteArray key(4, '\0'); ch.GetFiltered(rm::kGetGreater, key, filter) == 0; key = ch.Key()) {
    walked << QString::fromLatin1(ch.Record().trimmed());
    // Here key is still the one the step started from, the place where the write was made.
    if (expected) EXPECT_EQ(walked.last(), QString::fromLatin1(expected)) << "the step after " << key.constData();
    expected = nullptr;
    if (w < std::size(writes) && ch.Key() == writes[w].at) {
      writes[w].write();
      expected = writes[w++].next;
    }
  }
  // A key the walk never answered would hold up its entry and all those after it, so the full
  // count proves that every write was made.
  EXPECT_EQ(w, std::size(writes));
  QStringList held;
  // Reads the final file through the other channel without a filter and drops flag N here; index 5
  // is the filter's position 6. The lists can be equal because every write lies ahead of the walk,
  // so no record it had already answered was changed.
  for (QByteArray key(4, '\0'); other.Get(rm::kGetGreater + rm::kLockBias, key) == 0; key = other.Key())
    if (other.Record()[5] != 'N') held << QString::fromLatin1(other.Record().trimmed());
  // Gives back the locks that the locked reads above took.
  ASSERT_EQ(other.Unlock(), 0);
  EXPECT_EQ(walked, held) << "the walk's records are the file's";
  EXPECT_EQ(walked.last(), "K299 J last") << "a record past the last batch's end";
}

// On the server a walk's passing records come in growing batches, and a write of the record
// the walk stands on (the invoice link check's) keeps the batch: the walk's steps cost the
// batches' round trips, the writes their own.
TEST_P(FilteredWalk, OnTheServerAWalkComesInBatchesThatItsOwnWritesBehindItKeep) {
  if (GetParam() != BackendKind::kPostgres) GTEST_SKIP() << "the server's round trips";
  QStringList records;
  for (int i = 0; i < 2000; ++i)
    records << "K" + QString::number(i).rightJustified(4, '0') + (i % 10 == 0 ? " J 0" : " N 0");
  ws_.CreateDataFile(kPath, kRecordLength, 5, records);
  BtrChannel ch;
  ASSERT_EQ(ch.Open(kPath), 0);
  rm::RecordFilter filter;
  filter.prefix = "K";
  filter.Test(7, 1, FieldTest::kEqual, "J");
  int walked = 0;
  int written = 0;
  // The count is taken after the file is made and opened, so the difference holds the walk and its
  // updates alone.
  const std::uint64_t before = rm::PgConnection::RoundTrips();
  for (QByteArray key(5, '\0'); ch.GetFiltered(rm::kGetGreater, key, filter) == 0; key = ch.Key()) {
    ++walked;
    if (walked % 20 == 0) {
      // The new text keeps key and flag, so the record still passes and the walk's order stays as
      // it was.
      ASSERT_EQ(ch.Update(ch.Padded(ch.Key() + " J written")), 0);
      ++written;
    }
  }
  const std::uint64_t trips = rm::PgConnection::RoundTrips() - before;
  // Every tenth of 2000 records has flag J, which makes 200 answers and 10 updates. Batches of 8,
  // 32 and 128 bring 168 records, so a fourth is needed; with the lone first read that is five
  // trips, and the limit is 10 + 6 = 16. Reading anew after each update would cost at least ten
  // more and break it.
  EXPECT_EQ(walked, 200);
  // The first lone read from outside the prefix's first key aside: batches of 8, 32, 128, 512.
  EXPECT_LE(trips, std::uint64_t(written + 6)) << walked << " records walked, " << written << " written";
}

INSTANTIATE_TEST_SUITE_P(Backends, FilteredWalk, ::testing::Values(BackendKind::kSqlite, BackendKind::kPostgres),
                         [](const ::testing::TestParamInfo<BackendKind>& info) { return test::BackendName(info.param); });

}  // namespace
}  // namespace vek
