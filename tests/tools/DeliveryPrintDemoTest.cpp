// The customer-delivery print on the demo workstation: its specification's delivery note
// "00" printed on the PDF printer with both products and the article line.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK00401/MASTER.h"
#include "tests/documents/DocumentFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK00401::MASTER;
using vek::test::FrameTest;

namespace {

class DeliveryPrintDemoTest : public FrameTest {
 protected:
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(DeliveryPrintDemoTest, DemoDeliveryNotePrints) {
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(root.path(), &error)) << error.toStdString();
  ResetFrameState();
  dialogs::Clear();
  AUTOLOAD_SetProgramName("VEK00401");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00401";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit("00401000", 60);
  short status = 0;
  LINKAREA_Write(status);
  ASSERT_EQ(status, 0);
  form_ = std::make_unique<MASTER>();
  Frame().master = form_.get();
  form_->Form_Load();
  ASSERT_EQ(form_->focusWidget(), form_->CmdKlar) << (Shown().isEmpty() ? "" : Shown().last().text.toStdString());
  QTest::mouseClick(form_->CmdKlar, Qt::LeftButton);

  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown().last().text.startsWith(QString::fromUtf8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD med 2 sidor!")))
      << Shown().last().text.toStdString();
  const QString file = ThePrinter().LastOutputFile();
  ASSERT_FALSE(file.isEmpty());
  const QString text = test::PdfText(file);
  for (const char* word : {"401001", "401002", "401005", "Lastpall", "FURU"}) EXPECT_TRUE(text.contains(word)) << word;
}

}  // namespace
