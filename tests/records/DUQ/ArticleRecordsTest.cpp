// Article groups, prices and buttons as the invoice article programs read them, and the
// pack and clear of the article and identity records that the stock update writes.
#include <gtest/gtest.h>
#include <tuple>

#include "frame/BTRCHANL.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/DUQ/DUQKIFPA.h"
#include "records/DUQ/DUQLKNPP.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/DUQ/DUQ_GRPP.h"
#include "records/DUQ/DUQ_KNPP.h"
#include "records/DUQ/DUQ_PRIS.h"
#include "tests/platform/BtrChannel.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::BtrChannel;
using vek::test::FrameTest;
using vek::test::PatternRecord;
using vek::test::PatternThenRest;
using vek::test::RecordText;
using vek::test::UnpackThenPack;
using vek::test::Workstation;

namespace {

const QString kGroupPath = Workstation::DataPath("\\DUQ\\DUQ-GRPP.BTR");
const QString kButtonPath = Workstation::DataPath("\\DUQ\\DUQ-KNPP.BTR");
constexpr short kGroupChannel = 13;
constexpr short kButtonChannel = 12;

class ArticleRecordsTest : public FrameTest {
 protected:
  // The company code set here begins the keys that the reads build. The button test changes it to
  // 003 to reach a company without a record.
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
  }

  // True when another program can lock the record now.
  static bool Lockable(const QString& path, const QString& key) {
    BtrChannel peer;
    if (peer.Open(path) != 0) return false;
    // A second channel stands for the other program and asks for the record with a lock; status 0
    // means it got it. A missing key also gives false, so the caller must name a record that
    // exists. The answer is kept before Close, which gives the lock up again.
    const bool free = peer.Get(rm::kGetEqual + rm::kLockBias, ToCp1252(key)) == 0;
    peer.Close();
    return free;
  }
};

TEST_F(ArticleRecordsTest, GroupRecordCutsItsFieldsToTheLastCharacter) {
  const QString record = PatternRecord(kArticleGroupRecordLength);
  RecordBuffer() = Fit(record, kRecordBufferSize);
  DUQ_GRPP_Unpack();
  const ArticleGroupRecord& g = DuqGrpp();
  // The list holds pointers to the fields of the shared record, so the values compared are those
  // Unpack has just cut. The position is added to a failure, as the loop would otherwise not tell
  // which field was wrong.
  for (const auto& [field, pos, width] :
       {std::tuple{&g.companyCode, 1, 3}, {&g.articleGroup, 4, 5}, {&g.name, 9, 15}, {&g.carried099, 99, 1},
        {&g.carried197, 197, 44}, {&g.userSignature, 241, 4}, {&g.changeDate, 245, 8}})
    EXPECT_EQ(*field, Cut(record, pos, width)) << "position " << pos;
  // Taken from the end of the record and not from position 245, this also ties the record length
  // to the layout: the date must be its last eight characters.
  EXPECT_EQ(g.changeDate, record.right(8));
}

TEST_F(ArticleRecordsTest, GroupIsReadForItsNameWithoutALock) {
  // The name fills its field to the last position, so it can be compared without padding, and a
  // field one character too short would lose the final e.
  const QString name = QString::fromUtf8("Sågverksavgifte");  // 15 characters
  ws->CreateDataFile(kGroupPath, kArticleGroupRecordLength, kArticleGroupKeyLength,
                     {RecordText(kArticleGroupRecordLength, {{1, "001AB   "}, {9, name}}),
                      RecordText(kArticleGroupRecordLength, {{1, "001     "}, {9, "Utan grupp"}})});
  // Starting from 9 makes sure that the 0 below was set by the call.
  short status = 9;
  DUQ_GRPP_Open(kGroupChannel, status);
  ASSERT_EQ(status, 0);
  Company().articleGroupLength = 2;

  // With a group length of 2, ABX is cut to AB and padded to the five positions of the key, which
  // gives 001AB followed by three blanks.
  DUQ_GRPP_ReadGroup("ABX", kGroupChannel, status);  // cut to the group length
  EXPECT_EQ(status, 0);
  EXPECT_EQ(DuqGrpp().name, name);
  EXPECT_EQ(DuqGrpp().name.left(10), QString::fromUtf8("Sågverksav"));
  // Only shown: another workstation can lock the group at once.
  EXPECT_TRUE(Lockable(kGroupPath, "001AB   "));

  // A missing group is reported; the record keeps the group read last.
  DUQ_GRPP_ReadGroup("ZZ", kGroupChannel, status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_TRUE(Shown()[0].text.contains("SAKNAS")) << Shown()[0].text.toStdString();
  // The name shown after a failed read would therefore belong to the earlier group, so a caller
  // has to go by the status and not by the record.
  EXPECT_EQ(DuqGrpp().articleGroup, "AB   ");

  // Articles without groups: the group part of the key is blank.
  Company().articleGroupLength = 0;
  // AB is on file, but with length 0 nothing of it enters the key, and the record with the blank
  // group is found in its place.
  DUQ_GRPP_ReadGroup("AB", kGroupChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(DuqGrpp().name.trimmed(), "Utan grupp");
}

TEST_F(ArticleRecordsTest, ArticleAndIdentityPackBackWhatWasUnpackedAndClearToBlanks) {
  EXPECT_EQ(UnpackThenPack(kArticleRecordLength, DUQ_ATKL_Unpack, DUQ_ATKL_Pack, DuqAtkl().image),
            PatternThenRest(kArticleRecordLength));
  EXPECT_EQ(UnpackThenPack(kArticleIdentityRecordLength, DUQ_AVID_Unpack, DUQ_AVID_Pack, DuqAvid().image),
            PatternThenRest(kArticleIdentityRecordLength));

  // The record is filled with a pattern first, so that the blanks found afterwards must come from
  // Clear followed by Pack and not from an empty start. Both the packed buffer and a single field
  // are looked at, since the record keeps its fields beside its image.
  RecordBuffer() = Fit(PatternRecord(kArticleRecordLength), kRecordBufferSize);
  DUQ_ATKL_Unpack();
  DUQ_ATKL_Clear();
  DUQ_ATKL_Pack();
  EXPECT_EQ(RecordBuffer().left(kArticleRecordLength), QString(kArticleRecordLength, ' '));
  EXPECT_EQ(DuqAtkl().companyCode, "   ");

  RecordBuffer() = Fit(PatternRecord(kArticleIdentityRecordLength), kRecordBufferSize);
  DUQ_AVID_Unpack();
  DUQ_AVID_Clear();
  DUQ_AVID_Pack();
  EXPECT_EQ(RecordBuffer().left(kArticleIdentityRecordLength), QString(kArticleIdentityRecordLength, ' '));
  EXPECT_EQ(DuqAvid().identity, "     ");
}

TEST_F(ArticleRecordsTest, PriceRecordFieldsAndClear) {
  // Several of the fields touch: 327 and 328, and then 472, 477, 478 and 484, where each begins
  // right after the one before it. A width or position off by one takes in a neighbour's character
  // and fails.
  const QString record = PatternRecord(kArticlePriceRecordLength);
  RecordBuffer() = Fit(record, kRecordBufferSize);
  DUQ_PRIS_Unpack();
  const ArticlePriceRecord& p = DuqPris();
  for (const auto& [field, pos, width] :
       {std::tuple{&p.articleCode, 9, 20}, {&p.carried327, 327, 1}, {&p.perQuantityF, 328, 6},
        {&p.carried472, 472, 5}, {&p.calculatedAmount, 477, 1}, {&p.perQuantityI, 478, 6},
        {&p.carried484, 484, 11}, {&p.changeDate, 499, 8}})
    EXPECT_EQ(*field, Cut(record, pos, width)) << "position " << pos;
  // p refers to the shared record, so the checks below see the cleared fields without fetching it
  // again.
  DUQ_PRIS_Clear();
  EXPECT_EQ(p.perQuantityF, "      ");
  EXPECT_EQ(p.calculatedAmount, " ");
  EXPECT_EQ(p.image, QString(kArticlePriceRecordLength, ' '));
}

TEST_F(ArticleRecordsTest, PricePerQuantityBySourceLetter) {
  struct Case {
    const char* decimals;  // article 202:1
    const char* article;   // 196:6
    const char* f;         // price record 328:6
    const char* i;         // price record 478:6
    const char* letter;
    const char* result;
    // The call does more than return a quantity: it rewrites the three fields in the shared
    // article and price records, right-aligned in six positions with the article's decimals.
    const char* article2, *f2, *i2;  // the three fields afterwards
  };
  const Case cases[] = {
      // No price record, no per-quantity: 1 everywhere.
      {"0", "      ", "      ", "      ", "F", "     1", "     1", "     1", "     1"},
      {" ", "   0  ", "      ", "      ", "I", "     1", "     1", "     1", "     1"},
      {"2", "  100 ", "      ", "      ", "A", "100.00", "100.00", "100.00", "100.00"},
      {"2", "      ", "      ", "      ", "F", "  1.00", "  1.00", "  1.00", "  1.00"},
      {"1", " 1 0 0", "      ", "      ", "A", " 100.0", " 100.0", " 100.0", " 100.0"},
      // The price record's own; a blank one takes the article's.
      {"0", "   100", "50    ", "      ", "F", "    50", "   100", "    50", "   100"},
      {"0", "   100", "50    ", "      ", "I", "   100", "   100", "    50", "   100"},
      {"0", "   100", "50    ", "    25", "I", "    25", "   100", "    50", "    25"},
      // "N" none, every field normalised all the same; another letter the "F" one.
      {"0", "100   ", "50    ", "      ", "N", "", "   100", "    50", "   100"},
      {"0", "100   ", "50    ", "      ", "X", "    50", "   100", "    50", "   100"},
  };
  for (const Case& c : cases) {
    // Both records are cleared for each row because the call writes into them, and what one row
    // left behind must not help the next.
    DUQ_ATKL_Clear();
    DUQ_PRIS_Clear();
    DuqAtkl().decimalCode = c.decimals;
    DuqAtkl().perQuantity = c.article;
    DuqPris().perQuantityF = c.f;
    DuqPris().perQuantityI = c.i;
    // The question mark shows whether the result was set at all: for letter N it has to come back
    // empty, not untouched.
    QString result = "?";
    QString letter = c.letter;
    DUQKIFPA_PricePerQuantity(result, letter);
    const std::string at = std::string(c.letter) + " " + c.article + "|" + c.f + "|" + c.i;
    EXPECT_EQ(result, c.result) << at;
    EXPECT_EQ(DuqAtkl().perQuantity, c.article2) << at;
    EXPECT_EQ(DuqPris().perQuantityF, c.f2) << at;
    EXPECT_EQ(DuqPris().perQuantityI, c.i2) << at;
  }
  // None of the rows may report anything, not even the zero quantity or the unknown letter X.
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ArticleRecordsTest, ButtonsOfTheCompanyOrBlanks) {
  // The three buttons lie one after the other from 4, 30 and 56. Each takes 26 positions: five for
  // the group, twenty for the code and one for the prefix.
  const QString record = RecordText(kArticleButtonRecordLength,
                                    {{1, "001"}, {4, "AVG"}, {9, "ADMIN"}, {29, "+"}, {30, "EXT"}, {35, "PALL"},
                                     {55, "-"}, {56, "     "}, {61, "                    "}, {81, "*"},
                                     {88, "ANNA"}, {92, "20221019"}});
  // Company 002 is given ahead of 001, so a read that simply took the first record handed over
  // would show ANNAN.
  ws->CreateDataFile(kButtonPath, kArticleButtonRecordLength, kArticleButtonKeyLength,
                     {RecordText(kArticleButtonRecordLength, {{1, "002"}, {4, "ANNAN"}, {92, "20220101"}}), record});
  short channel = kButtonChannel;
  short status = 9;
  DUQ_KNPP_Open(channel, status);
  ASSERT_EQ(status, 0);

  DUQLKNPP_LoadButtons(channel);
  // The reference follows the shared record, so the same b shows the result of the later loads
  // too.
  const ArticleButtonRecord& b = DuqKnpp();
  EXPECT_EQ(b.feeGroup, "AVG  ");
  EXPECT_EQ(b.feeCode, Fit("ADMIN", 20));
  EXPECT_EQ(b.feePrefix, "+");
  EXPECT_EQ(b.extraGroup, "EXT  ");
  EXPECT_EQ(b.extraCode, Fit("PALL", 20));
  EXPECT_EQ(b.extraPrefix, "-");
  EXPECT_EQ(b.freightGroup, "     ");  // a button without an article fills blank fields
  EXPECT_EQ(b.freightCode, QString(20, ' '));
  EXPECT_EQ(b.freightPrefix, "*");
  EXPECT_EQ(b.changeDate, "20221019");
  EXPECT_EQ(b.image, record);
  EXPECT_TRUE(Lockable(kButtonPath, "001"));

  // A company without buttons: every field blank, the closing date too; no message.
  LinkArea().companyCode = "003";
  // The shared record still holds the buttons of company 001 at this point. They must be blanked
  // or company 003 would be offered them, unlike the group read, which reports a missing key and
  // keeps the last record.
  DUQLKNPP_LoadButtons(channel);
  EXPECT_EQ(b.feeGroup, "     ");
  EXPECT_EQ(b.changeDate, "        ");
  EXPECT_EQ(b.image, QString(kArticleButtonRecordLength, ' '));
  EXPECT_TRUE(Shown().isEmpty());

  // The round trip of the layout.
  RecordBuffer() = Fit(PatternRecord(kArticleButtonRecordLength), kRecordBufferSize);
  DUQ_KNPP_Unpack();
  EXPECT_EQ(b.feePrefix, Cut(PatternRecord(kArticleButtonRecordLength), 29, 1));
  EXPECT_EQ(b.freightPrefix, Cut(PatternRecord(kArticleButtonRecordLength), 81, 1));
  // As for the group record, the date is counted from the end, so the record length has to agree
  // with the last field, 92 to 99.
  EXPECT_EQ(b.changeDate, PatternRecord(kArticleButtonRecordLength).right(8));
}

}  // namespace
