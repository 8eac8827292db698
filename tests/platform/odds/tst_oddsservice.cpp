// The odds service: a kept result comes back without new work, a cancelled job delivers
// nothing, progress reaches the interface thread, and the service's end with work running is
// safe; and the figures every window writes, the same on any desktop.
#include "platform/odds/oddsservice.h"
#include "platform/widgets/figures.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace velmora;

namespace {

// Work that runs until its job is told to stop, saying so when it saw the word.
struct Endless {
    std::atomic<bool> started{false};
    std::atomic<bool> stopped{false};
    OddsWork work() {
        return [this](OddsTask& task) -> OddsResult {
            started = true;
            while (task.progress(0, 1))
                std::this_thread::yield();
            stopped = true;
            return {1, false};
        };
    }
};

} // namespace

class TestOddsService : public QObject {
    Q_OBJECT

private slots:
    void keptResultIsNotWorkedAgain() {
        OddsService service;
        std::atomic<int> calls{0};
        const OddsWork work = [&calls](OddsTask&) -> OddsResult {
            ++calls;
            return {42, true};
        };
        QObject owner;
        // Two askers at once share one run.
        QSignalSpy first(service.submit(QStringLiteral("k"), work, &owner), &OddsTicket::finished);
        QSignalSpy second(service.submit(QStringLiteral("k"), work, &owner), &OddsTicket::finished);
        QTRY_COMPARE(first.count(), 1);
        QTRY_COMPARE(second.count(), 1);
        QCOMPARE(std::any_cast<int>(first.at(0).at(0).value<std::any>()), 42);
        // A third, later, has it from what was kept.
        OddsTicket* later = service.submit(QStringLiteral("k"), work, &owner);
        QVERIFY(later->pending());
        QSignalSpy third(later, &OddsTicket::finished);
        QTRY_COMPARE(third.count(), 1);
        QCOMPARE(std::any_cast<int>(third.at(0).at(0).value<std::any>()), 42);
        QCOMPARE(calls.load(), 1);
        QCOMPARE(std::any_cast<int>(*service.cached(QStringLiteral("k"))), 42);
    }

    void cancelledJobStopsAndDeliversNothing() {
        OddsService service;
        Endless endless;
        QObject owner;
        OddsTicket* ticket = service.submit(QStringLiteral("endless"), endless.work(), &owner);
        QSignalSpy finished(ticket, &OddsTicket::finished);
        QTRY_VERIFY(endless.started.load());
        QVERIFY(service.running(QStringLiteral("endless")));
        ticket->cancel();
        QVERIFY(!service.running(QStringLiteral("endless")));
        QTRY_VERIFY(endless.stopped.load());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
        QVERIFY(!service.cached(QStringLiteral("endless")));
    }

    void progressOnInterfaceThread() {
        OddsService service;
        QObject owner;
        OddsTicket* ticket = service.submit(
            QStringLiteral("steps"),
            [](OddsTask& task) -> OddsResult {
                for (int done = 0; done <= 4; ++done)
                    task.progress(done, 4);
                return {true, true};
            },
            &owner);
        std::vector<int> steps;
        bool elsewhere = false;
        connect(ticket, &OddsTicket::progressed, &owner, [&](int step) {
            steps.push_back(step);
            elsewhere = elsewhere || QThread::currentThread() != qApp->thread();
        });
        QSignalSpy finished(ticket, &OddsTicket::finished);
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!elsewhere);
        QCOMPARE(steps, (std::vector<int>{0, 250, 500, 750, 1000}));
    }

    // The program ends while a job runs, one that a window asked for and one started for
    // nobody in particular: both are stopped and waited for, and nothing is delivered.
    void endWithJobsRunning() {
        Endless asked, background;
        auto owner = std::make_unique<QObject>();
        auto service = std::make_unique<OddsService>();
        QSignalSpy finished(service->submit(QStringLiteral("asked"), asked.work(), owner.get()),
                            &OddsTicket::finished);
        service->start(QStringLiteral("background"), background.work());
        QTRY_VERIFY(asked.started.load() && background.started.load());
        service.reset();
        QVERIFY(asked.stopped.load());
        QVERIFY(background.stopped.load());
        owner.reset(); // its ticket outlived the service
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
    }

    void figures_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("german");
        // German marks: a decimal comma, thousands points, and the percent sign kept on the
        // figure's line. The words are the English (this test installs no catalogue).
        QTest::newRow("percent") << "percent" << 0.995439 << "99.54 %"
                                 << "99,54\u00a0%";
        QTest::newRow("percent above 100") << "percent" << 2.3305489 << "233.05 %"
                                           << "233,05\u00a0%";
        QTest::newRow("percent rounds up") << "percent" << 0.899999 << "90.00 %"
                                           << "90,00\u00a0%";
        QTest::newRow("percent of nothing") << "percent" << qQNaN() << "\u2013"
                                            << "\u2013";
        QTest::newRow("chance") << "chance" << 0.25 << "25.00 %"
                                << "25,00\u00a0%";
        QTest::newRow("small chance keeps 3 digits") << "chance" << 0.0000248 << "0.00248 %"
                                                     << "0,00248\u00a0%";
        QTest::newRow("chance below 1 %") << "chance" << 0.00976151 << "0.976 %"
                                          << "0,976\u00a0%";
        QTest::newRow("no chance") << "chance" << 0.0 << "0 %"
                                   << "0\u00a0%";
        QTest::newRow("one in thousands") << "one in" << 1.0 / 40391 << "1 in 40,391"
                                          << "1 in 40.391";
        QTest::newRow("one in a few") << "one in" << 0.22 << "1 in 4.5"
                                      << "1 in 4,5";
        QTest::newRow("one in a hundred") << "one in" << 0.01 << "1 in 100"
                                          << "1 in 100";
        QTest::newRow("never") << "one in" << 0.0 << "never"
                               << "never";
        QTest::newRow("whole") << "whole" << 2598960.0 << "2,598,960"
                               << "2.598.960";
        QTest::newRow("whole below zero") << "whole" << -1000.0 << "-1,000"
                                          << "-1.000";
    }
    // The English desktop's figures are as the suite has always written them; a German
    // desktop's follow its language.
    void figures() {
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QString, german);
        const auto shown = [&] {
            return kind == QLatin1String("percent")  ? percentText(value)
                   : kind == QLatin1String("chance") ? chanceText(value)
                   : kind == QLatin1String("one in") ? oneInText(value)
                                                     : wholeText(static_cast<long long>(value));
        };
        const QLocale desktop;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString onGerman = shown();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString onEnglish = shown();
        QLocale::setDefault(desktop);
        QCOMPARE(onEnglish, text);
        QCOMPARE(onGerman, german);
    }
};

QTEST_MAIN(TestOddsService)
#include "tst_oddsservice.moc"
