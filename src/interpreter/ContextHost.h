#pragma once

#include "interpreter/ExpansionHost.h"
#include "interpreter/TInterpreter.h"

#include <filesystem>

namespace kelrin {

// Identifier expansion for a line of a session: values from the line's context, the
// identifier table and the variables; the user asked through the session's dialogs; files
// found in the data folder.
class ContextHost : public ExpansionHost {
public:
    ContextHost(TInterpreter& interpreter, const TVarInfo& info, const EventIdentifiers& event,
                bool cancelAnswersNothing = false)
        : m_interpreter(interpreter)
        , m_info(info)
        , m_event(event)
        , m_cancelAnswersNothing(cancelAnswersNothing) {}

    std::string Audience() override { return m_info.Audience; }
    std::string Value(std::string_view name) override;
    std::optional<std::string> ChooseFile(std::string_view defaultPath,
                                          std::string_view title) override;
    std::string ReadIni(const NamedFile& file, std::string_view section, std::string_view key,
                        std::string_view fallback) override;
    std::string Dde(std::string_view service, std::string_view topic,
                    std::string_view item) override;
    std::vector<std::string> ReadLines(const NamedFile& file) override;
    std::size_t RandomIndex(std::size_t count) override { return m_interpreter.RandomIndex(count); }
    std::optional<std::string> Prompt(std::string_view text) override;

private:
    // A name without a folder is in the data folder. A name that came from outside must stay
    // inside it.
    std::filesystem::path resolve(const NamedFile& file) const;

    TInterpreter& m_interpreter;
    const TVarInfo& m_info;
    const EventIdentifiers& m_event;
    bool m_cancelAnswersNothing; // a cancelled prompt is an empty answer
};

} // namespace kelrin
