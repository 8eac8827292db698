// The pay table editor the Odds window opens: a machine's pays at 1 to 5 coins, line by line,
// saved under a name as one of the player's tables, or the player's table deleted.
#pragma once

#include "core/odds/pokermachines.h"
#include "platform/widgets/layoutscale.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velmora {

class PayTableEditor : public QDialog {
    Q_OBJECT
public:
    // Starts from `machine`. `file` is the player's table it was read from (empty for a
    // built-in machine): Delete removes it, and saving under its own name replaces it without
    // asking. Tables are saved in `folder`.
    PayTableEditor(const VideoPokerMachine& machine, const QString& file, const QString& folder,
                   QWidget* parent = nullptr);

    // The table as edited; empty, with what is wrong in `why`, when a pay is not a whole
    // number from 0 to MaxLinePay.
    std::optional<VideoPokerMachine> editedMachine(QString* why = nullptr) const;

    // What Save does: asks before replacing another table of the name, writes the file, and
    // closes; a table that cannot be saved is told in a message and the editor stays open.
    bool save();
    // What Delete does, after asking.
    bool deleteTable();

    QLabel* familyLabel;
    QLineEdit* nameEdit;
    QTableWidget* paysTable;
    QPushButton* saveButton;
    QPushButton* deleteButton;
    QPushButton* cancelButton;

signals:
    void saved(const QString& path);
    void deleted(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    LayoutScale scale_;
    VideoPokerMachine machine_;
    QString file_;
    QString folder_;
};

} // namespace velmora
