// Sprites, lines, trails and particles.
#pragma blend alpha
#pragma twoSided
#include "picture"

#ifdef FRAGMENT
void main() {
    vec4 picture = Picture();
    pixel = vec4(mix(picture.rgb, fogColor.rgb * picture.a, FogAmount(fog)), picture.a);
}
#endif
