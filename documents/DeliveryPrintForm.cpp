/*
 * Builds the print form and leads the operator from specification number through delivery note,
 * document, printer and copies to the print. An accepted step enables the next control and gives
 * it the focus, and that control's focus handler sets the hint, the buttons and the inputMode that
 * tells the number pad where to type. The frame's focusTextLock silences the handlers while code
 * changes fields, so it must be released before a focus move that is meant to count. Derived
 * programs supply the file opening, the specification check and the printing.
 */
#include "documents/DeliveryPrintForm.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>

#include "documents/BLANKETT.h"
#include "documents/QEMKLSPD.h"
#include "documents/QEMUSFSP.h"
#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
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
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"
#include "records/SYS/READBANK.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_LFID.h"
#include "shared/LANDSFIL.h"
#include "shared/PrinterChoice.h"
#include "shared/TouchForm.h"

namespace vek {

namespace {

using touch::Disable;
using touch::Enable;
using touch::kLightGrey;
using touch::kLightRed;
using touch::kPaleGrey;

constexpr quint32 kReady = 0xC0FFC0;
constexpr quint32 kLoadOrder = 0xEBEDCD;
constexpr quint32 kPrinterOff = 0x808080;

QString U(const char* text) { return QString::fromUtf8(text); }

// Positions and sizes are in twips, 1440 to the inch. The background is filled because a plain
// QLabel is transparent and would not show a palette colour behind its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height = 300) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  l->setFont(QFont("Arial", 9, QFont::Bold));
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

// QLineEdit cuts text to maxLength for setText as well as for typing, so code cannot put a longer
// number into the box either.
QLineEdit* MakeBox(QWidget* parent, const char* name, int maxLength, int left, int top, int width) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setMaxLength(maxLength);
  t->setFont(QFont("Courier New", 14, QFont::Bold));
  SetTwipsGeometry(t, left, top, width, 450);
  return t;
}

// A choice button's hint, unless the focus-text lock is set.
void ShowButtonHint(const QString& text) {
  if (Frame().focusTextLock != 0) return;
  Frame().savedStatusText = text;
  GOTFOCUS_ApplyHint();
}

}  // namespace

namespace deliveryprint {

// The stripped length is not needed, as the padding works from the wanted width: " 123" with width
// 6 becomes "000123".
QString Zeros(const QString& text, int width) {
  QString result;
  int length = 0;
  SPARTBLT_StripBlanks(text, result, length);
  SPARTBLT_PadLeftZeros(result, width);
  return result;
}

// Accepts the plain digits 0 to 9, not the digits of other scripts. An empty text passes, so
// callers that need a number must handle emptiness themselves.
bool AllDigits(const QString& text) {
  for (QChar c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace deliveryprint

using deliveryprint::AllDigits;
using deliveryprint::Zeros;

// Creates the controls first and connects them last, so that setting up texts and states cannot
// run a handler. The object names matter: the print memo finds OptionS, OptionL and the labels
// LblValet, LblDatum and LblTiden by them.
DeliveryPrintForm::DeliveryPrintForm(const QString& program, const QString& title, const QString& loadOrderProgram,
                                     short sumChannel)
    : MainForm(program, 11850, 8445), loadOrderProgram_(loadOrderProgram), sumChannel_(sumChannel) {
  const int right = 9420;
  RubText = MakeLabel(this, "RubText", title, 120, 60, 4820, 450);
  RubText->setFont(QFont("Arial", 18, QFont::Bold));
  // The document kind's name, up to 20 characters, between the title and the key column.
  RubNamn = MakeLabel(this, "RubNamn", "XXX", 4950, 60, 4450, 450);
  RubNamn->setFont(QFont("Arial", 15, QFont::Bold));
  // Has no click handler here; ChooseDocument and ChooseOrientation use it as a resting place for
  // the focus.
  CmdInfo = MakeButton(this, "CmdInfo", "!", 8700, 600, 600, 600);
  CmdFtyp = MakeButton(this, "CmdFtyp", U("Följesedel"), right, 60);
  CmdStyp = MakeButton(this, "CmdStyp", "Specifikation", right, 880, 2265);
  CmdProg = MakeButton(this, "CmdProg", "Lastorder", right, 1700);
  CmdSval = MakeButton(this, "CmdSval", U("Stående"), right, 2520);
  CmdLval = MakeButton(this, "CmdLval", "Liggande", right, 3340);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", right, 4160);
  CmdKlar = MakeButton(this, "CmdKlar", "OK", right, 4980);
  // The exit button is not created here like the others; it comes from the base form and is only
  // moved into the right-hand column.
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
  // Editable gives the list a line edit, whose textEdited signal lets CboPrnt_Change turn typed
  // text down. NoInsert and the missing completer keep typing from adding or completing entries.
  CboPrnt->setEditable(true);
  CboPrnt->setInsertPolicy(QComboBox::NoInsert);
  CboPrnt->setCompleter(nullptr);
  CboPrnt->setFont(QFont("Arial", 12, QFont::Bold));
  SetTwipsGeometry(CboPrnt, 120, 3800, 9100, 450);
  Label2 = MakeLabel(this, "Label2", U("(Tilldelat SkrivarVal nr 5 från SKRIVARE via TAV-menyn och VIVORUR-menyn)"), 120,
                     4300, 9100);
  // The two marks share a parent, so Qt unchecks one when the other is checked. CmdKlar_GotFocus
  // and the print memo read the orientation from them.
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
  // Spreads the ten keys over one row, 870 twips apart: key 0 starts at 120 and key 9 at 120 + 9 *
  // 870 = 7950.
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
    // Without this a click on a key would take the focus from the field, run its lost-focus
    // handler and, for the copies field, put the old number back before the digit arrives.
    CmdNmr[i]->setFocusPolicy(Qt::NoFocus);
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
  // textEdited fires for the user's typing but not for setText. Digits from the pad therefore do
  // not reach these handlers, and CmdNmr_Click has to start the checks itself.
  connect(TxtSnmr, &QLineEdit::textEdited, this, [this] { TxtSnmr_Change(); });
  connect(TxtFnmr, &QLineEdit::textEdited, this, [this] { TxtFnmr_Change(); });
  connect(TxtKant, &QLineEdit::textEdited, this, [this] { TxtKant_Change(); });
  connect(CboPrnt->lineEdit(), &QLineEdit::textEdited, this, [this] { CboPrnt_Change(); });
  // 13 is the character code of Enter, the one key the KeyPress handlers act on.
  OnEnter(TxtSnmr, [this] { TxtSnmr_KeyPress(13); });
  OnEnter(TxtFnmr, [this] { TxtFnmr_KeyPress(13); });
  OnEnter(TxtKant, [this] { TxtKant_KeyPress(13); });
  OnEnter(CboPrnt, [this] { CboPrnt_KeyPress(13); });
  OnGotFocus(TxtSnmr, [this] { TxtSnmr_GotFocus(); });
  OnGotFocus(TxtFnmr, [this] { TxtFnmr_GotFocus(); });
  OnGotFocus(TxtKant, [this] { TxtKant_GotFocus(); });
  OnGotFocus(CboPrnt, [this] { CboPrnt_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnGotFocus(CmdFtyp, [] { ShowButtonHint(U("Tryck [FÖLJESEDEL] för UTSKRIFT av FÖLJESEDELS-uppgifter!")); });
  OnGotFocus(CmdStyp, [] { ShowButtonHint(U("Tryck [SPECIFIKATION] för UTSKRIFT av SPECIFIKATIONS-uppgifter!")); });
  OnGotFocus(CmdSval, [] { ShowButtonHint(U("Tryck [STÅENDE] för UTSKRIFT på STÅENDE blankett!")); });
  OnGotFocus(CmdLval, [] { ShowButtonHint(U("Tryck [LIGGANDE] för UTSKRIFT på LIGGANDE blankett!")); });
  OnGotFocus(CmdProg, [] {
    // Reaching this button ends the running state, so [AvBryt] aborts the selection again instead
    // of asking about a print.
    if (Frame().focusTextLock == 0) Frame().functionRunning = 0;
    ShowButtonHint(U("Tryck [LASTORDER] för UTSKRIFT av LASTORDER för LEVERANS-specifikationen!"));
  });
  OnLostFocus(TxtSnmr, [this] { RestoreBackColor(TxtSnmr); });
  OnLostFocus(TxtFnmr, [this] { RestoreBackColor(TxtFnmr); });
  OnLostFocus(CboPrnt, [this] { RestoreBackColor(CboPrnt); });
  // Under the lock the field is being changed by code, and the remembered number must not be put
  // back then.
  OnLostFocus(TxtKant, [this] {
    if (Frame().focusTextLock == 0) TxtKant_LostFocus();
  });
}

// The lock is a plain flag in the shared frame state, not a counter: Lock(false) releases it
// however often it was set. Code that may run inside a locked stretch saves the old value and
// restores it, as ClearSelection does.
void DeliveryPrintForm::Lock(bool on) { Frame().focusTextLock = on ? 1 : 0; }

void DeliveryPrintForm::ShowYesNo(QLabel* label, const QString& value, short& result) {
  // The check works on a copy, so the caller's record field stays as read and the label shows the
  // text as the check leaves it. The colours are taken from the frame straight afterwards, before
  // another check can replace them.
  QString answer = value;
  TESTNEJA_CheckYesNo(answer, result);
  label->setText(answer);
  SetForeColor(label, Frame().answerForeColor);
  SetBackColor(label, Frame().answerBackColor);
}

void DeliveryPrintForm::ShowCode(QLabel* label, const QString& value, short& result) {
  // Same pattern as ShowYesNo, with the code check in place of the yes/no check.
  QString code = value;
  TESTCKOD_CheckCode(code, result);
  label->setText(code);
  SetForeColor(label, Frame().answerForeColor);
  SetBackColor(label, Frame().answerBackColor);
}

// ---- Start ----

bool DeliveryPrintForm::StartSteps(const QString& versionDate, short lengthTableChannel) {
  // The order is binding: the files must be open before the company, the bank account and the
  // tables are read. Each step runs only while status is 0, so the first failure skips the rest of
  // its group and reaches the exit below.
  BTRWRARD_InitProgram(versionDate);
  InitForm();
  status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(1, status);
  if (status == 0) READBANK_ReadBankAccount(26, status);
  // The comma operator runs the exit first and then yields false, so the caller only has to
  // return.
  if (status != 0) return CmdExit_Click(), false;
  // A switch with an unexpected value does not stop the start; it is shown with the colours the
  // check gives it.
  short ignored = 0;
  ShowYesNo(LblLskod, SysFrtg().specificationPrint, ignored);
  ShowYesNo(LblKmkod, SysFrtg().switch346, ignored);
  QString tableIdentity;
  WUTLFTAB_ReadLengthTable(lengthTableChannel, tableIdentity, status);
  if (status != 0) return CmdExit_Click(), false;
  // The column count belongs to the record that WUTLFTAB_ReadLengthTable has just filled, so it is
  // shown only after the status test.
  LblLftat->setText(WutLfid().columnCount);
  PRINTSET_ReadPrinterTable(status);
  if (status == 0) PRINTSET_ListPrinters(status);
  if (status != 0) return CmdExit_Click(), false;
  PRINTSET_SelectSlot(5);
  READDATA_ReadPrintCode("FS", 25, status);
  if (status != 0) return CmdExit_Click(), false;
  // The lock stays on when the method returns. OpenEntry, or the program's own path for a
  // handed-over number, has to release it before the entry can react.
  Lock(true);
  TxtKant->setText(SysData().copies);
  LANDSFIL_ReadLanguages(status);
  // Only status 1 from the language read ends the program. Any other value, for instance 2, is
  // accepted and reset to 0 so that later code does not take it for a failure.
  if (status == 1) return CmdExit_Click(), false;
  status = 0;
  return true;
}

void DeliveryPrintForm::OpenEntry() {
  Enable(CmdBryt, kLightRed);
  Lock(false);
  // With no function running, the abort path is also the way into the entry: it resets the
  // function, opens the specification field and gives it the focus.
  CmdBryt_Click();
}

void DeliveryPrintForm::InitForm() {
  PadOff();
  EntryOff();
  LblRtyp->setText("S");
  RubNamn->clear();
  // The marks are for display; the user chooses with the orientation buttons. Code can still check
  // a disabled radio button.
  OptionS->setEnabled(false);
  OptionL->setEnabled(false);
  // One tick a second. PadOn and CmdExit_GotFocus start the timer; PadOff and EntryOff stop it.
  TidVisa->setInterval(1000);
  for (QPushButton* b : {CmdBryt, CmdProg}) Disable(b, color::kGrey);
}

void DeliveryPrintForm::TakeSpecNumber() {
  // The field is closed and the lock set before the text is rewritten. Both stay so on return: the
  // caller goes on with OnToNoteNumber after acceptance or BackToSpecNumber after a refusal.
  Disable(TxtSnmr, color::kLightYellow);
  Lock(true);
  PadOff();
  QString text = TxtSnmr->text();
  // Enter on a blank field repeats the last number taken.
  if (IsBlank(text)) text = lastSpecNumber;
  // Only digits become the number: it is part of a file name.
  if (!AllDigits(TrimBlanks(text))) text.clear();
  // "1234" becomes "001234". The padded form is kept as the last number, shown in the field and
  // later handed to the load order program.
  specNumber = Zeros(text, 6);
  lastSpecNumber = specNumber;
  TxtSnmr->setText(specNumber);
}

void DeliveryPrintForm::BackToSpecNumber() {
  // The order matters: a disabled field cannot take the focus, and TxtSnmr_GotFocus returns at
  // once while the lock is on, which would leave the pad off and the old selection in place.
  Enable(TxtSnmr, color::kWhite);
  Lock(false);
  FocusOn(TxtSnmr);
}

void DeliveryPrintForm::OnToNoteNumber() {
  // Enable, unlock, focus, in the same order as BackToSpecNumber, so that TxtFnmr_GotFocus runs
  // and switches the pad to this field.
  Enable(TxtFnmr, color::kWhite);
  Lock(false);
  FocusOn(TxtFnmr);
}

// ---- Switches ----

void DeliveryPrintForm::PadOn() {
  // [Klart] and [Rensa] stay off here; CmdNmr_Click enables them once a digit has been keyed.
  for (QPushButton* b : CmdNmr) Enable(b, kLightGrey);
  TidVisa->start();
}

void DeliveryPrintForm::PadOff() {
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  // The document and orientation buttons go off with the pad, so a caller that wants one of them
  // must enable it after this call, as AcceptDeliveryNoteNumber does.
  for (QPushButton* b : {CmdSudda, CmdSpara, CmdFtyp, CmdStyp, CmdSval, CmdLval}) Disable(b, color::kGrey);
  TidVisa->stop();
}

void DeliveryPrintForm::EntryOff() {
  Disable(CboPrnt, kPrinterOff);
  Disable(CmdKlar, color::kGrey);
  Disable(CmdProg, color::kGrey);
  Disable(TxtFnmr, kPaleGrey);
  Disable(TxtKant, kPaleGrey);
  // Otherwise the field is left alone, because TxtSnmr_GotFocus calls this method while the field
  // has the focus, and disabling it would throw the focus out.
  if (Frame().functionRunning == 1) Disable(TxtSnmr, kPaleGrey);
  TidVisa->stop();
}

void DeliveryPrintForm::ClearSelection() {
  for (QLabel* l : {LblLkod, LblWkod, LblFkod, Lbl1kod, Lbl2kod}) {
    l->clear();
    SetBackColor(l, kPaleGrey);
  }
  // Restores the lock as found instead of releasing it, since the caller may hold it.
  const short lock = Frame().focusTextLock;
  Lock(true);
  TxtSnmr->clear();
  TxtFnmr->clear();
  Frame().focusTextLock = lock;
  Frame().idleCounter = 0;
}

// ---- Specification ----

void DeliveryPrintForm::TxtSnmr_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  // A new selection: an abort of the previous one must not keep the reads from happening.
  f.abortFlag = 0;
  f.savedStatusText = U("Tryck [NUMMER] för TILLDELNING av SPECIFIKATIONS-numret!");
  GOTFOCUS_ApplyHint();
  // Directs the pad: 1 is the specification field, 2 the delivery note, 3 the copies.
  inputMode = 1;
  RubNamn->clear();
  // EntryOff stops the idle timer and PadOn starts it, so PadOn must come after it.
  EntryOff();
  ClearSelection();
  PadOn();
  // These wait for a number: the note field brings [AvBryt] back, and an accepted note number
  // brings the document buttons.
  for (QPushButton* b : {CmdFtyp, CmdStyp, CmdSval, CmdLval, CmdBryt}) Disable(b, color::kGrey);
  SetBackColor(TxtSnmr, color::kYellow);
}

void DeliveryPrintForm::TxtSnmr_Change() {
  if (Frame().focusTextLock == 1) return;
  CheckSpecNumberDigits();
}

void DeliveryPrintForm::CheckSpecNumberDigits() {
  short checked = 0;
  TESTNMMR_CheckDigits(TxtSnmr->text(), checked);
  // 1 means the text holds something other than digits. The last character is taken off again, so
  // typing "12a" leaves "12"; the lock covers the rewrite.
  if (checked == 1) {
    Lock(true);
    TxtSnmr->setText(TxtSnmr->text().chopped(1));
    TxtSnmr->end(false);
    Lock(false);
    return;
  }
  // The sixth digit starts the check without Enter: "00123" waits, "001234" goes on.
  if (TxtSnmr->text().size() == 6) CheckSpecificationForPrint();
}

void DeliveryPrintForm::TxtSnmr_KeyPress(int keyAscii) {
  // Enter takes a shorter number, or a blank field for the last one; TakeSpecNumber does the
  // padding.
  if (keyAscii == 13) CheckSpecificationForPrint();
}

// ---- Delivery note ----

void DeliveryPrintForm::TxtFnmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowToHint(U("FÖLJESEDEL"));
  inputMode = 2;
  Enable(CmdBryt, kLightRed);
  PadOn();
  // The field is emptied at each entry, so a note number is always keyed anew. The lock is off
  // again before the user can type.
  Lock(true);
  TxtFnmr->clear();
  Lock(false);
  SetBackColor(TxtFnmr, color::kYellow);
}

void DeliveryPrintForm::TxtFnmr_Change() {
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
  // Two digits complete the number; a single digit needs Enter or [Klart].
  if (TxtFnmr->text().size() == 2) AcceptDeliveryNoteNumber();
}

void DeliveryPrintForm::TxtFnmr_KeyPress(int keyAscii) {
  if (keyAscii == 13) AcceptDeliveryNoteNumber();
}

void DeliveryPrintForm::AcceptDeliveryNoteNumber() {
  PadOff();
  QString text = TxtFnmr->text();
  if (!AllDigits(TrimBlanks(text))) text.clear();
  // "5" becomes "05". The stored number and the field are set alike, because CmdProg_Click hands
  // on the stored one.
  noteNumber = Zeros(text, 2);
  const short lock = Frame().focusTextLock;
  Lock(true);
  TxtFnmr->setText(noteNumber);
  Frame().focusTextLock = lock;
  // Must follow PadOff, which greys both buttons. The specification button is offered only when
  // the company's switch is "J".
  Enable(CmdFtyp, kLightGrey);
  if (SysFrtg().specificationPrint == "J") Enable(CmdStyp, kLightGrey);
  AUTOLOAD_EndBusy();
}

// ---- Document, orientation, copies, printer ----

void DeliveryPrintForm::CmdFtyp_Click() {
  if (Frame().focusTextLock == 1) return;
  ChooseDocument("F");
}

void DeliveryPrintForm::CmdStyp_Click() {
  if (Frame().focusTextLock == 1) return;
  ChooseDocument("S");
}

// Takes "F" for the delivery note or "S" for the specification. It loads that document's print
// code, copies and orientation, then goes on to the printer, from which the focus moves to [OK] or
// the printer list.
void DeliveryPrintForm::ChooseDocument(const QString& type) {
  const bool note = type == "F";
  Enable(CmdProg, kLoadOrder);
  // Done before the lock is set: if the copies field is left empty, its lost-focus handler can
  // still put the remembered number back.
  CmdInfo->setFocus();
  printName = note ? U("FÖLJESEDEL") : "SPECIFIKATION";
  Lock(true);
  ShowDocumentTitle(note ? "Z" : "S");
  // A specification covers no single delivery note, so number "00" stands in the field and is what
  // [Lastorder] hands on.
  if (!note) {
    TxtFnmr->setText("00");
    noteNumber = "00";
  }
  SetBackColor(note ? CmdFtyp : CmdStyp, color::kYellow);
  SetBackColor(note ? CmdStyp : CmdFtyp, kLightGrey);
  // Starts as failed, so the settings are taken only when the read has set 0.
  short result = 1;
  READDATA_ReadPrintCode(note ? "FS" : "SS", 25, result);
  if (result == 0) {
    // The copies from the print code replace what was entered for the previous document.
    TxtKant->setText(SysData().copies);
    LblXfile->setText(Channels()[note ? 2 : 3].path);
    documentType = type;
    if (note) {
      // Delivery notes are always printed portrait.
      orientation = "S";
      OptionS->setChecked(true);
    } else {
      short memo = 0;
      // The memo sets the marks and selects printer slot 1 or 3, so it has to be read before
      // AssignChosenPrinter. Its status is not needed: the orientation is taken from whichever
      // mark stands afterwards.
      BLANKETT_ReadPrintMemo(memo);
      orientation = OptionL->isChecked() ? "L" : "S";
    }
  }
  AssignChosenPrinter();
}

void DeliveryPrintForm::ShowDocumentTitle(const QString& code) {
  short result = 1;
  READMOFS_ReadCode(31, "KTK", code, result);
  // When the code cannot be read, the heading keeps its former text and the choice goes on.
  if (result == 0) RubNamn->setText(TrimRightBlanks(MofData().name));
}

void DeliveryPrintForm::AssignChosenPrinter() {
  // The callback receives the control that should go next. For the printer list it enables the
  // list; for [OK] it releases the lock, so that CmdKlar_GotFocus runs and opens the copies field
  // and the pad.
  AssignPrinterAndEnableOk(CmdKlar, CboPrnt, [this](QWidget* next) {
    if (next == CboPrnt) Enable(CboPrnt, color::kWhite);
    else Lock(false);
    FocusOn(next);
  });
}

void DeliveryPrintForm::CmdSval_Click() {
  if (Frame().focusTextLock == 1) return;
  ChooseOrientation("S");
}

void DeliveryPrintForm::CmdLval_Click() {
  if (Frame().focusTextLock == 1) return;
  ChooseOrientation("L");
}

void DeliveryPrintForm::ChooseOrientation(const QString& letter) {
  // Moves the focus off the button while the lock is still off, as in ChooseDocument.
  CmdInfo->setFocus();
  Lock(true);
  // The letter and the option mark must change together: the memo is written from the mark, and
  // CmdKlar_GotFocus colours the buttons by it.
  orientation = letter;
  const bool portrait = letter == "S";
  SetBackColor(portrait ? CmdSval : CmdLval, color::kWhite);
  SetBackColor(portrait ? CmdLval : CmdSval, kLightGrey);
  (portrait ? OptionS : OptionL)->setChecked(true);
  Enable(CmdKlar, kReady);
  Lock(false);
  // The lock is released just before, so the focus handler sets up the copies entry for the new
  // orientation.
  FocusOn(CmdKlar);
}

void DeliveryPrintForm::TxtKant_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  f.savedStatusText = "Ange KOPIA-antal [0] eller [1] - [3] för " + printName + "-utskrift!";
  GOTFOCUS_ApplyHint();
  inputMode = 3;
  SetBackColor(TxtKant, color::kYellow);
  // [OK] waits for the copies to be accepted.
  Disable(CmdKlar, color::kGrey);
  // Taken before the field is cleared, so that leaving it without typing can bring the number
  // back.
  rememberedCopies = TxtKant->text();
  Lock(true);
  TxtKant->clear();
  Lock(false);
  // This is a text comparison, which works because the box holds one character at most. "7" lies
  // above "3" and an empty text below "0"; both become "0".
  if (rememberedCopies > "3" || rememberedCopies < "0") rememberedCopies = "0";
}

void DeliveryPrintForm::TxtKant_Change() {
  if (Frame().focusTextLock == 1) return;
  short checked = 0;
  TESTNMMR_CheckDigits(TxtKant->text(), checked);
  if (checked == 1) {
    Lock(true);
    TxtKant->setText(TxtKant->text().chopped(1));
    Lock(false);
    return;
  }
  // One digit is a whole entry, so each accepted keystroke is checked at once.
  CheckCopiesEntry();
}

void DeliveryPrintForm::TxtKant_KeyPress(int keyAscii) {
  if (keyAscii == 13) CheckCopiesEntry();
}

void DeliveryPrintForm::CheckCopiesEntry() {
  const QString copies = TxtKant->text();
  // An accepted number goes through the printer assignment again, and that is what enables [OK]
  // after TxtKant_GotFocus switched it off.
  if (copies.size() == 1 && copies >= "0" && copies <= "3") return AssignChosenPrinter();
  // A higher digit goes no further: [OK] waits for copies it can print. The pad also types
  // while [OK] has the focus; the copies field then takes it, to be entered anew.
  Disable(CmdKlar, color::kGrey);
  if (focusWidget() != TxtKant) FocusOn(TxtKant);
}

void DeliveryPrintForm::TxtKant_LostFocus() {
  // Nothing was typed, so the number from before the entry returns.
  if (TxtKant->text().isEmpty()) {
    Lock(true);
    TxtKant->setText(rememberedCopies);
    Lock(false);
  }
  // A field that EntryOff has disabled keeps its grey.
  if (TxtKant->isEnabled()) SetBackColor(TxtKant, color::kWhite);
}

void DeliveryPrintForm::CboPrnt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  // Under the lock the prompt is left out, as with the other focus handlers.
  PRINTSET_PromptPrinterChoice("AVROP");
}

void DeliveryPrintForm::CboPrnt_Change() {
  if (Frame().focusTextLock == 1) return;
  // A printer has to be picked from the list; text typed into it is turned down.
  PRINTSET_RejectTypedPrinter();
}

void DeliveryPrintForm::CboPrnt_KeyPress(int keyAscii) {
  if (keyAscii != 13) return;
  // Enter on an empty choice does nothing, so the focus stays in the list.
  if (!CboPrnt->currentText().isEmpty()) AssignChosenPrinter();
}

// ---- Pad, [Klart], [Rensa] ----

void DeliveryPrintForm::CmdNmr_Click(int index) {
  // The key's index is its digit.
  const QString digit = QString::number(index);
  if (inputMode == 1 || inputMode == 2) {
    QLineEdit* box = inputMode == 1 ? TxtSnmr : TxtFnmr;
    const int width = inputMode == 1 ? 6 : 2;
    // A digit beyond the field's width is dropped. In mode 2, "0" followed by key 5 gives "05",
    // which is full and goes straight on through CmdSpara_Click to AcceptDeliveryNoteNumber.
    if (box->text().size() < width) {
      Lock(true);
      box->setText(box->text() + digit);
      Lock(false);
      Enable(CmdSpara, kReady);
      Enable(CmdSudda, kLightRed);
    }
    if (box->text().size() == width) CmdSpara_Click();
  } else if (inputMode == 3) {
    Lock(true);
    // The copies digit replaces the old one instead of being appended. Since [OK] and the copies
    // field both set mode 3, the number can be changed while [OK] has the focus.
    TxtKant->setText(digit);
    Lock(false);
    CheckCopiesEntry();
  }
}

void DeliveryPrintForm::CmdSpara_Click() {
  // Comes first because the accepting step enables buttons that PadOff would grey again.
  PadOff();
  if (inputMode == 1) CheckSpecificationForPrint();
  else if (inputMode == 2) AcceptDeliveryNoteNumber();
}

void DeliveryPrintForm::CmdSudda_Click() {
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  // The note field is emptied only in programs that set clearsNoteField_, and only outside mode 1;
  // in every other case the specification number is keyed anew.
  QLineEdit* box = clearsNoteField_ && inputMode != 1 ? TxtFnmr : TxtSnmr;
  Lock(true);
  box->clear();
  Lock(false);
  // The field may have been disabled when its number was accepted, so it is enabled before the
  // entry starts again.
  Enable(box, color::kWhite);
  EnterAgain(box);
}

// ---- [OK], [AvBryt], [Lastorder], [ÅTER] ----

void DeliveryPrintForm::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  if (documentType == "S") Enable(CmdLval, kLightGrey);
  GOTFOCUS_ShowStartPrintHint("OK");
  // While [OK] has the focus, the pad types the number of copies.
  inputMode = 3;
  PRINTSET_UnlockControls();
  Enable(TxtKant, color::kWhite);
  PadOn();
  if (documentType == "F") {
    // A delivery note has no choice of orientation; for a specification both buttons open and the
    // marked one turns white.
    Disable(CmdSval, color::kGrey);
    Disable(CmdLval, color::kGrey);
  } else {
    Enable(CmdSval, kLightGrey);
    Enable(CmdLval, kLightGrey);
    SetBackColor(OptionL->isChecked() ? CmdLval : CmdSval, color::kWhite);
  }
  if (SysFrtg().specificationPrint == "J") Enable(CmdStyp, kLightGrey);
}

void DeliveryPrintForm::CmdKlar_Click() {
  // The run prints once plus the copies: only 0 to 3 copies are taken, anything else
  // (a digit above 3 left in the field) goes back to the copies field.
  const QString copies = TxtKant->text();
  // Text comparison is enough here, because the length test has already limited it to one
  // character.
  if (copies.size() != 1 || copies < "0" || copies > "3") {
    Enable(TxtKant, color::kWhite);
    FocusOn(TxtKant);
    return;
  }
  AUTOLOAD_BeginBusy();
  PadOff();
  Enable(CmdBryt, kLightRed);
  // Comes after the copies test, so a refused number leaves the form usable. From here [OK] is off
  // and a second click cannot start another run, while [AvBryt] stays open.
  EntryOff();
  // Starts as failed, so nothing is printed unless the sort records are confirmed with 0.
  short result = 1;
  QEMKLSPD_EnsureSortRecords(5, sumChannel_, 4, result);
  if (result == 0) {
    PrintDocument(result);
    // After every specification run, whatever its result.
    if (documentType == "S") {
      short memo = 0;
      // The memo's own status is dropped: a memo that cannot be written does not change the
      // outcome of the print.
      BLANKETT_WritePrintMemo(memo);
    }
  }
  // Runs whether the print succeeded, failed or never started. The buttons then come back, so
  // another document can be chosen for the same specification.
  PRINTSET_EndAbortedPrint(printName);
  if (SysFrtg().specificationPrint == "J") Enable(CmdStyp, kLightGrey);
  Enable(CmdFtyp, kLightGrey);
  SetBackColor(CmdSval, kLightGrey);
  SetBackColor(CmdLval, kLightGrey);
  Enable(CmdProg, kLoadOrder);
  AUTOLOAD_EndBusy();
}

void DeliveryPrintForm::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  // The hint names what [AvBryt] would stop: the print while a function runs, otherwise the
  // selection.
  GOTFOCUS_ShowAbortHint(Frame().functionRunning == 1 ? "UTSKRIFT" : "INITIERING");
}

void DeliveryPrintForm::CmdBryt_Click() {
  TidVisa->stop();
  // During a print only the confirmation is asked and the fields stay closed. The answer is not
  // used here, and the focus does not move.
  if (Frame().functionRunning == 1) {
    short answer = 0;
    PRINTSET_ConfirmAbort(answer);
    return;
  }
  // Must come before the focus move: TxtSnmr_GotFocus clears the abort flag and the old selection,
  // which makes the form ready for a new number.
  AUTOMORE_AbortFunction();
  Enable(TxtSnmr, color::kWhite);
  Lock(false);
  FocusOn(TxtSnmr);
}

void DeliveryPrintForm::CmdProg_Click() {
  FrameState& f = Frame();
  // Set before EntryOff, which closes the specification field as well only while a function runs.
  f.functionRunning = 1;
  EntryOff();
  Lock(true);
  LinkAreaRecord& r = LinkArea();
  // The load order program expects fixed positions: six for the specification, then the note
  // number twice. Specification "001234" with note "05" starts the parameter as "0012340505", and
  // the rest is filled up to 60.
  r.parameter = Fit(Fit(specNumber, 6) + Fit(noteNumber, 2) + Fit(noteNumber, 2), 60);
  r.programToStart = loadOrderProgram_;
  r.systemCode = "VEK";
  // The files are closed before the other program is started.
  BTRWRARD_CloseAll();
  short started = 0;
  PROGLOAD_StartProgram(started);
  AUTOLOAD_EndAfterStart(started);
}

void DeliveryPrintForm::CmdExit_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  GOTFOCUS_ShowReturnHint("SELEKTERING");
  // Leaving counts as no running function, so [AvBryt] would reset the selection instead of asking
  // about a print.
  f.functionRunning = 0;
  TidVisa->start();
}

void DeliveryPrintForm::CmdExit_Click() {
  LinkAreaRecord& r = LinkArea();
  r.systemCode = "VEK";
  // Also stops the idle timer, so it cannot tick while the files are being closed.
  PadOff();
  BTRWRARD_CloseAll();
  // A program that named itself for the return is started again with the parameter kept for it.
  // With a blank name, the fixed program below is started and the parameter is left as it stands.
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

}  // namespace vek
