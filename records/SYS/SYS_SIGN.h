#pragma once
// The user-signature register \SYS\SYS-SIGN.BTR: one record of 252 characters per user
// signature, key the signature (1:4). It is registered outside the suite; the programs only
// read it (the menu at its start, for the help-text flag it hands to every chain). Fields
// named carriedNNN mean nothing to the suite; yesNoNNN are J/N flags SYSTSIGN keeps J/N.
#include <QString>

namespace vek {

struct UserSignatureRecord {
  QString image;  // the 252 characters as last unpacked
  QString signature;      // 1:4, key
  QString carried5;       // 5:30
  QString carried35;      // 35:8
  QString carried43;      // 43:1
  QString carried44;      // 44:1
  QString carried45;      // 45:1
  QString carried46;      // 46:3 .. 73:3, ten 3-character fields
  QString carried49;
  QString carried52;
  QString carried55;
  QString carried58;
  QString carried61;
  QString carried64;
  QString carried67;
  QString carried70;
  QString carried73;
  QString carried76;      // 76:1 .. 85:1, ten 1-character fields
  QString carried77;
  QString carried78;
  QString carried79;
  QString carried80;
  QString carried81;
  QString carried82;
  QString carried83;
  QString carried84;
  QString carried85;
  QString carried86;      // 86:3
  QString yesNo89;        // 89:1, default J
  QString carried90;      // 90:26
  QString carried116;     // 116:1
  QString carried117;     // 117:3
  QString carried120;     // 120:1
  QString carried121;     // 121:8, blanked when 200 is N
  QString yesNo129;       // 129:1, N when 200 is N
  QString yesNo130;       // 130:1, N when 200 is N
  QString yesNo131;       // 131:1
  QString yesNo132;       // 132:1
  QString yesNo133;       // 133:1
  QString carried134;     // 134:5
  QString carried139;     // 139:3
  QString helpTextSwitch; // 142:1, J/N (default J): handed to every chain the menu starts
  QString carried143;     // 143:8
  QString carried151;     // 151:4
  QString carried155;     // 155:8
  QString carried163;     // 163:4
  QString carried167;     // 167:3
  QString carried170;     // 170:25
  QString yesNo195;       // 195:1
  QString carried196;     // 196:3
  QString yesNo199;       // 199:1
  QString yesNo200;       // 200:1, N blanks 121:8 and sets 129 and 130 to N
  QString yesNo201;       // 201:1
  QString yesNo202;       // 202:1
  QString yesNo203;       // 203:1
  QString carried204;     // 204:9
  QString yesNo213;       // 213:1
  QString yesNo214;       // 214:1
  QString yesNo215;       // 215:1
  QString yesNo216;       // 216:1
  QString carried217;     // 217:24
  QString carried241;     // 241:4
  QString carried245;     // 245:8
};

// The signature record of this program.
UserSignatureRecord& SysSign();

constexpr int kUserSignatureRecordLength = 252;
constexpr int kUserSignatureKeyLength = 4;

// Opens <data drive>\<data folder>\SYS\SYS-SIGN.BTR on the channel: status 0 open, else 1.
void SYS_SIGN_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the 62 fields.
void SYS_SIGN_Unpack();
// The 62 fields into the first 252 characters of the record buffer. No program of the suite
// writes the register; the demo workstation and the tests register their users with it.
void SYS_SIGN_Pack();
// Every field blank.
void SYS_SIGN_Clear();

}  // namespace vek
