#pragma once
// Delivery notes of a specification: the user chooses a note of the specification by number or
// from the list, or lets the program propose the next one, may change its delivery terms, mode,
// Incoterm and goods requirement, and goes on to link packages to it. One program built twice:
// VEK00105 for customer deliveries, its second build VEK00203 for contract deliveries; the side
// is a setting taken from the build's name. The form routines carry the first build's name.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <memory>

#include "frame/MainForm.h"
#include "shared/EXTRA1.h"

namespace vek::VEK00105 {

struct Side {
  bool contract = false;  // VEK00203
  QString programName;    // "VEK00105" / "VEK00203"
  QString returnProgram;  // [ÅTER]: "VEK00104" / "VEK00202"
  QString nextProgram;    // [Nästa]: "VEK00106" / "VEK00204"
  short customerChannel;  // YAF-KUND
  short extraChannel;     // YAF-XTRA
  short noteChannel;      // QEM-FSHD
  short positionChannel;  // QEM-LSPD
  short indexChannel;     // QEM-LSPI
};
Side SideOf(const QString& programName);
Side BuildSide();

constexpr short kCompanyChannel = 1;
constexpr short kCodeChannel = 2;
constexpr short kHeadChannel = 3;
constexpr short kContractChannel = 4;  // VEK00203
constexpr short kCallOffChannel = 5;   // VEK00203
constexpr short kPackageChannelM = 11;
constexpr short kPackageChannelF = 12;
constexpr short kPackageChannelH = 13;

class MASTER : public MainForm {
  Q_OBJECT
 public:
  explicit MASTER(const Side& side = BuildSide());

  QLabel* RubText = nullptr;
  QPushButton* CmdInfo = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblSnmmr = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* LblGnamn = nullptr;  // VEK00105
  QLabel* LblPnamn = nullptr;  // VEK00105
  QLabel* LblKtnmr = nullptr;  // VEK00203 from here to LblVecka
  QLabel* LblArnmr = nullptr;
  QLabel* LblAvrop = nullptr;
  QLabel* LblAnamn = nullptr;
  QLabel* LblVecka = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLineEdit* TxtNmmr = nullptr;
  QComboBox* CboNmmr = nullptr;
  QLabel* LblIndex = nullptr;
  QComboBox* CboVill = nullptr;
  QComboBox* CboSatt = nullptr;
  QComboBox* CboTerm = nullptr;
  QLineEdit* TxtGkrav = nullptr;
  QLineEdit* TxtGtext = nullptr;
  QLineEdit* TxtLevid = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdSpara = nullptr;  // [Klart]
  QPushButton* CmdSudda = nullptr;  // [Rensa]
  QPushButton* CmdNkod = nullptr;   // [Nej]
  QPushButton* CmdProg = nullptr;   // [Märkning]
  QPushButton* CmdBort = nullptr;   // [TaBort]
  QPushButton* CmdBryt = nullptr;   // [AvBryt]
  QPushButton* CmdKlar = nullptr;   // [Nästa]

  const Side& side() const { return side_; }
  const QString& SpecNumber() const { return specNumber_; }
  const QString& NoteNumber() const { return noteNumber_; }
  const QString& HighestNote() const { return highestNote_; }
  short WriteKind() const { return writeKind_; }
  short InputMode() const { return inputMode_; }
  const QString& KeptIncoterm() const { return keptIncoterm_; }
  const QString& KeptIncotermCode() const { return keptIncotermCode_; }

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
  void CboVill_GotFocus();
  void CboSatt_GotFocus();
  void CboTerm_GotFocus();
  void CodeList_LostFocus(QComboBox* list);
  void TxtGkrav_GotFocus();
  void CmdNmr_Click(int index);
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdNkod_Click();
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdProg_GotFocus();
  void CmdProg_Click();
  void CmdBort_GotFocus();
  void CmdBort_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdExit_GotFocus();

  void VEK00105_OpenFiles(short& status);
  void VEK00105_LoadSpecification(short& status);
  void VEK00105_FillNoteList(int& count);
  void VEK00105_ShowSpecificationDetails();
  void VEK00105_ShowNoteDetails();
  void VEK00105_FillNoteHead();
  void VEK00105_SaveDeliveryNote(short& status);
  void VEK00105_ResetForm();
  void VEK00105_LockDetailFields();
  void VEK00105_CheckNoteDigits();
  void VEK00105_CheckOrAllocateNoteNumber();
  void VEK00105_AcceptListedNote();
  void AcceptDeliveryTerm();
  void AcceptDeliveryMode();
  void AcceptIncoterm();
  void AcceptGoodsRequirement();
  void ShowListEntry(int position);
  // Deletes the shown note with its positions and index entries and hands its packages back;
  // status 0 when the note head was deleted, 1 otherwise.
  void VEK00105_DeleteDeliveryNote(short& status);

  // The delivery-identity form of [Märkning]; null until first opened.
  EXTRA1* Extra1() const { return extra1_.get(); }

  // The contract build's names of the shared routines.
  void VEK00203_OpenFiles(short& status) { VEK00105_OpenFiles(status); }
  void VEK00203_LoadSpecification(short& status) { VEK00105_LoadSpecification(status); }
  void VEK00203_FillNoteList(int& count) { VEK00105_FillNoteList(count); }
  void VEK00203_ShowSpecificationDetails() { VEK00105_ShowSpecificationDetails(); }
  void VEK00203_ShowNoteDetails() { VEK00105_ShowNoteDetails(); }
  void VEK00203_FillNoteHead() { VEK00105_FillNoteHead(); }
  void VEK00203_SaveDeliveryNote(short& status) { VEK00105_SaveDeliveryNote(status); }
  void VEK00203_ResetForm() { VEK00105_ResetForm(); }
  void VEK00203_LockDetailFields() { VEK00105_LockDetailFields(); }
  void VEK00203_CheckNoteDigits() { VEK00105_CheckNoteDigits(); }
  void VEK00203_CheckOrAllocateNoteNumber() { VEK00105_CheckOrAllocateNoteNumber(); }
  void VEK00203_AcceptListedNote() { VEK00105_AcceptListedNote(); }
  void VEK00203_DeleteDeliveryNote(short& status) { VEK00105_DeleteDeliveryNote(status); }

 private:
  QString NoteKey(const QString& note) const;
  QString NextNoteNumber() const;
  void Focus(QWidget* control);
  void SetLocked(QLineEdit* field, const QString& text);
  void SetListText(QComboBox* list, const QString& text);
  void Step(int direction);
  void CreateNote();
  void BackToEntry();
  // An unsplit specification is left only by its one note: after [Nej] only [ÅTER] stays.
  void OnlyReturn();
  void ShowDetails(const QString& term, const QString& mode, const QString& incoterm, const QString& goods,
                   const QString& goodsText, const QString& identity);
  void LeaveFor(const QString& program);
  QComboBox* ListOfMode() const;

  Side side_;
  QString specNumber_;
  QString noteNumber_;
  QString highestNote_;
  QString split_;  // the specification head's 436:1
  QString contractNumber_, callOffNumber_;
  QString country_, group_, identity_;
  QString customerName_, language_;
  QString keptIncoterm_ = " ", keptIncotermCode_ = "   ";
  short writeKind_ = 0;
  short inputMode_ = 0;
  int listIndex_ = 0;
  bool stepped_ = false;
  int noteListSizeLessOne_ = -1;
  bool deleteOffered_ = false;  // [TaBort] as the check left it
  std::unique_ptr<EXTRA1> extra1_;
};

}  // namespace vek::VEK00105
