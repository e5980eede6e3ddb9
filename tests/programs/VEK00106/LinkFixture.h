/*
 * Prepares the linking routines to be tested without the form: settings, length table and shared
 * state are filled directly, and data files are created and opened on chosen channels. A test
 * opens the files its routine uses with Open, then calls Enter to read a package with lock and
 * take its fields into the state. After that it can run the routine and compare the files through
 * Stored and StoredWith. The state, the link area and the current records are shared by the whole
 * program, so SetUp puts the ones it relies on back to known values for each test.
 */
#pragma once
// A workstation with the files of the linking programs open on their channels, packages in
// the three stores and a delivery note 000123-01 of company 001; the state set as the
// package checks leave it before [OK].
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/Dialogs.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "shared/Linking.h"
#include "records/QEM/QEM_ARLF.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_KIPR.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTLF.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_KTVP.h"
#include "records/QEM/QEM_LSLF.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_KAPS.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_PRIS.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/WUTLPSXL.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {

// A data file together with the routine that opens it. Open can thus create and open any of the
// files below with the same few lines, and a test names a file by its constant.
struct LinkFile {
  const char* path;
  int recordLength;
  int keyLength;
  void (*open)(short, short&);
};

// The three stores share one record layout and differ in path and open routine, so one package
// record fits in each of them.
inline const LinkFile kStoreFileM{"\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength, WUT_PSML_Open};
inline const LinkFile kStoreFileF{"\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength, WUT_PSFL_Open};
inline const LinkFile kStoreFileH{"\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength, WUT_PSHL_Open};
inline const LinkFile kPositions{"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength,
                                 QEM_LSPD_Open};
inline const LinkFile kIndex{"\\QEM\\QEM-LSPI.BTR", kSpecIndexRecordLength, kSpecIndexKeyLength, QEM_LSPI_Open};
inline const LinkFile kSums{"\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength, QEM_LSSP_Open};
inline const LinkFile kNoteHeads{"\\QEM\\QEM-FSHD.BTR", kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength,
                                 QEM_FSHD_Open};
inline const LinkFile kQualities{"\\WUT\\WUT-KTKD.BTR", kQualityCodeRecordLength, kQualityCodeKeyLength,
                                 WUT_KTKD_Open};
inline const LinkFile kExecutions{"\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength,
                                  WUT_UFKD_Open};
inline const LinkFile kWoodPrices{"\\WUT\\WUT-PRIS.BTR", kWoodPriceRecordLength, kWoodPriceKeyLength,
                                  WUT_PRIS_Open};
inline const LinkFile kCustomerPrices{"\\YAF\\YAF-PRIS.BTR", kCustomerPriceRecordLength, kCustomerPriceKeyLength,
                                      YAF_PRIS_Open};
inline const LinkFile kBound{"\\QEM\\QEM-KIPR.BTR", kCustomerBoundRecordLength, kCustomerBoundKeyLength,
                             QEM_KIPR_Open};
inline const LinkFile kNumbers{"\\QEM\\QEM-KIPN.BTR", kCustomerPackageRecordLength, kCustomerPackageKeyLength,
                               QEM_KIPN_Open};
inline const LinkFile kContractHeads{"\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength,
                                     QEM_KTHD_Open};
inline const LinkFile kContractPositions{"\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength,
                                         kContractPositionKeyLength, QEM_KTPD_Open};
inline const LinkFile kContractLengths{"\\QEM\\QEM-KTLF.BTR", kContractLengthRecordLength,
                                       kContractLengthKeyLength, QEM_KTLF_Open};
inline const LinkFile kCallOffPositions{"\\QEM\\QEM-ARPD.BTR", kCallOffPositionRecordLength,
                                        kCallOffPositionKeyLength, QEM_ARPD_Open};
inline const LinkFile kCallOffLengths{"\\QEM\\QEM-ARLF.BTR", kCallOffLengthRecordLength, kCallOffLengthKeyLength,
                                      QEM_ARLF_Open};
inline const LinkFile kContractPrices{"\\QEM\\QEM-KTVP.BTR", kContractPriceRecordLength, kContractPriceKeyLength,
                                      QEM_KTVP_Open};
inline const LinkFile kSpecLengths{"\\QEM\\QEM-LSLF.BTR", kSpecLengthRecordLength, kSpecLengthKeyLength,
                                   QEM_LSLF_Open};
inline const LinkFile kContractPackages{"\\WUT\\WUT-KAPS.BTR", kContractPackageRecordLength,
                                        kContractPackageKeyLength, WUT_KAPS_Open};

inline const QString kToday = "20221019";

// A package of the finished store F: 40 x 100, 50 pieces at a fixed length of 2000 mm
// (100 running metres, 0.400 m3), of customer SE-001-KUND1, kind "K", execution "HYV00".
inline QString Package(const QString& number, const Puts& more = {}) {
  Puts puts = {{1, "001" + number + "0001"}, {35, "F"}, {36, "01"}, {38, " 40.0"}, {43, "100.0"},
               {48, " 40.0"}, {53, "100.0"}, {58, "HYV00"}, {63, "18"}, {151, "SE"}, {153, "001"},
               {156, "KUND1"}, {369, "    50"}, {421, "2000"}, {463, "K"}, {487, "T"}};
  // Later puts are meant to win over the defaults, as when a test gives another piece count at
  // 369.
  puts.insert(puts.end(), more.begin(), more.end());
  return RecordText(kPackageRecordLength, puts);
}

class LinkTest : public FrameTest {
 protected:
  // Runs after the base class has built the workstation. What is set here is what linking expects
  // to find after a program start: settings, company, user, length table and execution code.
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    LinkArea().userSignature = "ANNA";
    WutLfid().tableIdentity = "0";
    // Slot k gets 3000 + 100 x k: 3100 in slot 1, 4100 in slot 11, 4300 in slot 13.
    for (int k = 1; k <= kLengthSlotCount; ++k) LengthSlots().Slot(k).length = QString::number(3000 + 100 * k);
    // Slot 12 would hold 4200 and gets the fixed length of Package instead. As the other slots
    // begin at 3100, 2000 stands in this slot alone, and a test can tell from the slot number
    // whether the right one was found.
    LengthSlots().Slot(12).length = "2000";
    // The current execution code is a shared record; a fresh one keeps values of an earlier test
    // from reaching this one. The allowance is set to "0" so that it adds nothing to the width.
    WutUfkd() = ExecutionCodeRecord();
    WutUfkd().widthAllowance = "0";
  }

  // Gives the channel a new file with just these records, so it can also be used to replace a file
  // within a test. The channel is closed before the file is removed, because it may still have the
  // old one open.
  void Open(const LinkFile& f, short channel, const QStringList& records = {}) {
    BTRWRARD_CloseChannel(channel);
    QFile::remove(ws->Host(Workstation::DataPath(f.path)));
    ws->CreateDataFile(Workstation::DataPath(f.path), f.recordLength, f.keyLength, records);
    // The status starts at 9 so that an open routine which leaves it untouched counts as failed. A
    // failed assertion leaves this function only; the calling test goes on unless it checks for
    // it.
    short status = 9;
    f.open(channel, status);
    ASSERT_EQ(status, 0) << f.path;
  }

  static QStringList Stored(const LinkFile& f) { return StoredRecords(Workstation::DataPath(f.path)); }
  // Returns the first record beginning with the key text, or an empty string when there is none.
  static QString StoredWith(const LinkFile& f, const QString& keyStart) {
    for (const QString& r : Stored(f))
      if (r.startsWith(keyStart)) return r;
    return QString();
  }

  // The state as the checks leave it for the package of the store: read with lock and taken.
  void Enter(const QString& store, const QString& number, const QString& suffix = "0001") {
    // The state is one shared object. Its channels must be set and the store's file opened on the
    // matching channel before this is called, as the read below goes through them.
    VEK00106::LinkState& s = VEK00106::State();
    s.store = store;
    s.packageNumber = number;
    s.suffix = suffix;
    s.packageCompany = "001";
    // Company, number and suffix make up the 13 characters of the package key, for example
    // "0011000010001". The number must have six digits and the suffix four.
    QString key = "001" + number + suffix, description;
    short status = 9;
    // A letter other than M or F selects store H's channel, but the reads below compare the letter
    // itself. An unknown letter therefore reads nothing, the status stays 9 and the assertion
    // stops here.
    const short channel = store == "M" ? s.channels->storeM : store == "F" ? s.channels->storeF : s.channels->storeH;
    if (store == "M") WUTLPSXL_ReadIntermediatePackage(channel, key, description, 1, status);
    if (store == "F") WUTLPSXL_ReadFinishedPackage(channel, key, description, 1, status);
    if (store == "H") WUTLPSXL_ReadPlaningPackage(channel, key, description, 1, status);
    // The fields are taken from the record just read, so a failed read must not get as far as the
    // lines below.
    ASSERT_EQ(status, 0);
    if (store == "M") VEK00106::VEK00106_TakeMlPackageFields();
    if (store == "F") VEK00106::VEK00106_TakeFlPackageFields();
    if (store == "H") VEK00106::VEK00106_TakeHlPackageFields();
    // The binding code comes from the store's current record, which the read above has filled. "K"
    // and "R" count as bound to a customer; Package writes "K", so its packages are bound unless a
    // test puts another code at 463.
    const QString bind = StoreOpsOf(store)->record().bindingCode;
    s.customerBound = bind == "K" || bind == "R";
  }
};

}  // namespace vek::test
