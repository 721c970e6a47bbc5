/*
 * Numbers the stars, lights them on a tap and leads the player to the store or out of the screen.
 * A star's button click is passed on as the star's index through OnButtonClick, and the screen
 * answers by relighting the whole row. OnEnable and OnDisable mirror each other, so each
 * connection made while enabled is taken back. A store visit sets isEnteredStore, and the next
 * resume of the application then ends the screen through Hide, where onHide is run.
 */
#include "ui/complete/UIRateGameScreen.h"

#include "core/Director.h"
#include "engine/Engine.h"
#include "engine/device/UrlOpener.h"
#include "ui/screens/InfoPopUps.h"
#include "ui/screens/OfferFlow.h"
#include "ui/screens/ScreenText.h"
#include "utils/ui/UIScreensBase.h"

namespace Quarnel::Pellion {

void UIRateGameScreenStar::SetActive(bool active) {
  if (auto* image = activeImage.TryGet()) image->GetNode().SetActive(active);
}

bool UIRateGameScreenStar::IsLit() const {
  const auto* image = activeImage.TryGet();
  return image != nullptr && image->GetNode().ActiveSelf();
}

void UIRateGameScreenStar::OnEnable() {
  if (auto* b = button.TryGet()) b->OnClick.Connect(this, &UIRateGameScreenStar::OnClick);
}

void UIRateGameScreenStar::OnDisable() {
  if (auto* b = button.TryGet()) b->OnClick.Disconnect(this, &UIRateGameScreenStar::OnClick);
}

void UIRateGameScreen::Show(std::function<void()> hidden) {
  Open();
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // The number is the slot in the list, so an empty reference leaves a gap: with slot 1 empty,
    // the others keep 0, 2, 3 and so on. Before this runs, each index is 0 and a tap would light
    // the whole row.
    if (auto* star = stars[i].TryGet()) star->index = static_cast<int>(i);
  }
  onHide = std::move(hidden);
}

void UIRateGameScreen::Hide() {
  if (Closing()) return;
  // The member is emptied before the call, so a Hide re-entered from the callback cannot run it a
  // second time.
  if (auto callback = std::exchange(onHide, nullptr)) callback();
  Close();
}

void UIRateGameScreen::OpenStore() {
  if (Closing()) return;
  // The offline path returns before isEnteredStore is set, so a later resume does not close the
  // screen.
  if (!UI::IsOnline()) {
    const auto ui = Director::UI();
    auto* info = ui ? ui->Screens.CreateScreen<UI::UIInfoPopup>(Foundation::UI::UIKeys::Screens::Info) : nullptr;
    if (info != nullptr)
      info->Show(UI::LocalizeOr("rate_no_internet", "Connect to internet", false).text.value_or(""), {});
    return;
  }
  isEnteredStore = true;
  const auto* engine = engine::Engine::TryCurrent();
  auto* urls = engine != nullptr ? engine->GetDevice().urls : nullptr;
  if (urls != nullptr && !androidLink.empty()) urls->Open(androidLink);
}

void UIRateGameScreen::OnStarClicked(int index) {
  for (const auto& ref : stars) {
    // A tap on index 2 lights 0, 1 and 2 and puts out 3 and 4, so a lower pick also takes back a
    // higher one.
    if (auto* star = ref.TryGet()) star->SetActive(star->index <= index);
  }
}

void UIRateGameScreen::OnEnable() {
  for (const auto& ref : stars) {
    if (auto* star = ref.TryGet()) star->OnButtonClick.Connect(this, &UIRateGameScreen::OnStarClicked);
  }
  if (auto* b = storeButton.TryGet()) b->OnClick.Connect(this, &UIRateGameScreen::OpenStore);
  if (auto* b = closeButton.TryGet()) b->OnClick.Connect(this, &UIRateGameScreen::Hide);
  if (auto* engine = engine::Engine::TryCurrent())
    engine->ApplicationPaused.Connect(this, &UIRateGameScreen::OnApplicationPaused);
}

void UIRateGameScreen::OnDisable() {
  for (const auto& ref : stars) {
    if (auto* star = ref.TryGet()) star->OnButtonClick.Disconnect(this, &UIRateGameScreen::OnStarClicked);
  }
  if (auto* b = storeButton.TryGet()) b->OnClick.Disconnect(this, &UIRateGameScreen::OpenStore);
  if (auto* b = closeButton.TryGet()) b->OnClick.Disconnect(this, &UIRateGameScreen::Hide);
  if (auto* engine = engine::Engine::TryCurrent())
    engine->ApplicationPaused.Disconnect(this, &UIRateGameScreen::OnApplicationPaused);
}

void UIRateGameScreen::OnApplicationPaused(bool paused) {
  // Back from the store: the request has done its work.
  if (!paused && isEnteredStore) Hide();
}

}  // namespace Quarnel::Pellion
