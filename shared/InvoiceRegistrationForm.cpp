/*
 * Runs a touch form that takes an invoice number, lets the user enter a FAS value per unit or as
 * an amount, and saves or deletes the invoice. Focus and change handlers drive it: inputMode_
 * tells which box the keys feed, invoiceState_ whether the head is new (1) or existing (2), and
 * focusTextLock at 1 makes those handlers return at once while code moves text or focus. The
 * record helpers share one record buffer and unpacked global records, so each pack must come right
 * before its write. To leave, the form closes the files, fills the link area and then starts the
 * next program.
 */
#include "shared/InvoiceRegistrationForm.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "frame/SPARHTDM.h"
#include "frame/SYS_FRTG.h"
#include "platform/Clock.h"
#include "platform/FixedText.h"
#include "platform/FixedTextView.h"
#include "platform/Numbers.h"
#include "platform/recordmanager/Status.h"
#include "records/DUQ/DUQDLALS.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/QEM/QEMSPTLS.h"
#include "records/QEM/QEMXFTKI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/SYS/SYSOREVP.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/DIFFDATE.h"
#include "shared/QEMFTNMR.h"
#include "shared/QUESTION.h"
#include "shared/TESTHTDM.h"
#include "shared/TouchForm.h"

namespace vek {

using namespace entrycolor;
using touch::MakeButton;
using touch::MakeField;
using touch::MakeLabel;

namespace {

constexpr short kYes = 6;
// Integer digits, the point and two decimals: 3 + 1 + 2 = 6 here and 11 + 1 + 2 = 14 for the
// amount. CheckFasText accepts a box as soon as its text has this length, so the values must match
// the digit counts given there.
constexpr int kFasPerUnitLength = 6;
constexpr int kFasAmountLength = 14;

QString U(const char* text) { return QString::fromUtf8(text); }

QLineEdit* MakeBox(QWidget* parent, const char* name, int maxLength, int left, int top, int width) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(maxLength);
  e->setFont(QFont("Courier New", 12, QFont::Bold));
  SetTwipsGeometry(e, left, top, width, 400);
  return e;
}

// The hint call takes no text, so the text has to be in the frame state before it.
void SetStatus(const QString& text) {
  Frame().savedStatusText = text;
  GOTFOCUS_ApplyHint();
}

// Goes to a number and back before the layout with two decimals, so the result is formed from the
// value and not from the characters typed.
QString Formatted(const QString& value, short integerDigits) {
  QString text = NumText(Val(value));
  short digits = integerDigits;
  short signCode = 0;
  SPARHTDM_FormatNumber(text, digits, 2, signCode);
  return text;
}

}  // namespace

// The widgets come back through the reference parameters, so a form passes its own member pointers
// and may use them only after the call.
void MakeInvoiceHead(QWidget* form, const QString& title, QLabel*& heading, QPushButton*& info, QLabel*& company,
                     QLabel*& companyName, QLabel*& country, QLabel*& group, QLabel*& identity, QLabel*& customerName) {
  heading = MakeLabel(form, "RubText", title, 120, 60, 7000, 450);
  heading->setFont(QFont("Arial", 18, QFont::Bold));
  info = MakeButton(form, "CmdInfo", "!", 11100, 60, 600, 450);

  MakeLabel(form, nullptr, U("Företag:"), 120, 600, 1000);
  company = MakeField(form, "LblFtgid", 1150, 600, 600);
  companyName = MakeField(form, "LblFnamn", 1800, 600, 4000);
  MakeLabel(form, nullptr, "Landskod:", 6000, 600, 1100);
  country = MakeField(form, "LblKoden", 7100, 600, 500);
  MakeLabel(form, nullptr, "Kundgrupp:", 7800, 600, 1300);
  group = MakeField(form, "LblGrupp", 9100, 600, 600);
  MakeLabel(form, nullptr, "Kund:", 120, 1000, 1000);
  identity = MakeField(form, "LblIdent", 1150, 1000, 2400);
  MakeLabel(form, nullptr, "Namn:", 3700, 1000, 800);
  customerName = MakeField(form, "LblKnamn", 4500, 1000, 4500);
}

// The base form has already made the number box, the list, the digit keys and its own buttons, so
// these are only moved or given a new text here.
InvoiceRegistrationForm::InvoiceRegistrationForm(const Settings& settings)
    : NumberEntryForm(settings.designCaption, 12000, 9600, false), settings_(settings) {
  MakeInvoiceHead(this, settings.title, RubText, CmdInfo, LblFtgid, LblFnamn, LblKoden, LblGrupp, LblIdent, LblKnamn);

  MakeLabel(this, nullptr, "Faktura:", 120, 1450, 1000, 450);
  SetTwipsGeometry(TxtNmmr, 1150, 1430, 1390, 480);
  MakeLabel(this, nullptr, U("Välj:"), 2600, 1450, 600, 450);
  // An invoice's number and date, whole, in the list's 18 points.
  SetTwipsGeometry(CboNmmr, 3200, 1430, 3645, 480);
  SetTwipsGeometry(CmdUpp, 6900, 1430, 600, 480);
  SetTwipsGeometry(CmdNer, 7550, 1430, 600, 480);
  MakeLabel(this, nullptr, "Specifikation:", 8300, 1450, 1500);
  LblLsnmr = MakeField(this, "LblLsnmr", 9800, 1450, 900);
  LblDatum = MakeField(this, "LblDatum", 10750, 1450, 1100);

  MakeLabel(this, nullptr, "FAS             :", 1700, 2050, 1500);
  TxtEdfas = MakeBox(this, "TxtEdfas", kFasPerUnitLength, 3200, 2020, 1000);
  MakeLabel(this, nullptr, "Pris/Eh", 4250, 2050, 900);
  MakeLabel(this, nullptr, U("Språk:"), 5300, 2050, 800);
  LblSpkod = MakeField(this, "LblSpkod", 6100, 2050, 500);
  MakeLabel(this, nullptr, "Valutakurs:", 6800, 2050, 1300);
  LblKurs = MakeField(this, "LblKurs", 8100, 2050, 1100);
  LblVkod = MakeField(this, "LblVkod", 9250, 2050, 600);
  MakeLabel(this, nullptr, "Skatt:", 9950, 2050, 700);
  LblSkod = MakeField(this, "LblSkod", 10650, 2050, 350);
  LblSats = MakeField(this, "LblSats", 11050, 2050, 600);
  MakeLabel(this, nullptr, "%", 11700, 2050, 200);

  MakeLabel(this, nullptr, "FAS-belopp:", 1700, 2500, 1500);
  TxtFblpp = MakeBox(this, "TxtFblpp", kFasAmountLength, 3200, 2470, 2105);
  MakeLabel(this, nullptr, "Volym:", 5300, 2500, 800);
  // These two labels also serve as input: AcceptFasPerUnit reads the volumes back from their text,
  // so a change in how they are shown changes the amount it works out.
  LblVolym[1] = MakeField(this, "LblVolym_1", 6100, 2500, 1100);
  LblVolym[2] = MakeField(this, "LblVolym_2", 7250, 2500, 1100);
  MakeLabel(this, nullptr, "m3", 8400, 2500, 400);
  MakeLabel(this, nullptr, "Kredit:", 9000, 2500, 800);
  LblKdtid = MakeField(this, "LblKdtid", 9800, 2500, 500);
  MakeLabel(this, nullptr, "dagar", 10350, 2500, 700);

  MakeLabel(this, nullptr, "FAS:", 120, 2950, 1000);
  LblKblp[3] = MakeField(this, "LblKblp_3", 1150, 2950, 1800);
  MakeLabel(this, nullptr, U("Uträknade belopp:"), 120, 3400, 2000);
  LblBlpp[1] = MakeField(this, "LblBlpp_1", 2150, 3400, 1800);
  LblBlpp[2] = MakeField(this, "LblBlpp_2", 4000, 3400, 1800);
  LblBlpp[0] = MakeField(this, "LblBlpp_0", 5850, 3400, 1800);
  MakeLabel(this, nullptr, U("Omräknade belopp:"), 120, 3850, 2000);
  LblKblp[1] = MakeField(this, "LblKblp_1", 2150, 3850, 1800);
  LblKblp[2] = MakeField(this, "LblKblp_2", 4000, 3850, 1800);

  MakeLabel(this, nullptr, "Villkor:", 120, 4750, 1000);
  LblBvkod = MakeField(this, "LblBvkod", 1150, 4750, 600);
  MakeLabel(this, nullptr, "PEFC/FSC:", 1900, 4750, 1100);
  LblPfkod = MakeField(this, "LblPfkod", 3000, 4750, 350);
  LblCfkod = MakeField(this, "LblCfkod", 3400, 4750, 350);

  Label15 = MakeLabel(this, "Label15", U("Tryck [0] till [9] för FakturaNummer!"), 120, 5300, 5000);
  Label26 = MakeLabel(this, "Label26", settings.orderCaption, 5300, 5300, 4000);

  // Two rows of five keys. Index 7 gives column 2 and row 1, so left 120 + 2 * 720 = 1560 and top
  // 5800 + 720 = 6520.
  for (int i = 0; i < 10; ++i) SetTwipsGeometry(CmdNmr[i], 120 + (i % 5) * 720, 5800 + (i / 5) * 720, 660, 660);
  CmdDot = MakeButton(this, "CmdDot", "[.]", 3720, 5800, 660, 660);
  SetTwipsGeometry(CmdSpara, 4500, 5800, 1300, 660);
  SetTwipsGeometry(CmdSudda, 4500, 6520, 1300, 660);
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 5950, 5800, 1500, 660);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 5950, 6520, 1500, 660);
  CmdBort = MakeButton(this, "CmdBort", "TaBort", 7600, 5800, 1500, 660);
  CmdExit->setText(U("ÅTER"));
  SetTwipsGeometry(CmdExit, 7600, 6520, 1500, 660);

  LblVisas = MakeField(this, "LblVisas", 9300, 5800, 1000);
  LblAntal = MakeField(this, "LblAntal", 9300, 6200, 900);
  LblTrans = MakeField(this, "LblTrans", 10300, 6200, 900);
  LblIndex = MakeField(this, "LblIndex", 9300, 6600, 900);
  CreateIdleTimer(10300, 6600);

  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdBort, &QPushButton::clicked, this, [this] { CmdBort_Click(); });
  connect(CmdDot, &QPushButton::clicked, this, [this] { CmdDot_Click(); });
  // textChanged fires for setText from code as well as for typing. That is why the form sets these
  // texts through SetTextLocked unless the change handler is meant to run.
  connect(TxtEdfas, &QLineEdit::textChanged, this, [this] { TxtEdfas_Change(); });
  connect(TxtFblpp, &QLineEdit::textChanged, this, [this] { TxtFblpp_Change(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdBort, [this] { CmdBort_GotFocus(); });
  OnGotFocus(TxtEdfas, [this] { TxtEdfas_GotFocus(); });
  OnGotFocus(TxtFblpp, [this] { TxtFblpp_GotFocus(); });
  OnEnter(TxtEdfas, [this] { AcceptFasPerUnit(); });
  OnEnter(TxtFblpp, [this] { AcceptFasAmount(); });
}

// Sets a text without waking the change handlers. The former lock value is put back, not 0, so a
// caller that already holds the lock keeps it.
void InvoiceRegistrationForm::SetTextLocked(QLineEdit* box, const QString& text) {
  FrameState& f = Frame();
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  box->setText(text);
  f.focusTextLock = lock;
}

// The callers here set focusTextLock to 0 first; with the lock still at 1 the focus handler would
// return at once and the form would stay without its buttons.
void InvoiceRegistrationForm::Focus(QWidget* w) {
  // A message or question had the window; the focus handler must run.
  activateWindow();
  AUTOMORE_DoEvents();
  w->setFocus();
}

QString InvoiceRegistrationForm::AmountText(double value) { return Formatted(NumText(value), 11); }
QString InvoiceRegistrationForm::AmountText(const QString& value) { return Formatted(value, 11); }

void InvoiceRegistrationForm::PrepareForm() {
  LinkArea().systemCode = "VEK";
  // The idle timer may be absent, so each use of it is guarded.
  if (TidVisa) {
    TidVisa->setInterval(1000);
    TidVisa->stop();
  }
  // The casts give the list one element type, which pointers to different widget classes would
  // not.
  for (QWidget* w : {static_cast<QWidget*>(TxtNmmr), static_cast<QWidget*>(CboNmmr),
                     static_cast<QWidget*>(TxtEdfas), static_cast<QWidget*>(TxtFblpp)}) {
    w->setEnabled(false);
    SetBackColor(w, kLightGrey);
  }
  DisableCommands();
}

// Switches off every command, CmdExit included, and stops the idle timer. Callers run it first and
// then switch on what the new state allows; run last, it would undo their work.
void InvoiceRegistrationForm::DisableCommands() {
  for (QPushButton* b : {CmdKlar, CmdBryt, CmdBort, CmdExit, CmdSudda, CmdSpara, CmdUpp, CmdNer, CmdDot})
    SetButton(b, false, color::kGrey);
  SetPad(false);
  if (TidVisa) TidVisa->stop();
}

// Leaves invoiceState_ alone, so callers reset it themselves. The lock is dropped just before the
// focus moves, so that TxtNmmr_GotFocus sets up the buttons and the timer.
void InvoiceRegistrationForm::BackToNumberEntry() {
  inputMode_ = 1;
  FillListAndResetPaging();
  for (QLineEdit* box : {TxtEdfas, TxtFblpp}) {
    box->setEnabled(false);
    SetBackColor(box, kLightGrey);
  }
  TxtNmmr->setEnabled(true);
  SetBackColor(TxtNmmr, color::kWhite);
  Frame().focusTextLock = 0;
  Focus(TxtNmmr);
}

void InvoiceRegistrationForm::ShowAcceptedNew() {
  SetBackColor(TxtNmmr, kLightRed);
  // State 1 makes WriteHeadAndLink insert the head; state 2 makes it update one.
  invoiceState_ = 1;
  rebuildMark_ = 0;
  // This text is six characters long and fills the box. Without the lock the change handler would
  // take it as a finished entry and move on to the amount.
  SetTextLocked(TxtEdfas, "  0.00");
  SetTextLocked(TxtFblpp, AmountText(0.0));
  convertedFas_ = AmountText(0.0);
  LblKblp[3]->setText(convertedFas_);
  SetButton(CmdKlar, true, kLightGreen);
  Frame().focusTextLock = 0;
  Focus(CmdKlar);
}

// Leaves the FAS texts as they are, unlike the new case. State 2 also tells CmdBryt_Click that
// there is a head to let go.
void InvoiceRegistrationForm::ShowAcceptedExisting() {
  SetBackColor(TxtNmmr, kLightGreen);
  invoiceState_ = 2;
  SetButton(CmdBort, true, invoicecolor::kSalmon);
  SetButton(CmdKlar, true, kLightGreen);
  Frame().focusTextLock = 0;
  Focus(CmdKlar);
}

// The key is built from the number box, so call this while the box still holds the number of the
// locked head. The result is dropped, as the caller goes on either way.
void InvoiceRegistrationForm::ReleaseHead() {
  short result = 0;
  BTRSUBIO_Unlock(Fit(LinkArea().companyCode, 3) + "F" + TxtNmmr->text(), settings_.channels.head, result);
}

// Converts the amount as laid out in the box, with its two decimals, so the converted value agrees
// with what the user sees. When the conversion refuses, an empty text is formatted in its place.
void InvoiceRegistrationForm::ShowFasAmounts(const QString& ownAmount) {
  SetTextLocked(TxtFblpp, AmountText(ownAmount));
  QString converted;
  if (!SYSOREVP_ToCurrencyPrice(converted, TxtFblpp->text(), rate_)) converted.clear();
  convertedFas_ = AmountText(converted);
  LblKblp[3]->setText(convertedFas_);
}

void InvoiceRegistrationForm::TidVisa_Timer() { MainForm::TidVisa_Timer(); }

void InvoiceRegistrationForm::TxtNmmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  inputMode_ = 1;
  SetStatus(U("Tryck [ENTER] för TILLDELNING av FAKTURA-nummer!"));
  // Must come before the lines below: it turns CmdExit off and stops the timer, which are both
  // switched on again here.
  DisableCommands();
  SetButton(CmdExit, true, color::kLightYellow);
  EnterNumberField();
  if (TidVisa) {
    Frame().idleCounter = 0;
    TidVisa->start();
  }
  SetBackColor(TxtNmmr, kRed);
}

void InvoiceRegistrationForm::CboNmmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("FAKTURA");
  DisableCommands();
  SetButton(CmdExit, true, color::kLightYellow);
  EmptyEntryFields();
  SetBackColor(CboNmmr, color::kYellow);
}

void InvoiceRegistrationForm::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowReturnHint("SELEKTERA");
  if (TidVisa) {
    Frame().idleCounter = 0;
    TidVisa->start();
  }
}

// Opens the FAS boxes and the ways out, so whoever moves the focus to CmdKlar need not do so. The
// boxes can then be chosen by touch before the save.
void InvoiceRegistrationForm::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [NÄSTA] för SPARA angivna UPPGIFTER till FAKTURA-huvudet!"));
  for (QLineEdit* box : {TxtEdfas, TxtFblpp}) {
    box->setEnabled(true);
    SetBackColor(box, color::kWhite);
  }
  SetButton(CmdSudda, false, color::kGrey);
  SetButton(CmdSpara, false, color::kGrey);
  SetButton(CmdBryt, true, kLightRed);
  SetButton(CmdExit, true, color::kLightYellow);
}

void InvoiceRegistrationForm::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint("FAKTURA");
}

void InvoiceRegistrationForm::CmdBort_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowDeleteHint("FAKTURAN");
}

// Abandons the invoice number; one taken from the counter stays used.
void InvoiceRegistrationForm::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  DisableCommands();
  // Only state 2 lets go of a head, and it does so before the return to number entry, while the
  // box still holds its number.
  if (invoiceState_ == 2) ReleaseHead();
  AUTOMORE_ClearAbort();
  invoiceState_ = 0;
  BackToNumberEntry();
}

// Works out the due date, saves, and hands the number to the next program. When a step before the
// closing of the files fails, the user is left with CmdExit as the only command.
void InvoiceRegistrationForm::CmdKlar_Click() {
  AUTOMORE_BeginWaitMode();
  DisableCommands();
  for (QLineEdit* box : {TxtEdfas, TxtFblpp}) {
    box->setEnabled(false);
    SetBackColor(box, kLightGrey);
  }
  // Set so that focus moves and texts changed during the save do not run the handlers and switch
  // buttons or boxes on again.
  Frame().focusTextLock = 1;
  QString dueDate = Now().toString("yyyyMMdd");
  short status = 0;
  // The date is changed in place: it goes in as today and comes out moved on by the credit days.
  // SaveInvoice runs only if this step answered 0.
  DIFFDATE_AddToDate(dueDate, CreditDays(), 3, status);
  if (status == 0) SaveInvoice(dueDate, status);
  if (status != 0) {
    AUTOMORE_EndWaitMode();
    DisableCommands();
    SetButton(CmdExit, true, color::kLightYellow);
    Frame().focusTextLock = 0;
    Focus(CmdExit);
    return;
  }
  BTRWRARD_CloseAll();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = settings_.nextProgram;
  r.systemCode = "VEK";
  // The next program gets the invoice number here, padded to the 60 characters that the parameter
  // has in CmdExit_Click too.
  r.parameter = Fit(TxtNmmr->text(), 60);
  r.parameterKind = " ";
  r.extraParameter = receivedParameter_;
  PROGLOAD_StartProgram(status);
  AUTOLOAD_EndAfterStart(status);
}

void InvoiceRegistrationForm::CmdBort_Click() {
  DisableCommands();
  Frame().focusTextLock = 1;
  QUESTION_AskDelete(TxtNmmr->text(), "FAKTURAN");
  // Starts as failed, so a "no" to the question takes the same way as a deletion that did not
  // succeed: the buttons come back and the invoice stays on the form.
  short status = 1;
  if (Question().answer == kYes) {
    // Copied first, so the message names the number whatever the deletion does to the box.
    const QString number = TxtNmmr->text();
    DeleteInvoice(status);
    if (status == 0) {
      AUTOMORE_ShowMessage(U("Angivet FAKTURA-nummer '") + number + U("' är BORTTAGET med ALLA positioner!"), 1);
      LoadSpecHead(status);
    }
    if (status == 0) {
      invoiceState_ = 0;
      BackToNumberEntry();
      return;
    }
  }
  // CmdExit is missing here because CmdKlar_GotFocus switches it on when the focus arrives.
  SetButton(CmdBort, true, invoicecolor::kSalmon);
  SetButton(CmdBryt, true, kLightRed);
  SetButton(CmdKlar, true, kLightGreen);
  Frame().focusTextLock = 0;
  Focus(CmdKlar);
}

// Back to the selection, also on idle time-out and after a failed start.
void InvoiceRegistrationForm::CmdExit_Click() {
  DisableCommands();
  for (QLineEdit* box : {TxtEdfas, TxtFblpp}) {
    box->setEnabled(false);
    SetBackColor(box, kLightGrey);
  }
  Frame().focusTextLock = 1;
  BTRWRARD_CloseAll();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = settings_.returnProgram;
  r.systemCode = "VEK";
  // Sixty blanks in place of a number: the program returned to is given no invoice.
  r.parameter = QString(60, QChar(' '));
  r.extraParameter = QString();
  short status = 0;
  PROGLOAD_StartProgram(status);
  AUTOLOAD_EndAfterStart(status);
}

// Null stands for number entry; the key handlers then pass the key to the base form or, for the
// point, do nothing.
QLineEdit* InvoiceRegistrationForm::ActiveFasBox() const {
  if (inputMode_ == 2) return TxtEdfas;
  if (inputMode_ == 3) return TxtFblpp;
  return nullptr;
}

// Empties the box for a fresh entry and keeps its old text in fallback_. If the box held "  2.50"
// and the user accepts without typing, the accept method puts "  2.50" back.
void InvoiceRegistrationForm::EnterFasBox(QLineEdit* box, int mode, const QString& hint) {
  if (Frame().focusTextLock == 1) return;
  SetStatus(hint);
  inputMode_ = mode;
  SetPad(true);
  SetButton(CmdDot, true, kPadGrey);
  fallback_ = box->text();
  // Comes after the text is saved to fallback_, and locked, so the change handler does not check
  // the empty text.
  SetTextLocked(box, QString());
  SetButton(CmdBryt, true, kLightRed);
  SetButton(CmdSpara, true, kLightGreen);
  SetBackColor(box, color::kYellow);
}

void InvoiceRegistrationForm::TxtEdfas_GotFocus() {
  EnterFasBox(TxtEdfas, 2,
              U("Ange FAS enligt EGEN valuta '") + OwnCurrencyCode() + U("' för REDUCERAT gällande VARU-värde!"));
}

void InvoiceRegistrationForm::TxtFblpp_GotFocus() {
  EnterFasBox(TxtFblpp, 3, U("Ange BELOPPET som '") + OwnCurrencyText() + U("' gällande VALUTA-kurs!"));
}

// Runs on each change of the text that is made without the lock. A text that fails the number
// check empties the whole box, not just its last character.
void InvoiceRegistrationForm::CheckFasText(QLineEdit* box, short integerDigits, int maxLength) {
  if (Frame().focusTextLock == 1) return;
  QString text = box->text();
  short digits = integerDigits;
  short signCode = 0;
  short status = 0;
  TESTHTDM_CheckNumberText(text, digits, 2, signCode, status);
  if (status != 0) {
    SetTextLocked(box, QString());
    box->setFocus();
    return;
  }
  // A full box needs no Enter: "123.45" has six characters and is taken at once, while "12.5"
  // waits for Enter or CmdSpara.
  if (box->text().size() == maxLength) {
    if (box == TxtEdfas) AcceptFasPerUnit();
    else AcceptFasAmount();
  }
}

void InvoiceRegistrationForm::TxtEdfas_Change() { CheckFasText(TxtEdfas, 3, kFasPerUnitLength); }
void InvoiceRegistrationForm::TxtFblpp_Change() { CheckFasText(TxtFblpp, 11, kFasAmountLength); }

// Takes the value per unit, works out the total and moves on to the amount box, where the user may
// still replace it. Nothing typed means the former value stands.
void InvoiceRegistrationForm::AcceptFasPerUnit() {
  if (TxtEdfas->text().trimmed().isEmpty()) SetTextLocked(TxtEdfas, fallback_);
  const QString perUnit = Formatted(TxtEdfas->text(), 3);
  // Locked, since a formatted text that fills the box would otherwise lead through the change
  // handler straight back into this method.
  SetTextLocked(TxtEdfas, perUnit);
  // The volumes as shown, with one decimal.
  const double fas = Val(perUnit);
  // With 2.50 per unit and volumes 10.0 and 4.0 the amount is 25.00 + 10.00 = 35.00.
  const double amount = fas * Val(LblVolym[1]->text()) + Val(LblVolym[2]->text()) * fas;
  SetTextLocked(TxtFblpp, AmountText(amount));
  TxtFblpp->setEnabled(true);
  SetBackColor(TxtFblpp, color::kWhite);
  // setFocus on a widget that already has the focus raises no focus event, so the handler is
  // called directly.
  if (TxtFblpp->hasFocus()) TxtFblpp_GotFocus();
  else TxtFblpp->setFocus();
}

// The amount entered here is final: the value per unit is not worked out again from it, so the two
// need not agree afterwards.
void InvoiceRegistrationForm::AcceptFasAmount() {
  if (TxtFblpp->text().trimmed().isEmpty()) SetTextLocked(TxtFblpp, fallback_);
  ShowFasAmounts(TxtFblpp->text());
  SetButton(CmdSpara, false, color::kGrey);
  SetButton(CmdKlar, true, kLightGreen);
  CmdKlar->setFocus();
}

// Digits go to the FAS box that inputMode_ names, and otherwise to the base form's number entry.
void InvoiceRegistrationForm::CmdNmr_Click(int index) {
  QLineEdit* box = ActiveFasBox();
  if (!box) {
    NumberEntryForm::CmdNmr_Click(index);
    return;
  }
  SetButton(CmdSudda, true, kLightRed);
  SetButton(CmdSpara, true, kLightGreen);
  SetBackColor(box, color::kYellow);
  // The change handler checks the text and takes a full box.
  if (box->text().size() < box->maxLength()) box->setText(box->text() + QString::number(index));
}

void InvoiceRegistrationForm::CmdDot_Click() {
  QLineEdit* box = ActiveFasBox();
  if (!box) return;
  SetButton(CmdSudda, true, kLightRed);
  SetButton(CmdSpara, true, kLightGreen);
  SetBackColor(box, color::kYellow);
  // A second point is not stopped here; setText runs the change handler, which judges the text as
  // a whole.
  if (box->text().size() < box->maxLength()) box->setText(box->text() + ".");
}

void InvoiceRegistrationForm::CmdSudda_Click() {
  QLineEdit* box = ActiveFasBox();
  if (!box) {
    NumberEntryForm::CmdSudda_Click();
    return;
  }
  // Also turns off the digit keys; the entry handler called below switches them on again.
  DisableCommands();
  box->setEnabled(true);
  SetBackColor(box, color::kWhite);
  // The entry handler empties the box; what it held becomes the fallback.
  if (box->hasFocus()) {
    if (box == TxtEdfas) TxtEdfas_GotFocus();
    else TxtFblpp_GotFocus();
  } else {
    box->setFocus();
  }
}

void InvoiceRegistrationForm::CmdSpara_Click() {
  // Does the same as Enter in the box, so both ways share the fallback and the formatting.
  if (inputMode_ == 2) AcceptFasPerUnit();
  else if (inputMode_ == 3) AcceptFasAmount();
  else NumberEntryForm::CmdSpara_Click();
}

// ---- The number taken ------------------------------------------------------------------

void InvoiceRegistrationForm::FillInvoicePickList(int& count) {
  CboNmmr->setEnabled(false);
  SetBackColor(CboNmmr, kLightGrey);
  CboNmmr->clear();
  count = 0;
  const QString prefix = Fit(LinkArea().companyCode, 3) + "F";
  // Six 0xFF characters sort after any digits, so the walk starts above the highest number under
  // this company's prefix.
  QString key = prefix + QString(6, QChar(0xFF));
  // The engine steps past the heads of other specifications and the posted ones.
  ReadFilter filter(prefix);
  filter.Test(956, 1, rm::FieldTest::kUnequal, "J");
  // A specification number of another length is not given to the engine as a test; the comparison
  // in the loop then decides alone.
  if (specNumber_.size() == 6) filter.Test(11, 6, rm::FieldTest::kEqual, specNumber_);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNextFiltered(key, settings_.channels.head, 2, filter, result);
    if (result != 0) break;
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) break;
    // Moved on before the test below can skip the record; otherwise the next read would start from
    // the same place and the loop would not end.
    key = found;
    // The few heads of one specification come here, told apart in the record buffer still;
    // only those are unpacked.
    const QString& r = RecordBuffer();
    if (CutView(r, 956, 1) == u"J" || CutView(r, 11, 6) != QStringView(specNumber_)) continue;
    // Overwrites the shared head record, so a head that was unpacked before the list is filled is
    // lost.
    QEM_FTHD_Unpack();
    const InvoiceHeadRecord& h = QemFthd();
    CboNmmr->addItem(h.invoiceNumber + " " + h.invoiceDate);
    ++count;
    LblIndex->setText(QString::number(count));
  }
  if (CboNmmr->count() > 0) CboNmmr->setCurrentIndex(0);
}

// Leaves focusTextLock at 1 on return. ShowAcceptedNew, ShowAcceptedExisting or BackToNumberEntry
// clears it.
void InvoiceRegistrationForm::LockNumberEntry() {
  Frame().focusTextLock = 1;
  for (QWidget* w : {static_cast<QWidget*>(TxtNmmr), static_cast<QWidget*>(CboNmmr)}) {
    w->setEnabled(false);
    SetBackColor(w, kLightGrey);
  }
  for (QPushButton* b : {CmdExit, CmdUpp, CmdNer}) SetButton(b, false, color::kGrey);
  SetPad(false);
}

void InvoiceRegistrationForm::AllocateTypedNumber(short companyChannel, short ledgerHeadChannel, short& status) {
  QString number = TxtNmmr->text().trimmed();
  // Blank or zero, such as "0", becomes an empty number, so the call below gets no wish from the
  // user and the number has to come from the allocation.
  if (IsBlank(number) || Val(number) <= 0) number.clear();
  status = 1;
  QEMFTNMR_AllocateInvoiceNumber(companyChannel, settings_.channels.head, ledgerHeadChannel,
                                 settings_.channels.numberSeries, number, status, [this](const QString& proposed) {
                                   // Shows a proposed number while the allocation is still
                                   // running; the lock keeps the number box's own handlers out of
                                   // it.
                                   SetEntryTextLocked(proposed);
                                   SetBackColor(TxtNmmr, kLightRed);
                                 });
  LblVisas->setText(SysFrtg().lastInvoiceNumber);
  // Whatever the status, a number that came back is shown; an empty one leaves the box as it is.
  if (!IsBlank(number)) SetEntryTextLocked(number);
}

// ---- The save and the deletion ---------------------------------------------------------

QString InvoiceRegistrationForm::InvoiceKey() const { return Fit(LinkArea().companyCode, 3) + "F" + TxtNmmr->text(); }

// Expects QemFthd filled in, and status is 0 only when the head is written and the link exists.
// fillLink has to leave the link record in the record buffer, for the head has used it until then.
void InvoiceRegistrationForm::WriteHeadAndLink(const QString& linkKey, const std::function<void()>& fillLink,
                                               short& status) {
  const Channels& c = settings_.channels;
  status = 1;
  QEM_FTHD_Pack();
  short result = 1;
  BTRSUBIO_Write(InvoiceKey(), c.head, invoiceState_ == 1 ? 1 : 2, 1, result);
  if (result != 0) return;
  QEM_FTHD_Unpack();
  // Read without a lock, only to learn whether the link is there. An existing link is left
  // untouched, so saving the same invoice again adds no second one.
  BTRSUBIO_Read(linkKey, c.link, 0, 0, result);
  if (result != 0) {
    fillLink();
    BTRSUBIO_Write(linkKey, c.link, 1, 1, result);
    if (result != 0) return;
  }
  status = 0;
}

// Mark 1 ties the specification to the invoice in the number box, and any other value frees it
// again. The record is read under lock and rewritten whole, so its other fields survive.
void InvoiceRegistrationForm::MarkSpecHead(short mark, short& status) {
  const short channel = settings_.channels.specHead;
  const QString key = Fit(LinkArea().companyCode, 3) + "S" + specNumber_;
  status = 1;
  short result = 1;
  BTRSUBIO_Read(key, channel, 1, 1, result);
  if (result != 0) return;
  QEM_LSHD_Unpack();
  DeliverySpecHeadRecord& spec = QemLshd();
  spec.invoiced = mark == 1 ? "J" : "N";
  // Blanks of the full field width, 6 here and 8 for the date, take the place of the values.
  spec.invoiceNumber = mark == 1 ? TxtNmmr->text() : QString(6, QChar(' '));
  spec.invoiceDate = mark == 1 ? Now().toString("yyyyMMdd") : QString(8, QChar(' '));
  QEM_LSHD_Pack();
  BTRSUBIO_Write(key, channel, 2, 1, result);
  if (result == 0) status = 0;
}

void InvoiceRegistrationForm::AskToStorePaymentTermsCode(const QString& customerCode, const QString& invoiceCode,
                                                         short& status) {
  status = 0;
  // Compared as text, so an empty code counts as no code just like "00", and nothing is asked.
  // Status is already 0: no change to store is a success, as is the answer no.
  if (invoiceCode == customerCode || invoiceCode <= QLatin1String("00")) return;
  const FrameState& f = Frame();
  QUESTION_Ask(U("Kundens BETALNINGS-kod '") + customerCode + U("' är ÄNDRAD via BETALNINGS-villkoret!") +
                   f.paragraphBreak + U("Skall NYA angivna BETALNINGS-koden '") + invoiceCode + "' sparas?",
               0, 2);
  if (Question().answer != kYes) return;
  // The customer the start read, by its own key.
  const CustomerRecord& read = YafKund();
  // Built before the read below, whose unpack overwrites the shared customer record that these
  // fields come from.
  const QString key = Fit(LinkArea().companyCode, 3) + Fit(read.countryCode, 2) + Fit(read.customerGroup, 3) +
                      Fit(read.customerIdentity, 15);
  const short channel = settings_.channels.customer;
  status = 1;
  short result = 1;
  // The record is locked only after the question is answered, so no lock waits on the user.
  // Reading it afresh means that only the payment code changes.
  BTRSUBIO_Read(key, channel, 1, 1, result);
  if (result != 0) return;
  YAF_KUND_Unpack();
  YafKund().paymentTermsCode = invoiceCode;
  YAF_KUND_Pack();
  BTRSUBIO_Write(key, channel, 2, 1, result);
  if (result == 0) status = 0;
}

// Deletes each record whose key starts with prefix. beforeDelete may be empty; when given, it runs
// with the record just read still in the record buffer.
void InvoiceRegistrationForm::DeleteRecordsUnder(const QString& prefix, int keyLength, short channel,
                                                 const std::function<void()>& beforeDelete, short& status) {
  status = 0;
  for (;;) {
    short result = 1;
    // Starts from the bare prefix each round: the record found last is gone, so the next one is
    // now the first.
    BTRSUBIO_ReadNext(Fit(prefix, keyLength), channel, 1, result);
    if (result != 0) {
      // Running out of records is the normal end and leaves status 0; any other answer is a
      // failure.
      if (CallBlock().operation != rm::status::kEndOfFile && CallBlock().operation != rm::status::kKeyNotFound)
        status = 1;
      return;
    }
    // Copied before beforeDelete runs, since record calls made there would change the call block.
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) return;
    if (beforeDelete) beforeDelete();
    BTRSUBIO_Delete(found, channel, 1, result);
    if (result != 0) {
      status = 1;
      return;
    }
  }
}

void InvoiceRegistrationForm::DeleteInvoiceArticleLines(short& status) {
  const Channels& c = settings_.channels;
  status = 0;
  const QString prefix = InvoiceKey();
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(Fit(prefix, kInvoiceArticleLineKeyLength), c.articleLines, 1, result);
    if (result != 0) {
      if (CallBlock().operation != rm::status::kEndOfFile && CallBlock().operation != rm::status::kKeyNotFound)
        status = 1;
      return;
    }
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) return;
    // Stays 1 until this line is wholly done, so each early return below reports a failure.
    status = 1;
    BTRSUBIO_Read(found, c.articleLines, 1, 1, result);
    if (result != 0) return;
    QEM_FTAP_Unpack();
    // A copy, because the calls that follow may reuse the shared record while the line's fields
    // are still needed for the stock and the index key.
    const InvoiceArticleLineRecord line = QemFtap();
    // The stock first: a line is only gone once its quantity is back on the shelf, and a
    // line that cannot be deleted takes it off again.
    auto moveStock = [&](const char* direction) {
      // Fresh copies for each call, so the reversal with "-" starts from the line's own values
      // even if the first call changed its arguments.
      QString quantity = line.quantity;
      QString group = line.articleGroup;
      QString article = line.articleCode;
      QString identity = line.articleIdentity;
      QString sign = direction;
      short quantityType = 1;
      short articleChannel = c.articles;
      short identityChannel = c.articleIdentities;
      short moved = 1;
      DUQDLALS_UpdateStock(quantity, group, article, identity, sign, quantityType, articleChannel, identityChannel,
                           moved);
      return moved == 0;
    };
    if (!moveStock("+")) {
      // The line stays in the file, so its lock has to be let go here.
      BTRSUBIO_Unlock(found, c.articleLines, result);
      return;
    }
    BTRSUBIO_Delete(found, c.articleLines, 1, result);
    if (result != 0) {
      moveStock("-");
      return;
    }
    // The same key parts, in this order and padded to these widths, are needed to find the index
    // entry; "F" marks it as an invoice line.
    const QString indexKey = Fit(LinkArea().companyCode, 3) + Fit(line.articleGroup, 5) + Fit(line.articleCode, 20) +
                             Fit(line.articleIdentity, 5) + "F" + line.invoiceNumber + Fit(line.noteNumber, 2) +
                             Fit(line.lineNumber, 3) + Fit(line.subLineNumber, 3);
    BTRSUBIO_Read(indexKey, c.articleIndex, 0, 0, result);
    // A missing index entry is passed over, but one that is found and cannot be deleted ends the
    // run with status 1.
    if (result == 0) {
      BTRSUBIO_Delete(indexKey, c.articleIndex, 1, result);
      if (result != 0) return;
    }
    status = 0;
  }
}

// The head goes first: if it is there and cannot be deleted, nothing that refers to it has been
// touched. After that point the status is 0 whatever the remaining deletions answer.
void InvoiceRegistrationForm::DeleteHeadAndReferences(const QString& linkKey, short& status) {
  const Channels& c = settings_.channels;
  const QString invoiceKey = InvoiceKey();
  status = 1;
  short result = 1;
  BTRSUBIO_Read(invoiceKey, c.head, 1, 1, result);
  if (result == 0) {
    QEM_FTHD_Unpack();
    BTRSUBIO_Delete(invoiceKey, c.head, 1, result);
    if (result != 0) return;
  }
  BTRSUBIO_Read(linkKey, c.link, 1, 0, result);
  if (result == 0) BTRSUBIO_Delete(linkKey, c.link, 0, result);
  // These files use the invoice key itself, so one loop serves all three; a record that is not
  // there is skipped.
  for (short channel : {c.freeText, c.numberSeries, c.notes}) {
    BTRSUBIO_Read(invoiceKey, channel, 1, 0, result);
    if (result == 0) BTRSUBIO_Delete(invoiceKey, channel, 0, result);
  }
  // An index without the entry is no reason to keep the rest.
  short ignored = 0;
  QEMXFTKI_DeleteEntry(c.customerInvoiceIndex, ignored);
  status = 0;
}

// Goes through the specification's article lines, adds up their amounts, and recomputes and
// rewrites each one. A failing call ends the walk with the count and amount reached so far.
// counted may be empty, addVolume may not.
void InvoiceRegistrationForm::WalkSpecArticleLines(short relockType, const std::function<void(int)>& counted,
                                                   const std::function<void()>& addVolume, int& count,
                                                   double& amount) {
  const Channels& c = settings_.channels;
  amount = 0;
  count = 0;
  const QString company = Fit(LinkArea().companyCode, 3);
  const QString prefix = company + "S" + specNumber_;
  QString key = Fit(prefix, kDeliverySpecArticleKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, c.specArticles, 1, result);
    if (result != 0) break;
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) break;
    key = found;
    QEM_LSAP_Unpack();
    // Adds the amount as the line was stored, before it is recomputed below.
    amount += Val(QemLsap().netAmountOwn);
    ++count;
    if (counted) counted(count);
    BTRSUBIO_Read(company + Fit(QemLsap().articleGroup, 5) + Fit(QemLsap().articleCode, 20), c.articles, 0, 1,
                  result);
    if (result != 0) break;
    DUQ_ATKL_Unpack();
    // The article read has replaced the line in the record buffer, so the line is read again, with
    // the lock type the caller asked for, and unpacked anew before it is changed.
    BTRSUBIO_Read(found, c.specArticles, relockType, 1, result);
    if (result != 0) break;
    QEM_LSAP_Unpack();
    DeliverySpecArticleRecord& line = QemLsap();
    // The two flags come from the article and must be set before the amounts are computed and the
    // line is packed.
    line.articleCode354 = DuqAtkl().quantityFlag;
    line.articleCode355 = DuqAtkl().runningMetreFlag;
    short status = 0;
    QEMSPTLS_ComputeArticleAmounts(status);
    if (status != 0) {
      // Nothing will be written for this line, so its lock is let go before the walk ends.
      BTRSUBIO_Unlock(found, c.specArticles, result);
      break;
    }
    QEM_LSAP_Pack();
    BTRSUBIO_Write(found, c.specArticles, 2, 1, result);
    if (result != 0) break;
    // Units are two characters wide, so metres is "M " with its blank. addVolume runs after the
    // write and finds the recomputed line in QemLsap.
    if (line.quantityUnit == "M " || line.quantityUnit == "LM") addVolume();
  }
}

// Fills the head in memory only; the caller still has to write it. The delivery address comes from
// the specification.
void FillHeadAddresses(InvoiceHeadRecord& h, const DeliverySpecHeadRecord& spec) {
  h.deliveryName = spec.deliveryName;
  h.deliveryAddress1 = spec.deliveryLine1;
  h.deliveryAddress2 = spec.deliveryLine2;
  h.deliveryGoodsAddress = spec.deliveryLine3;
  h.deliveryPostTown = spec.deliveryLine4;
  h.deliveryCountry = spec.deliveryCountry;
  // The invoice address comes from this shared record, which must be loaded for the right customer
  // before the call.
  const auto& address = YafLkixp().documentAddress;
  h.invoiceName = address[0];
  h.invoiceAddress1 = address[1];
  h.invoiceAddress2 = address[2];
  h.invoiceStreet = address[3];
  h.invoicePostTown = address[4];
  h.invoiceCountry = address[5];
}

// True when the invoice may not be taken up again. The first match wins: a head that is both
// posted and booked is refused as posted. On false, reason and label are left unchanged.
bool RefusedAsTakenAgain(const InvoiceHeadRecord& h, const QString& specNumber, QString& reason, QString& label) {
  if (h.specNumber != specNumber) {
    // The text opens with a quote mark because it continues a message in which the caller has
    // quoted the number.
    reason = U("' tillhör EJ detta SPECIFIKATIONS-nummer!");
    label = "SPECIFIKATONS-nummer: " + h.specNumber;
  } else if (h.postedFlag == "J") {
    reason = U("' är AJOURFÖRD redan!");
    label = U("AJOURFÖRINGS-datum: ") + h.postingDate;
  } else if (h.bookedFlag == "J") {
    reason = U("' är BOKFÖRD redan!");
    label = U("BOKFÖRINGS-datum: ") + h.bookingDate;
  } else {
    return false;
  }
  return true;
}

}  // namespace vek
