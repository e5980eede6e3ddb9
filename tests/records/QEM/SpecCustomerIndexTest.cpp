// The specification-by-customer index: the entry of the current specification head written
// once when it is missing, kept as first written, and deleted with the specification.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMXLSKI.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKI.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::PatternRecord;
using vek::test::PatternThenRest;
using vek::test::UnpackThenPack;
using vek::test::Workstation;

const QString kPath = Workstation::DataPath("\\QEM\\QEM-LSKI.BTR");
constexpr short kChannel = 14;

// Each test sets the current head, calls the index functions and compares the whole stored file.
// The signature comes from the hand-over area and the date from the frame state, so the tests
// change those to act as another user on another day.
class SpecCustomerIndexTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    LinkArea().userSignature = "ANNA";
  }

  void OpenWith(const QStringList& records = {}) {
    ws->CreateDataFile(kPath, kSpecCustomerIndexLength, kSpecCustomerIndexKeyLength, records);
    short status = 1;
    QEM_LSKI_Open(kChannel, status);
    ASSERT_EQ(status, 0);
  }

  static void Head(const QString& country, const QString& group, const QString& identity, const QString& spec) {
    // Clearing first leaves every field not set below blank, whatever the previous test or call
    // put there.
    QEM_LSHD_Clear();
    DeliverySpecHeadRecord& h = QemLshd();
    h.companyCode = "001";
    h.recordKind = "S";
    h.specNumber = spec;
    h.customerCountry = country;
    h.customerGroup = group;
    h.customerIdentity = identity;
  }

  static QStringList Stored() { return vek::test::StoredRecords(kPath); }
};

TEST_F(SpecCustomerIndexTest, EntryIsWrittenOnceWithKeySignatureAndDate) {
  OpenWith();
  Head("SE", "100", "KUND1", "000123");
  short status = 9;
  QEMXLSKI_WriteIndex(kChannel, status);
  EXPECT_EQ(status, 0);
  // Company (3), country (2), group (3), identity (15), "S" and specification (6) make the
  // 30-character key. The identity must be filled to 15, or "S" and the number would move forward.
  // Signature and date follow outside the key.
  const QString key = "001SE100" + Fit("KUND1", 15) + "S000123";
  ASSERT_EQ(key.size(), 30);
  EXPECT_EQ(Stored(), QStringList({key + "ANNA" + "20221019"}));
  // The channel's read key is the new entry's, and the fields hold it.
  EXPECT_EQ(Channels()[kChannel].lastReadKey, key);
  EXPECT_EQ(QemLski().customerIdentity, Fit("KUND1", 15));
  EXPECT_EQ(QemLski().specNumber, "000123");
  EXPECT_EQ(QemLski().writeDate, "20221019");

  // Saved again by someone else on another day: found, nothing written.
  LinkArea().userSignature = "BERT";
  // Signature and date both differ from the first write, so a rewritten entry would show in the
  // comparison below. Finding the entry counts as success, status 0.
  Frame().dateDigits = "20221120";
  status = 9;
  QEMXLSKI_WriteIndex(kChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Stored(), QStringList({key + "ANNA" + "20221019"}));

  // A head without a customer: twenty blanks between company and "S".
  Head("  ", "   ", "", "000124");
  QEMXLSKI_WriteIndex(kChannel, status);
  EXPECT_EQ(status, 0);
  // Country, group and identity give 2 + 3 + 15 = 20 blanks. Blanks sort before "SE", so this
  // entry comes first although it was written last. It is new, so it carries BERT and the later
  // date.
  EXPECT_EQ(Stored().first(), "001" + QString(20, ' ') + "S000124" + "BERT" + "20221120");
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(SpecCustomerIndexTest, DeleteRemovesTheEntryAndMissingIsNoFailure) {
  // Both entries belong to the same customer and differ only in the specification number, so a
  // delete on less than the full key could take the wrong one.
  const QString other = "001SE100" + Fit("KUND1", 15) + "S000122" + "ANNA20220101";
  const QString mine = "001SE100" + Fit("KUND1", 15) + "S000123" + "ANNA20220101";
  OpenWith({other, mine});
  Head("SE", "100", "KUND1", "000123");
  short status = 9;
  QEMXLSKI_DeleteIndex(kChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Stored(), QStringList({other}));

  status = 9;
  QEMXLSKI_DeleteIndex(kChannel, status);
  // A missing entry is reported to the caller as status 1, but without a dialog, and the neighbour
  // is untouched.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Stored(), QStringList({other}));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(SpecCustomerIndexTest, WrongChannelStopsWithoutWriting) {
  OpenWith();
  Head("SE", "100", "KUND1", "000123");
  // Both functions have the same signature, so one loop covers them.
  for (auto call : {&QEMXLSKI_WriteIndex, &QEMXLSKI_DeleteIndex}) {
    // The messages of the first call are removed, so that Shown()[0] belongs to the call being
    // checked. The status starts at 0 for the same reason: the 1 must come from this call.
    dialogs::Clear();
    short status = 0;
    call(kChannel + 1, status);
    EXPECT_EQ(status, 1);
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kanal: 15 är FEL för QEM-LSKI.BTR-registret!")))
        << Shown()[0].text.toStdString();
  }
  EXPECT_TRUE(Stored().isEmpty());
}

TEST_F(SpecCustomerIndexTest, UnpackAndPackKeepEveryPosition) {
  const QString record = PatternRecord(kSpecCustomerIndexLength);
  RecordBuffer() = record;
  QEM_LSKI_Unpack();
  const SpecCustomerIndexRecord& r = QemLski();
  // Positions count from 1 and each field starts where the previous one ends: 1 + 3 = 4, 4 + 2 =
  // 6, 6 + 3 = 9, up to the date at 35, which ends at 42. Checking the fields singly matters
  // because a round trip alone would not notice two fields shifted alike in unpack and pack.
  EXPECT_EQ(r.companyCode, Cut(record, 1, 3));
  EXPECT_EQ(r.customerCountry, Cut(record, 4, 2));
  EXPECT_EQ(r.customerGroup, Cut(record, 6, 3));
  EXPECT_EQ(r.customerIdentity, Cut(record, 9, 15));
  EXPECT_EQ(r.recordKind, Cut(record, 24, 1));
  EXPECT_EQ(r.specNumber, Cut(record, 25, 6));
  EXPECT_EQ(r.userSignature, Cut(record, 31, 4));
  EXPECT_EQ(r.writeDate, Cut(record, 35, 8));
  EXPECT_EQ(UnpackThenPack(kSpecCustomerIndexLength, QEM_LSKI_Unpack, QEM_LSKI_Pack, QemLski().image),
            PatternThenRest(kSpecCustomerIndexLength));
  QEM_LSKI_Clear();
  QEM_LSKI_Pack();
  EXPECT_EQ(RecordBuffer().left(kSpecCustomerIndexLength), QString(kSpecCustomerIndexLength, ' '));
}

}  // namespace
