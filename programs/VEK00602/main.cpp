// VEK00602 (customer) and VEK00702 (contract) invoice positions and totals: started by the
// invoice registration through its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00602/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00602::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
