// The base of every game window.
#include "platform/gamedialog.h"

#include <QKeyEvent>
#include <QScreen>

namespace velmora {

GameDialog::GameDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void GameDialog::done(int result) {
    completePendingRound();
    QDialog::done(result);
}

void GameDialog::setVisible(bool visible) {
    const bool opening = visible && !isVisible();
    // Centred before showing so that the window appears in place, and again once shown, when
    // the size of the window frame is known.
    auto centre = [this] {
        if (QScreen* s = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft()); // also keeps QDialog from placing us over the parent
        }
    };
    if (opening)
        centre();
    QDialog::setVisible(visible);
    if (opening)
        centre();
}

void GameDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velmora
