/*
 * Keeps the installed SDK in one slot per run and starts it. Install has to come before init, and
 * AppKey must be set by then, since init copies it into the configuration.
 */
#include "modules/movasi/MovasiApp.h"

#include "engine/log/Log.h"
#include "foundation/utils/RunScoped.h"
#include "modules/movasi/IMovasiSdk.h"

#include <utility>

namespace Quarnel::Modules::MovasiSDK {

std::string MovasiApp::AppKey;
std::string MovasiApp::AppSecret;

void MovasiApp::init() {
  auto* sdk = MovasiSdk::Instance();
  if (sdk == nullptr) {
    engine::log::Error("[MovasiApp] no SDK installed");
    return;
  }
  MovasiSdkConfiguration configuration;
  configuration.appKey = AppKey;
  sdk->Start(configuration);
}

namespace {
struct SdkSlot {
  std::shared_ptr<IMovasiSdk> sdk;
};
std::shared_ptr<IMovasiSdk>& InstalledSdk() { return Foundation::Utils::RunScoped<SdkSlot>().sdk; }
}  // namespace

IMovasiSdk* MovasiSdk::Instance() { return InstalledSdk().get(); }
// Replacing the SDK gives up the slot's ownership, so don't keep a pointer from Instance across
// it.
void MovasiSdk::Install(std::shared_ptr<IMovasiSdk> sdk) { InstalledSdk() = std::move(sdk); }

}  // namespace Quarnel::Modules::MovasiSDK
