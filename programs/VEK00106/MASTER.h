#pragma once
// Linking packages to a delivery note: the user picks the store, scans a package's barcode or
// keys its number (choosing among its suffixes), the package is read with its lock, shown and
// checked, then linked by [OK] (at once after a scan) or, when it is already on the
// specification, taken off after a question. One program built twice: VEK00106 for customer
// deliveries, VEK00204 for contract deliveries; the side is a setting taken from the build's
// name. The linking operations themselves are the shared layer's (shared/Linking.h).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>

#include "frame/MainForm.h"

namespace vek::VEK00106 {

struct Side {
  bool contract = false;     // VEK00204
  QString programName;       // "VEK00106" / "VEK00204"
  QString splitReturn;       // [ÅTER] of a split specification: "VEK00105" / "VEK00203"
  QString unsplitReturn;     // [ÅTER] otherwise: "VEK00104" / "VEK00202"
  QString printProgram;      // [Utskrift]: "VEK00401" / "VEK00402"
  QString printReturn;       // its return-to program: "VEK00100" / "VEK00200"
  QString storeWord;         // "LAGER-kod: " / "LAGER-koden: "
  short customerChannel;     // YAF-KUND
  short extraChannel;        // YAF-XTRA
  short noteChannel;         // QEM-FSHD
  short speciesChannel;      // WUT-TSKD
  short qualityChannel;      // WUT-KTKD
  short executionChannel;    // WUT-UFKD
  short moistureChannel;     // WUT-FTKD
  short storeM, storeF, storeH;
};
Side SideOf(const QString& programName);
Side BuildSide();

constexpr short kCompanyChannel = 1;
constexpr short kLengthTableChannel = 2;
constexpr short kHeadChannel = 3;
constexpr short kVariantChannel = 18;
// VEK00204
constexpr short kContractChannel = 5;
constexpr short kCallOffChannel = 6;
constexpr short kContractPositionChannel = 10;
constexpr short kCallOffPositionChannel = 12;
constexpr short kContractPriceChannel = 19;

class MASTER : public MainForm {
  Q_OBJECT
 public:
  explicit MASTER(const Side& side = BuildSide());

  QLabel* RubText = nullptr;
  QLabel* RubNamn = nullptr;
  QPushButton* CmdInfo = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblSnmmr = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* LblFnmmr = nullptr;
  QLabel* LblFsdag = nullptr;
  QLabel* LblKoden = nullptr;  // VEK00106 from here to LblIdent
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKtnmr = nullptr;  // VEK00204 from here to LblAnamn
  QLabel* LblArnmr = nullptr;
  QLabel* LblAnamn = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblPkod = nullptr;
  std::array<QLabel*, 4> LblKod{};  // (1) customer price flag, (2) and (3) execution flags
  QPushButton* CmdMval = nullptr;
  QPushButton* CmdFval = nullptr;
  QPushButton* CmdHval = nullptr;
  QLineEdit* TxtPnmr = nullptr;
  QLineEdit* TxtSkod = nullptr;
  QComboBox* CboSfix = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QLabel* LblIndex = nullptr;
  QPushButton* CmdSpara = nullptr;  // [Klart]
  QPushButton* CmdSudda = nullptr;  // [Rensa]
  QLabel* LblTskod = nullptr;
  QLabel* LblKtkod = nullptr;
  QLabel* LblXnamn = nullptr;
  QLabel* LblTjock = nullptr;
  QLabel* LblBredd = nullptr;
  QLabel* LblUfkod = nullptr;
  QLabel* LblUnamn = nullptr;
  QLabel* LblFtkod = nullptr;
  QLabel* LblVnamn = nullptr;
  QLabel* LblFkod = nullptr;
  QLabel* LblKkod = nullptr;
  std::array<QLabel*, 3> LblLangd{};  // LblLängd(0) fixed, (1) shortest, (2) longest length
  QLabel* LblMeter = nullptr;
  QLabel* LblVolym = nullptr;
  QLabel* LblSpara = nullptr;
  QLabel* LblLoopa = nullptr;
  QLabel* LblTotal = nullptr;
  QLabel* LblAntal = nullptr;
  QPushButton* CmdFpgm = nullptr;  // [Fråga]
  QPushButton* CmdUpgm = nullptr;  // [Utskrift]
  QPushButton* CmdEdit = nullptr;  // [Ändra]
  QPushButton* CmdBryt = nullptr;  // [AvBryt]
  QPushButton* CmdKlar = nullptr;  // [OK]

  const Side& side() const { return side_; }
  const QString& SelectedStore() const { return store_; }
  short EntryMode() const { return entryMode_; }
  short PackageChannel() const { return packageChannel_; }
  short RemovalOffer() const { return removalOffer_; }
  int ListIndex() const { return listIndex_; }
  int HighestIndex() const { return highIndex_; }
  // The status of the last package check.
  short CheckStatus() const { return checkStatus_; }

  void Form_Load() override;
  void CmdExit_Click() override;

  void TxtSkod_GotFocus();
  void TxtSkod_Change();
  void TxtPnmr_GotFocus();
  void TxtPnmr_Change();
  bool TxtPnmr_KeyPress(int key);
  void TxtPnmr_LostFocus();
  void CboSfix_GotFocus();
  void CboSfix_Change();
  bool CboSfix_KeyPress(int key);
  void CboSfix_LostFocus();
  void CmdMval_Click();
  void CmdFval_Click();
  void CmdHval_Click();
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdNmr_Click(int index);
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdFpgm_GotFocus();
  void CmdFpgm_Click();
  void CmdUpgm_GotFocus();
  void CmdUpgm_Click();
  void CmdEdit_GotFocus();
  void CmdEdit_Click();
  void CmdExit_GotFocus();

  void OpenLinkingFiles(short& status);
  void LoadDeliveryHeads(short& status);
  void ApplyAssociatedCustomer(short& status);
  void ResetEntry();
  void VEK00106_InitEntryState();
  void VEK00106_EnableEntry();
  void VEK00106_ClearPackageLabels();
  void VEK00106_DisableButtons();
  void CheckKeyedNumber();
  void AcceptPackageNumber();
  void ListAvailableSuffixes(int& count);
  void ShowSuffixAtIndex(int index);
  void AcceptTypedSuffix();
  void ShowStoreName(const QString& store, short& status);
  void VEK00106_PreparePackageLink();
  void VEK00106_CheckPackageForLink(const QString& key, const QString& store, short& status);
  void VEK00204_PreparePackageLink();
  void VEK00204_CheckPackageForLink(const QString& key, const QString& store, short& status);
  void ShowPackageCodes(short& status);
  void ReadVariantName(QString& name);

  // The contract build's names of the shared form routines.
  void VEK00204_InitEntryState() { VEK00106_InitEntryState(); }
  void VEK00204_EnableEntry() { VEK00106_EnableEntry(); }
  void VEK00204_ClearPackageLabels() { VEK00106_ClearPackageLabels(); }
  void VEK00204_DisableButtons() { VEK00106_DisableButtons(); }

 private:
  void Focus(QWidget* control);
  void SetLocked(QLineEdit* field, const QString& text);
  void SetListText(const QString& text);
  void PressStore(const QString& store);
  void PreparePackageLink();
  void CheckPackage(const QString& key, const QString& store, short& status);
  void EmptyEntry();
  void Step(int direction);
  void StartBeside(const QString& program, bool release);
  void LeaveFor(const QString& program);
  QString StoreName(const QString& store) const;
  short StoreChannel(const QString& store) const;

  Side side_;
  QString specNumber_, noteNumber_;
  QString contractNumber_, callOffNumber_;  // VEK00204, as handed over
  QString split_;                           // the specification head's 436:1
  QString country_, group_, identity_;
  QString store_;          // the selected store
  short entryMode_ = 0;    // 0 nothing, 1 pad, 2 barcode
  int listCount_ = 0;
  int listIndex_ = 0;
  int highIndex_ = 0;
  bool stepped_ = false;
  short packageChannel_ = 0;
  short removalOffer_ = 0;
  short checkStatus_ = 0;
  QString productDimension_;
};

}  // namespace vek::VEK00106
