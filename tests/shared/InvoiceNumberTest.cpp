// The number of a new invoice: proposed from the company's counter under its lock, asked
// about, written back, then checked against the invoice heads, the ledger and the series.
#include <QFile>
#include <gtest/gtest.h>
#include <string>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/YAF/YAF_FKHD.h"
#include "records/YAF/YAF_NMMR.h"
#include "shared/QEMFTNMR.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/platform/BtrChannel.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FaultyEngine;
using vek::test::FrameTest;
using vek::test::Workstation;

namespace {

const QString kCompanyPath = Workstation::DataPath("\\SYS\\SYS-FRTG.BTR");
const QString kHeadPath = Workstation::DataPath("\\QEM\\QEM-FTHD.BTR");
const QString kLedgerPath = Workstation::DataPath("\\YAF\\YAF-FKHD.BTR");
const QString kSeriesPath = Workstation::DataPath("\\YAF\\YAF-NMMR.BTR");
constexpr short kCompanyChannel = 1;
constexpr short kHeadChannel = 3;
constexpr short kLedgerChannel = 6;
constexpr short kSeriesChannel = 7;

QString Ask(const QString& number) {
  return "Skall DATA-posten '" + number + "' skapas NY till FAKTURA-registret?";
}

// Company 001 with every position filled, the counter at 253:6.
QString Company(const QString& counter) {
  const QString alphabet = QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖabcdefghijklmnopqrstuvwxyzåäö0123456789-.,/");
  QString record;
  for (int i = 0; i < kCompanyRecordLength; ++i) record += alphabet[i % alphabet.size()];
  Put(record, 1, 3, "001");
  Put(record, 253, 6, counter);
  return record;
}

QStringList Dump(const QString& path) {
  QList<QByteArray> bytes;
  QString error;
  EXPECT_TRUE(rm::DumpRecords(path, &bytes, &error)) << error.toStdString();
  QStringList records;
  for (const QByteArray& b : bytes) records << FromCp1252(b);
  return records;
}

class InvoiceNumberTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
  }

  // A new workstation for the next case: the files of the last one are gone.
  void Fresh() {
    BTRWRARD_CloseAll();
    ws.reset();  // gives VEK_ROOT back before the next one takes it
    ws = std::make_unique<Workstation>();
    ReadSettings();
    dialogs::Clear();
  }

  // The four files with these records, open on their channels.
  void Files(const QString& counter, const QStringList& heads = {}, const QStringList& ledger = {},
             const QStringList& series = {}) {
    company_ = Company(counter);
    ws->CreateDataFile(kCompanyPath, kCompanyRecordLength, 3, {company_});
    ws->CreateDataFile(kHeadPath, kInvoiceHeadRecordLength, kInvoiceHeadKeyLength, heads);
    ws->CreateDataFile(kLedgerPath, kLedgerInvoiceHeadRecordLength, kLedgerInvoiceHeadKeyLength, ledger);
    ws->CreateDataFile(kSeriesPath, kNumberSeriesRecordLength, kNumberSeriesKeyLength, series);
    OpenAll();
  }
  void OpenAll() {
    short status = 1;
    SYS_FRTG_Open(kCompanyChannel, status);
    ASSERT_EQ(status, 0);
    QEM_FTHD_Open(kHeadChannel, status);
    ASSERT_EQ(status, 0);
    YAF_FKHD_Open(kLedgerChannel, status);
    ASSERT_EQ(status, 0);
    YAF_NMMR_Open(kSeriesChannel, status);
    ASSERT_EQ(status, 0);
  }

  // Allocates with the question answered so (messages closed as they come).
  short Allocate(QString& number, int answer = dialogs::kYes) {
    shown_.clear();
    dialogs::SetHandler([answer](const ShownDialog& d) { return d.kind == DialogKind::Question ? answer : -1; });
    short status = 9;
    QEMFTNMR_AllocateInvoiceNumber(kCompanyChannel, kHeadChannel, kLedgerChannel, kSeriesChannel, number, status,
                                   [this](const QString& n) { shown_ << n; });
    return status;
  }

  QString Counter() { return Cut(Dump(kCompanyPath).value(0), 253, 6); }

  // True when another open file (another workstation) gets the company record's lock at once.
  bool CompanyLockFree() {
    vek::test::BtrChannel other;
    if (other.Open(kCompanyPath) != 0) return false;
    const short status = other.Get(rm::kGetEqual + rm::kLockBias, "001");
    other.Close();
    return status == 0;
  }

  QString company_;
  QStringList shown_;
};

TEST_F(InvoiceNumberTest, ProposedNumberIsTheCounterPlusOneAndIsWrittenBackOnYes) {
  const struct {
    const char* counter;
    const char* proposed;
  } cases[] = {{"000041", "000042"}, {"000000", "000001"}, {"      ", "000001"}, {"999998", "999999"},
               {"999999", "000001"}};  // 000000 asks for a new number: never given out
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counter);
    Fresh();
    Files(c.counter);
    QString number;
    EXPECT_EQ(Allocate(number), 0);
    EXPECT_EQ(number, c.proposed);
    EXPECT_EQ(shown_, QStringList{c.proposed});
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].kind, DialogKind::Question);
    EXPECT_EQ(Shown()[0].text, Ask(c.proposed));
    // The counter and nothing else of the company record has changed, and it is free again.
    QString expected = company_;
    Put(expected, 253, 6, c.proposed);
    EXPECT_EQ(Dump(kCompanyPath), QStringList{expected});
    EXPECT_TRUE(CompanyLockFree());
  }
}

TEST_F(InvoiceNumberTest, NoToTheProposalWritesNothingAndReleasesTheCompanyRecord) {
  Files("000041");
  QString number;
  EXPECT_EQ(Allocate(number, dialogs::kNo), 1);
  EXPECT_EQ(shown_, QStringList{"000042"});
  EXPECT_EQ(Dump(kCompanyPath), QStringList{company_});
  // Another workstation can allocate at once, without waiting for this program to close.
  EXPECT_TRUE(CompanyLockFree());
}

TEST_F(InvoiceNumberTest, ProposedNumberAlreadyUsedSomewhereIsStoppedAfterTheCounterMoved) {
  QString head(kInvoiceHeadRecordLength, QChar(' '));
  Put(head, 1, 10, "001F000042");
  QString ledger(kLedgerInvoiceHeadRecordLength, QChar(' '));
  Put(ledger, 1, 10, "001F000042");
  const QString series = "001F000042SE12 KUND7          1NCARL20220101";
  const struct {
    const char* where;
    QStringList heads, ledger, series;
    QString message;
  } cases[] = {
      {"invoice head", {head}, {}, {},
       QString::fromUtf8("Angiven FAKTURA-nyckel FINNS redan SKAPAD som DATABAS-nyckel!\r\n\r\nNyckel: 001F000042")},
      {"ledger head", {}, {ledger}, {}, QString::fromUtf8("Tilldelat FAKTURA-nummer '000042' redan SKAPAD via YAF-systemet!")},
      {"number series", {}, {}, {series}, QString::fromUtf8("Tilldelat FAKTURA-nummer '000042' finns SKAPAD redan!")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    Fresh();
    Files("000041", c.heads, c.ledger, c.series);
    QString number;
    EXPECT_EQ(Allocate(number), 1);
    ASSERT_EQ(Shown().size(), 2);
    EXPECT_EQ(Shown()[1].level, 2);
    EXPECT_TRUE(Shown()[1].text.startsWith(c.message)) << Shown()[1].text.toStdString();
    // Given out all the same: the next allocation proposes the following number.
    EXPECT_EQ(Counter(), "000042");
    EXPECT_TRUE(CompanyLockFree());
    number.clear();
    dialogs::Clear();
    EXPECT_EQ(Allocate(number), 0);
    EXPECT_EQ(number, "000043");
  }
}

TEST_F(InvoiceNumberTest, InvoiceHeadThatCannotBeReadGivesNoNumber) {
  Files("000041");
  BTRWRARD_CloseAll();
  int gets = 0;
  // The company read and the head read are the first two gets; the head read fails.
  FaultyEngine engine([&gets](const std::string& call) { return short(call == "Get" && ++gets == 2 ? 2 : 0); });
  OpenAll();
  QString number;
  EXPECT_EQ(Allocate(number), 1);
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_TRUE(Shown()[1].text.contains("gav STATUS-fel: 2")) << Shown()[1].text.toStdString();
}

TEST_F(InvoiceNumberTest, CounterThatCannotBeWrittenReleasesTheLockAndGivesNoNumber) {
  Files("000041");
  BTRWRARD_CloseAll();
  FaultyEngine engine([](const std::string& call) { return short(call == "Update" ? 18 : 0); });
  OpenAll();
  QString number;
  EXPECT_EQ(Allocate(number), 1);
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_TRUE(Shown()[1].text.contains("p.g.a UTRYMME saknas!"));
  EXPECT_EQ(Counter(), "000041");
  EXPECT_TRUE(CompanyLockFree());
}

TEST_F(InvoiceNumberTest, TypedNumberIsZeroFilledAskedAboutAndLeavesTheCounter) {
  QString head(kInvoiceHeadRecordLength, QChar(' '));
  Put(head, 1, 10, "001F000017");
  const QString above = QString::fromUtf8(
      "Angivet FAKTURA-nummer '000050' är STÖRRE än SENASTE tillåtna FAKTURA-nummer!\r\nSENASTE nummer: 000041");
  const struct {
    const char* typed;
    int answer;
    short status;
    const char* number;
    QStringList texts;
  } cases[] = {
      {"42", dialogs::kYes, 0, "000042", {Ask("000042")}},
      {"000030", dialogs::kYes, 0, "000030", {Ask("000030")}},  // below the counter: a gap filled
      {"50", dialogs::kYes, 0, "000050", {above, Ask("000050")}},
      {"50", dialogs::kNo, 1, "000050", {above, Ask("000050")}},
      {"17", dialogs::kYes, 2, "000017", {}},  // an existing invoice: taken up, not created
  };
  Files("000041", {head});
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.answer == dialogs::kYes ? " yes" : " no"));
    dialogs::Clear();
    QString number = c.typed;
    EXPECT_EQ(Allocate(number, c.answer), c.status);
    EXPECT_EQ(number, c.number);
    EXPECT_TRUE(shown_.isEmpty());
    QStringList texts;
    for (const ShownDialog& d : Shown()) texts << d.text;
    EXPECT_EQ(texts, c.texts);
    if (c.texts.size() == 2) {
      EXPECT_EQ(Shown()[0].level, 2);
    }
    EXPECT_EQ(Counter(), "000041");
    EXPECT_TRUE(CompanyLockFree());
  }
}

}  // namespace
