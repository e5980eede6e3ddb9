/*
 * Fills the Incoterm box by stepping through the "ICT" codes of the register, and looks up a
 * single code for the same box. Both ways first check that the channel holds the register file,
 * and both build the shown text from the record the last read left in MofData(). A form without
 * the box is tolerated: codes are still counted and looked up.
 */
#include "shared/MOFITERM.h"

#include <QComboBox>

#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"

namespace vek {
namespace {

// Takes the name from the current record, so call it only straight after a successful read of this
// code.
QString Entry(const QString& code) { return code + " " + Fit(MofData().name, 20); }

void SetText(QComboBox* box, const QString& text) {
  if (box) box->setEditText(text);
}

}  // namespace

void MOFITERM_FillIncotermList(short channel, int& count) {
  count = 0;
  if (!BTRWRARD_CheckChannelFile(channel, "MOF-DATA.BTR")) return;
  AUTOMORE_MarkCaptionBusy();
  QComboBox* box = MainControl<QComboBox>("CboTerm");
  const QString kept = box ? box->currentText() : QString();
  if (box) box->clear();
  // "*" sorts before every digit and letter: the first step lands on the first code.
  QString code = "*";
  for (;;) {
    // Preset to 1, so the loop goes on only when the read itself reports 0.
    short status = 1;
    READMOFS_ReadNextCode(channel, "ICT", code, status);
    if (status != 0) break;
    if (box) box->addItem(Entry(code));
    ++count;
  }
  if (count == 0)
    AUTOMORE_ShowMessage(QString::fromUtf8("Inga KODER för INCOTERM finns REGISTRERADE via MOF-I03 programmet!") +
                             Frame().paragraphBreak + "Avser LEVERANS-klausuler!",
                         2);
  // A list filled from empty would show its first entry: the field keeps what it showed.
  SetText(box, kept);
  AUTOMORE_RestoreCaption();
}

void MOFITERM_ReadIncoterm(short channel, QString& code, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "MOF-DATA.BTR")) return;
  // Exactly one character goes into the key: "fob" is looked up as "F".
  code = Fit(UpperCase(code), 1);
  READMOFS_ReadCode(channel, "ICT", code, status);
  QComboBox* box = MainControl<QComboBox>("CboTerm");
  SetText(box, status == 0 ? Entry(TrimRightBlanks(code)) : QString());
}

}  // namespace vek
