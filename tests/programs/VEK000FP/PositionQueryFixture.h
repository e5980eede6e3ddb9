#pragma once
// A workstation for the position queries: company 001, the invoice head and position files
// and the specification position and sum files, with records added per test; the hand-over
// file as the starting program writes it.
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK000FP/MASTER.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {

inline const QString kInvoiceHeads = Workstation::DataPath("\\QEM\\QEM-FTHD.BTR");
inline const QString kInvoicePositions = Workstation::DataPath("\\QEM\\QEM-FTPD.BTR");
inline const QString kSpecPositions = Workstation::DataPath("\\QEM\\QEM-LSPD.BTR");
inline const QString kSpecSums = Workstation::DataPath("\\QEM\\QEM-LSSP.BTR");

// An invoice head of company 001: date 2022-10-18, specification 000105, language 2.
inline QString InvoiceHead(const QString& invoice) {
  return RecordText(kInvoiceHeadRecordLength, {{1, "001F" + invoice}, {11, "000105"}, {46, "20221018"}, {557, "2"}});
}

// An invoice position: package <package> of specification 000105, pine 02 25x100 SKU12 at
// 1234.50 a cubic metre.
inline QString InvoicePosition(const QString& invoice, const QString& package, const QString& note = "01",
                               const Puts& more = {}) {
  Puts puts = {{1, "001F" + invoice + "000105" + note + "01F" + package + "    "},
               {49, "F02025.0100.0SKU12"},
               {71, "M3"},
               {110, "   1234.50"}};
  puts.insert(puts.end(), more.begin(), more.end());
  return RecordText(kInvoicePositionRecordLength, puts);
}

// A package of a delivery note: pine 02 25x100 nominal, 22x95 actual, SKU12, moisture 18.
inline QString SpecPosition(const QString& spec, const QString& note, const QString& package, const Puts& more = {}) {
  Puts puts = {{1, "001S" + spec + note + "01F" + package + "    "},
               {43, "F02025.0100.0022.0095.0SKU1218"}};
  puts.insert(puts.end(), more.begin(), more.end());
  return RecordText(kSpecPositionRecordLength, puts);
}

// A product sum of a specification; sort is the 26-character product sort part of the key.
inline QString SpecSum(const QString& spec, const QString& sort, const QString& price = "   1234.50",
                       const Puts& more = {}) {
  Puts puts = {{1, "001S" + spec + "N" + Fit(sort, 26) + "0"},
               {12, Cut(Fit(sort, 26), 1, 3)},
               {25, "SKU12"},
               {39, "022.0095.0"},
               {54, "M3"},
               {60, "  12.345"},
               {79, price}};
  puts.insert(puts.end(), more.begin(), more.end());
  return RecordText(kSpecSumRecordLength, puts);
}

class PositionQueryTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    ws->CreateDataFile(Workstation::DataPath("\\SYS\\SYS-FRTG.BTR"), 506, 3,
                       {RecordText(506, {{1, QString::fromUtf8("001Norrsågen AB")}, {472, "J"}})});
    Records(kInvoiceHeads, kInvoiceHeadRecordLength, kInvoiceHeadKeyLength, {});
    Records(kInvoicePositions, kInvoicePositionRecordLength, kInvoicePositionKeyLength, {});
    Records(kSpecPositions, kSpecPositionRecordLength, kSpecPositionKeyLength, {});
    Records(kSpecSums, kSpecSumRecordLength, kSpecSumKeyLength, {});
  }
  void TearDown() override {
    Frame().master = nullptr;
    query.reset();
    FrameTest::TearDown();
  }

  // The file made again with these records (in key order, as the engine loads them).
  void Records(const QString& path, int recordLength, int keyLength, QStringList records) const {
    QFile::remove(ws->Host(path));
    std::sort(records.begin(), records.end());
    ws->CreateDataFile(path, recordLength, keyLength, records);
  }

  // The hand-over file as the starting program writes it: the number in the parameter.
  void WriteHandOver(const QString& program, const QString& parameter) const {
    LinkAreaRecord& r = LinkArea();
    r = LinkAreaRecord();
    r.callingProgram = program == "VEK000FP" ? "VEK00602" : program == "VEK000LP" ? "VEK00106" : "VEK00600";
    r.programToStart = program;
    r.makerText = "NOLT";
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "001";
    r.parameter = Fit(parameter, 60);
    r.parameterKind = program == "VEK000LP" ? "S" : " ";
    r.returnCode = "U";
    r.homeProgram = "VEK00000";
    short status = 0;
    LINKAREA_Write(status);
    ASSERT_EQ(status, 0);
    LinkArea() = LinkAreaRecord();
  }

  // A fresh start each time: an earlier query of the test may have left its channels open.
  VEK000FP::MASTER& Start(const QString& program, const QString& parameter) {
    Frame().master = nullptr;
    query.reset();
    BTRWRARD_CloseAll();
    ResetFrameState();
    WriteHandOver(program, parameter);
    AUTOLOAD_SetProgramName(program);
    AUTOLOAD_InitGlobals();
    query = std::make_unique<VEK000FP::MASTER>(VEK000FP::BuildOf(program));
    Frame().master = query.get();
    query->Form_Load();
    return *query;
  }

  QStringList Page() const {
    QStringList texts;
    for (const QLabel* l : query->LblRad) texts << l->text();
    return texts;
  }
  QList<quint32> PageColours() const {
    QList<quint32> colours;
    for (const QLabel* l : query->LblRad) colours << l->property("BackColor").toUInt();
    return colours;
  }

  std::unique_ptr<VEK000FP::MASTER> query;
};

}  // namespace vek::test
