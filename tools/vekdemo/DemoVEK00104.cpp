// The delivery-details programs' demo data: the "0" VALFRITT delivery term and mode in the demo
// customers' language (the other terms, modes, Incoterms and goods texts come with the
// delivery-note programs' data set), and an unsplit specification on each side.
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_LSHD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

bool WriteDeliveryDetails(QString* error) {
  QList<QByteArray> codes;
  for (const char* key : {"LV00", "LS00"}) {
    MOF_DATA_Clear();
    ShippingCodeRecord& r = MofData();
    r.codeKey = key;
    r.name = "VALFRITT";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    MOF_DATA_Pack();
    codes << Packed(kShippingCodeRecordLength);
  }

  // Specification 000361 of customer 000103 (who takes Incoterms) without a delivery mode
  // yet, and 000362 of contract 004500, call-off 001, with every detail given; both have one
  // delivery note, which the program writes.
  struct Spec {
    const char* number;
    const char* contract;
    const char* callOff;
    const char* group;
    const char* identity;
    const char* mode;
  };
  const Spec specs[] = {{"000361", "", "", "200", "000103", " "}, {"000362", "004500", "001", "100", "000101", "1"}};
  QList<QByteArray> heads;
  for (const Spec& s : specs) {
    const bool contract = QString(s.contract).size() > 0;
    QEM_LSHD_Clear();
    DeliverySpecHeadRecord& h = QemLshd();
    h.companyCode = kDemoCompany;
    h.recordKind = "S";
    h.specNumber = s.number;
    h.contractNumber = Fit(s.contract, 6);
    h.callOffNumber = Fit(s.callOff, 3);
    h.customerCountry = "SE";
    h.customerGroup = s.group;
    h.customerIdentity = Fit(s.identity, 15);
    h.registrationDate = "20221018";
    h.deliveryDate = "20221019";
    h.deliveryWeek = "42";
    h.customerName = Fit(contract ? U("Bygg & Trä i Umeå AB") : U("Trävaruhuset Syd AB"), 30);
    h.deliveryName = h.customerName;
    h.deliveryLine3 = Fit(contract ? "Hamngatan 4" : "Kajen 2", 25);
    h.deliveryLine4 = Fit(contract ? U("903 21 UMEÅ") : U("211 20 MALMÖ"), 25);
    h.deliveryCountry = Fit("SVERIGE", 20);
    h.deliveryTermsCode = "1";
    h.deliveryTermsText = Fit("Fritt levererat", 20);
    h.deliveryModeCode = s.mode;
    h.incotermsCode = "2";
    h.incotermsTerm = "FCA";
    h.goodsRequirementCode = "1";
    h.goodsRequirementText = Fit("Torkat virke enligt avtal", 41);
    h.deliveryIdentity = Fit(contract ? "BRON ETAPP 2" : "LAGER 4", 25);
    h.reference15 = Fit(contract ? "" : "Lager Syd", 15);
    for (QString* flag : {&h.printed, &h.invoiced, &h.productionOrderDelivery, &h.posted, &h.invoiceState2})
      *flag = "N";
    h.truckLoaded = "J";
    h.severalNotes = "N";
    h.contractDelivery = contract ? "J" : "N";
    h.customerDelivery = contract ? "N" : "J";
    h.certification = "N";
    h.certificationActive = "N";
    h.logoCode = "0";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_LSHD_Pack();
    heads << Packed(kDeliverySpecHeadLength);
  }
  return LoadMissing("\\MOF\\MOF-DATA.BTR", kShippingCodeKeyLength, codes, error) &&
         LoadMissing("\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadKeyLength, heads, error);
}

}  // namespace vek::demo
