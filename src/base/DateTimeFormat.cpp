// The date-time pattern language of settings and templates, in the tradition of Pascal-era
// IRC clients: d dd ddd dddd, m mm mmm mmmm (minutes right after an hour), yy yyyy, h hh,
// n nn, s ss, z zzz, AM/PM am/pm A/P ampm, and quoted literals. Letters match in either case.
#include "base/AsciiCase.h"
#include "base/DateTime.h"

#include <array>
#include <cstdio>

namespace kelrin {

namespace {

constexpr std::array<const char*, 7> kShortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 7> kLongDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kShortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 12> kLongMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Twelve-hour mode is decided for the whole pattern up front, because an h may come before its
// AM/PM marker; quoted text is skipped, so a quoted literal never switches it.
bool hasMeridiem(std::string_view pattern) {
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote) {
            quote = (c == quote) ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (startsWithIgnoreCase(pattern.substr(i), "am/pm") ||
                   startsWithIgnoreCase(pattern.substr(i), "a/p") ||
                   startsWithIgnoreCase(pattern.substr(i), "ampm")) {
            return true;
        }
    }
    return false;
}

class Formatter {
public:
    Formatter(std::string_view pattern, const DateTime& time)
        : m_pattern(pattern)
        , m_time(time)
        , m_twelveHour(hasMeridiem(pattern)) {}

    std::string run() {
        while (m_pos < m_pattern.size())
            step();
        return std::move(m_out);
    }

private:
    void step() {
        // Each call consumes one quoted literal, one meridiem marker or one run of the same
        // letter, at least one character, so the loop in run() always advances.
        const char c = m_pattern[m_pos];
        const char token = toUpperAscii(c);
        if (c == '\'' || c == '"') {
            quoted(c);
            return;
        }
        if (token == 'A') {
            meridiem();
            m_lastToken = 'A';
            return;
        }
        const std::size_t count = runLength(c);
        switch (token) {
        case 'D':
            day(count);
            break;
        case 'M':
            (m_lastToken == 'H') ? minute(count) : month(count);
            break;
        case 'Y':
            year(count);
            break;
        case 'H':
            number(hour12(), count >= 2 ? 2 : 1);
            break;
        case 'N':
            number(m_time.minute(), count >= 2 ? 2 : 1);
            break;
        case 'S':
            number(m_time.second(), count >= 2 ? 2 : 1);
            break;
        case 'Z':
            // zz and longer give three digits, since milliseconds run to 999.
            number(m_time.millisecond(), count >= 2 ? 3 : 1);
            break;
        default:
            // Other letters and every non-letter are copied literally; a letter run such as "xx"
            // is copied whole and still becomes m_lastToken.
            m_out.append(m_pattern.substr(m_pos, count));
            break;
        }
        if (token >= 'A' && token <= 'Z')
            m_lastToken = token;
        m_pos += count;
    }

    std::size_t runLength(char c) const {
        const char token = toUpperAscii(c);
        // Non-letters always count as one, so "::" is copied one character at a time.
        if (token < 'A' || token > 'Z')
            return 1;
        std::size_t end = m_pos;
        while (end < m_pattern.size() && toUpperAscii(m_pattern[end]) == token)
            ++end;
        return end - m_pos;
    }

    void quoted(char quote) {
        const std::size_t close = m_pattern.find(quote, m_pos + 1);
        // An unclosed quote takes the rest of the pattern; m_pos then lands one past its end,
        // which ends run().
        const std::size_t end = close == std::string_view::npos ? m_pattern.size() : close;
        m_out.append(m_pattern.substr(m_pos + 1, end - m_pos - 1));
        m_pos = end + 1;
    }

    void meridiem() {
        const std::string_view rest = m_pattern.substr(m_pos);
        const bool pm = m_time.hour() >= 12;
        if (startsWithIgnoreCase(rest, "am/pm")) {
            // The marker's own letters are copied, so its case is kept: at 15:00 "am/pm" yields
            // "pm" and "AM/PM" yields "PM".
            m_out.append(rest.substr(pm ? 3 : 0, 2));
            m_pos += 5;
        } else if (startsWithIgnoreCase(rest, "a/p")) {
            m_out.append(rest.substr(pm ? 2 : 0, 1));
            m_pos += 3;
        } else if (startsWithIgnoreCase(rest, "ampm")) {
            m_out.append(pm ? "PM" : "AM");
            m_pos += 4;
        } else {
            // A lone A that starts no marker is copied as a literal.
            m_out.push_back(rest.front());
            m_pos += 1;
        }
    }

    void day(std::size_t count) {
        if (count <= 2)
            number(m_time.day(), static_cast<int>(count));
        else if (count == 3)
            m_out.append(kShortDays[m_time.dayOfWeek()]);
        else if (count == 4)
            m_out.append(kLongDays[m_time.dayOfWeek()]);
        else if (count == 5)
            m_out.append(formatDateTime("m/d/yyyy", m_time));
        else
            m_out.append(formatDateTime("dddd, mmmm d, yyyy", m_time));
    }

    void month(std::size_t count) {
        if (count <= 2)
            number(m_time.month(), static_cast<int>(count));
        else if (count == 3)
            m_out.append(kShortMonths[m_time.month() - 1]);
        else
            m_out.append(kLongMonths[m_time.month() - 1]);
    }

    void minute(std::size_t count) { number(m_time.minute(), count >= 2 ? 2 : 1); }

    void year(std::size_t count) {
        if (count <= 2)
            number(m_time.year() % 100, 2);
        else
            number(m_time.year(), 4);
    }

    int hour12() const {
        const int hour = m_time.hour();
        if (!m_twelveHour)
            return hour;
        // Midnight and noon read 12 rather than 0: hour 0 gives 12, hour 13 gives 1.
        return hour % 12 == 0 ? 12 : hour % 12;
    }

    void number(int value, int minDigits) {
        char buffer[16];
        // %0*d pads with zeros to minDigits: 7 with 2 gives "07"; a wider value is printed in
        // full.
        std::snprintf(buffer, sizeof buffer, "%0*d", minDigits, value);
        m_out.append(buffer);
    }

    std::string_view m_pattern;
    // Held by reference, so the Formatter lives only inside formatDateTime's call.
    const DateTime& m_time;
    bool m_twelveHour;
    std::size_t m_pos = 0;
    char m_lastToken = 0;
    std::string m_out;
};

} // namespace

std::string formatDateTime(std::string_view pattern, const DateTime& time) {
    return Formatter(pattern, time).run();
}

} // namespace kelrin
