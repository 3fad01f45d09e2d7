/*
 * Asks the font of a default-constructed text style, and only once the name has passed the
 * plainness check.
 */
#include "Proxy/Names.h"

#include "Engine/Base/Names.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/TextStyle.h"

bool IsShowableName(std::string_view name) {
    return Engine::Names::IsPlain(name) && Engine::Font::Get(Engine::TextStyle().font).Draws(name);
}
