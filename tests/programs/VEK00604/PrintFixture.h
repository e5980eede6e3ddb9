/*
 * Builds a workstation with demo data for each test, then runs the print form inside the test
 * process on a hand-over file written just before. Tests alter stored records through Change,
 * Remove or Rewrite first, then call Start, click on the returned form, and compare the records
 * read back and the messages shown. The form is owned by the fixture and also reachable through
 * Frame().master, so the two must be set and cleared together.
 */
#pragma once
// The invoice print program on the demo workstation's data (company 001, customer 000101,
// invoice 000601 ready to print), started from its hand-over file as VEK00602 starts it.
#include <QComboBox>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PRINTSET.h"
#include "platform/Clock.h"
#include "platform/FixedText.h"
#include "platform/printer/Printer.h"
#include "programs/VEK00604/MASTER.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::test {

inline QString U(const char* text) { return QString::fromUtf8(text); }

// tail is completed to a full path by Path(). A recordLength of 0 makes Rewrite take the length
// from the first record it is given, so such a file cannot be rewritten with an empty list.
struct DataFile {
  const char* tail;
  int recordLength;
  int keyLength;
};
inline const DataFile kHeads{"\\QEM\\QEM-FTHD.BTR", kInvoiceHeadRecordLength, kInvoiceHeadKeyLength};
inline const DataFile kArticleLines{"\\QEM\\QEM-FTAP.BTR", kInvoiceArticleLineLength, kInvoiceArticleLineKeyLength};
inline const DataFile kCustomers{"\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength};
inline const DataFile kShippingCodes{"\\MOF\\MOF-DATA.BTR", kShippingCodeRecordLength, kShippingCodeKeyLength};
inline const DataFile kPrintCodes{"\\SYS\\SYS-DATA.BTR", 76, 5};
inline const DataFile kLengthTables{"\\WUT\\WUT-LFID.BTR", kLengthTableRecordLength, kLengthTableKeyLength};

class PrintProgramTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    QString error;
    // The steps run in this order, and the first that fails ends SetUp with its error text.
    for (auto step : {demo::WriteSettingsFiles, demo::CreateDataFiles, demo::WriteCompany, demo::WriteCountryCodes,
                      demo::WriteCustomers, demo::WriteInvoiceSpecifications, demo::WritePackageChangeCodes,
                      demo::WriteInvoicePrint})
      ASSERT_TRUE(step(&error)) << error.toStdString();
    today = Now().toString("yyyyMMdd");
    ended = 0;
    // VEK00600 as a stand-in that leaves a mark, so that going back starts a program.
    const QString standIn = "C:\\VEKPROG\\VEK\\VEK00600.EXE";
    // $0 is the script's own path, so a start leaves VEK00600.EXE.ran beside it. Start names the
    // same program in returnToProgram.
    ws->WriteBytes(standIn, "#!/bin/sh\ntouch \"$0.ran\"\n");
    QFile::setPermissions(ws->Host(standIn), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  void TearDown() override {
    // Cleared before the form is destroyed, so the frame never holds a pointer to a deleted form.
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }

  static QString Path(const DataFile& f) { return Workstation::DataPath(f.tail); }

  // The records of a file.
  static QStringList Records(const DataFile& f) { return StoredRecords(Path(f)); }
  // The stored record whose key begins so.
  static QString Record(const DataFile& f, const QString& keyStart) {
    // The first match wins, so a short keyStart can hit a neighbour: "001F000601" finds whichever
    // article line of that invoice is stored first.
    for (const QString& r : Records(f))
      if (r.startsWith(keyStart)) return r;
    return QString();
  }
  static QString Head(const QString& number = "000601") { return Record(kHeads, "001F" + number); }

  // Rewrites the file with the record of the key changed at the positions (p, text).
  void Change(const DataFile& f, const QString& keyStart, const QList<std::pair<int, QString>>& puts) {
    // Every record with the prefix is changed, not just the first. Positions count from 1, and the
    // text's length decides how much is overwritten: {881, "J"} replaces one character, while a
    // shorter value needs Fit to cover its whole field. With no match the test fails and the file
    // stays untouched.
    QStringList records = Records(f);
    bool found = false;
    for (QString& r : records) {
      if (!r.startsWith(keyStart)) continue;
      for (const auto& [pos, text] : puts) Put(r, pos, int(text.size()), text);
      found = true;
    }
    ASSERT_TRUE(found) << keyStart.toStdString();
    Rewrite(f, records);
  }
  void Remove(const DataFile& f, const QString& keyStart) {
    QStringList records = Records(f);
    records.removeIf([&](const QString& r) { return r.startsWith(keyStart); });
    Rewrite(f, records);
  }
  void Rewrite(const DataFile& f, QStringList records) {
    const int length = f.recordLength > 0 ? f.recordLength : int(records.value(0).size());
    // The key stands at the start of the record, so sorting whole records puts them in key order.
    std::sort(records.begin(), records.end());
    QFile::remove(ws->Host(Path(f)));
    ws->CreateDataFile(Path(f), length, f.keyLength, records);
  }

  // Started from VEK00602 with the parameter.
  VEK00604::MASTER& Start(const QString& parameter = "000601") {
    AUTOLOAD_SetProgramName("VEK00604");
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK00602";
    r.programToStart = "VEK00604";
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.parameter = Fit(parameter, 60);
    r.extraParameter = "000105";
    r.returnCode = " ";
    r.homeProgram = "VEK00000";
    r.returnToProgram = "VEK00600";
    short status = 0;
    LINKAREA_Write(status);
    EXPECT_EQ(status, 0);
    // Emptied after the write, so the form cannot find the values left in memory and depends on
    // the hand-over file.
    LinkArea() = LinkAreaRecord();
    form_ = std::make_unique<VEK00604::MASTER>();
    // Set before Form_Load, so code run while loading already finds this form as master.
    Frame().master = form_.get();
    form_->show();
    form_->Form_Load();
    return *form_;
  }

  LinkAreaRecord HandedOver() {
    short status = 0;
    LINKAREA_Read(status);
    return LinkArea();
  }

  bool WasShown(const QString& start) const {
    for (const ShownDialog& d : Shown())
      if (d.text.startsWith(start)) return true;
    return false;
  }

  std::unique_ptr<VEK00604::MASTER> form_;
  QString today;
};

}  // namespace vek::test
