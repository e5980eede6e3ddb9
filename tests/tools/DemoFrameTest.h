#pragma once
// A test of the demo data as one program reads it: the demo workstation built in a folder of
// the test's own, the frame started for the program and its drives and folders read.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::test {

class DemoFrameTest : public FrameTest {
 protected:
  void TearDown() override {
    BTRWRARD_CloseAll();
    FrameTest::TearDown();
  }
  // Call with ASSERT_NO_FATAL_FAILURE.
  void BuildDemoFor(const char* program) {
    qputenv("VEK_ROOT", root_.path().toLocal8Bit());
    QString error;
    ASSERT_TRUE(demo::BuildDemoWorkstation(root_.path(), &error)) << error.toStdString();
    ResetFrameState();
    AUTOLOAD_SetProgramName(program);
    AUTOLOAD_InitGlobals();
    short status = 1;
    DISKUNIT_Read(status);
    ASSERT_EQ(status, 0);
  }

 private:
  QTemporaryDir root_;
};

}  // namespace vek::test
