// The goods-requirement field of a delivery-details form: its colours by code, and the goods
// text read from the two registered parts of the code in the customer's language.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "frame/Colors.h"
#include "records/MOF/MOF_DATA.h"
#include "shared/FILDATAT.h"
#include "shared/SYSLGKTF.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::TestForm;
using vek::test::Workstation;

namespace {

// Tests two routines that work on the form's TxtGkrav field: one colours it by its code, the other
// reads the matching goods texts from the shipping-code file into TxtGtext. Open() prepares both
// by writing three records, starting the form and opening the file on kChannel. Code 3 has its two
// records, G113 and G213, while code 4 has only G114.
constexpr short kChannel = 2;

QString Code(const QString& key, const QString& name) {
  return RecordText(kShippingCodeRecordLength, {{1, key}, {17, Fit(name, 20)}});
}

// The object names matter as well as the members: the routines under test get no form or widget as
// an argument.
class GoodsForm : public TestForm {
 public:
  GoodsForm() {
    TxtGkrav = new QLineEdit(this);
    TxtGkrav->setObjectName("TxtGkrav");
    TxtGtext = new QLineEdit(this);
    TxtGtext->setObjectName("TxtGtext");
  }
  QLineEdit* TxtGkrav;
  QLineEdit* TxtGtext;
};

class GoodsTextTest : public FrameTest {
 protected:
  GoodsForm& Open() {
    ws->CreateDataFile(Workstation::DataPath("\\MOF\\MOF-DATA.BTR"), kShippingCodeRecordLength,
                       kShippingCodeKeyLength,
                       {Code("G113", "Torkat  virke"), Code("G213", "enligt   avtal"), Code("G114", "Hyvlat")});
    auto own = std::make_unique<GoodsForm>();
    // The plain pointer is taken before the move, because ownership of the form passes to
    // StartForm.
    GoodsForm* f = own.get();
    StartForm(std::move(own));
    ReadSettings();
    short status = 1;
    MOF_DATA_Open(kChannel, status);
    EXPECT_EQ(status, 0);
    return *f;
  }
};

TEST_F(GoodsTextTest, FieldColoursByCode) {
  GoodsForm& f = Open();
  struct Case {
    const char* code;
    quint32 fore, back;
  };
  // One field serves all cases in turn, so "0" after "N" also shows that the text colour goes back
  // from white to black.
  for (const Case& c : {Case{" ", color::kBlack, 0xD3D3D3}, Case{"", color::kBlack, 0xD3D3D3},
                        Case{"N", color::kWhite, color::kDarkRed}, Case{"0", color::kBlack, 0xEBEDCD},
                        Case{"3", color::kBlack, 0xC0FFFF}}) {
    SCOPED_TRACE(c.code);
    f.TxtGkrav->setText(c.code);
    SYSLGKTF_ColourGoodsField();
    EXPECT_EQ(ForeColor(f.TxtGkrav), c.fore);
    EXPECT_EQ(BackColor(f.TxtGkrav), c.back);
  }
}

TEST_F(GoodsTextTest, BothPartsMakeTheTextAndAMissingPartIsReported) {
  GoodsForm& f = Open();
  short status = 9;
  f.TxtGkrav->setText("3");
  FILDATAT_ReadGoodsTexts(kChannel, "1", status);
  EXPECT_EQ(status, 0);
  // Each pair of blanks becomes one: 20 + 1 + 20 characters with runs of 2, 8, 3 and 6 blanks.
  EXPECT_EQ(f.TxtGtext->text(), "Torkat virke    enligt  avtal   ");
  EXPECT_TRUE(Shown().isEmpty());

  f.TxtGkrav->setText("4");
  f.TxtGtext->clear();
  FILDATAT_ReadGoodsTexts(kChannel, "1", status);
  EXPECT_EQ(status, 1);
  // The part that was found is shown alone and keeps its full padding of 14 blanks, so the pairs
  // are not shortened here.
  EXPECT_EQ(f.TxtGtext->text(), Fit("Hyvlat", 20));
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.contains("'4' för 'G21'")) << Shown()[0].text.toStdString();

  // "0" and "N" read nothing and leave the status.
  for (const char* code : {"0", "N"}) {
    f.TxtGkrav->setText(code);
    status = 7;
    FILDATAT_ReadGoodsTexts(kChannel, "1", status);
    EXPECT_EQ(status, 7);
  }
  EXPECT_EQ(Shown().size(), 1);
}

}  // namespace
