// The vertex and instance streams. Mirrors gl/Geometry.h.

#ifdef VERTEX
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexUv;
layout(location = 4) in vec4 instanceRowX;
layout(location = 5) in vec4 instanceRowY;
layout(location = 6) in vec4 instanceRowZ;
layout(location = 7) in vec4 instanceColor;

vec3 Placed(vec3 point) {
    vec4 local = vec4(point, 1.0);
    return vec3(dot(instanceRowX, local), dot(instanceRowY, local), dot(instanceRowZ, local));
}

// Through the cofactors, which stay right under uneven and mirroring scales.
vec3 PlacedNormal() {
    vec3 x = cross(instanceRowY.xyz, instanceRowZ.xyz);
    vec3 y = cross(instanceRowZ.xyz, instanceRowX.xyz);
    vec3 z = cross(instanceRowX.xyz, instanceRowY.xyz);
    vec3 normal = vec3(dot(x, vertexNormal), dot(y, vertexNormal), dot(z, vertexNormal));
    return normal * (sign(dot(x, instanceRowX.xyz)) * inversesqrt(dot(normal, normal) + 1e-30));
}
#endif
