// The farm: a green island with a red barn, a haystack, a pond, fences and trees, where the cow, the
// pig, the sheep, the goat, the chicken and the ox come back one by one.
#include "authored/dioramas/Dioramas.h"
#include "authored/dioramas/Parts.h"

namespace Quarnel::Pellion::Authored::Dioramas {
namespace {

// The animals face along +x, with z as their width. FourLegs returns the position of the head, and
// muzzle, ears and horns are placed from it, so they follow when the proportions change. Patches,
// udder and tail have fixed coordinates and must be moved by hand.
Shapes Cow() {
  Shapes s;
  const glm::vec4 white = Hex(0xF5F3EF);
  const glm::vec4 black = Hex(0x2E2B2A);
  const glm::vec3 head = FourLegs(s, {.body = {1.0F, 0.5F, 0.46F},
                                      .bodyColor = white,
                                      .legLength = 0.36F,
                                      .legWidth = 0.13F,
                                      .legColor = white,
                                      .head = {0.34F, 0.34F, 0.32F},
                                      .headColor = white,
                                      .headRise = 0.18F,
                                      .headReach = 0.12F});
  // The patches are thin boxes sunk into the hide: centred at 0.235 and 0.02 thick, this one spans
  // 0.225 to 0.245, while half the body's width is 0.23. Lying exactly on the surface, it would
  // flicker against it.
  s.Box({-0.15F, 0.72F, 0.235F}, {0.34F, 0.26F, 0.02F}, black);
  s.Box({0.22F, 0.82F, -0.235F}, {0.28F, 0.2F, 0.02F}, black);
  s.Box({-0.3F, 0.86F, -0.235F}, {0.2F, 0.18F, 0.02F}, black);
  s.Box({-0.1F, 0.865F, 0}, {0.3F, 0.02F, 0.3F}, black);
  // Half the head's length is 0.17, so the muzzle is centred on its front face, with one half
  // inside and the other standing out by 0.05.
  s.Box(head + glm::vec3(0.17F, -0.07F, 0), {0.1F, 0.18F, 0.3F}, Hex(0xF2A7B0));  // muzzle
  s.Box(head + glm::vec3(-0.02F, 0.08F, 0.22F), {0.08F, 0.06F, 0.14F}, black);    // ears
  s.Box(head + glm::vec3(-0.02F, 0.08F, -0.22F), {0.08F, 0.06F, 0.14F}, black);
  for (const float z : {-0.1F, 0.1F}) s.Cone(head + glm::vec3(0, 0.17F, z), 0.035F, 0.12F, 5, Hex(0xE8DCC0));
  s.Box({0.2F, 0.3F, 0}, {0.18F, 0.08F, 0.16F}, Hex(0xF2A7B0));  // udder
  s.Box({-0.53F, 0.66F, 0}, {0.05F, 0.34F, 0.05F}, white);       // tail
  return s;
}

// Built from balls, without FourLegs, so the parts of the head have fixed coordinates and must be
// moved together with its centre at (0.42, 0.55).
Shapes Pig() {
  Shapes s;
  const glm::vec4 pink = Hex(0xF4A4B4);
  const glm::vec4 deep = Hex(0xE07A90);
  s.Ball({0, 0.45F, 0}, {0.46F, 0.3F, 0.3F}, pink, 1);
  for (const float x : {-0.25F, 0.25F}) {
    for (const float z : {-0.14F, 0.14F}) s.Box({x, 0.1F, z}, {0.1F, 0.22F, 0.1F}, deep);
  }
  s.Ball({0.42F, 0.55F, 0}, {0.2F, 0.2F, 0.21F}, pink, 1);
  {
    // Cylinders and cones grow along +y from their base. The turn of -90 degrees about z points
    // this one forward, from x = 0.6 to 0.67. The head ends at 0.62, so the snout starts just
    // inside it.
    auto snout = s.Push(Translate({0.6F, 0.52F, 0}) * RotateZ(-90));
    s.Cylinder({0, 0, 0}, 0.09F, 0.07F, 8, deep);
  }
  for (const float z : {-0.11F, 0.11F}) {
    auto ear = s.Push(Translate({0.4F, 0.73F, z}) * RotateZ(-25));
    s.Cone({0, 0, 0}, 0.07F, 0.13F, 3, deep);
  }
  {
    // 60 degrees about z tips the tail backwards and up: over its length of 0.16 it goes about
    // 0.14 back and 0.08 up, thinning to a radius of 0.01.
    auto tail = s.Push(Translate({-0.45F, 0.52F, 0}) * RotateZ(60));
    s.Cylinder({0, 0, 0}, 0.025F, 0.16F, 4, deep, 0.01F);
  }
  return s;
}

Shapes Sheep() {
  Shapes s;
  const glm::vec4 wool = Hex(0xF4F1EA);
  const glm::vec4 face = Hex(0x3C3836);
  for (const float x : {-0.2F, 0.2F}) {
    // Centred at 0.14 and 0.3 high, the legs end 0.01 below y = 0, so no gap shows under the feet.
    for (const float z : {-0.12F, 0.12F}) s.Box({x, 0.14F, z}, {0.08F, 0.3F, 0.08F}, face);
  }
  s.Ball({0, 0.5F, 0}, {0.42F, 0.28F, 0.3F}, wool, 1);
  // The uneven puffs break up the smooth outline of the body. The highest one tops out at 0.72 +
  // 0.16 = 0.88, which the sheep's markerHeight of 1.15 has to clear.
  for (const auto& puff : {glm::vec3(-0.22F, 0.68F, 0.1F), glm::vec3(0.12F, 0.72F, -0.1F), glm::vec3(0.0F, 0.7F, 0.14F),
                           glm::vec3(-0.3F, 0.55F, -0.15F)}) {
    s.Ball(puff, 0.16F, wool, 0);
  }
  s.Ball({0.42F, 0.62F, 0}, {0.16F, 0.13F, 0.12F}, face, 1);
  for (const float z : {-0.13F, 0.13F}) s.Box({0.36F, 0.68F, z}, {0.06F, 0.04F, 0.12F}, face);
  s.Ball({0.34F, 0.74F, 0}, 0.08F, wool, 0);
  return s;
}

Shapes Goat() {
  Shapes s;
  const glm::vec4 coat = Hex(0xE9E4DA);
  const glm::vec4 horn = Hex(0x9A7A58);
  const glm::vec3 head = FourLegs(s, {.body = {0.78F, 0.36F, 0.32F},
                                      .bodyColor = coat,
                                      .legLength = 0.4F,
                                      .legWidth = 0.09F,
                                      .legColor = Hex(0xCFC6B6),
                                      .head = {0.26F, 0.24F, 0.2F},
                                      .headColor = coat,
                                      .headRise = 0.26F,
                                      .headReach = 0.12F});
  // The head is carried higher than the cow's (a rise of 0.26 against 0.18), and this box fills
  // the space between it and the body.
  s.Box({0.36F, 0.82F, 0}, {0.12F, 0.24F, 0.14F}, coat);  // neck
  for (const float z : {-0.06F, 0.06F}) {
    // The base sits 0.1 above the head's centre, 0.02 inside its top at 0.12, and the 35 degrees
    // lean the horn backwards.
    auto hornAt = s.Push(Translate(head + glm::vec3(-0.06F, 0.1F, z)) * RotateZ(35));
    s.Cone({0, 0, 0}, 0.035F, 0.22F, 4, horn);
  }
  s.Cone(head + glm::vec3(0.09F, -0.24F, 0), 0.05F, 0.14F, 4, Hex(0xB9AE9C));  // beard
  s.Box(head + glm::vec3(0.14F, -0.02F, 0), {0.04F, 0.04F, 0.08F}, Hex(0x5A4C42));
  s.Box({-0.4F, 0.82F, 0}, {0.05F, 0.12F, 0.05F}, coat);
  return s;
}

Shapes Chicken() {
  Shapes s;
  const glm::vec4 feathers = Hex(0xFBF8F2);
  const glm::vec4 red = Hex(0xE2372F);
  const glm::vec4 yellow = Hex(0xF7B228);
  for (const float z : {-0.06F, 0.06F}) s.Box({0, 0.09F, z}, {0.03F, 0.18F, 0.03F}, yellow);
  s.Ball({0, 0.33F, 0}, {0.24F, 0.18F, 0.18F}, feathers, 1);
  s.Ball({0.17F, 0.52F, 0}, 0.11F, feathers, 1);
  {
    auto tail = s.Push(Translate({-0.2F, 0.4F, 0}) * RotateZ(30));
    s.Cone({0, 0, 0}, 0.1F, 0.22F, 4, feathers);
  }
  // Spans 0.61 to 0.69 while the head ends at 0.63, so the comb is rooted in it.
  s.Box({0.18F, 0.65F, 0}, {0.12F, 0.08F, 0.03F}, red);  // comb
  s.Box({0.27F, 0.46F, 0}, {0.03F, 0.07F, 0.03F}, red);  // wattle
  {
    auto beak = s.Push(Translate({0.27F, 0.52F, 0}) * RotateZ(-90));
    s.Cone({0, 0, 0}, 0.035F, 0.08F, 4, yellow);
  }
  s.Box({0.22F, 0.55F, 0.09F}, {0.03F, 0.03F, 0.02F}, Hex(0x222222));
  s.Box({0.22F, 0.55F, -0.09F}, {0.03F, 0.03F, 0.02F}, Hex(0x222222));
  return s;
}

Shapes Ox() {
  Shapes s;
  const glm::vec4 hide = Hex(0x8C5A3C);
  const glm::vec4 dark = Hex(0x5E3B27);
  const glm::vec3 head = FourLegs(s, {.body = {1.12F, 0.58F, 0.52F},
                                      .bodyColor = hide,
                                      .legLength = 0.36F,
                                      .legWidth = 0.15F,
                                      .legColor = dark,
                                      .head = {0.34F, 0.36F, 0.34F},
                                      .headColor = hide,
                                      .headRise = 0.06F,
                                      .headReach = 0.14F});
  s.Box({0.28F, 1.0F, 0}, {0.34F, 0.14F, 0.44F}, dark);  // hump
  s.Box(head + glm::vec3(0.16F, -0.08F, 0), {0.08F, 0.18F, 0.3F}, Hex(0xC89A80));
  for (const float side : {-1.0F, 1.0F}) {
    // The sign mirrors one horn into two: 70 degrees about x lays it outwards, so it reaches about
    // 0.28 to the side and 0.1 up.
    auto horn = s.Push(Translate(head + glm::vec3(-0.02F, 0.14F, side * 0.16F)) * RotateX(side * 70));
    s.Cone({0, 0, 0}, 0.05F, 0.3F, 5, Hex(0xEFE2C4));
  }
  s.Box({-0.6F, 0.7F, 0}, {0.05F, 0.36F, 0.05F}, dark);
  return s;
}

// Draws into the caller's shapes, since the triangles have to pass through the transform pushed
// there. Appending a finished barn would ignore it.
void Barn(Shapes& s) {
  const glm::vec4 red = Hex(0xB8392E);
  const glm::vec4 trim = Hex(0xF4EDE4);
  s.Box({0, 0.6F, 0}, {1.5F, 1.2F, 1.1F}, red);
  // The roof starts where the walls end, at 1.2, and is 0.16 larger each way, for eaves of 0.08 on
  // every side.
  s.Roof({0, 1.2F, 0}, {1.66F, 0.62F, 1.26F}, Hex(0x5B4B48));
  // The front is layered so that no two faces coincide: the wall ends at z = 0.55, the frame at
  // 0.58 and the door leaf at 0.59.
  s.Box({0, 0.42F, 0.56F}, {0.56F, 0.84F, 0.04F}, trim);
  s.Box({0, 0.42F, 0.575F}, {0.46F, 0.74F, 0.03F}, Hex(0x8E2A22));
  s.Box({0, 1.05F, 0.56F}, {0.3F, 0.2F, 0.04F}, trim);
  // The silo beside it.
  s.Cylinder({-1.05F, 0, -0.1F}, 0.32F, 1.5F, 10, Hex(0xC9CDD3));
  s.Cone({-1.05F, 1.5F, -0.1F}, 0.34F, 0.3F, 10, Hex(0x7C8590));
}

}  // namespace

// Builds the whole model anew on every call. Ground and decor use world coordinates, while each
// animal is modelled at its own origin and placed by its entry in the element list.
DioramaModel FarmModel() {
  DioramaModel m;
  m.sceneID = "farm";
  Island(m.ground, 3.6F, 0.7F, Hex(0x7BBF5A), Hex(0x8A6240), 16);
  // Yard, path and pond are slabs whose tops lie 0.011 to 0.02 above y = 0, enough to show over
  // the grass without a visible step. They don't overlap one another.
  m.ground.Cylinder({0, 0.0F, 0}, 0.6F, 0.015F, 10, Hex(0xC8A36A));         // the yard
  m.ground.Box({1.6F, 0.005F, 1.4F}, {0.6F, 0.012F, 2.0F}, Hex(0xC8A36A));  // a path
  m.ground.Cylinder({2.1F, 0, -1.4F}, 0.7F, 0.02F, 9, Hex(0x5FA8D8));       // the pond

  {
    // The block limits the barn's turn and offset to the barn. Without it, the haystack and the
    // trees would be shifted too.
    auto at = m.decor.Push(Translate({-1.2F, 0, -1.6F}) * RotateY(15));
    Barn(m.decor);
  }
  // Narrows from 0.34 to 0.2 at a height of 0.32, exactly where the cone with the same radius
  // takes over.
  m.decor.Cylinder({1.1F, 0, -2.2F}, 0.34F, 0.32F, 8, Hex(0xE2B84E), 0.2F);  // haystack
  m.decor.Cone({1.1F, 0.32F, -2.2F}, 0.2F, 0.16F, 8, Hex(0xD7A93F));
  RoundTree(m.decor, {-2.8F, 0, 0.9F}, 1.5F, Hex(0x4E9A45));
  RoundTree(m.decor, {2.9F, 0, 0.4F}, 1.2F, Hex(0x5DAA4B));
  RoundTree(m.decor, {-0.2F, 0, -2.9F}, 1.3F, Hex(0x489044));
  Fence(m.decor, {-3.0F, 0, 2.0F}, {-1.0F, 0, 3.1F}, 6, Hex(0xA77B52));
  Fence(m.decor, {1.0F, 0, 3.1F}, {2.8F, 0, 2.0F}, 5, Hex(0xA77B52));
  Rock(m.decor, {2.6F, 0, -0.6F}, 0.22F, Hex(0x9C9A94));
  for (const auto& flower : {glm::vec3(0.6F, 0, 2.6F), glm::vec3(-2.2F, 0, -0.4F), glm::vec3(2.4F, 0, 1.6F)}) {
    m.decor.Ball(flower + glm::vec3(0, 0.06F, 0), 0.06F, Hex(0xF5D547), 0);
  }

  // The order decides which level restores which animal, as BuildDiorama pairs them by position:
  // moving an entry changes the level it belongs to. Yaw turns the head from +x towards -z, so the
  // pig's -30 and the chicken's -60 turn them to the front. markerHeight has to clear the model's
  // highest point.
  m.elements = {
      {.shapes = Cow(), .position = {-1.3F, 0, 0.5F}, .yaw = 20, .markerHeight = 1.4F, .ringRadius = 0.7F},
      {.shapes = Pig(), .position = {0.35F, 0, 1.7F}, .yaw = -30, .markerHeight = 1.05F, .ringRadius = 0.55F},
      {.shapes = Sheep(), .position = {1.6F, 0, 0.1F}, .yaw = 200, .markerHeight = 1.15F, .ringRadius = 0.5F},
      {.shapes = Goat(), .position = {0.3F, 0, -0.9F}, .yaw = 160, .markerHeight = 1.45F, .ringRadius = 0.5F},
      {.shapes = Chicken(), .position = {-0.6F, 0, 2.3F}, .yaw = -60, .markerHeight = 0.95F, .ringRadius = 0.35F},
      {.shapes = Ox(), .position = {-2.1F, 0, 1.75F}, .yaw = -25, .markerHeight = 1.55F, .ringRadius = 0.75F},
  };
  // Colours both the completion confetti and the sparkles of each restored animal.
  m.confetti = Hex(0xFFD36B);
  return m;
}

}  // namespace Quarnel::Pellion::Authored::Dioramas
