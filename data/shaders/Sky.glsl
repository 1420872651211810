// The sky behind everything: the atmosphere, the sun or the moon, and stars after dark.

#include "Frame.glsl"

varying vec3 ray;

#ifdef VERTEX
uniform mat4 toRay;

void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    ray = (toRay * vec4(corner, 1.0, 0.0)).xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}
#else
uniform vec4 disc;  // colour, brightness of the stars
out vec4 pixel;

const float DiscRadius = 0.032;

float Star(vec3 direction) {
    vec2 place = direction.xz / (1.0 + abs(direction.y)) * 70.0;
    ivec2 cell = ivec2(floor(place));
    uint hash = uint(cell.x) * 0x9E3779B1u + uint(cell.y) * 0x85EBCA6Bu;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    vec3 random = vec3(ivec3(hash >> 24, (hash >> 16) & 255u, (hash >> 8) & 255u)) / 255.0;
    float brightness = max(random.z * 6.0 - 5.0, 0.0);
    float spot = max(1.0 - 8.0 * length(fract(place) - 0.15 - 0.7 * random.xy), 0.0);
    return brightness * spot * clamp(direction.y * 5.0, 0.0, 1.0);
}

void main() {
    vec3 direction = normalize(ray);
    vec3 color = Atmosphere(direction);
    float fromSun = distance(direction, toSun.xyz) / DiscRadius;
    float halo = 0.3 / (1.0 + 0.35 * fromSun * fromSun);
    color += disc.rgb * (halo + clamp(16.0 - 16.0 * fromSun, 0.0, 1.0)) * clamp(direction.y * 30.0, 0.0, 1.0);
#ifdef STARS
    color += disc.a * Star(direction);
#endif
    // A trace of noise hides the steps of an 8-bit gradient.
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    pixel = vec4(color + dither / 255.0, 1.0);
}
#endif
