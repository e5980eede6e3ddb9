/*
 * Lets the user choose package type, package packaging, bundle packaging and bundle count for a
 * contract position, then writes the position record and starts the next program. Form_Load reads
 * what the earlier steps handed over and looks up its records; these stay in the shared record
 * areas and are used again when the position is filled. field_ runs from 1 to 3 for the lists, 4
 * for the count and 5 for [Nästa], and is set by the GotFocus handlers. Frame().focusTextLock is
 * set while the code changes a field and has to be released before the focus moves, or the next
 * handler does not run.
 */
#include "programs/VEK00208/MASTER.h"

#include <QEvent>
#include <QFont>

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
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNEJA.h"
#include "frame/TESTNMMR.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "programs/VEK00208/PositionStep.h"
#include "records/MOF/MOF_DATA.h"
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
#include "shared/MOFPAKET.h"
#include "shared/PositionHead.h"
#include "shared/TouchForm.h"
#include "shared/WUTLATLB.h"

namespace vek::VEK00208 {

namespace {

using namespace touch;
using positionstep::SetLocked;

// Marks a closed field, and also the call-off number when the contract has no call-offs.
constexpr quint32 kFieldGrey = 0xD3D3D3;

QString U(const char* text) { return QString::fromUtf8(text); }

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  return NewButton(parent, name, caption, QFont("Calibri", 16, QFont::Bold), left, top, width, height);
}

// Typed text is not added to the list and not completed by Qt, so the entries keep the index
// numbers the arrow buttons step through.
QComboBox* MakeList(QWidget* parent, const char* name, int left, int top) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setCompleter(nullptr);
  c->setFont(QFont("Courier New", 14, QFont::Bold));
  SetTwipsGeometry(c, left, top, 4200, 500);
  return c;
}

}  // namespace

MASTER::MASTER() : MainForm("VEK00208", 12900, 9600) {
  setWindowTitle("VEK00208");
  NewLabel(this, "RubText", "Registrera KontraktPositioner", QFont("Calibri", 20, QFont::Bold), 120, 60, 7000, 500);
  MakePositionCompanyRows(this, LblFtgid, LblFnamn, LblKtnmr);
  LblKpnmr = MakeValue(this, "LblKpnmr", 2600, 1060, 600);
  MakeCaption(this, nullptr, "Avrop:", 3300, 1060, 900);
  LblArnmr = MakeValue(this, "LblArnmr", 4200, 1060, 600);
  MakeCaption(this, nullptr, "Avropskod:", 4900, 1060, 1300);
  LblAvrop = MakeValue(this, "LblAvrop", 6200, 1060, 400);
  MakePositionCustomerRows(this, LblKoden, LblGrupp, LblIdent, LblKnamn);
  MakeCaption(this, nullptr, U("Träslag:"), 120, 2440, 1300);
  LblTskod = MakeValue(this, "LblTskod", 1500, 2440, 400);
  LblTsnmn = MakeValue(this, "LblTsnmn", 2000, 2440, 1600);
  MakeCaption(this, nullptr, "Kvalitet:", 120, 2880, 1300);
  LblKtkod = MakeValue(this, "LblKtkod", 1500, 2880, 500);
  LblKtnmn = MakeValue(this, "LblKtnmn", 2100, 2880, 2000);
  MakeCaption(this, nullptr, "Uf:", 120, 3320, 1300);
  LblUfkod = MakeValue(this, "LblUfkod", 1500, 3320, 900);
  LblUfnmn = MakeValue(this, "LblUfnmn", 2500, 3320, 4000);
  MakeCaption(this, nullptr, "Fukt:", 120, 3760, 1300);
  LblFtkod = MakeValue(this, "LblFtkod", 1500, 3760, 500);
  LblFtnmn = MakeValue(this, "LblFtnmn", 2100, 3760, 2200);
  MakeCaption(this, nullptr, "Nominell:", 120, 4200, 1300);
  MakeCaption(this, nullptr, "Aktuell:", 3400, 4200, 1100);
  // Index 1 is the nominal pair and index 2 the actual pair, placed under the two captions above.
  for (int i = 1; i <= 2; ++i) {
    LblTjock[i] = MakeValue(this, qPrintable(QString("LblTjock_%1").arg(i)), i == 1 ? 1500 : 4500, 4200, 800);
    LblBredd[i] = MakeValue(this, qPrintable(QString("LblBredd_%1").arg(i)), i == 1 ? 2400 : 5400, 4200, 800);
  }
  MakeCaption(this, nullptr, "Enhet:", 120, 4640, 1300);
  LblEhkod = MakeValue(this, "LblEhkod", 1500, 4640, 500);
  MakeCaption(this, nullptr, "Pris:", 2100, 4640, 700);
  LblPrkod = MakeValue(this, "LblPrkod", 2800, 4640, 500);
  MakeCaption(this, nullptr, "Decimaler:", 3400, 4640, 1300);
  LblDmkod = MakeValue(this, "LblDmkod", 4700, 4640, 300);
  MakeCaption(this, nullptr, "Pakettyp:", 120, 5200, 1300);
  CboPtyp = MakeList(this, "CboPtyp", 1500, 5140);
  MakeCaption(this, nullptr, "Emballage:", 120, 5760, 1300);
  CboEtyp = MakeList(this, "CboEtyp", 1500, 5700);
  MakeCaption(this, nullptr, "Bunt:", 120, 6320, 1300);
  CboBtyp = MakeList(this, "CboBtyp", 1500, 6260);
  TxtBant = new QLineEdit(this);
  TxtBant->setObjectName("TxtBant");
  // Two digits at most, the width of the bundle count in the position record.
  TxtBant->setMaxLength(2);
  TxtBant->setFont(QFont("Courier New", 16, QFont::Bold));
  SetTwipsGeometry(TxtBant, 5900, 6260, 600, 500);
  MakeCaption(this, nullptr, "st", 6600, 6320, 400);

  // The number pad comes first because the loop below connects its ten buttons.
  CreateNumberPad(8300, 1200, 1000);
  NewLabel(this, nullptr, U("Tryck [0] till [9] för BuntAntalet!"), QFont("Calibri", 10), 8300, 5250, 3000, 400);
  CmdUpp = MakeButton(this, "CmdUpp", QString(), 7300, 1200, 900, 900);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 7300, 2160, 900, 900);
  CmdNer->setIcon(ArrowIcon(false));
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa", 8300, 5700, 1400, 900);
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 9800, 5700, 1500, 900);
  const int bottom = InsideHeightTwips() - 1300;
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 120, bottom, 1800, 900);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 2000, bottom, 1800, 900);
  CmdExit->setText(U("ÅTER"));

  for (int i = 0; i < 10; ++i) {
    CmdNmr[i]->setFocusPolicy(Qt::NoFocus);
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  // These buttons act on the field being entered, so a press must not take the focus from it.
  for (QPushButton* b : {CmdUpp, CmdNer, CmdSudda}) b->setFocusPolicy(Qt::NoFocus);
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  // textEdited is sent for the user's typing and not for setText, so digits from the number pad do
  // not pass through TxtBant_Change.
  connect(TxtBant, &QLineEdit::textEdited, this, [this] { TxtBant_Change(); });
  OnGotFocus(CboPtyp, WhenUnlocked([this] { CboList_GotFocus(CboPtyp); }));
  OnGotFocus(CboEtyp, WhenUnlocked([this] { CboList_GotFocus(CboEtyp); }));
  OnGotFocus(CboBtyp, WhenUnlocked([this] { CboList_GotFocus(CboBtyp); }));
  OnGotFocus(TxtBant, WhenUnlocked([this] { TxtBant_GotFocus(); }));
  OnGotFocus(CmdKlar, WhenUnlocked([this] { CmdKlar_GotFocus(); }));
  OnGotFocus(CmdBryt, WhenUnlocked([this] { CmdBryt_GotFocus(); }));
  OnGotFocus(CmdExit, WhenUnlocked([this] { CmdExit_GotFocus(); }));
  OnLostFocus(CboPtyp, [this] { RestoreBackColor(CboPtyp); });
  OnLostFocus(CboEtyp, [this] { RestoreBackColor(CboEtyp); });
  OnLostFocus(CboBtyp, [this] { RestoreBackColor(CboBtyp); });
  OnLostFocus(TxtBant, [this] { RestoreBackColor(TxtBant); });
}

// Enabling comes first since a disabled widget cannot take the focus, and the lock is released
// before the entry so that the GotFocus handler runs.
void MASTER::Refocus(QWidget* control) {
  Enable(control, color::kWhite);
  Frame().focusTextLock = 0;
  EnterAgain(control);
}

QString MASTER::CompanyCode() const { return Fit(SysFrtg().companyCode, 3); }

// Null outside the three list fields, which makes the arrow buttons harmless at the bundle count
// and at [Nästa].
QComboBox* MASTER::FieldList() const {
  switch (field_) {
    case 1: return CboPtyp;
    case 2: return CboEtyp;
    case 3: return CboBtyp;
    default: return nullptr;
  }
}

void MASTER::VEK00208_InitControls() {
  for (QWidget* w : std::initializer_list<QWidget*>{CboPtyp, CboEtyp, CboBtyp, TxtBant}) Disable(w, kFieldGrey);
  field_ = 0;
  position_index_ = 0;
  VEK00208_DisableButtons();
}

// Switches every button of the screen off, [ÅTER] included; the handler that calls it enables
// afterwards what its field allows.
void MASTER::VEK00208_DisableButtons() {
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  for (QPushButton* b : {CmdUpp, CmdNer, CmdSpara, CmdSudda, CmdBryt, CmdKlar, CmdExit}) Disable(b, color::kGrey);
}

// Runs stage by stage while status is 0. A failure at any of them goes back to the dimension step,
// and no position has been written by then.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00208_InitControls();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00208_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status == 0) {
    // The received values are needed before the contract is read, since the keys are built from
    // them.
    received_ = positionstep::ReadReceived();
    positionstep::ShowReceived(*this, received_);
    VEK00208_ReadContract(status);
  }
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  short count = 0;
  // Has to follow VEK00208_ReadContract, which sets language_ from the customer record; the list
  // texts are fetched for that language.
  MOFPAKET_FillLists(kShippingChannel, language_, count);
  activateWindow();
  AUTOMORE_DoEvents();
  Refocus(CboPtyp);
}

// The position register is opened along with the registers that are read, because
// VEK00208_InsertContractPosition writes to it later on the same channel.
void MASTER::VEK00208_OpenFiles(short& status) {
  static const ChannelFile files[] = {
      {kCompanyChannel, SYS_FRTG_Open},   {kShippingChannel, MOF_DATA_Open}, {kContractChannel, QEM_KTHD_Open},
      {kCallOffChannel, QEM_ARHD_Open},   {kCustomerChannel, YAF_KUND_Open}, {kExtraChannel, YAF_XTRA_Open},
      {kPositionChannel, QEM_KTPD_Open},  {kSpeciesChannel, WUT_TSKD_Open},  {kQualityChannel, WUT_KTKD_Open},
      {kExecutionChannel, WUT_UFKD_Open}, {kMoistureChannel, WUT_FTKD_Open}, {kVariantChannel, WUT_VAKD_Open},
      {kDimensionChannel, WUT_DSNA_Open}};
  OpenChannels(files, status);
}

// status is 1 from the start, so each early return counts as a failure. Only the dimension check
// at the end can set it to 0.
void MASTER::VEK00208_ReadContract(short& status) {
  status = 1;
  const QString co = CompanyCode();
  // Unpacks the record only when it was found, so the shared areas are not filled from a failed
  // read.
  auto read = [&](const QString& key, short channel, void (*unpack)()) {
    short found = 1;
    BTRSUBIO_Read(key, channel, 0, 1, found);
    if (found == 0) unpack();
    return found == 0;
  };
  if (!read(co + "K" + Fit(received_.contract, 6), kContractChannel, QEM_KTHD_Unpack)) return;
  QString country = QemKthd().customerCountry, group = QemKthd().customerGroup,
          identity = QemKthd().customerIdentity;
  LblKoden->setText(country);
  LblGrupp->setText(group);
  LblIdent->setText(identity);
  // The label shows the flag as it was read. callOffCode_ is taken further down, after the flag
  // has been normalised, so the comparison with "J" and the hand-over use the cleaned value.
  QString code = QemKthd().callOffFlag;
  LblAvrop->setText(code);
  short checked = 0;
  TESTNEJA_CheckYesNo(code, checked);
  SetForeColor(LblAvrop, Frame().answerForeColor);
  SetBackColor(LblAvrop, Frame().answerBackColor);
  QEMTKTHD_NormaliseCallOffFlag();
  callOffCode_ = QemKthd().callOffFlag;
  // A contract with call-offs must have the call-off record, with the key company 3, "A", contract
  // 6 and call-off 3, 13 characters in all; without it the load fails. Other contracts need no
  // such record and get a grey number field.
  if (callOffCode_ == "J") {
    if (!read(co + "A" + Fit(received_.contract, 6) + Fit(received_.callOff, 3), kCallOffChannel, QEM_ARHD_Unpack))
      return;
  } else {
    SetBackColor(LblArnmr, kFieldGrey);
  }
  short found = 1;
  YAFLKIXP_ReadCustomerAndExtra(kCustomerChannel, kExtraChannel, country, group, identity, found);
  if (found != 0) return;
  LblKnamn->setText(YafKund().name);
  // One character that steers both the packaging texts and the language of the execution name in
  // the position record.
  language_ = Fit(YafKund().languageCode, 1);
  if (!read(co + Fit(received_.species, 1), kSpeciesChannel, WUT_TSKD_Unpack)) return;
  LblTsnmn->setText(WUT_TSKD_Name(0));
  if (!read(co + Fit(received_.quality, 2), kQualityChannel, WUT_KTKD_Unpack)) return;
  LblKtnmn->setText(WUT_KTKD_Name(0));
  if (!read(co + Fit(received_.species, 1) + Fit(received_.execution, 5), kExecutionChannel, WUT_UFKD_Unpack)) return;
  LblUfnmn->setText(WUT_UFKD_Name(0));
  if (!read(co + Fit(received_.moisture, 2), kMoistureChannel, WUT_FTKD_Unpack)) return;
  LblFtnmn->setText(WutFtkd().name);
  VEK00208_CheckDimension(status);
}

// Besides showing the sizes this leaves the dimension record in WutDsna(), where
// VEK00208_FillContractPosition picks it up later. Another read of that register in between would
// change what is written.
void MASTER::VEK00208_CheckDimension(short& status) {
  ShowPositionDimension(kDimensionChannel, received_.species, received_.quality, received_.execution,
                        received_.dimension, LblTjock, LblBredd, status);
}

// One handler serves the three lists, and field_ tells them apart for the arrow buttons, [Klart]
// and [AvBryt].
void MASTER::CboList_GotFocus(QComboBox* list) {
  GOTFOCUS_ShowChooseHint(list == CboPtyp ? U("PAKETTYP") : list == CboEtyp ? U("EMBALLAGE") : U("BUNTEMBALLAGE"));
  field_ = list == CboPtyp ? 1 : list == CboEtyp ? 2 : 3;
  Enable(CmdExit, color::kLightYellow);
  // Closes what comes after the current field: at 1 both later lists, at 2 the bundle list, and
  // the count in each case. Going back therefore makes the user pass the later fields again.
  if (field_ <= 1) Disable(CboEtyp, kFieldGrey);
  if (field_ <= 2) Disable(CboBtyp, kFieldGrey);
  Disable(TxtBant, kFieldGrey);
  highIndex_ = list->count() - 1;
  // Browsing starts at the top again even if the box still shows an earlier choice.
  position_index_ = 0;
  if (IsBlank(list->currentText())) {
    Frame().focusTextLock = 1;
    SetBoxText(list, QString());
    Frame().focusTextLock = 0;
  }
  Enable(CmdUpp, kLightGrey);
  Enable(CmdNer, kLightGrey);
  SetBackColor(list, color::kYellow);
  // The bundle packaging can be taken as it stands, without a choice.
  if (list == CboBtyp) Enable(CmdSpara, kLightGreen);
}

// Stops at the last entry. As the index starts at 0, the first press shows entry 1; the first
// entry is reached with the other arrow.
void MASTER::CmdUpp_Click() {
  Disable(CmdKlar, color::kGrey);
  if (position_index_ < highIndex_) ++position_index_;
  VEK00208_ShowListEntry(position_index_);
}

// At 0 the index stays, but the entry is still shown and checked, so one press right after
// entering the list picks the first entry.
void MASTER::CmdNer_Click() {
  Disable(CmdKlar, color::kGrey);
  if (position_index_ > 0) --position_index_;
  VEK00208_ShowListEntry(position_index_);
}

// The range test covers an empty list: highIndex_ is then -1, the index stays 0 and 0 is not below
// a count of 0, so nothing is shown.
void MASTER::VEK00208_ShowListEntry(int index) {
  QComboBox* list = FieldList();
  if (!list || index < 0 || index >= list->count()) return;
  // The lock stays set through the check that follows. Each way out of the three check routines
  // releases it, either in Refocus or just before [Klart] gets the focus.
  Frame().focusTextLock = 1;
  list->setCurrentIndex(index);
  SetBoxText(list, UpperCase(list->itemText(index)));
  if (field_ == 1) VEK00208_CheckPackageType();
  else if (field_ == 2) VEK00208_CheckPackagePackaging();
  else VEK00208_CheckBundlePackaging();
}

// Common end of the packaging checks, and both branches release the lock. Success leads to
// [Klart], so an entry that was stepped to is still not accepted until the user confirms it.
void MASTER::AfterCheck(QComboBox* list, short status) {
  if (status != 0) {
    // Not registered: the list again for another choice, [Klart] not offered.
    Disable(CmdSpara, color::kGrey);
    return Refocus(list);
  }
  Enable(CmdSpara, kLightGreen);
  Frame().focusTextLock = 0;
  FocusOn(CmdSpara);
}

// The first character of the list entry is the code; the rest of the text is for the user.
void MASTER::VEK00208_CheckPackageType() {
  QString code = CboPtyp->currentText().left(1);
  short status = 1;
  MOFPAKET_CheckPackageType(kShippingChannel, language_, code, status);
  AfterCheck(CboPtyp, status);
}

void MASTER::VEK00208_CheckPackagePackaging() {
  QString code = CboEtyp->currentText().left(1);
  short status = 1;
  MOFPAKET_CheckPackagePackaging(kShippingChannel, language_, code, status);
  AfterCheck(CboEtyp, status);
}

// Differs from the other two checks in that the field may be left without a choice.
void MASTER::VEK00208_CheckBundlePackaging() {
  QString code = Fit(UpperCase(CboBtyp->currentText().left(1)), 1);
  // A text comparison: a blank sorts before "0", so both an empty box and the entry "0" count as
  // no bundle packaging, while "1" or a letter goes on to the register.
  if (code <= "0") {
    // The optional entry: no bundle packaging.
    SetBoxText(CboBtyp, QString());
    Enable(CmdSpara, kLightGreen);
    Frame().focusTextLock = 0;
    return FocusOn(CmdSpara);
  }
  short status = 1;
  MOFPAKET_CheckBundlePackaging(kShippingChannel, language_, code, status);
  AfterCheck(CboBtyp, status);
}

// Acts on field_, which the next field's handler moves on. [Klart] is disabled first, so it cannot
// be pressed twice for the same field.
void MASTER::CmdSpara_Click() {
  Disable(CmdSpara, color::kGrey);
  switch (field_) {
    case 1: return Refocus(CboEtyp);
    case 2: return Refocus(CboBtyp);
    case 3:
      // A bundle packaging taken as it stands is checked like a chosen one.
      if (CboBtyp->isEnabled() && !IsBlank(CboBtyp->currentText())) {
        QString code = UpperCase(CboBtyp->currentText().left(1));
        if (code <= "0") {
          Frame().focusTextLock = 1;
          SetBoxText(CboBtyp, QString());  // the optional entry: no bundle packaging
        } else {
          short status = 1;
          Frame().focusTextLock = 1;
          MOFPAKET_CheckBundlePackaging(kShippingChannel, language_, code, status);
          if (status != 0) return AfterCheck(CboBtyp, status);
        }
      }
      Disable(CboBtyp, color::kLightYellow);
      return Refocus(TxtBant);
    case 4: return VEK00208_OfferNext();
    default: return;
  }
}

// Entering the field clears the count. Without a bundle packaging there is nothing to count, so
// the step goes directly to [Nästa] and the count remains empty.
void MASTER::TxtBant_GotFocus() {
  SetStatus(U("Ange BUNTANTAL eller TRYCK på NUMMER-knapparna!"));
  field_ = 4;
  // Comes before [AvBryt] is enabled, as it would switch that button off too.
  VEK00208_DisableButtons();
  Enable(CmdBryt, kLightRed);
  SetLocked(TxtBant, QString());
  if (IsBlank(CboBtyp->currentText())) return VEK00208_OfferNext();
  for (QPushButton* b : CmdNmr) Enable(b, kLightGrey);
  SetBackColor(TxtBant, color::kYellow);
}

// Drops the last character when the text is not purely digits, so "4x" becomes "4" and the cursor
// goes to the end. The text is put back under the lock, and the buttons keep their state.
void MASTER::TxtBant_Change() {
  if (Frame().focusTextLock == 1) return;
  // Only digits: the count is copied into the call-off positions as a number.
  short status = 0;
  TESTNMMR_CheckDigits(TxtBant->text(), status);
  if (status != 0) {
    SetLocked(TxtBant, TxtBant->text().chopped(qMin<qsizetype>(1, TxtBant->text().size())));
    TxtBant->setCursorPosition(int(TxtBant->text().size()));
    return;
  }
  if (!TxtBant->text().isEmpty()) {
    Enable(CmdSpara, kLightGreen);
    Enable(CmdSudda, kLightRed);
  }
}

// Adds a digit from the pad, and the second one accepts by itself: after "1" the user can press
// [Klart] for a count of 1, while "1" and then "2" gives "12" and moves on to [Nästa] at once.
void MASTER::CmdNmr_Click(int index) {
  if (field_ != 4) return;
  const QString text = Stripped(TxtBant->text());
  if (text.size() < 2) {
    SetLocked(TxtBant, text + QString::number(index));
    Enable(CmdSpara, kLightGreen);
    Enable(CmdSudda, kLightRed);
  }
  if (TxtBant->text().size() >= 2) CmdSpara_Click();
}

// Entering the field again lets its handler set the buttons up afresh, with the number pad ready
// for a new count.
void MASTER::CmdSudda_Click() {
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  SetLocked(TxtBant, QString());
  Refocus(TxtBant);
}

// The button must be enabled and the lock released before the focus moves, so that
// CmdKlar_GotFocus runs and sets field_ to 5.
void MASTER::VEK00208_OfferNext() {
  Enable(CmdKlar, kLightGreen);
  Frame().focusTextLock = 0;
  FocusOn(CmdKlar);
}

void MASTER::CmdBryt_GotFocus() { GOTFOCUS_ShowAbortHint("DIMENSION"); }

// Goes back one field. From the count and from [Nästa] alike the way leads to the bundle
// packaging, because that choice decides whether a count is asked for at all.
void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  AUTOMORE_ClearAbort();
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  Disable(CmdSudda, color::kGrey);
  switch (field_) {
    case 2: return Refocus(CboPtyp);
    case 3: return Refocus(CboEtyp);
    case 4:
    case 5: return Refocus(CboBtyp);
    default: return;
  }
}

// field_ 5 makes the number pad ineffective, since CmdNmr_Click accepts digits at 4 only; changing
// the count means going back with [AvBryt].
void MASTER::CmdKlar_GotFocus() {
  SetStatus(U("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
  Enable(CmdBryt, kLightRed);
  Disable(CmdSpara, color::kGrey);
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  field_ = 5;
  // Applied again when the hand-over is written, so ForwardCallOff must give the same value for
  // its own result.
  received_.callOff = chain::ForwardCallOff(received_.callOff, callOffCode_);
}

void MASTER::CmdKlar_Click() { VEK00208_PassPackagingOn(); }

// The order is binding: the position is written first, as the next program continues with it, then
// the hand-over, then the files are closed and the program is started. If the write fails nothing
// is handed on and this program stays.
void MASTER::VEK00208_PassPackagingOn() {
  AUTOLOAD_BeginBusy();
  for (QWidget* w : std::initializer_list<QWidget*>{CboPtyp, CboEtyp, CboBtyp, TxtBant}) Disable(w, kFieldGrey);
  VEK00208_DisableButtons();
  short status = 1;
  VEK00208_InsertContractPosition(status);
  if (status != 0) return AUTOLOAD_EndBusy();
  chain::Write(
      {"VEK00209",
       chain::Parameter(received_.contract, chain::ForwardCallOff(received_.callOff, callOffCode_), received_.position),
       callOffCode_, received_.ProductText()});
  BTRWRARD_CloseAll();
  short started = 0;
  PROGLOAD_StartProgram(started);
  if (started != 0) {
    // Step 5 cannot take the position over: it would stay half-entered, so it goes again.
    short open = 1;
    // BTRWRARD_CloseAll has closed the channel, so it is opened again just for the delete. The key
    // has to be built exactly like the one in VEK00208_InsertContractPosition, or the new record
    // would remain.
    QEM_KTPD_Open(kPositionChannel, open);
    short deleted = 1;
    if (open == 0)
      BTRSUBIO_Delete(CompanyCode() + "K" + Fit(received_.contract, 6) + Fit(received_.position, 3), kPositionChannel,
                      1, deleted);
  }
  AUTOLOAD_EndAfterStart(started);
}

// Clearing first keeps values of an earlier position out of the fields that are not filled below.
// The record must be packed before the write, because that turns the fields into the stored form.
void MASTER::VEK00208_InsertContractPosition(short& status) {
  QEM_KTPD_Clear();
  VEK00208_FillContractPosition();
  // Company 3, "K", contract 6 and position 3 make a key of 13 characters.
  const QString key = CompanyCode() + "K" + Fit(received_.contract, 6) + Fit(received_.position, 3);
  QEM_KTPD_Pack();
  BTRSUBIO_Write(key, kPositionChannel, 1, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  QEM_KTPD_Unpack();
}

// Combines four sources: the received codes, the dimension record, the contract head and the
// choices on the screen. The two records are those left from the load, so it depends on Form_Load
// having succeeded.
void MASTER::VEK00208_FillContractPosition() {
  ContractPositionRecord& p = QemKtpd();
  const DimensionRecord& d = WutDsna();
  const ContractHeadRecord& h = QemKthd();
  p.companyCode = CompanyCode();
  p.recordKind = "K";
  p.contractNumber = Fit(received_.contract, 6);
  p.positionNumber = Fit(received_.position, 3);
  p.speciesCode = Fit(received_.species, 1);
  p.qualityCode = Fit(received_.quality, 2);
  // The names cross over here: the register's actual sizes become the nominal ones of the
  // position, while the position's actual sizes come from the dimension the user picked.
  p.nominalThickness = d.actualThickness;
  p.nominalWidth = d.actualWidth;
  p.executionCode = Fit(received_.execution, 5);
  p.moistureCode = Fit(received_.moisture, 2);
  p.dimensionThickness = d.thicknessDifference;
  p.dimensionWidth = d.widthDifference;
  // The dimension is thickness and width joined without a separator, so "0050001500" splits into
  // "00500" and "01500".
  p.actualThickness = received_.dimension.left(5);
  p.actualWidth = received_.dimension.right(5);
  p.dimensionValue54 = d.actualThickness;
  p.dimensionValue59 = d.actualWidth;
  p.secondQualityCode = d.secondQuality;
  // Fit guarantees one character, so at(0) is valid even when the customer has no language code.
  // With "3" the execution name of language 3 is stored; a blank or a letter gives 25 blanks. The
  // limit of 128 is needed because isDigit also accepts digits of other scripts.
  const QChar language = Fit(language_, 1).at(0);
  p.executionName = language.isDigit() && language.unicode() < 128 ? WUT_UFKD_Name(short(language.digitValue()))
                                                                     : QString(25, QChar(' '));
  // Tax and currency are copied from the contract head as it stands now, so the position carries
  // its own values.
  p.taxCode = h.taxCode;
  p.taxRate = h.taxRate;
  p.currencyCode = h.currencyCode;
  p.exchangeRate = h.exchangeRate;
  p.currencyLetters = h.currencyLetters;
  p.dimensionValue345 = d.code64;
  p.deliveredFlag = "N";
  p.invoicedFlag = "N";
  p.digit353 = "0";
  // Without a bundle packaging the field is empty, and Fit fills both the count here and the
  // bundle packaging below to their fixed widths.
  p.bundleCount = Fit(TxtBant->text(), 2);
  p.flag359 = "N";
  p.packageType = Fit(CboPtyp->currentText().left(1), 1);
  p.packaging = Fit(CboEtyp->currentText().left(1), 1);
  p.bundlePackaging = Fit(CboBtyp->currentText().left(1), 1);
  p.positionStatus = "N";
  for (QString* flag : {&p.flag423, &p.flag424, &p.flag425, &p.flag426, &p.flag427, &p.flag492, &p.flag494})
    *flag = "N";
  p.userSignature = Fit(LinkArea().userSignature, 4);
  p.changeDate = Frame().dateDigits;
}

void MASTER::CmdExit_GotFocus() { GOTFOCUS_ShowReturnHint("POSITION"); }

// Serves [ÅTER] as well as a failed load. The lock stays set so that disabling the fields cannot
// start a GotFocus handler on the way out. The received codes go back with the call, and the
// choices made on this screen are not kept.
void MASTER::CmdExit_Click() {
  for (QWidget* w : std::initializer_list<QWidget*>{CboPtyp, CboEtyp, CboBtyp, TxtBant}) Disable(w, kFieldGrey);
  Frame().focusTextLock = 1;
  VEK00208_DisableButtons();
  chain::Go({"VEK00207", chain::Parameter(received_.contract, received_.callOff, received_.position), callOffCode_,
             received_.Codes(), QString()});
}

}  // namespace vek::VEK00208
