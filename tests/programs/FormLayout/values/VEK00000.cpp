#include "frame/SYS_FRTG.h"
#include "programs/VEK00000/MASTER.h"
#include "tests/programs/FormLayout/WidestValues.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  FormValues values = {
      // the drives of the workstation's settings, programs and data: their letters
      {"LblArb", Ws(1)},
      {"LblPgm", Ws(1)},
      {"LblReg", Ws(1)},
      {"LblPfx", "VEK"},
      // the day's date as the frame writes it, yyyy-MM-dd
      {"LblDatum", "0000-00-00"},
      {"LblKod", Ws(Width(SYS_FRTG_Unpack, SysFrtg, &CompanyRecord::barcodeTruck))},
      // the clock, HH:mm
      {"LblTimer", "00:00"},
  };
  for (int i = 0; i < 7; ++i)
    values.insert(QString("LblCmd00%1").arg(i + 1), QString::fromUtf8(VEK00000::kChainTexts[i]));
  return values;
}

}  // namespace vek::test
