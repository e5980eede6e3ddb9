// VEK00701, contract invoice registration: started by the contract invoice selection through
// its hand-over file like every program.
#include <QApplication>

#include "frame/FrameState.h"
#include "programs/VEK00701/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00701::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  return app.exec();
}
