// The dream closing in on the screen, for a full-screen picture widget: a crimson dark that creeps in from the edges
// in smoky veins as _Intensity rises from 0 to 1. At 0 nothing shows.
#pragma blend alpha
#pragma twoSided
#pragma onTop
#include "picture"

uniform float _Intensity;  // = 0
uniform vec4 _Tint;        // = 0.36 0.05 0.09 1

#ifdef FRAGMENT
void main() {
    vec2 offCentre = texturePoint * 2.0 - 1.0;
    float time = eye.w;
    float angle = atan(offCentre.y, offCentre.x);
    // Veins: the edge of the dark wavers around the screen and slowly turns.
    float veins = 0.12 * sin(angle * 7.0 + time * 0.4) + 0.07 * sin(angle * 13.0 - time * 0.6);
    float reach = 2.1 - 1.5 * clamp(_Intensity, 0.0, 1.0);
    float dark = smoothstep(reach - 0.55, reach + 0.25, length(offCentre) * 1.2 + veins);
    float amount = dark * clamp(_Intensity * 1.6, 0.0, 1.0) * 0.92;
    vec3 colour = mix(_Tint.rgb, vec3(0.04, 0.01, 0.02), dark);
    pixel = vec4(colour, 1.0) * amount * tint.a;
}
#endif
