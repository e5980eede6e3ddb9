// The load-out collection driven headless through its named controls: the filtered
// specification list, typed and padded numbers, the single-note specification, the note list,
// the five slots and line 4 of the hand-over to VEK00301, and the idle return to the menu.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/FrameState.h"
#include "programs/VEK00300/MASTER.h"
#include "frame/Colors.h"
#include "tests/programs/SelectionFixture.h"
#include "tests/support/Tap.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00300::MASTER;

namespace {

const QString kSpecFile = Workstation::DataPath("\\QEM\\QEM-LSHD.BTR");
const QString kNoteFile = Workstation::DataPath("\\QEM\\QEM-FSHD.BTR");

// A specification head: flags truck-loading, invoiced, contract side, production order.
QString Spec(const QString& number, const QString& several, const QString& truck = "J", const QString& invoiced = "N",
             const QString& contract = "N", const QString& production = "N", const QString& company = "001") {
  QString r(762, QChar(' '));
  Put(r, 1, 3, company);
  Put(r, 4, 1, "S");
  Put(r, 5, 6, number);
  Put(r, 40, 8, "20221001");
  Put(r, 436, 1, several);
  Put(r, 445, 1, invoiced);
  Put(r, 446, 1, truck);
  Put(r, 737, 1, contract);
  Put(r, 738, 1, production);
  return r;
}

QString Note(const QString& spec, const QString& note, const QString& contract = "K00001", const QString& callOff = "001") {
  QString r(506, QChar(' '));
  Put(r, 1, 3, "001");
  Put(r, 4, 1, "S");
  Put(r, 5, 6, spec);
  Put(r, 11, 2, note);
  Put(r, 13, 6, contract);
  Put(r, 19, 3, callOff);
  Put(r, 487, 8, "2022101" + note.right(1));
  return r;
}

class LoadOutCollectionTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    AUTOLOAD_SetProgramName("VEK00300");
    AUTOLOAD_InitGlobals();
    InstallPrograms({"VEK00000", "VEK00301"});
  }
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    SelectionTest::TearDown();
  }
  MASTER& Start(QStringList specs = {}, QStringList notes = {}) {
    if (specs.isEmpty()) {
      specs = {Spec("000010", "N"), Spec("000020", "J"), Spec("000030", "J"),
               Spec("000040", "N", "N"),                     // not for truck loading
               Spec("000050", "N", "J", "J"),                // invoiced
               Spec("000060", "N", "J", "N", "J"),           // contract side
               Spec("000070", "N", "J", "N", "N", "J"),      // production order
               Spec("000080", "N", "J", "N", "N", "N", "002")};  // another company
      notes = {Note("000010", "00"), Note("000020", "01"), Note("000020", "02", "K00002", "007"),
               Note("000030", "01"), Note("000040", "00")};
    }
    Files(CompanyKeys(), {}, {}, {});
    for (const QString& f : {kSpecFile, kNoteFile}) QFile::remove(ws->Host(f));
    ws->CreateDataFile(kSpecFile, 762, 10, specs);
    ws->CreateDataFile(kNoteFile, 506, 12, notes);
    WriteHandOver("VEK00300", QString(), "VEK00000");
    form_ = std::make_unique<MASTER>();
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }
  void Pad(MASTER& m, const QString& digits) {
    for (QChar d : digits) QTest::mouseClick(m.CmdNmr[d.digitValue()], Qt::LeftButton);
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(LoadOutCollectionTest, ListsOnlyLoadableSpecificationsHighestFirstAndTypedNumbersAreZeroFilled) {
  MASTER& m = Start();
  EXPECT_EQ(m.RubText->text(), U8("Selektera Specifikation/Följesedel!"));
  ASSERT_EQ(m.CboSnmr->count(), 3);
  EXPECT_EQ(m.CboSnmr->itemText(0), "000030 20221001");
  EXPECT_EQ(m.CboSnmr->itemText(2), "000010 20221001");
  EXPECT_EQ(m.LblAntal->text(), "3");
  EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
  EXPECT_EQ(StatusText(), U8("Tryck [0] eller [1] - [9] för TILLDELNING av SPECIFIKATIONS-nummer!"));
  EXPECT_FALSE(m.CmdKlar->isEnabled());

  // A number typed is taken whatever its flags; three digits and Enter read as 000040.
  QTest::keyClicks(m.TxtSnmr, "40");
  QTest::keyClick(m.TxtSnmr, Qt::Key_Return);
  EXPECT_EQ(m.TxtSnmr->text(), "000040");
  EXPECT_EQ(m.chosenNote, "00");
  EXPECT_EQ(m.focusWidget(), m.CmdBryt);
  EXPECT_EQ(m.CboFnmr->count(), 1);
  EXPECT_TRUE(m.CmdVal[1]->isEnabled());
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(LoadOutCollectionTest, ZeroAndUnknownNumbersAndLettersAreRefused) {
  MASTER& m = Start();
  Pad(m, "000000");
  EXPECT_TRUE(Shown().isEmpty());  // no read for zero
  EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
  EXPECT_EQ(m.TxtSnmr->text(), "");

  Pad(m, "000099");
  EXPECT_FALSE(Shown().isEmpty());  // the frame's missing key
  EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
  dialogs::Clear();

  QTest::keyClicks(m.TxtSnmr, "1a");
  EXPECT_EQ(m.TxtSnmr->text(), "1");
  EXPECT_FALSE(Shown().isEmpty());
}

// [Rensa] takes no focus: the field it empties kept it and is entered again, yellow, its hint
// shown and the pad on.
TEST_F(LoadOutCollectionTest, RensaEntersTheEmptiedFieldAgain) {
  MASTER& m = Start();
  m.show();
  m.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m, 2000));
  QTest::mouseClick(m.TxtSnmr, Qt::LeftButton);
  Pad(m, "12");
  ASSERT_TRUE(m.CmdSudda->isEnabled());
  Frame().savedStatusText.clear();
  Tap(m.CmdSudda);
  EXPECT_EQ(m.TxtSnmr->text(), "");
  EXPECT_TRUE(m.TxtSnmr->hasFocus());
  EXPECT_EQ(BackColor(m.TxtSnmr), color::kYellow);
  EXPECT_EQ(Frame().savedStatusText, U8("Tryck [0] eller [1] - [9] för TILLDELNING av SPECIFIKATIONS-nummer!"));
  EXPECT_TRUE(m.CmdNmr[1]->isEnabled());
  EXPECT_FALSE(m.CmdSudda->isEnabled());
}

TEST_F(LoadOutCollectionTest, SlotsTwoAndFourGoToLineFourWithBlanksBetween) {
  MASTER& m = Start();
  Pad(m, "000010");  // one note: 00 read at once
  ASSERT_EQ(m.focusWidget(), m.CmdBryt);
  QTest::mouseClick(m.CmdVal[2], Qt::LeftButton);
  EXPECT_EQ(m.LblVal[2]->text(), "000010 00 20221010 K00001 001");
  EXPECT_EQ(m.LblIndex->text(), "1");
  EXPECT_EQ(m.focusWidget(), m.TxtSnmr);  // note 00: a new specification

  Pad(m, "000020");  // several notes: the note list
  ASSERT_EQ(m.focusWidget(), m.TxtFnmr);
  ASSERT_EQ(m.CboFnmr->count(), 2);
  EXPECT_EQ(m.CboFnmr->itemText(0), "02 20221012");
  EXPECT_EQ(m.CboFnmr->itemText(1), "01 20221011");
  Pad(m, "02");
  ASSERT_EQ(m.focusWidget(), m.CmdBryt);
  QTest::mouseClick(m.CmdVal[4], Qt::LeftButton);
  EXPECT_EQ(m.LblVal[4]->text(), "000020 02 20221012 K00002 007");
  EXPECT_EQ(m.focusWidget(), m.TxtFnmr);  // note above 00: the note field again

  // The same pair again: back to the note field without a read or message.
  Pad(m, "02");
  EXPECT_EQ(m.focusWidget(), m.TxtFnmr);
  EXPECT_TRUE(Shown().isEmpty());
  // A note not in the file: the frame's message and the program's second one.
  Pad(m, "09");
  EXPECT_GE(Shown().size(), 2);
  EXPECT_EQ(m.focusWidget(), m.TxtFnmr);
  dialogs::Clear();

  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  m.chosenNote.clear();
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
  ASSERT_TRUE(m.CmdKlar->isEnabled());
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00301"));
  EXPECT_EQ(WrittenProgram(), "VEK00301");
  const QString blank(8, QChar(' '));
  EXPECT_EQ(WrittenLine4Text(), blank + "00001000" + blank + "00002002" + blank);
  EXPECT_TRUE(HandOverLines().value(3).mid(48).startsWith("/2/"));
}

TEST_F(LoadOutCollectionTest, ArrowsStayWithinTheActiveList) {
  MASTER& m = Start();
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(m.TxtSnmr->text(), "000030");
  for (int i = 0; i < 5; ++i) QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(m.TxtSnmr->text(), "000010");
  for (int i = 0; i < 5; ++i) QTest::mouseClick(m.CmdNer, Qt::LeftButton);
  EXPECT_EQ(m.currentIndex, 0);
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  ASSERT_EQ(m.focusWidget(), m.TxtFnmr);  // 000030 has several notes
  EXPECT_EQ(m.CboFnmr->count(), 1);
  for (int i = 0; i < 3; ++i) QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(m.TxtFnmr->text(), "01");
}

TEST_F(LoadOutCollectionTest, NoListedSpecificationLeavesOnlyTheMenuAndIdleTimeReturnsToIt) {
  MASTER& m = Start({Spec("000040", "N", "N")}, {Note("000040", "00")});
  EXPECT_EQ(Shown().value(0).text,
            U8("För REGISTRERING av SPECIFIKATION finns EJ några SPECIFIKATIONS-nummer!"));
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_FALSE(m.CmdNmr[1]->isEnabled());
  Frame().idleCounter = Frame().idleLimit + 1;
  m.TidVisa_Timer();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00000"));
}

}  // namespace
