/*
 * Adds a package quantity to one length slot of a specification's distribution or takes it away.
 * Posting reads the record by key, loads its slots into a program-wide table, changes one entry,
 * and writes back the slots, the product fields and a new total. The contract head, the contract
 * position and the distribution that supplies the carried values must be in memory first. The
 * table is shared, so a posting that gets past the first check replaces its contents.
 */
#include "records/QEM/QEMSLSLA.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEMLLSLF.h"
#include "records/QEM/QEM_ARLF.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTLF.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSLF.h"
#include "records/WUT/WUT_UFKD.h"

namespace vek {
namespace {

const QString kBlank9(9, QChar(' '));

// A slot quantity or total in 9 characters with the position's decimals; a negative value
// keeps its minus after the number formatting's warning.
void FormatQuantity(QString& text, int decimals) {
  // The decimal point takes a place too: 2 decimals leave 6 integer digits, 6 + 1 + 2 = 9, while 0
  // decimals leave 9.
  short integerDigits = short(9 - decimals - (decimals > 0 ? 1 : 0));
  short signCode = 0;
  SPARHTDM_FormatNumber(text, integerDigits, decimals, signCode);
}

}  // namespace

SpecSlotTables& QemsLsla() { return ProgramRecord<SpecSlotTables>(); }

void QEMSLSLA_LoadSlots() {
  for (int j = 1; j <= kLengthSlotCount; ++j) QemsLsla().entries[j - 1] = QEM_LSLF_SlotQuantity(j);
  AUTOMORE_DoEvents();
}

void QEMSLSLA_ClearSlots() {
  SpecSlotTables& t = QemsLsla();
  t.total.clear();
  t.entries.fill(kBlank9);
  t.sums.fill(kBlank9);
  t.count = 0;
}

// Sums, total and count build up over repeated calls until QEMSLSLA_ClearSlots runs. Blank, zero
// and negative entries are passed over, so a negative slot does not lower the total.
void QEMSLSLA_SumSlots() {
  SpecSlotTables& t = QemsLsla();
  for (int j = 1; j <= kLengthSlotCount; ++j) {
    const double v = Val(t.entries[j - 1]);
    if (!(v > 0)) continue;
    QString sum = NumText(v + Val(t.sums[j - 1]));
    sum.remove(QChar(' '));
    SPARTBLT_PadLeftBlanks(sum, 9);
    t.sums[j - 1] = sum;
    t.total = NumText(Val(t.total) + v);
    ++t.count;
  }
  AUTOMORE_DoEvents();
}

void QEMSLSLA_PostPackage(short channel, const QString& key, const QString& sign, const PackageRecord& package,
                          const QString& quantity, short& status) {
  status = 0;
  const int slot = int(Val(package.lastSlot));
  // Adding without a slot ends here with status 0 and nothing written. A removal without a slot
  // goes on and rewrites the record with its slot quantities unchanged.
  if (sign == QLatin1String("+") && slot <= 0) return;

  // Clearing must come before the summing below, or the amounts of an earlier package would be
  // added in.
  QEMSLSLA_ClearSlots();
  QEMLLSLF_ReadByKey(channel, key, 1);
  const bool exists = QEMLLSLF_Found() == 2;
  QEMSLSLA_LoadSlots();

  SpecSlotTables& t = QemsLsla();
  const int decimals = int(Val(QemKtpd().quantityDecimals));
  if (slot >= 1 && slot <= kLengthSlotCount) {
    QString& entry = t.entries[slot - 1];
    // A negative rest is dropped before the new step: an entry of -1 plus 4 gives 4, not 3. The
    // step itself may leave a negative value, as 3 less 4 gives -1.
    if (Val(entry) < 0) entry = kBlank9;
    const double step = sign == QLatin1String("-") ? -Val(quantity) : Val(quantity);
    QString value = NumText(step + Val(entry));
    FormatQuantity(value, decimals);
    entry = value;
  }

  SpecLengthDistributionRecord& r = QemLslf();
  r.speciesCode = package.speciesCode;
  r.qualityCode = package.qualityCode;
  r.executionCode = package.executionCode;
  r.moistureCode = package.moistureCode;
  r.nominalThickness = package.nominalThickness;
  r.nominalWidth = package.nominalWidth;
  for (int j = 1; j <= kLengthSlotCount; ++j) QEM_LSLF_SetSlotQuantity(j, t.entries[j - 1]);
  // The head's flag chooses whether the four carried values come from the call-off distribution or
  // the contract's; the same values have other offsets in each.
  if (QemKthd().callOffFlag == QLatin1String("J")) {
    const CallOffLengthDistributionRecord& a = QemArlf();
    r.value48 = a.value40;
    r.value454 = a.value176;
    r.value458 = a.value180;
    r.value462 = a.value184;
  } else {
    const ContractLengthDistributionRecord& k = QemKtlf();
    r.value48 = k.value34;
    r.value454 = k.value290;
    r.value458 = k.value294;
    r.value462 = k.value298;
  }
  r.executionClass = WutUfkd().sizeKind;
  r.userSignature = LinkArea().userSignature;
  r.changeDate = Frame().dateDigits;

  // Runs after the entry has changed, so the total takes in the new quantity.
  QEMSLSLA_SumSlots();
  QString total = t.total;
  FormatQuantity(total, decimals);
  r.total = total;

  QEM_LSLF_Pack();
  short result = 1;
  // The look-up at the start decides between update, 2, and insert, 1.
  BTRSUBIO_Write(key, channel, exists ? 2 : 1, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  QEM_LSLF_Unpack();
}

}  // namespace vek
