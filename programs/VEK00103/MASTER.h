#pragma once
// Delivery specification: the user opens a specification by number or from the list, or lets
// the program allocate the next number, then fills its head and goes on. One program built
// three times: VEK00103 for customer deliveries, VEK00201 for deliveries against a contract
// and call-off, VEK00500 to complete or delete a truck-loaded specification of either side
// (no head fields: it shows the head and hands over to the delivery details). The build is a
// setting, taken from its name. The form routines carry the first build's name; the VEK00201
// names call the same routines; VEK00500's own steps carry its name (VEK00500.cpp).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "frame/MainForm.h"

namespace vek::VEK00103 {

// What tells the two builds apart.
struct Side {
  bool contract = false;   // VEK00201: deliveries against a contract
  bool completion = false; // VEK00500: completing truck-loaded specifications
  QString programName;     // "VEK00103" / "VEK00201"
  QString returnProgram;   // [ÅTER]: "VEK00102" / "VEK00200"
  short customerChannel;   // YAF-KUND
  short extraChannel;      // YAF-XTRA
  short headChannel;       // QEM-LSHD
  short noteChannel;       // QEM-FSHD
  short positionChannel;   // QEM-LSPD
  short positionIndexChannel;  // QEM-LSPI
  short sumChannel;        // QEM-LSSP
  short linkChannel;       // QEM-LSKA (0: not opened)
  short customerIndexChannel;  // QEM-LSKI (0: not opened)
};
// The side of a build by its program name: "VEK00201" the contract side, "VEK00500" the
// completion, anything else customers.
Side SideOf(const QString& programName);
// The side this build was compiled as.
Side BuildSide();

constexpr short kCompanyChannel = 1;
constexpr short kContractChannel = 3;  // VEK00201
constexpr short kCallOffChannel = 4;   // VEK00201
constexpr short kShippingCodeChannel = 2;
constexpr short kPackageChannelM = 11;
constexpr short kPackageChannelF = 12;
constexpr short kPackageChannelH = 13;
constexpr short kLengthChannel = 18;            // VEK00201
constexpr short kContractPositionChannel = 20;  // VEK00201
constexpr short kCallOffPositionChannel = 21;   // VEK00201

class MASTER : public MainForm {
  Q_OBJECT
 public:
  explicit MASTER(const Side& side = BuildSide());

  QLabel* RubText = nullptr;
  QPushButton* CmdInfo = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblKtnmr = nullptr;  // VEK00201 from here to LblVecka
  QLabel* LblArnmr = nullptr;
  QLabel* LblAvrop = nullptr;
  QLabel* LblAnamn = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* LblVecka = nullptr;
  QLineEdit* TxtNmmr = nullptr;
  QComboBox* CboNmmr = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QLineEdit* TxtFskod = nullptr;
  QLineEdit* TxtPfkod = nullptr;
  QLineEdit* TxtCfkod = nullptr;
  QLineEdit* TxtLogga = nullptr;
  QPushButton* CmdJkod = nullptr;
  QPushButton* CmdNkod = nullptr;
  QPushButton* CmdPkod = nullptr;
  QPushButton* CmdFkod = nullptr;
  QPushButton* CmdBkod = nullptr;
  QLabel* LblFtkod = nullptr;
  QLabel* LblFskod = nullptr;  // VEK00500: the split and certification shown
  QLabel* LblPfkod = nullptr;
  QLabel* LblEhkod = nullptr;  // VEK00103 from here to LblRader
  QLabel* LblAtenh = nullptr;
  QLabel* LblFpkod = nullptr;
  QLabel* LblPskod = nullptr;
  QLabel* LblPsenh = nullptr;
  QLabel* LblRader = nullptr;
  QPushButton* CmdSpara = nullptr;  // [Klart]
  QPushButton* CmdSudda = nullptr;  // [Rensa]
  QPushButton* CmdProg = nullptr;   // [Adress]
  QPushButton* CmdXtra = nullptr;   // [Tillägg], VEK00201
  QPushButton* CmdBryt = nullptr;   // [AvBryt]
  QPushButton* CmdBort = nullptr;   // [TaBort]
  QPushButton* CmdKlar = nullptr;   // [Nästa]
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QLabel* LblVisas = nullptr;
  QLabel* LblIndex = nullptr;
  QLabel* LblAntal = nullptr;

  const Side& side() const { return side_; }
  // The run's state, for the steps that follow (head entry, save) and for tests.
  const QString& SpecNumber() const { return specNumber_; }
  short WriteType() const { return writeType_; }
  short ActiveField() const { return activeField_; }
  const QString& NoteState() const { return noteState_; }
  const QString& NoteNumber() const { return noteNumber_; }
  const QString& ReceivedIdentity() const { return receivedIdentity_; }
  const QString& CallOffNumber() const { return callOffNumber_; }
  int ListSize() const { return listSize_; }
  int ListIndex() const { return listIndex_; }

  void Form_Load() override;
  void CmdExit_Click() override;

  void TxtNmmr_GotFocus();
  void TxtNmmr_Change();
  bool TxtNmmr_KeyPress(int key);
  void TxtNmmr_LostFocus();
  void CboNmmr_GotFocus();
  void CboNmmr_Change();
  bool CboNmmr_KeyPress(int key);
  void CboNmmr_LostFocus();
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdNmr_Click(int index);
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdXtra_GotFocus();
  void CmdXtra_Click();
  void CmdProg_GotFocus();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdProg_Click();
  void CmdExit_GotFocus();
  void CmdBort_GotFocus();
  void CmdBort_Click();

  // Head fields.
  void TxtFskod_GotFocus();
  void TxtPfkod_GotFocus();
  void TxtCfkod_GotFocus();
  void TxtLogga_GotFocus();
  void CmdJkod_Click();
  void CmdNkod_Click();
  void CmdPkod_Click();
  void CmdFkod_Click();
  void CmdBkod_Click();
  void AcceptSplitCode();
  void VEK00103_NextAfterSplit();
  void AcceptCertificationCode();
  void AcceptActivationCode();
  void AcceptLogoCode();

  // Saving and deleting a specification (status 0 done, 1 failed, 2 [AvBryt] in a lock wait).
  void VEK00103_SaveSpecification(short& status);
  void VEK00103_SaveSpecHead(short& status);
  void VEK00103_FillSpecHead();
  void VEK00103_SaveNoteHead(short& status);
  void VEK00103_FillNoteHead();
  void VEK00103_DeleteSpecification(short& status);
  void VEK00103_DeleteNoteHeads(short& status);
  void VEK00103_DeletePositionIndexes(short& status);
  void VEK00103_DeleteSpecSums(short& status);

  void OpenSpecificationFiles(short& status);
  void CheckTypedSpecNumber();
  void AcceptSpecListText();
  void ShowSpecListEntry(int index);
  void VEK00103_CheckOrAllocateSpecNumber();
  void VEK00103_ShowHeadCodes();
  void VEK00103_CheckHeadCodes();
  void VEK00103_InitialiseForm();
  void VEK00103_LockHeadFields();
  void VEK00103_UnlockHeadFields();
  void VEK00103_ClearNumberEntry();
  void VEK00103_LockButtons();
  void VEK00103_LoadCustomer(short& status);
  void VEK00201_CheckContract(short& status);
  void VEK00201_FillContractAddress();
  void FillSpecificationList(int& count);
  void CountDeliveryNotes(int& count);

  // VEK00500.
  void VEK00500_InitForm();
  void VEK00500_DisableAll();
  void VEK00500_OpenFiles(short& status);
  void VEK00500_FillSpecList(int& count);
  void VEK00500_CheckSpecification();
  void VEK00500_ShowSpecification();
  void VEK00500_ClearShown();
  void VEK00500_ColourCodes();
  void VEK00500_DeleteSpecification(short& status) { VEK00103_DeleteSpecification(status); }

  // The contract build's names of the shared routines.
  void VEK00201_CheckOrAllocateSpecNumber() { VEK00103_CheckOrAllocateSpecNumber(); }
  void VEK00201_ShowHeadCodes() { VEK00103_ShowHeadCodes(); }
  void VEK00201_CheckHeadCodes() { VEK00103_CheckHeadCodes(); }
  void VEK00201_InitialiseForm() { VEK00103_InitialiseForm(); }
  void VEK00201_LockHeadFields() { VEK00103_LockHeadFields(); }
  void VEK00201_UnlockHeadFields() { VEK00103_UnlockHeadFields(); }
  void VEK00201_ClearNumberEntry() { VEK00103_ClearNumberEntry(); }
  void VEK00201_LockButtons() { VEK00103_LockButtons(); }
  void VEK00201_SaveSpecification(short& status) { VEK00103_SaveSpecification(status); }
  void VEK00201_SaveSpecHead(short& status) { VEK00103_SaveSpecHead(status); }
  void VEK00201_FillSpecHead() { VEK00103_FillSpecHead(); }
  void VEK00201_SaveNoteHead(short& status) { VEK00103_SaveNoteHead(status); }
  void VEK00201_FillNoteHead() { VEK00103_FillNoteHead(); }
  void VEK00201_DeleteSpecification(short& status) { VEK00103_DeleteSpecification(status); }
  void VEK00201_DeleteNoteHeads(short& status) { VEK00103_DeleteNoteHeads(status); }
  void VEK00201_DeletePositionIndexes(short& status) { VEK00103_DeletePositionIndexes(status); }
  void VEK00201_DeleteSpecSums(short& status) { VEK00103_DeleteSpecSums(status); }

 private:
  QString CompanyKey() const;
  QString HeadKey(const QString& number) const;
  void StepList(int up);
  void BackToEntry();
  void OpenNewSpecification();
  // Writes into a field that must not run its change handler.
  void SetLocked(QLineEdit* field, const QString& text);
  void SetListTextLocked(const QString& text);
  void LeaveFor(const QString& program);
  // Moves the focus to the control; when it has it already, its focus handler runs again.
  void Focus(QWidget* control);
  // Black on yellow: the code field waiting for its answer.
  void MarkWaiting(QLineEdit* field);
  // [NÄSTA] and [ADRESS]: save, then go on to the program.
  void SaveAndLeaveFor(const QString& program, bool busy);
  // Deletes every record of the file on the channel whose key begins with the prefix.
  void DeleteByPrefix(short channel, int restLength, short& status);
  // Hands the package of the current position back to its store; found := it was there.
  void ReleasePackage(QString& quantity, bool& found, short& status);

  // VEK00500's handlers, called from the shared ones.
  void VEK00500_FormLoad();
  void VEK00500_NumberGotFocus();
  void VEK00500_ListGotFocus();
  void VEK00500_NextGotFocus();
  void VEK00500_NextClick();
  void VEK00500_MenuClick();
  void VEK00500_DeleteClick();
  void VEK00500_BuildForm();

  Side side_;
  bool completionDeletable_ = false;    // VEK00500: the shown specification is one the list shows
  QString country_, group_, identity_;  // the customer
  QString receivedIdentity_;            // VEK00103: line 4 text without blanks, or the head's 485:15
  QString contractNumber_;              // VEK00201
  QString callOffNumber_;               // VEK00201
  QString customerName_;
  QString languageCode_;
  QString customerCertification_;       // VEK00103: the extra record's 235:1
  QString lastSpecNumber_;              // the company's 354:6 as read at start
  QString weekText_;                    // today's YYYYWW as the start computed it
  QString taxRate_, exchangeRate_, currencyLetters_;  // shipping codes for the head
  QString specNumber_;
  QString noteNumber_;
  QString noteState_ = "N";
  short writeType_ = 0;
  short activeField_ = 0;
  short stepStatus_ = 0;
  int listIndex_ = 0;
  int listHigh_ = -1;
  int listSize_ = 0;
  bool steppingStarted_ = false;
};

}  // namespace vek::VEK00103
