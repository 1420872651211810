// The interface: tinted triangles whose positions are screen pixels.

varying vec2 uv;
varying vec4 tint;

#ifdef VERTEX
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 textureCoordinates;
layout(location = 2) in vec4 color;

void main() {
    uv = textureCoordinates;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
out vec4 pixel;

void main() { pixel = texture(picture, uv) * tint; }
#endif
