// The help window: a browser over the manual's pages with Contents, Back and Forward.
#include "shell/help.h"

#include "platform/widgets/gamedialog.h"

#include "shell/mainwindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace velmora {

namespace {

const QString HelpFolder = QStringLiteral(":/help/");

bool isLanguageCode(const QString& text) {
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}$"));
    return code.match(text).hasMatch();
}

// The language the manual is read in: the first of the player's languages (the desktop's, as
// QLocale gives them, most wanted first) that the manual is translated into, each translation
// a folder of :/help named by its language. Empty for English, the pages at :/help itself,
// which is also what every other language gets.
QString manualLanguage() {
    for (const QString& tag : QLocale().uiLanguages()) {
        const QString language = tag.section(QLatin1Char('-'), 0, 0).toLower();
        if (language == QLatin1String("en"))
            return {};
        if (isLanguageCode(language) &&
            QFile::exists(HelpFolder + language + QStringLiteral("/contents.html")))
            return language;
    }
    return {};
}

// The url of `page` ("keno.html") in the manual's language when that language has the page,
// else the English page; an empty url when the manual has no such page at all.
QUrl pageUrl(const QString& page, const QString& fragment = {}) {
    static const QRegularExpression name(QStringLiteral("^[a-z0-9_-]+\\.[a-z]+$"));
    if (!name.match(page).hasMatch())
        return {};
    QString path;
    const QString language = manualLanguage();
    if (!language.isEmpty() && QFile::exists(HelpFolder + language + QLatin1Char('/') + page))
        path = language + QLatin1Char('/') + page;
    else if (QFile::exists(HelpFolder + page))
        path = page;
    else
        return {};
    QUrl url(QStringLiteral("qrc:/help/") + path);
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    return url;
}

// A link to a page of the manual, in English or in a translation, as the page in the
// manual's language. A translated page's relative links stay in its folder, so this is also
// what brings the player back to English for a page a translation does not have yet.
QUrl localPage(const QUrl& url) {
    if (url.scheme() != QLatin1String("qrc") || !url.path().startsWith(QLatin1String("/help/")))
        return url;
    const QStringList parts = url.path().mid(6).split(QLatin1Char('/'));
    if (parts.size() > 2 || (parts.size() == 2 && !isLanguageCode(parts.first())))
        return url;
    const QUrl local = pageUrl(parts.last(), url.fragment());
    return local.isEmpty() ? url : local;
}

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
        QTextBrowser::doSetSource(localPage(absolute(url)), type);
    }

public:
    // A picture or style sheet a translated page names, and does not have in its folder, is
    // the English pages' own.
    QVariant loadResource(int type, const QUrl& name) override {
        return QTextBrowser::loadResource(type, localPage(absolute(name)));
    }

private:
    QUrl absolute(const QUrl& url) const {
        return url.isRelative() && source().isValid() ? source().resolved(url) : url;
    }

    std::function<void(const QString&)> oddsLink_;
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Velmora Casino - Help"));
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
    contentsButton = button("contentsButton", tr("&Contents"), QStyle::SP_DirHomeIcon);
    backButton = button("backButton", tr("&Back"), QStyle::SP_ArrowBack);
    forwardButton = button("forwardButton", tr("&Forward"), QStyle::SP_ArrowForward);
    closeButton = button("closeButton", tr("Close"), QStyle::SP_DialogCloseButton);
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
    const QUrl url = pageUrl(topic.toLower() + QStringLiteral(".html"));
    return url.isEmpty() ? pageUrl(QStringLiteral("contents.html")) : url;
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
