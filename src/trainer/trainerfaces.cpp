// The trainer's card faces.
#include "trainer/trainerfaces.h"

#include "platform/widgets/accessibility.h"

namespace velmora {

// Builds the name from the card number alone; on the two deuces families a two takes its "w"
// picture, picked by suit.
QString trainerFaceName(PokerFamily family, CardNumber card) {
    static const char* const wildDeuces[] = {"card2cw", "card2dw", "card2hw", "card2sw"};
    const bool deuces = family == PokerFamily::DeucesWild || family == PokerFamily::SuiteDeuces;
    // Here 53 to 56 are deuces too: 55 gives index 2, "card2hw".
    if (family == PokerFamily::SuiteDeuces && card >= 53 && card <= 56)
        return QString::fromLatin1(wildDeuces[card - 53]);
    if (deuces && cardRank(card) == 2)
        return QString::fromLatin1(wildDeuces[cardSuit(card)]);
    return QStringLiteral("card%1").arg(card);
}

QString trainerSpokenCard(PokerFamily family, CardNumber card) {
    return spokenCard(trainerFaceName(family, card));
}

} // namespace velmora
