// VEK00200, the contract and call-off selection: started through its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00200/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00200::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
