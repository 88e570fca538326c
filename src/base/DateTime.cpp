/*
 * Converts between a millisecond count since 1970-01-01 and a proleptic Gregorian date and time,
 * with no zone. fromCivil goes through daysFromCivil and civil() runs the inverse. Each field
 * getter recomputes from the stored count, and floorDiv keeps times before 1970 on the right day.
 */
#include "base/DateTime.h"

namespace kelrin {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // Division that rounds toward minus infinity: floorDiv(-1, 1000) is 0 - 1 = -1, where plain /
    // gives 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Counting years from March puts February last, so the leap day ends the year; 1970-01-01
    // becomes y 1969, era 4, yoe 369, doy 306, doe 135080, and the result is 0.
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

} // namespace

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    const std::int64_t days =
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // 60LL moves the sum into 64 bits before the large multiplications.
    return DateTime(days * kMsPerDay + ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond);
}

DateTime DateTime::fromUnixSeconds(std::int64_t seconds) {
    return DateTime(seconds * 1000);
}

DateTime DateTime::fromMilliseconds(std::int64_t millisecondsSince1970) {
    return DateTime(millisecondsSince1970);
}

std::int64_t DateTime::unixSeconds() const {
    return floorDiv(m_ms, 1000);
}

DateTime::Civil DateTime::civil() const {
    std::int64_t z = floorDiv(m_ms, kMsPerDay) + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

std::int64_t DateTime::millisecondOfDay() const {
    // Kept in 0..86'399'999 even before 1970: -1 ms gives -1 - (-1 * 86'400'000) = 86'399'999,
    // which is hour 23.
    return m_ms - floorDiv(m_ms, kMsPerDay) * kMsPerDay;
}

int DateTime::year() const {
    return civil().year;
}

int DateTime::month() const {
    return civil().month;
}

int DateTime::day() const {
    return civil().day;
}

int DateTime::hour() const {
    return static_cast<int>(millisecondOfDay() / 3'600'000);
}

int DateTime::minute() const {
    return static_cast<int>(millisecondOfDay() / 60'000 % 60);
}

int DateTime::second() const {
    return static_cast<int>(millisecondOfDay() / 1000 % 60);
}

int DateTime::millisecond() const {
    return static_cast<int>(millisecondOfDay() % 1000);
}

int DateTime::dayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = floorDiv(m_ms, kMsPerDay);
    // % keeps the dividend's sign in C++, so +7 lifts it before the final %; day -1 gives (-1 + 7
    // + 4) % 7 = 3, a Wednesday.
    return static_cast<int>((days % 7 + 7 + 4) % 7);
}

std::string DateTime::format(std::string_view pattern) const {
    return formatDateTime(pattern, *this);
}

} // namespace kelrin
