// VEK000VP, the package change: started beside a package-linking program through its
// hand-over file.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK000VP/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK000VP::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
