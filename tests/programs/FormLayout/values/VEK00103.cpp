#include "frame/SYS_FRTG.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/programs/FormLayout/values/DeliveryRows.h"

namespace vek::test {

FormValues WidestValues(const QString& build) {
  using H = DeliverySpecHeadRecord;
  using X = CustomerExtraRecord;
  const int spec = SpecNumberWidth();
  FormValues values = CustomerRows() + CallOffRows() + FormValues{
      {"LblFtkod", Ws(Width(SYS_FRTG_Unpack, SysFrtg, &CompanyRecord::yesNo370))},
      // VEK00201 the contract's date, VEK00500 the specification's: both as stored
      {"LblDatum", Digits(Width(QEM_KTHD_Unpack, QemKthd, &ContractHeadRecord::contractDate))},
      {"LblEhkod", Digits(Width(YAF_XTRA_Unpack, YafXtra, &X::quantityUnit))},
      {"LblPskod", Digits(Width(YAF_XTRA_Unpack, YafXtra, &X::priceUnit))},
      {"LblAtenh", UnitText()},
      {"LblPsenh", UnitText()},
      {"LblFpkod", Digits(Width(YAF_KUND_Unpack, YafKund, &CustomerRecord::priceClass))},
      {"LblRader", Ws(Width(YAF_KUND_Unpack, YafKund, &CustomerRecord::specByLength))},
      {"TxtNmmr", Digits(spec)},
      // a list line: the specification and its registration date as stored
      {"CboNmmr", Digits(spec) + " " + Digits(Width(QEM_LSHD_Unpack, QemLshd, &H::registrationDate))},
      {"TxtFskod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &H::severalNotes))},
      {"TxtPfkod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &H::certification))},
      {"TxtCfkod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &H::certificationActive))},
      {"TxtLogga", Digits(Width(QEM_LSHD_Unpack, QemLshd, &H::logoCode))},
      {"LblVisas", Digits(Width(SYS_FRTG_Unpack, SysFrtg, &CompanyRecord::lastSpecNumber))},
      // the count of specifications in the list, at most as many as their numbers
      {"LblIndex", Digits(spec)},
      // the count of a specification's delivery notes, numbered in two digits
      {"LblAntal", Digits(NoteNumberWidth())},
  };
  // The completion shows the split and certification codes in labels of its own.
  if (build == "VEK00500") {
    values.insert("LblFskod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &H::severalNotes)));
    values.insert("LblPfkod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &H::certification)));
  }
  return values;
}

}  // namespace vek::test
