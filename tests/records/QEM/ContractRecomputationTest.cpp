// The contract pass: price numbers, codes, currency, prices, amounts, remaining and
// called-off quantities, position and head status; its lock and failure behaviour.
#include <gtest/gtest.h>

#include "frame/BTRSUBIO.h"
#include "frame/SYS_FRTG.h"
#include "records/QEM/QEMKKTPD.h"
#include "tests/platform/BtrChannel.h"
#include "tests/records/QEM/QemFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

using Fields = std::initializer_list<std::pair<int, QString>>;

// The text with each value put at its position, in the value's own width.
QString With(QString record, Fields fields) {
  for (const auto& [pos, value] : fields) Put(record, pos, value.size(), value);
  return record;
}

// Company, kind K and contract number, 10 characters. A position's key adds its three digits to
// this.
const QString kHeadKey = "001K000123";

// Contract 000123 in the company's own currency, call-offs off, any delivery not enough.
QString Head(Fields fields = {}) {
  // The fields the pass works from: 612 says whether a partial delivery has to be measured, 717 to
  // 728 hold country, rate and currency, 928 switches call-offs on and 953 is the status. The
  // caller's fields go on last and win.
  const QString base = With(Fit(kHeadKey, kContractHeadRecordLength),
                            {{612, "J"}, {717, "SE"}, {719, " 1.0000"}, {726, "SEK"}, {928, "N"}, {953, "P"}});
  return With(base, fields);
}

// A position of 100 M3 (2 decimals), nothing delivered, unpriced.
QString Position(const QString& number, Fields fields = {}) {
  // The unit digit at 197 decides how small a rest completes the position, 199 is the ordered and
  // 395 the delivered quantity, and 436 tells which price was entered. The product starts at 14,
  // which puts its two cleaned codes at 15 and 32.
  const QString base = With(Fit(kHeadKey + number, kContractPositionRecordLength),
                            {{14, "S0200022001000000018"}, {64, "02"}, {197, "3"}, {198, "2"},
                             {199, "   100.00"}, {208, "M3"}, {214, "3"}, {215, "M3"}, {352, "S"},
                             {386, "N"}, {395, "     0.00"}, {436, "N"}});
  return With(base, fields);
}

// A call-off position of the contract position: 40 M3, nothing delivered.
QString CallOffPosition(const QString& position, const QString& callOff, const QString& number, Fields fields = {}) {
  // The key is 19 characters here against 13 for a contract position, so many fields stand six
  // positions further on: 15 becomes 21, 32 becomes 38, 64 becomes 70 and 199 becomes 205.
  const QString base = With(Fit("001A000123" + position + callOff + number, kCallOffPositionRecordLength),
                            {{20, "S0200022001000000018"}, {70, "02"}, {203, "3"}, {204, "2"},
                             {205, "    40.00"}, {214, "M3"}, {424, "S"}, {478, "N"}});
  return With(base, fields);
}

// Files writes the four files and leaves the head unpacked, Run makes one pass over the contract,
// and the Stored helpers read the result back from disk. One test can go through several
// scenarios, because Files creates every file again.
class ContractRecomputationTest : public QemTest {
 protected:
  void SetUp() override {
    QemTest::SetUp();
    // This makes SE the company's own country. A head with country SE is then in the own currency,
    // and one with EU is not; the handling of a blank rate depends on it.
    SysFrtg().currencyCountry = "SE";
  }

  // The files with the records, the head read and unpacked as the caller leaves it.
  void Files(const QString& head, const QStringList& positions, const QStringList& callOffs = {},
             const QStringList& prices = {}) {
    Create(kKthd, {head});
    Create(kKtpd, positions);
    Create(kArpd, callOffs);
    Create(kKtvp, prices);
    short result = 9;
    // The pass looks up the contract by the unpacked head, so a test may change a field there
    // after this call to make the head in memory differ from the stored one.
    BTRSUBIO_Read(kHeadKey, kHeadChannel, 0, 1, result);
    ASSERT_EQ(result, 0);
    QEM_KTHD_Unpack();
  }

  short Run() {
    short status = 9;
    // The order of the channels counts: head, positions, call-offs, prices. The pass checks that
    // each belongs to its file.
    QEMKKTPD_UpdateContract(kHeadChannel, kPositionChannel, kCallOffChannel, kPriceChannel, status);
    return status;
  }

  QString StoredHead() { return StoredWith(kKthd, kHeadKey); }
  QString StoredPosition(const QString& number) { return StoredWith(kKtpd, kHeadKey + number); }
  QString StoredCallOff(const QString& key) { return StoredWith(kArpd, "001A000123" + key); }

  // True when another program can lock the record now.
  bool Lockable(const QemFile& f, const QString& key) {
    // A client of its own, since a lock held by the program itself would not show from inside. The
    // test takes the lock for real, and closing the file gives it back.
    BtrChannel peer;
    if (peer.Open(Workstation::DataPath(f.path)) != 0) return false;
    const bool free = peer.Get(rm::kGetEqual + rm::kLockBias, ToCp1252(key)) == 0;
    peer.Close();
    return free;
  }
};

TEST_F(ContractRecomputationTest, StatusRuleOfOnePosition) {
  struct Case {
    const char* ordered;
    const char* delivered;
    const char* unit;
    const char* anyDelivery;  // head 612:1
    const char* stored;
    const char* status;
    const char* remaining;
  };
  // The rest is ordered less delivered, held against a limit that goes with the unit digit. Under
  // 3 a rest of 4 closes and 5 does not; under 4 a rest of 1 closes and 2 does not. No delivery
  // gives "N" whatever was stored, even where any delivery would complete. A negative delivery
  // makes the rest grow: 100 - (-5) = 105.
  const Case cases[] = {
      {"   100.00", "    85.00", "1", "J", "N", "P", "    15.00"},  // 15 is not below 15
      {"   100.00", "    85.00", "0", "J", "N", "K", "    15.00"},
      {"    10.00", "     1.00", "0", "J", "N", "K", "     9.00"},
      {"   100.00", "     1.00", "1", "N", "N", "K", "    99.00"},  // any delivery completes
      {"   100.00", "   120.00", "1", "J", "N", "K", "   -20.00"},
      {"    10.00", "     6.00", "3", "J", "N", "K", "     4.00"},
      {"    10.00", "     5.00", "3", "J", "N", "P", "     5.00"},
      {"    12.00", "    11.00", "4", "J", "N", "K", "     1.00"},
      {"    12.00", "    10.00", "4", "J", "N", "P", "     2.00"},
      {"    20.00", "    11.00", "2", "J", "N", "K", "     9.00"},
      {"    10.00", "    10.00", "7", "J", "N", "K", "     0.00"},  // delivered all, whatever the unit
      {"   100.00", "    99.00", "7", "J", "N", "P", "     1.00"},  // other digits complete nothing
      {"   100.00", "    99.00", " ", "J", "N", "P", "     1.00"},  // nor does a blank
      {"   100.00", "     0.00", "0", "N", "K", "N", "   100.00"},
      {"   100.00", "    -5.00", "1", "J", "P", "P", "   105.00"},  // a negative delivery keeps the status
      {"     1.00", "    -5.00", "0", "J", "N", "K", "     6.00"},  // ... unless a small rest completes it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ordered) + " " + c.delivered + " unit " + c.unit + " " + c.anyDelivery);
    Files(Head({{612, c.anyDelivery}}),
          {Position("001", {{199, c.ordered}, {197, c.unit}, {395, c.delivered}, {386, c.stored}})});
    ASSERT_EQ(Run(), 0);
    const QString p = StoredPosition("001");
    EXPECT_EQ(Cut(p, 386, 1), c.status);
    EXPECT_EQ(Cut(p, 404, 9), c.remaining);
    // With a single position the head is "K" when that position is, and otherwise "P", also for a
    // position at "N".
    EXPECT_EQ(Cut(StoredHead(), 953, 1), QString(c.status) == "K" ? "K" : "P");
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ContractRecomputationTest, HeadCountsAndStatus) {
  // No positions: count 0 and "N", a closed head stays closed.
  Files(Head(), {}, {}, {});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Cut(StoredHead(), 890, 3), "  0");
  EXPECT_EQ(Cut(StoredHead(), 953, 1), "N");
  EXPECT_EQ(QemKthd().positionCount, "  0");  // unpacked again after the update

  // The status "K" of a head is kept even without positions, where "P" went to "N".
  Files(Head({{953, "K"}}), {});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Cut(StoredHead(), 953, 1), "K");

  // Undelivered positions: "N" each, the head in progress.
  Files(Head({{953, "N"}}), {Position("001"), Position("002"), Position("003")});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Cut(StoredHead(), 890, 3) + Cut(StoredHead(), 953, 1), "  3P");
  for (const char* n : {"001", "002", "003"}) EXPECT_EQ(Cut(StoredPosition(n), 386, 1), "N");

  // All complete: the head is complete.
  Files(Head(), {Position("001", {{395, "   100.00"}}), Position("002", {{395, "   200.00"}})});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Cut(StoredHead(), 890, 3) + Cut(StoredHead(), 953, 1), "  2K");

  // A closed head closes every position, however little was delivered.
  Files(Head({{953, "K"}}), {Position("001"), Position("002", {{395, "     3.00"}})});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Cut(StoredHead(), 890, 3) + Cut(StoredHead(), 953, 1), "  2K");
  EXPECT_EQ(Cut(StoredPosition("001"), 386, 1), "K");
  EXPECT_EQ(Cut(StoredPosition("002"), 386, 1), "K");
}

TEST_F(ContractRecomputationTest, OtherContractsAreLeftAlone) {
  // The neighbours in key order on both sides, each with a code " 7" that the pass would turn into
  // "07". A pass that started too early or ran on too far would change one of them.
  const QString before = With(Fit("001K000122001", kContractPositionRecordLength), {{15, " 7"}});
  const QString after = With(Fit("001K000124001", kContractPositionRecordLength), {{15, " 7"}});
  Files(Head(), {before, Position("001"), after});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(StoredWith(kKtpd, "001K000122"), before);
  EXPECT_EQ(StoredWith(kKtpd, "001K000124"), after);
  EXPECT_EQ(Cut(StoredHead(), 890, 3), "  1");
}

TEST_F(ContractRecomputationTest, CodesAreCleaned) {
  // Position 15 is the quality code, 32 the moisture code and 64 a code that can fall back on the
  // quality code. The blanks and the zero characters stand for fields that were never filled in.
  Files(Head(), {Position("001", {{15, " 7"}, {32, QString(2, QChar(0))}, {64, "  "}}),
                 Position("002", {{15, "7 "}, {32, "A1"}, {64, "5X"}}),
                 Position("003", {{15, "05"}, {32, " 5"}, {64, "ÅÄ"}})});
  ASSERT_EQ(Run(), 0);
  // " 7" becomes "07", the two zero characters become "00", and the blank code at 64 takes the
  // quality code in its cleaned form, "07" and not " 7".
  EXPECT_EQ(Cut(StoredPosition("001"), 15, 2) + Cut(StoredPosition("001"), 32, 2) + Cut(StoredPosition("001"), 64, 2),
            "070007");
  // The letter in "A1" gives way to a 0, which leaves "01". At 64 the text "5X" is kept, because
  // it is neither blank nor above "99".
  EXPECT_EQ(Cut(StoredPosition("002"), 15, 2) + Cut(StoredPosition("002"), 32, 2) + Cut(StoredPosition("002"), 64, 2),
            "70015X");
  // "ÅÄ" sorts above "99": it takes the quality code.
  EXPECT_EQ(Cut(StoredPosition("003"), 15, 2) + Cut(StoredPosition("003"), 32, 2) + Cut(StoredPosition("003"), 64, 2),
            "050505");
}

TEST_F(ContractRecomputationTest, PricesAndAmounts) {
  // One unit of the contract currency is worth 10 of the own, so the two amounts of a priced
  // position differ by that factor.
  Files(Head({{717, "EU"}, {719, "10.0000"}, {726, "EUR"}}),
        {// Own-currency price entered, 5 % off.
         Position("001", {{199, "    10.00"}, {240, "100"}, {250, "    5"}, {436, "E"}}),
         // Currency price entered.
         Position("002", {{199, "    10.00"}, {217, "100"}, {436, "U"}}),
         // No quantity: no price, amounts only re-formatted.
         Position("003", {{199, "     0.00"}, {240, "100"}, {436, "E"}, {255, "12.5"}, {269, "125"}}),
         // Both prices zero.
         Position("004", {{217, "      0.00"}, {436, "U"}}),
         // An unknown flag leaves the amounts as they are.
         Position("005", {{240, "50"}, {436, "X"}, {255, "abc"}})});
  ASSERT_EQ(Run(), 0);
  const QString e = StoredPosition("001");
  EXPECT_EQ(Cut(e, 436, 1), "E");
  EXPECT_EQ(Cut(e, 240, 10), "    100.00");
  // 10 x 100.00 less 5 % is 950.00 in own currency, and divided by the rate 95.00 in the
  // contract's.
  EXPECT_EQ(Cut(e, 269, 14), "        950.00");
  EXPECT_EQ(Cut(e, 255, 14), "         95.00");
  // Country, rate and currency are copied from the head, 2 + 7 + 3 characters from 228 on.
  EXPECT_EQ(Cut(e, 228, 12), "EU10.0000EUR");

  const QString u = StoredPosition("002");
  EXPECT_EQ(Cut(u, 217, 10), "    100.00");
  // The other direction: 10 x 100.00 = 1000.00 in the contract currency, times the rate 10000.00
  // in the own.
  EXPECT_EQ(Cut(u, 255, 14), "       1000.00");
  EXPECT_EQ(Cut(u, 269, 14), "      10000.00");

  const QString none = StoredPosition("003");
  // A quantity of zero turns the entry into "N" although a price is stored. The amounts are not
  // computed then, but they still come out with two decimals in 14 positions.
  EXPECT_EQ(Cut(none, 436, 1), "N");
  EXPECT_EQ(Cut(none, 255, 14), "         12.50");
  EXPECT_EQ(Cut(none, 269, 14), "        125.00");

  EXPECT_EQ(Cut(StoredPosition("004"), 436, 1), "N");
  EXPECT_EQ(Cut(StoredPosition("004"), 217, 10), "      0.00");
  EXPECT_EQ(Cut(StoredPosition("005"), 436, 1), "X");
  EXPECT_EQ(Cut(StoredPosition("005"), 255, 3), "abc");
  EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
}

TEST_F(ContractRecomputationTest, BlankRateOfTheOwnCurrencyBecomesOne) {
  Files(Head({{719, "       "}}), {Position("001", {{230, "2.0000 "}})},
        {CallOffPosition("001", "001", "001", {{236, "       "}})});
  // The unpacked head now says "J" while the stored one says "N", which shows which of the two the
  // pass obeys.
  QemKthd().callOffFlag = "J";
  ASSERT_EQ(Run(), 0);  // the pass reads the head again: its own call-off switch is "N"
  EXPECT_EQ(Cut(StoredHead(), 719, 7), " 1.0000");
  EXPECT_EQ(Cut(StoredPosition("001"), 230, 7), " 1.0000");
  // With the switch off the call-off position keeps its blank rate.
  EXPECT_EQ(Cut(StoredCallOff("001001001"), 236, 7), "       ");

  // The same with the switch stored as "J": the corrected rate has to reach the call-off position
  // too, together with country and currency.
  Files(Head({{719, "       "}, {928, "J"}}), {Position("001")}, {CallOffPosition("001", "001", "001")});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Cut(StoredPosition("001"), 230, 7), " 1.0000");
  EXPECT_EQ(Cut(StoredCallOff("001001001"), 234, 12), "SE 1.0000SEK");

  // Another currency keeps its zero rate.
  Files(Head({{717, "EU"}, {719, " 0.0000"}}), {});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Cut(StoredHead(), 719, 7), " 0.0000");
}

TEST_F(ContractRecomputationTest, CallOffPositionsOfAContractWithCallOffs) {
  // Belongs to contract position 002, so its code must be cleaned while that position is handled
  // and it must not count towards 001.
  const QString otherPosition = CallOffPosition("002", "001", "001", {{21, " 7"}});
  const QString otherContract =
      With(Fit("001A000124001001001", kCallOffPositionRecordLength), {{21, " 7"}});
  // The 999 at 377 is an old called-off quantity; the pass has to replace it and not add to it.
  Files(Head({{928, "J"}, {953, "N"}}),
        {Position("001", {{240, "    100.00"}, {436, "E"}, {377, "999"}}), Position("002")},
        {CallOffPosition("001", "001", "001",
                         {{21, " 7"}, {38, "8 "}, {70, "  "}, {246, "100"}, {256, "   10"}, {478, "E"},
                          {401, "    15.00"}, {424, "Q"}, {392, "P"}}),
         CallOffPosition("001", "002", "001", {{205, "    25.50"}}), otherPosition, otherContract});
  ASSERT_EQ(Run(), 0);

  const QString a = StoredCallOff("001001001");
  // " 7" gives "07", "8 " gives "80", and the blank code at 70 takes the quality code "07", the
  // same rules as for a contract position.
  EXPECT_EQ(Cut(a, 21, 2) + Cut(a, 38, 2) + Cut(a, 70, 2), "078007");
  EXPECT_EQ(Cut(a, 234, 12), "SE 1.0000SEK");
  EXPECT_EQ(Cut(a, 424, 1), "N");
  EXPECT_EQ(Cut(a, 246, 10), "    100.00");
  EXPECT_EQ(Cut(a, 275, 14), "       3600.00");  // 40 x 100 less 10 %
  EXPECT_EQ(Cut(a, 261, 14), "       3600.00");
  // 40.00 called off less 15.00 delivered. The other call-off has no delivery, so its full 25.50
  // remains.
  EXPECT_EQ(Cut(a, 410, 9), "    25.00");
  EXPECT_EQ(Cut(a, 392, 1), "P");  // the status is the call-off pass's
  EXPECT_EQ(Cut(StoredCallOff("001002001"), 410, 9), "    25.50");

  const QString p = StoredPosition("001");
  // 40.00 + 25.50 over the two call-offs. The sum is of what was called off, so the 15.00
  // delivered does not lower it.
  EXPECT_EQ(Cut(p, 377, 9), "    65.50");
  EXPECT_EQ(Cut(p, 489, 3), "  2");
  EXPECT_EQ(Cut(p, 493, 1), "1");
  EXPECT_EQ(Cut(StoredPosition("002"), 377, 9) + Cut(StoredPosition("002"), 489, 3), "    40.00  1");
  EXPECT_EQ(StoredWith(kArpd, "001A000124"), otherContract);
  EXPECT_EQ(Cut(StoredCallOff("002001001"), 21, 2), "07");  // the second position's own call-off
}

TEST_F(ContractRecomputationTest, CallOffSwitchOtherThanJTouchesNoCallOff) {
  // A blank or odd switch is "N" wherever the head is read, the pass's own re-read included.
  for (const char* value : {"N", " ", "x"}) {
    SCOPED_TRACE(value);
    // The code " 7" gives away any write to this record, since the pass would store it as "07".
    const QString callOff = CallOffPosition("001", "001", "001", {{21, " 7"}});
    Files(Head({{928, value}}), {Position("001")}, {callOff});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(StoredCallOff("001001001"), callOff);
    // The record in the call-off file does belong to this position, yet quantity and count are 0:
    // without the switch it is not summed either.
    EXPECT_EQ(Cut(StoredPosition("001"), 377, 9) + Cut(StoredPosition("001"), 489, 3), "     0.00  0");
    EXPECT_EQ(QemKthd().callOffFlag, "N");
  }
}

TEST_F(ContractRecomputationTest, PriceNumbersAreBuiltAgain) {
  // The last digit, 7, is an old price number of this same contract. It must be gone afterwards,
  // or counts would grow with every pass.
  const QString stale = Fit("001K000123S02000220010000000187", kContractPriceRecordLength);
  const QString otherContract = Fit("001K000124S02000220010000000181", kContractPriceRecordLength);
  Files(Head(), {Position("001", {{240, "    100.00"}, {436, "E"}}),
                 Position("002", {{240, "    120.00"}, {436, "E"}}),
                 Position("003", {{240, "    100.00"}, {436, "E"}}), Position("004")},
        {}, {stale, otherContract});
  ASSERT_EQ(Run(), 0);
  QStringList numbers;
  for (const char* n : {"001", "002", "003", "004"}) numbers << Cut(StoredPosition(n), 493, 1);
  // The first and third positions share the price 100.00 and so number 1, the second gets 2, and
  // the unpriced fourth gets 0.
  EXPECT_EQ(numbers.join(""), "1210");
  QStringList prices;
  // Contract number, price number and use count. "0001231  2" is contract 000123 with number 1
  // used twice.
  for (const QString& r : Stored(kKtvp)) prices << r.mid(4, 6) + Cut(r, 31, 1) + Cut(r, 45, 3);
  EXPECT_EQ(prices, QStringList({"0001230  1", "0001231  2", "0001232  1", "0001241   "}));
}

TEST_F(ContractRecomputationTest, TenthPriceFailsThePass) {
  QStringList positions;
  // The prices run from 101.00 to 111.00, all different. The tenth is refused; the eleventh is
  // there to show that the pass stops and does not go on to the next position.
  for (int i = 1; i <= 11; ++i)
    positions << Position(QString("%1").arg(i, 3, 10, QChar('0')),
                          {{240, QString("%1").arg(QString::number(100 + i) + ".00", 10)}, {436, "E"}});
  // A finished pass would change both this count and this status, so an unchanged head means it
  // was not written.
  const QString head = Head({{953, "N"}, {890, "  7"}});
  Files(head, positions);
  EXPECT_EQ(Run(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_TRUE(Shown()[0].text.startsWith(
      QString::fromUtf8("För KONTRAKT '000123' och PRODUKT 'S0200022001000000018' finns EJ fler PRIS-nummer!")))
      << Shown()[0].text.toStdString();
  EXPECT_TRUE(Shown()[0].text.contains("KONTRAKT-position '010'"));
  // Nine positions were written, the tenth and the eleventh and the head were not.
  EXPECT_EQ(Cut(StoredPosition("009"), 493, 1), "9");
  // The list counts from 0, so index 9 is position 010. The whole record is compared, since the
  // pass must not leave half of its work in it.
  EXPECT_EQ(StoredPosition("010"), positions[9]);
  EXPECT_EQ(StoredPosition("011"), positions[10]);
  EXPECT_EQ(StoredHead(), head);
  // Nothing stays locked.
  EXPECT_TRUE(Lockable(kKthd, kHeadKey));
  EXPECT_TRUE(Lockable(kKtpd, kHeadKey + "010"));
}

TEST_F(ContractRecomputationTest, RefusedConversionWritesNothing) {
  // The foreign currency is needed here: with SE the blank rate would become 1.0000 and the
  // conversion would go through.
  const QString head = Head({{717, "EU"}, {719, "       "}});
  // The amount "7" would be computed anew if this record were written.
  const QString priced = Position("002", {{199, "    10.00"}, {240, "100"}, {436, "E"}, {269, "7"}});
  Files(head, {Position("001"), priced});
  EXPECT_EQ(Run(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen SYSOREVP för VALUTAPRIS får FELAKTIG parameter!\r\n\r\n"
                                               "FpString: 1000\r\n\r\nVkString:        "));
  EXPECT_EQ(StoredPosition("002"), priced);
  EXPECT_EQ(StoredHead(), head);
  EXPECT_EQ(Cut(StoredPosition("001"), 386, 1), "N");  // the position before it was done
  // A refusal in the middle of the pass must give back the locks on the position and on the head,
  // or other programs would be kept waiting.
  EXPECT_TRUE(Lockable(kKtpd, kHeadKey + "002"));
  EXPECT_TRUE(Lockable(kKthd, kHeadKey));

  // The other way round names the own price.
  dialogs::Clear();
  // With "U" the own price is worked out from the currency price, and the zero rate must be
  // refused in that direction too.
  Files(head, {Position("001", {{199, "    10.00"}, {217, "100"}, {436, "U"}})});
  EXPECT_EQ(Run(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Modulen SYSOREVP för EGETPRIS får FELAKTIG parameter!")));
}

TEST_F(ContractRecomputationTest, LockedPositionIsWaitedFor) {
  Files(Head(), {Position("001"), Position("002")});
  BtrChannel peer;
  ASSERT_EQ(peer.Open(Workstation::DataPath(kKtpd.path)), 0);
  // The second position is locked, so the pass has already done the first when it has to wait.
  ASSERT_EQ(peer.Get(rm::kGetEqual + rm::kLockBias, ToCp1252(kHeadKey + "002")), 0);
  int waits = 0;
  dialogs::SetHandler([&](const ShownDialog&) {
    // The first message leaves the lock in place, which proves that the pass tries again more than
    // once and neither gives up nor skips the record.
    if (++waits == 2) peer.Unlock();  // the other program lets go after the second message
    return dialogs::kClose;
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(waits, 2);
  EXPECT_TRUE(Shown()[0].text.contains(QString::fromUtf8("är LÅST av ANNAT program!")));
  EXPECT_EQ(Cut(StoredHead(), 890, 3), "  2");
}

TEST_F(ContractRecomputationTest, MissingHeadFailsBeforeAnyWrite) {
  Files(Head(), {Position("001", {{15, " 7"}})});
  // No head is stored under 000999, so the search fails at the start. The code " 7" below would be
  // "07" if positions had been handled first.
  QemKthd().contractNumber = "000999";
  EXPECT_EQ(Run(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!"));
  EXPECT_EQ(Cut(StoredPosition("001"), 15, 2), " 7");
}

TEST_F(ContractRecomputationTest, WrongChannelStopsTheProgram) {
  Files(Head(), {});
  short status = 9;
  // The last two channels are swapped. The message names the call-off register, so it is the third
  // argument that was found wrong, and the program ends instead of writing one file's records into
  // another.
  QEMKKTPD_UpdateContract(kHeadChannel, kPositionChannel, kPriceChannel, kCallOffChannel, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kanal: 16 är FEL för QEM-ARPD.BTR-registret!")));
}

}  // namespace
