/*
 * Runs the touch form that completes the head of one delivery specification with terms, delivery
 * mode, Incoterm, goods requirement and identity. One class serves two programs, and the Side
 * given to the constructor picks channels, key fields and neighbouring programs. Form_Load reads
 * the head into the shared record QemLshd() and puts the focus on the first missing detail; from
 * there the focus handlers enable the buttons that belong to each step. The fields are the working
 * copy until [Nästa], which moves them into the head, writes it, writes a single delivery note
 * when the head says "N" to several, and hands over to the next program. Focus handlers return at
 * once while Frame().focusTextLock is 1, so the lock must be 0 before a focus move that is to
 * carry the walk on.
 */
#include "programs/VEK00104/MASTER.h"

#include <QEvent>
#include <QFont>
#include <QTimer>
#include <utility>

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
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTCKOD.h"
#include "frame/TESTNEJA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/ContractChain.h"
#include "shared/DeliveryDetails.h"
#include "shared/EXTRA1.h"
#include "shared/FILDATAT.h"
#include "shared/LANDSFIL.h"
#include "shared/MOFITERM.h"
#include "shared/MOFLEVER.h"
#include "shared/TouchForm.h"

namespace vek::VEK00104 {

using touch::MakeButton;
using touch::MakeField;
using touch::MakeLabel;
using touch::MakeList;
using touch::SetButton;
using touch::SetField;
using touch::SetStatus;

namespace {

// The colours are stored with red in the lowest byte: 0xEBEDCD is blue EB (235), green ED (237),
// red CD (205). Writing them as ordinary RRGGBB would swap red and blue.
constexpr quint32 kLightGreen = 0xC0FFC0;    // RGB 192,255,192: the button to press next
constexpr quint32 kLightRed = 0xC0C0FF;      // RGB 255,192,192: [Nej] and [AvBryt]
constexpr quint32 kPaleBlueGrey = 0xEBEDCD;  // RGB 205,237,235: [Märkning]
constexpr quint32 kPadGrey = 0xE0E0E0;       // RGB 224,224,224: an enabled pad or arrow button
constexpr quint32 kFieldGrey = 0xD3D3D3;     // RGB 211,211,211: locked and empty

QString U(const char* text) { return QString::fromUtf8(text); }

// Touch entry: the pad and the identity form fill these fields, never the keyboard.
QLineEdit* MakeReadOnlyText(QWidget* parent, const char* name, int maxLength, int left, int top, int width) {
  QLineEdit* t = touch::MakeText(parent, name, maxLength, left, top, width);
  t->setReadOnly(true);
  return t;
}

// Runs a change of the form's own texts without any handler taking it for the user's.
template <class Change>
void UnderLock(Change change) {
  FrameState& f = Frame();
  // The earlier value is put back instead of 0, so a text change made while the lock is already
  // held does not release it too early.
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  change();
  f.focusTextLock = lock;
}

}  // namespace

// Every name other than VEK00202 gives the customer side. The contract side has two more files,
// contract and call-off on channels 4 and 5, which move customer, extra and note from 4, 5, 6 to
// 6, 7, 8. These numbers must agree with the tables in VEK00104_OpenFiles.
Side SideOf(const QString& programName) {
  Side s;
  s.contract = programName == "VEK00202";
  s.programName = s.contract ? "VEK00202" : "VEK00104";
  s.returnProgram = s.contract ? "VEK00201" : "VEK00103";
  s.splitProgram = s.contract ? "VEK00203" : "VEK00105";
  s.nextProgram = s.contract ? "VEK00204" : "VEK00106";
  s.customerChannel = s.contract ? 6 : 4;
  s.extraChannel = s.contract ? 7 : 5;
  s.noteChannel = s.contract ? 8 : 6;
  return s;
}

Side BuildSide() { return SideOf(VEK_PROGRAM); }

MASTER::MASTER(const Side& side) : MainForm(side.programName, 12000, 9300), side_(side) {
  MakeDeliveryTitle(this, " Registrera LeveransUppgifter!", RubText, CmdInfo, LblFtgid, LblFnamn);
  MakeLabel(this, nullptr, "Specifikation:", 6000, 600, 1500);
  LblSnmmr = MakeField(this, "LblSnmmr", 7500, 600, 900);
  MakeLabel(this, nullptr, "Datum:", 8600, 600, 800);
  LblDatum = MakeField(this, "LblDatum", 9400, 600, 1300);
  MakeDeliveryCustomerRows(this, LblKoden, LblGrupp, LblIdent, LblKnamn);
  MakeLabel(this, nullptr, U("Följesedlar:"), 6000, 1400, 1400);
  LblFskod = MakeField(this, "LblFskod", 7400, 1400, 350);
  MakeLabel(this, nullptr, "Faktura:", 7900, 1400, 1000);
  LblFtkod = MakeField(this, "LblFtkod", 8900, 1400, 350);
  MakeLabel(this, nullptr, "PEFC/FSC:", 9400, 1400, 1200);
  LblPfkod = MakeField(this, "LblPfkod", 10600, 1400, 350);

  // The address rows of VEK00104 and the contract rows of VEK00202 share one band.
  QList<QWidget*> contractRow, customerRow;
  // Both sets of rows are created on either side and only their visibility differs, so the labels
  // of the hidden set exist as well. LblAnamn is the exception: it is created once, at the place
  // that suits the side.
  customerRow = MakeDeliveryAddressRows(this, LblGnamn, LblPnamn);
  contractRow = MakeDeliveryCallOffRow(this, LblKtnmr, LblArnmr, LblAvrop);
  contractRow << MakeLabel(this, nullptr, "Vecka:", 4000, 2250, 800);
  LblVecka = MakeField(this, "LblVecka", 4800, 2250, 600);
  contractRow << LblVecka;
  if (side_.contract) {
    MakeLabel(this, nullptr, "Arbetsnamn:", 120, 2250, 1300);
    LblAnamn = MakeField(this, "LblAnamn", 1450, 2250, 2400);
  } else {
    MakeLabel(this, nullptr, "Arbetsnamn:", 5400, 1850, 1300);
    LblAnamn = MakeField(this, "LblAnamn", 6700, 1850, 2400);
    QLabel* note = MakeLabel(this, nullptr, U("Ovan skrivs ut på följesedeln och kundfakturan som arbetsnamn!"), 5400,
                             2250, 3400, 500);
    note->setFont(QFont("Arial", 8));
    note->setWordWrap(true);
  }
  for (QWidget* w : contractRow) w->setVisible(side_.contract);
  for (QWidget* w : customerRow) w->setVisible(!side_.contract);

  MakeLabel(this, nullptr, "Leveransvillkor:", 120, 2800, 1800);
  CboVill = MakeList(this, "CboVill", 2000, 2760, 3600);
  MakeLabel(this, nullptr, U("Leveranssätt:"), 120, 3300, 1800);
  CboSatt = MakeList(this, "CboSatt", 2000, 3260, 3600);
  MakeLabel(this, nullptr, "Incoterm:", 120, 3800, 1800);
  CboTerm = MakeList(this, "CboTerm", 2000, 3760, 3600);
  MakeLabel(this, nullptr, "Godskrav:", 120, 4300, 1800);
  // The lengths 1, 41 and 25 are the widths to which VEK00104_FillSpecHead fits these texts;
  // change them together, or the save cuts what the form shows.
  TxtGkrav = MakeReadOnlyText(this, "TxtGkrav", 1, 2000, 4260, 450);
  TxtGtext = MakeReadOnlyText(this, "TxtGtext", 41, 2500, 4260, 6030);
  TxtLevid = MakeReadOnlyText(this, "TxtLevid", 25, 2000, 4760, 3690);
  // Only a caption: the identity is given through [Märkning]. A button does not wrap its
  // caption: the line breaks where the old toolkit wrapped it.
  QPushButton* hint = MakeButton(this, nullptr, U("Tryck på Märk- ningsKnappen för\nLeveransIdentitet"), 5700, 4700,
                                 2800, 540);
  hint->setFont(QFont("Arial", 8, QFont::Bold));
  hint->setFocusPolicy(Qt::NoFocus);
  MakeLabel(this, nullptr, U("Tryck [1] till [9] för gällande GodsKrav!"), 120, 5400, 4200);
  MakeLabel(this, nullptr, U("Tryck [N] för inget gällande GodsKrav!"), 4400, 5400, 4200);

  CmdUpp = MakeButton(this, "CmdUpp", QString(), 5700, 2760, 600, 480);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 6350, 2760, 600, 480);
  CmdNer->setIcon(ArrowIcon(false));
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 5700, 3300, 1250, 900);

  CreateNumberPad(8900, 2200, 700);
  for (int i = 1; i <= 9; ++i) {
    // The lambda takes i by value, so each button keeps its own digit after the loop has ended.
    CmdNmr[i]->setText(QString("[%1]").arg(i));
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  // The pad has no [0]: [Nej] takes its place.
  CmdNmr[0]->setVisible(false);
  CmdNkod = MakeButton(this, "CmdNkod", "Nej", 8900, 4300, 2100, 700);

  CmdProg = MakeButton(this, "CmdProg", U("Märkning"), 120, 6000, 1500, 660);
  // In Qt the ampersand makes Alt+A a shortcut for the button; only the customer side has it.
  CmdBryt = MakeButton(this, "CmdBryt", side_.contract ? "AvBryt" : "&AvBryt", 1700, 6000, 1500, 660);
  CmdKlar = MakeButton(this, "CmdKlar", U("Nästa"), 3280, 6000, 1500, 660);
  CmdExit->setText(U("ÅTER"));
  SetTwipsGeometry(CmdExit, 4860, 6000, 1500, 660);
  CreateIdleTimer(6500, 6200);

  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdNkod, &QPushButton::clicked, this, [this] { CmdNkod_Click(); });
  connect(CmdProg, &QPushButton::clicked, this, [this] { CmdProg_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdInfo, &QPushButton::clicked, this, [this] { CmdInfo_Click(); });
  // These handlers drive the walk: a control that receives the focus sets the state and the
  // buttons for its step. Moving the focus is therefore how the code goes from one step to the
  // next.
  OnGotFocus(CboVill, [this] { CboVill_GotFocus(); });
  OnGotFocus(CboSatt, [this] { CboSatt_GotFocus(); });
  OnGotFocus(CboTerm, [this] { CboTerm_GotFocus(); });
  OnGotFocus(TxtGkrav, [this] { TxtGkrav_GotFocus(); });
  OnGotFocus(CmdProg, [this] { CmdProg_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnGotFocus(CmdInfo, [this] { CmdInfo_GotFocus(); });
  OnLostFocus(CboVill, [this] { CodeList_LostFocus(CboVill); });
  OnLostFocus(CboSatt, [this] { CodeList_LostFocus(CboSatt); });
  OnLostFocus(CboTerm, [this] { CodeList_LostFocus(CboTerm); });
  OnLostFocus(CmdInfo, [this] { CmdInfo_LostFocus(); });
}

void MASTER::Focus(QWidget* control) { ActivateAndFocusOn(control); }

void MASTER::SetLocked(QLineEdit* field, const QString& text) {
  UnderLock([&] { field->setText(text); });
}

void MASTER::SetListText(QComboBox* list, const QString& text) {
  UnderLock([&] { list->setEditText(text); });
}

// Gives nullptr when no code list is current; Step and VEK00104_SelectListEntry test for that
// before they touch a list.
QComboBox* MASTER::ListOf(CodeList list) const {
  switch (list) {
    case CodeList::Terms: return CboVill;
    case CodeList::Modes: return CboSatt;
    case CodeList::Incoterms: return CboTerm;
    default: return nullptr;
  }
}

// ---- start ----

void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00104_InitForm();
  short status = 0;
  // Each step runs only while status is still 0. A failure leaves through CmdExit_Click, so
  // control passes to the return program instead of staying on a half-loaded form.
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00104_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status != 0) return CmdExit_Click();

  QString invoiceFlag = SysFrtg().yesNo370;
  short ignored = 0;
  // The check leaves its colours in Frame(), and the next lines fetch them from there; another
  // yes/no or code check in between could replace them. The status is not used here.
  TESTNEJA_CheckYesNo(invoiceFlag, ignored);
  LblFtkod->setText(invoiceFlag);
  SetForeColor(LblFtkod, Frame().answerForeColor);
  SetBackColor(LblFtkod, Frame().answerBackColor);

  // The specification number is the first 6 characters of the 60-character parameter: "12345600"
  // gives "123456".
  specNumber_ = Fit(LinkArea().parameter, 60).left(6);
  LblSnmmr->setText(specNumber_);

  LANDSFIL_ReadLanguages(status);
  // Only status 1 from the language read ends the program; other values are set back to 0 so that
  // they do not count as a failure of the next step.
  if (status == 1) return CmdExit_Click();
  status = 0;
  VEK00104_LoadSpecification(status);
  if (status != 0) return CmdExit_Click();
  int count = 0;
  MOFITERM_FillIncotermList(kCodeChannel, count);
  if (count == 0) return CmdExit_Click();
  // Must come after VEK00104_LoadSpecification, which settles language_; the terms and modes are
  // filled for that language.
  MOFLEVER_FillTermsAndModes(kCodeChannel, language_);

  loadMode_ = 0;
  // Released before the first Focus call below; with the lock at 1 the focus handler would return
  // at once and leave the step without its buttons.
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  // The walk starts at the first detail not given yet; the Incoterm is not asked for here.
  const std::pair<QWidget*, QString> firstEmpty[] = {
      {CboVill, CboVill->currentText()}, {CboSatt, CboSatt->currentText()}, {TxtGkrav, TxtGkrav->text()}};
  // With terms "A" stored and no delivery mode, the first pass is skipped and the walk opens at
  // CboSatt. VEK00104_InitForm has disabled the fields, so the chosen one must be enabled before
  // it can take the focus. With nothing missing, the loop falls through to [Nästa].
  for (const auto& [field, text] : firstEmpty) {
    if (IsBlank(text)) {
      SetField(field, true, color::kWhite);
      return Focus(field);
    }
  }
  SetButton(CmdKlar, true, kLightGreen);
  Focus(CmdKlar);
}

void MASTER::VEK00104_InitForm() {
  // One tick a second. The timer is only set up here; CmdKlar_GotFocus starts it.
  TidVisa->setInterval(1000);
  for (QPushButton* b : {CmdKlar, CmdProg, CmdBryt}) SetButton(b, false, color::kGrey);
  for (QComboBox* list : {CboVill, CboSatt, CboTerm}) {
    UnderLock([&] {
      list->clear();
      list->setEditText(QString());
    });
  }
  // Called after the lists are emptied, because the locked colour depends on whether a field has
  // text.
  VEK00104_LockEntryFields();
}

void MASTER::VEK00104_OpenFiles(short& status) {
  // Channels 1 to 3 are the same on both sides; from 4 on the numbers follow SideOf. A file moved
  // to another channel here must be moved there too.
  static const ChannelFile customerSide[] = {{1, SYS_FRTG_Open}, {2, MOF_DATA_Open}, {3, QEM_LSHD_Open},
                                             {4, YAF_KUND_Open}, {5, YAF_XTRA_Open}, {6, QEM_FSHD_Open}};
  static const ChannelFile contractSide[] = {{1, SYS_FRTG_Open}, {2, MOF_DATA_Open}, {3, QEM_LSHD_Open},
                                             {4, QEM_KTHD_Open}, {5, QEM_ARHD_Open}, {6, YAF_KUND_Open},
                                             {7, YAF_XTRA_Open}, {8, QEM_FSHD_Open}};
  if (side_.contract) OpenChannels(contractSide, status);
  else OpenChannels(customerSide, status);
}

void MASTER::VEK00104_LoadSpecification(short& status) {
  // Held until the save or the end: no other program changes the head meanwhile.
  ReadSpecHeadShowingDate(specNumber_, kHeadChannel, LblDatum, status);
  if (status != 0) return;
  const DeliverySpecHeadRecord& h = QemLshd();
  split_ = h.severalNotes;
  LblFskod->setText(h.severalNotes);
  LblPfkod->setText(h.certification);
  if (side_.contract) {
    contractNumber_ = h.contractNumber;
    callOffNumber_ = h.callOffNumber;
    LblKtnmr->setText(contractNumber_);
    LblArnmr->setText(callOffNumber_);
  } else {
    LblAnamn->setText(h.reference15);
  }
  // Besides the labels this fills country_, group_ and identity_, which CmdExit_Click hands back
  // on the customer side, and language_, which the code lists are read with.
  ShowSpecParties(h, side_.contract, kContractChannel, kCallOffChannel, {LblAnamn, LblAvrop, LblArnmr, LblVecka},
                  {side_.customerChannel, side_.extraChannel, LblKoden, LblGrupp, LblIdent, LblKnamn,
                   side_.contract ? nullptr : LblGnamn, side_.contract ? nullptr : LblPnamn},
                  {country_, group_, identity_, customerName_, language_}, status);
  if (status != 0) return;
  loadMode_ = 1;
  VEK00104_ShowStoredDetails(loadMode_);
  loadMode_ = 0;
  CheckCustomerLanguage(country_, group_, identity_, language_);
  lowestIndex_ = 0;
  status = 0;
}

void MASTER::VEK00104_ShowStoredDetails(short loadMode) {
  DeliverySpecHeadRecord& h = QemLshd();
  // The head goes out with the customer's country code when it has none of its own.
  if (IsBlank(h.deliveryCountryCode)) h.deliveryCountryCode = YafKund().specCountryCode;
  SetListText(CboVill, h.deliveryTermsCode);
  SetListText(CboSatt, h.deliveryModeCode);
  SetListText(CboTerm, h.incotermsCode);
  // A blank code is not looked up, so a detail that was never given stays empty and Form_Load can
  // find it.
  if (!IsBlank(CboVill->currentText())) VEK00104_TakeDeliveryTerm(loadMode);
  if (!IsBlank(CboSatt->currentText())) VEK00104_TakeDeliveryMode(loadMode);
  if (!IsBlank(CboTerm->currentText())) VEK00104_TakeIncoterm(loadMode);
  SetLocked(TxtGkrav, h.goodsRequirementCode);
  SetLocked(TxtGtext, h.goodsRequirementText);
  SetLocked(TxtLevid, h.deliveryIdentity);
}

// ---- the code lists ----

void MASTER::VEK00104_TakeDeliveryTerm(short) {
  // Taking the first character works for both kinds of text the list can hold: the bare code from
  // the head and a whole list entry. A lower-case "a" is looked up as "A".
  QString code = UpperCase(CboVill->currentText().left(1));
  short status = 1;
  MOFLEVER_ReadDeliveryTerm(kCodeChannel, language_, code, status);
}

void MASTER::VEK00104_TakeDeliveryMode(short) {
  QString code = UpperCase(CboSatt->currentText().left(1));
  short status = 1;
  MOFLEVER_ReadDeliveryMode(kCodeChannel, language_, code, status);
}

void MASTER::VEK00104_TakeIncoterm(short) {
  QString code = UpperCase(CboTerm->currentText().left(1));
  short status = 1;
  // What it shows is what the save writes; a code not registered leaves the field empty.
  MOFITERM_ReadIncoterm(kCodeChannel, code, status);
}

// The common start of the three lists. currentList_ tells the arrows and [Klart] which list they
// act on, and it stays set after the focus has moved to a button.
void MASTER::EnterList(CodeList list, QComboBox* box, const QString& word) {
  GOTFOCUS_ShowChooseHint(word);
  currentList_ = list;
  highestIndex_ = box->count() - 1;
  currentIndex_ = 0;
  stepped_ = false;
  // A list that already shows something can be accepted as it stands, so [Klart] is offered at
  // once; a blank one needs an arrow press first.
  if (IsBlank(box->currentText())) SetListText(box, QString());
  else SetButton(CmdSpara, true, kLightGreen);
  // Every list is stepped with the arrows and may be left by [AvBryt], wherever the walk
  // started: a start in the delivery modes would otherwise have no way on.
  SetButton(CmdUpp, true, kPadGrey);
  SetButton(CmdNer, true, kPadGrey);
  SetButton(CmdBryt, true, kLightRed);
  SetBackColor(box, color::kYellow);
}

void MASTER::CboVill_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  EnterList(CodeList::Terms, CboVill, "LEVERANSVILLKOR");
}

void MASTER::CboSatt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  // With no delivery modes to choose from, the step passes the focus straight on to the Incoterm.
  if (CboSatt->count() == 0) {
    SetField(CboTerm, true, color::kWhite);
    return Focus(CboTerm);
  }
  EnterList(CodeList::Modes, CboSatt, U("LEVERANSSÄTT"));
}

void MASTER::CboTerm_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  if (YafKund().packingExport == "N" || CboTerm->count() == 0) {
    // A customer without Incoterms: the field is passed by and saved blank.
    SetField(CboTerm, false, kFieldGrey);
    // The save goes by this flag and not by the text, because the list may still show an Incoterm
    // from the stored head; the text is not cleared here.
    incotermSkipped_ = true;
    SetField(TxtGkrav, true, color::kWhite);
    return Focus(TxtGkrav);
  }
  incotermSkipped_ = false;
  EnterList(CodeList::Incoterms, CboTerm, "INCOTERM");
}

void MASTER::CodeList_LostFocus(QComboBox* list) {
  // Disabling a control that has the focus also makes it lose the focus. Without this test the
  // locked colour could be painted over with white.
  if (list->isEnabled()) SetBackColor(list, color::kWhite);
}

// With five entries, the first press of either arrow shows entry 0. After that up gives 1, 2 and
// so on to 4 and stays there, and down stops at 0. [Nästa] is switched off, since the details are
// being changed again.
void MASTER::Step(int direction) {
  SetButton(CmdKlar, false, color::kGrey);
  if (!ListOf(currentList_)) return;
  // The first press shows the first entry; later ones move from the entry shown.
  if (stepped_) currentIndex_ += direction;
  else stepped_ = true;
  // An empty list has highestIndex_ -1. qMax keeps the upper bound from falling below the lower
  // one, which qBound requires; the index 0 that results is then rejected by the range test in
  // VEK00104_SelectListEntry.
  currentIndex_ = qBound(lowestIndex_, currentIndex_, qMax(lowestIndex_, highestIndex_));
  VEK00104_SelectListEntry(currentIndex_);
}

// Up means a higher index, so it goes towards the end of the list.
void MASTER::CmdUpp_Click() { Step(1); }
void MASTER::CmdNer_Click() { Step(-1); }

void MASTER::VEK00104_SelectListEntry(int index) {
  FrameState& f = Frame();
  f.focusTextLock = 1;
  QComboBox* list = ListOf(currentList_);
  if (list && index >= 0 && index < list->count()) {
    list->setCurrentIndex(index);
    // The upper-case text is set after the index, because choosing an index in an editable list
    // writes the entry's own text into the field.
    list->setEditText(UpperCase(list->itemText(index)));
    switch (currentList_) {
      case CodeList::Terms: VEK00104_TakeDeliveryTerm(0); break;
      case CodeList::Modes: VEK00104_TakeDeliveryMode(0); break;
      case CodeList::Incoterms: VEK00104_TakeIncoterm(0); break;
      default: break;
    }
  }
  SetButton(CmdSpara, true, kLightGreen);
  f.focusTextLock = 0;
  // The focus goes to [Klart] and not back to the list: entering the list again would run
  // EnterList and reset stepped_, and each arrow press would then show entry 0.
  Focus(CmdSpara);
}

// Accepts the entry shown and moves on: terms, modes, Incoterm, goods requirement. Nothing is
// written to file here; that happens in CmdKlar_Click.
void MASTER::CmdSpara_Click() {
  SetButton(CmdSpara, false, color::kGrey);
  QWidget* next = nullptr;
  switch (currentList_) {
    case CodeList::Terms: next = CboSatt; break;
    case CodeList::Modes: next = CboTerm; break;
    case CodeList::Incoterms: next = TxtGkrav; break;
    default: return;
  }
  SetField(next, true, color::kWhite);
  Focus(next);
}

// ---- the goods requirement ----

void MASTER::TxtGkrav_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck GODS-kod [1] - [9] eller [N] för GODS-märkning!"));
  SetButton(CmdNkod, true, side_.contract ? kPadGrey : kLightRed);
  SetButton(CmdBryt, true, kLightRed);
  // The goods code comes from the number pad or [Nej], so the arrows of the list steps are
  // switched off.
  SetButton(CmdUpp, false, color::kGrey);
  SetButton(CmdNer, false, color::kGrey);
  for (int i = 1; i <= 9; ++i) SetButton(CmdNmr[i], true, kPadGrey);
  SetForeColor(TxtGkrav, color::kBlack);
  SetBackColor(TxtGkrav, color::kYellow);
}

void MASTER::CmdNmr_Click(int index) {
  SetLocked(TxtGkrav, QString::number(index));
  SetForeColor(TxtGkrav, color::kBlack);
  SetBackColor(TxtGkrav, color::kWhite);
  VEK00104_CheckGoodsCode();
}

void MASTER::CmdNkod_Click() {
  SetLocked(TxtGkrav, "N");
  // Cleared here because VEK00104_CheckGoodsCode looks up no text for "N"; the text of a digit
  // chosen earlier would otherwise be saved with it.
  SetLocked(TxtGtext, QString());
  SetForeColor(TxtGkrav, color::kWhite);
  SetBackColor(TxtGkrav, color::kDarkRed);
  VEK00104_CheckGoodsCode();
}

// "N" goes straight on to [Nästa]. For a digit the goods texts are read first, and status 1 sends
// the user back to the field to choose again.
void MASTER::VEK00104_CheckGoodsCode() {
  if (TxtGkrav->text() != "N") {
    short status = 0;
    FILDATAT_ReadGoodsTexts(kCodeChannel, language_, status);
    if (status == 1) {
      TxtGkrav->setEnabled(true);
      return Focus(TxtGkrav);
    }
  }
  SetButton(CmdKlar, true, kLightGreen);
  Focus(CmdKlar);
}

void MASTER::VEK00104_LockEntryFields() {
  SetButton(CmdSpara, false, color::kGrey);
  for (QComboBox* list : {CboVill, CboSatt, CboTerm}) {
    SetField(list, false, kFieldGrey);
    // A locked list that has a text turns light yellow and an empty one stays grey, so missing
    // details can be seen.
    if (!IsBlank(list->currentText())) SetBackColor(list, color::kLightYellow);
  }
  TxtGkrav->setEnabled(false);
  // A filled goods code keeps the colours it has, such as white on dark red after [Nej].
  if (IsBlank(TxtGkrav->text())) SetBackColor(TxtGkrav, kFieldGrey);
  TxtGtext->setEnabled(false);
  for (int i = 1; i <= 9; ++i) SetButton(CmdNmr[i], false, color::kGrey);
  for (QPushButton* b : {CmdUpp, CmdNer, CmdNkod}) SetButton(b, false, color::kGrey);
  // Stops the timer as well, so a caller that wants it running must start it after this call, as
  // CmdKlar_GotFocus does.
  TidVisa->stop();
}

// ---- buttons ----

void MASTER::CmdProg_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [MÄRKNING] för ANGE tillhörande LEVERANS-identitet!"));
}

void MASTER::CmdProg_Click() {
  if (Frame().focusTextLock == 1) return;
  // Switched off while the identity form is open, so the specification cannot be saved and left
  // from underneath it.
  for (QPushButton* b : {CmdKlar, CmdProg, CmdBryt}) SetButton(b, false, color::kGrey);
  // Not modal: the form gives [Nästa] back when it closes. A failure to show it has been
  // reported by the form itself.
  if (!extra1_) extra1_ = std::make_unique<EXTRA1>();
  extra1_->Form_Load();
}

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint("VILLKOR");
}

void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  SetButton(CmdKlar, false, color::kGrey);
  SetButton(CmdBryt, false, color::kGrey);
  if (!side_.contract) SetButton(CmdProg, false, color::kGrey);
  // The walk starts over at the terms from wherever it was broken off. This handler empties no
  // field itself, so [Klart] can accept what is still shown, step by step.
  SetField(CboVill, true, color::kWhite);
  Focus(CboVill);
}

void MASTER::CmdKlar_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  SetStatus(U("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
  // The single delivery note is stored under number 00; VEK00104_SaveSingleDeliveryNote puts it
  // last in its key.
  noteNumber_ = "00";
  SetButton(CmdNkod, true, kLightRed);
  if (!side_.contract) SetButton(CmdProg, true, kPaleBlueGrey);
  SetButton(CmdBryt, true, kLightRed);
  VEK00104_ColourFlagLabels();
  f.idleCounter = 0;
  VEK00104_LockEntryFields();
  TidVisa->start();
}

// Both checks return their colours through the same two fields of Frame(), so the colours of the
// first must be on LblFskod before the second check runs.
void MASTER::VEK00104_ColourFlagLabels() {
  const FrameState& f = Frame();
  QString split = LblFskod->text();
  short status = 0;
  TESTNEJA_CheckYesNo(split, status);
  SetForeColor(LblFskod, f.answerForeColor);
  SetBackColor(LblFskod, f.answerBackColor);
  QString certification = LblPfkod->text();
  TESTCKOD_CheckCode(certification, status);
  SetForeColor(LblPfkod, f.answerForeColor);
  SetBackColor(LblPfkod, f.answerBackColor);
}

void MASTER::CmdKlar_Click() {
  AUTOLOAD_BeginBusy();
  if (side_.contract) VEK00104_LockEntryFields();
  // Starts as failed, so the program is left only when the write has reported 0.
  short status = 1;
  VEK00104_SaveDeliveryDetails(status);
  if (status == 0) {
    QString next = side_.splitProgram;
    // "N" means one delivery note: it is written here and the split program is passed over, so the
    // customer side goes to VEK00106 and the contract side to VEK00204. With another value no note
    // is written and the split program, VEK00105 or VEK00203, comes next.
    if (QemLshd().severalNotes == "N") {
      VEK00104_SaveSingleDeliveryNote(status);
      next = side_.nextProgram;
    }
    if (status == 0) {
      LinkAreaRecord& r = LinkArea();
      // Specification 123456 goes out as "12345600", filled to 60 characters. The contract side
      // adds contract and call-off, 6 + 3 characters, in the extra parameter.
      r.parameter = Fit(Fit(specNumber_, 6) + "00", 60);
      r.extraParameter = side_.contract ? Fit(contractNumber_, 6) + Fit(callOffNumber_, 3) : QString();
      r.parameterKind = r.keptParameterKind;
      return LeaveFor(next);
    }
  }
  // The save failed: the record layer has reported it; the user stays on the form.
  AUTOLOAD_EndBusy();
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowReturnHint("SPECIFIKATION");
}

// Leaves without writing anything, both for the button and for a failed start in Form_Load.
void MASTER::CmdExit_Click() {
  SetButton(CmdExit, false, color::kGrey);
  VEK00104_LockEntryFields();
  // The lock is left on, so on the customer side the focus handlers do nothing while the program
  // is being left.
  if (!side_.contract) Frame().focusTextLock = 1;
  LinkAreaRecord& r = LinkArea();
  // The return program gets the key it works from: contract 6 + call-off 3 = 9 characters, or
  // country 2 + group 3 + identity 15 = 20 characters, each part filled to its width so that the
  // next one starts at a fixed place.
  r.parameter = side_.contract ? Fit(Fit(contractNumber_, 6) + Fit(callOffNumber_, 3), 60)
                               : Fit(Fit(country_, 2) + Fit(group_, 3) + Fit(identity_, 15), 60);
  r.extraParameter.clear();
  LeaveFor(side_.returnProgram);
}

void MASTER::LeaveFor(const QString& program) { chain::Go(chain::HandOver{program}); }

void MASTER::CmdInfo_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowHelpHint();
}

void MASTER::CmdInfo_Click() {
  PROGLOAD_ShowResumeHint();
  PROGLOAD_StartHelp();
}

void MASTER::CmdInfo_LostFocus() { AUTOMORE_RestoreStatusLine(); }

// ---- the save ----

void MASTER::VEK00104_FillSpecHead() {
  // Works on the record as it was read, so fields not set below go back to the file with their
  // values from the load.
  DeliverySpecHeadRecord& h = QemLshd();
  if (side_.contract) {
    h.contractNumber = Fit(contractNumber_, 6);
    h.callOffNumber = Fit(callOffNumber_, 3);
  } else {
    // A customer delivery has no contract.
    h.contractNumber = Fit(QString(), 6);
    h.callOffNumber = Fit(QString(), 3);
  }
  const QString term = CboVill->currentText();
  // A list text has its code in the first character and its wording from position 3; the save
  // splits it into the two fields of the head.
  h.deliveryTermsCode = Fit(term.left(1), 1);
  if (!IsBlank(term)) h.deliveryTermsText = Cut(term, 3, 20);
  const QString mode = CboSatt->currentText();
  h.deliveryModeCode = Fit(mode.left(1), 1);
  if (!IsBlank(mode)) h.deliveryModeText = Cut(mode, 3, 20);
  // The Incoterm as shown, as for the terms and modes: an Incoterm opened with the head and
  // accepted as it stood is kept, not blanked.
  const QString incoterm = incotermSkipped_ ? QString() : CboTerm->currentText();
  h.incotermsCode = Fit(incoterm.left(1), 1);
  h.incotermsTerm = Cut(incoterm, 3, 3);
  h.deliveryIdentity = Fit(TxtLevid->text(), 25);
  h.goodsRequirementCode = Fit(TxtGkrav->text(), 1);
  h.goodsRequirementText = Fit(TxtGtext->text(), 41);
  h.userSignature = Fit(LinkArea().userSignature, 4);
  h.changeDate = Frame().dateDigits;
}

void MASTER::VEK00104_SaveDeliveryDetails(short& status) {
  // Company 3 + "S" + specification 6 characters: company 001 and specification 123456 give
  // "001S123456".
  const QString key = Fit(LinkArea().companyCode, 3) + "S" + Fit(specNumber_, 6);
  VEK00104_FillSpecHead();
  QEM_LSHD_Pack();
  // Kind 2 rewrites a record that exists, as in VEK00104_SaveSingleDeliveryNote; the head was read
  // at the start. The fields must be filled and packed before this call.
  BTRSUBIO_Write(key, kHeadChannel, 2, 1, status);
  if (status != 1) QEM_LSHD_Unpack();
}

// Copies from the head in memory, so VEK00104_SaveDeliveryDetails must have run first; otherwise
// the note would get the details as they were loaded.
void MASTER::VEK00104_FillNoteHead() {
  const DeliverySpecHeadRecord& h = QemLshd();
  DeliveryNoteHeadRecord& n = QemFshd();
  TakeSpecHeadIntoNote(h, n);
  n.goodsRequirementCode = h.goodsRequirementCode;
  n.goodsRequirementText = h.goodsRequirementText;
  n.deliveryIdentity = h.deliveryIdentity;
  n.deliveryTermsCode = h.deliveryTermsCode;
  n.deliveryTermsText = h.deliveryTermsText;
  n.deliveryModeCode = h.deliveryModeCode;
  n.deliveryModeText = h.deliveryModeText;
  n.incotermsCode = h.incotermsCode;
  n.incotermsTerm = h.incotermsTerm;
  n.userSignature = Fit(LinkArea().userSignature, 4);
  n.changeDate = Frame().dateDigits;
}

void MASTER::VEK00104_SaveSingleDeliveryNote(short& status) {
  // The key of the head followed by the note number, for example "001S12345600".
  const QString key = Fit(LinkArea().companyCode, 3) + "S" + Fit(specNumber_, 6) + Fit(noteNumber_, 2);
  short found = 1;
  BTRSUBIO_Read(key, side_.noteChannel, 1, 0, found);
  // A note already stored is unpacked, keeps the fields not set below and is rewritten with kind
  // 2, so going through the form twice does not add a second one. With any other status the record
  // is cleared, so nothing from an earlier note remains, and is written as new with kind 1.
  if (found == 0) {
    QEM_FSHD_Unpack();
    writeKind_ = 2;
  } else {
    QEM_FSHD_Clear();
    writeKind_ = 1;
  }
  // Has to follow the unpack or clear above, either of which would overwrite the details filled in
  // here.
  VEK00104_FillNoteHead();
  QEM_FSHD_Pack();
  BTRSUBIO_Write(key, side_.noteChannel, writeKind_, 1, status);
  if (status == 0) QEM_FSHD_Unpack();
}

}  // namespace vek::VEK00104
