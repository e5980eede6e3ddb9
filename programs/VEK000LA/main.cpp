// VEK000LA, the length count: started by the package change with the package to count.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK000LA/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK000LA::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
