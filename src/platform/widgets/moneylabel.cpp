// The yellow-on-black "Bet: ", "Won: " and "Credits: " labels of the game windows.
#include "platform/widgets/moneylabel.h"

#include "core/records/ledger.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace velmora {

namespace {

// Smaller than this no digit reads; the text is then cut as a plain label would cut it.
constexpr int SmallestPixelSize = 6;

} // namespace

int MoneyLabel::room() const {
    return contentsRect().width() - std::max(indent(), 0); // no frame: an automatic indent is 0
}

QFont MoneyLabel::shownFont() const {
    QFont shown = font();
    if (shown.pixelSize() <= 0)
        return shown;
    while (QFontMetrics(shown).horizontalAdvance(text()) > room() &&
           shown.pixelSize() > SmallestPixelSize)
        shown.setPixelSize(shown.pixelSize() - 1);
    return shown;
}

void MoneyLabel::paintEvent(QPaintEvent* event) {
    const QFont shown = shownFont();
    if (shown == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(shown);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect().adjusted(std::max(indent(), 0), 0, 0, 0), alignment(), text());
}

MoneyLabel* moneyLabel(QWidget* parent, const QString& name, const QRect& geometry,
                       const QFont& font) {
    auto* label = new MoneyLabel(parent);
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
    label->setText(QCoreApplication::translate("MoneyLabel", "Credits: %1").arg(ledger().credits));
}

} // namespace velmora
