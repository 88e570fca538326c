/*
 * Turns the command-line words into HeadlessOptions and stops at the first problem, leaving its
 * message in Error together with the options read so far. Options that take a value accept
 * "--name=value" or "--name value". --answer may repeat and collects its values in order. The
 * single word that does not start with "--" becomes Argument.
 */
#include "app/headless/HeadlessOptions.h"

namespace kelrin {

namespace {

// A value after "=" wins, even an empty one as in "--format=". Otherwise the next word is
// consumed, even if it starts with "--", and i moves past it so the outer loop skips it. It fails
// only when the option is the last word.
bool takeValue(const std::vector<std::string>& arguments, std::size_t& i, std::string& value) {
    const std::string& argument = arguments[i];
    if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
        value = argument.substr(equals + 1);
        return true;
    }
    if (i + 1 >= arguments.size())
        return false;
    value = arguments[++i];
    return true;
}

// The name must match exactly or be followed by "=", so "--formats" is not taken as --format.
bool isOption(const std::string& argument, std::string_view name) {
    return argument == name || argument.starts_with(std::string(name) + "=");
}

} // namespace

ParsedOptions ParseHeadlessOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    HeadlessOptions& options = parsed.Options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string value;
        // Help does not stop parsing, so a later bad word still sets Error.
        if (argument == "--help" || argument == "-h") {
            options.Help = true;
        } else if (argument == "--exit-on-eof") {
            options.ExitOnEof = true;
        } else if (isOption(argument, "--data-dir") || isOption(argument, "--format") ||
                   isOption(argument, "--answer")) {
            // With no '=', find gives npos and substr keeps the whole word.
            const std::string name = argument.substr(0, argument.find('='));
            if (!takeValue(arguments, i, value)) {
                parsed.Error = name + " needs a value";
                return parsed;
            }
            if (name == "--data-dir") {
                options.DataDir = value;
            } else if (name == "--answer") {
                options.Answers.push_back(value);
            } else if (value == "human" || value == "raw") {
                options.Format = value == "raw" ? OutputFormat::Raw : OutputFormat::Human;
            } else {
                parsed.Error = "--format is human or raw, not " + value;
                return parsed;
            }
        } else if (argument.starts_with("--")) {
            parsed.Error = "Unknown option " + argument;
            return parsed;
        } else if (options.Argument.empty()) {
            options.Argument = argument;
        } else {
            parsed.Error = "Only one argument is taken, not " + argument;
            return parsed;
        }
    }
    return parsed;
}

} // namespace kelrin
