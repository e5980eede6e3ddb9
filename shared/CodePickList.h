#pragma once
// The one design behind the three code pick lists (WUTLAKTK quality, WUTLAUFK execution,
// WUTLAFTK moisture): a combo box of the main form filled with a register's codes in key
// order, and a typed code checked against the register and shown in the box. Each member
// describes itself once here; the member modules keep the procedures the programs call.
#include <QString>
#include <functional>

namespace vek {

struct CodePickList {
  const char* file;        // the file its channel must hold, "WUT-KTKD.BTR"
  const char* boxName;     // the main form's combo box, "CboKtkd"
  int keptWidth;           // twips: a box of exactly this width is left as it is
  int mode2Width;          // twips in display mode 2
  int otherWidth;          // twips in the other modes
  const char* keyWord;     // of the missing-key message, "KVALITETS"
  const char* noCodeText;  // shown when the register offers nothing
  void (*unpack)();        // the code record's unpack
  QString (*code)();       // of the unpacked record: the code shown
  QString (*text)();       // and the text beside it in mode 2
};

// Width rule of the member's box for the display mode.
void CodePickList_SetWidth(const CodePickList& list, short mode);

// Lists the codes whose keys begin with prefix (company, or company + species) after the
// width is set: in mode 2 "code text", else the code; keep (when given) skips records it
// refuses; countOnly counts without listing. With no code the box is disabled and light red
// and the member's message is shown at level 2. The caller has checked the channel.
short CodePickList_Fill(const CodePickList& list, short channel, short mode, const QString& prefix, short codeWidth,
                        const std::function<bool()>& keep, bool countOnly);

// Shows the (normalised) code in the disabled, light yellow box while prefix + code is read
// with the read type; found: the entry is shown, status 0; otherwise the box is emptied,
// status 1 after the missing-key message, 2 (the user gave up on a lock) silently. The
// caller has checked the channel, normalised the code, set the width and locked the focus
// texts.
void CodePickList_LookUp(const CodePickList& list, short channel, short readType, short mode, const QString& prefix,
                         const QString& code, short& status);

}  // namespace vek
