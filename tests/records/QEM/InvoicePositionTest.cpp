// Invoice positions and summed invoice lines: their layouts, the walk over one invoice's
// positions, and the product part that decides the line a position is added into.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMNFTSP.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::PatternThenRest;
using vek::test::RecordText;
using vek::test::UnpackThenPack;
using vek::test::Workstation;

namespace {

constexpr short kPositionChannel = 33;

class InvoicePositionTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
  }
};

TEST_F(InvoicePositionTest, BothRecordsPackWhatTheyUnpackAndClearToBlanks) {
  EXPECT_EQ(UnpackThenPack(kInvoicePositionRecordLength, QEM_FTPD_Unpack, QEM_FTPD_Pack, QemFtpd().image),
            PatternThenRest(kInvoicePositionRecordLength));
  EXPECT_EQ(QemFtpd().quantity, Cut(vek::test::PatternRecord(kInvoicePositionRecordLength), 139, 9));
  EXPECT_EQ(UnpackThenPack(kInvoiceSpecSumRecordLength, QEM_FTSP_Unpack, QEM_FTSP_Pack, QemFtsp().image),
            PatternThenRest(kInvoiceSpecSumRecordLength));
  EXPECT_EQ(QemFtsp().rateDifference, Cut(vek::test::PatternRecord(kInvoiceSpecSumRecordLength), 141, 14));

  QEM_FTPD_Clear();
  QEM_FTPD_Pack();
  EXPECT_EQ(RecordBuffer().left(kInvoicePositionRecordLength), QString(kInvoicePositionRecordLength, ' '));
  QEM_FTSP_Clear();
  QEM_FTSP_Pack();
  EXPECT_EQ(RecordBuffer().left(kInvoiceSpecSumRecordLength), QString(kInvoiceSpecSumRecordLength, ' '));
}

TEST_F(InvoicePositionTest, PositionsOfOneInvoiceAreWalkedFromItsPrefix) {
  auto position = [](const QString& key) { return RecordText(kInvoicePositionRecordLength, {{1, key}}); };
  ws->CreateDataFile(Workstation::DataPath("\\QEM\\QEM-FTPD.BTR"), kInvoicePositionRecordLength,
                     kInvoicePositionKeyLength,
                     {position("001F0001220000450101F0001230000"), position("001F0001230000450101F0001230000"),
                      position("001F0001230000450102M0004560001"), position("001F0001240000460101F0007890000")});
  short status = 9;
  QEM_FTPD_Open(kPositionChannel, status);
  ASSERT_EQ(status, 0);
  QStringList packages;
  QString key = "001F000123" + QString(21, ' ');
  for (;;) {
    BTRSUBIO_ReadNext(key, kPositionChannel, 1, status);
    if (status != 0 || !RecordBuffer().startsWith("001F000123")) break;
    QEM_FTPD_Unpack();
    packages << QemFtpd().storeCode + QemFtpd().packageNumber;
    key = RecordBuffer().left(kInvoicePositionKeyLength);
  }
  EXPECT_EQ(packages, QStringList({"F000123", "M000456"}));
}

class SpecSumProductTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    YafKund().specByLength = "J";
    SysFrtg().lengthSplit = "J";
    QEM_LSPD_Clear();
    DeliverySpecPositionRecord& p = QemLspd();
    p.species = "S";
    p.quality = "O1";
    p.nominalThickness = "022.0";
    p.nominalWidth = "100.0";
    p.execution = "FALLA";
    p.moisture = "18";
    p.unit = "M3";
  }
  static QString Key() {
    QString key = "not built";
    QEMNFTSP_BuildSpecSumKey(key);
    return key;
  }
};

TEST_F(SpecSumProductTest, DimensionsBeforeQualityThenTheLengthPart) {
  struct Case { const char* customer; const char* company; const char* length; const char* slot; const char* part;
                const char* slotAfter; };
  const Case cases[] = {
      {"J", "J", "3600", "  ", "3600", "  "},
      {"J", "J", "  12", "  ", "0012", "12"},  // a slot number in the length becomes the slot
      {"J", "J", "  12", "07", "0007", "07"},  // a slot already there wins
      {"J", "J", "    ", "  ", "    ", "  "},
      {"J", "J", "0045", "  ", "0045", "45"},  // 45 is a slot number
      {"J", "J", "0046", "  ", "0046", "  "},
      {"N", "J", "3600", "  ", "    ", "  "},  // either switch "N": all lengths in one line
      {"J", "N", "  12", "  ", "    ", "  "},
      {" ", " ", "3600", "  ", "3600", "  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.customer) + c.company + " " + c.length + "/" + c.slot);
    YafKund().specByLength = c.customer;
    SysFrtg().lengthSplit = c.company;
    QemLspd().length = c.length;
    QemLspd().lengthSlot = c.slot;
    const QString key = Key();
    ASSERT_EQ(key.size(), 26);
    EXPECT_EQ(key, QString("S022.0100.0O1FALLA18M3") + c.part);
    EXPECT_EQ(QemLspd().lengthSlot, c.slotAfter);
  }
}

}  // namespace
