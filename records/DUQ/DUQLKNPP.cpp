/*
 * Reads one button record by company code and expresses the outcome through the fields, since the
 * caller gets no status.
 */
#include "records/DUQ/DUQLKNPP.h"

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/DUQ/DUQ_KNPP.h"

namespace vek {

void DUQLKNPP_LoadButtons(short& channel) {
  if (!BTRWRARD_CheckChannelFile(channel, "DUQ-KNPP.BTR")) return;  // the program has been stopped
  short status = 1;
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3), channel, 0, 0, status);
  // Clearing after a failed read removes buttons that an earlier call may have left in the shared
  // record.
  if (status == 0) DUQ_KNPP_Unpack();
  else DUQ_KNPP_Clear();
}

}  // namespace vek
