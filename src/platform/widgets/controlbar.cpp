// The control bar of the game windows.
#include "platform/widgets/controlbar.h"

#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/moneylabel.h"
#include "platform/widgets/palette.h"
#include "platform/widgets/spinbutton.h"

namespace velmora {

// Builds the bar as a panel inside the window and fills it with buttons, bet arrows and money
// labels, turning design pixels into real ones through the shared scale. The scale is held by
// reference, so it must outlive the bar. The two fonts are made once here and reused by the add
// methods, whose positions count from the bar's own corner.
ControlBar::ControlBar(QWidget* window, const LayoutScale& scale, const QRect& design,
                       const QFont& base, const QString& name)
    : scale_(scale), panel_(new BevelPanel(window, name)),
      buttonFont_(scale.font(base, 16, true, true)), labelFont_(scale.font(base, 14, true)) {
    panel_->setGeometry(scale.rect(design.x(), design.y(), design.width(), design.height()));
    panel_->setColor(palette::Navy);
    panel_->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Lowered, 1);
    panel_->setFocusPolicy(Qt::StrongFocus);
}

BevelPanel* ControlBar::addButton(const QString& name, const QString& caption, int x, int width) {
    auto* button =
        captionButton(panel_, name, caption, scale_.rect(x, 8, width, 32), buttonFont_, scale_(2));
    // captionButton leaves the panel's default grey; this gives the button its yellow.
    button->setUsable(true);
    return button;
}

SpinButton* ControlBar::addSpin(const QString& name, int x) {
    auto* spin = new SpinButton(panel_, name);
    spin->setGeometry(scale_.rect(x, 6, 22, 36));
    return spin;
}

QLabel* ControlBar::addMoneyLabel(const QString& name, int x, int width) {
    return moneyLabel(panel_, name, scale_.rect(x, 12, width, 24), labelFont_);
}

} // namespace velmora
