#pragma once
// The article buttons \DUQ\DUQ-KNPP.BTR: one record of 99 characters per company (key 1:3)
// naming the articles of the invoice article program's [Avgift], [Extra] and [Frakt]
// buttons, each with the one-character prefix put into an empty price or amount. The suite
// only reads it; DUQ-V10 registers the buttons.
#include <QString>

namespace vek {

struct ArticleButtonRecord {
  QString image;  // the 99 characters as last unpacked
  QString companyCode;    // 1:3, key
  QString feeGroup;       // 4:5, button 1 [Avgift], line type "A"
  QString feeCode;        // 9:20
  QString feePrefix;      // 29:1
  QString extraGroup;     // 30:5, button 2 [Extra], line type "E"
  QString extraCode;      // 35:20
  QString extraPrefix;    // 55:1
  QString freightGroup;   // 56:5, button 3 [Frakt], line type "F"
  QString freightCode;    // 61:20
  QString freightPrefix;  // 81:1
  QString carried082;     // 82:6
  QString userSignature;  // 88:4, of the last change
  QString changeDate;     // 92:8, of the last change; blank = the company has no buttons
};

// The ArticleButtonRecord of this program.
ArticleButtonRecord& DuqKnpp();

constexpr int kArticleButtonRecordLength = 99;
constexpr int kArticleButtonKeyLength = 3;

// Opens <data drive>\<data folder>\DUQ\DUQ-KNPP.BTR on the channel: status 0 open, else 1.
void DUQ_KNPP_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void DUQ_KNPP_Unpack();
// Every field blank.
void DUQ_KNPP_Clear();

}  // namespace vek
