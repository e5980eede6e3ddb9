// The seller's contact persons: read by company and contact code, cleared when the code has
// no record so that no contact of an earlier invoice is carried over.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "platform/FixedText.h"
#include "records/ZIL/ZIL_SFSH.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::PatternRecord;
using vek::test::RecordText;
using vek::test::Workstation;

namespace {

// Checks that a contact read for one invoice does not linger when the next invoice has none.
// TakeContact reads by company and contact code over this channel, then either unpacks the record
// buffer into the shared contact record or clears that record. Fields joins the record's fields in
// order, so one comparison covers the whole record.
constexpr short kContactChannel = 32;

// The order must follow the record layout, since the joined text is compared with the raw record
// position by position.
QString Fields(const SellerContactRecord& r) {
  return r.companyCode + r.contactCode + r.contactName + r.carried33 + r.carried38 + r.carried43 + r.carried48 +
         r.carried63 + r.carried88 + r.carried113 + r.carried133 + r.carried183 + r.carried203 + r.carried223 +
         r.carried234 + r.carried245 + r.carried250 + r.carried258 + r.carried266 + r.carried426 + r.carried456 +
         r.carried457 + r.carried481 + r.carried489 + r.carried490 + r.carried491 + r.carried492 +
         r.userSignature + r.changeDate;
}

class SellerContactTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
  }

  // What the invoice print does for each invoice: read the head's contact, else clear.
  void TakeContact(const QString& code) {
    short status = 9;
    // The key is the company code followed by the four-character contact code, as in "001AB12".
    // Any status but 0 counts as no contact.
    BTRSUBIO_Read("001" + code, kContactChannel, 0, 0, status);
    if (status == 0) {
      ZIL_SFSH_Unpack();
    } else {
      ZIL_SFSH_Clear();
    }
  }
};

TEST_F(SellerContactTest, FieldsCoverTheRecordAndClearBlanksEachToItsWidth) {
  RecordBuffer() = Fit(PatternRecord(kSellerContactRecordLength), kRecordBufferSize);
  ZIL_SFSH_Unpack();
  EXPECT_EQ(Fields(ZilSfsh()), PatternRecord(kSellerContactRecordLength));

  ZIL_SFSH_Clear();
  EXPECT_EQ(Fields(ZilSfsh()), QString(kSellerContactRecordLength, ' '));
  // Clear blanks the unpacked fields only; the record buffer still holds what was last read.
  EXPECT_EQ(RecordBuffer().left(kSellerContactRecordLength), PatternRecord(kSellerContactRecordLength));
}

TEST_F(SellerContactTest, SecondInvoiceWithoutAContactRecordCarriesNoName) {
  ws->CreateDataFile(Workstation::DataPath("\\ZIL\\ZIL-SFSH.BTR"), kSellerContactRecordLength,
                     kSellerContactKeyLength,
                     {RecordText(kSellerContactRecordLength,
                                 {{1, "001AB12"}, {8, QString::fromUtf8("Åsa Öberg")}, {495, "ANNA20240115"}})});
  short status = 9;
  ZIL_SFSH_Open(kContactChannel, status);
  ASSERT_EQ(status, 0);

  TakeContact("AB12");
  EXPECT_EQ(ZilSfsh().contactName, QString::fromUtf8("Åsa Öberg").leftJustified(25));
  EXPECT_EQ(ZilSfsh().changeDate, "20240115");

  // An unknown code and a blank one must both end in a cleared record, since an invoice head may
  // name no contact.
  for (const char* code : {"ZZ99", "    "}) {
    SCOPED_TRACE(code);
    TakeContact(code);
    EXPECT_EQ(ZilSfsh().contactName, QString(25, ' '));
    EXPECT_EQ(ZilSfsh().companyCode, "   ");
  }
  // A contact that is not found is an ordinary case and raises no message.
  EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
