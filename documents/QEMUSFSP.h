#pragma once
// The body of a printed delivery note or delivery specification: product headings, package
// lines with their count rows, group total and share lines, article lines and the summary.
//
// The print run loads what a step reads before calling it: the position (QemLspd()), the
// package's counts in the length slots and its figures (WUTATLFA_PackageFigures()), the
// group's species, quality, execution and dimension records, the marking and form texts of
// the customer's language (QemData(), QemText()), the specification head and its contract
// link, the customer, the company and the print code. Every step prints in the line model
// of documents/PrintLine.h; status 0 done, 1 failed after its message (the run stops).
#include <QString>
#include <array>

namespace vek {

// What the steps of one document share; the print run keeps it between them.
struct PrintLineState {
  // Product texts without blanks: species, quality, execution, variant, moisture.
  std::array<QString, 5> productTexts;
  // Pieces of the group per length row (slots 3r-2 .. 3r), right-aligned in 5, or empty.
  std::array<QString, 15> rowCounts;
  // Group totals: pieces, running metres, square metres, nominal and actual cubic metres.
  std::array<double, 5> groupTotals{};
  float shareSum = 0;
  // 1 from the moment a new product group begins until its heading is printed.
  short newGroup = 0;
  // Set by the page check on a new page, cleared by the page head and the product heading.
  short repeatHeading = 0;
  QString billOfLading;
  // The dimension code of the last heading: variant X keeps it when a group has none.
  QString dimensionCode;
  // The product text of the last heading, as printed (the packing file's product identifier).
  QString headingText;
  // Channel of MOF-TEXT.BTR.
  short textChannel = 0;
  // The two text lines of the next article line (50 characters each).
  QString articleText1;
  QString articleText2;
  // Packages printed per delivery note (0-99) and position (1-99), and without position.
  std::array<std::array<short, 99>, 100> positionCells{};
  short loosePackages = 0;
  short usedPositions = 0;
  double nominalVolume = 0;
  double actualVolume = 0;
  // The summary reads its labels in this language (0) and prints beside this column.
  short summaryLanguage = 0;
  short labelColumn = 73;
};

PrintLineState& PrintLines();

// Species switch (85) J: the species text is the argument without blanks; N: the argument
// becomes the species code (4), and so does the species text. The other four texts are
// their arguments without blanks.
void QEMUSFSP_SetProductTexts(QString& species, const QString& quality, const QString& execution,
                              const QString& variant, const QString& moisture, short& status);
// The product heading of a group: species, dimension, quality, execution, moisture and
// dimension code (order by language, 0 or another), grading text and bill of lading, then
// the column headings. Orientation "S" portrait, "L" landscape.
void QEMUSFSP_PrintProductHeading(const QString& orientation, short languageCode, short& status);
// One package line: at a new group first the previous group's totals (more than one line
// printed in it), the heading and cleared totals; then the identity, the fixed length or
// the first count row, the five quantities and the further count rows. The quantities
// and counts go into the group's totals and row counts.
void QEMUSFSP_PrintPackageLine(const QString& marking, const QString& fixedLength, const QString& secondRow,
                               const QString& thirdRow, const QString& orientation, short languageCode,
                               short& groupPackageCount, short& groupLineCount, short& status);
// Row counts empty, group totals 0; the argument (the group package count) becomes 0.
void QEMUSFSP_ClearTotals(short& groupPackageCount);
// The group total line and the share line of the group's length rows.
void QEMUSFSP_PrintGroupTotals(const QString& orientation, short groupPackageCount, short& status);

// The article's two text lines (PrintLines().articleText1/2) where not blank.
void QEMUSFSP_PrintArticleTexts(const QString& orientation, short& status);
// The article line of QemLsap(): its texts, number, identity and name, and unless its
// quantity is shown as points, quantity, unit, codes and weight (unit weight in grams).
void QEMUSFSP_PrintArticleLine(const QString& orientation, const QString& unitWeight, short& status);
// usedPositions := the cells of the position table above 0.
void QEMUSFSP_CountUsedCells(short& status);
// A package taken into the document: its position counted by the position's own delivery
// note and position (none: a package without position), its cubic metres added.
void QEMUSFSP_CountPackage(const QString& nominalVolume, const QString& actualVolume);
// Position table, packages without position and cubic metres back to 0 (every copy).
void QEMUSFSP_ClearDocumentCounts();
// The summary at the foot of the last page: counts, volumes, weight, heat-treatment marks,
// certification, and the company block, footer picture or signature lines. totalWeight
// receives packageWeight + extraWeight.
void QEMUSFSP_PrintSummary(const QString& orientation, int totalPieces, int extraWeight, int& totalWeight,
                           int packageWeight, int packageCount, short& status);

}  // namespace vek
