/*
 * Lets the user pick one package by store, number and suffix or by barcode, edit its sizes and
 * codes, and write it back. The choice ends in VEK000VP_ReadChosenPackage, which locks and shows
 * the package; saving or releasing leads back to the choice. CurrentField tells the pad and the
 * accept buttons which field they serve, and StoreLetter selects the file. focusTextLock at 1
 * silences the change and focus handlers while the program itself sets texts. PackageNumber,
 * Suffix and PackageChannel name the locked package and must not change before it is released.
 */
#include "programs/VEK000VP/MASTER.h"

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
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTBXLPS.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUTSXLPS.h"
#include "records/WUT/WUTTKTKD.h"
#include "records/WUT/WUTTTSKD.h"
#include "records/WUT/WUTTUFKD.h"
#include "records/WUT/WUT_FLPS.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_HLPS.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_MLPS.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "shared/CONVERTS.h"
#include "shared/TESTAANR.h"
#include "shared/TESTHTDM.h"
#include "shared/TouchForm.h"
#include "shared/WUTATLFA.h"
#include "shared/WUTLAFTK.h"
#include "shared/WUTLAKTK.h"
#include "shared/WUTLAUFK.h"
#include "shared/WUTSXLPA.h"
#include "shared/WUTTPSXL.h"

namespace vek::VEK000VP {

namespace {

constexpr quint32 kLightGrey = 0xD3D3D3;
constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kPadGrey = 0xE0E0E0;
constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kProgramButton = 0xEBEDCD;
constexpr quint32 kCaptionGrey = 0x404040;

// Channels of the data files, opened in this order at start.
constexpr short kCompanyChannel = 1;
constexpr short kLengthTableChannel = 2;
constexpr short kStoreMChannel = 3;
constexpr short kStoreFChannel = 4;
constexpr short kStoreHChannel = 5;
constexpr short kSpeciesChannel = 6;
constexpr short kQualityChannel = 7;
constexpr short kExecutionChannel = 8;
constexpr short kMoistureChannel = 9;
constexpr short kVariantChannel = 10;
// The three index channels belong to the package channels 3 to 5 in the same M, F, H order;
// VEK000VP_SavePackage keeps an index in step with its package file.
constexpr short kIndexMChannel = 11;
constexpr short kIndexFChannel = 12;
constexpr short kIndexHChannel = 13;

QString U(const char* text) { return QString::fromUtf8(text); }

QString NotAvailable(const QString& number) {
  return U("Angivet PAKET-nummer '") + number + U("' finns EJ tillgängligt!");
}

// "M", "F", "H" as a store; anything else none.
bool StoreOf(const QString& letter, PackageStore& store) {
  // On false the store is left unset, so a caller has to leave before using it.
  if (letter == "M") store = kStoreM;
  else if (letter == "F") store = kStoreF;
  else if (letter == "H") store = kStoreH;
  else return false;
  return true;
}

short PackageChannelOf(PackageStore store) {
  // What is neither M nor F falls to the H channel, so the store must have been checked by StoreOf
  // before.
  return store == kStoreM ? kStoreMChannel : store == kStoreF ? kStoreFChannel : kStoreHChannel;
}

QLabel* Caption(QWidget* parent, const char* text, int left, int top, int width) {
  auto* l = new QLabel(U(text), parent);
  l->setFont(QFont("MS Sans Serif", 13, QFont::Normal));
  SetForeColor(l, kCaptionGrey);
  SetTwipsGeometry(l, left, top, width, 420);
  return l;
}

QLabel* DataLabel(QWidget* parent, const char* name, int left, int top, int width) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFont(QFont("Courier New", 18, QFont::Bold));
  l->setTextFormat(Qt::PlainText);
  SetBackColor(l, color::kWhite);
  SetTwipsGeometry(l, left, top, width, 420);
  return l;
}

QLineEdit* TextBox(QWidget* parent, const char* name, int left, int top, int width, int maxLength) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setFont(QFont("Courier New", 17, QFont::Bold));
  t->setMaxLength(maxLength);
  SetTwipsGeometry(t, left, top, width, 480);
  return t;
}

QComboBox* ComboBox(QWidget* parent, const char* name, int left, int top, int width) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setCompleter(nullptr);  // what is typed stays as typed
  c->setFont(QFont("Courier New", 18, QFont::Bold));
  SetTwipsGeometry(c, left, top, width, 525);
  return c;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left, int top, int width = 2220,
                    int height = 780) {
  auto* b = new QPushButton(U(caption), parent);
  b->setObjectName(name);
  b->setFont(QFont("Calibri", 18, QFont::Bold));
  SetTwipsGeometry(b, left, top, width, height);
  return b;
}

// What sets the three code boxes apart at entry: the word for the hint line and whether letters
// are accepted.
struct CodeBoxSpec {
  const char* word;
  bool alphanumeric;
};

const CodeBoxSpec& CodeSpec(short field) {
  static const CodeBoxSpec specs[] = {{"KVALITET", false}, {"UTFÖRANDE", true}, {"FUKTKOD", false}};
  // Field 6 is quality, 7 execution and 8 moisture; another number would index outside the table.
  return specs[field - 6];
}

// The code lengths are company settings, so the width at which a code is accepted without Enter
// differs between companies. A field other than 6 and 7 gets the moisture length.
short CodeWidth(short field) {
  const CompanySettings& c = Company();
  return field == 6 ? c.qualityCodeLength : field == 7 ? c.executionCodeLength : c.moistureCodeLength;
}

// Disabling the widget that holds the focus makes Qt move the focus elsewhere, so focus handlers
// may run inside this call unless focusTextLock is 1.
void SetField(QWidget* w, bool enabled, quint32 back) {
  w->setEnabled(enabled);
  SetBackColor(w, back);
}

}  // namespace

// Builds and wires the controls without touching a file; data first comes in with Form_Load. The
// widgets must exist before the loops further down, which reach the edit fields by number through
// EditField.
MASTER::MASTER() : MainForm(U(" Ändra VirkesPaket!"), 11760 + kFormFrameWidthTwips, 8220 + kFormFrameHeightTwips) {
  RubText = new QLabel(U(" Ändra VirkesPaket!"), this);
  RubText->setObjectName("RubText");
  RubText->setFont(QFont("Calibri", 27, QFont::Normal));
  SetForeColor(RubText, color::kWhite);
  SetBackColor(RubText, color::kDarkRed);
  SetTwipsGeometry(RubText, 0, 0, 11765, 735);
  RubNamn = new QLabel("XXX", this);
  RubNamn->setObjectName("RubNamn");
  RubNamn->setFont(QFont("Calibri", 27, QFont::Normal));
  RubNamn->setAlignment(Qt::AlignCenter);
  SetForeColor(RubNamn, color::kSilver);
  SetBackColor(RubNamn, 0x808080);
  SetTwipsGeometry(RubNamn, 6480, 45, 4155, 600);
  CmdInfo = Button(this, "CmdInfo", "!", 10755, 45, 960, 645);

  Caption(this, "Företag:", 45, 810, 1100);
  LblFtgid = DataLabel(this, "LblFtgid", 1170, 810, 705);
  SetBackColor(LblFtgid, color::kLightYellow);
  LblFnamn = DataLabel(this, "LblFnamn", 1935, 810, 5400);
  SetBackColor(LblFnamn, kPadGrey);

  auto* panel = new QLabel(this);
  SetBackColor(panel, kPadGrey);
  SetTwipsGeometry(panel, 45, 1395, 8160, 690);
  Caption(this, "Paket:", 90, 1530, 850);
  TxtPnmr = TextBox(this, "TxtPnmr", 945, 1500, 1365, 6);
  Caption(this, "Välj:", 2400, 1530, 700);
  CboSfix = ComboBox(this, "CboSfix", 3105, 1485, 1280);
  Caption(this, "Streckkod:", 4385, 1530, 1330);
  // Eleven characters make a full barcode: one store letter, six of package number and four of
  // suffix.
  TxtSkod = TextBox(this, "TxtSkod", 5715, 1500, 2400, 11);
  Caption(this, "Index:", 7000, 2160, 900);
  LblIndex = DataLabel(this, "LblIndex", 7920, 2160, 870);

  Caption(this, "Trä:", 45, 2160, 1300);
  LblTskod = DataLabel(this, "LblTskod", 1400, 2160, 400);
  Caption(this, "Frikapat:", 2000, 2160, 1300);
  LblFkod = DataLabel(this, "LblFkod", 3350, 2160, 400);
  Caption(this, "Längdkapat:", 3900, 2160, 1600);
  LblKkod = DataLabel(this, "LblKkod", 5550, 2160, 400);
  Caption(this, "Nom:", 45, 2745, 1300);
  TxtNtjk = TextBox(this, "TxtNtjk", 1400, 2745, 1130, 5);
  Caption(this, "*", 2550, 2745, 200);
  TxtNbrd = TextBox(this, "TxtNbrd", 2800, 2745, 1130, 5);
  Caption(this, "Akt:", 4100, 2745, 700);
  TxtAtjk = TextBox(this, "TxtAtjk", 4850, 2745, 1130, 5);
  Caption(this, "*", 6000, 2745, 200);
  TxtAbrd = TextBox(this, "TxtAbrd", 6250, 2745, 1130, 5);
  Caption(this, "Kvalitet:", 45, 3330, 1300);
  CboKtkd = ComboBox(this, "CboKtkd", 1400, 3330, 850);
  LblXnamn = DataLabel(this, "LblXnamn", 2250, 3330, 3000);
  Caption(this, "Utförande:", 45, 3915, 1300);
  CboUfkd = ComboBox(this, "CboUfkd", 1400, 3915, 1495);
  LblUnamn = DataLabel(this, "LblUnamn", 2895, 3915, 4305);
  // Between the code box and the arrow buttons a whole name of 25 needs the smaller font.
  LblUnamn->setFont(QFont("Courier New", 14, QFont::Bold));
  Caption(this, "Variant:", 45, 4500, 1300);
  LblVnamn = DataLabel(this, "LblVnamn", 1400, 4500, 3000);
  Caption(this, "Fukt:", 45, 5085, 1300);
  CboFtkd = ComboBox(this, "CboFtkd", 1400, 5085, 850);
  LblYnamn = DataLabel(this, "LblYnamn", 2250, 5085, 3000);
  Caption(this, "Längder:", 45, 5670, 1300);
  // Four digits each; the fixed length stands clear of its caption.
  const int lengthLefts[3] = {1400, 2800, 4270};
  // Index 0 is the shortest, 1 the longest and 2 the fixed length; VEK000VP_ReadPackage fills them
  // by these positions.
  for (int i = 0; i < 3; ++i) {
    LblLangd[i] = DataLabel(this, QString("LblLangd_%1").arg(i + 1).toLatin1().constData(), lengthLefts[i], 5670,
                            870);
  }
  Caption(this, "mm", 2320, 5670, 435);
  Caption(this, "Fast:", 3700, 5670, 570);
  Caption(this, "Specifikation:", 45, 6255, 1800);
  LblSnmmr = DataLabel(this, "LblSnmmr", 1900, 6255, 1290);
  LblDatum = DataLabel(this, "LblDatum", 3290, 6255, 1725);
  ImageNr1 = new QLabel(U("▣"), this);
  ImageNr1->setObjectName("ImageNr1");
  SetTwipsGeometry(ImageNr1, 5115, 6255, 420, 420);
  ImageNr1->setVisible(false);

  CmdMval = Button(this, "CmdMval", "Mellan", 9495, 1395);
  CmdFval = Button(this, "CmdFval", "Färdig", 9495, 2250);
  CmdHval = Button(this, "CmdHval", "Hyvel", 9495, 3105);
  CmdFpgm = Button(this, "CmdFpgm", "Fråga", 9495, 3960);
  CmdApgm = Button(this, "CmdApgm", "Antal", 9495, 4815);
  CmdBryt = Button(this, "CmdBryt", "AvBryt", 9495, 6075);
  CmdExit->setText(U("STÄNG"));
  CmdExit->setFont(QFont("Calibri", 18, QFont::Bold));
  SetTwipsGeometry(CmdExit, 9495, 6930, 2220, 780);
  CmdUpp = Button(this, "CmdUpp", "▲", 7380, 2655, 2040);
  CmdNer = Button(this, "CmdNer", "▼", 7200, 3510);
  CmdSpara = Button(this, "CmdSpara", "Klart", 7200, 4365);
  CmdSudda = Button(this, "CmdSudda", "Rensa", 7200, 5220);
  CmdKlar = Button(this, "CmdKlar", "OK", 7200, 6075);
  CmdDot = Button(this, "CmdDot", "[.]", 5715, 6075, 870, 780);
  for (int i = 0; i < 10; ++i) {
    CmdNmr[i] = Button(this, QString("CmdNmr_%1").arg(i).toLatin1().constData(), "", 45 + 945 * i, 6930, 870, 780);
    CmdNmr[i]->setText(QString("[%1]").arg(i));
  }
  auto* padText = new QLabel(U("Tryck [0] till [9] för gällande VirkesPaketÄndring!"), this);
  padText->setFont(QFont("MS Sans Serif", 12));
  SetForeColor(padText, kCaptionGrey);
  SetTwipsGeometry(padText, 45, 6675, 5600, 255);
  SetTwipsGeometry(Mb, 45, 7785, 11670, 420);
  Mf->setGeometry(Px(90), Px(45), Px(11490), Px(315));
  Mf->setFont(QFont("MS Sans Serif", 12, QFont::Bold));

  connect(CmdMval, &QPushButton::clicked, this, [this] { CmdMval_Click(); });
  connect(CmdFval, &QPushButton::clicked, this, [this] { CmdFval_Click(); });
  connect(CmdHval, &QPushButton::clicked, this, [this] { CmdHval_Click(); });
  // textChanged and editTextChanged also fire when the program sets a text. The handlers return at
  // once while focusTextLock is 1, so a text set by the program goes through ShowText or is set
  // with the lock raised.
  connect(TxtSkod, &QLineEdit::textChanged, this, [this] { TxtSkod_Change(); });
  connect(TxtPnmr, &QLineEdit::textChanged, this, [this] { TxtPnmr_Change(); });
  connect(CboSfix, &QComboBox::editTextChanged, this, [this] { CboSfix_Change(); });
  for (int i = 0; i < 10; ++i) connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdFpgm, &QPushButton::clicked, this, [this] { CmdFpgm_Click(); });
  connect(CmdApgm, &QPushButton::clicked, this, [this] { CmdApgm_Click(); });
  connect(CmdDot, &QPushButton::clicked, this, [this] { CmdDot_Click(); });
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  // The pad and the list buttons leave the focus in the field they type into.
  for (QPushButton* b : CmdNmr) b->setFocusPolicy(Qt::NoFocus);
  for (QPushButton* b : {CmdDot, CmdUpp, CmdNer, CmdSpara, CmdSudda}) b->setFocusPolicy(Qt::NoFocus);
  // The casts rely on the numbering in EditField: 2 to 5 are line edits, 6 to 8 combo boxes. A
  // field added there must keep this split.
  for (short n = 2; n <= 5; ++n) {
    auto* t = static_cast<QLineEdit*>(EditField(n));
    connect(t, &QLineEdit::textChanged, this, [this, n] { TxtDimension_Change(n); });
    OnEnter(t, [this, n] { TxtDimension_KeyPress(n, 13); });
    OnGotFocus(t, [this, n] { TxtDimension_GotFocus(n); });
    OnLostFocus(t, [this, n] { TxtDimension_LostFocus(n); });
  }
  for (short n = 6; n <= 8; ++n) {
    auto* c = static_cast<QComboBox*>(EditField(n));
    connect(c, &QComboBox::editTextChanged, this, [this, n] { CboCode_Change(n); });
    OnEnter(c, [this, n] { CboCode_KeyPress(n, 13); });
    OnGotFocus(c, [this, n] { CboCode_GotFocus(n); });
    OnLostFocus(c, [this, n] { CboCode_LostFocus(n); });
  }
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdApgm, [this] { CmdApgm_GotFocus(); });
  OnGotFocus(CmdFpgm, [this] { CmdFpgm_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnGotFocus(TxtSkod, [this] { TxtSkod_GotFocus(); });
  OnEnter(TxtPnmr, [this] { TxtPnmr_KeyPress(13); });
  OnGotFocus(TxtPnmr, [this] { TxtPnmr_GotFocus(); });
  OnLostFocus(TxtPnmr, [this] { TxtPnmr_LostFocus(); });
  OnEnter(CboSfix, [this] { CboSfix_KeyPress(13); });
  OnGotFocus(CboSfix, [this] { CboSfix_GotFocus(); });
  OnLostFocus(CboSfix, [this] { CboSfix_LostFocus(); });
}

// Qt sends no focus event when setFocus meets the widget that already has the focus, so the entry
// handler is called by hand then. A repeated entry after a refused code or [Rensa] would otherwise
// keep the old text. The handlers return at once under focusTextLock, so a caller that wants the
// entry set up needs it at 0.
void MASTER::FocusTo(QWidget* widget) {
  if (widget->hasFocus()) {
    if (widget == TxtSkod) TxtSkod_GotFocus();
    else if (widget == TxtPnmr) TxtPnmr_GotFocus();
    else if (widget == CboSfix) CboSfix_GotFocus();
    else if (widget == CmdKlar) CmdKlar_GotFocus();
    for (short n = 2; n <= 8; ++n) {
      if (widget != EditField(n)) continue;
      if (n <= 5) TxtDimension_GotFocus(n);
      else CboCode_GotFocus(n);
    }
    return;
  }
  widget->setFocus();
}

// The lock goes back to its former value and not to 0, so a call inside a locked stretch, as in
// VEK000VP_ShowPackage, does not open it early. A widget that is neither line edit nor combo box
// is left alone.
void MASTER::ShowText(QWidget* field, const QString& text) {
  FrameState& f = Frame();
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  if (auto* t = qobject_cast<QLineEdit*>(field)) t->setText(text);
  else if (auto* c = qobject_cast<QComboBox*>(field)) c->setEditText(text);
  f.focusTextLock = lock;
}

// ---- Start -------------------------------------------------------------------------------

void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK000VP_SetInitialState();
  status = 0;
  // Each step runs only while status is 0, since it needs the one before: the hand-over record
  // gives the company code, and the company settings and length table are read through channels
  // that must be open.
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) CompanyCode = Fit(LinkArea().companyCode, 3);
  if (status == 0) VEK000VP_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status == 0) WUTLFTAB_ReadLengthTable(kLengthTableChannel, LengthTableId, status);
  ListCount = 0;
  if (status == 0) WUTLAFTK_FillList(kMoistureChannel, 1, ListCount);
  // An empty moisture list counts as a failed start: the program closes as it does after a file
  // error.
  if (status != 0 || ListCount == 0) {
    CmdExit_Click();
    return;
  }
  activateWindow();
  // A letter other than M or H, blank included, starts in store F. VEK000VP_SetInitialState left
  // PackageChoiceOpen at 1, so this press also opens the package entry.
  const QString store = LinkArea().parameterKind;
  if (store == "M") CmdMval_Click();
  else if (store == "H") CmdHval_Click();
  else CmdFval_Click();
}

// The package lock is released before the channels are closed, because the unlock goes through its
// channel. focusTextLock stays at 1 so that focus moves during the shutdown do not start a new
// entry.
void MASTER::CmdExit_Click() {
  VEK000VP_DisableCommands();
  Frame().focusTextLock = 1;
  VEK000VP_ReleasePackage(PackageChannel);
  BTRWRARD_CloseAll();
  AUTOLOAD_EndProgram();
}

// ---- Store buttons -----------------------------------------------------------------------

void MASTER::PressStore(QPushButton* button, const char* heading, const char* letter, const char* planing) {
  for (QPushButton* b : {CmdMval, CmdFval, CmdHval}) SetBackColor(b, b == button ? color::kYellow : color::kWhite);
  RubNamn->setText(U(heading));
  StoreLetter = letter;
  PlaningFlag = planing;
  // During a scan PackageChoiceOpen is 0: TxtSkod_Change presses the store button just for its
  // heading, letter and flag, and reopening the entry here would wipe the scanned number.
  if (PackageChoiceOpen == 1) VEK000VP_ReadyForPackage();
}

// The last letter is the planing flag, J for store H alone; it is handed on when the execution
// list is filled.
void MASTER::CmdMval_Click() { PressStore(CmdMval, "MELLANLAGER", "M", "N"); }
void MASTER::CmdFval_Click() { PressStore(CmdFval, "FÄRDIGLAGER", "F", "N"); }
void MASTER::CmdHval_Click() { PressStore(CmdHval, "HYVELLAGER", "H", "J"); }

// The lock is lowered before the focus moves. Otherwise TxtSkod_GotFocus would return at once and
// the former package would stay on the screen.
void MASTER::VEK000VP_ReadyForPackage() {
  SetField(TxtPnmr, true, color::kWhite);
  SetField(TxtSkod, true, kLightGreen);
  Frame().focusTextLock = 0;
  FocusTo(TxtSkod);
}

// ---- Barcode -----------------------------------------------------------------------------

void MASTER::TxtSkod_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  // With this setting at N the scan field is passed over, so a FocusTo(TxtSkod) elsewhere in the
  // form ends in the number field.
  if (SysFrtg().barcodeTruck == "N") {
    SetField(TxtPnmr, true, color::kWhite);
    FocusTo(TxtPnmr);
    return;
  }
  f.savedStatusText = U("Läs [STRECKKOD] för TILLDELNING av PAKET-numret!");
  GOTFOCUS_ApplyHint();
  PackageChoiceOpen = 1;
  VEK000VP_EnablePackageChoice();
  // Field 0 stands for the scan field, but PadField answers TxtPnmr for it, so digits from the pad
  // go to the package number even while the focus is here.
  CurrentField = 0;
  VEK000VP_LockOtherFields(0);
  ShowText(TxtSkod, QString());
  ShowText(TxtPnmr, QString());
  ShowText(CboSfix, QString());
  SetBackColor(TxtSkod, kLightGreen);
  SetBackColor(TxtPnmr, color::kYellow);
}

// Runs at each character and acts once the field is full. The text is then cut by position:
// M1234560007 gives store M, number 123456 and suffix 0007.
void MASTER::TxtSkod_Change() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  if (TxtSkod->text().size() < TxtSkod->maxLength()) return;
  SetField(TxtSkod, false, kLightGrey);
  SetField(TxtPnmr, false, kLightGrey);
  WorkText = UpperCase(TxtSkod->text());
  CONVERTS_ShiftedToDigits(WorkText);
  // Writing the converted text back would fire this handler again with a full field; the lock
  // prevents the second round.
  f.focusTextLock = 1;
  TxtSkod->setText(WorkText);
  StoreLetter = WorkText.left(1);
  PackageChoiceOpen = 0;
  VEK000VP_CheckScannedStore(status);
  if (status != 0) {
    AUTOMORE_ShowMessage(U("Avläst PAKET via STRECKKOD har EJ tillåten LAGER-kod!") + f.paragraphBreak +
                             U("Ange NUMMER för PAKETET via TRYCK-knapparna!") + f.paragraphBreak +
                             U("Tryck LAGER-knappen!"),
                         2);
    SetField(TxtPnmr, true, color::kYellow);
    TxtPnmr->clear();
    TxtSkod->clear();
    SetField(TxtSkod, true, kLightGreen);
    f.focusTextLock = 0;
    // The entry handler sets PackageChoiceOpen back to 1, so the store button the message asks for
    // opens the entry again. Until then StoreLetter keeps the refused letter.
    FocusTo(TxtSkod);
    return;
  }
  TxtPnmr->setText(WorkText.mid(1, 6));
  CboSfix->setEditText(WorkText.mid(7, 4));
  PackageNumber = TxtPnmr->text();
  Suffix = CboSfix->currentText();
  // The store of a scanned package is fixed until it is saved or released: the choice's
  // buttons go off as after a typed number.
  VEK000VP_DisableCommands();
  // The letter has passed VEK000VP_CheckScannedStore, so what is left for the last branch is F.
  if (StoreLetter == "M") CmdMval_Click();
  else if (StoreLetter == "H") CmdHval_Click();
  else CmdFval_Click();
  VEK000VP_ReadChosenPackage();
}

// Checks the letter and sets the heading; the button colours and the planing flag come later from
// the store button that TxtSkod_Change presses.
void MASTER::VEK000VP_CheckScannedStore(short& status) {
  status = 0;
  if (StoreLetter == "M") RubNamn->setText("MELLANLAGER");
  else if (StoreLetter == "F") RubNamn->setText(U("FÄRDIGLAGER"));
  else if (StoreLetter == "H") RubNamn->setText("HYVELLAGER");
  else status = 1;
}

// ---- Package number ----------------------------------------------------------------------

void MASTER::TxtPnmr_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  f.savedStatusText = U("Tryck [NUMMER] för TILLDELNING av PAKET-numret!");
  GOTFOCUS_ApplyHint();
  CurrentField = 1;
  // This also empties the fields of the package shown before and leaves focusTextLock at 0, so the
  // two texts below are cleared through ShowText, which raises the lock itself.
  VEK000VP_EnablePackageChoice();
  PackageChoiceOpen = 1;
  ShowText(TxtPnmr, QString());
  ShowText(CboSfix, QString());
  SetBackColor(TxtPnmr, color::kYellow);
}

void MASTER::TxtPnmr_Change() {
  if (Frame().focusTextLock == 1) return;
  VEK000VP_CheckPackageNumberInput();
}

// The sixth digit starts the suffix list without Enter. When the check refuses the text, its last
// character is cut off under the lock, so the cut does not run this check again.
void MASTER::VEK000VP_CheckPackageNumberInput() {
  TESTNMMR_CheckDigits(TxtPnmr->text(), status);
  if (status == 0) {
    if (TxtPnmr->text().size() == 6) VEK000VP_ListPackageSuffixes();
    return;
  }
  ShowText(TxtPnmr, TxtPnmr->text().left(TxtPnmr->text().size() - 1));
  TxtPnmr->setCursorPosition(TxtPnmr->text().size());
}

void MASTER::TxtPnmr_KeyPress(int keyAscii) {
  if (keyAscii == 13) VEK000VP_ListPackageSuffixes();
}

void MASTER::TxtPnmr_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  if (TxtPnmr->isEnabled()) SetBackColor(TxtPnmr, color::kWhite);
}

// The number of suffixes found decides what follows: one is read at once, two or more open the
// suffix box, and none gives a message and a new entry. The lock is raised before the number and
// scan fields are disabled, so their focus handlers stay silent.
void MASTER::VEK000VP_ListPackageSuffixes() {
  FrameState& f = Frame();
  SetField(CmdExit, false, color::kGrey);
  f.focusTextLock = 1;
  VEK000VP_DisableCommands();
  SetField(TxtPnmr, false, color::kLightYellow);
  SetField(TxtSkod, false, color::kLightYellow);
  WorkText = TxtPnmr->text();
  // A short number confirmed with Enter is filled up: 1234 looks for 001234. A number of zeros
  // goes back to entry without a message.
  SPARTBLT_PadLeftZeros(WorkText, 6);
  if (WorkText != "000000") {
    PackageNumber = WorkText;
    TxtPnmr->setText(PackageNumber);
    CboSfix->clear();
    short count = 0;
    // A number typed after a refused scan, with no store chosen, is in no store.
    if (StoreLetter == "M") VEK000VP_FillSuffixListM(count);
    else if (StoreLetter == "F") VEK000VP_FillSuffixListF(count);
    else if (StoreLetter == "H") VEK000VP_FillSuffixListH(count);
    ListPosition = count;
    if (count == 1) {
      // The list filling leaves the last suffix it found in Suffix; with a count of one that is
      // the suffix wanted.
      CboSfix->setEditText(Suffix);
      VEK000VP_ReadChosenPackage();
      return;
    }
    if (count >= 2) {
      // ListLast is an index, not a count: three suffixes give 0 to 2, the range that the arrow
      // buttons keep to.
      ListLast = short(count - 1);
      SetField(CboSfix, true, color::kWhite);
      f.focusTextLock = 0;
      FocusTo(CboSfix);
      return;
    }
    AUTOMORE_ShowMessage(NotAvailable(PackageNumber), 2);
  }
  SetField(TxtPnmr, true, kLightGreen);
  TxtPnmr->clear();
  CboSfix->setEditText(QString());
  SetField(TxtSkod, true, color::kWhite);
  f.focusTextLock = 0;
  FocusTo(TxtSkod);
}

// ---- Number pad and command buttons ------------------------------------------------------

QLineEdit* MASTER::PadField() const {
  // The target follows CurrentField and not the focus. For a code box it is the inner line edit,
  // so CmdNmr_Click can treat the fields alike; 0 and 1 both give the package number.
  if (CurrentField >= 2 && CurrentField <= 5) return static_cast<QLineEdit*>(EditField(CurrentField));
  if (CurrentField >= 6 && CurrentField <= 8) return static_cast<QComboBox*>(EditField(CurrentField))->lineEdit();
  return TxtPnmr;
}

// The length at which the pad accepts a field without [Klart]: DimensionLength is 3 in store M and
// 5 elsewhere, a code has its company width, and a package number has six digits.
int MASTER::PadLimit() const {
  if (CurrentField >= 2 && CurrentField <= 5) return DimensionLength;
  if (CurrentField >= 6 && CurrentField <= 8) return CodeWidth(CurrentField);
  return 6;
}

void MASTER::CmdNmr_Click(int index) {
  WorkText = QString::number(index);
  // From the first digit on, the store buttons and the stock query are closed, so the store cannot
  // change under a half-typed number. Entering the scan or number field opens them again.
  if (CurrentField == 0 || CurrentField == 1) {
    SetField(CmdFpgm, false, color::kGrey);
    for (QPushButton* b : {CmdMval, CmdFval, CmdHval}) b->setEnabled(false);
  }
  FrameState& f = Frame();
  QLineEdit* field = PadField();
  if (field->text().size() < PadLimit()) {
    // Under the lock the field's change handler does not run for a pad digit. The length test
    // below takes its place, so a full field is accepted once and not twice.
    f.focusTextLock = 1;
    field->setText(field->text() + WorkText);
    f.focusTextLock = 0;
    SetField(CmdSpara, true, kLightGreen);
    SetField(CmdSudda, true, kLightRed);
  }
  if (field->text().size() >= PadLimit()) CmdSpara_Click();
}

void MASTER::CmdDot_Click() {
  // Unlike a digit, a dot does not accept the field, even as its last character; [Klart] or Enter
  // does.
  if (CurrentField >= 2 && CurrentField <= 5) {
    QLineEdit* field = PadField();
    if (field->text().size() < field->maxLength()) {
      Frame().focusTextLock = 1;
      field->setText(field->text() + ".");
      Frame().focusTextLock = 0;
    }
  }
  SetField(CmdSpara, true, kLightGreen);
  SetField(CmdSudda, true, kLightRed);
}

void MASTER::CmdUpp_Click() {
  SetField(CmdSudda, false, color::kGrey);
  // An empty list has no entry to show.
  if (ListLast < ListFirst) return;
  // The first press after entering a box shows the entry at ListPosition itself, and later presses
  // step. Two presses from 0 show entries 0 and 1, and at the end the last entry is shown again
  // instead of wrapping round.
  if (SteppingStarted == 1) ++ListPosition;
  else SteppingStarted = 1;
  ListPosition = qBound(ListFirst, ListPosition, ListLast);
  VEK000VP_ShowListEntry(ListPosition);
}

void MASTER::CmdNer_Click() {
  SetField(CmdSudda, false, color::kGrey);
  if (ListLast < ListFirst) return;
  // As with the other arrow, the first press does not step, so pressing this one first shows entry
  // 0.
  if (SteppingStarted == 1) --ListPosition;
  else SteppingStarted = 1;
  ListPosition = qBound(ListFirst, ListPosition, ListLast);
  VEK000VP_ShowListEntry(ListPosition);
}

// Showing an entry also accepts it: a suffix is read as a package at once, and a code is looked up
// by AcceptCode. CurrentField decides which list is meant.
void MASTER::VEK000VP_ShowListEntry(short position) {
  SetField(CmdBryt, false, color::kGrey);
  SetField(CmdSpara, true, kLightGreen);
  SetField(CmdSudda, true, kLightRed);
  for (QPushButton* b : CmdNmr) SetField(b, false, color::kGrey);
  FrameState& f = Frame();
  if (CurrentField == 1) {
    if (position >= CboSfix->count()) return;
    // A package shown from an earlier step is let go before the next one is read.
    VEK000VP_ReleasePackage(PackageChannel);
    f.focusTextLock = 1;
    // The lock keeps these changes from firing CboSfix_Change, which would read the package a
    // second time.
    CboSfix->setCurrentIndex(position);
    WorkText = UpperCase(CboSfix->itemText(position));
    CboSfix->setEditText(WorkText);
    // Suffix may change here and not sooner: the release above builds its key from the suffix of
    // the package held until then.
    Suffix = CboSfix->currentText();
    VEK000VP_ReadChosenPackage();
    return;
  }
  if (CurrentField < 6 || CurrentField > 8) return;
  auto* box = static_cast<QComboBox*>(EditField(CurrentField));
  // In store M the execution box gets no list, so ListLast may still belong to another box. An
  // index past this box's own entries is dropped here.
  if (position >= box->count()) return;
  // The lock is left raised here; AcceptCode lowers it on both of its ways out.
  f.focusTextLock = 1;
  box->setCurrentIndex(position);
  WorkText = box->itemText(position);
  if (CurrentField == 7) WorkText = UpperCase(WorkText);
  box->setEditText(WorkText);
  AcceptCode(CurrentField);
}

// CurrentField picks the step: 0 and 1 look up the package number, 2 to 5 accept a size, 6 to 8 a
// code. CmdNmr_Click calls this too when a field becomes full.
void MASTER::CmdSpara_Click() {
  SetField(CmdSudda, false, color::kGrey);
  SetField(CmdSpara, false, color::kGrey);
  if (CurrentField == 0 || CurrentField == 1) VEK000VP_ListPackageSuffixes();
  else if (CurrentField <= 5) VEK000VP_AcceptDimension(CurrentField);
  else if (CurrentField <= 8) AcceptCode(CurrentField);
}

void MASTER::CmdSudda_Click() {
  SetField(CmdSudda, false, color::kGrey);
  SetField(CmdSpara, false, color::kGrey);
  if (CurrentField >= 2 && CurrentField <= 8) {
    // Entering a field starts its input afresh, so clearing is done by entering it again; FocusTo
    // does this even though the field still has the focus.
    FocusTo(EditField(CurrentField));
    return;
  }
  FrameState& f = Frame();
  f.focusTextLock = 1;
  TxtPnmr->clear();
  CboSfix->setEditText(QString());
  f.focusTextLock = 0;
  VEK000VP_ReadyForPackage();
}

void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  Mf->setText(U("Tryck [OK] för SPARA angivna UPPGITER till RARADE-paketet!"));
  // Accepting one field locked none of the others open again; that happens here, so the user can
  // go on to another field before saving.
  VEK000VP_UnlockEditFields();
  VEK000VP_DisableNumberPad();
  SetField(CmdApgm, true, kProgramButton);
  SetField(CmdBryt, true, kLightRed);
}

// The lock is raised before the buttons go off, so that focus moves do not disturb the screen
// fields while they are being saved. VEK000VP_ReadyForPackage lowers it again and starts the next
// choice.
void MASTER::CmdKlar_Click() {
  AUTOLOAD_BeginBusy();
  Frame().focusTextLock = 1;
  VEK000VP_DisableCommands();
  short saved = 0;
  VEK000VP_SavePackage(StoreLetter, saved);
  VEK000VP_ReadyForPackage();
}

void MASTER::CmdApgm_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  Mf->setText(U("Tryck [ANTAL] för ÄNDRING av ANTALEN för RARADE-paket!"));
}

void MASTER::CmdFpgm_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  Mf->setText(U("Tryck [FRÅGA] för VISA aktuellt PAKET-lager!"));
}

void MASTER::CmdFpgm_Click() {
  // The focus leaves the button for the number field and then the scan field, as far as they are
  // enabled, so the form stands in the package choice while the query runs beside it.
  if (TxtPnmr->isEnabled()) TxtPnmr->setFocus();
  if (TxtSkod->isEnabled()) TxtSkod->setFocus();
  AUTOMORE_DoEvents();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK000PL";
  // The query lists the store named here, so it shows the one chosen on this form.
  r.parameterKind = StoreLetter;
  r.systemCode = "VEK";
  short started = 0;
  // The stock query runs beside this program, which stays in the package choice.
  PROGLOAD_StartWithoutReturnProgram(started);
}

void MASTER::CmdApgm_Click() {
  // Saving comes first, so the started program meets the changed package. The save clears the
  // screen but leaves PackageNumber, Suffix and StoreLetter, which the hand-over below still
  // needs.
  CmdKlar_Click();
  LinkAreaRecord& r = LinkArea();
  // Number and suffix travel as one text, such as 1234560007, in a field of 60 characters.
  r.parameter = Fit(PackageNumber + Suffix, 60);
  r.parameterKind = StoreLetter;
  r.programToStart = "VEK000LA";
  r.systemCode = "VEK";
  // The files are closed before the other program starts, not after, so this program no longer
  // holds them when the next one opens its own.
  BTRWRARD_CloseAll();
  short started = 0;
  PROGLOAD_StartProgram(started);
  AUTOLOAD_EndAfterStart(started);
}

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint("PAKET");
  SetField(CmdApgm, true, kProgramButton);
}

void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  SetField(CmdBryt, false, color::kGrey);
  CurrentField = 0;
  // The release comes before the return to the choice, while PackageNumber, Suffix and
  // PackageChannel still name the package held.
  VEK000VP_ReleasePackage(PackageChannel);
  // With no package read there was nothing to release, and nothing cleared the abort: the
  // next package read would be skipped as not found.
  Frame().abortFlag = 0;
  VEK000VP_DisableCommands();
  VEK000VP_LockOtherFields(0);
  VEK000VP_ReadyForPackage();
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowCloseHint();
}

// ---- Suffix box --------------------------------------------------------------------------

void MASTER::CboSfix_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  GOTFOCUS_ShowChooseHint("SUFFIX");
  CurrentField = 1;
  SetField(CmdBryt, true, kLightRed);
  // Position 0 with SteppingStarted at 0 makes the first arrow press show the first suffix instead
  // of the second.
  ListPosition = 0;
  SteppingStarted = 0;
  SetField(CmdUpp, true, kPadGrey);
  SetField(CmdNer, true, kPadGrey);
  // The pad is off here because CurrentField 1 is shared with the package number: a digit would go
  // to TxtPnmr and not to the suffix.
  for (QPushButton* b : CmdNmr) SetField(b, false, color::kGrey);
  ShowText(CboSfix, QString());
  SetBackColor(CboSfix, color::kYellow);
}

void MASTER::CboSfix_Change() {
  if (Frame().focusTextLock == 1) return;
  WorkText = CboSfix->currentText().left(4);
  VEK000VP_CheckSuffixInput(WorkText);
}

// Four digits read the package without Enter. Shorter text waits, and text that fails the check
// stays in the box without effect.
void MASTER::VEK000VP_CheckSuffixInput(const QString& text) {
  TESTNMMR_CheckDigits(text, status);
  if (status == 0 && text.size() == 4) {
    Suffix = text;
    VEK000VP_ReadChosenPackage();
  }
}

// Enter reads the package with the suffix as it stands, cut to four characters; an empty box stays
// in entry.
void MASTER::CboSfix_KeyPress(int keyAscii) {
  if (keyAscii != 13 || Frame().focusTextLock == 1) return;
  const QString text = CboSfix->currentText();
  if (text.isEmpty()) return;
  Suffix = text.left(4);
  VEK000VP_ReadChosenPackage();
}

void MASTER::CboSfix_LostFocus() {
  if (Frame().focusTextLock == 1) return;
  if (CboSfix->isEnabled()) SetBackColor(CboSfix, color::kWhite);
}

// ---- Dimension fields --------------------------------------------------------------------

void MASTER::TxtDimension_GotFocus(short field) {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  static const char* const items[] = {"TJOCKLEK som NOMINELL", "BREDD som NOMINELL", "TJOCKLEK som AKTUELL",
                                      "BREDD som AKTUELL"};
  GOTFOCUS_ShowKeepHint(U(items[field - 2]));
  CurrentField = field;
  SetField(CmdApgm, false, color::kGrey);
  SetField(CmdKlar, false, color::kGrey);
  VEK000VP_EnableNumberPad();
  // While one field is in entry the others are locked; they open again when CmdKlar gets the
  // focus. CurrentField must be set before the pad is enabled, since the dot button depends on it.
  VEK000VP_LockOtherFields(field);
  // Store M takes whole millimetres in three characters, such as 050. The other stores take five,
  // three digits, the dot and one decimal, such as 050.5.
  DimensionDecimals = StoreLetter == "M" ? 0 : 1;
  DimensionLength = StoreLetter == "M" ? 3 : 5;
  auto* t = static_cast<QLineEdit*>(EditField(field));
  if (field >= 4 && StoreLetter != "H") {
    // Outside the planing store the actual size is the nominal one. A blank nominal field
    // leaves the actual field its own value.
    PreviousDimension = t->text();
    // Field minus 2 is the nominal partner: actual thickness 4 takes from 2, actual width 5 from
    // 3. The field is then accepted at once, without waiting for the user.
    ShowText(t, static_cast<QLineEdit*>(EditField(field - 2))->text());
    VEK000VP_AcceptDimension(field);
    return;
  }
  // The old value is kept aside before the field is emptied; VEK000VP_AcceptDimension brings it
  // back when the user confirms a blank field.
  PreviousDimension = t->text();
  ShowText(t, QString());
  SetBackColor(t, color::kYellow);
}

void MASTER::TxtDimension_Change(short field) {
  if (Frame().focusTextLock == 1) return;
  VEK000VP_CheckDimensionInput(field);
}

// A valid text of full length is accepted without Enter, at three characters in store M and five
// elsewhere. Shorter sizes wait for Enter or [Klart], and a refused text is left for the user.
void MASTER::VEK000VP_CheckDimensionInput(short field) {
  QString text = static_cast<QLineEdit*>(EditField(field))->text();
  short digits = 3;
  short sign = 0;
  TESTHTDM_CheckNumberText(text, digits, DimensionDecimals, sign, status);
  if (status == 0 && text.size() == DimensionLength) VEK000VP_AcceptDimension(field);
}

void MASTER::TxtDimension_KeyPress(short field, int keyAscii) {
  if (keyAscii == 13) VEK000VP_AcceptDimension(field);
}

void MASTER::TxtDimension_LostFocus(short field) {
  if (Frame().focusTextLock == 1) return;
  QWidget* t = EditField(field);
  // A field that has been disabled in the meantime keeps its grey colour; just an open one goes
  // from yellow to white.
  if (t->isEnabled()) SetBackColor(t, color::kWhite);
}

void MASTER::VEK000VP_AcceptDimension(short field) {
  FrameState& f = Frame();
  auto* t = static_cast<QLineEdit*>(EditField(field));
  // A blank entry means that the former value is kept. If that was blank too, the checks below are
  // skipped and the field is accepted blank.
  WorkText = t->text().trimmed().isEmpty() ? PreviousDimension : t->text();
  status = 0;
  if (!WorkText.trimmed().isEmpty()) {
    // Only a number that passes the check and takes the format is accepted: anything else
    // would be saved as typed, or cut to three characters in store M.
    QString checked = WorkText;
    short digits = 3;
    short sign = 0;
    TESTHTDM_CheckNumberText(checked, digits, DimensionDecimals, sign, status);
    if (status == 0) {
      QString formatted = WorkText;
      digits = 3;
      sign = 0;
      SPARHTDM_FormatNumber(formatted, digits, DimensionDecimals, sign);
      // A formatted text that is blank passes as it is; otherwise it has to convert to a number.
      // Either way its length must be exactly DimensionLength, 3 in store M and 5 elsewhere, or
      // the entry is refused.
      bool number = formatted.trimmed().isEmpty();
      if (!number) formatted.trimmed().toDouble(&number);
      if (number && formatted.size() == DimensionLength) WorkText = formatted;
      else status = 1;
    }
    if (status != 0) {
      // The field stays in entry with the text as typed, for the user to correct.
      f.focusTextLock = 1;
      // The focus is set under the lock because the entry handler would empty the text that the
      // user is to correct.
      t->setFocus();
      f.focusTextLock = 0;
      SetBackColor(t, color::kYellow);
      return;
    }
  }
  ShowText(t, WorkText);
  f.focusTextLock = 0;
  // The button is enabled before the focus goes to it, since Qt gives no focus to a disabled
  // widget.
  SetField(CmdKlar, true, kLightGreen);
  FocusTo(CmdKlar);
}

// ---- Code boxes --------------------------------------------------------------------------


void MASTER::CboCode_GotFocus(short field) {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  auto* box = static_cast<QComboBox*>(EditField(field));
  GOTFOCUS_ShowChooseHint(U(CodeSpec(field).word));
  CurrentField = field;
  SetField(CmdApgm, false, color::kGrey);
  SetField(CmdKlar, false, color::kGrey);
  VEK000VP_EnableNumberPad();
  VEK000VP_LockOtherFields(field);
  // In store M the execution is not chosen by the user: the code 00000 is put in and accepted
  // further down, so no list is filled for it.
  const bool executionGiven = field == 7 && StoreLetter == "M";
  if (!executionGiven) {
    ListCount = 0;
    // Filling the list puts its first code into the box: that is no keyed code.
    f.focusTextLock = 1;
    if (field == 6) {
      WUTLAKTK_FillList(kQualityChannel, 1, ListCount);
    } else if (field == 7) {
      QString any = "*";
      // The list depends on the species of the package shown and on the store's planing flag, so
      // it is filled anew at each entry and not once at start.
      WUTLAUFK_FillList(kExecutionChannel, 1, SpeciesCode, PlaningFlag, any, ListCount);
    } else {
      WUTLAFTK_FillList(kMoistureChannel, 1, ListCount);
    }
    f.focusTextLock = 0;
    // An empty list gives ListLast -1, which lies below ListFirst 0; the arrow buttons then return
    // without showing anything.
    ListLast = short(ListCount - 1);
    ListPosition = 0;
    SteppingStarted = 0;
    SetField(CmdUpp, true, kPadGrey);
    SetField(CmdNer, true, kPadGrey);
  }
  if (executionGiven) {
    ShowText(box, "00000");
    VEK000VP_AcceptExecutionCode();
    SetBackColor(box, color::kYellow);
    return;
  }
  // With this setting at N the moisture code is not keyed: 00 is shown and goes through the same
  // look-up as a typed code.
  if (field == 8 && SysFrtg().moistureKeyed == "N") {
    ShowText(box, "00");
    VEK000VP_AcceptMoistureCode();
    return;
  }
  ShowText(box, QString());
  SetBackColor(box, color::kYellow);
}

void MASTER::CboCode_Change(short field) {
  if (Frame().focusTextLock == 1) return;
  CheckCodeInput(field);
}

// A valid code of full company width is accepted without Enter. A refused text loses its last
// character through ShowText, whose lock keeps the cut from running this check again.
void MASTER::CheckCodeInput(short field) {
  auto* box = static_cast<QComboBox*>(EditField(field));
  const QString text = box->currentText();
  if (CodeSpec(field).alphanumeric) TESTAANR_CheckAlphanumeric(UpperCase(text), status);
  else TESTNMMR_CheckDigits(text, status);
  if (status == 0 && text.size() == CodeWidth(field)) {
    AcceptCode(field);
  } else if (status != 0) {
    ShowText(box, text.left(text.size() - 1));
    box->lineEdit()->setCursorPosition(box->currentText().size());
  }
}

void MASTER::VEK000VP_CheckQualityInput() { CheckCodeInput(6); }
void MASTER::VEK000VP_CheckExecutionInput() { CheckCodeInput(7); }
void MASTER::VEK000VP_CheckMoistureInput() { CheckCodeInput(8); }

void MASTER::CboCode_KeyPress(short field, int keyAscii) {
  if (keyAscii != 13 || Frame().focusTextLock == 1) return;
  // Enter on an empty box leaves it in entry.
  if (static_cast<QComboBox*>(EditField(field))->currentText().isEmpty()) return;
  AcceptCode(field);
}

void MASTER::CboCode_LostFocus(short field) {
  if (Frame().focusTextLock == 1) return;
  QWidget* box = EditField(field);
  if (box->isEnabled()) SetBackColor(box, color::kWhite);
}

// Looks the code up in its file. A code that is found shows its name and moves on to CmdKlar; one
// that is not found puts the user back into the same box. focusTextLock is 0 after both, so the
// focus handlers run.
void MASTER::AcceptCode(short field) {
  FrameState& f = Frame();
  auto* box = static_cast<QComboBox*>(EditField(field));
  if (field == 6) {
    QualityCode = box->currentText();
    WUTLAKTK_LookUpCode(kQualityChannel, 1, 0, QualityCode, status);
  } else if (field == 7) {
    ExecutionCode = UpperCase(box->currentText());
    // The species is part of the execution key, so a code can exist for one species and be refused
    // for another.
    WUTLAUFK_LookUpCode(kExecutionChannel, 1, 0, SpeciesCode, ExecutionCode, status);
  } else {
    MoistureCode = box->currentText();
    WUTLAFTK_LookUpCode(kMoistureChannel, 1, 0, MoistureCode, status);
  }
  if (status != 0) {
    // Back into entry: the box's entry start empties it and fills its list again.
    status = 1;
    SetField(box, true, color::kWhite);
    f.focusTextLock = 0;
    FocusTo(box);
    return;
  }
  if (field == 6) {
    // The names come from the shared code records, so this part must follow a successful look-up.
    WUTTKTKD_CheckRecord();
    LblXnamn->setText(WUT_KTKD_Name(0));
  } else if (field == 7) {
    WUTTUFKD_NormaliseExecutionCode();
    LblUnamn->setText(WUT_UFKD_Name(0));
  } else {
    LblYnamn->setText(WutFtkd().name);
  }
  SetField(box, true, color::kWhite);
  SetField(CmdKlar, true, kLightGreen);
  f.focusTextLock = 0;
  FocusTo(CmdKlar);
}

void MASTER::VEK000VP_AcceptQualityCode() { AcceptCode(6); }
void MASTER::VEK000VP_AcceptExecutionCode() { AcceptCode(7); }
void MASTER::VEK000VP_AcceptMoistureCode() { AcceptCode(8); }

// ---- The chosen package ------------------------------------------------------------------

void MASTER::VEK000VP_ReadChosenPackage() {
  FrameState& f = Frame();
  f.focusTextLock = 1;
  // The key is three characters of company, six of number and four of suffix, 13 together, in the
  // order that the package files are read by.
  WorkText = CompanyCode + PackageNumber + Suffix;
  VEK000VP_ReadPackage(WorkText, StoreLetter, status);
  if (status == 0) {
    VEK000VP_UnlockEditFields();
    SetField(CmdBryt, true, kLightRed);
    f.focusTextLock = 0;
    // Entering an edit field would empty it and lock the others. With the focus on the abort
    // button the whole package stays on the screen and the edit fields are open. The lock has to
    // be 0 already, as CmdBryt_GotFocus enables [Antal].
    CmdBryt->setFocus();
    return;
  }
  AUTOMORE_ShowMessage(NotAvailable(PackageNumber), 2);
  TxtPnmr->clear();
  TxtSkod->clear();
  SetField(TxtPnmr, true, color::kWhite);
  SetField(TxtSkod, true, kLightGreen);
  f.focusTextLock = 0;
  FocusTo(TxtSkod);
}

void MASTER::VEK000VP_OpenFiles(short& status) {
  // The place in this table must match the channel constants: the first call belongs to channel 1
  // and the thirteenth to kIndexHChannel. A file put in between shifts the channels after it.
  static const ChannelOpenCall opens[] = {SYS_FRTG_Open, WUT_LFID_Open, WUT_PSML_Open, WUT_PSFL_Open, WUT_PSHL_Open,
                                          WUT_TSKD_Open, WUT_KTKD_Open, WUT_UFKD_Open, WUT_FTKD_Open, WUT_VAKD_Open,
                                          WUT_MLPS_Open, WUT_FLPS_Open, WUT_HLPS_Open};
  OpenChannels(opens, status);
}

// Collects the suffixes of one package number by walking the package file in key order. Nothing is
// locked for the choice; the lock comes when VEK000VP_ReadPackage reads the chosen one.
void MASTER::FillSuffixList(PackageStore store, short channel, short& count) {
  const PackageStoreOps& ops = StoreOps(store);
  FrameState& f = Frame();
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  CboSfix->clear();
  const QString prefix = CompanyCode + PackageNumber;
  count = 0;
  // Four blanks sort before digits, so reading on from this key lands on the first suffix of the
  // number.
  WorkText = prefix + "    ";
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(WorkText, channel, 1, result);
    if (result != 0) break;
    const QString found = CallBlock().key.left(kPackageKeyLength);
    // Keys come in ascending order, so the first one with another company or number ends the list:
    // after 123456 nothing more can follow once 123457 turns up.
    if (!found.startsWith(prefix)) break;
    ops.unpack();
    Suffix = ops.record().packageSuffix;
    CboSfix->addItem(Suffix);
    ++count;
    LblIndex->setText(QString::number(count));
    WorkText = found;
  }
  CboSfix->setEditText(QString());
  f.focusTextLock = lock;
  // Reaching the end of the number or of the file is the normal way out of the loop, so it is not
  // reported as an error.
  status = 0;
}

void MASTER::VEK000VP_FillSuffixListM(short& count) { FillSuffixList(kStoreM, kStoreMChannel, count); }
void MASTER::VEK000VP_FillSuffixListF(short& count) { FillSuffixList(kStoreF, kStoreFChannel, count); }
void MASTER::VEK000VP_FillSuffixListH(short& count) { FillSuffixList(kStoreH, kStoreHChannel, count); }

// Reads a package and keeps it locked until it is saved or released. On success the screen and the
// members hold its values; on failure status is 1 and the caller shows the message. PackageChannel
// remembers where the lock lies.
void MASTER::VEK000VP_ReadPackage(const QString& packageKey, const QString& storeLetter, short& status) {
  // Set to 0 first, so that after an unknown store letter a later release finds no channel and
  // does nothing.
  PackageChannel = 0;
  PackageStore store;
  if (!StoreOf(storeLetter, store)) {
    status = 1;
    return;
  }
  PackageChannel = PackageChannelOf(store);
  BTRSUBIO_Read(packageKey, PackageChannel, 1, 0, status);
  if (status != 0) {
    status = 1;
    VEK000VP_ReleasePackage(PackageChannel);
    return;
  }
  StoreOps(store).unpack();
  if (store == kStoreM) VEK000VP_TakePackageFieldsM();
  else if (store == kStoreF) VEK000VP_TakePackageFieldsF();
  else VEK000VP_TakePackageFieldsH();
  QString fixed = FixedLength;
  // The blanks are replaced in a copy; FixedLength itself must keep them, because the length
  // figures below are worked out from it.
  fixed.replace(' ', Frame().middleDot);
  LblLangd[2]->setText(fixed);
  // The mark is switched on here and not off; VEK000VP_ClearShownPackage hides it before the next
  // package. A blank or zero specification number leaves it hidden.
  if (NumericValue(SpecificationNumber) > 0) ImageNr1->setVisible(true);
  LblSnmmr->setText(SpecificationNumber);
  LblDatum->setText(LinkDate);
  VEK000VP_ShowPackage(status);
  if (status != 0) {
    // Not shown is not available: the lock goes with it, or the program that started this
    // one would wait for a package nobody holds any more.
    status = 1;
    VEK000VP_ReleasePackage(PackageChannel);
    return;
  }
  WUTATLFA_ShortestLength(FixedLength);
  WUTATLFA_LongestLength(FixedLength);
  LblLangd[0]->setText(WUTATLFA_PackageFigures().shortestLength);
  LblLangd[1]->setText(WUTATLFA_PackageFigures().longestLength);
  // A flag outside J and N is only pointed out: the package stays available.
  touch::ShowAnswerFlag(FreeCutFlag, LblFkod);
  touch::ShowAnswerFlag(LengthCutFlag, LblKkod);
}

// Copies the store's record into members, so the display and the look-ups work without knowing the
// store. The record itself stays as it is for VEK000VP_SavePackage, which puts the changes into
// it.
void MASTER::TakePackageFields(PackageStore store) {
  short usedSlots = 0;
  PreparePackage(store, usedSlots);
  const PackageRecord& r = StoreOps(store).record();
  SpeciesCode = r.speciesCode;
  QualityCode = r.qualityCode;
  ExecutionCode = r.executionCode;
  MoistureCode = r.moistureCode;
  NominalThickness = r.nominalThickness;
  NominalWidth = r.nominalWidth;
  ActualThickness = r.actualThickness;
  ActualWidth = r.actualWidth;
  FixedLength = r.fixedLength;
  SpecificationNumber = r.specificationNumber;
  LinkDate = r.linkDate;
  FreeCutFlag = r.freeCut;
  LengthCutFlag = r.lengthCut;
}

void MASTER::VEK000VP_TakePackageFieldsM() { TakePackageFields(kStoreM); }
void MASTER::VEK000VP_TakePackageFieldsF() { TakePackageFields(kStoreF); }
void MASTER::VEK000VP_TakePackageFieldsH() { TakePackageFields(kStoreH); }

// Puts the members on the screen and then reads the species, quality, execution and moisture
// records in turn. The first one missing ends the method with its status, and VEK000VP_ReadPackage
// then treats the package as not available.
void MASTER::VEK000VP_ShowPackage(short& status) {
  LblTskod->setText(SpeciesCode);
  ShowText(TxtNtjk, NominalThickness);
  ShowText(TxtNbrd, NominalWidth);
  ShowText(TxtAtjk, ActualThickness);
  ShowText(TxtAbrd, ActualWidth);
  ShowText(CboKtkd, QualityCode);
  ShowText(CboUfkd, ExecutionCode);
  ShowText(CboFtkd, MoistureCode);

  BTRSUBIO_Read(CompanyCode + Fit(SpeciesCode, 1), kSpeciesChannel, 0, 1, status);
  if (status != 0) return;
  WUT_TSKD_Unpack();
  WUTTTSKD_NormaliseSpeciesCode();
  if (WutTskd().variantSwitch == "J") {
    // The variant is the last two of the five characters of the execution code: 12345 gives
    // variant 45.
    VariantCode = Fit(ExecutionCode, 5).right(2);
    QString name;
    VEK000VP_ReadVariantName(name, status);
    LblVnamn->setText(name);
    SetBackColor(LblVnamn, color::kWhite);
  } else {
    SetBackColor(LblVnamn, kLightGrey);
  }

  BTRSUBIO_Read(CompanyCode + Fit(QualityCode, 2), kQualityChannel, 0, 1, status);
  if (status != 0) return;
  WUT_KTKD_Unpack();
  LblXnamn->setText(WUT_KTKD_Name(0));
  WUTTKTKD_CheckRecord();
  // Kept for VEK000VP_SavePackage, which hands it to NormalisePackage; it must come from the
  // species record of the package now shown.
  SpeciesMode = WutTskd().modeLetter;

  BTRSUBIO_Read(CompanyCode + Fit(SpeciesCode, 1) + Fit(ExecutionCode, 5), kExecutionChannel, 0, 1, status);
  if (status != 0) return;
  WUT_UFKD_Unpack();
  LblUnamn->setText(WUT_UFKD_Name(0));
  WUTTUFKD_NormaliseExecutionCode();

  BTRSUBIO_Read(CompanyCode + Fit(MoistureCode, 2), kMoistureChannel, 0, 1, status);
  if (status == 0) WUT_FTKD_Unpack();
}

// A missing variant is no failure: the name then reads SAKNAS, the caller's status is left as it
// was, and the package can still be changed.
void MASTER::VEK000VP_ReadVariantName(QString& name, short& /*status*/) {
  short result = 1;
  BTRSUBIO_Read(CompanyCode + VariantCode, kVariantChannel, 0, 0, result);
  if (result == 0) {
    WUT_VAKD_Unpack();
    name = WUT_VAKD_Name(0);
  } else {
    name = "SAKNAS";
  }
}

// ---- Saving and releasing ----------------------------------------------------------------

void MASTER::VEK000VP_SavePackage(const QString& storeLetter, short& status) {
  PackageStore store;
  if (!StoreOf(storeLetter, store)) {
    status = 1;
    return;
  }
  using Step = void (*)(short, short&);
  const Step deleteEntry[] = {WUTBXLPS_DeleteEntryM, WUTBXLPS_DeleteEntryF, WUTBXLPS_DeleteEntryH};
  const Step ensureEntry[] = {WUTSXLPS_EnsureEntryM, WUTSXLPS_EnsureEntryF, WUTSXLPS_EnsureEntryH};
  const short indexChannels[] = {kIndexMChannel, kIndexFChannel, kIndexHChannel};
  // The store value less 1 turns M, F and H into 0, 1 and 2, so the three tables above must keep
  // that order.
  const int s = store - 1;
  const PackageStoreOps& ops = StoreOps(store);

  // Company, number and suffix cannot be edited on this form, so the key is the one the package
  // was read with and the write replaces that record.
  WorkText = CompanyCode + PackageNumber + Suffix;
  // A full copy and not a reference: PutScreenFields changes the record in place, and this is the
  // way back if the write fails.
  const PackageRecord asRead = ops.record();
  short deleted = 0;
  // The index entry goes before the screen fields are put in. The record still holds the former
  // values here, and the entry made from them could not be found from the new ones.
  deleteEntry[s](indexChannels[s], deleted);
  PutScreenFields(store);
  NormalisePackage(store, SpeciesMode);
  ops.pack();
  BTRSUBIO_Write(WorkText, PackageChannelOf(store), 2, 1, status);
  if (status != 0) {
    // The package keeps its former values, so its entry is the former one: made again from
    // the record as read, the package is not lost from its store's index.
    status = 1;
    ops.record() = asRead;
    // The restored entry gets a status of its own, so its success cannot hide from the caller that
    // the write failed.
    short restored = 0;
    ensureEntry[s](indexChannels[s], restored);
    return;
  }
  // The record is taken back from its packed form, so the new index entry is made from the values
  // as they were written and not as they were typed.
  ops.unpack();
  ensureEntry[s](indexChannels[s], status);
}

// Overwrites the editable fields and adds the user's signature and the date of change. The rest of
// the record stays as read, so it must still be the record of this package.
void MASTER::PutScreenFields(PackageStore store) {
  PackageRecord& r = StoreOps(store).record();
  // Store M keeps whole millimetres: three characters and two blanks.
  auto dimension = [store](QLineEdit* field) {
    // With 050 in the field, store M saves the three digits and two blanks, while the others save
    // five characters such as 050.5.
    return store == kStoreM ? Fit(field->text().left(3), 3) + "  " : Fit(field->text(), 5);
  };
  r.nominalThickness = dimension(TxtNtjk);
  r.nominalWidth = dimension(TxtNbrd);
  r.actualThickness = dimension(TxtAtjk);
  r.actualWidth = dimension(TxtAbrd);
  r.qualityCode = Fit(CboKtkd->currentText(), 2);
  r.executionCode = Fit(CboUfkd->currentText(), 5);
  r.moistureCode = Fit(CboFtkd->currentText(), 2);
  r.userSignature = Fit(LinkArea().userSignature, 4);
  r.changeDate = Fit(Frame().dateDigits, 8);
}

void MASTER::VEK000VP_PutScreenFieldsM() { PutScreenFields(kStoreM); }
void MASTER::VEK000VP_PutScreenFieldsF() { PutScreenFields(kStoreF); }
void MASTER::VEK000VP_PutScreenFieldsH() { PutScreenFields(kStoreH); }

// The key is built from PackageNumber and Suffix, so the release must come before either of them
// changes. Channel 0 means that no package was read. WorkText is overwritten on the way.
void MASTER::VEK000VP_ReleasePackage(short channel) {
  if (channel <= 0) return;
  WorkText = CompanyCode + PackageNumber + Suffix;
  short result = 0;
  BTRSUBIO_Unlock(WorkText, channel, result);
}

// ---- Switching the controls --------------------------------------------------------------

QWidget* MASTER::EditField(int n) const {
  // This order is the field numbering of the whole form, from 2 for nominal thickness to 8 for
  // moisture. Numbers 0 and 1 are the scan field and the package number and have no place here.
  QWidget* const fields[] = {TxtNtjk, TxtNbrd, TxtAtjk, TxtAbrd, CboKtkd, CboUfkd, CboFtkd};
  return fields[n - 2];
}

void MASTER::VEK000VP_SetInitialState() {
  VEK000VP_DisableCommands();
  CurrentField = 0;
  VEK000VP_LockOtherFields(0);
  // Set to 1 so that the store button pressed at the end of Form_Load opens the package entry;
  // until then the three choice fields stay locked.
  PackageChoiceOpen = 1;
  for (QWidget* w : {static_cast<QWidget*>(TxtPnmr), static_cast<QWidget*>(CboSfix), static_cast<QWidget*>(TxtSkod)})
    SetField(w, false, kLightGrey);
  ListFirst = 0;
}

// No edit field has number 0, so a call with 0 locks the seven of them. The suffix box is locked
// whatever the number.
void MASTER::VEK000VP_LockOtherFields(short field) {
  SetField(CboSfix, false, kLightGrey);
  for (int n = 2; n <= 8; ++n)
    if (n != field) SetField(EditField(n), false, kLightGrey);
}

void MASTER::VEK000VP_UnlockEditFields() {
  // The suffix box is left locked: the package is fixed while its fields are being edited.
  for (int n = 2; n <= 8; ++n) SetField(EditField(n), true, color::kWhite);
}

// Clearing the shown package ends with focusTextLock at 0, so a caller cannot keep the lock raised
// across this call.
void MASTER::VEK000VP_EnablePackageChoice() {
  SetField(CmdFpgm, true, kProgramButton);
  SetField(CmdExit, true, color::kLightYellow);
  for (QPushButton* b : {CmdMval, CmdFval, CmdHval}) b->setEnabled(true);
  for (QPushButton* b : CmdNmr) SetField(b, true, kPadGrey);
  VEK000VP_ClearShownPackage();
}

void MASTER::VEK000VP_EnableNumberPad() {
  // The dot is offered for sizes outside store M, since that store keeps whole millimetres.
  // CurrentField and StoreLetter must be up to date before the call.
  const bool dot = StoreLetter != "M" && CurrentField >= 2 && CurrentField <= 5;
  SetField(CmdDot, dot, dot ? kPadGrey : color::kGrey);
  for (QPushButton* b : CmdNmr) SetField(b, true, kPadGrey);
}

void MASTER::VEK000VP_ClearShownPackage() {
  for (QLabel* l : {LblVnamn, LblFkod, LblKkod}) {
    l->clear();
    SetBackColor(l, kLightGrey);
  }
  for (QLabel* l : {LblTskod, LblSnmmr, LblXnamn, LblYnamn, LblUnamn, LblDatum}) l->clear();
  Frame().focusTextLock = 1;
  for (int n = 2; n <= 8; ++n) ShowText(EditField(n), QString());
  // The lock is lowered to 0 here and not put back to its former value, unlike in ShowText.
  Frame().focusTextLock = 0;
  for (QLabel* l : LblLangd) l->clear();
  ImageNr1->setVisible(false);
}

void MASTER::VEK000VP_DisableCommands() {
  for (QPushButton* b : {CmdFpgm, CmdApgm, CmdBryt, CmdKlar, CmdExit}) SetField(b, false, color::kGrey);
  // The store buttons are disabled without a new colour, so the chosen store stays yellow while
  // the package is worked on.
  for (QPushButton* b : {CmdMval, CmdFval, CmdHval}) b->setEnabled(false);
  for (QPushButton* b : {CmdSudda, CmdSpara, CmdUpp, CmdNer}) SetField(b, false, color::kGrey);
  VEK000VP_DisableNumberPad();
}

void MASTER::VEK000VP_DisableNumberPad() {
  SetField(CmdDot, false, color::kGrey);
  for (QPushButton* b : CmdNmr) SetField(b, false, color::kGrey);
  // Waiting events are handled here, so other handlers may run before this call returns. Members
  // used afterwards may have been changed by them.
  AUTOMORE_DoEvents();
}

}  // namespace vek::VEK000VP
