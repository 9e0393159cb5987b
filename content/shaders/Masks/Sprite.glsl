// For SpriteMask: draws only between two corners, given in the world and in any order.
uniform vec4 _MaskClip;

vec4 Shade() {
    vec2 inside = step(min(_MaskClip.xy, _MaskClip.zw), world.xy) * step(world.xy, max(_MaskClip.xy, _MaskClip.zw));
    return texture(_MainTex, uv) * tint * inside.x * inside.y;
}
