#pragma once
// A workstation with the contract files of company 001 open on the channels the contract
// programs use, and helpers to build and read back their records.
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_ARPI.h"
#include "records/QEM/QEM_ARSN.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_KTPI.h"
#include "records/QEM/QEM_KTVP.h"
#include "tests/support/FrameFixture.h"

namespace vek::test {

struct QemFile {
  const char* path;
  int recordLength;
  int keyLength;
  short channel;
  void (*open)(short, short&);
};

// The channels of the contract-position entry step.
constexpr short kHeadChannel = 3;
constexpr short kCallOffHeadChannel = 4;
constexpr short kPositionChannel = 7;
constexpr short kPriceChannel = 16;
constexpr short kCallOffChannel = 17;
constexpr short kPositionIndexChannel = 20;
constexpr short kCallOffIndexChannel = 21;
constexpr short kOrderIndexChannel = 22;

inline const QemFile kKthd{"\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength, kHeadChannel,
                           QEM_KTHD_Open};
inline const QemFile kArhd{"\\QEM\\QEM-ARHD.BTR", kCallOffHeadRecordLength, kCallOffHeadKeyLength,
                           kCallOffHeadChannel, QEM_ARHD_Open};
inline const QemFile kKtpd{"\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength, kContractPositionKeyLength,
                           kPositionChannel, QEM_KTPD_Open};
inline const QemFile kKtvp{"\\QEM\\QEM-KTVP.BTR", kContractPriceRecordLength, kContractPriceKeyLength,
                           kPriceChannel, QEM_KTVP_Open};
inline const QemFile kArpd{"\\QEM\\QEM-ARPD.BTR", kCallOffPositionRecordLength, kCallOffPositionKeyLength,
                           kCallOffChannel, QEM_ARPD_Open};
inline const QemFile kKtpi{"\\QEM\\QEM-KTPI.BTR", kContractPositionIndexRecordLength,
                           kContractPositionIndexKeyLength, kPositionIndexChannel, QEM_KTPI_Open};
inline const QemFile kArpi{"\\QEM\\QEM-ARPI.BTR", kCallOffPositionIndexRecordLength,
                           kCallOffPositionIndexKeyLength, kCallOffIndexChannel, QEM_ARPI_Open};
inline const QemFile kArsn{"\\QEM\\QEM-ARSN.BTR", kCallOffOrderIndexRecordLength, kCallOffOrderIndexKeyLength,
                           kOrderIndexChannel, QEM_ARSN_Open};

class QemTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    LinkArea().userSignature = "ANNA";
  }

  // Creates the file with the records (in place of one made before) and opens it on its channel.
  void Create(const QemFile& f, const QStringList& records = {}) {
    BTRWRARD_CloseChannel(f.channel);
    QFile::remove(ws->Host(Workstation::DataPath(f.path)));
    ws->CreateDataFile(Workstation::DataPath(f.path), f.recordLength, f.keyLength, records);
    short status = 9;
    f.open(f.channel, status);
    ASSERT_EQ(status, 0) << f.path;
  }

  QStringList Stored(const QemFile& f) {
    QList<QByteArray> records;
    QString error;
    EXPECT_TRUE(rm::DumpRecords(Workstation::DataPath(f.path), &records, &error)) << error.toStdString();
    QStringList texts;
    for (const QByteArray& r : records) texts << FromCp1252(r);
    return texts;
  }

  // The stored record whose key begins with the text; empty when there is none.
  QString StoredWith(const QemFile& f, const QString& keyStart) {
    for (const QString& r : Stored(f))
      if (r.startsWith(keyStart)) return r;
    return QString();
  }

  // A record of the length where every character differs from its neighbours (Swedish
  // letters included), with the key in front.
  static QString Varied(int length, const QString& key) {
    const QString alphabet = QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖabcdefghijklmnopqrstuvwxyzåäö0123456789");
    QString record;
    for (int i = 0; i < length; ++i) record += alphabet[i % alphabet.size()];
    Put(record, 1, key.size(), key);
    return record;
  }
};

}  // namespace vek::test
