#pragma once
// The engine's showcase: one scene with every widget, text, a tween, an animator, particles and a lit
// mesh, to look at in screenshots and in the real window. Registered as the first scene "showcase".
namespace showcase {

inline constexpr const char* SceneName = "showcase";

void Register();

}  // namespace showcase
