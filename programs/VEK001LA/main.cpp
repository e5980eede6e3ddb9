// VEK001LA (and its contract build VEK002LA), the delivery address of a specification:
// started through its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK001LA/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK001LA::MASTER form(vek::VEK001LA::BuildSide());
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
