// The main window: the game launcher with its menu, status bar and the booking of each visit.
#pragma once

#include "core/records/ledger.h"
#include "platform/widgets/layoutscale.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;

namespace velmora {

class Button3D;
class CasinoBlackjackWindow;
class HelpWindow;
class HistoryWindow;
class Label3D;
class OddsWindow;
class TrainerWindow;

class Tmainform : public QMainWindow {
    Q_OBJECT
public:
    explicit Tmainform(QWidget* parent = nullptr);
    ~Tmainform() override;

    // The window a game button opens. A game without one leaves its button doing nothing.
    void setGameWindow(GameId game, QDialog* window);
    QDialog* gameWindow(GameId game) const;

    // The other windows are made when a menu item or button first needs one of them. Whatever
    // makes them is handed over here, and runs once.
    void setWindowMaker(std::function<void()> make);
    void makeWindows();

    const LayoutScale& layoutScale() const { return scale_; }

    // The session ends from outside (a termination signal, the desktop logging out): every
    // window open over this one is closed as its close box would, so a round in flight is
    // finished and its visit booked, then this window closes and saves as Game > Quit does.
    void requestQuit();
    // Last resort when the application quits without this window having closed: finishes and
    // books what is open and saves, once.
    void endSession();
    // Whether the last save of the player's file succeeded.
    bool lastSaveOk() const { return lastSaveOk_; }
    // The 24 lines a save made now writes: the ledger with the visit in progress booked.
    std::string ledgerText() const;
    // A later start on the same file asked for the running suite.
    void bringToFront();
    HelpWindow* helpWindow();       // made on first use: most sessions never open Help
    HistoryWindow* historyWindow(); // the same
    OddsWindow* oddsWindow();       // the same
    TrainerWindow* trainerWindow(); // the same
    CasinoBlackjackWindow* casinoBlackjackWindow(); // the same
    // Opens the odds window on a game's page; over the game window when one runs modally,
    // since a help page inside a game asks for it too.
    void showOdds(GameId game);

    QLabel* Image1;    // the palm beach, stretched behind everything
    Label3D* Label3D1; // "VELMORA CASINO"
    Button3D* Button3D1;
    Button3D* Button3D2;
    Button3D* Button3D3;
    Button3D* Button3D4;
    Button3D* Button3D5;
    Button3D* Button3D6;
    Button3D* Button3D7;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel0; // "Credits: " and the balance
    QLabel* StatusPanel1; // the hint of the highlighted menu item
    QTimer* Timer2;
    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* New1;
    QAction* Practice1;        // Game > Practice: the video poker trainer
    QAction* CasinoBlackjack1; // Game > Casino BlackJack: the casino table
    QAction* Quit1;
    QMenu* Options1;
    QAction* Sound1;
    QAction* Bankroll1;
    QAction* Coach1 = nullptr; // Options > Coach, a check item
    QMenu* Size1;              // Options > Size: Size100, Size125, Size150, Size200
    QAction* FourColour1;      // Options > Four-colour deck
    QMenu* StatsMenu1;
    QAction* Stats1;   // Stats > Statistics
    QAction* Odds1;    // Stats > Odds
    QAction* History1; // Stats > History
    QAction* About1;
    QAction* Help1;

public slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    // The hint handler: the status tip of the highlighted menu item, or empty.
    void ShowHint(const QString& hint);
    void Timer2Timer();
    void Button1Click(); // Keno
    void BitBtn3Click(); // BlackJack
    void BitBtn4Click(); // Jacks or Better
    void BitBtn5Click(); // Jokers Wild
    void BitBtn6Click(); // Deuces Wild
    void BitBtn1Click(); // Slots
    void BitBtn7Click(); // Scratch Card
    void New1Click();
    void Practice1Click();
    void CasinoBlackjack1Click();
    void Quit1Click();
    void Sound1Click();
    void Bankroll1Click();
    void Coach1Click();
    void SizeClick(int percent); // one of SizeChoices
    void FourColour1Click();
    void Stats1Click();
    void Odds1Click();
    void History1Click();
    void About1Click();
    void Help1Click();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // F1..F7 open the seven games, as their buttons do; F8 the trainer, as Game > Practice;
    // F9 the casino table, as Game > Casino BlackJack.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenu();
    void buildDisplayOptions();
    void buildStatsMenu();
    void buildClientArea(QWidget* client);
    void buildStatusBar();
    void playGame(GameId game);
    void bookVisit();
    void showCredits();
    void closeModalWindows();
    void quitWhenUnwound();

    LayoutScale scale_;
    std::array<QDialog*, GameCount> gameWindows_{};
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<HistoryWindow> history_;
    // Owned as a child window; it may be held by a game window for a while, and goes if that
    // one is deleted first, so only a guarded pointer is kept.
    QPointer<OddsWindow> odds_;
    QPointer<TrainerWindow> trainer_;                 // the same
    QPointer<CasinoBlackjackWindow> casinoBlackjack_; // the same
    std::function<void()> windowMaker_;
    bool placed_ = false;
    // The game window open now and the credits when it opened, until the visit is booked.
    bool visitOpen_ = false;
    GameId visitGame_ = GameId::Keno;
    std::int32_t visitCreditsBefore_ = 0;
    bool quitting_ = false;
    bool saved_ = false;
    bool lastSaveOk_ = true;
};

extern Tmainform* mainform;

} // namespace velmora
