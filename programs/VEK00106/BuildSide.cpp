/*
 * Selects the contract side when the compiled-in program name is VEK00204, otherwise customer.
 */
#include "programs/VEK00106/BuildSide.h"

#include <QLatin1String>

#include "shared/Linking.h"

namespace vek::VEK00106 {

void TakeBuildSide() { SetBuildIsContract(QLatin1String(VEK_PROGRAM) == QLatin1String("VEK00204")); }

}  // namespace vek::VEK00106
