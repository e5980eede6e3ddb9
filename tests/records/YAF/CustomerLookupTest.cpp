// The customer register and its lookups: the key shaped to the company's lengths, the
// customer and its extra record read with lock, normalised and written back, the associated
// customer switched in and back, the defaults for a customer without extra record, and the
// display form of an identity.
#include <gtest/gtest.h>
#include <iterator>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/YAF/YAFEXTRA.h"
#include "records/YAF/YAFKVKID.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAFTKUND.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/platform/BtrChannel.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::BtrChannel;
using vek::test::FaultyEngine;
using vek::test::FrameTest;
using vek::test::PatternRecord;
using vek::test::PatternThenRest;
using vek::test::Puts;
using vek::test::RecordText;
using vek::test::StoredRecords;
using vek::test::UnpackThenPack;
using vek::test::Workstation;

namespace {

const QString kCustomerPath = Workstation::DataPath("\\YAF\\YAF-KUND.BTR");
const QString kExtraPath = Workstation::DataPath("\\YAF\\YAF-XTRA.BTR");
// Both files stay open together, so the two numbers must differ. The wrong-channel test swaps them
// and expects its message to name 33, so a new value for kExtraChannel has to go into that text
// too.
constexpr short kCustomerChannel = 7;
constexpr short kExtraChannel = 33;

// The key of customer group/identity of company 001 without country code.
QString Key(const QString& group, const QString& identity) { return "001  " + Fit(group, 3) + Fit(identity, 15); }

// The key is put in last, so it wins over anything a case places in positions 1 to 23. Its 23
// characters are 3 of company, 2 of country, 3 of group and 15 of identity.
QString Customer(const QString& key, const Puts& puts) {
  QString record = RecordText(kCustomerRecordLength, puts);
  Put(record, 1, 23, key);
  return record;
}

QString Extra(const QString& key, const Puts& puts) {
  QString record = RecordText(kCustomerExtraRecordLength, puts);
  Put(record, 1, 23, key);
  return record;
}

// A customer as the lookups leave it when nothing needs changing, name and address given.
Puts NormalCustomer(const QString& name) {
  // A pair is a position, counted from 1, and the text that starts there. The normalisation must
  // leave this record as it is: the write-back test compares whole records on file with it, so a
  // value that the rules would change makes that test fail. The discount is therefore given as "
  // 0.00", right-aligned in five places, and not as "0".
  return {{24, name},  {54, "Box 12"}, {79, "Hamnen"}, {104, "Kajen 3"}, {129, "123 45 Uddevalla"},
          {154, "Sverige"}, {188, "N"}, {289, "SE"}, {291, "0"}, {293, "J"}, {294, "J"}, {295, "N"},
          {296, "0"}, {297, "0"}, {298, "0"}, {301, "N"}, {306, "SE"}, {308, "0"}, {314, "N"}, {324, "0"},
          {325, " 0.00"}, {348, "J"}, {349, "N"}, {361, "N"}, {362, "J"}, {407, "N"}, {408, "N"},
          {409, "N"}, {410, "N"}, {416, "N"}, {417, "0"}, {418, "N"}, {422, "N"}, {426, "N"}, {427, "N"},
          {457, "N"}, {458, "N"}, {459, "J"}, {460, "J"}, {461, "N"}, {462, "N"}};
}

// The additions go behind the base, which counts on RecordText applying puts in order:
// NormalCustomer gives 293 as J, and a later {293, " "} has to replace it.
Puts With(Puts base, const Puts& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// Gives a test a started form and a company whose settings it may change. A test with files calls
// CreateFiles, then OpenFiles, then a lookup; the rule tests skip the files and work on the shared
// record buffer.
class CustomerLookupTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    LinkArea().userSignature = "ANNA";
    // A company as the company reader leaves it: no country codes, groups of 3, identities
    // of 15, associated customers, product codes, highest logo code 2.
    CompanyRecord& c = SysFrtg();
    c.companyCode = "001";
    c.associatedCustomers = "J";
    c.currencyCountry = "SE";
    c.lengthSplit = "J";
    c.customerDigitsSwitch = "J";
    c.printFormSwitch = "J";
    c.productCodeSwitch = "J";
    c.logoCode = "2";
    // The product code switch stands both here and in SysFrtg(), and both start as J. The tests
    // that turn product codes off change this one alone, so it is this switch that the extra
    // record's rules are tested against.
    CompanySettings& s = Company();
    // With N, a country typed by the user is replaced by blanks in the key, which is why Key() has
    // two blanks after 001.
    s.countryCodeSwitch = "N";
    s.customerGroupLength = 3;
    s.customerIdentityLength = 15;
    s.productCodeSwitch = "J";
  }

  // Both files are created even when no extra records are given, since OpenFiles expects both
  // opens to succeed. An empty extra file stands for customers without an extra record.
  void CreateFiles(const QStringList& customers, const QStringList& extras = {}) {
    ws->CreateDataFile(kCustomerPath, kCustomerRecordLength, kCustomerRecordKeyLength, customers);
    ws->CreateDataFile(kExtraPath, kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength, extras);
  }

  // The status starts at 1, so an open that leaves it untouched fails the check. ASSERT_EQ returns
  // from the function it stands in, which is why this helper has to return void.
  void OpenFiles() {
    short status = 1;
    YAF_KUND_Open(kCustomerChannel, status);
    ASSERT_EQ(status, 0);
    YAF_XTRA_Open(kExtraChannel, status);
    ASSERT_EQ(status, 0);
  }

  // The key parts are taken by value because the lookup rewrites them in their normal form; a test
  // that wants to see the shaped key calls YAFLKIXP_ReadCustomerAndExtra itself. No test expects
  // -9, so a lookup that sets no status is noticed.
  short Lookup(QString country, QString group, QString identity) {
    short status = -9;
    YAFLKIXP_ReadCustomerAndExtra(kCustomerChannel, kExtraChannel, country, group, identity, status);
    return status;
  }
};

// Group and identity are cut to the company's lengths, put in capitals and filled with blanks to
// their fields of 3 and 15. With a group length of 2, "abc" becomes "AB "; with an identity length
// of 6, "identity" becomes "IDENTI" and nine blanks. A length of 0 blanks the part.
TEST_F(CustomerLookupTest, KeyPartsAreShapedToTheCompanysLengths) {
  struct Case {
    const char* countrySwitch;
    short groupLength, identityLength;
    const char *country, *group, *identity;
    const char *wantCountry, *wantGroup, *wantIdentity;
  } cases[] = {
      {"N", 2, 15, "SE", "ab", "k-1", "  ", "AB ", "K-1            "},
      {"N", 2, 15, "", "abc", "k-1", "  ", "AB ", "K-1            "},
      {"J", 3, 6, "SE", "abc", "identity", "SE", "ABC", "IDENTI         "},
      {"J", 3, 15, "S", "a", "", "S ", "A  ", "               "},
      {"N", 0, 0, "SE", "abc", "4711", "  ", "   ", "               "},
      // Lengths above the key fields: each part still fits its field.
      {"N", 5, 15, "", "abcdef", "4711", "  ", "ABC", "4711           "},
      {"N", 3, 20, "", "abc", "123456789012345678", "  ", "ABC", "123456789012345"},
  };
  for (const Case& c : cases) {
    // All three settings are set anew in each round, so no case depends on the one before it.
    Company().countryCodeSwitch = c.countrySwitch;
    Company().customerGroupLength = c.groupLength;
    Company().customerIdentityLength = c.identityLength;
    // The three strings are both input and output, so each round works on copies and the case
    // keeps its texts for the trace.
    QString country = c.country, group = c.group, identity = c.identity;
    YAFLKIXP_NormaliseCustomerKey(country, group, identity);
    SCOPED_TRACE(std::string(c.group) + "/" + c.identity);
    EXPECT_EQ(country, c.wantCountry);
    EXPECT_EQ(group, c.wantGroup);
    EXPECT_EQ(identity, c.wantIdentity);
  }
}

TEST_F(CustomerLookupTest, LookupReadsNormalisesAndWritesBackBothRecords) {
  // The group length shortens what is typed, not the key field: "ab" becomes "AB " in its three
  // places, which is also what Key() builds.
  Company().customerGroupLength = 2;
  const QString key = Key("AB", "K1");
  // Three of the four changes break a rule: 293 must come back as J, and 289 and 306 as SE, the
  // company's currency country. The 3 in 308 is valid and has to survive, as it also gives the
  // language code checked below.
  CreateFiles({Customer(key, With(NormalCustomer("Kund AB"), {{308, "3"}, {293, " "}, {289, "  "}, {306, "  "}})),
               Customer(Key("AB", "K2"), NormalCustomer("Granne AB"))},
              {Extra(key, {{47, "N"}, {55, "3"}, {218, "000000"}, {57, "L"}, {308, "2"}, {309, "7"},
                           {114, "Text 2"}})});
  OpenFiles();

  // The typed SE must not reach the key, as this company uses no country codes: the caller's
  // variable comes back blank and the record is still found.
  QString country = "SE", group = "ab", identity = "k1";
  short status = -9;
  YAFLKIXP_ReadCustomerAndExtra(kCustomerChannel, kExtraChannel, country, group, identity, status);
  ASSERT_EQ(status, 0) << LastText().toStdString();
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(country, "  ");
  EXPECT_EQ(group, "AB ");
  EXPECT_EQ(identity, Fit("K1", 15));

  // Shared fields for the program.
  const CustomerLookupFields& l = YafLkixp();
  EXPECT_EQ(l.languageCode, "3");
  EXPECT_EQ(l.savedCustomerKey, key);
  // The address lines keep the full width of the customer's fields at positions 24, 104 and 154;
  // they are not trimmed.
  EXPECT_EQ(l.documentAddress[0], Fit("Kund AB", 30));
  EXPECT_EQ(l.documentAddress[3], Fit("Kajen 3", 25));
  EXPECT_EQ(l.documentAddress[5], Fit("Sverige", 20));
  EXPECT_EQ(YafExtra().extraRecordFound, "J");

  // Both records on file in their normal form; the neighbour untouched.
  const QStringList customers = StoredRecords(kCustomerPath);
  ASSERT_EQ(customers.size(), 2);
  // NormalCustomer already holds J in 293 and SE in 289 and 306, so 308 is all that has to be
  // named here. Comparing the whole record also shows that no other position was changed by the
  // write-back.
  EXPECT_EQ(customers[0], Customer(key, With(NormalCustomer("Kund AB"), {{308, "3"}})));
  EXPECT_EQ(customers[1], Customer(Key("AB", "K2"), NormalCustomer("Granne AB")));
  const QStringList extras = StoredRecords(kExtraPath);
  ASSERT_EQ(extras.size(), 1);
  const QString& x = extras[0];
  EXPECT_EQ(Cut(x, 47, 1), "J");  // a digit in 55 makes it J
  // 57 was stored as L, but with 218 at zero neither it nor the flags at 56 and 237 may stand.
  EXPECT_EQ(Cut(x, 57, 1) + Cut(x, 56, 1) + Cut(x, 237, 1), "NNN");
  // The 7 in 309 is out of range and takes the unit in 308, which is 2.
  EXPECT_EQ(Cut(x, 308, 1) + Cut(x, 309, 1), "22");
  EXPECT_EQ(Cut(x, 224, 3), "100");
  EXPECT_EQ(Cut(x, 114, 50), Fit("Text 2", 50));
  EXPECT_EQ(YafXtra().priceUnit, "2");

  // The write-back released the locks: another open file reads both with lock at once.
  for (const QString& path : {kCustomerPath, kExtraPath}) {
    BtrChannel other;
    ASSERT_EQ(other.Open(path), 0);
    // Btrieve answers a locked read with a non-zero status while another holder has the record
    // locked, so 0 means that the lookup let go of it. The key is converted to code page bytes
    // here because this channel is used directly, without the frame's read.
    EXPECT_EQ(other.Get(rm::kGetEqual + rm::kLockBias, ToCp1252(key)), 0) << path.toStdString();
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// A key with letters that have no capital of their own in the code page (ß, µ) is found as
// typed in either case: the key keeps its width and its letters.
TEST_F(CustomerLookupTest, CustomerWithLettersWithoutCapitalsIsFound) {
  // Plain Unicode capitals would turn ß into SS, which widens the key, and µ into the Greek
  // capital Mu, which code page 1252 lacks. ÿ does have its capital Ÿ there, so the typed "kaßµÿ"
  // must still arrive at this stored key.
  const QString key = Key("AB", QString::fromUtf8("KAßµŸ"));
  CreateFiles({Customer(key, NormalCustomer("Kund AB"))});
  OpenFiles();
  for (const char* typed : {"KAßµŸ", "kaßµÿ"}) {
    SCOPED_TRACE(typed);
    QString country, group = "ab", identity = QString::fromUtf8(typed);
    short status = -9;
    YAFLKIXP_ReadCustomerAndExtra(kCustomerChannel, kExtraChannel, country, group, identity, status);
    EXPECT_EQ(status, 0) << LastText().toStdString();
    EXPECT_EQ(identity, Fit(QString::fromUtf8("KAßµŸ"), 15));
    EXPECT_EQ(YafLkixp().savedCustomerKey, key);
  }
}

// One rule with its input. Only the positions in expected are compared, so a case names just what
// its rule decides and says nothing about the rest of the record.
struct RuleCase {
  const char* name;
  Puts record;
  Puts expected;
  // The customer rules apply this list through ApplyCompany. The extra record's cases leave it
  // empty, since their one switch is set for a whole table at a time.
  Puts company = {};  // company record fields other than the fixture's
};

// The positions are those of the company record, but the values go straight into the unpacked
// fields, so no company buffer is needed. A position without a branch fails the test instead of
// being passed over; a case that needs another company switch needs a new branch here.
void ApplyCompany(const Puts& company) {
  CompanyRecord& c = SysFrtg();
  for (const auto& [pos, value] : company) {
    switch (pos) {
      case 216: c.associatedCustomers = value; break;
      case 372: c.currencyCountry = value; break;
      case 465: c.lengthSplit = value; break;
      case 471: c.customerDigitsSwitch = value; break;
      case 492: c.printFormSwitch = value; break;
      default: FAIL() << pos;
    }
  }
}

// A round sends the record through the shared buffer: Unpack fills the fields, the rules change
// them, Pack writes them back, and the result is read by position. No file is opened.
TEST_F(CustomerLookupTest, CustomerRules) {
  // Some fields depend on the settled value of another. The unknown price class 6 becomes 0, and
  // its discount of 7 then stays, as " 7.00"; with class 3 the discount falls to " 0.00". In the
  // same way a blank 306 ends as NO when 289 is NO. With status R, 427 becomes J when the
  // associated identity is given; a group without an identity is blanked.
  const RuleCase cases[] = {
      {"R without associated key becomes N", {{314, "R"}, {426, "J"}}, {{314, "N"}, {427, "N"}, {426, "N"}}},
      {"H drops its associated key",
       {{314, "H"}, {427, "J"}, {428, "SE"}, {430, "200"}, {433, "ASSOC"}},
       {{314, "H"}, {427, "N"}, {428, "  "}, {430, "   "}, {433, QString(15, ' ')}}},
      {"R without associated customers in the company",
       {{314, "R"}, {433, "ASSOC"}},
       {{314, "N"}, {427, "N"}, {433, QString(15, ' ')}},
       {{216, "N"}}},
      {"R with its associated customer",
       {{314, "R"}, {430, "200"}, {433, "ASSOC"}, {426, "x"}},
       {{314, "R"}, {427, "J"}, {430, "200"}, {426, "N"}}},
      {"R with a group only: kept R, then blanked as no identity",
       {{314, "R"}, {430, "200"}},
       {{314, "R"}, {427, "N"}, {430, "   "}}},
      {"unknown status", {{314, "X"}}, {{314, "N"}}},
      {"S keeps its associated key", {{314, "S"}, {433, "ASSOC"}}, {{314, "S"}, {427, "J"}, {433, Fit("ASSOC", 15)}}},
      {"logo code with a zero", {{279, "A0B"}}, {{279, "   "}}},
      {"logo code with a blank", {{279, "A B"}}, {{279, "   "}}},
      {"logo code of three letters", {{279, "ABC"}}, {{279, "ABC"}}},
      {"discount of a class price", {{297, "3"}, {325, "12.50"}}, {{297, "3"}, {325, " 0.00"}}},
      {"discount of the base price", {{297, "0"}, {325, "2.5"}}, {{325, " 2.50"}}},
      {"unknown price class", {{297, "6"}, {325, "7"}}, {{297, "0"}, {325, " 7.00"}}},
      {"blank currency country", {{289, "  "}, {306, "  "}}, {{289, "SE"}, {306, "SE"}}},
      {"currency country given", {{289, "NO"}, {306, "  "}}, {{289, "NO"}, {306, "NO"}}},
      {"own-currency country of the company", {{289, "  "}}, {{289, "DK"}}, {{372, "DK"}}},
      {"309 without 311", {{309, "12"}}, {{309, "  "}}},
      {"309 with 311", {{309, "12"}, {311, "ABC"}}, {{309, "12"}, {311, "ABC"}}},
      {"J/N fields", {},
       {{293, "J"}, {294, "J"}, {362, "J"}, {348, "J"}, {460, "J"}, {188, "N"}, {295, "N"}, {407, "N"},
        {361, "N"}, {408, "N"}, {301, "N"}, {349, "N"}, {409, "N"}, {422, "N"}, {458, "N"}, {462, "N"}}},
      {"J/N fields kept", {{293, "N"}, {188, "J"}, {408, "J"}}, {{293, "N"}, {188, "J"}, {408, "J"}}},
      {"digits", {{308, "x"}, {298, "-"}, {291, "A"}, {296, ":"}}, {{308, "0"}, {298, "0"}, {291, "0"}, {296, "0"}}},
      {"product-number form without the company's", {{459, "J"}}, {{459, "N"}}, {{492, "N"}}},
      {"product-number form with the company's", {{459, "x"}}, {{459, "J"}}},
      {"ISS and IST codes switched on", {{361, "J"}, {362, "J"}, {324, "5"}, {417, "x"}}, {{324, "5"}, {417, "0"}}},
      {"ISS and IST codes without the customer switch", {{361, "N"}, {362, "J"}, {324, "5"}, {417, "7"}},
       {{324, "0"}, {417, "0"}}},
      {"ISS and IST codes without the company switch", {{361, "J"}, {362, "J"}, {324, "5"}, {417, "7"}},
       {{324, "0"}, {417, "0"}}, {{471, "N"}}},
      {"418 without own-name printing", {{188, "N"}, {418, "J"}}, {{418, "N"}}},
      {"418 with own-name printing", {{188, "J"}, {418, "J"}}, {{418, "J"}}},
      {"no e-invoice", {{409, "N"}, {410, "H"}, {416, "V"}, {461, "O"}, {457, "J"}},
       {{410, "N"}, {416, "N"}, {461, "N"}, {457, "N"}}},
      {"e-invoice", {{409, "J"}, {416, "X"}, {461, "X"}, {457, "J"}},
       {{410, "H"}, {416, "A"}, {461, "G"}, {457, "J"}}},
      {"e-invoice codes kept", {{409, "J"}, {416, "G"}, {461, "O"}, {457, "x"}}, {{416, "G"}, {461, "O"}, {457, "N"}}},
      {"specification by length without the company's", {{409, "J"}, {457, "J"}}, {{457, "N"}}, {{465, "N"}}},
      {"no e-mail", {{259, "example"}, {423, "com"}}, {{259, QString(20, ' ')}, {423, "   "}}},
      {"e-mail", {{229, "info"}, {259, "example"}, {423, "com"}}, {{259, Fit("example", 20)}, {423, "com"}}},
  };
  // This is a copy and not a reference. Each round starts from it; otherwise the N that one case
  // sets at 216 would still be there in the next, which needs associated customers switched on.
  const CompanyRecord company = SysFrtg();
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    SysFrtg() = company;
    ApplyCompany(c.company);
    // The buffer has one size for records of different lengths, so the customer is filled up to it
    // before Unpack reads it.
    RecordBuffer() = Fit(Customer(Key("100", "4711"), c.record), kRecordBufferSize);
    YAF_KUND_Unpack();
    YAFTKUND_NormaliseCustomer();
    YAF_KUND_Pack();
    for (const auto& [pos, value] : c.expected)
      EXPECT_EQ(Cut(RecordBuffer(), pos, int(value.size())), value) << "position " << pos;
  }
}

// The extra file does hold a record for the missing customer, so a lookup that went on after the
// failed customer read would find it and give itself away.
TEST_F(CustomerLookupTest, MissingCustomerIsReportedAndNoExtraRecordIsRead) {
  CreateFiles({Customer(Key("100", "1"), NormalCustomer("Other"))}, {Extra(Key("100", "4711"), {})});
  OpenFiles();
  // The lookup sets J for an extra record found and N for none, so a "?" that is still there
  // afterwards shows that this step was not reached.
  YafExtra().extraRecordFound = "?";

  EXPECT_EQ(Lookup("", "100", "4711"), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_TRUE(Shown()[0].text.startsWith("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!"))
      << Shown()[0].text.toStdString();
  EXPECT_EQ(YafExtra().extraRecordFound, "?");
  EXPECT_TRUE(Channels()[kExtraChannel].lastUsedKey.isEmpty());
  EXPECT_EQ(YafLkixp().languageCode, "0");
}

TEST_F(CustomerLookupTest, AssociatedCustomerIsSwitchedInAndBack) {
  const QString key = Key("100", "4711");
  const QString associatedKey = Key("200", "OMBUD");
  // The blank at 293 tells memory and file apart: after the read it must be J in YafKund() and
  // still blank in the stored record.
  const QString associated = Customer(associatedKey, With(NormalCustomer("Ombud AB"), {{308, "5"}, {293, " "}}));
  // The associated key comes from the customer's own fields, 430 for the group and 433 for the
  // identity. Here that gives 001, two blanks for the country, 200 and OMBUD, the same as
  // associatedKey.
  CreateFiles({Customer(key, With(NormalCustomer("Kund AB"), {{314, "R"}, {430, "200"}, {433, "OMBUD"}, {308, "1"}})),
               associated});
  OpenFiles();
  // This lookup has to come first: YAFLKIXP_ReadAssociatedCustomer is given no key and depends on
  // the customer that the lookup leaves in YafKund().
  ASSERT_EQ(Lookup("", "100", "4711"), 0);
  EXPECT_EQ(YafKund().associatedPresent, "J");

  short status = -9;
  YAFLKIXP_ReadAssociatedCustomer(kCustomerChannel, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(YafKund().name, Fit("Ombud AB", 30));
  EXPECT_EQ(YafKund().yesNo293, "J");  // normalised in memory ...
  EXPECT_EQ(StoredRecords(kCustomerPath).value(1), associated);  // ... not written back
  const CustomerLookupFields& l = YafLkixp();
  EXPECT_EQ(l.languageCode, "5");
  EXPECT_EQ(l.documentAddress[0], Fit("Ombud AB", 30));
  EXPECT_EQ(l.associatedCustomerKey, associatedKey);
  // The record area now holds the associated customer, while the saved key still names the first
  // one. The reread below takes no key either, so it too depends on state kept from the first
  // lookup.
  EXPECT_EQ(l.savedCustomerKey, key);

  YAFLKIXP_RereadCustomer(kCustomerChannel, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(YafKund().name, Fit("Kund AB", 30));
  EXPECT_EQ(YafKund().status, "R");
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(CustomerLookupTest, MissingAssociatedCustomerIsShownAndTheCustomerStays) {
  CreateFiles({Customer(Key("100", "4711"), With(NormalCustomer("Kund AB"), {{314, "R"}, {430, "200"},
                                                                               {433, "OM BUD"}, {308, "1"}}))});
  OpenFiles();
  ASSERT_EQ(Lookup("", "100", "4711"), 0);

  short status = -9;
  YAFLKIXP_ReadAssociatedCustomer(kCustomerChannel, status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  // The key is shown without its blanks, so the stored "OM BUD" appears as OMBUD behind the group
  // 200.
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Tillhörande KUND-identitet '200OMBUD finns EJ registrerad!\r\n\r\n"
                                               "Skall REGISTRERAS via YAF-V02 programmet!"));
  // A read that finds nothing must leave the record area as it was, so that the caller still has
  // the first customer and that customer's language.
  EXPECT_EQ(YafKund().name, Fit("Kund AB", 30));
  EXPECT_EQ(YafLkixp().languageCode, "1");
}

TEST_F(CustomerLookupTest, CustomerWithoutExtraRecordGetsDefaultsAndNoneIsWritten) {
  struct Case {
    const char* productCodes;
    // units joins the quantity unit, the price unit and the digits at 310 and 311, so 4133 means
    // 4, 1, 3 and 3. flags joins fourteen fields: twelve that default to N, then the digits at 238
    // and 240, which default to 0.
    QString units, share, logo, flags;
  } cases[] = {
      {"J", "4133", "100", "2", "NNNNNNNNNNNN00"},
      {"N", "0000", "   ", "0", "NNNNNNNNNNNN00"},
  };
  CreateFiles({Customer(Key("100", "4711"), NormalCustomer("Kund AB"))});
  OpenFiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.productCodes);
    // Both rounds use the same open files and the same customer; the switch alone makes the
    // difference. Without product codes the units and the logo code become 0 and the share stays
    // blank.
    Company().productCodeSwitch = c.productCodes;
    // This stands for a value left over from an earlier customer. The defaults must overwrite it,
    // and the first N in flags is this field.
    YafXtra().yesNo232 = "J";
    ASSERT_EQ(Lookup("", "100", "4711"), 0);
    const CustomerExtraRecord& x = YafXtra();
    EXPECT_EQ(x.quantityUnit + x.priceUnit + x.digit310 + x.digit311, c.units);
    EXPECT_EQ(x.sharePercent, c.share);
    EXPECT_EQ(x.logoCode, c.logo);
    EXPECT_EQ(x.yesNo232 + x.yesNo233 + x.yesNo234 + x.yesNo047 + x.digit055 + x.certificationCode +
                  x.certificationFlag + x.code057 + x.yesNo056 + x.yesNo237 + x.yesNo048 + x.yesNo239 + x.digit238 +
                  x.digit240,
              c.flags);
    EXPECT_EQ(x.specText2, QString(50, ' '));
    EXPECT_EQ(YafExtra().extraRecordFound, "N");
    EXPECT_TRUE(StoredRecords(kExtraPath).isEmpty());
    EXPECT_TRUE(Shown().isEmpty());
  }
}

TEST_F(CustomerLookupTest, FailedReadOfTheExtraRecordIsNotTakenForAMissingOne) {
  // Declared before the engine because the engine's function holds a reference to it. The && lets
  // Get calls alone move the counter, so the second Get is the extra record's, however many other
  // calls come between.
  int gets = 0;
  FaultyEngine engine([&](const std::string& call) -> short {
    // The customer's locked read goes through; the extra record's read meets a broken disk.
    if (call == "Get" && ++gets == 2) return 2;
    return 0;
  });
  CreateFiles({Customer(Key("100", "4711"), NormalCustomer("Kund AB"))});
  OpenFiles();
  // Both values would be replaced if the failure were taken for a missing record: the share would
  // become 100 and the mark N.
  YafXtra().sharePercent = "abc";
  YafExtra().extraRecordFound = "?";

  EXPECT_EQ(Lookup("", "100", "4711"), 1);
  ASSERT_EQ(Shown().size(), 1);
  // Level 3 sets a failed read apart from a missing customer, which is shown at level 2.
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_TRUE(Shown()[0].text.contains("gav STATUS-fel: 2")) << Shown()[0].text.toStdString();
  EXPECT_EQ(YafXtra().sharePercent, "abc");  // no defaults stand in
  EXPECT_EQ(YafExtra().extraRecordFound, "?");
}

TEST_F(CustomerLookupTest, ExtraRules) {
  // Units out of range fall back to what a customer without extra record gets: 9, x, 0 and 4
  // become 4, 1, 3 and 3. 57 depends on 218: at zero it is N, above zero an L stays and an X
  // becomes B. The J in 56 stays beside L but not beside B.
  const RuleCase on[] = {
      {"price unit out of range follows the quantity unit", {{308, "2"}, {309, "7"}}, {{308, "2"}, {309, "2"}}},
      {"packages keep their price unit", {{308, "4"}, {309, "3"}}, {{308, "4"}, {309, "3"}}},
      {"units out of range", {{308, "9"}, {309, "x"}, {310, "0"}, {311, "4"}},
       {{308, "4"}, {309, "1"}, {310, "3"}, {311, "3"}}},
      {"a digit in 55 makes 47 J", {{55, "3"}, {47, "N"}}, {{55, "3"}, {47, "J"}}},
      {"55 not a digit", {{55, "x"}, {47, "x"}}, {{55, "N"}, {47, "N"}}},
      {"218 zero", {{218, "000000"}, {57, "L"}, {56, "J"}, {237, "J"}}, {{57, "N"}, {56, "N"}, {237, "N"}}},
      {"218 above zero, L", {{218, "000010"}, {57, "L"}, {56, "J"}, {237, "x"}}, {{57, "L"}, {56, "J"}, {237, "N"}}},
      {"218 above zero, not L", {{218, "    10"}, {57, "X"}, {56, "J"}, {237, "J"}},
       {{57, "B"}, {56, "N"}, {237, "J"}}},
      {"logo code above the company's", {{312, "9"}}, {{312, "2"}}},
      {"logo code blank", {{312, " "}}, {{312, "2"}}},
      {"logo code within", {{312, "1"}}, {{312, "1"}}},
      {"digits 238 and 240", {{238, "3"}, {239, "J"}, {240, "x"}}, {{238, "5"}, {240, "0"}}},
      {"240 without 239", {{238, "7"}, {239, "N"}, {240, "7"}}, {{238, "7"}, {240, "0"}}},
      {"certification", {{235, "X"}, {236, "J"}}, {{235, "N"}, {236, "N"}}},
      {"certification kept", {{235, "F"}, {236, "J"}}, {{235, "F"}, {236, "J"}}},
      {"share", {{224, "   "}}, {{224, "100"}}},
      {"share kept", {{224, " 50"}}, {{224, " 50"}}},
      {"flags", {}, {{232, "N"}, {233, "N"}, {234, "N"}, {47, "N"}, {48, "N"}, {239, "N"}}},
  };
  // With product codes off, the units and the logo code become 0 and most flags N, but the share
  // of 50 stays. 57 becomes B and not N, because 218 still holds 10.
  const RuleCase off[] = {
      {"without product codes",
       {{308, "2"}, {309, "2"}, {310, "1"}, {311, "1"}, {312, "1"}, {55, "3"}, {47, "J"}, {48, "J"}, {232, "J"},
        {235, "F"}, {236, "J"}, {218, "000010"}, {57, "L"}, {56, "J"}, {237, "J"}, {238, "7"}, {239, "J"},
        {240, "7"}, {224, " 50"}},
       {{308, "0"}, {309, "0"}, {310, "0"}, {311, "0"}, {312, "0"}, {55, "N"}, {47, "N"}, {48, "N"}, {232, "N"},
        {235, "N"}, {236, "N"}, {57, "B"}, {56, "N"}, {237, "N"}, {238, "0"}, {239, "N"}, {240, "0"}, {224, " 50"}}},
  };
  auto run = [](const RuleCase& c) {
    SCOPED_TRACE(c.name);
    // N is set first, so the J checked below must come from this round: a record that went through
    // Unpack and the rules counts as found.
    YafExtra().extraRecordFound = "N";
    RecordBuffer() = Fit(Extra(Key("100", "4711"), c.record), kRecordBufferSize);
    YAF_XTRA_Unpack();
    YAFEXTRA_NormaliseExtra();
    YAF_XTRA_Pack();
    EXPECT_EQ(YafExtra().extraRecordFound, "J");
    for (const auto& [pos, value] : c.expected)
      EXPECT_EQ(Cut(RecordBuffer(), pos, int(value.size())), value) << "position " << pos;
  };
  for (const RuleCase& c : on) run(c);
  // The switch is not set back in this test, so the cases that need product codes have to run
  // before this line.
  Company().productCodeSwitch = "N";
  for (const RuleCase& c : off) run(c);
}

// The input is 20 characters: 2 of country, 3 of group and 15 of identity. Blanks at the end of a
// part go, a blank part goes together with its dot, and blanks inside a part stay, so "  AB " with
// "K 1" gives AB·K 1.
TEST_F(CustomerLookupTest, CustomerIdDisplayForm) {
  const struct {
    QString in, out;
  } cases[] = {
      {QString(20, ' '), ""},
      {"SE100" + Fit("4711", 15), QString::fromUtf8("SE·100·4711")},
      {"  100" + Fit("4711", 15), QString::fromUtf8("100·4711")},
      {"SE   " + Fit("4711", 15), QString::fromUtf8("SE·4711")},
      {"  AB " + Fit("K 1", 15), QString::fromUtf8("AB·K 1")},
      {"     " + Fit("123456789012345", 15), "123456789012345"},
  };
  for (const auto& c : cases) {
    QString text = c.in;
    YAFKVKID_FormatCustomerId(text);
    EXPECT_EQ(text, c.out);
  }
  // The valid forms must be silent; the count of one message below also relies on this.
  EXPECT_TRUE(Shown().isEmpty());

  // This text has 19 characters, one too few. It is neither cut nor filled but left as it was, and
  // the message quotes it.
  QString wrong = "SE100" + Fit("4711", 14);
  YAFKVKID_FormatCustomerId(wrong);
  EXPECT_EQ(wrong, "SE100" + Fit("4711", 14));
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen YAFKKVID för KONVERTERING får FELAKTIG parameter!\r\n\r\n"
                                               "IdString: ") +
                                 wrong);
}

TEST_F(CustomerLookupTest, WrongChannelStopsTheLookup) {
  CreateFiles({Customer(Key("100", "4711"), NormalCustomer("Kund AB"))});
  OpenFiles();
  short status = -9;
  QString country, group = "100", identity = "4711";
  // The channels are swapped: the customer read gets 33, where the extra file is open, and must
  // stop there instead of taking that file for the customer register.
  YAFLKIXP_ReadCustomerAndExtra(kExtraChannel, kCustomerChannel, country, group, identity, status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kanal: 33 är FEL för YAF-KUND.BTR-registret!")));
  EXPECT_EQ(ended, 1);
}

TEST_F(CustomerLookupTest, EveryStartBeginsWithBlankRecordsAndLanguageZero) {
  YafKund().name = "Kund AB";
  YafXtra().logoCode = "2";
  YafLkixp().languageCode = "5";
  YafLkixp().savedCustomerKey = Key("100", "4711");
  YafExtra().extraRecordFound = "J";
  ResetFrameState();
  // After a reset the text is empty, not blanks in the field's width. YAF_XTRA_Clear differs: it
  // leaves blanks at full width, as the next test shows for the identity.
  EXPECT_TRUE(YafKund().name.isEmpty());
  EXPECT_TRUE(YafXtra().logoCode.isEmpty());
  EXPECT_EQ(YafLkixp().languageCode, "0");
  EXPECT_TRUE(YafLkixp().savedCustomerKey.isEmpty());
  EXPECT_EQ(YafExtra().extraRecordFound, "N");
}

TEST_F(CustomerLookupTest, UnpackThenPackKeepsBothRecordsAndClearBlanksTheExtraRecord) {
  EXPECT_EQ(UnpackThenPack(kCustomerRecordLength, YAF_KUND_Unpack, YAF_KUND_Pack, YafKund().image),
            PatternThenRest(kCustomerRecordLength));
  EXPECT_EQ(UnpackThenPack(kCustomerExtraRecordLength, YAF_XTRA_Unpack, YAF_XTRA_Pack, YafXtra().image),
            PatternThenRest(kCustomerExtraRecordLength));
  // A round trip would also pass if Unpack and Pack had two fields of equal length exchanged in
  // the same way. So one field of each record is compared with its place in the pattern: 25
  // characters from 129 and 5 from 248.
  EXPECT_EQ(YafKund().postalTown, Cut(PatternRecord(kCustomerRecordLength), 129, 25));
  EXPECT_EQ(YafXtra().gln3, Cut(PatternRecord(kCustomerExtraRecordLength), 248, 5));

  // The record area still holds the pattern at this point, so the blanks found afterwards are the
  // work of Clear.
  YAF_XTRA_Clear();
  YAF_XTRA_Pack();
  EXPECT_EQ(RecordBuffer().left(kCustomerExtraRecordLength), QString(kCustomerExtraRecordLength, ' '));
  EXPECT_EQ(YafXtra().customerIdentity, QString(15, ' '));
}

}  // namespace
