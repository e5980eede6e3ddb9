// VEK00600, invoice selection of customer sales, and its second build VEK00700 for contract
// deliveries: started through its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00600/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00600::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
