// The nightmare closing in on the hero: a blood-dark mist that creeps in from the edges of the screen, with ink
// drifting through it. `_Intensity` runs from 0, nothing, to 1, the whole dream; values beyond are held there.
#pragma blend alpha
#pragma twoSided
#pragma onTop
#include "picture"

uniform float _Intensity;  // = 0
uniform vec4 _MistColor;   // = 0.36 0.05 0.06 1
uniform vec4 _InkColor;    // = 0.06 0.04 0.05 1

#ifdef FRAGMENT
float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = fract(p);
    vec2 s = f * f * (3.0 - 2.0 * f);
    float a = Hash(cell);
    float b = Hash(cell + vec2(1.0, 0.0));
    float c = Hash(cell + vec2(0.0, 1.0));
    float d = Hash(cell + vec2(1.0, 1.0));
    return mix(mix(a, b, s.x), mix(c, d, s.x), s.y);
}

void main() {
    float reach = clamp(_Intensity, 0.0, 1.0);
    float drift = eye.w * 0.03;
    // Cells about as wide as they are high on a wide screen.
    vec2 p = texturePoint * vec2(1.8, 1.0);
    float n = 0.65 * Noise(p * 3.0 + vec2(drift, -0.5 * drift)) + 0.35 * Noise(p * 7.0 - vec2(1.3 * drift, drift));
    // 0 in the middle of the screen, 1 at the middle of its sides, 1.4 in its corners.
    float edge = length(texturePoint * 2.0 - 1.0) + (n - 0.5) * 0.35;
    // The mist's inner rim: in the corners at first, a third of the way in at the whole dream.
    float rim = mix(1.2, 0.35, reach);
    float mist = smoothstep(rim, rim + 0.45, edge);
    // Veins of ink where the noise crosses its middle, thin as the grain of a print block.
    float vein = 1.0 - smoothstep(0.0, 0.04, abs(n - 0.5));
    float ink = vein * smoothstep(rim - 0.15, rim + 0.2, edge);
    float alpha = mist * (0.55 + 0.35 * reach) + ink * (0.35 + 0.45 * reach);
    alpha = clamp(alpha, 0.0, 0.95) * smoothstep(0.0, 0.15, reach) * tint.a;
    vec3 colour = mix(_MistColor.rgb, _InkColor.rgb, clamp(ink + 0.35 * reach * mist, 0.0, 1.0));
    pixel = vec4(colour * alpha, alpha);
}
#endif
