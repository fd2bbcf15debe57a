// The dead who walk the dream: pale and cold, lit more by their own faint light than by the sun, bright along the rim
// where they turn from the eye, with slow bands of light climbing them and the world showing a little through. The
// colours of the figure still tell its parts apart by their lightness.
#pragma blend fade
#include "common"

uniform vec4 _Color;         // = 1 1 1 1
uniform vec4 _GhostColor;    // = 0.66 0.8 0.88 1
uniform vec4 _RimColor;      // = 0.86 0.97 1 1
uniform float _Opacity;      // = 0.84

varying vec3 shaded;
varying vec3 facing;
varying vec3 point;
varying vec2 fog;
varying float alpha;

#ifdef VERTEX
void main() {
    vec4 world = WorldPosition();
    vec3 n = WorldNormal();
    vec4 paint = color * _Color;
    float lightness = dot(paint.rgb, vec3(0.3, 0.59, 0.11));
    vec3 ambient = mix(groundAmbient.rgb, skyAmbient.rgb, n.y * 0.5 + 0.5);
    vec3 worn = paint.rgb * ambient * 0.7;
    vec3 cold = _GhostColor.rgb * (0.3 + 0.95 * lightness) * (0.85 + 0.15 * n.y);
    shaded = mix(mix(worn, cold, 0.7), paint.rgb, glow);
    facing = n;
    point = world.xyz;
    alpha = clamp(paint.a, 0.0, 1.0);
    fog = FogCoordinates(world);
    gl_Position = worldToClip * world;
}
#else
void main() {
    vec3 toEye = normalize(eye.xyz - point);
    float rim = 1.0 - abs(dot(normalize(facing), toEye));
    rim = rim * rim * rim;
    float band = smoothstep(0.75, 1.0, sin(point.y * 11.0 - eye.w * 2.4 + point.x * 0.7)) * 0.12;
    vec3 picture = shaded + _RimColor.rgb * (rim * 0.8 + band);
    float seen = clamp(_Opacity + rim * 0.3, 0.0, 1.0) * alpha;
    pixel = vec4(mix(picture, fogColor.rgb, FogAmount(fog)), 1.0) * seen;
}
#endif
