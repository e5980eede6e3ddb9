/*
 * Hands the read to the shared ReadLengthRecord with the unpack and clear routines of this record;
 * each read overwrites the one found flag.
 */
#include "records/QEM/QEMLARLF.h"

#include "records/ProgramRecord.h"
#include "records/QEM/LengthReader.h"
#include "records/QEM/QEM_ARLF.h"

namespace vek {
namespace {

struct FoundARLF {
  short value = 0;
};

}  // namespace

short& QEMLARLF_Found() { return ProgramRecord<FoundARLF>().value; }

void QEMLARLF_ReadByKey(short channel, const QString& key, short readType) {
  ReadLengthRecord(channel, key, readType, "QEM-ARLF.BTR", QEM_ARLF_Unpack, QEM_ARLF_Clear, QEMLARLF_Found());
}

}  // namespace vek
