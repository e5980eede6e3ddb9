// The load orders' data set: specification 004030 delivered on contract 004030 (no call-offs,
// work name "Bygget Norr") and specification 004040 of customer SE 100 000101, each with
// delivery notes 01 and 02 of six packages in the finished store, their positions and index
// records.
#include "platform/Clock.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/PackageStores.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

// Builds two specifications with two notes of six packages each, one delivered on a contract and
// one directly to the customer, and loads them with their contract. Heads are written by column
// into blank strings, while packages, positions and index records go through the shared record
// objects and the one shared buffer, which must be copied out after each pack. The contract's
// dates follow the clock, so its record differs from day to day.
bool WriteLoadOrders(QString* error) {
  const QString c = kDemoCompany;
  QList<QByteArray> contracts, specs, notes, packages, positions, index;
  // Starts as blanks over the full record length, so columns not written below stay blank.
  QString k(kContractHeadRecordLength, QChar(' '));
  Put(k, 1, 10, c + "K004030");
  // Country, group and identity run together: SE, 100 and 000101, with the rest of the 20 columns
  // left over for a longer identity.
  Put(k, 15, 20, "SE100000101");
  // Dated and running a year on, as the contract selection lists its contracts.
  Put(k, 35, 8, Now().date().addDays(-60).toString("yyyyMMdd"));
  Put(k, 43, 15, "Bygget Norr");
  Put(k, 600, 8, Now().date().addDays(365).toString("yyyyMMdd"));
  Put(k, 717, 12, ContractCurrency("SE"));
  // No call-offs; a contract that is delivered by call-off has J in this column.
  Put(k, 928, 1, "N");
  Put(k, 986, 2, "01");
  // Converted last: Windows-1252 has one byte per character, so the columns counted in the string
  // remain the byte positions in the record.
  contracts << ToCp1252(k);

  const struct {
    const char* spec;
    const char* contract;
  } demoSpecs[] = {{"004030", "004030"}, {"004040", ""}};
  // An empty contract number marks the specification without a contract, and the flags below are
  // chosen by it.
  for (const auto& d : demoSpecs) {
    QString h(kDeliverySpecHeadLength, QChar(' '));
    Put(h, 1, 10, c + "S" + d.spec);
    Put(h, 11, 6, d.contract);
    Put(h, 20, 20, "SE100000101");
    Put(h, 40, 8, "20221019");
    Put(h, 48, 8, "20221019");
    // Truck-loaded, not yet printed nor invoiced, on two notes, uncertified, without a logo.
    const bool contract = QString(d.contract).size() > 0;
    Put(h, 58, 1, "N");
    Put(h, 427, 1, "N");
    Put(h, 436, 1, "J");
    Put(h, 445, 2, "NJ");
    Put(h, 687, 1, "N");
    Put(h, 696, 1, "N");
    Put(h, 706, 1, "N");
    // The contract decides two opposite flags: 004030 gets J in column 737 and N in 749, 004040
    // gets N and J.
    Put(h, 737, 2, contract ? "JN" : "NN");
    Put(h, 748, 3, contract ? "0NN" : "0JN");
    // Works on the finished bytes, so the customer in columns 20 to 39 has to be written before
    // it.
    specs << WithSpecCustomer(ToCp1252(h));
    for (int n = 1; n <= 2; ++n) {
      const QString note = QString("%1").arg(n, 2, 10, QChar('0'));
      QString f(kDeliveryNoteHeadLength, QChar(' '));
      Put(f, 1, 12, c + "S" + d.spec + note);
      Put(f, 172, 8, "20221019");
      Put(f, 327, 1, "N");
      // The same opposite pair as in the specification head, here in columns 361 and 369.
      Put(f, 361, 2, contract ? "JN" : "NN");
      Put(f, 369, 1, contract ? "N" : "J");
      Put(f, 417, 1, "J");
      notes << ToCp1252(f);
      for (int i = 1; i <= 6; ++i) {
        // 403011 .. 403026 and 404011 .. 404026: spec, note, package.
        const QString number = QString(d.spec).mid(2, 3) + QString::number(n) + QString::number(i);
        // Thickness alternates and every third package is wider, which gives four sizes per note:
        // packages 1 and 5 are 22 x 100, 2 and 4 are 45 x 100, 3 is 22 x 150 and 6 is 45 x 150.
        const QString thickness = i % 2 ? " 22.0" : " 45.0";
        const QString width = i % 3 ? "100.0" : "150.0";
        const PackageStoreOps& ops = StoreOps(kStoreF);
        ops.clear();
        RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
        PackageRecord& p = ops.record();
        p.companyCode = c;
        p.packageNumber = number;
        p.packageSuffix = "    ";
        p.speciesCode = "F";
        p.qualityCode = "02";
        p.nominalThickness = thickness;
        p.nominalWidth = width;
        p.actualThickness = thickness;
        p.actualWidth = width;
        p.executionCode = "00100";
        p.moistureCode = "18";
        p.pieces = "000100";
        p.fixedLength = "4500";
        p.lengthCountBlock = QString(180, QChar('0'));
        p.specificationNumber = d.spec;
        p.deliveryNoteNumber = note;
        p.packageKind = "P";
        // Runs after the count block is set and before the pack.
        ops.unpackCounts();
        ops.pack();
        packages << Packed(kPackageRecordLength);

        QEM_LSPD_Clear();
        RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
        DeliverySpecPositionRecord& s = QemLspd();
        s.companyCode = c;
        s.recordKind = "S";
        s.specNumber = d.spec;
        s.noteNumber = note;
        // Starts again at 01 on each note; the note number keeps the positions apart.
        s.positionNumber = QString("%1").arg(i, 2, 10, QChar('0'));
        s.storeCode = "F";
        s.packageNumber = number;
        s.packageSuffix = "    ";
        s.contractNumber = d.contract;
        s.species = "F";
        s.quality = "02";
        s.nominalThickness = thickness;
        s.nominalWidth = width;
        s.actualThickness = thickness;
        s.actualWidth = width;
        s.execution = "00100";
        s.moisture = "18";
        s.unitNumber = "3";
        s.unit = "M3";
        s.packageCompany = c;
        QEM_LSPD_Pack();
        positions << Packed(kSpecPositionRecordLength);
        // Takes its values from the position record still in place, whose own bytes were copied
        // out on the line before.
        QEM_LSPI_BuildFromPosition("      ", "      ");
        QEM_LSPI_Pack();
        index << Packed(kSpecIndexRecordLength);
      }
    }
  }
  // The single contract record needs no sorting.
  for (QList<QByteArray>* list : {&specs, &notes, &packages, &positions, &index}) std::sort(list->begin(), list->end());
  return Load("\\QEM\\QEM-KTHD.BTR", contracts, error) && Load("\\QEM\\QEM-LSHD.BTR", specs, error) &&
         Load("\\QEM\\QEM-FSHD.BTR", notes, error) && Load("\\WUT\\WUT-PSFL.BTR", packages, error) &&
         Load("\\QEM\\QEM-LSPD.BTR", positions, error) && Load("\\QEM\\QEM-LSPI.BTR", index, error);
}

}  // namespace vek::demo
