// Species, execution, variant and dimension records read by normalised keys and brought into
// their allowed forms, and production-order heads.
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/WUT/WUTLDSNA.h"
#include "records/WUT/WUTLUFKD.h"
#include "records/WUT/WUTLVAKD.h"
#include "records/WUT/WUTTTSKD.h"
#include "records/WUT/WUTTUFKD.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_POHD.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::Puts;
using vek::test::RecordText;
using vek::test::ReportBody;
using vek::test::Workstation;

namespace {

// Each file has its own channel number, since Channels() keeps state such as lastReadKey per
// channel.
constexpr short kTskd = 31, kUfkd = 32, kVakd = 33, kDsna = 34, kPohd = 35;
// Separates the two paragraphs of a shown message, as in the text expected for a missing
// dimension.
const QString kPb = "\r\n\r\n";

class CodeReadersTest : public FrameTest {
 protected:
  // The company code and the code lengths are assigned after ReadSettings, so the tests run on
  // these values and not on what the settings gave. Stored keys start with 001 because of this
  // company code.
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    UseProductCodes(true);
  }

  // The lengths decide how the readers cut codes and build keys. Switched on, a dimension key has
  // 3 + 1 + 2 + 5 characters for company, species, quality and execution, then two sizes of 5, in
  // all 21. Switched off, the code parts shrink to nothing and 13 characters remain.
  static void UseProductCodes(bool on) {
    CompanySettings& c = Company();
    c.productCodeSwitch = on ? "J" : "N";
    c.speciesCodeLength = on ? 1 : 0;
    c.qualityCodeLength = on ? 2 : 0;
    c.executionCodeLength = on ? 5 : 0;
    c.variantCodeLength = on ? 2 : 0;
  }

  // Creates the file with its records and opens it through the module's own open function. The
  // status starts at 9, so an open that leaves it untouched fails the check. A failed assertion
  // ends this helper, not the calling test.
  void Open(const QString& tail, int length, int keyLength, void (*open)(short, short&), short channel,
            const QStringList& records) {
    ws->CreateDataFile(Workstation::DataPath(tail), length, keyLength, records);
    short status = 9;
    open(channel, status);
    ASSERT_EQ(status, 0);
  }

  // The record text unpacked by the module's unpack, as a read leaves it.
  static void Unpacked(int length, const Puts& puts, void (*unpack)()) {
    // The unpack takes its fields from the shared record buffer, so the text is first brought to
    // the full buffer size. Positions in the puts count from 1.
    RecordBuffer() = Fit(RecordText(length, puts), kRecordBufferSize);
    unpack();
  }
};

// ---- species ----

TEST_F(CodeReadersTest, SpeciesSwitchesAndNumbers) {
  // The expected values carry the record position of their switch: s85 belongs to nameSwitch, s127
  // to variantSwitch, s129 to modeLetter.
  struct Case {
    Puts stored;
    const char *s85, *s126, *s127, *s128, *s129, *s130;
  };
  // Position 85 falls back to J and gives N just for a stored capital N. Positions 126, 127, 128
  // and 130 fall back to N and need a capital J. The letter at 129 depends on 128: T and F survive
  // when 128 is J, while T with 128 at N or X becomes E, as does a lower-case t.
  const Case cases[] = {
      {{}, "J", "N", "N", "N", "E", "N"},
      {{{85, "N"}, {126, "J"}, {127, "J"}, {128, "N"}, {129, "T"}, {130, "J"}}, "N", "J", "J", "N", "E", "J"},
      {{{128, "J"}, {129, "T"}}, "J", "N", "N", "J", "T", "N"},
      {{{128, "J"}, {129, "F"}}, "J", "N", "N", "J", "F", "N"},
      {{{128, "J"}, {129, "t"}}, "J", "N", "N", "J", "E", "N"},
      {{{128, "X"}, {129, "T"}}, "J", "N", "N", "N", "E", "N"},
      {{{85, "n"}, {126, "j"}, {127, "n"}, {130, "x"}}, "J", "N", "N", "N", "E", "N"},
  };
  for (const Case& c : cases) {
    Unpacked(kSpeciesCodeRecordLength, c.stored, WUT_TSKD_Unpack);
    WUTTTSKD_NormaliseSpeciesCode();
    const SpeciesCodeRecord& r = WutTskd();
    // The six one-character switches are joined in the order of their positions, so one comparison
    // covers a whole case.
    EXPECT_EQ(r.nameSwitch + r.flag126 + r.variantSwitch + r.modeSwitch + r.modeLetter + r.stuageSwitch,
              QString(c.s85) + c.s126 + c.s127 + c.s128 + c.s129 + c.s130);
  }

  struct Number {
    const char *stored, *after;
  };
  // A positive number keeps its stored layout, so " 2.5 " and "12   " are not reformatted.
  // Negative, zero, blank and non-numeric text all become " 0.00".
  const Number numbers[] = {{" 2.5 ", " 2.5 "}, {"-1.00", " 0.00"}, {"0.00 ", " 0.00"}, {"     ", " 0.00"},
                            {"abc  ", " 0.00"}, {"12   ", "12   "}};
  for (const Number& n : numbers) {
    // The same text goes to positions 131 and 151, which shows that both fields follow one rule.
    Unpacked(kSpeciesCodeRecordLength, {{131, n.stored}, {151, n.stored}}, WUT_TSKD_Unpack);
    WUTTTSKD_NormaliseSpeciesCode();
    EXPECT_EQ(WutTskd().number131, n.after) << n.stored;
    EXPECT_EQ(WutTskd().number151, n.after) << n.stored;
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(CodeReadersTest, SpeciesReadWithNamesByLanguage) {
  // Ten names of 8 characters, one per language 0 to 9, fill positions 5 to 84 and end just before
  // the first switch at 85.
  QString names;
  for (int n = 0; n < 9; ++n) names += Fit(QString::fromUtf8("Gran%1").arg(n), 8);
  names += QString::fromUtf8("Fichte  ");
  Open("\\WUT\\WUT-TSKD.BTR", kSpeciesCodeRecordLength, kSpeciesCodeKeyLength, WUT_TSKD_Open, kTskd,
       {RecordText(kSpeciesCodeRecordLength, {{1, "001G"}, {5, names}, {156, "SIGN20221019"}}),
        RecordText(kSpeciesCodeRecordLength, {{1, "001T"}})});
  short result = 9;
  // The read brings the record into the buffer; the fields change only with the unpack that
  // follows, so the pair must stay in this order.
  BTRSUBIO_Read("001G", kTskd, 0, 0, result);
  ASSERT_EQ(result, 0);
  WUT_TSKD_Unpack();
  EXPECT_EQ(Channels()[kTskd].lastReadKey, "001G");
  EXPECT_EQ(WUT_TSKD_Name(0), "Gran0   ");
  EXPECT_EQ(WUT_TSKD_Name(9), "Fichte  ");
  // A language outside 0 to 9 falls back to name 0, so 12 gives the same text as 0.
  EXPECT_EQ(WUT_TSKD_Name(12), "Gran0   ");
  EXPECT_EQ(WutTskd().userSignature + WutTskd().changeDate, "SIGN20221019");
  // The second record has no names. After its unpack nothing of the first record's names may
  // remain, and an empty name comes back as blanks, not as a substitute text.
  BTRSUBIO_Read("001T", kTskd, 0, 0, result);
  WUT_TSKD_Unpack();
  EXPECT_EQ(TrimRightBlanks(WUT_TSKD_Name(3)), "");
}

// ---- execution codes ----

TEST_F(CodeReadersTest, ExecutionNameByNormalisedKey) {
  // Ten names of 25 characters take 250 positions from 85 to 334; the processing kind follows at
  // 335.
  QString names;
  for (int n = 0; n < 10; ++n) names += Fit(QString::fromUtf8("Hyvlad språk %1").arg(n), 25);
  Open("\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength, WUT_UFKD_Open, kUfkd,
       {RecordText(kExecutionCodeRecordLength, {{1, "001F00012"}, {85, names}}),
        RecordText(kExecutionCodeRecordLength, {{1, "001FABCDE"}, {85, names}}),
        RecordText(kExecutionCodeRecordLength, {{1, "001F00000"}, {85, names}})});
  // Species, code and language go in as typed and come back normalised, so each has an expected
  // value afterwards besides the name.
  struct Case {
    const char *species, *code;
    short language;
    const char *speciesAfter, *codeAfter;
    short languageAfter;
    QString name;
  };
  // The species is upper-cased and cut to one character, an empty one becoming a blank. A code of
  // digits is trimmed and zero-filled to five, " 12 " giving 00012; letters are upper-cased and
  // cut, abcdefg giving ABCDE; an empty code gives 00000. Languages 10 and -1 become 0. A key
  // without a record gives the name SAKNAS, but its parts are still normalised.
  const Case cases[] = {
      {"f", " 12 ", 3, "F", "00012", 3, Fit(QString::fromUtf8("Hyvlad språk 3"), 25)},
      {"Fx", "abcdefg", 9, "F", "ABCDE", 9, Fit(QString::fromUtf8("Hyvlad språk 9"), 25)},
      {"F", "", 10, "F", "00000", 0, Fit(QString::fromUtf8("Hyvlad språk 0"), 25)},
      {"F", "00099", -1, "F", "00099", 0, "SAKNAS"},
      {"", "12", 1, " ", "00012", 1, "SAKNAS"},
  };
  // The order of the cases matters for the check after the loop: the third reads 00000 and the
  // last two find nothing.
  for (const Case& c : cases) {
    QString species = c.species, code = c.code, name = "x";
    short language = c.language;
    WUTLUFKD_ReadExecutionName(kUfkd, species, code, name, language);
    EXPECT_EQ(species, c.speciesAfter) << c.code;
    EXPECT_EQ(code, c.codeAfter) << c.code;
    EXPECT_EQ(language, c.languageAfter) << c.code;
    EXPECT_EQ(name, c.name) << c.code;
  }
  // The miss left the code read before.
  EXPECT_EQ(WutUfkd().executionCode, "00000");

  // With code lengths of 0 both arguments are cut to nothing, so the stored 001F00012 is no longer
  // found and the name is SAKNAS.
  UseProductCodes(false);
  QString species = "F", code = "00012", name;
  short language = 0;
  WUTLUFKD_ReadExecutionName(kUfkd, species, code, name, language);
  EXPECT_EQ(species + code, "");
  EXPECT_EQ(name, "SAKNAS");
  EXPECT_TRUE(Shown().isEmpty());
}

// Each case starts from a blank unpacked record, sets some fields and normalises. The table
// therefore shows both the default for a blank field and the way one field forces another.
TEST_F(CodeReadersTest, ExecutionCodeRules) {
  using R = ExecutionCodeRecord;
  using Fields = std::vector<std::pair<QString R::*, const char*>>;
  // Pointers to members let one table address different fields; a case lists just the fields it is
  // about.
  struct Case {
    const char* what;
    Fields stored, after;
  };
  // The unit sets its number: M3 gives 3, ST 0, LM 1 and PK 4, and a blank or lower-case unit
  // becomes M3. Field 420 survives with ST and is blanked with M3 and LM. Processing kind N resets
  // the dependent codes and the width allowance. With flag 480 at J, code 481 stays G or turns
  // from X to B; at N it becomes N. Number 350 needs at least 100, so 099 becomes 500 while 100
  // stays. Number 417 keeps "12 " but turns " 12" into 000.
  const Case cases[] = {
      {"blank record",
       {},
       {{&R::processingKind, "N"}, {&R::code336, "V"}, {&R::flag337, "N"}, {&R::flag482, "J"}, {&R::unit, "M3"},
        {&R::unitNumber, "3"}, {&R::value420, "    "}, {&R::sizeKind, "N"}, {&R::widthAllowance, "0"},
        {&R::number350, "500"}, {&R::number417, "000"}, {&R::digit434, "N"}, {&R::digit436, "0"},
        {&R::code443, "N"}, {&R::digit444, "0"}, {&R::code481, "N"}, {&R::customerPriceDigit, "N"},
        {&R::number483, " 0"}, {&R::number437, "     "}, {&R::digit487, "1"}, {&R::flag494, "N"}}},
      {"lower-case unit", {{&R::unit, "m3"}, {&R::value420, "1234"}}, {{&R::unit, "M3"}, {&R::unitNumber, "3"}, {&R::value420, "    "}}},
      {"unit ST keeps 420", {{&R::unit, "ST"}, {&R::value420, "1234"}}, {{&R::unitNumber, "0"}, {&R::value420, "1234"}}},
      {"unit LM", {{&R::unit, "LM"}, {&R::value420, "1234"}}, {{&R::unitNumber, "1"}, {&R::value420, "    "}}},
      {"unit PK", {{&R::unit, "PK"}}, {{&R::unitNumber, "4"}}},
      {"no kind forces its codes",
       {{&R::processingKind, "N"}, {&R::code353, "S"}, {&R::code354, "K"}, {&R::flag355, "J"}, {&R::flag447, "J"},
        {&R::code448, "S"}, {&R::digit449, "3"}, {&R::flag488, "J"}, {&R::widthAllowance, "5"}},
       {{&R::code353, "N"}, {&R::code354, "N"}, {&R::flag355, "N"}, {&R::flag447, "N"}, {&R::code448, "N"},
        {&R::digit449, "0"}, {&R::flag488, "N"}, {&R::widthAllowance, "0"}}},
      {"kind keeps them",
       {{&R::processingKind, "S"}, {&R::code353, "S"}, {&R::code448, "R"}, {&R::digit449, "3"}, {&R::widthAllowance, "5"}},
       {{&R::code353, "S"}, {&R::code448, "R"}, {&R::digit449, "3"}, {&R::widthAllowance, "5"}}},
      {"443 with its digit", {{&R::code443, "F"}, {&R::digit444, "3"}}, {{&R::code443, "F"}, {&R::digit444, "0"}}},
      {"480 J with G", {{&R::flag480, "J"}, {&R::code481, "G"}, {&R::digit446, "4"}, {&R::processingKind, "B"}, {&R::widthAllowance, "5"}},
       {{&R::code481, "G"}, {&R::digit446, "0"}, {&R::widthAllowance, "0"}}},
      {"480 J without code", {{&R::flag480, "J"}, {&R::code481, "X"}}, {{&R::code481, "B"}}},
      {"480 N with 7", {{&R::flag480, "N"}, {&R::digit446, "7"}, {&R::code481, "G"}}, {{&R::digit446, "0"}, {&R::code481, "N"}}},
      {"451 J", {{&R::customerPriceFlag, "J"}, {&R::customerPriceDigit, "5"}}, {{&R::customerPriceDigit, "3"}}},
      {"451 J keeps 2", {{&R::customerPriceFlag, "J"}, {&R::customerPriceDigit, "2"}}, {{&R::customerPriceDigit, "2"}}},
      {"350 blank and 50", {{&R::number350, " 50"}}, {{&R::number350, "500"}}},
      {"350 099", {{&R::number350, "099"}}, {{&R::number350, "500"}}},
      {"350 100", {{&R::number350, "100"}}, {{&R::number350, "100"}}},
      {"417 12 and blank", {{&R::number417, "12 "}}, {{&R::number417, "12 "}}},
      {"417 blank and 12", {{&R::number417, " 12"}}, {{&R::number417, "000"}}},
      {"483 hyphen", {{&R::number483, "-1"}}, {{&R::number483, "-1"}}},
      {"483 letter", {{&R::number483, "A1"}}, {{&R::number483, " 0"}}},
      {"487 above the limit", {{&R::digit487, "2"}}, {{&R::digit487, "1"}}},
      {"437 zeros", {{&R::number437, "00000"}}, {{&R::number437, "     "}}},
      {"437 kept", {{&R::number437, " 12.5"}}, {{&R::number437, " 12.5"}}},
      {"424 and 478", {{&R::digit424, "2"}, {&R::digit429, "1"}, {&R::digit478, "x"}, {&R::digit434, "7"}},
       {{&R::digit424, "0"}, {&R::digit429, "1"}, {&R::digit478, "0"}, {&R::digit434, "7"}}},
      {"lower-case switches", {{&R::flag337, "j"}, {&R::flag482, "n"}, {&R::variantFlag, "j"}},
       {{&R::flag337, "N"}, {&R::flag482, "J"}, {&R::variantFlag, "N"}}},
      {"names upper case", {{&R::names, "hyvlad åäö ß"}}, {{&R::names, "HYVLAD ÅÄÖ ß"}}},
  };
  // The logo code sets the upper limit of digit 487: under 1 a stored 2 is brought down to 1,
  // under 3 it stays 2.
  SysFrtg().logoCode = "1";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unpacked(kExecutionCodeRecordLength, {}, WUT_UFKD_Unpack);
    // Values are put straight into the fields, not through the buffer, so they may be shorter than
    // the field, like the names text.
    for (const auto& [field, value] : c.stored) WutUfkd().*field = QString::fromUtf8(value);
    WUTTUFKD_NormaliseExecutionCode();
    // Only as many characters as the expected text has are compared, so a short text can stand for
    // the start of the long names field. The ß must stay as it is: Qt's upper-casing would make it
    // SS and lengthen the text.
    for (const auto& [field, value] : c.after) EXPECT_EQ(Cut(WutUfkd().*field, 1, QString::fromUtf8(value).size()), QString::fromUtf8(value));
  }
  SysFrtg().logoCode = "3";
  Unpacked(kExecutionCodeRecordLength, {{487, "2"}}, WUT_UFKD_Unpack);
  WUTTUFKD_NormaliseExecutionCode();
  EXPECT_EQ(WutUfkd().digit487, "2");
  // Ten names of 25 characters; normalising must not change the length, or the positions behind
  // the names would shift when packed.
  EXPECT_EQ(WutUfkd().names.size(), 250);
  EXPECT_TRUE(Shown().isEmpty());
}

// ---- variants ----

TEST_F(CodeReadersTest, VariantNameByNormalisedCode) {
  // Ten names of 12 characters start at position 6, behind the company code of 3 and the variant
  // code of 2.
  QString names;
  for (int n = 0; n < 10; ++n) names += Fit(QString("Variant %1").arg(n), 12);
  Open("\\WUT\\WUT-VAKD.BTR", kVariantCodeRecordLength, kVariantCodeKeyLength, WUT_VAKD_Open, kVakd,
       {RecordText(kVariantCodeRecordLength, {{1, "00107"}, {6, names}}),
        RecordText(kVariantCodeRecordLength, {{1, "001AB"}, {6, names}})});
  struct Case {
    const char* code;
    short language;
    const char* codeAfter;
    short languageAfter;
    const char* name;
  };
  // A single digit is zero-filled, 7 giving 07, and letters are upper-cased and cut to two. Unlike
  // an execution code, "7 " is not trimmed: it already has two characters, stays as it is and
  // finds no record. Language 12 becomes 0, while 9 is still valid.
  const Case cases[] = {
      {"7", 2, "07", 2, "Variant 2   "},  {"ab", 12, "AB", 0, "Variant 0   "}, {"ABC", 9, "AB", 9, "Variant 9   "},
      {"7 ", 1, "7 ", 1, "SAKNAS"},
  };
  for (const Case& c : cases) {
    // The reader looks at the variant flag of the execution code in memory, so it must be J before
    // a variant is read.
    WutUfkd().variantFlag = "J";
    QString code = c.code, name = "x";
    short language = c.language;
    WUTLVAKD_ReadVariantName(kVakd, code, name, language);
    EXPECT_EQ(code, c.codeAfter) << c.code;
    EXPECT_EQ(language, c.languageAfter) << c.code;
    EXPECT_EQ(name, c.name) << c.code;
  }
  // The miss cleared the record.
  EXPECT_EQ(WutVakd().companyCode + WutVakd().names, QString(123, QChar(' ')));

  // Without variants nothing is read and nothing is changed; a switch outside J/N becomes N.
  for (const char* flag : {"N", " ", "x"}) {
    // Code 7 and language 12 would come back as 07 and 0 if they were normalised, so their
    // unchanged values show that the reader returned early.
    WutUfkd().variantFlag = flag;
    QString code = "7", name = "kept";
    short language = 12;
    WUTLVAKD_ReadVariantName(kVakd, code, name, language);
    EXPECT_EQ(WutUfkd().variantFlag, "N");
    EXPECT_EQ(code + name + QString::number(language), "7kept12");
  }

  UseProductCodes(false);
  // The loop above left the flag at N. Without J the reader would return before the zero code
  // length could have any effect.
  WutUfkd().variantFlag = "J";
  QString code = "07", name;
  short language = 0;
  WUTLVAKD_ReadVariantName(kVakd, code, name, language);
  EXPECT_EQ(code, "");
  EXPECT_EQ(name, "SAKNAS");
  EXPECT_TRUE(Shown().isEmpty());
}

// ---- dimensions ----

class DimensionReaderTest : public CodeReadersTest {
 protected:
  void SetUp() override {
    CodeReadersTest::SetUp();
    // The first two keys differ only in species, and the third differs from the first only in its
    // sizes, so a wrong key part leads to another record or to none.
    Open("\\WUT\\WUT-DSNA.BTR", kDimensionRecordLength, kDimensionKeyLength, WUT_DSNA_Open, kDsna,
         {Dimension("001F05HYV01 22.0100.0", {}), Dimension("001G05HYV01 22.0100.0", {{42, " 22.0"}, {47, "100.0"}}),
          Dimension("001F05HYV01  9.0 50.0", {})});
    // The execution code in memory: spruce, planed, with a processing kind.
    Unpacked(kExecutionCodeRecordLength, {{1, "001FHYV01"}, {335, "S"}, {341, "D"}}, WUT_UFKD_Unpack);
  }

  static QString Dimension(const QString& key, const Puts& more) {
    Puts puts = {{1, key}, {62, "  "}, {64, " 1 2 "}};
    // The caller's puts go behind the defaults, so one for position 62 replaces the blank second
    // quality.
    puts.insert(puts.end(), more.begin(), more.end());
    return RecordText(kDimensionRecordLength, puts);
  }

  // Replaces the stored dimension of the key with one holding the puts, and reads it.
  void ReadWith(const Puts& puts, const QString& key = "001F05HYV01 22  100  ") {
    // The channel is still open from SetUp or from the previous call, so it is closed before its
    // file is removed and created anew.
    BTRWRARD_CloseChannel(kDsna);
    QFile::remove(ws->Host(Workstation::DataPath("\\WUT\\WUT-DSNA.BTR")));
    ws->CreateDataFile(Workstation::DataPath("\\WUT\\WUT-DSNA.BTR"), kDimensionRecordLength, kDimensionKeyLength,
                       {Dimension("001F05HYV01 22.0100.0", puts)});
    short status = 9;
    WUT_DSNA_Open(kDsna, status);
    ASSERT_EQ(status, 0);
    // The reader rewrites the key it is given, so it gets a copy of the constant argument.
    QString k = key;
    WUTLDSNA_ReadDimension(kDsna, k, 1);
  }
};

TEST_F(DimensionReaderTest, KeyIsCheckedCompletedAndRebuilt) {
  // The first three characters are replaced by the company code, and sizes without decimals are
  // completed: " 22  " becomes " 22.0" and "100  " becomes "100.0".
  QString key = "xyzF05HYV01 22  100  ";
  WUTLDSNA_ReadDimension(kDsna, key, 0);
  EXPECT_EQ(key, "001F05HYV01 22.0100.0");
  EXPECT_EQ(WutDsna().companyCode + WutDsna().speciesCode, "001F");
  EXPECT_EQ(Channels()[kDsna].lastReadKey, "001F05HYV01 22.0100.0");

  key = "001F05HYV01  9  50.0";  // one short
  // This marker shows that a key of the wrong length is refused before the record in memory is
  // touched.
  WutDsna().width = "kept!";
  WUTLDSNA_ReadDimension(kDsna, key, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(ReportBody(Shown()[0]), QString::fromUtf8("Kontroll DSNA-nyckel '001F05HYV01  9  50.0' är FELAKTIGT tilldelad!"));
  EXPECT_EQ(WutDsna().width, "kept!");

  key = "001F05HYV01  9   50.0";
  WUTLDSNA_ReadDimension(kDsna, key, 0);
  // The key parts keep the completed sizes: the 9 is right-aligned with one decimal in its five
  // characters, and the key is rebuilt from that.
  EXPECT_EQ(WUTLDSNA_KeyParts().thickness, "  9.0");
  EXPECT_EQ(key, "001F05HYV01  9.0 50.0");
  EXPECT_EQ(WutDsna().width, " 50.0");
}

TEST_F(DimensionReaderTest, MissingDimensionIsClearedAndNamed) {
  QString key = "001F05HYV02 22  100  ";
  WUTLDSNA_ReadDimension(kDsna, key, 0);
  EXPECT_TRUE(Shown().isEmpty());
  // A missing dimension leaves the whole record blank, so values of an earlier read cannot pass
  // for this one. The last argument decides on the message: 0 is silent, 1 shows it.
  EXPECT_EQ(WutDsna().image, QString(kDimensionRecordLength, QChar(' ')));
  WUTLDSNA_ReadDimension(kDsna, key, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Läst VIRKES-dimension '22.0*100.0' finns EJ och SKAPAS via WUT-V09 programmet!") +
                                 kPb + QString::fromUtf8("Träslag: F · Kvalitet: 05 · Utförande: HYV02"));

  // Without product codes the key is company and sizes.
  UseProductCodes(false);
  // The codes drop out of the key and leave 001 with the two sizes. No record has this key, so the
  // thickness ends up blank.
  key = "001F05HYV01 22.0100.0";
  WUTLDSNA_ReadDimension(kDsna, key, 0);
  EXPECT_EQ(key, "001 22.0100.0");
  EXPECT_EQ(WutDsna().thickness, "     ");
}

using D = DimensionRecord;
using DimensionFields = std::vector<std::pair<QString D::*, const char*>>;

TEST_F(DimensionReaderTest, ActualSizesAndDifferences) {
  struct Case {
    const char* what;
    Puts execution;  // on top of the spruce code with kind S and size kind D
    Puts stored;
    DimensionFields expected;
  };
  // The key gives the nominal size 22.0 by 100.0. A usable alternative replaces the actual size:
  // 25.0 gives a difference of 3.0, but 35.0 lies 13.0 above and is passed over for the first
  // alternative, 24.0, with 2.0. An actual thickness of 19.5 leaves the difference blank and sets
  // the negative flag to J, unless the size kind is S. With code HYV02 in memory the key does not
  // match, and the stored sizes and flags are not recalculated.
  const Case cases[] = {
      {"no kind takes the nominal size", {{335, "N"}, {341, "D"}}, {{42, " 19.5"}, {47, " 95.0"}},
       {{&D::actualThickness, " 22.0"}, {&D::actualWidth, "100.0"}, {&D::processed, "N"}, {&D::sizeKind, "D"},
        {&D::thicknessDifference, "  0.0"}, {&D::widthDifference, "  0.0"}, {&D::thicknessNegative, "N"}}},
      {"no kind with size kind S keeps the actual", {{335, "N"}, {341, "S"}}, {{42, " 19.5"}, {47, "100.0"}},
       {{&D::actualThickness, " 19.5"}, {&D::processed, "N"}, {&D::sizeKind, "S"}, {&D::thicknessDifference, "  0.0"}}},
      {"second alternative within 10", {}, {{42, " 22.0"}, {47, "100.0"}, {52, " 25.0"}},
       {{&D::actualThickness, " 25.0"}, {&D::thicknessDifference, "  3.0"}, {&D::processed, "J"}, {&D::sizeKind, "D"}}},
      {"first alternative when the second is 10 off", {}, {{42, " 22.0"}, {47, "100.0"}, {52, " 35.0"}, {32, " 24.0"}},
       {{&D::actualThickness, " 24.0"}, {&D::thicknessDifference, "  2.0"}}},
      {"second alternative below the actual size", {}, {{42, " 22.0"}, {47, "100.0"}, {52, " 20.0"}},
       {{&D::actualThickness, " 22.0"}, {&D::altThickness2, " 22.0"}, {&D::thicknessDifference, "  0.0"}}},
      {"actual below nominal", {}, {{42, " 19.5"}, {47, " 98  "}},
       {{&D::thicknessDifference, "     "}, {&D::thicknessNegative, "J"}, {&D::widthDifference, "     "},
        {&D::widthNegative, "J"}, {&D::actualWidth, " 98.0"}, {&D::altWidth2, " 98.0"}, {&D::altWidth1, " 98.0"}}},
      {"below nominal with size kind S", {{341, "S"}}, {{42, " 19.5"}, {47, "100.0"}},
       {{&D::thicknessDifference, "     "}, {&D::thicknessNegative, "N"}}},
      {"another execution code in memory", {{5, "HYV02"}, {335, "N"}},
       {{42, " 19.5"}, {47, " 95.0"}, {84, "x"}, {22, "ab"}},
       {{&D::actualThickness, " 19.5"}, {&D::processed, "x"}, {&D::sizeKind, " "}, {&D::thicknessDifference, "ab   "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Puts execution = {{1, "001FHYV01"}, {335, "S"}, {341, "D"}};
    // The case's puts follow the basic ones, so a new 335 or 341 replaces S or D.
    execution.insert(execution.end(), c.execution.begin(), c.execution.end());
    Unpacked(kExecutionCodeRecordLength, execution, WUT_UFKD_Unpack);
    // The execution code must be in memory before the dimension is read, because the reader takes
    // the processing kind and the size kind from it.
    ReadWith(c.stored);
    for (const auto& [field, value] : c.expected) EXPECT_EQ(WutDsna().*field, value);
  }
}

TEST_F(DimensionReaderTest, CodesAndNumbers) {
  struct Case {
    const char* what;
    Puts stored;
    DimensionFields expected;
  };
  // A second quality that is blank or partly blank becomes 05, the quality in the key. Blanks in
  // code 64 become zeros, " 1 2 " giving 01020. An item reference of zeros is blanked together
  // with its suffix. A product number loses its blanks and is right-aligned in seven characters.
  // The two numbers have six characters: 12.345 is rounded to " 12.35", while 1000 with two
  // decimals or 100 with three would need seven and becomes zero.
  const Case cases[] = {
      {"blank record", {},
       {{&D::secondQuality, "05"}, {&D::code64, "01020"}, {&D::flag69, "J"}, {&D::digit92, "0"}, {&D::flag88, "N"},
        {&D::gtinItemReference, "     "}, {&D::productNumberA, "       "}, {&D::number99, "  0.00"},
        {&D::number105, " 0.000"}}},
      {"second quality blank and digit", {{62, " 7"}}, {{&D::secondQuality, "05"}}},
      {"second quality kept", {{62, "07"}, {69, "N"}, {88, "J"}, {92, "4"}},
       {{&D::secondQuality, "07"}, {&D::flag69, "N"}, {&D::flag88, "J"}, {&D::digit92, "4"}}},
      {"item reference zero", {{122, "00000"}, {127, "7"}}, {{&D::gtinItemReference, "     "}, {&D::gtinItemSuffix, " "}}},
      {"item reference kept", {{122, "12345"}, {127, "7"}}, {{&D::gtinItemReference, "12345"}, {&D::gtinItemSuffix, "7"}}},
      {"product number of zeros", {{115, "  000  "}}, {{&D::productNumberA, "       "}}},
      {"product number one zero", {{115, "0      "}}, {{&D::productNumberA, "       "}}},
      {"product number", {{115, "12 34  "}}, {{&D::productNumberA, "   1234"}}},
      {"numbers in range", {{99, "12.345"}, {105, "1.5"}}, {{&D::number99, " 12.35"}, {&D::number105, " 1.500"}}},
      {"numbers too large", {{99, "1000"}, {105, "100"}}, {{&D::number99, "  0.00"}, {&D::number105, " 0.000"}}},
  };
  Company().productDigitCount = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReadWith(c.stored);
    for (const auto& [field, value] : c.expected) EXPECT_EQ(WutDsna().*field, value);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// ---- production-order heads ----

TEST_F(CodeReadersTest, ProductionOrderHeadOpenUnpackPackAndClear) {
  // Packing right after unpacking must give back the pattern, which shows that no position is lost
  // or moved, including those without a meaning of their own.
  EXPECT_EQ(vek::test::UnpackThenPack(kProductionOrderHeadRecordLength, WUT_POHD_Unpack, WUT_POHD_Pack, WutPohd().image),
            vek::test::PatternThenRest(kProductionOrderHeadRecordLength));

  const QString stored = RecordText(kProductionOrderHeadRecordLength,
                                    {{1, "001P000042"}, {57, "20220901"}, {87, "20220915"}, {104, "Order text"}});
  Open("\\WUT\\WUT-POHD.BTR", kProductionOrderHeadRecordLength, kProductionOrderHeadKeyLength, WUT_POHD_Open, kPohd,
       {stored});
  // Opening leaves no last key; it is set by the read further down.
  EXPECT_EQ(Channels()[kPohd].lastReadKey, "");
  short result = 9;
  BTRSUBIO_Read("001P000042", kPohd, 1, 1, result);
  ASSERT_EQ(result, 0);
  WUT_POHD_Unpack();
  EXPECT_EQ(Channels()[kPohd].lastReadKey, "001P000042");
  EXPECT_EQ(WutPohd().orderNumber, "000042");
  // Two dates lie in the record, at 87 and at 57. Different values show that the fields are not
  // swapped.
  EXPECT_EQ(WutPohd().orderDate, "20220915");
  EXPECT_EQ(WutPohd().date57, "20220901");

  // The invoice program's write-back: invoice number and date, then pack and update.
  WutPohd().invoiceNumber = "004711";
  WutPohd().invoiceDate = "20221019";
  // Changed fields reach the record buffer only through the pack, so it has to come before the
  // write.
  WUT_POHD_Pack();
  BTRSUBIO_Write("001P000042", kPohd, 2, 1, result);
  ASSERT_EQ(result, 0);
  QString expected = stored;
  // The invoice number takes 445 to 450 and the date 451 to 458. All other characters of the
  // stored record must be as before.
  Put(expected, 445, 14, "00471120221019");
  EXPECT_EQ(vek::test::StoredRecords(Workstation::DataPath("\\WUT\\WUT-POHD.BTR")).value(0), expected);

  WUT_POHD_Clear();
  EXPECT_EQ(WutPohd().image, QString(kProductionOrderHeadRecordLength, QChar(' ')));
  // Clearing blanks the separate fields as well as the image: 3 characters of company code, 6 of
  // order number and 8 of carried499.
  EXPECT_EQ(WutPohd().companyCode + WutPohd().orderNumber + WutPohd().carried499, QString(17, QChar(' ')));
}

}  // namespace
