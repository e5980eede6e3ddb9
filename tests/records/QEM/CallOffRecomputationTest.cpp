// The call-off pass: codes, remaining quantities and status of one call-off's positions and
// its head, with the wait mode around it.
#include <QPushButton>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "records/QEM/QEMKARPD.h"
#include "tests/platform/BtrChannel.h"
#include "tests/records/QEM/QemFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

using Fields = std::initializer_list<std::pair<int, QString>>;

// Positions count from 1 and each value covers its own width: {657, "  9"} fills 657 to 659. Later
// pairs overwrite earlier ones, so the padding inside a value matters.
QString With(QString record, Fields fields) {
  for (const auto& [pos, value] : fields) Put(record, pos, value.size(), value);
  return record;
}

// Company 001, kind A, contract 000123 and call-off 002, 13 characters in all.
const QString kHeadKey = "001A000123002";

QString Head(Fields fields = {}) {
  // The stored count starts at 9, which no test here expects back, so a right count must come from
  // the pass. The caller's fields go on last and win over these defaults.
  return With(With(Fit(kHeadKey, kCallOffHeadRecordLength), {{657, "  9"}, {746, "P"}}), fields);
}

// A position of call-off 002 (or the one given) for a contract position: 12 packages.
QString Position(const QString& contractPosition, const QString& number, Fields fields = {},
                 const QString& callOff = "002") {
  // The contract position stands before the call-off in the key. The positions of one call-off can
  // therefore lie apart in key order, with other call-offs between them.
  const QString base = With(Fit("001A000123" + contractPosition + callOff + number, kCallOffPositionRecordLength),
                            {{21, "02"}, {38, "18"}, {203, "4"}, {204, "0"}, {205, "       12"}, {392, "N"},
                             {401, "        0"}});
  return With(base, fields);
}

// Each test writes the two files, reads and unpacks the head, runs the pass and then looks at what
// is stored. Results are read from the files and not from the unpacked fields, so a value that was
// computed but never written fails the test.
class CallOffRecomputationTest : public QemTest {
 protected:
  void Files(const QString& head, const QStringList& positions) {
    Create(kArhd, {head});
    Create(kArpd, positions);
    short result = 9;
    // The pass finds its call-off through the unpacked head, so the head has to be read and
    // unpacked before Run.
    BTRSUBIO_Read(kHeadKey, kCallOffHeadChannel, 0, 1, result);
    ASSERT_EQ(result, 0);
    QEM_ARHD_Unpack();
  }

  short Run() {
    short status = 9;
    QEMKARPD_UpdateCallOff(kCallOffHeadChannel, kCallOffChannel, status);
    return status;
  }

  QString StoredHead() { return StoredWith(kArhd, kHeadKey); }
  QString StoredPosition(const QString& key) { return StoredWith(kArpd, "001A000123" + key); }
  // The position count at 657 to 659 followed by the head status at 746, so "  2K" means two
  // positions and a closed head.
  QString CountAndStatus() { return Cut(StoredHead(), 657, 3) + Cut(StoredHead(), 746, 1); }
};

TEST_F(CallOffRecomputationTest, StatusOfPackages) {
  struct Case {
    const char* delivered;
    const char* status;
    const char* remaining;
  };
  // Each row orders 12, and the remaining quantity is 12 less the delivered one. 12 - 11 = 1
  // closes the position, 12 - 10 = 2 leaves it in progress, no delivery gives "N", and 13
  // delivered leaves -1 and closes it.
  const Case cases[] = {
      {"       11", "K", "        1"},  // 1 is below 2
      {"       10", "P", "        2"},
      {"        0", "N", "       12"},
      {"       13", "K", "       -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delivered);
    Files(Head(), {Position("001", "001", {{401, c.delivered}})});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Cut(StoredPosition("001002001"), 392, 1), c.status);
    EXPECT_EQ(Cut(StoredPosition("001002001"), 410, 9), c.remaining);
    // The head closes here when its one position is "K". An undelivered position, "N", still puts
    // the head at "P".
    EXPECT_EQ(CountAndStatus(), QString("  1") + (QString(c.status) == "K" ? "K" : "P"));
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(CallOffRecomputationTest, OnlyThePositionsOfTheCallOffAreCounted) {
  // The foreign records carry blank codes, which the pass would fill with zeros if it touched
  // them. Comparing the whole record afterwards proves that it did not.
  const QString otherCallOff = Position("001", "001", {{21, "  "}}, "001");
  const QString thirdCallOff = Position("002", "001", {{21, "  "}}, "003");
  const QString otherContract = With(Fit("001A000124001002001", kCallOffPositionRecordLength), {{21, "  "}});
  Files(Head({{746, "N"}}), {otherCallOff, Position("001", "001", {{21, "  "}, {38, "8 "}}), thirdCallOff,
                             Position("002", "001"), Position("002", "002", {{203, "3"}, {204, "2"},
                                                                            {205, "    10.00"}, {401, "     6.00"}}),
                             otherContract});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(CountAndStatus(), "  3P");
  // Each blank in these codes becomes a 0 in its place: "  " gives "00" and "8 " gives "80".
  EXPECT_EQ(Cut(StoredPosition("001002001"), 21, 2) + Cut(StoredPosition("001002001"), 38, 2), "0080");
  EXPECT_EQ(Cut(StoredPosition("002002001"), 392, 1), "N");
  // 10.00 ordered less 6.00 delivered leaves 4.00, which under unit 3 is small enough to close the
  // position.
  EXPECT_EQ(Cut(StoredPosition("002002002"), 392, 1) + Cut(StoredPosition("002002002"), 410, 9), "K     4.00");
  EXPECT_EQ(StoredPosition("001001001"), otherCallOff);
  EXPECT_EQ(StoredPosition("002003001"), thirdCallOff);
  EXPECT_EQ(StoredWith(kArpd, "001A000124"), otherContract);
  EXPECT_EQ(QemArhd().positionCount, "  3");  // unpacked again after the update
}

TEST_F(CallOffRecomputationTest, HeadCountsAndStatus) {
  // Without positions the count goes from 9 to 0 and the status from "P" to "N". A head already at
  // "K" keeps it, as the next case shows.
  Files(Head(), {});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(CountAndStatus(), "  0N");

  Files(Head({{746, "K"}}), {});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(CountAndStatus(), "  0K");

  // 12 - 12 = 0 and 12 - 20 = -8: both positions are complete, so the head closes.
  Files(Head(), {Position("001", "001", {{401, "       12"}}), Position("002", "001", {{401, "       20"}})});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(CountAndStatus(), "  2K");

  // A closed call-off closes every position.
  Files(Head({{746, "K"}}), {Position("001", "001"), Position("001", "002"), Position("002", "001")});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(CountAndStatus(), "  3K");
  for (const char* key : {"001002001", "001002002", "002002001"}) EXPECT_EQ(Cut(StoredPosition(key), 392, 1), "K");
}

TEST_F(CallOffRecomputationTest, WaitModeWhileItRuns) {
  form->Mf->setText(QString::fromUtf8("Tryck [ÅTER]"));
  Files(Head(), {Position("001", "001"), Position("001", "002")});
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(form->CmdExit->isEnabled());
  EXPECT_EQ(form->Mf->text(), QString::fromUtf8("Tryck [ÅTER]"));

  // A position locked by another program is waited for, with [ÅTER] disabled meanwhile.
  Files(Head(), {Position("001", "001"), Position("001", "002")});
  // A second client of the same file holds the lock, which stands in for another program.
  BtrChannel peer;
  ASSERT_EQ(peer.Open(Workstation::DataPath(kArpd.path)), 0);
  ASSERT_EQ(peer.Get(rm::kGetEqual + rm::kLockBias, ToCp1252("001A000123001002002")), 0);
  bool leaveDisabled = false;
  // The handler runs while the message is up, in the middle of the pass, so the disabled button
  // can be seen here. It must release the lock as well, or the next try would meet it again.
  dialogs::SetHandler([&](const ShownDialog&) {
    leaveDisabled = !form->CmdExit->isEnabled();
    peer.Unlock();
    return dialogs::kClose;
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Shown().size(), 1);
  EXPECT_TRUE(leaveDisabled);
  EXPECT_TRUE(form->CmdExit->isEnabled());
  EXPECT_EQ(CountAndStatus(), "  2P");
}

TEST_F(CallOffRecomputationTest, FailedPassLeavesTheHeadAndTheWaitMode) {
  const QString head = Head();
  const QString position = Position("001", "001", {{21, "  "}});
  Files(head, {position});
  // Call-off 009 is not in the file, so the pass fails on the key built from the unpacked head.
  // The blank code in the position would show as "00" had anything been written.
  QemArhd().callOffNumber = "009";
  EXPECT_EQ(Run(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!"));
  EXPECT_EQ(StoredHead(), head);
  EXPECT_EQ(StoredPosition("001002001"), position);
  EXPECT_TRUE(form->CmdExit->isEnabled());
}

TEST_F(CallOffRecomputationTest, WrongChannelStopsTheProgram) {
  Files(Head(), {});
  short status = 9;
  // The two channels are swapped; the pass must refuse them with status 1 and end the program.
  QEMKARPD_UpdateCallOff(kCallOffChannel, kCallOffHeadChannel, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ended, 1);
}

}  // namespace
