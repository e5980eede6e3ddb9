// Invoice article lines: the layout moved whole, and the article index kept beside them
// (written once, deleted with the line, keyed by the program's company).
#include <gtest/gtest.h>
#include <tuple>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMXFTAI.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::PatternRecord;
using vek::test::PatternThenRest;
using vek::test::StoredRecords;
using vek::test::UnpackThenPack;
using vek::test::Workstation;

namespace {

const QString kLinePath = Workstation::DataPath("\\QEM\\QEM-FTAP.BTR");
const QString kIndexPath = Workstation::DataPath("\\QEM\\QEM-FTAI.BTR");
constexpr short kLineChannel = 9;
constexpr short kIndexChannel = 21;

// The index routines read the line record and the company in the link area, not arguments, so a
// test sets up both before it calls them. The settings are read first, and the company and
// signature are put in afterwards.
class InvoiceArticleLineTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    LinkArea().userSignature = "ANNA";
  }

  // Creates the file before opening it, as an open without the file fails. The assertion leaves
  // only this helper when it fails, so the test itself goes on.
  void OpenIndex(const QStringList& records = {}) {
    ws->CreateDataFile(kIndexPath, kInvoiceArticleIndexLength, kInvoiceArticleIndexKeyLength, records);
    short status = 9;
    QEM_FTAI_Open(kIndexChannel, status);
    ASSERT_EQ(status, 0);
  }

  // A line of the invoice article program: blank note and sub-line numbers.
  static void Line(const QString& group, const QString& code, const QString& identity, const QString& number,
                   const QString& signature = "ANNA", const QString& date = "20221019") {
    // Clearing first is what makes the note and sub-line numbers blank, and it removes what the
    // previous line left in the shared record. Group, code and identity are padded to 5, 20 and 5
    // characters, the widths they have in the index key.
    QEM_FTAP_Clear();
    InvoiceArticleLineRecord& l = QemFtap();
    l.companyCode = "001";
    l.recordKind = "F";
    l.invoiceNumber = "000456";
    l.lineNumber = number;
    l.articleGroup = Fit(group, 5);
    l.articleCode = Fit(code, 20);
    l.articleIdentity = Fit(identity, 5);
    l.userSignature = signature;
    l.changeDate = date;
  }

  static QStringList Stored() { return StoredRecords(kIndexPath); }
};

// The pattern record makes a field read from a neighbouring position visible. The table gives
// position and width, counted from 1, for selected fields; the round trip after it covers the rest
// of the record.
TEST_F(InvoiceArticleLineTest, LineLayoutRoundTripAndClear) {
  const QString record = PatternRecord(kInvoiceArticleLineLength);
  RecordBuffer() = Fit(record, kRecordBufferSize);
  QEM_FTAP_Unpack();
  const InvoiceArticleLineRecord& l = QemFtap();
  for (const auto& [field, pos, width] :
       {std::tuple{&l.lineNumber, 13, 3}, {&l.subLineNumber, 16, 3}, {&l.articleIdentity, 44, 5},
        {&l.quantity, 188, 9}, {&l.perQuantity, 199, 6}, {&l.currencyPrice, 205, 14}, {&l.exchangeRate, 221, 7},
        {&l.ownPrice, 231, 14}, {&l.netCurrency, 250, 14}, {&l.netOwn, 264, 14}, {&l.discountOwn, 334, 14},
        {&l.digit348, 348, 1}, {&l.field451, 451, 4}, {&l.calculatedAmount, 477, 1}, {&l.priceSource, 478, 1},
        {&l.booking3, 489, 3}, {&l.goodsFlag, 492, 1}, {&l.lineKind, 493, 1}, {&l.changeDate, 499, 8}})
    EXPECT_EQ(*field, Cut(record, pos, width)) << "position " << pos;

  EXPECT_EQ(UnpackThenPack(kInvoiceArticleLineLength, QEM_FTAP_Unpack, QEM_FTAP_Pack, QemFtap().image),
            PatternThenRest(kInvoiceArticleLineLength));
  // The record has just been filled from the pattern, so blanks over the full length show that
  // clearing also reaches the positions that have no field in the table above.
  QEM_FTAP_Clear();
  QEM_FTAP_Pack();
  EXPECT_EQ(RecordBuffer().left(kInvoiceArticleLineLength), QString(kInvoiceArticleLineLength, ' '));
}

TEST_F(InvoiceArticleLineTest, OpenOfAMissingFileFails) {
  // Starts at 0, the value for success, so the failure has to be reported by the open itself.
  short status = 0;
  QEM_FTAP_Open(kLineChannel, status);  // the workstation has no such file
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(Channels()[kLineChannel].lastReadKey.trimmed().isEmpty());
  // The same channel opens once the file is there, so the failed attempt has not left it unusable.
  ws->CreateDataFile(kLinePath, kInvoiceArticleLineLength, kInvoiceArticleLineKeyLength);
  QEM_FTAP_Open(kLineChannel, status);
  EXPECT_EQ(status, 0);
}

// Writes three times: a new entry, the same key with another signature and date, and a different
// key. The middle call must find the entry and report 0 without touching its stamp.
TEST_F(InvoiceArticleLineTest, IndexEntryIsWrittenOnceAndKeepsItsFirstStamp) {
  OpenIndex();
  Line("AVG", "ADM", "", "001");
  QemFtap().companyCode = "999";  // the program's company counts, not the line's
  short status = 9;
  QEMXFTAI_WriteIndex(kIndexChannel, status);
  EXPECT_EQ(status, 0);
  const QString key = "001" + Fit("AVG", 5) + Fit("ADM", 20) + "     " + "F000456" + "  " + "001" + "   ";
  ASSERT_EQ(key.size(), 48);
  EXPECT_EQ(Stored(), QStringList({key + " " + "ANNA" + "20221019"}));

  // Saved again later by someone else: found, nothing written.
  Line("AVG", "ADM", "", "001", "BERT", "20221120");
  QEMXFTAI_WriteIndex(kIndexChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Stored(), QStringList({key + " " + "ANNA" + "20221019"}));

  // A second line of the same article differs in its line number only.
  Line("AVG", "ADM", "X1", "002", "BERT", "20221120");
  QEMXFTAI_WriteIndex(kIndexChannel, status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(Stored().size(), 2);
  // Only the 48 key characters are compared here. Identity X1 and line number 002 set this entry
  // apart from the first.
  EXPECT_EQ(Stored()[1].left(48), "001" + Fit("AVG", 5) + Fit("ADM", 20) + "X1   " + "F000456" + "  002   ");
  EXPECT_TRUE(Shown().isEmpty());
}

// The two entries differ in nothing but the line number, so a delete by a shorter key could take
// the wrong one.
TEST_F(InvoiceArticleLineTest, IndexEntryGoesWithTheLineAndMissingIsNoFailure) {
  const QString other = "001" + Fit("AVG", 5) + Fit("ADM", 20) + "     F000456  001    ANNA20221019";
  const QString mine = "001" + Fit("AVG", 5) + Fit("ADM", 20) + "     F000456  002    ANNA20221019";
  OpenIndex({other, mine});
  Line("AVG", "ADM", "", "002");
  short status = 9;
  QEMXFTAI_DeleteIndex(kIndexChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Stored(), QStringList({other}));

  status = 9;
  // The second delete finds no entry and still reports 0. The customer invoice index differs here:
  // QEMXFTKI_DeleteEntry returns 1 when there is nothing to delete.
  QEMXFTAI_DeleteIndex(kIndexChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Stored(), QStringList({other}));
  EXPECT_TRUE(Shown().isEmpty());
}

// Both routines must check the channel before they touch the file. The channel used is 21 + 1 =
// 22, which is the number the message has to name.
TEST_F(InvoiceArticleLineTest, IndexOnAWrongChannelStopsWithoutWriting) {
  OpenIndex();
  Line("AVG", "ADM", "", "001");
  for (auto call : {&QEMXFTAI_WriteIndex, &QEMXFTAI_DeleteIndex}) {
    dialogs::Clear();
    short status = 0;
    call(kIndexChannel + 1, status);
    EXPECT_EQ(status, 1);
    // Stops the test if no dialog came, as the next line reads the first one.
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kanal: 22 är FEL för QEM-FTAI.BTR-registret!")))
        << Shown()[0].text.toStdString();
  }
  EXPECT_TRUE(Stored().isEmpty());
}

TEST_F(InvoiceArticleLineTest, IndexLayoutRoundTripAndClear) {
  // The fields unpacked by this round trip stay in the record and are checked one by one below.
  EXPECT_EQ(UnpackThenPack(kInvoiceArticleIndexLength, QEM_FTAI_Unpack, QEM_FTAI_Pack, QemFtai().image),
            PatternThenRest(kInvoiceArticleIndexLength));
  const QString record = PatternRecord(kInvoiceArticleIndexLength);
  // Company 3, group 5 and code 20 fill the first 28 positions, so the identity starts at 29. The
  // sub-line number ends the key at 48, and the character at 49 is kept in a field of its own.
  EXPECT_EQ(QemFtai().articleIdentity, Cut(record, 29, 5));
  EXPECT_EQ(QemFtai().subLineNumber, Cut(record, 46, 3));
  EXPECT_EQ(QemFtai().carried049, Cut(record, 49, 1));
  QEM_FTAI_Clear();
  QEM_FTAI_Pack();
  EXPECT_EQ(RecordBuffer().left(kInvoiceArticleIndexLength), QString(kInvoiceArticleIndexLength, ' '));
}

}  // namespace
