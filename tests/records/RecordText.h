#pragma once
// Records for record-module tests: blank records with texts at given positions, records
// whose every position differs from its neighbours, and the records a data file holds.
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "frame/BTRCHANL.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"

namespace vek::test {

// Texts put at record positions (1-based).
using Puts = std::vector<std::pair<int, QString>>;

// A blank record of the length with the puts.
inline QString RecordText(int length, const Puts& puts) {
  QString record(length, QChar(' '));
  for (const auto& [pos, text] : puts) Put(record, pos, int(text.size()), text);
  return record;
}

// Every position a different character than its neighbours, Swedish letters included: a
// field cut or put at a wrong position shows in a round trip.
inline QString PatternRecord(int length) {
  const QString alphabet = QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖabcdefghijklmnopqrstuvwxyzåäö0123456789-.,/");
  QString record;
  for (int i = 0; i < length; ++i) record += alphabet[i % alphabet.size()];
  return record;
}

// The records of a data file in key order, decoded; empty when it cannot be read.
inline QStringList StoredRecords(const QString& suitePath) {
  QList<QByteArray> records;
  QString error;
  if (!rm::DumpRecords(suitePath, &records, &error)) return {};
  QStringList texts;
  for (const QByteArray& r : records) texts << FromCp1252(r);
  return texts;
}

// A record module's unpack of the pattern record, then its pack into a buffer of "y" with
// the record's image blanked, so that every character packed comes from a field: the whole
// buffer afterwards. A sound module gives the pattern followed by the untouched "y"s.
inline QString UnpackThenPack(int length, void (*unpack)(), void (*pack)(), QString& image) {
  RecordBuffer() = Fit(PatternRecord(length), kRecordBufferSize);
  unpack();
  RecordBuffer() = QString(kRecordBufferSize, QChar('y'));
  image = QString(length, QChar(' '));
  pack();
  return RecordBuffer();
}

inline QString PatternThenRest(int length) {
  return PatternRecord(length) + QString(kRecordBufferSize - length, QChar('y'));
}

}  // namespace vek::test
