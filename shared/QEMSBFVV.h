#pragma once
// The goods value of a contract delivery specification from the contract's goods-value
// accounts: each spec-sum line valued against its accounts at the line's unit price, reduced
// to two thirds where the line's second-quantity share exceeds the excess limit.
#include <QString>

namespace vek {

// Walks the spec-sum lines of the specification head in memory, with the price and limit of
// the specification position in memory. goodsValue: every account's reduced value;
// fullValue and reducedValue: the unreduced and reduced values of the accounts flagged "J".
// Status 1 when a contract position, call-off position or execution code is missing.
void QEMSBFVV_ComputeGoodsValue(short specSumChannel, short accountChannel, short contractPositionChannel,
                                short callOffPositionChannel, short executionCodeChannel, QString& goodsValue,
                                QString& fullValue, QString& reducedValue, short& status);
// Own-currency price and excess limit of the specification position in memory: the call-off
// position's when it has one, else the contract position's; limit "100" for an execution
// code outside the excess rule.
void QEMSBFVV_ReadPositionPrice(short contractPositionChannel, short callOffPositionChannel,
                                short executionCodeChannel, QString& price, QString& limit, short& status);
// Adds the value of the account in memory for the spec-sum line in memory.
void QEMSBFVV_AddAccountValue(int& accountCount, QString& goodsValue, QString& fullValue, QString& reducedValue,
                              short& status);

// Account records read by the last run, for the hidden counter LblBokat.
int QEMSBFVV_AccountRecordCount();

}  // namespace vek
