// Sound requests: a file of the sound folder played and announced in the window asked for.
#include "display/Links.h"
#include "platform/SoundPlayer.h"
#include "session/SessionCtcp.h"
#include "session/SoundRequest.h"
#include "session/TServerForm.h"
#include "ui/DesktopShell.h"
#include "ui/TChildForm.h"

namespace kelrin {

namespace {

constexpr std::string_view kNoPlayer = "no sound device";

std::string folderText(const std::filesystem::path& folder) {
    std::string text = folder.string();
    if (!text.ends_with('/'))
        text += '/';
    return text;
}

// False when an ON SOUND entry halted it.
bool playFound(TServerForm& session, const std::filesystem::path& file, const EventValues& values) {
    if (session.FireEvent("ON SOUND", values) != EventResult::Continue)
        return false;
    const MediaSettings& media = session.Settings().Media;
    SoundPlayer* player = session.Services().Sounds;
    const std::optional<std::string> error =
        player ? player->play(file) : std::optional<std::string>(kNoPlayer);
    if (!error)
        return true;
    if (media.UseMediaTypes)
        session.Services().Shell.OpenDocument(file);
    else if (media.ShowErrors)
        session.ShowError("Media player: " + *error);
    return true;
}

// False when an entry closed the session.
bool reportMissing(TServerForm& session, const std::filesystem::path& folder,
                   const SoundRequest& request, const EventValues& values) {
    const EventResult result = session.FireEvent("ON NOSOUND", values);
    if (result == EventResult::Continue && session.Settings().Media.ShowErrors)
        session.ShowError("Media file " + folderText(folder) + request.File + " not found");
    return result != EventResult::Gone;
}

} // namespace

// The sender names the file, so a name that is not a plain file name is not found, and a
// plain one is looked for inside the sound folder only. A sound request is a CTCP request
// like any other to the ignore list and the flood guard.
void FSockSound(TServerForm& session, const std::string& Nick, const std::string& Address,
                const std::string& Channel, const std::string& FileName) {
    if (!PassesCtcpGuards(session, Nick, Address))
        return;
    const MediaSettings& media = session.Settings().Media;
    if (!media.Enabled || FileName.empty() || !session.FindWindow(Channel))
        return;
    SoundPlayer* player = session.Services().Sounds;
    if (media.IgnoreIfPlaying && player && player->isPlaying())
        return;
    const SoundRequest request = ParseSoundRequest(FileName);
    const std::filesystem::path folder = session.Settings().folders().resolve(media.SoundPath);
    const EventValues values{
        Nick, Address, Channel, request.File + " " + request.Text, {request.File, request.Text}};
    if (const auto file = session.SoundFiles().Find(folder, request.File, media.UseSoundex)) {
        if (!playFound(session, *file, values))
            return;
    } else if (!reportMissing(session, folder, request, values)) {
        return;
    }
    TChildForm* window = session.FindWindow(Channel);
    if (!window)
        return;
    const std::string shown = request.Text.empty() && media.ShowEvents
                                  ? request.File
                                  : MarkLinks(request.Text, session.Settings().Hyperlinks.Handler);
    session.ShowIn(*window, 15, NamedColor::clMedia, Nick + " " + shown);
}

} // namespace kelrin
