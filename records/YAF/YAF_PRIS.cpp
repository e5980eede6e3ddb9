/*
 * Chooses a customer's price for a length out of the price record read last. Unpack must have
 * filled YafPris() first; PickPrice then settles the length slot, asks PickLengthClassPrice for a
 * class price and falls back on the base price. Besides its output arguments, PickPrice changes
 * the discount in the shared customer record.
 */
#include "records/YAF/YAF_PRIS.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/ProgramRecord.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/YAF/YAFSPLKP.h"
#include "records/YAF/YAF_KUND.h"

namespace vek {
namespace {

using R = CustomerPriceRecord;

const RecordLayout<R> kLayout(kCustomerPriceRecordLength, {
    {1, 3, &R::companyCode},      {4, 2, &R::countryCode},         {6, 3, &R::customerGroup},
    {9, 15, &R::customerIdentity}, {24, 2, &R::priceListCode},     {26, 1, &R::speciesCode},
    {27, 1, &R::priceCode},       {28, 5, &R::executionCode},      {33, 2, &R::qualityCode},
    {35, 5, &R::thickness},       {40, 5, &R::width},              {45, 8, &R::basePrice},
    {53, 120, &R::classPrices},   {173, 5, &R::carried173},        {178, 5, &R::carried178},
    {183, 7, &R::carried183},     {190, 4, &R::userSignature},     {194, 8, &R::changeDate},
});

constexpr int kClassCount = 15;

QString WithoutBlanks(QString text) {
  text.remove(QChar(' '));
  return text;
}

}  // namespace

CustomerPriceRecord& YafPris() { return ProgramRecord<CustomerPriceRecord>(); }

void YAF_PRIS_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\YAF\\YAF-PRIS.BTR", channel, status);
}

void YAF_PRIS_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), YafPris());
}

// Class 2 starts at 9 and class 15 at 113, which takes the last 8 of the 120 characters.
QString YAF_PRIS_ClassPrice(int k) { return Cut(YafPris().classPrices, 8 * (k - 1) + 1, 8); }

void YAF_PRIS_PickPrice(const QString& length, QString& lengthSlot, QString& priceType, QString& price) {
  YafKund().discount = " 0.00";
  // A zero or blank length does no lookup, so the slot the caller passed in then decides between
  // class and base price.
  if (Val(length) > 0) YAFSPLKP_FindLengthSlot(length, lengthSlot);
  if (Val(lengthSlot) != 0) {
    YAF_PRIS_PickLengthClassPrice(lengthSlot, priceType, price);
  } else {
    priceType = "G";
    price = YafPris().basePrice;
  }
  if (Val(price) == 0) {
    priceType = "G";
    price = YafPris().basePrice;
    if (Val(price) == 0) {
      priceType = "N";
      price = "0.00";
    }
  }
  price = WithoutBlanks(price);
}

void YAF_PRIS_PickLengthClassPrice(const QString& lengthSlot, QString& priceType, QString& price) {
  priceType = "L";
  price.clear();
  const int slot = int(Val(lengthSlot));
  // A slot outside the table has no length and so no class.
  if (slot < 1 || slot > kLengthSlotCount) return;
  const double slotLength = Val(LengthSlots().Slot(slot).length);
  int lengthClass = 1;
  int markSlot = 1;
  // The marks are slots 1, 4, 7 .. 43. With lengths rising by slot, slot 5 is longer than slots 1
  // and 4 but not 7, which gives class 3. The class test stands first so that slot 46 is not read
  // after the fifteenth mark.
  while (lengthClass <= kClassCount && slotLength > Val(LengthSlots().Slot(markSlot).length)) {
    ++lengthClass;
    markSlot += 3;
  }
  // Higher classes overwrite lower ones: with class 3 reached, the prices 410.00, 0 and blank
  // leave the 410.00 of class 1. Class 16, longer than every mark, still ends at price 15.
  for (int k = 1; k <= kClassCount; ++k)
    if (k <= lengthClass && Val(YAF_PRIS_ClassPrice(k)) > 0) price = YAF_PRIS_ClassPrice(k);
  price = WithoutBlanks(price);
}

}  // namespace vek
