/*
 * Seeds a full set of data files in a test workstation and runs a print program's form on them
 * inside the test process. A test first alters the protected members: strings, package list and
 * extra fields. Start then turns them into fixed-length records, writes the files, the printer and
 * language lists and the hand-over, and loads the form. The files are built once per test, at the
 * first Start, so later changes to those members don't reach them. Stop takes the form down but
 * keeps the files, so a second Start sees what the first run stored.
 */
#pragma once
// A workstation for the customer-delivery print: every file the program opens, a company,
// a customer, specification 000500 with delivery notes 00 and 01, packages of two products
// in the finished and planing stores with their positions, sums and index records, an
// article line, the captions, print codes, printer slots on the PDF printer and the
// languages. The test changes what it needs, then starts the program.
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/PRINTSET.h"
#include "platform/printer/Printer.h"
#include "programs/VEK00401/MASTER.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/MOF_TEXT.h"
#include "records/NOX/NOX_HAMN.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_DATA.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKA.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_TEXT.h"
#include "records/SYS/SYS_BANK.h"
#include "records/SYS/SYS_IBAN.h"
#include "records/SYS/SYS_SORT.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_POHD.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/documents/A4Fixture.h"
#include "tests/programs/SelectionFixture.h"
#include "tests/records/RecordText.h"

namespace vek::test {

inline const QString kSpec = "000500";
// 8 characters and a 15-character number make 23, so the customer's next field starts at position
// 24. SpecHead puts the same SE100 and 4711 at 20 and 25; change them together, or the
// specification no longer points at this customer.
inline const QString kCustomerKey = "001SE100" + Fit("4711", 15);

// The captions of the document head's tests.
struct HeadCaptions : A4Test {
  static QStringList All() { return Captions(); }
};

inline QString Path(const char* tail) { return Workstation::DataPath(tail); }

// One package of the data set: its store, number, dimensions and its position.
struct TestPackage {
  // BuildFiles knows F, H and M; any other code puts the package in the F store's file, while the
  // position record keeps the code as given.
  QString store = "F";
  QString number;
  // BuildFiles makes heads for notes 00 and 01 only; a package on another note needs a head added
  // to records by the test.
  QString note = "01";
  QString position = "01";
  QString thickness = " 22.0";  // nominal
  QString width = "100.0";
  QString actualThickness = " 22.0";
  QString actualWidth = "100.0";
  QString pieces = "000100";
  // Four digits; the package counted by length in SetUp has 0000 here and carries its pieces in
  // counts instead.
  QString fixedLength = "3000";
  // Pieces by length slot (1-45), for a package counted by length.
  std::vector<std::pair<int, QString>> counts = {};
};

// The data set and the start of a print program's form: Form is VEK00401's or VEK00402's
// MASTER; program names it for the hand-over.
template <class Form>
class PrintTestOf : public SelectionTest {
 protected:
  // The name goes into the frame's program name and the hand-over, while the form's class comes
  // from the template argument. The two must be chosen to match, as nothing here checks them
  // against each other.
  explicit PrintTestOf(const QString& program = "VEK00401") : program_(program) {}

  void SetUp() override {
    SelectionTest::SetUp();
    AUTOLOAD_SetProgramName(program_);
    AUTOLOAD_InitGlobals();
    InstallPrograms({"VEK00400", "VEK00403", "VEK00106"});
    // The initialisers go by member order, so a member added in the middle of TestPackage shifts
    // them. 100003 is the package counted by length: fixed length 0000, and 0040 pieces in slots 1
    // and 4 giving its 000080. It is also the one whose nominal thickness, 25.0, differs from the
    // actual 22.0. 100004 lies alone on note 00.
    packages = {{"F", "100001"}, {"F", "100002", "01", "02", " 22.0", "125.0", " 22.0", "125.0", "000050"},
                {"H", "100003", "01", "03", " 25.0", "100.0", " 22.0", "100.0", "000080", "0000",
                 {{1, "0040"}, {4, "0040"}}},
                {"F", "100004", "00", "01"}};
  }
  void TearDown() override {
    // The frame holds a plain pointer to the form that form_ owns. It is cleared first so that
    // nothing run during the destruction can reach a form half gone.
    Frame().master = nullptr;
    form_.reset();
    SelectionTest::TearDown();
  }

  // The records of the data set as they stand, by file tail.
  std::map<QString, QStringList> records;
  QList<TestPackage> packages;
  QString companySwitch = "J";  // 176: specifications printed apart
  // Customer puts this at position 308, the status at 314 and customerQarex at 408 of the customer
  // record.
  QString customerLanguage = "0";
  QString customerQarex = "N";
  QString customerStatus = "N";
  // The printer of slots 1, 3 and 5.
  QString printer = PdfPrinterName();
  // Further fields of the records, put after the data set's own.
  Puts companyExtra, specExtra, noteExtra, customerExtra;

  QString Company() const {
    QString r = CompanyText(CompanyKeys());
    Put(r, 176, 1, companySwitch);
    Put(r, 346, 1, "N");
    // Put last, so a test's field wins over the switches above; each text overwrites just as many
    // characters as it has.
    for (const auto& [pos, text] : companyExtra) Put(r, pos, int(text.size()), text);
    return r;
  }
  QString SpecHead(const Puts& changes = {}) const {
    Puts puts = {{1, "001S" + kSpec}, {20, "SE100"}, {25, Fit("4711", 15)}, {48, "20221019"}, {58, "N"},
                 {427, "N"},         {436, "J"},    {445, "N"},             {687, "N"},         {706, "N"},
                 {737, "N"},         {738, "N"},    {748, "0"},             {750, "N"}};
    // The changes come after the standard fields and rely on the later put winning: {5, "000600"}
    // overwrites the number in 001S000500 and gives the key 001S000600.
    puts.insert(puts.end(), changes.begin(), changes.end());
    // specExtra belongs to the data set's own head. A head made with changes, for a further
    // specification, doesn't take it.
    if (changes.empty()) puts.insert(puts.end(), specExtra.begin(), specExtra.end());
    return RecordText(kDeliverySpecHeadLength, puts);
  }
  QString NoteHead(const QString& note) const {
    Puts puts = {{1, "001S" + kSpec + note}, {327, "N"}, {456, "N"}};
    // Both notes are built through here, so an extra field lands in the heads of 00 and 01 alike.
    puts.insert(puts.end(), noteExtra.begin(), noteExtra.end());
    return RecordText(kDeliveryNoteHeadLength, puts);
  }
  QString Customer() const {
    Puts puts = {{1, kCustomerKey}, {24, QString::fromUtf8("Kundträ AB")}, {104, "Hamngatan 2"},
                 {129, QString::fromUtf8("456 78 Söderby")}, {154, "Norge"}, {188, "N"}, {308, customerLanguage},
                 {314, customerStatus}, {316, "20220101"}, {408, customerQarex}, {423, "se"}};
    puts.insert(puts.end(), customerExtra.begin(), customerExtra.end());
    return RecordText(kCustomerRecordLength, puts);
  }

  // Fills the one shared position record from a package and leaves the packing to the caller. The
  // record is cleared first, so no field of the package before stays behind.
  void Position(const TestPackage& t) {
    QEM_LSPD_Clear();
    DeliverySpecPositionRecord& p = QemLspd();
    p.companyCode = "001";
    p.recordKind = "S";
    p.specNumber = kSpec;
    p.noteNumber = t.note;
    p.positionNumber = t.position;
    p.storeCode = t.store;
    p.packageNumber = t.number;
    p.packageSuffix = "    ";
    p.contractKind = "N";
    p.species = "F";
    p.quality = "A1";
    p.nominalThickness = t.thickness;
    p.nominalWidth = t.width;
    p.actualThickness = t.actualThickness;
    p.actualWidth = t.actualWidth;
    p.execution = "00001";
    p.moisture = "18";
    p.unitNumber = "3";
    p.unit = "M3";
    p.packageCompany = "001";
    p.priceNumber = "0";
  }
  // Takes the start of the shared record buffer, so it must follow the pack call directly: the
  // next pack replaces the content.
  QString Packed(int length) const { return RecordBuffer().left(length); }

  // Every data file with the data set's records.
  void BuildFiles() {
    // Appends, so records a test has put under a tail before the first Start stay beside the data
    // set's own.
    auto add = [&](const char* tail, const QString& record) { records[tail] << record; };
    add("\\SYS\\SYS-FRTG.BTR", Company());
    add("\\SYS\\SYS-DATA.BTR", RecordText(kPrintCodeRecordLength, {{1, "001FS"}, {6, "Sågat virke"}, {54, "NNNJUNN"},
                                                                      {61, "1"}, {62, "0"}, {63, "0"}, {64, "N"}}));
    add("\\SYS\\SYS-DATA.BTR", RecordText(kPrintCodeRecordLength, {{1, "001SS"}, {54, "NNNJUNN"}, {61, "0"},
                                                                      {62, "0"}, {63, "0"}, {64, "N"}}));
    add("\\MOF\\MOF-DATA.BTR", ShippingText("KTKZ", "", "", QString::fromUtf8("FÖLJESEDEL")));
    add("\\MOF\\MOF-DATA.BTR", ShippingText("KTKS", "", "", "SPECIFIKATION"));
    QString lengths;
    // Fifteen four-digit lengths, 3000 to 7200 in steps of 300, make 60 characters. Put at 9, 69
    // and 129 they fill 45 places up to position 188, as many as a package has slots. Slot 1 is
    // thus 3000, slot 4 is 3900, and slot 16 begins at 3000 again.
    for (int c = 1; c <= 15; ++c) lengths += QString::number(2700 + 300 * c);
    add("\\WUT\\WUT-LFID.BTR", RecordText(kLengthTableRecordLength, {{1, "0010"}, {9, lengths}, {69, lengths},
                                                                       {129, lengths}, {189, "1"}}));
    add("\\QEM\\QEM-DATA.BTR", RecordText(kMarkingTextRecordLength, {{1, "0010"}}));
    add("\\QEM\\QEM-TEXT.BTR", RecordText(kFormTextRecordLength, {{1, "0010S"}, {6, "Formrad1"}}));
    add("\\WUT\\WUT-TSKD.BTR", RecordText(kSpeciesCodeRecordLength, {{1, "001F"}, {5, "Furu"}, {85, "J"}}));
    add("\\WUT\\WUT-KTKD.BTR", RecordText(kQualityCodeRecordLength, {{1, "001A1"}, {6, "Utvald"}, {128, "N"}}));
    add("\\WUT\\WUT-FTKD.BTR", RecordText(kMoistureCodeRecordLength, {{1, "00118"}, {6, "18.00"}, {11, "18.00"},
                                                                        {16, "18.00"}, {34, "00"}}));
    add("\\WUT\\WUT-UFKD.BTR", RecordText(kExecutionCodeRecordLength, {{1, "001F00001"}, {85, "Hyvlat"},
                                                                         {342, "0450"}, {450, "N"}}));
    add("\\YAF\\YAF-KUND.BTR", Customer());
    add("\\QEM\\QEM-LSHD.BTR", SpecHead());
    add("\\QEM\\QEM-FSHD.BTR", NoteHead("00"));
    add("\\QEM\\QEM-FSHD.BTR", NoteHead("01"));
    QStringList sums;
    for (const TestPackage& t : packages) {
      const PackageStore store = t.store == "M" ? kStoreM : t.store == "H" ? kStoreH : kStoreF;
      const PackageStoreOps& ops = StoreOps(store);
      // The store's record is shared between the packages too, so it is emptied before the fields
      // are set.
      ops.clear();
      PackageRecord& r = ops.record();
      r.companyCode = "001";
      r.packageNumber = t.number;
      r.packageSuffix = "    ";
      r.speciesCode = "F";
      r.qualityCode = "A1";
      r.nominalThickness = t.thickness;
      r.nominalWidth = t.width;
      r.actualThickness = t.actualThickness;
      r.actualWidth = t.actualWidth;
      r.executionCode = "00001";
      r.moistureCode = "18";
      r.pieces = t.pieces;
      r.fixedLength = t.fixedLength;
      // 45 slots of four digits, zero where the package has no count.
      r.lengthCountBlock = QString(180, '0');
      // Slots count from 1: slot 4 starts at 4 * 3 + 1 = 13 and takes positions 13 to 16. The
      // block must be complete before unpackCounts and pack run below.
      for (const auto& [slot, count] : t.counts) Put(r.lengthCountBlock, 4 * (slot - 1) + 1, 4, count);
      ops.unpackCounts();
      r.printedPackageId = t.number;
      r.specificationNumber = kSpec;
      r.deliveryNoteNumber = t.note;
      r.packageKind = "P";
      r.flag492 = "N";
      ops.pack();
      // The store picks the file as it picked the record above: F gives WUT-PSFL, H gives WUT-PSHL
      // and M gives WUT-PSML.
      records[QString("\\WUT\\WUT-PS") + (t.store == "M" ? "ML" : t.store == "H" ? "HL" : "FL") + ".BTR"]
          << Packed(kPackageRecordLength);
      // Must come before the sort key and the index record, which take no package of their own and
      // work from the current position record.
      Position(t);
      QString sortPart;
      QEMNLSSP_BuildSortKey(sortPart);
      // 4 characters, the specification's 6, the N, 26 of sort part and the closing 0 make a key
      // of 38. Packages with the same sort part share it.
      const QString sumKey = "001S" + kSpec + "N" + Fit(sortPart, 26) + "0";
      QEM_LSPI_BuildFromPosition("      ", "      ");
      QEM_LSPI_Pack();
      add("\\QEM\\QEM-LSPI.BTR", Packed(kSpecIndexRecordLength));
      // Filled afresh, so the packed position holds just what Position sets, whatever the index
      // steps above did to the shared record.
      Position(t);
      QEM_LSPD_Pack();
      add("\\QEM\\QEM-LSPD.BTR", Packed(kSpecPositionRecordLength));
      // Packages that share a sum key get one sum record between them, not several with the same
      // key.
      if (!sums.contains(sumKey)) sums << sumKey;
    }
    // Only the key is put; the sum records carry no figures from the packages.
    for (const QString& key : sums) add("\\QEM\\QEM-LSSP.BTR", RecordText(kSpecSumRecordLength, {{1, key}}));
    // The line stands on note 01. Its EMB and PALL are also the key of the article record added
    // next, so the two must be changed together.
    add("\\QEM\\QEM-LSAP.BTR", RecordText(kDeliverySpecArticleLength,
                                          {{1, "001S" + kSpec + "01001001"}, {19, "EMB  "}, {24, Fit("PALL", 20)},
                                           {49, "Lastpall"}, {79, "Artikeltext ett"}, {188, "        2"},
                                           {197, "ST"}, {205, "        100.00"}, {478, " "}}));
    add("\\DUQ\\DUQ-ATKL.BTR", RecordText(kArticleRecordLength, {{1, "001EMB  " + Fit("PALL", 20)}, {59, "0"},
                                                                   {203, "00012"}, {208, "500"}}));
    QStringList captions = HeadCaptions::All();
    for (const auto& [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"039", "Mottagarens underskrift"}, {"104", "Vikt"}, {"107", "Antal positioner"},
             {"108", "Antal paket"}, {"109", "Varav med position"}, {"115", "Antal bitar"}})
      captions << CaptionRecord(key, {QString::fromUtf8(text)});
    // Assigned, unlike the other files: this list replaces anything a test put under the tail
    // before the first Start.
    records["\\MOF\\MOF-TEXT.BTR"] = captions;

    struct File {
      const char* tail;
      int length;
      int key;
    };
    // Only the tails listed here become files; a record added under another tail is never written.
    // The key length also decides how the records are sorted below.
    static const File files[] = {
        {"\\SYS\\SYS-FRTG.BTR", kCompanyRecordLength, 3},
        {"\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength},
        {"\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength},
        {"\\QEM\\QEM-LSPI.BTR", kSpecIndexRecordLength, kSpecIndexKeyLength},
        {"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength},
        {"\\WUT\\WUT-POHD.BTR", kProductionOrderHeadRecordLength, kProductionOrderHeadKeyLength},
        {"\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength},
        {"\\WUT\\WUT-LFID.BTR", kLengthTableRecordLength, kLengthTableKeyLength},
        {"\\WUT\\WUT-KTKD.BTR", kQualityCodeRecordLength, kQualityCodeKeyLength},
        {"\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength},
        {"\\WUT\\WUT-VAKD.BTR", kVariantCodeRecordLength, kVariantCodeKeyLength},
        {"\\WUT\\WUT-FTKD.BTR", kMoistureCodeRecordLength, kMoistureCodeKeyLength},
        {"\\QEM\\QEM-KIPN.BTR", kCustomerPackageRecordLength, kCustomerPackageKeyLength},
        {"\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength},
        {"\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength},
        {"\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength},
        {"\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength},
        {"\\WUT\\WUT-DSNA.BTR", kDimensionRecordLength, kDimensionKeyLength},
        {"\\QEM\\QEM-LSAP.BTR", kDeliverySpecArticleLength, kDeliverySpecArticleKeyLength},
        {"\\DUQ\\DUQ-ATKL.BTR", kArticleRecordLength, kArticleRecordKeyLength},
        {"\\DUQ\\DUQ-AVID.BTR", kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength},
        {"\\QEM\\QEM-TEXT.BTR", kFormTextRecordLength, 5},
        {"\\QEM\\QEM-DATA.BTR", kMarkingTextRecordLength, 4},
        {"\\WUT\\WUT-TSKD.BTR", kSpeciesCodeRecordLength, kSpeciesCodeKeyLength},
        {"\\SYS\\SYS-DATA.BTR", kPrintCodeRecordLength, 5},
        {"\\SYS\\SYS-BANK.BTR", kBankAccountRecordLength, 7},
        {"\\SYS\\SYS-IBAN.BTR", kIbanRecordLength, 5},
        {"\\NOX\\NOX-HAMN.BTR", kHarbourRecordLength, kHarbourRecordKeyLength},
        {"\\QEM\\QEM-LSKA.BTR", kSpecContractLinkLength, kSpecContractLinkKeyLength},
        {"\\MOF\\MOF-TEXT.BTR", kMultilingualTextRecordLength, 3},
        {"\\MOF\\MOF-DATA.BTR", kShippingCodeRecordLength, kShippingCodeKeyLength},
        {"\\SYS\\SYS-SORT.BTR", kPrintSortRecordLength, kPrintSortKeyLength},
        {"\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength},
        // The contract side's heads and positions.
        {"\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength},
        {"\\QEM\\QEM-ARHD.BTR", kCallOffHeadRecordLength, kCallOffHeadKeyLength},
        {"\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength, kContractPositionKeyLength},
        {"\\QEM\\QEM-ARPD.BTR", kCallOffPositionRecordLength, kCallOffPositionKeyLength},
    };
    for (const File& f : files) {
      // Removes a file already standing under the name, so the new one holds this data set alone.
      // If there is none, the call does nothing.
      QFile::remove(ws->Host(Path(f.tail)));
      // A copy, so records keeps its own order. Looking up a tail without records yields an empty
      // list, and the file is then created empty, as for WUT-POHD.
      QStringList list = records[f.tail];
      std::sort(list.begin(), list.end(), [&](const QString& a, const QString& b) {
        // Compares the key as Windows-1252 bytes, which can differ from QString order: the euro
        // sign is byte 80 and sorts before Å, byte C5, but as U+20AC it would come after it.
        // Records with equal keys end up in no set order.
        return ToCp1252(a.left(f.key)) < ToCp1252(b.left(f.key));
      });
      ws->CreateDataFile(Path(f.tail), f.length, f.key, list);
    }
    // Two digits of slot number, then the printer's name. The print tests see slot 5 chosen for a
    // delivery note, 1 for a specification in portrait and 3 for one in landscape.
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\SKRIVARE.DAT", {"01" + printer, "03" + printer, "05" + printer});
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\LANGUAGE.DAT", {"Svenska", "English"});
  }

  // Builds the files, writes the hand-over and starts the program.
  Form& Start(const QString& parameter, const QString& returnTo = QString()) {
    if (!built_) BuildFiles();
    built_ = true;
    WriteHandOver(program_, parameter, "VEK00400");
    if (!returnTo.isEmpty()) {
      short status = 0;
      // Reads back the hand-over just written, so that only the return program changes and the
      // parameter stays as it was.
      LINKAREA_Read(status);
      LinkArea().returnToProgram = Fit(returnTo, 8);
      LINKAREA_Write(status);
      // Empties the copy in memory, so the form has to get the hand-over from where it was written
      // and can't find it left over from here.
      LinkArea() = LinkAreaRecord();
    }
    form_ = std::make_unique<Form>();
    // Set before Form_Load, because events can be handled while the load goes on: StartTapTest
    // finds the form through this pointer and taps its button before Start has returned.
    Frame().master = form_.get();
    form_->Form_Load();
    // The reference holds until Stop, another Start or TearDown destroys the form.
    return *form_;
  }

  // The program gone, as after its end: a next Start begins afresh on the same files.
  void Stop() {
    Frame().master = nullptr;
    form_.reset();
    // The program's files and state are global and outlast the form in this process, so they are
    // closed and reset by hand once the form is gone.
    BTRWRARD_CloseAll();
    ResetFrameState();
    // After this, Shown lists only the messages of the next run.
    dialogs::Clear();
  }

  // Whether a message shown begins so.
  bool Reported(const QString& start) const {
    for (const ShownDialog& d : Shown())
      if (d.text.startsWith(start)) return true;
    return false;
  }

  // The texts of the messages shown, in order.
  QStringList Texts() const {
    QStringList texts;
    for (const ShownDialog& d : Shown()) texts << d.text;
    return texts;
  }

  QStringList Stored(const char* tail) const { return StoredRecords(Path(tail)); }
  // Gives the first stored record that begins with the key, or a null string if none does. A
  // shortened key works, but may fit several records.
  QString StoredWithKey(const char* tail, const QString& key) const {
    for (const QString& r : Stored(tail))
      if (r.startsWith(key)) return r;
    return {};
  }
  // The PDF files the run left.
  QStringList PdfFiles() const {
    // Sorted by name, with full paths. A folder that doesn't exist gives an empty list.
    QDir dir(ws->Host("C:\\WINNOLT\\SYSTEM\\PDF"));
    QStringList files;
    for (const QString& name : dir.entryList({"*.pdf"}, QDir::Files, QDir::Name)) files << dir.filePath(name);
    return files;
  }
  // A second program on the same data that asks for the record with a lock: its status.
  int PeerLockStatus(const char* tail, const QString& key) const {
    // A process of its own, so the lock is asked for by someone other than the program under test.
    QProcess peer;
    peer.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    peer.start(LOCKPEER, {Path(tail), key});
    // -1 means that the peer didn't start or said nothing within 20 seconds. Leaving here destroys
    // the QProcess, which kills a peer still running.
    if (!peer.waitForStarted() || !peer.waitForReadyRead(20000)) return -1;
    const QString line = QString::fromUtf8(peer.readLine()).trimmed();
    // The answer is read, so the peer is told to end and waited for; otherwise it could still be
    // at the data files when the test goes on.
    peer.write("exit\n");
    peer.closeWriteChannel();
    peer.waitForFinished(20000);
    // Takes what follows the first space of the answer: a word and then 84 gives 84.
    return line.section(' ', 1).toInt();
  }

  QString program_;
  std::unique_ptr<Form> form_;
  bool built_ = false;
};

using PrintTest = PrintTestOf<VEK00401::MASTER>;

}  // namespace vek::test
