// A deleted delivery note's packages leave what their links added: packages linked to note 01
// through the linking procedures, beside one of note 02 linked before, then note 01 deleted
// with [TaBort]; the specification sums and, on the contract side, the contract head, the
// contract and call-off positions and the contract packages are as before the links.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYSTFRTG.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_KIPR.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAFTKUND.h"
#include "records/YAF/YAF_PRIS.h"
#include "shared/Linking.h"
#include "shared/WUTLPSXL.h"
#include "shared/WUTTEHAT.h"
#include "tests/programs/VEK00105/NoteFixture.h"
#include "tests/records/RecordText.h"

using namespace vek;
using vek::test::NoteDataFile;
using vek::test::NoteHeadText;
using vek::test::NoteSpec;
using vek::test::Puts;
using vek::test::RecordText;
using vek::test::StoredRecords;

namespace {

// Company 123, record kind K and contract 004500: the start of the contract head's key. With 001
// behind it, it is the key of the one contract position that Data() writes.
const QString kContractHead = "123K004500";

// A package of store F: 40 x 100 F 01 HYV00 18, 50 pieces at 2000 mm (0.400 m3); without a
// fixed length its pieces lie in length slot 12.
QString Package(const QString& number, bool fixedLength = true) {
  // Each pair is a start column, counted from 1, and the text put there. The key is 13 characters,
  // for 100001 "1231000010001". The volume follows from the size: 0.040 x 0.100 x 2.000 m is 0.008
  // m3 a piece, and 50 pieces make 0.400.
  Puts puts = {{1, "123" + number + "0001"}, {35, "F"}, {36, "01"}, {38, " 40.0"}, {43, "100.0"},
               {48, " 40.0"}, {53, "100.0"}, {58, "HYV00"}, {63, "18"}, {151, "SE"}, {153, "100"},
               {156, "000101"}, {369, "    50"}, {383, " 0.400"}, {421, fixedLength ? "2000" : "    "},
               {463, " "}, {487, "T"}};
  // With column 421 blank, the 50 pieces stand here instead. Data() gives length slot 12 the
  // length 2000, so the package still comes to 0.400 m3.
  if (!fixedLength) puts.push_back({233, "  50"});
  return RecordText(kPackageRecordLength, puts);
}

// Calls the linking procedures directly on their shared state and channels, then lets the
// delivery-note form work on the same files. The order is Data(), Link(), BTRWRARD_CloseAll(),
// Start(); the results are read from the stored records.
class NoteDeletionPostingTest : public vek::test::NoteTest {
 protected:
  // The files of the linking side on its channels, made again with the records given.
  void Open(const char* tail, int length, int keyLength, void (*open)(short, short&), short channel,
            const QStringList& records = {}) {
    // The channel is closed before its file is replaced, because a test may call this for a file
    // that Data() has already opened. The status starts at 9, so an open that leaves it alone
    // fails the assertion.
    BTRWRARD_CloseChannel(channel);
    QFile::remove(ws->Host(NoteDataFile(tail)));
    ws->CreateDataFile(NoteDataFile(tail), length, keyLength, records);
    short status = 9;
    open(channel, status);
    ASSERT_EQ(status, 0) << tail;
  }
  // The note heads and specification of the delivery-note programs; the stores with the packages.
  void Data(bool contract) {
    NoteSpec spec;
    spec.contract = contract;
    // The whole file set comes first; each Open() further down then replaces a single file of it.
    BuildData({spec}, {NoteHeadText("000456", "01"), NoteHeadText("000456", "02")});
    ReadSettings();
    // The company and the delivery customer as the linking program has them read.
    RecordBuffer() = CompanyText();
    SYS_FRTG_Unpack();
    SYSTFRTG_NormaliseCompany();
    // The customer goes through the same global buffer as the company, so the company must be
    // unpacked before this line overwrites it.
    RecordBuffer() = CustomerText(incotermSwitch);
    YAF_KUND_Unpack();
    YAFTKUND_NormaliseCustomer();
    LinkArea().companyCode = "123";
    LinkArea().userSignature = "ANNA";
    WutLfid().tableIdentity = "0";
    // The slots get 3100, 3200 and so on. Slot 12 would be 4200 and is set to 2000 afterwards, so
    // it is the one slot whose length agrees with the volume of package 100003.
    for (int k = 1; k <= kLengthSlotCount; ++k) LengthSlots().Slot(k).length = QString::number(3000 + 100 * k);
    LengthSlots().Slot(12).length = "2000";
    WutUfkd() = ExecutionCodeRecord();
    WutUfkd().widthAllowance = "0";
    // The reset comes before the state's fields are filled, and the channel numbers used below are
    // read from the state after it.
    VEK00106::ResetState(contract);
    VEK00106::LinkState& s = VEK00106::State();
    s.company = "123";
    s.specNumber = "000456";
    const VEK00106::LinkChannels& c = *s.channels;
    // Stores M and H are present but empty. F holds three packages of equal volume, the third with
    // its pieces in a length slot.
    Open("\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength, WUT_PSML_Open, c.storeM);
    Open("\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength, WUT_PSFL_Open, c.storeF,
         {Package("100001"), Package("100002"), Package("100003", false)});
    Open("\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength, WUT_PSHL_Open, c.storeH);
    short status = 1;
    // BuildData() has already made these four files, so they are only opened again on the linking
    // side's channels. Replacing them would lose the two note heads.
    for (const auto& [open, channel] : std::initializer_list<std::pair<void (*)(short, short&), short>>{
             {QEM_LSPD_Open, c.positions}, {QEM_LSPI_Open, c.positionIndex}, {QEM_LSSP_Open, c.sums},
             {QEM_FSHD_Open, c.noteHeads}}) {
      BTRWRARD_CloseChannel(channel);
      open(channel, status);
      ASSERT_EQ(status, 0);
    }
    if (contract) {
      QString head = ContractText();
      // The contract head starts with figures in the nine characters from 898, the field that
      // ContractFigures() reads back from it.
      Put(head, 898, 9, "   10   3");
      Open("\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength, QEM_KTHD_Open, c.contractHeads,
           {head});
      // The contract position and the call-off position describe the packages themselves: F 01, 40
      // x 100, HYV00 18. They are the only ones in their files, and Link() asserts that the search
      // counts exactly one.
      Open("\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength, kContractPositionKeyLength, QEM_KTPD_Open,
           c.contractPositions,
           {RecordText(kContractPositionRecordLength,
                       {{1, kContractHead + "001"}, {14, "F01"}, {17, "40   100  "}, {27, "HYV0018"}, {197, "3"},
                        {198, "3"}, {208, "M3"}, {214, "3"}, {215, "M3"}, {371, " 90"}, {493, "1"}})});
      Open("\\QEM\\QEM-KTLF.BTR", kContractLengthRecordLength, kContractLengthKeyLength, QEM_KTLF_Open,
           c.contractLengths);
      Open("\\QEM\\QEM-ARPD.BTR", kCallOffPositionRecordLength, kCallOffPositionKeyLength, QEM_ARPD_Open,
           c.callOffPositions,
           {RecordText(kCallOffPositionRecordLength,
                       {{1, "123A004500001001001"}, {20, "F01 40.0100.0HYV0018"}, {216, "2000"}, {339, "REF339"},
                        {345, "REF345"}})});
      Open("\\QEM\\QEM-ARLF.BTR", kCallOffLengthRecordLength, kCallOffLengthKeyLength, QEM_ARLF_Open,
           c.callOffLengths);
      Open("\\QEM\\QEM-KTVP.BTR", kContractPriceRecordLength, kContractPriceKeyLength, QEM_KTVP_Open,
           c.contractPrices);
      Open("\\QEM\\QEM-LSLF.BTR", kSpecLengthRecordLength, kSpecLengthKeyLength, QEM_LSLF_Open, c.specLengths);
      QStringList stamps;
      // Each package has its contract package record before it is linked. Columns 81 to 96, which
      // ContractFigures() reads, are not given a value here.
      for (const char* number : {"100001", "100002", "100003"})
        stamps << RecordText(kContractPackageRecordLength, {{1, WUT_KAPS_Key("004500", "001", "001", "001", number,
                                                                             "0001")}});
      Open("\\WUT\\WUT-KAPS.BTR", kContractPackageRecordLength, kContractPackageKeyLength, WUT_KAPS_Open,
           c.contractPackages, stamps);
      // ContractText() left the contract record without the figures at 898, so the completed head
      // is unpacked again before anything is linked.
      RecordBuffer() = head;
      QEM_KTHD_Unpack();
      s.contractNumber = "004500";
      s.callOffNumber = "001";
      s.callOffs = true;
      // Set directly in memory here; the other branch has the same D and J in its WUT-UFKD record
      // and reads them through ReadExecutionCode().
      WutUfkd().sizeKind = "D";
      WutUfkd().stuageHeading = "J";
    } else {
      s.priceListCode = "01";
      s.priceClass = "0";
      s.customerPriceFlag = "N";
      Open("\\WUT\\WUT-KTKD.BTR", kQualityCodeRecordLength, kQualityCodeKeyLength, WUT_KTKD_Open, c.qualityCodes,
           {RecordText(kQualityCodeRecordLength, {{1, "12301"}})});
      Open("\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength, WUT_UFKD_Open,
           c.executionCodes,
           {RecordText(kExecutionCodeRecordLength, {{1, "123FHYV00"}, {339, "M3"}, {341, "D"}, {356, "J"}})});
      // The price row names company 123, list 01, F, HYV00, 01 and the size 40.0 x 100.0, all
      // matching the packages and the price list code set above.
      Open("\\WUT\\WUT-PRIS.BTR", kWoodPriceRecordLength, kWoodPriceKeyLength, WUT_PRIS_Open, c.woodPrices,
           {RecordText(kWoodPriceRecordLength, {{1, "12301FN3HYV0001 40.0100.0"}, {34, "  123.50"}})});
      Open("\\YAF\\YAF-PRIS.BTR", kCustomerPriceRecordLength, kCustomerPriceKeyLength, YAF_PRIS_Open,
           c.customerPrices);
      Open("\\QEM\\QEM-KIPR.BTR", kCustomerBoundRecordLength, kCustomerBoundKeyLength, QEM_KIPR_Open,
           c.customerPackages);
      Open("\\QEM\\QEM-KIPN.BTR", kCustomerPackageRecordLength, kCustomerPackageKeyLength, QEM_KIPN_Open,
           c.customerPackageNumbers);
      YafXtra().quantityUnit = "3";
      YafXtra().priceUnit = "3";
      YafXtra().sharePercent = " 95";
      SysFrtg().priceRequired = "N";
      // Species and execution must be set before the read: with company 123 they give "123FHYV00",
      // the key of the execution code record written above.
      s.species = "F";
      s.execution = "HYV00";
      VEK00106::ReadExecutionCode(status);
      ASSERT_EQ(status, 0);
    }
  }

  // The package of store F linked to the note as [OK] links it, after the checks.
  void Link(const QString& note, const QString& number, bool customerBound = false) {
    // The state carries the package from step to step: its identity is set here, the read loads
    // its record, and the next call takes the fields over into the state. The steps cannot change
    // places.
    VEK00106::LinkState& s = VEK00106::State();
    s.noteNumber = note;
    s.store = "F";
    s.packageNumber = number;
    s.suffix = "0001";
    s.packageCompany = "123";
    QString key = "123" + number + "0001", description;
    short status = 9;
    WUTLPSXL_ReadFinishedPackage(s.channels->storeF, key, description, 1, status);
    ASSERT_EQ(status, 0);
    VEK00106::VEK00106_TakeFlPackageFields();
    // Set after the fields are taken, so that the argument has the last word whatever the package
    // record says.
    s.customerBound = customerBound;
    if (s.contract) {
      // The search comes before the quantities, because these are worked out in the units the
      // state holds for the position. A count other than one ends the link here.
      short count = 0;
      VEK00106::VEK00204_FindContractPosition(count);
      ASSERT_EQ(count, 1);
      WUTTEHAT_PackageQuantity("F", s.positionQuantityUnit, s.quantityInQuantityUnit);
      WUTTEHAT_PackageQuantity("F", s.positionPriceUnit, s.quantity);
      WUTTEHAT_PackageSecondQuantity("F", s.positionPriceUnit, s.secondQuantity);
      VEK00106::VEK00204_LinkPackage(status);
    } else {
      // The price has to be in the state before the link is made, since the link posts from there.
      VEK00106::VEK00106_ReadPackagePrice("F");
      VEK00106::VEK00106_LinkPackage(status);
    }
    ASSERT_EQ(status, 0) << number.toStdString();
  }

  // What a link moves and a deletion must move back.
  static QString Moved(const char* tail, const QString& key, std::initializer_list<std::pair<int, int>> fields) {
    // The chosen columns are joined as raw text, each in brackets, so a blank field of three gives
    // "[   ]". An empty result therefore means that no record starts with the key. An empty key
    // takes in each record of the file.
    QString moved;
    for (const QString& r : StoredRecords(NoteDataFile(tail)))
      if (r.startsWith(key))
        for (const auto& [start, length] : fields) moved += "[" + Cut(r, start, length) + "]";
    return moved;
  }
  // Compared as text, so the padding of the figures must come back too, not just their value.
  static QString Sums() { return Moved("\\QEM\\QEM-LSSP.BTR", "123S000456", {{51, 3}, {60, 8}, {69, 8}, {104, 3}}); }
  static QString ContractFigures() {
    return Moved("\\QEM\\QEM-KTHD.BTR", kContractHead, {{898, 9}}) +
           Moved("\\QEM\\QEM-KTPD.BTR", kContractHead + "001", {{350, 1}, {387, 8}, {395, 9}, {473, 5}}) +
           Moved("\\QEM\\QEM-ARPD.BTR", "123A004500001001001", {{393, 8}, {401, 9}, {479, 4}}) +
           Moved("\\WUT\\WUT-KAPS.BTR", "", {{81, 16}});
  }
};

TEST_F(NoteDeletionPostingTest, TheSumsAndTheContractAreAsBeforeTheNotesPackagesWereLinked) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00203" : "VEK00105");
    // Each side gets a new workstation, so nothing posted in the first round counts in the second.
    Fresh();
    Data(contract);
    // Note 02 is linked before the figures are noted, so the deletion has to subtract and cannot
    // simply clear. In volume, 0.400 m3 is linked at this point, 1.200 after note 01's two
    // packages, and 0.400 must be left at the end.
    Link("02", "100001");
    const QString sums = Sums();
    const QString figures = ContractFigures();
    ASSERT_FALSE(sums.isEmpty());
    Link("01", "100002");
    Link("01", "100003");
    // If the links had moved nothing, the comparison after the deletion would hold without any
    // posting taken back.
    ASSERT_NE(Sums(), sums);
    if (contract) {
      ASSERT_NE(ContractFigures(), figures);
    }
    // The linking side lets go of its channels before the delivery-note program starts on the same
    // files.
    BTRWRARD_CloseAll();
    dialogs::Clear();

    VEK00105::MASTER& m = Start(contract, contract ? "00045601" : "000456");
    QTest::keyClicks(m.TxtNmmr, "01");
    ASSERT_TRUE(m.CmdBort->isEnabled());
    // Clearing here makes the question Shown()[0] and the result Shown()[1]. The answer is queued
    // first because the click returns only when the deletion has run; a further message would make
    // the count 3.
    dialogs::Clear();
    dialogs::PushAnswer(dialogs::kYes);
    QTest::mouseClick(m.CmdBort, Qt::LeftButton);
    ASSERT_EQ(Shown().size(), 2) << Shown().last().text.toStdString();
    EXPECT_TRUE(Shown()[1].text.startsWith(QString::fromUtf8("Angivet FÖLJESEDELS-nummer '01' är BORTTAGET")));
    EXPECT_EQ(Sums(), sums);
    if (contract) {
      EXPECT_EQ(ContractFigures(), figures);
    }
    // Note 02's package and position stay linked.
    EXPECT_EQ(Cut(StoredRecords(NoteDataFile("\\WUT\\WUT-PSFL.BTR")).first(), 425, 6), "000456");
    EXPECT_EQ(StoredRecords(NoteDataFile("\\QEM\\QEM-LSPD.BTR")).size(), 1);
  }
}

// A customer-bound package returned with its note is no longer registered to its customer, as
// the linking's removal takes it; the package of the note that stays keeps its registration.
TEST_F(NoteDeletionPostingTest, CustomerBoundPackagesLeaveTheirCustomerWithTheirNote) {
  Data(false);
  QStringList packages = {Package("100001"), Package("100002"), Package("100003", false)};
  // The codes K and R at 463 mark two customer-bound packages; the third keeps its blank. The
  // store is made again with them before anything is linked.
  Put(packages[0], 463, 1, "K");
  Put(packages[1], 463, 1, "R");
  Open("\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength, WUT_PSFL_Open,
       VEK00106::State().channels->storeF, packages);
  Link("02", "100001", true);
  Link("01", "100002", true);
  Link("01", "100003");
  // The package number stands at 28 in a registration; the numbers come in the order in which the
  // records are read.
  const auto registered = [] {
    QStringList numbers;
    for (const QString& r : StoredRecords(NoteDataFile("\\QEM\\QEM-KIPR.BTR"))) numbers << Cut(r, 28, 6);
    return numbers;
  };
  ASSERT_EQ(registered(), (QStringList{"100001", "100002"}));
  BTRWRARD_CloseAll();

  VEK00105::MASTER& m = Start(false, "000456");
  QTest::keyClicks(m.TxtNmmr, "01");
  dialogs::Clear();
  dialogs::PushAnswer(dialogs::kYes);
  QTest::mouseClick(m.CmdBort, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 2) << Shown().last().text.toStdString();
  EXPECT_TRUE(Shown()[1].text.startsWith(QString::fromUtf8("Angivet FÖLJESEDELS-nummer '01' är BORTTAGET")));
  EXPECT_EQ(registered(), QStringList{"100001"});
  // Index 1 is package 100002 of the deleted note: its specification number is blank again.
  EXPECT_EQ(Cut(StoredRecords(NoteDataFile("\\WUT\\WUT-PSFL.BTR"))[1], 425, 6), "      ");
}

// A file the postings need that cannot be opened stops the deletion before anything goes.
TEST_F(NoteDeletionPostingTest, WithoutTheContractFilesNothingIsDeleted) {
  Data(true);
  Link("01", "100002");
  BTRWRARD_CloseAll();
  // Removed after the link and after the channels are closed, so the linking itself still had the
  // file.
  ASSERT_TRUE(QFile::remove(ws->Host(NoteDataFile("\\QEM\\QEM-KTVP.BTR"))));
  // Taken after the link, so the comparison below shows that the linked position is still there,
  // not merely that the file is unchanged since Data().
  const QStringList positions = StoredRecords(NoteDataFile("\\QEM\\QEM-LSPD.BTR"));
  const QString sums = Sums();

  VEK00105::MASTER& m = Start(true, "00045601");
  QTest::keyClicks(m.TxtNmmr, "01");
  dialogs::Clear();
  dialogs::PushAnswer(dialogs::kYes);
  QTest::mouseClick(m.CmdBort, Qt::LeftButton);
  // The same two dialogs as in a completed deletion, but the second names the file that could not
  // be opened.
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_TRUE(Shown()[1].text.contains("QEM-KTVP.BTR")) << Shown()[1].text.toStdString();
  EXPECT_EQ(StoredRecords(NoteDataFile("\\QEM\\QEM-LSPD.BTR")), positions);
  EXPECT_EQ(Cut(StoredRecords(NoteDataFile("\\WUT\\WUT-PSFL.BTR")).value(1), 425, 6), "000456");
  EXPECT_EQ(Sums(), sums);
  EXPECT_FALSE(Note("123S00045601").isEmpty());
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
}

}  // namespace
