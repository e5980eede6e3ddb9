// Goods-value accounts of customer contracts: the fields, and the accounts of one contract and
// product read in key order.
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_BFPD.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::PatternRecord;
using vek::test::RecordText;
using vek::test::Workstation;

namespace {

// Checks the layout of the account record and the way its accounts are walked. One test unpacks a
// pattern and joins the fields again; the other stores two accounts of one contract and product
// and steps from the first to the second by key. Each read fills the shared record buffer, and the
// fields change only when the unpack follows.
constexpr short kBookingChannel = 31;

class ContractBookingTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
  }
};

TEST_F(ContractBookingTest, FieldsCoverTheRecordInOrder) {
  RecordBuffer() = Fit(PatternRecord(kContractBookingRecordLength), kRecordBufferSize);
  QEM_BFPD_Unpack();
  const ContractBookingRecord& r = QemBfpd();
  // The fields are joined in record order, so a gap, an overlap or a swap of two fields breaks the
  // comparison.
  EXPECT_EQ(r.companyCode + r.contractKind + r.contractNumber + r.species + r.quality + r.thickness + r.width +
                r.execution + r.moisture + r.priceUnit + r.length + r.accountNumber + r.carried38 + r.carried43 +
                r.carried48 + r.referencePrice + r.carried63 + r.valuePerUnit + r.carried81 + r.counted +
                r.carried88 + r.carried89 + r.carried94 + r.carried99 + r.userSignature + r.changeDate,
            PatternRecord(kContractBookingRecordLength));
}

TEST_F(ContractBookingTest, AccountsOfAContractAndProductAreReadInKeyOrder) {
  // The 10 characters of company, kind and contract and these 26 put the account number at
  // position 37, the last of the key.
  const QString product = "SO1          FALLA  M3    ";  // species to length, all dimensions
  ws->CreateDataFile(Workstation::DataPath("\\QEM\\QEM-BFPD.BTR"), kContractBookingRecordLength,
                     kContractBookingKeyLength,
                     {RecordText(kContractBookingRecordLength,
                                 {{1, "001K000777" + product + "1"}, {53, "    950.00"}, {71, "    600.00"}, {87, "J"}}),
                      RecordText(kContractBookingRecordLength,
                                 {{1, "001K000777" + product + "2"}, {53, "    950.00"}, {87, "N"}})});
  short status = 9;
  QEM_BFPD_Open(kBookingChannel, status);
  ASSERT_EQ(status, 0);
  // A blank sorts before "1", so the next key after the one with a blank account is the first
  // account. Reading on from the key ending in "1" then gives account 2 and not the same record
  // again.
  BTRSUBIO_ReadNext("001K000777" + product + " ", kBookingChannel, 1, status);
  ASSERT_EQ(status, 0);
  QEM_BFPD_Unpack();
  EXPECT_EQ(QemBfpd().accountNumber, "1");
  EXPECT_EQ(QemBfpd().referencePrice, "    950.00");
  EXPECT_EQ(QemBfpd().valuePerUnit, "    600.00");
  EXPECT_EQ(QemBfpd().counted, "J");
  EXPECT_EQ(QemBfpd().thickness, "     ");
  BTRSUBIO_ReadNext("001K000777" + product + "1", kBookingChannel, 1, status);
  ASSERT_EQ(status, 0);
  QEM_BFPD_Unpack();
  EXPECT_EQ(QemBfpd().accountNumber, "2");
  EXPECT_EQ(QemBfpd().counted, "N");
}

}  // namespace
