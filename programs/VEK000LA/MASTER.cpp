/*
 * Edits the piece counts per length, or a fixed length with its total, of one package in store M,
 * F or H, and writes the package back. Form_Load opens the files, loads the length table and reads
 * the package named in the hand-over parameter; from then on the fields are the working copy until
 * [OK] stores them. One entry is active at a time: InputKind tells which field, CurrentSlot which
 * count and PreviousValue what it held. Accepting an entry moves the focus, and the focus handlers
 * start the next entry unless Frame().focusTextLock is set.
 */
#include "programs/VEK000LA/MASTER.h"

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
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNEJA.h"
#include "frame/TESTNMMR.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUTTKTKD.h"
#include "records/WUT/WUTTTSKD.h"
#include "records/WUT/WUTTUFKD.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "shared/JEPBVPMT.h"
#include "shared/TESTMAXV.h"
#include "shared/TESTMINV.h"
#include "shared/TouchForm.h"
#include "shared/WUTATLFA.h"
#include "shared/WUTSXLPA.h"
#include "shared/WUTTPSXL.h"

namespace vek::VEK000LA {

namespace {

constexpr quint32 kLightGrey = 0xD3D3D3;
constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kPadGrey = 0xE0E0E0;
constexpr quint32 kLightRed = 0xC0C0FF;
// Doubles as a state mark: TxtAntal_LostFocus compares a field's background with this value to
// recognise a count just accepted as zero. It has to stay different from the other greys used on
// the count fields.
constexpr quint32 kZeroCount = 0xEBEBEB;
constexpr quint32 kCaptionGrey = 0x404040;

// Channels 3, 4 and 5 are missing here because they belong to the package stores and come from
// ChannelOf.
constexpr short kCompanyChannel = 1;
constexpr short kLengthTableChannel = 2;
constexpr short kSpeciesChannel = 6;
constexpr short kQualityChannel = 7;
constexpr short kExecutionChannel = 8;
constexpr short kMoistureChannel = 9;
constexpr short kVariantChannel = 10;

QString U(const char* text) { return QString::fromUtf8(text); }

// Returns false and leaves store unset for a letter other than M, F or H, so a caller must test
// the result before using store.
bool StoreOf(const QString& letter, PackageStore& store) {
  if (letter == "M") store = kStoreM;
  else if (letter == "F") store = kStoreF;
  else if (letter == "H") store = kStoreH;
  else return false;
  return true;
}

short ChannelOf(PackageStore store) { return store == kStoreM ? 3 : store == kStoreF ? 4 : 5; }

// Removes blanks inside the text as well as around it: "  12" becomes "12", and a field of four
// blanks becomes empty, which TakeCount then tests for.
QString NoBlanks(QString text) {
  text.remove(' ');
  return text;
}

QLabel* Caption(QWidget* parent, const char* text, int left, int top, int width) {
  auto* l = new QLabel(U(text), parent);
  l->setFont(QFont("MS Sans Serif", 13, QFont::Normal));
  SetForeColor(l, kCaptionGrey);
  SetTwipsGeometry(l, left, top, width, 420);
  return l;
}

QLabel* DataLabel(QWidget* parent, const QString& name, int left, int top, int width, quint32 back = color::kWhite) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFont(QFont("Courier New", 18, QFont::Bold));
  l->setTextFormat(Qt::PlainText);
  SetBackColor(l, back);
  SetTwipsGeometry(l, left, top, width, 420);
  return l;
}

QLineEdit* TextBox(QWidget* parent, const QString& name, int left, int top, int width, int maxLength) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setFont(QFont("Courier New", 17, QFont::Bold));
  t->setMaxLength(maxLength);
  SetTwipsGeometry(t, left, top, width, 465);
  return t;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left, int top, int width = 2220,
                    int height = 780) {
  auto* b = new QPushButton(U(caption), parent);
  b->setObjectName(name);
  b->setFont(QFont("Calibri", 18, QFont::Bold));
  SetTwipsGeometry(b, left, top, width, height);
  return b;
}

// Enabling has to come before FocusTo, since Qt gives no focus to a disabled widget.
void SetField(QWidget* w, bool enabled, quint32 back) {
  w->setEnabled(enabled);
  SetBackColor(w, back);
}

}  // namespace

// Builds the widgets and connects their events but touches no file; the data arrives in Form_Load.
// Positions and sizes are in twips and are converted by SetTwipsGeometry.
MASTER::MASTER() : MainForm("VEK000LA", 11760 + kFormFrameWidthTwips, 8220 + kFormFrameHeightTwips) {
  RubText = new QLabel(U(" Ändra LängdAntal!"), this);
  RubText->setObjectName("RubText");
  RubText->setFont(QFont("Calibri", 27, QFont::Normal));
  SetForeColor(RubText, color::kWhite);
  SetBackColor(RubText, color::kDarkRed);
  SetTwipsGeometry(RubText, 0, 0, 11765, 735);
  RubNamn = new QLabel(this);
  RubNamn->setObjectName("RubNamn");
  RubNamn->setFont(QFont("Calibri", 27, QFont::Normal));
  RubNamn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetForeColor(RubNamn, color::kSilver);
  SetTwipsGeometry(RubNamn, 6480, 45, 4155, 600);
  CmdInfo = Button(this, "CmdInfo", "!", 10755, 45, 960, 645);

  Caption(this, "Företag:", 45, 810, 1100);
  LblFtgid = DataLabel(this, "LblFtgid", 1170, 810, 705, color::kLightYellow);
  LblFnamn = DataLabel(this, "LblFnamn", 1935, 810, 5400, kPadGrey);
  Caption(this, "Antal:", 10665, 810, 750);
  LblTbkod = DataLabel(this, "LblTbkod", 11420, 810, 300, kPadGrey);
  auto* panel = new QLabel(this);
  SetBackColor(panel, kPadGrey);
  SetTwipsGeometry(panel, 45, 1395, 3300, 690);
  Caption(this, "Paket:", 90, 1530, 850);
  LblPaket = DataLabel(this, "LblPaket", 945, 1530, 1300);
  LblSufix = DataLabel(this, "LblSufix", 2340, 1530, 900, color::kSilver);
  Caption(this, "Trä:", 30, 2160, 600);
  LblTskod = DataLabel(this, "LblTskod", 630, 2160, 400, color::kLightYellow);
  Caption(this, "Frikapat:", 1485, 2160, 1100);
  LblFkod = DataLabel(this, "LblFkod", 2610, 2160, 400);
  Caption(this, "Längdkapat:", 3465, 2160, 1600);
  LblKkod = DataLabel(this, "LblKkod", 5085, 2160, 400);
  Caption(this, "Dim:", 45, 2745, 600);
  LblTjock = DataLabel(this, "LblTjock", 675, 2745, 1100);
  Caption(this, "*", 1800, 2745, 200);
  LblBredd = DataLabel(this, "LblBredd", 2025, 2745, 1100);
  Caption(this, "Vol:", 3195, 2745, 500);
  LblVolym = DataLabel(this, "LblVolym", 3735, 2745, 1290, color::kLightYellow);
  Caption(this, "m3", 5095, 2745, 400);
  Caption(this, "Kvalitet:", 45, 3240, 1000);
  LblKtkod = DataLabel(this, "LblKtkod", 1035, 3240, 500, color::kLightYellow);
  LblXnamn = DataLabel(this, "LblXnamn", 1620, 3240, 3000);
  Caption(this, "Utförande:", 45, 3735, 1350);
  LblUfkod = DataLabel(this, "LblUfkod", 1395, 3735, 1300, color::kLightYellow);
  LblVnamn = DataLabel(this, "LblVnamn", 2790, 3735, 2600);
  LblUnamn = DataLabel(this, "LblUnamn", 45, 4230, 5400);
  Caption(this, "Fukt:", 0, 4725, 700);
  LblFtkod = DataLabel(this, "LblFtkod", 720, 4725, 500, color::kLightYellow);
  LblYnamn = DataLabel(this, "LblYnamn", 1305, 4725, 2805);
  Caption(this, "Längderna       :", 3465, 1440, 1400)->setFont(QFont("MS Sans Serif", 10));
  Caption(this, "1-42", 4860, 1485, 600);
  Caption(this, "(1800-5900 mm)", 3420, 1800, 2000);
  Caption(this, "+100", 7650, 1065, 700);
  Caption(this, "+200", 8595, 1065, 700);
  // One label a row carries the length of the first column; the captions +100 and +200 above give
  // the other two. By the captions' range slot 1 is 1800 mm and slot 42 is 1800 + 41 * 100 = 5900
  // mm.
  for (int r = 1; r <= 14; ++r) {
    LblLangd[r - 1] = DataLabel(this, QString("LblLangd_%1").arg(r), 5490, 1420 + 450 * (r - 1), 915, kPadGrey);
    LblLangd[r - 1]->setAlignment(Qt::AlignCenter);
  }
  // Slots run row by row, three to a row. Slot 5 gives r = 7 / 3 = 2 and c = 5 - 3 = 2, so it
  // stands in the second row under +100.
  for (int k = 1; k <= kLengthSlotCount; ++k) {
    const int r = (k + 2) / 3;
    const int c = k - 3 * (r - 1);
    TxtAntal[k - 1] = TextBox(this, QString("TxtAntal_%1").arg(k), 6435 + 945 * (c - 1), 1395 + 450 * (r - 1), 915, 4);
    // Slots above 42 have no place on the form, but their fields still carry the record's counts
    // from ShowPackage to StorePackage. Leaving them out would blank those counts on saving.
    if (k > 42) TxtAntal[k - 1]->setVisible(false);
  }
  Caption(this, "Längd:", 45, 5220, 900);
  TxtFlngd = TextBox(this, "TxtFlngd", 990, 5220, 915, 4);
  Caption(this, "mm", 1980, 5220, 500);
  Caption(this, "Antal:", 2700, 5220, 750);
  TxtTotal = TextBox(this, "TxtTotal", 3465, 5220, 1365, 6);
  Caption(this, "st", 4905, 5220, 300);
  struct Hidden {
    QLineEdit** field;
    const char* name;
  };
  // These fields are never shown or typed in. They hold the sizes the recount works from and the
  // totals that StorePackage later copies into the record.
  for (const Hidden& h : {Hidden{&TxtNtjk, "TxtNtjk"}, Hidden{&TxtNbrd, "TxtNbrd"}, Hidden{&TxtAtjk, "TxtAtjk"},
                          Hidden{&TxtAbrd, "TxtAbrd"}, Hidden{&TxtTlngd, "TxtTlngd"}, Hidden{&TxtKorta, "TxtKorta"},
                          Hidden{&TxtKlngd, "TxtKlngd"}, Hidden{&TxtNvol, "TxtNvol"}, Hidden{&TxtNyta, "TxtNyta"},
                          Hidden{&TxtAvol, "TxtAvol"}, Hidden{&TxtAyta, "TxtAyta"}}) {
    *h.field = TextBox(this, h.name, 0, 0, 1740, 8);
    (*h.field)->setVisible(false);
    (*h.field)->setEnabled(false);
  }
  auto* padText = new QLabel(U("Tryck [0] till [9] för gällande PaketLängdAntal!"), this);
  padText->setFont(QFont("MS Sans Serif", 12));
  SetForeColor(padText, kCaptionGrey);
  SetTwipsGeometry(padText, 45, 5715, 5400, 300);
  // Two rows of five: digit 7 gets column 7 % 5 = 2, so left is 45 + 945 * 2 = 1935, in the lower
  // row at 6930.
  for (int i = 0; i < 10; ++i) {
    CmdNmr[i] = Button(this, QString("CmdNmr_%1").arg(i).toLatin1().constData(), "", 45 + 945 * (i % 5),
                       i < 5 ? 6075 : 6930, 870, 780);
    CmdNmr[i]->setText(QString("[%1]").arg(i));
    // A pad key must not take the focus, or a tap would end the entry it is meant to feed. The
    // same holds for the arrows, [Klart] and [Rensa] below.
    CmdNmr[i]->setFocusPolicy(Qt::NoFocus);
  }
  CmdUpp = Button(this, "CmdUpp", "▲", 9495, 1395);
  CmdNer = Button(this, "CmdNer", "▼", 9495, 2250);
  CmdSpara = Button(this, "CmdSpara", "Klart", 9495, 3105);
  CmdSudda = Button(this, "CmdSudda", "Rensa", 9495, 3960);
  CmdKlar = Button(this, "CmdKlar", "OK", 9495, 4815);
  CmdBryt = Button(this, "CmdBryt", "AvBryt", 9495, 6075);
  for (QPushButton* b : {CmdUpp, CmdNer, CmdSpara, CmdSudda}) b->setFocusPolicy(Qt::NoFocus);
  CmdExit->setText(U("STÄNG"));
  CmdExit->setFont(QFont("Calibri", 18, QFont::Bold));
  SetTwipsGeometry(CmdExit, 9495, 6930, 2220, 780);
  SetTwipsGeometry(Mb, 45, 7785, 11670, 420);
  Mf->setGeometry(Px(90), Px(45), Px(11490), Px(315));
  Mf->setFont(QFont("MS Sans Serif", 12, QFont::Bold));

  for (int i = 0; i < 10; ++i) connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(TxtFlngd, &QLineEdit::textChanged, this, [this] { TxtFlngd_Change(); });
  connect(TxtTotal, &QLineEdit::textChanged, this, [this] { TxtTotal_Change(); });
  // Only the visible slots react to input; the hidden ones are filled and read by code alone.
  for (short k = 1; k <= 42; ++k) {
    connect(Antal(k), &QLineEdit::textChanged, this, [this, k] { TxtAntal_Change(k); });
    OnKeyPress(Antal(k), [this, k](QKeyEvent& key) { return TxtAntal_KeyDown(k, key); });
    OnGotFocus(Antal(k), [this, k] {
      if (EntryTakenFirst(Antal(k))) TxtAntal_GotFocus(k);
    });
    OnLostFocus(Antal(k), [this, k] { TxtAntal_LostFocus(k); });
  }
  OnEnter(TxtFlngd, [this] { TxtFlngd_KeyPress(13); });
  OnEnter(TxtTotal, [this] { TxtTotal_KeyPress(13); });
  OnGotFocus(TxtFlngd, [this] {
    if (EntryTakenFirst(TxtFlngd)) TxtFlngd_GotFocus();
  });
  OnGotFocus(TxtTotal, [this] {
    if (EntryTakenFirst(TxtTotal)) TxtTotal_GotFocus();
  });
  OnGotFocus(CmdKlar, [this] {
    if (EntryTakenFirst(CmdKlar)) CmdKlar_GotFocus();
  });
  // [AvBryt] and [STÄNG] skip EntryTakenFirst, so leaving or dropping the changes does not first
  // demand a valid value in the field being keyed.
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnLostFocus(TxtFlngd, [this] { TxtFlngd_LostFocus(); });
  OnLostFocus(TxtTotal, [this] { TxtTotal_LostFocus(); });
}

// Esc works as the down arrow while that button is enabled and counts as handled even when it is
// not. Enter accepts the count; other keys return false and are left to the field.
bool MASTER::TxtAntal_KeyDown(short slot, const QKeyEvent& key) {
  if (key.key() == Qt::Key_Escape) {
    if (CmdNer->isEnabled()) CmdNer_Click();
    return true;
  }
  if (!IsEnter(key.key())) return false;
  TxtAntal_KeyPress(slot, 13);
  return true;
}

// Guards the focus handlers: true lets the newly focused control start its own entry. With no
// entry active, or while the lock is set, there is nothing to take.
bool MASTER::EntryTakenFirst(QWidget* control) {
  // A tap on another field or on [OK] first takes the field being keyed; refused, the
  // input stays where it was.
  if (InputKind == 0 || Frame().focusTextLock != 0) return true;
  // InputKind 1 is the fixed length, 2 the total and 3 the count in CurrentSlot; 0 means no entry.
  // Focus returning to the keyed field itself must not take the half-typed value.
  QWidget* keyed = InputKind == 1 ? TxtFlngd : InputKind == 2 ? static_cast<QWidget*>(TxtTotal) : Antal(CurrentSlot);
  return control == keyed || TakeFieldInEntry();
}

// Qt sends no focus event to a widget that already has the focus, so in that case the handler is
// called directly. Without this, [Rensa] on the current field would not restart its entry.
void MASTER::FocusTo(QWidget* widget) {
  if (!widget->hasFocus()) {
    widget->setFocus();
    return;
  }
  if (widget == TxtFlngd) TxtFlngd_GotFocus();
  else if (widget == TxtTotal) TxtTotal_GotFocus();
  else if (widget == CmdKlar) CmdKlar_GotFocus();
  else if (widget == CmdExit) CmdExit_GotFocus();
  for (short k = 1; k <= 42; ++k)
    if (widget == Antal(k)) TxtAntal_GotFocus(k);
}

// Programmatic changes go through the locked setter so that the textChanged handlers do not treat
// them as typing and accept a full field.
void MASTER::SetText(QLineEdit* field, const QString& text) { touch::SetTextLocked(field, text); }

// With a one-column length table only the first column is used, so the slots go 1, 4, 7 up to 40;
// otherwise they follow one by one.
short MASTER::Step() const { return WutLfid().columnCount == "1" ? 3 : 1; }

// ---- Start and leaving -------------------------------------------------------------------

void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  // Taken once at the start and stamped on each package saved, so a form left open past midnight
  // still writes the date it was started.
  StartDate = Frame().dateDigits;
  VEK000LA_InitialState();
  status = 0;
  // From here each step runs only if the ones before it left status at 0; one test after the chain
  // closes the program for whichever step failed.
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) CompanyCode = Fit(LinkArea().companyCode, 3);
  if (status == 0) VEK000LA_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  QString tableId;
  if (status == 0) WUTLFTAB_ReadLengthTable(kLengthTableChannel, tableId, status);
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  LblTbkod->setText(WutLfid().columnCount == "1" ? "1" : "3");
  // The slots must be built from the length table before the labels are shown and before a package
  // is read, since both work on the slots.
  WUTLFTAB_BuildLengthSlots();
  VEK000LA_ShowLengthLabels();
  // The parameter holds the package number in characters 1 to 6 and the suffix in 7 to 10. Padding
  // it first keeps both parts at full width, as the record key needs.
  const QString parameter = Fit(LinkArea().parameter, 60);
  PackageNumber = parameter.left(6);
  Suffix = parameter.mid(6, 4);
  StoreLetter = LinkArea().parameterKind;
  LblPaket->setText(PackageNumber);
  LblSufix->setText(Suffix);
  if (StoreLetter == "M") RubNamn->setText("MELLANLAGER");
  else if (StoreLetter == "F") RubNamn->setText(U("FÄRDIGLAGER"));
  else if (StoreLetter == "H") RubNamn->setText("HYVELLAGER");
  else {
    LINKAREA_ReportBadParameters();
    CmdExit_Click();
    return;
  }
  VEK000LA_ReadPackageCounts(CompanyCode + PackageNumber + Suffix, StoreLetter, status);
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  if (NumericValue(LinkedSpecNo) > 0)
    AUTOMORE_ShowMessage(U("Angivet PAKET har SPECIFIKATIONS-nummer '") + LinkedSpecNo + U("' tilldelat!") +
                             Frame().paragraphBreak +
                             U("Kopplad SPECIFIKATION kommer EJ att ÄNDRAS med LÄNGD-antal!"),
                         2);
  // InitialState left the fields frozen. Giving [OK] the focus with the lock off runs
  // CmdKlar_GotFocus, which opens them for input, so the button must be enabled and the lock
  // cleared first.
  SetField(CmdKlar, true, kLightGreen);
  Frame().focusTextLock = 0;
  activateWindow();
  FocusTo(CmdKlar);
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowCloseHint();
  SetField(CmdBryt, true, kLightRed);
}

// The way out for [STÄNG] and for the failures handled in this form. The package is released
// before the files are closed, because the unlock needs its channel open.
void MASTER::CmdExit_Click() {
  VEK000LA_DisableButtons();
  InputKind = 0;
  VEK000LA_FreezeFields(0);
  VEK000LA_ReleasePackage();
  BTRWRARD_CloseAll();
  AUTOLOAD_EndProgram();
}

void MASTER::VEK000LA_OpenFiles(short& status) {
  // The list follows the channel numbers used for reading: company 1, length table 2, the three
  // package stores 3 to 5, then species, quality, execution, moisture and variant 6 to 10. Keep
  // the two in step.
  static const ChannelOpenCall opens[] = {SYS_FRTG_Open, WUT_LFID_Open, WUT_PSML_Open, WUT_PSFL_Open, WUT_PSHL_Open,
                                          WUT_TSKD_Open, WUT_KTKD_Open, WUT_UFKD_Open, WUT_FTKD_Open, WUT_VAKD_Open};
  OpenChannels(opens, status);
}

// ---- The package -------------------------------------------------------------------------

void MASTER::VEK000LA_ReadPackageCounts(const QString& key, const QString& storeLetter, short& status) {
  // Cleared first, so that after an unknown store letter VEK000LA_ReleasePackage finds nothing to
  // unlock.
  PackageChannel = 0;
  PackageStore store;
  if (!StoreOf(storeLetter, store)) {
    status = 1;
    return;
  }
  PackageChannel = ChannelOf(store);
  // Each failure in this method is returned as status 1, whatever code the file access gave;
  // callers test only for non-zero.
  BTRSUBIO_Read(key, PackageChannel, 1, 0, status);
  if (status != 0) {
    status = 1;
    return;
  }
  const PackageStoreOps& ops = StoreOps(store);
  ops.unpack();
  if (store == kStoreM) VEK000LA_ShowMlPackage();
  else if (store == kStoreF) VEK000LA_ShowFlPackage();
  else VEK000LA_ShowHlPackage();
  PackageRecord& r = ops.record();
  // Both flags are worked out anew from the counts and replace what the record held, so the form
  // shows flags that fit the counts on it.
  WUTATLFA_SingleLength(LengthCutFlag);
  r.lengthCut = LengthCutFlag;
  WUTATLFA_HasSecondOrThirdColumnCounts(FreeCutFlag);
  r.freeCut = FreeCutFlag;
  LblVolym->setText(NoBlanks(TxtNvol->text()));
  VEK000LA_ShowPackageCodes(status);
  if (status != 0) {
    status = 1;
    return;
  }
  touch::ShowAnswerFlag(FreeCutFlag, LblFkod);
  touch::ShowAnswerFlag(LengthCutFlag, LblKkod);
}

// Copies the unpacked record of the given store into the form's fields and code members; the same
// path serves all three stores.
void MASTER::ShowPackage(PackageStore store) {
  short usedSlots = 0;
  PreparePackage(store, usedSlots);
  const PackageRecord& r = StoreOps(store).record();
  NominalThickness = r.nominalThickness;
  NominalWidth = r.nominalWidth;
  ActualThickness = r.actualThickness;
  ActualWidth = r.actualWidth;
  SpeciesCode = r.speciesCode;
  QualityCode = r.qualityCode;
  ExecutionCode = r.executionCode;
  MoistureCode = r.moistureCode;
  LinkedSpecNo = r.specificationNumber;
  FrameState& f = Frame();
  // The lock is needed because a four-character count would otherwise be accepted by
  // TxtAntal_Change while the form is being filled. The old value is put back rather than 0, since
  // CmdBryt_Click calls in with the lock already set.
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  // The block holds four characters a slot, so slot 5 is read from offset 16. Padding to full
  // length lets a short block give blank counts at its end.
  const QString block = Fit(r.lengthCountBlock, 4 * kLengthSlotCount);
  for (int k = 1; k <= kLengthSlotCount; ++k) Antal(k)->setText(block.mid(4 * (k - 1), 4));
  TxtFlngd->setText(r.fixedLength);
  TxtTotal->setText(r.pieces);
  TxtKorta->setText(r.shortPieces);
  TxtTlngd->setText(r.runningMetres);
  TxtKlngd->setText(r.shortMetres);
  TxtNvol->setText(r.nominalVolume);
  TxtNyta->setText(r.nominalArea);
  TxtAvol->setText(r.actualVolume);
  TxtAyta->setText(r.actualArea);
  f.focusTextLock = lock;
}

void MASTER::VEK000LA_ShowMlPackage() { ShowPackage(kStoreM); }
void MASTER::VEK000LA_ShowFlPackage() { ShowPackage(kStoreF); }
void MASTER::VEK000LA_ShowHlPackage() { ShowPackage(kStoreH); }

// Looks up the names behind the package's codes. A missing species, quality, execution or moisture
// record ends the method with status set, and the callers then close the form.
void MASTER::VEK000LA_ShowPackageCodes(short& status) {
  LblTskod->setText(SpeciesCode);
  // Store H shows the actual size, the other two stores the nominal one.
  LblTjock->setText(StoreLetter == "H" ? ActualThickness : NominalThickness);
  LblBredd->setText(StoreLetter == "H" ? ActualWidth : NominalWidth);
  LblKtkod->setText(QualityCode);
  LblUfkod->setText(ExecutionCode);
  LblFtkod->setText(MoistureCode);

  // The species is read first because its record decides whether a variant name is looked up and
  // later supplies SpeciesMode, which saving needs.
  BTRSUBIO_Read(CompanyCode + Fit(SpeciesCode, 1), kSpeciesChannel, 0, 1, status);
  if (status != 0) return;
  WUT_TSKD_Unpack();
  WUTTTSKD_NormaliseSpeciesCode();
  if (WutTskd().variantSwitch == "J") {
    QString name;
    VEK000LA_ReadVariantName(name, status);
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
  SpeciesMode = WutTskd().modeLetter;
  BTRSUBIO_Read(CompanyCode + Fit(SpeciesCode, 1) + Fit(ExecutionCode, 5), kExecutionChannel, 0, 1, status);
  if (status != 0) return;
  WUT_UFKD_Unpack();
  LblUnamn->setText(WUT_UFKD_Name(0));
  WUTTUFKD_NormaliseExecutionCode();
  SplitCode = WutUfkd().sizeKind;
  BTRSUBIO_Read(CompanyCode + Fit(MoistureCode, 2), kMoistureChannel, 0, 1, status);
  if (status != 0) return;
  WUT_FTKD_Unpack();
  LblYnamn->setText(WutFtkd().name);
  // The recount in TakeCount takes the four sizes from these hidden fields, so they must be filled
  // before the first count is accepted.
  SetText(TxtNtjk, NominalThickness);
  SetText(TxtNbrd, NominalWidth);
  SetText(TxtAtjk, ActualThickness);
  SetText(TxtAbrd, ActualWidth);
}

// A missing variant is not an error: the label shows "SAKNAS", and the caller's status is left
// alone.
void MASTER::VEK000LA_ReadVariantName(QString& name, short& /*status*/) {
  short result = 1;
  // The key uses the last two characters of the five-character execution code: for "AB123" that is
  // "23".
  BTRSUBIO_Read(CompanyCode + Fit(ExecutionCode, 5).right(2), kVariantChannel, 0, 0, result);
  if (result == 0) {
    WUT_VAKD_Unpack();
    name = WUT_VAKD_Name(0);
  } else {
    name = "SAKNAS";
  }
}

// The unlock result is ignored, since leaving or rereading goes on either way.
void MASTER::VEK000LA_ReleasePackage() {
  if (PackageChannel <= 0) return;
  short result = 0;
  BTRSUBIO_Unlock(CompanyCode + PackageNumber + Suffix, PackageChannel, result);
}

// ---- States --------------------------------------------------------------------------------

void MASTER::VEK000LA_InitialState() {
  SetField(CmdUpp, false, color::kGrey);
  SetField(CmdNer, false, color::kGrey);
  VEK000LA_DisableButtons();
  InputKind = 0;
  VEK000LA_FreezeFields(0);
  FirstSlot = 1;
  LastSlot = 42;
  // The width at which a typed count accepts itself, and to which TakeCount pads it. It matches
  // the four characters a slot has in the record.
  CountWidth = 4;
}

void MASTER::VEK000LA_ShowLengthLabels() {
  // The first column of row r is slot 3 * r - 2: row 2 shows slot 4 and row 14 slot 40.
  for (int r = 1; r <= 14; ++r) LblLangd[r - 1]->setText(LengthSlots().Slot(3 * r - 2).length);
}

// Closes the fields except those of the given kind, numbered as InputKind; 0 closes them all. A
// closed field with a value above zero turns yellow, others grey, so the filled ones stand out.
void MASTER::VEK000LA_FreezeFields(short kind) {
  auto freeze = [](QLineEdit* t) { SetField(t, false, NumericValue(t->text()) > 0 ? color::kLightYellow : kLightGrey); };
  if (kind != 1) freeze(TxtFlngd);
  if (kind != 2) freeze(TxtTotal);
  if (kind != 3)
    for (short k = FirstSlot; k <= LastSlot; ++k) freeze(Antal(k));
}

void MASTER::VEK000LA_DisableButtons() {
  for (QPushButton* b : {CmdBryt, CmdKlar, CmdExit, CmdSudda, CmdSpara, CmdUpp, CmdNer}) SetField(b, false, color::kGrey);
  VEK000LA_DisablePad();
}

void MASTER::VEK000LA_DisablePad() {
  for (QPushButton* b : CmdNmr) SetField(b, false, color::kGrey);
}

void MASTER::VEK000LA_EnablePad() {
  for (QPushButton* b : CmdNmr) SetField(b, true, kPadGrey);
}

// ---- [OK] and the editable fields ------------------------------------------------------------

void MASTER::CmdKlar_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  Mf->setText(U("Tryck [OK] för SPARA angivna UPPGITER till RARADE-paketet!"));
  LblVolym->setText(NoBlanks(TxtNvol->text()));
  for (QPushButton* b : {CmdSudda, CmdSpara, CmdUpp, CmdNer}) SetField(b, false, color::kGrey);
  if (NumericValue(TxtFlngd->text()) > 0 && NumericValue(TxtTotal->text()) > 0) {
    // A fixed length has no counts: the slots are emptied with their fields.
    f.focusTextLock = 1;
    // Runs past the visible slots to the hidden ones too; a count left in one of them would
    // otherwise be saved beside the fixed length.
    for (int k = 1; k <= kLengthSlotCount; ++k) {
      SetField(Antal(k), false, kLightGrey);
      Antal(k)->clear();
      LengthSlots().Slot(k).count = "    ";
    }
  }
  // Entering the fixed length or the total froze the other fields, so reaching [OK] is what makes
  // the counts available again.
  VEK000LA_EnableFields();
  f.focusTextLock = 0;
  VEK000LA_DisablePad();
  SetField(CmdBryt, true, kLightRed);
}

// The total can be keyed only beside a fixed length; otherwise it follows from the counts. In a
// one-column table the second and third columns stay closed.
void MASTER::VEK000LA_EnableFields() {
  SetField(TxtFlngd, true, color::kWhite);
  for (short k = FirstSlot; k <= LastSlot; k += Step()) SetField(Antal(k), true, color::kWhite);
  if (NumericValue(TxtFlngd->text()) > 0) SetField(TxtTotal, true, color::kWhite);
}

// ---- Fixed length and total ----------------------------------------------------------------

void MASTER::TxtFlngd_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  Mf->setText(U("Ange FAST gällande LÄNGD för VRKES-paketet!"));
  InputKind = 1;
  VEK000LA_FreezeFields(1);
  // The field is emptied for typing and its old value kept here, so an empty entry brings it back.
  // One variable serves every field kind and holds good only for the entry in progress.
  PreviousValue = TxtFlngd->text();
  if (PreviousValue.trimmed().isEmpty()) PreviousValue = "0";
  SetText(TxtFlngd, QString());
  VEK000LA_EnablePad();
  SetField(CmdSpara, true, kLightGreen);
  SetBackColor(TxtFlngd, color::kYellow);
}

void MASTER::TxtFlngd_Change() {
  if (Frame().focusTextLock == 1) return;
  VEK000LA_CheckFixedLengthInput();
}

void MASTER::VEK000LA_CheckFixedLengthInput() {
  const QString text = TxtFlngd->text();
  TESTNMMR_CheckDigits(text, status);
  if (status != 0) {
    SetText(TxtFlngd, text.left(text.size() - 1));
    TxtFlngd->setCursorPosition(TxtFlngd->text().size());
  } else if (text.size() == 4) {
    VEK000LA_AcceptFixedLength();
  }
}

void MASTER::TxtFlngd_KeyPress(int keyAscii) {
  if (keyAscii == 13 && Frame().focusTextLock == 0) VEK000LA_AcceptFixedLength();
}

void MASTER::TxtFlngd_LostFocus() {
  if (Frame().focusTextLock == 0 && TxtFlngd->isEnabled()) SetBackColor(TxtFlngd, color::kWhite);
}

// Checks and formats the fixed length without moving the focus, which lets TakeFieldInEntry use it
// when the user has already picked another field.
bool MASTER::TakeFixedLength() {
  QString value = TxtFlngd->text().isEmpty() ? PreviousValue : TxtFlngd->text();
  int length = 0;
  SPARTBLT_StripLeadingZeros(value, length);
  SPARTBLT_PadLeftBlanks(value, 4);
  SetText(TxtFlngd, value);
  // Zero or blank means no fixed length and passes without the limit checks.
  if (NumericValue(value) <= 0) return true;
  // The limits are 500 and the upper bound of the length table. Keying 0450 gives " 450", which
  // falls below the minimum: the field is emptied, and accepting it empty returns the previous
  // value.
  TESTMINV_CheckMinimum(value, "500", "N", status);
  if (status == 0) TESTMAXV_CheckMaximum(value, WutLfid().upperBoundLength, "N", status);
  if (status == 0) return true;
  SetText(TxtFlngd, QString());
  return false;
}

void MASTER::VEK000LA_AcceptFixedLength() {
  const bool taken = TakeFixedLength();
  if (!taken) {
    // Refused: keyed again, the box has told why.
    Frame().focusTextLock = 1;
    // The lock keeps TxtFlngd_GotFocus from running; it would overwrite PreviousValue from the
    // field just emptied and lose the value to fall back on.
    TxtFlngd->setFocus();
    Frame().focusTextLock = 0;
    SetBackColor(TxtFlngd, color::kYellow);
    return;
  }
  VEK000LA_CheckFixedLength();
}

void MASTER::VEK000LA_CheckFixedLength() {
  // Cleared before the focus moves, or EntryTakenFirst would take the same field a second time on
  // the way to the next one.
  InputKind = 0;
  if (NumericValue(TxtFlngd->text()) <= 0) {
    // No fixed length: nothing to total, the input ends at [OK].
    SetField(CmdKlar, true, kLightGreen);
    FocusTo(CmdKlar);
    return;
  }
  SetField(TxtTotal, true, color::kWhite);
  FocusTo(TxtTotal);
}

void MASTER::TxtTotal_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  // Without a fixed length there is no total to key, so the field is accepted as it stands and the
  // focus goes on to [OK].
  if (NumericValue(TxtFlngd->text()) <= 0) {
    InputKind = 2;
    VEK000LA_AcceptTotal();
    return;
  }
  Mf->setText(U("Ange TOTALT antal BITAR för VIRKES-paketet!"));
  InputKind = 2;
  VEK000LA_FreezeFields(2);
  PreviousValue = TxtTotal->text();
  if (PreviousValue.trimmed().isEmpty()) PreviousValue = "0";
  SetText(TxtTotal, QString());
  VEK000LA_EnablePad();
  SetField(CmdSpara, true, kLightGreen);
  SetBackColor(TxtTotal, color::kYellow);
}

void MASTER::TxtTotal_Change() {
  if (Frame().focusTextLock == 1) return;
  VEK000LA_CheckTotalInput();
}

void MASTER::VEK000LA_CheckTotalInput() {
  const QString text = TxtTotal->text();
  TESTNMMR_CheckDigits(text, status);
  if (status != 0) {
    SetText(TxtTotal, text.left(text.size() - 1));
    TxtTotal->setCursorPosition(TxtTotal->text().size());
  } else if (text.size() == 6) {
    VEK000LA_AcceptTotal();
  }
}

void MASTER::TxtTotal_KeyPress(int keyAscii) {
  if (keyAscii == 13 && Frame().focusTextLock == 0) VEK000LA_AcceptTotal();
}

void MASTER::TxtTotal_LostFocus() {
  if (Frame().focusTextLock == 0 && TxtTotal->isEnabled()) SetBackColor(TxtTotal, color::kWhite);
}

// Pads the total to six characters and puts it in the field before the calculation. It returns
// false with the field emptied if the result is refused, and leaves moving the focus to the
// caller.
bool MASTER::TakeTotal() {
  QString value = TxtTotal->text().isEmpty() ? PreviousValue : TxtTotal->text();
  SPARTBLT_PadLeftBlanks(value, 6);
  SetText(TxtTotal, value);
  JEPBVPMT_ComputeFixedLengthTotals(SplitCode);
  JEPBVPMT_ShowTotals(status);
  if (status != 0) {
    // Over the volume limit the total is keyed again, as a count is.
    SetText(TxtTotal, QString());
    return false;
  }
  ZeroTotalsWithoutPieces();
  LblVolym->setText(NoBlanks(TxtNvol->text()));
  return true;
}

void MASTER::VEK000LA_AcceptTotal() {
  if (!TakeTotal()) {
    Frame().focusTextLock = 1;
    // As with the fixed length, the lock saves PreviousValue from being replaced by the emptied
    // field.
    TxtTotal->setFocus();
    Frame().focusTextLock = 0;
    SetBackColor(TxtTotal, color::kYellow);
    return;
  }
  InputKind = 0;
  SetField(CmdKlar, true, kLightGreen);
  FocusTo(CmdKlar);
}

// When the counts add up to no pieces, plain zeros are written in place of the totals.
void MASTER::ZeroTotalsWithoutPieces() {
  if (NumericValue(WUTATLFA_LengthCountSums().pieceSum) != 0) return;
  // The texts have the widths StorePackage saves: six characters for pieces, volumes and areas,
  // eight for the metres.
  SetText(TxtTotal, "     0");
  SetText(TxtKorta, "     0");
  SetText(TxtTlngd, "    0.00");
  SetText(TxtKlngd, "    0.00");
  SetText(TxtNvol, " 0.000");
  SetText(TxtAvol, " 0.000");
  SetText(TxtNyta, "  0.00");
  SetText(TxtAyta, "  0.00");
}

// ---- Count fields --------------------------------------------------------------------------

void MASTER::TxtAntal_GotFocus(short slot) {
  FrameState& f = Frame();
  if (f.focusTextLock == 1) return;
  QLineEdit* field = Antal(slot);
  const QString length = LengthSlots().Slot(slot).length;
  if (NumericValue(length) <= 0) {
    // A slot without length is passed over keeping its own count.
    SetBackColor(field, kLightGrey);
    // Accepting this slot moves the focus on, so a run of slots without length is passed one after
    // another until a usable slot or [OK] is reached.
    PreviousValue = field->text();
    InputKind = 3;
    CurrentSlot = slot;
    VEK000LA_AcceptCountAndStep(slot);
    return;
  }
  Mf->setText(U("Ange ANTAL för '") + length + U("' för VIRKES-paketet!"));
  InputKind = 3;
  VEK000LA_EnablePad();
  // Kept before the field is emptied: moving on without typing gives the slot its old count back.
  PreviousValue = field->text();
  SetText(field, QString());
  // Both arrows are on at the ends too: [NER] from the last slot goes on to [OK], [UPP] on
  // the first slot takes it and stays there.
  SetField(CmdNer, true, kPadGrey);
  SetField(CmdUpp, true, kPadGrey);
  SetField(CmdSpara, true, kLightGreen);
  CurrentSlot = slot;
  // Left open so that the user can go from the counts over to a fixed length.
  SetField(TxtFlngd, true, color::kWhite);
  SetBackColor(field, color::kYellow);
}

void MASTER::TxtAntal_Change(short slot) {
  if (Frame().focusTextLock == 1) return;
  const QString text = Antal(slot)->text();
  TESTNMMR_CheckDigits(text, status);
  if (status != 0) {
    SetText(Antal(slot), text.left(text.size() - 1));
    Antal(slot)->setCursorPosition(Antal(slot)->text().size());
  } else if (text.size() == CountWidth) {
    VEK000LA_AcceptCountAndStep(slot);
  }
}

void MASTER::TxtAntal_KeyPress(short slot, int keyAscii) {
  if (keyAscii == 13 && Frame().focusTextLock == 0) VEK000LA_AcceptCountAndStep(slot);
}

void MASTER::TxtAntal_LostFocus(short slot) {
  QLineEdit* field = Antal(slot);
  // A count just accepted as zero keeps its own colour.
  if (Frame().focusTextLock == 1 || !field->isEnabled() || BackColor(field) == kZeroCount) return;
  SetBackColor(field, NumericValue(field->text()) > 0 ? color::kWhite : kPadGrey);
}

// Takes the count of one slot into the slot table, recomputes the totals and checks them. On
// refusal the field is left empty and the member status is 1, which the stepping methods test.
bool MASTER::TakeCount(short slot) {
  QLineEdit* field = Antal(slot);
  // Read before the slot is overwritten, since a refusal has to put it back.
  const QString previousCount = LengthSlots().Slot(slot).count;
  QString value = NoBlanks(field->text());
  if (value.isEmpty()) value = NoBlanks(PreviousValue);
  quint32 back = color::kWhite;
  // A typed 0012 is stripped to "12" and padded to "  12". Zero is stored as four blanks instead,
  // and the field gets the zero colour.
  if (NumericValue(value) != 0) {
    int length = 0;
    SPARTBLT_StripLeadingZeros(value, length);
    SPARTBLT_PadLeftBlanks(value, CountWidth);
  } else {
    value = QString(CountWidth, QChar(' '));
    back = kZeroCount;
  }
  // Counts and a fixed length exclude each other. The field is blanked before the recount, which
  // is skipped while a fixed length is there.
  if (NumericValue(value) > 0) SetText(TxtFlngd, "    ");
  SetText(field, value);
  LengthSlots().Slot(slot).count = value;
  SetField(field, true, back);
  auto recount = [this] {
    if (NumericValue(TxtFlngd->text()) <= 0)
      WUTATLFA_RecountLengthSlots(TxtNtjk->text(), TxtNbrd->text(), TxtAtjk->text(), TxtAbrd->text(), SplitCode);
  };
  recount();
  JEPBVPMT_ShowTotals(status);
  if (status == 0) {
    ZeroTotalsWithoutPieces();
    LblVolym->setText(NoBlanks(TxtNvol->text()));
    return true;
  }
  // Refused: the slot goes back to what it held, and so do the totals.
  LengthSlots().Slot(slot).count = previousCount;
  recount();
  // A variable of its own, so that showing the restored totals does not overwrite the refusal held
  // in status.
  short shown = 0;
  JEPBVPMT_ShowTotals(shown);
  SetText(field, QString());
  SetField(field, true, color::kWhite);
  status = 1;
  return false;
}

// Leaves the outcome in status: 0 when the count was taken, otherwise the slot stays in entry. The
// lock around setFocus keeps TxtAntal_GotFocus from replacing PreviousValue with the emptied text.
void MASTER::VEK000LA_AcceptCount(short slot) {
  if (TakeCount(slot)) return;
  InputKind = 3;
  CurrentSlot = slot;
  Frame().focusTextLock = 1;
  Antal(slot)->setFocus();
  Frame().focusTextLock = 0;
  SetBackColor(Antal(slot), color::kYellow);
}

// The caller's slot is advanced too, so callers hand in a copy; CurrentSlot itself changes when
// the next field gets the focus.
void MASTER::VEK000LA_AcceptCountAndStep(short& slot) {
  VEK000LA_AcceptCount(slot);
  if (status != 0) return;
  InputKind = 0;
  // Past the last slot the input ends at [OK]: with three columns 42 + 1 = 43, with one column 40
  // + 3 = 43, both above 42.
  slot = short(slot + Step());
  if (slot > LastSlot) {
    SetField(CmdKlar, true, kLightGreen);
    slot = 1;
    FocusTo(CmdKlar);
    return;
  }
  if (slot < FirstSlot) slot = FirstSlot;
  SetField(Antal(slot), true, color::kWhite);
  FocusTo(Antal(slot));
}

// Used by the arrows once the current count has been taken. A slot above the last leads to [OK],
// one below the first is raised to the first. [AvBryt] stays off until [OK] or [STÄNG] has the
// focus.
void MASTER::VEK000LA_GoToSlot(short& slot) {
  SetField(CmdBryt, false, color::kGrey);
  SetField(CmdSpara, true, kLightGreen);
  SetField(CmdSudda, true, kLightRed);
  if (slot > LastSlot) {
    SetField(CmdKlar, true, kLightGreen);
    slot = 1;
    FocusTo(CmdKlar);
    return;
  }
  if (slot < FirstSlot) slot = FirstSlot;
  SetField(Antal(slot), true, color::kWhite);
  FocusTo(Antal(slot));
}

// Takes whichever field is in entry but, unlike the accept methods, does not choose where to go
// next; the user has already tapped the target or [OK].
bool MASTER::TakeFieldInEntry() {
  bool taken = true;
  QWidget* keyed = nullptr;
  if (InputKind == 1) {
    taken = TakeFixedLength();
    keyed = TxtFlngd;
  } else if (InputKind == 2) {
    taken = TakeTotal();
    keyed = TxtTotal;
  } else if (InputKind == 3) {
    taken = TakeCount(CurrentSlot);
    keyed = Antal(CurrentSlot);
  }
  if (taken) {
    // Cleared so that the control now getting the focus starts its own entry instead of taking
    // this one again.
    InputKind = 0;
    return true;
  }
  FrameState& f = Frame();
  // Moving back under the lock keeps the field's own handler from starting a new entry over the
  // refused one.
  f.focusTextLock = 1;
  keyed->setFocus();
  f.focusTextLock = 0;
  SetBackColor(keyed, color::kYellow);
  return false;
}

// ---- Pad and buttons -----------------------------------------------------------------------

void MASTER::CmdNmr_Click(int digit) {
  // The pad types into the field in entry; with no entry active a digit has no effect.
  QLineEdit* field = InputKind == 1 ? TxtFlngd : InputKind == 2 ? TxtTotal : InputKind == 3 ? Antal(CurrentSlot) : nullptr;
  if (!field) return;
  const int limit = InputKind == 1 ? 4 : InputKind == 2 ? 6 : CountWidth;
  if (field->text().size() < limit) {
    SetText(field, field->text() + QString::number(digit));
    SetField(CmdSudda, true, kLightRed);
    SetField(CmdSpara, true, kLightGreen);
    if (InputKind == 3) SetBackColor(field, color::kYellow);
  }
  // The text was set under the lock, so the change handler did not see it. Filling the field is
  // therefore handled here: "300" plus a 0 makes four digits and is accepted at once.
  if (field->text().size() >= limit) CmdSpara_Click();
}

void MASTER::CmdSpara_Click() {
  // Switched off before the value is taken, because accepting moves the focus and the next field's
  // handler switches [Klart] on again.
  SetField(CmdSudda, false, color::kGrey);
  SetField(CmdSpara, false, color::kGrey);
  if (InputKind == 1) {
    VEK000LA_AcceptFixedLength();
  } else if (InputKind == 2) {
    VEK000LA_AcceptTotal();
  } else if (InputKind == 3) {
    // A local copy, since stepping changes the number it is given.
    short slot = qBound(FirstSlot, CurrentSlot, LastSlot);
    VEK000LA_AcceptCountAndStep(slot);
  }
}

void MASTER::CmdSudda_Click() {
  SetField(CmdSudda, false, color::kGrey);
  SetField(CmdSpara, false, color::kGrey);
  // This button takes no focus, so the field normally still has it and FocusTo calls its handler
  // directly, which empties the field and starts the entry afresh.
  if (InputKind == 1) FocusTo(TxtFlngd);
  else if (InputKind == 2) FocusTo(TxtTotal);
  else if (InputKind == 3) FocusTo(Antal(qBound(FirstSlot, CurrentSlot, LastSlot)));
}

void MASTER::CmdUpp_Click() {
  VEK000LA_AcceptCount(CurrentSlot);
  if (status != 0) return;
  InputKind = 0;
  // From slot 1 this gives 0, or -2 with a one-column table; VEK000LA_GoToSlot raises both to the
  // first slot.
  short slot = short(CurrentSlot - Step());
  VEK000LA_GoToSlot(slot);
}

void MASTER::CmdNer_Click() {
  SetBackColor(Antal(CurrentSlot), color::kWhite);
  VEK000LA_AcceptCount(CurrentSlot);
  if (status != 0) return;
  InputKind = 0;
  short slot = short(CurrentSlot + Step());
  VEK000LA_GoToSlot(slot);
}

// ---- Saving and dropping -------------------------------------------------------------------

void MASTER::CmdKlar_Click() {
  // The field being keyed is taken first; refused, nothing is saved.
  if (InputKind != 0 && !TakeFieldInEntry()) return;
  AUTOLOAD_BeginBusy();
  VEK000LA_DisableButtons();
  InputKind = 0;
  VEK000LA_FreezeFields(0);
  const QString key = CompanyCode + PackageNumber + Suffix;
  // The fields are frozen before they are copied to the record, so nothing can be typed while the
  // package is being written.
  VEK000LA_SaveLengthCounts(key, StoreLetter, status);
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  // The package is read back after the write, so the form shows what the file now holds. A failure
  // here or in the write closes the program.
  VEK000LA_ReadPackageCounts(key, StoreLetter, status);
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  AUTOLOAD_EndBusy();
}

// Copies the fields to the record, normalises, packs and writes, in that order; a change made
// after the packing would not reach the file. SpeciesMode comes from the last read, so a package
// must have been shown first.
void MASTER::VEK000LA_SaveLengthCounts(const QString& key, const QString& storeLetter, short& status) {
  PackageStore store;
  if (!StoreOf(storeLetter, store)) {
    status = 1;
    return;
  }
  if (store == kStoreM) VEK000LA_StoreMlPackage();
  else if (store == kStoreF) VEK000LA_StoreFlPackage();
  else VEK000LA_StoreHlPackage();
  const PackageStoreOps& ops = StoreOps(store);
  NormalisePackage(store, SpeciesMode);
  ops.pack();
  BTRSUBIO_Write(key, ChannelOf(store), 2, 1, status);
  if (status != 0) {
    status = 1;
    return;
  }
  // Unpacked again so that the record's fields agree with what was just written.
  ops.unpack();
}

// The reverse of ShowPackage. It changes the record in memory only; VEK000LA_SaveLengthCounts does
// the writing.
void MASTER::StorePackage(PackageStore store) {
  PackageRecord& r = StoreOps(store).record();
  r.fixedLength = Fit(TxtFlngd->text(), 4);
  QString block;
  // Each count is padded to four characters, keeping slot k at offset 4 * (k - 1) even when its
  // field is empty. The slot table gets the same texts, as the flags below are worked out after
  // it.
  for (int k = 1; k <= kLengthSlotCount; ++k) {
    block += Fit(Antal(k)->text(), 4);
    LengthSlots().Slot(k).count = Fit(Antal(k)->text(), 4);
  }
  r.lengthCountBlock = block;
  // The store keeps its counts one by one as well as in the block, and both must be updated
  // together.
  UnpackLengthCounts(block, StoreOps(store).counts());
  // The two flags follow the counts being saved, so the package agrees with itself.
  WUTATLFA_SingleLength(LengthCutFlag);
  r.lengthCut = LengthCutFlag;
  WUTATLFA_HasSecondOrThirdColumnCounts(FreeCutFlag);
  r.freeCut = FreeCutFlag;
  r.pieces = Fit(TxtTotal->text(), 6);
  r.runningMetres = Fit(TxtTlngd->text(), 8);
  r.nominalVolume = Fit(TxtNvol->text(), 6);
  r.nominalArea = Fit(TxtNyta->text(), 6);
  r.shortPieces = Fit(TxtKorta->text(), 6);
  r.shortMetres = Fit(TxtKlngd->text(), 8);
  r.actualVolume = Fit(TxtAvol->text(), 6);
  r.actualArea = Fit(TxtAyta->text(), 6);
  r.userSignature = Fit(LinkArea().userSignature, 4);
  r.changeDate = Fit(StartDate, 8);
}

void MASTER::VEK000LA_StoreMlPackage() { StorePackage(kStoreM); }
void MASTER::VEK000LA_StoreFlPackage() { StorePackage(kStoreF); }
void MASTER::VEK000LA_StoreHlPackage() { StorePackage(kStoreH); }

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowAbortHint("PAKET");
}

// Drops the changes by reading the package again, which refills the fields from the file.
void MASTER::CmdBryt_Click() {
  AUTOMORE_AbortFunction();
  VEK000LA_DisableButtons();
  InputKind = 0;
  VEK000LA_FreezeFields(0);
  FrameState& f = Frame();
  f.focusTextLock = 1;
  // The package held since the last read is released before it is read anew.
  VEK000LA_ReleasePackage();
  VEK000LA_ReadPackageCounts(CompanyCode + PackageNumber + Suffix, StoreLetter, status);
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  SetField(CmdKlar, true, kLightGreen);
  // The lock must be off before [OK] gets the focus, because CmdKlar_GotFocus does nothing under
  // it and the fields would stay frozen.
  f.focusTextLock = 0;
  FocusTo(CmdKlar);
}

}  // namespace vek::VEK000LA
