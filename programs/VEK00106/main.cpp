// VEK00106, the package linking of customer deliveries, and its second build VEK00204 for
// contract deliveries: started through its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00106/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00106::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
