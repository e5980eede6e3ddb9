#pragma once
// A workstation for the contract side of the invoice positions program: invoice 000124 of
// specification 000100 against contract 004500 (call-off 002), all in euro at 10.5, a contract
// position priced in the contract's currency and a call-off position in the own currency, and
// stand-ins for the programs it starts; the print program is not installed. A test changes the
// records before Start().
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "tests/programs/VEK00602/InvoicePositionsFixture.h"

namespace vek::test {

inline const DataFile kContractFiles[] = {
    {"\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength},
    {"\\QEM\\QEM-ARHD.BTR", kCallOffHeadRecordLength, kCallOffHeadKeyLength},
    {"\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength, kContractPositionKeyLength},
    {"\\QEM\\QEM-ARPD.BTR", kCallOffPositionRecordLength, kCallOffPositionKeyLength},
};

// Contract 004500 position <pos>: M3 in and priced by M3, 12.00 in the contract's currency and
// 120.00 own, currency-price flag J, discount 2.50, limit 30, price number <number>.
inline QString ContractPosition(const QString& pos, const QString& code = "U", const QString& number = "3") {
  return RecordText(kContractPositionRecordLength, {{1, "001K004500" + pos},
                                                    {14, "F"},
                                                    {208, "M3"},
                                                    {214, "1"},
                                                    {215, "M3"},
                                                    {217, "     12.00"},
                                                    {227, "J"},
                                                    {240, "    120.00"},
                                                    {250, " 2.50"},
                                                    {351, "N"},
                                                    {371, " 30"},
                                                    {436, code},
                                                    {493, number}});
}

// Its call-off 002 position 001: 5.00 in the currency and 50.00 own, discount 1.00, limit 20.
inline QString CallOffPosition(const QString& pos, const QString& code = "E", const QString& number = "7") {
  return RecordText(kCallOffPositionRecordLength, {{1, "001A004500" + pos + "002001"},
                                                   {214, "ST"},
                                                   {220, "2"},
                                                   {221, "ST"},
                                                   {223, "      5.00"},
                                                   {233, "J"},
                                                   {246, "     50.00"},
                                                   {256, " 1.00"},
                                                   {339, "REF339"},
                                                   {345, "REF345"},
                                                   {377, " 20"},
                                                   {383, number},
                                                   {422, "N"},
                                                   {478, code}});
}

// Specification 000100 position <n>: package <package> of store F, species F quality A, 45 x 95,
// HYV, delivered against contract position <pos> (kind "K") or its call-off (kind "A").
inline QString ContractSpecPosition(const QString& n, const QString& package, const QString& pos = "001",
                                    const QString& kind = "K") {
  return RecordText(kSpecPositionRecordLength, {{1, "001S00010001" + n + "F" + package + "    "},
                                                {26, kind},
                                                {27, "004500"},
                                                {33, pos},
                                                {36, "002"},
                                                {39, "001"},
                                                {42, "D"},
                                                {43, "F"},
                                                {44, "A "},
                                                {46, "45   "},
                                                {51, "95   "},
                                                {66, "HYV  "},
                                                {75, "3"},
                                                {76, "M3"},
                                                {78, "2000"},
                                                {82, "M3"},
                                                {86, "   "},
                                                {89, "   0.400"},
                                                {97, "01"},
                                                {99, "0"}});
}

// 50 pieces of 40 x 100 at 2000 mm: 0.400 m3, 100 metres; a narrower actual width lowers its
// share.
inline QString ContractPackage(const QString& number, const QString& actualWidth = "100.0") {
  return RecordText(kPackageRecordLength, {{1, "001" + number + "    "},
                                           {38, " 40.0"},
                                           {43, "100.0"},
                                           {48, " 40.0"},
                                           {53, actualWidth},
                                           {369, "    50"},
                                           {421, "2000"},
                                           {487, "T"}});
}

class ContractPositionsFixture : public InvoicePositionsFixture {
 public:
  void SetUp() override {
    InvoicePositionsFixture::SetUp();
    Put(head, 17, 9, "004500002");
    Put(head, 619, 12, "DE10.5000EUR");
    contractHead = RecordText(kContractHeadRecordLength, {{1, "001K004500"}, {719, "10.5000"}, {928, "N"}});
    callOffHead = RecordText(kCallOffHeadRecordLength, {{1, "001A004500002"}, {489, "10.5000"}});
    execution = RecordText(kExecutionCodeRecordLength, {{1, "001FHYV  "}, {356, "J"}});
    for (const char* program : {"VEK00701", "VEK00703"}) {
      const QString standIn = kProgramFolder + program + ".EXE";
      ws->WriteBytes(standIn, "#!/bin/sh\ntouch \"$0.ran\"\n");
      QFile::setPermissions(ws->Host(standIn), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }

  MASTER& Start(const QString& parameter = "000124") {
    CreateFiles();
    return Launch(parameter);
  }

  // The data files with the records as the test left them.
  void CreateFiles() {
    records["\\SYS\\SYS-FRTG.BTR"].prepend(company);
    if (!head.isEmpty()) records["\\QEM\\QEM-FTHD.BTR"].prepend(head);
    if (!contractHead.isEmpty()) records["\\QEM\\QEM-KTHD.BTR"].prepend(contractHead);
    if (!callOffHead.isEmpty()) records["\\QEM\\QEM-ARHD.BTR"].prepend(callOffHead);
    if (!execution.isEmpty()) records["\\WUT\\WUT-UFKD.BTR"].prepend(execution);
    for (const DataFile& f : kFiles) ws->CreateDataFile(Path(f.tail), f.recordLength, f.keyLength, records[f.tail]);
    for (const DataFile& f : kContractFiles)
      ws->CreateDataFile(Path(f.tail), f.recordLength, f.keyLength, records[f.tail]);
  }

  // The program started again on the files as they are, as VEK00701 starts it.
  MASTER& Launch(const QString& parameter = "000124") {
    if (form_) {
      Frame().master = nullptr;
      form_.reset();
      BTRWRARD_CloseAll();
    }
    AUTOLOAD_SetProgramName("VEK00702");
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK00701";
    r.programToStart = "VEK00702";
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "001";
    r.parameter = Fit(parameter, 60);
    r.extraParameter = "000100 line four";
    r.returnCode = " ";
    r.homeProgram = "VEK00000";
    r.returnToProgram = "VEK00000";
    short status = 0;
    LINKAREA_Write(status);
    LinkArea() = LinkAreaRecord();
    form_ = std::make_unique<MASTER>();
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }

  static QStringList Stored(const char* tail) { return StoredRecords(Path(tail)); }
  static QString StoredOne(const char* tail, const QString& keyStart) {
    for (const QString& r : Stored(tail))
      if (r.startsWith(keyStart)) return r;
    return QString();
  }
  static void ExpectFields(const QString& record, const std::vector<std::pair<int, QString>>& fields) {
    ASSERT_FALSE(record.isEmpty());
    for (const auto& [pos, value] : fields) EXPECT_EQ(Cut(record, pos, int(value.size())), value) << "at " << pos;
  }
  // A failed [OK]: only [ÅTER] left.
  static void ExpectOnlyBack(MASTER& m) {
    EXPECT_TRUE(m.CmdExit->isEnabled());
    for (QPushButton* b : {m.CmdKlar, m.CmdKoll, m.CmdProg, m.CmdNext}) EXPECT_FALSE(b->isEnabled());
  }

  QString contractHead, callOffHead, execution;
};

}  // namespace vek::test
