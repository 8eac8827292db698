// The odds window: every game's exact return and the chance of each way it pays, page by page.
#pragma once

#include "core/odds.h"
#include "core/records/ledger.h"
#include "platform/widgets/layoutscale.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace velmora {

class AlignGrid;
class BevelPanel;

// How the window words a figure. A return or chance of 0.995439 reads "99.54 %"; a chance below
// one in a hundred keeps three significant digits ("0.00248 %"), so a royal flush is not "0.00 %".
QString returnText(double rate);
QString chanceText(double chance);
// "1 in 40,391"; below a hundred with one decimal ("1 in 4.5"); "never" for no chance at all.
QString oneInText(double chance);

// The name of a game's page in links ("odds:keno"): jacksorbetter, jokerswild, deuceswild, keno,
// blackjack, slots, scratch. Unknown names give nothing.
QString oddsPageName(GameId game);
std::optional<GameId> oddsPageGame(const QString& name);

// What the window asks of the odds engine. Tests put a slow or counting stand-in in its place.
struct OddsEngine {
    std::function<PokerAnalysis(Machine, int, const ProgressCallback&)> analyse = analyseMachine;
    std::function<double()> blackjack = blackjackReturn;
};

class OddsWindow : public QDialog {
    Q_OBJECT
public:
    explicit OddsWindow(QWidget* parent = nullptr, OddsEngine engine = {});
    // Stops the work in flight and waits for its threads, so none outlives the window.
    ~OddsWindow() override;

    // The page of a game, shown in the list and the page stack.
    void showGame(GameId game);
    GameId currentGame() const;
    QWidget* page(GameId game) const;

    // Shows the window over `owner`. A game window runs modally, so a window that is not its
    // own is blocked behind it: opened from there, this window becomes the game's for as long
    // as the game is open, then goes back to the window it was made for.
    void openOver(QWidget* owner);

    // The bet a poker page shows, 1..5; and the same as a click on its bet button.
    int pokerBet(Machine machine) const;
    void choosePokerBet(Machine machine, int bet);
    // The picks the Keno page shows, 1..10.
    int kenoPicks() const { return kenoPicks_; }
    void chooseKenoPicks(int picks);

    // Whether a poker analysis or the BlackJack figure is being worked out now.
    bool pokerBusy() const { return pokerJob_ != nullptr; }
    bool blackjackBusy() const { return blackjackJob_ != nullptr; }

    QListWidget* gameList;
    QStackedWidget* pages;
    QPushButton* closeButton;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shared by the window and one worker thread; the worker looks at `stop` between steps.
    struct Job {
        std::atomic<bool> stop{false};
        std::atomic<bool> finished{false};
        std::atomic<int> lastStep{-1}; // progress in thousandths, posted only when it moves
    };
    struct Worker {
        std::shared_ptr<Job> job;
        std::thread thread;
    };
    // The controls of one page; those a page has not are null.
    struct Page {
        QWidget* widget = nullptr;
        QLabel* returnFigure = nullptr;
        QLabel* returnCaption = nullptr;
        QProgressBar* progress = nullptr;
        AlignGrid* table = nullptr;
        BevelPanel* tableFrame = nullptr;
        int tableTop = 0; // design pixels
        std::vector<BevelPanel*> choices;
    };

    void buildList();
    Page& makePage(GameId game, const QString& title);
    void addChoices(Page& page, const QString& label, int count, const char* namePrefix,
                    const std::function<void(int)>& choose);
    void addReturnPanel(Page& page, int top);
    void addTable(Page& page, int top);
    void buildPokerPage(Machine machine);
    void buildKenoPage();
    void buildBlackjackPage();
    void buildSlotsPage();
    void buildScratchPage();
    void fillTable(Page& page, const std::vector<QStringList>& rows);
    void markChoice(Page& page, int chosen);

    void activate(GameId game); // fills the page, starting its work when it needs some
    void showPoker(Machine machine);
    void showKeno();
    void showSlots();
    void showScratch();
    void showBlackjack();

    void startPoker(Machine machine, int bet);
    void stopPoker();
    void pokerProgress(const std::shared_ptr<Job>& job, int step);
    void pokerDone(const std::shared_ptr<Job>& job, Machine machine, int bet,
                   const PokerAnalysis& result);
    void startBlackjack();
    void blackjackDone(double net);
    void launch(const std::shared_ptr<Job>& job, std::function<void()> work);
    void reapWorkers();

    Page& pageOf(GameId game) { return pages_[static_cast<int>(game)]; }

    LayoutScale scale_;
    OddsEngine engine_;
    std::array<Page, GameCount> pages_{};
    std::array<int, 3> pokerBets_ = {1, 1, 1};
    int kenoPicks_ = 1;

    std::vector<Worker> workers_;
    std::shared_ptr<Job> pokerJob_;
    std::pair<Machine, int> pokerJobKey_{Machine::JacksOrBetter, 0};
    std::shared_ptr<Job> blackjackJob_;
    std::map<std::pair<Machine, int>, PokerAnalysis> pokerCache_;
    std::optional<double> blackjackNet_;

    QPointer<QWidget> home_;  // the window this one was made for
    QPointer<QWidget> guest_; // a game window that holds this one while it is open
};

} // namespace velmora
