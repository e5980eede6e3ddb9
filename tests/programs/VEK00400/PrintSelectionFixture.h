#pragma once
// A workstation for the print selection: company 001 with the specification-print switch,
// specification and delivery-note heads given per test, stand-ins for the menu, the two print
// programs and the stop tool, and the hand-over file the menu writes.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <memory>

#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "programs/VEK00400/MASTER.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "tests/programs/SelectionFixture.h"

namespace vek::test {

inline const QString kSpecHeads = Workstation::DataPath("\\QEM\\QEM-LSHD.BTR");
inline const QString kNoteHeads = Workstation::DataPath("\\QEM\\QEM-FSHD.BTR");
inline const QString kStopTool = "C:\\WINNOLT\\STARTAS\\WORKS\\PROGSTOP.EXE";

// A specification head: the split flag (436), posted (687) and posting date (688).
inline QString SpecHead(const QString& spec, const QString& split = "J", const QString& posted = "N",
                        const QString& postingDate = "") {
  QString r(kDeliverySpecHeadLength, QChar(' '));
  Put(r, 1, 10, "001S" + spec);
  Put(r, 436, 1, split);
  Put(r, 687, 1, posted);
  Put(r, 688, 8, postingDate);
  return r;
}

// A delivery-note head. flags: R registered (417), P printed (327), C customer delivery (369),
// K contract delivery (361 "J"); without K, 361 is contract ("N" unless given).
struct NoteFlags {
  const char* flags = "RC";
  const char* contract361 = nullptr;  // 361 as stored, when not taken from K
  const char* prefix = "001S";        // company and record kind
};
inline QString NoteHead(const QString& spec, const QString& note, const NoteFlags& f = {},
                        const QString& date = "20221017") {
  const QString flags = f.flags;
  QString r(kDeliveryNoteHeadLength, QChar(' '));
  Put(r, 1, 12, f.prefix + spec + note);
  Put(r, 172, 8, date);
  Put(r, 327, 1, flags.contains('P') ? "J" : "N");
  Put(r, 361, 1, f.contract361 ? QString(f.contract361) : flags.contains('K') ? "J" : "N");
  Put(r, 369, 1, flags.contains('C') ? "J" : "N");
  Put(r, 417, 1, flags.contains('R') ? "J" : "N");
  return r;
}

class PrintSelectionTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    AUTOLOAD_SetProgramName("VEK00400");
    AUTOLOAD_InitGlobals();
    InstallPrograms({"VEK00000", "VEK00401", "VEK00402"});
    InstallStandIn(kStopTool);
  }
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    SelectionTest::TearDown();
  }

  void Heads(QStringList specs, QStringList notes, const QString& printSwitch = "J") const {
    Files(CompanyKeys(), {}, {}, {});
    QString company = CompanyText(CompanyKeys());
    Put(company, 176, 1, printSwitch);
    QFile::remove(ws->Host(kCompanyFile));
    ws->CreateDataFile(kCompanyFile, 506, 3, {company});
    for (const QString& f : {kSpecHeads, kNoteHeads}) QFile::remove(ws->Host(f));
    std::sort(specs.begin(), specs.end());
    std::sort(notes.begin(), notes.end());
    ws->CreateDataFile(kSpecHeads, kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength, specs);
    ws->CreateDataFile(kNoteHeads, kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength, notes);
  }

  // A fresh start each time: an earlier start of the test may have left its channels open.
  VEK00400::MASTER& Start() {
    Frame().master = nullptr;
    form_.reset();
    BTRWRARD_CloseAll();
    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK00400");
    AUTOLOAD_InitGlobals();
    WriteHandOver("VEK00400", QString(), "VEK00000");
    form_ = std::make_unique<VEK00400::MASTER>();
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }
  VEK00400::MASTER& Start(const QStringList& specs, const QStringList& notes) {
    Heads(specs, notes);
    return Start();
  }

  void Pad(VEK00400::MASTER& m, const QString& digits) const {
    for (QChar d : digits) QTest::mouseClick(m.CmdNmr[d.digitValue()], Qt::LeftButton);
  }
  static QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
  }

  std::unique_ptr<VEK00400::MASTER> form_;
};

}  // namespace vek::test
