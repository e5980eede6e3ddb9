#pragma once
// The statuses the engine answers. 0 is success; every failure is one of these, never 0.

namespace vek::rm::status {

constexpr short kOk = 0;
constexpr short kInvalidOperation = 1;   // operation code the engine does not serve
constexpr short kIoError = 2;            // the storage layer failed to read or write
constexpr short kFileNotOpen = 3;        // the position block names no open file
constexpr short kKeyNotFound = 4;
constexpr short kDuplicateKey = 5;
constexpr short kInvalidKeyNumber = 6;   // only key 0 exists
constexpr short kNoCurrentRecord = 8;    // update/delete without a record read first,
                                         // or an update that would change the key
constexpr short kEndOfFile = 9;
constexpr short kFileMissing = 11;       // no such file (or folder), or an unusable path
constexpr short kCannotOpen = 12;        // the file exists but cannot be opened
constexpr short kDiskFull = 18;
constexpr short kEngineDown = 20;
constexpr short kKeyBufferTooShort = 21;
constexpr short kDataBufferTooShort = 22;  // also a write whose length is not the record length
constexpr short kNotADataFile = 30;
constexpr short kConflict = 80;          // the record changed since this open file read it
constexpr short kRecordLocked = 84;      // another open file holds the record's lock
constexpr short kFileLocked = 85;        // another process keeps the file busy too long

}  // namespace vek::rm::status
