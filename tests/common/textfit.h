// Texts shown whole: a window drawn for English must show a longer translation fitted to its
// place (condensed, smaller, given room), never cut by its control's edge.
#pragma once

#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/moneylabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QString>
#include <QTextDocumentFragment>
#include <QWidget>

namespace velmora::test {

// The first visible text of `window` (a label, a 3-D label, a panel's caption, a button's text)
// wider than its control, as `name "text"`; "" when every one is whole. A panel caption set below
// `smallestCaption` pixels counts as cut too (0: any size is readable).
inline QString firstCutText(const QWidget* window, int smallestCaption = 0) {
    const auto named = [](const QWidget* w, const QString& text) {
        return w->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->pixmap().cacheKey() != 0)
            continue;
        // What a rich text label shows is its words, not its tags.
        const bool rich =
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        const QString words =
            rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
        if (label->wordWrap()) {
            const QFontMetrics metrics(label->font());
            for (const QString& word : words.split(QRegularExpression(QStringLiteral("\\s+"))))
                if (metrics.horizontalAdvance(word) > label->contentsRect().width())
                    return named(label, label->text());
            if (label->heightForWidth(label->width()) > label->height())
                return named(label, label->text());
            continue;
        }
        // A caption with a buddy shows its & as the underline of the next letter.
        QString shown = words;
        if (label->buddy())
            shown.remove(QLatin1Char('&'));
        const auto* money = qobject_cast<const MoneyLabel*>(label);
        const QFontMetrics metrics(money ? money->shownFont() : label->font());
        for (const QString& line : shown.split(QLatin1Char('\n')))
            if (metrics.horizontalAdvance(line) > label->contentsRect().width())
                return named(label, label->text());
    }
    for (const Label3D* label : window->findChildren<Label3D*>())
        if (label->isVisible() &&
            QFontMetrics(label->font()).horizontalAdvance(label->text()) > label->width())
            return named(label, label->text());
    for (const BevelPanel* panel : window->findChildren<BevelPanel*>()) {
        // A caption drawn in no colour is shown by a label of its own, checked above.
        if (!panel->isVisible() || panel->caption().isEmpty() || panel->fontColor().alpha() == 0)
            continue;
        const QString shown = QString(panel->caption()).remove(QLatin1Char('&'));
        if (QFontMetrics(panel->font()).horizontalAdvance(shown) > panel->width() - 4)
            return named(panel, panel->caption());
        if (panel->font().pixelSize() < smallestCaption)
            return named(panel, panel->caption()) + QStringLiteral(" is unreadably small");
    }
    for (const BevelButton* button : window->findChildren<BevelButton*>())
        if (button->isVisible() &&
            QFontMetrics(button->font()).horizontalAdvance(button->text()) > button->width() - 8)
            return named(button, button->text());
    return {};
}

} // namespace velmora::test
