// vekdb: creates, loads, dumps, describes and checks data files of the record manager.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "platform/CodePage.h"
#include "platform/recordmanager/RecordManager.h"

namespace {

using vek::rm::Next;

// A line of a load longer than this is no record of any file (32,767 characters, at most
// three bytes each in UTF-8): a source without line ends stops here.
constexpr qsizetype kMaxLine = qsizetype(1) << 20;
// A command running longer than this says now and then how far it is.
constexpr qint64 kProgressMs = 3000;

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
load    adds the records of FILE (of any size), one per line (LF or CR LF), in one
        transaction. FILE is read whole into a temporary file (in TMPDIR) and checked
        before the data file is written: until then, the programs write to it as ever
        (FILE may be a pipe that is still being filled). Shorter lines are padded with
        blanks. The encoding is detected: a file that is valid UTF-8 and holds non-ASCII
        bytes is read as UTF-8, any other as code page 1252 (the suite's own). A line
        longer than the record length, a key that repeats or is in the file already, a
        carriage return inside a line, or a character outside code page 1252 refuses the
        whole load with the line named; the file is then unchanged.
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

A load, dump or copy that runs longer than a few seconds says on the standard error
how far it is; the output is the same.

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

// Says on the standard error, a few seconds into a command and then every few seconds, how
// far it is (done() gives the words). Cheap enough to ask at every record.
class Progress {
 public:
  explicit Progress(QString command) : command_(std::move(command)) { clock_.start(); }
  template <typename Done>
  void Tell(const Done& done) {
    if (clock_.elapsed() < next_) return;
    next_ = clock_.elapsed() + kProgressMs;
    Print(stderr, "vekdb: " + command_ + ": " + done());
  }

 private:
  QString command_;
  QElapsedTimer clock_;
  qint64 next_ = kProgressMs;
};

// The input of a load, read as often as the load needs it, a line at a time. It is read once
// into a spool of its own (a temporary file without a name, so that nothing of it is left on
// any path), bounding its lines and finding its encoding; every later reading is of the spool,
// so what is loaded is what was checked, and the file being loaded is not touched until the
// input has come whole, however slowly its producer writes.
class Input {
 public:
  bool Open(const QString& fileName, const QString& encoding, Progress* progress, QString* error) {
    name_ = fileName;
    // Read as it comes: a pipe's lines as they are written, not a megabyte at a time.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return Unreadable(file, error);
    QByteArray spoolName = QFile::encodeName(QDir::tempPath()) + "/vekdb-load-XXXXXX";
    const int fd = ::mkstemp(spoolName.data());
    if (fd < 0) {
      *error = fileName + ": cannot be kept for the load (" + QString::fromLocal8Bit(std::strerror(errno)) + ")";
      return false;
    }
    ::unlink(spoolName.constData());
    if (!spool_.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
      ::close(fd);
      *error = fileName + ": cannot be kept for the load (" + spool_.errorString() + ")";
      return false;
    }
    utf8_ = encoding == "utf8";
    const bool detect = encoding == "auto";
    bool ascii = true;
    bool valid = true;
    lines_ = Lines{&file, {}, 0, false, file.handle()};
    qint64 read = 0;
    for (QByteArray line; lines_.Next(&line, kMaxLine); ++read) {
      if (line.size() > kMaxLine) {
        *error = QString("%1, line %2: more than %3 bytes, longer than any record")
                     .arg(fileName).arg(read + 1).arg(kMaxLine);
        return false;
      }
      if (read == 0 && line.startsWith("\xEF\xBB\xBF")) {
        bom_ = true;
        if (detect) utf8_ = true;
      }
      if (spool_.write(line) != line.size()) {
        *error = fileName + ": cannot be kept for the load (" + SpoolFailure() + ")";
        return false;
      }
      if (detect && !bom_ && valid) {
        for (char c : line) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        // A line feed lies inside no UTF-8 sequence: the file is valid when each line is.
        QStringDecoder probe(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = probe.decode(line);  // the decoding runs on conversion
        valid = !probe.hasError();
      }
      progress->Tell([&] { return QString("%1 lines of %2 read").arg(read + 1).arg(fileName); });
    }
    if (lines_.error) {
      *error = fileName + ": cannot be read (" + QString::fromLocal8Bit(std::strerror(lines_.error)) + ")";
      return false;
    }
    if (!spool_.flush()) {
      *error = fileName + ": cannot be kept for the load (" + SpoolFailure() + ")";
      return false;
    }
    lines_ = {};
    lineCount_ = read;
    if (detect && !bom_) utf8_ = !ascii && valid;
    return true;
  }

  // From the first line again.
  bool Rewind(QString* error) {
    if (!spool_.seek(0)) return Unreadable(spool_, error);
    lines_ = Lines{&spool_, {}, 0, false};
    number_ = 0;
    return true;
  }

  // The next line as a record of code page 1252 bytes; a fault of the line (a carriage return
  // inside it, a character outside the code page) is left in *fault, the line still given.
  // Next::kEnd after the last line; kFailed when the input cannot be read.
  Next Record(QByteArray* record, QString* fault, QString* error) {
    fault->clear();
    if (!lines_.Next(record, kMaxLine)) {
      if (lines_.from->error() != QFileDevice::NoError) return Unreadable(*lines_.from, error), Next::kFailed;
      return Next::kEnd;
    }
    ++number_;
    if (record->endsWith('\n')) record->chop(1);
    if (number_ == 1 && bom_) record->remove(0, 3);
    // A file converted twice ends its lines in CR CR LF: every CR at the end belongs to the
    // line end. One inside the line could not be dumped again.
    while (record->endsWith('\r')) record->chop(1);
    if (record->contains('\r')) {
      *fault = "a carriage return inside the line";
      return Next::kRecord;
    }
    if (!utf8_) return Next::kRecord;
    const QString text = QString::fromUtf8(*record);
    for (QChar c : text) {
      if (c != QChar('?') && vek::ToCp1252Char(c) == '?') {
        const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
        *fault = QString("the character '%1' (U+%2) has no place in code page 1252").arg(c).arg(code);
        return Next::kRecord;
      }
    }
    *record = vek::ToCp1252(text);
    return Next::kRecord;
  }

  // What names the line last given.
  QString Where() const { return QString("%1, line %2: ").arg(name_).arg(number_); }
  QString name() const { return name_; }
  qint64 number() const { return number_; }
  qint64 lineCount() const { return lineCount_; }

 private:
  // The lines of a device read in pieces of up to a megabyte; through its descriptor, when
  // given, a piece being what has come.
  struct Lines {
    QFileDevice* from = nullptr;
    QByteArray piece;
    qsizetype at = 0;
    bool end = false;
    int fd = -1;
    int error = 0;  // errno of a failed read through fd

    // The next line with its LF; one longer than limit is cut off past it. False at the end.
    bool Next(QByteArray* line, qint64 limit) {
      line->clear();
      for (;;) {
        const qsizetype lf = piece.indexOf('\n', at);
        const qsizetype upTo = lf >= 0 ? lf + 1 : piece.size();
        line->append(piece.constData() + at, upTo - at);
        at = upTo;
        if (lf >= 0 || line->size() > limit) return true;
        if (end) return !line->isEmpty();
        if (fd >= 0) {
          piece.resize(1 << 20);
          qint64 n;
          while ((n = ::read(fd, piece.data(), size_t(piece.size()))) < 0 && errno == EINTR) {
          }
          if (n < 0) error = errno;
          piece.resize(n > 0 ? qsizetype(n) : 0);
        } else {
          piece = from->read(1 << 20);
        }
        at = 0;
        end = piece.isEmpty();
      }
    }
  };
  bool Unreadable(const QFileDevice& from, QString* error) const {
    *error = name_ + ": cannot be read (" + from.errorString() + ")";
    return false;
  }
  // The spool lies in the temporary folder (TMPDIR): its disk must hold the input once.
  QString SpoolFailure() const { return "in " + QDir::tempPath() + ": " + spool_.errorString(); }

  QString name_;
  QFile spool_;
  Lines lines_;
  bool utf8_ = false;
  bool bom_ = false;
  qint64 number_ = 0;
  qint64 lineCount_ = 0;
};

// The faults of a line that cannot be a record at all, found before any record is loaded.
bool CheckLines(Input& input, Progress* progress, QString* error) {
  if (!input.Rewind(error)) return false;
  QByteArray record;
  QString fault;
  for (Next next; (next = input.Record(&record, &fault, error)) != Next::kEnd;) {
    if (next == Next::kFailed) return false;
    if (!fault.isEmpty()) {
      *error = input.Where() + fault;
      return false;
    }
    progress->Tell([&] {
      return QString("%1 of %2 lines of %3 checked").arg(input.number()).arg(input.lineCount()).arg(input.name());
    });
  }
  return input.Rewind(error);
}

int Load(const Arguments& a) {
  if (a.positional.size() != 2 || !a.flags.isEmpty()) return Usage();
  const QString path = a.positional[0];
  const QString encoding = a.options.value("encoding", "auto");
  if (encoding != "auto" && encoding != "cp1252" && encoding != "utf8")
    return Usage("--encoding is auto, cp1252 or utf8");

  // A data file that is not there, or is no data file, is named before anything is read of
  // the input. The input is then read whole and checked before the file is opened for the
  // load: an input that cannot be loaded is named next, and the load, which holds the file
  // until it ends, takes its lines from the spool as fast as it can write them. A key there
  // twice or a line too long is named by the load.
  QString error;
  {
    vek::rm::FileInfo info;
    if (!vek::rm::StatDataFile(path, &info, &error)) return Fail(error);
  }
  Progress progress("load of " + path);
  Input input;
  if (!input.Open(a.positional[1], encoding, &progress, &error) || !CheckLines(input, &progress, &error))
    return Fail(error + "; nothing was loaded");
  qsizetype lastSize = 0;
  const vek::rm::RecordSource lines = [&](QByteArray* out, QString* why) {
    QString fault;
    const Next next = input.Record(out, &fault, why);
    if (next == Next::kFailed) *why += "; nothing was loaded";
    if (next == Next::kRecord)
      progress.Tell([&] { return QString("%1 of %2 records loaded").arg(input.number()).arg(input.lineCount()); });
    lastSize = out->size();
    return next;
  };
  vek::rm::LoadFault fault;
  if (vek::rm::LoadRecords(path, lines, &error, &fault)) {
    Print(stdout, QString("%1: %2 records loaded").arg(path).arg(input.number()));
    return 0;
  }
  if (fault.record == 0) return Fail(error);
  const QString where = QString("%1, line %2: ").arg(a.positional[1]).arg(fault.record);
  if (fault.key.isEmpty())
    return Fail(where + QString("%1 characters, longer than the record length %2; nothing was loaded")
                            .arg(lastSize).arg(fault.recordLength));
  const QString key = "the key " + Quoted(fault.key) + " ";
  if (fault.inFile) return Fail(where + key + QString("is in %1 already; nothing was loaded").arg(path));
  // An earlier line has the key: the first one that does is named.
  if (!input.Rewind(&error)) return Fail(error + "; nothing was loaded");
  QByteArray record;
  QString ignored;
  while (input.number() + 1 < fault.record && input.Record(&record, &ignored, &error) == Next::kRecord) {
    if (record.left(fault.key.size()).leftJustified(fault.key.size(), ' ') == fault.key)
      return Fail(where + key + QString("repeats line %1; nothing was loaded").arg(input.number()));
  }
  return Fail(where + key + "repeats an earlier line; nothing was loaded");
}

bool LineBreak(const QByteArray& record) { return record.contains('\n') || record.contains('\r'); }

int Dump(const Arguments& a) {
  const bool utf8 = a.flags.contains("utf8");
  if (a.positional.size() != 1 || a.flags.size() != (utf8 ? 1 : 0)) return Usage();
  const QString path = a.positional[0];
  QString error;
  QByteArray record;
  // A first reading finds a record that cannot be one line before anything is written, and
  // the number of records; the second writes them. Each reads in batches.
  vek::rm::RecordSource records;
  if (!vek::rm::ReadRecords(path, &records, &error)) return Fail(error);
  Progress progress("dump of " + path);
  qsizetype total = 0;
  for (Next next; (next = records(&record, &error)) != Next::kEnd;) {
    if (next == Next::kFailed) return Fail(error);
    ++total;
    if (LineBreak(record))
      return Fail(QString("record %1 in key order holds a line break and cannot be written "
                          "as one line; nothing was dumped").arg(total));
    progress.Tell([&] { return QString("%1 records checked").arg(total); });
  }
  records = {};
  if (!vek::rm::ReadRecords(path, &records, &error)) return Fail(error + "; nothing was dumped");
  qsizetype written = 0;
  for (Next next; !outputError && (next = records(&record, &error)) != Next::kEnd; ++written) {
    if (next == Next::kFailed)
      return Fail(error + QString("; the dump stopped after %1 records").arg(written));
    // Written into the file since the first reading.
    if (LineBreak(record))
      return Fail(QString("record %1 in key order holds a line break and cannot be written as one line; "
                          "the dump stopped after %2 records").arg(written + 1).arg(written));
    if (!Emit(stdout, utf8 ? vek::FromCp1252(record).toUtf8() + '\n' : record + '\n')) break;
    progress.Tell([&] { return QString("%1 of %2 records written").arg(written + 1).arg(total); });
  }
  if (!outputError && std::fflush(stdout) != 0) outputError = errno ? errno : EIO;
  if (outputError)
    Print(stderr, QString("vekdb: dump of %1: at most %2 of %3 records written").arg(path).arg(written).arg(
                      std::max(total, written)));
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
  vek::rm::RecordSource records;
  QString error;
  if (!vek::rm::StatDataFile(path, &info, &error, source) ||
      !vek::rm::ReadRecords(path, &records, &error, source))
    return Fail(error);
  // One step, the records going across as they are read: an interrupted copy leaves nothing at
  // the other side, so it can simply be run again.
  qint64 copied = 0;
  Progress progress("copy of " + path);
  const vek::rm::RecordSource counted = [&](QByteArray* record, QString* why) {
    const Next next = records(record, why);
    if (next == Next::kRecord) {
      ++copied;
      progress.Tell([&] { return QString("%1 of %2 records copied").arg(copied).arg(info.records); });
    }
    return next;
  };
  if (!vek::rm::CreateDataFile(path, info, counted, &error, target)) return Fail(error);
  Print(stdout, QString("%1: %2 records copied to the %3").arg(path).arg(copied).arg(to));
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
