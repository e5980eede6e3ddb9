#include "documents/PRINTPIC.h"

#include <QFileInfo>

#include "frame/AUTOMORE.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "frame/PRINTSET.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "platform/printer/Printer.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

// The runtime's number for a file that is not a picture.
constexpr int kInvalidPicture = 481;
// A picture box sizes itself in screen twips: 15 a pixel.
constexpr int kTwipsPerPixel = 15;

struct PictureState {
  QString currentPath;
};

PictureState& Pictures() { return ProgramRecord<PictureState>(); }

QString PicturePath(const QString& fileName) {
  const DiskUnitSettings& d = DiskUnit();
  return Fit(d.dataDrive, 2) + "\\" + Fit(d.dataFolder, 7) + "\\BILDER\\" + fileName + ".BMP";
}

// Letters and digits only: nothing in the name can reach outside the folder.
bool PlainName(const QString& name) {
  if (name.isEmpty()) return false;
  for (QChar c : name)
    if (!c.isLetterOrNumber()) return false;
  return true;
}

void ShowMissing(const QString& path) {
  AUTOMORE_ShowMessage(QString::fromUtf8("Tilldelad BILD som BMP finns EJ på BILDER-katalogen!") +
                           Frame().paragraphBreak + "Bild: " + path,
                       3);
}

// Builds the path of the name and loads it; a name that is not plain is a missing picture.
void Load(const QString& plainPart, const QString& fileName, bool showPath, short& status) {
  const QString path = PicturePath(fileName);
  Pictures().currentPath = path;
  if (showPath) {
    SetMainLabel("LblBfile", path);
    AUTOMORE_DoEvents();
  }
  if (!PlainName(plainPart)) {
    ShowMissing(path);
    status = 1;
    return;
  }
  PRINTPIC_LoadBitmap(path, status);
}


}  // namespace

PictureBox& PrinterBild() { return ProgramRecord<PictureBox>(); }

QString& PRINTPIC_CurrentPath() { return Pictures().currentPath; }

void PRINTPIC_LoadCompanyLogo(short& status) {
  const QString company = Fit(LinkArea().companyCode, 3);
  Load(company, company + "LOGGA", true, status);
}

void PRINTPIC_LoadFooterPicture(const QString& prefix, short& status) {
  Load(prefix, prefix + "FOTEN", true, status);
}

void PRINTPIC_LoadPicture(const QString& name, short& status) { Load(name, name, false, status); }

void PRINTPIC_LoadBitmap(const QString& path, short& status) {
  const QString host = HostPath(path);
  if (host.isEmpty() || !QFileInfo(host).isFile()) {
    ShowMissing(path);
    status = 1;
    return;
  }
  QImage picture;
  if (!picture.load(host)) {
    Frame().pendingError = {kInvalidPicture, Frame().programName.trimmed(), "Invalid picture"};
    AUTOMORE_ReportRuntimeError("Avsedd BILD-logga '" + path + "' kan EJ laddas!");
    status = 1;
    return;
  }
  PrinterBild().picture = picture;
  status = 0;
}

void PRINTPIC_PaintPicture(PictureBox& box, const int& x, const int& y, int& width, int& height, short& status) {
  const int ownWidth = box.picture.width() * kTwipsPerPixel;
  const int ownHeight = box.picture.height() * kTwipsPerPixel;
  if (height == 0) height = ownHeight;
  if (width == 0) width = ownWidth;
  if (box.picture.isNull()) {
    // An empty box has no image to take as its picture.
    Frame().pendingError = {kInvalidPicture, Frame().programName.trimmed(), "Invalid picture"};
    return PRINTSET_ReportPrintError("PICTURE", status);
  }
  if (!ThePrinter().PaintPicture(box.picture, x, y, width, height)) return PRINTSET_ReportPrintError("PAINT", status);
  status = 0;
}

}  // namespace vek
