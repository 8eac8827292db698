// The help window: a browser over the manual's pages with Contents, Back and Forward.
#include "shell/help.h"

#include "platform/widgets/gamedialog.h"

#include "shell/mainwindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace velmora {

namespace {

const char* const Topics[] = {"contents", "suite", "keno",   "blackjack",
                              "poker",    "slots", "scratch"};

QString helpStyleSheet() {
    QFile css(QStringLiteral(":/help/help.css"));
    if (!css.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(css.readAll());
}

// The manual's browser. A link with the scheme "odds" leads out of the manual, to the odds
// window; it is caught where every way of following a link ends (a click, the keyboard,
// setSource), so it never lands in the history as a blank page.
class ManualBrowser : public QTextBrowser {
public:
    ManualBrowser(QWidget* parent, std::function<void(const QString&)> oddsLink)
        : QTextBrowser(parent), oddsLink_(std::move(oddsLink)) {}

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override {
        if (url.scheme().compare(QLatin1String("odds"), Qt::CaseInsensitive) == 0) {
            oddsLink_(url.path());
            return;
        }
        QTextBrowser::doSetSource(url, type);
    }

private:
    std::function<void(const QString&)> oddsLink_;
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Velmora Casino - Help"));
    // A window of its own beside the suite; it never blocks the main window.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setModal(false);

    browser = new ManualBrowser(this, [this](const QString& page) { emit oddsRequested(page); });
    browser->setObjectName(QStringLiteral("browser"));
    browser->setOpenExternalLinks(false);
    browser->document()->setDefaultStyleSheet(helpStyleSheet());
    browser->setSearchPaths({QStringLiteral(":/help")});

    auto button = [this](const char* name, const QString& text, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(style()->standardIcon(icon), text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    contentsButton = button("contentsButton", QStringLiteral("&Contents"), QStyle::SP_DirHomeIcon);
    backButton = button("backButton", QStringLiteral("&Back"), QStyle::SP_ArrowBack);
    forwardButton = button("forwardButton", QStringLiteral("&Forward"), QStyle::SP_ArrowForward);
    closeButton = button("closeButton", QStringLiteral("Close"), QStyle::SP_DialogCloseButton);
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);

    connect(contentsButton, &QPushButton::clicked, this,
            [this] { showTopic(QStringLiteral("contents")); });
    connect(backButton, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QPushButton::setEnabled);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);

    auto* bar = new QHBoxLayout;
    bar->addWidget(contentsButton);
    bar->addWidget(backButton);
    bar->addWidget(forwardButton);
    bar->addStretch(1);
    bar->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser, 1);

    resize(640, 560);
    showTopic(QStringLiteral("contents"));
}

QUrl HelpWindow::topicUrl(const QString& topic) {
    for (const char* known : Topics)
        if (topic.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return QUrl(QStringLiteral("qrc:/help/%1.html").arg(QLatin1String(known)));
    return QUrl(QStringLiteral("qrc:/help/contents.html"));
}

void HelpWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first time in the middle of the screen; after that where the player put it.
    if (!placed_) {
        placed_ = true;
        centreOnScreen(this);
    }
}

void HelpWindow::showTopic(const QString& topic) {
    const QUrl url = topicUrl(topic);
    browser->setSource(url);
    browser->verticalScrollBar()->setValue(0); // a topic opens at its top, also when it is open
}

} // namespace velmora
