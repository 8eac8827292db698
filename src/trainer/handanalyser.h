// The hand analyser: five cards chosen on a deck of the machine's cards or typed as text, and
// every hold of them ranked with its value and the chance of each final line.
#pragma once

#include "core/odds/pokermachines.h"
#include "platform/widgets/layoutscale.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velmora {

class SymbolLabel;

class HandAnalyser : public QWidget {
    Q_OBJECT
public:
    HandAnalyser(QWidget* parent, const LayoutScale& scale, int width, int height);

    // The machine and coins the holds are valued at. `ready`: the family's tables are built,
    // so ranking a hand costs nothing; until then the table waits and says so.
    void setMachine(const VideoPokerMachine& machine, int coins, bool ready);
    const VideoPokerMachine& machine() const { return machine_; }
    int coins() const { return coins_; }

    // Shows a hand (the deck marks its cards, the text reads it); false, and nothing changes,
    // for one that is not five different cards of the machine's deck.
    bool showHand(const Hand& hand);
    // The hand analysed now, when there is one.
    const std::optional<Hand>& hand() const { return hand_; }
    // The report Copy puts on the clipboard; empty without a hand.
    QString reportText() const;

    QLineEdit* handEdit = nullptr; // "Ah Kh Qh Jh 2c"
    QPushButton* analyseButton = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* clearButton = nullptr;
    QLabel* message = nullptr;          // what is wrong with a typed hand, or how to begin
    QTableWidget* holdsTable = nullptr; // the 32 holds, best first

signals:
    // A hand was shown by a click on the deck or typed; the window may bring the analyser up.
    void handShown();

private:
    void buildDeck(int top, int width);
    void deckClicked(CardNumber card);
    void analyseTyped();
    void markDeck();
    void fillTable();
    void setMessage(const QString& text, bool fault);

    LayoutScale scale_;
    VideoPokerMachine machine_;
    int coins_ = 5;
    bool ready_ = false;
    std::optional<Hand> hand_;
    std::vector<CardNumber> picked_; // cards clicked on the deck towards a hand, in order
    std::vector<std::pair<CardNumber, SymbolLabel*>> deck_;
    QWidget* deckArea_ = nullptr;
};

} // namespace velmora
