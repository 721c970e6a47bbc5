/*
 * Turns events, service calls and saves into short strings kept in the order they arrive, so a
 * test can compare a whole sequence at once.
 */
#include "PuzzleFixture.h"

#include "foundation/events/EventBusExtension.h"
#include "gameplay/model/PuzzleEvents.h"

#include <fmt/format.h>

namespace Quarnel::Pellion::testing {

// Keeps the ends in the order the line carries them, so a line drawn from 2 to 0 reads "2-0" and
// not "0-2".
std::string Describe(const PuzzleConnection& line) { return fmt::format("{}-{}", line.IndexA(), line.IndexB()); }

EventRecorder::EventRecorder(Foundation::IEventBus& bus) {
  using Foundation::EventBusExtension;
  // The handler's parameter type picks the event. The bus is given this object's address, so the
  // recorder must stay where it is while events are published.
  EventBusExtension::SubscribeExact(bus, this, &EventRecorder::OnAdded);
  EventBusExtension::SubscribeExact(bus, this, &EventRecorder::OnRemoved);
  EventBusExtension::SubscribeExact(bus, this, &EventRecorder::OnTriangle);
  EventBusExtension::SubscribeExact(bus, this, &EventRecorder::OnSegment);
}

void EventRecorder::OnAdded(const PuzzleConnectionAddedEvent& e) {
  events.push_back("Added " + Describe(e.connection));
}
void EventRecorder::OnRemoved(const PuzzleConnectionRemovedEvent& e) {
  events.push_back("Removed " + Describe(e.connection));
}
void EventRecorder::OnTriangle(const PuzzleTriangleCompleteEvent& e) {
  events.push_back(fmt::format("Triangle {} last {}", e.triangle->Index(), Describe(e.lastConnection)));
}
void EventRecorder::OnSegment(const PuzzleSegmentCompleteEvent& e) {
  events.push_back(fmt::format("Segment {}", e.segmentIndex));
}

void CountingServices::LogChunkStarted(const std::string& levelID, int number) {
  calls.push_back(fmt::format("chunk started {} {}", levelID, number));
}

void CountingServices::LogChunkCompleted(const std::string& levelID, int number, int undos, int doubleTapUndos,
                                         int deadlocks) {
  calls.push_back(fmt::format("chunk completed {} {} {} {} {}", levelID, number, undos, doubleTapUndos, deadlocks));
}

void RecordingSaver::Save(const ISaveable& saveData, SavePriority /*priority*/) {
  // The counters are read through the record's JSON, so these keys must match the ones ToJson
  // writes. One segment and two undos give "1/2/0/0".
  const auto json = saveData.ToJson();
  saves.push_back(fmt::format("{}/{}/{}/{}", json["_completedSegments"].get<int>(), json["_totalUndos"].get<int>(),
                              json["_totalDoubleTapUndos"].get<int>(), json["_totalDeadlocks"].get<int>()));
}

SavedLevel MakeRecord(const std::string& levelID) {
  // The same saver goes to the record and back to the caller, who can then read what the record
  // saved.
  auto saver = std::make_shared<RecordingSaver>();
  return {saver, std::make_shared<PuzzleSaveData>(levelID, saver, nullptr)};
}

}  // namespace Quarnel::Pellion::testing
