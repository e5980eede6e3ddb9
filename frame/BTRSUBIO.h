#pragma once
// The record access the programs use: read, read next/previous, write, delete, release.
// Each result is 0 done, 1 not done, 2 (read only) the user gave up on a locked record.
// The caller's key is not changed; the key the engine returned is in CallBlock().key.
#include <QString>

#include "platform/recordmanager/RecordFilter.h"

namespace vek {

// The test a walk hands the engine, from the texts its own tests compare, at record positions
// p:n. A text the code page cannot hold byte for byte would not be compared as the walk
// compares it: such a filter is not exact, and its walk reads every record.
class ReadFilter {
 public:
  explicit ReadFilter(const QString& prefix);
  ReadFilter& Test(int p, int n, rm::FieldTest::Op op, const QString& value = {});
  // Joins the last test with the next by or.
  ReadFilter& Or();
  bool exact() const { return exact_; }
  const rm::RecordFilter& filter() const { return filter_; }

 private:
  std::string Bytes(const QString& text);
  rm::RecordFilter filter_;
  bool exact_ = true;
};

// type 0 get equal, 1 with lock, 2 with lock and [AvBryt] offered while it is locked.
void BTRSUBIO_Read(const QString& key, short channel, short type, short messageFlag, short& result);
// type 1 the next key, 2 the previous key.
void BTRSUBIO_ReadNext(const QString& key, short channel, short type, short& result);
// BTRSUBIO_ReadNext that hands the walk's test to the engine: the records of the filter's
// prefix that fail it are stepped past where they lie, and the answer, its messages and the key
// in CallBlock().key are those of the plain read of the record it lets through.
void BTRSUBIO_ReadNextFiltered(const QString& key, short channel, short type, const ReadFilter& filter,
                               short& result);
// type 1 insert, 2 update of the record in the record buffer.
void BTRSUBIO_Write(const QString& key, short channel, short type, short messageFlag, short& result);
void BTRSUBIO_Delete(const QString& key, short channel, short messageFlag, short& result);
// Releases the channel's lock; also clears the abort flag.
void BTRSUBIO_Unlock(const QString& key, short channel, short& result);

void BTRSUBIO_Prepare(const QString& key, short channel, short messageFlag);
void BTRSUBIO_Call(short& result);
void BTRSUBIO_ReportBadParameter(const QString& functionName, short channel, short type, short code,
                                 short& result);

}  // namespace vek
