// The contract-delivery print run on the PDF printer: copies and their heads, the package lines
// from call-off or contract positions in call-off and product order, the write-backs and the
// sort file, the marks, the figures and names of a line, the head's lock between two
// processes, and runs that cannot print.
#include <QDir>

#include "frame/Dialogs.h"
#include "frame/OPENFILE.h"
#include "platform/Numbers.h"
#include "records/WUT/WUT_DSNA.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00402/ContractRunFixture.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00402::MASTER;

namespace {

const QString kNoteKey = "001S" + kSpec + "01";
const QString kSpecKey = "001S" + kSpec;
const QString kDone = U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD med");
const QString kStopped = U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är AVBRUTEN och gav INGA sidor!");

class ContractPrintRunTest : public ContractRunTest {
 protected:
  // Counts whole words only: a word that merely contains the text is not counted.
  static int Count(const QList<PdfWord>& words, const QString& text, int page) {
    return int(std::count_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.page == page && w.text == text; }));
  }
  // Reads the stored file anew at each call, so it shows what the run wrote back. An unknown
  // package gives an empty string.
  QString Position(const QString& package) const {
    for (const QString& r : Stored("\\QEM\\QEM-LSPD.BTR"))
      if (Cut(r, 16, 6) == package) return r;
    return {};
  }
  // The index record carries the package in columns 34-39, the position record in 16-21.
  QString Index(const QString& package) const {
    for (const QString& r : Stored("\\QEM\\QEM-LSPI.BTR"))
      if (Cut(r, 34, 6) == package) return r;
    return {};
  }
  // Package 100002 gone from its store: the run says so while it walks, a point where the test
  // acts as another workstation.
  void LoseSecondPackage() {
    // Needs Build first, since the package list is read from records. Only the file loses the
    // package; the positions still name it, which is what makes the run raise its message.
    QStringList kept;
    for (const QString& r : records["\\WUT\\WUT-PSFL.BTR"])
      if (Cut(r, 4, 6) != "100002") kept << r;
    Recreate("\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength, kept);
  }
  static bool IsMissingPackage(const ShownDialog& d) { return d.text.contains("100002") || d.text.contains("PAKET"); }
};

TEST_F(ContractPrintRunTest, NoteOfACallOffContractWithTwoCopies) {
  MASTER& m = StartBuilt(kSpec + "01");
  Print(m, 2);
  // One original and two copies make three pages.
  EXPECT_TRUE(Reported(kDone + " 3 sidor!")) << Texts().join("\n").toStdString();

  const QStringList pdfs = PdfFiles();
  ASSERT_EQ(pdfs.size(), 1);
  const QList<PdfWord> words = PdfWords(pdfs[0]);
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(Count(words, "ORIGINAL", page), page == 1 ? 1 : 0);
    EXPECT_EQ(Count(words, "KOPIA:", page), page == 1 ? 0 : 1);
    // Call-off sort part first, then product: 100001 (SORT01) before 100003 and 100002
    // (SORT02); 100001 and 100003 are one product but two groups, each with its heading.
    const PdfWord p1 = FindWord(words, "100001", page), p2 = FindWord(words, "100002", page),
                  p3 = FindWord(words, "100003", page);
    ASSERT_FALSE(p1.text.isEmpty());
    ASSERT_FALSE(p2.text.isEmpty());
    ASSERT_FALSE(p3.text.isEmpty());
    EXPECT_LT(p1.top, p3.top);
    EXPECT_LT(p3.top, p2.top);
    EXPECT_TRUE(FindWord(words, "100004", page).text.isEmpty());  // note 00
    // Three groups give three headings, each naming the species once: SORT01 with 22 x 100, SORT02
    // with 22 x 100 and SORT02 with 22 x 125.
    EXPECT_EQ(Count(words, "Furu", page), 3);
    // The heading's texts come from the call-off position, its B/L from the sort fields.
    EXPECT_FALSE(FindWord(words, "Avropstext001", page).text.isEmpty());
    EXPECT_FALSE(FindWord(words, "Avropstext002", page).text.isEmpty());
    EXPECT_FALSE(FindWord(words, "SORT01000001", page).text.isEmpty());
  }
  // The copy number starts after the original, so page 2 is copy 1 and page 3 is copy 2.
  EXPECT_EQ(Joined(LineOf(words, "KOPIA:", 2)).right(1), "1");
  EXPECT_EQ(Joined(LineOf(words, "KOPIA:", 3)).right(1), "2");

  // The position takes the call-off's values and the package's figures.
  const QString p = Position("100001");
  EXPECT_EQ(Cut(p, 75, 1), "3");
  EXPECT_EQ(Cut(p, 76, 2), "M3");
  // Build stored 4200 here, so 3300 shows that the run has replaced it with the call-off
  // position's value.
  EXPECT_EQ(Cut(p, 78, 4), "3300");
  EXPECT_EQ(Cut(p, 82, 2), "XY");
  EXPECT_EQ(Cut(p, 100, 6), "SORT01");
  EXPECT_EQ(Cut(p, 106, 6), "000001");
  EXPECT_DOUBLE_EQ(Val(Cut(p, 112, 6)), 100);
  EXPECT_DOUBLE_EQ(Val(Cut(p, 118, 8)), 300);
  // 0.66 is 0.022 x 0.100 x 300: the 22 x 100 section times the figure checked just before.
  EXPECT_NEAR(Val(Cut(p, 126, 6)), 0.66, 1e-9);
  EXPECT_NEAR(Val(Cut(p, 89, 8)), 0.66, 1e-9);

  // Marked once, on the note head; the blank reference takes the contract's.
  const QString note = StoredWithKey("\\QEM\\QEM-FSHD.BTR", kNoteKey);
  EXPECT_EQ(Cut(note, 327, 1), "J");
  // Packages, not pages or printed lines: each of the three counts once although it stands on
  // three pages. The number is right-aligned in three columns.
  EXPECT_EQ(Cut(note, 324, 3), "  3");
  EXPECT_EQ(Cut(note, 328, 8), "20221019");
  EXPECT_EQ(Cut(note, 172, 8), "20221019");
  // 19 October 2022 lies in ISO week 42.
  EXPECT_EQ(Cut(note, 180, 2), "42");
  EXPECT_EQ(Cut(note, 441, 15), Fit(kContractReference, 15));
  EXPECT_EQ(Cut(StoredWithKey("\\QEM\\QEM-LSHD.BTR", kSpecKey), 427, 1), "N");  // printed apart
  // The sort records serve one run only, and nothing of them may be left when it ends.
  EXPECT_TRUE(Stored("\\SYS\\SYS-SORT.BTR").isEmpty());
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
}

TEST_F(ContractPrintRunTest, SortRecordsByCallOffPartAndProduct) {
  MASTER& m = StartBuilt(kSpec + "01");
  short status = 1;
  // Called directly because a whole run leaves the sort file empty; this way the records can be
  // inspected.
  m.VEK00402_FillSortRecords(status);
  ASSERT_EQ(status, 0);
  const QStringList sorted = Stored("\\SYS\\SYS-SORT.BTR");
  ASSERT_EQ(sorted.size(), 3);
  // Twenty characters in key order: species F, thickness 22.0, width 100.0, quality A1, execution
  // 00001 and moisture 18. Numbers are padded to fixed width so that comparing text also orders
  // them by size.
  const QString product = "F 22.0100.0A10000118";
  const QString first = sorted[0];
  EXPECT_EQ(first.size(), 337);
  // The first 15 characters are the company, the workstation and the program name. The call-off
  // sort part follows in columns 16-27 and the product in 28-47, so the call-off part outranks the
  // product.
  EXPECT_EQ(first.left(80), Fit("001AB  VEK00402SORT01000001" + product + "00001", 80));
  // The sort record carries a copy of the package's index record from column 81; its first 43
  // characters are compared.
  EXPECT_EQ(Cut(first, 81, 60).left(43), Index("100001").left(43));
  EXPECT_EQ(Cut(first, 141, 5), "00001");
  EXPECT_EQ(Cut(first, 281, 15), Fit("SORT01000001", 15));
  EXPECT_EQ(Cut(first, 305, 25), Fit(product, 25));
  EXPECT_EQ(Cut(first, 146, 135).trimmed(), "");
  // The index records take the call-off's sort fields and their position's length and slot.
  const QString i = Index("100003");
  EXPECT_EQ(Cut(i, 59, 6), "SORT02");
  EXPECT_EQ(Cut(i, 65, 6), "000002");
  EXPECT_EQ(Cut(i, 71, 2), "07");
  EXPECT_EQ(Cut(i, 74, 4), "4200");
  // 100003 (planing store, actual 22 x 100) shares the product; 100002 is 22 x 125.
  EXPECT_EQ(sorted[1].mid(15, 32), "SORT02000002" + product);
  // 100003 stands second in the file but carries 00003, so this number is not its place in the
  // sorted order.
  EXPECT_EQ(Cut(sorted[1], 141, 5), "00003");
  EXPECT_EQ(sorted[2].mid(15, 32), "SORT02000002F 22.0125.0A10000118");
}

TEST_F(ContractPrintRunTest, WithoutCallOffsTheContractPositionsAreUsed) {
  // Replaces the head from SetUp and must come before StartBuilt, which writes the files. The "N"
  // here and the position kind "K" belong together: one switches the contract, the other the
  // positions.
  records["\\QEM\\QEM-KTHD.BTR"] = {ContractHeadOf("N")};
  positionKind = "K";
  MASTER& m = StartBuilt(kSpec + "01");
  short status = 1;
  m.VEK00402_FillSortRecords(status);
  ASSERT_EQ(status, 0);
  // Twelve blanks keep the two sort fields' place, so the product still starts at column 28.
  EXPECT_EQ(Cut(Stored("\\SYS\\SYS-SORT.BTR")[0], 16, 12), QString(12, ' '));
  Print(m, 0);
  EXPECT_TRUE(Reported(kDone)) << Texts().join("\n").toStdString();
  const QString p = Position("100002");
  // 3600 and ZZ exist only in the contract position; a call-off position would have given 3300 and
  // XY.
  EXPECT_EQ(Cut(p, 78, 4), "3600");
  EXPECT_EQ(Cut(p, 82, 2), "ZZ");
  EXPECT_EQ(Cut(p, 100, 12), QString(12, ' '));
  EXPECT_EQ(Cut(Index("100002"), 59, 12), QString(12, ' '));
  ASSERT_EQ(PdfFiles().size(), 1);
  const QList<PdfWord> words = PdfWords(PdfFiles()[0]);
  EXPECT_FALSE(FindWord(words, "Kontraktstext001").text.isEmpty());
  EXPECT_TRUE(FindWord(words, "Avropstext001").text.isEmpty());
  // One product, one call-off part (none): two groups in all.
  EXPECT_EQ(Count(words, "Furu", 1), 2);
}

TEST_F(ContractPrintRunTest, APositionGoneTakesItsIndexRecordAlong) {
  // Built before the form starts, since the position is taken out of the finished file. Its index
  // record stays behind, and the run has to find it without a position.
  Build();
  QStringList positions;
  for (const QString& r : Stored("\\QEM\\QEM-LSPD.BTR"))
    if (Cut(r, 16, 6) != "100002") positions << r;
  Recreate("\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength, positions);
  MASTER& m = Start(kSpec + "01");
  Print(m, 0);
  EXPECT_TRUE(Index("100002").isEmpty());
  ASSERT_EQ(PdfFiles().size(), 1);
  const QList<PdfWord> words = PdfWords(PdfFiles()[0]);
  EXPECT_TRUE(FindWord(words, "100002").text.isEmpty());
  EXPECT_FALSE(FindWord(words, "100001").text.isEmpty());
  // Only packages that were really printed are counted, so the lost one lowers the figure from
  // three to two.
  EXPECT_EQ(Cut(StoredWithKey("\\QEM\\QEM-FSHD.BTR", kNoteKey), 324, 3), "  2");
}

TEST_F(ContractPrintRunTest, MarkCountAndReference) {
  // Set before StartBuilt so that the note head is written with a reference of its own.
  noteExtra = {{441, Fit("EGEN-REF", 15)}};
  MASTER& m = StartBuilt(kSpec + "01");
  // The field is three characters wide: 999 is the largest number that fits, and 1000 is stored as
  // asterisks rather than cut to a wrong figure.
  for (const auto& [count, text] : {std::pair{0, "  0"}, std::pair{7, "  7"}, std::pair{999, "999"},
                                    std::pair{1000, "***"}}) {
    SCOPED_TRACE(count);
    m.run.printedPackages = count;
    short status = 1;
    // Each read is followed at once by the unpack of the same record, and the marking then works
    // on the three unpacked heads. Keep the pairs and their order before the mark.
    BTRSUBIO_Read(kNoteKey, 2, 1, 1, status);
    QEM_FSHD_Unpack();
    BTRSUBIO_Read(kSpecKey, 3, 0, 1, status);
    QEM_LSHD_Unpack();
    BTRSUBIO_Read("001K" + kContract, 6, 0, 1, status);
    QEM_KTHD_Unpack();
    m.VEK00402_MarkDocumentPrinted("F", status);
    EXPECT_EQ(status, 0);
    // The stored note is checked only after this call, as the marks must have reached the file.
    EXPECT_TRUE(deliveryprint::WritePrintedMarks(m.run));
    const QString note = StoredWithKey("\\QEM\\QEM-FSHD.BTR", kNoteKey);
    EXPECT_EQ(Cut(note, 324, 3), text);
    EXPECT_EQ(Cut(note, 441, 15), Fit("EGEN-REF", 15));  // a filled reference stays
  }
  // A specification's blank reference takes the contract's.
  short status = 1;
  // The specification is now the head to be marked, so it takes the third argument of 1 that the
  // note had in the loop.
  BTRSUBIO_Read(kSpecKey, 3, 1, 1, status);
  QEM_LSHD_Unpack();
  m.VEK00402_MarkDocumentPrinted("S", status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(deliveryprint::WritePrintedMarks(m.run));
  const QString spec = StoredWithKey("\\QEM\\QEM-LSHD.BTR", kSpecKey);
  EXPECT_EQ(Cut(spec, 485, 15), Fit(kContractReference, 15));
  // printedPackages still holds 1000 from the last turn of the loop, hence the asterisks here too.
  EXPECT_EQ(Cut(spec, 423, 3), "***");
  EXPECT_EQ(Cut(spec, 427, 1), "J");
}

TEST_F(ContractPrintRunTest, WithoutSeparateSpecificationsTheNoteMarksBothHeads) {
  // With "N" the specification is not printed apart, so the note's run also marks the
  // specification head. Compare the two-copy test, where that head keeps its "N".
  companySwitch = "N";
  customerQarex = "J";
  Build();
  LoseSecondPackage();
  MASTER& m = Start(kSpec + "01");
  int changes = 0;
  dialogs::SetHandler([&](const ShownDialog& d) {
    // Another workstation changes the specification head while the note prints.
    if (IsMissingPackage(d) && changes++ == 0) {
      // The change starts at column 500, right behind the reference in 485-499 that the run itself
      // fills. Writing back a head read before the change would wipe it out. The locked read in
      // ChangeElsewhere also needs this head to be free while the note prints.
      EXPECT_TRUE(ChangeElsewhere("\\QEM\\QEM-LSHD.BTR", kSpecKey, 500, "ANDRAD"));
    }
    return -1;
  });
  Print(m, 1);
  // Proves that the handler was reached; without it there would have been no change to keep.
  ASSERT_GT(changes, 0) << Texts().join("\n").toStdString();
  ASSERT_EQ(PdfFiles().size(), 1);
  const QList<PdfWord> words = PdfWords(PdfFiles()[0]);
  EXPECT_FALSE(FindWord(words, kSpec + "-01", 2).text.isEmpty());  // the copy stays a note
  const QString note = StoredWithKey("\\QEM\\QEM-FSHD.BTR", kNoteKey);
  const QString spec = StoredWithKey("\\QEM\\QEM-LSHD.BTR", kSpecKey);
  EXPECT_EQ(Cut(note, 327, 1), "J");
  // Two packages, as 100002 has no package record and is not counted.
  EXPECT_EQ(Cut(note, 324, 3), "  2");
  EXPECT_EQ(Cut(spec, 427, 1), "J");
  EXPECT_EQ(Cut(spec, 423, 3), "  2");
  EXPECT_EQ(Cut(spec, 428, 8), "20221019");
  EXPECT_EQ(Cut(spec, 706, 1), "J");  // the customer's code
  EXPECT_EQ(Cut(spec, 485, 15), Fit(kContractReference, 15));
  EXPECT_EQ(Cut(spec, 500, 6), "ANDRAD");  // the other workstation's change kept
  // Status 0 means that a second process could take the lock, so the run has let both heads go.
  EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-FSHD.BTR", kNoteKey), 0);
  EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-LSHD.BTR", kSpecKey), 0);
}

TEST_F(ContractPrintRunTest, WeightsAndArticleWeight) {
  // One package of 20 pieces 50 x 100 x 5000: 0.500 m3, 10 % moisture deduction.
  struct Case {
    // 20 x 0.050 x 0.100 x 5.000 is 0.5 m3. A factor of 450 gives 225 kg, less 10 % is 202.5,
    // printed as 202; a factor of 500 gives 250 less 10 %, which is 225. The first case shows that
    // a dimension factor wins over the execution's 999; zero or a missing record falls back to the
    // execution factor.
    const char* dimensionFactor;  // "" no dimension record
    const char* executionFactor;
    const char* weight;
  } cases[] = {{"0450", "0999", "202"}, {"0000", "0450", "202"}, {"", "0450", "202"}, {"0000", "0500", "225"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dimensionFactor + std::string("/") + c.executionFactor);
    packages = {{"F", "100001", "01", "01", " 50.0", "100.0", " 50.0", "100.0", "000020", "5000"}};
    links = {{"100001", {"001", "001", "SORT01", "000001"}}};
    // Build appends to records, so each case starts from empty lists. Clearing also drops the
    // heads from SetUp, which are therefore put back below.
    built_ = false;
    records.clear();
    records["\\QEM\\QEM-KTHD.BTR"] = {ContractHeadOf("J")};
    records["\\QEM\\QEM-ARHD.BTR"] = {RecordText(kCallOffHeadRecordLength, {{1, "001A" + kContract + "001"}})};
    // An empty factor adds no dimension record at all, which is a different case from a record
    // holding 0000.
    if (*c.dimensionFactor)
      records["\\WUT\\WUT-DSNA.BTR"] = {RecordText(kDimensionRecordLength, {{1, "001FA100001 50.0100.0"},
                                                                           {76, c.dimensionFactor}})};
    Build();
    // The code files are replaced after Build, because Build would write its own versions over
    // them.
    Recreate("\\WUT\\WUT-FTKD.BTR", kMoistureCodeRecordLength, kMoistureCodeKeyLength,
             {RecordText(kMoistureCodeRecordLength, {{1, "00118"}, {6, "18.00"}, {11, "18.00"}, {16, "18.00"},
                                                     {34, "10"}})});
    Recreate("\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength,
             {RecordText(kExecutionCodeRecordLength, {{1, "001F00001"}, {85, "Hyvlat"}, {342, c.executionFactor},
                                                      {450, "N"}})});
    // An article of 1 kg 250 g a unit, 4 units.
    Recreate("\\DUQ\\DUQ-ATKL.BTR", kArticleRecordLength, kArticleRecordKeyLength,
             {RecordText(kArticleRecordLength, {{1, "001EMB  " + Fit("PALL", 20)}, {59, "0"}, {203, "00001"},
                                                {208, "250"}})});
    // The article line is taken from the list that Build filled. Its quantity is right-aligned in
    // nine columns: 4 units of 1.250 kg give the 5 KG checked below.
    QString article = records["\\QEM\\QEM-LSAP.BTR"].first();
    Put(article, 188, 9, "        4");
    Recreate("\\QEM\\QEM-LSAP.BTR", kDeliverySpecArticleLength, kDeliverySpecArticleKeyLength, {article});
    MASTER& m = Start(kSpec + "01");
    Print(m, 0);
    ASSERT_EQ(PdfFiles().size(), 1) << Texts().join("\n").toStdString();
    const QList<PdfWord> words = PdfWords(PdfFiles()[0]);
    // The weight is looked for on the line of either word, so the test does not depend on both
    // being read as one line.
    EXPECT_TRUE(Joined(LineOf(words, "Antal")).contains(QString("Vikt: ") + c.weight + " kg") ||
                Joined(LineOf(words, "Vikt:")).contains(QString(c.weight) + " kg"))
        << Joined(LineOf(words, "Vikt:")).toStdString();
    EXPECT_TRUE(Joined(LineOf(words, "Lastpall")).contains(" 5 KG")) << Joined(LineOf(words, "Lastpall")).toStdString();
    // Each case expects exactly one PDF, so the file goes before the next run.
    for (const QString& f : PdfFiles()) QFile::remove(f);
    Stop();
  }
}

TEST_F(ContractPrintRunTest, CodeTextsInTheCustomersLanguage) {
  struct Case {
    const char* language;
    const char* quality;
    const char* species;
  } cases[] = {{"0", "Utvald", "Furu"}, {"1", "Selected", "Pine"}, {"X", "Utvald", "Furu"}};
  Build();
  // The names stand side by side in the record, language 0 first: columns 6 and 18 for quality, 5
  // and 13 for species.
  Recreate("\\WUT\\WUT-KTKD.BTR", kQualityCodeRecordLength, kQualityCodeKeyLength,
           {RecordText(kQualityCodeRecordLength, {{1, "001A1"}, {6, "Utvald"}, {18, "Selected"}, {128, "N"}})});
  Recreate("\\WUT\\WUT-TSKD.BTR", kSpeciesCodeRecordLength, kSpeciesCodeKeyLength,
           {RecordText(kSpeciesCodeRecordLength, {{1, "001F"}, {5, "Furu"}, {13, "Pine"}, {85, "J"}})});
  Recreate("\\WUT\\WUT-FTKD.BTR", kMoistureCodeRecordLength, kMoistureCodeKeyLength,
           {RecordText(kMoistureCodeRecordLength, {{1, "00116"}, {6, "16.00"}, {11, "18.00"}, {16, "17.00"}}),
            RecordText(kMoistureCodeRecordLength, {{1, "00118"}, {6, "18.00"}, {11, "18.00"}, {16, "18.00"}})});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    MASTER& m = Start(kSpec + "01");
    // The position is filled by hand, so the two lookups are tested without a print run.
    QEM_LSPD_Clear();
    QemLspd().quality = "A1";
    QemLspd().species = "F";
    // A language that is no digit counts as 0, so "X" gives the same names as "0".
    m.languageCode = short(QString(c.language).at(0).isDigit() ? QString(c.language).toShort() : 0);
    short status = 1;
    m.VEK00402_ReadQualityName(status);
    EXPECT_EQ(status, 0);
    m.VEK00402_ReadSpeciesName(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(m.run.qualityName, c.quality);
    EXPECT_EQ(m.run.speciesName, c.species);
    Stop();
  }
  // Through a whole run: a language that is no digit prints in language 0.
  customerLanguage = "X";
  // The customer file already exists, so the new language gets there only by writing the file
  // again.
  Recreate("\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength, {Customer()});
  MASTER& m = Start(kSpec + "01");
  // Code 16 has the bounds 16.00 and 18.00 and prints as a range; code 18 has equal bounds and
  // prints as one figure.
  for (const auto& [moisture, text] : {std::pair{"16", "16-18%"}, std::pair{"18", "18%"}}) {
    QemLspd().moisture = moisture;
    short status = 1;
    m.VEK00402_ReadMoistureText(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(m.run.moistureText, text);
  }
  Print(m, 0);
  EXPECT_TRUE(Reported(kDone)) << Texts().join("\n").toStdString();
  ASSERT_EQ(PdfFiles().size(), 1);
  EXPECT_FALSE(FindWord(PdfWords(PdfFiles()[0]), "Utvald").text.isEmpty());
}

TEST_F(ContractPrintRunTest, RunsThatCannotPrintEndStopped) {
  // Each run holds the note head from its start; whatever ends it lets it go, prints
  // nothing, marks nothing and reports the end as stopped.
  enum class Fault { NoContract, NoCallOffHead, NoCustomer, LanguageAboveTable };
  for (Fault fault : {Fault::NoContract, Fault::NoCallOffHead, Fault::NoCustomer, Fault::LanguageAboveTable}) {
    SCOPED_TRACE(int(fault));
    built_ = false;
    records.clear();
    // Only names for languages 0 and 1 are used in these tests; "2" is a digit, so it is not
    // turned into 0 as "X" is.
    customerLanguage = fault == Fault::LanguageAboveTable ? "2" : "0";
    records["\\QEM\\QEM-KTHD.BTR"] = fault == Fault::NoContract ? QStringList{} : QStringList{ContractHeadOf("J")};
    // Clearing the records removed the call-off head, so it is put back unless its absence is the
    // fault under test.
    if (fault != Fault::NoCallOffHead)
      records["\\QEM\\QEM-ARHD.BTR"] = {RecordText(kCallOffHeadRecordLength, {{1, "001A" + kContract + "001"}})};
    Build();
    MASTER& m = Start(kSpec + "01");
    // Done after Start, so the form opens with its customer and the loss shows only when the run
    // reads it again.
    if (fault == Fault::NoCustomer) {
      // Another workstation removes the customer after the selection.
      short status = 1;
      BTRSUBIO_Read(kCustomerKey, 8, 0, 0, status);
      ASSERT_EQ(status, 0);
      BTRSUBIO_Delete(kCustomerKey, 8, 0, status);
      ASSERT_EQ(status, 0);
    }
    Print(m, 1);
    EXPECT_TRUE(Reported(kStopped)) << Texts().join("\n").toStdString();
    EXPECT_FALSE(Reported(kDone));
    EXPECT_TRUE(PdfFiles().isEmpty());
    // The note keeps its "N", so it still counts as not printed.
    EXPECT_EQ(Cut(StoredWithKey("\\QEM\\QEM-FSHD.BTR", kNoteKey), 327, 1), "N");
    EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-FSHD.BTR", kNoteKey), 0);
    EXPECT_TRUE(Stored("\\SYS\\SYS-SORT.BTR").isEmpty());
    for (const QString& f : PdfFiles()) QFile::remove(f);
    Stop();
  }
}

TEST_F(ContractPrintRunTest, TheHeadIsHeldForTheRunAndWaitedFor) {
  Build();
  LoseSecondPackage();
  MASTER& m = Start(kSpec + "01");
  // -2 stands for not asked yet, so only the first message of the missing package triggers the
  // question.
  int during = -2;
  dialogs::SetHandler([&](const ShownDialog& d) {
    if (IsMissingPackage(d) && during == -2) during = PeerLockStatus("\\QEM\\QEM-FSHD.BTR", kNoteKey);
    return -1;
  });
  Print(m, 0);
  // 84 is Btrieve's status for a record in use, here seen from another process in the middle of
  // the run.
  EXPECT_EQ(during, 84);
  EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-FSHD.BTR", kNoteKey), 0);
  ASSERT_EQ(PdfFiles().size(), 1);
  QFile::remove(PdfFiles()[0]);
  dialogs::SetHandler(nullptr);
  // The messages of the first run must go, since the checks below expect the lock message at index
  // 0.
  dialogs::Clear();

  // Held by another program: the lock message with [AvBryt]; taking it prints nothing.
  LockPeer peer(Path("\\QEM\\QEM-FSHD.BTR"), kNoteKey);
  // The other process must really hold the head before the form tries to print.
  ASSERT_EQ(peer.LockStatus(), 0);
  // Queued before the click, because the message is answered inside it and control returns only
  // when the run is over.
  dialogs::PushAnswer(dialogs::kAbort);
  Print(m, 0, m.CmdFtyp);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(Shown()[0].level, 4);
  EXPECT_TRUE(Shown()[0].abortShown);
  EXPECT_TRUE(PdfFiles().isEmpty());
  EXPECT_FALSE(Reported(kDone));
}

}  // namespace
