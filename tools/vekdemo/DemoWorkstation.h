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
#include <QString>
#include <QStringList>
#include <vector>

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

// Builds the workstation from scratch in VEK_ROOT (which must be empty or a demo workstation
// built before) and installs the executables of programDir. False with *error on failure.
bool BuildDemoWorkstation(const QString& programDir, QString* error);

// The steps, each on its own (BuildDemoWorkstation runs them in this order).
bool WriteSettingsFiles(QString* error);
bool CreateDataFiles(QString* error);
bool WriteCompany(QString* error);
bool WriteUserSignatures(QString* error);
// The country and currency codes ("VK" shipping codes, the euro among them).
bool WriteCountryCodes(QString* error);
// Customer groups of two countries.
bool WriteCustomerGroups(QString* error);
// Customers by country and group: one blocked, one that requires a work name.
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
// ones, an old one, one invoiced, one noting an invoice that is gone (the list asks to detach
// it), one not truck-loaded, one not printed, one of a production order; on the contract side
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
// For the customer invoice registration: specifications 000611 (own currency, a customer
// priced by its associated customer's own list, battens by the running metre), 000612 (a
// foreign currency, the wood price list) and 000613 (production order 004712), with their
// customers, payment terms, packages, positions, product sums and prices.
bool WriteInvoiceRegistration(QString* error);
// Copies every program executable (an 8-character name of letters and digits) of programDir
// to <program drive>\<program folder>\<system>\<NAME>.EXE; the names installed.
bool InstallPrograms(const QString& programDir, QStringList* installed, QString* error);
// LINKAREA.DAT for VEK00000 with the demo company and user signature.
bool WriteMenuHandOver(QString* error);

}  // namespace vek::demo
