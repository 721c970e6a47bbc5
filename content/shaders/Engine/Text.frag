// Glyphs: the red channel of the atlas is coverage; the vertex colour gives the ink.
uniform sampler2D u_MainTex;
in vec4 v_Color;
in vec4 v_Uv0;
out vec4 o_Color;

void main() { o_Color = vec4(v_Color.rgb, v_Color.a * texture(u_MainTex, v_Uv0.xy).r); }
