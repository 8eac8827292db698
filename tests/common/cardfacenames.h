// Every card face name the suite draws: "card1".."card54" and the four wild deuces.
#pragma once

#include <QStringList>

namespace velmora::test {

inline QStringList allFaceNames() {
    QStringList names;
    for (int n = 1; n <= 54; ++n)
        names << QStringLiteral("card%1").arg(n);
    names << QStringLiteral("card2cw") << QStringLiteral("card2dw") << QStringLiteral("card2hw")
          << QStringLiteral("card2sw");
    return names;
}

} // namespace velmora::test
