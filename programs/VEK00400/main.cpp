// VEK00400, the print selection: started by the menu through its hand-over file.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00400/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00400::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
