/*
 * Leads the user through four code entries in a fixed order, with entryState_ telling which one is
 * active. A got-focus handler sets that state, empties its own entry and enables the buttons that
 * apply; the pad, the arrows and [Klart] then use the state to find their field, list and code
 * length. Typing, Enter, the pad and the lists all end in one accept method per code, which looks
 * the code up, keeps it in a member and moves the focus on, or enters the same code again on
 * failure. While the frame's focusTextLock is 1, the got-focus and change handlers return at once,
 * so it has to be 0 before a focus move that should start a step.
 */
#include "programs/VEK00206/MASTER.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/ChannelOpen.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FormControls.h"
#include "frame/FormStyle.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/MESSAGES.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNEJA.h"
#include "frame/TESTNMMR.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMTKTHD.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/ContractChain.h"
#include "shared/PositionHead.h"
#include "shared/TESTAANR.h"
#include "shared/TouchForm.h"
#include "shared/WUTLAFTK.h"
#include "shared/WUTLAKTK.h"
#include "shared/WUTLATSK.h"
#include "shared/WUTLAUFK.h"

namespace vek::VEK00206 {

namespace {

using namespace touch;

// Background of code entries whose turn has not come; greyed buttons take color::kGrey instead.
constexpr quint32 kFieldGrey = 0xD3D3D3;
// Handed to the list fills and the code look-ups alike, so that both work in the same mode.
constexpr short kListMode = 2;

QString U(const char* text) { return QString::fromUtf8(text); }

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  return NewButton(parent, name, caption, QFont("Calibri", 16, QFont::Bold), left, top, width, height);
}

// The maximum length is fixed here, while a code counts as complete at the company's own code
// length. That length has to fit within this one, because the automatic step forward waits for
// that many characters.
QLineEdit* MakeField(QWidget* parent, const char* name, int length, int left, int top, int width) {
  auto* f = new QLineEdit(parent);
  f->setObjectName(name);
  f->setMaxLength(length);
  f->setFont(QFont("Courier New", 18, QFont::Bold));
  SetTwipsGeometry(f, left, top, width, 500);
  return f;
}

// NoInsert keeps typed text from becoming a new entry on Enter, which would shift the count and
// indexes the arrow buttons rely on. The completer is removed because its inline completion would
// add characters the user has not typed, and the change handlers judge a code by its length.
QComboBox* MakeList(QWidget* parent, const char* name, int left, int top, int width) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setCompleter(nullptr);
  c->setFont(QFont("Courier New", 14, QFont::Bold));
  SetTwipsGeometry(c, left, top, width, 500);
  return c;
}

}  // namespace

MASTER::MASTER() : MainForm("VEK00206", 12900, 9600) {
  setWindowTitle("VEK00206");
  RubText = NewLabel(this, "RubText", U(" Registrera KontraktPositioner!"), QFont("Calibri", 20, QFont::Bold), 120,
                     60, 7000, 500);
  MakePositionCompanyRows(this, LblFtgid, LblFnamn, LblKtnmr);
  MakeCaption(this, nullptr, "Pos:", 2600, 1060, 600);
  LblKpnmr = MakeValue(this, "LblKpnmr", 3200, 1060, 600);
  MakeCaption(this, nullptr, "Avrop:", 3900, 1060, 900);
  LblArnmr = MakeValue(this, "LblArnmr", 4800, 1060, 600);
  LblAvrop = MakeValue(this, "LblAvrop", 5500, 1060, 400);
  MakePositionCustomerRows(this, LblKoden, LblGrupp, LblIdent, LblKnamn);
  MakeCaption(this, nullptr, "Arbetsnamn:", 120, 2380, 1300);
  LblAnamn = MakeValue(this, "LblAnamn", 1500, 2380, 2600);
  LblDatum = MakeValue(this, "LblDatum", 4200, 2380, 1300);

  MakeCaption(this, nullptr, U("Träslag:"), 120, 3060, 1300);
  TxtTskd = MakeField(this, "TxtTskd", 1, 1500, 3000, 600);
  MakeCaption(this, nullptr, U("Välj:"), 2300, 3060, 700);
  // The code lists keep the widths their fill leaves as they are: a full code and name line
  // fits only there.
  CboTskd = MakeList(this, "CboTskd", 3000, 3000, 2565);
  MakeCaption(this, nullptr, "Kvalitet:", 120, 3700, 1300);
  TxtKtkd = MakeField(this, "TxtKtkd", 2, 1500, 3640, 600);
  CboKtkd = MakeList(this, "CboKtkd", 3000, 3640, 3420);
  MakeCaption(this, nullptr, U("Utförande"), 120, 4340, 1300);
  CboUfkd = MakeList(this, "CboUfkd", 1500, 4280, 6750);
  TxtUfkd = MakeField(this, "TxtUfkd", 5, 1500, 4280, 1200);
  TxtUfkd->hide();
  MakeCaption(this, nullptr, "Fukt:", 120, 4980, 1300);
  TxtFtkd = MakeField(this, "TxtFtkd", 2, 1500, 4920, 600);
  CboFtkd = MakeList(this, "CboFtkd", 3000, 4920, 3645);

  CreateNumberPad(8300, 1200, 1000);
  NewLabel(this, nullptr, U("Tryck [0] till [9] för TräSlag, KvalitetsKod och FuktKod!"), QFont("Calibri", 10), 8300,
           5250, 3000, 600)
      ->setWordWrap(true);
  CmdUpp = MakeButton(this, "CmdUpp", QString(), 7300, 1200, 900, 900);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 7300, 2160, 900, 900);
  CmdNer->setIcon(ArrowIcon(false));
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa", 8300, 5900, 1400, 900);
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 9800, 5900, 1500, 900);
  // The bottom row starts 1500 twips above the inner lower edge; its buttons are 900 high, which
  // leaves 600 below them.
  const int bottom = InsideHeightTwips() - 1500;
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 120, bottom, 1800, 900);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 2000, bottom, 1800, 900);
  CmdInfo = MakeButton(this, "CmdInfo", "!", 3900, bottom, 700, 900);
  CmdExit->setText(U("ÅTER"));

  for (int i = 0; i < 10; ++i) {
    // A pad press must leave the focus where it is. Returning to the field would run its got-focus
    // handler, which empties the code, and the digits already keyed would be lost.
    CmdNmr[i]->setFocusPolicy(Qt::NoFocus);
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  for (QPushButton* b : {CmdUpp, CmdNer, CmdSudda}) b->setFocusPolicy(Qt::NoFocus);
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdInfo, &QPushButton::clicked, this, [this] { CmdInfo_Click(); });
  // textEdited reports the user's own edits and not setText, so a code the program writes into a
  // field or list does not start a second acceptance.
  connect(TxtTskd, &QLineEdit::textEdited, this, [this] { TxtTskd_Change(); });
  connect(TxtKtkd, &QLineEdit::textEdited, this, [this] { TxtKtkd_Change(); });
  connect(TxtFtkd, &QLineEdit::textEdited, this, [this] { TxtFtkd_Change(); });
  // The execution list has its own handler because its text is also upper-cased and cut to the
  // code length while it is typed.
  connect(CboUfkd->lineEdit(), &QLineEdit::textEdited, this, [this] { CboUfkd_Change(); });
  for (QComboBox* list : {CboTskd, CboKtkd, CboFtkd})
    connect(list->lineEdit(), &QLineEdit::textEdited, this, [this, list] { CboList_Change(list); });
  // Enter accepts a code that is shorter than the company's length; the change handlers take a
  // full one without it.
  OnEnter(TxtTskd, [this] { VEK00206_CheckSpecies(); });
  OnEnter(TxtKtkd, [this] { VEK00206_AcceptQuality(); });
  OnEnter(TxtFtkd, [this] { VEK00206_AcceptMoisture(); });
  OnEnter(CboTskd, [this] { CboList_KeyPress(CboTskd); });
  OnEnter(CboKtkd, [this] { CboList_KeyPress(CboKtkd); });
  OnEnter(CboUfkd, [this] { CboList_KeyPress(CboUfkd); });
  OnEnter(CboFtkd, [this] { CboList_KeyPress(CboFtkd); });
  OnGotFocus(TxtTskd, [this] { TxtTskd_GotFocus(); });
  OnGotFocus(TxtKtkd, [this] { TxtKtkd_GotFocus(); });
  OnGotFocus(CboUfkd, [this] { CboUfkd_GotFocus(); });
  OnGotFocus(TxtFtkd, [this] { TxtFtkd_GotFocus(); });
  OnGotFocus(CboTskd, [this] { CboList_GotFocus(CboTskd); });
  OnGotFocus(CboKtkd, [this] { CboList_GotFocus(CboKtkd); });
  OnGotFocus(CboFtkd, [this] { CboList_GotFocus(CboFtkd); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnLostFocus(TxtTskd, [this] { RestoreBackColor(TxtTskd); });
  OnLostFocus(CboTskd, [this] { RestoreBackColor(CboTskd); });
  OnLostFocus(TxtKtkd, [this] { RestoreBackColor(TxtKtkd); });
  OnLostFocus(CboKtkd, [this] { RestoreBackColor(CboKtkd); });
  OnLostFocus(CboUfkd, [this] { RestoreBackColor(CboUfkd); });
  OnLostFocus(TxtFtkd, [this] { RestoreBackColor(TxtFtkd); });
  OnLostFocus(CboFtkd, [this] { RestoreBackColor(CboFtkd); });
}

// The lock has to be released before the control is entered. Otherwise its got-focus handler would
// return at its first line, and entryState_ and the buttons would still belong to the previous
// step.
void MASTER::Refocus(QWidget* control) {
  Enable(control, color::kWhite);
  Frame().focusTextLock = 0;
  EnterAgain(control);
}

QString MASTER::CompanyCode() const { return Fit(SysFrtg().companyCode, 3); }

void MASTER::SetLocked(QLineEdit* field, const QString& text) { touch::SetTextLocked(field, text); }

void MASTER::SetListLocked(QComboBox* list, const QString& text) { touch::SetBoxTextLocked(list, text); }

// CodeField, CodeList and CodeLength switch on the same states and must be changed together: 1
// species, 2 quality, 3 execution, 4 moisture. State 0, before the first entry, gives null. State
// 3 gives the hidden field, so code that serves the visible fields has to leave that state out.
QLineEdit* MASTER::CodeField() const {
  switch (entryState_) {
    case 1: return TxtTskd;
    case 2: return TxtKtkd;
    case 3: return TxtUfkd;
    case 4: return TxtFtkd;
    default: return nullptr;
  }
}

QComboBox* MASTER::CodeList() const {
  switch (entryState_) {
    case 1: return CboTskd;
    case 2: return CboKtkd;
    case 3: return CboUfkd;
    case 4: return CboFtkd;
    default: return nullptr;
  }
}

// The lengths come from the company's settings and not from the fields. State 0 gives 0, which any
// text would satisfy in a length test.
int MASTER::CodeLength() const {
  const CompanySettings& c = Company();
  switch (entryState_) {
    case 1: return c.speciesCodeLength;
    case 2: return c.qualityCodeLength;
    case 3: return c.executionCodeLength;
    case 4: return c.moistureCodeLength;
    default: return 0;
  }
}

// A step runs only while the status is still 0, so the first failure skips the remaining reads and
// leaves through CmdExit_Click, back to VEK00205. The channels have to be open before the company
// and the contract are read through them.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  for (QWidget* w : std::initializer_list<QWidget*>{TxtTskd, CboTskd, TxtKtkd, CboKtkd, CboUfkd, TxtFtkd, CboFtkd})
    Disable(w, kFieldGrey);
  DisableButtons();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00206_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status == 0) {
    contract_ = chain::Contract();
    callOff_ = chain::CallOff();
    position_ = chain::Position();
    LblKtnmr->setText(contract_);
    LblArnmr->setText(callOff_);
    LblKpnmr->setText(position_);
    // No code is being asked yet; the species field's got-focus handler sets state 1.
    entryState_ = 0;
    VEK00206_ReadContract(status);
  }
  short count = 0;
  if (status == 0) {
    // One count serves all three fills, and an empty list stops the chain. With 5 species and 0
    // qualities, the moisture fill is skipped, count stays 0 and the load is given up. The
    // execution list is not filled here because its contents depend on the species.
    WUTLATSK_FillList(kSpeciesChannel, kListMode, count);
    if (count > 0) WUTLAKTK_FillList(kQualityChannel, kListMode, count);
    if (count > 0) WUTLAFTK_FillList(kMoistureChannel, kListMode, count);
    if (count == 0) status = 1;
  }
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  activateWindow();
  AUTOMORE_DoEvents();
  EnterSpecies();
}

void MASTER::VEK00206_OpenFiles(short& status) {
  // Pairs a channel number with the routine that opens its file. The look-ups and fills name the
  // same constants, so a channel must stay with its file.
  static const ChannelFile files[] = {{kCompanyChannel, SYS_FRTG_Open},  {kContractChannel, QEM_KTHD_Open},
                                      {kCallOffChannel, QEM_ARHD_Open},  {kCustomerChannel, YAF_KUND_Open},
                                      {kExtraChannel, YAF_XTRA_Open},    {kSpeciesChannel, WUT_TSKD_Open},
                                      {kQualityChannel, WUT_KTKD_Open},  {kExecutionChannel, WUT_UFKD_Open},
                                      {kMoistureChannel, WUT_FTKD_Open}, {kVariantChannel, WUT_VAKD_Open}};
  OpenChannels(files, status);
}

// Besides filling the labels, this brings back callOffCode_, which both ways out of the form hand
// on.
void MASTER::VEK00206_ReadContract(short& status) {
  ShowPositionContractHead(
      CompanyCode(), contract_, callOff_, {kContractChannel, kCallOffChannel, kCustomerChannel, kExtraChannel},
      {LblKoden, LblGrupp, LblIdent, LblAnamn, LblDatum, LblAvrop, LblArnmr, LblKnamn}, callOffCode_, status);
}

void MASTER::EnterSpecies() { Refocus(TxtTskd); }

void MASTER::TxtTskd_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Ange TRÄSLAG för POSITIONEN eller VAL-knapparna!"));
  entryState_ = 1;
  DisableButtons();
  // An empty list gives -1 here, and VEK00206_ShowListItem then refuses index 0 because it is not
  // below the count.
  highIndex_ = CboTskd->count() - 1;
  index_ = 0;
  // False means that no arrow has been pressed since the field was entered.
  firstPress_ = false;
  for (QWidget* w : std::initializer_list<QWidget*>{TxtKtkd, CboKtkd, CboUfkd}) Disable(w, kFieldGrey);
  for (QPushButton* b : CmdNmr) Enable(b, kLightGrey);
  // Entering the field drops the code it showed, so a refused or revisited code is keyed afresh.
  // species_ keeps its earlier value until another look-up succeeds.
  SetLocked(TxtTskd, QString());
  SetListLocked(CboTskd, QString());
  Enable(CmdUpp, kLightGrey);
  Enable(CmdNer, kLightGrey);
  Enable(CboTskd, color::kWhite);
  Enable(CmdExit, color::kLightYellow);
  SetBackColor(TxtTskd, color::kYellow);
}

// A character that fails the test empties the whole field, whereas AcceptTyped removes just the
// last character. At the company's length the look-up starts by itself.
void MASTER::TxtTskd_Change() {
  if (Frame().focusTextLock == 1) return;
  short status = 0;
  TESTAANR_CheckAlphanumeric(TxtTskd->text(), status);
  if (status != 0) {
    SetLocked(TxtTskd, QString());
    TxtTskd->setFocus();
    return;
  }
  if (TxtTskd->text().size() >= Company().speciesCodeLength) VEK00206_CheckSpecies();
}

// Accepts the species and prepares the next steps. Unlike the other three codes it is looked up as
// typed, without leading zeros.
void MASTER::VEK00206_CheckSpecies() {
  Disable(TxtTskd, color::kLightYellow);
  for (QPushButton* b : {CmdExit, CmdUpp, CmdNer}) Disable(b, color::kGrey);
  QString code = TxtTskd->text();
  // Starts as a failure, so the code counts as found only when the look-up sets 0.
  short status = 1;
  WUTLATSK_LookUpCode(kSpeciesChannel, 0, kListMode, code, status);
  if (status != 0) return Refocus(TxtTskd);
  species_ = code;
  SetLocked(TxtTskd, code);
  QString filter1 = "*", filter2 = "*";
  short count = 0;
  // The executions are listed for the accepted species and have to be filled again whenever it
  // changes. A species without any could not be completed, so the user is sent back to choose
  // another.
  WUTLAUFK_FillList(kExecutionChannel, kListMode, code, filter1, filter2, count);
  if (count == 0) return Refocus(TxtTskd);
  Refocus(TxtKtkd);
}

void MASTER::TxtKtkd_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Ange KVALITET för POSITIONEN eller VAL-knapparna!"));
  entryState_ = 2;
  DisableButtons();
  Enable(CmdSpara, kLightGreen);
  index_ = 0;
  firstPress_ = false;
  highIndex_ = CboKtkd->count() - 1;
  for (QWidget* w : std::initializer_list<QWidget*>{CboUfkd, TxtFtkd, CboFtkd}) Disable(w, kFieldGrey);
  for (QPushButton* b : CmdNmr) Enable(b, kLightGrey);
  SetLocked(TxtKtkd, QString());
  SetListLocked(CboKtkd, QString());
  Enable(CmdUpp, kLightGrey);
  Enable(CmdNer, kLightGrey);
  Enable(CboKtkd, color::kWhite);
  // From this step on there is an earlier code to go back to, so [AvBryt] is offered; the species
  // step leaves it grey.
  Enable(CmdBryt, kLightRed);
  Enable(CmdExit, color::kLightYellow);
  SetBackColor(TxtKtkd, color::kYellow);
}

// Shared by quality and moisture, told apart by entryState_. With a code length of 2, "0" waits
// for more, "07" is accepted at once and "0x" is cut back to "0".
void MASTER::AcceptTyped() {
  QLineEdit* field = CodeField();
  short status = 0;
  TESTNMMR_CheckDigits(field->text(), status);
  if (status != 0) {
    // chopped must not be given more characters than the text has, so an empty field removes none.
    SetLocked(field, field->text().chopped(qMin<qsizetype>(1, field->text().size())));
    field->setCursorPosition(int(field->text().size()));
    return;
  }
  if (field->text().size() < CodeLength()) return;
  if (entryState_ == 2) VEK00206_AcceptQuality();
  else VEK00206_AcceptMoisture();
}

void MASTER::TxtKtkd_Change() {
  if (Frame().focusTextLock == 1) return;
  AcceptTyped();
}

// Zeros are filled in before the look-up, so a short code ended with Enter or [Klart] is also
// found: at length 2, "7" becomes "07".
void MASTER::VEK00206_AcceptQuality() {
  Disable(TxtKtkd, color::kLightYellow);
  for (QPushButton* b : {CmdExit, CmdUpp, CmdNer}) Disable(b, color::kGrey);
  QString code = TxtKtkd->text();
  SPARTBLT_PadLeftZeros(code, Company().qualityCodeLength);
  SetLocked(TxtKtkd, code);
  short status = 1;
  WUTLAKTK_LookUpCode(kQualityChannel, 0, kListMode, code, status);
  if (status != 0) return Refocus(TxtKtkd);
  quality_ = code;
  SetLocked(TxtKtkd, code);
  Refocus(CboUfkd);
}

// Execution has no visible code field, so the list itself is the yellow entry and the number pad
// stays grey.
void MASTER::CboUfkd_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint(U("UTFÖRANDE"));
  entryState_ = 3;
  DisableButtons();
  Enable(CmdSpara, kLightGreen);
  index_ = 0;
  firstPress_ = false;
  highIndex_ = CboUfkd->count() - 1;
  for (QWidget* w : std::initializer_list<QWidget*>{TxtFtkd, CboFtkd}) Disable(w, kFieldGrey);
  // The hidden field has to be empty on entry: CmdSpara_Click takes text in it as a line chosen
  // with the arrows and reads the list's own text only when it is blank.
  SetLocked(TxtUfkd, QString());
  SetListLocked(CboUfkd, QString());
  Enable(CmdUpp, kLightGrey);
  Enable(CmdNer, kLightGrey);
  Enable(CboUfkd, color::kYellow);
  Enable(CmdBryt, kLightRed);
  Enable(CmdExit, color::kLightYellow);
}

// Rewrites the text in upper case at every edit and drops what goes beyond the code length. At
// length 5, "ab12" is shown as "AB12" and waits; the fifth character takes the code.
void MASTER::CboUfkd_Change() {
  if (Frame().focusTextLock == 1) return;
  const int length = Company().executionCodeLength;
  const QString text = UpperCase(CboUfkd->currentText()).left(length);
  SetListLocked(CboUfkd, text);
  short status = 0;
  TESTAANR_CheckAlphanumeric(text, status);
  if (status != 0 || text.size() < length) return;
  VEK00206_TakeCodeFromList(CboUfkd);
}

// Works on the hidden field, which the caller must have filled. A short code gets leading zeros,
// so "12" at length 5 is looked up as "00012".
void MASTER::VEK00206_AcceptExecution() {
  QString code = TxtUfkd->text();
  SPARTBLT_PadLeftZeros(code, Company().executionCodeLength);
  SetLocked(TxtUfkd, code);
  Disable(TxtUfkd, color::kLightYellow);
  Disable(CboUfkd, color::kLightYellow);
  for (QPushButton* b : {CmdExit, CmdUpp, CmdNer}) Disable(b, color::kGrey);
  // The look-up gets the species as well, since an execution is judged together with it. It is
  // handed a copy, so the call cannot alter species_.
  QString species = species_;
  short status = 1;
  WUTLAUFK_LookUpCode(kExecutionChannel, 0, kListMode, species, code, status);
  if (status != 0) return Refocus(CboUfkd);
  execution_ = code;
  SetLocked(TxtUfkd, code);
  Refocus(TxtFtkd);
}

void MASTER::TxtFtkd_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Ange FUKTKOD för POSITIONEN eller VAL-knapparna!"));
  entryState_ = 4;
  DisableButtons();
  Enable(CmdSpara, kLightGreen);
  index_ = 0;
  firstPress_ = false;
  highIndex_ = CboFtkd->count() - 1;
  for (QPushButton* b : CmdNmr) Enable(b, kLightGrey);
  Enable(CmdUpp, kLightGrey);
  Enable(CmdNer, kLightGrey);
  Enable(CboFtkd, color::kWhite);
  Enable(CmdBryt, kLightRed);
  Enable(CmdExit, color::kLightYellow);
  // Only "N" skips the question; any other value, blank included, lets the user enter a code.
  // State and buttons are set before this test because [AvBryt] relies on state 4 in both cases.
  if (SysFrtg().moistureKeyed != "N") {
    SetLocked(TxtFtkd, QString());
    SetListLocked(CboFtkd, QString());
    SetBackColor(TxtFtkd, color::kYellow);
    return;
  }
  // The company keys no moisture: every position takes "00".
  SetLocked(TxtFtkd, "00");
  // Runs inside the got-focus handler, so on success the focus passes straight on to [Nästa]
  // without a stop here.
  VEK00206_AcceptMoisture();
}

void MASTER::TxtFtkd_Change() {
  if (Frame().focusTextLock == 1) return;
  AcceptTyped();
}

// The last of the four steps: success leads to [Nästa] instead of another field.
void MASTER::VEK00206_AcceptMoisture() {
  QString code = TxtFtkd->text();
  SPARTBLT_PadLeftZeros(code, Company().moistureCodeLength);
  SetLocked(TxtFtkd, code);
  Disable(TxtFtkd, color::kLightYellow);
  Disable(CboFtkd, color::kLightYellow);
  for (QPushButton* b : {CmdExit, CmdUpp, CmdNer}) Disable(b, color::kGrey);
  short status = 1;
  WUTLAFTK_LookUpCode(kMoistureChannel, 0, kListMode, code, status);
  if (status != 0) {
    // Without keyed moisture the field would take "00" again at once: the user goes back to
    // the execution instead, after the one message.
    if (SysFrtg().moistureKeyed == "N") return Refocus(CboUfkd);
    return Refocus(TxtFtkd);
  }
  moisture_ = code;
  SetLocked(TxtFtkd, code);
  // The one place that enables [Nästa]. [ÅTER] was greyed above and stays so on this path; the way
  // back from here is [AvBryt], which the button's got-focus handler enables.
  Enable(CmdKlar, kLightGreen);
  Frame().focusTextLock = 0;
  FocusOn(CmdKlar);
}

void MASTER::CboList_KeyPress(QComboBox* list) {
  if (Stripped(list->currentText()).isEmpty()) {
    MESSAGES_ShowMandatoryField();
    list->setFocus();
  } else {
    VEK00206_TakeCodeFromList(list);
  }
}

// Serves the species, quality and moisture lists. It leaves entryState_ unchanged and empties the
// matching code field, so that field and list do not hold two different codes.
void MASTER::CboList_GotFocus(QComboBox* list) {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint(list == CboTskd ? U("TRÄSLAG") : list == CboKtkd ? U("KVALITET") : U("FUKTKOD"));
  DisableButtons();
  if (QLineEdit* field = CodeField()) SetLocked(field, QString());
  SetListLocked(list, QString());
  SetBackColor(list, color::kYellow);
}

void MASTER::CboList_Change(QComboBox* list) {
  if (Frame().focusTextLock == 1) return;
  if (list->currentText().size() >= CodeLength()) VEK00206_TakeCodeFromList(list);
}

// A list line begins with its code, so the first CodeLength() characters are enough and the name
// after them is ignored. Length and field follow entryState_, so the list passed in has to belong
// to the current step.
void MASTER::VEK00206_TakeCodeFromList(QComboBox* list) {
  const QString code = list->currentText().left(CodeLength());
  if (list == CboUfkd) {
    // The code goes through the hidden field because VEK00206_AcceptExecution reads it from there.
    SetLocked(TxtUfkd, UpperCase(code));
    return VEK00206_AcceptExecution();
  }
  if (QLineEdit* field = CodeField()) SetLocked(field, code);
  if (list == CboTskd) VEK00206_CheckSpecies();
  else if (list == CboKtkd) VEK00206_AcceptQuality();
  else VEK00206_AcceptMoisture();
}

void MASTER::CmdUpp_Click() {
  Disable(CmdSudda, color::kGrey);
  if (!firstPress_) firstPress_ = true;  // the first press shows the entry at the index
  else if (index_ < highIndex_) ++index_;
  VEK00206_ShowListItem(index_);
}

// With three entries, the first press of either arrow shows entry 0. [Ner] then stays at 0, while
// [Upp] goes to 1 and 2 and stops there; the index does not wrap round.
void MASTER::CmdNer_Click() {
  Disable(CmdSudda, color::kGrey);
  if (!firstPress_) firstPress_ = true;
  else if (index_ > 0) --index_;
  VEK00206_ShowListItem(index_);
}

// Copies a list line into both the list and the code field, so that [Klart] can accept it like a
// typed code. A missing field or list, or an index outside the list, changes nothing.
void MASTER::VEK00206_ShowListItem(int index) {
  QComboBox* list = CodeList();
  QLineEdit* field = CodeField();
  if (!list || !field || index < 0 || index >= list->count()) return;
  FrameState& f = Frame();
  // Held while index and texts are set, so that handlers set off by the changes do nothing. It is
  // released before the focus moves to [Klart].
  f.focusTextLock = 1;
  list->setCurrentIndex(index);
  const QString text = list->itemText(index);
  field->setText(UpperCase(text.left(CodeLength())));
  SetBoxText(list, text);
  Enable(CmdSpara, kLightGreen);
  f.focusTextLock = 0;
  FocusOn(CmdSpara);
}

// Both buttons are greyed first, so a second press cannot start the same acceptance again; the
// step entered next enables what it needs.
void MASTER::CmdSpara_Click() {
  Disable(CmdSpara, color::kGrey);
  Disable(CmdSudda, color::kGrey);
  switch (entryState_) {
    case 1: return VEK00206_CheckSpecies();
    case 2: return VEK00206_AcceptQuality();
    case 3:
      if (Stripped(TxtUfkd->text()).isEmpty()) {
        // Nothing was chosen with the arrows, so the code is taken from the list's text. This
        // covers a code shorter than the full length, which the change handler leaves waiting, and
        // a whole line, of which only the code part is kept.
        const QString typed = UpperCase(CboUfkd->currentText()).left(Company().executionCodeLength);
        if (Stripped(typed).isEmpty()) {
          MESSAGES_ShowMandatoryField();
          return Refocus(CboUfkd);
        }
        SetLocked(TxtUfkd, typed);
      }
      return VEK00206_AcceptExecution();
    case 4: return VEK00206_AcceptMoisture();
    default: return;
  }
}

// Entering the field again also puts the arrows back to the first entry. The execution step has no
// visible code field to clear, so it is left alone.
void MASTER::CmdSudda_Click() {
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  if (entryState_ == 3) return;
  QLineEdit* field = CodeField();
  if (!field) return;
  SetLocked(field, QString());
  Refocus(field);
}

// Builds the code digit by digit and accepts it when it is full. At length 2, [0] gives "0" and
// enables [Klart] and [Rensa]; [7] gives "07" and goes on by itself.
void MASTER::CmdNmr_Click(int index) {
  if (entryState_ == 3) return;
  QLineEdit* field = CodeField();
  if (!field) return;
  const QString text = Stripped(field->text());
  if (text.size() < CodeLength()) {
    SetLocked(field, text + QString::number(index));
    Enable(CmdSpara, kLightGreen);
    Enable(CmdSudda, kLightRed);
  }
  // Reads the field again because the digit has just been added to it, and the text taken above is
  // the old one.
  if (field->text().size() >= CodeLength()) CmdSpara_Click();
}

void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
  Enable(CmdBryt, kLightRed);
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  // Replaces the member itself, so what reads callOff_ later, CmdExit_Click included, gets this
  // value.
  callOff_ = chain::ForwardCallOff(callOff_, callOffCode_);
}

void MASTER::CmdKlar_Click() { VEK00206_PassCodesOn(); }

// The codes are not tested again here, because [Nästa] is enabled only after the moisture code,
// the last of the four, has been accepted.
void MASTER::VEK00206_PassCodesOn() {
  AUTOLOAD_BeginBusy();
  Disable(TxtTskd, color::kLightYellow);
  DisableButtons();
  chain::Go({"VEK00207", chain::Parameter(contract_, chain::ForwardCallOff(callOff_, callOffCode_), position_),
             callOffCode_, Fit(species_, 1) + Fit(quality_, 2) + Fit(execution_, 5) + Fit(moisture_, 2)});
}

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint(U("FÄLTET"));
}

// Goes back one code, and the handler entered there empties it. State 4 still holds while the
// focus is on [Nästa], so from there the user also returns to the execution.
void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  AUTOMORE_ClearAbort();  // the next look-up reads normally
  switch (entryState_) {
    case 2: return Refocus(TxtTskd);
    case 3: return Refocus(TxtKtkd);
    case 4: return Refocus(CboUfkd);
    default: return;
  }
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowReturnHint("POSITION");
}

// Also the way out of a failed load. It hands back the contract and the call-off but no product
// codes, so whatever was chosen here is dropped.
void MASTER::CmdExit_Click() {
  Disable(TxtTskd, color::kLightYellow);
  // Greying a focused control makes Qt move the focus; with the lock at 1 the got-focus handlers
  // ignore that while the form is being left.
  Frame().focusTextLock = 1;
  DisableButtons();
  chain::Go({"VEK00205", chain::Parameter(contract_, callOff_), callOffCode_, QString()});
}

// Greys [Nästa] too, so entering a code again withdraws it until the moisture is accepted once
// more. The got-focus handlers must call this before they enable their own buttons.
void MASTER::DisableButtons() {
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  for (QPushButton* b : {CmdUpp, CmdNer, CmdSpara, CmdSudda, CmdKlar, CmdBryt, CmdExit, CmdInfo})
    Disable(b, color::kGrey);
}

}  // namespace vek::VEK00206
