#pragma once

#include "engine/Geometry.h"

/// Where the three answers to an invitation or a gift stand on its popup.
namespace simmer::noticeButtons {

inline constexpr Vec2 kDecline{98, 38};
inline constexpr Vec2 kVisit{245, 38};
inline constexpr Vec2 kAccept{395, 38};

} // namespace simmer::noticeButtons
