/*
 * Prepares the data a contract delivery prints from and drives the print form by mouse clicks.
 * SetUp here only fills member lists, so a test can still change records, links or positionKind
 * until Build turns them into data files. StartBuilt builds on its first call and then starts the
 * form; Print clicks through one run and Reported searches its messages. Build appends to records,
 * so a test that builds again first clears records, resets built_ and puts its heads back.
 * Recreate and ChangeElsewhere alter files that already exist.
 */
#pragma once
// The contract-delivery print workstation with something to print: specification 000500 of
// contract 004500 and its call-off 001, the packages of note 01 linked to call-off positions
// (or contract positions when the contract delivers without call-offs), an exchange rate for
// the article line's amounts and the contract's reference.
#include <QProcess>
#include <cstring>
#include <set>

#include "platform/recordmanager/BTRCALL.h"
#include "platform/recordmanager/RecordManager.h"
#include "tests/programs/VEK00402/ContractPrintFixture.h"

namespace vek::test {

inline const QString kContractReference = "KREF-4500";

class ContractRunTest : public ContractPrintTest {
 protected:
  void SetUp() override {
    ContractPrintTest::SetUp();
    // Columns 11-16 and 17-19 together name the call-off head added below, whose key is 001A,
    // contract, 001.
    specExtra = {{11, kContract}, {17, "001"}, {737, "J"}, {527, "1"}, {535, "1.0000"}};
    records["\\QEM\\QEM-KTHD.BTR"] = {ContractHeadOf("J")};
    records["\\QEM\\QEM-ARHD.BTR"] << RecordText(kCallOffHeadRecordLength, {{1, "001A" + kContract + "001"}, {478, "B"}});
    // Package -> contract position, call-off position and the call-off's two sort fields.
    links = {{"100001", {"001", "001", "SORT01", "000001"}},
             {"100002", {"002", "003", "SORT02", "000002"}},
             {"100003", {"001", "002", "SORT02", "000002"}},
             {"100004", {"001", "001", "SORT01", "000001"}}};
  }

  QString ContractHeadOf(const QString& callOffs) const {
    return RecordText(kContractHeadRecordLength,
                      {{1, "001K" + kContract}, {43, Fit(contractReference, 15)}, {717, "SE"}, {928, callOffs}});
  }

  struct Link {
    QString contractPosition, callOffPosition, sort1, sort2;
  };
  std::map<QString, Link> links;
  // Read when ContractHeadOf is called, which SetUp already does, so a later change shows only in
  // a head made again.
  QString contractReference = kContractReference;
  // "A" ties the positions to call-off positions. Any other value leaves their call-off columns
  // blank, as for a contract without call-offs.
  QString positionKind = "A";

  static QString CallOffPosition(const Link& l) {
    return RecordText(kCallOffPositionRecordLength,
                      {{1, "001A" + kContract + l.contractPosition + "001" + l.callOffPosition},
                       {23, " 22.0"}, {28, "100.0"}, {72, Fit("Avropstext" + l.callOffPosition, 25)}, {214, "XY"},
                       {216, "3300"}, {220, "3"}, {221, "M3"}, {339, l.sort1}, {345, l.sort2}, {451, "x"},
                       {452, Fit("Avropskod", 12)}});
  }
  static QString ContractPosition(const QString& position) {
    return RecordText(kContractPositionRecordLength,
                      {{1, "001K" + kContract + position}, {17, " 22.0"}, {22, "100.0"},
                       {66, Fit("Kontraktstext" + position, 25)}, {208, "ZZ"}, {210, "3600"}, {214, "3"},
                       {215, "M3"}, {446, "D"}, {447, Fit("Kontraktskod", 12)}});
  }

  // The data set's files, then its positions tied to the contract.
  void Build() {
    // Several packages can share a contract position. The set keeps one record for each: the four
    // default links give only positions 001 and 002.
    std::set<QString> contractPositions;
    for (const auto& [package, l] : links) {
      records["\\QEM\\QEM-ARPD.BTR"] << CallOffPosition(l);
      contractPositions.insert(l.contractPosition);
    }
    for (const QString& p : contractPositions) records["\\QEM\\QEM-KTPD.BTR"] << ContractPosition(p);
    // 100001 and 100004 link to the same call-off position and produce identical records, so the
    // four links leave three.
    records["\\QEM\\QEM-ARPD.BTR"].removeDuplicates();
    BuildFiles();
    built_ = true;
    QStringList positions;
    // The loop copies each record, so only the file gets the contract columns; the list in records
    // stays as BuildFiles used it. Positions of packages without a link pass through unchanged.
    for (QString r : records["\\QEM\\QEM-LSPD.BTR"]) {
      const auto it = links.find(Cut(r, 16, 6));
      if (it != links.end()) {
        Put(r, 26, 1, positionKind);
        Put(r, 27, 6, kContract);
        Put(r, 33, 3, it->second.contractPosition);
        Put(r, 36, 3, positionKind == "A" ? "001" : "   ");
        Put(r, 39, 3, positionKind == "A" ? it->second.callOffPosition : "   ");
        Put(r, 78, 4, "4200");  // the run takes the contract's length over it
        Put(r, 97, 2, "07");
      }
      positions << r;
    }
    Recreate("\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength, positions);
  }

  void Recreate(const char* tail, int length, int keyLength, QStringList list) {
    // Orders by the encoded bytes of the key, since QString order can differ from byte order for
    // letters such as Å. The list is taken by value, so the caller's order stays.
    std::sort(list.begin(), list.end(), [&](const QString& a, const QString& b) {
      return ToCp1252(a.left(keyLength)) < ToCp1252(b.left(keyLength));
    });
    QFile::remove(ws->Host(Path(tail)));
    ws->CreateDataFile(Path(tail), length, keyLength, list);
  }

  VEK00402::MASTER& StartBuilt(const QString& parameter) {
    if (!built_) Build();
    return Start(parameter);
  }

  // Copies keyed on the pad, then [OK].
  void Print(VEK00402::MASTER& m, int copies, QPushButton* document = nullptr) {
    if (document) QTest::mouseClick(document, Qt::LeftButton);
    QTest::mouseClick(m.CmdNmr[copies], Qt::LeftButton);
    // A failed ASSERT leaves only this helper. The calling test goes on, with [OK] not clicked.
    ASSERT_TRUE(m.CmdKlar->isEnabled());
    QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  }
  bool Reported(const QString& start) const {
    for (const ShownDialog& d : Shown())
      if (d.text.startsWith(start)) return true;
    return false;
  }

  // Another workstation's change of one field of a stored record: its own open file, a locked
  // read, the update.
  bool ChangeElsewhere(const char* tail, const QString& key, int pos, const QString& value) const {
    using namespace rm;
    char block[128] = {};
    char data[1024] = {};
    short length = 0;
    QByteArray path = ToCp1252(Path(tail));
    // The name goes in as a zero-filled 256-byte buffer, matching the key length of 255 given to
    // the open.
    path.resize(256, '\0');
    if (BTRCALL(kOpen, block, data, length, path.data(), 255, -32) != 0) return false;
    QByteArray k = ToCp1252(key);
    // Goes in as the buffer size and comes back as the length of the record read, which the update
    // then uses.
    length = 1024;
    bool done = BTRCALL(kGetEqual + kLockBias, block, data, length, k.data(), short(k.size()), 0) == 0;
    if (done) {
      QByteArray v = ToCp1252(value);
      // pos counts from 1 like the other column numbers, hence the minus one.
      std::memcpy(data + pos - 1, v.data(), size_t(v.size()));
      done = BTRCALL(kUpdate, block, data, length, k.data(), short(k.size()), 0) == 0;
    }
    length = 0;
    BTRCALL(kClose, block, data, length, path.data(), 255, 0);
    return done;
  }
};

}  // namespace vek::test
