/*
 * Keeps a list of names for each program in a .FIL file of its own, one name per line, for a later
 * run to read. Writer and reader share the limits of 255 bytes a name and kMostStartFiles names,
 * and an empty program name means nothing is read or written.
 */
#include "platform/recordmanager/PgStartFiles.h"

#include <errno.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/FileWrite.h"
#include "platform/HostPath.h"

namespace vek::rm {
namespace {

QString FileOf(const std::string& program) {
  return HostPath(SystemDrive() + "\\WINNOLT\\SYSTEM\\VEKDB\\" + QString::fromStdString(program) + ".FIL");
}

}  // namespace

std::string ThisProgram() {
  static const QRegularExpression name("^[A-Za-z0-9_-]{1,32}$");
  QString program = QString::fromLocal8Bit(program_invocation_short_name);
  // The last dot cuts unless it comes first: order.exe gives ORDER, while a.b.c leaves a.b, which
  // the pattern refuses, so the result is empty.
  if (const int dot = program.lastIndexOf('.'); dot > 0) program.truncate(dot);
  return name.match(program).hasMatch() ? program.toUpper().toStdString() : std::string();
}

std::vector<std::string> StartFiles(const std::string& program) {
  std::vector<std::string> files;
  if (program.empty()) return files;
  QFile file(FileOf(program));
  if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return files;
  // At most 65536 bytes are read; the empty piece after the final newline is skipped below.
  for (const QByteArray& line : file.read(1 << 16).split('\n')) {
    if (line.isEmpty() || line.size() > 255) continue;
    if (files.size() == kMostStartFiles) break;
    files.push_back(line.toStdString());
  }
  return files;
}

bool KeepStartFiles(const std::string& program, const std::vector<std::string>& files) {
  const QString path = FileOf(program);
  if (program.empty() || path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) return false;
  QByteArray text;
  size_t kept = 0;
  for (const std::string& f : files) {
    // Unfit or surplus names are dropped without failing the call.
    if (f.empty() || f.size() > 255 || f.find('\n') != std::string::npos || kept == kMostStartFiles) continue;
    text += QByteArray::fromStdString(f) + '\n';
    ++kept;
  }
  WholeFile out(path);
  return out.Open() && out.Write(text) && out.Commit();
}

}  // namespace vek::rm
