// The odds window: every game's exact return and the chance of each way it pays, page by page.
#pragma once

#include "core/odds.h"
#include "core/records/ledger.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/layoutscale.h"

#include <QDialog>
#include <QPointer>
#include <any>
#include <array>
#include <functional>
#include <optional>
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
class OddsService;
class OddsTicket;

// The name of a game's page in links ("odds:keno"): jacksorbetter, jokerswild, deuceswild, keno,
// blackjack, slots, scratch. Unknown names give nothing.
QString oddsPageName(GameId game);
std::optional<GameId> oddsPageGame(const QString& name);

// What the window asks of the odds engine, and the service that runs it and keeps its figures
// (null: the program's). Tests put a slow or counting stand-in, with a service of its own, in
// its place.
struct OddsEngine {
    std::function<PokerAnalysis(Machine, int, const ProgressCallback&)> analyse = analyseMachine;
    std::function<double()> blackjack = blackjackReturn;
    OddsService* service = nullptr;
};

class OddsWindow : public QDialog {
    Q_OBJECT
public:
    // The window's work runs on the odds service; what is in flight when the window goes is
    // no longer wanted, and none of it reaches the window after.
    explicit OddsWindow(QWidget* parent = nullptr, OddsEngine engine = {});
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
    bool pokerBusy() const { return pokerTicket_ != nullptr; }
    bool blackjackBusy() const { return blackjackTicket_ != nullptr; }

    QListWidget* gameList;
    QStackedWidget* pages;
    QPushButton* closeButton;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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
    // A page of the list, in the list's order: how it is made, and how it is filled each time
    // it is shown (starting the work it needs).
    struct PageKind {
        GameId game;
        void (OddsWindow::*build)(GameId);
        void (OddsWindow::*fill)(GameId);
    };
    static const std::array<PageKind, GameCount> PageKinds;

    Page& makePage(GameId game, const QString& title);
    void buildList();
    void addChoices(Page& page, const QString& label, int count, const char* namePrefix,
                    const std::function<void(int)>& choose);
    void addReturnPanel(Page& page, int top);
    void addTable(Page& page, int top);
    void addNote(Page& page, const QString& text);
    void fillTable(Page& page, const std::vector<QStringList>& rows);
    void markChoice(Page& page, int chosen);

    void buildPokerPage(GameId game);
    void buildKenoPage(GameId game);
    void buildBlackjackPage(GameId game);
    void buildSlotsPage(GameId game);
    void buildScratchPage(GameId game);

    void activate(GameId game); // fills the page, starting its work when it needs some
    void fillPoker(GameId game);
    void fillKeno(GameId game);
    void fillBlackjack(GameId game);
    void fillSlots(GameId game);
    void fillScratch(GameId game);

    void startPoker(Machine machine, int bet);
    void stopPoker();
    void pokerDone(Machine machine, int bet, const std::any& value);
    void startBlackjack();
    void blackjackDone(const std::any& value);

    Page& pageOf(GameId game) { return pages_[static_cast<int>(game)]; }

    LayoutScale scale_;
    OddsEngine engine_;
    OddsService& service_;
    std::array<Page, GameCount> pages_{};
    std::array<int, 3> pokerBets_ = {1, 1, 1};
    int kenoPicks_ = 1;

    // The work under way, one poker analysis and the BlackJack figure at most.
    OddsTicket* pokerTicket_ = nullptr;
    std::pair<Machine, int> pokerJobKey_{Machine::JacksOrBetter, 0};
    OddsTicket* blackjackTicket_ = nullptr;

    QPointer<QWidget> home_;  // the window this one was made for
    QPointer<QWidget> guest_; // a game window that holds this one while it is open
};

} // namespace velmora
