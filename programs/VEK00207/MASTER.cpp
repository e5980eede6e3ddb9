/*
 * Takes a contract position through five steps, thickness, width, quantity unit, price unit and
 * decimals, and hands the result to the next program. Entering a control runs its GotFocus
 * handler, which sets step_, closes the later controls and offers a list; accepting stores the
 * value and moves the focus on, which starts the next handler. The handlers share step_, index_
 * and highIndex_, and Frame().focusTextLock holds them back while the code itself changes texts.
 * Form_Load has to open the files and read the product codes first, because the size lists and the
 * dimension check are looked up with them.
 */
#include "programs/VEK00207/MASTER.h"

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
#include "frame/READFRTG.h"
#include "frame/SPARHTDM.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNEJA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/QEM/QEMTKTHD.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/WUT/WUT_DSNA.h"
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
#include "shared/TouchForm.h"
#include "shared/WUTLATLB.h"

namespace vek::VEK00207 {

namespace {

using namespace touch;

// Background of an input field that is closed for now. An accepted box turns light yellow instead,
// so the two states can be told apart.
constexpr quint32 kFieldGrey = 0xD3D3D3;

QString U(const char* text) { return QString::fromUtf8(text); }

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  return NewButton(parent, name, caption, QFont("Calibri", 16, QFont::Bold), left, top, width, height);
}

// The box is editable, but NoInsert keeps typed text out of the list, so the item count and the
// index used by the arrow buttons stay valid. Without a completer Qt does not extend what the user
// types.
QComboBox* MakeBox(QWidget* parent, const char* name, int left, int top, int width) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setCompleter(nullptr);
  c->setFont(QFont("Courier New", 16, QFont::Bold));
  SetTwipsGeometry(c, left, top, width, 500);
  return c;
}

// 3 integer digits and 1 decimal, as the nominal sizes are shown.
QString Nominal(const QString& size) {
  // The formatter edits its argument in place, so it works on a copy and the register record keeps
  // its own text.
  QString text = size;
  short digits = 3;
  short sign = 0;
  SPARHTDM_FormatNumber(text, digits, 1, sign);
  return text;
}

}  // namespace

// Builds and wires the controls without touching a file; the values arrive in Form_Load. Positions
// and sizes are in twips.
MASTER::MASTER() : MainForm("VEK00207", 12900, 9600) {
  setWindowTitle("VEK00207");
  RubText = NewLabel(this, "RubText", U("Registrera KontraktPositioner!"), QFont("Calibri", 20, QFont::Bold), 120, 60,
                     7000, 500);
  MakePositionCompanyRows(this, LblFtgid, LblFnamn, LblKtnmr);
  MakeCaption(this, nullptr, "Pos:", 2600, 1060, 600);
  LblKpnmr = MakeValue(this, "LblKpnmr", 3200, 1060, 600);
  MakeCaption(this, nullptr, "Avrop:", 3900, 1060, 900);
  LblArnmr = MakeValue(this, "LblArnmr", 4800, 1060, 600);
  LblAvrop = MakeValue(this, "LblAvrop", 5500, 1060, 400);
  MakePositionCustomerRows(this, LblKoden, LblGrupp, LblIdent, LblKnamn);
  MakeCaption(this, nullptr, U("Träslag:"), 120, 2500, 1300);
  LblTskod = MakeValue(this, "LblTskod", 1500, 2500, 400);
  LblTsnmn = MakeValue(this, "LblTsnmn", 2000, 2500, 1600);
  MakeCaption(this, nullptr, "Kvalitet:", 120, 2940, 1300);
  LblKtkod = MakeValue(this, "LblKtkod", 1500, 2940, 500);
  LblKtnmn = MakeValue(this, "LblKtnmn", 2100, 2940, 2000);
  MakeCaption(this, nullptr, U("Utförande:"), 120, 3380, 1300);
  LblUfkod = MakeValue(this, "LblUfkod", 1500, 3380, 900);
  LblUfnmn = MakeValue(this, "LblUfnmn", 2500, 3380, 4000);
  MakeCaption(this, nullptr, "Fukt:", 120, 3820, 1300);
  LblFtkod = MakeValue(this, "LblFtkod", 1500, 3820, 500);
  LblFtnmn = MakeValue(this, "LblFtnmn", 2100, 3820, 2200);

  MakeCaption(this, nullptr, "Tjocklek:", 120, 4500, 1300);
  CboTjck = MakeBox(this, "CboTjck", 1500, 4440, 1380);
  MakeCaption(this, nullptr, "Bredd:", 3000, 4500, 900);
  CboBrdd = MakeBox(this, "CboBrdd", 3900, 4440, 1380);
  MakeCaption(this, nullptr, U("Välj aktuellt och det nominella måttet visas!"), 120, 5000, 5500);
  LblTjock = MakeValue(this, "LblTjock", 1500, 5440, 900);
  LblBredd = MakeValue(this, "LblBredd", 3900, 5440, 900);
  MakeCaption(this, nullptr, "mm", 5300, 5440, 500);
  MakeCaption(this, nullptr, "Enhet:", 120, 6060, 1300);
  CboKod1 = MakeBox(this, "CboKod1", 1500, 6000, 1000);
  MakeCaption(this, nullptr, U("Välj EnhetsKoden för senare AntalsUppgift!"), 2700, 6060, 4500);
  MakeCaption(this, nullptr, "Pris:", 120, 6640, 1300);
  CboKod2 = MakeBox(this, "CboKod2", 1500, 6580, 1000);
  MakeCaption(this, nullptr, U("Välj PrisKoden för senare PrisUppgift!"), 2700, 6640, 4500);
  MakeCaption(this, nullptr, "Decimaler:", 120, 7220, 1300);
  TxtDkod = new QLineEdit(this);
  TxtDkod->setObjectName("TxtDkod");
  TxtDkod->setMaxLength(1);
  TxtDkod->setReadOnly(true);  // only [0] and [1] set it
  TxtDkod->setFont(QFont("Courier New", 16, QFont::Bold));
  SetTwipsGeometry(TxtDkod, 1500, 7160, 500, 500);
  MakeCaption(this, nullptr, U("DecimalAntal för AntalsFält!"), 2700, 7220, 4500);

  for (int i = 0; i < 2; ++i) {
    CmdNmr[i] = MakeButton(this, qPrintable(QString("CmdNmr_%1").arg(i)), QString::number(i), 8300 + 1000 * i, 4400,
                           1000, 1000);
    // The digit buttons take no focus, so it stays on [Nästa] when one is pressed. That is why
    // CmdNmr_Click has to enter [Nästa] again itself.
    CmdNmr[i]->setFocusPolicy(Qt::NoFocus);
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  CmdUpp = MakeButton(this, "CmdUpp", QString(), 8300, 1200, 900, 900);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 8300, 2160, 900, 900);
  CmdNer->setIcon(ArrowIcon(false));
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 9400, 1200, 1800, 900);
  // The bottom row starts 1300 twips above the lower edge; with buttons 900 high that leaves a
  // margin of 400.
  const int bottom = InsideHeightTwips() - 1300;
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 120, bottom, 1800, 900);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 2000, bottom, 1800, 900);
  CmdInfo = MakeButton(this, "CmdInfo", "!", 3900, bottom, 700, 900);
  CmdExit->setText(U("ÅTER"));

  for (QPushButton* b : {CmdUpp, CmdNer}) b->setFocusPolicy(Qt::NoFocus);
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdInfo, &QPushButton::clicked, this, [this] { CmdInfo_Click(); });
  // [ENTER] in a list box accepts, as its hint says.
  OnEnter(CboTjck, [this] {
    // An accept disables [Klart] at once, so this test makes a second [ENTER] do nothing until a
    // step has enabled the button again. The other three boxes work the same way.
    if (CmdSpara->isEnabled()) CmdSpara_Click();
  });
  OnEnter(CboBrdd, [this] {
    if (CmdSpara->isEnabled()) CmdSpara_Click();
  });
  OnEnter(CboKod1, [this] {
    if (CmdSpara->isEnabled()) CmdSpara_Click();
  });
  OnEnter(CboKod2, [this] {
    if (CmdSpara->isEnabled()) CmdSpara_Click();
  });
  // The wrapper skips the handler while the focus-text lock is set. The lost-focus handlers
  // further down are not wrapped, so a field gets its colour back even under the lock.
  OnGotFocus(CboTjck, WhenUnlocked([this] { CboTjck_GotFocus(); }));
  OnGotFocus(CboBrdd, WhenUnlocked([this] { CboBrdd_GotFocus(); }));
  OnGotFocus(CboKod1, WhenUnlocked([this] { CboKod1_GotFocus(); }));
  OnGotFocus(CboKod2, WhenUnlocked([this] { CboKod2_GotFocus(); }));
  OnGotFocus(TxtDkod, WhenUnlocked([this] { TxtDkod_GotFocus(); }));
  OnGotFocus(CmdKlar, WhenUnlocked([this] { CmdKlar_GotFocus(); }));
  OnGotFocus(CmdBryt, WhenUnlocked([this] { CmdBryt_GotFocus(); }));
  OnGotFocus(CmdExit, WhenUnlocked([this] { CmdExit_GotFocus(); }));
  OnLostFocus(CboTjck, [this] { RestoreBackColor(CboTjck); });
  OnLostFocus(CboBrdd, [this] { RestoreBackColor(CboBrdd); });
  OnLostFocus(CboKod1, [this] { RestoreBackColor(CboKod1); });
  OnLostFocus(CboKod2, [this] { RestoreBackColor(CboKod2); });
  OnLostFocus(TxtDkod, [this] { RestoreBackColor(TxtDkod); });
}

// The order matters: a disabled Qt widget cannot take the focus, and with the lock still set the
// entry would not run the GotFocus handler that starts the step.
void MASTER::Refocus(QWidget* control, quint32 backColor) {
  Enable(control, backColor);
  Frame().focusTextLock = 0;
  EnterAgain(control);
}

// Three characters that lead the register keys built in this class. They come from the company
// record, so they are valid once Form_Load has read it.
QString MASTER::CompanyCode() const { return Fit(SysFrtg().companyCode, 3); }

void MASTER::SetBoxLocked(QComboBox* box, const QString& text) { touch::SetBoxTextLocked(box, text); }

// Gives null before the first step and at step 5, where no list is open. The arrow buttons and
// [Klart] rely on that to do nothing there.
QComboBox* MASTER::StepBox() const {
  switch (step_) {
    case 1: return CboTjck;
    case 2: return CboBrdd;
    case 3: return CboKod1;
    case 4: return CboKod2;
    default: return nullptr;
  }
}

// Each stage runs only while status is still 0, so the first failure skips the rest and leads to
// the exit at the end. The window has no usable field until the last line enters the thickness
// box.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  for (QWidget* w : std::initializer_list<QWidget*>{CboTjck, CboBrdd, CboKod1, CboKod2, TxtDkod})
    Disable(w, kFieldGrey);
  step_ = 0;
  index_ = 0;
  ResetButtons();
  Disable(CmdInfo, color::kGrey);
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00207_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status == 0) {
    // The values of the earlier steps are copied to members before VEK00207_ReadContract, which
    // builds its keys from them.
    contract_ = chain::Contract();
    callOff_ = chain::CallOff();
    position_ = chain::Position();
    species_ = chain::Species();
    quality_ = chain::Quality();
    execution_ = chain::Execution();
    moisture_ = chain::Moisture();
    LblKtnmr->setText(contract_);
    LblArnmr->setText(callOff_);
    LblKpnmr->setText(position_);
    LblTskod->setText(species_);
    LblKtkod->setText(quality_);
    LblUfkod->setText(execution_);
    LblFtkod->setText(moisture_);
    VEK00207_ReadContract(status);
  }
  if (status != 0) {
    // A failed load leaves by the same road as [ÅTER], back to the position number.
    CmdExit_Click();
    return;
  }
  // The unit lists are fixed, so they are filled once here, while the thickness and width lists
  // are built anew whenever their step is entered.
  for (QComboBox* box : {CboKod1, CboKod2}) {
    box->clear();
    box->addItems(kUnits);
  }
  activateWindow();
  AUTOMORE_DoEvents();
  Refocus(CboTjck, color::kWhite);
}

// Ties each channel number to the open routine of its register. A register read through a new
// channel needs a row here, or the read has no open file behind it.
void MASTER::VEK00207_OpenFiles(short& status) {
  static const ChannelFile files[] = {
      {kCompanyChannel, SYS_FRTG_Open},  {kContractChannel, QEM_KTHD_Open}, {kCallOffChannel, QEM_ARHD_Open},
      {kCustomerChannel, YAF_KUND_Open}, {kExtraChannel, YAF_XTRA_Open},    {kPositionChannel, QEM_KTPD_Open},
      {kSpeciesChannel, WUT_TSKD_Open},  {kQualityChannel, WUT_KTKD_Open},  {kExecutionChannel, WUT_UFKD_Open},
      {kMoistureChannel, WUT_FTKD_Open}, {kVariantChannel, WUT_VAKD_Open},  {kDimensionChannel, WUT_DSNA_Open}};
  OpenChannels(files, status);
}

// Unpacks only after a successful read, so the shared record is not overwritten with the buffer of
// a failed one. The caller must take the name from that record before the next read of the same
// register.
bool MASTER::ReadName(const QString& key, short channel, void (*unpack)()) {
  short status = 1;
  BTRSUBIO_Read(key, channel, 0, 1, status);
  if (status != 0) return false;
  unpack();
  return true;
}

// Shows the contract head and then the names belonging to the four product codes. A code that is
// not registered stops the load, as the later lookups depend on it.
void MASTER::VEK00207_ReadContract(short& status) {
  const QString co = CompanyCode();
  ShowPositionContractHead(
      co, contract_, callOff_, {kContractChannel, kCallOffChannel, kCustomerChannel, kExtraChannel},
      {LblKoden, LblGrupp, LblIdent, nullptr, nullptr, LblAvrop, LblArnmr, LblKnamn}, callOffCode_, status);
  if (status != 0) return;
  // Set to failed in advance, so that each early return below reports an error; the last line
  // alone turns it into success.
  status = 1;
  if (!ReadName(co + Fit(species_, 1), kSpeciesChannel, WUT_TSKD_Unpack)) return;
  LblTsnmn->setText(WUT_TSKD_Name(0));
  if (!ReadName(co + Fit(quality_, 2), kQualityChannel, WUT_KTKD_Unpack)) return;
  LblKtnmn->setText(WUT_KTKD_Name(0));
  // An execution is registered per species, so its key has both: 3 characters of company, 1 of
  // species and 5 of execution, 9 in all. The other three registers need just the company and
  // their own code.
  if (!ReadName(co + Fit(species_, 1) + Fit(execution_, 5), kExecutionChannel, WUT_UFKD_Unpack)) return;
  LblUfnmn->setText(WUT_UFKD_Name(0));
  if (!ReadName(co + Fit(moisture_, 2), kMoistureChannel, WUT_FTKD_Unpack)) return;
  LblFtnmn->setText(WutFtkd().name);
  status = 0;
}

// Common start of the four list steps. ResetButtons has to come before [Klart] is enabled, since
// it would switch it off again.
void MASTER::EnterStep(short step, const QString& hint) {
  GOTFOCUS_ShowChooseHint(hint);
  step_ = step;
  ResetButtons();
  Enable(CmdSpara, kLightGreen);
  // The order here is the step numbering. At step 2 the counter passes 2 at CboKod1, so CboKod1,
  // CboKod2 and TxtDkod are closed while the two size boxes stay as they are. A box moved in this
  // list would be closed at the wrong step.
  const std::initializer_list<QWidget*> boxes{CboTjck, CboBrdd, CboKod1, CboKod2, TxtDkod};
  int n = 0;
  for (QWidget* w : boxes)
    if (++n > step) Disable(w, kFieldGrey);
}

// Shows the first entry as the proposal and opens the arrows. For the five units highIndex_
// becomes 4 and index_ 0.
void MASTER::OfferList(QComboBox* box) {
  highIndex_ = box->count() - 1;
  index_ = 0;
  FrameState& f = Frame();
  // The earlier lock value is put back at the end rather than a plain 0, so a caller that already
  // holds the lock does not lose it.
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  box->setCurrentIndex(0);
  SetBoxText(box, box->itemText(0));
  f.focusTextLock = lock;
  Enable(CmdUpp, kLightGrey);
  Enable(CmdNer, kLightGrey);
  SetBackColor(box, color::kYellow);
}

// Entering the first step starts the dimension over: both sizes and both nominal values are
// cleared, because a width belongs to the thickness it was listed for.
void MASTER::CboTjck_GotFocus() {
  EnterStep(1, "TJOCKLEK");
  LblTjock->clear();
  LblBredd->clear();
  SetBoxLocked(CboTjck, QString());
  SetBoxLocked(CboBrdd, QString());
  short count = 0;
  WUTLATLB_BuildThicknessList(kDimensionChannel, species_, quality_, execution_, count);
  if (count == 0) return AUTOLOAD_EndBusy();
  Enable(CmdExit, color::kLightYellow);
  OfferList(CboTjck);
}

// Needs thickness_, which CmdSpara_Click stores before it moves the focus here. Coming back with
// [AvBryt] uses the same thickness_ again.
void MASTER::CboBrdd_GotFocus() {
  EnterStep(2, "BREDD");
  LblTjock->clear();
  LblBredd->clear();
  SetBoxLocked(CboBrdd, QString());
  short count = 0;
  WUTLATLB_BuildWidthList(kDimensionChannel, species_, quality_, execution_, thickness_, count);
  if (count == 0) return AUTOLOAD_EndBusy();
  Enable(CmdBryt, kLightRed);
  OfferList(CboBrdd);
}

// The first point where both sizes are known, so the pair is checked against the register before a
// unit can be chosen.
void MASTER::CboKod1_GotFocus() {
  EnterStep(3, "ENHET");
  short status = 1;
  VEK00207_CheckDimension(status);
  if (status != 0) {
    // The step stops here: nothing leads on to [Nästa] with a dimension that does not exist,
    // neither [Klart] nor the unit the box would otherwise show.
    Disable(CmdSpara, color::kGrey);
    SetBoxLocked(CboKod1, QString());
    Disable(CboKod1, kFieldGrey);
    return AUTOLOAD_EndBusy();
  }
  Enable(CmdBryt, kLightRed);
  OfferList(CboKod1);
}

void MASTER::CboKod2_GotFocus() {
  EnterStep(4, "PRISENHET");
  Disable(CboKod1, color::kLightYellow);
  Enable(CmdBryt, kLightRed);
  OfferList(CboKod2);
}

// Joins the two sizes in the order the register key and the next program expect: "00500" and
// "01500" give "0050001500", which VEK00208 cuts apart again with left(5) and right(5). Any read
// error becomes status 1.
void MASTER::VEK00207_CheckDimension(short& status) {
  dimension_ = thickness_ + width_;
  WUTLATLB_ReadDimension(kDimensionChannel, 0, species_, quality_, execution_, dimension_, status);
  if (status != 0) {
    status = 1;
    return;
  }
  // The register fields named actual hold what the screen shows as nominal; the sizes picked by
  // the user are the actual ones.
  LblTjock->setText(Nominal(WutDsna().actualThickness));
  LblBredd->setText(Nominal(WutDsna().actualWidth));
}

// Moves towards the end of the list and stops there: with the units, index_ goes 0, 1, 2, 3, 4 and
// then stays at 4, which is "PK". The choice still has to be accepted with [Klart], which gets the
// focus.
void MASTER::CmdUpp_Click() {
  Disable(CmdKlar, color::kGrey);
  if (index_ < highIndex_) ++index_;
  QComboBox* box = StepBox();
  if (!box || box->count() == 0) return;
  FrameState& f = Frame();
  f.focusTextLock = 1;
  box->setCurrentIndex(index_);
  SetBoxText(box, UpperCase(box->itemText(index_)));
  Enable(CmdSpara, kLightGreen);
  f.focusTextLock = 0;
  FocusOn(CmdSpara);
}

// Moves towards the start of the list; at 0 it stays and shows the first entry again.
void MASTER::CmdNer_Click() {
  Disable(CmdKlar, color::kGrey);
  if (index_ > 0) --index_;
  QComboBox* box = StepBox();
  if (!box || box->count() == 0) return;
  FrameState& f = Frame();
  f.focusTextLock = 1;
  box->setCurrentIndex(index_);
  SetBoxText(box, UpperCase(box->itemText(index_)));
  Enable(CmdSpara, kLightGreen);
  f.focusTextLock = 0;
  FocusOn(CmdSpara);
}

// Accepts the value of the current step and enters the next control. step_ is not changed here:
// the GotFocus handler of the next control does it, so the switch below still sees the step being
// left.
void MASTER::CmdSpara_Click() {
  QComboBox* box = StepBox();
  if (!box) return;
  Disable(CmdSpara, color::kGrey);
  // Typed text counts as well as a chosen entry, and upper case lets "m3" pass the unit test as
  // "M3".
  const QString value = UpperCase(box->currentText());
  if (step_ >= 3 && !kUnits.contains(value)) {
    // Only the five unit codes: anything else would leave the later steps a unit they cannot
    // code and shift the free text they read by position.
    SetBoxLocked(box, QString());
    return Refocus(box, kLightGreen);
  }
  SetBoxLocked(box, value);
  Disable(box, color::kLightYellow);
  for (QPushButton* b : {CmdExit, CmdUpp, CmdNer}) Disable(b, color::kGrey);
  switch (step_) {
    case 1:
      thickness_ = value;
      // The width list always belongs to the thickness just accepted.
      WUTLATLB_ForgetLists();
      return Refocus(CboBrdd, color::kWhite);
    case 2:
      width_ = value;
      return Refocus(CboKod1, kLightGreen);
    case 3:
      quantityUnit_ = value;
      return Refocus(CboKod2, kLightGreen);
    default:
      priceUnit_ = value;
      return Refocus(TxtDkod, kLightGreen);
  }
}

// Proposes 0 decimals and goes straight on to [Nästa], so the user can continue without a choice.
// The text must be set before the focus moves, because CmdKlar_GotFocus reads it.
void MASTER::TxtDkod_GotFocus() {
  SetStatus(U("Ange DECIMALER eller TRYCK på NUMMER-knapparna!"));
  step_ = 5;
  ResetButtons();
  index_ = 0;
  Enable(CmdBryt, kLightRed);
  FrameState& f = Frame();
  f.focusTextLock = 1;
  TxtDkod->setText("0");
  f.focusTextLock = 0;
  Enable(CmdKlar, kLightGreen);
  FocusOn(CmdKlar);
}

void MASTER::CmdNmr_Click(int index) {
  if (step_ != 5) return;
  TxtDkod->setText(QString::number(index));
  // [NÄSTA] entered already takes the new digit as it is entered.
  EnterAgain(CmdKlar);
}

// Takes over the decimals and opens the digit buttons, so [0] and [1] can still change the choice
// while [Nästa] has the focus.
void MASTER::CmdKlar_GotFocus() {
  SetStatus(U("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
  Disable(CmdSpara, color::kGrey);
  Enable(CmdBryt, kLightRed);
  step_ = 5;
  decimals_ = TxtDkod->text();
  for (int i = 0; i < 2; ++i) Enable(CmdNmr[i], kLightGrey);
  // The result is fed back into the same function on each entry and once more when the dimension
  // is passed on, so ForwardCallOff has to leave its own result unchanged.
  callOff_ = chain::ForwardCallOff(callOff_, callOffCode_);
}

void MASTER::CmdKlar_Click() { VEK00207_PassDimensionOn(); }

// The next program reads these texts by position, so widths and order are fixed. The product text
// is species 1, quality 2, execution 5 and moisture 2, which puts the dimension after 10
// characters. The unit text has 5: "LM", "M3" and 1 decimal give "LMM31".
void MASTER::VEK00207_PassDimensionOn() {
  AUTOLOAD_BeginBusy();
  for (QWidget* w : std::initializer_list<QWidget*>{CboTjck, CboBrdd, CboKod1, CboKod2, TxtDkod})
    Disable(w, kFieldGrey);
  ResetButtons();
  chain::Go({"VEK00208", chain::Parameter(contract_, chain::ForwardCallOff(callOff_, callOffCode_), position_),
             callOffCode_, Fit(species_, 1) + Fit(quality_, 2) + Fit(execution_, 5) + Fit(moisture_, 2) + dimension_,
             Fit(quantityUnit_, 2) + Fit(priceUnit_, 2) + Fit(decimals_, 1)});
}

void MASTER::CmdBryt_GotFocus() { GOTFOCUS_ShowAbortHint("DIMENSION"); }

// Goes back one step by entering the previous box, whose handler then closes the later ones. From
// step 3, for instance, the width list is built again; at step 1 there is nothing to go back to.
void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  AUTOMORE_ClearAbort();
  switch (step_) {
    case 2: return Refocus(CboTjck, color::kWhite);
    case 3: return Refocus(CboBrdd, color::kWhite);
    case 4: return Refocus(CboKod1, color::kWhite);
    case 5: return Refocus(CboKod2, color::kWhite);
    default: return;
  }
}

void MASTER::CmdExit_GotFocus() { GOTFOCUS_ShowReturnHint("POSITION"); }

// The lock is set before the buttons are disabled and stays set, because disabling a focused
// control can move the focus and would otherwise start a step while the program is leaving.
void MASTER::CmdExit_Click() {
  Disable(CboTjck, kFieldGrey);
  Disable(CboBrdd, kFieldGrey);
  Frame().focusTextLock = 1;
  ResetButtons();
  chain::Go({"VEK00205", chain::Parameter(contract_, callOff_), callOffCode_, QString()});
}

// Gives each step a known starting point: everything off, after which the step enables what it
// allows. [!] is not included, as Form_Load has disabled it already.
void MASTER::ResetButtons() {
  for (QPushButton* b : {CmdSpara, CmdKlar, CmdBryt, CmdExit, CmdNmr[0], CmdNmr[1], CmdUpp, CmdNer})
    Disable(b, color::kGrey);
}

}  // namespace vek::VEK00207
