// The delivery address program's data: two registered delivery addresses of customer 000101.
#include "records/YAF/YAF_ADRS.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

// Turns a local table into address records by reusing one shared record and buffer: for each row
// it clears, fills, blanks, packs and copies the result into a list, which then goes to the store
// in one LoadMissing call.
bool WriteDeliveryAddresses(QString* error) {
  struct Address {
    const char* number;
    const char* name;
    const char* extra;
    const char* street;
    const char* town;
  };
  const Address addresses[] = {
      {"1", "BYGG & TRÄ LAGER NORR", "Port 3", "Hamnvägen 12", "903 30 UMEÅ"},
      {"2", "BYGGARBETSPLATS ÄLVSTRAND", "Bodarna vid bron", "Strandvägen 1", "904 22 UMEÅ"},
  };
  QList<QByteArray> records;
  for (const Address& a : addresses) {
    YAF_ADRS_Clear();
    DeliveryAddressRecord& r = YafAdrs();
    r.companyCode = kDemoCompany;
    r.countryCode = "SE";
    r.customerGroup = "100";
    r.customerIdentity = "000101";
    // Company, country, group and customer are the same in both records, so this number alone
    // tells the addresses apart; a further row needs a number of its own.
    r.addressNumber = a.number;
    r.name = U(a.name);
    r.extraLine1 = U(a.extra);
    r.street = U(a.street);
    r.postalTown = U(a.town);
    r.country = "SVERIGE";
    r.userSignature = kDemoSignature;
    r.changeDate = "20261201";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    YAF_ADRS_Pack();
    records << Packed(kDeliveryAddressRecordLength);
  }
  return LoadMissing("\\YAF\\YAF-ADRS.BTR", kDeliveryAddressKeyLength, records, error);
}

}  // namespace vek::demo
