// A picture in the UI (texture x vertex colour x "_Color") with a soft band of light across it.
// "_GlarePointAndDirection": xy a point of the band's middle line in the picture's uv; zw the band's
// normal, whose length is half the band's width. No normal, no band.
uniform sampler2D u_MainTex;
uniform vec4 _Color;
uniform vec4 _GlarePointAndDirection;
in vec4 v_Color;
in vec4 v_Uv0;
out vec4 o_Color;

void main() {
  vec4 color = texture(u_MainTex, v_Uv0.xy) * v_Color * _Color;
  vec2 normal = _GlarePointAndDirection.zw;
  float span = dot(normal, normal);
  if (span > 1e-6) {
    float across = dot(v_Uv0.xy - _GlarePointAndDirection.xy, normal) / span;
    float light = 1.0 - smoothstep(0.0, 1.0, abs(across));
    color.rgb = mix(color.rgb, vec3(1.0), 0.6 * light * light);
  }
  o_Color = color;
}
