/*
 * Lets the user pick, create, change or delete one delivery note of a specification and stores its
 * terms, mode, Incoterm, goods requirement and identity in the note head. The load takes the
 * specification number from the hand-over area, shows the specification's values as a starting
 * point and puts the focus on the note number. One check then decides between reading a stored
 * note and creating a new one; it sets writeKind_, which the save on [Nästa] relies on. Steps are
 * chained by focus: a control's GotFocus handler opens the buttons for its step. inputMode_ tells
 * pad, arrows and [Klart] which field they serve, and focusTextLock at 1 silences the focus and
 * change handlers.
 */
#include "programs/VEK00105/MASTER.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QTimer>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/ChannelOpen.h"
#include "frame/Colors.h"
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
#include "frame/TESTNEJA.h"
#include "frame/TESTNMMR.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/ADDANMMR.h"
#include "shared/ContractChain.h"
#include "shared/DeliveryDetails.h"
#include "shared/FILDATAT.h"
#include "shared/LANDSFIL.h"
#include "shared/MOFITERM.h"
#include "shared/MOFLEVER.h"
#include "shared/PackageReturn.h"
#include "shared/QUESTION.h"
#include "records/QEM/QEMBLSPI.h"
#include "shared/TouchForm.h"

namespace vek::VEK00105 {

using touch::MakeButton;
using touch::MakeField;
using touch::MakeLabel;
using touch::MakeList;
using touch::MakeText;
using touch::SetButton;
using touch::SetField;
using touch::SetStatus;

namespace {

// These colours keep red in the lowest byte, as kRed shows: kSalmon 0x8080FF is red 255, green
// 128, blue 128. An ordinary RRGGBB value pasted in here would come out with red and blue swapped.
constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kSalmon = 0x8080FF;
constexpr quint32 kPaleBlueGrey = 0xEBEDCD;
constexpr quint32 kPadGrey = 0xE0E0E0;
constexpr quint32 kFieldGrey = 0xD3D3D3;
constexpr quint32 kRed = 0x0000FF;
// Answers compared with Question().answer; they equal the Yes and No results of a Windows message
// box.
constexpr short kYes = 6;
constexpr short kNo = 7;

// Literals with å, ä or ö go through here because their bytes must be read as UTF-8, so the source
// has to stay saved in that encoding.
QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Turns the build's name into its settings. A name other than "VEK00203" gives the customer side,
// so a misspelt contract name does not fail but runs as VEK00105.
Side SideOf(const QString& programName) {
  Side s;
  s.contract = programName == "VEK00203";
  s.programName = s.contract ? "VEK00203" : "VEK00105";
  s.returnProgram = s.contract ? "VEK00202" : "VEK00104";
  s.nextProgram = s.contract ? "VEK00204" : "VEK00106";
  // The channel numbers must agree with the tables in VEK00105_OpenFiles. The contract side has
  // its contract and call-off files on 4 and 5, which moves the five shared files up by two: the
  // note heads lie on 6 for customers and on 8 for contracts.
  s.customerChannel = s.contract ? 6 : 4;
  s.extraChannel = s.contract ? 7 : 5;
  s.noteChannel = s.contract ? 8 : 6;
  s.positionChannel = s.contract ? 9 : 7;
  s.indexChannel = s.contract ? 10 : 8;
  return s;
}

Side BuildSide() { return SideOf(VEK_PROGRAM); }

// Creates the controls of both sides in both builds and then hides the band that does not apply,
// so shared code may write to a label such as LblVecka without asking for the side. The base class
// gets its name from the parameter, since side_ is not yet initialised when the base is built.
MASTER::MASTER(const Side& side) : MainForm(side.programName, 12000, 9300), side_(side) {
  MakeDeliveryTitle(this, " Registrera LeveransUppgifter!", RubText, CmdInfo, LblFtgid, LblFnamn);
  MakeLabel(this, nullptr, "Specifikation:", 6000, 600, 1500);
  LblSnmmr = MakeField(this, "LblSnmmr", 7500, 600, 900);
  MakeLabel(this, nullptr, "Datum:", 8600, 600, 800);
  LblDatum = MakeField(this, "LblDatum", 9400, 600, 1300);
  MakeDeliveryCustomerRows(this, LblKoden, LblGrupp, LblIdent, LblKnamn);

  // The address rows of VEK00105 and the contract rows of VEK00203 share one band.
  QList<QWidget*> contractRow, customerRow;
  customerRow = MakeDeliveryAddressRows(this, LblGnamn, LblPnamn);
  contractRow = MakeDeliveryCallOffRow(this, LblKtnmr, LblArnmr, LblAvrop);
  contractRow << MakeLabel(this, nullptr, "Arbetsnamn:", 120, 2250, 1300);
  LblAnamn = MakeField(this, "LblAnamn", 1450, 2250, 2400);
  contractRow << LblAnamn << MakeLabel(this, nullptr, "Vecka:", 4000, 2250, 800);
  LblVecka = MakeField(this, "LblVecka", 4800, 2250, 600);
  contractRow << LblVecka;
  // Both rows occupy the same place on the form, so exactly one of them may be visible.
  for (QWidget* w : contractRow) w->setVisible(side_.contract);
  for (QWidget* w : customerRow) w->setVisible(!side_.contract);

  MakeLabel(this, nullptr, U("Följesedel:"), 120, 2800, 1400, 450);
  TxtNmmr = MakeText(this, "TxtNmmr", 2, 1550, 2780, 700);
  TxtNmmr->setFont(QFont("Courier New", 18, QFont::Bold));
  MakeLabel(this, nullptr, U("Välj:"), 2400, 2800, 600, 450);
  CboNmmr = MakeList(this, "CboNmmr", 3000, 2780, 2200);
  LblIndex = MakeField(this, "LblIndex", 5300, 2800, 500);
  CmdUpp = MakeButton(this, "CmdUpp", QString(), 6000, 2780, 600, 480);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 6650, 2780, 600, 480);
  CmdNer->setIcon(ArrowIcon(false));
  MakeLabel(this, nullptr, U("Tryck [0] till [9] för FöljesedelsNummer!"), 120, 3300, 5000);

  MakeLabel(this, nullptr, "Leveransvillkor:", 120, 3800, 1800);
  CboVill = MakeList(this, "CboVill", 2000, 3760, 3600);
  MakeLabel(this, nullptr, U("Leveranssätt:"), 120, 4300, 1800);
  CboSatt = MakeList(this, "CboSatt", 2000, 4260, 3600);
  MakeLabel(this, nullptr, "Incoterm:", 120, 4800, 1800);
  CboTerm = MakeList(this, "CboTerm", 2000, 4760, 3600);
  MakeLabel(this, nullptr, "Godskrav:", 120, 5300, 1800);
  TxtGkrav = MakeText(this, "TxtGkrav", 1, 2000, 5260, 450);
  TxtGtext = MakeText(this, "TxtGtext", 41, 2500, 5260, 6030);
  TxtLevid = MakeText(this, "TxtLevid", 25, 2000, 5760, 3690);
  // The identity is shown here and saved from here but cannot be typed; [Märkning] opens the form
  // for it.
  TxtLevid->setReadOnly(true);
  MakeLabel(this, nullptr, U("Tryck [1] till [9] för gällande GodsKrav!"), 120, 6250, 4200);
  MakeLabel(this, nullptr, U("Tryck [N] för inget gällande GodsKrav!"), 4400, 6250, 4200);

  CreateNumberPad(8700, 3400, 700);
  for (int i = 0; i < 10; ++i) {
    CmdNmr[i]->setText(QString("[%1]").arg(i));
    // The index is captured by value, so each button keeps its own digit after the loop has ended.
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 9400, 5500, 1400, 700);
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa", 10400, 2700, 1300, 700);
  CmdNkod = MakeButton(this, "CmdNkod", "Nej", 5800, 5680, 900, 420);

  CmdProg = MakeButton(this, "CmdProg", U("Märkning"), 120, 6700, 1500, 660);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 1700, 6700, 1500, 660);
  CmdBort = MakeButton(this, "CmdBort", "TaBort", 3280, 6700, 1500, 660);
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 4860, 6700, 1500, 660);
  CmdExit->setText(U("ÅTER"));
  SetTwipsGeometry(CmdExit, 6440, 6700, 1500, 660);
  // The idle timer belongs to the contract side alone, which is why each use of TidVisa in this
  // class stands behind side_.contract. New code that touches it needs the same test.
  if (side_.contract) CreateIdleTimer(3000, 7600);

  // textChanged also fires when the program sets the text, so writes from code go through
  // SetLocked or happen with focusTextLock at 1. Otherwise the second digit would start the number
  // check in the middle of another step.
  connect(TxtNmmr, &QLineEdit::textChanged, this, [this] { TxtNmmr_Change(); });
  // textEdited reports typing only. Picking an entry from the drop-down does not raise it, so a
  // picked note is accepted with [ENTER] in CboNmmr_KeyPress.
  connect(CboNmmr->lineEdit(), &QLineEdit::textEdited, this, [this] { CboNmmr_Change(); });
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdNkod, &QPushButton::clicked, this, [this] { CmdNkod_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdProg, &QPushButton::clicked, this, [this] { CmdProg_Click(); });
  connect(CmdBort, &QPushButton::clicked, this, [this] { CmdBort_Click(); });
  OnKeyPress(TxtNmmr, [this](QKeyEvent& key) { return TxtNmmr_KeyPress(key.key()); });
  OnKeyPress(CboNmmr, [this](QKeyEvent& key) { return CboNmmr_KeyPress(key.key()); });
  OnGotFocus(TxtNmmr, [this] { TxtNmmr_GotFocus(); });
  OnGotFocus(CboNmmr, [this] { CboNmmr_GotFocus(); });
  OnGotFocus(CboVill, [this] { CboVill_GotFocus(); });
  OnGotFocus(CboSatt, [this] { CboSatt_GotFocus(); });
  OnGotFocus(CboTerm, [this] { CboTerm_GotFocus(); });
  OnGotFocus(TxtGkrav, [this] { TxtGkrav_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdProg, [this] { CmdProg_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnGotFocus(CmdBort, [this] { CmdBort_GotFocus(); });
  OnLostFocus(TxtNmmr, [this] { TxtNmmr_LostFocus(); });
  OnLostFocus(CboNmmr, [this] { CboNmmr_LostFocus(); });
  OnLostFocus(CboVill, [this] { CodeList_LostFocus(CboVill); });
  OnLostFocus(CboSatt, [this] { CodeList_LostFocus(CboSatt); });
  OnLostFocus(CboTerm, [this] { CodeList_LostFocus(CboTerm); });
}

void MASTER::Focus(QWidget* control) { ActivateAndFocusOn(control); }

void MASTER::SetLocked(QLineEdit* field, const QString& text) { touch::SetTextLocked(field, text); }

void MASTER::SetListText(QComboBox* list, const QString& text) { touch::SetBoxTextLocked(list, text); }

// Builds the 12-character key of a note head: company code (3), "S", specification (6), note (2).
// Company "001", specification "012345" and note "02" give "001S01234502". The fixed widths
// matter, because the list and the deletion compare the beginnings of keys.
QString MASTER::NoteKey(const QString& note) const {
  return Fit(LinkArea().companyCode, 3) + "S" + Fit(specNumber_, 6) + Fit(note, 2);
}

// Gives the number after the highest listed note, "07" leading to "08". It depends on highestNote_
// from the latest VEK00105_FillNoteList, and the caller takes "00" as the sign that no number is
// left.
QString MASTER::NextNoteNumber() const {
  QString next = highestNote_;
  ADDANMMR_AddToNumberString(next, 2, 1);
  return next;
}

// ---- start ----

void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00105_ResetForm();
  short status = 0;
  // Each step runs only if the ones before it gave status 0. A failure leaves through
  // CmdExit_Click, which starts the return program instead of showing a half-loaded form.
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00105_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status != 0) return CmdExit_Click();

  // The parameter holds the specification number in its first six characters. On the contract side
  // the note number follows in the next two; the customer side starts with two blanks instead.
  const QString parameter = Fit(LinkArea().parameter, 60);
  specNumber_ = parameter.mid(0, 6);
  LblSnmmr->setText(specNumber_);
  noteNumber_ = side_.contract ? parameter.mid(6, 2) : QString("  ");

  LANDSFIL_ReadLanguages(status);
  if (status == 1) return CmdExit_Click();
  // Only status 1 from the language read stops the program. Any other value is cleared here, so
  // that it is not taken for a failure of the specification.
  status = 0;
  // Must come before the terms and modes are filled, because it finds the customer whose language_
  // they are fetched in.
  VEK00105_LoadSpecification(status);
  if (status != 0) return CmdExit_Click();
  int count = 0;
  MOFITERM_FillIncotermList(kCodeChannel, count);
  if (count == 0) return CmdExit_Click();
  MOFLEVER_FillTermsAndModes(kCodeChannel, language_);
  // count is reused: until here it held the number of Incoterms, from here on the number of notes.
  VEK00105_FillNoteList(count);
  noteListSizeLessOne_ = count - 1;

  SetField(TxtNmmr, true, color::kWhite);
  // The lock has to be released before the focus moves, or TxtNmmr_GotFocus would return at once
  // and leave the pad shut. The window is activated first because Qt delivers focus to a control
  // only in an active window.
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  Focus(TxtNmmr);
}

void MASTER::VEK00105_OpenFiles(short& status) {
  // Pairs each channel number with the routine that opens its file. A changed number must also be
  // changed in SideOf or in the channel constants, since reads and writes address files by number
  // alone.
  static const ChannelFile customerSide[] = {{1, SYS_FRTG_Open},  {2, MOF_DATA_Open}, {3, QEM_LSHD_Open},
                                             {4, YAF_KUND_Open},  {5, YAF_XTRA_Open}, {6, QEM_FSHD_Open},
                                             {7, QEM_LSPD_Open},  {8, QEM_LSPI_Open}, {11, WUT_PSML_Open},
                                             {12, WUT_PSFL_Open}, {13, WUT_PSHL_Open}};
  // Beside the contract and call-off files this side opens channel 14, the sums that the deletion
  // of a note posts to.
  static const ChannelFile contractSide[] = {
      {1, SYS_FRTG_Open},  {2, MOF_DATA_Open},  {3, QEM_LSHD_Open},  {4, QEM_KTHD_Open}, {5, QEM_ARHD_Open},
      {6, YAF_KUND_Open},  {7, YAF_XTRA_Open},  {8, QEM_FSHD_Open},  {9, QEM_LSPD_Open}, {10, QEM_LSPI_Open},
      {11, WUT_PSML_Open}, {12, WUT_PSFL_Open}, {13, WUT_PSHL_Open}, {14, QEM_LSSP_Open}};
  if (side_.contract) OpenChannels(contractSide, status);
  else OpenChannels(customerSide, status);
}

// Reads the specification head, then the customer and, for a contract, the call-off behind it, and
// keeps what later steps need: split_, the contract numbers and the customer's language. A status
// other than 0 ends it before any details are shown.
void MASTER::VEK00105_LoadSpecification(short& status) {
  ReadSpecHeadShowingDate(specNumber_, kHeadChannel, LblDatum, status);
  if (status != 0) return;
  const DeliverySpecHeadRecord& h = QemLshd();
  split_ = h.severalNotes;
  if (side_.contract) {
    contractNumber_ = h.contractNumber;
    callOffNumber_ = h.callOffNumber;
    LblKtnmr->setText(contractNumber_);
    LblArnmr->setText(callOffNumber_);
  }
  // The contract side passes null for LblGnamn and LblPnamn, as its address rows are hidden.
  ShowSpecParties(h, side_.contract, kContractChannel, kCallOffChannel, {LblAnamn, LblAvrop, LblArnmr, LblVecka},
                  {side_.customerChannel, side_.extraChannel, LblKoden, LblGrupp, LblIdent, LblKnamn,
                   side_.contract ? nullptr : LblGnamn, side_.contract ? nullptr : LblPnamn},
                  {country_, group_, identity_, customerName_, language_}, status);
  if (status != 0) return;
  CheckCustomerLanguage(country_, group_, identity_, language_);
  // The head's values act as defaults for a new note. When a stored note is read later,
  // VEK00105_ShowNoteDetails replaces them on the same fields.
  VEK00105_ShowSpecificationDetails();
}

// Shared by the specification head and the note head. The texts are set before the Accept calls
// because those take the code from the first character in the box; a blank code is not looked up.
void MASTER::ShowDetails(const QString& term, const QString& mode, const QString& incoterm, const QString& goods,
                         const QString& goodsText, const QString& identity) {
  SetListText(CboVill, term);
  SetListText(CboSatt, mode);
  SetListText(CboTerm, incoterm);
  if (!IsBlank(term)) AcceptDeliveryTerm();
  if (!IsBlank(mode)) AcceptDeliveryMode();
  if (!IsBlank(incoterm)) AcceptIncoterm();
  SetLocked(TxtGkrav, goods);
  SetLocked(TxtGtext, goodsText);
  SetLocked(TxtLevid, identity);
}

void MASTER::VEK00105_ShowSpecificationDetails() {
  const DeliverySpecHeadRecord& h = QemLshd();
  ShowDetails(h.deliveryTermsCode, h.deliveryModeCode, h.incotermsCode, h.goodsRequirementCode,
              h.goodsRequirementText, h.deliveryIdentity);
}

// Expects the note to be in the shared record already, so QEM_FSHD_Unpack has to run first.
void MASTER::VEK00105_ShowNoteDetails() {
  const DeliveryNoteHeadRecord& n = QemFshd();
  ShowDetails(n.deliveryTermsCode, n.deliveryModeCode, n.incotermsCode, n.goodsRequirementCode,
              n.goodsRequirementText, n.deliveryIdentity);
}

// Rebuilds the drop-down from the stored notes and finds highestNote_ on the way. Without notes
// the count is 0 and highestNote_ stays empty.
void MASTER::VEK00105_FillNoteList(int& count) {
  SetField(CboNmmr, false, kFieldGrey);
  {
    FrameState& f = Frame();
    // The former lock value is put back instead of 0, since callers arrive both with the lock set
    // and without it.
    const short lock = f.focusTextLock;
    f.focusTextLock = 1;
    CboNmmr->clear();
    f.focusTextLock = lock;
  }
  highestNote_.clear();
  count = 0;
  // Ten characters cover company, "S" and specification without the note. With two blanks added,
  // the search starts ahead of note "00".
  const QString prefix = NoteKey(QString()).left(10);
  QString key = prefix + "  ";
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, side_.noteChannel, 1, result);
    if (result != 0) break;
    const QString found = CallBlock().key;
    // The first key with another beginning belongs to another specification and ends the list.
    if (!found.startsWith(prefix)) break;
    // Has to move on before the test that skips a record; otherwise a skipped note would be read
    // again without end.
    key = found;
    QEM_FSHD_Unpack();
    const DeliveryNoteHeadRecord& n = QemFshd();
    // Notes for production order deliveries stay out of the list, the count and highestNote_
    // alike.
    if (n.productionOrderDelivery == "J") continue;
    // The last kept note counts as the highest, which holds because the records are read in
    // ascending key order.
    highestNote_ = n.noteNumber;
    FrameState& f = Frame();
    const short lock = f.focusTextLock;
    f.focusTextLock = 1;
    CboNmmr->addItem(n.noteNumber + " " + n.registrationDate);
    CboNmmr->setEditText(QString());
    f.focusTextLock = lock;
    ++count;
  }
  LblIndex->setText(QString::number(count));
}

// ---- form states ----

void MASTER::VEK00105_ResetForm() {
  if (side_.contract) TidVisa->setInterval(1000);
  SetField(CboNmmr, false, kFieldGrey);
  SetField(TxtNmmr, false, kFieldGrey);
  SetButton(CmdKlar, false, color::kGrey);
  // On the contract side VEK00105_LockDetailFields shuts [AvBryt] itself; on the customer side it
  // leaves the button alone, so the reset does it here.
  if (!side_.contract) SetButton(CmdBryt, false, color::kGrey);
  VEK00105_LockDetailFields();
  for (QComboBox* list : {CboVill, CboSatt, CboTerm}) {
    FrameState& f = Frame();
    const short lock = f.focusTextLock;
    f.focusTextLock = 1;
    list->clear();
    list->setEditText(QString());
    f.focusTextLock = lock;
  }
  inputMode_ = 0;
}

// Shuts the detail fields, the pad and the buttons around them while keeping their contents;
// filled lists turn light yellow so they still read as data. [Nästa] and [ÅTER] are left as they
// are, and so is [AvBryt] on the customer side, so callers set those themselves.
void MASTER::VEK00105_LockDetailFields() {
  SetButton(CmdProg, false, color::kGrey);
  for (QComboBox* list : {CboVill, CboSatt, CboTerm}) {
    SetField(list, false, kFieldGrey);
    if (!IsBlank(list->currentText())) SetBackColor(list, color::kLightYellow);
  }
  TxtGkrav->setEnabled(false);
  if (IsBlank(TxtGkrav->text())) SetBackColor(TxtGkrav, kFieldGrey);
  SetField(TxtGtext, false, kFieldGrey);
  if (IsBlank(TxtGtext->text())) SetBackColor(TxtGtext, color::kLightYellow);
  for (QPushButton* b : CmdNmr) SetButton(b, false, color::kGrey);
  for (QPushButton* b : {CmdSudda, CmdSpara, CmdUpp, CmdNer, CmdNkod, CmdBort}) SetButton(b, false, color::kGrey);
  if (side_.contract) {
    SetButton(CmdBryt, false, color::kGrey);
    TidVisa->stop();
  }
}

// ---- the note number ----

void MASTER::TxtNmmr_GotFocus() {
  FrameState& f = Frame();
  // A lock of 1 means that the program moved the focus itself in the middle of a step. The other
  // handlers start with the same test.
  if (f.focusTextLock == 1) return;
  if (split_ == "N") {
    // An unsplit specification has one note, "00": it is checked at once.
    VEK00105_LockDetailFields();
    inputMode_ = 0;
    SetLocked(TxtNmmr, "00");
    VEK00105_CheckOrAllocateNoteNumber();
    return;
  }
  SetStatus(U("Tryck [ENTER] för TILLDELNING av FÖLJESEDELS-nummer!"));
  VEK00105_LockDetailFields();
  inputMode_ = 0;
  SetButton(CmdSpara, true, kLightGreen);
  // Prepared for [Klart]: pressed with an empty field or zeros, it takes noteNumber_, which is
  // then the next free number.
  if (split_ == "J") noteNumber_ = NextNoteNumber();
  for (QPushButton* b : CmdNmr) SetButton(b, true, kPadGrey);
  SetLocked(TxtNmmr, QString());
  SetListText(CboNmmr, QString());
  if (side_.contract) f.idleCounter = 0;
  listIndex_ = 0;
  stepped_ = false;
  // The value is one less than the number of notes, so list and arrows open from two notes on: two
  // notes give 1, a single note gives 0.
  if (noteListSizeLessOne_ > 0) {
    SetField(CboNmmr, true, color::kWhite);
    SetButton(CmdUpp, true, kPadGrey);
    SetButton(CmdNer, true, kPadGrey);
  }
  SetButton(CmdExit, true, color::kLightYellow);
  if (side_.contract) TidVisa->start();
  SetBackColor(TxtNmmr, kRed);
}

void MASTER::TxtNmmr_Change() {
  if (Frame().focusTextLock == 1) return;
  VEK00105_CheckNoteDigits();
}

// Runs on each change the user makes. Two digits start the check without [ENTER]; a text that
// fails the digit test loses its last character, so "1x" becomes "1".
void MASTER::VEK00105_CheckNoteDigits() {
  const QString text = TxtNmmr->text();
  short status = 0;
  TESTNMMR_CheckDigits(text, status);
  if (status == 0 && text.size() == 2) return VEK00105_CheckOrAllocateNoteNumber();
  if (status == 1) {
    SetLocked(TxtNmmr, text.left(text.size() - 1));
    TxtNmmr->setCursorPosition(TxtNmmr->text().size());
  }
}

bool MASTER::TxtNmmr_KeyPress(int key) {
  if (!IsEnter(key)) return false;
  // On the contract side an empty field takes the prepared number and is checked like a typed one.
  // On the customer side it stays empty and leads to the allocation of the next number.
  if (side_.contract && TxtNmmr->text().isEmpty()) SetLocked(TxtNmmr, noteNumber_);
  VEK00105_CheckOrAllocateNoteNumber();
  return true;
}

void MASTER::TxtNmmr_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  if (TxtNmmr->isEnabled()) SetBackColor(TxtNmmr, color::kWhite);
}

// The single gate for typed, listed, pad-entered and allocated numbers. It ends in one of four
// ways: a stored note on [Nästa], a new note through CreateNote, back to the number field, or only
// [ÅTER] for an unsplit specification. The entry controls are shut first so that nothing can be
// changed while a question is open.
void MASTER::VEK00105_CheckOrAllocateNoteNumber() {
  FrameState& f = Frame();
  f.focusTextLock = 1;
  SetField(TxtNmmr, false, kFieldGrey);
  SetField(CboNmmr, false, kFieldGrey);
  for (QPushButton* b : {CmdExit, CmdUpp, CmdNer}) SetButton(b, false, color::kGrey);
  for (QPushButton* b : CmdNmr) SetButton(b, false, color::kGrey);
  if (side_.contract) TidVisa->stop();
  // Cleared on each check, so that a deletion offered for one note does not carry over to the
  // next.
  deleteOffered_ = false;
  // An [AvBryt] before would leave the abort standing and skip the note's read.
  AUTOMORE_ClearAbort();
  f.focusTextLock = 1;

  const bool unsplit = split_ == "N";
  QString number = TxtNmmr->text();
  // "00" has the value 0 and would count as no number, hence the extra test that lets the unsplit
  // specification's note through.
  if (NumericValue(number) > 0 || unsplit) {
    SPARTBLT_PadLeftZeros(number, 2);
    noteNumber_ = number;
    TxtNmmr->setText(number);
    SetBackColor(TxtNmmr, kLightGreen);
    // 2 stands for rewriting a stored note; CreateNote changes it to 1 when the number turns out
    // to be new.
    writeKind_ = 2;
    short result = 1;
    BTRSUBIO_Read(NoteKey(number), side_.noteChannel, 2, 0, result);
    if (result == 0) {
      QEM_FSHD_Unpack();
      VEK00105_ShowNoteDetails();
      const DeliveryNoteHeadRecord& n = QemFshd();
      const short level = side_.contract ? 1 : 2;
      const QString head = U("Angivet FÖLJESEDELS-nummer '") + number + "' ";
      // A printed note only gives a message; the user can still go on with it. Deletion is offered
      // solely for notes with truckLoaded "J".
      if (n.printed == "J") AUTOMORE_ShowMessage(head + U("är UTSKRIVET redan!"), level);
      if (n.truckLoaded != "J") {
        AUTOMORE_ShowMessage(head + U("är EJ typ TRUCK-lastat!"), level);
      } else {
        deleteOffered_ = true;
        SetButton(CmdBort, true, kSalmon);
      }
      SetButton(CmdKlar, true, kLightGreen);
      f.focusTextLock = 0;
      Focus(CmdKlar);
      return;
    }
    // Result 2 ends the attempt without a question. The other results that are not 0 lead to the
    // question whether the note shall be created.
    if (result == 2) return unsplit ? OnlyReturn() : BackToEntry();
    QUESTION_AskCreate(number, U("FÖLJESEDELS"));
    if (Question().answer == kYes) return CreateNote();
    return unsplit ? OnlyReturn() : BackToEntry();
  }

  // Reached with an empty or zero number on a specification that is not unsplit: the next number
  // is proposed here.
  const QString next = NextNoteNumber();
  if (next == "00") {
    // Note "00" is the unsplit specification's: a split one has no number left.
    AUTOMORE_ShowMessage(U("Angivet SPECIFIKATIONS-nummer '") + specNumber_ +
                             U("' har INGET ledigt FÖLJESEDELS-nummer kvar!"),
                         2);
    return BackToEntry();
  }
  TxtNmmr->setText(next);
  SetBackColor(TxtNmmr, kLightRed);
  QUESTION_AskCreate(next, U("FÖLJESEDELS"));
  if (Question().answer == kNo) return BackToEntry();
  noteNumber_ = next;
  short result = 1;
  // Looks the proposed number up before using it, since the list it was derived from may be out of
  // date. If it is taken, BackToEntry reads the list anew.
  BTRSUBIO_Read(NoteKey(next), side_.noteChannel, 0, 0, result);
  if (result != 0) return CreateNote();
  BTRWRARD_ReportKeyExists("SPECIFIKATIONS");
  BackToEntry();
}

// Prepares a new note under the number the caller has put in noteNumber_. The record is cleared so
// that nothing from a note read earlier slips in; the values on the screen stay and become the
// note's details at the save. Light red marks a new number, light green a stored one.
void MASTER::CreateNote() {
  FrameState& f = Frame();
  SetBackColor(TxtNmmr, kLightRed);
  SetButton(CmdBryt, true, kLightRed);
  writeKind_ = 1;
  QEM_FSHD_Clear();
  SetButton(CmdKlar, true, kLightGreen);
  f.focusTextLock = 0;
  Focus(CmdKlar);
}

// Reads the notes again, so that highestNote_ is current for the next proposal, then lets
// TxtNmmr_GotFocus open the pad.
void MASTER::BackToEntry() {
  int count = 0;
  VEK00105_FillNoteList(count);
  SetField(TxtNmmr, true, color::kWhite);
  Frame().focusTextLock = 0;
  Focus(TxtNmmr);
}

// The way out for an unsplit specification. Going back to the number field would not work there:
// its focus handler checks "00" at once, and the same question would come up again and again.
void MASTER::OnlyReturn() {
  SetButton(CmdExit, true, color::kLightYellow);
  Frame().focusTextLock = 0;
  Focus(CmdExit);
}

void MASTER::CboNmmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint(U("FÖLJESEDELS"));
  VEK00105_LockDetailFields();
  SetLocked(TxtNmmr, QString());
  SetListText(CboNmmr, QString());
  SetButton(CmdExit, true, color::kLightYellow);
  SetBackColor(CboNmmr, color::kYellow);
}

void MASTER::CboNmmr_Change() {
  if (Frame().focusTextLock == 1) return;
  if (CboNmmr->currentText().size() == 2) VEK00105_AcceptListedNote();
}

bool MASTER::CboNmmr_KeyPress(int key) {
  if (!IsEnter(key)) return false;
  if (IsBlank(CboNmmr->currentText())) {
    MESSAGES_ShowMandatoryField();
    CboNmmr->setFocus();
    return true;
  }
  VEK00105_AcceptListedNote();
  return true;
}

void MASTER::CboNmmr_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  if (CboNmmr->isEnabled()) SetBackColor(CboNmmr, color::kWhite);
}

// Moves the listed note into TxtNmmr, the field the check reads from. A single typed digit is
// filled up, "7" becoming "07".
void MASTER::VEK00105_AcceptListedNote() {
  // An entry taken from the drop-down is the number, a blank and the date.
  QString number = TrimBlanks(CboNmmr->currentText()).left(2);
  SPARTBLT_PadLeftZeros(number, 2);
  SetLocked(TxtNmmr, number);
  SetListText(CboNmmr, QString());
  VEK00105_CheckOrAllocateNoteNumber();
}

// ---- pad, [Klart], [Rensa], [Nej], stepping ----

void MASTER::CmdNmr_Click(int index) {
  const QString digit = QString::number(index);
  if (inputMode_ == 0) {
    // Blanks are dropped because the field may hold a noteNumber_ made of blanks, which would
    // otherwise count as two entered digits.
    QString stripped = TxtNmmr->text();
    stripped.remove(QChar(' '));
    if (stripped.size() < 2) {
      SetLocked(TxtNmmr, stripped + digit);
      SetButton(CmdSpara, true, kLightGreen);
      SetButton(CmdSudda, true, kLightRed);
    }
    QString now = TxtNmmr->text();
    now.remove(QChar(' '));
    // The digits were set under the lock, so TxtNmmr_Change has not seen them and the check is
    // started here: [0] and [7] give "07" and go straight on.
    if (now.size() == 2) CmdSpara_Click();
  } else if (inputMode_ == 1) {
    // Outside the number entry the digits are opened only by TxtGkrav_GotFocus, so in mode 1 a
    // digit is the goods code and replaces the former one.
    SetLocked(TxtGkrav, digit);
    SetForeColor(TxtGkrav, color::kBlack);
    SetBackColor(TxtGkrav, color::kWhite);
    AcceptGoodsRequirement();
  }
}

// Confirms the current field and opens the next: terms, modes, Incoterm, goods requirement. The
// list entry itself was already taken in ShowListEntry, so only the focus moves on.
void MASTER::CmdSpara_Click() {
  SetButton(CmdSpara, false, color::kGrey);
  switch (inputMode_) {
    case 0:
      // An empty field and "00" both have the value 0 and are replaced by the prepared number.
      if (NumericValue(TxtNmmr->text()) == 0) SetLocked(TxtNmmr, noteNumber_);
      VEK00105_CheckOrAllocateNoteNumber();
      break;
    case 1:
      SetField(CboSatt, true, color::kWhite);
      Focus(CboSatt);
      break;
    case 2:
      SetField(CboTerm, true, color::kWhite);
      Focus(CboTerm);
      break;
    case 3:
      SetField(TxtGkrav, true, color::kWhite);
      Focus(TxtGkrav);
      break;
    default:
      break;
  }
}

void MASTER::CmdSudda_Click() {
  SetButton(CmdSudda, false, color::kGrey);
  SetButton(CmdSpara, false, color::kGrey);
  SetLocked(TxtNmmr, QString());
  SetField(TxtNmmr, true, color::kWhite);
  TxtNmmr->setFocus();
}

// "N" records that no goods requirement applies. The text is emptied with it, as one from an
// earlier digit would no longer fit.
void MASTER::CmdNkod_Click() {
  SetLocked(TxtGkrav, "N");
  SetLocked(TxtGtext, QString());
  SetForeColor(TxtGkrav, color::kWhite);
  SetBackColor(TxtGkrav, color::kDarkRed);
  AcceptGoodsRequirement();
}

QComboBox* MASTER::ListOfMode() const {
  switch (inputMode_) {
    case 0: return CboNmmr;
    case 1: return CboVill;
    case 2: return CboSatt;
    case 3: return CboTerm;
    default: return nullptr;
  }
}

// The first press after a list gets the focus shows entry 0, whichever arrow is used; later
// presses move and stop at the ends. With three entries, four presses of [Upp] show 0, 1, 2 and 2.
void MASTER::Step(int direction) {
  SetButton(CmdSudda, false, color::kGrey);
  QComboBox* list = ListOfMode();
  if (!list) return;
  if (stepped_) listIndex_ += direction;
  else stepped_ = true;
  // The inner qMax keeps the upper bound at 0 for an empty list; ShowListEntry then finds no entry
  // at that position and shows nothing.
  listIndex_ = qBound(0, listIndex_, qMax(0, list->count() - 1));
  ShowListEntry(listIndex_);
}

void MASTER::CmdUpp_Click() { Step(1); }
void MASTER::CmdNer_Click() { Step(-1); }

void MASTER::ShowListEntry(int position) {
  FrameState& f = Frame();
  // Held at 1 while the texts are written; otherwise the number copied to TxtNmmr would start its
  // check before the user has pressed [Klart].
  f.focusTextLock = 1;
  QComboBox* list = ListOfMode();
  if (list && position < list->count()) {
    list->setCurrentIndex(position);
    const QString entry = UpperCase(list->itemText(position));
    if (inputMode_ == 0) {
      TxtNmmr->setText(entry.left(2));
      list->setEditText(entry);
    } else {
      list->setEditText(entry);
      if (inputMode_ == 1) AcceptDeliveryTerm();
      else if (inputMode_ == 2) AcceptDeliveryMode();
      else AcceptIncoterm();
    }
  }
  SetButton(CmdSpara, true, kLightGreen);
  f.focusTextLock = 0;
  Focus(CmdSpara);
}

// ---- the detail fields ----

void MASTER::CboVill_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("LEVERANSVILLKOR");
  inputMode_ = 1;
  SetButton(CmdBryt, true, kLightRed);
  // Each list starts its own walk, so the position and the first-press mark are reset when it gets
  // the focus.
  listIndex_ = 0;
  stepped_ = false;
  if (IsBlank(CboVill->currentText())) SetListText(CboVill, QString());
  else SetButton(CmdSpara, true, kLightGreen);
  SetButton(CmdUpp, true, kPadGrey);
  SetButton(CmdNer, true, kPadGrey);
  SetBackColor(CboVill, color::kYellow);
}

void MASTER::CboSatt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint(U("LEVERANSSÄTT"));
  inputMode_ = 2;
  listIndex_ = 0;
  stepped_ = false;
  if (IsBlank(CboSatt->currentText())) SetListText(CboSatt, QString());
  else SetButton(CmdSpara, true, kLightGreen);
  SetBackColor(CboSatt, color::kYellow);
}

void MASTER::CboTerm_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  // Relies on the customer record read while the specification was loaded.
  if (YafKund().packingExport == "N") {
    // A customer without Incoterms: the field is passed by and saved blank.
    SetField(CboTerm, false, kFieldGrey);
    keptIncoterm_ = " ";
    keptIncotermCode_ = "   ";
    SetField(TxtGkrav, true, color::kWhite);
    Focus(TxtGkrav);
    return;
  }
  GOTFOCUS_ShowChooseHint("INCOTERM");
  inputMode_ = 3;
  listIndex_ = 0;
  stepped_ = false;
  if (IsBlank(CboTerm->currentText())) SetListText(CboTerm, QString());
  else SetButton(CmdSpara, true, kLightGreen);
  SetBackColor(CboTerm, color::kYellow);
}

void MASTER::CodeList_LostFocus(QComboBox* list) {
  if (Frame().focusTextLock == 1) return;
  if (list->isEnabled()) SetBackColor(list, color::kWhite);
}

// Looks the term up by the first character of the box, in the customer's language.
void MASTER::AcceptDeliveryTerm() {
  QString code = CboVill->currentText().left(1);
  short status = 1;
  MOFLEVER_ReadDeliveryTerm(kCodeChannel, language_, code, status);
}

void MASTER::AcceptDeliveryMode() {
  QString code = CboSatt->currentText().left(1);
  short status = 1;
  MOFLEVER_ReadDeliveryMode(kCodeChannel, language_, code, status);
}

void MASTER::AcceptIncoterm() {
  QString code = UpperCase(CboTerm->currentText().left(1));
  short status = 1;
  MOFITERM_ReadIncoterm(kCodeChannel, code, status);
  const QString shown = CboTerm->currentText();
  // The code and its three-character term are kept apart from the box, because the save takes them
  // from here and not from the screen.
  keptIncoterm_ = Fit(shown.left(1), 1);
  keptIncotermCode_ = Cut(shown, 3, 3);
}

void MASTER::TxtGkrav_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  SetStatus(U("Tryck GODS-kod [1] - [9] eller [N] för GODS-märkning!"));
  // Mode 1 is shared with the delivery terms. Here it sends pad digits to the goods code and makes
  // [AvBryt] lead back to the note number.
  inputMode_ = 1;
  SetButton(CmdNkod, true, kPadGrey);
  SetButton(CmdBryt, true, kLightRed);
  // The arrows are shut because mode 1 would make them step through the delivery terms.
  SetButton(CmdUpp, false, color::kGrey);
  SetButton(CmdNer, false, color::kGrey);
  // Starts at 1, since 0 is not a goods code; [N] has its own button.
  for (int i = 1; i <= 9; ++i) SetButton(CmdNmr[i], true, kPadGrey);
  SetForeColor(TxtGkrav, color::kBlack);
  SetBackColor(TxtGkrav, color::kYellow);
}

void MASTER::AcceptGoodsRequirement() {
  // "N" has no text to read. For a digit, status 1 reopens the field so that another code can be
  // chosen; otherwise [Nästa] is opened.
  if (TxtGkrav->text() != "N") {
    short status = 0;
    FILDATAT_ReadGoodsTexts(kCodeChannel, language_, status);
    if (status == 1) {
      TxtGkrav->setEnabled(true);
      Focus(TxtGkrav);
      return;
    }
  }
  SetButton(CmdKlar, true, kLightGreen);
  Focus(CmdKlar);
}

// ---- buttons ----

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint("VILLKOR");
}

void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  SetButton(CmdKlar, false, color::kGrey);
  SetButton(CmdBryt, false, color::kGrey);
  // Mode 1, set by the terms and the goods code, leads back to the note number. The other modes
  // lead to the delivery terms: right after a number has been checked the mode is still 0, so
  // [AvBryt] on [Nästa] is how the user gets in to change the details.
  if (inputMode_ == 1) {
    SetField(TxtNmmr, true, color::kWhite);
    Focus(TxtNmmr);
  } else {
    SetField(CboVill, true, color::kWhite);
    Frame().focusTextLock = 0;
    Focus(CboVill);
  }
}

void MASTER::CmdProg_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [MÄRKNING] för ANGE tillhörande LEVERANS-identitet!"));
}

void MASTER::CmdProg_Click() {
  if (Frame().focusTextLock == 1) return;
  for (QPushButton* b : {CmdKlar, CmdProg, CmdBryt}) SetButton(b, false, color::kGrey);
  // The form is created at the first press and kept, so later presses load the same object again.
  if (!extra1_) extra1_ = std::make_unique<EXTRA1>();
  // A form that cannot be shown has nothing to say here: the program stays as it is.
  AUTOMORE_RunTrapped([this] { extra1_->Form_Load(); }, 5);
}

void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
  VEK00105_LockDetailFields();
  // Locking the detail fields has just shut [TaBort], so it is opened again for a note that the
  // check found deletable.
  if (deleteOffered_) SetButton(CmdBort, true, kSalmon);
  SetButton(CmdProg, true, kPaleBlueGrey);
  SetButton(CmdBryt, true, kLightRed);
  // The check shut [ÅTER]. For an unsplit specification it opens again here; for others it stays
  // shut until the note entry is reached again.
  if (split_ == "N") SetButton(CmdExit, true, color::kLightYellow);
}

void MASTER::CmdKlar_Click() {
  AUTOLOAD_BeginBusy();
  for (QPushButton* b : {CmdBryt, CmdKlar, CmdExit}) SetButton(b, false, color::kGrey);
  short status = 1;
  VEK00105_SaveDeliveryNote(status);
  if (status == 0) {
    LinkAreaRecord& r = LinkArea();
    // The next program gets specification and note as eight characters, "012345" and "02" giving
    // "01234502", filled up to 60. The hand-over area is written only after the save has
    // succeeded.
    r.parameter = Fit(Fit(specNumber_, 6) + Fit(noteNumber_, 2), 60);
    r.extraParameter = side_.contract ? Fit(contractNumber_, 6) + Fit(callOffNumber_, 3) : QString();
    return LeaveFor(side_.nextProgram);
  }
  AUTOLOAD_EndBusy();
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowReturnHint(side_.contract ? "KONTRAKT" : "SPECIFIKATION");
}

// Also the way out when the start fails. The lock is set to 1 so that focus changes during leaving
// set off no further steps.
void MASTER::CmdExit_Click() {
  SetButton(CmdExit, false, color::kGrey);
  VEK00105_LockDetailFields();
  Frame().focusTextLock = 1;
  LinkAreaRecord& r = LinkArea();
  // The contract side hands back the parameter kept in the link area, the customer side the
  // specification number.
  r.parameter = side_.contract ? r.keptParameter : Fit(specNumber_, 60);
  r.extraParameter.clear();
  LeaveFor(side_.returnProgram);
}

void MASTER::LeaveFor(const QString& program) { chain::Go(chain::HandOver{program}); }

// ---- the save ----

void MASTER::VEK00105_FillNoteHead() {
  const DeliverySpecHeadRecord& h = QemLshd();
  DeliveryNoteHeadRecord& n = QemFshd();
  const QString& today = Frame().dateDigits;
  // Has to come first: the values from the screen below are meant to replace those copied from the
  // specification head.
  TakeSpecHeadIntoNote(h, n);
  n.goodsRequirementCode = TxtGkrav->text();
  n.goodsRequirementText = TxtGtext->text();
  n.deliveryIdentity = TxtLevid->text();
  const QString term = CboVill->currentText();
  n.deliveryTermsCode = Fit(term.left(1), 1);
  if (!IsBlank(term)) n.deliveryTermsText = Cut(term, 3, 20);
  const QString mode = CboSatt->currentText();
  n.deliveryModeCode = Fit(mode.left(1), 1);
  if (!IsBlank(mode)) n.deliveryModeText = Cut(mode, 3, 20);
  // Taken from the kept values because CboTerm_GotFocus blanks them for a customer without
  // Incoterms, whatever the box shows.
  n.incotermsCode = keptIncoterm_;
  n.incotermsTerm = keptIncotermCode_;
  n.packingExport = h.packingExport;
  if (side_.contract) n.logoCode = h.logoCode;
  n.registrationDate = today;
  n.userSignature = LinkArea().userSignature;
  n.changeDate = today;
}

// Needs the number check to have run, since that sets noteNumber_ and writeKind_ and leaves either
// the stored note or a cleared record to be filled. The status of the write goes back to [Nästa],
// which goes on only at 0.
void MASTER::VEK00105_SaveDeliveryNote(short& status) {
  const QString key = NoteKey(noteNumber_);
  VEK00105_FillNoteHead();
  QEM_FSHD_Pack();
  BTRSUBIO_Write(key, side_.noteChannel, writeKind_, 1, status);
  if (status != 1) QEM_FSHD_Unpack();
}

}  // namespace vek::VEK00105

namespace vek::VEK00105 {

// ---- [TaBort] ----

void MASTER::CmdBort_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowDeleteHint(U("FÖLJESEDELS"));
}

void MASTER::CmdBort_Click() {
  FrameState& f = Frame();
  VEK00105_LockDetailFields();
  f.focusTextLock = 1;
  // A raised abort flag would skip every read and delete and still end "done".
  AUTOMORE_ClearAbort();
  QUESTION_AskDelete(TxtNmmr->text(), U("FÖLJESEDELS"));
  // Starts at 1 so that a "no" takes the same way as a failed deletion: the buttons come back and
  // the note stays selected.
  short status = 1;
  if (Question().answer == kYes) {
    VEK00105_DeleteDeliveryNote(status);
    if (status == 0) {
      deleteOffered_ = false;
      // No note is selected any more; the next check sets the kind of write again.
      writeKind_ = 0;
      int count = 0;
      VEK00105_FillNoteList(count);
      noteListSizeLessOne_ = count - 1;
      SetField(TxtNmmr, true, color::kWhite);
      f.focusTextLock = 0;
      Focus(TxtNmmr);
      return;
    }
  }
  AUTOMORE_ClearAbort();
  SetButton(CmdBort, true, kSalmon);
  SetButton(CmdBryt, true, kLightRed);
  SetButton(CmdKlar, true, kLightGreen);
  f.focusTextLock = 0;
  Focus(CmdKlar);
}

// Takes the note apart from the inside: for each position the package goes back to the store, the
// index entry and the position are deleted and the totals posted; the note head goes last. If a
// position cannot be deleted, the head is still there and the deletion can be started again.
void MASTER::VEK00105_DeleteDeliveryNote(short& status) {
  const QString prefix = NoteKey(noteNumber_);
  const QString note = Fit(TxtNmmr->text(), 2);
  // Each returned package also leaves what its link added to: the printed totals stay true.
  NoteDeletionChannels channels;
  channels.storeM = kPackageChannelM;
  channels.storeF = kPackageChannelF;
  channels.storeH = kPackageChannelH;
  channels.positions = side_.positionChannel;
  channels.positionIndex = side_.indexChannel;
  channels.noteHeads = side_.noteChannel;
  if (side_.contract) {
    // The contract side keeps the contract heads and the sums open (channels 4 and 14).
    channels.contractHeads = kContractChannel;
    channels.sums = 14;
  }
  BeginReturnedPackagePostings(side_.contract, channels, specNumber_, noteNumber_, status);
  if (status != 0) return;
  for (;;) {
    short result = 1;
    // The 12-character note key with 13 blanks sorts ahead of the note's positions, so each pass
    // finds the first one left. The loop moves forward only because that position is deleted
    // before the next pass.
    BTRSUBIO_ReadNext(prefix + QString(13, QChar(' ')), side_.positionChannel, 1, result);
    if (result != 0) break;
    const QString positionKey = CallBlock().key;
    if (!positionKey.startsWith(prefix)) break;
    QEM_LSPD_Unpack();
    // A copy, not a reference: the calls that follow work with the shared records, and the posting
    // needs this position's values afterwards.
    const DeliverySpecPositionRecord position = QemLspd();
    bool found = false;
    short packageStatus = 0;
    ReturnPackageToStore(kPackageChannelM, kPackageChannelF, kPackageChannelH, 1, found, packageStatus);
    short indexStatus = 0;
    QEMBLSPI_DeleteIndex(side_.indexChannel, indexStatus);
    // Each pass starts again at the note's first position: one that stays would come back for ever.
    BTRSUBIO_Read(positionKey, side_.positionChannel, 1, 1, result);
    if (result == 0) BTRSUBIO_Delete(positionKey, side_.positionChannel, 1, result);
    if (result != 0) {
      // Once the postings have begun, they are closed on this way out as well as after the loop.
      EndReturnedPackagePostings();
      status = 1;
      return;
    }
    // Posted once the position is gone, so a deletion done again never takes a package off twice.
    QemLspd() = position;
    PostReturnedPackage(found);
  }
  EndReturnedPackagePostings();
  short result = 1;
  // The head is read by its key right before it is deleted, just as each position is.
  BTRSUBIO_Read(prefix, side_.noteChannel, 1, 1, result);
  if (result == 0) BTRSUBIO_Delete(prefix, side_.noteChannel, 1, result);
  status = result == 0 ? 0 : 1;
  // Only a note that is gone is reported as deleted.
  if (status != 0) return;
  AUTOMORE_ShowMessage(U("Angivet FÖLJESEDELS-nummer '") + note + U("' är BORTTAGET med ALLA positioner!") +
                           Frame().paragraphBreak + U("Alla PAKET som KOPPLATS till FÖLJESEDELN är ÅTER-förda!"),
                       1);
}

}  // namespace vek::VEK00105
