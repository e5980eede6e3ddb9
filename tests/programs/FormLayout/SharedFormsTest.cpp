// The touch-form check on the forms every program shares: the message form of both builds at
// each level, the question form of both builds with two and three buttons, the information and
// timed message forms, each laid out for a long text of wide letters and for one of many
// lines, and the identity keyboard filled with an identity of its full length.
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>
#include <functional>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/MSFORM.h"
#include "shared/EXTRA1.h"
#include "shared/PIFORM.h"
#include "shared/PILOADER.h"
#include "shared/PMFORM.h"
#include "shared/PMLOADER.h"
#include "shared/QTFORM.h"
#include "shared/QUESTION.h"
#include "tests/programs/FormLayout/FormCheck.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {
namespace {

// Lines as long as the forms take them, and a short one; many lines, where a line step short of
// the font's own falls furthest behind; and one short line, where a form is at its least width.
const QString kText = Digits(40) + "\r\n" + QString::fromUtf8("Ändringen är SPARAD!") + "\r\n\r\nOK";
const QString kManyLines = QStringList(15, Digits(40)).join("\r\n");
const QString kShort = "OK";
const struct {
  const char* suffix;
  const QString& text;
} kTexts[] = {{"", kText}, {"_lines", kManyLines}, {"_short", kShort}};

// A message form's value controls: the message itself (the text each test shows, as the form
// laid it out) and the timed message's fixed line around its countdown, the program's name of eight characters, the countdown of a timed message (at
// most five seconds); the other Lbl... labels are the bands under its keys.
FormValues MessageValues(QWidget* form) {
  FormValues values;
  for (QLabel* l : form->findChildren<QLabel*>()) {
    const QString name = l->objectName();
    if (name == "LblMssg" || name == "LblText") values[name] = l->text();
    else if (name == "LblProg") values[name] = Ws(8);
    else if (name == "LblTime") values[name] = Digits(1);
    else if (name == "LblExit" || name == "LblRam") values[name] = Band();
  }
  return values;
}

template <class Form>
Form* Visible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<Form*>(w); f && f->isVisible()) return f;
  return nullptr;
}

class SharedFormsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
  // Runs show, checking the form of type Form while it waits for its answer.
  template <class Form>
  void CheckWhileShown(const QString& name, const std::function<void()>& show) {
    bool seen = false;
    dialogs::SetHandler([&](const ShownDialog&) {
      Form* f = Visible<Form>();
      if (!f) return 0;
      seen = true;
      QStringList findings = FillWidest(f, name, MessageValues(f));
      findings += CheckForm(f, name);
      PictureIfFailing(f, VEK_FORM_PICTURES, name, findings);
      EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
      return 0;
    });
    show();
    dialogs::SetHandler(nullptr);
    EXPECT_TRUE(seen) << name.toStdString();
  }
};

TEST_F(SharedFormsTest, MessageFormOfBothBuildsAtEachLevel) {
  for (MsformBuild build : {MsformBuild::Usual, MsformBuild::Icons}) {
    MSFORM_SetBuild(build);
    for (const auto& [suffix, text] : kTexts)
      for (short level : {1, 2, 3, 4})
        CheckWhileShown<MSFORM>(QString("MSFORM_%1_%2%3").arg(int(build)).arg(level).arg(suffix),
                                [&text, level] { AUTOMORE_ShowMessage(text, level); });
  }
  MSFORM_SetBuild(MsformBuild::Usual);
}

TEST_F(SharedFormsTest, QuestionFormOfBothBuilds) {
  for (QtformBuild build : {QtformBuild::Usual, QtformBuild::Article}) {
    QTFORM_SetBuild(build);
    for (const auto& [suffix, text] : kTexts)
      for (short buttons : {0, 1})
        CheckWhileShown<QTFORM>(QString("QTFORM_%1_%2%3").arg(int(build)).arg(buttons).arg(suffix),
                                [&text, buttons] { QUESTION_Ask(text, buttons, 1); });
  }
  QTFORM_SetBuild(QtformBuild::Usual);
}

TEST_F(SharedFormsTest, InformationAndTimedMessageForms) {
  for (const auto& [suffix, text] : kTexts) {
    CheckWhileShown<PIFORM>(QString("PIFORM%1").arg(suffix), [&text] {
      Frame().lastMessageText = text;
      PILOADER_ShowProgramInfo();
    });
    CheckWhileShown<PMFORM>(QString("PMFORM%1").arg(suffix), [&text] {
      Frame().lastMessageText = text;
      PMLOADER_ShowTimedMessage();
    });
  }
}

TEST_F(SharedFormsTest, IdentityKeyboard) {
  EXTRA1 form;
  QStringList findings = FillWidest(&form, "EXTRA1", {{"TxtLevid", Ws(EXTRA1::kMaxIdentity)}});
  form.show();
  QApplication::processEvents();
  findings += CheckForm(&form, "EXTRA1");
  PictureIfFailing(&form, VEK_FORM_PICTURES, "EXTRA1", findings);
  EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}

}  // namespace
}  // namespace vek::test
