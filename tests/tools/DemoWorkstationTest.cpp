// The demo workstation: data files with their record and key lengths, the demo data readable
// through the record modules, the programs installed, the hand-over file for the menu, and a
// folder that is not a demo workstation left alone.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/FrameState.h"
#include "frame/READFRTG.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "records/SYS/READSIGN.h"
#include "records/SYS/SYS_SIGN.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

class DemoWorkstationTest : public FrameTest {
 protected:
  // A folder with a program executable and a file that is no program.
  QString ProgramFolder() {
    const QString dir = programs.path();
    for (const char* name : {"VEK00000", "readme.txt"}) {
      QFile f(dir + "/" + name);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("#!/bin/sh\n");
      f.close();
      f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return dir;
  }
  QTemporaryDir programs;
};

TEST_F(DemoWorkstationTest, BuildsFilesDataProgramsAndTheMenusHandOver) {
  // The fixture's workstation is no demo workstation: the builder leaves it alone.
  QString error;
  EXPECT_FALSE(demo::BuildDemoWorkstation(ProgramFolder(), &error));
  EXPECT_TRUE(error.contains("not empty")) << error.toStdString();
  EXPECT_TRUE(ws->Exists("C:\\WINNOLT\\SYSTEM\\DISKUNIT.DAT"));

  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  ASSERT_TRUE(demo::BuildDemoWorkstation(ProgramFolder(), &error)) << error.toStdString();
  // Built again over itself: a demo workstation is replaced.
  ASSERT_TRUE(demo::BuildDemoWorkstation(ProgramFolder(), &error)) << error.toStdString();

  for (const demo::DemoDataFile& file : demo::DemoDataFiles()) {
    SCOPED_TRACE(file.tail);
    rm::FileInfo info;
    ASSERT_TRUE(rm::StatDataFile(QString("D:\\VEKDATA") + file.tail, &info, &error)) << error.toStdString();
    EXPECT_EQ(info.recordLength, file.recordLength);
    EXPECT_EQ(info.keyLength, file.keyLength);
    EXPECT_TRUE(rm::CheckDataFile(QString("D:\\VEKDATA") + file.tail, &error)) << error.toStdString();
  }
  // Five customers of the selections, three of the invoice registration, the e-invoice
  // customer, the packaging step's customer of language 2 and the quantity and price step's
  // represented customer with the one that represents it, each with its extra record.
  EXPECT_EQ(vek::test::StoredRecords("D:\\VEKDATA\\YAF\\YAF-KUND.BTR").size(), 12);
  EXPECT_EQ(vek::test::StoredRecords("D:\\VEKDATA\\YAF\\YAF-XTRA.BTR").size(), 12);
  // The e-invoice: the company's settings, the folder and the upload script.
  EXPECT_EQ(vek::test::StoredRecords("D:\\VEKDATA\\SYS\\SYS-EDIH.BTR").size(), 1);
  EXPECT_TRUE(QFileInfo(ws->Host("D:\\VEKDATA\\FAKTUROR")).isDir());
  EXPECT_TRUE(QFileInfo(ws->Host("C:\\WINNOLT\\PYCODES\\UPLOAD\\FTP-UL-GOMEX.PY")).isExecutable());
  // Three customer groups and the Danish one of the language-2 customer.
  EXPECT_EQ(vek::test::StoredRecords("D:\\VEKDATA\\YAF\\YAF-GRPP.BTR").size(), 4);
  // Five currency codes, two tax codes (the invoice articles' too), fourteen codes of the
  // delivery-note details and the delivery details' two VALFRITT codes, the invoice print's code
  // "F" of type "OTK", the delivery print's two document titles, and the packaging step's eleven
  // package types and packaging codes.
  EXPECT_EQ(vek::test::StoredRecords("D:\\VEKDATA\\MOF\\MOF-DATA.BTR").size(), 37);
  // The load-out collection's contract 004401 with its call-off for its delivery notes, beside
  // the specification programs' contracts 004500 (with a call-off) and 004600, and the contract
  // selection's 004701-004708 (004702 with three call-offs), the load order's 004030 and the
  // contract invoice's 000710 with its call-off, the language-2 customer's 004720, and the
  // contract invoice positions' 000720 and 000721 with its call-off, and the quantity and price
  // step's 004721 with its call-off.
  EXPECT_EQ(vek::test::StoredRecords("D:\\VEKDATA\\QEM\\QEM-KTHD.BTR").size(), 17);
  EXPECT_EQ(vek::test::StoredRecords("D:\\VEKDATA\\QEM\\QEM-ARHD.BTR").size(), 8);
  EXPECT_TRUE(QFile::exists(root.path() + "/C/VEKPROG/VEK/VEK00000.EXE"));
  EXPECT_FALSE(QDir(root.path() + "/C/VEKPROG/VEK").entryList(QDir::Files).contains("readme.txt.EXE"));

  // What the menu reads at its start: settings, hand-over, user and company.
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00000");
  StartForm();
  ReadSettings();
  short status = 1;
  LINKAREA_Read(status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(LinkArea().programToStart, "VEK00000");
  EXPECT_EQ(LinkArea().returnCode, "U");
  SYS_SIGN_Open(1, status);
  SYS_FRTG_Open(2, status);
  READSIGN_ReadSignature(1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(SysSign().helpTextSwitch, "J");
  READFRTG_ReadCompany(2, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(SysFrtg().companyName, Fit(QString::fromUtf8("Norrsågen Demo AB"), 25));
  EXPECT_EQ(SysFrtg().barcodeTruck, "J");
  EXPECT_EQ(SysFrtg().invoicingUsed, "J");
  // Customers by country and group: button 1 walks country, group and customer.
  EXPECT_EQ(Company().countryCodeSwitch, "J");
  EXPECT_EQ(Company().customerGroupLength, 3);
  EXPECT_EQ(Company().customerIdentityLength, 6);
  EXPECT_EQ(SysFrtg().currencyCountry, "SE");
  EXPECT_TRUE(Shown().isEmpty());
  BTRWRARD_CloseAll();
}

}  // namespace
