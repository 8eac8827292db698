// The painter of the suite's application icon: a red casino chip with a black spade.
#pragma once

#include <QImage>

namespace velmora {

// The icon at size x size pixels on a transparent ground. Below 48 pixels it is drawn as a
// simpler chip with fewer, pixel-aligned parts, so it stays readable instead of blurring into a
// red dot. A size below 16 gives a null image.
QImage paintAppIcon(int size);

} // namespace velmora
