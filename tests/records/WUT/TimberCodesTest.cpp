// Quality, moisture and execution codes and timber dimensions: fields as read, names by
// language, the moisture range text, and clearing a dimension.
#include <QString>
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Workstation;

namespace {

// A record in which every character differs from its neighbours, so a field one off shows.
QString Distinct(int length, const QString& key) {
  // The 49 characters repeat, so the same character returns only 49 places further on.
  const QString alphabet = QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖabcdefghij0123456789");
  QString r;
  for (int i = 0; i < length; ++i) r += alphabet[i % alphabet.size()];
  // The key replaces the start of the pattern so that the record can be found by it.
  Put(r, 1, key.size(), key);
  return r;
}

class TimberCodesTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
  }

  // Creates the file, opens it with the module's open and reads the key.
  void ReadFrom(const QString& tail, int length, int keyLength, void (*open)(short, short&), const QStringList& records,
                const QString& key, short channel = 30) {
    // When this returns, the record lies in the shared buffer and the caller runs the module's
    // Unpack. A failed ASSERT ends only this helper, not the test.
    ws->CreateDataFile(Workstation::DataPath(tail), length, keyLength, records);
    short status = 9;
    open(channel, status);
    ASSERT_EQ(status, 0);
    short result = 9;
    BTRSUBIO_Read(key, channel, 0, 1, result);
    ASSERT_EQ(result, 0);
  }
};

TEST_F(TimberCodesTest, EveryFieldIsReadAtItsPlaceAsStored) {
  // The key is the company "001" and the quality code "12". Each of the four record types gets a
  // channel of its own, 31 to 34, so that its last read key can be checked separately.
  const QString quality = Distinct(kQualityCodeRecordLength, "00112");
  ReadFrom("\\WUT\\WUT-KTKD.BTR", kQualityCodeRecordLength, kQualityCodeKeyLength, WUT_KTKD_Open, {quality}, "00112", 31);
  WUT_KTKD_Unpack();
  const QualityCodeRecord& k = WutKtkd();
  // The joined fields must equal the stored record, so a field that is missing, doubled or out of
  // order fails. The names count as one field here: ten languages of 12 characters, from 6 to 125.
  EXPECT_EQ(k.companyCode + k.qualityCode + k.names + k.digit126 + k.digit127 + k.machineGraded + k.digits129 +
                k.contractCode + k.showOnInvoice + k.flag134 + k.carried135 + k.userSignature + k.changeDate,
            quality);
  EXPECT_EQ(Channels()[31].lastReadKey, "00112");

  const QString moisture = Distinct(kMoistureCodeRecordLength, "00118");
  ReadFrom("\\WUT\\WUT-FTKD.BTR", kMoistureCodeRecordLength, kMoistureCodeKeyLength, WUT_FTKD_Open, {moisture}, "00118", 32);
  WUT_FTKD_Unpack();
  const MoistureCodeRecord& m = WutFtkd();
  EXPECT_EQ(m.companyCode + m.moistureCode + m.lowerPercent + m.upperPercent + m.contentPercent + m.name +
                m.weightDeduction + m.showCode + m.showRange + m.carried38 + m.userSignature + m.changeDate,
            moisture);
  EXPECT_EQ(Channels()[32].lastReadKey, "00118");

  // This key has nine characters: company "001", species "F" and the execution code "00KV1".
  const QString execution = Distinct(kExecutionCodeRecordLength, "001F00KV1");
  ReadFrom("\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength, WUT_UFKD_Open, {execution},
           "001F00KV1", 33);
  WUT_UFKD_Unpack();
  const ExecutionCodeRecord& e = WutUfkd();
  // The names fill 85 to 334, ten languages of 25 characters, and the processing kind follows at
  // 335. A field added to the record must be added here at its place too.
  EXPECT_EQ(e.companyCode + e.speciesCode + e.executionCode + e.carried10 + e.names + e.processingKind + e.code336 +
                e.flag337 + e.flag338 + e.unit + e.sizeKind + e.weightPerCubicMetre + e.widthAllowance + e.flag347 +
                e.flag348 + e.flag349 + e.number350 + e.code353 + e.code354 + e.flag355 + e.stuageHeading + e.text357 +
                e.text382 + e.text405 + e.number417 + e.value420 + e.digit424 + e.carried425 + e.digit429 +
                e.carried430 + e.digit434 + e.flag435 + e.digit436 + e.number437 + e.flag442 + e.code443 +
                e.digit444 + e.flag445 + e.digit446 + e.flag447 + e.code448 + e.digit449 + e.variantFlag +
                e.customerPriceFlag + e.carried452 + e.headingOnce + e.digit478 + e.unitNumber + e.flag480 +
                e.code481 + e.flag482 + e.number483 + e.flag485 + e.customerPriceDigit + e.digit487 + e.flag488 +
                e.flag489 + e.flag490 + e.flag491 + e.flag492 + e.flag493 + e.flag494 + e.userSignature +
                e.changeDate,
            execution);
  EXPECT_EQ(Channels()[33].lastReadKey, "001F00KV1");

  // The 21 characters of the key are company "001", species "F", quality "00", execution "KV100",
  // thickness "022.0" and width "100.0".
  const QString dimension = Distinct(kDimensionRecordLength, "001F00KV100022.0100.0");
  ReadFrom("\\WUT\\WUT-DSNA.BTR", kDimensionRecordLength, kDimensionKeyLength, WUT_DSNA_Open, {dimension},
           "001F00KV100022.0100.0", 34);
  WUT_DSNA_Unpack();
  const DimensionRecord& d = WutDsna();
  EXPECT_EQ(d.companyCode + d.speciesCode + d.qualityCode + d.executionCode + d.thickness + d.width +
                d.thicknessDifference + d.widthDifference + d.altThickness1 + d.altWidth1 + d.actualThickness +
                d.actualWidth + d.altThickness2 + d.altWidth2 + d.secondQuality + d.code64 + d.flag69 + d.carried70 +
                d.carried72 + d.weightPerCubicMetre + d.carried80 + d.processed + d.sizeKind + d.thicknessNegative +
                d.widthNegative + d.flag88 + d.carried89 + d.digit92 + d.carried93 + d.number99 + d.number105 +
                d.carried111 + d.productNumberA + d.gtinItemReference + d.gtinItemSuffix + d.productNumberV +
                d.userSignature + d.changeDate,
            dimension);
  EXPECT_EQ(Channels()[34].lastReadKey, "001F00KV100022.0100.0");
}

TEST_F(TimberCodesTest, QualityNamesByLanguageKeepTheirBlanks) {
  QString quality(kQualityCodeRecordLength, QChar(' '));
  Put(quality, 1, 5, "00112");
  Put(quality, 6, 12, "Kvinta");
  Put(quality, 18, 12, "Fifths");
  // The name for language n starts at 6 + 12n, which is 114 for language 9.
  Put(quality, 114, 12, "Cinquième");  // language 9; language 4 stays blank
  Put(quality, 128, 1, "j");            // read as stored, not checked
  ReadFrom("\\WUT\\WUT-KTKD.BTR", kQualityCodeRecordLength, kQualityCodeKeyLength, WUT_KTKD_Open, {quality}, "00112");
  WUT_KTKD_Unpack();
  EXPECT_EQ(WUT_KTKD_Name(0), "Kvinta      ");
  EXPECT_EQ(WUT_KTKD_Name(1), "Fifths      ");
  EXPECT_EQ(WUT_KTKD_Name(4), QString(12, ' '));  // no fallback to language 0
  EXPECT_EQ(WUT_KTKD_Name(9), QString::fromUtf8("Cinquième   "));
  // A language outside 0 to 9 takes the name of language 0, unlike a language within the range
  // whose name is blank.
  EXPECT_EQ(WUT_KTKD_Name(10), "Kvinta      ");
  EXPECT_EQ(WUT_KTKD_Name(-1), "Kvinta      ");
  // Unpack takes the small "j" over as it is; bringing the field into range is the work of the
  // separate check.
  EXPECT_EQ(WutKtkd().machineGraded, "j");
}

TEST_F(TimberCodesTest, ExecutionNamesByLanguageAndFieldsUnchecked) {
  QString execution(kExecutionCodeRecordLength, QChar(' '));
  Put(execution, 1, 9, "001F00KV1");
  Put(execution, 85, 25, "kantat virke");
  // The name for language n starts at 85 + 25n, here 160 for language 3.
  Put(execution, 85 + 25 * 3, 25, "Besäumt");
  Put(execution, 335, 1, "N");
  Put(execution, 339, 2, "XX");
  Put(execution, 346, 1, "5");
  ReadFrom("\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength, WUT_UFKD_Open, {execution},
           "001F00KV1");
  WUT_UFKD_Unpack();
  // Names come back at their full width of 25, trailing blanks included, so a caller that joins
  // them to other text has to trim them itself.
  EXPECT_EQ(WUT_UFKD_Name(0), Fit("kantat virke", 25));  // upper case only after the check
  EXPECT_EQ(WUT_UFKD_Name(3), Fit(QString::fromUtf8("Besäumt"), 25));
  EXPECT_EQ(WUT_UFKD_Name(2), QString(25, ' '));
  // "XX" comes back unchanged, as Unpack does not compare the unit with a list of codes.
  EXPECT_EQ(WutUfkd().unit, "XX");
  EXPECT_EQ(WutUfkd().processingKind, "N");
  EXPECT_EQ(WutUfkd().widthAllowance, "5");
}

TEST_F(TimberCodesTest, MoistureRangeText) {
  QString moisture(kMoistureCodeRecordLength, QChar(' '));
  Put(moisture, 1, 5, "00118");
  // Two fields of five characters: the lower limit "18.00" at 6 and the upper limit "22.00" at 11.
  Put(moisture, 6, 10, "18.0022.00");
  Put(moisture, 21, 13, "Skeppstorr");
  ReadFrom("\\WUT\\WUT-FTKD.BTR", kMoistureCodeRecordLength, kMoistureCodeKeyLength, WUT_FTKD_Open, {moisture}, "00118");
  WUT_FTKD_Unpack();
  EXPECT_EQ(WUT_FTKD_RangeText(), "18-22%");
  EXPECT_EQ(WutFtkd().name, "Skeppstorr   ");

  struct Case {
    const char *lower, *upper, *text;
  };
  // Equal limits give one number, and ".00" is dropped while other decimals stay: "18.50" and
  // "22.00" give "18.50-22%". The leading blank of " 8.00" disappears. Two blank limits leave only
  // "%", so a caller must be ready for a text without a number.
  const Case cases[] = {
      {"18.00", "18.00", "18%"},  {"18.50", "22.00", "18.50-22%"}, {" 8.00", "12.00", "8-12%"},
      {" 6.00", " 6.00", "6%"},   {"     ", "     ", "%"},
  };
  for (const Case& c : cases) {
    // The limits are changed in the unpacked fields alone. The text is built from these, so no new
    // read or unpack is needed between the cases.
    WutFtkd().lowerPercent = c.lower;
    WutFtkd().upperPercent = c.upper;
    EXPECT_EQ(WUT_FTKD_RangeText(), c.text) << c.lower << "/" << c.upper;
  }
}

TEST_F(TimberCodesTest, DimensionIsReadAsStoredAndClearedWhole) {
  QString dimension(kDimensionRecordLength, QChar(' '));
  // Thickness and width are stored without decimals and filled with blanks to five characters.
  // They belong to the key, so the read must pass the same blanks.
  Put(dimension, 1, 21, "001F00KV100022  100  ");
  // The actual thickness "019.0" stands at 42 and the actual width "095.0" at 47.
  Put(dimension, 42, 10, "019.0095.0");
  Put(dimension, 76, 4, "0000");
  Put(dimension, 115, 7, "  12345");
  ReadFrom("\\WUT\\WUT-DSNA.BTR", kDimensionRecordLength, kDimensionKeyLength, WUT_DSNA_Open, {dimension},
           "001F00KV100022  100  ");
  WUT_DSNA_Unpack();
  EXPECT_EQ(WutDsna().thickness, "022  ");  // completed with ".0" by the reader, not here
  EXPECT_EQ(WutDsna().weightPerCubicMetre, "0000");
  EXPECT_EQ(WutDsna().actualWidth, "095.0");
  EXPECT_EQ(WutDsna().productNumberA, "  12345");

  // This is a copy of the text, not a reference, so a change that Clear made to the shared buffer
  // would show in the comparison at the end.
  const QString buffer = RecordBuffer();
  WUT_DSNA_Clear();
  const DimensionRecord& d = WutDsna();
  // Clearing sets both the image and the single fields to blanks of full width, not to empty
  // strings, so a later pack still has text of the right length.
  EXPECT_EQ(d.image, QString(kDimensionRecordLength, ' '));
  EXPECT_EQ(d.companyCode + d.speciesCode + d.qualityCode + d.executionCode + d.thickness + d.width,
            QString(kDimensionKeyLength, ' '));
  EXPECT_EQ(d.actualWidth, "     ");
  EXPECT_EQ(d.changeDate, "        ");
  EXPECT_EQ(RecordBuffer(), buffer);
}

TEST_F(TimberCodesTest, FailedOpenIsStatusOneAndEmptiesTheReadKey) {
  using Open = void (*)(short, short&);
  // The four opens have the same signature and must treat a missing file alike.
  const Open opens[] = {WUT_KTKD_Open, WUT_FTKD_Open, WUT_UFKD_Open, WUT_DSNA_Open};
  for (Open open : opens) {
    // The key is planted again in each round, because the open before it has just emptied it on
    // this same channel.
    Channels()[30].lastReadKey = "00112";
    short status = 9;
    open(30, status);  // no such file
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Channels()[30].lastReadKey, "");
  }
}

}  // namespace
