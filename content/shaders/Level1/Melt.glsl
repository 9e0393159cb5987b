// The opposite of a SpriteMask, with a soft edge: only a faint trace is drawn inside the mask's two corners.
uniform vec4 _MaskClip;

const vec2 kEdge = vec2(0.4, 0.3);
const float kTrace = 0.15;

vec4 Shade() {
    vec2 depth = min(world.xy - _MaskClip.xy, _MaskClip.zw - world.xy);
    vec2 inside = smoothstep(vec2(0.0), kEdge, depth);
    return texture(_MainTex, uv) * tint * mix(1.0, kTrace, inside.x * inside.y);
}
