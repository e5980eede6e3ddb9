// [Skicka]: the e-invoice file of the last print run goes to the receiver's FTP server by the
// upload script; the invoice head is marked as sent once the script reports the file stored.
#include <QDir>

#include "documents/EFTKNFIL.h"
#include "documents/VEK00604Lookups.h"
#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "programs/VEK00604/MASTER.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/SYS/READEDIH.h"
#include "records/SYS/SYS_EDIH.h"
#include "records/YAF/YAFEXTRA.h"
#include "records/YAF/YAF_KUND.h"
#include "shared/GETSETUP.h"
#include "shared/PGPYTHON.h"
#include "shared/QUESTION.h"

namespace vek::VEK00604 {

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }
QString NoBlanks(const QString& text) { return QString(text).remove(QChar(' ')); }

bool ReadHead(const QString& key, short type) {
  short result = 1;
  BTRSUBIO_Read(key, kInvoiceHeadChannel, type, 1, result);
  if (result != 0) return false;
  QEM_FTHD_Unpack();
  return true;
}

}  // namespace

void MASTER::VEK00604_UploadInvoiceFile() {
  AUTOLOAD_BeginBusy();
  VEK00604_DisableCommands();
  const FrameState& f = Frame();
  const QString headKey = Fit(LinkArea().companyCode, 3) + "F" + Fit(TxtNmmr->text(), 6);
  auto send = [&] {
    if (!ReadHead(headKey, 0)) return;
    const InvoiceHeadRecord& h = QemFthd();
    if (h.sentFlag == "J") {
      QUESTION_Ask(U("För FAKTURA-nummer '") + h.invoiceNumber + U("' har MARKERATS som SKICKAD redan!") +
                       f.paragraphBreak + U("Skall FAKTURA-filen '") + eInvoiceStem_ + U("' åter SKICKAS igen?"),
                   0, 2);
      if (Question().answer != 6) return;
    }
    short result = 1;
    BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + Fit(h.countryCode, 2) + Fit(h.customerGroup, 3) +
                      Fit(h.customerIdentity, 15),
                  kCustomerChannel, 0, 1, result);
    if (result != 0) return;
    YAF_KUND_Unpack();
    short status = 0;
    YAFEXTRA_ReadExtra(kCustomerExtraChannel, status);
    if (status != 0) return;
    short languageNumber = 0;
    short copyNumber = 0;
    VEK00604_ShowCustomerCodes(languageNumber, copyNumber);
    READEDIH_ReadEdiSettings(kEdiSettingsChannel, status);
    if (status != 0) return;
    const EdiSettingsRecord& e = SysEdih();
    LblLkgln->setText(Fit(e.gs1Prefix1, 2).replace(QChar(' '), QChar(0xB7)));
    LblFtgln->setText(Fit(e.gs1Prefix2, 5).replace(QChar(' '), QChar(0xB7)));
    const CustomerRecord& c = YafKund();
    if (c.eInvoice != "J" || c.eInvoiceFileType != "H") return;
    // Only the file this program wrote, by the name it gave it, leaves the folder.
    if (!eInvoiceWritten_ || !EFTKNFIL_IsFileStem(eInvoiceStem_)) return;

    // The user name and the password travel in the script's environment: a command line is
    // visible to every user of the machine.
    QString folder = QDir::toNativeSeparators(HostPath(EFTKNFIL_Folder("F")));
    while (folder.endsWith(QDir::separator())) folder.chop(1);
    const QStringList command{DiskUnit().settingsDrive + "\\WINNOLT\\PYCODES\\UPLOAD\\FTP-UL-GOMEX.PY",
                              NoBlanks(e.ftpServer),
                              NoBlanks(e.ftpPort),
                              QString(),
                              QString(),
                              folder,
                              eInvoiceStem_ + ".XML",
                              Fit(Settings().windowSwitch, 1)};
    const QMap<QString, QString> secrets{{"VEK_FTP_USER", NoBlanks(e.ftpUser)},
                                         {"VEK_FTP_PASSWORD", NoBlanks(e.ftpPassword)}};
    int returnCode = 0;
    PGPYTHON_RunScript(command, 1, returnCode, status, secrets);
    // A script that failed has had its message; the file is neither confirmed nor marked sent.
    if (status != 0 || returnCode != 0) return;
    AUTOMORE_ShowMessage(U("Aktuellt FAKTURA-nummer '") + h.invoiceNumber + U("' har ÖVERFÖRTS till FTP-servern!") +
                             f.paragraphBreak + "Fil " + EFTKNFIL_Folder("F") + eInvoiceStem_ + ".XML",
                         1);
    if (!ReadHead(headKey, 2)) return;
    QemFthd().sentFlag = "J";
    QEM_FTHD_Pack();
    BTRSUBIO_Write(headKey, kInvoiceHeadChannel, 2, 1, result);
    if (result == 0) {
      QEM_FTHD_Unpack();
      return;
    }
    short unlocked = 0;
    BTRSUBIO_Unlock(headKey, kInvoiceHeadChannel, unlocked);
  };
  send();
  AUTOLOAD_EndBusy();
}

}  // namespace vek::VEK00604
