/*
 * Takes the quantity, unit price, discount and total of a contract position that already exists on
 * file, and saves them to it. Form_Load reads the hand-over fields and then the contract, customer
 * and position into shared record areas, which the later handlers read again without fetching
 * them. After that the focus drives the work: a field's GotFocus handler sets state_ and opens its
 * buttons, the pad and field buttons act on the field that state_ selects, and an Accept method
 * checks, formats and moves the focus on. The price decides the way through, since a zero price
 * skips the discount and any other price skips the total. Both ways out, saving or going back, end
 * in chain::Go with the keys for the next program.
 */
#include "programs/VEK00209/MASTER.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/ChannelOpen.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FormControls.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNEJA.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "programs/VEK00208/PositionStep.h"
#include "records/QEM/QEMKARPD.h"
#include "records/QEM/QEMKKTPD.h"
#include "records/QEM/QEMSEHKP.h"
#include "records/QEM/QEMTKTHD.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_ARPI.h"
#include "records/QEM/QEM_ARSN.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_KTPI.h"
#include "records/QEM/QEM_KTVP.h"
#include "records/SYS/SYSOREVP.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/ContractChain.h"
#include "shared/PositionHead.h"
#include "shared/TESTHTDM.h"
#include "shared/TESTMAXV.h"
#include "shared/TouchForm.h"
#include "shared/WEEKDAYS.h"
#include "shared/WUTLATLB.h"

namespace vek::VEK00209 {

namespace {

using namespace touch;
using positionstep::SetLocked;

// Marks what is out of use: entry fields whose turn has not come, and the call-off number of a
// contract without call-offs.
constexpr quint32 kFieldGrey = 0xD3D3D3;

QString U(const char* text) { return QString::fromUtf8(text); }

// maxLength is more than a typing limit: StateWidth reads it back as the number of characters at
// which an entry from the pad is full and accepts itself.
QLineEdit* Entry(QWidget* parent, const char* name, int maxLength, int left, int top, int width) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setMaxLength(maxLength);
  t->setAlignment(Qt::AlignRight);
  t->setFont(QFont("Courier New", 16, QFont::Bold));
  SetTwipsGeometry(t, left, top, width, 500);
  return t;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height) {
  return NewButton(parent, name, caption, QFont("Calibri", 16, QFont::Bold), left, top, width, height);
}

// Takes the text by value, because the formatting rewrites the string it is given; the caller's
// text stays as it was. The sign result is dropped.
QString Formatted(QString text, short integerDigits, int decimals) {
  short sign = 0;
  SPARHTDM_FormatNumber(text, integerDigits, decimals, sign);
  return text;
}

// The highest unit price a price unit takes.
QString PriceMaximum(const QString& priceUnitCode) {
  // The codes are positions in UnitCode's list, so reordering that list would move these limits. A
  // price per LM has code 1 and stops at 999.99; one per M2 has code 2 and stops at 9999.99.
  if (priceUnitCode == "0" || priceUnitCode == "1") return "999.99";
  if (priceUnitCode == "2") return "9999.99";
  if (priceUnitCode == "3" || priceUnitCode == "4") return "99999.99";
  return "9999999.99";  // no unit: only the field's own width
}

}  // namespace

// Gives the unit's place in the list as one digit, or a blank for a unit that is not there: M3
// gives 3. The digit is saved in the position record and is part of the price list key, so the
// order of the list is fixed by stored data and new units can only go at the end.
QString UnitCode(const QString& unit) {
  static const QStringList units = {"ST", "LM", "M2", "M3", "PK"};
  const qsizetype at = units.indexOf(unit);
  return at < 0 ? QString(" ") : QString::number(at);
}

MASTER::MASTER() : MainForm("VEK00209", 12900, 10200) {
  setWindowTitle("VEK00209");
  NewLabel(this, "RubText", U(" Registrera KontraktPositioner!"), QFont("Calibri", 20, QFont::Bold), 120, 60, 7000,
           500);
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
  MakeCaption(this, nullptr, "Kvalitet:", 3700, 2440, 1100);
  LblKtkod = MakeValue(this, "LblKtkod", 4800, 2440, 500);
  LblKtnmn = MakeValue(this, "LblKtnmn", 5400, 2440, 1800);
  MakeCaption(this, nullptr, "Uf:", 120, 2880, 1300);
  LblUfkod = MakeValue(this, "LblUfkod", 1500, 2880, 900);
  LblUfnmn = MakeValue(this, "LblUfnmn", 2500, 2880, 4700);
  MakeCaption(this, nullptr, "Fukt:", 120, 3320, 1300);
  LblFtkod = MakeValue(this, "LblFtkod", 1500, 3320, 500);
  LblFtnmn = MakeValue(this, "LblFtnmn", 2100, 3320, 2200);
  MakeCaption(this, nullptr, "Nominell:", 120, 3760, 1300);
  MakeCaption(this, nullptr, "Aktuell:", 3400, 3760, 1100);
  // Starts at 1, not 0: index 1 is the pair beside Nominell and index 2 the pair beside Aktuell.
  for (int i = 1; i <= 2; ++i) {
    LblTjock[i] = MakeValue(this, qPrintable(QString("LblTjock_%1").arg(i)), i == 1 ? 1500 : 4500, 3760, 800);
    LblBredd[i] = MakeValue(this, qPrintable(QString("LblBredd_%1").arg(i)), i == 1 ? 2400 : 5400, 3760, 800);
  }
  MakeCaption(this, nullptr, "Valuta:", 120, 4200, 1300);
  LblKurs = MakeValue(this, "LblKurs", 1500, 4200, 1065);
  LblEkod = MakeValue(this, "LblEkod", 2600, 4200, 600);
  MakeCaption(this, nullptr, "Prislista:", 3400, 4200, 1300);
  LblPnmmr = MakeValue(this, "LblPnmmr", 4700, 4200, 400);

  MakeCaption(this, nullptr, "Antal:", 120, 4800, 1300);
  // The lengths of the four entry fields follow from the number formats used when they are
  // accepted. Nine characters hold 1234567.8 or nine whole digits, ten hold 1234567.89, five hold
  // 12.34 and fourteen hold eleven digits, the point and two decimals. A format and its length
  // must be changed together.
  TxtEhat = Entry(this, "TxtEhat", 9, 1500, 4740, 2000);
  LblEhkod = MakeValue(this, "LblEhkod", 3600, 4800, 500);
  LblDmkod = MakeValue(this, "LblDmkod", 4200, 4800, 300);
  MakeCaption(this, nullptr, "Pris:", 120, 5360, 1300);
  LblKpris = MakeValue(this, "LblKpris", 1500, 5360, 2000);
  MakeCaption(this, nullptr, "Pris:", 120, 5920, 1300);
  TxtEgap = Entry(this, "TxtEgap", 10, 1500, 5860, 2000);
  LblPrkod = MakeValue(this, "LblPrkod", 3600, 5920, 500);
  MakeCaption(this, nullptr, "Prislista:", 4200, 5920, 1300);
  LblPtype = MakeValue(this, "LblPtype", 5500, 5920, 400);
  MakeCaption(this, nullptr, "Rabatt:", 120, 6480, 1300);
  TxtRbtt = Entry(this, "TxtRbtt", 5, 1500, 6420, 1200);
  MakeCaption(this, nullptr, "%", 2800, 6480, 400);
  MakeCaption(this, nullptr, "Belopp:", 120, 7040, 1300);
  TxtBlpp = Entry(this, "TxtBlpp", 14, 1500, 6980, 2800);

  CreateNumberPad(8300, 1200, 1000);
  CmdDot = Button(this, "CmdDot", "[.]", 10300, 4200, 1000, 1000);
  CmdSudda = Button(this, "CmdSudda", "Rensa", 8300, 5400, 1400, 900);
  CmdSpara = Button(this, "CmdSpara", "Klart", 9800, 5400, 1500, 900);
  CmdInfo = Button(this, "CmdInfo", "!", 11400, 5400, 600, 900);
  const int bottom = InsideHeightTwips() - 1300;
  CmdKlar = Button(this, "CmdKlar", "OK", 120, bottom, 1800, 900);
  CmdBryt = Button(this, "CmdBryt", "AvBryt", 2000, bottom, 1800, 900);
  CmdExit->setText(U("ÅTER"));

  for (int i = 0; i < 10; ++i) {
    // A pad button that took the focus would make the entry field lose it, and returning to the
    // field would run its GotFocus handler, which empties what has been keyed so far.
    CmdNmr[i]->setFocusPolicy(Qt::NoFocus);
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  for (QPushButton* b : {CmdDot, CmdSudda, CmdInfo}) b->setFocusPolicy(Qt::NoFocus);
  connect(CmdDot, &QPushButton::clicked, this, [this] { CmdDot_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  // textEdited is emitted for typing but not for setText. Digits from the pad are set from code,
  // so they do not pass the Change handlers and are first checked when the value is accepted.
  connect(TxtEhat, &QLineEdit::textEdited, this, [this] { TxtEhat_Change(); });
  connect(TxtEgap, &QLineEdit::textEdited, this, [this] { TxtEgap_Change(); });
  connect(TxtRbtt, &QLineEdit::textEdited, this, [this] { TxtRbtt_Change(); });
  connect(TxtBlpp, &QLineEdit::textEdited, this, [this] { TxtBlpp_Change(); });
  // The wrapped handlers are held back while focusTextLock is set, so code can move the focus
  // without starting an entry. The LostFocus handlers below are not wrapped and restore the colour
  // in either case.
  const auto entered = [](std::function<void()> handler) { return WhenUnlocked(std::move(handler)); };
  OnGotFocus(TxtEhat, entered([this] { TxtEhat_GotFocus(); }));
  OnGotFocus(TxtEgap, entered([this] { TxtEgap_GotFocus(); }));
  OnGotFocus(TxtRbtt, entered([this] { TxtRbtt_GotFocus(); }));
  OnGotFocus(TxtBlpp, entered([this] { TxtBlpp_GotFocus(); }));
  OnGotFocus(CmdKlar, entered([this] { CmdKlar_GotFocus(); }));
  OnGotFocus(CmdBryt, entered([this] { CmdBryt_GotFocus(); }));
  OnGotFocus(CmdExit, entered([this] { CmdExit_GotFocus(); }));
  OnLostFocus(TxtEhat, [this] { RestoreBackColor(TxtEhat); });
  OnLostFocus(TxtEgap, [this] { RestoreBackColor(TxtEgap); });
  OnLostFocus(TxtRbtt, [this] { RestoreBackColor(TxtRbtt); });
  OnLostFocus(TxtBlpp, [this] { RestoreBackColor(TxtBlpp); });
  // [ENTER] accepts the price, the discount and the total, never the quantity.
  OnEnter(TxtEgap, [this] { VEK00209_AcceptPrice(); });
  OnEnter(TxtRbtt, [this] { VEK00209_AcceptDiscount(); });
  OnEnter(TxtBlpp, [this] { VEK00209_AcceptTotal(); });
}

// Starts an entry from the beginning. The control is enabled first, because Qt gives no focus to a
// disabled widget, and the lock must be off or the GotFocus handler would be held back. A plain
// setFocus would not do: a widget that already has the focus gets no new focus event.
void MASTER::Refocus(QWidget* control) {
  Enable(control, color::kWhite);
  Frame().focusTextLock = 0;
  EnterAgain(control);
}

QString MASTER::CompanyCode() const { return Fit(LinkArea().companyCode, 3); }

// The field that the pad, [Rensa] and the point act on, or null when there is none: before the
// first entry and while [OK] has the focus. [OK] shares state 4 with the total, so okFocused_ has
// to tell the two apart.
QLineEdit* MASTER::StateField() const {
  switch (state_) {
    case 1: return TxtEhat;
    case 2: return TxtEgap;
    case 3: return TxtRbtt;
    case 4: return okFocused_ ? nullptr : TxtBlpp;
    default: return nullptr;
  }
}

int MASTER::StateWidth() const {
  QLineEdit* field = StateField();
  return field ? field->maxLength() : 0;
}

// The entry handlers call this first and then enable what their own field allows, so that no
// button stays on from the field before.
void MASTER::DisableButtons() {
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  for (QPushButton* b : {CmdDot, CmdSpara, CmdSudda, CmdKlar, CmdBryt, CmdExit, CmdInfo}) Disable(b, color::kGrey);
}

void MASTER::DisableFields() {
  for (QWidget* w : std::initializer_list<QWidget*>{TxtEhat, TxtEgap, TxtRbtt, TxtBlpp}) Disable(w, kFieldGrey);
}

// With withDot false the point button is left as it is, not turned off, so DisableButtons has to
// run before this.
void MASTER::EnablePad(bool withDot) {
  for (QPushButton* b : CmdNmr) Enable(b, kLightGrey);
  if (withDot) Enable(CmdDot, kLightGrey);
}

// Checks a copy, so the field itself is not changed here. The Change handlers decide what a
// refusal means: quantity, discount and total are emptied, the price is left standing.
bool MASTER::CheckTyped(QLineEdit* field, short integerDigits, short decimals) {
  QString text = field->text();
  short sign = 0;
  short status = 0;
  TESTHTDM_CheckNumberText(text, integerDigits, decimals, sign, status);
  return status == 0;
}

// On false the field has already been emptied and entered again, so the calling Accept method must
// return at once; going on would move the focus away from the refused field.
bool MASTER::CheckAtAccept(QLineEdit* field, const QString& text, short integerDigits, short decimals) {
  // A pad entry is not checked while it is keyed; a value wider than its field would be kept
  // as keyed by the formatting and saved so. It is refused here and entered again.
  QString checked = text;
  short sign = 0;
  short status = 0;
  TESTHTDM_CheckNumberText(checked, integerDigits, decimals, sign, status);
  if (status == 0) return true;
  // Emptied before it is entered again, because the price, discount and total handlers keep the
  // text they find as the value a blank entry falls back on. A refused value would otherwise
  // return that way.
  SetLocked(field, QString());
  Disable(CmdSpara, color::kGrey);
  Disable(CmdSudda, color::kGrey);
  Refocus(field);
  return false;
}

// The switch between two ways of pricing. At zero the discount is passed over and the total is
// keyed by hand; at any other price the discount is keyed and the total is passed over.
bool MASTER::PriceIsZero() const { return NumericValue(TxtEgap->text()) == 0; }

// Each step runs only if those before it succeeded. Any failure ends in CmdExit_Click, which
// returns to VEK00208 and, if the position file is open by then, also deletes the position.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  DisableFields();
  DisableButtons();
  state_ = 0;
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) {
    received_ = positionstep::ReadReceived();
    VEK00209_OpenFiles(status);
  }
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status == 0) {
    positionstep::ShowReceived(*this, received_);
    // The call-off position is numbered by the day of the year the step was started.
    QString name;
    short number = 0;
    short dated = 0;
    WEEKDAYS_WeekdayOfDate(Frame().dateText, name, number, dated);
    // The number goes into the call-off position key with three characters: 1 February is day 32
    // and becomes 032.
    callOffPosition_ = QString::number(WEEKDAYS_DayOfYear());
    SPARTBLT_PadLeftZeros(callOffPosition_, 3);
    quantityUnitCode_ = UnitCode(received_.quantityUnit);
    priceUnitCode_ = UnitCode(received_.priceUnit);
    VEK00209_ReadPosition(status);
  }
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  // A widget gets its focus event only in an active window, so the window is activated and waiting
  // events are handled before the first field is entered.
  activateWindow();
  AUTOMORE_DoEvents();
  Refocus(TxtEhat);
}

// Ties each channel number to its file. Later reads and writes name the channel alone, so a file
// has to be listed here before its channel can be used.
void MASTER::VEK00209_OpenFiles(short& status) {
  static const ChannelFile files[] = {{kCompanyChannel, SYS_FRTG_Open},
                                      {kContractChannel, QEM_KTHD_Open},
                                      {kCallOffChannel, QEM_ARHD_Open},
                                      {kCustomerChannel, YAF_KUND_Open},
                                      {kExtraChannel, YAF_XTRA_Open},
                                      {kPositionChannel, QEM_KTPD_Open},
                                      {kSpeciesChannel, WUT_TSKD_Open},
                                      {kQualityChannel, WUT_KTKD_Open},
                                      {kExecutionChannel, WUT_UFKD_Open},
                                      {kMoistureChannel, WUT_FTKD_Open},
                                      {kVariantChannel, WUT_VAKD_Open},
                                      {kDimensionChannel, WUT_DSNA_Open},
                                      {kPriceListChannel, WUT_PRIS_Open},
                                      {kPositionIndexChannel, QEM_KTPI_Open},
                                      {kContractPriceChannel, QEM_KTVP_Open},
                                      {kCallOffPositionChannel, QEM_ARPD_Open},
                                      {kCallOffIndexChannel, QEM_ARPI_Open},
                                      {kCallOffOrderChannel, QEM_ARSN_Open}};
  OpenChannels(files, status);
}

// Reads a record without holding it. The shared record area is filled only on success, so after a
// failure it still has its earlier contents and the caller must stop. Whatever the error was, it
// is returned as 1.
void MASTER::ReadCode(const QString& key, short channel, void (*unpack)(), short& status) {
  BTRSUBIO_Read(key, channel, 0, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  unpack();
}

// The order matters. The contract head gives the customer's key and the call-off flag, the
// customer gives the price class, and the position is read and held only after these have
// succeeded. The code tables come last, as they fill in names and the codes that are saved later.
void MASTER::VEK00209_ReadPosition(short& status) {
  const QString co = CompanyCode();
  ReadCode(co + "K" + received_.contract, kContractChannel, QEM_KTHD_Unpack, status);
  if (status != 0) return;
  const ContractHeadRecord& head = QemKthd();
  LblKurs->setText(head.exchangeRate);
  LblEkod->setText(head.currencyLetters);
  QString country = head.customerCountry, group = head.customerGroup, identity = head.customerIdentity;
  LblKoden->setText(country);
  LblGrupp->setText(group);
  LblIdent->setText(identity);
  // Kept before QEMKKTPD_UpdateContract runs, for converting a total keyed by hand. The unit price
  // is instead converted at the rate the head has when [OK] gets the focus.
  rateFirstRead_ = head.exchangeRate;
  QString code = head.callOffFlag;
  LblAvrop->setText(code);
  short checked = 0;
  TESTNEJA_CheckYesNo(code, checked);
  SetForeColor(LblAvrop, Frame().answerForeColor);
  SetBackColor(LblAvrop, Frame().answerBackColor);
  // A code other than J or N counts as a contract without call-offs.
  QEMTKTHD_NormaliseCallOffFlag();
  // Read from the record again after the normalising, so this is J or N from here on, while the
  // label goes on showing the flag as it was read.
  callOffCode_ = QemKthd().callOffFlag;

  QEMKKTPD_UpdateContract(kContractChannel, kPositionChannel, kCallOffPositionChannel, kContractPriceChannel,
                          status);
  if (status != 0) {
    status = 1;
    return;
  }
  if (callOffCode_ == "J") {
    // The call-off head read here stays in its record area until VEK00209_FillCallOffPosition
    // takes the date and value from it; that too runs only for J.
    ReadCode(co + "A" + received_.contract + received_.callOff, kCallOffChannel, QEM_ARHD_Unpack, status);
    if (status != 0) return;
    QEMKARPD_UpdateCallOff(kCallOffChannel, kCallOffPositionChannel, status);
    if (status != 0) {
      status = 1;
      return;
    }
  } else {
    SetBackColor(LblArnmr, kFieldGrey);
  }

  YAFLKIXP_ReadCustomerAndExtra(kCustomerChannel, kExtraChannel, country, group, identity, status);
  if (status != 0) {
    status = 1;
    return;
  }
  // Taken before the associated customer is read, since that read puts another customer into the
  // same shared record.
  priceClass_ = YafKund().priceClass;
  LblPnmmr->setText(priceClass_);
  LblKnamn->setText(YafKund().name);
  VEK00209_TakeAssociatedCustomer(status);
  if (status != 0) return;

  // Held from here until [OK] updates it or [ÅTER] deletes it.
  BTRSUBIO_Read(co + "K" + received_.contract + received_.position, kPositionChannel, 1, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  QEM_KTPD_Unpack();

  ReadCode(co + received_.species, kSpeciesChannel, WUT_TSKD_Unpack, status);
  if (status != 0) return;
  LblTsnmn->setText(WUT_TSKD_Name(0));
  ReadCode(co + received_.quality, kQualityChannel, WUT_KTKD_Unpack, status);
  if (status != 0) return;
  LblKtnmn->setText(WUT_KTKD_Name(0));
  // This code and sizeKind_ below are not shown on the screen; they are kept so that
  // VEK00209_FillPositionRecord can save them with the position.
  qualityCode131_ = WutKtkd().contractCode;
  // An execution is keyed under its species, unlike quality and moisture, which are keyed by
  // company and code alone.
  ReadCode(co + received_.species + received_.execution, kExecutionChannel, WUT_UFKD_Unpack, status);
  if (status != 0) return;
  LblUfnmn->setText(WUT_UFKD_Name(0));
  sizeKind_ = WutUfkd().sizeKind;
  LblPtype->setText(WutUfkd().customerPriceDigit);
  ReadCode(co + received_.moisture, kMoistureChannel, WUT_FTKD_Unpack, status);
  if (status != 0) return;
  LblFtnmn->setText(WutFtkd().name);
  VEK00209_ShowDimensions(status);
}

void MASTER::VEK00209_ShowDimensions(short& status) {
  ShowPositionDimension(kDimensionChannel, received_.species, received_.quality, received_.execution,
                        received_.dimension, LblTjock, LblBredd, status);
}

void MASTER::VEK00209_TakeAssociatedCustomer(short& status) {
  status = 0;
  // The customer's own class is the default and stands unless the customer has status R.
  listClass_ = priceClass_;
  if (YafKund().status != "R") return;
  // The list price is the associated customer's; discount and own-price flag stay the
  // customer's own.
  YAFLKIXP_ReadAssociatedCustomer(kCustomerChannel, status);
  if (status != 0) {
    status = 1;
    return;
  }
  // Must be taken before the reread below, which puts the customer's own record back in the shared
  // area. That reread is needed because TxtRbtt_GotFocus later offers the discount from there.
  listClass_ = YafKund().priceClass;
  YAFLKIXP_RereadCustomer(kCustomerChannel, status);
  if (status != 0) status = 1;
}

// Finds the list price for the position's product and shows it on a green label. When the price
// field is empty or zero, it also puts the list price there as the price to offer.
void MASTER::VEK00209_LookUpListPrice(QString& listPrice) {
  listPrice.clear();
  QString listCode = Fit(QemKthd().contractType, 1);
  // Any other contract type, a blank one included, looks for its price in the N list.
  if (listCode != "L" && listCode != "P" && listCode != "N") listCode = "N";
  // The parts have fixed widths and are joined without separators: 3 for the company, 2 for the
  // currency country, 1 each for species, list and price unit, 5 for execution, 2 for quality and
  // 10 for dimension, 25 in all. A part of the wrong width would shift all that follow and miss
  // the record.
  const QString key = CompanyCode() + Fit(SysFrtg().currencyCountry, 2) + received_.species + listCode +
                      Fit(priceUnitCode_, 1) + received_.execution + received_.quality + received_.dimension;
  short status = 1;
  BTRSUBIO_Read(key, kPriceListChannel, 0, 0, status);
  // A missing list price stops nothing. The label turns red and empty, listPrice stays empty, and
  // the price is left for the user to key.
  if (status != 0) {
    WUT_PRIS_Clear();
    SetBackColor(LblKpris, kLightRed);
    LblKpris->setText(QString());
    return;
  }
  WUT_PRIS_Unpack();
  // Passed as a copy, so that listClass_ is unchanged for the next look-up, which comes each time
  // the price is entered again.
  QString priceClass = listClass_;
  QString priceType;
  QEMSEHKP_PickClassPrice(priceClass, priceType, listPrice);
  listPrice.remove(QChar(' '));
  SetBackColor(LblKpris, kLightGreen);
  LblKpris->setText(listPrice);
  // TxtEgap_GotFocus empties the field again, but first keeps its text as previousPrice_, and that
  // is how the list price becomes what a blank [ENTER] accepts. A price other than zero that is
  // already there is not replaced.
  if (NumericValue(TxtEgap->text()) == 0) SetLocked(TxtEgap, listPrice);
}

// Quantity.

void MASTER::TxtEhat_GotFocus() {
  SetStatus(U("Ange ANTAL enligt ENHETEN eller TRYCK på NUMMER-knapparna!"));
  state_ = 1;
  okFocused_ = false;
  DisableButtons();
  // Closes the fields after this one, so when the user comes back with [AvBryt] the quantity has
  // to be accepted before they open again. Their texts are kept and offered again.
  for (QWidget* w : std::initializer_list<QWidget*>{TxtEgap, TxtRbtt, TxtBlpp}) Disable(w, kFieldGrey);
  // Unlike the other three fields, the quantity keeps no earlier value to fall back on.
  SetLocked(TxtEhat, QString());
  EnablePad(!IsBlank(received_.decimals) && received_.decimals != "0");
  SetBackColor(TxtEhat, color::kYellow);
}

void MASTER::TxtEhat_Change() {
  if (Frame().focusTextLock == 1) return;
  // A unit without decimals takes nine whole digits, any other seven digits and one decimal, as in
  // 1234567.8. Either way a full value has nine characters, which is where the entry accepts
  // itself.
  const bool whole = IsBlank(received_.decimals) || received_.decimals == "0";
  if (!CheckTyped(TxtEhat, whole ? 9 : 7, whole ? 0 : 1)) {
    SetLocked(TxtEhat, QString());
    return;
  }
  if (TxtEhat->text().size() >= 9) return VEK00209_AcceptQuantity();
  if (!TxtEhat->text().isEmpty()) {
    Enable(CmdSpara, kLightGreen);
    Enable(CmdSudda, kLightRed);
  }
}

void MASTER::VEK00209_AcceptQuantity() {
  // These widths must agree with those in TxtEhat_Change, or a quantity that passed while it was
  // typed could be refused here.
  const bool whole = IsBlank(received_.decimals) || received_.decimals == "0";
  const short digits = whole ? 9 : 7;
  const short decimals = whole ? 0 : 1;
  const QString text = TxtEhat->text();
  if (!CheckAtAccept(TxtEhat, text, digits, decimals)) return;
  SetLocked(TxtEhat, Formatted(text, digits, decimals));
  Refocus(TxtEgap);
}

// Price.

void MASTER::TxtEgap_GotFocus() {
  SetStatus(U("Tryck [ENTER] eller PRISET per '") + received_.priceUnit + "' som " + Company().currencyText);
  state_ = 2;
  okFocused_ = false;
  DisableButtons();
  Enable(CmdBryt, kLightRed);
  Disable(TxtRbtt, kFieldGrey);
  Disable(TxtBlpp, kFieldGrey);
  // A contract of type P gets no list price, so a blank entry can fall back only on a price
  // accepted earlier.
  if (QemKthd().contractType == "P") {
    listPrice_.clear();
    LblKpris->setText("SAKNAS  ");
    SetBackColor(LblKpris, kLightRed);
  } else {
    VEK00209_LookUpListPrice(listPrice_);
  }
  // Has to stand between the look-up, which may just have filled the field, and the emptying on
  // the next line.
  previousPrice_ = TxtEgap->text();
  SetLocked(TxtEgap, QString());
  EnablePad(true);
  // With a price to fall back on, [Klart] works at once with nothing keyed, and the green field
  // shows it. A yellow field has nothing to offer.
  if (NumericValue(previousPrice_) > 0) {
    Enable(CmdSpara, kLightGreen);
    SetBackColor(TxtEgap, color::kGreen);
  } else {
    SetBackColor(TxtEgap, color::kYellow);
  }
}

void MASTER::TxtEgap_Change() {
  if (Frame().focusTextLock == 1) return;
  // A refused character stays for the user to see and correct.
  if (!CheckTyped(TxtEgap, 7, 2)) return;
  if (TxtEgap->text().size() >= 10) return VEK00209_AcceptPrice();
  if (!TxtEgap->text().isEmpty()) {
    Enable(CmdSpara, kLightGreen);
    Enable(CmdSudda, kLightRed);
  }
}

void MASTER::VEK00209_AcceptPrice() {
  QString text = TxtEgap->text();
  // A blank entry takes the earlier price first and the list price second. With 125.50 accepted
  // before and 130.00 in the list, 125.50 is used again.
  if (IsBlank(text)) {
    if (NumericValue(previousPrice_) > 0) text = previousPrice_;
    else if (NumericValue(listPrice_) > 0) text = listPrice_;
    else
      text.clear();
  }
  if (!CheckAtAccept(TxtEgap, text, 7, 2)) return;
  text = Formatted(text, 7, 2);
  SetLocked(TxtEgap, text);
  // A zero price is warned about but not refused, since the position then gets its amount from the
  // total keyed by hand.
  if (NumericValue(text) == 0) {
    const FrameState& f = Frame();
    AUTOMORE_ShowMessage(U("Angivet PRIS för PRIS-enhet '") + received_.priceUnit +
                             U("' är NOLL och PÅVERKAR dess FAKTURA-belopp!") + f.paragraphBreak +
                             "KONTRAKT-antal: " + Stripped(TxtEhat->text()),
                         2);
  }
  short status = 0;
  // The limit depends on the price unit: 1200.00 is accepted per M2, where the limit is 9999.99,
  // but refused per ST, where it is 999.99.
  TESTMAXV_CheckMaximum(text, PriceMaximum(priceUnitCode_), "N", status);
  if (status != 0) {
    SetLocked(TxtEgap, QString());
    Disable(CmdSudda, color::kGrey);
    if (NumericValue(previousPrice_) <= 0) Disable(CmdSpara, color::kGrey);
    // The focus is set under the lock, and not through Refocus, so that TxtEgap_GotFocus does not
    // run. That handler would replace previousPrice_, and the earlier price could no longer be
    // taken with a blank entry.
    Frame().focusTextLock = 1;
    TxtEgap->setFocus();
    Frame().focusTextLock = 0;
    return;
  }
  Refocus(TxtRbtt);
}

// Discount.

void MASTER::TxtRbtt_GotFocus() {
  state_ = 3;
  okFocused_ = false;
  // No discount applies to a zero price. The field is emptied and accepted on the spot, and the
  // focus goes straight on to the total.
  if (PriceIsZero()) {
    SetLocked(TxtRbtt, QString());
    return VEK00209_AcceptDiscount();
  }
  SetStatus(U("Ange RABATT för BERÄKNING av REDUCERAT gällande NETTO-beloppet!"));
  Disable(TxtBlpp, kFieldGrey);
  DisableButtons();
  Enable(CmdSpara, kLightGreen);
  // What a blank entry will take: the customer's own discount while the field is empty, otherwise
  // the discount that stood in it.
  previousDiscount_ = IsBlank(TxtRbtt->text()) ? YafKund().discount : TxtRbtt->text();
  SetLocked(TxtRbtt, QString());
  EnablePad(true);
  SetBackColor(TxtRbtt, color::kYellow);
}

void MASTER::TxtRbtt_Change() {
  if (Frame().focusTextLock == 1) return;
  if (!CheckTyped(TxtRbtt, 2, 4)) {
    SetLocked(TxtRbtt, QString());
    return;
  }
  if (TxtRbtt->text().size() >= 5) return VEK00209_AcceptDiscount();
  if (!TxtRbtt->text().isEmpty()) Enable(CmdSudda, kLightRed);
}

void MASTER::VEK00209_AcceptDiscount() {
  QString text = TxtRbtt->text();
  if (IsBlank(text) && !PriceIsZero()) text = previousDiscount_;
  if (!CheckAtAccept(TxtRbtt, text, 2, 4)) return;
  // Formatted to four decimals, of which the field keeps two: further decimals are cut.
  SetLocked(TxtRbtt, Formatted(text, 2, 4).left(5));
  Refocus(TxtBlpp);
}

// Total price.

void MASTER::TxtBlpp_GotFocus() {
  state_ = 4;
  okFocused_ = false;
  // With a unit price the total is not keyed. The field is emptied, also of a total entered while
  // the price was still zero, and accepting it at once leads on to [OK].
  if (!PriceIsZero()) {
    SetLocked(TxtBlpp, QString());
    return VEK00209_AcceptTotal();
  }
  SetStatus(U("Ange TOTALPRISET som '") + QemKthd().currencyLetters + U("' gällande VALUTA-kurs!"));
  DisableButtons();
  previousTotal_ = TxtBlpp->text();
  SetLocked(TxtBlpp, QString());
  EnablePad(true);
  SetBackColor(TxtBlpp, color::kYellow);
}

void MASTER::TxtBlpp_Change() {
  if (Frame().focusTextLock == 1) return;
  if (!CheckTyped(TxtBlpp, 11, 2)) {
    SetLocked(TxtBlpp, QString());
    return;
  }
  if (TxtBlpp->text().size() >= 14) return VEK00209_AcceptTotal();
  if (!TxtBlpp->text().isEmpty()) {
    Enable(CmdSpara, kLightGreen);
    Enable(CmdSudda, kLightRed);
  }
}

void MASTER::VEK00209_AcceptTotal() {
  QString text = TxtBlpp->text();
  if (IsBlank(text) && PriceIsZero()) text = previousTotal_;
  if (!CheckAtAccept(TxtBlpp, text, 11, 2)) return;
  text = Formatted(text, 11, 2);
  SetLocked(TxtBlpp, text);
  // The total is converted at the rate the head had before the contract was recomputed.
  QString own;
  const bool converted = SYSOREVP_ToOwnPrice(own, text, rateFirstRead_);
  // A failed conversion matters only if there was an amount to convert; the empty total that goes
  // with a unit price must not block the saving.
  ownTotalRefused_ = !converted && NumericValue(text) != 0;
  ownTotal_ = Formatted(own, 11, 2);
  Enable(CmdKlar, kLightGreen);
  // With the lock on, CmdKlar_GotFocus would be held back, and it is there that the price in the
  // contract's currency is worked out before saving.
  Frame().focusTextLock = 0;
  FocusOn(CmdKlar);
}

// The pad and the field buttons.

void MASTER::CmdNmr_Click(int index) {
  QLineEdit* field = StateField();
  if (!field) return;
  const QString text = Stripped(field->text());
  const int width = StateWidth();
  if (text.size() < width) {
    // Set from code, so no Change handler follows; the pad must therefore enable the buttons
    // itself and, below, accept a full field. The ninth digit of a quantity saves it without
    // [Klart].
    SetLocked(field, text + QString::number(index));
    Enable(CmdSpara, kLightGreen);
    Enable(CmdSudda, kLightRed);
  }
  if (field->text().size() >= width) CmdSpara_Click();
}

void MASTER::CmdDot_Click() {
  // Turned off at the first press, so the pad gives one point for each entry. [Rensa] brings it
  // back, as entering the field again opens the pad anew.
  Disable(CmdDot, color::kGrey);
  QLineEdit* field = StateField();
  if (!field) return;
  if (field->text().size() < StateWidth()) SetLocked(field, field->text() + ".");
  Enable(CmdSpara, kLightGreen);
  Enable(CmdSudda, kLightRed);
}

void MASTER::CmdSpara_Click() {
  // Turned off before the value is accepted, not after: accepting enters the next field, whose
  // handler may enable this button again for a price or discount it can offer.
  Disable(CmdSpara, color::kGrey);
  switch (state_) {
    case 1: return VEK00209_AcceptQuantity();
    case 2: return VEK00209_AcceptPrice();
    case 3: return VEK00209_AcceptDiscount();
    case 4:
      if (!okFocused_) VEK00209_AcceptTotal();
      return;
    default: return;
  }
}

void MASTER::CmdSudda_Click() {
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  QLineEdit* field = StateField();
  if (!field) return;
  // Emptying it before the new entry also drops an earlier price or total as the value to fall
  // back on; the price is then offered from the list again and the discount from the customer.
  SetLocked(field, QString());
  Refocus(field);
}

void MASTER::CmdBryt_GotFocus() { GOTFOCUS_ShowAbortHint("DIMENSION"); }

void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  // The list price look-up reads again on the way back.
  AUTOMORE_ClearAbort();
  // From [OK] the way back is the discount. With a zero price that field passes itself over, so it
  // is the total that opens again. From the price the way back is the quantity.
  if (okFocused_) {
    okFocused_ = false;
    return Refocus(TxtRbtt);
  }
  if (state_ == 2) Refocus(TxtEhat);
}

// [OK]: saving the position.

void MASTER::CmdKlar_GotFocus() {
  SetStatus(U("Tryck [OK] för SPARA alla POSTIONS-uppgifter!"));
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  for (QPushButton* b : {CmdDot, CmdSpara, CmdSudda}) Disable(b, color::kGrey);
  Enable(CmdBryt, kLightRed);
  state_ = 4;
  okFocused_ = true;
  // Saved with the position as the kind of entry: E for a unit price, N for a total keyed by hand.
  // With N the currency price stays ten blanks and no conversion is tried.
  entryCurrency_ = PriceIsZero() ? "N" : "E";
  currencyPrice_ = QString(10, QChar(' '));
  currencyPriceRefused_ = false;
  if (entryCurrency_ == "E") {
    QString price;
    currencyPriceRefused_ = !SYSOREVP_ToCurrencyPrice(price, TxtEgap->text(), QemKthd().exchangeRate);
    currencyPrice_ = Formatted(price, 7, 2);
  }
  received_.callOff = chain::ForwardCallOff(received_.callOff, callOffCode_);
  // A conversion message shown while [OK] was taking the focus may have moved it.
  if (!CmdKlar->hasFocus()) {
    FrameState& f = Frame();
    // Under the lock the focus returns to [OK] without running this handler a second time.
    f.focusTextLock = 1;
    CmdKlar->setFocus();
    f.focusTextLock = 0;
  }
}

void MASTER::CmdKlar_Click() {
  AUTOLOAD_BeginBusy();
  DisableFields();
  DisableButtons();
  shareLimit_ = "100";
  // A price the rate could not convert would be saved as zero: nothing is saved, [ÅTER]
  // stays the way out.
  if (ownTotalRefused_ || currencyPriceRefused_) return AUTOLOAD_EndBusy();
  short status = 1;
  VEK00209_SavePosition(status);
  if (status != 0) return AUTOLOAD_EndBusy();
  chain::Go({"VEK00201", chain::Parameter(received_.contract, chain::ForwardCallOff(received_.callOff, callOffCode_)),
             callOffCode_, QString(), QString()});
}

// Writes the position first, then its index record, then for a contract with call-offs the
// call-off position. The last two are built from the position's record area, so they cannot come
// earlier.
void MASTER::VEK00209_SavePosition(short& status) {
  // Replaces the quantity, price and related fields only. Product, packaging and bundle count stay
  // as they were when the position was read at load.
  VEK00209_FillPositionRecord();
  const QString key = CompanyCode() + "K" + received_.contract + received_.position;
  QEM_KTPD_Pack();
  BTRSUBIO_Write(key, kPositionChannel, 2, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  // Unpacked again, so that the index and the call-off position are built from the fields as they
  // were packed for the file.
  QEM_KTPD_Unpack();
  VEK00209_SavePositionIndex(status);
  // The position is already written at this point. The status keeps CmdKlar_Click from moving on
  // to the next program.
  if (status != 0) {
    status = 1;
    return;
  }
  status = 0;
  if (callOffCode_ != "J") return;
  // Its failures have shown their messages; the position itself is saved.
  short callOffStatus = 0;
  VEK00209_SaveCallOffPosition(callOffStatus);
}

void MASTER::VEK00209_FillPositionRecord() {
  ContractPositionRecord& p = QemKtpd();
  p.quantityUnitCode = quantityUnitCode_;
  p.quantityDecimals = Fit(received_.decimals, 1);
  p.contractedQuantity = Fit(TxtEhat->text(), 9);
  p.quantityUnit = Fit(received_.quantityUnit, 2);
  p.priceUnitCode = priceUnitCode_;
  p.priceUnit = Fit(received_.priceUnit, 2);
  p.currencyUnitPrice = Fit(currencyPrice_, 10);
  p.flag227 = "N";
  p.ownUnitPrice = Fit(TxtEgap->text(), 10);
  p.discount = Fit(TxtRbtt->text(), 5);
  // Both amounts come from the total field, the own one converted in VEK00209_AcceptTotal. With a
  // unit price they are the formatted form of an empty total, not quantity times price.
  p.currencyNetAmount = Fit(TxtBlpp->text(), 14);
  p.ownNetAmount = Fit(ownTotal_, 14);
  // A space sorts before 0, so an empty field is filled with 0 while a digit already there is
  // kept.
  if (Fit(p.digit353, 1) < "0") p.digit353 = "0";
  p.percentage = Fit(shareLimit_, 3);
  p.priceEntry = Fit(entryCurrency_, 1);
  p.executionClass = Fit(sizeKind_, 1);
  p.qualityRecordCode = Fit(qualityCode131_, 2);
  p.userSignature = Fit(LinkArea().userSignature, 4);
  p.changeDate = Frame().dateDigits;
}

void MASTER::VEK00209_SavePositionIndex(short& status) {
  // Keyed by the position's own product, as the index repair and the position deletion
  // find it: the actual sizes would make a second record that no deletion removes.
  QEM_KTPI_WriteFromPosition(kPositionIndexChannel, status);
  if (status != 0) status = 1;
}

void MASTER::VEK00209_SaveCallOffPosition(short& status) {
  // The contract position stands before the call-off number in this key, and the day number comes
  // last.
  const QString key =
      CompanyCode() + "A" + received_.contract + received_.position + received_.callOff + callOffPosition_;
  // The record area is shared, so fields that VEK00209_FillCallOffPosition does not set would
  // otherwise keep values from a record handled earlier.
  QEM_ARPD_Clear();
  VEK00209_FillCallOffPosition();
  QEM_ARPD_Pack();
  BTRSUBIO_Write(key, kCallOffPositionChannel, 1, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  QEM_ARPD_Unpack();
  // Both index records are keyed by the call-off position's product, which is the contract
  // position's.
  QEM_ARPI_WriteFromPosition(kCallOffIndexChannel, status);
  if (status != 0) {
    status = 1;
    return;
  }
  QEM_ARSN_WriteFromPosition(kCallOffOrderChannel, 0, status);
  if (status != 0) status = 1;
}

void MASTER::VEK00209_FillCallOffPosition() {
  // Relies on three other record areas being current: the position as just saved, the contract
  // head for tax and currency, and the call-off head read at load.
  CallOffPositionRecord& a = QemArpd();
  const ContractPositionRecord& p = QemKtpd();
  const ContractHeadRecord& h = QemKthd();
  const CallOffHeadRecord& c = QemArhd();
  a.companyCode = CompanyCode();
  a.recordKind = "A";
  a.contractNumber = received_.contract;
  a.contractPosition = received_.position;
  a.callOffNumber = received_.callOff;
  a.callOffPosition = callOffPosition_;
  a.speciesCode = p.speciesCode;
  a.qualityCode = p.qualityCode;
  a.nominalThickness = p.nominalThickness;
  a.nominalWidth = p.nominalWidth;
  a.executionCode = p.executionCode;
  a.moistureCode = p.moistureCode;
  a.dimensionThickness = p.dimensionThickness;
  a.dimensionWidth = p.dimensionWidth;
  a.actualThickness = p.actualThickness;
  a.actualWidth = p.actualWidth;
  // The numbers in such names differ between the two records, so a pair cannot be checked by its
  // name: 54 goes to 60, 91 to 97 and 227 to 233.
  a.dimensionValue60 = p.dimensionValue54;
  a.dimensionValue65 = p.dimensionValue59;
  a.secondQualityCode = p.secondQualityCode;
  a.executionName = p.executionName;
  a.text97 = p.text91;
  a.text147 = p.text141;
  a.taxCode = h.taxCode;
  a.taxRate = h.taxRate;
  a.quantityUnitCode = p.quantityUnitCode;
  a.quantityDecimals = p.quantityDecimals;
  // The call-off takes the whole contracted quantity of the position.
  a.calledOffQuantity = p.contractedQuantity;
  a.quantityUnit = p.quantityUnit;
  a.fixedLength = p.fixedLength;
  a.priceUnitCode = p.priceUnitCode;
  a.priceUnit = p.priceUnit;
  a.currencyUnitPrice = p.currencyUnitPrice;
  a.flag233 = p.flag227;
  a.currencyCode = h.currencyCode;
  a.exchangeRate = h.exchangeRate;
  a.currencyLetters = h.currencyLetters;
  a.ownUnitPrice = p.ownUnitPrice;
  a.discount = p.discount;
  a.currencyNetAmount = p.currencyNetAmount;
  a.ownNetAmount = p.ownNetAmount;
  a.digit359 = "0";
  a.bundleCount = p.bundleCount;
  a.flag365 = "J";
  a.date366 = c.date42;
  a.callOffValue = c.callOffValue;
  a.percentage = p.percentage;
  a.packageType = p.packageType;
  a.packaging = p.packaging;
  a.bundlePackaging = p.bundlePackaging;
  a.priceNumber = p.priceNumber;
  a.positionStatus = "N";
  for (QString* flag : {&a.invoicedFlag, &a.flag428, &a.flag429, &a.flag430, &a.flag431, &a.flag432, &a.flag433,
                        &a.deliveredFlag, &a.flag494})
    *flag = "N";
  a.executionClass = p.executionClass;
  a.text452 = p.text447;
  a.priceEntry = p.priceEntry;
  a.qualityRecordCode = p.qualityRecordCode;
  a.userSignature = Fit(LinkArea().userSignature, 4);
  a.creationDate = Frame().dateDigits;
}

// [ÅTER]: the position goes again, and so does this step.

void MASTER::CmdExit_GotFocus() { GOTFOCUS_ShowReturnHint("POSITION"); }

void MASTER::CmdExit_Click() {
  DisableFields();
  // Disabling the button that has the focus makes Qt move or drop the focus; with the lock on, no
  // GotFocus handler starts an entry while the form is being left.
  Frame().focusTextLock = 1;
  DisableButtons();
  // The close box's [Ja] leaves with the abort flag on, under which the delete would not run
  // and the half-entered position would stay.
  AUTOMORE_ClearAbort();
  // Form_Load also comes here when it fails, possibly before the files were opened, and then there
  // is nothing to delete from. The result of the delete is not looked at: the return goes ahead
  // either way.
  if (Channels()[kPositionChannel].open) {
    short deleted = 1;
    BTRSUBIO_Delete(CompanyCode() + "K" + received_.contract + received_.position, kPositionChannel, 1, deleted);
  }
  // Hands back the same keys, product and units that this step received, in the layout that
  // ReadReceived takes apart.
  chain::Go({"VEK00208", chain::Parameter(received_.contract, received_.callOff, received_.position), callOffCode_,
             received_.ProductText(), received_.UnitsText()});
}

}  // namespace vek::VEK00209
