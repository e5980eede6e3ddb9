#pragma once
// Invoice selection: the delivery specifications that are ready to be invoiced, one chosen by
// number or from the list, checked and handed to the invoice program. One program built twice:
// VEK00600 invoices customer sales, its second build VEK00700 contract deliveries; the side is a
// setting, taken from the build's name.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTextEdit>
#include <array>

#include "shared/NumberEntry.h"

namespace vek::VEK00600 {

// What tells the two builds apart.
struct Side {
  bool contract = false;    // VEK00700: contract deliveries
  QString programName;      // "VEK00600" / "VEK00700"
  QString title;            // RubText
  QString nextProgram;      // [Nästa]
  QString printProgram;     // [Utskrift], [Faktura]
  bool idleTimer = true;    // back to the menu after the idle limit
};
// The side of a build by its program name: "VEK00700" the contract side, anything else customer sales.
Side SideOf(const QString& programName);
// The side this build was compiled as.
Side BuildSide();

// Channels opened at start.
constexpr short kCompanyChannel = 1;
constexpr short kSpecHeadChannel = 2;
constexpr short kNoteHeadChannel = 3;
constexpr short kInvoiceHeadChannel = 4;

class MASTER : public NumberEntryForm {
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
  QTextEdit* RichBox = nullptr;
  QLabel* LblFskod = nullptr;
  QLabel* LblFtkod = nullptr;
  QLabel* LblPfkod = nullptr;
  QLabel* LblCfkod = nullptr;
  QLabel* LblFtnmr = nullptr;
  QLabel* LblKtnmr = nullptr;
  QLabel* LblArnmr = nullptr;
  std::array<QLabel*, 2> LblDatum{};  // LblDatum_1 invoice date, LblDatum_2 specification date
  QLabel* LblIndex = nullptr;
  QLabel* LblAntal = nullptr;
  QPushButton* CmdDoit = nullptr;  // [Faktura]
  QPushButton* CmdKoll = nullptr;  // [Kontroll]
  QPushButton* CmdProg = nullptr;  // [Utskrift]
  QPushButton* CmdBryt = nullptr;  // [AvBryt]
  QPushButton* CmdKlar = nullptr;  // [Nästa]

  const Side& side() const { return side_; }
  const QString& AcceptedSpecification() const { return specNumber_; }

  void Form_Load() override;
  void CmdExit_Click() override;
  void TidVisa_Timer() override { VEK00600_IdleTick(); }

  int MASTER_FillNumberList() override;
  void MASTER_CheckNumber() override { VEK00600_CheckSpecification(); }
  void MASTER_DisableCommands() override { VEK00600_DisableCommands(); }
  void MASTER_ClearShownRecord() override { VEK00600_ClearSpecification(); }
  void TxtNmmr_GotFocus() override;
  void CboNmmr_GotFocus() override;

  void CmdKlar_GotFocus();
  void CmdProg_GotFocus();
  void CmdKoll_GotFocus();
  void CmdDoit_GotFocus();
  void CmdBryt_GotFocus();
  void CmdExit_GotFocus();
  void CmdKlar_Click();
  void CmdProg_Click();
  void CmdDoit_Click();
  void CmdKoll_Click();
  void CmdBryt_Click();

  void VEK00600_PrepareForm();
  void VEK00600_OpenFiles(short& status);
  void VEK00600_ShowSpecification();
  void VEK00600_ColourSpecificationFlags();
  void VEK00600_DisableCommands();
  void VEK00600_ClearSpecification();
  void VEK00600_IdleTick();
  // The list hook: the invoiceable specifications of this side, newest first; returns the count.
  void VEK00600_ListSpecifications(int& count);
  // The check hook on the number in TxtNmmr.
  void VEK00600_CheckSpecification();
  void VEK00600_CountDeliveryNotes(short& status);

 private:
  void Refuse();
  // Leaves for another program: the hand-over written, channels closed, the program started.
  void HandOver(const QString& program, const QString& parameter, const QString& line4, const QString* returnTo);

  Side side_;
  QString specNumber_;      // the accepted specification, six digits
  QString invoiceNumber_;   // 447:6 of the shown specification
  QString contractNumber_;  // 11:6
  QString callOffNumber_;   // 17:3
  QString customer_;        // country, group and identity of the shown specification
};

}  // namespace vek::VEK00600
