// From the scene's picture to the screen: edge smoothing, bloom and colour adjustments, each only when asked for.

#include "FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D source;
uniform sampler2D bloom;
uniform vec4 settings;  // size of a source texel in u and v, bloom intensity
uniform vec4 gain;      // exposure times the colour filter
uniform vec4 grading;   // contrast, saturation
out vec4 pixel;

const vec3 Luma = vec3(0.299, 0.587, 0.114);

vec3 At(vec2 offset) { return min(textureLod(source, uv + offset * settings.xy, 0.0).rgb, 1.5); }

#ifdef SMOOTH_EDGES
// Finds the direction of an edge from the four corners' brightness and blurs along it.
vec3 Scene() {
    vec3 a = At(vec2(-0.5, -0.5)), b = At(vec2(0.5, -0.5)), c = At(vec2(-0.5, 0.5)), d = At(vec2(0.5, 0.5));
    vec4 corner = Luma * mat4x3(a, b, c, d);
    vec2 along = vec2(corner.z + corner.w - corner.x - corner.y, corner.x + corner.z - corner.y - corner.w);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -4.0, 4.0) * 0.3;
    return 0.5 * (At(along) + At(-along));
}
#else
vec3 Scene() { return At(vec2(0.0)); }
#endif

void main() {
    vec3 color = Scene();
#ifdef BLOOM
    color += settings.z * textureLod(bloom, uv, 0.0).rgb;
#endif
    color = (color * gain.rgb - 0.46) * grading.x + 0.46;
    pixel = vec4(mix(vec3(dot(color, Luma)), color, grading.y), 1.0);
}
#endif
