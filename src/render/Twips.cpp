/*
 * Scales twips to device dots: 1440 twips at 300 dpi make 300.
 */
#include "render/Twips.h"

namespace dv {

double twipsToDevice(double twips, double dotsPerInch) { return twips * dotsPerInch / kTwipsPerInch; }

} // namespace dv
