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
  // A file's name a line; a read: the file's name, a tab, the read's seek, a tab and the key in hex.
  for (const QByteArray& line : file.read(1 << 18).split('\n')) {
    const QList<QByteArray> parts = line.split('\t');
    const QByteArray& name = parts[0];
    if (name.isEmpty() || name.size() > 255) continue;
    if (parts.size() == 1 && kept.files.size() < kMostStartFiles) kept.files.push_back(name.toStdString());
    if (parts.size() != 3 || parts[1].size() != 1 || !QByteArray("=<>").contains(parts[1][0])) continue;
    const QByteArray key = QByteArray::fromHex(parts[2]);
    if (!key.isEmpty() && key.size() <= 255 && kept.reads.size() < kMostStartReads)
      kept.reads.push_back({name.toStdString(), parts[1][0], key.toStdString()});
  }
  return kept;
}

bool KeepStartFiles(const StartFiles& kept) {
  const QString path = FileOf(kept.program);
  if (kept.program.empty() || path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) return false;
  const auto good = [](const std::string& name) {
    return !name.empty() && name.size() <= 255 && name.find_first_of("\t\n") == std::string::npos;
  };
  QByteArray text;
  size_t n = 0;
  for (const std::string& f : kept.files)
    if (good(f) && n++ < kMostStartFiles) text += QByteArray::fromStdString(f) + '\n';
  n = 0;
  for (const StartRead& r : kept.reads)
    if (good(r.file) && !r.key.empty() && r.key.size() <= 255 && n++ < kMostStartReads)
      text += QByteArray::fromStdString(r.file) + '\t' + r.seek + '\t' + QByteArray::fromStdString(r.key).toHex() + '\n';
  WholeFile out(path);
  return out.Open() && out.Write(text) && out.Commit();
}

}  // namespace vek::rm
