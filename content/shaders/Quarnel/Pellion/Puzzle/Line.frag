// A line drawn as a quad with u along it. "_DotsScale" is the number of dots along the line (0: solid);
// "_DotsOffset" shifts them by whole dot periods, so an offset moving from 0 to 2 runs the dots along.
// With u_PerVertex the three come with the vertices, in that order, instead of as uniforms.
uniform vec4 _Color;
uniform float _DotsScale;
uniform float _DotsOffset;
uniform float u_PerVertex;
in vec4 v_Uv0;
flat in vec4 v_Instance0;
flat in vec4 v_Instance1;
flat in vec4 v_Instance2;
out vec4 o_Color;

void main() {
  bool perVertex = u_PerVertex > 0.5;
  vec4 color = perVertex ? v_Instance0 : _Color;
  float dotsScale = perVertex ? v_Instance1.x : _DotsScale;
  float dotsOffset = perVertex ? v_Instance2.x : _DotsOffset;
  float shown = 1.0;
  if (dotsScale > 0.0) {
    float t = v_Uv0.x * dotsScale - dotsOffset;
    float edge = max(fwidth(t), 0.0001);
    float f = fract(t);
    shown = smoothstep(0.0, edge, f) * (1.0 - smoothstep(0.5 - edge, 0.5, f));
  }
  o_Color = vec4(color.rgb, color.a * shown);
}
