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

namespace {

// Nothing here opens a data file: the layouts are unpacked from text placed in the record buffer,
// and the calculations get their values as parameters.
class ArticleTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
};

TEST_F(ArticleTest, UnpackCutsEveryFieldAtItsPlace) {
  const QString article = PatternRecord(kArticleRecordLength);
  // The unpack routine takes no argument and reads the shared record buffer, so the record is
  // padded to the buffer's full size first.
  RecordBuffer() = Fit(article, kRecordBufferSize);
  DUQ_ATKL_Unpack();
  const ArticleRecord& a = DuqAtkl();
  // Each entry is field, position counted from 1, and width. The first entry is spelled as a tuple
  // to give the list its element type; the others convert to it. Expected values are cut from the
  // same text, so a shifted field shows up with its position.
  for (const auto& [field, pos, width] :
       {std::tuple{&a.companyCode, 1, 3}, {&a.articleCode, 9, 20}, {&a.identityLength, 59, 1},
        {&a.carried172, 172, 5}, {&a.perQuantity, 196, 6}, {&a.weightKg, 203, 5}, {&a.weightGrams, 208, 3},
        {&a.volumeFactor1, 211, 4}, {&a.volumeFactor2, 215, 4}, {&a.stockQuantity, 317, 10},
        {&a.counter5, 391, 4}, {&a.counter0, 441, 4}, {&a.runningMetreFlag, 472, 1}, {&a.changeDate, 499, 8}})
    EXPECT_EQ(*field, Cut(article, pos, width)) << "position " << pos;
  EXPECT_EQ(a.image, article);

  const QString identity = PatternRecord(kArticleIdentityRecordLength);
  // Both layouts go through the same buffer, so this overwrites the article text.
  RecordBuffer() = Fit(identity, kRecordBufferSize);
  DUQ_AVID_Unpack();
  const ArticleIdentityRecord& i = DuqAvid();
  for (const auto& [field, pos, width] :
       {std::tuple{&i.companyCode, 1, 3}, {&i.identity, 29, 5}, {&i.value193, 123, 3}, {&i.weightKg, 126, 5},
        {&i.weightGrams, 131, 3}, {&i.volumeFactor1, 134, 4}, {&i.volumeFactor2, 138, 4},
        {&i.stockQuantity, 181, 10}, {&i.counter0, 306, 4}, {&i.changeDate, 330, 8}})
    EXPECT_EQ(*field, Cut(identity, pos, width)) << "position " << pos;
}

TEST_F(ArticleTest, WeightAndVolumeOfADeliveryLine) {
  // Kilos and grams are separate texts: 12 × 1000 + 500 = 12500 grams. Four units make 50000
  // grams, so the line weighs 50 kg; three of 250 grams keep their fraction, 0.75. Blank fields
  // count as zero.
  EXPECT_EQ(DUQ_ATKL_UnitWeightGrams("00012", "500"), 12500);
  EXPECT_EQ(DUQ_ATKL_LineWeightKg("00012", "500", 4), 50);
  EXPECT_EQ(DUQ_ATKL_LineWeightKg("    0", "250", 3), 0.75);
  EXPECT_EQ(DUQ_ATKL_LineWeightKg("     ", "   ", 7), 0);
  // 1200 × 500 × 10 = 6 000 000 gives a volume of 6. One blank factor makes the whole volume 0.
  EXPECT_EQ(DUQ_ATKL_LineVolume("1200", " 500", 10), 6);
  EXPECT_EQ(DUQ_ATKL_LineVolume("    ", " 500", 10), 0);
}

TEST_F(ArticleTest, ShortArticleText) {
  const QString dot = QString::fromUtf8("·");
  auto text = [](const QString& group, const QString& code, const QString& identity) {
    return Fit(group, 5) + Fit(code, 20) + Fit(identity, 5);
  };
  // With t as the total length without padding, dots go between the filled parts while the result
  // stays within 20: t = 18 plus two dots just fits, t = 19 is joined without them. Above 20 the
  // identity is dropped, then the group if group and code still exceed 20. With a blank group the
  // identity stays, even at 25 characters.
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
    // The routine rewrites its argument, so it works on a copy.
    QString s = c.in;
    DUQKAVID_FormatArticleId(s);
    EXPECT_EQ(s, c.out) << c.in.toStdString();
  }
  EXPECT_TRUE(Shown().isEmpty());

  // One character short of the 30 expected: the text comes back unchanged and is quoted in the
  // message.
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
