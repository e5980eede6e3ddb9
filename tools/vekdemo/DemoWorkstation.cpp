#include "tools/vekdemo/DemoWorkstation.h"

#include <QDate>
#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/RecordManager.h"
#include "platform/Clock.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTKI.h"
#include "records/QEM/QEM_FTKP.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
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
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/MOF/MOF_DATA.h"
#include "records/SYS/SYS_SIGN.h"
#include "records/YAF/YAF_GRPP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"

namespace vek::demo {
namespace {

const QString kDataFolder = "D:\\VEKDATA";
const QString kSystemFolder = "C:\\WINNOLT\\SYSTEM\\";
// Marks a folder as a demo workstation that a later build may replace.
const char* const kMark = "VEKDEMO.TXT";

QString U(const char* text) { return QString::fromUtf8(text); }

bool Fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

bool WriteText(const QString& suitePath, const QStringList& lines, QString* error) {
  const QString host = HostPath(suitePath);
  QDir().mkpath(QFileInfo(host).path());
  QFile file(host);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Fail(error, host + ": " + file.errorString());
  for (const QString& line : lines) file.write(ToCp1252(line) + "\r\n");
  return true;
}

// The record module has packed its record into the record buffer: its first length characters.
QByteArray Packed(int length) { return ToCp1252(RecordBuffer().left(length)); }

bool Load(const QString& tail, const QList<QByteArray>& records, QString* error) {
  QString why;
  if (!rm::LoadRecords(kDataFolder + tail, records, &why)) return Fail(error, kDataFolder + tail + ": " + why);
  return true;
}

// The workstation's root folder: the parent of drive C's folder.
QDir RootFolder() {
  QDir dir = QFileInfo(HostPath("C:\\WINNOLT")).dir();
  dir.cdUp();
  return dir;
}

// Empties the root when it is empty already or a demo workstation; anything else stays.
bool PrepareRoot(QString* error) {
  const QDir dir = RootFolder();
  if (!dir.exists()) return QDir().mkpath(dir.path()) || Fail(error, dir.path() + ": cannot be created");
  const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  if (entries.isEmpty()) return true;
  if (!entries.contains(kMark))
    return Fail(error, dir.path() + " is not empty and holds no demo workstation; choose another folder");
  for (const QString& entry : entries) {
    const QString path = dir.filePath(entry);
    const bool removed = QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed) return Fail(error, path + ": cannot be removed");
  }
  return true;
}

}  // namespace

const std::vector<DemoDataFile>& DemoDataFiles() {
  static const std::vector<DemoDataFile> files = {
      {"\\SYS\\SYS-FRTG.BTR", kCompanyRecordLength, 3},
      {"\\SYS\\SYS-SIGN.BTR", kUserSignatureRecordLength, kUserSignatureKeyLength},
      {"\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength},
      {"\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength},
      {"\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength},
      {"\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength},
      {"\\QEM\\QEM-FTHD.BTR", kInvoiceHeadRecordLength, kInvoiceHeadKeyLength},
      {"\\MOF\\MOF-DATA.BTR", kShippingCodeRecordLength, kShippingCodeKeyLength},
      {"\\YAF\\YAF-GRPP.BTR", kCustomerGroupRecordLength, kCustomerGroupKeyLength},
      // The invoice registration's files.
      {"\\WUT\\WUT-POHD.BTR", kProductionOrderHeadRecordLength, kProductionOrderHeadKeyLength},
      {"\\QEM\\QEM-FTKP.BTR", kInvoiceLinkRecordLength, kInvoiceLinkKeyLength},
      {"\\QEM\\QEM-FTPD.BTR", kInvoicePositionRecordLength, kInvoicePositionKeyLength},
      {"\\QEM\\QEM-FTSP.BTR", kInvoiceSpecSumRecordLength, kInvoiceSpecSumKeyLength},
      {"\\QEM\\QEM-FTAP.BTR", kInvoiceArticleLineLength, kInvoiceArticleLineKeyLength},
      {"\\QEM\\QEM-FTAI.BTR", kInvoiceArticleIndexLength, kInvoiceArticleIndexKeyLength},
      {"\\YAF\\YAF-BTVK.BTR", kPaymentTermsRecordLength, kPaymentTermsKeyLength},
      {"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength},
      {"\\QEM\\QEM-LSAP.BTR", kDeliverySpecArticleLength, kDeliverySpecArticleKeyLength},
      {"\\QEM\\QEM-KIPN.BTR", kCustomerPackageRecordLength, kCustomerPackageKeyLength},
      {"\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength},
      {"\\WUT\\WUT-PRIS.BTR", kWoodPriceRecordLength, kWoodPriceKeyLength},
      {"\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength},
      {"\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength},
      {"\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength},
      {"\\DUQ\\DUQ-ATKL.BTR", kArticleRecordLength, kArticleRecordKeyLength},
      {"\\DUQ\\DUQ-AVID.BTR", kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength},
      {"\\QEM\\QEM-FKFT.BTR", kInvoiceFreeTextRecordLength, kInvoiceFreeTextKeyLength},
      {"\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength},
      {"\\YAF\\YAF-FKHD.BTR", kLedgerInvoiceHeadRecordLength, kLedgerInvoiceHeadKeyLength},
      {"\\YAF\\YAF-NMMR.BTR", kNumberSeriesRecordLength, kNumberSeriesKeyLength},
      {"\\QEM\\QEM-NOTE.BTR", 100, kNoteKeyLength},
      {"\\ZIL\\ZIL-SFSH.BTR", kSellerContactRecordLength, kSellerContactKeyLength},
      {"\\WUT\\WUT-LFID.BTR", kLengthTableRecordLength, kLengthTableKeyLength},
      {"\\QEM\\QEM-LSPI.BTR", kSpecIndexRecordLength, kSpecIndexKeyLength},
      {"\\YAF\\YAF-PRIS.BTR", kCustomerPriceRecordLength, kCustomerPriceKeyLength},
      {"\\QEM\\QEM-FTKI.BTR", kCustomerInvoiceIndexRecordLength, kCustomerInvoiceIndexKeyLength},
  };
  return files;
}

bool WriteSettingsFiles(QString* error) {
  // Programs on C:\VEKPROG, data on D:\VEKDATA, settings on C: (mode A).
  if (!WriteText(kSystemFolder + "DISKUNIT.DAT",
                 {"VEK-DEMO  A 001", "C:", "D:", "E:", "VEKPROG", "VEKDATA", "DEMOSTATION ", "C:F:", "JN"}, error))
    return false;
  if (!WriteText(kSystemFolder + "SKRIVARE.DAT", {"01PDF-skrivare"}, error)) return false;
  if (!WriteText(kSystemFolder + "LANGUAGE.DAT", {"SVENSKA", "ENGELSKA", "TYSKA"}, error)) return false;
  QDir().mkpath(HostPath(kSystemFolder + "PDF"));
  QDir().mkpath(HostPath("C:\\WINNOLT\\STARTAS\\WORKS"));
  // The menu's log-off ends the user's session; on the demo workstation a harmless stand-in.
  QSettings ini(HostPath(kSystemFolder + "VEK.INI"), QSettings::IniFormat);
  ini.setValue("Avslut/Program", "true");
  ini.setValue("Avslut/Argument", QStringList());
  ini.sync();
  if (ini.status() != QSettings::NoError) return Fail(error, ini.fileName() + ": cannot be written");
  return true;
}

bool CreateDataFiles(QString* error) {
  for (const DemoDataFile& file : DemoDataFiles()) {
    const QString path = kDataFolder + file.tail;
    QDir().mkpath(QFileInfo(HostPath(path)).path());
    QString why;
    if (!rm::CreateDataFile(path, file.recordLength, file.keyLength, &why)) return Fail(error, path + ": " + why);
  }
  return true;
}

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
  r.barcodeTruck = "J";         // 213
  r.barcodeWork = "N";          // 214
  r.logoCode = "1";
  r.invoicingUsed = "J";        // 371: customer and contract invoicing offered
  r.countryCodeSwitch = "J";    // 416: customers keyed by country code
  r.groupLengthDigit = "3";     // 247: customer groups of three characters
  r.identityLengthDigits = "06";
  r.lastInvoiceNumber = "000000";
  r.lastSpecNumber = "000000";
  r.currencyCountry = "SE";
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  SYS_FRTG_Pack();
  return Load("\\SYS\\SYS-FRTG.BTR", {Packed(kCompanyRecordLength)}, error);
}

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

bool WriteCountryCodes(QString* error) {
  struct Code {
    const char* code;
    const char* rate;
    const char* currency;
    const char* name;
  };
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
    k.languageCode = "0";
    k.priceClass = "0";
    k.status = c.status;
    if (k.status == "S") k.blockDate = "20220901";
    k.workNameRequired = c.workName;
    k.deliveryAddresses = "0";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    YAF_KUND_Pack();
    heads << Packed(kCustomerRecordLength);

    YAF_XTRA_Clear();
    CustomerExtraRecord& x = YafXtra();
    x.companyCode = kDemoCompany;
    x.countryCode = c.country;
    x.customerGroup = c.group;
    x.customerIdentity = c.identity;
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    YAF_XTRA_Pack();
    extras << Packed(kCustomerExtraRecordLength);
  }
  return Load("\\YAF\\YAF-KUND.BTR", heads, error) && Load("\\YAF\\YAF-XTRA.BTR", extras, error);
}

bool WriteInvoiceSpecifications(QString* error) {
  enum Side { kCustomer, kContract };
  struct Spec {
    const char* number;
    Side side;
    int daysOld;
    const char* customer;
    const char* name;
    const char* invoice;  // noted invoice number, "" none
    const char* state;    // "open", "invoiced", "gone", "loose", "unprinted", "order", "posted"
    int notes;
  };
  const Spec specs[] = {
      {"000108", kCustomer, 1, "000101", "Bygg & Trä i Umeå AB", "", "open", 2},
      {"000107", kCustomer, 12, "000102", "Snickeri Nord HB", "", "open", 1},
      {"000106", kCustomer, 120, "000103", "Trävaruhuset Syd AB", "", "open", 1},
      {"000105", kCustomer, 5, "000101", "Bygg & Trä i Umeå AB", "000001", "invoiced", 1},
      {"000104", kCustomer, 8, "000102", "Snickeri Nord HB", "000009", "gone", 1},
      {"000103", kCustomer, 3, "000103", "Trävaruhuset Syd AB", "", "loose", 1},
      {"000102", kCustomer, 2, "000101", "Bygg & Trä i Umeå AB", "", "unprinted", 0},
      {"000101", kCustomer, 4, "000102", "Snickeri Nord HB", "", "order", 1},
      {"000203", kContract, 2, "000103", "Trävaruhuset Syd AB", "", "open", 2},
      {"000202", kContract, 30, "000101", "Bygg & Trä i Umeå AB", "", "open", 1},
      {"000201", kContract, 6, "000102", "Snickeri Nord HB", "000002", "posted", 1},
  };
  const QDate today = Now().date();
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
    h.contractNumber = contract ? "004400" : "      ";
    h.callOffNumber = contract ? "001" : "   ";
    h.customerCountry = "  ";
    h.customerGroup = "   ";
    h.customerIdentity = Fit(s.customer, 15);
    h.registrationDate = today.addDays(-s.daysOld).toString("yyyyMMdd");
    h.deliveryDate = h.registrationDate;
    h.customerName = Fit(U(s.name), 30);
    h.printed = state == "unprinted" ? "N" : "J";
    h.severalNotes = s.notes > 1 ? "J" : "N";
    h.truckLoaded = state == "loose" ? "N" : "J";
    h.invoiced = state == "invoiced" || state == "gone" || state == "posted" ? "J" : "N";
    h.invoiceNumber = Fit(s.invoice, 6);
    h.invoiceDate = QString(s.invoice).isEmpty() ? QString(8, QChar(' ')) : invoiceDate;
    h.currencyCountry = "SE";
    h.posted = state == "posted" ? "J" : "N";
    h.postingDate = state == "posted" ? invoiceDate : QString(8, QChar(' '));
    h.invoiceState2 = "N";
    h.contractDelivery = contract ? "J" : "N";
    h.productionOrderDelivery = state == "order" ? "J" : "N";
    h.productionOrderNumber = state == "order" ? "004711" : "      ";
    h.customerDelivery = contract ? "N" : "J";
    h.certification = "F";
    h.certificationActive = "J";
    h.value746 = " 1";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_LSHD_Pack();
    heads << Packed(kDeliverySpecHeadLength);

    for (int n = 1; n <= s.notes; ++n) {
      QEM_FSHD_Clear();
      DeliveryNoteHeadRecord& d = QemFshd();
      d.companyCode = kDemoCompany;
      d.recordKind = "S";
      d.specNumber = s.number;
      d.noteNumber = QString("%1").arg(n, 2, 10, QChar('0'));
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
    // The invoice of an invoiced or posted specification exists; a gone one does not.
    if (state == "invoiced" || state == "posted") {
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
  // The record files take their records in key order.
  std::sort(heads.begin(), heads.end());
  std::sort(notes.begin(), notes.end());
  std::sort(invoices.begin(), invoices.end());
  return Load("\\QEM\\QEM-LSHD.BTR", heads, error) && Load("\\QEM\\QEM-FSHD.BTR", notes, error) &&
         Load("\\QEM\\QEM-FTHD.BTR", invoices, error);
}

bool InstallPrograms(const QString& programDir, QStringList* installed, QString* error) {
  static const QRegularExpression kProgramName("^[A-Z0-9]{8}$");
  const QFileInfoList files = QDir(programDir).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
  for (const QFileInfo& file : files) {
    const QString name = file.completeBaseName();
    if (!kProgramName.match(name).hasMatch() || !file.suffix().isEmpty()) continue;
    const QString target = HostPath("C:\\VEKPROG\\" + name.left(3) + "\\" + name + ".EXE");
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    if (!QFile::copy(file.absoluteFilePath(), target)) return Fail(error, target + ": cannot be written");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (installed) *installed << name;
  }
  return true;
}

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
  r.parameter = QString(60, QChar(' '));
  r.systemCodeCopy3 = "VEK";
  r.returnCode = "U";
  r.homeProgram = "VEK00000";
  r.returnToProgram = QString(8, QChar(' '));
  short status = 0;
  LINKAREA_Write(status);
  if (status != 0) return Fail(error, HostPath(LINKAREA_Path()) + ": cannot be written");
  return true;
}

bool BuildDemoWorkstation(const QString& programDir, QString* error) {
  ResetFrameState();
  if (!PrepareRoot(error)) return false;
  QFile mark(RootFolder().filePath(kMark));
  if (!mark.open(QIODevice::WriteOnly)) return Fail(error, mark.fileName() + ": cannot be written");
  mark.write("VEK demo workstation, rebuilt by tools/vekdemo.\n");
  mark.close();

  QStringList installed;
  return WriteSettingsFiles(error) && CreateDataFiles(error) && WriteCompany(error) &&
         WriteUserSignatures(error) && WriteCountryCodes(error) && WriteCustomerGroups(error) &&
         WriteCustomers(error) && WriteInvoiceSpecifications(error) &&
         InstallPrograms(programDir, &installed, error) &&
         WriteMenuHandOver(error);
}

}  // namespace vek::demo
