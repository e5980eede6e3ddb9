// The position queries' data: packages on both delivery notes of the open customer
// specification 000108 with the specification's sums (VEK000LP, and VEK000PP from the invoice
// selection's [Kontroll]), and the positions of invoice 000001 (VEK000FP). Records another data
// set already wrote under the same key are kept.
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"

namespace vek::demo {

namespace {

// Turns two small tables of packages into packed position, sum and invoice records, and adds those
// whose keys are not stored yet. WritePositionQueries drives it: a builder fills the record
// module's own record, packs it into the shared record buffer and copies the bytes out. As the
// builders share that buffer, each record has to be copied out before the next one is begun. The
// sums are passed in as literals instead of being added up from the table, so the two must be
// changed together.
struct DemoPosition {
  const char* note;
  const char* package;
  const char* product;  // species 1, quality 2, nominal thickness 5, width 5
  const char* actual;   // actual thickness 5, width 5
  const char* execution;
  const char* quantity;  // m3, 8 characters
};

// Two products over the two notes of 000108; 000105's one note, invoiced as 000001.
const DemoPosition kSpec108[] = {
    {"01", "000501", "F02025.0100.0", "022.0095.0", "SKU12", "   1.350"},
    {"01", "000502", "F02025.0100.0", "022.0095.0", "SKU12", "   1.215"},
    {"01", "000503", "G03050.0150.0", "047.0145.0", "00100", "   2.025"},
    {"02", "000504", "F02025.0100.0", "022.0095.0", "SKU12", "   1.350"},
    {"02", "000505", "G03050.0150.0", "047.0145.0", "00100", "   1.890"},
};
const DemoPosition kSpec105[] = {
    {"01", "000511", "F02025.0100.0", "022.0095.0", "SKU12", "   1.350"},
    {"01", "000512", "F02025.0100.0", "022.0095.0", "SKU12", "   1.350"},
    {"01", "000513", "G03050.0150.0", "047.0145.0", "00100", "   2.025"},
};

QByteArray SpecPosition(const QString& spec, int index, const DemoPosition& p) {
  // Blanks the whole buffer first, so that any place the packing does not fill holds a space and
  // not a leftover of the record before.
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  QEM_LSPD_Clear();
  DeliverySpecPositionRecord& r = QemLspd();
  r.companyCode = kDemoCompany;
  r.recordKind = "S";
  r.specNumber = spec;
  r.noteNumber = p.note;
  // Zero-filled to two digits, so 1 gives 01; an index above 99 would come out three characters
  // wide.
  r.positionNumber = QString("%1").arg(index, 2, 10, QChar('0'));
  r.storeCode = "F";
  r.packageNumber = p.package;
  r.packageSuffix = "    ";
  r.contractKind = "N";
  // Cut at fixed offsets: F02025.0100.0 gives species F, quality 02, thickness 025.0 and width
  // 100.0. A part of another length in the table would shift all that follow it.
  const QString product = p.product;
  r.species = product.mid(0, 1);
  r.quality = product.mid(1, 2);
  r.nominalThickness = product.mid(3, 5);
  r.nominalWidth = product.mid(8, 5);
  r.actualThickness = QString(p.actual).left(5);
  r.actualWidth = QString(p.actual).mid(5, 5);
  r.execution = p.execution;
  r.moisture = "18";
  r.unitNumber = "3";
  r.unit = "M3";
  r.quantity = p.quantity;
  r.priceNumber = "0";
  r.userSignature = kDemoSignature;
  r.changeDate = "20221017";
  QEM_LSPD_Pack();
  return Packed(kSpecPositionRecordLength);
}

// One sum per product of 000108: the packages of both notes added up.
QByteArray SpecSum(const DemoPosition& p, int packages, const QString& quantity, const QString& price) {
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  QEM_LSSP_Clear();
  DeliverySpecSumRecord& r = QemLssp();
  const QString product = p.product;
  r.companyCode = kDemoCompany;
  r.recordKind = "S";
  r.specNumber = "000108";
  r.sumKind = "N";
  r.species = product.mid(0, 1);
  r.quality = product.mid(1, 2);
  r.nominalThickness = product.mid(3, 5);
  r.nominalWidth = product.mid(8, 5);
  r.execution = p.execution;
  r.moisture = "18";
  r.sortUnit = "M3";
  r.lengthPart = "    ";
  r.priceNumber = "0";
  r.actualThickness = QString(p.actual).left(5);
  r.actualWidth = QString(p.actual).mid(5, 5);
  r.unitNumber = "3";
  r.storeCode = "F";
  r.packageCount = QString::number(packages).rightJustified(3);
  r.unit = "M3";
  r.sharePercent = "100";
  r.quantity = quantity;
  r.unitPrice = price;
  r.userSignature = kDemoSignature;
  r.changeDate = "20221017";
  QEM_LSSP_Pack();
  return Packed(kSpecSumRecordLength);
}

// The invoice and specification numbers are fixed here, so only rows of kSpec105 belong in this
// builder.
QByteArray InvoicePosition(int index, const DemoPosition& p, const QString& price) {
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  QEM_FTPD_Clear();
  InvoicePositionRecord& r = QemFtpd();
  const QString product = p.product;
  r.companyCode = kDemoCompany;
  r.recordKind = "F";
  r.invoiceNumber = "000001";
  r.specNumber = "000105";
  r.noteNumber = p.note;
  r.positionNumber = QString("%1").arg(index, 2, 10, QChar('0'));
  r.storeCode = "F";
  r.packageNumber = p.package;
  r.packageSuffix = "    ";
  r.positionKind = "N";
  r.species = product.mid(0, 1);
  r.quality = product.mid(1, 2);
  r.nominalThickness = product.mid(3, 5);
  r.nominalWidth = product.mid(8, 5);
  r.execution = p.execution;
  r.moisture = "18";
  r.digit69 = "0";
  r.unitNumber = "3";
  r.priceUnit = "M3";
  r.currencyPrice = price;
  r.currencyFlag = "N";
  r.ownPrice = price;
  // The table's eight characters get one blank in front, nine in all, which keeps the number
  // right-aligned.
  r.quantity = " " + QString(p.quantity);
  r.constantN = "N";
  r.constantP = "P";
  r.userSignature = kDemoSignature;
  r.changeDate = "20221018";
  QEM_FTPD_Pack();
  return Packed(kInvoicePositionRecordLength);
}

// The unit price of the product, in own currency (10 characters).
QString Price(const DemoPosition& p) { return p.product[0] == 'F' ? "   2450.00" : "   3175.00"; }

}  // namespace

bool WritePositionQueries(QString* error) {
  QList<QByteArray> positions;
  int index = 0;
  // The index runs on across the notes: note 01 holds positions 01 to 03, note 02 holds 04 and 05.
  for (const DemoPosition& p : kSpec108) positions << SpecPosition("000108", ++index, p);
  // Rows 0 and 2 stand for the two products, so reordering the table breaks this. F is 1.350 +
  // 1.215 + 1.350 = 3.915 in three packages, G is 2.025 + 1.890 = 3.915 in two; the totals are
  // equal though the packages differ.
  const QList<QByteArray> sums = {SpecSum(kSpec108[0], 3, "   3.915", Price(kSpec108[0])),
                                  SpecSum(kSpec108[2], 2, "   3.915", Price(kSpec108[2]))};
  QList<QByteArray> invoicePositions;
  index = 0;
  for (const DemoPosition& p : kSpec105)
    invoicePositions << InvoicePosition(++index, p, Price(p));
  // The first failure ends the chain with its text in error, while files filled before it keep
  // their new records. A stored record wins over a new one with the same key, so an edited table
  // value does not reach a workstation already holding that key.
  return LoadMissing("\\QEM\\QEM-LSPD.BTR", kSpecPositionKeyLength, positions, error) &&
         LoadMissing("\\QEM\\QEM-LSSP.BTR", kSpecSumKeyLength, sums, error) &&
         LoadMissing("\\QEM\\QEM-FTPD.BTR", kInvoicePositionKeyLength, invoicePositions, error);
}

}  // namespace vek::demo
