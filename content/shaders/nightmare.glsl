// Models of the dream: lit as any solid model only near the one who walks it (_VarnoPos), and beyond that sunk into
// the dream's own dark colour, with an ember-red seam where the two meet. NightmareShow widens the lit circle; at
// its largest nothing is left in the dream.
#include "common"
#include "sunlight"

uniform vec4 _Color;           // = 1 1 1 1
uniform float _Umbra;          // = 0
uniform float NightmareShow;   // = 0
uniform vec4 _VarnoPos;        // = 0 0 0 0
uniform float _RevealRadius;   // = 7
uniform float _RevealSoftness; // = 5
uniform vec4 _DreamColor;      // = 0.13 0.04 0.08 1
uniform vec4 _SeamColor;       // = 0.78 0.25 0.17 1

varying vec3 shaded;
varying vec3 sunlit;
varying vec3 point;
varying vec2 fog;
varying float alpha;

#ifdef VERTEX
void main() {
    vec4 world = WorldPosition();
    vec3 n = WorldNormal();
    vec4 paint = color * _Color;
    float facing = dot(n, toSun.xyz);
    vec3 ambient = mix(groundAmbient.rgb, skyAmbient.rgb, n.y * 0.5 + 0.5) * (1.0 + 0.14 * facing);
    float direct = clamp(facing * 1.5, 0.0, 1.0) * 0.6 + max(facing, 0.0) * 0.4;
    shaded = paint.rgb * mix(ambient, vec3(1.0), glow);
    sunlit = paint.rgb * sunColor.rgb * direct * (1.0 - glow) * (1.0 - clamp(_Umbra, 0.0, 1.0));
    alpha = clamp(paint.a, 0.0, 1.0);
    point = world.xyz;
    fog = FogCoordinates(world);
    FindShadowPoint(world, n);
    gl_Position = worldToClip * world;
}
#else
void main() {
    vec3 lit = shaded + sunlit * Sunlight();
    float reach = _RevealRadius + NightmareShow;
    float dream = smoothstep(reach, reach + _RevealSoftness, distance(point, _VarnoPos.xyz));
    // Shapes stay readable in the dark by their lightness alone.
    float lightness = dot(lit, vec3(0.3, 0.59, 0.11));
    vec3 sunk = _DreamColor.rgb * (0.55 + 1.1 * lightness);
    vec3 seam = _SeamColor.rgb * (dream * (1.0 - dream) * 4.0) * 0.55;
    vec3 picture = mix(lit, sunk, dream) + seam;
    pixel = vec4(mix(picture, fogColor.rgb, FogAmount(fog)), 1.0) * alpha;
}
#endif
