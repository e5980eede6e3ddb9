// The quantity of a store's package in each unit, by nominal and by actual dimensions, and the
// refusals of a unit or store outside the lists.
#include <gtest/gtest.h>

#include "frame/Dialogs.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "shared/WUTTEHAT.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

// Fixture that gives the package record of each store its own numbers, so a quantity taken from
// the wrong store or the wrong field shows up as a wrong value.
class PackageQuantityTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    // Each store's package has figures of its own, nominal and actual apart.
    Fill(WutPsml(), "   120", "  240.00", " 2.880", " 24.00", "    60", "  120.00", " 2.704", " 22.80");
    // The texts vary on purpose in decimals and alignment: 42.5 must come out as 42.50, and the
    // left-aligned 111.5 as 111.50.
    Fill(WutPsfl(), "    95", "    42.5", " 1.234", "111.5 ", "     7", "   10.00", " 1.100", "100.25");
    Fill(WutPshl(), "     3", "    9.00", "  .100", "  1.00", "     1", "    3.00", "  .050", "   .50");
  }
  // Volume comes before area in both halves. The parameters share one type, so a swap would
  // compile and put the numbers in the wrong fields.
  static void Fill(PackageRecord& p, const char* pieces, const char* metres, const char* volume, const char* area,
                   const char* pieces2, const char* metres2, const char* volume2, const char* area2) {
    p.pieces = pieces;
    p.runningMetres = metres;
    p.nominalVolume = volume;
    p.nominalArea = area;
    p.shortPieces = pieces2;
    p.shortMetres = metres2;
    p.actualVolume = volume2;
    p.actualArea = area2;
  }
};

// The second quantity is the actual volume or area for M3 and M2, but the short pieces or short
// metres for ST and LM.
TEST_F(PackageQuantityTest, EveryUnitOfEveryStoreByNominalAndActualDimensions) {
  struct Case { const char* store; const char* unit; const char* quantity; const char* second; };
  const Case cases[] = {
      {"M", "ST", "     120", "      60"}, {"M", "LM", "  240.00", "  120.00"}, {"M", "M2", "   24.00", "   22.80"},
      {"M", "M3", "   2.880", "   2.704"}, {"M", "PK", "       1", "        "},
      {"F", "ST", "      95", "       7"}, {"F", "LM", "   42.50", "   10.00"}, {"F", "M2", "  111.50", "  100.25"},
      {"F", "M3", "   1.234", "   1.100"}, {"H", "LM", "    9.00", "    3.00"}, {"H", "M3", "   0.100", "   0.050"},
      {"H", "M2", "    1.00", "    0.50"},
      // Packages need no store. The second quantity of a package is 0, which the frame's
      // formatter writes without decimals as blanks: it adds nothing either way.
      {"X", "PK", "       1", "        "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.store) + " " + c.unit);
    // A leftover text that no case expects, set again before the second call, so each function
    // must write its own result.
    QString quantity = "old";
    WUTTEHAT_PackageQuantity(c.store, c.unit, quantity);
    EXPECT_EQ(quantity, c.quantity);
    quantity = "old";
    WUTTEHAT_PackageSecondQuantity(c.store, c.unit, quantity);
    EXPECT_EQ(quantity, c.second);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// Units are matched exactly, so lower-case m3 is refused just like KG, blanks and an empty text.
TEST_F(PackageQuantityTest, UnitOutsideTheListGivesItsMessageAndNoQuantity) {
  for (const char* unit : {"m3", "KG", "  ", ""}) {
    SCOPED_TRACE(unit);
    // Clears the message of the previous unit, since exactly one is expected for each pass.
    dialogs::Clear();
    QString quantity = "old";
    WUTTEHAT_PackageQuantity("F", unit, quantity);
    // A refused unit empties the quantity, whereas the formatter below leaves its text as it was.
    EXPECT_EQ(quantity, "");
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(Shown()[0].text,
              QString::fromUtf8("Modulen WUTTEHAT för ENHETEN får FELAKTIG parameter!\r\n\r\nEnhet: ") + unit);

    QString text = "12.5";
    WUTTEHAT_FormatQuantity(unit, text);
    EXPECT_EQ(text, "12.5");
    // Values that differ from the expected status, or must survive: status 1 signals the refusal
    // and the decimals stay at 7.
    short decimals = 7;
    short status = 9;
    WUTTEHAT_UnitDecimals(unit, decimals, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(decimals, 7);
  }
}

TEST_F(PackageQuantityTest, StoreOutsideTheListGivesItsMessageAndAnEmptyValueFormatted) {
  struct Case { const char* unit; const char* quantity; };
  for (const Case& c : {Case{"LM", "    0.00"}, Case{"M3", "   0.000"}, Case{"ST", "        "}}) {
    SCOPED_TRACE(c.unit);
    dialogs::Clear();
    QString quantity = "old";
    WUTTEHAT_PackageSecondQuantity("X", c.unit, quantity);
    EXPECT_EQ(quantity, c.quantity);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].text,
              QString::fromUtf8("Modulen WUTTEHAT för ENHETEN får FELAKTIG parameter!\r\n\r\nLager: X"));
  }
}

TEST_F(PackageQuantityTest, FormatRoundsToTheUnitAndRightAlignsInEight) {
  struct Case { const char* unit; const char* in; const char* out; };
  // M3 has three decimals, LM and M2 two, ST and PK none. 1.2345 rounds up to 1.235, while
  // 9999.9994 rounds down to 9999.999, which fills the eight characters exactly.
  const Case cases[] = {{"M3", "1.2345", "   1.235"}, {"LM", "42.5", "   42.50"}, {"M2", " 7", "    7.00"},
                        {"ST", "17", "      17"},      {"PK", "1", "       1"},    {"M3", "9999.9994", "9999.999"}};
  for (const Case& c : cases) {
    QString text = c.in;
    WUTTEHAT_FormatQuantity(c.unit, text);
    EXPECT_EQ(text, c.out) << c.unit << " " << c.in;
  }
  EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
