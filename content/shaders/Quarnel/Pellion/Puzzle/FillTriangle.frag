// The picture's triangles. The third texture coordinate is the fill: -1 at every corner shows nothing,
// 1 or more everywhere shows the whole triangle, and in between the part that the fill front has
// passed shows, softened over "_GradientWidth".
uniform sampler2D u_MainTex;
uniform float _GradientWidth;
in vec4 v_Color;
in vec4 v_Uv0;
out vec4 o_Color;

void main() {
  float shown = smoothstep(0.0, max(_GradientWidth, 0.0001), v_Uv0.z);
  vec4 c = texture(u_MainTex, v_Uv0.xy) * v_Color;
  o_Color = vec4(c.rgb, c.a * shown);
}
