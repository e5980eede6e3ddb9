// An article line saved as the invoice article program saves it: the amount from the form,
// both currencies, the line written, the stock moved and the index entry made; and with a
// zero head rate, nothing written at all.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "frame/SPARHTDM.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/DUQ/DUQDLALS.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/QEM/QEMXFTAI.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "shared/QEMAPBPB.h"
#include "shared/QEMSPTKF.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::StoredRecords;
using vek::test::TestForm;
using vek::test::Workstation;

// Saves one article line through the real calculation and file routines on files created for the
// test, then reads the stored records back. Save takes the amount from the form, works out both
// currencies, writes the line, moves the stock and makes the index entry, in that order. It stops
// before the first write if either calculation reports a status other than 0. SetUp must have
// opened the four channels and read the article first, since the steps share those channels and
// records.
const QString kLinePath = Workstation::DataPath("\\QEM\\QEM-FTAP.BTR");
const QString kIndexPath = Workstation::DataPath("\\QEM\\QEM-FTAI.BTR");
const QString kArticlePath = Workstation::DataPath("\\DUQ\\DUQ-ATKL.BTR");
const QString kIdentityPath = Workstation::DataPath("\\DUQ\\DUQ-AVID.BTR");
constexpr short kLineChannel = 9;
constexpr short kIndexChannel = 21;
constexpr short kArticleChannel = 14;
constexpr short kIdentityChannel = 16;
// Company, group and article padded to 3 + 5 + 20 = 28 characters; the lengths set for the company
// in SetUp have to match these widths.
const QString kArticleKey = "001" + Fit("AVG", 5) + Fit("FRAKT", 20);

// Supplies the input boxes under the names by which they are looked up. The form is each box's
// parent and deletes it.
class ArticleLineForm : public TestForm {
 public:
  ArticleLineForm() {
    for (const char* name : {"TxtEhat", "TxtLfat", "TxtEgap", "TxtUlap", "TxtPpat", "TxtRbtt"}) {
      auto* box = new QLineEdit(this);
      box->setObjectName(name);
    }
  }
};

class ArticleLineSaveTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm(std::make_unique<ArticleLineForm>());
    ReadSettings();
    LinkArea().companyCode = "001";
    LinkArea().userSignature = "ANNA";
    SysFrtg().currencyCountry = "SE";
    Company().articleGroupLength = 5;
    Company().articleIdentityLength = 20;
    ws->CreateDataFile(kLinePath, kInvoiceArticleLineLength, kInvoiceArticleLineKeyLength);
    ws->CreateDataFile(kIndexPath, kInvoiceArticleIndexLength, kInvoiceArticleIndexKeyLength);
    // The article starts with a stock of 100 in the ten characters from position 317, the field
    // both tests read back.
    ws->CreateDataFile(kArticlePath, kArticleRecordLength, kArticleRecordKeyLength,
                       {RecordText(kArticleRecordLength, {{1, kArticleKey}, {59, "0"}, {181, "ST"}, {202, "0"},
                                                          {317, "       100"}, {472, "J"}})});
    // The identity file stays empty, as the line saved here carries no article identity.
    ws->CreateDataFile(kIdentityPath, kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength);
    short status = 9;
    QEM_FTAP_Open(kLineChannel, status);
    QEM_FTAI_Open(kIndexChannel, status);
    DUQ_ATKL_Open(kArticleChannel, status);
    DUQ_AVID_Open(kIdentityChannel, status);
    ASSERT_EQ(status, 0);
    short read = 9;
    BTRSUBIO_Read(kArticleKey, kArticleChannel, 0, 1, read);
    ASSERT_EQ(read, 0);
    // The read only fills the record buffer; unpacking puts the article into its fields before the
    // form amount is calculated.
    DUQ_ATKL_Unpack();
  }

  void Type(const char* name, const QString& text) { form->findChild<QLineEdit*>(name)->setText(text); }

  // The save: the amount from the form, the line's amounts, then line, stock and index.
  // False when the line was not written.
  bool Save(const QString& rate) {
    // 12 pieces of 4500 mm make 54 m; at 10.00 that is 540.00, and 10 % off leaves 486.00.
    Type("TxtEhat", "12");
    Type("TxtLfat", "4500");
    Type("TxtEgap", "10.00");
    Type("TxtRbtt", "10");
    QString amount;
    short status = 9;
    QEMAPBPB_CalcLineAmount(amount, "SE", "J", status);
    if (status != 0) return false;

    QEM_FTHD_Clear();
    QemFthd().exchangeRate = rate;
    QemFthd().taxCode = "0";
    QEM_FTAP_Clear();
    // A reference to the shared record, so the amounts calculated below land in the same line that
    // is packed, written and indexed.
    InvoiceArticleLineRecord& l = QemFtap();
    l.companyCode = "001";
    l.recordKind = "F";
    l.invoiceNumber = "000456";
    l.lineNumber = "001";
    l.articleGroup = Fit("AVG", 5);
    l.articleCode = Fit("FRAKT", 20);
    l.quantity = "       12";
    short integerDigits = 10, signCode = 3;
    // Ten integer digits, two decimals, the point and a sign place make the 14 characters of the
    // net field.
    SPARHTDM_FormatNumber(amount, integerDigits, 2, signCode);
    // With a net and no unit price the calculation starts from this amount and marks the line N.
    l.netOwn = amount;  // the amount, no unit price
    l.userSignature = "ANNA";
    l.changeDate = "20221019";
    QEMSPTKF_CalcArticleAmounts(status);
    // Leaving here keeps line, stock and index in step: a line without amounts must not move stock
    // or get an index entry.
    if (status != 0) return false;

    const QString key = "001F000456  001   ";
    // Packing comes after the calculation, because the write takes the record buffer and would
    // otherwise store the line without its converted amounts.
    QEM_FTAP_Pack();
    BTRSUBIO_Write(key, kLineChannel, 1, 1, status);
    EXPECT_EQ(status, 0);
    // Copies are passed, so changes the stock update makes to its arguments do not reach the line
    // that the index entry is built from.
    QString quantity = l.quantity, group = l.articleGroup, code = l.articleCode, identity = l.articleIdentity;
    // The minus takes the quantity off the stock: 100 - 12 = 88.
    QString sign = "-";
    short type = 1, articleChannel = kArticleChannel, identityChannel = kIdentityChannel;
    DUQDLALS_UpdateStock(quantity, group, code, identity, sign, type, articleChannel, identityChannel, status);
    EXPECT_EQ(status, 0);
    QEMXFTAI_WriteIndex(kIndexChannel, status);
    EXPECT_EQ(status, 0);
    return true;
  }
};

TEST_F(ArticleLineSaveTest, LineWrittenWithStockAndIndex) {
  ASSERT_TRUE(Save(" 1.0000"));
  const QStringList lines = StoredRecords(kLinePath);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(Cut(lines[0], 264, 14), "        486.00");  // 54 m x 10.00 less 10 %
  // At rate 1.0000 the invoice currency's net equals the own net.
  EXPECT_EQ(Cut(lines[0], 250, 14), "        486.00");
  EXPECT_EQ(Cut(lines[0], 478, 1), "N");
  EXPECT_EQ(Cut(StoredRecords(kArticlePath).value(0), 317, 10), "        88");
  EXPECT_EQ(StoredRecords(kIndexPath),
            QStringList({"001" + Fit("AVG", 5) + Fit("FRAKT", 20) + "     F000456  001    ANNA20221019"}));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ArticleLineSaveTest, ZeroHeadRateWritesNothing) {
  // A blank head rate counts as zero. The form amount is still worked out, as it does not use the
  // rate, so it is the second calculation that refuses.
  EXPECT_FALSE(Save("       "));
  EXPECT_EQ(QemFtap().netOwn, "        486.00");  // the amount as the form gave it
  EXPECT_EQ(QemFtap().netCurrency, QString(14, ' '));
  EXPECT_TRUE(StoredRecords(kLinePath).isEmpty());
  EXPECT_TRUE(StoredRecords(kIndexPath).isEmpty());
  // The stock keeps its 100, as the refusal comes before the stock update.
  EXPECT_EQ(Cut(StoredRecords(kArticlePath).value(0), 317, 10), "       100");
  // One message only, raised by the calculation; the save itself adds none.
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
}

}  // namespace
