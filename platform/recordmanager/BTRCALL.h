#pragma once
// The record manager's call, as the suite makes it. The position block is 128 bytes;
// texts cross as code page 1252 bytes; Open takes the suite's Windows path in the key
// buffer and maps it to the host path itself.
short BTRCALL(short operation, char* positionBlock, char* dataBuffer, short& dataLength,
              char* keyBuffer, short keyLength, short keyNumber);

namespace vek::rm {
class RecordFilter;
}
// A walk's step that carries its test (RecordFilter.h): a get-greater or get-less (8 or 10, no
// lock; else 1) as BTRCALL answers it, for the first record from the key on that lies outside
// the filter's prefix or passes its tests. 22 for a filter that does not fit the file.
short BTRCALL_Filtered(short operation, char* positionBlock, char* dataBuffer, short& dataLength,
                       char* keyBuffer, short keyLength, short keyNumber, const vek::rm::RecordFilter& filter);
