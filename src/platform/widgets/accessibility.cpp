// What a screen reader hears: names and roles of the suite's own widgets, spoken card names,
// and the announcement of a text that changed.
#include "platform/widgets/accessibility.h"

#include "platform/widgets/aligngrid.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/spinbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <functional>

namespace velmora {

namespace {

// A control of ours that takes clicks shows the pointing hand; a plain frame does not.
bool takesClicks(const QWidget* widget) {
    // cursor() on a widget without its own cursor gives its parent's, so the attribute is tested
    // first; otherwise a plain label inside a clickable panel would pass for a button.
    return widget->testAttribute(Qt::WA_SetCursor) &&
           widget->cursor().shape() == Qt::PointingHandCursor;
}

// Doubled ampersands are parked as \x01 while the single ones are removed, then put back as one:
// "Save && &Quit" becomes "Save & Quit". Removing first would lose the ampersand that is meant to
// be read.
QString withoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// A widget of ours that shows a caption: its name is the caption unless it was given one, and
// one that takes clicks is a button that a reader can press.
class CaptionedWidget : public QAccessibleWidget {
public:
    // Both functions may be empty: without a caption the name comes from Qt's own handling, and
    // without a press no press action is offered. The caption is a function, not a string, so each
    // request reads the text as it is then.
    CaptionedWidget(QWidget* widget, QAccessible::Role role, std::function<QString()> caption,
                    std::function<void()> press)
        : QAccessibleWidget(widget, role), caption_(std::move(caption)), press_(std::move(press)) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && caption_)
            return withoutMnemonic(caption_());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Offered first in the list, and left out while the widget is disabled. doAction repeats
        // the test, as the widget may have been disabled since the reader asked.
        if (press_ && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (press_ && name == pressAction() && widget()->isEnabled())
            press_();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    std::function<QString()> caption_;
    std::function<void()> press_;
};

// Kept as a property of the grid itself, so names given before a reader starts are there when the
// first cell is made.
const char* const CellNames = "velmoraSpokenCells"; // a QStringList, row by row

// One cell of an AlignGrid: a grid draws its cells itself, so they are no widgets of their own.
class GridCell : public QAccessibleInterface {
public:
    // The index counts cells row by row: in a grid of 5 columns, index 13 is column 3, row 2.
    GridCell(AlignGrid* grid, int index) : grid_(grid), index_(index) {}

    // The grid pointer clears itself when the grid is destroyed, so a cell that a reader still
    // holds turns invalid instead of reaching a dead widget. The methods that use column() or
    // row() test this first.
    bool isValid() const override { return grid_ && index_ < count(grid_); }
    // With no QObject behind it, Qt cannot tie the cell's life to an object; AccessibleGrid keeps
    // its id and deletes it.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    // A name set through setSpokenCell wins; a missing or empty entry falls back to the text the
    // grid shows. Other kinds of text, such as a description, are empty.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        const QStringList names = grid_->property(CellNames).toStringList();
        if (index_ < names.size() && !names.at(index_).isEmpty())
            return names.at(index_);
        return grid_->cell(column(), row());
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = grid_->cellRect(column(), row());
        return QRect(grid_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !isValid() || !grid_->isVisible();
        s.disabled = !isValid() || !grid_->isEnabled();
        return s;
    }

    static int count(const AlignGrid* grid) { return grid->columnCount() * grid->rowCount(); }

private:
    // Both divide by the column count, which cannot be zero once isValid() has found the index
    // below columns times rows.
    int column() const { return index_ % grid_->columnCount(); }
    int row() const { return index_ / grid_->columnCount(); }

    QPointer<AlignGrid> grid_;
    int index_;
};

// A grid with its cells as children, each made the first time a reader asks for it.
class AccessibleGrid : public QAccessibleWidget {
public:
    explicit AccessibleGrid(AlignGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // Registering a cell hands it to Qt's cache, which would keep it after the grid's interface
    // has gone, so the cells are deleted here by id.
    ~AccessibleGrid() override {
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return GridCell::count(grid()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // One interface per index, made once and then reused: indexOfChild compares pointers and
        // would not find a cell that was made anew on each request. The map is mutable because Qt
        // asks through const methods.
        auto it = cells_.constFind(index);
        if (it == cells_.cend())
            it = cells_.insert(
                index, QAccessible::registerAccessibleInterface(new GridCell(grid(), index)));
        return QAccessible::accessibleInterface(*it);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = cells_.cbegin(); it != cells_.cend(); ++it)
            if (QAccessible::accessibleInterface(*it) == child)
                return it.key();
        return -1;
    }
    // Takes screen coordinates, which are mapped into the grid. cellAt gives (-1, -1) outside the
    // cells, so testing x is enough; column 3, row 2 of 5 columns becomes child 13.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint cell = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        if (cell.x() < 0)
            return nullptr;
        return child(cell.y() * grid()->columnCount() + cell.x());
    }

private:
    AlignGrid* grid() const { return static_cast<AlignGrid*>(widget()); }
    mutable QHash<int, QAccessible::Id> cells_;
};

// Qt calls this with the widget's class name and then with those of its base classes, so a
// subclass of these widgets is also caught here. Returning nullptr lets Qt go on to its other
// factories and its standard interface.
QAccessibleInterface* accessibleWidget(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("velmora::BevelPanel")) {
        auto* panel = static_cast<BevelPanel*>(widget);
        // Whether the panel is a button is settled when the interface is made, so the pointing
        // hand has to be set before a reader first asks.
        if (takesClicks(panel))
            return new CaptionedWidget(
                panel, QAccessible::Button, [panel] { return panel->caption(); },
                [panel] {
                    // Tested at the moment of the press, since the panel may have become unusable
                    // after the interface was made.
                    if (panel->usable())
                        emit panel->clicked();
                });
        return new CaptionedWidget(
            panel, panel->caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText,
            [panel] { return panel->caption(); }, {});
    }
    if (className == QLatin1String("velmora::Label3D")) {
        auto* label = static_cast<Label3D*>(widget);
        std::function<void()> press;
        if (takesClicks(label))
            press = [label] { emit label->clicked(); };
        // An empty `press` marks a label that takes no clicks: it sets the role here and hides the
        // press action in CaptionedWidget.
        return new CaptionedWidget(
            label, press ? QAccessible::Button : QAccessible::StaticText,
            [label] { return label->text(); }, press);
    }
    if (className == QLatin1String("velmora::AlignGrid"))
        return new AccessibleGrid(static_cast<AlignGrid*>(widget));
    // Without caption or press function, the control gets just the spin box role and the name set
    // on the widget.
    if (className == QLatin1String("velmora::SpinButton"))
        return new CaptionedWidget(widget, QAccessible::SpinBox, {}, {});
    return nullptr;
}

// Only a list entry: nothing is built until a reader (or a test) asks about a widget.
void installAccessibleWidgets() {
    QAccessible::installFactory(accessibleWidget);
}

} // namespace

// Runs when the application object is created, so no window has to register the factory.
Q_COREAPP_STARTUP_FUNCTION(installAccessibleWidgets)

QString spokenCard(const QString& faceName) {
    // The first group is all that follows "card"; the second is filled for wild deuces alone.
    // "card38" gives "38" and nothing, "card2cw" gives "2cw" and "c".
    static const QRegularExpression pattern(QStringLiteral("^card(\\d+|2([cdhs])w)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Each word is translated, and "%1 of %2" puts them in the language's order
    // ("Herz-Dame", "Dame de cœur").
    static const char* const ranks[] = {
        QT_TRANSLATE_NOOP("SpokenCards", "Ace"),   QT_TRANSLATE_NOOP("SpokenCards", "Two"),
        QT_TRANSLATE_NOOP("SpokenCards", "Three"), QT_TRANSLATE_NOOP("SpokenCards", "Four"),
        QT_TRANSLATE_NOOP("SpokenCards", "Five"),  QT_TRANSLATE_NOOP("SpokenCards", "Six"),
        QT_TRANSLATE_NOOP("SpokenCards", "Seven"), QT_TRANSLATE_NOOP("SpokenCards", "Eight"),
        QT_TRANSLATE_NOOP("SpokenCards", "Nine"),  QT_TRANSLATE_NOOP("SpokenCards", "Ten"),
        QT_TRANSLATE_NOOP("SpokenCards", "Jack"),  QT_TRANSLATE_NOOP("SpokenCards", "Queen"),
        QT_TRANSLATE_NOOP("SpokenCards", "King")};
    static const char* const suits[] = {
        QT_TRANSLATE_NOOP("SpokenCards", "clubs"), QT_TRANSLATE_NOOP("SpokenCards", "diamonds"),
        QT_TRANSLATE_NOOP("SpokenCards", "hearts"), QT_TRANSLATE_NOOP("SpokenCards", "spades")};
    const auto word = [](const char* english) {
        return QCoreApplication::translate("SpokenCards", english);
    };
    const QRegularExpressionMatch match = pattern.match(faceName);
    if (!match.hasMatch())
        return {};
    if (match.capturedLength(2)) {
        // The letters stand in the same order as `suits`, so the position found is the index
        // there; "h" gives 2, hearts.
        const int suit = int(QStringLiteral("cdhs").indexOf(match.captured(2).toLower()));
        return QCoreApplication::translate("SpokenCards", "Two of %1, wild",
                                           "a deuce that counts as any card; %1 is the suit")
            .arg(word(suits[suit]));
    }
    // Cards run suit by suit, ace to king, from 1. For 38, 37 % 13 is 11, Queen, and 37 / 13 is 2,
    // hearts. A number too large for an int becomes 0 and ends in the empty result, as 55 does.
    const int n = match.captured(1).toInt();
    if (n >= 1 && n <= 52)
        return QCoreApplication::translate("SpokenCards", "%1 of %2",
                                           "a card: %1 is the rank (Queen), %2 the suit (hearts)")
            .arg(word(ranks[(n - 1) % 13]), word(suits[(n - 1) / 13]));
    if (n == 53 || n == 54)
        return word(QT_TRANSLATE_NOOP("SpokenCards", "Joker"));
    return {};
}

void setSpokenName(QWidget* widget, const QString& name) {
    // An unchanged name is skipped, so callers may set it on every refresh without the reader
    // repeating itself.
    if (widget && widget->accessibleName() != name)
        widget->setAccessibleName(name); // tells a listening reader itself
}

void setSpokenCell(AlignGrid* grid, int column, int row, const QString& name) {
    if (!grid || column < 0 || row < 0 || column >= grid->columnCount() || row >= grid->rowCount())
        return;
    QStringList names = grid->property(CellNames).toStringList();
    const int index = row * grid->columnCount() + column;
    // The list grows just as far as the cell being named, and the gaps stay empty, which GridCell
    // reads as "use the cell's text". Naming column 3, row 2 of 5 columns first makes 14 entries.
    while (names.size() <= index)
        names.append(QString());
    if (names.at(index) == name)
        return;
    names[index] = name;
    // `names` is a copy of the property's value, so it has to be written back, and before the
    // event, since a reader may ask for the new name at once.
    grid->setProperty(CellNames, names);
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* cell =
                QAccessible::queryAccessibleInterface(grid)->child(index)) {
            QAccessibleEvent event(cell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

// Call it after the text has changed: the event carries no text, and the reader answers it by
// asking for the widget's current name.
void announce(QWidget* widget) {
    if (!widget || !QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace velmora
