/*
 * Builds the menu form, loads the workstation, signature and company data, and starts the program
 * behind the button pressed. Focus handlers show a hint and note the chosen chain, while click
 * handlers fix the program name and pass it on through the link area. Frame().focusTextLock guards
 * the focus handlers: at 1 they leave hints and colours alone, which is needed while buttons are
 * being disabled for a start or a close. A chain start that succeeds ends the menu, and one that
 * fails gives the buttons back.
 */
#include "programs/VEK00000/MASTER.h"

#include <QEvent>
#include <QFont>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FormControls.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "frame/PROGSTOP.h"
#include "frame/READFRTG.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNEJA.h"
#include "platform/Clock.h"
#include "platform/FixedText.h"
#include "programs/VEK00000/EXTRA1.h"
#include "programs/VEK00000/INITLOAD.h"
#include "programs/VEK00000/LOGOFF.h"
#include "records/SYS/READSIGN.h"
#include "records/SYS/SYS_SIGN.h"
#include "shared/PILOADER.h"
#include "shared/QUESTION.h"

namespace vek::VEK00000 {

const OtherSystem kSystemZEV{"ZEV", "LASTORDER-REGISTRERING"};
const OtherSystem kSystemQOB{"QOB", "PAKET-AVREGISTRERING"};
const char* const kMakerText = "NOLT";
const char* const kChainTexts[7] = {
    "KundLeveranser saknar Kontrakt/Avrop och görs därför direkt mot en gällande KundIdentitet!",
    "KontraktLeveranser görs mot ett Kontrakt/Avrop och Kontrakt/AvropsNummer måste anges!",
    "KontraktSpecifikationer görs mot redan registre- rade SpecifikationsNummer för KundKontrakt!",
    "LeveransUtskrifter görs för Kund/KontraktLeve- ranser där val av LeveransTyp anges!",
    "LeveransSpecifikation innebär fortsatt bearbet- ning på befintligt SpecifikationsNummer!",
    "KundFaktura avser fakturering av LeveranSpeci- fikationer av KundLeveranser!",
    "KundFaktura avser fakturering av LeveranSpeci- fikationer av KontraktLeveranser!"};

namespace {

constexpr quint32 kLightGrey = 0xE0E0E0;
constexpr quint32 kPaleCyan = 0xEBEDCD;
constexpr quint32 kLightGreen = 0xC0FFC0;

const char* const kChainCaptions[7] = {
    "KundLeverans........1",  "KontraktLeverans...2",  "KontraktSpec..........3", "LeveransUtskrift......4",
    "LeveransSpec........5",  "KundFaktura...........6", "KontraktFaktura.......7"};
const char* const kChainPrompts[7] = {
    "Tryck [1] för UTLEVERANS på KUND-identitet!",          "Tryck [2] för UTLEVERANS på KONTRAKT-nummer!",
    "Tryck [3] för UTLEVERANS av KONTRAKT-specifikationer!", "Tryck [4] för UTSKRIFT av LEVERANS-specifikation!",
    "Tryck [5] för REGISTRERING av LEVERANS-specifikation!", "Tryck [6] för FAKTURA av KUND-leverans!",
    "Tryck [7] för FAKTURA av KONTRAKT-leverans!"};

const char* const kInfoLines[] = {
    "VEK00000-programmet",
    "",
    "Menyn startar direkt vart och ett av VEK-systemets program",
    "med knapparna 1 till 7.",
    "",
    "Knappen ZEV startar ZEV-systemet, som registrerar",
    "virkespaket till utlastningsordrar.",
    "",
    "Knappen QOB startar QOB-systemet, som avregistrerar",
    "virkespaket från valda paketlager.",
    "",
    "Utlastningen kan göras genom att läsa paketnumren från",
    "streckkoderna som JEP- och MYX-systemen ger paketen.",
    "",
    "VEK-systemet kan skapa kundfakturor för levererat virke",
    "med prislistorna i WUT-systemet.",
    "",
    "Varje användaridentitet måste registreras, och VEK-systemet",
    "markeras, via signaturprogrammet i TAV-menyn.",
};

QString U(const char* text) { return QString::fromUtf8(text); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                  int height) {
  return NewLabel(parent, name, text, QFont("Arial", 10, QFont::Bold), left, top, width, height);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  return NewButton(parent, name, caption, QFont("Arial", 12, QFont::Bold), left, top, width, height);
}

// "ZEV" shown as "&Z E V": letters spaced, the first the access key.
QString Spaced(const QString& code) { return "&" + code.split("", Qt::SkipEmptyParts).join(' '); }

void ShowHint(const QString& text) {
  Frame().savedStatusText = text;
  GOTFOCUS_ApplyHint();
}

}  // namespace

MASTER::MASTER() : MainForm("VEK00000", 11400, 8925) {
  FraNR1 = new QGroupBox("Program", this);
  FraNR1->setObjectName("FraNR1");
  FraNR1->setFont(QFont("Arial", 10, QFont::Bold));
  SetTwipsGeometry(FraNR1, 180, 1620, 3195, 5430);
  OnMousePress(FraNR1, [this] { FraNR1_Click(); });

  // Addresses of the members, so that the loop both creates the seven buttons and fills in Cmd001
  // to Cmd007; the order must match kChainCaptions and kChainTexts.
  QPushButton** chain[7] = {&Cmd001, &Cmd002, &Cmd003, &Cmd004, &Cmd005, &Cmd006, &Cmd007};
  for (int i = 0; i < 7; ++i) {
    const QString name = QString("Cmd00%1").arg(i + 1);
    *chain[i] = MakeButton(this, name.toLatin1().constData(), U(kChainCaptions[i]), 315, 1980 + 720 * i, 2940, 645);
    QLabel* text = MakeLabel(this, nullptr, U(kChainTexts[i]), 3690, 1980 + 720 * i, 5800, 645);
    text->setObjectName(QString("LblCmd00%1").arg(i + 1));
    text->setWordWrap(true);
    text->setFont(QFont("Arial", 9));
    // A one-based copy for the lambdas, which outlive the loop; the handlers index prompts and
    // buttons with n - 1.
    const int n = i + 1;
    // Button 1 has a click handler of its own because its part2 depends on the company's switches;
    // the others use 00.
    if (n == 1) connect(Cmd001, &QPushButton::clicked, this, [this] { Cmd001_Click(); });
    else connect(*chain[i], &QPushButton::clicked, this, [this, n] { CmdNnn_Click(n); });
    OnGotFocus(*chain[i], [this, n] { CmdNnn_GotFocus(n); });
    OnLostFocus(*chain[i], [this, n] { CmdNnn_LostFocus(n); });
  }

  MakeLabel(this, nullptr, U("Företag:"), 180, 120, 1000, 300);
  LblFtgid = MakeLabel(this, "LblFtgid", QString(), 1200, 120, 600, 300);
  LblFnamn = MakeLabel(this, "LblFnamn", QString(), 1850, 120, 4100, 300);
  MakeLabel(this, nullptr, U("Arbetsstation:"), 180, 500, 1500, 300);
  // INITLOAD_ShowWorkstation looks up LblArb, LblPfx, LblPgm and LblReg by these names, so a
  // renamed label would no longer be filled or coloured.
  LblArb = MakeLabel(this, "LblArb", QString(), 1750, 500, 300, 300);
  LblPfx = MakeLabel(this, "LblPfx", "VEK", 3690, 780, 2200, 750);
  LblPfx->setFont(QFont("Arial", 30, QFont::Bold));
  LblPfx->setAlignment(Qt::AlignCenter);
  SetForeColor(LblPfx, color::kWhite);

  CmdZEV = MakeButton(this, "CmdZEV", Spaced(kSystemZEV.code), 6120, 45, 1995, 645);
  CmdZEV->setToolTip(U("Tryck ZEV för ") + kSystemZEV.description + "!");
  CmdQOB = MakeButton(this, "CmdQOB", Spaced(kSystemQOB.code), 8145, 45, 1995, 645);
  CmdQOB->setToolTip(U("Tryck QOB för ") + kSystemQOB.description + "!");
  CmdInfo = MakeButton(this, "CmdInfo", "!", 10170, 45, 960, 645);
  CmdEdit = MakeButton(this, "CmdEdit", U("&VÅRD"), 9675, 1485, 1455, 645);
  CmdProg = MakeButton(this, "CmdProg", "&TEST", 9675, 2160, 1455, 645);
  CmdProg->setToolTip(U("Tryck TEST för StreckKodsTester!"));
  CmdHide = MakeButton(this, "CmdHide", "!", 0, 0, 15, 15);
  connect(CmdZEV, &QPushButton::clicked, this, [this] { CmdZEV_Click(); });
  connect(CmdQOB, &QPushButton::clicked, this, [this] { CmdQOB_Click(); });
  connect(CmdInfo, &QPushButton::clicked, this, [this] { CmdInfo_Click(); });
  connect(CmdEdit, &QPushButton::clicked, this, [this] { CmdEdit_Click(); });
  connect(CmdProg, &QPushButton::clicked, this, [this] { CmdProg_Click(); });
  OnGotFocus(CmdZEV, [this] { CmdSystem_GotFocus(CmdZEV); });
  OnGotFocus(CmdQOB, [this] { CmdSystem_GotFocus(CmdQOB); });
  OnGotFocus(CmdEdit, WhenUnlocked([] { ShowHint(U("Tryck [VÅRD] för ANROP av VÅRD-programmet!")); }));
  OnGotFocus(CmdProg, WhenUnlocked([] { ShowHint(U("Tryck [TEST] för ANROP av TEST-programmet!")); }));
  OnGotFocus(CmdInfo, WhenUnlocked([] { ShowHint(U("Tryck [!] för INFORMATION om MENY-programmet!")); }));
  OnGotFocus(CmdHide, [this] { CmdHide_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  // Leaving: the button's own colour back, while it is enabled.
  OnLostFocus(CmdZEV, [this] { RestoreBackColor(CmdZEV, kLightGrey); });
  OnLostFocus(CmdQOB, [this] { RestoreBackColor(CmdQOB, kLightGrey); });
  OnLostFocus(CmdEdit, [this] { RestoreBackColor(CmdEdit, kLightGreen); });
  OnLostFocus(CmdProg, [this] { RestoreBackColor(CmdProg, kPaleCyan); });

  LblDatum = MakeLabel(this, "LblDatum", QString(), 180, 7420, 1500, 300);
  MakeLabel(this, nullptr, "Program:", 1800, 7420, 1000, 300);
  LblPgm = MakeLabel(this, "LblPgm", QString(), 2800, 7420, 300, 300);
  MakeLabel(this, nullptr, "Databas:", 3250, 7420, 1000, 300);
  LblReg = MakeLabel(this, "LblReg", QString(), 4250, 7420, 300, 300);
  MakeLabel(this, nullptr, U("Läsare:"), 4700, 7420, 900, 300);
  LblKod = MakeLabel(this, "LblKod", QString(), 5600, 7420, 300, 300);
  LblKod->setAlignment(Qt::AlignCenter);
  QLabel* hint = MakeLabel(this, nullptr, U("Tryck TestKnappen för kontroll läsning av StreckKoder!"), 6000, 7245,
                           3000, 645);
  hint->setWordWrap(true);
  hint->setFont(QFont("Arial", 9));

  CmdExit->setText(U("ST&ÄNG"));
  SetTwipsGeometry(CmdExit, 9090, 7245, 1995, 645);
  Mf->setGeometry(Px(135), 0, Px(9150), Px(480));
  LblTimer = MakeLabel(this, "LblTimer", QString(), 9990, InsideHeightTwips() - 420, 1100, 360);
  LblTimer->setFont(QFont("Arial", 14, QFont::Bold));
  LblTimer->raise();

  TidVisa = new QTimer(this);
  TidVisa->setObjectName("TidVisa");
  connect(TidVisa, &QTimer::timeout, this, [this] { TidVisa_Timer(); });
}

// Defined here, where EXTRA1 is a complete type: the header only declares it, and the unique_ptr
// member cannot delete an incomplete type.
MASTER::~MASTER() = default;

std::array<QPushButton*, 7> MASTER::ChainButtons() const {
  return {Cmd001, Cmd002, Cmd003, Cmd004, Cmd005, Cmd006, Cmd007};
}

// Each step runs only if all earlier ones left status 0, so the files are opened after the disk
// settings and link area are read, and the signature and company are read through channels 1 and 2
// that were opened just before.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00000_PrepareForm();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) INITLOAD_ShowWorkstation();
  if (status == 0) SYS_SIGN_Open(1, status);
  if (status == 0) SYS_FRTG_Open(2, status);
  if (status == 0) READSIGN_ReadSignature(1, status);
  if (status == 0) READFRTG_ReadCompany(2, status);
  // A failed load takes the same way out as the close button, log-off question included; the chain
  // buttons are still disabled at this point.
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  QString code = SysFrtg().barcodeTruck;
  TESTNEJA_CheckYesNo(code, status);
  LblKod->setText(code);
  SetForeColor(LblKod, Frame().answerForeColor);
  SetBackColor(LblKod, Frame().answerBackColor);
  VEK00000_EnableButtons();
  // Must be 0 before the focus is set: CmdNnn_GotFocus returns at once at 1, and then button 1
  // would get neither its hint nor its yellow colour.
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  Cmd001->setFocus();
}

void MASTER::VEK00000_PrepareForm() {
  LinkArea().systemCode = "VEK";
  LblDatum->setText(Frame().dateText);
  VEK00000_DisableButtons();
  // The clock shows hours and minutes, so a tick each second keeps it at most about a second late;
  // the label stays empty until the first tick.
  TidVisa->setInterval(1000);
  TidVisa->start();
}

// CmdExit, CmdHide and CmdInfo are left as they are; callers that leave the menu switch off the
// first two themselves.
void MASTER::VEK00000_DisableButtons() {
  QPushButton* all[] = {CmdQOB, CmdZEV, CmdEdit, CmdProg};
  for (QPushButton* b : all) {
    b->setEnabled(false);
    SetBackColor(b, color::kGrey);
  }
  for (QPushButton* b : ChainButtons()) {
    b->setEnabled(false);
    SetBackColor(b, color::kGrey);
  }
  AUTOMORE_DoEvents();
}

void MASTER::VEK00000_EnableButtons() {
  for (QPushButton* b : {CmdQOB, CmdZEV, CmdProg}) {
    b->setEnabled(true);
    SetBackColor(b, kPaleCyan);
  }
  CmdEdit->setEnabled(true);
  SetBackColor(CmdEdit, kLightGreen);
  // Buttons 1 to 5 are switched on regardless, while 6 and 7, the invoice chains at index 5 and 6,
  // need the company's switch to be J.
  const bool invoicing = SysFrtg().invoicingUsed == "J";
  const auto chain = ChainButtons();
  for (int i = 0; i < 7; ++i) {
    const bool on = i < 5 || invoicing;
    chain[i]->setEnabled(on);
    SetBackColor(chain[i], on ? kLightGrey : color::kGrey);
  }
  AUTOMORE_DoEvents();
}

// Takes the button's number, 1 to 7. For 6 the prompt and button are at index 5 and part3_ becomes
// 006.
void MASTER::CmdNnn_GotFocus(int n) {
  if (Frame().focusTextLock == 1) return;
  Frame().savedStatusText = U(kChainPrompts[n - 1]);
  GOTFOCUS_ApplyHint();
  part3_ = QString("00%1").arg(n);
  // Button 1 leaves part2_ alone, since Cmd001_Click chooses it.
  if (n > 1) part2_ = "00";
  SetBackColor(ChainButtons()[n - 1], color::kLightYellow);
}

void MASTER::CmdSystem_GotFocus(QPushButton* button) {
  if (Frame().focusTextLock == 1) return;
  // The code is cut from the object name, CmdZEV giving ZEV, so the name must stay Cmd plus the
  // code.
  const QString code = button->objectName().mid(3);
  ShowHint(U("Tryck [") + code + U("] för ANROP av ") + code + "-systemet!");
  SetBackColor(button, color::kLightYellow);
}

void MASTER::CmdNnn_LostFocus(int n) {
  QPushButton* b = ChainButtons()[n - 1];
  // A button also loses the focus by being disabled; the test keeps the grey that
  // VEK00000_DisableButtons gave it.
  if (b->isEnabled()) SetBackColor(b, kLightGrey);
}

void MASTER::Cmd001_Click() {
  // Country selection first when customers carry a country code, else the customer-group
  // selection when the company keeps groups, else straight to the customers.
  part3_ = "001";
  // The order decides when both apply: with the country switch J a group length of 2 is not looked
  // at and VEK00100 starts; without it the same length gives VEK00101, and length 0 gives
  // VEK00102.
  if (Company().countryCodeSwitch == "J") part2_ = "00";
  else if (Company().customerGroupLength >= 1) part2_ = "01";
  else part2_ = "02";
  VEK00000_StartProgram(part3_, part2_);
}

void MASTER::CmdNnn_Click(int n) {
  // The button's own chain, also when the click came without the focus handler.
  part3_ = QString("00%1").arg(n);
  part2_ = "00";
  VEK00000_StartProgram(part3_, part2_);
}

// Shuts the menu down before the start and opens it again only if the start fails. The chain
// buttons are off meanwhile, so a second click cannot start another chain while events are
// processed.
void MASTER::VEK00000_StartProgram(const QString& part3, const QString& part2) {
  FrameState& f = Frame();
  CmdExit->setEnabled(false);
  SetBackColor(CmdExit, color::kGrey);
  CmdHide->setEnabled(false);
  // Set before the chain buttons are disabled, because disabling the focused one moves the focus
  // on, and the next handler would replace the hint.
  f.focusTextLock = 1;
  VEK00000_DisableButtons();
  // A copy, because the link area's own field is written during the hand-over and the parameter is
  // a non-const reference.
  QString company = LinkArea().companyCode;
  INITLOAD_StartProgram(company, "VEK", part3, part2, status_);
  // INITLOAD_RunProgram has closed the channels by now, so the menu cannot continue and ends.
  if (status_ == 0) {
    AUTOLOAD_EndProgram();
    return;
  }
  VEK00000_EnableButtons();
  CmdExit->setEnabled(true);
  SetBackColor(CmdExit, color::kLightYellow);
  f.focusTextLock = 0;
  CmdExit->setFocus();
}

// Fills the link area for another system's menu without starting it. ZEV gives programToStart
// ZEV00000 and return code U. The company code is not written, so the one already in the link area
// goes along. Numbers and flags are cleared so that nothing from an earlier hand-over remains in
// them.
void MASTER::VEK00000_StartOtherSystem(const QString& systemCode, const QString& description) {
  LinkAreaRecord& r = LinkArea();
  r.programToStart = systemCode + "00000";
  r.makerText = Fit(kMakerText, 30);
  r.systemCodeCopy1 = systemCode;
  r.line2Flag = " ";
  r.systemCode = systemCode;
  r.systemDescription = Fit(description, 30);
  r.helpTextSwitch = "J";
  r.systemCodeCopy2 = systemCode;
  r.parameter = QString(60, QChar(' '));
  r.parameterKind = " ";
  r.systemCodeCopy3 = systemCode;
  r.returnCode = "U";
  r.homeProgram = QString(8, QChar(' '));
  r.extraParameter.clear();
  r.whole1 = 0;
  r.whole2 = 0;
  r.single1 = 0;
  r.single2 = 0;
  r.double1 = 0;
  r.double2 = 0;
  r.char1 = " ";
  ProgLoad().pathFlag = "P";
}

// Goes straight to the loader without INITLOAD, whose hand-over would blank or replace fields just
// set. What follows a good or failed start is left to AUTOLOAD_EndAfterStart.
void MASTER::StartOtherSystem(const OtherSystem& system) {
  VEK00000_StartOtherSystem(system.code, U(system.description));
  short status = 0;
  PROGLOAD_StartProgram(status);
  AUTOLOAD_EndAfterStart(status);
}

void MASTER::CmdZEV_Click() { StartOtherSystem(kSystemZEV); }
void MASTER::CmdQOB_Click() { StartOtherSystem(kSystemQOB); }

void MASTER::CmdEdit_Click() {
  // VEK00000_StartProgram and CmdExit_Click set this to 1, so a click that arrives while the menu
  // is being left opens nothing.
  if (Frame().focusTextLock == 1) return;
  if (!extra1_) extra1_ = std::make_unique<EXTRA1>();
  // A settings form that cannot be shown has said so itself; the menu goes on.
  AUTOMORE_RunTrapped([this] { extra1_->Form_Load(); }, 5);
}

void MASTER::CmdProg_Click() {
  CmdExit->setFocus();
  // In an inactive window setFocus raises no focus event and hasFocus is false, so the close hint
  // is asked for directly.
  if (!CmdExit->hasFocus()) CmdExit_GotFocus();
  testProgramPath_ = Frame().systemDrive + "\\WINNOLT\\STARTAS\\EXTRA\\KODPROVA.EXE";
  short status = 0;
  AUTOLOAD_ShellProgram(testProgramPath_, QString(), status);
}

void MASTER::CmdInfo_Click() {
  Cmd001->setFocus();
  AUTOMORE_DoEvents();
  QStringList lines;
  for (const char* line : kInfoLines) lines << U(line);
  Frame().lastMessageText = lines.join("\r\n");
  PILOADER_ShowProgramInfo();
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowCloseHint();
}

void MASTER::FraNR1_Click() {
  if (Cmd001->isEnabled()) Cmd001->setFocus();
}

// Passes the focus on to button 1, so the tiny button does not hold it; at lock 1 nothing is
// moved, as button 1 may then be disabled.
void MASTER::CmdHide_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  Cmd001->setFocus();
}

void MASTER::TidVisa_Timer() {
  LblTimer->setText(Now().toString("HH:mm"));
  AUTOMORE_DoEvents();
}

// Serves both the close button and a failed Form_Load. The engine is reset before the question is
// asked, so either answer leaves with that already done.
void MASTER::CmdExit_Click() {
  FrameState& f = Frame();
  CmdExit->setEnabled(false);
  SetBackColor(CmdExit, color::kGrey);
  f.focusTextLock = 1;
  CmdHide->setEnabled(false);
  VEK00000_DisableButtons();
  BTRWRARD_ResetEngine();
  VEK00000_CloseOrLogOff();
}

void MASTER::VEK00000_CloseOrLogOff() {
  const QString question = U("För AVSLUT av WINDOWS med LOGOFF tryck JA-knappen?");
  QUESTION_Ask(question, 0, 2);  // [Ja] and [Nej] only, [Nej] focused
  // Answer 6 is taken as yes and starts the log-off; any other answer ends the menu alone.
  if (Question().answer == 6) {
    // The log-off ends the session and the menu with it; a failed start is not reported.
    LOGOFF_Start();
    return;
  }
  AUTOLOAD_EndProgram();
}

}  // namespace vek::VEK00000
