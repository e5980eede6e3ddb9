// What the menu and the selection programs add to the frame: the close and menu prompts,
// the letters-only check, the forced return to the menu and the outer form sizes.
#include <QFile>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/MESSAGES.h"
#include "frame/MSFORM.h"
#include "frame/MainForm.h"
#include "frame/PROGLOAD.h"
#include "frame/TESTALFA.h"
#include "platform/FixedText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;

namespace {

using SelectionAdditionsTest = FrameTest;

TEST_F(SelectionAdditionsTest, ClosePromptAndMenuPromptOnTheStatusLine) {
  TestForm& f = StartForm();
  Frame().waitMode = 1;
  GOTFOCUS_ShowCloseHint();
  EXPECT_EQ(f.Mf->text(), QString::fromUtf8("Tryck [STÄNG] för AVSLUTA programmet!"));
  EXPECT_EQ(Frame().savedStatusText, f.Mf->text());
  EXPECT_EQ(Frame().waitMode, 0);
  EXPECT_EQ(ForeColor(f.Mf), color::kNavy);
  EXPECT_EQ(BackColor(f.Mb), color::kLightYellow);
  GOTFOCUS_ShowMenuHint("VEK");
  EXPECT_EQ(f.Mf->text(), QString::fromUtf8("Tryck [MENYN] för ANROP av VEK-menyn!"));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(SelectionAdditionsTest, LettersOnlyCheckNamesTheFirstRefusedCharacter) {
  struct Case {
    const char* text;
    short status;
    const char* refused;
  };
  const Case cases[] = {{"se", 0, ""},   {"SE", 0, ""},   {"Åa", 0, ""},   {"äÖ", 0, ""}, {"", 0, ""},
                        {"S1", 1, "1"},  {"S ", 1, " "},  {"É", 1, "É"},   {"1É", 1, "1"}, {"Z[", 1, "["}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dialogs::Clear();
    short status = -1;
    TESTALFA_CheckAlpha(QString::fromUtf8(c.text), status);
    EXPECT_EQ(status, c.status);
    if (c.status == 0) {
      EXPECT_TRUE(Shown().isEmpty());
      continue;
    }
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].kind, DialogKind::Box);
    EXPECT_EQ(Shown()[0].title, "Felmeddelande");
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Angivet TECKEN-värde [ ") + QString::fromUtf8(c.refused) +
                                   QString::fromUtf8(" ] är EJ tillåtet!\r\n\r\nEndast ALFA tillåts!"));
  }
}

TEST_F(SelectionAdditionsTest, ForcedReturnReachesTheMenuAlsoFromInsideTheChain) {
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00102";
  r.homeProgram = "VEK00100";  // started by VEK00101, not the home of the chain
  r.returnCode = "U";
  r.parameter = Fit("SE001KUND", 60);
  r.extraParameter = "arbetsnamn";
  Frame().startedProperly = "N";

  PROGLOAD_ForceReturnToMenu();

  const QStringList lines = ws->ReadLines("C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT");
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(Cut(lines[0], 27, 8), "VEK00000");
  EXPECT_EQ(Cut(lines[2], 4, 60), QString(60, ' '));
  EXPECT_EQ(Cut(lines[2], 68, 1), "U");
  EXPECT_TRUE(lines[3].startsWith("VEK00100/")) << lines[3].toStdString();
  EXPECT_EQ(Frame().startedProperly, "N");
  // The menu is not installed here: the frame says so and stops.
  ASSERT_GE(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Program 'C:\\VEKPROG\\VEK\\VEK00000.EXE' finns EJ på DISK-enheten!"));
  EXPECT_GE(ended, 1);
}

// Form sizes are outer sizes: the inside is smaller by the frame, and a band placed at the
// bottom of the outer size reaches the bottom edge of the inside.
TEST_F(SelectionAdditionsTest, OuterSizesLeaveNoStripUnderTheBottomBand) {
  TestForm& f = StartForm();
  EXPECT_EQ(f.WidthTwips(), 12000);
  EXPECT_EQ(f.HeightTwips(), 9000);
  EXPECT_EQ(f.InsideWidthTwips(), 12000 - kFormFrameWidthTwips);
  EXPECT_EQ(f.InsideHeightTwips(), 9000 - kFormFrameHeightTwips);
  EXPECT_EQ(f.Mb->geometry().bottom() + 1, f.height());
  EXPECT_EQ(f.Mb->width(), f.width());

  // The message form: its band (laid out 1300 twips above its outer height, 870 high) ends
  // at the inside's bottom edge.
  MSFORM* seen = nullptr;
  dialogs::SetHandler([&](const ShownDialog&) {
    seen = vek::test::ShownMessageForm();
    if (seen) {
      EXPECT_EQ(OuterHeightTwips(seen), Shown().isEmpty() ? 2085 : 0);
      EXPECT_GE(seen->LblExit->geometry().bottom() + 1, seen->height());
      EXPECT_LE(seen->LblExit->geometry().bottom() + 1 - seen->height(), 1);
    }
    return -1;
  });
  AUTOMORE_ShowMessage("Kort meddelande", 1);
  EXPECT_NE(seen, nullptr);

  // The start routine keeps the outer size, and a resize goes back to it.
  f.resize(200, 100);
  EXPECT_EQ(f.HeightTwips(), 9000);
  EXPECT_EQ(f.WidthTwips(), 12000);
}

}  // namespace

namespace {

TEST_F(SelectionAdditionsTest, TooShortEntryNamesTheLengthWithoutBlanks) {
  StartForm();
  for (const char* length : {" 2", "3", " 1 "}) {
    SCOPED_TRACE(length);
    dialogs::Clear();
    MESSAGES_ShowMaxLengthMessage(length);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 2);
    EXPECT_EQ(Shown()[0].text,
              QString::fromUtf8("Detta FÄLT måste ANGES med MAX antal TECKEN för GODKÄNT indata!\r\n\r\n"
                                "Max antal tecken: ") +
                  QString(length).trimmed());
  }
}

}  // namespace
