// Lamps, markers, lines, particles and lettering: the colour as given, behind the fog.

#include "Frame.glsl"
#include "Instance.glsl"

uniform vec4 tiling;
uniform vec4 surface;  // y: 1 when blended

varying vec3 position;
varying vec4 tint;
#ifdef TEXTURED
varying vec2 uv;
#endif

#ifdef VERTEX
void main() {
    position = Placed(vertexPosition);
    gl_Position = viewProjection * vec4(position, 1.0);
    tint = vertexColor * instanceColor;
#ifdef TEXTURED
    uv = vertexUv * tiling.xy + tiling.zw;
#endif
}
#else
uniform sampler2D baseMap;
out vec4 pixel;

void main() {
    vec4 color = tint;
#ifdef TEXTURED
    color *= texture(baseMap, uv);
#endif
    pixel = vec4(Fogged(color.rgb, position), mix(1.0, min(color.a, 1.0), surface.y));
}
#endif
