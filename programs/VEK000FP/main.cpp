// VEK000FP, the invoice positions query, and its second and third builds VEK000LP (the
// packages of a delivery note) and VEK000PP (the price sums of a specification): started
// through the hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK000FP/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK000FP::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
