/*
 * Shows one listing of rows for an invoice or a delivery specification, and acts as one of three
 * programs according to the Build given to the constructor. Form_Load drives it: the link area's
 * parameter gives the numbers, the numbers give a key prefix, and FillRows reads the matching
 * records into rows_ as ready texts. The arrow buttons then only move pageStart_ and redraw from
 * rows_, with no further reads. A failed load or an empty listing closes the program at once.
 */
#include "programs/VEK000FP/MASTER.h"

#include <algorithm>
#include <QEvent>
#include <QFont>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FormStyle.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"
#include "shared/TouchForm.h"

namespace vek::VEK000FP {

namespace {

constexpr short kCompanyChannel = 1;
// Channel 2 has two uses, which cannot clash because OpenFiles opens the files of one listing
// only.
constexpr short kHeadChannel = 2;       // VEK000FP
constexpr short kInvoiceRowChannel = 3;  // VEK000FP
constexpr short kSpecRowChannel = 2;     // VEK000LP, VEK000PP

constexpr quint32 kRowGrey = 0xD3D3D3;

QString U(const char* text) { return QString::fromUtf8(text); }

struct Heading {
  const char* text;  // UTF-8
  int left;          // twips
};
using Headings = std::array<Heading, 7>;

// The tables are static, so the returned reference stays valid after the call. Left edges must
// rise from one heading to the next, as the constructor takes each width from the gap.
const Headings& HeadingsOf(Listing listing) {
  static const Headings kInvoice = {{{"Paket", 450}, {"T", 1575}, {"Kv", 2025}, {"Dim [N]", 3870},
                                     {"Ufkod", 5265}, {"EnhetsPris", 7065}, {"Eh", 8685}}};
  static const Headings kPackages = {{{"Paket", 450}, {"T", 1575}, {"Kv", 2025}, {"Dim [N]", 3870},
                                      {"Dim [A]", 6390}, {"Ufkod", 7785}, {"Fk", 8955}}};
  static const Headings kSums = {{{"T", 135}, {"Kv", 585}, {"Dim [A]", 2520}, {"Ufkod", 3780},
                                  {"Antal", 5850}, {"Pris", 8190}, {"Eh", 8955}}};
  switch (listing) {
    case Listing::SpecPackages: return kPackages;
    case Listing::SpecPriceSums: return kSums;
    default: return kInvoice;
  }
}

// The row texts: each field at its fixed character position, so that they line up in the
// fixed-width font.
QString InvoicePositionRow() {
  const InvoicePositionRecord& r = QemFtpd();
  return r.packageNumber + " " + r.species + " " + r.quality + " " + r.nominalThickness + "*" + r.nominalWidth +
         " " + r.execution + " " + r.ownPrice + " " + r.priceUnit;
}

QString SpecPackageRow() {
  const DeliverySpecPositionRecord& r = QemLspd();
  return r.packageNumber + " " + r.species + " " + r.quality + " " + r.nominalThickness + "*" + r.nominalWidth +
         " " + r.actualThickness + "*" + r.actualWidth + " " + r.execution + " " + r.moisture;
}

QString SpecPriceSumRow() {
  const DeliverySpecSumRecord& r = QemLssp();
  // Only the last nine characters of the price are shown, so the unit after it keeps its column.
  return r.species + " " + r.quality + " " + r.actualThickness + "*" + r.actualWidth + " " + r.execution + " " +
         r.quantity + " " + r.unitPrice.right(9) + " " + r.unit;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                  int points = 10) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(QFont("Arial", points, QFont::Bold));
  SetTwipsGeometry(l, left, top, width, height);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                        int height) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setFont(QFont("Arial", 12, QFont::Bold));
  SetTwipsGeometry(b, left, top, width, height);
  return b;
}

// A caption and the field beside it, on the numbers line.
QLabel* NumberField(QWidget* parent, const char* name, int left, int width) {
  QLabel* l = MakeLabel(parent, name, QString(), left, 1290, width, 390, 12);
  SetForeColor(l, color::kNavy);
  return l;
}

}  // namespace

// A name other than the two tested, a misspelt one included, gives the invoice listing.
Build BuildOf(const QString& programName) {
  if (programName == "VEK000LP") return {Listing::SpecPackages, "VEK000LP", U(" Fråga LeveransPositioner!")};
  if (programName == "VEK000PP") return {Listing::SpecPriceSums, "VEK000PP", U(" Fråga PositionsPriser!")};
  return {Listing::InvoicePositions, "VEK000FP", U(" Fråga FakturaPositioner!")};
}

Build ThisBuild() { return BuildOf(VEK_PROGRAM); }

MASTER::MASTER(const Build& build) : MainForm(build.programName, 11970, 8775), build_(build) {
  RubText = MakeLabel(this, "RubText", build.title, 0, 0, 11855, 735, 24);
  SetForeColor(RubText, color::kNavy);
  CmdInfo = MakeButton(this, "CmdInfo", "!", 10845, 45, 960, 645);
  CmdInfo->setFont(QFont("Arial", 14, QFont::Bold));
  Label24 = MakeLabel(this, "Label24", U("Företag:"), 45, 840, 1100, 330);
  LblFtgid = MakeLabel(this, "LblFtgid", QString(), 1170, 810, 700, 390);
  LblFnamn = MakeLabel(this, "LblFnamn", QString(), 1935, 810, 5000, 390);

  // The numbers line: what the query shows, and for the specification builds the count.
  const bool invoice = build.listing == Listing::InvoicePositions;
  Label2[0] = MakeLabel(this, "Label2_0", invoice ? "Faktura:" : "Specifikation:", 45, 1320, 1900, 330);
  if (invoice) {
    LblFtnmr = NumberField(this, "LblFtnmr", 1980, 1000);
    LblDatum = NumberField(this, "LblDatum", 3060, 1600);
    Label4 = MakeLabel(this, "Label4", "Specifikation:", 4800, 1320, 1900, 330);
    LblLsnmr = NumberField(this, "LblLsnmr", 6735, 1000);
    Label5 = MakeLabel(this, "Label5", U("Språk:"), 8100, 1320, 900, 330);
    LblSpkod = NumberField(this, "LblSpkod", 9045, 400);
  } else {
    // The labels of the other builds are not created, so code that serves several builds must test
    // them first, as ShowNumbers does with LblFnmmr.
    LblSnmmr = NumberField(this, "LblSnmmr", 1980, 1000);
    if (build.listing == Listing::SpecPackages) {
      Label3 = MakeLabel(this, "Label3", U("Följesedel:"), 3300, 1320, 1500, 330);
      LblFnmmr = NumberField(this, "LblFnmmr", 4830, 500);
    }
    Label5 = MakeLabel(this, "Label5", build.listing == Listing::SpecPackages ? "Paket:" : "Positioner:", 7800,
                       1320, 1500, 330);
    LblAntal = NumberField(this, "LblAntal", 9330, 1000);
  }

  const Headings& headings = HeadingsOf(build.listing);
  for (int i = 0; i < 7; ++i) {
    const QString name = QString("Label2_%1").arg(i + 1);
    // A heading may reach up to the next one but is at most 1400 wide. On the invoice, Paket at
    // 450 is followed by T at 1575, so it gets 1125; the last heading has no neighbour and gets
    // 1400.
    const int next = i < 6 ? headings[i + 1].left : headings[i].left + 1400;
    Label2[i + 1] = MakeLabel(this, name.toLatin1().constData(), U(headings[i].text), headings[i].left, 1905,
                              std::min(1400, next - headings[i].left), 330);
  }
  const int rowLeft = headings[0].left;
  for (int i = 0; i < kPageRows; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QString("LblRad_%1").arg(i));
    // About 204 twips a character: each field stands under its heading.
    l->setFont(QFont("Courier New", 17));
    l->setAutoFillBackground(true);
    SetTwipsGeometry(l, rowLeft, 2250 + i * 470, 11700 - rowLeft, 420);
    SetBackColor(l, kRowGrey);
    LblRad[i] = l;
  }

  CmdUpp = MakeButton(this, "CmdUpp", QString(), 45, 7080, 900, 735);
  CmdUpp->setIcon(ArrowIcon(true));
  CmdNer = MakeButton(this, "CmdNer", QString(), 990, 7080, 900, 735);
  CmdNer->setIcon(ArrowIcon(false));
  connect(CmdUpp, &QPushButton::clicked, this, [this] { CmdUpp_Click(); });
  connect(CmdNer, &QPushButton::clicked, this, [this] { CmdNer_Click(); });

  CmdExit->setText(U("ST&ÄNG"));
  SetTwipsGeometry(CmdExit, 9585, 7080, 2220, 735);
  OnGotFocus(CmdExit, [this] {
    if (Frame().focusTextLock == 0) CmdExit_GotFocus();
  });
  SetTwipsGeometry(Mb, 45, 7875, 8310, 420);
  Mf->setGeometry(Px(90), 0, Px(8190), Px(420));
  // The specification builds already have LblAntal on the numbers line; here the invoice gets its
  // own, because ShowCount writes to it in each build.
  if (invoice) {
    LblAntal = MakeLabel(this, "LblAntal", QString(), 8385, 7875, 1650, 420, 12);
    LblAntal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  LblIndex = MakeLabel(this, "LblIndex", QString(), 10080, 7875, 1725, 420, 12);
  LblIndex->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // FillRows and PositionQuery_ShowPage index rows_ directly, so it must hold kMaxRows strings
  // from the start.
  for (int i = 0; i < kMaxRows; ++i) rows_ << QString();
}

void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  PositionQuery_ResetPaging();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  // ShowNumbers must come first: it sets number_, from which the invoice head's key is made.
  if (status == 0) {
    ShowNumbers();
    if (build_.listing == Listing::InvoicePositions) VEK000FP_ShowInvoiceHead(status);
  }
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  switch (build_.listing) {
    case Listing::InvoicePositions: VEK000FP_ListInvoicePositions(count_); break;
    case Listing::SpecPackages: VEK000LP_ListSpecPackages(count_); break;
    case Listing::SpecPriceSums: VEK000PP_ListSpecPriceSums(count_); break;
  }
  if (count_ <= 0) {
    CmdExit_Click();
    return;
  }
  touch::Enable(CmdUpp, touch::kLightGrey);
  touch::Enable(CmdNer, touch::kLightGrey);
  PositionQuery_ShowPage();
  AfterPaging();
}

void MASTER::OpenFiles(short& status) {
  status = 0;
  SYS_FRTG_Open(kCompanyChannel, status);
  if (status != 0) return;
  switch (build_.listing) {
    case Listing::InvoicePositions:
      QEM_FTHD_Open(kHeadChannel, status);
      if (status == 0) QEM_FTPD_Open(kInvoiceRowChannel, status);
      break;
    case Listing::SpecPackages: QEM_LSPD_Open(kSpecRowChannel, status); break;
    case Listing::SpecPriceSums: QEM_LSSP_Open(kSpecRowChannel, status); break;
  }
}

void MASTER::ShowNumbers() {
  const QString& parameter = LinkArea().parameter;
  // Positions 1 to 6 hold the number and 7 to 8 the note, so 12345601 gives 123456 and 01. Fit
  // keeps both at full width, since they become parts of fixed-length keys.
  number_ = Fit(Cut(parameter, 1, 6), 6);
  note_ = Fit(Cut(parameter, 7, 2), 2);
  if (build_.listing == Listing::InvoicePositions) {
    LblFtnmr->setText(number_);
  } else {
    LblSnmmr->setText(number_);
    if (LblFnmmr) LblFnmmr->setText(note_);
  }
}

void MASTER::VEK000FP_ShowInvoiceHead(short& status) {
  // The key is ten characters: company 3, the letter F, number 6, such as 001F123456.
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + "F" + number_, kHeadChannel, 0, 1, status);
  if (status > 0) return;
  QEM_FTHD_Unpack();
  const InvoiceHeadRecord& h = QemFthd();
  QString date;
  AUTOMORE_FormatDate(h.invoiceDate, date);
  LblDatum->setText(date);
  LblLsnmr->setText(h.specNumber);
  LblSpkod->setText(h.languageCode);
}

void MASTER::VEK000FP_ListInvoicePositions(short& count) {
  // The unpack and row text functions must belong to the same record, because they meet only in
  // the record that QemFtpd returns.
  FillRows(kInvoiceRowChannel, Fit(LinkArea().companyCode, 3) + "F" + number_, kInvoicePositionKeyLength,
           QEM_FTPD_Unpack, InvoicePositionRow, count);
  if (count == 0)
    AUTOMORE_ShowMessage(U("För KONTROLL av PAKET finns INGA registrerade!\r\n\r\nFaktura: ") + number_, 2);
}

void MASTER::VEK000LP_ListSpecPackages(short& count) {
  // The note is part of this prefix, 12 characters in all, so only the rows of one note are
  // listed.
  FillRows(kSpecRowChannel, Fit(LinkArea().companyCode, 3) + "S" + number_ + note_, kSpecPositionKeyLength,
           QEM_LSPD_Unpack, SpecPackageRow, count);
  if (count == 0)
    AUTOMORE_ShowMessage(U("För KONTROLL av PAKET finns INGA registrerade!\r\n\r\nSpecifikation: ") + number_ +
                             QChar(0xB7) + note_,
                         2);
}

void MASTER::VEK000PP_ListSpecPriceSums(short& count) {
  // Here the prefix has no note and is 10 characters, so rows are matched on company and
  // specification number alone.
  FillRows(kSpecRowChannel, Fit(LinkArea().companyCode, 3) + "S" + number_, kSpecSumKeyLength, QEM_LSSP_Unpack,
           SpecPriceSumRow, count);
  if (count == 0)
    AUTOMORE_ShowMessage(U("För KONTROLL av PAKET finns INGA registrerade!\r\n\r\nSpecifikation: ") + number_, 2);
}

// Reads forward in key order from the prefix until a read fails, a key no longer begins with the
// prefix, or kMaxRows rows are held. The caller supplies the function that unpacks the record just
// read and the one that makes its text, so the same loop serves the three listings.
void MASTER::FillRows(short channel, const QString& prefix, int keyLength, void (*unpack)(), QString (*rowText)(),
                      short& count) {
  // Emptied, not removed, so the list keeps its kMaxRows entries.
  for (QString& row : rows_) row.clear();
  count = 0;
  highestRow_ = -1;
  // Blanks sort before digits and letters, so the padded key lies ahead of the rows wanted. The
  // prefix must not be longer than keyLength.
  QString key = prefix + QString(keyLength - prefix.size(), QChar(' '));
  while (count < kMaxRows) {
    short status = 0;
    BTRSUBIO_ReadNext(key, channel, 1, status);
    if (status > 0 || !CallBlock().key.startsWith(prefix)) break;
    // The next read goes on from this key; without the step the same row would come back each
    // time.
    key = CallBlock().key;
    unpack();
    rows_[count] = rowText();
    ++count;
    // Index of the last filled row, -1 when there is none; paging forward tests against it.
    highestRow_ = short(count - 1);
    ShowCount(count);
  }
}

void MASTER::ShowCount(short count) {
  QString text;
  int length = 0;
  SPARTBLT_StripBlanks(Str(count), text, length);
  LblAntal->setText(text);
  LblIndex->setText(text);
}

void MASTER::PositionQuery_ShowPage() {
  for (QLabel* l : LblRad) {
    l->clear();
    SetBackColor(l, kRowGrey);
  }
  for (int i = 0; i < kPageRows; ++i) {
    const int row = pageStart_ + i;
    // The range test comes first so that rows_ is not read past its end; a slot without a row
    // stays blank and grey.
    if (row >= kMaxRows || rows_[row].isEmpty()) continue;
    LblRad[i]->setText(rows_[row]);
    SetBackColor(LblRad[i], color::kWhite);
  }
}

void MASTER::PositionQuery_ResetPaging() {
  touch::Disable(CmdUpp, color::kGrey);
  touch::Disable(CmdNer, color::kGrey);
  pageStart_ = 0;
}

// Moves forward to later rows. The min keeps the page within kMaxRows, so a last step may be
// shorter than a page and show some rows again.
void MASTER::CmdUpp_Click() {
  // Only when the next page holds at least one row.
  if (pageStart_ + kPageRows <= highestRow_) pageStart_ = short(std::min(pageStart_ + kPageRows, kMaxRows - kPageRows));
  PositionQuery_ShowPage();
  AfterPaging();
}

void MASTER::CmdNer_Click() {
  // Moves back to earlier rows and stops at row 0.
  pageStart_ = short(std::max(pageStart_ - kPageRows, 0));
  PositionQuery_ShowPage();
  AfterPaging();
}

void MASTER::AfterPaging() {
  // The focus handler of CmdExit shows its hint only at lock 0, so this comes before the focus is
  // set.
  Frame().focusTextLock = 0;
  activateWindow();
  CmdExit->setFocus();
  // setFocus raises no event when the button already has the focus, so the hint is asked for
  // directly as well.
  if (CmdExit->hasFocus()) CmdExit_GotFocus();
}

void MASTER::CmdExit_GotFocus() { GOTFOCUS_ShowCloseHint(); }

// Also the way out for a failed load or an empty listing, so it can be reached with only some of
// the files open.
void MASTER::CmdExit_Click() {
  BTRWRARD_CloseAll();
  touch::Disable(CmdUpp, color::kGrey);
  touch::Disable(CmdNer, color::kGrey);
  AUTOLOAD_EndProgram();
}

}  // namespace vek::VEK000FP
