#pragma once
// VEK00400, the print selection: one delivery note of one specification, chosen from the lists
// of registered notes not yet printed (customer and contract deliveries) or keyed by its
// numbers, is handed to its print program, VEK00401 for a customer delivery and VEK00402 for a
// contract delivery. Reads only; writes nothing but the hand-over file.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>

#include "frame/MainForm.h"

namespace vek::VEK00400 {

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QLabel* RubNamn = nullptr;
  QPushButton* CmdInfo = nullptr;
  QLabel* Label24 = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* Label5 = nullptr;
  QComboBox* Cbo1val = nullptr;  // customer deliveries
  QComboBox* Cbo2val = nullptr;  // contract deliveries
  std::array<QLabel*, 3> LblIndex{};  // LblIndex(1), LblIndex(2)
  QPushButton* Cmd1upp = nullptr;
  QPushButton* Cmd1ner = nullptr;
  QPushButton* Cmd2upp = nullptr;
  QPushButton* Cmd2ner = nullptr;
  QLineEdit* TxtSnmr = nullptr;
  QLineEdit* TxtFnmr = nullptr;
  QLabel* LblLskod = nullptr;
  QLabel* LblFskod = nullptr;
  QPushButton* CmdNmmr = nullptr;   // [Nummer]
  QPushButton* CmdSudda = nullptr;  // [Rensa]
  QPushButton* Cmd1pgm = nullptr;   // [Kund]
  QPushButton* Cmd2pgm = nullptr;   // [Kontrakt]
  QPushButton* CmdSpara = nullptr;  // [Klart]
  QLabel* LblAntal = nullptr;

  void Form_Load() override;
  void CmdExit_Click() override;

  void VEK00400_InitForm();
  void VEK00400_LockControls();
  void VEK00400_EnableNumberPad();
  void VEK00400_FillNoteLists(int& noteCount);
  void VEK00400_ShowCustomerEntry(int position);
  void VEK00400_ShowContractEntry(int position);
  void VEK00400_CheckTypedDigits();
  void VEK00400_CheckSpecification();
  void VEK00400_ReadSpecHead(short& status);
  void VEK00400_CheckNote();
  void VEK00400_ReadNoteHead(short& status);
  void VEK00400_StartCustomerPrint();
  void VEK00400_StartContractPrint();
  void VEK00400_ShowSelection();

  void CmdNmmr_Click();
  void CmdNmmr_GotFocus();
  void TxtSnmr_GotFocus();
  void TxtSnmr_Change();
  void TxtSnmr_KeyPress(int keyAscii);
  void TxtFnmr_GotFocus();
  void TxtFnmr_Change();
  void TxtFnmr_KeyPress(int keyAscii);
  void CmdNmr_Click(int index);
  void CmdSpara_Click();
  void CmdSudda_Click();
  void Cmd1pgm_Click() { VEK00400_StartCustomerPrint(); }
  void Cmd2pgm_Click() { VEK00400_StartContractPrint(); }
  void Cmd1pgm_GotFocus();
  void Cmd2pgm_GotFocus();
  void Cmd1upp_Click();
  void Cmd1ner_Click();
  void Cmd2upp_Click();
  void Cmd2ner_Click();
  void CmdExit_GotFocus();

  // The form state.
  QString ChosenSpecNo = QString(6, QChar(' '));
  QString ChosenNoteNo = QString(2, QChar(' '));
  short InputField = 0;  // 0 none, 1 TxtSnmr, 2 TxtFnmr
  // Counts and positions hold any number of notes.
  int NoteCount = 0;
  int CustomerListPos = 0;
  int ContractListPos = 0;
  std::array<int, 3> ListFirst{};  // (1), (2)
  std::array<int, 3> ListLast{};   // (1), (2)

 private:
  void ShowEntry(QComboBox* list, int position, const char* word, QPushButton* printButton);
  void StartPrint(QComboBox* list, const QString& program);
  void Lock(bool on);
  void FocusOn(QWidget* control, void (MASTER::*gotFocus)());
  QString CompanyPrefix() const;
};

}  // namespace vek::VEK00400
