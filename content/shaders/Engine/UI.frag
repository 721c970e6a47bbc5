// UI graphics: main texture times vertex colour times "_Color".
uniform sampler2D u_MainTex;
uniform vec4 _Color;
in vec4 v_Color;
in vec4 v_Uv0;
out vec4 o_Color;

void main() { o_Color = texture(u_MainTex, v_Uv0.xy) * v_Color * _Color; }
