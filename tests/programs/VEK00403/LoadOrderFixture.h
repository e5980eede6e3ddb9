/*
 * Turns plain lists of notes and packages into the record files of one load order and runs the
 * real form on them. SetUp fills the lists, a test changes what it needs, and Start writes the
 * files, hands over the parameter and loads the form. Changes made to the lists after Start do not
 * reach the files. Package, position and index records are packed through the record modules,
 * which work on shared global records and one shared buffer, so each record must be filled, packed
 * and copied out before the next one is begun.
 */
#pragma once
// A workstation for the load order: company, customer, specification 000124 of contract
// 000928 (call-off 001), its delivery notes with packages in the stores and their positions
// and index records, the quality and execution codes, the length table and the printer
// slots on the PDF printer. The test changes what it needs, then starts a build.
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/PRINTSET.h"
#include "frame/SYS_FRTG.h"
#include "platform/CodePage.h"
#include "platform/printer/Printer.h"
#include "programs/VEK00403/MASTER.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/documents/DocumentFixture.h"
#include "tests/programs/SelectionFixture.h"
#include "tests/records/RecordText.h"

namespace vek::test {

// The default parameter "0001240303" of Start begins with these six digits, so the two must be
// changed together.
inline const QString kLoadSpec = "000124";

// One package line: store, number, note, position and actual dimensions.
struct LoadPackage {
  // Tests fill this struct by position in braces, as in {"F", "100501", "05", "01"}, so the order
  // of the fields matters and new ones belong at the end. Thickness and width are both five
  // characters, with a leading blank where needed.
  QString store = "F";
  QString number;
  QString note = "03";
  QString position = "01";
  QString thickness = " 22.0";
  QString width = "100.0";
  QString quality = "A1";
  bool inStore = true;      // false: the position without its package
  bool hasPosition = true;  // false: the index record without its position
};

// Nothing is written to the data files in SetUp, which is what lets a test body still alter the
// members below before it calls Start.
class LoadOrderTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    InstallPrograms({"VEK00401", "VEK00402"});
    // Notes 01 and 05 get a head record but no packages, so a range over them finds nothing unless
    // a test adds some. The loop then gives note 03 the packages 100301 to 100306 on positions 01
    // to 06.
    notes = {"01", "03", "05"};
    for (int i = 1; i <= 6; ++i) packages.append({"F", QString("1003%1").arg(i, 2, 10, QChar('0')), "03",
                                                   QString("%1").arg(i, 2, 10, QChar('0'))});
  }
  void TearDown() override {
    // The frame holds a bare pointer to the form, so it is cleared before the form is destroyed.
    Frame().master = nullptr;
    form_.reset();
    SelectionTest::TearDown();
  }

  QStringList notes;
  QList<LoadPackage> packages;
  // Goes into column 928 of the contract head: "N" for a contract without call-offs, "J" for one
  // with them. With "J" the form also wants the call-off head, which is written only when
  // callOffHead is true.
  QString callOffFlag = "N";
  bool callOffHead = false;
  CompanyKeys company;
  // Printer name written for slot 05. A name that is not installed makes the form leave the
  // printer choice to the user.
  QString slot5 = PdfPrinterName();

  // Fills the global position record from one package line. It starts from a cleared record, so
  // nothing from the previous package remains in fields that are not set here.
  void Position(const LoadPackage& t) {
    QEM_LSPD_Clear();
    DeliverySpecPositionRecord& p = QemLspd();
    p.companyCode = "001";
    p.recordKind = "S";
    p.specNumber = kLoadSpec;
    p.noteNumber = t.note;
    p.positionNumber = t.position;
    p.storeCode = t.store;
    p.packageNumber = t.number;
    p.packageSuffix = "    ";
    p.species = "F";
    p.quality = t.quality;
    p.nominalThickness = t.thickness;
    p.nominalWidth = t.width;
    p.actualThickness = t.thickness;
    p.actualWidth = t.width;
    p.execution = "00001";
    p.moisture = "18";
  }

  void BuildFiles() {
    // Collects the records per file, in any order; they are sorted when the files are written. The
    // numbers beside the texts are columns counted from 1: "001S000124" fills 1 to 10, so the
    // contract number starts at 11.
    std::map<QString, QStringList> records;
    auto add = [&](const char* tail, const QString& record) { records[tail] << record; };
    add("\\SYS\\SYS-FRTG.BTR", CompanyText(company));
    add("\\QEM\\QEM-LSHD.BTR", RecordText(kDeliverySpecHeadLength, {{1, "001S" + kLoadSpec}, {11, "000928"},
                                                                    {17, "001"}, {20, "SE100"}, {25, Fit("4711AB", 15)}}));
    add("\\YAF\\YAF-KUND.BTR", RecordText(kCustomerRecordLength, {{1, "001SE100" + Fit("4711AB", 15)},
                                                                   {24, QString::fromUtf8("Kundträ AB")}}));
    add("\\QEM\\QEM-KTHD.BTR", RecordText(kContractHeadRecordLength, {{1, "001K000928"}, {43, "Bygget Norr"},
                                                                       {928, callOffFlag}}));
    if (callOffHead) add("\\QEM\\QEM-ARHD.BTR", RecordText(kCallOffHeadRecordLength, {{1, "001A000928001"}}));
    for (const QString& n : notes) add("\\QEM\\QEM-FSHD.BTR", RecordText(kDeliveryNoteHeadLength, {{1, "001S" + kLoadSpec + n}}));
    // Another specification's note right after: the walk must stop before it.
    add("\\QEM\\QEM-FSHD.BTR", RecordText(kDeliveryNoteHeadLength, {{1, "001S00012503"}}));
    add("\\WUT\\WUT-LFID.BTR", RecordText(kLengthTableRecordLength, {{1, "0010"}, {189, "1"}}));
    add("\\WUT\\WUT-KTKD.BTR", RecordText(kQualityCodeRecordLength, {{1, "001A1"}, {6, "Utvald"}}));
    add("\\WUT\\WUT-KTKD.BTR", RecordText(kQualityCodeRecordLength, {{1, "001B2"}, {6, "Kvinta"}}));
    add("\\WUT\\WUT-UFKD.BTR", RecordText(kExecutionCodeRecordLength, {{1, "001F00001"}, {85, "Hyvlat"}}));
    for (const LoadPackage& t : packages) {
      if (t.inStore) {
        // A store code other than M, F or H still needs a record to fill, so it borrows that of
        // store F. The check before the record is added keeps such a package out of all three
        // store files.
        const PackageStore store = t.store == "M" ? kStoreM : t.store == "H" ? kStoreH : kStoreF;
        const PackageStoreOps& ops = StoreOps(store);
        ops.clear();
        PackageRecord& r = ops.record();
        r.companyCode = "001";
        r.packageNumber = t.number;
        r.packageSuffix = "    ";
        r.speciesCode = "F";
        r.qualityCode = t.quality;
        r.nominalThickness = t.thickness;
        r.nominalWidth = t.width;
        r.actualThickness = t.thickness;
        r.actualWidth = t.width;
        r.executionCode = "00001";
        r.moistureCode = "18";
        // 180 zeros give a package with no pieces in any length; unpackCounts has to read them
        // before pack writes the record.
        r.lengthCountBlock = QString(180, '0');
        ops.unpackCounts();
        ops.pack();
        if (t.store == "M" || t.store == "F" || t.store == "H")
          records[QString("\\WUT\\WUT-PS") + t.store + "L.BTR"] << RecordBuffer().left(kPackageRecordLength);
      }
      // The index record is built from the position record, so the position has to be filled
      // first. It is always written, even for hasPosition false, which gives an index record
      // pointing to a position that is not there.
      Position(t);
      QEM_LSPI_BuildFromPosition("      ", "      ");
      QEM_LSPI_Pack();
      add("\\QEM\\QEM-LSPI.BTR", RecordBuffer().left(kSpecIndexRecordLength));
      // Filled anew so that the position is packed from the package line alone, whatever the index
      // step left behind. The index record is already copied out of the buffer that this pack
      // overwrites.
      Position(t);
      QEM_LSPD_Pack();
      if (t.hasPosition) add("\\QEM\\QEM-LSPD.BTR", RecordBuffer().left(kSpecPositionRecordLength));
    }
    struct File {
      const char* tail;
      int length;
      int key;
    };
    // Every file is created, also one that got no record, such as the call-off heads by default.
    // The key is the first part of the record, and its length decides how much of it is compared
    // below.
    static const File files[] = {
        {"\\SYS\\SYS-FRTG.BTR", kCompanyRecordLength, 3},
        {"\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength},
        {"\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength},
        {"\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength},
        {"\\QEM\\QEM-ARHD.BTR", kCallOffHeadRecordLength, kCallOffHeadKeyLength},
        {"\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength},
        {"\\QEM\\QEM-LSPI.BTR", kSpecIndexRecordLength, kSpecIndexKeyLength},
        {"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength},
        {"\\WUT\\WUT-LFID.BTR", kLengthTableRecordLength, kLengthTableKeyLength},
        {"\\WUT\\WUT-KTKD.BTR", kQualityCodeRecordLength, kQualityCodeKeyLength},
        {"\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength},
        {"\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength},
        {"\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength},
        {"\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength},
    };
    for (const File& f : files) {
      const QString path = Workstation::DataPath(f.tail);
      // Removing the old file lets Start run more than once in the same test.
      QFile::remove(ws->Host(path));
      QStringList list = records[f.tail];
      // Sorted by the key's bytes in code page 1252 rather than by QString order. This is why a
      // test may append note 01 after note 03 and still have it come first.
      std::sort(list.begin(), list.end(),
                [&](const QString& a, const QString& b) { return ToCp1252(a.left(f.key)) < ToCp1252(b.left(f.key)); });
      ws->CreateDataFile(path, f.length, f.key, list);
    }
    const QString pdf = PdfPrinterName();
    // A line is the two-digit slot followed by the printer's name.
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\SKRIVARE.DAT", {"01" + pdf, "05" + slot5});
  }

  // Builds the files, writes the hand-over as the calling print program does and starts the build.
  VEK00403::MASTER& Start(VEK00403::Side side, const QString& parameter = "0001240303") {
    // The files and the hand-over must be in place before Form_Load, which reads them and makes
    // the pre-scan. The contract side runs as VEK00404 called by VEK00402, the customer side as
    // VEK00403 called by VEK00401. In the parameter "0001240303" the specification 000124 is
    // followed by the first and the last note, both 03.
    BuildFiles();
    const QString name = side == VEK00403::Side::Contract ? "VEK00404" : "VEK00403";
    AUTOLOAD_SetProgramName(name);
    AUTOLOAD_InitGlobals();
    WriteHandOver(name, parameter, side == VEK00403::Side::Contract ? "VEK00402" : "VEK00401");
    form_ = std::make_unique<VEK00403::MASTER>(side);
    // Set before Form_Load, so that the frame already knows its form while that runs.
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }

  // Joined into the failure text of many checks, so that an unexpected message can be read there.
  QStringList Texts() const {
    QStringList texts;
    for (const ShownDialog& d : Shown()) texts << d.text;
    return texts;
  }
  // Full paths in name order, empty when nothing was printed.
  QStringList PdfFiles() const {
    QDir dir(ws->Host("C:\\WINNOLT\\SYSTEM\\PDF"));
    QStringList files;
    for (const QString& name : dir.entryList({"*.pdf"}, QDir::Files, QDir::Name)) files << dir.filePath(name);
    return files;
  }

  std::unique_ptr<VEK00403::MASTER> form_;
};

}  // namespace vek::test
