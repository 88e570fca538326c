/*
 * Turns the connection dialog's fields into profile writes and a server window request. Proposal
 * reads the profile's identity. Problem checks the fields as the user typed them. Accept saves the
 * server, port and nicks, then builds a connecting request from the same file.
 */
#include "ui/ConnectionDialog.h"

#include "config/ConnectionSettings.h"
#include "config/ProfileOptions.h"

#include <charconv>
#include <optional>

namespace kelrin::ConnectionDialog {

namespace {

std::optional<int> portNumber(std::string_view text) {
    // A leading "+" is the TLS marker, so "+6697" is read as port 6697.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars must use up the whole text, so "", "66x" and "+" are refused, as are numbers
    // outside 1 to 65535.
    if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

} // namespace

ConnectionChoice Proposal(const std::filesystem::path& profile) {
    IdentitySettings identity;
    identity.load(IniFile(profile));
    return {identity.Server, identity.Port, identity.Nick1, identity.Nick2};
}

std::string Problem(const ConnectionChoice& choice) {
    if (choice.Host.empty() || choice.Nick.empty())
        return "Please fill in the server and a nickname";
    if (!portNumber(choice.Port))
        return "The port must be a number from 1 to 65535";
    return {};
}

ServerWindowRequest Accept(const Folders& folders, const std::filesystem::path& profile,
                           const ConnectionChoice& choice) {
    // All connection settings are loaded before four fields are overwritten, so saving keeps the
    // profile's other values.
    IniFile file(profile);
    ConnectionSettings settings;
    settings.load(file);
    settings.Server = choice.Host;
    settings.Port = choice.Port;
    settings.Nicks = {choice.Nick, choice.AlternateNick};
    settings.save(file);
    file.UpdateFile();
    rememberProfile(folders, profile);

    IdentitySettings identity;
    // Identity is read from the same file object after saving, so the real name, email and pass
    // come from the profile as it now stands.
    identity.load(file);
    ServerWindowRequest request;
    request.Profile = profile;
    request.Host = choice.Host;
    // A port that does not read as a number falls back to 6667.
    request.Port = portNumber(choice.Port).value_or(6667);
    // TLS comes from the raw text, not from the parsed number.
    request.Tls = choice.Port.starts_with('+');
    request.Identity = {choice.Nick, choice.AlternateNick, identity.RealName, identity.Email,
                        identity.Pass};
    request.Connect = true;
    return request;
}

} // namespace kelrin::ConnectionDialog
