// The information box behind ShowInfo and the Yes/No confirmation box.
#include "platform/widgets/messages.h"

#include "core/records/showinfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace velmora {

namespace {

// A message box placed in the middle of the screen rather than over its parent window.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // settles the box's size
        QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s) {
            // The frame includes the title bar, and move() places a window by its frame's corner,
            // so the whole window is centred, not just its contents.
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
};

// Built on first use and returned by reference, so setConfirmSink() can replace it in place.
ConfirmSink& confirmSink() {
    static ConfirmSink sink;
    return sink;
}

} // namespace

void installInfoBox() {
    setInfoSink([](const std::string& text) {
        // The box lives on the stack and exec() blocks, so the sink returns only once the box is
        // closed.
        CentredMessageBox box(
            QMessageBox::Information, QCoreApplication::translate("Messages", "Information"),
            QString::fromStdString(text), QMessageBox::NoButton, QApplication::activeWindow());
        QPushButton* ok =
            box.addButton(QCoreApplication::translate("Messages", "OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
    });
}

bool confirmYesNo(const QString& title, const QString& text) {
    // An empty sink tests false and falls through to the real box.
    if (const ConfirmSink& sink = confirmSink())
        return sink(title, text);
    CentredMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton,
                          QApplication::activeWindow());
    QPushButton* yes =
        box.addButton(QCoreApplication::translate("Messages", "&Yes"), QMessageBox::YesRole);
    QPushButton* no =
        box.addButton(QCoreApplication::translate("Messages", "&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Escape and the close box count as No, so dismissing the question returns false.
    box.setEscapeButton(no);
    box.exec();
    // With custom buttons exec() returns an opaque value, so the answer comes from the clicked
    // button itself.
    return box.clickedButton() == yes;
}

ConfirmSink setConfirmSink(ConfirmSink sink) {
    // Moving leaves the stored sink unspecified until the next line assigns it; the caller can
    // pass the returned one back to restore it.
    ConfirmSink previous = std::move(confirmSink());
    confirmSink() = std::move(sink);
    return previous;
}

} // namespace velmora
