// The dimension text and code of the product heading: nominal and actual sizes by store and
// company choice, and the code variants of the company.
#include "documents/QEMSNADA.h"
#include "frame/FrameState.h"
#include "frame/SYS_FRTG.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

class DimensionTextTest : public FrameTest {};

TEST_F(DimensionTextTest, SizesByStoreAndChoice) {
  const QString dot = QString::fromUtf8("·");
  struct Case {
    const char* store;
    const char* choice;
    const char* nominal[2];
    const char* actual[2];
    QString text;
  };
  const Case cases[] = {
      {"F", "B", {" 22.0", "100.0"}, {"     ", "  0.0"}, "22*100"},
      {"H", "B", {" 25.0", "150.0"}, {" 22.0", "145.0"}, "25*150" + dot + "22*145"},
      {"H", "B", {" 25.0", "150.0"}, {" 25.0", "150.0"}, "25*150"},
      {"H", "A", {" 25.0", "150.0"}, {" 22.0", "145.0"}, "22*145"},
      {"H", "N", {" 25.0", "150.0"}, {" 22.0", "145.0"}, "25*150"},
      {"H", "X", {" 25.0", "150.0"}, {" 22.0", "145.0"}, "25*150"},
      {"F", "A", {" 25.0", "150.0"}, {" 22.0", "145.0"}, "25*150"},
      {"H", "A", {" 19.5", " 95.0"}, {" 19.0", " 95.0"}, "19*95"},
      {"H", "B", {" 19.5", " 95.0"}, {"     ", "     "}, "19.5*95"},
      {"M", "A", {" 22  ", "100  "}, {" 22  ", "100  "}, "22*100"},
  };
  for (const Case& c : cases) {
    SysFrtg().planedDimension = c.choice;
    DeliverySpecPositionRecord& p = QemLspd();
    p.storeCode = c.store;
    p.nominalThickness = c.nominal[0];
    p.nominalWidth = c.nominal[1];
    p.actualThickness = c.actual[0];
    p.actualWidth = c.actual[1];
    QString text = "old";
    QEMSNADA_DimensionText(text);
    EXPECT_EQ(text, c.text) << c.store << c.choice << c.nominal[0];
  }
  // Blank actual sizes: the loaded position now holds the nominal ones.
  QemLspd().actualThickness = "     ";
  QemLspd().actualWidth = "  8.0";
  QString text;
  QEMSNADA_DimensionText(text);
  EXPECT_EQ(QemLspd().actualThickness, " 22  ");
  EXPECT_EQ(QemLspd().actualWidth, "100  ");
}

TEST_F(DimensionTextTest, CodeVariants) {
  struct Case {
    const char* variant;
    const char* a;      // 115:7
    const char* g;      // 122:5
    const char* v;      // 128:4
    const char* digits;  // 428:1
    const char* form;    // 492:1
    const char* customer;  // 459:1
    const char* code;
  };
  const Case cases[] = {
      {"X", "1234567", "00042", "AB12", "0", "N", "N", "1234567"},
      {"X", "       ", "00042", "AB12", "0", "N", "N", "00042"},
      {"X", "       ", "00000", "AB12", "0", "N", "N", "AB12"},
      {"X", "       ", "00000", "    ", "0", "N", "N", "previous"},
      {"B", "  12345", "00042", "AB12", "4", "N", "N", "2345"},
      {"B", "  12345", "00042", "AB12", "4", "J", "N", "345"},
      {"B", "  12345", "00042", "AB12", "4", "J", "J", "2 345"},
      {"B", "  10045", "00042", "AB12", "4", "J", "N", "45"},
      {"B", "  12345", "00042", "AB12", "0", "J", "N", ""},
      {"B", "  12345", "00042", "AB12", "0", "J", "J", ""},
      {"B", "  12345", "00042", "AB12", "0", "N", "N", ""},
      {"G", "1234567", "0 042", "AB12", "0", "N", "N", "0042"},
      {"V", "1234567", "00042", "A B ", "0", "N", "N", "AB"},
      {"N", "1234567", "00042", "AB12", "0", "N", "N", ""},
      {"Q", "1234567", "00042", "AB12", "0", "N", "N", ""},
  };
  for (const Case& c : cases) {
    CompanyRecord& company = SysFrtg();
    company.productNumberChoice = c.variant;
    company.productDigits = c.digits;
    company.printFormSwitch = c.form;
    DimensionRecord& d = WutDsna();
    d.productNumberA = c.a;
    d.gtinItemReference = c.g;
    d.productNumberV = c.v;
    YafKund().productNumberForm = c.customer;
    QString code = "previous";
    QEMSNADA_DimensionCode(code);
    EXPECT_EQ(code, c.code) << c.variant << " " << c.a << " " << c.digits << c.form << c.customer;
  }
}

}  // namespace
