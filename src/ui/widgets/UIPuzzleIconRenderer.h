#pragma once
// Draws a level's puzzle preset as a flat picture filling the largest centred square of its rectangle:
// the finished-level icons, category previews, challenge cells and the offer screens.
#include "data/puzzle/PuzzlePreset.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <memory>
#include <string>

namespace Quarnel::Pellion {

class UIPuzzleIconRenderer : public engine::ui::Graphic {
 public:
  // Turns a realistic preset's texture name into a texture; without one the content folder's file
  // (PuzzleTextures) is used.
  using TextureResolver = std::function<std::shared_ptr<engine::Texture>(const std::string&)>;
  static void SetTextureResolver(TextureResolver resolver);

  const std::shared_ptr<const PuzzlePreset>& GetPuzzlePreset() const { return preset_; }
  // Ignored once the component's object is gone.
  void SetPuzzlePreset(std::shared_ptr<const PuzzlePreset> preset);
  const std::shared_ptr<engine::Texture>& Texture() const { return texture_; }
  void SetTexture(std::shared_ptr<engine::Texture> texture);
  bool IsEmpty() const { return preset_ == nullptr; }
  void Clear() { SetPuzzlePreset(nullptr); }

  bool UseOnlyCustomColor() const { return useOnlyCustomColor; }
  void SetUseOnlyCustomColor(bool value);
  bool PassColorAsShaderProperty() const { return passColorAsShaderProperty; }
  void SetPassColorAsShaderProperty(bool value);

  // The texture, or none: the UI then draws on its plain white texture.
  std::shared_ptr<engine::Texture> MainTexture() const override { return texture_; }

 protected:
  void PopulateMesh(engine::ui::UiMesh& mesh, const engine::ui::Rect& rect) override;

 private:
  std::shared_ptr<const PuzzlePreset> preset_;
  std::shared_ptr<engine::Texture> texture_;
  bool useOnlyCustomColor = false;
  bool passColorAsShaderProperty = false;
};

}  // namespace Quarnel::Pellion
