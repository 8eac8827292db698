// The about dialog: layout of the picture, the name in relief and the version.
#include "shell/aboutdialog.h"

#include "core/records/configfile.h"
#include "platform/art/pictures.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/palette.h"
#include "shell/mainwindow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace velmora {

Taboutregform* aboutregform = nullptr;

namespace {

using namespace palette;

// Laid out for 120 pixels per inch.
constexpr int DesignPpi = 120;
// Design pixels, scaled before use. Panel1 spans 10 to 234 down the 300, which leaves the bottom
// 66 for OKButton, at 248 to 286.
constexpr int ClientWidth = 540;
constexpr int ClientHeight = 300;

} // namespace

// Builds the controls once, each parent before its children. scale_ is set in the initialiser list
// because the sizes and fonts below go through it. PlayerFile gets no text here; showEvent fills
// it.
Taboutregform::Taboutregform(QWidget* parent)
    : CentredDialog(parent), scale_(LayoutScale::forWindow(DesignPpi, ClientWidth)) {
    // CustomizeWindowHint drops the default title bar parts, so the title, system menu and close
    // button have to be named one by one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(scale_(ClientWidth), scale_(ClientHeight));

    Panel1 = new BevelPanel(this, QStringLiteral("Panel1"));
    Panel1->setColor(Silver);
    Panel1->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::None, 1);
    Panel1->setGeometry(scale_.rect(10, 10, ClientWidth - 20, 224));

    ProgramIcon = new BackgroundLabel(Panel1, QStringLiteral("ProgramIcon"),
                                      QStringLiteral("palmbeach"), QColor(0x3d, 0x8f, 0xc4));
    ProgramIcon->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Positions are relative to Panel1, 520 wide: the picture ends at 12 + 176 = 188, and the text
    // column runs from 196 to 196 + 324 = 520, the panel's right edge.
    ProgramIcon->setGeometry(scale_.rect(12, 12, 176, 200));

    // The design rectangle is relative to the given parent, so the same helper places words on the
    // picture and on the panel.
    auto label3d = [&](QWidget* parent, const char* name, const QString& text, int size,
                       const QRect& design) {
        auto* l = new Label3D(parent, QString::fromLatin1(name));
        l->setText(text);
        l->setColor(Green);
        l->setTransparent(true);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(scale_.font(suiteFont(), size, true, true));
        l->setGeometry(scale_.rect(design.x(), design.y(), design.width(), design.height()));
        return l;
    };
    // The two words stand over the sky and over the sand of the picture.
    Label3D1 = label3d(ProgramIcon, "Label3D1", QStringLiteral("VELMORA"), 28, {0, 10, 176, 40});
    Label3D2 = label3d(ProgramIcon, "Label3D2", QStringLiteral("CASINO"), 28, {0, 150, 176, 40});
    ProductName =
        label3d(Panel1, "ProductName", QStringLiteral("Velmora Casino"), 32, {196, 34, 324, 52});

    Version = new QLabel(tr("Version %1").arg(QStringLiteral(VELMORA_VERSION)), Panel1);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setAlignment(Qt::AlignCenter);
    // PlayerFile takes this same palette further down, so a colour changed here changes both
    // labels.
    QPalette versionPal = Version->palette();
    versionPal.setColor(QPalette::WindowText, Qt::black);
    Version->setPalette(versionPal);
    Version->setFont(scale_.font(suiteFont(), 17));
    Version->setGeometry(scale_.rect(196, 96, 324, 28));

    Bevel1 = new QFrame(Panel1);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    // A plain QFrame does not fill itself; with this flag it is painted in the Window colour,
    // which makes the two-pixel-high frame a solid green line. It is centred under the text
    // column: 226 + 132 and 196 + 162 are both 358.
    Bevel1->setAutoFillBackground(true);
    QPalette linePal = Bevel1->palette();
    linePal.setColor(QPalette::Window, Green);
    Bevel1->setPalette(linePal);
    Bevel1->setGeometry(scale_.rect(226, 142, 264, 2));

    PlayerFile = new QLabel(Panel1);
    PlayerFile->setObjectName(QStringLiteral("PlayerFile"));
    PlayerFile->setAlignment(Qt::AlignCenter);
    PlayerFile->setPalette(versionPal);
    PlayerFile->setFont(scale_.font(suiteFont(), 11));
    PlayerFile->setGeometry(scale_.rect(196, 160, 324, 44));

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setFont(scale_.font(suiteFont(), 15, true));
    // Centred: 540 / 2 - 48 = 222, and 96 wide it ends at 318, as far from the right edge as 222
    // is from the left.
    OKButton->setGeometry(scale_.rect(ClientWidth / 2 - 48, 248, 96, 38));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
}

void Taboutregform::FormCreate() {
    setWindowTitle(tr("Velmora Casino - About"));
}

// The label is filled before the base class handles the event.
void Taboutregform::showEvent(QShowEvent* event) {
    // The file can change while the suite runs (the first save of a file taken over from a
    // read-only folder), so it is named afresh at each opening; a long path loses its middle.
    const QString path = QString::fromStdString(configPath());
    // Measured in the label's own font, which the constructor has already set. Only the path is
    // shortened, as it stands on a line of its own below the sentence; the 8 design pixels keep it
    // off the label's edges.
    const QString shown = PlayerFile->fontMetrics().elidedText(path, Qt::ElideMiddle,
                                                               PlayerFile->width() - scale_(8));
    PlayerFile->setText(tr("Credits and stats are kept in\n%1").arg(shown));
    // The tooltip holds the whole path, even when the label shows a shortened one.
    PlayerFile->setToolTip(path);
    CentredDialog::showEvent(event);
}

} // namespace velmora
