// rm_peer: a second process on the engine for the cross-process tests. One command a line on
// standard input, one answer a line on standard output:
//   open PATH | close | reset | unlock | delete   -> status
//   get OP KEY                                    -> status, and " record" when it is 0
//   insert RECORD | update RECORD                 -> status
//   churn    rewrites every record of the open file, in key order, pass after pass, until
//            killed; each record is its 4-byte key and then its pass number as 8 digits,
//            repeated; "pass N" follows each finished pass
//   count KEY N  adds 1 to the number after KEY, N times, each by a locked read and an
//                update, trying again on 84 and 80 -> status, and the tries it took
//   fill PREFIX N  inserts N records, keys PREFIX and a number filling the key -> status
//   swing PREFIX N ROUNDS  inserts those N records and deletes them again, ROUNDS times; the
//                last round deletes every second one only -> status. ROUNDS 0: until killed,
//                "pass K" after each
//   stat         -> status, and " records" when it is 0
//   timed write|read KEY SECONDS  for SECONDS, call after call: a locked read of KEY and an
//                update of it (write), or a read of KEY (read), whatever each answers ->
//                0, the longest call in ms, the calls, those not answered 0, the last status
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "tests/platform/BtrChannel.h"

namespace {

using vek::test::BtrChannel;

void Answer(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

QByteArray Generation(const QByteArray& record) { return record.mid(4, 8); }

int Churn(BtrChannel& ch) {
  // The new pass number exceeds every one in the file, so pass numbers never increase in
  // key order, whoever wrote them and wherever a writer was stopped.
  long long pass = 0;
  QByteArray key(4, '\0');
  while (ch.Get(vek::rm::kGetGreater, key) == 0) {
    pass = std::max(pass, Generation(ch.Record()).toLongLong());
    key = ch.Key();
  }
  for (++pass;; ++pass) {
    const QByteArray stamp = QByteArray::number(pass).rightJustified(8, '0');
    key = QByteArray(4, '\0');
    short st;
    while ((st = ch.Get(vek::rm::kGetGreater + vek::rm::kLockBias, key)) == 0) {
      key = ch.Key();
      QByteArray record = key;
      while (record.size() < ch.recordLength()) record += stamp;
      if ((st = ch.Update(record.left(ch.recordLength()))) != 0) {
        Answer("update failed " + std::to_string(st));
        return 1;
      }
    }
    if (st != 9) {
      Answer("get failed " + std::to_string(st));
      return 1;
    }
    Answer("pass " + std::to_string(pass));
  }
}

// The counter record is its key, then the count as 10 digits.
short Count(BtrChannel& ch, const QByteArray& argument) {
  const QList<QByteArray> words = argument.split(' ');
  const QByteArray key = words.value(0);
  const int times = words.value(1).toInt();
  long long tries = 0;
  for (int i = 0; i < times; ++i) {
    for (;; ++tries) {
      short st = ch.Get(vek::rm::kGetEqual + vek::rm::kLockBias, key);
      if (st == vek::rm::status::kRecordLocked) {
        usleep(200);
        continue;
      }
      if (st != 0) return st;
      const long long n = ch.Record().mid(key.size(), 10).trimmed().toLongLong();
      st = ch.Update(ch.Padded(key + QByteArray::number(n + 1).rightJustified(10, '0')));
      if (st == 0) break;
      if (st != vek::rm::status::kConflict && st != vek::rm::status::kRecordLocked) return st;
    }
  }
  Answer("0 " + std::to_string(tries));
  return -1;
}

QByteArray Numbered(const BtrChannel& ch, const QByteArray& prefix, int i) {
  return prefix + QByteArray::number(i).rightJustified(ch.keyLength() - prefix.size(), '0');
}

short Fill(BtrChannel& ch, const QByteArray& argument) {
  const QList<QByteArray> words = argument.split(' ');
  const QByteArray prefix = words.value(0);
  const int n = words.value(1).toInt();
  for (int i = 0; i < n; ++i) {
    if (const short st = ch.Insert(ch.Padded(Numbered(ch, prefix, i)))) return st;
  }
  return 0;
}

short Swing(BtrChannel& ch, const QByteArray& argument) {
  const QList<QByteArray> words = argument.split(' ');
  const QByteArray prefix = words.value(0);
  const int n = words.value(1).toInt();
  const int rounds = words.value(2).toInt();
  for (int round = 1; rounds == 0 || round <= rounds; ++round) {
    for (int i = 0; i < n; ++i) {
      if (const short st = ch.Insert(ch.Padded(Numbered(ch, prefix, i)))) return st;
    }
    for (int i = 0; i < n; ++i) {
      if (round == rounds && i % 2 == 1) continue;
      if (const short st = ch.Get(vek::rm::kGetEqual, Numbered(ch, prefix, i))) return st;
      if (const short st = ch.Delete()) return st;
    }
    if (rounds == 0) Answer("pass " + std::to_string(round));
  }
  return 0;
}

// Calls as fast as they answer, each timed, while the test does to the server what it will.
void Timed(BtrChannel& ch, const QByteArray& argument) {
  const QList<QByteArray> words = argument.split(' ');
  const bool write = words.value(0) == "write";
  const QByteArray key = words.value(1);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(words.value(2).toInt());
  long long longest = 0;
  int calls = 0;
  int failed = 0;
  short last = 0;
  const auto timed = [&](auto call) {
    const auto started = std::chrono::steady_clock::now();
    last = call();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    longest = std::max<long long>(longest, took.count());
    ++calls;
    if (last != 0) ++failed;
    return last;
  };
  while (std::chrono::steady_clock::now() < until) {
    if (!write) {
      timed([&] { return ch.Get(vek::rm::kGetEqual, key); });
      continue;
    }
    if (timed([&] { return ch.Get(vek::rm::kGetEqual + vek::rm::kLockBias, key); }) != 0) continue;
    const long long n = ch.Record().mid(key.size(), 10).trimmed().toLongLong();
    timed([&] { return ch.Update(ch.Padded(key + QByteArray::number(n + 1).rightJustified(10, '0'))); });
  }
  Answer("0 " + std::to_string(longest) + " " + std::to_string(calls) + " " + std::to_string(failed) + " " +
         std::to_string(last));
}

}  // namespace

int main() {
  BtrChannel ch;
  std::string line;
  while (std::getline(std::cin, line)) {
    const auto space = line.find(' ');
    const std::string command = line.substr(0, space);
    const QByteArray argument =
        space == std::string::npos ? QByteArray() : QByteArray::fromStdString(line.substr(space + 1));
    short st = -1;
    if (command == "open") st = ch.Open(QString::fromStdString(argument.toStdString()));
    else if (command == "close") st = ch.Close();
    else if (command == "reset") st = ch.Call(vek::rm::kReset);
    else if (command == "unlock") st = ch.Unlock();
    else if (command == "delete") st = ch.Delete();
    else if (command == "insert") st = ch.Insert(ch.Padded(argument));
    else if (command == "update") st = ch.Update(ch.Padded(argument));
    else if (command == "churn") return Churn(ch);
    else if (command == "fill") st = Fill(ch, argument);
    else if (command == "swing") st = Swing(ch, argument);
    else if (command == "stat") {
      QByteArray stat;
      if ((st = ch.Stat(&stat)) == 0) {
        const qint64 records = uchar(stat[6]) | uchar(stat[7]) << 8 | uchar(stat[8]) << 16 | qint64(uchar(stat[9])) << 24;
        Answer("0 " + std::to_string(records));
        continue;
      }
    }
    else if (command == "timed") {
      Timed(ch, argument);
      continue;
    }
    else if (command == "count") {
      if ((st = Count(ch, argument)) < 0) continue;
    }
    else if (command == "get") {
      const qsizetype blank = argument.indexOf(' ');
      st = ch.Get(short(argument.left(blank).toInt()), argument.mid(blank + 1));
      if (st == 0) {
        Answer("0 " + ch.Record().toStdString());
        continue;
      }
    }
    Answer(std::to_string(st));
  }
  return 0;
}
