// A stand-in for a program that the invoice article program starts: it only leaves
// C:\CHAINLOG\STARTED.TXT with the name it was started under, and leaves the hand-over file
// for the test to read.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/HostPath.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString host = vek::HostPath("C:\\CHAINLOG\\STARTED.TXT");
  QDir().mkpath(QFileInfo(host).path());
  QFile out(host + ".part");
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  out.write(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toUtf8());
  out.close();
  QFile::remove(host);
  return QFile::rename(host + ".part", host) ? 0 : 1;
}
