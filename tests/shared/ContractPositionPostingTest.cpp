// Packages posted to and taken off contract and call-off positions: the figures of the two
// records, the call-off position only for contracts with call-offs, the messages for missing
// positions and units, and two workstations posting to one position at once.
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSPD.h"
#include "shared/QEMXKAPD.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::StoredRecords;
using vek::test::Workstation;

namespace {

// Checks package posting at two levels: the field arithmetic runs on records unpacked from and
// packed into the shared record buffer, and the full update runs against freshly created data
// files. The fixture fills the shared specification position and contract header first, because
// the specification number, the keys and the call-off switch reach the posting module through them
// and not as parameters. A file test then creates both files, posts, and reads the stored records
// back by byte position. The last test adds a second process that posts to the same positions.
const QString kContractPositions = Workstation::DataPath("\\QEM\\QEM-KTPD.BTR");
const QString kCallOffPositions = Workstation::DataPath("\\QEM\\QEM-ARPD.BTR");
// The test opens the two files on these channels itself; the same numbers must go to the posting
// call, which works on files that are already open.
constexpr short kKtpd = 20;
constexpr short kArpd = 21;

QString U(const char* text) { return QString::fromUtf8(text); }

// Contract 004500 position 001 (and call-off 001 position 001) with what they hold delivered.
QString ContractPosition(const QString& quantity = "         ", const QString& count = "     ") {
  return RecordText(kContractPositionRecordLength, {{1, "001K004500001"},
                                                    {350, "N"},
                                                    {386, "P"},
                                                    {387, "20220101"},
                                                    {395, quantity},
                                                    {404, "  100.000"},
                                                    {416, "000111"},
                                                    {473, count},
                                                    {200, "carried"}});
}
// The count has 3 characters here against 5 in the contract position, and a note number follows
// the specification number at 390. The three 001 groups after the contract number must agree with
// the position and call-off numbers in SpecPosition.
QString CallOffPosition(const QString& quantity = "         ", const QString& count = "   ") {
  return RecordText(kCallOffPositionRecordLength, {{1, "001A004500001001001"},
                                                   {384, "000111"},
                                                   {390, "01"},
                                                   {392, "P"},
                                                   {393, "20220101"},
                                                   {401, quantity},
                                                   {410, "   50.000"},
                                                   {479, "N"},
                                                   {480, count},
                                                   {300, "carried"}});
}

class ContractPositionPostingTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    SpecPosition();
    // J makes the call-off position part of the posting. The flag is set straight in the header
    // record in memory; no header file is read.
    QemKthd().callOffFlag = "J";
  }
  // The contract and call-off numbers must match the keys of the two stored records, or the
  // positions are not found. Specification 000777 and note 02 differ from the stored 000111 and
  // 01, so that a plus posting is visible in those fields.
  static void SpecPosition() {
    DeliverySpecPositionRecord& p = QemLspd();
    p.specNumber = "000777";
    p.noteNumber = "02";
    p.packageNumber = "123456";
    p.packageSuffix = "0001";
    p.contractNumber = "004500";
    p.contractPosition = "001";
    p.calloffNumber = "001";
    p.calloffPosition = "001";
  }
  // Replaces both files, so one test can go through several situations; channels opened by an
  // earlier call are closed with BTRWRARD_CloseAll first. An empty list gives an existing file
  // without records, so the open works and the position is what is missing. A failed ASSERT here
  // leaves this helper but does not stop the calling test.
  void Files(const QStringList& contract, const QStringList& callOff) {
    QFile::remove(ws->Host(kContractPositions));
    QFile::remove(ws->Host(kCallOffPositions));
    ws->CreateDataFile(kContractPositions, kContractPositionRecordLength, kContractPositionKeyLength, contract);
    ws->CreateDataFile(kCallOffPositions, kCallOffPositionRecordLength, kCallOffPositionKeyLength, callOff);
    // Starts at a failure value, so a first open that leaves the status untouched is noticed.
    short status = 1;
    QEM_KTPD_Open(kKtpd, status);
    ASSERT_EQ(status, 0);
    QEM_ARPD_Open(kArpd, status);
    ASSERT_EQ(status, 0);
  }
  short Post(const QString& sign, const QString& quantity, const QString& unit = "M3") {
    // Neither of the results the tests expect (0 posted, 1 refused), so a call that sets no status
    // cannot pass for one.
    short status = -1;
    QEMXKAPD_UpdateContractPosition(kKtpd, kArpd, sign, quantity, unit, status);
    return status;
  }
  static QString Stored(const QString& path) {
    const QStringList records = StoredRecords(path);
    // first() must not be called on an empty list, so a file without records gives an empty
    // string, which then fails the comparison in the test.
    return records.isEmpty() ? QString() : records.first();
  }
};

// The fields one sign changes, read from a contract-position record.
struct ContractFigures {
  QString quantity, count, spec, date, flag;
  bool operator==(const ContractFigures&) const = default;
};
ContractFigures ContractOf(const QString& r) {
  return {Cut(r, 395, 9), Cut(r, 473, 5), Cut(r, 416, 6), Cut(r, 387, 8), Cut(r, 350, 1)};
}
// GoogleTest finds this function by the argument type and uses it when a comparison fails. The
// brackets and bars keep blank fields readable, as in [    0.000|     |000111|        |N].
void PrintTo(const ContractFigures& f, std::ostream* os) {
  *os << '[' << f.quantity.toStdString() << '|' << f.count.toStdString() << '|' << f.spec.toStdString() << '|'
      << f.date.toStdString() << '|' << f.flag.toStdString() << ']';
}

// Plus stores the new specification, the date 20221019 and J; minus keeps the specification and
// gives N. Taking 20.000 from 12.345 stops at 0.000 and blanks the date although one package is
// still counted, while 5.000 - 1.000 = 4.000 keeps the old date. A count of zero is written as
// blanks and 99999 does not roll over. A zero quantity is 0.000 in M3 but blank in pieces.
TEST_F(ContractPositionPostingTest, FieldFiguresForEachSignAndUnit) {
  struct Case {
    const char* what;
    QString sign, quantity, unit, heldQuantity, heldCount;
    ContractFigures expected;
  };
  // A cleared date is eight blanks, the full width of the field; a shorter string would not
  // compare equal.
  const QString none(8, ' ');
  const QList<Case> cases = {
      {"first package in M3", "+", "  12.345", "M3", "", "", {"   12.345", "    1", "000777", "20221019", "J"}},
      {"the only package off again", "-", "  12.345", "M3", "   12.345", "    1",
       {"    0.000", "     ", "000111", none, "N"}},
      {"more off than delivered", "-", "  20.000", "M3", "   12.345", "    2",
       {"    0.000", "    1", "000111", none, "N"}},
      {"count never below zero", "-", "   1.000", "M3", "    5.000", "     ", {"    4.000", "     ", "000111",
                                                                              "20220101", "N"}},
      {"pieces without decimals", "+", "      12", "ST", "       30", "    3", {"       42", "    4", "000777",
                                                                               "20221019", "J"}},
      {"pieces back to zero are blanks", "-", "      12", "ST", "       12", "    1",
       {"         ", "     ", "000111", none, "N"}},
      {"running metres", "+", "    2.50", "LM", "     1.25", "    1", {"     3.75", "    2", "000777", "20221019",
                                                                        "J"}},
      {"a count at its largest stays", "+", "       1", "PK", "       10", "99999", {"       11", "99999", "000777",
                                                                                     "20221019", "J"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fit turns the empty held values into blank fields of the right width. The order unpack,
    // apply, pack matters: the figures change in the unpacked fields, and the buffer shows them
    // after the pack.
    RecordBuffer() = Fit(ContractPosition(Fit(c.heldQuantity, 9), Fit(c.heldCount, 5)), kRecordBufferSize);
    QEM_KTPD_Unpack();
    QEMXKAPD_ApplyToContractFields(c.sign, c.quantity, c.unit);
    QEM_KTPD_Pack();
    EXPECT_EQ(ContractOf(RecordBuffer()), c.expected);
    EXPECT_EQ(Cut(RecordBuffer(), 200, 7), "carried");
    EXPECT_EQ(Cut(RecordBuffer(), 386, 1), "P");  // the position state is not this module's
  }
}

TEST_F(ContractPositionPostingTest, CallOffFieldsKeepTheNoteAndAThreeDigitCount) {
  RecordBuffer() = Fit(CallOffPosition("    1.000", "999"), kRecordBufferSize);
  QEM_ARPD_Unpack();
  // 1.000 + 2.000 = 3.000, while the count already has the largest value three digits can hold and
  // stays at 999.
  QEMXKAPD_ApplyToCallOffFields("+", "   2.000", "M3");
  QEM_ARPD_Pack();
  const QString r = RecordBuffer();
  EXPECT_EQ(Cut(r, 401, 9), "    3.000");
  EXPECT_EQ(Cut(r, 480, 3), "999");
  EXPECT_EQ(Cut(r, 384, 6), "000777");
  EXPECT_EQ(Cut(r, 390, 2), "02");
  EXPECT_EQ(Cut(r, 393, 8), "20221019");
  EXPECT_EQ(Cut(r, 479, 1), "J");

  // Continues on the fields still in memory, without a new unpack. The quantity returns to 0.000,
  // which blanks the date, but the count ends at 998: the plus posting was held at 999 and the
  // minus posting still takes one off.
  QEMXKAPD_ApplyToCallOffFields("-", "   3.000", "M3");
  QEM_ARPD_Pack();
  const QString back = RecordBuffer();
  EXPECT_EQ(Cut(back, 401, 9), "    0.000");
  EXPECT_EQ(Cut(back, 480, 3), "998");
  // Taking a package off does not bring back the earlier 000111 and 01; the last specification and
  // note stay.
  EXPECT_EQ(Cut(back, 384, 6) + Cut(back, 390, 2), "00077702");
  EXPECT_EQ(Cut(back, 393, 8), "        ");
  EXPECT_EQ(Cut(back, 479, 1), "N");
}

TEST_F(ContractPositionPostingTest, BothPositionsWrittenOnlyCallOffContractsTouchTheCallOff) {
  Files({ContractPosition()}, {CallOffPosition()});
  ASSERT_EQ(Post("+", "  12.345"), 0);
  EXPECT_EQ(ContractOf(Stored(kContractPositions)),
            (ContractFigures{"   12.345", "    1", "000777", "20221019", "J"}));
  const QString callOff = Stored(kCallOffPositions);
  // Three fields joined: nine characters of quantity, the count as two blanks and 1, and note 02.
  EXPECT_EQ(Cut(callOff, 401, 9) + Cut(callOff, 480, 3) + Cut(callOff, 390, 2), "   12.345  102");
  EXPECT_EQ(Cut(QemKtpd().image, 395, 9), "   12.345");  // the module holds what it wrote

  // From here the contract counts as one without call-offs. Taking the package off empties the
  // contract position, while the call-off position keeps the 12.345 of the first posting.
  QemKthd().callOffFlag = "N";
  ASSERT_EQ(Post("-", "  12.345"), 0);
  EXPECT_EQ(ContractOf(Stored(kContractPositions)),
            (ContractFigures{"    0.000", "     ", "000777", "        ", "N"}));
  EXPECT_EQ(Cut(Stored(kCallOffPositions), 401, 9), "   12.345");
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ContractPositionPostingTest, MissingPositionsAndUnknownUnits) {
  // No contract position: its message, the record blank in memory, nothing written.
  Files({}, {CallOffPosition()});
  // A leftover value, so that the blank check below shows that the failed posting cleared the
  // record in memory.
  QemKtpd().deliveredQuantity = "stale";
  EXPECT_EQ(Post("+", "   1.000"), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, U("Avsedd KONTRAKT-position '001' finns EJ för VIRKES-paketet!\r\n\r\n"
                               "Notera SAKNAT för SPECIFIKATIONEN den KOPPLADE positionen!\r\n\r\n"
                               "PAKET-nummer: 123456 · PAKET-suffix: 0001"));
  EXPECT_TRUE(IsBlank(QemKtpd().deliveredQuantity));
  EXPECT_EQ(Stored(kCallOffPositions), CallOffPosition());
  // Frees the channels before Files replaces the files, and empties the message list so that the
  // next size check counts from zero.
  BTRWRARD_CloseAll();
  dialogs::Clear();

  // No call-off position: the frame's key message; the contract position stays posted.
  Files({ContractPosition()}, {});
  EXPECT_EQ(Post("+", "   1.000"), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!")) << Shown()[0].text.toStdString();
  // The contract position is written before the missing call-off position is met, and the failure
  // does not take it back. Status 1 therefore does not mean that nothing was stored.
  EXPECT_EQ(Cut(Stored(kContractPositions), 395, 9), "    1.000");
  BTRWRARD_CloseAll();
  dialogs::Clear();

  // A unit the quantity cannot be formatted for: its message, nothing written.
  Files({ContractPosition()}, {CallOffPosition()});
  // The unit is refused before either file is written, so both records are compared in full with
  // what was created.
  EXPECT_EQ(Post("+", "   1.000", "KG"), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Modulen WUTTEHAT för ENHETEN får FELAKTIG parameter!\r\n\r\nEnhet: KG"));
  EXPECT_EQ(Stored(kContractPositions), ContractPosition());
  EXPECT_EQ(Stored(kCallOffPositions), CallOffPosition());
}

// Each side posts 40 packages of 1.000, so both positions must end at 80.000 and 80 packages. If
// the two read the same old figures and one overwrote the other's result, the total would be
// lower.
TEST_F(ContractPositionPostingTest, TwoWorkstationsPostingToOnePositionEndWithTheExactTotal) {
  Files({ContractPosition()}, {CallOffPosition()});
  constexpr int kEach = 40;
  QProcess peer;
  peer.setProgram(QString::fromLocal8Bit(KAPDPEER));
  peer.setArguments({QString::number(kEach)});
  // Sends the peer's error output to the test's own, so that the lines read below come from its
  // standard output alone.
  peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  peer.start();
  ASSERT_TRUE(peer.waitForStarted());
  while (!peer.canReadLine()) ASSERT_TRUE(peer.waitForReadyRead(30000));
  // The exchange of READY and go holds back the loop below until the peer is up, so that the two
  // sets of postings can overlap.
  ASSERT_EQ(peer.readLine().trimmed(), "READY");
  peer.write("go\n");
  // No event loop runs here, so the bytes have to be pushed out by this wait before the test
  // starts its own postings.
  peer.waitForBytesWritten();
  int failures = 0;
  for (int i = 0; i < kEach; ++i)
    if (Post("+", "   1.000") != 0) ++failures;
  // waitForFinished returns false for a process that has already ended, so it is called only while
  // the peer is still running.
  if (peer.state() != QProcess::NotRunning) {
    ASSERT_TRUE(peer.waitForFinished(120000));
  }
  EXPECT_EQ(peer.readAll().trimmed(), "DONE 0");
  EXPECT_EQ(failures, 0);
  BTRWRARD_CloseAll();
  // Quantity and count joined; the count takes five characters here and three in the call-off
  // record, hence the different number of blanks.
  EXPECT_EQ(Cut(Stored(kContractPositions), 395, 9) + Cut(Stored(kContractPositions), 473, 5), "   80.000   80");
  EXPECT_EQ(Cut(Stored(kCallOffPositions), 401, 9) + Cut(Stored(kCallOffPositions), 480, 3), "   80.000 80");
}

}  // namespace
