#include "platform/recordmanager/PgStatements.h"

#include "platform/recordmanager/PgStore.h"

namespace vek::rm {

// Every write of a record says so to every listening session, in its own transaction: the
// change notice names the table's oid and the key in hex ("<oid> *": the whole table).
const char* const kChannel = "vek_changes";

// A locked read of a known key: the lock is tried first (its outcome kept in the session for
// the read after it), and the read runs after it with a snapshot of its own, in the same
// round trip. A lock taken for a key without a record is given back there at once.
const char* const kTryLock = "SELECT set_config('vek.got', pg_try_advisory_lock($1::bigint)::text, false)";

// A record's lock slot as RecordLock::SlotOf computes it for the table's oid (4 bytes, low
// first) and the key: FNV-1a, then the splitmix64 finaliser, in 64-bit arithmetic modulo 2^64
// (numeric for the products). Made in the first schema of the search path when missing, so a
// locked read by search finds, locks and reads in one round trip; without it (a role that may
// not create functions there) that read takes two.
const char* const kSlotFunction =
    "DO $$BEGIN"
    " IF current_schema() IS NOT NULL AND"
    "  to_regprocedure(quote_ident(current_schema()) || '.vek_slot(oid,bytea)') IS NULL THEN"
    "  CREATE FUNCTION vek_slot(t oid, k bytea) RETURNS bigint LANGUAGE plpgsql IMMUTABLE STRICT AS $f$"
    "  DECLARE"
    "   two64 constant numeric := 18446744073709551616;"
    "   b bytea := set_byte(set_byte(set_byte(set_byte('\\x00000000'::bytea, 0, (t::bigint & 255)::int),"
    "    1, ((t::bigint >> 8) & 255)::int), 2, ((t::bigint >> 16) & 255)::int), 3, ((t::bigint >> 24) & 255)::int) || k;"
    "   h bigint := -3750763034362895579;"
    "   m numeric;"
    "  BEGIN"
    "   FOR i IN 0 .. length(b) - 1 LOOP"
    "    h := h # get_byte(b, i);"
    "    m := mod((h::numeric + CASE WHEN h < 0 THEN two64 ELSE 0 END) * 1099511628211, two64);"
    "    h := (CASE WHEN m >= two64 / 2 THEN m - two64 ELSE m END)::bigint;"
    "   END LOOP;"
    "   h := h # (h::bit(64) >> 30)::bigint;"
    "   m := mod((h::numeric + CASE WHEN h < 0 THEN two64 ELSE 0 END) * 13787848793156543929, two64);"
    "   h := (CASE WHEN m >= two64 / 2 THEN m - two64 ELSE m END)::bigint;"
    "   h := h # (h::bit(64) >> 27)::bigint;"
    "   m := mod((h::numeric + CASE WHEN h < 0 THEN two64 ELSE 0 END) * 10723151780598845931, two64);"
    "   h := (CASE WHEN m >= two64 / 2 THEN m - two64 ELSE m END)::bigint;"
    "   h := h # (h::bit(64) >> 31)::bigint;"
    "   RETURN 1 + (h::bit(64) >> 2)::bigint;"
    "  END $f$;"
    " END IF;"
    " EXCEPTION WHEN OTHERS THEN NULL;"
    " END$$";

// A locked read by search, in one round trip: the search keeps the key it found in the
// session (vek.k, hex; empty: none), the lock of its slot is tried next (vek.got: true,
// false, held by another open file here ($1), own (the open file's own, $2), none), and the
// record is read under it with a snapshot of its own; a lock taken for a record deleted in
// between goes again at once, and the one the open file held before once the new one is
// taken and its record found.
const char* const kLockFound =
    "SELECT set_config('vek.got', CASE WHEN s.k = '' THEN 'none' WHEN s.slot = ANY($1::bigint[]) THEN 'held'"
    " WHEN s.slot = $2::bigint THEN 'own' WHEN pg_try_advisory_lock(s.slot) THEN 'true' ELSE 'false' END, false),"
    " set_config('vek.slot', s.slot::text, false)"
    " FROM (SELECT current_setting('vek.k') AS k, CASE WHEN current_setting('vek.k') = '' THEN 0"
    " ELSE vek_slot($3::oid, decode(current_setting('vek.k'), 'hex')) END AS slot) s";

namespace {

// The count n of rows written, checked against the fence (the server's clock time in
// microseconds, parameter fence) after the write's work, lock waits included.
std::string Fenced(const char* fence) {
  return std::string("CASE WHEN n = 0 OR clock_timestamp() < to_timestamp(") + fence +
         "::float8 / 1000000) THEN n ELSE n / 0 END";
}

// The write's mark, inserted when w changed its record, and the mark of the write before.
std::string Marked(const char* mark, const char* previous) {
  return std::string(" m AS (INSERT INTO vek_marks (mark) SELECT ") + mark + "::bigint FROM w),"
         " d AS (DELETE FROM vek_marks WHERE mark = " + previous + "::bigint)";
}

// The record count's row (PgStore.h) of a write w that inserted (+1) or deleted (-1) its record.
std::string Counted(const PgTable& table, const char* change) {
  return std::string(", kc AS (INSERT INTO vek_counts (table_name, n) SELECT '") + table.name + "', " + change +
         " FROM w)";
}

// The change notice of a write w of key $1, sent when it commits.
std::string Noticed(const PgTable& table) {
  return ", nt AS (SELECT pg_notify('" + std::string(kChannel) + "', '" + std::to_string(table.oid) +
         " ' || encode($1, 'hex')) FROM w)";
}

}  // namespace

std::string Sql(Statement s, const PgTable& table) {
  const std::string& t = table.quoted;
  const std::string noticed = Noticed(table);
  // A write under this open file's own lock ends that lock in its own statement, once it
  // wrote (the transaction's lock keeps the record until the commit).
  const char* released = " SELECT got, n, (SELECT count(*) FROM (SELECT pg_advisory_unlock($%s::bigint)"
                         " FROM f WHERE n > 0) u) FROM f";
  const auto release = [&](const char* slot) {
    std::string r = released;
    return r.replace(r.find("%s"), 2, slot);
  };
  switch (s) {
    case kSqlEqual:
      return "SELECT k, rest, stamp FROM " + t + " WHERE k = $1";
    case kSqlGreater:
      return "SELECT k, rest, stamp FROM " + t + " WHERE k > $1 ORDER BY k LIMIT 1";
    case kSqlLess:
      return "SELECT k, rest, stamp FROM " + t + " WHERE k < $1 ORDER BY k DESC LIMIT 1";
    // Every write ends with its fence (Fenced): the rows it wrote, or, past the fence, a
    // division by zero that fails it (PgConnection::kLateWrite) before it commits.
    // A write that changes its record also inserts its mark (PgConnection::Write), and
    // removes the mark of this process's write before it, whose answer came.
    case kSqlInsert:
      return "WITH w AS (INSERT INTO " + t + " (k, rest, stamp) VALUES ($1, $2, $3)"
             " ON CONFLICT (k) DO NOTHING RETURNING 1)," + Marked("$5", "$6") + noticed + Counted(table, "1") +
             " SELECT " + Fenced("$4") + " FROM (SELECT count(*) AS n FROM w) c,"
             " (SELECT count(*) FROM nt) x";
    // A write holds the record's lock for its own transaction: another session's lock on
    // the record makes it fail (got is false) instead of waiting.
    case kSqlUpdate:
    case kSqlUpdateOwn: {
      const std::string body =
          "WITH l AS MATERIALIZED (SELECT pg_try_advisory_xact_lock($4) AS got),"
          " w AS (UPDATE " + t + " SET rest = $2, stamp = $5 WHERE k = $1 AND stamp = $3"
          " AND (SELECT got FROM l) RETURNING 1)," + Marked("$7", "$8") + noticed;
      if (s == kSqlUpdate)
        return body + " SELECT (SELECT got FROM l), " + Fenced("$6") +
               " FROM (SELECT count(*) AS n FROM w) c, (SELECT count(*) FROM nt) x";
      return body + ", f AS MATERIALIZED (SELECT (SELECT got FROM l) AS got, " + Fenced("$6") +
             " AS n FROM (SELECT count(*) AS n FROM w) c, (SELECT count(*) FROM nt) x)" + release("4");
    }
    case kSqlDelete:
    case kSqlDeleteOwn: {
      const std::string body =
          "WITH l AS MATERIALIZED (SELECT pg_try_advisory_xact_lock($3) AS got),"
          " w AS (DELETE FROM " + t + " WHERE k = $1 AND stamp = $2"
          " AND (SELECT got FROM l) RETURNING 1)," + Marked("$5", "$6") + noticed + Counted(table, "-1");
      if (s == kSqlDelete)
        return body + " SELECT (SELECT got FROM l), " + Fenced("$4") +
               " FROM (SELECT count(*) AS n FROM w) c, (SELECT count(*) FROM nt) x";
      return body + ", f AS MATERIALIZED (SELECT (SELECT got FROM l) AS got, " + Fenced("$4") +
             " AS n FROM (SELECT count(*) AS n FROM w) c, (SELECT count(*) FROM nt) x)" + release("3");
    }
    case kSqlLockedEqual:
      // The lock $2 taken just before (kTryLock) goes again when there is no record; the
      // lock $3 the open file held before (0: none) goes once $2 is taken and its record found.
      return "WITH r AS MATERIALIZED (SELECT k, rest, stamp FROM " + t + " WHERE k = $1),"
             " u AS MATERIALIZED (SELECT pg_advisory_unlock($2::bigint) AS x"
             " WHERE current_setting('vek.got') = 'true' AND NOT EXISTS (SELECT 1 FROM r)),"
             " b AS MATERIALIZED (SELECT pg_advisory_unlock($3::bigint) AS x WHERE $3::bigint <> 0"
             " AND current_setting('vek.got') = 'true' AND EXISTS (SELECT 1 FROM r))"
             " SELECT r.k, r.rest, r.stamp, (SELECT count(*) FROM u), (SELECT count(*) FROM b)"
             " FROM (SELECT 1) o LEFT JOIN r ON true";
    // The batches: the limit follows, as a number of its own in each statement, so that the
    // server plans each for its size.
    case kSqlFromN:
      return "SELECT k, rest, stamp FROM " + t + " WHERE k >= $1 ORDER BY k LIMIT ";
    case kSqlGreaterN:
      return "SELECT k, rest, stamp FROM " + t + " WHERE k > $1 ORDER BY k LIMIT ";
    case kSqlLessN:
      return "SELECT k, rest, stamp FROM " + t + " WHERE k < $1 ORDER BY k DESC LIMIT ";
    case kSqlFindGreater:
      return "SELECT set_config('vek.k', coalesce((SELECT encode(k, 'hex') FROM " + t +
             " WHERE k > $1 ORDER BY k LIMIT 1), ''), false)";
    case kSqlFindLess:
      return "SELECT set_config('vek.k', coalesce((SELECT encode(k, 'hex') FROM " + t +
             " WHERE k < $1 ORDER BY k DESC LIMIT 1), ''), false)";
    case kSqlLockedFound:
      // After kLockFound: the record found, under its lock; $1: the lock before (0: none).
      return "WITH r AS MATERIALIZED (SELECT k, rest, stamp FROM " + t +
             " WHERE current_setting('vek.got') IN ('true', 'own')"
             " AND k = decode(current_setting('vek.k'), 'hex')),"
             " u AS MATERIALIZED (SELECT pg_advisory_unlock(current_setting('vek.slot')::bigint) AS x"
             " WHERE current_setting('vek.got') = 'true' AND NOT EXISTS (SELECT 1 FROM r)),"
             " b AS MATERIALIZED (SELECT pg_advisory_unlock($1::bigint) AS x WHERE $1::bigint <> 0"
             " AND current_setting('vek.got') = 'true' AND EXISTS (SELECT 1 FROM r))"
             " SELECT r.k, r.rest, r.stamp, (SELECT count(*) FROM u), (SELECT count(*) FROM b)"
             " FROM (SELECT 1) o LEFT JOIN r ON true";
    case kSqlCount:  // KeptCount's (PgStore.h)
    case kStatements:
      break;
  }
  return {};
}

}  // namespace vek::rm
