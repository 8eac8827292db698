// Every window at the layout scales a player meets (1.0 to 2.0): the longest values its money
// labels and tables can hold (ten-digit balances, the extreme counters) are shown whole, and no
// table is wider than its frame.
#include "blackjack/blackjacktable.h"
#include "core/ledger.h"
#include "core/showinfo.h"
#include "keno/kenowindow.h"
#include "platform/aligngrid.h"
#include "platform/layoutscale.h"
#include "platform/moneylabel.h"
#include "scratch/scratchwindow.h"
#include "shell/mainwindow.h"
#include "shell/statsdialog.h"
#include "slots/slotmachine.h"
#include "videopoker/deuceswild.h"
#include "videopoker/jacksorbetter.h"
#include "videopoker/jokerswild.h"

#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using namespace velmora;

namespace {

// Below this the digits stop being readable, however whole they are.
constexpr int SmallestReadable = 9;

// Padding AlignGrid keeps between a cell's text and its edges.
constexpr int CellPadding = 3;

using Maker = std::function<QWidget*()>;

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

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        setProgramDirOverride(dir_.path().toStdString());
        setInfoSink([](const std::string&) {});
        InitLedger();
    }
    void cleanupTestCase() { LayoutScale::setFactorOverride(0); }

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
        const std::map<QString, Maker> makers = {
            {"main", [] { return new Tmainform; }},
            {"keno", [] { return new Tkenoform; }},
            {"blackjack", [] { return new Tbjackform; }},
            {"jacks", [] { return new Tstudform; }},
            {"jokers", [] { return new Tjokersform; }},
            {"deuces", [] { return new Tdeucesform; }},
            {"slots", [] { return new Tslotform; }},
            {"scratch", [] { return new Tscratchform; }},
            {"stats", [] { return new Tstatsform; }},
        };
        // The extremes a ledger can hold, for the windows that show them when they open.
        ledger().credits = INT32_MAX;
        for (GameStats& s : ledger().gameStats)
            s = {INT32_MAX, INT32_MIN, INT32_MAX};

        LayoutScale::setFactorOverride(factor);
        std::unique_ptr<QWidget> w(makers.at(window)());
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
};

QTEST_MAIN(TestScales)
#include "tst_scales.moc"
