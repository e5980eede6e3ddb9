/*
 * Takes a six-digit number by typing, number pad, paging or list and leads it to the check hook
 * MASTER_CheckNumber. The number to check always stands in TxtNmmr; list and paging copy theirs
 * into it first. Qt reports text changes made by code as well as by the user, so internal writes
 * raise Frame().focusTextLock, and the change handlers do nothing while it is 1. The list count
 * and paging position are set by FillListAndResetPaging, which a derived form must run before
 * paging or the list can be used.
 */
#include "shared/NumberEntry.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <algorithm>

#include "frame/Colors.h"
#include "frame/FormStyle.h"
#include "frame/FrameState.h"
#include "frame/MESSAGES.h"
#include "frame/SPARTBLT.h"
#include "frame/TESTNMMR.h"
#include "platform/CodePage.h"

namespace vek {

using namespace entrycolor;

namespace {

// One length for the field's limit, the automatic check, the padding and the cut of list lines; a
// change here reaches them all.
constexpr int kNumberLength = 6;

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(QFont("Calibri", 18, QFont::Bold));
  return b;
}

}  // namespace

// The controls are children of the form, which deletes them. The hooks are pure virtual and cannot
// be called from here; the lambdas reach the derived form's versions once it is built.
NumberEntryForm::NumberEntryForm(const QString& designCaption, int widthTwips, int heightTwips, bool selectionStyle)
    : MainForm(designCaption, widthTwips, heightTwips), selectionStyle_(selectionStyle) {
  TxtNmmr = new QLineEdit(this);
  TxtNmmr->setObjectName("TxtNmmr");
  TxtNmmr->setMaxLength(kNumberLength);
  TxtNmmr->setFont(QFont("Courier New", 18, QFont::Bold));
  CboNmmr = new QComboBox(this);
  CboNmmr->setObjectName("CboNmmr");
  // Must come before the completer and the connection to lineEdit(): a combo box has a line edit
  // only while it is editable.
  CboNmmr->setEditable(true);
  // Enter in the box must not add the typed text to the list, or the count and paging range would
  // no longer fit.
  CboNmmr->setInsertPolicy(QComboBox::NoInsert);
  CboNmmr->setCompleter(nullptr);  // what is typed stays as typed: six characters are taken at once
  CboNmmr->setFont(QFont("Courier New", 18, QFont::Bold));
  CmdUpp = MakeButton(this, "CmdUpp", QString());
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString());
  CmdNer->setIcon(ArrowIcon(false));
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa");
  CmdSpara = MakeButton(this, "CmdSpara", "Klart");
  CreateNumberPad(0, 0, 600);
  for (int i = 0; i < 10; ++i) {
    CmdNmr[i]->setText(QString("[%1]").arg(i));
    CmdNmr[i]->setFont(QFont("Calibri", 18, QFont::Bold));
    // `i` is captured by value, so each button keeps its own digit after the loop has ended.
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }

  connect(TxtNmmr, &QLineEdit::textChanged, this, [this] { TxtNmmr_Change(); });
  connect(CboNmmr->lineEdit(), &QLineEdit::textChanged, this, [this] { CboNmmr_Change(); });
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  OnKeyPress(TxtNmmr, [this](QKeyEvent& key) { return TxtNmmr_KeyPress(key.key()); });
  OnGotFocus(TxtNmmr, [this] { TxtNmmr_GotFocus(); });
  OnLostFocus(TxtNmmr, [this] { TxtNmmr_LostFocus(); });
  OnKeyPress(CboNmmr, [this](QKeyEvent& key) { return CboNmmr_KeyPress(key.key()); });
  OnGotFocus(CboNmmr, [this] { CboNmmr_GotFocus(); });
  OnLostFocus(CboNmmr, [this] { CboNmmr_LostFocus(); });
}

void NumberEntryForm::SetButton(QPushButton* button, bool enabled, quint32 colour) {
  button->setEnabled(enabled);
  SetBackColor(button, colour);
}

void NumberEntryForm::SetPad(bool enabled) {
  for (QPushButton* b : CmdNmr) SetButton(b, enabled, enabled ? kPadGrey : color::kGrey);
}

void NumberEntryForm::SetEntryTextLocked(const QString& text) {
  FrameState& f = Frame();
  // The old value is put back instead of 0, so a caller that already holds the lock still holds it
  // afterwards.
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  TxtNmmr->setText(text);
  f.focusTextLock = lock;
}

void NumberEntryForm::SetListEditLocked(const QString& text) {
  FrameState& f = Frame();
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  CboNmmr->setEditText(text);
  f.focusTextLock = lock;
}

void NumberEntryForm::TxtNmmr_Change() {
  if (Frame().focusTextLock == 1) return;
  MASTER_TestTypedNumber();
}

bool NumberEntryForm::TxtNmmr_KeyPress(int keyAscii) {
  // Enter checks whatever stands in the field, even fewer than six digits; the automatic check
  // waits for the sixth.
  if (!IsEnter(keyAscii)) return false;
  MASTER_CheckNumber();
  return true;
}

void NumberEntryForm::TxtNmmr_LostFocus() {
  // A disabled field keeps the colour it was given; only an enabled one turns white again.
  if (Frame().focusTextLock == 1 || !TxtNmmr->isEnabled()) return;
  SetBackColor(TxtNmmr, color::kWhite);
}

void NumberEntryForm::CboNmmr_Change() {
  if (Frame().focusTextLock == 1) return;
  // Exactly six characters start the check. A longer picked line, such as "123456 Name", waits for
  // Enter.
  if (CboNmmr->currentText().size() == kNumberLength) MASTER_TakeListEntry();
}

bool NumberEntryForm::CboNmmr_KeyPress(int keyAscii) {
  if (!IsEnter(keyAscii)) return false;
  if (CboNmmr->currentText().trimmed().isEmpty()) {
    MESSAGES_ShowMandatoryField();
    CboNmmr->setFocus();
    return true;
  }
  MASTER_TakeListEntry();
  return true;
}

void NumberEntryForm::CboNmmr_LostFocus() {
  if (Frame().focusTextLock == 1 || !CboNmmr->isEnabled()) return;
  SetBackColor(CboNmmr, color::kWhite);
}

void NumberEntryForm::MASTER_TestTypedNumber() {
  const QString text = TxtNmmr->text();
  short status = 0;
  TESTNMMR_CheckDigits(text, status);
  if (status == 0) {
    if (text.size() == kNumberLength) MASTER_CheckNumber();
    return;
  }
  // A refused text loses its last character: if "12a" is turned down, "12" remains. The write is
  // locked, so the shorter text is not tested again.
  SetEntryTextLocked(text.left(text.size() - 1));
  TxtNmmr->setCursorPosition(TxtNmmr->text().size());
}

void NumberEntryForm::MASTER_TakeListEntry() {
  // A whole picked line counts by its number, its first six characters, as paging takes it.
  QString number = CboNmmr->currentText().left(kNumberLength);
  SPARTBLT_PadLeftZeros(number, kNumberLength);
  // Locked, because six characters arriving here would otherwise run the check from TxtNmmr_Change
  // and then a second time below.
  SetEntryTextLocked(number);
  SetListEditLocked(QString());
  MASTER_CheckNumber();
}

void NumberEntryForm::Page(int step) {
  SetButton(CmdSudda, false, color::kGrey);
  // The first press after a reset only shows the current entry, without a step. With three
  // entries, CmdNer pressed four times shows 0, 1, 2 and 2.
  if (pagingStarted_ == 1) pageIndex_ += step;
  else pagingStarted_ = 1;
  if (pageIndex_ < 0) pageIndex_ = 0;
  // In an empty list pageHigh_ is -1; max() keeps the index at 0, and MASTER_ShowListEntry then
  // returns without showing anything.
  if (pageIndex_ > pageHigh_) pageIndex_ = std::max(pageHigh_, 0);
  MASTER_ShowListEntry(pageIndex_);
}

void NumberEntryForm::CmdUpp_Click() { Page(-1); }
void NumberEntryForm::CmdNer_Click() { Page(+1); }

void NumberEntryForm::MASTER_ShowListEntry(int index) {
  if (index < 0 || index >= CboNmmr->count()) return;
  FrameState& f = Frame();
  const short lock = f.focusTextLock;
  // Selecting the entry and writing both fields all raise change signals; unlocked, paging would
  // start a check for each number it passes.
  f.focusTextLock = 1;
  CboNmmr->setCurrentIndex(index);
  const QString line = UpperCase(CboNmmr->itemText(index));
  TxtNmmr->setText(line.left(kNumberLength));
  CboNmmr->setEditText(line);
  f.focusTextLock = lock;
  SetButton(CmdSpara, true, kLightGreen);
  // Paging only offers the number: the check runs when [Klart] is pressed, and the focus is put
  // there for it.
  CmdSpara->setFocus();
}

void NumberEntryForm::CmdNmr_Click(int index) {
  const QString digit = QString::number(index);
  QString current = TxtNmmr->text();
  current.remove(QChar(' '));
  // The digit is added under the lock, so TxtNmmr_Change does not check it. A full field takes no
  // more digits.
  if (current.size() < kNumberLength) SetEntryTextLocked(current + digit);
  SetButton(CmdSpara, true, kLightGreen);
  SetButton(CmdSudda, true, kLightRed);
  if (!selectionStyle_) SetBackColor(TxtNmmr, color::kYellow);
  // The sixth digit acts as [Klart]: "12345" and pad button 6 give "123456" and go through
  // CmdSpara_Click, which disables the buttons before the check.
  if (TxtNmmr->text().size() == kNumberLength) CmdSpara_Click();
}

void NumberEntryForm::CmdSudda_Click() {
  if (!selectionStyle_) MASTER_DisableCommands();
  SetButton(CmdSudda, false, color::kGrey);
  SetButton(CmdSpara, false, color::kGrey);
  // The other style does not empty the field here; its text goes when the form's focus handler
  // calls EnterNumberField.
  if (selectionStyle_) SetEntryTextLocked(QString());
  // Has to precede setFocus(), as a disabled field cannot take the focus.
  TxtNmmr->setEnabled(true);
  SetBackColor(TxtNmmr, color::kWhite);
  // The click has the focus on the button; a field that still holds it is entered anew.
  if (TxtNmmr->hasFocus()) TxtNmmr_GotFocus();
  else TxtNmmr->setFocus();
}

void NumberEntryForm::CmdSpara_Click() {
  SetButton(CmdSudda, false, color::kGrey);
  SetButton(CmdSpara, false, color::kGrey);
  if (!selectionStyle_) {
    SetPad(false);
    // TidVisa may be null, hence the test.
    if (TidVisa) TidVisa->stop();
  }
  MASTER_CheckNumber();
}

void NumberEntryForm::FillListAndResetPaging() {
  listCount_ = MASTER_FillNumberList();
  // Highest valid index: 4 entries give 3, an empty list gives -1.
  pageHigh_ = listCount_ - 1;
  pageIndex_ = 0;
  pagingStarted_ = 0;
}

void NumberEntryForm::EmptyEntryFields() {
  SetEntryTextLocked(QString());
  SetListEditLocked(QString());
}

void NumberEntryForm::EnterNumberField() {
  EmptyEntryFields();
  // Paging starts over on each entry, so the next CmdUpp or CmdNer shows the first line whatever
  // was shown before.
  pageIndex_ = 0;
  pagingStarted_ = 0;
  SetPad(true);
  // Without entries, the list and its paging buttons are not touched and stay as they were.
  if (listCount_ > 0) {
    CboNmmr->setEnabled(true);
    SetBackColor(CboNmmr, color::kWhite);
    SetButton(CmdUpp, true, kPadGrey);
    SetButton(CmdNer, true, kPadGrey);
  }
}

}  // namespace vek
