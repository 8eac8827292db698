// A long seeded random session over every window of the suite, checking the ledger after each step
// and the round history against it.
#include "blackjack/blackjackwindow.h"
#include "common/keytest.h"
#include "common/windowtest.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "core/rules/random.h"
#include "keno/kenowindow.h"
#include "platform/storage/historystore.h"
#include "platform/storage/roundhistory.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/soundform.h"
#include "scratch/scratchwindow.h"
#include "shell/aboutdialog.h"
#include "shell/creditsdialog.h"
#include "shell/help.h"
#include "shell/historywindow.h"
#include "shell/mainwindow.h"
#include "shell/statsdialog.h"
#include "slots/slotswindow.h"
#include "suite.h"
#include "videopoker/deuceswild.h"
#include "videopoker/jacksorbetter.h"
#include "videopoker/jokerswild.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// How many of the last steps a failure report shows.
constexpr std::size_t TailLength = 20;
// A visit that has not ended by itself after this many steps is closed.
constexpr int LongestVisit = 400;
constexpr std::uint32_t MillisPerDay = 24u * 60u * 60u * 1000u;

// The whole ledger, to compare before and after a step.
struct Snapshot {
    std::int32_t credits = 0;
    std::int32_t bankroll = 0;
    bool soundOn = false;
    std::int32_t shufflePasses = 0;
    std::array<GameStats, GameCount> stats{};

    static Snapshot take() {
        const PlayerLedger& l = ledger();
        return {l.credits, l.bankroll, l.soundOn, l.shufflePasses, l.gameStats};
    }
};

bool sameStats(const GameStats& a, const GameStats& b) {
    return a.played == b.played && a.netWon == b.netWon && a.bet == b.bet;
}

QString statsText(const GameStats& s) {
    return QStringLiteral("played %1 bet %2 netWon %3").arg(s.played).arg(s.bet).arg(s.netWon);
}

// The number after `prefix` in a label ("Credits: 95" -> 95); nothing when the text differs.
std::optional<std::int32_t> numberAfter(const QString& text, const QString& prefix) {
    if (!text.startsWith(prefix))
        return std::nullopt;
    bool ok = false;
    const int n = text.mid(prefix.size()).toInt(&ok);
    return ok ? std::optional<std::int32_t>(n) : std::nullopt;
}

// What the session must have seen happen in every game, besides using each control.
const char* const RoundEvents[] = {"round started", "round settled", "closed mid-round"};

// One thing the player does in a game window.
struct Action {
    enum class Kind {
        Other,  // changes no money: picks, holds, bet arrows, clicks on dead buttons
        Start,  // the button that starts a round (may be refused)
        Double, // BlackJack's DOUBLE
        Tick,   // a timer of the window fires
        Close,  // the visit ends
    };
    Kind kind = Kind::Other;
    QString what;
    std::function<void()> run;
};

// What the session knows of one game window: its money labels, how its round shows in its
// state, and the controls a player can use. The seven differ only in these details.
class GameDriver {
public:
    GameDriver(GameId game, GameDialog* window, const QString& exitName)
        : game(game), window(window), exitName_(exitName) {
        addClickable(QStringLiteral("close()"), false);
        addClickable(QStringLiteral("Escape"), false);
    }
    virtual ~GameDriver() = default;

    const GameId game;
    GameDialog* const window;

    virtual bool inRound() const = 0;
    virtual std::int32_t stateBet() const = 0;
    virtual std::optional<std::int32_t> shownBet() const {
        return numberAfter(betLabel_->text(), QStringLiteral("Bet: "));
    }
    std::optional<std::int32_t> shownWon() const {
        return numberAfter(wonLabel_->text(), QStringLiteral("Won: "));
    }
    QString creditsText() const { return creditsLabel_->text(); }
    // The round's win as the state keeps it; BlackJack keeps none.
    virtual std::optional<std::int32_t> stateWin() const = 0;
    // Whether the start button, pressed now with these credits, must start a round.
    virtual bool mayStart(std::int32_t credits) const { return stateBet() <= credits; }
    virtual bool doubled() const { return false; }
    virtual bool doubleOffered() const { return false; } // DOUBLE can be pressed now
    // When the ledger's counters move: at the start of a round or at its settlement.
    virtual bool playedAtSettle() const { return false; }
    virtual bool betAtSettle() const { return false; }

    // A random step inside the window.
    Action pick(std::mt19937& rng) {
        // Ticks come first when a timer is waiting, so most rounds run to their end. The one
        // due first fires, as the event loop would choose it.
        if (!waiting_.empty() && chance(rng, 85)) {
            auto next = waiting_.begin();
            for (auto it = waiting_.begin(); it != waiting_.end(); ++it)
                if (it->second < next->second)
                    next = it;
            QTimer* timer = next->first;
            return {Action::Kind::Tick, timer->objectName(), [this, timer] { tick(timer); }};
        }
        // A player who cannot afford the next round soon leaves.
        if (chance(rng, inRound() || mayStart(ledger().credits) ? 2 : 10))
            return closeAction(rng);
        Action action = pickOwn(rng);
        // A good share of the player's moves are made on the keyboard instead, chosen by a
        // generator of their own: a key does what its click does, so the session runs the
        // same course as by mouse alone.
        const auto keyed = keys_.find(action.what);
        if (keyed != keys_.end() && keyRng && chance(*keyRng, 40))
            return keyAction(action, keyed->second[(*keyRng)() % keyed->second.size()]);
        return action;
    }

    Action closeAction(std::mt19937& rng) {
        switch (dealt(closeWays_, 3, rng)) {
        case 0:
            return {Action::Kind::Close, exitName_, [this] { click(exitName_); }};
        case 1:
            return {Action::Kind::Close, QStringLiteral("close()"), [this] {
                        markUsed(QStringLiteral("close()"));
                        window->close();
                    }};
        default:
            return {Action::Kind::Close, QStringLiteral("Escape"), [this] {
                        markUsed(QStringLiteral("Escape"));
                        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
                        QTest::keyClick(target, Qt::Key_Escape);
                    }};
        }
    }

    // Between steps the window's timers stand still: the session fires them itself, on a
    // clock of its own that moves only with the ticks. During a step those that were running
    // run again, so the window finds them as it left them.
    void resumeTimers() {
        for (const auto& [timer, due] : waiting_)
            timer->start();
    }
    void holdTimers() {
        for (QTimer* timer : timers_) {
            if (!timer->isActive())
                waiting_.erase(timer);
            else if (!waiting_.count(timer))
                waiting_[timer] = {now_ + timer->interval(), ++started_};
            timer->stop();
        }
    }
    // The timers waiting for a tick, "Timer1 Timer3"; empty when none.
    QString pendingTicks() const {
        QStringList names;
        for (const auto& [timer, due] : waiting_)
            names << timer->objectName();
        names.sort();
        return names.join(QLatin1Char(' '));
    }

    // The first control or label the driver needs and cannot find; empty when all are there.
    QString missingControl() const {
        for (const QString& name : widgets_)
            if (!window->findChild<QWidget*>(name))
                return name;
        if (!wonLabel_ || !creditsLabel_ || (!betLabel_ && game != GameId::Slots))
            return QStringLiteral("a money label");
        return {};
    }

    // Controls, timers and ways out that were used so far, "Keno: ProPanel7"; shared by all
    // drivers and kept over a restart.
    std::set<QString>* used = nullptr;
    std::mt19937* keyRng = nullptr; // decides between a click and its key
    void markUsed(const QString& name) {
        if (used)
            used->insert(key(name));
    }
    QString key(const QString& name) const {
        return QString::fromLatin1(gameDisplayName(game)) + QStringLiteral(": ") + name;
    }
    QStringList expectedUse(bool refusals) const {
        QStringList all;
        for (const QString& name : clickable_)
            all << key(name);
        for (const char* event : RoundEvents)
            all << key(QString::fromLatin1(event));
        if (refusals)
            all << key(QStringLiteral("start refused"));
        return all;
    }

    std::int32_t roundStake = 0; // stakes taken since the round began

protected:
    static bool chance(std::mt19937& rng, int percent) { return int(rng() % 100) < percent; }
    // 0..n-1 in shuffled rounds: random, yet every choice comes up in every session.
    static int dealt(std::vector<int>& deck, int n, std::mt19937& rng) {
        if (deck.empty()) {
            for (int i = 0; i < n; ++i)
                deck.push_back(i);
            std::shuffle(deck.begin(), deck.end(), rng);
        }
        const int next = deck.back();
        deck.pop_back();
        return next;
    }
    virtual Action pickOwn(std::mt19937& rng) = 0;

    QLabel* label(const char* name) const {
        return test::control<QLabel>(window, QString::fromLatin1(name));
    }
    void addTimers(std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (auto* timer = window->findChild<QTimer*>(QString::fromLatin1(name))) {
                timers_.push_back(timer);
                addClickable(timer->objectName(), false);
            }
    }
    void addClickable(const QString& name, bool widget = true) {
        clickable_.push_back(name);
        if (widget)
            widgets_.push_back(name);
    }

    // A real click on a named control, at `at` (its centre when null).
    void click(const QString& name, QPoint at = {}) {
        markUsed(name);
        test::click(window, name, at);
    }
    void clickSpin(const QString& name, bool up) {
        markUsed(name + (up ? QStringLiteral(" up") : QStringLiteral(" down")));
        test::spin(window, name, up);
    }
    Action clickAction(const QString& name, Action::Kind kind = Action::Kind::Other) {
        return {kind, name, [this, name] { click(name); }};
    }
    Action spinAction(const QString& name, bool up) {
        return {Action::Kind::Other, name + (up ? QStringLiteral(" up") : QStringLiteral(" down")),
                [this, name, up] { clickSpin(name, up); }};
    }
    void addSpinClickable(const QString& name) {
        widgets_.push_back(name);
        clickable_.push_back(name + QStringLiteral(" up"));
        clickable_.push_back(name + QStringLiteral(" down"));
    }
    static QString keyName(int key) {
        return QStringLiteral("key ") + QKeySequence(key).toString();
    }
    // `keys`, pressed in turn, are one way to do what the action `what` does by mouse; each
    // key must be pressed somewhere in the session.
    void addKeys(const QString& what, std::initializer_list<int> keys) {
        keys_[what].push_back(keys);
        for (int key : keys)
            if (std::find(clickable_.begin(), clickable_.end(), keyName(key)) == clickable_.end())
                clickable_.push_back(keyName(key));
    }
    // The arrows' keys: "+" or "=" up, "-" down.
    void addBetKeys(const QString& spin) {
        addKeys(spin + QStringLiteral(" up"), {Qt::Key_Plus});
        addKeys(spin + QStringLiteral(" up"), {Qt::Key_Equal});
        addKeys(spin + QStringLiteral(" down"), {Qt::Key_Minus});
    }
    Action keyAction(const Action& click, const std::vector<int>& keys) {
        QStringList names;
        for (int key : keys)
            names << keyName(key);
        return {click.kind, click.what + QStringLiteral(" by ") + names.join(QLatin1Char(' ')),
                [this, keys, what = click.what] {
                    markUsed(what); // the key runs what the click runs
                    for (int key : keys) {
                        markUsed(keyName(key));
                        test::pressKey(window, key);
                    }
                }};
    }

    QLabel* betLabel_ = nullptr;
    QLabel* wonLabel_ = nullptr;
    QLabel* creditsLabel_ = nullptr;

private:
    void tick(QTimer* timer) {
        markUsed(timer->objectName());
        now_ = waiting_[timer].first;
        waiting_.erase(timer); // started again by the handler when its round goes on
        const QByteArray handler = timer->objectName().toLatin1() + "Timer";
        QMetaObject::invokeMethod(window, handler.constData(), Qt::DirectConnection);
    }

    QString exitName_;
    std::vector<int> closeWays_;
    std::vector<QTimer*> timers_;
    // When each running timer fires next, and in which order timers due together fire: the
    // one started first.
    std::map<QTimer*, std::pair<qint64, qint64>> waiting_;
    qint64 now_ = 0;
    qint64 started_ = 0;
    std::map<QString, std::vector<std::vector<int>>> keys_; // an action's ways by keyboard
    std::vector<QString> clickable_; // what the session must have used by its end
    std::vector<QString> widgets_;   // the named controls among them
};

class KenoDriver : public GameDriver {
public:
    explicit KenoDriver(Tkenoform* w)
        : GameDriver(GameId::Keno, w, QStringLiteral("Panel2")), w_(w) {
        betLabel_ = label("Label1");
        wonLabel_ = label("Label2");
        creditsLabel_ = label("Label3");
        addTimers({"Timer1"});
        for (int n = 1; n <= KenoSpots; ++n)
            addClickable(QStringLiteral("ProPanel%1").arg(n));
        for (const char* name : {"Panel2", "Panel3", "Panel4"})
            addClickable(QString::fromLatin1(name));
        addSpinClickable(QStringLiteral("SpinButton1"));
        // A spot by keys: an arrow (which also forgets a digit typed before), the spot's
        // number, and Space on it.
        for (int n = 1; n <= KenoSpots; ++n) {
            const QString spot = QStringLiteral("ProPanel%1").arg(n);
            if (n < 10)
                addKeys(spot, {Qt::Key_Left, Qt::Key_0 + n, Qt::Key_Space});
            else
                addKeys(spot,
                        {Qt::Key_Right, Qt::Key_0 + n / 10, Qt::Key_0 + n % 10, Qt::Key_Space});
        }
        addKeys(QStringLiteral("Panel3"), {Qt::Key_Return});
        addKeys(QStringLiteral("Panel3"), {Qt::Key_Enter});
        addKeys(QStringLiteral("Panel4"), {Qt::Key_C});
        addBetKeys(QStringLiteral("SpinButton1"));
    }
    bool inRound() const override { return !w_->game().boardOpen; }
    std::int32_t stateBet() const override { return w_->game().currentBet; }
    std::optional<std::int32_t> stateWin() const override { return w_->game().lastWin; }
    bool mayStart(std::int32_t credits) const override {
        return w_->game().pickCount > 0 && stateBet() <= credits;
    }

protected:
    Action pickOwn(std::mt19937& rng) override {
        const int r = int(rng() % 100);
        if (r < 55) {
            return clickAction(QStringLiteral("ProPanel%1").arg(1 + dealt(spots_, KenoSpots, rng)));
        }
        if (r < 62)
            return clickAction(QStringLiteral("Panel4"));
        if (r < 70)
            return spinAction(QStringLiteral("SpinButton1"), true);
        if (r < 78)
            return spinAction(QStringLiteral("SpinButton1"), false);
        return clickAction(QStringLiteral("Panel3"), Action::Kind::Start);
    }

private:
    Tkenoform* w_;
    std::vector<int> spots_;
};

class BlackjackDriver : public GameDriver {
public:
    explicit BlackjackDriver(Tbjackform* w)
        : GameDriver(GameId::BlackJack, w, QStringLiteral("exit")), w_(w) {
        betLabel_ = label("showbet");
        wonLabel_ = label("showwin");
        creditsLabel_ = label("showcredits");
        for (const char* name : {"exit", "dealbutton", "hitbutton", "standbutton", "doublebutton"})
            addClickable(QString::fromLatin1(name));
        addSpinClickable(QStringLiteral("SpinButton1"));
        addKeys(QStringLiteral("dealbutton"), {Qt::Key_Return});
        addKeys(QStringLiteral("dealbutton"), {Qt::Key_Enter});
        addKeys(QStringLiteral("hitbutton"), {Qt::Key_H});
        addKeys(QStringLiteral("standbutton"), {Qt::Key_S});
        addKeys(QStringLiteral("doublebutton"), {Qt::Key_D});
        addBetKeys(QStringLiteral("SpinButton1"));
    }
    bool inRound() const override { return w_->table.phase != TablePhase::Betting; }
    std::int32_t stateBet() const override { return w_->table.currentBet; }
    std::optional<std::int32_t> stateWin() const override { return std::nullopt; }
    bool doubled() const override { return w_->table.doubled; }
    bool doubleOffered() const override { return w_->doublebutton->isEnabled(); }
    bool betAtSettle() const override { return true; }

protected:
    Action pickOwn(std::mt19937& rng) override {
        const int r = int(rng() % 100);
        if (!inRound()) {
            if (r < 55)
                return clickAction(QStringLiteral("dealbutton"), Action::Kind::Start);
            if (r < 70)
                return spinAction(QStringLiteral("SpinButton1"), true);
            if (r < 85)
                return spinAction(QStringLiteral("SpinButton1"), false);
        } else {
            if (r < 35)
                return clickAction(QStringLiteral("hitbutton"));
            if (r < 70)
                return clickAction(QStringLiteral("standbutton"));
            if (r < 85)
                return clickAction(QStringLiteral("doublebutton"), Action::Kind::Double);
            if (r < 90)
                return spinAction(QStringLiteral("SpinButton1"), r % 2 == 0);
        }
        // A button that may well be white and dead now.
        static const char* const any[] = {"dealbutton", "hitbutton", "standbutton", "doublebutton"};
        const QString name = QString::fromLatin1(any[rng() % 4]);
        return clickAction(name, name == QLatin1String("dealbutton")     ? Action::Kind::Start
                                 : name == QLatin1String("doublebutton") ? Action::Kind::Double
                                                                         : Action::Kind::Other);
    }

private:
    Tbjackform* w_;
};

class PokerDriver : public GameDriver {
public:
    PokerDriver(GameId game, VideoPokerWindow* w)
        : GameDriver(game, w, QStringLiteral("exit")), w_(w) {
        betLabel_ = label("showbet");
        wonLabel_ = label("showwin");
        creditsLabel_ = label("showcredits");
        discardName_ = QString::fromLatin1(w->machineDescription().discardAllName);
        for (const QString& name :
             {QStringLiteral("exit"), QStringLiteral("dealbutton"), QStringLiteral("holdall"),
              discardName_, QStringLiteral("StringAlignGrid1")})
            addClickable(name);
        for (int k = 1; k <= VideoPokerSlots; ++k) {
            addClickable(QStringLiteral("hold%1").arg(k));
            addClickable(QStringLiteral("draw%1").arg(k));
            addKeys(QStringLiteral("hold%1").arg(k), {Qt::Key_0 + k});
            addKeys(QStringLiteral("draw%1").arg(k), {Qt::Key_0 + k});
        }
        addSpinClickable(QStringLiteral("SpinButton1"));
        for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            addKeys(QStringLiteral("dealbutton"), {key});
        addKeys(QStringLiteral("holdall"), {Qt::Key_H});
        addKeys(discardName_, {Qt::Key_D});
        addBetKeys(QStringLiteral("SpinButton1"));
    }
    bool inRound() const override { return w_->state.handInProgress; }
    std::int32_t stateBet() const override { return w_->state.currentBet; }
    std::optional<std::int32_t> stateWin() const override { return w_->state.lastWin; }
    bool playedAtSettle() const override { return true; }

protected:
    Action pickOwn(std::mt19937& rng) override {
        const int r = int(rng() % 100);
        const bool hand = inRound();
        if (r < (hand ? 45 : 8)) {
            const int k = 1 + int(rng() % VideoPokerSlots);
            return clickAction(
                (rng() % 2 ? QStringLiteral("hold%1") : QStringLiteral("draw%1")).arg(k));
        }
        if (r < (hand ? 52 : 12))
            return clickAction(QStringLiteral("holdall"));
        if (r < (hand ? 59 : 16))
            return clickAction(discardName_);
        if (r < (hand ? 64 : 34)) {
            // A cell of the pay table; column 0 holds the line names.
            AlignGrid* grid = w_->StringAlignGrid1;
            const int column = int(rng() % grid->columnCount());
            const int row = int(rng() % grid->rowCount());
            const QPoint at = grid->cellRect(column, row).center();
            return {Action::Kind::Other,
                    QStringLiteral("StringAlignGrid1 cell %1,%2").arg(column).arg(row),
                    [this, at] { click(QStringLiteral("StringAlignGrid1"), at); }};
        }
        if (r < (hand ? 67 : 45))
            return spinAction(QStringLiteral("SpinButton1"), true);
        if (r < (hand ? 70 : 56))
            return spinAction(QStringLiteral("SpinButton1"), false);
        return clickAction(QStringLiteral("dealbutton"), Action::Kind::Start);
    }

private:
    VideoPokerWindow* w_;
    QString discardName_;
};

class SlotsDriver : public GameDriver {
public:
    explicit SlotsDriver(Tslotform* w)
        : GameDriver(GameId::Slots, w, QStringLiteral("ktBevelButton2")), w_(w) {
        wonLabel_ = label("wontext");
        creditsLabel_ = label("creditstext");
        addTimers({"Timer1", "Timer2", "Timer3"});
        for (int i = 1; i <= MaxSlotBet; ++i)
            addClickable(QStringLiteral("betsel%1").arg(i));
        for (const char* name : {"spinbutton", "ktBevelButton2"})
            addClickable(QString::fromLatin1(name));
        for (int i = 1; i <= MaxSlotBet; ++i)
            addKeys(QStringLiteral("betsel%1").arg(i), {Qt::Key_0 + i});
        for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            addKeys(QStringLiteral("spinbutton"), {key});
    }
    bool inRound() const override { return w_->slotState().spinning; }
    std::int32_t stateBet() const override { return w_->slotState().currentBet; }
    std::optional<std::int32_t> stateWin() const override { return w_->slotState().lastWin; }
    // The bet is the one BET label lit yellow.
    std::optional<std::int32_t> shownBet() const override {
        std::optional<std::int32_t> bet;
        for (int i = 1; i <= MaxSlotBet; ++i) {
            auto* label = w_->findChild<Label3D*>(QStringLiteral("betsel%1").arg(i));
            if (label && label->color() == QColor(255, 255, 0)) {
                if (bet)
                    return std::nullopt;
                bet = i;
            }
        }
        return bet;
    }

protected:
    Action pickOwn(std::mt19937& rng) override {
        if (rng() % 100 < 40)
            return clickAction(QStringLiteral("betsel%1").arg(1 + rng() % MaxSlotBet));
        return clickAction(QStringLiteral("spinbutton"), Action::Kind::Start);
    }

private:
    Tslotform* w_;
};

class ScratchDriver : public GameDriver {
public:
    explicit ScratchDriver(Tscratchform* w)
        : GameDriver(GameId::ScratchCard, w, QStringLiteral("Panel2")), w_(w) {
        betLabel_ = label("bettext");
        wonLabel_ = label("wontext");
        creditsLabel_ = label("creditstext");
        addTimers({"Timer1"});
        for (const char* name : {"Panel2", "playbutton"})
            addClickable(QString::fromLatin1(name));
        addSpinClickable(QStringLiteral("SpinButton1"));
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            addKeys(QStringLiteral("playbutton"), {key});
        addBetKeys(QStringLiteral("SpinButton1"));
    }
    bool inRound() const override { return w_->game().uncovering; }
    std::int32_t stateBet() const override { return w_->game().currentBet; }
    std::optional<std::int32_t> stateWin() const override { return w_->game().lastWin; }

protected:
    Action pickOwn(std::mt19937& rng) override {
        const int r = int(rng() % 100);
        if (r < 20)
            return spinAction(QStringLiteral("SpinButton1"), true);
        if (r < 40)
            return spinAction(QStringLiteral("SpinButton1"), false);
        return clickAction(QStringLiteral("playbutton"), Action::Kind::Start);
    }

private:
    Tscratchform* w_;
};

const char* const GameButtons[GameCount] = {"Button3D1", "Button3D2", "Button3D3", "Button3D4",
                                            "Button3D5", "Button3D6", "Button3D7"};

// The main window's commands, as the session names them when it uses them.
const char* const MainCommands[] = {
    "main: Button3D1", "main: Button3D2",  "main: Button3D3", "main: Button3D4", "main: Button3D5",
    "main: Button3D6", "main: Button3D7",  "main: New1",      "main: Quit1",     "main: Sound1",
    "main: Bankroll1", "main: Stats1",     "main: About1",    "main: Help1",     "main: Timer2",
    "main: Stats OK",  "main: Help Close", "main: F1",        "main: F2",        "main: F3",
    "main: F4",        "main: F5",         "main: F6",        "main: F7"};

const QString BankrollNotice = QStringLiteral(
    "You will need to start a new game to be awarded the credits you have selected.");

} // namespace

class TestRandomSession : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void session_data();
    void session();

private:
    // The program's start, as the executable does it, on the ledger file in our directory.
    void startSuite();
    void stopSuite();

    void mainStep();
    void visit(int game);
    void visitStep();
    void gameStep(GameDriver& driver);
    void newGameStep();
    void soundStep();
    void bankrollStep();
    void statsStep(bool open);
    void aboutStep();
    void helpStep(bool open);
    void statusTimerStep();
    void quitAndRestartStep();

    // Checks that hold between visits: the balance against the booked visits and the panel,
    // and the history's rounds since the last New against the ledger's counters.
    void checkBetweenVisits(const QString& step);
    // The history counted from its rounds, its chart and its window, once the session is over.
    void checkHistoryAtEnd();
    bool roundInFlight(int game) const {
        for (const auto& driver : drivers_)
            if (int(driver->game) == game)
                return driver->inRound();
        return false;
    }
    void checkStatsGrid(const QString& step);

    void log(const QString& what);
    void advanceClock();
    // Records the first failure with the seed and the steps that led to it.
    bool expect(bool ok, const QString& what);
    bool failed() const { return !failure_.isEmpty(); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::mt19937 rng_;
    std::mt19937 keyRng_; // the mouse or the keyboard, apart from the session's own course
    quint32 seedUsed_ = 0;
    std::uint32_t clock_ = 0;
    int steps_ = 0;
    int stepBudget_ = 0;
    std::deque<QString> tail_;
    QString failure_;
    std::vector<std::string> notices_;
    int questions_ = 0;

    std::vector<std::unique_ptr<GameDriver>> drivers_;
    std::set<QString> used_; // controls and commands used, for the coverage at the end
    std::int32_t base_ = 0;  // the credits the booked visits started from: start or last New
    std::array<std::int64_t, GameCount> netWon_{}; // each game's visits' changes since New
    std::array<std::array<QString, 3>, GameCount> statsShown_{}; // the grid as last opened
    // The round history: the totals when the ledger was last renewed (start or New), the last
    // round then, and the credits after each round of this run's session, as the windows left them.
    QString historyPath_;
    std::array<GameFigures, HistoryGameCount> historyAtNew_{};
    std::int64_t lastRoundAtNew_ = 0;
    std::vector<std::int32_t> settledCredits_;
    // Games whose counters and history part ways until the next New: a round was in flight
    // at New (its stake went before, its play or pay after) or at a restart (a dealt poker
    // hand or BlackJack round is not finished by the end of the run, and never recorded).
    std::array<bool, GameCount> straddled_{};

    GameDriver* current_ = nullptr;
    int visitSteps_ = 0;
};

void TestRandomSession::session_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("credits");
    QTest::addColumn<int>("bankroll");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("broke"); // the player runs out of credits in every game
    // Three sessions of 20,000 steps: a full purse, the default and a player often broke.
    QTest::newRow("seed 1, 1000 credits") << quint32(1) << 1000 << 1000 << 20000 << false;
    QTest::newRow("seed 2, 100 credits") << quint32(2) << 100 << 100 << 20000 << false;
    QTest::newRow("seed 3, 25 credits") << quint32(3) << 25 << 25 << 20000 << true;
}

void TestRandomSession::cleanup() {
    stopSuite();
    closeHistory();
    setInfoSink({});
    setConfirmSink({});
    setClockSource({});
    setProgramDirOverride({});
    dir_.reset();
}

void TestRandomSession::startSuite() {
    createSuiteWindows();
    mainform->show();
    // The status panel's refresh is one of the session's own steps.
    mainform->Timer2->stop();

    drivers_.clear();
    drivers_.push_back(std::make_unique<KenoDriver>(kenoform));
    drivers_.push_back(std::make_unique<BlackjackDriver>(bjackform));
    drivers_.push_back(std::make_unique<PokerDriver>(GameId::JacksOrBetter, studform));
    drivers_.push_back(std::make_unique<PokerDriver>(GameId::JokersWild, jokersform));
    drivers_.push_back(std::make_unique<PokerDriver>(GameId::DeucesWild, deucesform));
    drivers_.push_back(std::make_unique<SlotsDriver>(slotform));
    drivers_.push_back(std::make_unique<ScratchDriver>(scratchform));
    for (const auto& driver : drivers_) {
        driver->used = &used_;
        driver->keyRng = &keyRng_;
    }
}

void TestRandomSession::stopSuite() {
    destroySuiteWindows();
}

bool TestRandomSession::expect(bool ok, const QString& what) {
    if (ok || failed())
        return ok;
    failure_ =
        QStringLiteral("seed %1, step %2: %3\nlast steps:").arg(seedUsed_).arg(steps_).arg(what);
    for (const QString& line : tail_)
        failure_ += QStringLiteral("\n  ") + line;
    return false;
}

void TestRandomSession::log(const QString& what) {
    ++steps_;
    QString pending;
    if (current_ && !current_->pendingTicks().isEmpty())
        pending = QStringLiteral(", waiting: ") + current_->pendingTicks();
    tail_.push_back(QStringLiteral("#%1 %2 (credits %3%4)")
                        .arg(steps_)
                        .arg(what)
                        .arg(ledger().credits)
                        .arg(pending));
    if (tail_.size() > TailLength)
        tail_.pop_front();
}

void TestRandomSession::advanceClock() {
    clock_ = (clock_ + 1 + rng_() % 5000) % MillisPerDay;
}

void TestRandomSession::session() {
    QFETCH(quint32, seed);
    QFETCH(int, credits);
    QFETCH(int, bankroll);
    QFETCH(int, steps);
    QFETCH(bool, broke);

    rng_.seed(seed);
    keyRng_.seed(seed);
    seedUsed_ = seed;
    clock_ = rng_() % MillisPerDay;
    steps_ = 0;
    stepBudget_ = steps;
    tail_.clear();
    failure_.clear();
    notices_.clear();
    questions_ = 0;
    used_.clear();
    drivers_.clear();

    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    setProgramDirOverride(dir_->path().toStdString() + "/");
    setInfoSink([this](const std::string& text) { notices_.push_back(text); });
    setConfirmSink([this](const QString&, const QString&) {
        ++questions_;
        return rng_() % 2 == 0;
    });
    setClockSource([this] { return clock_; });

    // The player's file as a previous session left it, sound off: a ball-hit cue holds the
    // program for its whole length, which a long session cannot afford often.
    InitLedger();
    ledger().credits = credits;
    ledger().bankroll = bankroll;
    ledger().soundOn = false;
    QVERIFY(SaveConfig());
    // Every round of the session goes into a history of its own, opened as the program does.
    historyPath_ = dir_->filePath(QStringLiteral("history.sqlite"));
    QVERIFY(openHistory(historyPath_));
    historyAtNew_ = {};
    lastRoundAtNew_ = 0;
    settledCredits_.clear();
    straddled_ = {};
    startSuite();
    QCOMPARE(ledger().credits, credits);
    QCOMPARE(ledger().soundOn, false);
    for (const auto& driver : drivers_)
        QVERIFY2(driver->missingControl().isEmpty(), qPrintable(driver->missingControl()));
    base_ = credits;
    netWon_ = {};

    while (steps_ < stepBudget_ && !failed())
        mainStep();
    // The whole report goes to the error stream: a test message would be cut short.
    if (failed())
        std::fprintf(stderr, "%s\n", qPrintable(failure_));
    QVERIFY2(!failed(), qPrintable(failure_.section(QLatin1Char('\n'), 0, 0)));
    checkHistoryAtEnd();

    // Every control, timer, way out and command was used at least once.
    QStringList unused;
    for (const auto& driver : drivers_)
        for (const QString& name : driver->expectedUse(broke))
            if (!used_.count(name))
                unused << name;
    for (const char* command : MainCommands)
        if (!used_.count(QString::fromLatin1(command)))
            unused << QString::fromLatin1(command);
    QVERIFY2(unused.isEmpty(), qPrintable(unused.join(QStringLiteral(", "))));
}

void TestRandomSession::mainStep() {
    advanceClock();
    // While the sound is on it is soon switched off again.
    const int soundWeight = ledger().soundOn ? 40 : 3;
    // A broke player soon asks for a new game.
    const int newWeight = ledger().credits < 10 ? 30 : 4;
    // Stats and Help are closed only while they are open, and then soon.
    const int statsOkWeight = statsform->isVisible() ? 8 : 0;
    const int helpCloseWeight = mainform->helpWindow()->isVisible() ? 8 : 0;
    const int weights[] = {62, newWeight, soundWeight,     4, 5, statsOkWeight,
                           3,  3,         helpCloseWeight, 5, 2};
    int total = 0;
    for (int w : weights)
        total += w;
    int r = int(rng_() % total);
    int choice = 0;
    while (r >= weights[choice])
        r -= weights[choice++];
    const Snapshot before = Snapshot::take();
    switch (choice) {
    case 0:
        visit(int(rng_() % GameCount));
        break;
    case 1:
        newGameStep();
        break;
    case 2:
        soundStep();
        break;
    case 3:
        bankrollStep();
        break;
    case 4:
        statsStep(true);
        break;
    case 5:
        statsStep(false);
        break;
    case 6:
        aboutStep();
        break;
    case 7:
        helpStep(true);
        break;
    case 8:
        helpStep(false);
        break;
    case 9:
        statusTimerStep();
        break;
    default:
        quitAndRestartStep();
        break;
    }
    // Outside a visit only New moves the money and the counters.
    if (choice != 0 && choice != 1) {
        const Snapshot after = Snapshot::take();
        bool same = after.credits == before.credits;
        for (int g = 0; g < GameCount; ++g)
            same = same && sameStats(before.stats[g], after.stats[g]);
        expect(same, QStringLiteral("%1 changed the credits or a counter").arg(tail_.back()));
    }
    for (int g = 0; g < GameCount; ++g)
        expect(ledger().gameStats[g].netWon == netWon_[g],
               QStringLiteral("%1's netWon is %2, its visits since New changed credits by %3")
                   .arg(gameDisplayName(AllGames[g]))
                   .arg(ledger().gameStats[g].netWon)
                   .arg(netWon_[g]));
}

void TestRandomSession::checkBetweenVisits(const QString& step) {
    const PlayerLedger& l = ledger();
    std::int64_t booked = 0;
    for (const GameStats& s : l.gameStats)
        booked += s.netWon;
    expect(booked == std::int64_t(l.credits) - base_,
           QStringLiteral("%1: the games' netWon add up to %2, but credits %3 - %4 at the start "
                          "or last New is %5")
               .arg(step)
               .arg(booked)
               .arg(l.credits)
               .arg(base_)
               .arg(std::int64_t(l.credits) - base_));
    expect(l.credits >= 0, QStringLiteral("%1: credits %2 below 0").arg(step).arg(l.credits));
    const QString panel = mainform->StatusPanel0->text();
    expect(panel == QStringLiteral("Credits: %1").arg(l.credits),
           QStringLiteral("%1: the status bar shows \"%2\" with %3 credits")
               .arg(step, panel)
               .arg(l.credits));
    expect(mainform->Sound1->isChecked() == l.soundOn,
           QStringLiteral("%1: the Sound item's check differs from the ledger").arg(step));
    expect(QApplication::activeModalWidget() == nullptr,
           QStringLiteral("%1: a modal window is still open").arg(step));

    // Every game without a round in flight (a poker hand or a BlackJack round may wait for the
    // next visit) has its rounds since New in the history, their stakes its bet counter and
    // their returns less stakes its netWon.
    HistoryStore* store = historyStore();
    if (!expect(store != nullptr, QStringLiteral("%1: no history is open").arg(step)))
        return;
    const auto now = store->figures(0);
    for (int g = 0; g < GameCount; ++g) {
        if (roundInFlight(g) || straddled_[std::size_t(g)])
            continue;
        const GameFigures& f = now[std::size_t(g)];
        const GameFigures& at = historyAtNew_[std::size_t(g)];
        const std::int64_t rounds = f.rounds - at.rounds;
        const std::int64_t staked = f.staked - at.staked;
        const std::int64_t net = (f.returned - at.returned) - staked;
        const GameStats& s = l.gameStats[std::size_t(g)];
        expect(rounds == s.played && staked == s.bet && net == s.netWon,
               QStringLiteral("%1: %2's history since New has %3 rounds, %4 staked, %5 net; the "
                              "ledger %6")
                   .arg(step, gameDisplayName(AllGames[g]))
                   .arg(rounds)
                   .arg(staked)
                   .arg(net)
                   .arg(statsText(s)));
    }
}

void TestRandomSession::checkHistoryAtEnd() {
    HistoryStore* store = historyStore();
    QVERIFY(store);
    // The rounds themselves, counted one by one, agree with the ledger as the totals did.
    const auto counted = store->figuresFromRounds(0, lastRoundAtNew_);
    for (int g = 0; g < GameCount; ++g) {
        if (roundInFlight(g) || straddled_[std::size_t(g)])
            continue;
        const GameStats& s = ledger().gameStats[std::size_t(g)];
        const GameFigures& f = counted[std::size_t(g)];
        QCOMPARE(f.rounds, std::int64_t(s.played));
        QCOMPARE(f.staked, std::int64_t(s.bet));
        QCOMPARE(f.returned - f.staked, std::int64_t(s.netWon));
    }
    // The chart of this run's session: a point per round, the credits each left.
    const ChartData chart = store->chart(store->session(), false, INT64_MAX);
    QCOMPARE(chart.bankroll.size(), settledCredits_.size());
    for (std::size_t i = 0; i < settledCredits_.size(); ++i)
        QCOMPARE(chart.bankroll[i].last, std::int64_t(settledCredits_[i]));
    // And the History window over the whole history shows the same figures.
    HistoryWindow window;
    window.show();
    window.sessionBox->setCurrentIndex(window.sessionBox->findData(qlonglong(0)));
    const auto all = store->figures(0);
    for (int g = 0; g < GameCount; ++g) {
        QCOMPARE(window.figures->item(g, HistoryWindow::FigureRounds)->text(),
                 QLocale().toString(qlonglong(all[std::size_t(g)].rounds)));
        QCOMPARE(window.figures->item(g, HistoryWindow::FigureStaked)->text(),
                 QLocale().toString(qlonglong(all[std::size_t(g)].staked)));
    }
}

void TestRandomSession::checkStatsGrid(const QString& step) {
    AlignGrid* grid = statsform->sg;
    for (int row = 1; row <= GameCount; ++row)
        for (int column = 1; column <= 3; ++column) {
            const QString cell = grid->cell(column, row);
            expect(cell == statsShown_[row - 1][column - 1],
                   QStringLiteral("%1: stats cell (%2, %3) shows \"%4\", the snapshot was \"%5\"")
                       .arg(step)
                       .arg(column)
                       .arg(row)
                       .arg(cell, statsShown_[row - 1][column - 1]));
        }
}

void TestRandomSession::visit(int game) {
    GameDriver& driver = *drivers_[game];
    const QString button = QString::fromLatin1(GameButtons[game]);
    // Opened by its button or by its key, F1 for the first game.
    const bool byKey = keyRng_() % 100 < 30;
    const QString way = byKey ? QStringLiteral("F%1").arg(game + 1) : button;
    log(QStringLiteral("main: %1 (%2)").arg(way, gameDisplayName(driver.game)));
    used_.insert(QStringLiteral("main: ") + way);
    const Snapshot before = Snapshot::take();

    current_ = &driver;
    visitSteps_ = 0;
    auto* b = mainform->findChild<Button3D*>(button);
    if (!expect(b != nullptr, QStringLiteral("no game button %1").arg(button)))
        return;
    // The visit is modal: its steps run from the event loop of the window's exec().
    QTimer::singleShot(0, this, &TestRandomSession::visitStep);
    if (byKey)
        test::pressKey(mainform, Qt::Key_F1 + game);
    else
        QTest::mouseClick(b, Qt::LeftButton);
    current_ = nullptr;

    const Snapshot after = Snapshot::take();
    expect(!driver.window->isVisible(),
           QStringLiteral("%1: the window is still visible after the visit").arg(button));
    const std::int64_t change = std::int64_t(after.credits) - before.credits;
    const std::int64_t booked = std::int64_t(after.stats[game].netWon) - before.stats[game].netWon;
    netWon_[game] += change;
    expect(booked == change, QStringLiteral("%1: the visit changed credits by %2 but booked %3")
                                 .arg(gameDisplayName(driver.game))
                                 .arg(change)
                                 .arg(booked));
    for (int g = 0; g < GameCount; ++g)
        if (g != game)
            expect(sameStats(before.stats[g], after.stats[g]),
                   QStringLiteral("a %1 visit changed %2's counters from %3 to %4")
                       .arg(gameDisplayName(driver.game), gameDisplayName(AllGames[g]),
                            statsText(before.stats[g]), statsText(after.stats[g])));
    checkBetweenVisits(QStringLiteral("after the %1 visit").arg(gameDisplayName(driver.game)));
}

void TestRandomSession::visitStep() {
    GameDriver* driver = current_;
    if (!driver)
        return;
    if (!driver->window->isVisible()) {
        // Not up yet, or already closed: nothing to drive.
        expect(false, QStringLiteral("the visit step found the window hidden"));
        return;
    }
    if (visitSteps_ == 0) {
        // The window has just opened: it shows the credits as they are now.
        const QString shown = driver->creditsText();
        expect(shown == QStringLiteral("Credits: %1").arg(ledger().credits),
               QStringLiteral("%1 opened showing \"%2\" with %3 credits")
                   .arg(gameDisplayName(driver->game), shown)
                   .arg(ledger().credits));
    }
    // A few steps at a time, so the window also paints now and then.
    const int batch = 1 + int(rng_() % 8);
    for (int i = 0; i < batch; ++i) {
        if (failed()) {
            // Hiding ends exec() even where closing may be what failed.
            driver->window->hide();
            return;
        }
        advanceClock();
        gameStep(*driver);
        if (!driver->window->isVisible())
            return;
    }
    QTimer::singleShot(0, this, &TestRandomSession::visitStep);
}

void TestRandomSession::gameStep(GameDriver& driver) {
    ++visitSteps_;
    const bool mustEnd = steps_ >= stepBudget_ || visitSteps_ >= LongestVisit;
    const Action action = mustEnd ? driver.closeAction(rng_) : driver.pick(rng_);
    const QString name = QString::fromLatin1(gameDisplayName(driver.game));
    log(QStringLiteral("%1: %2").arg(name, action.what));

    const Snapshot before = Snapshot::take();
    const bool roundBefore = driver.inRound();
    const bool doubledBefore = driver.doubled();
    const bool doubleOffered = driver.doubleOffered();
    const std::optional<std::int32_t> betBefore = driver.shownBet();
    const bool mayStart = driver.mayStart(before.credits);
    const std::size_t noticesBefore = notices_.size();

    driver.resumeTimers();
    action.run();
    driver.holdTimers();

    const Snapshot after = Snapshot::take();
    const bool roundAfter = driver.inRound();
    const bool started = !roundBefore && roundAfter;
    const bool settled = roundBefore && !roundAfter;
    const bool doubledNow = !doubledBefore && driver.doubled();
    const std::size_t notices = notices_.size() - noticesBefore;
    const QString at = QStringLiteral("%1 after %2").arg(name, action.what);

    // The money labels agree with the ledger and the state.
    const QString credits = driver.creditsText();
    expect(credits == QStringLiteral("Credits: %1").arg(after.credits),
           QStringLiteral("%1: the window shows \"%2\" with %3 credits")
               .arg(at, credits)
               .arg(after.credits));
    const std::optional<std::int32_t> betShown = driver.shownBet();
    expect(betShown == driver.stateBet(),
           QStringLiteral("%1: the bet shown is %2, the bet is %3")
               .arg(at)
               .arg(betShown ? QString::number(*betShown) : QStringLiteral("unreadable"))
               .arg(driver.stateBet()));
    const std::optional<std::int32_t> won = driver.shownWon();
    if (!expect(won.has_value(), QStringLiteral("%1: the win label cannot be read").arg(at)))
        return;
    if (settled && driver.stateWin())
        expect(*won == *driver.stateWin(),
               QStringLiteral("%1: the round paid %2 but shows \"Won: %3\"")
                   .arg(at)
                   .arg(*driver.stateWin())
                   .arg(*won));

    // A start button (DEAL, PLAY, SPIN, an offered DOUBLE) starts an affordable round silently
    // and explains a refusal; no other step says anything but a refused pick.
    const bool startOffered = (action.kind == Action::Kind::Start && !roundBefore) ||
                              (action.kind == Action::Kind::Double && doubleOffered);
    if (startOffered) {
        const bool begun = action.kind == Action::Kind::Start ? started : doubledNow;
        expect(begun == mayStart,
               QStringLiteral("%1: %2 with bet %3 and %4 credits")
                   .arg(at, begun ? QStringLiteral("started") : QStringLiteral("did not start"))
                   .arg(driver.stateBet())
                   .arg(before.credits));
        expect((notices == 0) == begun, QStringLiteral("%1: %2 notices").arg(at).arg(notices));
    } else if (action.kind != Action::Kind::Other) {
        expect(notices == 0,
               QStringLiteral("%1: an unexpected notice \"%2\"")
                   .arg(at, notices ? QString::fromStdString(notices_.back()) : QString()));
    }

    // Credits move only by the stakes the bet label showed and the wins the win label shows.
    std::int64_t stake = 0;
    if (started || doubledNow) {
        if (!expect(betBefore.has_value(), QStringLiteral("%1: no bet shown before").arg(at)))
            return;
        stake = *betBefore * ((started ? 1 : 0) + (doubledNow ? 1 : 0));
        driver.roundStake = std::int32_t((started ? 0 : driver.roundStake) + stake);
    }
    const std::int64_t paid = settled ? *won : 0;
    const std::int64_t change = std::int64_t(after.credits) - before.credits;
    expect(change == paid - stake,
           QStringLiteral("%1: credits went from %2 to %3; stake shown %4, win shown %5")
               .arg(at)
               .arg(before.credits)
               .arg(after.credits)
               .arg(stake)
               .arg(paid));
    expect(after.credits >= 0, QStringLiteral("%1: credits %2").arg(at).arg(after.credits));

    // The counters: one round played and its stake bet, each at its moment; nothing booked
    // before the visit ends, and no other game touched.
    const int g = int(driver.game);
    const std::int64_t played = std::int64_t(after.stats[g].played) - before.stats[g].played;
    const std::int64_t bet = std::int64_t(after.stats[g].bet) - before.stats[g].bet;
    const std::int64_t wantPlayed = driver.playedAtSettle() ? settled : started;
    const std::int64_t wantBet =
        driver.betAtSettle() ? (settled ? driver.roundStake : 0) : (started ? stake : 0);
    expect(played == wantPlayed && bet == wantBet,
           QStringLiteral("%1: played +%2 and bet +%3, expected +%4 and +%5")
               .arg(at)
               .arg(played)
               .arg(bet)
               .arg(wantPlayed)
               .arg(wantBet));
    if (settled)
        driver.roundStake = 0;
    for (int other = 0; other < GameCount; ++other) {
        const bool same = other == g ? before.stats[g].netWon == after.stats[g].netWon
                                     : sameStats(before.stats[other], after.stats[other]);
        expect(same, QStringLiteral("%1: %2 went from %3 to %4")
                         .arg(at, gameDisplayName(AllGames[other]), statsText(before.stats[other]),
                              statsText(after.stats[other])));
    }
    expect(after.bankroll == before.bankroll && after.soundOn == before.soundOn,
           QStringLiteral("%1: the bankroll or the sound switch changed").arg(at));

    if (started)
        driver.markUsed(QStringLiteral("round started"));
    if (settled) {
        driver.markUsed(QStringLiteral("round settled"));
        settledCredits_.push_back(after.credits);
    }
    if (startOffered && !started && !doubledNow)
        driver.markUsed(QStringLiteral("start refused"));
    if (action.kind == Action::Kind::Close && roundBefore)
        driver.markUsed(QStringLiteral("closed mid-round"));

    // Only the ways out end the visit, and each of them does.
    expect(driver.window->isVisible() == (action.kind != Action::Kind::Close),
           QStringLiteral("%1: the window is %2")
               .arg(at, driver.window->isVisible() ? QStringLiteral("still open")
                                                   : QStringLiteral("closed")));
    // A closed visit leaves no round waiting on a timer.
    if (!driver.window->isVisible())
        expect(driver.pendingTicks().isEmpty(),
               QStringLiteral("%1: the window closed with %2 still running")
                   .arg(at, driver.pendingTicks()));
}

void TestRandomSession::newGameStep() {
    log(QStringLiteral("main: New1"));
    used_.insert(QStringLiteral("main: New1"));
    const Snapshot before = Snapshot::take();
    const int questions = questions_;
    mainform->New1->trigger();
    const Snapshot after = Snapshot::take();
    expect(questions_ == questions + 1,
           QStringLiteral("New asked %1 questions").arg(questions_ - questions));
    const bool renewed = after.credits == before.bankroll &&
                         std::all_of(after.stats.begin(), after.stats.end(),
                                     [](const GameStats& s) { return sameStats(s, GameStats{}); });
    bool unchanged = after.credits == before.credits;
    for (int g = 0; g < GameCount; ++g)
        unchanged = unchanged && sameStats(before.stats[g], after.stats[g]);
    expect(renewed || unchanged, QStringLiteral("New left credits %1 (bankroll %2, before %3)")
                                     .arg(after.credits)
                                     .arg(before.bankroll)
                                     .arg(before.credits));
    if (renewed) {
        // The history keeps what came before; only the ledger starts again.
        if (HistoryStore* store = historyStore()) {
            historyAtNew_ = store->figures(0);
            lastRoundAtNew_ = store->lastRoundId();
        }
        for (int g = 0; g < GameCount; ++g)
            straddled_[std::size_t(g)] = roundInFlight(g);
        base_ = after.credits;
        netWon_ = {};
    }
    checkBetweenVisits(QStringLiteral("after New"));
}

void TestRandomSession::soundStep() {
    log(QStringLiteral("main: Sound1"));
    used_.insert(QStringLiteral("main: Sound1"));
    const bool before = ledger().soundOn;
    mainform->Sound1->trigger();
    expect(ledger().soundOn == !before && mainform->Sound1->isChecked() == ledger().soundOn,
           QStringLiteral("Sound left soundOn %1, the menu check %2")
               .arg(ledger().soundOn)
               .arg(mainform->Sound1->isChecked()));
    checkBetweenVisits(QStringLiteral("after Sound"));
}

void TestRandomSession::bankrollStep() {
    const int item = int(rng_() % Tbrollform::ItemCount);
    const int ending = int(rng_() % 4); // OK, Cancel, the close box, Escape
    log(QStringLiteral("main: Bankroll1, item %1, %2")
            .arg(item)
            .arg(QStringList{"OK", "Cancel", "close()", "Escape"}[ending]));
    used_.insert(QStringLiteral("main: Bankroll1"));
    const Snapshot before = Snapshot::take();
    const std::size_t notices = notices_.size();
    int shownItem = -2;
    bool reached = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<Tbrollform*>(QApplication::activeModalWidget());
        if (!expect(dialog == brollform, QStringLiteral("the credits dialog is not up"))) {
            if (QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
            return;
        }
        reached = true;
        shownItem = dialog->itemIndex();
        QTest::mouseClick(dialog->item(item), Qt::LeftButton);
        switch (ending) {
        case 0:
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
            break;
        case 1:
            QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton);
            break;
        case 2:
            dialog->close();
            break;
        default:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        }
    });
    mainform->Bankroll1->trigger();
    if (!reached)
        return;
    expect(shownItem == Tbrollform::itemIndexFor(before.bankroll),
           QStringLiteral("the credits dialog opened on item %1 with bankroll %2")
               .arg(shownItem)
               .arg(before.bankroll));
    const std::int32_t want = ending == 0 ? Tbrollform::Values[item] : before.bankroll;
    expect(ledger().bankroll == want,
           QStringLiteral("the bankroll is %1, expected %2").arg(ledger().bankroll).arg(want));
    const std::size_t wantNotices = ending == 0 ? 1 : 0;
    expect(notices_.size() - notices == wantNotices &&
               (wantNotices == 0 || notices_.back() == BankrollNotice.toStdString()),
           QStringLiteral("the credits dialog gave %1 notices").arg(notices_.size() - notices));
    expect(ledger().credits == before.credits,
           QStringLiteral("the credits dialog changed the credits"));
    expect(!brollform->isVisible(), QStringLiteral("the credits dialog stayed open"));
    checkBetweenVisits(QStringLiteral("after Credits"));
}

void TestRandomSession::statsStep(bool open) {
    const bool wasVisible = statsform->isVisible();
    if (open) {
        log(QStringLiteral("main: Stats1%1").arg(wasVisible ? " (already open)" : ""));
        used_.insert(QStringLiteral("main: Stats1"));
        mainform->Stats1->trigger();
        expect(statsform->isVisible(), QStringLiteral("Stats did not open"));
        if (!wasVisible) {
            // A fresh opening shows the ledger as it is now.
            for (int g = 0; g < GameCount; ++g) {
                const GameStats& s = ledger().gameStats[g];
                statsShown_[g] = {QString::number(s.played), QString::number(s.bet),
                                  QString::number(s.netWon)};
            }
        }
        checkStatsGrid(QStringLiteral("Stats"));
    } else {
        log(QStringLiteral("main: Stats OK"));
        if (wasVisible) {
            used_.insert(QStringLiteral("main: Stats OK"));
            QTest::mouseClick(statsform->BitBtn1, Qt::LeftButton);
        }
        expect(!statsform->isVisible(), QStringLiteral("Stats stayed open after OK"));
    }
    checkBetweenVisits(QStringLiteral("after Stats"));
}

void TestRandomSession::aboutStep() {
    const bool escape = rng_() % 2;
    log(QStringLiteral("main: About1, %1").arg(escape ? "Escape" : "OK"));
    used_.insert(QStringLiteral("main: About1"));
    bool reached = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!expect(dialog == aboutregform, QStringLiteral("the about dialog is not up"))) {
            if (dialog)
                dialog->close();
            return;
        }
        reached = true;
        if (escape)
            QTest::keyClick(aboutregform, Qt::Key_Escape);
        else
            QTest::mouseClick(aboutregform->OKButton, Qt::LeftButton);
    });
    mainform->About1->trigger();
    expect(reached && !aboutregform->isVisible(), QStringLiteral("About did not close"));
    checkBetweenVisits(QStringLiteral("after About"));
}

void TestRandomSession::helpStep(bool open) {
    HelpWindow* help = mainform->helpWindow();
    if (open) {
        log(QStringLiteral("main: Help1"));
        used_.insert(QStringLiteral("main: Help1"));
        mainform->Help1->trigger();
        expect(help->isVisible(), QStringLiteral("Help did not open"));
    } else {
        log(QStringLiteral("main: Help Close"));
        if (help->isVisible()) {
            used_.insert(QStringLiteral("main: Help Close"));
            QTest::mouseClick(help->closeButton, Qt::LeftButton);
        }
        expect(!help->isVisible(), QStringLiteral("Help stayed open"));
    }
    checkBetweenVisits(QStringLiteral("after Help"));
}

void TestRandomSession::statusTimerStep() {
    log(QStringLiteral("main: Timer2"));
    used_.insert(QStringLiteral("main: Timer2"));
    mainform->Timer2Timer();
    checkBetweenVisits(QStringLiteral("after Timer2"));
}

void TestRandomSession::quitAndRestartStep() {
    log(QStringLiteral("main: Quit1 and start again"));
    used_.insert(QStringLiteral("main: Quit1"));
    const Snapshot before = Snapshot::take();
    mainform->Quit1->trigger();
    expect(!mainform->isVisible() && !statsform->isVisible() &&
               !mainform->helpWindow()->isVisible(),
           QStringLiteral("Quit left a window open"));
    QFile file(QString::fromStdString(configPath()));
    expect(file.open(QIODevice::ReadOnly) &&
               file.readAll() == QByteArray::fromStdString(configText()),
           QStringLiteral("orv.cfg does not hold the ledger after Quit"));
    for (int g = 0; g < GameCount; ++g)
        straddled_[std::size_t(g)] = straddled_[std::size_t(g)] || roundInFlight(g);
    stopSuite();
    // A new run of the program: a new session of the same history.
    closeHistory();
    expect(openHistory(historyPath_), QStringLiteral("the history did not open again"));
    settledCredits_.clear();
    startSuite();
    const Snapshot after = Snapshot::take();
    bool same = after.credits == before.credits && after.bankroll == before.bankroll &&
                after.soundOn == before.soundOn && after.shufflePasses == before.shufflePasses;
    for (int g = 0; g < GameCount; ++g)
        same = same && sameStats(before.stats[g], after.stats[g]);
    expect(same, QStringLiteral("the ledger read back after Quit differs from the one written"));
    checkBetweenVisits(QStringLiteral("after the restart"));
}

QTEST_MAIN(TestRandomSession)
#include "tst_randomsession.moc"
