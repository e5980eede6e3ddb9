/*
 * Lets the operator choose a contract and, where the contract works with call-offs, a call-off
 * under it, then hands both numbers to VEK00201. Form_Load opens the files and fills the contract
 * list; after that a number comes from the keyboard, the number pad, the arrows or a list, and
 * each route ends in VEK00200_CheckContract or VEK00200_CheckCallOff. Those two pad and look up
 * the number and enable the next control. The contract head last unpacked is shared state that
 * still decides the hand-over when the form is left. While Frame().focusTextLock is 1 the focus
 * and change handlers return at once, so it must be 0 again before focus moves to a control whose
 * handler prepares a step. mode_ tells the pad, the arrows and [Klart] which number they work on:
 * 1 contract, 2 call-off.
 */
#include "programs/VEK00200/MASTER.h"

#include <QEvent>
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
#include "frame/FormStyle.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/MESSAGES.h"
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNEJA.h"
#include "frame/TESTNMMR.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEMSARPI.h"
#include "records/QEM/QEMSARSN.h"
#include "records/QEM/QEMSKTKI.h"
#include "records/QEM/QEMSKTPI.h"
#include "records/QEM/QEMTKTHD.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_ARPI.h"
#include "records/QEM/QEM_ARSN.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTKI.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_KTPI.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/ContractChain.h"
#include "shared/DIFFDATE.h"
#include "shared/TouchForm.h"

namespace vek::VEK00200 {

namespace {

using namespace touch;

// These widths serve as field limits, as key parts and as the point where typing starts a check by
// itself, so they must agree with the keys in the files.
constexpr int kContractLength = 6;
constexpr int kCallOffLength = 3;
// Above every number: a walk from here with get-less-than starts at the highest number.
const QChar kTop(0xFE);

QString U(const char* text) { return QString::fromUtf8(text); }

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  return NewButton(parent, name, caption, QFont("Calibri", 18, QFont::Bold), left, top, width, height);
}

// maxLength does more than limit typing: CmdNmr_Click reads it back to see when a number is
// complete, and VEK00200_ShowListEntry to cut the number out of a list line.
QLineEdit* MakeField(QWidget* parent, const char* name, int maxLength, int left, int top, int width) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setMaxLength(maxLength);
  t->setFont(QFont("Courier New", 18, QFont::Bold));
  SetTwipsGeometry(t, left, top, width, 500);
  return t;
}

// The list is editable so a number can be typed in it. NoInsert keeps typed text from becoming a
// row, which would put the rows out of step with the counts that limit the arrows.
QComboBox* MakeList(QWidget* parent, const char* name, int left, int top, int width) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setCompleter(nullptr);  // what is typed stays as typed
  c->setFont(QFont("Courier New", 18, QFont::Bold));
  SetTwipsGeometry(c, left, top, width, 500);
  return c;
}

}  // namespace

// Only builds and connects the controls. No record is read here; that waits for Form_Load.
MASTER::MASTER() : MainForm("VEK00200", 12900, 9600) {
  setWindowTitle("VEK00200");
  RubText = NewLabel(this, "RubText", U(" Selektera KundKontrakt!"), QFont("Calibri", 20, QFont::Bold), 120, 60,
                     7000, 500);
  MakeCaption(this, nullptr, U("Företag:"), 120, 620, 1300);
  LblFtgid = MakeValue(this, "LblFtgid", 1500, 620, 700);
  LblFnamn = MakeValue(this, "LblFnamn", 2300, 620, 4800);

  MakeCaption(this, nullptr, "Kontrakt:", 120, 1260, 1300);
  TxtKnmr = MakeField(this, "TxtKnmr", kContractLength, 1500, 1200, 1500);
  // A full list line, number and date, needs the lists to reach from their captions to the arrows.
  MakeCaption(this, nullptr, U("Välj:"), 3100, 1260, 700);
  CboKnmr = MakeList(this, "CboKnmr", 3600, 1200, 3660);
  MakeCaption(this, nullptr, "Avrop:", 120, 1860, 1300);
  TxtAnmr = MakeField(this, "TxtAnmr", kCallOffLength, 1500, 1800, 1000);
  MakeCaption(this, nullptr, U("Välj:"), 3100, 1860, 700);
  CboAnmr = MakeList(this, "CboAnmr", 3600, 1800, 3660);
  MakeCaption(this, nullptr, "Antal:", 120, 2460, 1300);
  LblAntal = MakeValue(this, "LblAntal", 1500, 2460, 900);

  MakeCaption(this, nullptr, "Arbetsnamn:", 120, 3000, 1900);
  LblAnamn = MakeValue(this, "LblAnamn", 2100, 3000, 2800);
  LblDatum = MakeValue(this, "LblDatum", 5000, 3000, 1500);
  LblIndex = MakeValue(this, "LblIndex", 6600, 3000, 500);
  MakeCaption(this, nullptr, "Kund:", 120, 3450, 1900);
  LblKoden = MakeValue(this, "LblKoden", 2100, 3450, 500);
  LblGrupp = MakeValue(this, "LblGrupp", 2700, 3450, 700);
  LblIdent = MakeValue(this, "LblIdent", 3500, 3450, 3600);
  MakeCaption(this, nullptr, "Namn:", 120, 3900, 1900);
  LblKnamn = MakeValue(this, "LblKnamn", 2100, 3900, 5000);
  MakeCaption(this, nullptr, "Post:", 120, 4350, 1900);
  LblPnamn = MakeValue(this, "LblPnamn", 2100, 4350, 5000);
  MakeCaption(this, nullptr, "Avropskod:", 120, 4800, 1900);
  LblAvrop = MakeValue(this, "LblAvrop", 2100, 4800, 500);
  MakeCaption(this, nullptr, "Leveransdatum:", 120, 5250, 1900);
  LblDagen = MakeValue(this, "LblDagen", 2100, 5250, 1500);
  MakeCaption(this, nullptr, "Vecka:", 3800, 5250, 900);
  LblVecka = MakeValue(this, "LblVecka", 4700, 5250, 700);
  MakeCaption(this, nullptr, "Pos:", 5600, 5250, 700);
  LblPosar = MakeValue(this, "LblPosar", 6300, 5250, 700);
  MakeCaption(this, nullptr, U("Tryck [0] till [9] för Kontrakt/AvropsNummer!"), 120, 5800, 7000);

  // The pad must exist before the loop below, which uses its CmdNmr buttons.
  CreateNumberPad(8300, 1200, 1000);
  CmdUpp = MakeButton(this, "CmdUpp", QString(), 7300, 1200, 900, 900);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 7300, 2160, 900, 900);
  CmdNer->setIcon(ArrowIcon(false));
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa", 8300, 5300, 1900, 900);
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 10300, 5300, 1900, 900);
  const int bottom = InsideHeightTwips() - 1500;
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 120, bottom, 2200, 900);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 2500, bottom, 2200, 900);
  CmdInfo = MakeButton(this, "CmdInfo", "!", 4900, bottom, 900, 900);
  CmdExit->setText("MENYN");

  // The pad, the arrows, [Klart] and [Rensa] act on the field being entered and leave it the focus.
  for (int i = 0; i < 10; ++i) {
    CmdNmr[i]->setFocusPolicy(Qt::NoFocus);
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  for (QPushButton* b : {CmdUpp, CmdNer, CmdSpara, CmdSudda}) b->setFocusPolicy(Qt::NoFocus);
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdInfo, &QPushButton::clicked, this, [this] { CmdInfo_Click(); });
  // textEdited comes from the operator's typing and not from setText, so numbers put in by the
  // pad, the arrows or a list choice do not start a check through these handlers. A row picked
  // from an opened list is therefore taken by [ENTER].
  connect(TxtKnmr, &QLineEdit::textEdited, this, [this] { TxtKnmr_Change(); });
  connect(TxtAnmr, &QLineEdit::textEdited, this, [this] { TxtAnmr_Change(); });
  connect(CboKnmr->lineEdit(), &QLineEdit::textEdited, this, [this] { CboKnmr_Change(); });
  connect(CboAnmr->lineEdit(), &QLineEdit::textEdited, this, [this] { CboAnmr_Change(); });
  OnEnter(TxtKnmr, [this] { KeyPressed(TxtKnmr); });
  OnEnter(TxtAnmr, [this] { KeyPressed(TxtAnmr); });
  OnEnter(CboKnmr, [this] { KeyPressed(CboKnmr); });
  OnEnter(CboAnmr, [this] { KeyPressed(CboAnmr); });
  OnGotFocus(TxtKnmr, [this] { TxtKnmr_GotFocus(); });
  OnGotFocus(TxtAnmr, [this] { TxtAnmr_GotFocus(); });
  OnGotFocus(CboKnmr, [this] { CboKnmr_GotFocus(); });
  OnGotFocus(CboAnmr, [this] { CboAnmr_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnLostFocus(TxtKnmr, [this] { TxtKnmr_LostFocus(); });
  OnLostFocus(TxtAnmr, [this] { TxtAnmr_LostFocus(); });
  OnLostFocus(CboKnmr, [this] { CboKnmr_LostFocus(); });
  OnLostFocus(CboAnmr, [this] { CboAnmr_LostFocus(); });
}

// Leads each key built in this form. It is followed by "K" and the contract number for a contract
// head, or by "A", contract and call-off number for a call-off head.
QString MASTER::CompanyCode() const { return Fit(SysFrtg().companyCode, 3); }

void MASTER::SetLocked(QLineEdit* field, const QString& text) { touch::SetTextLocked(field, text); }

void MASTER::SetListLocked(QComboBox* list, const QString& text) { touch::SetBoxTextLocked(list, text); }

// The inputs are switched off first, so nothing can be entered before the list is ready. Each
// start step runs only if the one before left status 0, and the company record can be read only
// once its channel is open. A failure leaves through CmdExit_Click, which closes the files and
// returns to the menu.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00200_DisableInputs();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00200_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  activateWindow();
  short count = 0;
  VEK00200_ListContracts(count);
}

// The listing needs the contract heads and the customers, and the later checks need the position
// and index files. They are opened together, so a file that fails stops the form before anything
// is offered.
void MASTER::VEK00200_OpenFiles(short& status) {
  static const ChannelOpenCall opens[] = {SYS_FRTG_Open, QEM_KTHD_Open, QEM_KTKI_Open, QEM_ARHD_Open, QEM_KTPD_Open,
                                          QEM_KTPI_Open, QEM_ARPD_Open, QEM_ARPI_Open, QEM_ARSN_Open, YAF_KUND_Open};
  OpenChannels(opens, status);
}

// Walks the company's contract heads from the highest number down, filters them, fills CboKnmr and
// rewrites each head it lists. It therefore changes the contract file as well as reading it. The
// lock stays at 1 during the walk.
void MASTER::VEK00200_ListContracts(short& count) {
  FrameState& f = Frame();
  f.focusTextLock = 1;
  CboKnmr->clear();
  const QString prefix = CompanyCode() + "K";
  const QString today = f.dateDigits;
  // With company code "001" the walk starts at "001K" followed by six top characters. It then
  // meets, say, "001K000120" and "001K000119", and ends at the first key that does not begin with
  // "001K".
  QString key = prefix + QString(kContractLength, kTop);
  count = 0;
  for (;;) {
    short found = 1;
    BTRSUBIO_ReadNext(key, kContractChannel, 2, found);
    if (found != 0 || !CallBlock().key.startsWith(prefix)) break;
    // The key just found is the start of the next read. It is stored before the tests below, so
    // their continue moves on to a lower number instead of reading the same head again.
    key = CallBlock().key.left(kContractHeadKeyLength);
    QEM_KTHD_Unpack();
    const ContractHeadRecord& h = QemKthd();
    if (h.contractType == "H" || h.contractType == "P" || h.contractType == "O") continue;
    // The dates are compared as text, which follows time only while both are written year first
    // with the same number of digits. A contract ending today or later skips the count. A count of
    // 30 keeps the contract and 31 drops it.
    if (h.endDate < today) {
      // Ended more than 30 days ago: no longer offered. A date that cannot be counted is.
      QString days;
      short counted = 1;
      DIFFDATE_DaysBetween(h.endDate, today, days, counted);
      if (counted == 0 && Val(days) > 30) continue;
    }
    const QString customerKey = CompanyCode() + Fit(h.customerCountry, 2) + Fit(h.customerGroup, 3) +
                                Fit(h.customerIdentity, 15);
    BTRSUBIO_Read(customerKey, kCustomerChannel, 0, 1, found);
    // A contract whose customer is not in the register is not listed. The customer record read
    // here also supplies the name and address written into the head below.
    if (found != 0) continue;
    YAF_KUND_Unpack();
    // The number must stand first in the line, at its full width: the first six characters are
    // later cut out as the contract number, so "000123 20240115" gives "000123".
    CboKnmr->addItem(Fit(h.contractNumber, kContractLength) + " " + Fit(h.contractDate, 8));
    ++count;
    LblAntal->setText(Stripped(QString::number(count)));

    // Every listed head is written back: normalised, the customer's name as the register
    // has it now, an empty address block filled once.
    short written = 1;
    BTRSUBIO_Read(key, kContractChannel, 1, 1, written);
    if (written == 0) {
      // Unpacking replaces the shared record that h refers to. The name and address must be set
      // after it and before the packing, or they would not reach the file.
      QEM_KTHD_Unpack();
      QEMTKTHD_NormaliseContractHead();
      QemKthd().customerName = YafKund().name;
      VEK00200_CopyCustomerAddress();
      QEM_KTHD_Pack();
      BTRSUBIO_Write(key, kContractChannel, 2, 1, written);
    }
    // written starts at 1 and is also non-zero when the second read fails, so a failed read and a
    // failed write both end the listing here.
    if (written != 0) {
      // Nothing more is offered: the window's close question leads to [MENYN].
      listingFailed_ = true;
      contractCount_ = count;
      return;
    }
    QEM_KTHD_Unpack();
  }
  contractCount_ = count;
  listIndex_ = 0;
  // The lock must be open and the field enabled before focus is given. Qt gives no focus to a
  // disabled widget, and TxtKnmr_GotFocus, which switches on the pad and the arrows, does nothing
  // while the lock is 1.
  f.focusTextLock = 0;
  if (count > 0) {
    Enable(TxtKnmr, color::kWhite);
    AUTOMORE_DoEvents();
    FocusOn(TxtKnmr);
    return;
  }
  AUTOMORE_ShowMessage(U("För REGISTRERING av SPECIFIKATION finns EJ några KONTRAKT-nummer!"), 2);
  AUTOLOAD_EndBusy();
}

// Changes only the shared contract record, from the customer last unpacked; the caller must pack
// and write it. A head whose delivery flag is not "J" keeps its address as it stands.
void MASTER::VEK00200_CopyCustomerAddress() {
  ContractHeadRecord& h = QemKthd();
  if (h.deliveryAddressFlag != "J") return;
  const CustomerRecord& k = YafKund();
  h.deliveryName = k.name;
  h.deliveryLine1 = k.address1;
  h.deliveryLine2 = k.address2;
  h.deliveryGoodsAddress = k.streetAddress;
  h.deliveryPostTown = k.postalTown;
  h.deliveryCountry = k.countryName;
}

// Gives two answers. headFound_ tells whether the head exists, and status whether its call-off
// flag passed the yes/no check. Callers must look at headFound_ first, because status is 1 for a
// missing head too. On success the head stays unpacked for VEK00200_CheckContract and for the
// [Nästa] handlers.
void MASTER::VEK00200_ShowContractHead(short& status) {
  status = 1;
  headFound_ = false;
  short found = 1;
  BTRSUBIO_Read(CompanyCode() + "K" + Fit(TxtKnmr->text(), kContractLength), kContractChannel, 0, 0, found);
  if (found != 0) return;
  headFound_ = true;
  QEM_KTHD_Unpack();
  const ContractHeadRecord& h = QemKthd();
  LblAnamn->setText(h.buyerReference);
  LblDatum->setText(h.contractDate);
  LblIndex->setText(h.code986);
  LblKoden->setText(h.customerCountry);
  LblGrupp->setText(h.customerGroup);
  LblIdent->setText(h.customerIdentity);
  LblKnamn->setText(h.customerName);
  LblPnamn->setText(h.deliveryPostTown);
  // The check works on a copy of the flag, so the record itself is not touched. The colours are
  // read from the frame state straight after it, before another check can replace them.
  QString code = h.callOffFlag;
  LblAvrop->setText(code);
  TESTNEJA_CheckYesNo(code, status);
  SetForeColor(LblAvrop, Frame().answerForeColor);
  SetBackColor(LblAvrop, Frame().answerBackColor);
}

// Both numbers are part of the key, so a call-off is found only under the contract in TxtKnmr:
// contract "000123" and call-off "007" give the company code followed by "A000123007". status
// becomes 0 only when the head was found.
void MASTER::VEK00200_ShowCallOffHead(short& status) {
  status = 1;
  short found = 1;
  BTRSUBIO_Read(CompanyCode() + "A" + Fit(TxtKnmr->text(), kContractLength) + Fit(TxtAnmr->text(), kCallOffLength),
                kCallOffChannel, 0, 0, found);
  if (found != 0) return;
  QEM_ARHD_Unpack();
  const CallOffHeadRecord& a = QemArhd();
  LblDagen->setText(a.date42);
  LblVecka->setText(a.callOffValue);
  LblPosar->setText(a.positionCount);
  status = 0;
}

// The gate that each way of entering a contract passes. It reads the number from TxtKnmr, so
// callers must put it there first. The controls are switched off while it runs, and each refusal
// goes through BackToContractInput, which starts the entry afresh.
void MASTER::VEK00200_CheckContract() {
  VEK00200_DisableButtons();
  Disable(TxtKnmr, color::kLightYellow);
  Disable(CboKnmr, color::kLightYellow);
  QString number = Stripped(TxtKnmr->text());
  // Keys hold the number with leading zeros, so "123" must become "000123" before the lookup. Zero
  // is not a contract number and leads back to the field without a message.
  SPARTBLT_PadLeftZeros(number, kContractLength);
  SetLocked(TxtKnmr, number);
  if (NumericValue(number) == 0) return BackToContractInput();

  chosenContract_ = number;
  short status = 1;
  VEK00200_ShowContractHead(status);
  if (!headFound_) {
    BTRWRARD_ReportKeyMissing(CompanyCode() + "K" + number);
    return BackToContractInput();
  }
  if (status != 0) return BackToContractInput();  // the J/N box has said why
  const QString type = QemKthd().contractType;
  // Tested here although the listing has already filtered by type: a typed number need not be in
  // the list, and the listing leaves out only "H", "P" and "O".
  if (type != "U" && type != "N") {
    AUTOMORE_ShowMessage(U("Valt KONTRAKTS-nummer '") + number + U("' har EJ tillåten KONTRAKTS-typ!") +
                             Frame().paragraphBreak + "KONTRAKTS-typ: " + type,
                         2);
    return BackToContractInput();
  }
  // Both index calls must end with status 0 before either way onward opens, be it [Nästa] or the
  // call-off list.
  QEMSKTKI_EnsureContractIndex(kCustomerIndexChannel, status);
  if (status != 0) return BackToContractInput();
  QEMSKTPI_EnsurePositionIndex(kPositionChannel, kPositionIndexChannel, status);
  if (status != 0) return BackToContractInput();
  // Without "J" there is no call-off to choose and the form is ready for [Nästa]. With "J" the
  // call-offs of this contract are listed first.
  if (QemKthd().callOffFlag != "J") {
    Enable(CmdKlar, kLightGreen);
    // CmdKlar_GotFocus must run, since it enables [AvBryt], which was switched off at the start of
    // this check. With the lock at 1 it would return without doing so.
    Frame().focusTextLock = 0;
    FocusOn(CmdKlar);
    return;
  }
  short count = 0;
  VEK00200_ListCallOffs(count);
}

// The same downward walk as for the contracts, but the prefix includes the contract number, so it
// ends at the first call-off of another contract. It reads only and rewrites nothing.
void MASTER::VEK00200_ListCallOffs(short& count) {
  FrameState& f = Frame();
  CboAnmr->clear();
  const QString prefix = CompanyCode() + "A" + Fit(TxtKnmr->text(), kContractLength);
  QString key = prefix + QString(kCallOffLength, kTop);
  count = 0;
  for (;;) {
    short found = 1;
    BTRSUBIO_ReadNext(key, kCallOffChannel, 2, found);
    if (found != 0 || !CallBlock().key.startsWith(prefix)) break;
    key = CallBlock().key.left(kCallOffHeadKeyLength);
    QEM_ARHD_Unpack();
    const CallOffHeadRecord& a = QemArhd();
    // A head with either flag at "J" is not offered. It is skipped before the count goes up, so
    // the count equals the number of rows.
    if (a.flag661 == "J" || a.flag687 == "J") continue;
    CboAnmr->addItem(Fit(a.callOffNumber, kCallOffLength) + " " + Fit(a.callOffDate, 8));
    ++count;
    LblAntal->setText(Stripped(QString::number(count)));
  }
  // Must be stored before TxtAnmr gets the focus, because TxtAnmr_GotFocus works out the last row
  // for the arrows from it.
  callOffCount_ = count;
  listIndex_ = 0;
  f.focusTextLock = 0;
  if (count > 0) {
    Enable(TxtAnmr, color::kWhite);
    FocusOn(TxtAnmr);
    return;
  }
  AUTOMORE_ShowMessage(U("För REGISTRERING av SPECIFIKATION finns EJ några AVROPS-nummer!"), 2);
  Enable(TxtKnmr, color::kLightYellow);
  f.focusTextLock = 0;
  FocusOn(TxtKnmr);
}

// The counterpart of VEK00200_CheckContract for the call-off: "7" becomes "007" and is looked up
// under the contract already accepted. A refusal goes back to the call-off field only, so the
// contract stays chosen.
void MASTER::VEK00200_CheckCallOff() {
  VEK00200_DisableButtons();
  Disable(TxtAnmr, color::kLightYellow);
  Disable(CboAnmr, color::kLightYellow);
  QString number = Stripped(TxtAnmr->text());
  SPARTBLT_PadLeftZeros(number, kCallOffLength);
  SetLocked(TxtAnmr, number);
  if (NumericValue(number) == 0) return BackToCallOffInput();

  chosenCallOff_ = number;
  short status = 1;
  VEK00200_ShowCallOffHead(status);
  if (status != 0) {
    BTRWRARD_ReportKeyMissing(CompanyCode() + "A" + Fit(TxtKnmr->text(), kContractLength) + number);
    return BackToCallOffInput();
  }
  // [Nästa] is enabled only after both index calls have ended with status 0.
  QEMSARPI_EnsureCallOffPositionIndex(kCallOffPositionChannel, kCallOffIndexChannel, status);
  if (status != 0) return BackToCallOffInput();
  QEMSARSN_EnsureCallOffSerialIndex(kCallOffPositionChannel, kOrderIndexChannel, status);
  if (status != 0) return BackToCallOffInput();
  Enable(CmdKlar, kLightGreen);
  Frame().focusTextLock = 0;
  FocusOn(CmdKlar);
}

// The real reset happens in TxtKnmr_GotFocus, which clears the old number and switches the pad and
// arrows on again. The field must therefore be enabled and the lock opened before the focus is
// set.
void MASTER::BackToContractInput() {
  Enable(TxtKnmr, color::kWhite);
  Frame().focusTextLock = 0;
  FocusOn(TxtKnmr);
}

void MASTER::BackToCallOffInput() {
  Enable(TxtAnmr, color::kWhite);
  Frame().focusTextLock = 0;
  FocusOn(TxtAnmr);
}

// Starts the contract step from nothing: both numbers, both lists' texts and the labels are
// cleared, and the call-off inputs are closed until a contract has been accepted.
// VEK00200_DisableButtons has to come before the Enable calls, since it switches off the same
// buttons.
void MASTER::TxtKnmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  VEK00200_ClearHeadLabels(1);
  VEK00200_ClearHeadLabels(2);
  VEK00200_DisableButtons();
  SetStatus(U("Tryck [0] eller [1] - [9] för TILLDELNING av KONTRAKT-nummer!"));
  mode_ = 1;
  Enable(CmdExit, color::kLightYellow);
  Disable(TxtAnmr, kPaleGrey);
  Disable(CboAnmr, kPaleGrey);
  // Twelve contracts give rows 0 to 11. With none the last row would be -1, and the arrows stay
  // disabled below.
  highIndex_ = contractCount_ - 1;
  lowIndex_ = 0;
  listIndex_ = 0;
  steppingStarted_ = 0;
  chosenCallOff_ = "000";
  for (QPushButton* b : CmdNmr) Enable(b, kLightGrey);
  SetLocked(TxtKnmr, QString());
  SetLocked(TxtAnmr, QString());
  SetListLocked(CboKnmr, QString());
  SetListLocked(CboAnmr, QString());
  if (contractCount_ > 0) {
    Enable(CboKnmr, color::kWhite);
    Enable(CmdUpp, kLightGrey);
    Enable(CmdNer, kLightGrey);
  }
  SetBackColor(TxtKnmr, color::kYellow);
}

// Starts the call-off step but keeps the contract number and its labels; only the call-off labels
// are cleared. [AvBryt] is enabled here as the way back to the contract.
void MASTER::TxtAnmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [0] eller [1] - [9] för TILLDELNING av KONTRAKT-nummer!"));
  mode_ = 2;
  chosenCallOff_.clear();
  listIndex_ = 0;
  lowIndex_ = 0;
  highIndex_ = callOffCount_ - 1;
  steppingStarted_ = 0;
  VEK00200_ClearHeadLabels(2);
  VEK00200_DisableButtons();
  for (QPushButton* b : CmdNmr) Enable(b, kLightGrey);
  Enable(CmdBryt, kLightRed);
  Enable(CmdExit, color::kLightYellow);
  SetLocked(TxtAnmr, QString());
  SetListLocked(CboAnmr, QString());
  if (callOffCount_ > 0) {
    Enable(CboAnmr, color::kWhite);
    Enable(CmdUpp, kLightGrey);
    Enable(CmdNer, kLightGrey);
  }
  SetBackColor(TxtAnmr, color::kYellow);
}

// Disabling a field that has the focus also makes it lose the focus. The isEnabled test keeps the
// colour set by Disable from being painted white in that case; the three handlers below follow the
// same rule.
void MASTER::TxtKnmr_LostFocus() {
  if (Frame().focusTextLock == 0 && TxtKnmr->isEnabled()) SetBackColor(TxtKnmr, color::kWhite);
}
void MASTER::TxtAnmr_LostFocus() {
  if (Frame().focusTextLock == 0 && TxtAnmr->isEnabled()) SetBackColor(TxtAnmr, color::kWhite);
}
void MASTER::CboKnmr_LostFocus() {
  if (Frame().focusTextLock == 0 && CboKnmr->isEnabled()) SetBackColor(CboKnmr, color::kWhite);
}
void MASTER::CboAnmr_LostFocus() {
  if (Frame().focusTextLock == 0 && CboAnmr->isEnabled()) SetBackColor(CboAnmr, color::kWhite);
}

void MASTER::TxtKnmr_Change() {
  if (Frame().focusTextLock == 1) return;
  VEK00200_TypeContractDigits();
}

void MASTER::TxtAnmr_Change() {
  if (Frame().focusTextLock == 1) return;
  VEK00200_TypeCallOffDigits();
}

void MASTER::VEK00200_TypeContractDigits() { TypedDigits(TxtKnmr, kContractLength); }
void MASTER::VEK00200_TypeCallOffDigits() { TypedDigits(TxtAnmr, kCallOffLength); }

// Runs at each edit. "00012" waits for more, while the sixth digit in "000123" starts the check at
// once; a shorter contract number such as "123" is sent with [ENTER] and padded there. field must
// be one of the two number fields, as anything but TxtKnmr is treated as the call-off.
void MASTER::TypedDigits(QLineEdit* field, int length) {
  short status = 0;
  TESTNMMR_CheckDigits(field->text(), status);
  if (status != 0) {
    // chopped must not be asked to remove more characters than there are, so qMin gives 0 for an
    // empty text.
    SetLocked(field, field->text().chopped(qMin<qsizetype>(1, field->text().size())));
    field->setCursorPosition(int(field->text().size()));
    return;
  }
  if (field->text().size() < length) return;
  if (field == TxtKnmr) VEK00200_CheckContract();
  else VEK00200_CheckCallOff();
}

// The number fields are checked at any length, since the check pads them. Any other widget is cast
// to a list without a test, so only the two lists may be connected here besides the fields.
void MASTER::KeyPressed(QWidget* w) {
  if (w == TxtKnmr) return VEK00200_CheckContract();
  if (w == TxtAnmr) return VEK00200_CheckCallOff();
  auto* list = static_cast<QComboBox*>(w);
  if (Stripped(list->currentText()).isEmpty()) {
    MESSAGES_ShowMandatoryField();
    list->setFocus();
    return;
  }
  if (list == CboKnmr) VEK00200_TakeListedContract();
  else VEK00200_TakeListedCallOff();
}

// Choosing from the list replaces typing: the number field is emptied, and the pad and the arrows,
// which would fill it, are switched off. Only [MENYN] is enabled again.
void MASTER::CboKnmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("KONTRAKT");
  mode_ = 1;
  VEK00200_DisableButtons();
  VEK00200_ClearHeadLabels(1);
  VEK00200_ClearHeadLabels(2);
  SetLocked(TxtKnmr, QString());
  SetListLocked(CboKnmr, QString());
  Enable(CmdExit, color::kLightYellow);
  SetBackColor(CboKnmr, color::kYellow);
}

void MASTER::CboAnmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("AVROP");
  mode_ = 2;
  VEK00200_DisableButtons();
  SetLocked(TxtAnmr, QString());
  SetListLocked(CboAnmr, QString());
  Enable(CmdExit, color::kLightYellow);
  SetBackColor(CboAnmr, color::kYellow);
}

// Six characters make a whole contract number, so it is taken without [ENTER]. The test is "at
// least", because the text can also be a full list line with the date after the number.
void MASTER::CboKnmr_Change() {
  if (Frame().focusTextLock == 1) return;
  if (CboKnmr->currentText().size() >= kContractLength) VEK00200_TakeListedContract();
}

void MASTER::CboAnmr_Change() {
  if (Frame().focusTextLock == 1) return;
  if (CboAnmr->currentText().size() >= kCallOffLength) VEK00200_TakeListedCallOff();
}

// VEK00200_CheckContract looks only at TxtKnmr, so the number is moved there first. "000123
// 20240115" gives "000123", and "45" typed and sent with [ENTER] gives "000045".
void MASTER::VEK00200_TakeListedContract() {
  QString number = Stripped(CboKnmr->currentText().left(kContractLength));
  SPARTBLT_PadLeftZeros(number, kContractLength);
  SetLocked(TxtKnmr, number);
  SetListLocked(CboKnmr, QString());
  VEK00200_CheckContract();
}

void MASTER::VEK00200_TakeListedCallOff() {
  QString number = Stripped(CboAnmr->currentText().left(kCallOffLength));
  SPARTBLT_PadLeftZeros(number, kCallOffLength);
  SetLocked(TxtAnmr, number);
  SetListLocked(CboAnmr, QString());
  VEK00200_CheckCallOff();
}

// The lists run from the highest number down, so the up arrow goes to a lower row and a higher
// number. From a fresh step, down, down, up, up shows rows 0, 1, 0 and 0: the first press does not
// move, and the last is held at lowIndex_.
void MASTER::CmdUpp_Click() {
  Disable(CmdSudda, color::kGrey);
  if (steppingStarted_ == 1) --listIndex_;
  else steppingStarted_ = 1;  // the first press shows the current entry
  listIndex_ = qMax(listIndex_, lowIndex_);
  VEK00200_ShowListEntry(listIndex_);
}

void MASTER::CmdNer_Click() {
  Disable(CmdSudda, color::kGrey);
  if (steppingStarted_ == 1) ++listIndex_;
  else steppingStarted_ = 1;
  listIndex_ = qMin(listIndex_, highIndex_);
  VEK00200_ShowListEntry(listIndex_);
}

// Shows a row and its head as a preview; the number is not accepted until [Klart] runs the check.
// The pad is switched off meanwhile, so no digit can be added to the number shown.
void MASTER::VEK00200_ShowListEntry(int index) {
  Disable(CmdBryt, color::kGrey);
  Enable(CmdSpara, kLightGreen);
  Enable(CmdSudda, kLightRed);
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  QComboBox* list = mode_ == 1 ? CboKnmr : CboAnmr;
  QLineEdit* field = mode_ == 1 ? TxtKnmr : TxtAnmr;
  if (index < 0 || index >= list->count()) return;
  FrameState& f = Frame();
  // The earlier lock value is put back instead of a plain 0, so a caller that holds the lock still
  // holds it afterwards.
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  list->setCurrentIndex(index);
  SetBoxText(list, UpperCase(list->currentText()));
  field->setText(list->currentText().left(field->maxLength()));
  f.focusTextLock = lock;
  short status = 0;
  if (mode_ == 1) VEK00200_ShowContractHead(status);
  else VEK00200_ShowCallOffHead(status);
}

// Adds one digit and, once the field is full, presses [Klart] itself: 0, 0, 7 for a call-off runs
// the check at the third press. Shorter numbers need [Klart], which pads them.
void MASTER::CmdNmr_Click(int index) {
  QLineEdit* field = mode_ == 1 ? TxtKnmr : TxtAnmr;
  const QString text = Stripped(field->text());
  if (text.size() < field->maxLength()) {
    SetLocked(field, text + QString::number(index));
    Enable(CmdSudda, kLightRed);
    Enable(CmdSpara, kLightGreen);
  }
  if (field->text().size() >= field->maxLength()) CmdSpara_Click();
}

void MASTER::CmdSpara_Click() {
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  if (mode_ == 1) VEK00200_CheckContract();
  else VEK00200_CheckCallOff();
}

void MASTER::CmdSudda_Click() {
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  QLineEdit* field = mode_ == 1 ? TxtKnmr : TxtAnmr;
  SetLocked(field, QString());
  Enable(field, color::kWhite);
  EnterAgain(field);
}

void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
  Enable(CmdBryt, kLightRed);
  // CmdBryt_Click reads this value to decide which step to go back to, so it is settled as soon as
  // [Nästa] has the focus.
  chosenCallOff_ = chain::ForwardCallOff(TxtAnmr->text(), QemKthd().callOffFlag);
  chosenContract_ = Fit(TxtKnmr->text(), kContractLength);
}

// Relies on the shared contract head still being the one accepted in VEK00200_CheckContract,
// because its call-off flag goes into the hand-over. No other contract head may be unpacked in
// between. The buttons are switched off so a second press cannot start another hand-over.
void MASTER::CmdKlar_Click() {
  AUTOLOAD_BeginBusy();
  VEK00200_DisableButtons();
  const QString code = QemKthd().callOffFlag;
  chain::Go({"VEK00201", chain::Parameter(TxtKnmr->text(), chain::ForwardCallOff(TxtAnmr->text(), code)), code,
             QString()});
}

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint("KONTRAKT");
}

void MASTER::CmdBryt_Click() {
  // The step ends as an abort does, but nothing of it stays behind for the next check.
  AUTOMORE_AbortFunction();
  AUTOMORE_ClearAbort();
  Disable(CmdKlar, color::kGrey);
  Disable(CmdBryt, color::kGrey);
  // Goes back one step at a time. A chosen call-off such as "007" leads back to the call-off field
  // with the contract kept; "000" or no number leads back to the contract.
  if (NumericValue(chosenCallOff_) > 0) return BackToCallOffInput();
  BackToContractInput();
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowMenuHint("VEK");
}

// Also the way out when Form_Load fails, so it can run with only some of the files open. The files
// are closed and the return code is set before the last call leaves for the menu.
void MASTER::CmdExit_Click() {
  VEK00200_DisableButtons();
  Disable(CboKnmr, kPaleGrey);
  Disable(TxtKnmr, kPaleGrey);
  BTRWRARD_CloseAll();
  LinkArea().returnCode = "U";
  PROGLOAD_ForceReturnToMenu();
}

// Group 1 is the contract head; any other value means the call-off labels. LblAvrop also needs its
// colours reset, since clear removes only the text and VEK00200_ShowContractHead has coloured it
// after the answer.
void MASTER::VEK00200_ClearHeadLabels(short group) {
  if (group == 1) {
    for (QLabel* l : {LblAnamn, LblDatum, LblIndex, LblKoden, LblGrupp, LblIdent, LblKnamn, LblPnamn, LblAvrop})
      l->clear();
    SetForeColor(LblAvrop, color::kBlack);
    SetBackColor(LblAvrop, color::kWhite);
    return;
  }
  for (QLabel* l : {LblDagen, LblVecka, LblPosar}) l->clear();
}

// Switches off [AvBryt] and [MENYN] too, so whoever calls this must afterwards enable the buttons
// that its step allows, or the operator has no way out.
void MASTER::VEK00200_DisableButtons() {
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  for (QPushButton* b : {CmdUpp, CmdNer, CmdSpara, CmdSudda, CmdKlar, CmdBryt, CmdExit, CmdInfo})
    Disable(b, color::kGrey);
}

void MASTER::VEK00200_DisableInputs() {
  for (QWidget* w : std::initializer_list<QWidget*>{TxtKnmr, TxtAnmr, CboKnmr, CboAnmr}) Disable(w, kPaleGrey);
  VEK00200_DisableButtons();
}

}  // namespace vek::VEK00200
