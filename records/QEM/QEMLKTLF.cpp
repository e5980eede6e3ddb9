/*
 * Binds the shared ReadLengthRecord to this record's file name, unpack and clear routines; the
 * found flag describes only the latest read.
 */
#include "records/QEM/QEMLKTLF.h"

#include "records/ProgramRecord.h"
#include "records/QEM/LengthReader.h"
#include "records/QEM/QEM_KTLF.h"

namespace vek {
namespace {

struct FoundKTLF {
  short value = 0;
};

}  // namespace

short& QEMLKTLF_Found() { return ProgramRecord<FoundKTLF>().value; }

void QEMLKTLF_ReadByKey(short channel, const QString& key, short readType) {
  ReadLengthRecord(channel, key, readType, "QEM-KTLF.BTR", QEM_KTLF_Unpack, QEM_KTLF_Clear, QEMLKTLF_Found());
}

}  // namespace vek
