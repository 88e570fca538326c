/*
 * Runs HostCountry over a table of host names and the bracketed country text each one should give.
 * The table covers country endings, generic endings, numeric addresses and masked endings. It also
 * covers hosts with no usable ending, which should give an empty string.
 */
#include "services/HostCountry.h"

#include <gtest/gtest.h>

#include <string>

namespace kelrin {
namespace {

struct CountryCase {
    const char* host;
    const char* text;
};

// Lets a failing case be reported by its quoted host name rather than by the raw bytes of the
// struct.
void PrintTo(const CountryCase& c, std::ostream* out) {
    *out << '"' << c.host << '"';
}

class HostCountryCases : public testing::TestWithParam<CountryCase> {};

TEST_P(HostCountryCases, NamesTheCountry) {
    EXPECT_EQ(HostCountry(GetParam().host), GetParam().text) << GetParam().host;
}

// Case does not matter ("GW.EXAMPLE.AD" gives Andorra). An all-digit host such as "7" still counts
// as numeric. A bare ending with no dot ("ad"), a trailing dot ("host.") and an ending that mixes
// letters and digits ("a.b1") all expect an empty string, as does an empty host.
INSTANTIATE_TEST_SUITE_P(
    Hosts, HostCountryCases,
    testing::Values(
        CountryCase{"a.b.co.uk", "(United Kingdom)"}, CountryCase{"10.1.2.33", "(Numeric IP)"},
        CountryCase{"10.1.2.3", "(Numeric IP)"}, CountryCase{"h.q.info", ""},
        CountryCase{"h.dotcom", "(Com [US])"}, CountryCase{"GW.EXAMPLE.AD", "(Andorra)"},
        CountryCase{"x.ad", "(Andorra)"}, CountryCase{"first.ae", "(United Arab Emirates)"},
        CountryCase{"last.zw", "(Zimbabwe)"}, CountryCase{"x.xxx", "(Masked IP)"},
        CountryCase{"a.xx", "(Masked IP)"}, CountryCase{"ci.ci", "(Cote D'Ivoire [Ivory Coast])"},
        CountryCase{"gs.gs", "(S. Georgia and S. Sandwich Isls.)"},
        CountryCase{"mit.edu", "(Edu [US])"}, CountryCase{"ex.org", "(Org [US])"},
        CountryCase{"ad", ""}, CountryCase{"", ""}, CountryCase{"7", "(Numeric IP)"},
        CountryCase{"host.", ""}, CountryCase{"a.b1", ""}, CountryCase{"h.de", "(Germany)"}));

} // namespace
} // namespace kelrin
