#pragma once
// Looking a package up by its key in one store: read, unpack, prepare and normalise in one
// call, with a one-line description, the package percent and the package's quantity texts.
// A missing package is reported and leaves the store's record cleared.
#include <QString>
#include <array>

namespace vek {

// The quantity texts of the last package found, each at its field's full width.
enum PackageQuantity {
  kQuantityMetres,         // running metres 375:8
  kQuantityArea,           // area by nominal width 389:6
  kQuantityVolume,         // volume by nominal dimensions 383:6
  kQuantityPieces,         // pieces 369:6
  kQuantitySecondMetres,   // running metres of the second quantity 401:8
  kQuantityActualArea,     // area by actual width 415:6
  kQuantityActualVolume,   // volume by actual dimensions 409:6
  kQuantitySecondPieces,   // pieces of the second quantity 395:6
};

// What the last package found (in any store) left; a missing one leaves it as it was.
struct PackageLookupState {
  short fixedLengthSlot = 0;  // highest length slot whose length text equals 421:4; 0 none
  QString percentText;        // the package percent to two decimals; kept while none is computed
  int percent = 0;            // percentText to a whole number, a half to the even neighbour
  std::array<QString, 8> quantities;  // by PackageQuantity
};

PackageLookupState& WUTLPSXL_State();

// The package percent is the volume by actual dimensions (409) in percent of the volume by
// nominal dimensions (383); it is computed only when the nominal volume is above 0.
//
// Checks that the channel holds the store's file (else the program stops), then reads the
// 13-character key with the read type (0 plain, 1 and 2 with the lock) and no front-end
// message. Found (status 0): the store's record unpacked, prepared and normalised with its
// own mode (487); the description line (54 characters) and WUTLPSXL_State() refreshed; when
// the percent is computed the key argument comes back holding it as text (" 12.5").
// Missing or not readable (status 1): the level-2 message with the key and the store, the
// store's record cleared, an empty description. The user gave up waiting for a locked
// package (status 2, read type 2 only): nothing was read, so the record and the state stay
// as they were, without a message, and the description is empty. Status 1 also when the
// percent cannot be rounded (the record is then already normalised).
void WUTLPSXL_ReadIntermediatePackage(short channel, QString& key, QString& description, short readType,
                                      short& status);
void WUTLPSXL_ReadFinishedPackage(short channel, QString& key, QString& description, short readType,
                                  short& status);
void WUTLPSXL_ReadPlaningPackage(short channel, QString& key, QString& description, short readType, short& status);

}  // namespace vek
