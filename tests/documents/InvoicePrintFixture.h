#pragma once
// An invoice loaded as the print run leaves it: head, specification head, customer, print
// code "FT", the labels of the head and the body in MOF-TEXT on the print run's text channel.
#include "documents/QEMUSFTD.h"
#include "documents/QEMUSFTU.h"
#include "documents/VEK00604Lookups.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/PRINTSET.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/documents/InvoiceFixture.h"

namespace vek::test {

class InvoicePrintTest : public InvoiceTest {
 protected:
  void SetUp() override {
    InvoiceTest::SetUp();
    const char* const table[][3] = {
        {"005", "FAKTURA", "RECHNUNG"},   {"043", "Dimension", "Dimension"}, {"055", "Antal", "Anzahl"},
        {"061", "Kvantitet", "Menge"},    {"062", "Enh", "Einh"},           {"063", "Belopp", "Betrag"},
        {"065", "Pris", "Preis"},         {"101", "Andel", "Anteil"},       {"102", "Tredjepris", "Drittpreis"},
        {"113", "Paket", "Pakete"},       {"021", "Betalningsvillkor", "Zahlung"},
    };
    for (const auto& row : table) {
      RemoveCaptionIfAny(row[0]);
      InsertCaption(CaptionRecord(row[0], {QString::fromUtf8(row[1]), QString(), QString::fromUtf8(row[2])}));
    }
    // The print run reads its labels on a channel of its own; a file is open on one channel.
    BTRWRARD_CloseChannel(kTextChannel);
    short status = 9;
    MOF_TEXT_Open(kPrintTextChannel, status);
    ASSERT_EQ(status, 0);
    Frame().dateDigits = "20221124";

    InvoiceHeadRecord& h = QemFthd();
    h.invoiceNumber = "004711";
    h.specNumber = "000123";
    h.invoiceDate = "20221019";
    h.printDate = "20221101";
    h.printedFlag = "N";
    h.buyerReference = "   ";
    h.sellerContactCode = "    ";
    h.userSignature = "ANNA";
    h.deliveryName = "Leveransmottagare AB";
    h.invoiceName = "Fakturamottagare AB";
    h.invoicePostTown = "111 22 Stad";
    h.paymentTermsDays = "30 ";
    h.paymentTermsText = "30 dagar  netto";
    h.dueDate = "20221118";
    h.currencyCode = "SE";
    h.currencyName = "SEK";
    h.exchangeRate = "1.0000";
    h.fasAmount = "0.00";
    DeliverySpecHeadRecord& s = QemLshd();
    s.specNumber = "000123";
    s.deliveryDate = "20221017";
    s.currencyCode = "SEK";
    s.reference10 = "ORD1";
    CustomerRecord& c = YafKund();
    c.countryCode = "SE";
    c.customerGroup = "100";
    c.customerIdentity = "4711";
    c.telephone = "0611-12345";
    c.emailLocal = " ";
    c.associatedIdentity = " ";
    YafXtra().gln1 = "73";
    YafXtra().gln2 = "12345";
    SysData().ruCode = "R";
    SysData().deliveryAddressSwitch = "J";
    SysData().companyDetailsSwitch = "N";
    SysData().switch64 = "N";
    SysFrtg().currencyCountry = "SE";
    InvoiceBody() = InvoiceBodyState();
  }

  void RemoveCaptionIfAny(const QString& key) {
    short status = 9;
    BTRSUBIO_Delete(key, kTextChannel, 0, status);
  }

  void RemoveLabel(const QString& key) {
    short status = 9;
    BTRSUBIO_Delete(key, kPrintTextChannel, 0, status);
    ASSERT_EQ(status, 0);
  }

  // The head of the next page (the page frame begins it) for the copy.
  short Head(short copy = 0, short language = 0) {
    short status = 9;
    QEMUSFTD_PrintPageHead(copy, language, status);
    return status;
  }
};

}  // namespace vek::test
