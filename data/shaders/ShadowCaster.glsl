// Depth as the sun sees it.

#include "Instance.glsl"

#ifdef VERTEX
uniform mat4 toCascade;

void main() { gl_Position = toCascade * vec4(Placed(vertexPosition), 1.0); }
#else
void main() {}
#endif
