// Tests of our widgets driven by real mouse events, and of the two message boxes.
#include "core/records/showinfo.h"
#include "platform/art/pictures.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/gamedialog.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/spinbutton.h"
#include "platform/widgets/suitestyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace velmora;

namespace {

// Runs `action` on the first modal message box that opens, from the event loop of its exec().
void onNextMessageBox(std::function<void(QMessageBox*)> action) {
    // The timer lives on the heap with no parent because this function returns before the box
    // opens. It has to be armed first and the blocking call made afterwards: exec() does not
    // return until the box closes, so the polling runs inside that nested event loop.
    auto* poll = new QTimer;
    poll->setInterval(10);
    // The lambda keeps its own copy of `action`, but the callers' actions capture their locals by
    // reference. Those locals stay valid because the caller is still blocked in the call that
    // opened the box when the action runs.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Polling stops before the action runs, so one box is handled once even if the action
            // lets further events through. deleteLater() is needed because this code is running
            // inside the timer's own signal, from a lambda the timer's connection holds.
            poll->stop();
            poll->deleteLater();
            action(box);
        }
    });
    poll->start();
}

// Renders the widget off screen through grab(), so it need not be shown. The point is used
// directly as an image pixel, which matches widget coordinates when the device pixel ratio is 1.
QColor pixel(QWidget& widget, const QPoint& at) {
    return widget.grab().toImage().pixelColor(at);
}

// A game window whose round is still running: it must be finished while the window is up.
class PendingRoundDialog : public GameDialog {
public:
    int completed = 0;
    bool visibleWhenCompleted = false;

protected:
    // Called by the dialog while it is closing. It records how often that happens and whether the
    // window was still up at that moment, since by the time a test can look, the dialog is already
    // hidden.
    void completePendingRound() override {
        ++completed;
        visibleWhenCompleted = isVisible();
    }
};

} // namespace

// Qt Test runs each private slot as a test and pairs a slot `x` with `x_data`, running `x` once
// per row. A column's name and type must match the QFETCH that reads it, or the test aborts.
class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void clickable_data();
    void clickable();
    void bevelPanelUsable_data();
    void bevelPanelUsable();
    void gridColourPrecedence_data();
    void gridColourPrecedence();
    void gridFontColour();
    void gridClick_data();
    void gridClick();
    void gridSetSelectedColumnDoesNotEmit();
    void spinClick_data();
    void spinClick();
    void spinHoldArmsRepeat();
    void spinHoldRepeats();
    void confirmSinkReplaced_data();
    void confirmSinkReplaced();
    void confirmBox_data();
    void confirmBox();
    void infoBox();
    void gameDialogCloses_data();
    void gameDialogCloses();
    void suiteStyleIconsAsTheDesktopsStyle_data();
    void suiteStyleIconsAsTheDesktopsStyle();
    void pictureLabelDraws_data();
    void pictureLabelDraws();
};

// BevelPanel and Label3D report a left click released over them while they are enabled.
void TestWidgets::clickable_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    // The widget is resized to 100 by 24, so (30, 12) lies on it and (140, 12) lies 40 pixels past
    // its right edge, at the same height.
    const QPoint inside(30, 12);
    const QPoint outside(140, 12);
    for (const QString& kind : {QStringLiteral("BevelPanel"), QStringLiteral("Label3D")}) {
        // Row names are built as byte arrays because newRow() takes a plain C string. Two kinds
        // with three rows each give six runs.
        const QByteArray k = kind.toLatin1();
        QTest::newRow(k + " click") << kind << true << inside << 1;
        QTest::newRow(k + " disabled") << kind << false << inside << 0;
        QTest::newRow(k + " released outside") << kind << true << outside << 0;
    }
}

void TestWidgets::clickable() {
    QFETCH(QString, kind);
    QFETCH(bool, enabled);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    // Owned through the common base so both kinds share the steps below. Each branch keeps its
    // concrete pointer just long enough to call what QWidget lacks, such as setCaption() or
    // setUsable().
    std::unique_ptr<QWidget> widget;
    if (kind == QLatin1String("BevelPanel")) {
        auto* panel = new BevelPanel(nullptr, QStringLiteral("dealbutton"));
        panel->setCaption(QStringLiteral("DEAL"));
        panel->setUsable(enabled);
        widget.reset(panel);
    } else {
        auto* label = new Label3D(nullptr, QStringLiteral("betsel1"));
        label->setText(QStringLiteral("BET 1"));
        label->setEnabled(enabled);
        widget.reset(label);
    }
    widget->resize(100, 24);
    // The signal is named as a string because the static type here is QWidget, which has no
    // clicked(). It is looked up at run time in the real class, so renaming the signal would not
    // fail at compile time.
    QSignalSpy spy(widget.get(), SIGNAL(clicked()));

    // The press lands inside in every row and only the release point varies, so the outside row
    // tests a drag off the widget. QTest sends the release to the widget it is given, wherever the
    // point lies.
    QTest::mousePress(widget.get(), Qt::LeftButton, {}, QPoint(30, 12));
    QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, releaseAt);
    QCOMPARE(spy.count(), clicks);
}

void TestWidgets::bevelPanelUsable_data() {
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("usable") << true << QColor(Qt::yellow);
    QTest::newRow("not usable") << false << QColor(Qt::white);
}

void TestWidgets::bevelPanelUsable() {
    QFETCH(bool, usable);
    QFETCH(QColor, colour);
    BevelPanel panel;
    panel.resize(80, 30);
    panel.setUsable(usable);
    // One call to setUsable() has to move three things together: the panel's own flag, Qt's
    // enabled state and the colour, yellow when usable and white when not.
    QCOMPARE(panel.usable(), usable);
    QCOMPARE(panel.isEnabled(), usable);
    QCOMPARE(panel.color(), colour);
    // The disabled look keeps the panel's colour: the white button is painted white.
    QCOMPARE(pixel(panel, QPoint(40, 15)), colour);
}

// A cell is painted in its own colour, else its column's, else its row's, else the base.
void TestWidgets::gridColourPrecedence_data() {
    // The four flags say which setters the test calls. `columnCleared` has meaning only together
    // with `columnColour`, as it undoes that colour again.
    QTest::addColumn<bool>("cellColour");
    QTest::addColumn<bool>("columnColour");
    QTest::addColumn<bool>("columnCleared");
    QTest::addColumn<bool>("rowColour");
    QTest::addColumn<QColor>("expected");

    // Four different colours, one per layer, so a failure shows which layer won. They must match
    // the colours the test sets below, which are written out there again.
    const QColor cell(Qt::red), column(Qt::yellow), row(Qt::cyan), base(Qt::white);
    QTest::newRow("nothing set: base") << false << false << false << false << base;
    QTest::newRow("row") << false << false << false << true << row;
    QTest::newRow("column") << false << true << false << false << column;
    QTest::newRow("column over row") << false << true << false << true << column;
    QTest::newRow("cleared column shows row") << false << true << true << true << row;
    QTest::newRow("cleared column shows base") << false << true << true << false << base;
    QTest::newRow("cell over column and row") << true << true << false << true << cell;
}

void TestWidgets::gridColourPrecedence() {
    QFETCH(bool, cellColour);
    QFETCH(bool, columnColour);
    QFETCH(bool, columnCleared);
    QFETCH(bool, rowColour);
    QFETCH(QColor, expected);

    AlignGrid grid(6, 9);
    grid.resize(6 * 65, 9 * 25);
    grid.setCell(2, 3, QStringLiteral("800"));
    // The layers are set from the strongest to the weakest, so the row colour comes last. A grid
    // that simply let the latest call win would show cyan where the column's yellow is expected.
    if (cellColour)
        grid.setCellColor(2, 3, Qt::red);
    if (columnColour)
        grid.setColumnColor(2, Qt::yellow);
    // Clearing has to follow setting. Afterwards the column must count as having no colour at all,
    // letting the row's cyan or the base white through.
    if (columnCleared)
        grid.clearColumnColor(2);
    if (rowColour)
        grid.setRowColor(3, Qt::cyan);

    // The lookup is checked first and the painted pixel after it, so a failure tells a wrong
    // choice of colour from wrong painting.
    QCOMPARE(grid.cellBackground(2, 3), expected);
    // Painted too: the cell's corner, away from its text.
    QCOMPARE(pixel(grid, grid.cellRect(2, 3).topLeft() + QPoint(1, 1)), expected);
    // A neighbour in neither the column nor the row keeps the base colour.
    QCOMPARE(grid.cellBackground(1, 2), QColor(Qt::white));
}

void TestWidgets::gridFontColour() {
    AlignGrid grid(4, 6);
    grid.setFontColor(Qt::red);
    // A cell's font colour must reach that cell alone. The checks below take one neighbour in the
    // same row, (0, 2), and one in the same column, (1, 3), and both keep the grid's red.
    grid.setCellFontColor(1, 2, Qt::black);
    QCOMPARE(grid.cellFontColor(1, 2), QColor(Qt::black));
    QCOMPARE(grid.cellFontColor(0, 2), QColor(Qt::red));
    QCOMPARE(grid.cellFontColor(1, 3), QColor(Qt::red));
}

void TestWidgets::gridClick_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("selectedColumn");
    QTest::addColumn<int>("selectedRow");

    // The grid starts with the selection at (1, 0).
    QTest::newRow("pay of bet 4") << true << 4 << 2 << 1 << 4 << 2;
    // Column 0 is clickable like any other: the grid itself does not treat the names column apart.
    QTest::newRow("line name column") << true << 0 << 8 << 1 << 0 << 8;
    QTest::newRow("last cell") << true << 5 << 8 << 1 << 5 << 8;
    QTest::newRow("disabled grid") << false << 4 << 2 << 0 << 1 << 0;
    // Columns run from 0 to 5, so 6 names no cell. The test reads it as a request to click to the
    // right of them, and the selection must stay at (1, 0).
    QTest::newRow("right of the cells") << true << 6 << 2 << 0 << 1 << 0;
}

void TestWidgets::gridClick() {
    QFETCH(bool, enabled);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, clicks);
    QFETCH(int, selectedColumn);
    QFETCH(int, selectedRow);

    AlignGrid grid(6, 9, nullptr, QStringLiteral("StringAlignGrid1"));
    // The cells take 110 + 5 * 40 = 310 pixels of width, not counting any lines between them, and
    // the widget is 400 wide. That leaves empty space on the right for the row that clicks beside
    // the cells.
    grid.setColumnWidth(0, 110);
    for (int c = 1; c < 6; ++c)
        grid.setColumnWidth(c, 40);
    for (int r = 0; r < 9; ++r)
        grid.setRowHeight(r, 18);
    grid.resize(400, 9 * 19);
    grid.setSelectedColumn(1);
    grid.setEnabled(enabled);

    // The handler reads the selection when the click arrives, so it must already be moved.
    int columnSeen = -1;
    // The handler runs inside the mouse click below, so it captures the selection at the moment of
    // the signal. The starting value -1 is no column, which would show a handler that was not
    // called.
    QObject::connect(&grid, &AlignGrid::clicked, &grid,
                     [&] { columnSeen = grid.selectedColumn(); });
    QSignalSpy spy(&grid, &AlignGrid::clicked);

    // Past the last column the point is 20 pixels right of it, at a fixed height of 30. With rows
    // 18 high that height is still level with the cells, so the miss comes from the column alone.
    const QPoint at = column < 6 ? grid.cellRect(column, row).center()
                                 : QPoint(grid.cellRect(5, row).right() + 20, 30);
    // Checks the hit test by itself before the click relies on it. A point on no cell is reported
    // as (-1, -1).
    QCOMPARE(grid.cellAt(at), column < 6 ? QPoint(column, row) : QPoint(-1, -1));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, at);

    QCOMPARE(spy.count(), clicks);
    QCOMPARE(grid.selectedColumn(), selectedColumn);
    QCOMPARE(grid.selectedRow(), selectedRow);
    // Without a click the handler has not run and `columnSeen` is still -1, so there is nothing to
    // compare.
    if (clicks > 0)
        QCOMPARE(columnSeen, selectedColumn);
}

void TestWidgets::gridSetSelectedColumnDoesNotEmit() {
    AlignGrid grid(6, 9);
    QSignalSpy spy(&grid, &AlignGrid::clicked);
    // One spy covers both calls below. Moving the selection from code must stay silent, so that
    // clicked() means the player's mouse and nothing else.
    grid.setSelectedColumn(4);
    QCOMPARE(grid.selectedColumn(), 4);
    grid.setSelectedColumn(9); // no such column: ignored
    QCOMPARE(grid.selectedColumn(), 4);
    QCOMPARE(spy.count(), 0);
}

void TestWidgets::spinClick_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("upperHalf");
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("downs");
    QTest::newRow("up") << true << true << 1 << 0;
    QTest::newRow("down") << true << false << 0 << 1;
    QTest::newRow("disabled up") << false << true << 0 << 0;
    QTest::newRow("disabled down") << false << false << 0 << 0;
}

void TestWidgets::spinClick() {
    QFETCH(bool, enabled);
    QFETCH(bool, upperHalf);
    QFETCH(int, ups);
    QFETCH(int, downs);

    SpinButton spin(nullptr, QStringLiteral("SpinButton1"));
    spin.resize(20, 40);
    spin.setEnabled(enabled);
    QSignalSpy upSpy(&spin, &SpinButton::upClicked);
    QSignalSpy downSpy(&spin, &SpinButton::downClicked);

    // The points come from the button's own rectangles, so the test follows any change in how the
    // two halves are laid out.
    const QPoint at = upperHalf ? spin.upRect().center() : spin.downRect().center();
    QTest::mousePress(&spin, Qt::LeftButton, {}, at);
    // The click comes with the press, not with the release.
    QCOMPARE(upSpy.count(), ups);
    QCOMPARE(downSpy.count(), downs);
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, at);
    // The same counts as after the press: the release adds no click of its own.
    QCOMPARE(upSpy.count(), ups);
    QCOMPARE(downSpy.count(), downs);
}

// Holding a half arms the repeat at 400 ms, the first repeat switches it to 100 ms, and the
// release disarms it.
void TestWidgets::spinHoldArmsRepeat() {
    SpinButton spin;
    spin.resize(20, 40);
    // The timer is internal to the button and is found by its object name. Renaming it there makes
    // the check below fail.
    auto* timer = spin.findChild<QTimer*>(QStringLiteral("repeatTimer"));
    QVERIFY(timer);
    QSignalSpy downSpy(&spin, &SpinButton::downClicked);

    QTest::mousePress(&spin, Qt::LeftButton, {}, spin.downRect().center());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), SpinButton::FirstRepeatMs);
    // The first count comes from the press, the second from the first repeat, and the interval
    // changes with that repeat. Reading it earlier would still give the first delay. The 5000 ms
    // is a limit, not a delay: the wait ends once the count is reached.
    QVERIFY(QTest::qWaitFor([&] { return downSpy.count() >= 2; }, 5000));
    QCOMPARE(timer->interval(), SpinButton::RepeatMs);
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, spin.downRect().center());
    QVERIFY(!timer->isActive());

    spin.setEnabled(true);
    // The second hold gets no release. Disabling the button has to disarm the timer by itself, or
    // it would go on repeating while disabled.
    QTest::mousePress(&spin, Qt::LeftButton, {}, spin.upRect().center());
    spin.setEnabled(false); // e.g. the round starts: the hold ends at once
    QVERIFY(!timer->isActive());
}

// Real time, with bounds a slow machine cannot miss: a hold repeats, never faster than the
// repeat rate allows, and nothing repeats after the release.
void TestWidgets::spinHoldRepeats() {
    SpinButton spin;
    spin.resize(20, 40);
    QSignalSpy upSpy(&spin, &SpinButton::upClicked);

    QElapsedTimer held;
    // The clock starts before the press and is read after the release, so it can only overstate
    // the hold. That keeps the limit computed from it from being too strict.
    held.start();
    QTest::mousePress(&spin, Qt::LeftButton, {}, spin.upRect().center());
    // Held until the second repeat, however long a busy machine takes to get there.
    QVERIFY(QTest::qWaitFor([&] { return upSpy.count() >= 3; }, 10000));
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, spin.upRect().center());
    const qint64 ms = held.elapsed();

    const int clicks = upSpy.count();
    // The most clicks the hold allows: one for the press, one for the first repeat and one for
    // each further full repeat period. With delays of 400 and 100 ms, a hold of 520 ms gives 1 +
    // 120 / 100 + 1 = 3, the clicks at 0, 400 and 500 ms.
    const qint64 most = 1 + (ms - SpinButton::FirstRepeatMs) / SpinButton::RepeatMs + 1;
    QVERIFY2(clicks <= most, qPrintable(QStringLiteral("%1 clicks in %2 ms").arg(clicks).arg(ms)));

    // Long enough for three more repeats at 100 ms, so a timer left running after the release
    // would raise the count.
    QTest::qWait(300);
    QCOMPARE(upSpy.count(), clicks);

    // A quick click does not repeat.
    upSpy.clear();
    QTest::mouseClick(&spin, Qt::LeftButton, {}, spin.upRect().center());
    // Longer than the first delay of 400 ms, so a repeat still armed by the quick click would have
    // fired by now.
    QTest::qWait(500);
    QCOMPARE(upSpy.count(), 1);
}

void TestWidgets::confirmSinkReplaced_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestWidgets::confirmSinkReplaced() {
    QFETCH(bool, answer);
    QString title, text;
    // setConfirmSink() hands back the sink it replaces, which is kept to be put back. The new sink
    // refers to this function's locals, so it must be taken out before they go.
    ConfirmSink previous = setConfirmSink([&](const QString& t, const QString& x) {
        title = t;
        text = x;
        return answer;
    });
    QCOMPARE(confirmYesNo(QStringLiteral("Confirm"), QStringLiteral("Continue?")), answer);
    QCOMPARE(title, QStringLiteral("Confirm"));
    QCOMPARE(text, QStringLiteral("Continue?"));
    // Restoring returns the test's own sink, which must hold a function. An empty one stands for
    // the real box.
    ConfirmSink ours = setConfirmSink(previous);
    QVERIFY(bool(ours));
    QVERIFY(!previous); // the real box was in place before
}

// The real confirmation box: question icon, "&Yes" and "&No", true only for Yes.
void TestWidgets::confirmBox_data() {
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << QStringLiteral("&Yes") << true;
    QTest::newRow("no") << QStringLiteral("&No") << false;
}

void TestWidgets::confirmBox() {
    QFETCH(QString, press);
    QFETCH(bool, answer);
    QStringList captions;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    // Armed before confirmYesNo() is called, because that call blocks until a button is pressed.
    onNextMessageBox([&](QMessageBox* box) {
        title = box->windowTitle();
        icon = box->icon();
        // The loop goes on after the click, so both captions are collected whichever button is
        // pressed. This works because the box closes only when control returns to its event loop,
        // after the action has finished.
        for (QAbstractButton* b : box->buttons()) {
            captions << b->text();
            if (b->text() == press)
                QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    const bool result = confirmYesNo(QStringLiteral("Confirm"), QStringLiteral("Continue?"));
    QCOMPARE(result, answer);
    QCOMPARE(title, QStringLiteral("Confirm"));
    QCOMPARE(icon, QMessageBox::Question);
    // Button order differs between desktops, so the captions are sorted before they are compared.
    captions.sort();
    QCOMPARE(captions, QStringList({QStringLiteral("&No"), QStringLiteral("&Yes")}));
}

void TestWidgets::infoBox() {
    // Makes ShowInfo() open a real message box, which the action below reads and then closes.
    installInfoBox();
    QString title, text;
    QStringList captions;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPoint centre;
    onNextMessageBox([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Read while the box is still on screen, and from the frame geometry, so the title bar
        // counts towards the centre.
        centre = box->frameGeometry().center();
        for (QAbstractButton* b : box->buttons())
            captions << b->text();
        QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
    });
    ShowInfo("You do not have enough credits to bet that much.");
    // Takes the box out again before the comparisons, since a failing one returns at once and
    // would leave it in place for later tests.
    setInfoSink({});

    QCOMPARE(title, QStringLiteral("Information"));
    QCOMPARE(text, QStringLiteral("You do not have enough credits to bet that much."));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(captions, QStringList{QStringLiteral("OK")});
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Halving odd sizes can move a centre by a pixel in each direction, so a total distance of 2
    // is accepted.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centre %1,%2 screen centre %3,%4")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
}

void TestWidgets::gameDialogCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("EXIT handler") << QStringLiteral("accept");
}

void TestWidgets::gameDialogCloses() {
    QFETCH(QString, how);
    PendingRoundDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    // The position and the frame are settled only once the window system has shown the window, so
    // the centre is not measured before that.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint screenCentre = dialog.screen()->availableGeometry().center();
    QVERIFY2((dialog.frameGeometry().center() - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2 %3x%4 vs %5,%6")
                            .arg(dialog.frameGeometry().x())
                            .arg(dialog.frameGeometry().y())
                            .arg(dialog.frameGeometry().width())
                            .arg(dialog.frameGeometry().height())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));

    // Three ways out that reach the dialog through different Qt calls: the key, the window's
    // close, and an accept from code.
    if (how == QLatin1String("Escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (how == QLatin1String("close"))
        dialog.close();
    else
        dialog.accept();
    // Exactly one completion per way out. QDialog's close event itself goes on to reject(), so a
    // dialog that finished the round in both places would count 2 here.
    QCOMPARE(dialog.completed, 1);
    QVERIFY(dialog.visibleWhenCompleted);
    QVERIFY(!dialog.isVisible());
}

// A picture label fetches its picture on first show and stretches it over its inside: straight
// at about its own size, reduced once, smoothly, when it is much larger; an unknown picture
// leaves the plain colour.
void TestWidgets::pictureLabelDraws_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("framed");
    // `kept` is the size of the image the label holds, not the size drawn. The 160 by 160 picture
    // is held as it is and stretched while painting; the framed label of 176 by 200 loses a pixel
    // on each side and holds 174 by 198.
    QTest::addColumn<QSize>("kept");
    QTest::newRow("own size") << "seacoast" << QSize(640, 480) << false << QSize(640, 480);
    QTest::newRow("a little smaller") << "seascape" << QSize(620, 418) << false << QSize(640, 480);
    QTest::newRow("the size it was made for")
        << "palmbeach" << QSize(620, 418) << false << QSize(620, 418);
    QTest::newRow("larger") << "cream" << QSize(300, 420) << false << QSize(160, 160);
    QTest::newRow("much smaller, framed")
        << "palmbeach" << QSize(176, 200) << true << QSize(174, 198);
    QTest::newRow("unknown") << "nonsense" << QSize(100, 80) << false << QSize(0, 0);
}

void TestWidgets::pictureLabelDraws() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, framed);
    QFETCH(QSize, kept);
    const QColor fallback(10, 200, 30);
    QWidget window;
    auto* label = new BackgroundLabel(&window, QStringLiteral("Image1"), name, fallback);
    if (framed)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setGeometry(QRect(QPoint(0, 0), size));
    window.resize(size);
    // Creating and sizing the label must not fetch the picture; showing the window does.
    QVERIFY(!label->pictureLoaded());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // This holds for the unknown picture too: the flag says the fetch has been made, not that it
    // found anything. The empty size below tells the two apart.
    QVERIFY(label->pictureLoaded());
    QCOMPARE(label->image().size(), kept);

    // Both images are brought to the same format, so their pixels can be compared channel by
    // channel.
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect inside = label->contentsRect();
    if (kept.isEmpty()) {
        QCOMPARE(shown.pixelColor(inside.center()), fallback);
        return;
    }
    // Compared with a smooth stretch of the whole picture, patch by patch.
    const QImage expected =
        pictureImage(name)
            .scaled(inside.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    const int patch = 8;
    // Patches start a fifth of the inside apart, and one that would not fit is left out. A width
    // of 174 gives steps of 34: x = 0, 34, 68, 102 and 136, while 170 + 8 passes the edge. Each
    // size used here gets 5 by 5 patches.
    for (int y = 0; y + patch <= inside.height(); y += inside.height() / 5)
        for (int x = 0; x + patch <= inside.width(); x += inside.width() / 5) {
            double diff = 0;
            for (int dy = 0; dy < patch; ++dy)
                for (int dx = 0; dx < patch; ++dx) {
                    // The grabbed image includes the frame and the expected one does not, so the
                    // first is read from the inner corner onwards.
                    const QRgb a = shown.pixel(inside.x() + x + dx, inside.y() + y + dy);
                    const QRgb b = expected.pixel(x + dx, y + dy);
                    diff += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                            std::abs(qBlue(a) - qBlue(b));
                }
            // The sum covers 8 * 8 pixels of 3 channels, 192 values, so the limit is a mean
            // difference of 12 out of 255 per channel. Averaging forgives small differences
            // between two ways of smoothing, but not a picture that is shifted or cropped.
            QVERIFY2(diff / (patch * patch * 3) < 12,
                     qPrintable(QStringLiteral("patch at %1,%2 differs by %3")
                                    .arg(x)
                                    .arg(y)
                                    .arg(diff / (patch * patch * 3))));
        }
    // The left edge at half height belongs to the frame, which a plain box draws in the window
    // text colour. It shows that the picture did not paint over it.
    if (framed)
        QCOMPARE(shown.pixelColor(0, size.height() / 2),
                 label->palette().color(QPalette::WindowText));
}

// The suite's style reads the extension buttons' icons late, and every icon is the one the
// desktop's style gives, pixel for pixel.
void TestWidgets::suiteStyleIconsAsTheDesktopsStyle_data() {
    // The enum travels as an int, a type the test tables already know, and is cast back in the
    // test.
    QTest::addColumn<int>("which");
    QTest::newRow("extension, read late") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("vertical extension, read late") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    QTest::newRow("any other") << int(QStyle::SP_DialogOkButton);
}

void TestWidgets::suiteStyleIconsAsTheDesktopsStyle() {
    QFETCH(int, which);
    SuiteStyle style;
    const auto icon = QStyle::StandardPixmap(which);
    const QIcon shown = style.standardIcon(icon);
    const QIcon desktops = style.baseStyle()->standardIcon(icon);
    // Without this, two empty icons would compare equal and the test would pass with nothing
    // shown.
    QVERIFY(!desktops.isNull());
    for (const int side : {16, 32})
        QCOMPARE(shown.pixmap(side).toImage(), desktops.pixmap(side).toImage());
}

// Creates the QApplication that widgets need and runs the class. The moc file has to be included
// after it because the class with Q_OBJECT is defined in a source file, not a header.
QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
