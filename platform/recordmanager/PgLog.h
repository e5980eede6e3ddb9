#pragma once
// The server backend's lines in the workstation's C:\WINNOLT\SYSTEM\VEKDB.LOG: why the server
// could not be reached (the programs only show that the engine is not started), and each write
// whose outcome the server could not tell in time. Such a write waits in VEKDB.DBT beside the
// log until a later connection of the workstation has asked the server and logged what
// became of it.
#include <cstdint>
#include <string>
#include <string_view>

namespace vek::rm {

class PgConnection;

void LogConnectionFailure(const std::string& why);

// Which write, for the log: what it did (an update), the file's name in the catalogue and, for
// a record, its key (code page 1252 bytes).
std::string DescribeWrite(const char* what, const std::string& file, std::string_view key = {});
// A write answered without knowing whether it took effect: its description and transaction.
void LogInDoubt(const std::string& write, std::int64_t txid);
// Asks db's server about the writes in doubt and logs the outcome of each it can tell.
void SettleDoubts(PgConnection& db);

}  // namespace vek::rm
