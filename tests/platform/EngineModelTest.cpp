// The engine against a model: thousands of random calls on two open files of one data file
// (inserts, updates, deletes, plain and locked gets, unlocks, reopening) compared call for call
// with what an in-memory map says they must answer. Keys hold blanks and bytes of 0x80 and
// above. Runs for every engine setup and several record and key lengths; the run is seeded
// and repeats exactly with the printed seed.
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>

#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/SqliteBackend.h"
#include "tests/platform/BtrChannel.h"
#include "tests/platform/EngineSetups.h"
#include "tests/platform/Seed.h"
#include "tests/support/Workstation.h"

namespace vek {
namespace {

using test::BtrChannel;
using test::EngineSetup;
namespace st = rm::status;

struct Shape {
  int recordLength;
  int keyLength;
};
void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.recordLength << "x" << shape.keyLength; }
const Shape kShapes[] = {{12, 2}, {6, 6}, {60, 8}, {2000, 40}};
constexpr int kSteps = 3000;
constexpr int kChannels = 2;

// What the engine must hold and answer. std::string orders by unsigned bytes, as key 0 does.
class Model {
 public:
  struct Stored {
    std::string record;
    long version;
  };
  struct Channel {
    std::optional<std::string> current;  // the key Update and Delete act on
    long currentVersion = 0;
    std::optional<std::string> locked;
  };

  // writtenAsItStandsKeeps: an update that writes the bytes the record holds leaves it as
  // others read it (the local files write nothing then), so that their updates still go in.
  Model(int keyLength, bool writtenAsItStandsKeeps)
      : keyLength_(keyLength), writtenAsItStandsKeeps_(writtenAsItStandsKeeps) {}

  std::string KeyOf(const std::string& record) const { return record.substr(0, size_t(keyLength_)); }

  // The record a get finds, or its status (4 or 9).
  std::pair<short, std::string> Find(rm::Seek seek, const std::string& key) const {
    std::map<std::string, Stored>::const_iterator it;
    switch (seek) {
      case rm::Seek::kEqual:
        it = records.find(key);
        return it == records.end() ? std::pair<short, std::string>{st::kKeyNotFound, {}}
                                   : std::pair<short, std::string>{st::kOk, it->first};
      case rm::Seek::kGreater:
        it = records.upper_bound(key);
        return it == records.end() ? std::pair<short, std::string>{st::kEndOfFile, {}}
                                   : std::pair<short, std::string>{st::kOk, it->first};
      case rm::Seek::kLess:
        it = records.lower_bound(key);
        if (it == records.begin()) return {st::kEndOfFile, {}};
        return {st::kOk, std::prev(it)->first};
    }
    return {st::kIoError, {}};
  }

  bool LockedByOther(int channel, const std::string& key) const {
    for (int c = 0; c < kChannels; ++c)
      if (c != channel && channels[c].locked == key) return true;
    return false;
  }

  short Get(int c, rm::Seek seek, bool lock, const std::string& key, std::string* found) {
    Channel& ch = channels[c];
    if (!lock) {
      const auto [status, foundKey] = Find(seek, key);
      if (status == st::kOk) Current(ch, foundKey, found);
      return status;
    }
    if (seek == rm::Seek::kEqual) {
      // The key is locked before the read.
      if (ch.locked != key && LockedByOther(c, key)) return st::kRecordLocked;
      const auto [status, foundKey] = Find(seek, key);
      if (status != st::kOk) return status;
      ch.locked = foundKey;
      Current(ch, foundKey, found);
      return st::kOk;
    }
    const auto [status, foundKey] = Find(seek, key);
    if (status != st::kOk) return status;
    if (ch.locked != foundKey && LockedByOther(c, foundKey)) return st::kRecordLocked;
    ch.locked = foundKey;
    Current(ch, foundKey, found);
    return st::kOk;
  }

  short Insert(int c, const std::string& record) {
    const std::string key = KeyOf(record);
    if (records.contains(key)) return st::kDuplicateKey;
    records[key] = {record, ++versions_};
    channels[c].current = key;
    channels[c].currentVersion = versions_;
    return st::kOk;
  }

  // Update (record given) or delete (none) of the current record, under its lock: this
  // channel's own, which a done write ends, or one taken for the write alone.
  short Write(int c, const std::optional<std::string>& record) {
    Channel& ch = channels[c];
    if (!ch.current || (record && KeyOf(*record) != *ch.current)) return st::kNoCurrentRecord;
    const std::string key = *ch.current;
    const bool own = ch.locked == key;
    if (!own && LockedByOther(c, key)) return st::kRecordLocked;
    const auto it = records.find(key);
    if (it == records.end() || it->second.version != ch.currentVersion) return st::kConflict;
    if (record) {
      // Bytes that already stand may be no write: the version stays what every channel read.
      if (!writtenAsItStandsKeeps_ || it->second.record != *record) {
        it->second = {*record, ++versions_};
        ch.currentVersion = versions_;
      }
    } else {
      records.erase(it);
      ch.current.reset();
    }
    if (own) ch.locked.reset();
    return st::kOk;
  }

  void Unlock(int c) { channels[c].locked.reset(); }
  void Reopen(int c) { channels[c] = Channel(); }

  std::map<std::string, Stored> records;
  std::array<Channel, kChannels> channels;

 private:
  void Current(Channel& ch, const std::string& key, std::string* found) {
    const Stored& s = records.at(key);
    ch.current = key;
    ch.currentVersion = s.version;
    *found = s.record;
  }

  int keyLength_;
  bool writtenAsItStandsKeeps_;
  long versions_ = 0;
};

std::string Bytes(const QByteArray& a) { return a.toStdString(); }
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

std::string Visible(const std::string& bytes) {
  std::ostringstream out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7f && c != '\\') out << c;
    else out << "\\x" << std::hex << int(c) << std::dec;
  }
  return out.str();
}

class EngineModel : public ::testing::TestWithParam<std::tuple<EngineSetup, Shape>> {
 protected:
  void SetUp() override {
    const EngineSetup& setup = std::get<0>(GetParam());
    if (const QString why = setup.unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    rm::UseBackend(setup.make());
  }
  void TearDown() override { rm::UseBackend(std::make_unique<rm::SqliteBackend>()); }

  test::Workstation ws_;
};

TEST_P(EngineModel, RandomCallsAnswerAsTheModelSays) {
  const auto& [setup, shape] = GetParam();
  const unsigned seed = test::TestSeed();
  std::mt19937 random(seed);
  const auto pick = [&](int n) { return int(random() % unsigned(n)); };
  const QString path = test::Workstation::DataPath("\\SYS\\SYS-MODL.BTR");
  QString error;
  ASSERT_TRUE(setup.create(path, shape.recordLength, shape.keyLength, &error)) << error.toStdString();

  // Keys from a small pool, so that calls meet each other's records: blanks, letters,
  // bytes of 0x80 and above and NUL, a short key padded with blanks.
  const std::string alphabet = std::string(" AZaz\x80\xC4\xC5\xD6\xFF", 10) + '\0';
  std::vector<std::string> pool;
  for (int i = 0; i < 40; ++i) {
    std::string key(size_t(shape.keyLength), ' ');
    const int length = 1 + pick(shape.keyLength);
    for (int j = 0; j < length; ++j) key[size_t(j)] = alphabet[size_t(pick(int(alphabet.size())))];
    pool.push_back(key);
  }
  Model model(shape.keyLength, setup.name == "Sqlite");
  // A third of the time the key the other open file is on, so that the two meet: locks
  // held against each other, records changed under each other.
  const auto someKey = [&](int channel) {
    const Model::Channel& other = model.channels[size_t((channel + 1) % kChannels)];
    const std::optional<std::string>& near = pick(2) ? other.current : other.locked;
    if (near && pick(3) == 0) return *near;
    if (pick(5) > 0) return pool[size_t(pick(int(pool.size())))];
    std::string key(size_t(shape.keyLength), '\0');  // anywhere between the records
    for (char& c : key) c = alphabet[size_t(pick(int(alphabet.size())))];
    return key;
  };
  const auto recordFor = [&](const std::string& key) {
    std::string record = key;
    while (record.size() < size_t(shape.recordLength)) record += char(random());
    return record;
  };

  std::array<BtrChannel, kChannels> channels;
  for (BtrChannel& ch : channels) ASSERT_EQ(ch.Open(path), 0);

  std::string done;  // the calls so far, for the failure report
  for (int step = 0; step < kSteps; ++step) {
    const int c = pick(kChannels);
    BtrChannel& ch = channels[size_t(c)];
    std::string what;
    short expected = 0;
    short actual = 0;
    std::string expectedRecord;
    bool compareRecord = false;

    const int op = pick(100);
    if (op < 20) {
      const std::string record = recordFor(someKey(c));
      what = "insert " + Visible(model.KeyOf(record));
      expected = model.Insert(c, record);
      actual = ch.Insert(Bytes(record));
    } else if (op < 60) {
      const rm::Seek seek = rm::Seek(pick(3));
      const bool lock = pick(2) == 1;
      const std::string key = someKey(c);
      const short code = seek == rm::Seek::kEqual ? rm::kGetEqual : seek == rm::Seek::kGreater ? rm::kGetGreater : rm::kGetLess;
      what = "get " + std::to_string(code) + (lock ? " locked " : " ") + Visible(key);
      expected = model.Get(c, seek, lock, key, &expectedRecord);
      actual = ch.Get(short(code + (lock ? rm::kLockBias : 0)), Bytes(key));
      compareRecord = expected == 0;
    } else if (op < 78) {
      // Mostly the current record rewritten; now and then a record under another key.
      const std::optional<std::string>& current = model.channels[size_t(c)].current;
      const std::string key = current && pick(8) > 0 ? *current : someKey(c);
      const std::string record = recordFor(key);
      what = "update " + Visible(key);
      expected = model.Write(c, record);
      actual = ch.Update(Bytes(record));
    } else if (op < 90) {
      what = "delete";
      expected = model.Write(c, std::nullopt);
      actual = ch.Delete();
    } else if (op < 96) {
      what = "unlock";
      model.Unlock(c);
      actual = ch.Unlock();
    } else {
      what = "close and open";
      model.Reopen(c);
      actual = ch.Close();
      if (actual == 0) actual = ch.Open(path);
    }
    done += std::to_string(step) + " file " + std::to_string(c) + ": " + what + " -> " + std::to_string(expected) + "\n";
    if (done.size() > 4000) done.erase(0, done.find('\n', done.size() - 3000) + 1);
    const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ", file " +
                              std::to_string(c) + ": " + what + "\nthe calls before:\n" + done;
    ASSERT_EQ(actual, expected) << where;
    if (compareRecord) {
      ASSERT_EQ(Visible(Bytes(ch.Record())), Visible(expectedRecord)) << where;
      ASSERT_EQ(Visible(Bytes(ch.Key())), Visible(model.KeyOf(expectedRecord))) << where;
    }
  }

  // At the end the file holds exactly the model's records, in key order, seen from a third
  // open file.
  BtrChannel reader;
  ASSERT_EQ(reader.Open(path), 0);
  std::vector<std::string> stored;
  QByteArray key(shape.keyLength, '\0');
  if (reader.Get(rm::kGetEqual, key) == 0) stored.push_back(Bytes(reader.Record()));
  while (reader.Get(rm::kGetGreater, key) == 0) {
    stored.push_back(Bytes(reader.Record()));
    key = reader.Key();
  }
  std::vector<std::string> expected;
  for (const auto& [key, s] : model.records) expected.push_back(s.record);
  EXPECT_EQ(stored.size(), expected.size()) << "seed " << seed;
  EXPECT_TRUE(stored == expected) << "seed " << seed;
  QByteArray stat;
  ASSERT_EQ(reader.Stat(&stat), 0);
  EXPECT_EQ(qint64(uchar(stat[6]) | uchar(stat[7]) << 8 | uchar(stat[8]) << 16 | uchar(stat[9]) << 24),
            qint64(model.records.size()));
}

std::string RunName(const ::testing::TestParamInfo<std::tuple<EngineSetup, Shape>>& info) {
  const auto& [setup, shape] = info.param;
  return setup.name + "_" + std::to_string(shape.recordLength) + "x" + std::to_string(shape.keyLength);
}

INSTANTIATE_TEST_SUITE_P(Engines, EngineModel,
                         ::testing::Combine(::testing::ValuesIn(test::EngineSetups()), ::testing::ValuesIn(kShapes)),
                         RunName);

}  // namespace
}  // namespace vek
