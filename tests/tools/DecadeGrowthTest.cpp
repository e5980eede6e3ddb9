// The demo workstation grown to a decade (bench/growth), here by three specifications: the
// demo's records stay as they were, every file stays sound, and the grown records hang
// together as the programs leave them (head, invoice, positions, index, invoice positions,
// packages and packages by customer of one specification agree).
#include <QList>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "bench/growth/Decade.h"
#include "platform/recordmanager/RecordManager.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;

namespace {

// Takes a snapshot of the raw records of the thirteen listed files, grows the workstation in
// place, then reads the files again and compares. Heads absent from the snapshot are the grown
// ones, and each of them leads by fixed byte positions to its invoice, positions, packages and
// package register entries. Snapshot, growth and second reading have to run in that order, since
// all three work on the same files.
const char* const kGrown[] = {"\\QEM\\QEM-LSHD.BTR", "\\QEM\\QEM-FSHD.BTR", "\\QEM\\QEM-LSPD.BTR",
                              "\\QEM\\QEM-LSPI.BTR", "\\QEM\\QEM-LSSP.BTR", "\\QEM\\QEM-FTHD.BTR",
                              "\\QEM\\QEM-FTPD.BTR", "\\QEM\\QEM-FTSP.BTR", "\\QEM\\QEM-FTAP.BTR",
                              "\\QEM\\QEM-KIPN.BTR", "\\WUT\\WUT-PSFL.BTR", "\\WUT\\WUT-PSML.BTR",
                              "\\WUT\\WUT-PSHL.BTR"};

QList<QByteArray> Records(const char* tail) {
  QList<QByteArray> records;
  QString error;
  // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot stand in
  // a function that returns a list.
  EXPECT_TRUE(rm::DumpRecords(QString("D:\\VEKDATA") + tail, &records, &error)) << error.toStdString();
  return records;
}

// Positions count from 1, as in a record layout: F(head, 5, 6) takes the bytes at offsets 4 to 9.
QByteArray F(const QByteArray& r, int pos, int len) { return r.mid(pos - 1, len); }

// The records of a file whose field at pos is value.
QList<QByteArray> With(const QList<QByteArray>& records, int pos, const QByteArray& value) {
  // The length of value sets the width compared, so several adjacent fields joined together work
  // as a key prefix. A record that ends before the field does gives a shorter piece and is left
  // out.
  QList<QByteArray> out;
  for (const QByteArray& r : records)
    if (F(r, pos, int(value.size())) == value) out << r;
  return out;
}

class DecadeGrowthTest : public test::FrameTest {};

TEST_F(DecadeGrowthTest, KeepsTheDemoAndGrowsRecordsThatAgree) {
  QTemporaryDir root, noPrograms;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(noPrograms.path(), &error)) << error.toStdString();
  QMap<QString, QList<QByteArray>> before;
  for (const char* tail : kGrown) before[tail] = Records(tail);

  constexpr int kSpecs = 3, kPer = 25;
  bench::DecadeReport report;
  ASSERT_TRUE(bench::GrowToDecade({kSpecs, kPer}, &error, &report)) << error.toStdString();

  QMap<QString, QList<QByteArray>> after;
  for (const char* tail : kGrown) {
    SCOPED_TRACE(tail);
    EXPECT_TRUE(rm::CheckDataFile(QString("D:\\VEKDATA") + tail, &error)) << error.toStdString();
    after[tail] = Records(tail);
    // Whole records are compared, so an old record with even one byte changed by the growth fails
    // here.
    for (const QByteArray& r : before[tail]) EXPECT_TRUE(after[tail].contains(r)) << r.left(40).constData();
    EXPECT_GT(after[tail].size(), before[tail].size());
  }
  // A record a package a specification in each of the per-package files, one head a specification.
  const auto added = [&](const char* tail) { return after[tail].size() - before[tail].size(); };
  for (const char* tail : {"\\QEM\\QEM-LSPD.BTR", "\\QEM\\QEM-LSPI.BTR", "\\QEM\\QEM-FTPD.BTR", "\\QEM\\QEM-KIPN.BTR"})
    EXPECT_EQ(added(tail), kSpecs * kPer) << tail;
  // The packages are spread over three stores and only their sum is fixed: 3 specifications of 25
  // packages make 75. The loop above already requires at least one new record in each store.
  EXPECT_EQ(added("\\WUT\\WUT-PSFL.BTR") + added("\\WUT\\WUT-PSML.BTR") + added("\\WUT\\WUT-PSHL.BTR"), kSpecs * kPer);
  EXPECT_EQ(added("\\QEM\\QEM-LSHD.BTR"), kSpecs);
  EXPECT_EQ(added("\\QEM\\QEM-FTHD.BTR"), kSpecs);
  long long total = 0;
  for (const char* tail : kGrown) total += added(tail);
  // The report has to count exactly the records added to the listed files.
  EXPECT_EQ(report.records, total);

  const QMap<QByteArray, const char*> storeFile = {
      {"F", "\\WUT\\WUT-PSFL.BTR"}, {"M", "\\WUT\\WUT-PSML.BTR"}, {"H", "\\WUT\\WUT-PSHL.BTR"}};
  QList<QByteArray> grownHeads;
  for (const QByteArray& h : after["\\QEM\\QEM-LSHD.BTR"])
    if (!before["\\QEM\\QEM-LSHD.BTR"].contains(h)) grownHeads << h;
  // Fatal, because with no grown heads the loop below would check nothing and still pass.
  ASSERT_EQ(grownHeads.size(), kSpecs);
  for (const QByteArray& head : grownHeads) {
    const QByteArray spec = F(head, 5, 6), invoiceNumber = F(head, 447, 6);
    SCOPED_TRACE(spec.constData());
    // Printed, truck-loaded, invoiced and posted, on an invoice that is printed and posted.
    for (int pos : {427, 445, 446, 687}) EXPECT_EQ(F(head, pos, 1), "J") << pos;
    // The key is ten bytes: three of company, the kind "F" and the six-digit invoice number. The
    // head's own first ten bytes are built alike, with the specification number last.
    const QList<QByteArray> invoice = With(after["\\QEM\\QEM-FTHD.BTR"], 1, head.left(3) + "F" + invoiceNumber);
    ASSERT_EQ(invoice.size(), 1);
    EXPECT_EQ(F(invoice.first(), 11, 6), spec);
    EXPECT_EQ(F(invoice.first(), 26, 20), F(head, 20, 20));
    EXPECT_EQ(F(invoice.first(), 956, 1), "J");
    EXPECT_FALSE(With(after["\\QEM\\QEM-FSHD.BTR"], 1, head.left(10)).isEmpty());
    EXPECT_FALSE(With(after["\\QEM\\QEM-LSSP.BTR"], 1, head.left(10)).isEmpty());
    EXPECT_FALSE(With(after["\\QEM\\QEM-FTSP.BTR"], 1, invoice.first().left(10)).isEmpty());

    const QList<QByteArray> positions = With(after["\\QEM\\QEM-LSPD.BTR"], 1, head.left(10));
    ASSERT_EQ(positions.size(), kPer);
    const QList<QByteArray> invoiced = With(after["\\QEM\\QEM-FTPD.BTR"], 1, invoice.first().left(10));
    const QList<QByteArray> index = With(after["\\QEM\\QEM-LSPI.BTR"], 1, head.left(10));
    for (const QByteArray& p : positions) {
      // Store, number and suffix lie side by side in bytes 15 to 25, the same eleven bytes that
      // the invoice position and the index hold as one field.
      const QByteArray store = F(p, 15, 1), number = F(p, 16, 6), suffix = F(p, 22, 4);
      SCOPED_TRACE((store + number).constData());
      // Stops before the lookup, since a const QMap gives a null file name for an unknown store.
      ASSERT_TRUE(storeFile.contains(store));
      const QList<QByteArray> package = With(after[storeFile[store]], 1, p.left(3) + number + suffix);
      ASSERT_EQ(package.size(), 1);
      EXPECT_EQ(F(package.first(), 425, 6), spec);
      EXPECT_EQ(F(package.first(), 461, 2), F(p, 11, 2));
      EXPECT_EQ(F(package.first(), 151, 20), F(head, 20, 20));
      // Here the suffix comes before the number, unlike in the other files, and the head's twenty
      // bytes from position 20 are part of the key.
      const QList<QByteArray> registered =
          With(after["\\QEM\\QEM-KIPN.BTR"], 1, p.left(3) + F(head, 20, 20) + store + suffix + number);
      ASSERT_EQ(registered.size(), 1);
      EXPECT_EQ(F(registered.first(), 71, 6), spec);
      int onInvoice = 0, inIndex = 0;
      // Each match adds one, so a package missing from the invoice (0) and one entered twice (2)
      // both fail.
      for (const QByteArray& r : invoiced) onInvoice += F(r, 11, 6) == spec && F(r, 21, 11) == store + number + suffix;
      for (const QByteArray& r : index) inIndex += F(r, 33, 11) == store + number + suffix && F(r, 44, 2) == F(p, 13, 2);
      EXPECT_EQ(onInvoice, 1);
      EXPECT_EQ(inIndex, 1);
    }
  }
}

}  // namespace
