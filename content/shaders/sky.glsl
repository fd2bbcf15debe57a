// The painted backdrop: it goes with the camera and lies behind everything.
#pragma blend alpha
#pragma twoSided
#include "common"

varying vec4 paint;

#ifdef VERTEX
void main() {
    paint = vec4(color.rgb * color.a, color.a);
    vec4 clip = worldToClip * vec4(position, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
}
#else
void main() {
    pixel = paint;
}
#endif
