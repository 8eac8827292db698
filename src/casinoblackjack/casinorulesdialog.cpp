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
constexpr std::array<std::pair<bool, const char*>, 2> Soft17Words{{{false, "s17"}, {true, "h17"}}};
constexpr std::array<std::pair<bool, const char*>, 2> YesNoWords{
    {{true, "true"}, {false, "false"}}};

// Reads one rule: a missing key keeps the default; a word not in the list is named in `bad`.
template <typename T, std::size_t N>
void readWord(const QSettings& settings, const char* key,
              const std::array<std::pair<T, const char*>, N>& words, T& value, QStringList& bad) {
    const QString name = Group + QLatin1String(key);
    if (!settings.contains(name))
        return;
    const QString word = settings.value(name).toString();
    for (const auto& [v, w] : words)
        if (word == QLatin1String(w)) {
            value = v;
            return;
        }
    bad << QLatin1String(key);
}

void readNumber(const QSettings& settings, const char* key, int& value, QStringList& bad) {
    const QString name = Group + QLatin1String(key);
    if (!settings.contains(name))
        return;
    bool ok = false;
    const int number = settings.value(name).toString().toInt(&ok);
    if (ok)
        value = number;
    else
        bad << QLatin1String(key);
}

template <typename T, std::size_t N>
QString word(const std::array<std::pair<T, const char*>, N>& words, T value) {
    for (const auto& [v, w] : words)
        if (v == value)
            return QLatin1String(w);
    return {};
}

} // namespace

BlackjackRules savedCasinoRules(QString* problem) {
    const QSettings& settings = suiteSettings();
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
    if (!bad.isEmpty())
        reason = QStringLiteral("%1 %2 not a choice of the table")
                     .arg(bad.join(QStringLiteral(", ")),
                          bad.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    else if (!validRules(rules, &why))
        reason = QString::fromStdString(why);
    if (reason.isEmpty())
        return rules;
    if (problem)
        *problem = QStringLiteral("The Casino BlackJack rules in the preferences file %1 cannot "
                                  "be dealt (%2): the table deals its usual rules until new ones "
                                  "are chosen.")
                       .arg(QDir::toNativeSeparators(suiteSettingsPath()), reason);
    return BlackjackRules{};
}

bool saveCasinoRules(const BlackjackRules& rules, QString* problem) {
    QSettings& settings = suiteSettings();
    auto put = [&](const char* key, const QVariant& value) {
        settings.setValue(Group + QLatin1String(key), value);
    };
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
    if (problem)
        *problem = settingsProblem().isEmpty()
                       ? QStringLiteral("The Casino BlackJack rules could not be saved.")
                       : settingsProblem();
    return false;
}

QString rulesText(const BlackjackRules& r) {
    QStringList parts;
    parts << (r.decks == 1 ? QStringLiteral("1 deck") : QStringLiteral("%1 decks").arg(r.decks));
    parts << (r.dealerHitsSoft17 ? QStringLiteral("dealer hits soft 17")
                                 : QStringLiteral("dealer stands on soft 17"));
    parts << (r.doubling == DoubleRule::AnyTwo         ? QStringLiteral("double any two")
              : r.doubling == DoubleRule::NineToEleven ? QStringLiteral("double 9-11")
                                                       : QStringLiteral("double 10-11"));
    parts << (r.doubleAfterSplit ? QStringLiteral("double after split")
                                 : QStringLiteral("no double after split"));
    parts << QStringLiteral("split to %1 hands").arg(r.splitHands);
    if (r.resplitAces)
        parts << QStringLiteral("resplit aces");
    if (r.hitSplitAces)
        parts << QStringLiteral("hit split aces");
    parts << (r.surrender == SurrenderRule::None   ? QStringLiteral("no surrender")
              : r.surrender == SurrenderRule::Late ? QStringLiteral("late surrender")
                                                   : QStringLiteral("early surrender"));
    parts << (r.holeCard == HoleCardRule::Peek ? QStringLiteral("the dealer peeks")
              : r.holeCard == HoleCardRule::NoHoleCard
                  ? QStringLiteral("no hole card, all lost to a blackjack")
                  : QStringLiteral("no hole card, the original bet lost to a blackjack"));
    parts << (r.blackjackPays == BlackjackPays::SixToFive ? QStringLiteral("blackjack pays 6:5")
                                                          : QStringLiteral("blackjack pays 3:2"));
    parts << QStringLiteral("cut card at %1 %").arg(r.penetrationPercent);
    return parts.join(QStringLiteral(", "));
}

CasinoRulesDialog::CasinoRulesDialog(const BlackjackRules& rules, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Velmora Casino - Casino BlackJack rules"));
    setObjectName(QStringLiteral("CasinoRulesDialog"));
    // The suite's size choice reaches the dialog through its letters; the form lays itself out.
    const LayoutScale scale = LayoutScale::forWindow(120, 460);
    setFont(scale.font(suiteFont(), 16));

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
    decksBox = combo("decksBox", {"1", "2", "4", "6", "8"}, "How many decks the shoe holds");
    soft17Box = combo("soft17Box", {"stands on soft 17", "hits soft 17"},
                      "What the dealer does with a soft 17 (an ace counted 11)");
    doubleBox = combo("doubleBox", {"any two cards", "9, 10 or 11 only", "10 or 11 only"},
                      "The first two cards the player may double on");
    dasBox = check("dasBox", "Double after a split", "A hand made by splitting may be doubled");
    splitBox = combo("splitBox", {"2 hands", "3 hands", "4 hands"},
                     "How many hands splitting may make at most");
    rsaBox = check("rsaBox", "Resplit aces", "A split ace that draws an ace may be split again");
    hsaBox = check("hsaBox", "Hit split aces",
                   "Split aces may take more than one card each (and be doubled where allowed)");
    surrenderBox = combo("surrenderBox", {"none", "late (after the peek)", "early (before it)"},
                         "Giving up the first two cards for half the bet back");
    holeCardBox = combo("holeCardBox",
                        {"the dealer peeks for blackjack", "no hole card: all staked is lost",
                         "no hole card: only the original bet is lost"},
                        "Whether the dealer checks for blackjack before the player acts");
    paysBox = combo("paysBox", {"3 to 2", "6 to 5"}, "What a blackjack wins per credit bet");
    cutBox = new QSpinBox(this);
    cutBox->setObjectName(QStringLiteral("cutBox"));
    // Wider than the table allows, so a number typed outside 50..90 is told, not quietly
    // changed into another.
    cutBox->setRange(0, 100);
    cutBox->setSuffix(QStringLiteral(" %"));
    cutBox->setToolTip(QStringLiteral("How far into the shoe the cut card goes: 50 to 90 %"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Decks in the shoe:"), decksBox);
    form->addRow(QStringLiteral("D&ealer:"), soft17Box);
    form->addRow(QStringLiteral("Dou&ble on:"), doubleBox);
    form->addRow(QString(), dasBox);
    form->addRow(QStringLiteral("S&plit to:"), splitBox);
    form->addRow(QString(), rsaBox);
    form->addRow(QString(), hsaBox);
    form->addRow(QStringLiteral("S&urrender:"), surrenderBox);
    form->addRow(QStringLiteral("&Hole card:"), holeCardBox);
    form->addRow(QStringLiteral("B&lackjack pays:"), paysBox);
    form->addRow(QStringLiteral("&Cut card at:"), cutBox);

    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    problemLabel->setWordWrap(true);
    problemLabel->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
    problemLabel->hide();

    auto* note =
        new QLabel(QStringLiteral("New rules are dealt from a freshly shuffled shoe."), this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("rulesButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CasinoRulesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CasinoRulesDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(problemLabel);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setRules(rules);
}

void CasinoRulesDialog::setRules(const BlackjackRules& r) {
    const int decks = decksBox->findText(QString::number(r.decks));
    decksBox->setCurrentIndex(decks < 0 ? 3 : decks);
    soft17Box->setCurrentIndex(r.dealerHitsSoft17 ? 1 : 0);
    doubleBox->setCurrentIndex(static_cast<int>(r.doubling));
    dasBox->setChecked(r.doubleAfterSplit);
    splitBox->setCurrentIndex(qBound(0, r.splitHands - 2, 2));
    rsaBox->setChecked(r.resplitAces);
    hsaBox->setChecked(r.hitSplitAces);
    surrenderBox->setCurrentIndex(static_cast<int>(r.surrender));
    holeCardBox->setCurrentIndex(static_cast<int>(r.holeCard));
    paysBox->setCurrentIndex(static_cast<int>(r.blackjackPays));
    cutBox->setValue(r.penetrationPercent);
}

BlackjackRules CasinoRulesDialog::chosenRules() const {
    BlackjackRules r;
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

void CasinoRulesDialog::accept() {
    std::string why;
    if (!validRules(chosenRules(), &why)) {
        problemLabel->setText(QStringLiteral("The table does not deal these rules: %1.")
                                  .arg(QString::fromStdString(why)));
        problemLabel->show();
        return;
    }
    problemLabel->hide();
    QDialog::accept();
}

} // namespace velmora
