// The customer-delivery print on the demo workstation: its specification's delivery note
// "00" printed on the PDF printer with both products and the article line.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK00401/MASTER.h"
#include "tests/documents/DocumentFixture.h"
#include "tests/support/DemoHandOver.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK00401::MASTER;
using vek::test::FrameTest;

namespace {

// Runs the print program's form in the test process against a freshly built demo workstation.
// Start hands over a specification and note and loads the form, the test clicks CmdKlar, and the
// outcome is read from the recorded dialogs and the file produced. One test checks the XML packing
// file, the other the text of the printed PDF.
class DeliveryPrintDemoTest : public FrameTest {
 protected:
  void TearDown() override {
    // The frame holds a plain pointer to the form, so it is cleared before the form is destroyed.
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  // Builds the demo workstation and starts the print on the handed-over specification and note.
  void Start(const QString& parameter) {
    qputenv("VEK_ROOT", root.path().toLocal8Bit());
    QString error;
    ASSERT_TRUE(demo::BuildDemoWorkstation(root.path(), &error)) << error.toStdString();
    ResetFrameState();
    dialogs::Clear();
    AUTOLOAD_SetProgramName("VEK00401");
    AUTOLOAD_InitGlobals();
    ASSERT_EQ(test::HandDemoOver("VEK00401", parameter), 0);
    form_ = std::make_unique<MASTER>();
    // The form is made known to the frame before Form_Load runs, as the loading may go through the
    // frame's master.
    Frame().master = form_.get();
    form_->Form_Load();
    // Focus on CmdKlar is the sign that loading got through; otherwise the last dialog's text
    // tells why.
    ASSERT_EQ(form_->focusWidget(), form_->CmdKlar) << (Shown().isEmpty() ? "" : Shown().last().text.toStdString());
  }
  QTemporaryDir root;
  std::unique_ptr<MASTER> form_;
};

TEST_F(DeliveryPrintDemoTest, QarexCustomersNoteGetsItsPackingFile) {
  // Six digits of specification and two of note: 004020 and 01, which return in the file name
  // 001-004020-01.XML.
  Start("00402001");
  QTest::mouseClick(form_->CmdKlar, Qt::LeftButton);
  const QString file = root.path() + "/D/VEKDATA/SPECAR/001-004020-01.XML";
  ASSERT_TRUE(QFile::exists(file));
  bool announced = false;
  for (const ShownDialog& d : Shown()) announced = announced || d.text.contains("har QAREX som XML skapats!");
  EXPECT_TRUE(announced);
  QProcess lint;
  // With --noout xmllint only parses the file, so exit code 0 means well-formed XML.
  lint.start("xmllint", {"--noout", file});
  lint.waitForFinished(30000);
  EXPECT_EQ(lint.exitCode(), 0);
}

TEST_F(DeliveryPrintDemoTest, DemoDeliveryNotePrints) {
  Start("00401000");
  QTest::mouseClick(form_->CmdKlar, Qt::LeftButton);

  ASSERT_FALSE(Shown().isEmpty());
  // Only the start of the message is compared, but that includes the page count of 2.
  EXPECT_TRUE(Shown().last().text.startsWith(QString::fromUtf8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD med 2 sidor!")))
      << Shown().last().text.toStdString();
  const QString file = ThePrinter().LastOutputFile();
  ASSERT_FALSE(file.isEmpty());
  const QString text = test::PdfText(file);
  for (const char* word : {"401001", "401002", "401005", "Lastpall", "FURU"}) EXPECT_TRUE(text.contains(word)) << word;
}

}  // namespace
