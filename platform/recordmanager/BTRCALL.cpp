// The call interface: decodes the engine call as the suite makes it and hands it to the
// active backend. The position block holds "VKRM", a number of this process's engine
// session and the open file's handle (little-endian, bytes 0-11); the rest of its 128
// bytes stays as the caller gave it. A block from another process or a closed file is 3.
#include "platform/recordmanager/BTRCALL.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <span>

#include "platform/CodePage.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/RecordFilter.h"
#include "platform/recordmanager/RecordManager.h"
#include "platform/recordmanager/Status.h"

namespace {

using namespace vek::rm;

constexpr char kMagic[4] = {'V', 'K', 'R', 'M'};
constexpr int kStatLength = 32;

void PutU16(char* p, std::uint32_t v) {
  p[0] = char(v & 0xff);
  p[1] = char((v >> 8) & 0xff);
}

void PutU32(char* p, std::uint32_t v) {
  PutU16(p, v & 0xffff);
  PutU16(p + 2, v >> 16);
}

std::uint32_t GetU32(const char* p) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}

std::uint32_t Session() {
  static const std::uint32_t session = std::random_device{}() | 1;
  return session;
}

void WriteBlock(char* block, Handle handle) {
  std::memcpy(block, kMagic, sizeof kMagic);
  PutU32(block + 4, Session());
  PutU32(block + 8, handle);
}

bool ReadBlock(const char* block, Handle* handle) {
  if (!block || std::memcmp(block, kMagic, sizeof kMagic) != 0) return false;
  if (GetU32(block + 4) != Session()) return false;
  *handle = GetU32(block + 8);
  return true;
}

// The path of an Open: the key buffer's bytes up to the first NUL, trailing blanks off,
// in code page 1252. A suite path is mapped; a host path ("/...") is taken as it is.
std::string OpenPath(const char* keyBuffer, short keyLength) {
  if (!keyBuffer || keyLength <= 0) return {};
  size_t n = strnlen(keyBuffer, size_t(keyLength));
  while (n > 0 && keyBuffer[n - 1] == ' ') --n;
  const QString text = vek::FromCp1252(keyBuffer, int(n));
  const QString host = text.startsWith('/') ? text : vek::HostPath(text);
  return QFile::encodeName(host).toStdString();
}

// The statistics the suite reads (record length 0-1, page size 2-3, key-0 length 18-19)
// and the rest of the usual layout: one key, at position 1, and the record count.
short Stat(Backend& backend, Handle handle, char* data, short& dataLength) {
  if (!data || dataLength < kStatLength) return status::kDataBufferTooShort;
  FileStat stat;
  if (short st = backend.Stat(handle, &stat)) return st;
  const auto records = std::uint32_t(std::min<std::int64_t>(stat.records, UINT32_MAX));
  std::memset(data, 0, kStatLength);
  PutU16(data + 0, std::uint32_t(stat.recordLength));
  PutU16(data + 2, std::uint32_t(stat.pageSize));
  PutU16(data + 4, 1);
  PutU32(data + 6, records);
  PutU16(data + 16, 1);
  PutU16(data + 18, std::uint32_t(stat.keyLength));
  PutU32(data + 22, records);
  dataLength = kStatLength;
  return status::kOk;
}

template <typename T>
std::span<T> Buffer(T* data, short length) {
  return {data, data && length > 0 ? size_t(length) : 0};
}

}  // namespace

short BTRCALL(short operation, char* positionBlock, char* dataBuffer, short& dataLength,
              char* keyBuffer, short keyLength, short keyNumber) {
  Backend& backend = ActiveBackend();
  const bool lock = operation >= kLockBias;
  const short op = lock ? short(operation - kLockBias) : operation;
  if (lock && op != kGetEqual && op != kGetGreater && op != kGetLess)
    return status::kInvalidOperation;

  switch (op) {
    case kOpen: {
      if (!positionBlock) return status::kFileNotOpen;
      Handle handle;
      const short st = backend.Open(OpenPath(keyBuffer, keyLength), &handle);
      if (st == status::kOk) WriteBlock(positionBlock, handle);
      return st;
    }
    case kReset:
      return backend.Reset();
    case kClose:
    case kStat:
    case kUnlock:
    case kInsert:
    case kUpdate:
    case kDelete:
    case kGetEqual:
    case kGetGreater:
    case kGetLess:
      break;
    default:
      return status::kInvalidOperation;
  }

  Handle handle;
  if (!ReadBlock(positionBlock, &handle)) return status::kFileNotOpen;
  switch (op) {
    case kClose: {
      const short st = backend.Close(handle);
      if (st == status::kOk) std::memset(positionBlock, 0, sizeof kMagic);
      return st;
    }
    case kStat:
      return Stat(backend, handle, dataBuffer, dataLength);
    case kUnlock:
      return backend.Unlock(handle);
    default:
      break;
  }

  // The keyed operations: only key 0 exists.
  if (keyNumber != 0) return status::kInvalidKeyNumber;
  const std::span<char> key = Buffer(keyBuffer, keyLength);
  switch (op) {
    case kInsert:
      return backend.Insert(handle, Buffer<const char>(dataBuffer, dataLength), key);
    case kUpdate:
      return backend.Update(handle, Buffer<const char>(dataBuffer, dataLength), key);
    case kDelete:
      return backend.Delete(handle);
    default: {
      const Seek seek = op == kGetEqual ? Seek::kEqual
                        : op == kGetGreater ? Seek::kGreater
                                            : Seek::kLess;
      int length = 0;
      const short st =
          backend.Get(handle, seek, lock, key, Buffer(dataBuffer, dataLength), &length);
      if (st == status::kOk) dataLength = short(length);
      return st;
    }
  }
}

short BTRCALL_Filtered(short operation, char* positionBlock, char* dataBuffer, short& dataLength,
                       char* keyBuffer, short keyLength, short keyNumber, const RecordFilter& filter) {
  if (operation != kGetGreater && operation != kGetLess) return status::kInvalidOperation;
  Backend& backend = ActiveBackend();
  Handle handle;
  if (!ReadBlock(positionBlock, &handle)) return status::kFileNotOpen;
  if (keyNumber != 0) return status::kInvalidKeyNumber;
  int length = 0;
  const short st = backend.GetFiltered(handle, operation == kGetGreater ? Seek::kGreater : Seek::kLess, filter,
                                       Buffer(keyBuffer, keyLength), Buffer(dataBuffer, dataLength), &length);
  if (st == status::kOk) dataLength = short(length);
  return st;
}
