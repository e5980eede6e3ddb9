#pragma once
// Small helpers the demo data sets share: each program's data may live in a file of its own.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "frame/BTRCHANL.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "platform/recordmanager/RecordManager.h"

namespace vek::demo {

inline const QString kDataFolder = "D:\\VEKDATA";
inline const QString kSystemFolder = "C:\\WINNOLT\\SYSTEM\\";
// Marks a folder as a demo workstation that a later build may replace.
inline const char* const kMark = "VEKDEMO.TXT";

inline QString U(const char* text) { return QString::fromUtf8(text); }

inline bool Fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

inline bool WriteText(const QString& suitePath, const QStringList& lines, QString* error) {
  const QString host = HostPath(suitePath);
  QDir().mkpath(QFileInfo(host).path());
  QFile file(host);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Fail(error, host + ": " + file.errorString());
  for (const QString& line : lines) file.write(ToCp1252(line) + "\r\n");
  return true;
}

// The record module has packed its record into the record buffer: its first length characters.
inline QByteArray Packed(int length) { return ToCp1252(RecordBuffer().left(length)); }

inline bool Load(const QString& tail, const QList<QByteArray>& records, QString* error) {
  QString why;
  if (!rm::LoadRecords(kDataFolder + tail, records, &why)) return Fail(error, kDataFolder + tail + ": " + why);
  return true;
}

// The data file made afresh holding records, as a data set that rewrites a whole file needs:
// on the database as in the folders.
inline bool Recreate(const QString& path, int recordLength, int keyLength, const QList<QByteArray>& records,
                     QString* error) {
  rm::FileInfo info;
  info.recordLength = recordLength;
  info.keyLength = keyLength;
  info.pageSize = 4096;
  QString why;
  if (!rm::RecreateDataFile(path, info, records, &why)) return Fail(error, path + ": " + why);
  return true;
}

inline bool LoadMissing(const QString& tail, int keyLength, const QList<QByteArray>& records, QString* error) {
  QList<QByteArray> stored;
  QString why;
  if (!rm::DumpRecords(kDataFolder + tail, &stored, &why)) return Fail(error, kDataFolder + tail + ": " + why);
  QList<QByteArray> keys;
  for (const QByteArray& r : stored) keys << r.left(keyLength);
  QList<QByteArray> missing;
  for (const QByteArray& r : records)
    if (!keys.contains(r.left(keyLength))) missing << r;
  return missing.isEmpty() || Load(tail, missing, error);
}

inline QByteArray CodeRecord(int length, std::initializer_list<std::pair<int, QString>> puts) {
  QString r(length, QChar(' '));
  for (const auto& [pos, text] : puts) Put(r, pos, int(text.size()), text);
  return ToCp1252(r);
}

// A contract head's currency (717:12: currency country, rate, currency letters) as the demo's
// "VK" codes give it for the customer's country; the own currency for any other.
inline QString ContractCurrency(const QString& country) {
  if (country == "DK") return "DK 1.4850DKK";
  if (country == "NO") return "NO 0.9850NOK";
  return "SE 1.0000SEK";
}

// The printed texts of the documents (MOF-TEXT), one a number (DemoVEK00401.cpp).
QList<QByteArray> PrintedTexts();

}  // namespace vek::demo
