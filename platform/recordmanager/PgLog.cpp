#include "platform/recordmanager/PgLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/FileWrite.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/PgConnection.h"

namespace vek::rm {
namespace {

QString LogFile() { return HostPath(SystemDrive() + "\\WINNOLT\\SYSTEM\\VEKDB.LOG"); }
// One line a write in doubt: its transaction, since when, and its description.
QString DoubtFile() { return HostPath(SystemDrive() + "\\WINNOLT\\SYSTEM\\VEKDB.DBT"); }

QString Timestamp() { return Now().toString("yyyy-MM-dd HH:mm:ss"); }

void Log(const QString& text) {
  QFile log(LogFile());
  if (log.fileName().isEmpty() || !OpenForWriting(log, QIODevice::Append)) return;
  QString program = QCoreApplication::applicationName();
  if (program.isEmpty()) program = "vek";
  log.write(ToCp1252(Timestamp() + " " + program + ": " + text) + "\r\n");
}

}  // namespace

void LogConnectionFailure(const std::string& why) {
  // A workstation without its server tries again on every call: one line per reason and minute.
  static std::string lastReason;
  static std::chrono::steady_clock::time_point lastTime;
  const auto now = std::chrono::steady_clock::now();
  if (why == lastReason && now - lastTime < std::chrono::minutes(1)) return;
  lastReason = why;
  lastTime = now;
  Log("the database server cannot be reached: " + QString::fromStdString(why));
}

void LogTimeout(const std::string& conninfo, const std::string& call, std::chrono::milliseconds waited) {
  // All at once: a key or a connection string may hold a "%1" of its own.
  Log(QString("no answer in time: the %1 waited %2 s for the database server %3")
          .arg(QString::fromStdString(call), QString::number(double(waited.count()) / 1000, 'f', 1),
               QString::fromStdString(MaskPassword(conninfo, conninfo))));
}

std::string DescribeWrite(const char* what, const std::string& file, std::string_view key) {
  std::string text = std::string(what) + " " + file;
  if (key.empty()) return text;
  // Keys are text; a byte that is not is written as \xNN, and so is a quote.
  QString shown;
  for (const char c : key) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7f || b == '"' || b == '\\')
      shown += QString("\\x%1").arg(b, 2, 16, QChar('0'));
    else
      shown += FromCp1252Char(b);
  }
  return text + ", key \"" + shown.toStdString() + "\"";
}

namespace {

// The lock of VEKDB.DBT, a byte of a file beside it: byte 0 while the list is changed (an
// append, a rewrite), byte 1 while a program settles it. Open-file-description locks: they
// hold between the programs and the threads of a workstation, and go with a killed one.
class DoubtLock {
 public:
  DoubtLock() {
    const QByteArray path = QFile::encodeName(DoubtFile() + ".lck");
    if (!path.isEmpty()) fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  }
  ~DoubtLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  DoubtLock(const DoubtLock&) = delete;
  DoubtLock& operator=(const DoubtLock&) = delete;
  bool Take(int byte, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
      if (Set(byte, F_WRLCK)) return true;
      if (std::chrono::steady_clock::now() >= until) return false;
      ::usleep(500);
    }
  }
  void Give(int byte) { Set(byte, F_UNLCK); }

 private:
  bool Set(int byte, short type) {
    if (fd_ < 0) return false;
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = byte;
    l.l_len = 1;
    return ::fcntl(fd_, F_OFD_SETLK, &l) == 0;
  }
  int fd_ = -1;
};

// Holders keep the list's lock for a file operation only.
constexpr std::chrono::milliseconds kListWait{2000};
// An append waits this long for the lock even when its call has no time left.
constexpr std::chrono::milliseconds kLeastWait{50};

using Clock = std::chrono::steady_clock;

// How long a holder may wait for the list's lock until until (none: kListWait).
std::chrono::milliseconds WaitUntil(Clock::time_point until, std::chrono::milliseconds least = {}) {
  if (until == Clock::time_point{}) return kListWait;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
  return std::clamp(left, least, kListWait);
}

std::function<void()>& SettleHook() {
  static std::function<void()> hook;
  return hook;
}

// What became of a rewrite of the list: held (the new list, its folder synced), standing (the
// new list, but its folder's sync failed: a power loss may bring the old one back), or failed
// (the old list, as it was).
enum class Rewrite { kHeld, kStanding, kFailed };

// The list replaced whole (lines; none: removed) through the suite's whole-file writer, so
// that after any failure, a crash or a power loss it is the old list or the new one, never a
// part and never none while entries wait. Runs under the list's lock.
Rewrite ReplaceDoubts(const QByteArray& lines) {
  const QString list = DoubtFile();
  if (list.isEmpty()) return Rewrite::kFailed;
  if (lines.isEmpty()) {
    if (RemoveWhole(list) == 0) return Rewrite::kHeld;
    return QFile::exists(list) ? Rewrite::kFailed : Rewrite::kStanding;
  }
  WholeFile fresh(list);
  if (fresh.Open() && fresh.Write(lines) && fresh.Commit()) return Rewrite::kHeld;
  return fresh.Standing() ? Rewrite::kStanding : Rewrite::kFailed;
}

// The marks of writes that took effect whose entries a rewrite that may not hold took out of
// the list: they stay on their server until the list's folder has been synced, so that an old
// list a power loss brings back is still told the truth. Their server and mark.
struct Unheld {
  std::mutex mutex;
  std::vector<std::pair<std::string, std::string>> marks;
};
Unheld& UnheldMarks() {
  static Unheld unheld;
  return unheld;
}

// vek_marks keeps a mark 30 days (PgConnection); an entry older than this may have lost it.
constexpr int kMarkDays = 25;

QList<QByteArray> ReadDoubts() {
  QFile in(DoubtFile());
  if (!in.open(QIODevice::ReadOnly)) return {};
  QList<QByteArray> lines;
  for (QByteArray line : in.readAll().split('\n')) {
    line = line.trimmed();
    if (!line.isEmpty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace

void SetSettleHook(std::function<void()> hook) { SettleHook() = std::move(hook); }

bool DoubtsListed() {
  {
    Unheld& unheld = UnheldMarks();
    const std::lock_guard guard(unheld.mutex);
    if (!unheld.marks.empty()) return true;
  }
  return QFile::exists(DoubtFile());
}

void LogInDoubt(const std::string& write, const PgConnection::Doubt& doubt, Clock::time_point until) {
  const QString what = QString::fromStdString(write);
  const QString server = QString::fromStdString(doubt.server);
  Log(QString("in doubt: the server did not confirm in time whether this took effect and could not "
              "be asked: %1, transaction %2 on server %3").arg(what).arg(doubt.mark).arg(server));
  // Without the lock in time the line is still added: appended whole, it is lost only should a
  // rewrite run at that moment, which is what the lock is for. The call answers at until: its
  // holders keep it for a file operation only, so the wait is short.
  DoubtLock lock;
  const bool locked = lock.Take(0, WaitUntil(until, kLeastWait));
  QFile doubts(DoubtFile());
  if (!doubts.fileName().isEmpty() && OpenForWriting(doubts, QIODevice::Append))
    doubts.write(ToCp1252(QString("%1\t%2\t%3\t%4\t%5\t%6")
                              .arg(doubt.mark)
                              .arg(Timestamp(), what, server)
                              .arg(doubt.pid)
                              .arg(doubt.started)) +
                 "\r\n");
  doubts.close();
  if (locked) lock.Give(0);
}

bool SettleDoubts(PgConnection& db, Clock::time_point until) {
  if (!DoubtsListed()) return true;
  DoubtLock lock;
  // Another program of the workstation settling them now: they are its to log.
  if (!lock.Take(1, std::chrono::milliseconds(0))) return true;
  if (!lock.Take(0, WaitUntil(until))) return false;
  const QList<QByteArray> lines = ReadDoubts();
  lock.Give(0);
  if (SettleHook()) SettleHook()();
  QList<QByteArray> settled;
  // The marks of writes that took effect: dropped once the list no longer names them, so that
  // an entry a failed rewrite keeps is told the same again.
  std::vector<std::string> taken;
  bool through = true;
  for (const QByteArray& line : lines) {
    if (db.broken() || (until != Clock::time_point{} && Clock::now() >= until)) {
      through = false;
      break;
    }
    const QList<QByteArray> fields = line.split('\t');
    bool number = false;
    const long long id = fields.value(0).toLongLong(&number);
    if (!number || id <= 0) continue;
    QString outcome;
    if (fields.size() == 6) {
      // A write with its mark, on the server it names only.
      if (fields[3].toStdString() != db.server()) continue;
      bool ended = false;
      bool gone = false;
      if (db.EndSession(fields[4].toInt(), fields[5].toLongLong(), &ended, &gone) != 0 || !gone) {
        through = through && !db.broken();
        continue;  // it may still commit: asked again at the next connection
      }
      PgResult r;
      const std::string mark = fields[0].toStdString();
      if (db.Run({}, "SELECT count(*) FROM vek_marks WHERE mark = $1::bigint", {PgParam::Text(mark)}, &r) != 0) {
        through = false;
        continue;
      }
      const QDateTime since = QDateTime::fromString(QString::fromLatin1(fields[1]), "yyyy-MM-dd HH:mm:ss");
      if (r.int64(0, 0) > 0) {
        outcome = "it took effect";
        taken.push_back(mark);
      } else if (since.isValid() && since < Now().addDays(-kMarkDays)) {
        outcome = "the server no longer knows whether it took effect";
      } else {
        outcome = "it did not take effect";
      }
      Log(QString("settled: %1, transaction %2 on server %3, in doubt since %4: %5")
              .arg(FromCp1252(fields[2]), QString::fromLatin1(fields[0]), QString::fromLatin1(fields[3]),
                   QString::fromLatin1(fields[1]), outcome));
    } else if (fields.size() == 3) {
      // An entry of an older version: its transaction's id only.
      PgResult r;
      const short st = db.Run({}, "SELECT txid_status($1::bigint)", {PgParam::Text(fields[0].toStdString())}, &r);
      const std::string state = st == 0 && r.rows() == 1 && !r.null(0, 0) ? r.text(0, 0) : std::string();
      if (db.broken()) through = false;
      if (db.broken() || state == "in progress") continue;
      outcome = state == "committed" ? QString("it took effect")
                : state == "aborted" ? QString("it did not take effect")
                : st != 0 ? "the server cannot tell whether it took effect: " + QString::fromStdString(db.lastError())
                          : QString("the server no longer knows whether it took effect");
      Log(QString("settled: %1, transaction %2, in doubt since %3: %4")
              .arg(FromCp1252(fields[2]), QString::fromLatin1(fields[0]), QString::fromLatin1(fields[1]), outcome));
    } else {
      continue;
    }
    settled.push_back(line);
  }
  // The marks an earlier rewrite left for want of its folder's sync, of db's server.
  Unheld& unheld = UnheldMarks();
  std::vector<std::string> unheldHere;
  {
    const std::lock_guard guard(unheld.mutex);
    for (const auto& [server, mark] : unheld.marks)
      if (server == db.server()) unheldHere.push_back(mark);
  }
  Rewrite rewrite = Rewrite::kHeld;
  if (!settled.isEmpty()) {
    // What others appended meanwhile stays: the list is read again under its lock. Not
    // rewritten (no lock in time, a failed write): settled again next time, and logged twice.
    if (!lock.Take(0, WaitUntil(until, kLeastWait))) return false;
    QByteArray open;
    for (const QByteArray& line : ReadDoubts()) {
      if (!settled.contains(line)) open += line + "\r\n";
    }
    rewrite = ReplaceDoubts(open);
    lock.Give(0);
    if (rewrite == Rewrite::kFailed) return false;
  } else if (!unheldHere.empty() && SyncFolder(QFileInfo(DoubtFile()).path()) != 0) {
    rewrite = Rewrite::kStanding;
  }
  // The list without the entries is the list now, but may not hold: their marks stay, and
  // the next settle syncs its folder again before they go.
  if (rewrite == Rewrite::kStanding) {
    const std::lock_guard guard(unheld.mutex);
    for (const std::string& mark : taken) unheld.marks.emplace_back(db.server(), mark);
    return false;
  }
  // The list held: the marks of what it no longer names go.
  {
    const std::lock_guard guard(unheld.mutex);
    std::erase_if(unheld.marks, [&](const std::pair<std::string, std::string>& m) {
      return m.first == db.server() && std::find(unheldHere.begin(), unheldHere.end(), m.second) != unheldHere.end();
    });
  }
  taken.insert(taken.end(), unheldHere.begin(), unheldHere.end());
  PgResult r;
  for (const std::string& mark : taken)
    if (db.Run({}, "DELETE FROM vek_marks WHERE mark = $1::bigint", {PgParam::Text(mark)}, &r) != 0) break;
  return through;
}



}  // namespace vek::rm
