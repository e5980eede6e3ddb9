// lockpeer: another program on the same data. It opens a data file, locks one record and
// holds the lock until told otherwise on standard input:
//   lockpeer <suite path> <key>   -> "LOCKED <status>"
//   release                       -> unlocks: "RELEASED <status>"
//   exit (or end of input)        -> closes the file and ends
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/CodePage.h"
#include "platform/recordmanager/BTRCALL.h"
#include "platform/recordmanager/RecordManager.h"

namespace {

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vek::rm;
  if (argc != 3) {
    Say("usage: lockpeer <path> <key>");
    return 2;
  }
  char block[128] = {};
  char data[1024] = {};
  short length = 0;

  QByteArray path = vek::ToCp1252(QString::fromLocal8Bit(argv[1]));
  path.resize(256, '\0');
  short st = BTRCALL(kOpen, block, data, length, path.data(), 255, -32);
  if (st != 0) {
    Say("OPEN " + std::to_string(st));
    return 1;
  }
  QByteArray blanks(255, ' ');
  length = 32;
  st = BTRCALL(kStat, block, data, length, blanks.data(), 255, 0);
  const short keyLength = short(quint8(data[18]) | (quint8(data[19]) << 8));
  const short recordLength = short(quint8(data[0]) | (quint8(data[1]) << 8));

  QByteArray key = vek::ToCp1252(QString::fromLocal8Bit(argv[2]));
  key.resize(keyLength, ' ');
  length = recordLength;
  st = BTRCALL(kGetEqual + kLockBias, block, data, length, key.data(), keyLength, 0);
  Say("LOCKED " + std::to_string(st));

  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "release") {
      length = 0;
      st = BTRCALL(kUnlock, block, data, length, key.data(), keyLength, 0);
      Say("RELEASED " + std::to_string(st));
    } else if (line == "exit") {
      break;
    }
  }
  length = 0;
  BTRCALL(kClose, block, data, length, key.data(), 0, 0);
  return 0;
}
