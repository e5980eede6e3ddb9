// The contract-delivery print on the demo workstation: the demo's contract delivery note prints
// from the hand-over, its two call-off sort parts as groups of their own, with the weights of
// its codes, and writes its packing-specification file.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/HostPath.h"
#include "programs/VEK00402/MASTER.h"
#include "tests/documents/DocumentFixture.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

class DemoPrintTest : public FrameTest {
 protected:
  void TearDown() override {
    Frame().master = nullptr;
    form.reset();
    FrameTest::TearDown();
  }
  std::unique_ptr<VEK00402::MASTER> form;
};

TEST_F(DemoPrintTest, TheDemoContractDeliveryPrints) {
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QTemporaryDir noPrograms;
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(noPrograms.path(), &error)) << error.toStdString();
  // The print selection hands over specification and note.
  ResetFrameState();
  short status = 1;
  LINKAREA_Read(status);
  ASSERT_EQ(status, 0);
  LinkArea().programToStart = "VEK00402";
  LinkArea().parameter = Fit(QString(demo::kContractPrintSpec) + "01", 60);
  LINKAREA_Write(status);
  ASSERT_EQ(status, 0);

  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00402");
  form = std::make_unique<VEK00402::MASTER>();
  Frame().master = form.get();
  form->Form_Load();
  ASSERT_EQ(ended, 0);
  ASSERT_TRUE(form->CmdKlar->isEnabled()) << (Shown().isEmpty() ? "" : Shown()[0].text.toStdString());
  QTest::mouseClick(form->CmdNmr[0], Qt::LeftButton);
  QTest::mouseClick(form->CmdKlar, Qt::LeftButton);

  QStringList texts;
  for (const ShownDialog& d : Shown()) texts << d.text;
  EXPECT_TRUE(texts.join("\n").contains(QString::fromUtf8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD med 1 sida!")))
      << texts.join("\n").toStdString();
  const QDir pdfDir(HostPath("C:\\WINNOLT\\SYSTEM\\PDF"));
  const QStringList pdfs = pdfDir.entryList({"*.pdf"}, QDir::Files);
  ASSERT_EQ(pdfs.size(), 1);
  const QList<test::PdfWord> words = test::PdfWords(pdfDir.filePath(pdfs[0]));
  for (const char* package : {"405001", "405002", "405003", "405004"})
    EXPECT_FALSE(test::FindWord(words, package).text.isEmpty()) << package;
  // The panel of both stages: two groups, each with its B/L.
  EXPECT_FALSE(test::FindWord(words, "HUS01A000001").text.isEmpty());
  EXPECT_FALSE(test::FindWord(words, "HUS02A000002").text.isEmpty());
  // 405001-3 by the dimension's 480 kg, 405004 by the execution's 450 kg, each 10 % off for
  // moisture: 479 + 439 + 399 + 457 kg; the four pallets of 1 kg 250 g weigh 5 kg.
  const QString text = test::PdfText(pdfDir.filePath(pdfs[0]));
  EXPECT_TRUE(text.contains("Vikt: 1774 kg"));
  EXPECT_TRUE(text.contains("5 KG"));
  EXPECT_TRUE(QFile::exists(HostPath("D:\\VEKDATA\\SPECAR\\001-004050-01.XML")));
  EXPECT_TRUE(texts.join("\n").contains("har QAREX som XML skapats!"));
}

}  // namespace
