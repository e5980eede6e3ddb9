#include "platform/recordmanager/PgConnection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/recordmanager/HostLookUp.h"
#include "platform/recordmanager/PgStore.h"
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

namespace {

std::atomic<std::uint64_t> roundTrips{0};
std::atomic<std::uint64_t> probes{0};
void CountRoundTrip() { roundTrips.fetch_add(1, std::memory_order_relaxed); }

// The server's clock in microseconds since 1970.
constexpr const char* kServerClock =
    "SELECT (extract(epoch FROM clock_timestamp()) * 1000000)::bigint";
// Two clocks drift apart a little (a few hundred millionths at most while one is slewed),
// so the server's clock is read again when its last reading is older than this.
constexpr std::chrono::seconds kClockReadingAge{30};

// Parameters as libpq takes them. Text parameters need their terminator.
struct Values {
  std::vector<const char*> values;
  std::vector<int> lengths;
  std::vector<int> formats;
  std::vector<std::string> texts;

  explicit Values(const std::vector<PgParam>& params) {
    texts.reserve(params.size());
    for (const PgParam& p : params) {
      if (p.binary) {
        values.push_back(p.value.data());
      } else {
        texts.emplace_back(p.value);
        values.push_back(texts.back().c_str());
      }
      lengths.push_back(int(p.value.size()));
      formats.push_back(p.binary ? 1 : 0);
    }
  }
  int size() const { return int(values.size()); }
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Where the next "keyword =" of a keyword/value string starts after at, or npos.
size_t NextKeyword(const std::string& s, size_t at) {
  for (size_t i = at; i < s.size(); ++i) {
    if (!IsBlank(s[i])) continue;
    size_t j = i;
    while (j < s.size() && IsBlank(s[j])) ++j;
    size_t k = j;
    while (k < s.size() && IsWordChar(s[k])) ++k;
    if (k == j) continue;
    while (k < s.size() && IsBlank(s[k])) ++k;
    if (k < s.size() && s[k] == '=') return i;
  }
  return std::string::npos;
}

// A part of a connection string that holds a password. words: it stands unquoted in the
// keyword form, where a blank in it leaves the rest of it as words of their own, which libpq
// then quotes in its message.
struct Secret {
  size_t at = 0;
  size_t size = 0;
  bool words = false;
  bool uri = false;  // a part of a URI, %xx escaped
};

bool IsSecretKeyword(std::string_view keyword) { return keyword == "password" || keyword == "sslpassword"; }

// A URI's %xx escapes decoded, as libpq reads a keyword of its query.
std::string PercentDecoded(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += char(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// A password as libpq reads it from its part: a URI's escapes, or the keyword form's
// backslashes, undone.
std::string Unescaped(std::string_view raw, bool uri) {
  if (uri) return PercentDecoded(raw);
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
    out += raw[i];
  }
  return out;
}

// The password of a URI's user part and those of its query. libpq ends the user part at the
// first '@' before the first '/'; a password with an unescaped '@' of its own is masked up to
// the last one, all of it.
void UriSecrets(const std::string& s, size_t from, std::vector<Secret>* found) {
  const size_t end = std::min(s.find('/', from), s.size());
  const size_t at = s.rfind('@', end == from ? std::string::npos : end - 1);
  const bool user = at != std::string::npos && at >= from;
  if (user) {
    const size_t colon = s.find(':', from);
    if (colon < at) found->push_back({colon + 1, at - colon - 1, false, true});
  }
  const size_t query = s.find('?', user ? at + 1 : from);
  if (query == std::string::npos) return;
  for (size_t p = query + 1; p <= s.size();) {
    const size_t next = std::min(s.find('&', p), s.size());
    const size_t equals = s.find('=', p);
    if (equals < next && IsSecretKeyword(PercentDecoded(std::string_view(s).substr(p, equals - p))))
      found->push_back({equals + 1, next - equals - 1, false, true});
    p = next + 1;
  }
}

// The passwords of a string of keyword = value pairs, read as libpq reads them, on past what
// it would refuse.
void KeywordSecrets(const std::string& s, std::vector<Secret>* found) {
  size_t i = 0;
  while (i < s.size()) {
    if (IsBlank(s[i])) {
      ++i;
      continue;
    }
    const size_t name = i;
    while (i < s.size() && s[i] != '=' && !IsBlank(s[i])) ++i;
    const bool secret = IsSecretKeyword(std::string_view(s).substr(name, i - name));
    size_t equals = i;
    while (equals < s.size() && IsBlank(s[equals])) ++equals;
    if (equals >= s.size() || s[equals] != '=') continue;  // a word without a value
    i = equals + 1;
    while (i < s.size() && IsBlank(s[i])) ++i;
    const size_t value = i;
    if (i < s.size() && s[i] == '\'') {
      for (++i; i < s.size() && s[i] != '\''; i += s[i] == '\\' ? 2 : 1) {
      }
      i = std::min(i, s.size());
      if (secret) found->push_back({value + 1, i - value - 1, false});
      if (i < s.size()) ++i;  // the closing quote
    } else if (secret) {
      // Up to the next keyword: the rest of a password with a blank is no keyword of its own.
      i = std::min(NextKeyword(s, value), s.size());
      while (i > value && IsBlank(s[i - 1])) --i;
      found->push_back({value, i - value, true});
    } else {
      for (; i < s.size() && !IsBlank(s[i]); i += s[i] == '\\' ? 2 : 1) {
      }
      i = std::min(i, s.size());
    }
  }
}

// Where the connection string holds its passwords, whatever its form, well made or not.
std::vector<Secret> Secrets(const std::string& conninfo) {
  std::vector<Secret> found;
  for (const std::string_view scheme : {"postgresql://", "postgres://"}) {
    // Any case: one libpq does not take for a URI is quoted whole in its message.
    if (conninfo.size() >= scheme.size() &&
        std::equal(scheme.begin(), scheme.end(), conninfo.begin(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
      UriSecrets(conninfo, scheme.size(), &found);
      return found;
    }
  }
  KeywordSecrets(conninfo, &found);
  return found;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& by) {
  if (what.empty()) return;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
    text.replace(at, what.size(), by);
}

// A quoted literal for a statement of the connection.
std::string Literal(pg_conn* conn, const std::string& text) {
  char* q = PQescapeLiteral(conn, text.data(), text.size());
  std::string quoted = q ? q : "''";
  PQfreemem(q);
  return quoted;
}

// One host of a connection string that lists several, as the values that name it alone.
// Empty for a string of one host: it is used as it is.
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t comma; (comma = list.find(',', from)) != std::string::npos; from = comma + 1)
    parts.push_back(list.substr(from, comma - from));
  parts.push_back(list.substr(from));
  return parts;
}

}  // namespace

std::vector<PgConnection::Target> PgConnection::Targets(const std::string& conninfo) {
  char* problem = nullptr;
  PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &problem);
  PQfreemem(problem);
  if (!options) return {Target{}};  // libpq will say what is wrong with it
  std::string host, hostaddr, port;
  for (const PQconninfoOption* o = options; o->keyword; ++o) {
    if (!o->val) continue;
    if (std::strcmp(o->keyword, "host") == 0) host = o->val;
    else if (std::strcmp(o->keyword, "hostaddr") == 0) hostaddr = o->val;
    else if (std::strcmp(o->keyword, "port") == 0) port = o->val;
  }
  PQconninfoFree(options);
  // What the string leaves out, libpq takes from the environment.
  const auto fromEnvironment = [](std::string& value, const char* name) {
    if (const char* v = std::getenv(name); value.empty() && v) value = v;
  };
  if (host.empty() && hostaddr.empty()) {
    fromEnvironment(host, "PGHOST");
    fromEnvironment(hostaddr, "PGHOSTADDR");
  }
  fromEnvironment(port, "PGPORT");
  const std::vector<std::string> hosts = host.empty() ? std::vector<std::string>{} : Split(host);
  const std::vector<std::string> addresses = hostaddr.empty() ? std::vector<std::string>{} : Split(hostaddr);
  const std::vector<std::string> ports = port.empty() ? std::vector<std::string>{} : Split(port);
  const size_t n = std::max(hosts.size(), addresses.size());
  // A name is looked up here, unless an address is given beside it.
  const bool named = addresses.empty() &&
                     std::any_of(hosts.begin(), hosts.end(), [](const std::string& h) { return !IsHostAddress(h); });
  if (n <= 1 && !named) return {Target{}};
  std::vector<Target> targets(n);
  for (size_t i = 0; i < n; ++i) {
    HostChoice& choice = targets[i].choice;
    if (hosts.size() == n) choice.emplace_back("host", hosts[i]);
    if (addresses.size() == n) choice.emplace_back("hostaddr", addresses[i]);
    if (ports.size() == n) choice.emplace_back("port", ports[i]);
    else if (ports.size() == 1) choice.emplace_back("port", ports[0]);
    if (addresses.empty() && hosts.size() == n && !IsHostAddress(hosts[i])) targets[i].name = hosts[i];
  }
  return targets;
}

bool PgConnection::StartConnection(const std::string& conninfo, const HostChoice& host,
                                   std::string* why) {
  // Our defaults first: the connection string, expanded from dbname, overrides them, and the
  // one host chosen overrides its list.
  // TCP keepalives find a link gone silent while the program is idle too: after 10 s without
  // traffic, probed every 2 s, given up after 3 unanswered probes.
  std::vector<const char*> keys = {"client_encoding", "fallback_application_name", "keepalives",
                                   "keepalives_idle", "keepalives_interval", "keepalives_count", "dbname"};
  std::vector<const char*> values = {"UTF8", "vek", "1", "10", "2", "3", conninfo.c_str()};
  for (const auto& [key, value] : host) {
    keys.push_back(key.c_str());
    values.push_back(value.c_str());
  }
  keys.push_back(nullptr);
  values.push_back(nullptr);
  conn_ = PQconnectStartParams(keys.data(), values.data(), 1);
  if (!conn_) {
    *why += "out of memory";
    return false;
  }
  PostgresPollingStatusType polled = PGRES_POLLING_WRITING;
  while (PQstatus(conn_) != CONNECTION_BAD && polled != PGRES_POLLING_OK && polled != PGRES_POLLING_FAILED) {
    if (polled == PGRES_POLLING_READING) CountRoundTrip();
    if (!WaitFor(polled == PGRES_POLLING_WRITING)) {
      const std::string where = host.empty() ? std::string() : " " + host.front().second;
      *why += "the database server" + where + " did not answer in time";
      PQfinish(conn_);
      conn_ = nullptr;
      return false;
    }
    polled = PQconnectPoll(conn_);
  }
  if (polled == PGRES_POLLING_OK && PQstatus(conn_) == CONNECTION_OK) return true;
  std::string message = PQerrorMessage(conn_);
  while (!message.empty() && message.back() == '\n') message.pop_back();
  *why += message;
  PQfinish(conn_);
  conn_ = nullptr;
  return false;
}

std::string MaskPassword(const std::string& text, const std::string& conninfo) {
  std::vector<Secret> secrets = Secrets(conninfo);
  std::sort(secrets.begin(), secrets.end(), [](const Secret& a, const Secret& b) { return a.at > b.at; });
  // The string with its passwords masked, and the pieces of them a message may quote.
  std::string masked = conninfo;
  std::vector<std::string> pieces;
  std::vector<std::string> values;  // the passwords as libpq reads them
  for (const Secret& secret : secrets) {
    if (secret.size == 0) continue;
    const std::string password = conninfo.substr(secret.at, secret.size);
    pieces.push_back(password);
    values.push_back(Unescaped(password, secret.uri));
    for (size_t i = 0; secret.words && i < password.size();) {
      while (i < password.size() && IsBlank(password[i])) ++i;
      const size_t word = i;
      while (i < password.size() && !IsBlank(password[i])) ++i;
      if (i > word) pieces.push_back(password.substr(word, i - word));
    }
    masked.replace(secret.at, secret.size, "****");
  }
  // A password libpq reads that no part found here holds is masked wherever it stands.
  std::vector<std::string> unplaced;
  char* problem = nullptr;
  PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &problem);
  PQfreemem(problem);
  const bool readable = options != nullptr;
  for (const PQconninfoOption* o = options; o && o->keyword; ++o) {
    if (!o->val || !*o->val || !IsSecretKeyword(o->keyword)) continue;
    if (std::none_of(values.begin(), values.end(), [&](const std::string& v) { return v.find(o->val) != std::string::npos; }))
      unplaced.push_back(o->val);
  }
  PQconninfoFree(options);
  if (pieces.empty() && unplaced.empty()) return text;
  // The longest first, so a piece of a longer one does not break it up.
  const auto longestFirst = [](const std::string& a, const std::string& b) { return a.size() > b.size(); };
  std::sort(pieces.begin(), pieces.end(), longestFirst);
  std::sort(unplaced.begin(), unplaced.end(), longestFirst);
  // Only libpq's message about a string it cannot read quotes a part of it; a string it reads
  // leaves the rest of the text as it is, also where a password's letters stand for a name.
  const auto maskQuoted = [&](std::string stretch) {
    if (!readable)
      for (const std::string& piece : pieces) ReplaceAll(stretch, "\"" + piece + "\"", "\"****\"");
    return stretch;
  };
  std::string out;
  size_t from = 0;
  for (size_t at; (at = text.find(conninfo, from)) != std::string::npos; from = at + conninfo.size())
    out += maskQuoted(text.substr(from, at - from)) + masked;
  out += maskQuoted(text.substr(from));
  for (const std::string& password : unplaced) ReplaceAll(out, password, "****");
  return out;
}

// The vek_marks table (PgConnection::kMarks) in the first schema of the search path, made by
// the first connection that finds it missing; marks older than the in-doubt log keeps an
// entry for are removed. A role that may not create or delete there does without. The
// record counts' table (PgStore.h) is made there the same way.
constexpr const char* kMarkTable =
    "DO $$BEGIN"
    " IF current_schema() IS NOT NULL THEN"
    "  IF to_regclass(quote_ident(current_schema()) || '.vek_marks') IS NULL THEN"
    "   CREATE TABLE vek_marks (mark bigint PRIMARY KEY, at timestamptz NOT NULL DEFAULT now());"
    "  ELSE"
    "   DELETE FROM vek_marks WHERE at < now() - interval '30 days';"
    "  END IF;"
    "  IF to_regclass(quote_ident(current_schema()) || '.vek_counts') IS NULL THEN"
    "   CREATE TABLE vek_counts (table_name text NOT NULL, n bigint NOT NULL, base boolean NOT NULL DEFAULT false);"
    "   CREATE INDEX vek_counts_table ON vek_counts (table_name);"
    "  END IF;"
    " END IF;"
    " EXCEPTION WHEN OTHERS THEN NULL;"
    " END$$; ";

short PgConnection::Connect(const std::string& conninfo, std::chrono::milliseconds timeout,
                            std::unique_ptr<PgConnection>* connection, std::string* error,
                            Clock::time_point deadline, const SetUp& setUp) {
  if (deadline == Clock::time_point{}) deadline = Clock::now() + timeout;
  return ConnectTo(conninfo, timeout, Targets(conninfo), connection, error, deadline, setUp);
}

std::unique_ptr<PgConnection> PgConnection::Fresh(Clock::time_point until, std::string* why,
                                                  const SetUp& setUp) const {
  std::unique_ptr<PgConnection> c;
  if (ConnectTo(conninfo_, timeout_, {Target{host_, {}}}, &c, why, until, setUp) != status::kOk) return nullptr;
  return c;
}

std::string PgConnection::SetUpValue(const std::string& name) const {
  for (const auto& [column, value] : setUpValues_)
    if (column == name) return value;
  return {};
}

short PgConnection::ConnectTo(const std::string& conninfo, std::chrono::milliseconds timeout,
                              const std::vector<Target>& targets, std::unique_ptr<PgConnection>* connection,
                              std::string* error, Clock::time_point deadline, const SetUp& setUp) {
  const auto fail = [&](std::string why) {
    while (!why.empty() && why.back() == '\n') why.pop_back();
    *error = MaskPassword(why, conninfo);
    return status::kEngineDown;
  };
  // The connection is made without blocking and waited for here, by our deadline: libpq's
  // connect_timeout (per host, or none at 0) has no say. Each host listed gets its share of
  // the time left, so a silent one does not keep the next from being tried; a name is looked
  // up within its host's share, and each of its addresses gets a share of what is left.
  std::unique_ptr<PgConnection> c(new PgConnection);
  c->timeout_ = timeout;
  c->conninfo_ = conninfo;
  std::string why;
  for (size_t i = 0; i < targets.size() && !c->conn_; ++i) {
    const Clock::time_point share = Clock::now() + (deadline - Clock::now()) / long(targets.size() - i);
    if (!why.empty()) why += "; ";
    if (targets[i].name.empty()) {
      c->deadline_ = share;
      if (c->StartConnection(conninfo, targets[i].choice, &why)) c->host_ = targets[i].choice;
      continue;
    }
    const std::vector<std::string> addresses = LookUpHost(targets[i].name, share, &why);
    for (size_t j = 0; j < addresses.size() && !c->conn_; ++j) {
      HostChoice choice = targets[i].choice;
      choice.emplace_back("hostaddr", addresses[j]);
      c->deadline_ = Clock::now() + (share - Clock::now()) / long(addresses.size() - j);
      if (j > 0) why += "; ";
      if (c->StartConnection(conninfo, choice, &why)) c->host_ = choice;
    }
  }
  if (!c->conn_) return fail(why);
  PQsetNoticeProcessor(c->conn_, [](void*, const char*) {}, nullptr);
  if (PQsetnonblocking(c->conn_, 1) != 0) return fail("cannot use the connection without blocking");
  // The server gives up a little before we do, so a slow statement is answered by the server
  // (85) and only a server that stopped answering breaks the connection (20). The first
  // reading of the server's clock comes with it, and the session and server it is. The
  // caller's set-up goes in the same round trip: a listen that fails (a server in recovery)
  // leaves the session without it, and the rest stands. Every statement of ours relies on a
  // snapshot of its own, taken after the locks it waited for (read committed): the session
  // asks for it, whatever the database's default.
  const long long ms = timeout.count();
  std::string setup = "SET statement_timeout = " + std::to_string(ms * 4 / 5) +
                      "; SET lock_timeout = " + std::to_string(ms * 3 / 5) +
                      "; SET default_transaction_isolation = 'read committed'"
                      "; SET client_min_messages = warning; " + kMarkTable;
  if (!setUp.listen.empty())
    setup += "DO $$BEGIN EXECUTE " + Literal(c->conn_, "LISTEN " + c->Quote(setUp.listen)) +
             "; PERFORM set_config('vek.listening', 'on', false); EXCEPTION WHEN OTHERS THEN NULL; END$$; ";
  if (!setUp.statements.empty()) setup += setUp.statements + "; ";
  setup += std::string(kServerClock) +
           ", pg_backend_pid(), (SELECT (extract(epoch FROM backend_start) * 1000000)::bigint"
           " FROM pg_stat_activity WHERE pid = pg_backend_pid()),"
           " concat_ws('/', (SELECT system_identifier FROM pg_control_system()),"
           " (SELECT oid FROM pg_database WHERE datname = current_database()), current_schema()),"
           " current_setting('vek.listening', true) = 'on'";
  for (const auto& column : setUp.columns) setup += ", " + column.second;
  c->callDeadline_ = deadline;
  PgResult r;
  if (short st = c->Calibrate(setup, &r)) {
    fail(c->lastError());
    return st;
  }
  if (r.null(0, 2)) return fail("the database server did not tell the session");
  c->pid_ = int(std::strtol(r.text(0, 1).c_str(), nullptr, 10));
  c->started_ = std::strtoll(r.text(0, 2).c_str(), nullptr, 10);
  c->server_ = r.text(0, 3);
  c->listening_ = !setUp.listen.empty() && r.text(0, 4) == "t";
  for (size_t i = 0; i < setUp.columns.size(); ++i)
    c->setUpValues_.emplace_back(setUp.columns[i].first, r.text(0, int(5 + i)));
  c->callDeadline_ = {};
  *connection = std::move(c);
  return status::kOk;
}

void PgConnection::Start() {
  deadline_ = callDeadline_ != Clock::time_point{} ? callDeadline_ : Clock::now() + timeout_;
}

short PgConnection::Calibrate(const std::string& sql, PgResult* result) {
  if (broken_) return status::kEngineDown;
  Start();
  if (!PQsendQuery(conn_, sql.c_str())) return Lost(PQerrorMessage(conn_));
  PgResult own;
  PgResult& r = result ? *result : own;
  if (short st = Finish(&r)) return st;
  // The server read its clock after the question left and before this moment: counting
  // from here, a time on its clock never lies later than the same time here.
  measuredAt_ = Clock::now();
  if (r.rows() != 1 || r.null(0, 0)) return Lost("the database server did not tell its time");
  serverMicros_ = std::strtoll(r.text(0, 0).c_str(), nullptr, 10);
  return status::kOk;
}

short PgConnection::Fence(Clock::time_point deadline, std::int64_t* serverMicros) {
  if (measuredAt_ == Clock::time_point{} || Clock::now() - measuredAt_ > kClockReadingAge) {
    if (short st = Calibrate(kServerClock, nullptr)) return st;
  }
  *serverMicros = serverMicros_ +
                  std::chrono::duration_cast<std::chrono::microseconds>(deadline - measuredAt_).count();
  return status::kOk;
}

PgConnection::~PgConnection() { PQfinish(conn_); }

std::string PgConnection::Quote(const std::string& identifier) const {
  char* q = conn_ ? PQescapeIdentifier(conn_, identifier.data(), identifier.size()) : nullptr;
  std::string quoted;
  if (q) {
    quoted = q;
  } else {
    quoted = "\"";
    for (char c : identifier) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    quoted += "\"";
  }
  PQfreemem(q);
  return quoted;
}

// Closing ends the session on the server as soon as it reads on: a statement it had not yet
// run is never run, and one it was running rolls back (or is fenced, see Fence). A commit
// under way goes on regardless (see Write).
//
// A connection given up is closed only when this object goes, after the backend has ended its
// session from a fresh connection (PgBackend): closed before, its session would end on its
// own, and the locks it held could go to another before they are taken again.
void PgConnection::Drop() { broken_ = true; }

short PgConnection::Lost(const std::string& why) {
  lastError_ = why;
  lastState_ = "08006";
  Drop();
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
  // A write past its fence is a call past its deadline: 20, and a fresh session next time.
  if (lastState_ == kLateWrite) {
    Drop();
    return status::kEngineDown;
  }
  const short st = StatusOfSqlState(lastState_);
  if (st == status::kEngineDown) Drop();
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

std::uint64_t PgConnection::RoundTrips() { return roundTrips.load(std::memory_order_relaxed); }
std::uint64_t PgConnection::Probes() { return probes.load(std::memory_order_relaxed); }

short PgConnection::Probe() {
  if (broken_) return status::kEngineDown;
  Start();
  if (!PQsendQueryParams(conn_, "SELECT", 0, nullptr, nullptr, nullptr, nullptr, 1))
    return Lost(PQerrorMessage(conn_));
  return Finish(nullptr, true);
}

// Sends what libpq holds, then reads every result of the statement; keeps the last one.
short PgConnection::Finish(PgResult* result, bool probe) {
  if (probe) probes.fetch_add(1, std::memory_order_relaxed);
  else CountRoundTrip();
  const Clock::time_point sent = Clock::now();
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
    if (broken_) break;  // closed: nothing more to read
  }
  if (st == status::kOk && PQstatus(conn_) == CONNECTION_BAD) return Lost(PQerrorMessage(conn_));
  if (!broken_) asked_ = sent;
  if (result) *result = std::move(last);
  return st;
}

short PgConnection::Run(const std::string& name, const std::string& sql,
                        const std::vector<PgParam>& params, PgResult* result) {
  if (broken_) return status::kEngineDown;
  Start();
  const Values v(params);
  if (name.empty()) {
    if (!PQsendQueryParams(conn_, sql.c_str(), v.size(), nullptr, v.values.data(), v.lengths.data(),
                           v.formats.data(), 1))
      return Lost(PQerrorMessage(conn_));
    return Finish(result);
  }
  if (!prepared_.contains(name)) {
    // Prepared and run in one round trip.
    std::vector<Step> steps(1);
    steps[0] = {name, sql, params, {}};
    const short st = RunAll(steps);
    if (result) *result = std::move(steps[0].result);
    return st;
  }
  if (!PQsendQueryPrepared(conn_, name.c_str(), v.size(), v.values.data(), v.lengths.data(),
                           v.formats.data(), 1))
    return Lost(PQerrorMessage(conn_));
  return Finish(result);
}

// A write goes as the write, a flush and a sync: the server sends the write's rows before it
// commits at the sync.
struct PgConnection::Pipeline {
  bool preparing = false;   // the statement is prepared in the same round trip, first
  bool prepared = false;
  PgResult written;         // the write's rows
  PgResult failure;         // the server's error for the write: nothing took effect
  int answers = 0;
  int separators = 0;       // null results in a row
  bool synced = false;      // committed (or rolled back after a failure); the connection is idle
  bool gone = false;        // the connection broke, or failed after the write's answer

  void Take(pg_result* r) {
    if (!r) {
      gone = gone || ++separators > 2;  // no pipeline answers so
      return;
    }
    separators = 0;
    PgResult result(r);
    const ExecStatusType type = PQresultStatus(r);
    if (type == PGRES_PIPELINE_SYNC) {
      synced = true;
      return;
    }
    if (type == PGRES_PIPELINE_ABORTED) return;
    const bool ok = type == PGRES_TUPLES_OK || type == PGRES_COMMAND_OK;
    // libpq's own error (no SQLSTATE) is a broken connection; one after the write's answer
    // came while committing: neither says whether the commit happened.
    if ((!ok && !PQresultErrorField(r, PG_DIAG_SQLSTATE)) || answers >= (preparing ? 2 : 1)) {
      gone = true;
      return;
    }
    if (!ok) failure = std::move(result);
    else if (preparing && answers == 0) prepared = true;
    else written = std::move(result);
    ++answers;
  }
  bool wrote() const { return written.get() != nullptr; }
};

std::int64_t PgConnection::NewMark() {
  std::int64_t mark;
  do mark = NewStamp() & INT64_MAX;
  while (mark == 0);
  return mark;
}

short PgConnection::Write(const std::string& name, const std::string& sql,
                          const std::vector<PgParam>& params, PgResult* result, std::int64_t mark,
                          Doubt* doubtful) {
  *doubtful = {};
  if (broken_) return status::kEngineDown;
  Start();
  CountRoundTrip();
  const Clock::time_point sent = Clock::now();
  const Values v(params);
  // A statement not yet prepared here is prepared in the same round trip: a write is one
  // exchange, whatever the connection.
  Pipeline p;
  p.preparing = !name.empty() && !prepared_.contains(name);
  const bool queued =
      PQenterPipelineMode(conn_) &&
      (!p.preparing || PQsendPrepare(conn_, name.c_str(), sql.c_str(), v.size(), nullptr)) &&
      (name.empty() ? PQsendQueryParams(conn_, sql.c_str(), v.size(), nullptr, v.values.data(),
                                        v.lengths.data(), v.formats.data(), 1)
                    : PQsendQueryPrepared(conn_, name.c_str(), v.size(), v.values.data(),
                                          v.lengths.data(), v.formats.data(), 1)) &&
      PQsendFlushRequest(conn_) && PQpipelineSync(conn_);
  // Nothing that could commit left here: the sync that commits goes last.
  if (!queued) return Lost(PQerrorMessage(conn_));
  int flushed;
  while ((flushed = PQflush(conn_)) == 1) {
    if (!WaitFor(true)) break;
  }
  if (flushed != 0) return Undecided(p, result, mark, doubtful);
  while (!p.synced && !p.gone) {
    while (PQisBusy(conn_)) {
      if (!WaitFor(false) || !PQconsumeInput(conn_)) return Undecided(p, result, mark, doubtful);
    }
    p.Take(PQgetResult(conn_));
  }
  if (p.gone) return Undecided(p, result, mark, doubtful);
  if (p.prepared) prepared_.insert(name);
  if (!PQexitPipelineMode(conn_)) Drop();  // never, once synced; the next call connects anew
  if (!broken_) asked_ = sent;
  if (p.failure.get()) return Fail(p.failure.get());
  if (!p.wrote()) return Lost("the database server did not answer the write");
  if (result) *result = std::move(p.written);
  return status::kOk;
}

void PgConnection::TakeArrived(Pipeline& p) {
  if (!conn_) return;
  PQconsumeInput(conn_);  // also what came before the end of a broken connection
  for (int i = 0; i < 16 && !p.synced && !p.gone && !PQisBusy(conn_); ++i) p.Take(PQgetResult(conn_));
}

// No answer by the deadline, or a broken connection: what came in still counts, and what did
// not is asked of the server. Nothing that came tells whether the commit happened, so the
// write's mark does, once its session has ended and can commit no more.
short PgConnection::Undecided(Pipeline& p, PgResult* result, std::int64_t mark, Doubt* doubtful) {
  const std::string why = conn_ && PQstatus(conn_) == CONNECTION_BAD
                              ? std::string(PQerrorMessage(conn_))
                              : std::string("the database server did not answer in time");
  TakeArrived(p);
  if (p.failure.get()) {
    const short st = Fail(p.failure.get());
    Drop();
    return st;
  }
  if (p.synced && p.wrote() && !p.gone) {
    if (result) *result = std::move(p.written);
    Drop();
    return status::kOk;
  }
  const Fate fate = FateOf(mark, deadline_ + kSettleTime);
  if (fate == Fate::kCommitted) TakeArrived(p);  // its rows went out before its commit
  Drop();
  lastState_ = "08006";
  if (fate == Fate::kCommitted) {
    // Without its rows the caller knows only that it took effect.
    if (result) *result = p.wrote() ? std::move(p.written) : PgResult();
    return status::kOk;
  }
  if (fate == Fate::kAborted) {
    lastError_ = why + "; the write did not take effect";
    return status::kEngineDown;
  }
  lastError_ = why + "; whether the write took effect could not be told: " + lastError_;
  *doubtful = Doubt{mark, pid_, started_, server_};
  return status::kEngineDown;
}

short PgConnection::EndSession(int pid, std::int64_t started, bool* ended, bool* gone, bool last) {
  *ended = *gone = false;
  const std::string who = std::to_string(pid);
  const std::string since = std::to_string(started);
  // A process id is taken again by later sessions: only the one that started then.
  const char* const session = " FROM pg_stat_activity WHERE pid = $1::integer"
                              " AND (extract(epoch FROM backend_start) * 1000000)::bigint = $2::bigint";
  const Clock::time_point until = callDeadline_ != Clock::time_point{} ? callDeadline_ : Clock::now() + timeout_;
  // A loaded server takes a while to end a session; what follows a last step is a round trip
  // or two.
  constexpr std::chrono::milliseconds kLookUp{60};
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
  const auto wait = last ? left - kLookUp : left / 2;
  PgResult r;
  if (short st = Run({}, std::string("SELECT pg_terminate_backend(pid, $3::bigint)") + session,
                     {PgParam::Text(who), PgParam::Text(since),
                      PgParam::Text(std::to_string(std::max<long long>(1, wait.count())))},
                     &r))
    return st;
  if (r.rows() == 0) {
    *gone = true;
    return status::kOk;
  }
  if (r.int64(0, 0) != 0) {
    *ended = *gone = true;
    return status::kOk;
  }
  // Not ended in the wait, or gone just before it was told to. Listed when told, and gone
  // now: ended by this call, though after its wait (the locks it held went only then).
  const bool told = r.rows() == 1 && !r.null(0, 0);
  if (short st = Run({}, std::string("SELECT count(*)") + session, {PgParam::Text(who), PgParam::Text(since)}, &r))
    return st;
  *gone = r.int64(0, 0) == 0;
  *ended = *gone && told;
  return status::kOk;
}

std::unique_ptr<PgConnection> PgConnection::TakeSuccessor(bool* ended) {
  *ended = successorEnded_;
  return std::move(successor_);
}

PgConnection::Fate PgConnection::FateOf(std::int64_t mark, Clock::time_point until) {
  std::string why = "no time left";
  std::unique_ptr<PgConnection> db = Clock::now() < until ? Fresh(until, &why, successorSetUp_) : nullptr;
  if (!db) {
    lastError_ = why;
    return Fate::kUnknown;
  }
  db->SetDeadline(until);
  // The session may still run the transaction (or wait in its commit): it is ended first, so
  // that what the mark says holds for good.
  bool ended = false;
  bool gone = false;
  PgResult r;
  const short st = db->EndSession(pid_, started_, &ended, &gone, true);
  const bool asked = st == status::kOk && gone &&
                     db->Run({}, "SELECT count(*) FROM vek_marks WHERE mark = $1::bigint",
                             {PgParam::Text(std::to_string(mark))}, &r) == status::kOk;
  if (!asked) {
    lastError_ = st || (gone && db->broken()) ? db->lastError() : "its session did not end in time";
    if (!db->broken()) {
      successor_ = std::move(db);
      successorEnded_ = false;
    }
    return Fate::kUnknown;
  }
  successor_ = std::move(db);
  successorEnded_ = ended;
  return r.int64(0, 0) > 0 ? Fate::kCommitted : Fate::kAborted;
}

short PgConnection::Commit(std::chrono::milliseconds timeout, std::int64_t mark, Doubt* doubtful) {
  *doubtful = {};
  const Clock::time_point call = callDeadline_;
  callDeadline_ = Clock::now() + timeout;
  short st = Run({}, "INSERT INTO vek_marks (mark) VALUES ($1::bigint)", {PgParam::Text(std::to_string(mark))},
                 nullptr);
  if (st == status::kOk) st = Write({}, "COMMIT", {}, nullptr, mark, doubtful);
  callDeadline_ = call;
  return st;
}

short PgConnection::RunAll(std::vector<Step>& steps) {
  if (broken_) return status::kEngineDown;
  Start();
  CountRoundTrip();
  const Clock::time_point sent = Clock::now();
  std::vector<Values> values;
  values.reserve(steps.size());
  std::vector<bool> preparing(steps.size());
  if (!PQenterPipelineMode(conn_)) return Lost(PQerrorMessage(conn_));
  for (size_t i = 0; i < steps.size(); ++i) {
    Step& s = steps[i];
    const Values& v = values.emplace_back(s.params);
    preparing[i] = !prepared_.contains(s.name);
    if ((preparing[i] && !PQsendPrepare(conn_, s.name.c_str(), s.sql.c_str(), v.size(), nullptr)) ||
        !PQsendQueryPrepared(conn_, s.name.c_str(), v.size(), v.values.data(), v.lengths.data(),
                             v.formats.data(), 1))
      return Lost(PQerrorMessage(conn_));
  }
  if (!PQpipelineSync(conn_)) return Lost(PQerrorMessage(conn_));
  int flushed;
  while ((flushed = PQflush(conn_)) == 1) {
    if (!WaitFor(true)) return Lost("the database server did not take the statement in time");
  }
  if (flushed < 0) return Lost(PQerrorMessage(conn_));
  // Each step answers its prepare (when sent) and its statement, each followed by a null
  // result; then the sync.
  short st = status::kOk;
  const auto next = [&]() -> pg_result* {
    while (PQisBusy(conn_)) {
      if (!WaitFor(false)) {
        Lost("the database server did not answer in time");
        return nullptr;
      }
      if (!PQconsumeInput(conn_)) {
        Lost(PQerrorMessage(conn_));
        return nullptr;
      }
    }
    return PQgetResult(conn_);
  };
  for (size_t i = 0; i < steps.size() * 2 && !broken_; ++i) {
    const size_t step = i / 2;
    if (i % 2 == 0 && !preparing[step]) continue;
    pg_result* r = next();
    if (broken_) break;
    if (!r) {
      Lost("the database server did not answer the statement");
      break;
    }
    const ExecStatusType type = PQresultStatus(r);
    if (type == PGRES_COMMAND_OK && i % 2 == 0) prepared_.insert(steps[step].name);
    if ((type == PGRES_TUPLES_OK || type == PGRES_COMMAND_OK) && i % 2 == 1) {
      steps[step].result = PgResult(r);
    } else {
      if (type != PGRES_COMMAND_OK && type != PGRES_TUPLES_OK && type != PGRES_PIPELINE_ABORTED &&
          st == status::kOk)
        st = Fail(r);
      PQclear(r);
    }
    if (broken_) break;
    if (next() != nullptr) Lost("the database server answered out of order");  // the separator
  }
  if (broken_) return st ? st : status::kEngineDown;
  pg_result* sync = next();
  if (broken_) return st ? st : status::kEngineDown;
  const bool synced = sync && PQresultStatus(sync) == PGRES_PIPELINE_SYNC;
  PQclear(sync);
  if (!synced || !PQexitPipelineMode(conn_)) return Lost("the database server did not end the statements");
  if (!broken_) asked_ = sent;
  return st;
}

short PgConnection::Listen(const std::string& channel, const std::string& also) {
  if (short st = Command("LISTEN " + Quote(channel) + (also.empty() ? "" : "; " + also))) return st;
  listening_ = true;
  return status::kOk;
}

bool PgConnection::Notices(std::vector<Notice>* notices) {
  if (broken_ || !conn_) return false;
  // What came with the answers so far, then the socket, read until it holds no more: a
  // backlog comes in many reads. A server that ended the session sends its reason before it
  // closes, and the close is read too. A socket with nothing in it costs one poll; over TLS
  // what was read already may wait in the TLS layer, so it is read first. Within a moment of
  // finding the socket empty only what came with the answers is taken: a walk answered from
  // the copy asks here at every step, and the moment is far inside the copy's 50 ms.
  const auto take = [&] {
    while (PGnotify* n = PQnotifies(conn_)) {
      notices->push_back({n->be_pid, n->extra ? std::string(n->extra) : std::string()});
      PQfreemem(n);
    }
  };
  const Clock::time_point now = Clock::now();
  if (quiet_ != Clock::time_point() && now - quiet_ < kQuietMoment) {
    take();
    return true;
  }
  quiet_ = Clock::time_point();
  if (PQsslInUse(conn_) && (!PQconsumeInput(conn_) || PQstatus(conn_) == CONNECTION_BAD)) {
    Lost(PQerrorMessage(conn_));
    return false;
  }
  for (bool first = true;; first = false) {
    take();
    pollfd p{PQsocket(conn_), POLLIN, 0};
    int rc;
    do rc = ::poll(&p, 1, 0);
    while (rc < 0 && errno == EINTR);
    if (rc == 0) {
      // Only a socket empty at the first look starts a moment: one that held something may
      // hold more soon (a backlog comes in many reads).
      if (first) quiet_ = now;
      return true;
    }
    if (!PQconsumeInput(conn_) || PQstatus(conn_) == CONNECTION_BAD) {
      Lost(PQerrorMessage(conn_));
      return false;
    }
  }
}

short PgConnection::Command(const std::string& sql) {
  if (broken_) return status::kEngineDown;
  Start();
  if (!PQsendQuery(conn_, sql.c_str())) return Lost(PQerrorMessage(conn_));
  return Finish(nullptr);
}

short PgConnection::CopyIn(const std::string& sql, const std::string& rows, PgResult* result) {
  bool given = false;
  return CopyIn(sql, [&](std::string* piece, std::string*) {
    if (given) return false;
    given = true;
    *piece = rows;
    return true;
  }, result);
}

short PgConnection::CopyIn(const std::string& sql,
                           const std::function<bool(std::string* piece, std::string* abort)>& more,
                           PgResult* result) {
  if (broken_) return status::kEngineDown;
  Start();
  if (!PQsendQuery(conn_, sql.c_str())) return Lost(PQerrorMessage(conn_));
  PgResult start;
  if (short st = Finish(&start)) return st;
  if (PQresultStatus(start.get()) != PGRES_COPY_IN) return Lost("the server did not start the copy");
  // Big loads go in pieces; each piece restarts the deadline, as it is progress.
  constexpr size_t kPiece = 1 << 20;
  std::string rows;
  std::string abort;
  for (;;) {
    rows.clear();
    if (!more(&rows, &abort) || !abort.empty()) break;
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
  }
  deadline_ = std::chrono::steady_clock::now() + timeout_;
  int rc;
  while ((rc = PQputCopyEnd(conn_, abort.empty() ? nullptr : abort.c_str())) == 0) {
    if (!WaitFor(true)) return Lost("the database server did not take the records in time");
  }
  if (rc < 0) return Lost(PQerrorMessage(conn_));
  return Finish(result);
}

}  // namespace vek::rm
