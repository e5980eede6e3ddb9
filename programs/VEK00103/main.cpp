// VEK00103, the delivery specification of customer deliveries, and its second build VEK00201
// for deliveries against a contract: started through its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00103/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00103::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
