// The yellow-on-black "Bet: ", "Won: " and "Credits: " labels of the game windows.
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>

namespace velmora {

QLabel* moneyLabel(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font);

// "Credits: " and the balance of the ledger, as every game window shows it.
void showCredits(QLabel* label);

} // namespace velmora
