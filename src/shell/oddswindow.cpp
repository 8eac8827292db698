// The odds window: a page per game, the poker and BlackJack figures worked out by the odds
// service.
#include "shell/oddswindow.h"

#include "core/rules/games.h"
#include "core/rules/keno.h"
#include "core/rules/poker.h"
#include "core/rules/scratch.h"
#include "core/text/text.h"
#include "platform/odds/oddsjobs.h"
#include "platform/storage/paytablestore.h"
#include "platform/widgets/aligngrid.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/bevelpanel.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/frontwindow.h"
#include "platform/widgets/gamedialog.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/palette.h"
#include "shell/bankrollpage.h"
#include "shell/casinochartpage.h"
#include "shell/paytableeditor.h"
#include "shell/strategypage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

using namespace palette;

// Laid out for 120 pixels per inch, as the other dialogs of the menu.
constexpr int DesignPpi = 120;
constexpr int ClientWidth = 960;
constexpr int ClientHeight = 660;
constexpr int Margin = 16;
constexpr int ListWidth = 212;
constexpr int PageX = Margin + ListWidth + Margin;
// In design pixels 960 - 244 - 16 = 700: what the list column and three margins leave. The blocks
// inside a page are Inner = 662 wide, so a page block starts at 16 and ends at 678.
constexpr int PageWidth = ClientWidth - PageX - Margin;
constexpr int PageHeight = 572;
constexpr int Inner = PageWidth - 2 * Margin - 6; // the width of a page's blocks
// A page from the top: its heading, the bet or picks, the return, the progress bar, the table
// and a note under it.
constexpr int ChoiceTop = 56;
constexpr int ReturnHeight = 80;
// The note is 40 high and ends at 552, inside the 564 the page stack has. fillTable measures a
// table's room down to this line, so moving it changes which tables get low rows or a second
// block.
constexpr int NoteTop = 512;
constexpr int RowHeight = 22;
constexpr int CompactRowHeight = 17;
constexpr int TableInset = 8;

const QColor PageColor = Silver;
const QColor ChoiceColor(236, 236, 236);
const QColor FigureColor = Yellow;

// The machine of a poker page; only poker pages ask.
Machine machineOf(GameId game) {
    // The fallback only gives the function a value to return for a game without a machine.
    // reloadPayTables skips pages that have no machine box before it asks, so the fallback is not
    // meant to choose a page's machine.
    return pokerMachine(game).value_or(Machine::JacksOrBetter);
}

QString paysText(long long pays) {
    // A line that pays nothing, such as "No paying hand", shows a dash instead of a 0.
    return pays > 0 ? wholeText(pays) : QStringLiteral("\u2013");
}

// What a poker page says under its table: every deal of the machine's deck, five cards out of
// its deckSize, each held its best way.
QString pokerNote(int deckSize) {
    // The number of five-card hands: for 52 cards 52 * 51 * 50 * 49 * 48 = 311,875,200, divided by
    // 120 orders of the same five cards, gives 2,598,960. The division is exact, as a product of
    // five consecutive whole numbers is a multiple of 120.
    const long long n = deckSize;
    return QCoreApplication::translate(
               "velmora::OddsWindow",
               "All %1 deals of the %2-card deck, each held the way that pays most on "
               "average. The return is what comes back per credit staked; the "
               "chances are those of the final hand.")
        .arg(wholeText(n * (n - 1) * (n - 2) * (n - 3) * (n - 4) / 120))
        .arg(deckSize);
}

// The standard deviation of the pay per credit staked, from its variance.
QString deviationText(double variance) {
    // Callers pass NAN when they have no variance to show, and that ends as a dash here. A
    // variance of 4 comes out as 2.00, written the way figureLocale() writes numbers.
    if (!std::isfinite(variance) || variance < 0)
        return QStringLiteral("\u2013");
    return figureLocale().toString(std::sqrt(variance), 'f', 2);
}

// Stands in a figure's place while its work is still to come. A figure that was tried and could
// not be had is shown through NAN instead, so the two states stay apart.
const QString Working = QStringLiteral("\u2026");

} // namespace

// One fixed, untranslated word per game. makePage builds the page's object name from it ("keno"
// gives "kenoPage") and oddsPageGame reads it back, so changing a word here changes both.
QString oddsPageName(GameId game) {
    switch (game) {
    case GameId::JacksOrBetter:
        return QStringLiteral("jacksorbetter");
    case GameId::JokersWild:
        return QStringLiteral("jokerswild");
    case GameId::DeucesWild:
        return QStringLiteral("deuceswild");
    case GameId::Keno:
        return QStringLiteral("keno");
    case GameId::BlackJack:
        return QStringLiteral("blackjack");
    case GameId::Slots:
        return QStringLiteral("slots");
    case GameId::ScratchCard:
        return QStringLiteral("scratch");
    case GameId::CasinoBlackJack:
        return QStringLiteral("casinoblackjack");
    }
    return {};
}

// The reverse of oddsPageName, found by comparing against each game's word, so the two cannot
// drift apart. Case does not matter: "Keno" and "keno" both find the Keno page. A word that fits
// no game gives nullopt.
std::optional<GameId> oddsPageGame(const QString& name) {
    for (GameId game : AllGames)
        if (name.compare(oddsPageName(game), Qt::CaseInsensitive) == 0)
            return game;
    return std::nullopt;
}

// The list's order: the poker machines together, then the games as the main window has them.
const std::array<OddsWindow::PageKind, GameCount> OddsWindow::PageKinds = {{
    {GameId::JacksOrBetter, &OddsWindow::buildPokerPage, &OddsWindow::fillPoker},
    {GameId::JokersWild, &OddsWindow::buildPokerPage, &OddsWindow::fillPoker},
    {GameId::DeucesWild, &OddsWindow::buildPokerPage, &OddsWindow::fillPoker},
    {GameId::Keno, &OddsWindow::buildKenoPage, &OddsWindow::fillKeno},
    {GameId::BlackJack, &OddsWindow::buildBlackjackPage, &OddsWindow::fillBlackjack},
    {GameId::Slots, &OddsWindow::buildSlotsPage, &OddsWindow::fillSlots},
    {GameId::ScratchCard, &OddsWindow::buildScratchPage, &OddsWindow::fillScratch},
}};

// Members are initialised in the order they are declared, and service_ looks into engine_, since
// the parameter has been moved from by then. engine_ must therefore stay declared before service_.
// The parent is also remembered as home_, the place the window returns to after it has been held
// by another window.
OddsWindow::OddsWindow(QWidget* parent, OddsEngine engine)
    : QDialog(parent), scale_(LayoutScale::forWindow(DesignPpi, ClientWidth)),
      engine_(std::move(engine)),
      service_(engine_.service ? *engine_.service : OddsService::instance()),
      payTableFolder_(defaultPayTableFolder()), home_(parent) {
    setObjectName(QStringLiteral("OddsWindow"));
    setWindowTitle(tr("Velmora Casino - Odds"));
    // A window of its own beside the suite, which never waits for it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    // The children are placed at fixed coordinates with no layout behind them, so the window
    // cannot be resized.
    setFixedSize(scale_(ClientWidth), scale_(ClientHeight));

    // Made before the other children so that it lies under them: Qt stacks later siblings on top.
    auto* background = new BackgroundLabel(this, QStringLiteral("Image1"),
                                           QStringLiteral("seascape"), QColor(0x3d, 0x7f, 0xa8));
    background->setGeometry(rect());

    // The list is filled before its signal is connected further down, so adding rows here cannot
    // call the row handler while the pages do not exist yet.
    buildList();
    // Has to come before the pages are built, because each poker page fills its machine box from
    // playerTables_. No page has a box yet and the Bankroll page is not made, so at this point the
    // call only reads the folder.
    reloadPayTables();

    auto* pagePanel = new BevelPanel(this, QStringLiteral("pagePanel"));
    pagePanel->setColor(PageColor);
    pagePanel->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 2);
    pagePanel->setGeometry(scale_.rect(PageX, Margin, PageWidth, PageHeight));
    pages = new QStackedWidget(pagePanel);
    pages->setObjectName(QStringLiteral("pages"));
    pages->setGeometry(pagePanel->rect().adjusted(scale_(4), scale_(4), -scale_(4), -scale_(4)));

    // The pages go into the stack in the order of PageKinds, and the list has its rows in the same
    // order. The row handler relies on this when it uses a row number as the stack's index, so
    // nothing may be added to the stack before this loop.
    for (const PageKind& kind : PageKinds)
        (this->*kind.build)(kind.game);
    bankroll_ = new BankrollPage(pages, scale_, Inner + 2 * Margin, PageHeight - 8, service_,
                                 engine_.analyseTable);
    pages->addWidget(bankroll_);
    casinoChart_ = new CasinoChartPage(pages, scale_, Inner + 2 * Margin, PageHeight - 8, service_,
                                       engine_.casinoChart, engine_.casinoEdge);
    pages->addWidget(casinoChart_);
    // The call inside reloadPayTables came too early, before bankroll_ existed, and returned
    // without doing anything. This one hands the machines over.
    offerMachines();

    closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    setStandardIconWhenShown(closeButton, QStyle::SP_DialogCloseButton);
    closeButton->setFont(scale_.font(suiteFont(), 15, true));
    closeButton->setIconSize(QSize(scale_(20), scale_(20)));
    closeButton->setGeometry(scale_.rect(PageX + PageWidth / 2 - 60, 604, 120, 40));
    // In a dialog an auto-default button is pressed by Enter from other controls. Switched off,
    // Enter in the list or the machine box does not close the window.
    closeButton->setAutoDefault(false);
    // Closing hides the window and keeps it, so chosen bets, machines and pages are still there at
    // the next showing. hideEvent stops the work that need not go on.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);

    // The one place that changes pages: showGame, showBankroll and showCasinoChart merely select a
    // row and let this run. With the seven games of PageKinds, rows 0 to 6 are games, 7 is the
    // Bankroll and 8 the casino chart.
    connect(gameList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row == GameCount || row == GameCount + 1) {
            const bool chart = row == GameCount + 1;
            // The cast gives both branches a common type: pointers to two different page classes
            // cannot stand in one conditional expression by themselves.
            pages->setCurrentWidget(chart ? static_cast<QWidget*>(casinoChart_) : bankroll_);
            // activate() does not run for these two rows, so the strategy charts are switched off
            // here. Otherwise one left open on a poker page would go on being built behind the new
            // page.
            for (const PageKind& kind : PageKinds)
                if (StrategyView* strategy = pageOf(kind.game).strategy)
                    strategy->setActive(false);
            if (chart)
                bankroll_->setActive(false);
            // A row can be chosen while the window is still hidden, for instance just before it is
            // opened. The chart then stays idle, and showEvent switches it on.
            casinoChart_->setActive(chart && isVisible());
            return;
        }
        // The list reports row -1 when nothing is selected; that must not reach the index into
        // PageKinds below.
        if (row < 0 || row > GameCount)
            return;
        bankroll_->setActive(false);
        casinoChart_->setActive(false);
        // Remembered so that currentGame() still has an answer while the Bankroll or the casino
        // chart is selected, as those rows belong to no entry of PageKinds.
        lastGame_ = PageKinds[std::size_t(row)].game;
        pages->setCurrentIndex(row);
        activate(lastGame_);
    });
    // Connected first, selected second: this selection runs the handler and fills the first page.
    // The window is not visible yet, so fillPoker writes names and pays but starts no analysis.
    gameList->setCurrentRow(0);
}

// The tickets go with the window, and with them the work nobody else is waiting for.
OddsWindow::~OddsWindow() = default;

void OddsWindow::buildList() {
    auto* frame = new BevelPanel(this, QStringLiteral("listFrame"));
    frame->setColor(Navy);
    frame->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::None, scale_(5));
    frame->setGeometry(scale_.rect(Margin, Margin, ListWidth, PageHeight));

    gameList = new QListWidget(frame);
    gameList->setObjectName(QStringLiteral("gameList"));
    const int inset = scale_(14);
    gameList->setGeometry(frame->rect().adjusted(inset, inset, -inset, -inset));
    gameList->setFont(scale_.font(suiteFont(), 17, true));
    gameList->setFrameShape(QFrame::NoFrame);
    gameList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gameList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gameList->setStyleSheet(QStringLiteral("QListWidget { background: black; color: white;"
                                           " outline: none; }"
                                           "QListWidget::item { color: red; padding-left: %1px;"
                                           " border-bottom: 1px solid #303030; }"
                                           "QListWidget::item:selected { background: yellow;"
                                           " color: navy; }")
                                .arg(scale_(10)));
    // The games, the Bankroll and the Casino BlackJack pages share the column's height, like a
    // row of buttons.
    const QSize entry(gameList->width(), gameList->height() / (GameCount + 2));
    // Nine rows with seven games: the list is 572 - 2 * 14 = 544 high in design pixels, so each
    // row gets 544 / 9 = 60, rounded down. The row order must stay that of PageKinds, then
    // Bankroll, then casino chart.
    for (const PageKind& kind : PageKinds) {
        auto* item = new QListWidgetItem(
            QString::fromStdString(nameText(gameDisplayName(kind.game))), gameList);
        item->setSizeHint(entry);
    }
    auto* bankroll = new QListWidgetItem(tr("Bankroll"), gameList);
    bankroll->setSizeHint(entry);
    auto* casino = new QListWidgetItem(
        QString::fromStdString(nameText(gameDisplayName(GameId::CasinoBlackJack))), gameList);
    casino->setSizeHint(entry);
    // The column was laid out for the English names: a longer one takes a smaller face rather
    // than losing its end.
    const int room = entry.width() - scale_(10) - scale_(8);
    // The text may be 184 - 10 - 8 = 166 design pixels wide. The face shrinks a pixel at a time
    // from 17 and stops at 12, both scaled, even if the name is still too wide, so the loop ends
    // for a name of any length.
    for (int row = 0; row < gameList->count(); ++row) {
        QListWidgetItem* item = gameList->item(row);
        QFont font = gameList->font();
        while (QFontMetrics(font).horizontalAdvance(item->text()) > room &&
               font.pixelSize() > scale_(12))
            font.setPixelSize(font.pixelSize() - 1);
        // An item gets a font of its own only if it had to shrink; the others go on using the
        // list's font.
        if (font != gameList->font())
            item->setFont(font);
    }
}

// Starts a page: its widget goes to the end of the stack, so the order of these calls decides the
// page's index. The reference returned is the stored entry for the game, and the build methods put
// their labels, table and buttons into it for the fill methods to find.
OddsWindow::Page& OddsWindow::makePage(GameId game, const QString& title) {
    Page& page = pageOf(game);
    page.widget = new QWidget(pages);
    page.widget->setObjectName(oddsPageName(game) + QStringLiteral("Page"));
    pages->addWidget(page.widget);

    auto* heading = new Label3D(page.widget, QStringLiteral("heading"));
    heading->setText(title);
    heading->setColor(Green);
    heading->setTransparent(true);
    heading->setFont(scale_.font(suiteFont(), 30, true, true));
    heading->setGeometry(scale_.rect(Margin, 6, Inner, 44));
    return page;
}

// Adds numbered buttons 1 to count and keeps them in page.choices in that order, which markChoice
// depends on. Each button stands 52 to the right of the one before: the fifth begins at 104 + 4 *
// 52 = 312 and ends at 356, clear of the machine box at 376.
void OddsWindow::addChoices(Page& page, const QString& label, int count, const char* namePrefix,
                            const std::function<void(int)>& choose) {
    auto* caption = new QLabel(label, page.widget);
    caption->setObjectName(QString::fromLatin1(namePrefix) + QStringLiteral("Label"));
    caption->setFont(scale_.font(suiteFont(), 17, true));
    caption->setGeometry(scale_.rect(Margin, ChoiceTop, 84, 36));
    // Laid out for "Bet" and "Picks": a longer word takes a smaller face, clear of the buttons.
    QFont face = caption->font();
    // The caption has 84 design pixels, 4 of them kept free as a gap. As in the list, the
    // shrinking stops at 12 even if the word does not fit.
    while (QFontMetrics(face).horizontalAdvance(label) > caption->width() - scale_(4) &&
           face.pixelSize() > scale_(12))
        face.setPixelSize(face.pixelSize() - 1);
    caption->setFont(face);
    const QFont font = scale_.font(suiteFont(), 16, true);
    for (int n = 1; n <= count; ++n) {
        BevelPanel* button = captionButton(
            page.widget, QString::fromLatin1(namePrefix) + QString::number(n), QString::number(n),
            scale_.rect(Margin + 88 + (n - 1) * 52, ChoiceTop, 44, 36), font, scale_(2));
        button->setColor(ChoiceColor);
        // choose is captured by value, so each button holds its own copy and the function the
        // caller passed in may be gone by the time of the click.
        connect(button, &BevelPanel::clicked, this, [choose, n] { choose(n); });
        page.choices.push_back(button);
    }
}

// Choices count from 1 and the vector from 0, so choice 3 is entry 2. Every button is recoloured
// each time, which also clears the previous mark; a number that matches none leaves them all
// unmarked.
void OddsWindow::markChoice(Page& page, int chosen) {
    for (std::size_t i = 0; i < page.choices.size(); ++i)
        page.choices[i]->setColor(int(i) + 1 == chosen ? FigureColor : ChoiceColor);
}

// Builds the black panel with its caption and figure. Both labels must stay direct children of the
// panel: addDeviation and showStrategy reach it through returnFigure->parentWidget().
void OddsWindow::addReturnPanel(Page& page, int top) {
    auto* panel = new BevelPanel(page.widget, QStringLiteral("returnPanel"));
    panel->setColor(Black);
    panel->setBevels(BevelPanel::Bevel::Lowered, BevelPanel::Bevel::None, scale_(3));
    panel->setGeometry(scale_.rect(Margin, top, Inner, ReturnHeight));

    auto* title = new QLabel(tr("RETURN"), panel);
    title->setObjectName(QStringLiteral("returnTitle"));
    title->setFont(scale_.font(suiteFont(), 22, true));
    title->setStyleSheet(QStringLiteral("color: red;"));
    title->setGeometry(scale_.rect(16, 8, 300, 32));

    page.returnCaption = new QLabel(panel);
    page.returnCaption->setObjectName(QStringLiteral("returnCaption"));
    page.returnCaption->setFont(scale_.font(suiteFont(), 14));
    page.returnCaption->setStyleSheet(QStringLiteral("color: white;"));
    page.returnCaption->setGeometry(scale_.rect(16, 42, 330, 28));

    page.returnFigure = new QLabel(Working, panel);
    page.returnFigure->setObjectName(QStringLiteral("returnFigure"));
    page.returnFigure->setFont(scale_.font(suiteFont(), 44, true));
    page.returnFigure->setStyleSheet(QStringLiteral("color: yellow;"));
    page.returnFigure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    page.returnFigure->setGeometry(scale_.rect(300, 2, Inner - 316, ReturnHeight - 4));
}

// Makes only the frame, since the number of rows and columns is not known until fillTable runs.
// top is kept in design pixels, unscaled, because fillTable uses it to work out how many rows fit
// above the note.
void OddsWindow::addTable(Page& page, int top) {
    page.tableFrame = new BevelPanel(page.widget, QStringLiteral("tableFrame"));
    page.tableFrame->setColor(Navy);
    page.tableFrame->setBevels(BevelPanel::Bevel::Raised, BevelPanel::Bevel::None, scale_(3));
    // Its height follows the grid, which is made when the page is first filled.
    page.tableFrame->setGeometry(scale_.rect(Margin, top, Inner, 2 * TableInset));
    page.tableTop = top;
}

void OddsWindow::fillTable(Page& page, const std::vector<QStringList>& rows) {
    // A row is a name, what it pays when the table has a Pays column, its chance and how
    // often it comes. A list a little too long for the rows (a poker machine of 13 lines)
    // gets lower rows in a smaller face; a long one (the scratch card's 22 multipliers) runs
    // on in a second block beside the first, so that every page fits the window without
    // scrolling.
    const int perRow = rows.empty() ? 4 : int(rows.front().size());
    // What lies between the table's top and the note, less a gap of 6 and the frame's inset above
    // and below. A poker table starts at 210 and has 512 - 6 - 210 - 16 = 280; the scratch card's
    // starts at 146 and has 344.
    const int room = NoteTop - 6 - page.tableTop - 2 * TableInset; // in design pixels
    const int count = int(rows.size());
    // Each row costs its height plus one grid line, and one row goes to the headings. With room
    // for 280, rows of 22 give 280 / 23 - 1 = 11 lines and rows of 17 give 280 / 18 - 1 = 14. The
    // floor of 2 keeps the result usable when there is hardly any room.
    auto fit = [room](int height) { return std::max(2, room / (height + 1) - 1); };
    // Low rows are used only where they are enough to avoid a second block. A poker machine of 13
    // lines and "No paying hand" makes 14, which just fits. The scratch card's 22 exceed the 344 /
    // 18 - 1 = 18 low rows possible, so it keeps the normal height and takes two blocks.
    const bool compact = count > fit(RowHeight) && count <= fit(CompactRowHeight);
    const int fitRows = fit(compact ? CompactRowHeight : RowHeight);
    const int inset = scale_(TableInset);
    const int rowHeight = scale_(compact ? CompactRowHeight : RowHeight);
    const int blocks = count > fitRows ? 2 : 1;
    // Divides rounding up, so an odd count leaves the spare place in the second block: 22 rows
    // give 11 and 11, 21 rows give 11 and 10.
    const int perBlock = (count + blocks - 1) / blocks;
    // Two blocks of three columns and the gap between them make 2 * 3 + 1 = 7 columns. The gap is
    // a real grid column, so code that steps from block to block must count it.
    const int columns = blocks * perRow + (blocks - 1);
    const int gridRows = 1 + std::max(perBlock, 1);

    AlignGrid* grid = page.table;
    const QFont font = scale_.font(suiteFont(), blocks > 1 || compact ? 14 : 16, true);
    // The grid is replaced only when its shape or font changes; otherwise its cells are
    // overwritten in place. Code that keeps a pointer to page.table across a call to fillTable may
    // be left with a deleted grid and should read it again.
    if (!grid || grid->columnCount() != columns || grid->rowCount() != gridRows ||
        grid->font() != font) {
        delete grid;
        grid = new AlignGrid(columns, gridRows, page.tableFrame, QStringLiteral("table"));
        page.table = grid;
        grid->setBaseColor(Black);
        grid->setFontColor(Qt::white);
        grid->setFont(font);
        grid->setGridLines(true, QColor(110, 110, 110));
        // A table to read, not to use: it takes no mouse or keyboard input.
        grid->setEnabled(false);
        // Qt does not show a child that is added to a parent already on the screen, and a grid
        // made after the window was opened is such a child.
        grid->show();
    }

    const int width = scale_(Inner) - 2 * inset;
    // Counts one line per row and takes one off again, as lines run only between rows. Twelve rows
    // of 22 with an inset of 8 need 12 * 23 + 16 - 1 = 291.
    page.tableFrame->resize(page.tableFrame->width(), gridRows * (rowHeight + 1) + 2 * inset - 1);
    grid->setGeometry(inset, inset, width, page.tableFrame->height() - 2 * inset);
    for (int r = 0; r < gridRows; ++r)
        grid->setRowHeight(r, rowHeight);

    // Widths in shares of a block: the name wide, the figures as wide as they need.
    const int spacer = blocks > 1 ? scale_(10) : 0;
    // One pixel per column is set aside for grid lines before the blocks share the rest. For the
    // scratch card at design size: (646 - 7 - 10) / 2 = 314 for each block.
    const int blockWidth = (width - columns - spacer * (blocks - 1)) / blocks;
    std::vector<int> widths;
    const std::vector<int> shares =
        perRow == 4 ? std::vector<int>{34, 14, 24, 28} : std::vector<int>{16, 38, 46};
    // The last column takes what is left instead of its share, so the pixels lost in rounding down
    // do not open a gap. A block of 642 with four columns is split into 218, 89, 154 and 181.
    for (int c = 0, used = 0; c < perRow; ++c) {
        widths.push_back(c + 1 == perRow ? blockWidth - used : blockWidth * shares[c] / 100);
        used += widths.back();
    }
    // A name too long for its share (a line of Double Double Bonus) takes the room the
    // figures leave, each figure column keeping what its widest text needs.
    const QFontMetrics metrics(font);
    const int padding = scale_(16);
    int widestName = 0;
    for (const QStringList& row : rows)
        widestName = std::max(widestName, metrics.horizontalAdvance(row.value(0)) + padding);
    // Reached when the longest name does not fit the first column's share. The figure columns are
    // then measured by their real texts, and the shares serve only to divide what is over.
    if (widestName > widths[0]) {
        std::vector<int> needed(std::size_t(perRow), 0);
        for (int c = 1; c < perRow; ++c)
            for (const QStringList& row : rows)
                needed[c] = std::max(needed[c], metrics.horizontalAdvance(row.value(c)) + padding);
        int spare = blockWidth - widestName;
        for (int c = 1; c < perRow; ++c)
            spare -= needed[c];
        // Say the block is 642, the name needs 300 and the figures 60, 100 and 100: 82 is spare.
        // Of its half, 41, the figures gain 5, 9 and 11, and the name ends with 642 - 285 = 357.
        // If even the bare needs do not fit, spare is negative and the plain shares stand.
        if (spare >= 0) {
            // Half of what is left over widens the figures, in their shares; the name has
            // the rest.
            widths[0] = blockWidth;
            for (int c = 1; c < perRow; ++c) {
                widths[c] = needed[c] + spare / 2 * shares[c] / 100;
                widths[0] -= widths[c];
            }
        }
    }
    // Without a Pays column the names are the pays (the scratch card's multipliers).
    const QStringList headings =
        perRow == 4
            ? QStringList{QString(), tr("Pays", "what a line pays"), tr("Chance"), tr("How often")}
            : QStringList{tr("Pays", "what a line pays"), tr("Chance"), tr("How often")};
    for (int b = 0; b < blocks; ++b) {
        // Skips the gap column: with three columns to a block, the second block starts at column 4
        // and column 3 is the gap.
        const int first = b * (perRow + 1);
        for (int c = 0; c < perRow; ++c) {
            grid->setColumnWidth(first + c, widths[c]);
            grid->setColumnAlignment(first + c, c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                       : Qt::AlignRight | Qt::AlignVCenter);
            grid->setCell(first + c, 0, headings.value(c));
            grid->setCellFontColor(first + c, 0, Red);
        }
        if (b + 1 < blocks) {
            grid->setColumnWidth(first + perRow, spacer);
            grid->setColumnColor(first + perRow, Navy);
        }
        // The rows run down the first block and go on at the top of the second: with 11 to a
        // block, row 11 of the list is the first of block two. Places past the end are written as
        // blanks, because a reused grid still holds the text of the previous filling.
        for (int r = 0; r < perBlock; ++r) {
            const int i = b * perBlock + r;
            for (int c = 0; c < perRow; ++c) {
                grid->setCell(first + c, r + 1, i < count ? rows[i].value(c) : QString());
                grid->setCellFontColor(first + c, r + 1, c == 0 ? Red : QColor(Qt::white));
            }
        }
    }
}

// The label is returned for the poker pages, whose note changes with the deck of the chosen
// machine. The other pages have a fixed text and drop the pointer.
QLabel* OddsWindow::addNote(Page& page, const QString& text) {
    auto* note = new QLabel(page.widget);
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    note->setFont(scale_.font(suiteFont(), 13));
    note->setText(text);
    note->setGeometry(scale_.rect(Margin, NoteTop, Inner, 40));
    return note;
}

// The parts depend on one another: addMachineChoice moves labels that addReturnPanel makes, so it
// has to follow it. From the top, the return panel runs from 100 to 180, the progress bar from 186
// to 204, and the table starts at 210.
void OddsWindow::buildPokerPage(GameId game) {
    const Machine machine = machineOf(game);
    Page& page = makePage(game, QString::fromStdString(nameText(gameDisplayName(game))));
    addChoices(page, tr("Bet"), PokerMaxBet, "bet",
               [this, machine](int bet) { choosePokerBet(machine, bet); });
    addReturnPanel(page, ChoiceTop + 44);
    addMachineChoice(page, game);
    page.progress = new QProgressBar(page.widget);
    page.progress->setObjectName(QStringLiteral("progress"));
    // The ticket's progress signal is connected straight to this bar's setValue, so what it
    // reports is read in thousandths. The bar stays hidden until startPoker shows it.
    page.progress->setRange(0, 1000);
    page.progress->setFont(scale_.font(suiteFont(), 12, true));
    page.progress->setFormat(tr("Playing every deal the best way: %p %"));
    page.progress->setAlignment(Qt::AlignCenter);
    page.progress->setGeometry(scale_.rect(Margin, ChoiceTop + 130, Inner, 18));
    page.progress->hide();
    addTable(page, ChoiceTop + 154);
    page.note = addNote(page, pokerNote(deckSize(machine)));
    addStrategy(page, game);
}

// The Strategy button left of the editor's, and the view it shows below the bet and machine in
// place of the return, the table and the note.
void OddsWindow::addStrategy(Page& page, GameId game) {
    constexpr int ButtonWidth = 120;
    // Ends 8 short of the pay table button: it runs from 378 to 498, and the other begins at 506.
    page.strategyButton = captionButton(
        page.widget, QStringLiteral("strategyButton"), tr("Strategy"),
        scale_.rect(Margin + Inner - 172 - Margin / 2 - ButtonWidth, 10, ButtonWidth, 34),
        scale_.font(suiteFont(), 15, true), scale_(2));
    page.strategyButton->setColor(ChoiceColor);
    // The click asks for the opposite of the present state, so the one button leads both ways;
    // showStrategy changes its caption to match.
    connect(page.strategyButton, &BevelPanel::clicked, this,
            [this, game] { showStrategy(game, !strategyShown(game)); });
    constexpr int Top = ChoiceTop + 44;
    // Starts at 100, where the return panel does, and is 572 - 8 - 100 - 8 = 456 high, so it
    // covers the place of everything showStrategy hides.
    page.strategy = new StrategyView(page.widget, scale_, Inner, PageHeight - 8 - Top - 8, service_,
                                     engine_.buildCharts);
    page.strategy->move(scale_(Margin), scale_(Top));
    page.strategy->hide();
}

// The machine box beside the bet, the editor's button at the heading's end, and the standard
// deviation.
void OddsWindow::addMachineChoice(Page& page, GameId game) {
    page.machineBox = new QComboBox(page.widget);
    page.machineBox->setObjectName(QStringLiteral("machineBox"));
    page.machineBox->setAccessibleName(tr("Machine"));
    page.machineBox->setFont(scale_.font(suiteFont(), 15, true));
    page.machineBox->setGeometry(scale_.rect(Margin + 360, ChoiceTop + 2, Inner - 360, 32));
    page.machineBox->setMaxVisibleItems(24);
    page.machineBox->setStyleSheet(QStringLiteral("QComboBox { background: #ececec; color: navy;"
                                                  " border: %1px outset #ffffff;"
                                                  " padding-left: %2px; }"
                                                  "QComboBox:focus { border-color: yellow; }"
                                                  "QComboBox QAbstractItemView {"
                                                  " background: black; color: white;"
                                                  " selection-background-color: yellow;"
                                                  " selection-color: navy; }")
                                       .arg(scale_(2))
                                       .arg(scale_(6)));
    // Filled before the signal is connected, and fillMachineBox blocks signals as well. A
    // selection at this moment would reach showPokerMachine and fillPoker while the page still has
    // no table frame and no note.
    fillMachineBox(page, machineOf(game));
    connect(page.machineBox, &QComboBox::currentIndexChanged, this,
            [this, game](int index) { showPokerMachine(game, index); });

    BevelPanel* edit =
        captionButton(page.widget, QStringLiteral("editButton"), tr("Edit pay table\u2026"),
                      scale_.rect(Margin + Inner - 172, 10, 172, 34),
                      scale_.font(suiteFont(), 15, true), scale_(2));
    edit->setColor(ChoiceColor);
    connect(edit, &BevelPanel::clicked, this, [this, game] { editPayTable(game); });

    addDeviation(page);
}

// The standard deviation between the return's caption and its figure: the caption makes room,
// the figure moves right.
void OddsWindow::addDeviation(Page& page) {
    auto* panel = page.returnFigure->parentWidget();
    page.returnCaption->setGeometry(scale_.rect(16, 42, 204, 28));
    page.returnFigure->setGeometry(scale_.rect(384, 2, Inner - 400, ReturnHeight - 4));
    auto* title = new QLabel(tr("STANDARD DEVIATION"), panel);
    title->setObjectName(QStringLiteral("deviationTitle"));
    title->setFont(scale_.font(suiteFont(), 12, true));
    title->setStyleSheet(QStringLiteral("color: red;"));
    title->setGeometry(scale_.rect(224, 12, 160, 22));
    page.deviationFigure = new QLabel(Working, panel);
    page.deviationFigure->setObjectName(QStringLiteral("deviationFigure"));
    page.deviationFigure->setFont(scale_.font(suiteFont(), 26, true));
    page.deviationFigure->setStyleSheet(QStringLiteral("color: white;"));
    page.deviationFigure->setGeometry(scale_.rect(224, 36, 150, 36));
}

// The page's own machine first, the suite's other two, the casino presets, then the player's
// tables, any that cannot be used shown greyed with what is wrong.
void OddsWindow::fillMachineBox(Page& page, Machine own) {
    // The choice is remembered by key, not by position: the list is rebuilt below, and a table
    // added or removed in the folder shifts the positions after it.
    const QString chosen =
        page.machines.empty() ? QString() : page.machines[std::size_t(page.chosenMachine)].key;
    std::vector<MachineChoice> machines;
    auto builtIn = [](const VideoPokerMachine& machine) {
        return MachineChoice{machine, familyInfo(machine.family).suiteMachine,
                             QString::fromStdString(machine.id), QString()};
    };
    machines.push_back(builtIn(suiteMachineTable(own)));
    // value_or(own) makes a family that is no suite machine compare equal to the page's own. One
    // test thus leaves out both the presets, which follow in the next loop, and the machine
    // already put first.
    for (const VideoPokerMachine& machine : builtInMachines())
        if (familyInfo(machine.family).suiteMachine.value_or(own) != own)
            machines.push_back(builtIn(machine));
    const std::size_t suiteCount = machines.size();
    for (const VideoPokerMachine& machine : builtInMachines())
        if (!familyInfo(machine.family).suiteMachine)
            machines.push_back(builtIn(machine));
    const std::size_t presetEnd = machines.size();
    machines.insert(machines.end(), playerTables_.begin(), playerTables_.end());

    QComboBox* box = page.machineBox;
    // clear() and addItem() change the current index, and the box would report each change to
    // showPokerMachine while page.machines still holds the old list. Callers that need the page
    // redrawn do so themselves afterwards, as reloadPayTables does.
    const QSignalBlocker quiet(box);
    box->clear();
    // Separators take up rows of the box, so a box row is not an index into machines: after three
    // machines and a separator, machine 3 sits in row 4. Each machine's index is therefore stored
    // with its row under UserRole + 1, and its key under the default role.
    for (std::size_t i = 0; i < machines.size(); ++i) {
        if (i == suiteCount || i == presetEnd)
            box->insertSeparator(box->count());
        box->addItem(QString::fromStdString(nameText(machines[i].machine.name)), machines[i].key);
        box->setItemData(box->count() - 1, int(i), Qt::UserRole + 1);
        if (i >= presetEnd)
            box->setItemData(box->count() - 1, machines[i].key, Qt::ToolTipRole);
    }
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    // These rows get no machine index, and its absence is what makes showPokerMachine and
    // choosePokerMachine refuse them. The greying is for the eye and depends on the box having a
    // standard item model.
    auto addUnusable = [&](const QString& text, const QString& why) {
        box->addItem(text);
        box->setItemData(box->count() - 1, why, Qt::ToolTipRole);
        if (model)
            model->item(box->count() - 1)->setEnabled(false);
    };
    // With at least one usable table, the loop above has already put a separator at presetEnd.
    // Only without one does the group of unusable files need its own.
    if (presetEnd == machines.size() && (!unusableTables_.empty() || playerTablesCut_))
        box->insertSeparator(box->count());
    for (const auto& [file, problem] : unusableTables_)
        addUnusable(tr("%1 (cannot be used)").arg(QFileInfo(file).fileName()), problem);
    if (playerTablesCut_)
        addUnusable(tr("Only the first %1 tables are read").arg(MaxStoredPayTables),
                    payTableFolder_);

    page.machines = std::move(machines);
    // Falls back to entry 0, the page's own machine, when the remembered key is not found: on the
    // first filling, or when the table's file is gone.
    page.chosenMachine = 0;
    for (std::size_t i = 0; i < page.machines.size(); ++i)
        if (page.machines[i].key == chosen)
            page.chosenMachine = int(i);
    // Looks the row up by the stored index, since separators shift the rows. The blocker is still
    // in force, so this selection is not reported either.
    box->setCurrentIndex(box->findData(page.chosenMachine, Qt::UserRole + 1));
}

// Reads the folder anew and brings each poker page up to date. It runs at construction, at every
// real showing, when the folder changes and after the editor has saved or deleted a table.
void OddsWindow::reloadPayTables() {
    const PayTableListing listing = listPayTables(payTableFolder_);
    playerTables_.clear();
    unusableTables_.clear();
    for (const StoredPayTable& table : listing.tables) {
        // A file's path serves both as the table's key and as the file the editor writes to, so
        // the path the editor reports after saving can be used directly to choose the table.
        if (table.machine)
            playerTables_.push_back({*table.machine, std::nullopt, table.path, table.path});
        else
            unusableTables_.emplace_back(table.path, table.error);
    }
    playerTablesCut_ = listing.truncated;
    for (const PageKind& kind : PageKinds) {
        Page& page = pageOf(kind.game);
        // The pages of the other games have no machine box. While the window is being built,
        // neither have the poker pages, and they are all passed over.
        if (!page.machineBox)
            continue;
        fillMachineBox(page, machineOf(kind.game));
        // A table saved again shows its new pays; one that is gone leaves its page on the
        // page's own machine.
        showPokerMachine(kind.game, page.machineBox->currentIndex());
    }
    offerMachines();
}

void OddsWindow::showPokerMachine(GameId game, int index) {
    Page& page = pageOf(game);
    const QVariant at = page.machineBox->itemData(index, Qt::UserRole + 1);
    if (!at.isValid())
        return; // a separator, or a table that cannot be used
    // Has to be set before the running job is checked, because pokerKeys works from the chosen
    // machine. The job goes on if its key still belongs to the new choice.
    page.chosenMachine = at.toInt();
    // The figures of the machine that was shown are no longer wanted.
    if (pokerTicket_ && pokerJobGame_ == game && !pokerKeys(game).contains(pokerJobKey_))
        stopPoker();
    page.note->setText(pokerNote(familyInfo(shownMachine(game).family).deckSize));
    fillPoker(game);
}

void OddsWindow::showStrategy(GameId game, bool shown) {
    Page& page = pageOf(game);
    if (!page.strategy)
        return;
    // Set before fillPoker is called below, which reads it twice: to switch the chart on, and to
    // start no analysis while the figures are covered.
    page.strategyShown = shown;
    page.strategyButton->setCaption(shown ? tr("Figures") : tr("Strategy"));
    // The whole return panel is hidden, not its labels one by one. The progress bar is not in this
    // list because startPoker and stopPoker look after it.
    for (QWidget* figures :
         {page.returnFigure->parentWidget(), static_cast<QWidget*>(page.tableFrame),
          static_cast<QWidget*>(page.note)})
        figures->setVisible(!shown);
    page.strategy->setVisible(shown);
    // The figures nobody looks at now are no longer wanted.
    if (shown && pokerTicket_ && pokerJobGame_ == game)
        stopPoker();
    // Going to the chart, this sets its machine and bet and switches it on; going back, it redraws
    // the figures and starts their work again if they are not in the service's cache.
    fillPoker(game);
}

bool OddsWindow::strategyShown(GameId game) const {
    return pageOf(game).strategyShown;
}

StrategyView* OddsWindow::strategyView(GameId game) const {
    return pageOf(game).strategy;
}

// The reference points into the page's list of machines. Filling the machine box again replaces
// that list, so copy the machine if it is needed beyond a reload.
const VideoPokerMachine& OddsWindow::shownMachine(GameId game) const {
    const Page& page = pageOf(game);
    if (page.machines.empty())
        return suiteMachineTable(machineOf(game));
    return page.machines[std::size_t(page.chosenMachine)].machine;
}

// Finds a machine by its key: the id for a built-in one, the file path for a player's table.
// Returns false, and changes nothing, when the page has no machine box or the key belongs to no
// usable row.
bool OddsWindow::choosePokerMachine(GameId game, const QString& key) {
    Page& page = pageOf(game);
    if (!page.machineBox)
        return false;
    const int index = page.machineBox->findData(key);
    if (index < 0 || !page.machineBox->itemData(index, Qt::UserRole + 1).isValid())
        return false;
    page.machineBox->setCurrentIndex(index); // shown through the box's signal
    return true;
}

void OddsWindow::setPayTableFolder(const QString& folder) {
    payTableFolder_ = folder;
    reloadPayTables();
}

// Returns without waiting: open() blocks input to this window only and does not run a loop of its
// own. The editor deletes itself on closing, so the pointer returned is good only until then.
// Pages without machines give nullptr.
PayTableEditor* OddsWindow::editPayTable(GameId game) {
    const Page& page = pageOf(game);
    if (page.machines.empty())
        return nullptr;
    const MachineChoice& choice = page.machines[std::size_t(page.chosenMachine)];
    // A player's table is edited in its own file; a built-in machine starts a new one.
    auto* editor = new PayTableEditor(choice.machine, choice.file, payTableFolder_, this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // The folder is read first, so that a newly saved table has a row in the box, and then its
    // path is chosen. The other way round a new table would not be found.
    connect(editor, &PayTableEditor::saved, this, [this, game](const QString& path) {
        reloadPayTables();
        choosePokerMachine(game, path);
    });
    // No choice is needed here: if the deleted table was the one shown, fillMachineBox does not
    // find its key and returns to the page's own machine.
    connect(editor, &PayTableEditor::deleted, this, [this] { reloadPayTables(); });
    editor->open();
    return editor;
}

// Has no progress bar, because fillKeno works its figures out on the spot without the odds
// service.
void OddsWindow::buildKenoPage(GameId game) {
    Page& page = makePage(game, QString::fromStdString(nameText(gameDisplayName(game))));
    addChoices(page, tr("Picks", "Keno: how many numbers are chosen"), KenoMaxPicks, "picks",
               [this](int picks) { chooseKenoPicks(picks); });
    addReturnPanel(page, ChoiceTop + 44);
    addDeviation(page);
    addTable(page, ChoiceTop + 134);
    addNote(page, tr("20 of the 80 numbers are drawn. A line pays your bet times "
                     "the number shown; the return is the same at every bet."));
}

void OddsWindow::buildBlackjackPage(GameId game) {
    Page& page = makePage(game, QString::fromStdString(nameText(gameDisplayName(game))));
    addReturnPanel(page, ChoiceTop);
    addDeviation(page);
    page.progress = new QProgressBar(page.widget);
    page.progress->setObjectName(QStringLiteral("progress"));
    page.progress->setRange(0, 0); // the figure comes in one piece: a busy bar
    page.progress->setTextVisible(false);
    page.progress->setGeometry(scale_.rect(Margin, ChoiceTop + 86, Inner, 18));
    page.progress->hide();

    auto* rules = new QLabel(page.widget);
    rules->setObjectName(QStringLiteral("rules"));
    rules->setWordWrap(true);
    rules->setTextFormat(Qt::RichText);
    rules->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rules->setFont(scale_.font(suiteFont(), 16));
    rules->setStyleSheet(QStringLiteral("QLabel { background: #fffdf4; color: black;"
                                        " border: %1px solid navy; padding: %2px; }")
                             .arg(scale_(3))
                             .arg(scale_(10)));
    rules->setText(
        tr("<p style='color:#008000; font-weight:bold'>The figure holds for this table's "
           "rules:</p>"
           "<ul style='margin-left:0px'>"
           "<li>one deck of 52 cards; each round is dealt from a full deck</li>"
           "<li>the dealer draws to 16 and stands on all 17s, soft 17 too</li>"
           "<li>the dealer has no hole card</li>"
           "<li>a blackjack pays 3 to 1</li>"
           "<li>double on a first two cards of 9, 10 or 11, an ace counted as 1</li>"
           "<li>no split, no insurance, no surrender</li>"
           "<li>best play at every decision</li></ul>"
           "<p>The return is 100 % plus the expected net result per credit of the first bet, "
           "a doubled bet counting twice. The table deals on through its deck, so a round's "
           "odds drift a little from this figure as the cards run down.</p>"));
    const int width = scale_(Inner);
    // The box is as high as its text needs at this width, but at most 552 - 168 = 384 in design
    // pixels, so that it ends no lower than the notes of the other pages.
    rules->setGeometry(
        scale_(Margin), scale_(ChoiceTop + 112), width,
        std::min(rules->heightForWidth(width), scale_(NoteTop + 40 - ChoiceTop - 112)));
}

void OddsWindow::buildSlotsPage(GameId game) {
    Page& page = makePage(game, QString::fromStdString(nameText(gameDisplayName(game))));
    addReturnPanel(page, ChoiceTop);
    addDeviation(page);
    // Without bet buttons the return panel moves up to 56 and ends at 136, so the table can start
    // at 146. That leaves it 344 design pixels of height against the 280 of a poker page.
    addTable(page, ChoiceTop + 90);
    addNote(page, tr("Each reel stops on one of its 36 places, all equally likely; "
                     "only the pay line counts. A line pays your bet times the "
                     "number shown."));
}

void OddsWindow::buildScratchPage(GameId game) {
    Page& page = makePage(game, QString::fromStdString(nameText(gameDisplayName(game))));
    addReturnPanel(page, ChoiceTop);
    addDeviation(page);
    addTable(page, ChoiceTop + 90);
    addNote(page, tr("Six squares from the pool of %1 tokens. A card pays your bet "
                     "times its multiplier: the sum of every value shown three "
                     "times or more.")
                      .arg(ScratchTokens));
}

// Selects the game's row and leaves the rest to the list's handler. If the row is already selected
// the list sends no signal, and the page stays as it was. A game that PageKinds does not hold
// changes nothing.
void OddsWindow::showGame(GameId game) {
    if (game == GameId::CasinoBlackJack) {
        showCasinoChart(); // the casino table's page is its chart
        return;
    }
    for (int row = 0; row < GameCount; ++row)
        if (PageKinds[std::size_t(row)].game == game)
            gameList->setCurrentRow(row);
}

// On the Bankroll and casino chart rows this gives the game last looked at, so the answer alone
// does not prove that the game's page is showing; lookedAt asks for that.
GameId OddsWindow::currentGame() const {
    const int row = gameList->currentRow();
    return row >= 0 && row < GameCount ? PageKinds[std::size_t(row)].game : lastGame_;
}

void OddsWindow::showBankroll() {
    gameList->setCurrentRow(GameCount);
}

bool OddsWindow::bankrollShown() const {
    return gameList->currentRow() == GameCount;
}

void OddsWindow::showCasinoChart() {
    gameList->setCurrentRow(GameCount + 1);
}

bool OddsWindow::casinoChartShown() const {
    return gameList->currentRow() == GameCount + 1;
}

// Decides whether costly work may start. The two extra rows need their own tests because
// currentGame() names the last game while they are selected, which would otherwise count as
// looking at it.
bool OddsWindow::lookedAt(GameId game) const {
    return isVisible() && !bankrollShown() && !casinoChartShown() && currentGame() == game;
}

// Every machine a poker page offers, each once: the suite's three, the presets, the player's
// tables.
void OddsWindow::offerMachines() {
    // The first call comes from reloadPayTables during construction, before the Bankroll page
    // exists.
    if (!bankroll_)
        return;
    std::vector<std::pair<QString, VideoPokerMachine>> machines;
    // The first entry under a key wins. The suite's machines are added before the built-in list,
    // so one that appears there again under the same id is not offered twice.
    auto add = [&](const QString& key, const VideoPokerMachine& machine) {
        if (std::none_of(machines.begin(), machines.end(),
                         [&](const auto& entry) { return entry.first == key; }))
            machines.emplace_back(key, machine);
    };
    for (const GameId game : {GameId::JacksOrBetter, GameId::JokersWild, GameId::DeucesWild})
        add(QString::fromStdString(suiteMachineTable(machineOf(game)).id),
            suiteMachineTable(machineOf(game)));
    for (const VideoPokerMachine& machine : builtInMachines())
        add(QString::fromStdString(machine.id), machine);
    for (const MachineChoice& table : playerTables_)
        add(table.key, table.machine);
    bankroll_->setMachines(machines);
}

QWidget* OddsWindow::page(GameId game) const {
    // Indexed by the game's enum value, not by its row in the list; the two orders are separate.
    return pages_[static_cast<int>(game)].widget;
}

void OddsWindow::openOver(QWidget* owner) {
    // No owner, or the window itself, means home. The second case matters because a widget cannot
    // become its own parent.
    QWidget* target = owner && owner != this ? owner : home_.data();
    if (target != parentWidget()) {
        // Only one window at a time is watched for closing, so the old one is let go before a new
        // one is taken. guest_ stays null while the window is at home.
        if (guest_)
            guest_->removeEventFilter(this);
        guest_ = target != home_ ? target : nullptr;
        // A new parent would put the window where that parent is; it stays where it was.
        const QPoint at = pos();
        // Qt sets WA_Moved once a window has been positioned. A window never shown must not be
        // moved here, as move() would set the flag and showEvent would then no longer centre it.
        const bool wasPlaced = testAttribute(Qt::WA_Moved);
        // The flags are handed over again because setParent with a parent alone would turn the
        // dialog into an embedded child. setParent also hides a visible window, which runs
        // hideEvent and stops the work; showEvent takes it up again.
        setParent(target, windowFlags());
        if (wasPlaced)
            move(at);
        if (guest_)
            guest_->installEventFilter(this);
    }
    bringWindowToFront(this);
}

bool OddsWindow::eventFilter(QObject* watched, QEvent* event) {
    // The game that held this window is closing: the window goes back to its home and stays
    // open there if it was open, so the odds stay beside the main window.
    if (watched == guest_ && event->type() == QEvent::Hide) {
        guest_->removeEventFilter(this);
        guest_ = nullptr;
        // Read before setParent, which hides the window and would make the answer false. The
        // position is saved for the same reason, so the window reappears where it stood.
        const bool wasVisible = isVisible();
        const QPoint at = pos();
        setParent(home_.data(), windowFlags());
        move(at);
        if (wasVisible)
            show();
    }
    // The hide event is only observed, not swallowed, so the game window goes on closing as usual.
    return QDialog::eventFilter(watched, event);
}

void OddsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Work was not stopped for the matching hide, so nothing needs starting or reading
    // again.
    if (event->spontaneous())
        return;
    if (!testAttribute(Qt::WA_Moved))
        centreOnScreen(this);
    // Tables the player put in the folder, or took out, since the last showing.
    reloadPayTables();
    // The chart was switched off by hideEvent, or left off when its row was chosen in a hidden
    // window, so it is started here. A game page is filled again, which starts the analysis it
    // still lacks.
    if (casinoChartShown())
        casinoChart_->setActive(true);
    else if (!bankrollShown())
        activate(currentGame());
}

void OddsWindow::hideEvent(QHideEvent* event) {
    // Nobody is looking: the poker work stops at once and starts again on the next showing.
    if (!event->spontaneous()) {
        // The BlackJack tickets are left alone on purpose; startBlackjack explains why they may
        // run on.
        stopPoker();
        bankroll_->setActive(false);
        casinoChart_->setActive(false);
        for (const PageKind& kind : PageKinds)
            if (StrategyView* strategy = pageOf(kind.game).strategy)
                strategy->setActive(false);
    }
    QDialog::hideEvent(event);
}

void OddsWindow::activate(GameId game) {
    // A chart is built only while its page is looked at.
    for (const PageKind& kind : PageKinds)
        if (StrategyView* strategy = pageOf(kind.game).strategy; strategy && kind.game != game)
            strategy->setActive(false);
    // The fill method comes from the same table as the page, so a new kind of page needs an entry
    // there and no change here. A game without an entry is ignored.
    for (const PageKind& kind : PageKinds)
        if (kind.game == game)
            (this->*kind.fill)(game);
}

// The bet belongs to the page's own machine, not to the table chosen in its box: changing the
// table keeps the bet.
int OddsWindow::pokerBet(Machine machine) const {
    return pokerBets_[static_cast<int>(machine)];
}

void OddsWindow::choosePokerBet(Machine machine, int bet) {
    if (bet < 1 || bet > PokerMaxBet)
        return;
    // Stored before the running job is checked, since pokerKeys builds its keys from the current
    // bet. The order of these steps is the same as in showPokerMachine.
    pokerBets_[static_cast<int>(machine)] = bet;
    const GameId game = videoPokerGame(machine);
    // The figures of the bet that was shown are no longer wanted.
    if (pokerTicket_ && pokerJobGame_ == game && !pokerKeys(game).contains(pokerJobKey_))
        stopPoker();
    fillPoker(game);
}

void OddsWindow::chooseKenoPicks(int picks) {
    if (picks < 1 || picks > KenoMaxPicks)
        return;
    kenoPicks_ = picks;
    fillKeno(GameId::Keno);
}

// The keys of the results the page can use at present: two for a suite machine, whose figures and
// deviation come from separate analyses, one for any other. A job or result whose key is not among
// them belongs to an earlier bet or machine.
QStringList OddsWindow::pokerKeys(GameId game) const {
    const Page& page = pageOf(game);
    const int bet = pokerBet(machineOf(game));
    QStringList keys;
    if (page.machines.empty())
        return keys;
    const MachineChoice& choice = page.machines[std::size_t(page.chosenMachine)];
    if (choice.suite)
        keys << pokerAnalysisKey(*choice.suite, bet);
    keys << machineAnalysisKey(choice.machine, bet);
    return keys;
}

// Draws what is known and starts at most one missing piece of work. Names and pays appear at once;
// chances stay blank and the figures show the dots until an analysis is in the cache. pokerDone
// calls this again after each result, which leads on to the next piece.
void OddsWindow::fillPoker(GameId game) {
    Page& page = pageOf(game);
    const int bet = pokerBet(machineOf(game));
    const MachineChoice& choice = page.machines[std::size_t(page.chosenMachine)];
    markChoice(page, bet);
    page.returnCaption->setText(tr("with best play at bet %1").arg(bet));

    // The machine's analysis gives its figures and its deviation; a suite machine's figures
    // are the suite's own analysis.
    const QString tableKey = machineAnalysisKey(choice.machine, bet);
    const std::optional<std::any> keptTable = service_.cached(tableKey);
    // The pointer looks inside keptTable, which therefore has to live as long as analysis is used.
    // A cached value of another type gives null and is treated as not there.
    const MachineAnalysis* analysis =
        keptTable ? std::any_cast<MachineAnalysis>(&*keptTable) : nullptr;
    std::optional<double> returnRate;
    std::vector<QStringList> rows;
    auto add = [&](const QString& name, long long pays, std::optional<double> chance) {
        rows.push_back({name, paysText(pays), chance ? chanceText(*chance) : QString(),
                        chance ? oneInText(*chance) : QString()});
    };
    QString suiteKey;
    const PokerAnalysis* suite = nullptr;
    // Declared outside the branch because suite points into it and is read again at the end, where
    // the next job is chosen.
    std::optional<std::any> keptSuite;
    if (choice.suite) {
        suiteKey = pokerAnalysisKey(*choice.suite, bet);
        keptSuite = service_.cached(suiteKey);
        suite = keptSuite ? std::any_cast<PokerAnalysis>(&*keptSuite) : nullptr;
        auto chance = [suite](HandCategory category) {
            return suite ? std::optional(suite->finalChance[std::size_t(category)]) : std::nullopt;
        };
        const PayTable& table = payTable(*choice.suite);
        for (const PayRow& row : table.rows)
            add(QString::fromStdString(nameText(row.name)), table.pay(row.category, bet),
                chance(row.category));
        // Category 0 holds the hands that pay nothing, so it fills the last line here as it does
        // in pokerDone.
        add(tr("No paying hand"), 0, chance(0));
        if (suite)
            returnRate = suite->returnRate;
    } else {
        const PokerFamilyInfo& family = familyInfo(choice.machine.family);
        const int lines = choice.machine.lineCount();
        // The counts must be one more than the machine's lines: one for each line and a last one
        // for no paying hand, which is why chance(lines) is asked for below. Any other size leaves
        // the cells blank and avoids reading past the end.
        auto chance = [analysis, lines](int line) {
            return analysis && int(analysis->counts.size()) == lines + 1
                       ? std::optional(analysis->chance(line))
                       : std::nullopt;
        };
        for (int line = 0; line < lines; ++line)
            add(QString::fromStdString(nameText(family.lines[std::size_t(line)].name)),
                choice.machine.pay(line, bet), chance(line));
        add(tr("No paying hand"), 0, chance(lines));
        if (analysis)
            returnRate = analysis->returnRate;
    }
    fillTable(page, rows);
    page.returnFigure->setText(returnRate ? percentText(*returnRate) : Working);
    page.deviationFigure->setText(analysis ? deviationText(analysis->variance) : Working);

    const bool looked = lookedAt(game);
    if (page.strategy) {
        // The chart is told the machine and bet even while it is hidden, so it is right when it is
        // opened. It is only active when it is both shown and looked at.
        page.strategy->setMachine(choice.machine, QString::fromStdString(choice.machine.name), bet);
        page.strategy->setActive(page.strategyShown && looked);
    }
    if (!looked || page.strategyShown)
        return; // the figures are worked out when they are looked at
    // One piece of work at a time: a suite machine's figures first, then its deviation.
    if (choice.suite && !suite) {
        if (!pokerTicket_ || pokerJobKey_ != suiteKey)
            startPoker(game, suiteKey, pokerAnalysisWork(*choice.suite, bet, engine_.analyse));
    } else if (!analysis) {
        if (!pokerTicket_ || pokerJobKey_ != tableKey)
            startPoker(game, tableKey,
                       machineAnalysisWork(choice.machine, bet, engine_.analyseTable));
    }
}

void OddsWindow::startPoker(GameId game, const QString& key, OddsWork work) {
    // Must come before the two assignments below: stopPoker hides the progress bar of the page
    // named by pokerJobGame_, which is still the old job's here. The old job may belong to another
    // page.
    stopPoker();
    pokerJobGame_ = game;
    pokerJobKey_ = key;
    pokerTicket_ = service_.submit(key, std::move(work), this);
    Page& page = pageOf(game);
    page.progress->setValue(0);
    page.progress->show();
    connect(pokerTicket_, &OddsTicket::progressed, page.progress, &QProgressBar::setValue);
    // Game and key are captured by value, so pokerDone knows what the result was for even if the
    // page has moved on to another bet or machine.
    connect(pokerTicket_, &OddsTicket::finished, this,
            [this, game, key](const std::any& value) { pokerDone(game, key, value); });
}

void OddsWindow::stopPoker() {
    if (!pokerTicket_)
        return;
    // The member is set to null before the ticket is deleted, so nothing that runs during the
    // deletion finds a pointer to a ticket half gone.
    delete std::exchange(pokerTicket_, nullptr);
    pageOf(pokerJobGame_).progress->hide();
}

void OddsWindow::pokerDone(GameId game, const QString& key, const std::any& value) {
    if (pokerTicket_) {
        pokerTicket_->deleteLater(); // it is in the middle of telling this
        pokerTicket_ = nullptr;
    }
    Page& page = pageOf(game);
    page.progress->hide();
    // The bar is already hidden by now; a late result changes nothing else on the page.
    if (!pokerKeys(game).contains(key))
        return; // another bet or machine since
    // The pointer form of any_cast gives null instead of throwing, so at most one of the two is
    // set, and neither when the work brought no result.
    const PokerAnalysis* suite = std::any_cast<PokerAnalysis>(&value);
    const MachineAnalysis* analysis = std::any_cast<MachineAnalysis>(&value);
    if ((suite && suite->complete) || (analysis && analysis->complete)) {
        // fillPoker takes the result from the service's cache, not from value, and then starts the
        // deviation's analysis if that is still to be done.
        fillPoker(game);
        return;
    }
    // An analysis that came back unfinished without being stopped, or none at all, is shown
    // as it is, but not kept: the next showing asks again.
    const MachineChoice& choice = page.machines[std::size_t(page.chosenMachine)];
    AlignGrid* grid = page.table;
    if (choice.suite && key == pokerAnalysisKey(*choice.suite, pokerBet(machineOf(game)))) {
        PokerAnalysis shown;
        if (suite)
            shown = *suite;
        else
            shown.returnRate = NAN;
        const PayTable& table = payTable(*choice.suite);
        // Writes only the chance columns 2 and 3 into the table that stands there; names and pays
        // are right already. Line r goes to grid row r + 1, below the headings, and r equal to
        // rowCount() is the "No paying hand" line with category 0.
        for (int r = 0; r <= table.rowCount() && grid && r + 1 < grid->rowCount(); ++r) {
            const HandCategory category =
                r < table.rowCount() ? table.rows[std::size_t(r)].category : 0;
            const double chance = shown.finalChance[std::size_t(category)];
            grid->setCell(2, r + 1, chanceText(chance));
            grid->setCell(3, r + 1, oneInText(chance));
        }
        page.returnFigure->setText(percentText(shown.returnRate));
        return;
    }
    // From here on the result belongs to the machine's analysis. For a suite machine it supplies
    // only the deviation, so the return and the chances from the suite's own analysis are left
    // alone.
    page.deviationFigure->setText(deviationText(analysis ? analysis->variance : NAN));
    if (choice.suite)
        return; // the suite's own figures stand
    const int lines = choice.machine.lineCount();
    const bool counted = analysis && int(analysis->counts.size()) == lines + 1;
    // As above, the line after the last paying one, r equal to lines, is "No paying hand".
    for (int r = 0; r <= lines && grid && r + 1 < grid->rowCount(); ++r) {
        const double chance = counted ? analysis->chance(r) : NAN;
        grid->setCell(2, r + 1, counted ? chanceText(chance) : QStringLiteral("\u2013"));
        grid->setCell(3, r + 1, counted ? oneInText(chance) : QStringLiteral("\u2013"));
    }
    page.returnFigure->setText(percentText(analysis ? analysis->returnRate : NAN));
}

void OddsWindow::fillKeno(GameId game) {
    Page& page = pageOf(game);
    const int picks = kenoPicks_;
    markChoice(page, picks);
    page.returnCaption->setText(picks == 1 ? tr("with 1 spot picked")
                                           : tr("with %1 spots picked").arg(picks));
    page.returnFigure->setText(percentText(kenoReturn(picks)));
    const std::optional<OutcomeDistribution> round = kenoOutcomes(picks);
    page.deviationFigure->setText(deviationText(round ? round->variancePerCredit() : NAN));
    std::vector<QStringList> rows;
    // From the most hits down to none, so the list has picks + 1 rows: 4 picks give 4, 3, 2, 1 and
    // 0 hits. The row count changes with the picks, and fillTable then makes a new grid.
    for (int hits = picks; hits >= 0; --hits) {
        const double chance = kenoHitChance(picks, hits);
        rows.push_back({hits == 1 ? tr("1 hit", "Keno: numbers hit")
                                  : tr("%1 hits", "Keno: numbers hit").arg(hits),
                        paysText(kenoMultiplier(hits, picks)), chanceText(chance),
                        oneInText(chance)});
    }
    fillTable(page, rows);
}

void OddsWindow::fillSlots(GameId game) {
    Page& page = pageOf(game);
    page.returnCaption->setText(tr("the same at every bet"));
    page.returnFigure->setText(percentText(slotsReturn()));
    page.deviationFigure->setText(deviationText(slotsOutcomes().variancePerCredit()));
    std::vector<QStringList> rows;
    double paying = 0;
    for (const SlotLineOdds& line : slotsLineOdds()) {
        paying += line.chance;
        rows.push_back({QString::fromStdString(nameText(line.line)), paysText(line.pays),
                        chanceText(line.chance), oneInText(line.chance)});
    }
    if (!rows.empty()) {
        // The rest of the probability: paying lines that add up to 0.15 leave 0.85. Adding many
        // fractions can end a hair above 1, and the lower bound keeps that from showing as a
        // negative chance.
        const double none = std::max(0.0, 1.0 - paying);
        rows.push_back({tr("No win"), paysText(0), chanceText(none), oneInText(none)});
    }
    fillTable(page, rows);
}

void OddsWindow::fillScratch(GameId game) {
    Page& page = pageOf(game);
    page.returnCaption->setText(tr("the same at every bet"));
    page.returnFigure->setText(percentText(scratchReturn()));
    page.deviationFigure->setText(deviationText(scratchOutcomes().variancePerCredit()));
    // Three texts to a row instead of four: fillTable takes the row's length as the sign to drop
    // the Pays column and use the other set of widths.
    std::vector<ScratchMultiplierOdds> odds = scratchMultiplierOdds();
    // The card lists its values from the highest down, and so does this table. A multiplier
    // says what the card pays ("0X" nothing), so the table needs no Pays column.
    std::reverse(odds.begin(), odds.end());
    std::vector<QStringList> rows;
    for (const ScratchMultiplierOdds& m : odds)
        rows.push_back(
            {QStringLiteral("%1X").arg(m.multiplier), chanceText(m.chance), oneInText(m.chance)});
    fillTable(page, rows);
}

// Shows whichever of the two results is in the cache and starts the missing ones only if the page
// is looked at. The return and the deviation come from separate jobs, so one can be there while
// the other still shows the dots.
void OddsWindow::fillBlackjack(GameId game) {
    Page& page = pageOf(game);
    page.returnCaption->setText(tr("with best play"));
    const std::optional<std::any> kept = service_.cached(blackjackReturnKey());
    const double* net = kept ? std::any_cast<double>(&*kept) : nullptr;
    const std::optional<std::any> keptRound = service_.cached(blackjackOutcomesKey());
    const auto* round = keptRound ? std::any_cast<OutcomeDistribution>(&*keptRound) : nullptr;
    // The stored value is the net result per credit, so the stake is added back: a net of -0.02
    // means a return of 0.98.
    page.returnFigure->setText(net ? percentText(1.0 + *net) : Working);
    page.deviationFigure->setText(round ? deviationText(round->variancePerCredit()) : Working);
    if (net && round) {
        page.progress->hide();
        return;
    }
    if (lookedAt(game))
        startBlackjack();
}

void OddsWindow::startBlackjack() {
    // Neither figure can be stopped half way; they are short, and kept once they come, so they
    // go on while the window is hidden.
    const bool haveReturn = service_.cached(blackjackReturnKey()).has_value();
    const bool haveRound = service_.cached(blackjackOutcomesKey()).has_value();
    // The test for a ticket prevents a second submission when the page is opened again while the
    // job runs, and the test of the cache prevents one after it has finished. The two jobs are
    // checked separately and may run together.
    if (!blackjackTicket_ && !haveReturn) {
        blackjackTicket_ =
            service_.submit(blackjackReturnKey(), blackjackReturnWork(engine_.blackjack), this);
        connect(blackjackTicket_, &OddsTicket::finished, this, &OddsWindow::blackjackDone);
    }
    if (!blackjackRoundTicket_ && !haveRound) {
        blackjackRoundTicket_ = service_.submit(
            blackjackOutcomesKey(), blackjackOutcomesWork(engine_.blackjackRound), this);
        connect(blackjackRoundTicket_, &OddsTicket::finished, this,
                &OddsWindow::blackjackRoundDone);
    }
    if (blackjackBusy())
        pageOf(GameId::BlackJack).progress->show();
}

void OddsWindow::blackjackDone(const std::any& value) {
    if (blackjackTicket_) {
        blackjackTicket_->deleteLater(); // it is in the middle of telling this
        blackjackTicket_ = nullptr;
    }
    Page& page = pageOf(GameId::BlackJack);
    // Asked after the ticket has been cleared above, so the finished job's ticket no longer plays
    // a part in the answer.
    page.progress->setVisible(blackjackBusy());
    const double* net = std::any_cast<double>(&value);
    // The value is written directly instead of through fillBlackjack. If the job brought no
    // number, fillBlackjack would find nothing in the cache and submit the same job again at once;
    // this way a new try waits for the next filling of the page.
    page.returnFigure->setText(percentText(net ? 1.0 + *net : NAN));
}

void OddsWindow::blackjackRoundDone(const std::any& value) {
    if (blackjackRoundTicket_) {
        blackjackRoundTicket_->deleteLater(); // it is in the middle of telling this
        blackjackRoundTicket_ = nullptr;
    }
    Page& page = pageOf(GameId::BlackJack);
    page.progress->setVisible(blackjackBusy());
    const auto* round = std::any_cast<OutcomeDistribution>(&value);
    // A result of another type, or none, ends as NAN and so as a dash, where the dots would
    // promise a figure still to come.
    page.deviationFigure->setText(deviationText(round ? round->variancePerCredit() : NAN));
}

} // namespace velmora
