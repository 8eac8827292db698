// The suite's identity on the desktop: its application id and its window icon.
#pragma once

#include <QIcon>

namespace velmora {

// The reverse-domain name the desktop knows the suite by: the name of its launcher entry
// (org.velmora.Casino.desktop), its installed icon and its software-centre record.
inline constexpr char ApplicationId[] = "org.velmora.Casino";

// The red chip with the spade, in the small sizes the program carries for window icons
// (resourcenames.h, WindowIconSizes): built over the embedded pixels, so it costs no painting or
// decoding.
// Needs the application object, as every pixmap does.
QIcon applicationIcon();

} // namespace velmora
