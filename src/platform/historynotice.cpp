// The round history's notices: a box beside the game that leaves the keyboard to the game.
#include "platform/historynotice.h"

#include "core/showinfo.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace velmora {

namespace {

HistoryNoticeSink& noticeSink() {
    static HistoryNoticeSink sink;
    return sink;
}

} // namespace

void showHistoryNotice(const QString& text) {
    if (const HistoryNoticeSink& sink = noticeSink()) {
        sink(text);
        return;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        ShowInfo(text.toStdString());
        return;
    }
    // Over the window in use, so that it is seen, yet neither modal nor active: the player's
    // next key still goes to the game, and the box waits until it is read and closed.
    // A game window runs modal: a box owned by any other window would be blocked by it, and
    // could be neither clicked nor closed until the game ends.
    QWidget* game = QApplication::activeModalWidget();
    if (!game)
        game = QApplication::activeWindow();
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Information"), text,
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

HistoryNoticeSink setHistoryNoticeSink(HistoryNoticeSink sink) {
    HistoryNoticeSink previous = std::move(noticeSink());
    noticeSink() = std::move(sink);
    return previous;
}

} // namespace velmora
