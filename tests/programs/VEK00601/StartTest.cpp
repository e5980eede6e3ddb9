// The customer invoice registration's start driven headless: the files it opens, the hand-over
// from the invoice selection, the number entry it waits in and [ÅTER] back to the selection.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "programs/VEK00601/MASTER.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTKI.h"
#include "records/QEM/QEM_FTKP.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_NOTE.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_POHD.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_BTVK.h"
#include "records/YAF/YAF_FKHD.h"
#include "records/YAF/YAF_GRPP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_NMMR.h"
#include "records/YAF/YAF_PRIS.h"
#include "records/YAF/YAF_XTRA.h"
#include "records/ZIL/ZIL_SFSH.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::VEK00601::MASTER;
using vek::test::FrameTest;
using vek::test::Workstation;

namespace {

const QString kProgramFolder = "C:\\VEKPROG\\VEK\\";

QString U(const char* text) { return QString::fromUtf8(text); }

struct DataFile {
  const char* tail;
  int recordLength;
  int keyLength;
};

// Every file the program opens, in its order.
const DataFile kFiles[] = {
    {"\\SYS\\SYS-FRTG.BTR", kCompanyRecordLength, 3},
    {"\\MOF\\MOF-DATA.BTR", kShippingCodeRecordLength, kShippingCodeKeyLength},
    {"\\QEM\\QEM-LSHD.BTR", kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength},
    {"\\YAF\\YAF-KUND.BTR", kCustomerRecordLength, kCustomerRecordKeyLength},
    {"\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength},
    {"\\WUT\\WUT-POHD.BTR", kProductionOrderHeadRecordLength, kProductionOrderHeadKeyLength},
    {"\\QEM\\QEM-FTHD.BTR", kInvoiceHeadRecordLength, kInvoiceHeadKeyLength},
    {"\\QEM\\QEM-FTKP.BTR", kInvoiceLinkRecordLength, kInvoiceLinkKeyLength},
    {"\\QEM\\QEM-FTPD.BTR", kInvoicePositionRecordLength, kInvoicePositionKeyLength},
    {"\\QEM\\QEM-FTSP.BTR", kInvoiceSpecSumRecordLength, kInvoiceSpecSumKeyLength},
    {"\\QEM\\QEM-FTAP.BTR", kInvoiceArticleLineLength, kInvoiceArticleLineKeyLength},
    {"\\QEM\\QEM-FTAI.BTR", kInvoiceArticleIndexLength, kInvoiceArticleIndexKeyLength},
    {"\\YAF\\YAF-BTVK.BTR", kPaymentTermsRecordLength, kPaymentTermsKeyLength},
    {"\\QEM\\QEM-LSPD.BTR", kSpecPositionRecordLength, kSpecPositionKeyLength},
    {"\\QEM\\QEM-LSAP.BTR", kDeliverySpecArticleLength, kDeliverySpecArticleKeyLength},
    {"\\QEM\\QEM-KIPN.BTR", kCustomerPackageRecordLength, kCustomerPackageKeyLength},
    {"\\QEM\\QEM-LSSP.BTR", kSpecSumRecordLength, kSpecSumKeyLength},
    {"\\WUT\\WUT-PRIS.BTR", kWoodPriceRecordLength, kWoodPriceKeyLength},
    {"\\WUT\\WUT-PSML.BTR", kPackageRecordLength, kPackageKeyLength},
    {"\\WUT\\WUT-PSFL.BTR", kPackageRecordLength, kPackageKeyLength},
    {"\\WUT\\WUT-PSHL.BTR", kPackageRecordLength, kPackageKeyLength},
    {"\\DUQ\\DUQ-ATKL.BTR", kArticleRecordLength, kArticleRecordKeyLength},
    {"\\DUQ\\DUQ-AVID.BTR", kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength},
    {"\\QEM\\QEM-FKFT.BTR", kInvoiceFreeTextRecordLength, kInvoiceFreeTextKeyLength},
    {"\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength},
    {"\\YAF\\YAF-FKHD.BTR", kLedgerInvoiceHeadRecordLength, kLedgerInvoiceHeadKeyLength},
    {"\\YAF\\YAF-NMMR.BTR", kNumberSeriesRecordLength, kNumberSeriesKeyLength},
    {"\\YAF\\YAF-GRPP.BTR", kCustomerGroupRecordLength, kCustomerGroupKeyLength},
    {"\\QEM\\QEM-NOTE.BTR", 100, kNoteKeyLength},
    {"\\ZIL\\ZIL-SFSH.BTR", kSellerContactRecordLength, kSellerContactKeyLength},
    {"\\WUT\\WUT-LFID.BTR", kLengthTableRecordLength, kLengthTableKeyLength},
    {"\\QEM\\QEM-LSPI.BTR", kSpecIndexRecordLength, kSpecIndexKeyLength},
    {"\\YAF\\YAF-PRIS.BTR", kCustomerPriceRecordLength, kCustomerPriceKeyLength},
    {"\\QEM\\QEM-FTKI.BTR", kCustomerInvoiceIndexRecordLength, kCustomerInvoiceIndexKeyLength},
};

bool WaitFor(const std::function<bool()>& done, int milliseconds = 15000) {
  const QDeadlineTimer deadline(milliseconds);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  return true;
}

QString Company() {
  QString r(kCompanyRecordLength, QChar(' '));
  Put(r, 1, 3, "001");
  Put(r, 4, 25, U("Norrsågen AB"));
  Put(r, 253, 6, "000123");
  Put(r, 370, 1, "J");
  Put(r, 371, 1, "J");
  return r;
}

QString InvoiceHead(const QString& number, const QString& spec, const QString& posted = "N") {
  QString r(kInvoiceHeadRecordLength, QChar(' '));
  Put(r, 1, 10, "001F" + number);
  Put(r, 11, 6, spec);
  Put(r, 46, 8, "20221001");
  Put(r, 956, 1, posted);
  return r;
}

class InvoiceStartTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    for (const DataFile& f : kFiles) {
      const QString path = Workstation::DataPath(f.tail);
      ws->CreateDataFile(path, f.recordLength, f.keyLength,
                         path.endsWith("SYS-FRTG.BTR") ? QStringList{Company()} : QStringList{});
    }
    const QString standIn = kProgramFolder + "VEK00600.EXE";
    ws->WriteBytes(standIn, "#!/bin/sh\ntouch \"$0.ran\"\n");
    QFile::setPermissions(ws->Host(standIn), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }

  bool SelectionRan() const {
    return WaitFor([&] { return QFileInfo::exists(ws->Host(kProgramFolder + "VEK00600.EXE") + ".ran"); });
  }

  // Started by the invoice selection with the specification in the parameter.
  MASTER& Start(const QString& parameter = "000100") {
    AUTOLOAD_SetProgramName("VEK00601");
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK00600";
    r.programToStart = "VEK00601";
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
    form_ = std::make_unique<MASTER>();
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }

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

  std::unique_ptr<MASTER> form_;
};

TEST_F(InvoiceStartTest, OpensItsFilesReadsTheHandOverAndWaitsForAnInvoiceNumber) {
  MASTER& m = Start("000100 rest of the parameter");
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(m.RubText->text(), U(" Registrera KundFaktura!"));
  EXPECT_EQ(m.LblFnamn->text().trimmed(), U("NORRSÅGEN AB"));
  EXPECT_EQ(m.SpecificationNumber(), "000100");
  EXPECT_EQ(m.LblLsnmr->text(), "000100");
  EXPECT_EQ(m.LblVisas->text(), "000123");
  EXPECT_TRUE(m.TxtNmmr->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  EXPECT_EQ(StatusText(), U("Tryck [ENTER] för TILLDELNING av FAKTURA-nummer!"));
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_TRUE(m.CmdNmr[0]->isEnabled());
  // Nothing to save, abandon or delete before a number is accepted; no FAS yet.
  for (QWidget* w : {static_cast<QWidget*>(m.CmdKlar), static_cast<QWidget*>(m.CmdBryt),
                     static_cast<QWidget*>(m.CmdBort), static_cast<QWidget*>(m.CmdDot),
                     static_cast<QWidget*>(m.TxtEdfas), static_cast<QWidget*>(m.TxtFblpp)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(InvoiceStartTest, ReturnGoesBackToTheSelectionWithABlankParameter) {
  MASTER& m = Start();
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(SelectionRan());
  const LinkAreaRecord r = HandedOver();
  EXPECT_EQ(r.programToStart.trimmed(), "VEK00600");
  EXPECT_EQ(r.systemCode, "VEK");
  EXPECT_EQ(r.parameter.trimmed(), "");
  EXPECT_EQ(r.extraParameter.trimmed(), "");
}

TEST_F(InvoiceStartTest, AFileThatCannotBeOpenedEndsTheStartBackInTheSelection) {
  // The last of the files, so every open before it has run.
  QFile::remove(ws->Host(Workstation::DataPath("\\QEM\\QEM-FTKI.BTR")));
  MASTER& m = Start();
  EXPECT_FALSE(Shown().isEmpty());
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(SelectionRan());
  EXPECT_EQ(HandedOver().programToStart.trimmed(), "VEK00600");
  EXPECT_FALSE(m.TxtNmmr->isEnabled());
}

TEST_F(InvoiceStartTest, PickListHoldsTheSpecificationsUnpostedInvoicesHighestFirst) {
  const QString heads = Workstation::DataPath("\\QEM\\QEM-FTHD.BTR");
  QFile::remove(ws->Host(heads));
  ws->CreateDataFile(heads, kInvoiceHeadRecordLength, kInvoiceHeadKeyLength,
                     {InvoiceHead("000090", "000100"), InvoiceHead("000091", "000100", "J"),
                      InvoiceHead("000092", "000101"), InvoiceHead("000093", "000100")});
  MASTER& m = Start();
  ASSERT_EQ(m.CboNmmr->count(), 2);
  EXPECT_EQ(m.CboNmmr->itemText(0), "000093 20221001");
  EXPECT_EQ(m.CboNmmr->itemText(1), "000090 20221001");
  EXPECT_EQ(m.LblIndex->text(), "2");
  EXPECT_EQ(m.ListCount(), 2);
  EXPECT_TRUE(m.CboNmmr->isEnabled());
}

TEST_F(InvoiceStartTest, AnEmptyEntryTakesTheNextNumberOfTheCounter) {
  dialogs::PushAnswer(dialogs::kYes);
  MASTER& m = Start();
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  EXPECT_EQ(m.TxtNmmr->text(), "000124");
  EXPECT_EQ(m.InvoiceState(), 1);
  EXPECT_EQ(m.LblVisas->text(), "000124");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  EXPECT_EQ(m.TxtEdfas->text(), "  0.00");
  EXPECT_TRUE(m.CmdBryt->isEnabled());

  // [AvBryt]: back to the entry; the number stays used.
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  EXPECT_EQ(m.InvoiceState(), 0);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  EXPECT_TRUE(m.TxtNmmr->isEnabled());
  EXPECT_EQ(m.LblVisas->text(), "000124");
  EXPECT_FALSE(m.CmdKlar->isEnabled());
}

TEST_F(InvoiceStartTest, NoToTheProposedNumberGoesBackToTheEntryWithTheCounterUnchanged) {
  dialogs::PushAnswer(dialogs::kNo);
  MASTER& m = Start();
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  EXPECT_EQ(m.InvoiceState(), 0);
  EXPECT_EQ(m.LblVisas->text(), "000123");
  EXPECT_TRUE(m.TxtNmmr->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_TRUE(m.CmdExit->isEnabled());
}

}  // namespace
