#pragma once
// The company's length table, \WUT\WUT-LFID.BTR: 337 characters, key 1:4 (company +
// table identity, always "0"). The suite only reads it; WUTLFTAB loads it and lays its 45
// lengths out as length slots. The three length columns are stored column after column
// (15 lengths of 4 characters each), while slots run row by row. Carried fields have no
// reader in the suite.
#include <QString>

namespace vek {

struct LengthTableRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString tableIdentity;     // 4:1, key, "0"; in memory also the mark that a table is loaded
  QString shortPieceLimit;   // 5:4, mm; not a slot
  QString column1Lengths;    // 9:60, rows 1-15 of column 1: slots 1, 4 .. 43
  QString column2Lengths;    // 69:60, column 2: slots 2, 5 .. 44
  QString column3Lengths;    // 129:60, column 3: slots 3, 6 .. 45
  QString columnCount;       // 189:1, "1" or "3"
  QString digit190;          // 190:1, "0"-"4"
  QString code191;           // 191:1, N L G F B
  QString flag192;           // 192:1, J/N
  QString lowerBoundLength;  // 193:4, mm
  QString upperBoundLength;  // 197:4, mm
  QString carried201;        // 201:6
  QString carried207;        // 207:6
  QString carried213;        // 213:6
  QString threeColumns;      // 219:1, J when 189 is "3", N when "1"
  QString number220;         // 220:3, 5-150
  QString number223;         // 223:3, 10-150
  QString number226;         // 226:3, 9-300
  QString number229;         // 229:3, 20-300
  QString carried232;        // 232:28, seven fields of 4
  QString carried260;        // 260:8
  QString carried268;        // 268:48, four fields of 12
  QString carried316;        // 316:10
  QString carried326;        // 326:4
  QString carried330;        // 330:8
};

constexpr int kLengthTableRecordLength = 337;
constexpr int kLengthTableKeyLength = 4;

// The length table held by this program.
LengthTableRecord& WutLfid();

// Opens <data drive>\<data folder>\WUT\WUT-LFID.BTR on the channel and empties the
// channel's last-read key: status 0 open, else 1.
void WUT_LFID_Open(short channel, short& status);
// Keeps the key as the last-read key of the channel of the last record call, then cuts the
// record buffer into the fields. There is no pack: the suite never writes the table.
void WUT_LFID_Unpack();

}  // namespace vek
