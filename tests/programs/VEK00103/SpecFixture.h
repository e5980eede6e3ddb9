/*
 * Builds the records a specification form needs, stores them on the test workstation and loads the
 * form on them. A test first sets switches such as taxCode or extraCertification, then calls
 * BuildData and then Start; after an action, ReadHandOver tells what was passed on. The record
 * texts are made through Built, which works on one shared buffer and on the global record of each
 * module. Customer 000101 of company 001 runs through heads, contracts and customer records, so
 * that lookups from one file to another succeed.
 */
#pragma once
// A workstation for the delivery specification programs: every data file both builds open,
// a company, one customer with its extra record, two contracts (with and without call-offs),
// and the specification and delivery-note heads a test gives; the hand-over file as the
// selection programs write it; stand-ins for the programs the form starts.
#include <QFile>
#include <QMap>
#include <QTest>
#include <QStringList>
#include <functional>
#include <memory>

#include "frame/BTRCHANL.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "programs/VEK00103/MASTER.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KIPR.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSAI.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKA.h"
#include "records/QEM/QEM_LSKI.h"
#include "records/QEM/QEM_LSLF.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/PackageRecord.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "frame/AUTOLOAD.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {

// tail is the path in the form DataFile takes. The lengths come from constants shared with the
// record texts, so file and records stay in step.
struct SpecFile {
  const char* tail;
  int recordLength;
  int keyLength;
};

// Every file of both builds, in VEK00201's channel order.
inline const QList<SpecFile>& SpecFiles() {
  static const QList<SpecFile> files = {
      {"\\SYS\\SYS-FRTG.BTR", kCompanyRecordLength, 3},
      {"\\MOF\\MOF-DATA.BTR", kShippingCodeRecordLength, kShippingCodeKeyLength},
      {"\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength},
      {"\\QEM\\QEM-ARHD.BTR", kCallOffHeadRecordLength, kCallOffHeadKeyLength},
      {"\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength},
      {"\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength},
      {"\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength},
      {"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength},
      {"\\QEM\\QEM-LSPI.BTR", kSpecIndexRecordLength, kSpecIndexKeyLength},
      {"\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength},
      {"\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength},
      {"\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength},
      {"\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength},
      {"\\QEM\\QEM-LSKA.BTR", kSpecContractLinkLength, kSpecContractLinkKeyLength},
      {"\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength},
      {"\\QEM\\QEM-LSAP.BTR", kDeliverySpecArticleLength, kDeliverySpecArticleKeyLength},
      {"\\QEM\\QEM-LSAI.BTR", kQemLsaiRecordLength, kQemLsaiKeyLength},
      {"\\QEM\\QEM-LSLF.BTR", kSpecLengthRecordLength, kSpecLengthKeyLength},
      {"\\QEM\\QEM-LSKI.BTR", kSpecCustomerIndexLength, kSpecCustomerIndexKeyLength},
      {"\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength, kContractPositionKeyLength},
      {"\\QEM\\QEM-ARPD.BTR", kCallOffPositionRecordLength, kCallOffPositionKeyLength},
      // Opened by the customer side's deletion for the customer-bound packages it returns.
      {"\\QEM\\QEM-KIPR.BTR", kCustomerBoundRecordLength, kCustomerBoundKeyLength},
  };
  return files;
}

inline QString DataFile(const char* tail) { return Workstation::DataPath(tail); }

// A record built through its module: a blank buffer unpacked, filled, packed.
template <class Fill>
QString Built(int length, void (*unpack)(), void (*pack)(), Fill fill) {
  // Unpacking a blank buffer wipes what an earlier build left in the module's global record, so a
  // field that fill does not set stays blank. For that reason fill must not build another record
  // of the same module, which would reset the fields set so far.
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  unpack();
  fill();
  pack();
  // The buffer has one size for all records, so the result is cut to the length of this one.
  return RecordBuffer().left(length);
}

// Tests give the first members in braces and leave the rest to the defaults, so the order of the
// members matters. The blanks in contract and callOff have the full field widths and mean that
// there is none.
struct SpecHead {
  QString number;
  QString contract = "      ";
  QString callOff = "   ";
  QString date = "20221001";
  QString flags;  // letters: P printed, T truck-loaded, I invoiced, O production order, K contract flag,
                  // C customer flag, B and 2 invoice states
  QString customer = "000101";
  QString split = "N", certification = "N", activation = "N", logo = "0";
};

inline QString SpecHeadText(const SpecHead& s) {
  return Built(kDeliverySpecHeadLength, QEM_LSHD_Unpack, QEM_LSHD_Pack, [&] {
    DeliverySpecHeadRecord& h = QemLshd();
    h.companyCode = "001";
    h.recordKind = "S";
    h.specNumber = s.number;
    h.contractNumber = s.contract;
    h.callOffNumber = s.callOff;
    h.customerCountry = "  ";
    h.customerGroup = "   ";
    h.customerIdentity = Fit(s.customer, 15);
    h.registrationDate = s.date;
    h.customerName = Fit("Bygg AB", 30);
    // A letter turns its field to J and its absence to N: "PT" gives a head that is printed and
    // truck-loaded but not invoiced.
    h.printed = s.flags.contains('P') ? "J" : "N";
    h.truckLoaded = s.flags.contains('T') ? "J" : "N";
    h.invoiced = s.flags.contains('I') ? "J" : "N";
    h.invoiceNumber = s.flags.contains('I') ? "000077" : "      ";
    h.productionOrderDelivery = s.flags.contains('O') ? "J" : "N";
    h.productionOrderNumber = s.flags.contains('O') ? "004711" : "      ";
    h.contractDelivery = s.flags.contains('K') ? "J" : "N";
    // C the customer flag, B and 2 the two invoice-state flags (left as they are otherwise).
    if (s.flags.contains('C')) h.customerDelivery = "J";
    if (s.flags.contains('B')) h.posted = "J";
    if (s.flags.contains('2')) h.invoiceState2 = "J";
    h.severalNotes = s.split;
    h.certification = s.certification;
    h.certificationActive = s.activation;
    h.logoCode = s.logo;
    // Each head gets a reference of its own, REF-000030 for 000030, so a test can see that a save
    // kept it.
    h.reference15 = Fit("REF-" + s.number, 15);
  });
}

// Sets the key and the production order flag. For specification 000030 and note 00 the key reads
// 001S00003000.
inline QString NoteText(const QString& spec, const QString& note, bool productionOrder = false) {
  return Built(kDeliveryNoteHeadLength, QEM_FSHD_Unpack, QEM_FSHD_Pack, [&] {
    QEM_FSHD_Clear();
    DeliveryNoteHeadRecord& n = QemFshd();
    n.companyCode = "001";
    n.recordKind = "S";
    n.specNumber = spec;
    n.noteNumber = note;
    n.productionOrderDelivery = productionOrder ? "J" : "N";
  });
}

inline QString ContractText(const QString& number, const QString& callOffs, const QString& certification = "P",
                            const QString& claim = "J", bool deliveryAddress = false) {
  return Built(kContractHeadRecordLength, QEM_KTHD_Unpack, QEM_KTHD_Pack, [&] {
    ContractHeadRecord& c = QemKthd();
    c.companyCode = "001";
    c.recordKind = "K";
    c.contractNumber = number;
    c.customerCountry = "  ";
    c.customerGroup = "   ";
    c.customerIdentity = Fit("000101", 15);
    c.contractDate = "20220901";
    c.buyerReference = Fit("Bron i Norrby", 15);
    c.certificationCode = certification;
    c.certificationClaim = claim;
    c.callOffFlag = callOffs;
    // Leaves only the lambda; Built still packs the record, with the delivery address not filled
    // in.
    if (!deliveryAddress) return;
    c.deliveryName = Fit("Arbetsplats Norrby", 30);
    c.deliveryLine1 = Fit("Bron", 25);
    c.deliveryPostTown = Fit("903 30 NORRBY", 25);
    c.deliveryCountry = Fit("SVERIGE", 20);
    c.text854 = Fit(QString::fromUtf8("MÄRKNING 4500"), 25);
  });
}

inline QString CallOffText(const QString& contract, const QString& callOff) {
  return Built(kCallOffHeadRecordLength, QEM_ARHD_Unpack, QEM_ARHD_Pack, [&] {
    CallOffHeadRecord& a = QemArhd();
    a.companyCode = "001";
    a.recordKind = "A";
    a.contractNumber = contract;
    a.callOffNumber = callOff;
    a.callOffValue = "243";
  });
}

class SpecTest : public FrameTest {
 protected:
  static inline const QString kLinkArea = "C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT";
  static inline const QString kHeads = DataFile("\\QEM\\QEM-LSHD.BTR");
  static inline const QString kCompanyFile = DataFile("\\SYS\\SYS-FRTG.BTR");

  void TearDown() override {
    // The frame holds a plain pointer to the form, so it is cleared before the form goes. The base
    // fixture is taken down last.
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }

  // The data files; heads and notes as given, the company's last number as given.
  void BuildData(const QList<SpecHead>& heads, const QStringList& notes = {}, const QString& lastNumber = "000010",
                 const QString& missing = QString()) {
    for (const SpecFile& f : SpecFiles()) {
      // Compared with the whole tail, such as \QEM\QEM-LSHD.BTR. That file is then not created at
      // all, whereas a file with no records is created empty.
      if (missing == f.tail) continue;
      QStringList records;
      const QString tail = f.tail;
      // Standing content by file. Contract 004500 has call-offs, and 001 exists for it; 004600 has
      // flag N and no call-off record.
      if (tail.endsWith("SYS-FRTG.BTR")) records << CompanyText(lastNumber);
      else if (tail.endsWith("YAF-KUND.BTR")) records << CustomerText();
      else if (tail.endsWith("YAF-XTRA.BTR")) records << ExtraText();
      else if (tail.endsWith("QEM-KTHD.BTR"))
        records << ContractText("004500", "J", "P", "J", contractAddress) << ContractText("004600", "N", "X", "J");
      else if (tail.endsWith("QEM-ARHD.BTR")) records << CallOffText("004500", "001");
      else if (tail.endsWith("QEM-LSHD.BTR"))
        for (const SpecHead& h : heads) records << SpecHeadText(h);
      else if (tail.endsWith("QEM-FSHD.BTR")) records << notes;
      else if (tail.endsWith("MOF-DATA.BTR")) records << ShippingCodes();
      // Keys are matched against the end of the path, so a bare file name is enough. These records
      // follow the standing ones and can also fill a file that has none.
      for (auto it = moreRecords.cbegin(); it != moreRecords.cend(); ++it)
        if (tail.endsWith(it.key())) records << it.value();
      ws->CreateDataFile(DataFile(f.tail), f.recordLength, f.keyLength, records);
    }
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\LANGUAGE.DAT", {"SVENSKA", "ENGELSKA"});
    for (const char* program : {"VEK00102", "VEK00200", "VEK00205", "VEK00104", "VEK00202", "VEK001LA", "VEK002LA"}) {
      const QString path = QString("C:\\VEKPROG\\VEK\\") + program + ".EXE";
      // A script that ends at once with success, so a start of the next program succeeds and does
      // nothing. It needs the execute right set below to be started at all.
      ws->WriteBytes(path, "#!/bin/sh\nexit 0\n");
      QFile::setPermissions(ws->Host(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }

  static QString CompanyText(const QString& lastNumber) {
    return Built(kCompanyRecordLength, SYS_FRTG_Unpack, SYS_FRTG_Pack, [&] {
      SYS_FRTG_Clear();
      CompanyRecord& r = SysFrtg();
      r.companyCode = "001";
      r.companyName = Fit(QString::fromUtf8("Norrsågen AB"), 25);
      r.productCodeSwitch = "J";
      r.countryCodeSwitch = "N";
      r.groupLengthDigit = "0";
      r.identityLengthDigits = "06";
      r.logoCode = "3";
      r.yesNo370 = "J";
      // New numbers count on from this one: 000010 makes the next specification 000011.
      r.lastSpecNumber = lastNumber;
    });
  }
  // The customer's tax ("MVS") and currency ("VK") codes; the tax code only while taxCode is on.
  QStringList ShippingCodes() const {
    // The key is the kind followed by the code: VK plus country SE, MVS plus tax code 1.
    // CustomerText gives the customer that same SE and 1, so a change on one side has to be made
    // on the other.
    auto code = [](const QString& key, const QString& value, const QString& currency) {
      return Built(kShippingCodeRecordLength, MOF_DATA_Unpack, MOF_DATA_Pack, [&] {
        ShippingCodeRecord& r = MofData();
        r.codeKey = key;
        r.value = value;
        r.currencyCode = currency;
        r.name = Fit("Kod " + key, 20);
      });
    };
    QStringList records{code("VKSE", "1.00000", "SEK")};
    if (taxCode) records << code("MVS1", "0025.00", "   ");
    return records;
  }
  bool taxCode = true;
  bool contractAddress = false;  // contract 004500 with a delivery address of its own
  // Further records by file name ("QEM-LSPD.BTR"), written with the rest.
  QMap<QString, QStringList> moreRecords;
  // Certification code for the customer's extra record, read when BuildData runs, so it has to be
  // set before that.
  QString extraCertification = "N";

  // Company, blank country and group, and the identity padded to 15 have to agree with the heads,
  // the contracts and the default hand-over, or the customer is not found.
  static QString CustomerText() {
    return Built(kCustomerRecordLength, YAF_KUND_Unpack, YAF_KUND_Pack, [] {
      CustomerRecord& k = YafKund();
      k.companyCode = "001";
      k.countryCode = "  ";
      k.customerGroup = "   ";
      k.customerIdentity = Fit("000101", 15);
      k.name = Fit("Bygg AB", 30);
      k.address1 = Fit("Box 1", 25);
      k.postalTown = Fit("903 21 UMEÅ", 25);
      k.countryName = Fit("SVERIGE", 20);
      k.languageCode = "0";
      k.priceClass = "2";
      k.status = "N";
      k.specByLength = "N";
      k.specCountryCode = "SE";
      k.taxCode = "1";
      k.currencyCountry = "SE";
      k.packingExport = "J";
    });
  }
  QString ExtraText() const {
    return Built(kCustomerExtraRecordLength, YAF_XTRA_Unpack, YAF_XTRA_Pack, [this] {
      YAF_XTRA_Clear();
      CustomerExtraRecord& x = YafXtra();
      x.companyCode = "001";
      x.countryCode = "  ";
      x.customerGroup = "   ";
      x.customerIdentity = Fit("000101", 15);
      x.specText1 = Fit("Text ett", 50);
      x.specText3 = Fit("Text tre", 50);
      x.certificationCode = extraCertification;
      // Any code but N comes with an active certification: P gives flag J.
      x.certificationFlag = extraCertification == "N" ? "N" : "J";
      x.logoCode = "2";
      x.quantityUnit = "7";
      x.priceUnit = "3";
    });
  }

  // The hand-over file as the selection program writes it.
  void WriteHandOver(bool contract, const QString& parameter, const QString& line4 = "REF 1") {
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = contract ? "VEK00200" : "VEK00102";
    r.programToStart = contract ? "VEK00201" : "VEK00103";
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "001";
    // The parameter fills 60 columns whatever its length; ReadHandOver cuts the same 60 back out.
    r.parameter = Fit(parameter, 60);
    r.parameterKind = "Q";
    r.returnCode = "U";
    r.homeProgram = "VEK00102";
    r.extraParameter = line4;
    short status = 0;
    LINKAREA_Write(status);
    // A failure leaves this function but not Start, which still goes on to create the form.
    ASSERT_EQ(status, 0);
    // The global record is emptied once the file is written, so what the form finds there has to
    // come from reading the file.
    LinkArea() = LinkAreaRecord();
  }

  // Name, globals and hand-over file come before the form, and the frame knows the form before
  // Form_Load runs. The returned reference is good until the next Start or TearDown.
  VEK00103::MASTER& Start(bool contract, const QString& parameter = QString()) {
    AUTOLOAD_SetProgramName(contract ? "VEK00201" : "VEK00103");
    AUTOLOAD_InitGlobals();
    // A null parameter selects the default: contract 004500 with call-off 001, or five blanks for
    // country and group before customer 000101. An empty string that is not null is passed on as
    // it is.
    WriteHandOver(contract, parameter.isNull() ? (contract ? QString("004500001") : QString("     000101")) : parameter);
    form_ = std::make_unique<VEK00103::MASTER>(VEK00103::SideOf(contract ? "VEK00201" : "VEK00103"));
    Frame().master = form_.get();
    form_->Form_Load();
    // A form started right after another one closed may not be the active window yet; its
    // focus handlers run once it is.
    if (ended == 0 && !form_->isActiveWindow()) {
      // A form that ended itself while loading is not waited for. The wait lasts at most two
      // seconds and its result is ignored, so a window that stays inactive shows up in the test's
      // focus checks.
      form_->activateWindow();
      (void)QTest::qWaitForWindowActive(form_.get(), 2000);
    }
    return *form_;
  }

  // Line 1 27:8 program to start, line 3 4:60 parameter and 64:1, line 4 from column 9.
  struct HandedOver {
    QString program, parameter, kind, line4;
  };
  HandedOver ReadHandOver() const {
    const QStringList lines = ws->ReadLines(kLinkArea);
    // Too few lines give empty strings, so the test's comparison fails instead of an index running
    // past the end.
    if (lines.size() < 4) return {};
    return {Cut(lines[0], 27, 8), Cut(lines[2], 4, 60), Cut(lines[2], 64, 1), lines[3].mid(8).section('/', 0, 0)};
  }

  // Start assigns a new form here, which is built before the old one is destroyed.
  std::unique_ptr<VEK00103::MASTER> form_;
};

}  // namespace vek::test
