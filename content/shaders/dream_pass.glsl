// A full-screen pass for the dream: the picture sways in slow waves, its colours are pulled towards ink and crimson,
// and its rim darkens. _Intensity 0 leaves the picture as it is.
#pragma twoSided
#pragma onTop
#include "picture"

uniform float _Intensity;  // = 1
uniform vec4 _Tint;        // = 0.62 0.16 0.2 1

#ifdef FRAGMENT
void main() {
    float time = eye.w;
    vec2 sway = vec2(sin(texturePoint.y * 9.0 + time * 0.9), sin(texturePoint.x * 7.0 - time * 0.7)) * 0.004;
    vec4 picture = texture(_MainTex, texturePoint + sway * _Intensity) * tint;
    float lightness = dot(picture.rgb, vec3(0.3, 0.59, 0.11));
    vec3 graded = mix(vec3(0.05, 0.02, 0.04), _Tint.rgb * 1.6, lightness) * (0.6 + 0.6 * lightness);
    vec2 offCentre = texturePoint * 2.0 - 1.0;
    float rim = smoothstep(0.35, 1.6, dot(offCentre, offCentre));
    vec3 dreamt = mix(graded, picture.rgb, 0.35) * (1.0 - 0.7 * rim);
    pixel = vec4(mix(picture.rgb, dreamt, clamp(_Intensity, 0.0, 1.0)), picture.a);
}
#endif
