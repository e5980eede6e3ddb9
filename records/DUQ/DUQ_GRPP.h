#pragma once
// The article groups \DUQ\DUQ-GRPP.BTR: 252 characters, key company + article group (1:8).
// The suite only reads the file, to show a group's name beside the article group.
#include <QString>

namespace vek {

struct ArticleGroupRecord {
  QString image;  // the 252 characters as last unpacked
  QString companyCode;  // 1:3, key
  QString articleGroup;  // 4:5, key
  QString name;  // 9:15
  QString carried024;  // 24:5
  QString carried029;  // 29:5
  QString carried034;  // 34:5
  QString carried039;  // 39:5
  QString carried044;  // 44:5
  QString carried049;  // 49:5
  QString carried054;  // 54:5
  QString carried059;  // 59:5
  QString carried064;  // 64:5
  QString carried069;  // 69:5
  QString carried074;  // 74:5
  QString carried079;  // 79:5
  QString carried084;  // 84:5
  QString carried089;  // 89:5
  QString carried094;  // 94:5
  QString carried099;  // 99:1
  QString carried100;  // 100:1
  QString carried101;  // 101:10
  QString carried111;  // 111:2
  QString carried113;  // 113:6
  QString carried119;  // 119:1
  QString carried120;  // 120:2
  QString carried122;  // 122:1
  QString carried123;  // 123:1
  QString carried124;  // 124:2
  QString carried126;  // 126:3
  QString carried129;  // 129:15
  QString carried144;  // 144:5
  QString carried149;  // 149:2
  QString carried151;  // 151:1
  QString carried152;  // 152:1
  QString carried153;  // 153:1
  QString carried154;  // 154:1
  QString carried155;  // 155:1
  QString carried156;  // 156:5
  QString carried161;  // 161:5
  QString carried166;  // 166:5
  QString carried171;  // 171:5
  QString carried176;  // 176:5
  QString carried181;  // 181:5
  QString carried186;  // 186:5
  QString carried191;  // 191:5
  QString carried196;  // 196:1
  QString carried197;  // 197:44
  QString userSignature;  // 241:4, of the last change
  QString changeDate;  // 245:8, of the last change
};

// The ArticleGroupRecord of this program.
ArticleGroupRecord& DuqGrpp();

constexpr int kArticleGroupRecordLength = 252;
constexpr int kArticleGroupKeyLength = 8;

// Opens <data drive>\<data folder>\DUQ\DUQ-GRPP.BTR on the channel: status 0 open, else 1.
void DUQ_GRPP_Open(short channel, short& status);
// Keeps the record's key as the last-read key of the call block's channel, then cuts the
// record buffer into the fields.
void DUQ_GRPP_Unpack();

// Looks up the group (cut to the company's article group length, blank-padded to 5) of the
// running company on the channel and unpacks it when found: status 0. A missing group is
// reported at level 2 and gives 1, the record keeping the group read last. The group is only
// shown, so it is read without a lock: a lock nothing releases would keep other
// workstations waiting on it.
void DUQ_GRPP_ReadGroup(const QString& articleGroup, short channel, short& status);

}  // namespace vek
