/*
 * Runs the form inside the test process on files written afresh: records are packed by their own
 * modules, stored, and read back once the form has saved. A test calls BuildData first and Start
 * after it, since loading the form reads those files and the hand-over. Stored and ReadHandOver
 * then show what was left behind. The record buffer, the module records, the link area and
 * Frame().master are global, so records are built one at a time and a test with several rounds
 * must call Fresh between them.
 */
#pragma once
// A workstation for the delivery-details programs: every file both builds open, company 123,
// its customer 000101 (language 1) with the extra record, contract 004500 with call-off 001,
// specification 000456 as a test gives it, the shipping codes of the lists and goods texts, and
// the hand-over file as the program before them writes it.
#include <QFile>
#include <QStringList>
#include <QTest>
#include <memory>

#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "programs/VEK00104/MASTER.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {

// A record built through its module: a blank buffer unpacked, filled, packed.
template <class Fill>
QString DetailsRecord(int length, void (*unpack)(), void (*pack)(), Fill fill) {
  // The buffer and the module's record are shared by all records of a kind. Unpacking blanks wipes
  // what an earlier record left, so fill needs to set only the fields that matter; after packing,
  // the buffer is cut to the record's own length.
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  unpack();
  fill();
  pack();
  return RecordBuffer().left(length);
}

// Specification 000456 of customer SE 100 000101; on the contract side contract 004500,
// call-off 001. Its stored details as given.
struct DetailsSpec {
  bool contract = false;
  QString split = "N";
  // An empty value and a blank are the same here, as both are padded to one character. Of the
  // Incoterm codes only A gets a term, FCA; any other leaves the term blank.
  QString term = "1", mode = "1", incoterm = "A", goods = "N";
  QString callOffFlag = "J";  // of the contract head
  QString language = "1";     // of the customer
  QString qarex = "J";        // the customer's 408:1
  // False leaves the file in place but empty, so the program finds no head rather than no file.
  bool head = true;           // the specification head stored at all
};

class DetailsTest : public FrameTest {
 protected:
  static inline const QString kLinkArea = "C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT";
  static inline const QString kHeads = Workstation::DataPath("\\QEM\\QEM-LSHD.BTR");
  static inline const QString kNotes = Workstation::DataPath("\\QEM\\QEM-FSHD.BTR");

  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  // Gives a loop inside one test the state of a new test by running the teardown and setup by
  // hand. It destroys the form, so references from an earlier Start must not be used after it.
  void Fresh() {
    TearDown();
    SetUp();
    ended = 0;
  }

  // The head as it was before the program ran. Its texts, user and date differ on purpose from
  // what a save writes, so a field that was not rewritten can be told from one that was.
  static QString SpecText(const DetailsSpec& s) {
    return DetailsRecord(kDeliverySpecHeadLength, QEM_LSHD_Unpack, QEM_LSHD_Pack, [&] {
      DeliverySpecHeadRecord& h = QemLshd();
      h.companyCode = "123";
      h.recordKind = "S";
      h.specNumber = "000456";
      h.contractNumber = s.contract ? "004500" : "999999";  // a customer head may carry junk here
      h.callOffNumber = s.contract ? "001" : "999";
      h.customerCountry = "SE";
      h.customerGroup = "100";
      h.customerIdentity = Fit("000101", 15);
      h.registrationDate = "20221001";
      h.deliveryDate = "20221002";
      h.deliveryWeek = "39";
      h.deliveryName = Fit("Bygg AB", 30);
      h.deliveryLine1 = Fit("Box 1", 25);
      h.deliveryLine2 = Fit("Hamnen", 25);
      h.deliveryLine3 = Fit("Kaj 3", 25);
      h.deliveryLine4 = Fit(QString::fromUtf8("903 21 UMEÅ"), 25);
      h.deliveryCountry = Fit("SVERIGE", 20);
      h.goodsRequirementCode = Fit(s.goods, 1);
      // Only code 3 comes with a stored text; the goods pad test uses it to see that the form
      // shows the head's own text at first.
      h.goodsRequirementText = Fit(s.goods == "3" ? "Torkat virke enligt avtal" : "", 41);
      h.deliveryTermsCode = Fit(s.term, 1);
      h.deliveryTermsText = Fit("Gammalt villkor", 20);
      h.deliveryModeCode = Fit(s.mode, 1);
      h.deliveryModeText = Fit(QString::fromUtf8("Gammalt sätt"), 20);
      h.incotermsCode = Fit(s.incoterm, 1);
      h.incotermsTerm = s.incoterm == "A" ? "FCA" : "   ";
      h.documentText1 = Fit("Text ett", 50);
      h.documentText2 = Fit(QString::fromUtf8("Text två"), 50);
      h.deliveryIdentity = Fit("HUS 7", 25);
      h.severalNotes = Fit(s.split, 1);
      h.reference12 = Fit("R12", 12);
      h.reference10 = Fit("R10", 10);
      h.reference15 = Fit("Villa Sol", 15);
      h.contractDelivery = s.contract ? "J" : "N";
      h.productionOrderDelivery = "N";
      h.customerDelivery = s.contract ? "N" : "J";
      h.certification = "P";
      h.userSignature = "XX  ";
      h.changeDate = "20200101";
    });
  }
  // The key stands at position 1 and the name at 17, padded to 20. Blanks fill the rest of the
  // record.
  static QString Code(const QString& key, const QString& name) {
    return RecordText(kShippingCodeRecordLength, {{1, key}, {17, Fit(name, 20)}});
  }
  // The last character of a key is the code; for terms, modes and goods the 1 before it is the
  // language. G213 is thus the second goods text of code 3 in language 1. Two gaps matter to the
  // tests: LV10 is missing, so VALFRITT is refused for the terms, and G215 is missing, so digit 5
  // has only half a text. Adding either changes what those tests see.
  static QStringList Codes(bool incoterms) {
    QStringList codes{Code("LV11", "Fritt levererat"),
                      Code("LV12", "Fritt kaj"),
                      Code("LS10", "VALFRITT"),
                      Code("LS11", "Bil"),
                      Code("LS12", QString::fromUtf8("Tåg")),
                      Code("G113", "Torkat virke"),
                      Code("G213", "enligt avtal"),
                      Code("G114", "ABCD"),
                      Code("G214", "EFGH"),
                      Code("G115", "Bara ett")};
    if (incoterms) codes << Code("ICT1", "EXW Ex Works") << Code("ICTA", "FCA Free Carrier");
    return codes;
  }
  // A note that is already stored, with a count, dates and flags that no head supplies. The old
  // name and terms code 2 are there to be overwritten.
  static QString NoteText(const QString& note) {
    return DetailsRecord(kDeliveryNoteHeadLength, QEM_FSHD_Unpack, QEM_FSHD_Pack, [&] {
      QEM_FSHD_Clear();
      DeliveryNoteHeadRecord& n = QemFshd();
      n.companyCode = "123";
      n.recordKind = "S";
      n.specNumber = "000456";
      n.noteNumber = note;
      n.deliveryName = Fit("Gammalt namn", 30);
      n.deliveryTermsCode = "2";
      // Three characters wide with the digit to the right, so the blanks are part of the value
      // that is compared.
      n.count = "  4";
      n.printed = "J";
      n.printDate = "20221010";
      n.carried457 = "20221011";
      n.registrationDate = "20221001";
      n.packingExport = "J";
    });
  }

  // Writes each data file with its record and key length, then the language list and the programs
  // that may be started next. Call it before Start. Notes are empty unless given, and without
  // incoterms the ICT codes are left out.
  void BuildData(const DetailsSpec& s, const QStringList& notes = {}, bool incoterms = true) {
    struct File {
      const char* tail;
      int recordLength, keyLength;
      QStringList records;
    };
    const QString company = DetailsRecord(kCompanyRecordLength, SYS_FRTG_Unpack, SYS_FRTG_Pack, [] {
      SYS_FRTG_Clear();
      CompanyRecord& r = SysFrtg();
      r.companyCode = "123";
      r.companyName = Fit(QString::fromUtf8("Norrsågen AB"), 25);
      r.productCodeSwitch = "J";
      r.countryCodeSwitch = "J";
      r.groupLengthDigit = "3";
      r.identityLengthDigits = "06";
      r.yesNo370 = "J";
    });
    const QString customer = DetailsRecord(kCustomerRecordLength, YAF_KUND_Unpack, YAF_KUND_Pack, [&] {
      CustomerRecord& k = YafKund();
      k.companyCode = "123";
      k.countryCode = "SE";
      k.customerGroup = "100";
      k.customerIdentity = Fit("000101", 15);
      k.name = Fit("Bygg AB", 30);
      k.streetAddress = Fit("Hamngatan 4", 25);
      k.postalTown = Fit(QString::fromUtf8("903 21 UMEÅ"), 25);
      k.languageCode = Fit(s.language, 1);
      k.specCountryCode = "SE";
      k.status = "N";
      k.packingExport = s.qarex;
    });
    const QString extra = DetailsRecord(kCustomerExtraRecordLength, YAF_XTRA_Unpack, YAF_XTRA_Pack, [] {
      YAF_XTRA_Clear();
      CustomerExtraRecord& x = YafXtra();
      x.companyCode = "123";
      x.countryCode = "SE";
      x.customerGroup = "100";
      x.customerIdentity = Fit("000101", 15);
    });
    const QString contract = DetailsRecord(kContractHeadRecordLength, QEM_KTHD_Unpack, QEM_KTHD_Pack, [&] {
      ContractHeadRecord& c = QemKthd();
      c.companyCode = "123";
      c.recordKind = "K";
      c.contractNumber = "004500";
      c.buyerReference = Fit("Bron i Norrby", 15);
      c.callOffFlag = s.callOffFlag;
    });
    const QString callOff = DetailsRecord(kCallOffHeadRecordLength, QEM_ARHD_Unpack, QEM_ARHD_Pack, [] {
      CallOffHeadRecord& a = QemArhd();
      a.companyCode = "123";
      a.recordKind = "A";
      a.contractNumber = "004500";
      a.callOffNumber = "001";
      a.callOffValue = "243";
    });
    // The head and the call-off may be missing, but their files are still created, empty. The
    // call-off record is stored only for flag J, which lets a test prove that it is not read for a
    // contract without call-offs.
    const File files[] = {
        {"\\SYS\\SYS-FRTG.BTR", kCompanyRecordLength, 3, {company}},
        {"\\MOF\\MOF-DATA.BTR", kShippingCodeRecordLength, kShippingCodeKeyLength, Codes(incoterms)},
        {"\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength,
         s.head ? QStringList{SpecText(s)} : QStringList{}},
        {"\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength, {contract}},
        {"\\QEM\\QEM-ARHD.BTR", kCallOffHeadRecordLength, kCallOffHeadKeyLength,
         s.callOffFlag == "J" ? QStringList{callOff} : QStringList{}},
        {"\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength, {customer}},
        {"\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength, {extra}},
        {"\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength, notes},
    };
    for (const File& f : files)
      ws->CreateDataFile(Workstation::DataPath(f.tail), f.recordLength, f.keyLength, f.records);
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\LANGUAGE.DAT", {"SVENSKA", "ENGELSKA"});
    // The programs that can follow are small shell scripts that end at once with status 0. They
    // let a hand-over start something real without reading the hand-over file or changing the
    // data, so the test can look at both afterwards.
    for (const char* program : {"VEK00103", "VEK00105", "VEK00106", "VEK00201", "VEK00203", "VEK00204"}) {
      const QString path = QString("C:\\VEKPROG\\VEK\\") + program + ".EXE";
      ws->WriteBytes(path, "#!/bin/sh\nexit 0\n");
      // Without the execute bit the scripts would be there but could not be started.
      QFile::setPermissions(ws->Host(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }

  // The hand-over as the program before writes it (the delivery address, or the specification).
  static void WriteHandOver(bool contract, const QString& parameter, const QString& callingProgram) {
    const QString name = contract ? "VEK00202" : "VEK00104";
    LinkAreaRecord& r = LinkArea();
    // The record is emptied before it is filled and again after it is written. The form must
    // therefore get its values from the file, as a newly started process would, and cannot find
    // them left in memory.
    r = LinkAreaRecord();
    r.callingProgram = callingProgram;
    r.programToStart = name;
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "123";
    r.parameter = Fit(parameter, 60);
    r.parameterKind = "J";
    r.returnCode = "U";
    r.homeProgram = "VEK00102";
    r.extraParameter = contract ? "004500001" : "";
    short status = 0;
    LINKAREA_Write(status);
    EXPECT_EQ(status, 0);
    r = LinkAreaRecord();
  }

  // The order matters: the program name is set before the globals are initialised, and the
  // hand-over is on disk before Form_Load reads it. The form stays owned by the fixture, so the
  // reference holds until Fresh or TearDown.
  VEK00104::MASTER& Start(bool contract) {
    const QString name = contract ? "VEK00202" : "VEK00104";
    AUTOLOAD_SetProgramName(name);
    AUTOLOAD_InitGlobals();
    WriteHandOver(contract, "000456", contract ? "VEK002LA" : "VEK001LA");
    form_ = std::make_unique<VEK00104::MASTER>(VEK00104::SideOf(name));
    Frame().master = form_.get();
    form_->Form_Load();
    // A start that failed has already ended the program, so there is no window worth waiting for.
    // Otherwise the window is activated, with a wait of at most two seconds, as the focus checks
    // need it.
    if (ended == 0 && !form_->isActiveWindow()) {
      form_->activateWindow();
      (void)QTest::qWaitForWindowActive(form_.get(), 2000);
    }
    return *form_;
  }

  struct HandedOver {
    QString program, parameter, line4, flag64;
  };
  HandedOver ReadHandOver() const {
    const QStringList lines = ws->ReadLines(kLinkArea);
    if (lines.size() < 4) return {};
    return {Cut(lines[0], 27, 8), Cut(lines[2], 4, 60), lines[3].mid(8).section('/', 0, 0), Cut(lines[2], 64, 1)};
  }
  // Gives the first record that starts with the key, or an empty string when there is none; a
  // shorter key would match the first of several records.
  static QString Stored(const QString& file, const QString& key) {
    for (const QString& r : StoredRecords(file))
      if (r.startsWith(key)) return r;
    return QString();
  }

  std::unique_ptr<VEK00104::MASTER> form_;
};

}  // namespace vek::test
