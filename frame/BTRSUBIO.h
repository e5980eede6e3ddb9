#pragma once
// The record access the programs use: read, read next/previous, write, delete, release.
// Each result is 0 done, 1 not done, 2 (read only) the user gave up on a locked record.
// The caller's key is not changed; the key the engine returned is in CallBlock().key.
#include <QString>

namespace vek {

// type 0 get equal, 1 with lock, 2 with lock and [AvBryt] offered while it is locked.
void BTRSUBIO_Read(const QString& key, short channel, short type, short messageFlag, short& result);
// type 1 the next key, 2 the previous key.
void BTRSUBIO_ReadNext(const QString& key, short channel, short type, short& result);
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
