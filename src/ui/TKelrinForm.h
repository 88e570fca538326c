#pragma once

namespace kelrin {

class MainWindowLink;

// What server and child windows share: the activity flag the main window highlights and
// the shown flag.
class TKelrinForm {
public:
    explicit TKelrinForm(MainWindowLink& main)
        : m_main(main) {}
    TKelrinForm(const TKelrinForm&) = delete;
    TKelrinForm& operator=(const TKelrinForm&) = delete;
    virtual ~TKelrinForm() = default;

    bool Activity() const { return m_activity; }
    bool Shown() const { return m_shown; }

    // Text arrived: marks the window when it is not the active one.
    void TextArrived();
    // Minimising hides the window instead.
    void Minimize();

protected:
    MainWindowLink& mainWindow() const { return m_main; }
    // Activation clears the flag; the main window restores the tab itself.
    void clearActivity() { m_activity = false; }
    void setShown(bool shown) { m_shown = shown; }
    virtual void hideWindow() = 0;

private:
    MainWindowLink& m_main;
    bool m_activity = false;
    bool m_shown = false;
};

} // namespace kelrin
