#pragma once
// The e-invoice settings of a company \SYS\SYS-EDIH.BTR: 506 characters under the company code
// (1:3), kept by a program outside the suite; the suite only reads it. The FTP password lives
// only here and leaves the program only in the upload script's environment.
#include <QString>

namespace vek {

struct EdiSettingsRecord {
  QString image;         // the 506 characters as last unpacked
  QString companyCode;   // 1:3, key
  QString gs1Prefix1;    // 4:2, the company's GS1 prefix, first part
  QString gs1Prefix2;    // 6:5, second part
  QString carried011;    // 11:5
  QString carried016;    // 16:1
  QString carried017;    // 17:5
  QString carried022;    // 22:5
  QString carried027;    // 27:1
  QString carried028;    // 28:25
  QString carried053;    // 53:40
  QString carried093;    // 93:25
  QString carried118;    // 118:40
  QString lengthInArticleNumber;  // 158:1, J/N: the e-invoice article numbers end with the length code
  QString carried159;    // 159:1
  QString carried160;    // 160:11
  QString carried171;    // 171:1
  QString carried172;    // 172:13
  QString carried185;    // 185:20
  QString carried205;    // 205:9
  QString carried214;    // 214:9
  QString carried223;    // 223:12
  QString carried235;    // 235:1
  QString carried236;    // 236:1
  QString carried237;    // 237:1
  QString carried238;    // 238:9
  QString ftpServer;     // 247:20
  QString ftpPort;       // 267:5
  QString ftpUser;       // 272:23
  QString ftpPassword;   // 295:30
  QString carried325;    // 325:1
  QString carried326;    // 326:8
  QString carried334;    // 334:8
  QString carried342;    // 342:8
  QString carried350;    // 350:8
  QString carried358;    // 358:8
  QString carried366;    // 366:8
  QString carried374;    // 374:8
  QString carried382;    // 382:8
  QString carried390;    // 390:8
  QString carried398;    // 398:8
  QString carried406;    // 406:89
  QString userSignature; // 495:4, closing stamp
  QString stampDate;     // 499:8, closing stamp
};

// The EdiSettingsRecord of this program.
EdiSettingsRecord& SysEdih();
// Width of the length code at the end of e-invoice article numbers: 2 when 158:1 is J, else 0.
int& EdiArticleLengthWidth();

constexpr int kEdiSettingsRecordLength = 506;
constexpr int kEdiSettingsKeyLength = 3;

// Opens <data drive>\<data folder>\SYS\SYS-EDIH.BTR on the channel: status 0 open, else 1.
void SYS_EDIH_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void SYS_EDIH_Unpack();
// Every field blank.
void SYS_EDIH_Clear();
// For fixtures and the demo: the fields into the record buffer (the suite itself never writes it).
void SYS_EDIH_Pack();

}  // namespace vek
