/*
 * Fills an offline pop-up with a title, a thank-you text and a close button, and registers itself
 * with the SDK as the way to show a rating prompt.
 */
#include "ui/ads/RatingPromptPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace Quarnel::Pellion {

void RatingPromptPanel::Install(Modules::MovasiSDK::OfflineMovasiSdk& sdk) {
  sdk.SetRatingPanel([] { Open(); });
}

RatingPromptPanel& RatingPromptPanel::Open() {
  engine::Node& root = MakeRoot("RatingPromptPanel");
  auto* panel = root.AddComponent<RatingPromptPanel>();
  panel->Build();
  panel->Title("offline_rating_title", "Rate the game");
  panel->Text("offline_rating_text", "This copy of the game has no store to rate it in. Thank you for playing!");
  // Close only dismisses; the panel destroys itself after its hide clip.
  panel->CloseButton().OnClick.Connect(panel, &RatingPromptPanel::Close);
  panel->Wake();
  return *panel;
}

}  // namespace Quarnel::Pellion
