// The contract chain's hand-over places: each transition of the chain writes its parameter,
// call-off code, line-4 text and free text into their columns, and keeps what it does not name.
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "shared/ContractChain.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

const QString kLinkArea = "C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT";

// Each check follows the same path: Receive fills the link area, chain::Write changes the places
// of one hand-over, and WriteAndRead stores the area and cuts the places out of the file again.
class ContractChainTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
  }
  // What a step received: contract 004500, call-off 002, position 005, code "Q" in column 64
  // (no step takes it from there), the product with a dimension, the units and their tail.
  void Receive() {
    LinkAreaRecord& r = LinkArea();
    // Starts from an empty record, so nothing from an earlier row survives in a field that is not
    // set here.
    r = LinkAreaRecord();
    r.programToStart = "VEK00205";
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "001";
    // Contract in columns 1 to 6, call-off in 7 to 9 and position in 10 to 12, padded to the full
    // 60 columns.
    r.parameter = Fit("004500002005", 60);
    r.parameterKind = "Q";
    r.returnCode = "U";
    r.freeText = "M3M31rest";
    r.homeProgram = "VEK00000";
    // Species S, quality 02, execution UTF01 and moisture AA, followed by the ten digits of the
    // dimension.
    r.extraParameter = "S02UTF01AA0002500100";
    r.returnToProgram = "VEK00201";
  }
  struct Written {
    QString program, parameter, code, returnCode, freeText, line4, line5;
  };
  // The file is checked instead of the record in memory, because the next program of the chain
  // gets its data from there.
  Written WriteAndRead() {
    short status = 9;
    LINKAREA_Write(status);
    EXPECT_EQ(status, 0);
    const QStringList lines = ws->ReadLines(kLinkArea);
    // A file that is too short gives empty fields, so the comparisons fail without an index going
    // out of range.
    if (lines.size() < 5) return {};
    return {Cut(lines[0], 27, 8), Cut(lines[2], 4, 60), Cut(lines[2], 64, 1), Cut(lines[2], 68, 1),
            lines[2].mid(68),     lines[3].mid(8).section('/', 0, 0), lines[4]};
  }
};

TEST_F(ContractChainTest, ReadersTakeTheirPlaces) {
  Receive();
  EXPECT_EQ(chain::Contract(), "004500");
  EXPECT_EQ(chain::CallOff(), "002");
  EXPECT_EQ(chain::Position(), "005");
  EXPECT_EQ(chain::ProductCodes(), "S02UTF01AA");
  EXPECT_EQ(chain::Species() + "|" + chain::Quality() + "|" + chain::Execution() + "|" + chain::Moisture(),
            "S|02|UTF01|AA");
  EXPECT_EQ(chain::Dimension(), "0002500100");
  // The units are the first five characters of the free text, and "rest" is left out.
  EXPECT_EQ(chain::Units(), "M3M31");
}

// A member left out of a hand-over keeps the received place, while an empty string clears it.
// ForwardCallOff passes the call-off on with code J and gives three blanks with code N, so the
// position keeps its columns: "004500   005".
TEST_F(ContractChainTest, EveryTransitionWritesItsPlacesAndKeepsTheRest) {
  using chain::ForwardCallOff;
  using chain::Parameter;
  const QString codes = "S02UTF01AA";
  const QString product = codes + "0002500100";
  struct Row {
    const char* from;
    // Only the program is always given. The [ÅTER] of VEK00205 names nothing else, so all its
    // other places must come through as received.
    chain::HandOver handOver;
    QString parameter, code, line4, freeText;
  };
  // The received places, as they pass through when a transition keeps them.
  const QString p = Fit("004500002005", 60), code = "Q", line4 = product, free = "M3M31rest";
  const Row rows[] = {
      {"VEK00200 [Nästa], code N", {"VEK00201", Parameter("004500", ForwardCallOff("002", "N")), "N", ""},
       Fit("004500", 60), "N", "", free},
      {"VEK00200 [Nästa], code J", {"VEK00201", Parameter("004500", ForwardCallOff("002", "J")), "J", ""},
       Fit("004500002", 60), "J", "", free},
      {"VEK00201 [Tillägg]", {"VEK00205", Parameter("004500", "002"), "J", ""}, Fit("004500002", 60), "J", "", free},
      {"VEK00205 [Nästa]", {"VEK00206", Parameter("004500", ForwardCallOff("002", "N"), "006"), "N", ""},
       Fit("004500   006", 60), "N", "", free},
      {"VEK00205 [ÅTER]", {"VEK00201"}, p, code, line4, free},
      {"VEK00206 [Nästa]", {"VEK00207", Parameter("004500", ForwardCallOff("002", "J"), "005"), "J", codes},
       Fit("004500002005", 60), "J", codes, free},
      {"VEK00206 [ÅTER], head not read", {"VEK00205", Parameter("004500", "002"), " ", ""}, Fit("004500002", 60), " ",
       "", free},
      {"VEK00207 [Nästa]",
       {"VEK00208", Parameter("004500", ForwardCallOff("002", "N"), "005"), "N", product, "LMM30"},
       Fit("004500   005", 60), "N", product, "LMM30"},
      {"VEK00207 [ÅTER]", {"VEK00205", Parameter("004500", "002"), "J", ""}, Fit("004500002", 60), "J", "", free},
      {"VEK00208 [Nästa]", {"VEK00209", Parameter("004500", ForwardCallOff("002", "J"), "005"), "J"},
       Fit("004500002005", 60), "J", line4, free},
      {"VEK00208 [ÅTER]", {"VEK00207", Parameter("004500", "002", "005"), "J", codes, ""}, Fit("004500002005", 60),
       "J", codes, ""},
      {"VEK00209 [OK]", {"VEK00201", Parameter("004500", ForwardCallOff("002", "J")), "J", "", ""},
       Fit("004500002", 60), "J", "", ""},
      {"VEK00209 [ÅTER]", {"VEK00208", Parameter("004500", "002", "005"), "J"}, Fit("004500002005", 60), "J", line4,
       free},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.from);
    // Needed for every row, since chain::Write changes the shared link area.
    Receive();
    chain::Write(row.handOver);
    const Written w = WriteAndRead();
    EXPECT_EQ(w.program, row.handOver.program);
    EXPECT_EQ(w.parameter, row.parameter);
    EXPECT_EQ(w.code, row.code);
    EXPECT_EQ(w.line4, row.line4);
    EXPECT_EQ(w.freeText, row.freeText);
    // Never named by the chain: return code and line 5 pass through.
    EXPECT_EQ(w.returnCode, "U");
    EXPECT_TRUE(w.line5.startsWith("VEK00201")) << w.line5.toStdString();
  }
}

}  // namespace
