// vekdemo <workstation folder> <program folder>: builds the demo workstation in the folder
// (empty, or a demo workstation built before) and installs the programs of the program folder;
// with VEK_DATABASE set, its data files in that database (a new one, or a new schema), or, when
// the database holds the demo's records already, the workstation's folder alone, every record
// left as it is: an office's next workstation on the same database.
// The menu then starts with VEK_ROOT=<workstation folder> <folder>/C/VEKPROG/VEK/VEK00000.EXE.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "tools/vekdemo/DemoWorkstation.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: vekdemo <workstation folder> <program folder>\n");
    return 2;
  }
  const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(root);
  qputenv("VEK_ROOT", root.toLocal8Bit());
  for (const char* d : {"A", "B", "C", "D", "E", "F", "G"}) qunsetenv((QByteArray("VEK_DRIVE_") + d).constData());
  qputenv("SystemDrive", "C:");
  QString error;
  vek::demo::DemoRecords records = vek::demo::DemoRecords::kMade;
  if (!vek::demo::BuildDemoWorkstation(QString::fromLocal8Bit(argv[2]), &error, vek::demo::ProgramInstall::kCopy,
                                       &records)) {
    std::fprintf(stderr, "vekdemo: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  if (records == vek::demo::DemoRecords::kKept)
    std::printf("vekdemo: the database of VEK_DATABASE holds the demo's data files already: every record there "
                "stays as it is; only the workstation's folder was made\n");
  else if (!qEnvironmentVariableIsEmpty("VEK_DATABASE"))
    std::printf("vekdemo: the data files are made in the database of VEK_DATABASE\n");
  std::printf("Demo workstation ready in %s\n", root.toLocal8Bit().constData());
  return 0;
}
