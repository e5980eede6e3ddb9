// kapdpeer: another workstation posting packages to one contract and call-off position.
//   kapdpeer <count>  -> posts <count> packages of 1.000 M3 to contract 004500 position 001,
//                        call-off 001 position 001 of company 001 once a line comes on standard
//                        input, then prints "DONE <failures>"
// The workstation is the one of the inherited VEK_ROOT; a lock wait is answered with [STÄNG],
// which tries again.
#include <QApplication>
#include <cstdio>
#include <iostream>
#include <string>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/DISKUNIT.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSPD.h"
#include "shared/QEMXKAPD.h"

int main(int argc, char** argv) {
  using namespace vek;
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  const int count = std::stoi(argv[1]);
  dialogs::SetScripted(true);
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00204");
  AUTOLOAD_InitGlobals();
  AUTOLOAD_StampDateTime();
  short status = 1;
  DISKUNIT_Read(status);
  if (status != 0) return 1;
  LinkArea().companyCode = "001";
  QEM_KTPD_Open(1, status);
  if (status == 0) QEM_ARPD_Open(2, status);
  if (status != 0) return 1;
  DeliverySpecPositionRecord& p = QemLspd();
  p.specNumber = "000777";
  p.noteNumber = "02";
  p.contractNumber = "004500";
  p.contractPosition = "001";
  p.calloffNumber = "001";
  p.calloffPosition = "001";
  p.packageNumber = "123456";
  p.packageSuffix = "0001";
  QemKthd().callOffFlag = "J";
  std::fputs("READY\n", stdout);
  std::fflush(stdout);
  // Both workstations start posting at once.
  std::string go;
  std::getline(std::cin, go);
  int failures = 0;
  for (int i = 0; i < count; ++i) {
    QEMXKAPD_UpdateContractPosition(1, 2, "+", "   1.000", "M3", status);
    if (status != 0) ++failures;
  }
  BTRWRARD_CloseAll();
  std::fputs(("DONE " + std::to_string(failures) + "\n").c_str(), stdout);
  std::fflush(stdout);
  return 0;
}
