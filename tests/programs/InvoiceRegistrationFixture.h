#pragma once
// What the tests of the two invoice registrations (customer and contract side) share: a
// workstation with the program's data files holding the records a test set up, stand-ins
// for the programs it starts, the program started as its selection starts it, and readers of
// what it stored, showed and handed over.
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <map>
#include <memory>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/WaitFor.h"

namespace vek::test {

inline QString U(const char* text) { return QString::fromUtf8(text); }

struct RegistrationDataFile {
  const char* tail;
  int recordLength;
  int keyLength;
};

template <class Master>
class InvoiceRegistrationFixture : public FrameTest {
 public:
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }

  static QString Path(const char* tail) { return Workstation::DataPath(tail); }

  // Stand-ins that leave a mark beside themselves when started.
  void InstallStandIns(std::initializer_list<const char*> programs) const {
    for (const char* program : programs) {
      const QString standIn = kProgramFolder + program + ".EXE";
      ws->WriteBytes(standIn, "#!/bin/sh\ntouch \"$0.ran\"\n");
      QFile::setPermissions(ws->Host(standIn), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }

  // Every file of the list but the missing ones, with the records set up for it.
  template <class Files>
  void CreateDataFiles(const Files& files) {
    for (const RegistrationDataFile& f : files)
      if (!missing.contains(f.tail)) ws->CreateDataFile(Path(f.tail), f.recordLength, f.keyLength, records[f.tail]);
  }

  // The program started by its selection with the specification in the parameter, on the
  // files as they are; a form started before is closed first.
  Master& Launch(const QString& program, const QString& caller, const QString& parameter) {
    if (form_) {
      BTRWRARD_CloseAll();
      Frame().master = nullptr;
      form_.reset();
    }
    AUTOLOAD_SetProgramName(program);
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = caller;
    r.programToStart = program;
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "001";
    r.parameter = Fit(parameter, 60);
    r.returnCode = " ";
    r.homeProgram = "VEK00000";
    r.returnToProgram = "VEK00000";
    short status = 0;
    LINKAREA_Write(status);
    EXPECT_EQ(status, 0);
    LinkArea() = LinkAreaRecord();
    form_ = std::make_unique<Master>();
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }

  bool Ran(const char* program) const {
    return WaitFor([&] { return QFileInfo::exists(ws->Host(kProgramFolder + program + ".EXE") + ".ran"); });
  }

  // The hand-over file as the started program reads it; the program's own record stays.
  LinkAreaRecord HandedOver() const {
    const LinkAreaRecord own = LinkArea();
    LinkArea() = LinkAreaRecord();
    short status = 0;
    LINKAREA_Read(status);
    EXPECT_EQ(status, 0);
    const LinkAreaRecord read = LinkArea();
    LinkArea() = own;
    return read;
  }

  // The texts of the messages shown so far.
  QStringList Texts() const {
    QStringList texts;
    for (const auto& d : Shown()) texts << d.text;
    return texts;
  }

  // The stored record of the file whose key begins so; empty when there is none.
  static QString Stored(const char* tail, const QString& keyStart) {
    for (const QString& r : StoredRecords(Path(tail)))
      if (r.startsWith(keyStart)) return r;
    return QString();
  }

  // Types a number into the entry and presses Enter.
  void Enter(Master& m, const QString& number) {
    QTest::keyClicks(m.TxtNmmr, number);
    if (m.TxtNmmr->isEnabled() && m.TxtNmmr->text() == number) QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  }

  const QString kProgramFolder = "C:\\VEKPROG\\VEK\\";
  std::map<QString, QStringList> records;  // by file tail, before the start
  QStringList missing;                      // files not created
  std::unique_ptr<Master> form_;
};

}  // namespace vek::test
