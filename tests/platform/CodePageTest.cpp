#include <gtest/gtest.h>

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
