// The print run of the customer-delivery print: the head locked, the sort file built, every
// pass printed from it, quantities written back, the head stamped, everything released.
#include "documents/DeliveryPrintRun.h"
#include "documents/QAREXFIL.h"
#include "documents/QEMQAREX.h"
#include "documents/QEMUSFSH.h"
#include "documents/QEMUSFSP.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/OPENFILE.h"
#include "frame/PRINTSET.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "programs/VEK00401/MASTER.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/QEM/QEMLDATA.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEMXLSKA.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_TEXT.h"
#include "records/SYS/BORTSORT.h"
#include "records/SYS/READIBAN.h"
#include "records/SYS/SYS_SORT.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLDSNA.h"
#include "records/WUT/WUTLUFKD.h"
#include "records/WUT/WUTLVAKD.h"
#include "records/WUT/WUTTTSKD.h"
#include "records/WUT/WUTTUFKD.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_POHD.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/LANDSFIL.h"
#include "shared/MAILSEND.h"
#include "shared/READMAIL.h"
#include "shared/WEBMAILS.h"
#include "shared/WEEKDAYS.h"
#include "shared/WUTATLFA.h"

namespace vek::VEK00401 {

namespace {

constexpr short kCustomerChannel = 7;
constexpr short kHarbourChannel = 28;
constexpr short kTextChannel = 30;
constexpr short kSortChannel = 32;

// Company code at a fixed three characters; the record keys built here start with it, so a shorter
// code must not shift the fields behind it.
QString Company() { return Fit(LinkArea().companyCode, 3); }

QString U8(const char* text) { return QString::fromUtf8(text); }

QString WithoutBlanks(const QString& text) { return QString(text).remove(' '); }

}  // namespace

void MASTER::CloseRun(bool failed) {
  deliveryprint::EndRun(run, failed, printName, specNumber, QemLshd().deliveryDate, kSortChannel);
}

// result starts at 1 and becomes 0 only through closing(false) after all passes, so each earlier
// return reports a document that was not printed. The order matters: the head is locked first,
// then the packing file is opened, the sort file built, customer and texts read, and only then is
// anything printed.
void MASTER::VEK00401_PrintDeliveryDocument(short& result) {
  result = 1;
  if (documentType != "F" && documentType != "S") return;
  // Must come before the first lock: the locked channel and key, the stamps waiting to be written
  // and the packing file's flags all live in this state, and nothing of an earlier run may remain
  // in it.
  run = PrintRunState();
  LblVisas->clear();
  LblPrint->clear();
  Printing().pageCounter = 0;
  Printing().documentPage = 0;
  const FrameState& f = Frame();
  const QString company = Company();
  const bool note = documentType == "F";

  // 1. The head, locked for the whole run.
  const QString headKey = company + "S" + Fit(specNumber, 6) + (note ? Fit(noteNumber, 2) : QString());
  short read = 1;
  // Channel 2 holds the note heads and channel 3 the specification heads. The note key is the
  // specification key plus the two-digit note number: company ABC, specification 123456, note 01
  // gives ABCS12345601. If this read fails nothing is held yet, so a plain return is enough.
  BTRSUBIO_Read(headKey, note ? 2 : 3, 2, 1, read);
  if (read > 0) return;
  // Recorded as soon as the lock is held, because the ending routines receive only the run state
  // and find the head to release there.
  run.lockedChannel = note ? 2 : 3;
  run.lockedKey = headKey;
  LblVisas->setText(headKey);
  // The packing file is named from the checked numbers only.
  auto openPackingFile = [&](const QString& name) { return deliveryprint::OpenPackingFile(run, name); };
  if (note) {
    QEM_FSHD_Unpack();
    const DeliveryNoteHeadRecord& h = QemFshd();
    // Note 00 gets a packing file only when the specificationPrint setting is N; any other note
    // number gets one whenever its head asks for it. The file name joins company, specification
    // and note, as in ABC-123456-01.
    if (h.packingExport == "J" && (SysFrtg().specificationPrint == "N" || noteNumber != "00") &&
        !openPackingFile(company + "-" + Fit(specNumber, 6) + "-" + Fit(noteNumber, 2))) {
      CloseRun(true);
      return;
    }
    // A note needs the specification head as well: customer, production order and delivery date
    // are taken from QemLshd() for both document types.
    BTRSUBIO_Read(company + "S" + Fit(specNumber, 6), 3, 0, 1, read);
    if (read > 0) {
      deliveryprint::EndEarly(run);
      return;
    }
    QEM_LSHD_Unpack();
  } else {
    QEM_LSHD_Unpack();
    if (QemLshd().packingExport == "J" && !openPackingFile(company + "-" + Fit(specNumber, 6))) {
      CloseRun(true);
      return;
    }
  }

  // 2, 3. Sort file and the specification's contract link; an early end lets the head go.
  VEK00401_BuildPrintSortFile(read);
  // Runs only when the sort file was built; a failure in either step leaves read non-zero and ends
  // the run before anything is printed.
  if (read == 0) QEMXLSKA_WriteSpecContractLink(29, read);
  if (read != 0) {
    deliveryprint::EndEarly(run);
    return;
  }

  // 4 - 7. Order head, customer, texts.
  const DeliverySpecHeadRecord& spec = QemLshd();
  run.customerCountry = spec.customerCountry;
  run.customerGroup = spec.customerGroup;
  run.customerIdentity = spec.customerIdentity;
  // From here on each ending goes through this lambda, which closes the run and sets the caller's
  // result together, so the two cannot disagree.
  auto closing = [&](bool failed) {
    CloseRun(failed);
    result = failed ? 1 : 0;
  };
  if (spec.productionOrderDelivery == "J") {
    BTRSUBIO_Read(company + "P" + Fit(spec.productionOrderNumber, 6), 6, 0, 1, read);
    if (read > 0) return closing(true);
    WUT_POHD_Unpack();
  } else {
    // The order head is a shared record; without this an ordinary delivery could print order data
    // left by the document before it.
    WUT_POHD_Clear();
  }
  YAFLKIXP_ReadCustomerAndExtra(kCustomerChannel, 33, run.customerCountry, run.customerGroup, run.customerIdentity,
                                read);
  if (read > 0 || Aborted()) return closing(true);
  const CustomerRecord& customer = YafKund();
  const QString languageText = Fit(customer.languageCode, 1);
  // A first character that is not a digit becomes -1, which the range check below rejects: "3"
  // gives 3, a blank gives -1. The number must be valid before the texts are read, since those
  // keys use the same character.
  languageCode = languageText.at(0).isDigit() ? short(languageText.at(0).digitValue()) : short(-1);
  // A blocked customer only brings up a message with the blocking date; the document is still
  // printed.
  if (customer.status == "S")
    AUTOMORE_ShowMessage("Angiven KUND-identitet '" + WithoutBlanks(run.customerIdentity) + U8("' spärrad!") +
                             f.paragraphBreak + U8("SPÄRR-datum: ") + customer.blockDate,
                         2);
  if (languageCode < 0 || languageCode > Languages().highestCode) {
    LANDSFIL_ReportBadLanguageCode(WithoutBlanks(run.customerCountry + run.customerGroup + run.customerIdentity), "YAF",
                                   "KUND", languageText);
    return closing(true);
  }
  // The week calculation and the stamp on the heads take the date from DocumentHead(), not from
  // the specification record.
  DocumentHead().deliveryDate = spec.deliveryDate;
  READIBAN_ReadIban(27, customer.currencyCountry, read);
  BTRSUBIO_Read(company + languageText + "S", 22, 0, 0, read);
  // This text is optional, so a missing record just leaves it empty. The marking texts read next
  // are required and end the run when they fail.
  if (read == 0)
    QEM_TEXT_Unpack();
  else
    QEM_TEXT_Clear();
  QEMLDATA_ReadMarkingTexts(23, languageText, read);
  if (read != 0 || Aborted()) return closing(true);
  // The header has to be in the packing file before PrintPasses, whose first pass adds the line
  // items.
  if (run.xmlOpen == 1) {
    QEMQAREX_WriteHeader(kHarbourChannel, documentType, read);
    if (read != 0) return closing(true);
  }

  // 8. The first print and each copy.
  bool failed = false;
  PrintPasses(failed);
  closing(failed);
}

// Pass 0 is the first print and the count is tested at the bottom, so n copies give n + 1 passes:
// an entry of 2 prints passes 0, 1 and 2, and 0 still prints once. Only pass 0 writes packing
// lines and queues the stamps. The function returns with failed untouched when all passes are
// done.
void MASTER::PrintPasses(bool& failed) {
  const QString company = Company();
  const int copies = int(Val(TxtKant->text()));
  short st = 0;
  for (run.copyNumber = 0;; ++run.copyNumber) {
    if (documentType == "F") {
      DeliveryNoteHeadRecord& h = QemFshd();
      // A blank reference on the note is filled from the specification before the head is printed.
      // It is set in the shared record, so the copy taken for the stamp carries it too.
      if (IsBlank(h.reference15) && !IsBlank(QemLshd().reference15)) h.reference15 = QemLshd().reference15;
    }
    // Sets the output flag and leaves in one expression; the other failing exits of this function
    // have the same form.
    if (Aborted()) return void(failed = true);
    Printing().documentPage = 0;
    QEMUSFSH_PrintDocumentHead(kCustomerChannel, kHarbourChannel, kTextChannel, orientation, documentType,
                               languageCode, run.copyNumber, st);
    if (st == 1) return void(failed = true);
    // Each pass prints its own totals, so they start from zero again; otherwise a copy would show
    // the sums of the passes before it.
    VEK00401_ClearPassTotals();
    QEMUSFSP_ClearTotals(run.groupPackageCount);
    run.sortRecordCounter = 0;
    run.passPackageLines = 0;
    // An empty key differs from the 25-character group key, so the first package of each pass
    // opens a new group and reads its texts again, which ClearPassTotals has just emptied.
    run.previousGroupKey.clear();
    PrintLines().repeatHeading = 0;

    QString key;
    BORTSORT_StartKey(key);
    const QString prefix = BORTSORT_SortPrefix();
    for (;;) {
      if (Aborted()) return void(failed = true);
      short found = 1;
      BTRSUBIO_ReadNext(key, kSortChannel, 1, found);
      // The walk ends at the first key that lacks this run's sort prefix as well as on a failed
      // read, so sort records under other prefixes are not printed.
      if (found != 0 || !CallBlock().key.startsWith(prefix)) break;
      // The walk continues from this copy; PrintPackage makes reads of its own on other channels
      // in between.
      key = CallBlock().key;
      SYS_SORT_Unpack();
      LblPrint->setText(QString::number(++run.sortRecordCounter));
      if (!PrintPackage(failed)) return;
    }
    // Tested once more after the loop, so that a stop during the last package is not taken for a
    // finished pass and the packing file is not marked complete.
    if (Aborted()) return void(failed = true);
    if (run.copyNumber == 0 && run.xmlOpen == 1) run.xmlComplete = true;
    // A group of one line gets no total, as it would only repeat that line.
    if (run.groupLineCount > 1) {
      QEMUSFSP_PrintGroupTotals(orientation, run.groupPackageCount, st);
      if (st == 1) return void(failed = true);
    }
    QEMUSFSP_ClearTotals(run.groupPackageCount);
    run.groupLineCount = 0;

    // The price source of each article line follows its prices.
    const bool articlesDone = deliveryprint::PrintArticleLines(
        run, company + "S" + Fit(specNumber, 6) + Fit(noteNumber, 2), orientation, [] {
          DeliverySpecArticleRecord& l = QemLsap();
          // Either price being non-zero counts as priced. With prices 0 and 120, code N becomes E,
          // while E and U stay as they are; with both prices zero the code becomes N, even if it
          // was U.
          const bool priced = NumericValue(l.unitPrice) != 0 || NumericValue(l.unitPriceOwn) != 0;
          if (priced && l.priceEntryCode != "E" && l.priceEntryCode != "U") l.priceEntryCode = "E";
          if (!priced) l.priceEntryCode = "N";
          return true;
        });
    if (!articlesDone) return void(failed = true);

    if (run.copyNumber == 0) {
      QString week;
      // Needed before the stamp: VEK00401_MarkDocumentPrinted takes the week from WeekDays(), not
      // from the local variable.
      WEEKDAYS_WeekOfDate(DocumentHead().deliveryDate, week, st);
      // The run keeps its own type: copies of a note stay notes.
      QString stampType = documentType;
      VEK00401_MarkDocumentPrinted(stampType, st);
      if (st == 1) return void(failed = true);
    }
    if (run.passPackageLines > 0) {
      int weight = 0;
      QEMUSFSP_PrintSummary(orientation, run.piecesTotal, 0, weight, run.weightTotal, run.summaryPackageLines, st);
      if (st == 1) return void(failed = true);
    }
    if (copies <= run.copyNumber) return;
  }
}

// One sort record's package. False when the run must end (failed says whether it failed).
bool MASTER::PrintPackage(bool& failed) {
  const QString company = Company();
  const DeliverySpecHeadRecord& spec = QemLshd();
  const bool order = spec.productionOrderDelivery == "J";
  short st = 0;
  // BuildPrintSortFile stored the index key padded to 60 characters; its first 43 are the key on
  // channel 4.
  const QString indexKey = Fit(SysSort().recordKey, 60).left(43);
  BTRSUBIO_Read(indexKey, 4, 0, 1, st);
  // The assignment yields true and the negation turns it into the false that ends the run; the
  // other failing exits below use the same form.
  if (st > 0) return !(failed = true);
  QEM_LSPI_Unpack();
  DeliverySpecIndexRecord& index = QemLspi();
  // Blanks become zeros before the position key is asked for, so " 12" turns into "012".
  index.positionNumber.replace(' ', '0');
  const QString positionKey = deliveryprint::PositionKeyOfIndex();
  BTRSUBIO_Read(positionKey, 5, 1, 0, st);
  if (st > 0) {
    // The index record points to a position that is gone. It is read again, deleted if still
    // there, and the package is passed over.
    BTRSUBIO_Read(indexKey, 4, 0, 0, st);
    if (st == 0) BTRSUBIO_Delete(indexKey, 4, 1, st);
    return true;
  }
  run.position.Take(5);
  QEM_LSPD_Unpack();
  // A copy, not a reference: the shared record is unpacked again further down, while these values
  // are needed unchanged until then.
  const DeliverySpecPositionRecord pos = QemLspd();
  const QString store = pos.storeCode;
  QString sumDigit = Fit(pos.priceNumber, 1);
  // Anything but a digit counts as 0: "7A" gives 7, "A" gives 0. The digit closes the key of the
  // summary record read on channel 14.
  if (sumDigit < "0" || sumDigit > "9") sumDigit = "0";

  QString kind = "N";
  if (order) {
    BTRSUBIO_Read(Fit(pos.packageCompany, 3) + Fit(run.customerCountry, 2) + Fit(run.customerGroup, 3) +
                      Fit(run.customerIdentity, 15) + Fit(store, 1) + Fit(pos.packageSuffix, 4) +
                      Fit(pos.packageNumber, 6),
                  13, 1, 1, st);
    if (st > 0) return true;
    QEM_KIPN_Unpack();
    // In a production order delivery only packages of kind S are printed. From here kind is
    // therefore S for an order and N otherwise, and it goes into the summary key and the
    // position's mark.
    if (QemKipn().packageKind != "S") return true;
    kind = QemKipn().packageKind;
  }

  const QString groupKey = Fit(SysSort().orderingText, 25);
  PrintLineState& lines = PrintLines();
  // The sort key has the product right behind the prefix, so packages of one product arrive
  // together and comparing with the previous key is enough to find a new group. Texts are read
  // once per group and kept in run for its other packages.
  if (groupKey != run.previousGroupKey) {
    lines.newGroup = 1;
    run.previousGroupKey = groupKey;
    VEK00401_ReadQualityName(st);
    if (st == 0) VEK00401_ReadMoistureText(st);
    if (st == 0) VEK00401_ReadSpeciesName(st);
    if (st != 0) {
      // The next package of the group must read its codes again.
      run.previousGroupKey.clear();
      return true;
    }
    VEK00401_ReadExecutionAndDimension();
  } else {
    if (lines.repeatHeading == 1) {
      QEMUSFSP_PrintProductHeading(orientation, languageCode, st);
      if (st == 1) return !(failed = true);
    }
    lines.newGroup = 0;
  }

  deliveryprint::PackageFigures package;
  const deliveryprint::PackageTaken taken =
      deliveryprint::TakePackageOfPosition(pos, positionKey, 1, package, &run.position);
  if (taken == deliveryprint::PackageTaken::kSkipped) return true;
  if (taken == deliveryprint::PackageTaken::kFailed) return !(failed = true);
  const QString& fixedLength = package.fixedLength;
  const QString& marking = package.marking;
  // Each package's share is cut to a whole number before it is added: ratio 0.5 and weight 1235
  // add 617, so the total can lie slightly below the exact sum.
  run.weightTotal += int(package.ratio * package.weight);
  run.piecesTotal += int(NumericValue(package.pieces));
  QString single, second, third;
  WUTATLFA_SingleLength(single);
  WUTATLFA_HasSecondColumnCounts(second);
  WUTATLFA_HasThirdColumnCounts(third);

  QString sortPart;
  QEMNLSSP_BuildSortKey(sortPart);
  // The key has 38 characters: company 3, the letter S, specification 6, kind 1, sort part 26 and
  // price digit 1. Without a summary record the package gets no line.
  BTRSUBIO_Read(company + "S" + Fit(spec.specNumber, 6) + kind + Fit(sortPart, 26) + sumDigit, 14, 0, 1, st);
  if (st > 0) return true;
  QEM_LSSP_Unpack();
  // A local copy goes to the text routine, so any change made to it stays out of run.speciesText,
  // which the next package of the group uses. The packing line below takes this copy.
  QString species = run.speciesText;
  QEMUSFSP_SetProductTexts(species, run.qualityText, run.executionText, run.variantText, run.moistureText, st);
  if (st == 1) return !(failed = true);
  QEMUSFSP_PrintPackageLine(marking, fixedLength, second, third, orientation, languageCode, run.groupPackageCount,
                            run.groupLineCount, st);
  if (st == 1) return !(failed = true);
  // The four counters start equal but serve different ends: the pass count decides on the summary
  // and goes into the stamp, the two group counts belong to the group total, and the last is
  // handed to the summary.
  ++run.passPackageLines;
  ++run.groupPackageCount;
  ++run.groupLineCount;
  ++run.summaryPackageLines;

  if (order) {
    const QString kipnKey = Fit(pos.packageCompany, 3) + Fit(run.customerCountry, 2) + Fit(run.customerGroup, 3) +
                            Fit(run.customerIdentity, 15) + Fit(store, 1) + Fit(pos.packageSuffix, 4) +
                            Fit(pos.packageNumber, 6);
    // The package record is read again right before it is changed and written. A non-zero result
    // here or on the write moves on to the next package.
    BTRSUBIO_Read(kipnKey, 13, 1, 1, st);
    if (st != 0) return true;
    QEM_KIPN_Unpack();
    QemKipn().printed = "J";
    QEM_KIPN_Pack();
    BTRSUBIO_Write(kipnKey, 13, 2, 1, st);
    if (st != 0) return true;
    QEM_KIPN_Unpack();
  }
  // Still locked and as read when its figures were there already: nothing to read again.
  if (!run.position.Restore()) {
    BTRSUBIO_Read(positionKey, 5, 1, 1, st);
    if (st != 0) return true;
    run.position.Take(5);
  }
  // Unpacked afresh, so that only the mark below differs from the stored record and nothing set in
  // the shared fields during printing is written with it.
  QEM_LSPD_Unpack();
  QemLspd().productionOrderMark = order ? kind : "N";
  QEM_LSPD_Pack();
  run.position.Update(positionKey, 5, 1, st);
  if (st != 0) return true;
  // Only the first pass adds line items; copies would repeat each package in the file.
  if (run.xmlOpen == 1 && run.copyNumber == 0) {
    QEMQAREX_SetPackageStore(store);
    QEMQAREX_WriteLineItem(species, run.qualityText, run.moisturePercentText, st);
    if (st != 0) return !(failed = true);
  }
  return true;
}

// Removes the old sort records, then writes one for each index record of the document that still
// has its position. Leaving the key range is the normal end with result 0, also when there was no
// index record at all; a failed read or write of a record gives 1 and the caller ends the run.
void MASTER::VEK00401_BuildPrintSortFile(short& result) {
  BORTSORT_DeleteSortRecords(kSortChannel, result);
  if (result == 1) return;
  const bool note = documentType == "F";
  const QString headKey = Company() + "S" + Fit(specNumber, 6) + (note ? Fit(noteNumber, 2) : QString());
  // Padded to the index key's 43 characters, the head key lies before the document's first record.
  // A specification's key has no note number, so its range takes in the index records of all its
  // notes.
  QString key = Fit(headKey, 43);
  run.sortRecordCounter = 0;
  const QString prefix = BORTSORT_SortPrefix();
  result = 0;
  for (;;) {
    short st = 1;
    BTRSUBIO_ReadNext(key, 4, 1, st);
    if (st != 0 || !CallBlock().key.startsWith(headKey)) return;
    key = CallBlock().key;
    BTRSUBIO_Read(key, 4, 1, 1, st);
    if (st != 0) {
      result = 1;
      return;
    }
    QEM_LSPI_Unpack();
    BTRSUBIO_Read(deliveryprint::PositionKeyOfIndex(), 5, 1, 0, st);
    if (st != 0) {
      // An index record without its position is an orphan.
      BTRSUBIO_Delete(key, 4, 1, st);
      // key still holds the deleted record's value, so the next read simply carries on behind it.
      continue;
    }
    QEM_LSPD_Unpack();
    const QString product = deliveryprint::ProductOfIndex();
    ++run.sortRecordCounter;
    LblPrint->setText(QString::number(run.sortRecordCounter));
    // The zeros keep text order equal to number order: 00009 sorts before 00010, whereas 10 would
    // sort before 9. The counter also makes the keys of packages with the same product distinct
    // and leaves them in index order.
    const QString counter = QString::number(run.sortRecordCounter).rightJustified(5, '0');
    SYS_SORT_Clear();
    PrintSortRecord& r = SysSort();
    r.recordKey = Fit(key, 60);
    r.sequence = counter;
    // PrintPackage compares this field to detect a new group, so it must hold the same product
    // that orders the key.
    r.orderingText = Fit(product, 25);
    const QString sortKey = Fit(prefix + product + counter, 80);
    // The 80-character key is split over the record's fields as 3 + 4 + 8 = 15 characters and the
    // remaining 65. The widths must stay in step with the prefix, or the packed record would not
    // match the key it is written under.
    r.companyCode = sortKey.mid(0, 3);
    r.userSignature = sortKey.mid(3, 4);
    r.programName = sortKey.mid(7, 8);
    r.sortKey = sortKey.mid(15);
    SYS_SORT_Pack();
    BTRSUBIO_Write(sortKey, kSortChannel, 1, 1, st);
    if (st != 0) {
      result = 1;
      return;
    }
  }
}

void MASTER::VEK00401_ReadQualityName(short& result) {
  deliveryprint::ReadQualityName(9, languageCode, run.qualityText, result);
}

// Fills two texts in one read, the printed one and the percentage for the packing file, and unlike
// quality and species takes no language code.
void MASTER::VEK00401_ReadMoistureText(short& result) {
  deliveryprint::ReadMoistureText(12, run.moistureText, run.moisturePercentText, result);
}

void MASTER::VEK00401_ReadSpeciesName(short& result) {
  deliveryprint::ReadSpeciesName(24, languageCode, run.speciesText, result);
}

// Works on the position record PrintPackage has just unpacked. The execution must be read first:
// the variant flag and the fallback weight both come from its record.
void MASTER::VEK00401_ReadExecutionAndDimension() {
  const DeliverySpecPositionRecord& p = QemLspd();
  QString species = p.species;
  QString execution = p.execution;
  QString name;
  short language = languageCode;
  WUTLUFKD_ReadExecutionName(10, species, execution, name, language);
  run.executionText = TrimRightBlanks(name);
  WUTTUFKD_NormaliseExecutionCode();
  // Emptied first, so that a product without variants does not show the variant of the group
  // before.
  run.variantText.clear();
  if (WutUfkd().variantFlag == "J") {
    // The variant is the last two characters of the execution code: ABC12 gives 12.
    QString variant = execution.right(2);
    QString variantName;
    short language0 = 0;
    WUTLVAKD_ReadVariantName(11, variant, variantName, language0);
    run.variantText = TrimRightBlanks(variantName);
  }
  QString key = Company() + Fit(p.species, 1) + Fit(p.quality, 2) + Fit(p.execution, 5) + Fit(p.nominalThickness, 5) +
                Fit(p.nominalWidth, 5);
  WUTLDSNA_ReadDimension(18, key, 0);
  // A dimension without a weight of its own takes the weight of the execution.
  if (NumericValue(WutDsna().weightPerCubicMetre) == 0) WutDsna().weightPerCubicMetre = WutUfkd().weightPerCubicMetre;
}

void MASTER::VEK00401_ClearPassTotals() {
  QEMUSFSP_ClearDocumentCounts();
  run.groupPackageCount = 0;
  run.groupLineCount = 0;
  run.summaryPackageLines = 0;
  run.piecesTotal = 0;
  run.weightTotal = 0;
  run.speciesText.clear();
  run.qualityText.clear();
  run.moistureText.clear();
  run.executionText.clear();
  run.variantText.clear();
}

// Writes no head itself. It sets the fields in the shared records and queues a step in
// run.printedMarks for each head to stamp. F with specificationPrint N stamps both heads, F
// otherwise only the note, and S only the specification. The count is the number of package lines
// in the first pass.
void MASTER::VEK00401_MarkDocumentPrinted(QString& type, short& result) {
  const int lines = run.passPackageLines;
  const QString count = deliveryprint::PrintedCountText(lines);
  const QString week = WeekDays().yearWithWeek.right(2);
  const QString& date = DocumentHead().deliveryDate;
  const QString qarex = YafKund().packingExport;
  const FrameState& f = Frame();
  result = 0;
  if (type == "F") {
    DeliveryNoteHeadRecord& h = QemFshd();
    h.printed = "J";
    h.packingExport = qarex;
    h.deliveryWeek = week;
    h.deliveryDate = date;
    h.count = count;
    h.printDate = f.dateDigits;
    // h is a reference, but capturing it by value copies the whole record. The queued step puts
    // that copy back before packing, so later passes cannot alter what is stamped.
    run.printedMarks.append({2, Channels()[2].lastReadKey, [h] {
                               QemFshd() = h;
                               QEM_FSHD_Pack();
                             }});
  }
  if (SysFrtg().specificationPrint == "N" && type == "F") {
    // Changes the caller's variable too, which is why PrintPasses hands over a copy of the type.
    type = "S";
    const QString key = Company() + "S" + Fit(specNumber, 6);
    BTRSUBIO_Read(key, 3, 2, 0, result);
    if (result > 0) return;
    // Held until the run's end, with the note head.
    run.secondLockedChannel = 3;
    run.secondLockedKey = key;
    QEM_LSHD_Unpack();
  }
  if (type != "S") return;
  DeliverySpecHeadRecord& h = QemLshd();
  h.printed = "J";
  h.packingExport = qarex;
  h.deliveryWeek = week;
  h.deliveryDate = date;
  // Despite its name the field receives the package line count, the same text the note head gets
  // in count.
  h.pageCount = count;
  h.printDate = f.dateDigits;
  run.printedMarks.append({3, Channels()[3].lastReadKey, [h] {
                             QemLshd() = h;
                             QEM_LSHD_Pack();
                           }});
}

}  // namespace vek::VEK00401
