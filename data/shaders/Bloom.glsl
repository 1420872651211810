// The glow round bright things: EXTRACT keeps what is over the threshold at a quarter of the size, the rest blurs it.

#include "FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D source;
uniform vec4 settings;  // step in u and v, threshold, clamp
out vec4 pixel;

vec3 At(vec2 offset) { return textureLod(source, uv + offset * settings.xy, 0.0).rgb; }

#ifdef EXTRACT
vec3 Excess(vec2 offset) {
    vec3 color = min(At(offset), settings.w);
    float peak = max(color.r, max(color.g, color.b));
    return color * (max(peak - settings.z, 0.0) / max(peak, 1e-3));
}

void main() {
    vec3 sum = Excess(vec2(-1.0, -1.0)) + Excess(vec2(1.0, -1.0)) + Excess(vec2(-1.0, 1.0)) + Excess(vec2(1.0, 1.0));
    pixel = vec4(0.25 * sum, 1.0);
}
#else
void main() {
    vec3 sum = 0.227 * At(vec2(0.0)) + 0.316 * (At(vec2(1.385)) + At(vec2(-1.385))) +
               0.07 * (At(vec2(3.231)) + At(vec2(-3.231)));
    pixel = vec4(sum, 1.0);
}
#endif
#endif
