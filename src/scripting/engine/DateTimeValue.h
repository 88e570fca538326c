#pragma once

#include "base/DateTime.h"

#include <string>

namespace kelrin::script {

// Script date-times count days from 1899-12-30, the time of day as the fraction.
double daysFrom(const DateTime& time);
DateTime dateTimeOf(double days);
// DateTimeToStr's fixed form, never the machine's locale: "yyyy-mm-dd hh:nn:ss", or the date
// alone at midnight.
std::string dateTimeText(double days);

} // namespace kelrin::script
