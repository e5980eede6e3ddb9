// VEK00104, the delivery details of a customer specification, and its second build VEK00202 for
// contract deliveries: started through its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00104/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00104::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
