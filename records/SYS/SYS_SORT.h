#pragma once
// The print sort work file \SYS\SYS-SORT.BTR: one work record per printed position, keyed
// by the program's sort prefix (company, user signature, program name) and its ordering
// text, so that a print program reads its positions back in product order. 337
// characters, key 1:80. The spare fields are blank in the suite's records and carried.
#include <QString>

namespace vek {

struct PrintSortRecord {
  QString image;
  QString companyCode;    // 1:3, key
  QString userSignature;  // 4:4, key
  QString programName;    // 8:8, key
  QString sortKey;        // 16:65, key: ordering text + five-digit sequence number
  QString recordKey;      // 81:60, key of the record the line stands for
  QString sequence;       // 141:5, five digits with leading zeros, 1 for the first of a run
  QString spare146;       // 146:1
  QString spare147;       // 147:2
  QString spare149;       // 149:6
  QString spare155;       // 155:6
  QString spare161;       // 161:6
  QString spare167;       // 167:6
  QString spare173;       // 173:6
  QString spare179;       // 179:6
  QString spare185;       // 185:16
  QString spare201;       // 201:16
  QString spare217;       // 217:16
  QString spare233;       // 233:16
  QString spare249;       // 249:16
  QString spare265;       // 265:16
  QString groupText;      // 281:15, group in front of the product (12 used)
  QString spare296;       // 296:2
  QString spare298;       // 298:7
  QString orderingText;   // 305:25, product ordering text
  QString spare330;       // 330:8
};

// The sort record of this program.
PrintSortRecord& SysSort();

constexpr int kPrintSortRecordLength = 337;
constexpr int kPrintSortKeyLength = 80;

// Opens <data drive>\<data folder>\SYS\SYS-SORT.BTR on the channel: status 0 open, else 1.
void SYS_SORT_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 25 fields.
void SYS_SORT_Unpack();
// The 25 fields into the first 337 characters of the record buffer; the rest stays.
void SYS_SORT_Pack();
// Every field blank.
void SYS_SORT_Clear();

}  // namespace vek
