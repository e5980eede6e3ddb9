// The touch-form check on one build's main form: built as the program builds it, every value
// control filled with the widest value of its field, shown, and checked. A failing form leaves its picture in
// the build folder (tests/programs/FormLayout/pictures).
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

#include "frame/AUTOLOAD.h"
#include "frame/FrameState.h"
#include VEK_FORM_HEADER
#ifdef VEK_SECOND_FORM_HEADER
#include VEK_SECOND_FORM_HEADER
#endif
#include "tests/programs/FormLayout/FormCheck.h"
#include "tests/programs/FormLayout/values/Rows.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {
namespace {

namespace program = vek::VEK_FORM_NAMESPACE;

// Named for the build, so ctest names the form that fails.
class VEK_FORM_FIXTURE : public FrameTest {};

TEST_F(VEK_FORM_FIXTURE, EveryControlFreeAndEveryTextWhole) {
  AUTOLOAD_SetProgramName(VEK_PROGRAM);
#ifdef VEK_FORM_ARG
  auto master = std::make_unique<program::MASTER>(program::VEK_FORM_ARG());
#else
  auto master = std::make_unique<program::MASTER>();
#endif
  Frame().master = master.get();
  const FormValues values = FrameRows(master.get()) + WidestValues(VEK_PROGRAM);
  QStringList findings = FillWidest(master.get(), VEK_PROGRAM, values);
  master->show();
  QApplication::processEvents();
  findings += CheckForm(master.get(), VEK_PROGRAM);
  PictureIfFailing(master.get(), VEK_FORM_PICTURES, VEK_PROGRAM, findings);
  EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
  Frame().master = nullptr;
}

#ifdef VEK_SECOND_FORM_HEADER
// The program's second form, built as the main form opens it (its load step left out).
TEST_F(VEK_FORM_FIXTURE, SecondFormEveryControlFreeAndEveryTextWhole) {
  AUTOLOAD_SetProgramName(VEK_PROGRAM);
  program::EXTRA1 form;
  const QString name = QString(VEK_PROGRAM) + "_EXTRA1";
  QStringList findings = FillWidest(&form, name, SecondFormValues());
  form.show();
  QApplication::processEvents();
  findings += CheckForm(&form, name);
  PictureIfFailing(&form, VEK_FORM_PICTURES, name, findings);
  EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}
#endif

}  // namespace
}  // namespace vek::test
