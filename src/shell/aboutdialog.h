// The about dialog: the suite's name, picture and version.
#pragma once

#include "platform/widgets/layoutscale.h"

#include "platform/widgets/gamedialog.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace velmora {

class BevelPanel;
class Label3D;

class Taboutregform : public CentredDialog {
    Q_OBJECT
public:
    explicit Taboutregform(QWidget* parent = nullptr);

    // Every opening is centred on the screen, wherever the dialog was left.

    BevelPanel* Panel1;   // the grey, lowered panel
    QLabel* ProgramIcon;  // the palm beach
    Label3D* Label3D1;    // "VELMORA"
    Label3D* Label3D2;    // "CASINO"
    Label3D* ProductName; // "Velmora Casino"
    QLabel* Version;      // "Version " and the project's version
    QFrame* Bevel1;       // the thin green line
    QLabel* PlayerFile;   // where credits and stats are kept, filled in at each opening
    QPushButton* OKButton;

public slots:
    void FormCreate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    LayoutScale scale_;
};

extern Taboutregform* aboutregform;

} // namespace velmora
