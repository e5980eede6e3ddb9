#include "platform/recordmanager/SqliteBackend.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "platform/recordmanager/RecordLock.h"
#include "platform/recordmanager/Status.h"

namespace vek::rm {
namespace {

// A locked get-greater or get-less reads again under the lock; a record deleted in between
// costs one more try. Far more tries than deletes can race with mean a damaged file.
constexpr int kMaxRereads = 100;

}  // namespace

struct SqliteBackend::OpenFile {
  std::shared_ptr<DataFile> file;
  RecordLock lock;
  // The record Update and Delete act on: the last one read or written here.
  bool hasCurrent = false;
  std::string currentKey;
  std::int64_t currentStamp = 0;
  // The slot of this open file's one record lock.
  std::optional<std::uint64_t> locked;
  std::string scratch;
  // What this open file's walk has read ahead.
  DataFile::ReadAhead ahead;

  int keyLength() const { return file->keyLength(); }
  size_t recordLength() const { return size_t(file->recordLength()); }

  void SetCurrent(const char* record, std::int64_t stamp) {
    hasCurrent = true;
    currentKey.assign(record, size_t(keyLength()));
    currentStamp = stamp;
  }
  // The record at slot becomes the locked one; a lock held on another record goes.
  void KeepLock(std::uint64_t slot) {
    if (locked && *locked != slot) lock.Unlock(*locked);
    locked = slot;
  }
  void Release() {
    if (locked) lock.Unlock(*locked);
    locked.reset();
  }
  // Runs a write of the current record under the record's lock: this open file's own lock,
  // which a done write ends, or one taken for the write alone (84 when another open file
  // holds it).
  template <typename Write>
  short WriteCurrent(Write write) {
    const std::uint64_t slot = RecordLock::SlotOf(currentKey);
    const bool own = locked == slot;
    if (!own) {
      if (short st = lock.TryLock(slot)) return st;
    }
    const short st = write();
    if (!own) lock.Unlock(slot);
    else if (st == status::kOk) Release();
    return st;
  }
};

SqliteBackend::SqliteBackend() = default;
SqliteBackend::~SqliteBackend() = default;

SqliteBackend::OpenFile* SqliteBackend::Find(Handle handle) {
  const auto it = open_.find(handle);
  return it == open_.end() ? nullptr : it->second.get();
}

short SqliteBackend::Open(const std::string& hostPath, Handle* handle) {
  std::lock_guard guard(mutex_);
  DataFile::Identity identity;
  if (short st = DataFile::Probe(hostPath, &identity)) return st;
  std::shared_ptr<DataFile> file;
  if (const auto it = files_.find(identity); it != files_.end()) file = it->second.lock();
  if (!file) {
    std::unique_ptr<DataFile> opened;
    if (short st = DataFile::Open(hostPath, &opened)) return st;
    file = std::move(opened);
    files_[identity] = file;
  }
  auto f = std::make_unique<OpenFile>();
  f->file = std::move(file);
  if (short st = f->lock.Open(hostPath)) return st;
  *handle = next_++;
  open_.emplace(*handle, std::move(f));
  return status::kOk;
}

short SqliteBackend::Close(Handle handle) {
  std::lock_guard guard(mutex_);
  // Dropping the open file closes its lock description (and with it its lock) and, with
  // the last open file of a data file, the connection.
  if (open_.erase(handle) == 0) return status::kFileNotOpen;
  std::erase_if(files_, [](const auto& entry) { return entry.second.expired(); });
  return status::kOk;
}

short SqliteBackend::Reset() {
  std::lock_guard guard(mutex_);
  open_.clear();
  files_.clear();
  return status::kOk;
}

short SqliteBackend::Stat(Handle handle, FileStat* stat) {
  std::lock_guard guard(mutex_);
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  stat->recordLength = f->file->recordLength();
  stat->keyLength = f->file->keyLength();
  stat->pageSize = f->file->pageSize();
  return f->file->Count(&stat->records);
}

short SqliteBackend::Get(Handle handle, Seek seek, bool lock, std::span<char> key,
                         std::span<char> record, int* length) {
  std::lock_guard guard(mutex_);
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  if (key.size() < size_t(f->keyLength())) return status::kKeyBufferTooShort;
  if (record.size() < f->recordLength()) return status::kDataBufferTooShort;
  *length = int(f->recordLength());
  if (lock) return LockedGet(*f, seek, key, record);

  std::int64_t stamp;
  const short st = seek == Seek::kEqual
                       ? f->file->Find(seek, key.data(), record.data(), &stamp)
                       : f->file->Next(seek, key.data(), record.data(), &stamp, &f->ahead);
  if (st) return st;
  f->SetCurrent(record.data(), stamp);
  std::memcpy(key.data(), record.data(), size_t(f->keyLength()));
  return status::kOk;
}

short SqliteBackend::GetFiltered(Handle handle, Seek seek, const RecordFilter& filter, std::span<char> key,
                                 std::span<char> record, int* length) {
  std::lock_guard guard(mutex_);
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  if (seek == Seek::kEqual) return status::kInvalidOperation;
  if (key.size() < size_t(f->keyLength())) return status::kKeyBufferTooShort;
  if (record.size() < f->recordLength()) return status::kDataBufferTooShort;
  if (short st = filter.Check(int(f->recordLength()), f->keyLength())) return st;
  *length = int(f->recordLength());
  std::int64_t stamp;
  if (short st = f->file->NextFiltered(seek, key.data(), filter, record.data(), &stamp)) return st;
  f->SetCurrent(record.data(), stamp);
  std::memcpy(key.data(), record.data(), size_t(f->keyLength()));
  return status::kOk;
}

short SqliteBackend::LockedGet(OpenFile& f, Seek seek, std::span<char> key,
                               std::span<char> record) {
  const size_t keyLength = size_t(f.keyLength());
  std::int64_t stamp;
  if (seek == Seek::kEqual) {
    // The key is known: lock first, then read, so the record cannot change in between.
    const std::uint64_t slot = RecordLock::SlotOf({key.data(), keyLength});
    const bool fresh = f.locked != slot;
    if (fresh) {
      if (short st = f.lock.TryLock(slot)) return st;
    }
    if (short st = f.file->Find(Seek::kEqual, key.data(), record.data(), &stamp)) {
      if (fresh) f.lock.Unlock(slot);
      return st;
    }
    f.KeepLock(slot);
    f.SetCurrent(record.data(), stamp);
    return status::kOk;
  }

  // The key is known only after the search: find, lock, then read again under the lock.
  // A record deleted in between sends us searching again from the same key. Only a damaged
  // file keeps showing a key it cannot read back, so the tries are counted.
  f.scratch.resize(f.recordLength());
  for (int tries = 0; tries < kMaxRereads; ++tries) {
    if (short st = f.file->Find(seek, key.data(), f.scratch.data(), &stamp)) return st;
    const std::uint64_t slot = RecordLock::SlotOf({f.scratch.data(), keyLength});
    const bool fresh = f.locked != slot;
    if (fresh) {
      if (short st = f.lock.TryLock(slot)) return st;
    }
    const short st = f.file->Find(Seek::kEqual, f.scratch.data(), record.data(), &stamp);
    if (st == status::kOk) {
      f.KeepLock(slot);
      f.SetCurrent(record.data(), stamp);
      std::memcpy(key.data(), record.data(), keyLength);
      return status::kOk;
    }
    if (fresh) f.lock.Unlock(slot);
    if (st != status::kKeyNotFound) return st;
  }
  return status::kIoError;
}

short SqliteBackend::Insert(Handle handle, std::span<const char> record, std::span<char> key) {
  std::lock_guard guard(mutex_);
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  if (record.size() != f->recordLength()) return status::kDataBufferTooShort;
  if (key.size() < size_t(f->keyLength())) return status::kKeyBufferTooShort;
  std::int64_t stamp;
  if (short st = f->file->Insert(record.data(), &stamp)) return st;
  f->SetCurrent(record.data(), stamp);
  std::memcpy(key.data(), record.data(), size_t(f->keyLength()));
  return status::kOk;
}

short SqliteBackend::Update(Handle handle, std::span<const char> record, std::span<char> key) {
  std::lock_guard guard(mutex_);
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  if (record.size() != f->recordLength()) return status::kDataBufferTooShort;
  const size_t keyLength = size_t(f->keyLength());
  if (key.size() < keyLength) return status::kKeyBufferTooShort;
  // The key is what names the record: a record with another key is not the current one.
  if (!f->hasCurrent || std::memcmp(record.data(), f->currentKey.data(), keyLength) != 0)
    return status::kNoCurrentRecord;

  std::int64_t stamp;
  if (short st = f->WriteCurrent(
          [&] { return f->file->Update(record.data(), f->currentStamp, &stamp); }))
    return st;
  f->currentStamp = stamp;
  std::memcpy(key.data(), record.data(), keyLength);
  return status::kOk;
}

short SqliteBackend::Delete(Handle handle) {
  std::lock_guard guard(mutex_);
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  if (!f->hasCurrent) return status::kNoCurrentRecord;

  if (short st = f->WriteCurrent(
          [&] { return f->file->Delete(f->currentKey.data(), f->currentStamp); }))
    return st;
  f->hasCurrent = false;
  return status::kOk;
}

short SqliteBackend::Unlock(Handle handle) {
  std::lock_guard guard(mutex_);
  OpenFile* f = Find(handle);
  if (!f) return status::kFileNotOpen;
  f->Release();
  return status::kOk;
}

}  // namespace vek::rm
