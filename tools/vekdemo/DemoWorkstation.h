#pragma once
// The demo workstation: a folder tree a newcomer can run the suite on. It lays out the
// workstation's settings files, creates every data file the built programs open (empty, with
// record and key length), writes the demo data through the record modules' own pack, installs
// the built programs where the start looks for them and writes the hand-over file that starts
// the menu, as the outside start program would.
//
// Each data set is one function; a program that needs more data adds its data file to
// DemoDataFiles() and a function of its own to the list in BuildDemoWorkstation(). A program's
// data sets may live in a Demo<program>.cpp of their own, with the helpers of DemoSupport.h.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace vek {
struct DeliverySpecHeadRecord;
struct DeliveryNoteHeadRecord;
struct InvoiceHeadRecord;
}

namespace vek::demo {

// Works under the current VEK_ROOT (drives C: and D:), as every program does.
struct DemoDataFile {
  const char* tail;  // "\\SYS\\SYS-FRTG.BTR", below the data folder
  int recordLength;
  int keyLength;
};
const std::vector<DemoDataFile>& DemoDataFiles();

constexpr const char* kDemoCompany = "001";
constexpr const char* kDemoSignature = "DEMO";

// How the programs are installed. Each as a copy of its own by default, so that a later write
// over an installed program (an administrator copying a new version over it) never reaches
// the program it came from. Hard links where the file system allows them for the walk tests,
// which install every program in each of many workstations at once; the test helpers that
// put a stand-in where a program is installed remove it first.
enum class ProgramInstall { kCopy, kLink };

// What a build did with the data files: made them with the demo's records, or found them all
// in the workstation's database already (every data file of the demo, with its company and
// user) and left every record there as it is, as for an office's next workstation.
enum class DemoRecords { kMade, kKept };

// Builds the workstation from scratch in VEK_ROOT (which must be empty or a demo workstation
// built before) and installs the executables of programDir. With the data files on a database
// (VEK_DATABASE), one holding none of the demo's files gets them, one holding the demo's
// records keeps them and gets only the workstation's folder, and any other (a part of the
// demo's files, or files of the same names that are not the demo's) is refused before
// anything is changed. False with *error on failure.
bool BuildDemoWorkstation(const QString& programDir, QString* error,
                          ProgramInstall how = ProgramInstall::kCopy, DemoRecords* records = nullptr);

// A specification head as the delivery programs make it out for its customer, who must be in
// the customer register already: the customer's name, and, where the head names no delivery
// address of its own, the customer's name and address as the delivery address.
void FillSpecCustomer(DeliverySpecHeadRecord& head);
// The same on a packed head (its 762 characters as the record file holds them).
QByteArray WithSpecCustomer(const QByteArray& head);
// A delivery note takes its specification's delivery address, as the delivery details give it.
void FillNoteDelivery(DeliveryNoteHeadRecord& note, const DeliverySpecHeadRecord& spec);

// The steps, each on its own (BuildDemoWorkstation runs them in this order).
bool WriteSettingsFiles(QString* error);
// The workstation's own files: the settings files, the data folders and the files of the data
// sets (printer slots, pictures, folders, scripts), which each data set below writes with its
// records. A workstation on a database that holds the demo's records gets these alone.
bool WriteWorkstationFiles(QString* error);
bool CreateDataFiles(QString* error);
// The company, its invoice and specification counters above every number the demo uses.
bool WriteCompany(QString* error);
bool WriteUserSignatures(QString* error);
// The country and currency codes ("VK" shipping codes, the euro among them).
bool WriteCountryCodes(QString* error);
// Customer groups of two countries.
bool WriteCustomerGroups(QString* error);
// Customers by country and group: one blocked, one that requires a work name; each with its
// payment terms and a mail address on demo.example.com.
bool WriteCustomers(QString* error);
// Timber codes of the package stores: species, executions (one with variants), variants and
// the company's length table.
bool WritePackageCodes(QString* error);
// Over 14 packages in stock in each of the three stores (fixed lengths, length counts,
// contract fields, variants, a number with two suffixes) and a few delivered ones.
bool WritePackageStores(QString* error);
// Sort-index entries for some of the packages in stock; the others are left for the package
// stock query to make.
bool WritePackageSortIndexes(QString* error);
// Delivery specifications to invoice, dated from today: on the customer side (VEK00600) open
// ones, an old one, one invoiced, one not truck-loaded, one not printed, one of a production
// order; on the contract side
// (VEK00700) open ones and one whose invoice is posted. With their delivery notes and invoices.
bool WriteInvoiceSpecifications(QString* error);
// Timber codes the package change shows: species (pine with variants), qualities, executions,
// moisture codes, a variant and the company's length table; a code already there is kept.
bool WritePackageChangeCodes(QString* error);
// Packages to change in the three stores: number 012345 with three suffixes in store F (0002
// linked to specification 000017), one package each in stores M and H, and their sort-index
// entries.
bool WritePackageChangePackages(QString* error);
// For the delivery specification programs: contracts 004500 (through call-off 001) and 004600
// (without call-offs) of customer 000101, and the customer's specifications open, printed, not
// truck-loaded, invoiced, of a production order and of both contracts, with notes 00, 01, 02.
bool WriteSpecifications(QString* error);
// For the invoice article programs: the article buttons ([Avgift], [Extra], [Frakt]) with
// their groups, articles and prices, the VAT codes ("MVS"), and invoices 000631 (own currency)
// and 000632 (NOK), each with its specification (its positions, index entries and sums), a
// specification sum, packages invoiced from the stores and article lines.
bool WriteInvoiceArticles(QString* error);
// For the customer invoice registration: specifications 000611 (own currency, a customer
// priced by its associated customer's own list, battens by the running metre), 000612 (a
// foreign currency, the wood price list) and 000613 (production order 004712), with their
// customers, payment terms, packages, positions, product sums and prices.
bool WriteInvoiceRegistration(QString* error);
// For the contract invoice registration: specification 000711 of contract 000710, call-off
// 001 (customer 000603 of the customer invoice registration's set), with one package position.
bool WriteContractInvoiceRegistration(QString* error);
// For the contract invoice positions (VEK00702): contract 000720 without call-offs (positions
// priced E, U and N, goods-value accounts) and 000721 through call-off 001; specifications
// 000722 and 000723 with their saved invoices 000724 and 000725, and 000726 still to invoice.
bool WriteContractInvoicePositions(QString* error);
// For the contract selection and the first position step: contracts 004701-004708 of every
// type, current and ended; 004701 with positions 001, 002 and 005 (pine with a variant, spruce),
// 004702 through call-offs 001-003 (002 closed) with call-off positions in 001 only; no index
// records yet, and an order-index record whose call-off position is gone; contracts without an
// end date get one a year ahead.
bool WriteContractSelection(QString* error);
// For saving and deleting specifications: the tax codes ("MVS" 0 and 1) of the demo customers,
// contract positions 004500/001 and 004600/001 and call-off 001's position 001 of 004500.
bool WriteSpecificationCodes(QString* error);
// For the delivery-note programs: Incoterms, delivery terms and modes and goods texts (language
// 0 of the demo customers), and the split specifications 000351 (customer 000101, notes 01 and
// 02) and 000352 (contract 004500, call-off 001, note 01).
bool WriteDeliveryNotes(QString* error);
// For the delivery details VEK00104 and VEK00202 (after WriteDeliveryNotes): the VALFRITT term
// and mode (code "0", language 0), specification 000361 of customer 000103 without a delivery
// mode and 000362 of contract 004500, call-off 001, every detail given; both unsplit.
bool WriteDeliveryDetails(QString* error);
// For the position queries: packages on both notes of the open specification 000108 with its
// sums, and the positions of invoice 000001.
bool WritePositionQueries(QString* error);
// For the print selection: specifications 000801 to 000805 with registered notes to print
// on the customer and the contract side, a printed note, a posted and an unsplit specification.
bool WritePrintSelection(QString* error);
// For the completion program: truck-loaded specifications 000551 (customer 000101, note 00)
// and 000552 (contract 004500, call-off 001, note 01), each with a package in every store, its
// positions and position-index records (DemoVEK00500.cpp).
bool WriteCompletion(QString* error);
// Packages of the length count VEK000LA (DemoVEK000LA.cpp).
bool WriteLengthCountPackages(QString* error);
// For the linking programs VEK00106/VEK00204 (DemoVEK00106.cpp): packages 010601-0001 to
// 010603-0001 in the three stores with length counts, their codes and wood prices, and
// contract 004701's position 009 with length classes and contract-package records.
bool WriteLinkingData(QString* error);
// For the invoice print: print code "FT", the printed labels in language 0, the company logo,
// marking and form texts, the printer of slot 5, and invoice 000601 of customer 000101 (six
// spec-sum lines of specification 000105, a freight line, a free text) ready to print.
bool WriteInvoicePrint(QString* error);
// Its files: slot 5 of the printer table and the company logo.
bool WriteInvoicePrintFiles(QString* error);
// An unprinted invoice of customer 000101 with the rows (spec-sum lines and their delivery
// sums of specification 000105) and article lines given, and a free text.
// What the lines of an invoice add up to: their nets (less deductions) and VAT, in the
// invoice's currency and the own, and how many specification sums and article lines there are.
struct InvoiceLineSums {
  double netCurrency = 0, netOwn = 0, vatCurrency = 0, vatOwn = 0;
  int specSums = 0, articleLines = 0;
};
// The head's totals as the invoice programs leave them once they have summed its lines: nets,
// VAT, the rounding to whole units of the invoice's currency and the amounts to pay.
void SetInvoiceTotals(InvoiceHeadRecord& head, const InvoiceLineSums& sums);
bool WritePrintableInvoice(const QString& invoiceNumber, int rows, int articleLines, QString* error,
                           const QString& customerIdentity = "000101");
// The e-invoice: customer SE 100 000105 takes e-invoices, its invoice 000610 ready to print,
// the company's e-invoice settings, the folder FAKTUROR and the upload script.
inline const char* const kEInvoiceCustomer = "000105";
inline const char* const kEInvoiceNumber = "000610";
bool WriteEInvoice(QString* error);
// Its files: the folder FAKTUROR and the upload script.
bool WriteEInvoiceFiles(QString* error);
// For the customer-delivery print VEK00401: specification 004010 with delivery note 00, two
// products, an article line, the print codes (the delivery note's "FS" with its bar code),
// titles, the printed texts and printer slots, the heat-treatment marks KD5630 and ISPM15; the
// Qarex customer's specification 004020 with harbours and note 01, and the folder SPECAR.
bool WriteDeliveryPrint(QString* error);
// Its files: printer slots 1, 3 and 5, the folder SPECAR and the heat-treatment marks.
bool WriteDeliveryPrintFiles(QString* error);
// For the contract-delivery print VEK00402 (DemoVEK00402.cpp): specification 004050 on call-off
// 001 of contract 004050 of the Qarex customer, its note 01 of four packages on two call-off
// sort parts, an article line, codes with weights and a moisture range with a deduction.
inline const char* const kContractPrintSpec = "004050";
bool WriteContractDeliveryPrint(QString* error);
// For the product-code and dimension steps (DemoVEK00206.cpp): digit species 1 and 2 standing
// for F and G, a second execution with a variant, moisture "00", and dimensions of several
// thicknesses and widths for F 02 00100, F 02 PAN12 and G 04 00100; package types, package
// packaging and bundle packaging in languages 0 and 2.
bool WriteProductSteps(QString* error);
// For the packaging step (DemoVEK00208.cpp): Danish customer 000401 writing language 2, with
// contract 004720 (no call-offs, no positions yet).
inline const char* const kLanguageTwoCustomer = "000401";
inline const char* const kLanguageTwoContract = "004720";
bool WritePackagingLanguages(QString* error);
// For the quantity and price step (DemoVEK00209.cpp, after WriteProductSteps): class prices of
// every dimension register product, and customer 000291 of kind "R" (represented by 000292)
// with contract 004721 delivered through call-off 001.
bool WriteQuantityPriceStep(QString* error);
// For the load orders VEK00403/VEK00404: contract specification 004030 and customer
// specification 004040, notes 01 and 02 of six packages each (DemoVEK00403.cpp).
bool WriteLoadOrders(QString* error);
// For the delivery address program: two registered delivery addresses of customer 000101.
bool WriteDeliveryAddresses(QString* error);
// Installs every program executable (an 8-character name of letters and digits) of programDir
// as <program drive>\<program folder>\<system>\<NAME>.EXE; the names installed.
bool InstallPrograms(const QString& programDir, QStringList* installed, QString* error,
                     ProgramInstall how = ProgramInstall::kCopy);
// LINKAREA.DAT for VEK00000 with the demo company and user signature.
bool WriteMenuHandOver(QString* error);

}  // namespace vek::demo
