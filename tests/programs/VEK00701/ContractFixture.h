/*
 * Turns fixed-position text records into the data files a contract invoice test runs on, then
 * starts the registration form on them. SetUp prepares records in two places: five heads stay in
 * strings of their own, and the others go straight into the map records under their file's name. A
 * test changes either kind, and CreateFiles then puts each head in front of its file's other
 * records and writes the files of kContractFiles. Start does that writing and the launch in one
 * call, so later changes to the strings or the map do not reach the files. Positions in the field
 * lists count from 1, as they do in Cut and Put.
 */
#pragma once
// A workstation for the contract invoice registration: company 001 (counter 000123, own
// currency SE), specification 000200 of contract 000300, call-off 001, customer 000101 with
// one position and one product sum, the contract in EUR (DE) and the call-off in SE, the
// customer's terms, and stand-ins for the programs it starts. A test changes the records
// before Start().
#include "frame/SYS_FRTG.h"
#include "programs/VEK00701/MASTER.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_BFPD.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTCF.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTKI.h"
#include "records/QEM/QEM_FTKP.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_NOTE.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_BTVK.h"
#include "records/YAF/YAF_FKHD.h"
#include "records/YAF/YAF_GRPP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_NMMR.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/programs/InvoiceRegistrationFixture.h"

namespace vek::test {

// Every file the program opens, in its order.
inline const RegistrationDataFile kContractFiles[] = {
    {"\\SYS\\SYS-FRTG.BTR", kCompanyRecordLength, 3},
    {"\\WUT\\WUT-LFID.BTR", kLengthTableRecordLength, kLengthTableKeyLength},
    {"\\MOF\\MOF-DATA.BTR", kShippingCodeRecordLength, kShippingCodeKeyLength},
    {"\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength},
    {"\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength},
    {"\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength},
    {"\\QEM\\QEM-ARHD.BTR", kCallOffHeadRecordLength, kCallOffHeadKeyLength},
    {"\\QEM\\QEM-FTHD.BTR", kInvoiceHeadRecordLength, kInvoiceHeadKeyLength},
    {"\\QEM\\QEM-FTKP.BTR", kInvoiceLinkRecordLength, kInvoiceLinkKeyLength},
    {"\\QEM\\QEM-FTPD.BTR", kInvoicePositionRecordLength, kInvoicePositionKeyLength},
    {"\\QEM\\QEM-FTSP.BTR", kInvoiceSpecSumRecordLength, kInvoiceSpecSumKeyLength},
    {"\\QEM\\QEM-FTAP.BTR", kInvoiceArticleLineLength, kInvoiceArticleLineKeyLength},
    {"\\QEM\\QEM-FTAI.BTR", kInvoiceArticleIndexLength, kInvoiceArticleIndexKeyLength},
    {"\\YAF\\YAF-BTVK.BTR", kPaymentTermsRecordLength, kPaymentTermsKeyLength},
    {"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength},
    {"\\QEM\\QEM-LSAP.BTR", kDeliverySpecArticleLength, kDeliverySpecArticleKeyLength},
    {"\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength, kContractPositionKeyLength},
    {"\\QEM\\QEM-ARPD.BTR", kCallOffPositionRecordLength, kCallOffPositionKeyLength},
    {"\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength},
    {"\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength},
    {"\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength},
    {"\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength},
    {"\\DUQ\\DUQ-ATKL.BTR", kArticleRecordLength, kArticleRecordKeyLength},
    {"\\DUQ\\DUQ-AVID.BTR", kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength},
    {"\\QEM\\QEM-BFPD.BTR", kContractBookingRecordLength, kContractBookingKeyLength},
    {"\\QEM\\QEM-FKFT.BTR", kInvoiceFreeTextRecordLength, kInvoiceFreeTextKeyLength},
    {"\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength},
    {"\\YAF\\YAF-FKHD.BTR", kLedgerInvoiceHeadRecordLength, kLedgerInvoiceHeadKeyLength},
    {"\\YAF\\YAF-NMMR.BTR", kNumberSeriesRecordLength, kNumberSeriesKeyLength},
    {"\\YAF\\YAF-GRPP.BTR", kCustomerGroupRecordLength, kCustomerGroupKeyLength},
    {"\\QEM\\QEM-NOTE.BTR", 100, kNoteKeyLength},
    {"\\YAF\\YAF-SORT.BTR", 100, 10},
    {"\\QEM\\QEM-FTCF.BTR", 100, kInvoiceCertificationKeyLength},
    {"\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength},
    {"\\QEM\\QEM-FTKI.BTR", kCustomerInvoiceIndexRecordLength, kCustomerInvoiceIndexKeyLength},
};

// The key is 23 characters long: company 001, five blanks and the customer number filled to 15.
// The customer's name follows at position 24 of the record, so a key of another length would run
// into it or leave a gap.
inline const QString kContractCustomerKey = "001     " + Fit("000101", 15);

// An invoice head: the contract invoice of specification 000200 unless changed.
inline QString ContractInvoiceHead(const QString& number, std::vector<std::pair<int, QString>> changes = {}) {
  // The leading fields join without gaps: the key takes 1 to 10, so number has to be six
  // characters, then come specification at 11, contract at 17, call-off at 23 and customer at 31.
  // The defaults describe an invoice that can be reopened: N at 881, 956, 965, 984 and 985 means
  // not printed, not updated, not booked, and neither a production order nor a customer sale. A J
  // in one of these is what the number tests use to get a warning or a refusal.
  std::vector<std::pair<int, QString>> fields = {{1, "001F" + number},
                                                 {11, "000200"},
                                                 {17, "000300"},
                                                 {23, "001"},
                                                 {26, "001"},
                                                 {31, Fit("000101", 15)},
                                                 {46, "20221001"},
                                                 {557, "0"},
                                                 {561, "10"},
                                                 {619, "SE"},
                                                 {621, " 1.0000"},
                                                 {853, "N"},
                                                 {881, "N"},
                                                 {883, "  0.00"},
                                                 {903, "          0.00"},
                                                 {956, "N"},
                                                 {965, "N"},
                                                 {983, "J"},
                                                 {984, "N"},
                                                 {985, "N"},
                                                 {986, "F"},
                                                 {987, "J"}};
  // The changes go in behind the defaults, because a position named twice takes the later text.
  // With {621, "10.5000"} as a change, the default rate 1.0000 at the same position is
  // overwritten.
  fields.insert(fields.end(), changes.begin(), changes.end());
  return RecordText(kInvoiceHeadRecordLength, fields);
}

// A position of specification 000200 on note 01: a package of store M delivered against
// contract position 001 through call-off 001, position 001, in m3.
inline QString ContractSpecPosition(const QString& position, const QString& package,
                                    std::vector<std::pair<int, QString>> changes = {}) {
  // The key fills 1 to 25: 001S and the specification, note 01, two characters of position, store
  // letter M and the package number with four blanks. That leaves room for exactly two characters
  // in position and six in package, since the A at 26 follows directly. That A ties the position
  // to a call-off, so the call-off's price applies and not the contract's.
  std::vector<std::pair<int, QString>> fields = {{1, "001S00020001" + position + "M" + package + "    "},
                                                 {26, "A"},
                                                 {27, "000300"},
                                                 {33, "001"},
                                                 {36, "001"},
                                                 {39, "001"},
                                                 {43, "F"},
                                                 {44, "A "},
                                                 {46, "50   "},
                                                 {51, "100  "},
                                                 {66, "00100"},
                                                 {71, "18"},
                                                 {75, "3"},
                                                 {76, "M3"},
                                                 {82, "M3"},
                                                 {86, "001"},
                                                 {99, "1"}};
  // Appended last for the same reason as in ContractInvoiceHead: a change must win over the
  // default at its position.
  fields.insert(fields.end(), changes.begin(), changes.end());
  return RecordText(kSpecPositionRecordLength, fields);
}

// A package of store M, 50 x 100, 400 pieces, 2,000 running metres: 10 m3; never recounted.
inline QString ContractPackage(const QString& number) {
  // The figures have to agree with each other: 0.050 m x 0.100 m x 2,000 m gives the 10.000 m3 at
  // 383 and 409, and 2,000 m over 400 pieces gives 5 m each. Expected invoice sums are worked out
  // from this volume, so a new size or length needs a new volume too. The store letter is not in
  // the record; the package belongs to store M by being put into WUT-PSML.
  return RecordText(kPackageRecordLength, {{1, "001" + number + "    "},
                                           {35, "F"},
                                           {36, "A "},
                                           {38, "50   "},
                                           {43, "100  "},
                                           {48, "50   "},
                                           {53, "100  "},
                                           {58, "00100"},
                                           {63, "18"},
                                           {369, "   400"},
                                           {375, " 2000.00"},
                                           {383, "10.000"},
                                           {409, "10.000"},
                                           {421, "0000"},
                                           {464, "J"},
                                           {487, "T"}});
}

// One object serves one start of the program as a rule. A test that runs several cases in a loop
// has to call TearDown, empty records and call SetUp itself before each case.
class ContractFixture : public InvoiceRegistrationFixture<VEK00701::MASTER> {
 public:
  // Records are appended to the map here and the map is not emptied first. Running SetUp twice
  // without records.clear() in between would therefore leave two packages, two positions and so on
  // under the same keys.
  void SetUp() override {
    // The call names FrameTest, so a SetUp in InvoiceRegistrationFixture would not run from here.
    // It comes first because the lines below already work with the workstation ws.
    FrameTest::SetUp();
    // The counter at 253 holds the last number taken, not the next free one: with 000123 here a
    // new invoice becomes 000124. SE at 372 is the company's own currency.
    company = RecordText(kCompanyRecordLength, {{1, "001"},
                                                {4, U("Norrsågen AB")},
                                                {215, "0"},
                                                {216, "J"},
                                                {247, "0"},
                                                {248, "06"},
                                                {253, "000123"},
                                                {303, "5"},
                                                {304, "20"},
                                                {372, "SE"},
                                                {471, "N"}});
    // N at 445 says that the specification has no invoice yet. Saving an invoice turns it into J
    // and writes the invoice number and the date as 14 characters from 447; deleting the invoice
    // sets N and blanks again. SE at 461 and 533 differs from the contract's DE on purpose for the
    // tests, which can so tell whose currency an invoice took.
    spec = RecordText(kDeliverySpecHeadLength, {{1, "001S000200"},
                                                {11, "000300"},
                                                {17, "001"},
                                                {20, "001"},
                                                {25, Fit("000101", 15)},
                                                {40, "20221019"},
                                                {58, "J"},
                                                {89, "Lagret Norr"},
                                                {445, "N"},
                                                {461, "SE"},
                                                {533, "SE"},
                                                {737, "J"},
                                                {738, "N"},
                                                {748, "0"},
                                                {749, "N"},
                                                {750, "F"}});
    // The 20 credit days at 708 differ from the call-off's 45 and the customer's 10, so a due date
    // shows which terms were used. J at 928 says that the contract has call-offs; with N there, a
    // save leaves the call-off head untouched. Positions 945 and 971, where a save stamps date and
    // invoice number, are left unset.
    contract = RecordText(kContractHeadRecordLength, {{1, "001K000300"},
                                                      {11, "S001"},
                                                      {58, U("Trä AB kontrakt")},
                                                      {655, "P"},
                                                      {656, "DE"},
                                                      {659, "20"},
                                                      {661, "20 dagar kontrakt"},
                                                      {708, "020"},
                                                      {711, "1"},
                                                      {712, "25.00"},
                                                      {717, "DE"},
                                                      {719, "10.5000"},
                                                      {879, "0"},
                                                      {881, "J"},
                                                      {910, "L"},
                                                      {928, "J"}});
    // These terms win over those of the contract: a new invoice gets 45 days and this text. The
    // invoice stamp goes to 689 to 702, number before date, and is not set here.
    callOff = RecordText(kCallOffHeadRecordLength, {{1, "001A000300001"},
                                                    {428, "45 dagar avrop"},
                                                    {475, "045"},
                                                    {478, "B"},
                                                    {479, "SE"},
                                                    {487, "SE"},
                                                    {745, "J"}});
    // The terms code 10 at 394 is compared with the invoice's code at 561 when an invoice is
    // saved. As long as both are 10 no question comes up; another code above 00 leads to the
    // question whether the customer should get it.
    customer = RecordText(kCustomerRecordLength, {{1, kContractCustomerKey},
                                                  {24, U("Trä AB")},
                                                  {54, "Box 1"},
                                                  {289, "SE"},
                                                  {297, "0"},
                                                  {308, "0"},
                                                  {314, "N"},
                                                  {324, "1"},
                                                  {361, "J"},
                                                  {394, "10"},
                                                  {417, "2"},
                                                  {422, "J"}});
    records["\\YAF\\YAF-XTRA.BTR"] << RecordText(kCustomerExtraRecordLength,
                                                 {{1, kContractCustomerKey}, {308, "3"}, {309, "3"}});
    // The customer's own terms, with 10 days as the third value beside the contract's 20 and the
    // call-off's 45.
    records["\\YAF\\YAF-BTVK.BTR"] << RecordText(kPaymentTermsRecordLength,
                                                 {{1, "001010"}, {7, "010"}, {10, "10 dagar netto"}});
    // The VK records translate the two-letter codes of the other records into a rate at 5 and a
    // currency text at 12. An invoice with SE shows SEK at 1.0000, one with DE shows EUR at
    // 10.5000. A test that uses a further currency code needs its own VK record here.
    records["\\MOF\\MOF-DATA.BTR"] << RecordText(kShippingCodeRecordLength, {{1, "OTKF"}})
                                   << RecordText(kShippingCodeRecordLength, {{1, "ISS1"}})
                                   << RecordText(kShippingCodeRecordLength, {{1, "IST2"}})
                                   << RecordText(kShippingCodeRecordLength,
                                                 {{1, "VKDE"}, {5, "10.5000"}, {12, "EUR"}, {37, "E"}})
                                   << RecordText(kShippingCodeRecordLength,
                                                 {{1, "VKSE"}, {5, " 1.0000"}, {12, "SEK"}, {37, "S"}});
    records["\\WUT\\WUT-LFID.BTR"] << RecordText(kLengthTableRecordLength, {{1, "0010"}});
    // This position and the package on the next line belong together through store M and number
    // 100001. Changing the number in one of them alone leaves the position without its package.
    records["\\QEM\\QEM-LSPD.BTR"] << ContractSpecPosition("01", "100001");
    records["\\WUT\\WUT-PSML.BTR"] << ContractPackage("100001");
    // The contract's price 1200.00 is there to be told apart from the call-off's 1000.00 below.
    // The 10 m3 come to 12,000.00 at the first and 10,000.00 at the second, so a sum shows which
    // price was taken.
    records["\\QEM\\QEM-KTPD.BTR"] << RecordText(kContractPositionRecordLength, {{1, "001K000300001"},
                                                                                 {14, "F"},
                                                                                 {15, "A "},
                                                                                 {27, "00100"},
                                                                                 {240, "   1200.00"},
                                                                                 {371, "100"}});
    // The key names company, contract 000300 and call-off 001, then two position numbers of three
    // digits. Neither this record nor the contract position has its invoiced flag set (422 here,
    // 351 there); the delete tests set both.
    records["\\QEM\\QEM-ARPD.BTR"] << RecordText(kCallOffPositionRecordLength, {{1, "001A000300001001001"},
                                                                                {246, "   1000.00"},
                                                                                {339, "000010"},
                                                                                {345, "000020"},
                                                                                {377, "100"}});
    // The key is made of values that other records repeat: the F and the 00100 also stand in the
    // specification position, the package and the contract position. Changing them in one record
    // means changing them in all of these.
    records["\\WUT\\WUT-UFKD.BTR"] << RecordText(kExecutionCodeRecordLength, {{1, "001F00100"}, {356, "J"}});
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\LANGUAGE.DAT", {"SVENSKA", "ENGLISH"});
    InstallStandIns({"VEK00700", "VEK00702"});
  }

  // Meant to run once for each SetUp. A second call would prepend the five heads again and give
  // every head file two records with the same key; to start again on existing files, use Launch
  // alone.
  void CreateFiles() {
    // Prepending keeps the fixture's head the first record even if a test has added more to the
    // same file. ContractNumberTest reads the counter from the first stored company record.
    records["\\SYS\\SYS-FRTG.BTR"].prepend(company);
    records["\\QEM\\QEM-LSHD.BTR"].prepend(spec);
    records["\\YAF\\YAF-KUND.BTR"].prepend(customer);
    records["\\QEM\\QEM-KTHD.BTR"].prepend(contract);
    records["\\QEM\\QEM-ARHD.BTR"].prepend(callOff);
    CreateDataFiles(kContractFiles);
  }

  // Started by the contract invoice selection with the specification in the parameter.
  VEK00701::MASTER& Start(const QString& parameter = "000200") {
    // The files have to exist before the launch, because the program opens them as it starts.
    CreateFiles();
    return Launch(parameter);
  }

  // Started again on the files as they are.
  VEK00701::MASTER& Launch(const QString& parameter = "000200") {
    // The base class has to be named, because the Launch declared here hides the one with three
    // arguments.
    return InvoiceRegistrationFixture::Launch("VEK00701", "VEK00700", parameter);
  }

  // Kept out of the map so that a test can change single positions with Put before Start. The
  // program changes the files and not these strings, so after a run they still hold the heads as
  // they were, and a stored head can be compared with them.
  QString company, spec, contract, callOff, customer;
};

}  // namespace vek::test
