#pragma once
// Wood species, \WUT\WUT-TSKD.BTR: 167 characters, key 1:4 (company + species code). The
// suite only reads them. Unpack stores the fields as read; WUTTTSKD brings the switches
// and numbers into their allowed forms afterwards ([default] in the comments).
#include <QString>

namespace vek {

struct SpeciesCodeRecord {
  QString image;
  QString companyCode;     // 1:3, key
  QString speciesCode;     // 4:1, key
  QString names;           // 5:80, ten names of 8, language n at 8n+1 (record 5 + 8n)
  QString nameSwitch;      // 85:1, J the delivery print shows the name, N the code [J]
  QString carried86;       // 86:9
  QString carried95;       // 95:10
  QString carried105;      // 105:10
  QString carried115;      // 115:4
  QString carried119;      // 119:3
  QString carried122;      // 122:3
  QString standsFor;       // 125:1, species read instead for a digit species code
  QString flag126;         // 126:1, J/N [N]
  QString variantSwitch;   // 127:1, J/N [N]: execution codes end in a variant code
  QString modeSwitch;      // 128:1, J/N [N]: enables the mode letter
  QString modeLetter;      // 129:1, T or F, E when not enabled [E]
  QString stuageSwitch;    // 130:1, J/N [N]
  QString number131;       // 131:5, decimal text [" 0.00" when not above zero]
  QString number136;       // 136:5
  QString number141;       // 141:5
  QString number146;       // 146:5
  QString number151;       // 151:5
  QString userSignature;   // 156:4, carried
  QString changeDate;      // 160:8, carried
};

constexpr int kSpeciesCodeRecordLength = 167;
constexpr int kSpeciesCodeKeyLength = 4;

// The species read last by this program.
SpeciesCodeRecord& WutTskd();

// Opens <data drive>\<data folder>\WUT\WUT-TSKD.BTR: status 0 open, else 1; the channel's
// last-read key is emptied either way.
void WUT_TSKD_Open(short channel, short& status);
// Keeps the key as the channel's last-read key and cuts the record buffer into the fields.
void WUT_TSKD_Unpack();
// The 8-character name of the language (0-9; anything else reads language 0), trailing
// blanks kept.
QString WUT_TSKD_Name(short language);

}  // namespace vek
