// The picture's triangles. The third texture coordinate is the fill: -1 at every corner shows nothing,
// 1 or more everywhere shows the whole triangle, and in between the part that the fill front has
// passed shows, softened over "_GradientWidth". A realistic level ("_Realistic" 1) shows its texture
// alone; a flat one its triangles' colours on a white texture.
uniform sampler2D u_MainTex;
uniform float _GradientWidth;
uniform float _Realistic;
in vec4 v_Color;
in vec4 v_Uv0;
out vec4 o_Color;

void main() {
  float shown = smoothstep(0.0, max(_GradientWidth, 0.0001), v_Uv0.z);
  vec4 tint = mix(v_Color, vec4(1.0, 1.0, 1.0, v_Color.a), clamp(_Realistic, 0.0, 1.0));
  vec4 c = texture(u_MainTex, v_Uv0.xy) * tint;
  o_Color = vec4(c.rgb, c.a * shown);
}
