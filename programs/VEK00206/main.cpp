// VEK00206, contract position step 2: started through its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00206/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00206::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
