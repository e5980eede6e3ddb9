// Contract packages: the record as read and written back, the count of a position's open
// packages with and without call-offs, and the stamp of a delivered package.
#include <gtest/gtest.h>

#include "frame/BTRSUBIO.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/WUT/WUT_KAPS.h"
#include "tests/records/QEM/QemFixture.h"
#include "tests/records/RecordText.h"

using namespace vek;
using namespace vek::test;

namespace {

constexpr short kKapsChannel = 27;
// Path, lengths, channel and open function are kept together, so the tests create, open and read
// back the file from one description.
const QemFile kKaps{"\\WUT\\WUT-KAPS.BTR", kContractPackageRecordLength, kContractPackageKeyLength, kKapsChannel,
                    WUT_KAPS_Open};

// A package record of contract 000123; kind at 44, specification at 81.
QString Package(const QString& position, const QString& callOff, const QString& callOffPosition,
                const QString& number, const QString& kind = " ", const QString& spec = "      ") {
  // The key is 3 + 6 + 3 + 3 + 3 + 6 + 4 = 28 characters long, so the text at 29 is the first
  // behind it. That text and the date at 136 show whether an update leaves the other fields alone.
  return RecordText(kContractPackageRecordLength, {{1, "001000123" + position + callOff + callOffPosition + number +
                                                            "0000"},
                                                   {29, "carried"},
                                                   {44, kind},
                                                   {81, spec},
                                                   {136, "20240101"}});
}

class ContractPackageTest : public QemTest {
 protected:
  int Count(const QString& callOffFlag, const QString& position, const QString& callOff,
            const QString& callOffPosition) {
    // The counter reads the call-off flag from the contract head in memory, so it is set before
    // the call. The count starts at -1 to tell an untouched result from a real 0.
    QemKthd().callOffFlag = callOffFlag;
    int count = -1;
    WUT_KAPS_CountOpenPackages(kKapsChannel, "000123", position, callOff, callOffPosition, count);
    return count;
  }
};

TEST_F(ContractPackageTest, UnpackThenPackGivesBackEveryCharacter) {
  EXPECT_EQ(UnpackThenPack(kContractPackageRecordLength, WUT_KAPS_Unpack, WUT_KAPS_Pack, WutKaps().image),
            PatternThenRest(kContractPackageRecordLength));
  const QString pattern = PatternRecord(kContractPackageRecordLength);
  EXPECT_EQ(WutKaps().packageSuffix, Cut(pattern, 25, 4));
  EXPECT_EQ(WutKaps().packageKind, Cut(pattern, 44, 1));
  EXPECT_EQ(WutKaps().specNumber, Cut(pattern, 81, 6));
  EXPECT_EQ(WutKaps().noteNumber, Cut(pattern, 95, 2));
  // Short parts are filled with blanks on the right, not with zeros, and an empty part still takes
  // its full width, so the key keeps its 28 characters.
  EXPECT_EQ(WUT_KAPS_Key("123", "4", "2", "", "77", "A"), "001123   4  2     77    A   ");
}

TEST_F(ContractPackageTest, OpenPackagesOfAPosition) {
  // Neighbouring positions and call-offs surround the counted packages, so a count that starts too
  // early or runs too far gives a wrong number.
  Create(kKaps, {
                    Package("003", "002", "001", "000001"),           // another position
                    Package("004", "001", "001", "000002"),           // another call-off
                    Package("004", "002", "001", "000003"),           // counted
                    Package("004", "002", "001", "000004", "L"),      // kind L is never open
                    Package("004", "002", "001", "000005", " ", "000777"),  // linked
                    Package("004", "002", "001", "000006", "S"),      // counted
                    Package("004", "002", "002", "000007"),           // another call-off position
                    Package("005", "002", "001", "000008"),           // another position
                });
  // With call-offs only the packages of the call-off position count.
  EXPECT_EQ(Count("J", "004", "002", "001"), 2);
  // Only package 000007 has this call-off position.
  EXPECT_EQ(Count("J", "004", "002", "002"), 1);
  EXPECT_EQ(Count("J", "004", "003", "001"), 0);
  // Without call-offs every call-off of the position counts.
  EXPECT_EQ(Count("N", "004", "002", "   "), 4);
  // Position 006 lies behind the last record, so the search ends without a hit and the count is 0.
  EXPECT_EQ(Count("N", "006", "002", "   "), 0);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ContractPackageTest, StampAndUnstamp) {
  const QString stored = Package("004", "002", "001", "000003");
  Create(kKaps, {stored});
  const QString key = WUT_KAPS_Key("000123", "004", "002", "001", "000003", "0000");
  short status = 9;
  // The plus sign writes the specification number, the date and the note number into the package.
  // The date is not an argument; the test expects 20221019.
  WUT_KAPS_StampPackage(kKapsChannel, key, "+", "000777", "01", status);
  EXPECT_EQ(status, 0);
  QString expected = stored;
  // The stamp covers positions 81 to 96: 6 characters of number, 8 of date and 2 of note number.
  Put(expected, 81, 16, "0007772022101901");
  ASSERT_EQ(Stored(kKaps).size(), 1);
  EXPECT_EQ(Stored(kKaps)[0], expected);
  EXPECT_EQ(WutKaps().specNumber, "000777");
  // The specification number now links the package, so it no longer counts as open.
  EXPECT_EQ(Count("J", "004", "002", "001"), 0);

  // The minus sign blanks the same 16 characters, so the record equals the one first stored and
  // the package is open again.
  WUT_KAPS_StampPackage(kKapsChannel, key, "-", "000777", "01", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Stored(kKaps)[0], stored);
  EXPECT_EQ(Count("J", "004", "002", "001"), 1);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ContractPackageTest, PackageWithoutARecordIsLeftAlone) {
  const QString stored = Package("004", "002", "001", "000003");
  Create(kKaps, {stored});
  short status = 9;
  WUT_KAPS_StampPackage(kKapsChannel, WUT_KAPS_Key("000123", "004", "002", "001", "000099", "0000"), "+",
                        "000777", "01", status);
  // A package that is not found still gives status 0, so the caller cannot tell from the status
  // whether anything was stamped. No record is added and no message is shown.
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Stored(kKaps), QStringList{stored});
  EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
