// The delivery print programs walked as real processes on the demo workstation: the print
// selection's [Kontrakt] (or [Kund]) hands over its note, the print program opens ready to
// print, and its [ÅTER] starts the selection again.
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/WaitFor.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

class ContractWalkTest : public FrameTest {
 public:
  QMap<QString, QString> Log(const QString& name) const {
    QFile f(HostPath("C:\\CHAINLOG\\" + name + ".TXT"));
    QMap<QString, QString> values;
    if (!f.open(QIODevice::ReadOnly)) return values;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
      const qsizetype eq = line.indexOf('=');
      const QString key = line.left(eq);
      values[key] += (values.contains(key) ? " | " : "") + line.mid(eq + 2, line.size() - eq - 3);
    }
    return values;
  }
  static bool Exists(const QString& suitePath) { return QFile::exists(HostPath(suitePath)); }
};

// The selection's button pressed, the print program it starts and the note handed over.
struct Walk {
  const char* button;
  const char* program;
  const char* parameter;
};

void WalkTo(ContractWalkTest& t, const Walk& w) {
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  // The drivers installed as the programs.
  QTemporaryDir programs;
  for (const auto& [from, name] : {std::pair{VEK_PRINTSELDRIVER, "VEK00400"},
                                   {VEK_PRINTDRIVER_VEK00401, "VEK00401"},
                                   {VEK_PRINTDRIVER_VEK00402, "VEK00402"}}) {
    const QString to = programs.filePath(name);
    ASSERT_TRUE(QFile::copy(from, to));
    QFile::setPermissions(to, QFile::permissions(to) | QFile::ExeOwner);
  }
  QString error;
  // The drivers are this test's own copies: linked, not copied again.
  ASSERT_TRUE(demo::BuildDemoWorkstation(programs.path(), &error, demo::ProgramInstall::kLink))
      << error.toStdString();
  qputenv("VEK_PRINTSEL_STEPS", w.button);

  // The selection started from the demo's hand-over, as the menu starts it.
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00000");
  short status = 1;
  DISKUNIT_Read(status);
  ASSERT_EQ(status, 0);
  LINKAREA_Read(status);
  ASSERT_EQ(status, 0);
  LinkArea().programToStart = "VEK00400";
  PROGLOAD_StartProgram(status);
  ASSERT_EQ(status, 0);

  const bool back = test::WaitFor([&] { return t.Exists("C:\\CHAINLOG\\VEK00400-2.TXT"); });
  qunsetenv("VEK_PRINTSEL_STEPS");
  ASSERT_TRUE(t.Exists("C:\\CHAINLOG\\VEK00400-1.TXT")) << "the print selection did not run";
  EXPECT_EQ(t.Log("VEK00400-1").value("message"), QString());
  ASSERT_TRUE(t.Exists(QString("C:\\CHAINLOG\\") + w.program + ".TXT")) << "the print program did not run";
  const auto print = t.Log(w.program);
  EXPECT_EQ(print.value("message"), QString());
  EXPECT_EQ(print.value("callingProgram"), "VEK00400");
  EXPECT_EQ(print.value("parameter"), Fit(w.parameter, 60));
  EXPECT_EQ(print.value("document"), "F");
  EXPECT_EQ(print.value("title"), QString::fromUtf8("FÖLJESEDEL"));
  EXPECT_EQ(print.value("okReady"), "yes");
  EXPECT_EQ(print.value("endedAfterReturn"), QString()) << "[ÅTER] did not hand over";

  ASSERT_TRUE(back) << "[ÅTER] did not start the print selection again";
  const auto second = t.Log("VEK00400-2");
  EXPECT_EQ(second.value("message"), QString());
  EXPECT_EQ(second.value("callingProgram"), w.program);
}

// The list's first note is the highest still to print: the load-order specifications' note 02.
TEST_F(ContractWalkTest, SelectionContractNotePrintProgramReadyAndBack) {
  WalkTo(*this, {"Cmd2pgm", "VEK00402", "00403002"});
}

TEST_F(ContractWalkTest, SelectionCustomerNotePrintProgramReadyAndBack) {
  WalkTo(*this, {"Cmd1pgm", "VEK00401", "00404002"});
}

}  // namespace
