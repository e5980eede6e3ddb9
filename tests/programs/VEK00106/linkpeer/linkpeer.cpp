// linkpeer: another workstation linking packages to delivery note 000123-01 of company 001.
//   linkpeer <first> <count>  -> links the finished store's packages <first> .. <first>+<count>-1
//                                (suffix 0001) once a line comes on standard input, then prints
//                                "DONE <failures>"
//   linkpeer hold <number>    -> reads the finished store's package <number>-0001 with its lock,
//                                prints "HELD <status>", links it once a line comes on standard
//                                input (as [OK] would), then prints "DONE <status>"
// The workstation is the one of the inherited VEK_ROOT.
#include <QApplication>
#include <cstdio>
#include <iostream>
#include <string>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/DISKUNIT.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "tests/programs/VEK00106/linkpeer/LinkSetup.h"

int main(int argc, char** argv) {
  using namespace vek;
  QApplication app(argc, argv);
  if (argc != 3) return 2;
  const bool hold = std::string(argv[1]) == "hold";
  const int first = hold ? 0 : std::stoi(argv[1]);
  const int count = hold ? 0 : std::stoi(argv[2]);
  dialogs::SetScripted(true);
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00106");
  AUTOLOAD_InitGlobals();
  AUTOLOAD_StampDateTime();
  short status = 1;
  DISKUNIT_Read(status);
  if (status != 0) return 1;
  LinkArea().userSignature = "PEER";
  if (!test::OpenLinkFiles()) return 1;
  if (hold) {
    const short held = test::HoldFinishedPackage(QString::fromLocal8Bit(argv[2]));
    std::fputs(("HELD " + std::to_string(held) + "\n").c_str(), stdout);
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    const short linked = held == 0 ? test::LinkHeldPackage() : short(1);
    BTRWRARD_CloseAll();
    std::fputs(("DONE " + std::to_string(linked) + "\n").c_str(), stdout);
    std::fflush(stdout);
    return 0;
  }
  std::fputs("READY\n", stdout);
  std::fflush(stdout);
  std::string go;
  std::getline(std::cin, go);
  int failures = 0;
  for (int i = 0; i < count; ++i)
    if (test::LinkFinishedPackage(QString::number(first + i)) != 0) ++failures;
  BTRWRARD_CloseAll();
  std::fputs(("DONE " + std::to_string(failures) + "\n").c_str(), stdout);
  std::fflush(stdout);
  return 0;
}
