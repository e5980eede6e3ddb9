#pragma once
// How the suite's forms draw their controls: the platform's own look, with command buttons and
// frames drawn as plain bevels in the button's colour, and the arrow pictures of the scroll
// buttons drawn rather than read from image files. Measures (margins, text rooms) stay the
// platform's, so no control's room changes. Labels lie beneath the other controls of their
// form, and the font names of the forms stand for the suite's metric twins from the
// application's start (platform/printer/FontTwins.h).
#include <QIcon>
#include <QProxyStyle>

namespace vek {

class FormStyle : public QProxyStyle {
 public:
  FormStyle();
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  // A label or button draws its caption as ShownCaption gives it.
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                    const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
  // A label, as it is shown, goes beneath the buttons, fields and lists beside it (LabelsBeneath).
  void polish(QWidget* widget) override;
  using QProxyStyle::polish;
};

// Makes FormStyle the application's style, once; before a form makes its controls.
void UseFormStyle();

// A caption as a label or button shows it: a word split by a hyphen and a blank
// ("registre- rade") breaks its line after the hyphen. The hyphen of a word left for the next
// one to finish ("JEP- och MYX-systemen") stays in the line.
QString ShownCaption(const QString& text);

// Puts the labels among the children of parent beneath every other control there, as the
// old toolkit drew them: labels keep their order among themselves, the buttons, fields and
// lists theirs.
void LabelsBeneath(QWidget* parent);

// The picture of an up or down scroll button: a filled triangle.
QIcon ArrowIcon(bool up);

}  // namespace vek
