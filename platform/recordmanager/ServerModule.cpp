/*
 * Finds and loads the server module on first use and keeps the outcome, function table or error
 * text, for the life of the process.
 */
#include "platform/recordmanager/ServerModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace vek::rm {
namespace {

// The folder of the running program, from the kernel (argv may be a relative or faked name).
std::string ProgramFolder() {
  // readlink writes no terminating zero, so the string is built from the returned count.
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string exe(path, size_t(n));
  // Keeps the slash, ready for a file name: "/opt/bin/tool" gives "/opt/bin/".
  return exe.substr(0, exe.rfind('/') + 1);
}

struct Loaded {
  const ServerModuleEntries* entries = nullptr;
  QString error;
};

Loaded Load() {
  Loaded loaded;
  // Never closed: the backend it makes lives to the process's end.
  void* module = nullptr;
  std::string why;
  for (const std::string& path : {ProgramFolder() + VEK_SERVER_MODULE_NAME, std::string(VEK_SERVER_MODULE_PATH)}) {
    // An absent candidate leaves why empty, so "not found" is reported when neither exists, and
    // the loader's text when one exists but fails to load.
    if (access(path.c_str(), F_OK) != 0) continue;
    module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module) break;
    why = dlerror();
  }
  if (!module) {
    loaded.error = QString("the server module %1 cannot be loaded: %2")
                       .arg(VEK_SERVER_MODULE_NAME, why.empty() ? QString("not found") : QString::fromLocal8Bit(why));
    return loaded;
  }
  auto entry = reinterpret_cast<decltype(&vek_server_module)>(dlsym(module, "vek_server_module"));
  if (!entry) {
    loaded.error = QString("the server module %1 has no entry").arg(VEK_SERVER_MODULE_NAME);
    return loaded;
  }
  loaded.entries = entry();
  return loaded;
}

}  // namespace

std::string ServerDatabase() {
  const char* db = std::getenv("VEK_DATABASE");
  return db ? std::string(db) : std::string();
}

const ServerModuleEntries* ServerModule(QString* error) {
  // Initialised once, also with several threads calling. A failure is kept too: later calls repeat
  // its message without another try.
  static const Loaded loaded = Load();
  if (!loaded.entries && error) *error = loaded.error;
  return loaded.entries;
}

}  // namespace vek::rm
