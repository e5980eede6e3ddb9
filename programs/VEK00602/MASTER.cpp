/*
 * Shows an invoice head with a preview of its delivery specification and, on [OK], clears the
 * invoice's body and builds it again from that specification. One class serves the customer and
 * the contract program, with side_ deciding which files, fields and prices apply. Form_Load opens
 * the files, reads the head and everything hanging on it and brings the totals up to date;
 * CmdKlar_Click deletes, rebuilds, totals and checks in that order. Records travel through shared
 * areas such as QemFthd(), QemLspd() and QemFtpd(), so a step works on what the previous read or
 * fill left there. pass_ carries the package being invoiced and rebuild_ what a rebuild keeps
 * between packages.
 */
#include "programs/VEK00602/MASTER.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <algorithm>
#include <map>
#include <utility>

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
#include "frame/TESTCKOD.h"
#include "platform/Clock.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "platform/recordmanager/Status.h"
#include "records/DUQ/DUQDLALS.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"
#include "records/QEM/QEMKFBPB.h"
#include "records/QEM/QEMNFTSP.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEMXFTAI.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_BFPD.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/SYS/SYSOREVP.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_BTVK.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/ContractInvoicePositions.h"
#include "shared/ContractPricing.h"
#include "shared/PROCENTS.h"
#include "shared/QEMBVVBP.h"
#include "shared/QEMSBFVV.h"
#include "shared/QEMSHTFT.h"
#include "shared/TouchForm.h"
#include "shared/WUTLPSXL.h"
#include "shared/WUTTEHAT.h"
#include "shared/YAFFPRIS.h"
#include "shared/YAFPREHK.h"

namespace vek::VEK00602 {

namespace {

using touch::SetStatus;

// The colours hold blue in the highest byte and red in the lowest: 0xC0C0FF has its full value in
// the red byte and is therefore a light red, not a light blue.
constexpr quint32 kGreen = 0xC0FFC0;
constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kCyan = 0xEBEDCD;

QString U(const char* text) { return QString::fromUtf8(text); }

// Positions and widths are in twips, the height is fixed at 330. Captions pass nullptr as name; a
// field must get its name here, because the contract procedures find labels by object name through
// the show callback set in VEK00702_OpenFiles.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  l->setFont(QFont("Arial", 10, QFont::Bold));
  SetTwipsGeometry(l, left, top, width, 330);
  return l;
}

// The filled background makes the field paint its own colour instead of letting the form show
// through, which the coloured fields such as LblRader and LblPfkod depend on.
QLabel* MakeField(QWidget* parent, const char* name, int left, int top, int width) {
  QLabel* l = MakeLabel(parent, name, QString(), left, top, width);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setAutoFillBackground(true);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(QFont("Calibri", 14, QFont::Bold));
  SetTwipsGeometry(b, left, top, 1700, 660);
  return b;
}

void SetButton(QPushButton* b, bool enabled, quint32 colour) {
  b->setEnabled(enabled);
  SetBackColor(b, colour);
}

// The number formatter edits a text in place and takes its settings as variables, so the value
// goes through NumText first and the result is read back from the same text.
QString Format(double value, short integerDigits, int decimals) {
  QString text = NumText(value);
  short digits = integerDigits;
  short signCode = 0;
  SPARHTDM_FormatNumber(text, digits, decimals, signCode);
  return text;
}

QString Amount(double value) { return Format(value, 11, 2); }

QString Formatted(const QString& value, short integerDigits, short signCode) {
  QString text = value;
  SPARHTDM_FormatNumber(text, integerDigits, 2, signCode);
  return text;
}

QString Today() { return Now().toString("yyyyMMdd"); }

// Blanks in a fixed-width key become middle dots so that a message shows where they stand: the key
// "AB F12" is shown as "AB·F12". The key is taken by value, so the caller's own keeps its blanks.
QString Dotted(QString key) { return key.replace(QChar(' '), QChar(0xB7)); }

// As WUTTEHAT_FormatQuantity gives it (8 places, the unit's decimals; an unknown unit reported
// and the quantity left as it is), without a turn of the window's events for every quantity.
void FormatQuantity(const QString& unit, QString& quantity) {
  short decimals = 0;
  short status = 0;
  WUTTEHAT_UnitDecimals(unit, decimals, status);
  if (status != 0) return;
  // The decimal point takes one of the 8 places: a unit with 3 decimals leaves 8 - 3 - 1 = 4
  // integer digits, a unit without decimals has no point and keeps 8.
  short integerDigits = decimals > 0 ? short(8 - decimals - 1) : 8;
  short signCode = 0;
  SPARHTDM_FormatNumber(quantity, integerDigits, decimals, signCode);
}

// A code other than F and H falls through to the M channel. VEK00602_ReadPackage therefore tests
// the code itself first, so that an unknown store is reported instead of being looked up among the
// M packages.
short PackageChannel(const QString& store) {
  if (store == "F") return kPackageStoreFChannel;
  if (store == "H") return kPackageStoreHChannel;
  return kPackageStoreMChannel;
}

// Must choose the same store as PackageChannel for the same code: a record read through that
// channel is unpacked and fetched with the operations chosen here.
PackageStore StoreOf(const QString& store) {
  if (store == "F") return kStoreF;
  if (store == "H") return kStoreH;
  return kStoreM;
}

}  // namespace

// A name other than VEK00702 gives the customer side, so there is no third, undefined state. The
// names set here are the programs that StartProgram and CmdExit_Click hand over to.
Side SideOf(const QString& programName) {
  Side s;
  s.contract = programName == "VEK00702";
  s.programName = s.contract ? "VEK00702" : "VEK00602";
  s.backProgram = s.contract ? "VEK00701" : "VEK00601";
  s.articlesProgram = s.contract ? "VEK00703" : "VEK00603";
  s.printProgram = s.contract ? "VEK00704" : "VEK00604";
  s.printReturnTo = s.contract ? "VEK00700" : "VEK00600";
  s.printKeepsLineFour = s.contract;
  return s;
}

Side BuildSide() { return SideOf(VEK_PROGRAM); }

// LblPonmr and LblRader are created on the customer side and LblKtnmr on the contract side. Code
// shared by both sides has to choose by side_.contract or test the pointer before it touches one
// of them.
MASTER::MASTER(const Side& side) : MainForm(side.programName, 11865, 8400), side_(side) {
  RubText = MakeLabel(this, "RubText", U(" Registrera KundFaktura!"), 120, 60, 7000);
  RubText->setFont(QFont("Arial", 18, QFont::Bold));
  // MakeLabel has already placed the heading with a height of 330 twips; 18 points are 360 twips,
  // so the geometry is set again with 450.
  SetTwipsGeometry(RubText, 120, 60, 7000, 450);
  CmdInfo = new QPushButton("!", this);
  CmdInfo->setObjectName("CmdInfo");
  SetTwipsGeometry(CmdInfo, 11000, 60, 600, 450);

  MakeLabel(this, nullptr, U("Företag:"), 120, 600, 1000);
  LblFtgid = MakeField(this, "LblFtgid", 1150, 600, 600);
  LblFnamn = MakeField(this, "LblFnamn", 1800, 600, 4000);
  MakeLabel(this, nullptr, "Landskod:", 6000, 600, 1100);
  LblKoden = MakeField(this, "LblKoden", 7100, 600, 500);
  MakeLabel(this, nullptr, "Kundgrupp:", 7800, 600, 1300);
  LblGrupp = MakeField(this, "LblGrupp", 9100, 600, 600);
  MakeLabel(this, nullptr, "Kund:", 120, 1000, 1000);
  LblIdent = MakeField(this, "LblIdent", 1150, 1000, 2400);
  MakeLabel(this, nullptr, "Namn:", 3700, 1000, 800);
  LblKnamn = MakeField(this, "LblKnamn", 4500, 1000, 4500);

  MakeLabel(this, nullptr, "Faktura:", 120, 1400, 1000);
  LblFtnmr = MakeField(this, "LblFtnmr", 1150, 1400, 900);
  LblDatum = MakeField(this, "LblDatum", 2100, 1400, 1200);
  MakeLabel(this, nullptr, "Specifikation:", 3500, 1400, 1500);
  LblLsnmr = MakeField(this, "LblLsnmr", 5000, 1400, 900);
  if (side_.contract) {
    MakeLabel(this, nullptr, "Kontrakt:", 6100, 1400, 1000);
    LblKtnmr = MakeField(this, "LblKtnmr", 7100, 1400, 900);
  } else {
    MakeLabel(this, nullptr, "Order:", 6100, 1400, 800);
    LblPonmr = MakeField(this, "LblPonmr", 6900, 1400, 900);
  }
  MakeLabel(this, nullptr, U("Språk:"), 8000, 1400, 800);
  LblSpkod = MakeField(this, "LblSpkod", 8800, 1400, 400);

  MakeLabel(this, nullptr, "Valutakurs:", 120, 1800, 1300);
  LblKurs = MakeField(this, "LblKurs", 1450, 1800, 1100);
  LblVkod = MakeField(this, "LblVkod", 2600, 1800, 630);
  MakeLabel(this, nullptr, "Skatt:", 3400, 1800, 700);
  LblSkod = MakeField(this, "LblSkod", 4100, 1800, 350);
  LblSats = MakeField(this, "LblSats", 4500, 1800, 700);
  MakeLabel(this, nullptr, "%", 5250, 1800, 200);
  MakeLabel(this, nullptr, "Fraktpris  :", 5600, 1800, 1300);
  // The arrays are used from index 1, as in the names LblFpris_1 to LblFpris_3. The step is 1000
  // twips with the field 200 to the right of its digit: for i = 2 the digit stands at 7900 and the
  // field at 8100.
  for (int i = 1; i <= 3; ++i) {
    MakeLabel(this, nullptr, QString::number(i), 6900 + (i - 1) * 1000, 1800, 200);
    LblFpris[i] = MakeField(this, QString("LblFpris_%1").arg(i).toLatin1().constData(), 7100 + (i - 1) * 1000, 1800,
                            700);
  }

  MakeLabel(this, nullptr, "Varubelopp:", 120, 2300, 1500);
  // Three of the four amounts stand in one row, at 1650, 3550 and 5450. Index 4 is created below
  // them on its own, as it holds the FAS amount.
  for (int i = 1; i <= 3; ++i)
    LblBlpp[i] = MakeField(this, QString("LblBlpp_%1").arg(i).toLatin1().constData(), 1650 + (i - 1) * 1900, 2300,
                           1800);
  MakeLabel(this, nullptr, "FAS-belopp:", 120, 2700, 1500);
  LblBlpp[4] = MakeField(this, "LblBlpp_4", 1650, 2700, 1800);
  MakeLabel(this, nullptr, "Stuageavdrag:", 3600, 2700, 1500);
  LblNetto = MakeField(this, "LblNetto", 5150, 2700, 1800);
  if (!side_.contract) {
    MakeLabel(this, nullptr, "Detaljrader:", 7100, 2700, 1400);
    LblRader = MakeField(this, "LblRader", 8500, 2700, 400);
  }
  MakeLabel(this, nullptr, "Totalt nettobelopp:", 120, 3100, 2100);
  LblTotal = MakeField(this, "LblTotal", 2250, 3100, 1800);
  MakeLabel(this, nullptr, "Skattebelopp:", 4200, 3100, 1500);
  LblSkatt = MakeField(this, "LblSkatt", 5750, 3100, 1800);
  MakeLabel(this, nullptr, "Volym:", 120, 3500, 800);
  LblVolym[1] = MakeField(this, "LblVolym_1", 1150, 3500, 1100);
  LblVolym[2] = MakeField(this, "LblVolym_2", 2300, 3500, 1100);
  MakeLabel(this, nullptr, "m3", 3450, 3500, 400);

  MakeLabel(this, nullptr, "Enhetskod:", 120, 3900, 1200);
  LblEhkod = MakeField(this, "LblEhkod", 1350, 3900, 400);
  LblAtenh = MakeField(this, "LblAtenh", 1800, 3900, 700);
  MakeLabel(this, nullptr, U("Försäljningspris:"), 2700, 3900, 1900);
  LblFpkod = MakeField(this, "LblFpkod", 4600, 3900, 400);
  MakeLabel(this, nullptr, "Priskod:", 5200, 3900, 1000);
  LblPskod = MakeField(this, "LblPskod", 6200, 3900, 400);
  LblPsenh = MakeField(this, "LblPsenh", 6650, 3900, 700);
  MakeLabel(this, nullptr, "Villkor:", 7500, 3900, 900);
  LblBvkod = MakeField(this, "LblBvkod", 8400, 3900, 500);
  MakeLabel(this, nullptr, "PEFC/FSC-kod:", 9000, 3900, 1500);
  LblPfkod = MakeField(this, "LblPfkod", 10500, 3900, 400);

  LblIndex = MakeField(this, "LblIndex", 9300, 3100, 700);
  LblAntal = MakeField(this, "LblAntal", 10050, 3100, 700);
  LblTrans = MakeField(this, "LblTrans", 10800, 3100, 720);
  LblBokat = MakeField(this, "LblBokat", 9300, 3500, 700);
  // Kept out of sight, but it still receives the number of account records at the end of the
  // contract side's start.
  LblBokat->hide();

  Frame1 = new QGroupBox("Notera", this);
  Frame1->setObjectName("Frame1");
  SetTwipsGeometry(Frame1, 120, 4400, 11500, 1300);
  MakeLabel(Frame1, nullptr,
            U("Kontrollera om FraktPris gäller och om registrering skall utföras så tryck på ArtiklarKnappen!"),
            120, 350, 11200);
  MakeLabel(Frame1, nullptr,
            U("Tryck på KontrollKnappen om FakturaUppgifter önskas visas annars tryck UtskriftKnappen!"), 120, 750,
            11200);

  CmdKlar = MakeButton(this, "CmdKlar", "OK", 120, 6000);
  CmdKoll = MakeButton(this, "CmdKoll", "Kontroll", 1950, 6000);
  CmdProg = MakeButton(this, "CmdProg", "Artiklar", 3780, 6000);
  CmdNext = MakeButton(this, "CmdNext", "Utskrift", 5610, 6000);
  CmdExit->setText(U("ÅTER"));
  SetTwipsGeometry(CmdExit, 7440, 6000, 1700, 660);

  connect(CmdKoll, &QPushButton::clicked, this, [this] { CmdKoll_Click(); });
  connect(CmdProg, &QPushButton::clicked, this, [this] { CmdProg_Click(); });
  connect(CmdNext, &QPushButton::clicked, this, [this] { CmdNext_Click(); });
  connect(CmdKlar, &QPushButton::clicked, this, [this] { CmdKlar_Click(); });
  // Focus is part of the control flow here, not just of the status text: the handlers for CmdKlar
  // and CmdNext also open buttons that VEK00602_DisableButtons closed.
  OnGotFocus(CmdExit, [this] { CmdExit_GotFocus(); });
  OnGotFocus(CmdKlar, [this] { CmdKlar_GotFocus(); });
  OnGotFocus(CmdKoll, [this] { CmdKoll_GotFocus(); });
  OnGotFocus(CmdProg, [this] { CmdProg_GotFocus(); });
  OnGotFocus(CmdNext, [this] { CmdNext_GotFocus(); });
}

// Company "ABC" and invoice 000123 give "ABCF000123", ten characters. It is the whole key of the
// head and at the same time the prefix of the invoice's positions, spec-sum lines and article
// lines, which the walks compare against to see where the invoice ends. SpecPrefix is built alike
// with "S" and does the same for the specification.
QString MASTER::InvoiceKey() const { return Fit(LinkArea().companyCode, 3) + "F" + invoiceNumber_; }
QString MASTER::SpecPrefix() const { return Fit(LinkArea().companyCode, 3) + "S" + specNumber_; }

// The package of the current specification position; a position without a package company
// names a package of the running company.
QString MASTER::PackageKeyOf() const {
  const DeliverySpecPositionRecord& p = QemLspd();
  QString packageCompany = p.packageCompany;
  if (IsBlank(packageCompany)) packageCompany = Fit(LinkArea().companyCode, 3);
  // Thirteen characters: company 3, number 6, suffix 4. The customer package key in
  // VEK00602_RebuildInvoicePositions has suffix and number the other way round, so the two can't
  // be exchanged.
  return Fit(packageCompany, 3) + Fit(p.packageNumber, 6) + Fit(p.packageSuffix, 4);
}

// What one rebuild pass reads once and keeps: the date it writes, the specification sums and
// execution codes found (a key not found is read again, so its message comes each time), the
// spec-sum lines as last written, and when the form was last brought up to date.
struct MASTER::RebuildPass {
  QString today;
  std::map<QString, DeliverySpecSumRecord> specSums;
  std::map<QString, ExecutionCodeRecord> executions;
  std::map<QString, InvoiceSpecSumRecord> lines;
  QElapsedTimer shown;
};

// Defined here, after RebuildPass is complete: destroying the owned pass needs the full type,
// which a place that sees just its forward declaration does not have.
MASTER::~MASTER() = default;

// Each step runs only if the ones before gave status 0, and a failure leaves through
// CmdExit_Click. The order is fixed by the data: the invoice head supplies the specification and
// order numbers, the contract head says whether there is a call-off head to read, and the previews
// need the specification number.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  VEK00602_DisableButtons();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) {
    if (side_.contract) VEK00702_OpenFiles(status);
    else VEK00602_OpenFiles(status);
  }
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status != 0) return CmdExit_Click();
  // Kept at its full 60 characters because StartProgram passes it on as extraParameter; the
  // invoice number is cut from its first six characters.
  receivedParameter_ = Fit(LinkArea().parameter, 60);
  invoiceNumber_ = Cut(receivedParameter_, 1, 6);
  LblFtnmr->setText(invoiceNumber_);
  QString tableIdentity;
  WUTLFTAB_ReadLengthTable(kLengthTableChannel, tableIdentity, status);
  if (status == 0) {
    if (side_.contract) VEK00702_ReadInvoiceHead(status);
    else VEK00602_ReadInvoiceHead(status);
  }
  // The contract side has not read the specification head until now. The rebuild relies on the
  // record this leaves in QemLshd(), for its delivery flag and its exchange rate.
  if (status == 0) VEK00602_ReadSpecHead(status);
  if (status == 0 && side_.contract) VEK00702_ReadContractHead(status);
  if (status == 0 && side_.contract) VEK00702_ReadCallOffHead(status);
  // The totals are brought up to date at every start, before anything is pressed.
  if (status == 0) VEK00602_TotalInvoiceHead(status);
  if (status != 0) return CmdExit_Click();

  int count = 0;
  if (side_.contract) {
    // Written back at every start, also when the user leaves without [OK]; the goods value
    // and the article preview follow a complete pass.
    VEK00702_UpdateSpecPositions(count);
    LblBokat->setText(QString::number(QEMSBFVV_AccountRecordCount()));
  } else {
    // The packages come first: VEK00602_PreviewSpecSums shows the packageVolume_ summed by this
    // walk.
    VEK00602_PreviewPackages(count);
    VEK00602_PreviewSpecSums(count);
    VEK00602_PreviewArticleLines(count);
  }

  SetButton(CmdKlar, true, kGreen);
  // Cleared before the focus is set. With the lock still at 1, CmdKlar_GotFocus would return at
  // once, giving no hint and leaving [ÅTER] closed.
  Frame().focusTextLock = 0;
  activateWindow();
  AUTOMORE_DoEvents();
  CmdKlar->setFocus();
}

// A channel has to be listed here before a method of the customer side reads through it. The table
// is static because the pairs are fixed; a failure of the opening comes back in status and ends
// the start.
void MASTER::VEK00602_OpenFiles(short& status) {
  static const ChannelFile files[] = {
      {kCompanyChannel, SYS_FRTG_Open},
      {kLengthTableChannel, WUT_LFID_Open},
      {kShippingCodeChannel, MOF_DATA_Open},
      {kInvoiceHeadChannel, QEM_FTHD_Open},
      {kCustomerChannel, YAF_KUND_Open},
      {kSpecHeadChannel, QEM_LSHD_Open},
      {kCustomerExtraChannel, YAF_XTRA_Open},
      {kInvoicePositionChannel, QEM_FTPD_Open},
      {kInvoiceSpecSumChannel, QEM_FTSP_Open},
      {kInvoiceArticleLineChannel, QEM_FTAP_Open},
      {kInvoiceArticleIndexChannel, QEM_FTAI_Open},
      {kPaymentTermsChannel, YAF_BTVK_Open},
      {kSpecPositionChannel, QEM_LSPD_Open},
      {kSpecArticleChannel, QEM_LSAP_Open},
      {kSpecSumChannel, QEM_LSSP_Open},
      {kCustomerPackageChannel, QEM_KIPN_Open},
      {kPackageStoreMChannel, WUT_PSML_Open},
      {kPackageStoreFChannel, WUT_PSFL_Open},
      {kPackageStoreHChannel, WUT_PSHL_Open},
      {kArticleChannel, DUQ_ATKL_Open},
      {kArticleIdentityChannel, DUQ_AVID_Open},
      {kContractBookingChannel, QEM_BFPD_Open},
      {kInvoiceFreeTextChannel, QEM_FKFT_Open},
      {kExecutionCodeChannel, WUT_UFKD_Open},
  };
  OpenChannels(files, status);
}

void MASTER::VEK00702_OpenFiles(short& status) {
  // YAF_XTRA and QEM_LSSP are opened on kContractCustomerExtraChannel and kContractSpecSumChannel
  // here, while kCustomerExtraChannel, kSpecSumChannel and kCustomerPackageChannel are not in this
  // table. A method used by both sides must pick the channel by side_, as VEK00602_ReadInvoiceHead
  // does.
  static const ChannelFile files[] = {
      {kCompanyChannel, SYS_FRTG_Open},
      {kLengthTableChannel, WUT_LFID_Open},
      {kShippingCodeChannel, MOF_DATA_Open},
      {kInvoiceHeadChannel, QEM_FTHD_Open},
      {kCustomerChannel, YAF_KUND_Open},
      {kSpecHeadChannel, QEM_LSHD_Open},
      {kContractHeadChannel, QEM_KTHD_Open},
      {kCallOffHeadChannel, QEM_ARHD_Open},
      {kContractCustomerExtraChannel, YAF_XTRA_Open},
      {kInvoicePositionChannel, QEM_FTPD_Open},
      {kInvoiceSpecSumChannel, QEM_FTSP_Open},
      {kInvoiceArticleLineChannel, QEM_FTAP_Open},
      {kInvoiceArticleIndexChannel, QEM_FTAI_Open},
      {kPaymentTermsChannel, YAF_BTVK_Open},
      {kSpecPositionChannel, QEM_LSPD_Open},
      {kSpecArticleChannel, QEM_LSAP_Open},
      {kContractPositionChannel, QEM_KTPD_Open},
      {kCallOffPositionChannel, QEM_ARPD_Open},
      {kContractSpecSumChannel, QEM_LSSP_Open},
      {kPackageStoreMChannel, WUT_PSML_Open},
      {kPackageStoreFChannel, WUT_PSFL_Open},
      {kPackageStoreHChannel, WUT_PSHL_Open},
      {kArticleChannel, DUQ_ATKL_Open},
      {kArticleIdentityChannel, DUQ_AVID_Open},
      {kContractBookingChannel, QEM_BFPD_Open},
      {kInvoiceFreeTextChannel, QEM_FKFT_Open},
      {kExecutionCodeChannel, WUT_UFKD_Open},
  };
  OpenChannels(files, status);
  // The shared contract state gets its channel numbers after the files have opened, so the
  // contract procedures are not pointed at channels whose opening failed.
  if (status != 0) return;
  // The contract side's procedures work on these channels; labels are reached by name.
  ContractInvoiceState& c = ContractInvoice();
  c.contractPositionChannel = kContractPositionChannel;
  c.callOffPositionChannel = kCallOffPositionChannel;
  c.specPositionChannel = kSpecPositionChannel;
  c.invoicePositionChannel = kInvoicePositionChannel;
  c.packageStoreMChannel = kPackageStoreMChannel;
  c.packageStoreFChannel = kPackageStoreFChannel;
  c.packageStoreHChannel = kPackageStoreHChannel;
  c.specSumChannel = kContractSpecSumChannel;
  c.accountChannel = kContractBookingChannel;
  c.executionCodeChannel = kExecutionCodeChannel;
  c.specArticleChannel = kSpecArticleChannel;
  c.articleChannel = kArticleChannel;
  c.articleIdentityChannel = kArticleIdentityChannel;
  // The callback holds this form's pointer and may be called only while the form exists. A name
  // without a matching label is passed over silently, so a control missing on this form does no
  // harm but shows nothing either.
  c.show = [this](const QString& control, const QString& text) {
    if (auto* label = findChild<QLabel*>(control)) label->setText(text);
  };
}

// [ÅTER] is closed together with the others; it opens again when CmdKlar or CmdNext receives the
// focus with focusTextLock cleared.
void MASTER::VEK00602_DisableButtons() {
  for (QPushButton* b : {CmdKlar, CmdKoll, CmdProg, CmdNext, CmdExit}) SetButton(b, false, color::kGrey);
}

// status stays 1 until the last line, so each early return counts as a failure. specNumber_ and
// orderNumber_ have to be set before VEK00602_ShowHeadCodes and SpecPrefix are used, because the
// specification head is read with them.
void MASTER::VEK00602_ReadInvoiceHead(short& status) {
  status = 1;
  short result = 1;
  // The third argument 0 reads without a lock, and the 1 after it lets a failed read show its own
  // message. Reads where a missing record is normal pass 0 there.
  BTRSUBIO_Read(InvoiceKey(), kInvoiceHeadChannel, 0, 1, result);
  if (result != 0) return;
  QEM_FTHD_Unpack();
  specNumber_ = QemFthd().specNumber;
  orderNumber_ = QemFthd().orderNumber;
  VEK00602_ShowHeadCodes();
  const InvoiceHeadRecord& h = QemFthd();
  QString date;
  AUTOMORE_FormatDate(h.invoiceDate, date);
  LblDatum->setText(date);
  LblLsnmr->setText(specNumber_);
  (side_.contract ? LblKtnmr : LblPonmr)->setText(orderNumber_);
  LblSkod->setText(h.taxCode);
  LblSats->setText(h.taxRate);
  VEK00602_ReadCurrencyRate(h.currencyCode, result);
  if (result != 0) return;
  // VEK00602_ReadCurrencyRate has just shown the rate from the currency table and kept it in
  // workingRate_. The display goes back to the rate stored in the head, while workingRate_ stays
  // the table's: that is the one written to the rebuilt lines and compared with the head's rate.
  LblKurs->setText(QemFthd().exchangeRate);
  LblVkod->setText(QemFthd().currencyName);

  QString country = QemFthd().countryCode;
  QString group = QemFthd().customerGroup;
  QString identity = QemFthd().customerIdentity;
  LblKoden->setText(country);
  LblGrupp->setText(group);
  LblIdent->setText(identity);
  YAFLKIXP_ReadCustomerAndExtra(kCustomerChannel,
                                side_.contract ? kContractCustomerExtraChannel : kCustomerExtraChannel, country,
                                group, identity, result);
  if (result != 0) return;
  const CustomerRecord& customer = YafKund();
  if (LblRader) {
    LblRader->setText(customer.specByLength);
    SetBackColor(LblRader, customer.specByLength == "J" ? kGreen : kLightRed);
  }
  LblKnamn->setText(customer.name);
  QString unitText, priceUnitText, unitCode, priceUnitCode;
  YAFPREHK_UnitCodes(unitText, priceUnitText, unitCode, priceUnitCode);
  YAFPREHK_ShowUnitCodes(unitText, priceUnitText, unitCode, priceUnitCode);
  // Kept for the whole run: on the customer side package quantities are worked out in this unit.
  priceUnitText_ = priceUnitText;
  languageCode_ = customer.languageCode;
  // The contract side shows the head's language and reads the specification head later.
  if (!side_.contract) {
    // Replaces the head's language, which VEK00602_ShowHeadCodes put in the field, with the
    // customer's.
    LblSpkod->setText(languageCode_);
    BTRSUBIO_Read(SpecPrefix(), kSpecHeadChannel, 0, 1, result);
    if (result != 0) return;
    QEM_LSHD_Unpack();
  }
  YAFFPRIS_ShowFreightPrices();
  VEK00602_ShowHeadAmounts();
  status = 0;
}

// Hands the numbers from the head to the shared contract state. The call-off number set here is
// part of the key in VEK00702_ReadCallOffHead, so this has to run before it. On this side
// orderNumber_ is the contract number.
void MASTER::VEK00702_ReadInvoiceHead(short& status) {
  VEK00602_ReadInvoiceHead(status);
  if (status != 0) return;
  ContractInvoiceState& c = ContractInvoice();
  c.companyCode = Fit(LinkArea().companyCode, 3);
  c.invoiceNumber = invoiceNumber_;
  c.specNumber = specNumber_;
  c.contractNumber = orderNumber_;
  c.callOffNumber = QemFthd().callOffNumber;
}

// The "K" in fourth place separates contract heads from the "A" of call-offs: company "ABC" and
// contract 000012 give "ABCK000012".
void MASTER::VEK00702_ReadContractHead(short& status) {
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + "K" + Fit(orderNumber_, 6), kContractHeadChannel, 0, 1, status);
  if (status == 0) QEM_KTHD_Unpack();
}

void MASTER::VEK00702_ReadCallOffHead(short& status) {
  status = 0;
  // A contract with "N" has no call-off head: nothing is read and the status stays 0. This needs
  // QemKthd() filled by VEK00702_ReadContractHead first. The same test later decides whether limit
  // and discount come from the call-off or the contract position.
  if (QemKthd().callOffFlag == "N") return;
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + "A" + Fit(orderNumber_, 6) + Fit(ContractInvoice().callOffNumber, 3),
                kCallOffHeadChannel, 0, 1, status);
  if (status == 0) QEM_ARHD_Unpack();
}

void MASTER::VEK00602_ShowHeadCodes() {
  const InvoiceHeadRecord& h = QemFthd();
  QString code = h.certificationCode;
  // A head stored without its code shows the specification's; nothing is written from it.
  if (IsBlank(Cut(h.image, 986, 1))) {
    short result = 1;
    // Read without a message: if the specification head is not there, the head's own code is shown
    // and the start goes on.
    BTRSUBIO_Read(SpecPrefix(), kSpecHeadChannel, 0, 0, result);
    if (result == 0) {
      QEM_LSHD_Unpack();
      code = QemLshd().certification;
    }
  }
  LblPfkod->setText(code);
  short status = 0;
  // The check leaves its colours in Frame(), where a later call may replace them, so they are
  // fetched directly afterwards. Its status is not used: the colours carry the outcome, and a code
  // that is not accepted does not stop the start.
  TESTCKOD_CheckCode(code, status);
  SetForeColor(LblPfkod, Frame().answerForeColor);
  SetBackColor(LblPfkod, Frame().answerBackColor);
  LblSpkod->setText(h.languageCode);
  LblBvkod->setText(h.paymentTermsCode);
}

// On success three things change together: the currency name shown, the rate shown and
// workingRate_. On failure the old values stay, the user is told which code to register, and
// status is 1 whatever the read returned.
void MASTER::VEK00602_ReadCurrencyRate(const QString& currencyCode, short& status) {
  READMOFS_ReadCode(kShippingCodeChannel, "VK", currencyCode, status);
  if (status != 0) {
    // Padded to two characters with blanks turned into dots, so a blank code appears as "··"
    // instead of an invisible gap at the end of the message.
    QString shown = Fit(currencyCode, 2);
    shown.replace(QChar(' '), QChar(0xB7));
    const FrameState& f = Frame();
    AUTOMORE_ShowMessage(U("Ändra FAKTURA-nummer '") + invoiceNumber_ + U("' med ANNAN gällande VALUTA-kod!") +
                             f.paragraphBreak + U("Eller REGISTRERA visad KOD via MOF-V01 programmet!") +
                             f.paragraphBreak + "VALUTA-kod: " + shown,
                         2);
    status = 1;
    return;
  }
  LblVkod->setText(MofData().currencyCode);
  // The rate is kept as seven characters of text, the form in which it is later written to the
  // lines, and is turned into a number where it is calculated with.
  workingRate_ = Fit(MofData().value, 7);
  LblKurs->setText(workingRate_);
}

void MASTER::VEK00602_ReadSpecHead(short& status) {
  BTRSUBIO_Read(SpecPrefix(), kSpecHeadChannel, 0, 1, status);
  if (status == 0) QEM_LSHD_Unpack();
}

// Totals are computed afresh and not adjusted: they are cleared, the spec-sum lines and then the
// article lines are added, and the result is rounded and written. Running it twice without changes
// to the lines therefore gives the same head, which allows a call at start and another after the
// rebuild.
void MASTER::VEK00602_TotalInvoiceHead(short& status) {
  const QString headKey = InvoiceKey();
  // The head is read with a lock that lasts over both walks, so nobody changes it between reading
  // and writing. The failures between here and the packing go through fail(), which gives the lock
  // back.
  BTRSUBIO_Read(headKey, kInvoiceHeadChannel, 2, 1, status);
  if (status != 0) return;
  QEM_FTHD_Unpack();
  auto fail = [&] {
    // Nothing written: the head is released for the next try.
    short released = 0;
    BTRSUBIO_Unlock(headKey, kInvoiceHeadChannel, released);
    status = 1;
  };
  QEMSHTFT_ClearTotals(status);
  if (status != 0) return fail();
  int lines = 0;
  // The start key is the ten characters of the head plus 28 blanks. Blanks sort before digits and
  // letters, so the first step forward lands on the invoice's first spec-sum line.
  QString key = headKey + QString(28, QChar(' '));
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kInvoiceSpecSumChannel, 1, result);
    if (result != 0) break;
    key = CallBlock().key;
    // The file holds the lines of other invoices after this one's; the first key with another
    // prefix ends the walk. The key found is also the starting point of the next step.
    if (!key.startsWith(headKey)) break;
    QEM_FTSP_Unpack();
    QEMSHTFT_AddSpecSum(status);
    if (status != 0) return fail();
    LblTrans->setText(QString::number(++lines));
  }
  // Placed between the two walks, when the totals hold the spec-sum lines and no article lines
  // yet. Moving it below the second walk would let the article amounts into the value it limits.
  QEMBVVBP_LimitGoodsValue();
  key = headKey + QString(8, QChar(' '));
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kInvoiceArticleLineChannel, 1, result);
    if (result != 0) break;
    key = CallBlock().key;
    if (!key.startsWith(headKey)) break;
    QEM_FTAP_Unpack();
    QEMSHTFT_AddArticleLine(status);
    if (status != 0) return fail();
  }
  // The flag and name of the currency are fetched again, so the written head follows the currency
  // table as it is now. A currency no longer registered leaves the stored head unchanged.
  READMOFS_ReadCode(kShippingCodeChannel, "VK", QemFthd().currencyCode, status);
  if (status != 0) return fail();
  QemFthd().currencyFlag = MofData().invoiceCode;
  QemFthd().currencyName = MofData().currencyCode;
  QEMSHTFT_RoundTotals(status);
  if (status != 0) return fail();
  QEM_FTHD_Pack();
  BTRSUBIO_Write(headKey, kInvoiceHeadChannel, 2, 1, status);
  if (status != 0) return;
  // Unpacked again so that the amounts shown next are those of the packed record and not the
  // working totals.
  QEM_FTHD_Unpack();
  VEK00602_ShowHeadAmounts();
}

void MASTER::VEK00602_ShowHeadAmounts() {
  const InvoiceHeadRecord& h = QemFthd();
  const double net = Val(h.netCurrency);
  LblBlpp[1]->setText(h.computedAmount);
  LblTotal->setText(Amount(net));
  LblSkatt->setText(Amount(Val(h.taxCurrency)));
  // Shows what the net holds beyond the computed amount: net 1250 and computed 1000 give 250. With
  // a net of 0 the difference would come out as a negative amount, so the computed amount itself
  // is shown.
  LblBlpp[2]->setText(net != 0 ? Amount(net - Val(h.computedAmount)) : h.computedAmount);
  LblBlpp[3]->setText(Amount(net));
  LblBlpp[4]->setText(h.fasAmount);
}

// Runs through the invoice's stored article lines and stops with status 1 at the first whose
// article, or article identity where one is required, cannot be read. Reaching the end of the
// lines gives status 0, also for an invoice without any. Nothing is changed.
void MASTER::VEK00602_CheckArticleLines(short& status) {
  status = 0;
  const QString headKey = InvoiceKey();
  QString key = headKey + QString(8, QChar(' '));
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kInvoiceArticleLineChannel, 1, result);
    if (result != 0) return;
    key = CallBlock().key;
    if (!key.startsWith(headKey)) return;
    QEM_FTAP_Unpack();
    const InvoiceArticleLineRecord& line = QemFtap();
    // The contract side checks every line, the customer side those sold by length.
    if (!side_.contract && line.unitCode != "M " && line.unitCode != "LM") continue;
    const QString articleKey = Fit(LinkArea().companyCode, 3) + Fit(line.articleGroup, 5) + Fit(line.articleCode, 20);
    BTRSUBIO_Read(articleKey, kArticleChannel, 0, 1, result);
    if (result != 0) {
      status = 1;
      return;
    }
    DUQ_ATKL_Unpack();
    // A text comparison: a blank sorts before "0", so an empty, blank or "0" length means the
    // article has no identities, while "5" requires the identity record as well.
    if (DuqAtkl().identityLength > QLatin1String("0")) {
      BTRSUBIO_Read(articleKey + Fit(line.articleIdentity, 5), kArticleIdentityChannel, 0, 1, result);
      if (result != 0) {
        status = 1;
        return;
      }
    }
  }
}

void MASTER::VEK00602_PreviewPackages(int& count) {
  packageVolume_ = 0;
  count = 0;
  const QString prefix = SpecPrefix();
  // The prefix is padded with blanks to the full key length, which puts the start before the
  // specification's first position.
  QString key = Fit(prefix, kSpecPositionKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kSpecPositionChannel, 1, result);
    if (result != 0) break;
    key = CallBlock().key;
    if (!key.startsWith(prefix)) break;
    QEM_LSPD_Unpack();
    const DeliverySpecPositionRecord& p = QemLspd();
    BTRSUBIO_Read(PackageKeyOf(), PackageChannel(p.storeCode), 0, 1, result);
    // A package gone from its store ends the preview; nothing of it is shown.
    if (result != 0) return;
    // The unpacking works on the record buffer filled by the read just above, so no other read may
    // be placed between them; record() gives this package's values only after it.
    const PackageStoreOps& ops = StoreOps(StoreOf(p.storeCode));
    ops.unpack();
    packageVolume_ += Val(ops.record().nominalVolume);
    LblIndex->setText(QString::number(++count));
  }
  LblVolym[1]->setText(Format(packageVolume_, 6, 1));
  LblBlpp[2]->setText(Amount(0));
  LblNetto->setText(Amount(0));
}

// Adds up quantity times price less the line's discount without writing anything: 10 at a price of
// 200 is 2000, and with 5 percent off 1900 is added. VEK00602_PreviewPackages must have run, since
// its volume is shown at the end.
void MASTER::VEK00602_PreviewSpecSums(int& count) {
  count = 0;
  double amount = 0;
  const QString prefix = SpecPrefix();
  QString key = Fit(prefix, kSpecSumKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kSpecSumChannel, 1, result);
    if (result != 0) break;
    key = CallBlock().key;
    if (!key.startsWith(prefix)) break;
    QEM_LSSP_Unpack();
    LblAntal->setText(QString::number(++count));
    QString discounted;
    short status = 0;
    PROCENTS_DeductPercent(discounted, NumText(Val(QemLssp().quantity) * Val(QemLssp().unitPrice)),
                           QemLssp().value120, status);
    amount += Val(discounted);
  }
  LblVolym[1]->setText(Format(packageVolume_, 6, 1));
  LblBlpp[1]->setText(Amount(0));
  LblBlpp[2]->setText(Amount(amount));
}

// Adds the net amounts of the specification's article lines, and the volume of those sold by
// length. If the article of such a line can't be read the preview stops, and neither volume nor
// amount is shown.
void MASTER::VEK00602_PreviewArticleLines(int& count) {
  count = 0;
  articleVolume_ = 0;
  double amount = 0;
  const QString prefix = SpecPrefix();
  QString key = Fit(prefix, kDeliverySpecArticleKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kSpecArticleChannel, 1, result);
    if (result != 0) break;
    key = CallBlock().key;
    if (!key.startsWith(prefix)) break;
    QEM_LSAP_Unpack();
    amount += Val(QemLsap().netAmountOwn);
    LblTrans->setText(QString::number(++count));
    if (QemLsap().quantityUnit == "M " || QemLsap().quantityUnit == "LM") {
      short status = 0;
      VEK00602_AddArticleVolume(status);
      if (status != 0) return;
    }
  }
  LblVolym[2]->setText(Format(articleVolume_, 5, 1));
  LblBlpp[2]->setText(Amount(amount));
}

// Adds one line's volume to articleVolume_. On failure articleVolume_ is left as it was and status
// is 1, after which the calling walk stops.
void MASTER::VEK00602_AddArticleVolume(short& status) {
  status = 1;
  const DeliverySpecArticleRecord& line = QemLsap();
  const QString articleKey = Fit(LinkArea().companyCode, 3) + Fit(line.articleGroup, 5) + Fit(line.articleCode, 20);
  short result = 1;
  BTRSUBIO_Read(articleKey, kArticleChannel, 0, 1, result);
  if (result != 0) return;
  DUQ_ATKL_Unpack();
  double section = Val(DuqAtkl().volumeFactor2) * Val(DuqAtkl().volumeFactor1);
  if (DuqAtkl().identityLength > QLatin1String("0")) {
    BTRSUBIO_Read(articleKey + Fit(line.articleIdentity, 5), kArticleIdentityChannel, 0, 1, result);
    if (result != 0) return;
    DUQ_AVID_Unpack();
    // An article with identities takes both factors from the identity record; the article's own
    // are then not used.
    section = Val(DuqAvid().volumeFactor2) * Val(DuqAvid().volumeFactor1);
  }
  // With both factors in millimetres and the quantity in metres the division gives cubic metres:
  // 50 x 100 x 200 / 1000000 = 1.0.
  articleVolume_ += section * Val(line.quantity) / 1000000.0;
  status = 0;
}

// ---- [OK]: the invoice body built again ----

void MASTER::CmdKlar_Click() {
  AUTOLOAD_BeginBusy();
  // ShowPassProgress lets window events run during the rebuild. A button left open could start a
  // second rebuild in the middle of the first, or close the files under it.
  VEK00602_DisableButtons();
  // Nothing is built over what could not be deleted: a spec-sum line left behind would
  // take the packages a second time.
  short deleted = 0;
  short status = 0;
  if (side_.contract) {
    // The positions give back their invoiced marks; the article lines stay and are only added.
    VEK00702_DeleteInvoicePositions(deleted);
    // The results are collected instead of returning at the first failure: the remaining deletions
    // are still tried, and one that failed is enough to keep the rebuild from starting.
    status |= deleted;
    VEK00702_DeleteInvoiceSpecSums(deleted);
    status |= deleted;
  } else {
    VEK00602_DeleteInvoicePositions(deleted);
    status |= deleted;
    VEK00602_DeleteInvoiceSpecSums(deleted);
    status |= deleted;
    VEK00602_DeleteInvoiceArticleLines(deleted);
    status |= deleted;
  }
  if (status == 0) {
    if (side_.contract) VEK00702_RebuildInvoicePositions(status);
    else VEK00602_RebuildInvoicePositions(status);
  }
  // The totals are taken from the stored lines, so they come after the rebuild and not alongside
  // it. The article check comes last and does not undo what has been written; it decides whether
  // [Utskrift] opens.
  if (status == 0) VEK00602_TotalInvoiceHead(status);
  if (status == 0) {
    if (side_.contract) VEK00702_CheckArticleLines(status);
    else VEK00602_CheckArticleLines(status);
  }
  if (status != 0) {
    AUTOLOAD_EndBusy();
    return;
  }
  // Enabled before the focus is set, because a disabled button does not accept it. The lock is
  // cleared for the same reason as at start: CmdNext_GotFocus has to open the other buttons.
  SetButton(CmdNext, true, kGreen);
  Frame().focusTextLock = 0;
  Frame().functionRunning = 0;
  CmdNext->setFocus();
  // A form without the focus (headless, behind another window) still shows the built state.
  if (focusWidget() != CmdNext) CmdNext_GotFocus();
}

// The three kinds of invoice records share this walk, as their keys begin with InvoiceKey(). A
// read or delete that fails gives status 1, and what was removed before it stays removed. Article
// lines are treated apart: some are kept, and a deleted one takes its stock movement and index
// entry with it.
void MASTER::DeleteInvoiceRecords(short channel, int keyLength, short& status) {
  status = 0;
  const QString prefix = InvoiceKey();
  // The walk starts again after every deletion, from the invoice's first key or from the
  // last article line it keeps.
  QString from = Fit(prefix, keyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(from, channel, 1, result);
    if (result != 0) {
      // Only the end of the file means the invoice has nothing left.
      const short engine = CallBlock().operation;
      // A failed step forward is normal at the end of the file and an error otherwise. Without the
      // distinction an engine error would look like an empty invoice, and the rebuild would start
      // on top of records still there.
      if (engine != rm::status::kEndOfFile && engine != rm::status::kKeyNotFound) status = 1;
      return;
    }
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) return;
    if (channel == kInvoiceArticleLineChannel) {
      // A line entered in the article program (not built from the specification) stays, with
      // its withdrawal and its index entry.
      QEM_FTAP_Unpack();
      if (QemFtap().fromSpecification != "J") {
        from = found;
        continue;
      }
      // The line was judged from an unlocked copy. It is read again with a lock and unpacked anew,
      // so that the quantity given back to the stock is the one in the record being deleted.
      BTRSUBIO_Read(found, channel, 1, 1, result);
      if (result != 0) {
        status = 1;
        return;
      }
      QEM_FTAP_Unpack();
    }
    BTRSUBIO_Delete(found, channel, 1, result);
    if (result != 0) {
      status = 1;
      return;
    }
    if (channel == kInvoiceArticleLineChannel) {
      // The line's withdrawal goes back to the stock with it, so a rebuilt line is taken
      // off once; its index entry goes too.
      const InvoiceArticleLineRecord line = QemFtap();
      QString quantity = line.quantity, group = line.articleGroup, article = line.articleCode,
              identity = line.articleIdentity, sign = "+";
      short quantityType = 1, articleChannel = kArticleChannel, identityChannel = kArticleIdentityChannel;
      short ignored = 0;
      DUQDLALS_UpdateStock(quantity, group, article, identity, sign, quantityType, articleChannel, identityChannel,
                           ignored);
      // The line goes back into the shared area before its index entry is deleted: the index call
      // is handed just a channel and has to find the line's fields there, and the stock update may
      // have used that area.
      QemFtap() = line;
      QEMXFTAI_DeleteIndex(kInvoiceArticleIndexChannel, ignored);
    }
  }
}

void MASTER::VEK00602_DeleteInvoicePositions(short& status) {
  DeleteInvoiceRecords(kInvoicePositionChannel, kInvoicePositionKeyLength, status);
}

void MASTER::VEK00602_DeleteInvoiceSpecSums(short& status) {
  DeleteInvoiceRecords(kInvoiceSpecSumChannel, kInvoiceSpecSumKeyLength, status);
}

void MASTER::VEK00602_DeleteInvoiceArticleLines(short& status) {
  DeleteInvoiceRecords(kInvoiceArticleLineChannel, kInvoiceArticleLineKeyLength, status);
}

// The contract names from here on lead to the same procedures, which test side_ where the sides
// differ. A change in one of the VEK00602 bodies therefore reaches both programs.
void MASTER::VEK00702_DeleteInvoiceSpecSums(short& status) { VEK00602_DeleteInvoiceSpecSums(status); }
void MASTER::VEK00702_CheckArticleLines(short& status) { VEK00602_CheckArticleLines(status); }
void MASTER::VEK00702_RebuildInvoicePositions(short& status) { VEK00602_RebuildInvoicePositions(status); }
void MASTER::VEK00702_WriteInvoicePosition(short& status) { VEK00602_WriteInvoicePosition(status); }
void MASTER::VEK00702_UpdateInvoiceSpecSum(short& status) { VEK00602_UpdateInvoiceSpecSum(status); }
void MASTER::VEK00702_WriteInvoiceArticleLine(short& status) { VEK00602_WriteInvoiceArticleLine(status); }
void MASTER::VEK00702_RecalcArticleRateDifference(const QString& rate, short& status) {
  VEK00602_RecalcArticleRateDifference(rate, status);
}

// On the contract side the unit belongs to the position being invoiced and can differ from package
// to package, so it is to be asked for after VEK00702_ReadContractPosition and not kept.
const QString& MASTER::PriceUnit() const {
  // Contract quantities are in the contract position's price unit, not the customer's.
  return side_.contract ? ContractInvoice().priceUnit : priceUnitText_;
}

// One package of a contract delivery: its contract (or call-off) position read, its
// position and spec-sum line written at the contract's prices, the positions marked invoiced.
void MASTER::WriteContractPackage(short& status) {
  // The contract position is read first, as the package company, the price unit and the prices
  // hang on it. The marks come last: if a write fails, the positions are not marked as invoiced. A
  // failed step ends the whole rebuild through status 1.
  status = 1;
  short result = 1;
  VEK00702_ReadContractPosition(result);
  if (result != 0) return;
  const DeliverySpecPositionRecord& p = QemLspd();
  // Started empty for each package, so that share, limit or price flag of the previous one can't
  // slip into this one.
  pass_ = PackagePass();
  pass_.store = p.storeCode;
  pass_.kind = "N";
  pass_.packageKey = Fit(ContractInvoice().packageCompany, 3) + Fit(p.packageNumber, 6) + Fit(p.packageSuffix, 4);
  QString packageKey = pass_.packageKey;
  QString description;
  VEK00602_ReadPackage(packageKey, description, pass_.store, result);
  if (result != 0) return;
  // Both quantities are taken from the package that VEK00602_ReadPackage has just left in the
  // store's record, so they can't be moved above that call.
  pass_.quantity = PackageQuantity(PriceUnit(), false);
  pass_.secondQuantity = PackageQuantity(PriceUnit(), true);
  VEK00702_WriteInvoicePosition(result);
  if (result != 0) return;
  VEK00702_UpdateInvoiceSpecSum(result);
  if (result != 0) return;
  VEK00702_MarkContractPositions("S", result);
  if (result != 0) return;
  status = 0;
}

// Two walks: the packages become positions and are summed into spec-sum lines, then the article
// lines are copied over. The body must have been deleted first, because positions are inserted and
// quantities are added to lines already there. status stays 1 until both walks are through; a
// return in between leaves the part written so far.
void MASTER::VEK00602_RebuildInvoicePositions(short& status) {
  status = 1;
  packageCounter_ = 0;
  packageVolume_ = 0;
  // A new pass for each rebuild, so records changed since the previous [OK] are read again instead
  // of coming from its stored copies.
  rebuild_ = std::make_unique<RebuildPass>();
  // Read once: a rebuild that runs past midnight still writes one date on its records.
  rebuild_->today = Today();
  LblTrans->setText("0");
  const QString prefix = SpecPrefix();
  const bool byOrder = QemLshd().productionOrderDelivery == "J";
  QString key = Fit(prefix, kSpecPositionKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kSpecPositionChannel, 1, result);
    if (result != 0) break;
    key = CallBlock().key;
    if (!key.startsWith(prefix)) break;
    QEM_LSPD_Unpack();
    if (side_.contract) {
      WriteContractPackage(result);
      if (result != 0) return;
      ShowPassProgress(false);
      continue;
    }
    const DeliverySpecPositionRecord& p = QemLspd();
    pass_ = PackagePass();
    pass_.store = p.storeCode;
    pass_.packageKey = PackageKeyOf();
    QString description;
    QString packageKey = pass_.packageKey;
    VEK00602_ReadPackage(packageKey, description, pass_.store, result);
    if (result != 0) return;

    pass_.kind = "N";
    // Only a delivery by production order has a package kind of its own, found in the customer
    // package record; other packages keep "N". The kind is part of the spec-sum keys, so a wrong
    // one would look up and write under another line.
    if (byOrder) {
      const InvoiceHeadRecord& h = QemFthd();
      // The key has 34 characters: company 3, country 2, group 3, customer 15, store 1, suffix 4
      // and number 6.
      const QString customerPackage = Fit(pass_.packageKey.left(3), 3) + Fit(h.countryCode, 2) +
                                      Fit(h.customerGroup, 3) + Fit(h.customerIdentity, 15) + pass_.store +
                                      Fit(p.packageSuffix, 4) + Fit(p.packageNumber, 6);
      BTRSUBIO_Read(customerPackage, kCustomerPackageChannel, 0, 1, result);
      if (result != 0) continue;  // not invoiced: the package has no customer number
      QEM_KIPN_Unpack();
      pass_.kind = Fit(QemKipn().packageKind, 1);
    }

    QString sortPart;
    // The specification's sums are keyed by prefix, kind, this sort part and the price number. The
    // record found supplies price and discount, which is why it has to be read before the position
    // is written.
    QEMNLSSP_BuildSortKey(sortPart);
    // A package outside the specification's sums is not invoiced.
    if (!ReadSpecSum(prefix + pass_.kind + sortPart + Fit(p.priceNumber, 1))) continue;

    // The position's own unit is checked as its quantity is worked out; the price unit's is
    // the one kept.
    if (p.code82 != priceUnitText_) PackageQuantity(p.code82, false);
    pass_.quantity = PackageQuantity(priceUnitText_, false);
    pass_.secondQuantity = PackageQuantity(priceUnitText_, true);

    // The position comes before its spec-sum line, because the line takes prices, flags, discount
    // and limit from the position left in QemFtpd().
    VEK00602_WriteInvoicePosition(result);
    if (result != 0) return;
    VEK00602_UpdateInvoiceSpecSum(result);
    if (result != 0) return;
    ShowPassProgress(false);
  }
  // Shows the final count, which the time limit in ShowPassProgress may have held back.
  ShowPassProgress(true);

  key = Fit(prefix, kDeliverySpecArticleKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kSpecArticleChannel, 1, result);
    if (result != 0) break;
    key = CallBlock().key;
    if (!key.startsWith(prefix)) break;
    // The step forward finds the key; the line itself is read again under a lock, and this copy is
    // the one invoiced.
    BTRSUBIO_Read(key, kSpecArticleChannel, 1, 1, result);
    if (result != 0) return;
    QEM_LSAP_Unpack();
    VEK00602_WriteInvoiceArticleLine(result);
    // The specification's line is only read: its lock goes once its invoice line is made.
    short released = 0;
    BTRSUBIO_Unlock(key, kSpecArticleChannel, released);
    if (result != 0) return;
  }
  status = 0;
}

// Packages of the same product share one specification sum, so within a rebuild the file is read
// once per key. False means there is no such sum; that answer is not stored.
bool MASTER::ReadSpecSum(const QString& key) {
  if (rebuild_) {
    const auto found = rebuild_->specSums.find(key);
    if (found != rebuild_->specSums.end()) {
      // Copied into the shared record, so that the caller uses QemLssp() the same way whether the
      // sum was stored or read.
      QemLssp() = found->second;
      return true;
    }
  }
  short result = 1;
  BTRSUBIO_Read(key, kSpecSumChannel, 0, 1, result);
  if (result != 0) return false;
  QEM_LSSP_Unpack();
  if (rebuild_) rebuild_->specSums.emplace(key, QemLssp());
  return true;
}

// Works like ReadSpecSum for the execution codes and leaves its result in WutUfkd().
bool MASTER::ReadExecutionCode(const QString& key) {
  if (rebuild_) {
    const auto found = rebuild_->executions.find(key);
    if (found != rebuild_->executions.end()) {
      WutUfkd() = found->second;
      return true;
    }
  }
  short result = 1;
  BTRSUBIO_Read(key, kExecutionCodeChannel, 0, 1, result);
  if (result != 0) return false;
  WUT_UFKD_Unpack();
  if (rebuild_) rebuild_->executions.emplace(key, WutUfkd());
  return true;
}

// The spec-sum line just read with its lock: the line as this pass wrote it when the record is
// still that one, else unpacked.
void MASTER::TakeSpecSumLine(const QString& key) {
  // Saves unpacking a line that this pass wrote itself. The stored copy counts only if its image
  // equals the record just read, so a line changed by someone else in between is unpacked from the
  // file. Moving the copy out empties the entry; VEK00602_UpdateInvoiceSpecSum fills it again
  // after a successful write, and a failed write ends the pass.
  if (rebuild_) {
    const auto written = rebuild_->lines.find(key);
    if (written != rebuild_->lines.end() &&
        QStringView(RecordBuffer()).left(kInvoiceSpecSumRecordLength) == written->second.image) {
      BTRWRARD_KeepLastReadKey();
      // Taken over: the line is kept again once it is written.
      QemFtsp() = std::move(written->second);
      return;
    }
  }
  QEM_FTSP_Unpack();
}

// Gives the current package's quantity in the unit asked for. second chooses the companion value:
// for "ST" the short pieces beside the pieces, for "M2" the actual area beside the nominal. A unit
// not named here is taken as volume. The package must already be unpacked in the store named by
// pass_.store.
QString MASTER::PackageQuantity(const QString& unit, bool second) const {
  short decimals = 0;
  short status = 0;
  // Looked up here first, so an unknown unit ends with an empty text before FormatQuantity asks
  // for it again and reports it a second time.
  WUTTEHAT_UnitDecimals(unit, decimals, status);
  if (status != 0) return QString();
  QString quantity;
  if (unit == "PK") {
    // A package counts as one in itself and has no companion value, so no measurement is fetched
    // from its record.
    quantity = second ? "0" : "1";
  } else {
    const PackageRecord& p = StoreOps(StoreOf(pass_.store)).record();
    if (unit == "ST") quantity = second ? p.shortPieces : p.pieces;
    else if (unit == "LM") quantity = second ? p.shortMetres : p.runningMetres;
    else if (unit == "M2") quantity = second ? p.actualArea : p.nominalArea;
    else quantity = second ? p.actualVolume : p.nominalVolume;
  }
  FormatQuantity(unit, quantity);
  return quantity;
}

void MASTER::ShowPassProgress(bool last) {
  if (!rebuild_) return;
  QElapsedTimer& shown = rebuild_->shown;
  // At most one update in 50 ms, since repainting for every package would slow the rebuild down.
  // The timer is invalid until first started, so the first package shows at once; with packages
  // done at 0, 20, 40 and 60 ms the first and the fourth appear.
  if (!last && shown.isValid() && shown.elapsed() < 50) return;
  LblTrans->setText(QString::number(packageCounter_));
  AUTOMORE_DoEvents();
  shown.start();
}

// Without a rebuild there is no stored date and the clock is asked directly.
QString MASTER::WriteDate() const { return rebuild_ ? rebuild_->today : Today(); }

// Reads the package through its store's reader and leaves it in that store's record, where
// PackageQuantity and the contract fill fetch it. It also adds to packageVolume_, so a second call
// for the same package would count its volume twice. A failure of the reader comes back as 1,
// whatever its own code.
void MASTER::VEK00602_ReadPackage(QString& packageKey, QString& description, const QString& store, short& status) {
  status = 1;
  if (store != "M" && store != "F" && store != "H") {
    // No store file to read it from: ended like a package that is missing.
    AUTOMORE_ShowMessage("Angiven PAKET-nyckel '" + packageKey + "' saknas!" + Frame().paragraphBreak +
                             "Lagerkod: '" + store + "'",
                         2);
    return;
  }
  const short channel = PackageChannel(store);
  if (store == "M") WUTLPSXL_ReadIntermediatePackage(channel, packageKey, description, 0, status);
  else if (store == "F") WUTLPSXL_ReadFinishedPackage(channel, packageKey, description, 0, status);
  else WUTLPSXL_ReadPlaningPackage(channel, packageKey, description, 0, status);
  if (status != 0) {
    status = 1;
    return;
  }
  const PackageRecord& package = StoreOps(StoreOf(store)).record();
  packageVolume_ += Val(package.nominalVolume);
  // The reader keeps its last percent when it computes none: a package without a nominal
  // volume has no share.
  pass_.share = Val(package.nominalVolume) > 0 ? WUTLPSXL_State().percent : 0;
}

// Writes one invoice position and leaves it in QemFtpd() for the spec-sum line. The prices are set
// first, then the excess prices worked out from share and limit, then the remaining fields. A
// refusal before the insert leaves the file untouched.
void MASTER::VEK00602_WriteInvoicePosition(short& status) {
  status = 1;
  const DeliverySpecPositionRecord& p = QemLspd();
  const QString company = Fit(LinkArea().companyCode, 3);
  // Characters 5 to 25 of the specification position's key, thus without the company code and the
  // "S", follow the ten characters of the invoice key. Each specification position so has its own
  // invoice position, and building it twice meets a duplicate key.
  const QString key = InvoiceKey() + Cut(Fit(p.image, kSpecPositionKeyLength), 5, 21);
  short result = 1;
  // Empties the record first: fields that neither side fills would otherwise carry over from the
  // previous position.
  QEM_FTPD_Clear();
  if (!ReadExecutionCode(company + Fit(p.species, 1) + Fit(p.execution, 5))) return;
  InvoicePositionRecord& f = QemFtpd();
  if (side_.contract) {
    // Priced from the contract or call-off position; a refused price writes nothing.
    ContractDeliveryPrices prices;
    PriceContractDelivery(QemLspd().contractKind, ContractInvoice().priceCurrencyCode, prices, result);
    if (result != 0) return;
    pass_.limit = NumericValue(prices.excessLimit);
    pass_.currencyPriceFlag = prices.currencyPriceFlag;
    f.ownPrice = prices.ownPrice;
    f.currencyPrice = prices.currencyPrice;
  } else {
    // Both are percentages: an execution with "N" gets 100, others the customer's own limit. pass_
    // keeps it for the amounts of the spec-sum line as well.
    pass_.limit = WutUfkd().stuageHeading == "N" ? 100 : NumericValue(YafXtra().sharePercent);
    const DeliverySpecSumRecord& sum = QemLssp();
    f.discountPercent = sum.value120;
    // Formatted before it is converted, so the currency price derives from the price exactly as it
    // stands in the record.
    f.ownPrice = Formatted(sum.unitPrice, 7, 0);
    QString currency;
    // A refused conversion (a zero rate) writes nothing: a zero currency price is no price.
    if (!SYSOREVP_ToCurrencyPrice(currency, f.ownPrice, QemLshd().exchangeRate)) return;
    f.currencyPrice = Formatted(currency, 7, 0);
  }
  QEMKFBPB_SetExcessPrices(pass_.share, pass_.limit, result);
  if (result != 0) return;
  if (side_.contract) VEK00702_FillInvoicePosition();
  else VEK00602_FillInvoicePosition();
  QEM_FTPD_Pack();
  // A position already there (left from before, or written meanwhile) is refused by the
  // insert itself, with its key.
  BTRSUBIO_Write(key, kInvoicePositionChannel, 1, 0, result);
  if (result != 0) {
    if (CallBlock().operation == rm::status::kDuplicateKey)
      AUTOMORE_ShowMessage("Angiven " + key + "-nyckel FINNS redan SKAPAD som DATABAS-nyckel!" +
                               Frame().paragraphBreak + "Nyckel: " + Dotted(key),
                           2);
    return;
  }
  // Unpacked again because the spec-sum line is filled from these fields next.
  QEM_FTPD_Unpack();
  status = 0;
}

// The part common to both sides. The contract side calls it first and then replaces the fields in
// which it differs, so a field added here applies to both unless it is set again there.
void MASTER::VEK00602_FillInvoicePosition() {
  const DeliverySpecPositionRecord& p = QemLspd();
  const InvoiceHeadRecord& h = QemFthd();
  InvoicePositionRecord& f = QemFtpd();
  f.positionKind = p.contractKind;
  f.contractNumber = p.contractNumber;
  f.contractPosition = p.contractPosition;
  f.calloffNumber = p.calloffNumber;
  f.calloffPosition = p.calloffPosition;
  f.code48 = p.sizeKind;
  f.species = p.species;
  f.quality = p.quality;
  f.nominalThickness = p.nominalThickness;
  f.nominalWidth = p.nominalWidth;
  f.execution = p.execution;
  f.moisture = p.moisture;
  f.digit69 = "0";
  f.unitNumber = p.unitNumber;
  f.priceUnit = p.unit;
  f.currencyFlag = "N";
  f.currencyCode = h.currencyCode;
  f.exchangeRate = workingRate_;
  f.currencyName = h.currencyName;
  f.length = p.length;
  // Nine characters, a blank before the specification's eight, which keeps the digits at the right
  // edge.
  f.quantity = " " + Fit(p.quantity, 8);
  f.code148 = p.code82;
  f.packageCompany = p.packageCompany;
  f.constantN = "N";
  f.constantP = "P";
  // The same kind goes into the spec-sum key, which ties the position to its sum line.
  f.priceKind = pass_.kind;
  f.lengthSlot = p.lengthSlot;
  f.calloffValue158 = QString();
  f.calloffValue164 = QString();
  f.pieces = p.pieces;
  f.runningMetres = p.runningMetres;
  f.volume = p.volume;
  f.userSignature = LinkArea().userSignature;
  f.changeDate = WriteDate();
}

void MASTER::VEK00702_FillInvoicePosition() {
  VEK00602_FillInvoicePosition();
  const DeliverySpecPositionRecord& p = QemLspd();
  InvoicePositionRecord& f = QemFtpd();
  const PackageRecord& package = StoreOps(StoreOf(pass_.store)).record();
  // The sizes come from the package itself and replace those of the specification position filled
  // in by the common part.
  f.nominalThickness = package.nominalThickness;
  f.nominalWidth = package.nominalWidth;
  f.currencyFlag = pass_.currencyPriceFlag;
  f.quantity = " " + Fit(p.quantity, 8);
  f.priceKind = "N";
  // Limit, discount and the two call-off values by the contract's delivery form.
  const bool callOffs = QemKthd().callOffFlag != "N";
  f.limitPercent = callOffs ? QemArpd().percentage : QemKtpd().percentage;
  f.discountPercent = callOffs ? QemArpd().discount : QemKtpd().discount;
  f.calloffValue158 = callOffs ? QemArpd().reference339 : QString();
  f.calloffValue164 = callOffs ? QemArpd().reference345 : QString();
}

// Adds the current package to the sum line of its product, creating the line with the first one.
// Prices and discount are taken from the position just written, quantities are added up, and the
// amounts are then calculated anew from the sums. Calling it twice for one package would count the
// package twice.
void MASTER::VEK00602_UpdateInvoiceSpecSum(short& status) {
  status = 1;
  QString productPart;
  QEMNFTSP_BuildSpecSumKey(productPart);
  const QString key = InvoiceKey() + pass_.kind + productPart + Fit(QemLspd().priceNumber, 1);
  short result = 1;
  // Read with a lock, as the quantities are increased from what is read, and without a message,
  // because the first package of a product finds no line.
  BTRSUBIO_Read(key, kInvoiceSpecSumChannel, 1, 0, result);
  // 2 rewrites the line just read, 1 inserts a new one. The type also tells whether there is a
  // lock to give back on failure.
  const short writeType = result == 0 ? 2 : 1;
  if (writeType == 2) TakeSpecSumLine(key);
  else QEM_FTSP_Clear();
  auto release = [&] {
    short released = 0;
    if (writeType == 2) BTRSUBIO_Unlock(key, kInvoiceSpecSumChannel, released);
  };

  ++packageCounter_;
  InvoiceSpecSumRecord& line = QemFtsp();
  const InvoicePositionRecord& position = QemFtpd();
  // The sum is formatted with the unit's decimals after every addition: 12.500 in the line and
  // 3.250 in the package give 15.750. A new line starts from the cleared record.
  QString quantity = NumText(Val(pass_.quantity) + NumericValue(line.quantity));
  FormatQuantity(PriceUnit(), quantity);
  line.quantity = quantity;
  QString second = NumText(Val(pass_.secondQuantity) + NumericValue(line.secondQuantity));
  FormatQuantity(PriceUnit(), second);
  line.secondQuantity = second;
  // Three places: a line of more packages keeps counting them in its quantities only.
  QString count = QString::number(std::min(int(NumericValue(line.positionCount)) + 1, 999));
  SPARTBLT_PadLeftBlanks(count, 3);
  line.positionCount = count;
  line.ownPrice = position.ownPrice;
  line.currencyPrice = position.currencyPrice;
  line.currencyFlag = position.currencyFlag;
  line.discountPercent = position.discountPercent;

  double share = 0;
  // Has to follow the quantities, prices and discount set above, as the amounts are worked out
  // from the line. If it is refused, the stored line stays as it was and its lock is released.
  QEMKFBPB_CalcSpecSumAmounts(workingRate_, share, pass_.limit, NumericValue(line.discountPercent), result);
  if (result != 0) return release();
  if (side_.contract) VEK00702_FillInvoiceSpecSum();
  else VEK00602_FillInvoiceSpecSum();
  QEM_FTSP_Pack();
  BTRSUBIO_Write(key, kInvoiceSpecSumChannel, writeType, 1, result);
  if (result != 0) return release();
  QEM_FTSP_Unpack();
  // Kept with its image, so that TakeSpecSumLine can recognise the record at the next package of
  // the same product.
  if (rebuild_) rebuild_->lines[key] = QemFtsp();
  status = 0;
}

// Runs for a new line and for every package added to it, so what is set here is set again each
// time.
void MASTER::VEK00602_FillInvoiceSpecSum() {
  const InvoicePositionRecord& position = QemFtpd();
  const InvoiceHeadRecord& h = QemFthd();
  InvoiceSpecSumRecord& line = QemFtsp();
  line.storeCode = pass_.store;
  line.limitPercent = position.limitPercent;
  line.unitNumber = QemLspd().unitNumber;
  line.currencyCode = h.currencyCode;
  line.currencyName = h.currencyName;
  line.exchangeRate = workingRate_;
  // A blank sorts before "0" and becomes "0"; a digit already in the line is kept when further
  // packages are added.
  if (line.digit211 < QLatin1String("0")) line.digit211 = "0";
  line.unitCode = QemLspd().unit;
  for (QString* flag : {&line.flag232, &line.flag233, &line.flag234, &line.flag235, &line.flag236}) *flag = "N";
  line.priceEntryCode = "E";
  line.lengthSlot = position.lengthSlot;
  line.userSignature = LinkArea().userSignature;
  line.changeDate = WriteDate();
}

// Replaces the unit and the price entry code that the common part has just set, so the order of
// the two matters.
void MASTER::VEK00702_FillInvoiceSpecSum() {
  VEK00602_FillInvoiceSpecSum();
  InvoiceSpecSumRecord& line = QemFtsp();
  line.unitCode = QemLspd().code82;
  line.priceEntryCode = ContractInvoice().priceCurrencyCode;
  line.flag238 = "N";
}

// Turns the specification's line into an invoice line together with its stock withdrawal and index
// entry. The line is written first and deleted again if the stock can't be reduced, so
// DeleteInvoiceRecords may later give back the quantity of each line it deletes. A line that
// exists already is left alone and counts as done.
void MASTER::VEK00602_WriteInvoiceArticleLine(short& status) {
  status = 1;
  const DeliverySpecArticleRecord& source = QemLsap();
  // Eight characters after the ten of the invoice key: 2, 3 and 3. That is the width the walks
  // over article lines pad with blanks.
  const QString key = InvoiceKey() + Fit(source.noteNumber, 2) + Fit(source.lineNumber1, 3) +
                      Fit(source.lineNumber2, 3);
  short result = 1;
  BTRSUBIO_Read(key, kInvoiceArticleLineChannel, 0, 0, result);
  short ignored = 0;
  if (result == 0) {
    // Left over from a deletion that failed, or on the contract side kept over [OK]: its
    // stock is not moved again. The contract side wrote its index with it.
    if (!side_.contract) {
      QEM_FTAP_Unpack();
      QEMXFTAI_WriteIndex(kInvoiceArticleIndexChannel, ignored);
    }
    status = 0;
    return;
  }
  QEM_FTAP_Clear();
  if (side_.contract) VEK00702_FillInvoiceArticleLine();
  else VEK00602_FillInvoiceArticleLine();
  VEK00602_RecalcArticleRateDifference(workingRate_, result);
  if (result != 0) return;
  QEM_FTAP_Pack();
  BTRSUBIO_Write(key, kInvoiceArticleLineChannel, 1, 1, result);
  if (result != 0) return;
  QEM_FTAP_Unpack();
  // A copy, because the stock update gets its values in separate variables and may touch the
  // shared records. It is put back afterwards so that the index entry is written from this line.
  const InvoiceArticleLineRecord line = QemFtap();
  QString quantity = line.quantity, group = line.articleGroup, article = line.articleCode,
          identity = line.articleIdentity, sign = "-";
  short quantityType = 1, articleChannel = kArticleChannel, identityChannel = kArticleIdentityChannel;
  DUQDLALS_UpdateStock(quantity, group, article, identity, sign, quantityType, articleChannel, identityChannel,
                       result);
  QemFtap() = line;
  if (result != 0) {
    // A line is only kept with its withdrawal, so that giving it back later is right.
    short deleted = 0;
    BTRSUBIO_Delete(key, kInvoiceArticleLineChannel, 1, deleted);
    return;
  }
  QEMXFTAI_WriteIndex(kInvoiceArticleIndexChannel, ignored);
  status = 0;
}

// The table pairs members of the two record types, and the loop copies along it. A further field
// that is copied unchanged needs one more pair; a field that also depends on the invoice head or
// on this program is set after the loop, where it overrides the copied value.
void MASTER::VEK00602_FillInvoiceArticleLine() {
  using A = InvoiceArticleLineRecord;
  using S = DeliverySpecArticleRecord;
  // Fields taken over from the specification's line at the same places.
  static const std::pair<QString A::*, QString S::*> kCopied[] = {
      {&A::articleGroup, &S::articleGroup},     {&A::articleCode, &S::articleCode},
      {&A::articleIdentity, &S::articleIdentity}, {&A::articleName, &S::articleName},
      {&A::textLine1, &S::text1},               {&A::textLine2, &S::text2},
      {&A::articleType, &S::carried179},        {&A::storeCode, &S::carried180},
      {&A::vatCode, &S::carried181},            {&A::vatPercent, &S::percentage},
      {&A::decimalCode, &S::carried187},        {&A::quantity, &S::quantity},
      {&A::unitCode, &S::quantityUnit},         {&A::perQuantity, &S::priceQuantity},
      {&A::currencyPrice, &S::unitPrice},       {&A::ownPrice, &S::unitPriceOwn},
      {&A::discountPercent, &S::discount},      {&A::netCurrency, &S::netAmount},
      {&A::netOwn, &S::netAmountOwn},           {&A::vatCurrency, &S::amount292},
      {&A::vatOwn, &S::amount306},              {&A::discountCurrency, &S::amount320},
      {&A::discountOwn, &S::amount334},         {&A::specField356, &S::carried356},
      {&A::value281, &S::carried365},           {&A::kindMark, &S::carried367},
      {&A::specField368, &S::carried368},       {&A::specField376, &S::carried376},
      {&A::value439, &S::carried385},           {&A::value440, &S::carried386},
      {&A::flag388, &S::carried388},            {&A::flag389, &S::carried389},
      {&A::specField403, &S::carried403},       {&A::specField404, &S::carried404},
      {&A::specField412, &S::carried412},       {&A::specField415, &S::carried415},
      {&A::flag424, &S::carried424},            {&A::specField425, &S::carried425},
      {&A::flag469, &S::carried469},            {&A::flag470, &S::carried470},
      {&A::specField471, &S::carried471},       {&A::value395, &S::carried476},
      {&A::calculatedAmount, &S::carried477},   {&A::priceSource, &S::priceEntryCode},
      {&A::booking1, &S::carried479},           {&A::booking2, &S::carried484},
      {&A::booking3, &S::carried489},           {&A::lineKind, &S::priceCode},
  };
  const DeliverySpecArticleRecord& source = QemLsap();
  const InvoiceHeadRecord& h = QemFthd();
  A& line = QemFtap();
  for (const auto& [to, from] : kCopied) line.*to = source.*from;
  line.currencyCode = h.currencyCode;
  line.exchangeRate = workingRate_;
  line.currencyName = h.currencyName;
  // As on the spec-sum line: a blank sorts before "0" and is replaced, a digit stays.
  if (line.digit348 < QLatin1String("0")) line.digit348 = "0";
  for (QString* flag : {&line.flag349, &line.flag350, &line.flag351, &line.flag364, &line.flag387}) *flag = "N";
  // This mark decides what happens at the next [OK] on the customer side: lines with "J" are
  // deleted and built again, others count as entered by hand and are kept.
  line.fromSpecification = "J";
  // The specification's quantity is held apart from the invoiced one, so it stays known if the
  // line's quantity is changed later.
  line.specQuantity = source.quantity;
  line.fromSpecificationDate = WriteDate();
  line.changeDate = WriteDate();
  line.userSignature = LinkArea().userSignature;
}

void MASTER::VEK00702_FillInvoiceArticleLine() {
  VEK00602_FillInvoiceArticleLine();
  const DeliverySpecArticleRecord& source = QemLsap();
  InvoiceArticleLineRecord& line = QemFtap();
  line.productNumberV = source.carried390;
  line.itemReference = source.carried394;
  line.itemReferenceExtra = source.carried399;
}

// Works out how much the line's net amount changes if it is valued at the given rate instead of
// the head's. It needs netOwn in QemFtap() and the invoice head in QemFthd(), and changes only
// rateDifference.
void MASTER::VEK00602_RecalcArticleRateDifference(const QString& rate, short& status) {
  InvoiceArticleLineRecord& line = QemFtap();
  const double headRate = NumericValue(QemFthd().exchangeRate);
  // The head's rate is the divisor below. A zero rate is reported as runtime error 11, the classic
  // Visual Basic number for division by zero, and the article line is then not written.
  if (headRate == 0) {
    FrameState& f = Frame();
    f.pendingError = {11, f.programName.trimmed(), "Division by zero"};
    AUTOMORE_ReportRuntimeError(U("Funktionen BERÄKNA gällande VALUTA kan EJ utföras!") + f.paragraphBreak +
                                (side_.contract ? "VlKursen: " + rate : QString("Belopp: POSITION")));
    status = 1;
    return;
  }
  const double own = NumericValue(line.netOwn);
  // Net 1000 with a head rate of 10 and a rate of 11 gives 11 x 1000 / 10 - 1000 = 100. Equal
  // rates give 0, a lower rate a negative difference.
  line.rateDifference = Formatted(NumText(NumericValue(rate) * own / headRate - own), 10, 3);
  status = 0;
}

// Besides the hint this opens [ÅTER], which is closed during the start. With focusTextLock at 1
// neither happens, which keeps buttons shut while a program is being left.
void MASTER::CmdKlar_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [OK] för SPARA angivna UPPGIFTER till FAKTURA-huvudet!"));
  SetButton(CmdExit, true, color::kLightYellow);
}

void MASTER::CmdKoll_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [KONTROLL] för KONTROLL av FAKTURA-positioner!"));
}

void MASTER::CmdProg_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [ARTIKLAR] för REGISTRERING av ARTIKEL-uppgifter!"));
}

// Opens what may follow a finished rebuild. CmdKlar_Click calls it directly when the focus did not
// arrive, so it has to stand being run twice.
void MASTER::CmdNext_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  SetStatus(U("Tryck [UTSKRIFT] för UTSKRIFT av REGISTRERADE uppgifter!"));
  SetButton(CmdExit, true, color::kLightYellow);
  SetButton(CmdKoll, true, kCyan);
  // [Artiklar] stays closed for a company whose article identity length is 0.
  if (Company().articleIdentityLength > 0) SetButton(CmdProg, true, kGreen);
}

void MASTER::CmdExit_GotFocus() {
  if (Frame().focusTextLock == 1) return;
  GOTFOCUS_ShowReturnHint("SELEKTERA");
}

// The common way out to the control, article and print programs. Locking the focus texts keeps the
// handlers from opening buttons again, and the files are closed before the next program starts.
// returnToSelection also names the program to come back to.
void MASTER::StartProgram(const QString& program, bool returnToSelection) {
  VEK00602_DisableButtons();
  Frame().focusTextLock = 1;
  BTRWRARD_CloseAll();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = program;
  r.systemCode = "VEK";
  // The next program gets the invoice number in the first six of 60 characters, the same layout
  // that Form_Load takes apart.
  r.parameter = Fit(invoiceNumber_, 60);
  // The contract side hands its print line 4 on as it came.
  if (!(returnToSelection && side_.printKeepsLineFour)) r.extraParameter = receivedParameter_;
  if (returnToSelection) r.returnToProgram = side_.printReturnTo;
  short status = 0;
  PROGLOAD_StartProgram(status);
  AUTOLOAD_EndAfterStart(status);
}

void MASTER::CmdKoll_Click() { StartProgram("VEK000FP", false); }
void MASTER::CmdProg_Click() { StartProgram(side_.articlesProgram, false); }
void MASTER::CmdNext_Click() { StartProgram(side_.printProgram, true); }

// Back to the invoice registration with the invoice's specification, also after a failed start.
void MASTER::CmdExit_Click() {
  // Also reached from Form_Load before the files or the head were read, so nothing here may rely
  // on a loaded record.
  SetButton(CmdExit, false, color::kGrey);
  Frame().focusTextLock = 1;
  BTRWRARD_CloseAll();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = side_.backProgram;
  r.systemCode = "VEK";
  // The registration program expects the specification number, not the invoice number. After a
  // start that failed before the head was read, specNumber_ has not been filled from it.
  r.parameter = Fit(specNumber_, 60);
  r.extraParameter = QString();
  short status = 0;
  PROGLOAD_StartProgram(status);
  AUTOLOAD_EndAfterStart(status);
}

}  // namespace vek::VEK00602
