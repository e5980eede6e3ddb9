#pragma once
// The rows of value controls that shared steps build and fill for many forms, sized once here
// from the fields that fill them. A form's table takes the rows its form has and adds its own.
#include "tests/programs/FormLayout/WidestValues.h"

class QWidget;

namespace vek::test {

// Values of several tables in one.
FormValues operator+(FormValues a, const FormValues& b);

// What the frame itself fills in any form that has the control: the company's code and name
// (LblFtgid, LblFnamn) at every start and the idle countdown (LblWaits). MainFormTest adds them
// for the controls a form has; a form's table may size them otherwise.
FormValues FrameRows(const QWidget* form);
// The customer's country, group, identity and name (LblKoden, LblGrupp, LblIdent, LblKnamn),
// as the delivery, position and invoice heads show them from the customer record.
FormValues CustomerRows();
// The customer's street and town (LblGnamn, LblPnamn).
FormValues CustomerAddressRows();
// The number entry of the invoicing forms: TxtNmmr, a six-digit number (the pick list CboNmmr
// shows the lines each program fills it with, so it is each form's own).
FormValues NumberEntryRow();

// The printer list CboPrnt of the print forms: an installed printer's name, at most the 32
// characters of a device name; and their counters: the print's page (LblPage, at most 999)
// and a page's line (LblLine, at most 99), which shows the count of installed printers too.
FormValues PrinterRows();

// The heading RubNamn of the package forms: the store the form works on.
FormValues StoreHeadingRow();

// A unit's text as the unit list gives it: "ST", "LM", "M2", "M3" or "PK", the widest in the
// control's font.
QString UnitText();

}  // namespace vek::test
