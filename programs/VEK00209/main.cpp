// VEK00209, contract position step 5: started through its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00209/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00209::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
