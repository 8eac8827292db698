// The menu's dialogs: the credits value choice, the statistics snapshot and the about box.
#include "common/language.h"
#include "common/windowtest.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/label3d.h"
#include "shell/aboutdialog.h"
#include "shell/creditsdialog.h"
#include "shell/statsdialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace velmora;

namespace {

// Pairs each message with a ledger reading taken in the same call, which lets brollOk prove the
// order of two effects that leave no other trace once the click has returned.
struct Notice {
    std::string text;
    std::int32_t bankrollThen; // the bankroll at the moment the notice was shown
};

} // namespace

// The shared dialogs and the ledger outlive the single tests, so a test sets the bankroll or
// counters first and shows the dialog afterwards. Qt Test runs init and cleanup around each data
// row as well as around each plain test.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void brollLayout();
    void brollSelectsBankroll_data();
    void brollSelectsBankroll();
    void brollOk_data();
    void brollOk();
    void brollCancel_data();
    void brollCancel();

    void statsLayout();
    void statsShowsCounters_data();
    void statsShowsCounters();
    void statsIsSnapshot();
    void statsOkHides();

    void aboutLayout();

    void translatedWordsFit_data();
    void translatedWordsFit();

private:
    // Lives as long as the test object, so the directory given to the program in initTestCase
    // exists for the whole run and is removed at the end.
    QTemporaryDir dir_;
    // Filled by the sink set in initTestCase and emptied by init, so its size counts the messages
    // of the current row alone.
    std::vector<Notice> notices_;
};

// The directory override is set before the first InitLedger call and before the dialogs are made;
// aboutLayout later expects the player file's path to lie in it.
void TestDialogs::initTestCase() {
    QVERIFY(dir_.isValid());
    setProgramDirOverride(dir_.path().toStdString());
    // The bankroll is read when the message arrives, not when the sink is set. The lambda holds
    // this, so it may only be called while the test object lives.
    setInfoSink([this](const std::string& text) { notices_.push_back({text, ledger().bankroll}); });
    InitLedger();
    // Made once and reused, so a checked radio button or filled grid carries over from one test to
    // the next. translatedWordsFit builds its own dialogs instead.
    brollform = new Tbrollform;
    statsform = new Tstatsform;
    aboutregform = new Taboutregform;
}

// brollOk counts exactly one notice and brollCancel none, which holds only if nothing is left from
// the row before.
void TestDialogs::init() {
    InitLedger();
    notices_.clear();
}

// Runs even when a failed check has left the test early. A dialog still visible would make the
// next show() no new opening, and its contents would not be taken from the ledger again.
void TestDialogs::cleanup() {
    brollform->hide();
    statsform->hide();
    aboutregform->hide();
}

void TestDialogs::brollLayout() {
    QCOMPARE(brollform->windowTitle(), QStringLiteral("Velmora Casino - Select credits value"));
    QStringList items;
    for (int i = 0; i < Tbrollform::ItemCount; ++i)
        items << brollform->item(i)->text();
    // The order fixes the indexes the other tests click by: 1 is 50, 3 is 200, 5 is 750, 7 is 5000
    // and 8 is 10000.
    QCOMPARE(items, QStringList({"25", "50", "100", "200", "500", "750", "1000", "5000", "10000"}));
    QCOMPARE(brollform->rgroup->title(), QString());
    const QFont f = brollform->item(0)->font();
    QCOMPARE(f.bold() && f.italic(), true);
    QCOMPARE(brollform->item(0)->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QCOMPARE(brollform->palette().color(QPalette::Window), QColor(0, 128, 128));
    QCOMPARE(brollform->BitBtn1->text(), QStringLiteral("OK"));
    QCOMPARE(brollform->BitBtn2->text(), QStringLiteral("Cancel"));
    // The style's icons come with the first showing, not with the dialog made at start.
    QCOMPARE(brollform->BitBtn1->icon().isNull(), true);
    brollform->show();
    QCOMPARE(brollform->BitBtn1->icon().isNull(), false);
    QCOMPARE(brollform->BitBtn2->icon().isNull(), false);
    brollform->hide();
    // The masked flags are turned into a bool because QCOMPARE wants both sides of the same type.
    QCOMPARE(bool(brollform->windowFlags() & Qt::WindowMaximizeButtonHint), false);
    // An offered value, so the picture shows its own button chosen (index 6) and not the fallback
    // at index 0.
    ledger().bankroll = 1000;
    brollform->show();
    QVERIFY(QTest::qWaitForWindowExposed(brollform));
    test::saveShot(brollform, "shell-credits");
}

void TestDialogs::brollSelectsBankroll_data() {
    QTest::addColumn<int>("bankroll");
    QTest::addColumn<int>("index");
    for (int i = 0; i < Tbrollform::ItemCount; ++i)
        QTest::addRow("%d", Tbrollform::Values[i]) << int(Tbrollform::Values[i]) << i;
    // A value that is not offered selects the first button, not the nearest one: 9999 gives index
    // 0, though 10000 at index 8 is only one away.
    QTest::newRow("300 is not offered") << 300 << 0;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("negative") << -50 << 0;
    QTest::newRow("just below 10000") << 9999 << 0;
}

void TestDialogs::brollSelectsBankroll() {
    QFETCH(int, bankroll);
    QFETCH(int, index);
    brollform->item(5)->setChecked(true); // what the last use left
    ledger().bankroll = bankroll;
    // Showing is the only step between setting the bankroll and reading the index, so the
    // selection must be made there. The rows that expect 0 cannot pass on the 750 checked above.
    brollform->show();
    QCOMPARE(brollform->itemIndex(), index);
    QCOMPARE(brollform->item(index)->isChecked(), true);
}

void TestDialogs::brollOk_data() {
    QTest::addColumn<int>("bankroll");
    QTest::addColumn<int>("choose"); // -1: leave the selection as shown
    QTest::addColumn<int>("expected");
    QTest::newRow("100 unchanged") << 100 << -1 << 100;
    // Nothing is clicked here but OK: showing falls back to index 0, and OK then writes that
    // button's 25 over the 300.
    QTest::newRow("300 from the file becomes 25") << 300 << -1 << 25;
    QTest::newRow("choose 5000") << 100 << 7 << 5000;
    QTest::newRow("choose 10000") << 25 << 8 << 10000;
    QTest::newRow("choose 50") << 10000 << 1 << 50;
}

void TestDialogs::brollOk() {
    QFETCH(int, bankroll);
    QFETCH(int, choose);
    QFETCH(int, expected);
    ledger().bankroll = bankroll;
    // A marker value: OK changes the bankroll alone, and the credits in play stay as they are
    // until a new game.
    ledger().credits = 42;
    brollform->show();
    // With -1 no button is clicked, so OK takes the selection that show() made from the bankroll.
    if (choose >= 0)
        QTest::mouseClick(brollform->item(choose), Qt::LeftButton);
    QTest::mouseClick(brollform->BitBtn1, Qt::LeftButton);

    // Comes before the checks on notices_[0], since a failed QCOMPARE returns at once and so keeps
    // an empty list from being indexed.
    QCOMPARE(notices_.size(), std::size_t(1));
    QCOMPARE(notices_[0].text,
             std::string("You will need to start a new game to be awarded the credits you have "
                         "selected."));
    QCOMPARE(notices_[0].bankrollThen, bankroll); // the notice comes before the change
    QCOMPARE(ledger().bankroll, expected);
    QCOMPARE(ledger().credits, 42);
    QCOMPARE(brollform->isVisible(), false);
    QCOMPARE(brollform->result(), int(QDialog::Accepted));
}

void TestDialogs::brollCancel_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

// Both ways out must drop the choice: the bankroll stays at 200 with 10000 selected, and no notice
// is given.
void TestDialogs::brollCancel() {
    QFETCH(bool, closeBox);
    ledger().bankroll = 200;
    brollform->show();
    QTest::mouseClick(brollform->item(8), Qt::LeftButton); // "10000"
    QCOMPARE(brollform->itemIndex(), 8);
    // The Qt Test macros each expand to one statement, so this if and else work without braces.
    if (closeBox)
        QVERIFY(brollform->close());
    else
        QTest::mouseClick(brollform->BitBtn2, Qt::LeftButton);
    QCOMPARE(brollform->isVisible(), false);
    QCOMPARE(ledger().bankroll, 200);
    QCOMPARE(notices_.size(), std::size_t(0));

    brollform->show(); // the next opening starts again from the bankroll
    // Index 3 is the 200 still in the ledger; an 8 here would mean the abandoned choice had
    // survived.
    QCOMPARE(brollform->itemIndex(), 3);
}

void TestDialogs::statsLayout() {
    AlignGrid* sg = statsform->sg;
    QCOMPARE(statsform->windowTitle(), QStringLiteral("Velmora Casino - Stats"));
    QCOMPARE(sg->columnCount(), 4);
    QCOMPARE(sg->rowCount(), 8);
    QCOMPARE(sg->isEnabled(), false);
    QCOMPARE(sg->parentWidget(), statsform->ProPanel1);
    QCOMPARE(statsform->ProPanel1->color(), QColor(0, 0, 128));
    // The division comes first: a grid 402 wide gives 402 / 4 = 100, so columns of 99.
    // translatedWordsFit counts the pixel taken off here back in for each column.
    for (int c = 0; c < 4; ++c)
        QCOMPARE(sg->columnWidth(c), sg->width() / 4 - 1);
    for (int r = 0; r < 8; ++r)
        QCOMPARE(sg->rowHeight(r), sg->height() / 8 - 1);
    QCOMPARE(sg->cellBackground(2, 3), QColor(Qt::black));
    // Cells are addressed as column, then row. The samples take red from the first column and the
    // heading row, and white from the cells inside.
    QCOMPARE(sg->cellFontColor(0, 0), QColor(Qt::red));
    QCOMPARE(sg->cellFontColor(0, 5), QColor(Qt::red));
    QCOMPARE(sg->cellFontColor(3, 0), QColor(Qt::red));
    QCOMPARE(sg->cellFontColor(1, 1), QColor(Qt::white));
    QCOMPARE(sg->cellFontColor(3, 7), QColor(Qt::white));
    QCOMPARE(sg->font().bold(), true);
    QStringList heads;
    for (int c = 0; c < 4; ++c)
        heads << sg->cell(c, 0);
    QCOMPARE(heads, QStringList({"Game", "# played", "$ bet", "$ won"}));
    statsform->show();
    QCOMPARE(statsform->BitBtn1->icon().isNull(), false);
    statsform->hide();
    // statsIsSnapshot relies on this: play can go on and change the counters while the dialog is
    // open.
    QCOMPARE(statsform->isModal(), false);
}

void TestDialogs::statsShowsCounters_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    const char* const names[] = {"Keno",        "BlackJack", "Jacks or Better", "Jokers Wild",
                                 "Deuces Wild", "Slots",     "Scratch Card"};
    // Row 0 holds the headings, so game i stands in row i + 1: Keno, index 0, is in row 1. The
    // names must follow the order of gameStats and number at least GameCount.
    for (int i = 0; i < GameCount; ++i)
        QTest::newRow(names[i]) << i + 1 << QString::fromLatin1(names[i]);
}

// GameStats takes played, won, bet, while the grid shows played, bet, won. Index 1 is stored as
// {2, -200, 20} and must read 2, 20, -200 across row 2.
void TestDialogs::statsShowsCounters() {
    QFETCH(int, row);
    QFETCH(QString, name);
    // Each game its own figures, a loss among them, so rows and columns cannot be mixed up.
    for (int i = 0; i < GameCount; ++i)
        ledger().gameStats[i] = GameStats{i + 1, (i % 2 ? -1 : 1) * (i + 1) * 100, (i + 1) * 10};
    statsform->show();
    QVERIFY(QTest::qWaitForWindowExposed(statsform));
    const int i = row - 1;
    QCOMPARE(statsform->sg->cell(0, row), name);
    QCOMPARE(statsform->sg->cell(1, row), QString::number(i + 1));
    QCOMPARE(statsform->sg->cell(2, row), QString::number((i + 1) * 10));
    QCOMPARE(statsform->sg->cell(3, row),
             (i % 2 ? QStringLiteral("-") : QString()) + QString::number((i + 1) * 100));
    // The counters are the same for each data row, so one picture is enough.
    if (row == 1)
        test::saveShot(statsform, "shell-stats");
}

void TestDialogs::statsIsSnapshot() {
    // Slots is shown in row 6. The three figures differ from each other and from the later ones,
    // so a cell tells which set it came from.
    ledger().stats(GameId::Slots) = GameStats{1, -3, 5};
    statsform->show();
    QCOMPARE(statsform->sg->cell(3, 6), QStringLiteral("-3"));

    // A round of Slots while the dialog stays open: the figures stay as they were.
    ledger().stats(GameId::Slots) = GameStats{2, 17, 10};
    QApplication::processEvents();
    // The dialog is already visible, so this show() is no new opening and must leave the cells
    // alone, as must raise().
    statsform->show();
    statsform->raise();
    QCOMPARE(statsform->sg->cell(1, 6), QStringLiteral("1"));
    QCOMPARE(statsform->sg->cell(2, 6), QStringLiteral("5"));
    QCOMPARE(statsform->sg->cell(3, 6), QStringLiteral("-3"));

    // Hiding first makes the next show() a real opening, which reads the counters again.
    statsform->hide();
    statsform->show();
    QCOMPARE(statsform->sg->cell(1, 6), QStringLiteral("2"));
    QCOMPARE(statsform->sg->cell(2, 6), QStringLiteral("10"));
    QCOMPARE(statsform->sg->cell(3, 6), QStringLiteral("17"));

    // After a new game, opened anew: every value cell reads 0.
    statsform->hide();
    newGame();
    statsform->show();
    // Starts at 1 both ways to pass over the headings and the game names, leaving 7 rows of 3
    // values.
    for (int r = 1; r < 8; ++r)
        for (int c = 1; c < 4; ++c)
            QCOMPARE(statsform->sg->cell(c, r), QStringLiteral("0"));
}

void TestDialogs::statsOkHides() {
    statsform->show();
    QTest::mouseClick(statsform->BitBtn1, Qt::LeftButton);
    QCOMPARE(statsform->isVisible(), false);
    // The same dialog must come back after OK has hidden it; only then is closing it by its window
    // tried.
    statsform->show();
    QVERIFY(statsform->close());
    QCOMPARE(statsform->isVisible(), false);
}

void TestDialogs::aboutLayout() {
    QCOMPARE(aboutregform->windowTitle(), QStringLiteral("Velmora Casino - About"));
    QCOMPARE(aboutregform->Label3D1->text(), QStringLiteral("VELMORA"));
    QCOMPARE(aboutregform->Label3D2->text(), QStringLiteral("CASINO"));
    QCOMPARE(aboutregform->ProductName->text(), QStringLiteral("Velmora Casino"));
    QCOMPARE(aboutregform->Version->text(), QStringLiteral("Version 1.0"));
    QCOMPARE(aboutregform->ProductName->color(), QColor(0, 128, 0));
    QCOMPARE(aboutregform->Panel1->color(), QColor(192, 192, 192));
    QCOMPARE(aboutregform->Label3D1->parentWidget(), aboutregform->ProgramIcon);
    // Collected inside the lambda but checked after exec(). A failing check in there would return
    // before the click on OK, and exec() would go on waiting.
    bool shownModal = false;
    QString playerFile;
    // exec() blocks in its own event loop, so the timer is started beforehand and fires once that
    // loop runs. The locals held by reference are still alive, because exec() returns only after
    // the click.
    QTimer::singleShot(0, [&] {
        shownModal = QApplication::activeModalWidget() == aboutregform;
        playerFile = aboutregform->PlayerFile->text();
        test::saveShot(aboutregform, "shell-about");
        QTest::mouseClick(aboutregform->OKButton, Qt::LeftButton);
    });
    QCOMPARE(aboutregform->exec(), int(QDialog::Accepted));
    QVERIFY(shownModal);
    QCOMPARE(aboutregform->isVisible(), false);
    // It names the file in use.
    QCOMPARE(playerFile, "Credits and stats are kept in\n" + dir_.filePath("orv.cfg"));
}

void TestDialogs::translatedWordsFit_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de") << "de"
                        << "Abbrechen";
    QTest::newRow("fr") << "fr"
                        << "Annuler";
    QTest::newRow("es") << "es"
                        << "Cancelar";
}

// The dialogs were laid out for the English words: each language's longer ones still show whole,
// the statistics' first column wide enough for its names and heading, the credits' buttons
// giving up their icons where the word leaves no room.
void TestDialogs::translatedWordsFit() {
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    // Installed before the dialogs below are built, so they get their words in this language; the
    // shared dialogs were built before it.
    test::Language shown(language);
    QVERIFY(shown.installed());
    Tbrollform broll;
    broll.show();
    // Shows that the translation has taken effect; without it the widths below might be measured
    // on the English words.
    QCOMPARE(broll.BitBtn2->text(), cancel);
    for (QPushButton* button : {broll.BitBtn1, broll.BitBtn2}) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        // The style's own contents area, which is the button's rectangle less what the style keeps
        // for its frame.
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // A shown icon uses up its width and 4 pixels more: one 16 wide leaves 20 less for the
        // word.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) + icon <=
                     room.width(),
                 qPrintable(button->text()));
    }
    // The icons are kept or dropped on both buttons together, even if only one word is too long.
    QCOMPARE(broll.BitBtn1->icon().isNull(), broll.BitBtn2->icon().isNull());

    // A name as wide as the English's widest is as well placed as the English is.
    Tstatsform stats;
    // Each grid comes with English texts of its first column; the widest of them is the limit for
    // a translated name that misses the margin.
    const std::pair<AlignGrid*, QStringList> grids[] = {
        {stats.sg, {"Game", "Jacks or Better", "Scratch Card"}},
        {stats.coachgrid, {"Coach: run / all", "Jacks or Better"}}};
    for (const auto& [grid, english] : grids) {
        const QFontMetrics metrics(grid->font());
        int widestEnglish = 0;
        for (const QString& text : english)
            widestEnglish = std::max(widestEnglish, metrics.horizontalAdvance(text));
        // One pixel is added for each column, so four columns of 99 need 400 and just fit a grid
        // 400 wide. A wider first column must therefore be paid for by the others.
        int total = 0;
        for (int c = 0; c < grid->columnCount(); ++c)
            total += grid->columnWidth(c) + 1;
        QVERIFY(total <= grid->width());
        // Headings outside the first column must fit with 6 pixels to spare, with no allowance for
        // the English width.
        for (int c = 1; c < grid->columnCount(); ++c)
            QVERIFY2(metrics.horizontalAdvance(grid->cell(c, 0)) + 6 <= grid->columnWidth(c),
                     qPrintable(grid->cell(c, 0)));
        for (int r = 0; r < grid->rowCount(); ++r) {
            const int width = metrics.horizontalAdvance(grid->cell(0, r));
            // With a column of 92 and a widest English text of 90, a name of 88 misses the margin
            // (94 is over 92) but passes as no wider than the English. One of 91 would fail both.
            QVERIFY2(width + 6 <= grid->columnWidth(0) || width <= widestEnglish,
                     qPrintable(grid->cell(0, r)));
        }
    }
    // The coach's heading is wider than a quarter in French and Spanish: the first column took
    // what it needs.
    if (language != QLatin1String("de"))
        QVERIFY(stats.coachgrid->columnWidth(0) > stats.coachgrid->width() / 4 - 1);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
