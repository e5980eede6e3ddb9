#include "frame/BTRCHANL.h"

namespace vek {

ChannelTable& Channels() {
  static ChannelTable table;
  return table;
}

RecordCallBlock& CallBlock() {
  static RecordCallBlock block;
  return block;
}

QString& RecordBuffer() {
  static QString buffer(kRecordBufferSize, QChar(' '));
  return buffer;
}

KeyedCallWork& KeyedWork() {
  static KeyedCallWork work;
  return work;
}

void ResetRecordLayer() {
  Channels() = ChannelTable();
  CallBlock() = RecordCallBlock();
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  KeyedWork() = KeyedCallWork();
}

}  // namespace vek
