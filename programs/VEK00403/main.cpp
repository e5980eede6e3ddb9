/*
 * Registers the one form with the frame before loading it, then runs events.
 */
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00403/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00403::MASTER form(vek::VEK00403::BuildSide());
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
