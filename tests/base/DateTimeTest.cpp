/*
 * Tests DateTime's conversion to and from Unix seconds with no time-zone shift, its field
 * accessors, millisecond arithmetic and day-of-week numbering. formatDateTime is checked against a
 * table of patterns. Doubled letters pad to two digits, and mm means minutes right after an hour
 * field and a month otherwise. An am/pm marker switches to a 12-hour clock, quoted text and
 * unknown letters are copied, and letters count in either case.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kelrin {
namespace {

TEST(DateTime, ConvertsUnixSecondsWithoutZoneAdjustment) {
    const DateTime t = DateTime::fromUnixSeconds(1000000000);
    EXPECT_EQ(t, DateTime::fromCivil(2001, 9, 9, 1, 46, 40));
    EXPECT_EQ(t.unixSeconds(), 1000000000);
    // Days are numbered from 0 for Sunday to 6 for Saturday.
    EXPECT_EQ(t.dayOfWeek(), 0); // a Sunday
}

TEST(DateTime, ReadsBackItsFields) {
    const DateTime t = DateTime::fromCivil(2024, 2, 29, 23, 59, 58, 7);
    EXPECT_EQ(t.year(), 2024);
    EXPECT_EQ(t.month(), 2);
    EXPECT_EQ(t.day(), 29);
    EXPECT_EQ(t.hour(), 23);
    EXPECT_EQ(t.minute(), 59);
    EXPECT_EQ(t.second(), 58);
    EXPECT_EQ(t.millisecond(), 7);
    // Adding 1993 ms to 23:59:58.007 lands exactly on midnight, crossing both the day and the
    // month.
    EXPECT_EQ(t.addMilliseconds(2000 - 7), DateTime::fromCivil(2024, 3, 1));
    EXPECT_EQ(DateTime::fromCivil(1899, 12, 30).dayOfWeek(), 6); // Saturday
}

struct FormatCase {
    const char* name;
    const char* pattern;
    DateTime time;
    const char* expected;
    // Lets gtest print a case by its name.
    friend std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
        return out << c.name;
    }
};

class DateTimeFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(DateTimeFormatTest, Formats) {
    EXPECT_EQ(formatDateTime(GetParam().pattern, GetParam().time), GetParam().expected);
}

// kMorning has single-digit fields to show the padding. kEvening falls in the afternoon for the
// 12-hour cases, and kMidnight has hour 0.
const DateTime kMorning = DateTime::fromCivil(2024, 3, 2, 9, 5, 7, 45);
const DateTime kEvening = DateTime::fromCivil(2001, 9, 9, 13, 46, 40);
const DateTime kMidnight = DateTime::fromCivil(2024, 12, 25, 0, 30, 0);

// Hour 13 with PM prints 01 and with a/p prints 1 p. Hour 0 with am/pm prints 12. zzz pads 45 ms
// to 045, and an empty pattern gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DateTimeFormatTest,
    testing::Values(
        FormatCase{"Timestamp", "[hh:nn]", kMorning, "[09:05]"},
        FormatCase{"ShortFields", "h:n:s d/m/yy", kMorning, "9:5:7 2/3/24"},
        FormatCase{"LogDate", "yyyymmdd", kMorning, "20240302"},
        FormatCase{"GeneralTime", "ddd mmm dd hh:nn:ss yyyy", kMorning, "Sat Mar 02 09:05:07 2024"},
        FormatCase{"IdleSignOn", "dddd, mmmm d ,yyyy  hh:mm AM/PM", kEvening,
                   "Sunday, September 9 ,2001  01:46 PM"},
        FormatCase{"MinutesAfterHour", "hh:mm", kEvening, "13:46"},
        FormatCase{"MonthNotAfterHour", "mm/dd/yyyy hh:nn:ss", kEvening, "09/09/2001 13:46:40"},
        FormatCase{"MonthSlashPattern", "mmm/dd/yyyy hh:nn:ss", kEvening, "Sep/09/2001 13:46:40"},
        FormatCase{"MidnightIsTwelve", "h:nn am/pm", kMidnight, "12:30 am"},
        FormatCase{"ShortMeridiem", "h a/p", kEvening, "1 p"},
        FormatCase{"Milliseconds", "ss.zzz", kMorning, "07.045"},
        FormatCase{"QuotedLiterals", "'hh' \"at\" hh", kMorning, "hh at 09"},
        FormatCase{"UpperCaseLetters", "HH:NN DD", kMorning, "09:05 02"},
        FormatCase{"UnknownLettersCopied", "[x] q", kMorning, "[x] q"},
        FormatCase{"Empty", "", kMorning, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelrin
