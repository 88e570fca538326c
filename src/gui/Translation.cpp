/*
 * Applies one form's section of a language file to a window. Each component name there is matched
 * to the window itself or to descendant objects with that object name. For actions and widgets,
 * setCaption then chooses by type whether the text becomes an action's text, a button or label
 * text, a box or menu title, or a window title, besides the hint.
 */
#include "gui/Translation.h"

#include "gui/ByteText.h"
#include "ui/LanguageFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace kelrin {

namespace {

void setCaption(QObject& component, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(&component)) {
        action->setText(text);
        action->setToolTip(text);
        return;
    }
    auto* widget = qobject_cast<QWidget*>(&component);
    if (!widget)
        return;
    widget->setToolTip(text);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
        // Example: a text 60 pixels wide wants 76; a button 70 wide gets a minimum width of 76,
        // while one 80 wide is left alone.
        const int wanted = button->fontMetrics().horizontalAdvance(text) + 16;
        if (button->width() < wanted)
            button->setMinimumWidth(wanted);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
        menu->setTitle(text);
    } else {
        widget->setWindowTitle(text);
    }
}

} // namespace

void translateWindow(QWidget& window, std::string_view form, const LanguageFile& language) {
    for (const std::string& name : language.Components(form)) {
        const QString text = fromBytes(language.Text(form, name).value_or(std::string()));
        const QString objectName = QString::fromStdString(name);
        if (window.objectName() == objectName) {
            window.setWindowTitle(text);
            continue;
        }
        // Every descendant with the name is captioned, not only the first.
        for (QObject* component : window.findChildren<QObject*>(objectName))
            setCaption(*component, text);
    }
}

} // namespace kelrin
