/*
 * Builds fixed-width records through their own unpack and pack procedures, writes them to data
 * files and starts the delivery-note form on them. Values travel through one global record buffer
 * and the global record structures, so building a text overwrites what they held. A test calls
 * BuildData() first, may replace single files, and then calls Start(), which passes the parameters
 * through the link area file as a calling program would. Results are read back from the files
 * rather than from memory. Fresh() begins a second round within one test.
 */
#pragma once
// A workstation for the delivery-note programs: every file both builds open, company 123, its
// customer (language 1) with the extra record, contract 004500 with call-off 001, the
// specification heads and note heads a test gives, the shipping codes of the lists and goods
// texts; the hand-over file as the programs before them write it.
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTest>
#include <memory>

#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "programs/VEK00105/MASTER.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARLF.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KIPR.h"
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
#include "records/WUT/WUT_KAPS.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {

inline QString NoteDataFile(const char* tail) { return Workstation::DataPath(tail); }

// A record built through its module: a blank buffer unpacked, filled, packed.
template <class Fill>
QString BuiltRecord(int length, void (*unpack)(), void (*pack)(), Fill fill) {
  // The whole buffer is blanked first, so that unpacking it leaves nothing of an earlier record in
  // the fields that fill() does not set. Afterwards the buffer and the global record still hold
  // the record just built; a caller that needs another one there must load it again.
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  unpack();
  fill();
  pack();
  return RecordBuffer().left(length);
}

// Specification 000456 of customer 000101; contract side with contract 004500, call-off 001.
struct NoteSpec {
  QString number = "000456";
  // Goes into severalNotes as it stands, so it takes "J" or "N".
  QString split = "J";
  bool contract = false;
  bool order = false;
};

inline QString NoteSpecText(const NoteSpec& s) {
  // The contract flag changes four fields together: contract number, call-off number,
  // contractDelivery and customerDelivery. Without a contract the two numbers are six and three
  // blanks, so the fields keep their width.
  return BuiltRecord(kDeliverySpecHeadLength, QEM_LSHD_Unpack, QEM_LSHD_Pack, [&] {
    DeliverySpecHeadRecord& h = QemLshd();
    h.companyCode = "123";
    h.recordKind = "S";
    h.specNumber = s.number;
    h.contractNumber = s.contract ? "004500" : "      ";
    h.callOffNumber = s.contract ? "001" : "   ";
    h.customerCountry = "SE";
    h.customerGroup = "100";
    h.customerIdentity = Fit("000101", 15);
    h.registrationDate = "20221001";
    h.deliveryDate = "20221002";
    h.deliveryWeek = "39";
    h.deliveryName = Fit("Bygg AB", 30);
    h.deliveryLine1 = Fit("Box 1", 25);
    h.deliveryLine4 = Fit(QString::fromUtf8("903 21 UMEÅ"), 25);
    h.deliveryCountry = Fit("SVERIGE", 20);
    h.goodsRequirementCode = "N";
    h.deliveryTermsCode = "1";
    h.deliveryModeCode = "1";
    h.incotermsCode = "A";
    h.documentText1 = Fit("Text ett", 50);
    h.deliveryIdentity = Fit("HUS 7", 25);
    h.severalNotes = s.split;
    h.truckLoaded = "J";
    h.contractDelivery = s.contract ? "J" : "N";
    h.customerDelivery = s.contract ? "N" : "J";
    h.productionOrderDelivery = s.order ? "J" : "N";
    h.reference15 = Fit("REF-456", 15);
    h.packingExport = "J";
    h.logoCode = "2";
    h.certification = "P";
  });
}

// A note head: "P" printed, "T" truck-loaded, "O" of a production order.
inline QString NoteHeadText(const QString& spec, const QString& note, const QString& flags = "T") {
  // With the default flags "T" the note is truck-loaded, not printed and not of a production
  // order; "PT" would make it printed as well.
  return BuiltRecord(kDeliveryNoteHeadLength, QEM_FSHD_Unpack, QEM_FSHD_Pack, [&] {
    QEM_FSHD_Clear();
    DeliveryNoteHeadRecord& n = QemFshd();
    n.companyCode = "123";
    n.recordKind = "S";
    n.specNumber = spec;
    n.noteNumber = note;
    n.printed = flags.contains('P') ? "J" : "N";
    n.truckLoaded = flags.contains('T') ? "J" : "N";
    n.productionOrderDelivery = flags.contains('O') ? "J" : "N";
    // The day is the note number: note 01 is registered on 20221001 and note 02 on 20221002. A
    // note number therefore needs two digits.
    n.registrationDate = "202210" + note.right(2);
    // The codes and texts differ from those in NoteSpecText(): terms 2 against 1, incoterms 1
    // against A, "NOT 01" against "HUS 7". A value on the form thus shows which record it came
    // from.
    n.deliveryTermsCode = "2";
    n.deliveryModeCode = "1";
    n.incotermsCode = "1";
    n.goodsRequirementCode = "3";
    n.goodsRequirementText = Fit("Gammal text", 41);
    n.deliveryIdentity = Fit("NOT " + note, 25);
    n.count = "  4";
    n.printDate = "20221010";
  });
}

class NoteTest : public FrameTest {
 protected:
  static inline const QString kLinkArea = "C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT";
  static inline const QString kHeads = NoteDataFile("\\QEM\\QEM-LSHD.BTR");
  static inline const QString kNotes = NoteDataFile("\\QEM\\QEM-FSHD.BTR");

  void TearDown() override {
    // The frame holds a plain pointer to the form, so it is cleared before the form is destroyed;
    // the base class is torn down last, when no form is left.
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  void Fresh() {
    // Runs the teardown and setup by hand, which gives new files and no form. References from an
    // earlier Start() are no longer valid. The ended count goes back to 0, since Start() reads it
    // to decide whether the window is to be activated.
    TearDown();
    SetUp();
    ended = 0;
  }

  void BuildData(const QList<NoteSpec>& specs, const QStringList& notes, bool incoterms = true) {
    struct File {
      const char* tail;
      int recordLength, keyLength;
    };
    // Every file in the table is created, and one that the loop below has no records for is
    // created empty. A file that the programs open has to be listed here even if no test fills it.
    const File files[] = {
        {"\\SYS\\SYS-FRTG.BTR", kCompanyRecordLength, 3},
        {"\\MOF\\MOF-DATA.BTR", kShippingCodeRecordLength, kShippingCodeKeyLength},
        {"\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength},
        {"\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength},
        {"\\QEM\\QEM-ARHD.BTR", kCallOffHeadRecordLength, kCallOffHeadKeyLength},
        {"\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength},
        {"\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength},
        {"\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength},
        {"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength},
        {"\\QEM\\QEM-LSPI.BTR", kSpecIndexRecordLength, kSpecIndexKeyLength},
        {"\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength},
        {"\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength},
        {"\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength},
        {"\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength},
        // What a deleted note's packages are taken off on the contract side.
        {"\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength, kContractPositionKeyLength},
        {"\\QEM\\QEM-KTLF.BTR", kContractLengthRecordLength, kContractLengthKeyLength},
        {"\\QEM\\QEM-ARPD.BTR", kCallOffPositionRecordLength, kCallOffPositionKeyLength},
        {"\\QEM\\QEM-ARLF.BTR", kCallOffLengthRecordLength, kCallOffLengthKeyLength},
        {"\\QEM\\QEM-KTVP.BTR", kContractPriceRecordLength, kContractPriceKeyLength},
        {"\\QEM\\QEM-LSLF.BTR", kSpecLengthRecordLength, kSpecLengthKeyLength},
        {"\\WUT\\WUT-KAPS.BTR", kContractPackageRecordLength, kContractPackageKeyLength},
        // The customer registrations a deleted note's customer-bound packages lose.
        {"\\QEM\\QEM-KIPR.BTR", kCustomerBoundRecordLength, kCustomerBoundKeyLength},
    };
    for (const File& f : files) {
      const QString tail = f.tail;
      QStringList records;
      // Records are chosen by file name, so the name must match the table's. Specifications come
      // as NoteSpec values and are built here, while note heads are passed as finished texts.
      if (tail.endsWith("SYS-FRTG.BTR")) records << CompanyText();
      else if (tail.endsWith("MOF-DATA.BTR")) records << Codes(incoterms);
      else if (tail.endsWith("QEM-LSHD.BTR"))
        for (const NoteSpec& s : specs) records << NoteSpecText(s);
      else if (tail.endsWith("QEM-KTHD.BTR")) records << ContractText();
      else if (tail.endsWith("QEM-ARHD.BTR")) records << CallOffText();
      else if (tail.endsWith("YAF-KUND.BTR")) records << CustomerText(incotermSwitch);
      else if (tail.endsWith("YAF-XTRA.BTR")) records << ExtraText();
      else if (tail.endsWith("QEM-FSHD.BTR")) records << notes;
      ws->CreateDataFile(NoteDataFile(f.tail), f.recordLength, f.keyLength, records);
    }
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\LANGUAGE.DAT", {"SVENSKA", "ENGELSKA"});
    for (const char* program : {"VEK00104", "VEK00106", "VEK00202", "VEK00204"}) {
      const QString path = QString("C:\\VEKPROG\\VEK\\") + program + ".EXE";
      ws->WriteBytes(path, "#!/bin/sh\nexit 0\n");
      QFile::setPermissions(ws->Host(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  // Stored in the customer's packingExport. Change it before BuildData(), which writes the
  // customer. It is separate from the incoterms argument there, which decides whether the two ICT
  // codes exist at all.
  QString incotermSwitch = "J";

  static QString Code(const QString& key, const QString& name) {
    // The key stands at column 1 and the name at 17, fitted to 20 characters.
    return RecordText(kShippingCodeRecordLength, {{1, key}, {17, Fit(name, 20)}});
  }
  static QStringList Codes(bool incoterms) {
    // The keys end in the code that the heads carry: the note head's goods requirement 3 has the
    // two text lines G113 and G213, and the incoterms 1 and A have ICT1 and ICTA.
    QStringList codes{Code("LV11", "Fritt levererat"), Code("LV12", "Fritt kaj"),   Code("LS11", "Bil"),
                      Code("LS12", "Tag"),             Code("G113", "Torkat virke"), Code("G213", "enligt avtal")};
    if (incoterms) codes << Code("ICT1", "EXW Ex Works") << Code("ICTA", "FCA Free Carrier");
    return codes;
  }
  static QString CompanyText() {
    return BuiltRecord(kCompanyRecordLength, SYS_FRTG_Unpack, SYS_FRTG_Pack, [] {
      SYS_FRTG_Clear();
      CompanyRecord& r = SysFrtg();
      r.companyCode = "123";
      r.companyName = Fit(QString::fromUtf8("Norrsågen AB"), 25);
      r.productCodeSwitch = "J";
      r.countryCodeSwitch = "J";
      // The two lengths agree with the customer used throughout: group 100 has 3 digits and
      // identity 000101 has 6.
      r.groupLengthDigit = "3";
      r.identityLengthDigits = "06";
      r.logoCode = "3";
      r.yesNo370 = "J";
    });
  }
  static QString CustomerText(const QString& incotermSwitch) {
    // The switch is a parameter because a static function cannot read the member of the same name;
    // other fixtures can call it with a value of their own.
    return BuiltRecord(kCustomerRecordLength, YAF_KUND_Unpack, YAF_KUND_Pack, [&] {
      CustomerRecord& k = YafKund();
      k.companyCode = "123";
      k.countryCode = "SE";
      k.customerGroup = "100";
      k.customerIdentity = Fit("000101", 15);
      k.name = Fit("Bygg AB", 30);
      k.streetAddress = Fit("Hamngatan 4", 25);
      k.postalTown = Fit(QString::fromUtf8("903 21 UMEÅ"), 25);
      k.languageCode = "1";
      k.status = "N";
      k.packingExport = incotermSwitch;
    });
  }
  static QString ExtraText() {
    return BuiltRecord(kCustomerExtraRecordLength, YAF_XTRA_Unpack, YAF_XTRA_Pack, [] {
      YAF_XTRA_Clear();
      CustomerExtraRecord& x = YafXtra();
      // The same company, country, group and identity as in CustomerText(); they must stay equal
      // for the extra record to belong to that customer.
      x.companyCode = "123";
      x.countryCode = "SE";
      x.customerGroup = "100";
      x.customerIdentity = Fit("000101", 15);
    });
  }
  static QString ContractText() {
    return BuiltRecord(kContractHeadRecordLength, QEM_KTHD_Unpack, QEM_KTHD_Pack, [] {
      ContractHeadRecord& c = QemKthd();
      c.companyCode = "123";
      c.recordKind = "K";
      c.contractNumber = "004500";
      c.buyerReference = Fit("Bron i Norrby", 15);
      c.callOffFlag = "J";
    });
  }
  static QString CallOffText() {
    return BuiltRecord(kCallOffHeadRecordLength, QEM_ARHD_Unpack, QEM_ARHD_Pack, [] {
      // Company, kind A, contract and call-off number match what NoteSpecText() gives a
      // specification on the contract side.
      CallOffHeadRecord& a = QemArhd();
      a.companyCode = "123";
      a.recordKind = "A";
      a.contractNumber = "004500";
      a.callOffNumber = "001";
      a.callOffValue = "243";
    });
  }

  VEK00105::MASTER& Start(bool contract, const QString& parameter = "000456") {
    const QString name = contract ? "VEK00203" : "VEK00105";
    // The program name is set and the globals initialised before the link area is filled, so that
    // the initialisation cannot undo the values below.
    AUTOLOAD_SetProgramName(name);
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = contract ? "VEK00202" : "VEK00104";
    r.programToStart = name;
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "123";
    r.parameter = Fit(parameter, 60);
    r.returnCode = "U";
    r.homeProgram = "VEK00102";
    short status = 0;
    LINKAREA_Write(status);
    EXPECT_EQ(status, 0);
    // The link area is emptied once it is written, so whatever the form knows about its caller it
    // must have read from the file. The reference r sees the empty record from here on.
    LinkArea() = LinkAreaRecord();
    form_ = std::make_unique<VEK00105::MASTER>(VEK00105::SideOf(name));
    // Set before Form_Load(), so that frame code running during the load has a form to work on.
    Frame().master = form_.get();
    form_->Form_Load();
    // A form that ended during its load is left alone. Otherwise the window must be active, since
    // Qt gives focus events only to widgets of the active window. The wait is at most two seconds
    // and its result is not checked.
    if (ended == 0 && !form_->isActiveWindow()) {
      form_->activateWindow();
      (void)QTest::qWaitForWindowActive(form_.get(), 2000);
    }
    return *form_;
  }

  struct HandedOver {
    QString program, parameter, line4;
  };
  HandedOver ReadHandOver() const {
    const QStringList lines = ws->ReadLines(kLinkArea);
    // Fewer than four lines gives three empty strings instead of reading past the end.
    if (lines.size() < 4) return {};
    // Cut() counts columns from 1 but mid() from 0: the program is columns 27 to 34 of the first
    // line, while the last value begins at the ninth character of the fourth line and stops before
    // the first slash.
    return {Cut(lines[0], 27, 8), Cut(lines[2], 4, 60), lines[3].mid(8).section('/', 0, 0)};
  }
  static QString Note(const QString& key) {
    // The key may be just a beginning; the first record that starts with it is returned. An empty
    // string means there is none, which is how a test sees that a note is gone.
    for (const QString& r : StoredRecords(kNotes))
      if (r.startsWith(key)) return r;
    return QString();
  }

  // The fixture owns the form; Start() returns a reference to it and gives the frame a plain
  // pointer. A new Start() replaces the form, which ends earlier references.
  std::unique_ptr<VEK00105::MASTER> form_;
};

}  // namespace vek::test
