#include "records/WUT/WUT_PRIS.h"
#include "tests/programs/FormLayout/values/PositionHeadRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using namespace position;
  using K = ContractHeadRecord;
  // A price of the price list, its blanks removed: all of its field but two decimals.
  const int price = Width(WUT_PRIS_Unpack, WutPris, &WoodPriceRecord::basePrice);
  return PositionHeadRows() + ProductCodeRows() + ProductNameRows() + PositionSizeRows() + FormValues{
      // the contract's exchange rate as it stands, its currency and the customer's price class
      {"LblKurs", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::exchangeRate))},
      {"LblEkod", Ws(Width(QEM_KTHD_Unpack, QemKthd, &K::currencyLetters))},
      {"LblPnmmr", Digits(Width(YAF_KUND_Unpack, YafKund, &CustomerRecord::priceClass))},
      {"LblKpris", Digits(price - 3) + "." + Digits(2)},
      // the execution's customer-price digit, 0-3, or N
      {"LblPtype", Ws(Width(WUT_UFKD_Unpack, WutUfkd, &ExecutionCodeRecord::customerPriceDigit))},
      // as the entries are formatted, without a minus position: quantity 9 whole digits (or
      // 7.1), unit price 7.2, discount 2.2, total 11.2
      {"TxtEhat", Digits(9)},
      {"TxtEgap", Digits(7) + "." + Digits(2)},
      {"TxtRbtt", Digits(2) + "." + Digits(2)},
      {"TxtBlpp", Digits(11) + "." + Digits(2)},
  };
}

}  // namespace vek::test
