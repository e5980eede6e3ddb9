#pragma once
// Colours are written as the suite's colour numbers 0x00BBGGRR; this is the one place
// that turns them into Qt colours. The number set last stays readable as the widget's
// "BackColor" / "ForeColor" property, so tests compare numbers, not palettes.
#include <QColor>
#include <QtGlobal>

class QFont;
class QWidget;

namespace vek {

namespace color {
constexpr quint32 kLightYellow = 0xC0FFFF;
constexpr quint32 kGrey = 0x959595;
constexpr quint32 kSilver = 0xC0C0C0;
constexpr quint32 kNavy = 0x800000;
constexpr quint32 kGreen = 0x008000;
constexpr quint32 kDarkRed = 0x0000C0;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kYellow = 0x00FFFF;
}  // namespace color

QColor VbColor(quint32 bgr);
void SetBackColor(QWidget* w, quint32 bgr);
void SetForeColor(QWidget* w, quint32 bgr);
quint32 BackColor(const QWidget* w);
quint32 ForeColor(const QWidget* w);

// Sizes in twips; 15 twips make one pixel.
constexpr int Px(int twips) { return twips / 15; }
constexpr int Twips(int px) { return px * 15; }
void SetTwipsGeometry(QWidget* w, int left, int top, int width, int height);

// Gives a message, question or information form its computed outer size (twips, see
// SetOuterGeometryTwips in frame/MainForm.h), centred on the
// screen. A size beyond the forms' 16-bit twips (a text too long or with too many lines for
// them) becomes the screen's size instead, so the form stays on the screen; the size given
// is returned.
void PlaceFormTwips(QWidget* form, int& widthTwips, int& heightTwips);

// The twips from one line of a message text to the next: the form's own step, or the line
// spacing of the text's font where that is larger, so that every line of the text lies above
// the band below it.
int LineStepTwips(const QFont& textFont, int formStep);

}  // namespace vek
