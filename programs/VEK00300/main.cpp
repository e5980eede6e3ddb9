// VEK00300, the load-out collection: started through its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00300/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00300::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
