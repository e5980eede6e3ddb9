#pragma once
// The contract head the contract position forms show above their positions: the customer,
// the buyer reference and date where a form has them, the call-off flag and the customer's
// name.
#include <QString>
#include <array>

class QLabel;
class QWidget;

namespace vek {

struct PositionHeadChannels {
  short contract;
  short callOff;
  short customer;
  short extra;
};

struct PositionHeadLabels {
  QLabel* country;
  QLabel* group;
  QLabel* identity;
  QLabel* reference;  // null on a form without it
  QLabel* date;       // null on a form without it
  QLabel* callOffFlag;
  QLabel* callOffNumber;  // greyed for a contract without call-offs
  QLabel* customerName;
};

// Reads and shows the contract head, then (for a contract with call-offs) the call-off head,
// left in QemArhd(), and the customer. The contract's call-off flag, anything but "J" taken as
// "N", goes to callOffCode. Status 0, or 1 when a read fails.
void ShowPositionContractHead(const QString& company, const QString& contract, const QString& callOff,
                              const PositionHeadChannels& channels, const PositionHeadLabels& labels,
                              QString& callOffCode, short& status);

// The product's dimension read from the dimension table (channel, get equal): the actual
// thickness and width shown in slot 1 of the labels, the nominal ones of the dimension text
// (thickness 5 + width 5) in slot 2. Status 0, or 1 when the read fails.
void ShowPositionDimension(short channel, const QString& species, const QString& quality, const QString& execution,
                           const QString& dimension, const std::array<QLabel*, 3>& thickness,
                           const std::array<QLabel*, 3>& width, short& status);

// The head rows every contract position form starts with, in tab order: the company row with
// the contract caption and number under it, and (after the form's own contract row) the
// customer rows.
void MakePositionCompanyRows(QWidget* form, QLabel*& company, QLabel*& companyName, QLabel*& contract);
void MakePositionCustomerRows(QWidget* form, QLabel*& country, QLabel*& group, QLabel*& identity,
                              QLabel*& customerName);

}  // namespace vek
