// Builds every window of the suite as the program does and pictures it: PNGs of each window after
// a played round (and of the card faces and the application icon), the control map the
// real-window tests click by, and reference renderings.
//
//   velmora-screenshots [OUTDIR]          every window as a PNG (offscreen 1024 x 768 at 96 dpi)
//   velmora-screenshots --ratio N [--size P] [OUTDIR]
//                                         the same on a screen of N device pixels per pixel
//                                         (2048 x 1536 at N = 2), the windows at P % (Options >
//                                         Size); every PNG is N times as large
//   velmora-screenshots --controls        "window name cx cy w h" for every named control
//   velmora-screenshots --render CFGDIR OUTDIR
//                                         main.png and stats.png for the ledger in CFGDIR/orv.cfg
// --controls and --render use the display they are given, so their pixels are those the
// program shows on it; --offscreen puts them on the same offscreen screen as the PNGs.
#include "platform/system/translation.h"
#include "appicon.h"
#include "blackjack/blackjackwindow.h"
#include "casinoblackjack/casinoblackjackwindow.h"
#include "casinoblackjack/casinorulesdialog.h"
#include "casinoblackjack/countdrill.h"
#include "core/odds.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "core/rules/cardtext.h"
#include "core/rules/random.h"
#include "keno/kenowindow.h"
#include "platform/art/cardfaces.h"
#include "platform/storage/coachstore.h"
#include "platform/storage/roundhistory.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/layoutscale.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/soundform.h"
#include "resourcenames.h"
#include "scratch/scratchwindow.h"
#include "shell/aboutdialog.h"
#include "shell/bankrollpage.h"
#include "shell/casinochartpage.h"
#include "shell/creditsdialog.h"
#include "shell/displaychoices.h"
#include "shell/help.h"
#include "shell/historywindow.h"
#include "shell/mainwindow.h"
#include "shell/oddswindow.h"
#include "shell/paytableeditor.h"
#include "shell/statsdialog.h"
#include "shell/strategypage.h"
#include "slots/slotswindow.h"
#include "suite.h"
#include "trainer/handanalyser.h"
#include "trainer/trainerwindow.h"
#include "videopoker/deuceswild.h"
#include "videopoker/jacksorbetter.h"
#include "videopoker/jokerswild.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

using namespace velmora;

namespace {

// The device pixels per pixel of the screen the pictures are taken on (--ratio).
int screenRatio = 1;

// The screen the real-window tests run on (Xvfb 1024 x 768, 96 dpi logical), given to Qt's
// offscreen platform, whose own default screen is smaller. At a ratio above 1 it has that many
// times the pixels in each direction, so the windows lay themselves out as on the 1x screen.
bool useOffscreenScreen(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "velmora",
        "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96,
        "dpr": %3}]})")
                   .arg(1024 * screenRatio)
                   .arg(768 * screenRatio)
                   .arg(screenRatio)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + path.toLocal8Bit());
    return true;
}

std::vector<QWidget*> topLevels() {
    return {mainform, kenoform,    bjackform, studform,  jokersform,   deucesform,
            slotform, scratchform, brollform, statsform, aboutregform, mainform->helpWindow()};
}

// The windows are shown for real (show events, layouts, focus) but never put on a screen.
void keepOffScreen() {
    for (QWidget* w : topLevels())
        w->setAttribute(Qt::WA_DontShowOnScreen);
}

QString className(const QWidget* w) {
    const QString name = QString::fromLatin1(w->metaObject()->className());
    return name.mid(name.lastIndexOf(':') + 1);
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void printLine(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
}

void printControl(const QString& window, const QString& name, const QRect& r) {
    printLine(QStringLiteral("%1 %2 %3 %4 %5 %6")
                  .arg(window, name)
                  .arg(r.x() + r.width() / 2)
                  .arg(r.y() + r.height() / 2)
                  .arg(r.width())
                  .arg(r.height()));
}

std::optional<double> scaleOf(QWidget* w) {
    if (auto* m = qobject_cast<Tmainform*>(w))
        return m->layoutScale().factor();
    if (auto* k = qobject_cast<Tkenoform*>(w))
        return k->layoutScale().factor();
    if (auto* b = qobject_cast<Tbjackform*>(w))
        return b->layoutScale().factor();
    if (auto* v = qobject_cast<VideoPokerWindow*>(w))
        return v->layoutScale().factor();
    if (auto* s = qobject_cast<Tscratchform*>(w))
        return s->layoutScale().factor();
    return std::nullopt;
}

// Centre and size of every named control relative to its window's top-left corner, which is
// the client area's corner when no window manager adds a frame.
void printControls() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    printLine(QStringLiteral("screen %1 %2 %3")
                  .arg(screen->geometry().width())
                  .arg(screen->geometry().height())
                  .arg(LayoutScale::screenPpi()));
    for (QWidget* w : topLevels()) {
        w->show();
        settle();
        const QString window = className(w);
        printLine(QStringLiteral("window %1 %2 %3").arg(window).arg(w->width()).arg(w->height()));
        if (const auto factor = scaleOf(w))
            printLine(QStringLiteral("scale %1 %2").arg(window).arg(*factor, 0, 'f', 4));
        for (QWidget* child : w->findChildren<QWidget*>()) {
            const QString name = child->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            printControl(window, name, QRect(child->mapTo(w, QPoint(0, 0)), child->size()));
        }
        if (w == mainform) {
            QMenuBar* bar = mainform->MainMenu1;
            for (QAction* action : bar->actions()) {
                const QString name =
                    action->menu() ? action->menu()->objectName() : action->objectName();
                const QRect r = bar->actionGeometry(action);
                printControl(window, name, QRect(bar->mapTo(w, r.topLeft()), r.size()));
            }
        }
        w->hide();
        settle();
    }
}

bool save(QWidget* w, const QString& dir, const QString& name) {
    settle();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    if (!w->grab().save(path)) {
        std::fprintf(stderr, "velmora-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    printLine(path);
    return true;
}

// Runs each pending tick of the window's own timers at once, as the timers would have.
void driveTimers(QWidget* window) {
    for (int guard = 0; guard < 10000; ++guard) {
        bool ran = false;
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            if (!timer->isActive())
                continue;
            timer->stop();
            const QByteArray slot = timer->objectName().toLatin1() + "Timer";
            QMetaObject::invokeMethod(window, slot.constData(), Qt::DirectConnection);
            ran = true;
        }
        if (!ran)
            return;
    }
}

// A click on the named control, at the given fraction of its width and height.
void click(QWidget* window, const char* name, double fx = 0.5, double fy = 0.5) {
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!control) {
        std::fprintf(stderr, "velmora-screenshots: %s has no control %s\n",
                     qPrintable(className(window)), name);
        return;
    }
    const QPoint at(int(control->width() * fx), int(control->height() * fy));
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
}

// Opens a game from its button as the player does; `play` runs inside the modal visit and
// ends it with the window's EXIT, after which the main window books the visit.
void visit(QWidget* button, QDialog* window, const std::function<void(QDialog*)>& play) {
    QTimer::singleShot(0, window, [window, play] { play(window); });
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    if (window->isVisible()) // a round that failed to end its visit must not hang the tool
        window->reject();
}

// All 58 faces on a card table: the four suits in rows, then the jokers and the wild deuces. On
// a screen of a higher ratio the sheet has that many more pixels and each face is the one drawn
// for them.
QImage cardSheet() {
    constexpr int Gap = 10, Caption = 16;
    const QSize small(71, 96), wild(103, 145);
    const int width = Gap + 13 * (small.width() + Gap);
    const int height = Gap + 4 * (small.height() + Caption + Gap) + wild.height() + Caption + Gap;
    QImage sheet(width * screenRatio, height * screenRatio, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(screenRatio);
    sheet.fill(QColor(0, 96, 48));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font;
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(240, 230, 160));
    auto place = [&](const QString& name, const QRect& r) {
        const QPixmap face =
            screenRatio == 1 ? cardFace(name) : cardFace(name, r.size() * screenRatio, screenRatio);
        if (face.isNull())
            p.fillRect(r, Qt::magenta); // a missing face must show at a glance
        else
            p.drawPixmap(r, face);
        p.drawText(QRect(r.left() - Gap / 2, r.bottom() + 1, r.width() + Gap, Caption),
                   Qt::AlignCenter, name);
    };
    for (int n = 1; n <= 52; ++n) {
        const int row = (n - 1) / 13, column = (n - 1) % 13;
        place(QStringLiteral("card%1").arg(n),
              QRect(QPoint(Gap + column * (small.width() + Gap),
                           Gap + row * (small.height() + Caption + Gap)),
                    small));
    }
    const int top = Gap + 4 * (small.height() + Caption + Gap);
    int x = Gap;
    for (const char* name : {"card53", "card54"}) {
        place(QString::fromLatin1(name), QRect(QPoint(x, top), small));
        x += small.width() + Gap;
    }
    x += Gap;
    for (const char* name : {"card2cw", "card2dw", "card2hw", "card2sw"}) {
        place(QString::fromLatin1(name), QRect(QPoint(x, top), wild));
        x += wild.width() + Gap;
    }
    return sheet;
}

// The application icon in every installed size, side by side on a light and on a dark ground,
// and below them the smallest sizes enlarged pixel for pixel, where a blur shows first.
QImage iconSheet() {
    constexpr int Gap = 16, Zoom = 6;
    const auto& sizes = resourcenames::DesktopIconSizes;
    const int zoomed[] = {16, 24, 32};
    const QColor grounds[] = {QColor(226, 226, 226), QColor(48, 48, 52)};
    int width = Gap;
    for (const int size : sizes)
        width += size + Gap;
    const int strip = 512 + 2 * Gap, zoomStrip = 32 * Zoom + 2 * Gap;
    QImage sheet(width, 2 * strip + zoomStrip, QImage::Format_RGB32);
    QPainter p(&sheet);
    for (int g = 0; g < 2; ++g) {
        p.fillRect(0, g * strip, width, strip, grounds[g]);
        int x = Gap;
        for (const int size : sizes) {
            p.drawImage(x, g * strip + (strip - size) / 2, paintAppIcon(size));
            x += size + Gap;
        }
    }
    const int top = 2 * strip;
    p.fillRect(0, top, width, zoomStrip, grounds[0]);
    p.fillRect(width / 2, top, width - width / 2, zoomStrip, grounds[1]);
    for (int g = 0; g < 2; ++g) {
        int x = g * (width / 2) + Gap;
        for (const int size : zoomed) {
            // Pixel for pixel: no smoothing, so each pixel of the icon is a clear square.
            p.drawImage(QRect(x, top + Gap, size * Zoom, size * Zoom), paintAppIcon(size));
            x += size * Zoom + Gap;
        }
    }
    return sheet;
}

// The Strategy view of Jacks or Better 9/6 at bet 5, the beginner's chart and the expert's,
// and the expert's chart exported as a PDF and an HTML page beside the pictures.
bool snapStrategy(OddsWindow* odds, const QString& outDir) {
    if (!odds->choosePokerMachine(GameId::JacksOrBetter, QStringLiteral("jacks-9-6")))
        return false;
    odds->showStrategy(GameId::JacksOrBetter, true);
    StrategyView* strategy = odds->strategyView(GameId::JacksOrBetter);
    bool ok = QTest::qWaitFor([strategy] { return strategy->chart() != nullptr; }, 120000);
    if (!ok)
        std::fprintf(stderr, "velmora-screenshots: the strategy chart did not come\n");
    ok = save(odds, outDir, QStringLiteral("odds-strategy-jacks-9-6")) && ok;
    strategy->chooseTier(ChartTier::Expert);
    ok = save(odds, outDir, QStringLiteral("odds-strategy-jacks-9-6-expert")) && ok;
    for (const char* suffix : {"pdf", "html"}) {
        const QString path = QDir(outDir).filePath(QStringLiteral("chart-jacks-9-6-expert.") +
                                                   QLatin1String(suffix));
        const bool written = QLatin1String(suffix) == QLatin1String("pdf")
                                 ? strategy->exportPdf(path)
                                 : strategy->exportHtml(path);
        if (written)
            printLine(path);
        ok = written && ok;
    }
    strategy->chooseTier(ChartTier::Beginner);
    odds->showStrategy(GameId::JacksOrBetter, false);
    return ok;
}

// The odds window on a poker machine at bet 5, once its analysis is worked out, then on two
// casino presets chosen in its machine box (the second with the longest pay table) and the pay
// table editor opened on it, on Keno with seven spots picked as in the round above, on the
// scratch card's two-block table and on BlackJack's rules.
bool snapOdds(const QString& outDir) {
    OddsWindow* odds = mainform->oddsWindow();
    odds->setAttribute(Qt::WA_DontShowOnScreen);
    mainform->showOdds(GameId::JacksOrBetter);
    odds->choosePokerBet(Machine::JacksOrBetter, 5);
    bool ok = QTest::qWaitFor([odds] { return !odds->pokerBusy(); }, 60000);
    if (!ok)
        std::fprintf(stderr, "velmora-screenshots: the poker odds did not come\n");
    ok = save(odds, outDir, QStringLiteral("odds-jacks-or-better")) && ok;
    for (const char* preset : {"jacks-9-6", "double-double-bonus-9-6"}) {
        const QString id = QString::fromLatin1(preset);
        if (!odds->choosePokerMachine(GameId::JacksOrBetter, id)) {
            std::fprintf(stderr, "velmora-screenshots: the odds window offers no %s\n", preset);
            ok = false;
            continue;
        }
        ok = QTest::qWaitFor([odds] { return !odds->pokerBusy(); }, 60000) && ok;
        ok = save(odds, outDir, QStringLiteral("odds-") + id) && ok;
    }
    if (PayTableEditor* editor = odds->editPayTable(GameId::JacksOrBetter)) {
        ok = save(editor, outDir, QStringLiteral("pay-table-editor")) && ok;
        editor->reject();
    } else {
        ok = false;
    }
    ok = snapStrategy(odds, outDir) && ok;
    odds->choosePokerMachine(GameId::JacksOrBetter, QStringLiteral("suite-jacks"));
    mainform->showOdds(GameId::Keno);
    odds->chooseKenoPicks(7);
    ok = save(odds, outDir, QStringLiteral("odds-keno")) && ok;
    mainform->showOdds(GameId::ScratchCard);
    ok = save(odds, outDir, QStringLiteral("odds-scratch-card")) && ok;
    mainform->showOdds(GameId::BlackJack);
    ok = QTest::qWaitFor([odds] { return !odds->blackjackBusy(); }, 60000) && ok;
    ok = save(odds, outDir, QStringLiteral("odds-blackjack")) && ok;
    // The Bankroll page once a question is worked out: 200 credits at a casino's Jacks or
    // Better, a coin a round for 1,600 rounds, aiming at 400.
    odds->showBankroll();
    BankrollPage* bankroll = odds->bankrollPage();
    bankroll->chooseGame(QStringLiteral("jacks-9-6"));
    bankroll->betEdit->setText(QStringLiteral("1"));
    bankroll->bankrollEdit->setText(QStringLiteral("200"));
    bankroll->roundsEdit->setText(QStringLiteral("1600"));
    bankroll->targetEdit->setText(QStringLiteral("400"));
    ok = bankroll->workOut() && ok;
    ok = QTest::qWaitFor([bankroll] { return !bankroll->busy(); }, 60000) && ok;
    if (!bankroll->answer())
        std::fprintf(stderr, "velmora-screenshots: the bankroll figures did not come\n");
    ok = save(odds, outDir, QStringLiteral("odds-bankroll")) && ok;
    // The Casino BlackJack page at the house's usual rules, its chart and both edges in.
    odds->showCasinoChart();
    CasinoChartPage* casino = odds->casinoChartPage();
    casino->setRules(BlackjackRules{});
    ok = QTest::qWaitFor([casino] { return !casino->busy(); }, 60000) && casino->chart() && ok;
    ok = save(odds, outDir, QStringLiteral("odds-casino-blackjack")) && ok;
    odds->hide();
    return ok;
}

// The coach on, in each game it helps: a poker hand just dealt, held one card away from the
// coach's advice, and the note its DRAW earns; a BlackJack hand in the player's turn; then the
// statistics with the coach's record. The coach is off again afterwards.
bool snapCoach(const QString& outDir) {
    bool ok = true;
    auto snap = [&](QWidget* w, const QString& name) { ok = save(w, outDir, name) && ok; };
    CoachStore::instance().setEnabled(true);
    const std::pair<QWidget*, VideoPokerWindow*> pokers[] = {{mainform->Button3D3, studform},
                                                             {mainform->Button3D4, jokersform},
                                                             {mainform->Button3D5, deucesform}};
    const char* names[] = {"jacks-or-better", "jokers-wild", "deuces-wild"};
    for (int i = 0; i < 3; ++i) {
        VideoPokerWindow* table = pokers[i].second;
        prepareHoldTables(table->state.machine); // as the window does in the background
        visit(pokers[i].first, table, [&](QDialog* w) {
            click(w, "dealbutton");
            const int worse = table->coachAdvice.best ^ 1;
            for (int k = 1; k <= 5; ++k)
                if (((worse >> (k - 1)) & 1) != int(table->state.held[k - 1]))
                    click(w, QStringLiteral("card%1").arg(k).toLatin1().constData());
            snap(w, QStringLiteral("coach-%1").arg(QLatin1String(names[i])));
            click(w, "dealbutton");
            if (i == 0)
                snap(w, QStringLiteral("coach-%1-note").arg(QLatin1String(names[i])));
            click(w, "exit");
        });
    }
    visit(mainform->Button3D2, bjackform, [&](QDialog* w) {
        click(w, "dealbutton");
        snap(w, QStringLiteral("coach-blackjack"));
        while (bjackform->table.phase == TablePhase::PlayerTurn)
            click(w, "standbutton");
        click(w, "exit");
    });
    mainform->Stats1Click();
    snap(statsform, QStringLiteral("stats-coach"));
    statsform->hide();
    CoachStore::instance().setEnabled(false);
    return ok;
}

// The History window after a seeded session: the rounds of the pictures above and some dozens
// more of every game, its chart alone and with a line per game.
bool snapHistory(const QString& outDir) {
    auto rounds = [](QWidget* button, QDialog* window, int count,
                     const std::function<void(QDialog*)>& round, const char* exit) {
        visit(button, window, [&](QDialog* w) {
            for (int i = 0; i < count; ++i) {
                round(w);
                driveTimers(w);
            }
            click(w, exit);
        });
    };
    rounds(
        mainform->Button3D3, studform, 40,
        [](QDialog* w) {
            click(w, "dealbutton");
            click(w, "card1");
            click(w, "card2");
            click(w, "dealbutton");
        },
        "exit");
    rounds(
        mainform->Button3D1, kenoform, 12, [](QDialog* w) { click(w, "Panel3"); }, "Panel2");
    rounds(
        mainform->Button3D2, bjackform, 30,
        [](QDialog* w) {
            click(w, "dealbutton");
            click(w, "standbutton");
        },
        "exit");
    rounds(
        mainform->Button3D6, slotform, 40, [](QDialog* w) { click(w, "spinbutton"); },
        "ktBevelButton2");
    rounds(
        mainform->Button3D7, scratchform, 15, [](QDialog* w) { click(w, "playbutton"); }, "Panel2");
    rounds(
        mainform->Button3D5, deucesform, 30,
        [](QDialog* w) {
            click(w, "dealbutton");
            click(w, "holdall");
            click(w, "dealbutton");
        },
        "exit");

    HistoryWindow* history = mainform->historyWindow();
    history->setAttribute(Qt::WA_DontShowOnScreen);
    mainform->History1Click();
    // The poker machines' exact returns and the session's band take a few seconds to work out.
    bool ok = QTest::qWaitFor(
        [history] { return !history->exactReturnsPending() && !history->bandPending(); }, 120000);
    ok = save(history, outDir, QStringLiteral("history")) && ok;
    history->gameLinesBox->setChecked(true);
    ok = save(history, outDir, QStringLiteral("history-games")) && ok;
    history->hide();
    return ok;
}

// The trainer: a 10-hand deal with the coach's note, the coach holding back a worse hold, the
// grade with the mistake log and the chart lines, the drill, and the analyser with a typed
// hand. Seeded, and played on hands given card by card, so every run draws the same pictures.
bool snapTrainer(const QString& outDir) {
    bool ok = true;
    auto snap = [&](QWidget* w, const char* name) {
        ok = save(w, outDir, QString::fromLatin1(name)) && ok;
    };
    auto choose = [](QComboBox* box, int value) {
        const int index = box->findData(value);
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    auto play = [](TrainerWindow* w, const char* cards, int mask) {
        const HandParse parsed = parseHand(cards, 52);
        if (!parsed.hand || !w->dealHand(*parsed.hand))
            return;
        for (int k = 1; k <= 5; ++k)
            if (mask & (1 << (k - 1)))
                click(w, QStringLiteral("draw%1").arg(k).toLatin1().constData());
        click(w, "dealbutton");
        if (w->flagged())
            click(w, "dealbutton");
    };
    TrainerWindow::setSeedForTest(1);
    TrainerWindow* trainer = mainform->trainerWindow();
    trainer->setAttribute(Qt::WA_DontShowOnScreen);
    mainform->Practice1Click();
    trainer->chooseMachine("jacks-9-6");
    if (!QTest::qWaitFor([trainer] { return trainer->tablesReady() && trainer->chartReady(); },
                         120000))
        std::fprintf(stderr, "velmora-screenshots: the trainer's tables did not come\n");

    // Some mistakes for the log, one hand at a time.
    choose(trainer->coachBox, int(TrainerCoach::AfterDraw));
    choose(trainer->handsBox, 1);
    play(trainer, "Ks Qd 8c 8h 3s", 0b00011);
    play(trainer, "Ac Kd 9h 6s 3c", 0b00111);
    play(trainer, "7h 8h 9h Th 2c", 0b01111);
    play(trainer, "Qc Jd 5h 5s 9c", 0b00011);
    play(trainer, "As Kd 7c 4h 2s", 0b00011);

    choose(trainer->handsBox, 10);
    play(trainer, "Jh Jd 4c 7s 9d", 0b00001);
    snap(trainer, "trainer");

    choose(trainer->coachBox, int(TrainerCoach::BeforeDraw));
    choose(trainer->handsBox, 5);
    const HandParse flagged = parseHand("Th Jh Qh 9s 9d", 52);
    trainer->dealHand(*flagged.hand);
    click(trainer, "draw4");
    click(trainer, "draw5");
    click(trainer, "dealbutton");
    snap(trainer, "trainer-before-draw");
    click(trainer, "drawAnyway");

    QCoreApplication::processEvents(); // the history's notice of the last deals
    trainer->tabs->setCurrentIndex(0);
    snap(trainer, "trainer-log");
    trainer->tabs->setCurrentIndex(1);
    snap(trainer, "trainer-lines");

    choose(trainer->coachBox, int(TrainerCoach::AfterDraw));
    choose(trainer->handsBox, 3);
    trainer->drillBox->setChecked(true);
    trainer->tabs->setCurrentIndex(0);
    click(trainer, "dealbutton");
    snap(trainer, "trainer-drill");
    click(trainer, "holdall");
    click(trainer, "dealbutton");
    trainer->drillBox->setChecked(false);

    trainer->tabs->setCurrentIndex(2);
    trainer->analyser()->handEdit->setText(QStringLiteral("Kh Qh Jh 9h 9c"));
    click(trainer, "analyseButton");
    snap(trainer, "trainer-analyser");
    trainer->analyser()->handEdit->setText(QStringLiteral("Kh Kh Jh 9h 9c"));
    click(trainer, "analyseButton");
    snap(trainer, "trainer-analyser-error");
    trainer->hide();
    return ok;
}

// The casino table: a split of eights against a ten, the first hand hit where DOUBLE was best
// and stood, the second playing, with the coach's values, its note and the chart's move, and
// the count; then the rules dialog and the count drill with two answers in its record.
bool snapCasinoBlackjack(const QString& outDir) {
    bool ok = true;
    auto snap = [&](QWidget* w, const char* name) {
        ok = save(w, outDir, QString::fromLatin1(name)) && ok;
    };
    // The next cards of the shoe by value, each swapped in from later in the shoe.
    auto arrange = [](CasinoTable& table, std::initializer_list<int> values) {
        std::size_t pos = table.shoe.next;
        for (const int value : values) {
            for (std::size_t k = pos; k < table.shoe.cards.size(); ++k)
                if (table.shoe.cards[k].value() == value) {
                    std::swap(table.shoe.cards[k], table.shoe.cards[pos]);
                    break;
                }
            ++pos;
        }
    };
    CasinoBlackjackWindow::setSeedForTest(3);
    CasinoBlackjackWindow* table = mainform->casinoBlackjackWindow();
    table->setAttribute(Qt::WA_DontShowOnScreen);
    CoachStore::instance().setEnabled(true);
    QTimer::singleShot(0, table, [&] {
        table->chartbox->setChecked(true);
        table->countbox->setChecked(true);
        arrange(table->table, {8, 10, 8, 7, 3, 9, 10});
        click(table, "dealbutton"); // 8 8 against a ten, no blackjack under it
        click(table, "splitbutton");
        click(table, "hitbutton");
        click(table, "standbutton");
        if (!QTest::qWaitFor([table] { return table->chart() != nullptr; }, 60000))
            std::fprintf(stderr, "velmora-screenshots: the basic-strategy chart did not come\n");
        snap(table, "casinoblackjack");
        CasinoRulesDialog rules(table->table.rules, table);
        rules.setAttribute(Qt::WA_DontShowOnScreen);
        rules.show();
        snap(&rules, "casinoblackjack-rules");
        rules.hide();
        CountDrill* drill = table->countDrill();
        drill->setAttribute(Qt::WA_DontShowOnScreen);
        drill->show();
        for (int run = 0; run < 2; ++run) {
            drill->startRun();
            while (!drill->asking())
                drill->Timer1Timer();
            drill->answerBox->setValue(drill->runningCount() + run);
            drill->checkAnswer();
        }
        drill->cardsBox->setCurrentIndex(1);
        drill->startRun();
        drill->Timer1Timer();
        snap(drill, "casinoblackjack-drill");
        drill->hide();
        while (table->table.phase == CasinoPhase::PlayerTurn)
            click(table, "standbutton");
        click(table, "exit");
    });
    mainform->CasinoBlackjack1->trigger();
    if (table->isVisible())
        table->reject();
    CoachStore::instance().setEnabled(false);
    return ok;
}

int writeScreenshots(const QString& outDir) {
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "velmora-screenshots: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    ledger().soundOn = false;
    mainform->show();
    settle();
    openHistory(); // in the tool's own data folder

    bool ok = true;
    auto snap = [&](QWidget* w, const char* name) {
        ok = save(w, outDir, QString::fromLatin1(name)) && ok;
    };
    visit(mainform->Button3D1, kenoform, [&](QDialog* w) {
        for (const char* spot : {"ProPanel3", "ProPanel12", "ProPanel21", "ProPanel30",
                                 "ProPanel44", "ProPanel58", "ProPanel71"})
            click(w, spot);
        click(w, "Panel3");
        driveTimers(w);
        snap(w, "keno");
        click(w, "Panel2");
    });
    visit(mainform->Button3D2, bjackform, [&](QDialog* w) {
        click(w, "dealbutton");
        click(w, "standbutton");
        snap(w, "blackjack");
        click(w, "exit");
    });
    const std::pair<QWidget*, QDialog*> pokers[] = {{mainform->Button3D3, studform},
                                                    {mainform->Button3D4, jokersform},
                                                    {mainform->Button3D5, deucesform}};
    const char* pokerNames[] = {"jacks-or-better", "jokers-wild", "deuces-wild"};
    for (int i = 0; i < 3; ++i) {
        visit(pokers[i].first, pokers[i].second, [&](QDialog* w) {
            click(w, "SpinButton1", 0.5, 0.25); // the up arrow: bet 2
            click(w, "dealbutton");
            click(w, "card2");
            click(w, "card4");
            click(w, "dealbutton");
            snap(w, pokerNames[i]);
            click(w, "exit");
        });
    }
    visit(mainform->Button3D6, slotform, [&](QDialog* w) {
        click(w, "betsel3");
        click(w, "spinbutton");
        driveTimers(w);
        snap(w, "slots");
        click(w, "ktBevelButton2");
    });
    visit(mainform->Button3D7, scratchform, [&](QDialog* w) {
        click(w, "playbutton");
        driveTimers(w);
        snap(w, "scratch-card");
        click(w, "Panel2");
    });

    snap(mainform, "main");
    brollform->show();
    snap(brollform, "credits");
    brollform->hide();
    mainform->Stats1Click();
    snap(statsform, "stats");
    statsform->hide();
    aboutregform->show();
    snap(aboutregform, "about");
    aboutregform->hide();
    mainform->Help1Click();
    snap(mainform->helpWindow(), "help");
    mainform->helpWindow()->hide();
    ok = snapOdds(outDir) && ok;
    ok = snapCoach(outDir) && ok;
    ok = snapHistory(outDir) && ok;
    ok = snapTrainer(outDir) && ok;
    ok = snapCasinoBlackjack(outDir) && ok;

    const QString sheet = QDir(outDir).filePath(QStringLiteral("card-faces.png"));
    if (cardSheet().save(sheet))
        printLine(sheet);
    else
        ok = false;
    // The same faces in the four-colour deck (Options > Four-colour deck).
    setFourColourFaces(true);
    const QString fourColours = QDir(outDir).filePath(QStringLiteral("card-faces-four-colour.png"));
    if (cardSheet().save(fourColours))
        printLine(fourColours);
    else
        ok = false;
    setFourColourFaces(false);
    const QString icons = QDir(outDir).filePath(QStringLiteral("app-icon.png"));
    if (iconSheet().save(icons))
        printLine(icons);
    else
        ok = false;
    return ok ? 0 : 1;
}

// The main window and the statistics as the program shows them for the ledger in CFGDIR.
int render(const QString& outDir) {
    if (!QDir().mkpath(outDir))
        return 1;
    mainform->show();
    bool ok = save(mainform, outDir, QStringLiteral("main"));
    mainform->Stats1Click();
    ok = save(statsform, outDir, QStringLiteral("stats")) && ok;
    return ok ? 0 : 1;
}

// The offscreen platform says at length what it cannot do with windows nobody sees; those
// notices say nothing about the suite and would bury the list of pictures written.
void quietPlatformNotices(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

int usage() {
    std::fprintf(stderr, "usage: velmora-screenshots [--ratio N] [--size PERCENT] [OUTDIR]\n"
                         "       velmora-screenshots [--offscreen] --controls\n"
                         "       velmora-screenshots [--offscreen] --render CFGDIR OUTDIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    enum class Mode { Screenshots, Controls, Render } mode = Mode::Screenshots;
    bool offscreen = false;
    int sizePercent = 100;
    QStringList rest;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        bool number = false;
        if (arg == QLatin1String("--ratio") && i + 1 < argc) {
            screenRatio = QString::fromLocal8Bit(argv[++i]).toInt(&number);
            if (!number || screenRatio < 1 || screenRatio > 4)
                return usage();
        } else if (arg == QLatin1String("--size") && i + 1 < argc) {
            sizePercent = QString::fromLocal8Bit(argv[++i]).toInt(&number);
            if (!number || !setSizeChoice(sizePercent))
                return usage();
        } else if (arg == QLatin1String("--controls"))
            mode = Mode::Controls;
        else if (arg == QLatin1String("--render"))
            mode = Mode::Render;
        else if (arg == QLatin1String("--offscreen"))
            offscreen = true;
        else if (arg.startsWith(QLatin1String("-")))
            return usage();
        else
            rest << arg;
    }
    if ((mode == Mode::Render && rest.size() != 2) || (mode == Mode::Controls && !rest.isEmpty()) ||
        (mode == Mode::Screenshots && rest.size() > 1))
        return usage();

    QTemporaryDir temp;
    if (!temp.isValid())
        return 1;
    if ((mode == Mode::Screenshots || offscreen) && !useOffscreenScreen(temp))
        return 1;
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");

    // The ledger lives in a folder of our own: the tool never reads or writes anyone's file.
    if (mode == Mode::Render) {
        const QString cfg = QDir(rest[0]).filePath(QStringLiteral("orv.cfg"));
        if (!QFile::copy(cfg, temp.filePath(QStringLiteral("orv.cfg")))) {
            std::fprintf(stderr, "velmora-screenshots: cannot read %s\n", qPrintable(cfg));
            return 1;
        }
    }
    setProgramDirOverride(QDir::toNativeSeparators(temp.path()).toStdString() + "/");
    // The preferences and the round history too: the coach switched on for its pictures is
    // nobody's setting.
    qputenv("XDG_CONFIG_HOME", temp.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", temp.filePath(QStringLiteral("data")).toLocal8Bit());

    qInstallMessageHandler(quietPlatformNotices);
    QApplication app(argc, argv);
    // The desktop's language, as the suite picks it (make screenshots LANG=de_DE.UTF-8).
    installTranslation(desktopLanguage());
    QApplication::setApplicationName(QStringLiteral("Velmora Casino"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora Casino"));

    // Nothing may wait for a person: notices go to standard error, the question is answered No.
    setInfoSink([](const std::string& text) {
        std::fprintf(stderr, "velmora-screenshots: notice: %s\n", text.c_str());
    });
    setConfirmSink([](const QString&, const QString&) { return false; });
    // A clock that moves on by a fixed step: the same pictures on every run.
    std::uint32_t clock = 36'000'000;
    setClockSource([&clock] { return clock += 997; });

    createSuiteWindows();
    keepOffScreen();

    int status = 0;
    switch (mode) {
    case Mode::Controls:
        printControls();
        break;
    case Mode::Render:
        status = render(rest[1]);
        break;
    case Mode::Screenshots:
        status = writeScreenshots(rest.value(0, QStringLiteral("screenshots")));
        break;
    }
    std::fflush(stdout);
    destroySuiteWindows();
    return status;
}
