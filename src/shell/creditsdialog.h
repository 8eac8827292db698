// The credits value dialog: chooses the bankroll that the next new game starts with.
#pragma once

#include "platform/widgets/layoutscale.h"

#include "platform/widgets/gamedialog.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace velmora {

class Tbrollform : public CentredDialog {
    Q_OBJECT
public:
    static constexpr int ItemCount = 9;
    // The choices of the radio group, top to bottom.
    static constexpr std::array<std::int32_t, ItemCount> Values = {25,  50,   100,  200,  500,
                                                                   750, 1000, 5000, 10000};

    explicit Tbrollform(QWidget* parent = nullptr);

    // The item that shows `bankroll`; a value that is not offered shows the first, "25".
    static int itemIndexFor(std::int32_t bankroll);

    int itemIndex() const; // the selected item, -1 for none
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return items_[index]; }

    // Every opening is centred on the screen, wherever the dialog was left.

    QGroupBox* rgroup;
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel

public slots:
    void FormCreate();
    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    LayoutScale scale_;
    QButtonGroup* choices_;
    std::array<QRadioButton*, ItemCount> items_{};
};

extern Tbrollform* brollform;

} // namespace velmora
