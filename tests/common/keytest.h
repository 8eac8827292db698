// The window tests' keyboard and screen-reader helpers: keys pressed as a player presses them,
// a window's whole look as text to compare, and the names a reader hears.
#pragma once

#include "platform/widgets/aligngrid.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/label3d.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>

namespace velmora::test {

// Where a key goes: the window's focused control, which hands on what it does not use.
inline QWidget* keyTarget(QWidget* window) {
    return window->focusWidget() ? window->focusWidget() : window;
}

// One press and release of `key`, as the player makes it.
inline void pressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(keyTarget(window), Qt::Key(key), modifiers);
}

// The repeats a held key sends after its first press.
inline void repeatKey(QWidget* window, int key) {
    QWidget* target = keyTarget(window);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(target, &event);
    }
}

// A picture by its pixels: two windows may draw the same picture into pixmaps of their own.
inline QString pictureKey(const QPixmap& pixmap) {
    if (pixmap.isNull())
        return QStringLiteral("none");
    const QImage image = pixmap.toImage();
    return QString::number(qHashBits(image.constBits(), std::size_t(image.sizeInBytes())), 16);
}

// What the window shows, control by control: texts, captions, colours, pictures, usability
// and visibility. Two windows that show the same look give the same text.
inline QString shownState(QWidget* window) {
    QStringList lines;
    lines << QStringLiteral("window visible %1").arg(window->isVisible());
    const auto children = window->findChildren<QWidget*>();
    for (const QWidget* w : children) {
        QString line = w->objectName() + QLatin1Char(' ') +
                       QString::number(w->isVisibleTo(window)) + QString::number(w->isEnabled());
        if (auto* label = qobject_cast<const QLabel*>(w))
            line += label->text() + QLatin1Char(' ') + pictureKey(label->pixmap());
        else if (auto* panel = qobject_cast<const BevelPanel*>(w))
            line += panel->caption() + QLatin1Char(' ') + panel->color().name() +
                    panel->fontColor().name();
        else if (auto* label3d = qobject_cast<const Label3D*>(w))
            line += label3d->text() + QLatin1Char(' ') + label3d->color().name();
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            line += button->text();
        else if (auto* grid = qobject_cast<const AlignGrid*>(w)) {
            line += QString::number(grid->selectedColumn());
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column)
                    line += QLatin1Char('|') + grid->cell(column, row) +
                            grid->cellBackground(column, row).name();
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// The name a screen reader hears for `widget`.
inline QString spokenName(QObject* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The role a screen reader is told for `widget`.
inline QAccessible::Role spokenRole(QObject* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->role() : QAccessible::NoRole;
}

// The name a reader hears for cell (column, row) of a grid.
inline QString spokenCell(AlignGrid* grid, int column, int row) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(grid);
    QAccessibleInterface* cell = face ? face->child(row * grid->columnCount() + column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

} // namespace velmora::test
