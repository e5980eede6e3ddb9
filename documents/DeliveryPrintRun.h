#pragma once
// What the print runs of the two delivery print programs (customer and contract deliveries)
// do alike: the heads they hold, the packing-specification file, the end steps, the keys of
// the sort file, the code texts of a product group, the printed-count text and the article
// lines. Each program's run keeps a DeliveryRunState and calls these steps.
#include <QList>
#include <QString>
#include <functional>

#include "records/QEM/QEM_LSPD.h"
#include "shared/HeldRecord.h"

namespace vek {

struct DeliveryRunState {
  // 1 while the packing-specification file is open.
  short xmlOpen = 0;
  short copyNumber = 0;
  // The heads the run locked (channel and key), released on every end.
  short lockedChannel = 0;
  QString lockedKey;
  short secondLockedChannel = 0;
  QString secondLockedKey;
  // The packing file got its header and every line item of the first print.
  bool xmlComplete = false;
  // What marks the document printed, written by the end only once the printer has accepted
  // the document: a head's channel and key, and the step that packs its marked record.
  struct PrintedMark {
    short channel = 0;
    QString key;
    std::function<void()> pack;
  };
  QList<PrintedMark> printedMarks;
  // The position of the package in hand, read with its lock on channel 5; a lock that an
  // update left out kept is let go with the heads.
  HeldRecord position;
};

namespace deliveryprint {

// [AvBryt] answered Yes during the run (kept by the print state, since the readers' channel
// checks clear the frame's flag).
bool Aborted(const DeliveryRunState& run);
void ReleaseLocks(DeliveryRunState& run);
// An end before the document: the heads let go, a begun packing file deleted.
void EndEarly(DeliveryRunState& run);
// The packing file (name from checked numbers only) created on file number 1.
bool OpenPackingFile(DeliveryRunState& run, const QString& name);

// Writes the run's printed marks under the heads' locks and forgets them; false on the
// first that cannot be written.
bool WritePrintedMarks(DeliveryRunState& run);

// The end steps: the document handed to the printer and, once accepted, the printed marks
// written (a refusal is the printer error of the end, and nothing is marked); the heads let
// go; the document ended, as stopped when failed or aborted;
// a complete packing file ended, announced and mailed to the customer in YafKund() (a file
// that is not complete is deleted); the program's sort records deleted. Without the mail
// set-up the steps end after the announcement and the sort records wait for the next run.
void EndRun(DeliveryRunState& run, bool failed, const QString& printName, const QString& specNumber,
            const QString& deliveryDate, short sortChannel);

// The key of the position an index record in QemLspi() stands for, and the product of the
// index record with the position's sizes (actual in the planing store): species, thickness,
// width, quality, execution, moisture (20 characters).
QString PositionKeyOfIndex();
QString ProductOfIndex();

// The printed-package count of a head: right-aligned in 3, "***" from 1,000.
QString PrintedCountText(int count);

// The code texts of a product group, by the position in QemLspd() and the language 0-9;
// status 1 when the code record is missing (after the frame's message).
void ReadQualityName(short channel, short language, QString& name, short& status);
// "16-18%", "18%": the range without blanks and ".00"; percent: the code's 16:5.
void ReadMoistureText(short channel, QString& text, QString& percent, short& status);
void ReadSpeciesName(short channel, short language, QString& name, short& status);

// The package of a position (pos, still locked from its read on channel 5 under positionKey):
// read from its store's channel (15, 16, 17; messageFlag as the reader takes it), checked and
// stamped by the package check, counted, its quantity and figures written back to the position
// (through held when given: figures the position has already are not written again).
// The line's texts and the package's weight (deduction applied; its ratio given apart) come
// back in figures. kSkipped: no line for it (missing or refused, reported); kFailed: the
// position could not be written.
struct PackageFigures {
  QString fixedLength;
  QString marking;
  QString pieces;
  double weight = 0;
  double ratio = 1;
};
enum class PackageTaken { kDone, kSkipped, kFailed };
PackageTaken TakePackageOfPosition(const DeliverySpecPositionRecord& pos, const QString& positionKey,
                                   short messageFlag, PackageFigures& figures, HeldRecord* held = nullptr);

// The article lines of a note (prefix company + "S" + specification + note): each read with
// lock, its texts handed on, its article (channel 20) and weight per unit (identity on 21)
// read, refreshed by the program (false: the walk ends), written back and printed. False
// when a step failed or the run was aborted.
bool PrintArticleLines(DeliveryRunState& run, const QString& prefix, const QString& orientation,
                       const std::function<bool()>& refresh);

}  // namespace deliveryprint
}  // namespace vek
