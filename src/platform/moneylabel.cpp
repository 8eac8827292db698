// The yellow-on-black "Bet: ", "Won: " and "Credits: " labels of the game windows.
#include "platform/moneylabel.h"

#include "core/ledger.h"

namespace velmora {

// Sets the colours on a copy of the label's palette and hands it back, with auto-fill on because
// the black Window colour is otherwise not painted behind the text. A non-null parent owns the
// label, which starts with no text.
QLabel* moneyLabel(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::yellow);
    label->setPalette(pal);
    label->setIndent(4);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

void showCredits(QLabel* label) {
    // The text is a snapshot of the ledger, so this must be called again after the balance
    // changes.
    label->setText(QStringLiteral("Credits: %1").arg(ledger().credits));
}

} // namespace velmora
