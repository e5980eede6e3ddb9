// Articles and article identities: layouts moved whole, weight and volume of a delivery
// line, the identity key part, and the short article text of the prints.
#include <gtest/gtest.h>
#include <tuple>

#include "frame/BTRCHANL.h"
#include "platform/FixedText.h"
#include "records/DUQ/DUQKAVID.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::PatternRecord;
using vek::test::PatternThenRest;
using vek::test::UnpackThenPack;

namespace {

class ArticleTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
};

TEST_F(ArticleTest, UnpackThenPackKeepsBothRecordsAndClearBlanksThem) {
  EXPECT_EQ(UnpackThenPack(kArticleRecordLength, DUQ_ATKL_Unpack, DUQ_ATKL_Pack, DuqAtkl().image),
            PatternThenRest(kArticleRecordLength));
  EXPECT_EQ(UnpackThenPack(kArticleIdentityRecordLength, DUQ_AVID_Unpack, DUQ_AVID_Pack, DuqAvid().image),
            PatternThenRest(kArticleIdentityRecordLength));
  EXPECT_EQ(DuqAtkl().stockQuantity, Cut(PatternRecord(kArticleRecordLength), 317, 10));
  EXPECT_EQ(DuqAvid().stockQuantity, Cut(PatternRecord(kArticleIdentityRecordLength), 181, 10));

  for (auto [clear, pack, length] : {std::tuple{&DUQ_ATKL_Clear, &DUQ_ATKL_Pack, kArticleRecordLength},
                                     std::tuple{&DUQ_AVID_Clear, &DUQ_AVID_Pack, kArticleIdentityRecordLength}}) {
    clear();
    pack();
    EXPECT_EQ(RecordBuffer().left(length), QString(length, ' '));
  }
}

TEST_F(ArticleTest, WeightAndVolumeOfADeliveryLine) {
  EXPECT_EQ(DUQ_ATKL_UnitWeightGrams("00012", "500"), 12500);
  EXPECT_EQ(DUQ_ATKL_LineWeightKg("00012", "500", 4), 50);
  EXPECT_EQ(DUQ_ATKL_LineWeightKg("    0", "250", 3), 0.75);
  EXPECT_EQ(DUQ_ATKL_LineWeightKg("     ", "   ", 7), 0);
  EXPECT_EQ(DUQ_ATKL_LineVolume("1200", " 500", 10), 6);
  EXPECT_EQ(DUQ_ATKL_LineVolume("    ", " 500", 10), 0);
}

TEST_F(ArticleTest, IdentityLengthAndKeyPart) {
  const struct {
    const char* length;
    short expected;
  } lengths[] = {{"0", 0}, {" ", 0}, {"x", 0}, {"3", 3}, {"5", 5}, {"9", 5}};
  for (const auto& c : lengths) {
    DuqAtkl().identityLength = c.length;
    EXPECT_EQ(DUQ_ATKL_IdentityLength(), c.expected) << c.length;
  }
  EXPECT_EQ(DUQ_AVID_IdentityKeyPart("ab123", 3), "AB1  ");
  EXPECT_EQ(DUQ_AVID_IdentityKeyPart("ab", 5), "AB   ");
  EXPECT_EQ(DUQ_AVID_IdentityKeyPart("abcdefg", 5), "ABCDE");
}

TEST_F(ArticleTest, ShortArticleText) {
  const QString dot = QString::fromUtf8("·");
  auto text = [](const QString& group, const QString& code, const QString& identity) {
    return Fit(group, 5) + Fit(code, 20) + Fit(identity, 5);
  };
  const struct {
    QString in, out;
  } cases[] = {
      {text("GRUPP", "ABC", "XYZ"), "GRUPP" + dot + "ABC" + dot + "XYZ"},                   // t = 11
      {text("", "ABC", ""), "ABC"},                                                          // no dots
      {text("G", "ABC", ""), "G" + dot + "ABC"},
      {text("", "ABC", "X"), "ABC" + dot + "X"},
      {text("GRUPP", "ABCDEFGHIJ", "XYZ"), "GRUPP" + dot + "ABCDEFGHIJ" + dot + "XYZ"},     // t = 18
      {text("GRUPP", "ABCDEFGHIJK", "XYZ"), "GRUPPABCDEFGHIJKXYZ"},                          // t = 19
      {text("GRUPP", "ABCDEFGHIJKL", "XYZ"), "GRUPPABCDEFGHIJKLXYZ"},                        // t = 20
      {text("GRUPP", "ABCDEFGHIJKLMN", "VWXYZ"), "GRUPP" + dot + "ABCDEFGHIJKLMN"},          // g + c = 19
      {text("GRUPP", "ABCDEFGHIJKLMNO", "YZ"), "GRUPPABCDEFGHIJKLMNO"},                      // g + c = 20
      {text("GRUPP", "ABCDEFGHIJKLMNOPQ", "Z"), "ABCDEFGHIJKLMNOPQ"},                        // g + c = 22
      {text("", "ABCDEFGHIJKLMNOPQR", "WXYZ"), "ABCDEFGHIJKLMNOPQRWXYZ"},                    // group blank
      {text("", "ABCDEFGHIJKLMNOPQRST", "VWXYZ"), "ABCDEFGHIJKLMNOPQRSTVWXYZ"},              // 25
      {text("AB", "ABC DE", ""), "AB" + dot + "ABC DE"},                                     // inner blank kept
  };
  for (const auto& c : cases) {
    QString s = c.in;
    DUQKAVID_FormatArticleId(s);
    EXPECT_EQ(s, c.out) << c.in.toStdString();
  }
  EXPECT_TRUE(Shown().isEmpty());

  QString wrong = text("GRUPP", "ABC", "XYZ").left(29);
  DUQKAVID_FormatArticleId(wrong);
  EXPECT_EQ(wrong, text("GRUPP", "ABC", "XYZ").left(29));
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen DUQKAVID för KONVERTERING får FELAKTIG parameter!\r\n\r\n"
                                               "ItString: ") +
                                 wrong);
}

}  // namespace
