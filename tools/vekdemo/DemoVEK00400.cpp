// The print selection's data: registered notes not yet printed on both sides, so that both
// lists show entries, a printed note, a posted specification and an unsplit one. The contract
// side's specifications are linked to the demo contracts; all are customer SE 100 000101's, so
// the print programs open them ready.
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

#include <algorithm>

#include "platform/Clock.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"

namespace vek::demo {

bool WritePrintSelection(QString* error) {
  struct Note {
    const char* number;
    bool printed;
  };
  struct Spec {
    const char* number;
    bool contract;
    bool posted;
    QList<Note> notes;  // "00" alone: not split
  };
  const Spec specs[] = {
      {"000801", false, false, {{"01", false}, {"02", false}}},  // customer, split, both to print
      {"000802", true, false, {{"00", false}}},                   // contract, one note
      {"000803", false, false, {{"00", true}}},                   // printed: counted, not listed
      {"000804", true, false, {{"01", true}, {"02", false}}},     // contract, one note left
      {"000805", false, true, {{"00", true}}},                    // posted: refused when keyed
  };
  const QString date = Now().date().addDays(-1).toString("yyyyMMdd");
  QList<QByteArray> heads;
  QList<QByteArray> notes;
  for (const Spec& s : specs) {
    const bool split = s.notes.size() > 1 || QString(s.notes[0].number) != "00";
    QEM_LSHD_Clear();
    DeliverySpecHeadRecord& h = QemLshd();
    h.companyCode = kDemoCompany;
    h.recordKind = "S";
    h.specNumber = s.number;
    h.registrationDate = date;
    h.deliveryDate = date;
    h.customerCountry = "SE";
    h.customerGroup = "100";
    h.customerIdentity = Fit("000101", 15);
    if (s.contract) {
      // Against the contracts of customer SE 100 000101: 000804 through call-off 001 of
      // 004500, 000802 on 004600, which has no call-offs.
      const bool callOff = QString(s.number) == "000804";
      h.contractNumber = callOff ? "004500" : "004600";
      h.callOffNumber = callOff ? "001" : "   ";
    }
    h.severalNotes = split ? "J" : "N";
    // Kept out of the load-out and invoicing lists: these wait for their print.
    h.truckLoaded = "N";
    h.invoiced = "N";
    h.printed = "N";
    h.posted = s.posted ? "J" : "N";
    h.postingDate = s.posted ? date : QString(8, QChar(' '));
    h.contractDelivery = s.contract ? "J" : "N";
    h.customerDelivery = s.contract ? "N" : "J";
    h.productionOrderDelivery = "N";
    // Shown by the print programs, which refuse codes outside their lists.
    h.certification = "N";
    h.certificationActive = "N";
    h.logoCode = "0";
    FillSpecCustomer(h);
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_LSHD_Pack();
    heads << Packed(kDeliverySpecHeadLength);
    for (const Note& n : s.notes) {
      QEM_FSHD_Clear();
      DeliveryNoteHeadRecord& d = QemFshd();
      d.companyCode = kDemoCompany;
      d.recordKind = "S";
      d.specNumber = s.number;
      d.noteNumber = n.number;
      d.deliveryDate = date;
      d.printed = n.printed ? "J" : "N";
      d.contractDelivery = s.contract ? "J" : "N";
      d.contractNumber = h.contractNumber;
      d.callOffNumber = h.callOffNumber;
      d.customerDelivery = s.contract ? "N" : "J";
      d.productionOrderDelivery = "N";
      d.truckLoaded = "J";  // 417:1, registered
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      QEM_FSHD_Pack();
      notes << Packed(kDeliveryNoteHeadLength);
    }
  }
  std::sort(heads.begin(), heads.end());
  std::sort(notes.begin(), notes.end());
  return LoadMissing("\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadKeyLength, heads, error) &&
         LoadMissing("\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadKeyLength, notes, error);
}

}  // namespace vek::demo
