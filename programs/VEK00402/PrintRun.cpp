// The print run of the contract-delivery print: the head locked, the sort file filled from the
// position index by call-off sort fields and product, every copy printed from it with each
// package line refreshed from its contract or call-off position, the heads marked, the
// packing file written and mailed, everything released.
#include <cmath>

#include "documents/DeliveryPrintRun.h"
#include "documents/QEMQAREX.h"
#include "documents/QEMUSFSH.h"
#include "documents/QEMUSFSP.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PRINTSET.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "programs/VEK00402/MASTER.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/QEM/QEMLDATA.h"
#include "records/QEM/QEMSPTLS.h"
#include "records/QEM/QEMTARHD.h"
#include "records/QEM/QEMTARPD.h"
#include "records/QEM/QEMTKTHD.h"
#include "records/QEM/QEMTKTPD.h"
#include "records/QEM/QEMXLSKA.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_TEXT.h"
#include "records/SYS/BORTSORT.h"
#include "records/SYS/READIBAN.h"
#include "records/SYS/SYS_SORT.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLDSNA.h"
#include "records/WUT/WUTTUFKD.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/LANDSFIL.h"
#include "shared/WEEKDAYS.h"
#include "shared/WUTATLFA.h"

namespace vek::VEK00402 {

namespace {

// These numbers are places in the table of VEK00402_OpenFiles: YAF-KUND is 8th, NOX-HAMN 28th,
// MOF-TEXT 30th and SYS-SORT 32nd. They must change together with that table, as must the plain
// channel numbers in the reads below.
constexpr short kCustomerChannel = 8;
constexpr short kHarbourChannel = 28;
constexpr short kTextChannel = 30;
constexpr short kSortChannel = 32;

QString Company() { return Fit(LinkArea().companyCode, 3); }

QString WithoutBlanks(const QString& text) { return QString(text).remove(' '); }

// Compares the number and not the text, so "0" and "000" both count as zero.
bool IsZero(const QString& value) { return NumericValue(value) == 0; }

}  // namespace

void MASTER::EndRun(bool failed) {
  deliveryprint::EndRun(run, failed, printName, specNumber, QemLshd().deliveryDate, kSortChannel);
}

void MASTER::VEK00402_PrintDeliveryDocument(short& result) {
  // Failure is the starting value; only the closing step below sets 0, so every earlier return
  // reports a document that was not printed.
  result = 1;
  if (documentType != "F" && documentType != "S") return;
  run = PrintRunState();
  LblVisas->clear();
  LblPrint->clear();
  Printing().pageCounter = 0;
  Printing().documentPage = 0;
  const QString company = Company();
  const bool note = documentType == "F";

  // The head, locked until the end steps; [AvBryt] in the lock wait prints nothing.
  const QString headKey = company + "S" + Fit(specNumber, 6) + (note ? Fit(noteNumber, 2) : QString());
  // A note head is read on channel 2 with the note number in its key, a specification head on
  // channel 3 without it. Nothing is held yet if this fails, so a plain return is enough.
  short read = 1;
  BTRSUBIO_Read(headKey, note ? 2 : 3, 2, 1, read);
  if (read > 0) return;
  // The lock is noted in the run as soon as it is held, because the end steps are given only the
  // run and must find there what to release.
  run.lockedChannel = note ? 2 : 3;
  run.lockedKey = headKey;
  LblVisas->setText(headKey);
  if (note) {
    QEM_FSHD_Unpack();
    // A note gets its own packing file if its head asks for the export and either no separate
    // specification is printed (N) or the note number is not 00. Its name joins company,
    // specification and note, such as 123456-01 after the company code.
    if (QemFshd().packingExport == "J" && (SysFrtg().specificationPrint == "N" || noteNumber != "00") &&
        !deliveryprint::OpenPackingFile(run, company + "-" + Fit(specNumber, 6) + "-" + Fit(noteNumber, 2)))
      return EndRun(true);
    BTRSUBIO_Read(company + "S" + Fit(specNumber, 6), 3, 0, 1, read);
    if (read > 0) return deliveryprint::EndEarly(run);
    QEM_LSHD_Unpack();
  } else {
    QEM_LSHD_Unpack();
    if (QemLshd().packingExport == "J" && !deliveryprint::OpenPackingFile(run, company + "-" + Fit(specNumber, 6)))
      return EndRun(true);
  }

  // Sort file and the specification's contract link; an early end lets the head go.
  VEK00402_FillSortRecords(read);
  if (read == 0) QEMXLSKA_WriteSpecContractLink(29, read);
  if (read != 0) return deliveryprint::EndEarly(run);

  // From here on every exit goes through this step, so the run is ended and the caller's result
  // set together.
  auto closing = [&](bool failed) {
    EndRun(failed);
    result = failed ? 1 : 0;
  };
  // Contract head, call-off head, customer and texts: without them nothing is printed.
  const DeliverySpecHeadRecord& spec = QemLshd();
  BTRSUBIO_Read(company + "K" + Fit(spec.contractNumber, 6), 6, 0, 1, read);
  if (read > 0) return closing(true);
  QEM_KTHD_Unpack();
  QEMTKTHD_NormaliseContractHead();
  if (QemKthd().callOffFlag == "J") {
    BTRSUBIO_Read(company + "A" + Fit(spec.contractNumber, 6) + Fit(spec.callOffNumber, 3), 7, 0, 1, read);
    if (read > 0) return closing(true);
    QEM_ARHD_Unpack();
    QEMTARHD_NormaliseCallOffHead();
  }
  // Working copies go to the reader, so the customer in the specification head stays as it was
  // read whatever the call does with its arguments.
  QString country = spec.customerCountry, group = spec.customerGroup, identity = spec.customerIdentity;
  YAFLKIXP_ReadCustomerAndExtra(kCustomerChannel, 34, country, group, identity, read);
  if (read > 0 || deliveryprint::Aborted(run)) return closing(true);
  run.languageText = Fit(YafKund().languageCode, 1);
  // A stored "3" gives language 3; a blank or a letter gives 0. Fit guarantees the one character
  // that at(0) needs. A digit above the highest known language is reported and ends the print.
  languageCode = run.languageText.at(0).isDigit() ? short(run.languageText.at(0).digitValue()) : short(0);
  if (languageCode > Languages().highestCode) {
    LANDSFIL_ReportBadLanguageCode(WithoutBlanks(spec.customerCountry + spec.customerGroup + spec.customerIdentity),
                                   "YAF", "KUND", run.languageText);
    return closing(true);
  }
  DocumentHead().deliveryDate = spec.deliveryDate;
  READIBAN_ReadIban(27, QemKthd().currencyCode, read);
  // This key uses the language code as stored, not the number made from it. If no record is found
  // the texts are cleared, so those of an earlier document cannot appear on this one.
  BTRSUBIO_Read(company + run.languageText + "S", 22, 0, 0, read);
  if (read == 0)
    QEM_TEXT_Unpack();
  else
    QEM_TEXT_Clear();
  // A code that is no digit prints in language 0, its marking texts included.
  QEMLDATA_ReadMarkingTexts(23, QString::number(languageCode), read);
  if (read != 0 || deliveryprint::Aborted(run)) return closing(true);
  // The header has to be in the packing file before the copies start, since the first print adds
  // its line items behind it.
  if (run.xmlOpen == 1) {
    QEMQAREX_WriteHeader(kHarbourChannel, documentType, read);
    if (read != 0) return closing(true);
  }

  bool failed = false;
  PrintCopies(failed);
  closing(failed);
}

void MASTER::PrintCopies(bool& failed) {
  // The entry counts extra copies beside the first print: 2 gives the runs 0, 1 and 2, three
  // prints in all, and 0 still prints once.
  const int copies = int(Val(TxtKant->text()));
  const QString& contractReference = QemKthd().buyerReference;
  short st = 0;
  for (run.copyNumber = 0;; ++run.copyNumber) {
    // A blank reference takes the contract's, in the printed head and (at the marks) on file.
    if (documentType == "F") {
      QString& reference = QemFshd().reference15;
      if (IsBlank(reference) && !IsBlank(contractReference)) reference = contractReference;
    } else {
      QString& reference = QemLshd().reference15;
      if (IsBlank(reference) && !IsBlank(contractReference)) reference = contractReference;
    }
    if (deliveryprint::Aborted(run)) return void(failed = true);
    Printing().documentPage = 0;
    QEMUSFSH_PrintDocumentHead(kCustomerChannel, kHarbourChannel, kTextChannel, orientation, documentType,
                               languageCode, run.copyNumber, st);
    if (st == 1) return void(failed = true);
    // The counters start again for each copy. Carried over, they would double the totals of the
    // second print.
    VEK00402_ClearPrintTotals();
    QEMUSFSP_ClearTotals(run.groupCounter);
    run.lineNumber = 0;
    run.printedPackages = 0;
    PrintLines().repeatHeading = 0;

    // The walk starts at the sort prefix and ends at the first key without it, so only this run's
    // sort records are printed. Each key found becomes the starting point for the next read.
    QString key;
    BORTSORT_StartKey(key);
    const QString prefix = BORTSORT_SortPrefix();
    for (;;) {
      if (deliveryprint::Aborted(run)) return void(failed = true);
      short found = 1;
      BTRSUBIO_ReadNext(key, kSortChannel, 1, found);
      if (found != 0 || !CallBlock().key.startsWith(prefix)) break;
      key = CallBlock().key;
      SYS_SORT_Unpack();
      // False has two meanings: with failed set the whole print ends, without it only the package
      // walk does, and totals and article lines still follow.
      if (!PrintPackage(failed)) {
        if (failed) return;
        break;
      }
    }
    if (deliveryprint::Aborted(run)) return void(failed = true);
    // The packing file holds every package once: its line items come from the first print.
    if (run.copyNumber == 0 && run.xmlOpen == 1) run.xmlComplete = true;
    // A group of a single line gets no totals, as they would only repeat that line.
    if (run.groupLines > 1) {
      QEMUSFSP_PrintGroupTotals(orientation, run.groupCounter, st);
      if (st == 1) return void(failed = true);
    }
    QEMUSFSP_ClearTotals(run.groupCounter);
    run.groupLines = 0;

    const bool articlesDone = deliveryprint::PrintArticleLines(
        run, Company() + "S" + Fit(specNumber, 6) + Fit(noteNumber, 2), orientation, [this] {
          // The article's two flags must be in the line before the amounts are computed from it. A
          // line whose amounts cannot be computed is not counted in the group.
          DeliverySpecArticleRecord& line = QemLsap();
          line.articleCode354 = DuqAtkl().quantityFlag;
          line.articleCode355 = DuqAtkl().runningMetreFlag;
          short amounts = 0;
          QEMSPTLS_ComputeArticleAmounts(amounts);
          if (amounts != 0) return false;
          ++run.groupLines;
          return true;
        });
    if (!articlesDone) return void(failed = true);

    // Only the first print collects the marks; further copies would queue the same heads again.
    // The week comes first because the marks store it.
    if (run.copyNumber == 0) {
      WEEKDAYS_WeekOfDate(QemLshd().deliveryDate, run.week, st);
      VEK00402_MarkDocumentPrinted(documentType, st);
      if (st != 0) return void(failed = true);
    }
    if (run.printedPackages > 0) {
      int weight = 0;
      QEMUSFSP_PrintSummary(orientation, run.pieceTotal, 0, weight, run.weightTotal, run.packageCount, st);
      if (st == 1) return void(failed = true);
    }
    if (copies <= run.copyNumber) return;
    // With no previous product the first package of the next copy opens a group and reads its
    // texts, even if the last copy ended with the same product.
    run.previousProduct.clear();
  }
}

// Works on the line in QemLspd in memory and writes nothing back. The caller must have unpacked
// the line first, since the contract and call-off numbers of the key come from it.
bool MASTER::TakeContractData() {
  const QString company = Company();
  DeliverySpecPositionRecord& p = QemLspd();
  short st = 1;
  // Any flag but N takes the values from the call-off position, whose key adds call-off number and
  // position to those of the contract. With N the contract position supplies them.
  if (QemKthd().callOffFlag != "N") {
    BTRSUBIO_Read(company + "A" + Fit(p.contractNumber, 6) + Fit(p.contractPosition, 3) + Fit(p.calloffNumber, 3) +
                      Fit(p.calloffPosition, 3),
                  14, 0, 1, st);
    if (st != 0) return false;
    QEM_ARPD_Unpack();
    QEMTARPD_NormaliseCallOffPosition();
    CallOffPositionRecord& c = QemArpd();
    // A measure that was left at zero takes the nominal one: nominal thickness 50 with actual 0
    // gives actual 50. Measures that were entered stay.
    if (IsZero(c.actualThickness)) c.actualThickness = c.nominalThickness;
    if (IsZero(c.dimensionThickness)) c.dimensionThickness = c.nominalThickness;
    if (IsZero(c.actualWidth)) c.actualWidth = c.nominalWidth;
    if (IsZero(c.dimensionWidth)) c.dimensionWidth = c.nominalWidth;
    p.code82 = c.quantityUnit;
    p.length = c.fixedLength;
    p.unit = c.priceUnit;
    p.unitNumber = c.priceUnitCode;
    // Only a call-off has these two references; they are also the values that the sort fill puts
    // in front of the product.
    p.calloffValue100 = c.reference339;
    p.calloffValue106 = c.reference345;
    run.positionText = TrimRightBlanks(c.executionName);
    run.positionCode = TrimRightBlanks(c.text452);
    return true;
  }
  BTRSUBIO_Read(company + "K" + Fit(p.contractNumber, 6) + Fit(p.contractPosition, 3), 13, 0, 1, st);
  if (st != 0) return false;
  QEM_KTPD_Unpack();
  QEMTKTPD_NormaliseContractPosition();
  ContractPositionRecord& k = QemKtpd();
  if (IsZero(k.actualThickness)) k.actualThickness = k.nominalThickness;
  if (IsZero(k.dimensionThickness)) k.dimensionThickness = k.nominalThickness;
  if (IsZero(k.actualWidth)) k.actualWidth = k.nominalWidth;
  if (IsZero(k.dimensionWidth)) k.dimensionWidth = k.nominalWidth;
  p.code82 = k.quantityUnit;
  p.length = k.fixedLength;
  p.unit = k.priceUnit;
  p.unitNumber = k.priceUnitCode;
  run.positionText = TrimRightBlanks(k.executionName);
  run.positionCode = TrimRightBlanks(k.text447);
  return true;
}

bool MASTER::PrintPackage(bool& failed) {
  // Counts the sort records walked, including those left out below, so it can run ahead of the
  // number of printed packages.
  LblPrint->setText(QString::number(++run.lineNumber));
  short st = 0;
  // The sort record holds the index key padded to 60 places; the key itself is the first 43.
  const QString indexKey = Fit(SysSort().recordKey, 60).left(43);
  BTRSUBIO_Read(indexKey, 4, 0, 1, st);
  // The assignment yields true and the negation false, so this one statement sets failed and ends
  // the walk.
  if (st > 0) return !(failed = true);
  QEM_LSPI_Unpack();
  // A package of another note ends the walk without an error, because failed stays as it was.
  if (documentType == "F" && QemLspi().noteNumber != QemFshd().noteNumber) return false;
  const QString positionKey = deliveryprint::PositionKeyOfIndex();
  BTRSUBIO_Read(positionKey, 5, 1, 1, st);
  if (st > 0) {
    BTRSUBIO_Delete(indexKey, 4, 1, st);
    return true;
  }
  QEM_LSPD_Unpack();
  // A package without its contract or call-off position is left out and the walk goes on. This
  // comes before the group handling, so such a package does not change the previous product.
  if (!TakeContractData()) return true;

  // A new product, or the same product of another call-off sort part, starts a group.
  const QString product = Fit(SysSort().orderingText, 25);
  PrintLineState& lines = PrintLines();
  if (product != run.previousProduct) {
    lines.newGroup = 1;
    run.previousProduct = product;
    // The texts are read once per product and kept in the run for its other packages. Each read
    // needs the one before it to succeed, and one failure leaves the package out.
    VEK00402_ReadQualityName(st);
    if (st == 0) VEK00402_ReadMoistureText(st);
    if (st == 0) VEK00402_ReadSpeciesName(st);
    if (st == 0) VEK00402_ReadExecutionAndDimension(st);
    if (st != 0) {
      // The next package of the product reads its texts again.
      run.previousProduct.clear();
      return true;
    }
  } else if (Fit(SysSort().groupText, 15).left(12) != run.callOffSortPart) {
    lines.newGroup = 1;
  } else {
    // Inside a running group the product heading is printed again only on request through
    // repeatHeading.
    if (lines.repeatHeading == 1) {
      QEMUSFSP_PrintProductHeading(orientation, languageCode, st);
      if (st == 1) return !(failed = true);
    }
    lines.newGroup = 0;
  }

  // Copied after TakeContractData, so it already carries the units and length of the contract. The
  // later calls cannot alter it through the shared record.
  const DeliverySpecPositionRecord pos = QemLspd();
  const QString store = pos.storeCode;
  deliveryprint::PackageFigures package;
  const deliveryprint::PackageTaken taken = deliveryprint::TakePackageOfPosition(pos, positionKey, 0, package);
  if (taken == deliveryprint::PackageTaken::kSkipped) return true;
  if (taken == deliveryprint::PackageTaken::kFailed) return !(failed = true);
  const QString& fixedLength = package.fixedLength;
  const QString& marking = package.marking;
  run.packageWeight = package.weight;
  // Whole kilograms, a half to the even one.
  run.weightTotal += int(std::nearbyint(run.packageWeight * package.ratio));
  run.pieceTotal += int(NumericValue(package.pieces));
  QString single, second, third;
  WUTATLFA_SingleLength(single);
  WUTATLFA_HasSecondColumnCounts(second);
  WUTATLFA_HasThirdColumnCounts(third);

  // A copy, so that no change made to it while printing reaches run.speciesName, which the next
  // package of the same product uses again. The packing file below gets this same copy.
  QString species = run.speciesName;
  QEMUSFSP_SetProductTexts(species, run.qualityName, run.positionText, run.positionCode, run.moistureText, st);
  if (st == 1) return !(failed = true);
  QEMUSFSP_PrintPackageLine(marking, fixedLength, second, third, orientation, languageCode, run.groupCounter,
                            run.groupLines, st);
  if (st == 1) return !(failed = true);
  // The counters move only after the line has been printed, so skipped packages enter neither the
  // package count nor the marks.
  ++run.packageCount;
  ++run.groupLines;
  ++run.printedPackages;
  ++run.groupCounter;
  if (run.xmlOpen == 1 && run.copyNumber == 0) {
    QEMQAREX_SetPackageStore(store);
    QEMQAREX_WriteLineItem(species, run.qualityName, run.moisturePercent, st);
    if (st != 0) return !(failed = true);
  }
  // Set only after a printed package, so the next one is compared with the last line that is
  // really on the paper.
  run.callOffSortPart = Fit(SysSort().groupText, 15).left(12);
  return true;
}

void MASTER::VEK00402_FillSortRecords(short& result) {
  // Records left under this prefix by an earlier run must go first, or their packages would be
  // printed with this document.
  BORTSORT_DeleteSortRecords(kSortChannel, result);
  if (result == 1) return;
  const QString company = Company();
  const bool note = documentType == "F";
  // With the note number in the key only that note's packages match; without it the specification
  // takes in the packages of all its notes.
  const QString headKey = company + "S" + Fit(specNumber, 6) + (note ? Fit(noteNumber, 2) : QString());
  // Padded to the full 43 places, the head key sorts before the index records that belong to it,
  // so the first ReadNext lands on the first of them.
  QString key = Fit(headKey, 43);
  const QString prefix = BORTSORT_SortPrefix();
  int sequence = 0;
  result = 0;
  for (;;) {
    short st = 1;
    BTRSUBIO_ReadNext(key, 4, 1, st);
    // The regular end. The result is 0 here, also when there was no package at all.
    if (st != 0 || !CallBlock().key.startsWith(headKey)) return;
    key = CallBlock().key;
    // Set to failed for the length of one round, so every bare return below reports an error. Only
    // a dropped orphan and a finished sort record set it back to 0.
    result = 1;
    BTRSUBIO_Read(key, 4, 1, 1, st);
    if (st != 0) return;
    QEM_LSPI_Unpack();
    BTRSUBIO_Read(deliveryprint::PositionKeyOfIndex(), 5, 1, 1, st);
    if (st != 0) {
      // An index record without its position is an orphan.
      BTRSUBIO_Delete(key, 4, 1, st);
      result = 0;
      continue;
    }
    QEM_LSPD_Unpack();
    DeliverySpecIndexRecord& index = QemLspi();
    const DeliverySpecPositionRecord& p = QemLspd();
    index.length = p.length;
    index.lengthSlot = p.lengthSlot;
    if (p.contractKind == "K") {
      BTRSUBIO_Read(company + "K" + Fit(p.contractNumber, 6) + Fit(p.contractPosition, 3), 13, 0, 1, st);
      if (st != 0) return;
      QEM_KTPD_Unpack();
      QEMTKTPD_NormaliseContractPosition();
      // Six blanks each keep the call-off part at 12 places. All contract packages share this
      // part, so product alone orders them.
      index.sumValue108 = QString(6, QChar(' '));
      index.sumValue114 = QString(6, QChar(' '));
    } else if (p.contractKind == "A") {
      BTRSUBIO_Read(company + "A" + Fit(p.contractNumber, 6) + Fit(p.contractPosition, 3) + Fit(p.calloffNumber, 3) +
                        Fit(p.calloffPosition, 3),
                    14, 0, 1, st);
      if (st != 0) return;
      QEM_ARPD_Unpack();
      QEMTARPD_NormaliseCallOffPosition();
      // The index record again with its lock; what this fill set on it stays in memory.
      BTRSUBIO_Read(key, 4, 1, 1, st);
      if (st != 0) return;
      index.sumValue108 = QemArpd().reference339;
      index.sumValue114 = QemArpd().reference345;
    } else {
      // A line that is neither contract (K) nor call-off (A) has no position to take values from
      // and ends the fill as failed.
      return;
    }
    QEM_LSPI_Pack();
    BTRSUBIO_Write(key, 4, 2, 1, st);
    if (st != 0) return;

    // The seventh package gets "00007". As the last part of the key the counter keeps two packages
    // of the same product apart and in index order.
    const QString counter = QString::number(++sequence).rightJustified(5, '0');
    const QString callOffPart = Fit(index.sumValue108, 6) + Fit(index.sumValue114, 6);
    const QString product = deliveryprint::ProductOfIndex();
    LblPrint->setText(QString::number(sequence));
    SYS_SORT_Clear();
    PrintSortRecord& r = SysSort();
    // Call-off part before product gives the order of the print. The first 15 places are split
    // again below into company (3), user (4) and program (8), and the remaining 65 go into the
    // sort key field.
    const QString sortKey = Fit(prefix + callOffPart + product + counter, 80);
    r.companyCode = sortKey.mid(0, 3);
    r.userSignature = sortKey.mid(3, 4);
    r.programName = sortKey.mid(7, 8);
    r.sortKey = sortKey.mid(15);
    // The way back to the package: PrintPackage reads the index again with the first 43 places of
    // this field.
    r.recordKey = Fit(key, 60);
    r.sequence = counter;
    // Only 12 of the 15 places are filled, which is why PrintPackage compares just the first 12.
    r.groupText = Fit(callOffPart, 15);
    r.orderingText = Fit(product, 25);
    SYS_SORT_Pack();
    BTRSUBIO_Write(sortKey, kSortChannel, 1, 1, st);
    if (st != 0) return;
    result = 0;
  }
}

// Writes no head itself. It sets the marks on the records in memory and queues one entry per head
// in run.printedMarks, with channel, key and a function that restores and packs the marked head.
void MASTER::VEK00402_MarkDocumentPrinted(const QString& type, short& result) {
  const QString count = deliveryprint::PrintedCountText(run.printedPackages);
  const QString& contractReference = QemKthd().buyerReference;
  // A copy and not a reference: the specification head may be read afresh below, and note and
  // specification must carry the same date, the one the week was worked out from.
  const QString deliveryDate = QemLshd().deliveryDate;
  const QString today = Frame().dateDigits;
  result = 0;
  if (type == "F") {
    DeliveryNoteHeadRecord& h = QemFshd();
    h.printed = "J";
    h.deliveryWeek = run.week;
    h.deliveryDate = deliveryDate;
    h.count = count;
    h.printDate = today;
    if (IsBlank(h.reference15) && !IsBlank(contractReference)) h.reference15 = contractReference;
    // The function keeps its own copy of the marked head. Further copies may change the shared
    // record before it runs, and the marks would be lost without that copy.
    run.printedMarks.append({2, Channels()[2].lastReadKey, [h] {
                               QemFshd() = h;
                               QEM_FSHD_Pack();
                             }});
    if (SysFrtg().specificationPrint != "N") return;
    // Without a separate specification print the note marks its specification too: read
    // afresh under its lock, so what others changed in it meanwhile stays.
    const QString key = Company() + "S" + Fit(specNumber, 6);
    BTRSUBIO_Read(key, 3, 2, 0, result);
    if (result > 0) return;
    // The specification is a second locked head beside the note, so it gets its own place in the
    // run for the end steps.
    run.secondLockedChannel = 3;
    run.secondLockedKey = key;
    QEM_LSHD_Unpack();
  }
  DeliverySpecHeadRecord& h = QemLshd();
  h.printed = "J";
  // The specification takes over the customer's present export code, as read for this print.
  h.packingExport = YafKund().packingExport;
  h.deliveryWeek = run.week;
  h.deliveryDate = deliveryDate;
  h.pageCount = count;
  h.printDate = today;
  if (IsBlank(h.reference15) && !IsBlank(contractReference)) h.reference15 = contractReference;
  run.printedMarks.append({3, Channels()[3].lastReadKey, [h] {
                             QemLshd() = h;
                             QEM_LSHD_Pack();
                           }});
}

void MASTER::VEK00402_ReadQualityName(short& result) {
  deliveryprint::ReadQualityName(10, languageCode, run.qualityName, result);
}

void MASTER::VEK00402_ReadMoistureText(short& result) {
  deliveryprint::ReadMoistureText(12, run.moistureText, run.moisturePercent, result);
}

void MASTER::VEK00402_ReadSpeciesName(short& result) {
  deliveryprint::ReadSpeciesName(24, languageCode, run.speciesName, result);
}

// Needs the package line in QemLspd. A missing execution returns 1, and PrintPackage then leaves
// the package out.
void MASTER::VEK00402_ReadExecutionAndDimension(short& result) {
  const DeliverySpecPositionRecord& p = QemLspd();
  BTRSUBIO_Read(Company() + Fit(p.species, 1) + Fit(p.execution, 5), 11, 0, 1, result);
  if (result != 0) return void(result = 1);
  WUT_UFKD_Unpack();
  WUTTUFKD_NormaliseExecutionCode();
  // Store H looks up the dimension by actual thickness and width, the other stores by the nominal
  // ones.
  const bool planed = p.storeCode == "H";
  QString key = Company() + Fit(p.species, 1) + Fit(p.quality, 2) + Fit(p.execution, 5) +
                Fit(planed ? p.actualThickness : p.nominalThickness, 5) +
                Fit(planed ? p.actualWidth : p.nominalWidth, 5);
  WUTLDSNA_ReadDimension(18, key, 0);
  // A dimension without its own weight factor weighs by the execution's.
  if (IsZero(WutDsna().weightPerCubicMetre)) WutDsna().weightPerCubicMetre = WutUfkd().weightPerCubicMetre;
  // The dimension file is opened as optional, and its lookup does not decide the result: once the
  // execution is found, this step succeeds.
  result = 0;
}

// Clears what one copy adds up. The printed packages, the line number and the previous product are
// not among it; PrintCopies resets those itself.
void MASTER::VEK00402_ClearPrintTotals() {
  QEMUSFSP_ClearDocumentCounts();
  run.positionText.clear();
  run.positionCode.clear();
  run.weightTotal = 0;
  run.pieceTotal = 0;
  run.packageCount = 0;
  run.groupLines = 0;
  run.groupCounter = 0;
}

}  // namespace vek::VEK00402
