// Storing a component with everything under it, and loading it again. form_data.h shows the text.
#pragma once

#include <string>
#include <string_view>

namespace trovana {

class TComponent;
class TStream;
struct TFormObject;

// Loading sets the root's properties, makes the children from registered classes with the root as
// their owner, resolves references between them and then calls Loaded on each. It raises
// EReadError, naming the place; the children made by then are freed.
void LoadComponent(const TFormObject& form, TComponent& root);
void LoadComponentFromText(std::wstring_view text, TComponent& root);
void ReadComponent(TStream& stream, TComponent& root);  // The binary form.

// Loads, ancestors first, the form of each of the root's classes for which the program has a raw
// data resource of the class's name. False when there is none.
bool LoadComponentResources(TComponent& root);

// With an ancestor, only what differs from it is stored.
TFormObject StoreComponent(TComponent& root, TComponent* ancestor = nullptr);
std::wstring ComponentToText(TComponent& root, TComponent* ancestor = nullptr);
void WriteComponent(TStream& stream, TComponent& root);  // The binary form.

}  // namespace trovana
