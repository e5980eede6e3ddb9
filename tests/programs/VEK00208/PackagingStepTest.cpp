// The packaging step driven headless through its named controls: the lists of the customer's
// language, the choices and the bundle count, the contract position inserted on [Nästa] with its
// hand-over to step 5, [ÅTER] to the dimension step, and a position that exists already.
#include <QProcess>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "programs/VEK00208/MASTER.h"
#include "records/QEM/QEM_KTPD.h"
#include "tests/programs/VEK00206/ProductStepFixture.h"
#include "tests/support/Tap.h"

using namespace vek;
using namespace vek::test;

namespace {

// Each test fills the files with Packaging, starts the form with Start and drives it by clicks,
// then checks the dialogs, the stored position and the hand-over. Packaging comes first because
// the form reads its registers and the position file from there. Tests that loop over rows clear
// the dialogs and the end counter per row and close the form afterwards. One test lets a second
// process work on the same files. The product reads F, 02, 00100, AA, 00022, 00095: species,
// quality, execution, moisture, thickness and width.
const QString kProduct = "F0200100AA0002200095";
const QString kPositionFile = QemPath("QEM-KTPD.BTR");

class PackagingStepTest : public ProductStepTest<VEK00208::MASTER> {
 protected:
  QString ProgramName() const override { return "VEK00208"; }
  // Writes the files for one customer language. The positions given are those already on file,
  // none by default. The change callback lets a row replace single registers, so the rest stays
  // complete and only the altered part can cause a different outcome.
  void Packaging(const QString& language, const QStringList& positions = {},
                 const std::function<void(ProductData&)>& change = {}) {
    ProductData d;
    d.moistures << MoistureText("AA", "TORR");
    // The execution has one name in column 85 and another in column 310. The language 0 row
    // expects the first, SÅGAT, in the position, the language 9 row the second, SAWN NINE.
    d.executions = {RecordText(kExecutionCodeRecordLength,
                               {{1, "001F00100"}, {85, Fit(U8("SÅGAT"), 25)}, {310, Fit("SAWN NINE", 25)}})};
    // The parts of this record reappear in the position: columns 22 and 42 hold two pairs of
    // sizes, 62 the code 04 and 64 the text KOD64. Values that differ from each other show a
    // mix-up of columns at once.
    d.dimensions = {RecordText(kDimensionRecordLength, {{1, "001F0200100" + QString("0002200095")},
                                                        {22, "  3.0  5.0"},
                                                        {42, " 25.0100.0"},
                                                        {62, "04"},
                                                        {64, "KOD64"}})};
    // The change must run after the defaults are set and before Data writes them, otherwise it
    // would be overwritten or have no effect on the files.
    if (change) change(d);
    Data(d);
    Customer c;
    c.identity = "000101";
    c.name = "Bygg AB";
    QString customer = CustomerText(c);
    // Column 308 of the customer carries the language, and the code keys below are built with the
    // same character, so the lists have entries in just that language.
    Put(customer, 308, 1, language);
    Create("\\YAF\\YAF-KUND.BTR", 506, 23, {customer});
    auto code = [](const QString& key, const QString& name) { return RecordText(51, {{1, key}, {17, name}}); };
    // A key is a two-letter group, the language and the code, for example PT0A. Each list gets one
    // real code, and no key exists for the optional code 0, which the test of the unregistered
    // choice relies on.
    Create("\\MOF\\MOF-DATA.BTR", 51, 4,
           {code("PT" + language + "A", "PALL"), code("PE" + language + "P", "PLAST"),
            code("BE" + language + "S", "STAALBAND")});
    Create("\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength, kContractPositionKeyLength, positions);
  }
  // Gives the first record, or an empty string when the file has none, so a position that was not
  // inserted shows up as failed comparisons.
  QString Stored() const { return StoredRecords(kPositionFile).value(0); }
  // The hand-over the dimension step writes, as Start() writes it, for a second workstation;
  // the running form's own values stay as they are.
  void WriteHandOver(const QString& parameter, const QString& line4, const QString& freeText) {
    // The link area is shared by the whole process. The copy is put back at the end, because the
    // running form still needs its own values for its later hand-over.
    const LinkAreaRecord kept = LinkArea();
    LinkAreaRecord& r = LinkArea();
    // Starting from an empty record keeps values of the running form out of the file meant for the
    // other workstation.
    r = LinkAreaRecord();
    r.callingProgram = "VEK00205";
    r.programToStart = "VEK00208";
    r.systemCode = "VEK";
    r.userSignature = "PEER";
    r.companyCode = "001";
    r.parameter = Fit(parameter, 60);
    r.returnCode = "U";
    r.freeText = freeText;
    r.homeProgram = "VEK00100";
    r.extraParameter = line4;
    // The status starts at 1, so the 0 checked below has to come from the write itself.
    short status = 1;
    LINKAREA_Write(status);
    EXPECT_EQ(status, 0);
    LinkArea() = kept;
  }
};

TEST_F(PackagingStepTest, TheInsertedPositionByLanguageCountAndBundlePackaging) {
  struct Row {
    const char* what;
    QString language;
    bool bundle;      // a bundle packaging chosen
    QList<int> pad;   // bundle-count digits
    QString name66;   // 66:25
    QString count354, bundle376;
  };
  // The count is stored left-justified: 7 becomes "7 " and 12 fills both columns. Without a bundle
  // packaging, count and code are both blank.
  const Row rows[] = {
      {"language 0, count 7", "0", true, {7}, Fit(U8("SÅGAT"), 25), "7 ", "S"},
      {"language 9, count 12", "9", true, {1, 2}, Fit("SAWN NINE", 25), "12", "S"},
      {"optional bundle packaging", "0", false, {}, Fit(U8("SÅGAT"), 25), "  ", " "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    ended = 0;
    Packaging(row.language);
    // The parameter is contract 004500, call-off 001 and position 003. The stored key holds
    // company, K, contract and position, 001K004500003, without the call-off.
    VEK00208::MASTER& m = Start("004500001003", kProduct, "M3ST1");
    ASSERT_EQ(ended, 0) << Texts().join('|').toStdString();
    EXPECT_EQ(m.LblTjock[1]->text(), " 25.0");
    EXPECT_EQ(m.LblBredd[2]->text(), "00095");
    Click(m.CmdUpp);  // the first code after the optional entry
    EXPECT_EQ(m.CboPtyp->currentText(), "A " + Fit("PALL", 20));
    Click(m.CmdSpara);
    Click(m.CmdUpp);
    Click(m.CmdSpara);
    ASSERT_EQ(m.CurrentField(), 3);
    // Without this click the list stays on the optional entry, and the next [Klart] goes past the
    // count straight to [Nästa].
    if (row.bundle) Click(m.CmdUpp);
    Click(m.CmdSpara);
    if (row.bundle) {
      ASSERT_TRUE(m.TxtBant->hasFocus());
      for (int digit : row.pad) Click(m.CmdNmr[digit]);
      // Two digits fill the count and the form moves on by itself. After a single digit the form
      // waits for [Klart]; a click after two digits would already reach the next step.
      if (row.pad.size() < 2) Click(m.CmdSpara);
    }
    ASSERT_TRUE(m.CmdKlar->hasFocus()) << Texts().join('|').toStdString();
    Click(m.CmdKlar);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    const QString p = Stored();
    EXPECT_EQ(Cut(p, 1, 13), "001K004500003");
    // Species and quality F02, the dimension's sizes " 25.0100.0" from its column 42, then
    // execution 00100 and moisture AA make up these 20 characters.
    EXPECT_EQ(Cut(p, 14, 20), "F02 25.0100.000100AA");
    // The two sizes from column 22 of the dimension, the thickness and width as coded in the
    // product, and the sizes from column 42 again.
    EXPECT_EQ(Cut(p, 34, 30), "  3.0  5.00002200095 25.0100.0");
    EXPECT_EQ(Cut(p, 64, 2), "04");
    EXPECT_EQ(Cut(p, 66, 25), row.name66);
    EXPECT_EQ(Cut(p, 345, 5), "KOD64");
    EXPECT_EQ(Cut(p, 350, 2), "NN");
    EXPECT_EQ(Cut(p, 353, 1), "0");
    EXPECT_EQ(Cut(p, 354, 2), row.count354);
    EXPECT_EQ(Cut(p, 359, 1), "N");
    // Package type A and packaging P, then the bundle code, which is a blank when the optional
    // entry was kept.
    EXPECT_EQ(Cut(p, 374, 3), "AP" + row.bundle376);
    EXPECT_EQ(Cut(p, 386, 1), "N");
    EXPECT_EQ(Cut(p, 423, 5), "NNNNN");
    EXPECT_EQ(Cut(p, 492, 3), "N N");
    EXPECT_EQ(Cut(p, 495, 12), "AB  20221019");
    // These columns stay empty here; quantity, units and price are entered in step 5.
    EXPECT_TRUE(IsBlank(Cut(p, 197, 30)));
    EXPECT_EQ(WrittenProgram(), "VEK00209");
    // The received 004500001003 goes on as 004500, three blanks and 003: the call-off part is
    // blanked for this contract.
    EXPECT_EQ(WrittenParameter(), Fit("004500   003", 60));
    EXPECT_EQ(WrittenLine4Text(), kProduct);
    EXPECT_EQ(WrittenFreeText(), "M3ST1");
    // The form of this row is closed before the next row creates the same files again.
    Close();
  }
}

TEST_F(PackagingStepTest, TypedCountKeepsDigitsOnlyAndAterWritesNothing) {
  Packaging("0");
  VEK00208::MASTER& m = Start("004500001003", kProduct, "M3ST1");
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  ASSERT_TRUE(m.TxtBant->hasFocus());
  // The letter is refused with one message and leaves the field empty, so the digit typed next is
  // the whole count.
  Type(m.TxtBant, "a");
  EXPECT_EQ(m.TxtBant->text(), "");
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "Felmeddelande");
  Type(m.TxtBant, "5");
  EXPECT_EQ(m.TxtBant->text(), "5");
  // From the count, [AvBryt] leads back to the bundle packaging, field 3, and only there is [ÅTER]
  // enabled again.
  Click(m.CmdBryt);
  EXPECT_EQ(m.CurrentField(), 3);
  EXPECT_TRUE(m.CmdExit->isEnabled());
  Click(m.CmdExit);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(StoredRecords(kPositionFile).isEmpty());
  EXPECT_EQ(WrittenProgram(), "VEK00207");
  EXPECT_EQ(WrittenParameter(), Fit("004500001003", 60));
  // The product goes back cut from F0200100AA0002200095 to its first ten characters, so thickness
  // and width are chosen anew; the units in the free text are dropped too.
  EXPECT_EQ(WrittenLine4Text(), "F0200100AA");
  EXPECT_EQ(WrittenFreeText(), "");
}

TEST_F(PackagingStepTest, APositionOnFileAlreadyIsNotWrittenOver) {
  // Species G differs from the F this form would write. If the insert replaced the record, the
  // comparison at the end would show it.
  const QString existing = RecordText(kContractPositionRecordLength, {{1, "001K004500003"}, {14, "G"}});
  Packaging("0", {existing});
  VEK00208::MASTER& m = Start("004500001003", kProduct, "M3ST1");
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  Click(m.CmdSpara);  // bundle packaging left optional: no count
  ASSERT_TRUE(m.CmdKlar->hasFocus());
  Click(m.CmdKlar);
  // The form stays open after the refusal, with [ÅTER] as the way out and [Nästa] disabled.
  EXPECT_EQ(ended, 0);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_TRUE(Shown()[0].text.startsWith("Angiven DATA-nyckel FINNS redan SKAPAD som DATABAS-nyckel!"));
  EXPECT_TRUE(Shown()[0].text.contains("Nyckel: "));
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_EQ(StoredRecords(kPositionFile), QStringList{existing});
  EXPECT_NE(WrittenProgram(), "VEK00209");
}

}  // namespace

namespace {

TEST_F(PackagingStepTest, WhenStepFiveCannotStartThePositionGoesAgain) {
  Packaging("0");
  // Taking away the program that [Nästa] starts forces the failure. The assertion also proves that
  // it was installed before.
  ASSERT_TRUE(QFile::remove(ws->Host("C:\\VEKPROG\\VEK\\VEK00209.EXE")));
  VEK00208::MASTER& m = Start("004500001003", kProduct, "M3ST1");
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  Click(m.CmdSpara);
  ASSERT_TRUE(m.CmdKlar->hasFocus());
  Click(m.CmdKlar);
  ASSERT_FALSE(Shown().isEmpty()) << ended;
  EXPECT_EQ(Shown()[0].text, U8("Program 'C:\\VEKPROG\\VEK\\VEK00209.EXE' finns EJ på DISK-enheten!"));
  // No position may remain under this number, because a later [Nästa] for the same position would
  // be refused as already on file.
  EXPECT_TRUE(StoredRecords(kPositionFile).isEmpty());
}

}  // namespace

namespace {

// Every record the start reads, missing in turn: its message, then [ÅTER] runs by itself and
// hands the dimension step back what was received, without the sizes and the units.
TEST_F(PackagingStepTest, AMissingRecordAtStartGoesBackToTheDimensionStep) {
  struct Row {
    const char* what;
    std::function<void(ProductData&)> change;
    QString parameter;
    QString message;
    QString column64;  // blank: the contract head was not read
  };
  // Most rows replace a register by a record with another key, so the file exists but the wanted
  // key is not in it. For the call-off row the contract carries code J and the parameter names
  // call-off 009. The customer row has no change function, since the customer is not part of
  // ProductData.
  const Row rows[] = {
      {"contract head", [](ProductData& d) { d.withContract = false; }, "004500001003", "DATA-nyckel SAKNAS", " "},
      {"call-off head", [](ProductData& d) { d.callOffCode = "J"; }, "004500009003", "DATA-nyckel SAKNAS", "J"},
      {"customer", {}, "004500001003", "SAKNAS", "N"},
      {"species", [](ProductData& d) { d.species = {SpeciesText("G", "GRAN")}; }, "004500001003", "DATA-nyckel SAKNAS",
       "N"},
      {"quality", [](ProductData& d) { d.qualities = {QualityText("05", "FEMMA")}; }, "004500001003",
       "DATA-nyckel SAKNAS", "N"},
      {"execution", [](ProductData& d) { d.executions = {ExecutionText("GHYV00", "GRAN HYVLAT")}; }, "004500001003",
       "DATA-nyckel SAKNAS", "N"},
      {"moisture", [](ProductData& d) { d.moistures = {MoistureText("00", "OTORKAT")}; }, "004500001003",
       "DATA-nyckel SAKNAS", "N"},
      {"dimension", [](ProductData& d) { d.dimensions = {DimensionText("00022", "00120", " 22.0120.0")}; },
       "004500001003", "DIMENSIONEN-nyckel SAKNAS", "N"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    ended = 0;
    Packaging("0", {}, row.change);
    // Packaging has just written the customer file, so it can be emptied only after that call.
    if (QString(row.what) == "customer") Create("\\YAF\\YAF-KUND.BTR", 506, 23, {});
    Start(row.parameter, kProduct, "M3ST1");
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(Shown().size(), 1u) << Texts().join('|').toStdString();
    EXPECT_TRUE(Shown()[0].text.contains(row.message)) << Shown()[0].text.toStdString();
    // The dialog level is checked with the text, so a change of severity is noticed as well.
    EXPECT_EQ(Shown()[0].level, 2);
    EXPECT_TRUE(StoredRecords(kPositionFile).isEmpty());
    EXPECT_EQ(WrittenProgram(), "VEK00207");
    EXPECT_EQ(WrittenParameter(), Fit(row.parameter, 60));
    EXPECT_EQ(WrittenLine4Text(), "F0200100AA");
    EXPECT_EQ(WrittenFreeText(), "");
    // The contract's call-off code is handed back here: N or J once the contract head was read, a
    // blank when it was the record missing.
    EXPECT_EQ(Column64(), row.column64);
    Close();
  }
}

// The list ends hold the position; the optional package type, not registered for the
// language, is reported and the emptied list is offered again without [Klart].
TEST_F(PackagingStepTest, ListEndsAndAnUnregisteredChoiceOfferedAgain) {
  Packaging("0");
  VEK00208::MASTER& m = Start("004500001003", kProduct, "M3ST1");
  Click(m.CmdNer);  // the first [NER]: the optional entry
  EXPECT_EQ(m.ListPosition(), 0);
  ASSERT_EQ(Shown().size(), 1u);
  // Only the text up to the first exclamation mark is compared; whatever the message adds after it
  // is left open.
  EXPECT_EQ(Shown()[0].text.section("!", 0, 0) + "!",
            U8("Angiven VERKSAMHETS-kod '0' för 'PT0' finns EJ och MÅSTE registreras!"));
  EXPECT_EQ(m.CboPtyp->currentText(), "");
  EXPECT_TRUE(m.CboPtyp->isEnabled());
  EXPECT_TRUE(m.CboPtyp->hasFocus());
  EXPECT_FALSE(m.CmdSpara->isEnabled());
  EXPECT_EQ(m.CurrentField(), 1);
  Click(m.CmdUpp);
  Click(m.CmdUpp);  // at the last entry already
  EXPECT_EQ(m.ListPosition(), 1);
  EXPECT_EQ(m.CboPtyp->currentText(), "A " + Fit("PALL", 20));
  EXPECT_TRUE(m.CmdSpara->hasFocus());
  Click(m.CmdSpara);
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  ASSERT_EQ(m.CurrentField(), 3);
  Click(m.CmdUpp);
  EXPECT_EQ(m.CboBtyp->currentText(), "S " + Fit("STAALBAND", 20));
  Click(m.CmdNer);
  Click(m.CmdNer);  // at the optional entry already: no bundle packaging, no message
  EXPECT_EQ(m.ListPosition(), 0);
  EXPECT_EQ(m.CboBtyp->currentText(), "");
  // The count of messages is still the one from the package type, so the optional bundle packaging
  // was accepted silently.
  EXPECT_EQ(Shown().size(), 1u);
  Click(m.CmdSpara);
  EXPECT_TRUE(m.CmdKlar->hasFocus());
}

// [Rensa] starts the count again; [ÅTER] is not offered from the count or [Nästa]; [AvBryt]
// from [Nästa] goes back to the bundle packaging, not to the count, and offers [ÅTER] again.
TEST_F(PackagingStepTest, CountClearedAndAvbrytFromNastaBackToTheBundlePackaging) {
  Packaging("0");
  VEK00208::MASTER& m = Start("004500001003", kProduct, "M3ST1");
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  // [ÅTER] is enabled at the bundle packaging and disabled as soon as the count has the focus.
  EXPECT_TRUE(m.CmdExit->isEnabled());
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  ASSERT_TRUE(m.TxtBant->hasFocus());
  EXPECT_FALSE(m.CmdExit->isEnabled());
  Click(m.CmdNmr[1]);
  EXPECT_TRUE(m.CmdSudda->isEnabled());
  // A tap on [Rensa], which takes no focus: the count kept it and is entered again.
  Frame().savedStatusText.clear();
  Tap(m.CmdSudda);
  EXPECT_EQ(m.TxtBant->text(), "");
  EXPECT_TRUE(m.TxtBant->hasFocus());
  EXPECT_EQ(BackColor(m.TxtBant), color::kYellow);
  EXPECT_EQ(Status(), U8("Ange BUNTANTAL eller TRYCK på NUMMER-knapparna!"));
  EXPECT_TRUE(m.CmdNmr[4]->isEnabled());
  EXPECT_TRUE(m.CmdBryt->isEnabled());
  // An empty count cannot be confirmed; [Klart] has to wait for a digit.
  EXPECT_FALSE(m.CmdSpara->isEnabled());
  Click(m.CmdNmr[4]);
  Click(m.CmdSpara);
  EXPECT_EQ(m.TxtBant->text(), "4");
  ASSERT_TRUE(m.CmdKlar->hasFocus());
  // [Nästa] is field 5 and the bundle packaging field 3, the number checked again after [AvBryt].
  EXPECT_EQ(m.CurrentField(), 5);
  EXPECT_FALSE(m.CmdExit->isEnabled());
  Click(m.CmdBryt);
  EXPECT_EQ(m.CurrentField(), 3);
  EXPECT_TRUE(m.CboBtyp->hasFocus());
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_TRUE(StoredRecords(kPositionFile).isEmpty());
}

}  // namespace

namespace {

// Two workstations on the same new position: the other one's [Nästa] inserts it while this
// one still shows its choices; this one's insert is refused, only [ÅTER] is offered and no
// hand-over is written.
TEST_F(PackagingStepTest, TheSecondWorkstationInsertingThePositionIsRefused) {
  Packaging("0");
  VEK00208::MASTER& m = Start("004500001003", kProduct, "M3ST1");
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  Click(m.CmdSpara);
  ASSERT_TRUE(m.CmdKlar->hasFocus());

  // Written only now, because Start uses the same hand-over file for this form. The process
  // started below reads it as its own start.
  WriteHandOver("004500001003", kProduct, "M3ST1");
  QProcess peer;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VEK_VEK00208_FROM", "VEK00205");
  // The same choices as in this form with [Nästa] added, so both build the key 001K004500003.
  env.insert("VEK_VEK00208_CLICKS", "CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdSpara,CmdKlar");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  peer.setProcessEnvironment(env);
  peer.setProcessChannelMode(QProcess::ForwardedChannels);
  peer.start(QString::fromLocal8Bit(VEK_PEER_VEK00208), {});
  ASSERT_TRUE(peer.waitForStarted());
  ASSERT_TRUE(peer.waitForFinished(60000));
  // Step 5 was started by the other process, which means its insert and hand-over were complete
  // before this form goes on.
  ASSERT_TRUE(Ran("VEK00209"));
  const QStringList inserted = StoredRecords(kPositionFile);
  ASSERT_EQ(inserted.size(), 1);
  // The signature PEER shows that the record came from the other workstation.
  EXPECT_EQ(Cut(inserted[0], 495, 4), "PEER");
  // The other process left its hand-over here. With the file gone, one found after the click below
  // could only be this form's.
  ASSERT_TRUE(QFile::remove(ws->Host(kLinkAreaFile)));

  Click(m.CmdKlar);
  EXPECT_EQ(ended, 0);
  ASSERT_EQ(Shown().size(), 1u) << Texts().join('|').toStdString();
  EXPECT_TRUE(Shown()[0].text.startsWith("Angiven DATA-nyckel FINNS redan SKAPAD som DATABAS-nyckel!"));
  EXPECT_TRUE(Shown()[0].text.contains("Nyckel: "));
  EXPECT_TRUE(m.CmdExit->isEnabled());
  for (QPushButton* b : {m.CmdUpp, m.CmdNer, m.CmdSpara, m.CmdSudda, m.CmdBryt, m.CmdKlar}) EXPECT_FALSE(b->isEnabled());
  for (QPushButton* b : m.CmdNmr) EXPECT_FALSE(b->isEnabled());
  EXPECT_FALSE(QFile::exists(ws->Host(kLinkAreaFile)));
  // The other workstation's record must be unchanged, not merely still present.
  EXPECT_EQ(StoredRecords(kPositionFile), inserted);
}

}  // namespace
