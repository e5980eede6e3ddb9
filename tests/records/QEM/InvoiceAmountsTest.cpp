// Third prices of invoice positions and the amounts of summed invoice lines: nets, excess
// deductions, VAT and the rate difference, and the refused parameters that write nothing.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/Dialogs.h"
#include "records/QEM/QEMKFBPB.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

// The refusals are compared whole, with the parameter details appended to this text, so blanks and
// line ends count too.
const QString kParameterMessage = QString::fromUtf8("Modulen QEMKFPBP för BERÄKNING får FELAKTIG parameter!\r\n\r\n");

// The routines take their input from shared records and write the results back to them. SetUp
// therefore clears the position, the summed line and the head, then gives the head 25 % VAT and
// rate 1, which hold for the tests that set nothing else.
class InvoiceAmountsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    QEM_FTPD_Clear();
    QEM_FTSP_Clear();
    QEM_FTHD_Clear();
    QemFthd().taxRate = "25.00";
    QemFthd().exchangeRate = " 1.0000";
  }

  // Every field of the line, as one text.
  static QString Line() {
    // Packing goes through the shared record buffer, so the text is cut to the record's own
    // length. Line and Position give snapshots that show whether a refused call has changed a
    // field.
    QEM_FTSP_Pack();
    return RecordBuffer().left(kInvoiceSpecSumRecordLength);
  }
  static QString Position() {
    QEM_FTPD_Pack();
    return RecordBuffer().left(kInvoicePositionRecordLength);
  }
};

// The share must be greater than the limit: 50 against 40 gives a third, 300.00 / 3 = 100.00,
// while 40 against 40 gives none. A blank price gives zero amounts and the flag N even with share
// 50 above limit 10.
TEST_F(InvoiceAmountsTest, PositionGetsThirdPricesOnlyAboveTheLimit) {
  struct Case { const char* own; const char* currency; double share; double limit; const char* ownThird;
                const char* currencyThird; const char* flag; const char* limitField; };
  const Case cases[] = {
      {"    300.00", "     30.00", 50, 40, "    100.00", "     10.00", "J", " 40"},
      {"    300.00", "     30.00", 40, 40, "      0.00", "      0.00", "N", " 40"},  // at the limit: none
      {"    100.00", "     10.00", 101, 100, "     33.33", "      3.33", "J", "100"},
      {"    100.00", "     10.00", 100, 100, "      0.00", "      0.00", "N", "100"},
      {"    100.00", "     10.00", 1, 0, "     33.33", "      3.33", "J", "  0"},
      {"    100.00", "     10.00", 0, 0, "      0.00", "      0.00", "N", "  0"},
      {"          ", "          ", 50, 10, "      0.00", "      0.00", "N", " 10"},
  };
  // The record is not cleared between cases. The second case thus has to replace the J and the
  // 100.00 left by the first with N and 0.00, and leaving the fields alone would fail.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.own) + " share " + std::to_string(c.share) + " limit " + std::to_string(c.limit));
    InvoicePositionRecord& p = QemFtpd();
    p.ownPrice = c.own;
    p.currencyPrice = c.currency;
    short status = 9;
    QEMKFBPB_SetExcessPrices(c.share, c.limit, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(p.ownThird, c.ownThird);
    EXPECT_EQ(p.currencyThird, c.currencyThird);
    EXPECT_EQ(p.hasThird, c.flag);
    EXPECT_EQ(p.limitPercent, c.limitField);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// Takes the nearest whole numbers outside the range. Both ends, 0 and 100, are accepted in the
// test before.
TEST_F(InvoiceAmountsTest, PositionWithALimitOutsideZeroToHundredIsRefused) {
  QemFtpd().ownPrice = "    300.00";
  const QString before = Position();
  for (double limit : {-1.0, 101.0}) {
    // Drops the dialog of the previous round, so that exactly one is expected each time.
    dialogs::Clear();
    short status = 9;
    QEMKFBPB_SetExcessPrices(50, limit, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Position(), before);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    // A minus sign takes the place of the blank before the number, hence no blank in the text for
    // -1 and one in the text for 101.
    EXPECT_EQ(Shown()[0].text, kParameterMessage + (limit < 0 ? "Satsen:-1" : "Satsen: 101"));
  }
}

// The net is price times quantity less the discount, and the share is the second quantity in
// percent of the quantity. Above the limit a third of the position's quantity is deducted, and VAT
// is taken on the net less the deduction. With 11 against 10 the share is 110, the net 1000.00,
// the deduction 100.00 * 6 / 3 = 200.00 and the VAT 25 % of 800.00 = 200.00.
TEST_F(InvoiceAmountsTest, LineNetsDeductionsVatAndRateDifference) {
  struct Case {
    const char* name;
    const char* own; const char* currency; const char* quantity; const char* second; const char* positionQuantity;
    const char* oldDeduction; const char* rate; const char* headRate; double limit; double discount;
    double share; const char* ownNet; const char* currencyNet; const char* ownDeduction;
    const char* currencyDeduction; const char* ownVat; const char* currencyVat; const char* rateDifference;
  };
  // The discount case reduces net and deduction alike: 1000.00 to 900.00 and 100.00 * 3 / 3 to
  // 90.00, so VAT is 25 % of 810.00 = 202.50. A line rate of 11 against the head's 10 gives
  // 1000.00 * 11 / 10 - 1000.00 = 100.00, and a rate of 9 gives the same amount negative. The two
  // cases with an old deduction show that it is set to zero when there is no quantity or when the
  // share is no longer above the limit.
  const Case cases[] = {
      {"no third", "    100.00", "     10.00", "      10", "      10", "       10", "", " 1.0000", " 1.0000", 100, 0,
       100, "       1000.00", "        100.00", "          0.00", "          0.00", "        250.00", "         25.00",
       "          0.00"},
      {"third of 6 at 100", "    100.00", "     10.00", "      10", "      11", "        6", "", " 1.0000", " 1.0000",
       100, 0, 110, "       1000.00", "        100.00", "        200.00", "         20.00", "        200.00",
       "         20.00", "          0.00"},
      {"discount", "    100.00", "     10.00", "      10", "       5", "        3", "", " 1.0000", " 1.0000", 10, 10,
       50, "        900.00", "         90.00", "         90.00", "          9.00", "        202.50", "         20.25",
       "          0.00"},
      {"rate above the head's", "    100.00", "     10.00", "      10", "      10", "       10", "", "11.0000",
       "10.0000", 100, 0, 100, "       1000.00", "        100.00", "          0.00", "          0.00",
       "        250.00", "         25.00", "        100.00"},
      {"rate below the head's", "    100.00", "     10.00", "      10", "      10", "       10", "", " 9.0000",
       "10.0000", 100, 0, 100, "       1000.00", "        100.00", "          0.00", "          0.00",
       "        250.00", "         25.00", "       -100.00"},
      {"no quantity", "    100.00", "     10.00", "        ", "      10", "       10", "         50.00", " 1.0000",
       " 1.0000", 0, 0, 0, "          0.00", "          0.00", "          0.00", "          0.00", "          0.00",
       "          0.00", "          0.00"},
      {"share 10.004 is 10.00", "     10.00", "      1.00", "   1.000", "   0.100", "    1.000", "", " 1.0000",
       " 1.0000", 10, 0, 10, "         10.00", "          1.00", "          0.00", "          0.00", "          2.50",
       "          0.25", "          0.00"},
      {"share falls to the limit", "     90.00", "      9.00", "       6", "       6", "        3",
       "        162.00", " 1.0000", " 1.0000", 100, 0, 100, "        540.00", "         54.00", "          0.00",
       "          0.00", "        135.00", "         13.50", "          0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The deduction already in the line is an input to the calculation, so the one left by the
    // previous case must be gone before the next is set up.
    QEM_FTSP_Clear();
    InvoiceSpecSumRecord& line = QemFtsp();
    line.ownPrice = c.own;
    line.currencyPrice = c.currency;
    line.quantity = c.quantity;
    line.secondQuantity = c.second;
    line.ownDeduction = c.oldDeduction;
    line.currencyDeduction = c.oldDeduction;
    // The deduction is worked out from this quantity in the position record, not from the line's:
    // in the second case 6 is used although the line has 10.
    QemFtpd().quantity = c.positionQuantity;
    QemFthd().exchangeRate = c.headRate;
    // The share is handed back through this argument. No case expects -1, so a call that leaves it
    // alone is found out.
    double share = -1;
    short status = 9;
    QEMKFBPB_CalcSpecSumAmounts(c.rate, share, c.limit, c.discount, status);
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(share, c.share);
    EXPECT_EQ(line.ownNet, c.ownNet);
    EXPECT_EQ(line.currencyNet, c.currencyNet);
    EXPECT_EQ(line.ownDeduction, c.ownDeduction);
    EXPECT_EQ(line.currencyDeduction, c.currencyDeduction);
    EXPECT_EQ(line.ownVat, c.ownVat);
    EXPECT_EQ(line.currencyVat, c.currencyVat);
    EXPECT_EQ(line.rateDifference, c.rateDifference);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// Each addition used to take the discount off the whole new sum, so a deduction already
// reduced was reduced again (153.90 after two packages of 90.00 at 10 %): now each package's
// third is reduced once.
TEST_F(InvoiceAmountsTest, DeductionReducesOnlyTheNewPackagesThird) {
  // The line is filled once and not cleared in the loop, since each call must find the deduction
  // that the call before it stored.
  InvoiceSpecSumRecord& line = QemFtsp();
  line.ownPrice = "     90.00";
  line.currencyPrice = "      9.00";
  // This is the size of one package and stays 3 while the line's quantity grows to 9. It is what
  // keeps each addition at one package's third.
  QemFtpd().quantity = "        3";
  const char* expected[][2] = {{"         81.00", "          8.10"}, {"        162.00", "         16.20"},
                               {"        243.00", "         24.30"}};
  int packages = 0;
  for (const auto& e : expected) {
    ++packages;
    // Both quantities are running totals over the packages so far. They grow in step, so the share
    // stays at 133.33 and above the limit of 100 in each round.
    line.quantity = QString::number(3 * packages).rightJustified(8);
    line.secondQuantity = QString::number(4 * packages).rightJustified(8);  // share 133.33
    double share = 0;
    short status = 9;
    QEMKFBPB_CalcSpecSumAmounts(" 1.0000", share, 100, 10, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(line.ownDeduction, e[0]) << packages;
    EXPECT_EQ(line.currencyDeduction, e[1]) << packages;
  }
}

// A refusal must leave three things alone: the stored line, the caller's share and the number of
// dialogs beyond the one expected. The limits are tried just outside 0 to 100, the discount just
// above 100.
TEST_F(InvoiceAmountsTest, ZeroRateBadLimitOrDiscountAbove100WritesNothing) {
  struct Case { const char* rate; const char* headRate; double limit; double discount; const char* detail; };
  // VlKursen shows the rate that was refused: the line's in the first two rows, the head's 0.0000
  // or blanks in the last two, where the line's own rate is 10.0000. A blank rate counts as zero
  // but is printed as its seven blanks.
  const Case cases[] = {
      {" 0.0000", "10.0000", 50, 5, "VlKursen:  0.0000\r\n\r\nRabatt: 5\r\n\r\nSatsen: 50"},
      {"       ", "10.0000", 50, 5, "VlKursen:        \r\n\r\nRabatt: 5\r\n\r\nSatsen: 50"},
      {"10.0000", "10.0000", -1, 0, "VlKursen: 10.0000\r\n\r\nRabatt: 0\r\n\r\nSatsen:-1"},
      {"10.0000", "10.0000", 101, 0, "VlKursen: 10.0000\r\n\r\nRabatt: 0\r\n\r\nSatsen: 101"},
      {"10.0000", "10.0000", 50, 101, "VlKursen: 10.0000\r\n\r\nRabatt: 101\r\n\r\nSatsen: 50"},
      // The head's rate divides the rate difference: zero is refused the same way.
      {"10.0000", " 0.0000", 50, 5, "VlKursen:  0.0000\r\n\r\nRabatt: 5\r\n\r\nSatsen: 50"},
      {"10.0000", "       ", 50, 5, "VlKursen:        \r\n\r\nRabatt: 5\r\n\r\nSatsen: 50"},
  };
  InvoiceSpecSumRecord& line = QemFtsp();
  line.ownPrice = "    100.00";
  line.quantity = "      10";
  line.secondQuantity = "      12";
  // With an earlier deduction in place, a routine that cleared or recalculated the amounts before
  // checking its parameters would change the snapshot.
  line.ownDeduction = "         50.00";
  const QString before = Line();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    dialogs::Clear();
    QemFthd().exchangeRate = c.headRate;
    // A value that none of the cases would produce shows that the share is not written on refusal.
    // The quantities 12 and 10 would give 120.
    double share = 77;
    short status = 9;
    QEMKFBPB_CalcSpecSumAmounts(c.rate, share, c.limit, c.discount, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(share, 77);
    EXPECT_EQ(Line(), before);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(Shown()[0].text, kParameterMessage + c.detail);
  }
  // A negative discount passes.
  QemFthd().exchangeRate = "10.0000";
  double share = 0;
  short status = 9;
  // The head's rate had to be set again first, because the last case left it blank and the call
  // would be refused. A discount of -10 raises the net: 100.00 * 10 * 1.10 = 1100.00.
  QEMKFBPB_CalcSpecSumAmounts("10.0000", share, 50, -10, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(line.ownNet, "       1100.00");
}

}  // namespace
