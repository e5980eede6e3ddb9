// The contract selection's data set: contracts of every type, current and ended, one
// delivered through call-offs, positions whose index records are still to be made, and an
// order-index record whose call-off position is gone.
#include "platform/Clock.h"
#include "platform/recordmanager/RecordManager.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_ARSN.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

namespace {

// Writes contract heads, call-off heads, their positions and one order-index record as
// fixed-position text, with small builders that place fields by 1-based position and length.
// Contract end dates are counted from today, so current and ended contracts stay so whenever the
// data is made. The contract head store must already exist, because its records are read and
// completed with end dates before the set's own heads are loaded. Contract and call-off numbers
// are repeated by hand across the lists and have to agree.
QString Day(int daysFromToday) { return Now().date().addDays(daysFromToday).toString("yyyyMMdd"); }

QByteArray ContractHead(const QString& number, const QString& type, const QString& endDate, const QString& callOffs,
                        const QString& identity, const QString& workName) {
  QString k(kContractHeadRecordLength, QChar(' '));
  Put(k, 1, 10, QString(kDemoCompany) + "K" + number);
  Put(k, 15, 5, "SE100");
  Put(k, 20, 15, identity);
  Put(k, 35, 8, Day(-60));
  Put(k, 43, 15, workName);
  Put(k, 600, 8, endDate);
  Put(k, 717, 12, ContractCurrency("SE"));
  Put(k, 910, 1, type);
  Put(k, 928, 1, callOffs);
  Put(k, 986, 2, "01");
  return ToCp1252(k);
}

QByteArray CallOffHead(const QString& contract, const QString& callOff, int week, const QString& closed) {
  QString a(kCallOffHeadRecordLength, QChar(' '));
  Put(a, 1, 13, QString(kDemoCompany) + "A" + contract + callOff);
  Put(a, 14, 5, "SE100");
  Put(a, 19, 15, "000101");
  Put(a, 34, 8, Day(-20));
  Put(a, 42, 8, Day(10));
  // Padded with zeros to three digits: week 44 is written as 044.
  Put(a, 50, 3, QString("%1").arg(week, 3, 10, QChar('0')));
  Put(a, 657, 3, "  2");
  Put(a, 661, 1, closed);
  Put(a, 687, 1, "N");
  return ToCp1252(a);
}

QByteArray ContractPosition(const QString& contract, const QString& position, const QString& product) {
  QString p(kContractPositionRecordLength, QChar(' '));
  Put(p, 1, 13, QString(kDemoCompany) + "K" + contract + position);
  Put(p, 14, 20, product);
  // The product text is species 1, quality 2, thickness 5, width 5, execution 5 and moisture 2
  // characters. Skipping three and taking ten gives thickness and width, 0002200100 for the pine
  // product.
  Put(p, 44, 10, product.mid(3, 10));
  Put(p, 446, 1, "S");
  Put(p, 493, 1, "1");
  Put(p, 495, 12, QString(kDemoSignature) + "20221001");
  return ToCp1252(p);
}

QByteArray CallOffPosition(const QString& contract, const QString& position, const QString& callOff,
                           const QString& callOffPosition, const QString& product) {
  QString p(kCallOffPositionRecordLength, QChar(' '));
  Put(p, 1, 19, QString(kDemoCompany) + "A" + contract + position + callOff + callOffPosition);
  // The key is six characters longer than a contract position's, for call-off and call-off
  // position, so product and sizes also start six later, at 20 and 50 instead of 14 and 44.
  Put(p, 20, 20, product);
  Put(p, 50, 10, product.mid(3, 10));
  Put(p, 451, 1, "S");
  return ToCp1252(p);
}

// The contracts of the other data sets carry no end date; the selection would count such a
// date as unreadable and say so on every start. They get one a year ahead.
bool GiveEndDates(QString* error) {
  const QString path = kDataFolder + "\\QEM\\QEM-KTHD.BTR";
  QList<QByteArray> heads;
  QString why;
  if (!rm::DumpRecords(path, &heads, &why)) return Fail(error, path + ": " + why);
  bool changed = false;
  for (QByteArray& h : heads) {
    QString text = FromCp1252(h);
    if (Cut(text, 600, 8).trimmed().isEmpty()) {
      Put(text, 600, 8, Day(365));
      // The loop variable is a reference, so this changes the list itself. The list keeps the
      // untouched heads too, since Recreate is given all records and not just the changed ones.
      h = ToCp1252(text);
      changed = true;
    }
  }
  // With every date already filled, as on a second run, the store is left as it is.
  if (!changed) return true;
  return Recreate(path, kContractHeadRecordLength, kContractHeadKeyLength, heads, error);
}

}  // namespace

bool WriteContractSelection(QString* error) {
  // Runs before anything of this set is built or loaded; if the contract heads cannot be read, the
  // function ends here with the error set by the helper.
  if (!GiveEndDates(error)) return false;
  // Pine planed to a panel (its variant named), spruce sawn: codes the package programs' data has.
  const QString pine = QString("F") + "02" + "00022" + "00100" + "PAN12" + "18";
  const QString spruce = QString("G") + "04" + "00045" + "00125" + "00100" + "12";
  // The arguments after the number are type, end date and call-off flag. Only 004702 has the flag
  // J, and it is the only contract given call-off heads below. 004707 and 004708 ended 10 and 90
  // days ago; the others run for 200 more days.
  const QList<QByteArray> heads = {
      ContractHead("004701", "N", Day(200), "N", "000101", U("Skolan i Ås")),
      ContractHead("004702", "U", Day(200), "J", "000101", U("Hamnen etapp 2")),
      ContractHead("004703", "L", Day(200), "N", "000104", U("Lagerkontrakt")),
      ContractHead("004704", "H", Day(200), "N", "000101", U("Huvudkontrakt")),
      ContractHead("004705", "P", Day(200), "N", "000101", U("Prisavtal")),
      ContractHead("004706", "O", Day(200), "N", "000101", U("Option")),
      ContractHead("004707", "N", Day(-10), "N", "000104", U("Avslutat nyss")),
      ContractHead("004708", "N", Day(-90), "N", "000101", U("Avslutat 2021")),
  };
  // Call-off 002 is closed: not offered, but it may be keyed.
  const QList<QByteArray> callOffs = {CallOffHead("004702", "001", 44, "N"), CallOffHead("004702", "002", 46, "J"),
                                      CallOffHead("004702", "003", 48, "N")};
  const QList<QByteArray> positions = {ContractPosition("004701", "001", pine), ContractPosition("004701", "002", spruce),
                                       ContractPosition("004701", "005", pine), ContractPosition("004702", "001", pine),
                                       ContractPosition("004702", "002", spruce)};
  // Call-off positions in call-off 001 only.
  const QList<QByteArray> callOffPositions = {CallOffPosition("004702", "001", "001", "001", pine),
                                              CallOffPosition("004702", "002", "001", "002", spruce)};
  // After contract 004702 this key has 002009001, while the two call-off positions above have
  // 001001001 and 002001002, so it matches neither. Giving a call-off position those digits would
  // end the case this record stands for.
  QString orphan(kCallOffOrderIndexRecordLength, QChar(' '));
  Put(orphan, 1, 19, QString(kDemoCompany) + "A004702002009001");
  Put(orphan, 22, 12, QString(kDemoSignature) + "20221001");
  return Load("\\QEM\\QEM-KTHD.BTR", heads, error) && Load("\\QEM\\QEM-ARHD.BTR", callOffs, error) &&
         Load("\\QEM\\QEM-KTPD.BTR", positions, error) && Load("\\QEM\\QEM-ARPD.BTR", callOffPositions, error) &&
         Load("\\QEM\\QEM-ARSN.BTR", {ToCp1252(orphan)}, error);
}

}  // namespace vek::demo
