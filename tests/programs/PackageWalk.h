#pragma once
// What the package programs' process walks share: the driver processes stopped at the end,
// the "key=[value]" lines a driver recorded, and the company, code and store files around
// one package.
#include <QMap>
#include <QString>
#include <QThread>

#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/PackageSortIndexRecord.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {

class PackageWalkTest : public FrameTest {
 protected:
  void TearDown() override {
    ws->WriteBytes("C:\\CHAINLOG\\STOP", "stop\n");
    QThread::msleep(300);
    FrameTest::TearDown();
  }

  // A key written more than once keeps all its values, one after the other.
  QMap<QString, QString> Received(const QString& suitePath) const {
    QMap<QString, QString> values;
    for (const QString& line : QString::fromUtf8(ws->ReadBytes(suitePath)).split('\n', Qt::SkipEmptyParts)) {
      const qsizetype eq = line.indexOf('=');
      values[line.left(eq)] += line.mid(eq + 2, line.size() - eq - 3);
    }
    return values;
  }

  // Company 001, the species, execution, moisture and variant codes of a package of F 00100,
  // and the package alone in the F store, the other stores and the sort indexes empty. The
  // length table and the qualities are the test's own.
  void CreatePackageFiles(const QString& package) const {
    QString company(kCompanyRecordLength, QChar(' '));
    Put(company, 1, 28, QString::fromUtf8("001Norrsågen AB"));
    Put(company, 213, 1, "J");
    Put(company, 472, 1, "J");
    ws->CreateDataFile(Data("\\SYS\\SYS-FRTG.BTR"), kCompanyRecordLength, 3, {company});
    ws->CreateDataFile(Data("\\WUT\\WUT-TSKD.BTR"), 167, 4, {RecordText(167, {{1, "001F"}, {5, "FURU"}})});
    ws->CreateDataFile(Data("\\WUT\\WUT-UFKD.BTR"), 506, 9,
                       {RecordText(506, {{1, "001F00100"}, {85, QString::fromUtf8("SÅGAT")}})});
    ws->CreateDataFile(Data("\\WUT\\WUT-FTKD.BTR"), 54, 5, {RecordText(54, {{1, "00118"}, {21, "TORKAT"}})});
    ws->CreateDataFile(Data("\\WUT\\WUT-VAKD.BTR"), 167, 5);
    ws->CreateDataFile(Data("\\WUT\\WUT-PSML.BTR"), kPackageRecordLength, kPackageKeyLength);
    ws->CreateDataFile(Data("\\WUT\\WUT-PSFL.BTR"), kPackageRecordLength, kPackageKeyLength, {package});
    ws->CreateDataFile(Data("\\WUT\\WUT-PSHL.BTR"), kPackageRecordLength, kPackageKeyLength);
    for (const char* tail : {"\\WUT\\WUT-MLPS.BTR", "\\WUT\\WUT-FLPS.BTR", "\\WUT\\WUT-HLPS.BTR"})
      ws->CreateDataFile(Data(tail), kPackageSortIndexRecordLength, kPackageSortIndexKeyLength);
  }

  static QString Data(const char* tail) { return Workstation::DataPath(tail); }
};

}  // namespace vek::test
