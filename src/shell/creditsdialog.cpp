// The credits value dialog: nine bankroll choices, OK with its notice, and Cancel.
#include "shell/creditsdialog.h"

#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/storage/ledgersave.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/palette.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>

namespace velmora {

// Lets the player pick one of nine bankrolls and stores it in the ledger on OK. The constructor
// builds the whole dialog once, and each opening then selects the button matching the ledger's
// bankroll, so a choice dropped with Cancel does not linger. OK shows its notice, stores the
// number, calls ledgerChanged() and accepts; Cancel only rejects. One index, 0 to 8, ties together
// Values, items_ and the button ids in choices_.
Tbrollform* brollform = nullptr;

namespace {

using namespace palette;

// Laid out for 120 pixels per inch.
constexpr int DesignPpi = 120;
constexpr int ClientWidth = 340;
constexpr int ClientHeight = 452;
// Nine rows take 9 * 46 = 414 of the group's 432 design units, so a taller row or a tenth choice
// needs a larger ClientHeight.
constexpr int ItemHeight = 46;

// The desktop's radio circles, drawn large enough to match the large numbers.
class RadioCircleStyle : public QProxyStyle {
public:
    // The size is in pixels already scaled by the caller.
    explicit RadioCircleStyle(int size) : size_(size) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // Width and height get the same value, which keeps the circle round; other metrics stay
        // with the base style.
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
            return size_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int size_;
};

} // namespace

Tbrollform::Tbrollform(QWidget* parent)
    : CentredDialog(parent), scale_(LayoutScale::forWindow(DesignPpi, ClientWidth)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(scale_(ClientWidth), scale_(ClientHeight));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Teal);
    setPalette(pal);
    setAutoFillBackground(true);

    rgroup = new QGroupBox(this);
    rgroup->setObjectName(QStringLiteral("rgroup"));
    rgroup->setGeometry(scale_.rect(12, 10, 206, ClientHeight - 20));
    QPalette groupPal = rgroup->palette();
    groupPal.setColor(QPalette::WindowText, Maroon);
    rgroup->setPalette(groupPal);
    rgroup->setFont(scale_.font(suiteFont(), 30, true, true));
    // Owned by the dialog and created after the group, so it outlives the buttons using it.
    auto* circles = new RadioCircleStyle(scale_(24));
    circles->setParent(this);

    choices_ = new QButtonGroup(this);
    const int top = (ClientHeight - 20 - ItemCount * ItemHeight) / 2;
    for (int i = 0; i < ItemCount; ++i) {
        auto* item = new QRadioButton(QString::number(Values[i]), rgroup);
        item->setObjectName(QStringLiteral("rgroup%1").arg(i));
        item->setStyle(circles);
        // As wide as its circle and number, so that the whole control takes the click.
        const QRect row = scale_.rect(18, top + i * ItemHeight, 180, ItemHeight);
        item->setGeometry(row.x(), row.y(), qMin(row.width(), item->sizeHint().width()),
                          row.height());
        choices_->addButton(item, i);
        items_[i] = item;
    }

    const QFont buttonFont = scale_.font(suiteFont(), 15, true);
    auto button = [&](const char* name, const QString& text, int y) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(buttonFont);
        b->setIconSize(QSize(scale_(20), scale_(20)));
        b->setGeometry(scale_.rect(232, y, 96, 38));
        return b;
    };
    BitBtn1 = button("BitBtn1", tr("OK"), 18);
    BitBtn2 = button("BitBtn2", tr("Cancel"), 66);
    // The buttons are as wide as the English's words with their icons; a language whose longer
    // word ("Abbrechen") leaves no room for an icon shows both buttons without, rather than cut.
    const QFontMetrics metrics(buttonFont);
    const int words = std::max(metrics.horizontalAdvance(BitBtn1->text()),
                               metrics.horizontalAdvance(BitBtn2->text()));
    const int english = std::max(metrics.horizontalAdvance(QStringLiteral("OK")),
                                 metrics.horizontalAdvance(QStringLiteral("Cancel")));
    const bool icons = words <= english || words + BitBtn1->iconSize().width() + scale_(4) <=
                                               BitBtn1->width() - scale_(12);
    if (icons) {
        setStandardIconWhenShown(BitBtn1, QStyle::SP_DialogOkButton);
        setStandardIconWhenShown(BitBtn2, QStyle::SP_DialogCancelButton);
    }
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &Tbrollform::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tbrollform::BitBtn2Click);

    FormCreate();
}

void Tbrollform::FormCreate() {
    setWindowTitle(tr("Velmora Casino - Select credits value"));
}

// For example, 1000 gives 6, while 300 is not offered and gives 0.
int Tbrollform::itemIndexFor(std::int32_t bankroll) {
    for (int i = 0; i < ItemCount; ++i)
        if (Values[i] == bankroll)
            return i;
    return 0;
}

int Tbrollform::itemIndex() const {
    return choices_->checkedId();
}

// An index out of range leaves the selection as it was.
void Tbrollform::setItemIndex(int index) {
    if (index >= 0 && index < ItemCount)
        items_[index]->setChecked(true);
}

void Tbrollform::FormShow() {
    // itemIndexFor() always gives a valid index, so a button is checked before the next line uses
    // itemIndex() as a subscript.
    setItemIndex(itemIndexFor(ledger().bankroll));
    items_[itemIndex()]->setFocus();
}

void Tbrollform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // skipping them keeps a choice not yet confirmed.
    if (!event->spontaneous())
        FormShow();
}

void Tbrollform::BitBtn1Click() {
    // The notice comes first and always, even when the choice did not change.
    ShowInfo(tr("You will need to start a new game to be awarded the credits you have selected.")
                 .toStdString());
    const int index = itemIndex();
    if (index >= 0)
        ledger().bankroll = items_[index]->text().toInt();
    ledgerChanged();
    accept();
}

void Tbrollform::BitBtn2Click() {
    reject();
}

} // namespace velmora
