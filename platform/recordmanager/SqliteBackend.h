#pragma once
// The backend for data files on this machine. One SQLite connection per data file per
// process, shared by all open files of it; each open file (position block) has its own
// current record, its own walk's records read ahead, and its own description of the lock
// file, so its record lock is its own. Calls are serialised by one mutex.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/DataFile.h"

namespace vek::rm {

class SqliteBackend final : public Backend {
 public:
  SqliteBackend();
  ~SqliteBackend() override;

  short Open(const std::string& hostPath, Handle* handle) override;
  short Close(Handle handle) override;
  short Reset() override;
  short Stat(Handle handle, FileStat* stat) override;
  short Get(Handle handle, Seek seek, bool lock, std::span<char> key,
            std::span<char> record, int* length) override;
  short GetFiltered(Handle handle, Seek seek, const RecordFilter& filter, std::span<char> key,
                    std::span<char> record, int* length) override;
  short Insert(Handle handle, std::span<const char> record, std::span<char> key) override;
  short Update(Handle handle, std::span<const char> record, std::span<char> key) override;
  short Delete(Handle handle) override;
  short Unlock(Handle handle) override;

 private:
  struct OpenFile;
  OpenFile* Find(Handle handle);
  short LockedGet(OpenFile& f, Seek seek, std::span<char> key, std::span<char> record);

  std::mutex mutex_;
  Handle next_ = 1;
  std::unordered_map<Handle, std::unique_ptr<OpenFile>> open_;
  std::map<DataFile::Identity, std::weak_ptr<DataFile>> files_;
};

}  // namespace vek::rm
