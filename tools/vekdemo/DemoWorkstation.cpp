/*
 * Builds a complete demo workstation in a folder: settings, data files, demo records, installed
 * programs and the start data for the menu. BuildDemoWorkstation runs the steps in a fixed order
 * and stops at the first one that fails, leaving the reason in *error. The data files are created
 * from one table, which also decides whether a database holds the demo already; in that case the
 * records stay and only the files around them are made again. Most writers fill a shared record,
 * blank the shared record buffer, pack the record into it and collect the packed bytes for one
 * load per file. Since record and buffer are global, a step that borrows them has to leave them
 * fit for the next one.
 */
#include "tools/vekdemo/DemoWorkstation.h"
#include "tools/vekdemo/DemoSupport.h"

#include <QDate>
#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/CodePage.h"
#include "platform/FileWrite.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/BTRCALL.h"
#include "platform/recordmanager/RecordManager.h"
#include "platform/recordmanager/ServerModule.h"
#include "platform/recordmanager/Status.h"
#include "platform/Clock.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/DUQ/DUQ_GRPP.h"
#include "records/DUQ/DUQ_KNPP.h"
#include "records/DUQ/DUQ_PRIS.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_ARPI.h"
#include "records/QEM/QEM_ARSN.h"
#include "records/QEM/QEM_ARLF.h"
#include "records/QEM/QEM_KTKI.h"
#include "records/QEM/QEM_KTLF.h"
#include "records/QEM/QEM_KTVP.h"
#include "records/QEM/QEM_KTPI.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTCF.h"
#include "records/QEM/QEM_FTKI.h"
#include "records/QEM/QEM_FTKP.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_KIPR.h"
#include "records/QEM/QEM_KIVR.h"
#include "records/QEM/QEM_KPRN.h"
#include "records/WUT/WUT_KAPS.h"
#include "records/WUT/WUT_LPPR.h"
#include "records/WUT/WUT_VPPR.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSAI.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSKA.h"
#include "records/QEM/QEM_LSKI.h"
#include "records/QEM/QEM_LSLF.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_BFPD.h"
#include "records/QEM/QEM_NOTE.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_POHD.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_BTVK.h"
#include "records/YAF/YAF_FKHD.h"
#include "records/YAF/YAF_NMMR.h"
#include "records/YAF/YAF_PRIS.h"
#include "records/ZIL/ZIL_SFSH.h"
#include "frame/SYS_DATA.h"
#include "records/MOF/MOF_TEXT.h"
#include "records/QEM/QEM_DATA.h"
#include "records/QEM/QEM_TEXT.h"
#include "records/SYS/SYS_BANK.h"
#include "records/SYS/SYS_EDIH.h"
#include "records/SYS/SYS_IBAN.h"
#include "records/NOX/NOX_HAMN.h"
#include "records/SYS/SYS_SORT.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/MOF/MOF_DATA.h"
#include "records/SYS/SYS_SIGN.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/PackageSortIndexRecord.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTSXLPS.h"
#include "records/WUT/WUT_FLPS.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_HLPS.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_MLPS.h"
#include "records/YAF/YAF_GRPP.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/YAF/YAF_ADRS.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"

namespace vek::demo {
namespace {

// The workstation's root folder: the parent of drive C's folder.
QDir RootFolder() {
  // dir() gives drive C's folder and cdUp the root above it. cdUp moves only to a folder that
  // exists, so while the root is missing the result stays at drive C's folder; PrepareRoot then
  // creates that one, and the root along with it.
  QDir dir = QFileInfo(HostPath("C:\\WINNOLT")).dir();
  dir.cdUp();
  return dir;
}

// Empties the root when it is empty already or a demo workstation; anything else stays.
bool PrepareRoot(QString* error) {
  // The one step that deletes, so it works by the mark file: a folder with content but without the
  // mark is refused before anything in it is touched. The mark is removed with the rest, and
  // BuildDemoWorkstation writes it again right after.
  const QDir dir = RootFolder();
  if (!dir.exists()) return QDir().mkpath(dir.path()) || Fail(error, dir.path() + ": cannot be created");
  // Hidden entries count as content too; without them a folder holding nothing but hidden files
  // would pass as empty.
  const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  if (entries.isEmpty()) return true;
  if (!entries.contains(kMark))
    return Fail(error, dir.path() + " is not empty and holds no demo workstation; choose another folder");
  for (const QString& entry : entries) {
    const QString path = dir.filePath(entry);
    // Folders go with everything below them, files singly. The first entry that cannot be removed
    // ends the build, so no new workstation is mixed with remains of the old one.
    const bool removed = QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed) return Fail(error, path + ": cannot be removed");
  }
  return true;
}

// Opens a data file through the engine, as the programs do: 0 when it is there, 11 when not,
// else the engine's failure.
short OpenStatus(const QString& path) {
  // The engine works on this block of 128 bytes from open to close, so both calls must get the
  // same one. It starts zeroed, as no file is open on it yet.
  char block[128] = {};
  QByteArray name = ToCp1252(path);
  // The engine is handed a plain C string, and the size passed below counts the closing zero as
  // well.
  name.append('\0');
  short length = 0;
  const short st = BTRCALL(rm::kOpen, block, nullptr, length, name.data(), short(name.size()), 0);
  // Only an open that succeeded is closed again; the function is a mere test and must leave no
  // file open, as the files may be created or loaded right after.
  if (st == rm::status::kOk) BTRCALL(rm::kClose, block, nullptr, length, nullptr, 0, 0);
  return st;
}

// Whether the file at tail holds a record whose key begins with key.
bool Holds(const QString& tail, const QByteArray& key, bool* held, QString* error) {
  // Reads the whole file and compares the start of each record, which works because the demo's
  // files have their key from the first column. An empty file gives false in *held; when reading
  // fails, *held stays as it was and the reason goes to *error.
  QList<QByteArray> records;
  QString why;
  if (!rm::DumpRecords(kDataFolder + tail, &records, &why)) return Fail(error, why);
  *held = std::any_of(records.begin(), records.end(), [&](const QByteArray& r) { return r.startsWith(key); });
  return true;
}

// With the data files on a database: *kept when it holds the demo's records already (every
// data file of the demo, the demo company and user among its records), so that a build leaves
// them as they are. A database holding none of the files gets them; any other is not the
// demo's, and nothing of it may be changed: false with *error then, before anything is made.
bool DemoInDatabase(bool* kept, QString* error) {
  *kept = false;
  // Each file ends up in one of these two lists, and the three outcomes follow from them: all
  // missing means the demo is to be made, some of each is refused, and all there leads on to the
  // check of company and user.
  QStringList there;
  QStringList missing;
  for (const DemoDataFile& file : DemoDataFiles()) {
    const QString path = kDataFolder + file.tail;
    // Only the two answers "there" and "missing" let the loop go on. With any other status it is
    // unknown whether the file exists, so nothing may be concluded from it and the check ends.
    const short st = OpenStatus(path);
    if (st == rm::status::kOk) there << path;
    else if (st == rm::status::kFileMissing) missing << path;
    else {
      // The administration says why (the server cannot be reached: ...), where the engine gives a status.
      rm::FileInfo info;
      QString why;
      // When the second question succeeds, its text says nothing about the failed open and is
      // cleared, so the message falls back to the bare status number.
      if (rm::StatDataFile(path, &info, &why)) why.clear();
      return Fail(error, !why.isEmpty() ? why : path + QString(": cannot be opened (status %1)").arg(st));
    }
  }
  // *kept is still false here, so the caller goes on to create the files and load the records.
  if (there.isEmpty()) return true;
  // A part of the files is neither an empty database nor a finished demo. The message takes one
  // example of each kind; the two paths fill %1 and %2 in one call, and the calls after it fill
  // the lowest marker left, %3 and then %4.
  if (!missing.isEmpty())
    return Fail(error, QString("%1 exists already in the database of VEK_DATABASE, %2 not: it holds %3 of the "
                               "demo's %4 data files, not the demo; nothing was changed")
                           .arg(there.first(), missing.first())
                           .arg(there.size())
                           .arg(DemoDataFiles().size()));
  // Having the files proves little, since another installation has files of the same names. Only
  // the demo's company and its user together identify the records as the demo's.
  bool company = false;
  bool user = false;
  if (!Holds("\\SYS\\SYS-FRTG.BTR", kDemoCompany, &company, error) ||
      !Holds("\\SYS\\SYS-SIGN.BTR", kDemoSignature, &user, error))
    return false;
  // The message names the file whose record is lacking. The company is looked at first: with the
  // company there it must be the user in SYS-SIGN that is missing, otherwise SYS-FRTG is named,
  // even if both are missing.
  if (!company || !user)
    return Fail(error, kDataFolder + "\\SYS\\" + (company ? "SYS-SIGN.BTR" : "SYS-FRTG.BTR") +
                           " exists already in the database of VEK_DATABASE, without the demo's " +
                           (company ? "user " + QString(kDemoSignature) : "company " + QString(kDemoCompany)) +
                           ": its data files are not the demo's; nothing was changed");
  *kept = true;
  return true;
}

}  // namespace

// The table of data files: path below the data folder, record length and key length.
// CreateDataFiles makes the files from it, WriteWorkstationFiles their folders, and DemoInDatabase
// expects each of them. A file added here is therefore missing in a database filled earlier, which
// then counts as a partial demo and is refused until the file exists there. The list is built on
// the first call and shared from then on.
const std::vector<DemoDataFile>& DemoDataFiles() {
  static const std::vector<DemoDataFile> files = {
      {"\\SYS\\SYS-FRTG.BTR", kCompanyRecordLength, 3},
      {"\\SYS\\SYS-SIGN.BTR", kUserSignatureRecordLength, kUserSignatureKeyLength},
      {"\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength},
      {"\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength},
      {"\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength},
      {"\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength},
      {"\\QEM\\QEM-FTHD.BTR", kInvoiceHeadRecordLength, kInvoiceHeadKeyLength},
      {"\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength},
      {"\\QEM\\QEM-ARHD.BTR", kCallOffHeadRecordLength, kCallOffHeadKeyLength},
      {"\\MOF\\MOF-DATA.BTR", kShippingCodeRecordLength, kShippingCodeKeyLength},
      {"\\YAF\\YAF-GRPP.BTR", kCustomerGroupRecordLength, kCustomerGroupKeyLength},
      {"\\WUT\\WUT-LFID.BTR", kLengthTableRecordLength, kLengthTableKeyLength},
      {"\\WUT\\WUT-TSKD.BTR", kSpeciesCodeRecordLength, kSpeciesCodeKeyLength},
      {"\\WUT\\WUT-KTKD.BTR", kQualityCodeRecordLength, kQualityCodeKeyLength},
      {"\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength},
      {"\\WUT\\WUT-FTKD.BTR", kMoistureCodeRecordLength, kMoistureCodeKeyLength},
      {"\\WUT\\WUT-VAKD.BTR", kVariantCodeRecordLength, kVariantCodeKeyLength},
      {"\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength},
      {"\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength},
      {"\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength},
      {"\\WUT\\WUT-MLPS.BTR", kPackageSortIndexRecordLength, kPackageSortIndexKeyLength},
      {"\\WUT\\WUT-FLPS.BTR", kPackageSortIndexRecordLength, kPackageSortIndexKeyLength},
      {"\\WUT\\WUT-HLPS.BTR", kPackageSortIndexRecordLength, kPackageSortIndexKeyLength},
      // The delivery specification programs, both builds (with QEM-LSHD, QEM-FSHD and MOF-DATA above).
      {"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength},
      {"\\QEM\\QEM-LSPI.BTR", kSpecIndexRecordLength, kSpecIndexKeyLength},
      {"\\QEM\\QEM-LSKA.BTR", kSpecContractLinkLength, kSpecContractLinkKeyLength},
      {"\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength},
      {"\\QEM\\QEM-LSAP.BTR", kDeliverySpecArticleLength, kDeliverySpecArticleKeyLength},
      {"\\QEM\\QEM-LSAI.BTR", kQemLsaiRecordLength, kQemLsaiKeyLength},
      {"\\QEM\\QEM-LSLF.BTR", kSpecLengthRecordLength, kSpecLengthKeyLength},
      {"\\QEM\\QEM-LSKI.BTR", kSpecCustomerIndexLength, kSpecCustomerIndexKeyLength},
      {"\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength, kContractPositionKeyLength},
      {"\\QEM\\QEM-ARPD.BTR", kCallOffPositionRecordLength, kCallOffPositionKeyLength},
      // The invoice registration's files.
      {"\\WUT\\WUT-POHD.BTR", kProductionOrderHeadRecordLength, kProductionOrderHeadKeyLength},
      {"\\QEM\\QEM-FTKP.BTR", kInvoiceLinkRecordLength, kInvoiceLinkKeyLength},
      {"\\QEM\\QEM-FTPD.BTR", kInvoicePositionRecordLength, kInvoicePositionKeyLength},
      {"\\QEM\\QEM-FTSP.BTR", kInvoiceSpecSumRecordLength, kInvoiceSpecSumKeyLength},
      {"\\QEM\\QEM-FTAP.BTR", kInvoiceArticleLineLength, kInvoiceArticleLineKeyLength},
      {"\\QEM\\QEM-FTAI.BTR", kInvoiceArticleIndexLength, kInvoiceArticleIndexKeyLength},
      {"\\YAF\\YAF-BTVK.BTR", kPaymentTermsRecordLength, kPaymentTermsKeyLength},
      {"\\QEM\\QEM-KIPN.BTR", kCustomerPackageRecordLength, kCustomerPackageKeyLength},
      {"\\WUT\\WUT-PRIS.BTR", kWoodPriceRecordLength, kWoodPriceKeyLength},
      {"\\DUQ\\DUQ-ATKL.BTR", kArticleRecordLength, kArticleRecordKeyLength},
      {"\\DUQ\\DUQ-AVID.BTR", kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength},
      {"\\QEM\\QEM-FKFT.BTR", kInvoiceFreeTextRecordLength, kInvoiceFreeTextKeyLength},
      {"\\YAF\\YAF-FKHD.BTR", kLedgerInvoiceHeadRecordLength, kLedgerInvoiceHeadKeyLength},
      {"\\YAF\\YAF-NMMR.BTR", kNumberSeriesRecordLength, kNumberSeriesKeyLength},
      {"\\QEM\\QEM-NOTE.BTR", 100, kNoteKeyLength},
      {"\\ZIL\\ZIL-SFSH.BTR", kSellerContactRecordLength, kSellerContactKeyLength},
      {"\\YAF\\YAF-PRIS.BTR", kCustomerPriceRecordLength, kCustomerPriceKeyLength},
      {"\\QEM\\QEM-FTKI.BTR", kCustomerInvoiceIndexRecordLength, kCustomerInvoiceIndexKeyLength},
      // Opened by the contract invoice registration, never read there: any layout will do.
      {"\\YAF\\YAF-SORT.BTR", 100, 10},
      {"\\QEM\\QEM-BFPD.BTR", kContractBookingRecordLength, kContractBookingKeyLength},
      {"\\QEM\\QEM-FTCF.BTR", 100, kInvoiceCertificationKeyLength},
      // The invoice article programs' article buttons, groups and prices.
      {"\\DUQ\\DUQ-KNPP.BTR", kArticleButtonRecordLength, kArticleButtonKeyLength},
      {"\\DUQ\\DUQ-GRPP.BTR", kArticleGroupRecordLength, kArticleGroupKeyLength},
      {"\\DUQ\\DUQ-PRIS.BTR", kArticlePriceRecordLength, kArticlePriceKeyLength},
      // The contract selection's index files.
      {"\\QEM\\QEM-KTKI.BTR", kContractCustomerIndexRecordLength, kContractCustomerIndexKeyLength},
      {"\\QEM\\QEM-KTPI.BTR", kContractPositionIndexRecordLength, kContractPositionIndexKeyLength},
      {"\\QEM\\QEM-ARPI.BTR", kCallOffPositionIndexRecordLength, kCallOffPositionIndexKeyLength},
      {"\\QEM\\QEM-ARSN.BTR", kCallOffOrderIndexRecordLength, kCallOffOrderIndexKeyLength},
      // The first contract-position step's.
      {"\\QEM\\QEM-KTLF.BTR", kContractLengthRecordLength, kContractLengthKeyLength},
      {"\\QEM\\QEM-KTVP.BTR", kContractPriceRecordLength, kContractPriceKeyLength},
      {"\\QEM\\QEM-ARLF.BTR", kCallOffLengthRecordLength, kCallOffLengthKeyLength},
      // The invoice print's files.
      {"\\SYS\\SYS-DATA.BTR", kPrintCodeRecordLength, 5},
      {"\\SYS\\SYS-BANK.BTR", kBankAccountRecordLength, 7},
      {"\\SYS\\SYS-IBAN.BTR", kIbanRecordLength, 5},
      {"\\QEM\\QEM-TEXT.BTR", kFormTextRecordLength, 5},
      {"\\QEM\\QEM-DATA.BTR", kMarkingTextRecordLength, 4},
      {"\\MOF\\MOF-TEXT.BTR", kMultilingualTextRecordLength, 3},
      {"\\WUT\\WUT-DSNA.BTR", kDimensionRecordLength, kDimensionKeyLength},
      {"\\SYS\\SYS-EDIH.BTR", kEdiSettingsRecordLength, kEdiSettingsKeyLength},
      {"\\SYS\\SYS-SORT.BTR", kPrintSortRecordLength, kPrintSortKeyLength},
      {"\\NOX\\NOX-HAMN.BTR", kHarbourRecordLength, kHarbourRecordKeyLength},
      // The linking programs' registers and files they only open.
      {"\\QEM\\QEM-KIPR.BTR", kCustomerBoundRecordLength, kCustomerBoundKeyLength},
      {"\\QEM\\QEM-KIVR.BTR", kCustomerProductRecordLength, kCustomerProductKeyLength},
      {"\\QEM\\QEM-KPRN.BTR", kQemKprnRecordLength, kQemKprnKeyLength},
      {"\\WUT\\WUT-LPPR.BTR", kWutLpprRecordLength, kWutLpprKeyLength},
      {"\\WUT\\WUT-VPPR.BTR", kWutVpprRecordLength, kWutVpprKeyLength},
      {"\\WUT\\WUT-KAPS.BTR", kContractPackageRecordLength, kContractPackageKeyLength},
      // The delivery address program's registered addresses.
      {"\\YAF\\YAF-ADRS.BTR", kDeliveryAddressRecordLength, kDeliveryAddressKeyLength},
  };
  return files;
}

// Writes what the programs read outside the data files: disk units, printers, languages, the mail
// identity, the mail script and the settings of the menu. It runs for a kept database as well,
// because these files lie in the folder that was emptied.
bool WriteSettingsFiles(QString* error) {
  // Programs on C:\VEKPROG, data on D:\VEKDATA, settings on C: (mode A).
  if (!WriteText(kSystemFolder + "DISKUNIT.DAT",
                 {"VEK-DEMO  A 001", "C:", "D:", "E:", "VEKPROG", "VEKDATA", "DEMOSTATION ", "C:F:", "JN"}, error))
    return false;
  if (!WriteText(kSystemFolder + "SKRIVARE.DAT", {"01PDF-skrivare"}, error)) return false;
  if (!WriteText(kSystemFolder + "LANGUAGE.DAT", {"SVENSKA", "ENGELSKA", "TYSKA"}, error)) return false;
  // The company identity for e-mail and its own address, which gets a copy of each mail.
  if (!WriteText(kSystemFolder + "COMPANYS.DAT", {QString(kDemoCompany) + "leverans@norrsagen.example"}, error))
    return false;
  const QString script = HostPath("C:\\WINNOLT\\PYCODES\\ZIL-E-MAIL.PY");
  QDir().mkpath(QFileInfo(script).path());
  // QFile::copy does not overwrite, so a script from an earlier run has to go first.
  QFile::remove(script);
  // The script comes out of the program's resources, and files copied from there are read-only.
  // The permissions are set so that the owner can run it and a later build can replace it.
  if (!QFile::copy(":/pycodes/ZIL-E-MAIL.PY", script) ||
      !QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
    return Fail(error, script + ": cannot be written");
  QDir().mkpath(HostPath(kSystemFolder + "PDF"));
  QDir().mkpath(HostPath("C:\\WINNOLT\\STARTAS\\WORKS"));
  // The menu's log-off ends the user's session; on the demo workstation a harmless stand-in.
  QSettings ini(HostPath(kSystemFolder + "VEK.INI"), QSettings::IniFormat);
  // "true" is the command that does nothing and reports success; the empty argument list keeps
  // arguments of a real log-off from being used.
  ini.setValue("Avslut/Program", "true");
  ini.setValue("Avslut/Argument", QStringList());
  // QSettings writes late and reports nothing by itself. sync forces the write now, so that the
  // status below tells whether the file could be written.
  ini.sync();
  if (ini.status() != QSettings::NoError) return Fail(error, ini.fileName() + ": cannot be written");
  return true;
}

// Creates the empty files with the lengths of the table. It has to run before the first load, and
// is left out when the records of a database are kept.
bool CreateDataFiles(QString* error) {
  for (const DemoDataFile& file : DemoDataFiles()) {
    const QString path = kDataFolder + file.tail;
    // Several files share a folder; mkpath is content with one that exists, so it can be called
    // for each file.
    QDir().mkpath(QFileInfo(HostPath(path)).path());
    QString why;
    if (!rm::CreateDataFile(path, file.recordLength, file.keyLength, &why)) return Fail(error, path + ": " + why);
  }
  return true;
}

// Writes the one company record, which DemoInDatabase later looks for by its code. The switches
// decide what the programs offer and how they cut keys, so they have to fit the other demo data.
bool WriteCompany(QString* error) {
  SYS_FRTG_Clear();
  CompanyRecord& r = SysFrtg();
  r.companyCode = kDemoCompany;
  r.companyName = U("Norrsågen Demo AB");
  r.isoCountry = "SE";
  r.orgNumber1 = "556677";
  r.orgNumber2 = "8899";
  r.vatSuffix = "01";
  r.fTaxSwitch = "J";
  r.address1 = U("Sågverksvägen 1");
  r.postalTown = U("911 00 NORRBY");
  r.countryName = "SVERIGE";
  r.contactPerson = "Demo Kontakt";
  r.email = "info@norrsagen.example";
  r.telephone = "090-100 00";
  r.productCodeSwitch = "J";    // 472: the product-code functions are used
  r.barcodeTruck = "J";         // 213: the linking programs read packages by barcode
  r.linkingStore = "F";         // 177: ... starting in the finished store
  r.barcodeWork = "N";          // 214
  r.logoCode = "1";
  r.invoicingUsed = "J";        // 371: customer and contract invoicing offered
  r.countryCodeSwitch = "J";    // 416: customers keyed by country code
  // The lengths must match the codes in the other records: groups such as "100" have three
  // characters and customer identities such as "000101" six.
  r.groupLengthDigit = "3";     // 247: customer groups of three characters
  r.identityLengthDigits = "06";
  r.articleGroupLengthDigit = "5";        // 303: article groups of five characters
  r.articleIdentityLengthDigits = "20";   // 304: article codes of twenty
  // The counters stand above every number the demo data uses.
  r.lastInvoiceNumber = "001000";
  r.lastSpecNumber = "005000";
  r.currencyCountry = "SE";
  r.associatedCustomers = "J";  // 216: customers represented by an associated customer
  r.switch346 = "J";            // shown as "m2:" by the package stock query
  r.yesNo347 = "J";             // 347: the package list shows the area column
  // The buffer is shared by the record types and still holds the last record. Blanking it before
  // packing keeps old text out of columns that the pack does not write; the other writers do the
  // same.
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  SYS_FRTG_Pack();
  return Load("\\SYS\\SYS-FRTG.BTR", {Packed(kCompanyRecordLength)}, error);
}

// Writes the demo user, the second record DemoInDatabase asks for. The menu hand-over and the
// change marks of the demo records use the same signature.
bool WriteUserSignatures(QString* error) {
  SYS_SIGN_Clear();
  UserSignatureRecord& r = SysSign();
  r.signature = kDemoSignature;
  r.carried5 = U("Demoanvändare");
  r.helpTextSwitch = "J";
  r.yesNo89 = "J";
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  SYS_SIGN_Pack();
  return Load("\\SYS\\SYS-SIGN.BTR", {Packed(kUserSignatureRecordLength)}, error);
}

// Writes one record for each country code, with its currency and rate. The key is the prefix VK
// and the code, so these records can share the file with other kinds of codes.
bool WriteCountryCodes(QString* error) {
  struct Code {
    const char* code;
    const char* rate;
    const char* currency;
    const char* name;
  };
  // The rates give one unit of the currency in kronor, whose own rate is 1.0000: 10 euro are
  // 110.50. EU and FI both stand for the euro and need the same rate.
  const Code codes[] = {
      {"DK", "1.4850", "DKK", "DANMARK"}, {"EU", "11.050", "EUR", "EURO"},   {"FI", "11.050", "EUR", "FINLAND"},
      {"NO", "0.9850", "NOK", "NORGE"},   {"SE", "1.0000", "SEK", "SVERIGE"},
  };
  QList<QByteArray> records;
  for (const Code& c : codes) {
    MOF_DATA_Clear();
    ShippingCodeRecord& r = MofData();
    r.codeKey = QString("VK") + c.code;
    r.value = c.rate;
    r.currencyCode = c.currency;
    r.name = c.name;
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    MOF_DATA_Pack();
    records << Packed(kShippingCodeRecordLength);
  }
  return Load("\\MOF\\MOF-DATA.BTR", records, error);
}

// Customer groups are kept by company, country and code, so "100" can be Byggvarer in NO and
// Bygghandel in SE. WriteCustomers uses just these three combinations.
bool WriteCustomerGroups(QString* error) {
  struct Group {
    const char* country;
    const char* code;
    const char* name;
  };
  const Group groups[] = {
      {"NO", "100", "Byggvarer"}, {"SE", "100", "Bygghandel"}, {"SE", "200", "Snickerier"},
  };
  QList<QByteArray> records;
  for (const Group& g : groups) {
    YAF_GRPP_Clear();
    CustomerGroupRecord& r = YafGrpp();
    r.companyCode = kDemoCompany;
    r.countryCode = g.country;
    r.groupCode = g.code;
    r.groupName = U(g.name);
    r.userSignature = kDemoSignature;
    r.changeDate = "20221019";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    YAF_GRPP_Pack();
    records << Packed(kCustomerGroupRecordLength);
  }
  return Load("\\YAF\\YAF-GRPP.BTR", records, error);
}

// Completes a specification head from the customer file. It reports nothing: when the file cannot
// be read or holds no such customer, the head stays as it is. The address is added only where the
// head has none, so an address of its own survives. On a match the shared record buffer is left
// with the customer's text, so the caller has to fill it anew before packing.
void FillSpecCustomer(DeliverySpecHeadRecord& head) {
  QList<QByteArray> stored;
  QString why;
  if (!rm::DumpRecords(kDataFolder + "\\YAF\\YAF-KUND.BTR", &stored, &why)) return;
  // Rebuilds the customer key as the file stores it: company 3, country 2, group 3 and identity 15
  // characters. The identity is trimmed first and then filled again, so its padding in the head
  // does not matter. A head with blank country and group finds no customer.
  const QString key = Fit(head.companyCode, 3) + Fit(head.customerCountry, 2) + Fit(head.customerGroup, 3) +
                      Fit(head.customerIdentity.trimmed(), 15);
  for (const QByteArray& record : stored) {
    const QString text = FromCp1252(record);
    if (text.left(kCustomerRecordKeyLength) != key) continue;
    // Unpacking goes through the global customer record, which a caller may be filling at the
    // time. It is saved, read into k and put back before the head is changed.
    const CustomerRecord kept = YafKund();
    RecordBuffer() = text.leftJustified(kRecordBufferSize, QChar(' '));
    YAF_KUND_Unpack();
    const CustomerRecord k = YafKund();
    YafKund() = kept;
    // The name is replaced in any case of a match, whatever the head held before, unlike the
    // delivery fields below.
    head.customerName = Fit(k.name, 30);
    if (IsBlank(head.deliveryName) && IsBlank(head.deliveryLine3) && IsBlank(head.deliveryLine4)) {
      head.deliveryName = Fit(k.name, 30);
      head.deliveryLine1 = Fit(k.address1, 25);
      head.deliveryLine2 = Fit(k.address2, 25);
      head.deliveryLine3 = Fit(k.streetAddress, 25);
      head.deliveryLine4 = Fit(k.postalTown, 25);
      head.deliveryCountry = Fit(k.countryName, 20);
    } else if (IsBlank(head.deliveryLine3) && IsBlank(head.deliveryLine4)) {
      // A delivery name of its own at the customer's address.
      head.deliveryLine3 = Fit(k.streetAddress, 25);
      head.deliveryLine4 = Fit(k.postalTown, 25);
      head.deliveryCountry = Fit(k.countryName, 20);
    }
    return;
  }
}

// Copies the delivery address of the specification to its note so that the two agree. The
// specification has to be completed by FillSpecCustomer first, or blank lines are copied.
void FillNoteDelivery(DeliveryNoteHeadRecord& note, const DeliverySpecHeadRecord& spec) {
  note.deliveryName = spec.deliveryName;
  note.deliveryLine1 = spec.deliveryLine1;
  note.deliveryLine2 = spec.deliveryLine2;
  note.deliveryLine3 = spec.deliveryLine3;
  note.deliveryLine4 = spec.deliveryLine4;
  note.deliveryCountry = spec.deliveryCountry;
}

// Does the work of FillSpecCustomer for a head that exists only as packed bytes: unpack, fill,
// pack. The shared head record is saved and put back, so a caller in the middle of filling it
// loses nothing; the shared buffer, however, holds this head afterwards.
QByteArray WithSpecCustomer(const QByteArray& head) {
  const DeliverySpecHeadRecord kept = QemLshd();
  // The record is shorter than the buffer, so it is filled up with blanks to the buffer's full
  // size before it is unpacked.
  RecordBuffer() = FromCp1252(head).leftJustified(kRecordBufferSize, QChar(' '));
  QEM_LSHD_Unpack();
  FillSpecCustomer(QemLshd());
  QEM_LSHD_Pack();
  const QByteArray filled = Packed(kDeliverySpecHeadLength);
  QemLshd() = kept;
  return filled;
}

// Writes each customer twice under the same key: the main record and the extra record with freight
// prices and units. The main records have to be there before specification heads are completed,
// since FillSpecCustomer reads them back from the file.
bool WriteCustomers(QString* error) {
  struct Customer {
    const char* country;
    const char* group;
    const char* identity;
    const char* name;
    const char* street;
    const char* town;
    const char* status;     // "S" blocked
    const char* workName;   // "J": a work name is required
  };
  // The cases differ on purpose of the programs' checks: 000102 is blocked, 000104 requires a work
  // name, 000103 belongs to a second group and 000201 to another country with its own currency.
  const Customer customers[] = {
      {"SE", "100", "000101", "Bygg & Trä i Umeå AB", "Hamngatan 4", "903 21 UMEÅ", "N", "N"},
      {"SE", "100", "000102", "Snickeri Nord HB", "Industrivägen 12", "941 32 PITEÅ", "S", "N"},
      {"SE", "100", "000104", "Husbyggarna i Luleå AB", "Storgatan 9", "972 31 LULEÅ", "N", "J"},
      {"SE", "200", "000103", "Trävaruhuset Syd AB", "Kajen 2", "211 20 MALMÖ", "N", "N"},
      {"NO", "100", "000201", "Trelast Nord AS", "Havnegata 1", "9008 TROMSØ", "N", "N"},
  };
  QList<QByteArray> heads;
  QList<QByteArray> extras;
  for (const Customer& c : customers) {
    CustomerRecord& k = YafKund();
    // The record is global and used again for each customer; starting from an empty one keeps a
    // block date of 000102 from passing on to the customers after it.
    k = CustomerRecord();
    k.companyCode = kDemoCompany;
    k.countryCode = c.country;
    k.customerGroup = c.group;
    k.customerIdentity = c.identity;
    k.name = U(c.name);
    k.streetAddress = U(c.street);
    k.postalTown = U(c.town);
    k.countryName = QString(c.country) == "NO" ? "NORGE" : "SVERIGE";
    k.currencyCountry = c.country;
    k.taxCode = "1";
    k.languageCode = "0";
    k.priceClass = "0";
    k.status = c.status;
    if (k.status == "S") k.blockDate = "20220901";
    k.workNameRequired = c.workName;
    k.paymentTermsCode = "30";
    // Registered delivery addresses (the delivery address program lists them) for 000101.
    k.deliveryAddresses = QString(c.identity) == "000101" ? "2" : "0";
    k.ownNamePrinting = "N";
    // The customer of the delivery print's packing-specification file.
    k.packingExport = QString(c.identity) == "000103" ? "J" : "N";
    // Where the files the prints write are mailed: kund<identity>@demo.example.com, a name
    // that reaches no real mailbox.
    k.emailLocal = "kund" + QString(c.identity);
    k.emailDomain = "demo.example";
    k.emailTopDomain = "com";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    YAF_KUND_Pack();
    heads << Packed(kCustomerRecordLength);

    // Company, country, group and identity repeat the main record's key, by which the programs can
    // find the two together.
    YAF_XTRA_Clear();
    CustomerExtraRecord& x = YafXtra();
    x.companyCode = kDemoCompany;
    x.countryCode = c.country;
    x.customerGroup = c.group;
    x.customerIdentity = c.identity;
    // The freight prices the invoice articles offer on their [Frakt] lines.
    x.freightPrice1 = QString(c.identity) == "000101" ? "0045" : QString(c.identity) == "000201" ? "0040" : "0000";
    // Customer 000101 has two freight prices, 000201 only the first one; zeros stand for a price
    // not set, as the third is for each customer.
    x.freightPrice2 = QString(c.identity) == "000101" ? "0055" : "0000";
    x.freightPrice3 = "0000";
    // Sold and priced in M3 (code 3), as the demo's specifications of 000101 and 000201 are.
    if (QString(c.identity) == "000101" || QString(c.identity) == "000201") {
      x.quantityUnit = "3";
      x.priceUnit = "3";
    }
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    YAF_XTRA_Pack();
    extras << Packed(kCustomerExtraRecordLength);
  }
  return Load("\\YAF\\YAF-KUND.BTR", heads, error) && Load("\\YAF\\YAF-XTRA.BTR", extras, error);
}

namespace {

// The demo packages of one store, in memory: what WritePackageStores loads and
// WritePackageSortIndexes indexes.
struct DemoPackage {
  QString number;
  QString suffix;
  QString species;
  QString execution;
  bool delivered;
  bool indexed;  // its sort-index entry is written by the builder
};

// Makes the same list on each call, which is what lets packages and index entries be written by
// two separate functions. A store gets 19 packages: 18 numbers and one of them a second time under
// another suffix. The callers count the list's entries, so from the fifth entry on their counter
// is one ahead of the i used here.
std::vector<DemoPackage> DemoPackages(PackageStore store) {
  std::vector<DemoPackage> packages;
  const int base = store == kStoreM ? 100000 : store == kStoreF ? 200000 : 300000;
  for (int i = 1; i <= 18; ++i) {
    DemoPackage p;
    // The base keeps the stores apart by the first digit: i = 1 gives 100101 in store M, 200101 in
    // F and 300101 in H.
    p.number = QString("%1").arg(base + 100 + i, 6, 10, QChar('0'));
    p.suffix = "    ";
    p.species = i % 3 == 0 ? "G" : "F";
    p.execution = i % 2 == 0 ? "PAN12" : "00100";
    p.delivered = i == 7 || i == 15;
    // Every third package, i = 1, 4, 7 and so on, gets no index entry from the builder. The stores
    // thus hold packages that can be found only by reading the package file itself.
    p.indexed = i % 3 != 1;
    packages.push_back(p);
    // Number and suffix together make the package key, so this pair is two packages. It shows
    // whether a program compares the suffix too.
    if (i == 4) {  // the same package number with a second suffix
      p.suffix = "0001";
      p.indexed = false;
      packages.push_back(p);
    }
  }
  return packages;
}

// Sawn sizes, and the planed sizes of the same boards; store M writes its nominal sizes
// without decimals ("025  "), stores F and H with one ("025.0").
void DemoDimensions(PackageStore store, int i, PackageRecord& r) {
  static const char* const kThickness[] = {"025", "032", "038", "050", "063", "075"};
  static const char* const kWidth[] = {"100", "115", "125", "150", "175", "200"};
  static const char* const kPlanedThickness[] = {"022.0", "028.0", "034.0", "045.0", "058.0", "070.0"};
  static const char* const kPlanedWidth[] = {"095.0", "110.0", "120.0", "145.0", "170.0", "195.0"};
  const QString tail = store == kStoreM ? "  " : ".0";
  // Thickness runs through its six sizes with i, width at half the pace, so the pairs vary. For i
  // = 5 the indexes are 5 and 2: nominal 075 x 125, planed 070 x 120. Nominal and planed must use
  // the same index to be the same board.
  r.nominalThickness = kThickness[i % 6] + tail;
  r.nominalWidth = kWidth[(i / 2) % 6] + tail;
  r.actualThickness = kPlanedThickness[i % 6];
  r.actualWidth = kPlanedWidth[(i / 2) % 6];
}

}  // namespace

// Registers the codes the demo packages use: two species, two executions for each, a variant and
// the table of lengths. It uses plain loads, so it has to come before WritePackageChangeCodes,
// which only adds what is lacking.
bool WritePackageCodes(QString* error) {
  auto record = [](int length, std::initializer_list<std::pair<int, QString>> puts) {
    // A record starts as blanks in full length, and each text is put at its column, counted from
    // 1. In code page 1252 a character is one byte, so columns and byte positions agree, for
    // letters like Å too.
    QString r(length, QChar(' '));
    for (const auto& [pos, text] : puts) Put(r, pos, int(text.size()), text);
    return ToCp1252(r);
  };
  const QString c = kDemoCompany;
  const QList<QByteArray> species = {
      record(kSpeciesCodeRecordLength, {{1, c + "F"}, {5, "FURU"}, {127, "J"}}),
      record(kSpeciesCodeRecordLength, {{1, c + "G"}, {5, "GRAN"}, {127, "J"}})};
  QList<QByteArray> executions;
  for (const char* sp : {"F", "G"}) {
    executions << record(kExecutionCodeRecordLength, {{1, c + sp + "00100"}, {85, U("SÅGAT")}, {450, "N"}});
    executions << record(kExecutionCodeRecordLength, {{1, c + sp + "PAN12"}, {85, "PANEL HYVLAD"}, {450, "J"}});
  }
  const QList<QByteArray> variants = {record(kVariantCodeRecordLength, {{1, c + "12"}, {6, "FASADPANEL"}})};
  // Column 1: 15 lengths from 2.7 m in steps of 0.3 m.
  QString lengths;
  // k runs from 0 to 14, so the first column ends at 2700 + 300 x 14 = 6900 mm. Each length is
  // written with four digits and no separator; readers have to cut the text by position.
  for (int k = 0; k < 15; ++k) lengths += QString("%1").arg(2700 + 300 * k, 4, 10, QChar('0'));
  // Columns 2 and 3 are 0.1 m and 0.2 m longer than column 1.
  for (int col = 1; col <= 2; ++col)
    for (int k = 0; k < 15; ++k) lengths += QString("%1").arg(2700 + 300 * k + 100 * col, 4, 10, QChar('0'));
  // The three columns make 45 lengths of four digits, 180 characters, which fill columns 9 to 188
  // exactly; the "3" at 189 follows directly. A change in the number of lengths would run into it.
  const QList<QByteArray> table = {record(kLengthTableRecordLength, {{1, c + "0"}, {5, "2700"}, {9, lengths},
                                                                     {189, "3"}, {197, "7000"}, {219, "J"}})};
  return Load("\\WUT\\WUT-TSKD.BTR", species, error) && Load("\\WUT\\WUT-UFKD.BTR", executions, error) &&
         Load("\\WUT\\WUT-VAKD.BTR", variants, error) && Load("\\WUT\\WUT-LFID.BTR", table, error);
}

// Fills the package files of the three stores through the table of functions that StoreOps returns
// for a store, so one loop serves all. The attributes follow from the counter i by remainders,
// which spreads the cases over the packages and gives the same data in each build.
bool WritePackageStores(QString* error) {
  for (PackageStore store : {kStoreM, kStoreF, kStoreH}) {
    const PackageStoreOps& ops = StoreOps(store);
    QList<QByteArray> records;
    int i = 0;
    for (const DemoPackage& d : DemoPackages(store)) {
      ++i;
      // The store's record is global and was filled by the package before; fields set only under a
      // condition, such as the contract number, would otherwise carry over.
      ops.clear();
      PackageRecord& r = ops.record();
      r.companyCode = kDemoCompany;
      r.packageNumber = d.number;
      r.packageSuffix = d.suffix;
      r.carried22 = i % 4 == 0 ? "TR" : "SV";
      r.orderNumber = QString("%1").arg(4000 + i, 6, 10, QChar('0'));
      r.speciesCode = d.species;
      r.qualityCode = i % 5 == 0 ? "04" : "02";
      DemoDimensions(store, i, r);
      r.executionCode = d.execution;
      r.moistureCode = "18";
      r.carried68 = i % 6 == 0 ? "NORR " : "     ";
      r.freeCut = i % 4 == 0 ? "J" : "N";
      r.lengthCut = i % 3 == 0 ? "J" : "N";
      r.flag466 = i == 5 ? "J" : "N";
      r.noRecount = "N";
      // Every fifth package has one fixed length and a number of pieces, such as 4500 and 65 for i
      // = 5. The others have a count per length instead and "0000" as their fixed length.
      if (i % 5 == 0) {
        r.fixedLength = "4500";
        r.pieces = QString("%1").arg(60 + i, 6);
      } else {
        LengthCounts& counts = ops.counts();
        // Blank counts mean no pieces of that length. The slots are blanked one by one so that
        // just the two set below hold a number.
        for (int k = 0; k < kLengthSlotCount; ++k) counts.count[k] = "    ";
        // Slots go by three for each row of the length table, so a multiple of three picks a
        // length of its first column. For i = 1 these are rows 7 and 3: 11 pieces of 4800 mm and
        // 22 of 3600 mm. The two rows would meet only when i is a multiple of 15, and such
        // packages take the fixed length above.
        counts.count[(i * 7) % 15 * 3] = QString("%1").arg(10 + i, 4);
        counts.count[(i * 3) % 15 * 3] = QString("%1").arg(20 + 2 * i, 4);
        r.fixedLength = "0000";
      }
      // Volume and area are made-up figures that rise with i, not worked out from sizes and
      // pieces: i = 1 gives 0.937 and 20.75. Both are set to the right in six characters.
      r.nominalVolume = QString::number(0.8 + 0.137 * i, 'f', 3).rightJustified(6);
      r.nominalArea = QString::number(18.5 + 2.25 * i, 'f', 2).rightJustified(6);
      // Packages 1, 5, 9, 13 and 17 of the list are bound to a contract; number 9 alone has a
      // contract code as well.
      if (i % 4 == 1) {
        r.contractNumber = "K00042";
        r.callOffNumber = "001";
        r.contractCode = i == 9 ? "A1  " : "    ";
      }
      // A delivered package is known by its specification number; six blanks mean that it is still
      // in stock.
      r.specificationNumber = d.delivered ? "000017" : "      ";
      r.userSignature = kDemoSignature;
      r.changeDate = "20221001";
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      ops.pack();
      records << Packed(kPackageRecordLength);
    }
    if (!Load(QString("\\WUT\\") + ops.fileName, records, error)) return false;
  }
  return true;
}

// Writes the sort index that belongs to the packages of WritePackageStores. Nothing is read back:
// both go through the same list with the same counter, so quality and sizes must be derived here
// by the same rules as there.
bool WritePackageSortIndexes(QString* error) {
  struct Index {
    PackageStore store;
    const char* tail;
    PackageSortIndexRecord& (*entry)();
    void (*pack)();
    void (*clear)();
  };
  // Each store has its own index file and its own global entry, so the table pairs the file with
  // the functions that work on that entry.
  const Index indexes[] = {{kStoreM, "\\WUT\\WUT-MLPS.BTR", WutMlps, WUT_MLPS_Pack, WUT_MLPS_Clear},
                           {kStoreF, "\\WUT\\WUT-FLPS.BTR", WutFlps, WUT_FLPS_Pack, WUT_FLPS_Clear},
                           {kStoreH, "\\WUT\\WUT-HLPS.BTR", WutHlps, WUT_HLPS_Pack, WUT_HLPS_Clear}};
  for (const Index& x : indexes) {
    QList<QByteArray> records;
    int i = 0;
    for (const DemoPackage& d : DemoPackages(x.store)) {
      // The counter moves on before an entry is skipped. Counting only the written ones would give
      // the later packages other sizes and qualities than their package records have.
      ++i;
      // Left out are the packages meant to lack an entry and the delivered ones, which are no
      // longer in stock. Of the 19 in a store 11 remain.
      if (!d.indexed || d.delivered) continue;
      PackageRecord r;
      // A local record serves only to work out the sizes; the store's global package record is not
      // touched.
      DemoDimensions(x.store, i, r);
      x.clear();
      PackageSortIndexRecord& e = x.entry();
      e.companyCode = kDemoCompany;
      e.speciesCode = d.species;
      e.qualityCode = i % 5 == 0 ? "04" : "02";
      e.executionCode = d.execution;
      // Store H is sorted by the planed size, the others by the nominal one. For i = 2 the entry
      // has 034.0 x 110.0 in H, but 038.0 x 115.0 in F.
      e.thickness = x.store == kStoreH ? r.actualThickness : r.nominalThickness;
      e.width = x.store == kStoreH ? r.actualWidth : r.nominalWidth;
      e.moistureCode = "18";
      e.packageNumber = d.number;
      e.packageSuffix = d.suffix;
      e.userSignature = kDemoSignature;
      e.entryDate = "20221001";
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      x.pack();
      records << Packed(kPackageSortIndexRecordLength);
    }
    if (!Load(x.tail, records, error)) return false;
  }
  return true;
}

// Specifications for the load-out collection: truck-loaded and not invoiced, their delivery
// notes made out on contract 004401 (call-off 001), one with a single note "00" and one with
// three notes. They stay out of the customer invoicing list.
void AddLoadOutSpecifications(QList<QByteArray>& heads, QList<QByteArray>& notes) {
  // Adds its records to the caller's two lists and loads nothing itself;
  // WriteInvoiceSpecifications sorts them in with its own. The records are put together column by
  // column, with the columns not named left blank.
  const QString date = Now().date().toString("yyyyMMdd");
  const struct {
    const char* number;
    int notes;
  } specs[] = {{"000401", 1}, {"000402", 3}};
  for (const auto& s : specs) {
    QString h(kDeliverySpecHeadLength, QChar(' '));
    Put(h, 1, 3, kDemoCompany);
    Put(h, 4, 1, "S");
    Put(h, 5, 6, s.number);
    Put(h, 40, 8, date);
    // Must agree with the loop below: J for several notes, N for the single one.
    Put(h, 436, 1, s.notes > 1 ? "J" : "N");
    Put(h, 445, 1, "N");
    Put(h, 446, 1, "J");
    Put(h, 696, 1, "J");
    Put(h, 737, 1, "N");
    Put(h, 738, 1, "N");
    heads << ToCp1252(h);
    // A single note runs from 0 to 0 and gets number "00"; several count from 1, so three notes
    // become "01", "02" and "03".
    for (int n = s.notes > 1 ? 1 : 0; n <= (s.notes > 1 ? s.notes : 0); ++n) {
      QString d(kDeliveryNoteHeadLength, QChar(' '));
      Put(d, 1, 3, kDemoCompany);
      Put(d, 4, 1, "S");
      Put(d, 5, 6, s.number);
      Put(d, 11, 2, QString("%1").arg(n, 2, 10, QChar('0')));
      Put(d, 13, 6, "004401");
      Put(d, 19, 3, "001");
      Put(d, 487, 8, date);
      notes << ToCp1252(d);
    }
  }
}

// The contract and call-off the load-out notes are made out on.
bool WriteLoadOutContracts(QString* error) {
  // Both records carry the numbers the notes above refer to, contract 004401 and call-off 001. The
  // contract belongs to customer 000101 and has J at 928 since it is delivered through call-offs.
  QString k(kContractHeadRecordLength, QChar(' '));
  Put(k, 1, 3, kDemoCompany);
  Put(k, 4, 1, "K");
  Put(k, 5, 6, "004401");
  Put(k, 15, 2, "SE");
  Put(k, 17, 3, "100");
  Put(k, 20, 15, "000101");
  Put(k, 35, 8, Now().date().addDays(-30).toString("yyyyMMdd"));
  Put(k, 43, 15, "Lager Umeå");
  // Currency, rate and letters in one text of twelve characters, 2 + 7 + 3, for columns 717 to
  // 728.
  Put(k, 717, 12, ContractCurrency("SE"));
  Put(k, 928, 1, "J");
  QString a(kCallOffHeadRecordLength, QChar(' '));
  Put(a, 1, 3, kDemoCompany);
  Put(a, 4, 1, "A");
  Put(a, 5, 6, "004401");
  Put(a, 11, 3, "001");
  Put(a, 50, 3, "012");
  return Load("\\QEM\\QEM-KTHD.BTR", {ToCp1252(k)}, error) && Load("\\QEM\\QEM-ARHD.BTR", {ToCp1252(a)}, error);
}

// Writes the specifications for the invoicing lists, customer and contract side, with their notes
// and, where invoiced, the invoice heads. The three kinds of record are made in one pass, so a
// note or invoice copies its values from the head just filled and cannot differ from it.
bool WriteInvoiceSpecifications(QString* error) {
  enum Side { kCustomer, kContract };
  struct Spec {
    const char* number;
    Side side;
    int daysOld;
    const char* customer;
    const char* name;
    const char* invoice;  // noted invoice number, "" none
    // The state word sets several flags at once: "posted" means invoiced with a posting date too,
    // "loose" not truck-loaded, "order" delivered for a production order, and "open" none of
    // these.
    const char* state;    // "open", "invoiced", "loose", "unprinted", "order", "posted"
    int notes;
  };
  // Each state occurs at least once, with ages from 1 to 120 days. The numbers are not in
  // ascending order, which is why the lists are sorted before loading.
  const Spec specs[] = {
      {"000108", kCustomer, 1, "000101", "Bygg & Trä i Umeå AB", "", "open", 2},
      {"000107", kCustomer, 12, "000102", "Snickeri Nord HB", "", "open", 1},
      {"000106", kCustomer, 120, "000103", "Trävaruhuset Syd AB", "", "open", 1},
      {"000105", kCustomer, 5, "000101", "Bygg & Trä i Umeå AB", "000001", "invoiced", 1},
      {"000104", kCustomer, 8, "000102", "Snickeri Nord HB", "", "open", 1},
      {"000103", kCustomer, 3, "000103", "Trävaruhuset Syd AB", "", "loose", 1},
      {"000102", kCustomer, 2, "000101", "Bygg & Trä i Umeå AB", "", "unprinted", 0},
      {"000101", kCustomer, 4, "000102", "Snickeri Nord HB", "", "order", 1},
      {"000203", kContract, 2, "000103", "Trävaruhuset Syd AB", "", "open", 2},
      {"000202", kContract, 30, "000101", "Bygg & Trä i Umeå AB", "", "open", 1},
      {"000201", kContract, 6, "000102", "Snickeri Nord HB", "000002", "posted", 1},
  };
  const QDate today = Now().date();
  // One day back for each invoice and posting, independent of how old the specification is.
  const QString invoiceDate = today.addDays(-1).toString("yyyyMMdd");
  QList<QByteArray> heads;
  QList<QByteArray> notes;
  QList<QByteArray> invoices;
  for (const Spec& s : specs) {
    const QString state = s.state;
    const bool contract = s.side == kContract;
    QEM_LSHD_Clear();
    DeliverySpecHeadRecord& h = QemLshd();
    h.companyCode = kDemoCompany;
    h.recordKind = "S";
    h.specNumber = s.number;
    // Blanks are as wide as the number they replace, six for a contract and three for a call-off,
    // so that the fields keep their full width.
    h.contractNumber = contract ? "004400" : "      ";
    h.callOffNumber = contract ? "001" : "   ";
    // Country and group stay blank here, so the name is given directly from the table; a lookup by
    // the full customer key would find nothing.
    h.customerCountry = "  ";
    h.customerGroup = "   ";
    h.customerIdentity = Fit(s.customer, 15);
    h.registrationDate = today.addDays(-s.daysOld).toString("yyyyMMdd");
    h.deliveryDate = h.registrationDate;
    h.customerName = Fit(U(s.name), 30);
    h.printed = state == "unprinted" ? "N" : "J";
    h.severalNotes = s.notes > 1 ? "J" : "N";
    h.truckLoaded = state == "loose" ? "N" : "J";
    // A posted specification counts as invoiced too; number and date below go with this flag, and
    // the invoice head is made under the same condition.
    h.invoiced = state == "invoiced" || state == "posted" ? "J" : "N";
    h.invoiceNumber = Fit(s.invoice, 6);
    h.invoiceDate = QString(s.invoice).isEmpty() ? QString(8, QChar(' ')) : invoiceDate;
    h.currencyCountry = "SE";
    h.posted = state == "posted" ? "J" : "N";
    h.postingDate = state == "posted" ? invoiceDate : QString(8, QChar(' '));
    h.invoiceState2 = "N";
    h.contractDelivery = contract ? "J" : "N";
    // An order delivery still has customerDelivery J, as that flag follows only from the contract
    // side. The order number is filled just together with this flag.
    h.productionOrderDelivery = state == "order" ? "J" : "N";
    h.productionOrderNumber = state == "order" ? "004711" : "      ";
    h.customerDelivery = contract ? "N" : "J";
    h.certification = "F";
    h.certificationActive = "J";
    h.value746 = " 1";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_LSHD_Pack();
    heads << Packed(kDeliverySpecHeadLength);

    // The unprinted specification has 0 notes and skips the loop. Unlike the load-out notes, a
    // single note here has number "01".
    for (int n = 1; n <= s.notes; ++n) {
      QEM_FSHD_Clear();
      DeliveryNoteHeadRecord& d = QemFshd();
      d.companyCode = kDemoCompany;
      d.recordKind = "S";
      d.specNumber = s.number;
      d.noteNumber = QString("%1").arg(n, 2, 10, QChar('0'));
      // Taken from the head, not from the table, so that note and specification name the same
      // contract, call-off and dates.
      d.contractNumber = h.contractNumber;
      d.callOffNumber = h.callOffNumber;
      d.deliveryDate = h.registrationDate;
      d.printed = "J";
      d.contractDelivery = h.contractDelivery;
      d.productionOrderDelivery = h.productionOrderDelivery;
      d.customerDelivery = h.customerDelivery;
      d.truckLoaded = h.truckLoaded;
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      QEM_FSHD_Pack();
      notes << Packed(kDeliveryNoteHeadLength);
    }
    // The invoice of an invoiced or posted specification.
    if (state == "invoiced" || state == "posted") {
      // Runs while the specification's head is still in its global record; customer, name and
      // posting are read from there.
      QEM_FTHD_Clear();
      InvoiceHeadRecord& f = QemFthd();
      f.companyCode = kDemoCompany;
      f.recordKind = "F";
      f.invoiceNumber = s.invoice;
      f.specNumber = s.number;
      f.customerIdentity = h.customerIdentity;
      f.countryCode = h.customerCountry;
      f.customerGroup = h.customerGroup;
      f.invoiceDate = invoiceDate;
      f.customerName = h.customerName;
      f.postedFlag = h.posted;
      f.postingDate = h.postingDate;
      f.bookedFlag = "N";
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      QEM_FTHD_Pack();
      invoices << Packed(kInvoiceHeadRecordLength);
    }
  }
  // The load-out records have to be added before the sorting, as their numbers 000401 and 000402
  // belong after the others and their notes among the rest.
  AddLoadOutSpecifications(heads, notes);
  // The record files take their records in key order.
  std::sort(heads.begin(), heads.end());
  // Byte arrays compare from their first byte, and the key stands at the start of a record, so a
  // plain sort gives key order.
  std::sort(notes.begin(), notes.end());
  std::sort(invoices.begin(), invoices.end());
  return Load("\\QEM\\QEM-LSHD.BTR", heads, error) && Load("\\QEM\\QEM-FSHD.BTR", notes, error) &&
         Load("\\QEM\\QEM-FTHD.BTR", invoices, error);
}

namespace {

// Loads the records whose keys the file does not hold yet: data sets of several programs may
// share a code register, and the first one to write a code keeps it.
}  // namespace

// Brings the codes the package change needs, many of them the same as in WritePackageCodes. They
// go in through LoadMissing, so a code that is there keeps its first text and switches: GRAN has N
// at 127 here, but the J of WritePackageCodes stands when that ran first.
bool WritePackageChangeCodes(QString* error) {
  const QString c = kDemoCompany;
  const QList<QByteArray> species = {
      CodeRecord(kSpeciesCodeRecordLength, {{1, c + "F"}, {5, "FURU"}, {127, "J"}}),
      CodeRecord(kSpeciesCodeRecordLength, {{1, c + "G"}, {5, "GRAN"}, {127, "N"}})};
  const QList<QByteArray> qualities = {
      CodeRecord(kQualityCodeRecordLength, {{1, c + "02"}, {6, "KVINTA"}}),
      CodeRecord(kQualityCodeRecordLength, {{1, c + "04"}, {6, "SEXTA"}}),
      CodeRecord(kQualityCodeRecordLength, {{1, c + "06"}, {6, "OS"}})};
  QList<QByteArray> executions;
  for (const char* sp : {"F", "G"}) {
    executions << CodeRecord(kExecutionCodeRecordLength, {{1, c + sp + "00100"}, {85, U("SÅGAT")}, {450, "N"}});
    executions << CodeRecord(kExecutionCodeRecordLength, {{1, c + sp + "PAN12"}, {85, "PANEL HYVLAD"}, {450, "J"}});
  }
  // The text at column 6 is three numbers of five characters, such as 16.00, 20.00 and 18.00, the
  // last one equal to the code. Together they end at column 20, right before the name at 21.
  const QList<QByteArray> moistures = {
      CodeRecord(kMoistureCodeRecordLength, {{1, c + "18"}, {6, "16.0020.0018.00"}, {21, "TORKAT 18%"}}),
      CodeRecord(kMoistureCodeRecordLength, {{1, c + "12"}, {6, "10.0014.0012.00"}, {21, "TORKAT 12%"}})};
  const QList<QByteArray> variants = {CodeRecord(kVariantCodeRecordLength, {{1, c + "12"}, {6, "FASADPANEL"}})};
  QString lengths;
  // The same 45 lengths as in WritePackageCodes, again 180 characters from column 9 to 188; the
  // two tables should stay equal, since either may be the one that is kept.
  for (int k = 0; k < 15; ++k) lengths += QString("%1").arg(2700 + 300 * k, 4, 10, QChar('0'));
  for (int col = 1; col <= 2; ++col)
    for (int k = 0; k < 15; ++k) lengths += QString("%1").arg(2700 + 300 * k + 100 * col, 4, 10, QChar('0'));
  const QList<QByteArray> table = {CodeRecord(kLengthTableRecordLength, {{1, c + "0"}, {5, "2700"}, {9, lengths},
                                                                         {189, "3"}, {197, "7000"}, {219, "J"}})};
  return LoadMissing("\\WUT\\WUT-TSKD.BTR", kSpeciesCodeKeyLength, species, error) &&
         LoadMissing("\\WUT\\WUT-KTKD.BTR", kQualityCodeKeyLength, qualities, error) &&
         LoadMissing("\\WUT\\WUT-UFKD.BTR", kExecutionCodeKeyLength, executions, error) &&
         LoadMissing("\\WUT\\WUT-FTKD.BTR", kMoistureCodeKeyLength, moistures, error) &&
         LoadMissing("\\WUT\\WUT-VAKD.BTR", kVariantCodeKeyLength, variants, error) &&
         LoadMissing("\\WUT\\WUT-LFID.BTR", kLengthTableKeyLength, table, error);
}

// Writes a few packages with known numbers, each with its sort-index entry. Package and entry are
// loaded one at a time, because the index key is made from the package record that was just
// filled.
bool WritePackageChangePackages(QString* error) {
  struct Demo {
    PackageStore store;
    const char* number;
    const char* suffix;
    const char* quality;
    const char* execution;
    const char* nominal;  // thickness and width as the store writes them
    const char* actual;
    const char* spec;     // linked specification, or blanks
  };
  // The sizes are two fields of five characters in one text: " 50.0100.0" is thickness " 50.0" and
  // width "100.0". Blanks therefore count; store M writes without decimals but fills the same
  // width.
  const Demo demos[] = {
      {kStoreF, "012345", "0001", "02", "00100", " 50.0100.0", " 50.0100.0", "      "},
      {kStoreF, "012345", "0002", "04", "00100", " 50.0125.0", " 50.0125.0", "000017"},
      {kStoreF, "012345", "0003", "02", "PAN12", " 22.0 95.0", " 22.0 95.0", "      "},
      {kStoreM, "012346", "0001", "02", "00100", " 50  100  ", " 50  100  ", "      "},
      {kStoreH, "012347", "0001", "02", "PAN12", " 25.0100.0", " 22.0 95.0", "      "},
  };
  // Both lists are in the order M, F, H and are read with the store's number less one, so they
  // must follow the numbering of the stores.
  const char* const storeFiles[] = {"\\WUT\\WUT-PSML.BTR", "\\WUT\\WUT-PSFL.BTR", "\\WUT\\WUT-PSHL.BTR"};
  const char* const indexFiles[] = {"\\WUT\\WUT-MLPS.BTR", "\\WUT\\WUT-FLPS.BTR", "\\WUT\\WUT-HLPS.BTR"};
  int i = 0;
  for (const Demo& d : demos) {
    ++i;
    const PackageStoreOps& ops = StoreOps(d.store);
    ops.clear();
    PackageRecord& r = ops.record();
    r.companyCode = kDemoCompany;
    r.packageNumber = d.number;
    r.packageSuffix = d.suffix;
    r.speciesCode = "F";
    r.qualityCode = d.quality;
    r.executionCode = d.execution;
    r.nominalThickness = QString(d.nominal).left(5);
    r.nominalWidth = QString(d.nominal).mid(5);
    r.actualThickness = QString(d.actual).left(5);
    r.actualWidth = QString(d.actual).mid(5);
    r.moistureCode = "18";
    r.packageStatus = "N";
    r.splitCode = "N";
    r.noRecount = "N";
    r.writeMode = "E";
    LengthCounts& counts = ops.counts();
    for (QString& count : counts.count) count = "    ";
    // The even ones, the second and the fourth, have a fixed length, with 42 and 44 pieces; the
    // odd ones have counts per length. Either way the part not used is set to blanks or "0000".
    if (i % 2 == 0) {
      r.fixedLength = "4500";
      r.pieces = QString("%1").arg(40 + i, 6);
      r.freeCut = "N";
      r.lengthCut = "J";
    } else {
      r.fixedLength = "0000";
      // Slot 3 is row 1 of the length table, 2700 + 300 mm, and slot 12 is row 4, 2700 + 1200 mm.
      // The first package gets 11 and 21 pieces there.
      counts.count[3] = QString("%1").arg(10 + i, 4);     // 3.0 m
      counts.count[12] = QString("%1").arg(20 + i, 4);    // 3.9 m
      r.freeCut = "N";
      r.lengthCut = "N";
    }
    r.specificationNumber = d.spec;
    // Link date and note number are filled only with a specification, so package 012345 with
    // suffix 0002 is the one linked.
    if (QString(d.spec).trimmed().size() > 0) {
      r.linkDate = "20221005";
      r.deliveryNoteNumber = "01";
    }
    r.userSignature = kDemoSignature;
    r.changeDate = "20221001";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    ops.pack();
    const int s = d.store - 1;
    if (!LoadMissing(storeFiles[s], kPackageKeyLength, {Packed(kPackageRecordLength)}, error)) return false;
    // The sort-index entry of a package in stock, as the package programs make it.
    QString entry(kPackageSortIndexRecordLength, QChar(' '));
    // The key function is given only the store and takes the rest from that store's package
    // record, so this has to come after the record is filled and before the next clear.
    Put(entry, 1, kPackageSortIndexKeyLength, PackageSortIndexKey(d.store));
    Put(entry, 65, 12, QString(kDemoSignature) + "20221001");
    if (!LoadMissing(indexFiles[s], kPackageSortIndexKeyLength, {ToCp1252(entry)}, error)) return false;
  }
  return true;
}

// Writes two contracts, one call-off and the specifications of customer 000101 in their different
// states, with fixed dates. The heads are not completed by FillSpecCustomer: the customer's name
// is set here and the delivery address stays blank.
bool WriteSpecifications(QString* error) {
  // Contract 004500 is delivered through call-offs (call-off 001), 004600 without; both are
  // customer 000101's and carry no address of their own.
  QList<QByteArray> contracts;
  for (const char* number : {"004500", "004600"}) {
    // Unpacking a blank buffer sets the whole record to blanks, so nothing of the contract before
    // remains; the call-off below starts the same way.
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_KTHD_Unpack();
    ContractHeadRecord& c = QemKthd();
    c.companyCode = kDemoCompany;
    c.recordKind = "K";
    c.contractNumber = number;
    c.customerCountry = "SE";
    c.customerGroup = "100";
    c.customerIdentity = Fit("000101", 15);
    c.contractDate = "20220901";
    c.buyerReference = Fit(QString(number) == "004500" ? U("Bron i Norrby") : U("Skolan i Öby"), 15);
    c.certificationCode = "P";
    c.certificationClaim = "J";
    // 004500 alone has J; its specifications 000306 and 000307 name call-off 001, while 000308 of
    // contract 004600 names none.
    c.callOffFlag = QString(number) == "004500" ? "J" : "N";
    c.currencyCode = "SE";
    c.exchangeRate = " 1.0000";
    c.currencyLetters = "SEK";
    QEM_KTHD_Pack();
    contracts << Packed(kContractHeadRecordLength);
  }
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  QEM_ARHD_Unpack();
  CallOffHeadRecord& a = QemArhd();
  a.companyCode = kDemoCompany;
  a.recordKind = "A";
  a.contractNumber = "004500";
  a.callOffNumber = "001";
  a.customerCountry = "SE";
  a.customerGroup = "100";
  a.customerIdentity = Fit("000101", 15);
  a.callOffValue = "243";
  QEM_ARHD_Pack();
  const QList<QByteArray> callOffs{Packed(kCallOffHeadRecordLength)};

  // Customer 000101's specifications in every state the two programs tell apart.
  struct Spec {
    const char* number;
    const char* contract;
    const char* callOff;
    // Flags that are absent count as N, so an empty text is a specification in its first state.
    const char* flags;  // P printed, T truck-loaded, I invoiced, O production order, K contract
    QStringList notes;
  };
  // Numbers and notes are in ascending order, so the lists can be loaded without a sort. New
  // entries belong at their place in the order.
  const Spec specs[] = {
      {"000301", "", "", "PT", {"01", "02"}},  // open, printed, split over two notes
      {"000302", "", "", "T", {"00"}},         // open, one note
      {"000303", "", "", "", {}},              // not truck-loaded
      {"000304", "", "", "PTI", {"00"}},       // invoiced
      {"000305", "", "", "TO", {"00"}},        // production order
      {"000306", "004500", "001", "KT", {"01"}},
      {"000307", "004500", "001", "K", {}},
      {"000308", "004600", "", "KT", {"00"}},
  };
  QList<QByteArray> heads, notes;
  for (const Spec& s : specs) {
    const QString flags = s.flags;
    QEM_LSHD_Clear();
    DeliverySpecHeadRecord& h = QemLshd();
    h.companyCode = kDemoCompany;
    h.recordKind = "S";
    h.specNumber = s.number;
    h.contractNumber = Fit(s.contract, 6);
    h.callOffNumber = Fit(s.callOff, 3);
    h.customerCountry = "SE";
    h.customerGroup = "100";
    h.customerIdentity = Fit("000101", 15);
    h.registrationDate = "20221017";
    h.customerName = Fit(U("Bygg & Trä i Umeå AB"), 30);
    h.printed = flags.contains('P') ? "J" : "N";
    h.truckLoaded = flags.contains('T') ? "J" : "N";
    h.invoiced = flags.contains('I') ? "J" : "N";
    h.invoiceNumber = flags.contains('I') ? "000901" : "      ";
    h.productionOrderDelivery = flags.contains('O') ? "J" : "N";
    h.productionOrderNumber = flags.contains('O') ? "004711" : "      ";
    // The letter K decides both fields: a specification is either a contract's or a customer's. It
    // must be given together with a contract number, which is not derived from it.
    h.contractDelivery = flags.contains('K') ? "J" : "N";
    h.customerDelivery = flags.contains('K') ? "N" : "J";
    // Follows from the number of notes, so only 000301 gets J; no note and one note both give N.
    h.severalNotes = s.notes.size() > 1 ? "J" : "N";
    h.certification = "N";
    h.certificationActive = "N";
    h.logoCode = "0";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_LSHD_Pack();
    heads << Packed(kDeliverySpecHeadLength);
    // The note numbers are taken as listed, "00" or "01" upwards. A specification with an empty
    // list gets no note record.
    for (const QString& note : s.notes) {
      QEM_FSHD_Clear();
      DeliveryNoteHeadRecord& d = QemFshd();
      d.companyCode = kDemoCompany;
      d.recordKind = "S";
      d.specNumber = s.number;
      d.noteNumber = note;
      d.contractNumber = h.contractNumber;
      d.callOffNumber = h.callOffNumber;
      d.productionOrderDelivery = h.productionOrderDelivery;
      d.contractDelivery = h.contractDelivery;
      d.customerDelivery = h.customerDelivery;
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      QEM_FSHD_Pack();
      notes << Packed(kDeliveryNoteHeadLength);
    }
  }
  return Load("\\QEM\\QEM-KTHD.BTR", contracts, error) && Load("\\QEM\\QEM-ARHD.BTR", callOffs, error) &&
         Load("\\QEM\\QEM-LSHD.BTR", heads, error) && Load("\\QEM\\QEM-FSHD.BTR", notes, error);
}

namespace {

// Copies in into the new file out: a clone that shares the blocks until either is written
// where the file system offers one, else a copy within the kernel, else (an older kernel, two
// file systems) read and written here, from where the kernel's copy stopped.
bool CopyInto(int in, int out) {
  // The clone takes the whole file at once or nothing, so after a failure both files are still at
  // their start and the next way can begin there.
  if (::ioctl(out, FICLONE, in) == 0) return true;
  for (;;) {
    // Without offsets the call moves the positions of both files along, which is what lets the
    // loop below go on where this one stopped. It may copy less than the 1 GiB asked for, so only
    // 0 means the end.
    const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
    if (n == 0) return true;
    if (n > 0 || errno == EINTR) continue;
    // These errors say that the kernel cannot copy between these files, so reading and writing by
    // hand is tried. Anything else, such as a full disk, would hit that way too and ends the copy.
    if (errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL) return false;
    break;
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // write may take only part of the bytes; done counts those written and the loop goes on with
    // the rest. An interrupted call is repeated, with done unchanged.
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(out, buffer + done, size_t(n - done));
      if (w < 0 && errno != EINTR) return false;
      if (w > 0) done += w;
    }
  }
}

// Copies one program into a new file. On failure a partly written target can remain;
// InstallPrograms removes it.
bool CopyProgram(const QString& from, const QString& to) {
  const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  // O_EXCL refuses a target that exists, so the caller has to remove it before. The mode makes the
  // file executable for its owner alone.
  const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
  const bool copied = out >= 0 && CopyInto(in, out);
  ::close(in);
  // An error in writing may show only at close, so a failed close counts as a failed copy, even
  // after the bytes went through.
  if (out >= 0 && ::close(out) != 0) return false;
  return copied;
}

}  // namespace

// Puts the built programs where the menu expects them, in the folder named by the first three
// letters: VEK00702 becomes VEK\VEK00702.EXE below VEKPROG. Files whose names do not fit are
// passed over without an error, and a folder without programs gives true. installed may be null.
bool InstallPrograms(const QString& programDir, QStringList* installed, QString* error, ProgramInstall how) {
  static const QRegularExpression kProgramName("^[A-Z0-9]{8}$");
  const QFileInfoList files = QDir(programDir).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
  for (const QFileInfo& file : files) {
    const QString name = file.completeBaseName();
    // The name must be eight capitals or digits and have no suffix; a VEK00702.debug beside the
    // program has a fitting base name and is turned away by its suffix.
    if (!kProgramName.match(name).hasMatch() || !file.suffix().isEmpty()) continue;
    const QString target = HostPath("C:\\VEKPROG\\" + name.left(3) + "\\" + name + ".EXE");
    QDir().mkpath(QFileInfo(target).path());
    // Needed for both ways, as link and the exclusive open refuse an existing target. Removing
    // also matters for linked programs: writing into the old file would change the built program
    // that shares it.
    QFile::remove(target);
    const bool linked = how == ProgramInstall::kLink &&
                        ::link(QFile::encodeName(file.absoluteFilePath()).constData(),
                               QFile::encodeName(target).constData()) == 0;
    // A link fails, for instance, across two file systems; the copy then takes its place, so
    // asking for links is a wish and not a condition.
    if (!linked && !CopyProgram(file.absoluteFilePath(), target)) {
      QFile::remove(target);
      return Fail(error, target + ": cannot be written");
    }
    if (installed) *installed << name;
  }
  return true;
}

// Writes the link area as a calling program would leave it, so the menu VEK00000 can start with
// company and user set. The record is emptied first, as it is global and the fields not named here
// must not carry old values.
bool WriteMenuHandOver(QString* error) {
  // The outside start program hands the menu its company and user.
  AUTOLOAD_SetProgramName("UPPSTART");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r = LinkAreaRecord();
  r.callingProgram = "UPPSTART";
  r.programToStart = "VEK00000";
  r.makerText = "NOLT";
  r.systemCodeCopy1 = "VEK";
  r.systemCode = "VEK";
  r.userSignature = kDemoSignature;
  r.systemDescription = "VEK-SYSTEMET";
  r.helpTextSwitch = "J";
  r.systemCodeCopy2 = "VEK";
  r.companyCode = kDemoCompany;
  // Parameter and return program are given as blanks in their full widths, 60 and 8 characters,
  // meaning none.
  r.parameter = QString(60, QChar(' '));
  r.systemCodeCopy3 = "VEK";
  r.returnCode = "U";
  r.homeProgram = "VEK00000";
  r.returnToProgram = QString(8, QChar(' '));
  // LINKAREA_Write answers through this variable; 0 is success, and anything else becomes an error
  // with the file's path.
  short status = 0;
  LINKAREA_Write(status);
  if (status != 0) return Fail(error, HostPath(LINKAREA_Path()) + ": cannot be written");
  return true;
}

// The part of the build that makes no records, used when a database keeps the demo's. The settings
// must come first, since they set up the folder's basic files and the print files build on the
// same place.
bool WriteWorkstationFiles(QString* error) {
  // The data folders, made with the files in them on a workstation of its own, stay on one of
  // a database too: its folder tree is the same.
  for (const DemoDataFile& file : DemoDataFiles()) QDir().mkpath(QFileInfo(HostPath(kDataFolder + file.tail)).path());
  // In the order the full build writes them: the printer table ends the same.
  return WriteSettingsFiles(error) && WriteInvoicePrintFiles(error) && WriteEInvoiceFiles(error) &&
         WriteDeliveryPrintFiles(error);
}

// The entry point. After a false return the folder may be half built, but it carries the mark, so
// the next build may empty it again. how chooses between linking and copying the programs, and
// records, which may be null, tells whether the records were made or kept.
bool BuildDemoWorkstation(const QString& programDir, QString* error, ProgramInstall how, DemoRecords* records) {
  ResetFrameState();
  // The database first: one that is not the demo's leaves the folder as it is too.
  bool kept = false;
  // Without a server database the check is skipped and kept stays false, so the records are made
  // in files.
  if (!rm::ServerDatabase().empty() && !DemoInDatabase(&kept, error)) return false;
  // Set before the building begins, so it says what the build is going to do; only a true return
  // says that it was done.
  if (records) *records = kept ? DemoRecords::kKept : DemoRecords::kMade;
  // The engine's log and its list of writes in doubt speak of the records, which stay: the
  // folder made again keeps them, so that a write in doubt is still settled and logged.
  std::vector<std::pair<QString, QByteArray>> engineFiles;
  for (const char* name : {"VEKDB.LOG", "VEKDB.DBT"}) {
    QFile f(HostPath(kSystemFolder + name));
    // Read into memory now, because PrepareRoot deletes them. Only a kept database needs them, and
    // a file that is not there is simply left out.
    if (kept && f.open(QIODevice::ReadOnly)) engineFiles.emplace_back(f.fileName(), f.readAll());
  }
  if (!PrepareRoot(error)) return false;
  // The mark is the first file in the emptied folder. If a later step fails, the next build still
  // recognises the folder and can empty it. RootFolder is asked anew, since the root may have been
  // created just now.
  QFile mark(RootFolder().filePath(kMark));
  if (!mark.open(QIODevice::WriteOnly)) return Fail(error, mark.fileName() + ": cannot be written");
  mark.write("VEK demo workstation, rebuilt by tools/vekdemo.\n");
  mark.close();
  for (const auto& [path, bytes] : engineFiles) {
    QDir().mkpath(QFileInfo(path).path());
    WholeFile f(path);
    // Opened, written and committed as a whole; each of the three can fail, and a failure ends the
    // build before anything else is made.
    if (!f.Open() || !f.Write(bytes) || !f.Commit()) return Fail(error, path + ": cannot be written");
  }

  QStringList installed;
  // With the records kept, only the files around them, the programs and the menu's start data are
  // made again; no data file is created and no record loaded.
  if (kept)
    return WriteWorkstationFiles(error) && InstallPrograms(programDir, &installed, error, how) &&
           WriteMenuHandOver(error);
  // The order carries dependencies: files before records, customers before the specification heads
  // that look them up, and plain loads of codes before those that only add what is missing.
  // Programs and hand-over come last, so a workstation whose data failed gets no start data for
  // the menu.
  return WriteSettingsFiles(error) && CreateDataFiles(error) && WriteCompany(error) &&
         WriteUserSignatures(error) && WriteCountryCodes(error) && WriteCustomerGroups(error) &&
         WriteCustomers(error) && WriteInvoiceSpecifications(error) && WriteLoadOutContracts(error) &&
         WriteSpecifications(error) && WriteSpecificationCodes(error) && WriteDeliveryNotes(error) &&
         WriteDeliveryDetails(error) &&
         WriteContractSelection(error) && WritePackageCodes(error) && WritePackageStores(error) &&
         WritePackageSortIndexes(error) && WritePackageChangeCodes(error) && WritePackageChangePackages(error) &&
         WriteInvoiceArticles(error) &&
         WritePositionQueries(error) && WritePrintSelection(error) && WriteLengthCountPackages(error) &&
         WriteLinkingData(error) && WriteInvoicePrint(error) && WriteEInvoice(error) && WriteDeliveryPrint(error) &&
         WriteContractDeliveryPrint(error) &&
         WriteLoadOrders(error) && WriteDeliveryAddresses(error) && WriteCompletion(error) &&
         WriteInvoiceRegistration(error) && WriteProductSteps(error) && WriteContractInvoiceRegistration(error) &&
         WriteContractInvoicePositions(error) && WritePackagingLanguages(error) &&
         WriteQuantityPriceStep(error) &&
         InstallPrograms(programDir, &installed, error, how) &&
         WriteMenuHandOver(error);
}

}  // namespace vek::demo
