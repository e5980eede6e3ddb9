// Stock movements of an article and its identity: the quantity and counter of each type,
// the key parts, the refusals, and what happens when the identity cannot follow the article.
#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/Dialogs.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/SqliteBackend.h"
#include "records/DUQ/DUQDLALS.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "tests/platform/BtrChannel.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::BtrChannel;
using vek::test::FrameTest;
using vek::test::Puts;
using vek::test::RecordText;
using vek::test::StoredRecords;
using vek::test::Workstation;

namespace {

const QString kArticlePath = Workstation::DataPath("\\DUQ\\DUQ-ATKL.BTR");
const QString kIdentityPath = Workstation::DataPath("\\DUQ\\DUQ-AVID.BTR");
constexpr short kArticleChannel = 14;
constexpr short kIdentityChannel = 16;

// The key is company 3, group 5 and code 20, 28 characters in all. An identity key adds 5 more,
// which is why the identity part starts at position 29 of its record.
const QString kArticleKey = "001" + Fit("GRP", 5) + Fit("BRADA", 20);
const QString kIdentityKey = kArticleKey + "ID1  ";

// The real engine, which also tells how many open files hold a record lock at once, and
// can refuse the updates of one data file.
class LockCountingBackend final : public rm::Backend {
 public:
  // The path is remembered by handle because an update is given the handle alone. Files opened
  // before this backend is in use are unknown to it.
  short Open(const std::string& hostPath, rm::Handle* handle) override {
    const short st = real_.Open(hostPath, handle);
    if (st == 0) paths_[*handle] = hostPath;
    return st;
  }
  short Close(rm::Handle handle) override {
    // A closed file holds no lock, so its handle leaves the set; otherwise it would still count
    // towards the files held at once.
    locked_.erase(handle);
    return real_.Close(handle);
  }
  short Reset() override {
    locked_.clear();
    return real_.Reset();
  }
  short Stat(rm::Handle handle, rm::FileStat* stat) override { return real_.Stat(handle, stat); }
  short Get(rm::Handle handle, rm::Seek seek, bool lock, std::span<char> key, std::span<char> record,
            int* length) override {
    const short st = real_.Get(handle, seek, lock, key, record, length);
    // Only a locking read that succeeded counts. The set holds handles, not records, so a second
    // locked read on the same file does not raise the number.
    if (lock && st == 0) {
      locked_.insert(handle);
      mostHeld = std::max(mostHeld, int(locked_.size()));
    }
    return st;
  }
  short Insert(rm::Handle handle, std::span<const char> record, std::span<char> key) override {
    return real_.Insert(handle, record, key);
  }
  short Update(rm::Handle handle, std::span<const char> record, std::span<char> key) override {
    // The refusal comes before the real engine is called, so the file is untouched and the handle
    // stays counted as locked until it is unlocked, closed or reset. The test for an empty path is
    // needed because every string ends with the empty one.
    if (!refusedPath.empty() && paths_[handle].ends_with(refusedPath)) return 18;  // the lock stays
    const short st = real_.Update(handle, record, key);
    // A successful update ends the lock in this count, so a caller that updates one file before
    // reading the next holds one at a time.
    if (st == 0) locked_.erase(handle);
    return st;
  }
  short Delete(rm::Handle handle) override { return real_.Delete(handle); }
  short Unlock(rm::Handle handle) override {
    locked_.erase(handle);
    return real_.Unlock(handle);
  }

  // The highest number reached since the start; nothing in the class lowers it, so a test sets it
  // to 0 before measuring again.
  int mostHeld = 0;
  std::string refusedPath;

 private:
  rm::SqliteBackend real_;
  std::map<rm::Handle, std::string> paths_;
  std::set<rm::Handle> locked_;
};

// Each test builds both files with Files(), books through Move() and compares the records then
// stored on disk. Tests that need lock counts or a refused update call CountLocks() first.
class StockUpdateTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    // The company code is the first part of both keys and must match the "001" in kArticleKey, or
    // the records are not found.
    LinkArea().companyCode = "001";
    // Group and code lengths equal to the full key widths, so nothing is cut unless a test sets
    // shorter ones.
    Company().articleGroupLength = 5;
    Company().articleIdentityLength = 20;  // the article code length
  }
  void TearDown() override {
    // Only a test that swapped the engine has to restore it. The files are closed first, while the
    // backend that gave out their handles is still in place.
    if (engine_) {
      BTRWRARD_CloseAll();
      rm::UseBackend(std::make_unique<rm::SqliteBackend>());
    }
    FrameTest::TearDown();
  }

  // Call this before Files(), so that the opens pass through the counting backend and their paths
  // are recorded. Ownership moves to the record manager; engine_ merely points at the installed
  // backend.
  LockCountingBackend& CountLocks() {
    auto backend = std::make_unique<LockCountingBackend>();
    engine_ = backend.get();
    rm::UseBackend(std::move(backend));
    return *engine_;
  }

  // Both files made anew with the records and opened on their channels.
  void Files(const QStringList& articles, const QStringList& identities) {
    // The files are closed before they are removed and created again, since a test may call this
    // once per case with the channels still open from the last one.
    BTRWRARD_CloseAll();
    for (const QString& path : {kArticlePath, kIdentityPath}) QFile::remove(ws->Host(path));
    ws->CreateDataFile(kArticlePath, kArticleRecordLength, kArticleRecordKeyLength, articles);
    ws->CreateDataFile(kIdentityPath, kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength, identities);
    // Starting at 9 makes a 0 proof that the open routine set the status. A failed ASSERT here
    // leaves only this helper, not the test that called it.
    short status = 9;
    DUQ_ATKL_Open(kArticleChannel, status);
    ASSERT_EQ(status, 0);
    DUQ_AVID_Open(kIdentityChannel, status);
    ASSERT_EQ(status, 0);
  }

  // The key is put at position 1 ahead of the caller's pairs, so a case lists just the fields it
  // is about. Another key can be given for tests of the key parts.
  static QString Article(const Puts& puts, const QString& key = kArticleKey) {
    Puts all{{1, key}};
    all.insert(all.end(), puts.begin(), puts.end());
    return RecordText(kArticleRecordLength, all);
  }
  static QString Identity(const Puts& puts, const QString& key = kIdentityKey) {
    Puts all{{1, key}};
    all.insert(all.end(), puts.begin(), puts.end());
    return RecordText(kArticleIdentityRecordLength, all);
  }

  // Books one movement on the two normal channels and returns the status. The defaults are the
  // unpadded parts of kArticleKey and kIdentityKey. The key parts are kept as the routine left
  // them, so a test can see whether they were normalised.
  short Move(QString quantity, const QString& signText, short type, QString group = "GRP", QString code = "BRADA",
             QString identity = "ID1") {
    QString sign = signText;
    short articleChannel = kArticleChannel;
    short identityChannel = kIdentityChannel;
    short status = 9;
    DUQDLALS_UpdateStock(quantity, group, code, identity, sign, type, articleChannel, identityChannel, status);
    lastGroup = group;
    lastCode = code;
    lastIdentity = identity;
    return status;
  }

  // The first stored record, or an empty text when the file has none, so a lost record fails the
  // comparison instead of ending the run.
  static QString StoredArticle() { return StoredRecords(kArticlePath).value(0); }
  static QString StoredIdentity() { return StoredRecords(kIdentityPath).value(0); }

  // True when another program can lock the record now.
  static bool Lockable(const QString& path, const QString& key) {
    BtrChannel peer;
    if (peer.Open(path) != 0) return false;
    // The peer tries a locked read through a channel of its own. The status is also non-zero when
    // the record does not exist, so true means both present and free, while false alone does not
    // prove a lock.
    const bool free = peer.Get(rm::kGetEqual + rm::kLockBias, ToCp1252(key)) == 0;
    peer.Close();
    return free;
  }

  QString lastGroup, lastCode, lastIdentity;

 private:
  LockCountingBackend* engine_ = nullptr;
};

// In the article, position 59 holds the identity length and 202 the number of decimals. Type 1
// uses the stock at 317. From type 2 the quantity is at 339 + 10 × (type − 2) and the counter at
// 379 + 4 × (type − 2): type 3 gives 349 and 383. The identity keeps the same order from 193 and
// 290. Type 0 changes the counter at 441, or 306 in the identity, and leaves the quantity alone.
TEST_F(StockUpdateTest, MovementsByTypeSignAndDecimals) {
  struct Case {
    const char* what;
    Puts article, identity;  // besides the keys
    const char* quantity;
    const char* sign;
    short type;
    Puts articleAfter, identityAfter;
  };
  // The sign steers quantity and counter alike, but only the counter is limited; a quantity may go
  // below zero, as 5.00 − 7.5 = −2.50. The limits apply to each record by itself: 9999 stays in
  // the article while the identity goes from 0 to 1. The decimals come from the article and are
  // used for the identity too. Blank fields count as 0.
  const Case cases[] = {
      {"type 1 adds to the stock, no counter",
       {{59, "3"}, {202, "0"}, {317, "         6"}, {441, "   5"}}, {{181, "         6"}, {306, "   5"}}, "4", "+", 1,
       {{317, "        10"}, {441, "   5"}}, {{181, "        10"}, {306, "   5"}}},
      {"type 0 only counts", {{59, "3"}, {317, "         6"}}, {{181, "         6"}}, "4", "+", 0,
       {{317, "         6"}, {441, "   1"}}, {{181, "         6"}, {306, "   1"}}},
      {"type 3 subtracts and counts down",
       {{59, "3"}, {349, "        10"}, {383, "  12"}}, {{203, "         8"}, {294, "   2"}}, "3", "-", 3,
       {{349, "         7"}, {383, "  11"}}, {{203, "         5"}, {294, "   1"}}},
      {"counters stay within 0 and 9999", {{59, "3"}, {379, "9999"}}, {{290, "   0"}}, "1", "+", 2,
       {{339, "         1"}, {379, "9999"}}, {{193, "         1"}, {290, "   1"}}},
      {"counter 0 counted down stays 0", {{59, "3"}, {391, "   0"}}, {{302, "    "}}, "1", "-", 5,
       {{369, "        -1"}, {391, "   0"}}, {{223, "        -1"}, {302, "   0"}}},
      {"two decimals", {{59, "3"}, {202, "2"}, {317, "     12.50"}}, {{181, "      5.00"}}, "3", "+", 1,
       {{317, "     15.50"}}, {{181, "      8.00"}}},
      {"two decimals below zero", {{59, "3"}, {202, "2"}, {359, "      5.00"}, {387, "   1"}},
       {{213, "      5.00"}}, "7.5", "-", 4, {{359, "     -2.50"}, {387, "   0"}}, {{213, "     -2.50"}}},
      {"blanks in the quantity are ignored", {{59, "3"}, {317, "         6"}}, {}, " 1 2", "+", 1,
       {{317, "        18"}}, {{181, "        12"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Files({Article(c.article)}, {Identity(c.identity)});
    EXPECT_EQ(Move(c.quantity, c.sign, c.type), 0);
    const QString article = StoredArticle();
    const QString identity = StoredIdentity();
    // Only the positions listed for the case are compared.
    for (const auto& [pos, text] : c.articleAfter) EXPECT_EQ(Cut(article, pos, text.size()), text) << pos;
    for (const auto& [pos, text] : c.identityAfter) EXPECT_EQ(Cut(identity, pos, text.size()), text) << pos;
    // The program's records are the ones written.
    EXPECT_EQ(DuqAtkl().image, article);
    EXPECT_EQ(DuqAvid().image, identity);
    EXPECT_TRUE(Shown().isEmpty());
  }
}

TEST_F(StockUpdateTest, ZeroQuantityReadsNothing) {
  Files({}, {});  // a read would report the missing article
  // Texts without a number count as zero too. The routine returns 0 before it normalises the key
  // parts, which is why the lower-case group and code come back as they were.
  for (const char* quantity : {"0", "", "   ", "abc", " 0.00"}) {
    EXPECT_EQ(Move(quantity, "+", 1, "grp", "brada"), 0) << quantity;
    EXPECT_EQ(lastGroup, "grp");
    EXPECT_EQ(lastCode, "brada");
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// Group and code are cut to the company's lengths, the identity to the length in the article
// record, so the article must be read before the identity key can be built. With 2 and 10, "grpx"
// becomes "GR" and "abcdefghijkl" becomes "ABCDEFGHIJ"; each is then padded to its key width. A
// length of 0 gives a blank part.
TEST_F(StockUpdateTest, KeyPartsAreCutToTheCompanyLengths) {
  struct Case {
    short groupLength, codeLength;
    const char* identityLength;
    const char* group, *code, *identity;
    QString groupKey, codeKey, identityKey;
  };
  const Case cases[] = {
      {5, 20, "3", "grp", "brada", "ab", "GRP  ", Fit("BRADA", 20), "AB   "},
      {5, 20, "2", "GRP", "BRADA", "ABCD", "GRP  ", Fit("BRADA", 20), "AB   "},
      {0, 20, "1", "GRP", "BRADA", "x", "     ", Fit("BRADA", 20), "X    "},
      {2, 10, "1", "grpx", "abcdefghijkl", "x", "GR   ", Fit("ABCDEFGHIJ", 20), "X    "},
      // Letters without a capital in the code page stay: the article is found as itself.
      {5, 20, "2", "grµ", "straße", "ßä", QString::fromUtf8("GRµ  "), Fit(QString::fromUtf8("STRAßE"), 20),
       QString::fromUtf8("ßÄ   ")},
      {5, 20, "2", "GRµ", "STRAßE", "ßÄ", QString::fromUtf8("GRµ  "), Fit(QString::fromUtf8("STRAßE"), 20),
       QString::fromUtf8("ßÄ   ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Company().articleGroupLength = c.groupLength;
    Company().articleIdentityLength = c.codeLength;
    const QString key = "001" + c.groupKey + c.codeKey;
    // The records are stored under the expected keys alone, so a part normalised otherwise would
    // end in a missing record.
    Files({Article({{59, c.identityLength}}, key)}, {Identity({}, key + c.identityKey)});
    EXPECT_EQ(Move("1", "+", 1, c.group, c.code, c.identity), 0);
    EXPECT_EQ(lastGroup, c.groupKey);
    EXPECT_EQ(lastCode, c.codeKey);
    EXPECT_EQ(lastIdentity, c.identityKey);
    EXPECT_EQ(Cut(StoredArticle(), 317, 10), "         1");
    EXPECT_EQ(Cut(StoredIdentity(), 181, 10), "         1");
    EXPECT_TRUE(Shown().isEmpty());
  }
}

TEST_F(StockUpdateTest, ArticleWithoutIdentitiesMovesAlone) {
  // A blank and a 0 both mean no identities. The identity file is empty, so an attempt to read it
  // would give a message and a failed status.
  for (const char* length : {" ", "0"}) {
    Files({Article({{59, length}})}, {});
    EXPECT_EQ(Move("2", "+", 1, "GRP", "BRADA", "abc"), 0);
    EXPECT_EQ(Cut(StoredArticle(), 317, 10), "         2");
    EXPECT_EQ(lastIdentity, "abc");  // no identity step
    EXPECT_TRUE(Shown().isEmpty());
  }
}

TEST_F(StockUpdateTest, BadTypeOrSignIsRefusedBeforeAnyRead) {
  Files({Article({{59, "3"}})}, {Identity({})});
  const QString pb = "\r\n\r\n";
  const QString head = QString::fromUtf8("Modulen DUQDLALS för LAGERANTAL får FELAKTIG parameter!");
  const struct {
    const char* sign;
    short type;
    QString text;
  } cases[] = {
      {"+", 6, head + pb + "Koden: +" + pb + "Typen: 6"},
      {"-", -1, head + pb + "Koden: -" + pb + "Typen:-1"},
      {"*", 1, head + pb + "Koden: *" + pb + "Typen: 1"},
  };
  for (const auto& c : cases) {
    // The messages of the previous case are dropped so that the count of one belongs to this case.
    dialogs::Clear();
    EXPECT_EQ(Move("1", c.sign, c.type, "grp"), 1);
    EXPECT_EQ(lastGroup, "grp");  // not normalised
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(Shown()[0].text, c.text);
  }
  EXPECT_EQ(StoredArticle(), Article({{59, "3"}}));
}

TEST_F(StockUpdateTest, StockBeyondItsFieldIsNotWritten) {
  // 9999999999 + 1 has eleven digits and the field holds ten. The identity starts blank and could
  // have taken the 1, yet it must stay unchanged as well, or the two records would no longer
  // agree.
  Files({Article({{59, "3"}, {317, "9999999999"}})}, {Identity({})});
  EXPECT_EQ(Move("1", "+", 1), 1);
  EXPECT_EQ(StoredArticle(), Article({{59, "3"}, {317, "9999999999"}}));
  EXPECT_EQ(StoredIdentity(), Identity({}));
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Modulen SPARHTDM för FORMATERING")));
  // The article was locked for the update that did not take place; the refusal has to let it go.
  EXPECT_TRUE(Lockable(kArticlePath, kArticleKey));
}

// The identity is missing: the article's movement is taken back, on the article as another
// workstation left it meanwhile, whose own movement stays.
TEST_F(StockUpdateTest, MissingIdentityTakesTheMovementBackFromTheArticle) {
  // The figures run 20 + 5 = 25 in the file, 125 after the other workstation's 100, and 120 when
  // the 5 is taken back. The counter goes from 4 to 5 and back to 4. Writing the old record back
  // instead would give 20 and lose the other movement.
  Files({Article({{59, "3"}, {339, "        20"}, {379, "   4"}})}, {});
  dialogs::SetHandler([](const ShownDialog& d) {
    if (!d.text.contains("SAKNAS")) return -1;
    BtrChannel other;  // another workstation books 100 while the message stands
    EXPECT_EQ(other.Open(kArticlePath), 0);
    // This locked read succeeds only if the program has released the article before it shows the
    // message.
    EXPECT_EQ(other.Get(rm::kGetEqual + rm::kLockBias, ToCp1252(kArticleKey)), 0);
    QByteArray record = other.Record();
    // Offset 338 counts from zero and is position 339 of the record.
    EXPECT_EQ(record.mid(338, 10), "        25");  // the movement is in the file
    record.replace(338, 10, "       125");
    EXPECT_EQ(other.Update(record), 0);
    other.Close();
    return -1;
  });
  EXPECT_EQ(Move("5", "+", 2), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  const QString article = StoredArticle();
  EXPECT_EQ(Cut(article, 339, 10), "       120");
  EXPECT_EQ(Cut(article, 379, 4), "   4");
  // The program's own record must hold the 120 as well, not the figure from before the other
  // workstation's update.
  EXPECT_EQ(DuqAtkl().image, article);
  EXPECT_TRUE(Lockable(kArticlePath, kArticleKey));
}

TEST_F(StockUpdateTest, RefusedIdentityUpdateTakesTheMovementBackHoldingOneLockAtATime) {
  LockCountingBackend& engine = CountLocks();
  // Only updates of the identity file are refused. The article is therefore already written when
  // the failure comes, and the movement has to be undone there.
  engine.refusedPath = "DUQ-AVID.BTR";
  const QString article = Article({{59, "3"}, {317, "         6"}});
  const QString identity = Identity({{181, "         6"}});
  Files({article}, {identity});
  EXPECT_EQ(Move("4", "-", 1), 1);
  EXPECT_EQ(StoredArticle(), article);
  EXPECT_EQ(StoredIdentity(), identity);
  // The article is released before the identity is locked, and the identity before the article is
  // locked again to take the movement back. Holding both at once would make this 2.
  EXPECT_EQ(engine.mostHeld, 1);
  ASSERT_EQ(Shown().size(), 1);  // the refused update
  EXPECT_EQ(Shown()[0].level, 3);
  engine.refusedPath.clear();
  EXPECT_TRUE(Lockable(kArticlePath, kArticleKey));
  EXPECT_TRUE(Lockable(kIdentityPath, kIdentityKey));

  // Without the fault the same movement goes through both, one lock at a time.
  engine.mostHeld = 0;
  EXPECT_EQ(Move("4", "-", 1), 0);
  EXPECT_EQ(Cut(StoredArticle(), 317, 10), "         2");
  EXPECT_EQ(Cut(StoredIdentity(), 181, 10), "         2");
  EXPECT_EQ(engine.mostHeld, 1);
}

TEST_F(StockUpdateTest, WrongChannelStopsTheProgram) {
  Files({Article({{59, "3"}})}, {Identity({})});
  QString quantity = "1", group = "GRP", code = "BRADA", identity = "ID1", sign = "+";
  short type = 1, articleChannel = kIdentityChannel, identityChannel = kIdentityChannel, status = 0;
  // Called directly because Move() sets the channels itself. Channel 16 is open, but on the
  // identity file, so the refusal depends on which file the channel belongs to. The status starts
  // at 0 so that the 1 must come from the routine.
  DUQDLALS_UpdateStock(quantity, group, code, identity, sign, type, articleChannel, identityChannel, status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kanal: 16 är FEL för DUQ-ATKL.BTR-registret!")))
      << Shown()[0].text.toStdString();
  EXPECT_EQ(StoredArticle(), Article({{59, "3"}}));
}

}  // namespace
