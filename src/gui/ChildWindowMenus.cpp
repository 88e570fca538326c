// The Channel menu and the input line's menu of a child window.
#include "display/CustomConsole.h"
#include "gui/ChildWindow.h"

namespace kelrin {

namespace {

QAction* addItem(QMenu& menu, const char* text, const std::function<void()>& run) {
    QAction* action = menu.addAction(QString::fromUtf8(text));
    QObject::connect(action, &QAction::triggered, &menu, [run] { run(); });
    return action;
}

QAction* addCheckItem(QMenu& menu, const char* text, const std::function<void()>& run) {
    QAction* action = addItem(menu, text, run);
    action->setCheckable(true);
    return action;
}

} // namespace

void ChildWindow::buildChannelMenu() {
    TChildForm& form = *m_form;
    m_channelMenu.setTitle(QStringLiteral("Channel"));
    addItem(m_channelMenu, "Part channel", [&form] { form.PartChannel(); });
    addItem(m_channelMenu, "Channel mode...", [&form] { form.ChannelMode(); });
    addItem(m_channelMenu, "Banlist...", [&form] { form.Banlist(); });
    addCheckItem(m_channelMenu, "Monitor", [&form] { form.ToggleMonitor(); });
    QMenu* logging = m_channelMenu.addMenu(QStringLiteral("Logging"));
    addItem(*logging, "Start logging", [&form] { form.StartLogging(); });
    addItem(*logging, "Stop logging", [&form] { form.StopLogging(); });
    addItem(*logging, "Save buffer...", [&form] { form.SaveBuffer(); });
    addItem(*logging, "View log", [&form] { form.ViewLog(); });
    QMenu* background = m_channelMenu.addMenu(QStringLiteral("Background"));
    addItem(*background, "Select image...", [&form] { form.SelectBackgroundImage(); });
    addCheckItem(*background, "Tile", [&form] { form.TileBackground(); });
    addCheckItem(*background, "Stretch", [&form] { form.StretchBackground(); });
    addCheckItem(*background, "None", [&form] { form.RemoveBackground(); });
    addItem(*background, "Use Wallpaper", [&form] { form.UseWallpaper(); });
    addCheckItem(m_channelMenu, "Toggle \"Stay on top\"", [&form] { form.ToggleStayOnTop(); });
    connect(&m_channelMenu, &QMenu::aboutToShow, this, &ChildWindow::updateMenus);
}

void ChildWindow::buildInputMenu() {
    TInputMemo& input = m_input;
    TChildForm& form = *m_form;
    addItem(m_inputMenu, "Undo", [&input] { input.undo(); });
    m_inputMenu.addSeparator();
    addItem(m_inputMenu, "Cut", [&input] { input.cut(); });
    addItem(m_inputMenu, "Copy", [&input] { input.copy(); });
    addItem(m_inputMenu, "Paste", [&input] { input.paste(); });
    addItem(m_inputMenu, "Delete", [&input] { input.textCursor().removeSelectedText(); });
    m_inputMenu.addSeparator();
    addItem(m_inputMenu, "Select All", [&input] { input.selectAll(); });
    m_inputMenu.addSeparator();
    addItem(m_inputMenu, "Color Picker...", [&form] { form.ColorPicker(); });
    addCheckItem(m_inputMenu, "Multi-line Edit", [&form] { form.ToggleMultiLine(); });
    m_input.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_input, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        updateMenus();
        m_inputMenu.exec(m_input.mapToGlobal(at));
    });
}

void ChildWindow::menusChanged() {
    updateMenus();
}

// Checks and enabled states follow the window's state each time a menu opens.
void ChildWindow::updateMenus() {
    const TBackgroundStyle style = m_scroller.console().BackgroundStyle();
    const bool logging = m_form->Log().Logging();
    const auto setState = [](QMenu& menu, const QString& text, bool checked, bool enabled) {
        for (QAction* action : menu.actions()) {
            if (action->text() == text) {
                action->setChecked(checked);
                action->setEnabled(enabled);
            }
        }
    };
    setState(m_channelMenu, QStringLiteral("Monitor"), m_form->Monitored(), true);
    setState(m_channelMenu, QStringLiteral("Toggle \"Stay on top\""), m_form->StayOnTop(), true);
    for (QAction* sub : m_channelMenu.actions()) {
        if (QMenu* menu = sub->menu()) {
            setState(*menu, QStringLiteral("Start logging"), false, !logging);
            setState(*menu, QStringLiteral("Stop logging"), false, logging);
            setState(*menu, QStringLiteral("Tile"), style == TBackgroundStyle::bsTiled, true);
            setState(*menu, QStringLiteral("Stretch"), style == TBackgroundStyle::bsStretched,
                     true);
            setState(*menu, QStringLiteral("None"), style == TBackgroundStyle::bsNoBitmap, true);
        }
    }
    setState(m_inputMenu, QStringLiteral("Multi-line Edit"), m_form->Input().MultiLine(), true);
}

} // namespace kelrin
