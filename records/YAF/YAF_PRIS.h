#pragma once
// The customer prices \YAF\YAF-PRIS.BTR: a customer's own base price and fifteen
// length-class prices of a product and dimension. 201 characters, key 1:44. Only read by
// the suite; the pickers take a price out of the record read last.
#include <QString>

namespace vek {

struct CustomerPriceRecord {
  QString image;
  QString companyCode;       // 1:3, key
  QString countryCode;       // 4:2, key
  QString customerGroup;     // 6:3, key
  QString customerIdentity;  // 9:15, key
  QString priceListCode;     // 24:2, key, the customer's 359:2
  QString speciesCode;       // 26:1, key
  QString priceCode;         // 27:1, key, the execution code's 486:1
  QString executionCode;     // 28:5, key
  QString qualityCode;       // 33:2, key
  QString thickness;         // 35:5, key
  QString width;             // 40:5, key
  QString basePrice;         // 45:8
  QString classPrices;       // 53:120, length class k (1-15) at 8(k-1)+1, 8 characters
  QString carried173;        // 173:5
  QString carried178;        // 178:5
  QString carried183;        // 183:7
  QString userSignature;     // 190:4
  QString changeDate;        // 194:8
};

constexpr int kCustomerPriceRecordLength = 201;
constexpr int kCustomerPriceKeyLength = 44;

// The customer price record of this program.
CustomerPriceRecord& YafPris();

// Opens <data drive>\<data folder>\YAF\YAF-PRIS.BTR on the channel: status 0 open, else 1.
void YAF_PRIS_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void YAF_PRIS_Unpack();
// The 8-character price of length class k (1 to 15).
QString YAF_PRIS_ClassPrice(int k);

// The price of the record for a length: customer prices never carry the customer's
// percentage (YafKund() 325 := " 0.00"). A length above 0 looks up its slot (YAFSPLKP; a
// length not in the table gives "00"); a slot other than 0 takes the length-class price
// (type "L"), else the base price (type "G"). A missing price falls back on the base price
// ("G"), and without one the price is "0.00" with type "N". The price has no blanks.
void YAF_PRIS_PickPrice(const QString& length, QString& lengthSlot, QString& priceType, QString& price);
// Type "L" and the positive price of the highest length class up to the slot's class (1 +
// the number of class marks, the lengths of slots 1, 4 .. 43, shorter than the slot's
// length); empty when no such class has a price.
void YAF_PRIS_PickLengthClassPrice(const QString& lengthSlot, QString& priceType, QString& price);

}  // namespace vek
