/*
 * Lets the user choose one delivery note and hands it to a print program, VEK00401 for customer or
 * VEK00402 for contract. One path steps through two lists of unprinted notes with the arrows; the
 * other keys the specification and then the note number, each checked against its file. Both paths
 * end in ChosenSpecNo and ChosenNoteNo, which StartPrint writes to the hand-over record.
 * InputField tells the number pad which box it fills, and the shared focusTextLock keeps the
 * code's own changes of text and focus from being handled as the user's.
 */
#include "programs/VEK00400/MASTER.h"

#include <QEvent>
#include <QFocusEvent>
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
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNEJA.h"
#include "frame/TESTNMMR.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/FixedTextView.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "shared/TouchForm.h"

namespace vek::VEK00400 {

namespace {

using namespace touch;

// Form_Load opens the files on these channels and the reads name the same constants, so a
// renumbering stays in this one place.
constexpr short kCompanyChannel = 1;
constexpr short kSpecHeadChannel = 2;
constexpr short kNoteHeadChannel = 3;

constexpr quint32 kProgramButton = 0xEBEDCD;  // [Kund], [Kontrakt] ready

QString U(const char* text) { return QString::fromUtf8(text); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                  int points = 11) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(QFont("Arial", points, QFont::Bold));
  SetTwipsGeometry(l, left, top, width, height);
  return l;
}

// Number fields, lists and counts share the fixed-pitch bold font.
QFont FixedFont() { return QFont("Courier New", 18, QFont::Bold); }

QLabel* MakeCount(QWidget* parent, const char* name, int left, int top, int width) {
  QLabel* l = MakeLabel(parent, name, QString(), left, top, width, 525);
  l->setFont(FixedFont());
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(QFont("Arial", 18, QFont::Bold));
  SetTwipsGeometry(b, left, top, width, height);
  return b;
}

// Without focus of its own an arrow leaves the focus on the print button, where ShowEntry puts it,
// so repeated presses do not move it back and forth.
QPushButton* MakeArrow(QWidget* parent, const char* name, bool up, int left, int top) {
  QPushButton* b = MakeButton(parent, name, QString(), left, top, 600, 700);
  b->setIcon(ArrowIcon(up));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The maximum length is more than an input limit: the number pad and TxtFnmr_Change compare the
// text with it to see that a box is full.
QLineEdit* MakeBox(QWidget* parent, const char* name, int maxLength, int left, int top, int width) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setMaxLength(maxLength);
  t->setFont(FixedFont());
  SetTwipsGeometry(t, left, top, width, 525);
  return t;
}

// Editable so that the shown text can be set or blanked apart from the entries. NoInsert stops
// Enter from adding typed text as a new entry, and without a completer Qt does not fill in text by
// itself.
QComboBox* MakeList(QWidget* parent, const char* name, int left, int top, int width) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setCompleter(nullptr);
  c->setFont(FixedFont());
  SetTwipsGeometry(c, left, top, width, 525);
  return c;
}

QString Count(int n) { return Stripped(QString::number(n)); }

// "SSSSSS NN YYYYMMDD": read back by position, specification 1-6 and note 8-9.
QString NoteEntry(const DeliveryNoteHeadRecord& h) {
  // Written in place: a company's every open note passes through here.
  QString entry(18, QChar(' '));
  // Positions count from 1. The blanks at 7 and 10 come from the fill above; ShowEntry and
  // StartPrint cut at 1 and 8, so a change of layout here must be made there too.
  Put(entry, 1, 6, h.specNumber);
  Put(entry, 8, 2, h.noteNumber);
  Put(entry, 11, 8, h.deliveryDate);
  return entry;
}

}  // namespace

MASTER::MASTER() : MainForm("VEK00400", 12000, 9000) {
  RubText = MakeLabel(this, "RubText", U(" Selektera UtSkrift!"), 0, 0, 7000, 735, 24);
  SetForeColor(RubText, color::kNavy);
  RubNamn = MakeLabel(this, "RubNamn", QString(), 6600, 45, 3900, 600, 22);
  RubNamn->setAlignment(Qt::AlignCenter);
  SetForeColor(RubNamn, color::kDarkRed);
  CmdInfo = MakeButton(this, "CmdInfo", "!", 10845, 45, 960, 645);
  Label24 = MakeLabel(this, "Label24", U("Företag:"), 45, 840, 1100, 330);
  LblFtgid = MakeLabel(this, "LblFtgid", QString(), 1170, 810, 700, 390);
  LblFnamn = MakeLabel(this, "LblFnamn", QString(), 1935, 810, 5000, 390);
  Label5 = MakeLabel(this, "Label5",
                     U("Ej UtSkrivna FöljeSedlar kan väljas via nedan ValBoxar enligt dess märkning!"), 45, 1290,
                     9000, 330, 10);

  // The two lists, each with its count on the line below.
  MakeLabel(this, "Label36", U("KundFöljesedlar:"), 45, 1830, 2600, 330);
  Cbo1val = MakeList(this, "Cbo1val", 2700, 1770, 4600);
  MakeLabel(this, "Label9", U("Specifikation från KundIdentitet!"), 2700, 2370, 3510, 300, 9);
  MakeLabel(this, "Label6", "Antal:", 6210, 2370, 650, 330);
  // Index 1 is the customer list and 2 the contract list, the same as in ListFirst and ListLast.
  LblIndex[1] = MakeCount(this, "LblIndex_1", 6860, 2295, 1090);
  LblIndex[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  MakeLabel(this, "Label2", U("KontraktFöljesedlar:"), 45, 2985, 2600, 330);
  Cbo2val = MakeList(this, "Cbo2val", 2700, 2925, 4600);
  MakeLabel(this, "Label8", U("Specifikation från KundKontrakt!"), 2700, 3525, 3510, 300, 9);
  MakeLabel(this, "Label7", "Antal:", 6210, 3525, 650, 330);
  LblIndex[2] = MakeCount(this, "LblIndex_2", 6860, 3450, 1090);
  LblIndex[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // The keyed numbers, side by side.
  MakeLabel(this, "Label3", "Nummer:", 45, 4200, 2600, 330);
  TxtSnmr = MakeBox(this, "TxtSnmr", 6, 2700, 4140, 1900);
  TxtFnmr = MakeBox(this, "TxtFnmr", 2, 4700, 4140, 800);
  MakeLabel(this, "Label15", U("Tryck [0] till [9] för SpecifikationsNummer!"), 45, 4800, 8500, 330, 10);
  MakeLabel(this, "Label11", U("Tryck NummerKnappen för ett SpecifikationsNummer!"), 45, 5130, 8500, 330, 10);
  MakeLabel(this, "Label12", "Specifikationsutskrift:", 45, 5640, 3000, 330);
  LblLskod = MakeLabel(this, "LblLskod", QString(), 3100, 5595, 450, 420, 12);
  LblLskod->setAlignment(Qt::AlignCenter);
  LblLskod->setAutoFillBackground(true);
  MakeLabel(this, "Label48", U("Följesedel:"), 4000, 5640, 1600, 330);
  LblFskod = MakeLabel(this, "LblFskod", QString(), 5650, 5595, 450, 420, 12);
  LblFskod->setAlignment(Qt::AlignCenter);
  LblFskod->setAutoFillBackground(true);
  LblAntal = MakeCount(this, "LblAntal", 6860, 5550, 1090);
  LblAntal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // The buttons on the right, top to bottom; each list's arrows beside its print button.
  CmdNmmr = MakeButton(this, "CmdNmmr", "Nummer", 9300, 1290, 2520, 700);
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa", 9300, 2070, 2520, 700);
  Cmd1pgm = MakeButton(this, "Cmd1pgm", "Kund", 9300, 2850, 2520, 700);
  Cmd1upp = MakeArrow(this, "Cmd1upp", true, 8000, 2850);
  Cmd1ner = MakeArrow(this, "Cmd1ner", false, 8640, 2850);
  Cmd2pgm = MakeButton(this, "Cmd2pgm", "Kontrakt", 9300, 3630, 2520, 700);
  Cmd2upp = MakeArrow(this, "Cmd2upp", true, 8000, 3630);
  Cmd2ner = MakeArrow(this, "Cmd2ner", false, 8640, 3630);
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 9300, 4410, 2520, 700);
  CmdExit->setText("MENYN");
  CmdExit->setFont(QFont("Arial", 18, QFont::Bold));
  SetTwipsGeometry(CmdExit, 9300, 5190, 2520, 700);

  // The number pad in one row along the bottom.
  CreateNumberPad(0, 0, 900);
  // Sets the keys out as 1 to 9 and then 0, replacing the places from CreateNumberPad: for 1, (1 +
  // 9) % 10 = 0 gives left 45; for 0 the 9 gives 8685.
  for (int i = 0; i < 10; ++i) {
    SetTwipsGeometry(CmdNmr[i], 45 + ((i + 9) % 10) * 960, 6300, 900, 900);
    // A key that took the focus would pull it out of the number box being filled.
    CmdNmr[i]->setFocusPolicy(Qt::NoFocus);
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  CreateIdleTimer(10800, 6600);
  SetTwipsGeometry(Mb, 45, 7500, 11760, 420);
  Mf->setGeometry(Px(90), 0, Px(11670), Px(420));

  for (QPushButton* b : {CmdSudda, CmdSpara}) b->setFocusPolicy(Qt::NoFocus);
  connect(CmdNmmr, &QPushButton::clicked, this, [this] { CmdNmmr_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(Cmd1pgm, &QPushButton::clicked, this, [this] { Cmd1pgm_Click(); });
  connect(Cmd2pgm, &QPushButton::clicked, this, [this] { Cmd2pgm_Click(); });
  connect(Cmd1upp, &QPushButton::clicked, this, [this] { Cmd1upp_Click(); });
  connect(Cmd1ner, &QPushButton::clicked, this, [this] { Cmd1ner_Click(); });
  connect(Cmd2upp, &QPushButton::clicked, this, [this] { Cmd2upp_Click(); });
  connect(Cmd2ner, &QPushButton::clicked, this, [this] { Cmd2ner_Click(); });
  // textEdited comes only from the user's own editing, not from setText, so digits from the pad do
  // not reach these handlers; CmdNmr_Click tests for a full box itself.
  connect(TxtSnmr, &QLineEdit::textEdited, this, [this] { TxtSnmr_Change(); });
  connect(TxtFnmr, &QLineEdit::textEdited, this, [this] { TxtFnmr_Change(); });
  OnEnter(TxtSnmr, [this] { TxtSnmr_KeyPress(13); });
  OnEnter(TxtFnmr, [this] { TxtFnmr_KeyPress(13); });
  OnLostFocus(TxtSnmr, [this] { RestoreBackColor(TxtSnmr); });
  OnLostFocus(TxtFnmr, [this] { RestoreBackColor(TxtFnmr); });
  // The wrapper covers focus events only. FocusOn can call a handler directly, past the wrapper,
  // and the two number boxes therefore need their own test of the lock.
  const auto entered = [](std::function<void()> handler) { return WhenUnlocked(std::move(handler)); };
  OnGotFocus(TxtSnmr, entered([this] { TxtSnmr_GotFocus(); }));
  OnGotFocus(TxtFnmr, entered([this] { TxtFnmr_GotFocus(); }));
  OnGotFocus(CmdNmmr, entered([this] { CmdNmmr_GotFocus(); }));
  OnGotFocus(Cmd1pgm, entered([this] { Cmd1pgm_GotFocus(); }));
  OnGotFocus(Cmd2pgm, entered([this] { Cmd2pgm_GotFocus(); }));
  OnGotFocus(CmdExit, entered([this] { CmdExit_GotFocus(); }));
}

// First four characters of the specification and note keys, such as "001S" for company 001. The
// code comes from the hand-over record, so LINKAREA_Read must have run before.
QString MASTER::CompanyPrefix() const { return Fit(LinkArea().companyCode, 3) + "S"; }

// A flag, not a counter: after two Lock(true) calls one Lock(false) releases it.
void MASTER::Lock(bool on) { Frame().focusTextLock = on ? 1 : 0; }

void MASTER::FocusOn(QWidget* control, void (MASTER::*gotFocus)()) {
  // A control that has the focus already, or a window not active yet, gets no focus event.
  const bool had = control->hasFocus();
  control->setFocus();
  // The handler is called here just when no focus event will do it, so the two ways do not both
  // run it for one call.
  if (had || !control->hasFocus()) (this->*gotFocus)();
}

void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00400_InitForm();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) SYS_FRTG_Open(kCompanyChannel, status);
  if (status == 0) QEM_LSHD_Open(kSpecHeadChannel, status);
  if (status == 0) QEM_FSHD_Open(kNoteHeadChannel, status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  // The check runs on a copy, which is then shown. The answer colours lie in the shared frame
  // state, so they are fetched right after the check, before another one can replace them.
  QString printSwitch = SysFrtg().specificationPrint;
  short checked = 0;
  TESTNEJA_CheckYesNo(printSwitch, checked);
  LblLskod->setText(printSwitch);
  SetForeColor(LblLskod, Frame().answerForeColor);
  SetBackColor(LblLskod, Frame().answerBackColor);

  VEK00400_FillNoteLists(NoteCount);
  // The count includes printed notes. If all notes are printed, both lists are empty but the form
  // stays open, and a note can still be keyed for a new print.
  if (NoteCount == 0) {
    CmdExit_Click();
    return;
  }
  // The fill leaves the position equal to the number of entries; it goes back to 0 here to match
  // the entry on show. The buttons of an empty list stay disabled.
  if (Cbo1val->count() > 0) {
    Enable(Cmd1pgm, kProgramButton);
    Enable(Cmd1upp, kLightGrey);
    Enable(Cmd1ner, kLightGrey);
    CustomerListPos = 0;
  }
  if (Cbo2val->count() > 0) {
    Enable(Cmd2pgm, kProgramButton);
    Enable(Cmd2upp, kLightGrey);
    Enable(Cmd2ner, kLightGrey);
    ContractListPos = 0;
  }
  activateWindow();
  AUTOLOAD_EndBusy();
  // Beyond the hint, this handler enables [Nummer] and starts the idle timer, so the form is not
  // ready for keying until it has run.
  FocusOn(CmdExit, &MASTER::CmdExit_GotFocus);
}

void MASTER::VEK00400_InitForm() {
  TidVisa->setInterval(1000);
  LblFskod->clear();
  SetBackColor(LblFskod, kPaleGrey);
  InputField = 0;
  VEK00400_LockControls();
  // Blanks mean that nothing is chosen; StartPrint tests for them.
  ChosenSpecNo = QString(6, QChar(' '));
  ChosenNoteNo = QString(2, QChar(' '));
  ListFirst[1] = 0;
  ListFirst[2] = 0;
  RubNamn->clear();
}

// Leaves CmdExit alone, so the user can still get to the menu. Callers switch on again just what
// the next step needs, and the timer stands still until a focus handler restarts it.
void MASTER::VEK00400_LockControls() {
  Disable(CmdNmmr, color::kGrey);
  Disable(TxtSnmr, kPaleGrey);
  Disable(TxtFnmr, kPaleGrey);
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  for (QPushButton* b : {CmdSudda, CmdSpara, Cmd1pgm, Cmd2pgm, Cmd1upp, Cmd1ner, Cmd2upp, Cmd2ner})
    Disable(b, color::kGrey);
  TidVisa->stop();
}

void MASTER::VEK00400_EnableNumberPad() {
  for (QPushButton* b : CmdNmr) Enable(b, kLightGrey);
}

// Reads the company's notes once and sorts them into the two lists. noteCount returns the
// registered notes, printed or not, and so can be larger than both lists together.
void MASTER::VEK00400_FillNoteLists(int& noteCount) {
  Cbo1val->clear();
  Cbo2val->clear();
  CustomerListPos = 0;
  ContractListPos = 0;
  noteCount = 0;
  ListLast[1] = 0;
  ListLast[2] = 0;
  const QString prefix = CompanyPrefix();
  // Eight characters of code 255 sort above any digits, so the scan starts at the end of the
  // company's keys and works down. That puts the highest number first in each list.
  QString key = prefix + QString(8, QChar(255));
  QStringList customer;
  QStringList contract;
  for (;;) {
    short status = 0;
    BTRSUBIO_ReadNext(key, kNoteHeadChannel, 2, status);
    // The scan ends at a read error or at the first key of another prefix. Without the prefix test
    // it would run on into other companies' notes.
    if (status > 0 || !CallBlock().key.startsWith(prefix)) break;
    // The key just read is the starting point of the next read; unchanged, it would lead to the
    // same record again.
    key = CallBlock().key;
    // The registered (417:1) and printed (327:1) flags are tested in the record buffer; only a
    // note that is listed is unpacked.
    const QString& r = RecordBuffer();
    if (CutView(r, 417, 1) != u"J") continue;
    ++noteCount;
    if (CutView(r, 327, 1) == u"J") continue;
    QEM_FSHD_Unpack();
    const DeliveryNoteHeadRecord& h = QemFshd();
    const QString entry = NoteEntry(h);
    // The two flags are tested apart: a note with J in both stands in both lists, one with J in
    // neither is counted but not listed.
    if (h.customerDelivery == "J") customer << entry;
    if (h.contractDelivery == "J") contract << entry;
  }
  // The lists take their entries in one go: a company's whole file passes through here.
  Lock(true);
  Cbo1val->addItems(customer);
  Cbo2val->addItems(contract);
  CustomerListPos = int(customer.size());
  ContractListPos = int(contract.size());
  // The index of the last entry: 2 for three entries. An empty list gives 0 instead of -1, so the
  // arrows' limits stay in order.
  ListLast[1] = std::max(CustomerListPos - 1, 0);
  ListLast[2] = std::max(ContractListPos - 1, 0);
  LblIndex[1]->setText(Count(CustomerListPos));
  LblIndex[2]->setText(Count(ContractListPos));
  LblAntal->setText(Count(noteCount));
  if (noteCount == 0) {
    // This path returns early, so it must release the lock itself; left on, it would silence the
    // number boxes.
    Lock(false);
    AUTOMORE_ShowMessage(U("För UTSKRIFT av FÖLJESEDLAR finns INGA registrerade!\r\n\r\n"
                           "Skall REGISTRERAS via VEK-001 programmet!"),
                         2);
    return;
  }
  // Each list shows its newest note; nothing is chosen yet.
  if (Cbo1val->count() > 0) Cbo1val->setCurrentIndex(0);
  if (Cbo2val->count() > 0) Cbo2val->setCurrentIndex(0);
  Lock(false);
}

// At the top the position stays put, but the entry is still shown and thereby chosen. The first
// press after the start thus picks entry 0, which until then was merely on display.
void MASTER::Cmd1upp_Click() {
  CustomerListPos = std::max(CustomerListPos - 1, ListFirst[1]);
  VEK00400_ShowCustomerEntry(CustomerListPos);
}

// Stops at the last entry: with three entries, position 2 stays 2.
void MASTER::Cmd1ner_Click() {
  CustomerListPos = std::min(CustomerListPos + 1, ListLast[1]);
  VEK00400_ShowCustomerEntry(CustomerListPos);
}

void MASTER::Cmd2upp_Click() {
  ContractListPos = std::max(ContractListPos - 1, ListFirst[2]);
  VEK00400_ShowContractEntry(ContractListPos);
}

void MASTER::Cmd2ner_Click() {
  ContractListPos = std::min(ContractListPos + 1, ListLast[2]);
  VEK00400_ShowContractEntry(ContractListPos);
}

void MASTER::VEK00400_ShowCustomerEntry(int position) { ShowEntry(Cbo1val, position, "KUND", Cmd1pgm); }

void MASTER::VEK00400_ShowContractEntry(int position) { ShowEntry(Cbo2val, position, "KONTRAKT", Cmd2pgm); }

// Makes the entry at the position the current choice. InputField goes to 0, so the pad ignores
// digits and [Rensa] drops the list choice instead of clearing a box. An entry starting "004711
// 02" gives specification 004711 and note 02.
void MASTER::ShowEntry(QComboBox* list, int position, const char* word, QPushButton* printButton) {
  RubNamn->setText(word);
  InputField = 0;
  Enable(CmdSudda, kLightRed);
  Lock(true);
  // Out of range, as in an empty list, the index is left alone and the text already shown is
  // taken.
  if (position >= 0 && position < list->count()) list->setCurrentIndex(position);
  const QString entry = UpperCase(list->currentText());
  SetBoxText(list, entry);
  ChosenSpecNo = Fit(Cut(entry, 1, 6), 6);
  ChosenNoteNo = Fit(Cut(entry, 8, 2), 2);
  Enable(printButton, kProgramButton);
  Lock(false);
  FocusOn(printButton, printButton == Cmd1pgm ? &MASTER::Cmd1pgm_GotFocus : &MASTER::Cmd2pgm_GotFocus);
}

void MASTER::CmdNmmr_Click() {
  VEK00400_LockControls();
  InputField = 1;
  Enable(TxtSnmr, color::kWhite);
  // The lock must be off before the focus moves, as TxtSnmr_GotFocus returns at once while it is
  // set, and the pad would then stay disabled.
  Lock(false);
  FocusOn(TxtSnmr, &MASTER::TxtSnmr_GotFocus);
}

void MASTER::CmdNmmr_GotFocus() {
  Frame().savedStatusText = U("Tryck [NUMMER] för ANGE önskad SPECIFIKATIONS-nummer!");
  GOTFOCUS_ApplyHint();
}

// Each entry to the box starts a new number: the old text is cleared and the pad made ready. The
// idle count starts again from 0.
void MASTER::TxtSnmr_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock != 0) return;
  f.savedStatusText = U("Tryck [NUMMER] för TILLDELNING av SPECIFIKATIONS-numret!");
  GOTFOCUS_ApplyHint();
  InputField = 1;
  VEK00400_EnableNumberPad();
  LblFskod->clear();
  SetBackColor(LblFskod, kPaleGrey);
  RubNamn->clear();
  TidVisa->start();
  f.idleCounter = 0;
  Lock(true);
  TxtSnmr->clear();
  Lock(false);
  SetBackColor(TxtSnmr, color::kYellow);
}

void MASTER::TxtSnmr_Change() {
  if (Frame().focusTextLock != 0) return;
  VEK00400_CheckTypedDigits();
}

// Digits only: the sixth one starts the check without Enter. Otherwise the last character is taken
// off, so "47x" becomes "47" with the cursor at the end.
void MASTER::VEK00400_CheckTypedDigits() {
  short checked = 0;
  TESTNMMR_CheckDigits(TxtSnmr->text(), checked);
  if (checked == 0) {
    if (TxtSnmr->text().size() == 6) VEK00400_CheckSpecification();
    return;
  }
  Lock(true);
  TxtSnmr->setText(TxtSnmr->text().chopped(1));
  TxtSnmr->end(false);
  Lock(false);
}

void MASTER::TxtSnmr_KeyPress(int keyAscii) {
  if (keyAscii == 13) VEK00400_CheckSpecification();
}

// Reached by the sixth digit, Enter or [Klart]. A short number is filled with zeros on the left,
// "4711" becoming "004711", since the file key needs all six. An unknown or posted specification
// sends the user back to an empty box.
void MASTER::VEK00400_CheckSpecification() {
  TidVisa->stop();
  QString work = TxtSnmr->text();
  SPARTBLT_PadLeftZeros(work, 6);
  Lock(true);
  TxtSnmr->setText(work);
  ChosenSpecNo = work;
  short status = 0;
  VEK00400_ReadSpecHead(status);
  if (status == 0) {
    const DeliverySpecHeadRecord& h = QemLshd();
    if (h.posted == "J") {
      AUTOMORE_ShowMessage(U("Angivet SPECIFIKATIONS-nummer '") + ChosenSpecNo +
                               U("' är AJOURFÖRD och UTSKRIFT kan EJ utföras!\r\n\r\n"
                                 "Tillhörande PAKET är ÖVERFÖRDA till ANNAT gällande HISTORIK-register!\r\n\r\n"
                                 "AJOURFÖRINGS-datum: ") +
                               h.postingDate,
                           1);
    } else {
      Enable(TxtFnmr, color::kWhite);
      // Released first, because TxtFnmr_GotFocus does nothing under the lock.
      Lock(false);
      FocusOn(TxtFnmr, &MASTER::TxtFnmr_GotFocus);
      return;
    }
  }
  // Refused: the field is ready for a new number.
  Lock(true);
  TxtSnmr->clear();
  // After [Klart] the box is disabled by VEK00400_LockControls, and a disabled widget cannot take
  // the focus.
  Enable(TxtSnmr, color::kWhite);
  Lock(false);
  FocusOn(TxtSnmr, &MASTER::TxtSnmr_GotFocus);
}

// Leaves the unpacked head for the caller's posted test and for TxtFnmr_GotFocus. The yes/no check
// writes to the same status, so a non-zero answer from it refuses the number as well.
void MASTER::VEK00400_ReadSpecHead(short& status) {
  BTRSUBIO_Read(CompanyPrefix() + ChosenSpecNo, kSpecHeadChannel, 0, 0, status);
  if (status > 0) {
    AUTOMORE_ShowMessage("Angivet SPECIFIKATION-nummer '" + ChosenSpecNo + "' saknas!", 2);
    status = 1;
    return;
  }
  QEM_LSHD_Unpack();
  QString split = QemLshd().severalNotes;
  TESTNEJA_CheckYesNo(split, status);
  LblFskod->setText(split);
  SetForeColor(LblFskod, Frame().answerForeColor);
  SetBackColor(LblFskod, Frame().answerBackColor);
}

// Relies on the specification head read just before. If the specification has no several notes,
// the box fills itself with "00" and the check goes straight on to the print.
void MASTER::TxtFnmr_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock != 0) return;
  if (QemLshd().severalNotes == "N") {
    // The one note "00": nothing to key.
    Lock(true);
    TxtFnmr->setText("00");
    VEK00400_CheckNote();
    return;
  }
  GOTFOCUS_ShowToHint(U("FÖLJESEDEL"));
  InputField = 2;
  VEK00400_EnableNumberPad();
  Lock(true);
  TxtFnmr->clear();
  Lock(false);
  SetBackColor(TxtFnmr, color::kYellow);
}

void MASTER::TxtFnmr_Change() {
  if (Frame().focusTextLock != 0) return;
  if (TxtFnmr->text().size() == TxtFnmr->maxLength()) VEK00400_CheckNote();
}

void MASTER::TxtFnmr_KeyPress(int keyAscii) {
  if (keyAscii == 13) VEK00400_CheckNote();
}

// Pads the note, "2" becoming "02", reads it and picks the print program from the note itself:
// contractDelivery N gives the customer print, any other value the contract print. If the read
// fails, the user is back at [MENYN] and can start over with [Nummer].
void MASTER::VEK00400_CheckNote() {
  VEK00400_LockControls();
  QString work = TxtFnmr->text();
  SPARTBLT_PadLeftZeros(work, 2);
  ChosenNoteNo = work;
  Lock(true);
  TxtFnmr->setText(work);
  short status = 0;
  VEK00400_ReadNoteHead(status);
  if (status != 0) {
    AUTOLOAD_EndBusy();
    FocusOn(CmdExit, &MASTER::CmdExit_GotFocus);
    return;
  }
  // A printed note keyed by its numbers is printed again.
  if (QemFshd().contractDelivery == "N") VEK00400_StartCustomerPrint();
  else VEK00400_StartContractPrint();
}

// A missing note is reported here, so the caller has no message to give. It needs ChosenSpecNo
// from the specification check.
void MASTER::VEK00400_ReadNoteHead(short& status) {
  BTRSUBIO_Read(CompanyPrefix() + ChosenSpecNo + ChosenNoteNo, kNoteHeadChannel, 0, 0, status);
  if (status > 0) {
    AUTOMORE_ShowMessage("Angivet FÖLJEDELS-nummer '" + ChosenSpecNo + "'-'" + ChosenNoteNo + "' saknas!", 2);
    status = 1;
    return;
  }
  QEM_FSHD_Unpack();
}

// Without an active box the digit is ignored. With "00471" in the box a press on 1 makes it full
// and starts the check at once; a shorter number waits for [Klart] and gets its zeros there.
void MASTER::CmdNmr_Click(int index) {
  QLineEdit* box = InputField == 1 ? TxtSnmr : InputField == 2 ? TxtFnmr : nullptr;
  if (!box) return;
  const int width = box->maxLength();
  if (box->text().size() < width) {
    Lock(true);
    box->setText(box->text() + Count(index));
    Lock(false);
    Enable(CmdSpara, kLightGreen);
    Enable(CmdSudda, kLightRed);
    AUTOMORE_DoEvents();
  }
  // The pad never starts the field's own check; a full field goes through [Klart].
  if (box->text().size() == width) CmdSpara_Click();
}

void MASTER::CmdSpara_Click() {
  // InputField survives this call, so the choice below still knows which box was active.
  VEK00400_LockControls();
  if (InputField == 1) VEK00400_CheckSpecification();
  else if (InputField == 2) VEK00400_CheckNote();
}

// Works in two ways. With an active box just that box is emptied and keying goes on; clearing the
// note keeps the specification. Otherwise the choice from the lists is dropped and the focus goes
// to [MENYN].
void MASTER::CmdSudda_Click() {
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  QLineEdit* box = InputField == 1 ? TxtSnmr : InputField == 2 ? TxtFnmr : nullptr;
  if (box) {
    Lock(true);
    box->clear();
    Lock(false);
    Enable(box, color::kWhite);
    // The box may still have the focus, in which case no event comes and FocusOn runs the handler
    // itself.
    FocusOn(box, box == TxtSnmr ? &MASTER::TxtSnmr_GotFocus : &MASTER::TxtFnmr_GotFocus);
    return;
  }
  RubNamn->clear();
  Lock(true);
  SetBoxText(Cbo1val, QString());
  SetBoxText(Cbo2val, QString());
  Lock(false);
  ChosenSpecNo = QString(6, QChar(' '));
  ChosenNoteNo = QString(2, QChar(' '));
  AUTOLOAD_EndBusy();
  FocusOn(CmdExit, &MASTER::CmdExit_GotFocus);
}

void MASTER::Cmd1pgm_GotFocus() {
  Frame().savedStatusText = U("Tryck [KUND] för ANROP av KUND-specifikation!");
  GOTFOCUS_ApplyHint();
}

void MASTER::Cmd2pgm_GotFocus() {
  Frame().savedStatusText = U("Tryck [KONTRAKT] för ANROP av KONTRAKT-specifikation!");
  GOTFOCUS_ApplyHint();
}

void MASTER::VEK00400_StartCustomerPrint() { StartPrint(Cbo1val, "VEK00401"); }

void MASTER::VEK00400_StartContractPrint() { StartPrint(Cbo2val, "VEK00402"); }

// Numbers already chosen win over the list's text. The record is filled before the program start,
// and the files are closed first.
void MASTER::StartPrint(QComboBox* list, const QString& program) {
  VEK00400_LockControls();
  if (ChosenSpecNo.trimmed().isEmpty()) {
    // Nothing chosen: the list's shown text, as the user may have left or changed it.
    const QString shown = list->currentText();
    ChosenSpecNo = Fit(Cut(shown, 1, 6), 6);
    ChosenNoteNo = Fit(Cut(shown, 8, 2), 2);
    VEK00400_ShowSelection();
  }
  LinkAreaRecord& r = LinkArea();
  r.returnToProgram = QString(8, QChar(' '));
  // Specification and note without a gap, such as "00471102", brought to the 60 characters of the
  // field.
  r.parameter = Fit(ChosenSpecNo + ChosenNoteNo, 60);
  r.programToStart = program;
  r.systemCode = "VEK";
  BTRWRARD_CloseAll();
  short status = 0;
  PROGLOAD_StartProgram(status);
  AUTOLOAD_EndAfterStart(status);
}

void MASTER::VEK00400_ShowSelection() {
  Lock(true);
  TxtSnmr->setText(ChosenSpecNo);
  TxtFnmr->setText(ChosenNoteNo);
  SetBackColor(TxtSnmr, color::kLightYellow);
  SetBackColor(TxtFnmr, color::kLightYellow);
  Lock(false);
}

// The one place that enables [Nummer]. After VEK00400_LockControls the form has to come through
// here before a new number can be keyed.
void MASTER::CmdExit_GotFocus() {
  GOTFOCUS_ShowMenuHint("VEK");
  Enable(CmdNmmr, color::kYellow);
  Frame().idleCounter = 0;
  TidVisa->start();
}

// Also the way out when Form_Load fails or finds no registered notes. It returns to the menu and
// names no program to start.
void MASTER::CmdExit_Click() {
  VEK00400_LockControls();
  BTRWRARD_CloseAll();
  LinkArea().returnCode = "U";
  PROGLOAD_ForceReturnToMenu();
}

}  // namespace vek::VEK00400
