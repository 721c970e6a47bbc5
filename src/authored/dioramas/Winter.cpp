// The winter village: a snowy clearing with a log cabin, a frozen pond with the beaver's dam, snowy firs
// and a lamp; the deer, the hedgehog, the chipmunk, the raccoon, the beaver and the great fir return.
#include "authored/dioramas/Dioramas.h"
#include "authored/dioramas/Parts.h"

namespace Quarnel::Pellion::Authored::Dioramas {
namespace {

// A stag seen three-quarters from the front: slim legs, a deep chest, a long neck raised high and wide
// branching antlers, so that its outline is a deer's from any side.
Shapes Deer() {
  Shapes s;
  const glm::vec4 fawn = Hex(0xB57A4B);
  const glm::vec4 pale = Hex(0xEBD3B5);
  const glm::vec4 dark = Hex(0x2A1E16);
  const glm::vec4 antler = Hex(0xE6D2B0);
  // The body, neck and head are placed from this length, so a change lifts them together. The
  // spots at the end use fixed heights and have to be moved by hand.
  constexpr float kLegs = 0.62F;
  s.Box({-0.04F, kLegs + 0.16F, 0}, {0.7F, 0.3F, 0.28F}, fawn);             // the body
  s.Box({0.26F, kLegs + 0.19F, 0}, {0.2F, 0.38F, 0.3F}, fawn);              // the chest
  s.Box({0.3F, kLegs + 0.1F, 0}, {0.1F, 0.2F, 0.2F}, pale);                 // its pale front
  s.Box({-0.36F, kLegs + 0.2F, 0}, {0.06F, 0.26F, 0.24F}, pale);            // the rump
  s.Box({-0.42F, kLegs + 0.32F, 0}, {0.06F, 0.14F, 0.07F}, Hex(0xF4EEE6));  // the tail, up
  for (const float x : {-0.28F, 0.26F}) {
    for (const float z : {-0.09F, 0.09F}) {
      // Each leg runs from 0.04 to 0.66, so it starts inside the hoof and ends 0.03 inside the
      // body, whose underside is at 0.63.
      s.Box({x, kLegs * 0.5F + 0.04F, z}, {0.07F, kLegs, 0.07F}, Hex(0x8E5B36));
      s.Box({x, 0.04F, z}, {0.08F, 0.08F, 0.08F}, dark);  // hooves
    }
  }
  {
    // A negative turn about z leans the neck forward, towards +x. Its upper end comes to about
    // (0.52, 1.29), inside the head centred at (0.5, 1.28), so the joint stays covered.
    auto neck = s.Push(Translate({0.32F, kLegs + 0.3F, 0}) * RotateZ(-28));
    s.Box({0, 0.2F, 0}, {0.15F, 0.44F, 0.14F}, fawn);
  }
  const glm::vec3 head{0.5F, kLegs + 0.66F, 0};
  s.Box(head, {0.22F, 0.19F, 0.17F}, fawn);
  s.Box(head + glm::vec3(0.15F, -0.05F, 0), {0.14F, 0.11F, 0.12F}, pale);  // the muzzle
  s.Box(head + glm::vec3(0.23F, -0.03F, 0), {0.04F, 0.05F, 0.07F}, dark);  // the nose
  for (const float side : {-1.0F, 1.0F}) {
    // The head's side is at 0.085 and the eye reaches 0.091, so it stands out by 0.006 instead of
    // sharing the head's surface.
    s.Box(head + glm::vec3(0.05F, 0.03F, side * 0.086F), {0.04F, 0.04F, 0.01F}, dark);  // eyes
    {
      // Multiplying the angle by `side` mirrors the lean, so both ears tip outward from one piece
      // of code.
      auto ear = s.Push(Translate(head + glm::vec3(-0.06F, 0.08F, side * 0.1F)) * RotateX(side * 55));
      s.Box({0, 0.08F, 0}, {0.05F, 0.16F, 0.09F}, fawn);
    }
    // An antler: a beam leaning out and back, with two tines forward and a fork at the top.
    auto beam = s.Push(Translate(head + glm::vec3(-0.02F, 0.09F, side * 0.05F)) * RotateX(side * 28) * RotateZ(18));
    // The box spans 0 to 0.44, so the beam turns about its root on the head. Its scope lasts to
    // the end of this pass of the loop, and the tines and forks below are therefore placed along
    // the leaning beam.
    s.Box({0, 0.22F, 0}, {0.045F, 0.44F, 0.045F}, antler);
    for (const float y : {0.12F, 0.28F}) {
      // The beam already leans 18 degrees back, so a tine turned by -62 ends up 44 degrees forward
      // of upright, before the outward lean.
      auto tine = s.Push(Translate({0, y, 0}) * RotateZ(-62));
      s.Box({0, 0.09F, 0}, {0.035F, 0.18F, 0.035F}, antler);
    }
    for (const float lean : {-30.0F, 35.0F}) {
      // The prongs start at 0.43, just under the beam's end at 0.44, so no gap opens at the fork.
      auto fork = s.Push(Translate({0, 0.43F, 0}) * RotateZ(lean));
      s.Box({0, 0.07F, 0}, {0.035F, 0.14F, 0.035F}, antler);
    }
  }
  for (const float z : {-0.141F, 0.141F}) {
    // Each pair is x and height. The heights suit a body reaching from 0.63 to 0.93, and z = 0.141
    // lifts the spots just clear of its side at 0.14.
    for (const auto& spot : {glm::vec2(-0.12F, 0.86F), glm::vec2(0.06F, 0.88F), glm::vec2(-0.26F, 0.82F)}) {
      s.Box({spot.x, spot.y, z}, {0.06F, 0.05F, 0.01F}, pale);
    }
  }
  return s;
}

Shapes Hedgehog() {
  Shapes s;
  const glm::vec4 spines = Hex(0x6E5443);
  const glm::vec4 face = Hex(0xD8B48C);
  s.Ball({0, 0.2F, 0}, {0.32F, 0.22F, 0.26F}, spines, 1);
  for (int i = 0; i < 14; ++i) {
    const float yaw = 360.0F / 14.0F * static_cast<float>(i);
    const float tilt = i % 2 == 0 ? 35.0F : 60.0F;
    // Read from right to left: move out by 0.2, tilt away from upright, turn around the body, then
    // lift to the ball's centre. The 0.2 is less than the ball's smallest radius of 0.22, so each
    // spine is rooted inside the ball.
    auto spike = s.Push(Translate({0, 0.2F, 0}) * RotateY(yaw) * RotateZ(-tilt) * Translate({0, 0.2F, 0}));
    // The steps are about 25.7 degrees, so spines 0, 1, 2, 12 and 13 are skipped and nine remain.
    // Leaving early still ends the scope, so the transform comes off the stack.
    if (yaw > 300 || yaw < 60) continue;  // none over the face
    s.Cone({0, 0, 0}, 0.05F, 0.16F, 3, spines * 0.85F);
  }
  s.Ball({0.28F, 0.15F, 0}, {0.14F, 0.1F, 0.11F}, face, 1);
  s.Ball({0.41F, 0.15F, 0}, 0.035F, Hex(0x241C18), 0);
  for (const float z : {-0.06F, 0.06F}) s.Box({0.3F, 0.22F, z}, {0.03F, 0.03F, 0.02F}, Hex(0x241C18));
  return s;
}

Shapes Chipmunk() {
  Shapes s;
  const glm::vec4 fur = Hex(0xC97F45);
  const glm::vec4 stripe = Hex(0x4A3222);
  const glm::vec4 cream = Hex(0xF1DDBF);
  s.Ball({0, 0.28F, 0}, {0.18F, 0.24F, 0.15F}, fur, 1);
  s.Ball({0.04F, 0.24F, 0}, {0.13F, 0.17F, 0.12F}, cream, 0);
  s.Ball({0.05F, 0.6F, 0}, 0.13F, fur, 1);
  s.Ball({0.14F, 0.56F, 0}, {0.06F, 0.05F, 0.08F}, cream, 0);
  for (const float z : {-0.05F, 0.05F}) {
    s.Box({0.14F, 0.64F, z}, {0.03F, 0.03F, 0.02F}, Hex(0x1F1712));
    // The ears reuse the eyes' z values, set wider: 0.05 becomes 0.08.
    s.Cone({0.0F, 0.7F, z * 1.6F}, 0.04F, 0.08F, 4, fur);
  }
  for (const float y : {0.3F, 0.42F}) s.Box({-0.15F, y, 0}, {0.03F, 0.06F, 0.2F}, stripe);
  // The bushy tail, curled up behind.
  {
    // A positive turn about z leans the tail back, away from the face. The dark tip is centred at
    // 0.42, just where the fur ball below it ends.
    auto tail = s.Push(Translate({-0.2F, 0.12F, 0}) * RotateZ(20));
    s.Ball({-0.05F, 0.2F, 0}, {0.08F, 0.22F, 0.08F}, fur, 0);
    s.Ball({0.0F, 0.42F, 0}, {0.07F, 0.1F, 0.07F}, stripe, 0);
  }
  s.Ball({0.18F, 0.42F, 0}, 0.05F, Hex(0x8C5A2E), 0);  // an acorn in its paws
  return s;
}

Shapes Raccoon() {
  Shapes s;
  const glm::vec4 grey = Hex(0x8D8A86);
  const glm::vec4 dark = Hex(0x2F2C2B);
  const glm::vec4 white = Hex(0xF0EEEA);
  // The face parts below are offsets from the returned head centre, so they follow when the
  // proportions given here change. The tail uses fixed positions and does not.
  const glm::vec3 head = FourLegs(s, {.body = {0.62F, 0.3F, 0.3F},
                                      .bodyColor = grey,
                                      .legLength = 0.18F,
                                      .legWidth = 0.08F,
                                      .legColor = dark,
                                      .head = {0.24F, 0.22F, 0.26F},
                                      .headColor = grey,
                                      .headRise = 0.08F,
                                      .headReach = 0.1F});
  // The mask is 0.27 deep against the head's 0.26 and reaches 0.01 past its front, so it shows on
  // the front and on both sides.
  s.Box(head + glm::vec3(0.06F, 0.01F, 0), {0.14F, 0.07F, 0.27F}, dark);  // the mask
  s.Box(head + glm::vec3(0.14F, -0.05F, 0), {0.08F, 0.08F, 0.12F}, white);
  s.Box(head + glm::vec3(0.19F, -0.04F, 0), {0.03F, 0.03F, 0.04F}, dark);
  for (const float z : {-0.09F, 0.09F}) s.Cone(head + glm::vec3(-0.04F, 0.1F, z), 0.05F, 0.09F, 3, grey);
  for (int i = 0; i < 4; ++i) {
    // Each ring starts 0.1 further back and 0.05 higher. Tipped by 60 degrees, a ring 0.1 long
    // covers about 0.087 back and 0.05 up, so the next one begins almost where it ends. The radius
    // shrinks from 0.07 to 0.046.
    auto ring = s.Push(Translate({-0.34F - 0.1F * static_cast<float>(i), 0.36F + 0.05F * static_cast<float>(i), 0}) *
                       RotateZ(60));
    s.Cylinder({0, 0, 0}, 0.07F - 0.008F * static_cast<float>(i), 0.1F, 6, i % 2 == 0 ? dark : grey);
  }
  return s;
}

Shapes Beaver() {
  Shapes s;
  const glm::vec4 brown = Hex(0x7B4F2E);
  const glm::vec4 tail = Hex(0x4B3A30);
  s.Ball({0, 0.28F, 0}, {0.3F, 0.26F, 0.24F}, brown, 1);
  s.Ball({0.24F, 0.45F, 0}, {0.15F, 0.14F, 0.14F}, brown, 1);
  s.Box({0.37F, 0.38F, 0}, {0.03F, 0.06F, 0.06F}, Hex(0xF7F1E3));  // the teeth
  s.Ball({0.36F, 0.46F, 0}, 0.035F, Hex(0x1E1612), 0);
  for (const float z : {-0.07F, 0.07F}) s.Box({0.3F, 0.52F, z}, {0.03F, 0.03F, 0.02F}, Hex(0x1E1612));
  {
    // The small turn lowers the far end of the tail from 0.06 to about 0.02, so it rests nearly
    // flat on the ground.
    auto flat = s.Push(Translate({-0.36F, 0.06F, 0}) * RotateZ(8));
    s.Box({-0.12F, 0, 0}, {0.34F, 0.05F, 0.2F}, tail);
  }
  for (const float z : {-0.14F, 0.14F}) s.Box({0.05F, 0.05F, z}, {0.12F, 0.1F, 0.08F}, brown * 0.85F);
  // The start of its dam.
  for (int i = 0; i < 3; ++i) {
    // The turn about z lays the log along x, and the turn about x, which acts first, fans the logs
    // by 0, 10 and 20 degrees in the horizontal. A step of 0.09 is less than the 0.1 thickness, so
    // the logs touch.
    auto log = s.Push(Translate({0.1F, 0.05F + 0.09F * static_cast<float>(i), -0.45F}) * RotateZ(90) *
                      RotateX(10.0F * static_cast<float>(i)));
    // Starting at -0.3 with a length of 0.6 centres the log on its origin, so it fans about its
    // middle.
    s.Cylinder({0, -0.3F, 0}, 0.05F, 0.6F, 6, Hex(0x8E6841));
  }
  return s;
}

Shapes GreatFir() {
  Shapes s;
  Fir(s, {0, 0, 0}, 2.3F, Hex(0x2E7D4F), true);
  s.Star({0, 2.12F, 0}, 0.14F, 0.06F, 5, 0.06F, Hex(0xFFD45C));
  // These positions are set by hand for a fir 2.3 high; they and the star above do not follow if
  // the height changes.
  for (const auto& bauble :
       {glm::vec3(0.36F, 0.62F, 0.2F), glm::vec3(-0.3F, 0.95F, 0.25F), glm::vec3(0.15F, 1.3F, -0.25F),
        glm::vec3(-0.38F, 0.5F, -0.2F), glm::vec3(0.1F, 1.55F, 0.2F)}) {
    s.Ball(bauble, 0.06F, Hex(0xE2463C), 0);
  }
  return s;
}

// Three balls of snow with a hat, a scarf, coal eyes and buttons, a carrot nose facing +x and stick arms.
void Snowman(Shapes& s) {
  const glm::vec4 snow = Hex(0xF6F8FC);
  const glm::vec4 coal = Hex(0x23262C);
  const glm::vec4 stick = Hex(0x6B4A32);
  // The balls overlap so that no gap shows: the lowest ends at 0.62 and the next starts at 0.53,
  // that one ends at 0.99 and the head starts at 0.93.
  s.Ball({0, 0.3F, 0}, 0.32F, snow, 1);
  s.Ball({0, 0.76F, 0}, 0.23F, snow, 1);
  s.Ball({0, 1.1F, 0}, 0.17F, snow, 1);
  s.Cylinder({0, 0.88F, 0}, 0.19F, 0.08F, 10, Hex(0xD9413A));  // the scarf and its end
  s.Box({0.19F, 0.8F, 0.08F}, {0.05F, 0.18F, 0.07F}, Hex(0xD9413A));
  s.Cylinder({0, 1.22F, 0}, 0.19F, 0.03F, 10, coal);  // the hat's brim and crown
  s.Cylinder({0, 1.24F, 0}, 0.12F, 0.2F, 10, coal);
  {
    // The cone grows along y, and a quarter turn points it to +x. Its base at 0.15 lies inside the
    // head's radius of 0.17.
    auto nose = s.Push(Translate({0.15F, 1.1F, 0}) * RotateZ(-90));
    s.Cone({0, 0, 0}, 0.035F, 0.16F, 5, Hex(0xF08A35));
  }
  for (const float z : {-0.06F, 0.06F}) s.Box({0.15F, 1.16F, z}, {0.03F, 0.035F, 0.035F}, coal);
  // Each pair is x and height, with x picked by hand for the ball behind it. At height 0.42 the
  // lowest ball's surface is at about 0.297, hence 0.29.
  for (const auto& button : {glm::vec2(0.22F, 0.7F), glm::vec2(0.21F, 0.6F), glm::vec2(0.29F, 0.42F)}) {
    s.Box({button.x, button.y, 0}, {0.04F, 0.04F, 0.04F}, coal);
  }
  for (const float side : {-1.0F, 1.0F}) {
    // The arm starts at z = 0.2, still inside the middle ball, and leans 60 degrees out to its own
    // side.
    auto arm = s.Push(Translate({0, 0.8F, side * 0.2F}) * RotateX(side * 60));
    s.Box({0, 0.2F, 0}, {0.03F, 0.4F, 0.03F}, stick);
  }
}

void Cabin(Shapes& s) {
  const glm::vec4 logs = Hex(0x8A5A36);
  // Six courses 0.15 high at steps of 0.16 leave grooves of 0.01 between the logs.
  for (int i = 0; i < 6; ++i) {
    const float y = 0.1F + 0.16F * static_cast<float>(i);
    s.Box({0, y, 0}, {1.3F, 0.15F, 1.0F}, i % 2 == 0 ? logs : logs * 1.1F);
  }
  s.Roof({0, 1.0F, 0}, {1.5F, 0.6F, 1.24F}, Hex(0x6A4A3A));
  // The snow lies about 0.04 above the roof, with its ridge at 1.64 against 1.6. It is only 0.86
  // deep against 1.24, so the eaves stay bare.
  s.Roof({0, 1.22F, 0}, {1.52F, 0.42F, 0.86F}, Hex(0xF6F8FC));  // snow on the roof
  s.Box({0, 0.35F, 0.51F}, {0.32F, 0.6F, 0.03F}, Hex(0x5A3A24));
  for (const float x : {-0.42F, 0.42F}) s.Box({x, 0.55F, 0.51F}, {0.24F, 0.22F, 0.03F}, Hex(0xFFD77A));
  s.Box({0.38F, 1.35F, -0.2F}, {0.18F, 0.5F, 0.18F}, Hex(0x8E8A86));  // chimney
}

}  // namespace

// Fills one model: `ground` and `decor` are modelled straight in the island's coordinates, while
// each element is modelled around its own origin and carries its position and yaw beside its
// shapes.
DioramaModel WinterModel() {
  DioramaModel m;
  m.sceneID = "forest";
  Island(m.ground, 3.6F, 0.7F, Hex(0xEEF3F8), Hex(0x7B6A5E), 16);
  m.ground.Cylinder({1.5F, 0, -1.3F}, 1.0F, 0.02F, 10, Hex(0xA9D4EE));  // the frozen pond
  // The inner patch is 0.005 higher than the pond around it. At equal height the two surfaces
  // would share a plane and flicker.
  m.ground.Cylinder({1.3F, 0, -1.2F}, 0.5F, 0.025F, 8, Hex(0xC6E4F5));
  m.ground.Box({-0.6F, 0.005F, 1.7F}, {0.5F, 0.012F, 2.2F}, Hex(0xD9E2EC));  // a trodden path

  {
    // The braces end the scope right after the cabin; without them the firs below would be moved
    // and turned with it.
    auto at = m.decor.Push(Translate({-1.4F, 0, -1.5F}) * RotateY(20));
    Cabin(m.decor);
  }
  Fir(m.decor, {-2.9F, 0, 0.3F}, 1.6F, Hex(0x2F7A52), true);
  Fir(m.decor, {2.8F, 0, 1.2F}, 1.4F, Hex(0x36845A), true);
  Fir(m.decor, {0.2F, 0, -2.9F}, 1.7F, Hex(0x2B714B), true);
  Fir(m.decor, {2.6F, 0, -2.3F}, 1.1F, Hex(0x2F7A52), true);
  Rock(m.decor, {-2.4F, 0, 2.0F}, 0.25F, Hex(0xB7BEC6));
  {
    // The scale is on the right and so acts first: the snowman shrinks about its own foot, then
    // turns, then moves. The turn by -70 swings its nose from +x mostly towards +z.
    auto at = m.decor.Push(Translate({1.65F, 0, 2.3F}) * RotateY(-70) * Scale(glm::vec3(0.85F)));
    Snowman(m.decor);
  }
  m.decor.Cylinder({-0.2F, 0, 0.2F}, 0.03F, 1.1F, 5, Hex(0x3A3F48));  // a lamp
  m.decor.Ball({-0.2F, 1.15F, 0.2F}, 0.09F, Hex(0xFFE08A), 0);

  // The marker heights and ring radii are plain numbers, not measured from the shapes. A resized
  // model needs them set again: the fir is 2.3 high and has its marker height at 2.55.
  m.elements = {
      {.shapes = Deer(), .position = {-1.9F, 0, 0.8F}, .yaw = -35, .markerHeight = 1.85F, .ringRadius = 0.6F},
      {.shapes = Hedgehog(), .position = {0.4F, 0, 1.9F}, .yaw = -40, .markerHeight = 0.8F, .ringRadius = 0.4F},
      {.shapes = Chipmunk(), .position = {1.9F, 0, 0.6F}, .yaw = -110, .markerHeight = 1.05F, .ringRadius = 0.3F},
      {.shapes = Raccoon(), .position = {-0.6F, 0, -0.2F}, .yaw = -150, .markerHeight = 0.95F, .ringRadius = 0.5F},
      {.shapes = Beaver(), .position = {2.4F, 0, -0.9F}, .yaw = 190, .markerHeight = 0.95F, .ringRadius = 0.45F},
      {.shapes = GreatFir(), .position = {0.6F, 0, -0.1F}, .yaw = 0, .markerHeight = 2.55F, .ringRadius = 0.85F},
  };
  m.ambient = {0.55F, 0.57F, 0.66F};
  m.lightColor = {0.95F, 0.96F, 1.0F};
  m.confetti = Hex(0xE8F4FF);
  return m;
}

}  // namespace Quarnel::Pellion::Authored::Dioramas
