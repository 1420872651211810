// What every scene shader knows about the view. Mirrors FrameUniforms.h.
//
// Positions are relative to the camera. Colours are stored display-encoded; light is added up on their squares,
// a gamma of two being close enough and nearly free.

const int MaxLights = 8;

layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 toShadow;       // to the near cascade: x and y in -1..1, z the depth to compare
    vec4 nearCascade;    // scale and offset from there into the shadow map
    vec4 farCascade;
    vec4 shadowShape;    // filter radius in u and v, strength, 1 / distance
    vec4 camera;         // world position, time in seconds
    vec4 toSun;
    vec4 sunLight;
    vec4 ambientSky;
    vec4 ambientEquator;
    vec4 ambientGround;
    vec4 horizon;        // the fog colour
    vec4 zenith;         // colour, height of the horizon's band
    vec4 sunGlow;
    vec4 fog;            // amount per metre, amount at the camera, haze per metre
    vec4 lightPlace[MaxLights];  // position, 1 / range squared
    vec4 lightColor[MaxLights];  // colour, cone offset
    vec4 lightAxis[MaxLights];   // direction times the cone's sharpness
    ivec4 lightCount;
};

// The clear sky in a direction. Fog fades to this, so that far hills melt into whatever is behind them.
vec3 Atmosphere(vec3 direction) {
    float up = max(direction.y, 0.0);
    float height = up * (1.0 + zenith.w) / (up + zenith.w);
    float facing = max(dot(direction, toSun.xyz), 0.0);
    float wide = facing * facing * facing;
    float tight = wide * wide;
    tight *= tight;
    tight *= tight;
    return mix(horizon.rgb, zenith.rgb, height) + sunGlow.rgb * (wide * (0.55 - 0.4 * height) + 0.45 * tight * tight);
}

vec3 Fogged(vec3 color, vec3 position) {
    float inverseRange = inversesqrt(dot(position, position) + 1e-8);
    float range = 1.0 / inverseRange;
    float clearness = clamp(1.0 - range * fog.x - fog.y, 0.0, 1.0) * (1.0 - range * fog.z);
    return mix(Atmosphere(position * inverseRange), color, clearness);
}
