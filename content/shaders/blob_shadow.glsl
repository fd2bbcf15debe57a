// The soft spot under a figure.
#pragma blend alpha
#pragma twoSided
#include "common"

varying vec4 paint;
varying vec2 offCentre;
varying vec2 fog;

#ifdef VERTEX
void main() {
    vec4 world = WorldPosition();
    paint = color;
    offCentre = uv * 2.0 - 1.0;
    fog = FogCoordinates(world);
    // Drawn a little nearer than it lies, so that sloping ground does not cut it.
    world.xyz += normalize(eye.xyz - world.xyz) * 0.25;
    gl_Position = worldToClip * world;
}
#else
void main() {
    float cover = paint.a * (1.0 - smoothstep(0.15, 1.0, dot(offCentre, offCentre))) * (1.0 - FogAmount(fog));
    pixel = vec4(paint.rgb, 1.0) * cover;
}
#endif
