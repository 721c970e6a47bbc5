#pragma once
// The templates of the small screens and loaders, under the addresses their stacks ask for:
// "UI/Screens/<id>" and "UI/Loaders/<id>". Templates belong to one run: register them once it has started.

namespace Quarnel::Pellion::Authored {

void RegisterScreenTemplates();

}  // namespace Quarnel::Pellion::Authored
