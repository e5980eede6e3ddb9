// vekdb: creates, loads, dumps, describes and checks data files of the record manager.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/CodePage.h"
#include "platform/recordmanager/RecordManager.h"

namespace {

using vek::rm::Next;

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

// The input of a load, read as often as the load needs it, a line at a time: a first pass
// bounds it, finds its encoding and, for a pipe or a device, keeps it in a temporary file.
class Input {
 public:
  bool Open(const QString& fileName, const QString& encoding, QString* error) {
    name_ = fileName;
    file_.setFileName(fileName);
    if (!file_.open(QIODevice::ReadOnly)) return Unreadable(file_, error);
    if (file_.isSequential()) {
      spool_ = std::make_unique<QTemporaryFile>();
      if (!spool_->open()) {
        *error = fileName + ": cannot be kept for the load (" + spool_->errorString() + ")";
        return false;
      }
    }
    utf8_ = encoding == "utf8";
    const bool detect = encoding == "auto";
    bool ascii = true;
    bool valid = true;
    qint64 total = 0;
    lines_ = Lines{&file_, {}, 0, false};
    for (QByteArray line; lines_.Next(&line, kMaxInput - total);) {
      if (total == 0 && line.startsWith("\xEF\xBB\xBF")) {
        bom_ = true;
        if (detect) utf8_ = true;
      }
      total += line.size();
      if (total > kMaxInput) {
        *error = QString("%1: more than %2 MB; a load takes at most that").arg(fileName).arg(kMaxInput >> 20);
        return false;
      }
      if (spool_ && spool_->write(line) != line.size()) {
        *error = fileName + ": cannot be kept for the load (" + spool_->errorString() + ")";
        return false;
      }
      if (detect && !bom_ && valid) {
        for (char c : line) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        // A line feed lies inside no UTF-8 sequence: the file is valid when each line is.
        QStringDecoder probe(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = probe.decode(line);  // the decoding runs on conversion
        valid = !probe.hasError();
      }
    }
    if (file_.error() != QFileDevice::NoError) return Unreadable(file_, error);
    if (detect && !bom_) utf8_ = !ascii && valid;
    return true;
  }

  // From the first line again.
  bool Rewind(QString* error) {
    QFileDevice& from = spool_ ? static_cast<QFileDevice&>(*spool_) : file_;
    if (!from.seek(0)) return Unreadable(from, error);
    lines_ = Lines{&from, {}, 0, false};
    number_ = 0;
    return true;
  }

  // The next line as a record of code page 1252 bytes; a fault of the line (a carriage return
  // inside it, a character outside the code page) is left in *fault, the line still given.
  // Next::kEnd after the last line; kFailed when the input cannot be read.
  Next Record(QByteArray* record, QString* fault, QString* error) {
    fault->clear();
    if (!lines_.Next(record, kMaxInput)) {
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
  qint64 number() const { return number_; }

 private:
  // The lines of a device read in pieces of a megabyte.
  struct Lines {
    QFileDevice* from = nullptr;
    QByteArray piece;
    qsizetype at = 0;
    bool end = false;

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
        piece = from->read(1 << 20);
        at = 0;
        end = piece.isEmpty();
      }
    }
  };
  bool Unreadable(const QFileDevice& from, QString* error) const {
    *error = name_ + ": cannot be read (" + from.errorString() + ")";
    return false;
  }

  QString name_;
  QFile file_;
  std::unique_ptr<QTemporaryFile> spool_;
  Lines lines_;
  bool utf8_ = false;
  bool bom_ = false;
  qint64 number_ = 0;
};

// The faults of a line that cannot be a record at all, found before any record is loaded.
bool CheckLines(Input& input, QString* error) {
  if (!input.Rewind(error)) return false;
  QByteArray record;
  QString fault;
  for (Next next; (next = input.Record(&record, &fault, error)) != Next::kEnd;) {
    if (next == Next::kFailed) return false;
    if (!fault.isEmpty()) {
      *error = input.Where() + fault;
      return false;
    }
  }
  return input.Rewind(error);
}

int Load(const Arguments& a) {
  if (a.positional.size() != 2 || !a.flags.isEmpty()) return Usage();
  const QString path = a.positional[0];
  const QString encoding = a.options.value("encoding", "auto");
  if (encoding != "auto" && encoding != "cp1252" && encoding != "utf8")
    return Usage("--encoding is auto, cp1252 or utf8");

  // The load takes the lines as they are read. The input is checked when the load asks for
  // the first line, the file open by then: a file that cannot be loaded is named first, and
  // nothing reads its records. A key there twice or a line too long is named by the load.
  Input input;
  bool opened = false;
  qsizetype lastSize = 0;
  const vek::rm::RecordSource lines = [&](QByteArray* out, QString* why) {
    if (!opened) {
      opened = true;
      if (!input.Open(a.positional[1], encoding, why) || !CheckLines(input, why)) {
        *why += "; nothing was loaded";
        return Next::kFailed;
      }
    }
    QString fault;
    const Next next = input.Record(out, &fault, why);
    if (next == Next::kFailed) *why += "; nothing was loaded";
    lastSize = out->size();
    return next;
  };
  QString error;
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
  qsizetype total = 0;
  for (Next next; (next = records(&record, &error)) != Next::kEnd;) {
    if (next == Next::kFailed) return Fail(error);
    ++total;
    if (LineBreak(record))
      return Fail(QString("record %1 in key order holds a line break and cannot be written "
                          "as one line; nothing was dumped").arg(total));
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
  const vek::rm::RecordSource counted = [&](QByteArray* record, QString* why) {
    const Next next = records(record, why);
    if (next == Next::kRecord) ++copied;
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
