#pragma once
// The form of the two delivery-document prints: the same controls, filled by the same steps
// (start, print code, printer list, picture and print run), sized once here.
#include "frame/SYS_DATA.h"
#include "frame/SYS_FRTG.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

inline FormValues DeliveryPrintRows() {
  using H = DeliverySpecHeadRecord;
  using P = PrintCodeRecord;
  auto head = [](QString H::*field) { return Width(QEM_LSHD_Unpack, QemLshd, field); };
  auto print = [](QString P::*field) { return Width(SYS_DATA_Unpack, SysData, field); };
  auto customer = [](QString CustomerRecord::*field) { return Width(YAF_KUND_Unpack, YafKund, field); };
  auto company = [](QString CompanyRecord::*field) { return Width(SYS_FRTG_Unpack, SysFrtg, field); };
  const QString spec = Digits(Width(QEM_FSHD_Unpack, QemFshd, &DeliveryNoteHeadRecord::specNumber));
  const QString note = Digits(Width(QEM_FSHD_Unpack, QemFshd, &DeliveryNoteHeadRecord::noteNumber));
  // A data file's path: the data drive's letter and colon, the data folder, Fit(folder, 7), and
  // the file; the pictures lie in the data folder's BILDER with a code of three before FOTEN.
  const QString dataFolder = Ws(1) + ":\\" + Ns(7);
  // The print run counts sort records and lines into five-digit sort keys.
  const QString runCount = Digits(5);
  return PrinterRows() + FormValues{
      // the title of the document kind, the name of its code
      {"RubNamn", Ns(Width(MOF_DATA_Unpack, MofData, &ShippingCodeRecord::name))},
      {"TxtSnmr", spec},
      {"TxtFnmr", note},
      {"TxtKant", Digits(print(&P::copies))},
      // hidden: a J/N print choice the invoice prints use
      {"TxtUkod", Ws(1)},
      // the record type the form is built with
      {"LblRtyp", "S"},
      {"LblData0", Ws(print(&P::printCode))},
      {"LblFkod", Ws(head(&H::invoiced))},
      {"Lbl1kod", Ws(head(&H::certification))},
      {"Lbl2kod", Ws(head(&H::certificationActive))},
      {"Lbl3kod", Digits(head(&H::logoCode))},
      {"LblWkod", Ws(customer(&CustomerRecord::packingExport))},
      {"LblLkod", Ws(customer(&CustomerRecord::ownNamePrinting))},
      {"LblLskod", Ws(company(&CompanyRecord::specificationPrint))},
      {"LblKmkod", Ws(company(&CompanyRecord::switch346))},
      {"LblLftat", Digits(Width(WUT_LFID_Unpack, WutLfid, &LengthTableRecord::columnCount))},
      // the orientation memo: its letter, its date yyyyMMdd and its time HHmm
      {"LblValet", Ws(1)},
      {"LblDatum", Digits(8)},
      {"LblTiden", Digits(4)},
      {"LblData1", Ws(print(&P::companyNameSwitch))},
      {"LblData2", Ws(print(&P::deliveryAddressSwitch))},
      {"LblData3", Ws(print(&P::companyDetailsSwitch))},
      {"LblData4", Digits(print(&P::copies))},
      {"LblData5", Digits(print(&P::digit63))},
      {"LblData6", Digits(print(&P::reduce))},
      {"LblCode1", Ws(print(&P::codeSwitch1))},
      {"LblCode2", Ws(print(&P::codeSwitch2))},
      {"LblCode3", Ws(print(&P::codeSwitch2))},
      // the locked head's key: company, "S", specification and note
      {"LblVisas", Digits(company(&CompanyRecord::companyCode)) + "S" + spec + note},
      // the sort records the run removes, as many as it counts
      {"LblAntal", runCount},
      {"LblXfile", dataFolder + "\\QEM\\QEM-FSHD.BTR"},
      {"LblBfile", dataFolder + "\\BILDER\\" + Ws(3) + "FOTEN.BMP"},
      {"LblPrint", runCount},
  };
}

}  // namespace vek::test
