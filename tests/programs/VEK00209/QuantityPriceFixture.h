/*
 * Builds the data files for the quantity and price step, starts the form on them and offers
 * helpers that enter values and read back the position. A test alters a StepData, and StartWith
 * writes it through Step and then hands over through StartStep. The call-off code is kept in the
 * fixture between these two, because it decides the parameter of the hand-over. Pad and Enter then
 * work on the form that was returned, relying on where it puts the focus.
 */
#pragma once
// A workstation for the quantity and price step: what the product-code steps read, and the
// position step 4 inserted, the wood price list, the contract-position index, the contract
// prices and the three call-off files; a contract in another currency at rate 2.0000 and its
// call-off 001; the hand-over file step 4 writes, and the form started on it.
#include <QDateTime>

#include "platform/Clock.h"
#include "programs/VEK00209/MASTER.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_ARPI.h"
#include "records/QEM/QEM_ARSN.h"
#include "records/QEM/QEM_KTPI.h"
#include "records/QEM/QEM_KTVP.h"
#include "records/WUT/WUT_PRIS.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00206/ProductStepFixture.h"

namespace vek::test {

// Species F, quality 02, execution 00100, moisture 18; thickness 00022 and width 00095 as
// chosen in step 3, nominal " 22.0 95  " in the dimension register.
inline const QString kStepProduct = "F0200100180002200095";
// The stored form of the same product: species and quality F02, the nominal sizes " 22.0 95  ",
// execution 00100 and moisture 18. The handed-over form has the coded sizes at its end instead.
inline const QString kNominalProduct = "F02 22.0 95  0010018";
// Company 001, K, contract 004500 and position 003; the call-off is not part of this key.
inline const QString kPositionKey = "001K004500003";

// The position as step 4 inserts it.
inline QString InsertedPosition() {
  // The currency values at 191, 192, 228, 230 and 237 equal those Step writes to the contract head
  // by default. A rate set in StepData changes the head only; the position keeps 2.0000.
  return RecordText(kContractPositionRecordLength, {{1, kPositionKey},
                                                    {14, kNominalProduct},
                                                    {44, "0002200095"},
                                                    {64, "04"},
                                                    {66, Fit(U8("SÅGAT"), 25)},
                                                    {191, "1"},
                                                    {192, "25.00"},
                                                    {228, "EU"},
                                                    {230, " 2.0000"},
                                                    {237, "EUR"},
                                                    {350, "NN"},
                                                    {353, "0"},
                                                    {354, "7 "},
                                                    {359, "N"},
                                                    {374, "APS"},
                                                    {386, "N"},
                                                    {423, "NNNNN"},
                                                    {492, "N N"},
                                                    {495, "AB  20221019"}});
}

// A wood price: base price and the five class prices (8 characters each).
inline QString WoodPriceText(const QString& listCode, const QString& unitCode, const QStringList& prices) {
  // The key runs species, list, unit code, execution, quality and size, so list N with unit code 3
  // gives 001SEFN300100020002200095.
  QString r = RecordText(kWoodPriceRecordLength, {{1, "001SEF" + listCode + unitCode + "00100" + "02" + "0002200095"}});
  // The base price stands in column 34 and class n in column 34 + 8n. Class 2 of the default list
  // N is thus in column 50, 120.00.
  for (int i = 0; i < prices.size(); ++i) Put(r, 34 + 8 * i, 8, prices[i]);
  return r;
}

// The defaults describe a complete start, so a test sets only what it is about. The numbers beside
// the members are record columns: 910 and 719 of the contract head, the others of the customer.
struct StepData {
  QString callOffCode = "J";
  QString contractType = "N";  // 910
  QString rate = " 2.0000";    // 719
  QString priceClass = "2";    // 297 of the customer
  QString kind = "N";          // 314: "R" takes the list price of the associated customer
  QString discount = "  2.5";  // 325
  QString ownPrices = "N";     // 422
  // Differs from the customer's own class 2, so the price shown tells which customer's class was
  // used: 130.00 against 120.00 in list N.
  QString associatedClass = "3";
  bool associated = true;  // the associated customer is on file
  bool withPosition = true;
  QStringList prices = {WoodPriceText("N", "3", {"  100.00", "  110.00", "  120.00", "  130.00"}),
                        WoodPriceText("L", "3", {"   90.00", "   91.00", "   92.00", "   93.00"})};
  // Empty by default. A test fills them to have index, call-off or order records on file before
  // the form starts.
  QStringList positionIndex, callOffPositions, callOffIndex, orders;
  QStringList dimensions = {DimensionText("00022", "00095")};
};

class QuantityPriceTest : public ProductStepTest<VEK00209::MASTER> {
 protected:
  QString ProgramName() const override { return "VEK00209"; }
  // The base set-up comes first, as it prepares the workstation into which the further program is
  // installed.
  void SetUp() override {
    ProductStepTest::SetUp();
    InstallPrograms({"VEK00201"});
  }

  // Writes every file from the StepData and must run before the form is started. It does not set
  // the fixture's call-off code; StartWith does that.
  void Step(const StepData& s) {
    ProductData d;
    d.callOffCode = s.callOffCode;
    d.qualities = {RecordText(kQualityCodeRecordLength, {{1, "00102"}, {6, Fit("KVINTA", 12)}, {131, "Q7"}})};
    d.executions = {RecordText(kExecutionCodeRecordLength,
                               {{1, "001F00100"}, {85, Fit(U8("SÅGAT"), 25)}, {335, "S"}, {341, "D"}, {486, "2"}})};
    d.moistures = {MoistureText("18", "TORR 18%")};
    d.dimensions = s.dimensions;
    Data(d);
    // The company works with customers represented by an associated customer.
    QString company = CompanyText(CompanyKeys());
    Put(company, 216, 1, "J");
    Put(company, 344, 1, "J");
    Create("\\SYS\\SYS-FRTG.BTR", 506, 3, {company});
    Customer c;
    c.identity = "000101";
    c.name = "Bygg AB";
    QString customer = CustomerText(c);
    Put(customer, 297, 1, s.priceClass);
    Put(customer, 314, 1, s.kind);
    Put(customer, 325, 5, s.discount);
    Put(customer, 422, 1, s.ownPrices);
    // The reference ends in 000202, the identity of the second customer below, in the same form as
    // the contract head's SE100000101 for customer 000101.
    Put(customer, 427, 21, "JSE100000202         ");
    Customer a;
    a.identity = "000202";
    a.name = "Moderbolaget AB";
    QString associated = CustomerText(a);
    Put(associated, 297, 1, s.associatedClass);
    // A discount unlike the customer's 2.5, so a test can tell whose was taken.
    Put(associated, 325, 5, " 9.00");
    QStringList customers = {customer};
    // Without this record the customer still refers to 000202, which gives the case of a reference
    // that leads nowhere.
    if (s.associated) customers << associated;
    Create("\\YAF\\YAF-KUND.BTR", 506, 23, customers);
    Create("\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength,
           {RecordText(kContractHeadRecordLength, {{1, "001K004500"},
                                                   {15, "SE100000101"},
                                                   {35, "20220901"},
                                                   {43, "Bron i Norrby  "},
                                                   {711, "1"},
                                                   {712, "25.00"},
                                                   {717, "EU"},
                                                   {719, s.rate},
                                                   {726, "EUR"},
                                                   {910, s.contractType},
                                                   {928, s.callOffCode}})});
    Create("\\QEM\\QEM-ARHD.BTR", kCallOffHeadRecordLength, kCallOffHeadKeyLength,
           {RecordText(kCallOffHeadRecordLength, {{1, "001A004500001"}, {42, "20221101"}, {50, "044"}})});
    // Without the position the file still exists but is empty, so the form meets a missing key and
    // not a missing file.
    Create("\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength, kContractPositionKeyLength,
           s.withPosition ? QStringList{InsertedPosition()} : QStringList{});
    Create("\\WUT\\WUT-PRIS.BTR", kWoodPriceRecordLength, kWoodPriceKeyLength, s.prices);
    Create("\\QEM\\QEM-KTPI.BTR", kContractPositionIndexRecordLength, kContractPositionIndexKeyLength,
           s.positionIndex);
    // Created empty in every case; StepData has no member for contract prices.
    Create("\\QEM\\QEM-KTVP.BTR", kContractPriceRecordLength, kContractPriceKeyLength, {});
    Create("\\QEM\\QEM-ARPD.BTR", kCallOffPositionRecordLength, kCallOffPositionKeyLength, s.callOffPositions);
    Create("\\QEM\\QEM-ARPI.BTR", kCallOffPositionIndexRecordLength, kCallOffPositionIndexKeyLength, s.callOffIndex);
    Create("\\QEM\\QEM-ARSN.BTR", kCallOffOrderIndexRecordLength, kCallOffOrderIndexKeyLength, s.orders);
  }

  // The hand-over of step 4 for position 003 of contract 004500, call-off 001 ("   " without
  // call-offs): M3 quantity and price, the decimals code given.
  VEK00209::MASTER& StartStep(const QString& decimals = "1", const QString& units = "M3M3") {
    // With code J the parameter becomes 004500001003, with any other code 004500, three blanks and
    // 003.
    const QString callOff = callOffCode_ == "J" ? "001" : "   ";
    return Start("004500" + callOff + "003", kStepProduct, units + decimals);
  }
  VEK00209::MASTER& StartWith(const StepData& s, const QString& decimals = "1", const QString& units = "M3M3") {
    // Has to be set before StartStep, which builds the parameter from it. A test calling Step
    // directly with another code would still hand over call-off 001.
    callOffCode_ = s.callOffCode;
    Step(s);
    return StartStep(decimals, units);
  }

  using ProductStepTest::Enter;
  // Takes digits and the point only: "12.5" clicks 1, 2, the point and 5. Another character has no
  // digit value and so no button.
  void Pad(VEK00209::MASTER& m, const QString& keys) {
    for (QChar k : keys) {
      if (k == '.') Click(m.CmdDot);
      else Click(m.CmdNmr[k.digitValue()]);
    }
  }
  // Quantity by the pad and [Klart]; price, discount and total typed and taken with [ENTER]
  // (an empty text takes the field's default).
  void Enter(VEK00209::MASTER& m, const QString& quantity, const QString& price, const QString& discount = QString(),
             const QString& total = QString()) {
    // A failed assertion leaves only this helper, not the calling test, which goes on with its
    // next statement.
    ASSERT_TRUE(m.TxtEhat->hasFocus());
    Pad(m, quantity);
    // The form may leave the field by itself, so [Klart] is clicked only while the focus is still
    // here; otherwise the click would count for the next field.
    if (m.TxtEhat->hasFocus()) Click(m.CmdSpara);
    ASSERT_TRUE(m.TxtEgap->hasFocus()) << Texts().join('|').toStdString();
    Type(m.TxtEgap, price);
    // This is the base fixture's Enter for a single field, kept visible beside this overload by
    // the using declaration above.
    if (m.TxtEgap->hasFocus()) Enter(m.TxtEgap);
    // Discount and total are entered only if the form stops at them. Otherwise the argument goes
    // unused without any message.
    if (m.TxtRbtt->hasFocus()) {
      Type(m.TxtRbtt, discount);
      if (m.TxtRbtt->hasFocus()) Enter(m.TxtRbtt);
    }
    if (m.TxtBlpp->hasFocus()) {
      Type(m.TxtBlpp, total);
      if (m.TxtBlpp->hasFocus()) Enter(m.TxtBlpp);
    }
  }
  // The colour is kept as a dynamic property of the widget; a widget without it gives 0.
  static quint32 Back(QWidget* w) { return w->property("BackColor").toUInt(); }

  // Searches by key, so other positions in the file do not matter. An empty string means the
  // position is not on file.
  QString StoredPosition() const {
    for (const QString& p : StoredRecords(QemPath("QEM-KTPD.BTR")))
      if (p.startsWith(kPositionKey)) return p;
    return QString();
  }

  // Matches the default in StepData, so Step with default data followed by StartStep also fits
  // together.
  QString callOffCode_ = "J";
};

}  // namespace vek::test
