#pragma once
// Package figures from the program's length slots and the package's dimension: volume and
// area of the whole package (one piece of the package's running metres), its average piece
// length, the ratio of actual to nominal cross-section, and yes/no tests on the slot counts.
#include <QString>
#include <QtGlobal>
#include <array>

namespace vek {

// The six texts of the package normalised last, in this order (the delivery print prints
// them and adds them up).
enum PackageFigure { kFigurePieces, kFigureMetres, kFigureNominalVolume, kFigureActualVolume, kFigureNominalArea,
                     kFigureActualArea };

// The figures of the package normalised or tested last, kept until the next one.
struct PackageFigures {
  std::array<QString, 6> texts;  // by PackageFigure, each as the package record holds it
  QString packagePieces;       // the package's pieces (369:6)
  QString packageMetres;       // its running metres (375:8)
  qint32 nominalSection = 0;   // nominal thickness x width, mm2
  qint32 actualSection = 0;    // actual thickness x width, mm2
  QString averageLengthValue;  // 4 digits, mm
  QString singleLengthValue;   // 4 characters: the only slot length holding pieces, or blanks
  QString shortestLength;      // 4 characters, from WUTATLFA_ShortestLength
  QString longestLength;       // 4 characters, from WUTATLFA_LongestLength
};

PackageFigures& WUTATLFA_PackageFigures();

// The sums of a length count, as number texts without blanks, kept until the next recount
// or fixed-length computation.
struct LengthCountSums {
  QString pieceSum;
  QString millimetreSum;        // pieces x slot length
  QString shortPieceSum;        // of the slots no longer than the table's short-piece limit
  QString shortMillimetreSum;
  QString nominalVolume, actualVolume, nominalArea, actualArea;
};

LengthCountSums& WUTATLFA_LengthCountSums();

// Volume (m3) of thickness x width (mm) on the length in metres, split code applied ("J"
// comes back as "D"). Under 100 it is written "nn.nnn" right-aligned in 6, from 100 up as
// the plain number. A refused input keeps the volume passed in (formatted the same way).
void WUTATLFA_PieceVolume(const QString& thickness, const QString& width, const QString& length, QString& volume,
                          QString& splitCode);
// Area (m2) of the width less the width allowance of the execution code in memory (346;
// a character outside "0"-"9" is first made "0" there) on the length in metres. Under 1000
// it is written "nnn.nn" right-aligned in 6, from 1000 up as the plain number.
void WUTATLFA_PieceArea(const QString& width, const QString& length, QString& area);
// averageLengthValue := package metres x 1000 / package pieces in whole mm, at most 9999,
// four digits with leading zeros; "0000" without pieces.
void WUTATLFA_AverageLength();
// ratio := actual / nominal section when they differ and the nominal one is not 0, else
// 1; a percent above 0 takes that percent off the value.
void WUTATLFA_RatioAndDeduct(double& value, double& ratio, const double& percent);
// "J" when at most one slot holds pieces (count above 0), with that slot's length in
// singleLengthValue (blanks when none); "N" and blanks otherwise.
void WUTATLFA_SingleLength(QString& answer);
// "J" when a slot of the second length column (2, 5 .. 44) holds pieces, else "N".
void WUTATLFA_HasSecondColumnCounts(QString& answer);
// "J" when a slot of the third length column (3, 6 .. 45) holds pieces, else "N".
void WUTATLFA_HasThirdColumnCounts(QString& answer);
// "J" when a slot of the second or third length column holds pieces, else "N": pieces only
// in the first column (1, 4 .. 43) do not count. The package records it at 187:1.
void WUTATLFA_HasSecondOrThirdColumnCounts(QString& flag);
// shortestLength := the length of the first slot (from 1 up) that holds pieces; without any
// pieces the default as passed when its value is above 0 (a fixed length), else blanks.
void WUTATLFA_ShortestLength(const QString& defaultLength);
// longestLength := the same from slot 45 down.
void WUTATLFA_LongestLength(const QString& defaultLength);
// The sums afresh from the 45 slots (each slot count tidied to right-aligned digits in
// place), with volume and area of the running metres on the given sizes; a split code other
// than "S" or "D" comes back "N". Without a loaded length table the program stops.
void WUTATLFA_RecountLengthSlots(const QString& nominalThickness, const QString& nominalWidth,
                                 const QString& actualThickness, const QString& actualWidth, QString& splitCode);
// Volumes and areas of the sums' millimetres on the given sizes.
void WUTATLFA_VolumesOfSums(const QString& nominalThickness, const QString& nominalWidth,
                            const QString& actualThickness, const QString& actualWidth, QString& splitCode);

}  // namespace vek
