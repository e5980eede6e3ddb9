// The package change driven headless through its named controls: the start by the store of
// the hand-over, the package choice by barcode, number and suffix, the shown package, the
// save with its sort-index entry moved, the release, and the lock seen from another program.
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "frame/AUTOMORE.h"
#include "platform/FixedText.h"
#include "programs/VEK000VP/MASTER.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/PackageSortIndexRecord.h"
#include "records/WUT/WUTBXLPS.h"
#include "records/WUT/WUT_PSML.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::VEK000VP::MASTER;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::StoredRecords;
using vek::test::Workstation;

namespace {

// Decodes the bytes as UTF-8, so a letter such as Å, two bytes in the literal, becomes one QChar,
// and lengths and positions in the expected texts count letters, not bytes.
QString U(const char* text) { return QString::fromUtf8(text); }
QString Data(const char* tail) { return Workstation::DataPath(tail); }

// The paths are built during static initialisation, before any SetUp has run, so DataPath has to
// work without a prepared workstation. The first three hold packages and the last three the sort
// index, paired by store: kPsml with kMlps for M, kPsfl with kFlps for F, kPshl with kHlps for H.
const QString kPsml = Data("\\WUT\\WUT-PSML.BTR");
const QString kPsfl = Data("\\WUT\\WUT-PSFL.BTR");
const QString kPshl = Data("\\WUT\\WUT-PSHL.BTR");
const QString kMlps = Data("\\WUT\\WUT-MLPS.BTR");
const QString kFlps = Data("\\WUT\\WUT-FLPS.BTR");
const QString kHlps = Data("\\WUT\\WUT-HLPS.BTR");

// Compared with what BackColor returns: light green marks the barcode field after the start and an
// [OK] that is ready, light grey the edit fields closed while another one is in entry.
constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kLightGrey = 0xD3D3D3;

// The number is given at its full six digits, also where fewer were typed: 12345 and Enter is
// reported as '012345'.
QString NotAvailable(const QString& number) {
  return U("Angivet PAKET-nummer '") + number + U("' finns EJ tillgängligt!");
}

// One package as the tests vary it. The values are joined without separators at fixed positions,
// so a replacement must keep the width of the default: six digits for the number, four for the
// suffix, ten characters for each pair of dimensions, five for the execution. The blank spec and
// fixed length stand for a package with neither.
struct Package {
  QString number = "012345";
  QString suffix = "0001";
  QString quality = "02";
  QString execution = "00100";
  QString moisture = "18";
  QString nominal = " 50.0100.0";   // thickness and width, as the normaliser writes them
  QString actual = " 47.0 95.0";
  QString fixedLength = "    ";
  QString spec = "      ";
  // J and N are the values the form takes without a warning, besides the "+" that ShownPackage
  // uses; FlagOutsideJAndNOnlyWarns puts X and Q here.
  QString freeCut = "N";
  QString lengthCut = "J";
  QString counts;                   // 189:180
};

// Positions count from 1. The key fills 1 to 13, company, number and suffix, as in 0010123450001.
// From 35 follow species (35), quality (36), nominal size (38), actual size (48), execution (58)
// and moisture (63), which are the positions the save tests cut out again. The dates at 14 and 431
// differ on purpose: the first goes into the index entry, the second is shown in LblDatum. The old
// stamp at 495 lets a test see whether the record was written.
QString PackageText(const Package& p) {
  return RecordText(kPackageRecordLength, {{1, "001" + p.number + p.suffix},
                                           {14, "20221001VAL001K000123"},
                                           {35, "F" + p.quality + p.nominal + p.actual + p.execution + p.moisture},
                                           {187, p.freeCut + "N" + p.counts},
                                           {421, p.fixedLength + p.spec + "20221005"},
                                           {467, p.lengthCut},
                                           {495, "GAML20200101"}});
}

// The index entry of a package as the store keys it.
QString EntryKey(const Package& p, bool actual) {
  // The key is 33 characters: company and species (4), quality (2), execution (5), thickness and
  // width (10), moisture (2), number (6), suffix (4). The default package gives "001F0200100
  // 50.0100.0180123450001" by its nominal size, with the dimensions at 12 to 21. Store H is keyed
  // by the actual size, M and F by the nominal one, so a changed dimension or code moves the entry
  // to another key.
  return "001F" + p.quality + p.execution + (actual ? p.actual : p.nominal) + p.moisture + p.number + p.suffix;
}
QString Entry(const Package& p, bool actual) {
  // Position 34, where a saved entry carries the package's date, stays blank here, and the stamp
  // at 65 is an old one. Both tell an entry made by the program from one laid out by the test.
  return RecordText(kPackageSortIndexRecordLength, {{1, EntryKey(p, actual)}, {65, "GAML20200101"}});
}

// Lays out the code registers and empty stores for a test, starts the form from a hand-over file
// and types package numbers into it. Tests replace a register or fill a store before Start, since
// the form reads its settings and choices from these files as it loads.
class PackageChangeTest : public FrameTest {
 protected:
  void SetUp() override {
    // The base goes first: ws, which Create and the writers below use, comes from it.
    FrameTest::SetUp();
    AUTOLOAD_SetProgramName("VEK000VP");
    AUTOLOAD_InitGlobals();
    WriteCompany("J");
    QString lengths;
    // Fifteen lengths of four digits, 2700, 3000 and so on up to 6900, fill positions 9 to 68
    // without gaps. ShownPackage rests on them when it turns piece counts into a shortest and a
    // longest length.
    for (int k = 0; k < 15; ++k) lengths += QString("%1").arg(2700 + 300 * k, 4, 10, QChar('0'));
    Create(Data("\\WUT\\WUT-LFID.BTR"), 337, 4,
                       {RecordText(337, {{1, "0010"}, {5, "2700"}, {9, lengths}, {189, "1"}})});
    // FURU has the J at 127 and GRAN does not. That is the difference between a species with
    // variants, whose missing variant shows as SAKNAS, and one without, whose variant field is
    // empty and grey.
    Create(Data("\\WUT\\WUT-TSKD.BTR"), 167, 4,
                       {RecordText(167, {{1, "001F"}, {5, "FURU"}, {127, "J"}}),
                        RecordText(167, {{1, "001G"}, {5, "GRAN"}})});
    Create(Data("\\WUT\\WUT-KTKD.BTR"), 167, 5,
                       {RecordText(167, {{1, "00102"}, {6, "KVINTA"}}), RecordText(167, {{1, "00104"}, {6, "SEXTA"}})});
    // The nine-character key is company, species and execution, so a code exists for one species
    // at a time; a G package needs a 001G record of its own.
    Create(Data("\\WUT\\WUT-UFKD.BTR"), 506, 9,
                       {RecordText(506, {{1, "001F00100"}, {85, U("SÅGAT")}}),
                        RecordText(506, {{1, "001F00112"}, {85, "FALSAT"}}),
                        RecordText(506, {{1, "001F00177"}, {85, "HYVLAT"}})});
    // Only execution 00112 has a variant name. 00177 exists as an execution but not here, which
    // gives the SAKNAS case.
    Create(Data("\\WUT\\WUT-VAKD.BTR"), 167, 5, {RecordText(167, {{1, "00112"}, {6, "FASADPANEL"}})});
    // With 18 as the one moisture code, the list box holds one item after the start and a package
    // with 22 meets a missing code record.
    WriteMoisture({RecordText(54, {{1, "00118"}, {21, "TORKAT 18"}})});
    for (const QString& f : {kPsml, kPsfl, kPshl}) Create(f, kPackageRecordLength, kPackageKeyLength);
    for (const QString& f : {kMlps, kFlps, kHlps})
      Create(f, kPackageSortIndexRecordLength, kPackageSortIndexKeyLength);
  }
  void TearDown() override {
    // The frame holds a plain pointer to the form, so it is cleared before the form is destroyed.
    // The form goes before the base fixture takes down what the form works on.
    Frame().master = nullptr;
    vp.reset();
    FrameTest::TearDown();
  }

  // A data file with just these records, whatever it held before.
  void Create(const QString& file, int recordLength, int keyLength, const QStringList& records = {}) const {
    QFile::remove(ws->Host(file));
    ws->CreateDataFile(file, recordLength, keyLength, records);
  }

  // Position 213 decides where a start waits: J puts the focus in the barcode field, N in the
  // number field. Position 344 decides the moisture: with J the code is keyed, with N a click on
  // the moisture box fills in 00 and accepts it.
  void WriteCompany(const char* barcode, const char* moistureKeyed = "J") const {
    QString r(kCompanyRecordLength, QChar(' '));
    Put(r, 1, 28, U("001Norrsågen AB"));
    Put(r, 213, 1, barcode);
    Put(r, 344, 1, moistureKeyed);
    Put(r, 472, 1, "J");
    Create(Data("\\SYS\\SYS-FRTG.BTR"), kCompanyRecordLength, 3, {r});
  }
  void WriteMoisture(const QStringList& records) const {
    Create(Data("\\WUT\\WUT-FTKD.BTR"), 54, 5, records);
  }
  void Store(const QString& file, const QList<Package>& packages) const {
    QStringList records;
    for (const Package& p : packages) records << PackageText(p);
    Create(file, kPackageRecordLength, kPackageKeyLength, records);
  }

  // Starts the form as another program would, through the hand-over file; storeField is the store
  // letter it carries. The returned reference is to the form owned by vp and dies with vp.reset(),
  // so a loop over cases must fetch a new one for each case.
  MASTER& Start(const QString& storeField = "F") {
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK00204";
    r.programToStart = "VEK000VP";
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "001";
    r.parameter = Fit("SPEC000017", 60);
    r.parameterKind = storeField;
    r.returnCode = "U";
    short status = 0;
    LINKAREA_Write(status);
    EXPECT_EQ(status, 0);
    // Emptied after the write, so that what the form knows of company, user and store must come
    // from the file and not from values left in memory.
    LinkArea() = LinkAreaRecord();
    vp = std::make_unique<MASTER>();
    // Set before Form_Load, so that the frame already knows its form while loading shows messages
    // or ends the program.
    Frame().master = vp.get();
    vp->Form_Load();
    return *vp;
  }
  // Typed into the number field, then Enter.
  void TypeNumber(const QString& digits) {
    // The click gives the field the input, as the keys are meant for a field with focus. The
    // assertion leaves this helper only; the calling test runs on, which is why callers check the
    // focus or the result themselves.
    QTest::mouseClick(vp->TxtPnmr, Qt::LeftButton);
    ASSERT_TRUE(vp->TxtPnmr->hasFocus());
    QTest::keyClicks(vp->TxtPnmr, digits);
    // The sixth digit starts the lookup by itself and moves the focus away, so Enter is sent just
    // when the field still waits. "012345" gets no Enter, "123" needs it and is looked up as
    // 000123. An Enter after the lookup would act on a field that is already done.
    if (vp->TxtPnmr->hasFocus() && vp->TxtPnmr->isEnabled()) QTest::keyClick(vp->TxtPnmr, Qt::Key_Return);
  }

  // Owns the form. Frame().master points at the same object, so a test that drops it early clears
  // that pointer first, as TearDown does.
  std::unique_ptr<MASTER> vp;
};

TEST_F(PackageChangeTest, StartChoosesTheStoreOfTheHandOverAndWaitsForAScan) {
  struct Case {
    const char* field;
    const char* button;
    const char* heading;
    const char* letter;
  };
  // Blank and X are no store letters and fall back to F. The planing flag follows the letter
  // chosen: J for H, N for the others.
  const Case cases[] = {{"M", "CmdMval", "MELLANLAGER", "M"}, {"H", "CmdHval", "HYVELLAGER", "H"},
                        {"F", "CmdFval", "FÄRDIGLAGER", "F"}, {" ", "CmdFval", "FÄRDIGLAGER", "F"},
                        {"X", "CmdFval", "FÄRDIGLAGER", "F"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // SetUp runs once for a test, not for each case, so the frame state and the shown dialogs of
    // the case before are cleared here; otherwise the counts of ended and Shown() would carry
    // over.
    ResetFrameState();
    dialogs::Clear();
    MASTER& m = Start(c.field);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(m.RubNamn->text(), U(c.heading));
    EXPECT_EQ(m.StoreLetter, c.letter);
    EXPECT_EQ(m.PlaningFlag, QString(c.letter) == "H" ? "J" : "N");
    for (QPushButton* b : {m.CmdMval, m.CmdFval, m.CmdHval})
      EXPECT_EQ(BackColor(b), b->objectName() == c.button ? color::kYellow : color::kWhite) << b->objectName().toStdString();
    EXPECT_EQ(m.focusWidget(), m.TxtSkod);
    EXPECT_EQ(BackColor(m.TxtSkod), kLightGreen);
    EXPECT_EQ(BackColor(m.TxtPnmr), color::kYellow);
    EXPECT_EQ(StatusText(), U("Läs [STRECKKOD] för TILLDELNING av PAKET-numret!"));
    EXPECT_TRUE(m.CmdMval->isEnabled() && m.CmdFpgm->isEnabled() && m.CmdExit->isEnabled() &&
                m.CmdNmr[5]->isEnabled());
    EXPECT_FALSE(m.CmdBryt->isEnabled() || m.CboSfix->isEnabled() || m.TxtNtjk->isEnabled());
    EXPECT_EQ(m.LblFtgid->text(), "001");
    EXPECT_EQ(m.CboFtkd->count(), 1);
    EXPECT_TRUE(Shown().isEmpty());
    Frame().master = nullptr;
    vp.reset();
  }
}

TEST_F(PackageChangeTest, WithoutMoistureCodesTheStartEnds) {
  // The register is there but empty, so the start meets no codes rather than a missing file. It
  // shows one message and ends, which the fixture counts in ended instead of leaving the process.
  WriteMoisture({});
  Start();
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text,
            U("För VAL av FUKT-TORK-KODER finns EJ några REGISTRERADE via WUT-V07 programmet!"));
  EXPECT_EQ(ended, 1);
}

TEST_F(PackageChangeTest, BarcodeSwitchNPutsTheFocusInTheNumberField) {
  WriteCompany("N");
  MASTER& m = Start();
  EXPECT_EQ(m.focusWidget(), m.TxtPnmr);
  EXPECT_EQ(StatusText(), U("Tryck [NUMMER] för TILLDELNING av PAKET-numret!"));
  // CurrentField 1 is the number field; 2 to 8 are the edit fields in the order Field() lists
  // them.
  EXPECT_EQ(m.CurrentField, 1);
}

TEST_F(PackageChangeTest, PackageChoice) {
  Package p;
  Package p2 = p;
  p2.suffix = "0002";
  Package p3 = p;
  p3.suffix = "0100";
  Package next = p;
  next.number = "012346";
  Package single = p;
  single.number = "000123";
  Store(kPsml, {p});
  // Store F holds three suffixes of 012345, the neighbour 012346 that must not slip into the
  // suffix list, and 000123 with a single suffix, which is shown without a choice. M holds just
  // the first package and H a number found in no other store.
  Store(kPsfl, {p, p2, p3, next, single});
  Package onlyH = p;
  onlyH.number = "054321";
  Store(kPshl, {onlyH});
  const QString badScan = U("Avläst PAKET via STRECKKOD har EJ tillåten LAGER-kod!") + "\r\n\r\n" +
                          U("Ange NUMMER för PAKETET via TRYCK-knapparna!") + "\r\n\r\n" + U("Tryck LAGER-knappen!");

  struct Case {
    const char* name;
    std::function<void(MASTER&)> act;
    QString shownKey;    // the package read and shown, or empty
    QStringList messages;
    QStringList suffixes;  // listed in the suffix box
  };
  // The first scan arrives as from a scanner with the keyboard in the wrong shift: "m" is read as
  // M, "=" as 0 and "!" as 1, so m01234500=! becomes M 012345 0001. The M also overrules store F
  // of the start, and the package is shown without Enter.
  const std::vector<Case> cases = {
      {"scan of store M, lower case and shifted digits",
       [](MASTER& m) { QTest::keyClicks(m.TxtSkod, "m01234500=!"); }, "0010123450001", {}, {}},
      {"scan of no store", [](MASTER& m) { QTest::keyClicks(m.TxtSkod, "X0123450001"); }, "", {badScan}, {}},
      {"three digits and Enter", [this](MASTER&) { TypeNumber("123"); }, "0010001230001", {}, {"0001"}},
      {"Enter on an empty field", [this](MASTER&) { TypeNumber(""); }, "", {}, {}},
      {"Enter on 0", [this](MASTER&) { TypeNumber("0"); }, "", {}, {}},
      {"three suffixes in order", [this](MASTER&) { TypeNumber("012345"); }, "", {}, {"0001", "0002", "0100"}},
      {"four digits in the suffix box",
       [this](MASTER& m) {
         // The number has three suffixes, so the focus is in the suffix box when the digits come.
         // The fourth digit completes 0100 and the package is read without Enter.
         TypeNumber("012345");
         QTest::keyClicks(m.CboSfix, "0100");
       },
       "0010123450100", {}, {"0001", "0002", "0100"}},
      {"Enter on a short suffix",
       [this](MASTER& m) {
         // A short suffix is not filled out with zeros, unlike a short number: "2" and Enter is
         // refused, although suffix 0002 exists.
         TypeNumber("12345");
         QTest::keyClicks(m.CboSfix, "2");
         QTest::keyClick(m.CboSfix, Qt::Key_Return);
       },
       "", {NotAvailable("012345")}, {"0001", "0002", "0100"}},
      {"number only in another store", [this](MASTER&) { TypeNumber("054321"); }, "", {NotAvailable("054321")}, {}},
      {"number after a refused scan",
       [this](MASTER& m) {
         // 012345 does exist in F, yet it is refused. A scan with an unknown store letter leaves
         // no valid store behind until a store button is pressed, as the last line of its message
         // asks.
         QTest::keyClicks(m.TxtSkod, "X0123450001");
         TypeNumber("012345");
       },
       "", {badScan, NotAvailable("012345")}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetFrameState();
    dialogs::Clear();
    MASTER& m = Start("F");
    c.act(m);
    QStringList texts;
    for (const ShownDialog& d : Shown()) texts << d.text;
    EXPECT_EQ(texts, c.messages);
    for (const ShownDialog& d : Shown()) EXPECT_EQ(d.level, 2);
    QStringList listed;
    for (int i = 0; i < m.CboSfix->count(); ++i) listed << m.CboSfix->itemText(i);
    EXPECT_EQ(listed, c.suffixes);
    if (c.suffixes.size() > 1) {
      EXPECT_EQ(m.LblIndex->text(), QString::number(c.suffixes.size()));
    }
    // Three outcomes are told apart: a package shown and locked, a suffix still to be chosen, or a
    // return to the start of the choice. The refused short suffix belongs to the last, although
    // its three suffixes are still listed, which is why the middle branch also asks for no
    // messages.
    if (!c.shownKey.isEmpty()) {
      EXPECT_EQ(m.CompanyCode + m.PackageNumber + m.Suffix, c.shownKey);
      EXPECT_EQ(m.focusWidget(), m.CmdBryt);
      EXPECT_TRUE(m.TxtNtjk->isEnabled() && m.CboFtkd->isEnabled());
      EXPECT_EQ(m.LblXnamn->text(), Fit("KVINTA", 12));
      // The store of a shown package cannot change.
      EXPECT_FALSE(m.CmdMval->isEnabled() || m.CmdFval->isEnabled() || m.CmdHval->isEnabled() ||
                   m.CmdFpgm->isEnabled() || m.CmdExit->isEnabled() || m.TxtPnmr->isEnabled());
    } else if (c.suffixes.size() > 1 && c.messages.isEmpty()) {
      EXPECT_EQ(m.focusWidget(), m.CboSfix);
      EXPECT_EQ(m.CboSfix->currentText(), "");
      EXPECT_EQ(StatusText(), U("Välj SUFFIX med [UPP]/[NER] och [ENTER] accepterar!"));
      EXPECT_FALSE(m.CmdExit->isEnabled() || m.CmdMval->isEnabled() || m.CmdNmr[0]->isEnabled());
    } else {
      EXPECT_EQ(m.focusWidget(), m.TxtSkod) << "back to the package choice";
      EXPECT_TRUE(m.CmdExit->isEnabled() && m.CmdMval->isEnabled());
      EXPECT_EQ(m.TxtNtjk->text(), "");
    }
    Frame().master = nullptr;
    vp.reset();
  }
}

TEST_F(PackageChangeTest, ShownPackage) {
  Package variant;
  variant.number = "000777";
  variant.execution = "00112";
  variant.fixedLength = "    ";
  variant.spec = "000123";
  // The field has 45 slots of four characters, three for each of the fifteen lengths in SetUp.
  // From 2700 a slot is 100 mm, so slot 4 is 2700 + 3 * 100 = 3000 and slot 10 is 2700 + 9 * 100 =
  // 3600, the shortest and longest length expected below.
  variant.counts = QString(180, ' ');
  Put(variant.counts, 1 + 4 * 3, 4, "  12");   // slot 4: 3000 mm
  Put(variant.counts, 1 + 4 * 9, 4, "   3");   // slot 10: 3600 mm
  // "+" is stored for a flag that the form shows as J on green; the N shows on dark red.
  variant.freeCut = "+";
  variant.lengthCut = "N";
  Package missingVariant = variant;
  missingVariant.number = "000778";
  missingVariant.execution = "00177";
  // Zeros mean no specification, so the link picture that 000123 brings up stays hidden. The fixed
  // length 4500 with no counts has to fill all three length labels.
  missingVariant.spec = "000000";
  missingVariant.fixedLength = "4500";
  missingVariant.counts = "";
  Package noVariants = variant;
  noVariants.number = "000779";
  Store(kPsfl, {variant, missingVariant, noVariants});
  // Species G has no variants.
  QString g = PackageText(noVariants);
  // PackageText writes species F at 35, so G is put over it in the finished record. The rest stays
  // equal to the first variant package, which leaves the species as the cause of the difference in
  // the variant label.
  Put(g, 35, 1, "G");
  Create(kPsfl, kPackageRecordLength, kPackageKeyLength,
                     {PackageText(variant), PackageText(missingVariant), g});
  // The G package needs its own 001G00112 record: a missing code record would release the package
  // before the variant label could be looked at.
  Create(Data("\\WUT\\WUT-UFKD.BTR"), 506, 9,
                     {RecordText(506, {{1, "001F00112"}, {85, "FALSAT"}}),
                      RecordText(506, {{1, "001F00177"}, {85, "HYVLAT"}}),
                      RecordText(506, {{1, "001G00112"}, {85, "GRANFALS"}})});

  MASTER& m = Start("F");
  TypeNumber("777");
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(m.LblTskod->text(), "F");
  EXPECT_EQ(m.TxtNtjk->text() + m.TxtNbrd->text() + m.TxtAtjk->text() + m.TxtAbrd->text(), " 50.0100.0 47.0 95.0");
  EXPECT_EQ(m.CboKtkd->currentText() + m.CboUfkd->currentText() + m.CboFtkd->currentText(), "020011218");
  EXPECT_EQ(m.LblUnamn->text(), Fit("FALSAT", 25));
  EXPECT_EQ(m.LblVnamn->text(), Fit("FASADPANEL", 12));
  EXPECT_EQ(BackColor(m.LblVnamn), color::kWhite);
  // A blank fixed length shows as four dots, while the labels beside it take the shortest and
  // longest length that have counts.
  EXPECT_EQ(m.LblLangd[2]->text(), U("····"));
  EXPECT_EQ(m.LblLangd[0]->text(), "3000");
  EXPECT_EQ(m.LblLangd[1]->text(), "3600");
  EXPECT_TRUE(m.ImageNr1->isVisible());
  EXPECT_EQ(m.LblSnmmr->text(), "000123");
  EXPECT_EQ(m.LblDatum->text(), "20221005");
  EXPECT_EQ(m.LblFkod->text(), "J");
  EXPECT_EQ(BackColor(m.LblFkod), color::kGreen);
  EXPECT_EQ(m.LblKkod->text(), "N");
  EXPECT_EQ(BackColor(m.LblKkod), color::kDarkRed);

  // Without its variant record, with a fixed length and no counts, not linked.
  m.VEK000VP_ReadyForPackage();
  TypeNumber("778");
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(m.LblVnamn->text(), "SAKNAS");
  EXPECT_EQ(BackColor(m.LblVnamn), color::kWhite);
  EXPECT_EQ(m.LblLangd[2]->text(), "4500");
  EXPECT_EQ(m.LblLangd[0]->text(), "4500");
  EXPECT_EQ(m.LblLangd[1]->text(), "4500");
  EXPECT_FALSE(m.ImageNr1->isVisible());

  // The number field is off while a package is shown, so the form must go back to the package
  // choice before TypeNumber can click into it.
  m.VEK000VP_ReadyForPackage();
  TypeNumber("779");
  EXPECT_EQ(m.LblVnamn->text(), "");
  // Grey and empty means that the species has no variants; white with SAKNAS, as above, means that
  // it has them but this one's record is missing.
  EXPECT_EQ(BackColor(m.LblVnamn), kLightGrey);
}

TEST_F(PackageChangeTest, FlagOutsideJAndNOnlyWarns) {
  Package p;
  p.freeCut = "X";
  p.lengthCut = "Q";
  Store(kPsfl, {p});
  MASTER& m = Start("F");
  TypeNumber("12345");
  // One box for each of the two flags. They inform without refusing: the package stays shown and
  // locked, with both labels in navy.
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[0].kind, DialogKind::Box);
  EXPECT_EQ(m.focusWidget(), m.CmdBryt) << "the package stays available";
  EXPECT_EQ(BackColor(m.LblFkod), color::kNavy);
  EXPECT_EQ(BackColor(m.LblKkod), color::kNavy);
}

TEST_F(PackageChangeTest, MissingCodeRecordReportsTheCodeAndReleasesThePackage) {
  Package p;
  p.moisture = "22";
  Store(kPsfl, {p});
  MASTER& m = Start("F");
  TypeNumber("12345");
  // The first message names the missing key, 00122, company 001 with moisture 22. The second tells
  // the user that the package cannot be had, and the form goes back to the choice.
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_TRUE(Shown()[0].text.startsWith(U("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!")));
  EXPECT_EQ(Shown()[1].text, NotAvailable("012345"));
  EXPECT_TRUE(Shown()[0].text.contains("00122"));
  EXPECT_EQ(m.focusWidget(), m.TxtSkod);
  // Another program (the linking program beside this one) gets the package at once.
  vek::test::LockPeer peer(kPsfl, "0010123450001");
  EXPECT_EQ(peer.LockStatus(), 0);
}

TEST_F(PackageChangeTest, ShownPackageIsLockedUntilReleased) {
  Store(kPsfl, {Package()});
  MASTER& m = Start("F");
  TypeNumber("12345");
  ASSERT_EQ(m.focusWidget(), m.CmdBryt);
  {
    // The peer asks for the same record as another program would; status 0 means that it got the
    // lock. It lives in its own block, so its attempt is over before the release below is tested
    // with a new peer.
    vek::test::LockPeer peer(kPsfl, "0010123450001");
    EXPECT_NE(peer.LockStatus(), 0);
  }
  m.VEK000VP_ReleasePackage(m.PackageChannel);
  vek::test::LockPeer peer(kPsfl, "0010123450001");
  EXPECT_EQ(peer.LockStatus(), 0);
}

TEST_F(PackageChangeTest, PackageLockedByAnotherProgramIsWaitedFor) {
  Store(kPsfl, {Package()});
  MASTER& m = Start("F");
  vek::test::LockPeer peer(kPsfl, "0010123450001");
  ASSERT_EQ(peer.LockStatus(), 0);
  int waits = 0;
  // The handler runs inside TypeNumber, at the point where the form reports the locked key. The
  // first message is closed with the lock still held, so the form tries again and reports again;
  // at the second the peer lets go and the next try succeeds. Two messages therefore prove that it
  // retries instead of giving up.
  dialogs::SetHandler([&](const ShownDialog& d) {
    ++waits;
    EXPECT_EQ(d.text.left(40), U("Nyckel '0010123450001' är LÅST av ANNAT program!").left(40));
    EXPECT_EQ(d.level, 3);
    if (waits == 2) {
      EXPECT_EQ(peer.Release(), 0);
    }
    return dialogs::kClose;
  });
  TypeNumber("12345");
  EXPECT_EQ(waits, 2);
  EXPECT_EQ(m.focusWidget(), m.CmdBryt);
}

// Saving, on real files: the package and its store's sort index afterwards.
class SaveTest : public PackageChangeTest {
 protected:
  // Shows the package of the store, puts the fields, saves.
  short Save(const QString& store, const Package& p, const std::function<void(MASTER&)>& edit) {
    MASTER& m = Start(store);
    TypeNumber(p.number);
    // An expectation and not an assertion, as an assertion cannot return from a function with a
    // value.
    EXPECT_EQ(m.focusWidget(), m.CmdBryt);
    edit(m);
    // Starts at 9, so a save that leaves the status untouched is not taken for success (0) or a
    // reported failure (1).
    short status = 9;
    // Called directly and not through [OK], with the fields set by code. The entry checks of the
    // fields are passed by, and what the save itself does with sizes and codes is what gets
    // tested.
    m.VEK000VP_SavePackage(store, status);
    return status;
  }
};

TEST_F(SaveTest, StoreHActualDimensionsAndTheNewEntry) {
  struct Case {
    const char* name;
    const char* actualThickness;
    const char* quality;
    const char* storedActual;
    bool oldEntry;
    bool entryThere;   // an entry under the new key already exists
  };
  // Nominal thickness is 50.0. An actual size above it or 0 is replaced by the nominal one, so
  // 52.0 and 0 both store " 50.0", while 45.0 and 47.0 stay. "047.0" is stored as " 47.0", five
  // characters with the leading zero blanked.
  const Case cases[] = {
      {"actual above nominal", "52.0", "02", " 50.0", true, false},
      {"actual kept", "47.0", "02", " 47.0", true, false},
      {"actual 0", "0", "02", " 50.0", true, false},
      {"quality only", "047.0", "04", " 47.0", true, false},
      {"no old entry", "047.0", "02", " 47.0", false, false},
      {"new entry present", "45.0", "02", " 45.0", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetFrameState();
    dialogs::Clear();
    Package p;
    Store(kPshl, {p});
    Package after = p;
    after.quality = c.quality;
    after.actual = QString(c.storedActual) + " 95.0";
    after.nominal = " 50.0100.0";
    // An entry already stored under the key the package is about to get, with a foreign signature.
    // It must come through unchanged, stamp included, so the save has to accept the duplicate and
    // still report 0.
    const QString present = RecordText(kPackageSortIndexRecordLength, {{1, EntryKey(after, true)}, {65, "BERT19990909"}});
    QStringList entries;
    if (c.oldEntry) entries << Entry(p, true);
    if (c.entryThere) entries << present;
    Create(kHlps, kPackageSortIndexRecordLength, kPackageSortIndexKeyLength, entries);
    const short status = Save("H", p, [&](MASTER& m) {
      m.TxtAtjk->setText(c.actualThickness);
      m.CboKtkd->setEditText(c.quality);
    });
    EXPECT_EQ(status, 0);
    const QStringList stored = StoredRecords(kPshl);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(Cut(stored[0], 36, 2), c.quality);
    EXPECT_EQ(Cut(stored[0], 38, 20), " 50.0100.0" + QString(c.storedActual) + " 95.0");
    EXPECT_EQ(Cut(stored[0], 495, 12), "AB  20221019");
    const QStringList index = StoredRecords(kHlps);
    // One entry in all the cases: the old one is gone, and a missing old entry does not stop the
    // save. Where the key stays the same, as in "actual kept", the entry is made again under it
    // with the new stamp.
    ASSERT_EQ(index.size(), 1) << "no entry under the old key remains";
    if (c.entryThere) {
      EXPECT_EQ(index[0], present);
    } else {
      EXPECT_EQ(index[0].left(33), EntryKey(after, true));
      EXPECT_EQ(Cut(index[0], 65, 12), "AB  20221019");
      // Copied from position 14 of the package, so the entry keeps the package's date although its
      // stamp is new.
      EXPECT_EQ(Cut(index[0], 34, 8), "20221001");
    }
    Frame().master = nullptr;
    vp.reset();
  }
}

TEST_F(SaveTest, StoreMKeepsWholeMillimetresAndNominalActualSizes) {
  Package p;
  p.nominal = " 50  100  ";
  p.actual = p.nominal;
  Store(kPsml, {p});
  Create(kMlps, kPackageSortIndexRecordLength, kPackageSortIndexKeyLength, {Entry(p, false)});
  const short status = Save("M", p, [](MASTER& m) {
    // The actual thickness 42 is set and yet 45 is stored twice: outside store H the nominal size
    // is saved as the actual one too. Sizes in M are three digits and two blanks, " 45  ", with no
    // decimal.
    m.TxtNtjk->setText("45");
    m.TxtAtjk->setText("42");
  });
  EXPECT_EQ(status, 0);
  const QString stored = StoredRecords(kPsml).value(0);
  EXPECT_EQ(Cut(stored, 38, 20), " 45  100   45  100  ");
  const QStringList index = StoredRecords(kMlps);
  ASSERT_EQ(index.size(), 1);
  EXPECT_EQ(Cut(index[0], 12, 10), " 45  100  ");
}

TEST_F(SaveTest, NoChangeMakesTheEntryAgainWithTheSaversStamp) {
  Package p;
  Store(kPsfl, {p});
  Create(kFlps, kPackageSortIndexRecordLength, kPackageSortIndexKeyLength, {Entry(p, false)});
  EXPECT_EQ(Save("F", p, [](MASTER&) {}), 0);
  const QStringList index = StoredRecords(kFlps);
  ASSERT_EQ(index.size(), 1);
  EXPECT_EQ(index[0].left(33), EntryKey(p, false));
  // The signature is the one Start handed over. The entry laid out above had the old stamp, so the
  // new one shows that it was replaced even though its key did not change.
  EXPECT_EQ(Cut(index[0], 65, 12), "AB  20221019");
  EXPECT_EQ(Cut(StoredRecords(kPsfl).value(0), 495, 12), "AB  20221019");
  // The written package is free for the program beside this one.
  vek::test::LockPeer peer(kPsfl, "0010123450001");
  EXPECT_EQ(peer.LockStatus(), 0);
}

TEST_F(SaveTest, FailedUpdatePutsTheOldEntryBack) {
  Package p;
  Store(kPsfl, {p});
  Create(kFlps, kPackageSortIndexRecordLength, kPackageSortIndexKeyLength, {Entry(p, false)});
  const QString before = StoredRecords(kPsfl).value(0);
  bool failing = false;
  // Fails the updates with 18 and lets the other calls through, but not before the edit step sets
  // failing. The package is thus read, shown and locked normally, and the trouble begins inside
  // the save.
  vek::test::FaultyEngine engine([&](const std::string& call) -> short { return failing && call == "Update" ? 18 : 0; });
  const short status = Save("F", p, [&](MASTER& m) {
    m.CboKtkd->setEditText("04");
    failing = true;
  });
  failing = false;
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(Shown().isEmpty()) << "the frame reports the failed update";
  EXPECT_EQ(StoredRecords(kPsfl).value(0), before);
  // The package is unchanged, so its index entry must again stand under the old key with quality
  // 02; an entry under 04, or none, would leave the index out of step with the store.
  const QStringList index = StoredRecords(kFlps);
  ASSERT_EQ(index.size(), 1);
  EXPECT_EQ(index[0].left(33), EntryKey(p, false));
}

TEST_F(SaveTest, DeleteOnAWrongChannelStops) {
  Package p;
  Store(kPsml, {p});
  MASTER& m = Start("M");
  TypeNumber(p.number);
  short status = 0;
  // Channel 12 is not the one the M index uses. The call names the channel and the file in its
  // message, sets status 1 and ends the program instead of deleting through a wrong channel.
  WUTBXLPS_DeleteEntryM(12, status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(U("Kanal: 12 är FEL för WUT-MLPS.BTR-registret!")))
      << Shown()[0].text.toStdString();
  EXPECT_EQ(ended, 1);
  (void)m;
}

}  // namespace

// The command buttons, pressed as the user presses them.
TEST_F(PackageChangeTest, PadDigitsLookUpAtTheSixthAndRensaEmptiesTheChoice) {
  Store(kPsfl, {Package()});
  MASTER& m = Start("F");
  QTest::mouseClick(m.TxtPnmr, Qt::LeftButton);
  // Three digits begin a number: the store and query buttons go off, [Klart] and [RENSA] come on,
  // and nothing is looked up yet.
  for (int d : {0, 1, 2}) m.CmdNmr[d]->click();
  EXPECT_EQ(m.TxtPnmr->text(), "012");
  EXPECT_FALSE(m.CmdFpgm->isEnabled());
  EXPECT_FALSE(m.CmdMval->isEnabled());
  EXPECT_TRUE(m.CmdSpara->isEnabled());
  ASSERT_TRUE(m.CmdSudda->isEnabled());
  m.CmdSudda->click();
  EXPECT_EQ(m.TxtPnmr->text(), "");
  EXPECT_EQ(m.CboSfix->currentText(), "");
  QTest::mouseClick(m.TxtPnmr, Qt::LeftButton);
  // The sixth pad digit looks up 012345 without Enter, just as on the keyboard.
  for (int d : {0, 1, 2, 3, 4, 5}) m.CmdNmr[d]->click();
  EXPECT_EQ(m.focusWidget(), m.CmdBryt);
  EXPECT_EQ(m.TxtNtjk->text(), " 50.0");
}

TEST_F(PackageChangeTest, AvBrytReleasesWithoutWritingAndOkSaves) {
  Store(kPsfl, {Package()});
  const QStringList before = StoredRecords(kPsfl);
  MASTER& m = Start("F");
  TypeNumber("12345");
  ASSERT_EQ(m.focusWidget(), m.CmdBryt);
  EXPECT_TRUE(m.CmdApgm->isEnabled());
  m.CmdBryt->click();
  // Whole records are compared, so not even the stamp may change.
  EXPECT_EQ(StoredRecords(kPsfl), before);
  {
    // This peer takes the lock itself and must be gone before the number is typed again, or the
    // form would find its package locked by another program.
    vek::test::LockPeer peer(kPsfl, "0010123450001");
    EXPECT_EQ(peer.LockStatus(), 0);
  }
  EXPECT_EQ(m.focusWidget(), m.TxtSkod);

  TypeNumber("12345");
  ASSERT_EQ(m.focusWidget(), m.CmdBryt);
  m.TxtNtjk->setText(" 40.0");
  // setText does not go through field entry, so nothing has enabled [OK]; it is switched on by
  // hand. Giving it the focus is what puts up the prompt checked next.
  m.CmdKlar->setEnabled(true);
  m.CmdKlar->setFocus();
  EXPECT_EQ(m.Mf->text(), U("Tryck [OK] för SPARA angivna UPPGITER till RARADE-paketet!"));
  m.CmdKlar->click();
  EXPECT_EQ(Cut(StoredRecords(kPsfl).value(0), 38, 5), " 40.0");
  EXPECT_EQ(m.focusWidget(), m.TxtSkod);
  vek::test::LockPeer peer(kPsfl, "0010123450001");
  EXPECT_EQ(peer.LockStatus(), 0);
}

TEST_F(PackageChangeTest, AntalSavesAndHandsThePackageToTheLengthCountAndFragaMissingCarriesOn) {
  Store(kPsfl, {Package()});
  const QString folder = "C:\\VEKPROG\\VEK\\";
  // A shell script stands in for the length count program and leaves a .ran file beside itself as
  // proof that it was started. It needs the execute permission set below. No VEK000PL.EXE is laid
  // out, which gives the missing-program message first.
  ws->WriteBytes(folder + "VEK000LA.EXE", "#!/bin/sh\ntouch \"$0.ran\"\n");
  QFile::setPermissions(ws->Host(folder + "VEK000LA.EXE"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  MASTER& m = Start("F");
  QStringList messages;
  dialogs::SetHandler([&](const ShownDialog& d) {
    messages << d.text;
    return dialogs::kClose;
  });
  m.CmdFpgm->click();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(U("finns EJ på DISK-enheten!")));
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(m.focusWidget(), m.TxtSkod);

  TypeNumber("12345");
  ASSERT_EQ(m.focusWidget(), m.CmdBryt);
  m.TxtNtjk->setText(" 40.0");
  m.CmdApgm->click();
  EXPECT_EQ(Cut(StoredRecords(kPsfl).value(0), 38, 5), " 40.0");
  EXPECT_EQ(ended, 1);
  // Cleared so that the values checked below come from the hand-over file on disk. The parameter
  // holds number and suffix without the company, 0123450001, filled out to 60.
  LinkArea() = LinkAreaRecord();
  short status = 0;
  LINKAREA_Read(status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(LinkArea().parameter, Fit("0123450001", 60));
  EXPECT_EQ(LinkArea().parameterKind, "F");
  EXPECT_EQ(LinkArea().programToStart, "VEK000LA");
  EXPECT_EQ(LinkArea().systemCode, "VEK");
  // The started program runs as a process of its own and may not have got going when the click
  // returns, so its mark is waited for, at most 15 seconds.
  const QDeadlineTimer deadline(15000);
  while (!QFileInfo::exists(ws->Host(folder + "VEK000LA.EXE") + ".ran") && !deadline.hasExpired()) QThread::msleep(20);
  EXPECT_TRUE(QFileInfo::exists(ws->Host(folder + "VEK000LA.EXE") + ".ran"));
}

namespace {

// Presses keys in the field that has the input: "\n" Enter, "K" [Klart], "U" [UPP],
// "N" [NER]; digits and "." on the keyboard, or on the pad when pad is set.
void Press(MASTER& m, QWidget* field, const QString& keys, bool pad) {
  // The capitals K, U and N are tested before the pad and the keyboard, so those three cannot be
  // typed as text with this helper; lower-case letters and the other capitals can.
  for (const QChar c : keys) {
    if (c == '\n') QTest::keyClick(field, Qt::Key_Return);
    else if (c == 'K') m.CmdSpara->click();
    else if (c == 'U') m.CmdUpp->click();
    else if (c == 'N') m.CmdNer->click();
    else if (pad && c.isDigit()) m.CmdNmr[c.digitValue()]->click();
    else if (pad && c == '.') m.CmdDot->click();
    else QTest::keyClicks(field, QString(c));
  }
}

// n is the number the form keeps in CurrentField, from 2 for the nominal thickness to 8 for the
// moisture code. There is no range check: another n reads outside the array.
QWidget* Field(MASTER& m, int n) {
  QWidget* const fields[] = {m.TxtNtjk, m.TxtNbrd, m.TxtAtjk, m.TxtAbrd, m.CboKtkd, m.CboUfkd, m.CboFtkd};
  return fields[n - 2];
}

// Whatever is not a line edit is taken for a combo box without a check, which holds for the seven
// widgets of Field().
QString TextOf(QWidget* w) {
  if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text();
  return static_cast<QComboBox*>(w)->currentText();
}

QString Messages() {
  QStringList texts;
  for (const ShownDialog& d : dialogs::Shown()) texts << d.text;
  return texts.join("|");
}

// An accepted field: [OK] ready with the focus, every edit field open, the pad off.
void ExpectAccepted(MASTER& m) {
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  EXPECT_EQ(BackColor(m.CmdKlar), kLightGreen);
  EXPECT_TRUE(m.CmdApgm->isEnabled() && m.CmdBryt->isEnabled());
  EXPECT_FALSE(m.CmdNmr[0]->isEnabled() || m.CmdDot->isEnabled());
  for (int n = 2; n <= 8; ++n) EXPECT_TRUE(Field(m, n)->isEnabled()) << n;
  EXPECT_EQ(m.Mf->text(), U("Tryck [OK] för SPARA angivna UPPGITER till RARADE-paketet!"));
}

// A field still in entry: the focus in it, [OK] off.
void ExpectInEntry(MASTER& m, int n) {
  EXPECT_EQ(m.focusWidget(), Field(m, n));
  EXPECT_EQ(BackColor(Field(m, n)), color::kYellow);
  EXPECT_FALSE(m.CmdKlar->isEnabled());
}

}  // namespace

TEST_F(PackageChangeTest, DimensionEntry) {
  // Store M holds whole millimetres without a decimal, so it gets a package of that form; F and H
  // take the default one with decimals.
  Package metric;
  metric.nominal = " 50  100  ";
  metric.actual = metric.nominal;
  Store(kPsml, {metric});
  Store(kPsfl, {Package()});
  Store(kPshl, {Package()});
  struct Case {
    const char* name;
    const char* store;
    int field;
    const char* keys;
    bool pad;
    QString text;       // the field afterwards
    bool accepted;
    const char* message;  // part of the box shown, or none
  };
  // With decimals a field is complete at five characters, "047.5" becoming " 47.5", and 47 with
  // Enter becomes " 47.0". In M three digits complete it and 47 stays " 47". Enter on an emptied
  // field brings the old value back. Refused input stays in the field as typed, so that it can be
  // corrected.
  const Case cases[] = {
      {"F: 47 and Enter", "F", 2, "47\n", false, " 47.0", true, ""},
      {"F: 047.5 taken at its fifth", "F", 2, "047.5", false, " 47.5", true, ""},
      {"F: pad 1 2 3 . 5", "F", 3, "123.5", true, "123.5", true, ""},
      {"F: pad 4 7 and Klart", "F", 2, "47K", true, " 47.0", true, ""},
      {"F: Enter on the emptied field keeps it", "F", 3, "\n", false, "100.0", true, ""},
      {"F: actual thickness from the nominal", "F", 4, "", false, " 50.0", true, ""},
      {"M: 47 and Enter", "M", 2, "47\n", false, " 47", true, ""},
      {"M: 123 taken at its third", "M", 3, "123", false, "123", true, ""},
      {"M: pad taken at its third", "M", 2, "045", true, " 45", true, ""},
      {"M: actual width from the nominal", "M", 5, "", false, "100", true, ""},
      {"M: a point refused", "M", 2, ".", false, ".", false, "Angiven DECIMAL är EJ tillåten!"},
      {"M: a point refused by Enter too", "M", 2, "4.\n", false, "4.", false, "Angiven DECIMAL är EJ tillåten!"},
      {"H: actual thickness keyed", "H", 4, "45\n", false, " 45.0", true, ""},
      {"H: actual width on the pad", "H", 5, "96.5K", true, " 96.5", true, ""},
      {"F: 12a not taken by Enter", "F", 2, "12a\n", false, "12a", false, "Angivet TECKEN-värde [ a ]"},
      {"F: 1234 not taken by Enter", "F", 2, "1234\n", false, "1234", false, "Angivet HELTAL har FLER än 3"},
      {"F: 12a not taken by Klart", "F", 2, "12aK", false, "12a", false, "Angivet TECKEN-värde [ a ]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetFrameState();
    dialogs::Clear();
    MASTER& m = Start(c.store);
    TypeNumber("12345");
    ASSERT_EQ(m.focusWidget(), m.CmdBryt);
    QWidget* field = Field(m, c.field);
    QTest::mouseClick(field, Qt::LeftButton);
    // Outside store H a click on an actual size copies the nominal one and accepts it at once.
    // There is no entry state to look at then, and " 50.0" in F replaces the stored 47.0.
    const bool copied = c.field >= 4 && QString(c.store) != "H";
    if (!copied) {
      static const char* const items[] = {"TJOCKLEK som NOMINELL", "BREDD som NOMINELL", "TJOCKLEK som AKTUELL",
                                          "BREDD som AKTUELL"};
      EXPECT_EQ(StatusText(), "Ange " + U(items[c.field - 2]) + U(" eller [ENTER] för EJ ändring!"));
      EXPECT_EQ(TextOf(field), "");
      EXPECT_EQ(m.CurrentField, c.field);
      for (int n = 2; n <= 8; ++n) {
        if (n == c.field) continue;
        EXPECT_FALSE(Field(m, n)->isEnabled()) << n;
        EXPECT_EQ(BackColor(Field(m, n)), kLightGrey) << n;
      }
      EXPECT_FALSE(m.CmdKlar->isEnabled() || m.CmdApgm->isEnabled());
      // The decimal key of the pad is off in M, where a point is refused from the keyboard too.
      EXPECT_EQ(m.CmdDot->isEnabled(), QString(c.store) != "M");
      EXPECT_TRUE(m.CmdNmr[9]->isEnabled());
    }
    Press(m, field, U(c.keys), c.pad);
    EXPECT_EQ(TextOf(field), c.text);
    if (c.accepted) ExpectAccepted(m);
    else ExpectInEntry(m, c.field);
    if (*c.message) {
      EXPECT_TRUE(Messages().contains(U(c.message))) << Messages().toStdString();
    } else {
      EXPECT_EQ(Messages(), "");
    }
    // The case's package lock goes with its channels.
    BTRWRARD_CloseAll();
    Frame().master = nullptr;
    vp.reset();
  }
}

TEST_F(PackageChangeTest, AcceptedDimensionsAreSavedAndARefusedOneCannotBe) {
  Package p;
  // The blank thickness leaves nothing to copy to the actual size, so a click on that field has to
  // keep the 47.0 already there.
  p.nominal = "     100.0";   // a package stored without its thickness
  Store(kPsfl, {p});
  MASTER& m = Start("F");
  TypeNumber("12345");
  // A blank nominal thickness leaves the actual thickness as it was.
  QTest::mouseClick(m.TxtAtjk, Qt::LeftButton);
  EXPECT_EQ(m.TxtAtjk->text(), " 47.0");
  ExpectAccepted(m);
  QTest::mouseClick(m.TxtNtjk, Qt::LeftButton);
  // Four whole digits are one too many. The refusal keeps [OK] off, so the value cannot reach the
  // record until the field is cleared and keyed again.
  Press(m, m.TxtNtjk, "1234\n", false);
  ExpectInEntry(m, 2);
  // Corrected, it is taken and saved.
  m.TxtNtjk->clear();
  Press(m, m.TxtNtjk, "52\n", false);
  ExpectAccepted(m);
  m.CmdKlar->click();
  // Outside the planing store the actual size is saved as the nominal one.
  EXPECT_EQ(Cut(StoredRecords(kPsfl).value(0), 38, 20), " 52.0100.0 52.0100.0");
}

TEST_F(PackageChangeTest, CodeEntry) {
  // 05 and 57 share a digit on purpose: a typed 5 must wait, as it may be the start of 57, and
  // becomes 05 only at Enter or [Klart].
  Create(Data("\\WUT\\WUT-KTKD.BTR"), 167, 5,
         {RecordText(167, {{1, "00102"}, {6, "KVINTA"}}), RecordText(167, {{1, "00104"}, {6, "SEXTA"}}),
          RecordText(167, {{1, "00105"}, {6, "FEMMA"}}), RecordText(167, {{1, "00157"}, {6, "SJUTTIO"}})});
  // The letter at 335 is H for an execution of the planing store and N for the others. 00000 is
  // there because store M fills in that code by itself.
  Create(Data("\\WUT\\WUT-UFKD.BTR"), 506, 9,
         {RecordText(506, {{1, "001F00000"}, {85, "OBEARBETAT"}, {335, "N"}}),
          RecordText(506, {{1, "001F00100"}, {85, U("SÅGAT")}, {335, "N"}}),
          RecordText(506, {{1, "001F00112"}, {85, "FALSAT"}, {335, "H"}}),
          RecordText(506, {{1, "001F00AB1"}, {85, "ABETT"}, {335, "N"}})});
  WriteMoisture({RecordText(54, {{1, "00118"}, {21, "TORKAT 18"}}), RecordText(54, {{1, "00122"}, {21, "TORKAT 22"}})});
  Package metric;
  metric.nominal = " 50  100  ";
  metric.actual = metric.nominal;
  Store(kPsml, {metric});
  Store(kPsfl, {Package()});
  Store(kPshl, {Package()});
  // The key named is the company 001 followed by the refused quality 99.
  const QString missing = U("Angiven KVALITETS-nyckel SAKNAS som DATABAS-nyckel!") + "\r\n\r\n" + "Nyckel: 00199";
  struct Case {
    const char* name;
    const char* store;
    int field;
    const char* keys;
    bool pad;
    QString text;
    QString label;      // the name beside the box once taken, or "" while in entry
    QString message;
  };
  // Two characters complete a quality and five an execution; shorter ones need Enter and are
  // filled with zeros from the left, ab1 becoming 00AB1. A refused quality empties the box. Enter
  // on an empty box leaves it in entry, unlike a dimension field, which takes its old value back.
  const Case cases[] = {
      {"quality 5 then 7", "F", 6, "57", false, "57", "SJUTTIO", ""},
      {"quality on the pad", "F", 6, "04", true, "04", "SEXTA", ""},
      {"quality A refused", "F", 6, "A", false, "", "", U("Endast NUMERISK tillåts!")},
      {"quality Enter on 5", "F", 6, "5\n", false, "05", "FEMMA", ""},
      {"quality pad 5 and Klart", "F", 6, "5K", true, "05", "FEMMA", ""},
      {"quality missing", "F", 6, "99", false, "", "", missing},
      {"quality Enter on an empty box", "F", 6, "\n", false, "", "", ""},
      {"execution a waits", "F", 7, "a", false, "a", "", ""},
      {"execution Enter on ab1", "F", 7, "ab1\n", false, "00AB1", "ABETT", ""},
      {"execution on the pad", "H", 7, "00112", true, "00112", "FALSAT", ""},
      {"execution of store M given", "M", 7, "", false, "00000", "OBEARBETAT", ""},
      {"moisture typed", "F", 8, "22", false, "22", "TORKAT 22", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetFrameState();
    dialogs::Clear();
    MASTER& m = Start(c.store);
    TypeNumber("12345");
    ASSERT_EQ(m.focusWidget(), m.CmdBryt);
    QWidget* box = Field(m, c.field);
    QTest::mouseClick(box, Qt::LeftButton);
    // Leaves out the one case where the click itself gives the code: the execution in store M is
    // set to 00000 and accepted, so the entry prompt and the closed buttons are not to be seen.
    if (QString(c.keys) != "" || QString(c.store) != "M") {
      static const char* const words[] = {"KVALITET", "UTFÖRANDE", "FUKTKOD"};
      EXPECT_EQ(StatusText(), U("Välj ") + U(words[c.field - 6]) + U(" med [UPP]/[NER] och [ENTER] accepterar!"));
      EXPECT_EQ(TextOf(box), "");
      EXPECT_FALSE(m.CmdKlar->isEnabled() || m.CmdApgm->isEnabled() || m.CmdDot->isEnabled());
      EXPECT_TRUE(m.CmdUpp->isEnabled() && m.CmdNer->isEnabled() && m.CmdNmr[0]->isEnabled());
      EXPECT_FALSE(m.TxtNtjk->isEnabled() || m.CboSfix->isEnabled());
    }
    Press(m, box, U(c.keys), c.pad);
    EXPECT_EQ(TextOf(box), c.text);
    if (c.message.isEmpty()) {
      EXPECT_EQ(Messages(), "");
    } else {
      EXPECT_TRUE(Messages().contains(c.message)) << Messages().toStdString();
    }
    for (const ShownDialog& d : Shown()) {
      if (d.kind == DialogKind::Message) {
        EXPECT_EQ(d.level, 2);
      }
    }
    QLabel* label = c.field == 6 ? m.LblXnamn : c.field == 7 ? m.LblUnamn : m.LblYnamn;
    if (!c.label.isEmpty()) {
      ExpectAccepted(m);
      EXPECT_EQ(label->text().trimmed(), c.label);
    } else {
      ExpectInEntry(m, c.field);
    }
    // The case's package lock goes with its channels.
    BTRWRARD_CloseAll();
    Frame().master = nullptr;
    vp.reset();
  }
}

TEST_F(PackageChangeTest, MoistureGivenWhenNotKeyedAndTakenCodesSaved) {
  // The N says that moisture is not keyed. The click then gives 00, which needs its own record, so
  // 00100 is added to the register.
  WriteCompany("J", "N");
  WriteMoisture({RecordText(54, {{1, "00100"}, {21, "OTORKAT"}}), RecordText(54, {{1, "00118"}, {21, "TORKAT 18"}})});
  Create(Data("\\WUT\\WUT-KTKD.BTR"), 167, 5,
         {RecordText(167, {{1, "00102"}, {6, "KVINTA"}}), RecordText(167, {{1, "00104"}, {6, "SEXTA"}})});
  Store(kPsfl, {Package()});
  MASTER& m = Start("F");
  TypeNumber("12345");
  QTest::mouseClick(m.CboFtkd, Qt::LeftButton);
  EXPECT_EQ(m.CboFtkd->currentText(), "00");
  EXPECT_EQ(m.LblYnamn->text().trimmed(), "OTORKAT");
  ExpectAccepted(m);
  QTest::mouseClick(m.CboKtkd, Qt::LeftButton);
  Press(m, m.CboKtkd, "04", false);
  ExpectAccepted(m);
  m.CmdKlar->click();
  // Both codes reach the record from one save: the quality keyed and the moisture filled in, in
  // place of 02 and 18.
  EXPECT_EQ(Cut(StoredRecords(kPsfl).value(0), 36, 2), "04");
  EXPECT_EQ(Cut(StoredRecords(kPsfl).value(0), 63, 2), "00");
}

TEST_F(PackageChangeTest, UppAndNerStepAndAcceptWithoutWrapping) {
  Create(Data("\\WUT\\WUT-KTKD.BTR"), 167, 5,
         {RecordText(167, {{1, "00102"}, {6, "KVINTA"}}), RecordText(167, {{1, "00104"}, {6, "SEXTA"}}),
          RecordText(167, {{1, "00157"}, {6, "SJUTTIO"}})});
  Store(kPsfl, {Package()});
  struct Case {
    const char* keys;
    const char* codes;   // the code taken after each press
  };
  // From the empty box either button takes the first code, 02. Up then goes 04, 57 and stays at
  // 57, and down returns to 04. In the second case down at 02 stays there and up moves to 04.
  const Case cases[] = {{"UUUUN", "02 04 57 57 04"}, {"NNU", "02 02 04"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ResetFrameState();
    dialogs::Clear();
    MASTER& m = Start("F");
    TypeNumber("12345");
    QTest::mouseClick(m.CboKtkd, Qt::LeftButton);
    ASSERT_EQ(m.CboKtkd->count(), 3);
    QStringList taken;
    for (const QChar k : QString(c.keys)) {
      Press(m, m.CboKtkd, QString(k), false);
      // Each press accepts its code at once, and the next press steps on from that accepted state.
      ExpectAccepted(m);
      taken << m.CboKtkd->currentText();
    }
    EXPECT_EQ(taken.join(' '), c.codes);
    EXPECT_EQ(m.QualityCode, taken.last());
    // The case's package lock goes with its channels.
    BTRWRARD_CloseAll();
    Frame().master = nullptr;
    vp.reset();
  }
}

TEST_F(PackageChangeTest, ExecutionListFollowsThePlaningFilterOfTheStore) {
  Create(Data("\\WUT\\WUT-UFKD.BTR"), 506, 9,
         {RecordText(506, {{1, "001F00100"}, {85, U("SÅGAT")}, {335, "N"}}),
          RecordText(506, {{1, "001F00112"}, {85, "FALSAT"}, {335, "H"}}),
          RecordText(506, {{1, "001F00177"}, {85, "HYVLAT"}, {335, "H"}})});
  Store(kPsfl, {Package()});
  Store(kPshl, {Package()});
  MASTER& m = Start("F");
  TypeNumber("12345");
  QTest::mouseClick(m.CboUfkd, Qt::LeftButton);
  // Of the three F executions, the start in store F lists the one with N at 335 and store H the
  // two with H.
  ASSERT_EQ(m.CboUfkd->count(), 1);
  EXPECT_EQ(m.CboUfkd->itemText(0), "00100");
  // The store buttons are off while a package is shown, so it is released before the store is
  // changed.
  m.CmdBryt->click();
  m.CmdHval->click();
  TypeNumber("12345");
  QTest::mouseClick(m.CboUfkd, Qt::LeftButton);
  ASSERT_EQ(m.CboUfkd->count(), 2);
  EXPECT_EQ(m.CboUfkd->itemText(1), "00177");
  // A planed code exists for the species: typed, it is taken in any store.
  Press(m, m.CboUfkd, "112", false);
  QTest::keyClick(m.CboUfkd, Qt::Key_Return);
  EXPECT_EQ(m.CboUfkd->currentText(), "00112");
  ExpectAccepted(m);
}

TEST_F(PackageChangeTest, UppInTheSuffixChoiceReadsEachPackageUnderItsOwnLock) {
  Package p;
  Package p2 = p;
  // The differing quality shows which of the two packages is on the form after a step.
  p2.suffix = "0002";
  p2.quality = "04";
  Store(kPsfl, {p, p2});
  MASTER& m = Start("F");
  TypeNumber("12345");
  ASSERT_EQ(m.focusWidget(), m.CboSfix);
  // The first press takes the first suffix out of the choice and shows its package. The second
  // steps from the shown package to the next one, which must release the first lock and take the
  // new one; both are tested below.
  m.CmdUpp->click();
  EXPECT_EQ(m.Suffix, "0001");
  EXPECT_EQ(m.focusWidget(), m.CmdBryt);
  EXPECT_EQ(m.CboKtkd->currentText(), "02");
  m.CmdUpp->click();
  EXPECT_EQ(m.Suffix, "0002");
  EXPECT_EQ(m.CboKtkd->currentText(), "04");
  EXPECT_EQ(Messages(), "");
  {
    vek::test::LockPeer first(kPsfl, "0010123450001");
    EXPECT_EQ(first.LockStatus(), 0) << "the package stepped past is free";
  }
  vek::test::LockPeer second(kPsfl, "0010123450002");
  EXPECT_NE(second.LockStatus(), 0);
}

TEST_F(PackageChangeTest, AvBrytInTheSuffixChoiceLeavesTheNextLookupWorking) {
  Package p;
  Package p2 = p;
  p2.suffix = "0002";
  Package single = p;
  single.number = "000123";
  Store(kPsfl, {p, p2, single});
  MASTER& m = Start("F");
  TypeNumber("12345");
  ASSERT_EQ(m.focusWidget(), m.CboSfix);
  // Broken off with two suffixes listed and none chosen. The next lookup must start afresh:
  // nothing of the 012345 list may hinder 000123, whose only suffix is taken without a choice.
  m.CmdBryt->click();
  EXPECT_EQ(m.focusWidget(), m.TxtSkod);
  TypeNumber("123");
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(m.focusWidget(), m.CmdBryt);
  EXPECT_EQ(m.PackageNumber + m.Suffix, "0001230001");
}

TEST_F(PackageChangeTest, StangLeavesUnsavedChangesAndFreesThePackage) {
  Store(kPsfl, {Package()});
  // Taken before the start and compared whole at the end, so the accepted 40 must not have reached
  // the record, nor a new stamp.
  const QStringList before = StoredRecords(kPsfl);
  MASTER& m = Start("F");
  TypeNumber("12345");
  QTest::mouseClick(m.TxtNtjk, Qt::LeftButton);
  Press(m, m.TxtNtjk, "40\n", false);
  ExpectAccepted(m);
  // The close box's confirmed close presses [STÄNG].
  m.CmdExit_Click();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(StoredRecords(kPsfl), before);
  vek::test::LockPeer peer(kPsfl, "0010123450001");
  EXPECT_EQ(peer.LockStatus(), 0);
}

TEST_F(PackageChangeTest, FragaStartsTheStockQueryWithTheStoreAndNoWayBack) {
  const QString program = ws->Host("C:\\VEKPROG\\VEK\\VEK000PL.EXE");
  const QString handedOver = program + ".link";
  // The copy is renamed into place, so the test never reads it half written.
  ws->WriteBytes("C:\\VEKPROG\\VEK\\VEK000PL.EXE", ("#!/bin/sh\ncp '" + ws->Host(LINKAREA_Path()) + "' '" + handedOver +
                                                    ".part' && mv '" + handedOver + ".part' '" + handedOver + "'\n")
                                                       .toUtf8());
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  MASTER& m = Start("H");
  // A return program is set so that two things can be seen: the file handed over has it blanked,
  // and the area in memory has it back after the start.
  LinkArea().returnToProgram = "VEK00203";
  m.CmdFpgm->click();
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(m.focusWidget(), m.TxtSkod);
  EXPECT_EQ(LinkArea().returnToProgram, "VEK00203") << "restored after the start";
  const QDeadlineTimer deadline(15000);
  while (!QFileInfo::exists(handedOver) && !deadline.hasExpired()) QThread::msleep(20);
  // If the program did not start within the time, the copy is missing and the open fails here.
  QFile file(handedOver);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_GE(lines.size(), 5);
  // The places in the file: the program to start at offset 26 of the first line, the store letter
  // at 63 of the third, and the return program at the head of the fifth. Eight blanks there mean
  // that the query has no program to go back to.
  EXPECT_EQ(lines[0].mid(26, 8), "VEK000PL");
  EXPECT_EQ(lines[2].mid(63, 1), "H");
  EXPECT_EQ(lines[4].left(8), "        ");
}
