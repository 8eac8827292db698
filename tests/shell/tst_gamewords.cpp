// The seven game windows in every language the suite ships, through the states that show their
// longest words (a round under way, a round just ended): every caption, label and message is
// shown whole in the fixed layout drawn for English, none cut by its control's edge.
#include "blackjack/blackjackwindow.h"
#include "common/language.h"
#include "common/textfit.h"
#include "core/records/configfile.h"
#include "core/records/ledger.h"
#include "core/records/showinfo.h"
#include "keno/kenowindow.h"
#include "scratch/scratchwindow.h"
#include "slots/slotswindow.h"
#include "videopoker/deuceswild.h"
#include "videopoker/jacksorbetter.h"
#include "videopoker/jokerswild.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

using namespace velmora;

namespace {

// Below this a caption made smaller to fit stops being readable.
constexpr int SmallestReadable = 8;

void click(QWidget* window, const QString& name) {
    auto* control = window->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// Runs the window's timers to the end of the round, as the clock would.
void runTimers(QWidget* window) {
    for (int guard = 0; guard < 10000; ++guard) {
        bool ran = false;
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            if (!timer->isActive() || timer->objectName().isEmpty())
                continue;
            timer->stop();
            const QByteArray slot = timer->objectName().toLatin1() + "Timer";
            QMetaObject::invokeMethod(window, slot.constData(), Qt::DirectConnection);
            ran = true;
        }
        if (!ran)
            return;
    }
}

// Where each window is made and played to the states worth looking at; `look` checks the
// window as it stands.
struct Game {
    std::function<QWidget*()> make;
    std::function<void(QWidget*, const std::function<void(const char*)>&)> play;
};

void playPoker(QWidget* w, const std::function<void(const char*)>& look) {
    look("new table");
    click(w, "dealbutton");
    look("dealt");
    click(w, "holdall");
    look("all held");
    click(w, "dealbutton");
    look("drawn");
}

const std::map<QString, Game>& games() {
    static const std::map<QString, Game> all = {
        {"keno",
         {[] { return new Tkenoform; },
          [](QWidget* w, const std::function<void(const char*)>& look) {
              look("new board");
              for (int n = 1; n <= 10; ++n)
                  click(w, QStringLiteral("ProPanel%1").arg(n * 7));
              click(w, "Panel3");
              look("drawing");
              runTimers(w);
              look("drawn");
          }}},
        {"blackjack",
         {[] { return new Tbjackform; },
          [](QWidget* w, const std::function<void(const char*)>& look) {
              auto* table = static_cast<Tbjackform*>(w);
              look("new table");
              click(w, "dealbutton");
              look("dealt");
              // Hit to the end: the longest score, a bust, when the cards allow it.
              while (table->table.phase == TablePhase::PlayerTurn)
                  click(w, "hitbutton");
              look("settled");
          }}},
        {"jacks", {[] { return new Tstudform; }, playPoker}},
        {"jokers", {[] { return new Tjokersform; }, playPoker}},
        {"deuces", {[] { return new Tdeucesform; }, playPoker}},
        {"slots",
         {[] { return new Tslotform; },
          [](QWidget* w, const std::function<void(const char*)>& look) {
              look("new machine");
              click(w, "betsel5");
              click(w, "spinbutton");
              runTimers(w);
              look("spun");
          }}},
        {"scratch",
         {[] { return new Tscratchform; },
          [](QWidget* w, const std::function<void(const char*)>& look) {
              look("new card");
              click(w, "playbutton");
              runTimers(w);
              look("scratched");
          }}},
    };
    return all;
}

} // namespace

class TestGameWords : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_; // the player's file, in place of the player's own

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        setProgramDirOverride(dir_.path().toStdString());
        setInfoSink([](const std::string&) {});
        InitLedger();
        ledger().soundOn = false;
    }

    void wordsShowWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("game");
        for (const char* language : {"", "de", "fr", "es"})
            for (const auto& [game, how] : games())
                QTest::addRow("%s in %s", qPrintable(game), *language ? language : "en")
                    << QString::fromLatin1(language) << game;
    }

    void wordsShowWhole() {
        QFETCH(QString, language);
        QFETCH(QString, game);
        std::unique_ptr<test::Language> installed;
        if (!language.isEmpty()) {
            installed = std::make_unique<test::Language>(language);
            QVERIFY(installed->installed());
        }
        ledger().credits = 100000;
        const Game& how = games().at(game);
        std::unique_ptr<QWidget> w(how.make());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        how.play(w.get(), [&w](const char* state) {
            const QString cut = test::firstCutText(w.get(), SmallestReadable);
            QVERIFY2(cut.isEmpty(), qPrintable(QLatin1String(state) + ": " + cut + " is cut"));
        });
    }
};

QTEST_MAIN(TestGameWords)
#include "tst_gamewords.moc"
