/*
 * Builds fixed-position record texts, stores them in a test workstation's data files and runs the
 * contract selection form on them. A test calls Data first, then Start, which writes the
 * hand-over, creates the form and loads it; the click and key helpers then drive that form. The
 * form is shared between the fixture, which owns it, and the frame, which only points at it. A
 * test that starts a second time calls Close in between.
 */
#pragma once
// A workstation for the contract selection: its ten files, the company, customers, contract
// and call-off heads, contract and call-off positions a test gives, the hand-over file the
// menu writes, and the form started on it.
#include <QFile>
#include <QTest>
#include <memory>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "programs/VEK00200/MASTER.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_ARPI.h"
#include "records/QEM/QEM_ARSN.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTKI.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_KTPI.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/programs/SelectionFixture.h"
#include "tests/records/RecordText.h"

namespace vek::test {

// These are the suite's own paths: CreateDataFile takes them as they are, while QFile needs them
// passed through ws->Host first.
inline const QString kKthdFile = Workstation::DataPath("\\QEM\\QEM-KTHD.BTR");
inline const QString kKtkiFile = Workstation::DataPath("\\QEM\\QEM-KTKI.BTR");
inline const QString kArhdFile = Workstation::DataPath("\\QEM\\QEM-ARHD.BTR");
inline const QString kKtpdFile = Workstation::DataPath("\\QEM\\QEM-KTPD.BTR");
inline const QString kKtpiFile = Workstation::DataPath("\\QEM\\QEM-KTPI.BTR");
inline const QString kArpdFile = Workstation::DataPath("\\QEM\\QEM-ARPD.BTR");
inline const QString kArpiFile = Workstation::DataPath("\\QEM\\QEM-ARPI.BTR");
inline const QString kArsnFile = Workstation::DataPath("\\QEM\\QEM-ARSN.BTR");

// Tests fill this by position, as in {"000014", "U", "20220919"}, so the order of the fields
// matters. The defaults describe a contract that gets listed.
struct Contract {
  QString number;
  QString type = "N";
  // Against the tests' date of 20221019, an end of 20220919 is 30 days back and still listed,
  // while 20220918 is 31 days back and left out.
  QString end = "20221231";
  QString callOffs = "N";  // 928:1
  QString identity = "000101";
  QString address = QString();  // 246:30, blank: the block is empty
  QString date = "20220901";
};

inline QString ContractText(const Contract& c) {
  // Positions count from 1: the key "001K000010" fills 1 to 10, and the 20 characters from 15 end
  // at 34, just before the date at 35. The old name at 58 differs from the customers' names, so a
  // rewritten head can be told from an untouched one.
  return RecordText(kContractHeadRecordLength, {{1, "001K" + c.number},
                                                {15, "SE100" + Fit(c.identity, 15)},
                                                {35, c.date},
                                                {43, Fit("Bygge " + c.number, 15)},
                                                {58, Fit("Gammalt namn", 30)},
                                                {246, Fit(c.address, 30)},
                                                {600, Fit(c.end, 8)},
                                                {910, Fit(c.type, 1)},
                                                {928, Fit(c.callOffs, 1)},
                                                {986, "K7"}});
}

// A J in f661 or f687 keeps the call-off out of the offered list. The date at 34 takes its last
// digit from the call-off, so "002" gives 20221002; a number ending in 0 would give day 00.
inline QString CallOffText(const QString& contract, const QString& callOff, const QString& f661 = "N",
                           const QString& f687 = "N") {
  return RecordText(kCallOffHeadRecordLength, {{1, "001A" + contract + callOff},
                                               {34, "2022100" + callOff.right(1)},
                                               {42, "20221101"},
                                               {50, "045"},
                                               {657, "  2"},
                                               {661, f661},
                                               {687, f687}});
}

inline QString PositionText(const QString& contract, const QString& position) {
  return RecordText(kContractPositionRecordLength,
                    {{1, "001K" + contract + position}, {14, "S02000220010000000AA"}, {446, "S"}, {493, "1"}});
}

// The position comes before the call-off in this key, unlike the head's key, where the call-off
// follows the contract directly. The key takes 19 characters, so the next field starts at 20.
inline QString CallOffPositionText(const QString& contract, const QString& position, const QString& callOff,
                                   const QString& callOffPosition) {
  return RecordText(kCallOffPositionRecordLength,
                    {{1, "001A" + contract + position + callOff + callOffPosition}, {20, "S02000220010000000AA"}});
}

class ContractTest : public SelectionTest {
 protected:
  // The program name is set before the globals are initialised. The two installed programs are the
  // ones the form hands over to, the menu and the specification.
  void SetUp() override {
    SelectionTest::SetUp();
    AUTOLOAD_SetProgramName("VEK00200");
    AUTOLOAD_InitGlobals();
    InstallPrograms({"VEK00000", "VEK00201"});
  }
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    SelectionTest::TearDown();
  }

  // Only customers 000101 and 000102 exist, so a contract with another identity has no customer.
  // Three index files start empty, so records found in them later were written by the program;
  // orders can be seeded, for instance with an orphan to be repaired.
  void Data(const QList<Contract>& contracts, const QStringList& callOffs = {}, const QStringList& positions = {},
            const QStringList& callOffPositions = {}, const QStringList& orders = {}) {
    Customer c1;
    c1.identity = "000101";
    c1.name = "Bygg AB";
    Customer c2;
    c2.identity = "000102";
    c2.name = U8("Trä & Bygg HB");
    Files(CompanyKeys(), {}, {}, {CustomerText(c1), CustomerText(c2)});
    QStringList heads;
    for (const Contract& c : contracts) heads << ContractText(c);
    ws->CreateDataFile(kKthdFile, kContractHeadRecordLength, kContractHeadKeyLength, heads);
    ws->CreateDataFile(kKtkiFile, kContractCustomerIndexRecordLength, kContractCustomerIndexKeyLength, {});
    ws->CreateDataFile(kArhdFile, kCallOffHeadRecordLength, kCallOffHeadKeyLength, callOffs);
    ws->CreateDataFile(kKtpdFile, kContractPositionRecordLength, kContractPositionKeyLength, positions);
    ws->CreateDataFile(kKtpiFile, kContractPositionIndexRecordLength, kContractPositionIndexKeyLength, {});
    ws->CreateDataFile(kArpdFile, kCallOffPositionRecordLength, kCallOffPositionKeyLength, callOffPositions);
    ws->CreateDataFile(kArpiFile, kCallOffPositionIndexRecordLength, kCallOffPositionIndexKeyLength, {});
    ws->CreateDataFile(kArsnFile, kCallOffOrderIndexRecordLength, kCallOffOrderIndexKeyLength, orders);
  }

  // The stale parameter shows whether the program blanks it in what it hands on. The window is
  // shown and activated before loading because the tests check keyboard focus. The reference
  // returned is valid until Close or the next Start.
  VEK00200::MASTER& Start() {
    WriteHandOver("VEK00200", "rubbish from before", "VEK00000");
    form_ = std::make_unique<VEK00200::MASTER>();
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
    // Closes the data files too, so that a test can remove or recreate them before the next start.
    BTRWRARD_CloseAll();
  }
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
  // Each digit is the index of its button, so "12" clicks CmdNmr[1] and then CmdNmr[2]. Pass
  // digits only, since digitValue gives -1 for other characters.
  void Pad(const QString& digits) {
    for (QChar d : digits) Click(form_->CmdNmr[d.digitValue()]);
  }
  void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
  // Keeps the list's order, so comparing the result checks the sorting as well.
  QStringList Entries(QComboBox* list) const {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
  }
  QStringList Texts() const {
    QStringList out;
    for (const ShownDialog& d : Shown()) out << d.text;
    return out;
  }

  std::unique_ptr<VEK00200::MASTER> form_;
};

}  // namespace vek::test
