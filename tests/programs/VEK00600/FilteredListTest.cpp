// The list of invoiceable specifications, on both sides, with the engine stepping past what the
// list leaves out without a word, shows exactly what the plain walk shows: every line, the box,
// the count, and every message with the list as it stood then, for heads on every edge of the
// list's tests (each flag's values, the age limit, odd and blank dates, noted invoices, the
// first and last key of the company), on both backends.
#include <QTextEdit>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/Clock.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/Backend.h"
#include "platform/recordmanager/PgBackend.h"
#include "platform/recordmanager/SqliteBackend.h"
#include "programs/VEK00600/MASTER.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "tests/programs/VEK00600/MenuHandOver.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/PlainWalkBackend.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstation.h"

using namespace vek;
using vek::VEK00600::MASTER;
using vek::VEK00600::SideOf;
using vek::test::BackendKind;
using vek::test::Workstation;

namespace {

const QString kCompanyFile = Workstation::DataPath("\\SYS\\SYS-FRTG.BTR");
const QString kSpecFile = Workstation::DataPath("\\QEM\\QEM-LSHD.BTR");
const QString kNoteFile = Workstation::DataPath("\\QEM\\QEM-FSHD.BTR");
const QString kInvoiceFile = Workstation::DataPath("\\QEM\\QEM-FTHD.BTR");

QString Company() {
  QString r(kCompanyRecordLength, QChar(' '));
  Put(r, 1, 3, "001");
  Put(r, 4, 25, "Sagen AB");
  Put(r, 370, 1, "J");
  Put(r, 371, 1, "J");
  Put(r, 472, 1, "J");
  return r;
}

// A head of company 001 open for invoicing on both sides' first tests, dated today, with fields
// over that (position -> value); the key may name another company or kind.
QString Head(const QString& key, const QMap<int, QString>& fields = {}) {
  QString r(kDeliverySpecHeadLength, QChar(' '));
  Put(r, 1, 10, key);
  Put(r, 40, 8, "20221019");
  Put(r, 59, 30, "Kunden " + key);
  for (int p : {427, 446}) Put(r, p, 1, "J");
  for (int p : {445, 687, 696, 737, 738, 749}) Put(r, p, 1, "N");
  for (auto it = fields.begin(); it != fields.end(); ++it) Put(r, it.key(), it.value().size(), it.value());
  return r;
}

QString Invoice(const QString& number, const QString& posted) {
  QString r(kInvoiceHeadRecordLength, QChar(' '));
  Put(r, 1, 10, "001F" + number);
  Put(r, 46, 8, "20221001");
  Put(r, 956, 1, posted);
  return r;
}

// Heads on every edge of the list's tests, the newest first.
QStringList Heads() {
  QStringList heads = {Head("001T000000"), Head("001S999999"), Head("001S999998", {{749, "J"}}),
                       Head("001S999997", {{737, "J"}})};
  int n = 999990;
  const auto add = [&](const QMap<int, QString>& fields) {
    for (const char* side : {"749", "737"}) {
      QMap<int, QString> f = fields;
      f.insert(QString(side).toInt(), "J");
      heads << Head("001S" + QString::number(n--), f);
    }
  };
  // Every value of every flag the list tests, with a plain date and with an odd one.
  for (int flag : {446, 427, 737, 738, 749}) {
    for (const char* value : {"J", "N", " ", "n"}) {
      heads << Head("001S" + QString::number(n--), {{flag, value}});
      heads << Head("001S" + QString::number(n--), {{flag, value}, {40, "        "}});
      add({{flag, value}});
    }
  }
  // Dates: ahead, today, the age limit's both sides, the day difference's bounds, odd ones.
  for (const char* date : {"20991231", "20221024", "20221019", "20220721", "20220720", "20220131", "20220630",
                           "20220531", "20220430", "20220228", "20200229", "20220229", "20220231", "20220431",
                           "20220931", "20221301", "20220001", "20220100", "20220132", "19950604", "19950603",
                           "19000101", "00000000", "99999999", "        ", "2022 1 1", "2O221001", "2022-1-1",
                           "20221018", "2022011A", "20210A01"})
    add({{40, QString(date).left(8)}});
  // Noted invoices: one there and posted, one missing (the question, answered no), one on an
  // old head (left out before it is looked up).
  add({{447, "000081"}});
  add({{447, "000090"}});
  add({{447, "000090"}, {40, "20220101"}});
  add({{447, "000081"}, {40, "        "}});
  add({{445, "J"}});
  heads << Head("001S000000") << Head("001S000000").replace(0, 4, "001R") << Head("000S999999");
  return heads;
}

struct Outcome {
  QStringList lines;
  QString box;
  QString index;
  QStringList shown;  // each message with the list as it stood
  int ended = 0;
  bool operator==(const Outcome&) const = default;
};

class FilteredList : public test::FrameTest, public ::testing::WithParamInterface<BackendKind> {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    if (!backend_.Start(GetParam())) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  }
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }

  std::unique_ptr<rm::Backend> Real() const {
    if (GetParam() == BackendKind::kSqlite) return std::make_unique<rm::SqliteBackend>();
    return std::make_unique<rm::PgBackend>(backend_.conninfo());
  }

  Outcome Run(bool contract, std::unique_ptr<rm::Backend> engine) {
    rm::UseBackend(std::move(engine));
    ResetFrameState();
    dialogs::Clear();
    dialogs::SetScripted(true);
    Outcome o;
    const auto state = [&] {
      QStringList items;
      for (int i = 0; i < form_->CboNmmr->count(); ++i) items << form_->CboNmmr->itemText(i);
      return items.join("|") + "/" + form_->RichBox->toPlainText() + "/" + form_->LblIndex->text();
    };
    dialogs::SetHandler([&](const ShownDialog& d) {
      o.shown << d.text + " @ " + state();
      return -1;
    });
    AUTOLOAD_SetEndHook([&] { ++o.ended; });
    const QString name = contract ? "VEK00700" : "VEK00600";
    AUTOLOAD_SetProgramName(name);
    AUTOLOAD_InitGlobals();
    vek::test::HandOverFromMenu(name);
    form_ = std::make_unique<MASTER>(SideOf(name));
    Frame().master = form_.get();
    form_->Form_Load();
    for (int i = 0; i < form_->CboNmmr->count(); ++i) o.lines << form_->CboNmmr->itemText(i);
    o.box = form_->RichBox->toPlainText();
    o.index = form_->LblIndex->text();
    Frame().master = nullptr;
    BTRWRARD_CloseAll();
    form_.reset();
    dialogs::SetHandler({});
    return o;
  }

  test::BackendUnderTest backend_;
  std::unique_ptr<MASTER> form_;
};

TEST_P(FilteredList, ShowsWhatThePlainWalkShows) {
  ws->CreateDataFile(kCompanyFile, kCompanyRecordLength, 3, {Company()});
  ws->CreateDataFile(kSpecFile, kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength, Heads());
  ws->CreateDataFile(kNoteFile, kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength, {});
  ws->CreateDataFile(kInvoiceFile, kInvoiceHeadRecordLength, kInvoiceHeadKeyLength, {Invoice("000081", "J")});
  for (const bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00700" : "VEK00600");
    auto plainEngine = std::make_unique<test::PlainWalkBackend>(Real());
    const test::PlainWalkBackend& counted = *plainEngine;
    const Outcome plain = Run(contract, std::move(plainEngine));
    EXPECT_GT(counted.filtered, 0) << "the list walks with its filter";
    EXPECT_GE(plain.lines.size(), 20);
    EXPECT_GE(plain.shown.size(), 15) << "the odd dates speak";
    const Outcome filtered = Run(contract, Real());
    EXPECT_EQ(filtered.lines, plain.lines);
    EXPECT_EQ(filtered.box, plain.box);
    EXPECT_EQ(filtered.index, plain.index);
    ASSERT_EQ(filtered.shown.size(), plain.shown.size());
    for (qsizetype i = 0; i < plain.shown.size(); ++i) EXPECT_EQ(filtered.shown[i], plain.shown[i]) << i;
    EXPECT_EQ(filtered.ended, plain.ended);
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, FilteredList, ::testing::Values(BackendKind::kSqlite, BackendKind::kPostgres),
                         [](const ::testing::TestParamInfo<BackendKind>& info) { return test::BackendName(info.param); });

}  // namespace
