// The soft pixel around one segment of a painted line. `uv` is in pixels from its start: along it, and across it.
uniform float _Length;
uniform float _Radius;
uniform float _Joined;  // 1 where it carries on from an earlier segment

float Coverage(vec2 fromMiddle) {
    return clamp(_Radius + 1.0 - length(fromMiddle), 0.0, 1.0);
}

vec4 Shade() {
    float wanted = Coverage(vec2(uv.x - clamp(uv.x, 0.0, _Length), uv.y));
    // Only what the last segment's end left open is added, or a slow finger would pile the rim up until it was hard.
    float laid = _Joined * Coverage(uv);
    if (wanted <= laid) discard;
    return tint * ((wanted - laid) / (1.0 - laid));
}
