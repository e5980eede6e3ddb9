/*
 * Lists a company's packages that carry no specification number, from the store named in the link
 * parameters. Form_Load opens the files, reads the company and the length table and starts the
 * listing. ListPackages walks the package file in key order and passes what it accepts to
 * VEK000PL_FillGridRow through the unpacked record and the members executionName_ and
 * variantName_. The grid's active row and column are shared by the cell writes and the GRID
 * helpers, so the order of those calls matters. Afterwards a click on a row switches its marking.
 */
#include "programs/VEK000PL/MASTER.h"

#include <QEvent>
#include <QHash>
#include <QFont>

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
#include "platform/FixedText.h"
#include "platform/FixedTextView.h"
#include "platform/Numbers.h"
#include "programs/VEK000PL/GRIDADDA.h"
#include "programs/VEK000PL/GRIDINIT.h"
#include "programs/VEK000PL/GRIDRDIM.h"
#include "programs/VEK000PL/GridColors.h"
#include "programs/VEK000PL/WUTGBVTS.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUTLUFKD.h"
#include "records/WUT/WUTLVAKD.h"
#include "records/WUT/WUTSXLPS.h"
#include "records/WUT/WUT_FLPS.h"
#include "records/WUT/WUT_HLPS.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_MLPS.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "shared/WUTSXLPA.h"

namespace vek::VEK000PL {

// The one place where the three stores differ in the listing.
struct MASTER::StoreChoice {
  const char* code;
  const char* name;  // UTF-8
  PackageStore store;
  short packageChannel;
  short indexChannel;
  void (*ensureEntry)(short, short&);
  void (*prepare)(short&);
};

namespace {

constexpr short kCompanyChannel = 1;
constexpr short kLengthTableChannel = 2;
constexpr short kSpeciesChannel = 9;
constexpr short kExecutionChannel = 10;
constexpr short kVariantChannel = 11;

struct Heading {
  const char* text;  // UTF-8
  // Width 0 keeps a column closed until VEK000PL_FillGridRow meets a package with a value for it,
  // as with columns 7, 16 to 19 and 27.
  double width;
  short alignment;  // 0 left, 1 right, 2 centre
};

// Columns 1 to 27 of the empty grid; columns 4 and 10 are decided by the store and the
// company.
const Heading kHeadings[27] = {
    {"Paket", 10.6, 1}, {"T", 3.0, 2},     {"Kv", 4.4, 2},          {"", 18.5, 2},     {"Ufkod", 9.0, 2},
    {"Fk", 4.4, 2},     {"mm", 0, 1},      {"Antal", 9.0, 1},       {"m3", 9.0, 1},    {"m2", 10.6, 1},
    {"Lm", 10.6, 1},    {"Mdl", 7.2, 1},   {"L", 3.0, 2},           {"F", 3.0, 2},     {"L", 3.0, 2},
    {"K.t-nr", 0, 2},   {"Avr", 0, 2},     {"Res", 0, 2},           {"Lager", 0, 1},   {"", 0, 1},
    {"", 0, 1},         {"Paket", 10.6, 1}, {"Sf", 7.2, 1},         {"Va", 4.4, 2},    {"Order", 10.6, 1},
    {"Utförande", 43.4, 0}, {"Variant", 0, 0}};

QString U(const char* text) { return QString::fromUtf8(text); }

// A field counts as filled when it sorts above blanks of its own length.
bool Filled(const QString& field) { return field > QString(field.size(), QChar(' ')); }

// Thickness or width for the dimension column: leading zeros and every ".0" as blanks.
QString DimensionPart(QString size) {
  int length = 0;
  SPARTBLT_LeadingZerosToBlanks(size, length);
  // Two blanks stand in for the two characters, so the text keeps its length: "50.0" becomes "50"
  // and two blanks.
  return size.replace(".0", "  ");
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                  int points = 10) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(QFont("Arial", points, QFont::Bold));
  SetTwipsGeometry(l, left, top, width, height);
  return l;
}

}  // namespace

MASTER::MASTER() : MainForm("VEK000PL", 11970, 8775) {
  RubText = MakeLabel(this, "RubText", U(" Fråga PaketLager!"), 0, 0, 11855, 735, 24);
  SetForeColor(RubText, color::kNavy);
  RubNamn = MakeLabel(this, "RubNamn", "XXX", 6525, 45, 4155, 600, 22);
  RubNamn->setAlignment(Qt::AlignCenter);
  SetForeColor(RubNamn, color::kDarkRed);
  Label24 = MakeLabel(this, "Label24", U("Företag:"), 45, 840, 1100, 330);
  LblFtgid = MakeLabel(this, "LblFtgid", QString(), 1170, 810, 700, 390);
  LblFnamn = MakeLabel(this, "LblFnamn", QString(), 1935, 810, 5000, 390);
  Label26 = MakeLabel(this, "Label26", "m2:", 10980, 840, 500, 330);
  LblKmkod = MakeLabel(this, "LblKmkod", QString(), 11510, 810, 300, 390);
  LblKmkod->setAlignment(Qt::AlignCenter);

  GridBox = new SpreadGrid(this);
  GridBox->setObjectName("GridBox");
  SetTwipsGeometry(GridBox, 45, 1305, 11760, 6160);
  // The focus texts stay silent while focusTextLock is not 0; Form_Load sets it to 0 when the
  // listing is done.
  OnGotFocus(GridBox, [this] {
    if (Frame().focusTextLock == 0) GridBox_GotFocus();
  });
  connect(GridBox, &SpreadGrid::CellClicked, this, [this](int col, int row) { GridBox_Click(col, row); });

  LblIndex = MakeLabel(this, "LblIndex", QString(), 8385, 7875, 1125, 420, 12);
  LblIndex->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  CmdInfo = new QPushButton("!", this);
  CmdInfo->setObjectName("CmdInfo");
  CmdInfo->setFont(QFont("Arial", 14, QFont::Bold));
  SetTwipsGeometry(CmdInfo, 10845, 45, 960, 645);
  Command2 = new QPushButton(this);
  Command2->setObjectName("Command2");
  SetTwipsGeometry(Command2, 45, 7515, 9465, 330);

  CmdExit->setText(U("ST&ÄNG"));
  SetTwipsGeometry(CmdExit, 9585, 7515, 2220, 780);
  OnGotFocus(CmdExit, [this] {
    if (Frame().focusTextLock == 0) CmdExit_GotFocus();
  });
  SetTwipsGeometry(Mb, 45, 7875, 8310, 420);
  Mf->setGeometry(Px(90), 0, Px(8190), Px(420));
  LblIndex->raise();
}

// Gives nullptr for a code outside the table. Form_Load tests for that and ends the program, which
// is why the listing and VEK000PL_FillGridRow can use the result without a test of their own. The
// table is static, so the pointer stays valid.
const MASTER::StoreChoice* MASTER::ChoiceFor(const QString& storeCode) {
  static const StoreChoice kChoices[] = {
      {"M", "MELLANLAGER", kStoreM, 3, 4, WUTSXLPS_EnsureEntryM, WUTSXLPA_PrepareMlPackage},
      {"F", "FÄRDIGLAGER", kStoreF, 5, 6, WUTSXLPS_EnsureEntryF, WUTSXLPA_PrepareFlPackage},
      {"H", "HYVELLAGRET", kStoreH, 7, 8, WUTSXLPS_EnsureEntryH, WUTSXLPA_PrepareHlPackage},
  };
  for (const StoreChoice& c : kChoices)
    if (storeCode == c.code) return &c;
  return nullptr;
}

// Each step runs only while status is 0, so the first failure skips the rest and leads to
// CmdExit_Click, which closes the files and ends the program.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK000PL_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status == 0) {
    QString m2 = SysFrtg().switch346;
    short answer = 0;
    TESTNEJA_CheckYesNo(m2, answer);
    LblKmkod->setText(m2);
    SetForeColor(LblKmkod, Frame().answerForeColor);
    SetBackColor(LblKmkod, Frame().answerBackColor);
    // Must be set before VEK000PL_SetUpGrid, because the heading of column 4 depends on the store
    // code.
    storeCode_ = LinkArea().parameterKind;
    VEK000PL_SetUpGrid();
    if (const StoreChoice* store = ChoiceFor(storeCode_)) {
      RubNamn->setText(U(store->name));
    } else {
      LINKAREA_ReportBadParameters();
      // An unknown store code counts as a failure, so neither the length table nor the listing is
      // started.
      status = 1;
    }
  }
  if (status == 0) WUTLFTAB_ReadLengthTable(kLengthTableChannel, tableIdentity_, status);
  if (status != 0) {
    CmdExit_Click();
    return;
  }
  VEK000PL_ListStorePackages(rowCounter_);
  Frame().focusTextLock = 0;
  activateWindow();
  CmdExit->setFocus();
  // A button that already holds the focus gets no new focus event from setFocus, so the hint is
  // shown by a direct call.
  if (CmdExit->hasFocus()) CmdExit_GotFocus();
}

void MASTER::CmdExit_Click() {
  BTRWRARD_CloseAll();
  AUTOLOAD_EndProgram();
}

void MASTER::CmdExit_GotFocus() { GOTFOCUS_ShowCloseHint(); }

void MASTER::GridBox_GotFocus() {
  if (Frame().focusTextLock != 0) return;
  SetStatusLine(U("Markera RADEN för MARKERING av VISADE uppgifter!"), color::kNavy, color::kLightYellow);
}

void MASTER::GridBox_Click(int col, int row) {
  // Leaves out the heading row 0 and the cleared rows below the last package: with 5 packages,
  // clicks on rows 6 to 14 do nothing.
  if (row < 1 || row > rowsUsed_ || col < 1) return;
  GridBox->SetRow(row);
  GridBox->SetCol(col);
  savedCellText_ = GridBox->Text();
  AUTOMORE_DoEvents();
  if (col > 1) {
    // Column 3 tells whether the row is marked, because VEK000PL_FillGridRow gives it no
    // background of its own; a column with a fixed colour would never show the marking. A click in
    // column 1 saves the cell's text but leaves the marking alone.
    GridBox->SetCol(3);
    if (GridBox->BackColor() == kGridMarked) GRIDINIT_UnmarkRow();
    else GRIDINIT_MarkRow();
  }
  GridBox->Flush();
  CmdExit->setFocus();
}

void MASTER::VEK000PL_OpenFiles(short& status) {
  // The order is binding: an entry's place, counted from 1, matches the channel number used
  // elsewhere. SYS_FRTG is kCompanyChannel 1, WUT_PSML and WUT_MLPS are channels 3 and 4 of store
  // M, and WUT_VAKD is kVariantChannel 11. A new file belongs at the end, or the constants and the
  // store table must follow.
  static const ChannelOpenCall opens[] = {SYS_FRTG_Open, WUT_LFID_Open, WUT_PSML_Open, WUT_MLPS_Open,
                                          WUT_PSFL_Open, WUT_FLPS_Open, WUT_PSHL_Open, WUT_HLPS_Open,
                                          WUT_TSKD_Open, WUT_UFKD_Open, WUT_VAKD_Open};
  OpenChannels(opens, status);
}

// The argument must be rowCounter_ itself: rows are counted in that member by
// VEK000PL_FillGridRow, while the reset and the test for an empty listing go through the
// reference. The grid is enabled only when at least one row was added.
void MASTER::VEK000PL_ListStorePackages(short& rowCounter) {
  VEK000PL_SetUpGrid();
  // Otherwise the first row could be taken for a continuation of the last package of an earlier
  // listing and lose its blue number.
  previousPackage_.clear();
  rowCounter = 0;
  short status = 0;
  if (storeCode_ == "M") VEK000PL_ListMlPackages(status);
  else if (storeCode_ == "F") VEK000PL_ListFlPackages(status);
  else if (storeCode_ == "H") VEK000PL_ListHlPackages(status);
  GridBox->Flush();
  if (rowCounter == 0) {
    AUTOMORE_ShowMessage(U("Utförd LÄSNING gav INGA avsedda PAKET-poster!"), 2);
  } else {
    GridBox->setEnabled(true);
  }
}

void MASTER::VEK000PL_ListMlPackages(short& status) { ListPackages(*ChoiceFor("M"), status); }
void MASTER::VEK000PL_ListFlPackages(short& status) { ListPackages(*ChoiceFor("F"), status); }
void MASTER::VEK000PL_ListHlPackages(short& status) { ListPackages(*ChoiceFor("H"), status); }

void MASTER::ListPackages(const StoreChoice& store, short& status) {
  const PackageStoreOps& ops = StoreOps(store.store);
  const QString company = Fit(LinkArea().companyCode, 3);
  // The company code followed by blanks sorts ahead of the company's package keys, so the first
  // read forward lands on its first package.
  readKey_ = company + QString(10, QChar(' '));
  struct Execution {
    QString name;
    bool variants = false;  // registered, with variants
  };
  QHash<QString, Execution> executions;
  QHash<QString, QString> variants;
  // A grown store is nearly all packages linked long ago to a specification: the engine steps
  // past them where they lie.
  ReadFilter filter(company);
  // The same field as in the IsBlankAt test inside the loop; position and length must be changed
  // in both places together.
  filter.Test(425, 6, rm::FieldTest::kBlank);
  for (;;) {
    BTRSUBIO_ReadNextFiltered(readKey_, store.packageChannel, 1, filter, status);
    if (status > 0) break;
    // Keys come in order, so the first one with another company code means that the company's
    // packages are finished.
    if (!CallBlock().key.startsWith(company)) break;
    // A linked package is left out by its specification number in the record buffer, without
    // an unpack.
    if (!IsBlankAt(RecordBuffer(), 425, 6)) {
      // No lookup has run since the read, so the call block still holds the package's own key.
      // Without this step the next read would start from the old key and meet the same package
      // again.
      readKey_ = CallBlock().key;
      continue;
    }
    ops.unpack();
    const PackageRecord& p = ops.record();
    short usedSlots = 0;
    store.prepare(usedSlots);
    short found = 1;
    BTRSUBIO_Read(company + Fit(p.speciesCode, 1), kSpeciesChannel, 0, 0, found);
    // A package becomes a row only when its species is found and ensureEntry answers 0. Otherwise
    // it is passed over without a message and the walk goes on. Both codes start at 1, so a call
    // that sets nothing counts as a failure.
    if (found == 0) {
      WUT_TSKD_Unpack();
      short entry = 1;
      store.ensureEntry(store.indexChannel, entry);
      if (entry == 0) {
        // A store holds few products: each execution and variant is read once a listing.
        const QString executionKey = p.speciesCode + QChar('/') + p.executionCode;
        auto known = executions.find(executionKey);
        if (known == executions.end()) {
          QString species = p.speciesCode;
          QString execution = p.executionCode;
          short language = 0;
          WUTLUFKD_ReadExecutionName(kExecutionChannel, species, execution, executionName_, language);
          // An unregistered execution leaves the last execution read in memory: its variant
          // switch says nothing about this package.
          const bool executionFound = CallBlock().operation == 0;
          known = executions.insert(executionKey, {executionName_, executionFound && WutUfkd().variantFlag == "J"});
        }
        executionName_ = known->name;
        // Cleared for each package, so that one without variants does not show the variant of the
        // row before.
        variantName_.clear();
        if (known->variants) {
          // The last two characters of the execution code name the variant: a code ending in "07"
          // looks up "07". Executions with the same ending therefore share one cached name.
          const QString variantKey = p.executionCode.right(2);
          auto name = variants.find(variantKey);
          if (name == variants.end()) {
            QString variant = variantKey;
            short language = 0;
            WUTLVAKD_ReadVariantName(kVariantChannel, variant, variantName_, language);
            name = variants.insert(variantKey, variantName_);
          }
          variantName_ = *name;
        }
        VEK000PL_FillGridRow();
        // Shading comes after the fill, because it changes only cells that are still white; the
        // yellow, red, grey and cyan cells keep their colours.
        GRIDINIT_ShadeTenthRow();
      }
    }
    // The lookups used the call block for their own keys; the walk goes on from the package.
    readKey_ = Channels()[store.packageChannel].lastReadKey;
  }
  // A status above 0 is a normal way out of the loop, so it is not passed on to the caller.
  status = 0;
}

void MASTER::VEK000PL_SetUpGrid() {
  SpreadGrid& g = *GridBox;
  g.setEnabled(false);
  firstRow_ = 1;
  // Has to agree with SetMaxRows(14) below: GRIDADDA_AddRow compares the counter with this value,
  // and row 15 is the first to make the grid grow.
  highestRow_ = 14;
  rowsUsed_ = 0;
  g.SetMaxRows(14);
  if (g.MaxCols() != 27) g.SetMaxCols(27);
  const bool areaShown = SysFrtg().yesNo347 != "N";
  g.SetRow(0);
  for (short col = 1; col <= 27; ++col) {
    const Heading& h = kHeadings[col - 1];
    if (col == 4) {
      g.SetColWidth(col, h.width);
      // Sets the heading row as active itself, as this loop does, so the columns after it are
      // still written in row 0.
      GRIDRDIM_SetDimensionHeading(storeCode_, col);
      continue;
    }
    if (col == 10 && !areaShown) {
      g.SetColWidth(col, 0);
      continue;
    }
    g.SetColWidth(col, h.width);
    g.SetCol(col);
    g.SetTypeHAlign(h.alignment);
    g.SetText(U(h.text));
  }
  WUTGBVTS_ClearRows(firstRow_, highestRow_);
}

// Needs the package unpacked and prepared, and both names set, before the call. Cells are filled
// through the active row that GRIDADDA_AddRow has just chosen.
void MASTER::VEK000PL_FillGridRow() {
  SpreadGrid& g = *GridBox;
  const PackageRecord& p = StoreOps(ChoiceFor(storeCode_)->store).record();
  GRIDADDA_AddRow(rowCounter_, rowsUsed_, firstRow_, highestRow_);
  if (g.Row() != rowCounter_) return;  // the grid is full

  // Leaves its column active, so the colour calls that follow a cell() apply to that same cell.
  auto cell = [&g](short col, short alignment, const QString& text) {
    g.SetCol(col);
    g.SetTypeHAlign(alignment);
    g.SetText(text);
  };
  cell(1, 0, p.packageNumber);
  // Rows in succession with the same package number show it in blue the first time and in black
  // after that, so a package spread over several rows reads as one group.
  g.SetForeColor(p.packageNumber == previousPackage_ ? kGridBlack : kGridBlue);
  previousPackage_ = p.packageNumber;
  g.SetBackColor(p.flag466 == "J" ? kGridLightRed : kGridLightYellow);

  // The same choice as in GRIDRDIM_SetDimensionHeading; the two must agree, or the heading would
  // name the wrong dimensions.
  const bool actual = storeCode_ == "H";
  cell(2, 2, p.speciesCode);
  cell(3, 2, p.qualityCode);
  cell(4, 2,
       DimensionPart(actual ? p.actualThickness : p.nominalThickness) + "*" +
           DimensionPart(actual ? p.actualWidth : p.nominalWidth));
  cell(5, 2, p.executionCode);
  cell(6, 2, p.moistureCode);

  g.SetCol(7);
  g.SetTypeHAlign(1);
  g.SetBackColor(kGridLightGrey);
  // One package with a fixed length opens the column for the whole listing; it is closed again by
  // VEK000PL_SetUpGrid.
  if (NumericValue(p.fixedLength) > 0) g.SetColWidth(7, 7.2);
  g.SetText(p.fixedLength);

  // A working copy, used for one quantity after another, so the record itself is not handed to the
  // WUTGBVTS functions.
  QString quantity = p.pieces;
  g.SetCol(8);
  WUTGBVTS_ShowQuantity(quantity);
  quantity = p.nominalVolume;
  g.SetCol(9);
  WUTGBVTS_ShowQuantity(quantity);
  if (SysFrtg().yesNo347 == "J") {
    quantity = p.nominalArea;
    g.SetCol(10);
    WUTGBVTS_ShowQuantity(quantity);
  }
  quantity = p.runningMetres;
  g.SetCol(11);
  g.SetTypeHAlign(1);
  WUTGBVTS_ShowMetres(quantity);

  cell(13, 2, storeCode_);
  g.SetBackColor(kGridLightCyan);
  for (const auto& [col, flag] : {std::pair<short, const QString*>{14, &p.freeCut}, {15, &p.lengthCut}}) {
    cell(col, 2, *flag);
    if (*flag == "J") g.SetForeColor(kGridGreen);
    else if (*flag == "N") g.SetForeColor(kGridDarkRed);
  }

  struct Optional {
    short col;
    double width;
    const QString* field;
  };
  // The first package with a value opens the column for all rows; rows without one get a grey cell
  // and no text.
  for (const Optional& o : {Optional{16, 10.6, &p.contractNumber}, Optional{17, 6.0, &p.callOffNumber},
                            Optional{18, 7.2, &p.contractCode}}) {
    g.SetCol(o.col);
    if (Filled(*o.field)) {
      g.SetColWidth(o.col, o.width);
      g.SetTypeHAlign(2);
      g.SetBackColor(kGridLightRed);
      g.SetText(*o.field);
    } else {
      g.SetBackColor(kGridLightGrey);
    }
  }
  if (Filled(p.carried68)) {
    g.SetColWidth(19, 9.0);
    cell(19, 1, p.carried68);
  }

  // The package number again, for the right-hand part of the grid. Unlike column 1, its blue does
  // not depend on the row before, only on flag466.
  cell(22, 2, p.packageNumber);
  if (p.flag466 == "J") {
    g.SetBackColor(kGridLightRed);
  } else {
    g.SetForeColor(kGridBlue);
    g.SetBackColor(kGridLightYellow);
  }
  cell(23, 2, p.packageSuffix);
  g.SetBackColor(kGridLightGrey);
  g.SetCol(24);
  g.SetTypeHAlign(2);
  g.SetBackColor(kGridLightGrey);
  g.SetText(p.carried22);
  cell(25, 2, p.orderNumber);

  // Placed after the pieces in column 8 and the metres in column 11 have been written, since the
  // call is given both columns along with column 12.
  WUTGBVTS_ShowAverageLength(8, 11, 12);
  VEK000PL_ShowExecutionAndVariant();
  g.KeepResponsive();
}

// Relies on ListPackages having set both names for this package, and on the active row still being
// the package's row.
void MASTER::VEK000PL_ShowExecutionAndVariant() {
  SpreadGrid& g = *GridBox;
  g.SetCol(26);
  g.SetTypeHAlign(0);
  g.SetText(executionName_);
  // A cleared name does not count as filled, so column 27 stays closed until a package with a
  // named variant turns up.
  if (Filled(variantName_)) {
    g.SetColWidth(27, 18.7);
    g.SetCol(27);
    g.SetTypeHAlign(0);
    g.SetText(variantName_);
  }
  g.KeepResponsive();
}

}  // namespace vek::VEK000PL
