#pragma once
// The company reader every program calls once at start, and the company settings it
// derives: the values the programs read instead of the record's own fields.
#include <QString>

namespace vek {

struct CompanySettings {
  QString currencyText;               // "'" + 372:2 + "' egen VALUTA-kurs!"
  QString countryCodeSwitch = "N";    // 416 as J/N
  short countryCodeLength = 0;        // 2 with country codes, else 0
  short customerGroupLength = 0;      // 247:1
  short customerIdentityLength = 0;   // 248:2
  short articleGroupLength = 0;       // 303:1
  short articleIdentityLength = 0;    // 304:2
  short articleKeyLength = 0;         // working value, set by the article lookups
  short speciesCodeLength = 0;        // the five code lengths: 0 without product codes
  short qualityCodeLength = 0;
  short executionCodeLength = 0;
  short moistureCodeLength = 0;
  short variantCodeLength = 0;
  QString productCodeSwitch = "N";    // 472 as J/N
  QString switch346 = "N";            // 346 as J/N
  short productDigitCount = 0;        // 428
};

// The company settings of this program.
CompanySettings& Company();

// Reads the company of the hand-over record on the channel (SYS-FRTG.BTR, opened by
// SYS_FRTG_Open), unpacks and normalises it, shows code and name in LblFtgid and LblFnamn
// and derives Company(). Status 0 found; 1 not found or not readable, with the record and
// the settings cleared (a missing company has been reported at level 2).
void READFRTG_ReadCompany(short channel, short& status);

}  // namespace vek
