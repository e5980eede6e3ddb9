/*
 * The status text is saved first, because Form_Load writes its own status line over it.
 */
#include "shared/PMLOADER.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "shared/PMFORM.h"

namespace vek {

void PMLOADER_ShowTimedMessage() {
  Frame().savedStatusText = StatusText();
  PMFORM form;
  form.Form_Load();
  AUTOMORE_RestoreStatusLine();
}

}  // namespace vek
