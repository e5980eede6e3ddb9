/*
 * Form_Load returns only after the answer, so the status line is restored last.
 */
#include "shared/PILOADER.h"

#include "frame/AUTOMORE.h"
#include "shared/PIFORM.h"

namespace vek {

void PILOADER_ShowProgramInfo() {
  PIFORM form;
  form.Form_Load();
  AUTOMORE_RestoreStatusLine();
}

}  // namespace vek
