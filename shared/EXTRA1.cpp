/*
 * Runs an on-screen keyboard that edits one text and hands it back to the main form. Form_Load
 * copies the main form's text in and gives the field the focus; the key handlers go through
 * AddCharacter, and CmdSpara_Click writes the text back before it closes through CmdExit_Click.
 * The focus handlers share Frame().focusTextLock with the rest of the program: while it is 1 they
 * return at once, so code that sets text or moves the focus itself must hold it.
 */
#include "shared/EXTRA1.h"

#include <QEvent>
#include <QFont>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FormControls.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/MainForm.h"
#include "frame/SPARTBLT.h"
#include "shared/PILOADER.h"

namespace vek {
namespace {

constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kPadGrey = 0xE0E0E0;
constexpr quint32 kFieldGrey = 0xD3D3D3;

QString U(const char* text) { return QString::fromUtf8(text); }

// Key n of the letter row adds the n-th character (1-based); the last one is a blank.
const QString& Letters() {
  static const QString letters = U("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ ");
  return letters;
}

void SetButton(QPushButton* b, bool enabled, quint32 colour) {
  b->setEnabled(enabled);
  SetBackColor(b, colour);
}

// The hint routine takes no text, so the text has to be in the frame state before the call.
void SetStatus(const QString& text) {
  Frame().savedStatusText = text;
  GOTFOCUS_ApplyHint();
}

QPushButton* MakeKey(QWidget* parent, const QString& name, const QString& caption, int left, int top) {
  QPushButton* b = NewButton(parent, nullptr, caption, QFont("Arial", 14, QFont::Bold), left, top, 690, 600);
  b->setObjectName(name);
  return b;
}

}  // namespace

EXTRA1::EXTRA1() : ExtraForm("VEK000LI", 11400, 7200) {
  QLabel* title = NewLabel(this, "Label1", U("Registrera LeveransIdentitet!"), QFont("Arial", 16, QFont::Bold),
                           120, 90, 8000, 500);
  title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  NewLabel(this, "Label2", U("Ange en LeveransIdentitet för LeveransSpecifikationen och FöljeSedlarna!"),
           QFont("Arial", 10), 120, 650, 10000, 330);
  NewLabel(this, "Label3", "Leveransidentitet:", QFont("Arial", 10, QFont::Bold), 120, 1150, 2000, 330);
  TxtLevid = new QLineEdit(this);
  TxtLevid->setObjectName("TxtLevid");
  TxtLevid->setMaxLength(kMaxIdentity);
  TxtLevid->setFont(QFont("Courier New", 16, QFont::Bold));
  SetTwipsGeometry(TxtLevid, 2200, 1080, 5600, 480);
  Image1 = NewLabel(this, "Image1", QString(), QFont("Arial", 10), 9600, 650, 1500, 900);

  // Letters in three rows of ten, digits in a fourth.
  for (int n = 1; n <= 30; ++n) {
    // Key 14 (N) gets row 1 and column 3, so it lies at left 120 + 3 * 750 = 2370 and top 1800 +
    // 660 = 2460. Keys are 690 by 600, which leaves a gap of 60 both ways.
    const int row = (n - 1) / 10;
    const int col = (n - 1) % 10;
    // The blank would give a key without a visible caption, so key 30 shows an underscore but
    // still adds a blank.
    const QString caption = n == 30 ? QString("_") : QString(Letters().at(n - 1));
    CmdBok[n] = MakeKey(this, QString("CmdBok_%1").arg(n), caption, 120 + col * 750, 1800 + row * 660);
    // The number is captured by value; a reference to the loop variable would be dead by the time
    // the key is pressed.
    connect(CmdBok[n], &QPushButton::clicked, this, [this, n] { CmdBok_Click(n); });
  }
  for (int i = 0; i < 10; ++i) {
    CmdNmr[i] = MakeKey(this, QString("CmdNmr_%1").arg(i), QString::number(i), 120 + i * 750, 3780);
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  const QFont big("Arial", 14, QFont::Bold);
  CmdSudda = NewButton(this, "CmdSudda", "Rensa", big, 7800, 1800, 1500, 600);
  CmdSpara = NewButton(this, "CmdSpara", "Klart", big, 7800, 2460, 1500, 600);
  // This button comes with the base form and is only restyled and moved here, level with the digit
  // row.
  CmdExit->setFont(big);
  SetTwipsGeometry(CmdExit, 7800, 3780, 1500, 600);
  CmdInfo = NewButton(this, "CmdInfo", "!", big, 10500, 90, 540, 500);
  // Two lines high: the split word breaks the line after "KlartKnapp-".
  NewLabel(this, "Label4", U("Endast tryck på KlartKnapp- en sparar angiven uppgift som LeveransIdentitet!"),
           QFont("Arial", 10), 120, 4600, 10000, 480);

  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdExit, &QPushButton::clicked, this, [this] { CmdExit_Click(); });
  connect(CmdInfo, &QPushButton::clicked, this, [this] { CmdInfo_Click(); });
  OnGotFocus(TxtLevid, [this] { TxtLevid_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnGotFocus(CmdInfo, [this] { CmdInfo_GotFocus(); });
}

void EXTRA1::SetIdentityLocked(const QString& text) {
  FrameState& f = Frame();
  // The earlier value is put back instead of a plain 0, so a caller that already holds the lock
  // still holds it afterwards.
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  TxtLevid->setText(text);
  f.focusTextLock = lock;
}

void EXTRA1::Form_Load() {
  AUTOPGM1_ShowExtraForm(*this);
  if (!isVisible()) {
    // Reported already. Left disabled, the main form would offer nothing at all: it is given
    // back with [Nästa], as [STÄNG] would.
    CmdExit_Click();
    return;
  }
  // Loading disables the field, so it has to be enabled again afterwards. The lock is released
  // before the focus is set; otherwise the focus handler would return without preparing the keys.
  LoadIdentityForm();
  TxtLevid->setEnabled(true);
  SetBackColor(TxtLevid, color::kWhite);
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  // Setting the focus on a field that already has it sends no focus event, so the handler is
  // called directly in that case.
  if (TxtLevid->hasFocus()) TxtLevid_GotFocus();
  else TxtLevid->setFocus();
}

void EXTRA1::ResetIdentityForm() {
  TxtLevid->setEnabled(false);
  SetBackColor(TxtLevid, kFieldGrey);
  for (int n = 1; n <= 30; ++n) SetButton(CmdBok[n], true, kPadGrey);
  for (QPushButton* b : CmdNmr) SetButton(b, true, kPadGrey);
  SetButton(CmdSpara, false, color::kGrey);
  SetButton(CmdSudda, false, color::kGrey);
}

void EXTRA1::LoadIdentityForm() {
  ResetIdentityForm();
  // Without such a field on the main form the identity starts empty.
  const QLineEdit* shown = MainControl<QLineEdit>("TxtLevid");
  SetIdentityLocked(shown ? shown->text() : QString());
}

void EXTRA1::TxtLevid_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [IDENTITET] för LEVERANS enligt TANGENT-knapparna!"));
  QString identity = TxtLevid->text();
  int length = 0;
  SPARTBLT_TrimRight(identity, length);
  SetIdentityLocked(identity);
  // The field cuts a longer text to its maximum of 25 characters, so the cursor position is taken
  // from the field and not from the local string.
  TxtLevid->setCursorPosition(TxtLevid->text().size());
  for (int n = 1; n <= 30; ++n) SetButton(CmdBok[n], true, kPadGrey);
  for (QPushButton* b : CmdNmr) SetButton(b, true, kPadGrey);
  if (!identity.isEmpty()) {
    SetButton(CmdSpara, true, kLightGreen);
    SetButton(CmdSudda, true, kLightRed);
  }
  SetBackColor(TxtLevid, color::kYellow);
}

void EXTRA1::AddCharacter(QChar c) {
  SetButton(CmdSpara, true, kLightGreen);
  SetButton(CmdSudda, true, kLightRed);
  SetBackColor(TxtLevid, color::kYellow);
  const QString text = TxtLevid->text();
  // The buttons are switched on before this test, so a key pressed on a full field still leaves
  // [Klart] and [Rensa] usable. The key that brings the text from 24 to 25 characters moves the
  // focus to [Klart].
  if (text.size() >= kMaxIdentity) return;  // a full field takes nothing more
  SetIdentityLocked(text + c);
  if (TxtLevid->text().size() == kMaxIdentity) CmdSpara->setFocus();
}

void EXTRA1::CmdBok_Click(int index) {
  // Letters() holds 30 characters at positions 0 to 29, so an index outside 1 to 30 would read
  // past its ends.
  if (index < 1 || index > 30) return;
  AddCharacter(Letters().at(index - 1));
}

void EXTRA1::CmdNmr_Click(int index) {
  if (index < 0 || index > 9) return;
  AddCharacter(QChar('0' + index));
}

void EXTRA1::CmdSudda_Click() {
  QString identity = TxtLevid->text();
  int length = 0;
  // Trailing blanks go before the last character does: "AB 1" becomes "AB ", and the next press
  // leaves "A", taking the blank and the B together.
  SPARTBLT_TrimRight(identity, length);
  const bool removed = !identity.isEmpty();
  if (removed) identity.chop(1);
  SetIdentityLocked(identity);
  if (removed && identity.isEmpty()) {
    SetButton(CmdSpara, false, color::kGrey);
    SetButton(CmdSudda, false, color::kGrey);
  }
}

void EXTRA1::CmdSpara_Click() {
  // Switched off first, so the identity cannot be saved a second time while the form closes.
  SetButton(CmdSpara, false, color::kGrey);
  TxtLevid->setEnabled(false);
  SetBackColor(TxtLevid, kFieldGrey);
  FrameState& f = Frame();
  const short lock = f.focusTextLock;
  // Held while the main form's field is filled, then put back; closing sets the lock anew.
  f.focusTextLock = 1;
  if (QLineEdit* target = MainControl<QLineEdit>("TxtLevid")) target->setText(TxtLevid->text());
  f.focusTextLock = lock;
  CmdExit_Click();
}

void EXTRA1::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [STÄNG] för AVSLUTA aktuell REGISTRERINGS-uppgift!"));
  TxtLevid->setEnabled(true);
  SetBackColor(TxtLevid, color::kWhite);
}

void EXTRA1::CmdExit_Click() {
  FrameState& f = Frame();
  MainForm* m = f.master;
  // The main form must be enabled before its button can take the focus at the end, since Qt gives
  // no focus to a widget whose parent is disabled.
  if (m) m->setEnabled(true);
  // Disabling a focused field makes Qt move the focus on, which could start a focus handler in the
  // middle of the reset; the lock keeps those handlers quiet. It ends at 0 whatever it was before.
  f.focusTextLock = 1;
  ResetIdentityForm();
  QPushButton* next = MainControl<QPushButton>("CmdKlar");
  if (next) {
    next->setEnabled(true);
    SetBackColor(next, kLightGreen);
  }
  f.focusTextLock = 0;
  Form_Unload();
  if (m) {
    m->activateWindow();
    AUTOMORE_DoEvents();
  }
  // Comes last, after this form is unloaded and the main window activated, so that the focus stays
  // on the button.
  if (next) next->setFocus();
}

void EXTRA1::CmdInfo_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [!] för INFORMATION om VEK001LI-programmet!"));
}

void EXTRA1::CmdInfo_Click() {
  Frame().lastMessageText =
      U("VKE000LI-programmet\r\n\r\n"
        "Detta FORMULÄR för REGISTRERING av IDENTITET för LEVERANS via SPECIFIKATION\r\n"
        "och FÖLJESEDLAR via TRUCK-datorn!\r\n\r\n"
        "Tyck på Klart-knappen för att tilldela LEVERANS-identiteten!");
  PILOADER_ShowProgramInfo();
}

}  // namespace vek
