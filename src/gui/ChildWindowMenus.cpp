// The Channel menu and the input line's menu of a child window.
#include "base/NestedLoop.h"
#include "display/CustomConsole.h"
#include "gui/ChildWindow.h"
#include "gui/WindowMenus.h"

namespace kelrin {

// Every item's lambda holds a reference to the form, so m_form must already exist; the constructor
// calls this after making it.
void ChildWindow::buildChannelMenu() {
    TChildForm& form = *m_form;
    m_channelMenu.setTitle(QStringLiteral("Channel"));
    addMenuItem(m_channelMenu, QStringLiteral("Part channel"), [&form] { form.PartChannel(); });
    addMenuItem(m_channelMenu, QStringLiteral("Channel mode..."), [&form] { form.ChannelMode(); });
    addMenuItem(m_channelMenu, QStringLiteral("Banlist..."), [&form] { form.Banlist(); });
    // The check is not set here: updateMenus sets it from the form each time the menu opens.
    addCheckMenuItem(m_channelMenu, QStringLiteral("Monitor"), [&form] { form.ToggleMonitor(); });
    QMenu* logging = m_channelMenu.addMenu(QStringLiteral("Logging"));
    addMenuItem(*logging, QStringLiteral("Start logging"), [&form] { form.StartLogging(); });
    addMenuItem(*logging, QStringLiteral("Stop logging"), [&form] { form.StopLogging(); });
    addMenuItem(*logging, QStringLiteral("Save buffer..."), [&form] { form.SaveBuffer(); });
    addMenuItem(*logging, QStringLiteral("View log"), [&form] { form.ViewLog(); });
    QMenu* background = m_channelMenu.addMenu(QStringLiteral("Background"));
    addMenuItem(*background, QStringLiteral("Select image..."),
                [&form] { form.SelectBackgroundImage(); });
    addCheckMenuItem(*background, QStringLiteral("Tile"), [&form] { form.TileBackground(); });
    addCheckMenuItem(*background, QStringLiteral("Stretch"), [&form] { form.StretchBackground(); });
    // None is a check item beside Tile and Stretch, so the three show which background style is in
    // use.
    addCheckMenuItem(*background, QStringLiteral("None"), [&form] { form.RemoveBackground(); });
    addMenuItem(*background, QStringLiteral("Use Wallpaper"), [&form] { form.UseWallpaper(); });
    addCheckMenuItem(m_channelMenu, QStringLiteral("Toggle \"Stay on top\""),
                     [&form] { form.ToggleStayOnTop(); });
    // Checks are refreshed just before the Channel menu shows, wherever it is shown from,
    // including the main window's menu bar.
    connect(&m_channelMenu, &QMenu::aboutToShow, this, &ChildWindow::updateMenus);
}

void ChildWindow::buildInputMenu() {
    TInputMemo& input = m_input;
    TChildForm& form = *m_form;
    // The edit items act on the input line.
    addEditItems(m_inputMenu, input);
    m_inputMenu.addSeparator();
    addMenuItem(m_inputMenu, QStringLiteral("Color Picker..."), [&form] { form.ColorPicker(); });
    addCheckMenuItem(m_inputMenu, QStringLiteral("Multi-line Edit"),
                     [&form] { form.ToggleMultiLine(); });
    // With a custom policy, Qt emits customContextMenuRequested instead of showing the line edit's
    // own menu.
    m_input.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_input, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The input menu has no aboutToShow hook, so it is refreshed here just before it runs.
        updateMenus();
        const NestedLoop nested;
        // at is in the input line's coordinates; exec needs a global point.
        m_inputMenu.exec(m_input.mapToGlobal(at));
    });
}

// The form calls this when its state changes outside a menu, so a menu left open on the menu bar
// still matches.
void ChildWindow::menusChanged() {
    updateMenus();
}

// Checks and enabled states follow the window's state each time a menu opens.
void ChildWindow::updateMenus() {
    // Items are found by their text, so these names must match the titles given in
    // buildChannelMenu and buildInputMenu.
    updateWindowMenuStates(m_channelMenu, m_form->Log().Logging(),
                           m_scroller.console().BackgroundStyle(), m_form->StayOnTop());
    setMenuItemState(m_channelMenu, QStringLiteral("Monitor"), m_form->Monitored(), true);
    setMenuItemState(m_inputMenu, QStringLiteral("Multi-line Edit"), m_form->Input().MultiLine(),
                     true);
}

} // namespace kelrin
