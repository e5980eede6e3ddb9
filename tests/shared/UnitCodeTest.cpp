// The customer's unit codes: defaults for codes outside 0-4, their unit texts, the
// corrected codes kept for the next write of the extra record, and their labels.
#include <QLabel>
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "platform/FixedText.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/YAFPREHK.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;

class UnitForm : public TestForm {
 public:
  UnitForm() {
    for (const char* name : {"LblEhkod", "LblAtenh", "LblPskod", "LblPsenh", "LblFpkod"})
      (new QLabel(this))->setObjectName(name);
  }
};

class UnitCodeTest : public FrameTest {
 protected:
  // The extra record as read: the record buffer with the two codes, unpacked.
  static void ReadExtra(const QString& first, const QString& second) {
    QString record(kCustomerExtraRecordLength, QChar('x'));
    Put(record, 308, 1, first);
    Put(record, 309, 1, second);
    RecordBuffer() = record;
    YAF_XTRA_Unpack();
  }
  QString Label(const char* name) const { return form->findChild<QLabel*>(name)->text(); }
};

TEST_F(UnitCodeTest, CodesOutsideZeroToFourTakeTheirDefaults) {
  struct Case {
    const char* first;
    const char* second;
    const char* firstCode;
    const char* firstText;
    const char* secondCode;
    const char* secondText;
  };
  const Case cases[] = {
      {" ", " ", "4", "PK", "1", "LM"}, {"3", "0", "3", "M3", "0", "ST"}, {"5", "A", "4", "PK", "1", "LM"},
      {"2", "4", "2", "M2", "4", "PK"}, {"1", "9", "1", "LM", "1", "LM"}, {"/", ":", "4", "PK", "1", "LM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.first << "' '" << c.second << "'");
    ReadExtra(c.first, c.second);
    QString firstText = "?", secondText = "?", firstCode = "?", secondCode = "?";
    YAFPREHK_UnitCodes(firstText, secondText, firstCode, secondCode);
    EXPECT_EQ(firstCode, c.firstCode);
    EXPECT_EQ(firstText, c.firstText);
    EXPECT_EQ(secondCode, c.secondCode);
    EXPECT_EQ(secondText, c.secondText);
    // The corrections stay in the record, so the next write of it carries them.
    YAF_XTRA_Pack();
    EXPECT_EQ(Cut(RecordBuffer(), 308, 2), QString(c.firstCode) + c.secondCode);
    EXPECT_EQ(Cut(RecordBuffer(), 307, 1), "x");
    EXPECT_EQ(Cut(RecordBuffer(), 310, 1), "x");
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(UnitCodeTest, ShownBesideTheCustomersCode) {
  StartForm(std::make_unique<UnitForm>());
  YafKund().priceClass = "3";
  ReadExtra("A", "2");
  QString firstText, secondText, firstCode, secondCode;
  YAFPREHK_UnitCodes(firstText, secondText, firstCode, secondCode);
  YAFPREHK_ShowUnitCodes(firstText, secondText, firstCode, secondCode);
  EXPECT_EQ(Label("LblFpkod"), "3");
  EXPECT_EQ(Label("LblEhkod"), "4");
  EXPECT_EQ(Label("LblAtenh"), "PK");
  EXPECT_EQ(Label("LblPskod"), "2");
  EXPECT_EQ(Label("LblPsenh"), "M2");
}

}  // namespace
