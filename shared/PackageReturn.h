#pragma once
// Handing the package of a specification position back to its store, as deleting a delivery
// note or a whole specification does: only the package's specification number and link date
// are made blank, everything else of the package stays.
#include <QString>
#include <functional>

namespace vek {

// The package of the position in QemLspd() (package company 86:3, number 16:6, suffix 22:4),
// read with a lock (readType 1, or 2 with [AvBryt] offered) and message flag 1 in the store
// file of the position's store letter 15:1 on channelM/F/H, blanked at 425:6 and 431:8 and
// updated. Another store letter changes nothing. found := the package was read; status 2 the
// user gave up a lock wait, else 0 (a missing package or a failed update was reported by the
// record layer). `unpacked` runs on the package as read, before it is changed.
void ReturnPackageToStore(short channelM, short channelF, short channelH, short readType, bool& found,
                          short& status, const std::function<void(const QString& store)>& unpacked = {});

}  // namespace vek
