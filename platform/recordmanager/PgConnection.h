#pragma once
// One libpq connection to the workstations' shared database, for the server backend and the
// administration of its tables. Every statement runs with a deadline: a server that stopped
// answering costs a few seconds and status 20, never a hang. All values go as parameters.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;

namespace vek::rm {

// The connection string of the workstation's database (VEK_DATABASE), empty when the
// workstation keeps its data files in its own folder.
std::string ServerDatabase();

// A statement's result, freed with it.
class PgResult {
 public:
  PgResult() = default;
  explicit PgResult(pg_result* r) : r_(r) {}
  ~PgResult();
  PgResult(PgResult&& o) noexcept : r_(o.r_) { o.r_ = nullptr; }
  PgResult& operator=(PgResult&& o) noexcept;
  PgResult(const PgResult&) = delete;
  PgResult& operator=(const PgResult&) = delete;

  int rows() const;
  bool null(int row, int column) const;
  std::string_view bytes(int row, int column) const;  // a binary column as it came
  std::int64_t int64(int row, int column) const;      // a binary bigint, integer or bool
  std::string text(int row, int column) const;        // a text column
  pg_result* get() const { return r_; }

 private:
  pg_result* r_ = nullptr;
};

// A parameter: text, or bytes sent as binary (bytea).
struct PgParam {
  std::string_view value;
  bool binary = false;
  static PgParam Text(std::string_view v) { return {v, false}; }
  static PgParam Bytes(std::string_view v) { return {v, true}; }
};

// The passwords of a connection string masked ("****") in a text, whatever their length or
// quoting, in the keyword and the URI form: the string itself, wherever the text holds it,
// with its passwords only masked; and, for a string libpq cannot read, any part of a password
// its message quotes.
std::string MaskPassword(const std::string& text, const std::string& conninfo);

// What a session needs beside the connection's own set-up, set up in the same round trip:
// listening on a channel (PgConnection::listening() says whether the server took it),
// statements without results of their own that cannot fail, and columns of the set-up's one
// row, each a name and its expression; their values (text, empty for null) are taken by name
// (PgConnection::SetUpValue).
struct PgSetUp {
  std::string listen;
  std::string statements;
  std::vector<std::pair<std::string, std::string>> columns;
};

class PgConnection {
 public:
  using Clock = std::chrono::steady_clock;

  // Connects and sets the session's lock and statement timeouts (timeout each), all by the
  // deadline (now + timeout when none is given), whatever the connection string says about
  // timeouts or however many hosts it lists; a host name is looked up within the same bound
  // (HostLookUp.h) and libpq given its address. 0, or 20 when the server cannot be reached;
  // *error says why, with any password of the connection string masked.
  // What a session needs beside that is set up in the same round trip (PgSetUp).
  using SetUp = PgSetUp;
  static short Connect(const std::string& conninfo, std::chrono::milliseconds timeout,
                       std::unique_ptr<PgConnection>* connection, std::string* error,
                       Clock::time_point deadline = {}, const SetUp& setUp = {});
  ~PgConnection();
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  // Runs sql (prepared once per connection under name when name is not empty, in the same
  // round trip as its first run), results in binary. 0 with the result; otherwise the engine status of the failure (20 when the
  // connection is lost or the deadline passed: the connection is then broken for good).
  short Run(const std::string& name, const std::string& sql, const std::vector<PgParam>& params,
            PgResult* result);
  // A statement without parameters or result (BEGIN, ROLLBACK, ...), text protocol.
  short Command(const std::string& sql);

  // Several statements sent together and answered in one round trip, each prepared under its
  // name (in the same round trip when new here), each run with a snapshot of its own. They
  // end at one sync: a failure skips the statements after it. 0 with every result, else the
  // failure's status.
  struct Step {
    std::string name;
    std::string sql;
    std::vector<PgParam> params;
    PgResult result;
  };
  short RunAll(std::vector<Step>& steps);

  // How many times any connection of this process has waited for the server's answer to
  // what it sent: a statement, a pipeline of them, a write, a connection's set-up. The
  // probes (Probe) are counted apart: how many calls need one depends on how fast the calls
  // follow each other (a loaded machine's), not on what they ask.
  static std::uint64_t RoundTrips();
  static std::uint64_t Probes();
  // An exchange of nothing, answered: the notices of every commit before it have come with
  // its answer (asked()). 0, or the status of the failure.
  short Probe();

  // Change notices of the channel this connection listens on (Listen, one round trip), as
  // they have come in: what arrived with earlier answers and what lies in the socket now,
  // without waiting. False when the connection broke meanwhile (notices may be lost).
  struct Notice {
    int pid = 0;  // the session that sent it
    std::string payload;
  };
  // Listens on channel, and runs also (statements without results) in the same round trip.
  short Listen(const std::string& channel, const std::string& also = {});
  bool listening() const { return listening_; }
  // Every notice that has come: the socket is read until it holds no more. A socket found
  // empty less than kQuietMoment ago is not looked at again (no system call); what comes on
  // it meanwhile is taken by the first call after the moment, or with the next answer.
  bool Notices(std::vector<Notice>* notices);
  static constexpr std::chrono::microseconds kQuietMoment{1000};
  // When the last exchange answered here was sent (the epoch: none yet). The server sends the
  // notices of every commit before that moment ahead of its answer, so they have come.
  Clock::time_point asked() const { return asked_; }

  // A write that cannot be told by its answer is told by its mark: a number the client
  // chooses and the write's transaction inserts into vek_marks (kMarks) exactly when it
  // changes something. The mark and the session that ran it, for the log and a later look-up.
  struct Doubt {
    std::int64_t mark = 0;  // 0: the outcome is known
    int pid = 0;
    std::int64_t started = 0;  // the session's start, microseconds on the server's clock
    std::string server;
  };
  // A random mark, never 0.
  static std::int64_t NewMark();
  static constexpr const char* kMarks = "vek_marks";

  // Runs a write statement as a transaction of its own and answers what the database holds.
  // The statement inserts mark into kMarks when it changes something. 0 with the write's
  // result (result may be null for a statement whose rows do not matter), or the status of its
  // failure. When no answer has come by the deadline, or the connection broke, the write's
  // session is ended from a fresh connection and the mark looked up there: 0 when the write
  // took effect (*result then empty when its rows never came), 20 when it did not. 20 with
  // *doubtful filled when the server cannot tell within kSettleTime after the deadline. The
  // connection is then closed; the fresh one, when made, is its successor (TakeSuccessor).
  short Write(const std::string& name, const std::string& sql, const std::vector<PgParam>& params,
              PgResult* result, std::int64_t mark, Doubt* doubtful);
  // Commits the transaction begun here with BEGIN, by now + timeout, the same way as Write:
  // the mark goes in with it.
  short Commit(std::chrono::milliseconds timeout, std::int64_t mark, Doubt* doubtful);
  // How long after a write's deadline the server may take to tell what became of it: every
  // call answers within half a second of its deadline, with time left to close and log.
  static constexpr std::chrono::milliseconds kSettleTime{400};

  // This connection's session on the server, and the server and data set it belongs to
  // (system identifier, database and schema), read at connect.
  int pid() const { return pid_; }
  std::int64_t started() const { return started_; }
  const std::string& server() const { return server_; }
  // A fresh connection to the same host and address as this one (no look-up of its name),
  // by until. Null with *why when it cannot be made.
  // With setUp, it is set up so in the same round trip.
  std::unique_ptr<PgConnection> Fresh(Clock::time_point until, std::string* why, const SetUp& setUp = {}) const;
  // The value of a column of this connection's set-up, by its name; empty when there is none.
  std::string SetUpValue(const std::string& name) const;
  // The set-up of the fresh connection a write's look-up makes, which may take over from
  // this one (TakeSuccessor).
  void SetSuccessorSetUp(SetUp setUp) { successorSetUp_ = std::move(setUp); }
  // Ends, from this connection, the session pid that started at started (microseconds) and
  // waits until it has gone, by the call's deadline: for half the time left, or, when last
  // (nothing but a short look-up follows), for all of it but that look-up's. *ended: it ran
  // when this call told it to end, and is gone now; *gone: it no longer runs (ended here or
  // before). 0, or the failure of asking.
  short EndSession(int pid, std::int64_t started, bool* ended, bool* gone, bool last = false);
  // The fresh connection a write's look-up made after this one broke, its session already
  // ended by it (*ended: it was still there), or null.
  std::unique_ptr<PgConnection> TakeSuccessor(bool* ended);

  // Sends rows of COPY text format to a running COPY FROM STDIN and ends it.
  short CopyIn(const std::string& sql, const std::string& rows, PgResult* result);
  // The same with the rows made as they go: more puts the next rows in *piece and answers
  // false after the last; a reason it leaves in *abort ends the copy as failed instead.
  short CopyIn(const std::string& sql, const std::function<bool(std::string* piece, std::string* abort)>& more,
               PgResult* result);

  // Every statement from now on ends by this deadline (a program's call is one deadline for
  // all its statements), instead of the timeout counted from its own start.
  void SetDeadline(Clock::time_point deadline) { callDeadline_ = deadline; }

  // The fence of a write that must not take effect after the deadline: the server's clock
  // time (microseconds since 1970) that lies before it, however the two clocks are set. A
  // write statement compares it with the server's clock after its work, just before its
  // commit, and fails instead (see kLateWrite). Measures the server's clock again when the
  // last measure is old. 0, or the failure of that measure.
  short Fence(Clock::time_point deadline, std::int64_t* serverMicros);
  // What a write statement gives as its answer when it ran past its fence: it failed, and
  // nothing of it took effect.
  static constexpr const char* kLateWrite = "22012";

  // A lost connection is closed at once, so that its session ends on the server.
  bool broken() const { return broken_; }
  // The server's message of the last failure, and its SQLSTATE.
  const std::string& lastError() const { return lastError_; }
  const std::string& lastState() const { return lastState_; }
  // Where the server met the failure ("COPY vek_file_1, line 3"), when it says.
  const std::string& lastContext() const { return lastContext_; }
  // A quoted identifier.
  std::string Quote(const std::string& identifier) const;

 private:
  struct Pipeline;
  enum class Fate { kCommitted, kAborted, kUnknown };
  PgConnection() = default;
  // The values that pick one host of a string that lists several (none: the string as it is).
  using HostChoice = std::vector<std::pair<std::string, std::string>>;
  // The hosts of a connection string, each name looked up here by the deadline (libpq would
  // look it up without a bound), each address a choice of its own.
  struct Target {
    HostChoice choice;      // empty: the string as it is
    std::string name;       // a host name to look up first, else empty
  };
  static std::vector<Target> Targets(const std::string& conninfo);
  static short ConnectTo(const std::string& conninfo, std::chrono::milliseconds timeout,
                         const std::vector<Target>& targets, std::unique_ptr<PgConnection>* connection,
                         std::string* error, Clock::time_point deadline, const SetUp& setUp = {});
  // Connects to the host chosen by the deadline; false with the reason added to *why.
  bool StartConnection(const std::string& conninfo, const HostChoice& host, std::string* why);
  short Finish(PgResult* result, bool probe = false);
  bool WaitFor(bool write);
  short Fail(pg_result* result);
  short Lost(const std::string& why);
  void Drop();
  void Start();  // the deadline of the next statement
  short Calibrate(const std::string& sql, PgResult* result);
  void TakeArrived(Pipeline& p);
  short Undecided(Pipeline& p, PgResult* result, std::int64_t mark, Doubt* doubtful);
  Fate FateOf(std::int64_t mark, Clock::time_point until);

  std::string conninfo_;  // for a fresh connection that asks what became of a write
  HostChoice host_;       // the host and address connected to
  int pid_ = 0;
  std::int64_t started_ = 0;
  std::string server_;
  std::unique_ptr<PgConnection> successor_;
  bool successorEnded_ = false;
  SetUp successorSetUp_;
  std::vector<std::pair<std::string, std::string>> setUpValues_;  // name, value

  pg_conn* conn_ = nullptr;
  std::chrono::milliseconds timeout_{5000};
  Clock::time_point deadline_;
  Clock::time_point callDeadline_;  // none when it is the epoch
  Clock::time_point asked_;         // see asked()
  Clock::time_point quiet_;         // when the socket was last found empty (the epoch: never)
  // One reading of the server's clock and the moment its answer came in here.
  std::int64_t serverMicros_ = 0;
  Clock::time_point measuredAt_;
  std::unordered_set<std::string> prepared_;
  bool broken_ = false;
  bool listening_ = false;
  std::string lastError_;
  std::string lastState_;
  std::string lastContext_;
};

// The engine status of an SQLSTATE.
short StatusOfSqlState(const std::string& state);

}  // namespace vek::rm
