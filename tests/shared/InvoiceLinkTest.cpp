// The invoice link of a specification head: refreshed from its invoice, detached at the user's
// word when the invoice is gone, and never detached because a read failed.
#include <QFile>
#include <gtest/gtest.h>

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "shared/QEMKBFTN.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FaultyEngine;
using vek::test::FrameTest;
using vek::test::Workstation;

namespace {

const QString kSpecPath = Workstation::DataPath("\\QEM\\QEM-LSHD.BTR");
const QString kInvoicePath = Workstation::DataPath("\\QEM\\QEM-FTHD.BTR");
constexpr short kSpecChannel = 2;
constexpr short kInvoiceChannel = 4;

// Specification 000120 noting invoice 000077, with old copies of its state.
QString SpecHead() {
  // Filled with dots, not blanks, so that a stray blanking anywhere in the record shows up in the
  // comparison. Positions are counted from 1.
  QString r(kDeliverySpecHeadLength, QChar('.'));
  Put(r, 1, 10, "001S000120");
  Put(r, 445, 1, "J");
  Put(r, 447, 6, "000077");
  Put(r, 453, 8, "20220101");
  Put(r, 687, 1, "J");
  Put(r, 688, 8, "20220102");
  Put(r, 696, 1, "J");
  Put(r, 697, 8, "20220103");
  return r;
}

QString InvoiceHead(const QString& posted, const QString& postingDate, const QString& booked,
                    const QString& bookingDate) {
  // The dates differ from the January ones in SpecHead, so a copied date cannot be mistaken for
  // one left alone.
  QString r(kInvoiceHeadRecordLength, QChar(' '));
  Put(r, 1, 10, "001F000077");
  Put(r, 46, 8, "20221003");
  Put(r, 956, 1, posted);
  Put(r, 957, 8, postingDate);
  Put(r, 965, 1, booked);
  Put(r, 966, 8, bookingDate);
  return r;
}

QString Question() {
  return QString::fromUtf8("Skall FAKTURA-nummer '000077' kopplas BORT från SPECIFIKATIONS-numret?\r\n\r\n"
                           "Visad SPECIFIKATION kan DÅ åter SKAPA avsett FAKTURA-nummer!\r\n\r\n"
                           "SPECIFIKATIONS-nummer '000120");
}

class InvoiceLinkTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
  }

  // Both files are deleted and made anew, so a test that calls this again must close the channels
  // first.
  void Files(const QStringList& invoices) {
    QFile::remove(ws->Host(kSpecPath));
    QFile::remove(ws->Host(kInvoicePath));
    ws->CreateDataFile(kSpecPath, kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength, {SpecHead()});
    ws->CreateDataFile(kInvoicePath, kInvoiceHeadRecordLength, kInvoiceHeadKeyLength, invoices);
  }
  // Opens both files and reads the specification head as the list does.
  void OpenAndRead() {
    short status = 1;
    QEM_LSHD_Open(kSpecChannel, status);
    ASSERT_EQ(status, 0);
    QEM_FTHD_Open(kInvoiceChannel, status);
    ASSERT_EQ(status, 0);
    short result = 1;
    // This is the first Get on the engine, which the test with a failing invoice read counts on.
    BTRSUBIO_Read("001S000120", kSpecChannel, 0, 1, result);
    ASSERT_EQ(result, 0);
    // The link check is given only channels and a status, so the specification it works on must
    // already be unpacked in memory.
    QEM_LSHD_Unpack();
  }
  // The answer is queued before the call and matters only if a question comes. The status starts
  // at 9, so one that is never set matches neither 0 nor 1.
  short Check(int answer = dialogs::kNo) {
    dialogs::PushAnswer(answer);
    short status = 9;
    QEMKBFTN_CheckInvoiceLink(kSpecChannel, kInvoiceChannel, status);
    return status;
  }
  QString Stored() {
    // Read from the file itself and not from the record in memory, so a change that was made but
    // never written is noticed. A file without records gives an empty string.
    QList<QByteArray> bytes;
    QString error;
    EXPECT_TRUE(rm::DumpRecords(ws->Host(kSpecPath), &bytes, &error)) << error.toStdString();
    return bytes.isEmpty() ? QString() : FromCp1252(bytes[0]);
  }
  struct State { const char* invoiced; const char* number; const char* date; const char* posted;
                 const char* postingDate; const char* booked; const char* bookingDate; };
  void ExpectState(const State& s) {
    const QString r = Stored();
    EXPECT_EQ(Cut(r, 445, 1), s.invoiced);
    EXPECT_EQ(Cut(r, 447, 6), s.number);
    EXPECT_EQ(Cut(r, 453, 8), s.date);
    EXPECT_EQ(Cut(r, 687, 1), s.posted);
    EXPECT_EQ(Cut(r, 688, 8), s.postingDate);
    EXPECT_EQ(Cut(r, 696, 1), s.booked);
    EXPECT_EQ(Cut(r, 697, 8), s.bookingDate);
    // What the caller goes on with is what was written.
    EXPECT_EQ(QemLshd().invoiced, s.invoiced);
    EXPECT_EQ(QemLshd().invoiceNumber, s.number);
    EXPECT_EQ(QemLshd().posted, s.posted);
    // Nothing else of the head changes.
    QString rest = r;
    QString before = SpecHead();
    // Positions 445-468 and 687-704 are blotted out with dots in both copies; the rest must then
    // match character for character.
    for (auto [p, n] : {std::pair{445, 24}, std::pair{687, 18}}) {
      Put(rest, p, n, QString(n, QChar('.')));
      Put(before, p, n, QString(n, QChar('.')));
    }
    EXPECT_EQ(rest, before);
  }
};

// The dates follow the flags: the second invoice does carry posting and booking dates, but with
// both flags at N they must arrive as blanks. The invoice date is copied either way.
TEST_F(InvoiceLinkTest, FoundInvoiceCopiesItsStateIntoTheSpecification) {
  struct Case { const char* name; QString invoice; State expected; };
  const Case cases[] = {
      {"posted and booked", InvoiceHead("J", "20221010", "J", "20221011"),
       {"J", "000077", "20221003", "J", "20221010", "J", "20221011"}},
      {"neither posted nor booked: both dates blank", InvoiceHead("N", "20221010", "N", "20221011"),
       {"J", "000077", "20221003", "N", "        ", "N", "        "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case still has both files open, and Files is about to delete them.
    BTRWRARD_CloseAll();
    Files({c.invoice});
    OpenAndRead();
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(Shown().isEmpty());
    ExpectState(c.expected);
  }
}

TEST_F(InvoiceLinkTest, MissingInvoiceIsAskedAboutAndNejChangesNothing) {
  Files({});
  OpenAndRead();
  // Declining is a normal outcome and gives status 0, the same as a link that was refreshed.
  EXPECT_EQ(Check(dialogs::kNo), 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].kind, DialogKind::Question);
  EXPECT_EQ(Shown()[0].text, Question());
  EXPECT_EQ(Stored(), SpecHead());
}

TEST_F(InvoiceLinkTest, MissingInvoiceDetachedOnJa) {
  Files({InvoiceHead("J", "20221010", "J", "20221011").replace(5, 6, "000078")});
  OpenAndRead();
  EXPECT_EQ(Check(dialogs::kYes), 0);
  ASSERT_EQ(Shown().size(), 1);
  // Detaching sets the three flags to N and blanks the number and the dates over their full
  // widths, six and eight characters, so no part of the old link is left in the record.
  ExpectState({"N", "      ", "        ", "N", "        ", "N", "        "});
}

// A read that failed says nothing about the invoice: detaching a live one would let the
// delivery be invoiced twice.
TEST_F(InvoiceLinkTest, FailedInvoiceReadIsReportedAndNeverOffersToDetach) {
  Files({InvoiceHead("J", "20221010", "J", "20221011")});
  int gets = 0;
  // The first Get reads the specification head in OpenAndRead and passes; the second, the invoice
  // read, gets status 2. The engine must be in place before OpenAndRead, or the count would be one
  // off.
  FaultyEngine engine([&gets](const std::string& call) { return short(call == "Get" && ++gets == 2 ? 2 : 0); });
  OpenAndRead();
  // Yes is queued on purpose: if the question were asked after all, the link would be detached and
  // the stored record would differ.
  EXPECT_EQ(Check(dialogs::kYes), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_NE(Shown()[0].kind, DialogKind::Question);
  EXPECT_TRUE(Shown()[0].text.contains("gav STATUS-fel: 2")) << Shown()[0].text.toStdString();
  EXPECT_EQ(Stored(), SpecHead());
}

TEST_F(InvoiceLinkTest, SpecificationThatCannotBeWrittenGivesStatusOne) {
  Files({InvoiceHead("J", "20221010", "J", "20221011")});
  // Only the update fails, with status 18 (disk full), so both reads succeed and the refusal comes
  // at the very last step. The stored head must then still be the old one.
  FaultyEngine engine([](const std::string& call) { return short(call == "Update" ? 18 : 0); });
  OpenAndRead();
  EXPECT_EQ(Check(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.contains("p.g.a UTRYMME saknas!"));
  EXPECT_EQ(Stored(), SpecHead());
}

}  // namespace
