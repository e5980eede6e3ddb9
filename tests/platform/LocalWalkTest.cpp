// A walk through a local file steps on from where it stood, and a write between two of its
// steps, by the walking open file, by another open file of this process or by another
// process, shows at the very next step, as a search from the key shows it.
#include <gtest/gtest.h>

#include <QFileInfo>

#include <functional>

#include "tests/platform/BtrChannel.h"
#include "tests/platform/Peer.h"
#include "tests/support/Workstation.h"

namespace vek {
namespace {

using test::BtrChannel;
constexpr int kRecords = 60;  // keys K000, K002 ... K118: the odd numbers lie between them
// Far enough into the walk that the records beyond the position were read ahead.
constexpr int kSteps = 11;

QByteArray KeyOf(int n) { return "K" + QByteArray::number(n).rightJustified(3, '0'); }

enum class Writer { kWalkingFile, kOtherFile, kOtherProcess };

struct Case {
  const char* what;
  bool forward;
  char write;  // 'i' insert, 'u' update, 'd' delete
  int written;  // the key's number
  int steps;    // steps after the write
  int answer;   // the number of the last step's key
  const char* text;
};

// The walk stands on K020 going forward and on K098 going back.
const Case kCases[] = {
    {"an insert just after the position", true, 'i', 21, 1, 21, "new"},
    {"the next record deleted", true, 'd', 22, 1, 24, "r"},
    {"the next record updated", true, 'u', 22, 1, 22, "changed"},
    {"the record the walk stands on deleted", true, 'd', 20, 1, 22, "r"},
    {"a record further on updated", true, 'u', 26, 3, 26, "changed"},
    {"an insert just before the position, going back", false, 'i', 97, 1, 97, "new"},
    {"the previous record deleted, going back", false, 'd', 96, 1, 94, "r"},
    {"the previous record updated, going back", false, 'u', 96, 1, 96, "changed"},
};

class LocalWalk : public ::testing::Test {
 protected:
  void TearDown() override { BtrChannel().Call(rm::kReset); }

  // A file of its own for each case, so that none inherits another's writes.
  QString NewFile() {
    const QString path = test::Workstation::DataPath(QString("\\WLK\\WLK-%1.BTR").arg(serial_++, 4, 10, QChar('0')));
    QStringList records;
    for (int i = 0; i < kRecords; ++i) records << KeyOf(2 * i) + " r";
    ws_.CreateDataFile(path, 20, 4, records);
    return path;
  }

  test::Workstation ws_;
  int serial_ = 0;
};

TEST_F(LocalWalk, AWriteBetweenTwoStepsShowsAtTheNextStep) {
  test::Peer peer;
  for (const Writer writer : {Writer::kWalkingFile, Writer::kOtherFile, Writer::kOtherProcess}) {
    for (const Case& c : kCases) {
      const char* by = writer == Writer::kWalkingFile ? "the walking open file"
                       : writer == Writer::kOtherFile ? "another open file"
                                                      : "another process";
      SCOPED_TRACE(std::string(c.what) + ", by " + by);
      const QString path = NewFile();
      BtrChannel walker;
      BtrChannel other;
      ASSERT_EQ(walker.Open(path), 0);
      ASSERT_EQ(other.Open(path), 0);
      ASSERT_EQ(peer.Status("open " + ws_.Host(path).toLocal8Bit()), 0);

      const short op = c.forward ? rm::kGetGreater : rm::kGetLess;
      QByteArray key = c.forward ? QByteArray(4, '\0') : QByteArray("K999");
      for (int i = 0; i < kSteps; ++i) {
        ASSERT_EQ(walker.Get(op, key), 0);
        key = walker.Key();
      }
      ASSERT_EQ(key, KeyOf(c.forward ? 20 : 98));

      const QByteArray target = KeyOf(c.written);
      const QByteArray record = target + (c.write == 'i' ? " new" : " changed");
      if (writer == Writer::kOtherProcess) {
        if (c.write != 'i') {
          ASSERT_EQ(peer.Status("get 5 " + target), 0);
        }
        const QByteArray command = c.write == 'i' ? "insert " : c.write == 'u' ? "update " : "delete";
        ASSERT_EQ(peer.Status(command + (c.write == 'd' ? QByteArray() : record)), 0);
      } else {
        BtrChannel& ch = writer == Writer::kWalkingFile ? walker : other;
        if (c.write != 'i') {
          ASSERT_EQ(ch.Get(rm::kGetEqual, target), 0);
        }
        const short st = c.write == 'i'   ? ch.Insert(ch.Padded(record))
                         : c.write == 'u' ? ch.Update(ch.Padded(record))
                                          : ch.Delete();
        ASSERT_EQ(st, 0);
      }

      for (int i = 0; i < c.steps; ++i) {
        ASSERT_EQ(walker.Get(op, key), 0);
        key = walker.Key();
      }
      EXPECT_EQ(key, KeyOf(c.answer));
      EXPECT_EQ(walker.Record().mid(5).trimmed(), QByteArray(c.text));
      // The record answered is the file's as it stands: a write of it is no conflict.
      EXPECT_EQ(walker.Update(walker.Padded(key + " walked")), 0);
      ASSERT_EQ(peer.Status("close"), 0);
    }
  }
}

// A walk reads the pages its records lie on: a record that spilled onto a page of its own would
// cost a page a record. Records of every length up to the buffer's lie on their pages whole, so
// a file holds little more than its records.
TEST(LocalFileSize, AFileOfLongRecordsHoldsLittleMoreThanItsRecords) {
  test::Workstation ws;
  const auto key = [](int i) { return QByteArray::number(i).rightJustified(5, '0'); };
  for (const int length : {100, 506, 762, 999, 1024}) {
    SCOPED_TRACE(length);
    const QString path = test::Workstation::DataPath(QString("\\WLK\\SIZE-%1.BTR").arg(length));
    constexpr int kMany = 2000;
    QStringList records;
    for (int i = 0; i < kMany; ++i) records << key(i) + QByteArray(length - 5, 'x');
    ws.CreateDataFile(path, length, 5, records);
    const qint64 bytes = QFileInfo(ws.Host(path)).size();
    EXPECT_LT(bytes, qint64(kMany) * length * 3 / 2) << bytes << " bytes on the disk";
    BtrChannel ch;
    ASSERT_EQ(ch.Open(path), 0);
    ASSERT_EQ(ch.Get(rm::kGetLess, "99999"), 0);
    EXPECT_EQ(ch.Key(), key(kMany - 1));
    EXPECT_EQ(ch.Record(), key(kMany - 1) + QByteArray(length - 5, 'x'));
  }
}

}  // namespace
}  // namespace vek
