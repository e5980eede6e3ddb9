/*
 * Drives the screen that prints one delivery note, or the specification it belongs to, for a
 * customer delivery. Form_Load opens the record files and reads the company's settings, then goes
 * straight to the document choice when the hand-over parameter names a note that can be read, and
 * otherwise lets the operator key the numbers. Control then moves from box to box through the
 * focus handlers: specification, note, document type, printer and copies, and at last [OK], which
 * prints. The record reads fill shared records such as QemLshd() and YafKund(), so a head must be
 * read before the customer it names. Frame().focusTextLock is the shared guard: while it is 1 most
 * handlers return at once, so a step that hands focus on has to release it first.
 */
#include "programs/VEK00401/MASTER.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>

#include "documents/BLANKETT.h"
#include "documents/QEMKLSPD.h"
#include "documents/QEMUSFSP.h"
#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/PRINTSET.h"
#include "frame/PROGLOAD.h"
#include "frame/READDATA.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_DATA.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTCKOD.h"
#include "frame/TESTNEJA.h"
#include "frame/TESTNMMR.h"
#include "platform/FixedText.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/MOF_TEXT.h"
#include "records/MOF/READMOFS.h"
#include "records/NOX/NOX_HAMN.h"
#include "records/QEM/QEMTLSHD.h"
#include "records/QEM/QEM_DATA.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKA.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_TEXT.h"
#include "records/SYS/READBANK.h"
#include "records/SYS/SYS_BANK.h"
#include "records/SYS/SYS_IBAN.h"
#include "records/SYS/SYS_SORT.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_POHD.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/LANDSFIL.h"
#include "shared/PrinterChoice.h"
#include "shared/TouchForm.h"

namespace vek::VEK00401 {

namespace {

using namespace touch;

constexpr quint32 kReady = 0xC0FFC0;
constexpr quint32 kLoadOrder = 0xEBEDCD;
constexpr quint32 kPrinterOff = 0x808080;

QString U(const char* text) { return QString::fromUtf8(text); }

// Positions and sizes are in twips. The parent owns the label and deletes it with the form, so
// nothing here frees it.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height = 300) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  l->setFont(QFont("Arial", 9, QFont::Bold));
  // A QLabel leaves its background unpainted by default, so a background colour set through its
  // palette would not show without this.
  l->setAutoFillBackground(true);
  SetTwipsGeometry(l, left, top, width, height);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width = 2220,
                        int height = 780) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(QFont("Arial", 18, QFont::Bold));
  SetTwipsGeometry(b, left, top, width, height);
  return b;
}

// The length limit also cuts text set by the program: a longer value passed to setText is
// shortened without notice.
QLineEdit* MakeBox(QWidget* parent, const char* name, int maxLength, int left, int top, int width) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setMaxLength(maxLength);
  t->setFont(QFont("Courier New", 14, QFont::Bold));
  SetTwipsGeometry(t, left, top, width, 450);
  return t;
}

// Brings a keyed number to the fixed width the record keys need, for instance '123' with width 6
// becomes '000123'. The length that comes back from the stripping is not needed here.
QString Zeros(const QString& text, int width) {
  QString result;
  int length = 0;
  SPARTBLT_StripBlanks(text, result, length);
  SPARTBLT_PadLeftZeros(result, width);
  return result;
}

// Accepts just the characters 0 to 9, so an inner blank or a digit of another script fails. Empty
// text passes, because the loop finds nothing to refuse; callers that trim first therefore let a
// blank entry through.
bool AllDigits(const QString& text) {
  for (QChar c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

MASTER::MASTER() : MainForm("VEK00401", 11850, 8445) {
  const int right = 9420;
  RubText = MakeLabel(this, "RubText", U(" UtSkrift KundLeverans!"), 120, 60, 5200, 450);
  RubText->setFont(QFont("Arial", 18, QFont::Bold));
  RubNamn = MakeLabel(this, "RubNamn", "XXX", 5400, 60, 3800, 450);
  RubNamn->setFont(QFont("Arial", 18, QFont::Bold));
  CmdInfo = MakeButton(this, "CmdInfo", "!", 8700, 600, 600, 600);
  CmdFtyp = MakeButton(this, "CmdFtyp", U("Följesedel"), right, 60);
  CmdStyp = MakeButton(this, "CmdStyp", "Specifikation", right, 880);
  CmdProg = MakeButton(this, "CmdProg", "Lastorder", right, 1700);
  CmdSval = MakeButton(this, "CmdSval", U("Stående"), right, 2520);
  CmdLval = MakeButton(this, "CmdLval", "Liggande", right, 3340);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", right, 4160);
  CmdKlar = MakeButton(this, "CmdKlar", "OK", right, 4980);
  // CmdExit already exists when this body runs, so it is placed and styled here but neither
  // created nor connected.
  SetTwipsGeometry(CmdExit, right, 5800, 2220, 780);
  CmdExit->setFont(QFont("Arial", 18, QFont::Bold));
  Command2 = MakeButton(this, "Command2", QString(), right, 6620, 2220, 300);
  Command2->setEnabled(false);

  MakeLabel(this, "Label1", U("Företag:"), 120, 600, 1100);
  LblFtgid = MakeLabel(this, "LblFtgid", QString(), 1250, 600, 500);
  LblFnamn = MakeLabel(this, "LblFnamn", QString(), 1800, 600, 3400);
  MakeLabel(this, "Label3", "Specifikation:", 120, 1060, 1600);
  TxtSnmr = MakeBox(this, "TxtSnmr", 6, 1750, 1000, 1300);
  MakeLabel(this, "Label4", U("Följesedel:"), 3200, 1060, 1300);
  TxtFnmr = MakeBox(this, "TxtFnmr", 2, 4550, 1000, 600);
  MakeLabel(this, "Label5", "Kopior:", 5300, 1060, 900);
  TxtKant = MakeBox(this, "TxtKant", 1, 6250, 1000, 500);
  TxtKant->setAlignment(Qt::AlignCenter);
  TxtUkod = MakeBox(this, "TxtUkod", 1, 6850, 1000, 400);
  TxtUkod->hide();

  // Codes of the head, the customer and the company, and the print code's settings.
  const int c1 = 120, c2 = 3200, c3 = 6300;
  MakeLabel(this, "Label6", "Typ:", c1, 1600, 900);
  LblRtyp = MakeLabel(this, "LblRtyp", "S", c1 + 950, 1600, 300);
  LblData0 = MakeLabel(this, "LblData0", QString(), c1 + 1300, 1600, 600);
  MakeLabel(this, "Label7", "Fakturerad:", c2, 1600, 1500);
  LblFkod = MakeLabel(this, "LblFkod", QString(), c2 + 1550, 1600, 300);
  MakeLabel(this, "Label9", "P/F/K:", c3, 1600, 900);
  Lbl1kod = MakeLabel(this, "Lbl1kod", QString(), c3 + 950, 1600, 300);
  Lbl2kod = MakeLabel(this, "Lbl2kod", QString(), c3 + 1300, 1600, 300);
  Lbl3kod = MakeLabel(this, "Lbl3kod", QString(), c3 + 1650, 1600, 300);
  MakeLabel(this, "Label10", "Qarex:", c1, 1950, 900);
  LblWkod = MakeLabel(this, "LblWkod", QString(), c1 + 950, 1950, 300);
  MakeLabel(this, "Label11", "Lego:", c2, 1950, 900);
  LblLkod = MakeLabel(this, "LblLkod", QString(), c2 + 1550, 1950, 300);
  MakeLabel(this, "Label12", "Specifikation:", c3, 1950, 1600);
  LblLskod = MakeLabel(this, "LblLskod", QString(), c3 + 1650, 1950, 300);
  MakeLabel(this, "Label13", "Kvadratmeter:", c1, 2300, 1600);
  LblKmkod = MakeLabel(this, "LblKmkod", QString(), c1 + 1650, 2300, 300);
  MakeLabel(this, "Label14", "Tabeller:", c2, 2300, 1500);
  LblLftat = MakeLabel(this, "LblLftat", QString(), c2 + 1550, 2300, 300);
  MakeLabel(this, "Label16", U("Föregående utskrift:"), c1, 2650, 2400);
  LblValet = MakeLabel(this, "LblValet", QString(), c1 + 2450, 2650, 300);
  LblDatum = MakeLabel(this, "LblDatum", QString(), c1 + 2800, 2650, 1100);
  LblTiden = MakeLabel(this, "LblTiden", QString(), c1 + 3950, 2650, 700);
  MakeLabel(this, "Label17", U("Företagsnamn:"), c1, 3000, 1800);
  LblData1 = MakeLabel(this, "LblData1", QString(), c1 + 1850, 3000, 300);
  MakeLabel(this, "Label18", "Leveransadress:", c2, 3000, 1900);
  LblData2 = MakeLabel(this, "LblData2", QString(), c2 + 1950, 3000, 300);
  MakeLabel(this, "Label19", U("Företagsuppgifter:"), c3, 3000, 2100);
  LblData3 = MakeLabel(this, "LblData3", QString(), c3 + 2150, 3000, 300);
  MakeLabel(this, "Label20", "Kopior:", c1, 3350, 1800);
  LblData4 = MakeLabel(this, "LblData4", QString(), c1 + 1850, 3350, 300);
  MakeLabel(this, "Label21", "Minska:", c2, 3350, 1900);
  LblData5 = MakeLabel(this, "LblData5", QString(), c2 + 1950, 3350, 300);
  MakeLabel(this, "Label22", "Koder:", c3, 3350, 900);
  LblData6 = MakeLabel(this, "LblData6", QString(), c3 + 950, 3350, 300);
  LblCode1 = MakeLabel(this, "LblCode1", QString(), c3 + 1300, 3350, 300);
  LblCode2 = MakeLabel(this, "LblCode2", QString(), c3 + 1650, 3350, 300);
  LblCode3 = MakeLabel(this, "LblCode3", QString(), c3 + 2000, 3350, 300);

  CboPrnt = new QComboBox(this);
  CboPrnt->setObjectName("CboPrnt");
  // The box must be editable before lineEdit() is used further down, since a combo box that is not
  // editable has no line edit to connect to.
  CboPrnt->setEditable(true);
  CboPrnt->setInsertPolicy(QComboBox::NoInsert);
  // An editable combo box gets a completer by default, which would fill in text while the operator
  // types.
  CboPrnt->setCompleter(nullptr);
  CboPrnt->setFont(QFont("Arial", 12, QFont::Bold));
  SetTwipsGeometry(CboPrnt, 120, 3800, 9100, 450);
  Label2 = MakeLabel(this, "Label2", U("(Tilldelat SkrivarVal nr 5 från SKRIVARE via TAV-menyn och VIVORUR-menyn)"), 120,
                     4300, 9100);
  OptionS = new QRadioButton(U("STÅENDE"), this);
  OptionS->setObjectName("OptionS");
  SetTwipsGeometry(OptionS, 120, 4650, 2000, 300);
  OptionL = new QRadioButton("LIGGANDE", this);
  OptionL->setObjectName("OptionL");
  SetTwipsGeometry(OptionL, 2200, 4650, 2000, 300);
  Label8 = MakeLabel(this, "Label8", "(QarexKoden uppdateras till kunden efter utskrift)", 4300, 4650, 4900);
  MakeLabel(this, "Label23", "Bearbetas:", 120, 5000, 1300);
  LblVisas = MakeLabel(this, "LblVisas", QString(), 1450, 5000, 4500);
  LblAntal = MakeLabel(this, "LblAntal", QString(), 6000, 5000, 900);
  LblXfile = MakeLabel(this, "LblXfile", QString(), 120, 5350, 9100);
  LblBfile = MakeLabel(this, "LblBfile", QString(), 120, 5700, 9100);
  Label15 = MakeLabel(this, "Label15", U("Tryck [0] till [9] för SpecifikationsNummer!"), 120, 6050, 6000);

  CreateNumberPad(0, 0, 870);
  // Spreads the ten keys in one row, each 870 wide: key 9 starts at 120 + 9 * 870 = 7950 and ends
  // at 8820, clear of the button column at 9420.
  for (int i = 0; i < 10; ++i) SetTwipsGeometry(CmdNmr[i], 120 + i * 870, 6620, 870, 780);
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 7080, 5960, 1050, 600);
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa", 8150, 5960, 1050, 600);
  for (QPushButton* b : {CmdSpara, CmdSudda}) b->setFont(QFont("Arial", 12, QFont::Bold));
  LblPage = MakeLabel(this, "LblPage", QString(), 6300, 6050, 500);
  LblLine = MakeLabel(this, "LblLine", QString(), 6850, 5000, 500);
  LblPrint = MakeLabel(this, "LblPrint", QString(), 7400, 5000, 700);
  CreateIdleTimer(8150, 5000);

  // The pad, [Klart] and [Rensa] act on the field being keyed and leave it the focus.
  for (int i = 0; i < 10; ++i) {
    CmdNmr[i]->setFocusPolicy(Qt::NoFocus);
    // The index is captured by value, so each key keeps its own digit after the loop variable is
    // gone.
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  for (QPushButton* b : {CmdSpara, CmdSudda}) b->setFocusPolicy(Qt::NoFocus);
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdFtyp, &QPushButton::clicked, this, [this] { CmdFtyp_Click(); });
  connect(CmdStyp, &QPushButton::clicked, this, [this] { CmdStyp_Click(); });
  connect(CmdSval, &QPushButton::clicked, this, [this] { CmdSval_Click(); });
  connect(CmdLval, &QPushButton::clicked, this, [this] { CmdLval_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdProg, &QPushButton::clicked, this, [this] { CmdProg_Click(); });
  // textEdited fires for typing but not for setText, so text put in by the program or by the pad
  // does not reach the Change handlers. CmdNmr_Click has to test the length itself for that
  // reason.
  connect(TxtSnmr, &QLineEdit::textEdited, this, [this] { TxtSnmr_Change(); });
  connect(TxtFnmr, &QLineEdit::textEdited, this, [this] { TxtFnmr_Change(); });
  connect(TxtKant, &QLineEdit::textEdited, this, [this] { TxtKant_Change(); });
  connect(CboPrnt->lineEdit(), &QLineEdit::textEdited, this, [this] { CboPrnt_Change(); });
  // Focus and Return handling reach just the widgets in this list. A new control needs an entry
  // here as well as a branch in eventFilter.
  for (QWidget* w : std::initializer_list<QWidget*>{TxtSnmr, TxtFnmr, TxtKant, CboPrnt, CmdFtyp, CmdStyp, CmdProg,
                                                    CmdSval, CmdLval, CmdBryt, CmdKlar, CmdExit})
    w->installEventFilter(this);
}

// Turns Qt events into calls of the GotFocus, LostFocus and KeyPress handlers. Returning false
// lets the widget handle the event as usual, which focus events need in order to draw the cursor
// and selection.
bool MASTER::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Both Return and the keypad's Enter count as 13; other keys go on to the widget untouched.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (watched == TxtSnmr) TxtSnmr_KeyPress(13);
    else if (watched == TxtFnmr) TxtFnmr_KeyPress(13);
    else if (watched == TxtKant) TxtKant_KeyPress(13);
    else if (watched == CboPrnt) CboPrnt_KeyPress(13);
    else return false;
    // The key has been used up here, so the box does not act on it a second time.
    return true;
  }
  if (type == QEvent::FocusOut) {
    // While the lock is on, the program is changing the controls itself, so colours stay as they
    // were set and TxtKant does not get its remembered value back.
    if (Frame().focusTextLock == 1) return false;
    if (watched == TxtKant) {
      TxtKant_LostFocus();
    } else if (watched == TxtSnmr || watched == TxtFnmr || watched == CboPrnt) {
      auto* w = static_cast<QWidget*>(watched);
      // Disabling a box that has the focus also makes it lose the focus. Without this test the
      // white would paint over the colour that Disable has just given it.
      if (w->isEnabled()) SetBackColor(w, color::kWhite);
    }
    return false;
  }
  if (type != QEvent::FocusIn) return false;
  // FocusOn compares this counter before and after setFocus to learn whether an event came
  // through.
  ++focusEvents_;
  if (watched == TxtSnmr) TxtSnmr_GotFocus();
  else if (watched == TxtFnmr) TxtFnmr_GotFocus();
  else if (watched == TxtKant) TxtKant_GotFocus();
  else if (watched == CboPrnt) CboPrnt_GotFocus();
  else if (watched == CmdKlar) CmdKlar_GotFocus();
  else if (watched == CmdBryt) CmdBryt_GotFocus();
  else if (watched == CmdExit) CmdExit_GotFocus();
  else if (Frame().focusTextLock == 0) {
    FrameState& f = Frame();
    if (watched == CmdFtyp)
      f.savedStatusText = U("Tryck [FÖLJESEDEL] för UTSKRIFT av FÖLJESEDELS-uppgifter!");
    else if (watched == CmdStyp)
      f.savedStatusText = U("Tryck [SPECIFIKATION] för UTSKRIFT av SPECIFIKATIONS-uppgifter!");
    else if (watched == CmdSval)
      f.savedStatusText = U("Tryck [STÅENDE] för UTSKRIFT på STÅENDE blankett!");
    else if (watched == CmdLval)
      f.savedStatusText = U("Tryck [LIGGANDE] för UTSKRIFT på LIGGANDE blankett!");
    else if (watched == CmdProg) {
      f.savedStatusText = U("Tryck [LASTORDER] för UTSKRIFT av LASTORDER för LEVERANS-specifikationen!");
      // With this at 0 [AvBryt] resets the form; at 1 it would ask whether a running print should
      // be aborted.
      f.functionRunning = 0;
    }
    GOTFOCUS_ApplyHint();
  }
  return false;
}

// Moves the focus and makes sure the widget's GotFocus handler runs, because those handlers
// prepare the next step of the dialogue and the form would otherwise stand still.
void MASTER::FocusOn(QWidget* w) {
  // A window that is not active gets no focus event: the handler runs all the same.
  const int before = focusEvents_;
  // A widget that already has the focus gets no new event from setFocus, so this is noted before
  // the call.
  const bool had = focusWidget() == w;
  w->setFocus();
  // If the event did arrive, eventFilter has already run the handler and this block is skipped,
  // which keeps it from running twice.
  if (had || focusEvents_ == before) {
    ++focusEvents_;
    if (w == TxtSnmr) TxtSnmr_GotFocus();
    else if (w == TxtFnmr) TxtFnmr_GotFocus();
    else if (w == TxtKant) TxtKant_GotFocus();
    else if (w == CboPrnt) CboPrnt_GotFocus();
    else if (w == CmdKlar) CmdKlar_GotFocus();
    else if (w == CmdBryt) CmdBryt_GotFocus();
    else if (w == CmdExit) CmdExit_GotFocus();
  }
}

// The lock is a plain switch and does not nest: Lock(false) releases it even if a caller had set
// it. Methods that may run under a caller's lock save the old value and put it back instead.
void MASTER::Lock(bool on) { Frame().focusTextLock = on ? 1 : 0; }

// Checks a copy of the value, since the check may rewrite it, and shows what comes out. The
// colours are taken from Frame() directly after the check that goes with them, so keep other
// checks from coming in between.
void MASTER::ShowYesNo(QLabel* label, const QString& value, short& result) {
  QString answer = value;
  TESTNEJA_CheckYesNo(answer, result);
  label->setText(answer);
  SetForeColor(label, Frame().answerForeColor);
  SetBackColor(label, Frame().answerBackColor);
}

// Works as ShowYesNo does, but with the check for codes in place of the one for yes and no.
void MASTER::ShowCode(QLabel* label, const QString& value, short& result) {
  QString code = value;
  TESTCKOD_CheckCode(code, result);
  label->setText(code);
  SetForeColor(label, Frame().answerForeColor);
  SetBackColor(label, Frame().answerBackColor);
}

// ---- Start ----

void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  // Switches the inputs off before the files are opened, so nothing can be keyed while the records
  // behind it are not yet available.
  VEK00401_InitForm();
  status = 0;
  // From here each step runs only if the one before left status at 0, and a failure leaves through
  // CmdExit_Click, which closes the files and starts the next program.
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00401_OpenFiles(status);
  // The company record has to come early: its companyCode begins the keys built in this class, and
  // its switches are shown and tested further on.
  if (status == 0) READFRTG_ReadCompany(1, status);
  if (status == 0) READBANK_ReadBankAccount(26, status);
  if (status != 0) return CmdExit_Click();
  short ignored = 0;
  ShowYesNo(LblLskod, SysFrtg().specificationPrint, ignored);
  ShowYesNo(LblKmkod, SysFrtg().switch346, ignored);
  QString tableIdentity;
  WUTLFTAB_ReadLengthTable(8, tableIdentity, status);
  if (status != 0) return CmdExit_Click();
  LblLftat->setText(WutLfid().columnCount);
  PRINTSET_ReadPrinterTable(status);
  if (status == 0) PRINTSET_ListPrinters(status);
  if (status != 0) return CmdExit_Click();
  // Slot 5 is the printer choice that the text on Label2 names.
  PRINTSET_SelectSlot(5);
  READDATA_ReadPrintCode("FS", 25, status);
  if (status != 0) return CmdExit_Click();
  Lock(true);
  TxtKant->setText(SysData().copies);
  LANDSFIL_ReadLanguages(status);
  // Only status 1 ends the program here; any other value is accepted and cleared on the next line.
  if (status == 1) return CmdExit_Click();
  status = 0;

  // The parameter has fixed positions, 1 to 6 for the specification and 7 to 8 for the note:
  // '00123401' gives '001234' and '01'.
  const QString parameter = Fit(LinkArea().parameter, 60);
  if (!IsBlank(parameter)) {
    specNumber = Cut(parameter, 1, 6);
    noteNumber = Cut(parameter, 7, 2);
    TxtSnmr->setText(specNumber);
    TxtFnmr->setText(noteNumber);
    // Starts as failed, so a parameter that is not all digits skips the reads below and ends in
    // manual entry. A parameter without a note number does the same, since its two blanks are not
    // digits.
    short result = 1;
    // The numbers become part of a file name: digits only.
    if (AllDigits(specNumber) && AllDigits(noteNumber)) {
      // Kept even if the read fails, so a blank entry in TxtSnmr brings this number back.
      lastSpecNumber = specNumber;
      // The key on channel 2 is twelve characters: company 3, the letter S, specification 6 and
      // note 2. The parts must keep these widths or the record is not found.
      BTRSUBIO_Read(Fit(SysFrtg().companyCode, 3) + "S" + specNumber + noteNumber, 2, 0, 1, result);
    }
    if (result == 0) {
      QEM_FSHD_Unpack();
      VEK00401_ReadSpecHead(result);
    }
    if (result == 0) VEK00401_ReadCustomerCodes(result);
    if (result == 0) {
      QEMTLSHD_NormaliseSpecHead();
      Enable(CmdFtyp, kLightGrey);
      // The lock must go before the next call, because CmdFtyp_Click does nothing while it is on.
      Lock(false);
      CmdFtyp_Click();
      return;
    }
  }
  Enable(CmdBryt, kLightRed);
  Lock(false);
  // With no print running, this resets the form and puts the focus in TxtSnmr, whose handler
  // clears both number boxes. Numbers from a parameter that failed thus disappear from the screen.
  CmdBryt_Click();
}

void MASTER::VEK00401_InitForm() {
  VEK00401_DisableNumberPad();
  VEK00401_DisableInputs();
  LblRtyp->setText("S");
  RubNamn->clear();
  OptionS->setEnabled(false);
  OptionL->setEnabled(false);
  // Sets the pace to one second; the timer itself is started and stopped together with the pad.
  TidVisa->setInterval(1000);
  for (QPushButton* b : {CmdBryt, CmdProg}) Disable(b, color::kGrey);
}

void MASTER::VEK00401_OpenFiles(short& result) {
  // The page change reads its captions on the multilingual texts' channel.
  PrintLines().textChannel = 30;
  struct Open {
    const char* tail;
    bool required;
  };
  // A file's place in this table is its channel number, and other calls use these numbers
  // directly: QEM-LSHD is third and read on channel 3, YAF-KUND is on 7, SYS-DATA on 25. Add new
  // files at the end, because inserting or reordering would make those calls read the wrong file.
  static const Open files[] = {
      {"\\SYS\\SYS-FRTG.BTR", true},  {"\\QEM\\QEM-FSHD.BTR", true}, {"\\QEM\\QEM-LSHD.BTR", true},
      {"\\QEM\\QEM-LSPI.BTR", true},  {"\\QEM\\QEM-LSPD.BTR", true}, {"\\WUT\\WUT-POHD.BTR", true},
      {"\\YAF\\YAF-KUND.BTR", true},  {"\\WUT\\WUT-LFID.BTR", true}, {"\\WUT\\WUT-KTKD.BTR", true},
      {"\\WUT\\WUT-UFKD.BTR", true},  {"\\WUT\\WUT-VAKD.BTR", true}, {"\\WUT\\WUT-FTKD.BTR", true},
      {"\\QEM\\QEM-KIPN.BTR", true},  {"\\QEM\\QEM-LSSP.BTR", true}, {"\\WUT\\WUT-PSML.BTR", false},
      {"\\WUT\\WUT-PSFL.BTR", false}, {"\\WUT\\WUT-PSHL.BTR", false}, {"\\WUT\\WUT-DSNA.BTR", false},
      {"\\QEM\\QEM-LSAP.BTR", false}, {"\\DUQ\\DUQ-ATKL.BTR", true}, {"\\DUQ\\DUQ-AVID.BTR", true},
      {"\\QEM\\QEM-TEXT.BTR", false}, {"\\QEM\\QEM-DATA.BTR", false}, {"\\WUT\\WUT-TSKD.BTR", true},
      {"\\SYS\\SYS-DATA.BTR", true},  {"\\SYS\\SYS-BANK.BTR", true}, {"\\SYS\\SYS-IBAN.BTR", true},
      {"\\NOX\\NOX-HAMN.BTR", true},  {"\\QEM\\QEM-LSKA.BTR", false}, {"\\MOF\\MOF-TEXT.BTR", true},
      {"\\MOF\\MOF-DATA.BTR", true},  {"\\SYS\\SYS-SORT.BTR", true}, {"\\YAF\\YAF-XTRA.BTR", true},
  };
  result = 0;
  for (short channel = 1; channel <= short(std::size(files)); ++channel) {
    short opened = 1;
    BTROPASS_OpenRecordFile(files[channel - 1].tail, channel, opened);
    // An optional file that does not open is passed over without a message. A required one stops
    // the loop at once, and the files opened so far are closed by the CmdExit_Click that Form_Load
    // then calls.
    if (opened != 0 && files[channel - 1].required) {
      result = 1;
      return;
    }
  }
}

// ---- Switches ----

void MASTER::VEK00401_EnableNumberPad() {
  for (QPushButton* b : CmdNmr) Enable(b, kLightGrey);
  TidVisa->start();
}

void MASTER::VEK00401_DisableNumberPad() {
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  // The pad takes the document and orientation buttons down with it, so a caller that wants one of
  // them has to enable it after this call.
  for (QPushButton* b : {CmdSudda, CmdSpara, CmdFtyp, CmdStyp, CmdSval, CmdLval}) Disable(b, color::kGrey);
  TidVisa->stop();
}

void MASTER::VEK00401_DisableInputs() {
  Disable(CboPrnt, kPrinterOff);
  Disable(CmdKlar, color::kGrey);
  Disable(CmdProg, color::kGrey);
  Disable(TxtFnmr, kPaleGrey);
  Disable(TxtKant, kPaleGrey);
  // The specification box is closed only while a function is running. TxtSnmr_GotFocus calls this
  // method too, and would otherwise disable the very box being keyed.
  if (Frame().functionRunning == 1) Disable(TxtSnmr, kPaleGrey);
  TidVisa->stop();
}

void MASTER::VEK00401_ClearSelection() {
  for (QLabel* l : {LblLkod, LblWkod, LblFkod, Lbl1kod, Lbl2kod}) {
    l->clear();
    SetBackColor(l, kPaleGrey);
  }
  // The old lock value is put back afterwards, so the method suits callers with the lock on or
  // off.
  const short lock = Frame().focusTextLock;
  Lock(true);
  TxtSnmr->clear();
  TxtFnmr->clear();
  Frame().focusTextLock = lock;
  Frame().idleCounter = 0;
}

// ---- Specification ----

void MASTER::TxtSnmr_GotFocus() {
  FrameState& f = Frame();
  // Lets the program touch the box without starting a new selection, which would wipe the numbers.
  if (f.focusTextLock == 1) return;
  // A new selection: an abort of the previous one must not keep the reads from happening.
  f.abortFlag = 0;
  f.savedStatusText = U("Tryck [NUMMER] för TILLDELNING av SPECIFIKATIONS-numret!");
  GOTFOCUS_ApplyHint();
  // Sends pad digits and [Klart] to this box; 2 stands for the note and 3 for the copies.
  inputMode = 1;
  RubNamn->clear();
  VEK00401_DisableInputs();
  VEK00401_ClearSelection();
  // Must follow VEK00401_DisableInputs, which stops the timer that this call starts again.
  VEK00401_EnableNumberPad();
  for (QPushButton* b : {CmdFtyp, CmdStyp, CmdSval, CmdLval, CmdBryt}) Disable(b, color::kGrey);
  SetBackColor(TxtSnmr, color::kYellow);
}

void MASTER::TxtSnmr_Change() {
  if (Frame().focusTextLock == 1) return;
  VEK00401_CheckSpecNumberDigits();
}

void MASTER::VEK00401_CheckSpecNumberDigits() {
  short checked = 0;
  TESTNMMR_CheckDigits(TxtSnmr->text(), checked);
  // A refused character is taken off the end, so '12a' goes back to '12'. The lock is held while
  // the text is replaced.
  if (checked == 1) {
    Lock(true);
    TxtSnmr->setText(TxtSnmr->text().chopped(1));
    TxtSnmr->end(false);
    Lock(false);
    return;
  }
  // The sixth digit starts the check by itself; a shorter number needs Return or [Klart] and is
  // then filled up with zeros.
  if (TxtSnmr->text().size() == 6) VEK00401_CheckSpecificationForPrint();
}

void MASTER::TxtSnmr_KeyPress(int keyAscii) {
  if (keyAscii == 13) VEK00401_CheckSpecificationForPrint();
}

// Accepts or refuses the keyed specification. It goes on to the note only if the head exists, is
// not tied to a contract, is not posted and its customer can be read; in all other cases the
// operator is back in TxtSnmr.
void MASTER::VEK00401_CheckSpecificationForPrint() {
  // The box is closed and the lock set before the reads, so no further typing can start a second
  // check meanwhile.
  Disable(TxtSnmr, color::kLightYellow);
  Lock(true);
  VEK00401_DisableNumberPad();
  QString text = TxtSnmr->text();
  // Return on an empty box means the previous number once more.
  if (IsBlank(text)) text = lastSpecNumber;
  // Only digits become the number: it is part of a file name.
  if (!AllDigits(TrimBlanks(text))) text.clear();
  specNumber = Zeros(text, 6);
  // Stored before the number has been looked up, so a refused number can also be called back with
  // a blank entry.
  lastSpecNumber = specNumber;
  TxtSnmr->setText(specNumber);

  short result = 1;
  VEK00401_ReadSpecHead(result);
  const DeliverySpecHeadRecord& h = QemLshd();
  const FrameState& f = Frame();
  // A missing head has already been reported by VEK00401_ReadSpecHead; the flag just keeps the
  // customer from being read after any refusal.
  bool message = result != 0;
  if (result == 0 && h.contractDelivery == "J") {
    AUTOMORE_ShowMessage("Angivet SPECIFIKATIONS-nummer '" + specNumber + U("' är KOPPLAD till KUND-kontrakt!") +
                             f.paragraphBreak + "KONTRAKT-nummer: " + h.contractNumber,
                         2);
    message = true;
  } else if (result == 0 && h.posted == "J") {
    AUTOMORE_ShowMessage("Angivet SPECIFIKATIONS-nummer '" + specNumber +
                             U("' är AJOURFÖRD och UTSKRIFT kan EJ utföras!") + f.paragraphBreak +
                             U("Tillhörande PAKET är ÖVERFÖRDA till ANNAT gällande HISTORIK-register!") +
                             f.paragraphBreak + U("AJOURFÖRINGS-datum: ") + h.postingDate,
                         2);
    message = true;
  }
  if (!message) {
    // Needs the head that was just unpacked, as the customer's key is built from it.
    VEK00401_ReadCustomerCodes(result);
    if (result == 0) {
      QEMTLSHD_NormaliseSpecHead();
      Enable(TxtFnmr, color::kWhite);
      // Released before the focus moves, since TxtFnmr_GotFocus returns without preparing the box
      // while the lock is on.
      Lock(false);
      FocusOn(TxtFnmr);
      return;
    }
  }
  // Enabled first because a disabled widget cannot take the focus. The focus handler then empties
  // the box for a new try.
  Enable(TxtSnmr, color::kWhite);
  Lock(false);
  FocusOn(TxtSnmr);
}

void MASTER::VEK00401_ReadSpecHead(short& result) {
  // The key on channel 3 has ten characters: company 3, the letter S and specification 6. It is
  // the note's key without the last two.
  BTRSUBIO_Read(Fit(SysFrtg().companyCode, 3) + "S" + Fit(specNumber, 6), 3, 0, 0, result);
  if (result != 0) {
    AUTOMORE_ShowMessage("Angivet SPECIFIKATION-nummer '" + specNumber + "' saknas!", 2);
    result = 1;
    return;
  }
  // Fills QemLshd() from the record just read, so it may run only after a successful read.
  QEM_LSHD_Unpack();
  VEK00401_ShowHeadCodes();
  result = 0;
}

void MASTER::VEK00401_ShowHeadCodes() {
  const DeliverySpecHeadRecord& h = QemLshd();
  short ignored = 0;
  ShowYesNo(LblFkod, h.invoiced, ignored);
  ShowCode(Lbl1kod, h.certification, ignored);
  ShowYesNo(Lbl2kod, h.certificationActive, ignored);
  Lbl3kod->setText(h.logoCode);
  // Any logo code other than '0' stands out in white on dark red.
  if (h.logoCode != "0") {
    SetForeColor(Lbl3kod, color::kWhite);
    SetBackColor(Lbl3kod, color::kDarkRed);
  } else {
    SetForeColor(Lbl3kod, color::kBlack);
    SetBackColor(Lbl3kod, kLoadOrder);
  }
}

void MASTER::VEK00401_ReadCustomerCodes(short& result) {
  const DeliverySpecHeadRecord& h = QemLshd();
  // The key on channel 7 is 23 characters: company 3, country 2, group 3 and identity 15, each
  // fitted to its width. A failed read gives no message here, only result 1.
  BTRSUBIO_Read(Fit(SysFrtg().companyCode, 3) + Fit(h.customerCountry, 2) + Fit(h.customerGroup, 3) +
                    Fit(h.customerIdentity, 15),
                7, 0, 1, result);
  if (result != 0) {
    result = 1;
    return;
  }
  YAF_KUND_Unpack();
  // The Qarex code decides: a bad Lego code alone does not stop the print.
  ShowYesNo(LblLkod, YafKund().ownNamePrinting, result);
  // This call overwrites the result of the one above, so the order of the two decides which code
  // can send the operator back to TxtSnmr.
  ShowYesNo(LblWkod, YafKund().packingExport, result);
}

// ---- Delivery note ----

void MASTER::TxtFnmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowToHint(U("FÖLJESEDEL"));
  inputMode = 2;
  Enable(CmdBryt, kLightRed);
  VEK00401_EnableNumberPad();
  Lock(true);
  TxtFnmr->clear();
  Lock(false);
  SetBackColor(TxtFnmr, color::kYellow);
}

void MASTER::TxtFnmr_Change() {
  if (Frame().focusTextLock == 1) return;
  // The number becomes part of a file name: digits only, as the specification's.
  short checked = 0;
  TESTNMMR_CheckDigits(TxtFnmr->text(), checked);
  if (checked == 1) {
    Lock(true);
    TxtFnmr->setText(TxtFnmr->text().chopped(1));
    TxtFnmr->end(false);
    Lock(false);
    return;
  }
  // Two digits complete the number; a single one waits for Return or [Klart] and '1' then becomes
  // '01'.
  if (TxtFnmr->text().size() == 2) VEK00401_AcceptDeliveryNoteNumber();
}

void MASTER::TxtFnmr_KeyPress(int keyAscii) {
  if (keyAscii == 13) VEK00401_AcceptDeliveryNoteNumber();
}

void MASTER::VEK00401_AcceptDeliveryNoteNumber() {
  // Comes first because it also disables the two document buttons that are enabled further down.
  VEK00401_DisableNumberPad();
  QString text = TxtFnmr->text();
  if (!AllDigits(TrimBlanks(text))) text.clear();
  noteNumber = Zeros(text, 2);
  const short lock = Frame().focusTextLock;
  Lock(true);
  TxtFnmr->setText(noteNumber);
  Frame().focusTextLock = lock;
  Enable(CmdFtyp, kLightGrey);
  // The specification can be chosen only where the company's switch is 'J'.
  if (SysFrtg().specificationPrint == "J") Enable(CmdStyp, kLightGrey);
  AUTOLOAD_EndBusy();
}

// ---- Document, orientation, copies, printer ----

void MASTER::CmdFtyp_Click() {
  if (Frame().focusTextLock == 1) return;
  VEK00401_ChooseDocument("F");
}

void MASTER::CmdStyp_Click() {
  if (Frame().focusTextLock == 1) return;
  VEK00401_ChooseDocument("S");
}

// Sets up the form for a delivery note when the type is 'F' and for a specification otherwise,
// then passes on to the printer.
void MASTER::VEK00401_ChooseDocument(const QString& type) {
  const bool note = type == "F";
  Enable(CmdProg, kLoadOrder);
  // Moves the focus to a button that eventFilter does not watch, so no other handler starts. It is
  // done before the lock goes on, so that the box left behind still gets its colour and, for
  // TxtKant, its value back.
  CmdInfo->setFocus();
  printName = note ? U("FÖLJESEDEL") : "SPECIFIKATION";
  Lock(true);
  VEK00401_ShowDocumentTitle(note ? "Z" : "S");
  if (!note) {
    // A specification print runs under note number '00', which replaces one keyed earlier both on
    // the screen and in noteNumber.
    TxtFnmr->setText("00");
    noteNumber = "00";
  }
  SetBackColor(note ? CmdFtyp : CmdStyp, color::kYellow);
  SetBackColor(note ? CmdStyp : CmdFtyp, kLightGrey);
  short result = 1;
  // Each document has its own print code, read on channel 25, and with it its own default number
  // of copies.
  READDATA_ReadPrintCode(note ? "FS" : "SS", 25, result);
  if (result == 0) {
    TxtKant->setText(SysData().copies);
    LblXfile->setText(Channels()[note ? 2 : 3].path);
    documentType = type;
    if (note) {
      // A delivery note is set to portrait here; for a specification the print memo is read first
      // and the orientation then follows OptionL.
      orientation = "S";
      OptionS->setChecked(true);
    } else {
      short memo = 0;
      BLANKETT_ReadPrintMemo(memo);
      orientation = OptionL->isChecked() ? "L" : "S";
    }
  }
  VEK00401_AssignChosenPrinter();
}

void MASTER::VEK00401_ShowDocumentTitle(const QString& code) {
  // If the code is not found, the title keeps the text it had.
  short result = 1;
  READMOFS_ReadCode(31, "KTK", code, result);
  if (result == 0) RubNamn->setText(TrimRightBlanks(MofData().name));
}

void MASTER::VEK00401_AssignChosenPrinter() {
  // A refused printer leaves the list open for a choice.
  AssignPrinterAndEnableOk(CmdKlar, CboPrnt, [this](QWidget* w) {
    if (w == CboPrnt) Enable(CboPrnt, color::kWhite);
    else Lock(false);
    // The lambda has released the lock by now for any widget other than the printer list. That
    // matters for [OK], as CmdKlar_GotFocus is what opens the copies box and the orientation
    // buttons.
    FocusOn(w);
  });
}

void MASTER::CmdSval_Click() {
  if (Frame().focusTextLock == 1) return;
  VEK00401_ChooseOrientation("S");
}

void MASTER::CmdLval_Click() {
  if (Frame().focusTextLock == 1) return;
  VEK00401_ChooseOrientation("L");
}

void MASTER::VEK00401_ChooseOrientation(const QString& letter) {
  CmdInfo->setFocus();
  Lock(true);
  orientation = letter;
  const bool portrait = letter == "S";
  SetBackColor(portrait ? CmdSval : CmdLval, color::kWhite);
  SetBackColor(portrait ? CmdLval : CmdSval, kLightGrey);
  (portrait ? OptionS : OptionL)->setChecked(true);
  Enable(CmdKlar, kReady);
  Lock(false);
  // CmdKlar_GotFocus paints the orientation buttons anew from OptionL, so the radio button has to
  // be set before the focus moves.
  FocusOn(CmdKlar);
}

void MASTER::TxtKant_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  f.savedStatusText = "Ange KOPIA-antal [0] eller [1] - [3] för " + printName + "-utskrift!";
  GOTFOCUS_ApplyHint();
  inputMode = 3;
  SetBackColor(TxtKant, color::kYellow);
  // [OK] waits for the copies to be accepted.
  Disable(CmdKlar, color::kGrey);
  // The box is emptied for keying, and TxtKant_LostFocus puts this value back if nothing is
  // entered.
  rememberedCopies = TxtKant->text();
  Lock(true);
  TxtKant->clear();
  Lock(false);
  // Text is compared, which works because the box holds one character: '5' sorts after '3' and an
  // empty value before '0', so both turn into '0'.
  if (rememberedCopies > "3" || rememberedCopies < "0") rememberedCopies = "0";
}

void MASTER::TxtKant_Change() {
  if (Frame().focusTextLock == 1) return;
  short checked = 0;
  TESTNMMR_CheckDigits(TxtKant->text(), checked);
  if (checked == 1) {
    Lock(true);
    TxtKant->setText(TxtKant->text().chopped(1));
    Lock(false);
    return;
  }
  VEK00401_CheckCopiesEntry();
}

void MASTER::TxtKant_KeyPress(int keyAscii) {
  if (keyAscii == 13) VEK00401_CheckCopiesEntry();
}

void MASTER::VEK00401_CheckCopiesEntry() {
  const QString copies = TxtKant->text();
  // Only a single digit from 0 to 3 goes further. With '4' the method just returns, and [OK] stays
  // disabled as TxtKant_GotFocus left it.
  if (copies.size() != 1 || copies < "0" || copies > "3") return;
  // Going through the printer assignment again is what brings [OK] back after the copies are
  // accepted.
  VEK00401_AssignChosenPrinter();
}

void MASTER::TxtKant_LostFocus() {
  if (TxtKant->text().isEmpty()) {
    Lock(true);
    TxtKant->setText(rememberedCopies);
    Lock(false);
  }
  if (TxtKant->isEnabled()) SetBackColor(TxtKant, color::kWhite);
}

void MASTER::CboPrnt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  PRINTSET_PromptPrinterChoice("AVROP");
}

void MASTER::CboPrnt_Change() {
  if (Frame().focusTextLock == 1) return;
  // The field is editable, but a printer is to be picked from the list, so typed text is refused.
  PRINTSET_RejectTypedPrinter();
}

void MASTER::CboPrnt_KeyPress(int keyAscii) {
  if (keyAscii != 13) return;
  if (!CboPrnt->currentText().isEmpty()) VEK00401_AssignChosenPrinter();
}

// ---- Pad, [Klart], [Rensa] ----

void MASTER::CmdNmr_Click(int index) {
  const QString digit = QString::number(index);
  if (inputMode == 1 || inputMode == 2) {
    QLineEdit* box = inputMode == 1 ? TxtSnmr : TxtFnmr;
    const int width = inputMode == 1 ? 6 : 2;
    // Digits beyond the box's width are dropped.
    if (box->text().size() < width) {
      Lock(true);
      box->setText(box->text() + digit);
      Lock(false);
      Enable(CmdSpara, kReady);
      Enable(CmdSudda, kLightRed);
    }
    // Does for the pad what the Change handlers do for typing: with '12345' in the box, a sixth
    // digit starts the check as if [Klart] had been pressed.
    if (box->text().size() == width) CmdSpara_Click();
  } else if (inputMode == 3) {
    Lock(true);
    // The digit replaces the old one instead of being added, because the copies have a single
    // position.
    TxtKant->setText(digit);
    Lock(false);
    VEK00401_CheckCopiesEntry();
  }
}

void MASTER::CmdSpara_Click() {
  VEK00401_DisableNumberPad();
  if (inputMode == 1) VEK00401_CheckSpecificationForPrint();
  else if (inputMode == 2) VEK00401_AcceptDeliveryNoteNumber();
}

void MASTER::CmdSudda_Click() {
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  Lock(true);
  // Rensa goes back to the specification even when the note was being keyed, and the focus handler
  // then clears the note as well.
  TxtSnmr->clear();
  Lock(false);
  Enable(TxtSnmr, color::kWhite);
  FocusOn(TxtSnmr);
}

// ---- [OK], [AvBryt], [Lastorder], [ÅTER] ----

void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  if (documentType == "S") Enable(CmdLval, kLightGrey);
  GOTFOCUS_ShowStartPrintHint("OK");
  // While [OK] has the focus, a digit on the pad changes the copies.
  inputMode = 3;
  PRINTSET_UnlockControls();
  Enable(TxtKant, color::kWhite);
  VEK00401_EnableNumberPad();
  // A delivery note has no choice of orientation, so both buttons are closed; for a specification
  // the current one is shown in white.
  if (documentType == "F") {
    Disable(CmdSval, color::kGrey);
    Disable(CmdLval, color::kGrey);
  } else {
    Enable(CmdSval, kLightGrey);
    Enable(CmdLval, kLightGrey);
    SetBackColor(OptionL->isChecked() ? CmdLval : CmdSval, color::kWhite);
  }
  if (SysFrtg().specificationPrint == "J") Enable(CmdStyp, kLightGrey);
}

void MASTER::CmdKlar_Click() {
  AUTOLOAD_BeginBusy();
  VEK00401_DisableNumberPad();
  // Left open during the print, so that it can still be aborted.
  Enable(CmdBryt, kLightRed);
  VEK00401_DisableInputs();
  short result = 1;
  // Works on channels 5, 14 and 4, which are QEM-LSPD, QEM-LSSP and QEM-LSPI. Nothing is printed
  // unless it returns 0.
  QEMKLSPD_EnsureSortRecords(5, 14, 4, result);
  if (result == 0) {
    VEK00401_PrintDeliveryDocument(result);
    // After every specification run, whatever its result.
    if (documentType == "S") {
      short memo = 0;
      BLANKETT_WritePrintMemo(memo);
    }
  }
  // From here the choices are opened again whether or not the print succeeded. [OK] is not among
  // them: choosing a document leads back to it through the printer assignment.
  if (SysFrtg().specificationPrint == "J") Enable(CmdStyp, kLightGrey);
  Enable(CmdFtyp, kLightGrey);
  SetBackColor(CmdSval, kLightGrey);
  SetBackColor(CmdLval, kLightGrey);
  Enable(CmdProg, kLoadOrder);
  AUTOLOAD_EndBusy();
}

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint(Frame().functionRunning == 1 ? "UTSKRIFT" : "INITIERING");
}

void MASTER::CmdBryt_Click() {
  TidVisa->stop();
  // The button has two roles. During a run it asks for confirmation and then just raises a flag,
  // leaving the print itself to stop; otherwise it resets the form for a new specification.
  if (Frame().functionRunning == 1) {
    short answer = 0;
    PRINTSET_ConfirmAbort(answer);
    if (answer == 1) run.aborted = true;
    return;
  }
  AUTOMORE_AbortFunction();
  Enable(TxtSnmr, color::kWhite);
  // Without this release TxtSnmr_GotFocus would return at once and the old numbers would remain.
  Lock(false);
  FocusOn(TxtSnmr);
}

void MASTER::CmdProg_Click() {
  FrameState& f = Frame();
  // Set before VEK00401_DisableInputs, which closes TxtSnmr only when this is 1.
  f.functionRunning = 1;
  VEK00401_DisableInputs();
  Lock(true);
  LinkAreaRecord& r = LinkArea();
  // The note number is handed over twice after the specification: '001234' and '01' give
  // '0012340101', filled up to 60 characters.
  r.parameter = Fit(Fit(specNumber, 6) + Fit(noteNumber, 2) + Fit(noteNumber, 2), 60);
  r.programToStart = "VEK00403";
  r.systemCode = "VEK";
  // The files are closed before the other program is started.
  BTRWRARD_CloseAll();
  short started = 0;
  PROGLOAD_StartProgram(started);
  AUTOLOAD_EndAfterStart(started);
}

void MASTER::CmdExit_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  GOTFOCUS_ShowReturnHint("SELEKTERING");
  // Ends the running state, so [AvBryt] resets the form again instead of asking about a print.
  f.functionRunning = 0;
  TidVisa->start();
}

// Serves both the exit button and the failures in Form_Load, so it can run when only some of the
// files have been opened.
void MASTER::CmdExit_Click() {
  LinkAreaRecord& r = LinkArea();
  r.systemCode = "VEK";
  VEK00401_DisableNumberPad();
  BTRWRARD_CloseAll();
  // A caller named in the link area is started again and gets its kept parameter back. With no
  // such name VEK00400 is started, and the parameter stays as it is.
  if (!IsBlank(Fit(r.returnToProgram, 8))) {
    r.programToStart = r.returnToProgram;
    r.parameter = r.keptParameter;
  } else {
    r.programToStart = "VEK00400";
  }
  short started = 0;
  PROGLOAD_StartProgram(started);
  AUTOLOAD_EndAfterStart(started);
}

}  // namespace vek::VEK00401
