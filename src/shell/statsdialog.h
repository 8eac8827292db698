// The statistics dialog: a snapshot of every game's counters, shown beside the main window.
#pragma once

#include "platform/widgets/layoutscale.h"

#include "platform/widgets/gamedialog.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmora {

class AlignGrid;
class BevelPanel;

class Tstatsform : public CentredDialog {
    Q_OBJECT
public:
    explicit Tstatsform(QWidget* parent = nullptr);

    // Every opening is centred on the screen, wherever the dialog was left.

    QLabel* Image1;        // the rocky sea coast, stretched
    BevelPanel* ProPanel1; // the navy frame of the grid
    AlignGrid* sg;         // 4 columns x 8 rows
    QPushButton* BitBtn1;  // OK
    // The coach's record, under the counters once the coach has judged a decision: per game,
    // decisions, mistakes and their expected cost, this run and all runs.
    BevelPanel* coachpanel;
    AlignGrid* coachgrid; // 4 columns x 5 rows

public slots:
    void FormCreate();
    void FormShow();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    LayoutScale scale_;
};

extern Tstatsform* statsform;

} // namespace velmora
