// Saving a contract invoice with [Nästa] (the head, the contract link, number series, the
// marks on the specification, contract and call-off heads, index entry) and deleting one with
// [TaBort] (everything below it, the invoiced flags of the contract positions taken back).
#include "tests/programs/VEK00701/ContractFixture.h"

#include "frame/BTRSUBIO.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00701::MASTER;

namespace {

// Today as the fixed clock has it, and the call-off's 45 credit days on.
const QString kToday = "20221019";
// 12 days are left in October after the 19th, November has 30, and 3 more lead to 3 December: 45
// in all.
const QString kDue = "20221203";
// The customer invoice index entry of invoice 000050 as its head names the customer.
const QString kIndexKey = "001001  " + Fit("000101", 15) + "F000050";

class ContractSaveTest : public ContractFixture {
 protected:
  // The answer is captured by value because the handler is called long after this method has
  // returned.
  void AnswerQuestions(int answer) {
    dialogs::SetHandler([answer](const ShownDialog& d) { return d.kind == DialogKind::Question ? answer : -1; });
  }
  // Invoice 000050 of the specification, taken up at start.
  void ExistingInvoice(std::vector<std::pair<int, QString>> changes = {}) {
    // J at 445 together with number and date from 447 makes the program open invoice 000050 by
    // itself, so these tests reach state 2 without typing a number. It changes the string spec and
    // therefore has to be called before Start. The date is the one ContractInvoiceHead puts at 46.
    Put(spec, 445, 1, "J");
    Put(spec, 447, 14, "00005020221001");
    records["\\QEM\\QEM-FTHD.BTR"] << ContractInvoiceHead("000050", changes);
  }
  MASTER& NewInvoice() {
    AnswerQuestions(dialogs::kYes);
    // Only the first six characters name the specification. The words behind them are there to
    // show that the parameter is handed on to the next program as it was received.
    MASTER& m = Start("000200 as received");
    QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
    EXPECT_EQ(m.InvoiceState(), 1);
    return m;
  }
};

TEST_F(ContractSaveTest, NextSavesANewInvoiceWithEverythingPointingAtItAndGoesOn) {
  MASTER& m = NewInvoice();
  // Clears what was shown during the start, so that the next check sees only dialogs of the save.
  dialogs::Clear();
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join("|").toStdString();  // terms code as the customer's
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00702"));
  // The next program gets the invoice number as its parameter and the received parameter as the
  // extra one, both filled to 60 characters.
  const LinkAreaRecord r = HandedOver();
  EXPECT_EQ(r.programToStart.trimmed(), "VEK00702");
  EXPECT_EQ(r.parameter, Fit("000124", 60));
  EXPECT_EQ(r.extraParameter, Fit("000200 as received", 60));

  const QString h = Stored("\\QEM\\QEM-FTHD.BTR", "001F000124");
  ASSERT_FALSE(h.isEmpty());
  // Specification 000200, contract 000300 and call-off 001 stand next to each other and are read
  // in one cut.
  EXPECT_EQ(Cut(h, 11, 15), "000200000300001");
  EXPECT_EQ(Cut(h, 46, 8), kToday);
  EXPECT_EQ(Cut(h, 857, 8), kDue);
  // 10 m3 at the call-off's 1000.00 are 10,000.00, and divided by the rate 10.5000 of DE that is
  // 952.38. The contract's price of 1200.00 would have given 1142.86.
  EXPECT_EQ(Cut(h, 889, 14), "        952.38");
  EXPECT_EQ(Cut(h, 988, 4), "AB  ");

  // The link's key is contract number followed by invoice number, so the invoices of a contract
  // lie together. Behind it come the call-off, the user's signature at 22 and the date at 26.
  const QString link = Stored("\\QEM\\QEM-FTKP.BTR", "001K000300000124");
  ASSERT_FALSE(link.isEmpty()) << StoredRecords(Path("\\QEM\\QEM-FTKP.BTR")).join("|").toStdString();
  EXPECT_EQ(Cut(link, 17, 17), "001  AB  " + kToday);
  EXPECT_EQ(Cut(Stored("\\YAF\\YAF-NMMR.BTR", "001F000124"), 31, 2), "3N");
  const QString specHead = Stored("\\QEM\\QEM-LSHD.BTR", "001S000200");
  EXPECT_EQ(Cut(specHead, 445, 1), "J");
  EXPECT_EQ(Cut(specHead, 447, 14), "000124" + kToday);
  const QString contractHead = Stored("\\QEM\\QEM-KTHD.BTR", "001K000300");
  // The contract head keeps number and date apart, at 971 and 945. The specification and call-off
  // heads hold them side by side, which is why those are checked with one cut of 14 characters.
  EXPECT_EQ(Cut(contractHead, 971, 6), "000124");
  EXPECT_EQ(Cut(contractHead, 945, 8), kToday);
  EXPECT_EQ(Cut(contractHead, 879, 1), "0");
  const QString callOffHead = Stored("\\QEM\\QEM-ARHD.BTR", "001A000300001");
  EXPECT_EQ(Cut(callOffHead, 689, 14), "000124" + kToday);
  EXPECT_EQ(Cut(callOffHead, 743, 1), "0");
  const QStringList index = StoredRecords(Path("\\QEM\\QEM-FTKI.BTR"));
  ASSERT_EQ(index.size(), 1);
  EXPECT_EQ(Cut(index[0], 1, kCustomerInvoiceIndexKeyLength).right(7), "F000124");
}

TEST_F(ContractSaveTest, AContractWithoutCallOffsLeavesTheCallOffHeadAlone) {
  // Replaces position 928 alone: left takes 1 to 927, and mid counts from 0 and so goes on at 929.
  // The record keeps its length.
  contract = contract.left(927) + "N" + contract.mid(928);
  MASTER& m = NewInvoice();
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-KTHD.BTR", "001K000300"), 971, 6), "000124");
  // Compares the whole record, so a stamp at any position would be noticed.
  EXPECT_EQ(Stored("\\QEM\\QEM-ARHD.BTR", "001A000300001"), callOff);
}

TEST_F(ContractSaveTest, AnExistingInvoiceIsUpdatedItsLinkLeftAndTheHeadsStampedAgain) {
  // The sum starts at 0.00, so the 952.38 below can only come from this save. Terms code 10 equals
  // the customer's and raises no question.
  ExistingInvoice({{561, "10"}, {889, "          0.00"}});
  // The signature XY and the old date mark this link. If the save wrote it again, AB and today's
  // date would stand there.
  records["\\QEM\\QEM-FTKP.BTR"] << RecordText(kInvoiceLinkRecordLength,
                                               {{1, "001K000300000050"}, {17, "001"}, {22, "XY  20221001"}});
  // An old date with the same invoice number shows that the contract head is stamped on every
  // save, not only on the first one for an invoice.
  Put(contract, 945, 8, "20221001");
  Put(contract, 971, 6, "000050");
  AnswerQuestions(dialogs::kYes);
  MASTER& m = Start();
  ASSERT_EQ(m.InvoiceState(), 2);
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  const QString h = Stored("\\QEM\\QEM-FTHD.BTR", "001F000050");
  EXPECT_EQ(Cut(h, 46, 8), "20221001");
  EXPECT_EQ(Cut(h, 889, 14), "        952.38");
  EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-FTKP.BTR")).size(), 1);
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-FTKP.BTR", "001K000300000050"), 22, 12), "XY  20221001");
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-LSHD.BTR", "001S000200"), 447, 14), "000050" + kToday);
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-KTHD.BTR", "001K000300"), 945, 8), kToday);
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-ARHD.BTR", "001A000300001"), 689, 14), "000050" + kToday);
}

// The invoice's terms code against the customer's "10": a question only above "00".
TEST_F(ContractSaveTest, AChangedTermsCodeIsOfferedToTheCustomer) {
  struct Case {
    QString code;
    int answer;
    bool asked;
    QString stored;
  };
  // Code 30 is above 00 and differs from 10, so the question comes and the answer decides what the
  // customer keeps. Code 00 is not above itself, and two blanks sort below the digit 0, so neither
  // is offered even though the handler would say Yes.
  const Case cases[] = {{"30", dialogs::kYes, true, "30"},
                        {"30", dialogs::kNo, true, "10"},
                        {"00", dialogs::kYes, false, "10"},
                        {"  ", dialogs::kYes, false, "10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.toStdString() + " " + std::to_string(c.answer));
    TearDown();
    records.clear();
    SetUp();
    ExistingInvoice({{561, c.code}});
    AnswerQuestions(c.answer);
    MASTER& m = Start();
    ASSERT_EQ(m.InvoiceState(), 2);
    dialogs::Clear();
    AnswerQuestions(c.answer);
    // The count is compared with its value just before the click, so the check does not depend on
    // whether ended starts from zero in each case.
    const int before = ended;
    QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
    EXPECT_EQ(ended, before + 1);
    EXPECT_EQ(Texts().contains(U("Kundens BETALNINGS-kod '10' är ÄNDRAD via BETALNINGS-villkoret!\r\n\r\n"
                                 "Skall NYA angivna BETALNINGS-koden '") +
                               c.code + "' sparas?"),
              c.asked)
        << Texts().join("|").toStdString();
    EXPECT_EQ(Cut(Stored("\\YAF\\YAF-KUND.BTR", kContractCustomerKey), 394, 2), c.stored);
  }
}

TEST_F(ContractSaveTest, ACustomerThatCannotTakeTheTermsCodeFailsTheSave) {
  ExistingInvoice({{561, "30"}});
  AnswerQuestions(dialogs::kYes);
  MASTER& m = Start();
  ASSERT_EQ(m.InvoiceState(), 2);
  // The customer is gone since the start.
  short deleted = 1;
  // The record is deleted through the program's own channel while the form is open, after the
  // start has read it. The status begins at 1, so the assertion holds only if the call itself
  // reports 0.
  BTRSUBIO_Delete(kContractCustomerKey, VEK00701::kCustomerChannel, 0, deleted);
  ASSERT_EQ(deleted, 0);
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  // A failed save neither ends the program nor starts VEK00702; the user is left on the form with
  // the exit button.
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(QFileInfo::exists(ws->Host(kProgramFolder + "VEK00702.EXE") + ".ran"));
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
  // What was written before stays.
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-KTHD.BTR", "001K000300"), 971, 6), "000050");
}

// An invoice with everything below it: a position of the call-off and one of the contract,
// their contract and call-off positions flagged invoiced, a spec-sum line, an article line
// of identity "ABCDE" with its index entry, two certification records (and one of another
// invoice), link, free text, number series, note and index entry.
class ContractDeleteTest : public ContractSaveTest {
 protected:
  // Has to run before Start, since it changes the strings and the map only. ExistingInvoice comes
  // first and adds the head that the other records hang on.
  void InvoiceToDelete() {
    ExistingInvoice();
    const QString kept = RecordText(kContractPositionRecordLength, {{1, "001K000300002"}, {351, "J"}});
    // The records at index 0 are the fixture's own positions. Position 002 is appended behind the
    // first one, and the test of a missing contract position relies on that when it removes the
    // last record.
    Put(records["\\QEM\\QEM-KTPD.BTR"][0], 351, 1, "J");
    records["\\QEM\\QEM-KTPD.BTR"] << kept;
    Put(records["\\QEM\\QEM-ARPD.BTR"][0], 422, 1, "J");
    // The letter at 32 decides which flags are taken back. The A position belongs to a call-off,
    // so both its contract position 001 and its call-off position lose the J; the K position has
    // only contract position 002.
    records["\\QEM\\QEM-FTPD.BTR"] << RecordText(kInvoicePositionRecordLength,
                                                 {{1, "001F0000500001000101M100001    "},
                                                  {32, "A"},
                                                  {39, "001"},
                                                  {45, "001"}})
                                   << RecordText(kInvoicePositionRecordLength,
                                                 {{1, "001F0000500001000102M100002    "}, {32, "K"}, {39, "002"}});
    records["\\QEM\\QEM-FTSP.BTR"] << RecordText(kInvoiceSpecSumRecordLength, {{1, "001F000050N"}});
    // The line names its article by list at 19, article at 24 and identity at 44. The 5 at 188 is
    // the quantity that goes back to stock on deletion.
    records["\\QEM\\QEM-FTAP.BTR"] << RecordText(kInvoiceArticleLineLength, {{1, "001F00005001001   "},
                                                                            {19, "LIST "},
                                                                            {24, Fit("SPIK", 20)},
                                                                            {44, "ABCDE"},
                                                                            {188, "        5"}});
    // The index key is the article's key and identity followed by the line's key without the
    // company, so it can be built from the line alone. If the two did not match here, the entry
    // would not be found when the line is deleted.
    records["\\QEM\\QEM-FTAI.BTR"] << RecordText(kInvoiceArticleIndexLength,
                                                 {{1, "001LIST " + Fit("SPIK", 20) + "ABCDEF00005001001   "}});
    // The stock stands at 317 of the article and at 181 of the identity. The different amounts,
    // 100 and 40, show that each is raised on its own.
    records["\\DUQ\\DUQ-ATKL.BTR"] << RecordText(kArticleRecordLength, {{1, "001LIST " + Fit("SPIK", 20)},
                                                                        {59, "5"},
                                                                        {202, "0"},
                                                                        {317, "       100"}});
    records["\\DUQ\\DUQ-AVID.BTR"] << RecordText(kArticleIdentityRecordLength,
                                                 {{1, "001LIST " + Fit("SPIK", 20) + "ABCDE"}, {181, "        40"}});
    // The date comes before the invoice number in this key, so the records of several invoices of
    // one day lie next to each other. The third record shares all but the number with the first
    // two and must survive.
    for (const char* key : {"001F20221001F000050A", "001F20221001F000050B", "001F20221001F000051A"})
      records["\\QEM\\QEM-FTCF.BTR"] << RecordText(100, {{1, key}});
    records["\\QEM\\QEM-FTKP.BTR"] << RecordText(kInvoiceLinkRecordLength, {{1, "001K000300000050"}});
    records["\\QEM\\QEM-FKFT.BTR"] << RecordText(kInvoiceFreeTextRecordLength, {{1, "001F000050"}});
    records["\\YAF\\YAF-NMMR.BTR"] << RecordText(kNumberSeriesRecordLength, {{1, "001F000050"}});
    records["\\QEM\\QEM-NOTE.BTR"] << RecordText(100, {{1, "001F000050"}});
    // This key is not the customer's own: behind company 001 it has the 001 that the invoice head
    // holds at 26, where the customer record has blanks.
    records["\\QEM\\QEM-FTKI.BTR"] << RecordText(kCustomerInvoiceIndexRecordLength, {{1, kIndexKey}});
    Put(contract, 971, 6, "000050");
  }
  // Expects InvoiceToDelete or ExistingInvoice to have been called. The dialogs of the start are
  // cleared before the click, so Texts() holds only those of the deletion, and the handler is set
  // again so that its question gets a Yes.
  MASTER& StartAndDelete() {
    AnswerQuestions(dialogs::kYes);
    MASTER& m = Start();
    EXPECT_EQ(m.InvoiceState(), 2);
    dialogs::Clear();
    AnswerQuestions(dialogs::kYes);
    QTest::mouseClick(m.CmdBort, Qt::LeftButton);
    return m;
  }
};

TEST_F(ContractDeleteTest, TaBortDeletesTheInvoiceWithEverythingBelowItAndTakesBackItsMarks) {
  InvoiceToDelete();
  const QString contractBefore = contract;
  const QString callOffBefore = callOff;
  MASTER& m = StartAndDelete();
  EXPECT_TRUE(Texts().contains("Skall DATA-posten '000050' tas BORT från FAKTURAN-registret?"));
  EXPECT_TRUE(Texts().contains(U("Angivet FAKTURA-nummer '000050' är BORTTAGET med ALLA positioner!")))
      << Texts().join("|").toStdString();
  for (const char* tail : {"\\QEM\\QEM-FTHD.BTR", "\\QEM\\QEM-FTPD.BTR", "\\QEM\\QEM-FTSP.BTR", "\\QEM\\QEM-FTAP.BTR",
                           "\\QEM\\QEM-FTAI.BTR", "\\QEM\\QEM-FTKP.BTR", "\\QEM\\QEM-FKFT.BTR", "\\YAF\\YAF-NMMR.BTR",
                           "\\QEM\\QEM-NOTE.BTR", "\\QEM\\QEM-FTKI.BTR"})
    EXPECT_TRUE(StoredRecords(Path(tail)).isEmpty()) << tail;
  // Only the other invoice's certification record stays.
  const QStringList certification = StoredRecords(Path("\\QEM\\QEM-FTCF.BTR"));
  ASSERT_EQ(certification.size(), 1);
  EXPECT_TRUE(certification[0].startsWith("001F20221001F000051"));
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-KTPD.BTR", "001K000300001"), 351, 1), "N");
  // Position 002 was reached through the K position, without a call-off.
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-KTPD.BTR", "001K000300002"), 351, 1), "N");
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-ARPD.BTR", "001A000300001001001"), 422, 1), "N");
  // Deleting the line gives its 5 back: 100 becomes 105 for the article, and 40 becomes 45 for the
  // identity.
  EXPECT_EQ(Cut(Stored("\\DUQ\\DUQ-ATKL.BTR", "001LIST"), 317, 10), "       105");
  EXPECT_EQ(Cut(Stored("\\DUQ\\DUQ-AVID.BTR", "001LIST"), 181, 10), "        45");
  const QString specHead = Stored("\\QEM\\QEM-LSHD.BTR", "001S000200");
  EXPECT_EQ(Cut(specHead, 445, 1), "N");
  // The number and the date are blanked together with the J, so that the specification can be
  // invoiced again.
  EXPECT_EQ(Cut(specHead, 447, 14), QString(14, QChar(' ')));
  // The heads keep naming the deleted invoice; the counter stays.
  EXPECT_EQ(Stored("\\QEM\\QEM-KTHD.BTR", "001K000300"), contractBefore);
  EXPECT_EQ(Stored("\\QEM\\QEM-ARHD.BTR", "001A000300001"), callOffBefore);
  // The number 000050 was not taken from the counter, and deleting does not turn the counter back
  // either.
  EXPECT_EQ(Cut(Stored("\\SYS\\SYS-FRTG.BTR", "001"), 253, 6), "000123");
  EXPECT_EQ(m.InvoiceState(), 0);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
}

TEST_F(ContractDeleteTest, AMissingContractPositionStillLetsItsInvoicePositionGo) {
  InvoiceToDelete();
  // Takes away contract position 002, which the K position refers to.
  records["\\QEM\\QEM-KTPD.BTR"].removeLast();
  StartAndDelete();
  // The missing record is reported by its key, but it holds nothing that would have to be given
  // back except a flag, so the deletion goes on. A missing article is treated differently and
  // stops it.
  EXPECT_TRUE(Texts().join("|").contains("001K000300002")) << Texts().join("|").toStdString();
  EXPECT_TRUE(StoredRecords(Path("\\QEM\\QEM-FTPD.BTR")).isEmpty());
  EXPECT_TRUE(Texts().contains(U("Angivet FAKTURA-nummer '000050' är BORTTAGET med ALLA positioner!")));
}

TEST_F(ContractDeleteTest, AnInvoiceWithNothingBelowItIsStillDeleted) {
  ExistingInvoice();
  // Only the head and the link exist. Positions, sums, article lines, free text, number series,
  // note and index entry are absent, and finding none of them does not count as a failed step.
  records["\\QEM\\QEM-FTKP.BTR"] << RecordText(kInvoiceLinkRecordLength, {{1, "001K000300000050"}});
  StartAndDelete();
  EXPECT_TRUE(Texts().contains(U("Angivet FAKTURA-nummer '000050' är BORTTAGET med ALLA positioner!")));
  EXPECT_TRUE(StoredRecords(Path("\\QEM\\QEM-FTHD.BTR")).isEmpty());
  EXPECT_TRUE(StoredRecords(Path("\\QEM\\QEM-FTKP.BTR")).isEmpty());
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-LSHD.BTR", "001S000200"), 445, 1), "N");
}

// Mended: the deletion went on after a failed step and reported success by the last step
// alone. Now it stops before the head: nothing that names the invoice goes, no success.
TEST_F(ContractDeleteTest, AFailedStepBelowTheHeadStopsTheDeletion) {
  InvoiceToDelete();
  // The article is gone: the line's stock cannot be given back.
  records["\\DUQ\\DUQ-ATKL.BTR"].clear();
  // The handler says Yes to the deletion here too, so it is the missing article that stops it and
  // not the user.
  MASTER& m = StartAndDelete();
  EXPECT_FALSE(Texts().contains(U("Angivet FAKTURA-nummer '000050' är BORTTAGET med ALLA positioner!")));
  EXPECT_FALSE(Stored("\\QEM\\QEM-FTHD.BTR", "001F000050").isEmpty());
  EXPECT_FALSE(Stored("\\QEM\\QEM-FTKP.BTR", "001K000300000050").isEmpty());
  EXPECT_FALSE(Stored("\\QEM\\QEM-FTKI.BTR", kIndexKey).isEmpty());
  // The article line stays because its 5 pieces could not be returned to stock. The certification
  // records come later in the deletion and are all three still there.
  EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-FTAP.BTR")).size(), 1);
  EXPECT_EQ(StoredRecords(Path("\\QEM\\QEM-FTCF.BTR")).size(), 3);
  // The specification still counts as invoiced, which fits the head that was kept.
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-LSHD.BTR", "001S000200"), 445, 1), "J");
  short status = 0;
  // Called directly because the button shows no status. The article is still missing, so the same
  // step fails again, and the 1 can only come from this call since the variable starts at 0.
  m.VEK00701_DeleteInvoice(status);
  EXPECT_EQ(status, 1);
  // The user may try again.
  EXPECT_TRUE(m.CmdBort->isEnabled());
}

}  // namespace
