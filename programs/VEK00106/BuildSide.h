#pragma once
// The side this build links to, taken from the build's name: VEK00204 links to contract
// deliveries, VEK00106 to customer deliveries.
namespace vek::VEK00106 {

void TakeBuildSide();

}  // namespace vek::VEK00106
