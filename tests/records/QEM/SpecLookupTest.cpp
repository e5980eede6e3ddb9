// Lookups of the package-linking programs: the slot of a length, the index record of a
// position deleted, the sum a position counts into read or prepared, and the position that
// holds a package.
#include <gtest/gtest.h>

#include "frame/BTRSUBIO.h"
#include "frame/SYS_FRTG.h"
#include "records/QEM/QEMBLSLF.h"
#include "records/QEM/QEMBLSPI.h"
#include "records/QEM/QEMCLSXP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSLF.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/YAF/YAFSPLKP.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/records/QEM/QemFixture.h"
#include "tests/records/RecordText.h"

using namespace vek;
using namespace vek::test;

namespace {

constexpr short kLspdChannel = 14;
constexpr short kLspiChannel = 15;
constexpr short kLsspChannel = 16;
const QemFile kLspd{"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength, kLspdChannel,
                    QEM_LSPD_Open};
const QemFile kLspi{"\\QEM\\QEM-LSPI.BTR", kSpecIndexRecordLength, kSpecIndexKeyLength, kLspiChannel,
                    QEM_LSPI_Open};
const QemFile kLssp{"\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength, kLsspChannel, QEM_LSSP_Open};

// A position of specification 000777: note, position, store, package, suffix, then a mark.
QString Position(const QString& note, const QString& position, const QString& store, const QString& package,
                 const QString& suffix, const QString& mark) {
  return RecordText(kSpecPositionRecordLength,
                    {{1, "001S000777" + note + position + store + package + suffix},
                     {43, "S02022  100  "},
                     {66, "HYVLA18"},
                     {132, mark}});
}

class SpecLookupTest : public QemTest {
 protected:
  void SetUp() override {
    QemTest::SetUp();
    QEM_LSPD_Clear();
    DeliverySpecPositionRecord& p = QemLspd();
    p.companyCode = "001";
    p.recordKind = "S";
    p.specNumber = "000777";
    p.noteNumber = "01";
    p.species = "S";
    p.quality = "02";
    p.nominalThickness = "022  ";
    p.nominalWidth = "100  ";
    p.execution = "HYVLA";
    p.moisture = "18";
    p.storeCode = "F";
    p.packageNumber = "000042";
    p.packageSuffix = "0000";
    p.unit = "M3";
    p.priceNumber = "3";
    YafKund().specByLength = "N";
    SysFrtg().lengthSplit = "N";
  }
};

TEST_F(SpecLookupTest, SlotOfALength) {
  for (int k = 1; k <= kLengthSlotCount; ++k) LengthSlots().Slot(k).length = QString::number(1000 + 10 * k);
  LengthSlots().Slot(7).length = "0600";
  LengthSlots().Slot(30).length = "0600";
  struct Case {
    const char* length;
    const char* slot;
  };
  const Case cases[] = {
      {"0600", "07"},  // the first of two wins
      {"600", "00"},   // another width is another text
      {" 600", "00"},
      {"1450", "45"},
      {"1010", "01"},
      {"9999", "00"},
  };
  for (const Case& c : cases) {
    QString slot = "xx";
    YAFSPLKP_FindLengthSlot(c.length, slot);
    EXPECT_EQ(slot, c.slot) << c.length;
  }
}

TEST_F(SpecLookupTest, IndexOfAPositionDeleted) {
  const QString key = "001S00077701S022  100  02HYVLA18F0000420000";
  const QString other = "001S00077701S022  100  02HYVLA18F0000430000";
  Create(kLspi, {RecordText(kSpecIndexRecordLength, {{1, key}}), RecordText(kSpecIndexRecordLength, {{1, other}})});
  // The position's own company code does not matter: the hand-over company's does.
  QemLspd().companyCode = "999";
  short status = 9;
  QEMBLSPI_DeleteIndex(kLspiChannel, status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(Stored(kLspi).size(), 1);
  EXPECT_TRUE(Stored(kLspi)[0].startsWith(other));
  // None left to delete: done, and nothing shown.
  status = 9;
  QEMBLSPI_DeleteIndex(kLspiChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Stored(kLspi).size(), 1);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(SpecLookupTest, LengthsOfAContractPositionRemovedOnceForSeveralPackages) {
  constexpr short kLslfChannel = 17;
  const QemFile lslf{"\\QEM\\QEM-LSLF.BTR", kSpecLengthRecordLength, kSpecLengthKeyLength, kLslfChannel,
                     QEM_LSLF_Open};
  // company, "S", contract, its position, call-off, its position, specification, note
  const QString key = "001S004500002001003000777" "01";
  const QString other = "001S004500002001003000777" "02";
  Create(lslf, {RecordText(kSpecLengthRecordLength, {{1, key}}), RecordText(kSpecLengthRecordLength, {{1, other}})});
  DeliverySpecPositionRecord& p = QemLspd();
  p.contractNumber = "004500";
  p.contractPosition = "002";
  p.calloffNumber = "001";
  p.calloffPosition = "003";
  // Three packages on the same position: the first call removes the distribution, the others find none.
  for (int package = 0; package < 3; ++package) {
    short status = 9;
    QEMBLSLF_DeleteSpecLengths(kLslfChannel, status);
    EXPECT_EQ(status, 0) << package;
  }
  ASSERT_EQ(Stored(lslf).size(), 1);
  EXPECT_TRUE(Stored(lslf)[0].startsWith(other));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(SpecLookupTest, SumReadOrPrepared) {
  Create(kLssp);
  const QString key = "001S000777N" "S02022  100  HYVLA18M3    " "3";
  ASSERT_EQ(key.size(), kSpecSumKeyLength);
  QemLssp().quantity = "left over";
  short result = 9;
  QEMCLSXP_ReadSpecSum(kLsspChannel, "N", result);
  EXPECT_EQ(result, 1);
  QEM_LSSP_Pack();
  EXPECT_EQ(RecordBuffer().left(kSpecSumRecordLength), QString(kSpecSumRecordLength, ' '));

  // The caller fills and inserts it with the result as write type; the next read finds it.
  QemLssp().packageCount = "  1";
  QEM_LSSP_Pack();
  BTRSUBIO_Write(key, kLsspChannel, result, 1, result);
  ASSERT_EQ(result, 0);
  QEM_LSSP_Clear();
  QEMCLSXP_ReadSpecSum(kLsspChannel, "N", result);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(QemLssp().packageCount, "  1");
  EXPECT_EQ(QemLssp().priceNumber, "3");
  // Found with lock: the caller's update goes through.
  QemLssp().packageCount = "  2";
  QEM_LSSP_Pack();
  BTRSUBIO_Write(key, kLsspChannel, result, 1, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Cut(Stored(kLssp)[0], 51, 3), "  2");
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(SpecLookupTest, PositionThatHoldsAPackage) {
  Create(kLspd, {
                    Position("01", "01", "F", "000041", "0000", "A"),
                    Position("01", "02", "M", "000042", "0001", "B"),  // another suffix
                    Position("02", "01", "F", "000042", "0000", "C"),  // first in key order
                    Position("02", "02", "M", "000042", "0000", "D"),
                    RecordText(kSpecPositionRecordLength, {{1, "001S00077801" "01F0000420000"}}),
                });
  QemLshd().specNumber = "000777";
  short status = 9;
  QEMCLSXP_FindPackagePosition(kLspdChannel, "000042", "0000", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(QemLspd().userSignature, "C   ");
  QEMCLSXP_FindPackagePosition(kLspdChannel, "000042", "0001", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(QemLspd().userSignature, "B   ");
  // Not in this specification (only in the next one).
  QEMCLSXP_FindPackagePosition(kLspdChannel, "000043", "0000", status);
  EXPECT_EQ(status, 1);

  // A specification without positions.
  QemLshd().specNumber = "000776";
  status = 9;
  QEMCLSXP_FindPackagePosition(kLspdChannel, "000042", "0000", status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(SpecLookupTest, WrongChannelsStopTheProgram) {
  Create(kLspd);
  short status = 9;
  QEMCLSXP_ReadSpecSum(kLspdChannel, "N", status);
  EXPECT_EQ(ended, 1);
}

}  // namespace
