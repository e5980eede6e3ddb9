// The contract invoice positions' demo data, for customer 000603: contract 000720 without
// call-offs (in euro; positions priced in own currency, in euro and without a price) with its
// goods-value accounts, and contract 000721 delivered through call-off 001. Specifications
// 000722 and 000723 are invoiced by the saved invoice heads 000724 and 000725; 000726 is a
// delivery of contract 000720 still to invoice.
#include "platform/Clock.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_BFPD.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_UFKD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

namespace {

// The customer reference as one text of twenty characters: country SE, group 100 and the identity
// filled to fifteen. The records below put it in whole, so the width has to stay: in the contract
// head it covers columns 15 to 34, and the date starts at 35.
const QString kCustomer = "SE100" + Fit("000603", 15);
// Five characters shared by the positions, the packages, the goods-value account, the
// specification sum and the register entry. The records belong together by this text, and several
// keys have it in their middle, so another code must be just as long.
const QString kExecutionCode = "HYV01";

// Each pair is a column, counted from 1, and the text that starts there; the text's own length
// decides how far it reaches. Currency, rate and letters join without a gap: two characters at
// 717, seven at 719 and three at 726. That is why the krona's rate comes with a leading blank, "
// 1.0000" beside "11.0500".
QByteArray ContractHead(const QString& contract, const QString& currency, const QString& rate,
                        const QString& currencyText, const QString& callOffs, const QString& registered,
                        const QString& ends) {
  // The key is the company, the letter K and the contract number, ten columns in all. The J or N
  // at 928 tells whether the contract is delivered through call-offs.
  return CodeRecord(kContractHeadRecordLength, {{1, QString(kDemoCompany) + "K" + contract},
                                                {15, kCustomer},
                                                {35, registered},
                                                {58, U("Brädgården Koncern AB")},
                                                {600, ends},
                                                {655, "F"},
                                                {656, "SE"},
                                                {658, "N"},
                                                {659, "30"},
                                                {661, "30 dagar netto"},
                                                {708, "030"},
                                                {711, "1"},
                                                {712, "25.00"},
                                                {717, currency},
                                                {719, rate},
                                                {726, currencyText},
                                                {879, "0"},
                                                {881, "J"},
                                                {928, callOffs}});
}

// A contract position in and priced by m3: price code E (own price), U (contract currency) or N.
QByteArray ContractPosition(const QString& key, const QString& code, const QString& currencyPrice,
                            const QString& ownPrice, const QString& priceNumber) {
  // The key joins contract and position, "000720001", and ends at column 13, right before the F at
  // 14. Both prices are fields of ten characters, the currency price at 217 and the own price at
  // 240; a price that does not apply is passed as ten blanks. Column 227 becomes J for code U
  // alone, so the caller has to pass the price that goes with its code.
  return CodeRecord(kContractPositionRecordLength, {{1, QString(kDemoCompany) + "K" + key},
                                                    {14, "F"},
                                                    {27, kExecutionCode},
                                                    {208, "M3"},
                                                    {214, "1"},
                                                    {215, "M3"},
                                                    {217, currencyPrice},
                                                    {227, code == "U" ? "J" : "N"},
                                                    {240, ownPrice},
                                                    {250, " 0.00"},
                                                    {351, "N"},
                                                    {371, " 30"},
                                                    {436, code},
                                                    {493, priceNumber}});
}

// contractAndCallOff has nine characters, with three blanks for a contract without call-offs, so
// it covers columns 11 to 19 and the customer follows at 20. An empty invoice gives N at 445 and
// no text at 447, which leaves 000726 to be invoiced; a number gives J.
QByteArray SpecHead(const QString& spec, const QString& contractAndCallOff, const QString& invoice,
                    const QString& currency, const QString& rate, const QString& currencyText,
                    const QString& registered) {
  // WithSpecCustomer takes the finished record apart again, adds the customer's name and the
  // address lines still blank, and packs it anew. It looks the customer up in the customer file,
  // so customer 000603 has to be loaded before; without a match the head keeps the texts given
  // here.
  return WithSpecCustomer(CodeRecord(kDeliverySpecHeadLength, {{1, QString(kDemoCompany) + "S" + spec},
                                                               {11, contractAndCallOff},
                                                               {20, kCustomer},
                                                               {40, registered},
                                                               {48, registered},
                                                               {58, "J"},
                                                               {89, U("Brädgårdens lager")},
                                                               {436, "J"},  // its packages on note 01
                                                               {445, invoice.isEmpty() ? "N" : "J"},
                                                               {447, invoice},
                                                               {461, "SE"},
                                                               {533, currency},
                                                               {535, rate},
                                                               {542, currencyText},
                                                               {737, "J"},
                                                               {738, "N"},
                                                               {748, "0"},
                                                               {749, "N"},
                                                               {750, "F"}}));
}

// One package of store M, 45 x 95 planed pine, against a contract position (kind "K") or a
// call-off position (kind "A").
QByteArray SpecPosition(const QString& spec, const QString& position, const QString& package, const QString& kind,
                        const QString& contract, const QString& contractPosition, const QString& callOff) {
  // The key takes 25 columns: company, S, specification, note 01, position, store letter M,
  // package number and a blank suffix of four. The kind follows at 26, then contract, contract
  // position, call-off and one more number without gaps up to column 41. That last number is "001"
  // for kind A and blanks for kind K.
  return CodeRecord(kSpecPositionRecordLength, {{1, QString(kDemoCompany) + "S" + spec + "01" + position + "M" +
                                                        package + "    "},
                                                {26, kind},
                                                {27, contract},
                                                {33, contractPosition},
                                                {36, callOff},
                                                {39, kind == "A" ? "001" : "   "},
                                                {43, "F"},
                                                {44, "A "},
                                                {46, "45   "},
                                                {51, "95   "},
                                                {66, kExecutionCode},
                                                {75, "3"},
                                                {76, "M3"},
                                                {82, "M3"},
                                                {86, kDemoCompany},
                                                {89, "   1.710"},
                                                {99, "0"}});
}

// 100 pieces of 45 x 95 at 4000 mm: 1.710 m3.
QByteArray Package(const QString& number) {
  // One piece holds 0.045 x 0.095 x 4.000 = 0.0171 m3, so 100 pieces give the 1.710, and their
  // lengths add up to the 400.00 m. SpecPosition repeats the volume in a field two characters
  // wider; both have to change together, and with them the sum 5.130 further down.
  return CodeRecord(kPackageRecordLength, {{1, QString(kDemoCompany) + number + "    "},
                                           {35, "F"},
                                           {36, "A "},
                                           {38, "045  "},
                                           {43, "095  "},
                                           {48, "045  "},
                                           {53, "095  "},
                                           {58, kExecutionCode},
                                           {369, "   100"},
                                           {375, "  400.00"},
                                           {383, " 1.710"},
                                           {421, "4000"}});
}

// A saved contract invoice head, in the contract's currency.
QByteArray InvoiceHead(const QString& invoice, const QString& spec, const QString& contractAndCallOff,
                       const QString& currency, const QString& rate, const QString& currencyText,
                       const QString& date) {
  // The specification at 11 and the nine characters of contract and call-off at 17 lead up to the
  // customer at 26. The link runs both ways: the specification's head names this invoice too, so
  // the two numbers must agree. Currency, rate and letters keep the widths 2, 7 and 3 of the
  // contract head.
  return CodeRecord(kInvoiceHeadRecordLength, {{1, QString(kDemoCompany) + "F" + invoice},
                                               {11, spec},
                                               {17, contractAndCallOff},
                                               {26, kCustomer},
                                               {46, date},
                                               {69, U("Brädgården Koncern AB")},
                                               {557, "0"},
                                               {561, "30"},
                                               {613, "1"},
                                               {614, "25.00"},
                                               {619, currency},
                                               {621, rate},
                                               {628, currencyText},
                                               {889, "          0.00"},
                                               {903, "          0.00"},
                                               {983, "N"},
                                               {986, "F"}});
}

}  // namespace

// Builds the whole set in memory and loads it in one chain at the end. SpecHead already reads the
// customer file while the set is built, so the data files and the customers must exist when this
// runs. The dates count from the current day, so the contracts are running and the invoices are a
// day old whenever the demo is built.
bool WriteContractInvoicePositions(QString* error) {
  const QString c = kDemoCompany;
  // One reading of the clock for the three dates below, so they keep their distances when a build
  // runs past midnight: registered three days back, invoiced one day back, ending sixty days
  // ahead.
  const QDate today = Now().date();
  const QString registered = today.addDays(-3).toString("yyyyMMdd");
  const QString invoiced = today.addDays(-1).toString("yyyyMMdd");

  const QString ends = today.addDays(60).toString("yyyyMMdd");
  // The flags N and J have to agree with the records that follow: 000720 has no call-off and its
  // specification positions are of kind K, while 000721 has call-off 001 and a position of kind A.
  const QList<QByteArray> contracts = {ContractHead("000720", "EU", "11.0500", "EUR", "N", registered, ends),
                                       ContractHead("000721", "SE", " 1.0000", "SEK", "J", registered, ends)};
  // The key is company, A, contract 000721 and call-off 001, thirteen columns, with the customer
  // from column 14. The rate again needs its leading blank to fill seven characters.
  const QList<QByteArray> callOffs = {CodeRecord(kCallOffHeadRecordLength, {{1, c + "A000721001"},
                                                                            {14, kCustomer},
                                                                            {34, registered},
                                                                            {479, "SE"},  // the invoice's currency
                                                                            {487, "SE"},
                                                                            {489, " 1.0000"},
                                                                            {745, "J"}})};
  // One position for each price code under 000720: 2450.00 in own currency, 220.00 in euro, which
  // at 11.0500 comes to 2431.00 in own currency, and none. The last argument counts the prices
  // within a contract, so it starts again at 1 for 000721.
  const QList<QByteArray> positions = {
      ContractPosition("000720001", "E", "          ", "   2450.00", "1"),
      ContractPosition("000720002", "U", "    220.00", "          ", "2"),
      ContractPosition("000720003", "N", "          ", "          ", "3"),
      ContractPosition("000721001", "E", "          ", "   2400.00", "1")};
  // The key goes deeper than the call-off's: two more numbers of three digits follow call-off 001.
  // The price 2350.00 differs from the 2400.00 of the contract position, so an amount shows which
  // of the two it comes from: 1.710 m3 make 4018.50 here and 4104.00 there.
  const QList<QByteArray> callOffPositions = {CodeRecord(kCallOffPositionRecordLength,
                                                         {{1, c + "A000721001001001"},
                                                          {221, "M3"},
                                                          {246, "   2350.00"},
                                                          {256, " 0.00"},
                                                          {339, "AVR001"},
                                                          {345, "000001"},
                                                          {377, " 30"},
                                                          {383, "1"},
                                                          {422, "N"},
                                                          {478, "E"}})};
  // Contract 000720's goods value for planed pine A by m3: one counted account.
  const QList<QByteArray> accounts = {CodeRecord(kContractBookingRecordLength,
                                                 {{1, c + "K000720FA " + QString(10, ' ') + kExecutionCode + "  M3" +
                                                          QString(4, ' ') + "1"},
                                                  {53, "   2450.00"},
                                                  {71, "   1800.00"},
                                                  {87, "J"}})};
  // The register key is company, species F and the code. It goes in through LoadMissing, since
  // other data sets fill the same register.
  const QList<QByteArray> executions = {
      CodeRecord(kExecutionCodeRecordLength, {{1, c + "F" + kExecutionCode}, {85, "HYVLAT 45X95"}, {356, "J"}})};
  // The invoice numbers here are those of the two invoice heads further down; the empty one keeps
  // 000726 open. Currency, rate and letters repeat what the specification's contract has.
  const QList<QByteArray> heads = {SpecHead("000722", "000720   ", "000724", "EU", "11.0500", "EUR", registered),
                                   SpecHead("000723", "000721001", "000725", "SE", " 1.0000", "SEK", registered),
                                   SpecHead("000726", "000720   ", "", "EU", "11.0500", "EUR", registered)};
  // The three packages of 000722 lie on contract positions 001, 002 and 003, so one invoice meets
  // a price in own currency, one in euro and a missing one. A package number is the end of the
  // specification number and the position: 0722 and 01 give 072201.
  const QList<QByteArray> specPositions = {
      SpecPosition("000722", "01", "072201", "K", "000720", "001", "   "),
      SpecPosition("000722", "02", "072202", "K", "000720", "002", "   "),
      SpecPosition("000722", "03", "072203", "K", "000720", "003", "   "),
      SpecPosition("000723", "01", "072301", "A", "000721", "001", "001"),
      SpecPosition("000726", "01", "072601", "K", "000720", "001", "   ")};
  // The sum of 000722 covers its three packages, 3 x 1.710 = 5.130, at the 2450.00 of contract
  // position 001. The text at column 12 joins species, quality, sizes, code and unit to 22
  // characters, so it ends right before the blanks at 34.
  const QList<QByteArray> specSums = {CodeRecord(kSpecSumRecordLength, {{1, c + "S000722N"},
                                                                        {12, "FA 45   95   " + kExecutionCode + "  M3"},
                                                                        {34, "    "},
                                                                        {38, "1"},
                                                                        {60, "   5.130"},
                                                                        {69, "   5.130"},
                                                                        {79, "   2450.00"}})};
  // One package for each specification position above, under the same number; a position added
  // there needs its package here.
  const QList<QByteArray> packages = {Package("072201"), Package("072202"), Package("072203"), Package("072301"),
                                      Package("072601")};
  // Numbers, contracts and currencies must match the heads of 000722 and 000723 above, which name
  // these invoices as their own.
  const QList<QByteArray> invoices = {
      InvoiceHead("000724", "000722", "000720   ", "EU", "11.0500", "EUR", invoiced),
      InvoiceHead("000725", "000723", "000721001", "SE", " 1.0000", "SEK", invoiced)};
  // The chain stops at the first load that fails and hands its error on; what was loaded before
  // stays in the files. LoadMissing gets the key length as well, because it compares keys and
  // passes over records that another data set has already put there.
  return Load("\\QEM\\QEM-KTHD.BTR", contracts, error) && Load("\\QEM\\QEM-ARHD.BTR", callOffs, error) &&
         LoadMissing("\\QEM\\QEM-KTPD.BTR", kContractPositionKeyLength, positions, error) &&
         LoadMissing("\\QEM\\QEM-ARPD.BTR", kCallOffPositionKeyLength, callOffPositions, error) &&
         LoadMissing("\\QEM\\QEM-BFPD.BTR", kContractBookingKeyLength, accounts, error) &&
         LoadMissing("\\WUT\\WUT-UFKD.BTR", kExecutionCodeKeyLength, executions, error) &&
         Load("\\QEM\\QEM-LSHD.BTR", heads, error) && Load("\\QEM\\QEM-LSPD.BTR", specPositions, error) &&
         LoadMissing("\\QEM\\QEM-LSSP.BTR", kSpecSumKeyLength, specSums, error) &&
         Load("\\WUT\\WUT-PSML.BTR", packages, error) && Load("\\QEM\\QEM-FTHD.BTR", invoices, error);
}

}  // namespace vek::demo
