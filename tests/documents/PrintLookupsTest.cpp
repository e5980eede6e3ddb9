// The look-ups of the invoice print run: the customer's e-invoice codes, the delivery sum
// behind an invoice sum line, the code and article readers, and the join of a code and its
// text.
#include <QFile>
#include <gtest/gtest.h>

#include "documents/SYSKDTBV.h"
#include "documents/VEK00604Lookups.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/QEM/QEMLLSSP.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/YAF/YAFTEKOD.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Puts;
using vek::test::RecordText;
using vek::test::Workstation;

namespace {

// Runs the look-ups of the invoice print on small data files written for each test. The readers
// take no key as an argument: they build it from the company code and the current invoice records,
// and leave what they found in the shared record of the file. A test therefore creates and opens
// the file, fills the invoice records, calls the reader and then looks at the shared record, the
// status and the shown messages. The channel used for opening must be the one the reader uses.
constexpr short kSpecSumChannel = 9;

class PrintLookupsTest : public FrameTest {
 protected:
  // The company code is set last. "001" is also how the records in these files begin, so another
  // code would find none of them.
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
  }

  // Writes the file before opening it. The status starts at 9 and must come back as 0. A failed
  // check ends this helper only, and the test goes on.
  void Open(const QString& tail, int length, int keyLength, void (*open)(short, short&), short channel,
            const QStringList& records) {
    ws->CreateDataFile(Workstation::DataPath(tail), length, keyLength, records);
    short status = 9;
    open(channel, status);
    ASSERT_EQ(status, 0) << tail.toStdString();
  }

  // An invoice sum line of specification 000123 with the length field and slot.
  static void SumLine(const QString& length, const QString& slot) {
    // The specification number comes from the invoice head, the rest of the key from the sum line,
    // so both records have to be filled.
    QemFthd().specNumber = "000123";
    InvoiceSpecSumRecord& s = QemFtsp();
    s.lineKind = "1";
    s.species = "F";
    s.nominalThickness = "022.0";
    s.nominalWidth = "100.0";
    s.quality = "O1";
    s.execution = "HY 07";
    s.moisture = "18";
    s.priceUnit = "M3";
    s.lengthPart = length;
    s.priceNumber = "0";
    s.lengthSlot = slot;
  }
};

// The call corrects the codes in the customer record itself. Where the e-invoice is "J", a file
// type "B" becomes "H", a blank article code "A", and an unknown buyer code such as "X" becomes
// "G". Where it is anything else, all four codes become "N". The last flag is judged alone: "J"
// stays "J" even without an e-invoice, and "x" or a blank becomes "N".
TEST_F(PrintLookupsTest, EInvoiceCodesOfTheCustomer) {
  // The first five fields are put in, the last five are expected in the same order.
  struct Case { const char *e, *type, *article, *buyer, *flag348; const char *eOut, *typeOut, *articleOut, *buyerOut, *flagOut; };
  const Case cases[] = {
      {"J", "B", " ", "O", "J", "J", "H", "A", "O", "J"},
      {"J", "H", "V", "X", "x", "J", "H", "V", "G", "N"},
      {"J", "H", "G", "G", "N", "J", "H", "G", "G", "N"},
      {"X", "H", "V", "O", "J", "N", "N", "N", "N", "J"},  // any other letter is no e-invoice
      {"N", "H", "G", "G", " ", "N", "N", "N", "N", "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.e) + c.type + c.article + c.buyer);
    CustomerRecord& k = YafKund();
    k.eInvoice = c.e;
    k.eInvoiceFileType = c.type;
    k.eInvoiceCode = c.article;
    k.eInvoiceIdKind = c.buyer;
    k.yesNo348 = c.flag348;
    short status = 9;
    YAFTEKOD_DefaultEInvoiceCodes(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(k.eInvoice, c.eOut);
    EXPECT_EQ(k.eInvoiceFileType, c.typeOut);
    EXPECT_EQ(k.eInvoiceCode, c.articleOut);
    EXPECT_EQ(k.eInvoiceIdKind, c.buyerOut);
    EXPECT_EQ(k.yesNo348, c.flagOut);
  }
}

TEST_F(PrintLookupsTest, LanguageAndCopyOfTheCustomer) {
  YafKund().languageCode = "2";
  // An e-invoice letter that is neither "J" nor "N" shows that this call corrects the codes as
  // well.
  YafKund().eInvoice = "Q";
  short language = 9, copy = 9;
  VEK00604_ShowCustomerCodes(language, copy);
  EXPECT_EQ(language, 2);
  EXPECT_EQ(copy, 0);
  EXPECT_EQ(YafKund().eInvoice, "N");
  // A blank language code gives 0 and not the 2 of the call before.
  YafKund().languageCode = " ";
  VEK00604_ShowCustomerCodes(language, copy);
  EXPECT_EQ(language, 0);
}

TEST_F(PrintLookupsTest, DeliverySumByTheLengthRule) {
  // The delivery sums' key: quality before thickness and width.
  const QString product = "FO1022.0100.0HY 0718M3";
  // The key is "001", "S", "000123" and line kind "1", then 22 characters of product, four of
  // length and the price number: 38 in all. The marker at position 39 is the first thing after it
  // and tells which record was read.
  auto sum = [&](const QString& lengthPart, const QString& marker) {
    return RecordText(kSpecSumRecordLength, {{1, "001S0001231" + product + lengthPart + "0"}, {39, marker}});
  };
  Open("\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength, QEM_LSSP_Open, kSpecSumChannel,
       {sum("0120", "LEN01"), sum("0007", "SLT07"), sum("0012", "SLT12"), sum("    ", "NOLEN")});
  struct Case { const char *customer, *company, *length, *slot, *found, *slotAfter; };
  const Case cases[] = {
      {"J", "J", "0120", "00", "LEN01", "00"},  // a length
      {"J", "J", "0007", "00", "SLT07", "07"},  // a slot number sets the slot
      {"J", "J", "0007", "12", "SLT12", "12"},  // a slot already there wins
      {"N", "J", "0120", "00", "NOLEN", "00"},  // either switch "N": no length part
      {"J", "N", "0007", "00", "NOLEN", "00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.customer) + c.company + c.length + c.slot);
    YafKund().specByLength = c.customer;
    SysFrtg().lengthSplit = c.company;
    // Filled anew for each case because the reader may change the slot. The delivery sum is
    // cleared too, so a marker from the case before cannot pass.
    SumLine(c.length, c.slot);
    QEM_LSSP_Clear();
    short status = 9;
    QEMLLSSP_ReadSpecSum(kSpecSumChannel, status);
    EXPECT_EQ(status, 0);
    // The marker lies where the record keeps its actual thickness.
    EXPECT_EQ(QemLssp().actualThickness, c.found);
    EXPECT_EQ(QemFtsp().lengthSlot, c.slotAfter);
  }
  EXPECT_TRUE(Shown().isEmpty());

  // Not there: the record layer's message, status 1.
  SumLine("0450", "00");
  YafKund().specByLength = "J";
  SysFrtg().lengthSplit = "J";
  short status = 9;
  QEMLLSSP_ReadSpecSum(kSpecSumChannel, status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(LastText().indexOf("SAKNAS"), -1);
}

TEST_F(PrintLookupsTest, CodeReadersOfTheRow) {
  // Each file has one record that fits SumLine(): quality by its code, execution by species and
  // code, variant by the last two characters of the execution, and moisture by its own code.
  Open("\\WUT\\WUT-KTKD.BTR", kQualityCodeRecordLength, kQualityCodeKeyLength, WUT_KTKD_Open, kPrintQualityChannel,
       {RecordText(kQualityCodeRecordLength, {{1, "001O1"}, {6, "Ordinary"}})});
  Open("\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength, WUT_UFKD_Open,
       kPrintExecutionChannel, {RecordText(kExecutionCodeRecordLength, {{1, "001FHY 07"}})});
  Open("\\WUT\\WUT-VAKD.BTR", kVariantCodeRecordLength, kVariantCodeKeyLength, WUT_VAKD_Open, kPrintVariantChannel,
       {RecordText(kVariantCodeRecordLength, {{1, "00107"}, {6, "Kantad"}})});
  Open("\\WUT\\WUT-FTKD.BTR", kMoistureCodeRecordLength, kMoistureCodeKeyLength, WUT_FTKD_Open,
       kPrintMoistureChannel, {RecordText(kMoistureCodeRecordLength, {{1, "00118"}})});
  SumLine("0120", "00");
  short status = 9;
  VEK00604_ReadQualityCode(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(WutKtkd().names.left(8), "Ordinary");
  VEK00604_ReadExecutionCode(status);
  EXPECT_EQ(status, 0);
  VEK00604_ReadVariantCode(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(WutVakd().names.left(6), "Kantad");
  VEK00604_ReadMoistureCode(status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());

  // A missing variant: an empty record, no message, the run goes on.
  QemFtsp().execution = "HY 09";
  VEK00604_ReadVariantCode(status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(WutVakd().names.trimmed().isEmpty());
  EXPECT_TRUE(Shown().isEmpty());
  // A missing quality, execution or moisture: the message, status 1.
  QemFtsp().quality = "X9";
  VEK00604_ReadQualityCode(status);
  EXPECT_EQ(status, 1);
  VEK00604_ReadExecutionCode(status);
  EXPECT_EQ(status, 1);
  QemFtsp().moisture = "99";
  VEK00604_ReadMoistureCode(status);
  EXPECT_EQ(status, 1);
  // One message each for quality, execution and moisture; the missing variant added none.
  EXPECT_EQ(Shown().size(), 3);
}

TEST_F(PrintLookupsTest, ArticleAndIdentityOfTheLine) {
  const QString article = "FRAKTLAST            ";
  Open("\\DUQ\\DUQ-ATKL.BTR", kArticleRecordLength, kArticleRecordKeyLength, DUQ_ATKL_Open, kPrintArticleChannel,
       {RecordText(kArticleRecordLength, {{1, "001FRA01FRAKT"}})});
  // The identity is found by group, code and the five digits at position 29; the name follows at
  // 34.
  Open("\\DUQ\\DUQ-AVID.BTR", kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength, DUQ_AVID_Open,
       kPrintIdentityChannel, {RecordText(kArticleIdentityRecordLength, {{1, "001FRA01FRAKT"}, {29, "00001"}, {34, "Bil"}})});
  InvoiceArticleLineRecord& a = QemFtap();
  a.articleGroup = "FRA01";
  a.articleCode = "FRAKT";
  a.articleIdentity = "00001";
  VEK00604_FetchArticle();
  EXPECT_EQ(DuqAtkl().companyCode, "001");
  VEK00604_FetchArticleIdentity();
  EXPECT_EQ(DuqAvid().name.trimmed(), "Bil");
  EXPECT_TRUE(Shown().isEmpty());
  // Without identity nothing is read and only the name is blanked.
  a.articleIdentity = "     ";
  VEK00604_FetchArticleIdentity();
  EXPECT_TRUE(DuqAvid().name.trimmed().isEmpty());
  // The company code left by the read before proves that the record was neither read again nor
  // cleared.
  EXPECT_EQ(DuqAvid().companyCode, "001");
  // Missing: records blank, a message only for the identity.
  a.articleCode = "SAKNAS";
  VEK00604_FetchArticle();
  EXPECT_TRUE(DuqAtkl().companyCode.trimmed().isEmpty());
  EXPECT_TRUE(Shown().isEmpty());
  // The article code is still the missing one, so this read finds nothing and clears the whole
  // record, which the blank company code shows.
  a.articleIdentity = "00002";
  VEK00604_FetchArticleIdentity();
  EXPECT_TRUE(DuqAvid().companyCode.trimmed().isEmpty());
  EXPECT_EQ(Shown().size(), 1);
}

// The text is kept as it is, without its trailing blanks, if it holds the code between two blanks;
// otherwise the code and a blank go in front. " 30 " is found in "Netto 30 dagar", so nothing is
// added, but " 10 " is not in "Kontant", which gives "10 Kontant".
TEST(JoinCodeAndTextTest, CodeBeforeItsText) {
  struct Case { const char *code, *text, *result; };
  const Case cases[] = {
      {"30", "30 dagar netto", "30 30 dagar netto"},  // the text begins with the code: no blank before it
      {"30", "Netto 30 dagar", "Netto 30 dagar"},
      {" 30", "Netto 30 dagar  ", "Netto 30 dagar"},
      {"   ", "Kontant  ", "Kontant"},  // the probe of two blanks is in every text with trailing blanks
      {"10", "Kontant", "10 Kontant"},
  };
  for (const Case& c : cases) {
    // Starts with a letter that no result has, so a call that leaves it alone fails.
    QString result = "x";
    SYSKDTBV_JoinCodeAndText(c.code, c.text, result);
    EXPECT_EQ(result, c.result) << c.code << "|" << c.text;
  }
}

}  // namespace
