/*
 * Holds the class quantities and values of the contract distribution and matches a package's fixed
 * length against the length slots. The tables must be loaded for the current distribution before a
 * class is looked up, as the search does not refresh them.
 */
#include "records/QEM/QEMSKTLA.h"

#include "frame/AUTOMORE.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEMLKTLF.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/WUT/WUTLFTAB.h"

namespace vek {

ContractClassTables& QemsKtla() { return ProgramRecord<ContractClassTables>(); }

void QEMSKTLA_LoadClasses() {
  ContractClassTables& t = QemsKtla();
  for (int i = 1; i <= kLengthClassCount; ++i) {
    t.classes[i - 1] = QEM_KTLF_ClassQuantity(i);
    t.values[i - 1] = QEM_KTLF_ClassValue(i);
  }
  AUTOMORE_DoEvents();
}

void QEMSKTLA_FindFixedLengthClass(const QString& packageFixedLength, QString& lengthClass) {
  lengthClass = "00";
  const QString length = Fit(packageFixedLength, 4);
  if (Val(length) <= 0 || Fit(QemKtpd().fixedLength, 4) == length || QEMLKTLF_Found() != 2) return;
  for (int i = 1; i <= kLengthClassCount; ++i) {
    // Classes sit three slots apart: class 1 uses slot 1, class 2 slot 4 and class 15 slot 43.
    if (LengthSlots().Slot(3 * i - 2).length == length && Val(QemsKtla().classes[i - 1]) > 0) {
      lengthClass = QString::number(i).rightJustified(2, QChar('0'));
      return;
    }
  }
}

}  // namespace vek
