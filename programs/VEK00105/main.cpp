// VEK00105, the delivery notes of a split customer specification, and its second build VEK00203
// for contract deliveries: started through its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00105/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00105::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
