#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/CodePage.h"

using namespace vek;

TEST(CodePage, SwedishLettersAndMiddleDotAreSingleBytes) {
  const QString text = QString::fromUtf8("ÅÄÖåäö·€–");
  const QByteArray bytes = ToCp1252(text);
  EXPECT_EQ(bytes, QByteArray("\xC5\xC4\xD6\xE5\xE4\xF6\xB7\x80\x96"));
  EXPECT_EQ(FromCp1252(bytes), text);
}

TEST(CodePage, EveryByteSurvivesARoundTrip) {
  QByteArray all(256, '\0');
  for (int i = 0; i < 256; ++i) all[i] = char(i);
  EXPECT_EQ(ToCp1252(FromCp1252(all)), all);
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(ToCp1252(QString::fromUtf8("a\u4e2db")), QByteArray("a?b"));
}

// Long texts are checked several characters a step: a single special character anywhere in a
// record-sized text, at every offset of such a step, is still converted.
TEST(CodePage, OneSpecialCharacterAnywhereInALongText) {
  const struct {
    char byte;
    char16_t unicode;
  } specials[] = {{'\x80', 0x20AC}, {'\x96', 0x2013}, {'\x9F', 0x0178}, {'\x81', 0x0081}};
  for (const auto& s : specials) {
    for (int at = 0; at < 24; ++at) {
      SCOPED_TRACE(at);
      QByteArray bytes(23 + (at % 3), 'a');
      bytes[at % bytes.size()] = s.byte;
      QString text(bytes.size(), QChar('a'));
      text[at % bytes.size()] = QChar(s.unicode);
      EXPECT_EQ(FromCp1252(bytes), text);
      EXPECT_EQ(ToCp1252(text), bytes);
    }
  }
  // Latin-1 letters and the highest byte take the quick way both ways.
  const QByteArray latin = QByteArray("\xA0\xB7\xC5\xFF abc xyz \xE4\xF6", 15);
  EXPECT_EQ(ToCp1252(FromCp1252(latin)), latin);
  EXPECT_EQ(ToCp1252(QString(20, QChar(0x4E2D))), QByteArray(20, '?'));
}

// The upper-casing of keys and fields over the whole code page: a letter whose capital is a
// character of the code page becomes it; every other byte (ß, µ, ƒ, ª, digits, signs) stays, so
// the text keeps its length and its bytes.
TEST(CodePage, UpperCaseStaysInsideTheCodePage) {
  QByteArray all(256, '\0');
  for (int i = 0; i < 256; ++i) all[i] = char(i);
  QByteArray expected = all;
  for (int b = 'a'; b <= 'z'; ++b) expected[b] = char(b - 0x20);
  for (int b = 0xE0; b <= 0xFE; ++b)
    if (b != 0xF7) expected[b] = char(b - 0x20);  // à..þ, not the division sign
  expected[0x9A] = '\x8A';  // š Š
  expected[0x9C] = '\x8C';  // œ Œ
  expected[0x9E] = '\x8E';  // ž Ž
  expected[0xFF] = '\x9F';  // ÿ Ÿ
  const QString upper = UpperCase(FromCp1252(all));
  EXPECT_EQ(upper.size(), 256);
  EXPECT_EQ(ToCp1252(upper), expected);

  EXPECT_EQ(UpperCase(QString::fromUtf8("kaßµÿ")), QString::fromUtf8("KAßµŸ"));
  EXPECT_EQ(UpperCase(QString::fromUtf8("straße")), QString::fromUtf8("STRAßE"));
}

// Converting only where a record's bytes changed gives the text converting it whole gives:
// one byte changed at every offset of a buffer that is not a whole number of pieces, to and
// from the code page's own characters, and whole random records one after another.
TEST(CodePage, OnlyTheChangedBytesConvertToTheWholeText) {
  const char changes[] = {'x', '\x80', '\xC5', '\x9F', ' ', '\x81'};
  QByteArray was(70, 'a');
  was[5] = '\x96';
  was[40] = '\xD6';
  for (int at = 0; at < was.size(); ++at) {
    for (char c : changes) {
      SCOPED_TRACE(testing::Message() << at << " " << int(static_cast<unsigned char>(c)));
      QByteArray now = was;
      now[at] = c;
      QString text = FromCp1252(was);
      FromCp1252Changed(now.constData(), was.constData(), text.data(), int(now.size()));
      EXPECT_EQ(text, FromCp1252(now));
    }
  }
  std::srand(7);
  QByteArray before(1024, ' ');
  QString text = FromCp1252(before);
  for (int round = 0; round < 200; ++round) {
    QByteArray next = before;
    for (int k = std::rand() % 40; k > 0; --k) next[std::rand() % next.size()] = char(std::rand() % 256);
    FromCp1252Changed(next.constData(), before.constData(), text.data(), int(next.size()));
    ASSERT_EQ(text, FromCp1252(next)) << round;
    before = next;
  }
}
