#pragma once
// Controls as the forms place them: the documented name as objectName (a label may have
// none), its font, and its place and size in twips. Every form builds its labels and
// buttons through these, so a program only says which face and size it uses.
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace vek {

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, int left, int top,
                 int width, int height);
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, const QFont& font, int left,
                       int top, int width, int height);

}  // namespace vek
