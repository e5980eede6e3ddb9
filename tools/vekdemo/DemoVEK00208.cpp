// The packaging step's data set: a customer that writes language 2, with a contract of its
// own, so the step lists the package types and packaging in that language.
#include "platform/Clock.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/YAF/YAF_GRPP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

// Builds a customer group, a customer, its extra record and a contract, all for country DK and
// group 100, then loads them in that order. The customer and contract numbers come from shared
// constants, and the same customer constant in three of the records links them. The first three
// are packed through one shared buffer, so each result is taken before the next record is packed;
// the contract is put together directly from positions and texts.
bool WritePackagingLanguages(QString* error) {
  YAF_GRPP_Clear();
  CustomerGroupRecord& g = YafGrpp();
  g.companyCode = kDemoCompany;
  g.countryCode = "DK";
  g.groupCode = "100";
  g.groupName = U("Tømmerhandel");
  g.userSignature = kDemoSignature;
  g.changeDate = "20221019";
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  YAF_GRPP_Pack();
  const QByteArray group = Packed(kCustomerGroupRecordLength);

  CustomerRecord& k = YafKund();
  // Assigning a fresh record drops values left in the shared one by an earlier customer, so fields
  // not set below keep their defaults.
  k = CustomerRecord();
  k.companyCode = kDemoCompany;
  k.countryCode = "DK";
  k.customerGroup = "100";
  k.customerIdentity = kLanguageTwoCustomer;
  k.name = U("Jensen Trælast ApS");
  k.streetAddress = U("Havnevej 7");
  k.postalTown = U("6700 ESBJERG");
  k.countryName = "DANMARK";
  k.currencyCountry = "DK";
  k.taxCode = "1";
  // Selects the packaging texts whose key has 2 as its third character, such as PT2A for PALLET,
  // where PT0A holds the Swedish PALL.
  k.languageCode = "2";
  k.priceClass = "0";
  k.status = "N";
  k.workNameRequired = "N";
  k.deliveryAddresses = "0";
  k.ownNamePrinting = "N";
  k.packingExport = "N";
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  YAF_KUND_Pack();
  const QByteArray customer = Packed(kCustomerRecordLength);

  YAF_XTRA_Clear();
  CustomerExtraRecord& x = YafXtra();
  x.companyCode = kDemoCompany;
  x.countryCode = "DK";
  x.customerGroup = "100";
  x.customerIdentity = kLanguageTwoCustomer;
  x.freightPrice1 = "0000";
  x.freightPrice2 = "0000";
  x.freightPrice3 = "0000";
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  YAF_XTRA_Pack();
  const QByteArray extra = Packed(kCustomerExtraRecordLength);

  // A current contract without call-offs and still without positions.
  const QDate today = Now().date();
  // Both dates come from one reading of the clock, so the contract always spans 330 days around
  // the day the data is made. The N at 928 marks it as having no call-offs.
  const QByteArray contract =
      CodeRecord(kContractHeadRecordLength, {{1, QString(kDemoCompany) + "K" + kLanguageTwoContract},
                                             {15, "DK100"},
                                             {20, kLanguageTwoCustomer},
                                             {35, today.addDays(-30).toString("yyyyMMdd")},
                                             {43, U("Esbjerg havn")},
                                             {600, today.addDays(300).toString("yyyyMMdd")},
                                             {717, ContractCurrency("DK")},
                                             {910, "N"},
                                             {928, "N"},
                                             {986, "01"}});
  // The chain stops at the first failure, so a contract is not loaded unless its customer's
  // records went in without error.
  return LoadMissing("\\YAF\\YAF-GRPP.BTR", kCustomerGroupKeyLength, {group}, error) &&
         LoadMissing("\\YAF\\YAF-KUND.BTR", kCustomerRecordKeyLength, {customer}, error) &&
         LoadMissing("\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordKeyLength, {extra}, error) &&
         LoadMissing("\\QEM\\QEM-KTHD.BTR", kContractHeadKeyLength, {contract}, error);
}

}  // namespace vek::demo
