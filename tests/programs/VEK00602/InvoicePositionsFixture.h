/*
 * Collects fixed-width records in memory, writes them as data files and runs the MASTER form on
 * them inside the test's own process. SetUp() only fills company, head and records; Start()
 * creates the files in kFiles and then calls Launch(), which passes the input through
 * LINKAREA_Write() and loads the form. Changes to the records therefore count only when made
 * before Start(), while Launch() alone runs the program again on what the previous run stored.
 * After a run, StoredHead() reads the invoice back from its file, and Ran() and HandedOver() tell
 * which program was started and with what.
 */
#pragma once
// A workstation for the customer invoice positions program: company 001, invoice 000124 of
// specification 000100 for customer 000101 in the own currency, the customer and its extra
// record, the currency codes, and stand-ins for the programs it starts. A test changes the
// records before Start().
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <map>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "programs/VEK00602/MASTER.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_BFPD.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_BTVK.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/WaitFor.h"


namespace vek::test {

using vek::VEK00602::MASTER;

inline QString U(const char* text) { return QString::fromUtf8(text); }

// The tail serves twice: Path() turns it into the full data path, and it is the key under which
// the fixture's records map holds the contents of the file.
struct DataFile {
  const char* tail;
  int recordLength;
  int keyLength;
};

// Start() creates these files and no others, so records stored under a tail that is not listed
// here, or is spelled differently, never reach the program.
inline const DataFile kFiles[] = {
    {"\\SYS\\SYS-FRTG.BTR", kCompanyRecordLength, 3},
    {"\\WUT\\WUT-LFID.BTR", kLengthTableRecordLength, kLengthTableKeyLength},
    {"\\MOF\\MOF-DATA.BTR", kShippingCodeRecordLength, kShippingCodeKeyLength},
    {"\\QEM\\QEM-FTHD.BTR", kInvoiceHeadRecordLength, kInvoiceHeadKeyLength},
    {"\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength},
    {"\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength},
    {"\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength},
    {"\\QEM\\QEM-FTPD.BTR", kInvoicePositionRecordLength, kInvoicePositionKeyLength},
    {"\\QEM\\QEM-FTSP.BTR", kInvoiceSpecSumRecordLength, kInvoiceSpecSumKeyLength},
    {"\\QEM\\QEM-FTAP.BTR", kInvoiceArticleLineLength, kInvoiceArticleLineKeyLength},
    {"\\QEM\\QEM-FTAI.BTR", kInvoiceArticleIndexLength, kInvoiceArticleIndexKeyLength},
    {"\\YAF\\YAF-BTVK.BTR", kPaymentTermsRecordLength, kPaymentTermsKeyLength},
    {"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength},
    {"\\QEM\\QEM-LSAP.BTR", kDeliverySpecArticleLength, kDeliverySpecArticleKeyLength},
    {"\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength},
    {"\\QEM\\QEM-KIPN.BTR", kCustomerPackageRecordLength, kCustomerPackageKeyLength},
    {"\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength},
    {"\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength},
    {"\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength},
    {"\\DUQ\\DUQ-ATKL.BTR", kArticleRecordLength, kArticleRecordKeyLength},
    {"\\DUQ\\DUQ-AVID.BTR", kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength},
    {"\\QEM\\QEM-BFPD.BTR", kContractBookingRecordLength, kContractBookingKeyLength},
    {"\\QEM\\QEM-FKFT.BTR", kInvoiceFreeTextRecordLength, kInvoiceFreeTextKeyLength},
    {"\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength},
};

// Company code, five blanks and the customer number padded to 15, 23 characters in all. The part
// after the company code is the same 20 characters the invoice head holds at 26, so the two must
// change together.
inline const QString kCustomerKey = "001     " + Fit("000101", 15);
inline const QString kProgramFolder = "C:\\VEKPROG\\VEK\\";


// An article line of the invoice with its amounts in the invoice currency and the own one.
inline QString ArticleLine(const QString& line, const QString& currencyNet, const QString& ownNet) {
  // Positions count from 1. The key fills 1 to 18, so line must be three characters, such as
  // "001". Each amount must be 14 characters, right-aligned: the currency net ends at 263, just
  // before the own net at 264.
  return RecordText(kInvoiceArticleLineLength,
                    {{1, "001F00012401" + line + "   "}, {197, "ST"}, {250, currencyNet}, {264, ownNet}});
}

// A line of specification 000100. The 25 characters from 19 to 43 ("LIST " and the padded
// "LIST45") equal what follows the company code in an article record's key, so a test that wants
// the article found must store one with that key. Each line holds 120.00 LM and an amount of
// 600.00.
inline QString SpecArticle(const QString& line) {
  return RecordText(kDeliverySpecArticleLength, {{1, "001S00010001" + line + "   "},
                                                 {19, "LIST "},
                                                 {24, Fit("LIST45", 20)},
                                                 {188, "   120.00"},
                                                 {197, "LM"},
                                                 {264, "        600.00"}});
}

class InvoicePositionsFixture : public FrameTest {
 public:
  // Nothing is written to the data files here. Company and head stay apart from the records map so
  // that a test can overwrite single positions in them, or clear the head, before Start() adds
  // them.
  void SetUp() override {
    FrameTest::SetUp();
    company = RecordText(kCompanyRecordLength, {{1, "001"},
                                                {4, U("Norrsågen AB")},
                                                {215, "0"},
                                                {216, "J"},
                                                {217, "J"},
                                                {247, "0"},
                                                {248, "06"},
                                                {303, "5"},
                                                {304, "20"},
                                                {372, "SE"},
                                                {416, "N"},
                                                {465, "J"},
                                                {472, "J"}});
    // The fields depend on other records: 000100 at 11 is the specification whose head is stored
    // below, 26 holds the customer, and SE at 619 goes with the VKSE code record. The rate at 621
    // is seven characters and ends right before SEK at 628.
    head = RecordText(kInvoiceHeadRecordLength, {{1, "001F000124"},
                                                 {11, "000100"},
                                                 {17, "      "},
                                                 {26, "     " + Fit("000101", 15)},
                                                 {46, "20221019"},
                                                 {557, "0"},
                                                 {561, "30"},
                                                 {613, "1"},
                                                 {614, "25.00"},
                                                 {619, "SE"},
                                                 {621, " 1.0000"},
                                                 {628, "SEK"},
                                                 {865, "000"},
                                                 {889, "          0.00"},
                                                 {903, "          0.00"},
                                                 {986, "F"}});
    records["\\YAF\\YAF-KUND.BTR"] << RecordText(kCustomerRecordLength, {{1, kCustomerKey},
                                                                         {24, U("Trä AB")},
                                                                         {289, "SE"},
                                                                         {297, "0"},
                                                                         {308, "0"},
                                                                         {314, "N"},
                                                                         {409, "J"},
                                                                         {457, "J"}});
    // The 0120 at 258 is the only one of the three values from 254 that isn't zero, so a test can
    // tell which of them a label shows.
    records["\\YAF\\YAF-XTRA.BTR"] << RecordText(kCustomerExtraRecordLength,
                                                 {{1, kCustomerKey}, {254, "0000"}, {258, "0120"}, {262, "0000"},
                                                  {308, "3"}, {309, "3"}});
    records["\\QEM\\QEM-LSHD.BTR"] << RecordText(kDeliverySpecHeadLength, {{1, "001S000100"}, {750, "P"}});
    // Currency records are keyed by VK and the two-letter code: VKSE for the own currency and VKDE
    // for a foreign one at 10.5000. A head with another code at 619 finds no record.
    records["\\MOF\\MOF-DATA.BTR"] << RecordText(kShippingCodeRecordLength,
                                                 {{1, "VKDE"}, {5, "10.5000"}, {12, "EUR"}, {37, "E"}})
                                   << RecordText(kShippingCodeRecordLength,
                                                 {{1, "VKSE"}, {5, " 1.0000"}, {12, "SEK"}, {37, "S"}});
    records["\\WUT\\WUT-LFID.BTR"] << RecordText(kLengthTableRecordLength, {{1, "0010"}});
    for (const char* program : {"VEK00601", "VEK000FP", "VEK00603", "VEK00604"}) {
      const QString standIn = kProgramFolder + program + ".EXE";
      ws->WriteBytes(standIn, "#!/bin/sh\ntouch \"$0.ran\"\n");
      QFile::setPermissions(ws->Host(standIn), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  // The frame's pointer is cleared before the form is destroyed, so it never points at a dead
  // form. The form goes before the base class takes down its own set-up.
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }

  static QString Path(const char* tail) { return Workstation::DataPath(tail); }
  // Reads the file rather than the form, so it shows what was really saved. An empty string means
  // that invoice 000124 is not stored.
  static QString StoredHead() {
    for (const QString& r : StoredRecords(Path("\\QEM\\QEM-FTHD.BTR")))
      if (r.startsWith("001F000124")) return r;
    return QString();
  }
  // A started program runs as a process of its own and may leave its mark a little later, hence
  // the wait instead of a single look.
  bool Ran(const char* program) const {
    return WaitFor([&] { return QFileInfo::exists(ws->Host(kProgramFolder + program + ".EXE") + ".ran"); });
  }
  // Reads back the link area that the program wrote for its successor. The one in memory is
  // blanked first, so the values come from the read and not from what the program left there, and
  // is put back afterwards.
  LinkAreaRecord HandedOver() const {
    const LinkAreaRecord own = LinkArea();
    LinkArea() = LinkAreaRecord();
    short status = 0;
    LINKAREA_Read(status);
    const LinkAreaRecord read = LinkArea();
    LinkArea() = own;
    return read;
  }

  // Call it once in a test: it prepends company and head to the lists, so a second call would
  // store them twice. Use Launch() for another run.
  MASTER& Start(const QString& parameter = "000124") {
    records["\\SYS\\SYS-FRTG.BTR"].prepend(company);
    // A cleared head leaves the invoice file without this record, which is how a test gets a
    // missing invoice.
    if (!head.isEmpty()) records["\\QEM\\QEM-FTHD.BTR"].prepend(head);
    // Indexing the map adds an empty list for a tail without records, so such a file exists but is
    // empty.
    for (const DataFile& f : kFiles)
      ws->CreateDataFile(Path(f.tail), f.recordLength, f.keyLength, records[f.tail]);
    return Launch(parameter);
  }

  // The program started again on the files as they are.
  MASTER& Launch(const QString& parameter = "000124") {
    // An earlier form is detached and destroyed, and its data files are closed, before the next
    // one starts, as would happen between two processes.
    if (form_) {
      Frame().master = nullptr;
      form_.reset();
      BTRWRARD_CloseAll();
    }
    AUTOLOAD_SetProgramName("VEK00602");
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK00601";
    r.programToStart = "VEK00602";
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "001";
    // The parameter is padded to 60 characters, the width tests must use when they compare the
    // parameters handed on.
    r.parameter = Fit(parameter, 60);
    r.extraParameter = "000100";
    r.returnCode = " ";
    r.homeProgram = "VEK00000";
    r.returnToProgram = "VEK00000";
    short status = 0;
    LINKAREA_Write(status);
    // Blanked after the write, so the form has to fetch its input itself and can't find it left
    // over in memory.
    LinkArea() = LinkAreaRecord();
    form_ = std::make_unique<MASTER>();
    // The frame must know the form before Form_Load() runs, because the load itself can show
    // messages or end the program.
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }

  // The messages shown so far, mostly to explain a failed check.
  QStringList Texts() const {
    QStringList texts;
    for (const auto& d : Shown()) texts << d.text;
    return texts;
  }

  QString company, head;
  // Keyed by the tails of kFiles. A test appends its own records; the order in a list is the order
  // handed to CreateDataFile().
  std::map<QString, QStringList> records;
  std::unique_ptr<MASTER> form_;
};

}  // namespace vek::test
