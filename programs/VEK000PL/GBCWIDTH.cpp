/*
 * Measures the cleaned text with GBLENGTH_WidthForLength and sets the column of the main grid only
 * when that width exceeds the present one.
 */
#include "programs/VEK000PL/GBCWIDTH.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SPARTBLT.h"
#include "frame/SpreadGrid.h"
#include "platform/Numbers.h"
#include "programs/VEK000PL/GBLENGTH.h"

namespace vek {

void GBCWIDTH_FitColumn(QString& text, short column) {
  int length = 0;
  SPARTBLT_TrimLeft(text, length);
  SPARTBLT_TrimRight(text, length);
  SPARTBLT_StripNulls(text, length);
  // Stays 0 for an empty text or one over 49 characters, since the lookup then writes nothing; the
  // column is then wide enough as it is.
  double needed = 0;
  GBLENGTH_WidthForLength(text, needed);
  SpreadGrid* grid = MainGrid();
  if (!grid) return;
  const double present = grid->ColWidth(column);
  if (present >= needed) return;
  if (!grid->SetColWidth(column, needed)) {
    FrameState& f = Frame();
    f.pendingError = {380, f.programName.trimmed(), QString::fromUtf8("Ogiltigt egenskapsvärde")};
    AUTOMORE_ReportRuntimeError(
        QString::fromUtf8("Modulen GBCWITDH för TILLDELA avsedd LÄNGD för BOXEN kan EJ utföras!") +
        f.paragraphBreak + QString::fromUtf8("Aktuell FÄLT-längd:") + Str(grid->ColWidth(column)));
  }
}

}  // namespace vek
