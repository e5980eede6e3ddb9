#pragma once
// The program-wide record of a record module: one per type (and tag), blank at program start
// and blank again after every ResetFrameState(), so each test and each start begins clean.
// A module's accessor is one line: `QemLshdRecord& QemLshd() { return ProgramRecord<QemLshdRecord>(); }`
// Two records of one type (the same layout on two files) take different tags.
#include "frame/FrameState.h"

namespace vek {

template <class T, int Tag = 0>
T& ProgramRecord() {
  static T record;
  // Registered on first use: a record nobody has touched needs no reset.
  [[maybe_unused]] static const bool registered =
      (OnFrameReset([] { ProgramRecord<T, Tag>() = T(); }), true);
  return record;
}

}  // namespace vek
