/*
 * Builds labels and buttons as children of the given parent, which then owns and deletes them, and
 * sets font and twips geometry the same way for both; with a null parent the caller owns the
 * control.
 */
#include "frame/FormControls.h"

#include "frame/Colors.h"

namespace vek {

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, int left, int top,
                 int width, int height) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  l->setFont(font);
  SetTwipsGeometry(l, left, top, width, height);
  return l;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, const QFont& font, int left,
                       int top, int width, int height) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(font);
  SetTwipsGeometry(b, left, top, width, height);
  return b;
}

}  // namespace vek
