// The two styles of the line writer's values: the default for ISO-8859-1 files and the
// e-invoice receiver's UTF-8 style with "&" as a letter.
#include <gtest/gtest.h>

#include "documents/XmlLines.h"

using namespace vek;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

TEST(XmlLinesTest, ValuesInEachStyle) {
  XmlStyle receiver;
  receiver.utf8 = true;
  receiver.ampersand = QChar('o');
  receiver.quotes = false;
  struct Case {
    QString text, plain, utf8;
  };
  const Case cases[] = {
      {"Bygg & Trä", U("Bygg &amp; Trä"), U("Bygg o Trä")},
      {"<Öst>", U("&lt;Öst&gt;"), U("&lt;Öst&gt;")},
      {"\"A\" 'B'", "&quot;A&quot; &apos;B&apos;", "\"A\" 'B'"},
      {QString("a") + QChar(1) + QChar(0x1F) + "b", "a  b", "a  b"},
      {U("Café €"), U("Café &#8364;"), U("Café €")},
      {QString(QChar(0xFFFF)), " ", " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(XmlLines::Escape(c.text), c.plain);
    EXPECT_EQ(XmlLines::Escape(c.text, receiver), c.utf8);
  }
}

}  // namespace
