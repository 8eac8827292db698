// The odds window: every game's exact return and the chance of each way it pays, page by page.
#pragma once

#include "core/odds.h"
#include "core/odds/pokerengine.h"
#include "core/records/ledger.h"
#include "platform/odds/oddsjobs.h"
#include "platform/odds/oddsservice.h"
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

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace velmora {

class AlignGrid;
class BankrollPage;
class BevelPanel;
class CasinoChartPage;
class OddsService;
class OddsTicket;
class PayTableEditor;
class StrategyView;

// The name of a game's page in links ("odds:keno"): jacksorbetter, jokerswild, deuceswild, keno,
// blackjack, slots, scratch. Unknown names give nothing.
QString oddsPageName(GameId game);
std::optional<GameId> oddsPageGame(const QString& name);

// What the window asks of the odds engine, and the service that runs it and keeps its figures
// (null: the program's). Tests put a slow or counting stand-in, with a service of its own, in
// its place. `analyse` works out the suite's own machines, `analyseTable` any other, and
// `buildCharts` any machine's strategy charts; `blackjackRound` BlackJack's round as a
// distribution, for its standard deviation; `casinoChart` and `casinoEdge` the Casino BlackJack
// page's chart and house edges.
struct OddsEngine {
    std::function<PokerAnalysis(Machine, int, const ProgressCallback&)> analyse = analyseMachine;
    std::function<MachineAnalysis(const VideoPokerMachine&, int,
                                  const std::function<bool(int, int)>&)>
        analyseTable = analysePokerMachine;
    ChartBuilder buildCharts = buildStrategyCharts;
    std::function<double()> blackjack = blackjackReturn;
    std::function<OutcomeDistribution()> blackjackRound = blackjackOutcomes;
    CasinoChartBuilder casinoChart = basicStrategyChart;
    CasinoEdgeCalculator casinoEdge = blackjackEdge;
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
    // The game whose page is shown; with the Bankroll or the Casino BlackJack page shown, the
    // game page shown last.
    GameId currentGame() const;
    QWidget* page(GameId game) const;

    // The Bankroll page, after the games in the list.
    void showBankroll();
    bool bankrollShown() const;
    BankrollPage* bankrollPage() const { return bankroll_; }

    // The Casino BlackJack page (its basic-strategy chart), after the Bankroll page.
    void showCasinoChart();
    bool casinoChartShown() const;
    CasinoChartPage* casinoChartPage() const { return casinoChart_; }

    // Shows the window over `owner`. A game window runs modally, so a window that is not its
    // own is blocked behind it: opened from there, this window becomes the game's for as long
    // as the game is open, then goes back to the window it was made for.
    void openOver(QWidget* owner);

    // The bet a poker page shows, 1..5; and the same as a click on its bet button.
    int pokerBet(Machine machine) const;
    void choosePokerBet(Machine machine, int bet);
    // The machine a poker page shows: its own suite machine unless another is chosen in its
    // machineBox, whose entries carry a key: a built-in machine's id, or the file of one of the
    // player's tables. Choosing a key the page does not offer changes nothing (false).
    const VideoPokerMachine& shownMachine(GameId game) const;
    bool choosePokerMachine(GameId game, const QString& key);

    // A poker page shows its figures or, by its Strategy button, the strategy chart of the
    // machine and bet it shows; the chart is built only while that view is looked at.
    void showStrategy(GameId game, bool shown);
    bool strategyShown(GameId game) const;
    StrategyView* strategyView(GameId game) const;

    // Where the player's pay tables are kept: the user's data folder unless a test sets one.
    // Setting it reads the tables again.
    QString payTableFolder() const { return payTableFolder_; }
    void setPayTableFolder(const QString& folder);
    // Opens the pay table editor (window-modal) on the machine a poker page shows, as its
    // "Edit pay table" button does; the table it saves is then the page's choice.
    PayTableEditor* editPayTable(GameId game);

    // The picks the Keno page shows, 1..10.
    int kenoPicks() const { return kenoPicks_; }
    void chooseKenoPicks(int picks);

    // Whether a poker analysis or the BlackJack figure is being worked out now. A suite
    // machine's page works out its figures, then its standard deviation, one after the other.
    bool pokerBusy() const { return pokerTicket_ != nullptr; }
    // BlackJack's return and its distribution (for the deviation) are two pieces of work.
    bool blackjackBusy() const { return blackjackTicket_ || blackjackRoundTicket_; }

    QListWidget* gameList;
    QStackedWidget* pages;
    QPushButton* closeButton;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A machine a poker page offers. A suite machine's figures are those of the suite's own
    // analysis, the one the History window and the coach share.
    struct MachineChoice {
        VideoPokerMachine machine;
        std::optional<Machine> suite;
        QString key;  // a built-in machine's id, a player's table's file
        QString file; // a player's table's file; empty for a built-in machine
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
        // A poker page's machines, in its box's order, and the one chosen.
        QComboBox* machineBox = nullptr;
        QLabel* deviationFigure = nullptr;
        QLabel* note = nullptr;
        std::vector<MachineChoice> machines;
        int chosenMachine = 0;
        // A poker page's Strategy button and view, shown in place of the figures.
        BevelPanel* strategyButton = nullptr;
        StrategyView* strategy = nullptr;
        bool strategyShown = false;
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
    QLabel* addNote(Page& page, const QString& text);
    void fillTable(Page& page, const std::vector<QStringList>& rows);
    void markChoice(Page& page, int chosen);

    void buildPokerPage(GameId game);
    void buildKenoPage(GameId game);
    void buildBlackjackPage(GameId game);
    void buildSlotsPage(GameId game);
    void buildScratchPage(GameId game);

    void addDeviation(Page& page);
    void activate(GameId game);       // fills the page, starting its work when it needs some
    bool lookedAt(GameId game) const; // its page is shown in the window on screen
    void offerMachines();             // the poker pages' machines to the Bankroll page
    void fillPoker(GameId game);
    void fillKeno(GameId game);
    void fillBlackjack(GameId game);
    void fillSlots(GameId game);
    void fillScratch(GameId game);

    void addMachineChoice(Page& page, GameId game);
    void addStrategy(Page& page, GameId game);
    void reloadPayTables();
    void fillMachineBox(Page& page, Machine own);
    void showPokerMachine(GameId game, int index);
    QStringList pokerKeys(GameId game) const; // the jobs behind the page's figures now
    void startPoker(GameId game, const QString& key, OddsWork work);
    void stopPoker();
    void pokerDone(GameId game, const QString& key, const std::any& value);
    void startBlackjack();
    void blackjackDone(const std::any& value);
    void blackjackRoundDone(const std::any& value);

    Page& pageOf(GameId game) { return pages_[static_cast<int>(game)]; }
    const Page& pageOf(GameId game) const { return pages_[static_cast<int>(game)]; }

    LayoutScale scale_;
    OddsEngine engine_;
    OddsService& service_;
    std::array<Page, GameCount> pages_{};
    std::array<int, 3> pokerBets_ = {1, 1, 1};
    int kenoPicks_ = 1;
    QString payTableFolder_;
    std::vector<MachineChoice> playerTables_;
    std::vector<std::pair<QString, QString>> unusableTables_; // each file, what is wrong
    bool playerTablesCut_ = false;

    // The work under way, one poker analysis and the BlackJack figure at most.
    OddsTicket* pokerTicket_ = nullptr;
    GameId pokerJobGame_ = GameId::JacksOrBetter;
    QString pokerJobKey_;
    OddsTicket* blackjackTicket_ = nullptr;
    OddsTicket* blackjackRoundTicket_ = nullptr;
    BankrollPage* bankroll_ = nullptr;
    CasinoChartPage* casinoChart_ = nullptr;
    GameId lastGame_ = GameId::JacksOrBetter; // the game page shown last

    QPointer<QWidget> home_;  // the window this one was made for
    QPointer<QWidget> guest_; // a game window that holds this one while it is open
};

} // namespace velmora
