#pragma once
// The one way a record module moves its record: a table of fields (position, width,
// member) written once, as the file's layout reads, from which unpack, pack and clear
// are made. Positions are 1-based as in the layout. Everything between the fields (and
// fields no program interprets) is carried in the record image unchanged.
#include <QString>
#include <initializer_list>
#include <vector>

#include "platform/FixedText.h"

namespace vek {

template <class Record>
struct FieldDef {
  int pos;
  int width;
  QString Record::*member;
};

template <class Record>
class RecordLayout {
 public:
  RecordLayout(int recordLength, std::initializer_list<FieldDef<Record>> fields)
      : length_(recordLength), fields_(fields) {}

  int Length() const { return length_; }

  // Cuts the first recordLength characters of the buffer into the fields; the whole
  // image is kept in record.image so that a pack writes back what it did not read.
  void Unpack(const QString& buffer, Record& record) const {
    FitInto(record.image, QStringView(buffer).left(length_), length_);
    for (const auto& f : fields_) CutInto(record.*(f.member), record.image, f.pos, f.width);
  }

  // The record image with every field put back at its place, cut or blank-padded.
  QString Pack(const Record& record) const {
    QString image = Fit(record.image, length_);
    for (const auto& f : fields_) Put(image, f.pos, f.width, record.*(f.member));
    return image;
  }

  // Every field and the image blank.
  void Clear(Record& record) const {
    record.image = QString(length_, QChar(' '));
    for (const auto& f : fields_) record.*(f.member) = QString(f.width, QChar(' '));
  }

 private:
  int length_;
  std::vector<FieldDef<Record>> fields_;
};

}  // namespace vek
