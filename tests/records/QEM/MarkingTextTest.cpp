// Form texts and marking texts of the printed delivery documents, per company and language.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMLDATA.h"
#include "records/QEM/QEM_DATA.h"
#include "records/QEM/QEM_TEXT.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Workstation;

namespace {

constexpr short kChannel = 6;

QString MarkingRecord(const QString& key, const QString& heading) {
  QString record(kMarkingTextRecordLength, QChar(' '));
  Put(record, 1, 4, key);
  Put(record, 5, 50, "Text of " + key);
  Put(record, 55, 8, "CERT-001");
  Put(record, 63, 9, "CERT-0002");
  Put(record, 192, 20, heading);
  Put(record, 352, 18, "SE 12 34");
  Put(record, 370, 55, "First line");
  Put(record, 480, 20, "Heading N");
  Put(record, 500, 7, "carried");
  return record;
}

QString AllFields(const MarkingTextRecord& r) {
  return r.companyCode + r.languageCode + r.documentText + r.firstCode + r.secondCode + r.claimPYes + r.claimPNo +
         r.heading192 + r.claimFYes + r.claimFNo + r.headingYes + r.text352 + r.infoLine1 + r.infoLine2 +
         r.headingNo + r.carried500;
}

class MarkingTextTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    ws->CreateDataFile(Workstation::DataPath("\\QEM\\QEM-DATA.BTR"), kMarkingTextRecordLength, 4,
                       {MarkingRecord("0010", "Märkning"), MarkingRecord("0011", "Marking"),
                        MarkingRecord("0023", "Other company")});
    short status = 1;
    QEM_DATA_Open(kChannel, status);
    ASSERT_EQ(status, 0);
  }
};

TEST_F(MarkingTextTest, TextsOfTheLanguageOfTheHandOverCompany) {
  short status = 9;
  QEMLDATA_ReadMarkingTexts(kChannel, "1", status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(AllFields(QemData()), MarkingRecord("0011", "Marking"));

  QEMLDATA_ReadMarkingTexts(kChannel, "0", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(QemData().heading192, Fit(QString::fromUtf8("Märkning"), 20));
}

TEST_F(MarkingTextTest, MissingLanguageIsReportedAndLeavesBlankFields) {
  short status = 9;
  QEMLDATA_ReadMarkingTexts(kChannel, "1", status);
  ASSERT_EQ(status, 0);
  QEMLDATA_ReadMarkingTexts(kChannel, "3", status);  // company 002 has it, 001 not
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text,
            QString::fromUtf8("Läst SPRÅK-kod '3' för MÄRKNING och UPPLYSNING finns EJ registrerat!\r\n\r\n"
                              "Skall REGISTRERAS via QEM-V01 programmet!"));
  EXPECT_EQ(AllFields(QemData()), QString(kMarkingTextRecordLength, ' '));
}

TEST_F(MarkingTextTest, FormTextsAreCutIntoFiveLines) {
  QString record(kFormTextRecordLength, QChar(' '));
  Put(record, 1, 5, "0011S");
  for (int line = 0; line < 5; ++line) Put(record, 6 + 66 * line, 66, QString(66, QChar('1' + line)));
  Put(record, 336, 2, "cc");
  ws->CreateDataFile(Workstation::DataPath("\\QEM\\QEM-TEXT.BTR"), kFormTextRecordLength, 5, {record});
  short status = 1;
  QEM_TEXT_Open(kChannel + 1, status);
  ASSERT_EQ(status, 0);
  short result = 9;
  BTRSUBIO_Read("0011S", kChannel + 1, 0, 0, result);
  ASSERT_EQ(result, 0);
  QEM_TEXT_Unpack();
  const FormTextRecord& r = QemText();
  EXPECT_EQ(r.companyCode + r.languageCode + r.textType + r.line1 + r.line2 + r.line3 + r.line4 + r.line5 +
                r.carried336,
            record);
  EXPECT_EQ(Channels()[kChannel + 1].lastReadKey, "0011S");

  QEM_TEXT_Clear();
  for (const QString& line : {r.line1, r.line2, r.line3, r.line4, r.line5}) EXPECT_EQ(line, QString(66, ' '));
}

}  // namespace
