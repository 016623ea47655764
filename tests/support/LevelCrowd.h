#pragma once

namespace support {

/// Puts computer drivers on the level's ring road, each on a waypoint and facing the next one, and a grid of guards on
/// the fields beside the road, where they look about, listen and think, since nobody there is worth chasing.
void AddLevelCrowd(int drivers, int guards);

}  // namespace support
