// What the main window logic shows in the frame: caption, docks, bars, background, menus,
// tray, balloons and the dialogs only it opens.
#include "gui/ByteText.h"
#include "gui/ConnectionDialogWindow.h"
#include "gui/MainWindow.h"
#include "gui/QtColors.h"
#include "gui/QtPrintTarget.h"
#include "gui/Translation.h"
#include "gui/WidgetLook.h"
#include "gui/WindowFrame.h"
#include "gui/WindowImages.h"

#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QStatusBar>
#include <QToolTip>

#include <algorithm>

namespace kelrin {

namespace {

// Left and Floating both map to the left area; a floating panel is added there first and then set
// floating by applyDockLayout.
Qt::DockWidgetArea areaOf(DockSite site) {
    switch (site) {
    case DockSite::Right:
        return Qt::RightDockWidgetArea;
    case DockSite::Top:
        return Qt::TopDockWidgetArea;
    case DockSite::Left:
    case DockSite::Floating:
        break;
    }
    return Qt::LeftDockWidgetArea;
}

// The bottom area, and any other area, reads back as Left.
DockSite siteOf(Qt::DockWidgetArea area) {
    switch (area) {
    case Qt::RightDockWidgetArea:
        return DockSite::Right;
    case Qt::TopDockWidgetArea:
        return DockSite::Top;
    default:
        return DockSite::Left;
    }
}

// Converts through path.string() and QFile::decodeName, which applies the local file-name
// encoding.
QString qtPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

} // namespace

void MainWindow::setCaption(const std::string& caption) {
    setWindowTitle(fromBytes(caption));
}

void MainWindow::setApplicationFont(const TFontSpec& font) {
    setFont(qfontOf(font));
}

// Panels of a site are stacked in their order; a site's size is its width (the top site's,
// its height).
void MainWindow::applyDockLayout(const DockLayout& layout) {
    std::array<DockPanel, kDockPanelCount> panels = {DockPanel::WindowList, DockPanel::NotifyList,
                                                     DockPanel::ChannelMonitor};
    // A stable sort, so panels with equal Order keep the list order above: window list, notify
    // list, channel monitor.
    std::stable_sort(panels.begin(), panels.end(),
                     [&](DockPanel a, DockPanel b) { return layout[a].Order < layout[b].Order; });
    // The last docked panel placed in each site, indexed by the DockSite value; floating panels
    // are never recorded.
    std::array<QDockWidget*, 4> lastOfSite{};
    for (DockPanel panel : panels) {
        const DockPlace& place = layout[panel];
        QDockWidget& panelDock = dock(panel);
        // Docked first, so a panel that was floating can be added or split like the others.
        panelDock.setFloating(false);
        const auto site = static_cast<std::size_t>(place.Site);
        // The first panel of a site is added to its area, and each later one is split off the
        // previous. For example, with left orders 0 and 1, the window list is added and the notify
        // list split below it; top-site panels go side by side.
        QDockWidget* above = place.Site == DockSite::Floating ? nullptr : lastOfSite[site];
        if (above)
            splitDockWidget(above, &panelDock,
                            place.Site == DockSite::Top ? Qt::Horizontal : Qt::Vertical);
        else
            addDockWidget(areaOf(place.Site), &panelDock);
        // Floating panels take Left, Top, Width and Height as their own geometry, and never become
        // a split target.
        if (place.Site == DockSite::Floating) {
            panelDock.setFloating(true);
            panelDock.setGeometry(place.Left, place.Top, place.Width, place.Height);
        } else {
            lastOfSite[site] = &panelDock;
            panelDock.resize(place.Width, place.Height);
        }
        panelDock.setVisible(place.Visible);
    }
    // The sizes are applied only after all panels are placed, in a second pass. A site's thickness
    // is given to each of its panels, then each panel's length along the site. For example, on the
    // left with LeftWidth 200 and heights 300 and 150, the widths become [200, 200] horizontally
    // and the heights [300, 150] vertically.
    for (DockSite site : {DockSite::Left, DockSite::Right, DockSite::Top}) {
        QList<QDockWidget*> docks;
        QList<int> sizes;
        QList<int> lengths;
        for (DockPanel panel : panels) {
            if (layout[panel].Site != site)
                continue;
            docks.append(&dock(panel));
            sizes.append(site == DockSite::Left    ? layout.LeftWidth
                         : site == DockSite::Right ? layout.RightWidth
                                                   : layout.TopWidth);
            lengths.append(site == DockSite::Top ? layout[panel].Width : layout[panel].Height);
        }
        if (docks.isEmpty())
            continue;
        const bool top = site == DockSite::Top;
        resizeDocks(docks, sizes, top ? Qt::Vertical : Qt::Horizontal);
        resizeDocks(docks, lengths, top ? Qt::Horizontal : Qt::Vertical);
    }
}

// Reads the layout back from the widgets. Order first holds a pixel coordinate (x for the top
// site, y otherwise). Each site's width is taken from the last of its panels checked.
DockLayout MainWindow::dockLayout() const {
    DockLayout layout;
    for (std::size_t i = 0; i < kDockPanelCount; ++i) {
        QDockWidget* panel = m_docks[i];
        DockPlace& place = layout.Panels[i];
        place.Site = panel->isFloating() ? DockSite::Floating : siteOf(dockWidgetArea(panel));
        const QRect bounds = panel->geometry();
        place.Left = bounds.x();
        place.Top = bounds.y();
        place.Width = bounds.width();
        place.Height = bounds.height();
        place.Visible = !panel->isHidden();
        place.Order = place.Site == DockSite::Top ? bounds.x() : bounds.y();
        if (place.Site == DockSite::Left)
            layout.LeftWidth = bounds.width();
        else if (place.Site == DockSite::Right)
            layout.RightWidth = bounds.width();
        else if (place.Site == DockSite::Top)
            layout.TopWidth = bounds.height();
    }
    // Orders are the panels' positions so far; make them their ranks within the site.
    DockLayout ranked = layout;
    // A panel's rank is the number of panels in the same site with a smaller coordinate, with ties
    // broken by index. For example, left panels at y 0 and y 240 get ranks 0 and 1. Floating
    // panels always get 0.
    for (std::size_t i = 0; i < kDockPanelCount; ++i) {
        int rank = 0;
        for (std::size_t j = 0; j < kDockPanelCount; ++j) {
            if (j != i && layout.Panels[j].Site == layout.Panels[i].Site &&
                (layout.Panels[j].Order < layout.Panels[i].Order ||
                 (layout.Panels[j].Order == layout.Panels[i].Order && j < i)))
                ++rank;
        }
        ranked.Panels[i].Order = layout.Panels[i].Site == DockSite::Floating ? 0 : rank;
    }
    return ranked;
}

void MainWindow::setTabBarEdge(int edge) {
    const Qt::ToolBarArea areas[] = {Qt::TopToolBarArea, Qt::BottomToolBarArea, Qt::LeftToolBarArea,
                                     Qt::RightToolBarArea};
    const QTabBar::Shape shapes[] = {QTabBar::RoundedNorth, QTabBar::RoundedSouth,
                                     QTabBar::RoundedWest, QTabBar::RoundedEast};
    // Edges 1 to 4 select top, bottom, left and right; any other value falls back to index 1, the
    // bottom. The first two are horizontal, and addToolBar moves the holder to that area.
    const int index = edge >= 1 && edge <= 4 ? edge - 1 : 1;
    m_tabs.setShape(shapes[index]);
    m_tabHolder.setOrientation(index < 2 ? Qt::Horizontal : Qt::Vertical);
    addToolBar(areas[index], &m_tabHolder);
}

void MainWindow::setBars(bool toolBar, bool statusBarShown) {
    m_toolBar.setVisible(toolBar);
    // statusBar() creates the status bar if the window has none yet.
    statusBar()->setVisible(statusBarShown);
}

void MainWindow::setBackground(const std::filesystem::path& picture, int mode) {
    // An empty path gives a null image; a file that fails to load gives one too. Either way
    // updateBackground falls back to the plain brush.
    m_background = picture.empty() ? QImage() : QImage(qtPath(picture));
    m_backgroundMode = mode;
    updateBackground();
}

// 0 centred, 1 tiled, 2 stretched over the client area.
void MainWindow::updateBackground() {
    // Uses the palette's Dark brush, both when there is no picture and behind a centred or
    // stretched one.
    const QBrush plain = palette().brush(QPalette::Dark);
    if (m_background.isNull()) {
        m_mdi.setBackground(plain);
        return;
    }
    // Tiled mode uses the image itself as the brush texture, which repeats over the area.
    if (m_backgroundMode == 1) {
        m_mdi.setBackground(QBrush(m_background));
        return;
    }
    // At least 1x1 so the pixmap is never empty. The canvas matches the viewport size at the time
    // of the call.
    const QSize area = m_mdi.viewport()->size().expandedTo(QSize(1, 1));
    QPixmap canvas(area);
    canvas.fill(plain.color());
    QPainter painter(&canvas);
    // Mode 2 stretches; every other value, including 0, takes the centred branch.
    if (m_backgroundMode == 2) {
        painter.drawImage(QRect(QPoint(0, 0), area), m_background);
    } else {
        // The corner is negative when the image is larger than the area, which crops it evenly.
        // For example, an 800x600 area and a 1000x400 image give (-100, 100).
        const QPoint corner((area.width() - m_background.width()) / 2,
                            (area.height() - m_background.height()) / 2);
        painter.drawImage(corner, m_background);
    }
    painter.end();
    m_mdi.setBackground(QBrush(canvas));
}

void MainWindow::setMenuIcons(const std::vector<std::filesystem::path>& icons) {
    m_menuIcons.clear();
    for (const auto& icon : icons)
        m_menuIcons.emplace_back(qtPath(icon));
}

void MainWindow::setMenus(const MainMenus& menus) {
    // Each menu is cleared and rebuilt. Every action's lambda keeps its own copy of the string it
    // reports back.
    m_profileMenu.clear();
    for (const std::string& profile : menus.Profiles)
        m_profileMenu.addAction(fromBytes(profile), this,
                                [this, profile] { m_form->ProfileChosen(profile); });
    m_languageMenu.clear();
    // The group is parented to the menu and makes the language items exclusive. An item is checked
    // when its name equals menus.Language, ignoring case.
    auto* languages = new QActionGroup(&m_languageMenu);
    for (const std::string& language : menus.Languages) {
        QAction* item = m_languageMenu.addAction(
            fromBytes(language), this, [this, language] { m_form->LanguageChosen(language); });
        item->setCheckable(true);
        item->setChecked(
            fromBytes(language).compare(fromBytes(menus.Language), Qt::CaseInsensitive) == 0);
        languages->addAction(item);
    }
    m_textMenu.clear();
    // Text files are named relative to m_programFolder and opened through the dialogs helper.
    for (const std::string& text : menus.TextFiles)
        m_textMenu.addAction(fromBytes(text), this,
                             [this, text] { m_dialogs.OpenDocument(m_programFolder / text); });
}

void MainWindow::applyLanguage(const LanguageFile& language) {
    // Keeps a copy of the language, then translates this window using the "MainForm" section.
    m_language = language;
    translateWindow(*this, "MainForm", language);
}

void MainWindow::setListColors(TColor background, TColor text) {
    // Each colour is resolved against the palette-backed system colours, then converted to QRgb.
    // Both trees get the same pair.
    auto qrgb = [this](TColor color) { return qrgbOf(resolveColor(color, m_systemColors)); };
    for (QTreeWidget* tree : {&m_windowList, &m_notifyList})
        setWidgetColors(*tree, qrgb(background), qrgb(text));
}

void MainWindow::setStatusText(const std::string& text) {
    m_status.setText(fromBytes(text));
}

void MainWindow::setListingProgress(int position, int maximum) {
    // A maximum of zero or less hides the bar instead of showing an empty range.
    if (maximum <= 0) {
        m_progress.hide();
        return;
    }
    m_progress.setRange(0, maximum);
    m_progress.setValue(position);
    m_progress.show();
}

void MainWindow::setWindowBounds(TKelrinForm& window, int x, int y, int width, int height) {
    // Forms without a sub-window are ignored, here and in maximizeWindow.
    if (QMdiSubWindow* sub = m_windows.subWindowOf(window))
        sub->setGeometry(x, y, width, height);
}

void MainWindow::arrangeWindows(WindowArrangement arrangement) {
    // Any arrangement other than Tile cascades.
    if (arrangement == WindowArrangement::Tile)
        m_mdi.tileSubWindows();
    else
        m_mdi.cascadeSubWindows();
}

void MainWindow::maximizeWindow(TKelrinForm& window) {
    if (QMdiSubWindow* sub = m_windows.subWindowOf(window))
        sub->showMaximized();
}

void MainWindow::detachWindow(TKelrinForm& window, bool detached) {
    m_windows.setDetached(window, detached);
}

bool MainWindow::activeChildMaximized() const {
    const QMdiSubWindow* sub = m_mdi.activeSubWindow();
    // False when no sub-window is active.
    return sub && sub->isMaximized();
}

bool MainWindow::applicationActive() const {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void MainWindow::showTrayIcon(const std::filesystem::path& icon, const std::string& hint) {
    // An empty path falls back to the program icon. The image is kept in m_trayImage so
    // setTrayIconLit(true) can restore it.
    m_trayImage = icon.empty() ? programIcon() : QIcon(qtPath(icon));
    m_tray.setIcon(m_trayImage);
    m_tray.setToolTip(fromBytes(hint));
    m_tray.show();
}

void MainWindow::removeTrayIcon() {
    m_tray.hide();
}

void MainWindow::setTrayIconLit(bool lit) {
    if (lit) {
        m_tray.setIcon(m_trayImage);
        return;
    }
    // Unlit shows a transparent 16x16 icon, so the tray entry stays in place while the picture
    // blinks off.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    m_tray.setIcon(QIcon(blank));
}

void MainWindow::flashTaskbar() {
    // A duration of 0 keeps the alert going until the window is activated.
    QApplication::alert(this, 0);
}

// The desktop places tray messages itself; without a tray the hint points where asked.
void MainWindow::beep() {
    QApplication::beep();
}

void MainWindow::showBalloon(const BalloonHint& balloon) {
    const QString title = fromBytes(balloon.Title);
    const QString text = fromBytes(balloon.Text);
    // A tray message is used only when the icon is shown and the platform supports messages.
    // Otherwise a tooltip appears at the balloon's point, with the title in bold and both parts
    // HTML-escaped, so markup in them shows literally.
    if (m_tray.isVisible() && QSystemTrayIcon::supportsMessages()) {
        m_tray.showMessage(title, text, QSystemTrayIcon::Information, balloon.Milliseconds);
        return;
    }
    QToolTip::showText(
        QPoint(balloon.Point.X, balloon.Point.Y),
        QStringLiteral("<b>%1</b><br>%2").arg(title.toHtmlEscaped(), text.toHtmlEscaped()), nullptr,
        QRect(), balloon.Milliseconds);
}

void MainWindow::showMainWindow() {
    showNormal();
    activateWindow();
}

void MainWindow::hideMainWindow() {
    hide();
}

void MainWindow::bringToFront() {
    // Only a minimized or hidden window is restored first, so a maximized one stays maximized.
    if (isMinimized() || isHidden())
        showNormal();
    raise();
    activateWindow();
}

void MainWindow::closeMainWindow() {
    close();
}

std::optional<ConnectionChoice> MainWindow::askConnection(const ConnectionChoice& proposed,
                                                          const ConnectionCheck& check) {
    return ConnectionDialogWindow::ask(proposed, check, this);
}

std::unique_ptr<PrintTarget> MainWindow::choosePrinter(const TFontSpec& font) {
    // The unique_ptr owns the printer and moves it into the print target. A cancelled dialog
    // returns null and frees the printer.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<QtPrintTarget>(std::move(printer), font);
}

} // namespace kelrin
