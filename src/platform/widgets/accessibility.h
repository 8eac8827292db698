// What a screen reader hears: names and roles of the suite's own widgets, spoken card names,
// and the announcement of a text that changed.
#pragma once

#include <QString>

class QWidget;

namespace velmora {

class AlignGrid;

// "Queen of hearts", "Joker", "Two of clubs, wild" for a face name such as "card38" or
// "card2cw"; empty for a name that is no card.
QString spokenCard(const QString& faceName);

// Gives `widget` the accessible name `name` (a reader hears it change, as for any name) and,
// where the widget shows the name's text itself, nothing more is needed. Cheap when no
// reader listens.
void setSpokenName(QWidget* widget, const QString& name);

// What a reader hears for one cell of a grid ("Square 3: 10"); a cell not named so is heard as
// its text.
void setSpokenCell(AlignGrid* grid, int column, int row, const QString& name);

// Tells a listening reader that what `widget` shows changed ("PLAYER WINS", "Won: 8").
// Nothing happens, and nothing is built, while no reader listens.
void announce(QWidget* widget);

} // namespace velmora
