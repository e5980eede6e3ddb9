// What the linking form hands over, both builds: the query and the package change started
// beside it (the form keeps running, also when the program is missing), and the print.
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00106/FormFixture.h"

using namespace vek;
using vek::VEK00106::MASTER;
using vek::test::FormData;
using vek::test::FormPackage;
using vek::test::LockPeer;
using vek::test::U8;

namespace {

class HandOverTest : public vek::test::FormTest {};

// The query is started without ending the form: the end count stays 0, no program to return to is
// handed over, and the focus goes back to the scan field.
TEST_F(HandOverTest, QueryStartsBesideWithTheNoteAndKeepsRunning) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00204" : "VEK00106");
    Fresh();
    FormData d;
    d.contract = contract;
    BuildData(d);
    MASTER& m = Start(contract);
    // Focus alone puts the button's hint in the status line, so the hint is checked before the
    // click moves the focus on.
    m.CmdFpgm->setFocus();
    EXPECT_EQ(StatusText(), U8("Tryck [FRÅGA] för VISA tillhörande PAKET-uppgifter!"));
    QTest::mouseClick(m.CmdFpgm, Qt::LeftButton);
    EXPECT_EQ(ended, 0);
    const HandedOver h = ReadHandOver();
    EXPECT_EQ(h.program, "VEK000LP");
    EXPECT_EQ(h.parameter, Fit("00012301", 60));
    EXPECT_EQ(h.kind, "S");
    EXPECT_EQ(h.returnTo.trimmed(), "");
    EXPECT_EQ(m.focusWidget(), m.TxtSkod);
    // The program goes on: a scan is linked.
    m.TxtSkod->setText("F1000010001");
    // The barcode is store, number and suffix: F, 100001, 0001. A stored position proves that the
    // running form still links after the query was started.
    EXPECT_FALSE(Stored("\\QEM\\QEM-LSPD.BTR").isEmpty()) << Texts().join('|').toStdString();
  }
}

// A package whose check failed stays locked for this form. Starting the change program has to give
// up that lock first, since the other program needs the same record.
TEST_F(HandOverTest, ChangeReleasesTheHeldPackageAndStartsBesideWithTheStore) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00204" : "VEK00106");
    Fresh();
    FormData d;
    d.contract = contract;
    // A moisture code that is missing: the check fails and the package stays held.
    d.storeF = {FormPackage("100001", "0001", {{63, "22"}})};
    BuildData(d);
    MASTER& m = Start(contract);
    // The six digits complete the number and set off the check; no further button is pressed.
    Pad("100001");
    ASSERT_EQ(m.CheckStatus(), 1);
    ASSERT_GT(m.PackageChannel(), 0);
    {
      // A second holder tries the same record and must be turned away. The block ends before the
      // click, so that this attempt is over and cannot disturb the later one.
      LockPeer held(Data("\\WUT\\WUT-PSFL.BTR"), "0011000010001");
      EXPECT_NE(held.LockStatus(), 0);
    }
    m.CmdEdit->setFocus();
    EXPECT_EQ(StatusText(), U8("Tryck [ÄNDRA] för ÄNDRING av PAKET-uppgifter!"));
    QTest::mouseClick(m.CmdEdit, Qt::LeftButton);
    EXPECT_EQ(ended, 0);
    // After the click the same attempt succeeds, which shows that the form let go of the record.
    LockPeer peer(Data("\\WUT\\WUT-PSFL.BTR"), "0011000010001");
    EXPECT_EQ(peer.LockStatus(), 0);
    const HandedOver h = ReadHandOver();
    EXPECT_EQ(h.program, "VEK000VP");
    EXPECT_EQ(h.parameter, Fit("00012301", 60));
    EXPECT_EQ(h.kind, "F");
    // The contract build also passes contract and call-off, six characters and three blanks; the
    // customer build leaves the line empty.
    EXPECT_EQ(h.line4, contract ? "004711   " : "");
  }
}

// With the program gone the click gives a message naming it, and the form must remain usable.
TEST_F(HandOverTest, AMissingQueryOrChangeProgramLeavesTheFormRunning) {
  for (const char* program : {"VEK000LP", "VEK000VP"}) {
    SCOPED_TRACE(program);
    Fresh();
    FormData d;
    BuildData(d);
    // Removed after BuildData, which would otherwise create it again.
    QFile::remove(ws->Host(QString("C:\\VEKPROG\\VEK\\") + program + ".EXE"));
    MASTER& m = Start(false);
    QTest::mouseClick(QString(program) == "VEK000LP" ? m.CmdFpgm : m.CmdEdit, Qt::LeftButton);
    EXPECT_EQ(ended, 0);
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Shown().last().text.contains(QString(program) + U8(".EXE' finns EJ på DISK-enheten!")))
        << Shown().last().text.toStdString();
    EXPECT_TRUE(m.TxtSkod->isEnabled());
    m.TxtSkod->setText("F1000010001");
    EXPECT_FALSE(Stored("\\QEM\\QEM-LSPD.BTR").isEmpty()) << Texts().join('|').toStdString();
  }
}

// Unlike the query and the change, the print ends the form. The program to return to is VEK00100
// or VEK00200, not the program that called the form.
TEST_F(HandOverTest, PrintHandsOverTheNoteAndEnds) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00204" : "VEK00106");
    Fresh();
    FormData d;
    d.contract = contract;
    BuildData(d);
    MASTER& m = Start(contract);
    m.CmdUpgm->setFocus();
    EXPECT_EQ(StatusText(), U8("Tryck [UTSKRIFT] för UTSKRIFT av REGISTRERADE uppgifter!"));
    QTest::mouseClick(m.CmdUpgm, Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    const HandedOver h = ReadHandOver();
    EXPECT_EQ(h.program, contract ? "VEK00402" : "VEK00401");
    EXPECT_EQ(h.parameter, Fit("00012301", 60));
    EXPECT_EQ(h.returnTo, contract ? "VEK00200" : "VEK00100");
  }
}

}  // namespace
