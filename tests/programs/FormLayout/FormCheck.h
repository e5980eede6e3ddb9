#pragma once
// The touch-form check: every control a user must touch or read lies free and shows its whole
// text. FillWidest gives every value control its widest value; CheckForm then looks at the
// shown form and reports, in words a reader can act on, each visible control whose centre
// another visible control covers, each touch target (button, pad key, field, list) a control
// above it covers in any part (touch targets of a grid may share the one-pixel line between
// them), each text wider (or taller) than the control that shows it, measured with the
// control's own font and broken as the form style shows it, and each control reaching out of
// its form. Controls stacked on purpose pass as long as only one of them is visible.
#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

namespace vek::test {

// The widest value each value control of a form shows, by its name.
using FormValues = QMap<QString, QString>;

// A value control: a label named Lbl..., the heading RubNamn that names what the form works on
// (a store, a customer or contract list), a text box or a combo box; it shows what a record, the
// program or the user gives it, so the check fills it before measuring.
bool IsValueControl(const QWidget* w, const QWidget* form);

// Fills every value control of the form with its value from values (a null text, Band(), marks
// a label named Lbl... that shows no value: a band or frame behind other controls) (a label's text, a text
// box's text, a combo box's current item and edit text), without running the form's change
// handlers. Returns a finding for each value control values does not size and for each name in
// values that no control of the form has.
QStringList FillWidest(QWidget* form, const QString& formName, const FormValues& values);

// The findings, one line each, naming the form, the controls and the pixel figures.
QStringList CheckForm(QWidget* form, const QString& formName);

// With findings, saves the form's picture as <folder>/<formName>.png; without, removes the
// picture an earlier failing run left.
void PictureIfFailing(QWidget* form, const QString& folder, const QString& formName, const QStringList& findings);

// Widest values by what a field holds: numbers, dates, codes and identities of digits in
// digits; letter codes in W's; names, addresses and free texts in N's (a capital of average
// width: a whole line of W's never occurs in a name).
QString Digits(int n);
QString Ws(int n);
QString Ns(int n);
// An amount of whole digits and decimals, with its sign: "-000.00".
QString Amount(int whole, int decimals);
// A figure as the frame's formatter writes it where it keeps no place for a sign: a positive
// value fills every digit ("000.00"), wider than a negative one, which gives a digit up.
QString Figure(int whole, int decimals);
// A date stored as YYYYMMDD as the frame's date formatting shows it: "0000-00-00".
QString ShownDate(int storedWidth = 8);
inline QString Band() { return QString(); }
// A control that shows one of a few fixed texts: FillWidest fills in the widest of them as the
// control's own font draws it.
QString OneOf(const QStringList& texts);

}  // namespace vek::test
