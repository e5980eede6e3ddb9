#pragma once
// A record engine for tests that fails on purpose: every call goes to a real SQLite backend
// unless the test's fault hook answers first. The hook gets the name of the backend call
// ("Open", "Close", "Reset", "Stat", "Get", "Insert", "Update", "Delete", "Unlock") and
// returns 0 to let the call through, or a status to answer instead; it may also throw, as an
// engine whose call itself fails. Put in place with FaultyEngine, which restores a fresh
// SQLite backend when it goes.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/SqliteBackend.h"

namespace vek::test {

class FaultyBackend final : public rm::Backend {
 public:
  using Hook = std::function<short(const std::string& call)>;
  explicit FaultyBackend(Hook hook) : hook_(std::move(hook)) {}
  void SetHook(Hook hook) { hook_ = std::move(hook); }

  short Open(const std::string& hostPath, rm::Handle* handle) override {
    if (short st = Fault("Open")) return st;
    return real_.Open(hostPath, handle);
  }
  short Close(rm::Handle handle) override {
    if (short st = Fault("Close")) return st;
    return real_.Close(handle);
  }
  short Reset() override {
    if (short st = Fault("Reset")) return st;
    return real_.Reset();
  }
  short Stat(rm::Handle handle, rm::FileStat* stat) override {
    if (short st = Fault("Stat")) return st;
    return real_.Stat(handle, stat);
  }
  short Get(rm::Handle handle, rm::Seek seek, bool lock, std::span<char> key, std::span<char> record,
            int* length) override {
    if (short st = Fault("Get")) return st;
    return real_.Get(handle, seek, lock, key, record, length);
  }
  short Insert(rm::Handle handle, std::span<const char> record, std::span<char> key) override {
    if (short st = Fault("Insert")) return st;
    return real_.Insert(handle, record, key);
  }
  short Update(rm::Handle handle, std::span<const char> record, std::span<char> key) override {
    if (short st = Fault("Update")) return st;
    return real_.Update(handle, record, key);
  }
  short Delete(rm::Handle handle) override {
    if (short st = Fault("Delete")) return st;
    return real_.Delete(handle);
  }
  short Unlock(rm::Handle handle) override {
    if (short st = Fault("Unlock")) return st;
    return real_.Unlock(handle);
  }

 private:
  short Fault(const std::string& call) { return hook_ ? hook_(call) : short(0); }

  Hook hook_;
  rm::SqliteBackend real_;
};

// The faulty engine for as long as the guard lives. Putting an engine in place resets the
// one before it: open files of the old engine are gone.
struct FaultyEngine {
  explicit FaultyEngine(FaultyBackend::Hook hook) {
    auto backend = std::make_unique<FaultyBackend>(std::move(hook));
    backend_ = backend.get();
    rm::UseBackend(std::move(backend));
  }
  ~FaultyEngine() {
    backend_->SetHook(nullptr);  // the engine's own reset on the way out goes through
    rm::UseBackend(std::make_unique<rm::SqliteBackend>());
  }
  FaultyEngine(const FaultyEngine&) = delete;
  FaultyEngine& operator=(const FaultyEngine&) = delete;

 private:
  FaultyBackend* backend_ = nullptr;
};

}  // namespace vek::test
