#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

FormValues WidestValues(const QString& build) {
  using S = DeliverySpecHeadRecord;
  using K = ContractHeadRecord;
  using C = CustomerRecord;
  FormValues values = {
      {"LblSnmr", Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::specNumber))},
      {"LblLftat", Digits(Width(WUT_LFID_Unpack, WutLfid, &LengthTableRecord::columnCount))},
      // The customer as the identity step shows it: the head's country, group and identity, the
      // customer's name.
      {"LblLdkod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &S::customerCountry))},
      {"LblKgrpp", Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::customerGroup))},
      {"LblKnrid", Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::customerIdentity))},
      {"LblKnamn", Ns(Width(YAF_KUND_Unpack, YafKund, &C::name))},
      // the note numbers of the range, two digits
      {"TxtFom1", Digits(2)},
      {"TxtTom1", Digits(2)},
      // the program never writes it: the caption's row is empty
      {"LblVisas", Band()},
      // counts of positions, held in a short
      {"LblIndex", Digits(5)},
      {"LblAntal", Digits(5)},
  };
  if (build == "VEK00404")
    values = values + FormValues{
        {"LblKnmr", Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::contractNumber))},
        {"LblAnmr", Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::callOffNumber))},
        {"LblAnamn", Ns(Width(QEM_KTHD_Unpack, QemKthd, &K::buyerReference))},
    };
  // which register the notes are listed from
  values.insert("RubNamn", OneOf({"AVROP", "KONTRAKT"}));
  return values + PrinterRows();
}

}  // namespace vek::test
