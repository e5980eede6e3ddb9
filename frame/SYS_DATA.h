#pragma once
// The print-code settings record \SYS\SYS-DATA.BTR: how each printed document of a company
// looks, per print code ("FS" delivery note, "SS" specification, "FT" invoice). 76
// characters, key company code + print code (1:5). The suite only reads it.
#include <QString>

namespace vek {

struct PrintCodeRecord {
  QString image;
  QString companyCode;            // 1:3
  QString printCode;              // 4:2
  QString formText;               // 6:48, text of the printed form
  QString codeSwitch1;            // 54:1, J/N
  QString codeSwitch2;            // 55:1, J/N
  QString codeRelation;           // 56:1, "0" to "4": how 54 and 57 relate
  QString companyNameSwitch;      // 57:1, J/N
  QString ruCode;                 // 58:1, "R" or "U"
  QString deliveryAddressSwitch;  // 59:1, J/N
  QString companyDetailsSwitch;   // 60:1, J/N
  QString copies;                 // 61:1, "0" to "3"
  QString reduce;                 // 62:1, "0" to "3"
  QString digit63;                // 63:1, "0" to "2"
  QString switch64;               // 64:1, J/N, N whenever 60 is N
  QString carried65;              // 65:4
  QString carried69;              // 69:8
};

// The print-code record of this program: the last one read.
PrintCodeRecord& SysData();

constexpr int kPrintCodeRecordLength = 76;

// Opens <data drive>\<data folder>\SYS\SYS-DATA.BTR on the channel: status 0 open, else 1.
void SYS_DATA_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 16 fields.
void SYS_DATA_Unpack();
// Every field blank.
void SYS_DATA_Clear();

}  // namespace vek
