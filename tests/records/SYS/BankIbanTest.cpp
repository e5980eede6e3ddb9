// The company's bank account and its IBAN for a customer's currency country.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/SYS/READBANK.h"
#include "records/SYS/READIBAN.h"
#include "records/SYS/SYS_BANK.h"
#include "records/SYS/SYS_IBAN.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Workstation;

namespace {

// The number a file is opened on has to be the one handed to its reader, so the open helpers and
// the tests share these two constants.
constexpr short kBankChannel = 26;
constexpr short kIbanChannel = 27;

// The key in 1 to 7 is the company code in three characters followed by the bank code in four:
// "0018000" is company 001 with bank code 8000.
QString BankRecord(const QString& key, const QString& account) {
  QString record(kBankAccountRecordLength, QChar(' '));
  Put(record, 1, 7, key);
  Put(record, 8, 1, "4");
  Put(record, 9, 8, "ESSESESS");
  Put(record, 17, 30, "Banken");
  Put(record, 122, 12, account);
  Put(record, 245, 8, "carried.");
  return record;
}

// The key is company code plus country, "001DE" for instance. Check digits and the text at 69 are
// the same in every record, so only the key and the rest tell which record was read.
QString IbanRecordText(const QString& key, const QString& rest) {
  QString record(kIbanRecordLength, QChar(' '));
  Put(record, 1, 5, key);
  Put(record, 6, 4, "SE45");
  Put(record, 10, 29, rest);
  Put(record, 69, 8, "carried.");
  return record;
}

// Joined in record order, the fields give back the whole record text, so one comparison finds a
// field cut at a wrong place as well as one left unfilled.
QString AllFields(const IbanRecord& r) {
  return r.companyCode + r.currencyCountry + r.ibanCountry + r.checkDigits + r.ibanRest + r.carried39 +
         r.carried65 + r.carried69;
}

// Each test stores its own records, opens the file on its channel and calls the reader. The
// company is always 001 with SE as its own currency country, so a key such as "001SE" is the
// fallback and records of company 002 must stay out of reach.
class BankIbanTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    SysFrtg().companyCode = "001";
    SysFrtg().currencyCountry = "SE";
  }

  void OpenBank(const QStringList& records) {
    ws->CreateDataFile(Workstation::DataPath("\\SYS\\SYS-BANK.BTR"), kBankAccountRecordLength, 7, records);
    // Starts as a failure, so the 0 checked below must come from the open itself.
    short status = 1;
    SYS_BANK_Open(kBankChannel, status);
    ASSERT_EQ(status, 0);
  }
  void OpenIban(const QStringList& records) {
    ws->CreateDataFile(Workstation::DataPath("\\SYS\\SYS-IBAN.BTR"), kIbanRecordLength, 5, records);
    short status = 1;
    SYS_IBAN_Open(kIbanChannel, status);
    ASSERT_EQ(status, 0);
  }
  QString ReadIban(const QString& country, short& status) {
    // No test expects 9, so a reader that leaves the status alone is noticed.
    status = 9;
    READIBAN_ReadIban(kIbanChannel, country, status);
    return TrimRightBlanks(SysIban().ibanRest);
  }
};

TEST_F(BankIbanTest, BankAccountOfTheCompanysBankCode) {
  OpenBank({BankRecord("0015000", "1234567"), BankRecord("0018000", "7654321")});
  SysFrtg().bankCode = "8000";
  short status = 9;
  READBANK_ReadBankAccount(kBankChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
  const BankAccountRecord& r = SysBank();
  // Bank code 8000, check character 4 and the SWIFT code, read from 4 to 16 in one run.
  EXPECT_EQ(r.bankCode + r.checkChar + r.swiftCode, "80004ESSESESS");
  EXPECT_EQ(r.accountNumber, Fit("7654321", 12));
  EXPECT_EQ(r.carried245, "carried.");
}

TEST_F(BankIbanTest, NoBankCodeOrNoAccountGivesBlankFieldsWithoutMessage) {
  // Records stand ready under the very keys that code "0000" and a blank code would give. The
  // account still has to come out blank, which shows that these codes count as no bank code.
  // "9999" is the other case: a real code without a record.
  OpenBank({BankRecord("0010000", "should not be read"), BankRecord("001    ", "nor this")});
  for (const char* code : {"0000", "    ", "", "9999"}) {
    SCOPED_TRACE(code);
    // Text from an earlier read has to be gone afterwards, or a company without an account would
    // show another one's.
    SysBank().accountNumber = "left over";
    SysFrtg().bankCode = code;
    short status = 9;
    READBANK_ReadBankAccount(kBankChannel, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(SysBank().accountNumber, QString(12, ' '));
    EXPECT_EQ(SysBank().companyCode, "   ");
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(BankIbanTest, IbanOfTheCurrencyCountryElseTheOwnCurrencyCountry) {
  // NO is registered for company 002 only. Asked for NO, company 001 must therefore get its own SE
  // record and not "other".
  OpenIban({IbanRecordText("001DE", "german"), IbanRecordText("001SE", "own"), IbanRecordText("002NO", "other")});
  short status = 9;
  EXPECT_EQ(ReadIban("DE", status), "german");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(AllFields(SysIban()), IbanRecordText("001DE", "german"));

  // No record for the country: the company's own currency country.
  EXPECT_EQ(ReadIban("NO", status), "own");
  EXPECT_EQ(status, 0);
  // A blank country reads the own one directly.
  EXPECT_EQ(ReadIban("  ", status), "own");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadIban("", status), "own");
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(BankIbanTest, NoIbanAtAllGivesBlankFieldsAndStatus1) {
  OpenIban({IbanRecordText("001DE", "german")});
  short status = 9;
  // This read fills the fields, so the blanks expected in the loop can only come from the reader
  // clearing them when it finds nothing. SE fails too, since here even the own currency country
  // has no record.
  EXPECT_EQ(ReadIban("DE", status), "german");
  for (const char* country : {"NO", "  ", "SE"}) {
    SCOPED_TRACE(country);
    EXPECT_EQ(ReadIban(country, status), "");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(AllFields(SysIban()), QString(kIbanRecordLength, ' '));
  }
  EXPECT_TRUE(Shown().isEmpty());

  // The DE record exists and the status is 0, yet the fields keep the blanks of the last failed
  // read: after this call a caller can't count on SysIban() holding the record.
  READIBAN_ReadByCode(kIbanChannel, "DE", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(AllFields(SysIban()), QString(kIbanRecordLength, ' '));  // no unpack
}

}  // namespace
