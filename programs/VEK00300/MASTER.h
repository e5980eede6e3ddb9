/*
 * Declares the form object that main registers as Frame().master before it calls Form_Load and
 * enters the event loop. Its public data holds the specification and note being entered, five
 * slots of finished picks, and the counters and positions used with them.
 */
#pragma once
// VEK00300, the load-out collection: the user picks up to five delivery notes (specification
// and note number) into five selection and hands them to the load-out choices VEK00301 in line 4
// of the hand-over record.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>

#include "frame/MainForm.h"

namespace vek::VEK00300 {

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QLineEdit* TxtSnmr = nullptr;
  QComboBox* CboSnmr = nullptr;
  QLineEdit* TxtFnmr = nullptr;
  QComboBox* CboFnmr = nullptr;
  QPushButton* CmdSpara = nullptr;
  QPushButton* CmdSudda = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  // Sized 6 so that the index equals the number of the slot; element 0 belongs to no slot. The
  // braces start the pointers as null, so a button must be created before its slot is touched.
  std::array<QPushButton*, 6> CmdVal{};  // 1 to 5
  std::array<QLabel*, 6> LblVal{};       // 1 to 5
  QLabel* LblIndex = nullptr;
  QLabel* LblAntal = nullptr;
  QPushButton* CmdKlar = nullptr;
  QPushButton* CmdBryt = nullptr;
  QLabel* Label24 = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* Label18 = nullptr;

  void Form_Load() override;
  void CmdExit_Click() override;

  void TxtSnmr_GotFocus();
  void TxtSnmr_Change();
  void TxtSnmr_KeyPress(int keyAscii);
  void CboSnmr_GotFocus();
  void CboSnmr_Change();
  void CboSnmr_KeyPress(int keyAscii);
  void TxtFnmr_GotFocus();
  void TxtFnmr_Change();
  void TxtFnmr_KeyPress(int keyAscii);
  void CboFnmr_GotFocus();
  void CboFnmr_Change();
  void CboFnmr_KeyPress(int keyAscii);
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdNmr_Click(int index);
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdVal_Click(int index);
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdExit_GotFocus();

  void VEK00300_ResetForm();
  void VEK00300_ClearSlots();
  void VEK00300_DisableButtons();
  void VEK00300_FillSpecList();
  void VEK00300_FillNoteList();
  void VEK00300_CheckTypedSpec();
  void VEK00300_CheckTypedNote();
  void VEK00300_AcceptSpec();
  void VEK00300_AcceptNote();
  void VEK00300_TakeSpecFromList();
  void VEK00300_TakeNoteFromList();
  void VEK00300_ShowListEntry(int index);

  // The form fields.
  short activeField = 0;  // 1 specification, 2 delivery note
  QString chosenSpec;
  QString chosenNote;
  // The fixed width matters to the reader: VEK00301 cuts the text it receives at offsets 0, 8, 16,
  // 24 and 32. Specification 004711 with note 02 is "00471102"; an empty slot keeps its 8 blanks
  // so that the slots behind it stay at their offsets.
  std::array<QString, 6> selection;  // 1 to 5: specification (6) + note (2), or 8 blanks
  int filledSlots = 0;
  int specEntries = 0;
  int noteEntries = 0;
  int firstIndex = 0;
  int lastIndex = 0;
  int currentIndex = 0;
  short movedOnce = 0;
  short status = 0;

 private:
  void EnablePad();
  void DisablePad();
  void Lock(bool on);
  QString CompanyPrefix() const;
};

}  // namespace vek::VEK00300
