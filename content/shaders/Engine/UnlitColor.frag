// Vertex colour times "_Color"; with u_PerVertex the colour comes with the vertices instead.
uniform vec4 _Color;
uniform float u_PerVertex;
in vec4 v_Color;
flat in vec4 v_Instance0;
out vec4 o_Color;

void main() { o_Color = v_Color * (u_PerVertex > 0.5 ? v_Instance0 : _Color); }
