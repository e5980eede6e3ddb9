// The package records of the three stores: each store holds its own package and counts,
// the count block is cut by slot, and a pack writes back what was read.
#include <QString>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/LINKAREA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "records/WUT/WUT_LAFL.h"
#include "records/WUT/WUT_LAHL.h"
#include "records/WUT/WUT_LAML.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Workstation;

namespace {

const QString kPathM = Workstation::DataPath("\\WUT\\WUT-PSML.BTR");
const QString kPathF = Workstation::DataPath("\\WUT\\WUT-PSFL.BTR");
const QString kPathH = Workstation::DataPath("\\WUT\\WUT-PSHL.BTR");
constexpr short kChannelM = 15, kChannelF = 16, kChannelH = 17;

// A stored package: key, a few product fields and count k of slot k at 189 + 4(k-1).
QString Package(const QString& number, const QString& species, const QList<std::pair<int, QString>>& counts) {
  // Fields not set here stay blank, counts included, so a test names only the slots it needs.
  QString r(kPackageRecordLength, QChar(' '));
  Put(r, 1, 13, "001" + number + "0001");
  Put(r, 35, 1, species);
  Put(r, 369, 6, "    42");
  // Slot 1 stands at 189 and slot 45 at 189 + 4 * 44 = 365, ending at 368 right before the pieces
  // at 369.
  for (const auto& [slot, count] : counts) Put(r, 189 + 4 * (slot - 1), 4, count);
  Put(r, 499, 8, "20221019");
  return r;
}

class PackageStoresTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
  }

  // The module's own open is passed in, so the same helper serves the three stores. Status starts
  // at 9 to show that the open really set it.
  void Open(const QString& path, short channel, void (*open)(short, short&), const QStringList& records) {
    ws->CreateDataFile(path, kPackageRecordLength, kPackageKeyLength, records);
    short status = 9;
    open(channel, status);
    ASSERT_EQ(status, 0);
  }

  // The record goes to the shared record buffer, from which the module's Unpack takes it. The
  // Unpack therefore has to follow before another read replaces the buffer.
  void Read(const QString& key, short channel, short type = 0) {
    short result = 9;
    BTRSUBIO_Read(key, channel, type, 1, result);
    ASSERT_EQ(result, 0) << key.toStdString();
  }
};

TEST_F(PackageStoresTest, EachStoreHoldsItsOwnPackageAndCounts) {
  // Each store gets another package number, species and filled slot (1, 2 and 45), so a value
  // landing in the wrong store's record is noticed.
  Open(kPathM, kChannelM, WUT_PSML_Open, {Package("100001", "F", {{1, "   7"}})});
  Open(kPathF, kChannelF, WUT_PSFL_Open, {Package("200002", "G", {{2, "  12"}})});
  Open(kPathH, kChannelH, WUT_PSHL_Open, {Package("300003", "L", {{45, "9999"}})});

  // Each read is unpacked at once by its own module. Reading the three packages first and
  // unpacking afterwards would give the modules the same last record.
  Read("0011000010001", kChannelM);
  WUT_PSML_Unpack();
  Read("0012000020001", kChannelF);
  WUT_PSFL_Unpack();
  Read("0013000030001", kChannelH);
  WUT_PSHL_Unpack();

  EXPECT_EQ(WutPsml().packageNumber, "100001");
  EXPECT_EQ(WutPsfl().packageNumber, "200002");
  EXPECT_EQ(WutPshl().packageNumber, "300003");
  EXPECT_EQ(WutPsml().speciesCode, "F");
  EXPECT_EQ(WutPsfl().speciesCode, "G");
  EXPECT_EQ(WutPshl().speciesCode, "L");
  // The array counts from 0, so slot k is count[k - 1]; slot 45 of the H store is count[44].
  EXPECT_EQ(WutLaml().count[0], "   7");
  EXPECT_EQ(WutLaml().count[1], "    ");
  EXPECT_EQ(WutLafl().count[1], "  12");
  EXPECT_EQ(WutLafl().count[0], "    ");
  EXPECT_EQ(WutLahl().count[44], "9999");
  EXPECT_EQ(WutLahl().count[0], "    ");
  // Each unpack kept its own channel's key for a later update there.
  EXPECT_EQ(Channels()[kChannelM].lastReadKey, "0011000010001");
  EXPECT_EQ(Channels()[kChannelF].lastReadKey, "0012000020001");
  EXPECT_EQ(Channels()[kChannelH].lastReadKey, "0013000030001");
}

TEST_F(PackageStoresTest, CountBlockIsCutAndRebuiltBySlot) {
  // Count k holds the text of k, so every slot shows where it was read from.
  QList<std::pair<int, QString>> counts;
  // The numbers are right-aligned in four characters: slot 7 holds "   7" and slot 45 "  45".
  for (int k = 1; k <= kLengthSlotCount; ++k) counts << std::pair{k, QString("%1").arg(k, 4)};
  const QString stored = Package("100001", "F", counts);
  Open(kPathF, kChannelF, WUT_PSFL_Open, {stored});
  Read("0011000010001", kChannelF, 1);
  WUT_PSFL_Unpack();
  for (int k = 1; k <= kLengthSlotCount; ++k) EXPECT_EQ(WutLafl().count[k - 1], QString("%1").arg(k, 4)) << k;
  EXPECT_EQ(WutPsfl().pieces, "    42");

  // A changed count reaches its place in the record; the fields around the block stay.
  WutLafl().count[0] = "3";
  // Index 44 is slot 45, the last of the block, so both ends of it are changed.
  WutLafl().count[44] = "1234";
  WUT_PSFL_Pack();
  QString expected = stored;
  // A count shorter than its place is filled with blanks on the right: "3" becomes "3   ". Pack
  // does not right-align it like the counts that were read, so code that sets a count must align
  // it first if that matters.
  Put(expected, 189, 4, "3   ");
  Put(expected, 365, 4, "1234");
  EXPECT_EQ(RecordBuffer().left(kPackageRecordLength), expected);
  short result = 9;
  // The write goes to the key read before, and the dump below reads the file itself, so the check
  // does not rest on the buffer alone.
  BTRSUBIO_Write("0011000010001", kChannelF, 2, 1, result);
  ASSERT_EQ(result, 0);
  QList<QByteArray> records;
  QString error;
  ASSERT_TRUE(rm::DumpRecords(kPathF, &records, &error)) << error.toStdString();
  ASSERT_EQ(records.size(), 1);
  // The file holds Windows-1252 bytes, which are turned back into text before they are compared.
  EXPECT_EQ(FromCp1252(records[0]), expected);

  // The other stores' counts were not touched.
  EXPECT_EQ(WutLaml().count[0], "");
  // An empty string means that nothing was unpacked into this record; a slot that was read as
  // blank would hold four blanks instead.
  EXPECT_EQ(WutLahl().count[0], "");
}

TEST_F(PackageStoresTest, BlankBlockGivesBlankCountsAndPacksBack) {
  const QString stored = Package("100001", "F", {});
  Open(kPathH, kChannelH, WUT_PSHL_Open, {stored});
  Read("0011000010001", kChannelH);
  WUT_PSHL_Unpack();
  // A blank count stays four blanks and is not turned into a zero, otherwise the pack below could
  // not give the stored record back.
  for (const QString& c : WutLahl().count) EXPECT_EQ(c, "    ");
  WUT_PSHL_Pack();
  EXPECT_EQ(RecordBuffer().left(kPackageRecordLength), stored);
}

TEST_F(PackageStoresTest, UnpackThenPackGivesBackTheSameRecord) {
  // Every character differs from its neighbours, so a field one off would show.
  QString stored;
  // The 41 characters repeat through the record, so a field shifted by a few places reads
  // different text. The letters beyond ASCII also show that the text survives being stored and
  // read.
  const QString alphabet = QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ0123456789·é");
  for (int i = 0; i < kPackageRecordLength; ++i) stored += alphabet[i % alphabet.size()];
  // The real key goes over the start of the pattern, or the read below could not find the record.
  Put(stored, 1, 13, "0011000010001");
  Open(kPathM, kChannelM, WUT_PSML_Open, {stored});
  Read("0011000010001", kChannelM);
  WUT_PSML_Unpack();
  // The 80 fields follow each other without gaps from 1 to 506.
  const PackageRecord& p = WutPsml();
  // Joined in record order, the fields must give the whole record, which shows a gap, an overlap
  // or a wrong order. Two neighbours that split their text at the wrong place would still join
  // correctly, which is why single fields are checked by position below.
  EXPECT_EQ(p.companyCode + p.packageNumber + p.packageSuffix + p.carried14 + p.carried22 + p.carried24 + p.carried28 +
                p.orderNumber + p.speciesCode + p.qualityCode + p.nominalThickness + p.nominalWidth +
                p.actualThickness + p.actualWidth + p.executionCode + p.moistureCode + p.carried65 + p.carried66 +
                p.carried67 + p.carried68 + p.flag73 + p.code74 + p.flag79 + p.digit80 + p.carried81 + p.carried111 +
                p.packageStatus + p.lastSlot + p.number121 + p.lastSlotLength + p.carried131 + p.carried143 +
                p.customerCountry + p.customerGroup + p.customerIdentity + p.printedPackageId + p.customerBinding +
                p.carried181 + p.flag183 + p.code184 + p.code185 + p.code186 + p.freeCut + p.splitCode +
                p.lengthCountBlock + p.pieces + p.runningMetres + p.nominalVolume + p.nominalArea + p.shortPieces +
                p.shortMetres + p.actualVolume + p.actualArea + p.fixedLength + p.specificationNumber + p.linkDate +
                p.contractFlag + p.contractNumber + p.callOffNumber + p.contractCode + p.contractCarried +
                p.deliveryNoteNumber + p.bindingCode + p.noRecount + p.carried465 + p.flag466 + p.lengthCut +
                p.flag468 + p.field469 + p.field475 + p.field479 + p.writeMode + p.flag488 + p.number489 +
                p.packageKind + p.flag492 + p.flag493 + p.flag494 + p.userSignature + p.changeDate,
            stored);
  EXPECT_EQ(p.nominalThickness, Cut(stored, 38, 5));
  EXPECT_EQ(p.fixedLength, Cut(stored, 421, 4));
  EXPECT_EQ(p.changeDate, Cut(stored, 499, 8));

  // This is a reference, so the next assignment fills the shared buffer itself with a text that
  // the pack has to overwrite.
  QString& buffer = RecordBuffer();
  buffer = QString(1024, 'x');
  WutPsml().image = QString(kPackageRecordLength, ' ');  // every character must come from a field
  WUT_PSML_Pack();
  EXPECT_EQ(buffer.left(kPackageRecordLength), stored);
  // The pack must stop at its own length: the 518 characters behind position 506 are still "x".
  EXPECT_EQ(buffer.mid(kPackageRecordLength), QString(1024 - kPackageRecordLength, 'x'));
}

TEST_F(PackageStoresTest, FailedOpenIsStatusOneAndEmptiesTheReadKey) {
  // A key is planted first, so finding it empty afterwards proves that the failed open cleared it.
  // A later update cannot then go by the key of an earlier read.
  Channels()[kChannelM].lastReadKey = "0011000010001";
  short status = 9;
  WUT_PSML_Open(kChannelM, status);  // no such file
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Channels()[kChannelM].lastReadKey, "");
  EXPECT_FALSE(Shown().isEmpty());
}

}  // namespace
