#include "platform/recordmanager/PgConnection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/recordmanager/Status.h"

namespace vek::rm {

PgResult::~PgResult() { PQclear(r_); }

PgResult& PgResult::operator=(PgResult&& o) noexcept {
  if (this != &o) {
    PQclear(r_);
    r_ = o.r_;
    o.r_ = nullptr;
  }
  return *this;
}

int PgResult::rows() const { return r_ ? PQntuples(r_) : 0; }
bool PgResult::null(int row, int column) const { return PQgetisnull(r_, row, column) != 0; }

std::string_view PgResult::bytes(int row, int column) const {
  return {PQgetvalue(r_, row, column), size_t(PQgetlength(r_, row, column))};
}

std::int64_t PgResult::int64(int row, int column) const {
  // Binary integers come in network byte order, 1 (bool), 4 or 8 bytes.
  const std::string_view b = bytes(row, column);
  std::uint64_t v = 0;
  for (unsigned char c : b) v = (v << 8) | c;
  if (b.size() == 4) return std::int32_t(std::uint32_t(v));
  return std::int64_t(v);
}

std::string PgResult::text(int row, int column) const { return std::string(bytes(row, column)); }

short StatusOfSqlState(const std::string& state) {
  if (state == "42P01") return status::kFileMissing;           // undefined table
  if (state == "23505") return status::kDuplicateKey;
  if (state == "55P03" || state == "57014") return status::kFileLocked;  // lock or statement timeout
  if (state == "53100") return status::kDiskFull;
  if (state == "42501") return status::kCannotOpen;            // no privilege
  if (state.rfind("08", 0) == 0 || state.rfind("57P", 0) == 0 || state == "53300")
    return status::kEngineDown;                                // connection, shutdown, too many
  return status::kIoError;
}

short PgConnection::Connect(const std::string& conninfo, std::chrono::milliseconds timeout,
                            std::unique_ptr<PgConnection>* connection, std::string* error) {
  // Our defaults first: the connection string, expanded from dbname, overrides them.
  const std::string seconds = std::to_string(std::max<long long>(2, timeout.count() / 1000));
  const char* keys[] = {"connect_timeout", "client_encoding", "fallback_application_name",
                        "dbname", nullptr};
  const char* values[] = {seconds.c_str(), "UTF8", "vek", conninfo.c_str(), nullptr};
  PGconn* conn = PQconnectdbParams(keys, values, 1);
  if (!conn || PQstatus(conn) != CONNECTION_OK) {
    *error = conn ? PQerrorMessage(conn) : "out of memory";
    while (!error->empty() && error->back() == '\n') error->pop_back();
    PQfinish(conn);
    return status::kEngineDown;
  }
  PQsetNoticeProcessor(conn, [](void*, const char*) {}, nullptr);
  std::unique_ptr<PgConnection> c(new PgConnection);
  c->conn_ = conn;
  c->timeout_ = timeout;
  if (PQsetnonblocking(conn, 1) != 0) {
    *error = "cannot use the connection without blocking";
    return status::kEngineDown;
  }
  // The server gives up a little before we do, so a slow statement is answered by the server
  // (85) and only a server that stopped answering breaks the connection (20).
  const long long ms = timeout.count();
  const std::string setup = "SET statement_timeout = " + std::to_string(ms * 4 / 5) +
                            "; SET lock_timeout = " + std::to_string(ms * 3 / 5) +
                            "; SET client_min_messages = warning";
  if (short st = c->Command(setup)) {
    *error = c->lastError();
    return st;
  }
  *connection = std::move(c);
  return status::kOk;
}

PgConnection::~PgConnection() { PQfinish(conn_); }

std::string PgConnection::Quote(const std::string& identifier) const {
  char* q = PQescapeIdentifier(conn_, identifier.data(), identifier.size());
  std::string quoted = q ? q : "\"\"";
  PQfreemem(q);
  return quoted;
}

short PgConnection::Lost(const std::string& why) {
  broken_ = true;
  lastError_ = why;
  lastState_ = "08006";
  return status::kEngineDown;
}

short PgConnection::Fail(pg_result* result) {
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  lastState_ = state ? state : "";
  const char* context = PQresultErrorField(result, PG_DIAG_CONTEXT);
  lastContext_ = context ? context : "";
  lastError_ = PQresultErrorMessage(result);
  while (!lastError_.empty() && lastError_.back() == '\n') lastError_.pop_back();
  if (PQstatus(conn_) == CONNECTION_BAD || lastState_.empty()) return Lost(lastError_);
  const short st = StatusOfSqlState(lastState_);
  if (st == status::kEngineDown) broken_ = true;
  return st;
}

bool PgConnection::WaitFor(bool write) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline_ - std::chrono::steady_clock::now());
  if (left.count() <= 0) return false;
  pollfd p{PQsocket(conn_), short(write ? POLLOUT : POLLIN), 0};
  if (p.fd < 0) return false;
  int rc;
  do rc = ::poll(&p, 1, int(left.count()));
  while (rc < 0 && errno == EINTR);
  return rc > 0;
}

// Sends what libpq holds, then reads every result of the statement; keeps the last one.
short PgConnection::Finish(PgResult* result) {
  int flushed;
  while ((flushed = PQflush(conn_)) == 1) {
    if (!WaitFor(true)) return Lost("the database server did not take the statement in time");
  }
  if (flushed < 0) return Lost(PQerrorMessage(conn_));
  PgResult last;
  short st = status::kOk;
  for (;;) {
    while (PQisBusy(conn_)) {
      if (!WaitFor(false)) return Lost("the database server did not answer in time");
      if (!PQconsumeInput(conn_)) return Lost(PQerrorMessage(conn_));
    }
    pg_result* r = PQgetResult(conn_);
    if (!r) break;
    const ExecStatusType type = PQresultStatus(r);
    if (type == PGRES_COPY_IN) {  // CopyIn goes on from here
      last = PgResult(r);
      break;
    }
    if (type != PGRES_COMMAND_OK && type != PGRES_TUPLES_OK && st == status::kOk) st = Fail(r);
    last = PgResult(r);
  }
  if (st == status::kOk && PQstatus(conn_) == CONNECTION_BAD) return Lost(PQerrorMessage(conn_));
  if (result) *result = std::move(last);
  return st;
}

short PgConnection::Run(const std::string& name, const std::string& sql,
                        const std::vector<PgParam>& params, PgResult* result) {
  if (broken_) return status::kEngineDown;
  deadline_ = std::chrono::steady_clock::now() + timeout_;
  std::vector<const char*> values;
  std::vector<int> lengths;
  std::vector<int> formats;
  for (const PgParam& p : params) {
    values.push_back(p.value.data());
    lengths.push_back(int(p.value.size()));
    formats.push_back(p.binary ? 1 : 0);
  }
  std::vector<std::string> texts;  // text parameters need their terminator
  texts.reserve(params.size());
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i].binary) continue;
    texts.emplace_back(params[i].value);
    values[i] = texts.back().c_str();
  }
  const int n = int(params.size());
  if (name.empty()) {
    if (!PQsendQueryParams(conn_, sql.c_str(), n, nullptr, values.data(), lengths.data(),
                           formats.data(), 1))
      return Lost(PQerrorMessage(conn_));
    return Finish(result);
  }
  if (!prepared_.contains(name)) {
    if (!PQsendPrepare(conn_, name.c_str(), sql.c_str(), n, nullptr))
      return Lost(PQerrorMessage(conn_));
    if (short st = Finish(nullptr)) return st;
    prepared_.insert(name);
  }
  if (!PQsendQueryPrepared(conn_, name.c_str(), n, values.data(), lengths.data(), formats.data(), 1))
    return Lost(PQerrorMessage(conn_));
  return Finish(result);
}

short PgConnection::Command(const std::string& sql) {
  if (broken_) return status::kEngineDown;
  deadline_ = std::chrono::steady_clock::now() + timeout_;
  if (!PQsendQuery(conn_, sql.c_str())) return Lost(PQerrorMessage(conn_));
  return Finish(nullptr);
}

short PgConnection::CopyIn(const std::string& sql, const std::string& rows, PgResult* result) {
  if (broken_) return status::kEngineDown;
  deadline_ = std::chrono::steady_clock::now() + timeout_;
  if (!PQsendQuery(conn_, sql.c_str())) return Lost(PQerrorMessage(conn_));
  PgResult start;
  if (short st = Finish(&start)) return st;
  if (PQresultStatus(start.get()) != PGRES_COPY_IN) return Lost("the server did not start the copy");
  // Big loads go in pieces; each piece restarts the deadline, as it is progress.
  constexpr size_t kPiece = 1 << 20;
  for (size_t at = 0; at < rows.size();) {
    const size_t n = std::min(kPiece, rows.size() - at);
    deadline_ = std::chrono::steady_clock::now() + timeout_;
    const int rc = PQputCopyData(conn_, rows.data() + at, int(n));
    if (rc < 0) return Lost(PQerrorMessage(conn_));
    if (rc == 0) {
      if (!WaitFor(true)) return Lost("the database server did not take the records in time");
      continue;
    }
    at += n;
    while (PQflush(conn_) == 1) {
      if (!WaitFor(true)) return Lost("the database server did not take the records in time");
    }
  }
  deadline_ = std::chrono::steady_clock::now() + timeout_;
  int rc;
  while ((rc = PQputCopyEnd(conn_, nullptr)) == 0) {
    if (!WaitFor(true)) return Lost("the database server did not take the records in time");
  }
  if (rc < 0) return Lost(PQerrorMessage(conn_));
  return Finish(result);
}

}  // namespace vek::rm
