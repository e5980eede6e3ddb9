#pragma once
// The package number check of the delivery prints: a package on the printed specification
// is read again with its lock, brought into its written form, given the specification's
// number where it carries another, and written back. Also the messages for a package the
// print did not find. The caller has loaded the specification head (QemLshd()) and the
// position (QemLspd()) whose package number and suffix the messages show.
#include <QString>

namespace vek {

// Package type "N" or "H": status 0, nothing read. Another type than "P", or a store code
// other than "M", "F", "H": support report, status 1. Type "P": the package is read again by
// the channel's last-used key with the lock (the front end reports a failure: status 1),
// unpacked, prepared and normalised with its own mode; kind "L" with 492 "J" and a number
// in 425 gives the check-soon message; a kind other than "L" with 492 "N" and another
// number than the head's gives the re-stamp message and takes the head's number and date
// (425, 431). The package is packed and updated whether changed or not: status of the write.
void QEMKPLSN_CheckPackage(short channel, const QString& packageType, const QString& storeCode, short& status);
// The level-2 message for a package missing from its store: one that can be created again
// (types "P" and "N") or one that was kept as history ("H").
void QEMKPLSN_ReportMissingPackage(const QString& company, const QString& packageType, const QString& storeCode);
// The level-2 message that the package had another specification number (blanks shown as
// middle dots) and is given the head's.
void QEMKPLSN_ReportWrongSpec(const QString& oldNumber, const QString& packageType, const QString& storeCode);
// The level-2 message that a package of kind "L" carries a specification number.
void QEMKPLSN_ReportSpecNotBlank(const QString& number, const QString& packageType, const QString& storeCode);

}  // namespace vek
