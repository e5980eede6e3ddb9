// The README's paths walked as a newcomer walks them: a fresh demo workstation, the first
// program started as the README starts it, every program of the path a real process under the
// walk driver, which keys and clicks what the README says and logs the messages shown, any
// step the form could not take and any step it never came to. A path passes when every
// program of it ran from the program before it and took all its steps, nothing else ran, it
// showed exactly the messages it expects, and it left what it must: records read back from
// their files, prints by count and by what they print, files and mails by what they hold.
// One table: the README's words and these steps say the same. Each path is walked twice: on
// the workstation's own files, and with the demo built on the test database server, every
// program of the path on it, with the same outcome; the delivery from the menu also on an
// office's second workstation, made on the database that the first one's demo filled.
#include <poll.h>
#include <unistd.h>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <tuple>
#include <gtest/gtest.h>

#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "tests/documents/DocumentFixture.h"
#include "tests/programs/VEK00200/ChainWalk.h"
#include "tests/records/RecordText.h"
#include "tests/support/DemoHandOver.h"
#include "tests/support/SmtpSink.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WaitFor.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using namespace vek::test;

namespace vek::test {
void PrintTo(BackendKind kind, std::ostream* out) { *out << BackendName(kind); }
}  // namespace vek::test

namespace {

// One run of a program of a path: started by the program before it, it keys and clicks so
// (see tests/programs/VEK00200/walkdriver). A run with no keys is a path coming back to a
// program, which then only starts and ends.
struct Step {
  const char* program;
  const char* from;  // "" for the first program
  QString keys;
};

// The mail server a path finds: none asked for, a local mail sink, or none answering.
enum class MailServer { kNone, kSink, kDown };

// A record the path leaves: the first of the file whose key begins so, holding each text at
// its position (1-based).
struct Record {
  const char* file;
  QString key;
  Puts fields;
};

// A figure a print gives beside its label, the label's dot leader and colon between them
// ("Netto.........: 52.092:00").
struct Figure {
  QString label;
  QString value;
};

// Files the path leaves, by a suite path whose trailing "*" stands for the rest of the name:
// how many, what each of them holds (a PDF as pdftotext reads it, an XML file, which must
// parse, as its ISO-8859-1 text) and the figures it prints.
struct Document {
  QString files;
  int count;
  QStringList holds;
  std::vector<Figure> figures = {};
};

// A mail the sink took: to whom, and what it holds (its attachment by its header).
struct Mail {
  QString to;
  QStringList holds;
};

struct Path {
  const char* name;
  const char* start;  // the program the README starts (its .EXE), "VEK00000" the menu
  std::vector<Step> steps;
  MailServer server = MailServer::kNone;
  // The messages the path shows, whole: "<program>: <text>", a paragraph break as "\n".
  QStringList shown = {};
  std::vector<Record> records = {};
  std::vector<Document> documents = {};
  std::vector<Mail> mails = {};
};

void PrintTo(const Path& path, std::ostream* out) { *out << path.name; }

// The digits of a number keyed on the pad.
QString Pad(const QString& digits) {
  QStringList keys;
  for (const QChar d : digits) keys << QString("CmdNmr_") + d;
  return keys.join(',');
}

// The customer side from the menu to a new note of a new specification, then the steps given.
std::vector<Step> ToLinking(std::vector<Step> then) {
  std::vector<Step> steps = {
      {"VEK00000", "", "Cmd001"},
      {"VEK00100", "VEK00000", "CmdKlar"},
      {"VEK00101", "VEK00100", "CmdUpp,CmdKlar"},
      {"VEK00102", "VEK00101", "CmdUpp,TxtIdet,CmdNmr_4,CmdNmr_2,CmdSpara,CmdKlar"},
      {"VEK00103", "VEK00102", "CmdSpara,CmdJkod,CmdNkod,CmdNkod,CmdNmr_0,CmdKlar"},
      {"VEK00104", "VEK00103", "CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdNkod,CmdKlar"},
      {"VEK00105", "VEK00104", "CmdSpara,CmdKlar"},
  };
  steps.insert(steps.end(), then.begin(), then.end());
  return steps;
}

// The questions on the way to the linking.
const char* const kNewSpecification = "VEK00103: Skall DATA-posten '005001' skapas NY till SPECIFIKATIONS-registret?";
const char* const kNewNote = "VEK00105: Skall DATA-posten '01' skapas NY till FÖLJESEDELS-registret?";

// A print the program reports done, on the PDF printer: "är UTFÖRD", not stopped or empty.
QString Printed(const char* program, const char* print, const char* pages) {
  return QString::fromUtf8("%1: Önskad UTSKRIFT av '%2' är UTFÖRD med %3!\nSkrivare: PDF-SKRIVARE")
      .arg(program, QString::fromUtf8(print), pages);
}

// The PDF printer's folder: all a path prints lands there.
const char* const kPdf = "C:\\WINNOLT\\SYSTEM\\PDF\\";

// The one PDF a program of the path prints, what it prints and the figures it gives.
Document Pdf(const char* program, const QStringList& holds, const std::vector<Figure>& figures = {}) {
  return {QString(kPdf) + program + "-*", 1, holds, figures};
}

// The packing-specification file of note 01 of a Qarex customer's specification, mailed to the
// customer and to the company's own address.
QString PackingFile(const char* spec) { return QString("D:\\VEKDATA\\SPECAR\\001-%1-01.XML").arg(spec); }
const char* const kQarexMailTo[] = {"kund000103@demo.example.com", "leverans@norrsagen.example"};

// What the print shows of it after the print itself: the file written, each mail sent or not.
QStringList PackingFileShown(const char* program, const char* spec, bool sent) {
  QStringList shown = {QString::fromUtf8("%1: För SPECIFIKATIONS-nummer '%2' har QAREX som XML skapats!\n"
                                         "Tryck KONTROLL för VISA skapat DATA till XML-filen!\nFil %3")
                           .arg(program, spec, PackingFile(spec))};
  for (const char* to : kQarexMailTo)
    shown << (sent ? QString("%1: Avsett MEDDELANDE som EPOST skickat!\nBifogat: %2\nAdress: %3")
                         .arg(program, PackingFile(spec), to)
                   : QString("%1: Avsedd EPOST kunde EJ skickas!\nTill: %2\n 11").arg(program, to));
  return shown;
}

// The file, naming its specification and holding these packages.
Document PackingFileLeft(const char* spec, const QStringList& packages) {
  Document file{PackingFile(spec), 1, {QString("<DeliveryMessageNumber>%1</DeliveryMessageNumber>").arg(spec)}};
  for (const QString& package : packages) file.holds << ">" + package + "</Identifier>";
  return file;
}

// Each mail with the file attached.
std::vector<Mail> PackingFileMails(const char* spec) {
  std::vector<Mail> mails;
  for (const char* to : kQarexMailTo) mails.push_back({to, {QString("filename=\"001-%1-01.XML\"").arg(spec)}});
  return mails;
}

// What VEK00701 says of a specification whose contract invoice is saved already (dated the day
// before the demo workstation was built).
QStringList SavedContractInvoice(const char* spec, const char* invoice) {
  const QString dated = QDate::currentDate().addDays(-1).toString("yyyyMMdd");
  return {QString::fromUtf8("VEK00701: Angivet SPECIFIKATIONS-nummer '%1' tillhör FAKTURA redan!\n"
                            "FAKTURA-nummer: %2")
              .arg(spec, invoice),
          QString::fromUtf8("VEK00701: Angivet SPECIFIKATIONS-nummer '%1' tillhör FAKTURA redan!\n"
                            "För UPPDATERING av PRISER skall FAKTURA-programmet QEM-R07 anropas!\n"
                            "FAKTURA-nummer: %2 · %3")
              .arg(spec, invoice, dated)};
}

const std::vector<Path>& Paths() {
  static const std::vector<Path> paths = {
      // A delivery from the menu to its print: [KundLeverans........1]; the own country,
      // [Nästa]; [UPP] for the first group, 100, [Nästa]; [UPP] for customer 000101, the
      // work-name field "Id:" touched, 4 2 on the pad and [Klart], [Nästa]; [Klart] and Ja for
      // specification 005001, [Ja] several notes, [Nej] certification and activation, [0] no
      // logo, [Nästa]; the delivery term with [UPP] and [Klart], the delivery mode with [UPP]
      // and [Klart], [Nej] goods marking, [Nästa]; [Klart] and Ja for note 01, [Nästa]; package
      // M0106010001 scanned, [Utskrift]; [Följesedel] and [OK].
      {.name = "customer delivery",
       .start = "VEK00000",
       .steps = ToLinking({{"VEK00106", "VEK00105", "TxtSkod=M0106010001,CmdUpgm"},
                           {"VEK00401", "VEK00106", "CmdFtyp,CmdKlar"}}),
       .shown = {kNewSpecification, kNewNote, Printed("VEK00401", "FÖLJESEDEL", "2 sidor")},
       // The specification of the customer with its work name, its note printed with the
       // package, the package linked to it.
       .records = {{"D:\\VEKDATA\\QEM\\QEM-LSHD.BTR", "001S005001", {{20, "SE100000101"}, {485, Fit("42", 15)}}},
                   {"D:\\VEKDATA\\QEM\\QEM-FSHD.BTR", "001S00500101", {{324, "  1"}, {327, "J"}}},
                   {"D:\\VEKDATA\\QEM\\QEM-LSPD.BTR", "001S00500101", {{15, "M0106010001"}}},
                   {"D:\\VEKDATA\\WUT\\WUT-PSML.BTR", "0010106010001", {{425, "005001"}}}},
       .documents = {Pdf("VEK00401", {"005001-01", "010601"})}},
      // A package change: the same way to VEK00106, [Ändra] there; in VEK000VP package
      // F0106030001 scanned, the thickness field touched, 45 typed and Enter, [OK], [STÄNG].
      {.name = "package change",
       .start = "VEK00000",
       .steps = ToLinking(
           {{"VEK00106", "VEK00105", "CmdEdit"},
            {"VEK000VP", "VEK00106", "TxtSkod=F0106030001,TxtNtjk,TxtNtjk=45,key:Return,CmdKlar,CmdExit"}}),
       .shown = {kNewSpecification, kNewNote},
       // The package 45 thick, nominal and actual, and its sort-index entry under the new size.
       .records = {{"D:\\VEKDATA\\WUT\\WUT-PSFL.BTR", "0010106030001", {{38, " 45.0"}, {48, " 45.0"}}},
                   {"D:\\VEKDATA\\WUT\\WUT-FLPS.BTR", "001F0200100 45.0125.0180106030001", {}}}},
      // Print the demo delivery note: 0 0 4 0 1 0 on the pad, Enter for note 00, [Följesedel], [OK].
      {.name = "delivery note 004010",
       .start = "VEK00401",
       .steps = {{"VEK00401", "UPPSTART", Pad("004010") + ",key:Return,CmdFtyp,CmdKlar"}},
       .shown = {Printed("VEK00401", "FÖLJESEDEL", "2 sidor")},
       .records = {{"D:\\VEKDATA\\QEM\\QEM-FSHD.BTR", "001S00401000", {{324, "  5"}, {327, "J"}}}},
       .documents = {Pdf("VEK00401", {"004010-00", "401005"})}},
      // Specification 004020, note 01, of the Qarex customer: 0 0 4 0 2 0 and 0 1 on the pad,
      // [Följesedel] and [OK]; the packing-specification file, mailed to the customer with a
      // copy to the company, through a local mail sink ...
      {.name = "packing file 004020",
       .start = "VEK00401",
       .steps = {{"VEK00401", "UPPSTART", Pad("004020") + "," + Pad("01") + ",CmdFtyp,CmdKlar"}},
       .server = MailServer::kSink,
       .shown = QStringList{Printed("VEK00401", "FÖLJESEDEL", "2 sidor")} +
                PackingFileShown("VEK00401", "004020", true),
       .records = {{"D:\\VEKDATA\\QEM\\QEM-FSHD.BTR", "001S00402001", {{324, "  2"}, {327, "J"}}}},
       .documents = {Pdf("VEK00401", {"004020-01", "402002"}), PackingFileLeft("004020", {"402001", "402002"})},
       .mails = PackingFileMails("004020")},
      // ... and without a mail server: the mails are not sent, and the program says so.
      {.name = "packing file 004020 without mail server",
       .start = "VEK00401",
       .steps = {{"VEK00401", "UPPSTART", Pad("004020") + "," + Pad("01") + ",CmdFtyp,CmdKlar"}},
       .server = MailServer::kDown,
       .shown = QStringList{Printed("VEK00401", "FÖLJESEDEL", "2 sidor")} +
                PackingFileShown("VEK00401", "004020", false),
       .records = {{"D:\\VEKDATA\\QEM\\QEM-FSHD.BTR", "001S00402001", {{324, "  2"}, {327, "J"}}}},
       .documents = {Pdf("VEK00401", {"004020-01", "402002"}), PackingFileLeft("004020", {"402001", "402002"})}},
      // The load order of 004040: 0 0 4 0 4 0 and 0 1 on the pad, [Följesedel], [Lastorder];
      // [OK] in VEK00403 for the note range 01 to 01.
      {.name = "load order 004040",
       .start = "VEK00401",
       .steps = {{"VEK00401", "UPPSTART", Pad("004040") + "," + Pad("01") + ",CmdFtyp,CmdProg"},
                 {"VEK00403", "VEK00401", "CmdKlar"}},
       .shown = {Printed("VEK00403", "LASTORDER", "1 sida")},
       .documents = {Pdf("VEK00403", {"Specifikation: 004040-01", "40411", "40416"})}},
      // Its contract twin 004030, the same way from VEK00402 to its load order VEK00404.
      {.name = "load order 004030",
       .start = "VEK00402",
       .steps = {{"VEK00402", "UPPSTART", Pad("004030") + "," + Pad("01") + ",CmdFtyp,CmdProg"},
                 {"VEK00404", "VEK00402", "CmdKlar"}},
       .shown = {Printed("VEK00404", "LASTORDER", "1 sida")},
       .documents = {Pdf("VEK00404", {"Specifikation: 004030-01", "40311", "40316"})}},
      // A contract delivery: 0 0 4 0 5 0, then 0 1, [Följesedel] and [OK].
      {.name = "contract delivery 004050",
       .start = "VEK00402",
       .steps = {{"VEK00402", "UPPSTART", Pad("004050") + "," + Pad("01") + ",CmdFtyp,CmdKlar"}},
       .server = MailServer::kSink,
       .shown = QStringList{Printed("VEK00402", "FÖLJESEDEL", "2 sidor")} +
                PackingFileShown("VEK00402", "004050", true),
       .records = {{"D:\\VEKDATA\\QEM\\QEM-FSHD.BTR", "001S00405001", {{324, "  4"}, {327, "J"}}}},
       .documents = {Pdf("VEK00402", {"004050-01", "405004"}), PackingFileLeft("004050", {"405001", "405004"})},
       .mails = PackingFileMails("004050")},
      // The invoice print: the menu's [KundFaktura...........6], [Faktura], 601 and [Klart], [OK]
      // (net 34.350:00, VAT 8.587:50, to pay 42.938:00), [ÅTER].
      {.name = "invoice 000601",
       .start = "VEK00000",
       .steps = {{"VEK00000", "", "Cmd006"},
                 {"VEK00600", "VEK00000", "CmdDoit"},
                 {"VEK00604", "VEK00600", "TxtNmmr=601,CmdSpara,CmdKlar,CmdExit"},
                 {"VEK00600", "VEK00604", ""}},
       .shown = {Printed("VEK00604", "FAKTURA", "1 sida")},
       .records = {{"D:\\VEKDATA\\QEM\\QEM-FTHD.BTR", "001F000601", {{881, "J"}}}},
       .documents = {Pdf("VEK00604", {"000601"},
                         {{"Netto", "34.350:00"}, {"Moms", "8.587:50"}, {"Att betala SEK", "42.938:00"}})}},
      // An invoice from the selection to the print: the menu's [KundFaktura...........6],
      // specification 000611 keyed on the pad, [Nästa]; 001001 keyed on the pad, Ja, [Nästa];
      // VEK00602 [OK] (the timber and the battens at 25 % VAT), [Utskrift]; VEK00604 [OK] (net
      // 52.092:00, VAT 13.023:00, to pay 65.115:00), [ÅTER].
      {.name = "invoice of specification 000611",
       .start = "VEK00000",
       .steps = {{"VEK00000", "", "Cmd006"},
                 {"VEK00600", "VEK00000", Pad("000611") + ",CmdKlar"},
                 {"VEK00601", "VEK00600", Pad("001001") + ",CmdKlar"},
                 {"VEK00602", "VEK00601", "CmdKlar,CmdNext"},
                 {"VEK00604", "VEK00602", "CmdKlar,CmdExit"},
                 {"VEK00600", "VEK00604", ""}},
       .shown = {"VEK00601: Skall DATA-posten '001001' skapas NY till FAKTURA-registret?",
                 Printed("VEK00604", "FAKTURA", "1 sida")},
       // The new invoice of the specification, printed, and the specification invoiced by it.
       .records = {{"D:\\VEKDATA\\QEM\\QEM-FTHD.BTR", "001F001001", {{11, "000611"}, {881, "J"}}},
                   {"D:\\VEKDATA\\QEM\\QEM-LSHD.BTR", "001S000611", {{445, "J"}, {447, "001001"}}}},
       .documents = {Pdf("VEK00604", {"001001", "000611", "1.500:00"},
                         {{"Netto", "52.092:00"}, {"Moms", "13.023:00"}, {"Att betala SEK", "65.115:00"}})}},
      // The invoice articles of invoice 000631: its specification keyed in the selection,
      // [Nästa]; VEK00601's two messages, [Nästa]; VEK00602 [OK] and [Artiklar]; in VEK00603
      // [Frakt], a freight price, 2 on the pad and [Klart], [Klart] for the discount, [OK].
      {.name = "invoice articles 000631",
       .start = "VEK00000",
       .steps = {{"VEK00000", "", "Cmd006"},
                 {"VEK00600", "VEK00000", Pad("000631") + ",CmdKlar"},
                 {"VEK00601", "VEK00600", "CmdKlar"},
                 {"VEK00602", "VEK00601", "CmdKlar,CmdProg"},
                 {"VEK00603", "VEK00602", "CmdFval,Cmd1pris,CmdNmr(2),CmdSpara,CmdSpara,CmdKlar"}},
       .shown = {"VEK00601: Angivet SPECIFIKATIONS-nummer '000631' tillhör FAKTURA redan!\n"
                 "För UPPDATERING av PRISER skall FAKTURA-programmet QEM-010 anropas!\n"
                 "FAKTURA-nummer: 000631 · 20221019",
                 "VEK00601: Angivet SPECIFIKATIONS-nummer '000631' har EJ alla VIRKES-priser!\n"
                 "Gör KONTROLL av POSITIONERNA till PRIS-sättning!\nAnropa YAF-002 eller WUT-V10 programmen!"},
       // The freight line 004 (2.0 m3 at 45.00), its index entry, the 2.0 added to the
       // article's type-1 quantity, and the head counting four article lines in its totals.
       .records = {{"D:\\VEKDATA\\QEM\\QEM-FTAP.BTR",
                    "001F000631  004000",
                    {{19, "FRAKTLASTBIL"}, {188, "      2.0M3"}, {231, "         45.00"}, {264, "         90.00"}}},
                   {"D:\\VEKDATA\\QEM\\QEM-FTAI.BTR", "001FRAKTLASTBIL                  F000631  004000", {}},
                   {"D:\\VEKDATA\\DUQ\\DUQ-ATKL.BTR", "001FRAKTLASTBIL", {{317, "       2.0"}}},
                   {"D:\\VEKDATA\\QEM\\QEM-FTHD.BTR",
                    "001F000631",
                    {{673, "      15802.50"}, {715, "       3950.63"}, {783, "      19753.00"}, {865, "004"}}}}},
      // The contract invoices: the menu's [KontraktFaktura.......7], specification 000722 (or
      // 000723) keyed on the pad and [Nästa]; VEK00701 [Nästa] on its saved invoice 000724 (or
      // 000725); VEK00702 [OK] prices it from the contract (or call-off) positions.
      {.name = "contract invoice 000724",
       .start = "VEK00000",
       .steps = {{"VEK00000", "", "Cmd007"},
                 {"VEK00700", "VEK00000", Pad("000722") + ",CmdKlar"},
                 {"VEK00701", "VEK00700", "CmdKlar"},
                 {"VEK00702", "VEK00701", "CmdKlar"}},
       .shown = SavedContractInvoice("000722", "000724"),
       // Its first position priced, own currency and the invoice's.
       .records = {{"D:\\VEKDATA\\QEM\\QEM-FTPD.BTR", "001F000724", {{110, "   2450.00"}, {76, "    221.72"}}}}},
      {.name = "contract invoice 000725",
       .start = "VEK00000",
       .steps = {{"VEK00000", "", "Cmd007"},
                 {"VEK00700", "VEK00000", Pad("000723") + ",CmdKlar"},
                 {"VEK00701", "VEK00700", "CmdKlar"},
                 {"VEK00702", "VEK00701", "CmdKlar"}},
       .shown = SavedContractInvoice("000723", "000725"),
       // Its first position priced, own currency and the invoice's.
       .records = {{"D:\\VEKDATA\\QEM\\QEM-FTPD.BTR", "001F000725", {{110, "   2350.00"}, {76, "   2350.00"}}}}},
      // A contract position: [KontraktLeverans...2]; 4 7 2 1 on the pad and [Klart], 1 and
      // [Klart], [Nästa]; [Tillägg]; [Skapa] (Ja) and [Nästa]; species, quality and execution
      // each with [UPP] and [Klart] (moisture 00 by itself), [Nästa]; thickness with [UPP] and
      // [Klart], the width shown with [Klart], the quantity unit with [UPP] three times and
      // [Klart], the price unit shown with [Klart], 1 for the decimals, [Nästa]; package type
      // and packaging each with [UPP] and [Klart], [Klart] for no bundle packaging, [Nästa];
      // 1 2 on the pad and [Klart], the list price and the discount with [Klart], [OK]; back in
      // VEK00201.
      {.name = "contract position 004721",
       .start = "VEK00000",
       .steps = {{"VEK00000", "", "Cmd002"},
                 {"VEK00200", "VEK00000", Pad("4721") + ",CmdSpara," + Pad("1") + ",CmdSpara,CmdKlar"},
                 {"VEK00201", "VEK00200", "CmdXtra"},
                 {"VEK00205", "VEK00201", "answer:Ja,CmdNytt,CmdKlar"},
                 {"VEK00206", "VEK00205", "CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdKlar"},
                 {"VEK00207", "VEK00206",
                  "CmdUpp,CmdSpara,CmdSpara,CmdUpp,CmdUpp,CmdUpp,CmdSpara,CmdSpara,CmdNmr_1,CmdKlar"},
                 {"VEK00208", "VEK00207", "CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdSpara,CmdKlar"},
                 {"VEK00209", "VEK00208", Pad("12") + ",CmdSpara,CmdSpara,CmdSpara,CmdKlar"},
                 {"VEK00201", "VEK00209", ""}},
       .shown = {"VEK00205: Skall DATA-posten '001' skapas NY till POSITIONEN-registret?"},
       // Position 001 of the product chosen, 12.0 m3 at 41.00, with its index entry, and its
       // share of call-off 001 with that call-off's two index entries.
       .records = {{"D:\\VEKDATA\\QEM\\QEM-KTPD.BTR",
                    "001K004721001",
                    {{14, "F02 45.0120.00010000"}, {199, "     12.0M3"}, {240, "     41.00"}}},
                   {"D:\\VEKDATA\\QEM\\QEM-KTPI.BTR", "001F02 45.0120.00010000K004721001", {}},
                   {"D:\\VEKDATA\\QEM\\QEM-ARPD.BTR",
                    "001A004721001001",
                    {{20, "F02 45.0120.00010000"}, {205, "     12.0"}}},
                   {"D:\\VEKDATA\\QEM\\QEM-ARPI.BTR", "001F02 45.0120.00010000A004721001001", {}},
                   {"D:\\VEKDATA\\QEM\\QEM-ARSN.BTR", "001A004721001001", {}}}},
  };
  return paths;
}

QString Driver(const QString& program) {
  for (const QString& entry : QString(VEK_WALK_DRIVERS).split(','))
    if (entry.section('=', 0, 0) == program) return entry.section('=', 1);
  return QString();
}

// One run of a program as its driver logged it.
struct ProgramRun {
  QString program;
  QString from;
  bool started = true;
  QStringList shown;      // "<program>: <text>", a paragraph break as "\n"
  QStringList off;        // steps the form could not take
  QString unreached;      // steps it never came to
};

// Every run of the walk. The menu logs one run, a line for each message or mark; the walk
// driver a line for each run, its fields apart by " | ".
std::vector<ProgramRun> Runs() {
  std::vector<ProgramRun> runs;
  const QDir logs(HostPath("C:\\CHAINLOG"));
  for (const QString& file : logs.entryList({"*.TXT"}, QDir::Files)) {
    const QString name = QFileInfo(file).completeBaseName();
    QFile f(logs.filePath(file));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    const bool menu = name == "MENU";
    for (const QString& line : menu ? QStringList{lines.join(" | ")} : lines) {
      ProgramRun run;
      run.program = menu ? "VEK00000" : name;
      QStringList fields = line.split(" | ");
      if (!menu) {
        const QString head = fields.takeFirst();
        run.started = head != "start failed";
        run.from = QRegularExpression("^from=(\\S*)").match(head).captured(1);
      }
      for (QString field : fields) {
        if (field.isEmpty()) continue;
        if (field == "start failed") run.started = false;
        else if (field.startsWith("off:")) run.off << field.mid(4);
        else if (field.startsWith("unreached:")) run.unreached = field.mid(10);
        else run.shown << run.program + ": " + field.replace("\\r\\n\\r\\n", "\n");
      }
      runs.push_back(run);
    }
  }
  return runs;
}

// The failures of a walk that ended: the path's runs against those logged, each program by
// name; empty when every step was taken and nothing else ran.
QStringList StepFailures(const Path& path, const std::vector<ProgramRun>& runs) {
  QStringList failures;
  std::vector<bool> taken(path.steps.size(), false);
  for (const ProgramRun& run : runs) {
    const QString who = run.program + (run.from.isEmpty() ? "" : " (from " + run.from + ")");
    for (const QString& step : run.off) failures << who + ": " + step + " missing or switched off at its turn";
    if (!run.unreached.isEmpty()) failures << who + " ended before " + run.unreached;
    // One that did not start never knew who started it: its step shows as never run.
    if (!run.started) {
      failures << who + " did not start";
      continue;
    }
    bool onPath = false;
    for (size_t i = 0; i < path.steps.size() && !onPath; ++i) {
      if (taken[i] || run.program != path.steps[i].program || run.from != path.steps[i].from) continue;
      taken[i] = onPath = true;
    }
    if (!onPath) failures << who + " ran off the path";
  }
  for (size_t i = 0; i < path.steps.size(); ++i)
    if (!taken[i]) failures << QString("%1 from %2 never ran").arg(path.steps[i].program, path.steps[i].from);
  return failures;
}

// The messages shown against those expected, both ways.
QStringList MessageFailures(const Path& path, const std::vector<ProgramRun>& runs) {
  QStringList expected = path.shown;
  QStringList failures;
  for (const ProgramRun& run : runs)
    for (const QString& m : run.shown)
      if (!expected.removeOne(m)) failures << "shown off the path: " + m;
  for (const QString& m : expected) failures << "not shown: " + m;
  return failures;
}

QStringList RecordFailures(const Path& path) {
  QStringList failures;
  for (const Record& r : path.records) {
    const QStringList stored = StoredRecords(r.file);
    const auto found =
        std::find_if(stored.begin(), stored.end(), [&](const QString& s) { return s.startsWith(r.key); });
    if (found == stored.end()) {
      failures << QString("no record %1 in %2").arg(r.key, r.file);
      continue;
    }
    for (const auto& [position, text] : r.fields)
      if (Cut(*found, position, int(text.size())) != text)
        failures << QString("record %1 of %2 holds [%3] at %4, not [%5]")
                        .arg(r.key, r.file, Cut(*found, position, int(text.size())), QString::number(position), text);
  }
  return failures;
}

// The host files a document entry names.
QStringList Files(const QString& suitePath) {
  const QFileInfo pattern(HostPath(suitePath));
  QStringList files;
  for (const QString& name : QDir(pattern.path()).entryList({pattern.fileName()}, QDir::Files))
    files << pattern.dir().filePath(name);
  return files;
}

QStringList DocumentFailures(const Path& path) {
  QStringList failures;
  QStringList printed = Files(QString(kPdf) + "*");
  for (const Document& d : path.documents) {
    const QStringList files = Files(d.files);
    if (files.size() != d.count)
      failures << QString("%1 files %2, not %3").arg(files.size()).arg(d.files).arg(d.count);
    for (const QString& file : files) {
      printed.removeOne(file);
      const bool xml = file.endsWith(".XML");
      if (xml && QProcess::execute("xmllint", {"--noout", file}) != 0) failures << file + " does not parse";
      const QString text = !xml ? PdfText(file) : [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
      }();
      for (const QString& hold : d.holds)
        if (!text.contains(hold)) failures << QFileInfo(file).fileName() + " without " + hold;
      for (const Figure& f : d.figures) {
        const QRegularExpression printed("(^|\\s)" + QRegularExpression::escape(f.label) + "\\.*:\\s+" +
                                             QRegularExpression::escape(f.value) + "(\\s|$)",
                                         QRegularExpression::MultilineOption);
        if (!printed.match(text).hasMatch())
          failures << QString("%1 without %2: %3").arg(QFileInfo(file).fileName(), f.label, f.value);
      }
    }
  }
  for (const QString& file : printed) failures << "printed off the path: " + QFileInfo(file).fileName();
  return failures;
}

QStringList MailFailures(const Path& path, const QList<SunkMail>& sunk) {
  QStringList failures;
  if (sunk.size() != int(path.mails.size()))
    failures << QString("%1 mails, not %2").arg(sunk.size()).arg(path.mails.size());
  for (const Mail& m : path.mails) {
    const auto to =
        std::find_if(sunk.begin(), sunk.end(), [&](const SunkMail& s) { return s.recipients.contains(m.to); });
    if (to == sunk.end()) {
      failures << "no mail to " + m.to;
      continue;
    }
    for (const QString& hold : m.holds)
      if (!to->data.contains(hold.toUtf8())) failures << QString("the mail to %1 without %2").arg(m.to, hold);
  }
  return failures;
}

// The end of a walk: every process of it holds the write end of this pipe, inherited from the
// first, so the read end sees its end once the last of them has ended.
class WalkEnd {
 public:
  WalkEnd() { ok_ = ::pipe(fds_) == 0; }  // not closed on exec: that is the point
  ~WalkEnd() {
    for (int fd : fds_)
      if (fd >= 0) ::close(fd);
  }
  WalkEnd(const WalkEnd&) = delete;
  WalkEnd& operator=(const WalkEnd&) = delete;
  bool Ok() const { return ok_; }
  // Once the first program has started: the test's own write end goes.
  void HandedOver() {
    ::close(fds_[1]);
    fds_[1] = -1;
  }
  bool Over() const {
    pollfd p{fds_[0], POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    char byte;
    return ::read(fds_[0], &byte, 1) == 0;
  }

 private:
  int fds_[2] = {-1, -1};
  bool ok_ = false;
};

// A port on which nothing answers: a sink's, once it has closed.
int ClosedPort() {
  SmtpSink probe;
  return probe.Port();
}

// Every program a path may run, as its walk driver.
void InstallDrivers(const QTemporaryDir& programs) {
  for (const QString& entry : QString(VEK_WALK_DRIVERS).split(','))
    ASSERT_NO_FATAL_FAILURE(walk::InstallDriver(entry.section('=', 1).toLocal8Bit().constData(), programs,
                                                entry.section('=', 0, 0)));
}

// The path walked on the workstation of VEK_ROOT, from its first program to its last, and
// what it left checked.
void Walk(const Path& path) {
  ASSERT_FALSE(Driver(path.start).isEmpty());

  std::unique_ptr<SmtpSink> sink;
  if (path.server == MailServer::kSink) sink = std::make_unique<SmtpSink>();
  qputenv("VEK_SMTP_HOST", "127.0.0.1");
  qputenv("VEK_SMTP_PORT", QByteArray::number(sink ? sink->Port() : ClosedPort()));
  qputenv("VEK_WALK_STRICT", "1");
  QStringList set = {"VEK_MENU_CLICKS", "VEK_WALK_STRICT", "VEK_SMTP_HOST", "VEK_SMTP_PORT"};
  for (const Step& s : path.steps) {
    // A run that comes back has nothing to key; the program's keys belong to its first run.
    if (s.keys.isEmpty()) continue;
    const QString from = QString("VEK_%1_FROM").arg(s.program), clicks = QString("VEK_%1_CLICKS").arg(s.program);
    ASSERT_FALSE(set.contains(from)) << s.program << " keyed twice on one path";
    set << from << clicks;
    qputenv(from.toLatin1().constData(), s.from);
    qputenv(clicks.toLatin1().constData(), s.keys.toLatin1());
    if (QString(s.program) == "VEK00000") qputenv("VEK_MENU_CLICKS", s.keys.toLatin1());
  }
  WalkEnd end;
  ASSERT_TRUE(end.Ok());
  QProcess first;
  // The walk's output (a sanitizer's report among it) goes with the test's own.
  first.setProcessChannelMode(QProcess::ForwardedChannels);
  first.start(HostPath(QString("C:\\VEKPROG\\VEK\\") + path.start + ".EXE"), {});
  const bool started = first.waitForStarted(60000);
  end.HandedOver();
  const bool over = started && WaitFor([&] { return end.Over(); }, 240000);
  first.waitForFinished(60000);
  for (const QString& name : set) qunsetenv(name.toLatin1().constData());

  ASSERT_TRUE(started) << path.start << " did not start";
  const std::vector<ProgramRun> runs = Runs();
  QStringList failures = StepFailures(path, runs);
  ASSERT_TRUE(over) << "the walk did not end: " << failures.join("\n").toStdString();
  failures << MessageFailures(path, runs) << RecordFailures(path) << DocumentFailures(path);
  if (sink || !path.mails.empty()) failures << MailFailures(path, sink ? sink->Mails() : QList<SunkMail>());
  EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
}

class ReadmeWalkTest : public ::testing::TestWithParam<std::tuple<Path, BackendKind>> {};

TEST_P(ReadmeWalkTest, RunsAsTheReadmeSays) {
  const auto& [path, kind] = GetParam();
  // On the server the demo's files are made in a schema of this test's own, which every
  // program of the walk inherits in VEK_DATABASE.
  BackendUnderTest backend;
  if (!backend.Start(kind)) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  QTemporaryDir programs;
  ASSERT_NO_FATAL_FAILURE(InstallDrivers(programs));
  QTemporaryDir root;
  ASSERT_NO_FATAL_FAILURE(walk::BuildWorkstation(programs, root));
  if (kind == BackendKind::kPostgres) {
    ASSERT_FALSE(QFile::exists(HostPath("D:\\VEKDATA\\SYS\\SYS-FRTG.BTR"))) << "the demo built in its folders";
  }
  Walk(path);
}

// An office's second workstation, made the README's way: the demo built on the server from the
// first, the demo built again with the same database in a folder of its own, which keeps the
// records there; the delivery from the menu to its print walked on the second.
TEST(ReadmeWalkOnServer, RunsOnTheOfficesSecondWorkstation) {
  BackendUnderTest backend;
  if (!backend.Start(BackendKind::kPostgres)) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  QTemporaryDir programs;
  ASSERT_NO_FATAL_FAILURE(InstallDrivers(programs));
  QTemporaryDir first;
  ASSERT_NO_FATAL_FAILURE(walk::BuildWorkstation(programs, first));
  QTemporaryDir second;
  qputenv("VEK_ROOT", second.path().toLocal8Bit());
  QString error;
  demo::DemoRecords records = demo::DemoRecords::kMade;
  ASSERT_TRUE(demo::BuildDemoWorkstation(programs.path(), &error, demo::ProgramInstall::kLink, &records))
      << error.toStdString();
  ASSERT_EQ(records, demo::DemoRecords::kKept);
  const auto delivery = std::find_if(Paths().begin(), Paths().end(),
                                     [](const Path& p) { return QString(p.name) == "customer delivery"; });
  ASSERT_NE(delivery, Paths().end());
  Walk(*delivery);
  EXPECT_TRUE(QDir(first.path() + "/C/WINNOLT/SYSTEM/PDF").isEmpty()) << "printed on the first workstation";
}

// The driver's own reporting: one program run under it with steps a user could not take there
// (a switched-off button, a read-only field, a control the form lacks) between steps a user
// can take. VEK00104 on specification 000361, whose delivery mode is not given yet: [Nästa]
// stays off until the details are given, the delivery identity is filled by the identity form
// only, and the form has no [Skapa].
TEST(WalkDriverSelfCheck, StepsAUserCouldNotTakeAreReportedNotTaken) {
  QTemporaryDir programs;
  ASSERT_NO_FATAL_FAILURE(walk::InstallDriver(Driver("VEK00104").toLocal8Bit().constData(), programs, "VEK00104"));
  QTemporaryDir root;
  ASSERT_NO_FATAL_FAILURE(walk::BuildWorkstation(programs, root));
  ASSERT_EQ(HandDemoOver("VEK00104", "000361", "VEK00103", "VEK00103"), 0);
  qputenv("VEK_WALK_STRICT", "1");
  qputenv("VEK_VEK00104_FROM", "VEK00103");
  qputenv("VEK_VEK00104_CLICKS", "CmdUpp,CmdKlar,TxtLevid=LAGER 9,CmdNytt,CmdSpara");
  WalkEnd end;
  ASSERT_TRUE(end.Ok());
  QProcess run;
  run.setProcessChannelMode(QProcess::ForwardedChannels);
  run.start(HostPath("C:\\VEKPROG\\VEK\\VEK00104.EXE"), {});
  const bool started = run.waitForStarted(60000);
  end.HandedOver();
  const bool over = started && WaitFor([&] { return end.Over(); }, 120000);
  run.waitForFinished(60000);
  for (const char* name : {"VEK_WALK_STRICT", "VEK_VEK00104_FROM", "VEK_VEK00104_CLICKS"}) qunsetenv(name);
  ASSERT_TRUE(over) << "VEK00104 did not end";

  const std::vector<ProgramRun> runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  const ProgramRun& r = runs[0];
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.from, "VEK00103");
  EXPECT_EQ(r.off, QStringList({"CmdKlar", "TxtLevid", "CmdNytt"})) << r.off.join(',').toStdString();
  EXPECT_EQ(r.unreached, "");
  // The path check names each of them.
  const Path path{.name = "self-check", .start = "VEK00104", .steps = {{"VEK00104", "VEK00103", "-"}}};
  const QStringList failures = StepFailures(path, runs);
  for (const char* step : {"CmdKlar", "TxtLevid", "CmdNytt"})
    EXPECT_TRUE(failures.contains(QString("VEK00104 (from VEK00103): %1 missing or switched off at its turn").arg(step)))
        << failures.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeWalkTest,
                         ::testing::Combine(::testing::ValuesIn(Paths()),
                                            ::testing::Values(BackendKind::kSqlite, BackendKind::kPostgres)),
                         [](const ::testing::TestParamInfo<std::tuple<Path, BackendKind>>& info) {
                           QString name = QString::fromUtf8(std::get<0>(info.param).name);
                           name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
                           if (std::get<1>(info.param) == BackendKind::kPostgres) name += "_on_server";
                           return name.toStdString();
                         });

}  // namespace
