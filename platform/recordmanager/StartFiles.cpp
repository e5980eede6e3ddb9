/*
 * Keeps, per program, a small text file of the data files and reads of its start, and turns that
 * list into two DO statements for the server. A DO block returns no rows, so each statement leaves
 * its answer as JSON in a session setting, which a column expression reads back and a Take
 * function parses. While the program runs, StartNotes gathers what this start asks for, and its
 * Keep merges that with the list read at the start and writes it. Unreadable lines, rows or
 * answers only mean that less is read ahead.
 */
#include "platform/recordmanager/StartFiles.h"

#include <errno.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

#include "platform/FileWrite.h"
#include "platform/HostPath.h"

namespace vek::rm {
namespace {

// The name goes into the path as it is, which relies on ThisProgram letting through only letters,
// digits, '_' and '-'.
QString FileOf(const std::string& program) {
  return HostPath(SystemDrive() + "\\WINNOLT\\SYSTEM\\VEKDB\\" + QString::fromStdString(program) + ".FIL");
}

}  // namespace

// Cuts the last extension, then checks: "vek00601.exe" gives "VEK00601", while "a.b.exe" becomes
// "a.b" and is refused for its dot. The limit of 32 applies after the cut.
std::string ThisProgram() {
  std::string program = program_invocation_short_name;
  if (const size_t dot = program.rfind('.'); dot != std::string::npos && dot > 0) program.resize(dot);
  if (program.empty() || program.size() > 32) return {};
  for (char& c : program) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && !(c >= '0' && c <= '9') && c != '_' && c != '-') return {};
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return program;
}

// The program name is filled in even when there is no file yet, so that StartNotes::Keep can write
// the first one.
StartFiles ReadStartFiles() {
  StartFiles kept{ThisProgram(), {}};
  if (kept.program.empty()) return kept;
  QFile file(FileOf(kept.program));
  if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return kept;
  // A file's name a line; a read: the file's name, a tab, the read's seek, a tab and the key in hex.
  for (const QByteArray& line : file.read(1 << 18).split('\n')) {
    const QList<QByteArray> parts = line.split('\t');
    // split gives at least one part, so parts[0] exists even for the empty piece after the last
    // newline, which the next check skips.
    const QByteArray& name = parts[0];
    if (name.isEmpty() || name.size() > 255) continue;
    if (parts.size() == 1 && kept.files.size() < kMostStartFiles) kept.files.push_back(name.toStdString());
    // One part is a file, three are a read, and other counts are dropped. The size test comes
    // first, so parts[1][0] is there to look at. "ORD", ">" and "4142" give a read of ORD past the
    // key "AB".
    if (parts.size() != 3 || parts[1].size() != 1 || !QByteArray("=<>").contains(parts[1][0])) continue;
    const QByteArray key = QByteArray::fromHex(parts[2]);
    if (!key.isEmpty() && key.size() <= 255 && kept.reads.size() < kMostStartReads)
      kept.reads.push_back({name.toStdString(), parts[1][0], key.toStdString()});
  }
  return kept;
}

// Applies the same limits as ReadStartFiles, so that what is written can be read back.
bool KeepStartFiles(const StartFiles& kept) {
  const QString path = FileOf(kept.program);
  if (kept.program.empty() || path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) return false;
  // A tab or newline inside a name would split its line into other entries.
  const auto good = [](const std::string& name) {
    return !name.empty() && name.size() <= 255 && name.find_first_of("\t\n") == std::string::npos;
  };
  QByteArray text;
  size_t n = 0;
  // n counts only the names that pass good, so a refused one takes no place from a later one.
  for (const std::string& f : kept.files)
    if (good(f) && n++ < kMostStartFiles) text += QByteArray::fromStdString(f) + '\n';
  n = 0;
  for (const StartRead& r : kept.reads)
    if (good(r.file) && !r.key.empty() && r.key.size() <= 255 && n++ < kMostStartReads)
      text += QByteArray::fromStdString(r.file) + '\t' + r.seek + '\t' + QByteArray::fromStdString(r.key).toHex() + '\n';
  WholeFile out(path);
  // A failed Open or Write ends the chain, so Commit runs only on complete text.
  return out.Open() && out.Write(text) && out.Commit();
}


// A JSON list as an expression of the statement's text: sent as hex, so nothing in a name can
// end the text.
namespace {
// The list ["A"] is sent as 5b2241225d. Hex digits hold neither a quote nor the $$ that closes the
// DO body around it.
std::string HexJson(const QJsonArray& list) {
  return "convert_from(decode('" + QJsonDocument(list).toJson(QJsonDocument::Compact).toHex().toStdString() +
         "', 'hex'), 'UTF8')::json";
}
}  // namespace

// A table's count is the sum of its rows in vek_counts: a base of 100 with changes of 3 and -1
// gives 102. The clock is looked at between files, not within one. The setting is made for the
// session (false), so it outlives the DO statement's transaction.
std::string ReadCounts(const std::vector<std::string>& paths) {
  QJsonArray list;
  for (const std::string& path : paths) list.append(QString::fromStdString(path));
  const std::string json = HexJson(list);
  // Reading stops after a second: the files not read by then are counted when opened, and
  // the set-up stays well within its statement's time.
  return "DO $$DECLARE e record; n bigint; b boolean; s text := ''; began timestamptz := clock_timestamp();"
         " BEGIN"
         " FOR e IN SELECT to_regclass(quote_ident(table_name))::oid::bigint AS o, table_name FROM vek_catalogue"
         "  WHERE path IN (SELECT json_array_elements_text(" + json + "))"
         " LOOP"
         "  CONTINUE WHEN e.o IS NULL;"
         "  EXIT WHEN clock_timestamp() - began > interval '" + std::to_string(kAheadSeconds) + " second';"
         "  SELECT sum(c.n), bool_or(c.base) INTO n, b FROM vek_counts c WHERE c.table_name = e.table_name;"
         "  CONTINUE WHEN b IS NOT TRUE;"
         "  s := s || CASE WHEN s = '' THEN '' ELSE ',' END || json_build_array(e.o, n)::text;"
         " END LOOP;"
         " PERFORM set_config('vek.counts', '[' || s || ']', false);"
         " EXCEPTION WHEN OTHERS THEN PERFORM set_config('vek.counts', '', false);"
         " END$$";
}
// With true, a setting that was never made reads as NULL instead of raising an error.
const char* const kCountsColumn = "current_setting('vek.counts', true)";

std::unordered_map<std::uint32_t, std::int64_t> TakeCounts(const std::string& value) {
  std::unordered_map<std::uint32_t, std::int64_t> counts;
  // Text that is not JSON gives an empty array, and so no counts.
  const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(value)).array();
  for (const QJsonValue& v : rows) {
    const QJsonArray row = v.toArray();
    if (row.size() != 2 || !row[0].isDouble() || !row[1].isDouble() || row[1].toDouble() < 0) continue;
    counts[std::uint32_t(row[0].toDouble())] = std::int64_t(row[1].toDouble());
  }
  return counts;
}

std::string ReadAheadOf(const std::vector<StartRead>& reads) {
  QJsonArray list;
  for (const StartRead& r : reads)
    list.append(QJsonArray{QString::fromStdString(r.file), QString(QChar(r.seek)),
                           QString::fromLatin1(QByteArray::fromStdString(r.key).toHex())});
  const std::string json = HexJson(list);
  const std::string rows = std::to_string(kAheadRows);
  return "DO $$DECLARE e record; r record; q text; s text := ''; one text; began timestamptz := clock_timestamp();"
         " BEGIN"
         " FOR e IN SELECT to_regclass(quote_ident(c.table_name))::oid::bigint AS o, c.table_name, x->>1 AS op,"
         "  decode(x->>2, 'hex') AS k"
         "  FROM json_array_elements(" + json + ") x"
         "  JOIN vek_catalogue c ON c.path = x->>0"
         " LOOP"
         "  CONTINUE WHEN e.o IS NULL OR e.op NOT IN ('=', '>', '<');"
         "  EXIT WHEN length(s) > " + std::to_string(kAheadBytes) + " OR clock_timestamp() - began > interval '" +
         std::to_string(kAheadSeconds) + " second';"
         "  q := CASE e.op WHEN '=' THEN 'SELECT k, rest, stamp FROM %I WHERE k = $1'"
         "   WHEN '>' THEN 'SELECT k, rest, stamp FROM %I WHERE k > $1 ORDER BY k LIMIT " + rows + "'"
         "   ELSE 'SELECT k, rest, stamp FROM %I WHERE k < $1 ORDER BY k DESC LIMIT " + rows + "' END;"
         "  one := '';"
         "  FOR r IN EXECUTE format(q, e.table_name) USING e.k LOOP"
         "   one := one || CASE WHEN one = '' THEN '' ELSE ',' END ||"
         "    json_build_array(encode(r.k, 'hex'), encode(r.rest, 'hex'), r.stamp::text)::text;"
         "  END LOOP;"
         "  s := s || CASE WHEN s = '' THEN '' ELSE ',' END ||"
         "   json_build_array(e.o, e.op, encode(e.k, 'hex'), ('[' || one || ']')::json)::text;"
         " END LOOP;"
         " PERFORM set_config('vek.ahead', '[' || s || ']', false);"
         " EXCEPTION WHEN OTHERS THEN PERFORM set_config('vek.ahead', '', false);"
         " END$$";
}
const char* const kAheadColumn = "current_setting('vek.ahead', true)";

std::unordered_map<std::uint32_t, std::vector<PgAhead>> TakeAhead(const std::string& value) {
  std::unordered_map<std::uint32_t, std::vector<PgAhead>> ahead;
  const QJsonArray reads = QJsonDocument::fromJson(QByteArray::fromStdString(value)).array();
  for (const QJsonValue& v : reads) {
    const QJsonArray read = v.toArray();
    if (read.size() != 4 || !read[0].isDouble() || !read[1].isString() || !read[2].isString() || !read[3].isArray())
      continue;
    const QString seek = read[1].toString();
    if (seek.size() != 1 || !QString("=<>").contains(seek)) continue;
    PgAhead a;
    a.seek = char(seek[0].unicode());
    a.key = QByteArray::fromHex(read[2].toString().toLatin1()).toStdString();
    // One bad row drops the whole read. With keys 1, 2 and 4 and row 2 unreadable, keeping the
    // rest would say that 4 follows 1.
    bool good = true;
    for (const QJsonValue& rv : read[3].toArray()) {
      const QJsonArray row = rv.toArray();
      bool ok = row.size() == 3 && row[0].isString() && row[1].isString() && row[2].isString();
      PgCopy::Record rec;
      if (ok) {
        rec.key = QByteArray::fromHex(row[0].toString().toLatin1()).toStdString();
        rec.rest = QByteArray::fromHex(row[1].toString().toLatin1()).toStdString();
        // The stamp travels as text because a JSON number read as a double is exact only up to
        // 2^53.
        rec.stamp = row[2].toString().toLongLong(&ok);
      }
      good = good && ok;
      a.rows.push_back(std::move(rec));
    }
    if (good) ahead[std::uint32_t(read[0].toDouble())].push_back(std::move(a));
  }
  return ahead;
}

void StartNotes::Asked(const std::string& file) {
  if (asked_.size() < kMostStartFiles && std::find(asked_.begin(), asked_.end(), file) == asked_.end())
    asked_.push_back(file);
}

void StartNotes::Read(const std::string& file, char seek, std::string_view key) {
  // Until Began is called, until_ is the clock's epoch, so nothing is noted.
  if (reads_.size() >= kMostStartReads || std::chrono::steady_clock::now() >= until_) return;
  StartRead read{file, seek, std::string(key)};
  if (std::find(reads_.begin(), reads_.end(), read) == reads_.end()) reads_.push_back(std::move(read));
}

// Works on a copy, so *keptBefore changes only after the file has been written. The notes are
// cleared whether or not that succeeds.
bool StartNotes::Keep(StartFiles* keptBefore) {
  StartFiles kept = *keptBefore;
  if (kept.program.empty()) return false;
  bool changed = false;
  // Names are only added here: a file kept earlier stays listed even if this start did not ask for
  // it.
  for (const std::string& name : asked_) {
    if (kept.files.size() >= kMostStartFiles) break;
    if (std::find(kept.files.begin(), kept.files.end(), name) != kept.files.end()) continue;
    kept.files.push_back(name);
    changed = true;
  }
  // This start's reads first; of the last start's, those of files opened again (they were
  // likely answered from what they read ahead).
  std::vector<StartRead> reads = std::move(reads_);
  // If this start noted A, and the last one kept A, B and C with only B's file asked for again,
  // the result is A, B.
  for (const StartRead& r : kept.reads) {
    if (reads.size() >= kMostStartReads) break;
    if (std::find(asked_.begin(), asked_.end(), r.file) == asked_.end()) continue;
    if (std::find(reads.begin(), reads.end(), r) == reads.end()) reads.push_back(r);
  }
  // The comparison includes order, so the same reads in another order are written again.
  changed = changed || reads != kept.reads;
  kept.reads = std::move(reads);
  asked_.clear();
  reads_.clear();
  until_ = {};
  if (!changed || !KeepStartFiles(kept)) return false;
  *keptBefore = std::move(kept);
  return true;
}

}  // namespace vek::rm
