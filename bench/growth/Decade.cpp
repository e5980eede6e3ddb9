/*
 * Reads the demo's record files into memory, picks one specification with its invoice as the
 * model, and writes n renumbered and redated copies of that set back to the same files.
 * GrowToDecade does this in a fixed order: dump, choose templates, drop the dumps, check the size,
 * then fill and write file after file. Records are plain byte strings, patched with Field and Set
 * by 1-based position. The lambdas for number, day, customer, store and package number depend on
 * the indexes i and p, which is how related records in different files agree with each other.
 */
#include "bench/growth/Decade.h"

#include <QByteArray>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <algorithm>
#include <functional>

#include "platform/recordmanager/RecordManager.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/PackageRecord.h"

namespace vek::bench {
namespace {

const QString kData = "D:\\VEKDATA";
constexpr int kFirstNumber = 100000;         // specifications and invoices
constexpr int kFirstPackageNumber = 500000;  // packages, above the demo's 4xxxxx

// A field (1-based position, as the record modules name them) of a packed record.
QByteArray Field(const QByteArray& r, int pos, int len) { return r.mid(pos - 1, len); }
// Replaces exactly len bytes, cutting a longer text and padding a shorter one with blanks, so the
// fields behind it keep their places. Set(r, 5, 6, "123") fills array bytes 4 to 9 with "123" and
// three blanks.
void Set(QByteArray& r, int pos, int len, const QByteArray& text) {
  QByteArray t = text.left(len);
  t.append(QByteArray(len - t.size(), ' '));
  r.replace(pos - 1, len, t);
}
// Pads with leading zeros, so 7 at width 2 becomes "07" and byte order equals numeric order. A
// value wider than width is not cut here.
QByteArray Digits(int value, int width) { return QByteArray::number(value).rightJustified(width, '0'); }

// The tail is joined to kData for the full path, and keyLength is the number of leading bytes that
// Write sorts by.
struct File {
  const char* tail;
  int keyLength;
  QList<QByteArray> records;  // the demo's, in key order
};

bool Dump(File& f, QString* error) {
  QString why;
  if (!rm::DumpRecords(kData + f.tail, &f.records, &why)) {
    *error = kData + f.tail + ": " + why;
    return false;
  }
  return true;
}

// The demo's records of a file whose field at pos is value.
QList<QByteArray> With(const File& f, int pos, const QByteArray& value) {
  // Compares as many bytes as value has, so a 10-byte key start finds the whole group of records
  // below that key, still in file order.
  QList<QByteArray> out;
  for (const QByteArray& r : f.records)
    if (Field(r, pos, int(value.size())) == value) out << r;
  return out;
}

// Sorts, loads and then empties the list, so the caller can fill the same one again for the next
// file. Of f it uses just the tail and key length; f.records may already be cleared. An empty list
// loads nothing and counts as success.
bool Write(const File& f, QList<QByteArray>& records, QString* error, DecadeReport* report) {
  // Records arrive by specification and package, with the customers taking turns, which need not
  // be the file's key order.
  std::sort(records.begin(), records.end(),
            [k = f.keyLength](const QByteArray& a, const QByteArray& b) { return a.left(k) < b.left(k); });
  // In slices, so that a database's COPY text (twice the records' size) stays small.
  constexpr qsizetype kSlice = 100000;
  // The last slice may be shorter: 250,000 records go as 100,000, 100,000 and 50,000. Sorting the
  // whole list beforehand keeps the keys ascending from slice to slice.
  for (qsizetype at = 0; at < records.size(); at += kSlice) {
    QString why;
    // A reason that already names the file is passed on unchanged, so the path does not appear
    // twice. Slices before the failing one have been handed over by then.
    if (!rm::LoadRecords(kData + f.tail, records.mid(at, kSlice), &why)) {
      *error = why.contains(f.tail) ? why : kData + f.tail + ": " + why;
      return false;
    }
  }
  if (report) report->records += records.size();
  records.clear();
  // Clearing may keep the list's capacity; squeezing gives that memory back before the next file's
  // records are built.
  records.squeeze();
  return true;
}

}  // namespace

// error must point to a string, because failures write through it unchecked; report may be null.
// Nothing is written until the templates are found and the size has passed its check. From then on
// the first failing file ends the run, with the files before it already grown.
bool GrowToDecade(const DecadeSize& size, QString* error, DecadeReport* report) {
  QElapsedTimer timer;
  timer.start();
  File heads{"\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadKeyLength, {}};
  File notes{"\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadKeyLength, {}};
  File positions{"\\QEM\\QEM-LSPD.BTR", kSpecPositionKeyLength, {}};
  File index{"\\QEM\\QEM-LSPI.BTR", kSpecIndexKeyLength, {}};
  File sums{"\\QEM\\QEM-LSSP.BTR", kSpecSumKeyLength, {}};
  File invoices{"\\QEM\\QEM-FTHD.BTR", kInvoiceHeadKeyLength, {}};
  File invoicePositions{"\\QEM\\QEM-FTPD.BTR", kInvoicePositionKeyLength, {}};
  File lines{"\\QEM\\QEM-FTSP.BTR", kInvoiceSpecSumKeyLength, {}};
  File articles{"\\QEM\\QEM-FTAP.BTR", kInvoiceArticleLineKeyLength, {}};
  File byCustomer{"\\QEM\\QEM-KIPN.BTR", kCustomerPackageKeyLength, {}};
  // The order F, M, H is a rule: storeOf returns an index that serves stores, kStoreCodes and
  // tPackage alike.
  File stores[3] = {{"\\WUT\\WUT-PSFL.BTR", kPackageKeyLength, {}},
                    {"\\WUT\\WUT-PSML.BTR", kPackageKeyLength, {}},
                    {"\\WUT\\WUT-PSHL.BTR", kPackageKeyLength, {}}};
  const char kStoreCodes[3] = {'F', 'M', 'H'};
  for (File* f : {&heads, &notes, &positions, &index, &sums, &invoices, &invoicePositions, &lines, &articles,
                  &byCustomer, &stores[0], &stores[1], &stores[2]})
    if (!Dump(*f, error)) return false;

  // The template: the demo's specification furthest on (posted before invoiced before any)
  // whose invoice, positions and invoice positions are all there.
  QByteArray head, invoice;
  int best = -1;
  for (const QByteArray& h : heads.records) {
    // The number in field 447 leads to the invoice: company (3 bytes), "F" and these six digits
    // form the 10-byte key searched for next. A head with blanks here has no invoice to copy.
    const QByteArray number = Field(h, 447, 6);
    if (number.trimmed().isEmpty()) continue;
    const QList<QByteArray> inv = With(invoices, 1, Field(h, 1, 3) + "F" + number);
    if (inv.isEmpty() || With(positions, 1, h.left(10)).isEmpty() ||
        With(invoicePositions, 1, inv.first().left(10)).isEmpty())
      continue;
    // Posted counts 2 and invoiced 1, so J in both gives 3 and J in neither gives 0. Since best
    // starts at -1, even rank 0 is accepted, and the strict comparison keeps the first head among
    // equals.
    const int rank = (Field(h, 687, 1) == "J") * 2 + (Field(h, 445, 1) == "J");
    if (rank > best) best = rank, head = h, invoice = inv.first();
  }
  if (best < 0) {
    *error = "the demo holds no invoiced specification with its positions to grow from";
    return false;
  }
  const QByteArray specKey = head.left(10);       // company + "S" + number
  const QByteArray invoiceKey = invoice.left(10);  // company + "F" + number
  const QList<QByteArray> tPositions = With(positions, 1, specKey),
                          tIndex = With(index, 1, specKey), tSums = With(sums, 1, specKey),
                          tInvoicePositions = With(invoicePositions, 1, invoiceKey),
                          tLines = With(lines, 1, invoiceKey);
  // A specification without notes of its own takes the first note of its positions' number.
  QList<QByteArray> tNotes = With(notes, 1, specKey);
  if (tNotes.isEmpty() && !tPositions.isEmpty())
    for (const QByteArray& r : notes.records)
      if (Field(r, 11, 2) == Field(tPositions.first(), 11, 2)) {
        tNotes << r;
        break;
      }
  QList<QByteArray> tArticles = With(articles, 1, invoiceKey);
  // Article lines are optional. Another invoice's line may stand in, and if the demo has none at
  // all, tArticles stays empty and that file is passed over further down.
  if (tArticles.isEmpty() && !articles.records.isEmpty()) tArticles << articles.records.first();
  if (tNotes.isEmpty() || tIndex.isEmpty() || tSums.isEmpty() || tLines.isEmpty() || byCustomer.records.isEmpty()) {
    *error = "the demo's specification " + QString::fromLatin1(Field(head, 5, 6)) +
             " lacks notes, index records, sums or invoice lines, or no package is registered by customer";
    return false;
  }
  // A package of each store as a template, one linked to a specification where there is one.
  QByteArray tPackage[3];
  for (int s = 0; s < 3; ++s) {
    if (stores[s].records.isEmpty()) {
      *error = kData + stores[s].tail + ": the demo holds no package to grow from";
      return false;
    }
    tPackage[s] = stores[s].records.first();
    for (const QByteArray& p : stores[s].records)
      if (!Field(p, 425, 6).trimmed().isEmpty()) {
        tPackage[s] = p;
        break;
      }
  }
  const QByteArray tByCustomer = byCustomer.records.first();
  // The customers of the demo's customer-side specifications, in turn.
  QList<QByteArray> customers;  // country, group, identity (20) + name (30)
  for (const QByteArray& h : heads.records) {
    // Joined into one 50-byte string so that a single comparison drops duplicates; left(20) and
    // mid(20) take it apart again when the copies are made.
    const QByteArray c = Field(h, 20, 20) + Field(h, 59, 30);
    if (Field(h, 11, 6).trimmed().isEmpty() && !customers.contains(c)) customers << c;
  }
  if (customers.isEmpty()) customers << Field(head, 20, 20) + Field(head, 59, 30);
  for (File* f : {&heads, &notes, &positions, &index, &sums, &invoices, &invoicePositions, &lines, &articles,
                  &byCustomer, &stores[0], &stores[1], &stores[2]}) {
    // The templates chosen above hold their own references to their bytes, so they survive this,
    // while the rest of the dumps is freed before the large lists are built.
    f->records.clear();
    f->records.squeeze();
  }

  const int n = size.specifications;
  // Position numbers have two digits, hence the range: 0 becomes 1 and 200 becomes 99.
  const int per = std::clamp(size.packagesPerSpecification, 1, 99);
  // The product is taken in 64 bits so that large sizes cannot overflow before the comparison. The
  // defaults just fit: 20,000 times 25 is 500,000, and the last package gets 500000 + 19999 * 25 +
  // 24 = 999999.
  if (n < 1 || n > 999999 - kFirstNumber || qint64(n) * per > 1000000 - kFirstPackageNumber) {
    *error = QString("%1 specifications of %2 packages do not fit the six-digit numbers").arg(n).arg(per);
    return false;
  }
  // Taken once, so that a run past midnight gives a specification the same day in all its files.
  const QDate today = QDate::currentDate();
  // Specification i of the decade: its number, its day (ten years before the demo's, in
  // order), its customer.
  const auto number = [](int i) { return Digits(kFirstNumber + i, 6); };
  // With n = 20000, i = 0 falls 3650 days back and i = 19999 falls 31 days back, as 19999 * 3620 /
  // 20000 is 3619. Neighbouring specifications may share a day, but the dates do not run
  // backwards.
  const auto day = [&](int i) { return today.addDays(-3650 + qint64(i) * 3620 / n).toString("yyyyMMdd").toLatin1(); };
  const auto customer = [&](int i) { return customers[i % customers.size()]; };
  // Which store package p of a specification comes from: about half F, a third M, the rest H.
  const auto storeOf = [per](int p) { return p < per / 2 + 1 ? 0 : p < per * 5 / 6 ? 1 : 2; };
  // Specification i owns a block of per numbers, so blocks cannot overlap: with per = 25, i = 2
  // and p = 3 give 500053.
  const auto packageNumber = [per](int i, int p) { return Digits(kFirstPackageNumber + i * per + p, 6); };
  const QByteArray suffix = "    ";
  const QByteArray note = Field(tPositions.first(), 11, 2);

  QList<QByteArray> out;
  // The callback appends the copies for one i to out; Write then loads and empties it, so only one
  // file's new records are in memory at a time.
  const auto grow = [&](const File& f, const std::function<void(int)>& each) {
    for (int i = 0; i < n; ++i) each(i);
    return Write(f, out, error, report);
  };
  // Heads: printed, truck-loaded, invoiced and posted.
  if (!grow(heads, [&](int i) {
        QByteArray r = head;
        Set(r, 5, 6, number(i));
        Set(r, 20, 20, customer(i).left(20));
        Set(r, 59, 30, customer(i).mid(20));
        for (int pos : {40, 48, 428, 453, 688}) Set(r, pos, 8, day(i));
        // This is the ISO week, which around New Year can belong to the neighbouring year.
        Set(r, 56, 2, Digits(QDate::fromString(QString::fromLatin1(day(i)), "yyyyMMdd").weekNumber(), 2));
        for (int pos : {427, 445, 446, 687}) Set(r, pos, 1, "J");
        // The invoice takes the specification's own number. Their keys still differ by the fourth
        // byte, S or F, and this field must equal the number given to the invoice head below.
        Set(r, 447, 6, number(i));
        out << r;
      }))
    return false;
  if (!grow(notes, [&](int i) {
        // Taken by value, so the template itself stays unchanged for the next specification.
        for (QByteArray r : tNotes) {
          Set(r, 5, 6, number(i));
          Set(r, 327, 1, "J");
          Set(r, 328, 8, day(i));
          Set(r, 172, 8, day(i));
          out << r;
        }
      }))
    return false;
  if (!grow(positions, [&](int i) {
        for (int p = 0; p < per; ++p) {
          // Templates repeat when per exceeds their number: with three of them, p = 0, 3 and 6
          // copy the first. The list cannot be empty, as the choice of the template required
          // positions.
          QByteArray r = tPositions[p % tPositions.size()];
          Set(r, 5, 6, number(i));
          Set(r, 11, 2, note);
          Set(r, 13, 2, Digits(p + 1, 2));
          Set(r, 15, 1, QByteArray(1, kStoreCodes[storeOf(p)]));
          Set(r, 16, 6, packageNumber(i, p));
          Set(r, 22, 4, suffix);
          out << r;
        }
      }))
    return false;
  if (!grow(index, [&](int i) {
        for (int p = 0; p < per; ++p) {
          QByteArray r = tIndex[p % tIndex.size()];
          Set(r, 5, 6, number(i));
          Set(r, 11, 2, note);
          // Store, package and position must match what the position file got for the same i and
          // p.
          Set(r, 33, 1, QByteArray(1, kStoreCodes[storeOf(p)]));
          Set(r, 34, 6, packageNumber(i, p));
          Set(r, 40, 4, suffix);
          Set(r, 44, 2, Digits(p + 1, 2));
          Set(r, 83, 8, day(i));
          out << r;
        }
      }))
    return false;
  if (!grow(sums, [&](int i) {
        for (QByteArray r : tSums) {
          Set(r, 5, 6, number(i));
          out << r;
        }
      }))
    return false;
  if (!grow(invoices, [&](int i) {
        QByteArray r = invoice;
        Set(r, 5, 6, number(i));
        Set(r, 11, 6, number(i));
        Set(r, 26, 20, customer(i).left(20));
        Set(r, 69, 30, customer(i).mid(20));
        for (int pos : {46, 957, 966, 974, 992}) Set(r, pos, 8, day(i));
        for (int pos : {881, 956, 965}) Set(r, pos, 1, "J");
        out << r;
      }))
    return false;
  if (!grow(invoicePositions, [&](int i) {
        for (int p = 0; p < per; ++p) {
          QByteArray r = tInvoicePositions[p % tInvoicePositions.size()];
          Set(r, 5, 6, number(i));
          Set(r, 11, 6, number(i));
          Set(r, 17, 2, note);
          Set(r, 19, 2, Digits(p + 1, 2));
          Set(r, 21, 1, QByteArray(1, kStoreCodes[storeOf(p)]));
          Set(r, 22, 6, packageNumber(i, p));
          Set(r, 28, 4, suffix);
          out << r;
        }
      }))
    return false;
  if (!grow(lines, [&](int i) {
        for (QByteArray r : tLines) {
          Set(r, 5, 6, number(i));
          out << r;
        }
      }))
    return false;
  if (!tArticles.isEmpty() && !grow(articles, [&](int i) {
        for (QByteArray r : tArticles) {
          Set(r, 5, 6, number(i));
          out << r;
        }
      }))
    return false;
  // Each package delivered on its specification's note, registered for its customer.
  if (!grow(byCustomer, [&](int i) {
        for (int p = 0; p < per; ++p) {
          QByteArray r = tByCustomer;
          Set(r, 4, 20, customer(i).left(20));
          Set(r, 24, 1, QByteArray(1, kStoreCodes[storeOf(p)]));
          Set(r, 25, 4, suffix);
          Set(r, 29, 6, packageNumber(i, p));
          Set(r, 71, 6, number(i));
          Set(r, 77, 8, day(i));
          Set(r, 85, 2, note);
          Set(r, 87, 8, day(i));
          // A blank or zero note number converts to 0 and gives N.
          Set(r, 95, 1, note.toInt() > 0 ? "J" : "N");
          Set(r, 101, 1, "J");
          out << r;
        }
      }))
    return false;
  for (int s = 0; s < 3; ++s)
    if (!grow(stores[s], [&](int i) {
          for (int p = 0; p < per; ++p) {
            // With per = 25, p from 0 to 12 goes to F, 13 to 19 to M and 20 to 24 to H. With per =
            // 1 only F receives packages, and the other two lists are empty.
            if (storeOf(p) != s) continue;
            QByteArray r = tPackage[s];
            Set(r, 4, 6, packageNumber(i, p));
            Set(r, 10, 4, suffix);
            Set(r, 151, 20, customer(i).left(20));
            Set(r, 425, 6, number(i));
            Set(r, 431, 8, day(i));
            Set(r, 461, 2, note);
            Set(r, 499, 8, day(i));
            out << r;
          }
        }))
      return false;
  // Set on success only; the time includes reading the demo's files.
  if (report) report->seconds = double(timer.elapsed()) / 1000;
  return true;
}

}  // namespace vek::bench
