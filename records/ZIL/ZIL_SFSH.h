#pragma once
// The selling company's contact persons \ZIL\ZIL-SFSH.BTR: one record per company and
// four-character contact code, the code an invoice head names at 849:4. 506 characters,
// key 1:7. The suite only reads the file; the fields beyond the name are carried.
#include <QString>

namespace vek {

struct SellerContactRecord {
  QString image;
  QString companyCode;    // 1:3, key
  QString contactCode;    // 4:4, key
  QString contactName;    // 8:25
  QString carried33;      // 33:5
  QString carried38;      // 38:5
  QString carried43;      // 43:5
  QString carried48;      // 48:15
  QString carried63;      // 63:25
  QString carried88;      // 88:25
  QString carried113;     // 113:20
  QString carried133;     // 133:50
  QString carried183;     // 183:20
  QString carried203;     // 203:20
  QString carried223;     // 223:11
  QString carried234;     // 234:11
  QString carried245;     // 245:5
  QString carried250;     // 250:8
  QString carried258;     // 258:8
  QString carried266;     // 266:160
  QString carried426;     // 426:30
  QString carried456;     // 456:1
  QString carried457;     // 457:24
  QString carried481;     // 481:8
  QString carried489;     // 489:1
  QString carried490;     // 490:1
  QString carried491;     // 491:1
  QString carried492;     // 492:3
  QString userSignature;  // 495:4
  QString changeDate;     // 499:8, YYYYMMDD
};

// The seller contact of this program.
SellerContactRecord& ZilSfsh();

constexpr int kSellerContactRecordLength = 506;
constexpr int kSellerContactKeyLength = 7;

// Opens <data drive>\<data folder>\ZIL\ZIL-SFSH.BTR on the channel: status 0 open, else 1.
void ZIL_SFSH_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 29 fields.
void ZIL_SFSH_Unpack();
// Every field blank, so that no contact of an earlier invoice is carried over; the record
// buffer is not touched.
void ZIL_SFSH_Clear();

}  // namespace vek
