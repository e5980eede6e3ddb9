/*
 * Prints the body of a delivery document: a heading per product group, one line per package, group
 * totals with percentage shares, article lines and a closing summary. The steps share one
 * PrintLineState, reached through PrintLines(), so texts stored by one call are printed by a later
 * one. QEMUSFSP_SetProductTexts has to run before the heading that shows its texts, and newGroup
 * makes the next package line close the old group and open the new one. Group sums are cleared
 * with each group, while the counts from QEMUSFSP_CountPackage run on through the document until
 * the summary prints them. A status of 1 ends a step at once.
 */
#include "documents/QEMUSFSP.h"

#include <cmath>

#include "documents/PFSA4FTA.h"
#include "documents/PHXA4LFS.h"
#include "documents/PRINTPIC.h"
#include "documents/PrintLine.h"
#include "documents/QEMSNADA.h"
#include "documents/QEMUSFSH.h"
#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PRINTSET.h"
#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_DATA.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "platform/printer/Printer.h"
#include "records/DUQ/DUQKAVID.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEM_DATA.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKA.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/WUTATLFA.h"

namespace vek {
namespace {

const char* const kStep = "RADDATA";

QString WithoutBlanks(QString text) { return text.remove(QChar(' ')); }

bool Landscape(const QString& orientation) { return orientation == "L"; }

QString PadLeft(QString text, int width) {
  SPARTBLT_PadLeftBlanks(text, width);
  return text;
}

// One size rule of a total: values below the limit (0: any value) get these digits.
struct Rule {
  // A rule with limit 0 accepts whatever reaches it, so it belongs at the end of a list; rules
  // after it would not be tried.
  double limit;
  short integerDigits;
  int decimals;
};

// The total in the first rule whose limit its rounded value stays below, so that a value
// rounding up to the limit takes the next rule's width instead of overflowing this one.
QString Total(double value, std::initializer_list<Rule> rules) {
  // With the rules {100, 2, 3} and {1000, 3, 2}, 99.9996 rounds to 100.000 at three decimals,
  // which is not below 100, so the second rule formats it with three digits and two decimals.
  // 99.9994 rounds to 99.999 and stays in the first.
  for (const Rule& r : rules) {
    const double scale = std::pow(10.0, r.decimals);
    if (r.limit != 0 && std::floor(value * scale + 0.5) / scale >= r.limit) continue;
    QString text = NumText(value);
    short digits = r.integerDigits;
    short sign = 0;
    SPARHTDM_FormatNumber(text, digits, r.decimals, sign);
    return text;
  }
  // Reached only when no rule fits; the lists passed in this file all end with a limit of 0 and so
  // return inside the loop.
  return {};
}

// A heat-treatment mark 10 twips above the current line; one that cannot be loaded or
// painted is left out.
void Mark(const QString& name, int x, int width, int height) {
  const int y = short(qRound(ThePrinter().CurrentY()) - 10);
  short status = 0;
  PRINTPIC_LoadPicture(name, status);
  if (status != 0) return;
  int w = width;
  int h = height;
  // A mark that cannot be painted is reported and left out; the document is not stopped.
  const short stopped = Printing().stopped;
  // Painting may change the shared stopped flag, so its value from before the call is put back
  // afterwards. The local status is dropped, which is why the caller gets no result from a mark.
  PRINTPIC_PaintPicture(PrinterBild(), x, y, w, h, status);
  Printing().stopped = stopped;
}

// A summary item: the label of the text key, ": ", the value bold without blanks and the unit.
bool Item(PrintLine& line, const char* key, int column, const QString& value, const QString& unit, short& status) {
  const PrintLineState& st = PrintLines();
  QString caption;
  // The caption is read before anything is added to the line, so a failed read prints no half
  // item; false tells the caller to return with the status set here.
  if (!ReadCaption(st.textChannel, key, st.summaryLanguage, caption, status)) return false;
  line.Bold(false).Column(column).Text(caption + ": ").Bold(true).Text(WithoutBlanks(value) + " ");
  if (!unit.isEmpty()) line.Bold(false).Text(unit);
  return true;
}

}  // namespace

PrintLineState& PrintLines() { return ProgramRecord<PrintLineState>(); }

void QEMUSFSP_SetProductTexts(QString& species, const QString& quality, const QString& execution,
                              const QString& variant, const QString& moisture, short& status) {
  SpeciesCodeRecord& code = WutTskd();
  // A switch other than N or J counts as J, and the correction is written into the shared species
  // record, so later readers see J as well.
  if (code.nameSwitch != "N" && code.nameSwitch != "J") code.nameSwitch = "J";
  // Without the name the heading shows the code the run passes on, not an earlier group's name.
  if (code.nameSwitch == "N") species = code.speciesCode;
  PrintLineState& st = PrintLines();
  // The order of these five texts is fixed: the heading unpacks the array by position into
  // species, quality, execution, variant and moisture.
  st.productTexts = {WithoutBlanks(species), WithoutBlanks(quality), WithoutBlanks(execution),
                     WithoutBlanks(variant), WithoutBlanks(moisture)};
  status = 0;
}

void QEMUSFSP_PrintProductHeading(const QString& orientation, short languageCode, short& status) {
  PrintLineState& st = PrintLines();
  const DeliverySpecPositionRecord& p = QemLspd();
  // Taken from the position loaded now, so the heading shows the values of the group's first
  // package. If both values are blank the text is empty and the B/L part is left out.
  st.billOfLading = WithoutBlanks(p.calloffValue100) + WithoutBlanks(p.calloffValue106);
  QEMUSFSH_CheckPageBreak(st.textChannel, orientation, status);
  if (status == 1) return;

  QString dimension;
  QEMSNADA_DimensionText(dimension);
  // The stored code is passed in rather than a fresh local, so that a group without a code of its
  // own can keep the last one.
  QEMSNADA_DimensionCode(st.dimensionCode);
  const QString& sep = Frame().separator;
  const auto& [species, quality, execution, variant, moisture] = st.productTexts;
  QString product;
  QString heading;
  // Language 0 starts with the species and ends with the dimension code; other languages start
  // with the code and put the quality after execution and variant.
  if (languageCode == 0) {
    product = QString(quality + sep + execution + " " + variant + sep + moisture).replace("  ", " ");
    heading = species + sep + dimension + sep + product + sep + st.dimensionCode;
  } else {
    product = QString(execution + " " + variant + sep + quality + sep + moisture).replace("  ", " ");
    heading = st.dimensionCode + sep + species + sep + dimension + sep + product;
  }
  // The product part has already had its double blanks replaced, but joining it with the other
  // parts can create new ones at the separators.
  heading.replace("  ", " ");
  st.headingText = heading;

  PrintLine line;
  line.Size(10).Bold(true).Column(Landscape(orientation) ? 3 : 5).Text(heading);
  if (WutKtkd().machineGraded == "J")
    line.Bold(false).Text(" ").Text("Divazavez").Text(" ").Bold(true).Text(WithoutBlanks(QemData().text352));
  if (!st.billOfLading.isEmpty())
    line.Bold(false).Text(sep).Text("B/L").Text(" ").Bold(true).End(st.billOfLading);
  else
    line.End();
  if (line.Failed(kStep, status)) return;
  status = 0;
  PRINTSET_PrintGapLine("F", status);
  if (status == 1) return;
  QEMUSFSH_PrintColumnHeadings(st.textChannel, orientation, status);
  if (status == 1) return;
  // Both flags are cleared only after the column headings have printed; a return before this point
  // leaves them as they were.
  st.repeatHeading = 0;
  st.newGroup = 0;
}

void QEMUSFSP_PrintPackageLine(const QString& marking, const QString& fixedLength, const QString& secondRow,
                               const QString& thirdRow, const QString& orientation, short languageCode,
                               short& groupPackageCount, short& groupLineCount, short& status) {
  PrintLineState& st = PrintLines();
  const bool landscape = Landscape(orientation);
  if (st.newGroup == 1) {
    // A group with a single line gets no total, as it would only repeat that line. The check must
    // come before QEMUSFSP_ClearTotals below, since the totals printed here still belong to the
    // previous group.
    if (groupLineCount > 1) {
      QEMUSFSP_PrintGroupTotals(orientation, groupPackageCount, status);
      if (status == 1) return;
    }
    // The gap separates the new heading from lines above it, so it is left out at the top of a
    // page and in landscape.
    if (Printing().pageLineCounter > 1 && !landscape) {
      status = 0;
      PRINTSET_PrintGapLine("F", status);
      if (status == 1) return;
    }
    QEMUSFSP_PrintProductHeading(orientation, languageCode, status);
    if (status == 1) return;
    QEMUSFSP_ClearTotals(groupPackageCount);
    st.newGroup = 0;
    // This function only resets the two group counters and does not raise them; counting the
    // printed lines and packages is up to the caller.
    groupLineCount = 0;
  }
  QEMUSFSH_CheckPageBreak(st.textChannel, orientation, status);
  if (status == 1) return;

  const DeliverySpecPositionRecord& p = QemLspd();
  PrintLine line;
  line.Size(landscape ? 10 : 7);
  if (NumericValue(p.positionNumber) > 0) {
    // The position's own delivery note: a specification holds the positions of all its notes.
    line.Bold(true).Column(4).Text(p.packageNumber);
    line.Bold(false).Column(11).Text(p.noteNumber + ":" + p.positionNumber).Bold(true);
  } else {
    // A marking of at most two characters after removing blanks is treated as none, and the
    // package number is printed in its place, further to the right.
    const QString shown = WithoutBlanks(marking);
    if (shown.size() <= 2)
      line.Bold(true).Column(9).Text(p.packageNumber);
    else
      line.Bold(true).Column(4).Text(shown);
  }
  // A fixed length of 0 is none, as in the package itself: the counts are printed.
  if (NumericValue(fixedLength) != 0) {
    line.Column(17).Text(fixedLength + " ").Bold(false).Text("mm").Bold(true);
    if (line.Failed(kStep, status)) return;
  } else {
    // Errors collected in the line so far are checked before the count row, which is printed by
    // another module with its own status.
    if (line.Failed(kStep, status)) return;
    QEMUSFSH_PrintCountRow1(orientation, status);
    if (status == 1) return;
  }

  const auto& f = WUTATLFA_PackageFigures().texts;
  const std::array<QString, 5> quantities = {Fit(f[kFigurePieces], 6), Fit(f[kFigureMetres], 8),
                                             Fit(f[kFigureActualArea], 6), Fit(f[kFigureNominalVolume], 6),
                                             Fit(f[kFigureActualVolume], 6)};
  line.Column(98).End(quantities[0] + " " + quantities[1] + " " + quantities[2] + " " + quantities[3] + " " +
                      quantities[4]);
  if (line.Failed(kStep, status)) return;
  // The sums are built from the fitted texts just printed, not from the raw figures, so a group
  // total agrees with the column a reader can add up.
  for (int i = 0; i < 5; ++i) st.groupTotals[i] += NumericValue(quantities[i]);

  if (secondRow == "J") {
    QEMUSFSH_PrintCountRow2(st.textChannel, orientation, status);
    if (status == 1) return;
  }
  if (thirdRow == "J") {
    QEMUSFSH_PrintCountRow3(st.textChannel, orientation, status);
    if (status == 1) return;
  }
  const LengthSlotTable& table = LengthSlots();
  // Each of the 15 length rows covers three slots: row 1 takes slots 1 to 3, row 2 slots 4 to 6
  // and row 15 slots 43 to 45. If row 2 holds 20 and its slots hold 10, 0 and 5, it becomes 35,
  // stored as text padded to five characters.
  for (int r = 1; r <= 15; ++r) {
    double sum = NumericValue(st.rowCounts[r - 1]);
    for (int k = 3 * r - 2; k <= 3 * r; ++k) sum += NumericValue(table.Slot(k).count);
    st.rowCounts[r - 1] = PadLeft(NumText(sum), 5);
  }
  AUTOMORE_DoEvents();
  status = 0;
}

void QEMUSFSP_ClearTotals(short& groupPackageCount) {
  PrintLineState& st = PrintLines();
  // Only the group's sums are reset here; the position table and volumes of the whole document
  // have their own reset in QEMUSFSP_ClearDocumentCounts.
  for (QString& count : st.rowCounts) count.clear();
  st.groupTotals.fill(0);
  groupPackageCount = 0;
}

void QEMUSFSP_PrintGroupTotals(const QString& orientation, short groupPackageCount, short& status) {
  PrintLineState& st = PrintLines();
  const bool landscape = Landscape(orientation);
  QEMUSFSH_CheckPageBreak(st.textChannel, orientation, status);
  if (status == 1) return;
  // QEMUSFSP_ClearTotals does not touch this sum, so it has to start from 0 here for each group.
  st.shareSum = 0;

  PrintLine line;
  line.Size(landscape ? 10 : 7).Bold(false).Column(landscape ? 3 : 7).Text("Antal");
  line.Bold(true).Text(" " + NumText(groupPackageCount)).Bold(false).Text(" ").Text("PK");
  for (int r = 1; r <= 15; ++r)
    if (NumericValue(st.rowCounts[r - 1]) > 0) line.Column(5 * r + 16).Text(st.rowCounts[r - 1]);
  const auto& t = st.groupTotals;
  line.Column(97).Text(PadLeft(NumText(t[0]), 7));
  // The rules trade decimals for digits at a constant width: 5 digits, a decimal sign and 2
  // decimals take 8 places, as do 6 with 1 decimal and 8 with none. A large total therefore does
  // not run into the next column.
  line.Column(105).Text(Total(t[1], {{100000, 5, 2}, {1000000, 6, 1}, {0, 8, 0}}));
  const QString area = Total(t[2], {{1000, 3, 2}, {10000, 4, 1}, {0, 6, 0}});
  // The formatted text is tested, not the raw sum, so an area too small to show in its decimals is
  // left out instead of being printed as zero.
  if (NumericValue(area) > 0) line.Column(114).Text(area);
  for (int i : {3, 4}) {
    const QString volume = Total(t[i], {{100, 2, 3}, {1000, 3, 2}, {10000, 4, 1}, {0, 6, 0}});
    if (NumericValue(volume) > 0) line.Column(i == 3 ? 121 : 128).Text(volume);
  }
  line.End();
  if (line.Failed(kStep, status)) return;

  QEMUSFSH_CheckPageBreak(st.textChannel, orientation, status);
  if (status == 1) return;
  line.Bold(false).Column(14).Text("Andel");
  for (int r = 1; r <= 15; ++r) {
    const double count = NumericValue(st.rowCounts[r - 1]);
    // Empty rows have no share, and a group without pieces would otherwise divide by zero.
    if (count <= 0 || t[0] <= 0) continue;
    const double share = count * 100 / t[0];
    st.shareSum = float(st.shareSum + share);
    // The percentage is cut, not rounded, for printing, while shareSum adds the uncut value. The
    // text is one narrower than the count and starts one column further right, so both end in the
    // same column: for row 1, columns 21 and 22 both lead to 25.
    if (share != 0) line.Column(5 * r + 17).Text(PadLeft(NumText(std::trunc(share)), 4));
  }
  QString remainder;
  // What is missing to 100 is the share of pieces outside the length rows. With 200 pieces and
  // rows of 120 and 30, the shares are 60 and 15, the sum is 75 and the line ends with 25%.
  if (std::trunc(st.shareSum) != 100) remainder = PadLeft(NumText(std::trunc(100.0f - st.shareSum)), 3) + "%";
  line.Bold(false).Column(101).End(remainder).Bold(true);
  if (line.Failed(kStep, status)) return;
  status = 0;
}

void QEMUSFSP_PrintArticleTexts(const QString& orientation, short& status) {
  const PrintLineState& st = PrintLines();
  const double size = Landscape(orientation) ? 10 : 8;
  status = 0;
  for (const QString* text : {&st.articleText1, &st.articleText2}) {
    if (IsBlank(*text)) continue;
    PrintLine line;
    // An empty line sets the first text off from what is above, unless the page is still empty. A
    // second text without a first gets no such line. The page check is repeated below because the
    // empty line may have used the last room.
    if (text == &st.articleText1 && Printing().pageLineCounter > 0) {
      QEMUSFSH_CheckPageBreak(st.textChannel, orientation, status);
      if (status == 1) return;
      line.End();
      if (line.Failed(kStep, status)) return;
    }
    QEMUSFSH_CheckPageBreak(st.textChannel, orientation, status);
    if (status == 1) return;
    line.Size(size).Bold(false).Column(32).End(*text);
    if (line.Failed(kStep, status)) return;
  }
}

void QEMUSFSP_PrintArticleLine(const QString& orientation, const QString& unitWeight, short& status) {
  const PrintLineState& st = PrintLines();
  QEMUSFSP_PrintArticleTexts(orientation, status);
  if (status == 1) return;
  QEMUSFSH_CheckPageBreak(st.textChannel, orientation, status);
  if (status == 1) return;
  PrintLine line;
  line.End();
  if (line.Failed(kStep, status)) return;
  QEMUSFSH_CheckPageBreak(st.textChannel, orientation, status);
  if (status == 1) return;

  const DeliverySpecArticleRecord& a = QemLsap();
  line.Size(Landscape(orientation) ? 10 : 7);
  if (a.lineNumber2 == "000") line.Bold(false).Column(7).Text(a.lineNumber1).Bold(true);
  // The three parts are fitted to 5, 20 and 5 characters, giving the formatter fixed places to
  // work on; it rewrites the text in place.
  QString identity = Fit(a.articleGroup, 5) + Fit(a.articleCode, 20) + Fit(a.articleIdentity, 5);
  DUQKAVID_FormatArticleId(identity);
  line.Bold(true).Column(11).Text(identity).Bold(false).Column(32).Text(a.articleName).Bold(true);

  // Grams to kilograms: a quantity of 250 at 40 g each gives 10000 / 1000 = 10, printed without
  // decimals.
  QString weight = NumText(NumericValue(a.quantity) * NumericValue(unitWeight) / 1000);
  short digits = 6;
  short sign = 0;
  SPARHTDM_FormatNumber(weight, digits, 0, sign);
  const QString points(9, QChar('.'));
  // 179: "H" shows the quantity as points; 479, 484 and 489: the codes printed beside it.
  if (a.carried179 == "H") {
    // One dot per character of the quantity field, blanks included. Unit, codes and weight are
    // left out too, and a blank quantity prints none of them either.
    line.Column(63).Text(Frame().middleDot.repeated(int(a.quantity.size())));
  } else if (!IsBlank(a.quantity)) {
    line.Bold(true).Column(63).Text(a.quantity).Bold(false).Column(73).Text(a.quantityUnit);
    line.Column(76).Text(points).Column(86).Text(a.quantityUnit);
    line.Bold(true).Column(90).Text(a.carried479 + " " + a.carried484 + " " + a.carried489);
    line.Column(112).Text(weight);
    line.Bold(false).Column(119).Text("KG").Column(122).Text(points).Column(132).Text("KG").Bold(true);
  }
  line.End();
  if (line.Failed(kStep, status)) return;
  status = 0;
}

void QEMUSFSP_CountUsedCells(short& status) {
  PrintLineState& st = PrintLines();
  // Counts positions, not packages: three packages in one cell add 1. The table has 100 x 99 =
  // 9900 cells, so the result fits a short.
  short used = 0;
  for (const auto& note : st.positionCells)
    for (short cell : note)
      if (cell > 0) ++used;
  st.usedPositions = used;
  status = 0;
}

void QEMUSFSP_CountPackage(const QString& nominalVolume, const QString& actualVolume) {
  PrintLineState& st = PrintLines();
  const DeliverySpecPositionRecord& p = QemLspd();
  const int position = int(NumericValue(p.positionNumber));
  const int note = int(NumericValue(p.noteNumber));
  if (position > 0) {
    // The table has a row for note 0, but position 1 is stored at index 0. These bounds guard the
    // array access; a package outside them gets no cell, yet its volumes are still added below.
    if (position <= 99 && note >= 0 && note <= 99) {
      short& cell = st.positionCells[note][position - 1];
      // The count stops at the largest short instead of wrapping to a negative number, which
      // QEMUSFSP_CountUsedCells would read as unused.
      if (cell < 32767) ++cell;
    }
  } else if (st.loosePackages < 32767) {
    ++st.loosePackages;
  }
  st.nominalVolume += NumericValue(nominalVolume);
  st.actualVolume += NumericValue(actualVolume);
}

void QEMUSFSP_ClearDocumentCounts() {
  PrintLineState& st = PrintLines();
  for (auto& note : st.positionCells) note.fill(0);
  st.loosePackages = 0;
  st.usedPositions = 0;
  st.nominalVolume = 0;
  st.actualVolume = 0;
}

void QEMUSFSP_PrintSummary(const QString& orientation, int totalPieces, int extraWeight, int& totalWeight,
                           int packageWeight, int packageCount, short& status) {
  PrintLineState& st = PrintLines();
  const bool landscape = Landscape(orientation);
  const QString& rule = Frame().longDash;
  // Must run before the first items, which print usedPositions; nothing else in this file fills it
  // from the table.
  QEMUSFSP_CountUsedCells(status);
  PRINTSET_SetPosition(landscape ? 9800 : 14400, status);
  if (status == 1) return;
  PrintLine line;
  if (landscape)
    line.Size(6).Bold(false).Column(6).End(rule.repeated(219)).Size(8);
  else
    line.Size(8).Bold(false).Column(6).End(rule.repeated(111));
  if (line.Failed(kStep, status)) return;
  // Set before the certification line and the claim, which are both placed at this column.
  st.labelColumn = landscape ? 124 : 73;

  const DeliverySpecHeadRecord& spec = QemLshd();
  const QString& heat = spec.logoCode;  // heat treatment: 1 KD 56/30, 2 ISPM 15, 3 both
  if (heat == "1" || heat == "3") Mark("KD5630", 5900, 900, 900);

  const MarkingTextRecord& marks = QemData();
  // Used positions and loose packages are added here, and the next item shows the positions alone:
  // 12 positions and 3 loose packages print as 15 and 12.
  if (!Item(line, "107", 6, NumText(st.usedPositions + st.loosePackages), "st", status)) return;
  if (!Item(line, "109", 35, NumText(st.usedPositions), "st", status)) return;
  // The font is changed for this one text and set back at once, because the following columns are
  // laid out in Courier New.
  line.Column(st.labelColumn).Font("MS SANS SERIF").End(marks.documentText).Font("COURIER NEW");
  QString nominal;
  QString actual;
  SPARTBLT_RoundDecimals(NumText(st.nominalVolume), nominal, 3, status);
  if (status == 1) return;
  SPARTBLT_RoundDecimals(NumText(st.actualVolume), actual, 3, status);
  if (status == 1) return;
  line.Bold(false).Column(6).Text("Nominell: ").Bold(true).Text(nominal + " ").Bold(false).Text("m3");
  line.Bold(false).Column(35).Text("Aktuell: ").Bold(true).Text(actual + " ").Bold(false).Text("m3");
  if (st.usedPositions > 0 && !Item(line, "108", 6, NumText(packageCount), "st", status)) return;
  if (!Item(line, "115", 6, NumText(totalPieces), "st", status)) return;
  // Assigned before its item is printed, so the caller has the sum even if printing then fails:
  // 1200 and 80 give 1280. The returns above leave the argument unchanged.
  totalWeight = packageWeight + extraWeight;
  if (!Item(line, "104", 35, NumText(totalWeight), "kg", status)) return;
  if (line.Failed(kStep, status)) return;

  QEMUSFSH_PrintCertificationLine(st.summaryLanguage, st.labelColumn, status);
  if (status == 1) return;
  line.Bold(false).Column(6).End(rule.repeated(54));
  if (line.Failed(kStep, status)) return;

  const QString& linked = QemLska().certificationActive;
  // The claim depends on two codes, the specification's P or F and the contract link's J or N. Any
  // other combination leaves it empty, and no claim is printed.
  QString claim;
  if (spec.certification == "P")
    claim = linked == "J" ? marks.claimPYes : linked == "N" ? marks.claimPNo : QString();
  else if (spec.certification == "F")
    claim = linked == "J" ? marks.claimFYes : linked == "N" ? marks.claimFNo : QString();
  const CustomerRecord& customer = YafKund();
  // Codes and claim are printed only for N; for other values an empty line takes their place.
  if (customer.yesNo418 != "N") {
    line.End();
  } else {
    if (!Item(line, "105", 6, marks.firstCode, QString(), status)) return;
    if (!Item(line, "105", 35, marks.secondCode, QString(), status)) return;
    if (!claim.isEmpty())
      line.Bold(false).Column(st.labelColumn).Font("MS SANS SERIF").End(claim.replace(" : ", " ")).Font("COURIER NEW");
  }
  if (line.Failed(kStep, status)) return;
  status = 0;
  // Landscape documents end here, without signature lines, footer picture, company block or the
  // second heat-treatment mark.
  if (landscape) return;

  const PrintCodeRecord& code = SysData();
  // Own-name printing replaces the company part entirely: N prints signature lines, J the
  // customer's footer picture and another value nothing. It returns in each case, so the company
  // switches below are not looked at.
  if (customer.ownNamePrinting == "J") {
    if (customer.yesNo418 == "N") {
      // The signature call has no parameter for these texts, so they are placed in the shared head
      // beforehand.
      Head().HeadTitle = marks.infoLine1;
      Head().HeadDateLabel = marks.infoLine2;
      PFSA4FTA_PrintSignatureLines(orientation, status);
    } else if (customer.yesNo418 == "J") {
      PFSA4FTA_PrintFooterPicture(customer.logoCode, status);
    }
    return;
  }
  if (code.companyDetailsSwitch != "J") return;
  line.Size(8).Bold(false).Column(6).End(rule.repeated(111));
  if (line.Failed(kStep, status)) return;
  if (heat == "2" || heat == "3") Mark("ISPM15", 6950, 1350, 600);
  if (code.switch64 == "J")
    PFSA4FTA_PrintFooterPicture(Fit(LinkArea().companyCode, 3), status);
  else
    PFSA4FTA_PrintCompanyBlock(st.textChannel, 0, st.summaryLanguage, status);
}

}  // namespace vek
