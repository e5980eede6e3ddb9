// The pick list of the specification's invoices, with the engine stepping past the heads of
// other specifications and the posted ones, shows exactly what the plain walk shows, for heads
// on every edge of its tests (the specification number nearly the same, every posted value,
// the first and last key of the company, other companies and kinds around it), on both
// backends.
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/Dialogs.h"
#include "platform/recordmanager/PgBackend.h"
#include "platform/recordmanager/SqliteBackend.h"
#include "tests/programs/VEK00601/InvoiceFixture.h"
#include "tests/support/PlainWalkBackend.h"
#include "tests/support/TestDatabase.h"

namespace vek::test {
namespace {

struct Outcome {
  QStringList items;
  QString index;
  QStringList shown;
  int ended = 0;
};

class FilteredPickList : public InvoiceFixture, public ::testing::WithParamInterface<BackendKind> {
 protected:
  void SetUp() override {
    InvoiceFixture::SetUp();
    if (!backend_.Start(GetParam())) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  }

  std::unique_ptr<rm::Backend> Real() const {
    if (GetParam() == BackendKind::kSqlite) return std::make_unique<rm::SqliteBackend>();
    return std::make_unique<rm::PgBackend>(backend_.conninfo());
  }

  Outcome Run(std::unique_ptr<rm::Backend> engine, bool first) {
    BTRWRARD_CloseAll();
    rm::UseBackend(std::move(engine));
    dialogs::Clear();
    ended = 0;
    VEK00601::MASTER& m = first ? Start() : Launch("VEK00601", "VEK00600", "000100");
    Outcome o;
    for (int i = 0; i < m.CboNmmr->count(); ++i) o.items << m.CboNmmr->itemText(i);
    o.index = m.LblIndex->text();
    o.shown = Texts();
    o.ended = ended;
    return o;
  }

  BackendUnderTest backend_;
};

TEST_P(FilteredPickList, ShowsWhatThePlainWalkShows) {
  QStringList& heads = records["\\QEM\\QEM-FTHD.BTR"];
  heads << InvoiceHead("999999", "000100") << InvoiceHead("000000", "000100")
        << RecordText(kInvoiceHeadRecordLength, {{1, "001E999999"}, {11, "000100"}})
        << RecordText(kInvoiceHeadRecordLength, {{1, "001G000000"}, {11, "000100"}})
        << RecordText(kInvoiceHeadRecordLength, {{1, "000F999999"}, {11, "000100"}});
  int n = 100;
  for (const char* spec : {"000100", "000101", "000099", "00010 ", " 00100", "100000", "      "}) {
    for (const char* posted : {"N", "J", " ", "j"})
      heads << InvoiceHead(QString::number(n++).rightJustified(6, '0'), spec, posted);
  }
  dialogs::SetHandler([](const ShownDialog&) { return -1; });
  auto plainEngine = std::make_unique<PlainWalkBackend>(Real());
  const PlainWalkBackend& counted = *plainEngine;
  const Outcome plain = Run(std::move(plainEngine), true);
  EXPECT_GT(counted.filtered, 0) << "the list walks with its filter";
  EXPECT_EQ(plain.items.size(), 5);
  const Outcome filtered = Run(Real(), false);
  EXPECT_EQ(filtered.items, plain.items);
  EXPECT_EQ(filtered.index, plain.index);
  EXPECT_EQ(filtered.shown, plain.shown);
  EXPECT_EQ(filtered.ended, plain.ended);
}

INSTANTIATE_TEST_SUITE_P(Backends, FilteredPickList, ::testing::Values(BackendKind::kSqlite, BackendKind::kPostgres),
                         [](const ::testing::TestParamInfo<BackendKind>& info) { return BackendName(info.param); });

}  // namespace
}  // namespace vek::test
