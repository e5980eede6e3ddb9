// The delivery-note programs' demo data: Incoterms, delivery terms and modes and goods texts in
// the demo customers' language, and a split specification on each side with its notes.
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

// Writes the code texts first, then two specification heads with their delivery notes, and adds to
// the three files only what is missing. Each note is built while its head's record is still
// filled, because it takes contract, call-off, name and delivery flags from there. All records
// pass through the one record buffer, so each is blanked, packed and copied out in turn.
bool WriteDeliveryNotes(QString* error) {
  struct Code {
    const char* key;
    const char* name;
  };
  // The demo customers write language 0.
  const Code codes[] = {
      {"ICT1", "EXW Ex Works"},       {"ICT2", "FCA Free Carrier"},  {"ICT3", "CPT Carriage Paid"},
      {"ICT4", "DAP Delivered"},      {"LV01", "Fritt levererat"},   {"LV02", "Fritt kaj"},
      {"LV03", "Fritt fabrik"},       {"LS01", "Bil"},               {"LS02", "Tåg"},
      {"LS03", "Båt"},                {"G101", "Torkat virke"},      {"G201", "enligt avtal"},
      {"G102", "Värmebehandlat"},     {"G202", "enligt ISPM15"},
  };
  QList<QByteArray> records;
  for (const Code& c : codes) {
    MOF_DATA_Clear();
    ShippingCodeRecord& r = MofData();
    r.codeKey = c.key;
    // Decoded from UTF-8 before packing, so that a letter such as å counts as one character and
    // ends as one byte in the record.
    r.name = U(c.name);
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    MOF_DATA_Pack();
    records << Packed(kShippingCodeRecordLength);
  }

  // Specification 000351 of customer 000101 and 000352 of contract 004500 (call-off 001), both
  // split over notes; their first note chose terms, mode, Incoterm and a goods requirement.
  struct Spec {
    const char* number;
    const char* contract;
    const char* callOff;
    QStringList notes;
  };
  // An empty contract marks a customer's own specification. The lists give three notes in all: 01
  // and 02 for 000351, and 01 for 000352.
  const Spec specs[] = {{"000351", "", "", {"01", "02"}}, {"000352", "004500", "001", {"01"}}};
  QList<QByteArray> heads, notes;
  for (const Spec& s : specs) {
    const bool contract = QString(s.contract).size() > 0;
    QEM_LSHD_Clear();
    DeliverySpecHeadRecord& h = QemLshd();
    h.companyCode = kDemoCompany;
    h.recordKind = "S";
    h.specNumber = s.number;
    h.contractNumber = Fit(s.contract, 6);
    h.callOffNumber = Fit(s.callOff, 3);
    h.customerCountry = "SE";
    h.customerGroup = "100";
    h.customerIdentity = Fit("000101", 15);
    h.registrationDate = "20221017";
    h.deliveryDate = "20221017";
    h.deliveryWeek = "42";
    // The name is decoded before it is fitted, as the 30 places are counted in characters;
    // undecoded, ä and å would take two each.
    h.customerName = Fit(U("Bygg & Trä i Umeå AB"), 30);
    h.deliveryName = h.customerName;
    h.deliveryLine3 = Fit("Hamngatan 4", 25);
    h.deliveryLine4 = Fit(U("903 21 UMEÅ"), 25);
    h.deliveryCountry = Fit("SVERIGE", 20);
    h.deliveryTermsCode = "1";
    h.deliveryModeCode = "1";
    h.incotermsCode = "1";
    h.goodsRequirementCode = "N";
    for (QString* flag : {&h.printed, &h.invoiced, &h.productionOrderDelivery, &h.posted, &h.invoiceState2})
      *flag = "N";
    h.truckLoaded = "J";
    h.severalNotes = "J";
    // The two delivery flags are opposites, both taken from whether a contract number is given.
    h.contractDelivery = contract ? "J" : "N";
    h.customerDelivery = contract ? "N" : "J";
    h.certification = "N";
    h.certificationActive = "N";
    h.logoCode = "0";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_LSHD_Pack();
    // The head's bytes must be taken here, since the notes below overwrite the record buffer.
    heads << Packed(kDeliverySpecHeadLength);
    for (const QString& note : s.notes) {
      QEM_FSHD_Clear();
      DeliveryNoteHeadRecord& d = QemFshd();
      d.companyCode = kDemoCompany;
      d.recordKind = "S";
      d.specNumber = s.number;
      d.noteNumber = note;
      // Still reads the head through h: clearing and packing a note works on the note's own
      // record.
      d.contractNumber = h.contractNumber;
      d.callOffNumber = h.callOffNumber;
      d.deliveryName = h.deliveryName;
      // Note 01 differs from its head, which has terms 1, Incoterm 1 and no goods requirement;
      // note 02 agrees with it in all three codes.
      d.deliveryTermsCode = note == "01" ? "2" : "1";
      // The note stores the text beside the code, so it has to match the table above: terms 2 is
      // LV02, Fritt kaj, and goods requirement 1 joins G101 and G201 into Torkat virke enligt
      // avtal.
      d.deliveryTermsText = Fit(note == "01" ? "Fritt kaj" : "Fritt levererat", 20);
      d.deliveryModeCode = "1";
      d.deliveryModeText = Fit("Bil", 20);
      d.incotermsCode = note == "01" ? "2" : "1";
      d.incotermsTerm = note == "01" ? "FCA" : "EXW";
      d.goodsRequirementCode = note == "01" ? "1" : "N";
      d.goodsRequirementText = Fit(note == "01" ? "Torkat virke enligt avtal" : "", 41);
      d.printed = "N";
      d.truckLoaded = "J";
      d.productionOrderDelivery = "N";
      d.contractDelivery = h.contractDelivery;
      d.customerDelivery = h.customerDelivery;
      d.registrationDate = "20221017";
      d.userSignature = kDemoSignature;
      d.changeDate = "20221017";
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      QEM_FSHD_Pack();
      notes << Packed(kDeliveryNoteHeadLength);
    }
  }
  // The codes file is shared with other data sets, which is why records are added by key and the
  // file is not rewritten. A failure here leaves heads and notes unwritten.
  return LoadMissing("\\MOF\\MOF-DATA.BTR", kShippingCodeKeyLength, records, error) &&
         LoadMissing("\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadKeyLength, heads, error) &&
         LoadMissing("\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadKeyLength, notes, error);
}

}  // namespace vek::demo
