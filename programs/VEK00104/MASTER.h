#pragma once
// Delivery details of a specification as a whole: the user steps through the delivery terms,
// delivery modes and Incoterms, picks the goods requirement on a pad and may give the delivery
// identity; [Nästa] writes them into the specification head and, for a specification with one
// delivery note, into its note "00", then goes on to the package linking (or, for a split
// specification, to the delivery notes). One program built twice: VEK00104 for customer
// deliveries, its second build VEK00202 for contract deliveries; the side is a setting taken
// from the build's name. The form routines carry the first build's name.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <memory>

#include "frame/AUTOPGM1.h"
#include "frame/MainForm.h"

namespace vek::VEK00104 {

struct Side {
  bool contract = false;   // VEK00202
  QString programName;     // "VEK00104" / "VEK00202"
  QString returnProgram;   // [ÅTER]: "VEK00103" / "VEK00201"
  QString splitProgram;    // [Nästa], split specification: "VEK00105" / "VEK00203"
  QString nextProgram;     // [Nästa], one delivery note: "VEK00106" / "VEK00204"
  short customerChannel;   // YAF-KUND
  short extraChannel;      // YAF-XTRA
  short noteChannel;       // QEM-FSHD
};
Side SideOf(const QString& programName);
Side BuildSide();

constexpr short kCompanyChannel = 1;
constexpr short kCodeChannel = 2;
constexpr short kHeadChannel = 3;
constexpr short kContractChannel = 4;  // VEK00202
constexpr short kCallOffChannel = 5;   // VEK00202

// The list the arrows step through.
enum class CodeList { None = 0, Terms = 1, Modes = 2, Incoterms = 3 };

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
  QLabel* LblFskod = nullptr;
  QLabel* LblFtkod = nullptr;
  QLabel* LblPfkod = nullptr;
  QLabel* LblAnamn = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblGnamn = nullptr;  // VEK00104
  QLabel* LblPnamn = nullptr;  // VEK00104
  QLabel* LblKtnmr = nullptr;  // VEK00202 from here to LblVecka
  QLabel* LblArnmr = nullptr;
  QLabel* LblAvrop = nullptr;
  QLabel* LblVecka = nullptr;
  QComboBox* CboVill = nullptr;
  QComboBox* CboSatt = nullptr;
  QComboBox* CboTerm = nullptr;
  QLineEdit* TxtGkrav = nullptr;
  QLineEdit* TxtGtext = nullptr;
  QLineEdit* TxtLevid = nullptr;
  QPushButton* CmdNkod = nullptr;   // [Nej]
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdSpara = nullptr;  // [Klart]
  QPushButton* CmdProg = nullptr;   // [Märkning]
  QPushButton* CmdBryt = nullptr;   // [AvBryt]
  QPushButton* CmdKlar = nullptr;   // [Nästa]

  const Side& side() const { return side_; }
  const QString& SpecNumber() const { return specNumber_; }
  const QString& NoteNumber() const { return noteNumber_; }
  CodeList CurrentList() const { return currentList_; }
  int CurrentIndex() const { return currentIndex_; }
  short WriteKind() const { return writeKind_; }
  // The delivery-identity form once [Märkning] has opened it.
  ExtraForm* IdentityForm() const { return extra1_.get(); }

  void Form_Load() override;
  void CmdExit_Click() override;

  void CboVill_GotFocus();
  void CboSatt_GotFocus();
  void CboTerm_GotFocus();
  void CodeList_LostFocus(QComboBox* list);
  void TxtGkrav_GotFocus();
  void CmdNmr_Click(int index);
  void CmdNkod_Click();
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdSpara_Click();
  void CmdProg_GotFocus();
  void CmdProg_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdExit_GotFocus();
  void CmdInfo_GotFocus();
  void CmdInfo_Click();
  void CmdInfo_LostFocus();

  void VEK00104_InitForm();
  void VEK00104_OpenFiles(short& status);
  void VEK00104_LoadSpecification(short& status);
  void VEK00104_ShowStoredDetails(short loadMode);
  void VEK00104_TakeDeliveryTerm(short loadMode);
  void VEK00104_TakeDeliveryMode(short loadMode);
  void VEK00104_TakeIncoterm(short loadMode);
  void VEK00104_SelectListEntry(int index);
  void VEK00104_CheckGoodsCode();
  void VEK00104_LockEntryFields();
  void VEK00104_ColourFlagLabels();
  void VEK00104_FillSpecHead();
  void VEK00104_FillNoteHead();
  void VEK00104_SaveDeliveryDetails(short& status);
  void VEK00104_SaveSingleDeliveryNote(short& status);

  // The contract build's names of the shared routines.
  void VEK00202_InitForm() { VEK00104_InitForm(); }
  void VEK00202_OpenFiles(short& status) { VEK00104_OpenFiles(status); }
  void VEK00202_LoadSpecification(short& status) { VEK00104_LoadSpecification(status); }
  void VEK00202_ShowStoredDetails(short loadMode) { VEK00104_ShowStoredDetails(loadMode); }
  void VEK00202_TakeDeliveryTerm(short loadMode) { VEK00104_TakeDeliveryTerm(loadMode); }
  void VEK00202_TakeDeliveryMode(short loadMode) { VEK00104_TakeDeliveryMode(loadMode); }
  void VEK00202_TakeIncoterm(short loadMode) { VEK00104_TakeIncoterm(loadMode); }
  void VEK00202_SelectListEntry(int index) { VEK00104_SelectListEntry(index); }
  void VEK00202_CheckGoodsCode() { VEK00104_CheckGoodsCode(); }
  void VEK00202_LockEntryFields() { VEK00104_LockEntryFields(); }
  void VEK00202_ColourFlagLabels() { VEK00104_ColourFlagLabels(); }
  void VEK00202_FillSpecHead() { VEK00104_FillSpecHead(); }
  void VEK00202_FillNoteHead() { VEK00104_FillNoteHead(); }
  void VEK00202_SaveDeliveryDetails(short& status) { VEK00104_SaveDeliveryDetails(status); }
  void VEK00202_SaveSingleDeliveryNote(short& status) { VEK00104_SaveSingleDeliveryNote(status); }

 private:
  void Focus(QWidget* control);
  void SetLocked(QLineEdit* field, const QString& text);
  void SetListText(QComboBox* list, const QString& text);
  QComboBox* ListOf(CodeList list) const;
  void EnterList(CodeList list, QComboBox* box, const QString& word);
  void Step(int direction);
  void LeaveFor(const QString& program);

  Side side_;
  QString specNumber_;
  QString noteNumber_ = "00";
  QString split_;  // the specification head's 436:1
  QString contractNumber_, callOffNumber_;
  QString country_, group_, identity_;
  QString customerName_, language_;
  // The customer takes no Incoterm: the walk passed the list by, the save writes blanks.
  bool incotermSkipped_ = false;
  CodeList currentList_ = CodeList::None;
  int lowestIndex_ = 0;
  int highestIndex_ = -1;
  int currentIndex_ = 0;
  bool stepped_ = false;
  short loadMode_ = 0;
  short writeKind_ = 0;
  std::unique_ptr<ExtraForm> extra1_;
};

}  // namespace vek::VEK00104
