// The load-out choices driven headless through their named controls: the collected slots
// closed up into choices, a choice showing contract, call-off and customer and handing the
// delivery note on, the blocked customer's warning, a missing contract and [ÅTER].
#include <QTest>
#include <gtest/gtest.h>

#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "programs/VEK00301/MASTER.h"
#include "tests/programs/SelectionFixture.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00301::MASTER;

namespace {

// Start deletes and rebuilds the five files named here for each form it opens, so no test depends
// on records another one left. The paths are workstation paths; ws->Host gives the real file
// behind each.
const QString kSpecFile = Workstation::DataPath("\\QEM\\QEM-LSHD.BTR");
const QString kNoteFile = Workstation::DataPath("\\QEM\\QEM-FSHD.BTR");
const QString kContractFile = Workstation::DataPath("\\QEM\\QEM-KTHD.BTR");
const QString kCallOffFile = Workstation::DataPath("\\QEM\\QEM-ARHD.BTR");
const QString kExtraFile = Workstation::DataPath("\\YAF\\YAF-XTRA.BTR");

QString Spec(const QString& number) {
  QString r(762, QChar(' '));
  Put(r, 1, 4, "001S");
  Put(r, 5, 6, number);
  return r;
}

// The first 12 positions are the key: company and kind (4), specification (6), note (2), matching
// the key length Start gives the file. A blank contract is a valid record here and stands for a
// note without one.
QString Note(const QString& spec, const QString& note, const QString& contract, const QString& callOff) {
  QString r(506, QChar(' '));
  Put(r, 1, 4, "001S");
  Put(r, 5, 6, spec);
  Put(r, 11, 2, note);
  Put(r, 13, 6, contract);
  Put(r, 19, 3, callOff);
  Put(r, 487, 8, "20221011");
  return r;
}

// Position 928 tells whether the contract has call-offs: "J" makes the choice show the week of the
// call-off record, "N" leaves the week field grey.
QString Contract(const QString& number, const QString& identity, const QString& callOffFlag) {
  QString r(999, QChar(' '));
  Put(r, 1, 4, "001K");
  Put(r, 5, 6, number);
  Put(r, 15, 2, "SE");
  Put(r, 17, 3, "100");
  Put(r, 20, 15, identity);
  Put(r, 35, 8, "20220115");
  Put(r, 43, 15, "Bygget");
  Put(r, 928, 1, callOffFlag);
  return r;
}

QString CallOff(const QString& contract, const QString& number, const QString& value) {
  QString r(762, QChar(' '));
  Put(r, 1, 4, "001A");
  Put(r, 5, 6, contract);
  Put(r, 11, 3, number);
  Put(r, 50, 3, value);
  return r;
}

// Only status "S" gets a block date, the one quoted in the warning. Position 308 is set last
// because CustomerText builds the whole record text first.
QString Kund(const QString& identity, const QString& status) {
  Customer c;
  c.identity = identity;
  c.name = "Kund " + identity;
  c.status = status;
  c.blockDate = status == "S" ? "20220301" : "";
  QString r = CustomerText(c);
  Put(r, 308, 1, "0");
  return r;
}

class LoadOutChoicesTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    AUTOLOAD_SetProgramName("VEK00301");
    AUTOLOAD_InitGlobals();
    InstallPrograms({"VEK00300", "VEK00301"});
  }
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    SelectionTest::TearDown();
  }
  // line4 holds five positions of 8 characters, each a specification (6) and a note (2):
  // "00001000" is note 00 of specification 000010, and 8 blanks are an empty position.
  MASTER& Start(const QString& line4) {
    Files(CompanyKeys(), {}, {}, {Kund("000123", "N"), Kund("000200", "S")});
    for (const QString& f : {kSpecFile, kNoteFile, kContractFile, kCallOffFile, kExtraFile}) QFile::remove(ws->Host(f));
    ws->CreateDataFile(kSpecFile, 762, 10, {Spec("000010"), Spec("000020"), Spec("000030")});
    // One note with contract and call-off, one with a contract only, one with neither: a test
    // picks its path through the form by the position it fills.
    ws->CreateDataFile(kNoteFile, 506, 12,
                       {Note("000010", "00", "K00001", "004"), Note("000020", "01", "K00002", "   "),
                        Note("000030", "00", "      ", "   ")});
    ws->CreateDataFile(kContractFile, 999, 10, {Contract("K00001", "000123", "J"), Contract("K00002", "000200", "N")});
    ws->CreateDataFile(kCallOffFile, 762, 13, {CallOff("K00001", "004", "042")});
    ws->CreateDataFile(kExtraFile, 337, 23, {});
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\LANGUAGE.DAT", {"Svenska", "English"});
    LinkAreaRecord& r = LinkArea();
    r = LinkAreaRecord();
    r.callingProgram = "VEK00300";
    r.programToStart = "VEK00301";
    r.makerText = "NOLT";
    r.systemCodeCopy1 = "VEK";
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.systemDescription = "VEK-SYSTEMET";
    r.helpTextSwitch = "N";
    r.companyCode = "001";
    r.parameter = QString(60, QChar(' '));
    r.returnCode = "U";
    r.homeProgram = "VEK00300";
    r.extraParameter = line4;
    // Stays 2 in every start, also where line4 fills a single position, so it can't be read as a
    // count of the filled ones.
    r.whole1 = 2;
    r.returnToProgram = QString(8, QChar(' '));
    short status = 0;
    LINKAREA_Write(status);
    // EXPECT and not ASSERT: ASSERT returns without a value, which a function returning a
    // reference can't do.
    EXPECT_EQ(status, 0);
    // Emptied after the write, so the values the form works with have to come from the hand-over
    // file and not from what was set above.
    LinkArea() = LinkAreaRecord();
    form_ = std::make_unique<MASTER>();
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }
  std::unique_ptr<MASTER> form_;
};

const QString kBlank(8, QChar(' '));

// Positions 1 and 3 are filled and become choices 1 and 2. The second text ends in four blanks:
// one separator and the three of the empty call-off.
TEST_F(LoadOutChoicesTest, FilledPositionsCloseUpAndAChoiceHandsItsNoteOn) {
  MASTER& m = Start("00001000" + kBlank + "00002001" + kBlank + kBlank);
  EXPECT_EQ(m.RubText->text(), "SelekteringsVal VirkesExpedition!");
  EXPECT_EQ(m.LblIndex->text(), "2");
  EXPECT_EQ(m.LblVal[1]->text(), "000010 00 20221011 K00001 004");
  EXPECT_EQ(m.LblVal[2]->text(), "000020 01 20221011 K00002    ");
  EXPECT_TRUE(m.CmdVal[1]->isEnabled());
  EXPECT_TRUE(m.CmdVal[2]->isEnabled());
  EXPECT_FALSE(m.CmdVal[3]->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
  EXPECT_EQ(StatusText(), U8("Tryck [ÅTER] för ANROP av VEK00300-programmet!"));
  EXPECT_TRUE(Shown().isEmpty());

  // Choice [2]: contract without call-offs, blocked customer warned, handed on all the same.
  QTest::mouseClick(m.CmdVal[2], Qt::LeftButton);
  EXPECT_EQ(Shown().value(0).text, U8("Angiven KUND-identitet '000200' spärrad!\r\n\r\nSPÄRR-datum: 20220301"));
  EXPECT_EQ(BackColor(m.LblVal[2]), color::kYellow);
  EXPECT_EQ(m.LblIdent->text().trimmed(), "000200");
  EXPECT_EQ(m.LblAvrop->text(), "N");
  EXPECT_EQ(BackColor(m.LblVecka), 0xD3D3D3u);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00301"));
  EXPECT_EQ(WrittenProgram(), "VEK00301");
  // Choice 2 hands on what stood in position 3, "00002001", padded to the parameter's 60
  // characters.
  EXPECT_EQ(WrittenParameter(), Fit("00002001", 60));
  EXPECT_EQ(HandOverLines().value(2).mid(63, 1), "2");
  // Closing up affects the display only: the positions go out as they came in, blanks included.
  EXPECT_EQ(WrittenLine4Text(), "00001000" + kBlank + "00002001" + kBlank + kBlank);
  EXPECT_TRUE(HandOverLines().value(3).mid(48).startsWith("/2/2/"));
}

TEST_F(LoadOutChoicesTest, ACallOffContractShowsItsWeek) {
  MASTER& m = Start("00001000" + kBlank + kBlank + kBlank + kBlank);
  QTest::mouseClick(m.CmdVal[1], Qt::LeftButton);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(m.LblVecka->text(), "042");
  EXPECT_EQ(m.LblKnamn->text().trimmed(), "Kund 000123");
  EXPECT_EQ(m.LblDatum->text(), "20220115");
  EXPECT_EQ(WrittenParameter(), Fit("00001000", 60));
}

// The message leaves the form open with its choice still enabled, so ended stays 0 until [ÅTER] is
// pressed.
TEST_F(LoadOutChoicesTest, ANoteWithoutContractHandsNothingOnAndReturnGoesBackToTheCollection) {
  MASTER& m = Start("00003000" + kBlank + kBlank + kBlank + kBlank);
  QTest::mouseClick(m.CmdVal[1], Qt::LeftButton);
  EXPECT_FALSE(Shown().isEmpty());
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(m.CmdVal[1]->isEnabled());
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00300"));
  EXPECT_EQ(WrittenProgram(), "VEK00300");
}

TEST_F(LoadOutChoicesTest, IdleTimeGoesBackToTheCollection) {
  MASTER& m = Start("00001000" + kBlank + kBlank + kBlank + kBlank);
  EXPECT_TRUE(m.TidVisa->isActive());
  // One past the limit and a direct call of the timer's handler: the idle end is reached without
  // waiting.
  Frame().idleCounter = Frame().idleLimit + 1;
  m.TidVisa_Timer();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00300"));
}

// Specification 000040 has no record in the note file, so the form ends during Form_Load, before
// any click.
TEST_F(LoadOutChoicesTest, AMissingNoteAtStartGoesBackToTheCollection) {
  Start("00004000" + kBlank + kBlank + kBlank + kBlank);
  EXPECT_FALSE(Shown().isEmpty());
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00300"));
}

}  // namespace
