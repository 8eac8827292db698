// The round history's notice box.
#include "platform/widgets/noticebox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace velmora {

void historyNoticeBox(const QString& text) {
    // Over the window in use, so that it is seen, yet neither modal nor active: the player's
    // next key still goes to the game, and the box waits until it is read and closed. A game
    // window runs modal: a box owned by any other window would be blocked by it, and could be
    // neither clicked nor closed until the game ends.
    QWidget* game = QApplication::activeModalWidget();
    if (!game)
        game = QApplication::activeWindow();
    auto* box = new QMessageBox(QMessageBox::Information,
                                QCoreApplication::translate("Messages", "Information"), text,
                                QMessageBox::Ok, game);
    box->setObjectName(QStringLiteral("historynotice"));
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
    // Where the window system activates a new window all the same, the game gets it back.
    if (game)
        game->activateWindow();
}

} // namespace velmora
