#pragma once

/// The local notifications that call the player back.
namespace simmer::notifications {

/// One for each cooking dish, if the player wants those, and the return reminders.
void scheduleForAbsence();

/// `hours`, lengthened where need be so that it ends between 9:00 and 21:59 on the device's own clock.
int getHourTomorrowBetween9amAnd9pm(int hours);

} // namespace simmer::notifications
