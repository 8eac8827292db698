// The base of every game window.
#include "platform/gamedialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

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

void GameDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velmora
