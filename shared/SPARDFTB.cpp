/*
 * Looks up a label's width in a table indexed by the character count. The range check must come
 * first, as it keeps the index within the 21 entries.
 */
#include "shared/SPARDFTB.h"

#include <QString>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "platform/Numbers.h"

namespace vek {

void SPARDFTB_WidthFromCount(short count, short& width) {
  if (count < 0 || count > 20) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen SPARDFTB för BREDD via ANTAL får FELAKTIG parameter!") +
                             Frame().paragraphBreak + "Antal:" + Str(count),
                         3);
    return;
  }
  // From three characters on 150 a character and 40; the first two are wider.
  static const short kWidths[21] = {0,    195,  345,  490,  640,  790,  940,  1090, 1240, 1390, 1540,
                                    1690, 1840, 1990, 2140, 2290, 2440, 2590, 2740, 2890, 3040};
  // Count 5 gives 5 * 150 + 40 = 790. The same formula would give 190 for one character, where the
  // table has 195.
  width = kWidths[count];
}

}  // namespace vek
