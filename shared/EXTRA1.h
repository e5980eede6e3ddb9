#pragma once
// The delivery-identity form of the delivery-details programs: an on-screen keyboard for the
// identity (up to 25 characters) shown on the main form's TxtLevid. [Klart] puts the identity
// into the main form's field, [STÄNG] closes without taking it over; either way the main form
// is enabled again with the focus on its [Nästa] (CmdKlar). Every delivery-details program
// links it unchanged: it reaches the main form's controls by name.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "frame/AUTOPGM1.h"

namespace vek {

class EXTRA1 : public ExtraForm {
  Q_OBJECT
 public:
  EXTRA1();

  static constexpr int kMaxIdentity = 25;

  QLineEdit* TxtLevid = nullptr;
  std::array<QPushButton*, 31> CmdBok{};  // 1..30: A..Z, Å, Ä, Ö and [_] (a blank); 0 unused
  std::array<QPushButton*, 10> CmdNmr{};
  QPushButton* CmdSudda = nullptr;  // [Rensa]
  QPushButton* CmdSpara = nullptr;  // [Klart]
  QPushButton* CmdInfo = nullptr;
  QLabel* Image1 = nullptr;

  void Form_Load() override;
  void TxtLevid_GotFocus();
  void CmdBok_Click(int index);
  void CmdNmr_Click(int index);
  void CmdSudda_Click();
  void CmdSpara_Click();
  void CmdExit_GotFocus();
  void CmdExit_Click();
  void CmdInfo_GotFocus();
  void CmdInfo_Click();

  void ResetIdentityForm();
  void LoadIdentityForm();

 private:
  void AddCharacter(QChar c);
  void SetIdentityLocked(const QString& text);
};

}  // namespace vek
