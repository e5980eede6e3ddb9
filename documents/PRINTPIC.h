#pragma once
// Pictures on the printed forms: BMP files of the folder BILDER of the data folder, loaded
// into the picture box PrinterBild and painted on the printer at a position and size in
// twips. Names that come from records or the hand-over (company code, customer code,
// footer prefix) must be letters and digits only; any other name is a missing picture, so
// that no picture path leaves BILDER.
#include <QImage>
#include <QString>

namespace vek {

// The hidden picture box that holds the loaded picture until it is painted. A failed load
// leaves the previous picture in it.
struct PictureBox {
  QImage picture;
};

PictureBox& PrinterBild();

// The path built by the last load.
QString& PRINTPIC_CurrentPath();

// "<company code>LOGGA.BMP" of the hand-over company; the path is shown in LblBfile.
void PRINTPIC_LoadCompanyLogo(short& status);
// "<prefix>FOTEN.BMP"; the path is shown in LblBfile.
void PRINTPIC_LoadFooterPicture(const QString& prefix, short& status);
// "<name>.BMP".
void PRINTPIC_LoadPicture(const QString& name, short& status);
// The file at the suite path into PrinterBild. Status 1 after a message: the file is
// missing, or it is not a picture.
void PRINTPIC_LoadBitmap(const QString& path, short& status);
// Paints the box's picture at x, y with the width and height; a width or height of 0 is
// the picture's own (15 twips a pixel), given back in the argument. Status 1 after the
// print-error report.
void PRINTPIC_PaintPicture(PictureBox& box, const int& x, const int& y, int& width, int& height, short& status);

}  // namespace vek
