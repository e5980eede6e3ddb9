#pragma once
// The invoice article index \QEM\QEM-FTAI.BTR: one entry for every invoice article line,
// keyed article first (1:48 = company + article group + article code + identity + the
// line's key from the record kind on), so that the lines of an article lie together. 61
// characters; QEMXFTAI keeps it in step with the lines.
#include <QString>

namespace vek {

struct InvoiceArticleIndexRecord {
  QString image;  // the 61 characters as last unpacked
  QString companyCode;      // 1:3, key
  QString articleGroup;     // 4:5, key
  QString articleCode;      // 9:20, key
  QString articleIdentity;  // 29:5, key
  QString recordKind;       // 34:1, key, "F"
  QString invoiceNumber;    // 35:6, key
  QString noteNumber;       // 41:2, key
  QString lineNumber;       // 43:3, key
  QString subLineNumber;    // 46:3, key
  QString carried049;       // 49:1, never given a value
  QString userSignature;    // 50:4, of the line's first save
  QString changeDate;       // 54:8, of the line's first save
};

// The InvoiceArticleIndexRecord of this program.
InvoiceArticleIndexRecord& QemFtai();

constexpr int kInvoiceArticleIndexLength = 61;
constexpr int kInvoiceArticleIndexKeyLength = 48;

// Opens <data drive>\<data folder>\QEM\QEM-FTAI.BTR on the channel: status 0 open, else 1.
void QEM_FTAI_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void QEM_FTAI_Unpack();
// The fields into the first 61 characters of the record buffer; the rest stays.
void QEM_FTAI_Pack();
// Every field blank.
void QEM_FTAI_Clear();

}  // namespace vek
