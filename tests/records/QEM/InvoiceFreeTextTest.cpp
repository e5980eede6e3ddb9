// Free text of an invoice: read by the invoice head's key, its five lines.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_FKFT.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::PatternRecord;
using vek::test::RecordText;
using vek::test::Workstation;

namespace {

constexpr short kFreeTextChannel = 30;

// The tests go through the shared record buffer: a read fills it and QEM_FKFT_Unpack moves it to
// the fields, so the fields change only when the unpack is called.
class InvoiceFreeTextTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
  }
};

TEST_F(InvoiceFreeTextTest, FieldsCoverTheRecordInOrder) {
  RecordBuffer() = Fit(PatternRecord(kInvoiceFreeTextRecordLength), kRecordBufferSize);
  QEM_FKFT_Unpack();
  const InvoiceFreeTextRecord& r = QemFkft();
  // Joined in order, the fields must give back the whole record, so a gap, an overlap or a swap
  // shows. The key takes 10 characters and five lines of 98 take 490, which leaves the last field
  // starting at 501.
  EXPECT_EQ(r.companyCode + r.recordKind + r.invoiceNumber + r.line1 + r.line2 + r.line3 + r.line4 + r.line5 +
                r.carried501,
            PatternRecord(kInvoiceFreeTextRecordLength));
  // The joined text would stay the same if the border between two neighbouring fields moved, so a
  // width is checked by itself.
  EXPECT_EQ(r.line1.size(), 98);
}

TEST_F(InvoiceFreeTextTest, ReadByTheInvoiceHeadKeyOnly) {
  const QString printed = RecordText(kInvoiceFreeTextRecordLength,
                                     {{1, "001F000123"}, {11, QString::fromUtf8("Levereras fritt kaj Göteborg")},
                                      {207, "Tack för ordern!"}});
  const QString otherKind = RecordText(kInvoiceFreeTextRecordLength, {{1, "001X000124"}, {11, "Annan text"}});
  ws->CreateDataFile(Workstation::DataPath("\\QEM\\QEM-FKFT.BTR"), kInvoiceFreeTextRecordLength,
                     kInvoiceFreeTextKeyLength, {printed, otherKind});
  short status = 9;
  QEM_FKFT_Open(kFreeTextChannel, status);
  ASSERT_EQ(status, 0);

  BTRSUBIO_Read("001F000123", kFreeTextChannel, 0, 0, status);
  ASSERT_EQ(status, 0);
  QEM_FKFT_Unpack();
  EXPECT_EQ(QemFkft().line1.trimmed(), QString::fromUtf8("Levereras fritt kaj Göteborg"));
  EXPECT_EQ(QemFkft().line2, QString(98, ' '));
  EXPECT_EQ(QemFkft().line3.trimmed(), QString::fromUtf8("Tack för ordern!"));
  EXPECT_EQ(Channels()[kFreeTextChannel].lastReadKey, "001F000123");

  // The head's key of the record stored with another kind letter finds nothing; the fields
  // of the last record stay, as the print does not clear them.
  BTRSUBIO_Read("001F000124", kFreeTextChannel, 0, 0, status);
  // The read fails with status 1 and no dialog, and no unpack follows it. A caller has to look at
  // the status, because the fields still show invoice 000123.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(QemFkft().invoiceNumber, "000123");
  EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
