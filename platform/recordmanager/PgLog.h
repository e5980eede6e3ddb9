#pragma once
// The server backend's lines in the workstation's C:\WINNOLT\SYSTEM\VEKDB.LOG: why the server
// could not be reached (the programs only show that the engine is not started), and each write
// whose outcome the server could not tell in time. Such a write waits in VEKDB.DBT beside the
// log until a later connection of the workstation to the same server and data set has asked
// the server and logged what became of it. Several programs of the workstation append and
// settle at once: the file is changed only under its lock, so no entry is lost.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/recordmanager/PgConnection.h"

namespace vek::rm {

void LogConnectionFailure(const std::string& why);
// A program's call that had no answer from the server by its deadline: what it waited for (the
// server of conninfo, any password masked; the call, with its file and key) and how long.
void LogTimeout(const std::string& conninfo, const std::string& call, std::chrono::milliseconds waited);

// Which write or call, for the log: what it did (an update), the file's name in the catalogue
// and, for a record, its key (code page 1252 bytes).
std::string DescribeWrite(const char* what, const std::string& file, std::string_view key = {});
// A write answered without knowing whether it took effect: its description, and its mark,
// session and server. Waits for the list's lock until `until` at most (the moment the call
// that logs it must answer; none: a couple of seconds), and a few milliseconds at least.
void LogInDoubt(const std::string& write, const PgConnection::Doubt& doubt,
                std::chrono::steady_clock::time_point until = {});
// True when writes in doubt wait in the list, or marks of settled ones wait to go.
bool DoubtsListed();
// Asks db's server about the writes in doubt on it and logs the outcome of each it can tell:
// a write took effect when its mark is there once its session has ended. By until, when given
// (db's statements keep their own deadline). False when time or db ran out before every entry
// of db's server was asked: they are asked again by a later settle. The marks go once the
// list that no longer names them has held, its folder synced: a list rewritten without that
// sync is synced again by a later settle (false until then), and the marks go then.
bool SettleDoubts(PgConnection& db, std::chrono::steady_clock::time_point until = {});
// For tests: runs between the settler's first reading of the list and its rewrite.
void SetSettleHook(std::function<void()> hook);

}  // namespace vek::rm
