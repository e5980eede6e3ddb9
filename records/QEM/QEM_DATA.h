#pragma once
// Marking and information texts \QEM\QEM-DATA.BTR: per company and language the headings,
// certification claims, certificate codes and information lines of the printed delivery
// documents. 506 characters, key 1:4 (company + language). The suite only reads it.
#include <QString>

namespace vek {

struct MarkingTextRecord {
  QString image;
  QString companyCode;      // 1:3, key
  QString languageCode;     // 4:1, key
  QString documentText;     // 5:50, printed on the delivery documents
  QString firstCode;        // 55:8, certificate code printed at column 6
  QString secondCode;       // 63:9, certificate code printed at column 35
  QString claimPYes;        // 72:60, claim for certification P when the link's flag is J
  QString claimPNo;         // 132:60, the same when it is N
  QString heading192;       // 192:20, heading printed in bold
  QString claimFYes;        // 212:60, claim for certification F when the flag is J
  QString claimFNo;         // 272:60, the same when it is N
  QString headingYes;       // 332:20, heading when the head's flag (58) is J
  QString text352;          // 352:18, printed without blanks after "Divazavez"
  QString infoLine1;        // 370:55
  QString infoLine2;        // 425:55
  QString headingNo;        // 480:20, heading when the head's flag is not J
  QString carried500;       // 500:7
};

// The marking text record of this program.
MarkingTextRecord& QemData();

constexpr int kMarkingTextRecordLength = 506;

// Opens <data drive>\<data folder>\QEM\QEM-DATA.BTR on the channel: status 0 open, else 1.
void QEM_DATA_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the sixteen fields.
void QEM_DATA_Unpack();
// Every field blank.
void QEM_DATA_Clear();

}  // namespace vek
