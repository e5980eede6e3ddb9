// What the server backend keeps of a table: every answer it gives from what it knows is the
// server's answer, whatever mix of reads, batches, writes and change notices came before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "platform/recordmanager/PgCopies.h"
#include "platform/recordmanager/PgCopy.h"
#include "tests/platform/Seed.h"

namespace vek {
namespace {

using rm::PgCopy;

// The server's table: keys of two letters from a small alphabet, so searches meet often.
struct Server {
  std::map<std::string, std::string> rows;
  std::vector<PgCopy::Record> Batch(const std::string& key, bool greater, bool equalToo, size_t n) const {
    std::vector<PgCopy::Record> out;
    if (greater) {
      for (auto it = equalToo ? rows.lower_bound(key) : rows.upper_bound(key); it != rows.end() && out.size() < n; ++it)
        out.push_back({it->first, it->second, 0});
    } else {
      for (auto it = rows.lower_bound(key); it != rows.begin() && out.size() < n;) {
        --it;
        out.push_back({it->first, it->second, 0});
      }
    }
    return out;
  }
};

// The copies' bounds: none; so few bytes a table that it keeps a handful of keys; two tables
// sharing a process's bytes that hold a handful of keys between them.
struct Bounds {
  const char* what;
  size_t table;
  size_t process;
  int known;  // answers known over the runs, at least
};

TEST(PgCopy, WhatItKnowsIsWhatTheServerHoldsWhateverItLetGo) {
  const unsigned seed = test::TestSeed();
  SCOPED_TRACE("VEK_TEST_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  const auto pick = [&](int n) { return int(random() % unsigned(n)); };
  const auto key = [&] { return std::string{char('a' + pick(6)), char('a' + pick(6))}; };
  const Bounds cases[] = {
      {"unbounded", SIZE_MAX, SIZE_MAX, 500},
      {"a few keys a table", 1200, SIZE_MAX, 200},
      {"a few keys in all", SIZE_MAX, 2000, 200},
  };
  for (const Bounds& bounds : cases) {
    SCOPED_TRACE(bounds.what);
    for (int run = 0; run < 50; ++run) {
      PgCopy::Budget budget(bounds.process);
      struct Side {
        Server server;
        PgCopy copy;
      };
      Side sides[2] = {{{}, PgCopy(bounds.table, &budget)}, {{}, PgCopy(bounds.table, &budget)}};
      for (Side& side : sides) {
        for (int i = 0; i < 12; ++i) side.server.rows[key()] = "r";
      }
      int known = 0;
      for (int step = 0; step < 2000; ++step) {
        Side& side = sides[pick(2)];
        Server& server = side.server;
        PgCopy& copy = side.copy;
        const std::string k = key();
        switch (pick(8)) {
          case 0: {  // a write here: the copy is told at once
            if (pick(2)) {
              server.rows[k] = std::to_string(step);
              copy.Put({k, std::to_string(step), 0});
            } else {
              server.rows.erase(k);
              copy.PutNone(k);
            }
            break;
          }
          case 1: {  // a write elsewhere: its notice names the key
            if (pick(2)) server.rows[k] = "x" + std::to_string(step);
            else server.rows.erase(k);
            copy.Forget(k);
            break;
          }
          case 2: {  // a batch after k, or from k on
            const bool equalToo = pick(2);
            const size_t n = size_t(1 + pick(5));
            auto rows = server.Batch(k, true, equalToo, n);
            copy.PutGreater(k, rows, rows.size() < n, equalToo);
            break;
          }
          case 3: {  // a batch before k
            const size_t n = size_t(1 + pick(5));
            auto rows = server.Batch(k, false, false, n);
            copy.PutLess(k, rows, rows.size() < n);
            break;
          }
          case 4: {  // a single record read by key or by a search
            const auto it = server.rows.find(k);
            if (it != server.rows.end()) copy.Put({k, it->second, 0}, pick(2));
            else copy.PutNone(k);
            break;
          }
          default: {  // the reads: known answers must be the server's
            PgCopy::Found found;
            const auto equal = copy.Equal(k, &found);
            const auto it = server.rows.find(k);
            if (equal == PgCopy::Known::kRecord) {
              ASSERT_NE(it, server.rows.end()) << "equal " << k;
              EXPECT_EQ(found.rest, it->second) << "equal " << k;
            }
            if (equal == PgCopy::Known::kNone) ASSERT_EQ(it, server.rows.end()) << "equal " << k;
            const auto after = server.rows.upper_bound(k);
            const auto greater = copy.Greater(k, &found);
            if (greater == PgCopy::Known::kRecord) {
              ASSERT_NE(after, server.rows.end()) << "greater " << k;
              EXPECT_EQ(found.key, after->first) << "greater " << k;
              EXPECT_EQ(found.rest, after->second) << "greater " << k;
              // And on from there, as a walk steps.
              const std::string from(found.key);
              const auto next = std::next(after);
              const auto onwards = copy.Greater(from, &found);
              if (onwards == PgCopy::Known::kRecord) {
                ASSERT_NE(next, server.rows.end()) << "greater again " << from;
                EXPECT_EQ(found.key, next->first) << "greater again " << from;
              }
              if (onwards == PgCopy::Known::kNone) EXPECT_EQ(next, server.rows.end()) << "greater again " << from;
            }
            if (greater == PgCopy::Known::kNone) EXPECT_EQ(after, server.rows.end()) << "greater " << k;
            const auto before = server.rows.lower_bound(k);
            const auto less = copy.Less(k, &found);
            if (less == PgCopy::Known::kRecord) {
              ASSERT_NE(before, server.rows.begin()) << "less " << k;
              EXPECT_EQ(found.key, std::prev(before)->first) << "less " << k;
              EXPECT_EQ(found.rest, std::prev(before)->second) << "less " << k;
            }
            if (less == PgCopy::Known::kNone) EXPECT_EQ(before, server.rows.begin()) << "less " << k;
            known += (equal != PgCopy::Known::kUnknown) + (greater != PgCopy::Known::kUnknown) +
                     (less != PgCopy::Known::kUnknown);
          }
        }
        ASSERT_LE(copy.bytes(), bounds.table);
        ASSERT_LE(budget.bytes(), bounds.process);
        ASSERT_EQ(budget.bytes(), sides[0].copy.bytes() + sides[1].copy.bytes());
        if (HasFatalFailure()) return;
      }
      EXPECT_GT(known, bounds.known) << "the copy answers often enough to be tested";
    }
  }
}

// A walk over far more records than a copy holds, as the backend walks (batches as PgReadAhead
// sizes them, put where the copy could not answer): the copy stays within its bytes, every
// step answers the next record, and the batches are not let go before the walk got to them.
TEST(PgCopies, ALongWalkKeepsTheCopyWithinItsBytes) {
  constexpr std::uint32_t kTable = 5;
  constexpr size_t kRecordLength = 100;
  constexpr int kRecords = 100000;
  const rm::PgCopies::Limits before = rm::PgCopies::limits();
  rm::PgCopies::SetLimits({1 << 20, 4 << 20});
  Server server;
  for (int i = 0; i < kRecords; ++i) {
    char k[11];
    std::snprintf(k, sizeof k, "K%09d", i);
    server.rows[k] = std::string(kRecordLength - 10, char('a' + i % 26));
  }
  {
    rm::PgCopies copies;
    copies.Opened(kTable);
    copies.ForRead(kTable);  // the first read is not kept
    rm::PgReadAhead ahead;
    std::string k(10, '\0');
    int batches = 0;
    size_t most = 0;
    for (auto it = server.rows.begin(); it != server.rows.end(); ++it) {
      PgCopy* copy = copies.ForRead(kTable);
      ASSERT_NE(copy, nullptr);
      PgCopy::Found found;
      if (copy->Greater(k, &found) != PgCopy::Known::kRecord) {
        const size_t n = size_t(ahead.Next(rm::Seek::kGreater, k, kRecordLength));
        auto rows = server.Batch(k, true, false, n);
        ++batches;
        ahead.Came(rm::Seek::kGreater, rows.back().key);
        copy->PutGreater(k, rows, rows.size() < n, false);
        ASSERT_EQ(copy->Greater(k, &found), PgCopy::Known::kRecord) << "the batch just come, at " << k;
      } else {
        ahead.Served();
      }
      ASSERT_EQ(found.key, it->first);
      ASSERT_EQ(found.rest, it->second);
      k = it->first;
      most = std::max(most, copies.bytes());
    }
    EXPECT_LE(most, size_t(1) << 20);
    EXPECT_GT(most, size_t(1) << 19) << "the copy is used up to its bytes";
    EXPECT_LT(batches, kRecords / 1024 + 10) << "batches as large as they may grow, each asked for once";
  }
  rm::PgCopies::SetLimits(before);
}

// The notices one call takes, in however many takings: another session's notice forgets its
// key, one of this session's is skipped, and more than 20,000 in one call forget everything.
TEST(PgCopies, AFloodIsCountedOverEverythingOneCallTakes) {
  constexpr std::uint32_t kTable = 77;
  constexpr int kOwn = 10;
  rm::PgCopies copies;
  copies.Opened(kTable);
  ASSERT_EQ(copies.ForRead(kTable), nullptr) << "the first read is not kept";
  PgCopy* copy = copies.ForRead(kTable);
  ASSERT_NE(copy, nullptr);
  const auto known = [&](const std::string& key) {
    PgCopy::Found found;
    return copy->Equal(key, &found) == PgCopy::Known::kRecord;
  };
  const auto notices = [](int n, int pid, const std::string& hex) {
    return std::vector<rm::PgConnection::Notice>(size_t(n), {pid, std::to_string(kTable) + " " + hex});
  };
  copy->Put({"ab", "r", 0});
  copy->Put({"cd", "r", 0});
  copies.StartCall();
  copies.Apply(notices(1, kOwn, "6162"), kOwn);
  EXPECT_TRUE(known("ab")) << "this session's own notice";
  copies.Apply(notices(1, kOwn + 1, "6162"), kOwn);
  EXPECT_FALSE(known("ab")) << "another session's";
  EXPECT_TRUE(known("cd"));
  copies.StartCall();
  copies.Apply(notices(15000, kOwn + 1, "7a7a"), kOwn);
  EXPECT_TRUE(known("cd")) << "15,000 in a call";
  copies.StartCall();
  copies.Apply(notices(15000, kOwn + 1, "7a7a"), kOwn);
  copies.Apply(notices(6000, kOwn + 1, "7a7a"), kOwn);
  EXPECT_FALSE(known("cd")) << "21,000 in a call, taken in two";
}

}  // namespace
}  // namespace vek
