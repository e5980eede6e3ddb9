#include "frame/SYS_DATA.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/SYS/SYS_EDIH.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/programs/FormLayout/values/InvoiceRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using H = InvoiceHeadRecord;
  using D = PrintCodeRecord;
  using E = EdiSettingsRecord;
  // A print-code switch as the reader shows it: J or N, a wrong letter as it stands.
  const QString yesNo = Ws(Width(SYS_DATA_Unpack, SysData, &D::companyNameSwitch));
  return InvoiceCustomerRows(QEM_FTHD_Unpack, QemFthd, &H::countryCode, &H::customerGroup, &H::customerIdentity) +
         NumberEntryRow() + PrinterRows() +
         FormValues{
             {"CboNmmr", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::invoiceNumber)) + " " +
                             Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::invoiceDate))},
             // the registration type is always "F"
             {"LblRtyp", "F"},
             // a reprint "N", a first print "J"
             {"LblUkod", "N"},
             {"LblEkod", Ws(Width(YAF_KUND_Unpack, YafKund, &CustomerRecord::eInvoice))},
             {"LblSpkod", Digits(Width(YAF_KUND_Unpack, YafKund, &CustomerRecord::languageCode))},
             // the head's certification made one of N, F, B, P and its claim J or N
             {"LblPfkod", "N"},
             {"LblCfkod", "N"},
             {"LblLsnmr", Digits(Width(QEM_LSHD_Unpack, QemLshd, &DeliverySpecHeadRecord::specNumber))},
             {"LblDatum", ShownDate()},
             {"LblSkod", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::taxCode))},
             {"LblSats", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::taxRate))},
             {"LblKurs", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::exchangeRate))},
             {"LblVkod", Ws(Width(QEM_FTHD_Unpack, QemFthd, &H::currencyName))},
             {"LblLkgln", Digits(Width(SYS_EDIH_Unpack, SysEdih, &E::gs1Prefix1))},
             {"LblFtgln", Digits(Width(SYS_EDIH_Unpack, SysEdih, &E::gs1Prefix2))},
             // the head's key: company, "F" and the invoice number
             {"LblVisas", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::companyCode)) + "F" +
                              Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::invoiceNumber))},
             // the invoice's lines read: a count no field holds, below a hundred thousand
             {"LblLasta", Digits(5)},
             // the print code this program reads
             {"LblData0", "FT"},
             {"LblData1", yesNo},
             {"LblData2", yesNo},
             {"LblData3", yesNo},
             {"LblData4", Digits(Width(SYS_DATA_Unpack, SysData, &D::copies))},
             {"LblData5", Digits(Width(SYS_DATA_Unpack, SysData, &D::digit63))},
             {"LblData6", Digits(Width(SYS_DATA_Unpack, SysData, &D::reduce))},
             {"LblCode1", yesNo},
             {"LblCode2", yesNo},
             {"LblCode3", yesNo},
             // the company logo's path: data drive, data folder, the picture folder and the
             // company's logo file
             {"LblBfile", Ws(1) + ":\\" + Ns(7) + "\\BILDER\\" + Digits(3) + "LOGGA.BMP"},
             // never filled here: the account records a contract's goods value reads
             {"LblBokat", Digits(5)},
             // printed and unprinted invoices counted, and the list's lines: invoice numbers
             // have six digits
             {"LblKlara", Digits(6)},
             {"LblAntal", Digits(6)},
             {"LblIndex", Digits(6)},
             // the print choice: "J" a first print, "N" a reprint
             {"TxtUkod", "N"},
         };
}

}  // namespace vek::test
