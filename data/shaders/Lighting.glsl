// Sun, sky and lamps. SHADOWED, SOFT_SHADOWS and LAMPLIT are chosen per draw, because a software rasteriser runs both
// sides of every branch.

// From the equator's colour towards the sky's above and the ground's below. Written as a sum rather than a choice
// between the two: a software rasteriser lights every vertex on the drawing thread, and there this form is cheaper.
vec3 AmbientLight(vec3 normal) {
    return ambientEquator.rgb + max(normal.y, 0.0) * (ambientSky.rgb - ambientEquator.rgb) +
           max(-normal.y, 0.0) * (ambientGround.rgb - ambientEquator.rgb);
}

// Rises faster than the cosine, so that a low sun still warms the ground.
vec3 SunLight(vec3 normal) {
    float facing = max(dot(normal, toSun.xyz), 0.0);
    return sunLight.rgb * facing * 1.9 / (1.0 + 0.9 * facing);
}

// From light to display colour, rolling off so that sunlit white keeps its facets.
vec3 Encoded(vec3 light) {
    vec3 color = sqrt(light);
    vec3 excess = max(color - 0.8, 0.0);
    return color - excess + excess / (1.0 + 2.5 * excess);
}

#ifdef FRAGMENT

#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;

// A shadow takes more of the red than of the blue.
const vec3 ShadowHue = vec3(1.3, 1.12, 0.6);

vec3 SunVisibility(vec3 position) {
    vec3 place = (toShadow * vec4(position, 1.0)).xyz;
    vec4 cascade = max(abs(place.x), abs(place.y)) < 0.98 ? nearCascade : farCascade;
    place.xy = place.xy * cascade.xy + cascade.zw;
#ifdef SOFT_SHADOWS
    vec3 along = vec3(shadowShape.x, 0.4 * shadowShape.y, 0.0);
    vec3 across = vec3(-0.4 * shadowShape.x, shadowShape.y, 0.0);
    float lit = 0.25 * (textureLod(shadowMap, place + along, 0.0) + textureLod(shadowMap, place - along, 0.0) +
                        textureLod(shadowMap, place + across, 0.0) + textureLod(shadowMap, place - across, 0.0));
#else
    float lit = textureLod(shadowMap, place, 0.0);
#endif
    float fade = clamp(5.0 - 5.0 * length(position) * shadowShape.w, 0.0, 1.0);
    return max(1.0 - ShadowHue * ((1.0 - lit) * fade * shadowShape.z), 0.0);
}
#else
vec3 SunVisibility(vec3 position) { return vec3(1.0); }
#endif

#ifdef LAMPLIT
// Lamps fade with the distance, not its square, and wrap round a little: a headlight skims the ground it must show.
vec3 LampLight(vec3 position, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < lightCount.x; ++i) {
        vec3 toLamp = lightPlace[i].xyz - position;
        float squared = dot(toLamp, toLamp) + 1e-4;
        float inverseRange = inversesqrt(squared);
        toLamp *= inverseRange;
        float reach = max(1.0 - squared * lightPlace[i].w, 0.0);
        float cone = clamp(lightColor[i].w - dot(toLamp, lightAxis[i].xyz), 0.0, 1.0);
        float facing = max(0.7 * dot(normal, toLamp) + 0.3, 0.0);
        sum += lightColor[i].rgb * (min(inverseRange, 0.5) * reach * reach * cone * cone * facing);
    }
    return sum;
}
#endif

#endif
