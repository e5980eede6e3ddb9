/*
 * Lets the user pick one country code, by typing it or by stepping through the list with the arrow
 * buttons, and starts the next program with it. Form_Load opens the files, fills the box and
 * proposes the company's own code. A typed code goes through CboLkod_Change and a file look-up, a
 * stepped one straight to VEK00100_ShowListEntry; both end by giving CmdKlar the focus, and its
 * focus handler takes the code from the box into chosenCode. Frame().focusTextLock at 1 silences
 * the focus and change handlers, so it must be back at 0 before that focus move.
 */
#include "programs/VEK00100/MASTER.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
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
#include "frame/TESTALFA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "programs/VEK00100/MOFKODER.h"
#include "records/MOF/MOF_DATA.h"
#include "shared/TouchForm.h"

namespace vek::VEK00100 {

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

}  // namespace

MASTER::MASTER() : MainForm("VEK00100", 9600, 7200) {
  RubText = MakeLabel(this, "RubText", U(" Selektera LandsKoden!"), 180, 120, 6000, 450);
  RubText->setFont(QFont("Arial", 18, QFont::Bold));
  Label24 = MakeLabel(this, "Label24", U("Företag:"), 180, 720, 1200, 350);
  LblFtgid = MakeLabel(this, "LblFtgid", QString(), 1400, 720, 600, 350);
  LblFnamn = MakeLabel(this, "LblFnamn", QString(), 2100, 720, 4500, 350);

  Label36 = MakeLabel(this, "Label36", "Landskod:", 180, 1500, 1500, 350);
  CboLkod = new QComboBox(this);
  CboLkod->setObjectName("CboLkod");
  CboLkod->setEditable(true);
  CboLkod->setInsertPolicy(QComboBox::NoInsert);
  CboLkod->setCompleter(nullptr);  // what is typed stays as typed
  CboLkod->setFont(QFont("Courier New", 14, QFont::Bold));
  SetTwipsGeometry(CboLkod, 1800, 1440, 4500, 450);
  // textEdited is emitted for the user's own editing only, not for text set by the program;
  // SetBoxText therefore calls CboLkod_Change itself.
  connect(CboLkod->lineEdit(), &QLineEdit::textEdited, this, [this] { CboLkod_Change(); });

  CmdUpp = MakeButton(this, "CmdUpp", QString(), 6600, 1200, 900, 900);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 6600, 2160, 900, 900);
  CmdNer->setIcon(ArrowIcon(false));
  Label4 = MakeLabel(this, "Label4", "Landskod:", 180, 3300, 1500, 350);
  LblKoden = MakeLabel(this, "LblKoden", QString(), 1800, 3300, 900, 350);
  LblKoden->setFont(QFont("Courier New", 14, QFont::Bold));

  // The top lies 1500 above the inner bottom edge and the button is 900 high, which leaves 600
  // free below it.
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 180, InsideHeightTwips() - 1500, 2220, 900);
  CmdExit->setText("MENYN");
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  OnEnter(CboLkod, [this] { CboLkod_KeyPress(13); });
  OnGotFocus(CboLkod, [this] { CboLkod_GotFocus(); });
  OnLostFocus(CboLkod, [this] { CboLkod_LostFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
}

void MASTER::SetBoxText(const QString& text) {
  // A program's change of the text is a change like typing.
  const bool changed = CboLkod->currentText() != text;
  // The comparison has to come before this write, which makes both texts equal. Unchanged text
  // starts no new look-up.
  touch::SetBoxText(CboLkod, text);
  if (changed) CboLkod_Change();
}

// Each step runs only while status is 0, so the first failure skips the rest and ends the program.
// Channel 1 serves the company register and channel 2 the codes; later calls refer to the files by
// these numbers.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00100_ResetControls();
  status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) SYS_FRTG_Open(1, status);
  if (status == 0) MOF_DATA_Open(2, status);
  if (status == 0) READFRTG_ReadCompany(1, status);
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  short number = 0;
  MOFKODER_FillCodeList(2, 2, number);
  if (number == 0) {
    AUTOMORE_ShowMessage(U("För VAL av LANDSKODER finns INGA registrerade!") + Frame().paragraphBreak +
                             U("Skall REGISTRERAS via MOF-V01 programmet!"),
                         2);
    CmdExit_Click();
    return;
  }
  // Entries count from 0: with 12 codes the last index is 11.
  lastIndex = number - 1;
  // The own currency is the likely choice; a code the file lacks is reported and left out.
  short checked = 0;
  MOFKODER_CheckCurrencyCode(2, 2, SysFrtg().currencyCountry, validatedCode, checked);
  currentIndex = 0;
  Enable(CboLkod, color::kWhite);
  Enable(CmdUpp, kLightGrey);
  Enable(CmdNer, kLightGrey);
  Enable(CmdKlar, kLightGreen);
  // MOFKODER_CheckCurrencyCode leaves the lock at 1. Were it still set at the setFocus below,
  // CmdKlar_GotFocus would return at once and chosenCode would stay two blanks.
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  CmdKlar->setFocus();
}

void MASTER::VEK00100_ResetControls() {
  Disable(CmdUpp, color::kGrey);
  Disable(CmdNer, color::kGrey);
  Disable(CmdKlar, color::kGrey);
  Disable(CboLkod, kPaleGrey);
  CboLkod->clear();
  CboLkod->setEditText(QString());
  firstIndex = 0;
}

// Entering the box withdraws the earlier choice: chosenCode is two blanks until CmdKlar gets the
// focus again.
void MASTER::CboLkod_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("LANDSKOD");
  chosenCode = "  ";
  Enable(CmdExit, color::kLightYellow);
  SetBackColor(CboLkod, color::kYellow);
}

void MASTER::CboLkod_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  // A box disabled by a look-up keeps the colour it was given there.
  if (CboLkod->isEnabled()) SetBackColor(CboLkod, color::kWhite);
}

// The one place where a code gets into chosenCode. It reads the first two characters of the box,
// so the box text must be final before CmdKlar gets the focus. The box is enabled here too, so
// that the user can go back and change the code.
void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  Frame().savedStatusText = U("Tryck [NÄSTA] för ANROP av NÄSTA program!");
  GOTFOCUS_ApplyHint();
  Enable(CboLkod, color::kWhite);
  chosenCode = Fit(UpperCase(CboLkod->currentText().left(2)), 2);
  LblKoden->setText(chosenCode);
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowMenuHint("VEK");
}

void MASTER::CmdUpp_Click() {
  Disable(CmdKlar, color::kGrey);
  // The index stops at the ends of the list and does not wrap: at 0 another step up stays at 0.
  currentIndex = qMax(firstIndex, currentIndex - 1);
  VEK00100_ShowListEntry(currentIndex);
}

void MASTER::CmdNer_Click() {
  Disable(CmdKlar, color::kGrey);
  currentIndex = qMin(lastIndex, currentIndex + 1);
  VEK00100_ShowListEntry(currentIndex);
}

void MASTER::VEK00100_ShowListEntry(int index) {
  // Chosen from the list: the entry is a code of the file, not looked up again.
  FrameState& f = Frame();
  f.focusTextLock = 1;
  // Sets the box text to the entry's code and name; the lock keeps CboLkod_Change from treating it
  // as typed.
  CboLkod->setCurrentIndex(index);
  const QString text = UpperCase(CboLkod->currentText());
  LblKoden->setText(text.left(2));
  touch::SetBoxText(CboLkod, text);
  Enable(CmdKlar, kLightGreen);
  // Released before the focus moves, since CmdKlar_GotFocus has to run to take the new code.
  f.focusTextLock = 0;
  CmdKlar->setFocus();
}

void MASTER::CboLkod_Change() {
  if (Frame().focusTextLock == 1) return;
  const QString entered = CboLkod->currentText().left(Company().countryCodeLength);
  VEK00100_CheckTypedCode(entered);
}

// Called for each edit, so an unfinished code passes without a message: with a code length of 2,
// "S" does nothing and "SE" is looked up.
void MASTER::VEK00100_CheckTypedCode(const QString& enteredCode) {
  short checked = 0;
  TESTALFA_CheckAlpha(enteredCode, checked);
  // The look-up runs as soon as the last letter of the code is typed.
  if (checked == 0 && enteredCode.size() == Company().countryCodeLength) VEK00100_CheckCountryCode();
}

// Enter on an empty box fills in the company's own country code, which SetBoxText passes on as if
// typed. A code that is too short gets a message with the required length, and the focus stays in
// the box.
void MASTER::CboLkod_KeyPress(int keyAscii) {
  if (keyAscii != 13) return;
  const QString text = CboLkod->currentText();
  if (text.isEmpty()) {
    SetBoxText(SysFrtg().currencyCountry);
    return;
  }
  if (text.size() < Company().countryCodeLength) {
    MESSAGES_ShowMaxLengthMessage(QString::number(Company().countryCodeLength));
    CboLkod->setFocus();
    return;
  }
  VEK00100_CheckCountryCode();
}

void MASTER::VEK00100_CheckCountryCode() {
  // The box may hold a whole list entry, code, blank and name; the code is its first two
  // characters.
  const QString code = UpperCase(CboLkod->currentText().left(2));
  short checked = 1;
  MOFKODER_CheckCurrencyCode(2, 2, code, validatedCode, checked);
  // Undoes what the look-up did to the box and the lock, whatever its result: a disabled widget
  // cannot take the focus.
  Enable(CboLkod, color::kWhite);
  Frame().focusTextLock = 0;
  if (checked != 0) {
    CboLkod->setFocus();
    return;
  }
  Enable(CmdKlar, kLightGreen);
  CmdKlar->setFocus();
}

void MASTER::CmdKlar_Click() { VEK00100_StartNextProgram(); }

void MASTER::VEK00100_StartNextProgram() {
  AUTOLOAD_BeginBusy();
  for (QPushButton* b : {CmdKlar, CmdExit, CmdUpp, CmdNer}) Disable(b, color::kGrey);
  Disable(CboLkod, kPaleGrey);
  LinkAreaRecord& r = LinkArea();
  // The code fills the first two places of the 60-character parameter, where VEK00101 reads it
  // back.
  r.parameter = Fit(chosenCode, 60);
  r.extraParameter.clear();
  r.systemCode = "VEK";
  // A company without customer groups has a group length of 0 and skips the group selection.
  r.programToStart = Company().customerGroupLength > 0 ? "VEK00101" : "VEK00102";
  BTRWRARD_CloseAll();
  short started = 0;
  PROGLOAD_StartProgram(started);
  AUTOLOAD_EndAfterStart(started);
}

// Also the way out for a Form_Load that fails, so it can run when only some of the files are open.
void MASTER::CmdExit_Click() {
  for (QPushButton* b : {CmdKlar, CmdExit, CmdUpp, CmdNer}) Disable(b, color::kGrey);
  Disable(CboLkod, kPaleGrey);
  BTRWRARD_CloseAll();
  LinkArea().returnCode = "U";
  PROGLOAD_ForceReturnToMenu();
}

}  // namespace vek::VEK00100
