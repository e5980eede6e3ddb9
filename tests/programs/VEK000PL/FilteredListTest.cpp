// The package list, with the engine stepping past the packages linked to a specification,
// shows exactly what the plain walk shows, for packages on every edge of its test (blank and
// nearly blank specification numbers, the first and last key of the company, other companies
// around it, filled fields beside it, species that are not registered), on both backends.
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/Dialogs.h"
#include "platform/CodePage.h"
#include "platform/recordmanager/PgBackend.h"
#include "platform/recordmanager/RecordManager.h"
#include "platform/recordmanager/SqliteBackend.h"
#include "tests/programs/VEK000PL/PackageListFixture.h"
#include "tests/support/PlainWalkBackend.h"
#include "tests/support/TestDatabase.h"

namespace vek::test {
namespace {

// What one run showed, copied out as plain text because Run destroys the form before it returns.
struct Outcome {
  QStringList cells;  // row by row, every column
  // The dialog texts in the order they came, then the text of LblIndex as the last entry.
  QStringList shown;
  int ended = 0;
  bool operator==(const Outcome&) const = default;
};

class FilteredPackageList : public PackageListTest, public ::testing::WithParamInterface<BackendKind> {
 protected:
  void SetUp() override {
    // The backend is started before the base fixture creates its data files, which then go to the
    // backend under test. The skip returns from SetUp, so without a server no files are created.
    if (!backend_.Start(GetParam())) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
    PackageListTest::SetUp();
  }

  // Makes a new engine on each call, since Run gives its engine away. Both runs still read the
  // same data.
  std::unique_ptr<rm::Backend> Real() const {
    if (GetParam() == BackendKind::kSqlite) return std::make_unique<rm::SqliteBackend>();
    return std::make_unique<rm::PgBackend>(backend_.conninfo());
  }

  // Runs the query once for store F on the given engine and collects what it shows. The frame
  // state, the dialogs and the form are set up anew, so that the second run owes nothing to the
  // first.
  Outcome Run(std::unique_ptr<rm::Backend> engine) {
    rm::UseBackend(std::move(engine));
    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK000PL");
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    Outcome o;
    // Holds a reference to the local outcome, so it is taken out again before Run returns.
    dialogs::SetHandler([&](const ShownDialog& d) {
      o.shown << d.text;
      return -1;
    });
    AUTOLOAD_SetEndHook([&] { ++o.ended; });
    Start("F");
    // Goes to MaxRows and not to the row counter, so that white rows below the list are compared
    // too.
    for (int row = 1; row <= form->GridBox->MaxRows(); ++row) {
      QStringList line;
      for (int col = 1; col <= form->GridBox->MaxCols(); ++col) line << Text(col, row);
      o.cells << line.join("|");
    }
    o.shown << form->LblIndex->text();
    Frame().master = nullptr;
    // Closes the channels while the engine that opened them is still in place; the next run brings
    // another one.
    BTRWRARD_CloseAll();
    form.reset();
    dialogs::SetHandler({});
    return o;
  }

  BackendUnderTest backend_;
};

TEST_P(FilteredPackageList, ShowsWhatThePlainWalkShows) {
  // The first two lie just outside company 001: the highest number of 000 and the lowest of 002.
  // The others are low and high keys inside it, with blank and 0xFF bytes.
  QStringList packages = {Package("999999", "ZZZZ", {}, "000"), Package("000000", "    ", {}, "002"),
                          Package("      ", "    "), Package("000000", "    "), Package("999999", QString::fromLatin1("\xFF\xFF\xFF\xFF"))};
  // Counts up for each package, so no key comes twice: 8 specifications, 3 species and 2 packages
  // each give 48 numbers, 000100 to 000147.
  int n = 100;
  for (const char* specification : {"      ", "000001", " 00001", "     1", "1     ", "\xA0     ", "\t     ", "00000 "}) {
    for (const char* species : {"F", "G", "X"}) {
      packages << Package(QString::number(n++).rightJustified(6, '0'), "    ",
                          {{425, QString::fromLatin1(specification)}, {35, species}});
      // Fills 424 and 431, the characters on both sides of the six from 425, so that a filter
      // reading one byte too far on either side gives another list.
      packages << Package(QString::number(n++).rightJustified(6, '0'), "A   ",
                          {{425, QString::fromLatin1(specification)}, {35, species}, {40, "00200"}, {424, "9"}, {431, "9"}});
    }
  }
  QList<QByteArray> bytes;
  for (const QString& p : packages) bytes << ToCp1252(p);
  QString error;
  ASSERT_TRUE(rm::RecreateDataFile(StoreFile("F"), {kPackageRecordLength, kPackageKeyLength, 4096, 0},
                                   bytes, &error))
      << error.toStdString();

  auto plainEngine = std::make_unique<PlainWalkBackend>(Real());
  // The engine belongs to the record manager once Run has it. The count must therefore be read
  // before the second Run puts another engine in its place.
  const PlainWalkBackend& counted = *plainEngine;
  const Outcome plain = Run(std::move(plainEngine));
  EXPECT_GT(counted.filtered, 0) << "the list walks with its filter";
  EXPECT_GE(plain.cells.size(), 14);
  const Outcome filtered = Run(Real());
  // Stops here when the sizes differ, as the loop below uses one index for both lists.
  ASSERT_EQ(filtered.cells.size(), plain.cells.size());
  for (qsizetype i = 0; i < plain.cells.size(); ++i) EXPECT_EQ(filtered.cells[i], plain.cells[i]) << i;
  EXPECT_EQ(filtered.shown, plain.shown);
  EXPECT_EQ(filtered.ended, plain.ended);
}

INSTANTIATE_TEST_SUITE_P(Backends, FilteredPackageList,
                         ::testing::Values(BackendKind::kSqlite, BackendKind::kPostgres),
                         [](const ::testing::TestParamInfo<BackendKind>& info) { return BackendName(info.param); });

}  // namespace
}  // namespace vek::test
