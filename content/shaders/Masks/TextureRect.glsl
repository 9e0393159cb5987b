// For SpriteTextureRectMask: draws only inside both rectangles, and as opaque as the mask texture over the first.
uniform vec4 _ClipRect;  // an origin and a size when _IsTextureMask is 1, otherwise two corners
uniform vec4 _ClipRect2;
uniform float _IsTextureMask;
uniform sampler2D _MaskTex;

float Between(vec2 corner, vec2 opposite) {
    vec2 inside = step(min(corner, opposite), world.xy) * step(world.xy, max(corner, opposite));
    return inside.x * inside.y;
}

vec4 Shade() {
    vec2 origin = _ClipRect.xy;
    vec2 size = _ClipRect.zw - origin * (1.0 - _IsTextureMask);
    float mask = texture(_MaskTex, (world.xy - origin) / size).a;
    return texture(_MainTex, uv) * tint * mask * Between(origin, origin + size) * Between(_ClipRect2.xy, _ClipRect2.zw);
}
