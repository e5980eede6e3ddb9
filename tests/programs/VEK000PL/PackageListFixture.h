/*
 * Builds a small set of data files for each test and runs the real package query form on them.
 * SetUp writes the company, the lookup tables and empty stores; a test then puts its packages into
 * a store and calls Start, which writes the hand-over file, creates the form and loads it. The
 * form reads its files while loading, so packages and company switches must be in place before
 * Start. Afterwards the grid is read through Cell and Text. A test that starts a second form first
 * clears Frame().master, drops the old form and resets the frame state.
 */
#pragma once
// A workstation for the package stock query: company 001 with product codes, a length
// table, the three package stores and their sort indexes, species F and G, two executions
// (one with variants) and a variant; packages are added per test.
#include <QString>
#include <QStringList>
#include <memory>

#include "frame/AUTOLOAD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SpreadGrid.h"
#include "platform/FixedText.h"
#include "programs/VEK000PL/MASTER.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/PackageSortIndexRecord.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {

// Letters other than M and F give the file of store H, so a wrong letter is not noticed here.
inline QString StoreFile(const QString& store) {
  return Workstation::DataPath(store == "M" ? "\\WUT\\WUT-PSML.BTR" : store == "F" ? "\\WUT\\WUT-PSFL.BTR"
                                                                                   : "\\WUT\\WUT-PSHL.BTR");
}
inline QString IndexFile(const QString& store) {
  return Workstation::DataPath(store == "M" ? "\\WUT\\WUT-MLPS.BTR" : store == "F" ? "\\WUT\\WUT-FLPS.BTR"
                                                                                   : "\\WUT\\WUT-HLPS.BTR");
}

// A package in stock of company 001: pine F, quality 02, 25x100 nominal, 22x95 actual,
// execution SKU12 (with variants), moisture 18, 120 pieces of 4.5 m not to be recounted.
inline QString Package(const QString& number, const QString& suffix, const Puts& more = {},
                       const QString& company = "001") {
  // Positions count from 1. The text at 35 holds species (35), quality (36), nominal sizes (38 and
  // 43), actual sizes (48 and 53), execution (58) and moisture (63), which are the positions tests
  // use to change one of them.
  Puts puts = {{1, company + number + suffix},
               {22, "VA"},
               {29, "000123"},
               {35, "F02025.0100.0022.0095.0SKU1218"},
               {187, "J"},
               {369, "   120"},
               {375, "  540.00"},
               {383, " 1.350"},
               {389, " 30.00"},
               {464, "J"},
               {466, "N"},
               {467, "N"}};
  // The caller's pieces come last and so overwrite the defaults: {58, "00100"} replaces SKU12 and
  // leaves the moisture after it.
  puts.insert(puts.end(), more.begin(), more.end());
  return RecordText(kPackageRecordLength, puts);
}

class PackageListTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    AUTOLOAD_SetProgramName("VEK000PL");
    AUTOLOAD_InitGlobals();
    WriteCompany("J", "J");
    // The key is company 001 and table 0; without this record the query ends at its start.
    ws->CreateDataFile(Workstation::DataPath("\\WUT\\WUT-LFID.BTR"), 337, 4,
                       {RecordText(337, {{1, "0010"}, {9, "300033003600"}, {189, "1"}})});
    // All three stores exist from the start, though empty, so a test needs to fill only the one it
    // asks about.
    for (const char* s : {"M", "F", "H"}) {
      ws->CreateDataFile(StoreFile(s), kPackageRecordLength, kPackageKeyLength);
      ws->CreateDataFile(IndexFile(s), kPackageSortIndexRecordLength, kPackageSortIndexKeyLength);
    }
    ws->CreateDataFile(Workstation::DataPath("\\WUT\\WUT-TSKD.BTR"), 167, 4,
                       {RecordText(167, {{1, "001F"}, {5, "FURU"}}), RecordText(167, {{1, "001G"}, {5, "GRAN"}})});
    // Keyed by company, species and execution code. The J or N at 450 tells whether the execution
    // has variants and so whether a variant name is listed.
    ws->CreateDataFile(
        Workstation::DataPath("\\WUT\\WUT-UFKD.BTR"), 506, 9,
        {RecordText(506, {{1, "001F00100"}, {85, QString::fromUtf8("Sågat")}, {450, "N"}}),
         RecordText(506, {{1, "001FSKU12"}, {85, "Hyvlat SKU"}, {450, "J"}}),
         RecordText(506, {{1, "001GSKU12"}, {85, "Hyvlat gran"}, {450, "J"}})});
    ws->CreateDataFile(Workstation::DataPath("\\WUT\\WUT-VAKD.BTR"), 167, 5,
                       {RecordText(167, {{1, "00112"}, {6, "Fasadpanel"}})});
  }
  void TearDown() override {
    // The frame's pointer is cleared before the form it points to is destroyed.
    Frame().master = nullptr;
    form.reset();
    FrameTest::TearDown();
  }

  // The company record: 346 shown as "m2:", 347 the area column.
  void WriteCompany(const QString& s346, const QString& s347) const {
    const QString path = Workstation::DataPath("\\SYS\\SYS-FRTG.BTR");
    // SetUp has written this file already, so a test that wants other switches must replace it.
    QFile::remove(ws->Host(path));
    ws->CreateDataFile(path, 506, 3,
                       {RecordText(506, {{1, QString::fromUtf8("001Norrsågen AB")},
                                         {346, s346 + s347},
                                         {472, "J"}})});
  }
  // Replaces the whole store with these records. The sort index is not touched and keeps the
  // entries of an earlier run.
  void Packages(const QString& store, const QStringList& records) const {
    QFile::remove(ws->Host(StoreFile(store)));
    ws->CreateDataFile(StoreFile(store), kPackageRecordLength, kPackageKeyLength, records);
  }

  // The hand-over file as the package change program's [Fråga] writes it.
  void WriteHandOver(const QString& store) const {
    LinkAreaRecord& r = LinkArea();
    // Starts from an empty record, so that no field of an earlier hand-over gets into the file.
    r = LinkAreaRecord();
    r.callingProgram = "VEK000VP";
    r.programToStart = "VEK000PL";
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "001";
    r.parameter = Fit("004711", 60);
    r.parameterKind = store;
    r.returnCode = "U";
    r.homeProgram = "VEK00101";
    short status = 0;
    LINKAREA_Write(status);
    // Leaves only this function when it fails; Start goes on and loads the form.
    ASSERT_EQ(status, 0);
    // Emptied again, so that the form can get its parameters only from the file.
    LinkArea() = LinkAreaRecord();
  }

  // The reference is good until the form is reset or Start is called again. A refused start
  // returns a form as well; the test sees the refusal in ended and in the dialogs.
  VEK000PL::MASTER& Start(const QString& store) {
    WriteHandOver(store);
    form = std::make_unique<VEK000PL::MASTER>();
    Frame().master = form.get();
    form->Form_Load();
    return *form;
  }

  // Columns and rows count from 1; row 0 holds the headings.
  const GridCell& Cell(int col, int row) const { return form->GridBox->Cell(col, row); }
  QString Text(int col, int row) const { return Cell(col, row).text; }

  std::unique_ptr<VEK000PL::MASTER> form;
};

}  // namespace vek::test
