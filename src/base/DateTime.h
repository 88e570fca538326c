#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelrin {

// A civil date and time with millisecond precision and no time zone: the wall-clock time as
// shown to the user. Seconds since 1970 convert without any zone adjustment.
class DateTime {
public:
    DateTime() = default;

    static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0);
    static DateTime fromUnixSeconds(std::int64_t seconds);
    static DateTime fromMilliseconds(std::int64_t millisecondsSince1970);

    std::int64_t millisecondsSince1970() const { return m_ms; }
    std::int64_t unixSeconds() const;

    int year() const;
    int month() const; // 1..12
    int day() const;   // 1..31
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    int dayOfWeek() const; // 0 Sunday .. 6 Saturday

    DateTime addMilliseconds(std::int64_t ms) const { return fromMilliseconds(m_ms + ms); }

    // Formats with the date-time pattern language (see DateTimeFormat.cpp).
    std::string format(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t ms)
        : m_ms(ms) {}

    struct Civil {
        int year, month, day;
    };
    Civil civil() const;
    std::int64_t millisecondOfDay() const;

    std::int64_t m_ms = 0;
};

std::string formatDateTime(std::string_view pattern, const DateTime& time);

} // namespace kelrin
