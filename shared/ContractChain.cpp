/*
 * Reads the fixed columns of the hand-over record as a step's contract, product and unit values,
 * and writes them back for the next step. The readers pad before they cut, so a short text gives
 * blanks. Go fills the record first, then closes the channels, and ends this program with the
 * status of the start.
 */
#include "shared/ContractChain.h"

#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "platform/FixedText.h"

namespace vek::chain {

QString Contract() { return Cut(Fit(LinkArea().parameter, 60), 1, 6); }
QString CallOff() { return Cut(Fit(LinkArea().parameter, 60), 7, 3); }
QString Position() { return Cut(Fit(LinkArea().parameter, 60), 10, 3); }
QString ProductCodes() { return Fit(LinkArea().extraParameter.left(10), 10); }
QString Species() { return Cut(ProductCodes(), 1, 1); }
QString Quality() { return Cut(ProductCodes(), 2, 2); }
QString Execution() { return Cut(ProductCodes(), 4, 5); }
QString Moisture() { return Cut(ProductCodes(), 9, 2); }
// Not padded like the other readers: a text shorter than ten characters comes back whole.
QString Dimension() { return LinkArea().extraParameter.right(10); }
QString Units() { return Fit(LinkArea().freeText.left(5), 5); }

QString ForwardCallOff(const QString& callOff, const QString& callOffCode) {
  return callOffCode == "J" ? Fit(callOff, 3) : QString(3, QChar(' '));
}

QString Parameter(const QString& contract, const QString& callOff, const QString& position) {
  QString text = Fit(contract, 6) + Fit(callOff, 3);
  // Without a position the last Fit leaves columns 10 to 12 blank.
  if (!position.isEmpty()) text += Fit(position, 3);
  return Fit(text, 60);
}

void Write(const HandOver& h) {
  LinkAreaRecord& r = LinkArea();
  r.programToStart = h.program;
  r.systemCode = "VEK";
  if (h.parameter) r.parameter = Fit(*h.parameter, 60);
  if (h.callOffCode) r.parameterKind = Fit(*h.callOffCode, 1);
  if (h.productText) r.extraParameter = *h.productText;
  if (h.unitsText) r.freeText = *h.unitsText;
}

void Go(const HandOver& h) {
  Write(h);
  BTRWRARD_CloseAll();
  short status = 0;
  PROGLOAD_StartProgram(status);
  AUTOLOAD_EndAfterStart(status);
}

}  // namespace vek::chain
