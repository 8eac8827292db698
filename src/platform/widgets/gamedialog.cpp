// The base of every game window.
#include "platform/widgets/gamedialog.h"

#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/spinbutton.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace velmora {

GameDialog::GameDialog(QWidget* parent) : CentredDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void GameDialog::done(int result) {
    completePendingRound();
    QDialog::done(result);
}

void centreOnScreen(QWidget* window) {
    const QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    window->move(frame.topLeft()); // also keeps a dialog from placing itself over its parent
}

void CentredDialog::setVisible(bool visible) {
    const bool opening = visible && !isVisible();
    // Before showing, so the dialog appears in place, and again once shown, when the size of
    // its frame is known.
    if (opening)
        centreOnScreen(this);
    QDialog::setVisible(visible);
    if (opening)
        centreOnScreen(this);
}

void GameDialog::bindKey(int key, QWidget* control) {
    keys_.append({key, control, {}});
}

void GameDialog::bindKey(int key, std::function<void()> action) {
    keys_.append({key, nullptr, std::move(action)});
}

void GameDialog::bindBetKeys(SpinButton* spin) {
    const auto step = [spin](bool up) {
        if (!spin->isEnabled() || !spin->isVisibleTo(spin->window()))
            return;
        if (up)
            emit spin->upClicked();
        else
            emit spin->downClicked();
    };
    bindKey(Qt::Key_Plus, [step] { step(true); });
    bindKey(Qt::Key_Equal, [step] { step(true); });
    bindKey(Qt::Key_Minus, [step] { step(false); });
}

bool clickControl(QWidget* control) {
    if (!control || !control->isEnabled() || !control->isVisibleTo(control->window()))
        return false;
    if (auto* panel = qobject_cast<BevelPanel*>(control)) {
        if (!panel->usable())
            return false;
        emit panel->clicked();
        return true;
    }
    if (auto* label = qobject_cast<Label3D*>(control)) {
        emit label->clicked();
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
        return true;
    }
    return false;
}

void GameDialog::keyPressEvent(QKeyEvent* event) {
    // Shift and the keypad still give the key ("+" is a shifted key on many keyboards); a
    // Ctrl or Alt chord belongs to someone else.
    const bool chord =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const auto binding = std::find_if(keys_.cbegin(), keys_.cend(), [&](const KeyBinding& b) {
        return !chord && b.key == event->key();
    });
    if (binding != keys_.cend()) {
        event->accept();
        // A held key acts once: its repeats would deal, spin or pick again unseen.
        if (event->isAutoRepeat())
            return;
        if (binding->action)
            binding->action();
        else
            clickControl(binding->control);
        return;
    }
    if (event->key() == Qt::Key_Escape && !chord) {
        if (!event->isAutoRepeat())
            close();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velmora
