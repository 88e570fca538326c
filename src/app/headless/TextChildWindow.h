/*
 * Declares the text child window and the factory that makes it. TextChildWindow is at once the
 * frame the session owns, a TextWindow the main window lists, and the ChildWindowView and
 * NickListView of its own TChildForm. Most view calls do nothing; only caption, show, close and
 * nick list changes reach the output or the form. TextChildWindows gives every window it makes the
 * same reactor, main window and output.
 */
#pragma once

#include "app/headless/HeadlessMainWindow.h"
#include "app/headless/TextViews.h"
#include "base/LifetimeGuard.h"
#include "ui/ChildWindowFactory.h"
#include "ui/ChildWindowView.h"
#include "ui/TChildForm.h"

#include <memory>
#include <string>

namespace kelrin {

// A channel, query, chat, message or output window in text: its lines printed under its name
// and its opening, caption, nick list and closing as records. A window shown normally becomes
// active.
class TextChildWindow : public ChildWindowFrame,
                        public TextWindow,
                        private ChildWindowView,
                        private NickListView {
public:
    // The name may carry a "!" suffix, which the printed name leaves out.
    TextChildWindow(Reactor& reactor, HeadlessMainWindow& main, TextOutput& output,
                    ChildWindowHost& server, const ChildWindowServices& services,
                    const std::string& name, TWindowKind kind);
    ~TextChildWindow() override;

    // Valid only once the constructor has built the form.
    TChildForm& Form() override { return *m_form; }

    std::string Name() const override;
    TCustomConsole& Console() override { return m_console.console(); }
    void Activate() override { m_form->Activate(); }
    void Type(const std::string& line) override;

    static std::string_view KindName(TWindowKind kind);

private:
    void setCaption(const std::string& caption) override;
    void setLabel(const std::string&) override {}
    void setMemberCount(const std::string&) override {}
    void applyLayout(const ChildLayout&) override {}
    void setFonts(const TFontSpec&, const TFontSpec&) override {}
    void setColors(const ChildColors&) override {}
    // Returning false tells the caller that no picture was taken.
    bool setBackgroundPicture(const std::filesystem::path&) override { return false; }
    void clearBackgroundPicture() override {}
    void menusChanged() override {}
    void setStayOnTop(bool) override {}
    void showWindow(TShowMode mode) override;
    void hideWindow() override {}
    void bringToFront() override {}
    // Text has no place on a screen to move.
    void shake() override {}
    void closeWindow() override;
    void popupMenu(TChildPopup, int, int) override {}
    // Geometry is only kept in m_geometry; nothing is placed.
    WindowGeometry& windowGeometry() override { return m_geometry; }

    // Only the finished change matters to the printed names.
    void nickListChanging(const NickListChange&) override {}
    void nickListChanged(const NickListChange& change) override;
    void nickSelectionChanged() override {}
    void nickTopRowChanged() override {}
    void nickListingEnded() override;
    // Schedules one names record for this turn of the loop.
    void namesChanged();
    void printNames();

    Reactor& m_reactor;
    HeadlessMainWindow& m_main;
    TextOutput& m_output;
    TWindowKind m_kind;
    std::string m_name; // as given, until the window has its own
    std::string m_caption;
    TextConsole m_console;
    TextInput m_input;
    TextGeometry m_geometry;
    // Set while a names print is posted and not yet run.
    bool m_namesPending = false;
    // Issues the tokens that posted tasks check, so they can tell whether this window still
    // exists.
    LifetimeGuard m_guard;
    // Declared last, so it is destroyed first, while the console, input and geometry it was handed
    // still exist.
    std::unique_ptr<TChildForm> m_form;
};

// Makes text child windows for every session of the front end.
class TextChildWindows : public ChildWindowFactory {
public:
    TextChildWindows(Reactor& reactor, HeadlessMainWindow& main, TextOutput& output)
        : m_reactor(reactor)
        , m_main(main)
        , m_output(output) {}

    // The returned frame owns the window, and so its form.
    std::unique_ptr<ChildWindowFrame> CreateChildWindow(ChildWindowHost& server,
                                                        const ChildWindowServices& services,
                                                        const std::string& name,
                                                        TWindowKind kind) override {
        return std::make_unique<TextChildWindow>(m_reactor, m_main, m_output, server, services,
                                                 name, kind);
    }

private:
    Reactor& m_reactor;
    HeadlessMainWindow& m_main;
    TextOutput& m_output;
};

} // namespace kelrin
