// The navy control bar along the foot of a game window: lowered bevels, caption buttons, the bet
// arrows and the yellow-on-black money labels, placed in design pixels.
#pragma once

#include "platform/widgets/layoutscale.h"

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace velmora {

class BevelPanel;
class SpinButton;

class ControlBar {
public:
    // The bar itself, at `design` in the window's design pixels; its texts in `base`'s family.
    ControlBar(QWidget* window, const LayoutScale& scale, const QRect& design, const QFont& base,
               const QString& name = QStringLiteral("Panel1"));

    BevelPanel* panel() const { return panel_; }

    // A usable caption button 32 design pixels high, 8 below the bar's top edge.
    BevelPanel* addButton(const QString& name, const QString& caption, int x, int width);
    // The bet arrows, 22 x 36.
    SpinButton* addSpin(const QString& name, int x);
    // A money label 24 high: "Bet: ", "Won: ", "Credits: ".
    QLabel* addMoneyLabel(const QString& name, int x, int width);

private:
    const LayoutScale& scale_;
    BevelPanel* panel_;
    QFont buttonFont_;
    QFont labelFont_;
};

} // namespace velmora
