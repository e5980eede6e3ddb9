#include "platform/recordmanager/Backend.h"

#include <sqlite3.h>

#include <QtGlobal>
#include <cstdlib>
#include <mutex>

#include "platform/Workers.h"
#include "platform/recordmanager/ServerModule.h"
#include "platform/recordmanager/StartFiles.h"
#include "platform/recordmanager/SqliteBackend.h"
#include "platform/recordmanager/Status.h"

namespace vek::rm {
namespace {

// The workstation's choice: the database named by VEK_DATABASE, else its own folder.
std::unique_ptr<Backend> MakeDefault() {
  if (const std::string db = ServerDatabase(); !db.empty()) {
    QString why;
    if (const ServerModuleEntries* server = ServerModule(&why)) return server->makeBackend(db);
    qWarning("%s", qPrintable(why));
    return std::make_unique<UnavailableBackend>();
  }
  if (sqlite3_initialize() != SQLITE_OK) return std::make_unique<UnavailableBackend>();
  return std::make_unique<SqliteBackend>();
}

std::unique_ptr<Backend>& Slot();

// A normal process end closes every file, so SQLite folds the log into the data file and
// removes the log and its index; no side file outlives the process.
void CloseAtExit() { Slot()->End(); }

// Never destroyed: programs may still call the engine from their own exit paths.
std::unique_ptr<Backend>& Slot() {
  static auto* slot = [] {
    auto* made = new std::unique_ptr<Backend>(MakeDefault());
    std::atexit(CloseAtExit);
    return made;
  }();
  return *slot;
}

// Keeps the backend that gets ready in place until it is.
std::mutex& SlotChange() {
  static std::mutex m;
  return m;
}
bool replaced = false;  // another backend was put in place: it is not the process's own

// A worker of the program's own: its end waits for it, as for every other.
[[maybe_unused]] const bool warming = [] {
  if (!ServerDatabase().empty()) {
    StartWorker([kept = ReadStartFiles()]() mutable {
      std::lock_guard guard(SlotChange());
      if (!replaced) Slot()->Warm(std::move(kept));
    });
  }
  return true;
}();

}  // namespace

Backend& ActiveBackend() { return *Slot(); }

void UseBackend(std::unique_ptr<Backend> backend) {
  std::lock_guard guard(SlotChange());
  replaced = true;
  Slot()->End();
  Slot() = std::move(backend);
}

short UnavailableBackend::Open(const std::string&, Handle*) { return status::kEngineDown; }
short UnavailableBackend::Close(Handle) { return status::kEngineDown; }
short UnavailableBackend::Reset() { return status::kEngineDown; }
short UnavailableBackend::Stat(Handle, FileStat*) { return status::kEngineDown; }
short UnavailableBackend::Get(Handle, Seek, bool, std::span<char>, std::span<char>, int*) {
  return status::kEngineDown;
}
short UnavailableBackend::Insert(Handle, std::span<const char>, std::span<char>) {
  return status::kEngineDown;
}
short UnavailableBackend::Update(Handle, std::span<const char>, std::span<char>) {
  return status::kEngineDown;
}
short UnavailableBackend::Delete(Handle) { return status::kEngineDown; }
short UnavailableBackend::Unlock(Handle) { return status::kEngineDown; }

}  // namespace vek::rm
