#pragma once
// The icon of a diorama: its restored model seen from above and in front, drawn flat into the rectangle
// with the same lighting as the scene, far faces first. The models are registered by icon name, one set
// per run.
#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Quarnel::Pellion::Scenes::UI {

class DioramaIcons {
 public:
  using Source = std::function<std::shared_ptr<const engine::Mesh>()>;
  static void Register(const std::string& icon, Source source);
  // Built once per run on first use; null for an unknown name.
  static std::shared_ptr<const engine::Mesh> Find(const std::string& icon);

  std::map<std::string, Source> sources;
  std::map<std::string, std::shared_ptr<const engine::Mesh>> built;
};

class UIDioramaIcon : public engine::ui::Graphic {
 public:
  // Shows the model of that name; an unknown name shows nothing.
  void SetIcon(const std::string& icon);
  const std::string& Icon() const { return icon_; }
  bool HasPicture() const { return mesh_ != nullptr; }

 protected:
  void PopulateMesh(engine::ui::UiMesh& mesh, const engine::ui::Rect& rect) override;

 private:
  std::string icon_;
  std::shared_ptr<const engine::Mesh> mesh_;
};

}  // namespace Quarnel::Pellion::Scenes::UI
