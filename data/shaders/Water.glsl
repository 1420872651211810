// Rivers and lakes: two drifting layers of ripples mirror the sky and catch the sun.
// A vertex's alpha is the depth, from 0 at the shore, where the water is clear and foams, to 1 in the open.

#include "Frame.glsl"
#include "Instance.glsl"
#include "Lighting.glsl"

uniform vec4 tiling;

varying vec3 position;
varying vec4 tint;
varying vec2 flow;

#ifdef VERTEX
void main() {
    position = Placed(vertexPosition);
    gl_Position = viewProjection * vec4(position, 1.0);
    tint = vec4(vertexColor.rgb * instanceColor.rgb, vertexColor.a);
    flow = vertexUv * tiling.xy + tiling.zw;
}
#else
uniform sampler2D baseMap;  // slope along x and z, height
out vec4 pixel;

const vec3 Up = vec3(0.0, 1.0, 0.0);
const vec3 ShallowShift = vec3(0.16, 0.22, 0.08);

void main() {
    vec2 ground = position.xz + camera.xz;
    vec3 swell = texture(baseMap, ground * 0.021 + camera.w * vec2(0.009, 0.005)).rgb - 0.5;
    vec3 ripple = texture(baseMap, flow + swell.xy * 0.04).rgb - 0.5;
    vec2 slope = swell.xy * 0.22 + ripple.xy * 0.26;
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));

    float depth = tint.a;
    vec3 sun = SunVisibility(position);
    vec3 light = ambientSky.rgb + SunLight(Up) * sun;
#ifdef LAMPLIT
    light += LampLight(position, Up);
#endif
    vec3 daylight = Encoded(light);
    float height = swell.z + ripple.z;
    float crest = smoothstep(0.2, 0.26, height);
    vec3 color = (tint.rgb + ShallowShift * (1.0 - depth) + 0.07 * crest) * daylight;

    vec3 view = normalize(position);
    vec3 mirrored = reflect(view, normal);
    mirrored.y = abs(mirrored.y);
    float grazing = 1.0 - abs(dot(view, normal));
    grazing *= grazing;
    color = mix(color, Atmosphere(mirrored), 0.08 + 0.55 * grazing * grazing);
    color += sunGlow.w * sunLight.rgb * (sun * smoothstep(0.993, 0.998, dot(mirrored, toSun.xyz)));

    float foam = 1.0 - smoothstep(0.1, 0.13, depth + 0.14 * height + 0.02 * sin(camera.w * 1.3 + swell.z * 9.0));
    color = mix(color, daylight, 0.75 * foam);
    pixel = vec4(Fogged(color, position), max(min(0.55 + 0.7 * depth + grazing * 0.3, 1.0), 0.85 * foam));
}
#endif
