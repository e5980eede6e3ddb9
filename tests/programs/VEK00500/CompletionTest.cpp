// The completion program driven headless: the list of truck-loaded specifications, a keyed
// number with its messages, [NÄSTA] to either side's delivery details, [MENYN] and the idle
// limit, [AvBryt], and [TaBort] with what it refuses.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "tests/programs/VEK00103/SpecFixture.h"
#include "tests/records/RecordText.h"

using namespace vek;
using vek::VEK00103::MASTER;
using vek::test::NoteText;
using vek::test::RecordText;
using vek::test::SpecHead;
using vek::test::StoredRecords;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kSalmon = 0x8080FF;

// Drives the VEK00103 form in its VEK00500 role by keys and clicks, and reads the outcome from its
// widgets, the shown messages and the hand-over file.
class CompletionTest : public vek::test::SpecTest {
 protected:
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // VEK00203 and VEK00000 are put in place as small scripts that exit at once, with the execute
  // right they need to be started. They leave the hand-over file untouched, so a test can read it
  // after the form has ended. The rest must keep its order: name, globals and hand-over before the
  // form, and Frame().master before Form_Load.
  MASTER& StartCompletion() {
    for (const char* program : {"VEK00203", "VEK00000"}) {
      const QString path = QString("C:\\VEKPROG\\VEK\\") + program + ".EXE";
      ws->WriteBytes(path, "#!/bin/sh\nexit 0\n");
      QFile::setPermissions(ws->Host(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    AUTOLOAD_SetProgramName("VEK00500");
    AUTOLOAD_InitGlobals();
    WriteHandOver(false, QString());
    form_ = std::make_unique<MASTER>(VEK00103::SideOf("VEK00500"));
    Frame().master = form_.get();
    form_->Form_Load();
    // Keyboard focus needs an active window, but a load that ended the program has nothing to
    // activate.
    if (ended == 0 && !form_->isActiveWindow()) {
      form_->activateWindow();
      (void)QTest::qWaitForWindowActive(form_.get(), 2000);
    }
    return *form_;
  }
  QStringList Items(const QComboBox* box) const {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  }
  // The code is one character at column 68 of the third line. With fewer lines value(2) gives an
  // empty string, so the comparison fails instead of the test crashing.
  QString ReturnCode() const { return Cut(ws->ReadLines(kLinkArea).value(2), 68, 1); }
};

// Eight heads leave three in the list. T is required, and I, O, B or 2 in the flags each keeps a
// head out, while P does not: 000038 with TPC is listed first. C and K are both accepted, so the
// sides are mixed and only the number sets the order.
TEST_F(CompletionTest, ListsTruckLoadedOpenSpecificationsHighestFirstOfEitherSide) {
  BuildData({{"000031", "      ", "   ", "20221001", "TC"},
             {"000032", "004500", "001", "20221002", "TK"},
             {"000033", "      ", "   ", "20221003", "C"},     // not truck-loaded
             {"000034", "      ", "   ", "20221004", "TIC"},   // invoiced
             {"000035", "      ", "   ", "20221005", "TOC"},   // production order
             {"000036", "      ", "   ", "20221006", "TBC"},   // invoice state 687
             {"000037", "      ", "   ", "20221007", "T2C"},   // invoice state 696
             {"000038", "      ", "   ", "20221008", "TPC", "000999"}});
  MASTER& m = StartCompletion();
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(m.windowTitle().left(8), "VEK00500");
  EXPECT_EQ(m.RubText->text(), U(" Komplettera LeveransSpecifikation!"));
  EXPECT_EQ(Items(m.CboNmmr), (QStringList{"000038 20221008", "000032 20221002", "000031 20221001"}));
  // Counts the listed entries, not the eight heads in the file.
  EXPECT_EQ(m.LblIndex->text(), "3");
  EXPECT_TRUE(m.TxtNmmr->hasFocus());
  EXPECT_EQ(BackColor(m.TxtNmmr), color::kYellow);
  EXPECT_EQ(StatusText(), U("Tryck [SIFFRA] för TILLDELNING av SPECIFIKATIONS-nummer!"));
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_EQ(m.CmdExit->text(), "MENYN");
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_FALSE(m.TxtFskod->isVisible());
  // Stepping from the top of the list takes its highest entry.
  Click(m.CmdUpp);
  // Only the number is taken from the entry "000038 20221008"; the date is there for the eye.
  EXPECT_EQ(m.TxtNmmr->text(), "000038");
}

// The one head lacks T, so the list is empty and its box disabled, yet the entry field goes on
// working.
TEST_F(CompletionTest, NoneListedSaysWhereToRegisterAndNumbersCanStillBeKeyed) {
  BuildData({{"000033", "      ", "   ", "20221003", "C"}});
  MASTER& m = StartCompletion();
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("För SELEKTERING av SPECIFIKATION finns INGA registrerade!\r\n\r\n"
                               "Skall REGISTRERAS via VEK-001/002 programmen!"));
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(m.CboNmmr->count(), 0);
  EXPECT_FALSE(m.CboNmmr->isEnabled());
  dialogs::Clear();
  // Fewer than six digits wait for Return, which fills the number with leading zeros: 33 becomes
  // 000033.
  QTest::keyClicks(m.TxtNmmr, "33");
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angivet SPECIFIKATIONS-nummer '000033' är EJ typ TRUCK-lastat!"));
  EXPECT_EQ(Shown()[0].level, 1);
  // The warning does not reject the number: it stays in the field and focus moves on to [NÄSTA],
  // but deletion is not offered.
  EXPECT_EQ(m.TxtNmmr->text(), "000033");
  EXPECT_FALSE(m.CmdBort->isEnabled());
  EXPECT_TRUE(m.CmdKlar->hasFocus());
}

// Four keyed numbers in one run, with [AvBryt] between them where a specification is left on show.
// Printed and invoiced ones are shown, while a production order and an unknown number lead back to
// an empty entry.
TEST_F(CompletionTest, KeyedNumberIsShownWhateverItsStateButAProductionOrderIsRefused) {
  BuildData({{"000031", "004500", "001", "20221001", "TPK", "000101", "J", "F"},
             {"000034", "      ", "   ", "20221004", "TIC"},
             {"000035", "      ", "   ", "20221005", "TOC"}},
            {NoteText("000031", "01"), NoteText("000031", "02")});
  MASTER& m = StartCompletion();
  QTest::keyClicks(m.TxtNmmr, "000031");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angivet SPECIFIKATIONS-nummer '000031' är UTSKRIVET redan!"));
  EXPECT_EQ(m.LblKtnmr->text() + m.LblArnmr->text(), "004500001");
  EXPECT_EQ(m.LblKnamn->text(), Fit("Bygg AB", 30));
  EXPECT_EQ(m.LblDatum->text(), "20221001");
  // The two notes stored for 000031 are counted.
  EXPECT_EQ(m.LblAntal->text(), "2");
  // Being printed does not stop a deletion from being offered, unlike being invoiced below.
  EXPECT_EQ(BackColor(m.CmdBort), kSalmon);
  EXPECT_TRUE(m.CmdKlar->hasFocus());
  EXPECT_EQ(StatusText(), U("Tryck [NÄSTA] för ANROP av REGISTRERING av LEVERANS-uppgifter!"));
  // [NÄSTA]'s focus paints the split and certification with their answer colours.
  EXPECT_EQ(m.LblFskod->text() + m.LblPfkod->text(), "JF");
  EXPECT_EQ(BackColor(m.LblFskod), color::kGreen);

  // Invoiced: shown, but nothing to delete there.
  Click(m.CmdBryt);
  EXPECT_TRUE(m.TxtNmmr->hasFocus());
  EXPECT_EQ(m.LblKnamn->text(), "");
  dialogs::Clear();
  QTest::keyClicks(m.TxtNmmr, "34");
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(m.SpecNumber(), "000034");
  EXPECT_FALSE(m.CmdBort->isEnabled());
  EXPECT_TRUE(m.CmdKlar->isEnabled());

  // A production order: refused with its order number, back to a new entry.
  Click(m.CmdBryt);
  dialogs::Clear();
  QTest::keyClicks(m.TxtNmmr, "000035");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angivet SPECIFIKATIONS-nummer '000035' tillhör PRODUKTIONS-order!\r\n\r\n"
                               "PRODUKTIONS-order: 004711"));
  EXPECT_TRUE(m.TxtNmmr->hasFocus());
  EXPECT_EQ(m.TxtNmmr->text(), "");
  EXPECT_FALSE(m.CmdKlar->isEnabled());

  // No such head: the record layer says so, a new entry.
  dialogs::Clear();
  QTest::keyClicks(m.TxtNmmr, "000099");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.contains("SAKNAS")) << Shown()[0].text.toStdString();
  EXPECT_TRUE(m.TxtNmmr->hasFocus());
}

// C leads to VEK00104 and K to VEK00203. With T alone there is no side to go to: the form stays
// open, and of the three buttons checked only [MENYN] is enabled.
TEST_F(CompletionTest, NastaHandsOverToTheDeliveryDetailsOfTheSpecificationsSide) {
  struct Case {
    QString flags, program;
  };
  for (const Case& c : {Case{"TC", "VEK00104"}, Case{"TK", "VEK00203"}, Case{"T", ""}}) {
    SCOPED_TRACE(c.flags.toStdString());
    // Each case needs a new workstation and data. The calls are in this order because the
    // framework has already run SetUp once and will run TearDown once more at the end.
    TearDown();
    SetUp();
    // StartCompletion activates the window only while this is 0, so the value left by the case
    // before must not remain.
    ended = 0;
    BuildData({{"000031", "      ", "   ", "20221001", c.flags}});
    MASTER& m = StartCompletion();
    QTest::keyClicks(m.TxtNmmr, "000031");
    Click(m.CmdKlar);
    if (c.program.isEmpty()) {
      EXPECT_EQ(ended, 0);
      EXPECT_TRUE(m.CmdExit->isEnabled());
      EXPECT_FALSE(m.CmdKlar->isEnabled());
      EXPECT_FALSE(m.CmdBort->isEnabled());
      continue;
    }
    EXPECT_EQ(ended, 1);
    const auto handed = ReadHandOver();
    EXPECT_EQ(handed.program, c.program);
    EXPECT_EQ(handed.parameter, Fit("000031", 60));
  }
}

// Both ways out must give the same hand-over: the menu program and return code U.
TEST_F(CompletionTest, MenynAndTheIdleLimitGoBackToTheMenu) {
  for (bool idle : {false, true}) {
    SCOPED_TRACE(idle ? "idle" : "MENYN");
    TearDown();
    SetUp();
    ended = 0;
    BuildData({{"000031", "      ", "   ", "20221001", "TC"}});
    MASTER& m = StartCompletion();
    if (idle) {
      // One past the limit, with the timer's handler called directly, so the test does not have to
      // wait out the idle time.
      Frame().idleCounter = Frame().idleLimit + 1;
      m.TidVisa_Timer();
    } else {
      m.CmdExit->setFocus();
      EXPECT_EQ(StatusText(), U("Tryck [MENYN] för ANROP av VEK-menyn!"));
      Click(m.CmdExit);
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ReadHandOver().program, "VEK00000");
    EXPECT_EQ(ReturnCode(), "U");
  }
}

TEST_F(CompletionTest, AfterAvbrytAKeyedNumberStillShowsItsSpecification) {
  BuildData({{"000031", "      ", "   ", "20221001", "TC"}, {"000032", "      ", "   ", "20221002", "TC"}});
  MASTER& m = StartCompletion();
  QTest::keyClicks(m.TxtNmmr, "000031");
  Click(m.CmdBryt);
  // The abort must be over once the click returns; the next number is then keyed in the same form
  // to show that it is read and displayed afresh.
  EXPECT_EQ(Frame().abortFlag, 0);
  QTest::keyClicks(m.TxtNmmr, "000032");
  EXPECT_EQ(m.SpecNumber(), "000032");
  EXPECT_EQ(m.LblDatum->text(), "20221002");
  EXPECT_TRUE(m.CmdKlar->hasFocus());
}

}  // namespace
