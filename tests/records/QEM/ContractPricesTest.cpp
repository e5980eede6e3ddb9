// Price numbers of a contract's positions: shared by equal prices, counted, refused for a
// tenth price of one product, and deleted per contract.
#include <gtest/gtest.h>

#include "records/QEM/QEMSKTVP.h"
#include "tests/records/QEM/QemFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// Fills the unpacked contract position, has a price number assigned and compares the number and
// the stored price records with what is expected. Records are kept per contract and product, and
// each holds a number, a price with its unit and a count of the positions that use it. The tests
// build on the order of their calls, because a number depends on the prices assigned before it.
// The deletion takes its contract from the unpacked head instead of the position.
class ContractPricesTest : public QemTest {
 protected:
  void SetUp() override {
    QemTest::SetUp();
    Create(kKtvp);
  }

  // Assigns a number to a position of contract 000123 with the product, price and unit.
  QString Assign(const QString& position, const QString& price, const QString& unit = "M3",
                 const QString& product = "S02000220010000000AA", short expectedStatus = 0) {
    // Clearing first keeps fields of the previous call out of this position.
    QEM_KTPD_Clear();
    ContractPositionRecord& p = QemKtpd();
    p.companyCode = "001";
    p.recordKind = "K";
    p.contractNumber = "000123";
    p.positionNumber = position;
    // The 20 characters are cut as in the key: "S02000220010000000AA" gives S, 02, 00022, 00100,
    // 00000 and AA.
    p.speciesCode = product.mid(0, 1);
    p.qualityCode = product.mid(1, 2);
    p.nominalThickness = product.mid(3, 5);
    p.nominalWidth = product.mid(8, 5);
    p.executionCode = product.mid(13, 5);
    p.moistureCode = product.mid(18, 2);
    p.priceUnitCode = unit == "M3" ? "3" : "1";
    p.priceUnit = unit;
    p.ownUnitPrice = price;
    QString number = "?";
    short status = 9;
    QEMSKTVP_AssignPriceNumber(kPriceChannel, number, status);
    EXPECT_EQ(status, expectedStatus) << position.toStdString();
    // The number is handed back and also left in the unpacked position; the two must agree, on a
    // refusal too.
    EXPECT_EQ(QemKtpd().priceNumber, number);
    return number;
  }

  // Number, use count and price of each stored record, in key order.
  QStringList Prices() {
    QStringList out;
    // "1/  2/    100.00" reads as number 1, used by two positions, at 100.00.
    for (const QString& r : Stored(kKtvp)) out << Cut(r, 31, 1) + "/" + Cut(r, 45, 3) + "/" + Cut(r, 35, 10);
    return out;
  }
};

TEST_F(ContractPricesTest, EqualPricesShareANumber) {
  EXPECT_EQ(Assign("001", "    100.00"), "1");
  EXPECT_EQ(Assign("002", "    120.00"), "2");
  EXPECT_EQ(Assign("003", "    100.00"), "1");
  EXPECT_EQ(Prices(), QStringList({"1/  2/    100.00", "2/  1/    120.00"}));
  // The same price in another unit, and another product, are prices of their own.
  EXPECT_EQ(Assign("004", "    100.00", "LM"), "3");
  // Numbering starts again for each product, so the other width gets 1 although this contract
  // already has three numbers.
  EXPECT_EQ(Assign("005", "    100.00", "M3", "S02000250010000000AA"), "1");

  const QString first = Stored(kKtvp)[0];
  // Contract key in 1 to 10, product in 11 to 30 and the number at 31.
  EXPECT_EQ(first.left(31), "001K000123S02000220010000000AA1");
  EXPECT_EQ(Cut(first, 32, 3), "3M3");
  EXPECT_EQ(Cut(first, 48, 11), QString(11, ' '));
  EXPECT_EQ(Cut(first, 59, 12), "ANNA20221019");
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ContractPricesTest, UnpricedPositionsShareZero) {
  // Unpriced positions take 0 and use up none of the numbers from 1, so the first real price still
  // gets 1.
  EXPECT_EQ(Assign("001", "      0.00"), "0");
  EXPECT_EQ(Assign("002", "      0.00"), "0");
  EXPECT_EQ(Assign("003", "     50.00"), "1");
  EXPECT_EQ(Prices(), QStringList({"0/  2/      0.00", "1/  1/     50.00"}));
}

TEST_F(ContractPricesTest, PriceTextsAreComparedAsWritten) {
  EXPECT_EQ(Assign("001", "    100.00"), "1");
  // The amount is the same but aligned to the left, and the comparison is by text, so it becomes a
  // price of its own.
  EXPECT_EQ(Assign("002", "100.00    "), "2");
}

TEST_F(ContractPricesTest, ZeroNumberTakenByAnotherUnitAsksForACorrection) {
  EXPECT_EQ(Assign("001", "      0.00", "M3"), "0");
  // A blank price counts as no price and asks for number 0 as well. That number is held with unit
  // M3, so the LM position gets 0 and status 0 with a message, and the use count stays at 1.
  EXPECT_EQ(Assign("002", "          ", "LM"), "0");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8(
                                 "För KONTRAKT-position '002' finns PRIS-nummer '0' tilldelat!\r\n\r\n"
                                 "Positionens PRIS-kod '1' och PRIS-enhet 'LM' tilldelade!\r\n\r\n"
                                 "Tidigare PRIS-kod '3' och PRIS-enhet 'M3' sparad!\r\n\r\n"
                                 "Gör RÄTTNING av KONTRAKT-positionen!"));
  // The record of the first stays as it was.
  EXPECT_EQ(Prices(), QStringList({"0/  1/      0.00"}));
}

TEST_F(ContractPricesTest, TenthPriceOfAProductFailsOpenly) {
  for (int i = 1; i <= 9; ++i)
    EXPECT_EQ(Assign(QString("%1").arg(i, 3, 10, QChar('0')), QString("%1").arg(QString::number(100 + i) + ".00", 10)), QString::number(i));
  // 101.00 to 109.00 have taken 1 to 9. The tenth price comes back as "0" with status 1, and no
  // record is added for it.
  EXPECT_EQ(Assign("010", "    200.00", "M3", "S02000220010000000AA", 1), "0");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(Shown()[0].text,
            QString::fromUtf8("För KONTRAKT '000123' och PRODUKT 'S02000220010000000AA' finns EJ fler PRIS-nummer!\r\n\r\n"
                              "KONTRAKT-position '010' har ett TIONDE olika PRIS, högst 9 tillåts!\r\n\r\n"
                              "Gör RÄTTNING av KONTRAKT-positionen!"));
  EXPECT_EQ(Stored(kKtvp).size(), 9);
  // A price already numbered is still found.
  EXPECT_EQ(Assign("011", "    105.00"), "5");
}

TEST_F(ContractPricesTest, DeletionKeepsOtherContracts) {
  QStringList others;
  // The contract numbers just below and above, and the same number in another company: a deletion
  // that compared too little of the key would take one of them.
  for (const char* key : {"001K000122S02000220010000000AA1", "001K000124S02000220010000000AA1",
                          "002K000123S02000220010000000AA1"})
    others << Fit(key, kContractPriceRecordLength);
  Create(kKtvp, others);
  Assign("001", "    100.00");
  Assign("002", "    120.00", "M3", "T02000220010000000AA");
  ASSERT_EQ(Stored(kKtvp).size(), 5);
  // The deletion reads company and contract from the unpacked head, which Assign does not fill.
  QemKthd().companyCode = "001";
  QemKthd().contractNumber = "000123";
  short status = 9;
  QEMSKTVP_DeleteContractPrices(kPriceChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Stored(kKtvp), others);
  // Nothing left to delete is no failure.
  QEMSKTVP_DeleteContractPrices(kPriceChannel, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ContractPricesTest, WrongChannelStopsTheProgram) {
  QString number;
  short status = 9;
  // This is the channel of the contract positions, not of the prices.
  QEMSKTVP_AssignPriceNumber(kPositionChannel, number, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ended, 1);
}

}  // namespace
