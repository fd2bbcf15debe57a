// Widgets, and markers that nothing may hide.
#pragma blend alpha
#pragma twoSided
#pragma onTop
#include "picture"

#ifdef FRAGMENT
void main() {
    pixel = Picture();
}
#endif
