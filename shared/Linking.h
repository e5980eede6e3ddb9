#pragma once
// The package linking of a delivery note: linking a package to the note and taking it off
// again, the walk over the note's positions, the package price (customer deliveries) and the
// postings to the contract (contract deliveries). One source for both programs: VEK00106
// links to customer deliveries, VEK00204 to contract deliveries. The form fills the state
// (hand-over values, the package and its checks) and calls the procedures; they report
// through their statuses and show the count and total through the state's hook. The
// delivery-note deletion calls the removal procedures too, so they live in the shared layer.
#include <QString>
#include <functional>

namespace vek {
struct CustomerRecord;
}

namespace vek::VEK00106 {

// The channels the procedures use; the form opens the files on them at start.
struct LinkChannels {
  short qualityCodes, executionCodes;  // customer side
  short storeM, storeF, storeH;
  short positions, positionIndex, sums, noteHeads;
  short woodPrices, customerPackages, customerPackageNumbers, customerPrices;  // customer side
  short contractHeads, contractPositions, contractLengths, callOffPositions, callOffLengths, contractPrices,
      specLengths, contractPackages;  // contract side
};

const LinkChannels& CustomerChannels();
const LinkChannels& ContractChannels();

struct LinkState {
  bool contract = false;  // VEK00204
  const LinkChannels* channels = &CustomerChannels();

  // From the hand-over record.
  QString company, specNumber, noteNumber;

  // The current package.
  QString packageCompany, store, packageNumber, suffix;
  QString positionNumber = "00";
  QString species, quality, nominalThickness, nominalWidth, actualThickness, actualWidth, execution, moisture;
  QString customerCountry, customerGroup, customerIdentity;
  bool customerBound = false;  // 463 "K" or "R"
  QString packageSpec;         // 425:6
  QString length;              // 421:4
  QString pieces, metres, volume;
  QString packageLengthSlot;   // 119:2
  QString packageContract, packageCallOff;  // 440:6, 446:3

  // Units and price (customer side from the price lookup, contract side from the position).
  QString firstUnitText, priceUnitText, priceUnitCode;
  QString quantity;        // in the price unit, 8 characters
  QString secondQuantity;  // in the price unit
  QString price = "      0.00", priceType, lengthSlot, limitPercent;

  // The customer that prices (the associated one of a represented delivery customer): its key
  // (company, country, group, identity; empty when there is none), price list, class and
  // customer-price flag, and the delivery customer's limit percentage (extra record 224:3).
  QString priceCustomerKey, priceListCode, priceClass, customerPriceFlag, customerLimit;

  // Contract side.
  QString contractNumber, callOffNumber;
  bool callOffs = false;  // the contract head's 928 "J"
  QString contractPosition, callOffPosition;
  QString callOff339, callOff345;  // of the call-off position used
  QString positionFixedLength, positionPriceNumber, position436, position487, positionToleranceCode,
      positionPriceCode, positionQuantityUnit, positionPriceUnit, positionLimit;
  QString quantityInQuantityUnit;
  QString lengthClassText, priceCodeText;  // LblLoopa, LblPkod

  QString sign = "+";
  double runningTotal = 0;
  QString totalText;  // LblTotal
  QString countText;  // LblAntal

  // Called after the count or the total changed.
  std::function<void()> show;
};

LinkState& State();
// A fresh state for the side (VEK00204 the contract side).
void ResetState(bool contract);
// The side of the running program: false until the contract build sets it at start.
bool BuildIsContract();
void SetBuildIsContract(bool contract);


// The price customer of the delivery customer: the associated customer (read at start) when
// the delivery customer is represented (314 "R"), else none and the delivery customer's own
// price list, class and customer-price flag.
void TakePriceCustomer(const CustomerRecord& delivery, const CustomerRecord* associated);

// Price and quantities (customer side).
void VEK00106_ReadPackagePrice(const QString& store);
void VEK00106_WarnPriceMissing();
void FixLimitPercent();

// Customer side.
void VEK00106_LinkPackage(short& status);
void VEK00106_MarkMlPackageLinked(const QString& packageCustomer, short& status);
void VEK00106_MarkFlPackageLinked(const QString& packageCustomer, short& status);
void VEK00106_MarkHlPackageLinked(const QString& packageCustomer, short& status);
void VEK00106_FillSpecPosition();
void VEK00106_TakeSpecPositionFields();
void VEK00106_UpdateSpecSum(short& status);
void VEK00106_FillSpecSum();
void VEK00106_RereadLinkedPackage(const QString& key, const QString& store, short& status);
void VEK00106_TakeMlPackageFields();
void VEK00106_TakeFlPackageFields();
void VEK00106_TakeHlPackageFields();
void VEK00106_WriteNotePackageCount(short count, short& status);
void VEK00106_UnlinkPackage(short& status);
// What [OK] does after a link that reported 0: the package taken from the new position and
// re-read, the head's package count written and the positions counted. The count is taken
// while the head is locked, so two workstations linking to one note leave the exact count.
void VEK00106_FinishLink(short& status);
void VEK00106_MarkPackageUnlinked(short& status);
void VEK00106_UnlockPackage(short storeChannel);

// The note's positions.
void CheckNotePositions(short& count);
void CountNotePositions(short& count);
void ReadQualityCode(short& status);
void ReadExecutionCode(short& status);

// Contract side.
void VEK00204_FindContractPosition(short& count);
void VEK00204_FindCallOffPositions(short& count);
void VEK00204_TakeContractPositionFields();
// Head totals, contract and call-off positions, length distribution, package stamp and contract
// recomputation for the package in the state, by its sign; each failure was reported and is passed over.
void VEK00204_PostToContract();
void VEK00204_LinkPackage(short& status);
void VEK00204_MarkPackageLinked(const QString& store, const QString& sign, short& status);
void VEK00204_FillSpecPosition();
void VEK00204_FillSpecIndex();
void VEK00204_FillSpecSum();
void VEK00204_TakeSpecPositionFields();
void VEK00204_TakeMlPackageFields();
void VEK00204_TakeFlPackageFields();
void VEK00204_TakeHlPackageFields();
void VEK00204_UpdateSpecSum(short& status);
void VEK00204_UpdateContractHeadTotals(short& status);
void VEK00204_ApplyToContractHead(const QString& sign);
void VEK00204_UpdateSpecLengthDistribution(short& status);
void VEK00204_UpdateContractPackage(short& status);
void VEK00204_RefreshSpecPositionQuantities(short& status);
void VEK00204_RereadLinkedPackage(const QString& key, const QString& store, short& status);
void VEK00204_WriteNotePackageCount(short count, short& status);
void VEK00204_UnlockPackage(short storeChannel);
void VEK00204_UnlinkPackage(short& status);
// As VEK00106_FinishLink, with the contract recomputed once more.
void VEK00204_FinishLink(short& status);

}  // namespace vek::VEK00106
