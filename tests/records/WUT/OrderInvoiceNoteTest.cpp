// A customer invoice noted on its production-order head: two fields written, every other
// character as read.
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/Clock.h"
#include "platform/FixedText.h"
#include "records/WUT/WUTXPOHD.h"
#include "records/WUT/WUT_POHD.h"
#include "tests/platform/BtrChannel.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::PatternRecord;
using vek::test::StoredRecords;
using vek::test::Workstation;

namespace {

const QString kPath = Workstation::DataPath("\\WUT\\WUT-POHD.BTR");
constexpr short kChannel = 11;

QString OrderHead(const QString& order) {
  QString record = PatternRecord(kProductionOrderHeadRecordLength);
  // The key is ten characters, "001P" and the six-digit order number. The pattern behind it makes
  // a stray write visible.
  Put(record, 1, 10, "001P" + order);
  return record;
}

class OrderInvoiceNoteTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    // Two heads are stored so that a note written to the neighbouring order would show as well.
    ws->CreateDataFile(kPath, kProductionOrderHeadRecordLength, kProductionOrderHeadKeyLength,
                       {OrderHead("000122"), OrderHead("000123")});
    short status = 1;
    WUT_POHD_Open(kChannel, status);
    EXPECT_EQ(status, 0);
  }
};

TEST_F(OrderInvoiceNoteTest, InvoiceNumberAndDateAreWrittenAndNothingElse) {
  short status = 9;
  WUTXPOHD_NoteInvoice(kChannel, "000123", "000042", status);
  EXPECT_EQ(status, 0);
  QString expected = OrderHead("000123");
  // The 14 characters are two fields: the invoice number "000042" at 445 and the date "20221019"
  // at 451.
  Put(expected, 445, 14, "00004220221019");
  EXPECT_EQ(StoredRecords(kPath), (QStringList{OrderHead("000122"), expected}));
  EXPECT_EQ(WutPohd().invoiceNumber, "000042");
  EXPECT_TRUE(Shown().isEmpty());

  // Saved again on a later day: the same number, the new date; and the head is free again.
  SetFixedNow(QDateTime(QDate(2022, 10, 21), QTime(8, 0)));
  // The date has to be stamped anew after the clock is moved; the second save is then expected to
  // carry 20221021 instead of 20221019.
  AUTOLOAD_StampDateTime();
  WUTXPOHD_NoteInvoice(kChannel, "000123", "000042", status);
  EXPECT_EQ(status, 0);
  Put(expected, 445, 14, "00004220221021");
  // value(1) gives an empty string if the record is gone, so the comparison fails without an index
  // out of range.
  EXPECT_EQ(StoredRecords(kPath).value(1), expected);
  vek::test::BtrChannel other;
  ASSERT_EQ(other.Open(kPath), 0);
  // A second channel asks for the same head with a lock. Status 0 shows that the save left no lock
  // behind that would keep others from the order.
  EXPECT_EQ(other.Get(rm::kGetEqual + rm::kLockBias, "001P000123"), 0);
  other.Close();
}

TEST_F(OrderInvoiceNoteTest, MissingOrderHeadStopsTheSaveWithTheFramesMessage) {
  short status = 9;
  WUTXPOHD_NoteInvoice(kChannel, "000999", "000042", status);
  // The missing head gives status 1, and the two stored heads must stay as they were, with no head
  // made for order 000999.
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!")));
  EXPECT_EQ(StoredRecords(kPath), (QStringList{OrderHead("000122"), OrderHead("000123")}));
}

}  // namespace
