#pragma once
// Lines on the city's scenery for the run log: where the lake's boat and ferry are and which of
// their movers drives them, and how many props lie knocked over with the stored crash count.
#include <string>

namespace drivo {

/// "Lake: boat (31.2, -41.9) to point 1, ferry (40.0, -13.0) on its crossing"; empty without them.
std::string LakeReport();
/// "Props: 1 of 40 knocked over, TotalCrashed 1"; empty when the scene has no props.
std::string PropsReport();

}  // namespace drivo
