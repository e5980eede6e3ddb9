// The delivery address programs driven through their controls: the pick list of registered
// addresses, the address fields and their leave rules, the copy buttons, [AvBryt], saving into
// the specification head and delivery note "00", the hand-over, and the head's lock.
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "frame/AUTOLOAD.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "programs/VEK001LA/MASTER.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAF_ADRS.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/SPARNAMN.h"
#include "shared/YAFLAKLA.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::LockPeer;
using vek::test::Workstation;
using VEK001LA::MASTER;

// These paths are set when the test program loads, before a workstation exists, so they only name
// the files. BuildData creates the files anew for each test.
const QString kHeads = Workstation::DataPath("\\QEM\\QEM-LSHD.BTR");
const QString kNotes = Workstation::DataPath("\\QEM\\QEM-FSHD.BTR");
const QString kAddresses = Workstation::DataPath("\\YAF\\YAF-ADRS.BTR");

// Makes one stored record through the program's own pack routine. The record buffer and the record
// areas are shared globals, so the buffer is blanked and unpacked before fill runs. Without that,
// a field that fill leaves alone could carry a value from the record built before. The pack
// routine writes into the same buffer, and its first length characters are returned.
template <class Fill>
QString Built(int length, void (*unpack)(), void (*pack)(), Fill fill) {
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  unpack();
  fill();
  pack();
  return RecordBuffer().left(length);
}

// The addresses argument is the 315:1 field that the program consults before it looks for
// registered addresses. It is set apart from the address file, so a test can make the two
// disagree, as for customer 000103.
QString Customer(const QString& identity, const QString& addresses) {
  return Built(kCustomerRecordLength, YAF_KUND_Unpack, YAF_KUND_Pack, [&] {
    CustomerRecord& k = YafKund();
    k.companyCode = "001";
    k.countryCode = "  ";
    k.customerGroup = "   ";
    k.customerIdentity = Fit(identity, 15);
    k.name = Fit("Bygg AB", 30);
    k.address1 = Fit("Extra ett", 25);
    k.address2 = Fit("Extra två", 25);
    k.streetAddress = Fit("Storgatan 1", 25);
    k.postalTown = Fit("903 21 UMEÅ", 25);
    k.countryName = Fit("FÖRENADE ARABEMIRAT", 20);  // longer than the field's 15
    k.languageCode = "0";
    k.status = "N";
    // This code is expected at position 461 of the head once the customer's address has been
    // copied and saved. Head starts with a blank country code, so finding SE there shows that the
    // copy took place.
    k.specCountryCode = "SE";
    k.deliveryAddresses = addresses;
  });
}

// Only the key fields are filled after the clear. The key has to match the one in Customer field
// by field.
QString Extra(const QString& identity) {
  return Built(kCustomerExtraRecordLength, YAF_XTRA_Unpack, YAF_XTRA_Pack, [&] {
    YAF_XTRA_Clear();
    CustomerExtraRecord& x = YafXtra();
    x.companyCode = "001";
    x.countryCode = "  ";
    x.customerGroup = "   ";
    x.customerIdentity = Fit(identity, 15);
  });
}

// The number is repeated in the extra line and the street, so that a check can tell which address
// was copied: number "2" gives "Hamnvägen 2".
QString Address(const QString& identity, const QString& number, const QString& name) {
  return Built(kDeliveryAddressRecordLength, YAF_ADRS_Unpack, YAF_ADRS_Pack, [&] {
    YAF_ADRS_Clear();
    DeliveryAddressRecord& a = YafAdrs();
    a.companyCode = "001";
    a.countryCode = "  ";
    a.customerGroup = "   ";
    a.customerIdentity = Fit(identity, 15);
    a.addressNumber = Fit(number, 9);
    a.name = Fit(name, 30);
    a.extraLine1 = Fit("Lager " + number, 25);
    a.street = Fit("Hamnvägen " + number, 25);
    a.postalTown = Fit("931 00 SKELLEFTEÅ", 25);
    a.country = Fit("SVERIGE", 20);
  });
}

// Split goes into severalNotes and decides what a save touches: with "N" delivery note "00" is
// written along with the head, with "J" only the head. The old name and street are there for
// [AvBryt] to bring back.
QString Head(const QString& number, const QString& customer, const QString& split) {
  return Built(kDeliverySpecHeadLength, QEM_LSHD_Unpack, QEM_LSHD_Pack, [&] {
    DeliverySpecHeadRecord& h = QemLshd();
    h.companyCode = "001";
    h.recordKind = "S";
    h.specNumber = number;
    h.contractNumber = "004500";
    h.customerCountry = "  ";
    h.customerGroup = "   ";
    h.customerIdentity = Fit(customer, 15);
    h.registrationDate = "20221001";
    h.severalNotes = split;
    h.certification = "P";
    h.deliveryName = Fit("GAMLA NAMNET", 30);
    h.deliveryLine3 = Fit("Gamla gatan 2", 25);
    h.deliveryCountryCode = "  ";
  });
}

// Note "00" of one specification. Its name differs from the one in the head, so a note that was
// not rewritten can be recognised.
QString Note(const QString& spec) {
  return Built(kDeliveryNoteHeadLength, QEM_FSHD_Unpack, QEM_FSHD_Pack, [&] {
    QEM_FSHD_Clear();
    DeliveryNoteHeadRecord& n = QemFshd();
    n.companyCode = "001";
    n.recordKind = "S";
    n.specNumber = spec;
    n.noteNumber = "00";
    n.deliveryName = Fit("NOTENS NAMN", 30);
  });
}

// Contract number 004500 is the one each Head refers to, which is how CmdSave2 finds this address.
QString Contract() {
  return Built(kContractHeadRecordLength, QEM_KTHD_Unpack, QEM_KTHD_Pack, [] {
    ContractHeadRecord& c = QemKthd();
    c.companyCode = "001";
    c.recordKind = "K";
    c.contractNumber = "004500";
    c.customerCountry = "  ";
    c.customerGroup = "   ";
    c.customerIdentity = Fit("000101", 15);
    c.deliveryName = Fit("BRON I NORRBY", 30);
    c.deliveryLine1 = Fit("Bygget", 25);
    c.deliveryGoodsAddress = Fit("Brovägen 9", 25);
    c.deliveryPostTown = Fit("911 00 NORRBY", 25);
    c.deliveryCountry = Fit("SVERIGE", 20);
  });
}

// Runs the real form inside the test process. A test calls BuildData once, then Start, and must
// call Restart before it starts the program again.
class DeliveryAddressTest : public FrameTest {
 protected:
  // The frame holds a bare pointer to the form that form_ owns, so the pointer is cleared before
  // the form is destroyed. Both happen before the base fixture takes down the workstation.
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }

  // Specifications 000030 (split "N", with note 00), 000031 (split "J"), 000032 ("N", no note
  // 00) of customer 000101 with three addresses; 000033 of 000102 without any; 000034 of
  // 000103 whose 315:1 says it has some.
  void BuildData() {
    QString company = Built(kCompanyRecordLength, SYS_FRTG_Unpack, SYS_FRTG_Pack, [] {
      SYS_FRTG_Clear();
      CompanyRecord& r = SysFrtg();
      r.companyCode = "001";
      r.companyName = Fit(QString::fromUtf8("Norrsågen AB"), 25);
      r.countryCodeSwitch = "N";
      r.groupLengthDigit = "0";
      r.identityLengthDigits = "06";
      r.yesNo370 = "J";
    });
    ws->CreateDataFile(Workstation::DataPath("\\SYS\\SYS-FRTG.BTR"), kCompanyRecordLength, 3, {company});
    // The last address belongs to another customer, so the list for 000101 has to stop at three
    // and not run on to the next key.
    ws->CreateDataFile(kAddresses, kDeliveryAddressRecordLength, kDeliveryAddressKeyLength,
                       {Address("000101", "1", "LAGRET NORR"), Address("000101", "2", "LAGRET SYD"),
                        Address("000101", "A7", "BYGGET"), Address("000102", "1", "ANNAN KUND")});
    // Head 000033 belongs to customer 000104, whose 315:1 is "0" and who has no address. Head
    // 000034 belongs to 000103, whose 315:1 is "1" though no address is registered. Head 000032 is
    // split "N" but gets no note below.
    ws->CreateDataFile(kHeads, kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength,
                       {Head("000030", "000101", "N"), Head("000031", "000101", "J"), Head("000032", "000101", "N"),
                        Head("000033", "000104", "N"), Head("000034", "000103", "J")});
    ws->CreateDataFile(Workstation::DataPath("\\YAF\\YAF-KUND.BTR"), kCustomerRecordLength, kCustomerRecordKeyLength,
                       {Customer("000101", "3"), Customer("000103", "1"), Customer("000104", "0")});
    ws->CreateDataFile(Workstation::DataPath("\\YAF\\YAF-XTRA.BTR"), kCustomerExtraRecordLength,
                       kCustomerExtraRecordKeyLength, {Extra("000101"), Extra("000103"), Extra("000104")});
    ws->CreateDataFile(kNotes, kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength, {Note("000030")});
    ws->CreateDataFile(Workstation::DataPath("\\QEM\\QEM-KTHD.BTR"), kContractHeadRecordLength,
                       kContractHeadKeyLength, {Contract()});
    ws->WriteLines("C:\\WINNOLT\\SYSTEM\\LANGUAGE.DAT", {"SVENSKA", "ENGELSKA"});
    for (const char* program : {"VEK00103", "VEK00104", "VEK00201", "VEK00202"})
      ws->InstallStandIn(QString("C:\\VEKPROG\\VEK\\") + program + ".EXE", "exit 0");
  }

  // Starts the program as its caller would, with the link area passed by file. The program name
  // picks the side of the form and also the caller that [ÅTER] must lead back to. Form_Load may
  // end the program at once, so a test checks ended before it relies on the controls.
  MASTER& Start(const QString& program, const QString& spec) {
    AUTOLOAD_SetProgramName(program);
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = program == "VEK001LA" ? "VEK00103" : "VEK00201";
    r.programToStart = program;
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "001";
    // "REST" follows the six-digit number so that the hand-over check can see that the whole
    // parameter is passed on and not just the number.
    r.parameter = Fit(spec + "REST", 60);
    r.returnCode = "U";
    r.homeProgram = "VEK00102";
    r.extraParameter = "REF 1";
    short status = 0;
    LINKAREA_Write(status);
    // The area in memory is emptied once it is written, so the form can only get its values from
    // the file.
    LinkArea() = LinkAreaRecord();
    form_ = std::make_unique<MASTER>(VEK001LA::SideOf(program));
    Frame().master = form_.get();
    form_->Form_Load();
    // Focus checks need an active window, since hasFocus is false in an inactive one. A program
    // that ended during Form_Load is left alone.
    if (ended == 0 && !form_->isActiveWindow()) {
      form_->activateWindow();
      (void)QTest::qWaitForWindowActive(form_.get(), 2000);
    }
    return *form_;
  }

  // A fresh program start in the same test: the last one's files and state let go.
  void Restart() {
    // The files are closed while the form and frame state still exist, and the frame's pointer is
    // cleared before the form goes. Ended must return to 0, because Start reads it and the tests
    // expect exactly 1 from the next run.
    BTRWRARD_CloseAll();
    Frame().master = nullptr;
    form_.reset();
    ResetFrameState();
    dialogs::Clear();
    dialogs::SetScripted(true);
    ended = 0;
  }

  // Skips the three characters of the company code and compares record kind and number, such as
  // "S000030". An empty string means that no such head is stored.
  QString StoredHead(const QString& number) const {
    for (const QByteArray& r : Dump(kHeads))
      if (r.mid(3, 7) == ("S" + number).toLatin1()) return QString::fromLatin1(r);
    return {};
  }
  // As for the head, but the compared part also takes in note number "00", giving nine characters
  // such as "S00003000".
  QString StoredNote(const QString& number) const {
    for (const QByteArray& r : Dump(kNotes))
      if (r.mid(3, 9) == ("S" + number + "00").toLatin1()) return QString::fromLatin1(r);
    return {};
  }
  static QList<QByteArray> Dump(const QString& path);

  // Gives the program to start, the 60-character parameter and the extra parameter, which ends at
  // the first slash. With fewer than four lines the list is empty, so callers that want one item
  // use value(0), which then gives an empty string instead of reading out of range.
  QStringList HandOver() const {
    const QStringList lines = ws->ReadLines("C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT");
    if (lines.size() < 4) return {};
    return {Cut(lines[0], 27, 8), Cut(lines[2], 4, 60), lines[3].mid(8).section('/', 0, 0)};
  }

  // Sets the focus itself, so it suits the first field only. Where a test follows the focus as the
  // form moves it, keyClicks is called directly.
  void Type(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClicks(field, text);
  }

  std::unique_ptr<MASTER> form_;
};

// The reason for a failed dump is not passed on. A dump that yields no records shows up as an
// empty StoredHead or StoredNote.
QList<QByteArray> DeliveryAddressTest::Dump(const QString& path) {
  QList<QByteArray> records;
  QString why;
  rm::DumpRecords(path, &records, &why);
  return records;
}

TEST_F(DeliveryAddressTest, ThePickListAndItsArrowsInBothBuilds) {
  BuildData();
  struct Case {
    const char* program;
    const char* forward;  // the arrow that steps to the next address
  };
  // The two programs use the arrows in opposite directions, so the forward arrow is looked up by
  // object name and the back arrow is whichever one remains.
  for (const Case& c : {Case{"VEK001LA", "CmdUpp"}, Case{"VEK002LA", "CmdNer"}}) {
    SCOPED_TRACE(c.program);
    MASTER& m = Start(c.program, "000030");
    ASSERT_EQ(ended, 0);
    EXPECT_EQ(m.LblIndex->text(), "3");
    ASSERT_EQ(m.CboLadr->count(), 3);
    // Items keep the full nine-character width of the address number, which is why the steps below
    // are compared trimmed.
    EXPECT_EQ(m.CboLadr->itemText(0), "1        ");
    EXPECT_EQ(m.CboLadr->itemText(2), "A7       ");
    EXPECT_TRUE(m.CmdKlar->hasFocus());
    QPushButton* forward = m.findChild<QPushButton*>(c.forward);
    QPushButton* back = forward == m.CmdUpp ? m.CmdNer : m.CmdUpp;
    QStringList seen;
    // No address is chosen at the start, so the first click lands on "1". Four clicks over three
    // addresses give 1, 2, A7, A7: the list stops at the end instead of wrapping, and one step
    // back gives 2.
    for (int i = 0; i < 4; ++i) {
      QTest::mouseClick(forward, Qt::LeftButton);
      seen << m.CboLadr->currentText().trimmed();
    }
    QTest::mouseClick(back, Qt::LeftButton);
    seen << m.CboLadr->currentText().trimmed();
    EXPECT_EQ(seen, (QStringList{"1", "2", "A7", "A7", "2"}));
    EXPECT_TRUE(m.CmdSpara->isEnabled());
    // CmdSpara copies the chosen address, here number 2, into the fields.
    QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
    EXPECT_EQ(m.TxtNamn->text(), Fit("LAGRET SYD", 30));
    EXPECT_EQ(m.TxtGata->text(), Fit(QString::fromUtf8("Hamnvägen 2"), 25));
    EXPECT_TRUE(m.CmdKlar->hasFocus());
    EXPECT_TRUE(Shown().isEmpty());
    QTest::mouseClick(m.CmdExit, Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    Restart();
  }
}

TEST_F(DeliveryAddressTest, CustomersWithoutAddressesAndAnUnknownNumber) {
  BuildData();
  // 315:1 says there are addresses but none are registered: the message, a disabled list.
  MASTER& m = Start("VEK001LA", "000034");
  ASSERT_EQ(ended, 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text,
            QString::fromUtf8("För VAL av ADRESSER finns EJ några REGISTRERADE via YAF-V02-LA programmet!"));
  EXPECT_FALSE(m.CboLadr->isEnabled());
  EXPECT_FALSE(m.CmdUpp->isEnabled());

  // An unknown number: the key message with ADRESS, the list text emptied.
  dialogs::Clear();
  QString country = "  ", group = "   ", identity = "000101";
  // Starts at a value that neither lookup is expected to return, so the 1 below must have been set
  // by the call.
  short status = 9;
  YAFLAKLA_ReadAddress(2, 0, country, group, identity, "9", status);
  // Zeroed by hand after each direct call, so that no lock is carried into the next lookup.
  Frame().focusTextLock = 0;
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.contains("ADRESS-nyckel SAKNAS")) << Shown()[0].text.toStdString();
  EXPECT_TRUE(m.CboLadr->currentText().isEmpty());

  // A lower-case number is looked up in upper case.
  dialogs::Clear();
  YAFLAKLA_ReadAddress(2, 0, country, group, identity, "a7", status);
  Frame().focusTextLock = 0;
  EXPECT_EQ(status, 0);
  EXPECT_EQ(YafAdrs().name, Fit("BYGGET", 30));
}

TEST_F(DeliveryAddressTest, ASecondFillForTheSameCustomerReadsNothing) {
  BuildData();
  MASTER& m = Start("VEK001LA", "000030");
  ASSERT_EQ(m.LblIndex->text(), "3");
  // A fourth address registered meanwhile is not seen: the list is not read again.
  QString why;
  // Written straight to the file behind the open form. Customer 000101 now has four addresses
  // stored, so a count of 3 can only come from the earlier fill.
  ASSERT_TRUE(rm::LoadRecords(kAddresses, {Address("000101", "3", "NYTT").toLatin1()}, &why));
  QString country = "  ", group = "   ", identity = "000101";
  int count = 0;
  YAFLAKLA_FillAddressList(2, country, group, identity, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(m.CboLadr->count(), 3);
  // A customer with no addresses: none, and no message when 315:1 is "0".
  Restart();
  MASTER& other = Start("VEK001LA", "000033");
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_FALSE(other.CboLadr->isEnabled());
}

// Needs no workstation, as the function works on its arguments alone.
TEST(NameFieldTest, PadNameFieldAsOneTable) {
  struct Case {
    const char* text;
    const char* country;
    const char* result;
  };
  // Blank pairs are halved in one pass, not squeezed to one: two become one, three become two,
  // four become two. With country SE or blank, each word gets a capital and the rest lower case,
  // where only a blank starts a new word, so "strandgatan" after the hyphen stays small. A single
  // letter is left as it is, and with DE the letters are untouched.
  const Case cases[] = {
      {"STORGATAN  12", "SE", "Storgatan 12"},
      {"ÖSTRA-STRANDGATAN 1 Å", "  ", "Östra-strandgatan 1 Å"},
      {"c/o anna berg", "SE", "C/o Anna Berg"},
      {"HAUPTSTRASSE  12", "DE", "HAUPTSTRASSE 12"},
      {"AB    C", "SE", "Ab  C"},
      {"a", "SE", "a"},
      {"   ", "SE", "  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QString result;
    SPARNAMN_PadNameField(QString::fromUtf8(c.text), c.country, result);
    EXPECT_EQ(result, QString::fromUtf8(c.result));
  }
}

TEST_F(DeliveryAddressTest, TypedFieldsAreNormalisedWhenLeftAndFullFieldsMoveOn) {
  BuildData();
  MASTER& m = Start("VEK001LA", "000031");
  QTest::mouseClick(m.CmdBlank, Qt::LeftButton);
  ASSERT_TRUE(m.TxtNamn->hasFocus());
  EXPECT_EQ(m.TxtNamn->text(), "");
  // The 30th character of the name moves on by itself; more cannot be typed.
  Type(m.TxtNamn, QString(29, QChar('n')));
  EXPECT_TRUE(m.TxtNamn->hasFocus());
  // Typed without setting the focus again, since this 30th character is the one that must move it.
  QTest::keyClicks(m.TxtNamn, "n");
  EXPECT_TRUE(m.TxtExt1->hasFocus());
  EXPECT_EQ(m.TxtNamn->text(), QString(30, QChar('N')));
  QTest::keyClicks(m.TxtExt1, "lager två");
  QTest::keyClick(m.TxtExt1, Qt::Key_Return);
  EXPECT_EQ(m.TxtExt1->text(), Fit(QString::fromUtf8("lager två"), 25));
  QTest::keyClicks(m.TxtExt2, "c/o anna berg");
  QTest::keyClick(m.TxtExt2, Qt::Key_Return);
  EXPECT_EQ(m.TxtExt2->text(), Fit("C/o Anna Berg", 25));
  // One letter is the edge case: the street keeps its small "a".
  QTest::keyClicks(m.TxtGata, "a");
  QTest::keyClick(m.TxtGata, Qt::Key_Return);
  EXPECT_EQ(m.TxtGata->text(), Fit("a", 25));
  QTest::keyClicks(m.TxtPost, "903 21 umeå");
  QTest::keyClick(m.TxtPost, Qt::Key_Return);
  EXPECT_EQ(m.TxtPost->text(), Fit(QString::fromUtf8("903 21 UMEÅ"), 25));
  QTest::keyClicks(m.TxtLand, "norge");
  QTest::keyClick(m.TxtLand, Qt::Key_Return);
  EXPECT_EQ(m.TxtLand->text(), Fit("NORGE", 15));
  EXPECT_TRUE(m.CmdKlar->hasFocus());
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(DeliveryAddressTest, CopiedAddressesKeepTheirLengthAndAbortPutsTheHeadBack) {
  BuildData();
  MASTER& m = Start("VEK002LA", "000031");
  // The contract's address; a full-width text put in by the program never moves the focus.
  QTest::mouseClick(m.CmdSave2, Qt::LeftButton);
  EXPECT_EQ(m.TxtNamn->text(), Fit("BRON I NORRBY", 30));
  EXPECT_TRUE(m.CmdKlar->hasFocus());
  EXPECT_TRUE(m.CmdBryt->isEnabled());
  // The customer's: a 20-character country stays whole.
  QTest::mouseClick(m.CmdKunds, Qt::LeftButton);
  // The member and the control's object name differ, so a search by name has to use CmdSave1.
  EXPECT_EQ(m.CmdKunds->objectName(), "CmdSave1");
  // Typing pads the country to 15 characters, but a copied one keeps all 20. Cut at 15, the
  // 19-character name would lose its last four letters.
  EXPECT_EQ(m.TxtLand->text(), Fit(QString::fromUtf8("FÖRENADE ARABEMIRAT"), 20));
  EXPECT_TRUE(m.CmdKlar->hasFocus());
  // Puts back the address stored in the head, not the contract's address that was copied first.
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  EXPECT_TRUE(m.TxtNamn->hasFocus());
  EXPECT_EQ(m.TxtNamn->text(), "GAMLA NAMNET");  // trimmed for keying while it has the focus
  EXPECT_EQ(m.TxtGata->text(), Fit("Gamla gatan 2", 25));
  EXPECT_TRUE(m.CmdKlar->isEnabled());
}

TEST_F(DeliveryAddressTest, NextWritesTheHeadAndNoteZeroAndHandsOn) {
  BuildData();
  struct Case {
    const char* program;
    const char* spec;
    bool note;
    const char* next;
    const char* line4;
  };
  // The first case is split "N" and must write note "00" too; the second is split "J" and must
  // leave the notes alone. Only VEK002LA passes the extra parameter on.
  for (const Case& c : {Case{"VEK001LA", "000030", true, "VEK00104", ""},
                        Case{"VEK002LA", "000031", false, "VEK00202", "REF 1"}}) {
    SCOPED_TRACE(c.program);
    // Read before the start. In the second round it already holds what the first round saved, and
    // that is what must remain unchanged.
    const QString noteBefore = StoredNote("000030");
    MASTER& m = Start(c.program, c.spec);
    QTest::mouseClick(m.CmdKunds, Qt::LeftButton);
    QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
    ASSERT_EQ(ended, 1);
    const QString head = StoredHead(c.spec);
    // The fields lie end to end: 89 plus 30 gives 119, and 119 plus 25 gives 144. The country at
    // 219 keeps its full 20 characters in the file as well.
    EXPECT_EQ(Cut(head, 89, 30), Fit("Bygg AB", 30));
    EXPECT_EQ(Cut(head, 119, 25), Fit("Extra ett", 25));
    EXPECT_EQ(Cut(head, 144, 25), Fit(QString::fromUtf8("Extra två"), 25));
    EXPECT_EQ(Cut(head, 219, 20), Fit(QString::fromUtf8("FÖRENADE ARABEMIRAT"), 20));
    // The signature from the link area and today's date are stamped on the head; the note gets the
    // same pair at 495 and 499.
    EXPECT_EQ(Cut(head, 751, 4), "AB  ");
    EXPECT_EQ(Cut(head, 755, 8), Frame().dateDigits);
    EXPECT_EQ(Cut(head, 461, 2), "SE");
    const QString note = StoredNote("000030");
    if (c.note) {
      EXPECT_EQ(Cut(note, 22, 30), Fit("Bygg AB", 30));
      EXPECT_EQ(Cut(note, 152, 20), Fit(QString::fromUtf8("FÖRENADE ARABEMIRAT"), 20));
      EXPECT_EQ(Cut(note, 495, 4) + Cut(note, 499, 8), "AB  " + Frame().dateDigits);
    } else {
      EXPECT_EQ(note, noteBefore);
    }
    EXPECT_EQ(HandOver(), (QStringList{c.next, Fit(QString(c.spec) + "REST", 60), c.line4}));
    Restart();
  }
}

TEST_F(DeliveryAddressTest, AMissingNoteZeroLeavesOnlyReturn) {
  BuildData();
  MASTER& m = Start("VEK001LA", "000032");
  QTest::mouseClick(m.CmdKunds, Qt::LeftButton);
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(ended, 0);
  // The head is written before the note is looked up, so the new name is stored even though the
  // program stays open with a message.
  EXPECT_EQ(Cut(StoredHead("000032"), 89, 30), Fit("Bygg AB", 30));
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown().last().text.contains("DATA-nyckel SAKNAS")) << Shown().last().text.toStdString();
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_TRUE(m.CmdExit->hasFocus());
  // With the head saved and the note not found, the only way on is CmdExit.
  for (QPushButton* b : {m.CmdKlar, m.CmdBlank, m.CmdKunds, m.CmdBryt}) EXPECT_FALSE(b->isEnabled());
}

TEST_F(DeliveryAddressTest, ReturnWritesNothingAndTheHeadIsHeldWhileOpen) {
  BuildData();
  const QString before = StoredHead("000031");
  MASTER& m = Start("VEK001LA", "000031");
  {
    // Another process tries the same head by its key: company, kind "S" and number. It gets 84
    // while the form is open and 0 after the exit below. The block lets this peer go before the
    // form carries on.
    LockPeer peer(kHeads, "001S000031");
    EXPECT_EQ(peer.LockStatus(), 84);
  }
  // The fields are emptied first, so a return that saved them would show as a changed head.
  QTest::mouseClick(m.CmdBlank, Qt::LeftButton);
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(StoredHead("000031"), before);
  EXPECT_EQ(HandOver().value(0), "VEK00103");
  LockPeer after(kHeads, "001S000031");
  EXPECT_EQ(after.LockStatus(), 0);
}

TEST_F(DeliveryAddressTest, AMissingHeadGoesBack) {
  BuildData();
  // No head 000099 exists, so the program ends inside Form_Load without a click and names the
  // caller that Start set for VEK002LA.
  Start("VEK002LA", "000099");
  EXPECT_EQ(ended, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.contains("SAKNAS")) << Shown()[0].text.toStdString();
  EXPECT_EQ(HandOver().value(0), "VEK00201");
}

}  // namespace
