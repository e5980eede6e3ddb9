/*
 * Fills the mail state's company identity and addresses from a line of COMPANYS.DAT. The read
 * leaves the line in the frame's dataLine, which is then split by position and by a '*'. Both
 * addresses are cleared before the read, so a failed call leaves none from an earlier one.
 */
#include "shared/READMAIL.h"

#include "frame/AUTOMORE.h"
#include "frame/DATAFILE.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "shared/MAILSEND.h"

namespace vek {

void READMAIL_ReadMailSender(short& status) {
  MailState& m = Mail();
  FrameState& f = Frame();
  m.companyAddress1.clear();
  m.companyAddress2.clear();
  DATAFILE_ReadLine(DiskUnit().settingsDrive, "COMPANYS.DAT", 1, status);
  if (status != 0) {
    AUTOMORE_ShowMessage(QString::fromUtf8("För EPOST skall FÖRETAGS-identitet VÄLJAS via BREVLADA-programmet!") +
                             f.paragraphBreak + "Programmet STARTAS via UPPSTART och EXTRA-valet!",
                         2);
    status = 1;
    return;
  }
  const QString line = f.dataLine;
  // The identity is the mail's own: the program keeps its company code and user signature.
  m.companyIdentity = line.left(3);
  if (line.size() > 3) {
    const qsizetype star = line.indexOf('*');
    // A star inside the identity would make the length star - 3 below negative. The identity is
    // already stored when this is refused.
    if (star >= 0 && star < 3) {
      AUTOMORE_ReportError(QString::fromUtf8("För LÄSNING av DATA till EPOST gavs FELAKTIG längd!") +
                           f.paragraphBreak + "Data: " + line);
      status = 2;
      return;
    }
    if (star < 0) {
      m.companyAddress1 = line.mid(3);
    } else {
      // "ABCNorth*South" has its star at 8: identity "ABC", first address mid(3, 5) = "North",
      // second "South".
      m.companyAddress1 = line.mid(3, star - 3);
      m.companyAddress2 = line.mid(star + 1);
    }
  }
  // A second address of one to three characters counts as none.
  if (m.companyAddress2.size() < 4) m.companyAddress2.clear();
  status = 0;
}

}  // namespace vek
