/*
 * Fills the country box from the code file and checks single codes against it. Both functions find
 * the box by its control name and still do their file work when there is none. The entry text
 * takes its name from the record last read, so each read comes before the text is built.
 */
#include "programs/VEK00100/MOFKODER.h"

#include <QComboBox>

#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"
#include "shared/TouchForm.h"

namespace vek {
namespace {

// Can be null; callers test it before each use.
QComboBox* Box() { return MainControl<QComboBox>("CboLkod"); }

// In mode 2 "SE" gives 23 characters: the code, one blank and the name at its fixed 20. MofData()
// must hold the record for this code.
QString Entry(const QString& code, short mode) {
  if (mode == 1) return TrimRightBlanks(code);
  return TrimRightBlanks(code) + " " + Fit(MofData().name, 20);
}

}  // namespace

void MOFKODER_FillCodeList(short channel, short mode, short& number) {
  number = 0;
  if (!BTRWRARD_CheckChannelFile(channel, "MOF-DATA.BTR")) return;
  QComboBox* box = Box();
  const QString saved = box ? box->currentText() : QString();
  if (box) box->clear();
  // The read moves code on to the one it found, so it is both the start of the next search and the
  // value shown.
  QString code = "00";
  for (;;) {
    short status = 1;
    READMOFS_ReadNextCode(channel, "VK", code, status);
    if (status != 0) break;
    // Skipped before the count, so that number matches the entries in the box and number - 1 is
    // the last index.
    if (code == "EU") continue;  // the euro is a currency without a country
    if (box) box->addItem(Entry(code, mode));
    ++number;
  }
  if (box && !TrimBlanks(saved).isEmpty()) touch::SetBoxText(box, saved);
  if (number == 0)
    AUTOMORE_ShowMessage(QString::fromUtf8("Inga VALUTOR finns REGISTRERADE via MOF-V01 programmet!"), 2);
}

void MOFKODER_CheckCurrencyCode(short channel, short mode, const QString& code, QString& validated, short& status) {
  // Refused until the file read says otherwise; the early returns below rely on this. The first
  // two of them come before the lock and the box are touched.
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "MOF-DATA.BTR")) return;
  if (code.size() < 2) {
    AUTOMORE_ReportError(QString::fromUtf8("Angiven VALUTA-kod '") + code + QString::fromUtf8("' har FELAKTIG längd!"));
    return;
  }
  validated = UpperCase(code.left(2));
  FrameState& f = Frame();
  f.focusTextLock = 1;
  QComboBox* box = Box();
  if (box) {
    touch::Disable(box, color::kLightYellow);
    touch::SetBoxText(box, TrimRightBlanks(validated));
  }
  if (validated == "EU") {
    AUTOMORE_ShowMessage(QString::fromUtf8("Vald VALUTA-kod '") + validated + QString::fromUtf8("' är EJ tillåten!") +
                             f.paragraphBreak + "Avser EURO som VALUTA-kurs!",
                         2);
    return;
  }
  READMOFS_ReadCode(channel, "VK", validated, status);
  if (status != 0) {
    if (box) touch::SetBoxText(box, QString());
    return;
  }
  const ShippingCodeRecord& r = MofData();
  // Only a warning: status stays 0 and the code is accepted without a rate.
  if (Val(r.value) == 0 || TrimBlanks(r.currencyCode).isEmpty()) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Läst VALUTA-kod '") + validated +
                             QString::fromUtf8("' har EJ någon KURS registrerad!") + f.paragraphBreak +
                             QString::fromUtf8("Denna KURS måste REGISTRERAS via MOF-V01 programmet!"),
                         2);
  }
  if (mode != 0 && box) touch::SetBoxText(box, Entry(validated, mode));
}

}  // namespace vek
