#pragma once
// The record manager's call, as the suite makes it. The position block is 128 bytes;
// texts cross as code page 1252 bytes; Open takes the suite's Windows path in the key
// buffer and maps it to the host path itself.
short BTRCALL(short operation, char* positionBlock, char* dataBuffer, short& dataLength,
              char* keyBuffer, short keyLength, short keyNumber);
