#pragma once
// How the suite's forms draw their controls: the platform's own look, with command buttons and
// frames drawn as plain bevels in the button's colour, and the arrow pictures of the scroll
// buttons drawn rather than read from image files. Measures (margins, text rooms) stay the
// platform's, so no control's room changes.
#include <QIcon>
#include <QProxyStyle>

namespace vek {

class FormStyle : public QProxyStyle {
 public:
  FormStyle();
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Makes FormStyle the application's style, once; before a form makes its controls.
void UseFormStyle();

// The picture of an up or down scroll button: a filled triangle.
QIcon ArrowIcon(bool up);

}  // namespace vek
