/*
 * Declares the text server window and its factory. TextServerWindow is the TextWindow the main
 * window lists, the ServerWindowFrame the session reaches through Session(), and the
 * ServerWindowView of its own TServerForm. Apart from setCaption, the view calls do nothing or
 * only keep a value. Unlike a child window, showWindow does not activate anything.
 * TextServerWindows gives every window the same main window and output.
 */
#pragma once

#include "app/headless/HeadlessMainWindow.h"
#include "app/headless/TextViews.h"
#include "session/ServerWindowView.h"
#include "session/TServerForm.h"
#include "shell/ServerWindowFactory.h"

#include <memory>
#include <string>

namespace kelrin {

// A server window in text: its lines printed under "*" and the host, its caption as a
// record.
class TextServerWindow : public TextWindow, public ServerWindowFrame, private ServerWindowView {
public:
    TextServerWindow(const SessionServices& services, HeadlessMainWindow& main, TextOutput& output,
                     const TServerFormParams& params);
    ~TextServerWindow() override;

    // Valid only once the constructor has built the form.
    TServerForm& Session() override { return *m_form; }

    std::string Name() const override;
    TKelrinForm& Form() override { return *m_form; }
    TCustomConsole& Console() override { return m_console.console(); }
    void Activate() override { m_form->Activate(); }
    void Type(const std::string& line) override;

private:
    void setCaption(const std::string& caption) override;
    void setButtons(const ServerButtons&) override {}
    void setRecentServers(const std::vector<std::string>&) override {}
    void setFavorites(const std::vector<std::string>&) override {}
    void setRecentChannels(const std::vector<std::string>&) override {}
    void setInputFont(const TFontSpec&) override {}
    void setColors(const ServerColors&) override {}
    void setInputHeight(int) override {}
    void setPopupFiles(const std::filesystem::path&, const std::filesystem::path&) override {}
    // Returning false tells the caller that no picture was taken.
    bool setBackgroundPicture(const std::filesystem::path&) override { return false; }
    void clearBackgroundPicture() override {}
    void menusChanged() override {}
    void setStayOnTop(bool) override {}
    void setBusyCursor(bool) override {}
    // Showing does not make the server window active.
    void showWindow() override {}
    void hideWindow() override {}
    void bringToFront() override {}
    // Geometry is only kept in m_geometry.
    WindowGeometry& windowGeometry() override { return m_geometry; }

    HeadlessMainWindow& m_main;
    TextOutput& m_output;
    std::string m_host;
    std::string m_caption;
    TextConsole m_console;
    TextInput m_input;
    TextGeometry m_geometry;
    // Declared last, so it is destroyed first, while the console, input and geometry it was handed
    // still exist.
    std::unique_ptr<TServerForm> m_form;
};

// Makes text server windows.
class TextServerWindows : public ServerWindowFactory {
public:
    TextServerWindows(HeadlessMainWindow& main, TextOutput& output)
        : m_main(main)
        , m_output(output) {}

    // The returned frame owns the window and its session form.
    std::unique_ptr<ServerWindowFrame>
    CreateServerWindow(const SessionServices& services, const TServerFormParams& params) override {
        return std::make_unique<TextServerWindow>(services, m_main, m_output, params);
    }

private:
    HeadlessMainWindow& m_main;
    TextOutput& m_output;
};

} // namespace kelrin
