// vekdemo <workstation folder> <program folder>: builds the demo workstation in the folder
// (empty, or a demo workstation built before) and installs the programs of the program folder;
// with VEK_DATABASE set, its data files in that database (a new one, or a new schema).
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
  // With VEK_DATABASE set the demo's data files are made in that database, which must hold
  // none of them yet: a demo never replaces a database's files.
  if (!qEnvironmentVariableIsEmpty("VEK_DATABASE"))
    std::printf("vekdemo: the data files are made in the database of VEK_DATABASE\n");
  QString error;
  if (!vek::demo::BuildDemoWorkstation(QString::fromLocal8Bit(argv[2]), &error)) {
    std::fprintf(stderr, "vekdemo: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  std::printf("Demo workstation ready in %s\n", root.toLocal8Bit().constData());
  return 0;
}
