#pragma once
// The print workstation of the customer-delivery tests turned into a contract delivery:
// specification 000500 linked to contract 004500 of customer SE100 4711, with its contract
// head, started as VEK00402.
#include "programs/VEK00402/MASTER.h"
#include "tests/programs/VEK00401/PrintFixture.h"

namespace vek::test {

inline const QString kContract = "004500";

class ContractPrintTest : public PrintTestOf<VEK00402::MASTER> {
 protected:
  ContractPrintTest() : PrintTestOf<VEK00402::MASTER>("VEK00402") {}

  void SetUp() override {
    PrintTestOf<VEK00402::MASTER>::SetUp();
    InstallPrograms({"VEK00404", "VEK00204"});
    specExtra = {{11, kContract}, {737, "J"}};
    records["\\QEM\\QEM-KTHD.BTR"] << ContractHead(kContract);
  }

  static QString ContractHead(const QString& number) {
    return RecordText(kContractHeadRecordLength, {{1, "001K" + number}, {928, "N"}});
  }
};

}  // namespace vek::test
