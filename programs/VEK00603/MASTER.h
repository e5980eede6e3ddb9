#pragma once
// The invoice article lines of one invoice: fee, extra and freight lines with their stock
// movements and index entries, and the invoice head's totals kept in step with them. One
// source, two builds: customer invoices (VEK00603) and contract invoices (VEK00703).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <array>

#include "frame/MainForm.h"

namespace vek::VEK00603 {

// What differs between the two builds.
struct Build {
  QString programName;    // own name and caption
  QString printProgram;   // started by [Utskrift]
  QString returnProgram;  // return-to program written by [Utskrift]
  QString backProgram;    // started by [ÅTER]
};
Build NamesOf(const QString& programName);
Build BuildNames();

// The list holds at most this many lines; further lines still count for the next position.
constexpr int kListCapacity = 1000;

class MASTER : public MainForm {
  Q_OBJECT
 public:
  explicit MASTER(const Build& names);
  ~MASTER() override;

  QLabel* RubText = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblFtnmr = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* LblKurs = nullptr;
  QLabel* LblVkod = nullptr;
  QLabel* LblSkod = nullptr;
  QLabel* LblSats = nullptr;
  QLabel* LblSpkod = nullptr;
  std::array<QLabel*, 2> LblVolym{};  // LblVolym(1), LblVolym(2)
  std::array<QLabel*, 3> LblBlpp{};   // LblBlpp(1) .. LblBlpp(3)
  QPushButton* Cmd1pris = nullptr;
  QPushButton* Cmd2pris = nullptr;
  QPushButton* Cmd3pris = nullptr;
  QLineEdit* TxtNmmr = nullptr;
  QComboBox* CboNmmr = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QLabel* LblGnamn = nullptr;
  QLabel* LblAnamn = nullptr;
  QLabel* LblDmkod = nullptr;
  QLabel* LblEhkod = nullptr;
  QLabel* LblTpkod = nullptr;
  QLineEdit* TxtEgap = nullptr;
  QLineEdit* TxtEhat = nullptr;
  QLineEdit* TxtRbtt = nullptr;
  QLineEdit* TxtBlpp = nullptr;
  QLineEdit* TxtAgrp = nullptr;
  QLineEdit* TxtAtkl = nullptr;
  QLineEdit* TxtPpat = nullptr;
  QLineEdit* TxtUlap = nullptr;
  QLineEdit* TxtLfat = nullptr;
  std::array<QPushButton*, 10> CmdNmr{};
  QPushButton* CmdDot = nullptr;
  QPushButton* CmdKlar = nullptr;
  QPushButton* CmdBryt = nullptr;
  QPushButton* CmdSpara = nullptr;
  QPushButton* CmdSudda = nullptr;
  QPushButton* CmdAval = nullptr;
  QPushButton* CmdEval = nullptr;
  QPushButton* CmdFval = nullptr;
  QPushButton* CmdBort = nullptr;
  QPushButton* CmdProg = nullptr;
  QPushButton* CmdInfo = nullptr;
  QLabel* LblTrans = nullptr;
  QLabel* LblIndex = nullptr;
  QLabel* LblAntal = nullptr;

  void Form_Load() override;
  void CmdExit_Click() override;
  void CmdProg_Click();
  void CmdProg_GotFocus();
  void CmdExit_GotFocus();

  // Choosing a line and keying its values.
  void TxtNmmr_GotFocus();
  void TxtNmmr_LostFocus();
  void CmdAval_Click();
  void CmdEval_Click();
  void CmdFval_Click();
  void CmdAval_GotFocus();
  void CmdEval_GotFocus();
  void CmdFval_GotFocus();
  void VEK00603_BeginArticleLine();
  void CmdUpp_Click();
  void CmdNer_Click();
  void VEK00603_SelectListEntry(int listIndex);
  void VEK00603_AcceptPositionNumber();
  void TxtEgap_GotFocus();
  void VEK00603_AcceptUnitPrice();
  void VEK00603_ShowCurrencyUnitPrice(QString& priceText);
  void Cmd1pris_Click();
  void Cmd2pris_Click();
  void Cmd3pris_Click();
  void Cmd1pris_GotFocus();
  void Cmd2pris_GotFocus();
  void Cmd3pris_GotFocus();
  void TxtEhat_GotFocus();
  void VEK00603_AcceptQuantity();
  void TxtRbtt_GotFocus();
  void VEK00603_AcceptDiscount();
  void TxtBlpp_GotFocus();
  void VEK00603_AcceptAmount();
  void TxtEgap_LostFocus();
  void TxtEhat_LostFocus();
  void TxtRbtt_LostFocus();
  void TxtBlpp_LostFocus();
  void CmdNmr_Click(int digit);
  void CmdDot_Click();
  void CmdSudda_Click();
  void CmdSpara_Click();
  void CmdBryt_Click();
  void CmdBryt_GotFocus();
  // Saving and deleting.
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void VEK00603_SaveArticleLine(short& status);
  void CmdBort_GotFocus();
  void CmdBort_Click();
  // Article lookup and the line record.
  void VEK00603_LookUpArticle(short& status);
  void VEK00603_GetArticleGroup(short& status);
  void VEK00603_GetArticle(short& status);
  void VEK00603_GetArticlePrice(short& status);
  void VEK00603_FillArticleLine();

  // Files, head and invoiced packages.
  void VEK00603_OpenFiles(short& status);
  void VEK00603_ReadInvoiceHead(short& status);
  void VEK00603_SumPositionVolumes(int& positionCount);
  void VEK00603_AddPackageVolume(QString& packageKey, QString& description, const QString& storeCode,
                                 short& status);
  void VEK00603_ShowHeadAmounts();
  void VEK00603_ShowFreightPriceButtons();
  // Totals.
  void VEK00603_RecalculateInvoiceTotals(short& status);
  void VEK00603_AddToGoodsValue(short& status);
  void VEK00603_ReadVatRate(QString& rate, short& status);
  // Line list and deletion.
  void VEK00603_FillLineList(int& listIndex, short& status);
  void VEK00603_ShowArticleLine();
  void VEK00603_DeleteArticleLine(short& status);
  // Control states.
  void VEK00603_LockForm();
  void VEK00603_DisableEntryFields();
  void VEK00603_EnableAmountFields();
  void VEK00603_ClearEntryFields();
  void VEK00603_DisableButtons();
  void VEK00603_EnableNumberPad();
  void VEK00603_DisableNumberPad();
  void VEK00603_EnableArticleTypeButtons();

  // Form state the tests and the entry steps read.
  const Build& Names() const { return names_; }
  QString invoiceNumber;
  QString specNumber;
  QString PositionNumber;
  QString NextPosition;  // the next free position, as the list left it
  QString subLineCode;
  short EntryMode = 0;
  QString unitDecimals = "0";
  QString goodsValueAmount;  // amount text VEK00603_AddToGoodsValue adds
  QString storedOwnPrice;
  QString storeCode;
  int positionCount = 0;
  int ListIndex = 0;
  int ListFirst = 0;
  int ListLast = -1;
  short ListFilled = 0;
  QStringList LineKeys;  // kListCapacity entries
  short status = 0;
  QString LineType = "N";   // N none, A fee, E extra, F freight
  short LineState = 0;      // 1 new line, 2 existing line
  QString PreviousValue;
  short ListChosen = 0;
  short ListNavigated = 0;
  QString articleGroup = QString(5, ' ');
  QString articleCode = QString(20, ' ');
  QString articleIdentity = QString(5, ' ');
  QString amountFlag = "N";
  QString priceSource = "N";
  QString vatRate;
  QString storedQuantity;
  short quantityIntegerDigits = 8;

 private:
  QString Company() const;
  QString InvoicePrefix() const;
  void HandOver(const QString& program, const QString* returnTo);
  void RecalculateLockedHead(const QString& headKey, short& st);
  QString LineKey() const;
  void FocusTo(QWidget* widget);
  void SetText(QLineEdit* field, const QString& text);
  void StartLine(const QString& type, const QString& group, const QString& code);
  void TakeFreightPrice(const QString& price);
  QLineEdit* ModeField() const;
  void RefuseEntry(QLineEdit* field);
  void ReleaseLine();

  Build names_;
  QString packageVolume_;
  QString articleVolume_;
  double packageVolumeSum_ = 0;
  QString previousSpeciesExecution_;
  int transCount_ = 0;
  // The line as read, for the goods value at its next save.
  double storedNet_ = 0;
  QString storedGoodsFlag_;
};

}  // namespace vek::VEK00603
