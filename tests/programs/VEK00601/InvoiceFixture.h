/*
 * Builds the data files and the start conditions that tests of the customer invoice registration
 * run on. Free helpers lay out single records as fixed-position text, and SetUp collects defaults
 * in records under each file's path. The company, spec and customer strings stay outside that map
 * so that a test can still overwrite fields in them. CreateFiles puts the three first in their
 * lists and writes the files, and Start does the same before launching the program, so changes to
 * the records must come earlier. Field positions count from 1, and the blanks inside the literals
 * hold later fields in their columns.
 */
#pragma once
// A workstation for the customer invoice registration: company 001 (counter 000123, own
// currency SE), specification 000100 of customer 000101 with one position (package 100001 in
// store M, 10.200 m3) and one product sum (10 at 25.00), the customer's terms and currency,
// and stand-ins for the programs it starts. A test changes the records before Start().
#include "frame/SYS_FRTG.h"
#include "programs/VEK00601/MASTER.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTKI.h"
#include "records/QEM/QEM_FTKP.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_NOTE.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_POHD.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_BTVK.h"
#include "records/YAF/YAF_FKHD.h"
#include "records/YAF/YAF_GRPP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_NMMR.h"
#include "records/YAF/YAF_PRIS.h"
#include "records/YAF/YAF_XTRA.h"
#include "records/ZIL/ZIL_SFSH.h"
#include "tests/programs/InvoiceRegistrationFixture.h"

namespace vek::test {

// Every file the program opens, in its order.
inline const RegistrationDataFile kInvoiceFiles[] = {
    {"\\SYS\\SYS-FRTG.BTR", kCompanyRecordLength, 3},
    {"\\MOF\\MOF-DATA.BTR", kShippingCodeRecordLength, kShippingCodeKeyLength},
    {"\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength},
    {"\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength},
    {"\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength},
    {"\\WUT\\WUT-POHD.BTR", kProductionOrderHeadRecordLength, kProductionOrderHeadKeyLength},
    {"\\QEM\\QEM-FTHD.BTR", kInvoiceHeadRecordLength, kInvoiceHeadKeyLength},
    {"\\QEM\\QEM-FTKP.BTR", kInvoiceLinkRecordLength, kInvoiceLinkKeyLength},
    {"\\QEM\\QEM-FTPD.BTR", kInvoicePositionRecordLength, kInvoicePositionKeyLength},
    {"\\QEM\\QEM-FTSP.BTR", kInvoiceSpecSumRecordLength, kInvoiceSpecSumKeyLength},
    {"\\QEM\\QEM-FTAP.BTR", kInvoiceArticleLineLength, kInvoiceArticleLineKeyLength},
    {"\\QEM\\QEM-FTAI.BTR", kInvoiceArticleIndexLength, kInvoiceArticleIndexKeyLength},
    {"\\YAF\\YAF-BTVK.BTR", kPaymentTermsRecordLength, kPaymentTermsKeyLength},
    {"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength},
    {"\\QEM\\QEM-LSAP.BTR", kDeliverySpecArticleLength, kDeliverySpecArticleKeyLength},
    {"\\QEM\\QEM-KIPN.BTR", kCustomerPackageRecordLength, kCustomerPackageKeyLength},
    {"\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength},
    {"\\WUT\\WUT-PRIS.BTR", kWoodPriceRecordLength, kWoodPriceKeyLength},
    {"\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength},
    {"\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength},
    {"\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength},
    {"\\DUQ\\DUQ-ATKL.BTR", kArticleRecordLength, kArticleRecordKeyLength},
    {"\\DUQ\\DUQ-AVID.BTR", kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength},
    {"\\QEM\\QEM-FKFT.BTR", kInvoiceFreeTextRecordLength, kInvoiceFreeTextKeyLength},
    {"\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength},
    {"\\YAF\\YAF-FKHD.BTR", kLedgerInvoiceHeadRecordLength, kLedgerInvoiceHeadKeyLength},
    {"\\YAF\\YAF-NMMR.BTR", kNumberSeriesRecordLength, kNumberSeriesKeyLength},
    {"\\YAF\\YAF-GRPP.BTR", kCustomerGroupRecordLength, kCustomerGroupKeyLength},
    {"\\QEM\\QEM-NOTE.BTR", 100, kNoteKeyLength},
    {"\\ZIL\\ZIL-SFSH.BTR", kSellerContactRecordLength, kSellerContactKeyLength},
    {"\\WUT\\WUT-LFID.BTR", kLengthTableRecordLength, kLengthTableKeyLength},
    {"\\QEM\\QEM-LSPI.BTR", kSpecIndexRecordLength, kSpecIndexKeyLength},
    {"\\YAF\\YAF-PRIS.BTR", kCustomerPriceRecordLength, kCustomerPriceKeyLength},
    {"\\QEM\\QEM-FTKI.BTR", kCustomerInvoiceIndexRecordLength, kCustomerInvoiceIndexKeyLength},
};

// Eight characters of company and blanks plus the number padded to 15 make 23, which is why the
// customer's name starts at position 24. The customer, the extra record and CustomerPackage share
// this key, so they stay matched if it changes.
inline const QString kCustomerKey = "001     " + Fit("000101", 15);

// The position of a package of store M on delivery note 01.
inline QString SpecPosition(const QString& position, const QString& package) {
  // The first literal takes 12 characters: company 001, S, specification 000100 and note 01. The
  // position must then be two characters and the package six: "01" lands at 13, the store letter M
  // at 15 and "100001" at 16 to 21. Another width moves the rest of the key.
  return RecordText(kSpecPositionRecordLength, {{1, "001S00010001" + position + "M" + package + "    "},
                                                {43, "F"},
                                                {44, "A "},
                                                {56, "45   "},
                                                {61, "95   "},
                                                {66, "HYV  "},
                                                {76, "M3"},
                                                {86, "001"}});
}

// The position's entry in the specification's position index.
inline QString SpecIndex(const QString& package) {
  // Repeats the grade, execution and store that SpecPosition writes, so an entry and a position
  // made with the same package number describe the same package. SetUp stores no index entry; a
  // test that needs one adds it to records.
  return RecordText(kSpecIndexRecordLength, {{1, "001S00010001F          A HYV    M" + package + "    "}});
}

// The customer package number record of a package of store M.
inline QString CustomerPackage(const QString& package) {
  // The 23 characters of the customer key are followed by the store in five, so the package number
  // starts at position 29. SetUp adds no such record.
  return RecordText(kCustomerPackageRecordLength, {{1, kCustomerKey + "M    " + package}});
}

// The number must be the one given to SpecPosition for the two records to belong together. With
// six digits the key text fills positions 1 to 13; the volume is written as given at 383, for
// example "10.200".
inline QString Package(const QString& number, const QString& volume) {
  return RecordText(kPackageRecordLength, {{1, "001" + number + "    "}, {383, volume}});
}

// A product sum of the specification: quantity (8) at price (10).
inline QString SpecSum(const QString& execution, const QString& quantity, const QString& price) {
  // The numbers in the parameter list above are field widths: the quantity fills 60 to 67 and the
  // price 79 to 88, both right-aligned by the caller. SetUp passes "  10.000" and "     25.00", a
  // sum of 250.00. The dimensions, grade and unit are those of SpecPosition, so only the execution
  // tells two sums apart.
  return RecordText(kSpecSumRecordLength,
                    {{1, "001S000100NFA 45   95   " + Fit(execution, 5) + "  M3    0"}, {60, quantity}, {79, price}});
}

// An article line of the specification on note 01, in the unit, with its stored own net.
inline QString SpecArticle(const QString& line, const QString& article, const QString& quantity, const QString& unit,
                           const QString& net) {
  // The line number should be three characters: 12 before it and three blanks after it fill
  // positions 1 to 18, right up to the list name at 19. The unit has two positions, 197 and 198,
  // before the next field. The net is stored as the caller gives it and is not worked out from
  // quantity and price, so a test can make them disagree.
  return RecordText(kDeliverySpecArticleLength, {{1, "001S00010001" + line + "   "},
                                                 {19, "LIST "},
                                                 {24, Fit(article, 20)},
                                                 {188, quantity},
                                                 {197, unit},
                                                 {199, "     1"},
                                                 {231, "         10.00"},
                                                 {264, net},
                                                 {493, "N"}});
}

// Uses the same list name and the same 20-character article field as SpecArticle, so a line finds
// its article when both get the same text. The first factor has four positions, 211 to 214; a
// longer one would run into the second at 215.
inline QString Article(const QString& article, const QString& factor1, const QString& factor2) {
  return RecordText(kArticleRecordLength,
                    {{1, "001LIST " + Fit(article, 20)}, {59, "0"}, {211, factor1}, {215, factor2}});
}

// Tests adjust the public strings and records after SetUp and then call Start, or CreateFiles
// alone when they start the program in another way, as the chain walk does.
class InvoiceFixture : public InvoiceRegistrationFixture<VEK00601::MASTER> {
 public:
  void SetUp() override {
    FrameTest::SetUp();
    // Entries are placed by position, so their order in the list carries no meaning: 303 and 304
    // stand before 247 here.
    company = RecordText(kCompanyRecordLength, {{1, "001"},
                                                {4, U("Norrsågen AB")},
                                                {215, "0"},
                                                {216, "J"},
                                                {303, "5"},
                                                {304, "20"},
                                                {247, "0"},
                                                {248, "06"},
                                                {253, "000123"},
                                                {370, "J"},
                                                {371, "J"},
                                                {372, "SE"},
                                                {416, "N"},
                                                {429, "N"},
                                                {472, "J"}});
    // Position 445 is N, so no invoice is taken up at the start. The chain walk puts J there and
    // "00009020221001" at 447, which is invoice 000090 followed by its date 20221001, the same
    // number and date that InvoiceHead stores.
    spec = RecordText(kDeliverySpecHeadLength, {{1, "001S000100"},
                                                {25, Fit("000101", 15)},
                                                {40, "20221019"},
                                                {58, "N"},
                                                {89, "Lagret Norr"},
                                                {445, "N"},
                                                {461, "SE"},
                                                {485, "REF-77"},
                                                {527, "1"},
                                                {528, "25.00"},
                                                {533, "SE"},
                                                {535, " 1.0000"},
                                                {542, "SEK"},
                                                {738, "N"},
                                                {748, "0"},
                                                {749, "J"},
                                                {750, "N"}});
    // The number in the key must equal the one the specification holds at position 25, 000101;
    // change both together or the specification points at a customer that is not there.
    customer = RecordText(kCustomerRecordLength, {{1, kCustomerKey},
                                                  {24, U("Trä AB")},
                                                  {54, "Box 1"},
                                                  {289, "SE"},
                                                  {297, "0"},
                                                  {308, "0"},
                                                  {314, "N"},
                                                  {325, " 0.00"},
                                                  {359, "01"},
                                                  {394, "30"},
                                                  {422, "N"},
                                                  {427, "N"}});
    records["\\YAF\\YAF-XTRA.BTR"] << RecordText(kCustomerExtraRecordLength, {{1, kCustomerKey}, {308, "3"}, {309, "3"}});
    // The code stands twice in each record, within the key at 4 to 6 and again at 7 to 9, so a new
    // term must set both.
    records["\\YAF\\YAF-BTVK.BTR"] << RecordText(kPaymentTermsRecordLength,
                                                 {{1, "001030"}, {7, "030"}, {10, "30 dagar netto"}})
                                   << RecordText(kPaymentTermsRecordLength,
                                                 {{1, "001010"}, {7, "010"}, {10, "10 dagar netto"}});
    // The key is VK plus the two-letter code. The company, specification and customer all carry
    // SE, which leads to rate 1.0000 and SEK, the same values the specification holds at 535 and
    // 542. The DE record gives a test a foreign currency at 10.5000 EUR.
    records["\\MOF\\MOF-DATA.BTR"] << RecordText(kShippingCodeRecordLength,
                                                 {{1, "VKDE"}, {5, "10.5000"}, {12, "EUR"}, {37, "E"}})
                                   << RecordText(kShippingCodeRecordLength,
                                                 {{1, "VKSE"}, {5, " 1.0000"}, {12, "SEK"}, {37, "S"}});
    records["\\WUT\\WUT-LFID.BTR"] << RecordText(kLengthTableRecordLength, {{1, "0010"}});
    // Executions HYV and SÅG both have a record, so a test can add a SpecSum for either; another
    // code needs its own record here.
    records["\\WUT\\WUT-UFKD.BTR"] << RecordText(kExecutionCodeRecordLength, {{1, "001FHYV  "}, {451, "N"}})
                                   << RecordText(kExecutionCodeRecordLength, {{1, "001FSÅG  "}, {451, "N"}});
    // The listed price is 100.00 while the specification's product sum carries 25.00, so a result
    // shows which of the two was used.
    records["\\WUT\\WUT-PRIS.BTR"] << RecordText(kWoodPriceRecordLength,
                                                 {{1, "00101FN3HYV  A 45   95   "}, {34, "  100.00"}});
    // Position and package record meet through number 100001. A test that adds a second position
    // needs a Package with the same number beside it.
    records["\\QEM\\QEM-LSPD.BTR"] << SpecPosition("01", "100001");
    records["\\WUT\\WUT-PSML.BTR"] << Package("100001", "10.200");
    records["\\QEM\\QEM-LSSP.BTR"] << SpecSum("HYV", "  10.000", "     25.00");
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\LANGUAGE.DAT", {"SVENSKA", "ENGLISH"});
    InstallStandIns({"VEK00600", "VEK00602"});
  }

  int Ended() const { return ended; }

  // The data files with the records set up so far.
  void CreateFiles() {
    // Prepending puts the standard record ahead of those a test has added to the same file. It
    // also means a second call would insert the three again, so call this once per test, and not
    // together with Start.
    records["\\SYS\\SYS-FRTG.BTR"].prepend(company);
    records["\\QEM\\QEM-LSHD.BTR"].prepend(spec);
    records["\\YAF\\YAF-KUND.BTR"].prepend(customer);
    CreateDataFiles(kInvoiceFiles);
  }

  // Started by the invoice selection with the specification in the parameter.
  VEK00601::MASTER& Start(const QString& parameter = "000100") {
    // The files must be written before the launch, since the program opens them. The parameter is
    // the specification number; a value other than 000100 names one that exists only if the test
    // has added it.
    CreateFiles();
    return Launch("VEK00601", "VEK00600", parameter);
  }

  // Copied into records by CreateFiles; editing them afterwards changes nothing on disk.
  QString company, spec, customer;
};

// An invoice head of the specification.
inline QString InvoiceHead(const QString& number, const QString& specNumber, const QString& posted = "N") {
  // The key is 001F plus the six-digit number, so "000090" is read back as "001F000090". The
  // customer is fixed to 000101, matching the default specification, and posted is a single
  // character at 956. Positions 783 and 988 are not set here, which lets the chain walk read them
  // afterwards to see that the total and the signature were written by the programs.
  return RecordText(kInvoiceHeadRecordLength, {{1, "001F" + number},
                                               {11, specNumber},
                                               {17, "      "},
                                               {26, "     "},
                                               {31, Fit("000101", 15)},
                                               {46, "20221001"},
                                               {557, "0"},
                                               {561, "30"},
                                               {619, "SE"},
                                               {621, " 1.0000"},
                                               {853, "N"},
                                               {881, "N"},
                                               {883, "  0.00"},
                                               {903, "          0.00"},
                                               {956, posted},
                                               {965, "N"},
                                               {983, "N"},
                                               {986, "N"},
                                               {987, "N"}});
}

}  // namespace vek::test
