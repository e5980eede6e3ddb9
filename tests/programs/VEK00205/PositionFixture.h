/*
 * Puts the data files of one contract, 004500, on a test workstation and runs the step's form
 * against them inside the test process. A test fills a Files value, Data writes it out as records,
 * and Start writes the hand-over and loads the form; the helpers then click, type and read back
 * lists, dialogs and stored keys. Data has to come before Start, and Close between two rounds,
 * because Data removes and recreates the files the form works on. Record texts are given as pairs
 * of a position counted from 1 and the text that goes there.
 */
#pragma once
// A workstation for the first contract-position step: its eighteen files, the company, the
// customer with its extra record, contract and call-off heads, the timber codes, and the
// positions, call-off positions and their index and length records a test gives; the
// hand-over file VEK00201's [Tillägg] writes, and the form started on it.
#include <QFile>
#include <QTest>
#include <memory>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "programs/VEK00205/MASTER.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARLF.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_ARPI.h"
#include "records/QEM/QEM_ARSN.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTLF.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_KTPI.h"
#include "records/QEM/QEM_KTVP.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/programs/SelectionFixture.h"
#include "tests/records/RecordText.h"

namespace vek::test {

inline QString QemPath(const char* name) { return Workstation::DataPath(QString("\\QEM\\") + name); }
inline QString WutPath(const char* name) { return Workstation::DataPath(QString("\\WUT\\") + name); }

// Pine with variants (execution ending in variant 01, actual sizes shown); spruce without
// variants (an execution that shows the nominal sizes).
inline const QString kPine = "F020002200100UTV01AA";   // species, quality, nominal, execution, moisture
// Both product texts are 20 characters: species 1, quality 2, thickness 5, width 5, execution 5,
// moisture 2. This one reads G, 03, 45 x 125, HYV00, AA.
inline const QString kSpruce = "G030004500125HYV00AA";

// A contract position: key, the product (nominal sizes), actual sizes 44:10, price.
inline QString PositionText(const QString& contract, const QString& position, const QString& product = kPine,
                            const QString& price = "    100.00") {
  // The key is 13 characters, so the product follows at 14. Actual sizes are the nominal ones plus
  // 3 and plus 10, which lets a test tell which pair is shown: pine 22 x 100 becomes 0002500110.
  return RecordText(kContractPositionRecordLength, {{1, "001K" + contract + position},
                                                    {14, product.left(20)},
                                                    {44, QString("%1%2").arg(product.mid(3, 5).toInt() + 3, 5, 10, QChar('0'))
                                                             .arg(product.mid(8, 5).toInt() + 10, 5, 10, QChar('0'))},
                                                    {214, "3M3"},
                                                    {240, price},
                                                    {446, "S"}});
}

inline QString CallOffPositionText(const QString& contract, const QString& position, const QString& callOff,
                                   const QString& callOffPosition, const QString& product = kPine) {
  // The position comes before the call-off in this key: position 001, call-off 002, call-off
  // position 001 of contract 004500 gives 001A004500001002001, 19 characters, with the product
  // right behind it.
  return RecordText(kCallOffPositionRecordLength,
                    {{1, "001A" + contract + position + callOff + callOffPosition}, {20, product.left(20)}});
}

class PositionTest : public SelectionTest {
 protected:
  // The base comes first, as it sets up the workstation the rest works on. The two installed
  // programs are those the step hands over to: VEK00201 on the way back, VEK00206 on [Nästa].
  void SetUp() override {
    SelectionTest::SetUp();
    AUTOLOAD_SetProgramName("VEK00205");
    AUTOLOAD_InitGlobals();
    InstallPrograms({"VEK00201", "VEK00206"});
  }
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    SelectionTest::TearDown();
  }

  // What a test varies; left alone it gives a contract with code N and neither positions nor
  // call-off positions. The lists hold whole record texts, which go to the files as they stand.
  struct Files {
    QString callOffCode = "N";
    QStringList positions, callOffPositions, positionIndex, lengths, callOffIndex, orders, callOffLengths, prices;
    bool withContract = true;
  };

  void Data(const Files& d) {
    Customer c;
    c.identity = "000101";
    c.name = "Bygg AB";
    // Qualified because the struct Files above hides the base's function of that name.
    SelectionTest::Files(CompanyKeys(), {}, {}, {CustomerText(c)});
    const QString extra = RecordText(kCustomerExtraRecordLength, {{1, "001SE100000101"}});
    Create("\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength, {extra});
    QStringList heads;
    // Without the head the file is still created, but empty, which makes the start fail on a
    // missing record. The stored count of 9 is not the number of positions the tests here give, so
    // a refresh that writes the count can be seen.
    if (d.withContract)
      heads << RecordText(kContractHeadRecordLength, {{1, "001K004500"},
                                                      {15, "SE100000101"},
                                                      {35, "20220901"},
                                                      {43, "Bron i Norrby  "},
                                                      {890, "  9"},
                                                      {910, "N"},
                                                      {928, d.callOffCode}});
    Create("\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength, heads);
    Create("\\QEM\\QEM-ARHD.BTR", kCallOffHeadRecordLength, kCallOffHeadKeyLength,
           {RecordText(kCallOffHeadRecordLength, {{1, "001A004500001"}}),
            RecordText(kCallOffHeadRecordLength, {{1, "001A004500002"}})});
    Create("\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength, kContractPositionKeyLength, d.positions);
    Create("\\QEM\\QEM-KTPI.BTR", kContractPositionIndexRecordLength, kContractPositionIndexKeyLength, d.positionIndex);
    Create("\\QEM\\QEM-KTLF.BTR", kContractLengthRecordLength, kContractLengthKeyLength, d.lengths);
    Create("\\QEM\\QEM-KTVP.BTR", kContractPriceRecordLength, kContractPriceKeyLength, d.prices);
    Create("\\QEM\\QEM-ARPD.BTR", kCallOffPositionRecordLength, kCallOffPositionKeyLength, d.callOffPositions);
    Create("\\QEM\\QEM-ARPI.BTR", kCallOffPositionIndexRecordLength, kCallOffPositionIndexKeyLength, d.callOffIndex);
    Create("\\QEM\\QEM-ARSN.BTR", kCallOffOrderIndexRecordLength, kCallOffOrderIndexKeyLength, d.orders);
    Create("\\QEM\\QEM-ARLF.BTR", kCallOffLengthRecordLength, kCallOffLengthKeyLength, d.callOffLengths);
    // The code files below cover the parts of both products. A code outside them, such as moisture
    // ZZ, makes the check fail with a message.
    Create("\\WUT\\WUT-TSKD.BTR", kSpeciesCodeRecordLength, kSpeciesCodeKeyLength,
           {RecordText(kSpeciesCodeRecordLength, {{1, "001F"}, {5, "Furu    "}, {127, "J"}}),
            RecordText(kSpeciesCodeRecordLength, {{1, "001G"}, {5, "Gran    "}, {127, "N"}})});
    Create("\\WUT\\WUT-KTKD.BTR", kQualityCodeRecordLength, kQualityCodeKeyLength,
           {RecordText(kQualityCodeRecordLength, {{1, "00102"}, {6, "Sawfalling  "}}),
            RecordText(kQualityCodeRecordLength, {{1, "00103"}, {6, "Kvinta      "}})});
    Create("\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength,
           {RecordText(kExecutionCodeRecordLength, {{1, "001FUTV01"}, {85, "Hyvlad med variant"}, {335, "S"}}),
            RecordText(kExecutionCodeRecordLength, {{1, "001GHYV00"}, {85, "Hyvlad nominell"}, {335, "N"}})});
    Create("\\WUT\\WUT-FTKD.BTR", kMoistureCodeRecordLength, kMoistureCodeKeyLength,
           {RecordText(kMoistureCodeRecordLength, {{1, "001AA"}, {21, "Torr 18 %"}})});
    Create("\\WUT\\WUT-VAKD.BTR", kVariantCodeRecordLength, kVariantCodeKeyLength,
           {RecordText(kVariantCodeRecordLength, {{1, "00101"}, {6, "Kvistren   "}})});
  }
  // Removed first, since an earlier round may have left the file with other records.
  void Create(const char* tail, int length, int keyLength, const QStringList& records) {
    const QString path = Workstation::DataPath(tail);
    QFile::remove(ws->Host(path));
    ws->CreateDataFile(path, length, keyLength, records);
  }

  // The hand-over is written and the frame given its form before Form_Load runs. The default
  // parameter is contract 004500 with call-off 001. The reference holds until Close or the next
  // Start.
  VEK00205::MASTER& Start(const QString& parameter = "004500001") {
    WriteHandOver("VEK00205", parameter, "VEK00201");
    form_ = std::make_unique<VEK00205::MASTER>();
    Frame().master = form_.get();
    form_->show();
    form_->activateWindow();
    (void)QTest::qWaitForWindowActive(form_.get(), 2000);
    form_->Form_Load();
    return *form_;
  }

  // Ends the form as its process would end, so the next start finds no form of it.
  void Close() {
    Frame().master = nullptr;
    form_.reset();
    // The next Data replaces the files, so they are closed here.
    BTRWRARD_CloseAll();
  }
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
  void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
  QStringList Entries() const {
    QStringList out;
    for (int i = 0; i < form_->CboNmmr->count(); ++i) out << form_->CboNmmr->itemText(i);
    return out;
  }
  QStringList Texts() const {
    QStringList out;
    for (const ShownDialog& d : Shown()) out << d.text;
    return out;
  }
  // The first keyLength characters of the stored records, in the order StoredRecords gives them,
  // so expected lists must be in that order too.
  QStringList Keys(const char* tail, int keyLength) const {
    QStringList keys;
    for (const QString& r : StoredRecords(Workstation::DataPath(tail))) keys << r.left(keyLength);
    return keys;
  }

  std::unique_ptr<VEK00205::MASTER> form_;
};

}  // namespace vek::test
