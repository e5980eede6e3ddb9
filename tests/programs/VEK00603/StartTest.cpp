// The invoice article program started from its hand-over file with every data file in place:
// the company check, the article buttons, the invoice head shown with its packages, and the
// two ways out with what they hand over, in both builds.
#include <QComboBox>
#include <QFile>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "programs/VEK00603/MASTER.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/DUQ/DUQ_GRPP.h"
#include "records/DUQ/DUQ_KNPP.h"
#include "records/DUQ/DUQ_PRIS.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::VEK00603::MASTER;
using vek::VEK00603::NamesOf;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::StoredRecords;
using vek::test::Workstation;

// Decodes the literal as UTF-8, so Swedish letters in names and messages compare correctly with
// what the form shows.
QString U(const char* text) { return QString::fromUtf8(text); }
QString D(const char* tail) { return Workstation::DataPath(tail); }

// The defaults describe a start that succeeds. A refused case overrides one field and keeps the
// rest, so only that field can explain the refusal.
struct CompanySetup {
  QString identityLength = "06";  // 248:2
  QString articleLength = "20";   // 304:2
  bool buttons = true;
  QString freightCode = "FRAKT";
  QString headKey = "001F000456";   // the invoice head on file
  QString specKey = "001S000777";   // its specification head
  QString customer = "000101";
};

// Each test calls Files to lay out the data files, then Start to write the hand-over file and load
// the form, then looks at the form or at HandedOver. Files must come first, because Form_Load
// already reads the data.
class StartTest : public FrameTest {
 protected:
  // Frame() holds only a raw pointer to the form, so it is cleared before the form is destroyed,
  // and the form goes before the base fixture is taken down.
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }

  void Files(const CompanySetup& s) {
    // The number in each RecordText pair is a field's position, counted from 1: "001" at 1 fills
    // three places, so the name starts at 4.
    ws->CreateDataFile(D("\\SYS\\SYS-FRTG.BTR"), kCompanyRecordLength, 3,
                       {RecordText(kCompanyRecordLength, {{1, "001"},
                                                          {4, U("Norrsågen AB")},
                                                          {217, "J"},
                                                          {247, "0"},
                                                          {248, s.identityLength},
                                                          {303, "5"},
                                                          {304, s.articleLength},
                                                          {372, "SE"},
                                                          {416, "N"}})});
    ws->CreateDataFile(D("\\MOF\\MOF-DATA.BTR"), kShippingCodeRecordLength, kShippingCodeKeyLength,
                       {RecordText(kShippingCodeRecordLength, {{1, "VKSE"}, {12, "SEK"}, {37, "S"}})});
    // The records must agree with each other. Invoice 000456 names specification 000777 at 11 and
    // customer 000101 at 31, and these lead to the specification head and the customer below.
    // Changing one of them in the setup breaks that link.
    ws->CreateDataFile(D("\\QEM\\QEM-FTHD.BTR"), kInvoiceHeadRecordLength, kInvoiceHeadKeyLength,
                       {RecordText(kInvoiceHeadRecordLength, {{1, s.headKey},
                                                              {11, "000777"},
                                                              {26, "  "},
                                                              {31, Fit("000101", 15)},
                                                              {46, "20221019"},
                                                              {613, "1"},
                                                              {614, "25.00"},
                                                              {619, "SE"},
                                                              {621, " 1.0000"}})});
    ws->CreateDataFile(D("\\QEM\\QEM-LSHD.BTR"), kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength,
                       {RecordText(kDeliverySpecHeadLength, {{1, s.specKey}})});
    // The invoice head always names customer 000101, so a setup with 000102 stores a customer that
    // the invoice does not refer to.
    ws->CreateDataFile(D("\\YAF\\YAF-KUND.BTR"), kCustomerRecordLength, kCustomerRecordKeyLength,
                       {RecordText(kCustomerRecordLength, {{1, "001"}, {9, Fit(s.customer, 15)}, {24, U("Trä AB")}})});
    // The extra record has three four-character freight prices side by side at 254, 258 and 262:
    // zero, 0120 and blank. Only the middle one should give a usable price button.
    ws->CreateDataFile(D("\\YAF\\YAF-XTRA.BTR"), kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength,
                       {RecordText(kCustomerExtraRecordLength, {{1, "001"}, {9, Fit("000101", 15)}, {254, "0000"},
                                                                 {258, "0120"}, {262, "    "}})});
    // A file created without a record list exists but is empty, so there are no stored sums for
    // this invoice.
    ws->CreateDataFile(D("\\QEM\\QEM-FTSP.BTR"), kInvoiceSpecSumRecordLength, kInvoiceSpecSumKeyLength);
    QStringList positions;
    // The two positions differ only in the package number. The first key reads 001, F, 000456,
    // 000777, 010, 1F, 100001 and four blanks, so it carries both the invoice and the
    // specification number.
    for (const char* package : {"100001", "100002"})
      positions << RecordText(kInvoicePositionRecordLength, {{1, "001F000456000777010" + QString("1F") + package + "    "},
                                                              {49, "F"},
                                                              {62, "HYV  "},
                                                              {150, "001"}});
    ws->CreateDataFile(D("\\QEM\\QEM-FTPD.BTR"), kInvoicePositionRecordLength, kInvoicePositionKeyLength, positions);
    ws->CreateDataFile(D("\\QEM\\QEM-FTAP.BTR"), kInvoiceArticleLineLength, kInvoiceArticleLineKeyLength);
    ws->CreateDataFile(D("\\WUT\\WUT-LFID.BTR"), kLengthTableRecordLength, kLengthTableKeyLength,
                       {RecordText(kLengthTableRecordLength, {{1, "0010"}})});
    ws->CreateDataFile(D("\\WUT\\WUT-UFKD.BTR"), kExecutionCodeRecordLength, kExecutionCodeKeyLength,
                       {RecordText(kExecutionCodeRecordLength, {{1, "001FHYV  "}})});
    // Without buttons the file is still created, only with no records, so the start is refused for
    // missing buttons and not for a missing file.
    ws->CreateDataFile(D("\\DUQ\\DUQ-KNPP.BTR"), kArticleButtonRecordLength, kArticleButtonKeyLength,
                       s.buttons ? QStringList{RecordText(kArticleButtonRecordLength,
                                                          {{1, "001"}, {4, "AVG  "}, {9, Fit("AVGIFT", 20)},
                                                           {56, "AVG  "}, {61, Fit(s.freightCode, 20)},
                                                           {92, "20221019"}})}
                                 : QStringList{});
    ws->CreateDataFile(D("\\DUQ\\DUQ-GRPP.BTR"), kArticleGroupRecordLength, kArticleGroupKeyLength);
    ws->CreateDataFile(D("\\DUQ\\DUQ-ATKL.BTR"), kArticleRecordLength, kArticleRecordKeyLength);
    ws->CreateDataFile(D("\\DUQ\\DUQ-PRIS.BTR"), kArticlePriceRecordLength, kArticlePriceKeyLength);
    ws->CreateDataFile(D("\\DUQ\\DUQ-AVID.BTR"), kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength);
    ws->CreateDataFile(D("\\QEM\\QEM-FTAI.BTR"), kInvoiceArticleIndexLength, kInvoiceArticleIndexKeyLength);
    QStringList packages;
    packages << RecordText(kPackageRecordLength, {{1, "001100001    "}, {38, " 50.0"}, {43, "100.0"}, {375, "  500.00"}})
             << RecordText(kPackageRecordLength, {{1, "001100002    "}, {38, " 50.0"}, {43, "100.0"}, {375, "  250.00"}});
    // The packages are put in the second of the three package files only. The other two exist but
    // are empty, so a package can be found only in WUT-PSFL.
    ws->CreateDataFile(D("\\WUT\\WUT-PSML.BTR"), kPackageRecordLength, kPackageKeyLength);
    ws->CreateDataFile(D("\\WUT\\WUT-PSFL.BTR"), kPackageRecordLength, kPackageKeyLength, packages);
    ws->CreateDataFile(D("\\WUT\\WUT-PSHL.BTR"), kPackageRecordLength, kPackageKeyLength);
  }

  // Started from VEK00602 with its hand-over file.
  MASTER& Start(const QString& name, const QString& parameter = "000456XYZ") {
    // The hand-over is written through the same LinkArea() that the form reads into later. The
    // default parameter has a tail after the invoice number, so a test can see that only 000456 is
    // used and passed on.
    AUTOLOAD_SetProgramName(name);
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK00602";
    r.programToStart = name;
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
    // Blanks the area in memory after writing, so whatever the form knows about the start must
    // have come from the file.
    LinkArea() = LinkAreaRecord();
    // This replaces any form from an earlier call, so a reference returned by Start is valid only
    // until the next Start or until form_ is reset.
    form_ = std::make_unique<MASTER>(NamesOf(name));
    Frame().master = form_.get();
    // Loading is called directly and runs to its end here. A refused start has therefore already
    // written its own hand-over when Start returns, and the form object still exists.
    form_->Form_Load();
    return *form_;
  }

  // Reads the hand-over file back into the shared LinkArea() and returns a copy, which later
  // starts do not change.
  LinkAreaRecord HandedOver() {
    short status = 0;
    LINKAREA_Read(status);
    return LinkArea();
  }

  // Owns the form; Frame().master only points to it.
  std::unique_ptr<MASTER> form_;
};

TEST_F(StartTest, InvoiceShown) {
  Files({});
  MASTER& f = Start("VEK00603");
  EXPECT_EQ(f.LblFtnmr->text(), "000456");
  EXPECT_EQ(f.LblDatum->text(), "2022-10-19");
  EXPECT_EQ(f.LblKnamn->text().trimmed(), U("Trä AB"));
  EXPECT_EQ(f.LblAntal->text(), "2");
  // Both packages found in the finished store (their volume comes from their pieces, none here).
  EXPECT_EQ(f.LblVolym[0]->text().trimmed(), "0.0");
  EXPECT_EQ(f.LblVolym[1]->text().trimmed(), "0.0");
  EXPECT_EQ(f.PositionNumber, "001");
  // Goods value, the rest of the net, the net: all zero without sums or lines.
  EXPECT_EQ(f.LblBlpp[0]->text(), "          0.00");
  // The middle amount is compared without its blanks, while the other two must match with their
  // leading blanks as well.
  EXPECT_EQ(f.LblBlpp[1]->text().trimmed(), "0.00");
  EXPECT_EQ(f.LblBlpp[2]->text(), "          0.00");
  // The position field only shows the position: a type button or the list gives it.
  EXPECT_FALSE(f.TxtNmmr->isEnabled());
  EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck AVGIFT eller EXTRA eller FRAKT-knappen!"));
  EXPECT_TRUE(f.CmdFval->isEnabled() && f.CmdAval->isEnabled() && f.CmdProg->isEnabled() && f.CmdExit->isEnabled());
  EXPECT_FALSE(f.CmdEval->isEnabled());
  // Traced with the stored prices: 0000 and the blank price leave their buttons disabled, and 0120
  // enables the second one and becomes its text.
  f.VEK00603_ShowFreightPriceButtons();
  EXPECT_FALSE(f.Cmd1pris->isEnabled());
  EXPECT_TRUE(f.Cmd2pris->isEnabled());
  EXPECT_EQ(f.Cmd2pris->text(), "0120");
  EXPECT_FALSE(f.Cmd3pris->isEnabled());
}

TEST_F(StartTest, RefusedStartsGoBack) {
  struct Case {
    const char* what;
    CompanySetup setup;
    QString message;
  };
  // The last three cases store a record under a neighbouring key, such as 001F000457, while the
  // start still asks for 000456. The file is there, but the lookup finds nothing.
  const QList<Case> cases = {
      {"no article code length", {.articleLength = "00"},
       U("Angivet FÖRETAG har EJ tillåten BEHÖRIGHET för VEK00603-programmet!")},
      {"no identity length", {.identityLength = "00"},
       U("Angivet FÖRETAG har EJ tillåten BEHÖRIGHET för VEK00603-programmet!")},
      {"no buttons", {.buttons = false}, U("Inga ARTIKLAR är REGISTRERADE för KNAPP-valen!")},
      {"no invoice head", {.headKey = "001F000457"}, U("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!")},
      {"no specification head", {.specKey = "001S000778"}, U("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!")},
      {"no customer", {.customer = "000102"}, U("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Files(c.setup);
    Start("VEK00603");
    bool seen = false;
    // Only the beginning of the text is compared, and other dialogs may appear besides the
    // expected one.
    for (const auto& d : Shown()) seen = seen || d.text.startsWith(c.message);
    EXPECT_TRUE(seen);
    const LinkAreaRecord r = HandedOver();
    EXPECT_EQ(r.programToStart, "VEK00602");
    EXPECT_EQ(r.returnToProgram, "VEK00000");
    // The calls below name FrameTest directly and so bypass this class's own TearDown; the form
    // must be released by hand first. The final SetUp leaves a working fixture for the normal
    // teardown after the test.
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
    FrameTest::SetUp();
  }
}

// The head held by another program: the start waits, [AvBryt] writes nothing and goes back.
TEST_F(StartTest, HeadLockedByAnotherProgram) {
  Files({});
  const QString before = StoredRecords(D("\\QEM\\QEM-FTHD.BTR")).value(0);
  // The peer keeps its lock on the head until the test ends, so it covers the whole start.
  vek::test::LockPeer peer(D("\\QEM\\QEM-FTHD.BTR"), "001F000456");
  ASSERT_EQ(peer.LockStatus(), 0);
  int locked = 0;
  // The handler must be in place before Start, since the lock message appears during Form_Load.
  // Other dialogs are simply closed.
  dialogs::SetHandler([&](const ShownDialog& d) {
    if (d.text.startsWith(U("Nyckel '001F000456' är LÅST av ANNAT program!"))) {
      ++locked;
      return dialogs::kAbort;
    }
    return dialogs::kClose;
  });
  Start("VEK00603");
  // Exactly one lock message means that the abort answer ended the waiting instead of leading to
  // another try.
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(StoredRecords(D("\\QEM\\QEM-FTHD.BTR")).value(0), before);
  EXPECT_EQ(HandedOver().programToStart, "VEK00602");
}

TEST_F(StartTest, WaysOutInBothBuilds) {
  struct Case {
    QString name, print, returnTo, back;
  };
  // Start always names VEK00602 as the calling program, yet the second build must go back to
  // VEK00702. The targets therefore follow from the build's own name, not from the caller
  // received.
  for (const Case& c : QList<Case>{{"VEK00603", "VEK00604", "VEK00600", "VEK00602"},
                                   {"VEK00703", "VEK00704", "VEK00700", "VEK00702"}}) {
    SCOPED_TRACE(c.name.toStdString());
    Files({});
    MASTER& f = Start(c.name);
    EXPECT_TRUE(f.windowTitle().startsWith(c.name));
    f.CmdProg_Click();
    LinkAreaRecord r = HandedOver();
    EXPECT_EQ(r.programToStart, c.print);
    // Going on to print replaces the received return program VEK00000 with the build's own,
    // whereas the exit below passes VEK00000 on unchanged.
    EXPECT_EQ(r.returnToProgram, c.returnTo);
    EXPECT_EQ(r.parameter.trimmed(), "000456");
    // The start never supplied this number; it is the specification number stored in the invoice
    // head.
    EXPECT_EQ(r.extraParameter, "000777");
    // The first form has already handed over, so the other way out needs a new start on the same
    // data files. The reference f must not be used after this.
    MASTER& g = Start(c.name);
    g.CmdExit_Click();
    r = HandedOver();
    EXPECT_EQ(r.programToStart, c.back);
    EXPECT_EQ(r.returnToProgram, "VEK00000");
    EXPECT_EQ(r.parameter.trimmed(), "000456");
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
    FrameTest::SetUp();
  }
}

}  // namespace
