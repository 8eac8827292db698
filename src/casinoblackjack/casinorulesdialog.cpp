// The Casino BlackJack table's rules: the dialog and the preferences' group that keeps them.
#include "casinoblackjack/casinorulesdialog.h"

#include "platform/storage/preferencesfile.h"
#include "platform/widgets/layoutscale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace velmora {

namespace {

// Each rule under its own key, in the words velmora-odds takes on its command line, so a
// player who reads the file reads the rules.
const QString Group = QStringLiteral("casinoBlackjack/");

// Each of these lists pairs a rule's value with its word in the file and serves both ways:
// readWord looks up the word, word() looks up the value. A new value needs a row here, or word()
// saves it as an empty string that the next read reports as a bad key.
constexpr std::array<std::pair<DoubleRule, const char*>, 3> DoubleWords{
    {{DoubleRule::AnyTwo, "any"},
     {DoubleRule::NineToEleven, "9-11"},
     {DoubleRule::TenToEleven, "10-11"}}};
constexpr std::array<std::pair<SurrenderRule, const char*>, 3> SurrenderWords{
    {{SurrenderRule::None, "none"},
     {SurrenderRule::Late, "late"},
     {SurrenderRule::Early, "early"}}};
constexpr std::array<std::pair<HoleCardRule, const char*>, 3> HoleCardWords{
    {{HoleCardRule::Peek, "peek"},
     {HoleCardRule::NoHoleCard, "enhc"},
     {HoleCardRule::NoHoleCardOriginalBet, "enhc-obo"}}};
constexpr std::array<std::pair<BlackjackPays, const char*>, 2> PaysWords{
    {{BlackjackPays::ThreeToTwo, "3:2"}, {BlackjackPays::SixToFive, "6:5"}}};
// The bool is dealerHitsSoft17, so "h17" reads as true and "s17" as false.
constexpr std::array<std::pair<bool, const char*>, 2> Soft17Words{{{false, "s17"}, {true, "h17"}}};
// A yes-or-no rule goes through the same word lists as the others, so "yes", "1" or "True" is
// refused rather than taken as one of the two.
constexpr std::array<std::pair<bool, const char*>, 2> YesNoWords{
    {{true, "true"}, {false, "false"}}};

// Reads one rule: a missing key keeps the default; a word not in the list is named in `bad`.
template <typename T, std::size_t N>
void readWord(const QSettings& settings, const char* key,
              const std::array<std::pair<T, const char*>, N>& words, T& value, QStringList& bad) {
    // The slash that ends Group makes the key a member of that settings group, as in
    // casinoBlackjack/dealer.
    const QString name = Group + QLatin1String(key);
    if (!settings.contains(name))
        return;
    // The match is exact, capitals included: "Peek" is not "peek".
    const QString word = settings.value(name).toString();
    for (const auto& [v, w] : words)
        if (word == QLatin1String(w)) {
            value = v;
            return;
        }
    // The value keeps what it held and reading goes on, so one message can name all the bad keys
    // together.
    bad << QLatin1String(key);
}

// The counterpart of readWord for whole numbers. Only the form is checked here: "six" or "6.5"
// lands in bad, while 600 passes and is left for validRules to judge with the other rules.
void readNumber(const QSettings& settings, const char* key, int& value, QStringList& bad) {
    const QString name = Group + QLatin1String(key);
    if (!settings.contains(name))
        return;
    bool ok = false;
    // Parsing goes through text so that a number just set by saveCasinoRules and one read from the
    // file are treated alike, and a fraction fails instead of being rounded.
    const int number = settings.value(name).toString().toInt(&ok);
    if (ok)
        value = number;
    else
        bad << QLatin1String(key);
}

// The way back from readWord: the file's word for a value, or a null string for a value the list
// lacks.
template <typename T, std::size_t N>
QString word(const std::array<std::pair<T, const char*>, N>& words, T value) {
    for (const auto& [v, w] : words)
        if (v == value)
            return QLatin1String(w);
    return {};
}

} // namespace

// Reads the saved rules all or nothing: one bad key, or a set validRules refuses, drops the good
// keys too and gives the default rules. The caller's problem is written only in that case and is
// left untouched on success, so it should be empty before the call.
BlackjackRules savedCasinoRules(QString* problem) {
    const QSettings& settings = suiteSettings();
    // The defaults come first and the file's keys are laid over them, so a file with none of these
    // keys gives the usual rules and no complaint.
    BlackjackRules rules;
    QStringList bad;
    readNumber(settings, "decks", rules.decks, bad);
    readWord(settings, "dealer", Soft17Words, rules.dealerHitsSoft17, bad);
    readWord(settings, "double", DoubleWords, rules.doubling, bad);
    readWord(settings, "doubleAfterSplit", YesNoWords, rules.doubleAfterSplit, bad);
    readNumber(settings, "splitHands", rules.splitHands, bad);
    readWord(settings, "resplitAces", YesNoWords, rules.resplitAces, bad);
    readWord(settings, "hitSplitAces", YesNoWords, rules.hitSplitAces, bad);
    readWord(settings, "surrender", SurrenderWords, rules.surrender, bad);
    readWord(settings, "holeCard", HoleCardWords, rules.holeCard, bad);
    readWord(settings, "blackjackPays", PaysWords, rules.blackjackPays, bad);
    readNumber(settings, "cutCardPercent", rules.penetrationPercent, bad);
    std::string why;
    QString reason;
    // The keys are named as the file writes them, so the player finds the lines to mend.
    if (!bad.isEmpty())
        reason = (bad.size() == 1
                      ? CasinoRulesDialog::tr("%1 is not a choice of the table", "%1: a key")
                      : CasinoRulesDialog::tr("%1 are not a choice of the table", "%1: keys"))
                     .arg(bad.join(QStringLiteral(", ")));
    else if (!validRules(rules, &why))
        reason = QString::fromStdString(why);
    // An empty reason is what marks the rules as good, so validRules has to fill why whenever it
    // returns false.
    if (reason.isEmpty())
        return rules;
    // Both values go into one arg call, which replaces them in a single pass: a path that happens
    // to contain %2 is not mistaken for the second place.
    if (problem)
        *problem = CasinoRulesDialog::tr("The Casino BlackJack rules in the preferences file %1 "
                                         "cannot be dealt (%2): the table deals its usual rules "
                                         "until new ones are chosen.")
                       .arg(QDir::toNativeSeparators(suiteSettingsPath()), reason);
    return BlackjackRules{};
}

// Writes each rule under the key savedCasinoRules reads, then has the settings saved. The rules
// are not checked here, so the caller passes a set that validRules accepts. The new values are
// already set in the shared settings object before the save is tried, and nothing here puts the
// old ones back if it fails.
bool saveCasinoRules(const BlackjackRules& rules, QString* problem) {
    QSettings& settings = suiteSettings();
    auto put = [&](const char* key, const QVariant& value) {
        settings.setValue(Group + QLatin1String(key), value);
    };
    // The keys and word lists below must stay paired as in savedCasinoRules: a key spelled
    // differently here would be missing on the next read and quietly give the default.
    put("decks", rules.decks);
    put("dealer", word(Soft17Words, rules.dealerHitsSoft17));
    put("double", word(DoubleWords, rules.doubling));
    put("doubleAfterSplit", word(YesNoWords, rules.doubleAfterSplit));
    put("splitHands", rules.splitHands);
    put("resplitAces", word(YesNoWords, rules.resplitAces));
    put("hitSplitAces", word(YesNoWords, rules.hitSplitAces));
    put("surrender", word(SurrenderWords, rules.surrender));
    put("holeCard", word(HoleCardWords, rules.holeCard));
    put("blackjackPays", word(PaysWords, rules.blackjackPays));
    put("cutCardPercent", rules.penetrationPercent);
    if (saveSuiteSettings())
        return true;
    // The settings' own account of what went wrong is preferred; the general sentence stands in
    // when there is none.
    if (problem)
        *problem = settingsProblem().isEmpty()
                       ? CasinoRulesDialog::tr("The Casino BlackJack rules could not be saved.")
                       : settingsProblem();
    return false;
}

// Puts the rules into one line for the player, for example "6 decks, dealer hits soft 17, double
// any two, double after split, split to 4 hands, late surrender, the dealer peeks, blackjack pays
// 3:2, cut card at 75 %".
QString rulesText(const BlackjackRules& r) {
    // Each rule a phrase of its own, listed with commas.
    QStringList parts;
    // One deck has its own text because the counted one would read "1 decks".
    parts << (r.decks == 1 ? CasinoRulesDialog::tr("1 deck", "a rule in a list")
                           : CasinoRulesDialog::tr("%1 decks").arg(r.decks));
    parts << (r.dealerHitsSoft17 ? CasinoRulesDialog::tr("dealer hits soft 17")
                                 : CasinoRulesDialog::tr("dealer stands on soft 17"));
    parts << (r.doubling == DoubleRule::AnyTwo         ? CasinoRulesDialog::tr("double any two")
              : r.doubling == DoubleRule::NineToEleven ? CasinoRulesDialog::tr("double 9-11")
                                                       : CasinoRulesDialog::tr("double 10-11"));
    parts << (r.doubleAfterSplit ? CasinoRulesDialog::tr("double after split")
                                 : CasinoRulesDialog::tr("no double after split"));
    parts << CasinoRulesDialog::tr("split to %1 hands").arg(r.splitHands);
    // The two rules on split aces are named only when they are on, unlike doubling after a split,
    // which is stated either way.
    if (r.resplitAces)
        parts << CasinoRulesDialog::tr("resplit aces");
    if (r.hitSplitAces)
        parts << CasinoRulesDialog::tr("hit split aces");
    parts << (r.surrender == SurrenderRule::None   ? CasinoRulesDialog::tr("no surrender")
              : r.surrender == SurrenderRule::Late ? CasinoRulesDialog::tr("late surrender")
                                                   : CasinoRulesDialog::tr("early surrender"));
    parts << (r.holeCard == HoleCardRule::Peek ? CasinoRulesDialog::tr("the dealer peeks")
              : r.holeCard == HoleCardRule::NoHoleCard
                  ? CasinoRulesDialog::tr("no hole card, all lost to a blackjack")
                  : CasinoRulesDialog::tr("no hole card, the original bet lost to a blackjack"));
    parts << (r.blackjackPays == BlackjackPays::SixToFive
                  ? CasinoRulesDialog::tr("blackjack pays 6:5")
                  : CasinoRulesDialog::tr("blackjack pays 3:2"));
    parts << CasinoRulesDialog::tr("cut card at %1 %").arg(r.penetrationPercent);
    return parts.join(CasinoRulesDialog::tr(", ", "between the rules of a list"));
}

// Builds the form, then fills it from the rules given. Except for the decks, a combo box's item is
// known by its position, not its text, so the order of the items below is part of what setRules
// and chosenRules rely on.
CasinoRulesDialog::CasinoRulesDialog(const BlackjackRules& rules, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Velmora Casino - Casino BlackJack rules"));
    setObjectName(QStringLiteral("CasinoRulesDialog"));
    // The suite's size choice reaches the dialog through its letters; the form lays itself out.
    const LayoutScale scale = LayoutScale::forWindow(120, 460);
    setFont(scale.font(suiteFont(), 16));

    // The box belongs to the dialog, which deletes it, and its object name lets it be found as a
    // child whatever the language.
    auto combo = [this](const char* name, const QStringList& items, const QString& tip) {
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        box->addItems(items);
        box->setToolTip(tip);
        return box;
    };
    auto check = [this](const char* name, const QString& text, const QString& tip) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(QLatin1String(name));
        box->setToolTip(tip);
        return box;
    };
    // The decks are figures the box is read back by (chosenRules, setRules): not translated.
    decksBox = combo("decksBox", {"1", "2", "4", "6", "8"}, tr("How many decks the shoe holds"));
    // Item 0 is false and item 1 true for dealerHitsSoft17.
    soft17Box = combo("soft17Box",
                      {tr("stands on soft 17", "the dealer"), tr("hits soft 17", "the dealer")},
                      tr("What the dealer does with a soft 17 (an ace counted 11)"));
    // The position is cast straight to and from DoubleRule, so the items must stand in the order
    // of its values; the same goes for the surrender, hole card and blackjack boxes with their own
    // types.
    doubleBox = combo("doubleBox",
                      {tr("any two cards", "double on"), tr("9, 10 or 11 only", "double on"),
                       tr("10 or 11 only", "double on")},
                      tr("The first two cards the player may double on"));
    dasBox =
        check("dasBox", tr("Double after a split"), tr("A hand made by splitting may be doubled"));
    // Item n stands for n + 2 hands, so a further choice belongs at the end, together with a
    // higher upper bound in setRules.
    splitBox =
        combo("splitBox",
              {tr("2 hands", "split to"), tr("3 hands", "split to"), tr("4 hands", "split to")},
              tr("How many hands splitting may make at most"));
    rsaBox =
        check("rsaBox", tr("Resplit aces"), tr("A split ace that draws an ace may be split again"));
    hsaBox =
        check("hsaBox", tr("Hit split aces"),
              tr("Split aces may take more than one card each (and be doubled where allowed)"));
    surrenderBox = combo("surrenderBox",
                         {tr("none", "surrender"), tr("late (after the peek)", "surrender"),
                          tr("early (before it)", "surrender: before the dealer's peek")},
                         tr("Giving up the first two cards for half the bet back"));
    holeCardBox =
        combo("holeCardBox",
              {tr("the dealer peeks for blackjack"), tr("no hole card: all staked is lost"),
               tr("no hole card: only the original bet is lost")},
              tr("Whether the dealer checks for blackjack before the player acts"));
    paysBox = combo("paysBox", {tr("3 to 2", "blackjack pays"), tr("6 to 5", "blackjack pays")},
                    tr("What a blackjack wins per credit bet"));
    cutBox = new QSpinBox(this);
    cutBox->setObjectName(QStringLiteral("cutBox"));
    // Wider than the table allows, so a number typed outside 50..90 is told, not quietly
    // changed into another.
    cutBox->setRange(0, 100);
    cutBox->setSuffix(tr(" %", "after the cut card's percent"));
    cutBox->setToolTip(tr("How far into the shoe the cut card goes: 50 to 90 %"));

    auto* form = new QFormLayout;
    // Each label with an & becomes the shortcut for the field beside it, so the marked letters are
    // kept different: D, E, B, P, U, H, L and C.
    form->addRow(tr("&Decks in the shoe:"), decksBox);
    form->addRow(tr("D&ealer:"), soft17Box);
    form->addRow(tr("Dou&ble on:"), doubleBox);
    // The empty label keeps the check box in the column of the fields.
    form->addRow(QString(), dasBox);
    form->addRow(tr("S&plit to:"), splitBox);
    form->addRow(QString(), rsaBox);
    form->addRow(QString(), hsaBox);
    form->addRow(tr("S&urrender:"), surrenderBox);
    form->addRow(tr("&Hole card:"), holeCardBox);
    form->addRow(tr("B&lackjack pays:"), paysBox);
    form->addRow(tr("&Cut card at:"), cutBox);

    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    problemLabel->setWordWrap(true);
    problemLabel->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
    // Hidden until accept refuses a set of rules.
    problemLabel->hide();

    auto* note = new QLabel(tr("New rules are dealt from a freshly shuffled shoe."), this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("rulesButtons"));
    // No catalogue of Qt's own comes with the suite, so Qt would name these two in English: a
    // language names them here, and English keeps the words of the desktop's style.
    const QString ok = tr("OK", "button"), cancel = tr("Cancel", "button");
    // Without a translation tr gives back the English source, so an unchanged "OK" means the
    // button keeps the text it already has.
    if (ok != QLatin1String("OK"))
        buttons->button(QDialogButtonBox::Ok)->setText(ok);
    if (cancel != QLatin1String("Cancel"))
        buttons->button(QDialogButtonBox::Cancel)->setText(cancel);
    // OK leads to this class's own accept, which may keep the dialog open; Cancel closes it
    // without checking anything.
    connect(buttons, &QDialogButtonBox::accepted, this, &CasinoRulesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CasinoRulesDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(problemLabel);
    layout->addWidget(buttons);
    // The dialog is held to the size its layout asks for, so it grows when the problem text
    // appears and shrinks when it goes, and the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Comes last because it writes to the boxes made above.
    setRules(rules);
}

// Shows a set of rules in the boxes, the reverse of chosenRules. A number of decks or split hands
// the form does not offer is replaced by one it does, so reading the form back may then give other
// rules than were set.
void CasinoRulesDialog::setRules(const BlackjackRules& r) {
    // Six decks are found at position 3. Three decks are not in the list, findText gives -1, and
    // position 3, six decks, is shown instead.
    const int decks = decksBox->findText(QString::number(r.decks));
    decksBox->setCurrentIndex(decks < 0 ? 3 : decks);
    soft17Box->setCurrentIndex(r.dealerHitsSoft17 ? 1 : 0);
    doubleBox->setCurrentIndex(static_cast<int>(r.doubling));
    dasBox->setChecked(r.doubleAfterSplit);
    // Four hands give position 2; 1 hand is held to position 0 (2 hands) and 7 to position 2 (4
    // hands).
    splitBox->setCurrentIndex(qBound(0, r.splitHands - 2, 2));
    rsaBox->setChecked(r.resplitAces);
    hsaBox->setChecked(r.hitSplitAces);
    surrenderBox->setCurrentIndex(static_cast<int>(r.surrender));
    holeCardBox->setCurrentIndex(static_cast<int>(r.holeCard));
    paysBox->setCurrentIndex(static_cast<int>(r.blackjackPays));
    cutBox->setValue(r.penetrationPercent);
}

// Reads the boxes as they stand, without checking them: the result is known to be dealable only
// once accept has let the dialog close.
BlackjackRules CasinoRulesDialog::chosenRules() const {
    BlackjackRules r;
    // The decks are read from the text since their positions do not follow the numbers: "8" is at
    // position 4.
    r.decks = decksBox->currentText().toInt();
    r.dealerHitsSoft17 = soft17Box->currentIndex() == 1;
    r.doubling = static_cast<DoubleRule>(doubleBox->currentIndex());
    r.doubleAfterSplit = dasBox->isChecked();
    r.splitHands = splitBox->currentIndex() + 2;
    r.resplitAces = rsaBox->isChecked();
    r.hitSplitAces = hsaBox->isChecked();
    r.surrender = static_cast<SurrenderRule>(surrenderBox->currentIndex());
    r.holeCard = static_cast<HoleCardRule>(holeCardBox->currentIndex());
    r.blackjackPays = static_cast<BlackjackPays>(paysBox->currentIndex());
    r.penetrationPercent = cutBox->value();
    return r;
}

// Closes the dialog only for rules validRules agrees to. Otherwise the reason is shown and the
// dialog stays open with the choices as they were, so the player can change the one that is wrong.
void CasinoRulesDialog::accept() {
    std::string why;
    if (!validRules(chosenRules(), &why)) {
        problemLabel->setText(tr("The table does not deal these rules: %1.", "%1: why")
                                  .arg(QString::fromStdString(why)));
        problemLabel->show();
        return;
    }
    // Clears the message a refused attempt before this one may have left.
    problemLabel->hide();
    QDialog::accept();
}

} // namespace velmora
