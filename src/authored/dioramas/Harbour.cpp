// The island harbour: a sandy island in a blue lagoon with a lighthouse, a pier, a boat and palms; the
// whale, the blowfish, the spiral shell, the seal, the squid and the lobster return to it.
#include "authored/dioramas/Dioramas.h"
#include "authored/dioramas/Parts.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace Quarnel::Pellion::Authored::Dioramas {
namespace {

// Modelled about its own origin with the head towards +x, as the blowfish, the seal and the
// lobster are, so an element's yaw turns the head away from +x. The body's centre at 0.32 less its
// half height of 0.36 puts the underside at -0.04, just under the water when the whale is placed
// at height 0.
Shapes Whale() {
  Shapes s;
  const glm::vec4 blue = Hex(0x3F86C8);
  const glm::vec4 belly = Hex(0xCFE6F5);
  s.Ball({0, 0.32F, 0}, {0.7F, 0.36F, 0.4F}, blue, 1);
  s.Ball({0.12F, 0.18F, 0}, {0.55F, 0.18F, 0.3F}, belly, 1);
  {
    // The named guard keeps this frame until the closing brace, so stalk and flukes tilt together
    // and the fins below do not.
    auto tail = s.Push(Translate({-0.7F, 0.4F, 0}) * RotateZ(35));
    s.Box({0, 0, 0}, {0.32F, 0.1F, 0.12F}, blue);
    s.Box({-0.14F, 0.05F, 0}, {0.14F, 0.05F, 0.5F}, blue);
  }
  for (const float z : {-0.38F, 0.38F}) s.Box({0.15F, 0.15F, z}, {0.26F, 0.05F, 0.14F}, blue);
  // At this x and y the body's surface lies about 0.25 from the middle, and the eye spans 0.255 to
  // 0.285, so it sits right on the skin. Reshaping the body means moving the eyes.
  s.Box({0.48F, 0.45F, 0.27F}, {0.05F, 0.05F, 0.03F}, Hex(0x1D2B3A));
  s.Box({0.48F, 0.45F, -0.27F}, {0.05F, 0.05F, 0.03F}, Hex(0x1D2B3A));
  // The spout.
  s.Cylinder({0.3F, 0.66F, 0}, 0.03F, 0.28F, 5, Hex(0xBFE3FA), 0.05F);
  // Each drop reaches down to 0.90, below the spout's top at 0.94, so they join; offset by their
  // own radius, the two meet in the middle.
  for (const float z : {-0.08F, 0.08F}) s.Ball({0.3F, 0.98F, z}, 0.08F, Hex(0xDFF2FF), 0);
  return s;
}

Shapes Blowfish() {
  Shapes s;
  const glm::vec4 yellow = Hex(0xF2C43C);
  const glm::vec4 spikes = Hex(0xC98F22);
  s.Ball({0, 0.42F, 0}, 0.3F, yellow, 1);
  s.Ball({0.02F, 0.32F, 0}, {0.24F, 0.17F, 0.24F}, Hex(0xFAF0C8), 0);
  // None points straight along +x, where the mouth goes, and none points down. The lengths are
  // only roughly 1, so the loop normalises them.
  const glm::vec3 dirs[] = {{0, 1, 0},        {0.7F, 0.7F, 0},  {-0.7F, 0.7F, 0},     {0, 0.7F, 0.7F},
                            {0, 0.7F, -0.7F}, {0, 0, 1},        {0, 0, -1},           {-1, 0, 0},
                            {0.6F, 0, 0.8F},  {0.6F, 0, -0.8F}, {-0.6F, 0.3F, 0.75F}, {-0.6F, 0.3F, -0.75F}};
  for (const auto& d : dirs) {
    const glm::vec3 n = d / std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A cone stands along +y. The pitch tips it towards +z, then the yaw swings it round to its
    // heading: {0.7, 0.7, 0} gives pitch 45 and yaw 90. The acos needs the unit vector, as a y
    // above 1 would give NaN.
    const float pitch = glm::degrees(std::acos(n.y));
    const float yaw = glm::degrees(std::atan2(n.x, n.z));
    // Starting at 0.27 sinks the base 0.03 into the body of radius 0.3, which leaves no gap under
    // the flat foot; the tip ends 0.40 from the centre.
    auto spike = s.Push(Translate(glm::vec3(0, 0.42F, 0) + n * 0.27F) * RotateY(yaw) * RotateX(pitch));
    s.Cone({0, 0, 0}, 0.04F, 0.13F, 3, spikes);
  }
  {
    // A quarter turn about z sends the cone's +y to -x, so the tail points backwards.
    auto tail = s.Push(Translate({-0.3F, 0.42F, 0}) * RotateZ(90));
    s.Cone({0, 0, 0}, 0.11F, 0.14F, 4, spikes);
  }
  s.Box({0.22F, 0.5F, 0.17F}, {0.06F, 0.07F, 0.04F}, Hex(0x2A2320));
  s.Box({0.22F, 0.5F, -0.17F}, {0.06F, 0.07F, 0.04F}, Hex(0x2A2320));
  s.Box({0.3F, 0.38F, 0}, {0.04F, 0.06F, 0.1F}, Hex(0xE07B39));
  return s;
}

Shapes SpiralShell() {
  Shapes s;
  const glm::vec4 cream = Hex(0xF3D9B8);
  const glm::vec4 band = Hex(0xD98F6B);
  {
    auto lean = s.Push(RotateZ(-60));
    // Whorls rise by 0.13 but are 0.14 tall, so each overlaps the next by 0.01. Radii run from
    // 0.26 down to 0.08, and the last whorl ends at 0.66, just over the foot of the tip at 0.65.
    for (int i = 0; i < 5; ++i) {
      const float r = 0.26F - 0.045F * static_cast<float>(i);
      s.Cylinder({0, 0.13F * static_cast<float>(i), 0}, r, 0.14F, 9, i % 2 == 0 ? cream : band, r * 0.8F);
    }
    s.Cone({0, 0.65F, 0}, 0.06F, 0.14F, 9, band);
  }
  // Added after the lean has ended, so it stays level at the shell's wide end.
  s.Ball({0.05F, 0.12F, 0}, {0.22F, 0.14F, 0.2F}, Hex(0xF6C6B4), 0);
  return s;
}

Shapes Seal() {
  Shapes s;
  const glm::vec4 grey = Hex(0x8E9BA6);
  const glm::vec4 light = Hex(0xB9C4CC);
  Rock(s, {0, 0, 0}, 0.55F, Hex(0x7E7A74));
  {
    // The rock's top is at about 0.51, while the lifted body reaches down to 0.34, so the seal
    // rests in the rock and not on a single point of it.
    auto up = s.Push(Translate({0, 0.36F, 0}));
    s.Ball({0, 0.18F, 0}, {0.42F, 0.2F, 0.22F}, grey, 1);
    s.Ball({0.3F, 0.42F, 0}, {0.17F, 0.2F, 0.16F}, grey, 1);
    s.Ball({0.34F, 0.36F, 0}, {0.12F, 0.1F, 0.12F}, light, 0);
    s.Box({0.44F, 0.44F, 0.07F}, {0.04F, 0.04F, 0.03F}, Hex(0x1E2328));
    s.Box({0.44F, 0.44F, -0.07F}, {0.04F, 0.04F, 0.03F}, Hex(0x1E2328));
    s.Box({0.48F, 0.37F, 0}, {0.04F, 0.03F, 0.05F}, Hex(0x1E2328));
    for (const float z : {-0.24F, 0.24F}) s.Box({0.1F, 0.06F, z}, {0.2F, 0.04F, 0.1F}, grey);
    {
      auto tail = s.Push(Translate({-0.44F, 0.12F, 0}));
      s.Box({0, 0, 0}, {0.12F, 0.04F, 0.3F}, grey);
    }
  }
  return s;
}

Shapes Squid() {
  Shapes s;
  const glm::vec4 pink = Hex(0xE5708A);
  const glm::vec4 spots = Hex(0xC44D6A);
  for (int i = 0; i < 8; ++i) {
    const float angle = 45.0F * static_cast<float>(i);
    // Read from the right: tilt the arm outwards, move it off the axis, then turn it about the
    // axis. With the turn applied before the move, all eight arms would stand in one place.
    auto arm = s.Push(RotateY(angle) * Translate({0.12F, 0, 0}) * RotateZ(-20));
    s.Cylinder({0, 0, 0}, 0.035F, 0.34F, 4, pink, 0.015F);
  }
  s.Cylinder({0, 0.3F, 0}, 0.19F, 0.16F, 8, pink, 0.2F);
  // Starts at 0.46, where the part below ends, and with the same radius of 0.2, so the outline has
  // no step.
  s.Cylinder({0, 0.46F, 0}, 0.2F, 0.44F, 8, pink, 0.02F);
  {
    auto fin = s.Push(Translate({0, 0.78F, 0}));
    s.Box({0, 0, 0}, {0.46F, 0.12F, 0.04F}, spots);
  }
  for (const float z : {-0.15F, 0.15F}) {
    s.Ball({0.13F, 0.38F, z}, 0.06F, Hex(0xFFFFFF), 0);
    // Pushed out by about 0.031 with a radius of 0.035, the pupil stands some 0.006 proud of the
    // white; without that offset it would be hidden inside.
    s.Ball({0.16F, 0.38F, z * 1.05F}, 0.035F, Hex(0x222222), 0);
  }
  s.Ball({0, 0.56F, 0.16F}, 0.03F, spots, 0);
  s.Ball({0.1F, 0.62F, -0.13F}, 0.03F, spots, 0);
  return s;
}

Shapes Lobster() {
  Shapes s;
  const glm::vec4 red = Hex(0xD8402F);
  const glm::vec4 dark = Hex(0xA82E22);
  // The segments are as long as their spacing, so they meet end to end while shrinking towards the
  // tail, from 0.24 wide to 0.15.
  for (int i = 0; i < 4; ++i) {
    const float x = -0.14F * static_cast<float>(i);
    s.Box({x, 0.16F, 0}, {0.14F, 0.14F - 0.015F * static_cast<float>(i), 0.24F - 0.03F * static_cast<float>(i)},
          i % 2 == 0 ? red : dark);
  }
  s.Box({-0.6F, 0.12F, 0}, {0.08F, 0.05F, 0.3F}, dark);  // tail fan
  s.Ball({0.22F, 0.2F, 0}, {0.2F, 0.13F, 0.15F}, red, 1);
  for (const float side : {-1.0F, 1.0F}) {
    s.Box({0.36F, 0.18F, side * 0.16F}, {0.2F, 0.05F, 0.05F}, dark);
    s.Ball({0.56F, 0.2F, side * 0.24F}, {0.16F, 0.08F, 0.1F}, red, 0);
    s.Box({0.7F, 0.22F, side * 0.2F}, {0.12F, 0.04F, 0.04F}, dark);
    for (const float x : {0.05F, -0.08F, -0.2F}) s.Box({x, 0.05F, side * 0.18F}, {0.03F, 0.1F, 0.14F}, dark);
    // Pushed last in the loop body, so the frame covers only the feeler and ends with each pass.
    // Multiplying the turn by side mirrors it, and both feelers splay outwards.
    auto feeler = s.Push(Translate({0.4F, 0.3F, side * 0.05F}) * RotateY(side * -20) * RotateZ(-60));
    s.Cylinder({0, 0, 0}, 0.012F, 0.5F, 3, dark, 0.004F);
  }
  s.Box({0.38F, 0.3F, 0.07F}, {0.04F, 0.04F, 0.04F}, Hex(0x1D1D1D));
  s.Box({0.38F, 0.3F, -0.07F}, {0.04F, 0.04F, 0.04F}, Hex(0x1D1D1D));
  return s;
}

// The lean is in degrees about z: a positive one tips the top towards -x, a negative one towards
// +x. The tree's frame lasts to the end of the function, so leaves and nut follow the leaning
// trunk.
void Palm(Shapes& s, glm::vec3 at, float height, float lean) {
  const glm::vec4 bark = Hex(0x9B7548);
  const glm::vec4 leaves = Hex(0x3F9D55);
  auto tree = s.Push(Translate(at) * RotateZ(lean));
  for (int i = 0; i < 5; ++i) {
    s.Cylinder({0, 0.2F * height * static_cast<float>(i), 0}, 0.07F - 0.005F * static_cast<float>(i), 0.2F * height, 6,
               i % 2 == 0 ? bark : bark * 0.9F);
  }
  for (int i = 0; i < 6; ++i) {
    auto leaf = s.Push(Translate({0, height, 0}) * RotateY(60.0F * static_cast<float>(i)) * RotateZ(-25));
    // Half the length as the centre's x puts the inner end on the trunk's axis. Leaf size does not
    // scale with the height.
    s.Box({0.32F, 0, 0}, {0.64F, 0.03F, 0.2F}, leaves);
  }
  s.Ball({0.05F, height - 0.05F, 0.05F}, 0.07F, Hex(0x6B4A2B), 0);
}

void Lighthouse(Shapes& s) {
  const glm::vec4 white = Hex(0xF3F1EC);
  const glm::vec4 red = Hex(0xD1443A);
  Rock(s, {0, -0.1F, 0}, 0.55F, Hex(0x8A857E));
  // Each ring's top radius equals the next one's base, 0.31 for the first pair, so the wall tapers
  // without steps. The tower's foot at 0.2 is sunk in the rock.
  for (int i = 0; i < 4; ++i) {
    const float y = 0.2F + 0.42F * static_cast<float>(i);
    s.Cylinder({0, y, 0}, 0.34F - 0.03F * static_cast<float>(i), 0.42F, 10, i % 2 == 0 ? white : red,
               0.31F - 0.03F * static_cast<float>(i));
  }
  // The rings end at 0.2 + 4 * 0.42 = 1.88, and gallery, lamp and roof stack from there by fixed
  // heights. Changing the rings means moving all three.
  s.Cylinder({0, 1.88F, 0}, 0.3F, 0.05F, 10, Hex(0x3C4650));
  s.Cylinder({0, 1.93F, 0}, 0.18F, 0.26F, 8, Hex(0xFFE27A));
  s.Cone({0, 2.19F, 0}, 0.26F, 0.26F, 10, red);
}

void Boat(Shapes& s) {
  s.Box({0, 0.1F, 0}, {0.9F, 0.16F, 0.34F}, Hex(0xE6E1D6));
  s.Box({0, 0.2F, 0}, {0.94F, 0.05F, 0.38F}, Hex(0x2F6FA3));
  {
    auto bow = s.Push(Translate({0.45F, 0.02F, 0}));
    s.Roof({0, 0, 0}, {0.02F, 0.24F, 0.34F}, Hex(0xE6E1D6));
  }
  s.Box({-0.05F, 0.65F, 0}, {0.04F, 0.9F, 0.04F}, Hex(0x8B6A45));
  // The two triangles list their corners in opposite order, so one faces +z and the other -z, and
  // the sail has a front on both sides.
  s.Triangle({-0.02F, 0.35F, 0.02F}, {0.4F, 0.35F, 0.02F}, {-0.02F, 1.05F, 0.02F}, Hex(0xFBF6EA));
  s.Triangle({-0.02F, 0.35F, -0.02F}, {-0.02F, 1.05F, -0.02F}, {0.4F, 0.35F, -0.02F}, Hex(0xFBF6EA));
}

}  // namespace

DioramaModel HarbourModel() {
  DioramaModel m;
  m.sceneID = "ocean";
  Island(m.ground, 3.7F, 0.5F, Hex(0x4BA3D6), Hex(0x2F78AE), 18);  // the lagoon
  {
    // The water's surface is at 0. Raised by 0.12 and 0.22 thick, the island reaches down to
    // -0.10, so its shore dips into the lagoon; the grass then tops out at 0.22, the height the
    // lighthouse is set at.
    auto up = m.ground.Push(Translate({-0.5F, 0.12F, -0.3F}));
    Island(m.ground, 2.3F, 0.22F, Hex(0xEBD49B), Hex(0xD5B676), 12);            // the island
    m.ground.Cylinder({-0.4F, 0, -0.5F}, 1.3F, 0.1F, 9, Hex(0x86C266), 1.15F);  // grass on top
  }
  for (const auto& spot :
       {glm::vec3(2.5F, 0.01F, 1.8F), glm::vec3(2.9F, 0.01F, -1.2F), glm::vec3(-2.9F, 0.01F, 1.9F)}) {
    // Lifted 0.01 off the water so that the two flat surfaces do not flicker through each other.
    m.ground.Cylinder(spot, 0.3F, 0.01F, 7, Hex(0x6CB9E2));  // light on the water
  }

  {
    auto at = m.decor.Push(Translate({-1.6F, 0.22F, -1.3F}));
    Lighthouse(m.decor);
  }
  Palm(m.decor, {-0.2F, 0.22F, -1.4F}, 1.3F, 8);
  Palm(m.decor, {-2.3F, 0.22F, 0.4F}, 1.1F, -10);
  // The pier, out into the lagoon, and a boat moored at its end.
  for (int i = 0; i < 6; ++i) {
    // Planks 0.34 long every 0.36 leave gaps of 0.02. Their top is at 0.325, which is why the
    // squid, standing on the pier, is placed at 0.33.
    const float x = 1.0F + 0.36F * static_cast<float>(i);
    m.decor.Box({x, 0.3F, 0.9F}, {0.34F, 0.05F, 0.6F}, Hex(0xA9825A));
    // Posts run from under the water up to the middle of the plank, so no end shows.
    for (const float z : {0.65F, 1.15F}) m.decor.Cylinder({x, -0.2F, z}, 0.04F, 0.5F, 5, Hex(0x7A5A3C));
  }
  {
    auto at = m.decor.Push(Translate({2.6F, 0.02F, 1.75F}) * RotateY(-15));
    Boat(m.decor);
  }
  Rock(m.decor, {-2.9F, 0.05F, -1.3F}, 0.3F, Hex(0x8B8882));
  m.decor.Box({0.9F, 0.4F, -0.2F}, {0.3F, 0.25F, 0.25F}, Hex(0x9C7650));  // crates on the quay
  m.decor.Box({0.9F, 0.62F, -0.2F}, {0.2F, 0.18F, 0.2F}, Hex(0xB58D62));

  // Marker heights count from the piece's position, not from its top, so a taller piece needs a
  // larger one. FrameWorld adds them to the position too: the squid's marker reaches 0.33 + 1.25 +
  // 0.35 = 1.93.
  m.elements = {
      {.shapes = Whale(), .position = {1.5F, 0, -2.4F}, .yaw = 150, .markerHeight = 1.4F, .ringRadius = 0.8F},
      {.shapes = Blowfish(), .position = {2.6F, 0, -0.2F}, .yaw = 200, .markerHeight = 1.1F, .ringRadius = 0.45F},
      {.shapes = SpiralShell(), .position = {0.2F, 0.22F, 1.4F}, .yaw = -30, .markerHeight = 0.95F, .ringRadius = 0.4F},
      {.shapes = Seal(), .position = {-2.4F, 0.05F, 2.0F}, .yaw = 30, .markerHeight = 1.45F, .ringRadius = 0.6F},
      {.shapes = Squid(), .position = {1.3F, 0.33F, 0.9F}, .yaw = -80, .markerHeight = 1.25F, .ringRadius = 0.35F},
      {.shapes = Lobster(), .position = {-0.9F, 0.22F, 0.7F}, .yaw = -20, .markerHeight = 0.85F, .ringRadius = 0.55F},
  };
  // The camera's target, height and distance are not set here and keep the model's defaults.
  m.lightColor = {1, 0.97F, 0.9F};
  m.confetti = Hex(0x9BE4FF);
  return m;
}

}  // namespace Quarnel::Pellion::Authored::Dioramas
