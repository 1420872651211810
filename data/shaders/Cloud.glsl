// Faceted clouds on a dome that travels with the camera and turns slowly.

#include "Frame.glsl"
#include "Instance.glsl"

uniform vec4 sunnySide;
uniform vec4 shadySide;  // alpha: how far the clouds stand out from the sky

varying vec3 color;

#ifdef VERTEX
void main() {
    vec3 position = Placed(vertexPosition);
    vec3 normal = PlacedNormal();
    vec3 direction = normalize(position);
    gl_Position = viewProjection * vec4(position, 0.0);
    gl_Position.z = gl_Position.w;

    float lit = clamp(0.58 + 0.36 * dot(normal, toSun.xyz) + 0.36 * normal.y, 0.0, 1.0);
    float presence = shadySide.a * smoothstep(-0.02, 0.2, direction.y);
    color = mix(Atmosphere(direction), mix(shadySide.rgb, sunnySide.rgb, lit), presence);
}
#else
out vec4 pixel;

void main() { pixel = vec4(color, 1.0); }
#endif
