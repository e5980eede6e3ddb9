// The product sort part of the specification sums: which packages fall into one group, and
// the length part for every kind of length and slot.
#include <gtest/gtest.h>

#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

const QString kProduct = "SO1022.0100.0FALLA18M3";  // species to unit, 22 characters

class SpecSumKeyTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    YafKund().specByLength = "J";
    SysFrtg().lengthSplit = "J";
    QEM_LSPD_Clear();
    DeliverySpecPositionRecord& p = QemLspd();
    p.species = "S";
    p.quality = "O1";
    p.nominalThickness = "022.0";
    p.nominalWidth = "100.0";
    p.execution = "FALLA";
    p.moisture = "18";
    p.unit = "M3";
    p.actualThickness = "021.5";
    p.actualWidth = "098.0";
    p.priceNumber = "0";
  }

  static QString Key() {
    QString key = "not built";
    QEMNLSSP_BuildSortKey(key);
    return key;
  }
};

TEST_F(SpecSumKeyTest, LengthPartOfEveryLengthAndSlot) {
  struct Case { const char* length; const char* slot; const char* part; const char* slotAfter; };
  const Case cases[] = {
      {"4500", "  ", "4500", "  "},  // a length in mm is the part itself
      {"  12", "00", "0012", "12"},  // a slot number in the length becomes the slot
      {"  12", "  ", "0012", "12"},
      {"  45", "00", "0045", "45"},
      {"  46", "03", "  46", "03"},  // above 45: the length as it stands, the slot untouched
      {"    ", "07", "0007", "07"},
      {"   0", "07", "0007", "07"},
      {"  12", "05", "0005", "05"},  // a slot already there wins
      {"    ", "  ", "    ", "  "},
      {"    ", "00", "    ", "00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.length) + "/" + c.slot);
    QemLspd().length = c.length;
    QemLspd().lengthSlot = c.slot;
    const QString key = Key();
    ASSERT_EQ(key.size(), 26);
    EXPECT_EQ(key, kProduct + c.part);
    EXPECT_EQ(QemLspd().lengthSlot, c.slotAfter);
  }
}

TEST_F(SpecSumKeyTest, NoLengthPartUnlessCustomerAndCompanySortByLength) {
  struct Case { const char* customer; const char* company; const char* part; };
  const Case cases[] = {{"N", "J", "    "}, {"J", "N", "    "}, {"N", "N", "    "}, {" ", " ", "4500"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.customer) + c.company);
    YafKund().specByLength = c.customer;
    SysFrtg().lengthSplit = c.company;
    QemLspd().length = "4500";
    EXPECT_EQ(Key(), kProduct + c.part);
    QemLspd().length = "  12";
    QemLspd().lengthSlot = "  ";
    Key();
    // Without sorting by length the slot is not touched.
    EXPECT_EQ(QemLspd().lengthSlot, QString(c.part) == "    " ? "  " : "12");
  }
}

TEST_F(SpecSumKeyTest, ActualSizesAndPackageFieldsDoNotSplitAGroup) {
  QemLspd().length = "4500";
  const QString first = Key();
  DeliverySpecPositionRecord& p = QemLspd();
  p.actualThickness = "022.0";
  p.actualWidth = "100.0";
  p.packageNumber = "000002";
  p.storeCode = "H";
  p.quantity = "   9.999";
  EXPECT_EQ(Key(), first);
  // Each field of the sort part does.
  QString other = first;
  p.moisture = "12";
  other = Key();
  EXPECT_NE(other, first);
  EXPECT_EQ(other.mid(18, 2), "12");
}

}  // namespace
