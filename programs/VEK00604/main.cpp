// VEK00604, customer invoice printing: started by the invoice selection or the invoice
// program through its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00604/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00604::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
