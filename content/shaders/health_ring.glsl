// A flat ring on the ground that fills clockwise from the front: what is left in `_Color`, what was lost lately in
// `_LossColor`, the rest in `_TrackColor`. The quad's uv spans the ring's outer square.
#pragma blend alpha
#pragma twoSided
#include "common"

uniform float _Cutoff;       // = 1
uniform float _Cutoff2;      // = 1
uniform float _Inner;        // = 0.78
uniform vec4 _Color;         // = 1 1 1 1
uniform vec4 _LossColor;     // = 1 1 1 0.5
uniform vec4 _TrackColor;    // = 0 0 0 0.35

varying vec2 offCentre;
varying vec2 fog;

#ifdef VERTEX
void main() {
    vec4 world = WorldPosition();
    offCentre = uv * 2.0 - 1.0;
    fog = FogCoordinates(world);
    // Drawn a little nearer than it lies, so that sloping ground does not cut it.
    world.xyz += normalize(eye.xyz - world.xyz) * 0.2;
    gl_Position = worldToClip * world;
}
#else
void main() {
    float radius = length(offCentre);
    float band = smoothstep(_Inner - 0.03, _Inner, radius) * (1.0 - smoothstep(0.97, 1.0, radius));
    // 0 ahead, rising clockwise seen from above.
    float turn = atan(offCentre.x, offCentre.y) / 6.2831853 + 0.5;
    vec4 paint = turn <= _Cutoff ? _Color : turn <= _Cutoff2 ? _LossColor : _TrackColor;
    float cover = paint.a * band * (1.0 - FogAmount(fog));
    pixel = vec4(paint.rgb, 1.0) * cover;
}
#endif
