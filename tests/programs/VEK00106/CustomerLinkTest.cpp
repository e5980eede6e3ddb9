// Linking packages to a customer delivery note and taking them off: the package, the
// customer registers, position, index and group sums, the head's count, the position walk
// and the price of a package.
#include "records/YAF/YAF_KUND.h"
#include "tests/programs/VEK00106/LinkFixture.h"

using namespace vek;
using namespace vek::test;
using VEK00106::State;

namespace {

const QString kPb = "\r\n\r\n";
// Key of the note's head record, made of the values SetUp puts in the state: company 001, the
// letter S, specification 000123 and note 01. Changing one of those values means changing this key
// and the literal position and index keys in the tests.
const QString kNoteHead = "001S00012301";

// Fills small register files and the shared link state, then drives the linking routines directly,
// without the form. A test enters a package, prices it and links or unlinks it, then reads the
// stored records back and compares fixed columns. Package, position, index, sum and head records
// must agree after a step, so the tests check several registers for one action. State(),
// YafXtra(), SysFrtg() and WutUfkd() are shared records: a value set in a test stays in force for
// the calls that follow it.
class CustomerLinkTest : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    // The reset has to come before the assignments below, which build the company, specification,
    // note and price list on a fresh state.
    VEK00106::ResetState(false);
    VEK00106::LinkState& s = State();
    s.company = "001";
    s.specNumber = "000123";
    s.noteNumber = "01";
    s.priceListCode = "01";
    s.priceClass = "0";
    s.customerPriceFlag = "N";
    const VEK00106::LinkChannels& c = *s.channels;
    Open(kStoreFileM, c.storeM);
    // 100003 differs from the other two by blanks over its country, group and identity (2, 3 and
    // 15 characters from column 151) and by a P in column 463. It is the package that must link
    // without reaching the customer registers.
    Open(kStoreFileF, c.storeF, {Package("100001"), Package("100002"), Package("100003", {{151, "  "}, {153, "   "},
                                                                                           {156, "               "},
                                                                                           {463, "P"}})});
    Open(kStoreFileH, c.storeH);
    Open(kPositions, c.positions);
    Open(kIndex, c.positionIndex);
    Open(kSums, c.sums);
    // The head starts with a count of 7, which matches no test's result, so a count that was never
    // rewritten shows up.
    Open(kNoteHeads, c.noteHeads, {RecordText(kDeliveryNoteHeadLength, {{1, kNoteHead}, {324, "  7"}})});
    Open(kQualities, c.qualityCodes, {RecordText(kQualityCodeRecordLength, {{1, "00101"}})});
    Open(kExecutions, c.executionCodes,
         {RecordText(kExecutionCodeRecordLength, {{1, "001FHYV00"}, {339, "M3"}, {341, "D"}, {356, "J"}})});
    // The 3 after FN is the cubic metre digit, the same as the price unit set below; the per-piece
    // test needs a record with 0 in that place. The sizes 40.0 and 100.0 are those of the
    // fixture's ordinary package.
    Open(kWoodPrices, c.woodPrices,
         {RecordText(kWoodPriceRecordLength, {{1, "00101FN3HYV0001 40.0100.0"}, {34, "  123.50"}})});
    Open(kCustomerPrices, c.customerPrices);
    Open(kBound, c.customerPackages);
    Open(kNumbers, c.customerPackageNumbers);
    YafXtra().quantityUnit = "3";
    YafXtra().priceUnit = "3";
    YafXtra().sharePercent = " 95";
    SysFrtg().priceRequired = "N";
    short status = 1;
    ReadExecutionCode(status);
  }

  // Loads the execution record 001FHYV00 from the company, species and execution in the state. The
  // call inside needs its namespace: unqualified, the name would find this method and recurse
  // without end.
  static void ReadExecutionCode(short& status) {
    State().species = "F";
    State().execution = "HYV00";
    VEK00106::ReadExecutionCode(status);
  }

  // Enter, price and link; the link's status.
  short Link(const QString& number) {
    // The order matters: linking stores the price and quantity that the price lookup left in the
    // state, and the lookup works on the package just entered. The status starts at 9, so a
    // routine that never sets it cannot pass for a success, which is 0.
    Enter("F", number);
    VEK00106::VEK00106_ReadPackagePrice("F");
    short status = 9;
    VEK00106::VEK00106_LinkPackage(status);
    return status;
  }

  // The answer is queued before the call because the removal asks its question while it runs. Yes
  // gives status 0 and No gives 3.
  short Unlink(const QString& number, int answer = dialogs::kYes) {
    Enter("F", number);
    dialogs::PushAnswer(answer);
    short status = 9;
    VEK00106::VEK00106_UnlinkPackage(status);
    return status;
  }

  // The key stops before the unit and sizes, so it fits every group of the specification. It is
  // enough while a test has a single group; with two, the records must be told apart by their
  // unit.
  static QString Sum() { return StoredWith(kSums, "001S000123N"); }
};

TEST_F(CustomerLinkTest, LinkWritesPackageRegistersPositionIndexAndSums) {
  ASSERT_EQ(Link("100001"), 0);

  const QString package = StoredWith(kStoreFileF, "001100001");
  EXPECT_EQ(Cut(package, 425, 6), "000123");
  EXPECT_EQ(Cut(package, 431, 8), kToday);
  EXPECT_EQ(Cut(package, 487, 1), "E");  // normalised with its own mode

  // The key reads 001, S, 000123, note 01, position 00, store F, number 100001 and suffix 0001: 25
  // characters, so the data begins in column 26.
  const QString position = StoredWith(kPositions, "001S0001230100F1000010001");
  ASSERT_FALSE(position.isEmpty());
  EXPECT_EQ(Cut(position, 26, 1), "N");
  EXPECT_EQ(Cut(position, 42, 1), "D");
  EXPECT_EQ(Cut(position, 43, 3), "F01");
  EXPECT_EQ(Cut(position, 73, 5), "0N3M3");
  EXPECT_EQ(Cut(position, 78, 4), "2000");
  // Columns 86 to 88 hold the company under which the package is stored; the walk uses them to
  // find the package again.
  EXPECT_EQ(Cut(position, 82, 7), "M3PN001");
  EXPECT_EQ(Cut(position, 89, 8), "   0.400");
  EXPECT_EQ(Cut(position, 97, 3), "  0");  // wood price: no length slot
  // 50 pieces of 2000 mm make 100.00 m, and at 40 x 100 mm that is 0.400 m3. The three values take
  // 6, 8 and 6 columns.
  EXPECT_EQ(Cut(position, 112, 20), "    50  100.00 0.400");
  EXPECT_EQ(Cut(position, 132, 12), "ANNA" + kToday);

  // The index orders the note by species, sizes, quality and execution before the package itself.
  // The position number 00 stands after the 43-character key, as data.
  const QString index = StoredWith(kIndex, "001S00012301F 40.0100.001HYV0018F1000010001");
  ASSERT_FALSE(index.isEmpty());
  EXPECT_EQ(Cut(index, 44, 2), "00");
  EXPECT_EQ(Cut(index, 56, 3), "001");
  EXPECT_EQ(Cut(index, 73, 5), "02000");

  const QString sum = Sum();
  ASSERT_FALSE(sum.isEmpty());
  // Column 51 is the number of packages in the group, 54 the unit and 56 the share percentage from
  // YafXtra().
  EXPECT_EQ(Cut(sum, 49, 10), "3F  1M3 95");
  EXPECT_EQ(Cut(sum, 60, 8), "   0.400");
  EXPECT_EQ(Cut(sum, 79, 10), "    123.50");
  EXPECT_EQ(Cut(sum, 104, 4), "  1G");

  const QString bound = StoredWith(kBound, "001SE001KUND1          001F1000010001");
  ASSERT_FALSE(bound.isEmpty());
  EXPECT_EQ(Cut(bound, 68, 14), "000123" + kToday);
  EXPECT_EQ(Cut(bound, 100, 12), "ANNA" + kToday);
  // This register puts the suffix before the number (0001, then 100001), the reverse of the
  // package register above.
  const QString number = StoredWith(kNumbers, "001SE001KUND1          F0001100001");
  ASSERT_FALSE(number.isEmpty());
  EXPECT_EQ(Cut(number, 71, 6), "000123");
  EXPECT_EQ(Cut(number, 95, 1), "N");  // no delivery note on a customer link
}

TEST_F(CustomerLinkTest, SecondPackageCountsIntoTheGroupAndTheHeadCount) {
  ASSERT_EQ(Link("100001"), 0);
  ASSERT_EQ(Link("100002"), 0);
  EXPECT_EQ(Cut(Sum(), 51, 3), "  2");
  EXPECT_EQ(Cut(Sum(), 60, 8), "   0.800");

  short count = 0;
  VEK00106::CountNotePositions(count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(State().countText, "2");
  short status = 9;
  VEK00106::VEK00106_WriteNotePackageCount(count, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Cut(StoredWith(kNoteHeads, kNoteHead), 324, 3), "  2");
  // The field has three columns, so 999 is the largest count it can show; 1000 is stored as
  // asterisks, not cut to its first or last digits.
  VEK00106::VEK00106_WriteNotePackageCount(1000, status);
  EXPECT_EQ(Cut(StoredWith(kNoteHeads, kNoteHead), 324, 3), "***");
}

TEST_F(CustomerLinkTest, PackageWithoutCustomerOrBindingIsNotRegistered) {
  ASSERT_EQ(Link("100003"), 0);
  EXPECT_TRUE(Stored(kBound).isEmpty());
  EXPECT_TRUE(Stored(kNumbers).isEmpty());
  EXPECT_FALSE(StoredWith(kPositions, "001S0001230100F1000030001").isEmpty());
}

TEST_F(CustomerLinkTest, ExistingPositionIsReplacedAndExistingIndexKept) {
  const QString oldPosition = RecordText(kSpecPositionRecordLength, {{1, "001S0001230100F1000010001"}, {89, "OLD"}});
  const QString oldIndex =
      RecordText(kSpecIndexRecordLength, {{1, "001S00012301F 40.0100.001HYV0018F1000010001"}, {44, "77"}});
  Open(kPositions, State().channels->positions, {oldPosition});
  Open(kIndex, State().channels->positionIndex, {oldIndex});
  ASSERT_EQ(Link("100001"), 0);
  EXPECT_EQ(Cut(StoredWith(kPositions, "001S0001230100F1000010001"), 89, 8), "   0.400");
  // Comparing the whole list proves both halves: the old record still has its 77, and no second
  // index record was added beside it.
  EXPECT_EQ(Stored(kIndex), QStringList{oldIndex});
}

TEST_F(CustomerLinkTest, RemovalTakesThePackageOffAndTheLastOneDeletesTheSum) {
  ASSERT_EQ(Link("100001"), 0);
  ASSERT_EQ(Link("100002"), 0);
  // The messages are read by place below, so those left from linking must go first.
  dialogs::Clear();
  // Values of another package's price lookup do not reach the group's descriptive fields.
  State().price = "    999.99";
  State().limitPercent = "100";

  EXPECT_EQ(Unlink("100001"), 0);
  ASSERT_GE(Shown().size(), 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Skall DATA-posten '100001'-'0001' tas BORT från LEVERANS-registret?"));
  EXPECT_EQ(Shown()[1].text, QString::fromUtf8("Angivet PAKET-nummer '100001'-'0001' är BORTTAGET från SPEC-numret!") +
                                 kPb + QString::fromUtf8("Detta PAKET som REGISTRERATS är ÅTER-fört!"));
  EXPECT_EQ(Shown()[1].level, 1);
  // The 14 blanks cover the specification number (6) and the link date (8); clearing only the
  // number would leave a date behind.
  EXPECT_EQ(Cut(StoredWith(kStoreFileF, "001100001"), 425, 14), QString(14, QChar(' ')));
  EXPECT_TRUE(StoredWith(kPositions, "001S0001230100F100001").isEmpty());
  EXPECT_TRUE(StoredWith(kIndex, "001S00012301F 40.0100.001HYV0018F100001").isEmpty());
  EXPECT_TRUE(StoredWith(kBound, "001SE001KUND1          001F100001").isEmpty());
  EXPECT_FALSE(StoredWith(kBound, "001SE001KUND1          001F100002").isEmpty());
  EXPECT_EQ(Cut(Sum(), 51, 3), "  1");
  EXPECT_EQ(Cut(Sum(), 60, 8), "   0.400");
  // The share and price are still those of the linking, although the state now holds 100 and
  // 999.99: a removal lowers the count and quantity and leaves the rest of the group alone.
  EXPECT_EQ(Cut(Sum(), 56, 3), " 95");
  EXPECT_EQ(Cut(Sum(), 79, 10), "    123.50");
  // The walk that ends the removal rewrote the head's count.
  EXPECT_EQ(Cut(StoredWith(kNoteHeads, kNoteHead), 324, 3), "  1");

  EXPECT_EQ(Unlink("100002"), 0);
  EXPECT_TRUE(Sum().isEmpty());
  EXPECT_EQ(Cut(StoredWith(kNoteHeads, kNoteHead), 324, 3), "  0");
}

TEST_F(CustomerLinkTest, RemovalAnsweredNoChangesNothing) {
  ASSERT_EQ(Link("100001"), 0);
  const QStringList positions = Stored(kPositions), sums = Stored(kSums), package = Stored(kStoreFileF);
  EXPECT_EQ(Unlink("100001", dialogs::kNo), 3);
  EXPECT_EQ(Stored(kPositions), positions);
  EXPECT_EQ(Stored(kSums), sums);
  EXPECT_EQ(Stored(kStoreFileF), package);
  // With the removal declined, the test lets go of the entered package itself, as the pricing
  // tests do when they stop before a link.
  VEK00106::VEK00106_UnlockPackage(State().channels->storeF);
}

TEST_F(CustomerLinkTest, RemovalWithoutAPositionOnlyReleasesThePackage) {
  ASSERT_EQ(Link("100001"), 0);
  ASSERT_EQ(Link("100002"), 0);
  // A link that stopped before its position: the package carries the specification alone.
  Open(kPositions, State().channels->positions, {StoredWith(kPositions, "001S0001230100F100002")});
  // Taken after the position was dropped, these snapshots still count 100001. With no position to
  // tell what it added, the removal must not subtract anything, so both registers have to come
  // back unchanged.
  const QStringList sums = Stored(kSums), index = Stored(kIndex);
  EXPECT_EQ(Unlink("100001"), 0);
  EXPECT_EQ(Cut(StoredWith(kStoreFileF, "001100001"), 425, 6), "      ");
  EXPECT_EQ(Stored(kSums), sums);
  EXPECT_EQ(Stored(kIndex), index);
  EXPECT_EQ(Stored(kPositions).size(), 1);
}

TEST_F(CustomerLinkTest, WalkRefreshesPositionsAndTakesOutThoseWithoutPackageOrQuality) {
  ASSERT_EQ(Link("100001"), 0);
  ASSERT_EQ(Link("100002"), 0);
  ASSERT_EQ(Link("100003"), 0);
  // 100001 changed in its store (60 pieces), 100002 deleted from it; 100003's position
  // names a quality that no longer exists.
  Open(kStoreFileF, State().channels->storeF,
       {Package("100001", {{369, "    60"}, {425, "000123"}}), Package("100003", {{463, "P"}})});
  const QString third = StoredWith(kPositions, "001S0001230100F100003");
  QString changed = third;
  // Columns 44 and 45 are the quality after the species F. Only quality 01 is on file, so 02
  // cannot be found. The copy is changed and the original kept, because the list is searched for
  // the original text.
  Put(changed, 44, 2, "02");
  QStringList positions = Stored(kPositions);
  positions.replace(positions.indexOf(third), changed);
  Open(kPositions, State().channels->positions, positions);
  dialogs::Clear();

  short count = 9;
  VEK00106::CheckNotePositions(count);
  EXPECT_EQ(count, 1);
  const QString kept = StoredWith(kPositions, "001S0001230100F100001");
  // The walk recalculates from the package now in store: 60 pieces x 2 m is 120.00 m, and x 0.004
  // m2 gives 0.480 m3.
  EXPECT_EQ(Cut(kept, 112, 20), "    60  120.00 0.480");
  EXPECT_EQ(Cut(kept, 89, 8), "   0.480");
  EXPECT_EQ(Stored(kPositions).size(), 1);
  // The total is shown with one decimal, so 0.480 becomes 0.5.
  EXPECT_EQ(State().totalText, "      0.5");
  EXPECT_EQ(Cut(StoredWith(kNoteHeads, kNoteHead), 324, 3), "  1");
  // 100002 leaves its group with its own quantity; 100003's changed quality names a group
  // without a sum record, so no sum moves for it.
  EXPECT_EQ(Cut(Sum(), 51, 3), "  2");
  // Three links gave 1.200 and taking off 100002 leaves 0.800. The refreshed 100001 grew by 0.080
  // in its position, but the sum does not follow.
  EXPECT_EQ(Cut(Sum(), 60, 8), "   0.800");

  QStringList removals;
  // Other messages may come up during the walk, so only the removal notices are collected; they
  // arrive in the order of the position keys.
  for (const ShownDialog& d : Shown())
    if (d.text.startsWith(QString::fromUtf8("Läst LEVERANS-position"))) removals << d.text;
  ASSERT_EQ(removals.size(), 2);
  EXPECT_EQ(removals[0], QString::fromUtf8("Läst LEVERANS-position '000123'-'01'-'00' togs BORT från "
                                           "LEVERANS-specifikationen!") +
                             kPb + "Registrera PAKET-nummer '100002'-'0001' via JEP-R01 programmet!");
  EXPECT_TRUE(removals[1].contains("'100003'-'0001'"));
}

TEST_F(CustomerLinkTest, WalkOfAnEmptyNoteWritesCountZero) {
  short count = 9;
  VEK00106::CheckNotePositions(count);
  EXPECT_EQ(count, 0);
  // A note without positions leaves the text empty rather than "0", while the head still gets its
  // count of 0 in place of the 7.
  EXPECT_EQ(State().countText, "");
  EXPECT_EQ(Cut(StoredWith(kNoteHeads, kNoteHead), 324, 3), "  0");
}

TEST_F(CustomerLinkTest, WalkLooksUpStarredPackageCompanyUnderTheHandOverCompany) {
  ASSERT_EQ(Link("100001"), 0);
  QString position = StoredWith(kPositions, "001S0001230100F100001");
  // Taken literally, the stars would find no package and the walk would delete the position,
  // giving a count of 0 instead of 1.
  Put(position, 86, 3, "***");
  Open(kPositions, State().channels->positions, {position});
  short count = 9;
  VEK00106::CheckNotePositions(count);
  EXPECT_EQ(count, 1);
}

TEST_F(CustomerLinkTest, PriceComesFromTheCustomerListOrTheWoodList) {
  const QString customerKey = "001SE002KUND2          01F3HYV0001 40.0100.0";
  // A customer price counts only with a price customer, J in both the customer's and the
  // execution's flag, and an amount above zero. The first row meets all of this and gets 150.00;
  // each later row breaks one condition and falls back to the wood list's 123.50.
  const struct {
    const char* name;
    bool priceCustomer;
    const char *customerFlag, *executionFlag, *customerPrice, *required;
    const char *price, *type;
    bool warned;
  } cases[] = {
      {"customer price", true, "J", "J", "  150.00", "N", "    150.00", "G", false},
      {"customer price 0 asks the wood list", true, "J", "J", "    0.00", "N", "    123.50", "G", false},
      {"execution without customer prices", true, "J", "N", "  150.00", "N", "    123.50", "G", false},
      {"customer without customer prices", true, "N", "J", "  150.00", "N", "    123.50", "G", false},
      {"no price customer", false, "J", "J", "  150.00", "N", "    123.50", "G", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The key is 44 characters long, so the price starts in column 45.
    Open(kCustomerPrices, State().channels->customerPrices,
         {RecordText(kCustomerPriceRecordLength, {{1, customerKey}, {45, c.customerPrice}})});
    VEK00106::LinkState& s = State();
    s.priceCustomerKey = c.priceCustomer ? "001SE002KUND2" : "";
    s.customerPriceFlag = c.customerFlag;
    SysFrtg().priceRequired = c.required;
    Enter("F", "100001");
    WutUfkd().customerPriceFlag = c.executionFlag;
    WutUfkd().customerPriceDigit = "3";
    dialogs::Clear();
    VEK00106::VEK00106_ReadPackagePrice("F");
    EXPECT_EQ(s.price, c.price);
    EXPECT_EQ(s.priceType, c.type);
    EXPECT_EQ(s.quantity, "   0.400");
    EXPECT_EQ(s.priceUnitText, "M3");
    EXPECT_EQ(Shown().isEmpty(), !c.warned);
    VEK00106::VEK00106_UnlockPackage(s.channels->storeF);
  }
}

TEST_F(CustomerLinkTest, RepresentedCustomerPricesWithTheAssociatedCustomer) {
  CustomerRecord delivery, associated;
  delivery.companyCode = associated.companyCode = "001";
  delivery.countryCode = "SE";
  delivery.customerGroup = "001";
  delivery.customerIdentity = "KUND1";
  delivery.priceListCode = "09";
  delivery.priceClass = "3";
  delivery.priceSwitch = "N";
  associated.countryCode = "SE";
  associated.customerGroup = "002";
  associated.customerIdentity = "KUND2";
  associated.priceListCode = "01";
  associated.priceClass = "0";
  associated.priceSwitch = "J";
  Open(kCustomerPrices, State().channels->customerPrices,
       {RecordText(kCustomerPriceRecordLength, {{1, "001SE002KUND2          01F3HYV0001 40.0100.0"}, {45, "  150.00"}})});
  WutUfkd().customerPriceFlag = "J";
  WutUfkd().customerPriceDigit = "3";
  for (const char* kind : {"R", "N"}) {
    SCOPED_TRACE(kind);
    delivery.status = kind;
    // The associated customer is passed both times; the status alone decides. R takes KUND2's list
    // 01 and its own prices, while N keeps list 09 with customer prices switched off.
    VEK00106::TakePriceCustomer(delivery, &associated);
    Enter("F", "100001");
    VEK00106::VEK00106_ReadPackagePrice("F");
    // A normal customer prices with its own list 09, which has no wood price here.
    EXPECT_EQ(State().price, QString(kind) == "R" ? "    150.00" : "      0.00");
    VEK00106::VEK00106_UnlockPackage(State().channels->storeF);
  }
}

TEST_F(CustomerLinkTest, NoPriceGivesZeroAndTheWarningWhenTheCompanyDemandsPrices) {
  Open(kWoodPrices, State().channels->woodPrices);
  SysFrtg().priceRequired = "J";
  Enter("F", "100001");
  dialogs::Clear();
  VEK00106::VEK00106_ReadPackagePrice("F");
  EXPECT_EQ(State().price, "      0.00");
  EXPECT_EQ(State().priceType, "N");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Angivet PAKET kan EJ tilldelas PRIS till LEVERANS-kopplingen!") + kPb +
                                 QString::fromUtf8("Notera UPPGIFTERNA för VIRKET till PRIS-sättning!") + kPb +
                                 "Anropa YAF-002 eller WUT-V10 programmen!");
  // The package is linked all the same.
  short status = 9;
  VEK00106::VEK00106_LinkPackage(status);
  EXPECT_EQ(status, 0);
  // The sum records the missing price as 0.00 with type N, where a found price has type G.
  EXPECT_EQ(Cut(Sum(), 79, 10), "      0.00");
  EXPECT_EQ(Cut(Sum(), 107, 1), "N");
}

TEST_F(CustomerLinkTest, ExecutionPricedPerPiecePricesInPieces) {
  // Set before Enter, after SetUp has loaded the execution record; reading that record again after
  // this point would bring back M3.
  WutUfkd().unit = "ST";
  WutUfkd().unitNumber = "0";
  Open(kWoodPrices, State().channels->woodPrices,
       {RecordText(kWoodPriceRecordLength, {{1, "00101FN0HYV0001 40.0100.0"}, {34, "    2.50"}})});
  Enter("F", "100001");
  VEK00106::VEK00106_ReadPackagePrice("F");
  EXPECT_EQ(State().priceUnitText, "ST");
  EXPECT_EQ(State().priceUnitCode, "0");
  EXPECT_EQ(State().price, "      2.50");
  // Pieces are whole numbers, so the quantity is the 50 pieces without decimals, in the same eight
  // columns that hold 0.400 for cubic metres.
  EXPECT_EQ(State().quantity, "      50");
  EXPECT_EQ(State().firstUnitText, "M3");
}

TEST_F(CustomerLinkTest, SumQuantitiesKeepTheirUnitsDecimals) {
  // 823 pieces of 50 x 150 at 2000 mm: 1646 m, 12.345 m3.
  Open(kStoreFileF, State().channels->storeF,
       {Package("100009", {{38, " 50.0150.0"}, {48, " 50.0150.0"}, {369, "   823"}})});
  ASSERT_EQ(Link("100009"), 0);
  EXPECT_EQ(Cut(Sum(), 60, 8), "  12.345");
  WutUfkd().unit = "ST";
  WutUfkd().unitNumber = "0";
  Open(kStoreFileF, State().channels->storeF, {Package("100010", {{369, "   125"}})});
  ASSERT_EQ(Link("100010"), 0);
  QString pieces;
  // The M3 and ST groups now stand side by side under the same specification, so Sum() could
  // return either; the unit in column 32 picks the one counted in pieces.
  for (const QString& r : Stored(kSums))
    if (Cut(r, 32, 2) == "ST") pieces = r;
  EXPECT_EQ(Cut(pieces, 60, 8), "     125");
}

}  // namespace

