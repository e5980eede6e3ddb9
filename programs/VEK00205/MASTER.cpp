/*
 * Lets the user type, pick, step through, create or delete the positions of one contract, then
 * passes the number on to VEK00206 or returns to VEK00201. Form_Load opens the files, takes the
 * contract and call-off from the hand-over, rebuilds the position list and puts the focus in the
 * number field. Typing, the number pad, the list and the create button all end in
 * VEK00205_CheckPosition, which leads to deletion of an existing position or to the hand-over of a
 * new one. The focus handlers do much of the screen control: they return at once while
 * focusTextLock is 1, so it must be 0 before the focus moves to a control whose handler has to
 * run. A position on file stays locked while it is shown, and positionLocked_ records this for
 * ReleasePosition.
 */
#include "programs/VEK00205/MASTER.h"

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
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNEJA.h"
#include "frame/TESTNMMR.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEMSKTVP.h"
#include "records/QEM/QEMTKTHD.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARLF.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_ARPI.h"
#include "records/QEM/QEM_ARSN.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTLF.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_KTPI.h"
#include "records/QEM/QEM_KTVP.h"
#include "records/WUT/WUTTKTKD.h"
#include "records/WUT/WUTTTSKD.h"
#include "records/WUT/WUTTUFKD.h"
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
#include "shared/QUESTION.h"
#include "shared/TouchForm.h"

namespace vek::VEK00205 {

namespace {

using namespace touch;

// Position numbers are three digits with leading zeros, so position 7 is keyed as "007". The width
// also governs the input field, the number pad and the moment when a typed number is checked.
constexpr int kNumberLength = 3;
constexpr quint32 kFieldGrey = 0xD3D3D3;
constexpr quint32 kRed = 0x8080FF;
// Compared with Question().answer; any other answer counts as a no.
constexpr short kYes = 6;

QString U(const char* text) { return QString::fromUtf8(text); }

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  return NewButton(parent, name, caption, QFont("Calibri", 16, QFont::Bold), left, top, width, height);
}

// Blanks are stripped before the zeros are added, so " 7" gives "007" and typed blanks never end
// up inside a key.
QString Padded(const QString& text, int width) {
  QString number = Stripped(text);
  SPARTBLT_PadLeftZeros(number, width);
  return number;
}

}  // namespace

// Builds the controls at fixed twips positions and ties their signals to the handlers; no file is
// touched until Form_Load.
MASTER::MASTER() : MainForm("VEK00205", 12900, 9600) {
  setWindowTitle("VEK00205");
  RubText = NewLabel(this, "RubText", U(" Registrera KontraktPositioner!"), QFont("Calibri", 20, QFont::Bold), 120,
                     60, 7000, 500);
  MakeCaption(this, nullptr, U("Företag:"), 120, 620, 1300);
  LblFtgid = MakeValue(this, "LblFtgid", 1500, 620, 700);
  LblFnamn = MakeValue(this, "LblFnamn", 2300, 620, 4800);
  MakeCaption(this, nullptr, "Kontrakt:", 120, 1060, 1300);
  LblKtnmr = MakeValue(this, "LblKtnmr", 1500, 1060, 1000);
  MakeCaption(this, nullptr, "Avrop:", 2700, 1060, 900);
  LblArnmr = MakeValue(this, "LblArnmr", 3600, 1060, 600);
  LblAvrop = MakeValue(this, "LblAvrop", 4300, 1060, 400);
  LblDatum = MakeValue(this, "LblDatum", 4800, 1060, 1300);
  MakeCaption(this, nullptr, "Kund:", 120, 1500, 1300);
  LblKoden = MakeValue(this, "LblKoden", 1500, 1500, 500);
  LblGrupp = MakeValue(this, "LblGrupp", 2100, 1500, 700);
  LblIdent = MakeValue(this, "LblIdent", 2900, 1500, 3200);
  LblKnamn = MakeValue(this, "LblKnamn", 1500, 1940, 4600);
  MakeCaption(this, nullptr, "Arbetsnamn:", 120, 2380, 1300);
  LblAnamn = MakeValue(this, "LblAnamn", 1500, 2380, 2600);

  MakeCaption(this, nullptr, "Position:", 120, 2960, 1300);
  TxtNmmr = new QLineEdit(this);
  TxtNmmr->setObjectName("TxtNmmr");
  TxtNmmr->setMaxLength(kNumberLength);
  TxtNmmr->setFont(QFont("Courier New", 18, QFont::Bold));
  SetTwipsGeometry(TxtNmmr, 1500, 2900, 1000, 500);
  CboNmmr = new QComboBox(this);
  CboNmmr->setObjectName("CboNmmr");
  CboNmmr->setEditable(true);
  // Text typed into the editable list must not become an entry, since the list holds only numbers
  // read from the position file.
  CboNmmr->setInsertPolicy(QComboBox::NoInsert);
  // A completer could extend the typed text by itself, and CboNmmr_Change takes the entry as soon
  // as three characters stand there.
  CboNmmr->setCompleter(nullptr);
  CboNmmr->setFont(QFont("Courier New", 18, QFont::Bold));
  SetTwipsGeometry(CboNmmr, 2700, 2900, 1400, 500);
  MakeCaption(this, nullptr, "Antal:", 4300, 2960, 900);
  LblIndex = MakeValue(this, "LblIndex", 5200, 2960, 700);

  MakeCaption(this, nullptr, "Trädslag:", 120, 3600, 1300);
  LblTskod = MakeValue(this, "LblTskod", 1500, 3600, 400);
  LblVnamn = MakeValue(this, "LblVnamn", 2000, 3600, 2000);
  MakeCaption(this, nullptr, "Kvalitet:", 120, 4040, 1300);
  LblKtkod = MakeValue(this, "LblKtkod", 1500, 4040, 500);
  LblXnamn = MakeValue(this, "LblXnamn", 2100, 4040, 2000);
  MakeCaption(this, nullptr, U("Utförande:"), 120, 4480, 1300);
  LblUfkod = MakeValue(this, "LblUfkod", 1500, 4480, 900);
  LblUnamn = MakeValue(this, "LblUnamn", 2500, 4480, 3800);
  MakeCaption(this, nullptr, "Fukt:", 120, 4920, 1300);
  LblFtkod = MakeValue(this, "LblFtkod", 1500, 4920, 500);
  LblYnamn = MakeValue(this, "LblYnamn", 2100, 4920, 2200);
  MakeCaption(this, nullptr, "Dimension:", 120, 5360, 1300);
  LblTjock = MakeValue(this, "LblTjock", 1500, 5360, 900);
  LblBredd = MakeValue(this, "LblBredd", 2500, 5360, 900);

  CreateNumberPad(8300, 1200, 1000);
  CmdUpp = MakeButton(this, "CmdUpp", QString(), 7300, 1200, 900, 900);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 7300, 2160, 900, 900);
  CmdNer->setIcon(ArrowIcon(false));
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa", 8300, 5300, 1900, 900);
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 10300, 5300, 1900, 900);
  const int bottom = InsideHeightTwips() - 1500;
  CmdNytt = MakeButton(this, "CmdNytt", "Skapa", 120, bottom, 1800, 900);
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 2000, bottom, 1800, 900);
  CmdBort = MakeButton(this, "CmdBort", "TaBort", 3900, bottom, 1800, 900);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 5800, bottom, 1800, 900);
  CmdInfo = MakeButton(this, "CmdInfo", "!", 7700, bottom, 700, 900);
  CmdExit->setText(U("ÅTER"));

  for (int i = 0; i < 10; ++i) {
    // The pad takes no focus, so a click leaves it in the number field. Otherwise
    // TxtNmmr_GotFocus, which empties the field, could run between two digits.
    CmdNmr[i]->setFocusPolicy(Qt::NoFocus);
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  for (QPushButton* b : {CmdUpp, CmdNer, CmdSudda}) b->setFocusPolicy(Qt::NoFocus);
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdNytt, &QPushButton::clicked, this, [this] { CmdNytt_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBort, &QPushButton::clicked, this, [this] { CmdBort_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdInfo, &QPushButton::clicked, this, [this] { CmdInfo_Click(); });
  // textEdited is raised by the user's editing only, not by setText, so numbers filled in by the
  // program do not start a check here.
  connect(TxtNmmr, &QLineEdit::textEdited, this, [this] { TxtNmmr_Change(); });
  connect(CboNmmr->lineEdit(), &QLineEdit::textEdited, this, [this] { CboNmmr_Change(); });
  // Enter checks a number shorter than three digits, so "7" followed by Enter is treated as "007".
  OnEnter(TxtNmmr, [this] { VEK00205_CheckPosition(); });
  OnEnter(CboNmmr, [this] {
    if (Stripped(CboNmmr->currentText()).isEmpty()) {
      MESSAGES_ShowMandatoryField();
      CboNmmr->setFocus();
    } else {
      VEK00205_TakeListEntry();
    }
  });
  OnGotFocus(TxtNmmr, [this] { TxtNmmr_GotFocus(); });
  OnGotFocus(CboNmmr, [this] { CboNmmr_GotFocus(); });
  OnGotFocus(CmdNytt, [this] { CmdNytt_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdBort, [this] { CmdBort_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnLostFocus(TxtNmmr, [this] { TxtNmmr_LostFocus(); });
  OnLostFocus(CboNmmr, [this] { CboNmmr_LostFocus(); });
}

QString MASTER::CompanyCode() const { return Fit(SysFrtg().companyCode, 3); }

// Fixed widths give 13 characters: company 3, "K", contract 6 and number 3. Company "001",
// contract "123456" and number "007" make "001K123456007". The length distribution file is read
// with the same key.
QString MASTER::PositionKey(const QString& number) const {
  return CompanyCode() + "K" + Fit(contract_, 6) + Fit(number, kNumberLength);
}

void MASTER::SetLocked(QLineEdit* field, const QString& text) { touch::SetTextLocked(field, text); }

void MASTER::SetListLocked(const QString& text) { touch::SetBoxTextLocked(CboNmmr, text); }

// Each step runs only while status is still 0, and any failure leaves through CmdExit_Click. Entry
// is locked before the files are opened, so the user cannot act on a half-loaded form.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00205_LockEntry();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00205_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status == 0) {
    contract_ = chain::Contract();
    callOff_ = chain::CallOff();
    LblKtnmr->setText(contract_);
    LblArnmr->setText(callOff_);
    VEK00205_ShowContractHead(status);
  }
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  short count = 0;
  VEK00205_AllocatePositionNumber(count);
  // Index 0 is the lowest number on file, because the list is filled in key order.
  browseIndex_ = 0;
  browsingStarted_ = 0;
  activateWindow();
  // The window has to be active before EnterEntry moves the focus, so that the field's focus
  // handler runs right away.
  AUTOMORE_DoEvents();
  EnterEntry();
}

// Pairs each channel with its open function. A channel used by any read below must be listed here,
// and its constant must stay with the matching file.
void MASTER::VEK00205_OpenFiles(short& status) {
  static const ChannelFile files[] = {{kCompanyChannel, SYS_FRTG_Open},       {kContractChannel, QEM_KTHD_Open},
                                      {kCallOffChannel, QEM_ARHD_Open},       {kCustomerChannel, YAF_KUND_Open},
                                      {kExtraChannel, YAF_XTRA_Open},         {kPositionChannel, QEM_KTPD_Open},
                                      {kPositionIndexChannel, QEM_KTPI_Open}, {kLengthChannel, QEM_KTLF_Open},
                                      {kPriceChannel, QEM_KTVP_Open},         {kCallOffPositionChannel, QEM_ARPD_Open},
                                      {kCallOffIndexChannel, QEM_ARPI_Open},  {kOrderIndexChannel, QEM_ARSN_Open},
                                      {kCallOffLengthChannel, QEM_ARLF_Open}, {kSpeciesChannel, WUT_TSKD_Open},
                                      {kQualityChannel, WUT_KTKD_Open},       {kExecutionChannel, WUT_UFKD_Open},
                                      {kMoistureChannel, WUT_FTKD_Open},      {kVariantChannel, WUT_VAKD_Open}};
  OpenChannels(files, status);
}

// The shared routine fills the head labels. callOffCode_ matters beyond the display: "J" makes
// VEK00205_CheckPosition demand call-off positions and makes CmdBort_Click delete them too.
void MASTER::VEK00205_ShowContractHead(short& status) {
  ShowPositionContractHead(
      CompanyCode(), contract_, callOff_, {kContractChannel, kCallOffChannel, kCustomerChannel, kExtraChannel},
      {LblKoden, LblGrupp, LblIdent, LblAnamn, LblDatum, LblAvrop, LblArnmr, LblKnamn}, callOffCode_, status);
}

// Rebuilds the list, the highest number, the price numbers and the head's position count in one
// pass over the contract's positions. refreshStatus_ is 0 only when the whole pass succeeded and a
// further number is available. listCount_ is set at the very end, so after a failure it keeps its
// former value; the arrow buttons therefore also test the box's own count.
void MASTER::VEK00205_AllocatePositionNumber(short& count) {
  highestPosition_.clear();
  Disable(CboNmmr, kFieldGrey);
  CboNmmr->clear();
  count = 0;
  const QString headKey = CompanyCode() + "K" + Fit(contract_, 6);
  short status = 1;
  // The head is read with lock and held through the whole pass, so two workstations cannot
  // recompute the same contract at once.
  BTRSUBIO_Read(headKey, kContractChannel, 2, 1, status);
  if (status != 0) {
    refreshStatus_ = status;
    // Given up waiting: nothing of it stays for the next check.
    AUTOMORE_ClearAbort();
    return;
  }
  QEM_KTHD_Unpack();
  // Every early exit between the locked read and the write of the head has to go through this; the
  // normal path ends with that write and has no unlock of its own.
  const auto failed = [&] {
    // The head is let go so the other workstations' recomputations need not wait for a retry.
    short released = 0;
    BTRSUBIO_Unlock(headKey, kContractChannel, released);
    refreshStatus_ = 1;
  };
  // The contract's prices are deleted before the loop assigns price numbers again, one position at
  // a time, so this call must stay ahead of the loop.
  QEMSKTVP_DeleteContractPrices(kPriceChannel, status);
  if (status != 0) return failed();

  const QString prefix = headKey;
  // Blanks sort before digits, so the first read from this key lands on the contract's lowest
  // position, even "001".
  QString key = prefix + QString(kNumberLength, QChar(' '));
  for (;;) {
    short found = 1;
    BTRSUBIO_ReadNext(key, kPositionChannel, 1, found);
    // Keys are sorted, so the first one with another prefix means that the contract has no more
    // positions.
    if (found != 0 || !CallBlock().key.startsWith(prefix)) break;
    // The key just found becomes the starting point of the next read; without this the loop would
    // meet the same position again.
    key = CallBlock().key.left(kContractPositionKeyLength);
    QEM_KTPD_Unpack();
    const QString number = QemKtpd().positionNumber;
    CboNmmr->addItem(number);
    ++count;
    LblIndex->setText(Stripped(QString::number(count)));
    // The keys come in ascending order, so the last one read is the highest. With 001, 002 and 005
    // on file this ends as 005, and the next new number is 006; gaps are not filled.
    highestPosition_ = number;
    QString priceNumber;
    QEMSKTVP_AssignPriceNumber(kPriceChannel, priceNumber, status);
    if (status != 0) return failed();
  }
  // The head's count field is three characters wide: 7 is stored as two blanks and "7", and a
  // count above 999 as "***".
  QString counted = count > 999 ? QString("***") : QString::number(count);
  SPARTBLT_PadLeftBlanks(counted, 3);
  QemKthd().positionCount = counted;
  QEM_KTHD_Pack();
  BTRSUBIO_Write(headKey, kContractChannel, 2, 1, status);
  if (status != 0) return failed();
  refreshStatus_ = 0;
  // A highest number of 998 still leaves 999 free, but after 999 no three-digit number follows.
  if (NumericValue(highestPosition_) + 1 > 999) {
    AUTOMORE_ShowMessage(U("För KONTRAKTS-nummer '") + contract_ + U("' kan EJ fler POSITIONER registreras!"), 2);
    highestPosition_.clear();
    refreshStatus_ = 1;
  }
  listCount_ = count;
}

// The field is enabled first because a disabled control cannot take the focus, and the lock is
// cleared so that TxtNmmr_GotFocus runs and resets the screen.
void MASTER::EnterEntry() {
  Enable(TxtNmmr, color::kWhite);
  Frame().focusTextLock = 0;
  FocusOn(TxtNmmr);
}

// Serves as the reset to the starting state: all buttons go off, then those that make sense
// without a chosen position come on again. The list and the arrows are enabled only when there is
// something to choose.
void MASTER::TxtNmmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Ange POSITION för KONTROLL eller VAL-knapparna!"));
  VEK00205_DisableButtons();
  VEK00205_ClearCodeLabels();
  Enable(CmdSpara, kLightGreen);
  for (QPushButton* b : CmdNmr) Enable(b, kLightGrey);
  SetLocked(TxtNmmr, QString());
  SetListLocked(QString());
  if (listCount_ > 0) {
    Enable(CboNmmr, color::kWhite);
    Enable(CmdUpp, kLightGrey);
    Enable(CmdNer, kLightGrey);
  }
  Enable(CmdNytt, kLightGreen);
  Enable(CmdExit, color::kLightYellow);
  SetBackColor(TxtNmmr, color::kYellow);
}

// White returns only while the field is enabled. VEK00205_CheckPosition disables it and colours it
// green for an existing number or red for a new one, and that colour has to stay.
void MASTER::TxtNmmr_LostFocus() {
  if (Frame().focusTextLock == 0 && TxtNmmr->isEnabled()) SetBackColor(TxtNmmr, color::kWhite);
}

void MASTER::CboNmmr_LostFocus() {
  if (Frame().focusTextLock == 0 && CboNmmr->isEnabled()) SetBackColor(CboNmmr, color::kWhite);
}

void MASTER::TxtNmmr_Change() {
  if (Frame().focusTextLock == 1) return;
  VEK00205_CheckTypedNumber();
}

// A character that fails the digit check is taken away again, so "12a" becomes "12". The third
// digit starts the check without Enter.
void MASTER::VEK00205_CheckTypedNumber() {
  short status = 0;
  TESTNMMR_CheckDigits(TxtNmmr->text(), status);
  if (status != 0) {
    // qMin covers an empty field, where chopping one character would break chopped's precondition.
    SetLocked(TxtNmmr, TxtNmmr->text().chopped(qMin<qsizetype>(1, TxtNmmr->text().size())));
    TxtNmmr->setCursorPosition(int(TxtNmmr->text().size()));
    return;
  }
  if (TxtNmmr->text().size() == kNumberLength) VEK00205_CheckPosition();
}

// Everything but the return button is switched off, and both number fields are emptied so that no
// earlier number is mixed with the new choice.
void MASTER::CboNmmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("POSITION");
  VEK00205_DisableButtons();
  Enable(CmdExit, color::kLightYellow);
  SetLocked(TxtNmmr, QString());
  SetListLocked(QString());
  SetBackColor(CboNmmr, color::kYellow);
}

void MASTER::CboNmmr_Change() {
  if (Frame().focusTextLock == 1) return;
  if (CboNmmr->currentText().size() >= kNumberLength) VEK00205_TakeListEntry();
}

// VEK00205_CheckPosition reads only TxtNmmr, so the chosen number is moved there first, padded
// with zeros. The list text is then cleared.
void MASTER::VEK00205_TakeListEntry() {
  SetLocked(TxtNmmr, Padded(CboNmmr->currentText().left(kNumberLength), kNumberLength));
  SetListLocked(QString());
  VEK00205_CheckPosition();
}

// Adds the digit at the end: "01" and a press on 2 give "012", which is checked at once through
// CmdSpara_Click. A field that is already full takes no more digits, but the press still starts
// the check.
void MASTER::CmdNmr_Click(int index) {
  const QString text = Stripped(TxtNmmr->text());
  if (text.size() < kNumberLength) {
    SetLocked(TxtNmmr, text + QString::number(index));
    Enable(CmdSpara, kLightGreen);
    Enable(CmdSudda, kLightRed);
  }
  if (TxtNmmr->text().size() >= kNumberLength) CmdSpara_Click();
}

void MASTER::CmdSudda_Click() {
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  SetLocked(TxtNmmr, QString());
  Enable(TxtNmmr, color::kWhite);
  // The clear button takes no focus, so the field may already hold it. Moving the focus would then
  // raise no event, and the reset in TxtNmmr_GotFocus would not run.
  EnterAgain(TxtNmmr);
}

// An empty field is allowed here: the check then proposes the next new number.
void MASTER::CmdSpara_Click() {
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  VEK00205_CheckPosition();
}

void MASTER::CmdUpp_Click() {
  Disable(CmdSudda, color::kGrey);
  if (browsingStarted_ == 1) ++browseIndex_;
  else browsingStarted_ = 1;  // the first press shows the current entry
  if (listCount_ <= 0 || CboNmmr->count() == 0) return;
  // BackToEntry leaves the index one past the last entry. With three entries, index 3 is brought
  // back to 2, and stepping further up stays there.
  browseIndex_ = qBound(0, browseIndex_, CboNmmr->count() - 1);
  VEK00205_ShowListEntry(browseIndex_);
}

// Mirror of CmdUpp_Click towards lower numbers; at the first entry the index stays 0.
void MASTER::CmdNer_Click() {
  Disable(CmdSudda, color::kGrey);
  if (browsingStarted_ == 1) --browseIndex_;
  else browsingStarted_ = 1;
  if (listCount_ <= 0 || CboNmmr->count() == 0) return;
  browseIndex_ = qBound(0, browseIndex_, CboNmmr->count() - 1);
  VEK00205_ShowListEntry(browseIndex_);
}

// Shows a listed position as a preview, read without lock. The focus ends on CmdSpara, whose click
// runs VEK00205_CheckPosition, and that reads the record again with lock before anything can be
// deleted.
void MASTER::VEK00205_ShowListEntry(int index) {
  FrameState& f = Frame();
  // Handlers are held off while both number fields are filled; the former value is put back
  // because the caller may have set the lock itself.
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  CboNmmr->setCurrentIndex(index);
  SetBoxText(CboNmmr, UpperCase(CboNmmr->currentText()));
  TxtNmmr->setText(CboNmmr->currentText().left(kNumberLength));
  f.focusTextLock = lock;
  VEK00205_ClearCodeLabels();
  short found = 1;
  BTRSUBIO_Read(PositionKey(TxtNmmr->text()), kPositionChannel, 0, 1, found);
  // A position deleted elsewhere since the list was built leaves the code labels empty and the
  // focus where it was.
  if (found != 0) return;
  QEM_KTPD_Unpack();
  VEK00205_TakePositionFields();
  short status = 1;
  VEK00205_ShowPositionCodes(status);
  if (status != 0) return;
  Enable(CmdSpara, kLightGreen);
  f.focusTextLock = 0;
  FocusOn(CmdSpara);
}

// Decides what the number means. Above 0 it is looked up: a position on file is locked, shown and
// offered for deletion, while a missing one may be created after a question. An empty field or 0
// proposes the number after the highest. Every path that ends without a position to work on leaves
// through BackToEntry, which unlocks and recounts.
void MASTER::VEK00205_CheckPosition() {
  FrameState& f = Frame();
  // Disabling the field that has the focus makes Qt move the focus on. With the lock at 1 the
  // handlers reached that way do nothing; otherwise they could empty the number under check.
  f.focusTextLock = 1;
  Disable(TxtNmmr, kFieldGrey);
  Disable(CboNmmr, kFieldGrey);
  for (QPushButton* b : {CmdNytt, CmdExit, CmdUpp, CmdNer}) Disable(b, color::kGrey);
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);

  if (NumericValue(TxtNmmr->text()) > 0) {
    position_ = Padded(TxtNmmr->text(), kNumberLength);
    SetLocked(TxtNmmr, position_);
    // Mode 2 stands for a position on file and 1 for a new one; CmdBryt_Click releases the record
    // only in mode 2.
    positionMode_ = 2;
    SetBackColor(TxtNmmr, kLightGreen);
    short found = 1;
    BTRSUBIO_Read(PositionKey(position_), kPositionChannel, 2, 0, found);
    if (found == 0) {
      // Set straight after the locked read, so that each return through BackToEntry below lets the
      // record go.
      positionLocked_ = true;
      QEM_KTPD_Unpack();
      VEK00205_TakePositionFields();
      // In a contract with call-offs the position must have at least one call-off position under
      // the current call-off; otherwise a message is shown and entry starts over.
      if (callOffCode_ == "J") {
        short count = 0;
        VEK00205_CheckCallOffPositions(count);
        if (count == 0) return BackToEntry();
      }
      short status = 1;
      VEK00205_ShowPositionCodes(status);
      if (status != 0) return BackToEntry();
      Enable(CmdBort, kRed);
      // CmdBort_GotFocus has to run, since it enables CmdBryt, the way out without deleting.
      f.focusTextLock = 0;
      FocusOn(CmdBort);
      return;
    }
    if (found == 2) {
      AUTOMORE_ClearAbort();
      return BackToEntry();
    }
    if (CallBlock().operation != 4) return BackToEntry();  // a failed read is no free number
    QUESTION_AskCreate(position_, "POSITIONEN");
    AfterQuestion();
    if (Question().answer != kYes) return BackToEntry();
    return NewPosition();
  }

  // A highest number of "005" gives "006", and a contract without positions starts at "001".
  QString next = highestPosition_.isEmpty() ? QString("1") : QString::number(int(NumericValue(highestPosition_)) + 1);
  SPARTBLT_PadLeftZeros(next, kNumberLength);
  position_ = next;
  SetLocked(TxtNmmr, position_);
  positionMode_ = 1;
  SetBackColor(TxtNmmr, kLightRed);
  QUESTION_AskCreate(position_, "POSITIONEN");
  AfterQuestion();
  if (Question().answer != kYes) return BackToEntry();
  // Reading only after the answer catches a number that another workstation registered while the
  // question was open. It is then reported as existing, and BackToEntry finds the new highest
  // number.
  short found = 1;
  BTRSUBIO_Read(PositionKey(position_), kPositionChannel, 0, 0, found);
  if (found != 0 && CallBlock().operation == 4) return NewPosition();
  if (found == 0) BTRWRARD_ReportKeyExists("POSITIONEN");
  BackToEntry();
}

void MASTER::AfterQuestion() {
  // The main form is the active window again once its question has closed, so that its
  // controls take the focus (and run their focus handlers) right away.
  if (!isVisible()) return;
  activateWindow();
  AUTOMORE_DoEvents();
}

// Writes no record: the record area is cleared, and the user can go on to VEK00206 with the number
// or abort. Mode 1 is set again here because the typed-number path chose mode 2 before it knew
// that the record was missing.
void MASTER::NewPosition() {
  SetBackColor(TxtNmmr, kLightRed);
  positionMode_ = 1;
  QEM_KTPD_Clear();
  Enable(CmdBryt, kLightRed);
  Enable(CmdKlar, kLightGreen);
  Frame().focusTextLock = 0;
  FocusOn(CmdKlar);
}

void MASTER::ReleasePosition() {
  // A position read with lock is held only while it is shown: others' recomputations wait on it.
  if (!positionLocked_) return;
  short released = 0;
  // The key is built from position_, so the release has to come before position_ gets another
  // number.
  BTRSUBIO_Unlock(PositionKey(position_), kPositionChannel, released);
  positionLocked_ = false;
}

// The record is unlocked before the recount, and the recount comes before EnterEntry, whose focus
// handler uses listCount_ to decide whether the list is enabled.
void MASTER::BackToEntry() {
  ReleasePosition();
  short count = 0;
  VEK00205_AllocatePositionNumber(count);
  browseIndex_ = count;
  EnterEntry();
}

// Counts the records under company, "A", contract, position and call-off, for example
// "001A123456007002". The blank tail starts the reading before the first call-off position. A
// count of 0 shows the message here, so the caller only has to return.
void MASTER::VEK00205_CheckCallOffPositions(short& count) {
  count = 0;
  const QString prefix = CompanyCode() + "A" + Fit(contract_, 6) + Fit(position_, 3) + Fit(callOff_, 3);
  QString key = prefix + "   ";
  for (;;) {
    short found = 1;
    BTRSUBIO_ReadNext(key, kCallOffPositionChannel, 1, found);
    if (found != 0 || !CallBlock().key.startsWith(prefix)) break;
    key = CallBlock().key.left(kCallOffPositionKeyLength);
    ++count;
  }
  if (count > 0) return;
  AUTOMORE_ShowMessage(U("För REGISTRERING av POSITION saknas AVROPS-positionen!") + Frame().paragraphBreak +
                           U("Skall REGISRERAS via QEM-R02 programmet!"),
                       2);
}

// Must follow QEM_KTPD_Unpack, as it copies from the shared record area. The fixed widths matter
// because the copies become parts of the lookup keys and of the index key in
// VEK00205_DeletePosition.
void MASTER::VEK00205_TakePositionFields() {
  const ContractPositionRecord& p = QemKtpd();
  species_ = Fit(p.speciesCode, 1);
  quality_ = Fit(p.qualityCode, 2);
  nominalThickness_ = Fit(p.nominalThickness, 5);
  nominalWidth_ = Fit(p.nominalWidth, 5);
  // Two five-character sizes joined to ten, as in "00050" and "00100" giving "0005000100"; the
  // index key uses the nominal sizes even when the screen shows the actual ones.
  thicknessWidth_ = nominalThickness_ + nominalWidth_;
  execution_ = Fit(p.executionCode, 5);
  moisture_ = Fit(p.moistureCode, 2);
  actualThickness_ = Fit(p.actualThickness, 5);
  actualWidth_ = Fit(p.actualWidth, 5);
}

// Looks up the name behind each code and ends with status 1 at the first missing species, quality,
// execution or moisture code; labels not yet reached then stay as they were. The fields must have
// been taken by VEK00205_TakePositionFields first.
void MASTER::VEK00205_ShowPositionCodes(short& status) {
  LblTskod->setText(species_);
  LblKtkod->setText(quality_);
  LblUfkod->setText(execution_);
  LblFtkod->setText(moisture_);
  const QString co = CompanyCode();
  BTRSUBIO_Read(co + species_, kSpeciesChannel, 0, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  WUT_TSKD_Unpack();
  WUTTTSKD_NormaliseSpeciesCode();
  // Only species with variants show a variant name, on white. A missing variant is shown as
  // "SAKNAS" and does not stop the display, as its status is not passed on.
  if (WutTskd().variantSwitch == "J") {
    QString name;
    short found = 0;
    VEK00205_ReadVariantName(name, found);
    LblVnamn->setText(name);
    SetBackColor(LblVnamn, color::kWhite);
  } else {
    SetBackColor(LblVnamn, kFieldGrey);
  }
  BTRSUBIO_Read(co + quality_, kQualityChannel, 0, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  WUT_KTKD_Unpack();
  LblXnamn->setText(WUT_KTKD_Name(0));
  WUTTKTKD_CheckRecord();
  // Execution codes are kept per species, so the species code is part of the key and the same code
  // may carry another name under another species.
  BTRSUBIO_Read(co + species_ + execution_, kExecutionChannel, 0, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  WUT_UFKD_Unpack();
  LblUnamn->setText(WUT_UFKD_Name(0));
  WUTTUFKD_NormaliseExecutionCode();
  // The execution's processing kind chooses the sizes on the screen: "N" shows the nominal ones,
  // anything else the actual ones.
  const bool nominal = WutUfkd().processingKind == "N";
  LblTjock->setText(nominal ? nominalThickness_ : actualThickness_);
  LblBredd->setText(nominal ? nominalWidth_ : actualWidth_);
  BTRSUBIO_Read(co + moisture_, kMoistureChannel, 0, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  WUT_FTKD_Unpack();
  LblYnamn->setText(WutFtkd().name);
  status = 0;
}

// The variant code is the last two of the five execution characters, so execution "AB123" looks up
// variant "23".
void MASTER::VEK00205_ReadVariantName(QString& name, short& status) {
  BTRSUBIO_Read(CompanyCode() + execution_.right(2), kVariantChannel, 0, 0, status);
  if (status != 0) {
    name = "SAKNAS";
    status = 1;
    return;
  }
  WUT_VAKD_Unpack();
  name = WUT_VAKD_Name(0);
}

void MASTER::CmdNytt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [SKAPA] för REGISTRERING av NY extra KONTRAKT-position!"));
}

// Emptying the field sends the check down its no-number branch, which proposes the number after
// the highest.
void MASTER::CmdNytt_Click() {
  VEK00205_DisableButtons();
  SetLocked(TxtNmmr, QString());
  VEK00205_CheckPosition();
}

void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
  Enable(CmdBryt, kLightRed);
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  callOff_ = chain::ForwardCallOff(callOff_, callOffCode_);
}

void MASTER::CmdKlar_Click() {
  AUTOLOAD_BeginBusy();
  Disable(TxtNmmr, color::kLightYellow);
  VEK00205_DisableButtons();
  // The parameter carries contract, call-off and position together, so VEK00206 receives the
  // number even though no position record has been written here.
  chain::Go({"VEK00206", chain::Parameter(contract_, chain::ForwardCallOff(callOff_, callOffCode_), position_),
             callOffCode_, QString()});
}

void MASTER::CmdBort_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowDeleteHint("POSITIONEN");
  Enable(CmdBryt, kLightRed);
}

// A no only releases the record. After a yes the contract position goes first, and its call-off
// records follow only if that deletion succeeded and the contract is delivered through call-offs.
void MASTER::CmdBort_Click() {
  VEK00205_DisableButtons();
  AUTOMORE_SuspendFocusTexts();
  QUESTION_AskDelete(TxtNmmr->text(), "POSITIONS");
  AfterQuestion();
  if (Question().answer != kYes) {
    ReleasePosition();
  } else {
    short status = 1;
    VEK00205_DeletePosition(status);
    positionLocked_ = false;
    // The call-off part follows the deleted position, whatever its length distribution.
    if (status == 0 && callOffCode_ == "J") VEK00205_DeleteCallOffRecords(status);
  }
  EnterEntry();
}

// Removes the position together with its index entry and length distribution. status speaks for
// the position record alone; index and length records are deleted only if found.
void MASTER::VEK00205_DeletePosition(short& status) {
  const QString key = PositionKey(position_);
  short found = 1;
  BTRSUBIO_Read(key, kPositionChannel, 0, 0, found);
  status = 1;
  if (found == 0) BTRSUBIO_Delete(key, kPositionChannel, 1, status);
  if (status != 0) status = 1;

  // Must match the stored index key character for character, so it uses the values
  // VEK00205_TakePositionFields copied when the position was shown.
  const QString indexKey = CompanyCode() + species_ + quality_ + thicknessWidth_ + execution_ + moisture_ + "K" +
                           Fit(contract_, 6) + Fit(position_, 3);
  short done = 1;
  BTRSUBIO_Read(indexKey, kPositionIndexChannel, 0, 0, found);
  if (found == 0) BTRSUBIO_Delete(indexKey, kPositionIndexChannel, 1, done);
  BTRSUBIO_Read(key, kLengthChannel, 0, 0, found);
  if (found == 0) BTRSUBIO_Delete(key, kLengthChannel, 1, done);
}

// Walks the call-off positions under the deleted contract position and removes each with its two
// index entries and its length distribution. No records at all gives status 0; a call-off position
// that cannot be deleted ends the walk with status 1.
void MASTER::VEK00205_DeleteCallOffRecords(short& status) {
  const QString co = CompanyCode();
  const QString prefix = co + "A" + Fit(contract_, 6) + Fit(position_, 3) + Fit(callOff_, 3);
  QString key = prefix + "   ";
  status = 0;
  for (;;) {
    short found = 1;
    BTRSUBIO_ReadNext(key, kCallOffPositionChannel, 1, found);
    if (found != 0 || !CallBlock().key.startsWith(prefix)) return;
    // Reading goes on from this key even after its record is deleted, since ReadNext looks for the
    // next higher key.
    key = CallBlock().key.left(kCallOffPositionKeyLength);
    QEM_ARPD_Unpack();
    const CallOffPositionRecord& p = QemArpd();
    const QString tail = Fit(p.contractNumber, 6) + Fit(p.contractPosition, 3) + Fit(p.callOffNumber, 3) +
                         Fit(p.callOffPosition, 3);
    short done = 1;
    const QString indexKey = co + ProductCode(p) + "A" + tail;
    BTRSUBIO_Read(indexKey, kCallOffIndexChannel, 1, 1, found);
    if (found == 0) BTRSUBIO_Delete(indexKey, kCallOffIndexChannel, 1, done);
    // Here the call-off number stands before the contract position, the reverse of the order in
    // the call-off position key.
    const QString orderKey = co + "A" + Fit(p.contractNumber, 6) + Fit(p.callOffNumber, 3) +
                             Fit(p.contractPosition, 3) + Fit(p.callOffPosition, 3);
    BTRSUBIO_Read(orderKey, kOrderIndexChannel, 1, 1, found);
    if (found == 0) BTRSUBIO_Delete(orderKey, kOrderIndexChannel, 1, done);
    BTRSUBIO_Delete(key, kCallOffPositionChannel, 1, done);
    if (done != 0) {
      status = 1;
      return;
    }
    BTRSUBIO_Read(key, kCallOffLengthChannel, 0, 0, found);
    if (found == 0) BTRSUBIO_Delete(key, kCallOffLengthChannel, 1, done);
  }
}

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint("POSITION");
}

// Gives up the shown or new position and returns to entry without a recount, as nothing has been
// changed on file.
void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  AUTOMORE_ClearAbort();  // the next check reads normally
  if (positionMode_ == 2) ReleasePosition();
  EnterEntry();
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowReturnHint("KONTRAKT");
}

// Also the way out when Form_Load fails, so it must not depend on a loaded contract. The lock
// keeps the focus handlers quiet while the controls are disabled.
void MASTER::CmdExit_Click() {
  Disable(TxtNmmr, color::kLightYellow);
  Frame().focusTextLock = 1;
  VEK00205_DisableButtons();
  chain::Go({"VEK00201"});
}

void MASTER::VEK00205_LockEntry() {
  Disable(TxtNmmr, kFieldGrey);
  Disable(CboNmmr, kFieldGrey);
  VEK00205_DisableButtons();
}

// The variant label goes back to grey as well, because VEK00205_ShowPositionCodes turns it white
// for species with variants.
void MASTER::VEK00205_ClearCodeLabels() {
  for (QLabel* l : {LblTskod, LblKtkod, LblUfkod, LblFtkod, LblXnamn, LblUnamn, LblYnamn, LblVnamn, LblTjock,
                    LblBredd})
    l->clear();
  SetBackColor(LblVnamn, kFieldGrey);
}

// Covers the return button too, so a caller that keeps the form open must enable again whatever
// the user may press next.
void MASTER::VEK00205_DisableButtons() {
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  for (QPushButton* b : {CmdSudda, CmdSpara, CmdUpp, CmdNer, CmdNytt, CmdKlar, CmdBort, CmdBryt, CmdExit, CmdInfo})
    Disable(b, color::kGrey);
}

}  // namespace vek::VEK00205
