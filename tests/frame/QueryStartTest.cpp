// A query program started beside the running one: it gets no return-to program, and the
// caller keeps its own whether the start worked or not.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "platform/FixedText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

const QString kLinkArea = "C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT";
const QString kQueryProgram = "C:\\VEKPROG\\VEK\\VEK000LP.EXE";

class QueryStartTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkAreaRecord& r = LinkArea();
    r.companyCode = "001";
    r.returnCode = "U";
    r.homeProgram = "VEK00104";
    r.returnToProgram = "VEK00105";
    r.parameter = Fit("", 60);
    r.parameterKind = " ";
  }

  // A stand-in query program: keeps a copy of the hand-over file it was started with.
  void InstallQueryProgram() const {
    ws->WriteBytes(kQueryProgram, "#!/bin/sh\ncp \"" + ws->Host(kLinkArea).toUtf8() + "\" \"$0.got\"\n");
    QFile::setPermissions(ws->Host(kQueryProgram), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString Received() const { return ws->Host(kQueryProgram) + ".got"; }
  bool WaitReceived() const {
    const QDeadlineTimer deadline(15000);
    while (!QFileInfo::exists(Received()) || QFileInfo(Received()).size() == 0) {
      if (deadline.hasExpired()) return false;
      QCoreApplication::processEvents();
      QThread::msleep(20);
    }
    return true;
  }

  // What the package-linking programs set before [Fråga].
  static void AskAbout(const QString& program, const QString& parameter, const QString& flag) {
    LinkAreaRecord& r = LinkArea();
    r.programToStart = program;
    r.systemCode = "VEK";
    r.parameter = Fit(parameter, 60);
    r.parameterKind = flag;
  }
};

TEST_F(QueryStartTest, QueryProgramGetsNoReturnToProgramAndTheCallerKeepsItsOwn) {
  InstallQueryProgram();
  ProgLoad().pathFlag = "S";  // left by an earlier start: the query program lies in the program folder
  AskAbout("VEK000LP", "00004201", "S");
  short status = 9;
  PROGLOAD_StartWithoutReturnProgram(status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(LinkArea().returnToProgram, "VEK00105");
  EXPECT_EQ(ProgLoad().pathFlag, "P");

  ASSERT_TRUE(WaitReceived()) << "the query program was not started";
  QFile file(Received());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
  ASSERT_GE(lines.size(), 5);
  EXPECT_EQ(Cut(lines[0], 19, 16), "VEKTEST VEK000LP");
  EXPECT_EQ(Cut(lines[2], 4, 61), Fit("00004201", 60) + "S");
  EXPECT_EQ(Cut(lines[4], 1, 8), QString(8, QChar(' ')));

  // The caller's next hand-over carries the return-to program it received.
  short written = 9;
  LINKAREA_Write(written);
  ASSERT_EQ(written, 0);
  EXPECT_EQ(Cut(ws->ReadLines(kLinkArea).value(4), 1, 8), "VEK00105");
}

TEST_F(QueryStartTest, FailedStartLeavesTheCallerRunningWithItsReturnToProgram) {
  AskAbout("VEK000PL", "", "H");
  short status = 9;
  PROGLOAD_StartWithoutReturnProgram(status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Program 'C:\\VEKPROG\\VEK\\VEK000PL.EXE' finns EJ på DISK-enheten!"));
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(form->isEnabled());
  // Put back although the start failed, so that a later hand-over does not lose it.
  EXPECT_EQ(LinkArea().returnToProgram, "VEK00105");
  // What the failed start wrote for the query program had none.
  EXPECT_EQ(Cut(ws->ReadLines(kLinkArea).value(4), 1, 8), QString(8, QChar(' ')));
}

}  // namespace
