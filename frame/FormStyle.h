#pragma once
// How the suite's forms draw their controls: the platform's own look, with command buttons and
// frames drawn as plain bevels in the button's colour, and the arrow pictures of the scroll
// buttons drawn rather than read from image files. Measures (margins, text rooms) stay the
// platform's, so no control's room changes. Labels lie beneath the other controls of their
// form, and the font names of the forms stand for the suite's metric twins from the
// application's start (platform/printer/FontTwins.h).
#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>
#include <vector>

namespace vek {

class FormStyle : public QProxyStyle {
 public:
  FormStyle();
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  // A label or button draws its caption as ShownCaption gives it.
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                    const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
  // An option button or check box switched off shows its caption in the grey of the old
  // toolkit's disabled texts, not in a shade the form's light back swallows.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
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

// A form disabled as a whole (under a message, a question or a second form) looks as it did, as
// in the old toolkit, while it takes no input: each control keeps the colours it showed, and a
// control disabled on its own its disabled look. Hold when the form has been disabled, Release
// when it is enabled again; a colour the program set meanwhile stays as set.
class KeptLook {
 public:
  void Hold(QWidget* form);
  void Release();

 private:
  struct Colour {
    QPalette::ColorRole role;
    QColor before;  // the disabled colour the control had
    QColor held;    // the one it shows while its form is disabled
    bool ownBefore;  // the control had set it itself (else it came from its parent)
  };
  struct Control {
    QPointer<QWidget> widget;
    std::vector<Colour> colours;
  };
  std::vector<Control> kept_;
};

// The picture of an up or down scroll button: a filled triangle.
QIcon ArrowIcon(bool up);

}  // namespace vek
