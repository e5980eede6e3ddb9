#pragma once
// The customer groups \YAF\YAF-GRPP.BTR: one record of 90 characters per group of a company
// and country, key company + country + group (1:8). The middle level of the customer choice:
// the group selection lists a country's groups, the customer selection shows the handed-over
// group's name. The suite only reads the file; the customer register's own program keeps it.
#include <QString>

namespace vek {

struct CustomerGroupRecord {
  QString image;          // the 90 characters as last unpacked
  QString companyCode;    // 1:3, key
  QString countryCode;    // 4:2, key; blank when the company keeps no country codes
  QString groupCode;      // 6:3, key; left-aligned, blank-padded below the group length 3
  QString groupName;      // 9:15
  QString carried024;     // 24:5
  QString carried029;     // 29:5
  QString carried034;     // 34:5
  QString carried039;     // 39:2
  QString carried041;     // 41:1
  QString carried042;     // 42:7
  QString carried049;     // 49:2
  QString carried051;     // 51:1
  QString carried052;     // 52:1
  QString carried053;     // 53:1
  QString carried054;     // 54:1
  QString carried055;     // 55:1
  QString carried056;     // 56:1
  QString carried057;     // 57:1
  QString carried058;     // 58:1
  QString carried059;     // 59:1
  QString carried060;     // 60:1
  QString carried061;     // 61:1
  QString carried062;     // 62:4
  QString carried066;     // 66:2
  QString carried068;     // 68:5
  QString carried073;     // 73:1
  QString carried074;     // 74:1
  QString carried075;     // 75:2
  QString carried077;     // 77:1
  QString carried078;     // 78:1
  QString userSignature;  // 79:4, of the last change
  QString changeDate;     // 83:8, of the last change, YYYYMMDD
};

// The CustomerGroupRecord of this program.
CustomerGroupRecord& YafGrpp();

constexpr int kCustomerGroupRecordLength = 90;
constexpr int kCustomerGroupKeyLength = 8;

// Opens <data drive>\<data folder>\YAF\YAF-GRPP.BTR on the channel: status 0 open, else 1.
void YAF_GRPP_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields. Only after a successful read.
void YAF_GRPP_Unpack();
// The fields into the first 90 characters of the record buffer (the demo workstation and the
// tests write groups with it; the suite does not).
void YAF_GRPP_Pack();
// Every field blank.
void YAF_GRPP_Clear();

}  // namespace vek
