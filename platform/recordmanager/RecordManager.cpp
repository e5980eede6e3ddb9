/*
 * Decides for a create, stat, load, read or check whether the database or a folder file is meant,
 * then hands the work to the server module's function table or to DataFile. Database comes first
 * in these calls, and its empty connection string is what selects the folder branch. On that
 * branch a path becomes host bytes, a DataFile is created or opened for the one call, and its
 * status and text are turned into a message. Records flow through pull sources: FileSource adapts
 * the caller's source for DataFile, and ReadRecords wraps a DataFile walk as a source for the
 * caller. The list overloads and DumpRecords are thin layers over the source versions.
 */
#include "platform/recordmanager/RecordManager.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CodePage.h"
#include "platform/FileWrite.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/DataFile.h"
#include "platform/recordmanager/ServerModule.h"
#include "platform/recordmanager/Status.h"

namespace vek::rm {
namespace {

// A host path stays as it is; a suite path ("D:\..." or "\...") is mapped.
std::string HostBytes(const QString& path) {
  // A leading backslash counts as a suite path even where IsSuitePath says no. An empty result
  // stands for a path that cannot be used, which the callers test before touching the disk.
  const bool suite = IsSuitePath(path) || path.startsWith('\\');
  return QFile::encodeName(suite ? HostPath(path) : path).toStdString();
}

// Texts of the admin API may carry record bytes; those are code page 1252.
QString Text(const std::string& bytes) { return FromCp1252(bytes.data(), int(bytes.size())); }

QString OpenFailure(const QString& path, short st) {
  switch (st) {
    case status::kFileMissing:
      return path + ": the file (or its folder) does not exist";
    case status::kCannotOpen:
      return path + ": the file cannot be opened (no permission, or not a file)";
    case status::kNotADataFile:
      return path + ": not a data file of the record manager";
    case status::kFileLocked:
      return path + ": the file is busy in another process";
    case status::kIoError:
      return path + ": the file is damaged";
    default:
      return path + QString(": cannot be opened (status %1)").arg(st);
  }
}

// Null means failure with *error filled, so callers test just the pointer. The file closes when
// the returned owner goes.
std::unique_ptr<DataFile> OpenForAdmin(const QString& path, QString* error) {
  const std::string host = HostBytes(path);
  if (host.empty()) {
    *error = path + ": not a usable path";
    return nullptr;
  }
  std::unique_ptr<DataFile> file;
  std::string why;
  // rfind with position 0 matches at the very start alone: "cannot write x" is passed on as it
  // stands, while "page 3 cannot be read" falls through to the text for the status.
  if (short st = DataFile::Open(host, &file, &why)) {
    // The disk's own failure, said as such: a user told "damaged" might restore over good data.
    *error = st == status::kDiskFull ? path + ": no space left on the disk"
             : !why.empty() && why.rfind("cannot ", 0) == 0 ? Text(why)
                                                             : OpenFailure(path, st);
  }
  return file;
}

// The connection string of the database to use, empty for the folders, and the module
// that serves it. A database asked for and not set is an error, as is a module that cannot
// be loaded.
bool Database(Where where, std::string* conninfo, const ServerModuleEntries** server, QString* error) {
  *conninfo = where == Where::kFolder ? std::string() : ServerDatabase();
  // With kConfigured an empty string is no error: it means the folders.
  if (where == Where::kDatabase && conninfo->empty()) {
    *error = "VEK_DATABASE names no database";
    return false;
  }
  // *server stays untouched here though the result is true, so a caller must see a non-empty
  // conninfo before using it.
  if (conninfo->empty()) return true;
  *server = ServerModule(error);
  return *server != nullptr;
}

// A source of the admin API as DataFile takes it; a failure of the source is kept in *failed
// (its message), so the caller can say it instead of the file's.
DataFile::Source FileSource(const RecordSource& records, std::optional<QString>* failed) {
  // The lambda holds records by reference and failed by pointer, so both must outlive the returned
  // source. It answers 1 for a record, 0 for the end and -1 for a failure; a source that is not
  // set ends at once.
  return [&records, failed, record = QByteArray()](std::string* out) mutable {
    if (!records) return 0;
    QString why;
    switch (records(&record, &why)) {
      case Next::kRecord:
        out->assign(record.constData(), size_t(record.size()));
        return 1;
      case Next::kEnd:
        return 0;
      case Next::kFailed:
        break;
    }
    *failed = why;
    return -1;
  };
}

// A file in the workstation's folders, empty or holding records.
bool CreateInFolder(const QString& path, const FileInfo& info, const RecordSource& records,
                    QString* error) {
  const std::string host = HostBytes(path);
  if (host.empty()) {
    *error = path + ": not a usable path";
    return false;
  }
  // Filled when the caller's source fails. Being an optional, it takes precedence over DataFile's
  // own text even if the source gave an empty message.
  std::optional<QString> failed;
  std::string why;
  if (DataFile::Create(host, info.recordLength, info.keyLength, info.pageSize, &why,
                       records ? FileSource(records, &failed) : DataFile::Source()) == status::kOk)
    return true;
  *error = failed ? *failed : Text(why);
  return false;
}

}  // namespace

bool CreateDataFile(const QString& path, int recordLength, int keyLength, QString* error,
                    int pageSize, Where where) {
  std::string db;
  const ServerModuleEntries* server = nullptr;
  if (!Database(where, &db, &server, error)) return false;
  // The empty source and false ask for a table without records and without replacing one at the
  // path.
  if (!db.empty()) return server->createDataFile(db, path, recordLength, keyLength, pageSize, error, {}, false);
  const std::string host = HostBytes(path);
  if (host.empty()) {
    *error = path + ": not a usable path";
    return false;
  }
  std::string why;
  if (DataFile::Create(host, recordLength, keyLength, pageSize, &why) == status::kOk) return true;
  *error = Text(why);
  return false;
}

bool CreateDataFile(const QString& path, const FileInfo& info, const QList<QByteArray>& records,
                    QString* error, Where where) {
  // RecordsOf refers to the list instead of copying it; the caller's list outlives this call,
  // which is what the source needs.
  return CreateDataFile(path, info, RecordsOf(records), error, where);
}

bool CreateDataFile(const QString& path, const FileInfo& info, const RecordSource& records,
                    QString* error, Where where) {
  std::string db;
  const ServerModuleEntries* server = nullptr;
  if (!Database(where, &db, &server, error)) return false;
  if (!db.empty())
    return server->createDataFile(db, path, info.recordLength, info.keyLength, info.pageSize, error, records,
                                  false);
  return CreateInFolder(path, info, records, error);
}

// On the database the replacement is one call with replace set. In a folder the new file is built
// under a second name, so a record refused halfway costs nothing but that copy.
bool RecreateDataFile(const QString& path, const FileInfo& info, const QList<QByteArray>& records,
                      QString* error, Where where) {
  std::string db;
  const ServerModuleEntries* server = nullptr;
  if (!Database(where, &db, &server, error)) return false;
  if (!db.empty()) {
    const bool made = server->createDataFile(db, path, info.recordLength, info.keyLength, info.pageSize, error,
                                             RecordsOf(records), true);
    // Told after a successful replacement alone; a failed one leaves the backend undisturbed.
    if (made) ActiveBackend().FileMadeAfresh();
    return made;
  }
  // Made whole beside the old file and renamed over it: a failed create leaves the old one.
  const std::string host = HostBytes(path);
  // Leaves the error message to CreateInFolder. Going on with an empty host would build a file
  // named just ".new" in the current folder.
  if (host.empty()) return CreateInFolder(path, info, RecordsOf(records), error);
  // Same folder as the target, since rename cannot cross file systems: "/d/A.BTR" is built as
  // "/d/A.BTR.new". One left by an interrupted run is removed before the create.
  const std::string made = host + ".new";
  ::unlink(made.c_str());
  if (!CreateInFolder(QFile::decodeName(QByteArray::fromStdString(made)), info, RecordsOf(records), error))
    return false;
  // The old file's side files would be read as the new one's.
  for (const char* side : {"-wal", "-shm", "-journal"}) ::unlink((host + side).c_str());
  // The rename swaps the name in one step, so an open by path meets the old file or the new one,
  // not a partial one. The error text is taken from errno before unlink can change it.
  if (std::rename(made.c_str(), host.c_str()) != 0) {
    *error = path + ": " + Text(strerror(errno));
    ::unlink(made.c_str());
    return false;
  }
  // A folder that cannot be synced may lose the rename in a power loss, bringing the old file
  // back: said, though the new file stands whole.
  if (const int sync = SyncFolder(QFileInfo(QFile::decodeName(QByteArray::fromStdString(host))).path())) {
    *error = path + ": made afresh, but its folder cannot be synced (" + Text(strerror(sync)) + ")";
    return false;
  }
  return true;
}

bool StatDataFile(const QString& path, FileInfo* info, QString* error, Where where) {
  std::string db;
  const ServerModuleEntries* server = nullptr;
  if (!Database(where, &db, &server, error)) return false;
  if (!db.empty()) return server->statDataFile(db, path, info, error);
  const auto file = OpenForAdmin(path, error);
  if (!file) return false;
  info->recordLength = file->recordLength();
  info->keyLength = file->keyLength();
  info->pageSize = file->pageSize();
  // A local of Count's own type: on 64-bit Linux qint64 and std::int64_t are different types, so
  // the address of info->records would not do.
  std::int64_t records = 0;
  // The lengths and page size are already in *info when the count fails; a false result does not
  // mean *info is unchanged.
  if (short st = file->Count(&records)) {
    *error = path + QString(": cannot count the records (status %1)").arg(st);
    return false;
  }
  info->records = records;
  return true;
}

bool LoadRecords(const QString& path, const QList<QByteArray>& records, QString* error,
                 Where where) {
  return LoadRecords(path, RecordsOf(records), error, nullptr, where);
}

bool LoadRecords(const QString& path, const RecordSource& records, QString* error, LoadFault* fault,
                 Where where) {
  // Cleared before anything can fail, so a fault from an earlier load is not taken for this one's.
  if (fault) *fault = {};
  std::string db;
  const ServerModuleEntries* server = nullptr;
  if (!Database(where, &db, &server, error)) return false;
  if (!db.empty()) return server->loadRecords(db, path, records, error, fault);
  const auto file = OpenForAdmin(path, error);
  if (!file) return false;
  std::optional<QString> failed;
  std::string why;
  DataFile::Repeat repeat;
  const short st = file->Load(FileSource(records, &failed), &why, &repeat);
  if (st == status::kOk) return true;
  // A record number of 0 means the load failed for some other reason, and *fault then stays
  // cleared.
  if (fault && repeat.record > 0)
    *fault = {repeat.record, QByteArray::fromStdString(repeat.key), repeat.inFile, file->recordLength()};
  *error = failed ? *failed : path + ": " + Text(why) + "; nothing was loaded";
  return false;
}

bool DumpRecords(const QString& path, QList<QByteArray>* records, QString* error, Where where) {
  RecordSource source;
  if (!ReadRecords(path, &source, error, where)) return false;
  // The old contents go once the source is open: a failed open leaves the list alone, a failure
  // midway leaves the records read so far.
  records->clear();
  for (QByteArray record;;) {
    switch (source(&record, error)) {
      case Next::kRecord:
        records->append(record);
        // Continues the for loop, not the switch.
        continue;
      case Next::kEnd:
        return true;
      case Next::kFailed:
        return false;
    }
  }
}

bool ReadRecords(const QString& path, RecordSource* records, QString* error, Where where) {
  std::string db;
  const ServerModuleEntries* server = nullptr;
  if (!Database(where, &db, &server, error)) return false;
  if (!db.empty()) return server->readRecords(db, path, records, error);
  // Shared because the source is a std::function, which must be copyable. Copies of the source
  // share one walk, so a record taken through one is not seen by the other.
  std::shared_ptr<DataFile> file = OpenForAdmin(path, error);
  if (!file) return false;
  // Declared after file, so on the early return below it is destroyed first. Later the deleter's
  // captured file pointer keeps that order.
  std::unique_ptr<DataFile::Walk> walk;
  if (short st = file->Records(&walk)) {
    *error = path + QString(": cannot read the records (status %1)").arg(st);
    return false;
  }
  // The walk goes before its file.
  std::shared_ptr<DataFile::Walk> shared(walk.release(), [file](DataFile::Walk* w) { delete w; });
  *records = [path, shared, record = std::string()](QByteArray* out, QString* why) mutable {
    std::string failure;
    switch (const short st = shared->Next(&record, &failure)) {
      case status::kOk:
        *out = QByteArray(record.data(), qsizetype(record.size()));
        return Next::kRecord;
      case status::kEndOfFile:
        return Next::kEnd;
      default:
        // The disk's own failure, said as such, as when the file is opened.
        *why = failure.rfind("cannot ", 0) == 0 ? Text(failure)
               : !failure.empty()              ? path + ": " + Text(failure)
                                               : path + QString(": cannot read the records (status %1)").arg(st);
        return Next::kFailed;
    }
  };
  return true;
}

bool CheckDataFile(const QString& path, QString* error, Where where) {
  std::string db;
  const ServerModuleEntries* server = nullptr;
  if (!Database(where, &db, &server, error)) return false;
  if (!db.empty()) return server->checkDataFile(db, path, error);
  const auto file = OpenForAdmin(path, error);
  if (!file) return false;
  std::string problem;
  if (file->Check(&problem)) return true;
  *error = path + ": " + Text(problem);
  return false;
}

}  // namespace vek::rm
