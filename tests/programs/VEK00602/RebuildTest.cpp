// [OK] of the customer invoice positions program: the invoice's old body deleted, positions,
// spec-sum lines and article lines built again from the specification, the head totalled
// and the article lines checked; the refusals that end it with only [ÅTER].
#include "tests/programs/VEK00602/InvoicePositionsFixture.h"

#include "frame/BTRWRARD.h"
#include "platform/Clock.h"
#include "platform/recordmanager/Status.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00602::MASTER;

namespace {

// Species F, quality A, 45 x 95, HYV, sold by M3, price number 0.
const QString kSortPart = "FA 45   95   HYV    M3    ";
// The quality "A " follows the two dimensions here, but comes straight after the species in
// kSortPart. Both parts are 26 characters long and end in four for the length, so left(22) cuts
// either of them just before the length part.
const QString kProductPart = "F45   95   A HYV    M3    ";
// The line's key is 38 characters: eleven for company, "F", invoice number and kind, then the 26
// of the product and one for the price number. The line's own fields are therefore expected from
// 39 on.
const QString kLineKey = "001F000124N" + kProductPart + "0";

// Offsets count from 1. The position number fills 13-14, the store letter 15 and the package
// number 16-25, so a test moves the position to another store with a Put at 15. Kind, species,
// quality, dimensions, execution and unit repeat what the sum's key is made of; a change to one of
// them here needs the same change in sum.
QString Position(const QString& position, const QString& package, const QString& quantity = "   0.400") {
  return RecordText(kSpecPositionRecordLength, {{1, "001S00010001" + position + "F" + package + "    "},
                                                {26, "N"},
                                                {43, "F"},
                                                {44, "A "},
                                                {46, "45   "},
                                                {51, "95   "},
                                                {66, "HYV  "},
                                                {75, "3"},
                                                {76, "M3"},
                                                {82, "M3"},
                                                {86, "001"},
                                                {89, quantity},
                                                {99, "0"},
                                                {112, "    12"},
                                                {126, "10.000"}});
}

// 50 pieces of 40 x 100 at 2000 mm: 0.400 m3; the actual width gives its share.
QString Package(const QString& number, const QString& actualWidth = "100.0") {
  // The nominal width stands at 43 and the actual one at 53. An actual " 25.0" against the nominal
  // "100.0" gives a share of 25, which is above the limit of 20 that SetUp gives the customer; the
  // default gives 100.
  return RecordText(kPackageRecordLength, {{1, "001" + number + "    "},
                                           {38, " 40.0"},
                                           {43, "100.0"},
                                           {48, " 40.0"},
                                           {53, actualWidth},
                                           {369, "    50"},
                                           {421, "2000"},
                                           {487, "T"}});
}

// The article key is company, a five-character group and a twenty-character name, 28 in all. The
// stock stands at 317 in ten characters, the field that the withdrawal tests read back.
QString ArticleRecordText(const QString& stock) {
  return RecordText(kArticleRecordLength,
                    {{1, "001LIST " + Fit("LIST45", 20)}, {59, "0"}, {202, "2"}, {211, "0045"}, {215, "0095"},
                     {317, stock}});
}

// A test first alters the member records with Put, then adds its positions and packages to
// records, presses [OK] through Built() and reads the stored files back. The members are copied
// into records by Begin(), so a Put on one of them after that no longer reaches the program.
class RebuildTest : public InvoicePositionsFixture {
 public:
  void SetUp() override {
    InvoicePositionsFixture::SetUp();
    // With this switch at "N" the length part of the keys stays blank, as in the last four
    // characters of kSortPart. LengthPartTest turns it to "J".
    Put(company, 465, 1, "N");
    // Rate 1.0000 carries the sum's 300.00 over unchanged, and "N" at 738 lets packages through
    // without a customer package record.
    specHead = RecordText(kDeliverySpecHeadLength, {{1, "001S000100"}, {535, " 1.0000"}, {738, "N"}, {750, "P"}});
    // The limit of 20 at 224 is what a package's share is measured against. The codes "33" at 308
    // price the line by volume; BuildCase puts "44" there to price it by the package.
    extra = RecordText(kCustomerExtraRecordLength, {{1, kCustomerKey},
                                                    {224, " 20"},
                                                    {254, "0000"},
                                                    {258, "0120"},
                                                    {262, "0000"},
                                                    {308, "3"},
                                                    {309, "3"}});
    // "J" at 356 makes the customer's limit apply. With "N" the position is expected to carry 100
    // as its limit instead of 20.
    execution = RecordText(kExecutionCodeRecordLength, {{1, "001FHYV  "}, {356, "J"}});
    // The key has to match kind, product and price number of the position, since the price of
    // 300.00 at 79 is taken from this record.
    sum = RecordText(kSpecSumRecordLength, {{1, "001S000100N" + kSortPart + "0"}, {79, "    300.00"}});
  }

  MASTER& Begin() {
    // These two files are replaced, while the execution and the sum are appended to what is
    // already there. A second Begin() in the same test would therefore add those two records
    // twice.
    records["\\QEM\\QEM-LSHD.BTR"] = {specHead};
    records["\\YAF\\YAF-XTRA.BTR"] = {extra};
    records["\\WUT\\WUT-UFKD.BTR"] << execution;
    records["\\QEM\\QEM-LSSP.BTR"] << sum;
    return Start();
  }

  // [OK] pressed on a started program.
  MASTER& Built() {
    MASTER& m = Begin();
    // Counted after the start and before the click, so that Later() leaves out anything shown
    // while the program started.
    atOk_ = Shown().size();
    m.CmdKlar_Click();
    return m;
  }
  // The messages [OK] showed.
  QStringList Later() const { return Texts().mid(atOk_); }

  static QStringList Stored(const char* tail) { return StoredRecords(Path(tail)); }
  // Gives the first record whose text begins with keyStart, in the order the file is read. When
  // there is none it gives a null string, which ExpectFields reports as a failure, so a missing
  // record is not mistaken for one with wrong fields.
  static QString StoredOne(const char* tail, const QString& keyStart) {
    for (const QString& r : Stored(tail))
      if (r.startsWith(keyStart)) return r;
    return QString();
  }
  static void ExpectFields(const QString& record, const std::vector<std::pair<int, QString>>& fields) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next statement.
    ASSERT_FALSE(record.isEmpty());
    // The expected text sets the width that is compared, so it must carry its leading blanks: "
    // 20" at 73 compares three characters. One text may also span several neighbouring fields.
    for (const auto& [pos, value] : fields) EXPECT_EQ(Cut(record, pos, int(value.size())), value) << "at " << pos;
  }
  // A failed [OK]: only [ÅTER] left.
  static void ExpectOnlyBack(MASTER& m) {
    EXPECT_TRUE(m.CmdExit->isEnabled());
    // [ÅTER] is checked on its own because it is the one button a failed [OK] must leave usable;
    // [OK] itself is among the disabled ones, so the user cannot press it again on the same start.
    for (QPushButton* b : {m.CmdKlar, m.CmdKoll, m.CmdProg, m.CmdNext}) EXPECT_FALSE(b->isEnabled());
  }

  QString specHead, extra, execution, sum;
  qsizetype atOk_ = 0;
};

TEST_F(RebuildTest, WritesThePositionAndItsLineFieldByField) {
  records["\\QEM\\QEM-LSPD.BTR"] << Position("01", "200001");
  records["\\WUT\\WUT-PSFL.BTR"] << Package("200001");
  MASTER& m = Built();
  ASSERT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  const QString today = Now().toString("yyyyMMdd");
  // The position's key is the ten characters of the invoice, "001F000124", followed by 21
  // characters of the specification position's key from 5 on. The kind thus moves from 26 to 32.
  const QString position = StoredOne("\\QEM\\QEM-FTPD.BTR", "001F000124");
  // The full package has the share 100, above the limit 20 at 73, so an excess price of 100.00 is
  // expected at 87 and 120 beside the price of 300.00. Fields copied from the specification
  // position keep their text: 112 goes to 170 and 126 to 184.
  ExpectFields(position, {{1, "001F0001240001000101F200001    "},
                          {32, "N"},
                          {49, "FA 45   95   HYV    0"},
                          {70, "3M3"},
                          {73, " 20"},
                          {76, "    300.00"},
                          {86, "N"},
                          {87, "    100.00"},
                          {97, "J"},
                          {98, "SE 1.0000SEK"},
                          {110, "    300.00"},
                          {120, "    100.00"},
                          {139, "    0.400"},
                          {148, "M3001NPN"},
                          {170, "    12"},
                          {184, "10.000"},
                          {190, "AB  " + today}});
  const QString line = StoredOne("\\QEM\\QEM-FTSP.BTR", kLineKey);
  // One package of 0.400 at 300.00 gives 120.00 at 113 and 127, and its excess 0.400 x 100.00
  // gives 40.00 at 85 and 99. The 20.00 at 155 and 169 is a quarter of what remains, 120.00 -
  // 40.00 = 80.00. With both rates at 1.0000 the paired amounts are equal.
  ExpectFields(line, {{39, "F  1 203"},
                      {47, "    300.00N"},
                      {58, "SE 1.0000SEK    300.00"},
                      {85, "         40.00"},
                      {99, "         40.00"},
                      {113, "        120.00"},
                      {127, "        120.00"},
                      {155, "         20.00"},
                      {169, "         20.00"},
                      {211, "0"},
                      {213, "   0.400"},
                      {222, "   0.400"},
                      {230, "M3NNNNNE"},
                      {241, "AB  " + today}});
  EXPECT_EQ(m.LblTrans->text(), "1");
}

// One row a case: the packages of one group and what the line and first position hold.
struct BuildCase {
  const char* name;
  std::vector<QString> packages;                      // actual width of each (nominal 100.0)
  QString price;                                      // the sum's 79:10
  QString executionMode;                              // the execution code's 356:1
  QString unitCodes;                                  // the customer's unit and price unit, 308:2
  // Only the fields that matter to the case are listed. An empty list still demands that the
  // record exists, because ExpectFields checks that first.
  std::vector<std::pair<int, QString>> line;
  std::vector<std::pair<int, QString>> position;
};

class RebuildCaseTest : public RebuildTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(RebuildCaseTest, BuildsTheGroup) {
  const BuildCase& c = GetParam();
  // The three overrides act on the member records, so they must come before Built() copies those
  // into records.
  Put(sum, 79, 10, c.price);
  Put(execution, 356, 1, c.executionMode);
  Put(extra, 308, 2, c.unitCodes);
  for (size_t i = 0; i < c.packages.size(); ++i) {
    // The index gives "200001" and position "01" for the first package, "200002" and "02" for the
    // second. The widths hold for up to nine packages; a tenth would lengthen both texts and shift
    // the key.
    const QString number = QString("20000%1").arg(i + 1);
    records["\\QEM\\QEM-LSPD.BTR"] << Position(QString("0%1").arg(i + 1), number);
    records["\\WUT\\WUT-PSFL.BTR"] << Package(number, c.packages[i]);
  }
  MASTER& m = Built();
  EXPECT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  // Packages of the same product and price number share one line, while each keeps a position of
  // its own.
  EXPECT_EQ(Stored("\\QEM\\QEM-FTSP.BTR").size(), 1);
  EXPECT_EQ(Stored("\\QEM\\QEM-FTPD.BTR").size(), qsizetype(c.packages.size()));
  ExpectFields(StoredOne("\\QEM\\QEM-FTSP.BTR", kLineKey), c.line);
  // With two packages this looks at the first stored position only, which is why cases about the
  // sum of both leave the position list empty.
  ExpectFields(StoredOne("\\QEM\\QEM-FTPD.BTR", "001F000124"), c.position);
}

// Two packages of 0.400 make 0.800, and 0.800 x 300.00 = 240.00. The actual width of 25.0 gives
// the share 25, above 20, so the price 30.00 carries an excess of 10.00; with the execution at "N"
// the limit is 100 and the excess zero. Priced by the package, 2 x 300.00 = 600.00.
INSTANTIATE_TEST_SUITE_P(
    Cases, RebuildCaseTest,
    ::testing::Values(
        BuildCase{"TwoPackagesOneLine", {"100.0", "100.0"}, "    300.00", "J", "33",
                  {{40, "  2"}, {213, "   0.800"}, {222, "   0.800"}, {127, "        240.00"}}, {}},
        // A full package under an execution without limit: its share is the limit itself.
        BuildCase{"ShareEqualToTheLimit", {"100.0"}, "    300.00", "N", "33",
                  {{85, "          0.00"}}, {{73, "100"}, {87, "      0.00"}, {97, "N"}, {120, "      0.00"}}},
        BuildCase{"ShareAboveTheLimit", {" 25.0"}, "     30.00", "J", "33", {},
                  {{87, "     10.00"}, {97, "J"}, {120, "     10.00"}}},
        BuildCase{"ExecutionWithoutLimit", {" 25.0"}, "     30.00", "N", "33", {{85, "          0.00"}},
                  {{73, "100"}, {97, "N"}, {120, "      0.00"}}},
        // Priced by the package (a customer counting in packages): each counts 1 with no second
        // quantity, so the line never has an excess; a whole-number zero is written as blanks.
        BuildCase{"PriceUnitPackages", {"100.0", " 25.0"}, "    300.00", "J", "44",
                  {{40, "  2"}, {85, "          0.00"}, {99, "          0.00"}, {127, "        600.00"},
                   {213, "       2"}, {222, "        "}},
                  {}}),
    [](const ::testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

// One row a case: the company's length switch, the customer's detail rows, the position's length
// and slot; the length part of both sum keys and the slot the position takes.
struct LengthCase {
  const char* name;
  QString lengthSwitch;  // company 465:1
  QString detailRows;    // customer 457:1
  QString length;        // 78:4
  QString slot;          // 97:2
  // Takes the place of the four blanks at 34-37 of either key: eleven characters stand before the
  // product and 22 of the product before the length.
  QString lengthPart;
  QString positionSlot;  // 156:2
};

class LengthPartTest : public RebuildTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(LengthPartTest, KeysTheLinesByLength) {
  const LengthCase& c = GetParam();
  Put(company, 465, 1, c.lengthSwitch);
  // A reference, so that the Put below changes the customer record held in records itself; a copy
  // would leave the program with the old one.
  QString& customer = records["\\YAF\\YAF-KUND.BTR"][0];
  Put(customer, 457, 1, c.detailRows);
  QString position = Position("01", "200001");
  Put(position, 78, 4, c.length);
  Put(position, 97, 2, c.slot);
  records["\\QEM\\QEM-LSPD.BTR"] << position;
  records["\\WUT\\WUT-PSFL.BTR"] << Package("200001");
  // The sum is keyed with the same length part as the line, because the rebuild has to find its
  // price under that key.
  Put(sum, 1, 38, "001S000100N" + kSortPart.left(22) + c.lengthPart + "0");
  MASTER& m = Built();
  EXPECT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  const QStringList lines = Stored("\\QEM\\QEM-FTSP.BTR");
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(Cut(lines[0], 1, 38), "001F000124N" + kProductPart.left(22) + c.lengthPart + "0");
  // The slot is written to both files, at 239 in the line and at 156 in the position, and the two
  // must agree.
  ExpectFields(lines[0], {{239, c.positionSlot}});
  ExpectFields(StoredOne("\\QEM\\QEM-FTPD.BTR", "001F000124"), {{135, c.length}, {156, c.positionSlot}});
}

// The length enters the keys only when the company's switch and the customer's detail rows are
// both "J". Then 4500 is used as it stands and takes no slot, while "  12" is filled with zeros to
// "0012" and gives the slot "12". A slot already given goes first: "07" turns the same length into
// "0007".
INSTANTIATE_TEST_SUITE_P(
    Cases, LengthPartTest,
    ::testing::Values(LengthCase{"LengthSwitchOff", "N", "J", "4500", "  ", "    ", "  "},
                      LengthCase{"CustomerWithoutDetailRows", "J", "N", "  12", "  ", "    ", "  "},
                      LengthCase{"LengthAbove45", "J", "J", "4500", "  ", "4500", "  "},
                      LengthCase{"LengthClassTakesItsSlot", "J", "J", "  12", "  ", "0012", "12"},
                      LengthCase{"LengthClassKeepsAGivenSlot", "J", "J", "  12", "07", "0007", "07"}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

TEST_F(RebuildTest, DiscountTaxAndAnotherWorkingRate) {
  // Country, rate and currency lie side by side from 619: two characters, then seven for the rate
  // at 621, then the currency at 628.
  Put(head, 619, 9, "DE10.0000");
  Put(head, 628, 3, "EUR");
  Put(specHead, 535, 7, "10.0000");
  Put(sum, 120, 5, "10.00");
  Put(execution, 356, 1, "N");
  records["\\QEM\\QEM-LSPD.BTR"] << Position("01", "200001");
  records["\\WUT\\WUT-PSFL.BTR"] << Package("200001");
  MASTER& m = Built();
  EXPECT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  // The working rate differs from the 10.0000 that head and specification both hold, which lets
  // the amounts below show which of the rates each was reckoned with.
  EXPECT_EQ(m.WorkingRate(), "10.5000");
  // The sum's 300.00 at the specification's rate 10.0000 becomes 30.00 in the invoice's currency,
  // and the discount 10.00 is carried over from the sum.
  ExpectFields(StoredOne("\\QEM\\QEM-FTPD.BTR", "001F000124"),
               {{76, "     30.00"}, {98, "DE10.5000EUR    300.00"}, {130, "10.00"}});
  // In the currency 0.400 x 30.00 = 12.00, less 10 percent is 10.80; the other amount is 0.400 x
  // 300.00 = 120.00, less 10 percent 108.00. The rate difference is 108.00 x 10.5 / 10 - 108.00 =
  // 5.40. A quarter of each net gives 2.70 and 27.00. The execution at "N" keeps an excess out of
  // these figures.
  ExpectFields(StoredOne("\\QEM\\QEM-FTSP.BTR", "001F000124N"), {{113, "         10.80"},
                                                                  {127, "        108.00"},
                                                                  {141, "          5.40"},
                                                                  {155, "          2.70"},
                                                                  {169, "         27.00"}});
}

TEST_F(RebuildTest, AnOrderPackageWithoutCustomerNumberIsLeftOut) {
  // "J" makes the rebuild look up a customer package record for every package. Only 200002 gets
  // one below, so 200001 is reported and skipped, yet [OK] still succeeds.
  Put(specHead, 738, 1, "J");
  records["\\QEM\\QEM-LSPD.BTR"] << Position("01", "200001") << Position("02", "200002");
  records["\\WUT\\WUT-PSFL.BTR"] << Package("200001") << Package("200002");
  QString customerPackage = RecordText(kCustomerPackageRecordLength, {{1, "001" + kCustomerKey.mid(3) + "F    200002"},
                                                                      {98, "K"}});
  // The first 34 characters are written over with the customer as the invoice head holds it at 26,
  // since the lookup has to match the head's twenty characters: 3 + 20 + 1 + 4 + 6 = 34.
  Put(customerPackage, 1, 34, "001" + Cut(head, 26, 20) + "F    200002");
  records["\\QEM\\QEM-KIPN.BTR"] << customerPackage;
  // The package's kind keys its sum.
  Put(sum, 11, 1, "K");
  MASTER& m = Built();
  EXPECT_TRUE(m.CmdNext->isEnabled());
  ASSERT_EQ(Later().size(), 1);
  EXPECT_TRUE(Later()[0].startsWith("Angiven DATA-nyckel SAKNAS")) << Later()[0].toStdString();
  const QStringList positions = Stored("\\QEM\\QEM-FTPD.BTR");
  ASSERT_EQ(positions.size(), 1);
  EXPECT_EQ(Cut(positions[0], 22, 6), "200002");
  EXPECT_EQ(Cut(positions[0], 155, 1), "K");
  QString lineKey = kLineKey;
  // The kind stands at 11 in the line's key as it does in the sum's, so the expected key changes
  // from "N" to "K" along with it.
  Put(lineKey, 11, 1, "K");
  ExpectFields(StoredOne("\\QEM\\QEM-FTSP.BTR", lineKey), {{40, "  1"}, {213, "   0.400"}});
}

TEST_F(RebuildTest, AMissingPackageEndsOkWithOnlyBack) {
  // The position names package 200001 but no package record is added, so the lookup in the store's
  // file finds nothing. The key in the message is company, number and four blanks.
  records["\\QEM\\QEM-LSPD.BTR"] << Position("01", "200001");
  MASTER& m = Built();
  ASSERT_EQ(Later().size(), 1);
  EXPECT_EQ(Later()[0], U("Angiven PAKET-nyckel '001200001    ' saknas!\r\n\r\nAvser FÄRDIG-lagret!"));
  ExpectOnlyBack(m);
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTPD.BTR").isEmpty());
}

// The other two stores name their own store in the message.
class MissingPackageStoreTest : public RebuildTest,
                                public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MissingPackageStoreTest, NamesTheStore) {
  QString position = Position("01", "200001");
  // The letter at 15 decides which store's file is searched and which store the message names.
  Put(position, 15, 1, GetParam().first);
  records["\\QEM\\QEM-LSPD.BTR"] << position;
  MASTER& m = Built();
  ASSERT_EQ(Later().size(), 1);
  EXPECT_EQ(Later()[0], U("Angiven PAKET-nyckel '001200001    ' saknas!\r\n\r\nAvser ") + U(GetParam().second));
  ExpectOnlyBack(m);
}

INSTANTIATE_TEST_SUITE_P(Stores, MissingPackageStoreTest,
                         ::testing::Values(std::make_pair("M", "MELLAN-lagret!"), std::make_pair("H", "HYVEL-lagret!")),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(RebuildTest, ALimitOutsideTheRangeIsRefused) {
  // A limit is a percentage, and 120 lies outside what the calculation accepts. The whole rebuild
  // stops on it before a position is stored, although the package and its price are in order.
  Put(extra, 224, 3, "120");
  records["\\QEM\\QEM-LSPD.BTR"] << Position("01", "200001");
  records["\\WUT\\WUT-PSFL.BTR"] << Package("200001");
  MASTER& m = Built();
  ASSERT_EQ(Later().size(), 1);
  EXPECT_EQ(Later()[0], U("Modulen QEMKFPBP för BERÄKNING får FELAKTIG parameter!\r\n\r\nSatsen: 120"));
  EXPECT_EQ(Shown().back().level, 3);
  ExpectOnlyBack(m);
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTPD.BTR").isEmpty());
}

// Mended: a zero specification rate converts nothing, so nothing is written from it.
TEST_F(RebuildTest, AZeroSpecificationRateWritesNothing) {
  // The price is divided by this rate, as when 300.00 at 10.0000 gives 30.00, so at zero there is
  // no price to write.
  Put(specHead, 535, 7, " 0.0000");
  records["\\QEM\\QEM-LSPD.BTR"] << Position("01", "200001");
  records["\\WUT\\WUT-PSFL.BTR"] << Package("200001");
  MASTER& m = Built();
  ASSERT_EQ(Later().size(), 1);
  EXPECT_EQ(Shown().back().level, 3);
  ExpectOnlyBack(m);
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTPD.BTR").isEmpty());
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTSP.BTR").isEmpty());
}

// The rebuild alone meets a position left from before: refused with its key.
TEST_F(RebuildTest, AnExistingPositionIsRefused) {
  records["\\QEM\\QEM-LSPD.BTR"] << Position("01", "200001");
  records["\\WUT\\WUT-PSFL.BTR"] << Package("200001");
  records["\\QEM\\QEM-FTPD.BTR"] << RecordText(kInvoicePositionRecordLength, {{1, "001F0001240001000101F200001    "}});
  MASTER& m = Begin();
  short status = 0;
  // Called directly because [OK] deletes the invoice's old positions first and would never meet
  // this one. A status of 1 is how the rebuild tells its caller to stop.
  m.VEK00602_RebuildInvoicePositions(status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  // The second line of the message shows the key's four trailing blanks as middle dots, while the
  // first keeps them as blanks.
  EXPECT_EQ(Shown()[0].text, U("Angiven 001F0001240001000101F200001    -nyckel FINNS redan SKAPAD som DATABAS-nyckel!"
                               "\r\n\r\nNyckel: 001F0001240001000101F200001····"));
}

TEST_F(RebuildTest, AStoreWithoutFileEndsTheRebuild) {
  QString position = Position("01", "200001");
  // "X" is none of the store letters F, M and H. The package record is left out as well, and only
  // the start of the message is compared, since no store can be named after it.
  Put(position, 15, 1, "X");
  records["\\QEM\\QEM-LSPD.BTR"] << position;
  MASTER& m = Built();
  ASSERT_EQ(Later().size(), 1);
  EXPECT_TRUE(Later()[0].startsWith(U("Angiven PAKET-nyckel '001200001    ' saknas!")));
  ExpectOnlyBack(m);
}

TEST_F(RebuildTest, ArticleLinesAreWithdrawnOnceHoweverOftenOkRuns) {
  records["\\QEM\\QEM-LSAP.BTR"] << SpecArticle("001");
  records["\\QEM\\QEM-LSPD.BTR"] << Position("01", "200001");
  records["\\WUT\\WUT-PSFL.BTR"] << Package("200001");
  records["\\DUQ\\DUQ-ATKL.BTR"] << ArticleRecordText("   1000.00");
  MASTER& m = Built();
  ASSERT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  EXPECT_EQ(m.focusWidget(), m.CmdNext);
  EXPECT_TRUE(m.CmdKoll->isEnabled());
  // After a successful [OK] the other ways on are open too, with the focus on [Utskrift], in
  // contrast to ExpectOnlyBack.
  EXPECT_TRUE(m.CmdProg->isEnabled());
  EXPECT_TRUE(m.CmdExit->isEnabled());
  const QString line = StoredOne("\\QEM\\QEM-FTAP.BTR", "001F00012401001");
  const QString today = Now().toString("yyyyMMdd");
  // The 120.00 at 188 is the quantity taken from stock; "J" at 433, the date and the same 120.00
  // record that withdrawal on the line itself.
  ExpectFields(line, {{19, "LIST LIST45"},
                      {188, "   120.00LM"},
                      {219, "SE 1.0000SEK"},
                      {264, "        600.00          0.00"},
                      {348, "0NNN"},
                      {364, "N"},
                      {387, "N"},
                      {433, "J" + today + "   120.00"},
                      {495, "AB  " + today}});
  // The totals took the line and the package's 120.00 less its excess of 40.00.
  EXPECT_EQ(Cut(StoredOne("\\QEM\\QEM-FTHD.BTR", "001F000124"), 673, 14), "        680.00");
  // Kept from the first run to compare whole records after the second, so a quantity added twice
  // to the line would show.
  const QStringList positions = Stored("\\QEM\\QEM-FTPD.BTR");
  const QStringList lines = Stored("\\QEM\\QEM-FTSP.BTR");
  ASSERT_EQ(lines.size(), 1);

  m.CmdKlar_Click();  // once per start: nothing happens
  // A new start is needed for [OK] to act again. From here the checks go through form_, because m
  // was taken from the earlier start.
  Launch().CmdKlar_Click();
  EXPECT_TRUE(form_->CmdNext->isEnabled()) << Texts().join("|").toStdString();
  EXPECT_EQ(Stored("\\QEM\\QEM-FTPD.BTR"), positions);
  EXPECT_EQ(Stored("\\QEM\\QEM-FTSP.BTR"), lines);
  EXPECT_EQ(Stored("\\QEM\\QEM-FTAP.BTR").size(), 1);
  EXPECT_EQ(Stored("\\QEM\\QEM-FTAI.BTR").size(), 1);
  // 1000.00 - 120.00 = 880.00. If the second run withdrew again without the first withdrawal being
  // given back, 760.00 would be left.
  EXPECT_EQ(Cut(StoredOne("\\DUQ\\DUQ-ATKL.BTR", "001LIST"), 317, 10), "    880.00");
}

// The line's own net at the working rate 10.5 against the head's 10.0: 600.00 x 10.5 / 10 - 600.00.
TEST_F(RebuildTest, AnArticleLineTakesTheRateDifference) {
  Put(head, 619, 9, "DE10.0000");
  Put(head, 628, 3, "EUR");
  records["\\QEM\\QEM-LSAP.BTR"] << SpecArticle("001");
  records["\\DUQ\\DUQ-ATKL.BTR"] << ArticleRecordText("   1000.00");
  MASTER& m = Built();
  ASSERT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  ExpectFields(StoredOne("\\QEM\\QEM-FTAP.BTR", "001F00012401001"),
               {{219, "DE10.5000EUR"}, {264, "        600.00         30.00"}});
}

TEST_F(RebuildTest, AZeroHeadRateStopsANewArticleLine) {
  // The head's rate is the divisor of the rate difference, so at zero the line cannot be reckoned.
  // The stock must still read 1000.00 afterwards: no withdrawal may remain for a line that was not
  // stored.
  Put(head, 621, 7, " 0.0000");
  records["\\QEM\\QEM-LSAP.BTR"] << SpecArticle("001");
  records["\\DUQ\\DUQ-ATKL.BTR"] << ArticleRecordText("   1000.00");
  MASTER& m = Built();
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown().back().text.startsWith(
      U("Funktionen BERÄKNA gällande VALUTA kan EJ utföras!\r\n\r\nBelopp: POSITION")))
      << Shown().back().text.toStdString();
  ExpectOnlyBack(m);
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTAP.BTR").isEmpty());
  EXPECT_EQ(Cut(StoredOne("\\DUQ\\DUQ-ATKL.BTR", "001LIST"), 317, 10), "   1000.00");
}

// A line that cannot be withdrawn is not kept: its article is not there.
TEST_F(RebuildTest, ALineWithoutItsArticleIsNotKept) {
  records["\\QEM\\QEM-LSAP.BTR"] << SpecArticle("001");
  MASTER& m = Built();
  ExpectOnlyBack(m);
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTAP.BTR").isEmpty());
  // The index entry belongs to the line, so neither of them may be left without the other.
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTAI.BTR").isEmpty());
}

// Nothing to withdraw, so the line is written and totalled; its missing article then fails
// [OK].
TEST_F(RebuildTest, AMissingLengthArticleFailsOkAfterTheTotals) {
  QString article = SpecArticle("001");
  // With a zero quantity there is no withdrawal to fail, so the missing article is not noticed
  // until the article lines are checked, after the head has been totalled with 600.00.
  Put(article, 188, 9, "     0.00");
  records["\\QEM\\QEM-LSAP.BTR"] << article;
  MASTER& m = Built();
  ExpectOnlyBack(m);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown().back().text.startsWith("Angiven DATA-nyckel SAKNAS"));
  EXPECT_EQ(Cut(StoredOne("\\QEM\\QEM-FTHD.BTR", "001F000124"), 673, 14), "        600.00");
}

TEST_F(RebuildTest, DeletesOnlyThisInvoicesRecords) {
  // The same three records are given to this invoice and to its neighbour. The specification holds
  // nothing to build from, so whatever is left afterwards was spared by the deletion and must
  // belong to 000125.
  for (const char* invoice : {"000124", "000125"}) {
    records["\\QEM\\QEM-FTPD.BTR"] << RecordText(kInvoicePositionRecordLength,
                                                 {{1, QString("001F") + invoice + "00010099M299999    "}});
    records["\\QEM\\QEM-FTSP.BTR"] << RecordText(kInvoiceSpecSumRecordLength,
                                                 {{1, QString("001F") + invoice + "NX"}});
    // Built from the specification: [OK] builds it again.
    records["\\QEM\\QEM-FTAP.BTR"] << RecordText(kInvoiceArticleLineLength,
                                                 {{1, QString("001F") + invoice + "01001   "}, {433, "J"}});
  }
  MASTER& m = Built();
  EXPECT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  for (const char* tail : {"\\QEM\\QEM-FTPD.BTR", "\\QEM\\QEM-FTSP.BTR", "\\QEM\\QEM-FTAP.BTR"}) {
    const QStringList left = Stored(tail);
    ASSERT_EQ(left.size(), 1) << tail;
    EXPECT_TRUE(left[0].startsWith("001F000125")) << tail;
  }
}

// Mended: a deletion that fails ends [OK] after its message. Nothing is built over it: the
// spec-sum line left behind would otherwise take the package a second time.
TEST_F(RebuildTest, AFailedDeletionBuildsNothing) {
  records["\\QEM\\QEM-LSPD.BTR"] << Position("01", "200001");
  records["\\WUT\\WUT-PSFL.BTR"] << Package("200001");
  records["\\QEM\\QEM-FTPD.BTR"] << RecordText(kInvoicePositionRecordLength, {{1, "001F0001240001000101F200001    "}});
  records["\\QEM\\QEM-FTSP.BTR"] << RecordText(kInvoiceSpecSumRecordLength,
                                                {{1, kLineKey}, {40, "  1"}, {213, "   0.400"}, {222, "   0.400"}});
  MASTER& m = Begin();
  const QString headBefore = StoredHead();
  // The spec-sum file is no longer open under the program when [OK] is pressed.
  BTRWRARD_CloseChannel(vek::VEK00602::kInvoiceSpecSumChannel);
  // Set by hand since Built() is not used here: the channel has to be closed between the start and
  // the click.
  atOk_ = Shown().size();
  m.CmdKlar_Click();
  ASSERT_EQ(Later().size(), 1) << Texts().join("|").toStdString();
  EXPECT_TRUE(Later()[0].startsWith(U("För KANALEN har EJ någon ÖPPNING utförts!\r\n\r\nKanal: 11")))
      << Later()[0].toStdString();
  ExpectOnlyBack(m);
  // The positions are deleted before the spec-sum lines and are not put back when the next
  // deletion fails. The line and the head must stay exactly as they were.
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTPD.BTR").isEmpty());
  ExpectFields(StoredOne("\\QEM\\QEM-FTSP.BTR", kLineKey), {{40, "  1"}, {213, "   0.400"}, {222, "   0.400"}});
  EXPECT_EQ(StoredHead(), headBefore);
}

TEST_F(RebuildTest, AnEmptySpecificationBuildsAnEmptyBody) {
  // No positions or article lines in the specification is not an error: [OK] succeeds without a
  // message and leaves the invoice with a head only.
  MASTER& m = Built();
  EXPECT_TRUE(m.CmdNext->isEnabled());
  EXPECT_TRUE(Later().isEmpty()) << Texts().join("|").toStdString();
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTPD.BTR").isEmpty());
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTSP.BTR").isEmpty());
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTAP.BTR").isEmpty());
}

// Mended: [OK] replaces only the article lines it builds from the specification. A fee line
// entered in the article program stays as it was written, with its withdrawal (the stock
// keeps it) and its index entry, and the head's totals count it as the article program's do:
// the package's 80.00, the specification's article line 600.00 and the fee 250.00.
TEST_F(RebuildTest, OkKeepsTheLinesEnteredInTheArticleProgram) {
  records["\\QEM\\QEM-LSAP.BTR"] << SpecArticle("001");
  records["\\QEM\\QEM-LSPD.BTR"] << Position("01", "200001");
  records["\\WUT\\WUT-PSFL.BTR"] << Package("200001");
  // The fee's key has blanks at 11-12, where a line built from the specification has "01", and "N"
  // at 433 instead of "J".
  const QString fee = RecordText(kInvoiceArticleLineLength, {{1, "001F000124  001000"},
                                                             {19, "AVG  " + Fit("EXPEDITION", 20)},
                                                             {188, "        1"},
                                                             {197, "ST"},
                                                             {219, "SE 1.0000SEK"},
                                                             {250, "        250.00        250.00"},
                                                             {292, "         62.50         62.50"},
                                                             {433, "N"},
                                                             {492, "NA"}});
  // The index entry starts with the article's 28 characters and ends with the line's own key from
  // the "F" on.
  const QString feeIndex = RecordText(kInvoiceArticleIndexLength,
                                      {{1, "001AVG  " + Fit("EXPEDITION", 20) + "     F000124  001000"}});
  records["\\QEM\\QEM-FTAP.BTR"] << fee;
  records["\\QEM\\QEM-FTAI.BTR"] << feeIndex;
  const QString feeArticle = "001AVG  " + Fit("EXPEDITION", 20);
  records["\\DUQ\\DUQ-ATKL.BTR"] << RecordText(kArticleRecordLength, {{1, feeArticle}, {59, "0"}, {317, "      9.00"}})
                                << ArticleRecordText("   1000.00");
  MASTER& m = Built();
  ASSERT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  // The first round checks the result of Built(), the second that of the new start at the end of
  // the first round. Totals and stock must not grow between them.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const QStringList lines = Stored("\\QEM\\QEM-FTAP.BTR");
    ASSERT_EQ(lines.size(), 2);
    // The blanks in the fee's key sort before "01", so it is the first of the two lines. The whole
    // record is compared, not just chosen fields.
    EXPECT_EQ(lines[0], fee);
    ExpectFields(lines[1], {{1, "001F00012401001   "}, {433, "J"}});
    const QStringList index = Stored("\\QEM\\QEM-FTAI.BTR");
    ASSERT_EQ(index.size(), 2);
    EXPECT_TRUE(index.contains(feeIndex));
    EXPECT_EQ(Cut(StoredOne("\\DUQ\\DUQ-ATKL.BTR", "001AVG"), 317, 10), "      9.00");
    EXPECT_EQ(Cut(StoredOne("\\DUQ\\DUQ-ATKL.BTR", "001LIST"), 317, 10), "    880.00");
    const QString head = StoredHead();
    // The specification's line carries no currency net: 80.00 + 250.00 in the currency.
    EXPECT_EQ(Cut(head, 659, 28), "        330.00        930.00");
    EXPECT_EQ(Cut(head, 865, 3), "002");  // both article lines counted
    // [OK] once more on a new start: the same.
    Launch().CmdKlar_Click();
    ASSERT_TRUE(form_->CmdNext->isEnabled()) << Texts().join("|").toStdString();
  }
}

}  // namespace
