#pragma once

namespace platform {

/// How many scenes the content folder holds.
int SceneCount();

}  // namespace platform
