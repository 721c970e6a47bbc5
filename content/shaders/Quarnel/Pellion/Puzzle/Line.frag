// A line drawn as a quad with u along it. "_DotsScale" is the number of dots along the line (0: solid);
// "_DotsOffset" shifts them by whole dot periods, so an offset moving from 0 to 2 runs the dots along.
uniform vec4 _Color;
uniform float _DotsScale;
uniform float _DotsOffset;
in vec4 v_Uv0;
out vec4 o_Color;

void main() {
  float shown = 1.0;
  if (_DotsScale > 0.0) {
    float t = v_Uv0.x * _DotsScale - _DotsOffset;
    float edge = max(fwidth(t), 0.0001);
    float f = fract(t);
    shown = smoothstep(0.0, edge, f) * (1.0 - smoothstep(0.5 - edge, 0.5, f));
  }
  o_Color = vec4(_Color.rgb, _Color.a * shown);
}
