// The ground. Its colour map is coarse, so up close (CRISP) the four nearest texels vote for their colour, which draws
// smooth, sharp borders between fields where filtering would smear them.

#include "Frame.glsl"
#include "Instance.glsl"
#include "Lighting.glsl"

uniform vec4 tiling;  // from the tile's metres to its colour map

varying vec3 position;
varying vec3 smoothNormal;
varying vec2 uv;

#ifdef VERTEX
void main() {
    position = Placed(vertexPosition);
    gl_Position = viewProjection * vec4(position, 1.0);
    smoothNormal = vertexNormal;
    uv = vertexPosition.xz * tiling.xy + tiling.zw;
}
#else
uniform sampler2D baseMap;  // alpha: the furrows in its upper four bits, the weight of its vote in the lower
out vec4 pixel;

const float FacetSize = 11.0;
const float FurrowSpacing = 2.4;
const vec3 Rock = vec3(0.56, 0.53, 0.49);

#ifdef CRISP
float Same(vec4 a, vec4 b) { return a.rgb == b.rgb ? 1.0 : 0.0; }

vec4 GroundColor() {
    ivec2 size = textureSize(baseMap, 0);
    vec2 place = uv * vec2(size) - 0.5;
    ivec2 low = clamp(ivec2(floor(place)), ivec2(0), size - 2);
    vec2 t = clamp(place - vec2(low), 0.0, 1.0);
    vec4 a = texelFetch(baseMap, low, 0);
    vec4 b = texelFetch(baseMap, low + ivec2(1, 0), 0);
    vec4 c = texelFetch(baseMap, low + ivec2(0, 1), 0);
    vec4 d = texelFetch(baseMap, low + ivec2(1, 1), 0);

    float ab = Same(a, b), ac = Same(a, c), ad = Same(a, d), bc = Same(b, c), bd = Same(b, d), cd = Same(c, d);
    vec4 share = vec4((1.0 - t.x) * (1.0 - t.y), t.x * (1.0 - t.y), (1.0 - t.x) * t.y, t.x * t.y);
    share *= fract(vec4(a.a, b.a, c.a, d.a) * (255.0 / 16.0) + 0.01);
    share /= dot(share, vec4(1.0));
    vec4 votes = mat4(1.0, ab, ac, ad, ab, 1.0, bc, bd, ac, bc, 1.0, cd, ad, bd, cd, 1.0) * share;
    float winner = max(max(votes.x, votes.y), max(votes.z, votes.w));
    vec2 footprint = fwidth(place);
    share *= max(1.0 - (winner - votes) / (footprint.x + footprint.y + 1e-3), 0.0);
    return mat4(a, b, c, d) * share / dot(share, vec4(1.0));
}
#else
vec4 GroundColor() { return texture(baseMap, uv); }
#endif

// Two numbers in -0.5..0.5 for each triangle of a gently warped lattice: facets that no level of detail can move.
vec2 Facet(vec2 ground) {
    vec2 lattice = ground / FacetSize;
    lattice.x += 0.5 * lattice.y;
    lattice += 0.9 * abs(fract(lattice.yx * vec2(0.25, 0.2)) - 0.5);
    vec2 inside = fract(lattice);
    ivec2 cell = ivec2(floor(lattice));
    uint hash = uint(cell.x * 2 + int(inside.x > inside.y)) * 0x9E3779B1u + uint(cell.y) * 0x85EBCA6Bu;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    return vec2(ivec2(hash >> 24, (hash >> 16) & 255u)) / 255.0 - 0.5;
}

// Broad, slow swells of lusher and drier growth, in -1..1.
float Growth(vec2 ground) {
    vec3 wave = abs(fract(vec3(dot(ground, vec2(0.0051, 0.0023)), dot(ground, vec2(-0.0031, 0.0067)),
                               dot(ground, vec2(0.0093, -0.0119)))) - 0.5);
    return dot(wave, vec3(1.6, 1.5, 0.9)) - 1.0;
}

float Furrows(vec2 ground, float pattern) {
    float across = (pattern > 0.0 ? ground.y : ground.x) / FurrowSpacing;
    vec2 footprint = fwidth(ground) / FurrowSpacing;
    float blur = pattern > 0.0 ? footprint.y : footprint.x;
    float wave = clamp((abs(fract(across) - 0.5) - 0.25) / (blur + 0.06), -1.0, 1.0);
    return wave * abs(pattern) * max(1.0 - 2.0 * blur, 0.0);
}

void main() {
    vec2 ground = position.xz + camera.xz;
    vec4 paint = GroundColor();
    float pattern = (floor(paint.a * (255.0 / 16.0) + 0.01) - 8.0) / 14.0;
    vec2 facet = Facet(ground) * max(1.0 - 6.0 * abs(pattern), 0.25);

    vec3 face = normalize(cross(dFdy(position), dFdx(position)));
    float steepness = 1.0 - smoothNormal.y;
    // The skirts that close cracks are upright, and must pass for the ground beside them.
    float notSkirt = step(0.05, face.y);
    float flatShading = min(0.35 + 3.0 * steepness, 0.9) * notSkirt;
    vec3 normal = normalize(mix(smoothNormal, face, flatShading) + 0.06 * vec3(facet.x, 0.0, facet.y));

    float green = clamp(4.0 * (paint.g - paint.r), 0.0, 1.0);
    vec3 color = paint.rgb * (1.0 + 0.05 * facet.x + 0.36 * notSkirt * Furrows(ground, pattern));
    color += green * (Growth(ground) + 0.35 * facet.y) * vec3(0.09, 0.045, 0.0);
    color = mix(color, Rock * (1.0 + 0.15 * facet.y), smoothstep(0.25, 0.27, steepness + 0.06 * facet.x));

    vec3 light = AmbientLight(normal) + SunLight(normal) * SunVisibility(position);
#ifdef LAMPLIT
    light += LampLight(position, normal);
#endif
    pixel = vec4(Fogged(Encoded(color * color * light), position), 1.0);
}
#endif
