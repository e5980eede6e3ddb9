// Invoice 000601 printed on "PDF-skrivare" whose PDF folder is a full disk: a printer error
// at the end, the invoice head as it was (not marked printed), no message of UTFÖRD and no
// file under a document's name.
#include <QDir>
#include <QTest>

#include "tests/programs/VEK00604/PrintFixture.h"
#include "tests/support/SmallDisk.h"

using namespace vek;
using namespace vek::test;

namespace {

class FullDiskTest : public PrintProgramTest {
 protected:
  void SetUp() override {
    PrintProgramTest::SetUp();
    const QString unavailable = SmallDisk::Unavailable();
    if (!unavailable.isEmpty()) GTEST_SKIP() << unavailable.toStdString();
    disk = std::make_unique<SmallDisk>(Folder(), 256 * 1024);
    ASSERT_TRUE(disk->Mounted()) << disk->Error().toStdString();
  }
  void TearDown() override {
    PrintProgramTest::TearDown();
    disk.reset();
  }
  QString Folder() const { return ws->Host("C:\\WINNOLT\\SYSTEM\\PDF"); }
  QStringList Entries() const {
    QStringList names = QDir(Folder()).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(".smalldisk-filler");
    return names;
  }
  QString Texts() const {
    QStringList texts;
    for (const ShownDialog& d : Shown()) texts << d.text;
    return texts.join("\n");
  }
  std::unique_ptr<SmallDisk> disk;
};

TEST_F(FullDiskTest, TheInvoiceStaysUnprintedAndNoFileStays) {
  const QString before = Head();
  ASSERT_NE(Cut(before, 881, 1), "J");
  ASSERT_TRUE(disk->Fill(0));
  VEK00604::MASTER& f = Start("000601");
  ASSERT_TRUE(f.CmdKlar->isEnabled()) << LastText().toStdString();
  dialogs::Clear();
  QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
  EXPECT_TRUE(Texts().contains(U("För AVSLUTA gavs FELKOD och UTSKRIFTEN avbryts!\r\n\r\nSkrivare: PDF-SKRIVARE")))
      << Texts().toStdString();
  EXPECT_TRUE(Texts().contains(U("DISKEN är FULL"))) << Texts().toStdString();
  EXPECT_FALSE(Texts().contains(U("UTFÖRD"))) << Texts().toStdString();
  EXPECT_EQ(Head(), before);
  EXPECT_EQ(Entries(), QStringList());
}

}  // namespace
