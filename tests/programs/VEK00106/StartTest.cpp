// The linking form's start, both builds: the heads shown, the start store pressed, the files
// that must all be there and the contract that must match the specification.
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "tests/programs/VEK00106/FormFixture.h"

using namespace vek;
using vek::VEK00106::MASTER;
using vek::test::FormData;
using vek::test::FormFiles;
using vek::test::FormPackage;
using vek::test::RecordText;
using vek::test::U8;

namespace {

constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kFieldGrey = 0xD3D3D3;

class StartTest : public vek::test::FormTest {};

// Each case starts the form on a note that already holds one package and checks the screen before
// anything is typed.
TEST_F(StartTest, StartShowsTheHeadsAndPressesTheStartStore) {
  struct Case {
    bool contract;
    const char* store;  // the company's 177
    const char* heading;
    const char* letter;
  };
  // The company's setting picks the store in the customer build, and an unknown letter such as "X"
  // falls back to F. The contract build starts in store F even when the setting says M.
  const Case cases[] = {{false, "F", "FÄRDIGLAGER", "F"}, {false, "M", "MELLANLAGER", "M"},
                        {false, "H", "HYVELLAGER", "H"},  {false, "X", "FÄRDIGLAGER", "F"},
                        {true, "M", "FÄRDIGLAGER", "F"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.contract ? "VEK00204 " : "VEK00106 ") + c.store);
    Fresh();
    FormData d;
    d.contract = c.contract;
    d.linkingStore = c.store;
    // A specification of the customer build belongs to no contract, so its field is blank there.
    d.specContract = c.contract ? "004711" : "      ";
    // A note that already holds a package: the start's walk counts and totals it.
    d.storeF = {FormPackage("100001", "0001", {{425, "000123"}})};
    // The key reads company 001, "S", specification 000123, note 01, "00", then store F, package
    // 100001 and suffix 0001. It points to the package above, which carries the specification
    // number at 425, so both ends of the link are present.
    d.positions = {RecordText(kSpecPositionRecordLength,
                              {{1, "001S0001230100F1000010001"}, {26, c.contract ? "K004711001" : "N"},
                               {43, "F01 40.0100.0 40.0100.0HYV0018"}, {75, "3M3"}, {86, "001"}})};
    BuildData(d);
    MASTER& m = Start(c.contract);
    ASSERT_EQ(ended, 0) << Texts().join('|').toStdString();
    EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    EXPECT_EQ(m.windowTitle().left(8), c.contract ? "VEK00204" : "VEK00106");
    EXPECT_EQ(m.RubText->text(), " Koppla VirkesPaket!");
    EXPECT_EQ(m.LblFtgid->text(), "001");
    EXPECT_EQ(m.LblSnmmr->text(), "000123");
    EXPECT_EQ(m.LblFnmmr->text(), "01");
    // The heads hold the dates as 20221001 and 20221002; the form shows them with hyphens.
    EXPECT_EQ(m.LblDatum->text(), "2022-10-01");
    EXPECT_EQ(m.LblFsdag->text(), "2022-10-02");
    EXPECT_EQ(m.LblKnamn->text().trimmed(), "Bygg AB");
    EXPECT_EQ(m.LblKod[1]->text(), "J");
    EXPECT_EQ(BackColor(m.LblKod[1]), color::kGreen);
    if (c.contract) {
      EXPECT_EQ(m.LblKtnmr->text() + m.LblArnmr->text(), "004711   ");
      EXPECT_EQ(m.LblAnamn->text().trimmed(), "Bron i Norrby");
      EXPECT_EQ(BackColor(m.LblArnmr), kFieldGrey);  // no call-offs
    } else {
      EXPECT_EQ(m.LblKoden->text() + m.LblGrupp->text() + m.LblIdent->text().trimmed(), "SE001KUND1");
      EXPECT_EQ(m.LblPkod->text(), "3");
    }
    // One package of 50 pieces, 40 x 100 x 2000 mm: 0.400 m3, shown as 0.4.
    EXPECT_EQ(m.LblAntal->text(), "1");
    EXPECT_EQ(m.LblTotal->text().trimmed(), "0.4");
    EXPECT_EQ(m.RubNamn->text(), U8(c.heading));
    EXPECT_EQ(m.SelectedStore(), c.letter);
    // The button's name is built from the store letter, F giving CmdFval. That one must be yellow
    // and the other two white, so a second pressed button would be noticed.
    for (QPushButton* b : {m.CmdMval, m.CmdFval, m.CmdHval})
      EXPECT_EQ(BackColor(b), b->objectName() == QString("Cmd") + c.letter + "val" ? color::kYellow : color::kWhite);
    EXPECT_EQ(m.focusWidget(), m.TxtSkod);
    EXPECT_EQ(BackColor(m.TxtSkod), kLightGreen);
    EXPECT_EQ(BackColor(m.TxtPnmr), color::kYellow);
    EXPECT_EQ(StatusText(), U8("Läs [STRECKKOD] för TILLDELNING av PAKET-numret!"));
    EXPECT_TRUE(m.CmdFpgm->isEnabled() && m.CmdUpgm->isEnabled() && m.CmdEdit->isEnabled() &&
                m.CmdExit->isEnabled() && m.CmdNmr[7]->isEnabled());
    // Nothing has been read yet, so there is nothing to confirm, to break off or to choose a
    // suffix for.
    EXPECT_FALSE(m.CmdKlar->isEnabled() || m.CmdBryt->isEnabled() || m.CboSfix->isEnabled());
  }
}

// With "N" at 472 of the company record the form loads without ending, but the fields and buttons
// for linking stay disabled and the focus goes to the return button.
TEST_F(StartTest, WithoutThePackageFunctionsOnlyReturnIsOffered) {
  FormData d;
  d.packages = "N";
  BuildData(d);
  MASTER& m = Start(false);
  ASSERT_EQ(ended, 0);
  EXPECT_TRUE(m.RubNamn->text().isEmpty());
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_EQ(BackColor(m.CmdExit), color::kLightYellow);
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
  EXPECT_EQ(StatusText(), U8("Tryck [ÅTER] för ANROP av FÖLJESEDEL-programmet!"));
  for (QWidget* w : QList<QWidget*>{m.CmdMval, m.CmdFval, m.CmdHval, m.TxtSkod, m.TxtPnmr, m.CmdKlar, m.CmdFpgm})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  // The specification is split into notes by default, so the way back leads to the note program.
  EXPECT_EQ(ReadHandOver().program, "VEK00105");
}

// One case a build and file, each a workstation of its own: together they outlast a test's time.
class MissingFileTest : public StartTest, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

// The start must end by itself and hand back to its caller with the parameter unchanged, whichever
// file is gone.
TEST_P(MissingFileTest, AMissingFileSendsTheProgramBack) {
  const auto [contract, index] = GetParam();
  const vek::test::FormFile& f = FormFiles()[index];
  // The suite pairs both builds with all 35 files. Where the build does not open the file its
  // absence proves nothing, so 9 cases of VEK00106 and 8 of VEK00204 are skipped.
  if (!(contract ? f.contract : f.customer)) GTEST_SKIP() << "a file this build does not open";
  SCOPED_TRACE(std::string(contract ? "VEK00204 " : "VEK00106 ") + f.path);
  FormData d;
  d.contract = contract;
  BuildData(d);
  // BuildData has created the full set, so this is the only file missing and the end of the start
  // can be put down to it.
  QFile::remove(ws->Host(Data(f.path)));
  Start(contract);
  EXPECT_EQ(ended, 1);
  const HandedOver h = ReadHandOver();
  EXPECT_EQ(h.program, contract ? "VEK00203" : "VEK00105");
  EXPECT_EQ(h.parameter, Fit("00012301", 60));
}

// The upper end of the range is not included, so the indexes run from 0 to 34. The size is taken
// from the list itself, and a file added there gets its two cases without a change here.
INSTANTIATE_TEST_SUITE_P(Files, MissingFileTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, int(FormFiles().size()))));

// The hand-over names contract 004711 without a call-off while the specification head says 004712
// and 003. The start must show the head's values in its message and go back to the caller.
TEST_F(StartTest, AContractOtherThanTheSpecificationsEndsTheStart) {
  FormData d;
  d.contract = true;
  d.specContract = "004712";
  d.specCallOff = "003";
  BuildData(d);
  Start(true);
  EXPECT_EQ(ended, 1);
  ASSERT_FALSE(Shown().isEmpty());
  const QString& p = Frame().paragraphBreak;
  // The message is three paragraphs joined by the frame's own separator, so it is put together
  // here with the same one.
  EXPECT_EQ(Shown().first().text, U8("Läst SPECIFIKATIONS-nummer '000123' har EJ rätt KONTRAKT/AVROPS-nummer!") + p +
                                      "KONTRAKT-nummer: 004712" + p + "AVROPS-nummer: 003");
  EXPECT_EQ(Shown().first().level, 3);
  EXPECT_EQ(ReadHandOver().program, "VEK00203");
}

// Return depends on the split flag at 436 of the specification head. With "J" it goes to the note
// program with specification and note, "00012301"; with "N" it goes to the specification program
// with the number alone, "000123".
TEST_F(StartTest, ReturnGoesToTheNoteProgramOrWithoutSplitToTheSpecificationsOwn) {
  struct Case {
    bool contract;
    const char* split;
    const char* program;
    const char* parameter;
    const char* word;
  };
  const Case cases[] = {{false, "J", "VEK00105", "00012301", "FÖLJESEDEL"},
                        {false, "N", "VEK00104", "000123", "SPECIFIKATION"},
                        {true, "J", "VEK00203", "00012301", "FÖLJESEDEL"},
                        {true, "N", "VEK00202", "000123", "SPECIFIKATION"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program));
    Fresh();
    FormData d;
    d.contract = c.contract;
    d.split = c.split;
    BuildData(d);
    MASTER& m = Start(c.contract);
    ASSERT_EQ(ended, 0);
    m.CmdExit->setFocus();
    // The hint names the kind of program the button leads to, so it has to change with the split
    // flag as the target does.
    EXPECT_EQ(StatusText(), U8("Tryck [ÅTER] för ANROP av ") + U8(c.word) + "-programmet!");
    QTest::mouseClick(m.CmdExit, Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    const HandedOver h = ReadHandOver();
    EXPECT_EQ(h.program, c.program);
    // The filled parameter is compared in full, so a note number left behind "000123" would be
    // noticed.
    EXPECT_EQ(h.parameter, Fit(c.parameter, 60));
  }
}

}  // namespace
