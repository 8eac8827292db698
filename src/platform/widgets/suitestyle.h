// The suite's widget style: the desktop's own, as it is, except that the icons a window asks for
// while it is built but shows only in rare cases are read when first drawn, not before the
// first frame.
#pragma once

#include <QProxyStyle>

namespace velmora {

// A menu bar makes its "more items" button, with the style's extension icon read from a
// picture file, as it is built; the suite's menu bars always have room for every item, so
// that button never shows. Here such icons are read the first time they are painted.
class SuiteStyle : public QProxyStyle {
    Q_OBJECT
public:
    SuiteStyle(); // over the desktop's default style

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes SuiteStyle the application's style; call after the application object is made and
// before the first window.
void installSuiteStyle();

} // namespace velmora
