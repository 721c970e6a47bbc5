/*
 * Plays both sides of the simulated device: the driver that sets input, time and network answers,
 * and the game that polls, draws and asks for things. The device keeps state between calls, so the
 * order within a test matters: a held finger lasts from one Poll to the next, while recorded calls
 * and HTTP answers are gone once taken. Tests build their own device, so none of that state passes
 * between them.
 */
#include "RendererFixture.h"
#include "engine/render/Png.h"
#include "platform/simulated/SimulatedDevice.h"

#include <gtest/gtest.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <unistd.h>

namespace platform {
namespace {

using engine::TouchPhase;

TEST(SimulatedDevice, RecordsWhatTheGameAskedAndRunsItsClockOnlyWhenTold) {
  SimulatedDevice device({540, 1080}, testing_render::ShareDir() / "shaders");
  const auto clip = device.Load("correct", "sounds/correct.wav");
  device.PlaySound(clip, 1);
  device.PlaySound({}, 1);  // a clip that failed to load plays nothing
  device.Play(engine::HapticKind::Success);
  device.Open("https://example.org/store");
  using namespace std::chrono;
  device.Schedule({.title = "Glintora",
                   .text = "Come back",
                   .channelId = "main_channel",
                   .fireAt = local_days{year{2026} / 12 / 27} + hours(9) + minutes(5)});
  // Each call carries what was asked, not only its name.
  EXPECT_EQ(device.TakeCalls(),
            (std::vector<RecordedCall>{
                {"sound", "correct", {{"volume", 1.0}}},
                {"haptic", "Success"},
                {"url", "https://example.org/store"},
                {"notification",
                 "Come back",
                 {{"title", "Glintora"}, {"channel", "main_channel"}, {"time", "2026-12-27T09:05:00"}}}}));
  EXPECT_TRUE(device.TakeCalls().empty()) << "taken once";
  device.CancelAllScheduled();
  EXPECT_TRUE(device.Scheduled().empty());

  // Noon UTC with an offset of one hour is 13:00 local. After 90.5 seconds the local time compares
  // equal to 13:01:30, in whole seconds, while Seconds keeps the half.
  device.SetNow({sys_days{year{2026} / 12 / 26} + hours(12), hours(1)});
  device.Advance(90.5);
  EXPECT_EQ(device.Now().Local(), local_days{year{2026} / 12 / 26} + hours(13) + seconds(90));
  EXPECT_DOUBLE_EQ(device.Seconds(), 90.5);
}

TEST(SimulatedDevice, TouchesArriveBottomUpWithHeldFingersStationary) {
  SimulatedDevice device({540, 1080}, "");
  device.InjectTouch(0, TouchPhase::Began, {10, 80});
  auto frame = device.Poll();
  ASSERT_EQ(frame.touches.size(), 1U);
  // Injected points count y from the top and polled ones from the bottom: 1080 - 80 = 1000.
  EXPECT_EQ(frame.touches[0].position, glm::vec2(10, 1000));
  EXPECT_EQ(device.Poll().touches.at(0).phase, TouchPhase::Stationary);
  device.InjectTouch(0, TouchPhase::Moved, {20, 80});
  device.InjectTouch(0, TouchPhase::Moved, {30, 70});
  device.InjectTouch(0, TouchPhase::Ended, {30, 70});
  frame = device.Poll();
  ASSERT_EQ(frame.touches.size(), 2U);
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Moved);
  // From (10, 80) to (30, 70), counted from the top, is 20 right and 10 up; the end of the touch
  // stays an entry of its own.
  EXPECT_EQ(frame.touches[0].delta, glm::vec2(20, 10)) << "moves within a frame merge";
  EXPECT_EQ(frame.touches[1].phase, TouchPhase::Ended);
  EXPECT_TRUE(device.Poll().touches.empty());
  EXPECT_FALSE(frame.mouse.present);
}

TEST(SimulatedDevice, HttpAnswersAreScriptedAndFailOffline) {
  SimulatedDevice device({540, 1080}, "");
  device.SetResponse("https://config.example/values", {.status = 200, .body = "{}"});
  auto id = device.Start({.url = "https://config.example/values"});
  EXPECT_EQ(device.Take(id)->body, "{}");
  EXPECT_FALSE(device.Take(id)) << "taken once";
  // An address with no scripted answer still completes, with status 404, while a file URL
  // completes with an error text.
  EXPECT_EQ(device.Take(device.Start({.url = "https://config.example/other"}))->status, 404);
  EXPECT_FALSE(device.Take(device.Start({.url = "file:///etc/passwd"}))->error.empty());
  device.SetOnline(false);
  // This address has a scripted 200, so only being offline can make it fail.
  const auto offline = device.Take(device.Start({.url = "https://config.example/values"}));
  EXPECT_FALSE(offline->Ok());
  EXPECT_FALSE(device.Online());
}

TEST(SimulatedDevice, DrawsOnlyWhenAPictureIsAskedFor) {
  SimulatedDevice device({32, 64}, testing_render::ShareDir() / "shaders");
  // No list has been submitted yet, so there is nothing to make a picture from.
  EXPECT_THROW(device.Capture(), std::runtime_error);
  engine::DrawList list;
  list.size = device.Size();
  auto& pass = list.passes.emplace_back();
  pass.clearColor = glm::vec4(0, 1, 0, 1);
  EXPECT_TRUE(device.Submit(list));
  EXPECT_FALSE(device.Submit(list));
  // The process id keeps test processes that run side by side off each other's file.
  const auto file = std::filesystem::temp_directory_path() / ("glintora-shot-" + std::to_string(getpid()) + ".png");
  device.Shot(file);
  const auto read = engine::ReadPngTexture(file);
  std::filesystem::remove(file);
  EXPECT_EQ(read->Size(), glm::ivec2(32, 64));
  EXPECT_EQ(read->Pixels()[1], 255);  // green
  EXPECT_EQ(read->Pixels()[0], 0);
}

}  // namespace
}  // namespace platform
