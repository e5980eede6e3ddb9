/*
 * Reads contract packages, counts the open ones of a position and links or unlinks a single
 * package. Counting and stamping both work through the shared record buffer and the one record in
 * WutKaps(), so either can replace the package a caller was holding. Both expect the file to be
 * open on the channel they are given. Counting also depends on the contract head already being in
 * QemKthd().
 */
#include "records/WUT/WUT_KAPS.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEM_KTHD.h"

namespace vek {
namespace {

using R = ContractPackageRecord;

// Each entry is start, length and field, counted from 1, and the next start is the previous start
// plus its length, up to 136 + 8 - 1 = 143. Carried fields need their entries too, because a
// stamped package is written back from these fields.
const RecordLayout<R> kLayout(kContractPackageRecordLength, {
    {1, 3, &R::companyCode},     {4, 6, &R::contractNumber},   {10, 3, &R::positionNumber},
    {13, 3, &R::callOffNumber},  {16, 3, &R::callOffPosition}, {19, 6, &R::packageNumber},
    {25, 4, &R::packageSuffix},  {29, 8, &R::carried29},       {37, 4, &R::carried37},
    {41, 1, &R::carried41},      {42, 1, &R::carried42},       {43, 1, &R::carried43},
    {44, 1, &R::packageKind},    {45, 1, &R::carried45},       {46, 2, &R::carried46},
    {48, 5, &R::carried48},      {53, 5, &R::carried53},       {58, 5, &R::carried58},
    {63, 2, &R::carried63},      {65, 4, &R::carried65},       {69, 1, &R::carried69},
    {70, 9, &R::carried70},      {79, 2, &R::carried79},       {81, 6, &R::specNumber},
    {87, 8, &R::linkDate},       {95, 2, &R::noteNumber},      {97, 4, &R::carried97},
    {101, 4, &R::carried101},    {105, 6, &R::carried105},     {111, 6, &R::carried111},
    {117, 6, &R::carried117},    {123, 6, &R::carried123},     {129, 2, &R::carried129},
    {131, 1, &R::carried131},    {132, 4, &R::carried132},     {136, 8, &R::carried136},
});

}  // namespace

ContractPackageRecord& WutKaps() { return ProgramRecord<ContractPackageRecord>(); }

void WUT_KAPS_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-KAPS.BTR", channel, status);
}

void WUT_KAPS_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), WutKaps());
}

void WUT_KAPS_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(WutKaps())); }

QString WUT_KAPS_Key(const QString& contractNumber, const QString& positionNumber, const QString& callOffNumber,
                     const QString& callOffPosition, const QString& packageNumber, const QString& packageSuffix) {
  // The fixed widths are what make prefix searches work: company, contract and position fill 3 + 6
  // + 3 = 12 characters, and the two call-off parts bring that to 18.
  return Fit(LinkArea().companyCode, 3) + Fit(contractNumber, 6) + Fit(positionNumber, 3) + Fit(callOffNumber, 3) +
         Fit(callOffPosition, 3) + Fit(packageNumber, 6) + Fit(packageSuffix, 4);
}

void WUT_KAPS_CountOpenPackages(short channel, const QString& contractNumber, const QString& positionNumber,
                                const QString& callOffNumber, const QString& callOffPosition, int& count) {
  // The key has no record-kind letter: a call-off position's packages share the first 18
  // characters, a contract position's the first 12.
  const bool byCallOff = QemKthd().callOffFlag == QLatin1String("J");
  const QString keyStart = WUT_KAPS_Key(contractNumber, positionNumber, callOffNumber, callOffPosition, "", "");
  const QString prefix = keyStart.left(byCallOff ? 18 : 12);
  // Blanks stand in for the rest of the 28 characters, so the walk starts ahead of the position's
  // numbered packages.
  QString key = Fit(prefix, kContractPackageKeyLength);
  count = 0;
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, channel, 1, result);
    if (result != 0) break;
    // The key found serves both as the range test and as the starting point of the next read.
    key = CallBlock().key;
    // Keys come in order, so the first one with another prefix ends the count; without this test
    // the walk would run on into the next position.
    if (key.left(prefix.size()) != prefix) break;
    WUT_KAPS_Unpack();
    const ContractPackageRecord& r = WutKaps();
    // A blank kind with a blank specification number counts; kind L does not, nor does a package
    // already stamped.
    if (r.packageKind != QLatin1String("L") && IsBlank(r.specNumber)) ++count;
  }
  AUTOMORE_DoEvents();
}

void WUT_KAPS_StampPackage(short channel, const QString& key, const QString& sign, const QString& specNumber,
                           const QString& noteNumber, short& status) {
  status = 0;
  short result = 1;
  BTRSUBIO_Read(key, channel, 1, 0, result);
  if (result != 0) return;
  WUT_KAPS_Unpack();
  ContractPackageRecord& r = WutKaps();
  // Only "+" links; every other sign takes the blanking branch.
  if (sign == QLatin1String("+")) {
    r.specNumber = specNumber;
    r.linkDate = Frame().dateDigits;
    r.noteNumber = noteNumber;
  } else {
    // Blanks of the full field width make the package open again for the count, unless its kind is
    // L.
    r.specNumber = QString(6, QChar(' '));
    r.linkDate = QString(8, QChar(' '));
    r.noteNumber = QString(2, QChar(' '));
  }
  // Pack replaces all 143 characters, so the unpack after the read is what preserves the fields
  // not stamped here.
  WUT_KAPS_Pack();
  BTRSUBIO_Write(key, channel, 2, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  WUT_KAPS_Unpack();
}

}  // namespace vek
