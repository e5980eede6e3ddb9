/*
 * Creates the forms' controls with fixed fonts and twips geometry, and changes their state, colour
 * and text afterwards. The makers hand each new widget to its parent, which by Qt's rules deletes
 * it, so callers keep the returned pointer without owning it. The text setters work together with
 * the focus-text lock in the shared FrameState, which change handlers can look at while a program
 * writes a field.
 */
#include "shared/TouchForm.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "frame/Colors.h"
#include "frame/FormControls.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/SPARTBLT.h"
#include "frame/TESTNEJA.h"

namespace vek::touch {

void Enable(QWidget* control, quint32 backColor) {
  control->setEnabled(true);
  SetBackColor(control, backColor);
}

void Disable(QWidget* control, quint32 backColor) {
  // Has to come before the disabling: once setEnabled(false) has run, the toolkit has already
  // passed the focus on.
  if (control->hasFocus()) control->clearFocus();
  control->setEnabled(false);
  SetBackColor(control, backColor);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                  int height) {
  auto* l = new QLabel(text, parent);
  // A null name is allowed here and leaves the label without an object name.
  if (name) l->setObjectName(name);
  l->setFont(QFont("Arial", 10, QFont::Bold));
  SetTwipsGeometry(l, left, top, width, height);
  return l;
}

// A framed label would keep its text half a letter from the frame; a value field keeps it one
// pixel away, as the fields were measured, so a number of its full width stays whole.
constexpr int kValueIndent = 1;

QLabel* MakeField(QWidget* parent, const char* name, int left, int top, int width) {
  QLabel* l = MakeLabel(parent, name, QString(), left, top, width);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setIndent(kValueIndent);
  // A label paints no background of its own by default; this lets the background colour fill the
  // panel.
  l->setAutoFillBackground(true);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(QFont("Calibri", 14, QFont::Bold));
  SetTwipsGeometry(b, left, top, width, height);
  return b;
}

QComboBox* MakeList(QWidget* parent, const char* name, int left, int top, int width) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  // Making the box editable gives it Qt's default completer, so this must follow
  // setEditable(true); without it a typed code could be completed to a list entry.
  c->setCompleter(nullptr);
  c->setFont(QFont("Courier New", 12, QFont::Bold));
  SetTwipsGeometry(c, left, top, width, 420);
  return c;
}

QLineEdit* MakeText(QWidget* parent, const char* name, int maxLength, int left, int top, int width) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setMaxLength(maxLength);
  t->setFont(QFont("Courier New", 12, QFont::Bold));
  SetTwipsGeometry(t, left, top, width, 420);
  return t;
}

QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, int left, int top, int width) {
  return NewLabel(parent, name, text, QFont("Calibri", 12, QFont::Bold), left, top, width, 380);
}

QLabel* MakeValue(QWidget* parent, const char* name, int left, int top, int width) {
  QLabel* l = NewLabel(parent, name, QString(), QFont("Courier New", 12, QFont::Bold), left, top, width, 380);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setIndent(kValueIndent);
  l->setAutoFillBackground(true);
  return l;
}

void SetButton(QWidget* control, bool enabled, quint32 backColor) {
  // A null control is skipped, so SetField accepts one too; Enable and Disable need a real
  // control.
  if (!control) return;
  control->setEnabled(enabled);
  SetBackColor(control, backColor);
}

void SetStatus(const QString& text) {
  // The hint call takes no argument, so the text has to stand in the frame state before it.
  Frame().savedStatusText = text;
  GOTFOCUS_ApplyHint();
}

QString Stripped(const QString& text) {
  QString result;
  int length = 0;
  SPARTBLT_StripBlanks(text, result, length);
  return result;
}

void ShowAnswerFlag(QString& flag, QLabel* label) {
  short checked = 0;
  // The check takes the flag by reference and may rewrite it, so the label gets its text only
  // afterwards. The check's result is not passed on to the caller.
  TESTNEJA_CheckYesNo(flag, checked);
  SetForeColor(label, Frame().answerForeColor);
  SetBackColor(label, Frame().answerBackColor);
  label->setText(flag);
}

// Only the edit line changes; the current index stays, so index and text may disagree afterwards.
void SetBoxText(QComboBox* box, const QString& text) { box->setEditText(text); }

void SetTextLocked(QLineEdit* field, const QString& text) {
  FrameState& f = Frame();
  const short lock = f.focusTextLock;
  // A changed text makes setText emit its signal before it returns, so connected handlers run
  // while the lock is 1.
  f.focusTextLock = 1;
  field->setText(text);
  // Putting back the former value instead of 0 keeps the lock held for a caller that had already
  // set it.
  f.focusTextLock = lock;
}

void SetBoxTextLocked(QComboBox* box, const QString& text) {
  FrameState& f = Frame();
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  SetBoxText(box, text);
  f.focusTextLock = lock;
}

}  // namespace vek::touch
