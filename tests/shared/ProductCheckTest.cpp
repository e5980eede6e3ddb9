// Whether a product fits its amount field: the limit by integer and decimal digits, the
// sign not counted, the refusal and the parameter message.
#include <gtest/gtest.h>

#include "shared/TESTMAXT.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;

// Two number texts are multiplied and the result is held against the largest number the given
// digits can write, so 3 and 2 allow 999.99. Check presets the status to 9, which is neither
// outcome, and returns what the call sets. The two texts go by reference because the call may
// rewrite them, so each test passes variables of its own and looks at them afterwards.
class ProductCheckTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
  short Check(QString& a, QString& b, short integerDigits, short decimals) {
    short status = 9;
    TESTMAXT_CheckProduct(a, b, integerDigits, decimals, status);
    return status;
  }
};

TEST_F(ProductCheckTest, ProductsWithinTheLimitFit) {
  const struct {
    const char* a, *b;
    short integerDigits, decimals;
    // The texts as they stand after the call: outer blanks are gone and a comma has become a
    // point, while "abc" stays as it is and counts as 0.
    const char* a2, *b2;
  } cases[] = {
      {"12.5", "8", 3, 2, "12.5", "8"},                      // 100 within 999.99
      {"999.99", "1", 3, 2, "999.99", "1"},                  // on the limit
      {"-25", " 39.9 ", 3, 2, "-25", "39.9"},                // -997.5: the sign does not count
      {"12,5", "8", 3, 2, "12.5", "8"},                      // a decimal comma comes back a point
      {"100000", "99999.99", 10, 2, "100000", "99999.99"},   // 9999999000
      {"0.5", "1.9", 0, 2, "0.5", "1.9"},                    // 0.95 within 0.99
      {"", "abc", 10, 2, "", "abc"},                         // no numbers: 0
  };
  for (const auto& c : cases) {
    QString a = c.a, b = c.b;
    EXPECT_EQ(Check(a, b, c.integerDigits, c.decimals), 0) << c.a << " x " << c.b;
    EXPECT_EQ(a, c.a2);
    EXPECT_EQ(b, c.b2);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ProductCheckTest, ProductsBeyondTheLimitAreRefused) {
  const QString pb = "\r\n\r\n";
  const struct {
    const char* a, *b;
    short integerDigits, decimals;
    // The message quotes the rewritten texts, so "1 000" appears as 1000. The product is shown
    // without sign or empty decimals: -100000 times 100000.00 reads 10000000000.
    QString text;
  } cases[] = {
      {"25", "40", 3, 2,
       QString::fromUtf8("Talet 25 gånger 40 är STÖRRE än MAX tillåtet!") + pb +
           QString::fromUtf8("Beräknat TOTAL-värde: 1000") + pb + QString::fromUtf8("Tillåtet MAX-värde: 999.99")},
      {"-100000", "100000.00", 10, 2,
       QString::fromUtf8("Talet -100000 gånger 100000.00 är STÖRRE än MAX tillåtet!") + pb +
           QString::fromUtf8("Beräknat TOTAL-värde: 10000000000") + pb +
           QString::fromUtf8("Tillåtet MAX-värde: 9999999999.99")},
      {"1 000", "1", 3, 0,
       QString::fromUtf8("Talet 1000 gånger 1 är STÖRRE än MAX tillåtet!") + pb +
           QString::fromUtf8("Beräknat TOTAL-värde: 1000") + pb + QString::fromUtf8("Tillåtet MAX-värde: 999")},
      {"999.995", "1", 3, 2,  // rounded to the cent first
       QString::fromUtf8("Talet 999.995 gånger 1 är STÖRRE än MAX tillåtet!") + pb +
           QString::fromUtf8("Beräknat TOTAL-värde: 1000") + pb + QString::fromUtf8("Tillåtet MAX-värde: 999.99")},
  };
  for (const auto& c : cases) {
    // Emptied for each row, so the single message counted below belongs to this row.
    dialogs::Clear();
    QString a = c.a, b = c.b;
    EXPECT_EQ(Check(a, b, c.integerDigits, c.decimals), 1) << c.a;
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 2);
    EXPECT_EQ(Shown()[0].text, c.text);
  }
}

TEST_F(ProductCheckTest, NoDigitsAtAllIsABadParameter) {
  QString a = "12,5", b = " 8";
  // No integer digits is allowed as long as there are decimals, as 0 and 2 gave a limit of 0.99
  // above; 0 and 0 is refused.
  EXPECT_EQ(Check(a, b, 0, 0), 1);
  EXPECT_EQ(a, "12,5");  // not normalised
  EXPECT_EQ(b, " 8");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  // The parameters are tested before the texts are rewritten, so the message quotes them as given:
  // the second blank before 8 is part of the text.
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen TESTMAXT för KONTROLL får FELAKTIG parameter!\r\n\r\n"
                                               "InTalet1: 12,5\r\n\r\nInTalet2:  8\r\n\r\nHelTal: 0\r\n\r\n"
                                               "DecTal: 0"));
}

}  // namespace
