#pragma once
// A demo workstation grown to ten years of a sawmill's records, as the programs would have
// left them: earlier delivery specifications, each printed, invoiced and posted, with their
// notes, positions, position index, sums, delivered packages, packages by customer, invoice
// heads, positions, lines and article lines. Each kind of record is a copy of the demo's own
// record of its kind with the numbers, dates and customer of its year put in, so the records
// are well formed; the demo's records stay as they are, the decade's under numbers of their
// own (specifications and invoices from 100000 on, packages from 500000 on,
// so at most 500,000 packages).
#include <QString>

namespace vek::bench {

struct DecadeSize {
  int specifications = 20000;
  int packagesPerSpecification = 25;  // at most 99, the positions of one note
};

// What the growing wrote, for the benchmark's lines.
struct DecadeReport {
  long long records = 0;
  double seconds = 0;
};

// Grows the demo workstation of VEK_ROOT (its files on VEK_DATABASE when that is set), built
// just before, by size: each file in a few large transactions (COPY on the database). False with
// *error when the demo's records lack a template or a write fails.
bool GrowToDecade(const DecadeSize& size, QString* error, DecadeReport* report = nullptr);

}  // namespace vek::bench
