/*
 * Lets the user pick a customer group within the country handed over by the previous program, or
 * within a blank country when the company does not use country codes. Typed and stepped groups
 * both pass through CboKgrp_Change to VEK00101_CheckGroupCode, which reads the group from the file
 * and moves the focus to CmdKlar. That button's focus handler takes the group from the box, and
 * its click hands country and group on to the customer selection. VEK00101_ReadGroup leaves the
 * box disabled and Frame().focusTextLock at 1; its caller has to release the lock before it moves
 * the focus.
 */
#include "programs/VEK00101/MASTER.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FormControls.h"
#include "frame/DISKUNIT.h"
#include "frame/FormStyle.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/MESSAGES.h"
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SYS_FRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"
#include "records/YAF/YAF_GRPP.h"
#include "shared/TESTAANR.h"
#include "shared/TouchForm.h"

namespace vek::VEK00101 {

namespace {

using namespace touch;

QString U(const char* text) { return QString::fromUtf8(text); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
  return NewLabel(parent, name, text, QFont("Arial", 12, QFont::Bold), left, top, width, height);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  return NewButton(parent, name, caption, QFont("Arial", 14, QFont::Bold), left, top, width, height);
}

// Valid only after READFRTG_ReadCompany has filled the company record.
bool CountriesUsed() { return Company().countryCodeSwitch == "J"; }

}  // namespace

MASTER::MASTER() : MainForm("VEK00101", 9600, 7200) {
  RubText = MakeLabel(this, "RubText", U(" Selektera KundGruppen!"), 180, 120, 6000, 450);
  RubText->setFont(QFont("Arial", 18, QFont::Bold));
  Label24 = MakeLabel(this, "Label24", U("Företag:"), 180, 720, 1200, 350);
  LblFtgid = MakeLabel(this, "LblFtgid", QString(), 1400, 720, 600, 350);
  LblFnamn = MakeLabel(this, "LblFnamn", QString(), 2100, 720, 4500, 350);
  Label5 = MakeLabel(this, "Label5", "Landskod:", 180, 1140, 1500, 350);
  LblKoden = MakeLabel(this, "LblKoden", QString(), 1800, 1140, 600, 350);
  LblLnamn = MakeLabel(this, "LblLnamn", QString(), 2500, 1140, 3600, 350);
  for (QLabel* l : {LblKoden, LblLnamn}) l->setFont(QFont("Courier New", 12, QFont::Bold));

  Label36 = MakeLabel(this, "Label36", "Kundgrupp:", 180, 1800, 1500, 350);
  CboKgrp = new QComboBox(this);
  CboKgrp->setObjectName("CboKgrp");
  CboKgrp->setEditable(true);
  CboKgrp->setInsertPolicy(QComboBox::NoInsert);
  CboKgrp->setCompleter(nullptr);  // what is typed stays as typed
  CboKgrp->setFont(QFont("Courier New", 14, QFont::Bold));
  SetTwipsGeometry(CboKgrp, 1800, 1740, 4500, 450);
  // Runs for the user's own editing only; text set by the program has to call CboKgrp_Change
  // itself, as VEK00101_ShowListEntry does.
  connect(CboKgrp->lineEdit(), &QLineEdit::textEdited, this, [this] { CboKgrp_Change(); });

  CmdUpp = MakeButton(this, "CmdUpp", QString(), 6600, 1500, 900, 900);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 6600, 2460, 900, 900);
  CmdNer->setIcon(ArrowIcon(false));
  Label4 = MakeLabel(this, "Label4", "Kundgrupp:", 180, 3600, 1500, 350);
  LblGrupp = MakeLabel(this, "LblGrupp", QString(), 1800, 3600, 900, 350);
  LblGrupp->setFont(QFont("Courier New", 14, QFont::Bold));

  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 180, InsideHeightTwips() - 1500, 2220, 900);
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  OnEnter(CboKgrp, [this] { CboKgrp_KeyPress(13); });
  OnGotFocus(CboKgrp, [this] { CboKgrp_GotFocus(); });
  OnLostFocus(CboKgrp, [this] { CboKgrp_LostFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
}

// The open steps form a chain in which the first failure skips the rest. The company must be read
// before the country is settled, because its switch decides whether the parameter holds a country
// at all.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00101_ResetControls();
  status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) SYS_FRTG_Open(1, status);
  if (status == 0) MOF_DATA_Open(2, status);
  if (status == 0) YAF_GRPP_Open(3, status);
  if (status == 0) READFRTG_ReadCompany(1, status);
  if (status == 0) {
    if (!CountriesUsed()) {
      // Two blanks keep the country's place in the group keys and in the parameter for the next
      // program.
      countryCode = "  ";
      SetBackColor(LblKoden, kPaleGrey);
      SetBackColor(LblLnamn, kPaleGrey);
    } else {
      countryCode = Fit(LinkArea().parameter.left(2), 2);
      LblKoden->setText(countryCode);
      // A country code that cannot be read ends the program like a file that fails to open.
      READMOFS_ReadCode(2, "VK", countryCode, status);
      if (status == 0) LblLnamn->setText(Fit(MofData().name, 20));
    }
  }
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  short number = 0;
  VEK00101_FillGroupList(countryCode, number);
  if (number == 0) {
    AUTOMORE_ShowMessage(U("För VAL av KUNDGRUPPER finns INGA registrerade!") + Frame().paragraphBreak +
                             U("Skall REGISTRERAS via YAF-V01 programmet!"),
                         2);
    CmdExit_Click();
    return;
  }
  // Entries count from 0: with 8 groups the last index is 7.
  lastIndex = number - 1;
  currentIndex = 0;
  Enable(CboKgrp, color::kWhite);
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  CboKgrp->setFocus();
}

void MASTER::VEK00101_ResetControls() {
  Disable(CmdUpp, color::kGrey);
  Disable(CmdNer, color::kGrey);
  Disable(CmdKlar, color::kGrey);
  Disable(CboKgrp, kPaleGrey);
  CboKgrp->clear();
  CboKgrp->setEditText(QString());
  firstIndex = 0;
}

// Group keys are company (3), country (2) and group. The search starts at the prefix followed by
// three blanks and runs in key order, so the first key with another prefix ends the list. For
// company "001" and country "SE" the prefix is "001SE" and the start key "001SE   ".
void MASTER::VEK00101_FillGroupList(const QString& country, short& number) {
  const QString prefix = Fit(SysFrtg().companyCode, 3) + Fit(country, 2);
  number = 0;
  searchKey = prefix + "   ";
  for (;;) {
    short found = 1;
    BTRSUBIO_ReadNext(searchKey, 3, 1, found);
    if (found != 0 || !CallBlock().key.startsWith(prefix)) break;
    // The next read starts from the key just found; without this step the loop would find the same
    // group again.
    searchKey = CallBlock().key;
    // Moves the record just read into YafGrpp(), which the next line shows.
    YAF_GRPP_Unpack();
    CboKgrp->addItem(YafGrpp().groupCode + " " + YafGrpp().groupName);
    ++number;
  }
  // Running out of groups is the normal end; the caller judges by number alone.
  status = 0;
}

// Each entry into the box starts a new choice: text, list position and chosenGroup are cleared.
// The lock is held while the text is emptied, so that this does not count as typing.
void MASTER::CboKgrp_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("GRUPP");
  currentIndex = 0;
  Enable(CmdExit, color::kLightYellow);
  Enable(CmdUpp, kLightGrey);
  Enable(CmdNer, kLightGrey);
  f.focusTextLock = 1;
  touch::SetBoxText(CboKgrp, QString());
  f.focusTextLock = 0;
  chosenGroup = "   ";
  SetBackColor(CboKgrp, color::kYellow);
}

void MASTER::CboKgrp_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  // While a group is being read the box is disabled and keeps its light yellow.
  if (CboKgrp->isEnabled()) SetBackColor(CboKgrp, color::kWhite);
}

// Takes the group from the first three characters of the box, which by now holds code, blank and
// name. It also enables the box again, which a successful read left disabled.
void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  Frame().savedStatusText = U("Tryck [NÄSTA] för ANROP av NÄSTA program!");
  GOTFOCUS_ApplyHint();
  Enable(CboKgrp, color::kWhite);
  chosenGroup = Fit(UpperCase(CboKgrp->currentText().left(3)), 3);
  LblGrupp->setText(chosenGroup);
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  // The hint follows CmdExit_Click: back to the country selection when countries are used,
  // otherwise to the menu.
  if (CountriesUsed()) GOTFOCUS_ShowReturnHint("LANDSKOD");
  else GOTFOCUS_ShowMenuHint("VEK");
}

void MASTER::CmdUpp_Click() {
  Disable(CmdKlar, color::kGrey);
  // Stops at the first entry; CmdNer_Click stops at the last in the same way.
  currentIndex = qMax(firstIndex, currentIndex - 1);
  VEK00101_ShowListEntry(currentIndex);
}

void MASTER::CmdNer_Click() {
  Disable(CmdKlar, color::kGrey);
  currentIndex = qMin(lastIndex, currentIndex + 1);
  VEK00101_ShowListEntry(currentIndex);
}

void MASTER::VEK00101_ShowListEntry(int index) {
  FrameState& f = Frame();
  CboKgrp->setCurrentIndex(index);
  const QString text = UpperCase(CboKgrp->currentText());
  LblGrupp->setText(text.left(3));
  // Written back without the lock: the group is checked and read again as if typed.
  touch::SetBoxText(CboKgrp, text);
  // Cuts the entry down to the group code and reads it from the file, so YafGrpp() holds the group
  // that is shown.
  CboKgrp_Change();
  f.focusTextLock = 0;
  Enable(CmdKlar, kLightGreen);
  CmdKlar->setFocus();
}

void MASTER::CboKgrp_Change() {
  if (Frame().focusTextLock == 1) return;
  VEK00101_CheckTypedCode(CboKgrp->currentText().left(Company().customerGroupLength));
}

// Nothing is read until the code has its full length: with a length of 3, "A1" waits and "A10" is
// read at once.
void MASTER::VEK00101_CheckTypedCode(const QString& enteredCode) {
  short checked = 0;
  TESTAANR_CheckAlphanumeric(enteredCode, checked);
  if (checked == 0 && enteredCode.size() == Company().customerGroupLength) VEK00101_CheckGroupCode();
}

// Enter reads the group again even if the text has not changed. Too short a text gets a message
// with the required length.
void MASTER::CboKgrp_KeyPress(int keyAscii) {
  if (keyAscii != 13) return;
  if (CboKgrp->currentText().size() < Company().customerGroupLength) {
    MESSAGES_ShowMaxLengthMessage(QString::number(Company().customerGroupLength));
    return;
  }
  VEK00101_CheckGroupCode();
}

void MASTER::VEK00101_CheckGroupCode() {
  chosenGroup = UpperCase(CboKgrp->currentText().left(Company().customerGroupLength));
  short found = 1;
  VEK00101_ReadGroup(countryCode, chosenGroup, found);
  if (found != 0) {
    Enable(CboKgrp, color::kWhite);
    // Must come before setFocus: CboKgrp_GotFocus would otherwise return early and leave the
    // refused group in chosenGroup.
    Frame().focusTextLock = 0;
    CboKgrp->setFocus();
    return;
  }
  Enable(CmdKlar, kLightGreen);
  // The box is still disabled here; CmdKlar_GotFocus enables it, and does so only with the lock at
  // 0.
  Frame().focusTextLock = 0;
  CmdKlar->setFocus();
}

// Result is 0 with the group unpacked and shown, or 1 with the box emptied. On both ways out the
// box stays disabled and the lock stays on for the caller to undo.
void MASTER::VEK00101_ReadGroup(const QString& country, const QString& groupCode, short& result) {
  Frame().focusTextLock = 1;
  Disable(CboKgrp, color::kLightYellow);
  searchKey = Fit(SysFrtg().companyCode, 3) + Fit(country, 2) + groupCode;
  BTRSUBIO_Read(searchKey, 3, 0, 0, result);
  if (result != 0) {
    const short engine = CallBlock().operation;
    // These two codes are reported as a missing group. Other failures get no message here but are
    // refused all the same.
    if (engine == 4 || engine == 9) BTRWRARD_ReportKeyMissing("GRUPP");
    touch::SetBoxText(CboKgrp, QString());
    result = 1;
    return;
  }
  YAF_GRPP_Unpack();
  touch::SetBoxText(CboKgrp, YafGrpp().groupCode + " " + YafGrpp().groupName);
}

void MASTER::CmdKlar_Click() { VEK00101_StartNextProgram(); }

void MASTER::VEK00101_StartNextProgram() {
  AUTOLOAD_BeginBusy();
  for (QPushButton* b : {CmdKlar, CmdExit, CmdUpp, CmdNer}) Disable(b, color::kGrey);
  Disable(CboKgrp, kPaleGrey);
  LinkAreaRecord& r = LinkArea();
  // Country in places 1 and 2, group in 3 to 5, then blanks up to 60: "SE" and "A10" give "SEA10".
  // With a blank country the group still starts at place 3.
  r.parameter = Fit(Fit(countryCode, 2) + Fit(chosenGroup, 3), 60);
  r.extraParameter.clear();
  r.programToStart = "VEK00102";
  r.systemCode = "VEK";
  // The channels are closed before the next program is started.
  BTRWRARD_CloseAll();
  short started = 0;
  PROGLOAD_StartProgram(started);
  AUTOLOAD_EndAfterStart(started);
}

// With countries in use this goes one step back and starts the country selection with a blank
// parameter, so the old choice is not carried along. Otherwise there is no earlier step, and the
// menu is called with return code "U".
void MASTER::CmdExit_Click() {
  for (QPushButton* b : {CmdKlar, CmdExit, CmdUpp, CmdNer}) Disable(b, color::kGrey);
  Disable(CboKgrp, kPaleGrey);
  BTRWRARD_CloseAll();
  FrameState& f = Frame();
  f.focusTextLock = 1;
  LinkAreaRecord& r = LinkArea();
  r.systemCode = "VEK";
  if (!CountriesUsed()) {
    r.returnCode = "U";
    PROGLOAD_ForceReturnToMenu();
    return;
  }
  r.parameter = QString(60, QChar(' '));
  r.extraParameter.clear();
  r.programToStart = "VEK00100";
  short started = 0;
  PROGLOAD_StartProgram(started);
  AUTOLOAD_EndAfterStart(started);
}

}  // namespace vek::VEK00101
