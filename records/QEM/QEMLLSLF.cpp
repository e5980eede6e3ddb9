/*
 * Supplies ReadLengthRecord with the file name, unpack and clear routines of this record, and
 * lends it the flag that receives the outcome.
 */
#include "records/QEM/QEMLLSLF.h"

#include "records/ProgramRecord.h"
#include "records/QEM/LengthReader.h"
#include "records/QEM/QEM_LSLF.h"

namespace vek {
namespace {

struct FoundLSLF {
  short value = 0;
};

}  // namespace

short& QEMLLSLF_Found() { return ProgramRecord<FoundLSLF>().value; }

void QEMLLSLF_ReadByKey(short channel, const QString& key, short readType) {
  ReadLengthRecord(channel, key, readType, "QEM-LSLF.BTR", QEM_LSLF_Unpack, QEM_LSLF_Clear, QEMLLSLF_Found());
}

}  // namespace vek
