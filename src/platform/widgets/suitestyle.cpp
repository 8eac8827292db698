/*
 * Puts off loading two toolbar extension icons until they are drawn or measured.
 * SuiteStyle::standardIcon answers those two with a LateIcon engine that remembers the base style
 * and which icon is wanted. Its painting, pixmap and size calls go through real(), which asks the
 * style once and keeps the answer; other icons go straight to QProxyStyle.
 */
#include "platform/widgets/suitestyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace velmora {

namespace {

// An icon that asks the style for the real one the first time it is drawn or measured.
class LateIcon : public QIconEngine {
public:
    LateIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    QIconEngine* clone() const override { return new LateIcon(*this); }
    QString key() const override { return QStringLiteral("velmora.lateicon"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return real().availableSizes(mode, state);
    }

private:
    QIcon real() {
        if (!loaded_) {
            loaded_ = true;
            // The style may be deleted before the first drawing; the guarded pointer is then null
            // and the icon stays empty.
            if (style_)
                icon_ = style_->standardIcon(which_);
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool loaded_ = false;
};

} // namespace

SuiteStyle::SuiteStyle() : QProxyStyle() {}

QIcon SuiteStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                               const QWidget* widget) const {
    // The engine is given baseStyle(), not this style, which would answer real() with another
    // LateIcon and recurse without end.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new LateIcon(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void installSuiteStyle() {
    // QApplication takes ownership of the style.
    QApplication::setStyle(new SuiteStyle);
}

} // namespace velmora
