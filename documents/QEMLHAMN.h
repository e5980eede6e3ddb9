#pragma once
// The harbours of loading and discharge of the current delivery, looked up in the harbour
// register for the document head and the packing-specification file.
namespace vek {

// Looks up the harbours named by the loaded specification head (QemLshd(): 711:2 + 713:3
// loading, 716:2 + 718:3 discharge) on the channel (NOX-HAMN.BTR) and leaves them in the head
// texts: loading harbour date text HeadNumber, name HeadTitle, country name HeadDateLabel,
// telephone HeadPageLabel, UN/LOCODE HeadLeftCaption; discharge harbour date text HeadDate,
// name HeadReferenceLabel, country name HeadCustomerCodeLabel, telephone HeadSpareText,
// UN/LOCODE HeadRightCaption. A date text is "YYYY-MM-DD " or empty.
// Status 0 none found; 1 the loading harbour found, the discharge harbour not given or not
// found; 2 the discharge harbour found. A loading harbour given but not found ends the look-up
// (status 0) after the frame's not-found message.
void QEMLHAMN_ReadHarbours(short channel, short& status);

}  // namespace vek
