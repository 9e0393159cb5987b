// Shows a picture as far as a painter's canvas covers it.
uniform sampler2D _SourceTex;
uniform sampler2D _RenderTex;
uniform sampler2D _MaskTex;
uniform float _Alpha;
uniform float _Cutoff;

vec4 Shade() {
    float coverage = texture(_RenderTex, uv).a * texture(_MaskTex, uv).a;
    vec4 color = texture(_SourceTex, uv) * tint * (_Alpha * coverage);
    if (color.a < _Cutoff) discard;
    return color;
}
