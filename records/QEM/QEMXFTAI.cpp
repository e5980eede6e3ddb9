#include "records/QEM/QEMXFTAI.h"

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"

namespace vek {
namespace {

// The program's company (not the line's own), the article part, then the line's key from
// the record kind on; 48 characters, blanks kept.
QString IndexKey() {
  const InvoiceArticleLineRecord& l = QemFtap();
  return Fit(LinkArea().companyCode, 3) + Fit(l.articleGroup, 5) + Fit(l.articleCode, 20) +
         Fit(l.articleIdentity, 5) + Fit(l.recordKind, 1) + Fit(l.invoiceNumber, 6) + Fit(l.noteNumber, 2) +
         Fit(l.lineNumber, 3) + Fit(l.subLineNumber, 3);
}

}  // namespace

void QEMXFTAI_WriteIndex(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-FTAI.BTR")) {
    status = 1;  // the program has been stopped; nothing was written
    return;
  }
  const QString key = IndexKey();
  BTRSUBIO_Read(key, channel, 0, 0, status);
  if (status == 0) return;  // there already, kept as first written
  QEM_FTAI_Clear();
  InvoiceArticleIndexRecord& r = QemFtai();
  r.userSignature = QemFtap().userSignature;
  r.changeDate = QemFtap().changeDate;
  QEM_FTAI_Pack();
  BTRSUBIO_Write(key, channel, 1, 1, status);  // the insert puts the key in front
}

void QEMXFTAI_DeleteIndex(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-FTAI.BTR")) {
    status = 1;
    return;
  }
  const QString key = IndexKey();
  BTRSUBIO_Read(key, channel, 0, 0, status);
  if (status == 0) BTRSUBIO_Delete(key, channel, 1, status);
  else status = 0;  // nothing to delete
}

}  // namespace vek
