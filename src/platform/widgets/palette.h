// The named colours the suite's windows share: the classic sixteen-colour names the layouts are
// drawn in. A colour only one window uses stays in that window.
#pragma once

#include <QColor>

namespace velmora::palette {

inline constexpr QColor Navy(0, 0, 128);
inline constexpr QColor Maroon(128, 0, 0);
inline constexpr QColor Teal(0, 128, 128);
inline constexpr QColor Green(0, 128, 0); // titles and pay lines
inline constexpr QColor Lime(0, 255, 0);
inline constexpr QColor Yellow(255, 255, 0);
inline constexpr QColor Red(255, 0, 0);
inline constexpr QColor Blue(0, 0, 255);
inline constexpr QColor Black(0, 0, 0);
inline constexpr QColor Silver(192, 192, 192);

} // namespace velmora::palette
