// Linking packages to a contract delivery note: finding the contract and call-off position,
// the records a link and a removal write, the contract head's totals, the distribution and
// the contract package register, and the walk that skips other contracts.
#include "records/QEM/QEMSKTLA.h"
#include "shared/WUTTEHAT.h"
#include "tests/programs/VEK00106/LinkFixture.h"

using namespace vek;
using namespace vek::test;
using VEK00106::State;

namespace {

// Company 001, specification 000123 and note 01, the same values SetUp puts into the state.
const QString kNoteHead = "001S00012301";
const QString kHeadKey = "001K004711";

// A contract position of 40 x 100 F 01 HYV00 18 in M3 with three decimals, price number 1.
QString ContractPosition(const QString& position, const Puts& more = {}) {
  Puts puts = {{1, kHeadKey + position}, {14, "F01"}, {17, "40   100  "}, {27, "HYV0018"}, {197, "3"},
               {198, "3"},  {208, "M3"}, {214, "3"}, {215, "M3"}, {371, " 90"}, {493, "1"}};
  // The extra puts come last so that they replace the defaults in the same columns: {17, "45   "}
  // changes the first size and leaves the second one, from column 22, alone.
  puts.insert(puts.end(), more.begin(), more.end());
  return RecordText(kContractPositionRecordLength, puts);
}

QString CallOffPosition(const QString& position, const Puts& more = {}) {
  // The key is contract 004711, contract position 001, call-off 002 and then the position within
  // the call-off. A search finds these records only when the state's call-off number is 002.
  Puts puts = {{1, "001A004711001002" + position}, {20, "F01 40.0100.0HYV0018"}, {216, "2000"}, {339, "REF339"},
               {345, "REF345"}};
  puts.insert(puts.end(), more.begin(), more.end());
  return RecordText(kCallOffPositionRecordLength, puts);
}

QString Head(const QString& callOffs, const QString& packages = "   0") {
  // The delivered volume takes columns 898 to 902 and the package count 903 to 906. They adjoin,
  // so the tests read both with one cut of nine: "   10   1" is volume 10 and one package.
  return RecordText(kContractHeadRecordLength, {{1, kHeadKey}, {898, "   10"}, {903, packages}, {928, callOffs}});
}

// Calls the link functions of the contract build directly, without the form. The helpers therefore
// have to fill the shared state and record buffers in the order that the form's checks would.
class ContractLinkTest : public LinkTest {
 protected:
  // The state is reset before its fields and channels are used, and the contract head is read
  // last, since that needs the opened file.
  void SetUp() override {
    LinkTest::SetUp();
    VEK00106::ResetState(true);
    VEK00106::LinkState& s = State();
    s.company = "001";
    s.specNumber = "000123";
    s.noteNumber = "01";
    s.contractNumber = "004711";
    s.callOffNumber = "   ";
    const VEK00106::LinkChannels& c = *s.channels;
    Open(kStoreFileM, c.storeM);
    // 100002 has no fixed length: its 50 pieces lie in slot 12 (2000 mm).
    Open(kStoreFileF, c.storeF, {Package("100001"), Package("100002", {{421, "    "}, {233, "  50"}})});
    Open(kStoreFileH, c.storeH);
    Open(kPositions, c.positions);
    Open(kIndex, c.positionIndex);
    Open(kSums, c.sums);
    Open(kNoteHeads, c.noteHeads, {RecordText(kDeliveryNoteHeadLength, {{1, kNoteHead}})});
    Open(kContractHeads, c.contractHeads, {Head("N")});
    Open(kContractPositions, c.contractPositions, {ContractPosition("001")});
    Open(kContractLengths, c.contractLengths);
    Open(kCallOffPositions, c.callOffPositions);
    Open(kCallOffLengths, c.callOffLengths);
    Open(kContractPrices, c.contractPrices);
    Open(kSpecLengths, c.specLengths);
    // The register is filled beforehand with a record for each package, because a link only
    // updates a record that is there and does not add one.
    Open(kContractPackages, c.contractPackages,
         {RecordText(kContractPackageRecordLength, {{1, WUT_KAPS_Key("004711", "001", "", "", "100001", "0001")}}),
          RecordText(kContractPackageRecordLength, {{1, WUT_KAPS_Key("004711", "001", "", "", "100002", "0001")}})});
    WutUfkd().sizeKind = "D";
    WutUfkd().stuageHeading = "J";
    ReadHead();
  }

  // The link works on the unpacked head in memory. After a test replaces the head file this must
  // run again, or the old totals and the old call-off flag stay in force.
  void ReadHead() {
    short result = 1;
    RecordBuffer() = StoredWith(kContractHeads, kHeadKey);
    QEM_KTHD_Unpack();
    State().callOffs = QemKthd().callOffFlag == "J";
    (void)result;
  }

  // Enter as the checks do: package, contract position and the package's quantities.
  short Find(const QString& number) {
    Enter("F", number);
    VEK00106::VEK00204_TakeFlPackageFields();
    short count = 9;
    VEK00106::VEK00204_FindContractPosition(count);
    VEK00106::LinkState& s = State();
    // The quantities are computed in the units held in the state for the position, so this has to
    // follow the search. The checks do the same work before a real link.
    WUTTEHAT_PackageQuantity("F", s.positionQuantityUnit, s.quantityInQuantityUnit);
    WUTTEHAT_PackageQuantity("F", s.positionPriceUnit, s.quantity);
    WUTTEHAT_PackageSecondQuantity("F", s.positionPriceUnit, s.secondQuantity);
    return count;
  }

  short Link(const QString& number) {
    // The result tells where a link stopped: 8 means the search did not give exactly one position,
    // 9 that the link never set its status, 0 that it succeeded.
    if (Find(number) != 1) return 8;
    short status = 9;
    VEK00106::VEK00204_LinkPackage(status);
    return status;
  }

  short Unlink(const QString& number) {
    Enter("F", number);
    VEK00106::VEK00204_TakeFlPackageFields();
    // The removal asks before it deletes, so the answer must be queued before the call.
    dialogs::PushAnswer(dialogs::kYes);
    short status = 9;
    VEK00106::VEK00204_UnlinkPackage(status);
    return status;
  }

  static QString StoredHead() { return StoredWith(kContractHeads, kHeadKey); }
};

// Follows one link through every record it touches, then links a second package that has a length
// slot to show what differs.
TEST_F(ContractLinkTest, LinkWritesPositionIndexSumsAndPostsToTheContract) {
  ASSERT_EQ(Link("100001"), 0);
  // Fourteen columns: six for the specification number and eight for the date.
  EXPECT_EQ(Cut(StoredWith(kStoreFileF, "001100001"), 425, 14), "000123" + kToday);
  EXPECT_EQ(Cut(StoredWith(kStoreFileF, "001100001"), 461, 2), "01");

  const QString position = StoredWith(kPositions, "001S0001230100F1000010001");
  ASSERT_FALSE(position.isEmpty());
  EXPECT_EQ(Cut(position, 26, 16), "K004711001      ");
  EXPECT_EQ(Cut(position, 75, 3), "3M3");
  EXPECT_EQ(Cut(position, 78, 6), "    M3");
  EXPECT_EQ(Cut(position, 89, 8), "   0.400");
  EXPECT_EQ(Cut(position, 99, 1), "1");

  // Here the sizes come before the quality, " 40.0100.0" then "01", while the position record has
  // the quality first. The package number closes the key and keeps packages of equal size apart.
  const QString index = StoredWith(kIndex, "001S00012301F 40.0100.001HYV0018F1000010001");
  ASSERT_FALSE(index.isEmpty());
  EXPECT_EQ(Cut(index, 73, 5), "1    ");

  const QString sum = StoredWith(kSums, "001S000123N");
  ASSERT_FALSE(sum.isEmpty());
  // The three columns from 51 are the number of packages, here "  1", and the volume follows at
  // column 60.
  EXPECT_EQ(Cut(sum, 49, 11), "3F  1M3 90N");
  EXPECT_EQ(Cut(sum, 60, 8), "   0.400");
  EXPECT_EQ(Cut(sum, 89, 15), "004711001      ");
  EXPECT_EQ(Cut(sum, 79, 10), QString(10, QChar(' ')));
  EXPECT_EQ(Cut(sum, 107, 1), "K");

  EXPECT_EQ(Cut(StoredHead(), 898, 9), "   10   1");  // 10.4 m3 kept whole
  const QString package = StoredWith(kContractPackages, WUT_KAPS_Key("004711", "001", "", "", "100001", "0001"));
  EXPECT_EQ(Cut(package, 81, 16), "000123" + kToday + "01");
  // Without a length slot the distribution stays untouched.
  EXPECT_TRUE(Stored(kSpecLengths).isEmpty());

  ASSERT_EQ(Link("100002"), 0);
  EXPECT_EQ(Cut(StoredHead(), 898, 9), "   10   2");  // each link rounds the stored whole number
  const QStringList lengths = Stored(kSpecLengths);
  ASSERT_EQ(lengths.size(), 1);
  EXPECT_TRUE(lengths[0].startsWith("001S004711001      00012301"));
  // The slots are nine columns wide and start at column 49, so slot 12 begins at 49 + 9 * 11 =
  // 148.
  EXPECT_EQ(Cut(lengths[0], 49 + 9 * 11, 9), "    0.400");
}

TEST_F(ContractLinkTest, RemovalUndoesTheLinkAndKeepsTheHeadCountAtZero) {
  ASSERT_EQ(Link("100001"), 0);
  // A head whose package count was already 0 (another program reset it).
  QString head = StoredHead();
  // The link has raised the count to 1. It is set back to 0 so that the removal would reach -1 if
  // nothing held it.
  Put(head, 903, 4, "   0");
  Open(kContractHeads, State().channels->contractHeads, {head});
  ReadHead();
  dialogs::Clear();
  EXPECT_EQ(Unlink("100001"), 0);
  EXPECT_EQ(Cut(StoredWith(kStoreFileF, "001100001"), 461, 2), "  ");
  EXPECT_TRUE(Stored(kPositions).isEmpty());
  EXPECT_TRUE(Stored(kIndex).isEmpty());
  // The group's sum record is deleted with its last package, not left standing with zeros.
  EXPECT_TRUE(Stored(kSums).isEmpty());
  // The volume is 10 - 0.4 = 9.6, rounded to 10 again, and the count stays at 0.
  EXPECT_EQ(Cut(StoredHead(), 898, 9), "   10   0");
  const QString package = StoredWith(kContractPackages, WUT_KAPS_Key("004711", "001", "", "", "100001", "0001"));
  // The register record survives the removal; only specification, date and note are blanked.
  EXPECT_EQ(Cut(package, 81, 16), QString(16, QChar(' ')));
  EXPECT_EQ(Cut(StoredWith(kNoteHeads, kNoteHead), 324, 3), "  0");
}

TEST_F(ContractLinkTest, MissingContractPackageRecordIsNotCreated) {
  // Reopens the register empty. Link and removal must both succeed without the record, and neither
  // may create it.
  Open(kContractPackages, State().channels->contractPackages);
  ASSERT_EQ(Link("100001"), 0);
  EXPECT_TRUE(Stored(kContractPackages).isEmpty());
  EXPECT_EQ(Unlink("100001"), 0);
  EXPECT_TRUE(Stored(kContractPackages).isEmpty());
}

TEST_F(ContractLinkTest, RemovalOfAPackageWithALengthSlotTakesItOffTheDistribution) {
  ASSERT_EQ(Link("100002"), 0);
  // Makes sure the slot was filled, so that the zero at the end comes from the removal.
  ASSERT_EQ(Cut(Stored(kSpecLengths).value(0), 49 + 9 * 11, 9), "    0.400");
  EXPECT_EQ(Unlink("100002"), 0);
  const QStringList lengths = Stored(kSpecLengths);
  ASSERT_EQ(lengths.size(), 1);
  EXPECT_EQ(Cut(lengths[0], 49 + 9 * 11, 9).trimmed().toDouble(), 0.0);
}

TEST_F(ContractLinkTest, HeadTotalsNeverGoBelowZero) {
  const struct {
    const char *volume, *packages, *sign, *packageVolume, *want;
  } cases[] = {
      {"   10", "   3", "+", " 0.400", "   10   4"},
      {"   10", "   3", "+", " 0.600", "   11   4"},
      {"   10", "   3", "-", " 0.400", "   10   2"},
      {"    0", "   0", "-", " 0.400", "    0   0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.volume) + c.sign + c.packageVolume);
    QemKthd().deliveredQuantity = c.volume;
    QemKthd().deliveredPackageCount = c.packages;
    State().volume = c.packageVolume;
    VEK00106::VEK00204_ApplyToContractHead(c.sign);
    EXPECT_EQ(QemKthd().deliveredQuantity + QemKthd().deliveredPackageCount, c.want);
  }
}

TEST_F(ContractLinkTest, CallOffSearchTakesTheLastCountingMatch) {
  // The flag "J" has to be in the file and then read in, since the search goes by the state that
  // ReadHead sets.
  Open(kContractHeads, State().channels->contractHeads, {Head("J")});
  ReadHead();
  State().callOffNumber = "002";
  // The count says how many positions match, and the last of them is used. In the length row 3000
  // differs from the package's 2000, leaving one match. In the last row "40   " and " 40.0" are
  // the same number but different text, so nothing matches.
  const struct {
    const char* name;
    QStringList callOffs;
    const char* package;
    int count;
    const char* used;
  } cases[] = {
      {"none matches", {CallOffPosition("001", {{20, "G"}})}, "100001", 0, ""},
      {"two match: the later is used", {CallOffPosition("001"), CallOffPosition("002")}, "100001", 2, "002"},
      {"fixed length must be equal",
       {CallOffPosition("001", {{216, "2000"}}), CallOffPosition("002", {{216, "3000"}})}, "100001", 1, "001"},
      {"sizes compared as text", {CallOffPosition("001", {{23, "40   "}})}, "100001", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kCallOffPositions, State().channels->callOffPositions, c.callOffs);
    // Cleared for each row, so that a position left by the row before cannot satisfy the check.
    State().callOffPosition.clear();
    EXPECT_EQ(Find(c.package), c.count);
    if (c.count > 0) {
      EXPECT_EQ(State().contractPosition, "001");
      EXPECT_EQ(State().callOffPosition, c.used);
    }
  }
}

TEST_F(ContractLinkTest, ContractPositionSizesCompareAsNumbers) {
  // Unlike the call-off search, this one takes "40.00" as equal to the package's 40.0 and passes
  // over 45.
  Open(kContractPositions, State().channels->contractPositions,
       {ContractPosition("001", {{17, "45   "}}), ContractPosition("002", {{17, "40.00"}})});
  EXPECT_EQ(Find("100001"), 1);
  EXPECT_EQ(State().contractPosition, "002");
  // Sizes and quality agree here and only the execution differs, which is enough to find nothing.
  Open(kContractPositions, State().channels->contractPositions, {ContractPosition("001", {{27, "OHY00"}})});
  EXPECT_EQ(Find("100001"), 0);
}

TEST_F(ContractLinkTest, WalkSkipsPositionsOfOtherContracts) {
  ASSERT_EQ(Link("100001"), 0);
  QStringList positions = Stored(kPositions);
  // The key lies under the same specification and note, so the walk does meet the record; the
  // contract number 000999 at column 27 is what sets it apart.
  QString other = RecordText(kSpecPositionRecordLength, {{1, "001S0001230100F9999990001"}, {27, "000999"}});
  positions << other;
  Open(kPositions, State().channels->positions, positions);
  short count = 9;
  VEK00106::CheckNotePositions(count);
  // Two positions are stored but one is counted. The foreign one is neither changed nor deleted,
  // and the note head gets the count without it.
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(Stored(kPositions).contains(other));
  EXPECT_EQ(Cut(StoredWith(kNoteHeads, kNoteHead), 324, 3), "  1");
}

}  // namespace
