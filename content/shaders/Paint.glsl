// A painter's pen, and a canvas that is shown as it was painted.
uniform float _Alpha;
uniform float _Cutoff;
uniform sampler2D _MaskTex;

// Rounding must not push an opaque pen under a cutoff of 1.
const float kSlack = 0.5 / 255.0;

vec4 Shade() {
    vec4 color = texture(_MainTex, uv) * tint * (_Alpha * texture(_MaskTex, uv).a);
    if (color.a < _Cutoff - kSlack) discard;
    return color;
}
