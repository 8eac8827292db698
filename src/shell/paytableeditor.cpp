// The pay table editor: a grid of pays checked as they are typed and again on Save, the name,
// and the player's table file written or deleted through the pay table store.
#include "shell/paytableeditor.h"

#include "core/records/showinfo.h"
#include "core/text/text.h"
#include "platform/storage/paytablestore.h"
#include "platform/widgets/figures.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/palette.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora {

namespace {

// The dialog copies a machine's pays into a table of text cells and turns them back into a machine
// when the player saves. The constructor fills the cells, the delegate filters what is typed into
// one, and editedMachine() reads them all again, so the grid holds the edits while machine_ keeps
// the starting pays. save() needs a name and a full set of good pays before it asks about
// replacing a file and writes it. save() and deleteTable() emit their signal with the file's path
// and close the dialog only after the store reports success. A refusal or an error leaves the
// dialog open with the edits in place.
constexpr int DesignPpi = 120;
constexpr int DesignWidth = 640;

// A pay cell's editor takes whole numbers from 0 to MaxLinePay only, and leaves the cell as
// it was when what was typed is not one.
class PayDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* edit = new QLineEdit(parent);
        // The validator takes int bounds, so MaxLinePay has to fit in an int. Being a child of the
        // line edit, it goes when the cell's editor does.
        auto* digits = new QIntValidator(0, int(MaxLinePay), edit);
        // Plain digits whatever the desktop's language: no signs, no thousands marks.
        QLocale plain = QLocale::c();
        plain.setNumberOptions(QLocale::RejectGroupSeparator);
        digits->setLocale(plain);
        edit->setValidator(digits);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return edit;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // An editor that is no line edit leaves number false, as empty text does, and the model is
        // then not touched.
        auto* edit = qobject_cast<QLineEdit*>(editor);
        bool number = false;
        const long long pay = edit ? edit->text().toLongLong(&number) : 0;
        // Both tests are needed: the first says the text could be read as a number, the second
        // that it lies within the validator's range.
        if (number && edit->hasAcceptableInput())
            model->setData(index, QString::number(pay));
    }
};

} // namespace

// The machine is copied into machine_, so the dialog does not depend on the caller's object after
// this. The file is empty for a built-in machine, which changes the suggested name and turns
// Delete off.
PayTableEditor::PayTableEditor(const VideoPokerMachine& machine, const QString& file,
                               const QString& folder, QWidget* parent)
    : QDialog(parent), scale_(LayoutScale::forWindow(DesignPpi, DesignWidth)), machine_(machine),
      file_(file), folder_(folder) {
    setObjectName(QStringLiteral("payTableEditor"));
    setWindowTitle(tr("Velmora Casino - Pay Table"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, palette::Silver);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFont(scale_.font(suiteFont(), 15));

    const PokerFamilyInfo& family = familyInfo(machine.family);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(scale_(16), scale_(12), scale_(16), scale_(14));
    layout->setSpacing(scale_(8));

    familyLabel = new QLabel(
        tr("%1, %2 cards").arg(QString::fromStdString(nameText(family.name))).arg(family.deckSize),
        this);
    familyLabel->setObjectName(QStringLiteral("familyLabel"));
    familyLabel->setFont(scale_.font(suiteFont(), 22, true, true));
    familyLabel->setStyleSheet(QStringLiteral("color: #008000;"));
    layout->addWidget(familyLabel);

    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setFont(scale_.font(suiteFont(), 15, true));
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    // The limit comes before the text is set, so a suggested name that the "My" prefix makes too
    // long is cut to it as well.
    nameEdit->setMaxLength(MaxPayTableNameChars);
    nameLabel->setBuddy(nameEdit);
    // A player's table keeps its name; a machine of the suite's becomes the player's own.
    const QString name = QString::fromStdString(machine.name);
    nameEdit->setText(file.isEmpty() ? tr("My %1", "the player's own pay table").arg(name) : name);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(nameEdit, 1);
    layout->addLayout(nameRow);

    auto* hint = new QLabel(tr("What each line pays, in credits, at a bet of 1 to 5 "
                               "coins: whole numbers from 0 to %1.")
                                .arg(wholeText(MaxLinePay)),
                            this);
    hint->setObjectName(QStringLiteral("hint"));
    hint->setWordWrap(true);
    hint->setFont(scale_.font(suiteFont(), 13));
    layout->addWidget(hint);

    const int lines = machine.lineCount();
    paysTable = new QTableWidget(lines, MachineMaxCoins, this);
    paysTable->setObjectName(QStringLiteral("paysTable"));
    // A view does not take ownership of its delegate; the table is made its parent so that it is
    // freed with the table.
    paysTable->setItemDelegate(new PayDelegate(paysTable));
    paysTable->setFont(scale_.font(suiteFont(), 15, true));
    paysTable->setStyleSheet(QStringLiteral("QTableWidget { background: black; color: white;"
                                            " gridline-color: #6e6e6e; }"
                                            "QTableWidget::item:selected { background: yellow;"
                                            " color: navy; }"
                                            "QHeaderView::section { background: navy;"
                                            " color: yellow; border: 0px;"
                                            " padding: 0px %1px; }"
                                            "QTableCornerButton::section {"
                                            " background: navy; border: 0px; }")
                                 .arg(scale_(6)));
    QStringList coins;
    for (int c = 1; c <= MachineMaxCoins; ++c)
        coins << (c == 1 ? tr("1 coin") : tr("%1 coins").arg(c));
    paysTable->setHorizontalHeaderLabels(coins);
    QStringList names;
    for (int line = 0; line < lines; ++line) {
        names << QString::fromStdString(nameText(family.lines[std::size_t(line)].name));
        for (int c = 1; c <= MachineMaxCoins; ++c) {
            // Coins count from 1 and columns from 0: the pay for 5 coins goes into column 4.
            // editedMachine() reads the cells back by the same shift. The table owns the items it
            // is given.
            auto* item = new QTableWidgetItem(QString::number(machine.pay(line, c)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            paysTable->setItem(line, c - 1, item);
        }
    }
    paysTable->setVerticalHeaderLabels(names);
    paysTable->verticalHeader()->setDefaultSectionSize(scale_(26));
    paysTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Stretched columns share the width evenly, and showEvent() counts on that when it widens the
    // dialog by an equal amount for each column.
    paysTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    paysTable->horizontalHeader()->setFont(scale_.font(suiteFont(), 14, true));
    paysTable->verticalHeader()->setFont(scale_.font(suiteFont(), 14, true));
    paysTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, a row or column that does not fit could not be scrolled to by a
    // bar, so the table asks for the size of its contents instead.
    paysTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paysTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The 32 is the layout's left and right margins of 16 each, so the table gets at least 608 of
    // the 640 design pixels.
    paysTable->setMinimumWidth(scale_(DesignWidth - 32));
    layout->addWidget(paysTable, 1);

    auto* buttons = new QHBoxLayout;
    deleteButton = new QPushButton(tr("&Delete\u2026"), this);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    deleteButton->setEnabled(!file.isEmpty());
    deleteButton->setToolTip(file.isEmpty() ? tr("Only your own tables can be deleted") : file);
    saveButton = new QPushButton(tr("&Save"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    // Enter in the name box then acts as a click on Save.
    saveButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton* button : {deleteButton, saveButton, cancelButton}) {
        button->setFont(scale_.font(suiteFont(), 15, true));
        button->setMinimumSize(scale_(110), scale_(34));
    }
    buttons->addWidget(deleteButton);
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    connect(saveButton, &QPushButton::clicked, this, &PayTableEditor::save);
    connect(deleteButton, &QPushButton::clicked, this, &PayTableEditor::deleteTable);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Headings are measured here because the columns get their real widths from the layout, not in the
// constructor. The base class runs first.
void PayTableEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The coin columns share what the line names leave; a language whose "5 coins" is longer
    // than that gets the dialog widened until every heading reads whole.
    QHeaderView* header = paysTable->horizontalHeader();
    const QFontMetrics metrics(header->font());
    // This ends as the largest shortage among the columns; it stays 0 when each heading fits, and
    // the size is then left alone.
    int lacking = 0;
    for (int c = 0; c < paysTable->columnCount(); ++c) {
        const QTableWidgetItem* item = paysTable->horizontalHeaderItem(c);
        const int needed = metrics.horizontalAdvance(item ? item->text() : QString()) + scale_(8);
        lacking = std::max(lacking, needed - header->sectionSize(c));
    }
    if (lacking <= 0)
        return;
    // Each column gets the worst shortage plus a little air. With 5 columns, a shortage of 10
    // pixels and a gap of 4, the dialog grows by (10 + 4) * 5 = 70 pixels.
    resize(width() + (lacking + scale_(4)) * paysTable->columnCount(), height());
    // The hint may take fewer lines at the new width: the room the rows do not use goes.
    layout()->activate();
    // The height the table really uses: the heading row, the rows together, and the frame at top
    // and bottom. Only a surplus over this is taken off the dialog.
    const int rows = paysTable->horizontalHeader()->height() +
                     paysTable->verticalHeader()->length() + 2 * paysTable->frameWidth();
    if (const int spare = paysTable->height() - rows; spare > 0)
        resize(width(), height() - spare);
}

// Reading stops at the first bad cell, going line by line and from 1 coin upwards, so the message
// names one cell. The result starts as a copy of machine_ and keeps its name; the name typed in
// the box is handed to the store separately by save().
std::optional<VideoPokerMachine> PayTableEditor::editedMachine(QString* why) const {
    VideoPokerMachine edited = machine_;
    const PokerFamilyInfo& family = familyInfo(edited.family);
    for (int line = 0; line < edited.lineCount(); ++line)
        for (int c = 1; c <= MachineMaxCoins; ++c) {
            // A cell without an item reads as empty text, which is not a number and so is refused
            // like any other bad pay.
            const QTableWidgetItem* item = paysTable->item(line, c - 1);
            QString text = item ? item->text().trimmed() : QString();
            // Commas are dropped before reading, so "4,000" counts as 4000.
            text.remove(QLatin1Char(','));
            bool number = false;
            const long long pay = text.toLongLong(&number);
            // The coin count is put in by replace() because the 1 coin sentence has no %2. The
            // three texts given to arg() then fall on %1, %3 and %4 in both sentences. They go in
            // together, so a percent sign typed in the cell is not taken for a place to fill. At
            // most 20 characters of the typed text are quoted.
            if (!number || pay < 0 || pay > MaxLinePay) {
                // One coin and more are two sentences, each language wording its own.
                if (why)
                    *why = (c == 1 ? tr("%1 at 1 coin: \"%3\" is not a whole number from 0 to %4.")
                                   : tr("%1 at %2 coins: \"%3\" is not a whole number from 0 "
                                        "to %4."))
                               .replace(QStringLiteral("%2"), QString::number(c))
                               .arg(QString::fromStdString(
                                        nameText(family.lines[std::size_t(line)].name)),
                                    text.left(20), wholeText(MaxLinePay));
                return std::nullopt;
            }
            edited.pays[std::size_t(line)][std::size_t(c - 1)] = pay;
        }
    return edited;
}

// The cheap checks come first, so the player is not asked about replacing a file for a table that
// could not be saved anyway. False means that nothing was announced and the dialog is still open.
bool PayTableEditor::save() {
    const QString name = nameEdit->text().trimmed();
    if (name.isEmpty()) {
        ShowInfo(tr("Give the pay table a name to save it under.").toStdString());
        return false;
    }
    QString why;
    const std::optional<VideoPokerMachine> edited = editedMachine(&why);
    if (!edited) {
        ShowInfo(why.toStdString());
        return false;
    }
    const QString fileName = payTableFileName(name);
    // With no file name there is nothing to look for, and the outcome is left to savePayTable().
    if (!fileName.isEmpty()) {
        // Another table of the name is replaced only when the player says so.
        const QString path = QDir(folder_).filePath(fileName);
        const QFileInfo there(path);
        // A link whose target is gone does not count as existing, hence the second test. The path
        // the table was opened from is let through without a question.
        if ((there.exists() || there.isSymLink()) && path != file_ &&
            !confirmYesNo(tr("Replace Pay Table"),
                          tr("A pay table is saved as %1 already. Replace it?").arg(fileName)))
            return false;
    }
    const PayTableSaved result = savePayTable(folder_, name, *edited);
    if (!result.ok()) {
        ShowInfo(result.error.toStdString());
        return false;
    }
    // The signal carries the path the store reports, and goes out before the dialog closes.
    emit saved(result.path);
    accept();
    return true;
}

// The empty file is tested again here because the method can be called without the button. The
// question quotes the name the table was opened with, not one typed since.
bool PayTableEditor::deleteTable() {
    if (file_.isEmpty() ||
        !confirmYesNo(tr("Delete Pay Table"),
                      tr("Delete the pay table \"%1\" (%2)?")
                          .arg(QString::fromStdString(machine_.name), QFileInfo(file_).fileName())))
        return false;
    // The store answers with an error text, and an empty one means the file was deleted.
    if (const QString error = deletePayTable(file_); !error.isEmpty()) {
        ShowInfo(error.toStdString());
        return false;
    }
    emit deleted(file_);
    accept();
    return true;
}

} // namespace velmora
