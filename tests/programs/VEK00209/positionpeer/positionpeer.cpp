// positionpeer: another program reading one contract position with its record lock, as every
// program that changes a position reads it.
//   positionpeer <key>  -> "WAIT <message>" when the first lock message is shown (the wait is
//                          answered with [STÄNG], which reads again), then "READ <status>
//                          <quantity 199:9>" once the read is done
// The workstation is the one of the inherited VEK_ROOT.
#include <QApplication>
#include <QThread>
#include <cstdio>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/BTRSUBIO.h"
#include "frame/DISKUNIT.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_KTPD.h"

namespace {

void Say(const QString& line) {
  std::fputs((line + "\n").toUtf8().constData(), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vek;
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  dialogs::SetScripted(true);
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00205");
  AUTOLOAD_InitGlobals();
  short status = 1;
  DISKUNIT_Read(status);
  if (status != 0) return 1;
  LinkArea().companyCode = "001";
  QEM_KTPD_Open(7, status);
  if (status != 0) return 1;
  bool told = false;
  dialogs::SetHandler([&](const ShownDialog& shown) {
    if (!told) Say("WAIT " + shown.text.section('\r', 0, 0));
    told = true;
    QThread::msleep(50);
    return dialogs::kClose;
  });
  BTRSUBIO_Read(QString::fromLocal8Bit(argv[1]), 7, 1, 1, status);
  if (status == 0) QEM_KTPD_Unpack();
  Say("READ " + QString::number(status) + " " + QemKtpd().contractedQuantity);
  BTRWRARD_CloseAll();
  return 0;
}
