// The History window: the bankroll chart of a session or of the whole history, the rounds in
// words with a game filter and CSV export, and per game the figures and the coach's record.
#pragma once

#include "platform/storage/historystore.h"
#include "shell/roundsexport.h"
#include "shell/roundsmodel.h"

#include <QDialog>
#include <QString>

#include <algorithm>
#include <any>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressDialog;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;

namespace velmora {

class BankrollChart;
class OddsTicket;

class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    explicit HistoryWindow(QWidget* parent = nullptr);
    ~HistoryWindow() override;

    // The figures table's columns.
    enum FigureColumn {
        FigureGame,
        FigureRounds,
        FigureStaked,
        FigureReturned,
        FigureReturn,
        FigureExact,
        FigureBiggest,
        FigureLosingRun,
        FigureMistakes,
        FigureCost,
        FigureColumns
    };

    QLabel* problemLabel;  // why there is no history to show, when there is none
    QComboBox* sessionBox; // "All sessions", then each session, newest first
    QComboBox* gameBox;    // "All games", then each game: filters the rounds
    QCheckBox* gameLinesBox;
    BankrollChart* chart;
    // Under the chart, for a session: how lucky it was against best-play sessions of the same
    // rounds, and what the band drawn behind the credits is. Hidden for the whole history and
    // for a session of no rounds.
    QLabel* luckLabel;
    QTableWidget* figures; // a row per game of the history (AllHistoryGames), then the total
    QTableView* roundsView;
    RoundsModel* roundsModel;
    QPushButton* exportButton;
    QPushButton* clearButton;
    QPushButton* closeButton;

    // The session the window shows (0: the whole history).
    std::int64_t scope() const;
    // Whether exact returns are still being worked out.
    bool exactReturnsPending() const { return !exactTickets_.empty(); }
    // Whether the band of the session shown is still being worked out.
    bool bandPending() const { return bandTicket_ != nullptr; }
    // The most points a band is worked out at: the chart draws no more columns than this.
    static constexpr int MaxBandPoints = 2000;
    // The longest session given a band: its walk takes a few seconds at most.
    static constexpr std::int64_t MaxBandRounds = 100'000;
    // Rounds drawn one by one up to this many per pixel column; stored blocks beyond.
    static constexpr int SingleRoundsPerColumn = 32;
    // Rounds an export writes per turn of the event loop: a few milliseconds' work, so the
    // window answers at once. An export of more shows its progress.
    static constexpr int ExportChunk = 1000;
    void setExportChunk(int rows) { exportChunk_ = std::max(1, rows); }
    // Whether an export is under way, and its progress dialog, shown for one of more than a
    // chunk (null otherwise).
    bool exporting() const { return export_ != nullptr; }
    QProgressDialog* exportProgress() const { return progress_; }

    // Fills the figures table from these, as showing a scope does from the history's; the
    // exact returns not yet known are worked out.
    void setFigures(const std::array<GameFigures, HistoryGameCount>& figures,
                    const std::vector<VariantTotals>& variants);

signals:
    // An export ended: written in full under its name, or not (failed, told through ShowInfo,
    // or cancelled) and nothing left under the name.
    void exported(bool written);

public slots:
    // Everything again from the history, keeping the choices made.
    void refresh();
    // Begins writing the rounds of the table (its session and game) as CSV, UTF-8, a header
    // line first; exported() tells the end. A file that cannot be written is reported through
    // ShowInfo, when it cannot even be begun (and false returned) or later. One at a time.
    bool exportCsv(const QString& path);
    void exportClicked();
    // Asks first; then every round and every earlier session is removed.
    void clearClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillSessions();
    void showScope();
    void showFigures();
    // The exact returns not yet known are worked out by the odds service, filled in as they
    // come.
    void startExactReturns(const std::vector<VariantTotals>& variants);
    void exportEnded(RoundsExport::Outcome outcome);
    // The band of the session shown: at once when the odds service keeps it, else its rounds
    // read and the work started.
    void showBand();
    void bandDone(const QString& key, const std::any& value);
    void enableActions();

    QTimer* refreshTimer_;
    std::int64_t shownScope_ = -1;
    bool placed_ = false;
    std::vector<VariantTotals> variants_;
    std::array<GameFigures, HistoryGameCount> figures_{};
    // The exact returns on their way, by the odds service's key.
    std::map<QString, OddsTicket*> exactTickets_;
    OddsTicket* bandTicket_ = nullptr;
    int exportChunk_ = ExportChunk;
    RoundsExport* export_ = nullptr;
    QProgressDialog* progress_ = nullptr;
};

} // namespace velmora
