#pragma once
// The texts of the server backend's statements: those of a table, prepared once per
// connection under the table's name, and those of the session and its locks.
#include <string>
#include <string_view>

namespace vek::rm {

struct PgTable;

enum Statement {
  kSqlEqual, kSqlGreater, kSqlLess, kSqlInsert, kSqlUpdate, kSqlDelete, kSqlCount,
  kSqlUpdateOwn, kSqlDeleteOwn, kSqlLockedEqual, kSqlFromN, kSqlGreaterN, kSqlLessN,
  kSqlFindGreater, kSqlFindLess, kSqlLockedFound, kStatements
};
std::string Sql(Statement s, const PgTable& table);

// The channel of the change notices.
extern const char* const kChannel;
// A file made again elsewhere: where the files lie is to be read anew.
constexpr std::string_view kCatalogueNotice = "catalogue";
extern const char* const kTryLock;
extern const char* const kSlotFunction;
extern const char* const kLockFound;

}  // namespace vek::rm
