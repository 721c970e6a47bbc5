// Lines: as the default stage, plus the per-vertex copies of the line's parameters, for materials that
// send "_Color", "_DotsScale" and "_DotsOffset" with the vertices so that all lines share one draw.
in vec3 a_Position;
in vec4 a_Uv0;
in vec4 a_Instance0;
in vec4 a_Instance1;
in vec4 a_Instance2;

uniform mat4 u_ViewProjection;

out vec4 v_Uv0;
flat out vec4 v_Instance0;
flat out vec4 v_Instance1;
flat out vec4 v_Instance2;

void main() {
  v_Uv0 = a_Uv0;
  v_Instance0 = a_Instance0;
  v_Instance1 = a_Instance1;
  v_Instance2 = a_Instance2;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
