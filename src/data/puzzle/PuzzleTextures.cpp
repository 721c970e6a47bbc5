/*
 * Maps picture names to textures read from the content folder, through a cache held in one shared
 * Library. SetContentFolder has to come first: until then Find returns null without logging or
 * caching anything, so the same name can still succeed later.
 */
#include "data/puzzle/PuzzleTextures.h"

#include "engine/log/Log.h"
#include "engine/render/Png.h"
#include "engine/scene/RunStatic.h"

#include <exception>
#include <map>
#include <optional>
#include <utility>

namespace Quarnel::Pellion::PuzzleTextures {
namespace {

struct Library {
  std::optional<std::filesystem::path> folder;
  // A file that could not be read stays null, so that it is reported once.
  std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> textures;
};

}  // namespace

void SetContentFolder(std::filesystem::path folder) {
  auto& library = engine::RunStatic<Library>::Get();
  library.folder = std::move(folder);
  // Names are relative to the folder, so textures and remembered failures of the previous one no
  // longer apply.
  library.textures.clear();
}

std::shared_ptr<engine::Texture> Find(const std::string& name) {
  auto& library = engine::RunStatic<Library>::Get();
  if (name.empty() || !library.folder) return nullptr;
  if (const auto found = library.textures.find(name); found != library.textures.end()) return found->second;
  std::shared_ptr<engine::Texture> texture;
  try {
    texture = engine::ReadPngTexture(*library.folder / name);
  } catch (const std::exception& error) {
    engine::log::Error("The picture of a realistic level is missing: {}", error.what());
  }
  library.textures.emplace(name, texture);
  return texture;
}

// A texture name on a preset that is not realistic is ignored.
std::shared_ptr<engine::Texture> Of(const PuzzlePreset& preset) {
  return preset.isRealistic ? Find(preset.texture) : nullptr;
}

}  // namespace Quarnel::Pellion::PuzzleTextures
