#pragma once
// The touch-form check: every control a user must touch or read lies free and shows its whole
// text. CheckForm looks at a shown form and reports, in words a reader can act on, each visible
// control whose centre another visible control covers, each text wider (or taller) than the
// control that shows it, measured with the control's own font, and each control reaching out
// of its form. Controls stacked on purpose pass as long as only one of them is visible.
#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

namespace vek::test {

// Fills the form before the check: each control named in values gets that text (a label, a
// button, a line edit or an editable combo box's edit text); an empty line edit without a
// value gets its maximum length in digits when that is a field's width (up to 80).
void FillWidest(QWidget* form, const QMap<QString, QString>& values);

// The findings, one line each, naming the form, the controls and the pixel figures.
QStringList CheckForm(QWidget* form, const QString& formName);

// With findings, saves the form's picture as <folder>/<formName>.png; without, removes the
// picture an earlier failing run left.
void PictureIfFailing(QWidget* form, const QString& folder, const QString& formName, const QStringList& findings);

// A number of n digits, the widest digit repeated, and a text of n W's.
QString Digits(int n);
QString Ws(int n);

}  // namespace vek::test
