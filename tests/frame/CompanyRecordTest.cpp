// The company record: its layout, the normalisation after every read, the reader that
// every program runs at start and the settings it derives.
#include <QLabel>
#include <gtest/gtest.h>
#include <iterator>
#include <utility>
#include <vector>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "frame/SYS_FRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;
using vek::test::Workstation;

namespace {

// Writes fixed-width company records to a data file, opens it on channel 1 and checks the shared
// state that a read leaves behind. The reader takes its key from LinkArea().companyCode, so a test
// sets that before Read(); the results are then in SysFrtg(), in Company() and on the form's
// labels. Packed() turns the fields back into record text, so expectations can be written as
// positions, counted from 1. The last two tests go round the reader and use BTRSUBIO with unpack
// and pack directly, because normalising would change the characters they compare.
const QString kTail = "\\SYS\\SYS-FRTG.BTR";
constexpr short kChannel = 1;

// Text put at a record position.
using Puts = std::vector<std::pair<int, QString>>;

// A record of company 001: blank apart from the puts.
QString CompanyRecordText(const Puts& puts, const QString& code = "001") {
  // Blanks first, then the code, then the puts in list order, so a later put wins where two
  // overlap. A put's width is the length of its own text: {248, "10"} fills positions 248 and 249.
  QString record(kCompanyRecordLength, QChar(' '));
  Put(record, 1, 3, code);
  for (const auto& [pos, text] : puts) Put(record, pos, text.size(), text);
  return record;
}

// Every position a different character than its neighbours, Swedish letters included.
QString PatternRecord() {
  // These 72 characters repeat, so a field shifted by less than that gives other text. Position 4
  // is index 3, D, and the 25 characters of the name from there run D to Z followed by ÅÄ.
  const QString alphabet = QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖabcdefghijklmnopqrstuvwxyzåäö0123456789-.,/");
  QString record;
  for (int i = 0; i < kCompanyRecordLength; ++i) record += alphabet[i % alphabet.size()];
  // The tests look this record up by the key 001, so a real code has to replace the first three
  // characters.
  Put(record, 1, 3, "001");
  return record;
}

class CompanyForm : public TestForm {
 public:
  CompanyForm() {
    // Label() finds these by object name. The form is their parent and deletes them.
    for (const char* name : {"LblFtgid", "LblFnamn"}) (new QLabel(this))->setObjectName(name);
  }
};

class CompanyRecordTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm(std::make_unique<CompanyForm>());
    ReadSettings();
    // The default code of CompanyRecordText. Tests with several companies set it again before each
    // read.
    LinkArea().companyCode = "001";
  }

  // The company file with these records, opened on channel 1 as at a program's start.
  void OpenWith(const QStringList& records) {
    ws->CreateDataFile(Workstation::DataPath(kTail), kCompanyRecordLength, 3, records);
    // Starts at 1, so the 0 asserted below must come from the open itself.
    short status = 1;
    SYS_FRTG_Open(kChannel, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(Channels()[kChannel].path, "D:\\VEKDATA\\SYS\\SYS-FRTG.BTR");
  }

  short Read() {
    // Neither 0 nor 1, the answers the tests expect, so a reader that leaves the status untouched
    // is noticed.
    short status = -9;
    READFRTG_ReadCompany(kChannel, status);
    return status;
  }

  // The record as the fields hold it now, sub-fields included.
  QString Packed() {
    // Pack writes the fields into the shared record buffer, so this replaces whatever text the
    // last read left there. The result therefore shows the fields after normalisation, not the
    // stored record.
    SYS_FRTG_Pack();
    return RecordBuffer().left(kCompanyRecordLength);
  }

  // The name must be one that CompanyForm creates; findChild gives null for an unknown one.
  QString Label(const char* name) { return form->findChild<QLabel*>(name)->text(); }
};

// Switches that the product-code switch 472 turns off, and what they become.
const Puts kOffWithoutProductCodes = {
    {178, "X"}, {213, "N"}, {214, "N"}, {217, "N"}, {344, "N"}, {345, "N"}, {346, "N"}, {347, "N"},
    {370, "N"}, {371, "N"}, {429, "N"}, {175, "N"}, {491, "N"}, {376, "N"}, {464, "N"}, {179, "N"},
    {177, "N"}, {492, "N"}, {176, "N"}, {377, "N"}, {430, "N"}, {465, "N"}, {428, "0"}, {215, "0"}};

// Every one of them switched on (logo code 3, two product digits), with this 472.
Puts AllSwitchedOn(const char* productCodeSwitch) {
  // Positions 175, 177, 178 and 179 also get J here, though they take other letters. The case that
  // keeps valid values leaves those four out of its expected list, and the case after it tests
  // them with letters of their own.
  Puts on = {{472, productCodeSwitch}};
  for (const auto& put : kOffWithoutProductCodes)
    on.push_back({put.first, put.first == 215 ? "3" : put.first == 428 ? "2" : "J"});
  return on;
}

// Only the positions in expected are compared, so a case lists just those it is about.
struct NormaliseCase {
  const char* name;
  Puts record;
  Puts expected;
};

TEST_F(CompanyRecordTest, ReadingNormalisesEverySwitchAndDigit) {
  // Some positions depend on others, which is why a case often puts two. 345 J forces 217 to J
  // even when N was stored, 492 needs 464 J, and 470 is N until 224 holds a digit other than 0,
  // after which anything but K or F becomes F. Digits have their own upper limits: 428 keeps 7 but
  // turns 8 into 0, while 427 already turns 6 into 0.
  const NormaliseCase cases[] = {
      {"blank record: no product codes, every switch its default",
       {},
       [] {
         // A blank 472 counts as no product codes, so the expectation starts from a copy of that
         // list and adds the switches that do not depend on 472.
         Puts e = kOffWithoutProductCodes;
         for (int pos : {470, 425, 471, 463, 462, 369, 252, 271, 216, 283, 296, 297, 445}) e.push_back({pos, "N"});
         for (int pos : {426, 427}) e.push_back({pos, "0"});
         // For these five a blank means yes, so only a stored N turns them off.
         for (int pos : {43, 367, 374, 469, 368}) e.push_back({pos, "J"});
         e.push_back({472, " "});  // the switch itself stays as read
         return e;
       }()},
      {"472 X behaves as N: everything that depends on it off",
       AllSwitchedOn("X"),
       kOffWithoutProductCodes},
      {"472 J on a blank record: the defaults with product codes",
       {{472, "J"}},
       {{215, "1"}, {213, "J"}, {214, "J"}, {177, "F"}, {175, "N"}, {179, "X"}, {344, "N"}, {345, "N"},
        {346, "N"}, {347, "N"}, {465, "N"}, {371, "N"}, {377, "N"}, {430, "J"}, {176, "J"}, {370, "J"},
        {491, "N"}, {376, "N"}, {464, "N"}, {429, "N"}, {217, "N"}, {492, "N"}, {178, "B"}, {428, "0"}}},
      {"472 J keeps valid values",
       AllSwitchedOn("J"),
       {{215, "3"}, {213, "J"}, {214, "J"}, {217, "J"}, {344, "J"}, {345, "J"}, {346, "J"}, {347, "J"},
        {370, "J"}, {371, "J"}, {429, "J"}, {491, "J"}, {376, "J"}, {464, "J"}, {492, "J"}, {176, "J"},
        {377, "J"}, {430, "J"}, {465, "J"}, {428, "2"}}},
      {"472 J keeps the valid letters",
       {{472, "J"}, {177, "H"}, {175, "P"}, {179, "G"}, {178, "A"}, {213, "N"}, {430, "N"}, {428, "7"}},
       {{177, "H"}, {175, "P"}, {179, "G"}, {178, "A"}, {213, "N"}, {430, "N"}, {428, "7"}}},
      {"472 J: letters outside their sets",
       {{472, "J"}, {177, "x"}, {175, "j"}, {179, "Y"}, {178, "C"}, {215, "7"}, {428, "8"}},
       {{177, "F"}, {175, "N"}, {179, "X"}, {178, "B"}, {215, "1"}, {428, "0"}}},
      {"217 follows goods-value accounts 345",
       {{472, "J"}, {345, "J"}, {217, "N"}},
       {{345, "J"}, {217, "J"}}},
      {"217 on its own when 345 is N",
       {{472, "J"}, {345, "N"}, {217, "x"}},
       {{217, "N"}}},
      {"492 only with 464",
       {{472, "J"}, {464, "N"}, {492, "J"}},
       {{492, "N"}}},
      {"492 not J/N with 464 J",
       {{472, "J"}, {464, "J"}, {492, "x"}},
       {{492, "N"}}},
      {"470 N whenever 224 is 0",
       {{224, "0"}, {470, "K"}},
       {{470, "N"}}},
      {"470 N whenever 224 is blank",
       {{470, "F"}},
       {{470, "N"}}},
      {"470 outside K/F becomes F once 224 is set",
       {{224, "1"}, {470, "Z"}},
       {{470, "F"}}},
      {"470 N becomes F once 224 is set",
       {{224, "1"}, {470, "N"}},
       {{470, "F"}}},
      {"470 K stays",
       {{224, "5"}, {470, "K"}},
       {{470, "K"}}},
      {"digit ranges by character",
       {{472, "J"}, {426, "5"}, {427, "6"}, {428, "7"}},
       {{426, "5"}, {427, "0"}, {428, "7"}}},
      {"valid J/N answers stay, lower case does not count",
       {{43, "N"}, {367, "N"}, {445, "J"}, {425, "J"}, {216, "j"}, {297, "J"}},
       {{43, "N"}, {367, "N"}, {445, "J"}, {425, "J"}, {216, "N"}, {297, "J"}}},
      {"fields the normaliser does not name keep what was read",
       {{416, "X"}, {417, "x"}, {466, "?"}, {467, "1"}, {180, "Q"}, {218, "ABCDE"}, {253, "000123"}},
       {{416, "X"}, {417, "x"}, {466, "?"}, {467, "1"}, {180, "Q"}, {218, "ABCDE"}, {253, "000123"}}},
  };
  // One company per case, all in one file.
  auto code = [](int i) { return QString("C%1").arg(i, 2, 10, QChar('0')); };
  QStringList records;
  // The first case is company C00, the next C01. The two-digit padding keeps each code at the
  // three characters of the key.
  for (int i = 0; i < int(std::size(cases)); ++i) records << CompanyRecordText(cases[i].record, code(i));
  OpenWith(records);
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const NormaliseCase& c = cases[i];
    SCOPED_TRACE(c.name);
    LinkArea().companyCode = code(i);
    // A failed read ends the whole test, since Packed() would then not show this case's record.
    ASSERT_EQ(Read(), 0);
    const QString record = Packed();
    for (const auto& [pos, value] : c.expected)
      EXPECT_EQ(Cut(record, pos, value.size()), value) << "position " << pos;
  }
  // Replacing a value outside its set is silent: none of the cases may have produced a message.
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(CompanyRecordTest, ReaderShowsTheCompanyAndDerivesTheSettings) {
  // The second company is there so that the reader has to pick by key. The digits at 247, 248, 303
  // and 304 become the four group and identity lengths checked below, and the 5 at 428 becomes the
  // product digit count.
  OpenWith({CompanyRecordText({{4, QString::fromUtf8("Sågverket i Åby AB")},
                               {472, "J"},
                               {416, "J"},
                               {372, "SE"},
                               {247, "2"},
                               {248, "10"},
                               {303, "4"},
                               {304, "12"},
                               {346, "J"},
                               {428, "5"}}),
            CompanyRecordText({{4, "Other"}}, "002")});
  Company().articleKeyLength = 9;  // left from an article lookup

  ASSERT_EQ(Read(), 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Label("LblFtgid"), "001");
  // The label shows the name in capitals, Swedish letters included, while the record field keeps
  // the stored case. Both are padded to the field width, hence the trimming.
  EXPECT_EQ(TrimRightBlanks(Label("LblFnamn")), QString::fromUtf8("SÅGVERKET I ÅBY AB"));
  EXPECT_EQ(TrimRightBlanks(SysFrtg().companyName), QString::fromUtf8("Sågverket i Åby AB"));

  const CompanySettings& s = Company();
  EXPECT_EQ(s.currencyText, "'SE' egen VALUTA-kurs!");
  EXPECT_EQ(s.countryCodeSwitch, "J");
  // No digit in the record gives this length: it is 2 when 416 is J and 0 otherwise.
  EXPECT_EQ(s.countryCodeLength, 2);
  EXPECT_EQ(s.customerGroupLength, 2);
  EXPECT_EQ(s.customerIdentityLength, 10);
  EXPECT_EQ(s.articleGroupLength, 4);
  EXPECT_EQ(s.articleIdentityLength, 12);
  // The 9 set before the read must be gone, so the reader resets this setting although no record
  // field supplies it.
  EXPECT_EQ(s.articleKeyLength, 0);
  EXPECT_EQ(s.productCodeSwitch, "J");
  EXPECT_EQ(s.switch346, "J");
  EXPECT_EQ(s.productDigitCount, 5);
  // These lengths go with 472 J; with product codes off, the next test expects zeros in their
  // place.
  EXPECT_EQ(QList<short>({s.speciesCodeLength, s.qualityCodeLength, s.executionCodeLength,
                          s.moistureCodeLength, s.variantCodeLength}),
            QList<short>({1, 2, 5, 2, 2}));
}

TEST_F(CompanyRecordTest, SettingsOfSwitchesAndLengthsOutsideTheirValues) {
  struct Case {
    const char* name;
    Puts record;
    const char* countrySwitch;
    short countryLength;
    short groupLength;
    short identityLength;
  };
  // Lengths are read as leading digits: "7 " gives 7, while blanks and "-5" give 0 because the
  // first character is no digit. The country switch is J only for a stored J, so X, N and a blank
  // all end as N with length 0.
  const Case cases[] = {
      {"416 X: no country codes, blank lengths 0", {{416, "X"}}, "N", 0, 0, 0},
      {"416 N", {{416, "N"}, {247, "3"}, {248, "15"}}, "N", 0, 3, 15},
      {"leading digits only", {{416, "J"}, {247, "1"}, {248, "7 "}}, "J", 2, 1, 7},
      {"a sign is no digit", {{247, "-"}, {248, "-5"}}, "N", 0, 0, 0},
  };
  auto code = [](int i) { return QString("C%1").arg(i, 2, 10, QChar('0')); };
  QStringList records;
  for (int i = 0; i < int(std::size(cases)); ++i) records << CompanyRecordText(cases[i].record, code(i));
  OpenWith(records);
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    LinkArea().companyCode = code(i);
    ASSERT_EQ(Read(), 0);
    const CompanySettings& s = Company();
    EXPECT_EQ(s.countryCodeSwitch, c.countrySwitch);
    EXPECT_EQ(s.countryCodeLength, c.countryLength);
    EXPECT_EQ(s.customerGroupLength, c.groupLength);
    EXPECT_EQ(s.customerIdentityLength, c.identityLength);
    // Without product codes every code length is 0 and the copies are N.
    EXPECT_EQ(s.productCodeSwitch, "N");
    // A copy of 346 after normalising: it was blank in these records, and with 472 off it is N.
    EXPECT_EQ(s.switch346, "N");
    EXPECT_EQ(s.speciesCodeLength + s.qualityCodeLength + s.executionCodeLength + s.moistureCodeLength +
                  s.variantCodeLength,
              0);
  }
}

TEST_F(CompanyRecordTest, UnknownCompanyIsReportedAndClearsRecordAndSettings) {
  OpenWith({CompanyRecordText({{4, "Known AB"}, {472, "J"}, {416, "J"}, {372, "SE"}, {247, "2"}, {253, "000077"}})});
  ASSERT_EQ(Read(), 0);  // a company read before
  // Makes sure there is something to clear; otherwise the zeros below would prove nothing.
  ASSERT_EQ(Company().customerGroupLength, 2);

  // Two characters for a three-character key. The message below shows the key at its full width,
  // as 99·.
  LinkArea().companyCode = "99";
  EXPECT_EQ(Read(), 1);

  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!\r\n\r\n"
                                                "Nyckel: 99·\r\n\r\n"
                                                "Databas D:\\VEKDATA\\SYS\\SYS-FRTG.BTR"));
  const CompanyRecord& r = SysFrtg();
  // Cleared fields hold blanks to their full width, not empty strings, so packing them still gives
  // a record of the right length.
  EXPECT_EQ(r.companyCode, "   ");
  EXPECT_EQ(r.companyName, QString(25, ' '));
  EXPECT_EQ(r.numberingBlock, QString(31, ' '));
  EXPECT_EQ(r.lastInvoiceNumber, QString(6, ' '));
  EXPECT_EQ(r.productCodeSwitch, " ");
  // Blank throughout means that the defaults were not applied to the cleared record: position 43,
  // for example, would otherwise be J.
  EXPECT_EQ(Packed(), QString(kCompanyRecordLength, ' '));

  const CompanySettings& s = Company();
  EXPECT_EQ(s.currencyText, "");
  EXPECT_EQ(s.countryCodeSwitch, "N");
  // The settings do get their defaults. The record's own switch is a blank here, while the copy
  // the programs ask is N.
  EXPECT_EQ(s.productCodeSwitch, "N");
  EXPECT_EQ(s.switch346, "N");
  for (short n : {s.countryCodeLength, s.customerGroupLength, s.customerIdentityLength, s.articleGroupLength,
                  s.articleIdentityLength, s.articleKeyLength, s.speciesCodeLength, s.qualityCodeLength,
                  s.executionCodeLength, s.moistureCodeLength, s.variantCodeLength, s.productDigitCount})
    EXPECT_EQ(n, 0);
}

TEST_F(CompanyRecordTest, WrongChannelStopsTheProgram) {
  OpenWith({CompanyRecordText({})});
  short status = -9;
  // Called directly because Read() is tied to channel 1, the only channel OpenWith opens.
  READFRTG_ReadCompany(2, status);
  EXPECT_EQ(status, 1);
  // Only the first message is compared, so further ones may follow it.
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kanal: 2 är FEL för SYS-FRTG.BTR-registret!")));
  EXPECT_EQ(ended, 1);
}

TEST_F(CompanyRecordTest, UnpackThenPackGivesTheSameRecord) {
  const QString pattern = PatternRecord();
  OpenWith({pattern});
  short result = 9;
  // The plain record read, without a lock. Going through Read() would normalise the pattern, and
  // the comparison with it would fail.
  BTRSUBIO_Read("001", kChannel, 0, 1, result);
  ASSERT_EQ(result, 0);
  SYS_FRTG_Unpack();

  const CompanyRecord& r = SysFrtg();
  // These fix the positions of single fields. The round trip below cannot do that: if unpack and
  // pack shared the same wrong position, the record would still come back unchanged.
  EXPECT_EQ(r.companyName, Cut(pattern, 4, 25));
  EXPECT_EQ(r.currencyCountry, Cut(pattern, 372, 2));
  EXPECT_EQ(r.groupLengthDigit, Cut(pattern, 247, 1));
  EXPECT_EQ(r.identityLengthDigits, Cut(pattern, 248, 2));
  EXPECT_EQ(r.lastInvoiceNumber, Cut(pattern, 253, 6));
  EXPECT_EQ(r.lastSpecNumber, Cut(pattern, 354, 6));
  EXPECT_EQ(r.switch346, Cut(pattern, 346, 1));
  EXPECT_EQ(r.webAddress, Cut(pattern, 473, 18));
  EXPECT_EQ(r.carried499, Cut(pattern, 499, 8));

  // Done once with the image in place and once with it blanked. A character that no field holds
  // would pass here but come out as a blank the second time.
  EXPECT_EQ(Packed(), pattern);
  // Every character is held by a field or sub-field, not only by the kept image.
  SysFrtg().image = QString(kCompanyRecordLength, ' ');
  EXPECT_EQ(Packed(), pattern);
}

TEST_F(CompanyRecordTest, ChangedCounterIsWrittenBackAndEverythingElseStays) {
  QString stored = PatternRecord();
  // The pattern has no number at this position, so a counter is put in for the program to raise.
  Put(stored, 253, 6, "000122");
  OpenWith({stored});

  // As the invoicing programs do: read with lock, unpack, next number, pack, update.
  short result = 9;
  BTRSUBIO_Read("001", kChannel, 1, 1, result);
  ASSERT_EQ(result, 0);
  SYS_FRTG_Unpack();
  // Exactly six characters, the width of the field, leading zeros included.
  SysFrtg().lastInvoiceNumber = "000123";
  // Has to come before the write, because the record goes out from the shared buffer and the new
  // number is only in the field until now.
  SYS_FRTG_Pack();
  BTRSUBIO_Write("001", kChannel, 2, 1, result);
  ASSERT_EQ(result, 0);
  EXPECT_TRUE(Shown().isEmpty());

  QList<QByteArray> records;
  QString error;
  // Reads the file by its path instead of through the channel, so the comparison is with what was
  // really stored.
  ASSERT_TRUE(rm::DumpRecords(Workstation::DataPath(kTail), &records, &error)) << error.toStdString();
  ASSERT_EQ(records.size(), 1);
  // The old record with only the counter replaced, so one other changed character is enough to
  // fail.
  QString expected = stored;
  Put(expected, 253, 6, "000123");
  // Code page 1252 has one byte per character, so byte positions in the file equal the positions
  // used here.
  EXPECT_EQ(records[0], ToCp1252(expected));
}

}  // namespace
