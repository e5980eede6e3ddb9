// Packages of the length count: counts in all three length columns, and one package of a
// single fixed length, in the finished store beside the package change's own.
#include "records/WUT/PackageRecord.h"
#include "records/WUT/PackageStores.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

// Builds three packages that share number 012400 and differ by suffix, then adds those the
// finished store lacks. Each package is filled through the store's operations, which work on one
// record and its length counts, and is packed and copied out before the next clear.
bool WriteLengthCountPackages(QString* error) {
  struct Demo {
    const char* suffix;
    QList<std::pair<int, int>> counts;  // slot, pieces
    const char* fixedLength;
    const char* pieces;
  };
  const Demo demos[] = {
      {"0001", {{1, 12}, {2, 8}, {6, 15}, {10, 20}}, "0000", "      "},
      {"0002", {{4, 30}, {7, 25}}, "0000", "      "},
      {"0003", {}, "3300", "    80"},
  };
  const PackageStoreOps& ops = StoreOps(kStoreF);
  QList<QByteArray> records;
  for (const Demo& d : demos) {
    ops.clear();
    PackageRecord& r = ops.record();
    r.companyCode = kDemoCompany;
    r.packageNumber = "012400";
    r.packageSuffix = d.suffix;
    r.speciesCode = "F";
    r.qualityCode = "02";
    r.executionCode = "00100";
    r.moistureCode = "18";
    r.nominalThickness = " 38.0";
    r.nominalWidth = "125.0";
    r.actualThickness = " 38.0";
    r.actualWidth = "125.0";
    r.packageStatus = "N";
    r.splitCode = "N";
    r.noRecount = "N";
    LengthCounts& counts = ops.counts();
    // Slots without pieces stay four blanks, the same width as a filled count, not zero.
    for (QString& count : counts.count) count = "    ";
    bool laterColumns = false;
    for (const auto& [slot, pieces] : d.counts) {
      counts.count[slot - 1] = QString("%1").arg(pieces, 4);
      // Slots run in rows of three, so 1, 4, 7 and 10 are the first column. Package 0001 uses
      // slots 2 and 6 and gets J below; 0002 has only 4 and 7 and gets N.
      laterColumns = laterColumns || slot % 3 != 1;
    }
    r.fixedLength = d.fixedLength;
    r.pieces = d.pieces;
    r.freeCut = laterColumns ? "J" : "N";
    // Only 0003, with no counts and a fixed length instead, gets J here.
    r.lengthCut = d.counts.size() <= 1 ? "J" : "N";
    r.userSignature = kDemoSignature;
    r.changeDate = "20221001";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    ops.pack();
    records << Packed(kPackageRecordLength);
  }
  return LoadMissing("\\WUT\\WUT-PSFL.BTR", kPackageKeyLength, records, error);
}

}  // namespace vek::demo
