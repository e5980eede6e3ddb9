// A new invoice number against the customer ledger's heads and the shared number series,
// and the payment terms an invoice takes.
#include <gtest/gtest.h>
#include <string>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "platform/recordmanager/RecordManager.h"
#include "records/YAF/YAFFKHDK.h"
#include "records/YAF/YAFFKNRK.h"
#include "records/YAF/YAFSNMMR.h"
#include "records/YAF/YAF_BTVK.h"
#include "records/YAF/YAF_FKHD.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_NMMR.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FaultyEngine;
using vek::test::FrameTest;
using vek::test::Workstation;

namespace {

const QString kLedgerPath = Workstation::DataPath("\\YAF\\YAF-FKHD.BTR");
const QString kSeriesPath = Workstation::DataPath("\\YAF\\YAF-NMMR.BTR");
const QString kTermsPath = Workstation::DataPath("\\YAF\\YAF-BTVK.BTR");
constexpr short kLedgerChannel = 6;
constexpr short kSeriesChannel = 7;
constexpr short kTermsChannel = 8;

// The fixed beginning of the message; a case adds the kind and the number that it passed in.
const QString kBadLedgerKind = QString::fromUtf8(
    "Modulen YAFFKHDK för KONTROLL av FAKTURA och KREDITNOTA får FELAKTIG parameter!\r\n\r\n");
const QString kBadSeriesKind = QString::fromUtf8(
    "Modulen YAFFKNRK för KONTROLL av FAKTURA och KREDITNOTA får FELAKTIG parameter!\r\n\r\n");

// A ledger head: customer SE / 12 / KUND 7, date and signature where the ledger keeps them.
QString LedgerHead(const QString& key) {
  // The key is 3 characters of company, 1 of kind and 6 of number, as in 001F000042. The blank
  // after 12 fills the group to its three places; the messages drop such blanks and show
  // SE12KUND7.
  QString record(kLedgerInvoiceHeadRecordLength, QChar(' '));
  Put(record, 1, 10, key);
  Put(record, 15, 20, "SE12 KUND 7");
  Put(record, 988, 12, "BERT20210315");
  return record;
}

// A series entry of a system.
QString SeriesEntry(const QString& key, const QString& system) {
  // Nothing here fills the entry to a record length, so the parts must add up by themselves: 10 of
  // key, 5 of country and group, 15 of identity, 1 of system, the N, 4 of signature and 8 of date,
  // 44 in all.
  return key + "SE12 " + Fit("KUND 7", 15) + system + "NCARL20220101";
}

class LedgerNumberTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    // The number checks are given a kind and a number but no company. It comes from here, so F
    // with 000042 is looked up as 001F000042.
    LinkArea().companyCode = "001";
  }

  void OpenLedger(const QStringList& records) {
    ws->CreateDataFile(kLedgerPath, kLedgerInvoiceHeadRecordLength, kLedgerInvoiceHeadKeyLength, records);
    short status = 1;
    YAF_FKHD_Open(kLedgerChannel, status);
    ASSERT_EQ(status, 0);
  }
  void OpenSeries(const QStringList& records) {
    ws->CreateDataFile(kSeriesPath, kNumberSeriesRecordLength, kNumberSeriesKeyLength, records);
    short status = 1;
    YAF_NMMR_Open(kSeriesChannel, status);
    ASSERT_EQ(status, 0);
  }
};

TEST_F(LedgerNumberTest, LedgerHeadsStopANumberTheLedgerHasUsed) {
  // The heads differ in kind and company as well as number. A check that compared the number alone
  // would stop 000043 as an invoice and 000044 in this company, and both must be free.
  OpenLedger({LedgerHead("001F000042"), LedgerHead("001K000043"), LedgerHead("002F000044")});
  struct Case {
    const char* kind;
    const char* number;
    short status;
    QString message;
  };
  // The series check accepts R, but the ledger check does not. R and an empty kind are answered
  // with status 1, so a wrong call does not give out a number.
  const Case cases[] = {
      {"F", "000042", 1,
       QString::fromUtf8("Tilldelat FAKTURA-nummer '000042' redan SKAPAD via YAF-systemet!\r\n\r\n"
                         "KUND-identitet: SE12KUND7 · Datum: 20210315\r\n\r\nSIGNATUR-identitet: BERT")},
      {"K", "000043", 1,
       QString::fromUtf8("Tilldelat KREDITNOTA-nummer '000043' redan SKAPAD via YAF-systemet!\r\n\r\n"
                         "KUND-identitet: SE12KUND7 · Datum: 20210315\r\n\r\nSIGNATUR-identitet: BERT")},
      {"F", "000043", 0, ""},  // a credit note's number is no invoice's
      {"F", "000044", 0, ""},  // another company's
      {"K", "000042", 0, ""},
      {"R", "000042", 1, kBadLedgerKind + QString::fromUtf8("RtString: R · NrNyckel:000042")},
      {"", "000042", 1, kBadLedgerKind + QString::fromUtf8("RtString:  · NrNyckel:000042")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + c.number);
    // Messages add up over the rounds, so without this the count of one below would fail from the
    // second message on.
    dialogs::Clear();
    short status = 9;
    YAFFKHDK_CheckNumberUnused(kLedgerChannel, c.kind, c.number, status);
    EXPECT_EQ(status, c.status);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(Shown().isEmpty());
    } else {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, c.message);
      // A wrong parameter is shown at level 3 and a used number at level 2; the first word of the
      // text tells which one a case expects.
      EXPECT_EQ(Shown()[0].level, c.message.startsWith("Modulen") ? 3 : 2);
    }
  }
}

TEST_F(LedgerNumberTest, SeriesStopsANumberAnySystemHasUsedAndNamesTheSystem) {
  // The character after the identity names the system and decides the prefix in the message: 1 is
  // shown as YAF and 0 as ***. The 7 has no prefix and is shown as it stands.
  OpenSeries({SeriesEntry("001F000001", "0"), SeriesEntry("001F000002", "1"), SeriesEntry("001F000003", "2"),
              SeriesEntry("001F000004", "3"), SeriesEntry("001F000005", "4"), SeriesEntry("001F000006", "7"),
              SeriesEntry("001K000007", "1"), SeriesEntry("001R000008", "1")});
  const struct {
    const char* kind;
    const char* number;
    const char* word;
    const char* prefix;
  } taken[] = {
      {"F", "000001", "FAKTURA", "***"}, {"F", "000002", "FAKTURA", "YAF"}, {"F", "000003", "FAKTURA", "VUB"},
      {"F", "000004", "FAKTURA", "ZAT"}, {"F", "000005", "FAKTURA", "QEM"}, {"F", "000006", "FAKTURA", "7"},
      {"K", "000007", "KREDITNOTA", "YAF"}, {"R", "000008", "RÄNTE", "YAF"},
  };
  for (const auto& c : taken) {
    SCOPED_TRACE(std::string(c.kind) + c.number);
    dialogs::Clear();
    short status = 9;
    YAFFKNRK_CheckNumberUnused(kSeriesChannel, c.kind, c.number, status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 2);
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Tilldelat ") + QString::fromUtf8(c.word) + "-nummer '" + c.number +
                                   QString::fromUtf8("' finns SKAPAD redan!\r\n\r\nKUND-identitet: SE12KUND7 · "
                                                     "Datum: 20220101\r\n\r\nSYSTEM-prefix: ") +
                                   c.prefix + QString::fromUtf8(" · Signatur: CARL"));
  }

  dialogs::Clear();
  short status = 9;
  // 000009 is not on file at all, and 000001 is there only as F. The kind is part of the key, so
  // 000001 is still free as K.
  YAFFKNRK_CheckNumberUnused(kSeriesChannel, "R", "000009", status);
  EXPECT_EQ(status, 0);
  YAFFKNRK_CheckNumberUnused(kSeriesChannel, "K", "000001", status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());

  YAFFKNRK_CheckNumberUnused(kSeriesChannel, "X", "000001", status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(Shown()[0].text, kBadSeriesKind + QString::fromUtf8("RtString: X · NrNyckel:000001"));
}

// A read that fails otherwise than "not found" could not look: the number is not free.
TEST_F(LedgerNumberTest, ReadThatCannotLookNeverGivesOutTheNumber) {
  // Both files are empty, so without the fault the number would be free in each. The refusal can
  // therefore come only from the failed read.
  ws->CreateDataFile(kLedgerPath, kLedgerInvoiceHeadRecordLength, kLedgerInvoiceHeadKeyLength);
  ws->CreateDataFile(kSeriesPath, kNumberSeriesRecordLength, kNumberSeriesKeyLength);
  // None of these is 4, the Btrieve status for a key that was not found, which is the one answer
  // that may make a number free.
  for (const short fault : {short(2), short(80), short(30)}) {
    SCOPED_TRACE(fault);
    // Get alone fails. The opens have to succeed, or the test would stop before it reaches the
    // checks.
    FaultyEngine engine([fault](const std::string& call) { return short(call == "Get" ? fault : 0); });
    short status = 1;
    YAF_FKHD_Open(kLedgerChannel, status);
    ASSERT_EQ(status, 0);
    YAF_NMMR_Open(kSeriesChannel, status);
    ASSERT_EQ(status, 0);
    dialogs::Clear();
    YAFFKHDK_CheckNumberUnused(kLedgerChannel, "F", "000042", status);
    EXPECT_EQ(status, 1);
    YAFFKNRK_CheckNumberUnused(kSeriesChannel, "F", "000042", status);
    EXPECT_EQ(status, 1);
    // Each failure reported by the frame, with the engine's status.
    ASSERT_EQ(Shown().size(), 2);
    for (const ShownDialog& d : Shown()) EXPECT_TRUE(d.text.contains("gav STATUS-fel:" + Str(fault))) << d.text.toStdString();
    // The next round opens both files on the same channel numbers again, so they are given up
    // here.
    BTRWRARD_CloseChannel(kLedgerChannel);
    BTRWRARD_CloseChannel(kSeriesChannel);
  }
}

TEST_F(LedgerNumberTest, StoredNumberKeepsWhoFirstUsedItAndTakesTheCurrentCustomer) {
  OpenSeries({SeriesEntry("001F000041", "1")});
  LinkArea().userSignature = "ANNA";
  // YAFSNMMR_StoreNumber has no parameter for the customer; it takes the one in the shared
  // customer record, which is filled by hand here instead of by a lookup.
  YafKund().countryCode = "NO";
  YafKund().customerGroup = "7  ";
  YafKund().customerIdentity = Fit("FJORD", 15);

  short status = 9;
  // The "3" and the "N" are stored right behind the identity. The signature and the date are not
  // passed in: they come from the link area and the frame, as the expected record shows.
  YAFSNMMR_StoreNumber(kSeriesChannel, "F", "000042", "3", "N", status);
  EXPECT_EQ(status, 0);
  const QString stored = "001F000042NO7  " + Fit("FJORD", 15) + "3NANNA" + Frame().dateDigits;
  EXPECT_EQ(vek::test::StoredRecords(kSeriesPath).value(1), stored);
  EXPECT_EQ(YafNmmr().number, "000042");

  // Stored again by another user of another system for another customer: the customer
  // changes, who used the number and when stays.
  LinkArea().userSignature = "BERT";
  YafKund().countryCode = "SE";
  YafKund().customerGroup = "12 ";
  YafKund().customerIdentity = Fit("KUND 7", 15);
  // This entry already belongs to SE, 12 and KUND 7, so nothing in it may change: 1, N, CARL and
  // 20220101 stay, although 4, J and BERT are offered now.
  YAFSNMMR_StoreNumber(kSeriesChannel, "F", "000041", "4", "J", status);
  EXPECT_EQ(status, 0);
  YAFSNMMR_StoreNumber(kSeriesChannel, "F", "000042", "4", "J", status);
  EXPECT_EQ(status, 0);
  // There are two records and not three: storing a number again updates its entry. 000042 has the
  // new customer but still 3, N, ANNA and the first date.
  EXPECT_EQ(vek::test::StoredRecords(kSeriesPath),
            (QStringList{SeriesEntry("001F000041", "1"),
                         "001F000042SE12 " + Fit("KUND 7", 15) + "3NANNA" + Frame().dateDigits}));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(LedgerNumberTest, PaymentTermsAreFoundForTheInvoiceLanguageOnly) {
  QString terms(kPaymentTermsRecordLength, QChar(' '));
  // The adjacent literals join into one text: company 001, language 1, code 30, credit days 030
  // and 47 characters of terms, which fills positions 1 to 56.
  Put(terms, 1, 56, "0011" "30" "030" + Fit(QString::fromUtf8("30 dagar netto"), 47));
  Put(terms, 65, 12, "ANNA20221001");
  ws->CreateDataFile(kTermsPath, kPaymentTermsRecordLength, kPaymentTermsKeyLength, {terms});
  short status = 1;
  YAF_BTVK_Open(kTermsChannel, status);
  ASSERT_EQ(status, 0);

  short result = 9;
  // The key is company, language and code. The read leaves the record in the shared buffer, so
  // Unpack has to follow before another read replaces it.
  BTRSUBIO_Read("0011" "30", kTermsChannel, 0, 1, result);
  ASSERT_EQ(result, 0);
  YAF_BTVK_Unpack();
  EXPECT_EQ(YafBtvk().creditDays, "030");
  EXPECT_EQ(YafBtvk().termsText, Fit(QString::fromUtf8("30 dagar netto"), 47));
  EXPECT_EQ(YafBtvk().userSignature + YafBtvk().date, "ANNA20221001");
  EXPECT_TRUE(Shown().isEmpty());

  // The same code in the customer's other language is missing.
  BTRSUBIO_Read("0012" "30", kTermsChannel, 0, 1, result);
  // The key differs from the one above in the language digit alone, 2 instead of 1. The terms on
  // file for language 1 must not stand in for it.
  EXPECT_EQ(result, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!\r\n\r\nNyckel: "
                                               "001230\r\n\r\nDatabas D:\\VEKDATA\\YAF\\YAF-BTVK.BTR"));
}

}  // namespace
