/*
 * Fills the boxes for delivery terms and delivery modes from the shipping-code register, and shows
 * one looked-up code in either box. Terms and modes differ only in box name, type letters and
 * message texts, so Fill and Read do the work for both. The register type is "LV" or "LS" followed
 * by one language character, and each displayed name comes from the record the last read left in
 * MofData().
 */
#include "shared/MOFLEVER.h"

#include <QComboBox>

#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"

namespace vek {
namespace {

void Fill(short channel, QComboBox* box, const QString& type, const QString& program, const QString& about,
          const QString& language) {
  // Saved before clear(), which also empties the edit text; written back after the filling.
  const QString kept = box ? box->currentText() : QString();
  if (box) {
    box->clear();
    box->addItem(MOFLEVER_AnyEntry());
  }
  // The scan starts after "0": VALFRITT is never a register entry.
  QString code = "0";
  // Counts register codes only, not the VALFRITT entry, so a list holding just that entry still
  // brings the message.
  int found = 0;
  for (;;) {
    short status = 1;
    READMOFS_ReadNextCode(channel, type, code, status);
    // A status other than 0 ends the scan. READMOFS_ReadNextCode puts each code it finds into
    // `code`, which is the starting point of the next step.
    if (status != 0) break;
    if (box) box->addItem(code + " " + Fit(MofData().name, 20));
    ++found;
  }
  if (found == 0) {
    const QString& pb = Frame().paragraphBreak;
    AUTOMORE_ShowMessage(QString::fromUtf8("Inga KODER för LEVERANSER finns REGISTRERADE via ") + program + " programmet" + pb +
                             about + pb + QString::fromUtf8("Språkkod: ") + language,
                         2);
  }
  if (box) box->setEditText(kept);
}

void Read(short channel, const char* name, const QString& type, QString& code, short& status) {
  // Stands if the channel check fails; code, box and lock are then left untouched.
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "MOF-DATA.BTR")) return;
  code = Fit(UpperCase(code), 1);
  QComboBox* box = MainControl<QComboBox>(name);
  if (box) {
    box->setEnabled(false);
    SetBackColor(box, color::kLightYellow);
  }
  // Left on for the caller: no prompt reacts to the field's changes.
  Frame().focusTextLock = 1;
  // The bare code stands in the field during the lookup; afterwards it gives way to code and name,
  // or to nothing.
  if (box) box->setEditText(TrimRightBlanks(code));
  READMOFS_ReadCode(channel, type, code, status);
  if (box) box->setEditText(status == 0 ? TrimRightBlanks(code) + " " + Fit(MofData().name, 20) : QString());
}

}  // namespace

// 22 is the width of the register entries: one code character, a blank and a 20-character name.
QString MOFLEVER_AnyEntry() { return Fit("0 VALFRITT", 22); }

void MOFLEVER_FillTermsAndModes(short channel, const QString& language) {
  if (!BTRWRARD_CheckChannelFile(channel, "MOF-DATA.BTR")) return;
  const QString digit = Fit(language, 1);
  // Language "2" gives the types "LV2" here and "LS2" below.
  Fill(channel, MainControl<QComboBox>("CboVill"), "LV" + digit, "MOF-V05", "Avser LEVERANS-villkoren!", digit);
  Fill(channel, MainControl<QComboBox>("CboSatt"), "LS" + digit, "MOF-V06", QString::fromUtf8("Avser LEVERANS-sätten!"),
       digit);
  AUTOMORE_RestoreCaption();
}

void MOFLEVER_ReadDeliveryTerm(short channel, const QString& language, QString& code, short& status) {
  Read(channel, "CboVill", "LV" + Fit(language, 1), code, status);
}

void MOFLEVER_ReadDeliveryMode(short channel, const QString& language, QString& code, short& status) {
  Read(channel, "CboSatt", "LS" + Fit(language, 1), code, status);
}

}  // namespace vek
