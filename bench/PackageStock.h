#pragma once
// Store M of a demo workstation filled with packages in stock, each with its sort-index
// entry: the data of the package stock query's benchmarks.
#include <QFile>
#include <QList>
#include <QString>

#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/RecordManager.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/PackageSortIndexRecord.h"
#include "tools/vekdemo/DemoSupport.h"

namespace vek::bench {

inline QString StockNumber(int i) { return QString("%1").arg(i, 6, 10, QChar('0')); }

// Package i of store M: every second one marked, every fifth with a fixed length, every
// fourth on a contract.
inline QString StockPackageText(int i) {
  QString r(kPackageRecordLength, QChar(' '));
  Put(r, 1, 13, "001" + StockNumber(i) + "    ");
  Put(r, 22, 2, "SV");
  Put(r, 29, 6, "004711");
  Put(r, 35, 30, "F02025  100  022.0095.0PAN1218");
  Put(r, 187, 1, i % 2 ? "J" : "N");
  Put(r, 369, 6, QString::number(60 + i % 50).rightJustified(6));
  Put(r, 375, 8, "  270.00");
  Put(r, 383, 6, " 1.350");
  Put(r, 389, 6, " 30.00");
  Put(r, 421, 4, i % 5 ? "0000" : "4500");
  Put(r, 440, 6, i % 4 == 1 ? "K00042" : "      ");
  Put(r, 464, 1, "J");
  Put(r, 466, 3, "NNN");
  return r;
}

inline QString StockEntryText(int i) {
  QString r(kPackageSortIndexRecordLength, QChar(' '));
  Put(r, 1, 33, "001F02PAN12025  100  18" + StockNumber(i) + "    ");
  return r;
}

// Replaces store M's packages and sort index with packages 1 to count; false with *error.
inline bool FillStoreM(int count, QString* error) {
  QList<QByteArray> packages, entries;
  for (int i = 1; i <= count; ++i) {
    packages << ToCp1252(StockPackageText(i));
    entries << ToCp1252(StockEntryText(i));
  }
  for (const char* tail : {"\\WUT\\WUT-PSML.BTR", "\\WUT\\WUT-MLPS.BTR"}) {
    const QString path = QString("D:\\VEKDATA") + tail;
    const bool index = QString(tail).contains("MLPS");
    if (!demo::Recreate(path, index ? kPackageSortIndexRecordLength : kPackageRecordLength,
                        index ? kPackageSortIndexKeyLength : kPackageKeyLength, index ? entries : packages, error))
      return false;
  }
  return true;
}

}  // namespace vek::bench
