// The customer-group selection driven headless through its named controls: the groups of the
// handed-over country, typed and stepped choices read from the file, the refusals, and the
// hand-over to the customer selection, back to the country selection or to the menu.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "programs/VEK00101/MASTER.h"
#include "records/YAF/YAF_GRPP.h"
#include "tests/programs/SelectionFixture.h"
#include "tests/records/RecordText.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00101::MASTER;

namespace {

// Loads the group form for a handed-over country and follows a choice from the keys or arrows,
// through the read of the group record, to the parameter written for the next program. Start
// builds the files, the hand-over and the form; a test that needs a second form calls Again first,
// since dialogs, frame state and the ended count carry over. The form lives in form_ and
// Frame().master merely points to it. The last test uses no form and checks the record layout
// alone.
class GroupSelectionTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    AUTOLOAD_SetProgramName("VEK00101");
    AUTOLOAD_InitGlobals();
    InstallPrograms({"VEK00000", "VEK00100", "VEK00102"});
  }
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    SelectionTest::TearDown();
  }
  // The key is company, country and group code. The last SE record belongs to company 002 and so
  // must stay out of the list, and the record with a blank country is there for companies that
  // work without countries.
  QStringList Groups() const {
    return {GroupText("NO", "100", "Norska"),        GroupText("SE", "   ", "Utan kod"),
            GroupText("SE", "100", "Bygghandel"),    GroupText("SE", "200", "Snickerier"),
            GroupText("SE", "300", "Export"),        GroupText("SE", "400", "Annat bolag", "002"),
            GroupText("  ", "A  ", "Utan land")};
  }
  // SE is the one country on file, so any other parameter is an unknown country. An empty groups
  // list means the default groups; a test for a country without groups passes a record of another
  // country instead.
  MASTER& Start(const QString& parameter = "SE", const CompanyKeys& company = CompanyKeys(),
                const QStringList& groups = {}) {
    Files(company, {ShippingText("VKSE", "1", "SEK", "Sverige")}, groups.isEmpty() ? Groups() : groups, {});
    WriteHandOver("VEK00101", parameter, "VEK00100");
    form_ = std::make_unique<MASTER>();
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }
  // Nothing is preselected here and the list empties its entry when it gets the focus, so the keys
  // can go in without clearing first.
  void Type(MASTER& m, const QString& text) {
    m.CboKgrp->setFocus();
    QTest::keyClicks(m.CboKgrp->lineEdit(), text);
  }
  // The old form goes before the frame state is reset. The dialogs and the ended count are zeroed
  // too, so that the next round's expectations of exactly one hold.
  void Again() {
    Frame().master = nullptr;
    form_.reset();
    ResetFrameState();
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    ended = 0;
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(GroupSelectionTest, ListsTheCountrysGroupsAndHandsTheTypedOneOn) {
  MASTER& m = Start();
  QStringList entries;
  for (int i = 0; i < m.CboKgrp->count(); ++i) entries << m.CboKgrp->itemText(i);
  // Blank group code before the start key; another company or country ends the list.
  EXPECT_EQ(entries, (QStringList{"100 Bygghandel     ", "200 Snickerier     ", "300 Export         "}));
  EXPECT_EQ(m.LblKoden->text(), "SE");
  EXPECT_EQ(m.LblLnamn->text(), Fit("Sverige", 20));
  EXPECT_EQ(m.focusWidget(), m.CboKgrp);
  EXPECT_EQ(m.CboKgrp->currentText(), "");
  EXPECT_EQ(StatusText(), U8("Välj GRUPP med [UPP]/[NER] och [ENTER] accepterar!"));
  EXPECT_EQ(BackColor(m.CboKgrp), color::kYellow);
  EXPECT_FALSE(m.CmdKlar->isEnabled());

  // The group length is 3: "20" is still incomplete and nothing is read, and the third character
  // starts the lookup without Enter.
  Type(m, "20");
  EXPECT_EQ(m.focusWidget(), m.CboKgrp);  // not yet the group length
  QTest::keyClicks(m.CboKgrp->lineEdit(), "0");
  EXPECT_EQ(m.CboKgrp->currentText(), "200 Snickerier     ");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_EQ(m.LblGrupp->text(), "200");
  EXPECT_EQ(StatusText(), U8("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
  EXPECT_TRUE(Shown().isEmpty());

  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00102"));
  EXPECT_EQ(WrittenProgram(), "VEK00102");
  // Two characters of country and three of group, filled out with blanks to 60.
  EXPECT_EQ(WrittenParameter(), Fit("SE200", 60));
  EXPECT_EQ(WrittenLine4Text(), "");
}

// The entry is empty but the index stands at 0 (group 100), so the first press down gives 200, the
// next 300, and a third stays there.
TEST_F(GroupSelectionTest, ArrowsReadEachEntryAgainAndTheListStartsOverOnFocus) {
  MASTER& m = Start();
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);
  EXPECT_EQ(m.CboKgrp->currentText(), "200 Snickerier     ");  // read again: as the file has it
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);  // the last stays
  EXPECT_EQ(m.CboKgrp->currentText(), "300 Export         ");
  EXPECT_EQ(m.LblGrupp->text(), "300");
  // Back in the list: emptied, the index at the first entry again.
  m.CboKgrp->setFocus();
  EXPECT_EQ(m.CboKgrp->currentText(), "");
  // Gives 200 and not 300 because the focus has put the index back to 0; without that the press
  // would have stayed at the end.
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);
  EXPECT_EQ(m.LblGrupp->text(), "200");
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(m.CboKgrp->currentText(), "100 Bygghandel     ");
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(GroupSelectionTest, RefusedEntries) {
  MASTER& m = Start();
  Type(m, "999");
  ASSERT_EQ(Shown().size(), 1);
  // The key in the message is company 001, country SE and group 999 put together. After this
  // refusal the entry is emptied and [Nästa] stays disabled.
  EXPECT_EQ(Shown()[0].text, U8("Angiven GRUPP-nyckel SAKNAS som DATABAS-nyckel!\r\n\r\nNyckel: 001SE999"));
  EXPECT_EQ(m.CboKgrp->currentText(), "");
  EXPECT_EQ(m.focusWidget(), m.CboKgrp);
  EXPECT_TRUE(m.CboKgrp->isEnabled());
  EXPECT_FALSE(m.CmdKlar->isEnabled());

  dialogs::Clear();
  // The hyphen is refused as a character at once, at two of three positions, so no lookup takes
  // place and there is one message.
  Type(m, "1-");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].title, "Felmeddelande");
  EXPECT_EQ(Shown()[0].text, U8("Angivet TECKEN-värde [ - ] är EJ tillåtet!\r\n\r\nEndast ALFA/NUMERISK tillåts!"));

  dialogs::Clear();
  m.CboKgrp->setFocus();
  // Emptied explicitly, so that Enter meets an empty entry whatever the refused characters left
  // behind.
  m.CboKgrp->setEditText(QString());
  QTest::keyClick(m.CboKgrp, Qt::Key_Return);  // empty: no default here
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text,
            U8("Detta FÄLT måste ANGES med MAX antal TECKEN för GODKÄNT indata!\r\n\r\nMax antal tecken: 3"));
  EXPECT_EQ(m.focusWidget(), m.CboKgrp);
}

// Country "N" means that the company does not use countries: the blank country's single group is
// listed, and the way back is the menu, as no country selection came before. With group length 1
// the one letter "a" completes the entry and is raised to A.
TEST_F(GroupSelectionTest, WithoutCountriesTheBlankCountrysGroupsAndTheMenuBehind) {
  CompanyKeys company;
  company.country = "N";
  company.groupLength = "1";
  MASTER& m = Start("", company);
  EXPECT_EQ(m.CboKgrp->count(), 1);
  EXPECT_EQ(BackColor(m.LblKoden), 0xD3D3D3u);
  Type(m, "a");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(WrittenParameter(), Fit("  A", 60));  // the code padded to three

  Again();
  MASTER& n = Start("", company);
  n.CmdExit->setFocus();
  EXPECT_EQ(StatusText(), U8("Tryck [MENYN] för ANROP av VEK-menyn!"));
  QTest::mouseClick(n.CmdExit, Qt::LeftButton);
  EXPECT_TRUE(Ran("VEK00000"));
  EXPECT_EQ(WrittenProgram(), "VEK00000");
  EXPECT_EQ(Cut(HandOverLines()[2], 68, 1), "U");
}

// The country is not handed back: the parameter is blank, so the country selection starts afresh.
TEST_F(GroupSelectionTest, BackToTheCountrySelectionWithABlankParameter) {
  MASTER& m = Start();
  m.CmdExit->setFocus();
  EXPECT_EQ(StatusText(), U8("Tryck [ÅTER] för ANROP av LANDSKOD-programmet!"));
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00100"));
  EXPECT_EQ(WrittenProgram(), "VEK00100");
  EXPECT_EQ(WrittenParameter(), QString(60, ' '));
  EXPECT_EQ(WrittenLine4Text(), "");
}

// Both cases end inside Form_Load with one message and a hand-over to VEK00100, so no control is
// touched and the form returned by Start is not used.
TEST_F(GroupSelectionTest, UnknownCountryOrNoGroupsGoBackAtOnce) {
  Start("DK");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(U8("Angiven VERKSAMHETS-kod 'DK' för 'VK' finns EJ")));
  EXPECT_EQ(WrittenProgram(), "VEK00100");
  EXPECT_EQ(ended, 1);

  Again();
  Start("SE", CompanyKeys(), {GroupText("NO", "100", "Norska")});
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text,
            U8("För VAL av KUNDGRUPPER finns INGA registrerade!\r\n\r\nSkall REGISTRERAS via YAF-V01 programmet!"));
  EXPECT_EQ(WrittenProgram(), "VEK00100");
}

TEST_F(GroupSelectionTest, GroupRecordKeepsEveryCharacter) {
  // The layout round trip: unpack then pack gives the record back unchanged.
  const QString pattern = PatternRecord(kCustomerGroupRecordLength);
  // A field border misplaced alike in unpack and pack would still pass this comparison; the two
  // checks by position below catch that for the name and the date.
  EXPECT_EQ(UnpackThenPack(kCustomerGroupRecordLength, YAF_GRPP_Unpack, YAF_GRPP_Pack, YafGrpp().image),
            PatternThenRest(kCustomerGroupRecordLength));
  // mid counts from zero, unlike Cut: the name takes the 15 characters after the first 8.
  EXPECT_EQ(YafGrpp().groupName, pattern.mid(8, 15));
  EXPECT_EQ(YafGrpp().changeDate, pattern.mid(82, 8));
}

}  // namespace
