#pragma once
// The customer register \YAF\YAF-KUND.BTR: one record of 506 characters per customer of a
// company, key company + country + group + identity (1:23). The customer lookups (YAFLKIXP)
// read, normalise and write it back; the suite never inserts or deletes a customer. Fields
// named carriedNNN, yesNoNNN and digitNNN are moved unchanged apart from the lookup's rules.
#include <QString>

namespace vek {

struct CustomerRecord {
  QString image;  // the 506 characters as last unpacked
  QString companyCode;           // 1:3, key
  QString countryCode;           // 4:2, key; blank when the company keeps no country codes
  QString customerGroup;         // 6:3, key, upper case
  QString customerIdentity;      // 9:15, key, upper case
  QString name;                  // 24:30
  QString address1;              // 54:25
  QString address2;              // 79:25
  QString streetAddress;         // 104:25, street or box address
  QString postalTown;            // 129:25, postcode and town, one line
  QString countryName;           // 154:20
  QString vatPrefix;             // 174:2, VAT number: country prefix
  QString orgNumber1;            // 176:6, VAT number: first six digits of the organisation number
  QString orgNumber2;            // 182:4, VAT number: last four digits of the organisation number
  QString vatSuffix;             // 186:2, VAT number: suffix
  QString ownNamePrinting;       // 188:1, J = documents show the customer's own name, logo and address
  QString telephone;             // 189:20
  QString telephone2;            // 209:20, second contact number
  QString emailLocal;            // 229:30, e-mail address before "@"; blank = no address
  QString emailDomain;           // 259:20, e-mail domain between "@" and the last "."
  QString logoCode;              // 279:3, logo code with own-name printing, else printed by the country code
  QString carried282;            // 282:7
  QString currencyCountry;       // 289:2, country whose "VK" shipping code gives currency and rate
  QString taxCode;               // 291:1, "MVS" shipping code "0"-"9"
  QString carried292;            // 292:1
  QString yesNo293;              // 293:1
  QString yesNo294;              // 294:1
  QString yesNo295;              // 295:1
  QString digit296;              // 296:1
  QString priceClass;            // 297:1, "0" base price, "1"-"5" class prices
  QString digit298;              // 298:1
  QString carried299;            // 299:1
  QString carried300;            // 300:1
  QString yesNo301;              // 301:1
  QString sellerContact;         // 302:4, seller contact code (ZIL-SFSH key with the company); blank = none
  QString specCountryCode;       // 306:2, country code for the customer's delivery specifications
  QString languageCode;          // 308:1, "0"-"9"
  QString code309;               // 309:2, blanked when code311 is blank
  QString code311;               // 311:3
  QString status;                // 314:1, "S" blocked, "R" represented by the associated customer, "H", "N" normal
  QString deliveryAddresses;     // 315:1, digit, above "0" when the customer has delivery addresses
  QString blockDate;             // 316:8, YYYYMMDD
  QString issCode;               // 324:1, "ISS" shipping code "0"-"9"
  QString discount;              // 325:5, percent, right-aligned " 0.00"
  QString carried330;            // 330:4
  QString carried334;            // 334:1
  QString carried335;            // 335:13
  QString yesNo348;              // 348:1
  QString yesNo349;              // 349:1
  QString carried350;            // 350:3
  QString carried353;            // 353:3
  QString carried356;            // 356:3
  QString priceListCode;         // 359:2
  QString shippingCodesSwitch;   // 361:1, J/N switch for issCode and istCode
  QString yesNo362;              // 362:1
  QString contactName;           // 363:30, the customer's reference person
  QString carried393;            // 393:1
  QString paymentTermsCode;      // 394:2
  QString carried396;            // 396:3
  QString carried399;            // 399:8
  QString yesNo407;              // 407:1
  QString packingExport;         // 408:1, J = packing-specification export
  QString eInvoice;              // 409:1, J = e-invoice customer
  QString eInvoiceFileType;      // 410:1, "H" for an e-invoice customer, else "N"
  QString carried411;            // 411:5
  QString eInvoiceCode;          // 416:1, "V", "G" or "A" for an e-invoice customer, else "N"
  QString istCode;               // 417:1, "IST" shipping code "0"-"9"
  QString yesNo418;              // 418:1, used with own-name printing
  QString carried419;            // 419:3
  QString priceSwitch;           // 422:1
  QString emailTopDomain;        // 423:3, e-mail top-level domain
  QString yesNo426;              // 426:1
  QString associatedPresent;     // 427:1, J = an associated customer is given
  QString associatedCountry;     // 428:2
  QString associatedGroup;       // 430:3
  QString associatedIdentity;    // 433:15
  QString carried448;            // 448:9
  QString specByLength;          // 457:1, J = positions and invoice lines held apart by length
  QString workNameRequired;      // 458:1
  QString productNumberForm;     // 459:1, J = first character set apart, N = left out
  QString yesNo460;              // 460:1
  QString eInvoiceIdKind;        // 461:1, "O" organisation number, "G" GLN
  QString yesNo462;              // 462:1
  QString carried463;            // 463:8
  QString carried471;            // 471:8
  QString carried479;            // 479:8
  QString carried487;            // 487:8
  QString userSignature;         // 495:4, of the last change
  QString changeDate;            // 499:8, of the last change, YYYYMMDD
};

// The CustomerRecord of this program.
CustomerRecord& YafKund();

constexpr int kCustomerRecordLength = 506;
constexpr int kCustomerRecordKeyLength = 23;

// Opens <data drive>\<data folder>\YAF\YAF-KUND.BTR on the channel: status 0 open, else 1.
void YAF_KUND_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void YAF_KUND_Unpack();
// The fields into the first 506 characters of the record buffer; the rest stays.
void YAF_KUND_Pack();

}  // namespace vek
