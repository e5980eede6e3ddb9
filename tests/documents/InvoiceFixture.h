#pragma once
// The invoice page frame on a test workstation: the A4 fixture's company, print code and
// MOF-TEXT, with the invoice's labels added and the invoice print code's settings.
#include "documents/PHXA4ALL.h"
#include "tests/documents/A4Fixture.h"

namespace vek::test {

// The end of column 116 at 8 points, where the right parts and the amounts end.
constexpr double kInvoiceRightEdge = 116 * 96;

class InvoiceTest : public A4Test {
 protected:
  void SetUp() override {
    A4Test::SetUp();
    ReplaceCaption("018", QString::fromUtf8("Godsmärke"));  // the invoice's second reference
    for (const QString& record : InvoiceLabels()) InsertCaption(record);
    PrintCodeRecord& code = SysData();
    code.printCode = "FT";
    code.digit63 = "0";
    code.reduce = "0";
    PageFrameTexts& t = PageFrame();
    t.Title = "FAKTURA";
    t.DocumentNumber = "123456";
    t.DateLabel = "Fakturadatum";
    t.DateText = "2022-10-19";
    t.PageLabel = "Sida";
  }

  static QStringList InvoiceLabels() {
    return {CaptionRecord("017", {QString::fromUtf8("Vår referens")}),
            CaptionRecord("021", {"Betalningsvillkor"}),
            CaptionRecord("027", {"Valuta"}),
            CaptionRecord("035", {"Netto", "Net"}),
            CaptionRecord("036", {"Moms"}),
            CaptionRecord("037", {QString::fromUtf8("Öresavrundning")}),
            CaptionRecord("038", {"Att betala"}),
            CaptionRecord("039", {"Transport"}),
            CaptionRecord("046", {"Valutabelopp"}),
            CaptionRecord("052", {QString::fromUtf8("Förfallodag")}),
            CaptionRecord("084", {QString::fromUtf8("att överföra  ")}),
            CaptionRecord("099", {"FAS"})};
  }

  // A page begun and left at 8 points, as the page head leaves it above its labelled lines.
  void BeginPage() {
    short status = 9;
    PHXA4ALL_StartPageHead("S", status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(ThePrinter().SetFontSize(8));
  }

  // Runs a labelled or foot line on the text channel in language 0.
  short Run(void (*line)(short, short, short&), short language = 0) {
    short status = 9;
    line(kTextChannel, language, status);
    return status;
  }

  // Line height of the document font at the size, twips.
  static double LineHeight(double points) {
    Printer& p = ThePrinter();
    const double size = p.FontSize();
    p.SetFontSize(points);
    const double height = p.TextHeight();
    p.SetFontSize(size);
    return height;
  }
};

}  // namespace vek::test
