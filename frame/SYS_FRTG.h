#pragma once
// The company record \SYS\SYS-FRTG.BTR: one record of 506 characters per company, key the
// company code (1:3). SYS_FRTG moves the 87 fields; six of them are composite and SYS_FPFK
// cuts them into their 49 sub-fields. Every field is a blank-padded text of its width;
// the comment gives its position. Fields named carriedNNN mean nothing to the programs of
// this suite and go back into the record as they were read; yesNoNNN and digitNNN are
// switches and digits known by their position only (SYSTFRTG still keeps most of them J/N).
#include <QString>

namespace vek {

struct CompanyRecord {
  QString image;  // the 506 characters as last unpacked

  // The 87 fields.
  QString companyCode;          // 1:3, the key
  QString companyName;          // 4:25
  QString isoCountry;           // 29:2, first part of the VAT number
  QString orgNumber1;           // 31:6, organisation number, first six digits
  QString orgNumber2;           // 37:4, last four digits
  QString vatSuffix;            // 41:2, last part of the VAT number
  QString fTaxSwitch;           // 43:1, J = F-tax certificate
  QString address1;             // 44:25, street address
  QString postalTown;           // 69:25, postal code and town
  QString countryName;          // 94:20
  QString contactPerson;        // 114:20
  QString email;                // 134:30
  QString carried164;           // 164:8
  QString carried172;           // 172:3
  QString certification;        // 175:1, P PEFC, F FSC, B both, N none
  QString specificationPrint;   // 176:1, J = delivery prints offer to print the delivery specification too
  QString linkingStore;         // 177:1, H / M / F store in which package linking starts
  QString planedDimension;      // 178:1, N nominal, A actual, B both, X nominal (no product codes)
  QString productNumberChoice;  // 179:1, B first, G second, V third, N none, X first present
  QString digit180;             // 180:1
  QString carried181;           // 181:2
  QString telephone;            // 183:15
  QString mobile;               // 198:15
  QString switchBlock;          // 213:10, composite
  QString block223;             // 223:24, composite
  QString numberingBlock;       // 247:31, composite: customer numbering and invoice number
  QString block278;             // 278:20, composite
  QString carried298;           // 298:1
  QString bankCode;             // 299:4, with 1:3 the key of the company's bank record
  QString articleBlock;         // 303:41, composite: article numbering
  QString specificationBlock;   // 344:22, composite: delivery specifications
  QString carried366;           // 366:1
  QString yesNo367;             // 367:1
  QString yesNo368;             // 368:1
  QString yesNo369;             // 369:1
  QString yesNo370;             // 370:1, shown in LblFtkod
  QString invoicingUsed;        // 371:1, J = the menu offers customer and contract invoicing
  QString currencyCountry;      // 372:2, country code of the company's own currency
  QString yesNo374;             // 374:1
  QString carried375;           // 375:1
  QString yesNo376;             // 376:1
  QString yesNo377;             // 377:1
  QString carried378;           // 378:8
  QString carried386;           // 386:1
  QString carried387;           // 387:1
  QString bankgiro;             // 388:9
  QString carried397;           // 397:4
  QString plusgiro;             // 401:9
  QString carried410;           // 410:5
  QString carried415;           // 415:1
  QString countryCodeSwitch;    // 416:1, J = customer keys carry a country code
  QString yesNo417;             // 417:1
  QString carried418;           // 418:4
  QString carried422;           // 422:3
  QString yesNo425;             // 425:1
  QString digit426;             // 426:1, "0" to "5"
  QString digit427;             // 427:1, "0" to "5"
  QString productDigits;        // 428:1, "0" to "7": last digits of the first product number printed
  QString priceRequired;        // 429:1, J = a delivery position without a price is refused
  QString yesNo430;             // 430:1
  QString carried431;           // 431:8
  QString carried439;           // 439:2
  QString carried441;           // 441:1
  QString carried442;           // 442:1
  QString carried443;           // 443:1
  QString carried444;           // 444:1
  QString yesNo445;             // 445:1
  QString carried446;           // 446:8
  QString carried454;           // 454:8
  QString yesNo462;             // 462:1
  QString yesNo463;             // 463:1
  QString yesNo464;             // 464:1, 492 can be J only when this is J
  QString lengthSplit;          // 465:1, J = positions and invoice lines kept apart by length
  QString yesNo466;             // 466:1
  QString yesNo467;             // 467:1
  QString carried468;           // 468:1
  QString yesNo469;             // 469:1
  QString kind470;              // 470:1, "K", "F" or "N"
  QString customerDigitsSwitch; // 471:1, N = customer normalisation zeroes two digit settings
  QString productCodeSwitch;    // 472:1, J = the product-code functions are used
  QString webAddress;           // 473:18, without "www."
  QString yesNo491;             // 491:1
  QString printFormSwitch;      // 492:1, J = the customer's print form applies to the product number
  QString carried493;           // 493:1
  QString carried494;           // 494:1
  QString carried495;           // 495:4
  QString carried499;           // 499:8

  // Sub-fields of switchBlock 213:10.
  QString barcodeTruck;         // 213:1, J = bar codes on the truck computers
  QString barcodeWork;          // 214:1, J = bar codes on the work computers
  QString logoCode;             // 215:1, highest logo code "0" to "3"
  QString associatedCustomers;  // 216:1, J = customer statuses R and H allowed
  QString goodsValueSwitch;     // 217:1
  QString carried218;           // 218:5

  // Sub-fields of block223 223:24.
  QString digit223;             // 223:1
  QString digit224;             // 224:1, "0" or less makes 470 "N"
  QString carried225;           // 225:2
  QString carried227;           // 227:2
  QString carried229;           // 229:6
  QString carried235;           // 235:6
  QString carried241;           // 241:4
  QString carried245;           // 245:2

  // Sub-fields of numberingBlock 247:31.
  QString groupLengthDigit;     // 247:1, length of the customer group code, 0 to 3
  QString identityLengthDigits; // 248:2, length of the customer identity, up to 15
  QString carried250;           // 250:2
  QString yesNo252;             // 252:1
  QString lastInvoiceNumber;    // 253:6, zero-filled
  QString carried259;           // 259:6
  QString carried265;           // 265:6
  QString yesNo271;             // 271:1
  QString carried272;           // 272:6

  // Sub-fields of block278 278:20.
  QString digit278;             // 278:1
  QString digits279;            // 279:2
  QString carried281;           // 281:2
  QString yesNo283;             // 283:1
  QString carried284;           // 284:6
  QString carried290;           // 290:6
  QString yesNo296;             // 296:1
  QString yesNo297;             // 297:1

  // Sub-fields of articleBlock 303:41.
  QString articleGroupLengthDigit;     // 303:1, up to 5
  QString articleIdentityLengthDigits; // 304:2, up to 20
  QString carried306;           // 306:2
  QString carried308;           // 308:6
  QString carried314;           // 314:6
  QString carried320;           // 320:6
  QString carried326;           // 326:6
  QString carried332;           // 332:6
  QString carried338;           // 338:2
  QString carried340;           // 340:2
  QString carried342;           // 342:2

  // Sub-fields of specificationBlock 344:22.
  QString moistureKeyed;        // 344:1, J = the moisture code of a position is keyed
  QString goodsValueAccounts;   // 345:1, J = goods-value accounts are in use
  QString switch346;            // 346:1, shown by the delivery-document prints (LblKmkod)
  QString yesNo347;             // 347:1, read by the package store list
  QString carried348;           // 348:6
  QString lastSpecNumber;       // 354:6, zero-filled
  QString carried360;           // 360:6
};

// The company record of this program.
CompanyRecord& SysFrtg();

constexpr int kCompanyRecordLength = 506;

// Opens <data drive>\<data folder>\SYS\SYS-FRTG.BTR on the channel: status 0 open, else 1.
void SYS_FRTG_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, cuts the record
// buffer into the 87 fields, then SYS_FPFK_Unpack.
void SYS_FRTG_Unpack();
// The 49 sub-fields back into their composites (SYS_FPFK_Pack), then the 87 fields into
// the first 506 characters of the record buffer: the inverse of the unpack.
void SYS_FRTG_Pack();
// Every field and sub-field blank.
void SYS_FRTG_Clear();

}  // namespace vek
