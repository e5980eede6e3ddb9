#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/programs/FormLayout/values/InvoiceRows.h"

namespace vek::test {

FormValues WidestValues(const QString& build) {
  using H = InvoiceHeadRecord;
  using X = CustomerExtraRecord;
  const bool contract = build == "VEK00702";
  // The head's amounts as stored (a minus position and ten whole digits), and as the form
  // works them out (eleven whole digits, no minus position).
  const QString stored = Amount(10, 2);
  const QString worked = Figure(11, 2);
  FormValues values = InvoiceHeadRows() + FormValues{
      {"LblLsnmr", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::specNumber))},
      {contract ? "LblKtnmr" : "LblPonmr", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::orderNumber))},
      {"LblFpris_1", Digits(Width(YAF_XTRA_Unpack, YafXtra, &X::freightPrice1))},
      {"LblFpris_2", Digits(Width(YAF_XTRA_Unpack, YafXtra, &X::freightPrice2))},
      {"LblFpris_3", Digits(Width(YAF_XTRA_Unpack, YafXtra, &X::freightPrice3))},
      {"LblBlpp_1", stored},
      {"LblBlpp_2", worked},
      {"LblBlpp_3", worked},
      {"LblBlpp_4", stored},
      {"LblNetto", worked},
      {"LblTotal", worked},
      {"LblSkatt", worked},
      {"LblVolym_1", Figure(6, 1)},
      {"LblVolym_2", Figure(5, 1)},
      // unit codes "0" to "4" with their texts, the price class "0" to "5", the payment terms of
      // two digits, the certification code
      {"LblEhkod", Digits(1)},
      {"LblAtenh", UnitText()},
      {"LblPskod", Digits(1)},
      {"LblPsenh", UnitText()},
      {"LblFpkod", Digits(Width(YAF_KUND_Unpack, YafKund, &CustomerRecord::priceClass))},
      {"LblBvkod", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::paymentTermsCode))},
      {"LblPfkod", Ws(Width(QEM_FTHD_Unpack, QemFthd, &H::certificationCode))},
      {"LblIndex", PositionCount()},
      {"LblAntal", PositionCount()},
      // also the specification's article lines: 100 notes of 999 lines
      {"LblTrans", Digits(6)},
      // the account lines of the specification's positions
      {"LblBokat", PositionCount()},
  };
  if (!contract)
    values.insert("LblRader", Ws(Width(YAF_KUND_Unpack, YafKund, &CustomerRecord::specByLength)));
  return values;
}

}  // namespace vek::test
