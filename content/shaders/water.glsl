// Still or running water: it takes the sky's colour at a low angle, and carries drifting lines as a print would show
// them. The lines sway with the game's time, and drift along _Flow with the water's clock, _GlobalTimer. With
// WATER_EDGEBLEND_ON, and a camera that keeps its depth, it fades out where it grows shallow and draws a line of foam
// along the shore.
#pragma blend alpha
#include "common"
#include "sunlight"

uniform vec4 _Color;         // = 1 1 1 1
uniform float _GlobalTimer;  // = 0
uniform vec4 _Flow;          // = 0 1 0 0
uniform float _EdgeDepth;    // = 0.35
uniform vec4 _FoamColor;     // = 0.95 0.93 0.86 1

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
#ifdef WATER_EDGEBLEND_ON
uniform highp sampler2D sceneDepth;

// Metres of water between this surface and what is solid behind it, along the view.
float Depth() {
    if (depthRange.z < 0.5) return 1000.0;
    float z = texture(sceneDepth, gl_FragCoord.xy / vec2(textureSize(sceneDepth, 0))).r * 2.0 - 1.0;
    float near = depthRange.x, far = depthRange.y;
    float solid = 2.0 * near * far / (far + near - z * (far - near));
    return solid - (dot(viewPlane.xyz, point) + viewPlane.w);
}
#endif

void main() {
    float time = eye.w;
    vec2 at = point.xz - _Flow.xy * _GlobalTimer;
    float grazing = 1.0 - abs(normalize(eye.xyz - point).y);
    grazing *= grazing * grazing;
    float light = Sunlight();
    vec3 water = mix(deep * (skyAmbient.rgb + sunColor.rgb * (0.3 + 0.5 * light)), fogColor.rgb, grazing * grazing * 0.7);

    float sway = sin(at.x * 1.3 + time * 0.5);
    float wave = sin(at.y * 6.0 + sway * 1.2 + time * 0.6) * sin(at.x * 0.9 + at.y * 1.7 - time * 0.25);
    water = mix(water, fogColor.rgb, smoothstep(0.84, 0.92, wave) * (0.2 + 0.25 * light));
    float alpha = _Color.a;
#ifdef WATER_EDGEBLEND_ON
    float depth = Depth();
    // A band of foam a hand's width out from the shore, wavering with the lines.
    float foam = smoothstep(0.0, 0.06, depth) * (1.0 - smoothstep(0.12, 0.3 + 0.08 * wave, depth));
    float foamAmount = foam * _FoamColor.a * 0.8;
    water = mix(water, _FoamColor.rgb * (skyAmbient.rgb * 0.7 + sunColor.rgb * 0.6 * light), foamAmount);
    alpha *= max(smoothstep(0.0, _EdgeDepth, depth), foamAmount);
#endif
    pixel = vec4(mix(water, fogColor.rgb, FogAmount(fog)), 1.0) * alpha;
}
#endif
