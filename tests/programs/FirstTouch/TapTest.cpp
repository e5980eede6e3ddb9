// One tap acts at once: press and release queued together, as a touch screen or a quick click
// sends them, reach a control without the focus through the application's own event path; the
// control's focus handler runs (its hint on the status line, the focus on it when the press
// comes), then its click, once. On the menu's chain buttons and one form of each chain, on the
// demo workstation.
#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "programs/VEK00000/MASTER.h"
#include "programs/VEK00102/MASTER.h"
#include "programs/VEK00103/MASTER.h"
#include "programs/VEK00401/MASTER.h"
#include "programs/VEK00402/MASTER.h"
#include "programs/VEK00600/MASTER.h"
#include "tests/programs/Entries/DemoForms.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/Tap.h"
#include "tests/support/DemoHandOver.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::KeyboardWithheld;
using vek::test::Tap;
using vek::test::TapActivating;

namespace {

using test::U;

// What the tapped control saw of its tap.
struct Seen {
  int presses = 0;
  bool focusAtPress = false;
  QString hintAtPress;  // the status line when the press reached the control
  quint32 colourAtPress = 0;  // the control's back colour then
  int clicks = 0;
};

class TapTest : public test::DemoFormsTest {
 protected:
  void SetUp() override {
    DemoFormsTest::SetUp();
    QFile menuHandOver(HostPath("C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT"));
    ASSERT_TRUE(menuHandOver.open(QIODevice::ReadOnly));
    menuHandOver_ = menuHandOver.readAll();
  }

  // The menu starts from the hand-over the demo workstation leaves it.
  void HandOver(const char* program, const char* from, const QString& parameter) override {
    if (QString(program) != "VEK00000") return DemoFormsTest::HandOver(program, from, parameter);
    QFile f(HostPath("C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(menuHandOver_);
  }

  // Taps the control of that name, which must not have the focus, and tells what it saw.
  Seen TapOn(const char* name) {
    Seen seen;
    auto* button = form_->findChild<QAbstractButton*>(name);
    if (!button) {
      ADD_FAILURE() << name << " missing";
      return seen;
    }
    EXPECT_TRUE(button->isVisible() && button->isEnabled()) << name;
    EXPECT_FALSE(button->hasFocus()) << name;
    // A pad key that takes no focus leaves it on the field it keys into.
    const QMetaObject::Connection pressed = QObject::connect(button, &QAbstractButton::pressed, [&seen, button] {
      ++seen.presses;
      seen.focusAtPress = button->hasFocus() || button->focusPolicy() == Qt::NoFocus;
      seen.hintAtPress = StatusText();
      seen.colourAtPress = BackColor(button);
    });
    const QMetaObject::Connection clicked =
        QObject::connect(button, &QAbstractButton::clicked, [&seen] { ++seen.clicks; });
    Tap(button);
    QObject::disconnect(pressed);
    QObject::disconnect(clicked);
    return seen;
  }

  // Where the click handed over to.
  QString HandedTo() const { return LinkArea().programToStart.trimmed(); }

  QByteArray menuHandOver_;
};

void ExpectFirstTouch(const Seen& seen, const QString& hint) {
  EXPECT_EQ(seen.presses, 1);
  EXPECT_TRUE(seen.focusAtPress);
  EXPECT_EQ(seen.hintAtPress, hint);
  EXPECT_EQ(seen.clicks, 1) << "the tap was lost";
}

TEST_F(TapTest, MenuChainButtonsStartTheirChainOnTheFirstTap) {
  struct Chain {
    const char* button;
    const char* hint;
    const char* program;  // the chain's first program
  };
  const Chain chains[] = {
      {"Cmd001", "Tryck [1] för UTLEVERANS på KUND-identitet!", "VEK00100"},
      {"Cmd002", "Tryck [2] för UTLEVERANS på KONTRAKT-nummer!", "VEK00200"},
      {"Cmd003", "Tryck [3] för UTLEVERANS av KONTRAKT-specifikationer!", "VEK00300"},
      {"Cmd004", "Tryck [4] för UTSKRIFT av LEVERANS-specifikation!", "VEK00400"},
      {"Cmd005", "Tryck [5] för REGISTRERING av LEVERANS-specifikation!", "VEK00500"},
      {"Cmd006", "Tryck [6] för FAKTURA av KUND-leverans!", "VEK00600"},
      {"Cmd007", "Tryck [7] för FAKTURA av KONTRAKT-leverans!", "VEK00700"},
  };
  for (const Chain& c : chains) {
    SCOPED_TRACE(c.button);
    VEK00000::MASTER& menu = Start<VEK00000::MASTER>("VEK00000", "", QString());
    // The menu opens on [1]: that one is tapped from the leave button.
    if (menu.Cmd001->hasFocus()) {
      menu.CmdExit->setFocus();
      test::TurnEventLoop();
    }
    const Seen seen = TapOn(c.button);
    ExpectFirstTouch(seen, U(c.hint));
    EXPECT_EQ(seen.colourAtPress, color::kLightYellow);  // the focus handler's colour
    EXPECT_EQ(HandedTo(), c.program);
  }
}

TEST_F(TapTest, CustomerSelectionGoesBackOnTheFirstTapOnAter) {
  Start<VEK00102::MASTER>("VEK00102", "VEK00101", "SE100");
  ExpectFirstTouch(TapOn("CmdExit"), U("Tryck [ÅTER] för ANROP av LANDSKOD-programmet!"));
  EXPECT_EQ(HandedTo(), "VEK00101");
}

TEST_F(TapTest, ContractSpecificationAddsAPositionOnTheFirstTapOnTillagg) {
  Start<VEK00103::MASTER>("VEK00201", "VEK00200", "004721001", VEK00103::SideOf("VEK00201"));
  ExpectFirstTouch(TapOn("CmdXtra"), U("Tryck [TILLÄGG] för REGISTRERING av NY extra KONTRAKT-position!"));
  EXPECT_EQ(HandedTo(), "VEK00205");
}

TEST_F(TapTest, DeliveryPrintTakesEveryPadDigitAndFoljesedelOnTheFirstTap) {
  VEK00401::MASTER& print = Start<VEK00401::MASTER>("VEK00401", "UPPSTART", QString());
  ASSERT_TRUE(print.TxtSnmr->hasFocus());
  // The first digit too.
  QString keyed;
  for (const char digit : QByteArray("004010")) {
    Tap(print.CmdNmr[digit - '0']);
    keyed += QChar(digit);
    if (keyed.size() < 6) {
      EXPECT_EQ(print.TxtSnmr->text(), keyed);
    }
  }
  ASSERT_TRUE(print.TxtFnmr->hasFocus()) << print.TxtSnmr->text().toStdString();
  QTest::keyClick(print.TxtFnmr, Qt::Key_Return);
  ExpectFirstTouch(TapOn("CmdFtyp"), U("Tryck [FÖLJESEDEL] för UTSKRIFT av FÖLJESEDELS-uppgifter!"));
  EXPECT_TRUE(print.CmdKlar->isEnabled());
}

// Started where nothing gives a new window the keyboard, the delivery print takes every digit
// from the first tap on, the one that gives the window the keyboard included.
template <class Form>
void KeysTheSpecificationFromTheFirstTap(Form& print, const QByteArray& spec) {
  ASSERT_FALSE(print.isActiveWindow());
  ASSERT_EQ(print.focusWidget(), print.TxtSnmr);
  EXPECT_EQ(print.TxtSnmr->text(), QString());
  QString keyed;
  for (const char digit : spec) {
    if (keyed.isEmpty()) TapActivating(print.CmdNmr[digit - '0']);
    else Tap(print.CmdNmr[digit - '0']);
    keyed += QChar(digit);
    if (keyed.size() == 1) {
      ASSERT_TRUE(print.isActiveWindow());
    }
    if (keyed.size() < 6) {
      EXPECT_EQ(print.TxtSnmr->text(), keyed);
    }
  }
  EXPECT_TRUE(print.TxtFnmr->hasFocus()) << print.TxtSnmr->text().toStdString();
  EXPECT_EQ(print.TxtSnmr->text(), QString::fromLatin1(spec));
}

TEST_F(TapTest, DeliveryPrintsTakeTheFirstTapOnAWindowWithoutTheKeyboard) {
  {
    SCOPED_TRACE("VEK00401");
    std::optional<KeyboardWithheld> withheld(std::in_place);
    VEK00401::MASTER& print = Start<VEK00401::MASTER>("VEK00401", "UPPSTART", QString());
    withheld.reset();
    KeysTheSpecificationFromTheFirstTap(print, "004010");
  }
  {
    SCOPED_TRACE("VEK00402");
    std::optional<KeyboardWithheld> withheld(std::in_place);
    VEK00402::MASTER& print = Start<VEK00402::MASTER>("VEK00402", "UPPSTART", QString());
    withheld.reset();
    KeysTheSpecificationFromTheFirstTap(print, "004050");
  }
}

TEST_F(TapTest, CustomerSelectionWithoutTheKeyboardGoesBackOnTheFirstTapOnAter) {
  std::optional<KeyboardWithheld> withheld(std::in_place);
  Start<VEK00102::MASTER>("VEK00102", "VEK00101", "SE100");
  withheld.reset();
  ASSERT_FALSE(form_->isActiveWindow());
  Seen seen;
  auto* button = form_->CmdExit;
  const QMetaObject::Connection pressed = QObject::connect(button, &QAbstractButton::pressed, [&seen] {
    ++seen.presses;
    seen.hintAtPress = StatusText();
  });
  const QMetaObject::Connection clicked =
      QObject::connect(button, &QAbstractButton::clicked, [&seen] { ++seen.clicks; });
  TapActivating(button);
  QObject::disconnect(pressed);
  QObject::disconnect(clicked);
  EXPECT_EQ(seen.presses, 1);
  EXPECT_EQ(seen.hintAtPress, U("Tryck [ÅTER] för ANROP av LANDSKOD-programmet!"))
      << "the focus handler did not run before the click";
  EXPECT_EQ(seen.clicks, 1);
  EXPECT_EQ(HandedTo(), "VEK00101");
}

TEST_F(TapTest, InvoiceSelectionCallsTheInvoicePrintOnTheFirstTapOnFaktura) {
  Start<VEK00600::MASTER>("VEK00600", "VEK00000", QString(), VEK00600::SideOf("VEK00600"));
  ExpectFirstTouch(TapOn("CmdDoit"), U("Tryck [FAKTURA] för ANROPA av UTSKRIFT av FAKTURA-nummer!"));
  EXPECT_EQ(HandedTo(), "VEK00604");
}

}  // namespace
