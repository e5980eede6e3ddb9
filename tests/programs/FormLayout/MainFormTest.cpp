// The touch-form check on one build's main form: built as the program builds it, every value
// control filled with the widest value of its field, shown, and checked. A failing form leaves its picture in
// the build folder (tests/programs/FormLayout/pictures).
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/MSFORM.h"
#include VEK_FORM_HEADER
#ifdef VEK_SECOND_FORM_HEADER
#include VEK_SECOND_FORM_HEADER
#endif
#include "tests/programs/FormLayout/FormCheck.h"
#include "tests/programs/FormLayout/values/Rows.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {
namespace {

namespace program = vek::VEK_FORM_NAMESPACE;

// Named for the build, so ctest names the form that fails.
class VEK_FORM_FIXTURE : public FrameTest {
 protected:
  // The program's form as it is built, shown and active, as the frame's main form.
  program::MASTER& Show() {
    AUTOLOAD_SetProgramName(VEK_PROGRAM);
#ifdef VEK_FORM_ARG
    master_ = std::make_unique<program::MASTER>(program::VEK_FORM_ARG());
#else
    master_ = std::make_unique<program::MASTER>();
#endif
    Frame().master = master_.get();
    master_->show();
    master_->activateWindow();
    QApplication::processEvents();
    return *master_;
  }
  void TearDown() override {
    Frame().master = nullptr;
    master_.reset();
    FrameTest::TearDown();
  }
  std::unique_ptr<program::MASTER> master_;
};

// The colours a control shows as it is now, and the ones it would show disabled on its own.
struct Look {
  std::vector<QColor> shown, disabled;
  bool operator==(const Look&) const = default;
};
const QPalette::ColorRole kRoles[] = {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                      QPalette::Window,     QPalette::Button,     QPalette::Base};

// The controls of the form a user reads or touches, but the status line, which shows the
// message's own prompt while it is up.
QMap<QString, Look> Looks(QWidget* form) {
  QMap<QString, Look> looks;
  const QWidget* status = form->findChild<QWidget*>("Mb");
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisible() || (status && (w == status || status->isAncestorOf(w)))) continue;
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) &&
        !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractScrollArea*>(w))
      continue;
    Look look;
    const QPalette& p = w->palette();
    for (QPalette::ColorRole role : kRoles) {
      look.shown.push_back(p.color(role));
      look.disabled.push_back(p.color(QPalette::Disabled, role));
    }
    // Unnamed controls by their place in the form.
    const QString name = w->objectName().isEmpty()
                             ? QString("%1@%2,%3").arg(w->metaObject()->className()).arg(w->x()).arg(w->y())
                             : w->objectName();
    looks[name] = look;
  }
  return looks;
}

void ExpectSameLooks(const QMap<QString, Look>& before, const QMap<QString, Look>& now, bool disabledToo,
                     const char* when) {
  EXPECT_EQ(before.keys(), now.keys()) << when;
  for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
    const Look& look = now.value(it.key());
    EXPECT_EQ(it->shown, look.shown) << it.key().toStdString() << " " << when;
    if (disabledToo) {
      EXPECT_EQ(it->disabled, look.disabled) << it.key().toStdString() << " " << when;
    }
  }
}

// The programs that show their messages in the message form with level pictures.
bool IconMessages() {
  return QStringList{"VEK00403", "VEK00404", "VEK00603", "VEK00703"}.contains(VEK_PROGRAM);
}

TEST_F(VEK_FORM_FIXTURE, EveryControlFreeAndEveryTextWhole) {
  AUTOLOAD_SetProgramName(VEK_PROGRAM);
#ifdef VEK_FORM_ARG
  auto master = std::make_unique<program::MASTER>(program::VEK_FORM_ARG());
#else
  auto master = std::make_unique<program::MASTER>();
#endif
  Frame().master = master.get();
  const FormValues values = FrameRows(master.get()) + WidestValues(VEK_PROGRAM);
  QStringList findings = FillWidest(master.get(), VEK_PROGRAM, values);
  master->show();
  QApplication::processEvents();
  findings += CheckForm(master.get(), VEK_PROGRAM);
  PictureIfFailing(master.get(), VEK_FORM_PICTURES, VEK_PROGRAM, findings);
  EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
  Frame().master = nullptr;
}

// Under a message the form takes no input but looks as it did: every label, button, field and
// list shows the colours it showed before, a control disabled on its own its disabled colours;
// when the message is closed, each control's enabled and disabled colours are as before.
TEST_F(VEK_FORM_FIXTURE, UnderAMessageEveryControlKeepsItsColours) {
  program::MASTER& m = Show();
  // One control disabled on its own, as the programs switch them off.
  for (QAbstractButton* b : m.findChildren<QAbstractButton*>()) {
    if (b->isVisible() && b->isEnabled() && b != m.CmdExit) {
      b->setEnabled(false);
      break;
    }
  }
  const QMap<QString, Look> before = Looks(&m);
  ASSERT_FALSE(before.isEmpty());
  bool shown = false;
  dialogs::SetHandler([&](const ShownDialog&) {
    shown = true;
    EXPECT_FALSE(m.isEnabled()) << "the form takes input under the message";
    ExpectSameLooks(before, Looks(&m), false, "under the message");
    return dialogs::kClose;
  });
  AUTOMORE_ShowMessage(QString::fromUtf8("Ändringen är SPARAD!"), 1);
  dialogs::SetHandler(nullptr);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(m.isEnabled());
  ExpectSameLooks(before, Looks(&m), true, "after the message");
}

// A refused print's report, whose reason is wider than the form: the message form keeps the
// width its rules give it and its text wraps there, every line of it inside the form.
TEST_F(VEK_FORM_FIXTURE, ALongMessageReadsWholeInsideItsMessageForm) {
  program::MASTER& m = Show();
  const bool icons = IconMessages();
  MSFORM_SetBuild(icons ? MsformBuild::Icons : MsformBuild::Usual);
  QString reason = "The printer VEKQ did not take the document: server-error-not-accepting-jobs "
                   "(Destination \"VEKQ\" is not accepting jobs.)";
  // The picture build is wide: a reason as long as the print service may give.
  if (icons) reason += " The queue was stopped at the print server and takes no document until it is started again.";
  const FrameState& f = Frame();
  Frame().pendingError = {482, f.programName.trimmed(), reason};
  const QString name = QString(VEK_PROGRAM) + "_MSFORM_" + (icons ? "icons" : "usual");
  bool shown = false;
  dialogs::SetHandler([&](const ShownDialog& d) {
    MSFORM* form = ShownMessageForm();
    if (!form) return dialogs::kClose;
    shown = true;
    const QStringList findings = CheckForm(form, name);
    PictureIfFailing(form, VEK_FORM_PICTURES, name, findings);
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
    // The width its rules give: wider than the longest line allows is cut to the main form's
    // (the picture build's most), and one line more counted.
    int longest = 0;
    AUTOMORE_LongestMessageLine(longest);
    const int widest = icons ? 22125 : m.WidthTwips();
    EXPECT_GT(icons ? 120 * longest + 800 : 150 * longest + 250, widest);
    EXPECT_EQ(d.widthTwips, widest);
    const int lines = int(f.lastMessageText.count('\n')) + 1;
    EXPECT_GE(d.heightTwips, icons ? lines * 200 + 1300 : lines * 240 + 1800);
    return dialogs::kClose;
  });
  AUTOMORE_ReportRuntimeError(QString::fromUtf8("För SLUTDOKUMENT gavs FELKOD och UTSKRIFTEN avbryts!") +
                              f.paragraphBreak + "Skrivare: VEKQ");
  dialogs::SetHandler(nullptr);
  EXPECT_TRUE(shown);
  MSFORM_SetBuild(MsformBuild::Usual);
}

#ifdef VEK_SECOND_FORM_HEADER
// The program's second form, built as the main form opens it (its load step left out).
TEST_F(VEK_FORM_FIXTURE, SecondFormEveryControlFreeAndEveryTextWhole) {
  AUTOLOAD_SetProgramName(VEK_PROGRAM);
  program::EXTRA1 form;
  const QString name = QString(VEK_PROGRAM) + "_EXTRA1";
  QStringList findings = FillWidest(&form, name, SecondFormValues());
  form.show();
  QApplication::processEvents();
  findings += CheckForm(&form, name);
  PictureIfFailing(&form, VEK_FORM_PICTURES, name, findings);
  EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}
#endif

}  // namespace
}  // namespace vek::test
