/*
 * Looks up a file's dates and size, and separately builds a goods text from two register names.
 * The file part keeps its results in the record behind FileDates(), whose fileMessages switch
 * decides whether failures are reported. The goods part works directly on main-form fields found
 * by name and does nothing to a field that is not there.
 */
#include "shared/FILDATAT.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "platform/FixedText.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"
#include "shared/SYSLGKTF.h"
#include "platform/HostPath.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

// The workstation's regional date and time format.
QString DateTimeText(const QDateTime& when) { return when.toString("yyyy-MM-dd HH:mm:ss"); }

}  // namespace

FileDatesValues& FileDates() { return ProgramRecord<FileDatesValues>(); }

void FILDATAT_GetFileDates(const QString& path, short& status) {
  FrameState& f = Frame();
  if (f.abortFlag == 1) {
    f.abortFlag = 0;
    status = 1;
    return;
  }
  FileDatesValues& kept = FileDates();
  kept.created.clear();
  kept.accessed.clear();
  kept.modified.clear();
  if (path.size() < 5) {
    FILDATAT_RejectFileName(path, status);
    return;
  }
  const QString host = HostPath(path);
  const QFileInfo info(host);
  // A folder is not a file here and also gives status 2. As this test precedes the facility test,
  // a missing file gives 2 even when the facility is unavailable.
  if (host.isEmpty() || !info.isFile()) {
    status = 2;
    return;
  }
  if (!f.fileSystemCreated) {
    if (kept.fileMessages == 1) {
      f.pendingError = {429, f.programName.trimmed(), "ActiveX component can't create object"};
      AUTOLOAD_ReportFileSystemError("FILEDATA", status);
    }
    // Set after the report, so the result is 1 whatever the report left in status.
    status = 1;
    return;
  }
  // A date the file system does not keep (creation on some) leaves its text as it is.
  if (info.birthTime().isValid()) kept.created = DateTimeText(info.birthTime());
  if (info.lastRead().isValid()) kept.accessed = DateTimeText(info.lastRead());
  if (info.lastModified().isValid()) kept.modified = DateTimeText(info.lastModified());
  kept.size = QString::number(info.size());
  status = 0;
  AUTOMORE_DoEvents();
}

void FILDATAT_RejectFileName(const QString& path, short& status) {
  if (FileDates().fileMessages == 1)
    AUTOMORE_ReportError(QString::fromUtf8("Tilldelat FIL-namn '") + path + QString::fromUtf8("' är EJ tillåtet!"));
  status = 1;
}

void FILDATAT_ReadGoodsTexts(short channel, const QString& language, short& status) {
  SYSLGKTF_ColourGoodsField();
  QLineEdit* codeField = MainControl<QLineEdit>("TxtGkrav");
  QLineEdit* textField = MainControl<QLineEdit>("TxtGtext");
  const QString code = codeField ? codeField->text() : QString();
  if (code == "0" || code == "N") return;
  // Codes 0 and N have returned by now, so a caption marked busy is always restored below.
  AUTOMORE_MarkCaptionBusy();
  const QString digit = Fit(language, 1);
  // The reader takes the key by reference, so it is filled again from the code before the second
  // read.
  QString key = code;
  short first = 1;
  READMOFS_ReadCode(channel, "G1" + digit, key, first);
  if (first == 0 && textField) textField->setText(Fit(MofData().name, 20));
  key = code;
  short second = 1;
  READMOFS_ReadCode(channel, "G2" + digit, key, second);
  if (second == 0 && textField) {
    // Pairs are replaced in a single pass, so longer gaps shrink without closing: a first text of
    // 4 letters is followed by 16 padding blanks and the joining one, and those 17 become 9.
    QString text = Fit(textField->text(), 20) + " " + Fit(MofData().name, 20);
    textField->setText(text.replace("  ", " "));
  }
  // A text missing in either part is not a goods text found.
  status = (first != 0 || second != 0) ? 1 : 0;
  AUTOMORE_RestoreCaption();
}

}  // namespace vek
