/*
 * Builds and runs the form that prints a load order for a range of delivery notes in one
 * specification. Form_Load opens the files, reads the heads and runs the pre-scan, and returns to
 * the calling program if a step fails or nothing is counted. After that the focus handlers lead
 * from the from field to the to field and on to the printer and [OK], whose click locks the input
 * and runs the print. The walk over the notes reads the two fields directly, so their text must be
 * complete and zero-padded by then. File reads share workKey, and the numbers they pass are the
 * channels set in VEK00404_OpenFiles.
 */
#include "programs/VEK00403/MASTER.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QTimer>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/ChannelOpen.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/MSFORM.h"
#include "frame/PRINTSET.h"
#include "frame/PROGLOAD.h"
#include "frame/PROGSTOP.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/PrinterChoice.h"
#include "shared/TESTIVFT.h"
#include "shared/TouchForm.h"
#include "shared/YAFVLGID.h"

namespace vek::VEK00403 {

namespace {

using touch::Disable;
using touch::Enable;

// The colour values hold blue in the high byte and red in the low one: yellow is 0x00FFFF and
// light red 0xC0C0FF.
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kYellow = 0x00FFFF;
constexpr quint32 kPaleYellow = 0xC0FFFF;
constexpr quint32 kPaleGreen = 0xC0FFC0;
constexpr quint32 kGrey = 0x959595;
constexpr quint32 kDarkGrey = 0x808080;
constexpr quint32 kLightGrey = 0xD3D3D3;
constexpr quint32 kLightRed = 0xC0C0FF;

QString U(const char* text) { return QString::fromUtf8(text); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                  int height = 300) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  l->setFont(QFont("Arial", 9, QFont::Bold));
  // A label does not fill its background by default, so a background colour set through the
  // palette would not show.
  l->setAutoFillBackground(true);
  SetTwipsGeometry(l, left, top, width, height);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(QFont("Calibri", 14, QFont::Bold));
  SetTwipsGeometry(b, left, top, width, height);
  return b;
}

QLineEdit* MakeField(QWidget* parent, const char* name, int left, int top) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  // Two characters is the width of a note number. The change handlers compare with this length to
  // see when a field is full, and LeaveField pads to it.
  t->setMaxLength(2);
  t->setFont(QFont("Courier New", 12, QFont::Bold));
  SetForeColor(t, 0x000000);
  SetBackColor(t, kWhite);
  SetTwipsGeometry(t, left, top, 600, 400);
  return t;
}

}  // namespace

// Any name other than VEK00404 gives the customer side, so a misspelt name is not reported.
Side SideOf(const QString& programName) { return programName == "VEK00404" ? Side::Contract : Side::Customer; }

Side BuildSide() { return SideOf(VEK_PROGRAM); }

MASTER::MASTER(Side side)
    : MainForm(side == Side::Contract ? "VEK00404" : "VEK00403", 11850, 8445), side_(side) {
  const bool contract = side == Side::Contract;
  RubText = MakeLabel(this, "RubText", "Utskriv LastOrder!", 120, 60, 5200, 450);
  RubText->setFont(QFont("Arial", 18, QFont::Bold));
  RubNamn = MakeLabel(this, "RubNamn", QString(), 5400, 60, 3800, 450);
  RubNamn->setFont(QFont("Arial", 18, QFont::Bold));

  Label4 = MakeLabel(this, "Label4", U("Företag:"), 120, 600, 1500);
  LblFtgid = MakeLabel(this, "LblFtgid", QString(), 1700, 600, 500);
  LblFnamn = MakeLabel(this, "LblFnamn", QString(), 2250, 600, 4000);
  Label2 = MakeLabel(this, "Label2", "Specifikation:", 120, 950, 1500);
  LblSnmr = MakeLabel(this, "LblSnmr", QString(), 1700, 950, 900);
  Label = MakeLabel(this, "Label", "Tabeller:", 6400, 950, 1100);
  LblLftat = MakeLabel(this, "LblLftat", QString(), 7550, 950, 300);
  LedLdkod = MakeLabel(this, "LedLdkod", "Land:", 120, 1300, 1500);
  LblLdkod = MakeLabel(this, "LblLdkod", QString(), 1700, 1300, 345);
  LedKgrpp = MakeLabel(this, "LedKgrpp", "Grupp:", 2200, 1300, 800);
  LblKgrpp = MakeLabel(this, "LblKgrpp", QString(), 3050, 1300, 490);
  LedKnrid = MakeLabel(this, "LedKnrid", "Kund:", 3700, 1300, 700);
  LblKnrid = MakeLabel(this, "LblKnrid", QString(), 4450, 1300, 2290);
  Label27 = MakeLabel(this, "Label27", "Namn:", 120, 1650, 1500);
  LblKnamn = MakeLabel(this, "LblKnamn", QString(), 1700, 1650, 4500);
  // These labels exist on the contract side only. Code that touches them must check side_ first,
  // as VEK00404_ReadSpecificationHeads does by returning early on the customer side.
  if (contract) {
    Label39 = MakeLabel(this, "Label39", "Kontrakt:", 120, 2000, 1500);
    LblKnmr = MakeLabel(this, "LblKnmr", QString(), 1700, 2000, 900);
    Label3 = MakeLabel(this, "Label3", "Avrop:", 2750, 2000, 800);
    LblAnmr = MakeLabel(this, "LblAnmr", QString(), 3600, 2000, 500);
    Label40 = MakeLabel(this, "Label40", "Arbetsnamn:", 4250, 2000, 1400);
    LblAnamn = MakeLabel(this, "LblAnamn", QString(), 5700, 2000, 2300);
  }
  Label7 = MakeLabel(this, "Label7", U("Fr.o.m följesedel:"), 120, 2500, 2200);
  TxtFom1 = MakeField(this, "TxtFom1", 2400, 2450);
  Label8 = MakeLabel(this, "Label8", U("T.o.m följesedel:"), 3300, 2500, 2200);
  TxtTom1 = MakeField(this, "TxtTom1", 5550, 2450);

  CboPrnt = new QComboBox(this);
  CboPrnt->setObjectName("CboPrnt");
  // Must come before the connect to lineEdit() further down, since a combo box has a line edit
  // only while it is editable.
  CboPrnt->setEditable(true);
  // Typed text is neither added to the list nor completed from it; CboPrnt_Change handles typing
  // instead.
  CboPrnt->setInsertPolicy(QComboBox::NoInsert);
  CboPrnt->setCompleter(nullptr);
  QFont printerFont("MS Sans Serif");
  printerFont.setPointSizeF(9.75);
  printerFont.setBold(true);
  CboPrnt->setFont(printerFont);
  SetTwipsGeometry(CboPrnt, 120, 3050, 9000, 400);

  HlpText1 = MakeLabel(this, "HlpText1", U("Endast tryck på EnterTangenten ger min och maxvärden i avsedda fält."), 120,
                       3600, 9000);
  HlpText2 = MakeLabel(this, "HlpText2", U("Välj skrivare med hänsyn till pappersformat stående A4 blankett."), 120,
                       3950, 9000);
  HlpText3 = MakeLabel(this, "HlpText3", U("Startad utskrift kan avbrytas om så önskas!"), 120, 4300, 9000);
  Label13 = MakeLabel(this, "Label13", U("Notera att LastOrderUtskriften kan göras för valfria FöljeSedlar!"), 120,
                      4650, 9000);
  Label9 = MakeLabel(this, "Label9", "Bearbetas:", 120, 5100, 1300);
  LblVisas = MakeLabel(this, "LblVisas", QString(), 1450, 5100, 4000);
  LblIndex = MakeLabel(this, "LblIndex", QString(), 5600, 5100, 800);
  LblAntal = MakeLabel(this, "LblAntal", QString(), 6450, 5100, 800);
  LblPage = MakeLabel(this, "LblPage", QString(), 7300, 5100, 600);
  LblLine = MakeLabel(this, "LblLine", QString(), 7950, 5100, 600);

  CmdHelp = MakeButton(this, "CmdHelp", "!", 9420, 60, 600, 600);
  CmdKlar = MakeButton(this, "CmdKlar", "&OK", 9420, 2450, 2220, 780);
  CmdBryt = MakeButton(this, "CmdBryt", "&AvBryt", 9420, 3350, 2220, 780);
  CmdExit->setText(U("&ÅTER"));
  CmdExit->setFont(QFont("Calibri", 14, QFont::Bold));
  SetTwipsGeometry(CmdExit, 9420, 5800, 2220, 780);

  setTabOrder(CmdHelp, TxtFom1);
  setTabOrder(TxtFom1, TxtTom1);
  setTabOrder(TxtTom1, CboPrnt);
  setTabOrder(CboPrnt, CmdKlar);
  setTabOrder(CmdKlar, CmdBryt);
  setTabOrder(CmdBryt, CmdExit);

  connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  // textEdited fires for the user's typing but not for setText, so filling a field from code does
  // not run the change handlers.
  connect(TxtFom1, &QLineEdit::textEdited, this, [this] { TxtFom1_Change(); });
  connect(TxtTom1, &QLineEdit::textEdited, this, [this] { TxtTom1_Change(); });
  connect(CboPrnt->lineEdit(), &QLineEdit::textEdited, this, [this] { CboPrnt_Change(); });
  OnEnter(TxtFom1, [this] { TxtFom1_KeyPress(13); });
  OnEnter(TxtTom1, [this] { TxtTom1_KeyPress(13); });
  // Any typed key takes the printer; only [ENTER] is used up.
  OnKeyPress(CboPrnt, [this](QKeyEvent& key) {
    const bool enter = IsEnter(key.key());
    // Escape carries a text character of its own and must be let through by name to reach
    // keyPressEvent. Arrows, shift and other keys without text are passed on too, which also keeps
    // at(0) away from an empty string.
    if (key.key() == Qt::Key_Escape || (!enter && key.text().isEmpty())) return false;
    CboPrnt_KeyPress(enter ? 13 : key.text().at(0).unicode());
    return enter;
  });
  OnGotFocus(TxtFom1, [this] { TxtFom1_GotFocus(); });
  OnGotFocus(TxtTom1, [this] { TxtTom1_GotFocus(); });
  OnGotFocus(CboPrnt, [this] { CboPrnt_GotFocus(); });
  OnGotFocus(CmdHelp, [this] { CmdHelp_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnLostFocus(TxtFom1, [this] { TxtFom1_LostFocus(); });
  OnLostFocus(TxtTom1, [this] { TxtTom1_LostFocus(); });
  OnLostFocus(CboPrnt, [this] { CboPrnt_LostFocus(); });
  OnLostFocus(CmdHelp, [this] { CmdHelp_LostFocus(); });
}

void MASTER::keyPressEvent(QKeyEvent* event) {
  // [ÅTER] is the form's cancel button.
  if (event->key() == Qt::Key_Escape) {
    // While [ÅTER] is disabled, Escape is still used up here and does not reach the base class.
    if (CmdExit->isEnabled()) CmdExit_Click();
    return;
  }
  MainForm::keyPressEvent(event);
}

void MASTER::SetFieldText(QLineEdit* field, const QString& text) { touch::SetTextLocked(field, text); }

// ---- Start ----

void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  MSFORM_SetBuild(MsformBuild::Icons);
  // Done before any file is opened, so the fields and print controls stay locked until the whole
  // start has succeeded.
  VEK00404_SetInitialState();
  // A failed start takes the same way out as [ÅTER]: the files are closed and the calling program
  // is started again.
  auto leave = [this] { CmdExit_Click(); };
  short result = 1;
  DISKUNIT_Read(result);
  if (result != 0) return leave();
  LINKAREA_Read(result);
  if (result != 0) return leave();
  // Must precede every read below, since they name channels opened here.
  VEK00404_OpenFiles(result);
  if (result != 0) return leave();
  // The company code read here is the first part of the record keys built later, so it must be in
  // place before the heads are read.
  READFRTG_ReadCompany(1, result);
  if (result != 0) return leave();
  if (LinkArea().helpTextSwitch == "N") {
    HlpText1->setEnabled(false);
    HlpText2->hide();
    HlpText3->hide();
  }
  WUTLFTAB_ReadLengthTable(9, lengthTable, result);
  if (result != 0) return leave();
  LblLftat->setText(WutLfid().columnCount);
  PRINTSET_ReadPrinterTable(result);
  if (result != 0) return leave();
  PRINTSET_ListPrinters(result);
  if (result != 0) return leave();
  PRINTSET_SelectSlot(5);
  // The caller packs its arguments by position: 1 to 6 the specification, 7 to 8 the from note, 9
  // to 10 the to note. "0012340103" means specification 001234, notes 01 to 03.
  const QString parameter = Fit(LinkArea().parameter, 60);
  specNumber = Cut(parameter, 1, 6);
  LblSnmr->setText(specNumber);
  VEK00404_ReadSpecificationHeads(result);
  if (result != 0) return leave();
  // Both fields must be filled before the pre-scan, which takes its range from them.
  SetFieldText(TxtFom1, Cut(parameter, 7, 2));
  SetFieldText(TxtTom1, Cut(parameter, 9, 2));
  VEK00404_PreScanDeliveryNotes(preScanCount);
  // Nothing to print: no position in the range had a package that could be found, or none was
  // reached, so the form is left at once.
  if (preScanCount == 0) return leave();
  VEK00404_AssignPrinterAndEnableOk();
}

void MASTER::VEK00404_SetInitialState() {
  RubNamn->setText(QString());
  Disable(TxtFom1, kPaleYellow);
  Disable(TxtTom1, kPaleYellow);
  VEK00404_LockPrintControls();
}

void MASTER::VEK00404_LockPrintControls() {
  Disable(CmdKlar, kGrey);
  Disable(CmdBryt, kGrey);
  Disable(CboPrnt, kDarkGrey);
}

void MASTER::VEK00404_OpenFiles(short& result) {
  // The numbers are the channels that the BTRSUBIO calls use elsewhere: 2 to 5 for the heads, 6 to
  // 8 for the walk, 10 and 11 for the code names and 12 to 14 for the packages. Renumbering one
  // means changing its reads too.
  static const ChannelFile heads[] = {{1, SYS_FRTG_Open}, {2, QEM_LSHD_Open}, {3, YAF_KUND_Open}};
  // The contract and call-off heads only on the contract side.
  static const ChannelFile contractHeads[] = {{4, QEM_KTHD_Open}, {5, QEM_ARHD_Open}};
  static const ChannelFile rest[] = {{6, QEM_FSHD_Open},  {7, QEM_LSPI_Open},  {8, QEM_LSPD_Open},
                                     {9, WUT_LFID_Open},  {10, WUT_KTKD_Open}, {11, WUT_UFKD_Open},
                                     {12, WUT_PSML_Open}, {13, WUT_PSFL_Open}, {14, WUT_PSHL_Open}};
  OpenChannels(heads, result);
  // Each group is opened only if the one before it succeeded. On the customer side channels 4 and
  // 5 stay unopened, so nothing there may read them.
  if (result == 0 && side_ == Side::Contract) OpenChannels(contractHeads, result);
  if (result == 0) OpenChannels(rest, result);
}

// Follows the chain from specification to customer and, on the contract side, on to contract and
// call-off. The first read that fails ends it with result nonzero, which makes Form_Load leave;
// fields and labels set before that keep their values.
void MASTER::VEK00404_ReadSpecificationHeads(short& result) {
  const QString company = Fit(SysFrtg().companyCode, 3);
  workKey = company + "S" + Fit(specNumber, 6);
  BTRSUBIO_Read(workKey, 2, 0, 1, result);
  if (result != 0) return;
  QEM_LSHD_Unpack();
  const DeliverySpecHeadRecord& h = QemLshd();
  // Kept at the fixed widths 2, 3 and 15 because they form the customer key below; the print head
  // joins the same parts and strips the blanks.
  customerCountry = Fit(h.customerCountry, 2);
  customerGroup = Fit(h.customerGroup, 3);
  customerIdentity = Fit(h.customerIdentity, 15);
  workKey = company + customerCountry + customerGroup + customerIdentity;
  BTRSUBIO_Read(workKey, 3, 0, 1, result);
  if (result != 0) return;
  YAF_KUND_Unpack();
  customerName = Fit(YafKund().name, 30);
  YAFVLGID_ShowCustomerIdentity(customerCountry, customerGroup, customerIdentity, customerName);
  // The customer side is finished here, with result 0 from the customer read.
  if (side_ != Side::Contract) return;

  contractNumber = Fit(h.contractNumber, 6);
  callOffNumber = Fit(h.callOffNumber, 3);
  LblKnmr->setText(contractNumber);
  LblAnmr->setText(callOffNumber);
  workKey = company + "K" + contractNumber;
  BTRSUBIO_Read(workKey, 4, 0, 1, result);
  if (result != 0) return;
  QEM_KTHD_Unpack();
  workName = Fit(QemKthd().buyerReference, 15);
  LblAnamn->setText(workName);
  // With "J" the call-off head must exist too, or the start fails. Otherwise the specification
  // hangs directly on the contract, and the call-off label is greyed.
  if (QemKthd().callOffFlag == "J") {
    RubNamn->setText("AVROP");
    workKey = company + "A" + contractNumber + callOffNumber;
    BTRSUBIO_Read(workKey, 5, 0, 1, result);
    if (result != 0) return;
    QEM_ARHD_Unpack();
  } else {
    RubNamn->setText("KONTRAKT");
    SetBackColor(LblAnmr, kLightGrey);
  }
}

void MASTER::VEK00404_EnableToField() {
  // Enabled first, since a disabled widget cannot take the focus.
  Enable(TxtTom1, kWhite);
  FocusOn(TxtTom1);
}

void MASTER::VEK00404_AssignPrinterAndEnableOk() {
  AssignPrinterAndEnableOk(CmdKlar, CboPrnt, [this](QWidget* w) { FocusOn(w); });
}

// ---- The from/to fields ----

void MASTER::TxtFom1_GotFocus() {
  // While the lock is 1, the focus and change handlers do nothing. Without this test, a focus
  // change made under the lock would clear the field.
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowFromHint(U("FÖLJESEDEL"));
  // Entering the field empties it. Leaving it blank brings in the lowest note from the pre-scan,
  // not the value that stood there before.
  SetFieldText(TxtFom1, QString());
  SetBackColor(TxtFom1, kYellow);
}

void MASTER::TxtTom1_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowToHint(U("FÖLJESEDEL"));
  SetFieldText(TxtTom1, QString());
  SetBackColor(TxtTom1, kYellow);
}

void MASTER::TxtFom1_Change() {
  if (Frame().focusTextLock == 1) return;
  // Two typed characters move on without [ENTER]; a single digit needs [ENTER] or a change of
  // focus.
  if (TxtFom1->text().size() == TxtFom1->maxLength()) VEK00404_EnableToField();
}

void MASTER::TxtTom1_Change() {
  if (Frame().focusTextLock == 1) return;
  if (TxtTom1->text().size() == TxtTom1->maxLength()) VEK00404_AssignPrinterAndEnableOk();
}

void MASTER::TxtFom1_KeyPress(int keyAscii) {
  if (keyAscii == 13) VEK00404_EnableToField();
}

void MASTER::TxtTom1_KeyPress(int keyAscii) {
  if (keyAscii == 13) VEK00404_AssignPrinterAndEnableOk();
}

// Turns what was typed into a two-digit note number. With fallback "03", a blank field becomes
// "03", while a typed "7" becomes "07". The padding matters because the walk compares notes as
// text.
void MASTER::LeaveField(QLineEdit* field, const QString& fallback) {
  QString value = field->text();
  if (IsBlank(value)) value = fallback;
  SPARTBLT_PadLeftZeros(value, field->maxLength());
  SetFieldText(field, value);
}

void MASTER::TxtFom1_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  LeaveField(TxtFom1, lowestNote);
  if (TxtFom1->isEnabled()) SetBackColor(TxtFom1, kWhite);
}

void MASTER::TxtTom1_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  LeaveField(TxtTom1, highestNote);
  // Runs after LeaveField so that both ends are compared at full width.
  TESTIVFT_CheckInterval(TxtFom1->text(), TxtTom1->text(), status);
  if (status == 1) {
    // The focus may already be on its way to [OK]; disabling it makes CmdKlar_GotFocus return
    // without opening the controls.
    Disable(CmdKlar, kGrey);
    SetFieldText(TxtTom1, QString());
    // Back to the field once the focus change under way has ended.
    QTimer::singleShot(0, this, [this] { FocusOn(TxtTom1); });
    return;
  }
  if (TxtTom1->isEnabled()) SetBackColor(TxtTom1, kWhite);
}

// ---- Printer ----

void MASTER::CboPrnt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  PRINTSET_PromptPrinterChoice("LASTORDER");
}

// Runs for typing only; picking a printer from the list does not raise textEdited.
void MASTER::CboPrnt_Change() {
  if (Frame().focusTextLock == 1) return;
  PRINTSET_RejectTypedPrinter();
}

void MASTER::CboPrnt_KeyPress(int) {
  // Without a printer name there is nothing to assign, so the key has no effect.
  if (CboPrnt->currentText().isEmpty()) return;
  VEK00404_AssignPrinterAndEnableOk();
}

void MASTER::CboPrnt_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  if (CboPrnt->isEnabled()) SetBackColor(CboPrnt, kWhite);
}

// ---- [!], [OK], [AvBryt], [ÅTER] ----

void MASTER::CmdHelp_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowHelpHint();
}

void MASTER::CmdHelp_Click() {
  PROGLOAD_ShowResumeHint();
  PROGLOAD_StartHelp();
}

void MASTER::CmdHelp_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  AUTOMORE_RestoreStatusLine();
}

void MASTER::CmdKlar_GotFocus() {
  // A disabled [OK] takes no focus (a refused interval disables it while the focus moves).
  if (Frame().focusTextLock == 1 || !CmdKlar->isEnabled()) return;
  // There is nothing to abort before the print has started.
  Disable(CmdBryt, kGrey);
  GOTFOCUS_ShowStartPrintHint("OK");
  PRINTSET_UnlockControls();
  Enable(TxtFom1, kWhite);
  Enable(TxtTom1, kWhite);
}

void MASTER::CmdKlar_Click() {
  AUTOLOAD_BeginBusy();
  // The walk reads the fields again for each note, so they are locked to keep the range unchanged
  // during the run.
  Disable(TxtFom1, kPaleYellow);
  Disable(TxtTom1, kPaleYellow);
  VEK00404_LockPrintControls();
  VEK00404_PrintLoadOrder(printCount);
  // Only the two fields are opened again here. Filling the to field, or pressing [ENTER] in it,
  // leads through the printer assignment to [OK] once more.
  Enable(TxtFom1, kWhite);
  Enable(TxtTom1, kWhite);
  AUTOLOAD_EndBusy();
}

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint("UTSKRIFT");
}

void MASTER::CmdBryt_Click() {
  // While a function is running the user is asked first, and any answer but 1 leaves the busy
  // state as it is. With nothing running, the function is aborted without a question.
  if (Frame().functionRunning == 1) {
    short answer = 0;
    PRINTSET_ConfirmAbort(answer);
    if (answer == 1) AUTOLOAD_EndBusy();
    return;
  }
  AUTOMORE_AbortFunction();
  AUTOLOAD_EndBusy();
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  Disable(CmdBryt, kGrey);
  GOTFOCUS_ShowReturnHint(Caller());
}

// Serves both the button and every failed step in Form_Load, so it must also work when only some
// of the files, or none, have been opened.
void MASTER::CmdExit_Click() {
  VEK00404_LockPrintControls();
  Disable(TxtFom1, kLightGrey);
  Disable(TxtTom1, kLightGrey);
  LinkAreaRecord& r = LinkArea();
  // The link area tells the program start what to run, so it is filled before
  // PROGLOAD_StartProgram is called.
  r.programToStart = Caller();
  r.systemCode = "VEK";
  // From here on no record can be read through the channels; anything needed from the files must
  // be fetched earlier.
  BTRWRARD_CloseAll();
  short started = 0;
  PROGLOAD_StartProgram(started);
  // Takes the outcome of the start, so it has to come after it.
  AUTOLOAD_EndAfterStart(started);
}

}  // namespace vek::VEK00403
