// The vertex stage of every shader that has none of its own. Positions arrive in world space.
in vec3 a_Position;
in vec3 a_Normal;
in vec4 a_Color;
in vec4 a_Uv0;
in vec2 a_Uv1;

uniform mat4 u_ViewProjection;

out vec3 v_World;
out vec3 v_Normal;
out vec4 v_Color;
out vec4 v_Uv0;
out vec2 v_Uv1;

void main() {
  v_World = a_Position;
  v_Normal = a_Normal;
  v_Color = a_Color;
  v_Uv0 = a_Uv0;
  v_Uv1 = a_Uv1;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
