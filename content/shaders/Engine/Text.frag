// Glyphs: the red channel of the atlas is coverage; the vertex colour times "_Color" gives the ink
// (with u_PerVertex, "_Color" comes with the vertices).
uniform sampler2D u_MainTex;
uniform vec4 _Color;
uniform float u_PerVertex;
in vec4 v_Color;
in vec4 v_Uv0;
flat in vec4 v_Instance0;
out vec4 o_Color;

void main() {
  vec4 ink = v_Color * (u_PerVertex > 0.5 ? v_Instance0 : _Color);
  o_Color = vec4(ink.rgb, ink.a * texture(u_MainTex, v_Uv0.xy).r);
}
