#pragma once

namespace simmer::calendar {

/// The game clock in whole unix days.
int today();
/// 0 when the day of the installation is not known, and negative when the clock has been set back.
int daysSinceInstallation();

} // namespace simmer::calendar
