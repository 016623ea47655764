#pragma once

namespace support {

/// Puts computer drivers on the level's ring road, spread evenly, each facing the next waypoint, and a grid of guards
/// on the fields beside the road, where they look about, listen and think, since nobody there is worth chasing.
void AddLevelCrowd(int drivers, int guards);

}  // namespace support
