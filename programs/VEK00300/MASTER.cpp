/*
 * Lets the operator gather up to five pairs of specification and delivery note and hands them to
 * VEK00301. Loading the form opens three files and fills the specification list; an accepted
 * specification leads to its notes, or straight to note "00" when it has just one, and an accepted
 * note leads to the slot buttons. Storing a slot goes back to a number field for the next pair.
 * The typed box, the list, the pad and the arrows all end in the same two accept routines. They
 * share the chosen numbers, the last unpacked file records and the frame's focus-text lock, which
 * must be released before a field is focused, or its entry handler does nothing.
 */
#include "programs/VEK00300/MASTER.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FormStyle.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/MESSAGES.h"
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNMMR.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "shared/TouchForm.h"

namespace vek::VEK00300 {

namespace {

using namespace touch;

// An empty slot is eight blanks, as wide as a stored pair: six characters of specification and two
// of note. The slot count and the hand-over text both rely on this width.
const QString kBlankSlot(8, QChar(' '));

QString U(const char* text) { return QString::fromUtf8(text); }

// The parent widget owns the new label, so nothing here deletes it. Positions and sizes are in
// twips, not pixels.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  l->setFont(QFont("Arial", 11, QFont::Bold));
  SetTwipsGeometry(l, left, top, width, height);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(QFont("Arial", 14, QFont::Bold));
  SetTwipsGeometry(b, left, top, width, height);
  return b;
}

QString Zeros(QString text, int width) {
  SPARTBLT_PadLeftZeros(text, width);
  return text;
}

// The number must stay first in the entry: the accept and arrow code cuts it back out with
// left(6), or left(2) for a note. A specification entry is 6 + 1 + 8 = 15 characters, a note entry
// 11.
QString SpecEntry(const DeliverySpecHeadRecord& h) { return Fit(h.specNumber, 6) + " " + Fit(h.registrationDate, 8); }
QString NoteEntry(const DeliveryNoteHeadRecord& h) { return Fit(h.noteNumber, 2) + " " + Fit(h.registrationDate, 8); }

}  // namespace

MASTER::MASTER() : MainForm("VEK00300", 12000, 9000) {
  RubText = MakeLabel(this, "RubText", U("Selektera Specifikation/Följesedel!"), 180, 60, 7000, 450);
  RubText->setFont(QFont("Arial", 18, QFont::Bold));
  Label24 = MakeLabel(this, "Label24", U("Företag:"), 180, 600, 1200, 350);
  LblFtgid = MakeLabel(this, "LblFtgid", QString(), 1400, 600, 600, 350);
  LblFnamn = MakeLabel(this, "LblFnamn", QString(), 2100, 600, 4500, 350);
  MakeLabel(this, "Label3", "Specifikation:", 180, 1100, 1900, 350);
  TxtSnmr = MakeText(this, "TxtSnmr", 6, 2100, 1040, 1200);
  MakeLabel(this, "Label4", U("Välj:"), 3400, 1100, 700, 350);
  CboSnmr = MakeList(this, "CboSnmr", 4100, 1040, 3000);
  MakeLabel(this, "Label5", U("Följesedel:"), 180, 1640, 1900, 350);
  TxtFnmr = MakeText(this, "TxtFnmr", 2, 2100, 1580, 600);
  MakeLabel(this, "Label8", U("Välj:"), 3400, 1640, 700, 350);
  CboFnmr = MakeList(this, "CboFnmr", 4100, 1580, 3000);
  LblAntal = MakeLabel(this, "LblAntal", QString(), 4100, 2100, 1000, 350);
  MakeLabel(this, "Label21", "Selekteringar:", 180, 2600, 1900, 350);
  LblIndex = MakeLabel(this, "LblIndex", QString(), 2100, 2600, 600, 350);
  MakeLabel(this, "Label2", "Selekterat   :", 180, 3000, 1900, 350);
  // The slot arrays are used from 1 to 5, so index 0 stays unused here and in the loops below.
  // Rows are 520 twips apart: row 5 starts at 3000 + 4 * 520 = 5080 and its button ends at 5540,
  // just above the hint at 5700.
  for (int i = 1; i <= 5; ++i) {
    const int top = 3000 + (i - 1) * 520;
    // qPrintable points into a temporary that dies at the end of this statement, so the name has
    // to be used inside the call and the pointer must not be kept.
    CmdVal[i] = MakeButton(this, qPrintable(QString("CmdVal_%1").arg(i)), QString("[%1]").arg(i), 2100, top, 700, 460);
    LblVal[i] = MakeLabel(this, qPrintable(QString("LblVal_%1").arg(i)), QString(), 2900, top + 40, 4200, 380);
    LblVal[i]->setFont(QFont("Courier New", 11, QFont::Bold));
    LblVal[i]->setAutoFillBackground(true);
  }
  Label15 = MakeLabel(this, "Label15", U("Tryck [0] till [9] för Specifikation/FöljesedelsNummer!"), 180, 5700, 7000,
                      350);
  Label18 = MakeLabel(this, "Label18",
                      U("Tryck [1] till [5] för SelekteringsValen! (Tryck OK-knappen efter selektering)"), 180, 6050,
                      8000, 350);

  CreateNumberPad(8400, 1040, 900);
  CmdUpp = MakeButton(this, "CmdUpp", QString(), 7300, 1040, 900, 900);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 7300, 2000, 900, 900);
  CmdNer->setIcon(ArrowIcon(false));
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 9300, 4900, 1800, 900);
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa", 7300, 4900, 1800, 900);
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 180, InsideHeightTwips() - 1500, 2220, 900);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 2500, InsideHeightTwips() - 1500, 2220, 900);
  CreateIdleTimer(10200, 6900);
  // [ÅTER] lies over the label's lower part: the count stands at its top, where the old toolkit
  // drew a label's text.
  LblWaits->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // The pad, the arrows, [Klart] and [Rensa] act on the active field and leave it the focus.
  for (int i = 0; i < 10; ++i) {
    CmdNmr[i]->setFocusPolicy(Qt::NoFocus);
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  for (QPushButton* b : {CmdUpp, CmdNer, CmdSpara, CmdSudda}) b->setFocusPolicy(Qt::NoFocus);
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  for (int i = 1; i <= 5; ++i) connect(CmdVal[i], &QPushButton::clicked, this, [this, i] { CmdVal_Click(i); });
  // textEdited comes from the operator's typing, not from setText, so code that fills a box has to
  // call the accept routine itself.
  connect(TxtSnmr, &QLineEdit::textEdited, this, [this] { TxtSnmr_Change(); });
  connect(TxtFnmr, &QLineEdit::textEdited, this, [this] { TxtFnmr_Change(); });
  connect(CboSnmr->lineEdit(), &QLineEdit::textEdited, this, [this] { CboSnmr_Change(); });
  connect(CboFnmr->lineEdit(), &QLineEdit::textEdited, this, [this] { CboFnmr_Change(); });
  // Enter is passed on as character code 13, the one value the KeyPress handlers act on.
  OnEnter(TxtSnmr, [this] { TxtSnmr_KeyPress(13); });
  OnEnter(CboSnmr, [this] { CboSnmr_KeyPress(13); });
  OnEnter(TxtFnmr, [this] { TxtFnmr_KeyPress(13); });
  OnEnter(CboFnmr, [this] { CboFnmr_KeyPress(13); });
  OnLostFocus(TxtSnmr, [this] { RestoreBackColor(TxtSnmr); });
  OnLostFocus(CboSnmr, [this] { RestoreBackColor(CboSnmr); });
  OnLostFocus(TxtFnmr, [this] { RestoreBackColor(TxtFnmr); });
  OnLostFocus(CboFnmr, [this] { RestoreBackColor(CboFnmr); });
  OnGotFocus(TxtSnmr, [this] { TxtSnmr_GotFocus(); });
  OnGotFocus(CboSnmr, [this] { CboSnmr_GotFocus(); });
  OnGotFocus(TxtFnmr, [this] { TxtFnmr_GotFocus(); });
  OnGotFocus(CboFnmr, [this] { CboFnmr_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
}

// Three characters of company code and an "S" start the keys of both files. A specification key is
// then 4 + 6 = 10 characters long and a note key 12.
QString MASTER::CompanyPrefix() const { return Fit(SysFrtg().companyCode, 3) + "S"; }

// While the lock is 1, the GotFocus and Change handlers return at once. The accept routines set it
// before they fill boxes, and each way out of them releases it before the next control gets the
// focus.
void MASTER::Lock(bool on) { Frame().focusTextLock = on ? 1 : 0; }

void MASTER::EnablePad() {
  for (QPushButton* b : CmdNmr) Enable(b, kLightGrey);
}

void MASTER::DisablePad() {
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
}

// Buttons and fields are switched off first, so nothing can be pressed before the files are open.
// Each step runs only if the one before left status at 0; any failure ends in CmdExit_Click, which
// closes the files and returns to the menu. The channels opened here, 2 for specifications and 3
// for notes, are the numbers used in the reads below.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00300_ResetForm();
  status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) SYS_FRTG_Open(1, status);
  if (status == 0) QEM_LSHD_Open(2, status);
  if (status == 0) QEM_FSHD_Open(3, status);
  if (status == 0) READFRTG_ReadCompany(1, status);
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  activateWindow();
  VEK00300_FillSpecList();
}

// The timer interval is in milliseconds, so it ticks once a second, but it first runs when a
// number field is entered.
void MASTER::VEK00300_ResetForm() {
  TidVisa->setInterval(1000);
  for (QWidget* w : std::initializer_list<QWidget*>{CboSnmr, TxtSnmr, CboFnmr, TxtFnmr}) Disable(w, kPaleGrey);
  VEK00300_DisableButtons();
  VEK00300_ClearSlots();
}

void MASTER::VEK00300_ClearSlots() {
  for (int i = 1; i <= 5; ++i) {
    LblVal[i]->clear();
    SetBackColor(LblVal[i], kLightGrey);
    selection[i] = kBlankSlot;
  }
  filledSlots = 0;
  LblIndex->clear();
}

// The common starting point for a change of state: all buttons off and the timer stopped. Callers
// run it first and then enable what the new state allows; called afterwards it would undo their
// work.
void MASTER::VEK00300_DisableButtons() {
  for (QPushButton* b : {CmdKlar, CmdBryt, CmdExit, CmdSudda, CmdSpara, CmdUpp, CmdNer}) Disable(b, color::kGrey);
  DisablePad();
  for (int i = 1; i <= 5; ++i) Disable(CmdVal[i], color::kGrey);
  TidVisa->stop();
}

void MASTER::VEK00300_FillSpecList() {
  const QString prefix = CompanyPrefix();
  int count = 0;
  // Character 254 sorts after any digit, so the search starts behind the company's last
  // specification and the list runs from the highest number down. The loop ends when a read fails
  // or the key belongs to another prefix.
  QString key = prefix + QString(6, QChar(254));
  for (;;) {
    short found = 1;
    BTRSUBIO_ReadNext(key, 2, 2, found);
    if (found > 0 || !CallBlock().key.startsWith(prefix)) break;
    key = CallBlock().key;
    QEM_LSHD_Unpack();
    const DeliverySpecHeadRecord& h = QemLshd();
    // Listed are specifications that are loaded and not yet invoiced, and that are neither
    // contract nor production order deliveries. Anything other than "J", blank included, counts as
    // no.
    if (h.truckLoaded == "J" && h.invoiced != "J" && h.contractDelivery != "J" && h.productionOrderDelivery != "J") {
      CboSnmr->addItem(SpecEntry(h));
      ++count;
      LblAntal->setText(Stripped(QString::number(count)));
    }
  }
  Enable(TxtSnmr, color::kWhite);
  Lock(false);
  // Must be set before the focus moves, because TxtSnmr_GotFocus takes the arrows' upper limit
  // from it.
  specEntries = count;
  if (count > 0) {
    TxtSnmr->setFocus();
    return;
  }
  // Only [MENYN] is left; the box is off before the message so that its return does not enter it.
  Disable(TxtSnmr, kPaleGrey);
  AUTOMORE_ShowMessage(U("För REGISTRERING av SPECIFIKATION finns EJ några SPECIFIKATIONS-nummer!"), 2);
  AUTOLOAD_EndBusy();
  VEK00300_DisableButtons();
  Enable(CmdExit, color::kLightYellow);
}

// Works like the specification list, with the chosen number added to the prefix so that only its
// notes match. AcceptSpec calls it with the lock on; it is released here before the note box gets
// the focus, and AcceptSpec can simply return.
void MASTER::VEK00300_FillNoteList() {
  CboFnmr->clear();
  const QString prefix = CompanyPrefix() + Fit(chosenSpec, 6);
  int count = 0;
  QString key = prefix + QString(2, QChar(254));
  for (;;) {
    short found = 1;
    BTRSUBIO_ReadNext(key, 3, 2, found);
    if (found > 0 || !CallBlock().key.startsWith(prefix)) break;
    key = CallBlock().key;
    QEM_FSHD_Unpack();
    CboFnmr->addItem(NoteEntry(QemFshd()));
    ++count;
    LblAntal->setText(Stripped(QString::number(count)));
  }
  Enable(TxtFnmr, color::kWhite);
  Lock(false);
  noteEntries = count;
  if (count > 0) {
    TxtFnmr->setFocus();
    return;
  }
  Disable(TxtFnmr, kPaleGrey);
  AUTOMORE_ShowMessage(U("För REGISTRERING av SPECIFIKATION finns EJ några FÖLJESEDELS-nummer!"), 2);
  AUTOLOAD_EndBusy();
  VEK00300_DisableButtons();
  Enable(CmdExit, color::kLightYellow);
}

// Entering this box starts a new choice: both chosen numbers and all four entry fields are emptied
// and the arrows go back to the start. Filled slots are kept, so the next pair adds to them.
void MASTER::TxtSnmr_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  f.savedStatusText = U("Tryck [0] eller [1] - [9] för TILLDELNING av SPECIFIKATIONS-nummer!");
  GOTFOCUS_ApplyHint();
  activeField = 1;
  VEK00300_DisableButtons();
  // The one place that offers [Nästa], so VEK00301 is started only with at least one slot filled.
  if (filledSlots > 0) Enable(CmdKlar, kLightGreen);
  lastIndex = specEntries - 1;
  Enable(CmdExit, color::kLightYellow);
  Disable(CboFnmr, kPaleGrey);
  Disable(TxtFnmr, kPaleGrey);
  EnablePad();
  chosenSpec.clear();
  chosenNote.clear();
  TxtSnmr->clear();
  SetBoxText(CboSnmr, QString());
  TxtFnmr->clear();
  SetBoxText(CboFnmr, QString());
  currentIndex = 0;
  // Zero makes the first arrow press show entry 0 instead of stepping past it.
  movedOnce = 0;
  TidVisa->start();
  firstIndex = 0;
  f.idleCounter = 0;
  if (specEntries > 0) {
    Enable(CboSnmr, color::kWhite);
    Enable(CmdUpp, kLightGrey);
    Enable(CmdNer, kLightGrey);
  }
  SetBackColor(TxtSnmr, color::kYellow);
}

void MASTER::TxtSnmr_Change() {
  if (Frame().focusTextLock == 1) return;
  VEK00300_CheckTypedSpec();
}

// Runs after each typed character. The sixth digit accepts the number without Enter; when the
// check reports 1, the last character is removed, so "12a" becomes "12". The lock keeps that
// correction from being handled as new input.
void MASTER::VEK00300_CheckTypedSpec() {
  short checked = 0;
  TESTNMMR_CheckDigits(TxtSnmr->text(), checked);
  if (checked == 0 && TxtSnmr->text().size() == 6) {
    VEK00300_AcceptSpec();
  } else if (checked == 1) {
    Lock(true);
    TxtSnmr->setText(TxtSnmr->text().chopped(1));
    TxtSnmr->end(false);
    Lock(false);
  }
}

void MASTER::TxtSnmr_KeyPress(int keyAscii) {
  if (keyAscii == 13) VEK00300_AcceptSpec();
}

// The list is worked with its own keys: pad, arrows and [Klart] stay off while it has the focus,
// and only the menu button is left on.
void MASTER::CboSnmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("KONTRAKT");
  activeField = 1;
  VEK00300_DisableButtons();
  TxtSnmr->clear();
  SetBoxText(CboSnmr, QString());
  Enable(CmdExit, color::kLightYellow);
  SetBackColor(CboSnmr, color::kYellow);
}

void MASTER::CboSnmr_Change() {
  if (Frame().focusTextLock == 1) return;
  // Typing exactly six characters accepts at once. A complete entry is 15 characters long and is
  // therefore taken with Enter.
  if (CboSnmr->currentText().size() == 6) VEK00300_TakeSpecFromList();
}

void MASTER::CboSnmr_KeyPress(int keyAscii) {
  if (keyAscii != 13) return;
  if (TrimBlanks(CboSnmr->currentText()).isEmpty()) {
    MESSAGES_ShowMandatoryField();
    CboSnmr->setFocus();
    return;
  }
  VEK00300_TakeSpecFromList();
}

// Cuts the number from the front of the entry and fills it with zeros, so a typed "12" becomes
// "000012". The lock stays on when this returns into AcceptSpec, which sees to its release.
void MASTER::VEK00300_TakeSpecFromList() {
  const QString work = Zeros(Stripped(CboSnmr->currentText().left(6)), 6);
  Lock(true);
  TxtSnmr->setText(work);
  SetBoxText(CboSnmr, QString());
  VEK00300_AcceptSpec();
}

// All ways of giving a specification end here. Short input is filled with zeros, "123" to
// "000123", and then looked up by its full key. An empty box becomes "000000" and is refused like
// an unknown number: the box is opened again and the operator starts over.
void MASTER::VEK00300_AcceptSpec() {
  VEK00300_DisableButtons();
  Disable(TxtSnmr, color::kLightYellow);
  Disable(CboSnmr, color::kLightYellow);
  const QString work = Zeros(Stripped(TxtSnmr->text()), 6);
  Lock(true);
  TxtSnmr->setText(work);
  if (work.toLongLong() > 0) {
    chosenSpec = work;
    short found = 1;
    BTRSUBIO_Read(CompanyPrefix() + chosenSpec, 2, 0, 1, found);
    if (found == 0) {
      QEM_LSHD_Unpack();
      SetBoxText(CboSnmr, SpecEntry(QemLshd()));
      // With several notes the operator has to choose one. Otherwise the single note has number
      // "00" and is accepted directly, without a stop in the note box.
      if (QemLshd().severalNotes == "J") {
        VEK00300_FillNoteList();
        return;
      }
      TxtFnmr->setText("00");
      CboFnmr->clear();
      VEK00300_AcceptNote();
      // chosenNote is "00" even if the note could not be read, and the record area may still hold
      // an earlier note. The record's own numbers are therefore compared before it is listed as
      // the only entry.
      if (chosenNote == "00" && QemFshd().specNumber == chosenSpec && QemFshd().noteNumber == "00") {
        CboFnmr->addItem(NoteEntry(QemFshd()));
        noteEntries = 1;
      }
      return;
    }
  }
  Enable(TxtSnmr, color::kWhite);
  Lock(false);
  TxtSnmr->setFocus();
  // Already focused (a typed number refused): the field is set up again as on entering it.
  if (focusWidget() == TxtSnmr) TxtSnmr_GotFocus();
}

// Unlike entry to the specification box, this keeps chosenSpec and chosenNote; the specification
// is still needed to build the note key.
void MASTER::TxtFnmr_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  f.savedStatusText = U("Tryck [0] eller [1] - [9] för TILLDELNING av FÖLJESEDELS-nummer!");
  GOTFOCUS_ApplyHint();
  activeField = 2;
  VEK00300_DisableButtons();
  lastIndex = noteEntries - 1;
  firstIndex = 0;
  currentIndex = 0;
  movedOnce = 0;
  EnablePad();
  Enable(CmdBryt, kLightRed);
  Enable(CmdExit, color::kLightYellow);
  TxtFnmr->clear();
  SetBoxText(CboFnmr, QString());
  TidVisa->start();
  f.idleCounter = 0;
  if (noteEntries > 0) {
    Enable(CboFnmr, color::kWhite);
    Enable(CmdUpp, kLightGrey);
    Enable(CmdNer, kLightGrey);
  }
  SetBackColor(TxtFnmr, color::kYellow);
}

void MASTER::TxtFnmr_Change() {
  if (Frame().focusTextLock == 1) return;
  VEK00300_CheckTypedNote();
}

// Same check as for the specification, but two digits complete the number: "07" is accepted on the
// second digit, while a single "7" waits for Enter or [Klart] and is then filled to "07".
void MASTER::VEK00300_CheckTypedNote() {
  short checked = 0;
  TESTNMMR_CheckDigits(TxtFnmr->text(), checked);
  if (checked == 0 && TxtFnmr->text().size() == 2) {
    VEK00300_AcceptNote();
  } else if (checked == 1) {
    Lock(true);
    TxtFnmr->setText(TxtFnmr->text().chopped(1));
    TxtFnmr->end(false);
    Lock(false);
  }
}

void MASTER::TxtFnmr_KeyPress(int keyAscii) {
  if (keyAscii == 13) VEK00300_AcceptNote();
}

void MASTER::CboFnmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("AVROP");
  activeField = 2;
  VEK00300_DisableButtons();
  TxtFnmr->clear();
  SetBoxText(CboFnmr, QString());
  Enable(CmdExit, color::kLightYellow);
  SetBackColor(CboFnmr, color::kYellow);
}

void MASTER::CboFnmr_Change() {
  if (Frame().focusTextLock == 1) return;
  if (CboFnmr->currentText().size() == 2) VEK00300_TakeNoteFromList();
}

void MASTER::CboFnmr_KeyPress(int keyAscii) {
  if (keyAscii != 13) return;
  if (TrimBlanks(CboFnmr->currentText()).isEmpty()) {
    MESSAGES_ShowMandatoryField();
    CboFnmr->setFocus();
    return;
  }
  VEK00300_TakeNoteFromList();
}

void MASTER::VEK00300_TakeNoteFromList() {
  const QString work = Zeros(Stripped(CboFnmr->currentText().left(2)), 2);
  Lock(true);
  TxtFnmr->setText(work);
  SetBoxText(CboFnmr, QString());
  VEK00300_AcceptNote();
}

// Accepts a note of the chosen specification. A pair already held in a slot is refused without a
// read, which keeps duplicates out of the selection; a missing note is reported. Both cases lead
// back to the note box.
void MASTER::VEK00300_AcceptNote() {
  VEK00300_DisableButtons();
  Disable(TxtFnmr, color::kLightYellow);
  Disable(CboFnmr, color::kLightYellow);
  DisablePad();
  const QString work = Zeros(Stripped(TxtFnmr->text()), 2);
  Lock(true);
  TxtFnmr->setText(work);
  chosenNote = work;
  const QString pair = Fit(chosenSpec, 6) + chosenNote;
  bool held = false;
  for (int i = 1; i <= 5; ++i) held = held || selection[i] == pair;
  if (!held) {
    const QString key = CompanyPrefix() + pair;
    short found = 1;
    BTRSUBIO_Read(key, 3, 0, 1, found);
    if (found == 0) {
      QEM_FSHD_Unpack();
      SetBoxText(CboFnmr, NoteEntry(QemFshd()));
      Enable(CmdBryt, kLightRed);
      Lock(false);
      // On success the focus goes to [AvBryt], whose entry handler switches on the five slot
      // buttons. The operator then either stores the pair in a slot or drops it.
      CmdBryt->setFocus();
      if (focusWidget() == CmdBryt) CmdBryt_GotFocus();
      return;
    }
    BTRWRARD_ReportKeyMissing(key);
  }
  Enable(TxtFnmr, color::kWhite);
  Lock(false);
  TxtFnmr->setFocus();
  if (focusWidget() == TxtFnmr) TxtFnmr_GotFocus();
}

// A pad digit is added to the active box while there is room. As setText raises no textEdited, the
// full width is tested here: "12345" and a 6 give "123456", which is accepted at once, just as if
// [Klart] had been pressed.
void MASTER::CmdNmr_Click(int index) {
  if (activeField != 1 && activeField != 2) return;
  QLineEdit* box = activeField == 1 ? TxtSnmr : TxtFnmr;
  const int width = activeField == 1 ? 6 : 2;
  const QString text = Stripped(box->text());
  if (text.size() < width) {
    Lock(true);
    box->setText(text + QString::number(index));
    Lock(false);
    Enable(CmdSudda, kLightRed);
    Enable(CmdSpara, kLightGreen);
  }
  if (box->text().size() == width) CmdSpara_Click();
}

void MASTER::CmdSpara_Click() {
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  if (activeField == 1) VEK00300_AcceptSpec();
  else if (activeField == 2) VEK00300_AcceptNote();
}

// The lock has to be off again before the box is re-entered, since its entry handler does the
// setting up.
void MASTER::CmdSudda_Click() {
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  QLineEdit* box = activeField == 1 ? TxtSnmr : activeField == 2 ? TxtFnmr : nullptr;
  if (!box) return;
  Lock(true);
  box->clear();
  Lock(false);
  Enable(box, color::kWhite);
  EnterAgain(box);
}

// Moves towards the end of the list, which means lower numbers. With three entries, repeated
// presses show index 0, 1, 2 and then stay at 2. The outer qMax keeps the index at 0 when the list
// is empty and lastIndex is -1.
void MASTER::CmdUpp_Click() {
  Disable(CmdSudda, color::kGrey);
  if (movedOnce == 1) currentIndex += 1;
  else movedOnce = 1;
  currentIndex = qMax(qMin(currentIndex, lastIndex), 0);
  VEK00300_ShowListEntry(currentIndex);
}

// Moves back towards the start and stops at firstIndex. As the first press after entering the box,
// it shows entry 0 too.
void MASTER::CmdNer_Click() {
  Disable(CmdSudda, color::kGrey);
  if (movedOnce == 1) currentIndex -= 1;
  else movedOnce = 1;
  currentIndex = qMax(currentIndex, firstIndex);
  VEK00300_ShowListEntry(currentIndex);
}

void MASTER::VEK00300_ShowListEntry(int index) {
  Disable(CmdBryt, color::kGrey);
  Enable(CmdSpara, kLightGreen);
  Enable(CmdSudda, kLightRed);
  // The number is complete, so the pad is switched off to keep digits from being added to it.
  // [Klart] accepts it and [Rensa] gives the box back.
  DisablePad();
  QComboBox* list = activeField == 1 ? CboSnmr : activeField == 2 ? CboFnmr : nullptr;
  if (!list || index < 0 || index >= list->count()) return;
  // The front of the entry, six or two characters by active field, goes into the number box,
  // because the accept routines read that box and not the list.
  const QString entry = UpperCase(list->itemText(index));
  Lock(true);
  list->setCurrentIndex(index);
  (activeField == 1 ? TxtSnmr : TxtFnmr)->setText(entry.left(activeField == 1 ? 6 : 2));
  SetBoxText(list, entry);
  Lock(false);
}

// Takes the pair from the note record last unpacked, so AcceptNote must have read the wanted note
// just before. A filled slot is overwritten without a question.
void MASTER::CmdVal_Click(int index) {
  if (index < 1 || index > 5) return;
  filledSlots = 0;
  const DeliveryNoteHeadRecord& h = QemFshd();
  LblVal[index]->setText(Fit(h.specNumber, 6) + " " + Fit(h.noteNumber, 2) + " " + Fit(h.registrationDate, 8) + " " +
                         Fit(h.contractNumber, 6) + " " + Fit(h.callOffNumber, 3));
  SetBackColor(LblVal[index], color::kWhite);
  selection[index] = Fit(h.specNumber, 6) + Fit(h.noteNumber, 2);
  // Counted afresh instead of adding one, because the slot may have been filled already: with
  // slots 1 and 2 in use, storing into 2 again still gives 2.
  for (int i = 1; i <= 5; ++i)
    if (!TrimBlanks(selection[i]).isEmpty()) ++filledSlots;
  LblIndex->setText(Stripped(QString::number(filledSlots)));
  CmdBryt_Click();
}

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint("KONTRAKT");
  // Slots are offered only when a note has been chosen; without one there is no pair to store.
  if (!TrimBlanks(chosenNote).isEmpty())
    for (int i = 1; i <= 5; ++i) Enable(CmdVal[i], kLightGrey);
}

// Also the way back after a slot has been stored. A note number above zero, such as "03", returns
// to the note box for another note of the same specification. "00" or no note returns to the
// specification box, which clears the choice.
void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  AUTOMORE_ClearAbort();
  Disable(CmdKlar, color::kGrey);
  Disable(CmdBryt, color::kGrey);
  QLineEdit* box = TrimBlanks(chosenNote).toInt() <= 0 ? TxtSnmr : TxtFnmr;
  Enable(box, color::kWhite);
  Lock(false);
  box->setFocus();
  if (focusWidget() == box) (box == TxtSnmr) ? TxtSnmr_GotFocus() : TxtFnmr_GotFocus();
}

void MASTER::CmdKlar_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  f.savedStatusText = U("Tryck [NÄSTA] för ANROP av NÄSTA program!");
  GOTFOCUS_ApplyHint();
  Enable(CmdBryt, kLightRed);
  for (int i = 1; i <= 5; ++i) Enable(CmdVal[i], kLightGrey);
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowMenuHint("VEK");
}

void MASTER::CmdKlar_Click() {
  AUTOLOAD_BeginBusy();
  VEK00300_DisableButtons();
  LinkAreaRecord& r = LinkArea();
  QString text;
  // Five blocks of eight characters make 40. Empty slots stay as blanks, so slot i starts at
  // offset (i - 1) * 8. With slots 1 and 3 filled the count is 2 while the second block is blank:
  // the count does not tell which blocks are in use.
  for (int i = 1; i <= 5; ++i) text += Fit(selection[i], 8);
  r.extraParameter = text;
  r.whole1 = static_cast<short>(filledSlots);
  r.programToStart = "VEK00301";
  r.systemCode = "VEK";
  // The link area is filled and the files are closed before the next program is started.
  BTRWRARD_CloseAll();
  short started = 0;
  PROGLOAD_StartProgram(started);
  AUTOLOAD_EndAfterStart(started);
}

// Serves the menu button and a failed Form_Load alike, so it may run when only some of the files,
// or none, have been opened.
void MASTER::CmdExit_Click() {
  VEK00300_DisableButtons();
  Disable(CboSnmr, kPaleGrey);
  Disable(TxtSnmr, kPaleGrey);
  BTRWRARD_CloseAll();
  LinkArea().returnCode = "U";
  PROGLOAD_ForceReturnToMenu();
}

}  // namespace vek::VEK00300
