/*
 * Lets the user add, change and delete fee, extra and freight article lines on one invoice,
 * keeping the invoice head's totals, the stock and the line index in step with them. Form_Load
 * reads the hand-over area, opens the channels, totals the head anew and fills the line list,
 * after which TxtNmmr_GotFocus is the resting point that a finished or abandoned line comes back
 * to. From there a line runs through price, quantity, discount and amount: the GotFocus handler
 * sets EntryMode and remembers the old value, [Klart] sends the entry to the matching Accept
 * method, and that moves the focus on. LineState (1 new, 2 read for change with a lock) decides
 * how the line is written and whether a lock must be given back. The record areas such as QemFthd,
 * QemFtap and DuqAtkl are shared by the methods here, so the article must be looked up before the
 * line is filled and the head read before amounts are shown.
 */
#include "programs/VEK00603/MASTER.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QRegularExpression>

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
#include "frame/MESSAGES.h"
#include "frame/MSFORM.h"
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/DUQ/DUQDLALS.h"
#include "records/DUQ/DUQKIFPA.h"
#include "records/DUQ/DUQLKNPP.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/DUQ/DUQ_GRPP.h"
#include "records/DUQ/DUQ_KNPP.h"
#include "records/DUQ/DUQ_PRIS.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"
#include "records/QEM/QEMXFTAI.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/SYS/SYSOREVP.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/QEMAPBPB.h"
#include "shared/QEMBVVBP.h"
#include "shared/QEMSHTFT.h"
#include "shared/QEMSPTKF.h"
#include "shared/QTFORM.h"
#include "shared/QUESTION.h"
#include "shared/TESTHTDM.h"
#include "shared/TouchForm.h"
#include "shared/WUTLPSXL.h"

namespace vek::VEK00603 {

namespace {

// Colours as the frame keeps them (blue-green-red).
constexpr quint32 kDisabledButton = 0x959595;
constexpr quint32 kPadKey = 0xE0E0E0;
constexpr quint32 kDisabledField = 0xD3D3D3;
constexpr quint32 kField = 0xFFFFFF;
constexpr quint32 kTypeButton = 0x00FFFF;  // yellow
constexpr quint32 kDone = 0xC0FFC0;        // light green
// The bytes run blue, green, red: C0, C0, FF is a weak blue and green with full red, hence light
// red. Written in the usual red-green-blue order the same number would come out light blue.
constexpr quint32 kClear = 0xC0C0FF;       // light red
constexpr quint32 kKeying = 0x00FFFF;      // yellow: the field being keyed
constexpr quint32 kLightYellow = 0xC0FFFF;
constexpr quint32 kDelete = 0x8080FF;      // red
constexpr quint32 kChosenList = 0xEBEDCD;

// The open table in VEK00603_OpenFiles and the reads share these numbers, so a channel is changed
// here and nowhere else. 18 to 20 are not assigned.
constexpr short kChCompany = 1, kChCodes = 2, kChHead = 3, kChSpecHead = 4, kChCustomer = 5, kChExtra = 6,
                kChSpecSums = 7, kChPositions = 8, kChLines = 9, kChLengths = 10, kChExecutions = 11,
                kChButtons = 12, kChGroups = 13, kChArticles = 14, kChPrices = 15, kChIdentities = 16,
                kChIndex = 17, kChStoreM = 21, kChStoreF = 22, kChStoreH = 23;

QString U(const char* text) { return QString::fromUtf8(text); }

// A null name is for fixed captions that the code does not need to reach again. The parent owns
// the label, so nobody deletes it, and the measures are twips, not pixels.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                  int height = 330) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  l->setFont(QFont("Courier New", 12, QFont::Bold));
  SetTwipsGeometry(l, left, top, width, height);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height = 500) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(QFont("Calibri", 14, QFont::Bold));
  SetTwipsGeometry(b, left, top, width, height);
  return b;
}

// The length is more than a limit on typing: CmdNmr_Click accepts the entry by itself once the
// field holds that many characters.
QLineEdit* MakeField(QWidget* parent, const char* name, int length, int left, int top, int width) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setMaxLength(length);
  t->setFont(QFont("Courier New", 14, QFont::Bold));
  SetTwipsGeometry(t, left, top, width, 400);
  return t;
}

// A control disabled while it has the focus gives it up first, so that the focus does not run
// on to the next control's focus handler.
void Enable(QWidget* w, bool on, quint32 colour) {
  if (!on && w->hasFocus()) w->clearFocus();
  w->setEnabled(on);
  SetBackColor(w, colour);
}

// A keyed value the field cannot hold is refused with the entry's box; the result must be a
// number of exactly the format's width.
bool FormattedAs(QString& text, short integerDigits, int decimals, short signCode) {
  // The text is rewritten in place before it is matched, so the caller goes on with the formatted
  // value. The pattern lets leading blanks, one minus and decimals through: "   12.50" passes,
  // while "12." and "1.2.3" do not. A blank text passes too, which lets an empty entry go on as
  // zero.
  if (!TESTHTDM_TakeKeyedNumber(text, integerDigits, decimals, signCode)) return false;
  static const QRegularExpression number("^ *-?[0-9]*(\\.[0-9]+)?$");
  return number.match(text).hasMatch();
}

// The integer digits and decimals give the shape of the text: volumes here use 6 and 1, amounts 10
// or 11 and 2.
QString Format(double value, short integerDigits, int decimals, short signCode) {
  QString text = NumText(value);
  SPARHTDM_FormatNumber(text, integerDigits, decimals, signCode);
  return text;
}

QString Stripped(const QString& text) { return text.trimmed(); }

}  // namespace

// A name other than "VEK00703" gives the customer side. The braces fill Build by position, so
// their order must follow the order of its fields.
Build NamesOf(const QString& programName) {
  const bool contract = programName == "VEK00703";
  return contract ? Build{"VEK00703", "VEK00704", "VEK00700", "VEK00702"}
                  : Build{"VEK00603", "VEK00604", "VEK00600", "VEK00602"};
}

// VEK_PROGRAM settles the side when the program is built; the constructor still takes the names as
// an argument, so a form for the other side can be made as well.
Build BuildNames() { return NamesOf(VEK_PROGRAM); }

MASTER::MASTER(const Build& names) : MainForm(names.programName, 11850, 8400), names_(names) {
  RubText = MakeLabel(this, "RubText", U(" Registrera FakturaArtiklar!"), 120, 480, 6000, 450);
  MakeLabel(this, nullptr, U("Företag:"), 120, 950, 1200);
  LblFtgid = MakeLabel(this, "LblFtgid", QString(), 1350, 950, 600);
  LblFnamn = MakeLabel(this, "LblFnamn", QString(), 2000, 950, 3800);
  MakeLabel(this, nullptr, "Landskod:", 6000, 950, 1300);
  LblKoden = MakeLabel(this, "LblKoden", QString(), 7300, 950, 500);
  MakeLabel(this, nullptr, "Kundgrupp:", 8000, 950, 1460);
  LblGrupp = MakeLabel(this, "LblGrupp", QString(), 9560, 950, 700);
  MakeLabel(this, nullptr, "Kund:", 120, 1330, 1200);
  LblIdent = MakeLabel(this, "LblIdent", QString(), 1350, 1330, 2400);
  MakeLabel(this, nullptr, "Namn:", 3900, 1330, 900);
  LblKnamn = MakeLabel(this, "LblKnamn", QString(), 4800, 1330, 4500);
  MakeLabel(this, nullptr, "Faktura:", 120, 1710, 1200);
  LblFtnmr = MakeLabel(this, "LblFtnmr", QString(), 1350, 1710, 900);
  LblDatum = MakeLabel(this, "LblDatum", QString(), 2300, 1710, 1500);
  MakeLabel(this, nullptr, "Valuta:", 3900, 1710, 1020);
  LblKurs = MakeLabel(this, "LblKurs", QString(), 4920, 1710, 1100);
  LblVkod = MakeLabel(this, "LblVkod", QString(), 6050, 1710, 600);
  MakeLabel(this, nullptr, "Skatt:", 6750, 1710, 900);
  LblSkod = MakeLabel(this, "LblSkod", QString(), 7650, 1710, 300);
  LblSats = MakeLabel(this, "LblSats", QString(), 8000, 1710, 800);
  MakeLabel(this, nullptr, U("Språk:"), 8900, 1710, 900);
  LblSpkod = MakeLabel(this, "LblSpkod", QString(), 9800, 1710, 300);
  MakeLabel(this, nullptr, "Volym:", 120, 2090, 1200);
  // The array counts from 0 but the object names count from 1: element 0 is named LblVolym(1) and
  // shows the package volume, element 1 is LblVolym(2) and shows the volume of the article lines.
  for (int i = 0; i < 2; ++i)
    LblVolym[i] = MakeLabel(this, QString("LblVolym(%1)").arg(i + 1).toLatin1().constData(), QString(),
                            1350 + 1300 * i, 2090, 1250);
  MakeLabel(this, nullptr, "m3", 3950, 2090, 400);
  MakeLabel(this, nullptr, "Fraktpris:", 4390, 2090, 1460);
  Cmd1pris = MakeButton(this, "Cmd1pris", QString(), 5850, 2040, 1100, 420);
  Cmd2pris = MakeButton(this, "Cmd2pris", QString(), 7000, 2040, 1100, 420);
  Cmd3pris = MakeButton(this, "Cmd3pris", QString(), 8150, 2040, 1100, 420);
  MakeLabel(this, nullptr, "Varubelopp:", 120, 2520, 1600);
  // Named from 1 like the volumes. From left to right they show the goods value, the rest of the
  // invoice net, and the net itself.
  for (int i = 0; i < 3; ++i)
    LblBlpp[i] = MakeLabel(this, QString("LblBlpp(%1)").arg(i + 1).toLatin1().constData(), QString(),
                           1830 + 2150 * i, 2520, 2025);
  TxtNmmr = MakeField(this, "TxtNmmr", 3, 120, 2950, 700);
  CboNmmr = new QComboBox(this);
  CboNmmr->setObjectName("CboNmmr");
  CboNmmr->setFont(QFont("Courier New", 12, QFont::Bold));
  SetTwipsGeometry(CboNmmr, 900, 2950, 9000, 400);
  CmdUpp = MakeButton(this, "CmdUpp", U("▲"), 120, 3450, 600, 420);
  CmdNer = MakeButton(this, "CmdNer", U("▼"), 750, 3450, 600, 420);
  MakeLabel(this, nullptr, "Artikel:", 1450, 3450, 1160);
  LblGnamn = MakeLabel(this, "LblGnamn", QString(), 2610, 3450, 2000);
  LblAnamn = MakeLabel(this, "LblAnamn", QString(), 4610, 3450, 3800);
  LblDmkod = MakeLabel(this, "LblDmkod", QString(), 8410, 3450, 300);
  LblEhkod = MakeLabel(this, "LblEhkod", QString(), 8710, 3450, 500);
  LblTpkod = MakeLabel(this, "LblTpkod", QString(), 9250, 3450, 300);
  MakeLabel(this, nullptr, "A'pris", 120, 3950, 1800);
  MakeLabel(this, nullptr, "Antal", 2100, 3950, 2600);
  MakeLabel(this, nullptr, "Rabatt", 4800, 3950, 1100);
  MakeLabel(this, nullptr, "Belopp", 6000, 3950, 2600);
  TxtEgap = MakeField(this, "TxtEgap", 9, 120, 4300, 1900);
  TxtEhat = MakeField(this, "TxtEhat", 14, 2100, 4300, 2600);
  TxtRbtt = MakeField(this, "TxtRbtt", 5, 4800, 4300, 1100);
  TxtBlpp = MakeField(this, "TxtBlpp", 14, 6000, 4300, 2600);
  // These fields are not shown to the user; they carry values of the line as text between the
  // steps. The group and code go into the article lookup, and the price per quantity and the
  // currency price are taken from here by VEK00603_FillArticleLine.
  TxtAgrp = MakeField(this, "TxtAgrp", 5, 0, 0, 10);
  TxtAtkl = MakeField(this, "TxtAtkl", 20, 0, 0, 10);
  TxtPpat = MakeField(this, "TxtPpat", 6, 0, 0, 10);
  TxtUlap = MakeField(this, "TxtUlap", 14, 0, 0, 10);
  TxtLfat = MakeField(this, "TxtLfat", 14, 0, 0, 10);
  for (QLineEdit* hidden : {TxtAgrp, TxtAtkl, TxtPpat, TxtUlap, TxtLfat}) hidden->setVisible(false);
  // Two rows of five keys, with the digit as the index. Key 7 gets column 2 and row 1, which puts
  // it at left 120 + 1600 = 1720 and top 4900 + 600 = 5500.
  for (int i = 0; i < 10; ++i)
    CmdNmr[i] = MakeButton(this, QString("CmdNmr(%1)").arg(i), QString::number(i), 120 + 800 * (i % 5),
                           4900 + 600 * (i / 5), 750);
  CmdDot = MakeButton(this, "CmdDot", ".", 4120, 5500, 750);
  CmdSudda = MakeButton(this, "CmdSudda", "Rensa", 4950, 4900, 1300);
  CmdSpara = MakeButton(this, "CmdSpara", "Klart", 4950, 5500, 1300);
  CmdKlar = MakeButton(this, "CmdKlar", "OK", 6400, 4900, 1300);
  CmdBryt = MakeButton(this, "CmdBryt", "AvBryt", 6400, 5500, 1300);
  CmdAval = MakeButton(this, "CmdAval", "Avgift", 120, 6300, 1600);
  CmdEval = MakeButton(this, "CmdEval", "Extra", 1800, 6300, 1600);
  CmdFval = MakeButton(this, "CmdFval", "Frakt", 3480, 6300, 1600);
  CmdBort = MakeButton(this, "CmdBort", "TaBort", 5160, 6300, 1600);
  CmdProg = MakeButton(this, "CmdProg", "Utskrift", 6840, 6300, 1600);
  CmdInfo = MakeButton(this, "CmdInfo", "!", 11000, 480, 600, 450);
  CmdExit->setText(U("ÅTER"));
  SetTwipsGeometry(CmdExit, 8520, 6300, 1600, 500);
  LblTrans = MakeLabel(this, "LblTrans", QString(), 9000, 7000, 800);
  LblIndex = MakeLabel(this, "LblIndex", QString(), 9850, 7000, 800);
  LblAntal = MakeLabel(this, "LblAntal", QString(), 10700, 7000, 800);
  connect(CmdProg, &QPushButton::clicked, this, [this] { CmdProg_Click(); });
  connect(CmdAval, &QPushButton::clicked, this, [this] { CmdAval_Click(); });
  connect(CmdEval, &QPushButton::clicked, this, [this] { CmdEval_Click(); });
  connect(CmdFval, &QPushButton::clicked, this, [this] { CmdFval_Click(); });
  connect(Cmd1pris, &QPushButton::clicked, this, [this] { Cmd1pris_Click(); });
  connect(Cmd2pris, &QPushButton::clicked, this, [this] { Cmd2pris_Click(); });
  connect(Cmd3pris, &QPushButton::clicked, this, [this] { Cmd3pris_Click(); });
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });
  for (int i = 0; i < 10; ++i) connect(CmdNmr[i], &QPushButton::clicked, this, [this, i] { CmdNmr_Click(i); });
  connect(CmdDot, &QPushButton::clicked, this, [this] { CmdDot_Click(); });
  connect(CmdSudda, &QPushButton::clicked, this, [this] { CmdSudda_Click(); });
  connect(CmdSpara, &QPushButton::clicked, this, [this] { CmdSpara_Click(); });
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  connect(CmdBort, &QPushButton::clicked, this, [this] { CmdBort_Click(); });
  OnGotFocus(TxtNmmr, [this] { TxtNmmr_GotFocus(); });
  OnLostFocus(TxtNmmr, [this] { TxtNmmr_LostFocus(); });
  OnGotFocus(TxtEgap, [this] { TxtEgap_GotFocus(); });
  OnLostFocus(TxtEgap, [this] { TxtEgap_LostFocus(); });
  OnGotFocus(TxtEhat, [this] { TxtEhat_GotFocus(); });
  OnLostFocus(TxtEhat, [this] { TxtEhat_LostFocus(); });
  OnGotFocus(TxtRbtt, [this] { TxtRbtt_GotFocus(); });
  OnLostFocus(TxtRbtt, [this] { TxtRbtt_LostFocus(); });
  OnGotFocus(TxtBlpp, [this] { TxtBlpp_GotFocus(); });
  OnLostFocus(TxtBlpp, [this] { TxtBlpp_LostFocus(); });
  OnGotFocus(Cmd1pris, [this] { Cmd1pris_GotFocus(); });
  OnGotFocus(Cmd2pris, [this] { Cmd2pris_GotFocus(); });
  OnGotFocus(Cmd3pris, [this] { Cmd3pris_GotFocus(); });
  OnGotFocus(CmdAval, [this] { CmdAval_GotFocus(); });
  OnGotFocus(CmdEval, [this] { CmdEval_GotFocus(); });
  OnGotFocus(CmdFval, [this] { CmdFval_GotFocus(); });
  OnGotFocus(CmdBryt, [this] { CmdBryt_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdBort, [this] { CmdBort_GotFocus(); });
  OnGotFocus(CmdProg, [this] { CmdProg_GotFocus(); });
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  // The list of keys gets its full length here because VEK00603_FillLineList assigns by index and
  // does not append.
  for (int i = 0; i < kListCapacity; ++i) LineKeys.append(QString());
}

MASTER::~MASTER() = default;

// Three characters wide, since the company code opens the record keys and a shorter one would
// shift the parts behind it.
QString MASTER::Company() const { return Fit(LinkArea().companyCode, 3); }
// Ten characters: company 3, "F", invoice number 6. The walks through the invoice's records start
// at this prefix filled up with blanks and stop at the first key that does not begin with it.
QString MASTER::InvoicePrefix() const { return Company() + "F" + Fit(invoiceNumber, 6); }

// Each step runs only when the one before it succeeded, because the channels need the disk unit
// and the hand-over area, and the company record needs its open channel. A failure leaves through
// CmdExit_Click, which starts the program to go back to.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  QTFORM_SetBuild(QtformBuild::Article);
  MSFORM_SetBuild(MsformBuild::Icons);
  VEK00603_LockForm();
  status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00603_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kChCompany, status);
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  LblFtgid->setText(Company());
  LblFnamn->setText(SysFrtg().companyName);
  // Articles are looked up by identities of a set length, so a company with zero for either length
  // cannot use this form and is sent back with a message.
  if (Val(SysFrtg().identityLengthDigits) == 0 || Val(SysFrtg().articleIdentityLengthDigits) == 0) {
    MESSAGES_ShowCompanyNotAuthorised();
    CmdExit_Click();
    return;
  }
  // The first six characters of the received parameter are the invoice number; HandOver passes it
  // on in the same place.
  invoiceNumber = LinkArea().parameter.left(6);
  LblFtnmr->setText(invoiceNumber);
  QString table;
  WUTLFTAB_ReadLengthTable(kChLengths, table, status);
  if (status == 0) VEK00603_ReadInvoiceHead(status);
  // Totalled already at the start, so the amounts shown match the lines as they are now and not as
  // they were when the head was last written.
  if (status == 0) VEK00603_RecalculateInvoiceTotals(status);
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  positionCount = 0;
  // A failure in this sum does not stop the form: VEK00603_FillLineList sets the status anew. The
  // package volume then stays blank and counts as nothing in the quantity proposed later.
  VEK00603_SumPositionVolumes(positionCount);
  VEK00603_FillLineList(ListIndex, status);
  // Status 1 means that position 999 is taken and no line can be added. The form then offers just
  // the way back.
  if (status == 1) {
    Enable(CmdExit, true, kLightYellow);
    Frame().focusTextLock = 0;
    FocusTo(CmdExit);
    return;
  }
  short channel = kChButtons;
  DUQLKNPP_LoadButtons(channel);
  // A blank change date is taken as no button record at all. Without it the three article buttons
  // would have no article to give a line.
  if (DuqKnpp().changeDate.trimmed().isEmpty()) {
    AUTOMORE_ShowMessage(U("Inga ARTIKLAR är REGISTRERADE för KNAPP-valen!") + Frame().paragraphBreak +
                             U("Skall REGISTRERAS via DUQ-V10 programmet!"),
                         2);
    CmdExit_Click();
    return;
  }
  Enable(TxtNmmr, true, kField);
  // The lock has to be off before FocusTo, since the handler it calls returns at once while the
  // lock is on and the form would stay disabled.
  Frame().focusTextLock = 0;
  FocusTo(TxtNmmr);
}

// One table pairs each channel with the routine that opens its file, and the status of the whole
// run comes back in st.
void MASTER::VEK00603_OpenFiles(short& st) {
  static const ChannelFile files[] = {
      {kChCompany, SYS_FRTG_Open},    {kChCodes, MOF_DATA_Open},      {kChHead, QEM_FTHD_Open},
      {kChSpecHead, QEM_LSHD_Open},   {kChCustomer, YAF_KUND_Open},   {kChExtra, YAF_XTRA_Open},
      {kChSpecSums, QEM_FTSP_Open},   {kChPositions, QEM_FTPD_Open},  {kChLines, QEM_FTAP_Open},
      {kChLengths, WUT_LFID_Open},    {kChExecutions, WUT_UFKD_Open}, {kChButtons, DUQ_KNPP_Open},
      {kChGroups, DUQ_GRPP_Open},     {kChArticles, DUQ_ATKL_Open},   {kChPrices, DUQ_PRIS_Open},
      {kChIdentities, DUQ_AVID_Open}, {kChIndex, QEM_FTAI_Open},      {kChStoreM, WUT_PSML_Open},
      {kChStoreF, WUT_PSFL_Open},     {kChStoreH, WUT_PSHL_Open}};
  OpenChannels(files, st);
}

// Fills the head fields of the form and leaves the invoice head, the specification head, the
// customer and the customer's extra record in their shared areas. Later steps rely on them: the
// customer gives the proposed discount and the extra record the freight prices.
void MASTER::VEK00603_ReadInvoiceHead(short& st) {
  BTRSUBIO_Read(InvoicePrefix(), kChHead, 0, 1, st);
  if (st > 0) return;
  QEM_FTHD_Unpack();
  const InvoiceHeadRecord& h = QemFthd();
  specNumber = h.specNumber;
  QString date;
  AUTOMORE_FormatDate(h.invoiceDate, date);
  LblDatum->setText(date);
  LblSkod->setText(h.taxCode);
  LblSats->setText(h.taxRate);
  LblKurs->setText(h.exchangeRate);
  LblVkod->setText(h.currencyName);
  LblSpkod->setText(h.languageCode);
  QString country = h.countryCode, group = h.customerGroup, identity = h.customerIdentity;
  LblKoden->setText(country);
  LblGrupp->setText(group);
  LblIdent->setText(identity);
  // The specification is found through the number in the invoice head, under company, "S" and six
  // characters. The number is also kept for the hand-over to the next program.
  BTRSUBIO_Read(Company() + "S" + Fit(specNumber, 6), kChSpecHead, 0, 1, st);
  if (st > 0) return;
  QEM_LSHD_Unpack();
  YAFLKIXP_ReadCustomerAndExtra(kChCustomer, kChExtra, country, group, identity, st);
  if (st > 0) return;
  LblKnamn->setText(YafKund().name);
  VEK00603_ShowHeadAmounts();
}

// Walks the invoice's positions and adds up the nominal volume of their packages. The result is
// shown as the first volume and is half of the quantity proposed for a new line.
void MASTER::VEK00603_SumPositionVolumes(int& count) {
  packageVolume_.clear();
  packageVolumeSum_ = 0;
  count = 0;
  previousSpeciesExecution_.clear();
  const QString prefix = InvoicePrefix();
  // Blanks sort before digits, so the prefix with 21 blanks stands ahead of the invoice's first
  // position.
  QString key = prefix + QString(21, ' ');
  for (;;) {
    BTRSUBIO_ReadNext(key, kChPositions, 1, status);
    // A status from the walk itself is taken as the end of the file and cleared, so that an
    // invoice without positions simply gives volume 0.
    if (status != 0) {
      status = 0;
      break;
    }
    key = CallBlock().key;
    if (!key.startsWith(prefix)) break;
    QEM_FTPD_Unpack();
    const InvoicePositionRecord& p = QemFtpd();
    ++count;
    LblAntal->setText(QString::number(count));
    const QString pair = p.species + p.execution;
    // The execution record is read again only when species or execution differs from the position
    // before, which saves a read per package in a run of equal ones. A missing record ends the sum
    // before the volume is shown.
    if (pair != previousSpeciesExecution_) {
      previousSpeciesExecution_ = pair;
      BTRSUBIO_Read(Company() + pair, kChExecutions, 0, 1, status);
      if (status > 0) return;
      WUT_UFKD_Unpack();
    }
    QString packageKey = p.packageCompany + p.packageNumber + p.packageSuffix;
    QString description;
    storeCode = p.storeCode;
    VEK00603_AddPackageVolume(packageKey, description, storeCode, status);
    if (status == 1) return;
  }
  // One decimal is kept: packages of 12.3 and 5.4 show as 17.7. The text is kept too, because the
  // quantity step reads it back as a number.
  packageVolume_ = Format(packageVolumeSum_, 6, 1, 0);
  LblVolym[0]->setText(packageVolume_);
}

// The store code picks both the channel and the record area: M, F and H each have their own file.
// Another code, or a package that cannot be read, gives status 1 and adds nothing to the sum.
void MASTER::VEK00603_AddPackageVolume(QString& packageKey, QString& description, const QString& store,
                                       short& st) {
  const PackageRecord* package = nullptr;
  if (store == "M") {
    WUTLPSXL_ReadIntermediatePackage(kChStoreM, packageKey, description, 0, st);
    package = &WutPsml();
  } else if (store == "F") {
    WUTLPSXL_ReadFinishedPackage(kChStoreF, packageKey, description, 0, st);
    package = &WutPsfl();
  } else if (store == "H") {
    WUTLPSXL_ReadPlaningPackage(kChStoreH, packageKey, description, 0, st);
    package = &WutPshl();
  } else {
    st = 1;
    return;
  }
  if (st != 0) {
    st = 1;
    return;
  }
  packageVolumeSum_ += Val(package->nominalVolume);
}

// The middle amount is not stored but is what the net holds beyond the goods value: a net of
// 1500.00 with a goods value of 1200.00 shows 300.00. It reads the head in memory, so it must come
// after the head has been unpacked.
void MASTER::VEK00603_ShowHeadAmounts() {
  const InvoiceHeadRecord& h = QemFthd();
  LblBlpp[0]->setText(h.computedAmount);
  LblBlpp[1]->setText(Format(Val(h.netCurrency) - Val(h.computedAmount), 11, 2, 0));
  LblBlpp[2]->setText(h.netCurrency);
}

// A price of zero or less leaves its button blank and disabled, so the user can pick only prices
// that the customer has.
void MASTER::VEK00603_ShowFreightPriceButtons() {
  const CustomerExtraRecord& x = YafXtra();
  const QString prices[3] = {x.freightPrice1, x.freightPrice2, x.freightPrice3};
  QPushButton* buttons[3] = {Cmd1pris, Cmd2pris, Cmd3pris};
  for (int i = 0; i < 3; ++i) {
    if (Val(prices[i]) <= 0) continue;
    buttons[i]->setText(Stripped(prices[i]));
    Enable(buttons[i], true, kField);
  }
}

// The head is read with a lock (the 2) and held until the new totals are written, so that two
// workstations do not total the same invoice across each other.
void MASTER::VEK00603_RecalculateInvoiceTotals(short& st) {
  const QString headKey = InvoicePrefix();
  BTRSUBIO_Read(headKey, kChHead, 2, 1, st);
  if (st > 0) return;
  RecalculateLockedHead(headKey, st);
  if (st != 0) {
    // Nothing written: the head's lock goes with the stop.
    short released = 0;
    BTRSUBIO_Unlock(headKey, kChHead, released);
  }
}

// Builds the totals from nothing instead of adjusting them: clear, add the spec-sum lines, limit
// the goods value, add the article lines, round, write. Running it twice over the same lines
// therefore gives the same head. The caller must hold the lock on the head and gives it back when
// st is not 0.
void MASTER::RecalculateLockedHead(const QString& headKey, short& st) {
  QEM_FTHD_Unpack();
  QEMSHTFT_ClearTotals(st);
  if (st == 1) return;
  transCount_ = 0;
  QString key = headKey + QString(28, ' ');
  for (;;) {
    // The walk has a status of its own, because reaching the end of the file is no error and must
    // not end up in st, where it would stop the totalling.
    short found = 0;
    BTRSUBIO_ReadNext(key, kChSpecSums, 1, found);
    if (found != 0) break;
    key = CallBlock().key;
    if (!key.startsWith(headKey)) break;
    QEM_FTSP_Unpack();
    QEMSHTFT_AddSpecSum(st);
    if (st == 1) return;
    ++transCount_;
    LblTrans->setText(QString::number(transCount_));
  }
  // Placed between the two walks on purpose: at this point the totals hold the spec-sum lines and
  // not yet the article lines. Moved below the next loop it would work on other amounts.
  QEMBVVBP_LimitGoodsValue();
  double volume = 0;
  key = headKey + QString(8, ' ');
  for (;;) {
    short found = 0;
    BTRSUBIO_ReadNext(key, kChLines, 1, found);
    if (found != 0) break;
    key = CallBlock().key;
    if (!key.startsWith(headKey)) break;
    QEM_FTAP_Unpack();
    // Lines sold in cubic metres make up the second volume. Lines in other units count in the
    // amounts but not here.
    if (QemFtap().unitCode == "M3") volume += Val(QemFtap().quantity);
    QEMSHTFT_AddArticleLine(st);
    if (st == 1) return;
  }
  // The currency's name and flag are taken afresh from the code table, so a change made there
  // reaches the head with the next totalling. An unknown currency stops before anything is
  // written.
  READMOFS_ReadCode(kChCodes, "VK", QemFthd().currencyCode, st);
  if (st != 0) {
    st = 1;
    return;
  }
  QemFthd().currencyFlag = MofData().invoiceCode;
  QemFthd().currencyName = MofData().currencyCode;
  QEMSHTFT_RoundTotals(st);
  if (st == 1) return;
  QEM_FTHD_Pack();
  BTRSUBIO_Write(headKey, kChHead, 2, 1, st);
  if (st > 0) return;
  QEM_FTHD_Unpack();
  articleVolume_ = Format(volume, 6, 1, 0);  // volume 2
  LblVolym[1]->setText(articleVolume_);
  LblVkod->setText(QemFthd().currencyName);
  VEK00603_ShowHeadAmounts();
}

// Moves the head's goods value by the signed amount in goodsValueAmount: 1000.00 with "-250"
// becomes 750.00. The head is read again under lock first, so the change is made to the stored
// value and not to an older copy in memory.
void MASTER::VEK00603_AddToGoodsValue(short& st) {
  const QString headKey = InvoicePrefix();
  BTRSUBIO_Read(headKey, kChHead, 2, 1, st);
  if (st > 0) return;
  QEM_FTHD_Unpack();
  QemFthd().computedAmount = Format(Val(QemFthd().computedAmount) + Val(goodsValueAmount), 10, 2, 3);
  LblBlpp[0]->setText(QemFthd().computedAmount);
  QEM_FTHD_Pack();
  BTRSUBIO_Write(headKey, kChHead, 2, 1, st);
  if (st != 1) QEM_FTHD_Unpack();
}

// Reads the rate behind the VAT code of the article in memory, so an article must have been looked
// up before. The last five of seven characters are the rate: "  25.00" gives "25.00". A missing
// code gives a blank rate and status 1, which stops the save.
void MASTER::VEK00603_ReadVatRate(QString& rate, short& st) {
  READMOFS_ReadCode(kChCodes, "MVS", DuqAtkl().vatCode, st);
  if (st > 0) {
    rate.clear();
    st = 1;
    return;
  }
  rate = Fit(MofData().value, 7).right(5);
  st = 0;
}

// Does two jobs in one walk: it lists the invoice's fee, extra and freight lines and finds the
// next free position number. ListIndex, ListFirst and ListLast are set for the arrow keys;
// ListLast is -1 when the list is empty.
void MASTER::VEK00603_FillLineList(int& listIndex, short& st) {
  Enable(CboNmmr, false, kDisabledField);
  CboNmmr->clear();
  PositionNumber.clear();
  subLineCode.clear();
  for (QString& k : LineKeys) k.clear();
  listIndex = 0;
  const QString prefix = InvoicePrefix();
  QString key = prefix + QString(8, ' ');
  for (;;) {
    short found = 0;
    BTRSUBIO_ReadNext(key, kChLines, 1, found);
    if (found != 0) break;
    key = CallBlock().key;
    if (!key.startsWith(prefix)) break;
    QEM_FTAP_Unpack();
    const InvoiceArticleLineRecord& a = QemFtap();
    // Noted before the kind is tested, so lines that are not listed still count. Otherwise a new
    // line could be given a number that another kind of line already has.
    PositionNumber = a.lineNumber;
    subLineCode = a.subLineNumber;
    if (a.lineKind != "A" && a.lineKind != "E" && a.lineKind != "F") continue;
    // Beyond the list's room the walk still goes on, for the next position.
    if (listIndex >= kListCapacity) continue;
    // A line stored without its own net is shown with one worked out from its price: 10 at 25.00
    // less 10 per cent gives 250.00 - 25.00 = 225.00.
    double amount = Val(a.netOwn);
    if (amount == 0) {
      const double gross = Val(a.quantity) * Val(a.ownPrice);
      amount = gross - gross * Val(a.discountPercent) / 100.0;
    }
    // The line number must stay first and three wide: VEK00603_SelectListEntry reads the position
    // back from the first three characters of the entry.
    CboNmmr->addItem(Fit(a.lineNumber, 3) + " " + Fit(a.lineKind, 1) + " " + Fit(a.articleName, 30) + " " +
                     Format(amount, 10, 2, 3));
    LineKeys[listIndex] = key;
    ++listIndex;
    LblIndex->setText(QString::number(listIndex));
  }
  if (listIndex > 0) {
    Enable(CboNmmr, true, kField);
    Enable(CmdUpp, true, kPadKey);
    Enable(CmdNer, true, kPadKey);
    ListFilled = 1;
  } else {
    ListFilled = 0;
  }
  ListLast = listIndex - 1;
  listIndex = 0;
  ListFirst = 0;
  // One more than the last line number met, and 1 for an invoice without lines. After 014 comes
  // 015; after 999 comes 1000, which the three-character key cannot hold, so the number is blanked
  // and st is 1.
  const int next = static_cast<int>(Val(PositionNumber)) + 1;
  if (next > 999) {
    AUTOMORE_ShowMessage(U("För FAKTURA-nummer '") + invoiceNumber + U("' kan EJ fler POSITIONER registreras!"), 2);
    PositionNumber.clear();
    NextPosition.clear();
    st = 1;
    return;
  }
  PositionNumber = QString("%1").arg(next, 3, 10, QChar('0'));
  NextPosition = PositionNumber;
  st = 0;
}

// Puts the stored line into the entry fields. The last nine of the fourteen price characters are
// taken because VEK00603_FillArticleLine stores a price with five blanks in front.
void MASTER::VEK00603_ShowArticleLine() {
  const InvoiceArticleLineRecord& a = QemFtap();
  LblDmkod->setText(a.decimalCode);
  LblEhkod->setText(a.unitCode);
  LblTpkod->setText(a.articleType);
  TxtAgrp->setText(a.articleGroup);
  TxtAtkl->setText(a.articleCode);
  TxtEgap->setText(Fit(a.ownPrice, 14).right(9));
  TxtUlap->setText(Fit(a.currencyPrice, 14).right(9));
  TxtEhat->setText(a.quantity);
  TxtRbtt->setText(a.discountPercent);
  // The amount field holds the invoice's currency, so an invoice in another currency than the
  // company's own shows the currency net and the rest the own net.
  const bool foreign = QemFthd().currencyCode != SysFrtg().currencyCountry;
  TxtBlpp->setText(foreign ? a.netCurrency : a.netOwn);
  // Kept for the price step: when the field holds nothing or zero, an empty entry falls back on
  // this price.
  storedOwnPrice = a.ownPrice;
}

// Removes every record under the position, whatever its sub-line number, and undoes what the save
// did for it: goods value, stock and index. Status 0 also means that there was nothing left to
// delete.
void MASTER::VEK00603_DeleteArticleLine(short& st) {
  const QString prefix = InvoicePrefix() + "  " + Fit(PositionNumber, 3);
  for (;;) {
    // The walk starts from the position's first key again after a deletion, since the record it
    // stood on is gone. It ends when the next key belongs to another position or the file is at
    // its end.
    BTRSUBIO_ReadNext(prefix + "   ", kChLines, 1, st);
    if (st != 0) {
      st = 0;
      return;
    }
    const QString key = CallBlock().key;
    if (!key.startsWith(prefix)) return;
    QEM_FTAP_Unpack();
    const bool inGoodsValue = QemFtap().goodsFlag == "J";
    const double net = Val(QemFtap().netOwn);
    // Copied before the delete, because the stock update below needs the line's values after the
    // record itself has been removed.
    QString group = QemFtap().articleGroup, article = QemFtap().articleCode, identity = QemFtap().articleIdentity;
    QString quantity = QemFtap().quantity;
    BTRSUBIO_Delete(key, kChLines, 1, st);
    if (st != 0) {
      st = 1;
      return;
    }
    // The goods value is lowered only once the line is gone, so a refused delete leaves it whole.
    if (inGoodsValue) {
      goodsValueAmount = NumText(-net);
      VEK00603_AddToGoodsValue(st);
      if (st == 1) return;
    }
    // The minus reverses the plus that VEK00603_SaveArticleLine booked for this quantity. Failures
    // here do not stop the deletion: the line no longer exists, so there is nothing to go back to.
    QString sign = "-";
    short quantityType = 1, articleChannel = kChArticles, identityChannel = kChIdentities;
    short ignored = 0;
    DUQDLALS_UpdateStock(quantity, group, article, identity, sign, quantityType, articleChannel, identityChannel,
                         ignored);
    QEMXFTAI_DeleteIndex(kChIndex, ignored);
    st = 0;
  }
}

void MASTER::VEK00603_LockForm() {
  VEK00603_DisableButtons();
  VEK00603_DisableEntryFields();
}

void MASTER::VEK00603_DisableEntryFields() {
  for (QWidget* w : {static_cast<QWidget*>(TxtNmmr), static_cast<QWidget*>(TxtEgap),
                     static_cast<QWidget*>(TxtEhat), static_cast<QWidget*>(TxtRbtt), static_cast<QWidget*>(TxtBlpp)})
    Enable(w, false, kDisabledField);
  TxtAgrp->setEnabled(false);
  TxtAtkl->setEnabled(false);
}

void MASTER::VEK00603_EnableAmountFields() {
  for (QWidget* w : {static_cast<QWidget*>(TxtEgap), static_cast<QWidget*>(TxtEhat),
                     static_cast<QWidget*>(TxtRbtt), static_cast<QWidget*>(TxtBlpp)})
    Enable(w, true, kField);
}

// The lock is put back to what the caller had and not simply turned off, since TxtNmmr_GotFocus
// calls this with the lock already on and still has work to do under it.
void MASTER::VEK00603_ClearEntryFields() {
  const short lock = Frame().focusTextLock;
  Frame().focusTextLock = 1;
  for (QPushButton* b : {Cmd1pris, Cmd2pris, Cmd3pris}) b->setText(QString());
  for (QLineEdit* t : {TxtNmmr, TxtAgrp, TxtAtkl, TxtPpat, TxtEgap, TxtUlap, TxtEhat, TxtRbtt, TxtBlpp}) t->clear();
  Frame().focusTextLock = lock;
}

void MASTER::VEK00603_DisableButtons() {
  for (QPushButton* b : {Cmd1pris, Cmd2pris, Cmd3pris, CmdProg, CmdKlar, CmdBort, CmdBryt, CmdExit, CmdAval, CmdEval,
                         CmdFval, CmdSudda, CmdSpara, CmdUpp, CmdNer})
    Enable(b, false, kDisabledButton);
  VEK00603_DisableNumberPad();
}

// The digits are enabled for each step but the point depends on EntryMode: price (1), discount (3)
// and amount (4) have it, quantity (2) only when the article's unit has decimals. A unit counted
// in whole pieces therefore cannot be keyed with a fraction.
void MASTER::VEK00603_EnableNumberPad() {
  if (EntryMode == 1) Enable(CmdDot, true, kPadKey);
  for (QPushButton* b : CmdNmr) Enable(b, true, kPadKey);
  if ((EntryMode == 2 && Val(unitDecimals) > 0) || EntryMode == 3 || EntryMode == 4) Enable(CmdDot, true, kPadKey);
  Enable(CmdSpara, true, kDone);
  Enable(CmdSudda, true, kClear);
}

void MASTER::VEK00603_DisableNumberPad() {
  Enable(CmdSudda, false, kDisabledButton);
  Enable(CmdSpara, false, kDisabledButton);
  for (QPushButton* b : CmdNmr) Enable(b, false, kDisabledButton);
  Enable(CmdDot, false, kDisabledButton);
}

// A button whose article is not registered stays disabled, so StartLine is not begun with a blank
// code.
void MASTER::VEK00603_EnableArticleTypeButtons() {
  const ArticleButtonRecord& k = DuqKnpp();
  if (!k.feeCode.trimmed().isEmpty()) Enable(CmdAval, true, kTypeButton);
  if (!k.extraCode.trimmed().isEmpty()) Enable(CmdEval, true, kTypeButton);
  if (!k.freightCode.trimmed().isEmpty()) Enable(CmdFval, true, kTypeButton);
}

// ---- Choosing a line and keying its values ----

QString MASTER::LineKey() const { return InvoicePrefix() + "  " + Fit(PositionNumber, 3) + "000"; }

// Moves on to a control and starts its step. The handlers call this again when their step is not
// needed, so one call can run through several steps: with price 0, quantity and discount are
// passed over and the focus ends at the amount or at [OK].
void MASTER::FocusTo(QWidget* widget) {
  // The focus moves quietly and the handler runs here, once, whether or not the window is
  // active at this moment (a closing message form may not have given it back yet).
  FrameState& f = Frame();
  const short lock = f.focusTextLock;
  // With the lock on, the handler that Qt calls for setFocus returns at once, so the step is not
  // started twice. The caller's lock is back before the handler below runs; if the caller had it
  // on, the handler does nothing.
  f.focusTextLock = 1;
  widget->setFocus();
  f.focusTextLock = lock;
  if (widget == TxtNmmr) TxtNmmr_GotFocus();
  else if (widget == TxtEgap) TxtEgap_GotFocus();
  else if (widget == TxtEhat) TxtEhat_GotFocus();
  else if (widget == TxtRbtt) TxtRbtt_GotFocus();
  else if (widget == TxtBlpp) TxtBlpp_GotFocus();
  else if (widget == CmdKlar) CmdKlar_GotFocus();
  else if (widget == CmdExit) CmdExit_GotFocus();
}

void MASTER::SetText(QLineEdit* field, const QString& text) { touch::SetTextLocked(field, text); }

// The resting state between two lines: fields cleared and disabled, the article buttons, print and
// return enabled, and the line's own state reset. LineState goes to 0 here, so a lock on a line
// must have been given back before the focus comes to this field.
void MASTER::TxtNmmr_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock) return;
  // A line given up with [AvBryt] left the abort mark on; the next line needs its reads.
  f.abortFlag = 0;
  f.savedStatusText = U("Tryck AVGIFT eller EXTRA eller FRAKT-knappen!");
  GOTFOCUS_ApplyHint();
  // Held on while the controls are cleared and disabled, so that focus changes caused by this do
  // not start other steps. It is turned off again as the last thing.
  f.focusTextLock = 1;
  LblGnamn->clear();
  LblAnamn->clear();
  SetBackColor(LblGnamn, kDisabledField);
  SetBackColor(LblAnamn, kDisabledField);
  VEK00603_DisableEntryFields();
  VEK00603_ClearEntryFields();
  VEK00603_EnableArticleTypeButtons();
  for (QPushButton* b : {CmdBryt, CmdKlar, CmdBort}) Enable(b, false, kDisabledButton);
  Enable(CmdProg, true, kDone);
  Enable(CmdExit, true, kLightYellow);
  subLineCode = "000";
  LineType = "N";
  LineState = 0;
  EntryMode = 0;
  ListChosen = 0;
  storedQuantity.clear();
  vatRate.clear();
  if (ListFilled == 1) {
    // The list is offered again after a line given up with [AvBryt], not only after a save.
    Enable(CboNmmr, true, kKeying);
    Enable(CmdUpp, true, kPadKey);
    Enable(CmdNer, true, kPadKey);
  }
  SetBackColor(TxtNmmr, kField);
  f.focusTextLock = 0;
}

void MASTER::TxtNmmr_LostFocus() {
  if (Frame().focusTextLock) return;
  if (TxtNmmr->isEnabled()) SetBackColor(TxtNmmr, kField);
}

// Begins a new line with the article registered for the button. The group and code are cut to the
// company's lengths; a negative length is raised to 0, because left() with a negative number would
// return the whole text. If the lookup fails the form stays at the choice of button.
void MASTER::StartLine(const QString& type, const QString& group, const QString& code) {
  LineType = type;
  SetText(TxtAgrp, Fit(group, 5).left(std::max<short>(vek::Company().articleGroupLength, 0)));
  SetText(TxtAtkl, Fit(code, 20).left(std::max<short>(vek::Company().articleIdentityLength, 0)));
  short st = 0;
  VEK00603_LookUpArticle(st);
  if (st == 1) return;
  VEK00603_BeginArticleLine();
}

// A, E and F become the line's kind, and they are the kinds that VEK00603_FillLineList shows.
void MASTER::CmdAval_Click() { StartLine("A", DuqKnpp().feeGroup, DuqKnpp().feeCode); }
void MASTER::CmdEval_Click() { StartLine("E", DuqKnpp().extraGroup, DuqKnpp().extraCode); }
void MASTER::CmdFval_Click() { StartLine("F", DuqKnpp().freightGroup, DuqKnpp().freightCode); }

void MASTER::CmdAval_GotFocus() {
  if (Frame().focusTextLock) return;
  Frame().savedStatusText = U("Tryck [AVGIFT] för TILLDELA angiven ARTIKEL för POSITIONS-registreringen!");
  GOTFOCUS_ApplyHint();
}
void MASTER::CmdEval_GotFocus() {
  if (Frame().focusTextLock) return;
  Frame().savedStatusText = U("Tryck [EXTRA] för TILLDELA angiven ARTIKEL för POSITIONS-registreringen!");
  GOTFOCUS_ApplyHint();
}
void MASTER::CmdFval_GotFocus() {
  if (Frame().focusTextLock) return;
  Frame().savedStatusText = U("Tryck [FRAKT] för TILLDELA angiven ARTIKEL för POSITIONS-registreringen!");
  GOTFOCUS_ApplyHint();
}

void MASTER::VEK00603_BeginArticleLine() {
  for (QPushButton* b : {CmdProg, CmdAval, CmdEval, CmdFval}) Enable(b, false, kDisabledButton);
  // The next free position, also after a listed line was opened and given up.
  PositionNumber = NextPosition;
  SetText(TxtNmmr, PositionNumber);
  CboNmmr->setCurrentIndex(-1);
  VEK00603_AcceptPositionNumber();
}

// The first press of either arrow shows the current entry without moving; later presses move by
// one and stop at the end. With three lines the index goes 0, 1, 2 and then stays at 2.
void MASTER::CmdUpp_Click() {
  Enable(CmdSudda, false, kDisabledButton);
  if (ListNavigated == 0) ListNavigated = 1;
  else ListIndex = std::min(ListIndex + 1, ListLast);
  VEK00603_SelectListEntry(ListIndex);
}

void MASTER::CmdNer_Click() {
  Enable(CmdSudda, false, kDisabledButton);
  if (ListNavigated == 0) ListNavigated = 1;
  else ListIndex = std::max(ListIndex - 1, ListFirst);
  VEK00603_SelectListEntry(ListIndex);
}

// The range test also catches an empty list, where the arrows may ask for -1. The entry is only
// proposed here: with EntryMode 0, pressing [Klart] is what opens the line.
void MASTER::VEK00603_SelectListEntry(int index) {
  if (index < 0 || index >= CboNmmr->count()) return;
  const short lock = Frame().focusTextLock;
  Frame().focusTextLock = 1;
  CboNmmr->setCurrentIndex(index);
  CboNmmr->setItemText(index, UpperCase(CboNmmr->itemText(index)));
  TxtNmmr->setText(CboNmmr->itemText(index).left(3));
  Frame().focusTextLock = lock;
  Enable(CmdSpara, true, kDone);
  FocusTo(CmdSpara);
}

// Opens the position in TxtNmmr and decides by reading it whether the line is new or to be
// changed. Both the article buttons and the list end here.
void MASTER::VEK00603_AcceptPositionNumber() {
  if (ListChosen == 0) Enable(CboNmmr, false, kDisabledField);
  Enable(TxtNmmr, false, kDisabledField);
  for (QPushButton* b : {CmdExit, CmdAval, CmdEval, CmdFval}) Enable(b, false, kDisabledButton);
  QString position = TxtNmmr->text().trimmed();
  // The key needs three digits, so "7" becomes "007". Position 000 is not used; it turns into 001.
  SPARTBLT_PadLeftZeros(position, 3);
  if (position == "000") position = "001";
  PositionNumber = position;
  SetText(TxtNmmr, position);
  short st = 0;
  // Read with a lock, since a line that exists may be changed or deleted, and with the quiet
  // option, as a missing line is the normal case for a new position.
  BTRSUBIO_Read(LineKey(), kChLines, 2, 0, st);
  if (st == 2 || (st == 1 && CallBlock().operation != 4)) {
    // Given up while another program held the line, or not readable: back to the choice.
    Enable(TxtNmmr, true, kField);
    FocusTo(TxtNmmr);
    return;
  }
  // What is left of status 1 here, with operation 4, is a line that does not exist. The record
  // area is cleared so that the new line does not inherit values from the line handled before.
  if (st == 1) {
    SetBackColor(TxtNmmr, kClear);
    LineState = 1;
    QEM_FTAP_Clear();
    // A new line starts without an identity, whatever line was deleted before.
    articleIdentity = QString(5, ' ');
    storedNet_ = 0;
    storedGoodsFlag_.clear();
    Enable(TxtEgap, true, kField);
    FocusTo(TxtEgap);
    return;
  }
  SetBackColor(TxtNmmr, kDone);
  LineState = 2;
  VEK00603_DisableButtons();
  QEM_FTAP_Unpack();
  VEK00603_ShowArticleLine();
  // A copy, so that the values below are those of the line as it was read, whatever the article
  // lookup does to the shared areas in between.
  const InvoiceArticleLineRecord line = QemFtap();
  articleIdentity = Fit(line.articleIdentity, 5);
  // A failed lookup is passed over on purpose: a line whose article has since been removed can
  // still be opened and deleted.
  short ignored = 0;
  VEK00603_LookUpArticle(ignored);
  priceSource = line.priceSource;
  // The quantity, net and goods flag as stored are what the save has to take back before it adds
  // the new ones. They must be noted now, before the fields are changed.
  storedQuantity = line.quantity;
  storedNet_ = Val(line.netOwn);
  storedGoodsFlag_ = line.goodsFlag;
  Enable(CmdBryt, true, kClear);
  Enable(CmdBort, true, kDelete);
  Enable(CmdKlar, true, kDone);
  FocusTo(CmdKlar);
}

// The old price moves into PreviousValue and the field is emptied, so the first key starts a new
// number while [Klart] on the empty field keeps the old one. Quantity, discount and amount work
// the same way.
void MASTER::TxtEgap_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock) return;
  f.savedStatusText = U("Tryck [ENTER] eller PRISET per '") + Fit(DuqAtkl().unitCode, 2) + "' som " +
                      vek::Company().currencyText;
  GOTFOCUS_ApplyHint();
  EntryMode = 1;
  VEK00603_EnableNumberPad();
  if (LineType == "F") VEK00603_ShowFreightPriceButtons();
  Enable(TxtEhat, false, kDisabledField);
  PreviousValue = TxtEgap->text();
  SetText(TxtEgap, QString());
  if (Val(PreviousValue) == 0) PreviousValue = storedOwnPrice;
  SetBackColor(TxtEgap, kKeying);
}

void MASTER::RefuseEntry(QLineEdit* field) {
  // Back into the field: its entry starts again.
  SetText(field, QString());
  Enable(field, true, kField);
  FocusTo(field);
}

// Takes the keyed price, or the remembered one when nothing was keyed, and works out the currency
// price from it at the rate in the invoice head. A refused conversion leaves the currency price
// blank and the line goes on.
void MASTER::VEK00603_AcceptUnitPrice() {
  if (TxtEgap->isEnabled()) SetBackColor(TxtEgap, kField);
  QString value = TxtEgap->text().isEmpty() ? PreviousValue : TxtEgap->text();
  // Tested before the formatting, which rewrites the text. A zero price marks the line "N",
  // another price "E".
  const bool zero = Val(value) == 0;
  if (!FormattedAs(value, 5, 2, 3)) {
    RefuseEntry(TxtEgap);
    return;
  }
  priceSource = zero ? "N" : "E";
  SetText(TxtEgap, value);
  QString currency;
  if (!SYSOREVP_ToCurrencyPrice(currency, value, QemFthd().exchangeRate)) currency.clear();
  VEK00603_ShowCurrencyUnitPrice(currency);
  Enable(TxtEhat, true, kField);
  FocusTo(TxtEhat);
}

void MASTER::VEK00603_ShowCurrencyUnitPrice(QString& priceText) {
  if (priceText.isEmpty()) {
    SetText(TxtUlap, QString());
    return;
  }
  QString text = priceText;
  short digits = 5, sign = 3;
  SPARHTDM_FormatNumber(text, digits, 2, sign);
  SetText(TxtUlap, text);
}

// The stored price may carry blanks, which are removed before it goes the same way as a keyed
// price, with the same format check and currency conversion.
void MASTER::TakeFreightPrice(const QString& price) {
  Enable(CmdKlar, false, kDisabledButton);
  SetText(TxtEgap, QString(price).remove(' '));
  VEK00603_AcceptUnitPrice();
}

void MASTER::Cmd1pris_Click() { TakeFreightPrice(YafXtra().freightPrice1); }
void MASTER::Cmd2pris_Click() { TakeFreightPrice(YafXtra().freightPrice2); }
void MASTER::Cmd3pris_Click() { TakeFreightPrice(YafXtra().freightPrice3); }

void MASTER::Cmd1pris_GotFocus() {
  if (Frame().focusTextLock) return;
  Frame().savedStatusText = U("Tryck [FRAKT-pris 1] för ARTIKEL-positionen!");
  GOTFOCUS_ApplyHint();
}
void MASTER::Cmd2pris_GotFocus() {
  if (Frame().focusTextLock) return;
  Frame().savedStatusText = U("Tryck [FRAKT-pris 2] för ARTIKEL-positionen!");
  GOTFOCUS_ApplyHint();
}
void MASTER::Cmd3pris_GotFocus() {
  if (Frame().focusTextLock) return;
  Frame().savedStatusText = U("Tryck [FRAKT-pris 3] för ARTIKEL-positionen!");
  GOTFOCUS_ApplyHint();
}

void MASTER::TxtEhat_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock) return;
  // Without a price there is nothing to multiply, and some articles have no quantity at all. Both
  // cases go straight on with an empty quantity instead of asking for one.
  if (Val(TxtEgap->text()) == 0 || DuqAtkl().quantityFlag == "N") {
    SetText(TxtEhat, QString());
    PreviousValue.clear();
    VEK00603_AcceptQuantity();
    return;
  }
  f.savedStatusText = U("Ange ANTAL för  och '") + Fit(DuqAtkl().unitCode, 2) + U("' som ENHETS-kod!");
  GOTFOCUS_ApplyHint();
  EntryMode = 2;
  VEK00603_EnableNumberPad();
  PreviousValue = TxtEhat->text();
  SetText(TxtEhat, QString());
  Enable(TxtRbtt, false, kDisabledField);
  const int decimals = int(Val(unitDecimals));
  // The number may be eight characters wide in total, point included. Two decimals leave 8 - 1 - 2
  // = 5 integer digits; no decimals leave all 8, as no point is needed.
  quantityIntegerDigits = short(8 - (decimals > 0 ? 1 : 0) - decimals);
  // With no earlier quantity the invoice's whole volume is proposed, packages and article lines
  // together: 17.7 and 2.0 give 19.7. This suits freight, which can be charged by volume; the user
  // can key another figure.
  if (Val(PreviousValue) == 0)
    PreviousValue = Format(NumericValue(packageVolume_) + NumericValue(articleVolume_), 6, 1, 0);
  SetBackColor(TxtEhat, kKeying);
}

void MASTER::VEK00603_AcceptQuantity() {
  if (TxtEhat->isEnabled()) SetBackColor(TxtEhat, kField);
  QString value = TxtEhat->text().isEmpty() ? PreviousValue : TxtEhat->text();
  const int decimals = int(Val(unitDecimals));
  // Worked out here as well, because the shortcut in TxtEhat_GotFocus reaches this method before
  // it has set the digits for the current article.
  quantityIntegerDigits = short(8 - (decimals > 0 ? 1 : 0) - decimals);
  if (!FormattedAs(value, quantityIntegerDigits, decimals, 3)) {
    RefuseEntry(TxtEhat);
    return;
  }
  const bool zero = Val(value) == 0;
  SetText(TxtEhat, zero ? QString() : value);
  // An article without a quantity goes on with quantity 0.
  if (zero && Val(TxtEgap->text()) != 0 && DuqAtkl().quantityFlag != "N") {
    Enable(TxtEhat, true, kField);
    FocusTo(TxtEhat);
    return;
  }
  Enable(TxtRbtt, true, kField);
  FocusTo(TxtRbtt);
}

void MASTER::TxtRbtt_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock) return;
  // Without both a price and a quantity there is no amount to take a discount from, so the step is
  // passed over with a blank discount.
  if (Val(TxtEhat->text()) == 0 || Val(TxtEgap->text()) == 0) {
    SetText(TxtRbtt, QString());
    PreviousValue.clear();
    Enable(TxtBlpp, true, kField);
    FocusTo(TxtBlpp);
    return;
  }
  f.savedStatusText = U("Ange RABATT för BERÄKNING av REDUCERAT gällande NETTO-beloppet!");
  GOTFOCUS_ApplyHint();
  EntryMode = 3;
  VEK00603_EnableNumberPad();
  PreviousValue = TxtRbtt->text();
  SetText(TxtRbtt, QString());
  // A new line proposes the customer's discount; a line being changed proposes the one it already
  // has.
  if (LineState == 1) PreviousValue = YafKund().discount;
  SetBackColor(TxtRbtt, kKeying);
}

void MASTER::VEK00603_AcceptDiscount() {
  if (TxtRbtt->isEnabled()) SetBackColor(TxtRbtt, kField);
  QString value = TxtRbtt->text().isEmpty() ? PreviousValue : TxtRbtt->text();
  // 100 per cent or more does not fit the format: the amount would turn negative.
  if (!FormattedAs(value, 2, 4, 0)) {
    RefuseEntry(TxtRbtt);
    return;
  }
  SetText(TxtRbtt, value);
  Enable(TxtBlpp, true, kField);
  FocusTo(TxtBlpp);
}

// Three ways through: an article whose price record does not ask for an amount goes on with what
// the field holds; a line without price or quantity has its amount keyed by hand; otherwise the
// amount is calculated and accepted without stopping.
void MASTER::TxtBlpp_GotFocus() {
  FrameState& f = Frame();
  if (f.focusTextLock) return;
  if (amountFlag != "J") {
    PreviousValue.clear();
    VEK00603_AcceptAmount();
    return;
  }
  if (Val(TxtEhat->text()) == 0 || Val(TxtEgap->text()) == 0) {
    f.savedStatusText = U("Ange BELOPPET som '") + QemFthd().currencyName + U("' gällande VALUTA-kurs!");
    GOTFOCUS_ApplyHint();
    EntryMode = 4;
    VEK00603_EnableNumberPad();
    SetText(TxtBlpp, QString());
    PreviousValue.clear();
    SetBackColor(TxtBlpp, kKeying);
    return;
  }
  QString amount;
  short st = 0;
  QEMAPBPB_CalcLineAmount(amount, QemFthd().currencyCode, amountFlag, st);
  // An amount that cannot be calculated sends the user back to the quantity, where it can be
  // lowered or corrected.
  if (st != 0) {
    Enable(TxtEhat, true, kField);
    FocusTo(TxtEhat);
    return;
  }
  SetText(TxtBlpp, amount);
  VEK00603_AcceptAmount();
}

void MASTER::VEK00603_AcceptAmount() {
  if (Frame().focusTextLock) return;
  // An empty field counts as 0 here; unlike the other steps there is no earlier value to fall back
  // on.
  QString value = TxtBlpp->text().isEmpty() ? QString("0") : TxtBlpp->text();
  if (!FormattedAs(value, 10, 2, 3)) {
    RefuseEntry(TxtBlpp);
    return;
  }
  SetText(TxtBlpp, value);
  Enable(CmdKlar, true, kDone);
  FocusTo(CmdKlar);
}

void MASTER::TxtEgap_LostFocus() {
  if (!Frame().focusTextLock && TxtEgap->isEnabled()) SetBackColor(TxtEgap, kField);
}
void MASTER::TxtEhat_LostFocus() {
  if (!Frame().focusTextLock && TxtEhat->isEnabled()) SetBackColor(TxtEhat, kField);
}
void MASTER::TxtRbtt_LostFocus() {
  if (!Frame().focusTextLock && TxtRbtt->isEnabled()) SetBackColor(TxtRbtt, kField);
}
void MASTER::TxtBlpp_LostFocus() {
  if (!Frame().focusTextLock && TxtBlpp->isEnabled()) SetBackColor(TxtBlpp, kField);
}

// Ties EntryMode to the field that the pad writes in. In mode 0, where a position is being chosen,
// there is no such field, and the digits, the point and [Rensa] have no effect.
QLineEdit* MASTER::ModeField() const {
  switch (EntryMode) {
    case 1: return TxtEgap;
    case 2: return TxtEhat;
    case 3: return TxtRbtt;
    case 4: return TxtBlpp;
    default: return nullptr;
  }
}

void MASTER::CmdNmr_Click(int digit) {
  QLineEdit* field = ModeField();
  if (!field) return;
  SetBackColor(field, kKeying);
  QString text = field->text();
  // The first digit of a price or amount is put behind the prefix registered for the article
  // button. With "-" as the prefix, key 5 gives "-5", so a deduction need not be signed by hand.
  if ((EntryMode == 1 || EntryMode == 4) && text.isEmpty()) {
    const ArticleButtonRecord& k = DuqKnpp();
    text = LineType == "A" ? k.feePrefix : LineType == "E" ? k.extraPrefix : k.freightPrefix;
  }
  text.remove(' ');
  if (text.size() < field->maxLength()) text += QString::number(digit);
  SetText(field, text);
  // A full field accepts itself: in the five-character discount field the last key of "12.50" does
  // the work of [Klart].
  if (text.size() >= field->maxLength()) CmdSpara_Click();
}

void MASTER::CmdDot_Click() {
  QLineEdit* field = ModeField();
  if (!field) return;
  if (field->text().size() < field->maxLength()) SetText(field, field->text() + ".");
}

// The pad is disabled first, because the step that follows enables it again to suit its own field,
// with or without the point. In mode 0 the key accepts the list entry, and ListChosen keeps the
// list from being greyed out.
void MASTER::CmdSpara_Click() {
  VEK00603_DisableNumberPad();
  switch (EntryMode) {
    case 0:
      ListChosen = 1;
      SetBackColor(CboNmmr, kChosenList);
      VEK00603_AcceptPositionNumber();
      break;
    case 1: VEK00603_AcceptUnitPrice(); break;
    case 2: VEK00603_AcceptQuantity(); break;
    case 3: VEK00603_AcceptDiscount(); break;
    case 4: VEK00603_AcceptAmount(); break;
    default: break;
  }
}

void MASTER::CmdSudda_Click() {
  VEK00603_DisableNumberPad();
  QLineEdit* field = ModeField();
  if (!field) return;
  // The field is emptied before its handler runs, so the old text is no longer the fallback. A
  // price then falls back on the stored own price and a quantity on the invoice's volume.
  RefuseEntry(field);
}

// Only a line opened for change holds a lock; a new line has no record yet that could be locked.
void MASTER::ReleaseLine() {
  if (LineState != 2) return;
  short ignored = 0;
  BTRSUBIO_Unlock(LineKey(), kChLines, ignored);
}

void MASTER::CmdBryt_Click() {
  // The line was read with its lock: it goes back to the other workstations.
  ReleaseLine();
  LineState = 0;
  AUTOMORE_AbortFunction();
  Enable(TxtNmmr, true, kField);
  FocusTo(TxtNmmr);
}

void MASTER::CmdBryt_GotFocus() {
  if (Frame().focusTextLock) return;
  GOTFOCUS_ShowAbortHint("POSITION");
}

// ---- Saving and deleting ----

void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock) return;
  Frame().savedStatusText = U("Tryck [OK] för SPARA angiven FAKTURA-position!");
  GOTFOCUS_ApplyHint();
  // Opens the four value fields again, so the user can step back into one of them before saving;
  // its focus handler then starts the entry from there.
  VEK00603_EnableAmountFields();
}

// Saves in an order that can be undone: the VAT rate first, as nothing has been moved if it fails,
// then the old quantity out of the stock, then the line with its new quantity, and last the head's
// totals and the list.
void MASTER::CmdKlar_Click() {
  Frame().abortFlag = 0;
  AUTOLOAD_BeginBusy();
  VEK00603_DisableButtons();
  VEK00603_DisableEntryFields();
  short st = 0;
  VEK00603_ReadVatRate(vatRate, st);
  QString taken;  // the stored quantity taken off the stock for the save
  // A change is booked as the old quantity out and the new one in: from 10 to 12 it is -10 here
  // and +12 in VEK00603_SaveArticleLine, 2 in total. A new line has nothing to take back.
  if (st == 0 && LineState == 2) {
    QString quantity = storedQuantity, group = articleGroup, code = articleCode, identity = articleIdentity,
            sign = "-";
    short type = 1, articleChannel = kChArticles, identityChannel = kChIdentities;
    DUQDLALS_UpdateStock(quantity, group, code, identity, sign, type, articleChannel, identityChannel, st);
    if (st == 0) {
      taken = storedQuantity;
      storedQuantity.clear();
    }
  }
  if (st == 0) {
    VEK00603_SaveArticleLine(st);
    if (st != 0 && !taken.isEmpty()) {
      // Not saved: the line keeps its quantity, so the stock gets it back.
      QString quantity = taken, group = articleGroup, code = articleCode, identity = articleIdentity, sign = "+";
      short type = 1, articleChannel = kChArticles, identityChannel = kChIdentities, ignored = 0;
      DUQDLALS_UpdateStock(quantity, group, code, identity, sign, type, articleChannel, identityChannel, ignored);
      storedQuantity = taken;
    }
  }
  if (st == 0) {
    // The line is written and its lock gone with it, so the state is cleared before the totals; a
    // failure there must not lead to a second release.
    LineState = 0;
    VEK00603_RecalculateInvoiceTotals(st);
    if (st == 0) {
      VEK00603_FillLineList(ListIndex, st);
      if (st == 1) {
        Frame().focusTextLock = 0;
        Enable(CmdExit, true, kLightYellow);
        FocusTo(CmdExit);
        return;
      }
    }
  } else {
    // Nothing written: the line read for the change goes back to the other workstations.
    ReleaseLine();
    LineState = 0;
  }
  Enable(TxtNmmr, true, kField);
  Frame().focusTextLock = 0;
  FocusTo(TxtNmmr);
}

// Writes the line in memory and then does what depends on it: goods value, stock and index. Status
// 1 means that the line was not written; failures after the write are not passed on, since the
// caller would otherwise put the old quantity back for a line that has changed.
void MASTER::VEK00603_SaveArticleLine(short& st) {
  VEK00603_FillArticleLine();
  // A refused conversion (a zero rate) leaves the line as it came: nothing is written.
  QEMSPTKF_CalcArticleAmounts(st);
  if (st != 0) {
    st = 1;
    return;
  }
  // These fields make up the record's key and must agree with LineKey: company, "F", invoice, two
  // blanks, position, "000".
  InvoiceArticleLineRecord& l = QemFtap();
  l.companyCode = Company();
  l.recordKind = "F";
  l.invoiceNumber = Fit(invoiceNumber, 6);
  l.noteNumber = "  ";
  l.lineNumber = Fit(PositionNumber, 3);
  l.subLineNumber = "000";
  QEM_FTAP_Pack();
  // LineState doubles as the kind of write: 1 adds a new record, 2 changes the one read with a
  // lock.
  BTRSUBIO_Write(LineKey(), kChLines, LineState, 1, st);
  if (st == 1) return;
  QEM_FTAP_Unpack();
  // The goods value takes the line's new net less the net it had, once the line is written.
  const double now = QemFtap().goodsFlag == "J" ? Val(QemFtap().netOwn) : 0;
  const double before = LineState == 2 && storedGoodsFlag_ == "J" ? storedNet_ : 0;
  if (now != before) {
    goodsValueAmount = NumText(now - before);
    short ignored = 0;
    VEK00603_AddToGoodsValue(ignored);
  }
  storedNet_ = Val(QemFtap().netOwn);
  storedGoodsFlag_ = QemFtap().goodsFlag;
  QString quantity = TxtEhat->text(), group = articleGroup, code = articleCode, identity = articleIdentity,
          sign = "+";
  short type = 1, articleChannel = kChArticles, identityChannel = kChIdentities, ignored = 0;
  DUQDLALS_UpdateStock(quantity, group, code, identity, sign, type, articleChannel, identityChannel, ignored);
  QEMXFTAI_WriteIndex(kChIndex, ignored);
  st = 0;
}

void MASTER::CmdBort_GotFocus() {
  if (Frame().focusTextLock) return;
  GOTFOCUS_ShowDeleteHint("POSITIONS");
}

void MASTER::CmdBort_Click() {
  Frame().focusTextLock = 1;
  Enable(CmdBort, false, kDisabledButton);
  QUESTION_AskDelete(TxtNmmr->text(), "POSITIONS");
  short st = 1;
  // The answer 7 keeps the line. That case and a failed delete both end at the bottom of the
  // method, with the line still open and [OK] and [TaBort] enabled again.
  if (Question().answer != 7) {
    VEK00603_DisableEntryFields();
    VEK00603_DeleteArticleLine(st);
    if (st == 0) VEK00603_RecalculateInvoiceTotals(st);
    if (st == 0) {
      LineState = 0;
      // Kept apart from st: the deletion has succeeded even when the list reports that no position
      // number is left, and then just the way back is offered.
      short full = 0;
      VEK00603_FillLineList(ListIndex, full);
      Frame().focusTextLock = 0;
      if (full == 1) {
        Enable(CmdExit, true, kLightYellow);
        FocusTo(CmdExit);
        return;
      }
      Enable(TxtNmmr, true, kField);
      FocusTo(TxtNmmr);
      return;
    }
  }
  Enable(CmdBort, true, kDelete);
  Enable(CmdKlar, true, kDone);
  Frame().focusTextLock = 0;
  FocusTo(CmdKlar);
}

// ---- Article lookup and the line record ----

void MASTER::VEK00603_LookUpArticle(short& st) {
  st = 0;
  // A company without article groups uses five blanks in the article key, so the key keeps its
  // width and the lookup works unchanged.
  if (vek::Company().articleGroupLength < 1) {
    articleGroup = QString(5, ' ');
  } else {
    VEK00603_GetArticleGroup(st);
    if (st == 1) return;
  }
  if (vek::Company().articleIdentityLength <= 0) return;
  VEK00603_GetArticle(st);
  if (st != 1) VEK00603_GetArticlePrice(st);
}

void MASTER::VEK00603_GetArticleGroup(short& st) {
  articleGroup = Fit(TxtAgrp->text().left(vek::Company().articleGroupLength), 5);
  // Read only to be shown: no lock, so another workstation choosing the same button goes on.
  BTRSUBIO_Read(Company() + articleGroup, kChGroups, 0, 1, st);
  if (st > 0) return;
  DUQ_GRPP_Unpack();
  LblGnamn->setText(Fit(DuqGrpp().name, 15).left(10));
  SetBackColor(LblGnamn, kLightYellow);
}

void MASTER::VEK00603_GetArticle(short& st) {
  articleCode = Fit(TxtAtkl->text().left(vek::Company().articleIdentityLength), 20);
  // The key is company 3, group 5 and code 20, which is why the parts are padded to full width
  // first. The article stays in its shared area for the rest of the line.
  BTRSUBIO_Read(Company() + articleGroup + articleCode, kChArticles, 0, 1, st);
  if (st > 0) return;
  DUQ_ATKL_Unpack();
  const ArticleRecord& a = DuqAtkl();
  LblAnamn->setText(Fit(a.name, 30).left(24));
  SetBackColor(LblAnamn, kLightYellow);
  LblDmkod->setText(a.decimalCode);
  LblEhkod->setText(a.unitCode);
  LblTpkod->setText(a.articleType);
  // Steers the quantity step: how many decimals are accepted and whether the point key is enabled.
  unitDecimals = a.decimalCode;
}

// An article without a price record is no error. Its amount flag becomes "N", which makes the
// amount step pass by without calculating, and st ends as 0 either way.
void MASTER::VEK00603_GetArticlePrice(short& st) {
  short found = 0;
  BTRSUBIO_Read(Company() + articleGroup + articleCode, kChPrices, 0, 0, found);
  if (found == 0) {
    DUQ_PRIS_Unpack();
    amountFlag = DuqPris().calculatedAmount;
  } else {
    DUQ_PRIS_Clear();
    amountFlag = "N";
  }
  QString perQuantity, source = "F";
  DUQKIFPA_PricePerQuantity(perQuantity, source);
  SetText(TxtPpat, perQuantity);
  st = 0;
}

// Builds the line record from three sources: the article in memory, the invoice head and the entry
// fields. For a line being changed, the fields not set here keep the values they were read with.
void MASTER::VEK00603_FillArticleLine() {
  InvoiceArticleLineRecord& l = QemFtap();
  const ArticleRecord& a = DuqAtkl();
  const InvoiceHeadRecord& h = QemFthd();
  if (l.digit348.isEmpty() || l.digit348[0] < QChar('0')) l.digit348 = "0";
  l.articleGroup = articleGroup;
  l.articleCode = articleCode;
  l.articleIdentity = articleIdentity;
  l.articleName = a.name;
  l.articleType = a.articleType;
  l.vatCode = a.vatCode;
  l.decimalCode = a.decimalCode;
  l.unitCode = a.unitCode;
  l.value281 = a.value281;
  l.value439 = a.value439;
  l.value440 = a.value440;
  l.productNumberV = a.productNumberV;
  l.itemReference = a.itemReference;
  l.itemReferenceExtra = a.itemReferenceExtra;
  l.value395 = a.value395;
  // This flag of the article decides whether the line's net is part of the invoice's goods value,
  // both when it is saved and when it is deleted.
  l.goodsFlag = a.yesNo092;
  l.calculatedAmount = amountFlag;
  l.priceSource = priceSource;
  l.vatPercent = Fit(vatRate, 5);
  l.storeCode = Fit(storeCode, 1);
  // Five blanks and up to nine characters fill the fourteen of the record, which keeps a
  // full-width price at the right-hand end where VEK00603_ShowArticleLine looks for it.
  l.currencyPrice = Fit("     " + TxtUlap->text(), 14);
  l.ownPrice = Fit("     " + TxtEgap->text(), 14);
  l.perQuantity = Fit(TxtPpat->text(), 6);
  l.discountPercent = Fit(TxtRbtt->text(), 5);
  // The amount is in the currency the form asks for and shows: the invoice's. On an invoice in
  // another currency the own net is worked out from it at the head's rate (QEMSPTKF), as for
  // a priced line; a priced line's nets both come from its price.
  const bool foreign = h.currencyCode != SysFrtg().currencyCountry;
  l.netOwn = foreign ? QString(14, ' ') : Fit(TxtBlpp->text(), 14);
  // Pushed to the right in nine characters: "12.5" is stored with five blanks in front.
  l.quantity = TxtEhat->text().trimmed().rightJustified(9);
  l.field451 = QString(4, ' ');
  l.netCurrency = foreign ? Fit(TxtBlpp->text(), 14) : QString(14, ' ');
  // Set for a new line only, so a line opened from the list keeps the kind and the marks it was
  // created with. An "N" in fromSpecification tells it apart from lines built from the
  // specification.
  if (LineState == 1) {
    l.lineKind = LineType;
    for (QString* flag : {&l.flag349, &l.flag350, &l.flag351, &l.flag364, &l.kindMark, &l.flag387, &l.flag388,
                          &l.flag389, &l.flag424, &l.fromSpecification, &l.flag469, &l.flag470})
      *flag = "N";
  }
  // The booking values of the line's own article, or of its identity when the article keeps them.
  l.booking1 = a.value183;
  l.booking2 = a.value188;
  l.booking3 = a.value193;
  // The article's values are already in place, so an identity record that is missing leaves them
  // standing and is not an error.
  if (Val(a.identityLength) != 0 && !articleIdentity.trimmed().isEmpty()) {
    short found = 0;
    BTRSUBIO_Read(Company() + articleGroup + articleCode + articleIdentity, kChIdentities, 0, 0, found);
    if (found == 0) {
      DUQ_AVID_Unpack();
      l.booking1 = DuqAvid().value183;
      l.booking2 = DuqAvid().value188;
      l.booking3 = DuqAvid().value193;
    }
  }
  // Comes after the block for new lines and replaces the "N" given there, so the mark follows the
  // article's type on a changed line too.
  l.kindMark = a.articleType == "U" || a.articleType == "F" ? "N" : "*";
  l.currencyCode = h.currencyCode;
  l.exchangeRate = h.exchangeRate;
  l.currencyName = h.currencyName;
  l.userSignature = LinkArea().userSignature;
  l.changeDate = Frame().dateDigits;
}

// Leaves for another program: the hand-over area is filled, the files are closed and the program
// started, in that order, so the next program finds the files free. The invoice number is padded
// to 60 characters to wipe out the old parameter.
void MASTER::HandOver(const QString& program, const QString* returnTo) {
  LinkAreaRecord& r = LinkArea();
  r.parameter = Fit(invoiceNumber, 60);
  r.extraParameter = specNumber;
  r.programToStart = program;
  r.systemCode = "VEK";
  // Without a name to return to, the value received at the start is left as it was.
  if (returnTo) r.returnToProgram = Fit(*returnTo, 8);
  BTRWRARD_CloseAll();
  short st = 0;
  PROGLOAD_StartProgram(st);
  AUTOLOAD_EndAfterStart(st);
}

void MASTER::CmdProg_Click() {
  VEK00603_DisableButtons();
  Frame().focusTextLock = 1;
  // The print program gets a return name, so it knows where to go when it is done.
  HandOver(names_.printProgram, &names_.returnProgram);
}

void MASTER::CmdProg_GotFocus() {
  if (Frame().focusTextLock) return;
  Frame().savedStatusText = U("Tryck [UTSKRIFT] för UTSKRIFT av FAKTURA-uppgifter!");
  GOTFOCUS_ApplyHint();
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock) return;
  GOTFOCUS_ShowReturnHint("SELEKTERA");
}

// Also the way out when Form_Load fails. The lock is turned on first, so that focus changes while
// the form closes do not start an entry step.
void MASTER::CmdExit_Click() {
  Enable(CmdExit, false, kDisabledButton);
  Frame().focusTextLock = 1;
  HandOver(names_.backProgram, nullptr);
}

}  // namespace vek::VEK00603
