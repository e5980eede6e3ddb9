#pragma once
// VEK00209, the fifth and last contract-position step: quantity and price. It shows the
// position that step 4 inserted with its contract, call-off, customer and product, takes the
// contracted quantity, the unit price in the own currency, a discount and, without a unit
// price, a total in the contract currency. [OK] completes the position with its index and,
// for a call-off contract, a call-off position, and goes on to the specification VEK00201;
// [ÅTER] deletes the position again and goes back to the packaging step.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>

#include "frame/MainForm.h"
#include "programs/VEK00208/PositionStep.h"

namespace vek::VEK00209 {

constexpr short kCompanyChannel = 1;
constexpr short kContractChannel = 3;
constexpr short kCallOffChannel = 4;
constexpr short kCustomerChannel = 5;
constexpr short kExtraChannel = 6;
constexpr short kPositionChannel = 7;
constexpr short kSpeciesChannel = 8;
constexpr short kQualityChannel = 9;
constexpr short kExecutionChannel = 10;
constexpr short kMoistureChannel = 11;
constexpr short kVariantChannel = 12;
constexpr short kDimensionChannel = 13;
constexpr short kPriceListChannel = 14;
constexpr short kPositionIndexChannel = 15;
constexpr short kContractPriceChannel = 16;
constexpr short kCallOffPositionChannel = 17;
constexpr short kCallOffIndexChannel = 18;
constexpr short kCallOffOrderChannel = 19;

// The one-character code of a unit text: ST "0", LM "1", M2 "2", M3 "3", PK "4", else blank.
QString UnitCode(const QString& unit);

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblKtnmr = nullptr;
  QLabel* LblKpnmr = nullptr;
  QLabel* LblArnmr = nullptr;
  QLabel* LblAvrop = nullptr;
  QLabel* LblTskod = nullptr;
  QLabel* LblTsnmn = nullptr;
  QLabel* LblKtkod = nullptr;
  QLabel* LblKtnmn = nullptr;
  QLabel* LblUfkod = nullptr;
  QLabel* LblUfnmn = nullptr;
  QLabel* LblFtkod = nullptr;
  QLabel* LblFtnmn = nullptr;
  std::array<QLabel*, 3> LblTjock{};  // 1 nominal, 2 actual
  std::array<QLabel*, 3> LblBredd{};
  QLabel* LblKurs = nullptr;
  QLabel* LblEkod = nullptr;
  QLabel* LblPnmmr = nullptr;
  QLineEdit* TxtEhat = nullptr;  // quantity
  QLabel* LblEhkod = nullptr;
  QLabel* LblDmkod = nullptr;
  QLabel* LblKpris = nullptr;    // list price
  QLineEdit* TxtEgap = nullptr;  // unit price, own currency
  QLabel* LblPrkod = nullptr;
  QLabel* LblPtype = nullptr;
  QLineEdit* TxtRbtt = nullptr;  // discount
  QLineEdit* TxtBlpp = nullptr;  // total, contract currency
  QPushButton* CmdDot = nullptr;
  QPushButton* CmdSpara = nullptr;  // [Klart]
  QPushButton* CmdSudda = nullptr;  // [Rensa]
  QPushButton* CmdKlar = nullptr;   // [OK]
  QPushButton* CmdBryt = nullptr;   // [AvBryt]
  QPushButton* CmdInfo = nullptr;   // [!]

  void Form_Load() override;
  void CmdExit_Click() override;

  void TxtEhat_GotFocus();
  void TxtEhat_Change();
  void TxtEgap_GotFocus();
  void TxtEgap_Change();
  void TxtRbtt_GotFocus();
  void TxtRbtt_Change();
  void TxtBlpp_GotFocus();
  void TxtBlpp_Change();
  void CmdNmr_Click(int index);
  void CmdDot_Click();
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdExit_GotFocus();

  void VEK00209_OpenFiles(short& status);
  void VEK00209_ReadPosition(short& status);
  void VEK00209_ShowDimensions(short& status);
  void VEK00209_TakeAssociatedCustomer(short& status);
  void VEK00209_LookUpListPrice(QString& listPrice);
  void VEK00209_AcceptQuantity();
  void VEK00209_AcceptPrice();
  void VEK00209_AcceptDiscount();
  void VEK00209_AcceptTotal();
  void VEK00209_SavePosition(short& status);
  void VEK00209_FillPositionRecord();
  void VEK00209_SavePositionIndex(short& status);
  void VEK00209_SaveCallOffPosition(short& status);
  void VEK00209_FillCallOffPosition();

  // The working values, for tests.
  short EntryState() const { return state_; }
  QString CallOffPosition() const { return callOffPosition_; }
  QString EntryCurrency() const { return entryCurrency_; }
  QString CurrencyPrice() const { return currencyPrice_; }
  QString OwnTotal() const { return ownTotal_; }

 private:
  QString CompanyCode() const;
  QLineEdit* StateField() const;
  int StateWidth() const;
  void DisableButtons();
  void DisableFields();
  void EnablePad(bool withDot);
  // Enabled (white), the focus-text lock released and focused; a field that kept the focus (the
  // pad and [Rensa] take none) is entered again.
  void Refocus(QWidget* control);
  bool CheckTyped(QLineEdit* field, short integerDigits, short decimals);
  bool CheckAtAccept(QLineEdit* field, const QString& text, short integerDigits, short decimals);
  bool PriceIsZero() const;
  void ReadCode(const QString& key, short channel, void (*unpack)(), short& status);

  positionstep::Received received_;
  QString quantityUnitCode_, priceUnitCode_;
  QString callOffPosition_;
  QString callOffCode_;
  QString rateFirstRead_;
  QString priceClass_;     // of the customer itself, shown
  QString listClass_;      // of the associated customer for a customer of kind "R"
  QString sizeKind_;       // the execution record's 341:1
  QString qualityCode131_; // the quality record's 131:2
  QString previousPrice_, listPrice_, previousDiscount_, previousTotal_;
  QString entryCurrency_, currencyPrice_, ownTotal_;
  QString shareLimit_;
  short state_ = 0;
  bool okFocused_ = false;
  // A conversion the position needs that the rate refused: [OK] then saves nothing.
  bool ownTotalRefused_ = false;
  bool currencyPriceRefused_ = false;
};

}  // namespace vek::VEK00209
