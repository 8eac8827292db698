// Every window at the layout scales a player meets (1.0 to 2.0): the longest values its money
// labels and tables can hold (ten-digit balances, the extreme counters) are shown whole, and no
// table is wider than its frame. The player's size choice (Options > Size) scales every window
// and is remembered with the four-colour deck in the preferences.
#include "blackjack/blackjackwindow.h"
#include "common/language.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "keno/kenowindow.h"
#include "platform/art/cardfaces.h"
#include "platform/storage/preferencesfile.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/layoutscale.h"
#include "platform/widgets/moneylabel.h"
#include "platform/widgets/symbollabel.h"
#include "scratch/scratchwindow.h"
#include "shell/displaychoices.h"
#include "shell/mainwindow.h"
#include "shell/statsdialog.h"
#include "slots/slotswindow.h"
#include "videopoker/deuceswild.h"
#include "videopoker/jacksorbetter.h"
#include "videopoker/jokerswild.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>
#include <optional>

using namespace velmora;

namespace {

// Below this the digits stop being readable, however whole they are.
constexpr int SmallestReadable = 9;

// Padding AlignGrid keeps between a cell's text and its edges.
constexpr int CellPadding = 3;

using Maker = std::function<QWidget*()>;

const std::map<QString, Maker>& makers() {
    static const std::map<QString, Maker> all = {
        {"main", [] { return new Tmainform; }},       {"keno", [] { return new Tkenoform; }},
        {"blackjack", [] { return new Tbjackform; }}, {"jacks", [] { return new Tstudform; }},
        {"jokers", [] { return new Tjokersform; }},   {"deuces", [] { return new Tdeucesform; }},
        {"slots", [] { return new Tslotform; }},      {"scratch", [] { return new Tscratchform; }},
        {"stats", [] { return new Tstatsform; }},
    };
    return all;
}

// What a window's layout covers: the main window's client area (its menu and status bars keep
// the platform's size), every other window whole.
QSize laidOutSize(QWidget* w) {
    if (auto* main = qobject_cast<Tmainform*>(w))
        return main->centralWidget()->size();
    return w->size();
}

QSize scaledSize(const QSize& size, int percent) {
    return QSize(size.width() * percent / 100, size.height() * percent / 100);
}

// The longest text of a label's kind: a ten-digit balance or win, a two-digit bet.
QString longest(const QString& text) {
    if (text.startsWith(QLatin1String("Bet: ")))
        return QStringLiteral("Bet: 99");
    const int colon = text.indexOf(QLatin1Char(':'));
    return colon < 0 ? text : text.left(colon + 2) + QStringLiteral("2147483647");
}

} // namespace

class TestScales : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QTemporaryDir config_; // the preferences' folder, in place of the player's own
    std::vector<std::string> notices_;

    // The preferences read afresh from the file, as at the next start.
    static void startAgain() {
        LayoutScale::setPlayerZoom(1);
        setFourColourFaces(false);
        resetSuiteSettingsForTest();
        loadPreferences();
    }

    std::optional<test::Language> language_;

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        resetSuiteSettingsForTest();
        QVERIFY(dir_.isValid());
        setProgramDirOverride(dir_.path().toStdString());
        setInfoSink([this](const std::string& text) { notices_.push_back(text); });
        InitLedger();
        // The same windows in another language (a run of its own per language, from CTest):
        // German, French and Spanish must fit where the English does.
        if (const QString language = test::testLanguage(); !language.isEmpty())
            QVERIFY2(language_.emplace(language).installed(), qPrintable(language));
    }
    void cleanupTestCase() { LayoutScale::setFactorOverride(0); }
    void cleanup() {
        LayoutScale::setPlayerZoom(1);
        setFourColourFaces(false);
        notices_.clear();
    }

    void longestValuesShowWhole_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("window");
        const QStringList windows = {"main",   "keno",  "blackjack", "jacks", "jokers",
                                     "deuces", "slots", "scratch",   "stats"};
        for (const double factor : {1.0, 1.1, 1.25, 1.5, 2.0})
            for (const QString& window : windows)
                QTest::addRow("%s at %.2f", qPrintable(window), factor) << factor << window;
    }

    void longestValuesShowWhole() {
        QFETCH(double, factor);
        QFETCH(QString, window);
        // The extremes a ledger can hold, for the windows that show them when they open.
        ledger().credits = INT32_MAX;
        for (GameStats& s : ledger().gameStats)
            s = {INT32_MAX, INT32_MIN, INT32_MAX};

        LayoutScale::setFactorOverride(factor);
        std::unique_ptr<QWidget> w(makers().at(window)());
        LayoutScale::setFactorOverride(0);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        for (QLabel* label : w->findChildren<QLabel*>()) {
            const QString text = label->text();
            if (!text.startsWith(QLatin1String("Credits: ")) &&
                !text.startsWith(QLatin1String("Won: ")) &&
                !text.startsWith(QLatin1String("Bet: ")))
                continue;
            label->setText(longest(text));
            const auto* money = qobject_cast<MoneyLabel*>(label);
            const QFont shown = money ? money->shownFont() : label->font();
            const int room = label->contentsRect().width() - std::max(label->indent(), 0);
            QVERIFY2(QFontMetrics(shown).horizontalAdvance(label->text()) <= room,
                     qPrintable(label->objectName() + " cuts '" + label->text() + "'"));
            QVERIFY2(shown.pixelSize() < 0 || shown.pixelSize() >= SmallestReadable,
                     qPrintable(label->objectName() + " shrinks its digits to " +
                                QString::number(shown.pixelSize()) + " px"));
        }

        for (AlignGrid* grid : w->findChildren<AlignGrid*>()) {
            const QString name = grid->objectName();
            const QRect last = grid->cellRect(grid->columnCount() - 1, grid->rowCount() - 1);
            QVERIFY2(last.right() < grid->width() && last.bottom() < grid->height(),
                     qPrintable(name + "'s cells run past the grid"));
            const QWidget* frame = grid->parentWidget();
            QVERIFY2(frame->rect().contains(grid->geometry()),
                     qPrintable(name + " is wider or taller than its frame"));
            const QFontMetrics metrics(grid->font());
            for (int c = 0; c < grid->columnCount(); ++c)
                for (int r = 0; r < grid->rowCount(); ++r) {
                    const QString text = grid->cell(c, r);
                    QVERIFY2(
                        metrics.horizontalAdvance(text) <=
                            grid->cellRect(c, r).width() - 2 * CellPadding,
                        qPrintable(
                            QStringLiteral("%1 cuts '%2' in column %3").arg(name, text).arg(c)));
                }
        }
    }

    // Each size of Options > Size makes every window built after it that much larger, to the
    // pixel its rounding allows.
    void sizeChoiceScalesTheWindow_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("window");
        for (const int percent : {125, 150, 200})
            for (const auto& [window, maker] : makers())
                QTest::addRow("%s at %d %%", qPrintable(window), percent) << percent << window;
    }
    void sizeChoiceScalesTheWindow() {
        QFETCH(int, percent);
        QFETCH(QString, window);
        std::unique_ptr<QWidget> plain(makers().at(window)());
        QVERIFY(setSizeChoice(percent));
        QCOMPARE(sizeChoice(), percent);
        std::unique_ptr<QWidget> zoomed(makers().at(window)());
        QVERIFY(setSizeChoice(100));
        const QSize expected = scaledSize(laidOutSize(plain.get()), percent);
        const QSize shown = laidOutSize(zoomed.get());
        QVERIFY2(std::abs(shown.width() - expected.width()) <= 3 &&
                     std::abs(shown.height() - expected.height()) <= 3,
                 qPrintable(QStringLiteral("%1 x %2, not about %3 x %4")
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(expected.width())
                                .arg(expected.height())));
    }

    void sizeChoiceRefusesOtherSizes_data() {
        QTest::addColumn<int>("percent");
        for (const int percent : {0, 99, 110, 175, 300, -150})
            QTest::addRow("%d", percent) << percent;
    }
    void sizeChoiceRefusesOtherSizes() {
        QFETCH(int, percent);
        QVERIFY(!setSizeChoice(percent));
        QCOMPARE(sizeChoice(), 100);
    }

    // The main window, the one on screen when the size is chosen, takes it at once; the
    // menu shows the choice.
    void mainWindowTakesTheSizeAtOnce() {
        Tmainform w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QSize plain = laidOutSize(&w);
        const QRect button = w.Button3D1->geometry();
        auto* size150 = w.findChild<QAction*>(QStringLiteral("Size150"));
        auto* size100 = w.findChild<QAction*>(QStringLiteral("Size100"));
        QVERIFY(size150 && size100);
        QVERIFY(size100->isChecked());
        size150->trigger();
        QCOMPARE(sizeChoice(), 150);
        QVERIFY(size150->isChecked());
        QVERIFY(!size100->isChecked());
        const QSize zoomed = laidOutSize(&w);
        QVERIFY(std::abs(zoomed.width() - plain.width() * 3 / 2) <= 1);
        QVERIFY(std::abs(zoomed.height() - plain.height() * 3 / 2) <= 1);
        QCOMPARE(w.Image1->geometry(), w.centralWidget()->rect());
        QVERIFY(std::abs(w.Button3D1->width() - button.width() * 3 / 2) <= 1);
        QCOMPARE(w.layoutScale().zoom(), 1.5);
        size100->trigger();
        QCOMPARE(laidOutSize(&w), plain);
        QCOMPARE(w.Button3D1->geometry(), button);
    }

    // The four-colour item switches the faces' look, those already on show included.
    void fourColourItemSwitchesTheDeck() {
        Tmainform w;
        auto* item = w.findChild<QAction*>(QStringLiteral("FourColour1"));
        QVERIFY(item);
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
        SymbolLabel shown;
        shown.setPixmap(cardFace(QStringLiteral("card14")));
        const qint64 twoColours = shown.pixmap().cacheKey();
        item->trigger();
        QVERIFY(fourColourDeck());
        QVERIFY(item->isChecked());
        QCOMPARE(shown.pixmap().cacheKey(), cardFace(QStringLiteral("card14")).cacheKey());
        QVERIFY(shown.pixmap().cacheKey() != twoColours);
        item->trigger();
        QVERIFY(!fourColourDeck());
        QCOMPARE(shown.pixmap().cacheKey(), twoColours);
    }

    // The choices are written to the preferences and are there at the next start.
    void choicesAreRemembered_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("fourColours");
        QTest::newRow("125 %, four colours") << 125 << true;
        QTest::newRow("200 %, two colours") << 200 << false;
        QTest::newRow("back to 100 %") << 100 << false;
    }
    void choicesAreRemembered() {
        QFETCH(int, percent);
        QFETCH(bool, fourColours);
        startAgain();
        QVERIFY(setSizeChoice(percent));
        setFourColourDeck(fourColours);
        QVERIFY(QFile::exists(suiteSettingsPath()));
        QVERIFY(suiteSettingsPath().startsWith(config_.path()));
        startAgain();
        QCOMPARE(sizeChoice(), percent);
        QCOMPARE(fourColourDeck(), fourColours);
        QCOMPARE(LayoutScale::playerZoom(), percent / 100.0);
        QVERIFY(notices_.empty());
    }

    // A hand-edited or damaged value is no choice: the defaults stand.
    void oddValuesGiveTheDefaults_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a size not offered") << QByteArray("sizePercent=175\nfourColourDeck=1\n");
        QTest::newRow("words") << QByteArray("sizePercent=big\nfourColourDeck=yes\n");
        QTest::newRow("negative") << QByteArray("sizePercent=-150\n");
        QTest::newRow("huge") << QByteArray("sizePercent=99999999999999999999\n");
        QTest::newRow("a list") << QByteArray("sizePercent=150, 200\n");
        QTest::newRow("binary") << QByteArray("\x01\xff\xfe[\x00=\n", 7);
    }
    void oddValuesGiveTheDefaults() {
        QFETCH(QByteArray, text);
        resetSuiteSettingsForTest();
        QFile file(suiteSettingsPath());
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[display]\n" + text);
        file.close();
        startAgain();
        QCOMPARE(sizeChoice(), 100);
        QVERIFY(!fourColourDeck());
    }

    // A preferences file that cannot be written is reported when a choice is made, and the
    // choice still holds for the session.
    void failedSaveIsReported() {
        resetSuiteSettingsForTest();
        const QString path = suiteSettingsPath();
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path)); // a folder where the file should be
        startAgain();
        QVERIFY(setSizeChoice(150));
        QCOMPARE(sizeChoice(), 150);
        QCOMPARE(notices_.size(), size_t(1));
        QVERIFY2(QString::fromStdString(notices_.front()).contains(QDir::toNativeSeparators(path)),
                 notices_.front().c_str());
        QVERIFY(QDir().rmdir(path));
        resetSuiteSettingsForTest();
    }
};

QTEST_MAIN(TestScales)
#include "tst_scales.moc"
