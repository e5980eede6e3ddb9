// The load-order document: the pre-scan at start and the print run behind [OK].
#include "documents/PrintLine.h"
#include "frame/AUTOLOAD.h"
#include "frame/BTRSUBIO.h"
#include "frame/FrameState.h"
#include "frame/PRINTSET.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "programs/VEK00403/MASTER.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "shared/WUTLPSXL.h"

namespace vek::VEK00403 {

namespace {

constexpr const char* kDocumentName = "LASTORDER";
constexpr int kRuleLength = 113;

QString Company() { return Fit(SysFrtg().companyCode, 3); }

QString Counted(int n) { return QString::number(n); }

// 113 em dashes (character 151 of the code page).
QString Rule() { return QString(kRuleLength, QChar(0x2014)); }

// " 22.0" prints as " 22  ": every ".0" becomes two blanks, the width stays.
QString DimensionPart(const QString& value) { return QString(value).replace(".0", "  "); }

}  // namespace

// Walks the specification's delivery notes that lie within the from and to fields and, for each,
// its positions through the index. The pre-scan and the print run share it and differ only in the
// two callbacks. Returns 0 when the notes are exhausted, 1 when an index entry's position cannot
// be read, and 2 when a callback returns false.
int MASTER::WalkRange(const std::function<bool()>& noteStep, const std::function<bool()>& positionStep) {
  const QString spec = Company() + "S" + Fit(specNumber, 6);
  workKey = spec + "  ";
  for (;;) {
    short read = 0;
    BTRSUBIO_ReadNext(workKey, 6, 1, read);
    if (read > 0) return 0;
    QEM_FSHD_Unpack();
    const QString noteRecord = QemFshd().image;
    // Other keys may follow the last note in the file; the ten-character prefix (3 + 1 + 6) ends
    // the walk there, just as a read past the end does.
    if (noteRecord.left(10) != spec) return 0;
    // Kept aside because workKey is overwritten with position keys below and by the print
    // callback; it is put back before the next note is read.
    const QString noteKey = noteRecord.left(12);
    const QString note = Cut(noteRecord, 11, 2);
    // Read afresh: the fields may have been changed since the last note.
    if (!(note < TxtFom1->text() || note > TxtTom1->text())) {
      if (!noteStep()) return 2;
      const QString notePrefix = Company() + "S" + Cut(noteRecord, 5, 6) + note;
      // 12 characters of prefix and 31 blanks make the 43-character index key, the same length
      // that is cut from each index record to go on from it.
      QString indexKey = notePrefix + QString(31, QChar(' '));
      for (;;) {
        BTRSUBIO_ReadNext(indexKey, 7, 1, read);
        if (read > 0) break;
        QEM_LSPI_Unpack();
        const DeliverySpecIndexRecord& x = QemLspi();
        if (x.image.left(12) != notePrefix) break;
        indexKey = x.image.left(43);
        workKey = Company() + "S" + Fit(x.specNumber, 6) + Fit(x.noteNumber, 2) + Fit(x.positionNumber, 2) +
                  Fit(x.storeCode, 1) + Fit(x.packageNumber, 6) + Fit(x.packageSuffix, 4);
        BTRSUBIO_Read(workKey, 8, 0, 1, read);
        if (read != 0) return 1;
        QEM_LSPD_Unpack();
        if (!positionStep()) return 2;
      }
    }
    workKey = noteKey;
  }
}

// The store code picks the package file, on channels 12 to 14 as opened in VEK00404_OpenFiles. Any
// other code reads nothing and leaves result as the caller set it, so the pre-scan, which sets 0
// first, counts such a position.
void MASTER::VEK00404_ReadLinkedPackage(QString& key, QString& description, short& result) {
  const QString store = QemLspi().storeCode;
  if (store == "M") WUTLPSXL_ReadIntermediatePackage(12, key, description, 0, result);
  else if (store == "F") WUTLPSXL_ReadFinishedPackage(13, key, description, 0, result);
  else if (store == "H") WUTLPSXL_ReadPlaningPackage(14, key, description, 0, result);
}

void MASTER::VEK00404_PreScanDeliveryNotes(short& count) {
  LblIndex->clear();
  // Opposite extremes, so that the first note seen can settle both. Notes 03, 05 and 07 end as
  // "03" and "07"; with no note in range the start values remain.
  lowestNote = "99";
  highestNote = "00";
  count = 0;
  status = 0;
  const int end = WalkRange(
      [this] {
        const QString note = Cut(QemFshd().image, 11, 2);
        if (note < lowestNote) lowestNote = note;
        if (note > highestNote) highestNote = note;
        return true;
      },
      [this, &count] {
        const DeliverySpecPositionRecord& p = QemLspd();
        QString key = Company() + Fit(p.packageNumber, 6) + Fit(p.packageSuffix, 4);
        QString description;
        status = 0;
        VEK00404_ReadLinkedPackage(key, description, status);
        // A missing package has been reported by its store and is not counted.
        if (status != 1) {
          count += 1;
          LblIndex->setText(Counted(count));
        }
        status = 0;
        return true;
      });
  // Neither callback returns false here, so the walk ends with 0 or 1, and only an unreadable
  // position is passed on as a failure.
  status = end == 1 ? 1 : 0;
}

void MASTER::VEK00404_PrintLoadOrder(short& count) {
  LblAntal->clear();
  count = 0;
  status = 0;
  PRINTSET_BeginDocument("S", status);
  if (status == 1) return PRINTSET_EndAbortedPrint(kDocumentName);
  AUTOLOAD_StampDateTime();
  // How the walk ended decides how the document ends: the frame's report for a run that
  // went through or whose page or head step was refused; stopped for the rest.
  bool stopped = false;
  const int end = WalkRange(
      [this] {
        VEK00404_PrintLoadOrderHead(status);
        return status != 1;
      },
      [this, &count, &stopped] {
        count += 1;
        LblAntal->setText(Counted(count));
        const DeliverySpecPositionRecord& p = QemLspd();
        const QString company = Company();
        // The code record in memory is reused while the quality stays the same; a change, or an
        // empty record, costs a read. Overwriting workKey does not disturb the walk, which steps
        // through the positions on its own indexKey.
        if (Fit(p.quality, 2) != Fit(WutKtkd().qualityCode, 2) || WutKtkd().image.isEmpty()) {
          // A missing code is reported: the load order would otherwise end unannounced.
          workKey = company + Fit(p.quality, 2);
          BTRSUBIO_Read(workKey, 10, 0, 1, status);
          if (status != 0) {
            stopped = true;
            return false;
          }
          WUT_KTKD_Unpack();
        }
        const ExecutionCodeRecord& e = WutUfkd();
        if (Fit(p.species, 1) + Fit(p.execution, 5) != Fit(e.speciesCode, 1) + Fit(e.executionCode, 5) ||
            e.image.isEmpty()) {
          workKey = company + Fit(p.species, 1) + Fit(p.execution, 5);
          BTRSUBIO_Read(workKey, 11, 0, 1, status);
          if (status != 0) {
            stopped = true;
            return false;
          }
          WUT_UFKD_Unpack();
        }
        VEK00404_PrintLoadOrderLines(status);
        if (status == 1) {
          stopped = true;
          return false;
        }
        return true;
      });
  if (end == 1) {
    status = 1;
    stopped = true;
  }
  if (stopped) {
    EndStopped();
    return;
  }
  short ended = 0;
  PRINTSET_EndDocument(kDocumentName, ended);
}

void MASTER::EndStopped() {
  // The pages printed so far come out, reported as stopped; the frame's print state resets.
  Printing().stopped = 1;
  // A separate result, so that ending the document cannot overwrite status, which must leave here
  // as 1.
  short ended = 0;
  PRINTSET_EndDocument(kDocumentName, ended);
  status = 1;
}

void MASTER::VEK00404_PrintLoadOrderHead(short& result) {
  // The first head finds the counter at 0 and needs no page change; later ones, for a new note or
  // a full page, go to a new page first.
  if (Printing().pageCounter > 0) {
    PRINTSET_NewPage(result);
    if (result == 1) return;
  }
  PRINTSET_CountPage(result);
  if (result == 1) return;
  const FrameState& f = Frame();
  const QString note = Cut(QemFshd().image, 11, 2);
  QString customer = customerCountry + customerGroup + customerIdentity;
  customer.remove(' ');
  QString page = QString::number(Printing().pageCounter);
  if (page.size() < 2) page.prepend('0');

  PrintLine line;
  line.Size(10).Bold(true).End();
  line.Column(5, 10).Size(20).Text(Fit(SysFrtg().companyName, 25)).Column(52, 15).Size(20).End(kDocumentName);
  line.Bold(true).Column(5, 10).Size(15).Bold(false).Text("Kund: ").Bold(true).Text(customer + " " +
                                                                                       Fit(customerName, 30));
  line.Bold(false).Column(54).Bold(true).End(f.dateText);
  line.Bold(true).Column(5, 10).Size(15).Bold(false).Text("Specifikation: ").Bold(true).Text(Fit(specNumber, 6));
  line.Bold(false).Text("-").Bold(true).Text(note + " ");
  if (side_ == Side::Contract) line.Bold(false).Text(QString::fromUtf8("Märke: ")).Bold(true).Text(Fit(workName, 15));
  line.Bold(false).Column(56).Text("Sida: ").Bold(true).End(page);
  line.Bold(false).Size(8).Column(6).End(Rule());
  // The head ends with a rule, so the groups of five start afresh below it.
  groupCounter = 0;
  if (line.Failed("HUVUDDATA", result)) return;
  result = 0;
}

void MASTER::VEK00404_PrintLoadOrderLines(short& result) {
  // Comes first, since it may print a new head, which resets groupCounter before this line is
  // counted.
  VEK00404_AdvanceLine(result);
  if (result == 1) return;
  PrintLine line;
  groupCounter += 1;
  if (groupCounter > 5) {
    line.Bold(false).Size(8).Column(6).End(Rule());
    Printing().pageLineCounter += 1;
    groupCounter = 1;
  }
  const DeliverySpecPositionRecord& p = QemLspd();
  // Thickness " 22.0" and width "125.0" give " 22  *125  ", so the length stays the same with or
  // without decimals.
  const QString dimension = DimensionPart(Fit(p.actualThickness, 5)) + "*" + DimensionPart(Fit(p.actualWidth, 5));
  line.Column(5, 10).Size(15).Bold(true);
  line.Text(Fit(p.packageNumber, 6) + " " + Fit(p.species, 1) + " " + dimension + " " + Fit(WUT_KTKD_Name(0), 12) +
            " " + Fit(WUT_UFKD_Name(0), 25));
  line.Bold(false).End("_");
  if (line.Failed("RADDATA", result)) return;
  result = 0;
}

void MASTER::VEK00404_AdvanceLine(short& result) {
  PRINTSET_CountLines(1, result);
  if (result == 1) return;
  PrintState& s = Printing();
  // Checked after counting but before the caller prints, so a line that no longer fits goes below
  // the new head. A refused head reaches the caller through result.
  if (s.position > s.usableHeight) {
    VEK00404_PrintLoadOrderHead(result);
    s.pageLineCounter = 0;
  }
}

}  // namespace vek::VEK00403
