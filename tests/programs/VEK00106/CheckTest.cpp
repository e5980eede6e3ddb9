// The checks a package passes before it is offered for linking, both builds, as one table:
// the message, the check's status, whether the package's lock is still held (another
// workstation tries it) and whether [OK] waits; then the removal of a package that is already
// on the specification.
#include <functional>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00106/FormFixture.h"

using namespace vek;
using vek::VEK00106::MASTER;
using vek::test::FormData;
using vek::test::FormPackage;
using vek::test::LockPeer;
using vek::test::Puts;
using vek::test::RecordText;
using vek::test::U8;

namespace {

class CheckTest : public vek::test::FormTest {
 protected:
  // Builds the record of one linked package. Columns count from 1: the key is the 15 characters
  // "001S0001230100F", a six-digit number and "0001", so it fills columns 1 to 25 and the K or N
  // marker lands on column 26. A number of another length would shift the "0001" and collide with
  // the marker.
  static QString PositionOf(const QString& number, bool contract) {
    return RecordText(kSpecPositionRecordLength,
                      {{1, "001S0001230100F" + number + "0001"}, {26, contract ? "K004711001" : "N"},
                       {43, "F01 40.0100.0 40.0100.0HYV0018"}, {75, "3M3"}, {86, "001"}, {89, "   0.400"}});
  }
};

// One row of the table. A row lays its own fields over a default package, may then change the
// whole data set, and names everything that must be seen afterwards. The member order matters,
// since the rows are written as positional initialisers.
struct CheckCase {
  const char* name;
  bool contract;
  // In the table the rows that end with [OK] waiting are keyed ones. A scanned package that passes
  // is linked straight away, as the abort test shows at its end.
  bool scan;          // by barcode, else keyed on the pad
  const char* store;  // "M", "F", "H"
  // Pairs of a 1-based column and the text put there. {425, "000999"}, for example, overwrites six
  // columns of the default package from 425 on.
  Puts package;       // put into the package 100001-0001
  // May be empty, so it is tested before the call.
  std::function<void(FormData&)> more;
  const char* parameter;
  // Compared as a prefix, so a row can stop before the tail of a long message.
  const char* message;  // the first message shown, "" none
  // In the table 3 goes with a released package and 0 with a held one. Status 0 does not mean that
  // [OK] is offered: the row without a contract position ends with 0 and a message, but the focus
  // returns to the barcode field.
  short status;
  // Looked at only when the store still contains a record.
  bool locked;  // the package still held by this workstation
  bool offered;  // [OK] has the focus
};

// Drives the real form once per row, with its own data, and compares the outcome from four sides:
// dialog, status, focus and lock. They are checked separately because they vary independently; a
// refusal with status 1 can leave the package held, while one with status 3 has let it go.
TEST_F(CheckTest, EachRuleRefusesOrPassesWithItsMessageStatusAndLock) {
  const QString owner = "SE00100000";
  const CheckCase cases[] = {
      {"missing in its store", false, true, "F", {}, [](FormData& d) { d.storeF.clear(); }, "00012301",
       "Angiven PAKET-nyckel '0011000010001' saknas!", 1, false, false},
      {"species missing", false, false, "F", {{35, "G"}}, {}, "00012301", "Angiven DATA-nyckel SAKNAS", 1, true,
       false},
      {"quality missing", true, false, "F", {{36, "07"}}, {}, "00012301", "Angiven DATA-nyckel SAKNAS", 1, true,
       false},
      {"execution missing", false, false, "H", {{58, "SAG00"}}, {}, "00012301", "Angiven DATA-nyckel SAKNAS", 1,
       true, false},
      {"moisture missing", true, false, "F", {{63, "22"}}, {}, "00012301", "Angiven DATA-nyckel SAKNAS", 1, true,
       false},
      {"other contract", true, false, "F", {{439, "J"}, {440, "004799"}, {446, "003"}}, {}, "00012301",
       "Angivet PAKET-nummer '100001'-'0001' har EJ samma KONTRAKT/AVROPS-nummmer!\r\n\r\n"
       "Tilldelat KONTRAKT/AVROPS-nummer: 004799/003\r\n\r\nKONTRAKT/AVROPS-nummer: 004711/000",
       3, false, false},
      {"other contract in the intermediate store", true, false, "M", {{439, "J"}, {440, "004799"}}, {}, "00012301", "", 0,
       true, true},
      {"a call-off number on a contract without call-offs", true, false, "F", {{439, "J"}, {440, "004711"}, {446, "009"}}, {}, "00012301", "",
       0, true, true},
      {"other call-off", true, false, "F", {{439, "J"}, {440, "004711"}, {446, "009"}},
       [](FormData& d) {
         // The package carries contract 004711 and call-off 009, just as in the row above, which
         // passes. Only with the call-off flag at "J" does the call-off count, and then 009
         // against the specification's 002 is refused.
         d.callOffs = "J";
         d.specCallOff = "002";
       },
       "00012301", "Angivet PAKET-nummer '100001'-'0001' har EJ samma KONTRAKT/AVROPS-nummmer!", 3, false,
       false},
      {"on another specification, scanned", false, true, "F", {{425, "000999"}}, {}, "00012301",
       "Läst PAKET-nummer '100001'-'0001' tillhör ANNAT gällande SPECIFIKATIONS-nummer!\r\n\r\n"
       "SPECIFIKATIONS-nummer: 000999",
       3, false, false},
      {"bound to the own identity, other customer", false, false, "F", {{156, "00000"}}, {}, "00012301",
       "Angivet PAKET-nummer '100001'-'0001' är KOPPLAD egen KUND-identitet!\r\n\r\nKUND-identitet: SE00100000",
       1, true, false},
      {"bound to the own identity, that customer", false, false, "F", {{156, "00000"}},
       [](FormData& d) { d.extraSpecs << SpecHead("000124", d, "SE00100000"); }, "00012401",
       "Angivet PAKET-nummer '100001'-'0001' är KOPPLAD egen KUND-identitet!", 0, true, true},
      {"bound to another customer", false, false, "F", {{156, "KUND2"}}, {}, "00012301",
       "Angivet PAKET-nummer '100001'-'0001' har EJ samma KUND-identitet!\r\n\r\nKUND-identitet: SE001KUND2", 3,
       false, false},
      {"another customer but not bound", false, false, "F", {{156, "KUND2"}, {463, "N"}}, {}, "00012301", "", 0,
       true, true},
      {"no contract position", true, false, "F", {{36, "02"}}, {}, "00012301",
       "Läst PAKET-nummer '001'-'100001'-'0001' finns EJ som KONTRAKT/AVROPS-position!\r\n\r\n"
       "Träslag: F · Dimension: 40.0*100.0 · Kvalite: 02 · Utförande: HYV00\r\n\r\nLängd: 2000 mm",
       0, true, false},
      {"position without a price", true, false, "F", {}, [](FormData& d) { d.priceRequired = "J"; }, "00012301",
       "Angiven POSITION har EJ tilldelats PRIS till LEVERANS-kopplingen!", 0, true, true},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(std::string(c.contract ? "VEK00204 " : "VEK00106 ") + c.name);
    Fresh();
    FormData d;
    d.contract = c.contract;
    // The default data already holds package 100001 in store F. It is taken out so that the row's
    // package is not there twice, and so that an M or H row has no copy left in F.
    d.storeF.clear();
    QStringList& store = QString(c.store) == "M" ? d.storeM : QString(c.store) == "H" ? d.storeH : d.storeF;
    store << FormPackage("100001", "0001", c.package);
    // Runs after the package is added, so a row can empty the store again, and before the data is
    // built, so that its changes reach the files.
    if (c.more) c.more(d);
    BuildData(d);
    MASTER& m = Start(c.contract, c.parameter, "004711" + d.specCallOff);
    ASSERT_EQ(ended, 0) << Texts().join('|').toStdString();
    // The pad enters a number without a store letter, so M and H must be chosen by button first. F
    // needs no click, and a barcode names its store itself: "F1000010001" is store F, package
    // 100001, serial 0001.
    if (QString(c.store) == "M") QTest::mouseClick(m.CmdMval, Qt::LeftButton);
    if (QString(c.store) == "H") QTest::mouseClick(m.CmdHval, Qt::LeftButton);
    if (c.scan)
      Scan(QString(c.store) + "1000010001");
    else
      Pad("100001");
    if (QString(c.message).isEmpty()) {
      EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    } else {
      // Guards the first() calls below against an empty list. A failed ASSERT leaves the whole
      // test, so the remaining rows are not run.
      ASSERT_FALSE(Shown().isEmpty());
      EXPECT_TRUE(Shown().first().text.startsWith(U8(c.message))) << Shown().first().text.toStdString();
      EXPECT_EQ(Shown().first().level, 2);
    }
    EXPECT_EQ(m.CheckStatus(), c.status);
    // The cast gives both branches of the conditional a common pointer type; the button and the
    // field are of different classes.
    EXPECT_EQ(m.focusWidget(), c.offered ? static_cast<QWidget*>(m.CmdKlar) : m.TxtSkod);
    // A package that is not offered must leave both entry fields empty, ready for the next one.
    if (!c.offered) {
      EXPECT_TRUE(m.TxtSkod->text().isEmpty() && m.TxtPnmr->text().isEmpty());
    }
    const char* file = QString(c.store) == "M"   ? "\\WUT\\WUT-PSML.BTR"
                       : QString(c.store) == "H" ? "\\WUT\\WUT-PSHL.BTR"
                                                 : "\\WUT\\WUT-PSFL.BTR";
    // A package that is not there holds no lock either.
    if (!Stored(file).isEmpty()) {
      // The key is company 001, package 100001 and serial 0001. A status other than 0 means that
      // the second workstation was kept out, so the form still holds the package.
      LockPeer peer(Data(file), "0011000010001");
      EXPECT_EQ(peer.LockStatus() != 0, c.locked);
    }
    // Checking alone writes no position. That also holds for the rows where [OK] waits, because
    // the link comes only after it is pressed.
    EXPECT_TRUE(Stored("\\QEM\\QEM-LSPD.BTR").isEmpty());
  }
}

// Runs both builds with both answers. The package and the position record point at each other
// beforehand, so a removal has to clear both sides and a refusal has to leave both as they were.
TEST_F(CheckTest, APackageAlreadyOnTheSpecificationIsOfferedForRemoval) {
  for (bool contract : {false, true}) {
    for (int answer : {dialogs::kNo, dialogs::kYes}) {
      SCOPED_TRACE(std::string(contract ? "VEK00204 " : "VEK00106 ") + (answer == dialogs::kYes ? "Ja" : "Nej"));
      Fresh();
      FormData d;
      d.contract = contract;
      // Column 425 holds the specification number and 461 the note number, which together place
      // the package on the note the form is opened with.
      d.storeF = {FormPackage("100001", "0001", {{425, "000123"}, {461, "01"}})};
      d.positions = {PositionOf("100001", contract)};
      BuildData(d);
      MASTER& m = Start(contract);
      ASSERT_EQ(ended, 0) << Texts().join('|').toStdString();
      // Drops whatever the start has shown, so that index 0 below is the first dialog caused by
      // the scan.
      dialogs::Clear();
      dialogs::SetHandler([answer](const ShownDialog& dialog) {
        return dialog.kind == DialogKind::Question ? answer : -1;
      });
      // The same package scanned again.
      Scan("F1000010001");
      // At least two, because a removal may show more after the question. With the answer no,
      // exactly two are required further down.
      ASSERT_GE(Shown().size(), 2);
      EXPECT_EQ(Shown()[0].text, U8("Läst PAKET-nummer '100001'-'0001' tillhör REDAN detta SPECIFIKATIONS-nummer!") +
                                     "\r\n\r\nSPECIFIKATIONS-nummer: 000123");
      EXPECT_EQ(Shown()[1].kind, DialogKind::Question);
      EXPECT_TRUE(Shown()[1].text.contains(U8("Skall DATA-posten '100001'-'0001' tas BORT från LEVERANS-registret?")))
          << Shown()[1].text.toStdString();
      const QString package = StoredWith("\\WUT\\WUT-PSFL.BTR", "0011000010001");
      if (answer == dialogs::kNo) {
        EXPECT_EQ(Shown().size(), 2);
        EXPECT_EQ(Cut(package, 425, 6), "000123");
        EXPECT_EQ(Stored("\\QEM\\QEM-LSPD.BTR").size(), 1);
      } else {
        // The package record itself stays in the store; only its specification number turns to six
        // spaces, while the position record is deleted.
        EXPECT_EQ(Cut(package, 425, 6), "      ");
        EXPECT_TRUE(Stored("\\QEM\\QEM-LSPD.BTR").isEmpty());
      }
      // Whatever the answer, the package must be free for other workstations afterwards.
      LockPeer peer(Data("\\WUT\\WUT-PSFL.BTR"), "0011000010001");
      EXPECT_EQ(peer.LockStatus(), 0);
      EXPECT_EQ(m.focusWidget(), m.TxtSkod);
    }
  }
}

TEST_F(CheckTest, AbortReleasesTheWaitingPackage) {
  FormData d;
  BuildData(d);
  MASTER& m = Start(false);
  Pad("100001");
  // Precondition of the test: the package has passed the checks and waits for [OK], so there is
  // something to abort.
  ASSERT_EQ(m.focusWidget(), m.CmdKlar);
  m.CmdBryt->setFocus();
  EXPECT_EQ(StatusText(), U8("Tryck [AVBRYT] för AVSLUTA pågående PAKET-funktion!"));
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  EXPECT_EQ(m.focusWidget(), m.TxtSkod);
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  {
    // The braces end the peer before the same package is read again below; a lock it took itself
    // would otherwise stand in the way.
    LockPeer peer(Data("\\WUT\\WUT-PSFL.BTR"), "0011000010001");
    EXPECT_EQ(peer.LockStatus(), 0);
  }
  EXPECT_TRUE(Stored("\\QEM\\QEM-LSPD.BTR").isEmpty());
  // The abort does not stay standing: the next package is read and linked.
  m.TxtSkod->setText("F1000010001");
  // Setting the barcode text is enough to read, check and link the package, with no press of [OK].
  EXPECT_FALSE(Stored("\\QEM\\QEM-LSPD.BTR").isEmpty()) << Texts().join('|').toStdString();
}

}  // namespace
