// The check of a quality code after its read: flags and digits brought into range.
#include <gtest/gtest.h>

#include "frame/SYS_FRTG.h"
#include "records/WUT/WUTTKTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

// The fixture needs no file or channel, because the check works on the record in memory, which the
// test fills by hand.
class QualityCodeCheckTest : public FrameTest {};

TEST_F(QualityCodeCheckTest, FieldsTakeTheirDefaults) {
  // The inputs come first, with the company setting as the last of them, then the outputs in the
  // same field order without it.
  struct Case {
    const char* what;
    QString in126, in127, in128, in129, in131, in133, in134, company;
    QString out126, out127, out128, out129, out131, out133, out134;
  };
  // The quality code is "O1" in each case, so the negative "-5" and "-1" are seen to be replaced
  // by the record's own code, while blanks and "00" stay. Field 127 depends on the company: "1" is
  // kept with setting "2" but becomes "0" with setting "0".
  const Case cases[] = {
      {"blanks", " ", " ", " ", "  ", "  ", " ", " ", "2", "0", "2", "N", "  ", "  ", "J", "N"},
      {"kept", "7", "1", "J", "07", "99", "N", "J", "2", "7", "1", "J", "07", "99", "N", "J"},
      {"out of range", "A", "3", "x", "-5", "-1", "n", "?", "2", "0", "2", "N", "O1", "O1", "J", "N"},
      {"company without the setting", "0", "1", "N", "00", "0 ", "J", "N", "0", "0", "0", "N", "00", "0 ", "J", "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The check changes the module's record in place, so the tested fields are filled anew in each
    // round; otherwise the results of the case before would be the input.
    QualityCodeRecord& r = WutKtkd();
    r.qualityCode = "O1";
    r.digit126 = c.in126;
    r.digit127 = c.in127;
    r.machineGraded = c.in128;
    r.digits129 = c.in129;
    r.contractCode = c.in131;
    r.showOnInvoice = c.in133;
    r.flag134 = c.in134;
    // The setting is read during the check and so has to be in place before the call.
    SysFrtg().logoCode = c.company;
    WUTTKTKD_CheckRecord();
    EXPECT_EQ(r.digit126, c.out126);
    EXPECT_EQ(r.digit127, c.out127);
    EXPECT_EQ(r.machineGraded, c.out128);
    EXPECT_EQ(r.digits129, c.out129);
    EXPECT_EQ(r.contractCode, c.out131);
    EXPECT_EQ(r.showOnInvoice, c.out133);
    EXPECT_EQ(r.flag134, c.out134);
  }
}

}  // namespace
