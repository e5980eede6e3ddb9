// The contract invoice registration's demo data: specification 000711 delivered against
// contract 000710, call-off 001, for customer 000603, with one package position priced by its
// call-off position (1,450.00 a m3; the contract position says 1,500.00).
#include "frame/SYS_FRTG.h"
#include "platform/Clock.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_UFKD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

// Writes a set of records that find each other by the numbers inside their texts: the
// specification head names the contract and call-off, its position names the package and both
// price positions. A number changed in one record must be changed in the others that carry it.
bool WriteContractInvoiceRegistration(QString* error) {
  const QString c = kDemoCompany;
  // The dates are counted from the current day, so whenever the data is written the contract was
  // registered two days ago and has sixty days left.
  const QString registered = Now().date().addDays(-2).toString("yyyyMMdd");
  // Country, group and the identity padded to 15 make 20 characters. That exactly fills the space
  // up to the date in the three heads: 15 to 34 in the contract, 14 to 33 in the call-off and 20
  // to 39 in the specification.
  const QString customer = "SE100" + Fit("000603", 15);
  const QString ends = Now().date().addDays(60).toString("yyyyMMdd");
  // The payment terms are written three ways, as code 30, as text and as the day count 030, and
  // these have to agree.
  const QList<QByteArray> contracts = {CodeRecord(kContractHeadRecordLength, {{1, c + "K000710"},
                                                                              {15, customer},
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
                                                                              {717, "SE"},
                                                                              {719, " 1.0000"},
                                                                              {726, "SEK"},
                                                                              {879, "0"},
                                                                              {881, "J"},
                                                                              {910, "L"},
                                                                              {928, "J"}})};
  // The key is the contract number followed by call-off 001. Its terms are 45 days where the
  // contract has 30, so the result shows which of the two supplied them.
  const QList<QByteArray> callOffs = {CodeRecord(kCallOffHeadRecordLength, {{1, c + "A000710001"},
                                                                            {14, customer},
                                                                            {34, registered},
                                                                            {428, "45 dagar netto avrop"},
                                                                            {475, "045"},
                                                                            {478, "F"},
                                                                            {479, "SE"},
                                                                            {487, "SE"},
                                                                            {745, "J"}})};
  // The nine characters at 11 are contract 000710 and call-off 001 in one piece, the same digits
  // as in the call-off's key. They end at 19, right before the customer.
  const QList<QByteArray> heads = {WithSpecCustomer(CodeRecord(kDeliverySpecHeadLength, {{1, c + "S000711"},
                                                                                         {11, "000710001"},
                                                                                         {20, customer},
                                                                                         {40, registered},
                                                                                         {48, registered},
                                                                                         {58, "J"},
                                                                                         {89, U("Brädgårdens lager")},
                                                                                         {445, "N"},
                                                                                         {461, "SE"},
                                                                                         {533, "SE"},
                                                                                         {737, "J"},
                                                                                         {738, "N"},
                                                                                         {748, "0"},
                                                                                         {749, "N"},
                                                                                         {750, "F"}}))};
  // The key ends with the package number padded to ten characters, just as the package record's
  // own key has it. The numbers at 27, 33, 36 and 39 joined together give 000710001001001, the
  // digits of the call-off position's key, which is how the price of 1,450.00 can be found.
  const QList<QByteArray> positions = {CodeRecord(kSpecPositionRecordLength, {{1, c + "S00071101" + "01M160701    "},
                                                                             {26, "A"},
                                                                             {27, "000710"},
                                                                             {33, "001"},
                                                                             {36, "001"},
                                                                             {39, "001"},
                                                                             {43, "F"},
                                                                             {44, "A "},
                                                                             {46, "45   "},
                                                                             {51, "95   "},
                                                                             {56, "045  "},
                                                                             {61, "095  "},
                                                                             {66, "HYV01"},
                                                                             {71, "18"},
                                                                             {75, "3"},
                                                                             {76, "M3"},
                                                                             {82, "M3"},
                                                                             {86, c},
                                                                             {99, "1"}})};
  // Never recounted from length slots: its figures stand as written.
  const QList<QByteArray> packages = {CodeRecord(kPackageRecordLength, {{1, c + "160701    "},
                                                                        {35, "F"},
                                                                        {36, "A "},
                                                                        {38, "45   "},
                                                                        {43, "95   "},
                                                                        {48, "45   "},
                                                                        {53, "95   "},
                                                                        {58, "HYV01"},
                                                                        {63, "18"},
                                                                        {369, "   500"},
                                                                        {375, " 2400.00"},
                                                                        {383, "10.260"},
                                                                        {409, "10.260"},
                                                                        {421, "0000"},
                                                                        {464, "J"},
                                                                        {487, "T"}})};
  // At this price the 10.260 m3 would come to 15,390.00, against 14,877.00 at the call-off's
  // price, so the amount on the invoice tells which position was used.
  const QList<QByteArray> contractPositions = {CodeRecord(kContractPositionRecordLength, {{1, c + "K000710001"},
                                                                                          {14, "F"},
                                                                                          {15, "A "},
                                                                                          {27, "HYV01"},
                                                                                          {240, "   1500.00"},
                                                                                          {371, "100"}})};
  // The key is six characters longer than the contract position's, for the call-off and one more
  // position number, and the price and the field after it stand six positions further on: 246 for
  // 240 and 377 for 371.
  const QList<QByteArray> callOffPositions = {CodeRecord(kCallOffPositionRecordLength,
                                                         {{1, c + "A000710001001001"}, {246, "   1450.00"}, {377, "100"}})};
  // The key is species F followed by HYV01, so it has to match the species and execution in the
  // specification position and the package.
  const QList<QByteArray> executions = {
      CodeRecord(kExecutionCodeRecordLength, {{1, c + "FHYV01"}, {85, U("HYVLAT")}, {356, "J"}})};
  // The key holds no company code. WriteInvoicePrint loads an identical record, so the two must
  // stay alike whichever runs first.
  const QList<QByteArray> shipping = {CodeRecord(kShippingCodeRecordLength, {{1, "OTKF"}, {12, "FAK"}})};
  // The loads run from left to right and stop at the first failure, which leaves its message in
  // error and the files before it already loaded. The code records and the two price positions go
  // in by key through LoadMissing; the heads, the specification position and the package go
  // through Load.
  return LoadMissing("\\MOF\\MOF-DATA.BTR", kShippingCodeKeyLength, shipping, error) &&
         Load("\\QEM\\QEM-KTHD.BTR", contracts, error) && Load("\\QEM\\QEM-ARHD.BTR", callOffs, error) &&
         Load("\\QEM\\QEM-LSHD.BTR", heads, error) && Load("\\QEM\\QEM-LSPD.BTR", positions, error) &&
         Load("\\WUT\\WUT-PSML.BTR", packages, error) &&
         LoadMissing("\\QEM\\QEM-KTPD.BTR", kContractPositionKeyLength, contractPositions, error) &&
         LoadMissing("\\QEM\\QEM-ARPD.BTR", kCallOffPositionKeyLength, callOffPositions, error) &&
         LoadMissing("\\WUT\\WUT-UFKD.BTR", kExecutionCodeKeyLength, executions, error);
}

}  // namespace vek::demo
