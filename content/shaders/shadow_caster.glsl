// Depth alone, as the sun sees it.
#pragma twoSided
#include "common"

#ifdef VERTEX
void main() {
    gl_Position = worldToClip * WorldPosition();
}
#else
void main() {
    pixel = vec4(1.0);
}
#endif
