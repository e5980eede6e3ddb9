/*
 * Builds a workstation's data files and stub programs, writes the hand-over a calling program
 * would leave, and loads the linking form on top of them. A test fills a FormData, gives it to
 * BuildData and then calls Start; the order matters because the form opens the files while it
 * loads. The test then works the returned form by scan, pad or click and reads the outcome from
 * the link area, the stored records and the dialogs shown. The form is owned by form_ while
 * Frame().master points at the same object, so both are cleared together. Fresh drops form and
 * workstation so that several cases can run inside one test.
 */
#pragma once
// A workstation for the linking form, both builds: every file they open, company 001 with its
// length table and codes, delivery specification 000123 with note 01 of customer SE-001-KUND1
// (contract side: contract 004711 with one position for the packages' product), packages in
// the three stores; the hand-over file as the delivery-note programs write it.
#include <QFile>
#include <QTest>
#include <memory>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "programs/VEK00106/MASTER.h"
#include "shared/Linking.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARLF.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_KIPR.h"
#include "records/QEM/QEM_KIVR.h"
#include "records/QEM/QEM_KPRN.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTLF.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_KTVP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSLF.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KAPS.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_LPPR.h"
#include "records/WUT/WUT_POHD.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/WUT/WUT_VPPR.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_PRIS.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {

// The source text holds Swedish letters as UTF-8, so expected messages go through here before they
// are compared with a QString.
inline QString U8(const char* text) { return QString::fromUtf8(text); }

// One data file with the lengths it is created with. The two flags say which build opens it, so a
// test can pass over a file whose absence that build would not notice.
struct FormFile {
  const char* path;
  int recordLength, keyLength;
  bool customer, contract;  // opened by VEK00106, by VEK00204
};

// In the order the programs open them.
inline const QList<FormFile>& FormFiles() {
  // A function-local static: built on first use and then shared, so the index of an entry is
  // stable and can serve as a test parameter. A file left out here is not created by BuildData. Of
  // the 35 entries, 18 are opened by both builds, 9 by VEK00204 alone and 8 by VEK00106 alone.
  static const QList<FormFile> files{
      {"\\SYS\\SYS-FRTG.BTR", kCompanyRecordLength, 3, true, true},
      {"\\WUT\\WUT-LFID.BTR", kLengthTableRecordLength, kLengthTableKeyLength, true, true},
      {"\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength, true, true},
      {"\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength, true, true},
      {"\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength, false, true},
      {"\\QEM\\QEM-ARHD.BTR", kCallOffHeadRecordLength, kCallOffHeadKeyLength, false, true},
      {"\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength, true, true},
      {"\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength, true, true},
      {"\\WUT\\WUT-POHD.BTR", kProductionOrderHeadRecordLength, kProductionOrderHeadKeyLength, true, true},
      {"\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength, kContractPositionKeyLength, false, true},
      {"\\QEM\\QEM-KTLF.BTR", kContractLengthRecordLength, kContractLengthKeyLength, false, true},
      {"\\QEM\\QEM-ARPD.BTR", kCallOffPositionRecordLength, kCallOffPositionKeyLength, false, true},
      {"\\QEM\\QEM-ARLF.BTR", kCallOffLengthRecordLength, kCallOffLengthKeyLength, false, true},
      {"\\WUT\\WUT-TSKD.BTR", kSpeciesCodeRecordLength, kSpeciesCodeKeyLength, true, true},
      {"\\WUT\\WUT-KTKD.BTR", kQualityCodeRecordLength, kQualityCodeKeyLength, true, true},
      {"\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength, true, true},
      {"\\WUT\\WUT-FTKD.BTR", kMoistureCodeRecordLength, kMoistureCodeKeyLength, true, true},
      {"\\WUT\\WUT-VAKD.BTR", kVariantCodeRecordLength, kVariantCodeKeyLength, true, true},
      {"\\QEM\\QEM-KTVP.BTR", kContractPriceRecordLength, kContractPriceKeyLength, false, true},
      {"\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength, true, true},
      {"\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength, true, true},
      {"\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength, true, true},
      {"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength, true, true},
      {"\\QEM\\QEM-LSPI.BTR", kSpecIndexRecordLength, kSpecIndexKeyLength, true, true},
      {"\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength, true, true},
      {"\\QEM\\QEM-LSLF.BTR", kSpecLengthRecordLength, kSpecLengthKeyLength, false, true},
      {"\\WUT\\WUT-KAPS.BTR", kContractPackageRecordLength, kContractPackageKeyLength, false, true},
      {"\\WUT\\WUT-PRIS.BTR", kWoodPriceRecordLength, kWoodPriceKeyLength, true, false},
      {"\\QEM\\QEM-KIPR.BTR", kCustomerBoundRecordLength, kCustomerBoundKeyLength, true, false},
      {"\\QEM\\QEM-KIPN.BTR", kCustomerPackageRecordLength, kCustomerPackageKeyLength, true, false},
      {"\\QEM\\QEM-KPRN.BTR", kQemKprnRecordLength, kQemKprnKeyLength, true, false},
      {"\\QEM\\QEM-KIVR.BTR", kCustomerProductRecordLength, kCustomerProductKeyLength, true, false},
      {"\\WUT\\WUT-VPPR.BTR", kWutVpprRecordLength, kWutVpprKeyLength, true, false},
      {"\\WUT\\WUT-LPPR.BTR", kWutLpprRecordLength, kWutLpprKeyLength, true, false},
      {"\\YAF\\YAF-PRIS.BTR", kCustomerPriceRecordLength, kCustomerPriceKeyLength, true, false},
  };
  return files;
}

// A package of 40 x 100 F 01 HYV00 18, 50 pieces at a fixed length of 2000 mm (0.400 m3),
// bound ("K") to the delivery's customer SE-001-KUND1.
inline QString FormPackage(const QString& number, const QString& suffix = "0001", const Puts& more = {}) {
  // Each put is a position counted from 1 and the text that goes there. The key fills 1 to 13:
  // company 001, a six-digit number and a four-digit suffix, so "100001" gives "0011000010001". A
  // number or suffix of another width would shift the key. The volume is 0.040 x 0.100 x 2.000 m x
  // 50 = 0.400 m3.
  Puts puts = {{1, "001" + number + suffix}, {35, "F"}, {36, "01"}, {38, " 40.0"}, {43, "100.0"},
               {48, " 40.0"}, {53, "100.0"}, {58, "HYV00"}, {63, "18"}, {151, "SE"}, {153, "001"},
               {156, "KUND1"}, {369, "    50"}, {421, "2000"}, {463, "K"}, {487, "T"}};
  // The caller's puts come after the defaults so that they can replace one at the same position:
  // {63, "22"} turns the moisture code "18" into "22".
  puts.insert(puts.end(), more.begin(), more.end());
  return RecordText(kPackageRecordLength, puts);
}

// What a test may vary; the defaults describe a workstation on which package 100001 of store F can
// be linked without a message. Numbers in the comments below are positions in the record the value
// is put into. BuildData writes the files of both builds in one go; which build runs is decided by
// the argument of Start.
struct FormData {
  bool contract = false;
  QString linkingStore = "F";  // 177
  QString barcode = "J";       // 213
  QString packages = "J";      // 472
  QString identityLength = "05";
  QString priceRequired = "N";  // 429
  QString split = "J";
  // Together the nine characters of the hand-over's extra parameter, six for the contract and
  // three for the call-off. On the contract side they must match what Start hands over, "004711
  // " by default, or the start ends with a message.
  QString specContract = "004711", specCallOff = "   ";
  QString callOffs = "N";  // the contract head's 928
  // Complete package records, one list a store. Store F is not empty by default; a test that wants
  // other packages there assigns the list anew instead of adding to it.
  QStringList storeM, storeF{FormPackage("100001")}, storeH;
  QStringList positions;       // QEM-LSPD
  QStringList extraSpecs;      // more specification heads
};

// Base of the form tests. The order within a test is BuildData, changes to single files such as
// removing one, then Start.
class FormTest : public FrameTest {
 protected:
  static inline const QString kLinkArea = "C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT";

  // The frame holds a bare pointer to the form, so it is cleared before the form is destroyed. The
  // form in turn goes before the base class takes down the workstation it was working on.
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  // For tests that loop over cases: ends the previous case and sets up a new workstation without
  // leaving the test body. The count of program ends is set back by hand, since the cases compare
  // it with 0 or 1. A reference returned by an earlier Start is dangling after this.
  void Fresh() {
    TearDown();
    SetUp();
    ended = 0;
  }

  static QString Data(const char* tail) { return Workstation::DataPath(tail); }

  // The key is company, "S" and the six-digit number; contract and call-off follow at 11 and 17,
  // the customer at 20. It is static and takes the FormData so that a test can build a second head
  // with the same contract and split for extraSpecs before calling BuildData.
  static QString SpecHead(const QString& number, const FormData& d, const QString& customer = "SE001KUND1") {
    return RecordText(kDeliverySpecHeadLength,
                      {{1, "001S" + number}, {11, d.specContract}, {17, d.specCallOff}, {20, customer},
                       {40, "20221001"}, {436, d.split}});
  }

  // Creates every file of FormFiles, for both builds. A file without a branch below is still
  // created, only empty, because the start refuses to go on when a file it opens is not there.
  void BuildData(const FormData& d) {
    data_ = d;
    QString lengths;
    // Fifteen lengths of four digits each, 2000, 2300 and so on up to 6200, 60 characters in one
    // string. The first one is the fixed length of the default package.
    for (int k = 0; k < 15; ++k) lengths += QString("%1").arg(2000 + 300 * k, 4, 10, QChar('0'));
    for (const FormFile& f : FormFiles()) {
      const QString tail = f.path;
      QStringList records;
      if (tail.endsWith("SYS-FRTG.BTR")) {
        records << RecordText(kCompanyRecordLength, {{1, U8("001Norrsågen AB")},
                                                     {177, d.linkingStore},
                                                     {213, d.barcode},
                                                     {247, "3"},
                                                     {248, d.identityLength},
                                                     {416, "J"},
                                                     {429, d.priceRequired},
                                                     {472, d.packages}});
      } else if (tail.endsWith("WUT-LFID.BTR")) {
        records << RecordText(kLengthTableRecordLength, {{1, "0010"}, {5, "2000"}, {9, lengths}, {189, "1"}});
      } else if (tail.endsWith("QEM-LSHD.BTR")) {
        records << SpecHead("000123", d) << d.extraSpecs;
      } else if (tail.endsWith("QEM-FSHD.BTR")) {
        // Note 01 exists for specification 000124 too, but its specification head is there only if
        // the test adds one through extraSpecs.
        records << RecordText(kDeliveryNoteHeadLength, {{1, "001S00012301"}, {487, "20221002"}})
                << RecordText(kDeliveryNoteHeadLength, {{1, "001S00012401"}, {487, "20221002"}});
      } else if (tail.endsWith("QEM-KTHD.BTR")) {
        // The text at 43 is what the form shows as the contract's name; 928 decides whether the
        // contract has call-offs.
        records << RecordText(kContractHeadRecordLength,
                              {{1, "001K004711"}, {43, "Bron i Norrby"}, {898, "   10"}, {903, "   0"},
                               {928, d.callOffs}});
      } else if (tail.endsWith("QEM-ARHD.BTR")) {
        records << RecordText(kCallOffHeadRecordLength, {{1, "001A004711002"}});
      } else if (tail.endsWith("QEM-ARPD.BTR")) {
        records << RecordText(kCallOffPositionRecordLength,
                              {{1, "001A004711001002001"}, {20, "F01 40.0100.0HYV0018"}, {339, "REF339"},
                               {345, "REF345"}});
      } else if (tail.endsWith("QEM-KTPD.BTR")) {
        // The one position must describe the same product as FormPackage: species and quality
        // "F01", 40 x 100, "HYV0018". The dimensions are written here as "40   100  ", without the
        // decimals the package record carries.
        records << RecordText(kContractPositionRecordLength,
                              {{1, "001K004711001"}, {14, "F01"}, {17, "40   100  "}, {27, "HYV0018"},
                               {197, "3"}, {198, "3"}, {208, "M3"}, {214, "3"}, {215, "M3"}, {371, " 90"},
                               {493, "1"}});
      } else if (tail.endsWith("YAF-KUND.BTR")) {
        // KUND1, and 00000: the company's own identity.
        for (const char* key : {"001SE00100000", "001SE001KUND1"})
          records << RecordText(kCustomerRecordLength, {{1, key}, {24, "Bygg AB"}, {297, "0"}, {308, "0"},
                                                        {314, "N"}, {359, "01"}, {422, "J"}});
      } else if (tail.endsWith("YAF-XTRA.BTR")) {
        for (const char* key : {"001SE00100000", "001SE001KUND1"})
          records << RecordText(kCustomerExtraRecordLength, {{1, key}, {224, " 95"}, {308, "3"}, {309, "3"}});
      } else if (tail.endsWith("WUT-TSKD.BTR")) {
        records << RecordText(kSpeciesCodeRecordLength, {{1, "001F"}, {5, "FURU"}, {127, "J"}});
      } else if (tail.endsWith("WUT-KTKD.BTR")) {
        // Codes are stored for the default package's own values, with quality 02 as a second
        // choice. A package with another quality finds no record here.
        records << RecordText(kQualityCodeRecordLength, {{1, "00101"}, {6, "KVINTA"}})
                << RecordText(kQualityCodeRecordLength, {{1, "00102"}, {6, "SEXTA"}});
      } else if (tail.endsWith("WUT-UFKD.BTR")) {
        records << RecordText(kExecutionCodeRecordLength, {{1, "001FHYV00"}, {85, "HYVLAT"}, {339, "M3"},
                                                           {341, "D"}, {346, "0"}, {356, "J"}, {450, "N"},
                                                           {451, "N"}, {479, "3"}});
      } else if (tail.endsWith("WUT-FTKD.BTR")) {
        // 18 is the only moisture code on the workstation. Giving a package "22" is therefore a
        // simple way to make its check fail.
        records << RecordText(kMoistureCodeRecordLength, {{1, "00118"}, {6, "TORKAT 18"}});
      } else if (tail.endsWith("WUT-VAKD.BTR")) {
        records << RecordText(kVariantCodeRecordLength, {{1, "00100"}, {6, "SLAT"}});
      } else if (tail.endsWith("WUT-PSML.BTR")) {
        records << d.storeM;
      } else if (tail.endsWith("WUT-PSFL.BTR")) {
        records << d.storeF;
      } else if (tail.endsWith("WUT-PSHL.BTR")) {
        records << d.storeH;
      } else if (tail.endsWith("QEM-LSPD.BTR")) {
        records << d.positions;
      } else if (tail.endsWith("WUT-KAPS.BTR")) {
        // Each package of store F is tied to position 001 of contract 004711. Number and suffix
        // are cut back out of the finished record, "100001" from 4 and "0001" from 10, so packages
        // with other numbers follow along. Packages of stores M and H get no such record.
        for (const QString& p : d.storeF)
          records << RecordText(kContractPackageRecordLength,
                                {{1, WUT_KAPS_Key("004711", "001", "", "", Cut(p, 4, 6), Cut(p, 10, 4))}});
      }
      // An earlier file of the same name goes first, so the new one holds the records collected
      // above and nothing else.
      QFile::remove(ws->Host(Data(f.path)));
      ws->CreateDataFile(Data(f.path), f.recordLength, f.keyLength, records);
    }
    for (const char* program : {"VEK00104", "VEK00105", "VEK00202", "VEK00203", "VEK00401", "VEK00402",
                                "VEK000LP", "VEK000VP"}) {
      const QString path = QString("C:\\VEKPROG\\VEK\\") + program + ".EXE";
      ws->WriteBytes(path, "#!/bin/sh\nexit 0\n");
      // Without the execute permission the script could not be started, and the case would look
      // like a failed start.
      QFile::setPermissions(ws->Host(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }

  // Plays the calling program and then the started one: it fills the link area, writes it to disk,
  // and creates and loads the form. The parameter is specification number and note number, so
  // "00012301" is 000123 with note 01. The form may have ended during loading, as it does when a
  // file is missing, so callers check the end count before using it.
  VEK00106::MASTER& Start(bool contract, const QString& parameter = "00012301",
                          const QString& extra = "004711   ") {
    const QString name = contract ? "VEK00204" : "VEK00106";
    AUTOLOAD_SetProgramName(name);
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = contract ? "VEK00203" : "VEK00105";
    r.programToStart = name;
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "001";
    // The parameter is a field of 60 characters; the filling keeps what follows on the same line
    // in its column.
    r.parameter = Fit(parameter, 60);
    r.extraParameter = contract ? extra : QString();
    r.returnCode = "U";
    r.homeProgram = "VEK00102";
    short status = 0;
    LINKAREA_Write(status);
    EXPECT_EQ(status, 0);
    // The record in memory is emptied after writing, so that the form cannot pass a test on values
    // left over here instead of those in the file.
    LinkArea() = LinkAreaRecord();
    form_ = std::make_unique<VEK00106::MASTER>(VEK00106::SideOf(name));
    // The frame must know the form before it loads, as code running during the load may reach it
    // through this pointer.
    Frame().master = form_.get();
    form_->Form_Load();
    // Focus changes take effect in an active window, and the tests check both the focused field
    // and the status text that follows it. A form that ended while loading is left alone. If the
    // window does not become active within two seconds the test still goes on, and its focus
    // checks will tell.
    if (ended == 0 && !form_->isActiveWindow()) {
      form_->activateWindow();
      (void)QTest::qWaitForWindowActive(form_.get(), 2000);
    }
    return *form_;
  }

  // A barcode as the scanner types it, one key at a time.
  void Scan(const QString& code) {
    // The field changes once for each key, eleven times for "F1000010001", whereas setText in the
    // tests delivers the code in a single change.
    QTest::keyClicks(form_->TxtSkod, code);
  }
  // Digits on the pad.
  void Pad(const QString& digits) {
    // The button's index is its digit. Digits only: another character has the digit value -1 and
    // would index before the first button.
    for (QChar c : digits) QTest::mouseClick(form_->CmdNmr[c.digitValue()], Qt::LeftButton);
  }

  struct HandedOver {
    QString program, parameter, kind, line4, returnTo;
  };
  // Takes the hand-over apart by line and column. Start writes to the same file, so before the
  // form hands over something of its own the result can still be the one that started it.
  HandedOver ReadHandOver() const {
    const QStringList lines = ws->ReadLines(kLinkArea);
    // A missing or short file gives empty fields, which fails the comparison in the test instead
    // of reading beyond the list.
    if (lines.size() < 5) return {};
    // Cut counts from 1 and mid from 0, so mid(8) begins at the ninth character. The parameter
    // covers 4 to 63 and the kind stands right behind it at 64; on the fourth line the text before
    // the first '/' counts.
    return {Cut(lines[0], 27, 8), Cut(lines[2], 4, 60), Cut(lines[2], 64, 1), lines[3].mid(8).section('/', 0, 0),
            Cut(lines[4], 1, 8)};
  }
  static QStringList Stored(const char* tail) { return StoredRecords(Data(tail)); }
  // Finds the first record whose text begins with the given key or part of a key. An empty string
  // means that there is none.
  static QString StoredWith(const char* tail, const QString& keyStart) {
    for (const QString& r : Stored(tail))
      if (r.startsWith(keyStart)) return r;
    return QString();
  }
  // The texts of the dialogs so far, mostly joined into a failure message: a refused package then
  // shows its reason.
  QStringList Texts() const {
    QStringList out;
    for (const ShownDialog& d : Shown()) out << d.text;
    return out;
  }

  FormData data_;
  std::unique_ptr<VEK00106::MASTER> form_;
};

}  // namespace vek::test
