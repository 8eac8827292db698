// The window tests' way to their controls: found by name, clicked and read back.
#pragma once

#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/spinbutton.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

#include <source_location>
#include <type_traits>

namespace velmora::test {

namespace detail {

// What a lookup that failed hands back: a blank control of the asked type, owned by the
// window, so the test runs on to its end and reports instead of crashing on a null pointer.
template <typename T> T* standIn(QObject* window) {
    T* blank = nullptr;
    if constexpr (std::is_default_constructible_v<T>)
        blank = new T;
    else if constexpr (std::is_constructible_v<T, QString>)
        blank = new T(QString());
    else
        blank = new T(1, 1); // a grid: one column, one row
    if constexpr (std::is_base_of_v<QWidget, T>) {
        if (auto* parent = qobject_cast<QWidget*>(window))
            blank->setParent(parent);
    } else {
        blank->setParent(window);
    }
    return blank;
}

} // namespace detail

// The child of `window` named `name`. A missing one fails the running test, naming the
// control, the window and the line that asked for it.
template <typename T = QWidget>
T* control(QObject* window, const QString& name,
           std::source_location where = std::source_location::current()) {
    if (window) {
        if (T* found = window->findChild<T*>(name))
            return found;
    }
    const QString owner = window ? QString::fromLatin1(window->metaObject()->className())
                                 : QStringLiteral("no window");
    const QByteArray message = QStringLiteral("%1 has no %2 named \"%3\"")
                                   .arg(owner, QLatin1String(T::staticMetaObject.className()), name)
                                   .toUtf8();
    QTest::qFail(message.constData(), where.file_name(), int(where.line()));
    return detail::standIn<T>(window);
}

inline QString text(QObject* window, const QString& name,
                    std::source_location where = std::source_location::current()) {
    return control<QLabel>(window, name, where)->text();
}

// A real left click on a control, at `at` in its own coordinates, its centre when null.
inline void click(QObject* window, const QString& name, QPoint at = {},
                  std::source_location where = std::source_location::current()) {
    QWidget* target = control<QWidget>(window, name, where);
    QTest::mouseClick(target, Qt::LeftButton, {}, at.isNull() ? target->rect().center() : at);
}

// `times` clicks on the up or down arrow of a spin button.
inline void spin(QObject* window, const QString& name, bool up, int times = 1,
                 std::source_location where = std::source_location::current()) {
    SpinButton* arrows = control<SpinButton>(window, name, where);
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(arrows, Qt::LeftButton, {},
                          (up ? arrows->upRect() : arrows->downRect()).center());
}

// A picture of the window. Saved only when VELMORA_SHOTS names a folder, so a test run
// leaves nothing behind; drawn and checked either way.
inline void saveShot(QWidget* window, const QString& name,
                     std::source_location where = std::source_location::current()) {
    const QPixmap shot = window->grab();
    if (shot.isNull())
        QTest::qFail(qPrintable("no picture of " + name), where.file_name(), int(where.line()));
    const QString dir = qEnvironmentVariable("VELMORA_SHOTS");
    if (!dir.isEmpty() && !shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")))
        QTest::qFail(qPrintable("cannot save " + name + " in " + dir), where.file_name(),
                     int(where.line()));
}

// For a test class that drives one window at a time: the same helpers, bound to that window.
class WindowTest {
protected:
    virtual ~WindowTest() = default;
    // The window under test now; may change from test to test.
    virtual QWidget* testedWindow() const = 0;

    template <typename T = QWidget>
    T* control(const QString& name,
               std::source_location where = std::source_location::current()) const {
        return test::control<T>(testedWindow(), name, where);
    }
    QLabel* label(const QString& name,
                  std::source_location where = std::source_location::current()) const {
        return control<QLabel>(name, where);
    }
    BevelPanel* panel(const QString& name,
                      std::source_location where = std::source_location::current()) const {
        return control<BevelPanel>(name, where);
    }
    QString text(const QString& name,
                 std::source_location where = std::source_location::current()) const {
        return test::text(testedWindow(), name, where);
    }
    void click(const QString& name, QPoint at = {},
               std::source_location where = std::source_location::current()) const {
        test::click(testedWindow(), name, at, where);
    }
    void spin(bool up, int times = 1,
              std::source_location where = std::source_location::current()) const {
        test::spin(testedWindow(), QStringLiteral("SpinButton1"), up, times, where);
    }
};

} // namespace velmora::test
