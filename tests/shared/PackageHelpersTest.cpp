// Helpers of the package-linking programs: the free-cut flag, the shortest and longest
// length that hold pieces, a scanned barcode typed with shift, texts compared without
// blanks, and a quantity formatted to nine characters by its unit.
#include <gtest/gtest.h>

#include "records/WUT/WUTLFTAB.h"
#include "shared/CONVERTS.h"
#include "shared/TESTLIKA.h"
#include "shared/WUTATLFA.h"
#include "shared/WUTTEHAT.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

using Counts = QList<std::pair<int, QString>>;

// Checks small helpers that either change a text in place or leave their answer in the shared
// package figures. The slot lengths fall as the slot number rises, so a search by slot order and
// one by size give different answers. Each case sets the counts anew and then calls the helper.
class PackageHelpersTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    // Lengths that do not grow with the slot: slot k is 9000 - 100k mm.
    for (int k = 1; k <= kLengthSlotCount; ++k) LengthSlots().Slot(k).length = QString::number(9000 - 100 * k);
    SetCounts({});
  }

  static void SetCounts(const Counts& counts) {
    // Blanks every slot before setting the counts of the case, so that nothing carries over.
    for (LengthSlot& s : LengthSlots().entries) s.count = "    ";
    for (const auto& [k, c] : counts) LengthSlots().Slot(k).count = c;
  }
};

TEST_F(PackageHelpersTest, SecondOrThirdColumnFlag) {
  struct Case {
    Counts counts;
    const char* flag;
  };
  // Slots 1, 4 and 43 belong to the first column and do not raise the flag, even with pieces in
  // them. A count of zero or below is the same as no pieces.
  const Case cases[] = {
      {{}, "N"},
      {{{1, "   5"}, {4, "   1"}, {43, "9999"}}, "N"},  // first column only
      {{{45, "   1"}}, "J"},
      {{{2, "   1"}}, "J"},
      {{{5, "   0"}, {6, "0000"}, {9, "  -2"}}, "N"},   // no pieces
  };
  for (const Case& c : cases) {
    SetCounts(c.counts);
    QString flag = "x";
    WUTATLFA_HasSecondOrThirdColumnCounts(flag);
    EXPECT_EQ(flag, c.flag) << c.counts.size();
  }
}

TEST_F(PackageHelpersTest, ShortestAndLongestLength) {
  struct Case {
    const char* what;
    Counts counts;
    const char* fixedLength;
    const char* shortest;
    const char* longest;
  };
  // Slot 5 is 9000 - 500 = 8500 mm and slot 40 is 5000 mm. The lowest slot in use is given as the
  // shortest, although its length is the greater. The fixed length is used when no slot holds
  // pieces, and zeros count as no length.
  const Case cases[] = {
      // By slot order, whatever the lengths themselves are.
      {"slots 5 and 40", {{5, "   2"}, {40, "   1"}}, "4200", "8500", "5000"},
      {"one slot", {{12, "   3"}}, "    ", "7800", "7800"},
      {"fixed length", {}, "4200", "4200", "4200"},
      {"fixed length of zeros", {}, "0000", "    ", "    "},
      {"no length at all", {}, "    ", "    ", "    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetCounts(c.counts);
    // The answers are kept in shared figures, so old ones are overwritten to show that each call
    // sets its own.
    WUTATLFA_PackageFigures().shortestLength = "x";
    WUTATLFA_PackageFigures().longestLength = "x";
    WUTATLFA_ShortestLength(c.fixedLength);
    WUTATLFA_LongestLength(c.fixedLength);
    EXPECT_EQ(WUTATLFA_PackageFigures().shortestLength, c.shortest);
    EXPECT_EQ(WUTATLFA_PackageFigures().longestLength, c.longest);
  }
}

TEST_F(PackageHelpersTest, ShiftedBarcodeDigits) {
  struct Case {
    QString scanned;
    QString digits;
  };
  // Each shifted sign turns into the digit on its key. Both $ and the currency sign stand for 4.
  const Case cases[] = {
      {"M!\"#$%&/()=", "M1234567890"},
      {QString("F") + QChar(0xA4) + "=!", "F401"},
      {"H123abc", "H123abc"},  // letters and digits stay
      {"", ""},
  };
  for (const Case& c : cases) {
    QString text = c.scanned;
    CONVERTS_ShiftedToDigits(text);
    EXPECT_EQ(text, c.digits);
  }
}

TEST_F(PackageHelpersTest, TextsComparedWithoutBlanks) {
  struct Case {
    const char* a;
    const char* b;
    short result;
  };
  // A result of 0 means equal and 1 different. Upper and lower case differ, and a text of blanks
  // equals an empty one.
  const Case cases[] = {
      {"SE 123 456", "SE123456", 0},
      {"se123456", "SE123456", 1},
      {"   ", "", 0},
      {"SE1234567", "SE123456", 1},
  };
  for (const Case& c : cases) {
    short result = 9;
    TESTLIKA_CompareWithoutBlanks(c.a, c.b, result);
    EXPECT_EQ(result, c.result) << c.a << " / " << c.b;
  }
}

TEST_F(PackageHelpersTest, QuantityInNineCharacters) {
  struct Case {
    const char* unit;
    const char* in;
    const char* out;
  };
  // M3 gets three decimals, LM and M2 two, ST and PK none. 99999.999 fills all nine characters,
  // leaving no room for a blank.
  const Case cases[] = {
      {"M3", "12.5", "   12.500"}, {"ST", "7", "        7"},     {"PK", "3", "        3"},
      {"LM", "1234.567", "  1234.57"}, {"M2", "", "     0.00"}, {"M3", "99999.9994", "99999.999"},
  };
  for (const Case& c : cases) {
    QString text = c.in;
    WUTTEHAT_FormatQuantity9(c.unit, text);
    EXPECT_EQ(text, c.out) << c.unit << " " << c.in;
  }
  EXPECT_TRUE(Shown().isEmpty());

  QString text = "12.5";
  // An unknown unit leaves the quantity as it was typed.
  WUTTEHAT_FormatQuantity9("KG", text);
  EXPECT_EQ(text, "12.5");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen WUTTEHAT för ENHETEN får FELAKTIG parameter!\r\n\r\nEnhet: KG"));
  short decimals = 7;
  short status = 0;
  // The unit has to be in capitals. On refusal the decimals keep the caller's 7.
  WUTTEHAT_UnitDecimals("m3", decimals, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(decimals, 7);
}

}  // namespace
