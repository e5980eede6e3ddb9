// Program chaining, help and emergency stop, with real processes: stand-in scripts for
// the outside tools and menus, and a small program on the frame for a real chain.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/Clipboard.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "frame/PROGSTOP.h"
#include "platform/FixedText.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;
using vek::test::WaitFor;

namespace {

// Follows a program as it hands over to the next: the hand-over record is written to LINKAREA.DAT,
// the next executable is started as a process of its own, and the running program ends. A failed
// start turns into the emergency stop, which reports, starts the stop tool and may return to the
// menu. The tests put scripts or a small program at the expected paths and read the marks these
// leave behind. The form, the frame state and the hand-over record are shared, so each case fills
// them before the call. Started processes run on their own, so their marks have to be waited for.
const QString kLinkArea = "C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT";
const QString kHelpText = "C:\\WINNOLT\\SYSTEM\\HELPTEXT.DAT";
const QString kStopTool = "C:\\WINNOLT\\STARTAS\\WORKS\\PROGSTOP.EXE";
const QString kHelpProgram = "C:\\WINNOLT\\STARTAS\\WORKS\\DUZARUZU.EXE";

// The whole message, so that a comparison also fixes the path the start tried.
QString Missing(const QString& path) { return "Program '" + path + QString::fromUtf8("' finns EJ på DISK-enheten!"); }

// Started processes run on their own: wait (bounded) until they have left their mark.
class ChainTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // Started programs inherit the environment, so those built on Qt run without a display too.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }

  // A stand-in executable: a script that leaves "<its path>.ran" when it has run.
  void InstallStandIn(const QString& suitePath,
                      const QByteArray& body = "touch \"$0.ran\"") const {
    ws->InstallStandIn(suitePath, body);
  }
  // Looks once and does not wait; right after a start the mark may not be there yet.
  bool Ran(const QString& suitePath) const { return QFileInfo::exists(ws->Host(suitePath) + ".ran"); }
  // The wait is bounded, so a process that never ran gives false and does not hang the test.
  bool WaitRan(const QString& suitePath) const {
    return WaitFor([&] { return Ran(suitePath); });
  }

  // The shown messages that contain the text.
  int CountShown(const QString& text) const {
    // Counts messages and not places in them: a text found twice in one message counts once.
    int n = 0;
    for (const ShownDialog& d : Shown()) n += d.text.contains(text) ? 1 : 0;
    return n;
  }

  // The hand-over record a program would go on with.
  static void HandOverTo(const QString& program, const QString& systemCode = "VEK") {
    // Sets only these two fields; the rest of the record keeps what the test or the start of the
    // form put there.
    LinkAreaRecord& r = LinkArea();
    r.programToStart = program;
    r.systemCode = systemCode;
  }
};

// ---- Starting the next program -------------------------------------------------------

struct StartCase {
  // Used for SCOPED_TRACE, so a failure names its case.
  const char* name;
  const char* program;
  const char* systemCode;
  const char* pathFlag;
  const char* folder;
  const char* installAt;  // where a stand-in lies that a careless start would run
  bool started;
  const char* path;  // the executable's path as the start names it
};

// The usual path is drive, folder, system code and program; path flag "S" takes the STARTAS folder
// and leaves out the system code. A name of nine letters is reported with its first eight, and an
// empty one as eight blanks. Each refusal must give status 1 and one message.
TEST_F(ChainTest, StartBuildsThePathFromTheSettingsAndRefusesNamesThatAreNotPlain) {
  const StartCase cases[] = {
      {"suite program", "VEK00104", "VEK", "", "VEKPROG", "C:\\VEKPROG\\VEK\\VEK00104.EXE", true,
       "C:\\VEKPROG\\VEK\\VEK00104.EXE"},
      {"folder with blank and semicolon: one path, no shell", "VEK00104", "VEK", "", "V P;ROG",
       "C:\\V P;ROG\\VEK\\VEK00104.EXE", true, "C:\\V P;ROG\\VEK\\VEK00104.EXE"},
      {"path flag S", "VEK00104", "VEK", "S", "VEKPROG", "", false, "C:\\WINNOLT\\STARTAS\\VEK00104.EXE"},
      {"dash in the name", "VEK-0104", "VEK", "", "VEKPROG", "C:\\VEKPROG\\VEK\\VEK-0104.EXE", false,
       "C:\\VEKPROG\\VEK\\VEK-0104.EXE"},
      {"blank in the name", "VEK 0104", "VEK", "", "VEKPROG", "C:\\VEKPROG\\VEK\\VEK 0104.EXE", false,
       "C:\\VEKPROG\\VEK\\VEK 0104.EXE"},
      {"folder in the name", "SUB\\PROG", "VEK", "", "VEKPROG", "C:\\VEKPROG\\VEK\\SUB\\PROG.EXE", false,
       "C:\\VEKPROG\\VEK\\SUB\\PROG.EXE"},
      {"name longer than eight", "VEK001045", "VEK", "", "VEKPROG", "", false, "C:\\VEKPROG\\VEK\\VEK00104.EXE"},
      {"empty name", "", "VEK", "", "VEKPROG", "", false, "C:\\VEKPROG\\VEK\\        .EXE"},
      {"dash in the system code", "VEK00104", "V-K", "", "VEKPROG", "C:\\VEKPROG\\V-K\\VEK00104.EXE", false,
       "C:\\VEKPROG\\V-K\\VEK00104.EXE"},
      {"digit in the system code", "VEK00104", "VE1", "", "VEKPROG", "C:\\VEKPROG\\VE1\\VEK00104.EXE", false,
       "C:\\VEKPROG\\VE1\\VEK00104.EXE"},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset comes first, since the disk settings, path flag and hand-over values set below
    // must outlast it.
    ResetFrameState();
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    ended = 0;
    DiskUnit().programDrive = "C:";
    DiskUnit().programFolder = c.folder;
    ProgLoad().pathFlag = c.pathFlag;
    if (*c.installAt) InstallStandIn(c.installAt);
    HandOverTo(c.program, c.systemCode);

    short status = -1;
    PROGLOAD_StartProgram(status);
    // The hand-over file is written before the start, whatever follows.
    EXPECT_EQ(Cut(ws->ReadLines(kLinkArea).value(0), 19, 16), "VEKTEST " + Fit(c.program, 8));
    if (c.started) {
      EXPECT_EQ(status, 0);
      EXPECT_TRUE(Shown().isEmpty());
      EXPECT_TRUE(WaitRan(c.installAt));
    } else {
      EXPECT_EQ(status, 1);
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, Missing(c.path));
      EXPECT_EQ(Shown()[0].level, 3);
    }
    // Removed so that the next case cannot pass with the file of this one.
    QFile::remove(ws->Host(kLinkArea));
  }
}

// The same failed start runs once as a later program and once as the home program. Both report,
// start the stop tool and end; only the home program goes on to start its menu.
TEST_F(ChainTest, MissingExecutableStartsTheStopToolAndEndsOrReturnsToTheMenu) {
  InstallStandIn(kStopTool);
  InstallStandIn("C:\\VEKPROG\\VEK\\VEK00000.EXE");
  for (const bool home : {false, true}) {
    SCOPED_TRACE(home ? "home program" : "later program of the chain");
    ResetFrameState();
    dialogs::Clear();
    ended = 0;
    // The mark of the first round would otherwise satisfy the wait in the second.
    QFile::remove(ws->Host(kStopTool) + ".ran");
    StartForm();
    short status = 0;
    DISKUNIT_Read(status);
    Frame().startedProperly = home ? "J" : "N";
    LinkArea().returnCode = "U";
    HandOverTo("VEK00104");

    PROGLOAD_StartProgram(status);
    EXPECT_EQ(status, 1);
    // A status of 1 from the start makes this call run the emergency stop instead of the normal
    // end.
    AUTOLOAD_EndAfterStart(status);

    const QString missing = Missing("C:\\VEKPROG\\VEK\\VEK00104.EXE");
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].text, missing);
    // The stop puts the message on the clipboard under a heading line with program name and date.
    EXPECT_EQ(Clipboard_Text(), QString::fromUtf8("VEKTEST · NOLT · 2022-10-19") + "\r\n\r\n" + missing);
    EXPECT_TRUE(WaitRan(kStopTool));
    EXPECT_GE(ended, 1);
    EXPECT_EQ(Frame().abortFlag, 1);
    EXPECT_FALSE(form->isEnabled());
    // The last hand-over file tells what was started last: the menu only from the home program.
    const QStringList lines = ws->ReadLines(kLinkArea);
    // Position 27 is the program to start. The return to the menu writes the file a second time,
    // which replaces VEK00104 by VEK00000.
    EXPECT_EQ(Cut(lines.value(0), 27, 8), home ? "VEK00000" : "VEK00104");
    if (home) {
      EXPECT_TRUE(WaitRan("C:\\VEKPROG\\VEK\\VEK00000.EXE"));
      EXPECT_EQ(Frame().startedProperly, "N");
    }
  }
}

// ---- Return to the menu ---------------------------------------------------------------

struct MenuCase {
  // What the stopped program had last selected; for some names it decides the menu before the
  // return code does.
  const char* programToStart;
  const char* returnCode;
  const char* pathFlag;
  const char* started;     // program to start in the hand-over file
  const char* systemCode;  // and its system code
  const char* path;
  // False leaves the path empty, so the case runs into the missing menu.
  bool installed;
};

// GoogleTest finds this by the type of its argument and uses it when it names a case. Without it
// the parameter would be shown as raw bytes.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.programToStart << " " << c.returnCode; }

class ReturnToMenuTest : public ChainTest, public ::testing::WithParamInterface<MenuCase> {};

// Fills the selection beforehand, so that the 60 blanks in the file show that the return cleared
// it. The hand-over file must be right even where the menu cannot be started, because it is
// written first.
TEST_P(ReturnToMenuTest, ChoosesTheMenuByReturnCodeAndBlanksTheSelection) {
  const MenuCase& c = GetParam();
  InstallStandIn(kStopTool);
  if (c.installed) InstallStandIn(c.path);
  StartForm();
  short status = 0;
  DISKUNIT_Read(status);
  LinkAreaRecord& r = LinkArea();
  r.programToStart = c.programToStart;
  r.returnCode = c.returnCode;
  r.parameter = Fit("000123 01", 60);
  r.extraParameter = "kvar";
  r.homeProgram = "VEKTEST";
  ProgLoad().pathFlag = c.pathFlag;
  Frame().startedProperly = "J";

  PROGLOAD_ReturnToMenu();

  const QStringList lines = ws->ReadLines(kLinkArea);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(Cut(lines[0], 19, 16), "VEKTEST " + QString(c.started));
  EXPECT_EQ(Cut(lines[1], 2, 3), c.systemCode);
  EXPECT_EQ(Cut(lines[2], 4, 60), QString(60, ' '));
  // The home program is padded to eight characters before the slash.
  EXPECT_TRUE(lines[3].startsWith("VEKTEST /")) << lines[3].toStdString();
  // With "N" a second return to the menu only ends the program, so a failed menu start cannot lead
  // back to the menu.
  EXPECT_EQ(Frame().startedProperly, "N");
  EXPECT_EQ(Frame().focusTextLock, 1);
  EXPECT_EQ(Frame().abortFlag, 1);
  EXPECT_GE(ended, 1);
  if (c.installed) {
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_TRUE(WaitRan(c.path));
  } else {
    // A menu that cannot be started stops the program once; the menu is not tried again.
    EXPECT_EQ(CountShown(Missing(c.path)), 1);
    // The stop tool would be reported with the same words, so a count of one also shows that it
    // was found.
    EXPECT_EQ(CountShown("finns EJ"), 1);
    EXPECT_TRUE(WaitRan(kStopTool));
  }
}

// The return codes "U", "T" and "H" lead to VEK00000, VEKTOOLS and VEKMENYN, while "X" keeps the
// selected program. PORTVAKT, UPPSTART and HOKMENYN stay selected whatever the code, with their
// own system code RIX or HOK. Path flag "S" moves UPPSTART to the STARTAS folder but leaves
// VEKMENYN in VEKPROG.
INSTANTIATE_TEST_SUITE_P(
    Menus, ReturnToMenuTest,
    ::testing::Values(
        MenuCase{"VEK00104", "U", "", "VEK00000", "VEK", "C:\\VEKPROG\\VEK\\VEK00000.EXE", true},
        MenuCase{"VEK00104", "T", "", "VEKTOOLS", "VEK", "C:\\VEKPROG\\VEK\\VEKTOOLS.EXE", true},
        MenuCase{"VEK00104", "H", "S", "VEKMENYN", "VEK", "C:\\VEKPROG\\VEK\\VEKMENYN.EXE", true},
        MenuCase{"VEK00104", "X", "", "VEK00104", "VEK", "C:\\VEKPROG\\VEK\\VEK00104.EXE", false},
        MenuCase{"PORTVAKT", "U", "", "PORTVAKT", "RIX", "C:\\VEKPROG\\RIX\\PORTVAKT.EXE", false},
        MenuCase{"UPPSTART", "U", "S", "UPPSTART", "RIX", "C:\\WINNOLT\\STARTAS\\UPPSTART.EXE", false},
        MenuCase{"HOKMENYN", "T", "", "HOKMENYN", "HOK", "C:\\VEKPROG\\HOK\\HOKMENYN.EXE", false}),
    [](const ::testing::TestParamInfo<MenuCase>& info) {
      // The names have to differ within the suite, so the path flag is added where there is one,
      // as in "UPPSTART_U_S".
      return std::string(info.param.programToStart) + "_" + info.param.returnCode +
             (*info.param.pathFlag ? std::string("_") + info.param.pathFlag : std::string());
    });

TEST_F(ChainTest, ProgramNotStartedProperlyEndsInsteadOfReturningToTheMenu) {
  StartForm();
  LinkArea().returnCode = "U";
  // With "J" the return code "U" would lead to the menu; "N" ends the program once and writes no
  // hand-over file.
  Frame().startedProperly = "N";
  PROGLOAD_ReturnToMenu();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(ws->Exists(kLinkArea));
  EXPECT_TRUE(Shown().isEmpty());
}

// ---- Emergency stop when the clipboard fails ---------------------------------------

// A leave button that goes back to a predecessor that is not installed.
class GoBackForm : public TestForm {
 public:
  // The start fails because VEK00099 is not installed, and the end after it then asks for the
  // emergency stop again, inside the stop that clicked this button.
  void CmdExit_Click() override {
    ++exitClicks;
    LinkArea().programToStart = "VEK00099";
    LinkArea().systemCode = "VEK";
    short status = 0;
    PROGLOAD_StartProgram(status);
    AUTOLOAD_EndAfterStart(status);
  }
};

// The first clipboard failure is reported and the leave button clicked. Its failed start calls the
// stop a second time, the clipboard fails again, and now the program ends. That gives two reports,
// one click and one missing program; a second click would mean that the stop runs in circles.
TEST_F(ChainTest, ClipboardFailingTwiceInOneStopEndsTheProgram) {
  // The special form takes the place of the usual one and becomes the master before the program is
  // set up, so that the stop reaches its leave button.
  form = std::make_unique<GoBackForm>();
  Frame().master = form.get();
  BTRWRARD_InitProgram("2022-10-19");
  short status = 0;
  DISKUNIT_Read(status);
  Clipboard_SetFailing(true);

  PROGSTOP_StopProgram();

  const QString report = QString::fromUtf8("Modulen PROGSTOP för CLIPBOARD till STOPP kan EJ utföras!");
  EXPECT_EQ(CountShown(report), 2);
  EXPECT_EQ(form->exitClicks, 1);
  EXPECT_EQ(CountShown(Missing("C:\\VEKPROG\\VEK\\VEK00099.EXE")), 1);
  // The stop tool is not installed: had the stop gone on, its start would have said so.
  EXPECT_EQ(CountShown("PROGSTOP.EXE"), 0);
  EXPECT_GE(ended, 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_TRUE(Shown()[0].text.startsWith(report + "\r\n\r\nProjekt: "));
}

// ---- Abnormal close -----------------------------------------------------------------

TEST_F(ChainTest, CloseBoxAsksAndYesGoesBackAsTheLeaveButton) {
  // The first two fields are the situation, the last three what must hold after the question.
  struct Case {
    int answer;
    bool exitEnabled;
    int exitClicks;
    bool formEnabled;
    short lock;
  };
  // Yes clicks the leave button once and leaves the form disabled and locked. No puts everything
  // back. With the leave button disabled, No enables the form again but the lock stays at 1.
  const Case cases[] = {{dialogs::kYes, true, 1, false, 1},
                        {dialogs::kNo, true, 0, true, 0},
                        {dialogs::kNo, false, 0, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "answer " << c.answer << ", leave button " << c.exitEnabled);
    dialogs::Clear();
    StartForm();
    SetStatusLine("Ange SPECIFIKATION!", color::kNavy, color::kLightYellow);
    form->CmdExit->setEnabled(c.exitEnabled);
    QString statusDuringQuestion;
    // The handler runs while the question is open. It is the only moment to catch the stop text on
    // the status line, and its return value is the answer.
    dialogs::SetHandler([&](const ShownDialog&) {
      statusDuringQuestion = StatusText();
      return c.answer;
    });

    form->close();

    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].kind, DialogKind::Box);
    EXPECT_EQ(Shown()[0].title, "Avslutas");
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Vald STÄNGNING är EJ normal!\r\n\r\nSkall 'VEKTEST' stängas?"));
    EXPECT_EQ(statusDuringQuestion, QString::fromUtf8("Program VEKTEST utför STOPP för FORTSATT bearbetning!"));
    EXPECT_EQ(StatusText(), "Ange SPECIFIKATION!");
    EXPECT_EQ(Frame().messageAnswer, c.answer);
    EXPECT_EQ(form->exitClicks, c.exitClicks);
    EXPECT_EQ(form->isEnabled(), c.formEnabled);
    EXPECT_EQ(Frame().focusTextLock, c.lock);
    EXPECT_EQ(Frame().abortFlag, c.answer == dialogs::kYes ? 1 : 0);
    // The close itself is refused even after Yes: leaving is up to the leave button, which in this
    // form only counts its clicks.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ended, 0);
  }
}

// ---- Help -------------------------------------------------------------------------------

TEST_F(ChainTest, HelpWritesTheRequestAndStartsTheHelpProgramBesideTheRunningOne) {
  // The stand-in keeps the request it was started for.
  InstallStandIn(kHelpProgram, "cp \"$VEK_ROOT/C/WINNOLT/SYSTEM/HELPTEXT.DAT\" \"$0.tmp\" && mv \"$0.tmp\" \"$0.ran\"");
  StartForm();
  Frame().focusTextLock = 0;

  PROGLOAD_ShowResumeHint();
  EXPECT_EQ(StatusText(),
            QString::fromUtf8("Markera TIDIGARE aktiva <FUNKTION> eller <FÄLT> efter PROGRAM-anropet!"));
  EXPECT_EQ(ForeColor(form->Mf), color::kBlack);
  EXPECT_EQ(BackColor(form->Mb), color::kWhite);
  PROGLOAD_StartHelp();

  // The request is the program name padded to eight characters and a line end.
  EXPECT_EQ(ws->ReadBytes(kHelpText), QByteArray("VEKTEST \r\n"));
  ASSERT_TRUE(WaitRan(kHelpProgram));
  QFile kept(ws->Host(kHelpProgram) + ".ran");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("VEKTEST \r\n"));
  EXPECT_TRUE(Shown().isEmpty());
  // Unlike a start of the next program, help leaves the caller running: no end, no hand-over file,
  // form and lock as before.
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(ws->Exists(kLinkArea));
  EXPECT_TRUE(form->isEnabled());
  EXPECT_EQ(Frame().focusTextLock, 0);

  // In wait mode the status line keeps the wait text.
  AUTOMORE_BeginWaitMode();
  const QString waitText = StatusText();
  PROGLOAD_ShowResumeHint();
  EXPECT_EQ(StatusText(), waitText);
}

TEST_F(ChainTest, HelpRequestThatCannotBeWrittenStartsNoHelpProgram) {
  StartForm();
  // A file cannot be opened for writing where a folder has its name, which makes the write fail on
  // any system.
  QDir().mkpath(ws->Host(kHelpText));  // a folder where the file should go
  PROGLOAD_StartHelp();
  // The help program is not installed: trying to start it would have said so.
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith("Filen '" + kHelpText + "' kan EJ skapas!"));
  EXPECT_EQ(Frame().focusTextLock, 1);
  EXPECT_TRUE(form->isEnabled());
  EXPECT_EQ(ended, 0);
}

// ---- A real chain ------------------------------------------------------------------------

#ifdef VEK_CHAINPROG

class RealChainTest : public ChainTest {
 protected:
  // The chain program under a program name of the suite, where the start looks for it.
  void InstallChainProgram(const QString& name) const {
    // The same program is installed under each name of the chain; it goes by the name it was
    // started under.
    ws->InstallProgram(VEK_CHAINPROG, name);
  }

  QString StepFile(int step) const { return "C:\\CHAINLOG\\STEP" + QString::number(step) + ".TXT"; }

  // What the program of that step received; its messages under "message", one a line.
  QMap<QString, QString> Step(int step) const {
    // Each line is a key, an equals sign and a value between two delimiters. The cut starts two
    // characters after the sign and drops the last one: with three characters after the sign, one
    // is left. The delimiters keep blanks at either end of a value visible.
    QMap<QString, QString> values;
    const QString text = QString::fromUtf8(ws->ReadBytes(StepFile(step)));
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
      const qsizetype eq = line.indexOf('=');
      const QString key = line.left(eq);
      QString value = line.mid(eq + 2, line.size() - eq - 3);
      value.replace("\\r", "\r").replace("\\n", "\n");
      // A key that comes again is joined on with a line break, so several messages are all kept.
      values[key] = values.contains(key) ? values[key] + "\n" + value : value;
    }
    return values;
  }

  // The record the test hands to the first program, as a menu would.
  void FillRecord(const QString& route) const {
    // Blanks at both ends, Swedish letters and negative numbers are chosen because a hand-over
    // through a text file could lose or change them.
    LinkAreaRecord& r = LinkArea();
    r.programToStart = "VEKTESTA";
    r.systemCode = "VEK";
    r.makerText = QString::fromUtf8(" NOLT TRÄ ");
    r.userSignature = "AB  ";
    r.systemDescription = QString::fromUtf8("SÅGVERK");
    r.helpTextSwitch = "N";
    r.companyCode = "042";
    // The route is a row of eight-character program names. Each program starts the first and hands
    // on the rest: "VEKTESTBVEKTESTA" becomes "VEKTESTA" and then blanks, where the chain stops.
    r.parameter = Fit(route, 60);
    r.parameterKind = "S";
    r.returnCode = "U";
    r.freeText = "  fri text  ";
    r.homeProgram = "VEKTESTA";
    r.extraParameter = " extra ";
    r.whole1 = 1;
    r.whole2 = -7;
    // 2.5 and -0.125 are exact in binary, so the text read back has no rounding digits.
    r.single1 = 2.5f;
    r.single2 = -0.125f;
    r.double1 = 0.5;
    r.double2 = -1234.5678;
    r.char1 = "Q";
    r.char2 = " ";
    r.returnToProgram = "VEK00400";
    r.line6Code = "L6X";
  }

  // The disk settings are read first because the start builds its path from them. After a good
  // start the calling program ends exactly once.
  void StartFirst() {
    StartForm();
    short status = 0;
    DISKUNIT_Read(status);
    ASSERT_EQ(status, 0);
    PROGLOAD_StartProgram(status);
    ASSERT_EQ(status, 0);
    AUTOLOAD_EndAfterStart(status);
    EXPECT_EQ(ended, 1);
  }
};

TEST_F(RealChainTest, ProgramsHandOverThroughTheHandOverFile) {
  InstallChainProgram("VEKTESTA");
  InstallChainProgram("VEKTESTB");
  FillRecord("VEKTESTBVEKTESTA");
  StartFirst();
  // Waits for the last step, since the three programs run one after the other outside the test.
  ASSERT_TRUE(WaitFor([&] { return ws->Exists(StepFile(3)); })) << "the chain did not reach its third program";

  const auto a1 = Step(1);
  const auto b2 = Step(2);
  const auto a3 = Step(3);
  // The first program got everything the test wrote.
  const QMap<QString, QString> first = {
      {"status", "0"},
      {"programName", "VEKTESTA"},
      {"caption", QString::fromUtf8("KEDJA · AB   · 2022-10-19")},
      {"startedProperly", "J"},
      {"programDrive", "C:"},
      {"programFolder", "VEKPROG"},
      {"callingProgram", "VEKTEST "},
      {"programToStart", "VEKTESTA"},
      {"makerText", Fit(QString::fromUtf8(" NOLT TRÄ "), 30)},
      {"systemCode", "VEK"},
      {"userSignature", "AB  "},
      {"systemDescription", Fit(QString::fromUtf8("SÅGVERK"), 30)},
      {"helpTextSwitch", "N"},
      {"companyCode", "042"},
      {"parameter", Fit("VEKTESTBVEKTESTA", 60)},
      {"parameterKind", "S"},
      {"returnCode", "U"},
      {"freeText", "  fri text  "},
      {"homeProgram", "VEKTESTA"},
      {"extraParameter", " extra "},
      {"whole1", "1"},
      {"whole2", "-7"},
      {"single1", "2.5"},
      {"single2", "-.125"},
      {"double1", ".5"},
      {"double2", "-1234.5678"},
      {"char1", "Q"},
      {"char2", " "},
      {"returnToProgram", "VEK00400"},
      {"line6Code", "L6X"},
      {"handOverLeft", "no"},
  };
  // Comparing whole maps also catches keys that are not expected, such as a message from the
  // started program.
  EXPECT_EQ(a1, first);

  // Each later program got what its starter changed, and the rest as handed on.
  QMap<QString, QString> second = first;
  // Only the changed fields are set on a copy, so the comparison also proves that the others
  // passed through unchanged. The program counts as started properly where its name is the home
  // program, VEKTESTA, so this one has "N" and the third has "J" again.
  second["programName"] = "VEKTESTB";
  second["startedProperly"] = "N";
  second["callingProgram"] = "VEKTESTA";
  second["programToStart"] = "VEKTESTB";
  second["parameter"] = Fit("VEKTESTA", 60);
  second["whole1"] = "2";
  second["extraParameter"] = QString::fromUtf8("från VEKTESTA ");
  second["double1"] = "2.25";
  second["char2"] = "A";
  EXPECT_EQ(b2, second);

  QMap<QString, QString> third = second;
  third["programName"] = "VEKTESTA";
  third["startedProperly"] = "J";
  third["callingProgram"] = "VEKTESTB";
  third["programToStart"] = "VEKTESTA";
  // The route is used up, which is what makes the third program the last.
  third["parameter"] = QString(60, ' ');
  third["whole1"] = "3";
  third["extraParameter"] = QString::fromUtf8("från VEKTESTB ");
  third["double1"] = "3.25";
  third["char2"] = "B";
  EXPECT_EQ(a3, third);

  // The last program read the file and started nothing.
  EXPECT_FALSE(ws->Exists(kLinkArea));
}

TEST_F(RealChainTest, HomeProgramWhoseSuccessorIsMissingStopsAndReturnsToItsMenu) {
  InstallChainProgram("VEKTESTA");
  InstallStandIn(kStopTool);
  InstallStandIn("C:\\VEKPROG\\VEK\\VEK00000.EXE");
  // VEKNONE1 is a plain name, so it is refused only because no such program is installed.
  FillRecord("VEKNONE1");
  StartFirst();
  ASSERT_TRUE(WaitFor([&] { return ws->Exists(StepFile(1)); }));

  const auto a1 = Step(1);
  EXPECT_EQ(a1.value("startedProperly"), "J");
  EXPECT_EQ(a1.value("message"), Missing("C:\\VEKPROG\\VEK\\VEKNONE1.EXE"));
  EXPECT_TRUE(WaitRan(kStopTool));
  EXPECT_TRUE(WaitRan("C:\\VEKPROG\\VEK\\VEK00000.EXE"));
  // The menu gets the hand-over of the stopped program, with the selection blanked.
  const QStringList lines = ws->ReadLines(kLinkArea);
  ASSERT_EQ(lines.size(), 6);
  // The first program is now the caller and its menu the program to start, in place of VEKNONE1.
  EXPECT_EQ(Cut(lines[0], 19, 16), "VEKTESTAVEK00000");
  EXPECT_EQ(Cut(lines[2], 1, 63), "042" + QString(60, ' '));
  // The counter is 2 and not the 1 the test wrote: the program had raised it for its successor
  // before the start failed, and the return to the menu hands it on.
  EXPECT_TRUE(lines[3].startsWith("VEKTESTA/2/-7/"));
}

#endif

}  // namespace
