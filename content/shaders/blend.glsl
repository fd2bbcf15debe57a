// A picture that gives way to a second one as `_Blend` goes from 0 to 1.
#pragma blend alpha
#pragma twoSided
#include "picture"

uniform sampler2D _SecTex;
uniform float _Blend;        // = 0

#ifdef FRAGMENT
void main() {
    vec4 second = texture(_SecTex, texturePoint) * tint;
    pixel = mix(Picture(), second, _Blend);
}
#endif
