// As the default stage, plus the per-vertex copy of "_Color" for materials that send it with the
// vertices, so that texts that differ only in colour share one draw.
in vec3 a_Position;
in vec4 a_Color;
in vec4 a_Uv0;
in vec4 a_Instance0;

uniform mat4 u_ViewProjection;

out vec4 v_Color;
out vec4 v_Uv0;
flat out vec4 v_Instance0;

void main() {
  v_Color = a_Color;
  v_Uv0 = a_Uv0;
  v_Instance0 = a_Instance0;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
