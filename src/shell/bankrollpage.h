// The Odds window's Bankroll page: a game, a bet, a bankroll, a number of rounds and a target
// asked for; the chance of going broke, of reaching the target and where the bankroll ends
// worked out exactly by the odds service, shown in figures and two charts.
#pragma once

#include "platform/odds/oddsjobs.h"
#include "platform/widgets/layoutscale.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace velmora {

class BevelPanel;
class EndChart;
class OddsService;
class OddsTicket;
class RuinChart;

// The page's name in links ("odds:bankroll").
QString bankrollPageName();

class BankrollPage : public QWidget {
    Q_OBJECT
public:
    // `width` and `height` in design pixels; `analyse` works out a poker machine's figures.
    BankrollPage(QWidget* parent, const LayoutScale& scale, int width, int height,
                 OddsService& service, MachineAnalyser analyse);
    ~BankrollPage() override;

    // The poker machines the poker pages offer, each under its key, in their order; the
    // fixed-bet games follow them in the game box. The choice made stays when it is still
    // offered.
    void setMachines(const std::vector<std::pair<QString, VideoPokerMachine>>& machines);
    // Chooses a game by its key: a machine's, or a fixed-bet game's id (keno-4, slots, scratch,
    // blackjack). False, nothing changed, for a key the box does not offer.
    bool chooseGame(const QString& key);
    QString chosenGame() const;

    // As the Work out button: checks the question, then starts the work; false, with the
    // reason in the message line, for a question that cannot be asked.
    bool workOut();
    // As the Cancel button.
    void cancel();
    bool busy() const { return ticket_ != nullptr; }
    // The figures shown now, when there are some.
    const std::optional<RiskAnswer>& answer() const { return answer_; }
    // Hidden pages do no work: leaving the page stops what is under way.
    void setActive(bool active);

    QComboBox* gameBox;
    QLineEdit* betEdit;
    QLineEdit* bankrollEdit;
    QLineEdit* roundsEdit;
    QLineEdit* targetEdit;
    BevelPanel* workButton;
    BevelPanel* cancelButton;
    QProgressBar* progress;
    QLabel* message;
    RuinChart* ruinChart;
    EndChart* endChart;

private:
    struct Question {
        RiskGame game;
        RiskQuestion question;
    };
    // The question the controls ask, or the first thing wrong with it in the message line.
    std::optional<Question> question();
    void fillGames();
    void gameChosen();
    void finished(const QString& key, const std::any& value);
    void showAnswer(const RiskAnswer& answer, const RiskQuestion& question);
    void showMessage(const QString& text);
    void clearFigures();

    LayoutScale scale_;
    OddsService& service_;
    MachineAnalyser analyse_;
    std::vector<std::pair<QString, VideoPokerMachine>> machines_;
    OddsTicket* ticket_ = nullptr;
    QString ticketKey_;
    RiskQuestion asked_;
    std::optional<RiskAnswer> answer_;
    QLabel* ruinFigure_;
    QLabel* targetFigure_;
    std::vector<QLabel*> percentileFigures_;
    QLabel* roundFigure_;
};

} // namespace velmora
