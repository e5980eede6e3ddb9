#pragma once
// Handing the package of a specification position back to its store, as deleting a delivery
// note or a whole specification does: only the package's specification number and link date
// are made blank, everything else of the package stays. On the customer side a returned
// customer-bound package also loses its registration to the customer (QEM-KIPR), as the
// linking's removal takes it. A note deletion also takes each returned package off what its
// link added: the specification sums and, on the contract side, the contract head, contract
// and call-off positions, distribution and contract package.
#include <QString>
#include <functional>

namespace vek {

// The package of the position in QemLspd() (package company 86:3, number 16:6, suffix 22:4),
// read with a lock (readType 1, or 2 with [AvBryt] offered) and message flag 1 in the store
// file of the position's store letter 15:1 on channelM/F/H, blanked at 425:6 and 431:8 and
// updated. Another store letter changes nothing. found := the package was read; status 2 the
// user gave up a lock wait, else 0 (a missing package or a failed update was reported by the
// record layer). `unpacked` runs on the package as read, before it is changed. While
// OpenCustomerPackages holds QEM-KIPR open, a package returned whose binding code 463:1 is "K"
// or "R" has its QEM-KIPR record deleted (QEMBKIPR_ReleasePackage); a failed delete was
// reported by the record layer and stops nothing.
void ReturnPackageToStore(short channelM, short channelF, short channelH, short readType, bool& found,
                          short& status, const std::function<void(const QString& store)>& unpacked = {});

// The customer side's deletions keep QEM-KIPR closed: it is opened on a channel of its own for
// the packages they return, until CloseCustomerPackages. status 1 when it cannot be opened
// (the frame has said why): nothing may be deleted then.
void OpenCustomerPackages(short& status);
void CloseCustomerPackages();

// The deleting program's channels; 0 where it keeps the file closed: the postings open it on a
// channel of their own until EndReturnedPackagePostings.
struct NoteDeletionChannels {
  short storeM = 0, storeF = 0, storeH = 0;
  short positions = 0, positionIndex = 0, noteHeads = 0;
  short sums = 0;
  short contractHeads = 0;  // contract side
};

// Readies the postings of the note's returned packages with the linking removal's own
// procedures (the linking state set for the side, company, specification and note) and, on
// the customer side, opens QEM-KIPR (OpenCustomerPackages). status 1 when a file cannot be
// opened (the frame has said which): nothing may be deleted then.
void BeginReturnedPackagePostings(bool contract, const NoteDeletionChannels& channels, const QString& specNumber,
                                  const QString& noteNumber, short& status);
// The package of the position in QemLspd(), just returned to its store and its position
// deleted, taken off as the linking removal takes it off: with the package's quantities as read
// (packageFound) or, when it was not in its store, off the sums only with the position's own
// quantity. Failures were reported by the record layer and do not stop the deletion.
void PostReturnedPackage(bool packageFound);
// Closes what BeginReturnedPackagePostings opened, QEM-KIPR included.
void EndReturnedPackagePostings();

}  // namespace vek
