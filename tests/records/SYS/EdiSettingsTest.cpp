// The company's e-invoice settings: read with its fields, the length-code switch and its
// width, and a company without settings.
#include <gtest/gtest.h>

#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/SYS/READEDIH.h"
#include "records/SYS/SYS_EDIH.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Workstation;

namespace {

constexpr short kChannel = 25;

// Only company and length switch vary. The other fields hold the same texts in every record, and
// the GS1 prefix is split over two of them, at 4 and 6.
QString Settings(const QString& company, const QString& lengthSwitch) {
  QString r(kEdiSettingsRecordLength, QChar(' '));
  Put(r, 1, 3, company);
  Put(r, 4, 2, "73");
  Put(r, 6, 5, "12345");
  Put(r, 158, 1, lengthSwitch);
  Put(r, 247, 20, "ftp.example.se");
  Put(r, 267, 5, "21");
  Put(r, 272, 23, "faktura");
  Put(r, 295, 30, "hemligt");
  Put(r, 499, 8, "20261201");
  return r;
}

// A test stores settings for some companies, opens the file and reads as the company set in
// SysFrtg(). The reader leaves its result in two places, the fields of SysEdih() and the separate
// width from EdiArticleLengthWidth(), and both are checked.
class EdiSettingsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    SysFrtg().companyCode = "001";
  }
  void Open(const QStringList& records) {
    ws->CreateDataFile(Workstation::DataPath("\\SYS\\SYS-EDIH.BTR"), kEdiSettingsRecordLength,
                       kEdiSettingsKeyLength, records);
    short status = 1;
    SYS_EDIH_Open(kChannel, status);
    ASSERT_EQ(status, 0);
  }
  short Read() {
    // Neither outcome of the reader is 9: found gives 0, not found gives 1.
    short status = 9;
    READEDIH_ReadEdiSettings(kChannel, status);
    return status;
  }
};

TEST_F(EdiSettingsTest, TheLengthSwitchGivesTheWidth) {
  struct Case {
    const char* company;
    const char* stored;
    const char* read;
    int width;
  };
  // Only "J" turns the switch on, with width 2. "X" and blank are read as "N" with width 0, so
  // code after the read meets no third value.
  const Case cases[] = {{"001", "J", "J", 2}, {"002", "N", "N", 0}, {"003", "X", "N", 0}, {"004", " ", "N", 0}};
  QStringList records;
  for (const Case& c : cases) records << Settings(c.company, c.stored);
  Open(records);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The company is changed here alone while LinkArea() stays at 001, so it is this field that
    // selects the record.
    SysFrtg().companyCode = c.company;
    EXPECT_EQ(Read(), 0);
    EXPECT_EQ(SysEdih().lengthInArticleNumber, c.read);
    EXPECT_EQ(EdiArticleLengthWidth(), c.width);
    EXPECT_EQ(SysEdih().gs1Prefix1 + SysEdih().gs1Prefix2, "7312345");
    EXPECT_EQ(SysEdih().ftpServer, Fit("ftp.example.se", 20));
    EXPECT_EQ(SysEdih().ftpPassword, Fit("hemligt", 30));
    EXPECT_EQ(SysEdih().stampDate, "20261201");
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(EdiSettingsTest, ACompanyWithoutSettingsIsToldAndGetsWidthZero) {
  // The settings of company 002 have the switch on. Company 001 must not pick them up.
  Open({Settings("002", "J")});
  // A width left from an earlier company has to be reset by the failed read, or article numbers
  // would go on being given a length part of 2.
  EdiArticleLengthWidth() = 2;
  EXPECT_EQ(Read(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Aktuellt FÖRETAGS-id '001' har EJ någon EDI registrerad!\r\n\r\n"
                                               "Utför REGISTRERING av EDI via RIV-U07-programmet!"));
  EXPECT_EQ(SysEdih().ftpServer, Fit("", 20));
  // The switch reads "N" and not blank even without a record, the same as a stored blank does.
  EXPECT_EQ(SysEdih().lengthInArticleNumber, "N");
  EXPECT_EQ(EdiArticleLengthWidth(), 0);
}

}  // namespace
