// Prints page after page on the PDF printer of the workstation in VEK_ROOT and says
// "writing" once part of the document is on the disk; then goes on until it is killed.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QThread>
#include <cstdio>
#include <random>

#include "platform/FileWrite.h"
#include "platform/HostPath.h"
#include "platform/printer/Printer.h"

namespace {

bool PartWritten(const QString& folder) {
  for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
    if (vek::IsWriterTemporary(f.fileName()) && f.size() > 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  vek::Printer& printer = vek::ThePrinter();
  printer.SetProgramName("VEKKILL");
  // Noise does not compress: every page adds its bytes to the file.
  QImage noise(200, 200, QImage::Format_RGB32);
  std::mt19937 random(1);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random());
  const QString folder = vek::HostPath(vek::PdfFolder());
  bool told = false;
  for (int page = 1; page < 100000; ++page) {
    if (!printer.Print("SIDA " + QString::number(page)) || !printer.PaintPicture(noise, 0, 1000, 3000, 3000) ||
        !printer.NewPage())
      return 2;
    if (!told && PartWritten(folder)) {
      std::puts("writing");
      std::fflush(stdout);
      told = true;
    }
    if (told) QThread::msleep(20);
  }
  return 3;
}
