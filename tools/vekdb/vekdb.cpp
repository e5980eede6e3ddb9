// vekdb: creates, loads, dumps, describes and checks data files of the record manager.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/CodePage.h"
#include "platform/recordmanager/RecordManager.h"

namespace {

// Far more than any fixture or demo set; a source without end stops here.
constexpr qsizetype kMaxInput = qsizetype(64) << 20;

constexpr const char* kUsage = R"(usage:
  vekdb create PATH --record-length N --key-length K [--page-size P]
  vekdb load PATH FILE [--encoding auto|cp1252|utf8]
  vekdb dump PATH [--utf8]
  vekdb stat PATH
  vekdb check PATH
  vekdb copy PATH --to database|folder

PATH is a host path or a suite path such as D:\VEKDATA\SYS\SYS-FRTG.BTR, which is
mapped through VEK_DRIVE_<letter> or VEK_ROOT like the programs do. When VEK_DATABASE
holds a connection string, the data files are tables of that database, found by their
path below the drive (\VEKDATA\SYS\SYS-FRTG.BTR); otherwise they are files in the folders.

create  makes an empty data file; an existing file is never replaced. The key (key 0)
        is the first K bytes of each record. Page size defaults to 4096.
load    adds the records of FILE (at most 64 MB), one per line (LF or CR LF), in one
        transaction. Shorter lines are padded with blanks. The encoding is detected: a file that is
        valid UTF-8 and holds non-ASCII bytes is read as UTF-8, any other as code page
        1252 (the suite's own). A line longer than the record length, a key that repeats
        or is in the file already, a carriage return inside a line, or a character outside
        code page 1252 refuses the whole load with the line named; the file is then
        unchanged.
dump    writes the records in key order, one per line ended by LF, as code page 1252
        bytes (what load reads back); --utf8 writes UTF-8 instead. Trailing blanks are
        kept. A record holding a line break cannot be dumped and is refused.
stat    prints the record length, key length, page size and number of records.
check   checks the file's structure and every record; prints "ok" or the fault.
copy    copies the file from the workstation's folder into the database of VEK_DATABASE
        (--to database) or back (--to folder), with its lengths and all its records, all
        or nothing: a copy that fails or is interrupted leaves nothing at the other side.
        The copy is refused when the file exists at the other side already. When the
        server does not confirm a commit in time, it is asked whether the commit took
        effect; only when it cannot be asked either is the transaction named as in doubt.

Exit status: 0 done, 1 refused or failed (also when the output could not be written
whole: a full disk, a write error), 2 wrong usage.
)";

// The first failed write to the standard output (errno), 0 while all went out.
int outputError = 0;

bool Emit(FILE* to, const QByteArray& bytes) {
  if (to == stdout && outputError) return false;
  if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to) == size_t(bytes.size())) return true;
  if (to == stdout) outputError = errno ? errno : EIO;
  return false;
}

void Print(FILE* to, const QString& text) { Emit(to, (text + "\n").toUtf8()); }

// The output is written whole only once it is flushed and, where it is a file, synced: a
// command whose output did not get there fails, naming the write.
int Finished(int status, const QString& command) {
  if (!outputError && std::fflush(stdout) != 0) outputError = errno ? errno : EIO;
  struct stat st {};
  if (!outputError && ::fstat(STDOUT_FILENO, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(STDOUT_FILENO) != 0 &&
      errno != EINVAL)
    outputError = errno;
  if (!outputError) return status;
  const QString reason = outputError == ENOSPC || outputError == EDQUOT
                             ? QStringLiteral("no space left on the disk")
                             : QString::fromLocal8Bit(std::strerror(outputError));
  Print(stderr, "vekdb: " + command + ": cannot write the output: " + reason);
  return 1;
}

int Fail(const QString& message) {
  Print(stderr, "vekdb: " + message);
  return 1;
}

int Usage(const QString& message = {}) {
  if (!message.isEmpty()) Print(stderr, "vekdb: " + message);
  std::fputs(kUsage, stderr);
  return 2;
}

// Positional arguments and --name value / --name=value options.
struct Arguments {
  QStringList positional;
  QHash<QString, QString> options;
  QStringList flags;

  static std::optional<Arguments> Parse(int argc, char** argv, const QStringList& valued,
                                        QString* error) {
    Arguments a;
    for (int i = 2; i < argc; ++i) {
      const QString arg = QString::fromLocal8Bit(argv[i]);
      if (!arg.startsWith("--")) {
        a.positional << arg;
        continue;
      }
      const qsizetype eq = arg.indexOf('=');
      const QString name = arg.mid(2, eq < 0 ? -1 : eq - 2);
      if (!valued.contains(name)) {
        if (eq >= 0) {
          *error = "the option --" + name + " takes no value";
          return std::nullopt;
        }
        a.flags << name;
      } else if (eq >= 0) {
        a.options[name] = arg.mid(eq + 1);
      } else if (i + 1 < argc) {
        a.options[name] = QString::fromLocal8Bit(argv[++i]);
      } else {
        *error = "the option --" + name + " needs a value";
        return std::nullopt;
      }
    }
    return a;
  }
};

std::optional<int> Number(const QString& text) {
  bool ok = false;
  const int n = text.toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

QString Quoted(const QByteArray& cp1252) { return "\"" + vek::FromCp1252(cp1252) + "\""; }

int Create(const Arguments& a) {
  if (a.positional.size() != 1 || !a.flags.isEmpty()) return Usage();
  const auto recordLength = Number(a.options.value("record-length"));
  const auto keyLength = Number(a.options.value("key-length"));
  const auto pageSize = Number(a.options.value("page-size", "4096"));
  if (!recordLength || !keyLength || !pageSize)
    return Usage("create needs whole numbers for --record-length and --key-length");
  QString error;
  if (!vek::rm::CreateDataFile(a.positional[0], *recordLength, *keyLength, &error, *pageSize))
    return Fail(error);
  return 0;
}

// The lines of the input as code page 1252 records, or the fault with its line number.
std::optional<QList<QByteArray>> ReadRecords(const QString& fileName, const QString& encoding,
                                             QString* error) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = fileName + ": cannot be read (" + file.errorString() + ")";
    return std::nullopt;
  }
  // Read in pieces up to a bound, so that a device or a pipe without end stops the load.
  QByteArray bytes;
  for (QByteArray piece; !(piece = file.read(1 << 20)).isEmpty();) {
    bytes += piece;
    if (bytes.size() > kMaxInput) {
      *error = QString("%1: more than %2 MB; a load takes at most that").arg(fileName).arg(kMaxInput >> 20);
      return std::nullopt;
    }
  }
  if (file.error() != QFileDevice::NoError) {
    *error = fileName + ": cannot be read (" + file.errorString() + ")";
    return std::nullopt;
  }
  bool utf8 = encoding == "utf8";
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    bytes.remove(0, 3);
    if (encoding == "auto") utf8 = true;
  }
  if (encoding == "auto" && !utf8) {
    bool ascii = true;
    for (char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    QStringDecoder probe(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = probe.decode(bytes);  // the decoding runs on conversion
    utf8 = !ascii && !probe.hasError();
  }

  QList<QByteArray> lines = bytes.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the final LF
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QByteArray& line = lines[i];
    // A file converted twice ends its lines in CR CR LF: every CR at the end belongs to the
    // line end. One inside the line could not be dumped again.
    while (line.endsWith('\r')) line.chop(1);
    if (line.contains('\r')) {
      *error = QString("%1, line %2: a carriage return inside the line").arg(fileName).arg(i + 1);
      return std::nullopt;
    }
    if (!utf8) continue;
    const QString text = QString::fromUtf8(line);
    for (QChar c : text) {
      if (c != QChar('?') && vek::ToCp1252Char(c) == '?') {
        const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
        *error = QString("%1, line %2: the character '%3' (U+%4) has no place in code page 1252")
                     .arg(fileName).arg(i + 1).arg(c).arg(code);
        return std::nullopt;
      }
    }
    line = vek::ToCp1252(text);
  }
  return lines;
}

int Load(const Arguments& a) {
  if (a.positional.size() != 2 || !a.flags.isEmpty()) return Usage();
  const QString path = a.positional[0];
  const QString input = a.positional[1];
  const QString encoding = a.options.value("encoding", "auto");
  if (encoding != "auto" && encoding != "cp1252" && encoding != "utf8")
    return Usage("--encoding is auto, cp1252 or utf8");

  vek::rm::FileInfo info;
  QString error;
  if (!vek::rm::StatDataFile(path, &info, &error)) return Fail(error);
  const auto records = ReadRecords(input, encoding, &error);
  if (!records) return Fail(error + "; nothing was loaded");

  // Each fault is named by its line here; the load itself checks again in its transaction.
  QList<QByteArray> existing;
  if (!vek::rm::DumpRecords(path, &existing, &error)) return Fail(error);
  QHash<QByteArray, qsizetype> lineOfKey;
  for (const QByteArray& r : existing) lineOfKey.insert(r.left(info.keyLength), 0);
  for (qsizetype i = 0; i < records->size(); ++i) {
    const QByteArray& r = records->at(i);
    const QString where = QString("%1, line %2: ").arg(input).arg(i + 1);
    if (r.size() > info.recordLength) {
      return Fail(where + QString("%1 characters, longer than the record length %2; "
                                  "nothing was loaded").arg(r.size()).arg(info.recordLength));
    }
    QByteArray key = r.left(info.keyLength);
    key.append(QByteArray(info.keyLength - key.size(), ' '));
    const auto seen = lineOfKey.constFind(key);
    if (seen != lineOfKey.cend()) {
      const QString first = *seen == 0 ? QString("is in %1 already").arg(path)
                                       : QString("repeats line %1").arg(*seen);
      return Fail(where + "the key " + Quoted(key) + " " + first + "; nothing was loaded");
    }
    lineOfKey.insert(key, i + 1);
  }
  if (!vek::rm::LoadRecords(path, *records, &error)) return Fail(error);
  Print(stdout, QString("%1: %2 records loaded").arg(path).arg(records->size()));
  return 0;
}

int Dump(const Arguments& a) {
  const bool utf8 = a.flags.contains("utf8");
  if (a.positional.size() != 1 || a.flags.size() != (utf8 ? 1 : 0)) return Usage();
  QList<QByteArray> records;
  QString error;
  if (!vek::rm::DumpRecords(a.positional[0], &records, &error)) return Fail(error);
  for (qsizetype i = 0; i < records.size(); ++i) {
    if (records[i].contains('\n') || records[i].contains('\r'))
      return Fail(QString("record %1 in key order holds a line break and cannot be written "
                          "as one line; nothing was dumped").arg(i + 1));
  }
  qsizetype written = 0;
  for (const QByteArray& r : records) {
    if (!Emit(stdout, (utf8 ? vek::FromCp1252(r).toUtf8() : r) + '\n')) break;
    ++written;
  }
  if (!outputError && std::fflush(stdout) != 0) outputError = errno ? errno : EIO;
  if (outputError)
    Print(stderr, QString("vekdb: dump of %1: at most %2 of %3 records written").arg(a.positional[0]).arg(written).arg(records.size()));
  return 0;
}

int Stat(const Arguments& a) {
  if (a.positional.size() != 1 || !a.flags.isEmpty()) return Usage();
  vek::rm::FileInfo info;
  QString error;
  if (!vek::rm::StatDataFile(a.positional[0], &info, &error)) return Fail(error);
  Print(stdout, QString("record length: %1\nkey length:    %2\npage size:     %3\nrecords:       %4")
                    .arg(info.recordLength).arg(info.keyLength).arg(info.pageSize)
                    .arg(info.records));
  return 0;
}

int Copy(const Arguments& a) {
  using vek::rm::Where;
  const QString to = a.options.value("to");
  if (a.positional.size() != 1 || !a.flags.isEmpty() || (to != "database" && to != "folder"))
    return Usage("copy needs --to database or --to folder");
  const QString path = a.positional[0];
  const Where target = to == "database" ? Where::kDatabase : Where::kFolder;
  const Where source = to == "database" ? Where::kFolder : Where::kDatabase;
  vek::rm::FileInfo info;
  QList<QByteArray> records;
  QString error;
  if (!vek::rm::StatDataFile(path, &info, &error, source) ||
      !vek::rm::DumpRecords(path, &records, &error, source))
    return Fail(error);
  // One step: an interrupted copy leaves nothing at the other side, so it can simply be run again.
  if (!vek::rm::CreateDataFile(path, info, records, &error, target)) return Fail(error);
  Print(stdout, QString("%1: %2 records copied to the %3").arg(path).arg(records.size()).arg(to));
  return 0;
}

int Check(const Arguments& a) {
  if (a.positional.size() != 1 || !a.flags.isEmpty()) return Usage();
  QString error;
  if (!vek::rm::CheckDataFile(a.positional[0], &error)) return Fail(error);
  Print(stdout, a.positional[0] + ": ok");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const QString command = QString::fromLocal8Bit(argv[1]);
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  QString error;
  const auto args =
      Arguments::Parse(argc, argv, {"record-length", "key-length", "page-size", "encoding", "to"}, &error);
  if (!args) return Usage(error);
  const QStringList allowed = command == "create" ? QStringList{"record-length", "key-length", "page-size"}
                             : command == "load"   ? QStringList{"encoding"}
                             : command == "copy"   ? QStringList{"to"}
                                                   : QStringList{};
  for (const QString& name : args->options.keys()) {
    if (!allowed.contains(name)) return Usage("--" + name + " is no option of " + command);
  }
  if (command == "create") return Finished(Create(*args), command);
  if (command == "load") return Finished(Load(*args), command);
  if (command == "dump") return Finished(Dump(*args), command);
  if (command == "stat") return Finished(Stat(*args), command);
  if (command == "check") return Finished(Check(*args), command);
  if (command == "copy") return Finished(Copy(*args), command);
  return Usage("unknown command " + command);
}
