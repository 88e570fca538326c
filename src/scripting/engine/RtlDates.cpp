/*
 * Registers the SysUtils date and time functions with the library. A date-time value is a day
 * count held in a double: the whole part counts days and the fraction is the time of day, so Date
 * floors the current value, Time keeps the fraction and EncodeTime divides seconds by 86400.
 * Conversions to and from calendar fields go through daysFrom and dateTimeOf, and the current time
 * comes from the engine's host.
 */
#include "scripting/engine/DateTimeValue.h"
#include "scripting/engine/RuntimeLibrary.h"
#include "scripting/engine/ScriptEngine.h"

#include <cmath>

namespace kelrin::script {

namespace {

constexpr Param kDateTime{Type::DateTime};
constexpr Param kInteger{Type::Integer};
constexpr Param kString{Type::String};

Value dated(double days) {
    return Value::fromDateTime(days);
}

// Reads the current time from the engine's host and turns it into a day count.
double now(HostCall& call) {
    return daysFrom(call.engine().host().now());
}

bool validDate(int year, int month, int day) {
    // February is allowed 29 days here; the leap-year test below rejects the 29th in common years.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1])
        return false;
    // Example: 1900 is divisible by 100 but not by 400, so 1900-02-29 fails, while 2000-02-29
    // passes.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month != 2 || day <= 28 || leap;
}

} // namespace

void registerDateRoutines(Library& library) {
    library.function("SysUtils", "Now", {}, Type::DateTime,
                     [](HostCall& call) { return dated(now(call)); });
    // Example: a current value of 10.75 gives 10 for Date and 0.75, which is 18:00, for Time.
    library.function("SysUtils", "Date", {}, Type::DateTime,
                     [](HostCall& call) { return dated(std::floor(now(call))); });
    library.function("SysUtils", "Time", {}, Type::DateTime, [](HostCall& call) {
        const double days = now(call);
        return dated(days - std::floor(days));
    });
    library.function(
        "SysUtils", "FormatDateTime", {kString, kDateTime}, Type::String, [](HostCall& call) {
            // The format string is the first argument and the date-time the second.
            return Value::fromString(formatDateTime(call.str(0), dateTimeOf(call.real(1))));
        });
    library.function("SysUtils", "DateTimeToStr", {kDateTime}, Type::String,
                     [](HostCall& call) { return Value::fromString(dateTimeText(call.real(0))); });
    library.function("SysUtils", "DateToStr", {kDateTime}, Type::String, [](HostCall& call) {
        return Value::fromString(dateTimeOf(call.real(0)).format("yyyy-mm-dd"));
    });
    library.function("SysUtils", "TimeToStr", {kDateTime}, Type::String, [](HostCall& call) {
        return Value::fromString(dateTimeOf(call.real(0)).format("hh:nn:ss"));
    });
    library.function("SysUtils", "EncodeDate", {kInteger, kInteger, kInteger}, Type::DateTime,
                     [](HostCall& call) {
                         // The fields are checked first, so an invalid date such as month 13
                         // raises a RuntimeError before fromCivil sees it.
                         if (!validDate(call.integer(0), call.integer(1), call.integer(2)))
                             throw RuntimeError("Invalid argument to date encode");
                         return dated(daysFrom(DateTime::fromCivil(call.integer(0), call.integer(1),
                                                                   call.integer(2))));
                     });
    library.function("SysUtils", "EncodeTime", {kInteger, kInteger, kInteger, kInteger},
                     Type::DateTime, [](HostCall& call) {
                         const int hour = call.integer(0);
                         const int minute = call.integer(1);
                         const int second = call.integer(2);
                         const int ms = call.integer(3);
                         if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
                             second > 59 || ms < 0 || ms > 999)
                             throw RuntimeError("Invalid argument to time encode");
                         // Floating-point math keeps the milliseconds. Example: 12:30:00.500 is
                         // 45000.5 seconds, which gives about 0.52084 of a day.
                         return dated(((hour * 60.0 + minute) * 60.0 + second + ms / 1000.0) /
                                      86400.0);
                     });
    library.function("SysUtils", "DayOfWeek", {kDateTime}, Type::Integer, [](HostCall& call) {
        // dayOfWeek is shifted up by one, so the script sees a 1-based day number.
        return Value::fromInt(dateTimeOf(call.real(0)).dayOfWeek() + 1);
    });
}

} // namespace kelrin::script
