#pragma once
// One open file of the engine as a test drives it: a position block, a record buffer of
// 1,024 bytes (the suite's) or of the record length when that is longer, and a 255-byte key
// buffer, called the way the suite calls BTRCALL.
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/CodePage.h"
#include "platform/recordmanager/BTRCALL.h"
#include "platform/recordmanager/RecordFilter.h"
#include "platform/recordmanager/RecordManager.h"
#include "platform/recordmanager/Status.h"

namespace vek::test {

class BtrChannel {
 public:
  BtrChannel() { block_.fill(' '); }

  // Opens a suite or host path; on success takes record and key length from Stat.
  short Open(const QString& path) {
    std::array<char, 255> key;
    key.fill(' ');
    const QByteArray bytes = ToCp1252(path);
    std::memcpy(key.data(), bytes.constData(), size_t(bytes.size()));
    short length = 0;
    const short st = BTRCALL(rm::kOpen, block_.data(), nullptr, length, key.data(), 255, -32);
    if (st != 0) return st;
    QByteArray stat;
    if (Stat(&stat) == 0) {
      recordLength_ = short(uchar(stat[0]) | uchar(stat[1]) << 8);
      keyLength_ = short(uchar(stat[18]) | uchar(stat[19]) << 8);
      data_.resize(std::max<size_t>(data_.size(), size_t(recordLength_)));
    }
    return st;
  }

  short Close() { return Call(rm::kClose); }

  short Stat(QByteArray* stat, short dataLength = 32) {
    std::array<char, 255> key;
    key.fill(' ');
    std::fill(data_.begin(), data_.end(), '\0');
    short length = dataLength;
    const short st = BTRCALL(rm::kStat, block_.data(), data_.data(), length, key.data(), 255, 0);
    *stat = QByteArray(data_.data(), 32);
    statLength_ = length;
    return st;
  }

  // A get (5, 8, 10, +200 for the lock) from the key, blank-padded to the key length.
  short Get(short op, const QByteArray& key) {
    SetKey(key);
    std::fill(data_.begin(), data_.end(), ' ');
    return Call(op);
  }
  // A get-greater or get-less (8, 10) from the key that carries a filter (BTRCALL_Filtered).
  short GetFiltered(short op, const QByteArray& key, const rm::RecordFilter& filter, short keyNumber = 0) {
    SetKey(key);
    std::fill(data_.begin(), data_.end(), ' ');
    dataLength_ = recordLength_;
    return BTRCALL_Filtered(op, block_.data(), data_.data(), dataLength_, key_.data(), keyLength_, keyNumber, filter);
  }
  short Insert(const QByteArray& record) { return Write(rm::kInsert, record); }
  short Update(const QByteArray& record) { return Write(rm::kUpdate, record); }
  short Delete() { return Call(rm::kDelete); }
  short Unlock() { return Call(rm::kUnlock); }

  // Any call with the buffers as they stand.
  short Call(short op, short keyNumber = 0) {
    dataLength_ = recordLength_;
    return BTRCALL(op, block_.data(), data_.data(), dataLength_, key_.data(), keyLength_,
                   keyNumber);
  }

  QByteArray Record() const { return QByteArray(data_.data(), recordLength_); }
  QByteArray Key() const { return QByteArray(key_.data(), keyLength_); }
  QByteArray Padded(const QByteArray& text) const { return text.leftJustified(recordLength_, ' ', true); }

  char* Block() { return block_.data(); }
  char* Data() { return data_.data(); }
  char* KeyBuffer() { return key_.data(); }
  short recordLength() const { return recordLength_; }
  short keyLength() const { return keyLength_; }
  short dataLength() const { return dataLength_; }
  short statLength() const { return statLength_; }
  void SetLengths(short recordLength, short keyLength) {
    recordLength_ = recordLength;
    keyLength_ = keyLength;
  }

 private:
  void SetKey(const QByteArray& key) {
    key_.fill(' ');
    std::memcpy(key_.data(), key.constData(), size_t(qMin<qsizetype>(key.size(), 255)));
  }
  short Write(short op, const QByteArray& record) {
    std::fill(data_.begin(), data_.end(), ' ');
    std::memcpy(data_.data(), record.constData(), std::min(size_t(record.size()), data_.size()));
    key_.fill(' ');
    return Call(op);
  }

  std::array<char, 128> block_;
  std::vector<char> data_ = std::vector<char>(1024);
  std::array<char, 255> key_{};
  short recordLength_ = 0;
  short keyLength_ = 0;
  short dataLength_ = 0;
  short statLength_ = 0;
};

}  // namespace vek::test
