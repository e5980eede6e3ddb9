#pragma once
// VEK001LA, the delivery address of a specification in the customer chain, and its contract
// build VEK002LA: keep the head's address, blank it and type one, copy the customer's (or the
// contract's) or take one of the customer's registered addresses; [Nästa] writes it into the
// specification head and the single delivery note "00", then goes on to the delivery details.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>

#include "frame/MainForm.h"

namespace vek::VEK001LA {

// What differs between the two builds.
struct Side {
  bool contract = false;   // VEK002LA
  QString programName;     // "VEK001LA" / "VEK002LA"
  QString nextProgram;     // "VEK00104" / "VEK00202"
  QString returnProgram;   // "VEK00103" / "VEK00201"
};
Side SideOf(const QString& programName);
Side BuildSide();  // from the build's program name

class MASTER : public MainForm {
  Q_OBJECT
 public:
  explicit MASTER(const Side& side = BuildSide());

  QLabel* RubText = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblSnmmr = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* LblFskod = nullptr;
  QLabel* LblFtkod = nullptr;
  QLabel* LblPfkod = nullptr;
  QLabel* Lbl1namn = nullptr;
  QLabel* Lbl2namn = nullptr;
  QLabel* LblGnamn = nullptr;
  QLabel* LblPnamn = nullptr;
  QLineEdit* TxtNamn = nullptr;
  QLineEdit* TxtExt1 = nullptr;
  QLineEdit* TxtExt2 = nullptr;
  QLineEdit* TxtGata = nullptr;
  QLineEdit* TxtPost = nullptr;
  QLineEdit* TxtLand = nullptr;
  QComboBox* CboLadr = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdSpara = nullptr;
  QPushButton* CmdSudda = nullptr;
  QLabel* LblIndex = nullptr;
  QPushButton* CmdBlank = nullptr;
  QPushButton* CmdKunds = nullptr;  // CmdSave1 in VEK002LA
  QPushButton* CmdSave2 = nullptr;  // VEK002LA only
  QPushButton* CmdBryt = nullptr;
  QPushButton* CmdKlar = nullptr;
  QPushButton* CmdInfo = nullptr;

  void Form_Load() override;
  void CmdExit_Click() override;

  void CmdBlank_GotFocus();
  void CmdBlank_Click();
  void CmdKunds_GotFocus();
  void CmdKunds_Click();
  void CmdSave2_GotFocus();
  void CmdSave2_Click();
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdExit_GotFocus();

  // The six address fields (index 0 TxtNamn .. 5 TxtLand).
  void Field_GotFocus(int field);
  void Field_Change(int field);
  void Field_KeyPress(int field, int keyAscii);
  void Field_LostFocus(int field);

  void VEK001LA_InitForm();
  void VEK001LA_DisableFields();
  void VEK001LA_DisableButtons();
  void VEK001LA_OpenFiles(short& status);
  void VEK001LA_LoadSpecification(short& status);
  void VEK001LA_ShowSpecAddress();
  void VEK001LA_ShowRegisterAddress();
  void VEK001LA_ColourFlags();
  void VEK001LA_ShowListEntry(int index);
  void VEK001LA_TakeChosenAddress();
  void VEK001LA_CollectSpecAddress();
  void VEK001LA_SaveSpecAddress(short& status);
  void VEK001LA_CopyToNoteHead();
  void VEK001LA_SaveNoteAddress(short& status);

  const Side& side() const { return side_; }
  QString noteNumber() const { return noteNumber_; }

 private:
  std::array<QLineEdit*, 6> Fields() const { return {TxtNamn, TxtExt1, TxtExt2, TxtGata, TxtPost, TxtLand}; }
  // A key in an address field: [ENTER] goes on, a character past the field's width is dropped.
  bool Field_KeyDown(int field, const QKeyEvent& key);
  void SetLocked(QLineEdit* field, const QString& text);
  void FillFields(const std::array<QString, 6>& texts);
  void CopyAddress(const std::array<QString, 6>& texts);
  void OpenNext(int field);
  void Step(int direction);
  void HandOver(const QString& program);

  Side side_;
  QString specNumber_;
  QString noteNumber_;
  QString country_ = "  ";
  QString group_ = "   ";
  QString identity_ = QString(15, QChar(' '));
  QString customerName_;
  QString languageCode_;
  QString workText_;
  int listCount_ = 0;
  int listIndex_ = 0;
  int listHigh_ = 0;
  bool browsing_ = false;
};

}  // namespace vek::VEK001LA
