// The print selection on the demo workstation: a newcomer sees notes in both lists, and the
// demo's posted specification is refused when keyed.
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "programs/VEK00400/MASTER.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

class DemoDataTest : public FrameTest {
 protected:
  void TearDown() override {
    Frame().master = nullptr;
    form.reset();
    FrameTest::TearDown();
  }
  std::unique_ptr<VEK00400::MASTER> form;
};

TEST_F(DemoDataTest, BothListsHaveNotesToPrint) {
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QTemporaryDir noPrograms;
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(noPrograms.path(), &error)) << error.toStdString();
  // The hand-over file the demo writes for the menu, as the menu passes it on.
  ResetFrameState();
  short status = 1;
  LINKAREA_Read(status);
  ASSERT_EQ(status, 0);
  LinkArea().programToStart = "VEK00400";
  LINKAREA_Write(status);
  ASSERT_EQ(status, 0);

  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00400");
  form = std::make_unique<VEK00400::MASTER>();
  Frame().master = form.get();
  form->Form_Load();
  ASSERT_EQ(ended, 0);
  EXPECT_TRUE(Shown().isEmpty()) << Shown()[0].text.toStdString();
  EXPECT_GE(form->Cbo1val->count(), 2);
  EXPECT_GE(form->Cbo2val->count(), 2);
  // The highest note first: the load-order specifications' second notes, still to print.
  EXPECT_TRUE(form->Cbo1val->currentText().startsWith("004040 02 ")) << form->Cbo1val->currentText().toStdString();
  EXPECT_TRUE(form->Cbo2val->currentText().startsWith("004030 02 ")) << form->Cbo2val->currentText().toStdString();
  EXPECT_GT(form->LblAntal->text().toInt(), form->Cbo1val->count() + form->Cbo2val->count());

  QTest::mouseClick(form->CmdNmmr, Qt::LeftButton);
  QTest::keyClicks(form->TxtSnmr, "805");
  QTest::keyClick(form->TxtSnmr, Qt::Key_Return);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.contains(QString::fromUtf8("är AJOURFÖRD")));
}

}  // namespace
