/*
 * Lets the user set the two J/N barcode switches of the company record, one for truck computers
 * and one for work computers. Focus drives the form: entering a code field makes it the target of
 * [Ja] and [Nej], and an accepted code moves the focus on, from the truck field to the work field
 * to [OK]. [OK] reads the record again, puts in the two codes and writes it back.
 * Frame().focusTextLock at 1 makes the focus handlers return at once, except that of the lost
 * focus of none but [OK], which obeys it too.
 */
#include "programs/VEK00000/EXTRA1.h"

#include <QEvent>
#include <QFont>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/Colors.h"
#include "frame/FormControls.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNEJA.h"
#include "platform/FixedText.h"
#include "shared/PILOADER.h"

namespace vek::VEK00000 {
namespace {

constexpr quint32 kLightGreen = 0xC0FFC0;
// Red is in the lowest byte (0xBBGGRR); read as 0xRRGGBB this value would be a light blue.
constexpr quint32 kLightRed = 0xC0C0FF;

QString U(const char* text) { return QString::fromUtf8(text); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width) {
  return NewLabel(parent, name, text, QFont("Arial", 10, QFont::Bold), left, top, width, 330);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left) {
  return NewButton(parent, name, caption, QFont("Arial", 14, QFont::Bold), left, 3060, 2220, 780);
}

// One character, set only by [Ja] and [Nej]: a typed key never reaches the field.
QLineEdit* MakeCodeField(QWidget* parent, const char* name, int top) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setReadOnly(true);
  t->setMaxLength(1);
  t->setAlignment(Qt::AlignCenter);
  t->setFont(QFont("Arial", 14, QFont::Bold));
  // Positions are in twips, 1440 to the inch: 450 is 30 pixels at 96 dpi.
  SetTwipsGeometry(t, 2025, top, 450, 450);
  return t;
}

}  // namespace

EXTRA1::EXTRA1() : ExtraForm("VEK000FK", 10620, 4440) {
  Label33 = new QLabel(U("Vård FöretagsKoder!"), this);
  Label33->setObjectName("Label33");
  Label33->setFont(QFont("Arial", 16, QFont::Bold));
  Label33->setAlignment(Qt::AlignCenter);
  SetTwipsGeometry(Label33, 0, 90, 10530, 500);

  MakeLabel(this, nullptr, U("Företag:"), 45, 750, 1000);
  LblFtgid = MakeLabel(this, "LblFtgid", QString(), 1100, 750, 600);
  LblFnamn = MakeLabel(this, "LblFnamn", QString(), 1750, 750, 4500);
  MakeLabel(this, "Label1", U("StreckKodsHantering!"), 7470, 750, 2900);
  QLabel* label5 = MakeLabel(this, "Label5",
                             U("Angivna FöretagsKoder styr alla Truck/ArbetsDatorers StreckKodsLäsare!"), 225,
                             1305, 10000);
  label5->setFont(QFont("Arial", 10));
  const QString hint = U("Tryck [J] för StreckKodsLäsning annars tryck [N] för nej!");
  MakeLabel(this, nullptr, "Truckdatorer:", 225, 1860, 1700);
  TxtTkod = MakeCodeField(this, "TxtTkod", 1800);
  MakeLabel(this, nullptr, hint, 2700, 1860, 7500);
  MakeLabel(this, nullptr, "Arbetsdatorer:", 225, 2445, 1700);
  TxtAkod = MakeCodeField(this, "TxtAkod", 2385);
  MakeLabel(this, nullptr, hint, 2700, 2445, 7500);

  // The bottom row has four buttons 2220 wide, 2295 apart, which leaves 75 between them: 1215,
  // 3510, 5805, and CmdExit at 8100.
  CmdJkod = MakeButton(this, "CmdJkod", "Ja", 1215);
  CmdNkod = MakeButton(this, "CmdNkod", "Nej", 3510);
  CmdKlar = MakeButton(this, "CmdKlar", "OK", 5805);
  // CmdExit is not created here; it is only given this form's font and place.
  CmdExit->setFont(QFont("Arial", 14, QFont::Bold));
  SetTwipsGeometry(CmdExit, 8100, 3060, 2220, 780);
  CmdInfo = new QPushButton("!", this);
  CmdInfo->setObjectName("CmdInfo");
  CmdInfo->setFont(QFont("Arial", 14, QFont::Bold));
  SetTwipsGeometry(CmdInfo, 9900, 90, 540, 500);

  connect(CmdJkod, &QPushButton::clicked, this, [this] { CmdJkod_Click(); });
  connect(CmdNkod, &QPushButton::clicked, this, [this] { CmdNkod_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdInfo, &QPushButton::clicked, this, [this] { CmdInfo_Click(); });
  connect(CmdExit, &QPushButton::clicked, this, [this] { CmdExit_Click(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnGotFocus(TxtTkod, [this] { TxtTkod_GotFocus(); });
  OnGotFocus(TxtAkod, [this] { TxtAkod_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdInfo, [this] { CmdInfo_GotFocus(); });
  OnLostFocus(CmdKlar, [this] { CmdKlar_LostFocus(); });
}

void EXTRA1::Form_Load() {
  AUTOPGM1_ShowExtraForm(*this);
  if (!isVisible()) {
    // The form could not be shown (reported): the menu is given back so the user goes on.
    if (MainForm* m = Frame().master) m->setEnabled(true);
    return;
  }
  EXTRA1_ShowCompany();
  const CompanyRecord& r = SysFrtg();
  for (auto [field, value] : {std::pair{TxtTkod, r.barcodeTruck}, std::pair{TxtAkod, r.barcodeWork}}) {
    // The check gets a copy, so showing the form cannot alter the company record. Its status is
    // not looked at: the field shows whatever text the check leaves.
    QString code = value;
    short status = 0;
    TESTNEJA_CheckYesNo(code, status);
    field->setText(code);
    SetForeColor(field, Frame().answerForeColor);
    SetBackColor(field, Frame().answerBackColor);
  }
  // Must come before setFocus below, as Qt gives no focus to a disabled button.
  EXTRA1_EnableClose();
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  // This also opens the code fields, which EXTRA1_ShowCompany locked: CmdExit_GotFocus unlocks
  // them, provided focusTextLock is 0 by now.
  CmdExit->setFocus();
}

void EXTRA1::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  Frame().savedStatusText = U("Tryck [STÄNG] för AVSLUTA aktuellt VÅRD-program!");
  GOTFOCUS_ApplyHint();
  EXTRA1_UnlockCodeFields();
}

void EXTRA1::TxtTkod_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  Frame().savedStatusText = U("Tryck [J] eller [N] för STRECK-koder TRUCK-datorer!");
  GOTFOCUS_ApplyHint();
  // Remembers the target, since pressing [Ja] or [Nej] can take the focus away from the field.
  codeInWork_ = 1;
  // [OK] comes back only when EXTRA1_CheckWorkCode accepts a code, so a changed truck code leads
  // through the work field again.
  CmdKlar->setEnabled(false);
  SetBackColor(CmdKlar, color::kGrey);
  CmdJkod->setEnabled(true);
  SetBackColor(CmdJkod, kLightGreen);
  CmdNkod->setEnabled(true);
  SetBackColor(CmdNkod, kLightRed);
  SetForeColor(TxtTkod, color::kBlack);
  SetBackColor(TxtTkod, color::kYellow);
}

// Can also be entered directly, without the truck field first; the truck code shown then stands as
// it is.
void EXTRA1::TxtAkod_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  Frame().savedStatusText = U("Tryck [J] eller [N] för STRECK-koder ARBETS-datorer!");
  GOTFOCUS_ApplyHint();
  codeInWork_ = 2;
  CmdKlar->setEnabled(false);
  SetBackColor(CmdKlar, color::kGrey);
  CmdJkod->setEnabled(true);
  SetBackColor(CmdJkod, kLightGreen);
  CmdNkod->setEnabled(true);
  SetBackColor(CmdNkod, kLightRed);
  SetForeColor(TxtAkod, color::kBlack);
  SetBackColor(TxtAkod, color::kYellow);
}

// Fills the field last entered and checks it at once; with codeInWork_ neither 1 nor 2 nothing
// happens.
void EXTRA1::SetCode(const QString& value) {
  if (codeInWork_ == 1) {
    TxtTkod->setText(value);
    EXTRA1_CheckTruckCode();
  } else if (codeInWork_ == 2) {
    TxtAkod->setText(value);
    EXTRA1_CheckWorkCode();
  }
}

void EXTRA1::CmdJkod_Click() { SetCode("J"); }
void EXTRA1::CmdNkod_Click() { SetCode("N"); }

void EXTRA1::EXTRA1_CheckTruckCode() {
  QString code = TxtTkod->text();
  TESTNEJA_CheckYesNo(code, status_);
  if (status_ != 0) {
    FrameState& f = Frame();
    f.focusTextLock = 1;
    TxtTkod->clear();
    // The lock must be off again before setFocus, or TxtTkod_GotFocus would return without setting
    // the hint, the colours and the buttons.
    f.focusTextLock = 0;
    TxtTkod->setFocus();
    return;
  }
  SetForeColor(TxtTkod, Frame().answerForeColor);
  SetBackColor(TxtTkod, Frame().answerBackColor);
  // Enabled first, because a disabled field cannot take the focus. The white lasts only until
  // TxtAkod_GotFocus paints it yellow.
  TxtAkod->setEnabled(true);
  SetBackColor(TxtAkod, color::kWhite);
  TxtAkod->setFocus();
}

void EXTRA1::EXTRA1_CheckWorkCode() {
  QString code = TxtAkod->text();
  TESTNEJA_CheckYesNo(code, status_);
  if (status_ != 0) {
    FrameState& f = Frame();
    f.focusTextLock = 1;
    TxtAkod->clear();
    f.focusTextLock = 0;
    TxtAkod->setFocus();
    return;
  }
  SetForeColor(TxtAkod, Frame().answerForeColor);
  SetBackColor(TxtAkod, Frame().answerBackColor);
  CmdKlar->setEnabled(true);
  SetBackColor(CmdKlar, kLightGreen);
  // Runs CmdKlar_GotFocus, which turns [Ja], [Nej] and [STÄNG] off.
  CmdKlar->setFocus();
}

void EXTRA1::CmdKlar_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  f.okFocusFlag = 1;
  f.savedStatusText = U("Tryck [OK] för FÖRA angivna KODER till FÖRETAGS-identieten!");
  GOTFOCUS_ApplyHint();
  // The code fields stay open while [OK] has the focus, so the user can go back and change a code
  // instead of saving.
  EXTRA1_UnlockCodeFields();
  for (QPushButton* b : {CmdNkod, CmdJkod, CmdExit}) {
    b->setEnabled(false);
    SetBackColor(b, color::kGrey);
  }
}

void EXTRA1::CmdKlar_LostFocus() {
  // Leaving [OK] without saving: the codes are chosen again before [OK] is offered.
  if (Frame().focusTextLock == 1) return;
  // Qt reports the lost focus before the gained one, so a code field entered next turns [Ja] and
  // [Nej] on again after this.
  EXTRA1_DisableButtons();
}

void EXTRA1::CmdKlar_Click() { VEK00000_SaveBarcodeSwitches(); }

void EXTRA1::VEK00000_SaveBarcodeSwitches() {
  AUTOLOAD_BeginBusy();
  // With fields and buttons off, no code can change and [OK] cannot be pressed again while the
  // record is read and written.
  EXTRA1_LockCodeFields();
  EXTRA1_DisableButtons();
  const QString key = Fit(LinkArea().companyCode, 3);
  BTRSUBIO_Read(key, 2, 1, 1, status_);
  if (status_ == 0) {
    // The record as stored now: only the two switches change.
    SYS_FRTG_Unpack();
    // Has to stand between unpacking and packing: taken earlier, the codes would be replaced by
    // the stored ones; later, they would miss the write.
    EXTRA1_TakeCodes();
    SYS_FRTG_Pack();
    BTRSUBIO_Write(key, 2, 2, 1, status_);
    if (status_ != 1) {
      SYS_FRTG_Unpack();
    } else {
      // A refused update leaves the lock of the read: let it go, or every other program
      // that writes the company record (invoice numbering) waits until the menu ends.
      short unlocked = 0;
      BTRSUBIO_Unlock(key, 2, unlocked);
    }
  }
  // Reached whether the read or write succeeded or not, so the user can close the form either way.
  // The focus on CmdExit then unlocks the code fields for another try.
  EXTRA1_EnableClose();
  Frame().focusTextLock = 0;
  CmdExit->setFocus();
}

// Changes only the hint; codeInWork_ keeps the field chosen before.
void EXTRA1::CmdInfo_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  Frame().savedStatusText = U("Tryck [!] för INFORMATION om VKE000FK-programmet!");
  GOTFOCUS_ApplyHint();
}

void EXTRA1::CmdInfo_Click() {
  // PILOADER_ShowProgramInfo is given no argument, so the text has to be in Frame() before the
  // call.
  Frame().lastMessageText =
      U("VKE000FK-programmet\r\n\r\n"
        "Detta FORMULÄR för VÅRD av FÖRETAGETS gällande KODER till STRECKKODS-läsare!\r\n\r\n"
        "Ange J för AVLÄSNING via STRECKKOD eller N för MANUELL registrering!\r\n\r\n"
        "Tyck på OK-knappen för att tilldela FÖRETAGS-koderna!");
  PILOADER_ShowProgramInfo();
}

void EXTRA1::CmdExit_Click() {
  FrameState& f = Frame();
  if (MainForm* m = f.master) {
    m->setEnabled(true);
    m->CmdExit->setEnabled(true);
    SetBackColor(m->CmdExit, color::kLightYellow);
  }
  // The lock is shared through Frame(), so it is left at 0 for the menu.
  f.focusTextLock = 0;
  EXTRA1_DisableButtons();
  Form_Unload();
  // The menu is activated only after this form is unloaded; its CmdExit was enabled above so that
  // it can take the focus.
  if (MainForm* m = f.master) {
    m->activateWindow();
    m->CmdExit->setFocus();
  }
}

void EXTRA1::EXTRA1_ShowCompany() {
  const CompanyRecord& r = SysFrtg();
  LblFtgid->setText(r.companyCode);
  LblFnamn->setText(r.companyName);
  // Turns off [STÄNG] as well, so EXTRA1_EnableClose has to come after it.
  EXTRA1_DisableButtons();
  EXTRA1_LockCodeFields();
  EXTRA1_EnableClose();
}

void EXTRA1::EXTRA1_TakeCodes() {
  // Only J or N reaches the record; anything else keeps what is stored.
  CompanyRecord& r = SysFrtg();
  // With "N" in the truck field and the work field empty, only barcodeTruck changes.
  for (auto [field, text] : {std::pair{&r.barcodeTruck, TxtTkod->text()}, std::pair{&r.barcodeWork, TxtAkod->text()}})
    if (text == "J" || text == "N") *field = text;
}

void EXTRA1::EXTRA1_LockCodeFields() {
  TxtTkod->setEnabled(false);
  TxtAkod->setEnabled(false);
}

void EXTRA1::EXTRA1_UnlockCodeFields() {
  TxtTkod->setEnabled(true);
  TxtAkod->setEnabled(true);
}

// Includes CmdExit: a caller that leaves the form open needs EXTRA1_EnableClose afterwards to
// offer closing again.
void EXTRA1::EXTRA1_DisableButtons() {
  for (QPushButton* b : {CmdKlar, CmdNkod, CmdJkod, CmdExit}) {
    b->setEnabled(false);
    SetBackColor(b, color::kGrey);
  }
}

void EXTRA1::EXTRA1_EnableClose() {
  CmdExit->setEnabled(true);
  SetBackColor(CmdExit, color::kLightYellow);
}

}  // namespace vek::VEK00000
