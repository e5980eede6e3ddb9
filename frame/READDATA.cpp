/*
 * Reads one print-code record by key, normalises it and shows its fields on the main form. The J/N
 * switches pass through a check that also gives the label colours, and one message at the end
 * covers all faulty switches together.
 */
#include "frame/READDATA.h"

#include <QLabel>

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "frame/SYSTDATA.h"
#include "frame/SYS_DATA.h"
#include "frame/TESTNEJA.h"
#include "platform/FixedText.h"

namespace vek {
namespace {

// Shows a J/N switch as the check leaves a copy of it, in the check's colours; the record
// field stays as it is. False when the switch is neither J nor N.
bool ShowYesNo(const char* name, const QString& field) {
  // The check takes its argument by reference and may change it, so it works on a copy.
  QString answer = field;
  short status = 0;
  TESTNEJA_CheckYesNo(answer, status);
  // Without such a label nothing is shown, but the result of the check still counts.
  if (QLabel* l = MainControl<QLabel>(name)) {
    l->setText(answer);
    SetForeColor(l, Frame().answerForeColor);
    SetBackColor(l, Frame().answerBackColor);
  }
  return status == 0;
}

}  // namespace

void READDATA_ReadPrintCode(const QString& printCode, short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "SYS-DATA.BTR")) {
    status = 1;
    return;
  }
  const FrameState& f = Frame();
  RecordCallBlock& cb = CallBlock();
  // The company code always takes three places: company "AB" with print code "7" gives the key "AB
  // 7".
  cb.key = Fit(LinkArea().companyCode, 3) + printCode;
  cb.operation = 5;  // get equal, no lock
  cb.channel = channel;
  cb.messageFlag = 0;  // the reader says itself what is missing
  BTRWRARD_KeyedCall(cb.key, cb.operation, cb.channel, cb.messageFlag);
  // The operation field goes in as the request and comes back as the result, 0 meaning found. It
  // must therefore be set anew before each call.
  if (cb.operation != 0) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Gällande UTSKRIFTS-kod '") + printCode +
                             QString::fromUtf8("' för UTSKRIFTER finns EJ registrerad!") + f.paragraphBreak +
                             QString::fromUtf8("Utför REGISTRERING av KODEN via VED-E01 programmet!"),
                         3);
    status = 1;
    return;
  }

  SYS_DATA_Unpack();
  // Normalising comes after the unpack and before the labels, so the form shows the normalised
  // values.
  SYSTDATA_NormalisePrintCode();
  const PrintCodeRecord& r = SysData();
  SetMainLabel("LblData0", printCode);
  SetMainLabel("LblData4", r.copies);
  SetMainLabel("LblData5", r.digit63);
  SetMainLabel("LblData6", r.reduce);

  // The results are joined with &= and not with &&, which would skip the remaining calls after the
  // first fault and leave those labels with old text and colours.
  bool allShown = true;
  allShown &= ShowYesNo("LblData1", r.companyNameSwitch);
  allShown &= ShowYesNo("LblCode1", r.codeSwitch1);
  allShown &= ShowYesNo("LblCode2", r.codeSwitch2);
  allShown &= ShowYesNo("LblCode3", r.codeSwitch2);
  allShown &= ShowYesNo("LblData2", r.deliveryAddressSwitch);
  allShown &= ShowYesNo("LblData3", r.companyDetailsSwitch);
  if (!allShown)
    AUTOMORE_ShowMessage(
        QString::fromUtf8("Visade FEL för [J] och [N] skall ÅTGÄRDAS via VED-E01 programmet!") +
            f.paragraphBreak + QString::fromUtf8("Aktuella FÄLT är BLÅ-markerade!"),
        3);
  status = 0;
}

}  // namespace vek
