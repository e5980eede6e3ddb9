// VEK00401, the customer-delivery print: started through its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00401/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00401::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
