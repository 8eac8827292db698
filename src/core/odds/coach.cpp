// The coach's advice and verdicts, straight from the odds engine for the cards on the table.
#include "core/odds/coach.h"

#include "core/odds/pokerengine.h"
#include "core/text/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace velmora {

namespace {

std::string noteFor(const std::string& bestName, const CoachVerdict& verdict) {
    return coachNote(bestName, verdict.best, verdict.played);
}

// coachFigure() in the player's language: "3,26" in German, the English as coachFigure writes it.
std::string shownFigure(double credits) {
    // The check goes through coachFigure because its text is where a negative zero is caught:
    // -0.004 prints as "-0.00" there and comes back as "0.00", so numberText is handed a plain 0.0
    // and never sees the sign.
    return coachFigure(credits) == "0.00" ? numberText(0.0, 2) : numberText(credits, 2);
}

const char* rankName(int rank) {
    static const char* const names[] = {"",  "A", "2", "3",  "4", "5", "6",
                                        "7", "8", "9", "10", "J", "Q", "K"};
    // Index 0 only pads the table so that ranks 1..13 index it directly; a rank outside that range
    // gives an empty name instead of reading past the array.
    return rank >= 1 && rank <= 13 ? names[rank] : "";
}

} // namespace

std::string coachFigure(double credits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", credits);
    // A value that rounds to zero from below reads as 0.00, not -0.00.
    return std::string(text) == "-0.00" ? "0.00" : text;
}

std::string coachNote(const std::string& bestName, double best, double played) {
    // The cost is rounded from the exact difference, not from the two figures shown, so the last
    // digit may not add up: 3.264 against 2.096 reads 3.26 and 2.10, yet costs 1.17.
    return fillArguments(
        coreText("Coach", "Best was %1: %2; yours %3 \u2014 cost %4 credits"),
        {bestName, shownFigure(best), shownFigure(played), shownFigure(best - played)});
}

void addVerdict(CoachRecord& record, const CoachVerdict& verdict) {
    // Good choices count as decisions too, while the cost grows only on a mistake, so differences
    // within CoachTolerance never pile up in the record.
    ++record.decisions;
    if (verdict.mistake) {
        ++record.mistakes;
        record.cost += verdict.cost();
    }
}

// ---- Video poker ---------------------------------------------------------------------------

int holdMask(const HeldFlags& held) {
    // Slots 0 and 2 held give 1 + 4 = 5; nothing held gives 0, which holdName writes as DISCARD
    // ALL.
    int mask = 0;
    for (int slot = 0; slot < 5; ++slot)
        if (held[slot])
            mask |= 1 << slot;
    return mask;
}

PokerAdvice advisePoker(const VideoPokerState& state) {
    PokerAdvice advice;
    // Without a hand the advice keeps its defaults, 32 zero values and best 0, so callers tell it
    // from real advice by `ready` alone.
    if (!state.handInProgress)
        return advice;
    advice.values = holdValues(state.machine, state.hand, state.currentBet);
    // Holds of equal value go to the steadier one, as the engine ranks them.
    const auto ranked = rankHolds(suiteMachineTable(state.machine), state.hand, state.currentBet);
    // The ranking decides ties between equal holds; bestHold picks from the values only if the
    // ranking comes back empty.
    advice.best = ranked.empty() ? bestHold(advice.values) : ranked.front().mask;
    advice.ready = true;
    return advice;
}

std::string holdName(Machine machine, const Hand& hand, int mask) {
    // Only the five slot bits count, so a mask with nothing but higher bits set is still a discard
    // of the whole hand.
    if ((mask & 31) == 0)
        return coreText("Coach", "DISCARD ALL");
    std::string name;
    for (int slot = 0; slot < 5; ++slot) {
        if (!(mask & (1 << slot)))
            continue;
        const CardNumber card = hand[slot];
        if (!name.empty())
            name += ' ';
        // Numbers above 52 are the wild cards of these two machines and are named before cardRank
        // is asked: a joker by its word, a marked deuce as an ordinary 2.
        if (machine == Machine::JokersWild && card > 52)
            name += coreText("Coach", "JOKER");
        else if (machine == Machine::DeucesWild && card > 52)
            name += "2";
        else
            name += rankName(cardRank(card));
    }
    return fillArguments(coreText("Coach", "HOLD %1"), {name});
}

CoachVerdict judgeHold(const VideoPokerState& state, const PokerAdvice& advice, int playerMask) {
    CoachVerdict verdict;
    verdict.best = advice.values[advice.best];
    // Masking to 0..31 keeps the index inside the 32 values whatever other bits the caller passes.
    verdict.played = advice.values[playerMask & 31];
    verdict.mistake = verdict.played < verdict.best - CoachTolerance;
    if (verdict.mistake)
        verdict.note = noteFor(holdName(state.machine, state.hand, advice.best), verdict);
    return verdict;
}

std::string chartQuote(const StrategyChart& chart, const ChartDecision& decision) {
    const int lines = static_cast<int>(chart.lines.size());
    // Lines are numbered from 1, so 0 and numbers past the end name no line; this check also keeps
    // the `rank - 1` index in lineWords valid.
    if (decision.line < 1 || decision.line > lines)
        return {};
    // The chart's lines in the player's language where the family is known (a built-in table's
    // chart, as the coach quotes); the chart's own English otherwise.
    const VideoPokerMachine* machine = findBuiltInMachine(chart.machineId);
    auto lineWords = [&](int rank) {
        const ChartLine& line = chart.lines[static_cast<std::size_t>(rank - 1)];
        if (machine && line.code != 0)
            if (std::string text = patternText(machine->family, line.code, true); !text.empty())
                return text;
        return line.text;
    };
    const std::string rank = std::to_string(decision.line);
    // The "beats" form needs a second line below the chosen one and within the chart; otherwise
    // the quote names the chosen line alone.
    if (decision.nextLine > decision.line && decision.nextLine <= lines) {
        // The size check guards the look at the second character, and the casts to unsigned char
        // are needed because the cctype functions are undefined for negative char values.
        std::string beaten = chart.lines[static_cast<std::size_t>(decision.nextLine - 1)].text;
        // "Low pair" reads "low pair" inside the sentence; "K Q J unsuited" keeps its capitals.
        if (beaten.size() > 1 && std::isupper(static_cast<unsigned char>(beaten[0])) &&
            std::islower(static_cast<unsigned char>(beaten[1])))
            beaten[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(beaten[0])));
        // A translated line keeps its own capitals (the translation may quote it).
        const std::string next = lineWords(decision.nextLine);
        // The comparison uses the chart's untouched text, since `beaten` may already have lost its
        // capital and would then no longer match.
        const bool english =
            next == chart.lines[static_cast<std::size_t>(decision.nextLine - 1)].text;
        return fillArguments(coreText("Coach", "line %1: %2 beats %3"),
                             {rank, lineWords(decision.line), english ? beaten : next});
    }
    return fillArguments(coreText("Coach", "line %1: %2"), {rank, lineWords(decision.line)});
}

ChartDecision chartDecision(const StrategyChart& chart, const VideoPokerState& state) {
    Hand hand = state.hand;
    // Works on the copy, so the table's hand keeps its marks. The marks 53, 54, 55 and 56 become
    // 2, 15, 28 and 41, the deuce of each 13-card suit.
    for (CardNumber& card : hand)
        if (state.machine == Machine::DeucesWild && card >= 53 && card <= 56)
            card = (card - 53) * 13 + 2;
    return chartDecide(chart, suiteMachineTable(state.machine), hand);
}

// ---- BlackJack -----------------------------------------------------------------------------

void SeenCards::see(CardNumber card) {
    // Tens and court cards share the count at 10, and aces are counted at 1. A card of rank 0 is
    // ignored, and a count already at zero stays there rather than going negative.
    const int rank = cardRank(card);
    if (rank == 0)
        return;
    const int value = rank >= 10 ? 10 : rank;
    if (unseen[value] > 0)
        --unseen[value];
}

void SeenCards::see(const TableStep& step) {
    // The reset has to come before the loop: done afterwards, it would put this step's own cards
    // back among the unseen.
    if (step.reshuffled)
        reset();
    for (const DealtCard& dealt : step.cards)
        see(dealt.card);
}

const char* moveName(BlackjackMove move) {
    switch (move) {
    case BlackjackMove::Stand:
        return VELMORA_TEXT("Names", "STAND");
    case BlackjackMove::Hit:
        return VELMORA_TEXT("Names", "HIT");
    case BlackjackMove::DoubleDown:
        break;
    }
    return VELMORA_TEXT("Names", "DOUBLE");
}

double moveValue(const BlackjackChoices& choices, BlackjackMove move) {
    switch (move) {
    case BlackjackMove::Stand:
        return choices.stand;
    case BlackjackMove::Hit:
        return choices.hit;
    case BlackjackMove::DoubleDown:
        break;
    }
    return choices.doubleDown;
}

void BlackjackCoach::startRound(const BlackjackTable& table, const SeenCards& seen) {
    // The solver deals from the unseen cards with the player's own put back: its memo is keyed
    // by everything the player holds.
    BlackjackCounts deck = seen.unseen;
    // Slots start at 1 and a 0 marks an empty one. An ace held as 11 goes back to the count at 1,
    // so A-7 raises deck[1] and deck[7]. The hand must already have been counted in `seen`, or its
    // cards would be added twice.
    for (int place = 1; place <= HandPlaces; ++place) {
        const int value = table.playerHand[place];
        if (value != 0)
            ++deck[value == 11 ? 1 : value];
    }
    solver_ = std::make_unique<BlackjackSolver>(deck, table.dealerHand[1]);
}

BlackjackAdvice BlackjackCoach::advise(const BlackjackTable& table, bool canAffordDouble) {
    BlackjackAdvice advice;
    if (!solver_ || table.phase != TablePhase::PlayerTurn)
        return advice;
    const int cards = handCount(table.playerHand);
    // Slot 0 is skipped, so the span covers slots 1 to `cards`.
    const std::span<const int> player(table.playerHand.data() + 1, std::size_t(cards));
    advice.choices = solver_->choices(player, cards == 2);
    const TableButtons buttons = tableButtons(table);
    if (!buttons.hit)
        advice.choices.hit = std::nan("");
    if (!buttons.doubleDown)
        advice.choices.doubleDown = std::nan("");
    // An unaffordable double is struck from this copy only: it can be neither best nor ranked, but
    // advice.choices still carries its value.
    BlackjackChoices usable = advice.choices;
    if (!canAffordDouble)
        usable.doubleDown = std::nan("");
    if (std::isnan(usable.stand))
        return advice;
    advice.best = bestMove(usable);
    // Best first; equal values keep the order that risks less.
    const BlackjackMove order[] = {BlackjackMove::Stand, BlackjackMove::Hit,
                                   BlackjackMove::DoubleDown};
    auto value = [&usable](BlackjackMove move) { return moveValue(usable, move); };
    for (BlackjackMove move : order)
        if (!std::isnan(value(move)))
            advice.ranked[std::size_t(advice.rankedCount++)] = move;
    // NaN values were filtered out above because comparing them would break the ordering the sort
    // relies on. With stand -0.2, hit -0.1 and no double, the ranking is hit, then stand.
    std::stable_sort(advice.ranked.begin(), advice.ranked.begin() + advice.rankedCount,
                     [&](BlackjackMove a, BlackjackMove b) { return value(a) > value(b); });
    advice.ready = true;
    return advice;
}

CoachVerdict BlackjackCoach::judge(const BlackjackAdvice& advice, BlackjackMove move,
                                   std::int32_t bet) {
    CoachVerdict verdict;
    if (!advice.ready)
        return verdict;
    // Choices are per credit, so the bet scales them: 0.20 against 0.12 at a bet of 50 is 10
    // against 6, a cost of 4 credits.
    verdict.best = moveValue(advice.choices, advice.best) * bet;
    verdict.played = moveValue(advice.choices, move) * bet;
    if (std::isnan(verdict.played))
        verdict.played = verdict.best; // a move the table would not take is no decision
    verdict.mistake = verdict.played < verdict.best - CoachTolerance;
    if (verdict.mistake)
        verdict.note = noteFor(nameText(moveName(advice.best)), verdict);
    return verdict;
}

} // namespace velmora
