// Still water: it takes the sky's colour at a low angle, and carries drifting lines as a print would show them.
#include "common"
#include "sunlight"

uniform vec4 _Color;         // = 1 1 1 1
uniform float _GlobalTimer;  // = 0

varying vec3 deep;
varying vec3 point;
varying vec2 fog;

#ifdef VERTEX
void main() {
    vec4 world = WorldPosition();
    deep = color.rgb * _Color.rgb;
    point = world.xyz;
    fog = FogCoordinates(world);
    FindShadowPoint(world, vec3(0.0, 1.0, 0.0));
    gl_Position = worldToClip * world;
}
#else
void main() {
    float time = eye.w + _GlobalTimer;
    float grazing = 1.0 - abs(normalize(eye.xyz - point).y);
    grazing *= grazing * grazing;
    float light = Sunlight();
    vec3 water = mix(deep * (skyAmbient.rgb + sunColor.rgb * (0.3 + 0.5 * light)), fogColor.rgb, grazing * grazing * 0.7);

    float sway = sin(point.x * 1.3 + time * 0.5);
    float wave = sin(point.z * 6.0 + sway * 1.2 + time * 0.6) * sin(point.x * 0.9 + point.z * 1.7 - time * 0.25);
    water = mix(water, fogColor.rgb, smoothstep(0.84, 0.92, wave) * (0.2 + 0.25 * light));
    pixel = vec4(mix(water, fogColor.rgb, FogAmount(fog)), 1.0) * _Color.a;
}
#endif
