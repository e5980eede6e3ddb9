#pragma once
// Package records of the intermediate store, \WUT\WUT-PSML.BTR (store M). The layout and
// its fields are in PackageRecord.h; the counts of the length slots are cut and rebuilt
// by WUT_LAML. The module never creates or deletes a record: programs read through
// BTRSUBIO, unpack, change, normalise, pack and update on the same channel.
#include "records/WUT/PackageRecord.h"

namespace vek {

// The package of store M held by this program.
PackageRecord& WutPsml();

// Opens <data drive>\<data folder>\WUT\WUT-PSML.BTR on the channel and empties the
// channel's last-read key: status 0 open, else 1 (after the channel layer's message).
void WUT_PSML_Open(short channel, short& status);
// Keeps the key as the last-read key of the channel of the last record call, cuts the record
// buffer into the 80 fields, then the count block into the store's 45 counts.
void WUT_PSML_Unpack();
// The store's 45 counts into its count block, then the 80 fields into the first 506
// characters of the record buffer; the rest of the buffer stays.
void WUT_PSML_Pack();
// Every one of the 80 fields blank (the whole 506 characters), then the 45 counts cut
// again from the blank count block: four blanks each, never "0000". The record buffer,
// the channel's keys, the length slots and the other stores' records stay as they are.
void WUT_PSML_Clear();

}  // namespace vek
