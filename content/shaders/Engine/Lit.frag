// Flat-shaded lighting: one directional light plus ambient. The face normal comes from the screen-space
// derivatives of the world position, so every triangle is lit as one flat face whatever its normals.
uniform sampler2D u_MainTex;
uniform vec4 _Color;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
in vec3 v_World;
in vec4 v_Color;
in vec4 v_Uv0;
out vec4 o_Color;

void main() {
  vec3 normal = normalize(cross(dFdx(v_World), dFdy(v_World)));
  float diffuse = max(dot(normal, -normalize(u_LightDirection)), 0.0);
  vec4 base = texture(u_MainTex, v_Uv0.xy) * v_Color * _Color;
  o_Color = vec4(base.rgb * (u_Ambient + u_LightColor * diffuse), base.a);
}
