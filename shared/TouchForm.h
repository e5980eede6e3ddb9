#pragma once
// What the selection forms share: the touch forms' colours and the enabling of a control
// with its colour. A disabled control gives its focus up first, so the focus does not run on
// to the next control (and its focus handler) the way the toolkit would move it.
#include <QString>
#include <QtGlobal>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vek::touch {

// 0x00BBGGRR, as the forms write them.
constexpr quint32 kLightGreen = 0xC0FFC0;  // an enabled go-on or accept button
constexpr quint32 kLightRed = 0xC0C0FF;    // an enabled clear button
constexpr quint32 kLightGrey = 0xE0E0E0;   // number pad and arrow buttons
constexpr quint32 kPaleGrey = 0xD3D3D3;    // a disabled box or list

void Enable(QWidget* control, quint32 backColor);
void Disable(QWidget* control, quint32 backColor);

// The entry forms' controls: a caption (Arial 10 bold), a value field (the same, a sunken
// panel) and a big button (Calibri 14 bold); the name is the control's documented name.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                  int height = 330);
QLabel* MakeField(QWidget* parent, const char* name, int left, int top, int width);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height);
// The entry forms' code lists (editable, nothing typed added to the list) and text fields:
// Courier New 12 bold, 420 twips high.
QComboBox* MakeList(QWidget* parent, const char* name, int left, int top, int width);
QLineEdit* MakeText(QWidget* parent, const char* name, int maxLength, int left, int top, int width);
// The contract forms' captions (Calibri 12 bold) and value fields (Courier New 12 bold, a
// sunken panel), 380 twips high.
QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, int left, int top, int width);
QLabel* MakeValue(QWidget* parent, const char* name, int left, int top, int width);
// Enabled or not, with its colour; unlike Disable it leaves the focus where it is.
void SetButton(QWidget* control, bool enabled, quint32 backColor);
inline void SetField(QWidget* control, bool enabled, quint32 backColor) { SetButton(control, enabled, backColor); }
// The status-line text a focus handler shows (kept as the text to put back).
void SetStatus(const QString& text);
// The text with its blanks stripped as SPARTBLT_StripBlanks strips them.
QString Stripped(const QString& text);
// A J/N flag checked as an answer (upper-cased, "+" and "-" read as J and N, anything else
// pointed out) and shown on its label in the answer's colours.
void ShowAnswerFlag(QString& flag, QLabel* label);

// The edit text of an editable combo box, set as a program sets it: the box's change handler
// is the caller's to run.
void SetBoxText(QComboBox* box, const QString& text);
// A field's text or a box's edit text set by the program under the focus-text lock, so that
// no focus or change handler takes it for an entry; the lock is put back as it was.
void SetTextLocked(QLineEdit* field, const QString& text);
void SetBoxTextLocked(QComboBox* box, const QString& text);

}  // namespace vek::touch
