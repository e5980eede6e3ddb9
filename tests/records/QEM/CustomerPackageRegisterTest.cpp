// The customer package registers: the key of each, the flag rules of the package-number
// register, a second registration that keeps the creation stamp, the bound-package register
// without a specification, the release, and a wrong store letter.
#include <QFile>
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "frame/FrameState.h"
#include "records/QEM/QEMBKIPR.h"
#include "records/QEM/QEMSKIPN.h"
#include "records/QEM/QEMSKIPR.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_KIPR.h"
#include "records/WUT/WUT_PSFL.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Puts;
using vek::test::RecordText;
using vek::test::ReportBody;
using vek::test::StoredRecords;
using vek::test::Workstation;

namespace {

constexpr short kBoundChannel = 20, kNumberChannel = 21;
const QString kBoundPath = Workstation::DataPath("\\QEM\\QEM-KIPR.BTR");
const QString kNumberPath = Workstation::DataPath("\\QEM\\QEM-KIPN.BTR");
// Both keys start with the company from LinkArea, 001, and the customer padded to 20 characters.
// The package record itself begins 002 100001 0001. The number key leaves out the 002 and swaps
// the rest to 0001 100001 after the store letter, 34 characters; the bound key keeps 002 before
// the letter and the package's order after it, 37 characters.
const QString kNumberKey = "001SE001KUND1          F0001100001";
const QString kBoundKey = "001SE001KUND1          002F1000010001";

class CustomerPackageRegisterTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    LinkArea().userSignature = "ANNA";
    Open({}, {});
  }

  void Open(const QStringList& bound, const QStringList& numbers) {
    // The channels are closed before their files are deleted and made anew. A test may call this
    // again after SetUp to begin with records of its own. ASSERT_EQ requires the function to stay
    // void.
    BTRWRARD_CloseChannel(kBoundChannel);
    BTRWRARD_CloseChannel(kNumberChannel);
    QFile::remove(ws->Host(kBoundPath));
    QFile::remove(ws->Host(kNumberPath));
    ws->CreateDataFile(kBoundPath, kCustomerBoundRecordLength, kCustomerBoundKeyLength, bound);
    ws->CreateDataFile(kNumberPath, kCustomerPackageRecordLength, kCustomerPackageKeyLength, numbers);
    short status = 9;
    QEM_KIPR_Open(kBoundChannel, status);
    ASSERT_EQ(status, 0);
    QEM_KIPN_Open(kNumberChannel, status);
    ASSERT_EQ(status, 0);
  }

  // The finished store's package in memory: company 002, customer SE-001-KUND1.
  static void Package(const Puts& more) {
    Puts puts = {{1, "0021000010001"}, {35, "F"}, {36, "01"}, {38, " 40.0100.0 38.0 98.0HYV0018"},
                 {151, "SE001KUND1"}, {171, "ID0000001"}, {425, "000123"}, {431, "20221001"}, {463, "K"}};
    // The extra fields go in last so that they replace the defaults at the same position, as X at
    // 463 does with K.
    puts.insert(puts.end(), more.begin(), more.end());
    RecordBuffer() = RecordText(kPackageRecordLength, puts);
    WUT_PSFL_Unpack();
  }

  static short RegisterNumber() {
    short status = 9;
    QEMSKIPN_RegisterPackage(kNumberChannel, "F", status);
    return status;
  }
};

TEST_F(CustomerPackageRegisterTest, PackageNumberFlagsFollowSpecificationNoteAndMarks) {
  const struct {
    // What the rows pin down: specification 000000 blanks columns 71 to 94 even where the package
    // has a date and a note. Note 02 fills an empty first delivery date with the package's date at
    // 431, 20221001, but leaves an earlier 20200101 alone. X at 463 gives P in column 105 when 29
    // and 489 are filled, and K without them.
    const char* name;
    Puts package;     // package fields beside the defaults
    Puts existing;    // fields of a record already there (none when empty)
    const char* spec; // 71:6 77:8 85:2 87:8 95:1
    const char* flags;  // 99:1 100:1 101:1 102:1 103:1 104:1 105:1
  } cases[] = {
      {"linked, no note", {}, {}, "000123" "20221001" "  " "        " "N", "N NN  K"},
      {"no specification", {{425, "000000"}, {461, "03"}, {494, "J"}}, {},
       "      " "        " "  " "        " "N", "N NNJ K"},
      {"first note fills the first delivery date", {{461, "02"}, {494, "J"}}, {},
       "000123" "20221001" "02" "20221001" "J", "N JJJ K"},
      {"first delivery date kept", {{461, "02"}}, {{87, "20200101"}, {102, "J"}},
       "000123" "20221001" "02" "20200101" "J", "N JJ  K"},
      {"binding with order and 489", {{463, "X"}, {29, "000012"}, {489, "05"}}, {},
       "000123" "20221001" "  " "        " "N", "N NN  P"},
      {"binding without order", {{463, "X"}}, {}, "000123" "20221001" "  " "        " "N", "N NN  K"},
      {"kind L kept, odd flags cleared", {}, {{99, "L"}, {101, "X"}, {102, "Q"}},
       "000123" "20221001" "  " "        " "N", "L NN  K"},
      {"kind Z becomes N", {}, {{99, "Z"}}, "000123" "20221001" "  " "        " "N", "N NN  K"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList existing;
    if (!c.existing.empty()) {
      // The record starts with the very key the package will produce, so the registration meets it
      // and must update it; the size check below would show a second record.
      Puts puts = {{1, kNumberKey}};
      puts.insert(puts.end(), c.existing.begin(), c.existing.end());
      existing << RecordText(kCustomerPackageRecordLength, puts);
    }
    Open({}, existing);
    Package(c.package);
    ASSERT_EQ(RegisterNumber(), 0);
    const QStringList stored = StoredRecords(kNumberPath);
    ASSERT_EQ(stored.size(), 1);
    const QString& r = stored[0];
    EXPECT_EQ(r.left(34), kNumberKey);
    EXPECT_EQ(Cut(r, 71, 25), c.spec);
    // Index i of this text is column 99 + i, so mid(2, 3) covers 101 to 103 and mid(6, 1) is 105.
    // Columns 100 and 104 are blank in the table and are not compared.
    const QString want = QString(c.flags);
    EXPECT_EQ(Cut(r, 99, 1), want.mid(0, 1));
    EXPECT_EQ(Cut(r, 101, 3), want.mid(2, 3));
    EXPECT_EQ(Cut(r, 105, 1), want.mid(6, 1));
    EXPECT_EQ(Cut(r, 35, 9), "ID0000001");
  }
}

TEST_F(CustomerPackageRegisterTest, SecondRegistrationKeepsTheCreationStamp) {
  Package({});
  ASSERT_EQ(RegisterNumber(), 0);
  short status = 9;
  QEMSKIPR_RegisterPackage(kBoundChannel, "F", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Cut(StoredRecords(kNumberPath)[0], 114, 12), "ANNA20221019");
  const QString bound = StoredRecords(kBoundPath)[0];
  EXPECT_EQ(bound.left(37), kBoundKey);
  EXPECT_EQ(Cut(bound, 38, 44), "F01 40.0100.0 38.0 98.0HYV0018000123" "20221001");
  EXPECT_EQ(Cut(bound, 100, 12), "ANNA20221019");

  LinkArea().userSignature = "BERT";
  // User and day both change, so a rewritten creation stamp would read BERT20221102. Specification
  // 000000 in the next package shows that the bound record is really updated: columns 68 to 81
  // turn blank although the package still has a date.
  Frame().dateDigits = "20221102";
  Package({{425, "000000"}, {431, "20221102"}});
  ASSERT_EQ(RegisterNumber(), 0);
  QEMSKIPR_RegisterPackage(kBoundChannel, "F", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Cut(StoredRecords(kNumberPath)[0], 114, 12), "ANNA20221019");
  const QString again = StoredRecords(kBoundPath)[0];
  EXPECT_EQ(Cut(again, 68, 14), QString(14, QChar(' ')));  // specification 0: blank
  EXPECT_EQ(Cut(again, 100, 12), "ANNA20221019");
}

TEST_F(CustomerPackageRegisterTest, ReleaseDeletesTheBoundRecordAndToleratesNone) {
  Package({});
  short status = 9;
  QEMSKIPR_RegisterPackage(kBoundChannel, "F", status);
  ASSERT_EQ(StoredRecords(kBoundPath).size(), 1);
  QEMBKIPR_ReleasePackage(kBoundChannel, "F", status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(StoredRecords(kBoundPath).isEmpty());
  // The package is still in memory, so this call looks for the same record and now finds none.
  // That counts as success: status 0 and no message.
  QEMBKIPR_ReleasePackage(kBoundChannel, "F", status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(CustomerPackageRegisterTest, WrongStoreLetterIsReported) {
  for (const char* module : {"QEMSKIPR", "QEMSKIPN"}) {
    SCOPED_TRACE(module);
    // Messages of the previous module are dropped so that the count of one below belongs to this
    // call. The status starts at 0 and must turn to 1.
    dialogs::Clear();
    QString key = "x";
    short status = 0;
    if (QString(module) == "QEMSKIPR")
      QEMSKIPR_BuildKey(key, "X", status);
    else
      QEMSKIPN_BuildKey(key, "X", status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(ReportBody(Shown()[0])
                    .startsWith(QString::fromUtf8("Tilldelad LAGER-kod 'X' för NYCKELN är EJ tillåten!") +
                                "\r\n\r\nModulen: " + module))
        << ReportBody(Shown()[0]).toStdString();
  }
}

}  // namespace
