// The Casino BlackJack table's rules: the dialog that chooses them and their place in the
// suite's preferences.
#pragma once

#include "core/rules/casinoblackjack.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace velmora {

// The rules kept in the preferences, or the house's usual ones where none are kept. Rules
// that are not the table's (a hand-edited file: 3 decks, a word no choice writes) are not
// dealt: the usual ones are, and `problem` says what was wrong, for the player.
BlackjackRules savedCasinoRules(QString* problem = nullptr);

// Keeps the rules in the preferences, written out at once. False when they could not be saved
// (the preferences' own sentence in `problem`); they still hold for this run.
bool saveCasinoRules(const BlackjackRules& rules, QString* problem = nullptr);

// "6 decks, dealer stands on soft 17, double any two, double after split, split to 4 hands,
// no surrender, peek, blackjack pays 3:2, cut card at 75 %".
QString rulesText(const BlackjackRules& rules);

class CasinoRulesDialog : public QDialog {
    Q_OBJECT
public:
    explicit CasinoRulesDialog(const BlackjackRules& rules, QWidget* parent = nullptr);

    // The rules as the controls stand now; validRules() may still refuse them.
    BlackjackRules chosenRules() const;
    void setRules(const BlackjackRules& rules);

    QComboBox* decksBox = nullptr;
    QComboBox* soft17Box = nullptr;
    QComboBox* doubleBox = nullptr;
    QCheckBox* dasBox = nullptr;
    QComboBox* splitBox = nullptr;
    QCheckBox* rsaBox = nullptr;
    QCheckBox* hsaBox = nullptr;
    QComboBox* surrenderBox = nullptr;
    QComboBox* holeCardBox = nullptr;
    QComboBox* paysBox = nullptr;
    QSpinBox* cutBox = nullptr;
    QLabel* problemLabel = nullptr;

public slots:
    // OK: rules the table deals close the dialog; others stay, with the reason shown.
    void accept() override;
};

} // namespace velmora
