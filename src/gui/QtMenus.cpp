/*
 * Shows a script's menus with Qt: each ScriptControl gets one view holding a menu bar, a pop-up
 * QMenu or a QAction, chosen by the control's kind. A change to the control reaches update, which
 * either reapplies an item's text, state and shortcut to its action or rebuilds a holder's action
 * list from the control's items in order. Items hang their actions in their parent's bar or menu,
 * and an item grows its own submenu once it has items. The Qt objects are held through QPointer,
 * so one deleted elsewhere reads as null.
 */
#include "gui/QtMenus.h"

#include "gui/ByteText.h"
#include "scripting/ScriptControl.h"
#include "scripting/ShortCuts.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QMenuBar>

namespace kelrin {

namespace {

// The Qt key of a key code in a shortcut.
int qtKey(int code) {
    // Letters and digits keep their codes, which equal Qt's key values for them.
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return code;
    // Codes 0x70 to 0x87 map in order onto F1 to F24; for example, 0x72 gives F3.
    if (code >= 0x70 && code <= 0x87)
        return Qt::Key_F1 + (code - 0x70);
    switch (code) {
    case 0x08:
        return Qt::Key_Backspace;
    case 0x09:
        return Qt::Key_Tab;
    case 0x0D:
        return Qt::Key_Return;
    case 0x1B:
        return Qt::Key_Escape;
    case 0x20:
        return Qt::Key_Space;
    case 0x21:
        return Qt::Key_PageUp;
    case 0x22:
        return Qt::Key_PageDown;
    case 0x23:
        return Qt::Key_End;
    case 0x24:
        return Qt::Key_Home;
    case 0x25:
        return Qt::Key_Left;
    case 0x26:
        return Qt::Key_Up;
    case 0x27:
        return Qt::Key_Right;
    case 0x28:
        return Qt::Key_Down;
    case 0x2D:
        return Qt::Key_Insert;
    case 0x2E:
        return Qt::Key_Delete;
    // Any other code has no key, and the caller drops the shortcut.
    default:
        return 0;
    }
}

QKeySequence keySequence(int shortCut) {
    // The low byte holds the key and the kShortCut flags hold the modifiers, so 'S' with the Ctrl
    // flag gives Ctrl+S. An unknown key drops the whole shortcut, modifiers included.
    const int key = qtKey(shortCut & 0xFF);
    if (key == 0)
        return {};
    int modifiers = 0;
    if (shortCut & kShortCutShift)
        modifiers |= Qt::SHIFT;
    if (shortCut & kShortCutCtrl)
        modifiers |= Qt::CTRL;
    if (shortCut & kShortCutAlt)
        modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

} // namespace

QtMenuView::QtMenuView(ScriptControl& control)
    : m_control(control)
    , m_context(std::make_unique<QObject>()) {
    // A main menu gets a bar, a pop-up menu gets its QMenu, and every other kind gets an action.
    switch (control.Kind()) {
    case GadgetKind::MainMenu:
        m_bar = new QMenuBar;
        break;
    case GadgetKind::PopupMenu:
        m_menu = new QMenu;
        break;
    default:
        m_action = new QAction;
        // The check follows the item, not the click; the item's procedure may change it.
        QObject::connect(m_action, &QAction::triggered, m_context.get(), [this] {
            m_action->setChecked(m_control.Checked());
            m_control.Clicked();
        });
        applyItem();
        break;
    }
}

// This may be inside the action's own signal: what it owns goes once that is over.
QtMenuView::~QtMenuView() {
    // Disconnecting first keeps the item lambda, which captures this, from running after the view
    // is gone.
    for (QObject* owned :
         {static_cast<QObject*>(m_bar.data()), static_cast<QObject*>(m_menu.data()),
          static_cast<QObject*>(m_action.data())}) {
        if (owned) {
            QObject::disconnect(owned, nullptr, m_context.get(), nullptr);
            owned->deleteLater();
        }
    }
    // Deletion is deferred, so the bar is hidden now to take it off the screen at once.
    if (m_bar)
        m_bar->hide();
    // The context is deleted later too, because it may be the receiver of the signal that is being
    // delivered.
    m_context.release()->deleteLater();
}

void QtMenuView::setParent(GadgetView* parent) {
    auto* menu = dynamic_cast<QtMenuView*>(parent);
    // When the view moves to another parent, or to none, the old parent rebuilds its actions from
    // its control's items.
    if (m_parent && m_parent != menu) {
        QtMenuView* old = std::exchange(m_parent, nullptr);
        old->rebuild();
    }
    m_parent = menu;
}

void QtMenuView::update(GadgetAspect aspect) {
    switch (aspect) {
    case GadgetAspect::Children:
        rebuild();
        break;
    case GadgetAspect::Text:
    case GadgetAspect::Enabled:
    case GadgetAspect::Visible:
    case GadgetAspect::Checked:
    case GadgetAspect::Buttons:
    case GadgetAspect::MenuItem:
        applyItem();
        break;
    default:
        break;
    }
}

void QtMenuView::activate() {
    if (m_menu && m_control.Kind() == GadgetKind::PopupMenu)
        m_menu->popup(QPoint(m_control.Left(), m_control.Top()));
}

void QtMenuView::applyItem() {
    // Bars and pop-up menus have no action to set.
    if (!m_action)
        return;
    const ScriptControl::MenuState& settings = m_control.MenuSettings();
    m_action->setSeparator(m_control.Text() == "-");
    m_action->setText(fromBytes(m_control.Text()));
    m_action->setEnabled(m_control.Enabled());
    m_action->setVisible(m_control.Visible());
    // An item is checkable only while it is checked or is a radio item, so a plain unchecked item
    // never shows a check mark.
    m_action->setCheckable(m_control.Checked() || settings.radioItem);
    m_action->setChecked(m_control.Checked());
    m_action->setShortcut(keySequence(settings.shortCut));
    m_action->setStatusTip(fromBytes(settings.hint));
    QFont font = m_action->font();
    // Bold marks the control's default item.
    font.setBold(m_control.IsDefault());
    m_action->setFont(font);
}

// The actions of the items, in their order; a main menu's bar shows merged menus' too.
void QtMenuView::rebuild() {
    const std::vector<ScriptControl*> items =
        m_control.Kind() == GadgetKind::MainMenu ? m_control.BarItems() : m_control.Children();
    if (m_action) {
        // An item whose items are all gone loses its submenu, but the QMenu is kept for when items
        // come back.
        if (items.empty()) {
            m_action->setMenu(nullptr);
            return;
        }
        if (!m_menu)
            m_menu = new QMenu;
        m_action->setMenu(m_menu);
    }
    QWidget* holder = m_bar ? static_cast<QWidget*>(m_bar.data()) : m_menu.data();
    if (!holder)
        return;
    // Every action is removed and the items' actions are added again, so the order follows the
    // control's list; an item without a menu view or an action is skipped.
    for (QAction* action : holder->actions())
        holder->removeAction(action);
    for (const ScriptControl* item : items) {
        const auto* view = dynamic_cast<const QtMenuView*>(item->View());
        if (view && view->m_action)
            holder->addAction(view->m_action);
    }
}

} // namespace kelrin
