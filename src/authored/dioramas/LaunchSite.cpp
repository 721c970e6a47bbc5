// The launch site: a desert plateau with a rocket on its pad beside the gantry, a control house with a
// dish and an observatory; the satellite, the telescope, the globe, the moon, the star and the sun return
// to its sky.
#include "authored/dioramas/Dioramas.h"
#include "authored/dioramas/Parts.h"

namespace Quarnel::Pellion::Authored::Dioramas {
namespace {

Shapes Satellite() {
  Shapes s;
  const glm::vec4 gold = Hex(0xE0B44A);
  const glm::vec4 panel = Hex(0x3A62B8);
  const glm::vec4 frame = Hex(0xC9CED6);
  s.Box({0, 0.3F, 0}, {0.34F, 0.4F, 0.34F}, gold);
  s.Box({0, 0.3F, 0}, {0.36F, 0.06F, 0.36F}, frame);
  for (const float side : {-1.0F, 1.0F}) {
    // The strut spans 0.17 to 0.43 from the middle, exactly from the body's side to the panel's
    // inner edge.
    s.Box({side * 0.3F, 0.3F, 0}, {0.26F, 0.03F, 0.03F}, frame);
    s.Box({side * 0.68F, 0.3F, 0}, {0.5F, 0.02F, 0.3F}, panel);
    // Raised by 0.005, so the strips show above the panel instead of sharing its surface.
    for (const float x : {0.56F, 0.8F}) s.Box({side * x, 0.305F, 0}, {0.02F, 0.02F, 0.31F}, frame);
  }
  s.Cone({0, 0.5F, 0}, 0.16F, 0.12F, 8, frame);
  s.Cylinder({0, 0.62F, 0}, 0.015F, 0.14F, 4, frame);
  s.Ball({0, 0.78F, 0}, 0.03F, Hex(0xFF7526), 0);
  return s;
}

Shapes Telescope() {
  Shapes s;
  const glm::vec4 legs = Hex(0x4B4F57);
  for (int i = 0; i < 3; ++i) {
    // The tilt leans each leg's top inwards before it is moved out and turned about the axis. A
    // leg's top comes to about 0.01 from the axis at height 0.58, inside the ball that joins the
    // three.
    auto leg = s.Push(RotateY(120.0F * static_cast<float>(i)) * Translate({0.2F, 0, 0}) * RotateZ(18));
    s.Box({0, 0.3F, 0}, {0.04F, 0.62F, 0.04F}, legs);
  }
  s.Ball({0, 0.62F, 0}, 0.06F, legs, 0);
  // This frame lasts to the end of the function, so anything added below tilts with the tube;
  // upright parts belong above this line.
  auto tube = s.Push(Translate({0, 0.68F, 0}) * RotateZ(-50));
  s.Cylinder({0, -0.35F, 0}, 0.1F, 0.8F, 10, Hex(0x3D6FB6));
  s.Cylinder({0, 0.45F, 0}, 0.12F, 0.1F, 10, Hex(0xE7EAF0));
  s.Cylinder({0, -0.45F, 0}, 0.05F, 0.12F, 8, Hex(0xE7EAF0));
  return s;
}

Shapes Globe() {
  Shapes s;
  const glm::vec4 brass = Hex(0xC99A3E);
  s.Cylinder({0, 0, 0}, 0.22F, 0.06F, 10, brass, 0.16F);
  s.Cylinder({0, 0.06F, 0}, 0.04F, 0.3F, 6, brass);
  const glm::vec3 centre(0, 0.66F, 0);
  s.Ball(centre, 0.32F, Hex(0x2F86C9), 1);
  // Land on the sea: Europe and Africa towards the front.
  for (const auto& [at, size] :
       {std::pair{glm::vec3(0.08F, 0.15F, 0.26F), 0.12F}, std::pair{glm::vec3(0.1F, -0.06F, 0.28F), 0.13F},
        std::pair{glm::vec3(-0.05F, 0.2F, 0.25F), 0.08F}, std::pair{glm::vec3(0.2F, -0.16F, 0.2F), 0.08F},
        std::pair{glm::vec3(-0.22F, 0.1F, -0.18F), 0.12F}}) {
    // The offsets are 0.30 to 0.33 long, close to the sea's radius of 0.32, so each patch
    // straddles the surface. Halving the depth along z keeps it from bulging.
    s.Ball(centre + at, glm::vec3(size, size, size * 0.5F), Hex(0x5FB04E), 0);
  }
  {
    auto ring = s.Push(Translate(centre) * RotateZ(23));
    // Twelve straight pieces at radius 0.37 need a length of 2 * 0.37 * tan(15 degrees), about
    // 0.198, to close the ring, and 0.2 just covers that. A larger radius needs longer pieces or
    // more of them.
    for (int i = 0; i < 12; ++i) {
      auto piece = s.Push(RotateZ(30.0F * static_cast<float>(i)) * Translate({0.37F, 0, 0}));
      s.Box({0, 0, 0}, {0.025F, 0.2F, 0.03F}, brass);
    }
  }
  return s;
}

// Centred on its origin, as the star and the sun are, unlike the pieces that stand on the ground,
// so half of it hangs below the element's position. The face looks towards +z.
Shapes Moon() {
  Shapes s;
  const glm::vec4 face = Hex(0xF4D66B);
  const glm::vec4 crater = Hex(0xD9B64C);
  s.Ball({0, 0, 0}, 0.42F, face, 1);
  // The craters' centres lie about 0.41 from the middle, just under the surface at 0.42, so only a
  // low bump shows.
  s.Ball({-0.18F, 0.2F, 0.31F}, 0.09F, crater, 0);
  s.Ball({0.22F, -0.18F, 0.3F}, 0.07F, crater, 0);
  s.Ball({-0.26F, -0.2F, 0.25F}, 0.06F, crater, 0);
  // Its face: closed, smiling eyes and a mouth.
  for (const float x : {-0.11F, 0.13F}) s.Box({x, 0.08F, 0.41F}, {0.1F, 0.025F, 0.02F}, Hex(0x8C6A24));
  s.Box({0.02F, -0.12F, 0.4F}, {0.16F, 0.03F, 0.02F}, Hex(0x8C6A24));
  return s;
}

Shapes GlowingStar() {
  Shapes s;
  s.Star({0, 0, 0}, 0.42F, 0.18F, 5, 0.12F, Hex(0xFFCE3A));
  // The glints sit at least 0.5 from the middle, beyond the star's own reach of 0.42.
  for (const auto& glint : {glm::vec3(0.45F, 0.35F, 0), glm::vec3(-0.42F, 0.4F, 0), glm::vec3(0.05F, -0.5F, 0)}) {
    s.Star(glint, 0.08F, 0.03F, 4, 0.02F, Hex(0xFFF1A8));
  }
  return s;
}

Shapes Sun() {
  Shapes s;
  s.Ball({0, 0, 0}, 0.4F, Hex(0xFFB321), 1);
  for (int i = 0; i < 10; ++i) {
    // Turning after the move carries each ray round the centre, pointing outwards. The rays start
    // at 0.46, leaving a gap of 0.06 round the ball, and end at 0.66.
    auto ray = s.Push(RotateZ(36.0F * static_cast<float>(i)) * Translate({0, 0.46F, 0}));
    s.Cone({0, 0, 0}, 0.09F, 0.2F, 4, Hex(0xFF8A1E));
  }
  for (const float x : {-0.13F, 0.13F}) s.Ball({x, 0.08F, 0.36F}, 0.045F, Hex(0x7A4A12), 0);
  s.Box({0, -0.12F, 0.38F}, {0.18F, 0.035F, 0.03F}, Hex(0x7A4A12));
  return s;
}

void Rocket(Shapes& s) {
  const glm::vec4 white = Hex(0xF2F1EE);
  const glm::vec4 red = Hex(0xD7463A);
  s.Cylinder({0, 0.3F, 0}, 0.24F, 1.5F, 10, white);
  // Wider than the body by 0.005, so the stripe covers it instead of flickering against it.
  s.Cylinder({0, 1.1F, 0}, 0.245F, 0.14F, 10, red);
  s.Cone({0, 1.8F, 0}, 0.24F, 0.5F, 10, red);
  // Ends at 0.30, where the body begins.
  s.Cylinder({0, 0.12F, 0}, 0.16F, 0.18F, 8, Hex(0x50545C), 0.22F);
  for (int i = 0; i < 4; ++i) {
    // The extra 45 degrees puts the fins on the diagonals, clear of the window at +z and of the
    // gantry at -x.
    auto fin = s.Push(RotateY(90.0F * static_cast<float>(i) + 45));
    s.Roof({0.3F, 0.3F, 0}, {0.03F, 0.4F, 0.24F}, red);
  }
  s.Ball({0, 1.45F, 0.23F}, 0.07F, Hex(0x8FD3FF), 0);
}

void Gantry(Shapes& s) {
  const glm::vec4 steel = Hex(0xD96B2B);
  for (const float x : {-0.18F, 0.18F}) {
    for (const float z : {-0.18F, 0.18F}) s.Box({x, 1.1F, z}, {0.05F, 2.2F, 0.05F}, steel);
  }
  for (int i = 0; i < 6; ++i) s.Box({0, 0.35F * static_cast<float>(i) + 0.2F, 0}, {0.42F, 0.04F, 0.42F}, steel);
  // The arm spans x from 0.17 to 0.67, starting at the frame's edge. With the tower 0.7 to the
  // rocket's side, its end lies inside the hull, so the two stay joined; moving either one means
  // changing this length.
  s.Box({0.42F, 1.6F, 0}, {0.5F, 0.05F, 0.08F}, steel);
}

void ControlHouse(Shapes& s) {
  s.Box({0, 0.3F, 0}, {0.9F, 0.6F, 0.7F}, Hex(0xE8E4DC));
  s.Box({0, 0.62F, 0}, {0.96F, 0.05F, 0.76F}, Hex(0x8E959E));
  s.Box({0, 0.38F, 0.36F}, {0.6F, 0.16F, 0.02F}, Hex(0x6FB8E8));
  s.Cylinder({0.25F, 0.65F, -0.1F}, 0.03F, 0.3F, 4, Hex(0x9AA0A8));
  // The dish is a cylinder flaring from 0.02 to 0.3, its rim at this frame's origin, so it tilts
  // about the rim's centre and opens towards -z.
  auto dish = s.Push(Translate({0.25F, 1.0F, -0.1F}) * RotateX(-35));
  s.Cylinder({0, -0.12F, 0}, 0.02F, 0.12F, 8, Hex(0xF1F1F1), 0.3F);
}

void Observatory(Shapes& s) {
  s.Cylinder({0, 0, 0}, 0.5F, 0.5F, 12, Hex(0xEDE7DD));
  // Centred on the drum's top with the same radius, so the upper half forms the dome. The lower
  // half, 0.48 deep, stays hidden in the drum's 0.5.
  s.Ball({0, 0.5F, 0}, glm::vec3(0.5F, 0.48F, 0.5F), Hex(0xC7CDD6), 1);
  s.Box({0.0F, 0.78F, 0.3F}, {0.16F, 0.4F, 0.3F}, Hex(0x2B3140));
}

}  // namespace

DioramaModel LaunchSiteModel() {
  DioramaModel m;
  m.sceneID = "sky";
  Island(m.ground, 3.6F, 0.8F, Hex(0xD9A66A), Hex(0x9C6A43), 15);
  m.ground.Cylinder({-1.2F, 0, -1.1F}, 0.95F, 0.06F, 12, Hex(0x9EA4AC));  // the pad
  m.ground.Box({0.2F, 0.01F, 0.2F}, {2.6F, 0.02F, 0.3F}, Hex(0xB9875A));  // a track
  for (const auto& hill : {glm::vec3(2.6F, 0, -1.6F), glm::vec3(-2.7F, 0, 1.4F)}) {
    // Centred at ground level, so only the upper half shows as a mound.
    m.ground.Ball(hill, glm::vec3(0.7F, 0.35F, 0.6F), Hex(0xC48E57), 0);
  }

  {
    auto at = m.decor.Push(Translate({-1.2F, 0.06F, -1.1F}));
    Rocket(m.decor);
    // Pushed while the pad's frame is still in force, so the offsets add up and the tower stands
    // at x = -1.9, still on the pad. The rocket has to be added before this line, or it would
    // shift as well.
    auto tower = m.decor.Push(Translate({-0.7F, 0, 0}));
    Gantry(m.decor);
  }
  {
    auto at = m.decor.Push(Translate({1.7F, 0, -0.2F}) * RotateY(-30));
    ControlHouse(m.decor);
  }
  {
    auto at = m.decor.Push(Translate({0.6F, 0, -2.4F}));
    Observatory(m.decor);
  }
  Rock(m.decor, {2.4F, 0, 1.7F}, 0.25F, Hex(0xA8764B));
  Rock(m.decor, {-2.3F, 0, -0.2F}, 0.2F, Hex(0xA8764B));
  for (const auto& cactus : {glm::vec3(-0.6F, 0, 2.6F), glm::vec3(2.9F, 0, 0.6F)}) {
    m.decor.Cylinder(cactus, 0.08F, 0.5F, 6, Hex(0x4E9A55));
    // Set 0.12 out with a radius of 0.05, the arm overlaps the trunk's 0.08 and needs no joint.
    m.decor.Cylinder(cactus + glm::vec3(0.12F, 0.2F, 0), 0.05F, 0.22F, 6, Hex(0x4E9A55));
  }

  // Satellite, moon, star and sun get their height in the sky from the position alone. The sun's
  // marker reaches highest, to 3.6 + 0.9 + 0.35 = 4.85.
  m.elements = {
      {.shapes = Satellite(), .position = {1.3F, 2.5F, 0.6F}, .yaw = 25, .markerHeight = 1.0F, .ringRadius = 0.55F},
      {.shapes = Telescope(), .position = {0.2F, 0, 1.6F}, .yaw = 200, .markerHeight = 1.45F, .ringRadius = 0.45F},
      {.shapes = Globe(), .position = {-1.7F, 0, 1.0F}, .yaw = -20, .markerHeight = 1.4F, .ringRadius = 0.4F},
      {.shapes = Moon(), .position = {-1.6F, 2.9F, 0.2F}, .yaw = 15, .markerHeight = 0.75F, .ringRadius = 0.55F},
      {.shapes = GlowingStar(), .position = {0.0F, 3.3F, -0.8F}, .yaw = 0, .markerHeight = 0.75F, .ringRadius = 0.5F},
      {.shapes = Sun(), .position = {1.9F, 3.6F, -1.3F}, .yaw = -15, .markerHeight = 0.9F, .ringRadius = 0.7F},
  };
  // Raised to suit the pieces in the sky. FrameWorld looks for its viewing height within 4 of this
  // one, here from -2.5 to 5.5, so the target must stay near the middle of the scene.
  m.target = {0, 1.5F, 0};
  m.cameraHeight = 6.5F;
  m.cameraDistance = 16.5F;
  m.ambient = {0.5F, 0.47F, 0.6F};
  m.confetti = Hex(0xFFB35C);
  return m;
}

}  // namespace Quarnel::Pellion::Authored::Dioramas
