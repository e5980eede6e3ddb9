// An invoice built the way the invoicing programs build it: one position per package, with
// its prices and third prices, added into the summed line of its product and price number,
// whose amounts are recomputed after every addition. A refused conversion or calculation
// writes nothing.
#include <QFile>
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Dialogs.h"
#include "frame/SPARHTDM.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEMKFBPB.h"
#include "records/QEM/QEMNFTSP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/SYS/SYSOREVP.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/WUTTEHAT.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::StoredRecords;
using vek::test::Workstation;

namespace {

// The opens, reads, writes and unlocks below name a file by its channel alone, so both channels
// must be open on their files before a package is added.
constexpr short kPositionChannel = 34;
constexpr short kLineChannel = 35;
const QString kPositions = "\\QEM\\QEM-FTPD.BTR";
const QString kLines = "\\QEM\\QEM-FTSP.BTR";

// The number is formatted in place, so the value is copied first; the sign is not passed on. "900"
// with 7 and 2 becomes "    900.00", ten characters: seven for the integer part, the point and two
// decimals.
QString Formatted(const QString& value, short integerDigits, int decimals) {
  QString text = value;
  short sign = 0;
  SPARHTDM_FormatNumber(text, integerDigits, decimals, sign);
  return text;
}

class InvoiceLineBuildTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    EmptyFiles();

    YafKund().specByLength = "N";
    SysFrtg().lengthSplit = "N";
    QEM_FTHD_Clear();
    InvoiceHeadRecord& head = QemFthd();
    head.companyCode = "001";
    head.recordKind = "F";
    head.invoiceNumber = "000500";
    head.taxRate = "25.00";
    head.currencyCode = "EU";
    // The position's currency price is converted at this rate, while the line is calculated at
    // 11.0000 unless a test says otherwise. The gap between the two is what gives the line a rate
    // difference to check.
    head.exchangeRate = "10.0000";
    head.currencyName = "EUR";
  }

  // Both files empty and open.
  void EmptyFiles() {
    // Closed first, because the files are deleted and created again and the channels may still be
    // open on them from an earlier case.
    BTRWRARD_CloseChannel(kPositionChannel);
    BTRWRARD_CloseChannel(kLineChannel);
    QFile::remove(ws->Host(Workstation::DataPath(kPositions)));
    QFile::remove(ws->Host(Workstation::DataPath(kLines)));
    ws->CreateDataFile(Workstation::DataPath(kPositions), kInvoicePositionRecordLength, kInvoicePositionKeyLength);
    ws->CreateDataFile(Workstation::DataPath(kLines), kInvoiceSpecSumRecordLength, kInvoiceSpecSumKeyLength);
    // Starts as an error, so an open that never sets the status fails the assertion.
    short status = 9;
    QEM_FTPD_Open(kPositionChannel, status);
    ASSERT_EQ(status, 0);
    QEM_FTSP_Open(kLineChannel, status);
    ASSERT_EQ(status, 0);
  }

  // The specification position of a finished-store package of 1.234 m3 (1.400 by actual
  // dimensions), and that package in memory.
  void SpecPosition(const QString& package, const QString& priceNumber) {
    // Cleared first so that nothing of the previous package stays in the record. Package "000123"
    // gets position number "23".
    QEM_LSPD_Clear();
    DeliverySpecPositionRecord& s = QemLspd();
    s.companyCode = "001";
    s.recordKind = "S";
    s.specNumber = "000045";
    s.noteNumber = "01";
    s.positionNumber = package.right(2);
    s.storeCode = "F";
    s.packageNumber = package;
    s.packageSuffix = "0000";
    s.contractKind = "N";
    s.species = "S";
    s.quality = "O1";
    s.nominalThickness = "022.0";
    s.nominalWidth = "100.0";
    s.execution = "FALLA";
    s.moisture = "18";
    s.unit = "M3";
    s.length = "3600";
    s.quantity = "   1.234";
    s.priceNumber = priceNumber;
    s.productionOrderMark = "N";
    // These two volumes come out in the summed line as its quantity and its second quantity, 1.234
    // and 1.400.
    WutPsfl().nominalVolume = " 1.234";
    WutPsfl().actualVolume = " 1.400";
  }

  // The position of the current specification position, as customer invoicing writes it.
  short WritePosition(const QString& ownPrice, short packagePercent, double limit, double discount) {
    // Returns 1 at the first refusal. The conversion and the third prices both come before the
    // write, so when either is refused the position file is left as it was.
    const DeliverySpecPositionRecord& s = QemLspd();
    const InvoiceHeadRecord& head = QemFthd();
    QEM_FTPD_Clear();
    InvoicePositionRecord& p = QemFtpd();
    p.ownPrice = Formatted(ownPrice, 7, 2);
    QString currency;
    if (!SYSOREVP_ToCurrencyPrice(currency, p.ownPrice, head.exchangeRate)) return 1;
    p.currencyPrice = Formatted(currency, 7, 2);
    // The position holds the quantity in nine characters and the specification in eight, hence the
    // extra blank: "   1.234" becomes "    1.234".
    p.quantity = " " + s.quantity;
    short status = 9;
    // The prices are not passed as arguments, so they must already stand in QemFtpd. Own price
    // 900.00 and currency price 90.00 give the third prices 300.00 and 30.00.
    QEMKFBPB_SetExcessPrices(packagePercent, limit, status);
    if (status != 0) return 1;
    p.positionKind = s.contractKind;
    p.species = s.species;
    p.quality = s.quality;
    p.nominalThickness = s.nominalThickness;
    p.nominalWidth = s.nominalWidth;
    p.execution = s.execution;
    p.moisture = s.moisture;
    p.priceUnit = s.unit;
    p.currencyFlag = "N";
    p.currencyCode = head.currencyCode;
    p.exchangeRate = head.exchangeRate;
    p.currencyName = head.currencyName;
    p.discountPercent = NumText(discount).rightJustified(5);
    p.length = s.length;
    p.constantN = "N";
    p.constantP = "P";
    p.priceKind = s.productionOrderMark;
    // The write takes a key but no record, so the fields must be packed before it. Unpacking
    // afterwards lets AddToLine go on with the values as they were stored.
    QEM_FTPD_Pack();
    // The key has 31 characters, for the first package 001, F, 000500, 000045, 01, 23, F, 000123
    // and 0000 in a row.
    const QString key = head.companyCode + "F" + head.invoiceNumber + s.specNumber + s.noteNumber + s.positionNumber +
                        s.storeCode + s.packageNumber + s.packageSuffix;
    BTRSUBIO_Write(key, kPositionChannel, 1, 1, status);
    if (status != 0) return 1;
    QEM_FTPD_Unpack();
    return 0;
  }

  // The position just written added into its line, with the currency's current rate.
  short AddToLine(const QString& rate, double limit, double discount) {
    const DeliverySpecPositionRecord& s = QemLspd();
    const InvoicePositionRecord& p = QemFtpd();
    QString product;
    QEMNFTSP_BuildSpecSumKey(product);
    // The package is not part of this key, which is what makes packages of one product and price
    // number share a line. 11 characters up to the production order mark, 26 of product and 1 of
    // price number make 38.
    const QString key = QemFthd().companyCode + "F" + QemFthd().invoiceNumber + s.productionOrderMark + product +
                        s.priceNumber;
    short status = 9;
    BTRSUBIO_Read(key, kLineChannel, 1, 0, status);
    // Status 0 means that the line exists and is updated (2). Otherwise a cleared record starts
    // the sums from zero and is written as new (1).
    const short writeType = status == 0 ? 2 : 1;
    if (writeType == 2) {
      QEM_FTSP_Unpack();
    } else {
      QEM_FTSP_Clear();
    }
    InvoiceSpecSumRecord& line = QemFtsp();
    QString quantity;
    WUTTEHAT_PackageQuantity(s.storeCode, s.unit, quantity);
    // The sum is made on numbers and then brought back to the unit's fixed layout: a cleared line
    // gives 0 + 1.234, the second package 1.234 + 1.234 = "   2.468".
    line.quantity = NumText(NumericValue(line.quantity) + NumericValue(quantity));
    WUTTEHAT_FormatQuantity(s.unit, line.quantity);
    WUTTEHAT_PackageSecondQuantity(s.storeCode, s.unit, quantity);
    line.secondQuantity = NumText(NumericValue(line.secondQuantity) + NumericValue(quantity));
    WUTTEHAT_FormatQuantity(s.unit, line.secondQuantity);
    line.positionCount = QString::number(int(NumericValue(line.positionCount)) + 1).rightJustified(3);
    // The prices are replaced, not summed: the line carries those of the position added last.
    line.currencyPrice = p.currencyPrice;
    line.ownPrice = p.ownPrice;
    line.currencyFlag = p.currencyFlag;
    line.discountPercent = p.discountPercent;
    double share = 0;
    // The amounts are worked out anew from the whole summed quantity, not added to the stored
    // ones, so quantity and prices must be in the line before this call. At 2.468 and 900.00 the
    // net is 2221.20.
    QEMKFBPB_CalcSpecSumAmounts(rate, share, limit, discount, status);
    if (status != 0) {
      // The unlock reuses status, so the refusal is returned as a plain 1. The record in memory
      // has changed by now, but it is packed and written only further down.
      BTRSUBIO_Unlock(key, kLineChannel, status);
      return 1;
    }
    line.limitPercent = p.limitPercent;
    line.currencyCode = QemFthd().currencyCode;
    line.exchangeRate = rate;
    line.currencyName = QemFthd().currencyName;
    line.priceEntryCode = "E";
    QEM_FTSP_Pack();
    BTRSUBIO_Write(key, kLineChannel, writeType, 1, status);
    if (status != 0) return 1;
    QEM_FTSP_Unpack();
    return 0;
  }

  short AddPackage(const QString& package, const QString& priceNumber, const QString& rate = "11.0000",
                   double limit = 100, double discount = 0) {
    SpecPosition(package, priceNumber);
    // A refused position ends the work here, so a line never counts a package that has no
    // position.
    if (WritePosition("900", 113, limit, discount) != 0) return 1;
    return AddToLine(rate, limit, discount);
  }
};

TEST_F(InvoiceLineBuildTest, PackagesOfOneProductAndPriceAddUpInOneLine) {
  ASSERT_EQ(AddPackage("000123", "0"), 0);
  const QStringList positions = StoredRecords(Workstation::DataPath(kPositions));
  ASSERT_EQ(positions.size(), 1);
  const QString& first = positions[0];
  EXPECT_EQ(first.left(31), "001F0005000000450123F0001230000");
  EXPECT_EQ(Cut(first, 73, 3), "100");
  EXPECT_EQ(Cut(first, 76, 10), "     90.00");
  EXPECT_EQ(Cut(first, 87, 10), "     30.00");
  EXPECT_EQ(Cut(first, 97, 1), "J");
  EXPECT_EQ(Cut(first, 110, 10), "    900.00");
  EXPECT_EQ(Cut(first, 120, 10), "    300.00");
  EXPECT_EQ(Cut(first, 139, 9), "    1.234");

  struct Figures { const char* count; const char* quantity; const char* second; const char* ownNet;
                   const char* ownDeduction; const char* currencyDeduction; const char* ownVat;
                   const char* currencyVat; const char* rateDifference; };
  auto check = [](const QString& line, const Figures& f) {
    EXPECT_EQ(line.left(38), "001F000500NS022.0100.0O1FALLA18M3    0");
    EXPECT_EQ(Cut(line, 40, 3), f.count);
    EXPECT_EQ(Cut(line, 213, 8), f.quantity);
    EXPECT_EQ(Cut(line, 222, 8), f.second);
    EXPECT_EQ(Cut(line, 127, 14), f.ownNet);
    EXPECT_EQ(Cut(line, 85, 14), f.ownDeduction);
    EXPECT_EQ(Cut(line, 99, 14), f.currencyDeduction);
    EXPECT_EQ(Cut(line, 169, 14), f.ownVat);
    EXPECT_EQ(Cut(line, 155, 14), f.currencyVat);
    EXPECT_EQ(Cut(line, 141, 14), f.rateDifference);
  };
  QStringList lines = StoredRecords(Workstation::DataPath(kLines));
  ASSERT_EQ(lines.size(), 1);
  // Net is 1.234 x 900 = 1110.60 and the deduction 1.234 x 300 = 370.20; VAT is 25 % of the 740.40
  // left, 185.10. In currency, 111.06 less 37.02 gives VAT of 18.51. The rate difference is 111.06
  // x 11 = 1221.66 less the own net, 111.06.
  check(lines[0], {"  1", "   1.234", "   1.400", "       1110.60", "        370.20", "         37.02",
                   "        185.10", "         18.51", "        111.06"});

  ASSERT_EQ(AddPackage("000124", "0"), 0);
  lines = StoredRecords(Workstation::DataPath(kLines));
  ASSERT_EQ(lines.size(), 1);
  check(lines[0], {"  2", "   2.468", "   2.800", "       2221.20", "        740.40", "         74.04",
                   "        370.20", "         37.02", "        222.12"});

  // Another price number is another line.
  ASSERT_EQ(AddPackage("000125", "2"), 0);
  EXPECT_EQ(StoredRecords(Workstation::DataPath(kPositions)).size(), 3);
  EXPECT_EQ(StoredRecords(Workstation::DataPath(kLines)).size(), 2);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(InvoiceLineBuildTest, RefusedConversionOrCalculationWritesNothing) {
  // The count of positions tells how far each case got: 0 when the refusal comes before the
  // position is written, 1 when only the line's calculation refuses. A discount of 101 reaches the
  // stored position, because the third prices are worked out without it.
  struct Case { const char* name; const char* headRate; const char* rate; double limit; double discount;
                int positions; const char* message; };
  const Case cases[] = {
      {"zero head rate at the conversion", " 0.0000", "11.0000", 100, 0, 0, "Modulen SYSOREVP för VALUTAPRIS"},
      {"limit above 100", "10.0000", "11.0000", 101, 0, 0, "Modulen QEMKFPBP"},
      {"zero current rate", "10.0000", " 0.0000", 100, 0, 1, "Modulen QEMKFPBP"},
      {"discount above 100", "10.0000", "11.0000", 100, 101, 1, "Modulen QEMKFPBP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Some cases leave a position behind, and each must end with exactly one message, so files and
    // messages both start empty.
    EmptyFiles();
    dialogs::Clear();
    QemFthd().exchangeRate = c.headRate;
    EXPECT_EQ(AddPackage("000123", "0", c.rate, c.limit, c.discount), 1);
    EXPECT_EQ(StoredRecords(Workstation::DataPath(kPositions)).size(), c.positions);
    EXPECT_TRUE(StoredRecords(Workstation::DataPath(kLines)).isEmpty());
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8(c.message))) << Shown()[0].text.toStdString();
  }
}

}  // namespace
