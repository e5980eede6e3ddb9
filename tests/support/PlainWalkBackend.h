#pragma once
// A backend that hands a walk every record, as before walks carried their tests: each call goes
// to the backend it wraps, and a filtered get is answered as the plain get. A list built on it
// is the list of the plain walk, to hold the filtered one against.
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/recordmanager/Backend.h"

namespace vek::test {

class PlainWalkBackend final : public rm::Backend {
 public:
  explicit PlainWalkBackend(std::unique_ptr<rm::Backend> real) : real_(std::move(real)) {}

  short Open(const std::string& hostPath, rm::Handle* handle) override { return real_->Open(hostPath, handle); }
  short Close(rm::Handle handle) override { return real_->Close(handle); }
  short Reset() override { return real_->Reset(); }
  void End() override { real_->End(); }
  short Stat(rm::Handle handle, rm::FileStat* stat) override { return real_->Stat(handle, stat); }
  short Get(rm::Handle handle, rm::Seek seek, bool lock, std::span<char> key, std::span<char> record,
            int* length) override {
    return real_->Get(handle, seek, lock, key, record, length);
  }
  short GetFiltered(rm::Handle handle, rm::Seek seek, const rm::RecordFilter&, std::span<char> key,
                    std::span<char> record, int* length) override {
    ++filtered;
    return real_->Get(handle, seek, false, key, record, length);
  }
  short Insert(rm::Handle handle, std::span<const char> record, std::span<char> key) override {
    return real_->Insert(handle, record, key);
  }
  short Update(rm::Handle handle, std::span<const char> record, std::span<char> key) override {
    return real_->Update(handle, record, key);
  }
  short Delete(rm::Handle handle) override { return real_->Delete(handle); }
  short Unlock(rm::Handle handle) override { return real_->Unlock(handle); }
  void FileMadeAfresh() override { real_->FileMadeAfresh(); }

  int filtered = 0;  // filtered gets answered plainly

 private:
  std::unique_ptr<rm::Backend> real_;
};

}  // namespace vek::test
