// VEK00603 (and its second build VEK00703), invoice article lines: started through its
// hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00603/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00603::MASTER form(vek::VEK00603::BuildNames());
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
