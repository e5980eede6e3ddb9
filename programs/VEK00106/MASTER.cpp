/*
 * Drives the screen that links packages from three stores to one delivery note, for customer or
 * contract deliveries as the Side record says. Form_Load takes the numbers from the link area and
 * reads the heads. A package then arrives by barcode, keyed digits or suffix choice, and
 * PreparePackageLink checks it and offers [OK]. State() carries package, price and contract values
 * between these steps, while store_, entryMode_, packageChannel_ and removalOffer_ hold the form's
 * own progress. Change and focus handlers return at once while Frame().focusTextLock is 1, so code
 * sets it before filling fields and clears it before moving the focus.
 */
#include "programs/VEK00106/MASTER.h"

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
#include "frame/FormStyle.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNEJA.h"
#include "frame/TESTNMMR.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARLF.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_KIPR.h"
#include "records/QEM/QEM_KIVR.h"
#include "records/QEM/QEM_KPRN.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTLF.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_KTVP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSLF.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEMKARPD.h"
#include "records/QEM/QEMKKTPD.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUTTKTKD.h"
#include "records/WUT/WUTTUFKD.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KAPS.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_LPPR.h"
#include "records/WUT/WUT_POHD.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/WUT/WUT_VPPR.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_PRIS.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/CONVERTS.h"
#include "shared/ContractChain.h"
#include "shared/Linking.h"
#include "shared/TESTLIKA.h"
#include "shared/TouchForm.h"
#include "shared/WUTATLFA.h"
#include "shared/WUTLPSXL.h"
#include "shared/WUTTEHAT.h"
#include "shared/YAFPREHK.h"

namespace vek::VEK00106 {

namespace {

using touch::MakeButton;
using touch::MakeField;
using touch::MakeLabel;
using touch::SetButton;
using touch::SetField;
using touch::SetStatus;

// These colours are written blue, green, red from the high byte down. kLightRed 0xC0C0FF therefore
// has FF for red and C0 for green and blue; the same digits read red first would give a light
// blue.
constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kPaleBlueGrey = 0xEBEDCD;
constexpr quint32 kPadGrey = 0xE0E0E0;
constexpr quint32 kFieldGrey = 0xD3D3D3;
constexpr quint32 kTeal = 0x808000;

QString U(const char* text) { return QString::fromUtf8(text); }

// maxLength does more than limit typing. The change handlers act when a field reaches exactly its
// full length, 6 for a package number and 11 for a barcode, so a shorter limit would mean that the
// entry never starts on its own.
QLineEdit* MakeText(QWidget* parent, const char* name, int maxLength, int left, int top, int width) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setMaxLength(maxLength);
  t->setFont(QFont("Courier New", 14, QFont::Bold));
  SetTwipsGeometry(t, left, top, width, 450);
  return t;
}

// The list is editable so that a suffix can be typed as well as picked. NoInsert keeps Enter from
// adding typed text as an item, which would make the item count disagree with highIndex_. Without
// a completer the text is just what the user typed, which the four-digit test relies on.
QComboBox* MakeList(QWidget* parent, const char* name, int left, int top, int width) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setCompleter(nullptr);
  c->setFont(QFont("Courier New", 14, QFont::Bold));
  SetTwipsGeometry(c, left, top, width, 450);
  return c;
}

// Blanks of a contract or call-off number shown as zeros in the refusal.
QString Zeroed(const QString& text) { return QString(text).replace(QChar(' '), QChar('0')); }

// Works on a copy because the formatting routine changes its argument. The sign it reports is
// dropped, so the caller gets the text only.
QString Formatted(const QString& value, short integerDigits, int decimals) {
  QString text = value;
  short sign = 0;
  SPARHTDM_FormatNumber(text, integerDigits, decimals, sign);
  return text;
}

// White on green for "J", white on dark red otherwise, as the yes/no check colours it.
void ShowYesNo(QLabel* label, const QString& value) {
  // The check receives a copy and may change it. The label shows the value that comes back, and
  // the colour follows that value too, so whatever is not "J" after the check is shown on dark
  // red.
  QString answer = value;
  short ignored = 0;
  TESTNEJA_CheckYesNo(answer, ignored);
  label->setText(answer);
  SetForeColor(label, color::kWhite);
  SetBackColor(label, answer == "J" ? color::kGreen : color::kDarkRed);
}

}  // namespace

// Any name other than VEK00204 gives the customer side. The channel numbers must agree with the
// tables in OpenLinkingFiles: the note heads, for example, are opened on channel 4 for contracts
// and 17 for customers. If one place is changed alone, reads go to another file without a compile
// error.
Side SideOf(const QString& programName) {
  Side s;
  s.contract = programName == "VEK00204";
  s.programName = s.contract ? "VEK00204" : "VEK00106";
  s.splitReturn = s.contract ? "VEK00203" : "VEK00105";
  s.unsplitReturn = s.contract ? "VEK00202" : "VEK00104";
  s.printProgram = s.contract ? "VEK00402" : "VEK00401";
  s.printReturn = s.contract ? "VEK00200" : "VEK00100";
  s.storeWord = s.contract ? "LAGER-koden: " : "LAGER-kod: ";
  s.customerChannel = s.contract ? 7 : 4;
  s.extraChannel = s.contract ? 8 : 5;
  s.noteChannel = s.contract ? 4 : 17;
  s.speciesChannel = s.contract ? 14 : 6;
  s.qualityChannel = s.contract ? 15 : 7;
  s.executionChannel = s.contract ? 16 : 8;
  s.moistureChannel = s.contract ? 17 : 9;
  s.storeM = s.contract ? 20 : 10;
  s.storeF = s.contract ? 21 : 11;
  s.storeH = s.contract ? 22 : 12;
  return s;
}

Side BuildSide() { return SideOf(VEK_PROGRAM); }

// Creates the widgets of both sides whatever the side is and only hides the row that does not
// apply, so the shared routines can write to any label without testing the pointer. Signals and
// focus hooks are connected last, when every widget they touch exists.
MASTER::MASTER(const Side& side) : MainForm(side.programName, 12000, 9600), side_(side) {
  RubText = MakeLabel(this, "RubText", " Koppla VirkesPaket!", 120, 60, 6000, 450);
  RubText->setFont(QFont("Arial", 18, QFont::Bold));
  RubText->setAutoFillBackground(true);
  SetForeColor(RubText, color::kWhite);
  SetBackColor(RubText, kTeal);
  RubNamn = MakeLabel(this, "RubNamn", QString(), 6300, 60, 4000, 450);
  RubNamn->setFont(QFont("Arial", 18, QFont::Bold));
  CmdInfo = MakeButton(this, "CmdInfo", "!", 11100, 60, 600, 450);

  MakeLabel(this, nullptr, U("Företag:"), 120, 600, 1000);
  LblFtgid = MakeField(this, "LblFtgid", 1150, 600, 600);
  LblFnamn = MakeField(this, "LblFnamn", 1800, 600, 4000);
  MakeLabel(this, nullptr, "Specifikation:", 6000, 600, 1500);
  LblSnmmr = MakeField(this, "LblSnmmr", 7500, 600, 900);
  MakeLabel(this, nullptr, "Datum:", 8600, 600, 800);
  LblDatum = MakeField(this, "LblDatum", 9400, 600, 1300);
  MakeLabel(this, nullptr, U("Följesedel:"), 6000, 1000, 1500);
  LblFnmmr = MakeField(this, "LblFnmmr", 7500, 1000, 500);
  MakeLabel(this, nullptr, "Datum:", 8600, 1000, 800);
  LblFsdag = MakeField(this, "LblFsdag", 9400, 1000, 1300);
  MakeLabel(this, nullptr, "L/P-kod:", 120, 1000, 1000);
  // LblKod runs from 1 to 3: 1 shows the price flag of the customer, 2 and 3 the flag and digit of
  // the package's execution code. Clearing a package therefore empties 2 and 3 and leaves 1
  // standing.
  LblKod[1] = MakeField(this, "LblKod_1", 1150, 1000, 400);
  MakeLabel(this, nullptr, "Priskod:", 1800, 1000, 1000);
  LblPkod = MakeField(this, "LblPkod", 2800, 1000, 400);

  // Both rows lie at the same height, 1400. Each widget must be added to its list, or it stays
  // visible on top of the other side's row.
  QList<QWidget*> customerRow, contractRow;
  customerRow << MakeLabel(this, nullptr, "Landskod:", 120, 1400, 1000);
  LblKoden = MakeField(this, "LblKoden", 1150, 1400, 500);
  customerRow << LblKoden << MakeLabel(this, nullptr, "Kundgrupp:", 1800, 1400, 1300);
  LblGrupp = MakeField(this, "LblGrupp", 3100, 1400, 600);
  customerRow << LblGrupp << MakeLabel(this, nullptr, "Kund:", 3900, 1400, 700);
  LblIdent = MakeField(this, "LblIdent", 4600, 1400, 2400);
  customerRow << LblIdent;
  contractRow << MakeLabel(this, nullptr, "Kontrakt:", 120, 1400, 1000);
  LblKtnmr = MakeField(this, "LblKtnmr", 1150, 1400, 900);
  contractRow << LblKtnmr << MakeLabel(this, nullptr, "Avrop:", 2200, 1400, 800);
  LblArnmr = MakeField(this, "LblArnmr", 3000, 1400, 600);
  contractRow << LblArnmr << MakeLabel(this, nullptr, "Namn:", 3750, 1400, 800);
  LblAnamn = MakeField(this, "LblAnamn", 4550, 1400, 2400);
  contractRow << LblAnamn;
  for (QWidget* w : customerRow) w->setVisible(!side_.contract);
  for (QWidget* w : contractRow) w->setVisible(side_.contract);
  MakeLabel(this, nullptr, side_.contract ? "Kund:" : "Namn:", 120, 1800, 1000);
  LblKnamn = MakeField(this, "LblKnamn", 1150, 1800, 4500);

  CmdMval = MakeButton(this, "CmdMval", "Mellan", 120, 2300, 1500, 560);
  CmdFval = MakeButton(this, "CmdFval", U("Färdig"), 1700, 2300, 1500, 560);
  CmdHval = MakeButton(this, "CmdHval", "Hyvel", 3280, 2300, 1500, 560);

  MakeLabel(this, nullptr, "Paket:", 120, 3050, 800, 450);
  TxtPnmr = MakeText(this, "TxtPnmr", 6, 950, 3000, 1300);
  TxtSkod = MakeText(this, "TxtSkod", 11, 2350, 3000, 2300);
  MakeLabel(this, nullptr, U("Välj:"), 4750, 3050, 600, 450);
  CboSfix = MakeList(this, "CboSfix", 5350, 3000, 1200);
  CmdUpp = MakeButton(this, "CmdUpp", QString(), 6650, 3000, 550, 450);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 7250, 3000, 550, 450);
  CmdNer->setIcon(ArrowIcon(false));
  MakeLabel(this, nullptr, "Index:", 6650, 3500, 700);
  LblIndex = MakeField(this, "LblIndex", 7350, 3500, 480);
  MakeLabel(this, nullptr, U("Tryck [0] till [9] för SuffixNummer!"), 120, 3500, 5000);

  MakeLabel(this, nullptr, U("Trä:"), 120, 3950, 800);
  LblTskod = MakeField(this, "LblTskod", 950, 3950, 350);
  MakeLabel(this, nullptr, "Kvalitet:", 1450, 3950, 1000);
  LblKtkod = MakeField(this, "LblKtkod", 2450, 3950, 450);
  LblXnamn = MakeField(this, "LblXnamn", 2950, 3950, 1740);
  MakeLabel(this, nullptr, "Dim:", 4800, 3950, 600);
  LblTjock = MakeField(this, "LblTjock", 5400, 3950, 800);
  MakeLabel(this, nullptr, "*", 6250, 3950, 200);
  LblBredd = MakeField(this, "LblBredd", 6450, 3950, 800);
  MakeLabel(this, nullptr, U("Utförande:"), 120, 4350, 1200);
  LblUfkod = MakeField(this, "LblUfkod", 1350, 4350, 960);
  LblUnamn = MakeField(this, "LblUnamn", 2360, 4350, 3555);
  MakeLabel(this, nullptr, "Fukt:", 5965, 4350, 700);
  LblFtkod = MakeField(this, "LblFtkod", 6665, 4350, 450);
  MakeLabel(this, nullptr, "Variant:", 120, 4750, 1000);
  LblVnamn = MakeField(this, "LblVnamn", 1150, 4750, 1740);
  LblKod[2] = MakeField(this, "LblKod_2", 2950, 4750, 350);
  LblKod[3] = MakeField(this, "LblKod_3", 3350, 4750, 350);
  MakeLabel(this, nullptr, "Frikapat:", 3850, 4750, 1000);
  LblFkod = MakeField(this, "LblFkod", 4850, 4750, 350);
  MakeLabel(this, nullptr, U("Längdkapat:"), 5350, 4750, 1300);
  LblKkod = MakeField(this, "LblKkod", 6650, 4750, 350);
  MakeLabel(this, nullptr, U("Längd:"), 120, 5150, 1000);
  // LblLangd[2] holds the longest and LblLangd[1] the shortest length in the package, so the
  // longest stands to the left. LblLangd[0], two rows further down, is the length found for the
  // keyed number.
  LblLangd[2] = MakeField(this, "LblLangd_2", 1150, 5150, 700);
  LblLangd[1] = MakeField(this, "LblLangd_1", 1900, 5150, 700);
  MakeLabel(this, nullptr, "mm", 2650, 5150, 400);
  LblMeter = MakeField(this, "LblMeter", 3100, 5150, 1100);
  MakeLabel(this, nullptr, "m", 4250, 5150, 300);
  MakeLabel(this, nullptr, "Volym:", 4700, 5150, 800);
  LblVolym = MakeField(this, "LblVolym", 5500, 5150, 900);
  MakeLabel(this, nullptr, "m3", 6450, 5150, 400);
  MakeLabel(this, nullptr, U("Längd:"), 120, 5550, 1000);
  LblSpara = MakeField(this, "LblSpara", 1150, 5550, 450);
  LblLoopa = MakeField(this, "LblLoopa", 1650, 5550, 450);
  LblLangd[0] = MakeField(this, "LblLangd_0", 2150, 5550, 700);
  MakeLabel(this, nullptr, "mm", 2900, 5550, 400);
  MakeLabel(this, nullptr, "Totalt:", 120, 5950, 1000);
  LblTotal = MakeField(this, "LblTotal", 1150, 5950, 1300);
  MakeLabel(this, nullptr, "m3", 2500, 5950, 400);
  LblAntal = MakeField(this, "LblAntal", 3000, 5950, 700);

  CreateNumberPad(8700, 4000, 700);
  for (int i = 0; i < 10; ++i) {
    CmdNmr[i]->setText(QString("[%1]").arg(i));
    // The digit is captured by value, because the lambda runs long after the loop variable is
    // gone.
    connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  }
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 9400, 6100, 1400, 700);
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa", 8700, 3250, 1400, 650);

  CmdFpgm = MakeButton(this, "CmdFpgm", U("Fråga"), 120, 7100, 1500, 660);
  CmdUpgm = MakeButton(this, "CmdUpgm", "Utskrift", 1700, 7100, 1500, 660);
  CmdEdit = MakeButton(this, "CmdEdit", U("Ändra"), 3280, 7100, 1500, 660);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 4860, 7100, 1500, 660);
  CmdKlar = MakeButton(this, "CmdKlar", "OK", 6440, 7100, 1500, 660);
  CmdExit->setText(U("ÅTER"));
  SetTwipsGeometry(CmdExit, 8020, 7100, 1500, 660);

  // textChanged is also raised when code sets the text, so TxtSkod_Change and TxtPnmr_Change
  // depend on the focus lock to tell the user's entry from the program's.
  connect(TxtSkod, &QLineEdit::textChanged, this, [this] { TxtSkod_Change(); });
  connect(TxtPnmr, &QLineEdit::textChanged, this, [this] { TxtPnmr_Change(); });
  // textEdited is raised by typing only. Setting the edit text from code, or picking an item from
  // the open list, does not start the check here; a picked item is accepted with Enter.
  connect(CboSfix->lineEdit(), &QLineEdit::textEdited, this, [this] { CboSfix_Change(); });
  connect(CmdMval, &QPushButton::clicked, this, [this] { CmdMval_Click(); });
  connect(CmdFval, &QPushButton::clicked, this, [this] { CmdFval_Click(); });
  connect(CmdHval, &QPushButton::clicked, this, [this] { CmdHval_Click(); });
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdFpgm, &QPushButton::clicked, this, [this] { CmdFpgm_Click(); });
  connect(CmdUpgm, &QPushButton::clicked, this, [this] { CmdUpgm_Click(); });
  connect(CmdEdit, &QPushButton::clicked, this, [this] { CmdEdit_Click(); });
  OnKeyPress(TxtPnmr, [this](QKeyEvent& key) { return TxtPnmr_KeyPress(key.key()); });
  OnKeyPress(CboSfix, [this](QKeyEvent& key) { return CboSfix_KeyPress(key.key()); });
  OnGotFocus(TxtSkod, [this] { TxtSkod_GotFocus(); });
  OnGotFocus(TxtPnmr, [this] { TxtPnmr_GotFocus(); });
  OnGotFocus(CboSfix, [this] { CboSfix_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdFpgm, [this] { CmdFpgm_GotFocus(); });
  OnGotFocus(CmdUpgm, [this] { CmdUpgm_GotFocus(); });
  OnGotFocus(CmdEdit, [this] { CmdEdit_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnLostFocus(TxtPnmr, [this] { TxtPnmr_LostFocus(); });
  OnLostFocus(CboSfix, [this] { CboSfix_LostFocus(); });
}

void MASTER::Focus(QWidget* control) { ActivateAndFocusOn(control); }

void MASTER::SetLocked(QLineEdit* field, const QString& text) { touch::SetTextLocked(field, text); }

void MASTER::SetListText(const QString& text) { touch::SetBoxTextLocked(CboSfix, text); }

// An empty result means that the store code is unknown. ShowStoreName uses this as the validity
// test for a scanned code, so a new store must be named here as well as given a channel in
// StoreChannel.
QString MASTER::StoreName(const QString& store) const {
  if (store == "M") return "MELLANLAGER";
  if (store == "F") return U("FÄRDIGLAGER");
  if (store == "H") return "HYVELLAGER";
  return QString();
}

// Returns 0 for an unknown store. Elsewhere packageChannel_ > 0 means that a package is held, so 0
// can never be mistaken for a usable channel.
short MASTER::StoreChannel(const QString& store) const {
  if (store == "M") return side_.storeM;
  if (store == "F") return side_.storeF;
  if (store == "H") return side_.storeH;
  return 0;
}

// ---- start ----

void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  SetBuildIsContract(side_.contract);
  ResetState(side_.contract);
  LinkState& s = State();
  // Linking code reports new totals through this callback, which copies the state's texts to the
  // two labels. It captures the form itself and must not be called once the form is destroyed.
  s.show = [this] {
    LblTotal->setText(State().totalText);
    LblAntal->setText(State().countText);
  };
  VEK00106_InitEntryState();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  // CmdExit_Click doubles as the way out of a failed start. Until the specification head is read,
  // split_ is empty and so not "N", which sends the user back to the program for delivery notes.
  if (status != 0) return CmdExit_Click();
  s.company = Fit(LinkArea().companyCode, 3);
  s.packageCompany = s.company;
  // Taken before the files open: a start that fails goes back with the numbers it received.
  const QString parameter = Fit(LinkArea().parameter, 60);
  // The first six characters are the specification and the next two the delivery note: "12345601"
  // gives "123456" and "01". The text was padded to 60 first, so a short hand-over yields blanks
  // instead of a shorter number.
  specNumber_ = parameter.mid(0, 6);
  noteNumber_ = parameter.mid(6, 2);
  s.specNumber = specNumber_;
  s.noteNumber = noteNumber_;
  OpenLinkingFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status != 0) return CmdExit_Click();

  LblSnmmr->setText(specNumber_);
  LblFnmmr->setText(noteNumber_);
  if (side_.contract) {
    // The contract number is the first six characters and the call-off the last three, so
    // "123456001" gives "123456" and "001". Padding to nine keeps the two parts from overlapping
    // when the text is short.
    QString extra = LinkArea().extraParameter;
    if (extra.size() < 9) extra = Fit(extra, 9);
    contractNumber_ = extra.left(6);
    callOffNumber_ = extra.right(3);
    s.contractNumber = contractNumber_;
    s.callOffNumber = callOffNumber_;
    LblKtnmr->setText(contractNumber_);
    LblArnmr->setText(callOffNumber_);
  }
  QString tableIdentity;
  WUTLFTAB_ReadLengthTable(kLengthTableChannel, tableIdentity, status);
  if (status != 0) return CmdExit_Click();
  LoadDeliveryHeads(status);
  if (status != 0) return CmdExit_Click();
  short count = 0;
  CheckNotePositions(count);

  activateWindow();
  AUTOMORE_DoEvents();
  // The contract side starts with the finished-goods store whatever the company record says. The
  // customer side starts with the store set for the company, and the button's own click routine is
  // used so that name, colours and focus are set as for a real press.
  if (side_.contract) return CmdFval_Click();
  const QString start = SysFrtg().linkingStore;
  if (start == "M") return CmdMval_Click();
  if (start == "F") return CmdFval_Click();
  if (start == "H") return CmdHval_Click();
  // A company without the package functions has no store to link from: only [ÅTER] is offered.
  SetButton(CmdExit, true, color::kLightYellow);
  // The lock has to be released before the focus moves, or CmdExit_GotFocus would return without
  // showing its hint.
  Frame().focusTextLock = 0;
  Focus(CmdExit);
}

// Opens the files of one side under fixed channel numbers. Channels 1 to 3 hold the same files on
// both sides and can be used by shared code; from 4 on the numbers differ, so shared code has to
// take them from side_. The customer numbering has gaps at 13, 25 and 26.
void MASTER::OpenLinkingFiles(short& status) {
  static const ChannelFile customerSide[] = {
      {1, SYS_FRTG_Open},  {2, WUT_LFID_Open},  {3, QEM_LSHD_Open},  {4, YAF_KUND_Open},  {5, YAF_XTRA_Open},
      {6, WUT_TSKD_Open},  {7, WUT_KTKD_Open},  {8, WUT_UFKD_Open},  {9, WUT_FTKD_Open},  {10, WUT_PSML_Open},
      {11, WUT_PSFL_Open}, {12, WUT_PSHL_Open}, {14, QEM_LSPD_Open}, {15, QEM_LSPI_Open}, {16, QEM_LSSP_Open},
      {17, QEM_FSHD_Open}, {18, WUT_VAKD_Open}, {19, WUT_PRIS_Open}, {20, QEM_KIPR_Open}, {21, QEM_KIPN_Open},
      {22, QEM_KPRN_Open}, {23, QEM_KIVR_Open}, {24, WUT_POHD_Open}, {27, WUT_VPPR_Open}, {28, WUT_LPPR_Open},
      {29, YAF_PRIS_Open}};
  static const ChannelFile contractSide[] = {
      {1, SYS_FRTG_Open},  {2, WUT_LFID_Open},  {3, QEM_LSHD_Open},  {4, QEM_FSHD_Open},  {5, QEM_KTHD_Open},
      {6, QEM_ARHD_Open},  {7, YAF_KUND_Open},  {8, YAF_XTRA_Open},  {9, WUT_POHD_Open},  {10, QEM_KTPD_Open},
      {11, QEM_KTLF_Open}, {12, QEM_ARPD_Open}, {13, QEM_ARLF_Open}, {14, WUT_TSKD_Open}, {15, WUT_KTKD_Open},
      {16, WUT_UFKD_Open}, {17, WUT_FTKD_Open}, {18, WUT_VAKD_Open}, {19, QEM_KTVP_Open}, {20, WUT_PSML_Open},
      {21, WUT_PSFL_Open}, {22, WUT_PSHL_Open}, {23, QEM_LSPD_Open}, {24, QEM_LSPI_Open}, {25, QEM_LSSP_Open},
      {26, QEM_LSLF_Open}, {27, WUT_KAPS_Open}};
  if (side_.contract) OpenChannels(contractSide, status);
  else OpenChannels(customerSide, status);
}

// Reads the records the delivery hangs on, each needing numbers from the one before: specification
// head, then for contracts the note, contract and call-off, then the customer. The customer side
// reads its note last, and the contract side ends by updating the contract. A failed head or
// customer read gives status 1, on which Form_Load leaves the program.
void MASTER::LoadDeliveryHeads(short& status) {
  LinkState& s = State();
  const QString company = Fit(s.company, 3);
  // The key is the company in three characters, a letter for the record type and the number.
  // Company "001" and specification "123456" give "001S123456"; the note head below uses the same
  // key with the two note digits added.
  BTRSUBIO_Read(company + "S" + specNumber_, kHeadChannel, 0, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  QEM_LSHD_Unpack();
  const DeliverySpecHeadRecord h = QemLshd();
  // Kept at once, before the tests that can still refuse the start, because CmdExit_Click chooses
  // the program to return to by this value.
  split_ = h.severalNotes;
  QString date;
  AUTOMORE_FormatDate(h.registrationDate, date);
  LblDatum->setText(date);
  // The specification must belong to the contract and call-off that were handed over. Both
  // handed-over numbers are padded to the width of the record fields, since "12" and "12" followed
  // by four blanks would compare as different.
  if (side_.contract &&
      (h.contractNumber != Fit(contractNumber_, 6) || h.callOffNumber != Fit(callOffNumber_, 3))) {
    const QString& p = Frame().paragraphBreak;
    AUTOMORE_ShowMessage(U("Läst SPECIFIKATIONS-nummer '") + specNumber_ +
                             "' har EJ r\u00e4tt KONTRAKT/AVROPS-nummer!" + p + "KONTRAKT-nummer: " +
                             h.contractNumber + p + "AVROPS-nummer: " + h.callOffNumber,
                         3);
    status = 1;
    return;
  }
  country_ = h.customerCountry;
  group_ = h.customerGroup;
  identity_ = h.customerIdentity;
  LblKoden->setText(country_);
  LblGrupp->setText(group_);
  LblIdent->setText(identity_);

  if (side_.contract) {
    BTRSUBIO_Read(company + "S" + specNumber_ + noteNumber_, side_.noteChannel, 0, 1, status);
    if (status != 0) {
      status = 1;
      return;
    }
    QEM_FSHD_Unpack();
    AUTOMORE_FormatDate(QemFshd().registrationDate, date);
    LblFsdag->setText(date);
    BTRSUBIO_Read(company + "K" + Fit(contractNumber_, 6), kContractChannel, 0, 1, status);
    if (status != 0) {
      status = 1;
      return;
    }
    QEM_KTHD_Unpack();
    // A reference, not a copy: the two flags below are corrected in the shared record, where
    // anything other than "J" becomes "N".
    ContractHeadRecord& c = QemKthd();
    LblAnamn->setText(c.buyerReference);
    if (c.callOffFlag != "J") c.callOffFlag = "N";
    if (c.flag880 != "J") c.flag880 = "N";
    s.callOffs = c.callOffFlag == "J";
    // A contract without call-offs has no call-off head to read. The two state fields are set to
    // six blanks and the label is greyed; s.callOffs also switches off the call-off comparison
    // when a package is checked.
    if (!s.callOffs) {
      s.callOff339 = QString(6, QChar(' '));
      s.callOff345 = QString(6, QChar(' '));
      SetBackColor(LblArnmr, kFieldGrey);
    } else {
      BTRSUBIO_Read(company + "A" + Fit(contractNumber_, 6) + Fit(callOffNumber_, 3), kCallOffChannel, 0, 1,
                    status);
      if (status != 0) {
        status = 1;
        return;
      }
      QEM_ARHD_Unpack();
      short ignored = 0;
      // The result is deliberately not examined: an update that fails does not stop the start.
      QEMKARPD_UpdateCallOff(kCallOffChannel, kCallOffPositionChannel, ignored);
      if (QemArhd().flag744 != "J") QemArhd().flag744 = "N";
    }
  }

  YAFLKIXP_ReadCustomerAndExtra(side_.customerChannel, side_.extraChannel, country_, group_, identity_, status);
  if (status != 0) {
    status = 1;
    return;
  }
  // Name and limit are taken while the delivery customer is still the current record.
  // ApplyAssociatedCustomer may read another customer into that same record.
  LblKnamn->setText(YafKund().name);
  s.customerLimit = YafXtra().sharePercent;
  ApplyAssociatedCustomer(status);
  if (status != 0) {
    status = 1;
    return;
  }
  ShowYesNo(LblKod[1], s.customerPriceFlag);
  // The customer side is finished inside this block and returns from it. What follows concerns
  // contracts only, whose note head was already read above.
  if (!side_.contract) {
    QString firstCode;
    YAFPREHK_UnitCodes(s.firstUnitText, s.priceUnitText, firstCode, s.priceUnitCode);
    LblPkod->setText(s.priceUnitCode);
    BTRSUBIO_Read(company + "S" + specNumber_ + noteNumber_, side_.noteChannel, 0, 1, status);
    if (status != 0) {
      status = 1;
      return;
    }
    QEM_FSHD_Unpack();
    AUTOMORE_FormatDate(QemFshd().registrationDate, date);
    LblFsdag->setText(date);
    return;
  }
  // The contract is brought up to date before packages are posted to it; a failure was shown.
  BTRSUBIO_Read(company + "K" + Fit(contractNumber_, 6), kContractChannel, 0, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  // The head was first read before the call-off was updated, so it is read again for the contract
  // update. Unpacking replaces the flags that were corrected earlier; s.callOffs keeps the answer
  // drawn from them.
  QEM_KTHD_Unpack();
  short ignored = 0;
  QEMKKTPD_UpdateContract(kContractChannel, kContractPositionChannel, kCallOffPositionChannel, kContractPriceChannel,
                          ignored);
  status = 0;
}

// Chooses whose price terms apply. A delivery customer with status "R" has an associated customer,
// and both are passed on; any other status uses the delivery customer alone. Each read fills the
// one shared record, so both are copied, and the delivery customer is read again at the end to
// leave the record as the callers expect it.
void MASTER::ApplyAssociatedCustomer(short& status) {
  status = 0;
  const CustomerRecord delivery = YafKund();
  if (delivery.status != "R") {
    TakePriceCustomer(delivery, nullptr);
    return;
  }
  YAFLKIXP_ReadAssociatedCustomer(side_.customerChannel, status);
  if (status != 0) return;
  const CustomerRecord associated = YafKund();
  YAFLKIXP_RereadCustomer(side_.customerChannel, status);
  if (status != 0) return;
  TakePriceCustomer(delivery, &associated);
  // The contract side prices from its positions: the price class stays the delivery customer's.
  if (side_.contract) State().priceClass = delivery.priceClass;
}

// ---- form states ----

void MASTER::VEK00106_InitEntryState() {
  // Closes all entry fields until a store has been chosen; PressStore then opens them through
  // ResetEntry. The position number and sign also go back to their start values here.
  RubNamn->clear();
  SetField(TxtPnmr, false, kFieldGrey);
  SetField(CboSfix, false, kFieldGrey);
  SetField(TxtSkod, false, kFieldGrey);
  entryMode_ = 0;
  VEK00106_DisableButtons();
  listIndex_ = 0;
  State().sign = "+";
  State().positionNumber = "00";
}

// Closes every way to start another action while a package is being handled. The store buttons
// keep their colour, so the chosen store can still be seen.
void MASTER::VEK00106_DisableButtons() {
  touch::Disable(CboSfix, kFieldGrey);
  for (QPushButton* b : {CmdFpgm, CmdUpgm, CmdEdit, CmdKlar, CmdBryt, CmdExit, CmdSpara, CmdSudda, CmdUpp, CmdNer})
    touch::Disable(b, color::kGrey);
  for (QPushButton* b : CmdNmr) touch::Disable(b, color::kGrey);
  for (QPushButton* b : {CmdMval, CmdFval, CmdHval}) {
    // Qt passes the focus on to the next widget when a focused one is disabled, which could start
    // that widget's focus handler. Clearing it first avoids the jump.
    if (b->hasFocus()) b->clearFocus();
    b->setEnabled(false);
  }
  // Waiting events are handled inside this call, so other handlers may run before the caller
  // reaches its next line.
  AUTOMORE_DoEvents();
}

// Opens number entry and wipes the details of the previous package. It is called from the focus
// handlers of both entry fields, so a new entry begins with an empty display however the user got
// there.
void MASTER::VEK00106_EnableEntry() {
  SetField(TxtPnmr, true, color::kWhite);
  for (QPushButton* b : {CmdFpgm, CmdUpgm, CmdEdit}) SetButton(b, true, kPaleBlueGrey);
  SetButton(CmdExit, true, color::kLightYellow);
  for (QPushButton* b : {CmdMval, CmdFval, CmdHval}) b->setEnabled(true);
  for (QPushButton* b : CmdNmr) SetButton(b, true, kPadGrey);
  VEK00106_ClearPackageLabels();
}

void MASTER::VEK00106_ClearPackageLabels() {
  // These labels, like LblKod[2] below, change background with their content, so the colour has to
  // be reset as well as the text. The others keep one colour.
  for (QLabel* l : {LblVnamn, LblFkod, LblKkod}) {
    l->clear();
    SetBackColor(l, kFieldGrey);
  }
  for (QLabel* l : {LblTskod, LblKtkod, LblTjock, LblBredd, LblXnamn, LblMeter, LblUfkod, LblFtkod, LblUnamn,
                    LblVolym, LblLangd[1], LblLangd[2], LblKod[3]})
    l->clear();
  LblKod[2]->clear();
  SetBackColor(LblKod[2], kFieldGrey);
}

// Only prepares the two fields; the rest of the reset happens in TxtSkod_GotFocus, which the last
// line sets off. That is why the lock must be 0 by then.
void MASTER::ResetEntry() {
  VEK00106_DisableButtons();
  SetField(TxtPnmr, true, color::kWhite);
  SetField(TxtSkod, true, kLightGreen);
  Frame().focusTextLock = 0;
  Focus(TxtSkod);
}

// ---- barcode entry ----

void MASTER::TxtSkod_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  if (SysFrtg().barcodeTruck != "J") {
    // Without barcode reading the number field takes the entry.
    SetField(TxtPnmr, true, color::kWhite);
    Focus(TxtPnmr);
    return;
  }
  SetStatus(U("Läs [STRECKKOD] för TILLDELNING av PAKET-numret!"));
  // An offer to remove a package holds for that package only. It is withdrawn as soon as a new
  // entry begins, or the next refusal could unlink the wrong one.
  removalOffer_ = 0;
  entryMode_ = 0;
  VEK00106_EnableEntry();
  LblLangd[0]->clear();
  LblLoopa->clear();
  LblSpara->clear();
  SetLocked(TxtSkod, QString());
  SetLocked(TxtPnmr, QString());
  SetListText(QString());
  SetBackColor(TxtSkod, kLightGreen);
  SetBackColor(TxtPnmr, color::kYellow);
}

void MASTER::TxtSkod_Change() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  // The handler runs for every character. Only a complete code of 11 goes on: one store letter,
  // six digits of package number and four of suffix. "F1234560001" becomes store F, package 123456
  // and suffix 0001.
  if (TxtSkod->text().size() != 11) return;
  VEK00106_DisableButtons();
  touch::Disable(TxtSkod, color::kLightYellow);
  touch::Disable(TxtPnmr, color::kLightYellow);
  QString code = UpperCase(TxtSkod->text());
  CONVERTS_ShiftedToDigits(code);
  // Writing the converted code back raises the change signal again with 11 characters. Without the
  // lock this routine would enter itself.
  f.focusTextLock = 1;
  TxtSkod->setText(code);
  const QString store = code.left(1);
  short status = 0;
  ShowStoreName(store, status);
  if (status == 1) {
    const QString& p = f.paragraphBreak;
    AUTOMORE_ShowMessage(U("Avläst PAKET via STRECKKOD har EJ tillåten LAGER-kod!") + p +
                             U("Ange NUMMER för PAKETET via TRYCK-knapparna!") + p + "Tryck LAGER-knappen!",
                         2);
    SetField(TxtPnmr, true, color::kYellow);
    TxtPnmr->clear();
    TxtSkod->clear();
    SetField(TxtSkod, true, kLightGreen);
    f.focusTextLock = 0;
    Focus(TxtSkod);
    return;
  }
  TxtPnmr->setText(code.mid(1, 6));
  CboSfix->setEditText(code.mid(7, 4));
  // Has to be set before PressStore is called. In any other mode PressStore ends in ResetEntry,
  // which would discard the package just scanned. Mode 2 also lets CmdKlar_GotFocus confirm the
  // link without a key press.
  entryMode_ = 2;
  LinkState& s = State();
  s.packageNumber = code.mid(1, 6);
  s.suffix = code.mid(7, 4);
  PressStore(store);
  PreparePackageLink();
}

void MASTER::ShowStoreName(const QString& store, short& status) {
  const QString name = StoreName(store);
  status = name.isEmpty() ? 1 : 0;
  if (status == 0) RubNamn->setText(name);
}

// ---- store buttons ----

void MASTER::PressStore(const QString& store) {
  // Used both by the three buttons and by a scanned code. The buttons start a fresh entry in the
  // chosen store; a scan goes on with the package it already has.
  RubNamn->setText(StoreName(store));
  store_ = store;
  SetBackColor(CmdMval, store == "M" ? color::kYellow : color::kWhite);
  SetBackColor(CmdFval, store == "F" ? color::kYellow : color::kWhite);
  SetBackColor(CmdHval, store == "H" ? color::kYellow : color::kWhite);
  if (entryMode_ != 2) ResetEntry();
}

void MASTER::CmdMval_Click() { PressStore("M"); }
void MASTER::CmdFval_Click() { PressStore("F"); }
void MASTER::CmdHval_Click() { PressStore("H"); }

// ---- keyed entry ----

void MASTER::TxtPnmr_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [NUMMER] för TILLDELNING av PAKET-numret!"));
  removalOffer_ = 0;
  VEK00106_EnableEntry();
  LblLangd[0]->clear();
  LblLoopa->clear();
  LblSpara->clear();
  SetLocked(TxtPnmr, QString());
  SetListText(QString());
  SetBackColor(TxtPnmr, color::kYellow);
}

void MASTER::TxtPnmr_Change() {
  if (Frame().focusTextLock == 1) return;
  CheckKeyedNumber();
}

// Decides after each keystroke. "12345" waits, "123456" is accepted without Enter, and when the
// digit check returns 1 the last character is removed, so "12x" goes back to "12" with the cursor
// at the end.
void MASTER::CheckKeyedNumber() {
  const QString text = TxtPnmr->text();
  short status = 0;
  TESTNMMR_CheckDigits(text, status);
  if (status == 0 && text.size() == 6) return AcceptPackageNumber();
  if (status == 1) {
    SetLocked(TxtPnmr, text.left(text.size() - 1));
    TxtPnmr->setCursorPosition(TxtPnmr->text().size());
  }
}

// Enter accepts a number of fewer than six digits, which AcceptPackageNumber fills up with zeros.
bool MASTER::TxtPnmr_KeyPress(int key) {
  if (!IsEnter(key)) return false;
  AcceptPackageNumber();
  return true;
}

void MASTER::TxtPnmr_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  if (TxtPnmr->isEnabled()) SetBackColor(TxtPnmr, color::kWhite);
}

// Once the first digit is in, the store buttons and two program buttons are closed, so the store
// cannot change halfway through a number. The sixth digit presses [Klart] by itself; further
// digits are not added.
void MASTER::CmdNmr_Click(int index) {
  const QString digit = QString::number(index);
  SetButton(CmdFpgm, false, color::kGrey);
  SetButton(CmdUpgm, false, color::kGrey);
  for (QPushButton* b : {CmdMval, CmdFval, CmdHval}) b->setEnabled(false);
  if (TxtPnmr->text().size() < 6) {
    SetLocked(TxtPnmr, TxtPnmr->text() + digit);
    SetButton(CmdSpara, true, kLightGreen);
    SetButton(CmdSudda, true, kLightRed);
    if (!side_.contract) entryMode_ = 1;
  }
  if (TxtPnmr->text().size() == 6) CmdSpara_Click();
}

void MASTER::CmdSpara_Click() {
  SetButton(CmdSudda, false, color::kGrey);
  SetButton(CmdSpara, false, color::kGrey);
  AcceptPackageNumber();
}

// Starts the entry again from the beginning. Buttons closed here are opened again by the focus
// handler that runs after the last line, so the lock must be released first.
void MASTER::CmdSudda_Click() {
  if (side_.contract) {
    VEK00204_DisableButtons();
  } else {
    touch::Disable(CmdSudda, color::kGrey);
    touch::Disable(CmdSpara, color::kGrey);
  }
  SetLocked(TxtPnmr, QString());
  SetListText(QString());
  SetField(TxtPnmr, true, color::kYellow);
  SetField(TxtSkod, true, color::kWhite);
  Frame().focusTextLock = 0;
  Focus(TxtSkod);
}

// Turns the number into one package. No match gives a message and an empty entry, one match goes
// straight to the check, and several leave the choice to the suffix list. The fields are closed
// and the lock is set throughout, so nothing the user does can interfere.
void MASTER::AcceptPackageNumber() {
  FrameState& f = Frame();
  touch::Disable(CmdExit, color::kGrey);
  f.focusTextLock = 1;
  VEK00106_DisableButtons();
  touch::Disable(TxtPnmr, color::kLightYellow);
  touch::Disable(TxtSkod, color::kLightYellow);
  QString number = TxtPnmr->text();
  // "1234" becomes "001234", the form in which numbers are stored in the key. A result of "000000"
  // counts as no number and leads to the reset at the end, without a message.
  SPARTBLT_PadLeftZeros(number, 6);
  if (number != "000000") {
    TxtPnmr->setText(number);
    State().packageNumber = number;
    int count = 0;
    ListAvailableSuffixes(count);
    if (count == 0) {
      AUTOMORE_ShowMessage(U("Angivet PAKET-nummer '") + number + U("' finns EJ tillgängligt!") +
                               f.paragraphBreak + side_.storeWord + store_,
                           2);
    } else {
      const QString fixed = State().length;
      LblLangd[0]->setText(fixed);
      // The highest index the arrows may reach: three suffixes give 2.
      highIndex_ = count - 1;
      if (!side_.contract) {
        int slot = 0;
        // Finds the slot whose length equals the one just shown. The loop stops at the first
        // match, so a length in slot 7 is shown as "07"; with no match slot stays 0 and "00" is
        // shown.
        for (int k = 1; k <= kLengthSlotCount && slot == 0; ++k)
          if (LengthSlots().Slot(k).length == fixed) slot = k;
        LblLoopa->setText(QString::number(slot).rightJustified(2, QChar('0')));
      }
      if (count == 1) {
        CboSfix->setEditText(CboSfix->itemText(0));
        State().suffix = CboSfix->itemText(0);
        // The lock is still set here. PreparePackageLink releases it on each of its ways out.
        return PreparePackageLink();
      }
      AUTOMORE_ShowMessage(U("Angivet PAKET-nummer '") + number + U("' har FLERA tillgängliga!") +
                               f.paragraphBreak + "PAKET-antal: " + QString::number(count),
                           2);
      // The list is opened before it is given the focus. CboSfix_GotFocus then enables the arrows
      // and closes the number pad.
      SetField(CboSfix, true, color::kWhite);
      f.focusTextLock = 0;
      Focus(CboSfix);
      return;
    }
  }
  SetField(TxtPnmr, true, kLightGreen);
  TxtPnmr->clear();
  CboSfix->setEditText(QString());
  SetField(TxtSkod, true, color::kWhite);
  f.focusTextLock = 0;
  Focus(TxtSkod);
}

// Walks the store's packages with the given company and number in key order. Company "001" and
// number "123456" start at "001123456" plus four blanks, which sort before any digit, so suffix
// 0001 is found as well. The walk ends on a failed read or on the first key with another
// beginning. An unknown store gives a count of 0.
void MASTER::ListAvailableSuffixes(int& count) {
  // The caller may already hold the lock, so its former value is put back instead of 0.
  const short lock = Frame().focusTextLock;
  Frame().focusTextLock = 1;
  CboSfix->clear();
  Frame().focusTextLock = lock;
  count = 0;
  const PackageStoreOps* ops = StoreOpsOf(store_);
  if (ops == nullptr) return;
  const LinkState& s = State();
  const QString prefix = Fit(s.packageCompany, 3) + Fit(s.packageNumber, 6);
  QString key = prefix + "    ";
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, StoreChannel(store_), 1, result);
    if (result != 0 || !CallBlock().key.startsWith(prefix)) break;
    // Must move on before the skip below. Otherwise a package that is passed over would be read
    // again and again.
    key = CallBlock().key;
    ops->unpack();
    if (store_ == "M") VEK00106_TakeMlPackageFields();
    else if (store_ == "F") VEK00106_TakeFlPackageFields();
    else VEK00106_TakeHlPackageFields();
    const QString spec = State().packageSpec;
    // Leaves out packages that belong to another specification. Those already linked to this one
    // stay in the list, so the user can choose one and have it removed again.
    if (!IsBlank(spec) && spec != Fit(specNumber_, 6)) continue;
    CboSfix->insertItem(count, ops->record().packageSuffix);
    ++count;
    LblIndex->setText(QString::number(count));
  }
}

// ---- suffix choice ----

void MASTER::CboSfix_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("SUFFIX");
  SetButton(CmdSudda, true, kLightRed);
  // With stepped_ false the first arrow press shows entry 0 instead of moving past it.
  listIndex_ = 0;
  stepped_ = false;
  SetButton(CmdUpp, true, kPadGrey);
  SetButton(CmdNer, true, kPadGrey);
  for (QPushButton* b : CmdNmr) SetButton(b, false, color::kGrey);
  SetListText(QString());
  SetBackColor(CboSfix, color::kYellow);
}

void MASTER::CboSfix_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  if (CboSfix->isEnabled()) SetBackColor(CboSfix, color::kWhite);
}

// Moves through the suffixes within 0 and highIndex_. With three suffixes, pressing up three times
// shows 0, 1 and 2, and a fourth press stays at 2. The first press shows entry 0 in either
// direction, and qMax keeps the range valid when there is nothing to step through.
void MASTER::Step(int direction) {
  SetButton(CmdSudda, false, color::kGrey);
  if (stepped_) listIndex_ += direction;
  else stepped_ = true;
  listIndex_ = qBound(0, listIndex_, qMax(0, highIndex_));
  ShowSuffixAtIndex(listIndex_);
}

void MASTER::CmdUpp_Click() { Step(1); }
void MASTER::CmdNer_Click() { Step(-1); }

void MASTER::ShowSuffixAtIndex(int index) {
  // The lock stays on until PreparePackageLink has decided where the focus goes. Showing a suffix
  // is already choosing it: the check starts at once.
  Frame().focusTextLock = 1;
  CboSfix->setCurrentIndex(index);
  const QString suffix = UpperCase(CboSfix->itemText(index));
  CboSfix->setEditText(suffix);
  State().suffix = suffix;
  PreparePackageLink();
}

void MASTER::CboSfix_Change() {
  if (Frame().focusTextLock == 1) return;
  AcceptTypedSuffix();
}

// Waits until four digits stand in the field and then starts the check. "001" does nothing yet;
// "0012" is taken as the suffix.
void MASTER::AcceptTypedSuffix() {
  const QString text = CboSfix->currentText().left(4);
  short status = 0;
  TESTNMMR_CheckDigits(text, status);
  if (status != 0 || text.size() != 4) return;
  Frame().focusTextLock = 1;
  State().suffix = text;
  PreparePackageLink();
}

bool MASTER::CboSfix_KeyPress(int key) {
  if (!IsEnter(key)) return false;
  // Enter takes the text as it stands, up to four characters, even where AcceptTypedSuffix would
  // still be waiting. A shorter suffix is brought to four when the key is built. An empty field
  // keeps the focus.
  const QString text = CboSfix->currentText();
  if (text.isEmpty()) {
    CboSfix->setFocus();
    return true;
  }
  Frame().focusTextLock = 1;
  State().suffix = text.left(4);
  PreparePackageLink();
  return true;
}

// ---- the package check ----

void MASTER::PreparePackageLink() {
  if (side_.contract)
    VEK00204_PreparePackageLink();
  else
    VEK00106_PreparePackageLink();
}

void MASTER::CheckPackage(const QString& key, const QString& store, short& status) {
  if (side_.contract)
    VEK00204_CheckPackageForLink(key, store, status);
  else
    VEK00106_CheckPackageForLink(key, store, status);
}

// Steps 1-7 of the check are the same on both sides; the contract rule of VEK00204 comes
// after the package is taken over, the specification and customer rules after the codes.
void MASTER::VEK00106_CheckPackageForLink(const QString& key, const QString& store, short& status) {
  FrameState& f = Frame();
  LinkState& s = State();
  // Both are cleared first, so a check that fails early leaves neither the dimension nor the
  // channel of the previous package behind.
  productDimension_.clear();
  packageChannel_ = 0;
  const PackageStoreOps* ops = StoreOpsOf(store);
  const short channel = StoreChannel(store);
  QString readKey = key, description;
  // Preset to failure: with a store that is none of the three no read takes place, and the status
  // has to say so.
  status = 1;
  if (store == "M") WUTLPSXL_ReadIntermediatePackage(channel, readKey, description, 1, status);
  else if (store == "F") WUTLPSXL_ReadFinishedPackage(channel, readKey, description, 1, status);
  else if (store == "H") WUTLPSXL_ReadPlaningPackage(channel, readKey, description, 1, status);
  if (status != 0 || ops == nullptr) {
    status = 1;
    return;
  }
  if (store == "M") VEK00106_TakeMlPackageFields();
  else if (store == "F") VEK00106_TakeFlPackageFields();
  else VEK00106_TakeHlPackageFields();
  // A reference into the store's shared record. The two cut flags set below go into that record
  // and are shown from it further down.
  PackageRecord& p = ops->record();
  s.customerBound = p.bindingCode == "K" || p.bindingCode == "R";
  QString flag;
  WUTATLFA_SingleLength(flag);
  p.lengthCut = flag;
  WUTATLFA_HasSecondOrThirdColumnCounts(flag);
  p.freeCut = flag;
  if (side_.contract && store != "M") {
    // A package with a blank contract number is free and passes; so does one that carries this
    // contract's number. The call-off is compared only when the contract has call-offs. Packages
    // from store M skip the whole test.
    const bool otherContract = !IsBlank(p.contractNumber) && p.contractNumber != Fit(contractNumber_, 6);
    const bool otherCallOff =
        s.callOffs && !IsBlank(p.callOffNumber) && p.callOffNumber != Fit(callOffNumber_, 3);
    if (otherContract || otherCallOff) {
      const QString& br = f.paragraphBreak;
      AUTOMORE_ShowMessage(U("Angivet PAKET-nummer '") + s.packageNumber + "'-'" + s.suffix +
                               "' har EJ samma KONTRAKT/AVROPS-nummmer!" + br +
                               "Tilldelat KONTRAKT/AVROPS-nummer: " + Zeroed(p.contractNumber) + "/" +
                               Zeroed(p.callOffNumber) + br + "KONTRAKT/AVROPS-nummer: " +
                               Zeroed(Fit(contractNumber_, 6)) + "/" + Zeroed(Fit(callOffNumber_, 3)),
                           2);
      // The package was read with its lock: the channel is kept so that the refusal releases it.
      packageChannel_ = channel;
      // Status 3 stands for a refusal the user has already been told about. The prepare routines
      // then release the package through packageChannel_, unless it was unlinked instead. Status 1
      // is used when the package or one of its codes could not be read.
      status = 3;
      return;
    }
  }
  // From here on the package counts as held, so [AvBryt] and [ÅTER] know which channel to release.
  packageChannel_ = channel;

  auto showQuantities = [&] {
    LblVolym->setText(Formatted(p.nominalVolume, 2, 3));
    LblMeter->setText(Formatted(p.runningMetres, 6, 1));
  };
  // Both length routines must run before the figures are fetched, because the figures hold what
  // they worked out.
  auto showLengths = [&] {
    WUTATLFA_ShortestLength(p.fixedLength);
    WUTATLFA_LongestLength(p.fixedLength);
    LblLangd[1]->setText(WUTATLFA_PackageFigures().shortestLength);
    LblLangd[2]->setText(WUTATLFA_PackageFigures().longestLength);
    LblSpara->setText(p.lastSlot);
  };
  // The two sides differ in order. If a code is missing, the contract side has already shown the
  // lengths, while the customer side leaves them empty.
  if (side_.contract) {
    showQuantities();
    showLengths();
    ShowPackageCodes(status);
    if (status != 0) {
      status = 1;
      return;
    }
  } else {
    showQuantities();
    ShowPackageCodes(status);
    if (status != 0) {
      status = 1;
      return;
    }
    showLengths();
  }
  ShowYesNo(LblFkod, p.freeCut);
  ShowYesNo(LblKkod, p.lengthCut);

  const QString linkedTo = p.specificationNumber;
  if (!IsBlank(linkedTo)) {
    // A package that is linked already is refused either way. If it belongs to this specification,
    // removalOffer_ becomes 1 and the prepare routine goes on to unlink it; with another
    // specification it stays a plain refusal.
    const bool same = linkedTo == Fit(specNumber_, 6);
    AUTOMORE_ShowMessage("L\u00e4st PAKET-nummer '" + s.packageNumber + "'-'" + s.suffix + U("' tillhör ") +
                             (same ? "REDAN detta" : "ANNAT g\u00e4llande") + " SPECIFIKATIONS-nummer!" +
                             f.paragraphBreak + "SPECIFIKATIONS-nummer: " + linkedTo,
                         2);
    removalOffer_ = same ? 1 : 0;
    status = 3;
    return;
  }

  status = 0;
  // Only a package bound by code "K" or "R" carries a customer to compare. Its country, group and
  // identity are joined without blanks, so differences in padding cannot cause a refusal. An empty
  // result skips the whole customer test.
  const QString packageCustomer =
      s.customerBound ? QString(p.customerCountry + p.customerGroup + p.customerIdentity).remove(QChar(' '))
                      : QString();
  if (!packageCustomer.isEmpty()) {
    short compared = 0;
    TESTLIKA_CompareWithoutBlanks(packageCustomer, country_ + group_ + identity_, compared);
    status = compared;
    // The number of identity characters to look at, kept between 1 and 15. With 4, an identity
    // beginning "0000" counts as the company's own; a setting of 0 is raised to 1.
    const int n = qBound(1, static_cast<int>(NumericValue(SysFrtg().identityLengthDigits)), 15);
    const QString head = Fit(p.customerIdentity, 15).left(n);
    const bool own = head == QString(n, QChar('0'));
    if (own) {
      AUTOMORE_ShowMessage(U("Angivet PAKET-nummer '") + s.packageNumber + "'-'" + s.suffix +
                               U("' är KOPPLAD egen KUND-identitet!") + f.paragraphBreak + "KUND-identitet: " +
                               packageCustomer,
                           2);
    } else if (status != 0) {
      AUTOMORE_ShowMessage(U("Angivet PAKET-nummer '") + s.packageNumber + "'-'" + s.suffix +
                               "' har EJ samma KUND-identitet!" + f.paragraphBreak + "KUND-identitet: " +
                               packageCustomer,
                           2);
      removalOffer_ = 0;
      status = 3;
      return;
    }
  }
  // Ten characters, five for thickness and five for width, always from the nominal measures, even
  // where the actual ones are shown.
  productDimension_ = Fit(s.nominalThickness, 5) + Fit(s.nominalWidth, 5);
}

void MASTER::VEK00204_CheckPackageForLink(const QString& key, const QString& store, short& status) {
  // The shared routine applies the contract rule itself when side_.contract is set, so nothing is
  // added here.
  VEK00106_CheckPackageForLink(key, store, status);
}

// Shows the package's codes and looks up the name of each: species, quality, execution, moisture.
// The first one not found ends the routine with status 1, and labels already filled stay until the
// next entry clears them.
void MASTER::ShowPackageCodes(short& status) {
  LinkState& s = State();
  const QString company = Fit(s.company, 3);
  LblTskod->setText(s.species);
  LblKtkod->setText(s.quality);
  // Planed packages show their actual measures, the other stores their nominal ones.
  const bool planed = store_ == "H";
  LblTjock->setText(planed ? s.actualThickness : s.nominalThickness);
  LblBredd->setText(planed ? s.actualWidth : s.nominalWidth);
  LblUfkod->setText(s.execution);
  LblFtkod->setText(s.moisture);
  short result = 1;
  BTRSUBIO_Read(company + Fit(s.species, 1), side_.speciesChannel, 0, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  WUT_TSKD_Unpack();
  auto showVariant = [&](bool shown) {
    if (shown) {
      QString name;
      ReadVariantName(name);
      LblVnamn->setText(name);
      SetBackColor(LblVnamn, color::kWhite);
    } else {
      SetBackColor(LblVnamn, kFieldGrey);
    }
  };
  // The customer side takes the variant switch from the species record, so it can be tested here.
  // The contract side takes it from the moisture record and waits until that has been read at the
  // end.
  if (!side_.contract) showVariant(WutTskd().variantSwitch == "J");

  if (side_.contract)
    BTRSUBIO_Read(company + Fit(s.quality, 2), side_.qualityChannel, 0, 1, result);
  else
    ReadQualityCode(result);
  if (result != 0) {
    status = 1;
    return;
  }
  WUT_KTKD_Unpack();
  LblXnamn->setText(WUT_KTKD_Name(0));
  WUTTKTKD_CheckRecord();

  if (side_.contract)
    BTRSUBIO_Read(company + Fit(s.species, 1) + Fit(s.execution, 5), side_.executionChannel, 0, 1, result);
  else
    ReadExecutionCode(result);
  if (result != 0) {
    status = 1;
    return;
  }
  WUT_UFKD_Unpack();
  LblUnamn->setText(WUT_UFKD_Name(0));
  // Runs before the price flag and digit are shown, so the labels get the values as the
  // normalising routine leaves them.
  WUTTUFKD_NormaliseExecutionCode();
  const ExecutionCodeRecord& e = WutUfkd();
  ShowYesNo(LblKod[2], e.customerPriceFlag);
  LblKod[3]->setText(e.customerPriceDigit);

  BTRSUBIO_Read(company + Fit(s.moisture, 2), side_.moistureChannel, 0, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  WUT_FTKD_Unpack();
  if (side_.contract) showVariant(e.variantFlag == "J");
  status = 0;
}

void MASTER::ReadVariantName(QString& name) {
  const LinkState& s = State();
  // The variant is the last two characters of the five-character execution code: "AB123" gives
  // "23". A missing variant is not an error; "SAKNAS" is shown and the package can still be
  // linked.
  const QString code = Fit(s.execution, 5).right(2);
  short result = 1;
  BTRSUBIO_Read(Fit(s.company, 3) + code, kVariantChannel, 0, 0, result);
  if (result == 0) {
    WUT_VAKD_Unpack();
    name = WUT_VAKD_Name(0);
  } else {
    name = "SAKNAS";
  }
}

// Clears the entry after a refusal or a removal. The lock covers the clearing, so the change
// handlers stay quiet, and is released before the focus moves so that TxtSkod_GotFocus can finish
// the reset.
void MASTER::EmptyEntry() {
  FrameState& f = Frame();
  f.focusTextLock = 1;
  TxtPnmr->clear();
  TxtSkod->clear();
  SetField(TxtPnmr, true, color::kWhite);
  SetField(TxtSkod, true, kLightGreen);
  f.focusTextLock = 0;
  Focus(TxtSkod);
}

void MASTER::VEK00106_PreparePackageLink() {
  LinkState& s = State();
  // The full package key has 13 characters: company 3, number 6 and suffix 4. The same key is used
  // to read the package and to release it.
  const QString key = Fit(s.packageCompany, 3) + Fit(s.packageNumber, 6) + Fit(s.suffix, 4);
  s.store = store_;
  short status = 1;
  VEK00106_CheckPackageForLink(key, store_, status);
  checkStatus_ = status;
  if (status == 0) {
    VEK00106_ReadPackagePrice(store_);
    // [OK] is enabled before it gets the focus, since a disabled button cannot take it. For a
    // scanned package that focus already performs the link.
    SetButton(CmdKlar, true, kLightGreen);
    Frame().focusTextLock = 0;
    Focus(CmdKlar);
    return;
  }
  // Choosing a package already linked to this specification removes it. A result of 1 from the
  // removal is turned into 0, and the lock is released below only if the status is still 3.
  if (removalOffer_ == 1) {
    VEK00106_UnlinkPackage(status);
    if (status == 1) status = 0;
  }
  if (status == 3 && packageChannel_ > 0) {
    short ignored = 1;
    BTRSUBIO_Unlock(key, packageChannel_, ignored);
  }
  EmptyEntry();
}

void MASTER::VEK00204_PreparePackageLink() {
  FrameState& f = Frame();
  LinkState& s = State();
  const QString key = Fit(s.packageCompany, 3) + Fit(s.packageNumber, 6) + Fit(s.suffix, 4);
  s.store = store_;
  short status = 1;
  VEK00204_CheckPackageForLink(key, store_, status);
  checkStatus_ = status;
  if (status == 0) {
    // Beyond the customer check, a contract package must match a position of the contract or
    // call-off. With a count of 0 it is refused, and the message lists the properties that were
    // looked for.
    short count = 0;
    VEK00204_FindContractPosition(count);
    if (count > 0) {
      // A missing price is only a warning: after the message the package can still be linked.
      if (SysFrtg().priceRequired == "J" && NumericValue(QemKtpd().ownUnitPrice) == 0) {
        const QString& p = f.paragraphBreak;
        AUTOMORE_ShowMessage(U("Angiven POSITION har EJ tilldelats PRIS till LEVERANS-kopplingen!") + p +
                                 U("Notera UPPGIFTERNA för POSITIONEN till PRIS-sättning!") + p +
                                 U("Gör REGISTRERING av PRIS via QEM-R01 programmet!"),
                             2);
      }
      // Worked out after the position is found, because they are expressed in that position's
      // units: one quantity in the quantity unit and two in the price unit.
      WUTTEHAT_PackageQuantity(store_, s.positionQuantityUnit, s.quantityInQuantityUnit);
      WUTTEHAT_PackageQuantity(store_, s.positionPriceUnit, s.quantity);
      WUTTEHAT_PackageSecondQuantity(store_, s.positionPriceUnit, s.secondQuantity);
      LblLoopa->setText(s.lengthClassText);
      LblPkod->setText(s.priceCodeText);
      SetButton(CmdKlar, true, kLightGreen);
      f.focusTextLock = 0;
      Focus(CmdKlar);
      return;
    }
    const QString& p = f.paragraphBreak;
    const QString dot = " " + f.middleDot + " ";
    AUTOMORE_ShowMessage("L\u00e4st PAKET-nummer '" + Fit(s.packageCompany, 3) + "'-'" + s.packageNumber + "'-'" +
                             s.suffix + "' finns EJ som KONTRAKT/AVROPS-position!" + p + "Tr\u00e4slag: " +
                             s.species + dot + "Dimension: " +
                             QString(s.actualThickness + "*" + s.actualWidth).remove(QChar(' ')) + dot +
                             "Kvalite: " + s.quality + dot + U("Utförande: ") + s.execution + p + U("Längd: ") +
                             QString(Fit(s.length, 4)).replace(QChar(' '), QChar('.')) + " mm",
                         2);
    return EmptyEntry();
  }
  if (removalOffer_ == 1) {
    VEK00204_UnlinkPackage(status);
    if (status == 1) status = 0;
  }
  if (status == 3 && packageChannel_ > 0) {
    short ignored = 1;
    BTRSUBIO_Unlock(key, packageChannel_, ignored);
  }
  EmptyEntry();
}

// ---- [OK] and [AvBryt] ----

void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [OK] för SPARA angivna PAKET till LEVERANS-specifikationen!"));
  State().store = store_;
  // For a scanned package, reaching this button is the same as pressing it. In this mode, giving
  // CmdKlar the focus therefore writes the link; a keyed package waits and can be stopped with
  // [AvBryt].
  if (entryMode_ == 2) return CmdKlar_Click();
  SetButton(CmdBryt, true, kLightRed);
}

void MASTER::CmdKlar_Click() {
  FrameState& f = Frame();
  AUTOLOAD_BeginBusy();
  // Closes the buttons before anything is written, so a second press cannot link the package
  // twice. The finishing step runs only when the link itself gave status 0.
  VEK00106_DisableButtons();
  short status = 1;
  if (side_.contract) {
    VEK00204_LinkPackage(status);
    if (status == 0) VEK00204_FinishLink(status);
  } else {
    VEK00106_LinkPackage(status);
    if (status == 0) VEK00106_FinishLink(status);
  }
  // Cleared whether or not the link succeeded, so that a later [AvBryt] or [ÅTER] does not try to
  // release this package.
  packageChannel_ = 0;
  AUTOLOAD_EndBusy();
  SetField(TxtSkod, true, color::kWhite);
  f.focusTextLock = 0;
  Focus(TxtSkod);
}

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint("PAKET");
}

void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  touch::Disable(CmdKlar, color::kGrey);
  touch::Disable(CmdBryt, color::kGrey);
  if (side_.contract)
    VEK00204_UnlockPackage(packageChannel_);
  else
    VEK00106_UnlockPackage(packageChannel_);
  // Nothing was held: the abort has nothing to stop.
  if (packageChannel_ <= 0) AUTOMORE_ClearAbort();
  packageChannel_ = 0;
  ResetEntry();
}

// ---- [Fråga], [Ändra], [Utskrift], [ÅTER] ----

void MASTER::CmdFpgm_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [FRÅGA] för VISA tillhörande PAKET-uppgifter!"));
}

void MASTER::CmdUpgm_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [UTSKRIFT] för UTSKRIFT av REGISTRERADE uppgifter!"));
}

void MASTER::CmdEdit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [ÄNDRA] för ÄNDRING av PAKET-uppgifter!"));
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  // Names the place that CmdExit_Click will go to, so the two tests on split_ have to stay alike.
  GOTFOCUS_ShowReturnHint(split_ != "N" ? U("FÖLJESEDEL") : QString("SPECIFIKATION"));
}

// Starts another program while this one stays open. With release set, the held package is unlocked
// first and the contract numbers and store are passed along; without it the other program gets
// only the specification and note, with kind "S", and no program to return to.
void MASTER::StartBeside(const QString& program, bool release) {
  // The focus move resets the entry, as a user leaving the package would.
  if (TxtPnmr->isEnabled()) Focus(TxtPnmr);
  if (TxtSkod->isEnabled()) Focus(TxtSkod);
  AUTOMORE_DoEvents();
  // The package change program changes the package shown here: it must find it free.
  if (release && packageChannel_ > 0) {
    // The key is rebuilt from the state, which still names the package although the focus moves
    // above have emptied the fields.
    const LinkState& s = State();
    short ignored = 1;
    BTRSUBIO_Unlock(Fit(s.packageCompany, 3) + Fit(s.packageNumber, 6) + Fit(s.suffix, 4), packageChannel_,
                    ignored);
    packageChannel_ = 0;
  }
  LinkAreaRecord& r = LinkArea();
  r.parameter = Fit(Fit(specNumber_, 6) + Fit(noteNumber_, 2), 60);
  r.programToStart = program;
  r.systemCode = "VEK";
  short status = 0;
  if (!release) {
    r.parameterKind = "S";
    PROGLOAD_StartWithoutReturnProgram(status);
    return;
  }
  r.extraParameter = side_.contract ? Fit(contractNumber_, 6) + Fit(callOffNumber_, 3) : QString();
  // With no store chosen a single blank is passed, so the field is never empty.
  r.parameterKind = store_.isEmpty() ? QString(" ") : store_;
  PROGLOAD_StartProgram(status);
}

void MASTER::CmdFpgm_Click() { StartBeside("VEK000LP", false); }

void MASTER::CmdEdit_Click() { StartBeside("VEK000VP", true); }

void MASTER::CmdUpgm_Click() {
  touch::Disable(CmdExit, color::kGrey);
  VEK00106_DisableButtons();
  Frame().focusTextLock = 1;
  LinkAreaRecord& r = LinkArea();
  r.parameter = Fit(Fit(specNumber_, 6) + Fit(noteNumber_, 2), 60);
  // Tells the print program where to go when it is done, which is not back to this form.
  r.returnToProgram = side_.printReturn;
  LeaveFor(side_.printProgram);
}

void MASTER::CmdExit_Click() {
  touch::Disable(CmdExit, color::kGrey);
  VEK00106_DisableButtons();
  Frame().focusTextLock = 1;
  LinkAreaRecord& r = LinkArea();
  QString program;
  // A split specification returns to its delivery notes with specification and note, such as
  // "12345601". An unsplit one returns to the specification program with "123456" alone, since
  // there is no note to choose there.
  if (split_ != "N") {
    r.parameter = Fit(Fit(specNumber_, 6) + Fit(noteNumber_, 2), 60);
    program = side_.splitReturn;
  } else {
    r.parameter = Fit(specNumber_, 60);
    program = side_.unsplitReturn;
  }
  // The package must be released before the next program is started, or it would stay locked for
  // others.
  if (side_.contract)
    VEK00204_UnlockPackage(packageChannel_);
  else
    VEK00106_UnlockPackage(packageChannel_);
  LeaveFor(program);
}

void MASTER::LeaveFor(const QString& program) { chain::Go(chain::HandOver{program}); }

}  // namespace vek::VEK00106
