// Tufts near the camera. They are lit as the ground they stand on, sway, and sink into it with distance.

#include "Frame.glsl"
#include "Instance.glsl"
#include "Lighting.glsl"

uniform vec4 tiling;  // x: metres at which the last tuft is gone

varying vec3 position;
varying vec3 albedo;

#ifdef VERTEX
void main() {
    float height = vertexUv.x;
    float reach = vertexUv.y * tiling.x;
    position = Placed(vertexPosition);
    float grown = clamp(4.0 - 4.0 * length(position) / reach, 0.0, 1.0);
    vec2 ground = position.xz + camera.xz;
    float gust = sin(camera.w * 1.7 + ground.x * 0.31 + ground.y * 0.23);
    position += height * vec3(0.16 * gust * grown, grown - 1.0, 0.1 * gust * grown);
    gl_Position = viewProjection * vec4(position, 1.0);
    albedo = vertexColor.rgb * vertexColor.rgb;
}
#else
out vec4 pixel;

const vec3 Up = vec3(0.0, 1.0, 0.0);

void main() {
    vec3 light = ambientSky.rgb + SunLight(Up) * SunVisibility(position);
#ifdef LAMPLIT
    light += LampLight(position, Up);
#endif
    pixel = vec4(Fogged(Encoded(max(albedo, 0.0) * light), position), 1.0);
}
#endif
