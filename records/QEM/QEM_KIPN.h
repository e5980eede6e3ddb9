#pragma once
// Package numbers by customer \QEM\QEM-KIPN.BTR: one record per package registered for a
// customer, with a copy of the package's link to a delivery specification and some of its
// codes. 125 characters, key 1:34 = package company, customer (country, group, identity),
// store code, suffix and package number (the suffix before the number, unlike the package
// record's key). The linking program fills the fields by its own rules.
#include <QString>

namespace vek {

struct CustomerPackageNumberRecord {
  QString image;
  QString packageCompany;    // 1:3, key
  QString customerCountry;   // 4:2, key
  QString customerGroup;     // 6:3, key
  QString customerIdentity;  // 9:15, key
  QString storeCode;         // 24:1, key: "M", "F" or "H"
  QString packageSuffix;     // 25:4, key
  QString packageNumber;     // 29:6, key
  QString printedIdentity;   // 35:9, package 171:9
  QString carried44;         // 44:1
  QString volumeCode;        // 45:1, package 188:1
  QString package28;         // 46:1, package 28:1
  QString orderNumber;       // 47:6, package 29:6
  QString package489;        // 53:2, package 489:2
  QString carried55;         // 55:6
  QString package67;         // 61:1, package 67:1
  QString carried62;         // 62:8
  QString flag492;           // 70:1, package 492:1
  QString specNumber;        // 71:6, package 425:6, blank without a specification
  QString linkDate;          // 77:8, package 431:8
  QString noteNumber;        // 85:2, package 461:2
  QString firstNoteDate;     // 87:8, link date of the first registration with a note number
  QString hasNote;           // 95:1, "J" when 85:2 is above 0, else "N"
  QString carried96;         // 96:2
  QString packageKind;       // 98:1, "L", "S" or "P", package 491:1
  QString kind99;            // 99:1, "L", "P" or "N"
  QString flag488;           // 100:1, package 488:1
  QString printed;           // 101:1, "J" once the delivery print has printed it
  QString seen494;           // 102:1, "J" once the package's 494:1 was "J" at a registration
  QString flag494;           // 103:1, package 494:1
  QString carried104;        // 104:1
  QString bindingCode;       // 105:1, "K" or "P"
  QString carried106;        // 106:6
  QString carried112;        // 112:2
  QString userSignature;     // 114:4, of the run that created the record
  QString createdDate;       // 118:8, YYYYMMDD
};

// The customer package record of this program.
CustomerPackageNumberRecord& QemKipn();

constexpr int kCustomerPackageRecordLength = 125;
constexpr int kCustomerPackageKeyLength = 34;

// Opens <data drive>\<data folder>\QEM\QEM-KIPN.BTR on the channel: status 0 open, else 1.
void QEM_KIPN_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 35 fields.
void QEM_KIPN_Unpack();
// The 35 fields into the first 125 characters of the record buffer; the rest stays.
void QEM_KIPN_Pack();
// Every field blank (a package registered for the first time).
void QEM_KIPN_Clear();

}  // namespace vek
