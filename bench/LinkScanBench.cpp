// A barcode scan linked by the package linking form (barcode in, package read with its lock,
// checked, priced, linked: package, position, index and sums written, the note head's count
// rewritten): on a specification without packages, onto a note that holds 200 packages, and
// on a specification that already holds 10,000 linked packages on its other notes. Goal:
// under 20 ms a scan, and the cost flat (the loaded specification no more than 1.5 times the
// empty one); on a server 1 ms away, under 100 ms onto the note of 200.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>

#include "bench/FormBench.h"
#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/RecordManager.h"
#include "programs/VEK00106/MASTER.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/WUT/PackageRecord.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace {

using namespace vek;

constexpr int kLinked = 10000;
constexpr int kScans = 400;  // fresh packages to scan in each run

// A package of the demo product for customer 000101, 60 pieces at 3000 mm.
QString PackageText(int number, const QString& spec) {
  QString r(kPackageRecordLength, QChar(' '));
  Put(r, 1, 13, QString(demo::kDemoCompany) + QString::number(number) + "0001");
  Put(r, 35, 30, "F02 38.0125.0 38.0125.00010018");
  Put(r, 151, 20, "SE100000101");
  Put(r, 369, 6, "    60");
  Put(r, 421, 4, "3000");
  Put(r, 425, 6, spec);
  Put(r, 463, 1, "K");
  Put(r, 487, 1, "T");
  return r;
}

struct Workstation {
  QTemporaryDir root;
  // linked packages already on notes from firstNote on, 200 a note.
  Workstation(int linked, int firstNote) {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QTemporaryDir noPrograms;
    QString error;
    if (!demo::BuildDemoWorkstation(noPrograms.path(), &error)) bench::Fail(error);
    QList<QByteArray> packages, positions, index;
    for (int i = 0; i < kScans; ++i) packages << ToCp1252(PackageText(740000 + i, QString()));
    {
      // The packages already on their notes of the specification, with their positions and
      // index entries as a link writes them.
      for (int i = 0; i < linked; ++i) {
        const QString number = QString::number(760000 + i);
        packages << ToCp1252(PackageText(760000 + i, "000351"));
        QEM_LSPD_Clear();
        DeliverySpecPositionRecord& p = QemLspd();
        p.companyCode = demo::kDemoCompany;
        p.recordKind = "S";
        p.specNumber = "000351";
        p.noteNumber = QString("%1").arg(firstNote + i / 200, 2, 10, QChar('0'));
        p.positionNumber = "00";
        p.storeCode = "F";
        p.packageNumber = number;
        p.packageSuffix = "0001";
        p.contractKind = "N";
        p.species = "F";
        p.quality = "02";
        p.nominalThickness = " 38.0";
        p.nominalWidth = "125.0";
        p.actualThickness = " 38.0";
        p.actualWidth = "125.0";
        p.execution = "00100";
        p.moisture = "18";
        p.unitNumber = "3";
        p.unit = "M3";
        p.packageCompany = demo::kDemoCompany;
        p.quantity = "   0.855";
        p.priceNumber = "0";
        RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
        QEM_LSPD_Pack();
        positions << demo::Packed(kSpecPositionRecordLength);
        QEM_LSPI_BuildFromPosition(QString(), QString());
        RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
        QEM_LSPI_Pack();
        index << demo::Packed(kSpecIndexRecordLength);
      }
    }
    const std::map<QString, QList<QByteArray>*> files{{"D:\\VEKDATA\\WUT\\WUT-PSFL.BTR", &packages},
                                                      {"D:\\VEKDATA\\QEM\\QEM-LSPD.BTR", &positions},
                                                      {"D:\\VEKDATA\\QEM\\QEM-LSPI.BTR", &index}};
    for (const auto& [path, records] : files)
      if (!records->isEmpty() && !rm::LoadRecords(path, *records, &error)) bench::Fail(error);
  }
};

void Scan(benchmark::State& state, int linked, int firstNote) {
  Workstation ws(linked, firstNote);
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00105");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00106";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit("00035101", 60);
  short status = 1;
  LINKAREA_Write(status);
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00106");
  auto form = std::make_unique<VEK00106::MASTER>(VEK00106::SideOf("VEK00106"));
  Frame().master = form.get();
  form->Form_Load();
  int next = 740000;
  // The first ten scans warm the files up; the cost is taken over the scans after them.
  for (int i = 0; i < 10; ++i) form->TxtSkod->setText("F" + QString::number(next++) + "0001");
  bench::Trips trips(state);
  for (auto _ : state) {
    dialogs::Clear();
    form->TxtSkod->setText("F" + QString::number(next++) + "0001");
    if (!dialogs::Shown().isEmpty()) state.SkipWithError(qPrintable(dialogs::Shown().first().text));
  }
  Frame().master = nullptr;
}

void BM_ScanOnAnEmptySpecification(benchmark::State& state) { Scan(state, 0, 1); }
void BM_ScanOntoANoteOf200Packages(benchmark::State& state) { Scan(state, 200, 1); }
void BM_ScanOnASpecificationWith10000Packages(benchmark::State& state) { Scan(state, kLinked, 10); }

}  // namespace

int main(int argc, char** argv) {
  const bench::FormBenchmark benchmarks[] = {
      {"BM_ScanOnAnEmptySpecification", BM_ScanOnAnEmptySpecification, kScans - 20, 40},
      {"BM_ScanOntoANoteOf200Packages", BM_ScanOntoANoteOf200Packages, kScans - 20, 40},
      {"BM_ScanOnASpecificationWith10000Packages", BM_ScanOnASpecificationWith10000Packages, kScans - 20, 40},
  };
  return bench::RunFormBenchmarks(argc, argv, benchmarks);
}
