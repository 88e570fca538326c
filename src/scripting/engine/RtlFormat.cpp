/*
 * Expands a Format pattern against a list of script values. Literal text is copied and "%%" gives
 * one percent sign. Every other "%" starts a spec that readSpec parses and convert turns into text
 * for the next argument. A Formatter holds its pattern and argument vector by reference, so
 * formatText builds one and runs it at once. The argument cursor m_next advances with each
 * conversion, and an explicit "n:" index resets it. A malformed spec, a missing argument or an
 * argument of the wrong kind throws a RuntimeError that quotes the spec.
 */
#include "base/AsciiCase.h"
#include "scripting/engine/ArrayObject.h"
#include "scripting/engine/RuntimeLibrary.h"
#include "scripting/engine/ScriptEngine.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace kelrin::script {

namespace {

// One "%[index:][-][width][.precision]type" of a pattern, read from its start.
struct Spec {
    // Argument position from an "n:" prefix, or -1 when the spec has none.
    int index = -1;
    bool left = false;
    // -1 here and in precision means the spec gave no value.
    int width = -1;
    int precision = -1;
    // Conversion letter, lowercased by readSpec so "%D" and "%d" behave alike.
    char type = 0;
};

class Formatter {
public:
    Formatter(std::string_view pattern, const std::vector<Value>& args)
        : m_pattern(pattern)
        , m_args(args) {}

    std::string run() {
        while (m_pos < m_pattern.size()) {
            const char c = m_pattern[m_pos++];
            if (c != '%') {
                m_out += c;
            } else if (m_pos < m_pattern.size() && m_pattern[m_pos] == '%') {
                m_out += '%';
                ++m_pos;
            } else {
                // Marks the spec's '%' so invalid() can quote the spec in its message.
                m_start = m_pos - 1;
                convert(readSpec());
            }
        }
        return std::move(m_out);
    }

private:
    // Quotes the pattern from the spec's '%' up to the read position, clamped to the pattern end.
    [[noreturn]] void invalid() const {
        std::size_t end = m_pos;
        if (end > m_pattern.size())
            end = m_pattern.size();
        throw RuntimeError("Format '" + std::string(m_pattern.substr(m_start, end - m_start)) +
                           "' invalid or incompatible with argument");
    }

    // Reads an index, width or precision. A '*' takes the value from the next argument, clamped to
    // 0..4096, while written digits above 4096 are rejected. Returns -1 when neither is present,
    // so callers can tell an absent value from zero.
    int number() {
        if (m_pos < m_pattern.size() && m_pattern[m_pos] == '*') {
            ++m_pos;
            const Value& value = next();
            if (!value.isWhole())
                invalid();
            return static_cast<int>(std::clamp<std::int64_t>(value.whole(), 0, 4096));
        }
        int value = -1;
        while (m_pos < m_pattern.size() && m_pattern[m_pos] >= '0' && m_pattern[m_pos] <= '9') {
            value = (value < 0 ? 0 : value) * 10 + (m_pattern[m_pos++] - '0');
            if (value > 4096)
                invalid();
        }
        return value;
    }

    Spec readSpec() {
        Spec spec;
        // The first number's role depends on the next character. Followed by ':' it is an argument
        // index, otherwise it is the width: "%1:5d" has index 1 and width 5, and "%5d" has width
        // 5.
        int first = number();
        if (m_pos < m_pattern.size() && m_pattern[m_pos] == ':') {
            ++m_pos;
            // An empty index, as in "%:d", means argument 0.
            spec.index = first < 0 ? 0 : first;
            // Moves the argument cursor, so the next spec without an index takes index + 1.
            m_next = static_cast<std::size_t>(spec.index);
            first = -1;
        }
        // '-' is only read when no width came first, so "%-5d" is left-aligned while "%5-d" reads
        // '-' as the type and fails.
        if (first < 0 && m_pos < m_pattern.size() && m_pattern[m_pos] == '-') {
            spec.left = true;
            ++m_pos;
        }
        spec.width = first >= 0 ? first : number();
        if (m_pos < m_pattern.size() && m_pattern[m_pos] == '.') {
            ++m_pos;
            // An empty precision, as in "%.f", counts as zero.
            spec.precision = std::max(number(), 0);
        }
        if (m_pos >= m_pattern.size())
            invalid();
        spec.type = toLowerAscii(m_pattern[m_pos++]);
        return spec;
    }

    const Value& next() {
        if (m_next >= m_args.size())
            invalid();
        return m_args[m_next++];
    }

    // Formats one double with a '*' precision. The 512-byte buffer keeps at most 511 characters of
    // the result.
    std::string printf(const char* format, int precision, double value) {
        std::array<char, 512> text{};
        std::snprintf(text.data(), text.size(), format, precision, value);
        return text.data();
    }

    std::string wholeText(const Spec& spec, const Value& value) {
        if (!value.isWhole())
            invalid();
        std::string digits;
        if (spec.type == 'x') {
            // Hex shows two's-complement bits. A 32-bit Integer is masked, so -1 prints as
            // FFFFFFFF rather than sixteen F digits.
            std::uint64_t bits = static_cast<std::uint64_t>(value.whole());
            if (value.kind() == ValueKind::Integer)
                bits &= 0xFFFFFFFFu;
            std::array<char, 24> text{};
            std::snprintf(text.data(), text.size(), "%llX", static_cast<unsigned long long>(bits));
            digits = text.data();
        } else if (spec.type == 'u' && value.kind() == ValueKind::Integer) {
            // An Integer under 'u' is reread as unsigned 32 bits, so -1 prints as 4294967295.
            // Int64 values fall through and print signed.
            digits = std::to_string(static_cast<std::uint32_t>(value.integer()));
        } else {
            digits = std::to_string(value.whole());
        }
        const bool negative = !digits.empty() && digits[0] == '-';
        std::string magnitude = negative ? digits.substr(1) : digits;
        // Precision pads with zeros after any sign: -42 with precision 5 gives -00042.
        if (spec.precision > static_cast<int>(magnitude.size()))
            magnitude.insert(0, static_cast<std::size_t>(spec.precision) - magnitude.size(), '0');
        return (negative ? "-" : "") + magnitude;
    }

    // Inserts a comma every three digits left of the decimal point and never before a leading
    // minus. It works leftwards from the point, so earlier insert positions stay valid. For
    // -1234567.50 the commas go in at 5 and then 2, giving -1,234,567.50.
    static std::string grouped(const std::string& fixed) {
        const std::size_t sign = !fixed.empty() && fixed[0] == '-' ? 1 : 0;
        std::size_t point = fixed.find('.');
        if (point == std::string::npos)
            point = fixed.size();
        std::string out = fixed;
        for (std::size_t at = point; at > sign + 3; at -= 3)
            out.insert(at - 3, ",");
        return out;
    }

    std::string realText(const Spec& spec, const Value& value) {
        if (!value.isNumber())
            invalid();
        const double number = value.real();
        switch (spec.type) {
        // For 'e' the precision counts significant digits, so one fewer goes after the point. The
        // default 14 gives 15 significant digits.
        case 'e':
            return printf("%.*E", spec.precision < 0 ? 14 : std::max(spec.precision - 1, 0),
                          number);
        case 'g':
            // A precision of 0 is raised to 1. With no precision, 15 significant digits are shown.
            return printf("%.*G", spec.precision < 0 ? 15 : std::max(spec.precision, 1), number);
        case 'n':
            return grouped(printf("%.*f", spec.precision < 0 ? 2 : spec.precision, number));
        // 'f' and 'm' both land here and give fixed point with two decimals unless a precision is
        // given.
        default:
            return printf("%.*f", spec.precision < 0 ? 2 : spec.precision, number);
        }
    }

    void convert(const Spec& spec) {
        // The argument is taken before the type is checked, so an unknown type still consumes one
        // before failing.
        const Value& value = next();
        std::string text;
        switch (spec.type) {
        case 'd':
        case 'u':
        case 'x':
            text = wholeText(spec, value);
            break;
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm':
            text = realText(spec, value);
            break;
        case 's':
            if (value.kind() != ValueKind::String)
                invalid();
            text = value.string();
            // On 's', precision cuts the string to that many bytes.
            if (spec.precision >= 0 && static_cast<std::size_t>(spec.precision) < text.size())
                text.resize(static_cast<std::size_t>(spec.precision));
            break;
        default:
            invalid();
        }
        // Width only pads, with spaces on the left unless '-' was given. Longer text is never cut.
        if (spec.width > static_cast<int>(text.size())) {
            const std::string pad(static_cast<std::size_t>(spec.width) - text.size(), ' ');
            text = spec.left ? text + pad : pad + text;
        }
        m_out += text;
    }

    std::string_view m_pattern;
    const std::vector<Value>& m_args;
    std::size_t m_pos = 0;
    std::size_t m_start = 0;
    std::size_t m_next = 0;
    std::string m_out;
};

} // namespace

std::string formatText(std::string_view pattern, const std::vector<Value>& args) {
    return Formatter(pattern, args).run();
}

void registerFormat(Library& library) {
    library.function(
        "SysUtils", "Format", {{Type::String}, {Type::Object}}, Type::String, [](HostCall& call) {
            // Without an ArrayObject, formatting runs against an empty argument list, so any spec
            // needing an argument throws.
            const auto* args = call.objectAs<ArrayObject>(1);
            static const std::vector<Value> kNone;
            return Value::fromString(formatText(call.str(0), args ? args->items() : kNone));
        });
}

} // namespace kelrin::script
