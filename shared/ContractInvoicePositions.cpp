/*
 * Walks the positions of a delivery specification and of an invoice, keeping both in step with the
 * contract, call-off and package records they name. The records unpacked in memory and one
 * ContractInvoiceState carry the data between the procedures, so each one relies on the read made
 * just before it. The start pass reads a position, its contract side and its package, then
 * rewrites the position; after a complete walk it shows the goods value and previews the article
 * lines. Deletion goes position by position, with the marks cleared before the record goes. The
 * program must have set the keys and channels in the state beforehand.
 */
#include "shared/ContractInvoicePositions.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/BTRCHANL.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "frame/SPARHTDM.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/WUT/PackageStores.h"
#include "shared/QEMSBFVV.h"

namespace vek {

ContractInvoiceState& ContractInvoice() { return ProgramRecord<ContractInvoiceState>(); }

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

bool BlankOrStars(const QString& text) {
  // An empty text passes the loop untouched and counts as blank.
  for (const QChar c : text)
    if (c != ' ' && c != '*') return false;
  return true;
}

QString ContractPositionKey(const QString& position) {
  const ContractInvoiceState& s = ContractInvoice();
  // 13 characters: company 3, "K", contract 6, position 3.
  return Fit(s.companyCode, 3) + "K" + Fit(s.contractNumber, 6) + Fit(position, 3);
}

QString CallOffPositionKey(const QString& position, const QString& callOffPosition) {
  const ContractInvoiceState& s = ContractInvoice();
  // 19 characters. The contract position stands before the call-off number, so the order differs
  // from that of the hand-over parameter.
  return Fit(s.companyCode, 3) + "A" + Fit(s.contractNumber, 6) + Fit(position, 3) + Fit(s.callOffNumber, 3) +
         Fit(callOffPosition, 3);
}

// Any code other than "F" and "H" means store M. PackageChannel makes the same choice; the two
// must stay alike, or a record read from one store would be unpacked with the layout of another.
PackageStore StoreOf(const QString& store) {
  if (store == "F") return kStoreF;
  if (store == "H") return kStoreH;
  return kStoreM;
}

short PackageChannel(const QString& store) {
  const ContractInvoiceState& s = ContractInvoice();
  if (store == "F") return s.packageStoreFChannel;
  if (store == "H") return s.packageStoreHChannel;
  return s.packageStoreMChannel;
}

void Show(const QString& control, const QString& text) {
  const ContractInvoiceState& s = ContractInvoice();
  // Without a show callback the passes still run and no label is filled.
  if (s.show) s.show(control, text);
}

QString Format(double value, short integerDigits, int decimals) {
  QString text = NumText(value);
  short signCode = 0;
  SPARHTDM_FormatNumber(text, integerDigits, decimals, signCode);
  return text;
}

// The goods value after a complete start-up pass, with the package volume and the deduction.
void ShowGoodsValue() {
  ContractInvoiceState& s = ContractInvoice();
  short status = 1;
  QEMSBFVV_ComputeGoodsValue(s.specSumChannel, s.accountChannel, s.contractPositionChannel,
                             s.callOffPositionChannel, s.executionCodeChannel, s.goodsValue, s.fullValue,
                             s.reducedValue, status);
  // On failure the labels keep their earlier texts and the article preview is not run.
  if (status != 0) return;
  Show("LblVolym_1", Format(s.specVolume, 6, 1));
  Show("LblNetto", Format(Val(s.fullValue) - Val(s.reducedValue), 11, 2));
  // The deduction is the difference of the two values: full 1000 and reduced 900 show 100.
  int articleLines = 0;
  VEK00702_PreviewArticleLines(articleLines);
}

}  // namespace

void VEK00702_PreviewArticleLines(int& count) {
  ContractInvoiceState& s = ContractInvoice();
  count = 0;
  s.articleVolume = 0;
  const QString prefix = Fit(s.companyCode, 3) + "S" + Fit(s.specNumber, 6);
  // The walk starts from the prefix padded to the full key length, and each key found becomes the
  // start of the next read. The first key with another prefix ends it.
  QString key = Fit(prefix, kDeliverySpecArticleKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, s.specArticleChannel, 1, result);
    if (result != 0 || !CallBlock().key.startsWith(prefix)) break;
    key = CallBlock().key;
    QEM_LSAP_Unpack();
    // Counted before the volume is worked out, so a line whose article is missing is still
    // included in LblTrans.
    Show("LblTrans", QString::number(++count));
    short status = 1;
    VEK00702_AddArticleVolume(status);
    if (status != 0) return;
  }
  Show("LblVolym_2", Format(s.articleVolume, 5, 1));
}

void VEK00702_AddArticleVolume(short& status) {
  ContractInvoiceState& s = ContractInvoice();
  // Failure is assumed from the start, so each early return below reports status 1 and leaves the
  // total as it was.
  status = 1;
  const DeliverySpecArticleRecord& line = QemLsap();
  const QString articleKey = Fit(s.companyCode, 3) + Fit(line.articleGroup, 5) + Fit(line.articleCode, 20);
  short result = 1;
  BTRSUBIO_Read(articleKey, s.articleChannel, 0, 1, result);
  if (result != 0) return;
  DUQ_ATKL_Unpack();
  double section = Val(DuqAtkl().volumeFactor2) * Val(DuqAtkl().volumeFactor1);
  // Compared as text: an empty length or "0" keeps the article's own factors, while "5" replaces
  // them with those of the identity record, which must then exist.
  if (DuqAtkl().identityLength > QLatin1String("0")) {
    BTRSUBIO_Read(articleKey + Fit(line.articleIdentity, 5), s.articleIdentityChannel, 0, 1, result);
    if (result != 0) return;
    DUQ_AVID_Unpack();
    section = Val(DuqAvid().volumeFactor2) * Val(DuqAvid().volumeFactor1);
  }
  // Factors 50 and 100 with quantity 200 add 5000 * 200 / 1000000 = 1.0.
  s.articleVolume += section * Val(line.quantity) / 1000000.0;
  status = 0;
}

void VEK00702_ReadContractPosition(short& status) {
  ContractInvoiceState& s = ContractInvoice();
  const DeliverySpecPositionRecord& spec = QemLspd();
  status = 1;
  short result = 1;
  BTRSUBIO_Read(ContractPositionKey(spec.contractPosition), s.contractPositionChannel, 0, 1, result);
  if (result != 0) return;
  QEM_KTPD_Unpack();
  // A reference into the record in memory. It is used again below for the price code, after the
  // call-off position has been unpacked into its own record.
  const ContractPositionRecord& k = QemKtpd();
  s.positionDiscount = Val(k.discount);
  s.priceNumber = k.priceNumber;
  s.priceCurrencyCode = k.priceEntry;
  s.currencyPriceFlag = k.flag227;
  s.quantityUnit = k.quantityUnit;
  s.priceUnit = k.priceUnit;
  // The contract position is read for kind "A" too, because the units come from it alone. The
  // call-off position replaces the discount, price number, price code and currency flag.
  if (spec.contractKind == "A") {
    BTRSUBIO_Read(CallOffPositionKey(spec.contractPosition, spec.calloffPosition), s.callOffPositionChannel, 0, 1,
                  result);
    if (result != 0) return;
    QEM_ARPD_Unpack();
    const CallOffPositionRecord& a = QemArpd();
    s.positionDiscount = Val(a.discount);
    s.priceNumber = a.priceNumber;
    s.priceCurrencyCode = a.priceEntry;
    s.currencyPriceFlag = a.flag233;
  }
  if (s.priceCurrencyCode != "N" && s.priceCurrencyCode != "E" && s.priceCurrencyCode != "U") {
    AUTOMORE_ShowMessage(U("Läst SPECIFIKATIONS-position '") + spec.contractPosition +
                             U("' har FELAKTIG tilldelad PRIS-kod!\r\n\r\n"
                               "Aktuell PRIS-kod TILLDELAS från KONTRAKT-positionen!\r\n\r\nPRIS-kod: ") +
                             s.priceCurrencyCode,
                         2);
    // The walk goes on after the message, since the status still becomes 0.
    s.priceCurrencyCode = k.priceEntry;
  }
  // A package company that is blank or starred stands for the program's own company; ReadPackage
  // builds its key from the result.
  s.packageCompany = BlankOrStars(spec.packageCompany) ? Fit(s.companyCode, 3) : spec.packageCompany;
  status = 0;
}

void VEK00702_ReadPackage(short& status) {
  ContractInvoiceState& s = ContractInvoice();
  const DeliverySpecPositionRecord& spec = QemLspd();
  short result = 1;
  BTRSUBIO_Read(Fit(s.packageCompany, 3) + Fit(spec.packageNumber, 6) + Fit(spec.packageSuffix, 4),
                PackageChannel(spec.storeCode), 0, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  const PackageStoreOps& ops = StoreOps(StoreOf(spec.storeCode));
  ops.unpack();
  const PackageRecord& p = ops.record();
  s.pieces = p.pieces;
  s.runningMetres = p.runningMetres;
  s.volume = p.nominalVolume;
  // Adds to the running total, so the procedure must run once per position and after
  // UpdateSpecPositions has reset the total to 0.
  s.specVolume += Val(p.nominalVolume);
  status = 0;
}

void VEK00702_UpdateSpecPositions(int& count) {
  ContractInvoiceState& s = ContractInvoice();
  count = 0;
  s.specVolume = 0;
  // Stays false on every early return below, which tells an interrupted pass from a complete one.
  // A specification without positions counts as complete.
  s.startPassComplete = false;
  const QString prefix = Fit(s.companyCode, 3) + "S" + Fit(s.specNumber, 6);
  QString key = Fit(prefix, kSpecPositionKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, s.specPositionChannel, 1, result);
    if (result != 0 || !CallBlock().key.startsWith(prefix)) break;
    // Copied before the contract and package reads, because the second read, the rewrite and the
    // next step of the walk all need this key.
    key = CallBlock().key;
    QEM_LSPD_Unpack();
    short status = 1;
    VEK00702_ReadContractPosition(status);
    if (status != 0) return;
    VEK00702_ReadPackage(status);
    if (status != 0) return;
    // The position is read again, now with the lock, and unpacked afresh. The new values thus go
    // into the record as it stands at the moment of writing, and the lock is not held during the
    // contract and package reads.
    BTRSUBIO_Read(key, s.specPositionChannel, 1, 1, result);
    if (result != 0) return;
    QEM_LSPD_Unpack();
    DeliverySpecPositionRecord& p = QemLspd();
    p.runningMetres = s.runningMetres;
    p.volume = s.volume;
    p.pieces = s.pieces;
    p.priceNumber = s.priceNumber;
    QEM_LSPD_Pack();
    BTRSUBIO_Write(key, s.specPositionChannel, 2, 1, result);
    if (result != 0) return;
    // Counted after the write, so the label shows the positions actually rewritten.
    Show("LblIndex", QString::number(++count));
  }
  s.startPassComplete = true;
  ShowGoodsValue();
}

void VEK00702_MarkContractPositions(const QString& action, short& status) {
  const ContractInvoiceState& s = ContractInvoice();
  // A copy of the invoice position, so its kind and key parts stay the same while other records
  // are read and unpacked.
  const InvoicePositionRecord position = QemFtpd();
  // "B" writes "N"; any other action writes "J".
  const QString mark = action == "B" ? "N" : "J";
  status = 1;
  short result = 1;
  const QString contractKey = ContractPositionKey(position.contractPosition);
  BTRSUBIO_Read(contractKey, s.contractPositionChannel, 1, 1, result);
  if (result != 0) return;
  QEM_KTPD_Unpack();
  QemKtpd().invoicedFlag = mark;
  QEM_KTPD_Pack();
  BTRSUBIO_Write(contractKey, s.contractPositionChannel, 2, 1, result);
  if (result != 0) return;
  // The contract position has been rewritten by now; a status 1 from the call-off part below does
  // not take that back.
  if (position.positionKind != "A") {
    status = 0;
    return;
  }
  const QString callOffKey = CallOffPositionKey(position.contractPosition, position.calloffPosition);
  BTRSUBIO_Read(callOffKey, s.callOffPositionChannel, 1, 1, result);
  if (result != 0) return;
  QEM_ARPD_Unpack();
  QemArpd().invoicedFlag = mark;
  QEM_ARPD_Pack();
  BTRSUBIO_Write(callOffKey, s.callOffPositionChannel, 2, 1, result);
  if (result != 0) return;
  status = 0;
}

void VEK00702_DeleteInvoicePositions(short& status) {
  const ContractInvoiceState& s = ContractInvoice();
  const QString prefix = Fit(s.companyCode, 3) + "F" + Fit(s.invoiceNumber, 6);
  const QString start = Fit(prefix, kInvoicePositionKeyLength);
  for (;;) {
    short result = 1;
    // Each read starts from the same key, unlike the other walks: the position found last has been
    // deleted, so the next one is now the first.
    BTRSUBIO_ReadNext(start, s.invoicePositionChannel, 1, result);
    if (result != 0 || !CallBlock().key.startsWith(prefix)) {
      status = 0;
      return;
    }
    // Kept for the delete, which comes after the reads and writes of the marking.
    const QString key = CallBlock().key;
    QEM_FTPD_Unpack();
    // Must come before the delete, because the invoice position in memory names the contract and
    // call-off positions to be cleared.
    VEK00702_MarkContractPositions("B", status);
    if (status != 0) return;
    BTRSUBIO_Delete(key, s.invoicePositionChannel, 1, result);
    // Going on here would find the same position again and again, as the start key does not move.
    if (result != 0) {
      status = 1;
      return;
    }
  }
}

}  // namespace vek
