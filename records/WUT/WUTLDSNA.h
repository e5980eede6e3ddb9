#pragma once
// Reading a timber dimension (\WUT\WUT-DSNA.BTR) by a key a program has put together: the
// key is checked and split, read, and the dimension normalised against the execution code
// in memory (WutUfkd()). Callers go by WutDsna(): the normalised dimension, or blanks.
#include <QString>

namespace vek {

// The parts of the last key checked; a size written without its decimal (" 22  ") is
// completed to " 22.0".
struct DimensionKeyParts {
  QString speciesCode;    // from 4, the company's species length
  QString qualityCode;    // from 5, the company's quality length
  QString executionCode;  // from 7, the company's execution length
  QString thickness;      // 12:5
  QString width;          // 17:5
};

DimensionKeyParts& WUTLDSNA_KeyParts();

// Checks the channel (WUT-DSNA.BTR, else the program stops) and the key; a bad key ends it
// with WutDsna() untouched. The key comes back rebuilt from the company of the run and the
// parts, and is read without a lock or messages. Found: unpacked and normalised. Missing:
// WUT_DSNA_Clear and, with message flag 1, the level-2 message naming the size, species,
// quality and execution code.
void WUTLDSNA_ReadDimension(short channel, QString& key, short messageFlag);
// A key whose length differs from the channel's key length: support report, status 1.
// Otherwise the parts are taken into WUTLDSNA_KeyParts(), status 0.
void WUTLDSNA_CheckDimensionKey(short channel, const QString& key, short& status);
// Normalises WutDsna() after a read; the execution-code rules apply only while WutUfkd()
// holds the dimension's species and execution code.
void WUTLDSNA_NormaliseDimension();

}  // namespace vek
