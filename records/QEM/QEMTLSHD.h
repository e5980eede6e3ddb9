#pragma once
// Normalises the current specification head after a read.
namespace vek {

// Works on QemLshd() in memory; writes nothing. Expects YafKund() to hold the head's customer
// and SysFrtg() the company. Certification active (58) J/N and "N" unless the certification
// (750) is "B", "F" or "P" (else 750 becomes "N"); the customer's specification country code
// (306) when it is set and differs; the logo code (748) within "0" and the company's highest;
// a blank customer name filled from the customer.
void QEMTLSHD_NormaliseSpecHead();

}  // namespace vek
