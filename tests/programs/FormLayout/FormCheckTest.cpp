// The form check itself, on small forms built for it: a clean pad passes; a key under another
// button, a touch target under a label in any part, a cut caption, a cut value and a control
// out of its form are each named with their figures; of two controls stacked on purpose only
// the visible one counts.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

#include "frame/Colors.h"
#include "frame/FormControls.h"
#include "frame/FormStyle.h"
#include "tests/programs/FormLayout/FormCheck.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {
namespace {

class FormCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    form_ = std::make_unique<QWidget>();
    form_->resize(Px(6000), Px(4000));
  }
  QPushButton* Key(const char* name, const QString& caption, int left, int top) {
    return NewButton(form_.get(), name, caption, QFont("Arial", 18, QFont::Bold), left, top, 900, 900);
  }
  QStringList Check() {
    form_->show();
    return CheckForm(form_.get(), "TESTFORM");
  }
  std::unique_ptr<QWidget> form_;
};

TEST_F(FormCheckTest, CleanPadPasses) {
  Key("CmdNmr_7", "7", 180, 180);
  Key("CmdNmr_8", "8", 1080, 180);
  NewLabel(form_.get(), "Label1", "Kundidentitet:", QFont("Arial", 10, QFont::Bold), 180, 1200, 1900, 350);
  EXPECT_TRUE(Check().isEmpty()) << Check().join('\n').toStdString();
}

TEST_F(FormCheckTest, CoveredKeyAndCutTextsAreNamed) {
  Key("CmdNmr_0", "0", 180, 180);
  NewButton(form_.get(), "CmdSudda", "Rensa", QFont("Calibri", 14, QFont::Bold), 500, 180, 1800, 900);
  NewLabel(form_.get(), "RubText", "Tryck [0] till [9] för gällande identitet", QFont("Arial", 10, QFont::Bold), 180,
           1200, 1500, 350);
  auto* value = new QLineEdit(form_.get());
  value->setObjectName("TxtNmmr");
  value->setFont(QFont("Courier New", 12, QFont::Bold));
  value->setMaxLength(6);
  SetTwipsGeometry(value, 180, 1800, 700, 420);
  EXPECT_TRUE(FillWidest(form_.get(), "TESTFORM", {{"TxtNmmr", Digits(6)}}).isEmpty());
  EXPECT_EQ(value->text(), "000000");
  Key("CmdNmr_9", "9", 5500, 2500);

  const QStringList findings = Check();
  ASSERT_EQ(findings.size(), 4) << findings.join('\n').toStdString();
  EXPECT_TRUE(findings.contains("TESTFORM: CmdNmr_9 (366,166 60x60) lies outside its form (0,0 400x266)"))
      << findings.join('\n').toStdString();
  EXPECT_TRUE(findings.filter(QRegularExpression("^TESTFORM: RubText cuts its text \"Tryck \\[0\\] till \\[9\\] för "
                                                 "gällande identitet\": \\d+ px of text in 100 px \\(Liberation Sans 10 "
                                                 "bold\\)$"))
                  .size() == 1)
      << findings.join('\n').toStdString();
  EXPECT_EQ(findings.filter(QRegularExpression("^TESTFORM: TxtNmmr cuts its text \"000000\": \\d+ px of text in \\d+ px "
                                               "\\(Liberation Mono 12 bold\\)$"))
                .size(),
            1)
      << findings.join('\n').toStdString();
  EXPECT_TRUE(findings.contains("TESTFORM: CmdSudda (33,12 120x60) covers the centre of CmdNmr_0 (12,12 60x60)"))
      << findings.join('\n').toStdString();
}

// A band laid over the bottom edge of a key, a field and a list leaves their centres free, and
// still a finger there lands on the band: each is named. Beneath them, as the frame puts
// labels, the band passes. Two fields of a grid sharing their border line pass.
TEST_F(FormCheckTest, ALabelOverAnyPartOfATouchTargetIsNamed) {
  Key("CmdKlar", "OK", 180, 180);
  auto* above = new QLineEdit(form_.get());
  above->setObjectName("TxtAntal_1");
  SetTwipsGeometry(above, 1500, 240, 1200, 435);
  auto* field = new QLineEdit(form_.get());
  field->setObjectName("TxtNmmr");
  SetTwipsGeometry(field, 1500, 660, 1200, 420);
  auto* list = new QComboBox(form_.get());
  list->setObjectName("CboTjck");
  SetTwipsGeometry(list, 3000, 660, 1200, 420);
  NewLabel(form_.get(), "Mb", QString(), QFont("Arial", 12, QFont::Bold), 0, 960, 6000, 480);

  const QStringList findings = Check();
  const QString all = findings.join('\n');
  EXPECT_EQ(findings.size(), 3) << all.toStdString();
  for (const char* finding : {"TESTFORM: Mb (0,64 400x32) covers CmdKlar (12,12 60x60) in (12,64 60x8)",
                              "TESTFORM: Mb (0,64 400x32) covers TxtNmmr (100,44 80x28) in (100,64 80x8)",
                              "TESTFORM: Mb (0,64 400x32) covers CboTjck (200,44 80x28) in (200,64 80x8)"})
    EXPECT_TRUE(findings.contains(finding)) << finding << "\n" << all.toStdString();

  LabelsBeneath(form_.get());
  EXPECT_TRUE(Check().isEmpty()) << Check().join('\n').toStdString();
}

// A value label laid out for the short values a test shows passes empty; only its field's full
// width shows it cut. A value control without its field, a name the form lacks, a value label
// under a key and one reaching out of its form, shown or hidden for now, are named too.
TEST_F(FormCheckTest, ValueControlsAreMeasuredAtTheirFieldsFullWidth) {
  QLabel* name = NewLabel(form_.get(), "LblKnamn", QString(), QFont("Arial", 11, QFont::Bold), 180, 180, 2800, 350);
  NewLabel(form_.get(), "LblIdent", QString(), QFont("Arial", 11, QFont::Bold), 180, 700, 1500, 350);
  NewLabel(form_.get(), "LblDatum", QString(), QFont("Arial", 11, QFont::Bold), 180, 1200, 1500, 350);
  NewLabel(form_.get(), "LblVecka", QString(), QFont("Arial", 11, QFont::Bold), 3000, 700, 500, 350);
  NewLabel(form_.get(), "LblOrt", QString(), QFont("Arial", 11, QFont::Bold), 5600, 1700, 1500, 350);
  // shown at times only, and then out of the form
  NewLabel(form_.get(), "LblBokat", QString(), QFont("Arial", 11, QFont::Bold), 180, 3800, 1500, 350)->hide();
  name->setText(QString::fromUtf8("Norrsågen AB"));
  EXPECT_TRUE(Check().filter("LblKnamn").isEmpty()) << Check().join('\n').toStdString();
  Key("CmdNmr_1", "1", 180, 1100)->show();

  QStringList findings = FillWidest(form_.get(), "TESTFORM",
                                    {{"LblKnamn", Ns(30)},
                                     {"LblIdent", Digits(6)},
                                     {"LblDatum", Digits(6)},
                                     {"LblOrt", Ns(5)},
                                     {"LblBokat", Digits(6)},
                                     {"LblGata", Ns(30)}});
  EXPECT_EQ(name->text(), Ns(30));
  findings += Check();
  const QString all = findings.join('\n');
  EXPECT_EQ(findings.filter(QRegularExpression("^TESTFORM: LblKnamn cuts its text \"N{30}\": \\d+ px of text in 186 px "
                                               "\\(Liberation Sans 11 bold\\)$"))
                .size(),
            1)
      << all.toStdString();
  EXPECT_TRUE(findings.contains("TESTFORM: LblVecka shows a value the check cannot size: give it its field"))
      << all.toStdString();
  EXPECT_TRUE(findings.contains("TESTFORM: LblGata is in the table of values but is no value control of the form"))
      << all.toStdString();
  EXPECT_TRUE(findings.contains("TESTFORM: CmdNmr_1 (12,73 60x60) covers the centre of LblDatum (12,80 100x23)"))
      << all.toStdString();
  EXPECT_EQ(findings.filter(QRegularExpression("^TESTFORM: LblOrt \\(373,\\d+ \\d+x\\d+\\) lies outside its form \\(0,0 "
                                               "400x266\\)$"))
                .size(),
            1)
      << all.toStdString();
  EXPECT_EQ(findings.filter(QRegularExpression("^TESTFORM \\(hidden\\): LblBokat \\(12,\\d+ \\d+x\\d+\\) lies outside its "
                                               "form \\(0,0 400x266\\)$"))
                .size(),
            1)
      << all.toStdString();
  EXPECT_EQ(findings.size(), 6) << all.toStdString();
}

TEST_F(FormCheckTest, OnlyTheVisibleOneOfStackedControlsCounts) {
  Key("CmdNmr_1", "1", 180, 180);
  QPushButton* other = Key("CmdNmr_2", "2", 180, 180);
  EXPECT_EQ(Check().size(), 1) << Check().join('\n').toStdString();
  other->hide();
  EXPECT_TRUE(Check().isEmpty()) << Check().join('\n').toStdString();
}

}  // namespace
}  // namespace vek::test
