// The delivery specification's own demo data: the tax codes its save reads for the demo
// customers, and the contract and call-off positions its deletion gives packages back to.
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_KTPD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

bool WriteSpecificationCodes(QString* error) {
  struct Tax {
    const char* code;
    const char* rate;
    const char* name;
  };
  const Tax taxes[] = {{"0", "   0.00", "Momsfri"}, {"1", "  25.00", "Moms 25 %"}};
  QList<QByteArray> codes;
  for (const Tax& t : taxes) {
    MOF_DATA_Clear();
    ShippingCodeRecord& r = MofData();
    r.codeKey = QString("MVS") + t.code;
    r.value = t.rate;
    r.name = U(t.name);
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    MOF_DATA_Pack();
    codes << Packed(kShippingCodeRecordLength);
  }

  // Contract 004500 position 001 with call-off 001's position 001, contract 004600 position
  // 001: nothing delivered yet.
  QList<QByteArray> positions;
  for (const char* contract : {"004500", "004600"}) {
    QEM_KTPD_Clear();
    ContractPositionRecord& k = QemKtpd();
    k.companyCode = kDemoCompany;
    k.recordKind = "K";
    k.contractNumber = contract;
    k.positionNumber = "001";
    k.quantityUnitCode = "3";
    k.quantityDecimals = "3";
    k.contractedQuantity = "  120.000";
    k.quantityUnit = "M3";
    k.deliveredFlag = "N";
    k.positionStatus = "N";
    k.remainingQuantity = "  120.000";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_KTPD_Pack();
    positions << Packed(kContractPositionRecordLength);
  }
  QEM_ARPD_Clear();
  CallOffPositionRecord& a = QemArpd();
  a.companyCode = kDemoCompany;
  a.recordKind = "A";
  a.contractNumber = "004500";
  a.contractPosition = "001";
  a.callOffNumber = "001";
  a.callOffPosition = "001";
  a.quantityUnitCode = "3";
  a.quantityDecimals = "3";
  a.calledOffQuantity = "   40.000";
  a.quantityUnit = "M3";
  a.deliveredFlag = "N";
  a.positionStatus = "N";
  a.remainingQuantity = "   40.000";
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  QEM_ARPD_Pack();
  const QList<QByteArray> callOffPositions{Packed(kCallOffPositionRecordLength)};

  // Another data set may hold the same contracts' positions: only what is missing is added.
  return LoadMissing("\\MOF\\MOF-DATA.BTR", kShippingCodeKeyLength, codes, error) &&
         LoadMissing("\\QEM\\QEM-KTPD.BTR", kContractPositionKeyLength, positions, error) &&
         LoadMissing("\\QEM\\QEM-ARPD.BTR", kCallOffPositionKeyLength, callOffPositions, error);
}

}  // namespace vek::demo
