// For UIMask: draws only inside a rectangle, given in the world as an origin and a size.
uniform vec4 _UIClipRect;

vec4 Shade() {
    vec2 corner = _UIClipRect.xy;
    vec2 opposite = corner + _UIClipRect.zw;
    vec2 inside = step(min(corner, opposite), world.xy) * step(world.xy, max(corner, opposite));
    return texture(_MainTex, uv) * tint * inside.x * inside.y;
}
