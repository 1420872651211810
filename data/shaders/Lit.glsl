// Solid surfaces. Faces are flat, so sun and sky are worked out per vertex and only shadows and lamps per pixel.

#include "Frame.glsl"
#include "Instance.glsl"
#include "Lighting.glsl"

uniform vec4 tiling;
uniform vec4 emission;
uniform vec4 surface;  // gloss, 1 when blended

varying vec3 position;
varying vec4 light;  // alpha: the vertex's share of the emission, or the opacity when blended
#ifdef SHADOWED
varying vec3 directLight;
#endif
#ifdef TEXTURED
varying vec2 uv;
#endif
#if defined(LAMPLIT) || defined(GLOSSY)
varying vec3 normal;
#endif
#ifdef LAMPLIT
varying vec3 albedo;
#endif

#ifdef VERTEX
void main() {
    position = Placed(vertexPosition);
    gl_Position = viewProjection * vec4(position, 1.0);

    vec3 facing = PlacedNormal();
#ifdef COLORED
    vec4 tint = vertexColor * instanceColor;
#else
    vec4 tint = instanceColor;  // a mesh without colours of its own is white
#endif
    vec3 reflectance = tint.rgb * tint.rgb;
    light = vec4(reflectance * AmbientLight(facing), tint.a);
#ifdef SHADOWED
    directLight = reflectance * SunLight(facing);
#else
    light.rgb += reflectance * SunLight(facing);
#endif
#ifdef TEXTURED
    uv = vertexUv * tiling.xy + tiling.zw;
#endif
#if defined(LAMPLIT) || defined(GLOSSY)
    normal = facing;
#endif
#ifdef LAMPLIT
    albedo = reflectance;
#endif
}
#else
uniform sampler2D baseMap;
out vec4 pixel;

void main() {
    vec4 sum = light;
    vec3 sun = SunVisibility(position);
#ifdef SHADOWED
    sum.rgb += directLight * sun;
#endif
#ifdef LAMPLIT
    sum.rgb += albedo * LampLight(position, normal);
#endif
#ifdef TEXTURED
    vec4 texel = texture(baseMap, uv);
    sum *= vec4(texel.rgb * texel.rgb, texel.a);
#endif
    vec3 color = Encoded(max(sum.rgb, 0.0));
#ifdef GLOSSY
    vec3 view = normalize(position);
    vec3 mirrored = reflect(view, normal);
    float grazing = 1.0 - abs(dot(view, normal));
    color = mix(color, Atmosphere(mirrored), surface.x * (0.14 + 0.5 * grazing * grazing * grazing));
    color += sunLight.rgb * (0.5 * surface.x * sun * smoothstep(0.97, 1.0, dot(mirrored, toSun.xyz)));
#endif
    pixel = vec4(Fogged(color + emission.rgb * light.a, position), mix(1.0, sum.a, surface.y));
}
#endif
