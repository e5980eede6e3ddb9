#include "platform/recordmanager/PgLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>

#include <chrono>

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

void LogInDoubt(const std::string& write, std::int64_t txid) {
  const QString what = QString::fromStdString(write);
  Log(QString("in doubt: the server did not confirm in time whether this took effect and could not "
              "be asked: %1, transaction %2").arg(what).arg(txid));
  QLockFile lock(DoubtFile() + ".lck");
  lock.tryLock(std::chrono::milliseconds(50));  // appending whole lines is safe without it too
  QFile doubts(DoubtFile());
  if (doubts.fileName().isEmpty() || !OpenForWriting(doubts, QIODevice::Append)) return;
  doubts.write(ToCp1252(QString("%1\t%2\t%3").arg(txid).arg(Timestamp(), what)) + "\r\n");
}

void SettleDoubts(PgConnection& db) {
  if (!QFile::exists(DoubtFile())) return;
  // Another program of the workstation settling them now: they are its to log.
  QLockFile lock(DoubtFile() + ".lck");
  if (!lock.tryLock(std::chrono::milliseconds(0))) return;
  QFile in(DoubtFile());
  if (!in.open(QIODevice::ReadOnly)) return;
  const QList<QByteArray> lines = in.readAll().split('\n');
  in.close();
  QByteArray open;
  for (QByteArray line : lines) {
    line = line.trimmed();
    const QList<QByteArray> fields = line.split('\t');
    bool number = false;
    if (fields.size() != 3 || fields[0].toLongLong(&number) <= 0 || !number) continue;
    PgResult r;
    const short st = db.Run({}, "SELECT txid_status($1::bigint)", {PgParam::Text(fields[0].toStdString())}, &r);
    const std::string state = st == 0 && r.rows() == 1 && !r.null(0, 0) ? r.text(0, 0) : std::string();
    if (db.broken() || state == "in progress") {
      open += line + "\r\n";  // asked again at the next connection
      continue;
    }
    const QString outcome =
        state == "committed" ? QString("it took effect")
        : state == "aborted" ? QString("it did not take effect")
        : st != 0            ? "the server cannot tell whether it took effect: " + QString::fromStdString(db.lastError())
                             : QString("the server no longer knows whether it took effect");
    Log(QString("settled: %1, transaction %2, in doubt since %3: %4")
            .arg(FromCp1252(fields[2]), QString::fromLatin1(fields[0]), QString::fromLatin1(fields[1]), outcome));
  }
  if (open.isEmpty()) {
    QFile::remove(DoubtFile());
    return;
  }
  QFile out(DoubtFile());
  if (OpenForWriting(out, QIODevice::WriteOnly)) out.write(open);
}

}  // namespace vek::rm
