/*
 * Sizes the values that many form tables share, mostly by unpacking a blank record and measuring
 * the field. Each measurement overwrites the shared record buffer, but only a number is kept, so
 * the order of rows does not matter.
 */
#include "tests/programs/FormLayout/values/Rows.h"

#include <QWidget>

#include "frame/FrameState.h"
#include "frame/BTRCHANL.h"
#include "frame/SYS_FRTG.h"
#include "records/YAF/YAF_KUND.h"

namespace vek::test {

// Replaces the whole buffer, so nothing from an earlier record can shorten or lengthen a measured
// field.
void BlankRecordBuffer() { RecordBuffer() = QString(kRecordBufferSize, QChar(' ')); }

FormValues operator+(FormValues a, const FormValues& b) {
  // On a key both tables hold, the value from b replaces that from a, so the right-hand table
  // wins.
  a.insert(b);
  return a;
}

FormValues FrameRows(const QWidget* form) {
  using R = CompanyRecord;
  // The countdown is sized by the digits of its starting limit: 240 gives three, enough for every
  // lower number.
  const FormValues frame = {{"LblFtgid", Digits(Width(SYS_FRTG_Unpack, SysFrtg, &R::companyCode))},
                            {"LblFnamn", Ns(Width(SYS_FRTG_Unpack, SysFrtg, &R::companyName))},
                            // counts down from the idle limit of 240 seconds
                            {"LblWaits", Digits(QString::number(FrameState().idleLimit).size())}};
  FormValues shown;
  // findChild searches nested children too, and a null result leaves that row out.
  for (auto it = frame.constBegin(); it != frame.constEnd(); ++it)
    if (form->findChild<QWidget*>(it.key())) shown.insert(it.key(), it.value());
  return shown;
}

FormValues CustomerRows() {
  using R = CustomerRecord;
  return {{"LblKoden", Ws(Width(YAF_KUND_Unpack, YafKund, &R::countryCode))},
          {"LblGrupp", Digits(Width(YAF_KUND_Unpack, YafKund, &R::customerGroup))},
          {"LblIdent", Digits(Width(YAF_KUND_Unpack, YafKund, &R::customerIdentity))},
          {"LblKnamn", Ns(Width(YAF_KUND_Unpack, YafKund, &R::name))}};
}

FormValues CustomerAddressRows() {
  using R = CustomerRecord;
  return {{"LblGnamn", Ns(Width(YAF_KUND_Unpack, YafKund, &R::streetAddress))},
          {"LblPnamn", Ns(Width(YAF_KUND_Unpack, YafKund, &R::postalTown))}};
}

FormValues NumberEntryRow() { return {{"TxtNmmr", Digits(6)}}; }

FormValues PrinterRows() { return {{"CboPrnt", Ns(32)}, {"LblPage", Digits(3)}, {"LblLine", Digits(3)}}; }

QString UnitText() { return OneOf({"ST", "LM", "M2", "M3", "PK"}); }

FormValues StoreHeadingRow() {
  return {{"RubNamn", OneOf({"MELLANLAGER", QString::fromUtf8("FÄRDIGLAGER"), "HYVELLAGER"})}};
}

}  // namespace vek::test
