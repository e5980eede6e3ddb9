// the key checks TESTNEJA, TESTCKOD, TESTNMMR and the letter conversion KONVERTA.
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/KONVERTA.h"
#include "frame/TESTCKOD.h"
#include "frame/TESTNEJA.h"
#include "frame/TESTNMMR.h"
#include "platform/CodePage.h"
#include "tests/support/FrameFixture.h"

// Failures show the texts, not their bytes.

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;

namespace {

const QString kYesNoText = QString::fromUtf8(
    "Endast TECKEN-värdet [ J ] eller [ N ] tillåtes!\r\n\r\nAngivet EJ tillåtet!");
const QString kCodeText = QString::fromUtf8(
    "Endast TECKEN-värdet [J] [ N ] [ B ] [ F ] [ P ] tillåtes!\r\n\r\nAngivet EJ tillåtet!");

// c is the single character that the check stopped at, not the whole text.
QString DigitsText(const QString& c) {
  return QString::fromUtf8("Angivet TECKEN-värde [ ") + c +
         QString::fromUtf8(" ] är EJ tillåtet!\r\n\r\nEndast NUMERISK tillåts!");
}

constexpr quint32 kPurple = 0x800080;
constexpr quint32 kCodeB = 0xEBEDCD;

// One key check: the text given, the text it comes back as, the status (0 accepted, 1 refused),
// and the two answer colours expected in the frame state.
struct CheckCase {
  const char* input;
  const char* output;
  short status;
  quint32 fore;
  quint32 back;
};

class KeyCheckTest : public FrameTest {
 protected:
  void ExpectBox(int index, const QString& text) {
    // An ASSERT in a helper returns only from the helper, so the callers check the number of
    // messages themselves first.
    ASSERT_GT(Shown().size(), index);
    const ShownDialog& d = Shown()[index];
    EXPECT_EQ(d.kind, DialogKind::Box);
    EXPECT_EQ(d.title, "Felmeddelande");
    EXPECT_EQ(d.text, text);
  }
};

TEST_F(KeyCheckTest, YesNoAnswers) {
  // Plus and minus are accepted as J and N and come back as those letters. A refused answer is
  // still changed to upper case, but not trimmed or shortened: " j" comes back as " J" and fails,
  // and so does "ja".
  const CheckCase cases[] = {
      {"j", "J", 0, color::kWhite, color::kGreen},   {"J", "J", 0, color::kWhite, color::kGreen},
      {"+", "J", 0, color::kWhite, color::kGreen},   {"n", "N", 0, color::kWhite, color::kDarkRed},
      {"-", "N", 0, color::kWhite, color::kDarkRed}, {"x", "X", 1, color::kWhite, color::kNavy},
      {"", "", 1, color::kWhite, color::kNavy},      {"ja", "JA", 1, color::kWhite, color::kNavy},
      {" j", " J", 1, color::kWhite, color::kNavy},  {"b", "B", 1, color::kWhite, color::kNavy},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(std::string("answer [") + c.input + "]");
    dialogs::Clear();
    // Overwritten before each call so that colours left by the case before cannot pass for this
    // one's. A refusal must set its colours too.
    Frame().answerForeColor = 0x123456;
    Frame().answerBackColor = 0x123456;
    QString answer = QString::fromUtf8(c.input);
    // Neither of the two results, so a status that is not written fails.
    short status = -1;
    TESTNEJA_CheckYesNo(answer, status);
    EXPECT_EQ(answer, QString::fromUtf8(c.output));
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Frame().answerForeColor, c.fore);
    EXPECT_EQ(Frame().answerBackColor, c.back);
    if (c.status == 1) {
      ASSERT_EQ(Shown().size(), 1);
      ExpectBox(0, kYesNoText);
    } else {
      EXPECT_TRUE(Shown().isEmpty());
    }
  }
}

TEST_F(KeyCheckTest, Codes) {
  // Unlike the yes/no check, plus and minus are refused here and come back as they were. B is the
  // one code shown with black text.
  const CheckCase cases[] = {
      {"n", "N", 0, color::kWhite, color::kDarkRed}, {"J", "J", 0, color::kWhite, color::kGreen},
      {"f", "F", 0, color::kWhite, kPurple},         {"p", "P", 0, color::kWhite, kPurple},
      {"b", "B", 0, color::kBlack, kCodeB},          {"B", "B", 0, color::kBlack, kCodeB},
      {"+", "+", 1, color::kWhite, color::kNavy},    {"-", "-", 1, color::kWhite, color::kNavy},
      {"x", "X", 1, color::kWhite, color::kNavy},    {"", "", 1, color::kWhite, color::kNavy},
      {"jn", "JN", 1, color::kWhite, color::kNavy},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(std::string("code [") + c.input + "]");
    dialogs::Clear();
    Frame().answerForeColor = 0x123456;
    Frame().answerBackColor = 0x123456;
    QString code = QString::fromUtf8(c.input);
    short status = -1;
    TESTCKOD_CheckCode(code, status);
    EXPECT_EQ(code, QString::fromUtf8(c.output));
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Frame().answerForeColor, c.fore);
    EXPECT_EQ(Frame().answerBackColor, c.back);
    if (c.status == 1) {
      ASSERT_EQ(Shown().size(), 1);
      ExpectBox(0, kCodeText);
    } else {
      EXPECT_TRUE(Shown().isEmpty());
    }
  }
}

TEST_F(KeyCheckTest, DigitsOnly) {
  short status = -1;
  TESTNMMR_CheckDigits("", status);
  // An empty text has no wrong character and passes; a field that must be filled needs a check of
  // its own.
  EXPECT_EQ(status, 0);
  TESTNMMR_CheckDigits("0123456789", status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());

  // The first other character is named, and the check stops there.
  TESTNMMR_CheckDigits("12ab", status);
  EXPECT_EQ(status, 1);
  // One box although both "a" and "b" are wrong.
  ASSERT_EQ(Shown().size(), 1);
  ExpectBox(0, DigitsText("a"));

  // Signs, blanks and decimal marks are refused as well, so a number such as "-3" or "1.5" does
  // not pass. The half sign is two bytes in the source, hence fromUtf8 on both texts to make it
  // one character.
  const struct {
    const char* text;
    const char* named;
  } others[] = {{"12a4", "a"}, {"1.5", "."}, {"-3", "-"}, {" 7", " "}, {"4,0", ","}, {"1½", "½"}};
  for (const auto& c : others) {
    SCOPED_TRACE(std::string("text [") + c.text + "]");
    dialogs::Clear();
    // Back to 0 so that the 1 below must come from this call and not from the case before.
    status = 0;
    TESTNMMR_CheckDigits(QString::fromUtf8(c.text), status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    ExpectBox(0, DigitsText(QString::fromUtf8(c.named)));
  }

  // Digits of other scripts are not between "0" and "9" by character code.
  dialogs::Clear();
  // An Arabic-Indic three: a test with QChar::isDigit would accept it.
  TESTNMMR_CheckDigits(QString(QChar(0x0663)), status);
  EXPECT_EQ(status, 1);
}

TEST_F(KeyCheckTest, ChecksLeaveTheStatusLineAlone) {
  TestForm& f = StartForm();
  // The status line is filled first, then each of the three checks is made to refuse, so that a
  // write to it by any of them would show below.
  SetStatusLine("Ange svar!", color::kNavy, color::kLightYellow);
  QString answer = "x";
  short status = 0;
  TESTNEJA_CheckYesNo(answer, status);
  QString code = "q";
  TESTCKOD_CheckCode(code, status);
  TESTNMMR_CheckDigits("1x", status);
  EXPECT_EQ(Shown().size(), 3);
  EXPECT_EQ(f.Mf->text(), "Ange svar!");
  EXPECT_EQ(BackColor(f.Mb), color::kLightYellow);
}

TEST(KonvertaTest, SwedishLettersComeBackAsTheirAnsiCodes) {
  QString text = QString::fromUtf8("Åsa Ängelholm Örebro åäö ÅÄÖ abc 123");
  // The conversion works in place, so a copy is needed to compare with.
  const QString before = text;
  KONVERTA_ToAnsiLetters(text);
  EXPECT_EQ(text, before);

  QString letters = QString::fromUtf8("ÅåÄäÖö");
  KONVERTA_ToAnsiLetters(letters);
  // Each letter must be one code-page byte: six letters, six bytes, capital before small.
  EXPECT_EQ(ToCp1252(letters), QByteArray("\xC5\xE5\xC4\xE4\xD6\xF6"));

  QString empty;
  KONVERTA_ToAnsiLetters(empty);
  EXPECT_TRUE(empty.isEmpty());
}

}  // namespace

namespace {

// The converted text holds one character for each UTF-8 byte, so that writing it in the code page
// gives UTF-8. "Å" becomes the two characters whose code-page bytes are C3 and 85.
TEST(KonvertaTest, SwedishLettersBecomeTheirUtf8BytePairs) {
  struct Case { const char* text; QByteArray bytes; };
  const Case cases[] = {
      {"Åsa", QByteArray("\xC3\x85sa")},
      {"ÖÖ", QByteArray("\xC3\x96\xC3\x96")},
      {"ÅÄÖåäö", QByteArray("\xC3\x85\xC3\x84\xC3\x96\xC3\xA5\xC3\xA4\xC3\xB6")},
      {"Sågverket AB, 123-45", QByteArray("S\xC3\xA5gverket AB, 123-45")},
      {"Plain <text> & 0-9", QByteArray("Plain <text> & 0-9")},
      {"", QByteArray()},
  };
  for (const Case& c : cases) {
    QString text = QString::fromUtf8(c.text);
    KONVERTA_ToUtf8Pairs(text);
    EXPECT_EQ(ToCp1252(text), c.bytes) << c.text;
  }
}

// Only the six letters used to be converted: any other letter above ASCII (É, ü, the euro
// sign) stayed one code-page byte and made the file invalid UTF-8.
TEST(KonvertaTest, EveryCodePageCharacterBecomesRealUtf8) {
  QString all;
  // Bytes 1 to 255, without the null. The counter is an int because an unsigned char would wrap to
  // 0 and the loop would not end.
  for (int b = 1; b < 256; ++b) all += FromCp1252Char(static_cast<unsigned char>(b));
  QString text = all;
  KONVERTA_ToUtf8Pairs(text);
  const QByteArray written = ToCp1252(text);
  EXPECT_EQ(written, all.toUtf8());
  // Read back as UTF-8, the written bytes give the characters that went in, so nothing is lost on
  // the way.
  EXPECT_EQ(QString::fromUtf8(written), all);

  QString e = QString::fromUtf8("Café €5 Müller");
  KONVERTA_ToUtf8Pairs(e);
  // The literal is split before the 5 because a hex escape takes all hex digits that follow, and
  // \xAC5 would be read as one number. The euro sign is the case that needs three bytes.
  EXPECT_EQ(ToCp1252(e), QByteArray("Caf\xC3\xA9 \xE2\x82\xAC" "5 M\xC3\xBCller"));
}

}  // namespace
