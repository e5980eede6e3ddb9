/*
 * Lets the user pick one customer of a handed-over country and group and passes the choice on to
 * the next program. Form_Load opens four channels and fills six parallel lists, where one row
 * number means the same customer in each. Typing, the number pad and the arrows all lead to
 * VEK00102_CheckCustomer, which reads the record, sets status and turns [Nästa] on or off.
 * CmdKlar_Click then tests the work name, fills the link area and starts VEK00103. The shared
 * focusTextLock silences most of the focus and change handlers while code writes to the controls.
 */
#include "programs/VEK00102/MASTER.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FormControls.h"
#include "frame/DISKUNIT.h"
#include "frame/FormStyle.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/MESSAGES.h"
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "programs/VEK00102/TESTBNMR.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"
#include "records/YAF/YAF_GRPP.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/TESTAANR.h"
#include "shared/TouchForm.h"

namespace vek::VEK00102 {

namespace {

using namespace touch;

// The width of the box, the size at which an entry is accepted without [Klart], and the width to
// which an accepted work name is padded.
constexpr int kWorkNameLength = 15;

QString U(const char* text) { return QString::fromUtf8(text); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
  return NewLabel(parent, name, text, QFont("Arial", 11, QFont::Bold), left, top, width, height);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height) {
  return NewButton(parent, name, caption, QFont("Arial", 14, QFont::Bold), left, top, width, height);
}

QComboBox* MakeList(QWidget* parent, const char* name, const char* caption, int top) {
  MakeLabel(parent, nullptr, QString::fromUtf8(caption), 180, top + 60, 1900, 350);
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  // Qt would otherwise add typed text as a new row on Enter, and the six lists would no longer
  // have the same customer on the same row.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setCompleter(nullptr);  // what is typed stays as typed
  c->setFont(QFont("Courier New", 12, QFont::Bold));
  SetTwipsGeometry(c, 2100, top, 5000, 420);
  return c;
}

// Hands back the text as SPARTBLT_StripBlanks leaves it and drops the reported length. In spite of
// the name, no test for digits is made here; callers that take identities with letters upper-case
// the result themselves.
QString Digits(const QString& text) {
  QString result;
  int length = 0;
  SPARTBLT_StripBlanks(text, result, length);
  return result;
}

bool CountriesUsed() { return Company().countryCodeSwitch == "J"; }

}  // namespace

// Controls are created first and wired afterwards, since the loops and connections use the
// pointers set above them. The form stays without data until Form_Load.
MASTER::MASTER() : MainForm("VEK00102", 12000, 9000) {
  RubText = MakeLabel(this, "RubText", U("Selektera KundIdentiteten!"), 180, 60, 6000, 450);
  RubText->setFont(QFont("Arial", 18, QFont::Bold));
  Label24 = MakeLabel(this, "Label24", U("Företag:"), 180, 600, 1200, 350);
  LblFtgid = MakeLabel(this, "LblFtgid", QString(), 1400, 600, 600, 350);
  LblFnamn = MakeLabel(this, "LblFnamn", QString(), 2100, 600, 4500, 350);
  MakeLabel(this, nullptr, "Landskod:", 180, 1000, 1900, 350);
  LblKoden = MakeLabel(this, "LblKoden", QString(), 2100, 1000, 500, 350);
  LblLnamn = MakeLabel(this, "LblLnamn", QString(), 2700, 1000, 4400, 350);
  MakeLabel(this, nullptr, "Kundgrupp:", 180, 1400, 1900, 350);
  LblGrupp = MakeLabel(this, "LblGrupp", QString(), 2100, 1400, 500, 350);
  LblGnamn = MakeLabel(this, "LblGnamn", QString(), 2700, 1400, 4400, 350);

  CboKund = MakeList(this, "CboKund", "Kundidentitet:", 1900);
  CboNamn = MakeList(this, "CboNamn", "Namn:", 2440);
  CboGata = MakeList(this, "CboGata", "Gata:", 2980);
  CboPost = MakeList(this, "CboPost", "Post:", 3520);
  CboLand = MakeList(this, "CboLand", "Land:", 4060);
  CboTele = MakeList(this, "CboTele", "Tele:", 4600);
  MakeLabel(this, nullptr, "Id:", 180, 5200, 1900, 350);
  TxtIdet = new QLineEdit(this);
  TxtIdet->setObjectName("TxtIdet");
  TxtIdet->setMaxLength(kWorkNameLength);
  TxtIdet->setFont(QFont("Courier New", 12, QFont::Bold));
  SetTwipsGeometry(TxtIdet, 2100, 5140, 3000, 420);
  MakeLabel(this, nullptr, "Detaljrader:", 180, 5740, 1900, 350);
  LblRader = MakeLabel(this, "LblRader", QString(), 2100, 5740, 400, 350);
  LblIndex = MakeLabel(this, "LblIndex", QString(), 5400, 5740, 1700, 350);
  Label15 = MakeLabel(this, "Label15", U("Tryck [0] till [9] för gällande KundIdentitet!"), 180, 6240, 7000, 350);

  CreateNumberPad(8400, 1900, 900);
  CmdUpp = MakeButton(this, "CmdUpp", QString(), 7300, 1900, 900, 900);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 7300, 2860, 900, 900);
  CmdNer->setIcon(ArrowIcon(false));
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 9300, 4600, 1800, 900);
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa", 7300, 5500, 1800, 900);
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 180, InsideHeightTwips() - 1500, 2220, 900);

  // The pad, the arrows, [Klart] and [Rensa] act on the entry box and leave it the focus.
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
  // textEdited fires for what the user types, not for text set by code. VEK00102_ShowListEntry
  // therefore calls CboKund_Change itself after it has written the box.
  connect(CboKund->lineEdit(), &QLineEdit::textEdited, this, [this] { CboKund_Change(); });
  connect(TxtIdet, &QLineEdit::textEdited, this, [this] { TxtIdet_Change(); });
  OnEnter(CboKund, [this] { CboKund_KeyPress(13); });
  OnEnter(TxtIdet, [this] { TxtIdet_KeyPress(13); });
  OnLostFocus(CboKund, [this] { CboKund_LostFocus(); });
  OnGotFocus(CboKund, [this] { CboKund_GotFocus(); });
  OnGotFocus(TxtIdet, [this] { TxtIdet_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnGotFocus(CboNamn, [this] { CboNamn_GotFocus(); });
  OnGotFocus(CboGata, [this] { CboGata_GotFocus(); });
  OnGotFocus(CboPost, [this] { CboPost_GotFocus(); });
  OnGotFocus(CboLand, [this] { CboLand_GotFocus(); });
  OnGotFocus(CboTele, [this] { CboTele_GotFocus(); });
}

int MASTER::IdentityLength() const {
  // The company's identity length, within the identity's width in the customer key.
  const int length = Company().customerIdentityLength;
  // A setting outside 1 to 15 falls back to the full width: 8 stays 8, while 0 and 20 both become
  // 15.
  return length >= 1 && length <= 15 ? length : 15;
}

// Each start step runs only while status is still 0, so the first failure skips the rest and
// leaves through CmdExit_Click. The channel numbers given here, 3 for groups and 4 for customers,
// are the ones the later reads use.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00102_ResetControls();
  status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) SYS_FRTG_Open(1, status);
  if (status == 0) MOF_DATA_Open(2, status);
  if (status == 0) YAF_GRPP_Open(3, status);
  if (status == 0) YAF_KUND_Open(4, status);
  if (status == 0) READFRTG_ReadCompany(1, status);
  if (status == 0) {
    if (CountriesUsed()) {
      // The parameter holds the country in its first two characters and the group in the next
      // three: "SEA01" gives country "SE" and group "A01".
      countryCode = Fit(LinkArea().parameter.left(2), 2);
      LblKoden->setText(countryCode);
      READMOFS_ReadCode(2, "VK", countryCode, status);
      if (status == 0) LblLnamn->setText(Fit(MofData().name, 20));
    } else {
      // Two blanks, not an empty text, hold the place of the country, so the group and identity
      // keep their positions in the file keys.
      countryCode = "  ";
      SetBackColor(LblKoden, kPaleGrey);
      SetBackColor(LblLnamn, kPaleGrey);
    }
  }
  if (status == 0) {
    if (Company().customerGroupLength == 0) {
      groupCode = "   ";
      SetBackColor(LblGrupp, kPaleGrey);
      SetBackColor(LblGnamn, kPaleGrey);
    } else {
      groupCode = Fit(LinkArea().parameter.mid(2, 3), 3);
      LblGrupp->setText(groupCode);
      VEK00102_ReadGroup(countryCode, groupCode, status);
      if (status == 0) LblGnamn->setText(YafGrpp().groupName);
    }
  }
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  short count = 0;
  VEK00102_FillCustomerList(countryCode, groupCode, count);
  if (count == 0) {
    AUTOMORE_ShowMessage(U("För VAL av KUNDER finns INGA registrerade!") + Frame().paragraphBreak +
                             U("Skall REGISTRERAS via YAF-V02 programmet!"),
                         2);
    CmdExit_Click();
    return;
  }
  // The arrows stop at this row; with 5 customers the rows run from 0 to 4.
  lastIndex = count - 1;
  currentIndex = 0;
  // With the flag at 0 the first press of an arrow shows row 0 instead of stepping past it.
  steppingFlag = 0;
  // Qt selects the first item added to an empty combo box and shows its text, so the boxes are
  // blanked again after the filling.
  for (QComboBox* c : Lists()) touch::SetBoxText(c, QString());
  Enable(CboKund, color::kWhite);
  // While the lock is 1, CboKund_GotFocus returns at once. It has to be 0 before setFocus, or the
  // pad, the arrows and the exit button would not be enabled.
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  CboKund->setFocus();
}

// CmdKlar is disabled on its own because VEK00102_LockInputs leaves it, like the exit button, to
// its callers.
void MASTER::VEK00102_ResetControls() {
  Disable(CmdKlar, color::kGrey);
  firstIndex = 0;
  VEK00102_LockInputs();
  for (QComboBox* c : Lists()) {
    c->clear();
    c->setEditText(QString());
  }
}

// Reads the group under company, country and group code and narrows the outcome to 0 or 1. Codes 4
// and 9 get the missing-key message; other failures are returned without a message from here.
void MASTER::VEK00102_ReadGroup(const QString& country, const QString& group, short& result) {
  BTRSUBIO_Read(Fit(SysFrtg().companyCode, 3) + Fit(country, 2) + group, 3, 0, 0, result);
  if (result != 0) {
    const short engine = CallBlock().operation;
    if (engine == 4 || engine == 9) BTRWRARD_ReportKeyMissing("GRUPP");
    touch::SetBoxText(CboKund, QString());
    result = 1;
    return;
  }
  YAF_GRPP_Unpack();
  result = 0;
}

// Walks the customer file in key order from the first possible identity of the group and stops
// when a read fails or a key with another prefix turns up. YafKund() is reused for each row, so
// afterwards it holds the last listed customer, not a chosen one.
void MASTER::VEK00102_FillCustomerList(const QString& country, const QString& group, short& count) {
  const QString prefix = Fit(SysFrtg().companyCode, 3) + Fit(country, 2) + Fit(group, 3);
  count = 0;
  // Blanks stand for the lowest identity: "001" + "SE" + "A01" and 15 blanks make a start key of
  // 23 characters.
  QString key = prefix + QString(15, QChar(' '));
  for (;;) {
    short found = 1;
    BTRSUBIO_ReadNext(key, 4, 1, found);
    if (found != 0 || !CallBlock().key.startsWith(prefix)) break;
    // The found key becomes the next starting point; without this the same customer would be read
    // again and the loop would not end.
    key = CallBlock().key;
    YAF_KUND_Unpack();
    // Blocked customers are listed too: the check refuses them.
    const CustomerRecord& k = YafKund();
    // This order must match Lists(), since text i goes into list i. VEK00102_ReadCustomer pairs
    // them in the same way.
    const QString texts[6] = {k.customerIdentity, k.name, k.streetAddress, k.postalTown, k.countryName, k.telephone};
    for (int i = 0; i < 6; ++i) Lists()[i]->addItem(TrimRightBlanks(texts[i]));
    ++count;
    LblIndex->setText(Digits(QString::number(count)));
  }
}

// Starts a new choice of customer: the pad and [Klart] now act on this box, the work name is
// closed until a customer is accepted, and the earlier identity and list position are dropped.
void MASTER::CboKund_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("KUND");
  mode = 1;
  VEK00102_EnterCustomerMode();
  Disable(TxtIdet, kPaleGrey);
  currentIndex = 0;
  customerIdentity = QString(15, QChar(' '));
  SetBackColor(CboKund, color::kYellow);
}

// A disabled box keeps the colour that Disable gave it; only one still open for entry turns white.
void MASTER::CboKund_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  if (CboKund->isEnabled()) SetBackColor(CboKund, color::kWhite);
}

// Mode 2 sends the pad, [Klart] and [Rensa] to the work name, while the chosen customer stays as
// it is.
void MASTER::TxtIdet_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  Frame().savedStatusText = U("Ange IDENTITET som NUMMER för MÄRKNING som ARBETS-namn!");
  GOTFOCUS_ApplyHint();
  mode = 2;
  VEK00102_EnableNumberPad();
  SetBackColor(TxtIdet, color::kYellow);
}

// Reached once a customer is accepted. Both entry boxes open again so that the choice can be
// changed, and customerIdentity is taken anew from the box at its full 15 characters, the width
// CmdKlar_Click hands on.
void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  Frame().savedStatusText = U("Tryck [NÄSTA] för ANROP av NÄSTA program!");
  GOTFOCUS_ApplyHint();
  Enable(CboKund, color::kWhite);
  Enable(TxtIdet, color::kWhite);
  customerIdentity = Fit(UpperCase(CboKund->currentText()), 15);
  Enable(CmdSudda, kLightRed);
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  if (CountriesUsed()) GOTFOCUS_ShowReturnHint("LANDSKOD");
  else GOTFOCUS_ShowMenuHint("VEK");
}

// The detail lists are not chosen from: entering one shows the current entry again.
void MASTER::CboNamn_GotFocus() { VEK00102_ShowListEntry(currentIndex); }
void MASTER::CboGata_GotFocus() { VEK00102_ShowListEntry(currentIndex); }
void MASTER::CboPost_GotFocus() { VEK00102_ShowListEntry(currentIndex); }
void MASTER::CboLand_GotFocus() { VEK00102_ShowListEntry(currentIndex); }
void MASTER::CboTele_GotFocus() { VEK00102_ShowListEntry(currentIndex); }

void MASTER::CboKund_Change() {
  if (Frame().focusTextLock == 1) return;
  // An entry edited after a check is no customer accepted yet.
  Disable(CmdKlar, color::kGrey);
  VEK00102_CheckTypedIdentity(CboKund->currentText().left(IdentityLength()));
}

// With an identity length of 6, "12345" does nothing yet and "123456" is looked up. A seventh
// character is cut off by the caller, so the box is set back to "123456" before the check.
void MASTER::VEK00102_CheckTypedIdentity(const QString& enteredIdentity) {
  short checked = 0;
  TESTAANR_CheckAlphanumeric(enteredIdentity, checked);
  // The check runs as soon as the last character of the identity is typed; what lies beyond
  // the identity length is no part of it.
  if (checked != 0 || enteredIdentity.size() != IdentityLength()) return;
  if (CboKund->currentText() != enteredIdentity) {
    FrameState& f = Frame();
    const short lock = f.focusTextLock;
    f.focusTextLock = 1;
    touch::SetBoxText(CboKund, enteredIdentity);
    f.focusTextLock = lock;
  }
  VEK00102_CheckCustomer();
}

// Enter does not fill up a short identity as [Klart] does: it asks for the full length and leaves
// the text as typed.
void MASTER::CboKund_KeyPress(int keyAscii) {
  if (keyAscii != 13) return;
  if (CboKund->currentText().size() < IdentityLength()) {
    MESSAGES_ShowMaxLengthMessage(QString::number(IdentityLength()));
    return;
  }
  VEK00102_CheckCustomer();
}

// Adds the digit to the entry box of the current mode after taking out blanks, and submits through
// CmdSpara_Click when the box is full. With length 4, the fourth digit starts the check without
// [Klart]. A full box takes no further digit.
void MASTER::CmdNmr_Click(int index) {
  FrameState& f = Frame();
  const QString digit = QString::number(index);
  if (mode == 1) {
    const QString text = Digits(CboKund->currentText());
    if (text.size() < IdentityLength()) {
      const short lock = f.focusTextLock;
      f.focusTextLock = 1;
      touch::SetBoxText(CboKund, text + digit);
      f.focusTextLock = lock;
      Enable(CmdSpara, kLightGreen);
      Enable(CmdSudda, kLightRed);
    }
    if (CboKund->currentText().size() == IdentityLength()) CmdSpara_Click();
    return;
  }
  // The work name is about to change, so an earlier acceptance no longer counts and [Nästa] waits
  // for a new check.
  Disable(CmdKlar, color::kGrey);
  const QString text = Digits(TxtIdet->text());
  if (text.size() < kWorkNameLength) {
    const short lock = f.focusTextLock;
    f.focusTextLock = 1;
    TxtIdet->setText(text + digit);
    f.focusTextLock = lock;
    Enable(CmdSpara, kLightGreen);
    Enable(CmdSudda, kLightRed);
  }
  if (TxtIdet->text().size() == kWorkNameLength) CmdSpara_Click();
}

void MASTER::CmdSpara_Click() {
  Disable(CmdSudda, color::kGrey);
  Disable(CmdSpara, color::kGrey);
  if (mode != 1) {
    VEK00102_CheckWorkName();
    return;
  }
  // The pad and [Klart] take a shorter identity, filled with zeros to the identity length.
  QString identity = UpperCase(Digits(CboKund->currentText()));
  // With an identity length of 6, "12" becomes "000012".
  SPARTBLT_PadLeftZeros(identity, IdentityLength());
  // VEK00102_CheckCustomer sets the lock back to 0 on both of its ways out, so it is not released
  // here.
  Frame().focusTextLock = 1;
  touch::SetBoxText(CboKund, identity);
  VEK00102_CheckCustomer();
  // The customer is known now, so a required work name can be asked for at once. The check has
  // just moved the focus to [Nästa]; this takes it on to the work name.
  if (status == 0 && WorkNameRefused()) {
    Disable(CmdKlar, color::kGrey);
    Enable(TxtIdet, color::kWhite);
    TxtIdet->setFocus();
  }
}

// The one place where a customer is accepted. status is 1 during the check and becomes 0 only for
// a record that was found and is not blocked with "S". The lock is cleared before setFocus,
// because the focus handler of the next control must run.
void MASTER::VEK00102_CheckCustomer() {
  FrameState& f = Frame();
  f.focusTextLock = 1;
  Disable(CboKund, color::kLightYellow);
  customerIdentity = UpperCase(Digits(CboKund->currentText()));
  status = 1;
  short found = 1;
  VEK00102_ReadCustomer(countryCode, groupCode, found);
  if (found == 0) {
    const CustomerRecord& k = YafKund();
    if (k.status == "S") {
      AUTOMORE_ShowMessage(U("Angiven KUND-identitet '") + customerIdentity + U("' spärrad!") + f.paragraphBreak +
                               U("SPÄRR-datum: ") + Fit(k.blockDate, 8),
                           2);
    } else {
      LblRader->setText(k.specByLength);
      SetBackColor(LblRader, k.specByLength == "J" ? kLightGreen : kLightRed);
      status = 0;
      Enable(CmdKlar, kLightGreen);
      f.focusTextLock = 0;
      CmdKlar->setFocus();
      return;
    }
  }
  // Not accepted: [Nästa] stays off until a customer passes the check.
  Disable(CmdKlar, color::kGrey);
  Enable(CboKund, color::kWhite);
  f.focusTextLock = 0;
  CboKund->setFocus();
}

// The identity comes from the customerIdentity field, not from a parameter, so the caller must set
// it first. A hit fills all six boxes from the record; a miss empties the customer box and returns
// 1.
void MASTER::VEK00102_ReadCustomer(const QString& country, const QString& group, short& result) {
  const QString key = Fit(SysFrtg().companyCode, 3) + Fit(country, 2) + Fit(group, 3) + customerIdentity;
  BTRSUBIO_Read(key, 4, 0, 0, result);
  if (result != 0) {
    const short engine = CallBlock().operation;
    if (engine == 4 || engine == 9) BTRWRARD_ReportKeyMissing("IDENTITET");
    touch::SetBoxText(CboKund, QString());
    result = 1;
    return;
  }
  YAF_KUND_Unpack();
  const CustomerRecord& k = YafKund();
  const QString texts[6] = {k.customerIdentity, k.name, k.streetAddress, k.postalTown, k.countryName, k.telephone};
  for (int i = 0; i < 6; ++i) touch::SetBoxText(Lists()[i], TrimRightBlanks(texts[i]));
  result = 0;
}

// With rows 0 to 4 the presses show 0, 1, 2, 3, 4 and then stay at 4. CmdNer_Click steps the other
// way and stops at firstIndex.
void MASTER::CmdUpp_Click() {
  Disable(CmdSudda, color::kGrey);
  if (steppingFlag == 1) currentIndex += 1;
  else steppingFlag = 1;  // the first press shows the current entry
  currentIndex = qMin(currentIndex, lastIndex);
  VEK00102_ShowListEntry(currentIndex);
}

void MASTER::CmdNer_Click() {
  Disable(CmdSudda, color::kGrey);
  if (steppingFlag == 1) currentIndex -= 1;
  else steppingFlag = 1;
  currentIndex = qMax(currentIndex, firstIndex);
  VEK00102_ShowListEntry(currentIndex);
}

// Shows one row in all six boxes and checks its customer as if typed. The detail lists call this
// when they get the focus, so showingEntry_ stops a nested run when the focus moves in the middle
// of the work.
void MASTER::VEK00102_ShowListEntry(int index) {
  if (showingEntry_) return;
  showingEntry_ = true;
  FrameState& f = Frame();
  Enable(CmdSudda, kLightRed);
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  // The customer box is written like a typed entry: the identity is checked.
  status = 1;
  CboKund->setCurrentIndex(index);
  // CboKund_Change returns without a check while the lock is 1.
  f.focusTextLock = 0;
  touch::SetBoxText(CboKund, UpperCase(CboKund->currentText()));
  CboKund_Change();
  // The same index is valid in the detail lists because they were filled row by row together with
  // CboKund.
  for (QComboBox* c : DetailLists()) {
    c->setCurrentIndex(index);
    touch::SetBoxText(c, UpperCase(c->currentText()));
  }
  if (status == 0) {
    Enable(CmdKlar, kLightGreen);
    f.focusTextLock = 0;
    CmdKlar->setFocus();
  } else {
    // Refused: [Nästa] stays off, and the stepping goes on from this entry.
    currentIndex = index;
  }
  showingEntry_ = false;
}

void MASTER::TxtIdet_Change() {
  if (Frame().focusTextLock == 1) return;
  VEK00102_CheckTypedWorkName();
}

void MASTER::VEK00102_CheckTypedWorkName() {
  short checked = 0;
  TESTBNMR_CheckBlankOrNumeric(TxtIdet->text(), checked);
  if (checked == 0 && TxtIdet->text().size() == kWorkNameLength) VEK00102_CheckWorkName();
}

// Enter takes a work name of any length, even a blank one if the customer does not require it;
// typing alone is accepted at 15 characters.
void MASTER::TxtIdet_KeyPress(int keyAscii) {
  if (keyAscii == 13) VEK00102_CheckWorkName();
}

// Tests the characters first and then whether a blank name is allowed. The second test reads
// YafKund(), so a customer must have been read by VEK00102_ReadCustomer before. The message has
// been shown when true is returned.
bool MASTER::WorkNameRefused() {
  // Letters are refused wherever the work name is accepted, not only as they are typed.
  short checked = 0;
  TESTBNMR_CheckBlankOrNumeric(TxtIdet->text(), checked);
  if (checked != 0) return true;
  if (TrimBlanks(TxtIdet->text()).isEmpty() && YafKund().workNameRequired == "J") {
    ShowWorkNameRequired();
    return true;
  }
  return false;
}

void MASTER::ShowWorkNameRequired() {
  AUTOMORE_ShowMessage(U("Angiven KUND-identitet KRÄVER ett ARBETS-namn!") + Frame().paragraphBreak +
                           U("KUND-identitet: ") + Digits(countryCode + groupCode + customerIdentity),
                       2);
}

void MASTER::VEK00102_CheckWorkName() {
  FrameState& f = Frame();
  Disable(CmdSpara, color::kGrey);
  if (WorkNameRefused()) {
    // Refused: [Rensa] clears the box for a new work name.
    Disable(CmdKlar, color::kGrey);
    Enable(CmdSudda, kLightRed);
    TxtIdet->setFocus();
    return;
  }
  // Blanks inside the name are dropped and the rest is filled up on the right: "12 34" becomes
  // "1234" and 11 blanks.
  QString workName = Digits(TxtIdet->text());
  SPARTBLT_PadRightBlanks(workName, kWorkNameLength);
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  TxtIdet->setText(workName);
  SetBackColor(TxtIdet, color::kWhite);
  f.focusTextLock = lock;
  Enable(CmdKlar, kLightGreen);
  CmdKlar->setFocus();
}

// In mode 1 the customer, its details and the work name all go. In mode 2 only the work name is
// emptied; CboKund stays closed until CmdKlar_GotFocus opens it again.
void MASTER::CmdSudda_Click() {
  FrameState& f = Frame();
  Disable(CboKund, kPaleGrey);
  for (QPushButton* b : {CmdKlar, CmdSudda, CmdSpara}) Disable(b, color::kGrey);
  currentIndex = 0;
  steppingFlag = 0;
  f.focusTextLock = 1;
  if (mode == 1) {
    for (QComboBox* c : Lists()) touch::SetBoxText(c, QString());
    TxtIdet->clear();
    Enable(CboKund, color::kWhite);
    f.focusTextLock = 0;
    CboKund->setFocus();
    return;
  }
  TxtIdet->clear();
  Enable(TxtIdet, color::kWhite);
  f.focusTextLock = 0;
  TxtIdet->setFocus();
}

void MASTER::CmdKlar_Click() {
  // The work name is tested here too: a customer that requires one is not handed on without.
  if (WorkNameRefused()) {
    Disable(CmdKlar, color::kGrey);
    Enable(TxtIdet, color::kWhite);
    TxtIdet->setFocus();
    return;
  }
  AUTOLOAD_BeginBusy();
  VEK00102_LockInputs();
  Disable(CmdKlar, color::kGrey);
  Disable(CmdExit, color::kGrey);
  LinkAreaRecord& r = LinkArea();
  // Country 2, group 3 and identity 15 characters, filled to 60. VEK00103 cuts the parameter at
  // the same places, so both programs must change together.
  r.parameter = Fit(Fit(countryCode, 2) + Fit(groupCode, 3) + Fit(customerIdentity, 15), 60);
  r.extraParameter = TxtIdet->text();
  r.programToStart = "VEK00103";
  r.systemCode = "VEK";
  BTRWRARD_CloseAll();
  short started = 0;
  PROGLOAD_StartProgram(started);
  AUTOLOAD_EndAfterStart(started);
}

// Also the way out when Form_Load fails. Goes one step back in the chain: to the group selection
// with the country kept, else to the country selection, else to the menu.
void MASTER::CmdExit_Click() {
  VEK00102_LockInputs();
  FrameState& f = Frame();
  f.focusTextLock = 1;
  BTRWRARD_CloseAll();
  Disable(CmdKlar, color::kGrey);
  Disable(CmdExit, color::kGrey);
  LinkAreaRecord& r = LinkArea();
  r.systemCode = "VEK";
  r.extraParameter.clear();
  if (Company().customerGroupLength > 0) {
    r.parameter = Fit(countryCode, 60);
    r.programToStart = "VEK00101";
  } else if (CountriesUsed()) {
    r.parameter = QString(60, QChar(' '));
    r.programToStart = "VEK00100";
  } else {
    r.returnCode = "U";
    PROGLOAD_ForceReturnToMenu();
    return;
  }
  short started = 0;
  PROGLOAD_StartProgram(started);
  AUTOLOAD_EndAfterStart(started);
}

void MASTER::VEK00102_EnterCustomerMode() {
  Enable(CmdExit, color::kLightYellow);
  for (QComboBox* c : DetailLists()) Enable(c, color::kWhite);
  Enable(CmdUpp, kLightGrey);
  Enable(CmdNer, kLightGrey);
  VEK00102_EnableNumberPad();
}

void MASTER::VEK00102_EnableNumberPad() {
  for (QPushButton* b : CmdNmr) Enable(b, kLightGrey);
}

// Closes what takes input but not CmdKlar or CmdExit; callers that leave the program disable those
// two themselves.
void MASTER::VEK00102_LockInputs() {
  Disable(TxtIdet, kPaleGrey);
  for (QComboBox* c : Lists()) Disable(c, kPaleGrey);
  for (QPushButton* b : CmdNmr) Disable(b, color::kGrey);
  for (QPushButton* b : {CmdSudda, CmdSpara, CmdUpp, CmdNer}) Disable(b, color::kGrey);
}

}  // namespace vek::VEK00102
