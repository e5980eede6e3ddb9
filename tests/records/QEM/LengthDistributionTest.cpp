// Length distributions of contract, call-off and specification positions: the records as
// read, the readers' found flags, the class and slot tables, the class of a fixed-length
// package and a package posted to a specification's distribution.
#include <gtest/gtest.h>

#include "frame/BTRSUBIO.h"
#include "records/QEM/QEMLARLF.h"
#include "records/QEM/QEMLKTLF.h"
#include "records/QEM/QEMLLSLF.h"
#include "records/QEM/QEMSARLA.h"
#include "records/QEM/QEMSKTLA.h"
#include "records/QEM/QEMSLSLA.h"
#include "records/QEM/QEM_ARLF.h"
#include "records/QEM/QEM_LSLF.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_UFKD.h"
#include "tests/records/QEM/QemFixture.h"
#include "tests/records/RecordText.h"

using namespace vek;
using namespace vek::test;

namespace {

// The channels of the contract-side linking.
constexpr short kKtlfChannel = 11;
constexpr short kArlfChannel = 13;
constexpr short kLslfChannel = 26;

const QemFile kKtlf{"\\QEM\\QEM-KTLF.BTR", kContractLengthRecordLength, kContractLengthKeyLength, kKtlfChannel,
                    QEM_KTLF_Open};
const QemFile kArlf{"\\QEM\\QEM-ARLF.BTR", kCallOffLengthRecordLength, kCallOffLengthKeyLength, kArlfChannel,
                    QEM_ARLF_Open};
const QemFile kLslf{"\\QEM\\QEM-LSLF.BTR", kSpecLengthRecordLength, kSpecLengthKeyLength, kLslfChannel,
                    QEM_LSLF_Open};

const QString kKtlfKey = "001K000123004";
const QString kArlfKey = "001A000123004002001";
const QString kLslfKey = "001S000123004002001000777" "01";
const QString kLslfKeyWithoutCallOffs = "001S000123004002   000777" "01";

class LengthDistributionTest : public QemTest {
 protected:
  // The record read with the reader, its fields joined in layout order.
  static QString KtlfFields() {
    const ContractLengthDistributionRecord& r = QemKtlf();
    return r.companyCode + r.recordKind + r.contractNumber + r.positionNumber + r.speciesCode + r.qualityCode +
           r.nominalThickness + r.nominalWidth + r.executionCode + r.moistureCode + r.value34 +
           r.classQuantities + r.classValues + r.value290 + r.value294 + r.value298 + r.carried300 +
           r.carried301 + r.carried310 + r.carried319 + r.carried326 + r.carried330;
  }
  static QString ArlfFields() {
    const CallOffLengthDistributionRecord& r = QemArlf();
    return r.companyCode + r.recordKind + r.contractNumber + r.positionNumber + r.callOffNumber +
           r.callOffPosition + r.speciesCode + r.qualityCode + r.nominalThickness + r.nominalWidth +
           r.executionCode + r.moistureCode + r.value40 + r.classQuantities + r.value176 + r.value180 +
           r.value184 + r.carried186 + r.carried187 + r.carried196 + r.carried205 + r.carried241 + r.carried245;
  }
};

// The fields of each distribution, joined in layout order, are the record: none is missing,
// none overlaps, none sits one place off.
TEST_F(LengthDistributionTest, FieldsAreTheRecord) {
  const QString ktlf = Varied(kContractLengthRecordLength, kKtlfKey);
  const QString arlf = Varied(kCallOffLengthRecordLength, kArlfKey);
  Create(kKtlf, {ktlf});
  Create(kArlf, {arlf});

  QEMLKTLF_ReadByKey(kKtlfChannel, kKtlfKey, 0);
  ASSERT_EQ(QEMLKTLF_Found(), 2);
  EXPECT_EQ(KtlfFields(), ktlf);
  EXPECT_EQ(QEM_KTLF_ClassQuantity(1), Cut(ktlf, 35, 9));
  EXPECT_EQ(QEM_KTLF_ClassQuantity(15), Cut(ktlf, 161, 9));
  EXPECT_EQ(QEM_KTLF_ClassValue(1), Cut(ktlf, 170, 8));
  EXPECT_EQ(QEM_KTLF_ClassValue(15), Cut(ktlf, 282, 8));
  EXPECT_EQ(QemKtlf().value290, Cut(ktlf, 290, 4));

  QEMLARLF_ReadByKey(kArlfChannel, kArlfKey, 0);
  ASSERT_EQ(QEMLARLF_Found(), 2);
  EXPECT_EQ(ArlfFields(), arlf);
  EXPECT_EQ(QEM_ARLF_ClassQuantity(1), Cut(arlf, 41, 9));
  EXPECT_EQ(QEM_ARLF_ClassQuantity(15), Cut(arlf, 167, 9));
  EXPECT_EQ(QemArlf().value176, Cut(arlf, 176, 4));

  // The specification distribution is written back: every character comes from a field.
  EXPECT_EQ(UnpackThenPack(kSpecLengthRecordLength, QEM_LSLF_Unpack, QEM_LSLF_Pack, QemLslf().image),
            PatternThenRest(kSpecLengthRecordLength));
  const QString pattern = PatternRecord(kSpecLengthRecordLength);
  EXPECT_EQ(QEM_LSLF_SlotQuantity(1), Cut(pattern, 49, 9));
  EXPECT_EQ(QEM_LSLF_SlotQuantity(45), Cut(pattern, 445, 9));
  EXPECT_EQ(QemLslf().value454, Cut(pattern, 454, 4));
  EXPECT_EQ(QemLslf().total, Cut(pattern, 465, 9));
  EXPECT_EQ(QemLslf().changeDate, Cut(pattern, 499, 8));
  QEM_LSLF_SetSlotQuantity(2, "1.5");
  EXPECT_EQ(QEM_LSLF_SlotQuantity(2), "1.5      ");
  EXPECT_EQ(QEM_LSLF_SlotQuantity(3), Cut(pattern, 67, 9));

  QEM_LSLF_Clear();
  RecordBuffer() = QString(kRecordBufferSize, 'y');
  QEM_LSLF_Pack();
  EXPECT_EQ(RecordBuffer().left(kSpecLengthRecordLength), QString(kSpecLengthRecordLength, ' '));
}

// Found: flag 2 and the record; then a missing key: flag 1 and nothing of the record left.
TEST_F(LengthDistributionTest, ReadersTellFoundFromMissing) {
  struct Reader {
    const QemFile* file;
    QString key;
    std::function<void(const QString&)> read;
    std::function<short()> found;
    std::function<QString()> fields;
  };
  const Reader readers[] = {
      {&kKtlf, kKtlfKey, [](const QString& k) { QEMLKTLF_ReadByKey(kKtlfChannel, k, 0); },
       [] { return QEMLKTLF_Found(); }, [] { return KtlfFields(); }},
      {&kArlf, kArlfKey, [](const QString& k) { QEMLARLF_ReadByKey(kArlfChannel, k, 0); },
       [] { return QEMLARLF_Found(); }, [] { return ArlfFields(); }},
      {&kLslf, kLslfKey, [](const QString& k) { QEMLLSLF_ReadByKey(kLslfChannel, k, 0); },
       [] { return QEMLLSLF_Found(); },
       [] { return QemLslf().companyCode + QemLslf().slotQuantities + QemLslf().changeDate; }},
  };
  for (const Reader& r : readers) {
    SCOPED_TRACE(r.file->path);
    const QString stored = Varied(r.file->recordLength, r.key);
    Create(*r.file, {stored});
    r.read(r.key);
    EXPECT_EQ(r.found(), 2);
    EXPECT_TRUE(r.fields().startsWith("001"));
    QString missing = r.key;
    missing[missing.size() - 1] = '9';
    r.read(missing);
    EXPECT_EQ(r.found(), 1);
    EXPECT_TRUE(IsBlank(r.fields())) << r.fields().toStdString();
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(LengthDistributionTest, ReaderOnAWrongChannelStopsTheProgram) {
  Create(kKtlf);
  Create(kArlf);
  QEMLARLF_ReadByKey(kKtlfChannel, kArlfKey, 0);
  EXPECT_EQ(ended, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(ReportBody(Shown().first()).startsWith(QString::fromUtf8("Kanal: 11 är FEL för QEM-ARLF.BTR-registret!")))
      << Shown().first().text.toStdString();
}

TEST_F(LengthDistributionTest, ClassTablesLoadWhatWasReadAndBlanksAfterAMiss) {
  QString ktlf = RecordText(kContractLengthRecordLength, {{1, kKtlfKey}, {35, "    1.000"}, {161, "   15.000"},
                                                           {170, "AAAAAAAA"}, {282, "OOOOOOOO"}});
  QString arlf = RecordText(kCallOffLengthRecordLength, {{1, kArlfKey}, {41, "    2.000"}, {167, "   30.000"}});
  QString lslf = RecordText(kSpecLengthRecordLength, {{1, kLslfKey}, {49, "    0.500"}, {445, "   45.000"}});
  Create(kKtlf, {ktlf});
  Create(kArlf, {arlf});
  Create(kLslf, {lslf});

  QEMLKTLF_ReadByKey(kKtlfChannel, kKtlfKey, 0);
  QEMSKTLA_LoadClasses();
  EXPECT_EQ(QemsKtla().classes[0], "    1.000");
  EXPECT_EQ(QemsKtla().classes[14], "   15.000");
  EXPECT_EQ(QemsKtla().values[0], "AAAAAAAA");
  EXPECT_EQ(QemsKtla().values[14], "OOOOOOOO");
  QEMLARLF_ReadByKey(kArlfChannel, kArlfKey, 0);
  QEMSARLA_LoadClasses();
  EXPECT_EQ(QemsArla().classes[0], "    2.000");
  EXPECT_EQ(QemsArla().classes[14], "   30.000");
  QEMLLSLF_ReadByKey(kLslfChannel, kLslfKey, 0);
  QEMSLSLA_LoadSlots();
  EXPECT_EQ(QemsLsla().entries[0], "    0.500");
  EXPECT_EQ(QemsLsla().entries[44], "   45.000");

  QEMLKTLF_ReadByKey(kKtlfChannel, "001K000999001", 0);
  QEMSKTLA_LoadClasses();
  for (int i = 0; i < kLengthClassCount; ++i) {
    EXPECT_EQ(QemsKtla().classes[i], QString(9, ' ')) << i;
    EXPECT_EQ(QemsKtla().values[i], QString(8, ' ')) << i;
  }
  // Nothing found, so a fixed-length package finds no class either.
  QString lengthClass;
  QEMSKTLA_FindFixedLengthClass("4200", lengthClass);
  EXPECT_EQ(lengthClass, "00");
}

TEST_F(LengthDistributionTest, SumOfTheSlots) {
  QEMSLSLA_ClearSlots();
  SpecSlotTables& t = QemsLsla();
  EXPECT_TRUE(t.total.isEmpty());
  t.entries[3] = "      2.5";
  t.entries[4] = "     -1.0";
  t.entries[9] = "    0.000";
  QEMSLSLA_SumSlots();
  EXPECT_EQ(t.sums[3], "      2.5");
  EXPECT_EQ(t.sums[4], QString(9, ' '));
  EXPECT_EQ(t.sums[9], QString(9, ' '));
  EXPECT_EQ(t.total, "2.5");
  EXPECT_EQ(t.count, 1);

  // Without a clear between, a second sum adds again.
  t.entries[40] = "   12.250";
  QEMSLSLA_SumSlots();
  EXPECT_EQ(t.sums[3], "        5");
  EXPECT_EQ(t.sums[40], "    12.25");
  EXPECT_EQ(t.total, "17.25");
  EXPECT_EQ(t.count, 3);

  QEMSLSLA_ClearSlots();
  EXPECT_TRUE(t.total.isEmpty());
  EXPECT_EQ(t.count, 0);
  for (int j = 0; j < kLengthSlotCount; ++j) {
    EXPECT_EQ(t.entries[j], QString(9, ' '));
    EXPECT_EQ(t.sums[j], QString(9, ' '));
  }
}

TEST_F(LengthDistributionTest, ClassOfAFixedLengthPackage) {
  // Class i stands for slot 3i - 2; classes 2 and 5 both mark 4200.
  for (int k = 1; k <= kLengthSlotCount; ++k) LengthSlots().Slot(k).length = QString::number(1000 + 10 * k);
  LengthSlots().Slot(4).length = "4200";
  LengthSlots().Slot(13).length = "4200";
  LengthSlots().Slot(5).length = "4500";  // a second-column slot is never a class

  struct Case {
    const char* what;
    QString package, position, class2, class5, class7;
    short found;
    const char* expected;
  };
  const Case cases[] = {
      {"first class with the length", "4200", "    ", "    1.000", "    1.000", "", 2, "02"},
      {"a class of 0 passes to the next", "4200", "3000", "    0.000", "    2.500", "", 2, "05"},
      {"blank classes give nothing", "4200", "    ", "", "", "", 2, "00"},
      {"the position's own length", "4200", "4200", "    1.000", "    1.000", "", 2, "00"},
      {"no fixed length", "    ", "    ", "    1.000", "    1.000", "", 2, "00"},
      {"fixed length of zeros", "0000", "    ", "    1.000", "    1.000", "", 2, "00"},
      {"not a class mark", "4500", "    ", "    1.000", "    1.000", "    1.000", 2, "00"},
      {"distribution missing", "4200", "    ", "    1.000", "    1.000", "", 1, "00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QemsKtla().classes.fill(QString(9, ' '));
    QemsKtla().classes[1] = c.class2;
    QemsKtla().classes[4] = c.class5;
    QemsKtla().classes[6] = c.class7;
    QemKtpd().fixedLength = c.position;
    QEMLKTLF_Found() = c.found;
    QString lengthClass = "xx";
    QEMSKTLA_FindFixedLengthClass(c.package, lengthClass);
    EXPECT_EQ(lengthClass, c.expected);
  }
}

class PostPackageTest : public LengthDistributionTest {
 protected:
  void SetUp() override {
    LengthDistributionTest::SetUp();
    Create(kLslf);
    QemKtpd().quantityDecimals = "3";
    QemKthd().callOffFlag = "J";
    QEM_KTLF_Clear();
    QemKtlf().value34 = "K";
    QemKtlf().value290 = "k290";
    QemKtlf().value294 = "k294";
    QemKtlf().value298 = "k8";
    QEM_ARLF_Clear();
    QemArlf().value40 = "A";
    QemArlf().value176 = "a176";
    QemArlf().value180 = "a180";
    QemArlf().value184 = "a4";
    WutUfkd().sizeKind = "D";
    package.speciesCode = "S";
    package.qualityCode = "02";
    package.nominalThickness = "022  ";
    package.nominalWidth = "100  ";
    package.actualThickness = "020  ";
    package.executionCode = "HYVLA";
    package.moistureCode = "18";
    package.lastSlot = "07";
  }

  QString Post(const QString& sign, const QString& slot, const QString& quantity, const QString& key = kLslfKey) {
    package.lastSlot = slot;
    short status = 9;
    QEMSLSLA_PostPackage(kLslfChannel, key, sign, package, quantity, status);
    EXPECT_EQ(status, 0);
    return StoredWith(kLslf, key);
  }

  PackageRecord package;
};

TEST_F(PostPackageTest, LinkingAndRemovingPackages) {
  QString r = Post("+", "07", "1.25");
  ASSERT_EQ(Stored(kLslf).size(), 1);
  QString expected = RecordText(kSpecLengthRecordLength,
                                {{1, kLslfKey}, {28, "S02022  100  HYVLA18A"}, {103, "    1.250"}, {454, "a176a180a4D"},
                                 {465, "    1.250"}, {495, "ANNA20221019"}});
  EXPECT_EQ(r, expected);
  // What was written is what the program holds.
  EXPECT_EQ(QemLslf().specNumber, "000777");
  EXPECT_EQ(QEM_LSLF_SlotQuantity(7), "    1.250");

  r = Post("+", "07", "0.5");
  r = Post("+", "09", "2");
  EXPECT_EQ(Cut(r, 103, 9), "    1.750");
  EXPECT_EQ(Cut(r, 121, 9), "    2.000");
  EXPECT_EQ(Cut(r, 465, 9), "    3.750");

  r = Post("-", "07", "1.25");
  EXPECT_EQ(Cut(r, 103, 9), "    0.500");
  // The last package out of a slot leaves a zero there, which the total leaves out.
  r = Post("-", "07", "0.5");
  EXPECT_EQ(Cut(r, 103, 9), "    0.000");
  EXPECT_EQ(Cut(r, 465, 9), "    2.000");
  r = Post("-", "09", "2");
  EXPECT_EQ(Cut(r, 465, 9), "    0.000");
  EXPECT_EQ(Stored(kLslf).size(), 1);  // a record of zeros stays
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(PostPackageTest, PackageWithoutASlotChangesNoSlot) {
  Post("+", "00", "1");
  EXPECT_TRUE(Stored(kLslf).isEmpty());
  // Taking it out still writes the product, the user and the total.
  const QString r = Post("-", "  ", "1");
  EXPECT_EQ(Cut(r, 49, 405), QString(405, ' '));
  EXPECT_EQ(Cut(r, 465, 9), "    0.000");
  EXPECT_EQ(Cut(r, 28, 1), "S");
}

TEST_F(PostPackageTest, NegativeSlotIsWarnedSkippedAndStartedAgain) {
  QString r = Post("-", "07", "1.25");
  EXPECT_EQ(Cut(r, 103, 9), "   -1.250");
  EXPECT_EQ(Cut(r, 465, 9), "    0.000");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Tilldelat VÄRDE för FORMATERING är NEGATIVT")));
  r = Post("+", "07", "2");
  EXPECT_EQ(Cut(r, 103, 9), "    2.000");
}

TEST_F(PostPackageTest, ValuesFromTheContractWithoutCallOffs) {
  QemKthd().callOffFlag = "N";
  QemKtpd().quantityDecimals = "0";
  const QString r = Post("+", "45", "12", kLslfKeyWithoutCallOffs);
  EXPECT_EQ(Cut(r, 17, 3), "   ");
  EXPECT_EQ(Cut(r, 48, 1), "K");
  EXPECT_EQ(Cut(r, 454, 10), "k290k294k8");
  EXPECT_EQ(Cut(r, 445, 9), "       12");
}

}  // namespace
