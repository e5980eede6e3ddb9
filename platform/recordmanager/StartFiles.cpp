#include "platform/recordmanager/StartFiles.h"

#include <errno.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/FileWrite.h"
#include "platform/HostPath.h"

namespace vek::rm {
namespace {

QString FileOf(const std::string& program) {
  return HostPath(SystemDrive() + "\\WINNOLT\\SYSTEM\\VEKDB\\" + QString::fromStdString(program) + ".FIL");
}

}  // namespace

std::string ThisProgram() {
  std::string program = program_invocation_short_name;
  if (const size_t dot = program.rfind('.'); dot != std::string::npos && dot > 0) program.resize(dot);
  if (program.empty() || program.size() > 32) return {};
  for (char& c : program) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && !(c >= '0' && c <= '9') && c != '_' && c != '-') return {};
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return program;
}

StartFiles ReadStartFiles() {
  StartFiles kept{ThisProgram(), {}};
  if (kept.program.empty()) return kept;
  QFile file(FileOf(kept.program));
  if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return kept;
  for (const QByteArray& line : file.read(1 << 16).split('\n')) {
    if (line.isEmpty() || line.size() > 255) continue;
    if (kept.files.size() == kMostStartFiles) break;
    kept.files.push_back(line.toStdString());
  }
  return kept;
}

bool KeepStartFiles(const std::string& program, const std::vector<std::string>& files) {
  const QString path = FileOf(program);
  if (program.empty() || path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) return false;
  QByteArray text;
  size_t kept = 0;
  for (const std::string& f : files) {
    if (f.empty() || f.size() > 255 || f.find('\n') != std::string::npos || kept == kMostStartFiles) continue;
    text += QByteArray::fromStdString(f) + '\n';
    ++kept;
  }
  WholeFile out(path);
  return out.Open() && out.Write(text) && out.Commit();
}

}  // namespace vek::rm
