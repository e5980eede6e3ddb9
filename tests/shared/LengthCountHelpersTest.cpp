// The helpers of the length count: the slot recount, the fixed-length totals and their
// display with the 9.9 m3 limit, the minimum and maximum checks and the share in percent.
#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

#include "frame/FrameState.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_LFID.h"
#include "shared/JEPBVPMT.h"
#include "shared/PROCENTS.h"
#include "shared/TESTMAXV.h"
#include "shared/TESTMINV.h"
#include "shared/WUTATLFA.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

class LengthCountHelpersTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    WutLfid().tableIdentity = "0";
    // Lengths up to and including this many millimetres count as short, so slot 1 at 1800 is short
    // and slot 2 at 1900 is not.
    WutLfid().shortPieceLimit = "1800";
    // Slot k is 1700 + 100k mm long: slot 1 1800, slot 2 1900.
    for (int k = 1; k <= kLengthSlotCount; ++k) {
      LengthSlots().Slot(k).length = QString::number(1700 + 100 * k);
      // Four blanks are an unused slot.
      LengthSlots().Slot(k).count = "    ";
    }
    // The code under test finds its boxes by object name, so these names must match exactly.
    for (const char* name : {"TxtTotal", "TxtFlngd", "TxtTlngd", "TxtKorta", "TxtKlngd", "TxtNvol", "TxtNyta",
                             "TxtAvol", "TxtAyta", "TxtNtjk", "TxtNbrd", "TxtAtjk", "TxtAbrd"}) {
      // The form is the parent and deletes the box, so nothing is freed here.
      auto* t = new QLineEdit(form.get());
      t->setObjectName(name);
    }
  }
  QLineEdit* Field(const char* name) const { return form->findChild<QLineEdit*>(name); }
  // Gives both pairs of size boxes the same measures.
  void Sizes(const char* thickness, const char* width) const {
    for (const char* n : {"TxtNtjk", "TxtAtjk"}) Field(n)->setText(thickness);
    for (const char* n : {"TxtNbrd", "TxtAbrd"}) Field(n)->setText(width);
  }
};

TEST_F(LengthCountHelpersTest, RecountSumsTheSlotsAndTidiesTheirCounts) {
  // The counts are written in three ways, left-aligned, with leading zeros and with no length
  // behind them, to show that the recount reads them all as numbers.
  LengthSlots().Slot(1).count = "10  ";
  LengthSlots().Slot(2).count = "0005";
  LengthSlots().Slot(3).count = "0012";
  LengthSlots().Slot(3).length = "0000";   // a slot without length adds pieces, no metres
  QString split = "X";
  WUTATLFA_RecountLengthSlots("50", "100", "47", "95", split);
  const LengthCountSums& s = WUTATLFA_LengthCountSums();
  EXPECT_EQ(split, "N");
  // 10 + 5 + 12 pieces; the metres are 10 x 1800 + 5 x 1900 = 27500 mm, with nothing from slot 3.
  EXPECT_EQ(s.pieceSum, "27");
  EXPECT_EQ(s.millimetreSum, "27500");
  // 10 pieces at the limit and the 12 without length, since a length of 0 is also under the limit.
  // Only the first 10 add millimetres.
  EXPECT_EQ(s.shortPieceSum, "22");
  EXPECT_EQ(s.shortMillimetreSum, "18000");
  // The recount writes the counts back right-aligned in four characters and without leading zeros.
  EXPECT_EQ(LengthSlots().Slot(1).count, "  10");
  EXPECT_EQ(LengthSlots().Slot(3).count, "  12");
  // 0.05 x 0.1 x 27.5 = 0.1375, rounded to three decimals. The area uses the width alone: 0.1 x
  // 27.5.
  EXPECT_EQ(s.nominalVolume, "0.138");   // 50 x 100 mm on 27.5 m
  EXPECT_EQ(s.nominalArea, "2.75");

  // Blanking slot 3 takes away its 12 pieces from both piece sums, while the metres stay at 27.50
  // because it had none.
  LengthSlots().Slot(3).count = "    ";
  WUTATLFA_RecountLengthSlots("50", "100", "47", "95", split);
  EXPECT_EQ(s.pieceSum, "15");
  EXPECT_EQ(s.shortPieceSum, "10");
  short status = 9;
  JEPBVPMT_ShowTotals(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Field("TxtTotal")->text(), "    15");
  EXPECT_EQ(Field("TxtTlngd")->text(), "   27.50");
  EXPECT_EQ(Field("TxtKorta")->text(), "    10");
  EXPECT_EQ(Field("TxtKlngd")->text(), "   18.00");
}

TEST_F(LengthCountHelpersTest, FixedLengthTotalsAndTheVolumeLimit) {
  Sizes(" 50.0", "100.0");
  Field("TxtFlngd")->setText("3000");
  Field("TxtTotal")->setText("100");
  QString split = "N";
  JEPBVPMT_ComputeFixedLengthTotals(split);
  const LengthCountSums& s = WUTATLFA_LengthCountSums();
  // 100 pieces of 3000 mm. At 50 x 100 mm these 300 m make the 1.500 m3 and 30.00 m2 checked
  // below.
  EXPECT_EQ(s.millimetreSum, "300000");
  EXPECT_EQ(Field("TxtTlngd")->text(), "  300.00");
  // With one fixed length there is no division into short and long pieces, and the sum stays
  // blank.
  EXPECT_EQ(s.shortPieceSum, "");
  short status = 9;
  JEPBVPMT_ShowTotals(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Field("TxtNvol")->text(), " 1.500");
  EXPECT_EQ(Field("TxtNyta")->text(), " 30.00");

  // 50 x 100 mm: 1980 m is exactly 9.9 m3, one metre more is over.
  struct Case {
    const char* pieces;
    short status;
  };
  // 660 pieces of 3 m are 1980 m, exactly at the limit and accepted. 661 pieces are 1983 m or
  // 9.915 m3, the figure in the message.
  for (const Case& c : {Case{"660", 0}, Case{"661", 1}}) {
    SCOPED_TRACE(c.pieces);
    dialogs::Clear();
    // A marker: over the limit the volume box must not be written, so it still reads "keep".
    Field("TxtNvol")->setText("keep");
    Field("TxtTotal")->setText(c.pieces);
    JEPBVPMT_ComputeFixedLengthTotals(split);
    JEPBVPMT_ShowTotals(status);
    EXPECT_EQ(status, c.status);
    if (c.status == 0) {
      EXPECT_EQ(Field("TxtNvol")->text(), " 9.900");
      EXPECT_TRUE(Shown().isEmpty());
    } else {
      EXPECT_EQ(Field("TxtNvol")->text(), "keep");
      // The maximum check shows its own message first, and the totals add a second one on what to
      // adjust.
      ASSERT_EQ(Shown().size(), 2);
      EXPECT_EQ(Shown()[0].text, U("Värdet '9.915' är STÖRRE än '9.9' som MAX-värde!\r\n\r\nTyp: N"));
      EXPECT_EQ(Shown()[1].text, U("Gör JUSTERING av FÄLTEN för LÄNGDER till VIRKES-paketet!\r\n\r\n"
                                   "Notera LÄNGDERNAS angivna ANTALS-uppgifter!"));
      EXPECT_EQ(Shown()[1].level, 2);
    }
  }

  // No pieces: nothing shown.
  WUTATLFA_LengthCountSums().pieceSum = "0";
  Field("TxtTotal")->setText("same");
  JEPBVPMT_ShowTotals(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Field("TxtTotal")->text(), "same");
}

TEST_F(LengthCountHelpersTest, MinimumAndMaximumChecks) {
  struct Case {
    bool maximum;
    const char* value;
    const char* limit;
    const char* type;
    short status;
    const char* message;
  };
  // Type "N" compares as numbers, so the blank in " 500" does not matter; type "A" compares as
  // text. A value equal to the limit passes in both directions. Another type is refused with
  // status 1, even where value and limit are equal.
  const Case cases[] = {
      {false, "499", "500", "N", 1, "Värdet '499' är MINDRE än '500' som MIN-värde!\r\n\r\nTyp: N"},
      {false, " 500", "500", "N", 0, ""},
      {false, "B", "A", "A", 0, ""},
      {false, "A", "B", "A", 1, "Värdet 'A' är MINDRE än 'B' som MIN-värde!\r\n\r\nTyp: A"},
      {false, "1", "1", "X", 1, "Modulen TESTMINV för MINVÄRDE får FELAKTIG parameter!\r\n\r\nTypen: X"},
      {true, " 9.9", "9.9", "N", 0, ""},
      {true, "9.901", "9.9", "N", 1, "Värdet '9.901' är STÖRRE än '9.9' som MAX-värde!\r\n\r\nTyp: N"},
      {true, "A", "A", "A", 0, ""},
      {true, "B", "A", "A", 1, "Värdet 'B' är STÖRRE än 'A' som MAX-värde!\r\n\r\nTyp: A"},
      {true, "1", "1", "X", 1, "Modulen TESTMAXV för MAXVÄRDE får FELAKTIG parameter!\r\n\r\nTypen: X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    dialogs::Clear();
    short status = 9;
    if (c.maximum) TESTMAXV_CheckMaximum(c.value, c.limit, c.type, status);
    else TESTMINV_CheckMinimum(c.value, c.limit, c.type, status);
    EXPECT_EQ(status, c.status);
    if (*c.message) {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, U(c.message));
      // A broken limit is shown as a box, while a wrong type, an error of the calling code, comes
      // as another kind of dialog.
      EXPECT_EQ(Shown()[0].kind == DialogKind::Box, QString(c.type) != "X");
    } else {
      EXPECT_TRUE(Shown().isEmpty());
    }
  }
}

TEST_F(LengthCountHelpersTest, PartOfWhole) {
  struct Case {
    const char* part;
    const char* whole;
    const char* result;
  };
  // 25 of 200 is 12.5 percent. A whole of zero cannot be divided by, so the result is 999.999 with
  // the sign of the part, or 0 when the part is zero too. A decimal comma and leading blanks are
  // accepted: " 1,5" of 3 is 50.
  const Case cases[] = {{"25", "200", "12.5"}, {"5", "0", "999.999"}, {"-5", " 0,0", "-999.999"},
                        {"0", "0", "0"}, {" 1,5", "3", "50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    QString result = "x";
    short status = 9;
    PROCENTS_PartOfWhole(c.part, c.whole, result, status);
    EXPECT_EQ(result, c.result);
    // A whole of zero is no error either: the caller sees it only in the result.
    EXPECT_EQ(status, 0);
  }
}

}  // namespace
