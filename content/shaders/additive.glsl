// Sparks and glows, which only brighten what is behind them.
#pragma blend alpha
#pragma twoSided
#include "picture"

#ifdef FRAGMENT
void main() {
    pixel = vec4(Picture().rgb * (1.0 - FogAmount(fog)), 0.0);
}
#endif
