// VEK000PL, the package stock query: started beside the package change program through its
// hand-over file.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK000PL/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK000PL::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
