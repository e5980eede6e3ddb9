#pragma once
// The number-entry frame of the invoicing programs' main forms: the entry field TxtNmmr, the
// pick list CboNmmr with its paging buttons CmdUpp/CmdNer, the number pad CmdNmr_0..9, [Rensa]
// CmdSudda and [Klart] CmdSpara. The frame takes a six-digit number typed, keyed, paged or picked
// and always ends in the program's check hook. A program derives its MASTER from
// NumberEntryForm, supplies the four hooks and the GotFocus handlers of its fields, and lays the
// controls out itself (they are created here, unplaced).
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "frame/MainForm.h"

namespace vek {

namespace entrycolor {
constexpr quint32 kPadGrey = 0xE0E0E0;     // an enabled pad or paging button
constexpr quint32 kLightGreen = 0xC0FFC0;  // [Klart] and a go-on button
constexpr quint32 kLightRed = 0xC0C0FF;    // [Rensa], [AvBryt]
constexpr quint32 kLightGrey = 0xD3D3D3;   // a disabled entry field or list
constexpr quint32 kLightCyan = 0xEBEDCD;   // the other buttons of a program
constexpr quint32 kRed = 0x0000FF;         // the entry field with the focus, where the program says so
}  // namespace entrycolor

class NumberEntryForm : public MainForm {
  Q_OBJECT
 public:
  // selectionStyle: the specification selections (VEK00600 and its second build), which empty
  // the entry themselves on [Rensa] and leave [Klart] and the pad to the check; otherwise the
  // invoice programs' way (the disable-all hook first, the entry yellow on each pad press).
  NumberEntryForm(const QString& designCaption, int widthTwips, int heightTwips, bool selectionStyle);

  QLineEdit* TxtNmmr = nullptr;
  QComboBox* CboNmmr = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdSudda = nullptr;
  QPushButton* CmdSpara = nullptr;

  // The hooks: fill the list (clear CboNmmr, add the lines, select line 0, return the count),
  // check the number in TxtNmmr, disable every button, blank the shown record.
  virtual int MASTER_FillNumberList() = 0;
  virtual void MASTER_CheckNumber() = 0;
  virtual void MASTER_DisableCommands() = 0;
  virtual void MASTER_ClearShownRecord() = 0;
  // The program's focus handlers of its fields.
  virtual void TxtNmmr_GotFocus() = 0;
  virtual void CboNmmr_GotFocus() = 0;

  void TxtNmmr_Change();
  // Enter runs the check; true when the key was taken.
  bool TxtNmmr_KeyPress(int keyAscii);
  void TxtNmmr_LostFocus();
  void CboNmmr_Change();
  bool CboNmmr_KeyPress(int keyAscii);
  void CboNmmr_LostFocus();
  void CmdUpp_Click();
  void CmdNer_Click();
  virtual void CmdNmr_Click(int index);
  virtual void CmdSudda_Click();
  virtual void CmdSpara_Click();

  void MASTER_TestTypedNumber();
  void MASTER_TakeListEntry();
  void MASTER_ShowListEntry(int index);

  // Fills the list through the hook at start and sets the paging range from its count.
  void FillListAndResetPaging();
  // What every entry of TxtNmmr does (the program's GotFocus calls it): both fields emptied
  // under the lock, paging from the top, the pad enabled and, with a list, CboNmmr and paging.
  void EnterNumberField();
  // TxtNmmr and CboNmmr emptied under the lock (entering CboNmmr).
  void EmptyEntryFields();

  int ListCount() const { return listCount_; }
  int PageIndex() const { return pageIndex_; }

 protected:
  // Button enabled or disabled with its colour.
  static void SetButton(QPushButton* button, bool enabled, quint32 colour);
  void SetPad(bool enabled);
  // Writes to the entry fields that must not start a check.
  void SetEntryTextLocked(const QString& text);
  void SetListEditLocked(const QString& text);

  int listCount_ = 0;
  int pageIndex_ = 0;
  int pageHigh_ = -1;
  short pagingStarted_ = 0;

 private:
  void Page(int step);
  bool selectionStyle_;
};

}  // namespace vek
