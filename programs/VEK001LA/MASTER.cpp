/*
 * Lets the user change the delivery address on a delivery specification, then starts the next
 * program; one form serves a customer side and a contract side. Form_Load reads the specification
 * head and the customer into shared records, fills the six address fields and puts the focus on
 * CmdKlar. The address can be keyed, blanked, copied from the customer or contract, or taken from
 * the registered addresses, and the head record keeps its old address until CmdKlar_Click collects
 * the fields. Saving writes the specification head first, then the note head when one applies, and
 * HandOver closes the files and starts the other program. Throughout, Frame().focusTextLock must
 * be 1 while code changes texts or enabling, and 0 before a focus move whose handler has to run.
 */
#include "programs/VEK001LA/MASTER.h"

#include <QEvent>
#include <algorithm>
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
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTCKOD.h"
#include "frame/TESTNEJA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_ADRS.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/DeliveryDetails.h"
#include "shared/LANDSFIL.h"
#include "shared/SPARNAMN.h"
#include "shared/TouchForm.h"
#include "shared/YAFLAKLA.h"

namespace vek::VEK001LA {

using touch::SetButton;
using touch::SetField;
using touch::SetStatus;

namespace {

constexpr short kCompanyChannel = 1;
constexpr short kAddressChannel = 2;
constexpr short kHeadChannel = 3;
constexpr short kCustomerChannel = 4;
constexpr short kExtraChannel = 5;
constexpr short kNoteChannel = 6;
constexpr short kContractChannel = 7;

constexpr quint32 kFieldGrey = 13882323;
constexpr quint32 kButtonGrey = 9803157;
constexpr quint32 kLightGreen = 12648384;
constexpr quint32 kLightRed = 12632319;
constexpr quint32 kArrowGrey = 14737632;
constexpr quint32 kFocusYellow = 65535;

// Limits for one address field: width is what the user may key and what makes the focus jump on,
// shown is what the box has room for. They differ only for the country, 15 against 20.
struct FieldRule {
  int width;
  const char* prompt;
  // The widest text the program puts in: the country comes as a name of 20 from the head,
  // the customer or a registered address, wider than the user may key.
  int shown;
};
// The index here is the field number used by every Field_ method, by Fields() and by the arrays
// given to FillFields: name, extra 1, extra 2, street, post, country. Changing the order means
// changing all of them together.
const FieldRule kFieldRules[6] = {
    {30, "Ange NAMN för LEVERANS-adress!", 30},
    {25, "Ange EXTRA för LEVERANS-adress!", 25},
    {25, "Ange EXTRA för LEVERANS-adress!", 25},
    {25, "Ange GATUADRESS eller BOX för LEVERANS-adress!", 25},
    {25, "Ange POSTNUMMER och POSTADRESS för LEVERANS-adress!", 25},
    {15, "Ange LAND som EJ är SVERIGE för LEVERANS-adress!", 20},
};

QString U(const char* text) { return QString::fromUtf8(text); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width) {
  return NewLabel(parent, name, text, QFont("Arial", 10, QFont::Bold), left, top, width, 330);
}

QLabel* MakeValue(QWidget* parent, const char* name, int left, int top, int width) {
  QLabel* l = NewLabel(parent, name, QString(), QFont("Courier New", 11, QFont::Bold), left, top, width, 330);
  l->setAutoFillBackground(true);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                        int width = 2220, int height = 780) {
  return NewButton(parent, name, caption, QFont("Calibri", 14, QFont::Bold), left, top, width, height);
}

// The flag is shared by the whole frame, not owned by this form. Change and focus handlers return
// at once while it is 1, so a fill from code neither jumps between fields nor pads a text.
bool Locked() { return Frame().focusTextLock == 1; }

}  // namespace

// Any name other than VEK002LA gives the customer side, so an unexpected name does not fail here.
Side SideOf(const QString& programName) {
  Side s;
  s.contract = programName == "VEK002LA";
  s.programName = s.contract ? "VEK002LA" : "VEK001LA";
  s.nextProgram = s.contract ? "VEK00202" : "VEK00104";
  s.returnProgram = s.contract ? "VEK00201" : "VEK00103";
  return s;
}

Side BuildSide() { return SideOf(VEK_PROGRAM); }

MASTER::MASTER(const Side& side) : MainForm(side.programName, 12000, 9000), side_(side) {
  RubText = NewLabel(this, "RubText", U(" Ändra LeveransAdressen! "), QFont("Arial", 18, QFont::Bold), 180, 120, 6000,
                     450);
  MakeLabel(this, "Label24", U("Företag:"), 180, 700, 1300);
  LblFtgid = MakeValue(this, "LblFtgid", 1500, 700, 600);
  LblFnamn = MakeValue(this, "LblFnamn", 2200, 700, 4000);
  MakeLabel(this, "Label4", "Landskod:", 180, 1080, 1300);
  LblKoden = MakeValue(this, "LblKoden", 1500, 1080, 450);
  MakeLabel(this, "Label1", "Kundgrupp:", 2100, 1080, 1300);
  LblGrupp = MakeValue(this, "LblGrupp", 3450, 1080, 600);
  MakeLabel(this, "Label3", "Kund:", 4200, 1080, 800);
  LblIdent = MakeValue(this, "LblIdent", 5000, 1080, 2200);
  MakeLabel(this, "Label5", "Namn:", 180, 1460, 1300);
  LblKnamn = MakeValue(this, "LblKnamn", 1500, 1460, 4400);
  MakeLabel(this, "Label2", "Specifikation:", 6300, 1460, 1700);
  LblSnmmr = MakeValue(this, "LblSnmmr", 8000, 1460, 1000);
  MakeLabel(this, "Label17", "Datum:", 6300, 700, 900);
  LblDatum = MakeValue(this, "LblDatum", 7200, 700, 1600);
  MakeLabel(this, "Label6", U("Följesedlar:"), 6300, 1840, 1500);
  LblFskod = MakeValue(this, "LblFskod", 7800, 1840, 300);
  MakeLabel(this, "Label9", "Faktura:", 8300, 1840, 1100);
  LblFtkod = MakeValue(this, "LblFtkod", 9400, 1840, 300);
  MakeLabel(this, "Label11", "PEFC/FSC:", 9000, 1460, 1300);
  LblPfkod = MakeValue(this, "LblPfkod", 10300, 1460, 300);

  MakeLabel(this, "Label14", "Kundadress", 180, 2000, 2000);
  MakeLabel(this, "Label21", "Extra:", 180, 2380, 900);
  Lbl1namn = MakeValue(this, "Lbl1namn", 1100, 2380, 3900);
  Lbl2namn = MakeValue(this, "Lbl2namn", 1100, 2760, 3900);
  MakeLabel(this, "Label18", "Gata:", 180, 3140, 900);
  LblGnamn = MakeValue(this, "LblGnamn", 1100, 3140, 3900);
  MakeLabel(this, "Label19", "Post:", 180, 3520, 900);
  LblPnamn = MakeValue(this, "LblPnamn", 1100, 3520, 3900);

  MakeLabel(this, "Label15", "Leveransadadress", 180, 4000, 2400);
  const char* names[6] = {"TxtNamn", "TxtExt1", "TxtExt2", "TxtGata", "TxtPost", "TxtLand"};
  const char* captions[6] = {"Namn:", "Extra:", "", "Gata:", "Post:", "Land:"};
  const char* labels[6] = {"Label7", "Label10", nullptr, "Label8", "Label12", "Label13"};
  // Fields are built in a loop and then handed to their named members below, so the loop index,
  // the captured field number and the kFieldRules index stay the same number.
  std::array<QLineEdit*, 6> fields{};
  for (int i = 0; i < 6; ++i) {
    const int top = 4400 + i * 420;
    // The second extra line has no label of its own; it sits under the first.
    if (labels[i]) MakeLabel(this, labels[i], captions[i], 180, top + 30, 900);
    auto* t = new QLineEdit(this);
    t->setObjectName(names[i]);
    t->setFont(QFont("Courier New", 12, QFont::Bold));
    // The box is sized from shown, not from width: the name gets 30 * 150 + 150 = 4650 twips, the
    // country 20 * 150 + 150 = 3150 although only 15 characters can be keyed.
    SetTwipsGeometry(t, 1100, top, kFieldRules[i].shown * 150 + 150, 390);
    // Typing stops at the width in the key filter; a text the program puts in keeps its length.
    connect(t, &QLineEdit::textChanged, this, [this, i] { Field_Change(i); });
    OnKeyPress(t, [this, i](QKeyEvent& key) { return Field_KeyDown(i, key); });
    OnGotFocus(t, [this, i] { Field_GotFocus(i); });
    OnLostFocus(t, [this, i] { Field_LostFocus(i); });
    fields[size_t(i)] = t;
  }
  TxtNamn = fields[0];
  TxtExt1 = fields[1];
  TxtExt2 = fields[2];
  TxtGata = fields[3];
  TxtPost = fields[4];
  TxtLand = fields[5];

  MakeLabel(this, "Label25", U("Välj:"), 6300, 2400, 800);
  CboLadr = new QComboBox(this);
  CboLadr->setObjectName("CboLadr");
  // The box is editable, so an address can be keyed as well as picked. NoInsert keeps keyed text
  // out of the list, which would otherwise grow beyond listCount_, and without a completer Qt does
  // not fill in text on its own.
  CboLadr->setEditable(true);
  CboLadr->setInsertPolicy(QComboBox::NoInsert);
  CboLadr->setCompleter(nullptr);
  CboLadr->setFont(QFont("Courier New", 12, QFont::Bold));
  SetTwipsGeometry(CboLadr, 7100, 2360, 2200, 420);
  LblIndex = MakeValue(this, "LblIndex", 9400, 2400, 500);
  CmdUpp = MakeButton(this, "CmdUpp", QString(), 7100, 2900, 1000, 700);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 8200, 2900, 1000, 700);
  CmdNer->setIcon(ArrowIcon(false));
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 7100, 3700, 1000, 700);
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa", 8200, 3700, 1000, 700);

  const int right = 9500;
  CmdBlank = MakeButton(this, "CmdBlank", "Blanka", right, 4400);
  // Both sides share the member CmdKunds, but the object name follows the side, which matters to
  // anything that looks the button up by name.
  CmdKunds = MakeButton(this, side_.contract ? "CmdSave1" : "CmdKunds", "Kundens", right, 5240);
  // Made on the contract side only, which is why its connections below are guarded by a test of
  // the pointer.
  if (side_.contract) CmdSave2 = MakeButton(this, "CmdSave2", "Kontrakt", right, 6080);
  CmdBryt = MakeButton(this, "CmdBryt", "&AvBryt", 7100, 4400);
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 180, InsideHeightTwips() - 1500);
  CmdInfo = MakeButton(this, "CmdInfo", "!", right + 1500, 120, 720, 600);

  connect(CmdBlank, &QPushButton::clicked, this, [this] { CmdBlank_Click(); });
  connect(CmdKunds, &QPushButton::clicked, this, [this] { CmdKunds_Click(); });
  if (CmdSave2) connect(CmdSave2, &QPushButton::clicked, this, [this] { CmdSave2_Click(); });
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  OnGotFocus(CmdBlank, [this] { CmdBlank_GotFocus(); });
  OnGotFocus(CmdKunds, [this] { CmdKunds_GotFocus(); });
  if (CmdSave2) OnGotFocus(CmdSave2, [this] { CmdSave2_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
}

// Returning true keeps the key from the field. Enter is turned into code 13 and moves on; a
// printable character is stopped when the field is full.
bool MASTER::Field_KeyDown(int field, const QKeyEvent& key) {
  if (IsEnter(key.key())) {
    Field_KeyPress(field, 13);
    return true;
  }
  // The user types no more than the field's width.
  QLineEdit* t = Fields()[size_t(field)];
  // Selected text is subtracted because typing replaces it: with 25 characters of which 3 are
  // selected, 25 - 3 = 22 is below 25 and the key goes through. Backspace, arrows and other keys
  // without a printable character are never stopped.
  const QString typed = key.text();
  return !typed.isEmpty() && typed[0].isPrint() &&
         t->text().size() - t->selectedText().size() >= kFieldRules[field].width;
}

void MASTER::SetLocked(QLineEdit* field, const QString& text) { touch::SetTextLocked(field, text); }

// Takes the texts in field order, name to country. Each is set under the lock, so a text that
// happens to fill its width does not open the next field.
void MASTER::FillFields(const std::array<QString, 6>& texts) {
  const auto fields = Fields();
  for (size_t i = 0; i < 6; ++i) SetLocked(fields[i], texts[i]);
}

// ---- start ----

void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK001LA_InitForm();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK001LA_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  // A failed start leaves by the same route as the return button, so the user lands in the calling
  // program rather than on a half-filled form.
  if (status != 0) return CmdExit_Click();

  QString code = SysFrtg().yesNo370;
  short ignored = 0;
  TESTNEJA_CheckYesNo(code, ignored);
  LblFtkod->setText(code);
  SetForeColor(LblFtkod, Frame().answerForeColor);
  SetBackColor(LblFtkod, Frame().answerBackColor);

  // The specification number is the first six characters of the parameter handed over; the rest is
  // not used here, but HandOver passes it on.
  specNumber_ = Fit(LinkArea().parameter, 60).left(6);
  LblSnmmr->setText(specNumber_);
  LANDSFIL_ReadLanguages(status);
  // Only status 1 from the language read ends the program. Other values are dropped by the reset
  // below, so they cannot stop the load of the specification.
  if (status == 1) return CmdExit_Click();
  status = 0;
  VEK001LA_LoadSpecification(status);
  if (status != 0) return CmdExit_Click();

  listCount_ = 0;
  // This compares text, not numbers: an empty, blank or "0" value skips the lookup and leaves the
  // list buttons disabled, while "1" fills the list.
  if (YafKund().deliveryAddresses > "0")
    YAFLAKLA_FillAddressList(kAddressChannel, country_, group_, identity_, listCount_);
  if (listCount_ > 0) {
    SetField(CboLadr, true, kFieldGrey);
    SetButton(CmdUpp, true, kArrowGrey);
    SetButton(CmdNer, true, kArrowGrey);
    // The highest index, not the count: four addresses give 3. Step clamps to it, so it must
    // follow listCount_.
    listHigh_ = listCount_ - 1;
  } else {
    listHigh_ = 0;
  }
  SetButton(CmdKlar, true, kLightGreen);
  // The way back stays open while the address is worked on.
  SetButton(CmdExit, true, color::kLightYellow);
  // Has to be cleared before the focus is set, or CmdKlar_GotFocus returns early and neither opens
  // the other buttons nor sets noteNumber_.
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  // Qt sends no focus event to a widget that already has the focus, so in that case the handler is
  // called by hand to do its setup.
  if (CmdKlar->hasFocus()) CmdKlar_GotFocus();
  else CmdKlar->setFocus();
}

void MASTER::VEK001LA_InitForm() {
  VEK001LA_DisableFields();
  VEK001LA_DisableButtons();
  listIndex_ = 0;
}

void MASTER::VEK001LA_DisableFields() {
  for (QLineEdit* t : Fields()) SetField(t, false, kFieldGrey);
  SetField(CboLadr, false, kFieldGrey);
}

void MASTER::VEK001LA_DisableButtons() {
  for (QPushButton* b : {CmdBlank, CmdKunds, CmdSave2, CmdSudda, CmdSpara, CmdBryt, CmdKlar, CmdExit, CmdUpp, CmdNer})
    SetButton(b, false, kButtonGrey);
}

void MASTER::VEK001LA_OpenFiles(short& status) {
  // The contract head, last, only on the contract side.
  static const ChannelOpenCall opens[] = {SYS_FRTG_Open, YAF_ADRS_Open, QEM_LSHD_Open, YAF_KUND_Open,
                                          YAF_XTRA_Open, QEM_FSHD_Open, QEM_KTHD_Open};
  // The contract head must stay last, since the customer side opens the first six entries and the
  // contract side all seven. A file needed on both sides has to go in before it.
  OpenChannels(std::span(opens).first(side_.contract ? 7 : 6), status);
}

// Order matters here: the head supplies the customer key and the contract number used by the later
// reads. A positive status stops at once and goes back to the caller; otherwise the method ends
// with status 0.
void MASTER::VEK001LA_LoadSpecification(short& status) {
  const QString company = Fit(LinkArea().companyCode, 3);
  // The key is the three-character company code, the letter S and the six-character number. The
  // contract head further down uses the same pattern with K and the contract number.
  BTRSUBIO_Read(company + "S" + specNumber_, kHeadChannel, 1, 1, status);
  if (status > 0) return;
  QEM_LSHD_Unpack();
  VEK001LA_ShowSpecAddress();
  const DeliverySpecHeadRecord& h = QemLshd();
  QString date;
  AUTOMORE_FormatDate(h.registrationDate, date);
  LblDatum->setText(date);
  LblFskod->setText(h.severalNotes);
  LblPfkod->setText(h.certification);
  country_ = h.customerCountry;
  group_ = h.customerGroup;
  identity_ = h.customerIdentity;
  LblKoden->setText(country_);
  LblGrupp->setText(group_);
  LblIdent->setText(identity_);

  YAFLKIXP_ReadCustomerAndExtra(kCustomerChannel, kExtraChannel, country_, group_, identity_, status);
  if (status > 0) return;
  const CustomerRecord& k = YafKund();
  languageCode_ = k.languageCode;
  customerName_ = k.name;
  LblKnamn->setText(k.name);
  Lbl1namn->setText(k.address1);
  Lbl2namn->setText(k.address2);
  LblGnamn->setText(k.streetAddress);
  LblPnamn->setText(k.postalTown);
  // A blank country code of the head takes the customer's once the customer is known.
  DeliverySpecHeadRecord& head = QemLshd();
  if (IsBlank(head.deliveryCountryCode)) head.deliveryCountryCode = k.specCountryCode;
  CheckCustomerLanguage(country_, group_, identity_, languageCode_);
  if (side_.contract) {
    BTRSUBIO_Read(company + "K" + head.contractNumber, kContractChannel, 0, 1, status);
    if (status > 0) return;
    QEM_KTHD_Unpack();
  }
  // For status R the associated customer is read first and then the customer is read again. The
  // name and address labels are already set by then and are not refreshed.
  if (YafKund().status == "R") {
    YAFLKIXP_ReadAssociatedCustomer(kCustomerChannel, status);
    if (status > 0) return;
    YAFLKIXP_RereadCustomer(kCustomerChannel, status);
    if (status > 0) return;
  }
  VEK001LA_ColourFlags();
  status = 0;
}

// Also used by [AvBryt] to undo editing. That works because keyed text stays in the fields and
// reaches the head record only in VEK001LA_CollectSpecAddress.
void MASTER::VEK001LA_ShowSpecAddress() {
  DeliverySpecHeadRecord& h = QemLshd();
  if (IsBlank(h.deliveryCountryCode)) h.deliveryCountryCode = YafKund().specCountryCode;
  FillFields({h.deliveryName, h.deliveryLine1, h.deliveryLine2, h.deliveryLine3, h.deliveryLine4,
              h.deliveryCountry});
}

// Changes the fields only; the registered address becomes the specification's when the user goes
// on with CmdKlar.
void MASTER::VEK001LA_ShowRegisterAddress() {
  const DeliveryAddressRecord& a = YafAdrs();
  FillFields({a.name, a.extraLine1, a.extraLine2, a.street, a.postalTown, a.country});
}

// Each check leaves its colours in the shared frame state, so they must be applied to the label
// before the next check replaces them.
void MASTER::VEK001LA_ColourFlags() {
  short ignored = 0;
  QString notes = LblFskod->text();
  TESTNEJA_CheckYesNo(notes, ignored);
  SetForeColor(LblFskod, Frame().answerForeColor);
  SetBackColor(LblFskod, Frame().answerBackColor);
  QString certification = LblPfkod->text();
  TESTCKOD_CheckCode(certification, ignored);
  SetForeColor(LblPfkod, Frame().answerForeColor);
  SetBackColor(LblPfkod, Frame().answerBackColor);
}

// ---- the address fields ----

void MASTER::Field_GotFocus(int field) {
  if (Locked()) return;
  QLineEdit* t = Fields()[size_t(field)];
  SetStatus(U(kFieldRules[field].prompt));
  // Padding is trimmed off on entry. Field_LostFocus fills the text out to full width, and without
  // the trim the key filter would see a full field and refuse every character.
  workText_ = field == 0 ? UpperCase(t->text()) : t->text();
  int length = 0;
  SPARTBLT_TrimRight(workText_, length);
  SetLocked(t, workText_);
  SetBackColor(t, kFocusYellow);
}

// Reached both by Enter and by filling a field. The next field is enabled before it gets the
// focus, because Qt gives no focus to a disabled widget; after the country, field 5, the turn goes
// to CmdKlar.
void MASTER::OpenNext(int field) {
  if (field == 5) {
    SetButton(CmdKlar, true, kLightGreen);
    CmdKlar->setFocus();
    return;
  }
  QLineEdit* next = Fields()[size_t(field + 1)];
  SetField(next, true, color::kWhite);
  next->setFocus();
}

void MASTER::Field_Change(int field) {
  if (Locked()) return;
  // Tests for exactly the width, so the 25th character in the street field moves on to the post
  // field. Texts set by the program never get this far, as the lock is on then.
  if (Fields()[size_t(field)]->text().size() == kFieldRules[field].width) OpenNext(field);
}

void MASTER::Field_KeyPress(int field, int keyAscii) {
  if (keyAscii == 13) OpenNext(field);
}

void MASTER::Field_LostFocus(int field) {
  if (Locked()) return;
  QLineEdit* t = Fields()[size_t(field)];
  const int width = kFieldRules[field].width;
  workText_ = t->text();
  bool pad = true;
  // Name, post and country are stored in capitals. The second extra line and the street go through
  // the name routine, which depends on the customer's country; the first extra line is only
  // padded.
  if (field == 0 || field == 4 || field == 5) {
    workText_ = UpperCase(workText_);
  } else if (field == 2 || field == 3) {
    if (workText_.isEmpty()) {
      workText_ = QString(width, QChar(' '));
      // An empty text is already replaced by a full width of blanks, so both the name routine and
      // the padding are skipped.
      pad = false;
    } else {
      QString result;
      SPARNAMN_PadNameField(workText_, country_, result);
      workText_ = result;
    }
  }
  if (pad) SPARTBLT_PadRightBlanks(workText_, width);
  SetLocked(t, workText_);
  SetBackColor(t, color::kWhite);
}

// ---- buttons ----

void MASTER::CmdKlar_GotFocus() {
  if (Locked()) return;
  SetStatus(U("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
  SetField(TxtNamn, true, color::kWhite);
  // Decides whether CmdKlar_Click also updates the note head: "N" for several notes gives "00",
  // anything else gives an empty number and only the specification is saved. It is set on focus,
  // so the focus must reach this button before the click.
  noteNumber_ = QemLshd().severalNotes == "N" ? "00" : QString();
  SetButton(CmdBlank, true, kLightRed);
  SetButton(CmdKunds, true, kLightGreen);
  SetButton(CmdSave2, true, kLightGreen);
}

void MASTER::CmdBlank_GotFocus() {
  if (Locked()) return;
  SetStatus(U("Tryck [BLANKA] för BLANKSTÄLL den VISADE aktuella LEVERANS-adressen!"));
  SetField(TxtNamn, true, color::kWhite);
}

void MASTER::CmdBlank_Click() {
  SetButton(CmdBryt, true, kLightRed);
  // CmdKlar is closed as well, so a blanked address cannot be sent on at once. OpenNext opens it
  // again when the user has passed the country field.
  for (QPushButton* b : {CmdBlank, CmdKunds, CmdSave2, CmdKlar}) SetButton(b, false, kButtonGrey);
  // The lock covers both the clearing and the disabling, since a field losing the focus by being
  // disabled would otherwise run its padding.
  Frame().focusTextLock = 1;
  for (QLineEdit* t : Fields()) {
    SetField(t, false, kFieldGrey);
    t->clear();
  }
  // Only the name is opened; OpenNext opens the others one at a time as the user moves down.
  SetField(TxtNamn, true, color::kWhite);
  Frame().focusTextLock = 0;
  TxtNamn->setFocus();
}

// Shared by [Kundens] and [Kontrakt]. Unlike blanking, it opens all six fields and CmdKlar,
// because the address is complete and may be accepted or adjusted in any field.
void MASTER::CopyAddress(const std::array<QString, 6>& texts) {
  SetButton(CmdBryt, true, kLightRed);
  for (QPushButton* b : {CmdBlank, CmdKunds, CmdSave2, CmdKlar}) SetButton(b, false, kButtonGrey);
  Frame().focusTextLock = 1;
  for (QLineEdit* t : Fields()) SetField(t, false, kFieldGrey);
  FillFields(texts);
  for (QLineEdit* t : Fields()) SetField(t, true, color::kWhite);
  SetButton(CmdKlar, true, kLightGreen);
  // Released before the focus moves, so that CmdKlar_GotFocus runs and opens the buttons that were
  // disabled above.
  Frame().focusTextLock = 0;
  CmdKlar->setFocus();
}

void MASTER::CmdKunds_GotFocus() {
  if (Locked()) return;
  SetStatus(U("Tryck [KUNDENS] för KOPIERA aktuella KUNDEN till LEVERANS-adressen!"));
}

void MASTER::CmdKunds_Click() {
  // Copies from the shared customer record as it stands at the click, not from the labels. The
  // country comes as a name, which may be longer than the 15 characters the user can key.
  const CustomerRecord& k = YafKund();
  CopyAddress({k.name, k.address1, k.address2, k.streetAddress, k.postalTown, k.countryName});
}

void MASTER::CmdSave2_GotFocus() {
  if (Locked()) return;
  SetStatus(U("Tryck [KONTRAKT] för KOPIERA aktuella KONTRAKTETS gällande LEVERANS-adressen!"));
}

void MASTER::CmdSave2_Click() {
  // Uses the contract head read by VEK001LA_LoadSpecification, which happens on the contract side
  // only, like the button itself.
  const ContractHeadRecord& c = QemKthd();
  CopyAddress({c.deliveryName, c.deliveryLine1, c.deliveryLine2, c.deliveryGoodsAddress, c.deliveryPostTown,
               c.deliveryCountry});
}

void MASTER::CmdBryt_GotFocus() {
  if (Locked()) return;
  GOTFOCUS_ShowAbortHint("NAMN");
}

void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  // Put back under the lock, like every other fill: a full-width text must not jump fields.
  VEK001LA_ShowSpecAddress();
  SetField(TxtNamn, true, color::kWhite);
  TxtNamn->setFocus();
}

void MASTER::Step(int direction) {
  SetButton(CmdSudda, false, kButtonGrey);
  // The first press only shows the entry at the current index; later ones move. With three
  // addresses, listHigh_ is 2 and four forward presses from index 0 show 0, 1, 2 and 2, as the
  // clamp stops at the ends instead of wrapping.
  if (browsing_) listIndex_ += direction;
  browsing_ = true;
  listIndex_ = std::clamp(listIndex_, 0, listHigh_);
  VEK001LA_ShowListEntry(listIndex_);
}

// VEK001LA steps forward with [Upp], VEK002LA with [Ner].
void MASTER::CmdUpp_Click() { Step(side_.contract ? -1 : 1); }
void MASTER::CmdNer_Click() { Step(side_.contract ? 1 : -1); }

void MASTER::VEK001LA_ShowListEntry(int index) {
  CboLadr->setCurrentIndex(index);
  FrameState& f = Frame();
  // The earlier lock value is put back rather than a plain 0, so a caller that already holds the
  // lock keeps it.
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  CboLadr->setEditText(UpperCase(CboLadr->currentText()));
  f.focusTextLock = lock;
  SetButton(CmdSpara, true, kLightGreen);
  CmdSpara->setFocus();
}

void MASTER::CmdSpara_Click() {
  SetButton(CmdSudda, false, kButtonGrey);
  SetButton(CmdSpara, false, kButtonGrey);
  VEK001LA_TakeChosenAddress();
}

void MASTER::CmdSudda_Click() {
  Frame().focusTextLock = 1;
  CboLadr->setEditText(QString());
  Frame().focusTextLock = 0;
  SetButton(CmdSudda, false, kButtonGrey);
  SetButton(CmdSpara, false, kButtonGrey);
  SetField(TxtNamn, true, color::kWhite);
  TxtNamn->setFocus();
}

void MASTER::VEK001LA_TakeChosenAddress() {
  SetField(CboLadr, false, kFieldGrey);
  Frame().focusTextLock = 1;
  // Capitals are used for the lookup whether the text was stepped to or keyed by hand.
  const QString chosen = UpperCase(CboLadr->currentText());
  short status = 0;
  YAFLAKLA_ReadAddress(kAddressChannel, 0, country_, group_, identity_, chosen, status);
  SetField(CboLadr, true, color::kWhite);
  // On success the fields are filled and the user can go straight on. On any other status the
  // address fields stay as they were and the focus returns to the list for another choice. The
  // lock is released first in both branches, so the focus handlers respond.
  if (status == 0) {
    VEK001LA_ShowRegisterAddress();
    SetButton(CmdKlar, true, kLightGreen);
    Frame().focusTextLock = 0;
    CmdKlar->setFocus();
  } else {
    Frame().focusTextLock = 0;
    CboLadr->setFocus();
  }
}

// ---- saving ----

void MASTER::VEK001LA_CollectSpecAddress() {
  DeliverySpecHeadRecord& h = QemLshd();
  h.deliveryName = TxtNamn->text();
  h.deliveryLine1 = TxtExt1->text();
  h.deliveryLine2 = TxtExt2->text();
  h.deliveryLine3 = TxtGata->text();
  h.deliveryLine4 = TxtPost->text();
  h.deliveryCountry = TxtLand->text();
  h.userSignature = LinkArea().userSignature;
  h.changeDate = Frame().dateDigits;
}

// Packs the whole head record as read at the start, with only the address and the stamp replaced,
// so the fields not shown on the form are written back with it.
void MASTER::VEK001LA_SaveSpecAddress(short& status) {
  const QString key = Fit(LinkArea().companyCode, 3) + "S" + specNumber_;
  VEK001LA_CollectSpecAddress();
  QEM_LSHD_Pack();
  BTRSUBIO_Write(key, kHeadChannel, 2, 1, status);
  if (status != 1) QEM_LSHD_Unpack();
}

// Copies from the head record, not from the form, so it relies on VEK001LA_CollectSpecAddress
// having run; CmdKlar_Click keeps that order.
void MASTER::VEK001LA_CopyToNoteHead() {
  const DeliverySpecHeadRecord& h = QemLshd();
  DeliveryNoteHeadRecord& n = QemFshd();
  n.deliveryName = h.deliveryName;
  n.deliveryLine1 = h.deliveryLine1;
  n.deliveryLine2 = h.deliveryLine2;
  n.deliveryLine3 = h.deliveryLine3;
  n.deliveryLine4 = h.deliveryLine4;
  n.deliveryCountry = h.deliveryCountry;
  n.userSignature = h.userSignature;
  n.changeDate = h.changeDate;
}

void MASTER::VEK001LA_SaveNoteAddress(short& status) {
  // The note head's key is the specification's key with "00" added: 3 + 1 + 6 + 2 = 12 characters.
  const QString key = Fit(LinkArea().companyCode, 3) + "S" + specNumber_ + "00";
  BTRSUBIO_Read(key, kNoteChannel, 1, 1, status);
  // Every positive read status is reported as 1, and nothing is written when the note head could
  // not be read.
  if (status >= 1) {
    status = 1;
    return;
  }
  // The note head is read and unpacked just before the copy, so the fields outside the address and
  // the stamp keep their stored values.
  QEM_FSHD_Unpack();
  VEK001LA_CopyToNoteHead();
  QEM_FSHD_Pack();
  BTRSUBIO_Write(key, kNoteChannel, 2, 1, status);
  if (status == 0) QEM_FSHD_Unpack();
}

void MASTER::CmdKlar_Click() {
  AUTOLOAD_BeginBusy();
  VEK001LA_DisableButtons();
  short status = 0;
  VEK001LA_SaveSpecAddress(status);
  // A failed save ends the busy state and stays on the form; the next program starts only when
  // every needed write gave status 0. If the note head fails, the specification head has already
  // been written.
  if (status != 0) return AUTOLOAD_EndBusy();
  if (noteNumber_ == "00") {
    VEK001LA_SaveNoteAddress(status);
    if (status != 0) return AUTOLOAD_EndBusy();
  }
  HandOver(side_.nextProgram);
}

void MASTER::CmdExit_GotFocus() {
  if (Locked()) return;
  GOTFOCUS_ShowReturnHint("SPECIFIKATION");
}

// Leaves without collecting or writing the fields, so unsaved changes are dropped. Form_Load also
// comes here when the start fails.
void MASTER::CmdExit_Click() {
  VEK001LA_DisableButtons();
  // Set so that focus moves during the closing do not run the field and button handlers. It is not
  // cleared here; Form_Load sets it to 0 when the form starts.
  Frame().focusTextLock = 1;
  HandOver(side_.returnProgram);
}

void MASTER::HandOver(const QString& program) {
  LinkAreaRecord& r = LinkArea();
  r.parameter = Fit(r.parameter, 60);  // on as received
  // The contract side passes the extra parameter on untouched; the customer side empties it before
  // the next program starts.
  if (!side_.contract) r.extraParameter.clear();
  r.programToStart = program;
  r.systemCode = "VEK";
  BTRWRARD_CloseAll();  // also lets go of the specification head
  // The files are closed before the other program is started, and the start's status decides how
  // AUTOLOAD_EndAfterStart finishes this one.
  short status = 0;
  PROGLOAD_StartProgram(status);
  AUTOLOAD_EndAfterStart(status);
}

}  // namespace vek::VEK001LA
