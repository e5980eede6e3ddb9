// The invoice head record, the invoice links and the customer invoice index kept beside it.
#include <QFile>
#include <gtest/gtest.h>
#include <vector>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "records/QEM/QEMXFTKI.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTKI.h"
#include "records/QEM/QEM_FTKP.h"
#include "records/QEM/QEM_NOTE.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Workstation;

namespace {

// The three files are opened on separate channels, and a test creates just those it needs.
const QString kHeadPath = Workstation::DataPath("\\QEM\\QEM-FTHD.BTR");
const QString kLinkPath = Workstation::DataPath("\\QEM\\QEM-FTKP.BTR");
const QString kIndexPath = Workstation::DataPath("\\QEM\\QEM-FTKI.BTR");
constexpr short kHeadChannel = 3;
constexpr short kLinkChannel = 4;
constexpr short kIndexChannel = 5;

// Every position a different character than its neighbours, Swedish letters included.
QString Pattern(int length) {
  const QString alphabet = QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖabcdefghijklmnopqrstuvwxyzåäö0123456789-.,/");
  QString text;
  for (int i = 0; i < length; ++i) text += alphabet[i % alphabet.size()];
  return text;
}

// Reads the file through the record manager and not through the channel under test, so it shows
// what was stored. The bytes are turned from code page 1252 into text, which keeps one character
// per byte and the positions right.
QStringList Dump(const QString& path) {
  QList<QByteArray> bytes;
  QString error;
  // A fatal assertion cannot be used in a function that returns a value, so a failed dump is
  // recorded and the records obtained so far are returned.
  EXPECT_TRUE(rm::DumpRecords(path, &bytes, &error)) << error.toStdString();
  QStringList records;
  for (const QByteArray& b : bytes) records << FromCp1252(b);
  return records;
}

// Tests of the head read a stored record with ReadHead, while tests of the index set the shared
// head with FillHead, as the index routines take their key and stamp from it.
class InvoiceHeadTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
  }

  void Open(void (*open)(short, short&), short channel) {
    short status = 1;
    open(channel, status);
    ASSERT_EQ(status, 0);
  }

  // Reads the head with this record in the file and unpacks it.
  void ReadHead(const QString& record) {
    ws->CreateDataFile(kHeadPath, kInvoiceHeadRecordLength, kInvoiceHeadKeyLength, {record});
    Open(QEM_FTHD_Open, kHeadChannel);
    short result = 1;
    BTRSUBIO_Read(record.left(10), kHeadChannel, 0, 1, result);
    ASSERT_EQ(result, 0);
    QEM_FTHD_Unpack();
  }

  // A head of company 001 for a customer, as the invoice programs leave it.
  static void FillHead(const QString& invoice, const QString& identity) {
    QEM_FTHD_Clear();
    InvoiceHeadRecord& h = QemFthd();
    h.companyCode = "001";
    h.recordKind = "F";
    h.invoiceNumber = invoice;
    h.countryCode = "SE";
    h.customerGroup = "12 ";
    h.customerIdentity = Fit("KUND 7", 15);
    if (!identity.isEmpty()) h.customerIdentity = Fit(identity, 15);
    h.userSignature = "ANNA";
    h.lastChangeDate = "20221019";
  }
};

// Checks the positions of selected fields, then that packing restores the whole record, then that
// clearing blanks it.
TEST_F(InvoiceHeadTest, FieldsSitAtTheirPositionsAndPackWritesBackWhatWasRead) {
  // The pattern is overwritten where it could not come back unchanged. The key is needed for the
  // read, and the unpack replaces unknown values at 856, 986 and 987, so these get values it
  // keeps.
  QString record = Pattern(kInvoiceHeadRecordLength);
  Put(record, 1, 10, "001F000042");
  Put(record, 856, 1, "J");
  Put(record, 986, 2, "FJ");
  ReadHead(record);
  const InvoiceHeadRecord& h = QemFthd();
  const struct {
    const QString* field;
    int pos;
    int width;
  } fields[] = {
      {&h.companyCode, 1, 3},        {&h.recordKind, 4, 1},        {&h.invoiceNumber, 5, 6},
      {&h.countryCode, 26, 2},       {&h.customerIdentity, 31, 15}, {&h.paymentTermsText, 563, 47},
      {&h.paymentTermsDays, 610, 3}, {&h.currencyCode, 619, 2},     {&h.exchangeRate, 621, 7},
      {&h.netOwn, 673, 14},          {&h.roundingCurrency, 757, 6}, {&h.roundingOwn, 763, 6},
      {&h.totalOwn, 783, 14},        {&h.remarkLine, 799, 50},      {&h.sentFlag, 853, 1},
      {&h.changedAfterPrint, 856, 1}, {&h.articleLineCount, 865, 3}, {&h.specSumCount, 869, 3},
      {&h.printedFlag, 881, 1},      {&h.fasAmount, 903, 14},       {&h.postedFlag, 956, 1},
      {&h.bookedFlag, 965, 1},       {&h.printDate, 974, 8},        {&h.certificationCode, 986, 1},
      {&h.certificationClaim, 987, 1}, {&h.userSignature, 988, 4},  {&h.lastChangeDate, 992, 8},
  };
  for (const auto& f : fields) EXPECT_EQ(*f.field, Cut(record, f.pos, f.width)) << f.pos;

  // The buffer is larger than the record. Filling it with a foreign character first shows that
  // packing sets its 999 positions and leaves the rest of the buffer alone.
  RecordBuffer() = QString(kRecordBufferSize, QChar('#'));
  QEM_FTHD_Pack();
  EXPECT_EQ(RecordBuffer().left(kInvoiceHeadRecordLength), record);
  EXPECT_EQ(RecordBuffer().mid(kInvoiceHeadRecordLength), QString(kRecordBufferSize - 999, QChar('#')));

  QEM_FTHD_Clear();
  QEM_FTHD_Pack();
  // The cleared head packs to blanks at 856, 986 and 987 too. The letter N for a blank comes from
  // the unpack, not from clearing.
  EXPECT_EQ(RecordBuffer().left(kInvoiceHeadRecordLength), QString(kInvoiceHeadRecordLength, QChar(' ')));
}

// The changed flag is J or else N. Codes F, B, P and N are kept, others become N, and the claim
// can be J only beside F, B or P: JXJ reads as JNN. Case counts, so jfj reads as NNN.
TEST_F(InvoiceHeadTest, CertificationAndChangedFlagReadAsTheProgramsTakeThem) {
  const struct {
    const char* stored;  // 856, 986, 987
    const char* read;
  } cases[] = {
      {"JFJ", "JFJ"}, {"NBN", "NBN"}, {"JPJ", "JPJ"},
      {"JXJ", "JNN"},  // an unknown code is none, and none claims nothing
      {"JNJ", "JNN"}, {" N ", "NNN"}, {"X  ", "NNN"}, {"jfj", "NNN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    QString record(kInvoiceHeadRecordLength, QChar(' '));
    Put(record, 1, 10, "001F000001");
    Put(record, 856, 1, QString(c.stored).left(1));
    Put(record, 986, 2, QString(c.stored).mid(1));
    ReadHead(record);
    const InvoiceHeadRecord& h = QemFthd();
    EXPECT_EQ(h.changedAfterPrint + h.certificationCode + h.certificationClaim, c.read);
    // The next round creates a file at the same path, so this one must be closed and then removed.
    BTRWRARD_CloseChannel(kHeadChannel);
    QFile::remove(ws->Host(kHeadPath));
  }
}

// Follows the index through a first write, a repeated write, a second customer and two deletes,
// comparing the stored records after the steps.
TEST_F(InvoiceHeadTest, IndexEntryIsWrittenOnceFromTheHeadAndDeletedWithTheInvoice) {
  ws->CreateDataFile(kIndexPath, kCustomerInvoiceIndexRecordLength, kCustomerInvoiceIndexKeyLength);
  Open(QEM_FTKI_Open, kIndexChannel);
  FillHead("000042", "");
  short status = 9;
  QEMXFTKI_WriteEntry(kIndexChannel, status);
  EXPECT_EQ(status, 0);
  // Company 3, country 2, group 3, identity 15, kind 1 and invoice 6 make the 30-character key.
  // The signature and date after it are no part of it, so changing them leads to the same entry.
  const QString entry = "001SE12 " + Fit("KUND 7", 15) + "F000042ANNA20221019";
  EXPECT_EQ(Dump(kIndexPath), QStringList{entry});
  EXPECT_EQ(QemFtki().invoiceNumber, "000042");

  // Saved again by someone else on another day: the first entry stays as it was.
  QemFthd().userSignature = "BERT";
  QemFthd().lastChangeDate = "20221020";
  QEMXFTKI_WriteEntry(kIndexChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Dump(kIndexPath), QStringList{entry});
  // The index record in memory now holds the stored entry, with ANNA, not the stamp of the head
  // that was offered.
  EXPECT_EQ(QemFtki().userSignature, "ANNA");
  EXPECT_TRUE(Shown().isEmpty());

  // The key is the head's customer: another invoice of another customer gets its own entry.
  FillHead("000043", "ANNAN");
  QEMXFTKI_WriteEntry(kIndexChannel, status);
  EXPECT_EQ(Dump(kIndexPath).size(), 2);

  // The head is filled with the first customer again, because the delete takes its key from the
  // head and would otherwise remove the entry of invoice 000043.
  FillHead("000042", "");
  QEMXFTKI_DeleteEntry(kIndexChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Dump(kIndexPath), QStringList{"001SE12 " + Fit("ANNAN", 15) + "F000043ANNA20221019"});

  // Nothing left to delete: status 1 and not a word.
  QEMXFTKI_DeleteEntry(kIndexChannel, status);
  // Status 1 means here that there was no entry. No dialog comes with it, so a caller that takes
  // this as normal can go on in silence.
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(InvoiceHeadTest, IndexEntryInsertThatFailsIsReported) {
  ws->CreateDataFile(kIndexPath, kCustomerInvoiceIndexRecordLength, kCustomerInvoiceIndexKeyLength);
  // The engine answers Insert with 18 and other calls with 0. The open and the search before the
  // insert thus go through, and the failure falls on the insert alone.
  vek::test::FaultyEngine engine([](const std::string& call) { return short(call == "Insert" ? 18 : 0); });
  Open(QEM_FTKI_Open, kIndexChannel);
  FillHead("000042", "");
  short status = 0;
  QEMXFTKI_WriteEntry(kIndexChannel, status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  // Status 18 must reach the user as the text about lacking space, while the caller just gets 1.
  EXPECT_TRUE(Shown()[0].text.contains("p.g.a UTRYMME saknas!"));
  EXPECT_TRUE(Dump(kIndexPath).isEmpty());
}

TEST_F(InvoiceHeadTest, LinkRecordMovesItsFieldsAndNoteFileOpens) {
  ws->CreateDataFile(kLinkPath, kInvoiceLinkRecordLength, kInvoiceLinkKeyLength);
  Open(QEM_FTKP_Open, kLinkChannel);
  // Written as the contract invoicing writes its link: cleared, signature and date, call-off.
  QEM_FTKP_Clear();
  QemFtkp().callOffNumber = "007";
  QemFtkp().userSignature = "ANNA";
  QemFtkp().dateWritten = "20221019";
  QEM_FTKP_Pack();
  short result = 9;
  // The record's own company, kind, order and invoice fields are still blank. The stored record
  // begins with the key passed here, so the write puts it in front of the packed data.
  BTRSUBIO_Write("001K004711000042", kLinkChannel, 1, 1, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(Dump(kLinkPath), QStringList{"001K004711000042007  ANNA20221019"});

  // Cleared so that the values compared below can only come from the read, not from the fields
  // filled before the write.
  QEM_FTKP_Clear();
  BTRSUBIO_Read("001K004711000042", kLinkChannel, 0, 1, result);
  ASSERT_EQ(result, 0);
  QEM_FTKP_Unpack();
  const InvoiceLinkRecord& l = QemFtkp();
  EXPECT_EQ(l.kind + l.orderNumber + l.invoiceNumber + l.callOffNumber + l.spare20 + l.userSignature + l.dateWritten,
            "K004711000042007  ANNA20221019");

  ws->CreateDataFile(Workstation::DataPath("\\QEM\\QEM-NOTE.BTR"), 200, kNoteKeyLength);
  Open(QEM_NOTE_Open, 6);
  // The open has entered the key length in the channel table.
  EXPECT_EQ(Channels()[6].keyLength, kNoteKeyLength);
}

}  // namespace
