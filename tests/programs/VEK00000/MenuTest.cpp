// The suite menu driven headless through its named controls, with scripted answers: start,
// refusals, the chain buttons by the company's switches, the other systems, the test program,
// the log-off and the bar-code settings form.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/AUTOPGM1.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/SYS_FRTG.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "programs/VEK00000/EXTRA1.h"
#include "programs/VEK00000/LOGOFF.h"
#include "programs/VEK00000/MASTER.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using vek::VEK00000::EXTRA1;
using vek::VEK00000::MASTER;
using vek::test::FrameTest;
using vek::test::Workstation;
using vek::test::WaitFor;

namespace {

const QString kLinkArea = "C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT";
const QString kSignFile = Workstation::DataPath("\\SYS\\SYS-SIGN.BTR");
const QString kCompanyFile = Workstation::DataPath("\\SYS\\SYS-FRTG.BTR");
const QString kStopTool = "C:\\WINNOLT\\STARTAS\\WORKS\\PROGSTOP.EXE";
const QString kTestProgram = "C:\\WINNOLT\\STARTAS\\EXTRA\\KODPROVA.EXE";
const QString kLogOff = "C:\\WINNOLT\\STARTAS\\LOGOFF.SH";
const QString kLogOffQuestion = QString::fromUtf8("För AVSLUT av WINDOWS med LOGOFF tryck JA-knappen?");

constexpr quint32 kLightGrey = 0xE0E0E0;

QString Missing(const QString& path) { return "Program '" + path + QString::fromUtf8("' finns EJ på DISK-enheten!"); }

// The numbers are 1-based positions in the company record. With these defaults the first button
// leads to VEK00102, and truck and work differ so that the two fields of the settings form can be
// told apart.
struct CompanySwitches {
  QString invoicing = "J";  // 371
  QString country = "N";    // 416
  QString groupLength = "0";  // 247
  QString truck = "J";      // 213
  QString work = "N";       // 214
};

// Starts from 506 blanks, so a position not put here reads as blank. The first three characters
// are the file's key.
QString CompanyText(const CompanySwitches& s) {
  QString r(506, QChar(' '));
  Put(r, 1, 3, "001");
  Put(r, 4, 25, QString::fromUtf8("Norrsågen AB"));
  Put(r, 213, 1, s.truck);
  Put(r, 214, 1, s.work);
  Put(r, 247, 1, s.groupLength);
  Put(r, 371, 1, s.invoicing);
  Put(r, 416, 1, s.country);
  Put(r, 472, 1, "J");  // the product-code functions, without which the switches read N
  Put(r, 44, 25, "Sågvägen 1");
  return r;
}

// The signature is the four-character key of its file, so a short one must come padded, as "AB  "
// does.
QString SignatureText(const QString& signature, const QString& helpText) {
  QString r(252, QChar(' '));
  Put(r, 1, 4, signature);
  Put(r, 5, 30, "Anna Berg");
  Put(r, 142, 1, helpText);
  return r;
}

class MenuTest : public FrameTest {
 protected:
  // The base class goes first because the workstation it provides is used for the files written
  // here.
  void SetUp() override {
    FrameTest::SetUp();
    AUTOLOAD_SetProgramName("VEK00000");
    AUTOLOAD_InitGlobals();
    ws->CreateDataFile(kSignFile, 252, 4, {SignatureText("AB  ", "N")});
    WriteCompany(CompanySwitches());
    // Never the real log-off: a stand-in that leaves its mark.
    InstallStandIn(kLogOff, "touch \"$0.ran\"");
    QSettings ini(ws->Host("C:\\WINNOLT\\SYSTEM\\VEK.INI"), QSettings::IniFormat);
    ini.setValue("Avslut/Program", ws->Host(kLogOff));
    // The second argument holds a space on purpose: it shows whether the arguments reach the
    // log-off program undivided.
    ini.setValue("Avslut/Argument", QStringList{"-u", "anna berg"});
    // Puts the settings on the disk now, before a test lets the menu look for them.
    ini.sync();
  }
  void TearDown() override {
    // The frame holds a plain pointer to the form, so it is cleared before the form is destroyed.
    // The base class comes last, while the form no longer needs the workstation.
    Frame().master = nullptr;
    menu.reset();
    FrameTest::TearDown();
  }

  // Replaces the file as a whole. It has to run before the menu starts to have an effect on it, as
  // the menu goes on showing what it read then.
  void WriteCompany(const CompanySwitches& s) const {
    QFile::remove(ws->Host(kCompanyFile));
    ws->CreateDataFile(kCompanyFile, 506, 3, {CompanyText(s)});
  }

  void InstallStandIn(const QString& suitePath, const QByteArray& body = "touch \"$0.ran\"") const {
    ws->InstallStandIn(suitePath, body);
  }
  bool WaitRan(const QString& suitePath) const {
    return WaitFor([&] { return QFileInfo::exists(ws->Host(suitePath) + ".ran"); });
  }

  // The hand-over file as a chain program returning to the menu writes it.
  void WriteHandOver(const QString& signature = "AB  ", const QString& company = "001") {
    // Several values are chosen to show what the menu keeps and what it resets: the help-text flag
    // "J" against the signature's "N", the whole number 4, the "Q", the free text and the return
    // program.
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK00102";
    r.programToStart = "VEK00000";
    r.makerText = QString::fromUtf8("NOLT TRÄ");
    r.systemCodeCopy1 = "VEK";
    r.systemCode = "VEK";
    r.userSignature = signature;
    r.systemDescription = "VEK-SYSTEMET";
    r.helpTextSwitch = "J";
    r.companyCode = company;
    r.parameter = Fit("SE001KUND", 60);
    r.returnCode = "U";
    r.freeText = "fri text";
    r.homeProgram = "VEK00102";
    r.extraParameter = "kvar";
    r.whole1 = 4;
    r.char2 = "Q";
    r.returnToProgram = "VEK00101";
    r.line6Code = "L6X";
    short status = 0;
    LINKAREA_Write(status);
    ASSERT_EQ(status, 0);
    // Empties the record in memory, so that whatever the menu shows or hands on must have come
    // from the file.
    LinkArea() = LinkAreaRecord();
  }

  MASTER& StartMenu() {
    // The assignment destroys a form started earlier while Frame().master would still point at it.
    // A test that starts the menu again therefore clears the pointer and resets the form first.
    menu = std::make_unique<MASTER>();
    Frame().master = menu.get();
    menu->Form_Load();
    return *menu;
  }
  // Handed over and ready: the usual start of a test.
  MASTER& ReadyMenu() {
    WriteHandOver();
    StartMenu();
    // EXPECT and not ASSERT, since a method that returns a value cannot use the fatal form.
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(menu->Cmd001->isEnabled());
    return *menu;
  }

  QStringList HandOverLines() const { return ws->ReadLines(kLinkArea); }

  std::unique_ptr<MASTER> menu;
};

TEST_F(MenuTest, StartsFromItsHandOverFileAndShowsCompanyWorkstationAndSwitches) {
  MASTER& m = ReadyMenu();
  // The menu consumes the file at its start. The tests of the buttons rely on this: a hand-over
  // file found later is the menu's own.
  EXPECT_FALSE(ws->Exists(kLinkArea));
  EXPECT_EQ(m.windowTitle(), QString::fromUtf8("VEK00000 · AB   · 2022-10-19"));
  EXPECT_EQ(m.LblFtgid->text(), "001");
  // Stored as "Norrsågen AB" and shown in capitals, still padded to the field's 25 characters.
  EXPECT_EQ(m.LblFnamn->text(), Fit(QString::fromUtf8("NORRSÅGEN AB"), 25));
  EXPECT_EQ(m.LblDatum->text(), "2022-10-19");
  EXPECT_EQ(m.LblArb->text(), "C");
  EXPECT_EQ(m.LblPgm->text(), "C");
  EXPECT_EQ(m.LblReg->text(), "D");
  EXPECT_EQ(BackColor(m.LblPfx), color::kGreen);
  EXPECT_EQ(BackColor(m.LblPgm), 0xC0FFC0u);
  EXPECT_EQ(m.LblKod->text(), "J");
  EXPECT_EQ(BackColor(m.LblKod), color::kGreen);
  EXPECT_EQ(ForeColor(m.LblKod), color::kWhite);
  EXPECT_EQ(m.TidVisa->interval(), 1000);
  EXPECT_TRUE(m.TidVisa->isActive());
  EXPECT_EQ(Frame().focusTextLock, 0);
  EXPECT_EQ(m.focusWidget(), m.Cmd001);
  EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck [1] för UTLEVERANS på KUND-identitet!"));
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(m.Cmd001->text(), "KundLeverans........1");
  EXPECT_EQ(m.CmdZEV->text(), "&Z E V");

  // The clock shows hours and minutes of the current time.
  SetFixedNow(QDateTime(QDate(2022, 10, 19), QTime(9, 7, 59)));
  // Calls the timer's handler directly instead of waiting a second for it. The 59 seconds show
  // that the time is cut and not rounded up to 09:08, and the hour keeps its leading zero.
  m.TidVisa_Timer();
  EXPECT_EQ(m.LblTimer->text(), "09:07");
}

TEST_F(MenuTest, InvoicingSwitchDecidesButtonsSixAndSeven) {
  for (const char* invoicing : {"J", "N", " ", "X"}) {
    SCOPED_TRACE(invoicing);
    ResetFrameState();
    AUTOLOAD_InitGlobals();
    CompanySwitches s;
    s.invoicing = invoicing;
    WriteCompany(s);
    ReadyMenu();
    // Just "J" turns the two buttons on. A blank or an unknown letter such as "X" counts as no.
    const bool on = QString(invoicing) == "J";
    for (QPushButton* b : {menu->Cmd006, menu->Cmd007}) {
      EXPECT_EQ(b->isEnabled(), on);
      EXPECT_EQ(BackColor(b), on ? kLightGrey : color::kGrey);
    }
    EXPECT_TRUE(menu->Cmd005->isEnabled());
    EXPECT_EQ(BackColor(menu->CmdEdit), 0xC0FFC0u);
    EXPECT_EQ(BackColor(menu->CmdZEV), 0xEBEDCDu);
    Frame().master = nullptr;
    menu.reset();
  }
}

struct RefusedStart {
  const char* name;
  const char* signature;
  const char* company;
  bool handOver;
  const char* message;  // the start of the first message
};

TEST_F(MenuTest, FailedStartShowsWhyThenAsksForTheLogOff) {
  // The messages are compared by their start. Blanks in a key are shown as middle dots, so the
  // signature "XY  " appears as "XY··". The company case uses a registered signature, to get past
  // that check and reach the company.
  const RefusedStart cases[] = {
      {"signature not registered", "XY  ", "001", true, "Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!\r\n\r\nNyckel: XY··"},
      {"blank signature", "    ", "001", true, "Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!"},
      {"company missing", "AB  ", "002", true, "Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!\r\n\r\nNyckel: 002"},
      {"no hand-over file", "AB  ", "001", false, "Filen 'C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT' finns EJ skapad!"},
  };
  for (const RefusedStart& c : cases) {
    SCOPED_TRACE(c.name);
    ResetFrameState();
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    ended = 0;
    // The last case writes no file and expects none to be found, so the refused starts before it
    // must have consumed theirs as well.
    if (c.handOver) WriteHandOver(QString::fromUtf8(c.signature), c.company);
    // Both answers are queued before the start because the dialogs come up while the form loads:
    // [STÄNG] for the message, then [Nej] to the log-off.
    dialogs::PushAnswer(dialogs::kClose);
    dialogs::PushAnswer(dialogs::kNo);
    StartMenu();

    ASSERT_EQ(Shown().size(), 2);
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8(c.message))) << Shown()[0].text.toStdString();
    EXPECT_EQ(Shown()[1].text, kLogOffQuestion);
    // A refusal of the log-off still ends the menu, without running the log-off program.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(QFileInfo::exists(ws->Host(kLogOff) + ".ran"));
    for (QPushButton* b : {menu->Cmd001, menu->CmdEdit, menu->CmdExit}) EXPECT_FALSE(b->isEnabled());
    Frame().master = nullptr;
    menu.reset();
  }
}

TEST_F(MenuTest, CloseWithYesStartsTheWorkstationsLogOffWithoutAShell) {
  MASTER& m = ReadyMenu();
  // Writes the arguments with a "|" after each into a temporary file and then renames it. The mark
  // the test waits for thus appears with its content complete.
  InstallStandIn(kLogOff, "printf '%s|' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.ran\"");
  dialogs::PushAnswer(dialogs::kYes);
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);

  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, kLogOffQuestion);
  EXPECT_EQ(Shown()[0].kind, DialogKind::Question);
  EXPECT_FALSE(Shown()[0].closeShown);                 // only [Ja] and [Nej]
  EXPECT_EQ(Shown()[0].defaultAnswer, dialogs::kNo);  // the focus on [Nej]
  ASSERT_TRUE(WaitRan(kLogOff));
  QFile args(ws->Host(kLogOff) + ".ran");
  ASSERT_TRUE(args.open(QIODevice::ReadOnly));
  // Two arguments arrive. Had a shell split the second at its space, there would be three parts
  // between the bars.
  EXPECT_EQ(args.readAll(), QByteArray("-u|anna berg|"));
  // The log-off ends the session; the menu itself takes no further step.
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(m.CmdExit->isEnabled());
  EXPECT_FALSE(m.Cmd001->isEnabled());
  EXPECT_EQ(Frame().focusTextLock, 1);
}

TEST_F(MenuTest, LogOffDefaultsToEndingTheOwnSession) {
  // Takes away the settings that SetUp wrote, so that the built-in command is returned. The
  // command is just asked for here and not run, which keeps the session of the test alive.
  QFile::remove(ws->Host("C:\\WINNOLT\\SYSTEM\\VEK.INI"));
  const LogOffCommand command = LOGOFF_Command();
  EXPECT_EQ(command.program, "loginctl");
  EXPECT_EQ(command.arguments, (QStringList{"terminate-session", ""}));
}

TEST_F(MenuTest, WindowCloseAsksFirstAndYesGoesThroughTheCloseButton) {
  MASTER& m = ReadyMenu();
  dialogs::PushAnswer(dialogs::kYes);  // the abnormal close
  dialogs::PushAnswer(dialogs::kNo);   // no log-off
  // Both dialogs are answered within this call, hence the queue filled beforehand. The second
  // question is the one the close button asks.
  m.close();
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[0].title, "Avslutas");
  EXPECT_EQ(Shown()[1].text, kLogOffQuestion);
  EXPECT_EQ(ended, 1);
}

struct ChainCase {
  int button;
  const char* country;
  const char* groupLength;
  const char* program;
};

TEST_F(MenuTest, ChainButtonHandsOverToItsHeadAndEnds) {
  // Country "J" leads to VEK00100 whatever the group length. Without it, a group length of "1" or
  // "3" leads to VEK00101, while "0", a blank or a letter such as "X" leads to VEK00102. The other
  // buttons have one fixed head.
  const ChainCase cases[] = {
      {1, "J", "3", "VEK00100"}, {1, "J", "0", "VEK00100"}, {1, "N", "3", "VEK00101"}, {1, "N", "1", "VEK00101"},
      {1, "N", "0", "VEK00102"}, {1, "N", " ", "VEK00102"}, {1, "N", "X", "VEK00102"}, {2, "J", "3", "VEK00200"},
      {3, "N", "0", "VEK00300"}, {4, "N", "0", "VEK00400"}, {5, "N", "0", "VEK00500"}, {6, "N", "0", "VEK00600"},
      {7, "J", "2", "VEK00700"},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << " country " << c.country << " groups "
                                    << c.groupLength);
    ResetFrameState();
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    ended = 0;
    CompanySwitches s;
    s.country = c.country;
    s.groupLength = c.groupLength;
    WriteCompany(s);
    const QString exe = QString("C:\\VEKPROG\\VEK\\") + c.program + ".EXE";
    InstallStandIn(exe);
    ReadyMenu();
    // The array starts at 0 and the buttons at 1, so button 7 is found at index 6.
    QPushButton* buttons[] = {menu->Cmd001, menu->Cmd002, menu->Cmd003, menu->Cmd004,
                              menu->Cmd005, menu->Cmd006, menu->Cmd007};
    QTest::mouseClick(buttons[c.button - 1], Qt::LeftButton);

    EXPECT_TRUE(Shown().isEmpty()) << (Shown().isEmpty() ? "" : Shown()[0].text.toStdString());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(WaitRan(exe));
    // A menu that hands over must let go of its data files before it ends. The refused start in
    // the next test leaves the same two channels open.
    EXPECT_EQ(Channels()[1].open, 0);
    EXPECT_EQ(Channels()[2].open, 0);
    const QStringList lines = HandOverLines();
    ASSERT_EQ(lines.size(), 6);
    // Positions are 1-based: the calling program fills 19 to 26 and the program to start 27 to 34.
    // The maker text follows in 35 to 64 and the system code in 65 to 67.
    EXPECT_EQ(Cut(lines[0], 19, 16), QString("VEK00000") + c.program);
    EXPECT_EQ(Cut(lines[0], 35, 33), Fit(QString::fromUtf8("NOLT TRÄ"), 30) + "VEK");  // kept
    EXPECT_EQ(Cut(lines[1], 1, 8), " VEKAB  ");
    // The "N" comes from the signature's record and replaces the "J" that the menu was handed.
    EXPECT_EQ(Cut(lines[1], 39, 4), "NVEK");  // the user's help-text flag
    // The company code and 61 blanks: the customer key that came with the hand-over must not reach
    // a new chain.
    EXPECT_EQ(Cut(lines[2], 1, 64), "001" + QString(61, ' '));
    EXPECT_EQ(Cut(lines[2], 68, 1), "U");
    EXPECT_EQ(lines[2].size(), 68);  // no free text
    // The started head becomes the home program of its chain. The 4 and the "Q" handed to the menu
    // are back to zero and blank.
    EXPECT_EQ(lines[3], QString(c.program) + "/0/0/0/0/0/0/ / /");
    EXPECT_EQ(lines[4], QString(8, ' '));
    QFile::remove(ws->Host(kLinkArea));
    QFile::remove(ws->Host(exe));
    Frame().master = nullptr;
    menu.reset();
  }
}

TEST_F(MenuTest, MissingChainHeadLeavesTheMenuUsable) {
  MASTER& m = ReadyMenu();
  QTest::mouseClick(m.Cmd002, Qt::LeftButton);

  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, Missing("C:\\VEKPROG\\VEK\\VEK00200.EXE"));
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(m.isEnabled());
  EXPECT_TRUE(m.Cmd001->isEnabled());
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_EQ(BackColor(m.CmdExit), color::kLightYellow);
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
  EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck [STÄNG] för AVSLUTA programmet!"));
  EXPECT_EQ(Frame().focusTextLock, 0);
  // The menu goes on, so its files have to be open for the next button.
  EXPECT_EQ(Channels()[1].open, 1);
  EXPECT_EQ(Channels()[2].open, 1);

  // Usable again: the next button starts its program.
  const QString exe = "C:\\VEKPROG\\VEK\\VEK00300.EXE";
  InstallStandIn(exe);
  QTest::mouseClick(m.Cmd003, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(WaitRan(exe));
}

TEST_F(MenuTest, OtherSystemsMenuIsHandedOverAndAFailedStartStopsTheMenu) {
  InstallStandIn(kStopTool);
  for (const bool installed : {true, false}) {
    SCOPED_TRACE(installed ? "installed" : "missing");
    ResetFrameState();
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    ended = 0;
    const QString exe = "C:\\VEKPROG\\ZEV\\ZEV00000.EXE";
    if (installed) InstallStandIn(exe);
    else QFile::remove(ws->Host(exe));
    ReadyMenu();
    QTest::mouseClick(menu->CmdZEV, Qt::LeftButton);

    // The failing round may end the program more than once, so the count is a lower bound.
    EXPECT_GE(ended, 1);
    // Checked in both rounds: the hand-over file is written even when the other system's menu
    // turns out not to be installed.
    const QStringList lines = HandOverLines();
    ASSERT_EQ(lines.size(), 6);
    // 49 characters are two program names of 8, the maker text of 30 and the system code of 3. The
    // handed-over maker text "NOLT TRÄ" is replaced here, whereas a chain head receives it
    // unchanged.
    EXPECT_EQ(Cut(lines[0], 19, 49), "VEK00000ZEV00000" + Fit("NOLT", 30) + "ZEV");
    EXPECT_EQ(Cut(lines[1], 1, 42), " ZEVAB  " + Fit("LASTORDER-REGISTRERING", 30) + "JZEV");
    EXPECT_EQ(Cut(lines[2], 1, 68), "001" + QString(61, ' ') + "ZEVU");
    EXPECT_EQ(lines[2].mid(68), "fri text");     // kept
    // Unlike a chain head, another system's menu gets a blank home program, and the "Q" is passed
    // on.
    EXPECT_EQ(lines[3], QString(8, ' ') + "/0/0/0/0/0/0/ /Q/");
    EXPECT_EQ(lines[4], "VEK00101");  // kept
    if (installed) {
      EXPECT_TRUE(Shown().isEmpty());
      EXPECT_TRUE(WaitRan(exe));
    } else {
      ASSERT_GE(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, Missing(exe));
      // After a failed start the menu runs the stop tool, where a chain button would have left it
      // usable.
      EXPECT_TRUE(WaitRan(kStopTool));
    }
    Frame().master = nullptr;
    menu.reset();
  }
}

TEST_F(MenuTest, TestProgramStartsBesideTheMenu) {
  MASTER& m = ReadyMenu();
  QTest::mouseClick(m.CmdProg, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, Missing(kTestProgram));
  EXPECT_EQ(m.focusWidget(), m.CmdExit);

  dialogs::Clear();
  InstallStandIn(kTestProgram);
  QTest::mouseClick(m.CmdProg, Qt::LeftButton);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_TRUE(WaitRan(kTestProgram));
  EXPECT_EQ(ended, 0);
  // This program is no successor in a chain: it gets no hand-over file, and the menu neither ends
  // nor locks its buttons.
  EXPECT_FALSE(ws->Exists(kLinkArea));
  EXPECT_TRUE(m.isEnabled());
  EXPECT_TRUE(m.Cmd001->isEnabled());
}

TEST_F(MenuTest, FocusPromptsAndTheFocusCatchers) {
  MASTER& m = ReadyMenu();
  m.Cmd004->setFocus();
  EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck [4] för UTSKRIFT av LEVERANS-specifikation!"));
  EXPECT_EQ(BackColor(m.Cmd004), color::kLightYellow);
  m.CmdQOB->setFocus();
  EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck [QOB] för ANROP av QOB-systemet!"));
  // Leaving a button gives it back its own colour, so that one button at a time is marked yellow.
  EXPECT_EQ(BackColor(m.Cmd004), kLightGrey);
  m.CmdExit->setFocus();
  EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck [STÄNG] för AVSLUTA programmet!"));
  EXPECT_EQ(BackColor(m.CmdQOB), kLightGrey);

  // A click on the frame itself and focus arriving at CmdHide both send the focus to the first
  // button. [STÄNG] takes the focus in between, so that the second check cannot pass on the result
  // of the first.
  QTest::mouseClick(m.FraNR1, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(m.focusWidget(), m.Cmd001);
  m.CmdExit->setFocus();
  m.CmdHide->setFocus();
  EXPECT_EQ(m.focusWidget(), m.Cmd001);

  // Locked focus texts: no prompt, the catcher does not move the focus.
  Frame().focusTextLock = 1;
  m.CmdExit->setFocus();
  EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck [1] för UTLEVERANS på KUND-identitet!"));
  m.CmdHide->setFocus();
  EXPECT_EQ(m.focusWidget(), m.CmdHide);
}

// ---- The bar-code settings form ----------------------------------------------------------

class SettingsFormTest : public MenuTest {
 protected:
  // Goes through the menu's own button, so the form opens with the menu disabled behind it and
  // with the company the menu has read.
  EXTRA1& OpenSettings() {
    ReadyMenu();
    QTest::mouseClick(menu->CmdEdit, Qt::LeftButton);
    EXTRA1* form = menu->Extra1();
    EXPECT_NE(form, nullptr);
    return *form;
  }
  // Reads the record from the file itself and not from the program's memory, so a test can tell
  // what was really written. The text is converted from code page 1252 to compare with the texts
  // above, and is empty when the file holds no record.
  QString Stored() const {
    QList<QByteArray> records;
    rm::DumpRecords(kCompanyFile, &records, nullptr);
    return records.isEmpty() ? QString() : FromCp1252(records[0]);
  }
};

TEST_F(SettingsFormTest, OpensOverTheMenuWithTheCompanysSwitches) {
  // Both flags are set beforehand to show that the form works with its own and restores the menu's
  // when it closes.
  Frame().exitFocusFlag = 1;
  Frame().okFocusFlag = 1;
  EXTRA1& x = OpenSettings();
  EXPECT_TRUE(x.isVisible());
  EXPECT_FALSE(menu->isEnabled());
  EXPECT_EQ(x.windowTitle(), "VEK000FK");
  EXPECT_EQ(x.Label33->text(), QString::fromUtf8("Vård FöretagsKoder!"));
  EXPECT_EQ(BackColor(&x), color::kSilver);
  EXPECT_EQ(x.LblFtgid->text(), "001");
  EXPECT_EQ(x.TxtTkod->text(), "J");
  EXPECT_EQ(BackColor(x.TxtTkod), color::kGreen);
  EXPECT_EQ(x.TxtAkod->text(), "N");
  EXPECT_EQ(BackColor(x.TxtAkod), color::kDarkRed);
  EXPECT_TRUE(x.TxtTkod->isReadOnly());
  EXPECT_EQ(x.focusWidget(), x.CmdExit);
  EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck [STÄNG] för AVSLUTA aktuellt VÅRD-program!"));
  EXPECT_TRUE(x.TxtTkod->isEnabled());
  for (QPushButton* b : {x.CmdJkod, x.CmdNkod, x.CmdKlar}) EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(Frame().exitFocusFlag, 0);

  // [STÄNG] right away: nothing written, the menu back with its focus flags.
  const QString before = Stored();
  QTest::mouseClick(x.CmdExit, Qt::LeftButton);
  EXPECT_FALSE(x.isVisible());
  EXPECT_TRUE(menu->isEnabled());
  EXPECT_EQ(menu->focusWidget(), menu->CmdExit);
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(Frame().exitFocusFlag, 1);
  EXPECT_EQ(Frame().okFocusFlag, 1);
}

TEST_F(SettingsFormTest, OkWritesOnlyTheTwoSwitchesOverWhatAnotherProgramChanged) {
  EXTRA1& x = OpenSettings();
  // Another program changes the company after the menu has read it.
  QString changed = Stored();
  // Name and positions 253 to 258 lie outside the two switches. Writing back the copy read at the
  // menu's start would undo them.
  Put(changed, 4, 25, "Annan AB");
  Put(changed, 253, 6, "000417");
  QFile::remove(ws->Host(kCompanyFile));
  ws->CreateDataFile(kCompanyFile, 506, 3, {changed});
  short status = 0;
  // The menu's channel reopened on the new file.
  BTRWRARD_CloseChannel(2);
  SYS_FRTG_Open(2, status);
  ASSERT_EQ(status, 0);

  QTest::mouseClick(x.TxtTkod, Qt::LeftButton);
  EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck [J] eller [N] för STRECK-koder TRUCK-datorer!"));
  EXPECT_EQ(BackColor(x.TxtTkod), color::kYellow);
  EXPECT_TRUE(x.CmdJkod->isEnabled());
  // The answer goes to the field that was asked about, then the focus moves to the other one.
  // After the second answer the OK button is enabled and takes the focus.
  QTest::mouseClick(x.CmdNkod, Qt::LeftButton);
  EXPECT_EQ(x.TxtTkod->text(), "N");
  EXPECT_EQ(BackColor(x.TxtTkod), color::kDarkRed);
  EXPECT_EQ(x.focusWidget(), x.TxtAkod);
  EXPECT_FALSE(x.CmdKlar->isEnabled());
  QTest::mouseClick(x.CmdJkod, Qt::LeftButton);
  EXPECT_EQ(x.TxtAkod->text(), "J");
  EXPECT_TRUE(x.CmdKlar->isEnabled());
  EXPECT_EQ(x.focusWidget(), x.CmdKlar);
  EXPECT_FALSE(x.CmdExit->isEnabled());

  QTest::mouseClick(x.CmdKlar, Qt::LeftButton);
  EXPECT_TRUE(Shown().isEmpty()) << (Shown().isEmpty() ? "" : Shown()[0].text.toStdString());
  QString expected = changed;
  // Truck "N" and work "J" sit side by side at 213 and 214. The rest of the record must be what
  // the other program left.
  Put(expected, 213, 2, "NJ");
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(SysFrtg().barcodeTruck, "N");
  // The new name in memory shows that the record was read again before it was written.
  EXPECT_EQ(SysFrtg().companyName, Fit("Annan AB", 25));
  EXPECT_TRUE(x.CmdExit->isEnabled());
  EXPECT_EQ(x.focusWidget(), x.CmdExit);
  EXPECT_EQ(Frame().focusTextLock, 0);
  // The menu shows what it read at its start.
  EXPECT_EQ(menu->LblKod->text(), "J");

  QTest::mouseClick(x.CmdExit, Qt::LeftButton);
  EXPECT_TRUE(menu->isEnabled());
  EXPECT_TRUE(menu->CmdExit->isEnabled());
  EXPECT_EQ(BackColor(menu->CmdExit), color::kLightYellow);
}

TEST_F(SettingsFormTest, LeavingOkWithoutSavingAsksForTheCodesAgain) {
  EXTRA1& x = OpenSettings();
  QTest::mouseClick(x.TxtTkod, Qt::LeftButton);
  QTest::mouseClick(x.CmdJkod, Qt::LeftButton);
  // The same button twice: the first click answered for the truck terminals, this one answers for
  // the second code.
  QTest::mouseClick(x.CmdJkod, Qt::LeftButton);
  ASSERT_EQ(x.focusWidget(), x.CmdKlar);
  // Moving the focus off the OK button withdraws it. Going on to the other field does not bring it
  // back, since no code has been chosen anew.
  x.TxtTkod->setFocus();
  EXPECT_FALSE(x.CmdKlar->isEnabled());
  EXPECT_TRUE(x.CmdJkod->isEnabled());  // the field's own focus handler offers the choice again
  const QString before = Stored();
  x.TxtAkod->setFocus();
  EXPECT_FALSE(x.CmdKlar->isEnabled());
  EXPECT_EQ(Stored(), before);
}

TEST_F(SettingsFormTest, CompanyLockedByAnotherProgramIsWaitedForThenWritten) {
  EXTRA1& x = OpenSettings();
  QTest::mouseClick(x.TxtTkod, Qt::LeftButton);
  QTest::mouseClick(x.CmdNkod, Qt::LeftButton);
  QTest::mouseClick(x.CmdNkod, Qt::LeftButton);
  // Holds the lock on company "001" before OK is pressed, so that the first attempt to write runs
  // into it.
  vek::test::LockPeer peer(kCompanyFile, "001");
  ASSERT_EQ(peer.LockStatus(), 0);
  int messages = 0;
  // A handler is used instead of queued answers because the lock must be released while the form
  // is still trying. The first message is answered with the lock in place, the second after its
  // release, and the next attempt succeeds, which gives two messages.
  dialogs::SetHandler([&](const ShownDialog& d) {
    ++messages;
    EXPECT_TRUE(d.text.startsWith(QString::fromUtf8("Nyckel '001' är LÅST av ANNAT program!")));
    // [STÄNG] once while it is still locked, then the other program lets go.
    if (messages == 2) {
      EXPECT_EQ(peer.Release(), 0);
    }
    return dialogs::kClose;
  });
  QTest::mouseClick(x.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(messages, 2);
  // The record started as "JN": the truck switch changed, the work switch was answered with the
  // value it had.
  EXPECT_EQ(Cut(Stored(), 213, 2), "NN");
  EXPECT_EQ(x.focusWidget(), x.CmdExit);
}

TEST_F(SettingsFormTest, RefusedUpdateIsReportedAndReleasesTheCompanyRecord) {
  bool failing = false;
  // Installed before the menu opens its files. The lambda reads the flag at each call, so opening,
  // reading and locking work as usual and just the update fails while the flag is set.
  vek::test::FaultyEngine engine([&](const std::string& call) -> short { return failing && call == "Update" ? 18 : 0; });
  EXTRA1& x = OpenSettings();
  const QString before = Stored();
  QTest::mouseClick(x.TxtTkod, Qt::LeftButton);
  QTest::mouseClick(x.CmdNkod, Qt::LeftButton);
  QTest::mouseClick(x.CmdNkod, Qt::LeftButton);
  failing = true;
  QTest::mouseClick(x.CmdKlar, Qt::LeftButton);
  failing = false;
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Stored(), before);
  // The form's values stay until the menu reads the company again.
  EXPECT_EQ(SysFrtg().barcodeTruck, "N");
  EXPECT_TRUE(x.CmdExit->isEnabled());
  // Another program can take the record at once.
  vek::test::LockPeer peer(kCompanyFile, "001");
  // Status 0 means that the lock was granted, so the refused update has not left the record
  // locked.
  EXPECT_EQ(peer.LockStatus(), 0);
}

TEST_F(SettingsFormTest, MissingCompanyWritesNothingAndTheFormStaysOpen) {
  EXTRA1& x = OpenSettings();
  QFile::remove(ws->Host(kCompanyFile));
  // An empty file and not an absent one: opening it works, and the failure comes when the key
  // "001" is looked up.
  ws->CreateDataFile(kCompanyFile, 506, 3, {});
  BTRWRARD_CloseChannel(2);
  short status = 0;
  SYS_FRTG_Open(2, status);
  QTest::mouseClick(x.TxtTkod, Qt::LeftButton);
  QTest::mouseClick(x.CmdNkod, Qt::LeftButton);
  QTest::mouseClick(x.CmdNkod, Qt::LeftButton);
  QTest::mouseClick(x.CmdKlar, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!")));
  // The record that was not found must not be inserted instead.
  EXPECT_EQ(Stored(), QString());
  EXPECT_TRUE(x.isVisible());
  EXPECT_TRUE(x.CmdExit->isEnabled());
}

TEST_F(SettingsFormTest, FormThatCannotBeShownIsReportedAndTheMenuGoesOn) {
  ReadyMenu();
  // The switch is global. It is set after the menu has started and cleared right after the click,
  // so that it touches this one form.
  AUTOPGM1_SetShowFailing(true);
  QTest::mouseClick(menu->CmdEdit, Qt::LeftButton);
  AUTOPGM1_SetShowFailing(false);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(
      QString::fromUtf8("Subrutinen AUTOPGM1 kan EJ utföra INITIERING till PROGRAM-formuläret!")));
  EXPECT_EQ(Shown()[0].level, 3);
  // The form object exists although it could not be shown, and the menu behind it must be enabled
  // again.
  EXPECT_FALSE(menu->Extra1()->isVisible());
  EXPECT_TRUE(menu->isEnabled());
}

}  // namespace

namespace {

TEST_F(MenuTest, InformationTextsOfTheMenuAndItsSettingsForm) {
  MASTER& m = ReadyMenu();
  m.CmdInfo->setFocus();
  EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck [!] för INFORMATION om MENY-programmet!"));
  QTest::mouseClick(m.CmdInfo, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].kind, DialogKind::Information);
  const QStringList lines = Shown()[0].text.split("\r\n");
  ASSERT_EQ(lines.size(), 19);
  EXPECT_EQ(lines[0], "VEK00000-programmet");
  int texts = 0;
  for (int i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].isEmpty(), i % 3 == 1) << i;  // an empty line before each two-line paragraph
    texts += lines[i].isEmpty() ? 0 : 1;
  }
  EXPECT_EQ(texts + 1, 13);
  // Closing the information moves the focus to the first button and not back to [!].
  EXPECT_EQ(m.focusWidget(), m.Cmd001);
  EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck [1] för UTLEVERANS på KUND-identitet!"));

  dialogs::Clear();
  QTest::mouseClick(m.CmdEdit, Qt::LeftButton);
  EXTRA1& x = *m.Extra1();
  x.CmdInfo->setFocus();
  EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck [!] för INFORMATION om VKE000FK-programmet!"));
  QTest::mouseClick(x.CmdInfo, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text,
            QString::fromUtf8("VKE000FK-programmet\r\n\r\n"
                              "Detta FORMULÄR för VÅRD av FÖRETAGETS gällande KODER till STRECKKODS-läsare!\r\n\r\n"
                              "Ange J för AVLÄSNING via STRECKKOD eller N för MANUELL registrering!\r\n\r\n"
                              "Tyck på OK-knappen för att tilldela FÖRETAGS-koderna!"));
  EXPECT_TRUE(x.isVisible());
}

}  // namespace
