// The checks that run right after a call-off head, a contract position or a call-off position
// is unpacked: one table of stored values and what the check leaves. Every other position of
// the record must come back as stored.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/FrameState.h"
#include "records/QEM/QEMTARHD.h"
#include "records/QEM/QEMTARPD.h"
#include "records/QEM/QEMTKTPD.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_KTPD.h"
#include "tests/records/RecordText.h"

using namespace vek;
using namespace vek::test;

namespace {

struct Check {
  const char* name;
  int length;
  void (*unpack)();
  void (*pack)();
  void (*normalise)();
};

const Check kHead{"call-off head", kCallOffHeadRecordLength, QEM_ARHD_Unpack, QEM_ARHD_Pack,
                  QEMTARHD_NormaliseCallOffHead};
const Check kContractPos{"contract position", kContractPositionRecordLength, QEM_KTPD_Unpack, QEM_KTPD_Pack,
                         QEMTKTPD_NormaliseContractPosition};
const Check kCallOffPos{"call-off position", kCallOffPositionRecordLength, QEM_ARPD_Unpack, QEM_ARPD_Pack,
                        QEMTARPD_NormaliseCallOffPosition};

struct Case {
  const Check* check;
  Puts stored;
  Puts expected;  // the positions the check changes; all others stay
};

// Every J/N field of a record given one value.
Puts All(std::initializer_list<int> positions, const char* value) {
  Puts puts;
  for (int p : positions) puts.push_back({p, value});
  return puts;
}

const std::initializer_list<int> kHeadFlags = {661, 663, 678, 687, 742, 744};
const std::initializer_list<int> kContractFlags = {425, 426, 427, 492, 494};
const std::initializer_list<int> kCallOffFlags = {423, 431, 432, 433, 494};

TEST(ContractNormaliserTest, CodeFieldsComeOutKnown) {
  std::vector<Case> cases = {
      // Certification code and its claim.
      {&kHead, {{478, "X"}, {745, "J"}}, {{478, "N"}, {745, "N"}}},
      {&kHead, {{478, "B"}, {745, "J"}}, {}},
      {&kHead, {{478, "F"}, {745, "J"}}, {}},
      {&kHead, {{478, "P"}, {745, "N"}}, {}},
      {&kHead, {{478, "N"}, {745, "J"}}, {{745, "N"}}},
      {&kHead, {{478, "b"}, {745, "J"}}, {{478, "N"}, {745, "N"}}},
      {&kHead, {{478, " "}, {745, " "}}, {{478, "N"}, {745, "N"}}},
      {&kHead, {{478, "B"}, {745, "j"}}, {{745, "N"}}},
      {&kHead, {{478, "P"}, {745, " "}}, {{745, "N"}}},
      // The head's flags: J and N stay, anything else is N.
      {&kHead, All(kHeadFlags, "J"), {}},
      {&kHead, All(kHeadFlags, "N"), {}},
      {&kHead, All(kHeadFlags, "j"), All(kHeadFlags, "N")},
      {&kHead, All(kHeadFlags, " "), All(kHeadFlags, "N")},
      // The class code of the position text.
      {&kContractPos, {{446, "S"}}, {}},
      {&kContractPos, {{446, "D"}}, {}},
      {&kContractPos, {{446, "N"}}, {}},
      {&kContractPos, {{446, " "}}, {{446, "N"}}},
      {&kContractPos, {{446, "s"}}, {{446, "N"}}},
      {&kCallOffPos, {{451, "D"}}, {}},
      {&kCallOffPos, {{451, " "}}, {{451, "N"}}},
      {&kCallOffPos, {{451, "x"}}, {{451, "N"}}},
      // The positions' flags.
      {&kContractPos, All(kContractFlags, "J"), {}},
      {&kContractPos, All(kContractFlags, "j"), All(kContractFlags, "N")},
      {&kContractPos, All(kContractFlags, "0"), All(kContractFlags, "N")},
      {&kCallOffPos, All(kCallOffFlags, "N"), {}},
      {&kCallOffPos, All(kCallOffFlags, "j"), All(kCallOffFlags, "N")},
      {&kCallOffPos, All(kCallOffFlags, " "), All(kCallOffFlags, "N")},
  };
  for (const Case& c : cases) {
    // Stored values on a record whose other fields are all in use.
    QString stored = PatternRecord(c.check->length);
    for (const auto& [pos, text] : c.stored) Put(stored, pos, 1, text);
    QString expected = stored;
    for (const auto& [pos, text] : c.expected) Put(expected, pos, 1, text);
    // A field the table leaves out keeps its pattern letter, which is no J/N/code value; set
    // those the check looks at to a value it keeps, so the comparison shows only this case.
    auto keep = [&](int pos, const char* value) {
      bool named = false;
      for (const auto& [p, t] : c.stored) named = named || p == pos;
      if (!named) {
        Put(stored, pos, 1, value);
        Put(expected, pos, 1, value);
      }
    };
    if (c.check == &kHead) {
      keep(478, "B");
      keep(745, "J");
      for (int p : kHeadFlags) keep(p, "J");
    } else if (c.check == &kContractPos) {
      keep(446, "S");
      for (int p : kContractFlags) keep(p, "J");
    } else {
      keep(451, "S");
      for (int p : kCallOffFlags) keep(p, "N");
    }
    RecordBuffer() = Fit(stored, kRecordBufferSize);
    c.check->unpack();
    c.check->normalise();
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    c.check->pack();
    const QString packed = RecordBuffer().left(c.check->length);
    QString changes;
    for (int i = 0; i < c.check->length; ++i)
      if (packed[i] != expected[i]) changes += QString(" %1:%2->%3").arg(i + 1).arg(expected[i]).arg(packed[i]);
    EXPECT_TRUE(changes.isEmpty()) << c.check->name << " case " << (&c - cases.data()) << ":" << changes.toStdString();
  }
}

}  // namespace
