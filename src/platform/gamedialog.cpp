// The base of every game window.
#include "platform/gamedialog.h"

#include <QKeyEvent>

namespace velmora {

GameDialog::GameDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void GameDialog::done(int result) {
    completePendingRound();
    QDialog::done(result);
}

void GameDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velmora
