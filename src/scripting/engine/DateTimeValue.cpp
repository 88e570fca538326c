/*
 * Converts between host DateTime values and script day counts by scaling milliseconds since 1970
 * to days and adding that date's day number, and formats a day count as text.
 */
#include "scripting/engine/DateTimeValue.h"

#include <cmath>

namespace kelrin::script {

namespace {

constexpr double kDaysTo1970 = 25569;
constexpr double kMsPerDay = 86400000;

} // namespace

double daysFrom(const DateTime& time) {
    return kDaysTo1970 + static_cast<double>(time.millisecondsSince1970()) / kMsPerDay;
}

DateTime dateTimeOf(double days) {
    // Rounds to the nearest millisecond, so 25569.5 gives 1970-01-01 12:00:00.
    return DateTime::fromMilliseconds(std::llround((days - kDaysTo1970) * kMsPerDay));
}

std::string dateTimeText(double days) {
    const DateTime time = dateTimeOf(days);
    const bool midnight = time.hour() == 0 && time.minute() == 0 && time.second() == 0;
    return time.format(midnight ? "yyyy-mm-dd" : "yyyy-mm-dd hh:nn:ss");
}

} // namespace kelrin::script
