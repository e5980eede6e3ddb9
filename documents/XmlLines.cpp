/*
 * Writes XML to a numbered file one line at a time, escaping content and attribute values. Start
 * and End keep a stack of open names, so an element can only be closed in the right order; the
 * other writers put out whole lines and leave the stack alone. All output passes through Write,
 * whose result is handed back to the caller.
 */
#include "documents/XmlLines.h"

#include "frame/KONVERTA.h"
#include "frame/OPENFILE.h"

namespace vek {

namespace {

int& FailAfter() {
  // Shared by all writers. -1 means no limit; 3 lets three lines through and refuses those after
  // them.
  static int lines = -1;
  return lines;
}

}  // namespace

void XmlLines::SetFailAfterLines(int lines) { FailAfter() = lines; }

QString XmlLines::Escape(const QString& text) { return Escape(text, XmlStyle()); }

QString XmlLines::Escape(const QString& text, const XmlStyle& style) {
  QString out;
  out.reserve(text.size());
  // Works on whole code points, so a character stored as a surrogate pair is handled once.
  for (const char32_t c : text.toUcs4()) {
    switch (c) {
      case '&':
        if (style.ampersand.isNull()) out += "&amp;";
        else out += style.ampersand;
        continue;
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      case '"':
        out += style.quotes ? "&quot;" : "\"";
        continue;
      case '\'':
        out += style.quotes ? "&apos;" : "'";
        continue;
      default: break;
    }
    // Control characters other than tab and line ends are not allowed in XML 1.0 and become
    // blanks. Outside UTF-8, characters beyond Latin-1 become numeric references: the euro sign
    // gives &#8364;, while ö stays as it is.
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
      out += ' ';
    else if (c == 0xFFFE || c == 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
      out += ' ';
    else if (style.utf8)
      out += QString::fromUcs4(&c, 1);
    else if (c >= 0x80 && (c <= 0x9F || c > 0xFF))
      out += "&#" + QString::number(uint(c)) + ";";
    else
      out += QChar(char16_t(c));
  }
  return out;
}

QString XmlLines::Tag(const QString& name, const XmlAttributes& attributes) {
  QString tag = name;
  for (const XmlAttribute& a : attributes)
    tag += a.spaced ? " " + a.name + " = \"" + Escape(a.value) + "\"" : " " + a.name + "=\"" + Escape(a.value) + "\"";
  return tag;
}

bool XmlLines::Write(int indent, const QString& text) {
  int& fail = FailAfter();
  if (fail == 0) return false;
  if (fail > 0) --fail;
  QString line = QString(indent, QChar(' ')) + text;
  // The frame writes one code-page byte a character: the UTF-8 bytes go out as such characters.
  if (style_.utf8) KONVERTA_ToUtf8Pairs(line);
  return OPENFILE_WriteLine(fileNumber_, line);
}

bool XmlLines::Raw(const QString& line) { return Write(0, line); }

bool XmlLines::Start(int indent, const QString& name, const XmlAttributes& attributes) {
  if (!Write(indent, "<" + Tag(name, attributes) + ">")) return false;
  // Recorded only once the tag is written, so a failed start leaves nothing to close.
  open_ << name;
  return true;
}

bool XmlLines::End(int indent, const QString& name) {
  // A wrong name writes nothing and leaves the stack as it was, but the mismatch stays recorded.
  if (open_.isEmpty() || open_.last() != name) {
    mismatch_ = true;
    return false;
  }
  if (!Write(indent, "</" + name + ">")) return false;
  open_.removeLast();
  return true;
}

bool XmlLines::Element(int indent, const QString& name, const QString& content, const XmlAttributes& attributes) {
  return Write(indent, "<" + Tag(name, attributes) + ">" + Escape(content, style_) + "</" + name + ">");
}

bool XmlLines::Pair(int indent, const QString& name, const XmlAttributes& attributes) {
  return Write(indent, "<" + Tag(name, attributes) + "></" + name + ">");
}

bool XmlLines::Empty(int indent, const QString& name, const XmlAttributes& attributes) {
  return Write(indent, "<" + Tag(name, attributes) + "/>");
}

}  // namespace vek
