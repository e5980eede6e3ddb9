/*
 * Builds a throwaway drive tree and points the process at it through environment variables, then
 * offers file helpers that take suite paths. Those helpers turn a suite path into a host path
 * through Host, so the root has to be set before any of them is used. Text passes through code
 * page 1252 on its way in and out, while the byte helpers leave content alone. The environment is
 * shared by the whole process, so two of these alive at once would both work under the root set
 * last.
 */
#include "tests/support/Workstation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/RecordManager.h"

namespace vek::test {

Workstation::Workstation() {
  oldRoot_ = qgetenv("VEK_ROOT");
  qputenv("VEK_ROOT", dir_.path().toLocal8Bit());
  // Drive settings inherited from the caller's environment are cleared for A to G, so that they
  // cannot apply to this test.
  for (const char* d : {"A", "B", "C", "D", "E", "F", "G"}) qunsetenv((QByteArray("VEK_DRIVE_") + d).constData());
  qputenv("SystemDrive", "C:");
  QDir root(dir_.path());
  root.mkpath("C/WINNOLT/SYSTEM");
  root.mkpath("C/WINNOLT/STARTAS/WORKS");
  root.mkpath("C/VEKPROG/VEK");
  for (const char* sys : {"SYS", "YAF", "QEM", "WUT", "MOF", "DUQ", "ZIL", "NOX"})
    root.mkpath(QString("D/VEKDATA/") + sys);
  // Comes after VEK_ROOT is set, because the file is written through a suite path.
  WriteDiskUnit(DefaultDiskUnit());
}

Workstation::~Workstation() {
  // An empty saved value is treated as unset, so the variable is removed rather than left behind
  // empty.
  if (oldRoot_.isEmpty()) qunsetenv("VEK_ROOT");
  else qputenv("VEK_ROOT", oldRoot_);
}

QStringList Workstation::DefaultDiskUnit() {
  return {"INSTALLTXTA 001", "C:", "D:", "E:", "VEKPROG", "VEKDATA", "LINE7TEXT   ", "C:F:", "JN"};
}

QString Workstation::Host(const QString& suitePath) const { return HostPath(suitePath); }

QString Workstation::DataPath(const QString& tail) { return "D:\\VEKDATA" + tail; }

// ASSERT_TRUE returns from this function alone. A caller such as InstallStandIn carries on after a
// failure, though the test is marked as failed.
void Workstation::WriteBytes(const QString& suitePath, const QByteArray& bytes) const {
  const QString host = Host(suitePath);
  QDir().mkpath(QFileInfo(host).path());
  // A new file: what lies there may be a program linked from the build.
  QFile::remove(host);
  QFile f(host);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << host.toStdString();
  f.write(bytes);
}

void Workstation::InstallProgram(const QString& executable, const QString& name) const {
  const QString host = Host("C:\\VEKPROG\\VEK\\" + name + ".EXE");
  QDir().mkpath(QFileInfo(host).path());
  // QFile::copy does not overwrite, so a program installed earlier under the same name has to go
  // first.
  QFile::remove(host);
  ASSERT_TRUE(QFile::copy(executable, host)) << host.toStdString();
  QFile::setPermissions(host, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void Workstation::InstallStandIn(const QString& suitePath, const QByteArray& body) const {
  WriteBytes(suitePath, "#!/bin/sh\n" + body + "\n");
  // Set after the write, since WriteBytes puts a new file there and earlier permissions are lost
  // with the old one.
  QFile::setPermissions(Host(suitePath), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void Workstation::WriteLines(const QString& suitePath, const QStringList& lines) const {
  QByteArray bytes;
  // The last line gets its CR LF too: {"a", "b"} becomes "a\r\nb\r\n", and an empty list gives an
  // empty file.
  for (const QString& l : lines) bytes += ToCp1252(l) + "\r\n";
  WriteBytes(suitePath, bytes);
}

QByteArray Workstation::ReadBytes(const QString& suitePath) const {
  QFile f(Host(suitePath));
  // A file that cannot be opened reads as empty, so a test that must tell missing from empty has
  // to ask Exists.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QStringList Workstation::ReadLines(const QString& suitePath) const {
  QString text = FromCp1252(ReadBytes(suitePath));
  // Only one final line end is dropped, so trailing blank lines survive: "a\r\n\r\n" gives "a" and
  // "". A file holding a single CR LF gives no lines, the same as an empty one.
  if (text.endsWith("\r\n")) text.chop(2);
  if (text.isEmpty()) return {};
  return text.split("\r\n");
}

bool Workstation::Exists(const QString& suitePath) const { return QFileInfo::exists(Host(suitePath)); }

void Workstation::CreateDataFile(const QString& suitePath, int recordLength, int keyLength,
                                 const QStringList& records) const {
  QString error;
  QDir().mkpath(QFileInfo(Host(suitePath)).path());
  // The file has to exist with its record and key length before records can be loaded; with no
  // records it stays empty.
  ASSERT_TRUE(rm::CreateDataFile(suitePath, recordLength, keyLength, &error)) << error.toStdString();
  if (records.isEmpty()) return;
  QList<QByteArray> bytes;
  for (const QString& r : records) bytes << ToCp1252(r);
  ASSERT_TRUE(rm::LoadRecords(suitePath, bytes, &error)) << error.toStdString();
}

void Workstation::WriteDiskUnit(const QStringList& lines) const {
  WriteLines("C:\\WINNOLT\\SYSTEM\\DISKUNIT.DAT", lines);
}

}  // namespace vek::test
