// A full-screen pass that darkens the picture towards its corners.
#pragma twoSided
#pragma onTop
#include "picture"

uniform float _Intensity;  // = 0.35

#ifdef FRAGMENT
void main() {
    vec2 offCentre = texturePoint * 2.0 - 1.0;
    vec4 picture = Picture();
    pixel = vec4(picture.rgb * (1.0 - _Intensity * smoothstep(0.4, 2.0, dot(offCentre, offCentre))), picture.a);
}
#endif
