/*
 * Carries the shared steps of a delivery print run, from the packing file's opening to the end of
 * the document. The run's locks, open file and pending printed marks are kept in DeliveryRunState,
 * while record contents pass through shared records such as QemLspi(), QemLspd() and QemLsap(), so
 * a caller must have the right record loaded before it asks for a key, name or weight. Article
 * lines and packages are read, completed, written back and handed on for printing or counting. A
 * run finishes through EndEarly when no document was begun, otherwise through EndRun, which
 * submits the pages before it writes any mark.
 */
#include "documents/DeliveryPrintRun.h"

#include <utility>

#include "documents/QAREXFIL.h"
#include "documents/QEMUSFSP.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/OPENFILE.h"
#include "frame/PRINTSET.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/SYS/BORTSORT.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTTTSKD.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/MAILSEND.h"
#include "shared/QEMKPLSN.h"
#include "shared/READMAIL.h"
#include "shared/WUTATLFA.h"
#include "shared/WUTTEHAT.h"
#include "shared/WEBMAILS.h"

namespace vek::deliveryprint {

namespace {

QString Company() { return Fit(LinkArea().companyCode, 3); }

QString WithoutBlanks(const QString& text) { return QString(text).remove(' '); }

}  // namespace

bool Aborted(const DeliveryRunState&) { return PRINTSET_Aborted() || Frame().abortFlag == 1; }

// Channel 0 means no head is held. Both channels are set to 0 afterwards, so a second call, as
// when EndEarly follows an earlier release, unlocks no head twice.
void ReleaseLocks(DeliveryRunState& run) {
  short result = 0;
  if (run.lockedChannel > 0) BTRSUBIO_Unlock(run.lockedKey, run.lockedChannel, result);
  if (run.secondLockedChannel > 0) BTRSUBIO_Unlock(run.secondLockedKey, run.secondLockedChannel, result);
  run.position.Release();
  run.lockedChannel = 0;
  run.secondLockedChannel = 0;
}

void EndEarly(DeliveryRunState& run) {
  ReleaseLocks(run);
  if (run.xmlOpen == 1) QAREXFIL_Discard(1);
  run.xmlOpen = 0;
}

bool OpenPackingFile(DeliveryRunState& run, const QString& name) {
  short opened = 1;
  // The result starts as 1, so the file counts as open only when the call reports 0; EndEarly and
  // EndRun then never discard a file that this run did not open.
  QAREXFIL_OpenFile(1, name, opened);
  if (opened == 0) run.xmlOpen = 1;
  return opened == 0;
}

bool WritePrintedMarks(DeliveryRunState& run) {
  // The list is emptied before the first write, so a failure midway cannot lead to the same marks
  // being written again. Marks before the failing one stay written, those after it do not.
  const QList<DeliveryRunState::PrintedMark> marks = std::exchange(run.printedMarks, {});
  for (const DeliveryRunState::PrintedMark& mark : marks) {
    short result = 1;
    BTRSUBIO_Read(mark.key, mark.channel, 1, 1, result);
    if (result != 0) return false;
    mark.pack();
    BTRSUBIO_Write(mark.key, mark.channel, 2, 1, result);
    if (result != 0) return false;
  }
  return true;
}

// The order matters: submit, write marks, release the heads, finish the XML file, end the
// document, then mail. The marks need the heads' locks, and the XML file is kept only if all the
// earlier steps went well.
void EndRun(DeliveryRunState& run, bool failed, const QString& printName, const QString& specNumber,
            const QString& deliveryDate, short sortChannel) {
  // Both values are taken before the flag is cleared for the mark writes; the saved flag is put
  // back before the document is ended.
  const bool aborted = Aborted(run);
  const short abortFlag = Frame().abortFlag;
  // A run ended by a failed step or write is not done: its end says so.
  if (failed || aborted) Printing().stopped = 1;
  // Printed only once the printer has the document; a refusal is reported by the end.
  short submitted = 0;
  PRINTSET_SubmitDocument(submitted);
  if (submitted != 0) {
    failed = true;
  } else if (!run.printedMarks.isEmpty()) {
    // Marks made before an [AvBryt] on a later copy stand, as the pages did go out.
    Frame().abortFlag = 0;
    if (!WritePrintedMarks(run)) {
      failed = true;
      Printing().stopped = 1;
    }
  }
  run.printedMarks.clear();
  // Every head the run locked is let go, whatever ended it.
  ReleaseLocks(run);
  short result = 0;
  // The XML file is whole under its name before the print is reported done. Only a file
  // with its header and every package of the document is ended; a partial one is not left
  // for the platform.
  bool xmlWritten = false;
  if (run.xmlOpen == 1) {
    run.xmlOpen = 0;
    // A refused document or an unwritten mark has set failed by now, so either one also costs the
    // run its XML file, even if the file got all its lines.
    const bool complete = run.xmlComplete && !aborted && !failed;
    short written = 1;
    if (complete) QAREXFIL_WriteEnd(1, written);
    if (complete && written == 0) {
      xmlWritten = OPENFILE_Commit(1);
      if (!xmlWritten) OPENFILE_ReportWriteError(QarexFile().path, "QAREXFIL", written);
    }
    // Covers an incomplete file, a failed end and a failed commit alike.
    if (!xmlWritten) QAREXFIL_Discard(1);
  }
  Frame().abortFlag = abortFlag;
  PRINTSET_EndDocument(printName, result);
  if (xmlWritten) {
    const FrameState& f = Frame();
    AUTOMORE_ShowMessage(QString::fromUtf8("För SPECIFIKATIONS-nummer '") + specNumber +
                             "' har QAREX som XML skapats!" + f.paragraphBreak +
                             QString::fromUtf8("Tryck KONTROLL för VISA skapat DATA till XML-filen!") +
                             f.paragraphBreak + "Fil " + QarexFile().path,
                         1);
    // The file goes on to the customer; without the mail set-up the run ends here and its
    // sort records wait for the next run.
    READMAIL_ReadMailSender(result);
    if (result == 1) return;
    const CustomerRecord& c = YafKund();
    // A blank local part gives an empty recipient instead of an address that begins with "@".
    Mail().recipient = IsBlank(c.emailLocal) ? QString()
                                              : WithoutBlanks(c.emailLocal) + "@" + WithoutBlanks(c.emailDomain) +
                                                    "." + WithoutBlanks(c.emailTopDomain);
    WEBMAILS_SendDocumentMail("L", QarexFile().path, deliveryDate, "0000");
  }
  // Reached by failed and aborted runs too; the one way past it is the return above.
  BORTSORT_DeleteSortRecords(sortChannel, result);
}

// The fields are fixed in width and order: 3 + 1 + 6 + 2 + 2 + 1 + 6 + 4 gives a key of 25
// characters. A changed width would make the key miss its position.
QString PositionKeyOfIndex() {
  const DeliverySpecIndexRecord& i = QemLspi();
  return Company() + Fit(i.recordKind, 1) + Fit(i.specNumber, 6) + Fit(i.noteNumber, 2) + Fit(i.positionNumber, 2) +
         Fit(i.storeCode, 1) + Fit(i.packageNumber, 6) + Fit(i.packageSuffix, 4);
}

QString ProductOfIndex() {
  const DeliverySpecIndexRecord& i = QemLspi();
  const DeliverySpecPositionRecord& p = QemLspd();
  // The sizes come from QemLspd() and the rest from QemLspi(), so the position belonging to the
  // index record must be read first.
  const bool planed = p.storeCode == "H";
  return Fit(i.species, 1) + Fit(planed ? p.actualThickness : p.nominalThickness, 5) +
         Fit(planed ? p.actualWidth : p.nominalWidth, 5) + Fit(i.quality, 2) + Fit(i.execution, 5) +
         Fit(i.moisture, 2);
}

// Keeps the text 3 characters wide: 7 gives "  7", 999 gives "999" and 1000 gives "***".
QString PrintedCountText(int count) {
  return count >= 1000 ? QStringLiteral("***") : QString::number(count).rightJustified(3, ' ');
}

// The key uses the quality of the position now in QemLspd(). Whatever the read reports, a failure
// comes back as status 1 with name left as it was.
void ReadQualityName(short channel, short language, QString& name, short& status) {
  BTRSUBIO_Read(Company() + Fit(QemLspd().quality, 2), channel, 0, 1, status);
  if (status != 0) return void(status = 1);
  WUT_KTKD_Unpack();
  name = TrimRightBlanks(WUT_KTKD_Name(language));
}

void ReadMoistureText(short channel, QString& text, QString& percent, short& status) {
  BTRSUBIO_Read(Company() + Fit(QemLspd().moisture, 2), channel, 0, 1, status);
  if (status != 0) return void(status = 1);
  WUT_FTKD_Unpack();
  const MoistureCodeRecord& m = WutFtkd();
  // Limits of "16.00" and "18.00" give "16.00-18.00" and then "16-18%"; two limits of "18.00" give
  // "18%". Decimals other than ".00" are kept, so "16.50" stays "16.50%".
  text = m.lowerPercent != m.upperPercent ? m.lowerPercent + "-" + m.upperPercent : m.lowerPercent;
  text = WithoutBlanks(text).remove(".00") + "%";
  percent = m.contentPercent;
}

void ReadSpeciesName(short channel, short language, QString& name, short& status) {
  BTRSUBIO_Read(Company() + Fit(QemLspd().species, 1), channel, 0, 1, status);
  if (status != 0) return void(status = 1);
  WUT_TSKD_Unpack();
  WUTTTSKD_NormaliseSpeciesCode();
  name = TrimRightBlanks(WUT_TSKD_Name(language));
}

bool PrintArticleLines(DeliveryRunState& run, const QString& prefix, const QString& orientation,
                       const std::function<bool()>& refresh) {
  // Six blanks after the prefix place the search ahead of the note's first numbered line. Each key
  // found becomes the start of the next search, which moves the walk on.
  QString key = prefix + QString(6, QChar(' '));
  short st = 0;
  for (;;) {
    if (Aborted(run)) return false;
    BTRSUBIO_ReadNext(key, 19, 1, st);
    // No further record, or one outside the prefix, is the normal end. The abort is asked again
    // here because it may have come during the read.
    if (st != 0 || !CallBlock().key.startsWith(prefix)) return !Aborted(run);
    key = CallBlock().key;
    BTRSUBIO_Read(key, 19, 1, 1, st);
    if (st != 0) return false;
    QEM_LSAP_Unpack();
    const DeliverySpecArticleRecord& line = QemLsap();
    PrintLines().articleText1 = line.text1;
    PrintLines().articleText2 = line.text2;
    const QString articleKey = Company() + Fit(line.articleGroup, 5) + Fit(line.articleCode, 20);
    BTRSUBIO_Read(articleKey, 20, 0, 1, st);
    if (st != 0) return false;
    DUQ_ATKL_Unpack();
    // Grams per unit: the article's own weight unless it is kept by identity.
    QString unitWeight;
    // This compares text: an empty, blank or "0" length takes the article's own weight, while "5"
    // takes the identity's. A weight of 1 kg and 250 g becomes 1250.
    if (!(DuqAtkl().identityLength > "0")) {
      unitWeight = NumText(NumericValue(DuqAtkl().weightKg) * 1000 + NumericValue(DuqAtkl().weightGrams));
    } else {
      BTRSUBIO_Read(articleKey + Fit(line.articleIdentity, 5), 21, 0, 1, st);
      if (st != 0) return false;
      DUQ_AVID_Unpack();
      unitWeight = NumText(NumericValue(DuqAvid().weightKg) * 1000 + NumericValue(DuqAvid().weightGrams));
    }
    // The refresh runs between unpack and pack, so what it changes in QemLsap() goes into the
    // record written back.
    if (!refresh()) return false;
    QEM_LSAP_Pack();
    BTRSUBIO_Write(key, 19, 2, 1, st);
    if (st != 0) return false;
    QEMUSFSP_PrintArticleLine(orientation, unitWeight, st);
    if (st == 1) return false;
  }
}

PackageTaken TakePackageOfPosition(const DeliverySpecPositionRecord& pos, const QString& positionKey,
                                   short messageFlag, PackageFigures& figures, HeldRecord* held) {
  const QString store = pos.storeCode;
  // Stores other than "M" and "H" are treated as F. The channel below follows the same choice: M
  // on 15, F on 16, H on 17.
  const PackageStore s = store == "M" ? kStoreM : store == "H" ? kStoreH : kStoreF;
  const PackageStoreOps& ops = StoreOps(s);
  const short packageChannel = s == kStoreM ? 15 : s == kStoreF ? 16 : 17;
  short st = 0;
  BTRSUBIO_Read(Fit(pos.packageCompany, 3) + Fit(pos.packageNumber, 6) + Fit(pos.packageSuffix, 4), packageChannel, 0,
                messageFlag, st);
  // Both skipped cases return before figures is touched and before the position is written, so the
  // caller must not print figures after kSkipped.
  if (st > 0) {
    QEMKPLSN_ReportMissingPackage(pos.packageCompany, "P", store);
    return PackageTaken::kSkipped;
  }
  ops.unpack();
  QEMKPLSN_CheckPackage(packageChannel, "P", store, st);
  if (st == 1) return PackageTaken::kSkipped;
  const PackageRecord& package = ops.record();
  const QString metres = package.runningMetres;
  const QString volume = package.nominalVolume;
  figures.pieces = package.pieces;
  figures.fixedLength = package.fixedLength;
  figures.marking = package.printedPackageId;
  // Volume times density: 2.5 cubic metres at 500 kg gives 1250, before the moisture code's
  // deduction further down. WutDsna() and WutFtkd() must already hold the records of this product.
  figures.weight = NumericValue(volume) * NumericValue(WutDsna().weightPerCubicMetre);
  QEMUSFSP_CountPackage(package.nominalVolume, package.actualVolume);
  figures.ratio = 1;
  WUTATLFA_RatioAndDeduct(figures.weight, figures.ratio, NumericValue(WutFtkd().weightDeduction));

  // The package's figures back to its position, still locked from its read.
  QemLspd() = pos;
  DeliverySpecPositionRecord& p = QemLspd();
  QString quantity;
  WUTTEHAT_PackageQuantity(store, pos.unit, quantity);
  p.quantity = quantity;
  p.runningMetres = metres;
  p.volume = volume;
  p.pieces = figures.pieces;
  QEM_LSPD_Pack();
  // A caller that holds the position through HeldRecord must pass it, so the update goes through
  // the object that keeps the lock; without it the record is written directly on channel 5.
  if (held)
    held->Update(positionKey, 5, 1, st);
  else
    BTRSUBIO_Write(positionKey, 5, 2, 1, st);
  if (st != 0) return PackageTaken::kFailed;
  QEM_LSPD_Unpack();
  return PackageTaken::kDone;
}

}  // namespace vek::deliveryprint
