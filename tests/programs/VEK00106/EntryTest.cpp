// Naming the package on the linking form, both builds: the barcode (upper-cased, shifted
// digits repaired, its store letter checked), the number keyed or padded with its suffix
// lookup and choice, and what a scan or a keyed number leads to.
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "tests/programs/VEK00106/FormFixture.h"
#include "tests/support/Tap.h"
#include "tests/support/TestDatabase.h"

using namespace vek;
using vek::VEK00106::MASTER;
using vek::test::FormData;
using vek::test::FormPackage;
using vek::test::U8;

namespace {

constexpr quint32 kLightGreen = 0xC0FFC0;

class EntryTest : public vek::test::FormTest {
 protected:
  // Keys the number into the number field; Enter unless it took six digits.
  void Key(const QString& digits) {
    QTest::mouseClick(form_->TxtPnmr, Qt::LeftButton);
    QTest::keyClicks(form_->TxtPnmr, digits);
    if (digits.size() < 6) QTest::keyClick(form_->TxtPnmr, Qt::Key_Return);
  }
  QStringList Items() const {
    QStringList out;
    for (int i = 0; i < form_->CboSfix->count(); ++i) out << form_->CboSfix->itemText(i);
    return out;
  }
  static QString Position(const QString& store, const QString& number, const QString& suffix) {
    return StoredWith("\\QEM\\QEM-LSPD.BTR", "001S0001230100" + store + number + suffix);
  }
};

TEST_F(EntryTest, ABarcodeIsUpperCasedRepairedAndLinkedAtOnce) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00204" : "VEK00106");
    Fresh();
    FormData d;
    d.contract = contract;
    // A contract package must lie in the finished or planing store; the customer side takes M.
    d.storeM = {FormPackage("100001", "A001")};
    d.storeF = {FormPackage("100001", "A001")};
    BuildData(d);
    MASTER& m = Start(contract);
    ASSERT_EQ(ended, 0);
    const QString store = contract ? "f" : "m";
    Scan(store + "10000");
    Scan("1a00");
    // Ten characters: nothing yet.
    EXPECT_EQ(m.TxtSkod->text(), store + "100001a00");
    EXPECT_TRUE(Position(store.toUpper(), "100001", "A001").isEmpty());
    Scan("1");
    EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    EXPECT_EQ(m.SelectedStore(), store.toUpper());
    const QString position = Position(store.toUpper(), "100001", "A001");
    ASSERT_FALSE(position.isEmpty());
    EXPECT_EQ(Cut(StoredWith(contract ? "\\WUT\\WUT-PSFL.BTR" : "\\WUT\\WUT-PSML.BTR", "001100001A001"), 425, 6),
              "000123");
    EXPECT_EQ(m.LblAntal->text(), "1");
    EXPECT_EQ(m.focusWidget(), m.TxtSkod);
    EXPECT_TRUE(m.TxtSkod->text().isEmpty());
  }
}

// Two codes scanned back to back, the keys of the second queued while the first is linked or
// refused: they wait for that step and type into the field as it left it, so each code is
// taken whole, linked or refused with its message.
class ScanTest : public EntryTest, public ::testing::WithParamInterface<vek::test::BackendKind> {};

TEST_P(ScanTest, TwoCodesScannedBackToBackAreEachTakenWhole) {
  const QString refused = U8("Avläst PAKET via STRECKKOD har EJ tillåten LAGER-kod!");
  struct Case {
    const char* codes;
    QStringList messages;
    QStringList linked;
  };
  const Case cases[] = {
      {"M100001A001M100002A001", {}, {"100001", "100002"}},
      {"X100001A001M100002A001", {refused}, {"100002"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    Fresh();
    vek::test::BackendUnderTest backend;
    if (!backend.Start(GetParam())) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
    FormData d;
    d.storeM = {FormPackage("100001", "A001"), FormPackage("100002", "A001")};
    BuildData(d);
    MASTER& m = Start(false);
    ASSERT_EQ(ended, 0);
    ASSERT_EQ(m.focusWidget(), m.TxtSkod);
    vek::test::QueueKeys(&m, c.codes);
    for (int i = 0; i < 30; ++i) vek::test::TurnEventLoop();
    QStringList messages;
    for (const QString& t : Texts()) messages << t.section('\r', 0, 0);
    EXPECT_EQ(messages, c.messages);
    for (const char* number : {"100001", "100002"})
      EXPECT_EQ(!Position("M", number, "A001").isEmpty(), c.linked.contains(number)) << number;
    EXPECT_EQ(m.LblAntal->text(), QString::number(c.linked.size()));
    EXPECT_EQ(m.focusWidget(), m.TxtSkod);
    EXPECT_TRUE(m.TxtSkod->text().isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, ScanTest,
                         ::testing::Values(vek::test::BackendKind::kSqlite, vek::test::BackendKind::kPostgres),
                         [](const ::testing::TestParamInfo<vek::test::BackendKind>& info) {
                           return vek::test::BackendName(info.param);
                         });

TEST_F(EntryTest, ShiftedDigitsOfTheScannerBecomeDigits) {
  FormData d;
  BuildData(d);
  MASTER& m = Start(false);
  m.TxtSkod->setText(U8("f)(/&%¤#\"!="));
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(VEK00106::State().packageNumber + VEK00106::State().suffix, "9876543210");
  EXPECT_TRUE(Shown().first().text.startsWith(U8("Angiven PAKET-nyckel '0019876543210' saknas!")))
      << Shown().first().text.toStdString();
  EXPECT_EQ(m.PackageChannel(), 0);
  EXPECT_EQ(m.focusWidget(), m.TxtSkod);
}

TEST_F(EntryTest, AWrongStoreLetterIsRefusedAndTheFieldsEmptied) {
  FormData d;
  BuildData(d);
  MASTER& m = Start(false);
  m.TxtSkod->setText("X1000010001");
  ASSERT_EQ(Shown().size(), 1);
  const QString& p = Frame().paragraphBreak;
  EXPECT_EQ(Shown()[0].text, U8("Avläst PAKET via STRECKKOD har EJ tillåten LAGER-kod!") + p +
                                 U8("Ange NUMMER för PAKETET via TRYCK-knapparna!") + p + "Tryck LAGER-knappen!");
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(m.RubNamn->text(), U8("FÄRDIGLAGER"));
  EXPECT_TRUE(m.TxtSkod->text().isEmpty() && m.TxtPnmr->text().isEmpty());
  EXPECT_EQ(BackColor(m.TxtSkod), kLightGreen);
  EXPECT_EQ(m.focusWidget(), m.TxtSkod);
  EXPECT_TRUE(Stored("\\QEM\\QEM-LSPD.BTR").isEmpty());
}

TEST_F(EntryTest, WithoutBarcodeReadingTheNumberFieldTakesTheEntry) {
  FormData d;
  d.barcode = "N";
  d.packages = "J";
  BuildData(d);
  MASTER& m = Start(false);
  ASSERT_EQ(ended, 0);
  // The company normalisation turns anything but J/N into J: "N" stays.
  EXPECT_EQ(m.focusWidget(), m.TxtPnmr);
  EXPECT_EQ(StatusText(), U8("Tryck [NUMMER] för TILLDELNING av PAKET-numret!"));
  EXPECT_EQ(BackColor(m.TxtPnmr), color::kYellow);
}

TEST_F(EntryTest, AKeyedNumberIsZeroFilledAndLookedUpInTheStore) {
  struct Case {
    bool contract;
    const char* keys;
    const char* message;  // "" none
  };
  const Case cases[] = {
      {false, "42", "Angivet PAKET-nummer '000042' finns EJ tillgängligt!\r\n\r\nLAGER-kod: F"},
      {true, "42", "Angivet PAKET-nummer '000042' finns EJ tillgängligt!\r\n\r\nLAGER-koden: F"},
      {false, "000000", ""},
      {false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.contract ? "VEK00204 [" : "VEK00106 [") + c.keys + "]");
    Fresh();
    FormData d;
    d.contract = c.contract;
    BuildData(d);
    MASTER& m = Start(c.contract);
    Key(c.keys);
    if (QString(c.message).isEmpty()) {
      EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    } else {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, U8(c.message));
      EXPECT_EQ(Shown()[0].level, 2);
    }
    // Back to the entry: number field light green and empty, focus on the barcode field.
    EXPECT_TRUE(m.TxtPnmr->text().isEmpty());
    EXPECT_EQ(m.focusWidget(), m.TxtSkod);
    EXPECT_EQ(m.PackageChannel(), 0);
  }
}

TEST_F(EntryTest, NonDigitsAreTakenBackAsTheyAreTyped) {
  FormData d;
  BuildData(d);
  MASTER& m = Start(false);
  QTest::mouseClick(m.TxtPnmr, Qt::LeftButton);
  QTest::keyClicks(m.TxtPnmr, "12a");
  EXPECT_EQ(m.TxtPnmr->text(), "12");
  EXPECT_EQ(Shown().size(), 1);
}

TEST_F(EntryTest, OneAvailablePackageGoesStraightToTheCheckAndWaitsForOk) {
  FormData d;
  // Suffix 0001 lies on another specification: only 0002 is available.
  d.storeF = {FormPackage("100003", "0001", {{425, "000999"}}), FormPackage("100003", "0002")};
  BuildData(d);
  MASTER& m = Start(false);
  Pad("100003");
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
  EXPECT_EQ(Items(), QStringList{"0002"});
  EXPECT_EQ(m.CboSfix->currentText(), "0002");
  EXPECT_EQ(m.LblLangd[0]->text(), "2000");
  EXPECT_EQ(m.LblLoopa->text(), "01");
  // The package shown with its codes' names; the species takes variants, the variant code is
  // the execution's last two characters.
  EXPECT_EQ(m.LblTskod->text() + m.LblKtkod->text() + m.LblUfkod->text() + m.LblFtkod->text(), "F01HYV0018");
  EXPECT_EQ(m.LblXnamn->text().trimmed(), "KVINTA");
  EXPECT_EQ(m.LblUnamn->text().trimmed(), "HYVLAT");
  EXPECT_EQ(m.LblVnamn->text().trimmed(), "SLAT");
  EXPECT_EQ(BackColor(m.LblVnamn), color::kWhite);
  EXPECT_EQ(m.LblVolym->text().trimmed(), "0.400");
  EXPECT_EQ(m.LblMeter->text().trimmed(), "100.0");
  EXPECT_EQ(m.LblLangd[1]->text() + m.LblLangd[2]->text(), "20002000");
  EXPECT_EQ(m.EntryMode(), 1);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_TRUE(m.CmdKlar->isEnabled() && m.CmdBryt->isEnabled());
  EXPECT_EQ(StatusText(), U8("Tryck [OK] för SPARA angivna PAKET till LEVERANS-specifikationen!"));
  EXPECT_EQ(m.PackageChannel(), 11);
  EXPECT_TRUE(Position("F", "100003", "0002").isEmpty());
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_FALSE(Position("F", "100003", "0002").isEmpty());
  EXPECT_EQ(m.LblAntal->text(), "1");
  EXPECT_EQ(m.focusWidget(), m.TxtSkod);
}

TEST_F(EntryTest, SeveralSuffixesAreChosenWithUpAndDown) {
  FormData d;
  d.storeF = {FormPackage("100001", "0001"), FormPackage("100001", "0002"), FormPackage("100001", "0003"),
              FormPackage("100002", "0001"), FormPackage("100002", "0002")};
  BuildData(d);
  MASTER& m = Start(false);
  Key("100001");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U8("Angivet PAKET-nummer '100001' har FLERA tillgängliga!\r\n\r\nPAKET-antal: 3"));
  EXPECT_EQ(Items(), (QStringList{"0001", "0002", "0003"}));
  EXPECT_EQ(m.LblIndex->text(), "3");
  EXPECT_EQ(m.focusWidget(), m.CboSfix);
  EXPECT_EQ(BackColor(m.CboSfix), color::kYellow);
  EXPECT_EQ(StatusText(), U8("Välj SUFFIX med [UPP]/[NER] och [ENTER] accepterar!"));
  // The first press shows the first suffix, [NER] holds at the lowest, [UPP] at the highest;
  // every suffix shown is checked.
  const std::pair<QPushButton*, const char*> presses[] = {
      {m.CmdNer, "0001"}, {m.CmdNer, "0001"}, {m.CmdUpp, "0002"}, {m.CmdUpp, "0003"}, {m.CmdUpp, "0003"}};
  for (const auto& [button, suffix] : presses) {
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(m.CboSfix->currentText(), suffix);
    EXPECT_EQ(VEK00106::State().suffix, suffix);
    EXPECT_EQ(m.CheckStatus(), 0);
    EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  }
  // [AvBryt] lets the package go; a second lookup lists only its own suffixes.
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  EXPECT_EQ(m.PackageChannel(), 0);
  EXPECT_EQ(m.focusWidget(), m.TxtSkod);
  Key("100002");
  EXPECT_EQ(Items(), (QStringList{"0001", "0002"}));
  // Four typed digits check that suffix.
  QTest::keyClicks(m.CboSfix, "0002");
  EXPECT_EQ(VEK00106::State().suffix, "0002");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
}

}  // namespace
