#pragma once
// The customer extra record \YAF\YAF-XTRA.BTR: the dispatch and invoicing settings of a
// customer, 337 characters under the customer's own key (1:23). A customer need not have
// one; YAFEXTRA then supplies defaults and the file stays without it.
#include <QString>

namespace vek {

struct CustomerExtraRecord {
  QString image;  // the 337 characters as last unpacked
  QString companyCode;         // 1:3, key
  QString countryCode;         // 4:2, key
  QString customerGroup;       // 6:3, key
  QString customerIdentity;    // 9:15, key
  QString carried024;          // 24:5
  QString carried029;          // 29:5
  QString carried034;          // 34:5
  QString carried039;          // 39:8
  QString yesNo047;            // 47:1, J whenever digit055 holds a digit
  QString yesNo048;            // 48:1
  QString carried049;          // 49:6
  QString digit055;            // 55:1, "0"-"9", or "N" for none
  QString yesNo056;            // 56:1
  QString code057;             // 57:1, "L", "P" or "B" while number218 is above zero, else "N"
  QString carried058;          // 58:6
  QString specText1;           // 64:50, for new delivery specifications, when specText2 is blank
  QString specText2;           // 114:50, for new delivery specifications
  QString specText3;           // 164:50, for new delivery specifications
  QString carried214;          // 214:1
  QString carried215;          // 215:1
  QString carried216;          // 216:1
  QString carried217;          // 217:1
  QString number218;           // 218:6, digit text; above zero or not decides 56, 57 and 237
  QString sharePercent;        // 224:3, whole number, "100" = 100 %
  QString carried227;          // 227:5
  QString yesNo232;            // 232:1
  QString yesNo233;            // 233:1
  QString yesNo234;            // 234:1
  QString certificationCode;   // 235:1, "N" none, "P" PEFC, "F" FSC, "B" both
  QString certificationFlag;   // 236:1, J/N offered with the code
  QString yesNo237;            // 237:1
  QString digit238;            // 238:1, "5"-"9"
  QString yesNo239;            // 239:1
  QString digit240;            // 240:1, "0"-"9"; "0" while yesNo239 is "N"
  QString gln1;                // 241:2, GLN part 1
  QString gln2;                // 243:5, GLN part 2
  QString gln3;                // 248:5, GLN part 3
  QString glnCheck;            // 253:1, GLN check digit
  QString freightPrice1;       // 254:4, digit text, zero = none
  QString freightPrice2;       // 258:4
  QString freightPrice3;       // 262:4
  QString carried266;          // 266:8
  QString carried274;          // 274:8
  QString carried282;          // 282:8
  QString carried290;          // 290:8
  QString carried298;          // 298:8
  QString carried306;          // 306:2
  QString quantityUnit;        // 308:1, "0" ST, "1" LM, "2" M2, "3" M3, "4" PK
  QString priceUnit;           // 309:1, same codes as quantityUnit
  QString digit310;            // 310:1, "1"-"3"
  QString digit311;            // 311:1, "1"-"3"
  QString logoCode;            // 312:1, "0" up to the company's highest logo code
  QString carried313;          // 313:10
  QString carried323;          // 323:3
  QString userSignature;       // 326:4, of the last change
  QString changeDate;          // 330:8, of the last change, YYYYMMDD
};

// The CustomerExtraRecord of this program.
CustomerExtraRecord& YafXtra();

constexpr int kCustomerExtraRecordLength = 337;
constexpr int kCustomerExtraRecordKeyLength = 23;

// Opens <data drive>\<data folder>\YAF\YAF-XTRA.BTR on the channel: status 0 open, else 1.
void YAF_XTRA_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void YAF_XTRA_Unpack();
// The fields into the first 337 characters of the record buffer; the rest stays.
void YAF_XTRA_Pack();
// Every field blank.
void YAF_XTRA_Clear();

}  // namespace vek
