#pragma once
// The server backend and its administration live in a module of their own, loaded the first
// time the workstation's database is used: a workstation on its own folders never maps
// libpq and the TLS, Kerberos and LDAP libraries behind it. The module is looked for beside
// the running program first (a suite installed with it), then where the build put it.
#include <QString>

#include <memory>
#include <string>

#include "platform/recordmanager/RecordManager.h"

namespace vek::rm {

class Backend;

// The connection string of the workstation's database (VEK_DATABASE), empty when the
// workstation keeps its data files in its own folder.
std::string ServerDatabase();

// What the module offers; see PgBackend.h and PgStore.h.
struct ServerModuleEntries {
  std::unique_ptr<Backend> (*makeBackend)(const std::string& conninfo);
  // With records (a source that is set), the table and its records are made in one
  // transaction; with replace, a table at path is dropped in it first.
  bool (*createDataFile)(const std::string& conninfo, const QString& path, int recordLength,
                         int keyLength, int pageSize, QString* error,
                         const RecordSource& records, bool replace);
  bool (*statDataFile)(const std::string& conninfo, const QString& path, FileInfo* info,
                       QString* error);
  bool (*loadRecords)(const std::string& conninfo, const QString& path,
                      const RecordSource& records, QString* error, LoadFault* fault);
  bool (*readRecords)(const std::string& conninfo, const QString& path,
                      RecordSource* records, QString* error);
  bool (*checkDataFile)(const std::string& conninfo, const QString& path, QString* error);
};

// The module's entries, loaded on the first call and kept; null when it cannot be loaded,
// *error then says why.
const ServerModuleEntries* ServerModule(QString* error);

}  // namespace vek::rm

// The one symbol the module exports.
extern "C" const vek::rm::ServerModuleEntries* vek_server_module();
