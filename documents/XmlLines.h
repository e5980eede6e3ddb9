#pragma once
// One element a line for the XML files the suite writes for outside platforms: the writer
// owns the line kinds, the indents, the escaping and the encoding, so that no value reaches a
// file unescaped. Lines go out through the frame's text file (CR LF); in the default style every
// character outside ISO-8859-1 is written as a numeric character reference, so the code page's
// bytes of the rest are the ISO-8859-1 bytes the declaration promises; the UTF-8 style writes
// each character's UTF-8 bytes instead. The writer also keeps the elements
// begun and not yet ended, and refuses to call a file complete while any is open.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace vek {

struct XmlAttribute {
  XmlAttribute(const char* n, const QString& v, bool s = false) : name(QString::fromUtf8(n)), value(v), spaced(s) {}
  QString name;
  QString value;
  // Written " name = "value"" instead of " name="value"", as one platform's reader wants it.
  bool spaced = false;
};
using XmlAttributes = std::vector<XmlAttribute>;

// How a file writes its values. The default: ISO-8859-1 with references and the five
// entities. A receiver that reads UTF-8 and takes "&" as a letter (the e-invoice) gets every
// character in UTF-8, "&" replaced by the given letter, and quotes as they are.
struct XmlStyle {
  bool utf8 = false;
  QChar ampersand;     // null: "&amp;"
  bool quotes = true;  // " and ' as entities
};

class XmlLines {
 public:
  explicit XmlLines(int fileNumber = 1, XmlStyle style = {}) : fileNumber_(fileNumber), style_(style) {}

  // A line taken as it is: the declaration, a processing instruction, a comment.
  bool Raw(const QString& line);
  // "<name attrs>"; the element stays open until End.
  bool Start(int indent, const QString& name, const XmlAttributes& attributes = {});
  // "</name>"; refused (false, nothing written) unless name is the innermost open element.
  bool End(int indent, const QString& name);
  // "<name attrs>content</name>".
  bool Element(int indent, const QString& name, const QString& content, const XmlAttributes& attributes = {});
  // "<name attrs></name>".
  bool Pair(int indent, const QString& name, const XmlAttributes& attributes = {});
  // "<name attrs/>".
  bool Empty(int indent, const QString& name, const XmlAttributes& attributes = {});

  // Every element begun was ended.
  bool Complete() const { return open_.isEmpty(); }
  void Reset() { open_.clear(); }
  // The last write failed (false) or an end did not match (true).
  bool Mismatch() const { return mismatch_; }

  // Text as content or attribute value: & < > " ' as entities, a character outside ISO-8859-1
  // (and the C1 controls) as &#n;, a control character XML forbids as a blank.
  static QString Escape(const QString& text);
  // The same in a given style: "<" and ">" always as entities, a forbidden control character
  // as a blank; in UTF-8 every other character as it is.
  static QString Escape(const QString& text, const XmlStyle& style);

  // Tests: the next writes fail after this many more lines (-1: never).
  static void SetFailAfterLines(int lines);

 private:
  bool Write(int indent, const QString& text);
  static QString Tag(const QString& name, const XmlAttributes& attributes);
  int fileNumber_;
  XmlStyle style_;
  QStringList open_;
  bool mismatch_ = false;
};

}  // namespace vek
