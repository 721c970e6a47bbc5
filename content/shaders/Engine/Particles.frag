// Particles: a soft round spot over each quad (uv 0 to 1), times texture and vertex colour.
uniform sampler2D u_MainTex;
in vec4 v_Color;
in vec4 v_Uv0;
out vec4 o_Color;

void main() {
  float r = length(v_Uv0.xy * 2.0 - 1.0);
  float spot = 1.0 - smoothstep(0.6, 1.0, r);
  vec4 c = texture(u_MainTex, v_Uv0.xy) * v_Color;
  o_Color = vec4(c.rgb, c.a * spot);
}
