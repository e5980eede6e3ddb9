// The quantity and price step driven headless through its named controls: what the start
// reads, recomputes and holds, a failed start going back to the packaging step without the
// position, and the entry of quantity, price, discount and total with their defaults, limits
// and refusals.
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "tests/programs/VEK00209/QuantityPriceFixture.h"
#include "tests/support/Tap.h"

using namespace vek;
using namespace vek::test;

namespace {

// Entry fields are padded with blanks to a fixed width, so a value as typed can be compared only
// once the blanks are gone.
QString Stripped(const QString& text) { return QString(text).remove(QChar(' ')); }

using QuantityPriceStartTest = QuantityPriceTest;
using QuantityPriceEntryTest = QuantityPriceTest;

TEST_F(QuantityPriceStartTest, ShowsThePositionRecomputesAndHoldsIt) {
  for (const char* code : {"J", "N"}) {
    SCOPED_TRACE(code);
    dialogs::Clear();
    StepData s;
    s.callOffCode = code;
    VEK00209::MASTER& m = StartWith(s);
    ASSERT_EQ(ended, 0) << Texts().join('|').toStdString();
    EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    EXPECT_EQ(m.LblKtnmr->text(), "004500");
    EXPECT_EQ(m.LblKpnmr->text(), "003");
    // Without call-offs the number is three blanks, not an empty text. The next check compares two
    // conditions, so it demands the grey colour with code N and also forbids it with J.
    EXPECT_EQ(m.LblArnmr->text(), QString(code) == "J" ? "001" : "   ");
    EXPECT_EQ(Back(m.LblArnmr) == 0xD3D3D3, QString(code) == "N");
    EXPECT_EQ(m.LblAvrop->text(), code);
    EXPECT_EQ(Back(m.LblAvrop), QString(code) == "J" ? 0x008000u : 0x0000C0u);
    EXPECT_EQ(m.LblKnamn->text().trimmed(), "Bygg AB");
    EXPECT_EQ(m.LblPnmmr->text(), "2");
    EXPECT_EQ(m.LblKurs->text(), " 2.0000");
    EXPECT_EQ(m.LblEkod->text(), "EUR");
    EXPECT_EQ(m.LblUfnmn->text().trimmed(), U8("SÅGAT"));
    EXPECT_EQ(m.LblPtype->text(), "2");
    EXPECT_EQ(m.LblTjock[1]->text(), " 22.0");
    EXPECT_EQ(m.LblBredd[1]->text(), " 95  ");
    // The thickness and width are shown twice: at index 1 as measures, 22.0 and 95, and at index 2
    // as five digits with leading zeros, the form that the dimension records are built from in the
    // failed start test.
    EXPECT_EQ(m.LblTjock[2]->text(), "00022");
    EXPECT_EQ(m.LblBredd[2]->text(), "00095");
    EXPECT_EQ(m.LblEhkod->text(), "M3");
    EXPECT_EQ(m.LblDmkod->text(), "1");
    // 19 October 2022 is the year's 292nd day.
    EXPECT_EQ(m.CallOffPosition(), "292");
    EXPECT_TRUE(m.TxtEhat->hasFocus());
    // Entry state 1 is the quantity. The tests below meet state 2 while the price is asked and
    // state 4 while the total is asked.
    EXPECT_EQ(m.EntryState(), 1);
    EXPECT_EQ(Back(m.TxtEhat), 0x00FFFFu);
    // Neither [OK] nor [ÅTER] is offered while the quantity is being asked. [.] is, because the
    // default decimals code is 1.
    EXPECT_FALSE(m.CmdKlar->isEnabled());
    EXPECT_FALSE(m.CmdExit->isEnabled());
    EXPECT_TRUE(m.CmdDot->isEnabled());
    // Both recomputations wrote their heads back.
    EXPECT_EQ(Cut(StoredRecords(QemPath("QEM-KTHD.BTR")).value(0), 890, 3), "  1");
    EXPECT_EQ(Cut(StoredRecords(QemPath("QEM-ARHD.BTR")).value(0), 657, 3), QString(code) == "J" ? "  0" : "   ");
    {
      // A second user of the file asks for the same position and must be refused, which shows that
      // the window holds the record. The inner block ends that peer before the window is closed.
      LockPeer other(QemPath("QEM-KTPD.BTR"), kPositionKey);
      EXPECT_NE(other.LockStatus(), 0);
    }
    Close();
  }
}

TEST_F(QuantityPriceStartTest, AFailedStartDeletesThePositionAndGoesBackToStepFour) {
  // Each row spoils one thing in otherwise good data: either through change, which edits the step
  // data, or through callOff, the number passed in the start parameter.
  struct Row {
    const char* what;
    std::function<void(StepData&)> change;
    QString callOff;
    const char* message;
  };
  const Row rows[] = {
      {"no call-off head", [](StepData&) {}, "002", "Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!"},
      {"no associated customer",
       [](StepData& s) {
         // Kind R makes the start look for an associated customer as well, and that customer is
         // then left out of the data.
         s.kind = "R";
         s.associated = false;
       },
       "001", "Tillhörande KUND-identitet 'SE100000202"},
      {"no dimension", [](StepData& s) { s.dimensions = {DimensionText("00022", "00120")}; }, "001",
       "Angiven DIMENSIONEN-nyckel SAKNAS"},
      {"no position", [](StepData& s) { s.withPosition = false; }, "001",
       "Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    ended = 0;
    StepData s;
    // The change must come before Step, which lays out the records from this data. Start is called
    // separately so that the row can choose the call-off number in the parameter.
    row.change(s);
    callOffCode_ = s.callOffCode;
    Step(s);
    Start("004500" + row.callOff + "003", kStepProduct, "M3ST0");
    // Asserted because the next line reads the first message, which would not exist if the start
    // had succeeded.
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Shown()[0].text.startsWith(U8(row.message))) << Shown()[0].text.toStdString();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(StoredPosition().isEmpty());
    EXPECT_EQ(WrittenProgram(), "VEK00208");
    // The parameter goes back as it came in, even with call-off 002, which has no head. The
    // product line and the units with the decimals code are handed back unchanged too.
    EXPECT_EQ(WrittenParameter(), Fit("004500" + row.callOff + "003", 60));
    EXPECT_EQ(WrittenLine4Text(), kStepProduct);
    EXPECT_EQ(WrittenFreeText(), "M3ST0");
    EXPECT_EQ(Column64(), "J");
    Close();
  }
}

TEST_F(QuantityPriceEntryTest, QuantityByTheDecimalsCode) {
  struct Row {
    QString decimals;
    QString pad;
    bool dot;  // [.] offered
    QString shown;
  };
  const Row rows[] = {
      {"1", "7.1", true, "      7.1"},
      {"1", "1234567.5", true, "1234567.5"},
      {"0", "12", false, "       12"},
      {"0", "123456789", false, "123456789"},  // full: taken at once
      {"0", "0", false, "         "},          // a whole zero shows nothing
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.pad.toStdString());
    dialogs::Clear();
    VEK00209::MASTER& m = StartWith(StepData(), row.decimals);
    EXPECT_EQ(m.CmdDot->isEnabled(), row.dot);
    Pad(m, row.pad);
    // The field holds nine characters. 1234567.5 and 123456789 fill it and are taken without a
    // further key, after which the focus has moved on. Shorter entries wait for [Klart].
    if (m.TxtEhat->hasFocus()) Click(m.CmdSpara);
    EXPECT_EQ(m.TxtEhat->text(), row.shown);
    EXPECT_TRUE(m.TxtEgap->hasFocus());
    EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    Close();
  }
}

TEST_F(QuantityPriceEntryTest, ListPriceAndThePriceTakenFromAnEmptyEntry) {
  struct Row {
    const char* what;
    std::function<void(StepData&)> change;
    QString listShown;
    quint32 listBack;
    QString accepted;  // the price after [ENTER] on an empty field
  };
  // The list price follows the contract type, the customer's class and, for kind R, the class of
  // the associated customer. When the class has no price the base price of 100.00 stands in. Where
  // no list price is found, an empty entry is taken as zero.
  const Row rows[] = {
      {"the customer's class", [](StepData&) {}, "120.00", 0xC0FFC0, "    120.00"},
      {"list code L", [](StepData& s) { s.contractType = "L"; }, "92.00", 0xC0FFC0, "     92.00"},
      {"another contract type lists as N", [](StepData& s) { s.contractType = "H"; }, "120.00", 0xC0FFC0,
       "    120.00"},
      {"the associated customer's class", [](StepData& s) { s.kind = "R"; }, "130.00", 0xC0FFC0, "    130.00"},
      {"a class without a price takes the base", [](StepData& s) { s.priceClass = "5"; }, "100.00", 0xC0FFC0,
       "    100.00"},
      {"type P has no list", [](StepData& s) { s.contractType = "P"; }, "SAKNAS  ", 0xC0C0FF, "      0.00"},
      {"no wood price", [](StepData& s) { s.prices.clear(); }, "", 0xC0C0FF, "      0.00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    StepData s;
    row.change(s);
    VEK00209::MASTER& m = StartWith(s);
    Pad(m, "5");
    // The list price is looked at only after the quantity has been taken, when the price field
    // becomes the active one.
    Click(m.CmdSpara);
    ASSERT_TRUE(m.TxtEgap->hasFocus());
    EXPECT_EQ(m.LblKpris->text(), row.listShown);
    EXPECT_EQ(Back(m.LblKpris), row.listBack);
    EXPECT_EQ(m.TxtEgap->text(), "");
    // A list price is offered as the previous price: [Klart] at once, the field dark green.
    const bool offered = row.listBack == 0xC0FFC0;
    EXPECT_EQ(m.CmdSpara->isEnabled(), offered);
    EXPECT_EQ(Back(m.TxtEgap), offered ? 0x008000u : 0x00FFFFu);
    Enter(m.TxtEgap);
    EXPECT_EQ(m.TxtEgap->text(), row.accepted);
    if (offered) {
      EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
      EXPECT_TRUE(m.TxtRbtt->hasFocus());
    } else {
      // A zero price is a warning and not a refusal: the field keeps 0.00 and the entry goes on,
      // but to the total instead of the discount.
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].level, 2);
      EXPECT_EQ(Shown()[0].text,
                U8("Angivet PRIS för PRIS-enhet 'M3' är NOLL och PÅVERKAR dess FAKTURA-belopp!\r\n\r\n"
                   "KONTRAKT-antal: 5.0"));
      // No price: no discount, the total is asked.
      EXPECT_TRUE(m.TxtBlpp->hasFocus());
      // The discount was never asked on this way, yet its field is filled with zero, so that the
      // save finds a value there.
      EXPECT_EQ(m.TxtRbtt->text(), " 0.00");
      EXPECT_EQ(m.EntryState(), 4);
    }
    Close();
  }
}

TEST_F(QuantityPriceEntryTest, AvBrytFromThePriceAndThePreviousPrice) {
  VEK00209::MASTER& m = StartWith(StepData());
  Pad(m, "5");
  Click(m.CmdSpara);
  ASSERT_TRUE(m.TxtEgap->hasFocus());
  EXPECT_TRUE(m.CmdBryt->isEnabled());
  EXPECT_FALSE(m.CmdExit->isEnabled());
  // Typed but not confirmed with [ENTER]. [AvBryt] still keeps it as the previous price, which the
  // empty entry further down brings back as 150.00.
  Type(m.TxtEgap, "150");
  Click(m.CmdBryt);
  EXPECT_TRUE(m.TxtEhat->hasFocus());
  EXPECT_EQ(m.TxtEhat->text(), "");
  // Going back puts the step in the same state as after the start: the quantity empty and active,
  // the price field closed, [ÅTER] still disabled.
  EXPECT_EQ(m.EntryState(), 1);
  EXPECT_FALSE(m.CmdExit->isEnabled());
  EXPECT_FALSE(m.TxtEgap->isEnabled());
  Pad(m, "6");
  Click(m.CmdSpara);
  ASSERT_TRUE(m.TxtEgap->hasFocus());
  // What the field held is the previous price now, before the list price.
  EXPECT_EQ(m.LblKpris->text(), "120.00");
  Enter(m.TxtEgap);
  EXPECT_EQ(m.TxtEgap->text(), "    150.00");
  // From [OK] back to the discount; the discount offers no [AvBryt].
  ASSERT_TRUE(m.TxtRbtt->hasFocus());
  EXPECT_FALSE(m.CmdBryt->isEnabled());
  Type(m.TxtRbtt, "1");
  Enter(m.TxtRbtt);
  ASSERT_TRUE(m.CmdKlar->hasFocus());
  Pad(m, "1");  // the pad does nothing on [OK]
  Click(m.CmdBryt);
  // With a price above zero, [AvBryt] on [OK] returns to the discount. After a zero price it
  // returns to the total, as the test of the zero price shows.
  ASSERT_TRUE(m.TxtRbtt->hasFocus());
  Enter(m.TxtRbtt);  // empty: the previous discount
  EXPECT_EQ(m.TxtRbtt->text(), " 1.00");
  EXPECT_TRUE(m.CmdKlar->hasFocus());
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
}

TEST_F(QuantityPriceEntryTest, PriceMaximumByPriceUnit) {
  struct Row {
    QString units;
    QString price;
    bool taken;
    QString shown, maximum;
  };
  // The last two characters of the units choose the limit: 999.99 for ST and LM, 9999.99 for M2,
  // 99999.99 for M3 and PK. The limit itself is accepted, as 999.99 per ST shows, while 1000 is
  // refused.
  const Row rows[] = {
      {"M3M2", "9999.99", true, "", ""},          {"M3M2", "10000", false, "10000.00", "9999.99"},
      {"M3ST", "999.99", true, "", ""},           {"M3ST", "1000", false, "1000.00", "999.99"},
      {"M3LM", "1000", false, "1000.00", "999.99"}, {"M3M3", "99999.99", true, "", ""},
      {"M3PK", "100000", false, "100000.00", "99999.99"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE((row.units + " " + row.price).toStdString());
    dialogs::Clear();
    VEK00209::MASTER& m = StartWith(StepData(), "0", row.units);
    Enter(m, "5", row.price);
    if (row.taken) {
      EXPECT_TRUE(m.CmdKlar->hasFocus());
      EXPECT_EQ(Stripped(m.TxtEgap->text()), row.price);
      EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    } else {
      // The message quotes the value with two decimals, 1000.00 for a typed 1000, because the
      // price is put into its stored form before it is compared.
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].title, "Felmeddelande");
      EXPECT_TRUE(Shown()[0].text.startsWith(U8("Värdet '") + row.shown + U8("' är STÖRRE än '") +
                                             row.maximum + "' som MAX-värde!"))
          << Shown()[0].text.toStdString();
      EXPECT_TRUE(m.TxtEgap->hasFocus());
      // A refused price is emptied and the step stays in state 2, so the user can key a new price
      // without going back to the quantity.
      EXPECT_EQ(m.TxtEgap->text(), "");
      EXPECT_EQ(m.EntryState(), 2);
    }
    Close();
  }
}

TEST_F(QuantityPriceEntryTest, DiscountDefaultAndItsTwoDecimals) {
  struct Row {
    const char* what;
    QString priceClass, ownPrices, discount;
    QString typed;
    QString stored;
  };
  // The customer's discount of 2.5 applies only to a base price, class 0, without own prices; in
  // the other two default rows it becomes 0.00. A typed discount is cut to two decimals, so 1.239
  // gives 1.23 and not 1.24.
  const Row rows[] = {
      {"base price keeps the customer's discount", "0", "N", "  2.5", "", " 2.50"},
      {"own prices: none", "0", "J", "  2.5", "", " 0.00"},
      {"a class price: none", "2", "N", "  2.5", "", " 0.00"},
      {"typed, third decimal cut", "0", "N", "  2.5", "1.234", " 1.23"},
      {"typed 1.239, cut not rounded", "0", "N", "  2.5", "1.239", " 1.23"},
      {"typed whole", "0", "N", "  2.5", "12", "12.00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    StepData s;
    s.priceClass = row.priceClass;
    s.ownPrices = row.ownPrices;
    s.discount = row.discount;
    VEK00209::MASTER& m = StartWith(s);
    // The empty price takes the list price, so these rows go through the discount. An empty typed
    // value leaves that field empty as well and brings out the default.
    Enter(m, "5", "", row.typed);
    EXPECT_EQ(m.TxtRbtt->text(), row.stored);
    EXPECT_TRUE(m.CmdKlar->hasFocus());
    // A unit price and a total exclude each other: with a price given, the total is set to zero in
    // both currencies without being asked.
    EXPECT_EQ(m.TxtBlpp->text(), "          0.00");
    EXPECT_EQ(m.OwnTotal(), "          0.00");
    EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    Close();
  }
}

TEST_F(QuantityPriceEntryTest, TypedTextIsCheckedWhileTyped) {
  VEK00209::MASTER& m = StartWith(StepData(), "0");
  // The letter is refused as it is typed, before any key that takes the value, and the whole
  // quantity is emptied with it.
  Type(m.TxtEhat, "12a");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].title, "Felmeddelande");
  EXPECT_EQ(m.TxtEhat->text(), "");
  EXPECT_TRUE(m.TxtEhat->hasFocus());
  // [Rensa] empties the field and enters it again: a tap on it takes no focus, the field kept it.
  Pad(m, "34");
  ASSERT_TRUE(m.CmdSudda->isEnabled());
  // Emptied first, so that the prompt checked below must have been written by the tap and cannot
  // be left over from the start.
  Frame().savedStatusText.clear();
  Tap(m.CmdSudda);
  EXPECT_EQ(m.TxtEhat->text(), "");
  EXPECT_TRUE(m.TxtEhat->hasFocus());
  EXPECT_EQ(Back(m.TxtEhat), color::kYellow);
  EXPECT_EQ(Status(), U8("Ange ANTAL enligt ENHETEN eller TRYCK på NUMMER-knapparna!"));
  EXPECT_FALSE(m.CmdSudda->isEnabled());
  EXPECT_FALSE(m.CmdSpara->isEnabled());
  // [ENTER] does not take the quantity; [Klart] does.
  Type(m.TxtEhat, "12");
  Enter(m.TxtEhat);
  EXPECT_TRUE(m.TxtEhat->hasFocus());
  Click(m.CmdSpara);
  EXPECT_EQ(m.TxtEhat->text(), "       12");
  ASSERT_TRUE(m.TxtEgap->hasFocus());
  // A refused character in the price stays for the user to see.
  dialogs::Clear();
  Type(m.TxtEgap, "1x");
  EXPECT_EQ(Shown().size(), 1);
  EXPECT_EQ(m.TxtEgap->text(), "1x");
}

TEST_F(QuantityPriceEntryTest, ZeroPriceAsksTheTotalInTheContractCurrency) {
  StepData s;
  // Without wood prices there is no list price, so the warning about the zero price is the one
  // message to expect.
  s.prices.clear();
  VEK00209::MASTER& m = StartWith(s);
  Enter(m, "5", "0", "", "1000");
  EXPECT_EQ(Shown().size(), 1);  // the zero price warning only
  // The total is keyed in the contract currency. At the rate of 2.0000 the 1000.00 becomes an own
  // total of 2000.00, so a total is multiplied by the rate where a unit price is divided by it.
  EXPECT_EQ(m.TxtBlpp->text(), "       1000.00");
  EXPECT_EQ(m.OwnTotal(), "       2000.00");
  ASSERT_TRUE(m.CmdKlar->hasFocus());
  // N goes with a total and E with a converted unit price. The currency price is ten blanks here
  // and not 0.00, and it is stored in that form.
  EXPECT_EQ(m.EntryCurrency(), "N");
  EXPECT_EQ(m.CurrencyPrice(), QString(10, QChar(' ')));
  EXPECT_EQ(Status(), U8("Tryck [OK] för SPARA alla POSTIONS-uppgifter!"));
  // [AvBryt] from [OK] passes the discount by and asks the total again.
  Click(m.CmdBryt);
  EXPECT_TRUE(m.TxtBlpp->hasFocus());
  EXPECT_EQ(Status(), U8("Ange TOTALPRISET som 'EUR' gällande VALUTA-kurs!"));
  Enter(m.TxtBlpp);  // empty: the previous total
  EXPECT_EQ(m.TxtBlpp->text(), "       1000.00");
  EXPECT_TRUE(m.CmdKlar->hasFocus());
}

TEST_F(QuantityPriceEntryTest, APriceGivesItsCurrencyPriceAtTheRate) {
  VEK00209::MASTER& m = StartWith(StepData());
  Enter(m, "5", "150", "");
  ASSERT_TRUE(m.CmdKlar->hasFocus());
  EXPECT_EQ(m.EntryCurrency(), "E");
  // 150 divided by the rate of 2.0000 is 75.00, set to the right in ten characters.
  EXPECT_EQ(m.CurrencyPrice(), "     75.00");
  EXPECT_EQ(m.TxtBlpp->text(), "          0.00");
  EXPECT_TRUE(m.CmdBryt->isEnabled());
  EXPECT_FALSE(m.CmdExit->isEnabled());
}

// A pad entry is not checked while it is keyed: a value wider than the field's digits is
// refused when it is taken, and the field is entered again, also when the pad took it by
// filling the field (the field kept the focus).
TEST_F(QuantityPriceEntryTest, APadEntryTooWideIsRefusedWhenTaken) {
  struct Row {
    const char* what;
    QString quantity, price, discount;
    // A pointer to the member, because the rows are written before any window exists. It is bound
    // to the window of the row further down.
    QLineEdit* VEK00209::MASTER::*field;
    quint32 entered;  // the field's colour once entered
  };
  // The decimals and the point take their share of the width. A quantity of nine characters with
  // one decimal has room for seven whole digits, so 12345678 is one too many. The price has ten
  // characters and two decimals, which also leaves seven; the discount has five, which leaves two,
  // so 123 does not fit.
  const Row rows[] = {
      {"quantity with a decimal", "12345678", "", "", &VEK00209::MASTER::TxtEhat, color::kYellow},
      {"quantity keyed to the field's width", "123456789", "", "", &VEK00209::MASTER::TxtEhat, color::kYellow},
      // The list price is offered again: green.
      {"price", "5", "12345678", "", &VEK00209::MASTER::TxtEgap, color::kGreen},
      {"discount", "5", "150", "123", &VEK00209::MASTER::TxtRbtt, color::kYellow},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    VEK00209::MASTER& m = StartWith(StepData(), "1");
    // The digits are tapped one by one, as on the screen, so the quantity field keeps the focus
    // throughout. That is the case where a refusal must enter the field again although the focus
    // never left it.
    for (QChar k : row.quantity) Tap(m.CmdNmr[k.digitValue()]);
    if (m.TxtEhat->text().size() < m.TxtEhat->maxLength()) Click(m.CmdSpara);
    if (!row.price.isEmpty()) {
      Pad(m, row.price);
      Click(m.CmdSpara);
    }
    if (!row.discount.isEmpty()) {
      Pad(m, row.discount);
      Click(m.CmdSpara);
    }
    // Exactly one message: the refusal is not repeated, and the entries made before it in the row
    // gave none.
    ASSERT_EQ(Shown().size(), 1) << Texts().join('|').toStdString();
    EXPECT_EQ(Shown()[0].title, "Felmeddelande");
    EXPECT_TRUE(Shown()[0].text.startsWith(U8("Angivet HELTAL har FLER än"))) << Shown()[0].text.toStdString();
    QLineEdit* field = m.*(row.field);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(Back(field), row.entered);
    // The number pad must work again after the refusal, or the entry could not be continued on a
    // screen without a keyboard.
    EXPECT_TRUE(m.CmdNmr[1]->isEnabled());
    // Entered again, a value that fits is taken.
    Pad(m, "12");
    Click(m.CmdSpara);
    EXPECT_FALSE(field->hasFocus());
    // Only the first two characters are compared, since the number of decimals that follow depends
    // on the field.
    EXPECT_EQ(Stripped(field->text()).left(2), "12");
    Close();
  }
}

}  // namespace
