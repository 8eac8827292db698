// The yellow-on-black "Bet: ", "Won: " and "Credits: " labels of the game windows.
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>

namespace velmora {

// A money label. Laid out for everyday balances, it may meet one of ten digits: then its text is
// drawn in a smaller size of its font, so that every digit stays in view. Text that fits is
// drawn exactly as a plain label draws it.
class MoneyLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The font the text is drawn in now: the label's own, or the largest smaller one that fits.
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int room() const;
};

MoneyLabel* moneyLabel(QWidget* parent, const QString& name, const QRect& geometry,
                       const QFont& font);

// "Credits: " and the balance of the ledger, as every game window shows it.
void showCredits(QLabel* label);

} // namespace velmora
