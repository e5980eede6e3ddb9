#include "shared/PILOADER.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"

#if __has_include("shared/PIFORM.h")
#include "shared/PIFORM.h"
#define VEK_HAS_PIFORM 1
#else
#include "frame/Dialogs.h"
#endif

namespace vek {

void PILOADER_ShowProgramInfo() {
#ifdef VEK_HAS_PIFORM
  {
    PIFORM form;
    form.Form_Load();
    AUTOMORE_RestoreStatusLine();
  }
#else
  // Until the information form is in the suite, the text is shown in a plain box.
  MessageBox(Frame().lastMessageText, Frame().programName.trimmed(), BoxIcon::Information, BoxButtons::Ok,
             dialogs::kOk);
  AUTOMORE_RestoreStatusLine();
#endif
}

}  // namespace vek
