#include "platform/Workers.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace vek {
namespace {

struct Worker {
  std::thread thread;
  bool done = false;
};

// The workers of the process. Never destroyed: a worker that outlasts the end's wait still
// finds it.
class Registry {
 public:
  void Start(std::function<void()> work) {
    std::lock_guard guard(mutex_);
    Reap();
    const auto it = workers_.emplace(workers_.end());
    // The worker marks itself done under the lock, which is held here until it is entered.
    it->thread = std::thread([this, it, work = std::move(work)] {
      work();
      std::lock_guard done(mutex_);
      it->done = true;
      changed_.notify_all();
    });
  }

  bool End(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, bound, [&] { return Running() == 0; });
    Reap();
    return workers_.empty();
  }

  int Running() const {
    int n = 0;
    for (const Worker& w : workers_) n += w.done ? 0 : 1;
    return n;
  }

  std::mutex mutex_;

 private:
  // Joins the workers that are done; a done worker only has its thread's end before it.
  void Reap() {
    for (auto it = workers_.begin(); it != workers_.end();) {
      if (!it->done) {
        ++it;
        continue;
      }
      it->thread.join();
      it = workers_.erase(it);
    }
  }

  std::condition_variable changed_;
  std::list<Worker> workers_;
};

// Made with the first worker, and so gone before what existed earlier: the process's end,
// after main has returned or std::exit was called, waits for the workers here.
struct EndWait {
  Registry* registry;
  ~EndWait() { registry->End(kWorkersEndWait); }
};

Registry& Workers() {
  static Registry* const registry = new Registry;
  static const EndWait end{registry};
  return *registry;
}

}  // namespace

void StartWorker(std::function<void()> work) { Workers().Start(std::move(work)); }

bool EndWorkers(std::chrono::milliseconds bound) { return Workers().End(bound); }

int RunningWorkers() {
  Registry& r = Workers();
  std::lock_guard guard(r.mutex_);
  return r.Running();
}

namespace {
void (*&TheWaitTurn())() {
  static void (*turn)() = nullptr;
  return turn;
}
}  // namespace

void SetWaitTurn(void (*turn)()) { TheWaitTurn() = turn; }

void WaitTurn() {
  if (void (*turn)() = TheWaitTurn()) return turn();
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vek
