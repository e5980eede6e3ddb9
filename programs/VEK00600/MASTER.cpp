/*
 * Lets the user pick a delivery specification for invoicing and hands it to the program that goes
 * on. Form_Load opens the channels, fills the list and gives TxtNmmr the focus. The focus handlers
 * switch the buttons and return at once while the frame's focusTextLock is 1, so the lock must be
 * 0 before a setFocus that should take effect. VEK00600_CheckSpecification judges the number and
 * moves on to CmdKlar, or falls back through Refuse. Records lie in shared buffers, which a later
 * unpack of the same kind overwrites. HandOver closes the channels and starts the next program.
 */
#include "programs/VEK00600/MASTER.h"

#include <QDate>
#include <QEvent>
#include <QFont>
#include <QStringList>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/ChannelOpen.h"
#include "frame/Colors.h"
#include "frame/FormControls.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTCKOD.h"
#include "frame/TESTNEJA.h"
#include "platform/Clock.h"
#include "platform/FixedText.h"
#include "platform/FixedTextView.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "shared/DIFFDATE.h"
#include "shared/QEMKBFTN.h"
#include "shared/TouchForm.h"

namespace vek::VEK00600 {

using namespace entrycolor;

namespace {

using touch::SetStatus;

// Specifications older than this many days are no longer offered for invoicing.
constexpr int kListAgeDays = 90;

QString U(const char* text) { return QString::fromUtf8(text); }

// A specification date judged against the list's age limit without the day difference where
// that is plain: eight digits of a real date at most 9,999 days back (the difference rounds
// beyond that, with a message). Any other date is left to the day difference and its messages.
class ListAge {
 public:
  // kAskDifference is no verdict on the age: the caller has to run DIFFDATE_DaysBetween itself.
  enum Verdict { kWithin, kOlder, kAskDifference };
  ListAge(const QDate& today, int limitDays) : today_(today), limit_(limitDays) {}
  // Exactly kListAgeDays back is still within. With the limit 90, "20240131" is kWithin on 30
  // April 2024 (90 days) and kOlder on 1 May (91 days).
  Verdict Of(QStringView date) const {
    if (date.size() != 8) return kAskDifference;
    int value = 0;
    int parts[3] = {};
    for (int i = 0; i < 8; ++i) {
      const char16_t c = date[i].unicode();
      if (c < u'0' || c > u'9') return kAskDifference;
      value = value * 10 + (c - u'0');
      // The year ends at index 3, the month at 5 and the day at 7; value starts again from 0 after
      // each.
      if (i == 3 || i == 5 || i == 7) {
        parts[i == 3 ? 0 : i == 5 ? 1 : 2] = value;
        value = 0;
      }
    }
    const QDate d(parts[0], parts[1], parts[2]);
    if (!d.isValid()) return kAskDifference;
    // A date after today gives a negative number of days and so counts as kWithin.
    const qint64 days = d.daysTo(today_);
    if (days > 9999) return kAskDifference;
    return days > limit_ ? kOlder : kWithin;
  }

 private:
  QDate today_;
  int limit_;
};

// What the list leaves out without a word, as the engine's test of the heads it passes: the
// flags, and a plain date past the age limit (ListAge's kOlder). Each of the three runs of the
// age lets through every date but such a date on some days of the month (1-28; 29-30 but in
// February; 31 of the long months), so that no odd date, whose day difference speaks, is
// stepped past. The list's own tests stay after it.
ReadFilter ListFilter(const QString& prefix, bool contract, const QDate& today) {
  using T = rm::FieldTest;
  // Tests joined by Or() form one group, and a head must satisfy every group. The positions are
  // the ones the list's own tests cut from the record buffer, so a change here has to be made
  // there too.
  ReadFilter f(prefix);
  const QString oldest = today.addDays(-9999).toString("yyyyMMdd");
  const QString limit = today.addDays(-kListAgeDays).toString("yyyyMMdd");
  // Ends with an open Or(), so each call must be followed by at least one more test, which closes
  // the group.
  const auto notAnOlderDateOr = [&] {
    // ":" is the character right after "9", so a head with a non-digit anywhere in the date passes
    // and is left to the day difference.
    for (int p = 40; p < 48; ++p) f.Test(p, 1, T::kBelow, "0").Or().Test(p, 1, T::kAtLeast, ":").Or();
    // On 1 May 2024 the limit is 20240201: that date passes here, being 90 days old, while
    // 20240131 does not. The yyyyMMdd form makes text order equal date order.
    f.Test(40, 8, T::kBelow, oldest).Or().Test(40, 8, T::kAtLeast, limit).Or();
    f.Test(44, 2, T::kBelow, "01").Or().Test(44, 2, T::kAtLeast, "13").Or();
  };
  notAnOlderDateOr();
  // First run: can only leave out days 01 to 28, which exist in every month.
  f.Test(46, 2, T::kBelow, "01").Or().Test(46, 2, T::kAtLeast, "29");
  notAnOlderDateOr();
  // Second run: days 29 and 30. February passes as a whole, so an old 20240229 gets through the
  // engine and is dropped by ListAge in the list instead.
  f.Test(46, 2, T::kBelow, "29").Or().Test(46, 2, T::kAtLeast, "31").Or().Test(44, 2, T::kEqual, "02");
  notAnOlderDateOr();
  // Third run: day 31. The months without a 31st pass, since such a date is not real and belongs
  // to the day difference.
  f.Test(46, 2, T::kUnequal, "31");
  for (const char* month : {"02", "04", "06", "09", "11"}) f.Or().Test(44, 2, T::kEqual, month);
  // After the age, which leaves out most of a grown file, so that little is tested twice.
  f.Test(446, 1, T::kUnequal, "N").Test(427, 1, T::kUnequal, "N");
  // The two side flags trade places: the contract side drops "N" at 737 and "J" at 749, the
  // customer side "N" at 749 and "J" at 737. A blank flag passes on both sides.
  f.Test(contract ? 737 : 749, 1, T::kUnequal, "N").Test(738, 1, T::kUnequal, "J");
  f.Test(contract ? 749 : 737, 1, T::kUnequal, "J");
  return f;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                  int height) {
  return NewLabel(parent, name, text, QFont("Arial", 10, QFont::Bold), left, top, width, height);
}

QLabel* MakeField(QWidget* parent, const char* name, int left, int top, int width) {
  QLabel* l = MakeLabel(parent, name, QString(), left, top, width, 330);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setAutoFillBackground(true);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  return NewButton(parent, name, caption, QFont("Calibri", 14, QFont::Bold), left, top, width, height);
}

// Fixed at three characters, because the record letter and the number follow directly after it in
// every key built here.
QString CompanyCode() { return Fit(LinkArea().companyCode, 3); }

}  // namespace

// Any name other than VEK00700 gives the customer side, which is also the only one with the idle
// timer.
Side SideOf(const QString& programName) {
  Side s;
  s.contract = programName == "VEK00700";
  s.programName = s.contract ? "VEK00700" : "VEK00600";
  s.title = s.contract ? U(" Registrera KontraktFaktura!") : U(" Registrera KundFaktura!");
  s.nextProgram = s.contract ? "VEK00701" : "VEK00601";
  s.printProgram = s.contract ? "VEK00704" : "VEK00604";
  s.idleTimer = !s.contract;
  return s;
}

Side BuildSide() { return SideOf(VEK_PROGRAM); }

// Positions and sizes are in twips. The number field, the list, the digit pad and the paging
// buttons come from NumberEntryForm and are only placed here; the other controls are created here,
// and those with an action are connected at the end.
MASTER::MASTER(const Side& side) : NumberEntryForm(side.programName, 12000, 9600, true), side_(side) {
  RubText = MakeLabel(this, "RubText", side_.title, 120, 60, 7000, 450);
  RubText->setFont(QFont("Arial", 18, QFont::Bold));
  CmdInfo = MakeButton(this, "CmdInfo", "!", 11100, 60, 600, 450);

  MakeLabel(this, nullptr, U("Företag:"), 120, 600, 1000, 330);
  LblFtgid = MakeField(this, "LblFtgid", 1150, 600, 600);
  LblFnamn = MakeField(this, "LblFnamn", 1800, 600, 4000);
  MakeLabel(this, nullptr, "Landskod:", 6000, 600, 1100, 330);
  LblKoden = MakeField(this, "LblKoden", 7100, 600, 500);
  MakeLabel(this, nullptr, "Kundgrupp:", 7800, 600, 1300, 330);
  LblGrupp = MakeField(this, "LblGrupp", 9100, 600, 600);
  MakeLabel(this, nullptr, "Kund:", 120, 1000, 1000, 330);
  LblIdent = MakeField(this, "LblIdent", 1150, 1000, 2400);
  MakeLabel(this, nullptr, "Namn:", 3700, 1000, 800, 330);
  LblKnamn = MakeField(this, "LblKnamn", 4500, 1000, 4500);

  RichBox = new QTextEdit(this);
  RichBox->setObjectName("RichBox");
  RichBox->setReadOnly(true);
  RichBox->setFont(QFont("Courier New", 10));
  SetTwipsGeometry(RichBox, 120, 1450, 11600, 2200);

  MakeLabel(this, nullptr, "Specifikation:", 120, 3800, 1600, 450);
  SetTwipsGeometry(TxtNmmr, 1750, 3780, 1500, 480);
  MakeLabel(this, nullptr, "Val:", 3400, 3800, 500, 450);
  SetTwipsGeometry(CboNmmr, 3900, 3780, 3645, 480);
  SetTwipsGeometry(CmdUpp, 7600, 3780, 600, 480);
  SetTwipsGeometry(CmdNer, 8250, 3780, 600, 480);

  MakeLabel(this, nullptr, U("Följesedlar:"), 120, 4400, 1300, 330);
  LblFskod = MakeField(this, "LblFskod", 1450, 4400, 350);
  MakeLabel(this, nullptr, "Faktura:", 2000, 4400, 1000, 330);
  LblFtkod = MakeField(this, "LblFtkod", 3000, 4400, 350);
  MakeLabel(this, nullptr, "PEFC/FSC:", 3600, 4400, 1100, 330);
  LblPfkod = MakeField(this, "LblPfkod", 4700, 4400, 350);
  MakeLabel(this, nullptr, "Statistik:", 5300, 4400, 1000, 330);
  LblCfkod = MakeField(this, "LblCfkod", 6300, 4400, 350);

  MakeLabel(this, nullptr, "Faktura:", 120, 4850, 1000, 330);
  LblFtnmr = MakeField(this, "LblFtnmr", 1150, 4850, 1000);
  MakeLabel(this, nullptr, "Kontrakt:", 2400, 4850, 1000, 330);
  LblKtnmr = MakeField(this, "LblKtnmr", 3400, 4850, 1000);
  MakeLabel(this, nullptr, "Avrop:", 4600, 4850, 800, 330);
  LblArnmr = MakeField(this, "LblArnmr", 5400, 4850, 700);
  MakeLabel(this, nullptr, "Datum:", 120, 5250, 1000, 330);
  LblDatum[0] = MakeField(this, "LblDatum_1", 1150, 5250, 1200);
  MakeLabel(this, nullptr, "Datum:", 2400, 5250, 1000, 330);
  LblDatum[1] = MakeField(this, "LblDatum_2", 3400, 5250, 1200);

  MakeLabel(this, nullptr, U("Tryck [0] till [9] för SpecifikationsNummer!"), 120, 5700, 5000, 330);
  QLabel* direct = MakeLabel(this, nullptr,
                             U("Tryck på FakturaKnappen för direkt utskrift på an- givet FakturaNummer!"), 7100,
                             5250, 4600, 450);
  direct->setWordWrap(true);
  direct->setFont(QFont("Arial", 8));

  // Two rows of five with a step of 720, leaving a gap of 60 between keys. Key 7 lands in column
  // 2, row 1: left 1560, top 6820.
  for (int i = 0; i < 10; ++i) SetTwipsGeometry(CmdNmr[i], 120 + (i % 5) * 720, 6100 + (i / 5) * 720, 660, 660);
  SetTwipsGeometry(CmdSpara, 3850, 6100, 1300, 660);
  SetTwipsGeometry(CmdSudda, 3850, 6820, 1300, 660);
  CmdDoit = MakeButton(this, "CmdDoit", "Faktura", 5300, 6100, 1500, 660);
  CmdKoll = MakeButton(this, "CmdKoll", "Kontroll", 6900, 6100, 1500, 660);
  CmdProg = MakeButton(this, "CmdProg", "Utskrift", 8500, 6100, 1500, 660);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 5300, 6820, 1500, 660);
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 6900, 6820, 1500, 660);
  CmdExit->setText("MENYN");
  SetTwipsGeometry(CmdExit, 8500, 6820, 1500, 660);

  LblIndex = MakeField(this, "LblIndex", 10200, 6100, 900);
  LblAntal = MakeField(this, "LblAntal", 10200, 6500, 900);
  // Without this call there is no timer to run, hence the tests of TidVisa before each use.
  if (side_.idleTimer) CreateIdleTimer(10200, 6900);

  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdProg, &QPushButton::clicked, this, [this] { CmdProg_Click(); });
  connect(CmdDoit, &QPushButton::clicked, this, [this] { CmdDoit_Click(); });
  connect(CmdKoll, &QPushButton::clicked, this, [this] { CmdKoll_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdProg, [this] { CmdProg_GotFocus(); });
  OnGotFocus(CmdKoll, [this] { CmdKoll_GotFocus(); });
  OnGotFocus(CmdDoit, [this] { CmdDoit_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
}

// Each step runs only if the one before left status 0, as each builds on the last: the company
// record can't be read before its channel is open.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00600_PrepareForm();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00600_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  // The invoicing flag is looked at only after a good read of the company record. A failed start
  // and a company that does not use invoicing both end in the menu.
  if (status != 0 || SysFrtg().invoicingUsed == "N") {
    CmdExit_Click();
    return;
  }
  // Works on a copy, so the company record keeps its own value. The check leaves its colours in
  // the shared frame state, where the next check replaces them, so they are fetched at once.
  QString code = SysFrtg().yesNo370;
  TESTNEJA_CheckYesNo(code, status);
  LblFtkod->setText(code);
  SetForeColor(LblFtkod, Frame().answerForeColor);
  SetBackColor(LblFtkod, Frame().answerBackColor);

  FillListAndResetPaging();
  TxtNmmr->setEnabled(true);
  SetBackColor(TxtNmmr, color::kWhite);
  // Released before the focus is set; otherwise TxtNmmr_GotFocus would return on its first line
  // and the buttons would stay disabled.
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  TxtNmmr->setFocus();
}

// Locks both ways of choosing a number until Form_Load has the channels open and the list filled.
void MASTER::VEK00600_PrepareForm() {
  LinkArea().systemCode = "VEK";
  for (QWidget* w : {static_cast<QWidget*>(CboNmmr), static_cast<QWidget*>(TxtNmmr)}) {
    w->setEnabled(false);
    SetBackColor(w, kLightGrey);
  }
  VEK00600_DisableCommands();
}

void MASTER::VEK00600_OpenFiles(short& status) {
  static const ChannelFile files[] = {{kCompanyChannel, SYS_FRTG_Open},
                                      {kSpecHeadChannel, QEM_LSHD_Open},
                                      {kNoteHeadChannel, QEM_FSHD_Open},
                                      {kInvoiceHeadChannel, QEM_FTHD_Open}};
  OpenChannels(files, status);
}

// The common starting point of the focus handlers: everything off, after which a handler turns on
// what suits its field. It also stops the idle timer, so a handler that wants the timer must start
// it after this call.
void MASTER::VEK00600_DisableCommands() {
  for (QPushButton* b : {CmdDoit, CmdProg, CmdKoll, CmdKlar, CmdBryt, CmdExit, CmdSudda, CmdSpara, CmdUpp, CmdNer})
    SetButton(b, false, color::kGrey);
  SetPad(false);
  if (TidVisa) TidVisa->stop();
}

// Empties what is shown, not the members such as invoiceNumber_ and customer_;
// VEK00600_ShowSpecification overwrites those with the next specification.
void MASTER::VEK00600_ClearSpecification() {
  if (side_.contract) EmptyEntryFields();
  else SetEntryTextLocked(QString());
  for (QLabel* l : {LblFskod, LblFtkod, LblPfkod, LblCfkod}) {
    l->clear();
    SetBackColor(l, kLightGrey);
  }
  for (QLabel* l : {LblDatum[0], LblDatum[1], LblKoden, LblGrupp, LblIdent, LblKnamn, LblFtnmr, LblKtnmr, LblArnmr})
    l->clear();
  // A count left from the last specification would read as this one's.
  LblAntal->clear();
  Frame().idleCounter = 0;
}

// Corrects the certification codes in the unpacked record before showing them; nothing is written
// to the file. Only B, F and P may stand with an active flag of "J": a code "X" with "J" becomes
// "N" and "N", while "F" with a blank flag becomes "F" and "N".
void MASTER::VEK00600_ShowSpecification() {
  DeliverySpecHeadRecord& h = QemLshd();
  if (h.certificationActive != "J" && h.certificationActive != "N") h.certificationActive = "N";
  if (h.certification != "N") {
    if (h.certification != "B" && h.certification != "F" && h.certification != "P") {
      h.certification = "N";
      h.certificationActive = "N";
    }
  } else {
    h.certificationActive = "N";
  }
  LblKnamn->setText(h.customerName);
  LblFskod->setText(h.severalNotes);
  LblPfkod->setText(h.certification);
  LblCfkod->setText(h.certificationActive);
  LblDatum[0]->setText(h.invoiceDate);
  LblDatum[1]->setText(h.registrationDate);
  LblKoden->setText(h.customerCountry);
  LblGrupp->setText(h.customerGroup);
  LblIdent->setText(h.customerIdentity);
  LblFtnmr->setText(h.invoiceNumber);
  // The customer side shows fixed words here, but the members below still take the record's own
  // values on both sides.
  LblKtnmr->setText(side_.contract ? h.contractNumber : "SAKNAS");
  LblArnmr->setText(side_.contract ? h.callOffNumber : "NEJ");
  invoiceNumber_ = h.invoiceNumber;
  contractNumber_ = h.contractNumber;
  callOffNumber_ = h.callOffNumber;
  customer_ = h.customerCountry + h.customerGroup + h.customerIdentity;
}

// Runs when CmdKlar gets the focus, by which time the labels hold the specification. Each check
// overwrites the frame's answer colours, so a label must be coloured before the next one is
// checked.
void MASTER::VEK00600_ColourSpecificationFlags() {
  FrameState& f = Frame();
  short status = 0;
  QString notes = LblFskod->text();
  TESTNEJA_CheckYesNo(notes, status);
  SetForeColor(LblFskod, f.answerForeColor);
  SetBackColor(LblFskod, f.answerBackColor);
  for (QLabel* l : {LblPfkod, LblCfkod}) {
    QString code = l->text();
    TESTCKOD_CheckCode(code, status);
    SetForeColor(l, f.answerForeColor);
    SetBackColor(l, f.answerBackColor);
  }
}

void MASTER::VEK00600_IdleTick() { MainForm::TidVisa_Timer(); }

// Resets the whole form for a new number, which is why Refuse leads here. The order matters:
// VEK00600_DisableCommands turns off every button and stops the timer, so the enabling and the
// timer start must come after it.
void MASTER::TxtNmmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [SIFFRA] för TILLDELNING av SPECIFIKATIONS-nummer!"));
  VEK00600_DisableCommands();
  VEK00600_ClearSpecification();
  // Available before a number is entered, since CmdDoit_Click starts the print program without
  // one.
  SetButton(CmdDoit, true, kLightCyan);
  SetButton(CmdExit, true, color::kLightYellow);
  EnterNumberField();
  if (TidVisa) {
    Frame().idleCounter = 0;
    TidVisa->start();
  }
  SetBackColor(TxtNmmr, color::kYellow);
}

// Leaves only the way to the menu open. The idle timer, stopped by the disabling, is not started
// again while the list has the focus.
void MASTER::CboNmmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("SPECIFIKATION");
  VEK00600_DisableCommands();
  SetButton(CmdExit, true, color::kLightYellow);
  EmptyEntryFields();
  SetBackColor(CboNmmr, color::kYellow);
}

void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [NÄSTA] för ANROPA av REGISTRERA tillhörande FAKTURA-nummer!"));
  VEK00600_ColourSpecificationFlags();
  // Printing needs an invoice number, so a specification without one leaves CmdProg off.
  if (Val(invoiceNumber_) > 0) SetButton(CmdProg, true, kLightCyan);
  SetButton(CmdSudda, false, color::kGrey);
  SetButton(CmdSpara, false, color::kGrey);
  SetButton(CmdKoll, true, kLightCyan);
  SetButton(CmdBryt, true, kLightRed);
}

void MASTER::CmdProg_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [UTSKRIFT] för UTSKRIFT av FAKTURA-uppgifter!"));
}

void MASTER::CmdKoll_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [KONTROLL] för VISA tilldelade LEVERANS-priser!"));
  SetButton(CmdBryt, true, kLightRed);
}

void MASTER::CmdDoit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [FAKTURA] för ANROPA av UTSKRIFT av FAKTURA-nummer!"));
  SetButton(CmdBryt, true, kLightRed);
}

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint("POSITION");
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowMenuHint("VEK");
  if (TidVisa) {
    Frame().idleCounter = 0;
    TidVisa->start();
  }
}

int MASTER::MASTER_FillNumberList() {
  int count = 0;
  VEK00600_ListSpecifications(count);
  return count;
}

// Walks the company's specification heads in three stages: the engine's filter skips the bulk, the
// raw record buffer is tested again, and only then is a head unpacked for the tests that may show
// messages. What passes goes both to the overview box and to the list.
void MASTER::VEK00600_ListSpecifications(int& count) {
  FrameState& f = Frame();
  RichBox->setEnabled(false);
  SetBackColor(RichBox, kLightGrey);
  RichBox->clear();
  // Clearing and filling the list, and the messages on the way, may move the focus; the lock keeps
  // the handlers quiet meanwhile. The old value is put back at the end, so a caller that holds the
  // lock keeps it.
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  CboNmmr->setEnabled(false);
  SetBackColor(CboNmmr, kLightGrey);
  CboNmmr->clear();

  const QString prefix = CompanyCode() + "S";
  const QDate todayDate = Now().date();
  const QString today = todayDate.toString("yyyyMMdd");
  // 0xFF sorts above every digit, so the walk begins at the top end of the company's keys.
  QString key = prefix + QString(6, QChar(0xFF));
  const ListAge age(todayDate, kListAgeDays);
  // The box, the list and the count take what was listed at the end, and before whatever may
  // show a message meanwhile, so that a message shows them as built so far: nothing else
  // repaints them during the walk.
  QString overview;
  qsizetype shownLength = 0;
  QStringList lines;
  // Does nothing when no row has come since the last call. The pending lines are emptied once
  // added, so repeated calls never put a line in the list twice.
  const auto showOverview = [&] {
    if (overview.size() == shownLength) return;
    RichBox->setPlainText(overview);
    shownLength = overview.size();
    CboNmmr->addItems(lines);
    lines.clear();
    LblIndex->setText(QString::number(count));
  };
  const ReadFilter filter = ListFilter(prefix, side_.contract, todayDate);
  count = 0;
  for (;;) {
    // Set to 1 before each read, so that only a read that reports 0 lets the walk go on.
    short result = 1;
    BTRSUBIO_ReadNextFiltered(key, kSpecHeadChannel, 2, filter, result);
    if (result != 0) break;
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) break;
    // Moved on before the tests: each continue below goes straight to the next read, which would
    // otherwise start from the same key again.
    key = found;
    // The engine stepped past most of what these tests leave out; they are tested here still,
    // in the record buffer, and only a head that passes them is unpacked.
    const QString& r = RecordBuffer();
    if (CutView(r, 446, 1) == u"N" || CutView(r, 427, 1) == u"N") continue;
    if (CutView(r, side_.contract ? 737 : 749, 1) == u"N") continue;
    if (CutView(r, 738, 1) == u"J") continue;
    if (CutView(r, side_.contract ? 749 : 737, 1) == u"J") continue;
    const ListAge::Verdict verdict = age.Of(CutView(r, 40, 8));
    if (verdict == ListAge::kOlder) continue;
    QEM_LSHD_Unpack();
    const DeliverySpecHeadRecord& h = QemLshd();
    // Only a date that ListAge could not judge comes here, and only if its text sorts before
    // today's. The rows so far are shown first, because the day difference may put up a message.
    if (verdict == ListAge::kAskDifference && h.registrationDate < today) {
      showOverview();
      QString days;
      short status = 1;
      DIFFDATE_DaysBetween(h.registrationDate, today, days, status);
      // A difference that could not be worked out keeps the head in the list; only a known age
      // above the limit drops it.
      if (status == 0 && days.toInt() > kListAgeDays) continue;
    }
    if (Val(h.invoiceNumber) > 0) {
      showOverview();
      short status = 0;
      QEMKBFTN_CheckInvoiceLink(kSpecHeadChannel, kInvoiceHeadChannel, status);
      // Status 1 ends the whole walk, not just this head; what was listed before it stays.
      if (status == 1) break;
    }
    // Tested after the link check, and through a reference to the shared record, so a change the
    // check makes to these flags counts.
    if (h.invoiced == "J" || h.posted == "J" || h.invoiceState2 == "J") continue;

    const QString line = h.specNumber + " " + h.registrationDate;
    QString code746 = h.value746;
    // Blanks are shown as zeros, " 5" as "05"; the record itself is not changed.
    code746.replace(QChar(' '), QChar('0'));
    overview += line + " " + h.customerName + " " + h.currencyCountry + " " + h.severalNotes + " " + code746 + "\r\n";
    // A head with neither number nor date gets no line in the list and is not counted.
    if (!line.trimmed().isEmpty()) {
      lines << line;
      ++count;
    }
  }
  // Brings out the rows gathered since the last message, or all of them if there was none.
  showOverview();
  RichBox->setEnabled(true);
  SetBackColor(RichBox, color::kWhite);
  if (count == 0) {
    AUTOMORE_ShowMessage(U("För SELEKTERING av SPECIFIKATION finns INGA registrerade!") + f.paragraphBreak +
                             "Skall REGISTRERAS via VEK-001/002 programmen!",
                         2);
  }
  if (count > 0) CboNmmr->setCurrentIndex(0);
  f.focusTextLock = lock;
}

// Back to an empty number field. The field must be enabled and the lock released first. A field
// that already has the focus gets no new focus event from setFocus, so the handler is then called
// directly.
void MASTER::Refuse() {
  TxtNmmr->setEnabled(true);
  SetBackColor(TxtNmmr, color::kWhite);
  Frame().focusTextLock = 0;
  if (TxtNmmr->hasFocus()) TxtNmmr_GotFocus();
  else TxtNmmr->setFocus();
}

// Reads the typed number, shows the specification and runs the refusals in order; the first that
// applies decides the message. The age limit of the list is not tested here, so a specification
// older than 90 days can still be reached by typing its number.
void MASTER::VEK00600_CheckSpecification() {
  FrameState& f = Frame();
  SetButton(CmdDoit, false, color::kGrey);
  // The lock on also ends an [AvBryt] that still stands, which would skip every read.
  AUTOMORE_LockFocusTexts();
  VEK00600_DisableCommands();
  for (QWidget* w : {static_cast<QWidget*>(TxtNmmr), static_cast<QWidget*>(CboNmmr)}) {
    w->setEnabled(false);
    SetBackColor(w, kLightGrey);
  }
  QString number = TxtNmmr->text();
  // The key holds the number in six digits: "123" is read as "000123".
  SPARTBLT_PadLeftZeros(number, 6);
  TxtNmmr->setText(number);
  SetBackColor(TxtNmmr, kLightGreen);

  short result = 1;
  BTRSUBIO_Read(CompanyCode() + "S" + number, kSpecHeadChannel, 0, 1, result);
  // A number that can't be read goes back to the field with no message from here.
  if (result != 0) return Refuse();
  QEM_LSHD_Unpack();
  VEK00600_ShowSpecification();
  // The same shared record that VEK00600_ShowSpecification has just corrected, not a copy.
  const DeliverySpecHeadRecord& h = QemLshd();
  const QString& br = f.paragraphBreak;
  const QString head = "Angivet SPECIFIKATIONS-nummer '" + number + "' ";
  // The message comes first, while the specification is still on the form; Refuse then clears it.
  auto refuse = [&](const QString& text) {
    AUTOMORE_ShowMessage(text, 2);
    Refuse();
  };
  if (h.productionOrderDelivery == "J")
    return refuse(head + U("tillhör PRODUKTIONS-order!") + br + "PRODUKTIONS-order: " + h.productionOrderNumber);
  if (!side_.contract && h.contractDelivery == "J")
    return refuse(head + U("tillhör KUND-kontrakt!") + br + "KONTRAKT-nummer: " + h.contractNumber);
  // The mirror of the test above: each side turns away what is marked as belonging to the other
  // and names where it belongs.
  if (side_.contract && h.customerDelivery == "J") {
    QString identity = h.customerCountry + h.customerGroup + h.customerIdentity;
    identity.remove(QChar(' '));
    return refuse(head + U("tillhör KUND-försäljning!") + br + "KUND-identitet: " + identity);
  }
  if (h.printed == "N")
    return refuse(head + U("har EJ avsedd UTSKRIFT utförd!") + br + "Skall UTSKRIVAS via VEK-004 programmet!");
  if (h.posted == "J")
    return refuse(head + U("tillåter EJ någon KONTRAKT-faktura!") + br + U("Avsedd FAKTURA är AJOURFÖRD redan!"));
  // Only a notice: the specification is accepted all the same.
  if (h.truckLoaded == "N") AUTOMORE_ShowMessage(head + U("är EJ typ TRUCK-lastad!"), 2);
  // A specification that already has an invoice number is accepted only if that invoice head can
  // be read.
  if (Val(h.invoiceNumber) > 0) {
    BTRSUBIO_Read(CompanyCode() + "F" + h.invoiceNumber, kInvoiceHeadChannel, 0, 1, result);
    if (result != 0) return Refuse();
    QEM_FTHD_Unpack();
  }
  short status = 0;
  VEK00600_CountDeliveryNotes(status);
  // Set only when every test has passed, so CmdKlar hands on an accepted number. The button must
  // be enabled and the lock off before the focus moves, as CmdKlar_GotFocus switches on the
  // remaining buttons.
  specNumber_ = number;
  SetButton(CmdKlar, true, kLightGreen);
  f.focusTextLock = 0;
  CmdKlar->setFocus();
}

// Counts the specification's notes that belong to this side. Two blanks sort before digits, so the
// start key lies ahead of the first note, and the walk ends at the first key of another
// specification.
void MASTER::VEK00600_CountDeliveryNotes(short& status) {
  const QString prefix = CompanyCode() + "S" + QemLshd().specNumber;
  QString key = prefix + "  ";
  int count = 0;
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kNoteHeadChannel, 1, result);
    if (result != 0) break;
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) break;
    key = found;
    QEM_FSHD_Unpack();
    const DeliveryNoteHeadRecord& n = QemFshd();
    const QString& sideFlag = side_.contract ? n.contractDelivery : n.customerDelivery;
    // A note is left out only on a production order's "J" or an "N" for this side; a blank side
    // flag counts.
    if (n.productionOrderDelivery == "J" || sideFlag == "N") continue;
    ++count;
    // Written only when a note counts, so with none the label stays empty, as
    // VEK00600_ClearSpecification left it.
    LblAntal->setText(QString::number(count));
  }
  status = 0;
}

// The link area must be complete before the start, since it carries the program name and its
// parameters. The channels are closed here, so nothing may read records after this call.
void MASTER::HandOver(const QString& program, const QString& parameter, const QString& line4,
                      const QString* returnTo) {
  LinkAreaRecord& r = LinkArea();
  r.programToStart = program;
  r.systemCode = "VEK";
  r.parameter = Fit(parameter, 60);
  r.extraParameter = line4;
  // A null returnTo leaves the return program in the link area as it was.
  if (returnTo) r.returnToProgram = Fit(*returnTo, 8);
  BTRWRARD_CloseAll();
  short status = 0;
  PROGLOAD_StartProgram(status);
  AUTOLOAD_EndAfterStart(status);
}

void MASTER::CmdKlar_Click() {
  AUTOLOAD_BeginBusy();
  VEK00600_DisableCommands();
  HandOver(side_.nextProgram, specNumber_, QString(), nullptr);
}

void MASTER::CmdProg_Click() {
  VEK00600_DisableCommands();
  Frame().focusTextLock = 1;
  // Names this program as the one to return to, unlike the other two hand-overs.
  HandOver(side_.printProgram, invoiceNumber_, specNumber_, &side_.programName);
}

void MASTER::CmdDoit_Click() {
  VEK00600_DisableCommands();
  Frame().focusTextLock = 1;
  HandOver(side_.printProgram, QString(), QString(), nullptr);
}

// Fills the link area itself instead of using HandOver, which would close the channels this form
// still needs.
void MASTER::CmdKoll_Click() {
  CmdKlar->setFocus();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK000PP";
  r.systemCode = "VEK";
  r.parameter = Fit(specNumber_, 60);
  r.extraParameter.clear();
  short status = 0;
  // The query runs beside this program, which stays as it is.
  PROGLOAD_StartWithoutReturnProgram(status);
}

// Refuse then clears the form and leads back to the number field for a new choice.
void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  Refuse();
}

// Also the way out when Form_Load fails, so it can run before all the channels have been opened.
void MASTER::CmdExit_Click() {
  VEK00600_DisableCommands();
  BTRWRARD_CloseAll();
  LinkArea().returnCode = "U";
  PROGLOAD_ForceReturnToMenu();
}

}  // namespace vek::VEK00600
