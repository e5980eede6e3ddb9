// The unit price of a specification position: the associated customer's own list by length
// class for an L/P customer of kind "R", else the wood price list by price class.
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_PRIS.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/YAFLPRIS.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::Workstation;

// Runs one price lookup per table row and checks the price, its type and the length slot that come
// back. The row decides what the two data files hold and how the customer, company and execution
// switches stand. The lookup takes part of its input as parameters and part from shared records,
// so the files, the length table and those records must be ready before the call. The customer's
// list is used where the switches allow it and it has a price; otherwise the wood price list
// decides.
constexpr short kCustomerPriceChannel = 36;
constexpr short kWoodPriceChannel = 19;
// 8 + 15 = 23 characters, so the next field of the price record starts at 24. The same key goes
// into the shared customer link record, which is how the lookup finds this customer's prices.
const QString kAssociated = "001     " + Fit("ASSOC", 15);

QString U(const char* text) { return QString::fromUtf8(text); }

// Class limits 3000, 3600, 4200, 4800, ... up to 9960 in slots 1, 4, .. 43; 4500 in slot 17,
// 9999 in slot 18.
void LengthTable() {
  const char* limits[] = {"3000", "3600", "4200", "4800", "5400", "6000", "6600", "7200",
                          "7800", "8400", "9000", "9600", "9900", "9950", "9960"};
  // Clears the 45 slots first, so that the table holds no lengths but the ones set below.
  for (int k = 1; k <= 45; ++k) LengthSlots().Slot(k).length = "0000";
  // The limits stand in the first slot of each group of three: row 4, which is 4800, goes to slot
  // 3 * 3 + 1 = 10.
  for (int r = 1; r <= 15; ++r) LengthSlots().Slot(3 * (r - 1) + 1).length = limits[r - 1];
  // Slots 17 and 18 lie between the limits in 16 and 19, so they add two lengths without moving a
  // class limit.
  LengthSlots().Slot(17).length = "4500";
  LengthSlots().Slot(18).length = "9999";
}

// The associated customer's prices for the product: base price and classes as given.
QString CustomerPrice(const QString& base, const QList<std::pair<int, QString>>& classes) {
  QString r = RecordText(kCustomerPriceRecordLength,
                         {{1, kAssociated}, {24, "01"}, {26, "F"}, {27, "3"}, {28, "HYV  "}, {33, "A "},
                          {35, "45   "}, {40, "95   "}, {45, base}});
  // Each price has 8 characters: class 3 starts at 69 and class 15 at 165. Classes not listed
  // count as having no price.
  for (const auto& [k, price] : classes) Put(r, 53 + 8 * (k - 1), 8, price);
  return r;
}

// The three prices belong to price classes 0, 1 and 2, and differ so that the result shows which
// one was taken.
QString WoodPrice() {
  return RecordText(kWoodPriceRecordLength,
                    {{1, "00101FN3HYV  A 45   95   "}, {34, "  100.00"}, {42, "  110.00"}, {50, "  120.00"}});
}

struct PriceCase {
  // Becomes part of the test name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  QString lpCode;
  QString flag;       // the execution's customer-price flag
  QString kind;       // the customer's 314
  QString fixedLength;
  QString slot;
  QString priceClass;
  bool customerPrices;  // the associated customer's record with its class prices
  // Has an effect only together with customerPrices: the record exists, but its base price is 0.00
  // and it has no class prices.
  bool zeroCustomerPrices;
  bool woodPrice;
  QString priceRequired;  // the company's 429
  // slotAfter is the slot of the length priced when the customer's list is used, and 00 when the
  // wood price list is.
  QString price, type, slotAfter;
  bool message;
};

class CustomerPriceTest : public FrameTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(CustomerPriceTest, PicksThePrice) {
  const PriceCase& c = GetParam();
  StartForm();
  ReadSettings();
  LinkArea().companyCode = "001";
  QStringList customer;
  if (c.customerPrices)
    customer << (c.zeroCustomerPrices ? CustomerPrice("    0.00", {})
                                      : CustomerPrice("   80.00", {{3, "  450.00"}, {15, "  999.00"}}));
  // Both files are created even when they hold no records, so that a missing price is met as a
  // missing record and not as a failed open.
  ws->CreateDataFile(Workstation::DataPath("\\YAF\\YAF-PRIS.BTR"), kCustomerPriceRecordLength,
                     kCustomerPriceKeyLength, customer);
  ws->CreateDataFile(Workstation::DataPath("\\WUT\\WUT-PRIS.BTR"), kWoodPriceRecordLength, kWoodPriceKeyLength,
                     c.woodPrice ? QStringList{WoodPrice()} : QStringList{});
  short status = 1;
  YAF_PRIS_Open(kCustomerPriceChannel, status);
  ASSERT_EQ(status, 0);
  WUT_PRIS_Open(kWoodPriceChannel, status);
  ASSERT_EQ(status, 0);
  LengthTable();
  SysFrtg().priceRequired = c.priceRequired;
  YafKund().status = c.kind;
  YafKund().priceSwitch = "N";
  // The discount must not show in the result: 450.00 is expected, not 427.50.
  YafKund().discount = " 5.00";
  YafLkixp().associatedCustomerKey = kAssociated;
  YafXtra().priceUnit = "3";
  DeliverySpecPositionRecord& p = QemLspd();
  p.species = "F";
  p.quality = "A ";
  p.actualThickness = "45   ";
  p.actualWidth = "95   ";
  p.execution = "HYV  ";

  QString type, price;
  // A copy, because the test parameter is const and the call replaces the slot.
  QString slot = c.slot;
  YAFLPRIS_PickCustomerPrice(kCustomerPriceChannel, kWoodPriceChannel, "01", c.lpCode, c.flag, c.priceClass, "3",
                             "3", type, c.fixedLength, slot, price);
  EXPECT_EQ(price, c.price);
  EXPECT_EQ(type, c.type);
  EXPECT_EQ(slot, c.slotAfter);
  // The customer record is left as the program read it.
  EXPECT_EQ(YafKund().discount, " 5.00");
  EXPECT_EQ(YafKund().priceSwitch, "N");
  ASSERT_EQ(Shown().size(), c.message ? 1 : 0);
  if (c.message) {
    EXPECT_EQ(Shown()[0].text, U("Läst RARADE-dimension '45*95' har EJ registrerat ENHETS-pris!\r\n\r\n"
                                 "TRÄSLAGS-kod: F · KVALITETS-kod: A  · UTFÖRANDE-kod: HYV  \r\n\r\n"
                                 "PRIS-typ: N · PRIS-enhet: 3"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomerPriceTest,
    ::testing::Values(
        // 4500 lies in class 4, which has no price: class 3's.
        PriceCase{"ClassBelowWithoutPrice", "J", "J", "R", "4500", "05", "2", true, false, true, "N", "    450.00",
                  "L", "17", false},
        // Above the last limit: class 16, so the highest class with a price up to 15.
        PriceCase{"AboveTheLastLimit", "J", "J", "R", "9999", "00", "2", true, false, true, "N", "    999.00", "L",
                  "18", false},
        // No fixed length: the package's slot as it is.
        PriceCase{"PackageSlot", "J", "J", "R", "0000", "17", "2", true, false, true, "N", "    450.00", "L", "17",
                  false},
        PriceCase{"CustomerPricesAllZero", "J", "J", "R", "4500", "05", "2", true, true, true, "N", "    120.00",
                  "2", "00", false},
        PriceCase{"NotKindR", "J", "J", "N", "4500", "05", "1", true, false, true, "N", "    110.00", "1", "00",
                  false},
        PriceCase{"ExecutionWithoutCustomerPrices", "J", "N", "R", "4500", "05", "0", true, false, true, "N",
                  "    100.00", "G", "00", false},
        PriceCase{"WoodPriceMissingQuietly", "N", "N", "N", "0000", "05", "1", false, false, false, "N",
                  "      0.00", "N", "00", false},
        PriceCase{"WoodPriceMissingReported", "N", "N", "N", "0000", "05", "1", false, false, false, "J",
                  "      0.00", "N", "00", true}),
    [](const ::testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.name); });

}  // namespace
