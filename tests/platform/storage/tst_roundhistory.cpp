// The process-wide history: where it lives, when it opens, how a round is stamped, the one
// notice for a damaged file, a later version's file, a folder that cannot be made or a full disk,
// damage found after the open, a file another program holds locked, and a notice that leaves
// the keyboard to the game.
#include "common/historyfixtures.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "platform/storage/historynotice.h"
#include "platform/storage/historystore.h"
#include "platform/storage/roundhistory.h"
#include "platform/storage/sqlite.h"
#include "platform/widgets/noticebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>

using namespace velmora;

namespace {

RoundRecord slotsRound(std::int32_t bet, std::int32_t won) {
    SlotState state;
    state.currentBet = bet;
    return slotsRecord(state, won);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QStringList told_;
    QString path() const { return defaultHistoryPath(); }
    // The notices are sent from the event loop: whatever is on its way is delivered now.
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
        QCoreApplication::setApplicationName(QStringLiteral("Velmora Casino"));
        setInfoSink([this](const std::string& text) { told_ << QString::fromStdString(text); });
        setHistoryNoticeSink([this](const QString& text) { told_ << text; });
    }
    void cleanupTestCase() {
        setInfoSink({});
        setHistoryNoticeSink({});
    }

    void cleanup() {
        closeHistory();
        QDir(dir_.filePath(QStringLiteral("velmora-casino"))).removeRecursively();
        QDir(dir_.filePath(QStringLiteral("Velmora Casino"))).removeRecursively();
        told_.clear();
    }

    void opensInTheUsersDataFolder() {
        QCOMPARE(path(), dir_.filePath(QStringLiteral("velmora-casino/history.sqlite")));
        QVERIFY(openHistory());
        QVERIFY(QFileInfo(path()).isFile());
        QSignalSpy changed(historyNotifier(), &HistoryNotifier::changed);
        ledger().credits = 77;
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        recordRound(slotsRound(2, 6));
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        const auto rows = historyStore()->rounds({}, 0, 5);
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].round.creditsAfter, 77);
        QVERIFY(rows[0].round.at >= before && rows[0].round.at <= after);
        QCOMPARE(rows[0].session, historyStore()->session());
        QCOMPARE(changed.count(), 1);
        // A second run is a second session of the same history.
        const std::int64_t first = historyStore()->session();
        closeHistory();
        recordRound(slotsRound(1, 0)); // nothing is open: nothing happens
        QVERIFY(openHistory());
        QVERIFY(historyStore()->session() > first);
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(1));
        settle(); // a notice would be on its way now
        QVERIFY2(told_.isEmpty(), qPrintable(told_.join('\n')));
    }

    // A history in the folder earlier versions used (named after the title) is moved to the
    // suite's one folder, velmora-casino, once and whole; one already there is left alone.
    void oldFolderTakenOver_data() {
        QTest::addColumn<bool>("newOneThere");
        QTest::newRow("only the old one") << false;
        QTest::newRow("both") << true;
    }
    void oldFolderTakenOver() {
        QFETCH(bool, newOneThere);
        QCOMPARE(QFileInfo(path()).dir().dirName(), QStringLiteral("velmora-casino"));
        const QString old = dir_.filePath(QStringLiteral("Velmora Casino/history.sqlite"));
        QVERIFY(QDir().mkpath(QFileInfo(old).absolutePath()));
        {
            HistoryStore store;
            QCOMPARE(store.open(old.toStdString()).how, HistoryStore::Opened::Fresh);
            QVERIFY(store.beginSession(1, "orv.cfg", 100));
            for (int i = 0; i < 3; ++i)
                QCOMPARE(store.record(slotsRound(1, 0)), HistoryStore::Write::Stored);
        }
        if (newOneThere) {
            QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
            HistoryStore store;
            QCOMPARE(store.open(path().toStdString()).how, HistoryStore::Opened::Fresh);
        }
        QVERIFY(openHistory());
        QCOMPARE(QString::fromStdString(historyStore()->path()), path());
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(newOneThere ? 0 : 3));
        QCOMPARE(QFileInfo::exists(old), newOneThere);
        settle();
        QVERIFY2(told_.isEmpty(), qPrintable(told_.join('\n')));
    }

    // The program's way: nothing at start, the history at the first need, and once only.
    void opensOnFirstNeed() {
        historyNeeded(); // nobody asked: nothing opens
        QVERIFY(!historyStore());
        openHistoryOnFirstNeed();
        QVERIFY(!historyStore());
        QVERIFY(!QFileInfo::exists(path()));
        historyNeeded();
        QVERIFY(historyStore() && historyStore()->writable());
        const std::int64_t session = historyStore()->session();
        historyNeeded();
        QCOMPARE(historyStore()->session(), session);
    }

    // A damaged file, however found, is told about once and the game goes on recording.
    void damagedFileToldOnce() {
        QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        QVERIFY(openHistory());
        QTRY_COMPARE(told_.size(), 1);
        QVERIFY2(told_[0].contains(path()) && told_[0].contains(QStringLiteral(".damaged-")),
                 qPrintable(told_[0]));
        const QStringList aside = QDir(QFileInfo(path()).absolutePath())
                                      .entryList({QStringLiteral("history.sqlite.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QVERIFY(told_[0].contains(aside[0]));
        recordRound(slotsRound(1, 0));
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(1));
        closeHistory();
        QVERIFY(openHistory());
        settle(); // a notice would be on its way now
        QCOMPARE(told_.size(), 1);
    }

    // A later version's history is neither moved nor written, and is told about once.
    void laterVersionLeftAlone() {
        {
            HistoryStore store;
            QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
            QCOMPARE(store.open(path().toStdString()).how, HistoryStore::Opened::Fresh);
        }
        {
            sql::Database db;
            QCOMPARE(db.open(path().toStdString(), SQLITE_OPEN_READWRITE), SQLITE_OK);
            QCOMPARE(db.exec("PRAGMA user_version = 7"), SQLITE_OK);
        }
        const QByteArray before = fileBytes(path());
        QVERIFY(!openHistory());
        for (int i = 0; i < 5; ++i)
            recordRound(slotsRound(1, 0));
        QTRY_COMPARE(told_.size(), 1);
        QVERIFY2(told_[0].contains(path()) && told_[0].contains(QStringLiteral("later version")),
                 qPrintable(told_[0]));
        QCOMPARE(fileBytes(path()), before);
        QVERIFY(!historyStore());
    }

    // Where no folder can be made the game goes on, told once.
    void folderCannotBeMade() {
        const QString blocker = dir_.filePath(QStringLiteral("a file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString wanted = blocker + QStringLiteral("/history.sqlite");
        QVERIFY(!openHistory(wanted));
        for (int i = 0; i < 20; ++i)
            recordRound(slotsRound(1, 0));
        QTRY_COMPARE(told_.size(), 1);
        QVERIFY2(told_[0].contains(wanted), qPrintable(told_[0]));
        settle(); // a notice would be on its way now
        QCOMPARE(told_.size(), 1);
        QVERIFY(!historyStore());
        QFile::remove(blocker);
    }

    QStringList asideFiles() const {
        return QDir(QFileInfo(path()).absolutePath())
            .entryList({QStringLiteral("history.sqlite*.damaged-*")},
                       QDir::AllEntries | QDir::System);
    }

    // A page damaged in the middle passes the open; the check of every page, on its thread,
    // finds it: told once, moved aside, and the rounds played meanwhile are in the fresh file.
    void damagedPageFoundAfterTheOpen() {
        QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
        QVERIFY(!test::craftHistory(QFileInfo(path()).absolutePath(), {"a damaged page", "", true})
                     .isEmpty());
        QVERIFY(openHistory());
        QSignalSpy changed(historyNotifier(), &HistoryNotifier::changed);
        ledger().credits = 41;
        recordRound(slotsRound(1, 0));
        ledger().credits = 42;
        recordRound(slotsRound(1, 2));
        QTRY_COMPARE(told_.size(), 1);
        QVERIFY2(told_[0].contains(path()) && told_[0].contains(QStringLiteral(".damaged-")),
                 qPrintable(told_[0]));
        QCOMPARE(asideFiles().size(), 1);
        QVERIFY(historyStore() && historyStore()->writable() && !historyStore()->damaged());
        const auto rows = historyStore()->rounds({}, 0, 10);
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].round.creditsAfter, 42);
        QCOMPARE(rows[1].round.creditsAfter, 41);
        QVERIFY(changed.count() >= 1);
        closeHistory();
        sql::Database db;
        QCOMPARE(db.open(path().toStdString(), SQLITE_OPEN_READONLY), SQLITE_OK);
        QCOMPARE(HistoryStore::quickCheck(db), HistoryStore::Check::Intact);
    }

    // Rounds and practice deals that end between the damage found and the file moved aside go
    // into the fresh file, not into the one that is going.
    void roundsWaitForTheFreshFile() {
        QVERIFY(openHistory());
        recordRound(slotsRound(1, 0));
        historyStore()->markDamaged(); // as the check of every page finds it, on its way aside
        recordRound(slotsRound(1, 2));
        recordRound(slotsRound(2, 0));
        TrainerRound deal;
        deal.machineId = "jacks-9-6";
        deal.dealt = {1, 14, 27, 40, 2};
        deal.finals = {deal.dealt};
        deal.lines = {9};
        deal.stake = 5;
        deal.coins = 5;
        recordPractice(deal);
        QTRY_COMPARE(told_.size(), 1);
        QVERIFY(historyStore() && !historyStore()->damaged());
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(2));
        QCOMPARE(historyStore()->practiceGrade(0, {}).decisions, std::int64_t(1));
        QCOMPARE(queuedRounds(), std::size_t(0));
    }

    // Values the suite never writes, met by a read of the History window: that read and the
    // ones after it return nothing, and the file is moved aside and told about once.
    void damageFoundByARead() {
        QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
        QVERIFY(!test::craftHistory(QFileInfo(path()).absolutePath(),
                                    "UPDATE totals SET rounds = -1000000")
                     .isEmpty());
        QVERIFY(openHistory());
        QSignalSpy changed(historyNotifier(), &HistoryNotifier::changed);
        const ChartData chart = historyStore()->chart(0, true, 100'000);
        QCOMPARE(chart.rounds, std::int64_t(0));
        QVERIFY(chart.bankroll.empty());
        QTRY_COMPARE(told_.size(), 1);
        QVERIFY2(told_[0].contains(path()), qPrintable(told_[0]));
        QCOMPARE(asideFiles().size(), 1);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(0));
        recordRound(slotsRound(1, 0));
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(1));
    }

    // A link where the log goes: moved aside itself, named in the one notice, recording goes on.
    void linkBesideTheFileNamed() {
        QVERIFY(openHistory());
        recordRound(slotsRound(1, 0));
        closeHistory();
        const QString outside = dir_.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QFile::link(outside, path() + QStringLiteral("-wal")));
        QVERIFY(openHistory());
        QTRY_COMPARE(told_.size(), 1);
        QVERIFY2(told_[0].contains(path() + QStringLiteral("-wal")), qPrintable(told_[0]));
        QCOMPARE(asideFiles().size(), 1);
        QVERIFY(told_[0].contains(asideFiles()[0]));
        recordRound(slotsRound(1, 0));
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(2));
        QVERIFY(!QFileInfo::exists(outside));
    }

    // Another program holds the file's lock: rounds wait in memory without a word and without
    // waiting, and are written in order once it lets go; at the close, once more.
    void lockedFileKeepsTheRounds() {
        QVERIFY(openHistory());
        sql::Database other;
        QCOMPARE(other.open(path().toStdString(), SQLITE_OPEN_READWRITE), SQLITE_OK);
        QCOMPARE(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        for (int i = 0; i < 30; ++i) {
            ledger().credits = i;
            recordRound(slotsRound(1, 0));
        }
        QCOMPARE(queuedRounds(), std::size_t(30));
        QCOMPARE(historyStore()->roundCount({}), std::int64_t(0));
        QCOMPARE(other.exec("ROLLBACK"), SQLITE_OK);
        QTRY_COMPARE(queuedRounds(), std::size_t(0));
        // Held again, and let go just before the close: written by the close itself.
        QCOMPARE(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        for (int i = 30; i < 35; ++i) {
            ledger().credits = i;
            recordRound(slotsRound(1, 0));
        }
        QCOMPARE(queuedRounds(), std::size_t(5));
        QCOMPARE(other.exec("ROLLBACK"), SQLITE_OK);
        closeHistory();
        QVERIFY2(told_.isEmpty(), qPrintable(told_.join('\n')));
        HistoryStore store;
        QCOMPARE(store.open(path().toStdString()).how, HistoryStore::Opened::Existing);
        const auto rows = store.rounds({}, 0, 100);
        QCOMPARE(rows.size(), std::size_t(35));
        for (std::size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i].round.creditsAfter, 34 - int(i));
    }

    // Held through the close: the close gives up after a short while and says what was lost.
    void lockedThroughTheClose() {
        QVERIFY(openHistory());
        sql::Database other;
        QCOMPARE(other.open(path().toStdString(), SQLITE_OPEN_READWRITE), SQLITE_OK);
        QCOMPARE(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        for (int i = 0; i < 3; ++i)
            recordRound(slotsRound(1, 0));
        closeHistory();
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_[0].startsWith(QStringLiteral("3 rounds")) && told_[0].contains(path()),
                 qPrintable(told_[0]));
        QCOMPARE(queuedRounds(), std::size_t(0));
    }

    // The notice goes beside the game: not modal, not active, the game keeps the keys.
    void noticeLeavesTheKeysToTheGame() {
        const HistoryNoticeSink recorder = setHistoryNoticeSink(historyNoticeBox);
        const auto restore = qScopeGuard([&] { setHistoryNoticeSink(recorder); });
        QWidget game;
        auto* edit = new QLineEdit(&game);
        game.show();
        game.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game));
        edit->setFocus();
        QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
        QFile damaged(path());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, 'x'));
        damaged.close();
        QVERIFY(openHistory());
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = game.findChild<QMessageBox*>(QStringLiteral("historynotice"))) &&
                    box->isVisible());
        QVERIFY(told_.isEmpty()); // no modal ShowInfo
        QVERIFY(!box->isModal() && !QApplication::activeModalWidget());
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), &game);
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, QStringLiteral("deal"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), QStringLiteral("deal"));
        QVERIFY(box->isVisible());
        QVERIFY(box->text().contains(path()));
        box->close();
    }

    // Over a game window, which runs modal, the notice can still be answered: a click on its
    // button closes it. A notice owned by the window behind the game would be blocked until the
    // game ended.
    void noticeOverAModalGameCanBeAnswered() {
        const HistoryNoticeSink recorder = setHistoryNoticeSink(historyNoticeBox);
        const auto restore = qScopeGuard([&] { setHistoryNoticeSink(recorder); });
        QWidget main;
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QDialog game(&main);
        bool shown = false;
        bool answered = false;
        QTimer::singleShot(0, &game, [&] {
            // As when the game's first window opens the history: the game is modal, but the
            // window system has not yet made it the active one.
            QApplication::setActiveWindow(&main);
            showHistoryNotice(QStringLiteral("a notice"));
            QPointer<QMessageBox> box;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("historynotice") && w->isVisible())
                    box = qobject_cast<QMessageBox*>(w);
            shown = box != nullptr;
            if (box && QTest::qWaitForWindowExposed(box)) {
                QAbstractButton* ok = box->button(QMessageBox::Ok);
                QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {},
                                  ok->mapTo(box, ok->rect().center()));
                answered = !box || !box->isVisible(); // it goes once closed
                if (box)
                    box->close();
            }
            game.reject();
        });
        game.exec();
        QVERIFY(shown);
        QVERIFY(answered);
    }

    // A disk that fills up: one message, play goes on, and what was recorded stays whole.
    void fullDiskToldOnce() {
        QVERIFY(openHistory());
        for (int i = 0; i < 50; ++i) {
            ledger().credits = i;
            recordRound(slotsRound(1, 0));
        }
        // The files may grow no further than they are now, as on a full disk.
        const auto walSize = QFileInfo(path() + QStringLiteral("-wal")).size();
        const auto dbSize = QFileInfo(path()).size();
        rlimit old{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = old;
        full.rlim_cur = rlim_t(std::max(walSize, dbSize));
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
        for (int i = 50; i < 3000; ++i) {
            ledger().credits = i;
            recordRound(slotsRound(1, 0));
        }
        QTRY_COMPARE(told_.size(), 1);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &old), 0);
        std::signal(SIGXFSZ, previous);
        QVERIFY2(told_[0].contains(path()) && told_[0].contains(QStringLiteral("Play goes on")),
                 qPrintable(told_[0]));
        closeHistory();
        HistoryStore store;
        QCOMPARE(store.open(path().toStdString()).how, HistoryStore::Opened::Existing);
        const auto rows = store.rounds({}, 0, 5000);
        QVERIFY(rows.size() >= 50 && rows.size() < 3000);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(rows[rows.size() - 1 - std::size_t(i)].round.creditsAfter, i);
    }
};

QTEST_MAIN(TestHistory)
#include "tst_roundhistory.moc"
