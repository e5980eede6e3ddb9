/*
 * Turns the suite's colour numbers and twips into Qt palettes and pixel geometry. The colour
 * setters write both the palette and a dynamic property, while the getters read the property
 * alone, so a palette changed elsewhere goes unseen by them. The form placing works in twips
 * throughout and hands the result on as an outer size.
 */
#include "frame/Colors.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "frame/MainForm.h"

namespace vek {

// Red is the low byte: 0x0000C0 gives red 192, green 0, blue 0.
QColor VbColor(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

void SetBackColor(QWidget* w, quint32 bgr) {
  if (!w) return;
  QPalette p = w->palette();
  const QColor c = VbColor(bgr);
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Button, c);
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
  // Without this a plain child widget would not paint its Window colour.
  w->setAutoFillBackground(true);
  w->setProperty("BackColor", QVariant::fromValue<quint32>(bgr));
}

void SetForeColor(QWidget* w, quint32 bgr) {
  if (!w) return;
  QPalette p = w->palette();
  const QColor c = VbColor(bgr);
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::ButtonText, c);
  p.setColor(QPalette::Text, c);
  w->setPalette(p);
  w->setProperty("ForeColor", QVariant::fromValue<quint32>(bgr));
}

// 0 comes back for a null widget and for a colour never set, and is also the number of black.
quint32 BackColor(const QWidget* w) { return w ? w->property("BackColor").toUInt() : 0; }
quint32 ForeColor(const QWidget* w) { return w ? w->property("ForeColor").toUInt() : 0; }

void SetTwipsGeometry(QWidget* w, int left, int top, int width, int height) {
  if (w) w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

int LineStepTwips(const QFont& textFont, int formStep) {
  // A label lays its lines whole pixels apart.
  const int fontStep = Twips(int(std::ceil(QFontMetricsF(textFont).lineSpacing())));
  // The spacing was rounded up to whole pixels first: 16.2 becomes 17 pixels, so 255 twips.
  return std::max(formStep, fontStep);
}

void PlaceFormTwips(QWidget* form, int& widthTwips, int& heightTwips) {
  constexpr int kMaxTwips = 32767;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (widthTwips > kMaxTwips) widthTwips = screen ? Twips(screen->geometry().width()) : kMaxTwips;
  if (heightTwips > kMaxTwips) heightTwips = screen ? Twips(screen->geometry().height()) : kMaxTwips;
  int top = 0, left = 0;
  if (screen) {
    // On a screen 1080 pixels high (16200 twips) a form of 3000 gets top 6600; one taller than the
    // screen gets a negative top.
    top = (Twips(screen->geometry().height()) - heightTwips) / 2;
    left = (Twips(screen->geometry().width()) - widthTwips) / 2;
  }
  SetOuterGeometryTwips(form, left, top, widthTwips, heightTwips);
}

}  // namespace vek
