// The entry of the server module (ServerModule.h): the PostgreSQL backend and the
// administration of its tables.
#include "platform/recordmanager/PgBackend.h"
#include "platform/recordmanager/PgStore.h"
#include "platform/recordmanager/ServerModule.h"

namespace {

std::unique_ptr<vek::rm::Backend> MakeBackend(const std::string& conninfo) {
  return std::make_unique<vek::rm::PgBackend>(conninfo);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const vek::rm::ServerModuleEntries* vek_server_module() {
  static const vek::rm::ServerModuleEntries entries{
      MakeBackend,          vek::rm::PgCreateDataFile, vek::rm::PgStatDataFile,
      vek::rm::PgLoadRecords, vek::rm::PgReadRecords,  vek::rm::PgCheckDataFile};
  return &entries;
}
