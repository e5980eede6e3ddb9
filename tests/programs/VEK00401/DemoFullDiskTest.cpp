// The demo delivery note 004010-00 printed on "PDF-skrivare" whose PDF folder is a full disk:
// the end of the document fails as a printer error, the note stays unprinted, no message says
// UTFÖRD and no file under a document's name stays; with room again the same print is done.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "platform/FileWrite.h"
#include "platform/FixedText.h"
#include "platform/printer/Printer.h"
#include "programs/VEK00401/MASTER.h"
#include "tests/records/RecordText.h"
#include "tests/support/DemoHandOver.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/Workstation.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK00401::MASTER;

namespace {

// Prints one demo note twice through the real form, first with the PDF folder on a full disk and
// then with room again. The fixture builds a demo workstation in a temporary directory and mounts
// a small disk as its PDF folder. Both prints use the same stored data, so the second succeeds
// only if the failed one left the note printable.
const QString kNoteKey = "001S00401000";

class DemoFullDiskTest : public test::FrameTest {
 protected:
  // A skip here still runs TearDown, which therefore has to cope with a disk and form that were
  // never created.
  void SetUp() override {
    FrameTest::SetUp();
    const QString unavailable = test::SmallDisk::Unavailable();
    if (!unavailable.isEmpty()) GTEST_SKIP() << unavailable.toStdString();
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QString error;
    ASSERT_TRUE(demo::BuildDemoWorkstation(root.path(), &error)) << error.toStdString();
    disk = std::make_unique<test::SmallDisk>(Folder(), 256 * 1024);
    ASSERT_TRUE(disk->Mounted()) << disk->Error().toStdString();
  }
  // The global master pointer is cleared before the form it points to is destroyed.
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    BTRWRARD_CloseAll();
    disk.reset();
    FrameTest::TearDown();
  }
  QString Folder() const { return root.path() + "/C/WINNOLT/SYSTEM/PDF"; }
  // Hidden files count too, so a leftover temporary file is seen; only the disk's own filler is
  // left out.
  QStringList Entries() const {
    QStringList names = QDir(Folder()).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(".smalldisk-filler");
    return names;
  }
  // Each call acts as a fresh program run: the old form, open files, frame state and messages go
  // first, so Texts() holds this run's messages only. Focus on CmdKlar shows that loading got
  // through; otherwise the last message is reported.
  void Print() {
    Frame().master = nullptr;
    form_.reset();
    BTRWRARD_CloseAll();
    ResetFrameState();
    dialogs::Clear();
    AUTOLOAD_SetProgramName("VEK00401");
    AUTOLOAD_InitGlobals();
    ASSERT_EQ(test::HandDemoOver("VEK00401", "00401000"), 0);
    form_ = std::make_unique<MASTER>();
    Frame().master = form_.get();
    form_->Form_Load();
    ASSERT_EQ(form_->focusWidget(), form_->CmdKlar) << (Shown().isEmpty() ? "" : Shown().last().text.toStdString());
    QTest::mouseClick(form_->CmdKlar, Qt::LeftButton);
  }
  // Returns the whole stored record, or an empty string if no key matches.
  QString Note() const {
    for (const QString& r : test::StoredRecords(test::Workstation::DataPath("\\QEM\\QEM-FSHD.BTR")))
      if (r.startsWith(kNoteKey)) return r;
    return {};
  }
  QString Texts() const {
    QStringList texts;
    for (const ShownDialog& d : Shown()) texts << d.text;
    return texts.join("\n");
  }
  // Members are destroyed in reverse order, so the form and the disk go before the directory that
  // holds them.
  QTemporaryDir root;
  std::unique_ptr<test::SmallDisk> disk;
  std::unique_ptr<MASTER> form_;
};

TEST_F(DemoFullDiskTest, TheNoteStaysUnprintedAndNoFileStaysUntilThereIsRoom) {
  const QString before = Note();
  ASSERT_FALSE(before.isEmpty());
  // Position 327 holds the printed flag, N before and J after a finished print.
  ASSERT_EQ(Cut(before, 327, 1), "N");
  ASSERT_TRUE(disk->Fill(0));
  Print();
  EXPECT_TRUE(Texts().contains(QString::fromUtf8("För AVSLUTA gavs FELKOD och UTSKRIFTEN avbryts!"))) << Texts().toStdString();
  EXPECT_TRUE(Texts().contains(QString::fromUtf8("DISKEN är FULL"))) << Texts().toStdString();
  EXPECT_FALSE(Texts().contains(QString::fromUtf8("UTFÖRD"))) << Texts().toStdString();
  EXPECT_EQ(Note(), before);  // printed count and flag as they were
  EXPECT_EQ(Entries(), QStringList());

  disk->Free();
  Print();
  EXPECT_TRUE(Texts().contains(QString::fromUtf8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD med 2 sidor!")))
      << Texts().toStdString();
  EXPECT_EQ(Cut(Note(), 327, 1), "J");
  // Must stop the test on failure, since the next line reads the first entry.
  ASSERT_EQ(Entries().size(), 1);
  EXPECT_EQ(QDir(Folder()).filePath(Entries()[0]), ThePrinter().LastOutputFile());
}

}  // namespace
