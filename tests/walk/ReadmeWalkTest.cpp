// The README's paths walked as a newcomer walks them: a fresh demo workstation, the first
// program started as the README starts it, every program of the path a real process under the
// walk driver, which keys and clicks what the README says and logs the messages shown and any
// control that was off when its turn came. A path passes when it reaches its end, leaves its
// files, and shows exactly the messages it expects, no other. One table: the README's words
// and these steps say the same.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <gtest/gtest.h>

#include "platform/HostPath.h"
#include "tests/programs/VEK00200/ChainWalk.h"
#include "tests/support/SmtpSink.h"
#include "tests/support/WaitFor.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using namespace vek::test;

namespace {

// One program of a path: what it keys and clicks when the program before it in the path
// started it (see tests/programs/VEK00200/walkdriver).
struct Step {
  const char* program;
  const char* from;
  QString keys;
};

// The mail server of a path: none needed, none answering, else a local mail sink that must
// take this many mails.
constexpr int kNoMail = -1;
constexpr int kNoServer = -2;

struct Path {
  const char* name;
  const char* start;                // the program the README starts (its .EXE), "VEK00000" the menu
  std::vector<Step> steps;
  const char* end;                  // the program whose run ends the walk ...
  int endRuns;                      // ... when it has run this often
  int mails;
  std::vector<const char*> shown;   // the messages the path shows, each by its beginning
  std::vector<const char*> files;   // files the path leaves, a trailing "*" a name's beginning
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

const std::vector<Path>& Paths() {
  static const std::vector<Path> paths = {
      // A delivery from the menu to its print: KundLeverans; the own country, [Nästa]; the first
      // group, [Nästa]; customer 000101, work name 42 and [Klart], [Nästa]; [Klart] and Ja for
      // specification 005001, [Ja] several notes, [Nej] certification and activation, [0] no
      // logo, [Nästa]; the delivery term and mode with the arrow and [Klart], [Nej] goods
      // marking, [Nästa]; [Klart] and Ja for note 01, [Nästa]; package M0106010001 scanned,
      // [Utskrift]; [Följesedel] and [OK].
      {"customer delivery",
       "VEK00000",
       ToLinking({{"VEK00106", "VEK00105", "TxtSkod=M0106010001,CmdUpgm"},
                  {"VEK00401", "VEK00106", "CmdFtyp,CmdKlar"}}),
       "VEK00401",
       1,
       kNoMail,
       {"Skall DATA-posten '005001' skapas NY till SPECIFIKATIONS-registret?",
        "Skall DATA-posten '01' skapas NY till FÖLJESEDELS-registret?", "Önskad UTSKRIFT av"},
       {"C:\\WINNOLT\\SYSTEM\\PDF\\VEK00401-*"}},
      // A package change: the same way to VEK00106, [Ändra] there; in VEK000VP package
      // F0106030001 scanned, the thickness field touched, 45 typed and Enter, [OK], [STÄNG].
      {"package change",
       "VEK00000",
       ToLinking({{"VEK00106", "VEK00105", "CmdEdit"},
                  {"VEK000VP", "VEK00106", "TxtSkod=F0106030001,TxtNtjk,TxtNtjk=45,key:Return,CmdKlar,CmdExit"}}),
       "VEK000VP",
       1,
       kNoMail,
       {"Skall DATA-posten '005001' skapas NY till SPECIFIKATIONS-registret?",
        "Skall DATA-posten '01' skapas NY till FÖLJESEDELS-registret?"},
       {}},
      // Print the demo delivery note: 0 0 4 0 1 0 on the pad, Enter for note 00, [Följesedel], [OK].
      {"delivery note 004010",
       "VEK00401",
       {{"VEK00401", "UPPSTART", Pad("004010") + ",key:Return,CmdFtyp,CmdKlar"}},
       "VEK00401",
       1,
       kNoMail,
       {"Önskad UTSKRIFT av"},
       {"C:\\WINNOLT\\SYSTEM\\PDF\\VEK00401-*"}},
      // Specification 004020, note 01, of the Qarex customer: the packing-specification file,
      // mailed to the customer with a copy to the company, through a local mail sink ...
      {"packing file 004020",
       "VEK00401",
       {{"VEK00401", "UPPSTART", Pad("004020") + "," + Pad("01") + ",CmdFtyp,CmdKlar"}},
       "VEK00401",
       1,
       2,
       {"Önskad UTSKRIFT av", "För SPECIFIKATIONS-nummer '004020' har QAREX som XML skapats!",
        "Avsett MEDDELANDE som EPOST skickat!"},
       {"C:\\WINNOLT\\SYSTEM\\PDF\\VEK00401-*", "D:\\VEKDATA\\SPECAR\\001-004020-01.XML"}},
      // ... and without a mail server: the mails are not sent, and the program says so.
      {"packing file 004020 without mail server",
       "VEK00401",
       {{"VEK00401", "UPPSTART", Pad("004020") + "," + Pad("01") + ",CmdFtyp,CmdKlar"}},
       "VEK00401",
       1,
       kNoServer,
       {"Önskad UTSKRIFT av", "För SPECIFIKATIONS-nummer '004020' har QAREX som XML skapats!",
        "Avsedd EPOST kunde EJ skickas!"},
       {"D:\\VEKDATA\\SPECAR\\001-004020-01.XML"}},
      // The load order of 004040: 0 0 4 0 4 0, note 01, [Följesedel], [Lastorder], [OK].
      {"load order 004040",
       "VEK00401",
       {{"VEK00401", "UPPSTART", Pad("004040") + "," + Pad("01") + ",CmdFtyp,CmdProg"},
        {"VEK00403", "VEK00401", "CmdKlar"}},
       "VEK00403",
       1,
       kNoMail,
       {"Önskad UTSKRIFT av"},
       {"C:\\WINNOLT\\SYSTEM\\PDF\\VEK00403-*"}},
      // Its contract twin 004030, the same way from VEK00402.
      {"load order 004030",
       "VEK00402",
       {{"VEK00402", "UPPSTART", Pad("004030") + "," + Pad("01") + ",CmdFtyp,CmdProg"},
        {"VEK00404", "VEK00402", "CmdKlar"}},
       "VEK00404",
       1,
       kNoMail,
       {"Önskad UTSKRIFT av"},
       {"C:\\WINNOLT\\SYSTEM\\PDF\\VEK00404-*"}},
      // A contract delivery: 0 0 4 0 5 0, then 0 1, [Följesedel] and [OK].
      {"contract delivery 004050",
       "VEK00402",
       {{"VEK00402", "UPPSTART", Pad("004050") + "," + Pad("01") + ",CmdFtyp,CmdKlar"}},
       "VEK00402",
       1,
       2,
       {"Önskad UTSKRIFT av", "För SPECIFIKATIONS-nummer '004050' har QAREX som XML skapats!",
        "Avsett MEDDELANDE som EPOST skickat!"},
       {"C:\\WINNOLT\\SYSTEM\\PDF\\VEK00402-*", "D:\\VEKDATA\\SPECAR\\001-004050-01.XML"}},
      // The invoice print: the menu's invoicing, [Faktura], 601 and [Klart], [OK], [ÅTER].
      {"invoice 000601",
       "VEK00000",
       {{"VEK00000", "", "Cmd006"},
        {"VEK00600", "VEK00000", "CmdDoit"},
        {"VEK00604", "VEK00600", "TxtNmmr=601,CmdSpara,CmdKlar,CmdExit"}},
       "VEK00600",
       2,
       kNoMail,
       {"Önskad UTSKRIFT av"},
       {"C:\\WINNOLT\\SYSTEM\\PDF\\VEK00604-*"}},
      // An invoice from the selection to the print: the menu's invoicing, specification 000611
      // keyed on the pad, [Nästa]; VEK00601 [OK]; VEK00602 [OK], [Utskrift]; VEK00604 [OK], [ÅTER].
      {"invoice of specification 000611",
       "VEK00000",
       {{"VEK00000", "", "Cmd006"},
        {"VEK00600", "VEK00000", Pad("000611") + ",CmdKlar"},
        {"VEK00601", "VEK00600", Pad("001001") + ",CmdKlar"},
        {"VEK00602", "VEK00601", "CmdKlar,CmdNext"},
        {"VEK00604", "VEK00602", "CmdKlar,CmdExit"}},
       "VEK00600",
       2,
       kNoMail,
       {"Skall DATA-posten '001001' skapas NY till FAKTURA-registret?", "Önskad UTSKRIFT av"},
       {"C:\\WINNOLT\\SYSTEM\\PDF\\VEK00604-*"}},
      // The invoice articles of invoice 000631: its specification keyed in the selection,
      // [Nästa], VEK00601 [OK], VEK00602 [OK] and [Artiklar]; in VEK00603 [Frakt], a freight
      // price, quantity 2 and [Klart], [Klart] for the discount, [OK].
      {"invoice articles 000631",
       "VEK00000",
       {{"VEK00000", "", "Cmd006"},
        {"VEK00600", "VEK00000", Pad("000631") + ",CmdKlar"},
        {"VEK00601", "VEK00600", "CmdKlar"},
        {"VEK00602", "VEK00601", "CmdKlar,CmdProg"},
        {"VEK00603", "VEK00602", "CmdFval,Cmd1pris,CmdNmr(2),CmdSpara,CmdSpara,CmdKlar"}},
       "VEK00603",
       1,
       kNoMail,
       {"Angivet SPECIFIKATIONS-nummer '000631' tillhör FAKTURA redan!",
        "Angivet SPECIFIKATIONS-nummer '000631' har EJ alla VIRKES-priser!"},
       {}},
      // A contract position: KontraktLeverans, contract 004721 and call-off 001, [Nästa];
      // [Tillägg], [Skapa] and [Nästa]; the four code and dimension steps with the arrows and
      // [Klart]; quantity 12, the list price and the discount, [OK]; back in VEK00201.
      {"contract position 004721",
       "VEK00000",
       {{"VEK00000", "", "Cmd002"},
        {"VEK00200", "VEK00000", Pad("4721") + ",CmdSpara," + Pad("1") + ",CmdSpara,CmdKlar"},
        {"VEK00201", "VEK00200", "CmdXtra"},
        {"VEK00205", "VEK00201", "answer:Ja,CmdNytt,CmdKlar"},
        {"VEK00206", "VEK00205", "CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdKlar"},
        {"VEK00207", "VEK00206", "CmdUpp,CmdSpara,CmdSpara,CmdUpp,CmdUpp,CmdUpp,CmdSpara,CmdSpara,CmdNmr_1,CmdKlar"},
        {"VEK00208", "VEK00207", "CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdSpara,CmdKlar"},
        {"VEK00209", "VEK00208", Pad("12") + ",CmdSpara,CmdSpara,CmdSpara,CmdKlar"}},
       "VEK00201",
       2,
       kNoMail,
       {"Skall DATA-posten '001' skapas NY till POSITIONEN-registret?"},
       {}},
  };
  return paths;
}

QString Driver(const QString& program) {
  for (const QString& entry : QString(VEK_WALK_DRIVERS).split(','))
    if (entry.section('=', 0, 0) == program) return entry.section('=', 1);
  return QString();
}

// Every run of every program of the walk: its messages and the controls that were off, one
// entry each, "<program>: <text>".
QStringList Shown() {
  QStringList all;
  const QDir logs(HostPath("C:\\CHAINLOG"));
  for (const QString& file : logs.entryList({"*.TXT"}, QDir::Files)) {
    const QString program = QFileInfo(file).completeBaseName();
    QFile f(logs.filePath(file));
    if (!f.open(QIODevice::ReadOnly)) continue;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
      // The menu's log holds one message a line; the walk driver's one run a line.
      QStringList parts = program == "MENU" ? QStringList{"", line} : line.split(" | ");
      parts.removeFirst();
      for (const QString& part : parts) all << program + ": " + part;
    }
  }
  return all;
}

// A logged entry, "<program>: <text>", whose text begins so.
bool Begins(const QString& entry, const char* begin) {
  return entry.mid(entry.indexOf(": ") + 2).startsWith(QString::fromUtf8(begin));
}

bool FileLeft(const QString& suitePath) {
  if (!suitePath.endsWith('*')) return QFileInfo::exists(HostPath(suitePath));
  const QFileInfo pattern(HostPath(suitePath));
  return !QDir(pattern.path()).entryList({pattern.fileName()}, QDir::Files).isEmpty();
}

// A port on which nothing answers: a sink's, once it has closed.
int ClosedPort() {
  SmtpSink probe;
  return probe.Port();
}

class ReadmeWalkTest : public ::testing::TestWithParam<Path> {};

TEST_P(ReadmeWalkTest, RunsAsTheReadmeSays) {
  const Path& path = GetParam();
  QTemporaryDir programs;
  for (const QString& entry : QString(VEK_WALK_DRIVERS).split(','))
    ASSERT_NO_FATAL_FAILURE(walk::InstallDriver(entry.section('=', 1).toLocal8Bit().constData(), programs,
                                                entry.section('=', 0, 0)));
  QTemporaryDir root;
  ASSERT_NO_FATAL_FAILURE(walk::BuildWorkstation(programs, root));
  ASSERT_FALSE(Driver(path.start).isEmpty());

  std::unique_ptr<SmtpSink> sink;
  if (path.mails >= 0) sink = std::make_unique<SmtpSink>();
  qputenv("VEK_SMTP_HOST", "127.0.0.1");
  qputenv("VEK_SMTP_PORT", QByteArray::number(sink ? sink->Port() : ClosedPort()));
  qputenv("VEK_WALK_STRICT", "1");
  for (const Step& s : path.steps) {
    qputenv(QString("VEK_%1_FROM").arg(s.program).toLatin1().constData(), s.from);
    qputenv(QString("VEK_%1_CLICKS").arg(s.program).toLatin1().constData(), s.keys.toLatin1());
    if (QString(s.program) == "VEK00000") qputenv("VEK_MENU_CLICKS", s.keys.toLatin1());
  }
  QProcess first;
  first.start(HostPath(QString("C:\\VEKPROG\\VEK\\") + path.start + ".EXE"), {});
  const bool started = first.waitForStarted(60000);
  // Done when the end program has run its runs and every program of the path has run; each
  // logs as it ends.
  const auto runs = [](const QString& program) {
    // The menu's log is written once, as it ends, and may hold no message.
    if (program == "VEK00000") return QFileInfo::exists(HostPath("C:\\CHAINLOG\\MENU.TXT")) ? 1 : 0;
    return int(walk::ChainLog(program).size());
  };
  const bool walked = started && WaitFor([&] {
    bool all = runs(path.end) >= path.endRuns;
    for (const Step& s : path.steps) all = all && runs(s.program) > 0;
    return all;
  }, 240000);
  first.waitForFinished(60000);
  for (const Step& s : path.steps) {
    qunsetenv(QString("VEK_%1_FROM").arg(s.program).toLatin1().constData());
    qunsetenv(QString("VEK_%1_CLICKS").arg(s.program).toLatin1().constData());
  }
  qunsetenv("VEK_MENU_CLICKS");
  qunsetenv("VEK_WALK_STRICT");
  qunsetenv("VEK_SMTP_HOST");
  qunsetenv("VEK_SMTP_PORT");

  const QStringList shown = Shown();
  ASSERT_TRUE(walked) << "the walk did not reach " << path.end << ": " << shown.join("\n").toStdString();
  for (const QString& message : shown) {
    bool expected = false;
    for (const char* begin : path.shown) expected = expected || Begins(message, begin);
    EXPECT_TRUE(expected) << "not on the path: " << message.toStdString();
  }
  for (const char* begin : path.shown) {
    bool seen = false;
    for (const QString& message : shown) seen = seen || Begins(message, begin);
    EXPECT_TRUE(seen) << "not shown: " << begin << "\n" << shown.join("\n").toStdString();
  }
  for (const char* file : path.files) EXPECT_TRUE(FileLeft(file)) << "not left: " << file;
  if (sink) {
    EXPECT_EQ(sink->Mails().size(), path.mails);
  }
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeWalkTest, ::testing::ValuesIn(Paths()),
                         [](const ::testing::TestParamInfo<Path>& info) {
                           QString name = QString::fromUtf8(info.param.name);
                           name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
                           return name.toStdString();
                         });

}  // namespace
