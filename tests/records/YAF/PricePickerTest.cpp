// The price files as read, and the prices picked out of them: the wood price list by the
// customer's price class (with the customer's percentage), the customer prices by length.
#include <gtest/gtest.h>

#include "records/QEM/QEMSEHKP.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_PRIS.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// Exercises the two price pickers on records filled directly in memory, with no price file on
// disk. SetUp lays out the shared length table, and WoodPrices and CustomerPrices load one price
// record each, blanking what an earlier case left. The wood price picker reads that record
// together with the customer's switch and percentage. The length picker turns a length into a slot
// and the slot into a class price. Both hand back a type letter and a trimmed price through
// reference arguments and overwrite the customer's percentage, so the percentage is set again
// before each case.
class PricePickerTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    // Class marks (slots 1, 4 .. 43) 3000, 3300 .. 7200 mm; slot 3k-1 and 3k lie 100 and 200 above.
    for (int k = 1; k <= kLengthSlotCount; ++k) {
      const int row = (k - 1) / 3;
      const int column = (k - 1) % 3;
      // Slot 14 has row 4 and column 1, so 3000 + 1200 + 100 = 4300 mm; slot 45 has row 14 and
      // column 2, giving 7400 mm. The slot numbers and prices expected in CustomerPriceByLength
      // rest on this layout.
      LengthSlots().Slot(k).length = QString::number(3000 + 300 * row + 100 * column);
    }
  }

  static void WoodPrices(const QString& base, const QStringList& classes) {
    // Clearing first leaves blank each class price the case does not list, so no price of the
    // previous case can be picked.
    WUT_PRIS_Clear();
    WoodPriceRecord& r = WutPris();
    r.basePrice = base;
    // Index 0 is class 1, so a list of three prices fills classes 1 to 3. The list may hold five
    // prices at most, the size of this array.
    QString* fields[] = {&r.classPrice1, &r.classPrice2, &r.classPrice3, &r.classPrice4, &r.classPrice5};
    for (int i = 0; i < classes.size(); ++i) *fields[i] = classes[i];
  }

  // Customer prices: base and the class prices by class number.
  static void CustomerPrices(const QString& base, const QList<std::pair<int, QString>>& classes) {
    RecordBuffer() = RecordText(kCustomerPriceRecordLength, {{45, base}});
    // Positions count from 1 and each price is 8 wide: the base stands at 45, class 1 at 53, class
    // 4 at 77 and class 15 at 165.
    for (const auto& [k, price] : classes) Put(RecordBuffer(), 45 + 8 * k, 8, price);
    YAF_PRIS_Unpack();
  }
};

TEST_F(PricePickerTest, RecordsAsRead) {
  // Joining the fields in record order gives the pattern back only if they cover the record
  // without gap, overlap or wrong width. A field added to the record must be added to this chain
  // at its own place.
  EXPECT_EQ(UnpackThenPack(kWoodPriceRecordLength, WUT_PRIS_Unpack,
                           [] {
                             const WoodPriceRecord& r = WutPris();
                             // No program writes the price list: rebuild it from the fields.
                             RecordBuffer().replace(
                                 0, kWoodPriceRecordLength,
                                 r.companyCode + r.code4 + r.code6 + r.code7 + r.code8 + r.code9 + r.code14 +
                                     r.thickness + r.width + r.carried26 + r.basePrice + r.classPrice1 +
                                     r.classPrice2 + r.classPrice3 + r.classPrice4 + r.classPrice5 + r.carried82 +
                                     r.carried87 + r.carried92 + r.carried97 + r.carried102 + r.carried107 +
                                     r.carried112 + r.carried117 + r.carried125 + r.userSignature + r.changeDate);
                           },
                           WutPris().image),
            PatternThenRest(kWoodPriceRecordLength));
  // The same proof for the customer price record, where the class prices are held as one joined
  // field.
  EXPECT_EQ(UnpackThenPack(kCustomerPriceRecordLength, YAF_PRIS_Unpack,
                           [] {
                             const CustomerPriceRecord& r = YafPris();
                             RecordBuffer().replace(
                                 0, kCustomerPriceRecordLength,
                                 r.companyCode + r.countryCode + r.customerGroup + r.customerIdentity +
                                     r.priceListCode + r.speciesCode + r.priceCode + r.executionCode +
                                     r.qualityCode + r.thickness + r.width + r.basePrice + r.classPrices +
                                     r.carried173 + r.carried178 + r.carried183 + r.userSignature + r.changeDate);
                           },
                           YafPris().image),
            PatternThenRest(kCustomerPriceRecordLength));
  const QString pattern = PatternRecord(kCustomerPriceRecordLength);
  // The first and last class pin both ends of the joined field: 15 prices of 8 characters run from
  // 53 to 172, and the next field begins at 173.
  EXPECT_EQ(YAF_PRIS_ClassPrice(1), Cut(pattern, 53, 8));
  EXPECT_EQ(YAF_PRIS_ClassPrice(15), Cut(pattern, 165, 8));
  WUT_PRIS_Clear();
  // A cleared field keeps its width as blanks and does not become an empty string, so the record
  // can still be joined to its full length.
  EXPECT_EQ(WutPris().basePrice, QString(8, ' '));
  EXPECT_EQ(WutPris().changeDate, QString(8, ' '));
}

TEST_F(PricePickerTest, WoodPriceByClass) {
  struct Case {
    const char* what;
    const char* ownPrices;
    const char* priceClass;
    const char* percentage;
    QString base;
    QStringList classes;
    const char* classAfter;
    const char* type;
    const char* price;
    const char* percentageAfter;
  };
  const Case cases[] = {
      {"class outside corrected", "N", "7", "2.5", " 1100.00", {" 1200.00", " 1300.00", " 1400.00"}, "0", "G",
       "1100.00", " 2.50"},
      {"class below 0 corrected", "N", " ", "02.50", " 1100.00", {}, "0", "G", "1100.00", " 2.50"},
      {"class price", "N", "3", "2.5", " 1100.00", {" 1200.00", " 1300.00", " 1400.00"}, "3", "3", "1400.00",
       " 0.00"},
      {"class price missing", "N", "2", "2.5", " 1200.00", {" 1300.00", "    0.00"}, "2", "G", "1200.00",
       " 0.00"},
      {"class 5", "N", "5", "", "     100", {"", "", "", "", "   55.50"}, "5", "5", "55.50", " 0.00"},
      {"no price at all", "N", "1", "2.5", "", {}, "1", "N", "0.00", " 0.00"},
      {"own prices, class kept", "J", "1", "2.5", " 1100.00", {" 1200.00"}, "1", "1", "1200.00", " 0.00"},
      {"own prices, base price", "J", "0", "2.5", " 1100.00", {}, "0", "G", "1100.00", " 0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WoodPrices(c.base, c.classes);
    YafKund().priceSwitch = c.ownPrices;
    YafKund().discount = c.percentage;
    QString priceClass = c.priceClass;
    // The "x" is a value the picker never returns here, so an output left unwritten fails the
    // comparison below.
    QString type = "x";
    QString price = "x";
    QEMSEHKP_PickClassPrice(priceClass, type, price);
    EXPECT_EQ(priceClass, c.classAfter);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(price, c.price);
    EXPECT_EQ(YafKund().discount, c.percentageAfter);
  }
  // Correcting a class to 0 and falling back on the base price both happen without a message to
  // the user.
  EXPECT_TRUE(Shown().isEmpty());
}

// A customer with own prices whose class is outside the price list gets no price, and is told
// which class it is, rather than another class's price.
TEST_F(PricePickerTest, OwnPricesWithAClassOutsideTheList) {
  // Base and class 1 both have prices here, so the N expected below comes from the bad class and
  // not from an empty list.
  WoodPrices(" 1100.00", {" 1200.00"});
  YafKund().priceSwitch = "J";
  YafKund().discount = "2.5";
  for (const char* bad : {"7", " "}) {
    // Each pass must count its own message only, as the size check below expects exactly one.
    dialogs::Clear();
    QString priceClass = bad;
    QString type = "x";
    QString price = "x";
    QEMSEHKP_PickClassPrice(priceClass, type, price);
    // The class is handed back as it came; for a customer without own prices the same values are
    // corrected to 0.
    EXPECT_EQ(priceClass, bad);
    EXPECT_EQ(type, "N");
    EXPECT_EQ(price, "0.00");
    EXPECT_EQ(YafKund().discount, " 0.00");
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 2);
    QString shown = bad;
    // A blank class is shown as a middle dot, so that the user can see it between the quotes.
    shown.replace(' ', QChar(0xB7));
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kundens PRIS-klass '") + shown + "'"))
        << Shown()[0].text.toStdString();
  }
}

// The length is looked up for its slot, and the price comes from the nearest class at or below
// that slot that has one. For 4300 the slot is 14, in class 5; that class has no price, so class 4
// gives 240.00. A length that is not in the table, such as 3050, leaves slot 00 and gives the base
// price as G, without rounding to a neighbour. A slot already given counts when the length is
// blank.
TEST_F(PricePickerTest, CustomerPriceByLength) {
  struct Case {
    const char* what;
    const char* length;
    const char* slotIn;
    const char* slotOut;
    const char* type;
    const char* price;
  };
  // Prices of classes 1 and 4 only: marks 3000 and 3900.
  const Case cases[] = {
      {"first class mark", "3000", "00", "01", "L", "210.00"},
      {"between the marks of 1 and 2", "3100", "00", "02", "L", "210.00"},
      {"mark of class 4", "3900", "00", "10", "L", "240.00"},
      {"above the marks 1 to 4", "4300", "00", "14", "L", "240.00"},
      {"longest", "7400", "00", "45", "L", "240.00"},
      {"length not in the table", "3050", "00", "00", "G", "200.00"},
      {"no length: the slot as given", "    ", "13", "13", "L", "240.00"},
      {"neither length nor slot", "    ", "00", "00", "G", "200.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CustomerPrices("  200.00", {{1, "  210.00"}, {4, "  240.00"}});
    // Set anew in each case because the pick zeroes it, whichever price it finds.
    YafKund().discount = " 2.50";
    QString slot = c.slotIn;
    QString type = "x";
    QString price = "x";
    YAF_PRIS_PickPrice(c.length, slot, type, price);
    EXPECT_EQ(slot, c.slotOut);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(price, c.price);
    EXPECT_EQ(YafKund().discount, " 0.00");
  }
}

TEST_F(PricePickerTest, CustomerPriceMissing) {
  QString slot = "00";
  QString type, price;
  // A class without a price below it falls back on the base price.
  CustomerPrices("  200.00", {{4, "  240.00"}});
  // Length 3000 falls in class 1, and the only class price belongs to class 4. The search goes
  // downwards only, so a higher class is not used.
  YAF_PRIS_PickPrice("3000", slot, type, price);
  EXPECT_EQ(type, "G");
  EXPECT_EQ(price, "200.00");
  CustomerPrices("    0.00", {});
  // A base price of 0.00 counts as no price, which turns the type from G into N.
  YAF_PRIS_PickPrice("3000", slot, type, price);
  EXPECT_EQ(type, "N");
  EXPECT_EQ(price, "0.00");
  // The class price alone: empty when none fits, L either way.
  CustomerPrices("  200.00", {{4, "  240.00"}});
  // Type L comes back even without a price, so a caller has to test the price for being empty and
  // cannot go by the type.
  YAF_PRIS_PickLengthClassPrice("01", type, price);
  EXPECT_EQ(type, "L");
  EXPECT_EQ(price, "");
  // A slot number beyond the table also ends in an empty price.
  YAF_PRIS_PickLengthClassPrice("99", type, price);
  EXPECT_EQ(price, "");
}

}  // namespace
