#pragma once
// The driver of the packing-specification file: fills the writer's values (QAREXFIL) from the
// records the print run has loaded and calls its blocks in document order. The print run has
// created the file on file number 1 with QAREXFIL_OpenFile.
#include <QString>

namespace vek {

// Everything from the declaration to the shipment's start, once per file. Loaded: the company,
// the specification head, for type "F" the delivery-note head, the customer. The harbours are
// looked up on the channel (NOX-HAMN.BTR). Status 0 every block written; 1 a block failed (no
// later block is written). Empties the line-item counter when complete.
void QEMQAREX_WriteHeader(short harbourChannel, const QString& documentType, short& status);
// One package's line item: the position (QemLspd()), the package's record as the package
// check left it in its store, and the length slots are loaded; the texts are those the print
// run read for the package's product group. Status 0 written; 1 a block failed.
void QEMQAREX_WriteLineItem(const QString& speciesName, const QString& gradeName, const QString& moisturePercentage,
                            short& status);

// The package whose line item is written next: its store's record (set by the print run).
void QEMQAREX_SetPackageStore(const QString& storeCode);

}  // namespace vek
